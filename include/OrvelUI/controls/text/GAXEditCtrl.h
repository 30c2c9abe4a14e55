#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/values/GAXBuddy.h>
#include <OrvelUI/controls/values/GAXCtrl.h>

class GAXSpinCtrl;

/// An edit for a whole number. It reads its text on Enter and when it loses the focus, and goes back to the last value
/// if the number is out of range. The Up and Down keys step the value, and a GAXSpinCtrl that is next in the tab order
/// is kept in step.
class ORVELUI_API GAXEditCtrl : public CEdit, public GAXCtrl, public GAXBuddiableControl
{
    DECLARE_DYNAMIC(GAXEditCtrl)

public:
    /// Whether Up and Down step the value, as they do at first.
    void EnableValueScroll(BOOL bEnable) { m_bValueScroll = bEnable; }

    void Update(BOOL bReadInput) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void UpdateValueFromController(KTUnit value) override;
    KTUnit RequestValue() const override;

protected:
    /// The next window in the tab order if it is such a spin, else null.
    GAXSpinCtrl* GetBuddiedSpinCtrl();
    /// Shows a text that stands for the value, and hands the value to the spin.
    void ShowValueAs(const CString& text);

    void OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    UINT OnGetDlgCode();
    BOOL OnValueChange();

    DECLARE_MESSAGE_MAP()

    BOOL m_bValueScroll = TRUE;

private:
    void ReadText();
};

/// Shows the value in two or more hexadecimal digits, whatever text it is given, and lets through only the keys for
/// those digits and for editing. It never reads its text: what the user types stays only until the next `Update`.
class ORVELUI_API GAXHexEditCtrl : public GAXEditCtrl
{
    DECLARE_DYNAMIC(GAXHexEditCtrl)

public:
    void Update(BOOL bReadInput) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

/// Binds a GAXEditCtrl or a GAXSpinCtrl to a dialog item and a member. The first call subclasses the item and gives it
/// the member's value, whichever the direction; later ones exchange the value. Any other control is only subclassed.
ORVELUI_API void DDX_GAX_Control(CDataExchange* pDX, int nIDC, CWnd& control, int& nValue);
/// The same with a range, which only the first call sets.
ORVELUI_API void DDX_GAX_Control(CDataExchange* pDX, int nIDC, CWnd& control, int nMin, int nMax, int& nValue);
