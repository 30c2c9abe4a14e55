#include <OrvelFramework/MiniFrameWnd.h>

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCHITTEST()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace
{
DWORD WithSizingBorder(DWORD dwStyle)
{
    return dwStyle & (MFS_THICKFRAME | MFS_4THICKFRAME) ? dwStyle | WS_THICKFRAME : dwStyle;
}

/// What a part of the frame does under the given styles.
LRESULT ApplyStyles(LRESULT nHit, DWORD dwStyle)
{
    if (nHit == HTSYSMENU && (dwStyle & MFS_BLOCKSYSMENU))
        return HTCAPTION;
    if (nHit < HTSIZEFIRST || nHit > HTSIZELAST)
        return nHit;
    if (dwStyle & MFS_MOVEFRAME)
        return HTCAPTION;
    if (dwStyle & MFS_4THICKFRAME)
    {
        if (nHit == HTTOPLEFT || nHit == HTTOPRIGHT)
            return HTTOP;
        if (nHit == HTBOTTOMLEFT || nHit == HTBOTTOMRIGHT)
            return HTBOTTOM;
    }
    return nHit;
}

/// Opens the owner's menu as if the key had been pressed there, and then returns to where the user was.
void PassMenuKey(HWND hFrame, HWND hOwner, LPARAM lKey)
{
    const HWND hFocus = ::GetFocus();
    ::SetActiveWindow(hOwner);
    ::SendMessageW(hOwner, WM_SYSCOMMAND, SC_KEYMENU, lKey);
    if (::IsWindowVisible(hFrame))
    {
        ::SetActiveWindow(hFrame);
        if (::IsChild(hFrame, hFocus))
            ::SetFocus(hFocus);
    }
}
} // namespace

BOOL CMiniFrameWnd::Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // For any window but a child, Windows would take the identifier for a menu.
    const HMENU hID = dwStyle & WS_CHILD ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    if (!CreateFrame(dwExStyle, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, hID, nullptr))
        return FALSE;
    if (SharesActivation())
        SynchroniseCaptions(::GetActiveWindow());
    return TRUE;
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    cs.style = WithSizingBorder(cs.style);
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CFrameWnd::PreCreateWindow(cs);
}

void CMiniFrameWnd::CalcBorders(LPRECT pClientRect, DWORD dwStyle, DWORD dwExStyle)
{
    ::AdjustWindowRectEx(pClientRect, WithSizingBorder(dwStyle), FALSE, dwExStyle | WS_EX_TOOLWINDOW);
}

bool CMiniFrameWnd::SharesActivation() const
{
    return (GetStyle() & MFS_SYNCACTIVE) != 0;
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint /*point*/)
{
    return ApplyStyles(Default(), GetStyle());
}

void CMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    // The system's minimum leaves room for a title and buttons, which is wider than a narrow toolbar.
    Default();
    CRect rcEmpty(0, 0, 0, 0);
    CalcBorders(&rcEmpty, GetStyle(), GetExStyle());
    pInfo->ptMinTrackSize = {rcEmpty.Width(), rcEmpty.Height()};
}

void CMiniFrameWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    constexpr UINT COMMAND_BITS = 0xFFF0;
    const UINT nCommand = nID & COMMAND_BITS;
    const bool bForSystemMenu = nCommand == SC_MOUSEMENU || (nCommand == SC_KEYMENU && lParam == L' ');
    const bool bBlocked = bForSystemMenu && (GetStyle() & MFS_BLOCKSYSMENU);
    const HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER);

    if (nCommand == SC_KEYMENU && (bBlocked || !bForSystemMenu) && hOwner && !::GetMenu(m_hWnd))
        PassMenuKey(m_hWnd, hOwner, lParam);
    else if (!bBlocked)
        Default();
}

void CMiniFrameWnd::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/)
{
    // All that Windows does with this message for a top-level window is open the system menu.
    if (!(GetStyle() & MFS_BLOCKSYSMENU))
        Default();
}
