#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTPropertySheet.h>

/// The window message by which a wizard page keeps a control's area from its own pending paint.
constexpr UINT WM_VALIDATECONTROL = WM_USER + 46;

/// A wizard whose DoModal answers the last wizard button pressed, by the user or by code: ID_WIZBACK, ID_WIZNEXT,
/// ID_WIZFINISH or IDCANCEL. The host calls SetWizardMode before DoModal.
class ORVELUI_API GAXWizardPropSheet : public KTBasePropertySheet
{
    DECLARE_DYNCREATE(GAXWizardPropSheet)

public:
    GAXWizardPropSheet() = default;
    explicit GAXWizardPropSheet(UINT nIDCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);
    explicit GAXWizardPropSheet(LPCWSTR pszCaption, CWnd* pParent = nullptr, UINT iSelectPage = 0);

    /// PSM_PRESSBUTTON: notes the button as the result, then has the sheet press it.
    LRESULT OnPressButton(WPARAM nButton, LPARAM lParam);
    void SetModalResult(int nResult) { m_nModalResult = nResult; }

    DECLARE_MESSAGE_MAP()
};

/// A wizard page that sets its own wizard buttons whenever it is shown, shows a hint, and presses Next or Finish from
/// code. Wizard pages have no Help button.
class ORVELUI_API GAXWizardPropPage : public KTBasePropertyPage
{
    DECLARE_DYNCREATE(GAXWizardPropPage)

public:
    GAXWizardPropPage();
    GAXWizardPropPage(UINT nIDTemplate, UINT nIDCaption);
    GAXWizardPropPage(LPCWSTR pszTemplateName, UINT nIDCaption);

    /// PSWIZB_ flags; applied at once to a page that is shown, otherwise whenever it is shown.
    void SetWizardButtons(DWORD dwFlags);
    /// A control whose area the page's first paint after it is shown leaves alone; 0 is none.
    void SetValidateCtlId(UINT nID) { m_nValidateCtlId = nID; }

    BOOL OnSetActive() override;
    /// Refused when the page's values are not valid.
    BOOL OnWizardFinish() override;

    /// The control's text becomes the prefix, or "Hint" and a line break without one, followed by the text. A page
    /// without the control does nothing.
    void SetHint(UINT nID, LPCWSTR pszText, LPCWSTR pszPrefix = nullptr);

protected:
    void Reinit();
    void DoWizardNext();
    void DoWizardFinish();
    LRESULT OnValidateControl(WPARAM nID, LPARAM);

    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    UINT m_nValidateCtlId = 0;

    DECLARE_MESSAGE_MAP()
};
