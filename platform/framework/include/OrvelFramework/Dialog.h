#pragma once

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelFramework/Wnd.h>

#include <vector>

/// Finds the owner for a modal window, and keeps it and its own owners disabled for as long as the object lives.
class ORVELFRAMEWORK_API CModalOwner
{
public:
    /// The owner is the top-level window of pParent; without one, the pop-up of the main window that was active last.
    /// A mini frame may vanish at any time, so its owner takes its place.
    explicit CModalOwner(const CWnd* pParent);
    ~CModalOwner() { Release(); }
    CModalOwner(const CModalOwner&) = delete;
    CModalOwner& operator=(const CModalOwner&) = delete;

    /// The same choice of owner, disabling nothing. Null when the thread has no window to offer.
    static HWND Find(const CWnd* pParent);

    HWND GetSafeHwnd() const { return m_hOwner; }
    /// Enables the windows again. Do so before the modal window goes, or Windows activates another program.
    void Release();

private:
    HWND m_hOwner;
    std::vector<HWND> m_disabled;
};

/// A window made from a dialog template: modal (DoModal), or modeless as a pop-up or a child (Create).
///
/// The object is attached before the window's first message, so it sees WM_SIZE and WM_SETFONT before OnInitDialog.
/// A pop-up whose template gives no position, and which OnInitDialog does not move, is centred over its owner.
class ORVELFRAMEWORK_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    /// The name is not copied.
    explicit CDialog(LPCWSTR pszTemplateName, CWnd* pParentWnd = nullptr);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    /// Takes templates from this module; those that it lacks still come from the module chain.
    void SetTemplateModule(HINSTANCE hModule) { m_hTemplateModule = hModule; }
    /// Has DoModal use a template in memory, which must outlive the call.
    BOOL InitModalIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd = nullptr);

    /// Shows the dialog until EndDialog, and answers the result given there; -1 when the dialog cannot be made.
    virtual INT_PTR DoModal();
    /// Ends a modal dialog; hides a modeless one.
    void EndDialog(int nResult);

    /// Makes a modeless dialog. Without a parent it belongs to the main window.
    virtual BOOL Create(LPCWSTR pszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    /// The same from a template in memory, whose icons and menu lie in hModule. pInitParam is the lParam of
    /// WM_INITDIALOG.
    BOOL CreateIndirect(const DLGTEMPLATE* pTemplate, CWnd* pParentWnd = nullptr, void* pInitParam = nullptr,
                        HINSTANCE hModule = nullptr);

    /// Loads the controls with UpdateData. TRUE lets Windows give the focus to the first of them.
    virtual BOOL OnInitDialog();
    /// Told of the dialog's font before the controls exist. The object is temporary.
    virtual void OnSetFont(CFont* pFont);

    void MapDialogRect(LPRECT pRect) const { ::MapDialogRect(m_hWnd, pRect); }
    void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, FALSE, FALSE); }
    void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, TRUE, FALSE); }
    void GotoDlgCtrl(CWnd* pCtrl)
    {
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pCtrl->m_hWnd), TRUE);
    }
    void SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
    DWORD GetDefID() const { return ::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }

    /// Gives the dialog its keyboard interface.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Commands of the application (0x8000 and up) that the dialog does not handle go to its parent and to the thread.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    /// Saves the controls with UpdateData and, if they are valid, ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    LPCWSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    struct Source
    {
        const DLGTEMPLATE* pTemplate;
        HINSTANCE hModule;
    };

    Source FindTemplate() const;
    bool CreateFrom(Source source, HWND hParent, void* pInitParam, bool bModal);
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    LRESULT HandleSetFont(WPARAM wParam, LPARAM);

    HINSTANCE m_hTemplateModule = nullptr;
    const DLGTEMPLATE* m_pModalTemplate = nullptr;
    bool m_bCentre = false;
    bool m_bModal = false;
    bool m_bEnded = false;
};
