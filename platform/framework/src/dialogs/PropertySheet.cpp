#include <OrvelFramework/PropertySheet.h>

#include "../controls/CommonClasses.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/SystemControl.h>
#include <OrvelFramework/WindowQueries.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace
{
/// The style that the sheet being made is given, for the system's call before it makes the window.
thread_local DWORD t_dwSheetStyle = DWORD(-1);

bool IsPushButton(HWND hWnd)
{
    const UINT nType = ::GetWindowLongW(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return HasWindowClass(hWnd, WC_BUTTONW) && (nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON);
}

int CALLBACK SheetCallback(HWND, UINT message, LPARAM lParam)
{
    if (message != PSCB_PRECREATE || t_dwSheetStyle == DWORD(-1) || !lParam)
        return 0;
    // An extended template starts with a version of 1 and the signature 0xFFFF, and has its style further on.
    auto* pWords = reinterpret_cast<WORD*>(lParam);
    if (pWords[0] == 1 && pWords[1] == 0xFFFF)
        reinterpret_cast<DWORD*>(lParam)[3] = t_dwSheetStyle;
    else
        reinterpret_cast<DLGTEMPLATE*>(lParam)->style = t_dwSheetStyle;
    return 0;
}
} // namespace

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCWSTR pszTemplateName, UINT nIDCaption)
{
    Construct(pszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(nIDTemplate ? MAKEINTRESOURCEW(nIDTemplate) : nullptr, nIDCaption);
}

void CPropertyPage::Construct(LPCWSTR pszTemplateName, UINT nIDCaption)
{
    m_lpszTemplateName = pszTemplateName;
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags |= PSP_HASHELP;
    m_strCaption.Empty();
    if (nIDCaption)
        m_strCaption.LoadString(nIDCaption);
}

void CPropertyPage::Prepare()
{
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags |= PSP_USECALLBACK;
    m_psp.dwFlags &= ~PSP_DLGINDIRECT;
    m_psp.pszTemplate = m_lpszTemplateName;
    if (!m_psp.hInstance && m_lpszTemplateName)
        m_psp.hInstance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    m_psp.pfnDlgProc = PageProcedure;
    m_psp.pfnCallback = PageCallback;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    if (!m_strCaption.IsEmpty())
    {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_strCaption;
    }
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, PROPSHEETPAGEW* pPage)
{
    if (message != PSPCB_CREATE)
        return 1;
    return CatchAtBoundary("property page", 0U, [&] {
        // A page without its template would leave the creation waiting for some other window.
        auto* pThis = reinterpret_cast<CPropertyPage*>(pPage->lParam);
        if (!(pPage->dwFlags & PSP_DLGINDIRECT) && !::FindResourceW(pPage->hInstance, pPage->pszTemplate, RT_DIALOG))
            return 0U;
        // A record that an earlier creation of the page left behind goes before the new one waits.
        pThis->m_pCreation.reset();
        pThis->m_pCreation = std::make_unique<WindowCreation>(*pThis);
        return 1U;
    });
}

INT_PTR CALLBACK CPropertyPage::PageProcedure(HWND, UINT message, WPARAM, LPARAM lParam)
{
    // The window has its object by now, which handles everything; the creation has done its work.
    if (message == WM_INITDIALOG && lParam)
        reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam)->m_pCreation.reset();
    return FALSE;
}

CPropertySheet* CPropertyPage::GetSheet() const
{
    return dynamic_cast<CPropertySheet*>(FromHandlePermanent(::GetParent(m_hWnd)));
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    if (m_hWnd)
        ::SendMessageW(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd),
                       0);
}

BOOL CPropertyPage::OnSetActive()
{
    if (std::exchange(m_bFirstSetActive, false))
        return TRUE;
    return UpdateData(FALSE);
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->hwndFrom == ::GetParent(m_hWnd) && pHeader->code <= PSN_FIRST && pHeader->code > PSN_LAST)
    {
        *pResult = Notified(*pHeader);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CPropertyPage::Notified(const NMHDR& header)
{
    switch (header.code)
    {
    case PSN_SETACTIVE:
        return OnSetActive() ? 0 : -1;
    case PSN_KILLACTIVE:
        return !OnKillActive();
    case PSN_APPLY:
        return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
    case PSN_RESET:
        OnReset();
        return 0;
    case PSN_QUERYCANCEL:
        return !OnQueryCancel();
    case PSN_WIZBACK:
        return OnWizardBack();
    case PSN_WIZNEXT:
        return OnWizardNext();
    case PSN_WIZFINISH:
        return !OnWizardFinish();
    case PSN_HELP:
        ::SendMessageW(::GetParent(m_hWnd), WM_COMMAND, ID_HELP, 0);
        return 0;
    default:
        return 0;
    }
}

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_INITDIALOG, &CPropertySheet::HandleInitDialog)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet()
{
    DestroyWindow();
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

void CPropertySheet::Construct(LPCWSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags |= PSH_HASHELP;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    if (!m_hWnd)
        return;
    pPage->Prepare();
    if (const HPROPSHEETPAGE hPage = ::CreatePropertySheetPageW(&pPage->m_psp))
        ::SendMessageW(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(hPage));
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    if (const int nPage = GetPageIndex(pPage); nPage >= 0)
        RemovePage(nPage);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        AfxThrowInvalidArgException();
    if (m_hWnd)
        ::SendMessageW(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
    m_pages.erase(m_pages.begin() + nPage);
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        AfxThrowInvalidArgException();
    return m_pages[nPage];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto it = std::ranges::find(m_pages, pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    // A sheet that is closing has no current page any more, but its tab still shows the last one.
    if (const auto hPage = ::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0))
        return static_cast<int>(::SendMessageW(m_hWnd, PSM_HWNDTOINDEX, static_cast<WPARAM>(hPage), 0));
    const auto hTab = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    return hTab ? static_cast<int>(::SendMessageW(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    const int nPage = GetActiveIndex();
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (!m_hWnd)
    {
        m_psh.nStartPage = nPage;
        return TRUE;
    }
    return static_cast<BOOL>(::SendMessageW(m_hWnd, PSM_SETCURSEL, nPage, 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    const int nPage = GetPageIndex(pPage);
    return nPage >= 0 && SetActivePage(nPage);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    const auto hTab = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    return hTab ? ControlFromHandle<CTabCtrl>(hTab) : nullptr;
}

void CPropertySheet::SetTitle(LPCWSTR pszText, UINT nStyle)
{
    if (m_hWnd)
    {
        ::SendMessageW(m_hWnd, PSM_SETTITLEW, nStyle, reinterpret_cast<LPARAM>(pszText));
        return;
    }
    m_strCaption = pszText;
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
}

bool CPropertySheet::Launch(HWND hParent, bool bModeless)
{
    if (m_hWnd)
        return false;
    RegisterCommonClasses();
    m_bMadeModeless = bModeless;
    m_nModalResult = IDCANCEL;
    m_handles.clear();
    // A Help button that no page answers to would only ever be disabled.
    if (std::ranges::none_of(m_pages, [](const CPropertyPage* pPage) { return pPage->m_psp.dwFlags & PSP_HASHELP; }))
        m_psh.dwFlags &= ~PSH_HASHELP;
    for (CPropertyPage* pPage : m_pages)
    {
        pPage->Prepare();
        if (const HPROPSHEETPAGE hPage = ::CreatePropertySheetPageW(&pPage->m_psp))
            m_handles.push_back(hPage);
    }

    // A modal sheet is a modeless one with a loop of the framework's, which sees every message first.
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    m_psh.dwFlags &= ~(PSH_PROPSHEETPAGE | PSH_USEPSTARTPAGE);
    m_psh.pfnCallback = SheetCallback;
    m_psh.hwndParent = hParent;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(m_handles.size());
    m_psh.phpage = m_handles.data();
    if (m_psh.nStartPage >= m_psh.nPages)
        m_psh.nStartPage = 0;

    const ScopedRestore sheetStyle(t_dwSheetStyle, m_dwStyle);
    WindowCreation creation(*this);
    // A modeless sheet answers its window, whose handle may read as negative in 64 bits; -1 and 0 are failures.
    const INT_PTR nMade = ::PropertySheetW(&m_psh);
    const bool bMade = nMade != 0 && nMade != -1 && m_hWnd;
    m_handles.clear(); // the system owns them now
    if (!bMade)
        creation.Fail();
    return bMade;
}

INT_PTR CPropertySheet::DoModal()
{
    CModalOwner owner(m_pParentWnd);
    m_dwStyle = DWORD(-1);
    if (!Launch(owner.GetSafeHwnd(), false))
        return -1;

    const WindowWatch watch(*this);
    RunModalLoop();
    const int nResult = m_nModalResult;
    owner.Release();
    if (watch.IsAlive())
    {
        if (owner.GetSafeHwnd() && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner.GetSafeHwnd());
        DestroyWindow();
    }
    return nResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_dwStyle = dwStyle;
    m_dwExStyle = dwExStyle;
    const bool bMade = Launch(HandleOf(pParentWnd ? pParentWnd : AfxGetMainWnd()), true);
    if (bMade && dwExStyle)
        ModifyStyleEx(0, dwExStyle);
    return bMade;
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_nModalResult = nEndID;
    if (m_bMadeModeless)
        DestroyWindow();
    else
        EndModalLoop(nEndID);
}

BOOL CPropertySheet::ContinueModal()
{
    // The system's sheet ends by having no page, as a modeless one does.
    return CWnd::ContinueModal() && ::SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    const WindowWatch watch(*this);
    const CPoint ptBefore = GetWindowRect().TopLeft();
    OnInitDialog();
    if (!watch.IsAlive())
        return FALSE;
    // The system leaves a sheet where it was made; one that OnInitDialog has not placed is centred, as dialogs are.
    if (!(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == ptBefore)
        CenterWindow();
    return result;
}

BOOL CPropertySheet::OnInitDialog()
{
    if (m_bMadeModeless && !IsWizard())
        HideStandardButtons();
    return TRUE;
}

void CPropertySheet::HideStandardButtons()
{
    int nTop = GetClientRect().bottom;
    for (const int nID : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
    {
        if (const HWND hButton = ::GetDlgItem(m_hWnd, nID))
        {
            nTop = std::min<int>(nTop, WindowRectIn(hButton, m_hWnd).top);
            ::ShowWindow(hButton, SW_HIDE);
            ::EnableWindow(hButton, FALSE);
        }
    }
    const CRect rcWindow = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() - (GetClientRect().bottom - nTop),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    const bool bInput = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                        (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    return bInput && ::SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The button that closes the sheet is its result.
    const auto hControl = reinterpret_cast<HWND>(lParam);
    if (HIWORD(wParam) == BN_CLICKED && hControl && IsPushButton(hControl))
        m_nModalResult = LOWORD(wParam);
    return CWnd::OnCommand(wParam, lParam);
}

void CPropertySheet::OnClose()
{
    // The system's sheet would post itself IDCANCEL, which a modeless sheet turns back into WM_CLOSE.
    if (m_bMadeModeless)
        DestroyWindow();
    else
        Default();
}

void CPropertySheet::OnSysCommand(UINT nID, LPARAM)
{
    if ((nID & 0xFFF0) == SC_CLOSE)
        m_nModalResult = IDCANCEL;
    Default();
}
