#pragma once

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Dialog.h>

#include <memory>
#include <vector>

class CPropertySheet;

/// One page of a CPropertySheet: a child dialog that the sheet makes when it is first shown. The sheet's notifications
/// arrive as the virtual functions below.
class ORVELFRAMEWORK_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

public:
    /// A caption of 0 keeps the template's.
    explicit CPropertyPage(UINT nIDTemplate = 0, UINT nIDCaption = 0);
    /// The name is not copied.
    explicit CPropertyPage(LPCWSTR pszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    /// For a page made with the default constructor.
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCWSTR pszTemplateName, UINT nIDCaption = 0);

    /// Has the sheet's Apply button enabled, or disabled again.
    void SetModified(BOOL bChanged = TRUE);

    /// The page is about to be shown. The default loads the controls again, except the first time. FALSE refuses.
    virtual BOOL OnSetActive();
    /// The page is about to be left, or the sheet accepted. The default saves the controls; FALSE keeps the user here.
    virtual BOOL OnKillActive();
    /// OK or Apply: the default calls OnOK. FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();
    /// Cancel: the default calls OnCancel.
    virtual void OnReset();
    /// Whether Cancel may close the sheet.
    virtual BOOL OnQueryCancel() { return TRUE; }
    /// Wizard buttons: 0 goes on to the neighbouring page, -1 stays, a template identifier goes to that page.
    virtual LRESULT OnWizardBack() { return 0; }
    virtual LRESULT OnWizardNext() { return 0; }
    /// Whether the wizard may finish.
    virtual BOOL OnWizardFinish() { return TRUE; }

    void OnOK() override {}
    void OnCancel() override {}

    /// The sheet does the keyboard interface of its pages.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// What the sheet is given. Set its hInstance to take the template from a module of your choice.
    PROPSHEETPAGEW m_psp{};

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    /// The sheet that holds the page, or null.
    CPropertySheet* GetSheet() const;

private:
    friend class CPropertySheet;

    static INT_PTR CALLBACK PageProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static UINT CALLBACK PageCallback(HWND hWnd, UINT message, PROPSHEETPAGEW* pPage);
    /// Makes the record ready for the sheet: its module and title.
    void Prepare();
    LRESULT Notified(const NMHDR& header);

    CString m_strCaption;
    bool m_bFirstSetActive = true;
    /// From the moment the sheet asks for the page's window until the window has its first message.
    std::unique_ptr<WindowCreation> m_pCreation;
};

/// A tabbed dialog of CPropertyPage objects, or a wizard. It is made modal by DoModal or modeless by Create, and either
/// way is the system's sheet with the object attached before its first message.
class ORVELFRAMEWORK_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    /// The pages belong to the caller and must outlive the sheet's window.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    /// A bad index throws CInvalidArgException.
    void RemovePage(int nPage);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// A bad index throws CInvalidArgException.
    CPropertyPage* GetPage(int nPage) const;
    /// The index of a page, or -1.
    int GetPageIndex(const CPropertyPage* pPage) const;

    /// The page shown, or that will be shown first.
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    /// The sheet's tab control, a temporary object; null without a window. A wizard's is hidden.
    CTabCtrl* GetTabControl() const;

    void SetTitle(LPCWSTR pszText, UINT nStyle = 0);
    /// Call before the window exists.
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    bool IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    void SetWizardButtons(DWORD dwFlags) { ::SendMessageW(m_hWnd, PSM_SETWIZBUTTONS, 0, dwFlags); }
    void SetFinishText(LPCWSTR pszText)
    {
        ::SendMessageW(m_hWnd, PSM_SETFINISHTEXTW, 0, reinterpret_cast<LPARAM>(pszText));
    }
    /// Presses one of the PSBTN_ buttons.
    void PressButton(int nButton) { ::SendMessageW(m_hWnd, PSM_PRESSBUTTON, nButton, 0); }

    /// Shows the sheet until it closes, and answers the identifier of the button that closed it: IDOK, IDCANCEL,
    /// ID_WIZFINISH; -1 when it could not be made.
    virtual INT_PTR DoModal();
    /// Makes a modeless sheet, whose standard buttons are hidden. Without a parent it belongs to the main window. A
    /// style of -1 is the system's.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);
    /// Ends a modal sheet with a result; destroys a modeless one.
    void EndDialog(int nEndID);

    /// Called once the system has laid the sheet out, with its buttons, tab control and first page.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL ContinueModal() override;

    /// What the system is given. Set flags such as PSH_NOAPPLYNOW before the window exists.
    PROPSHEETHEADERW m_psh{};

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose();
    void OnSysCommand(UINT nID, LPARAM lParam);
    LRESULT HandleInitDialog(WPARAM, LPARAM);

    /// Whether the window was made by Create.
    bool IsMadeModeless() const { return m_bMadeModeless; }

    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    /// The system's records of the pages, made afresh for each showing.
    bool Launch(HWND hParent, bool bModeless);
    void HideStandardButtons();

    CString m_strCaption;
    bool m_bMadeModeless = false;
    std::vector<CPropertyPage*> m_pages;
    std::vector<HPROPSHEETPAGE> m_handles;
    DWORD m_dwStyle = DWORD(-1);
    DWORD m_dwExStyle = 0;
};
