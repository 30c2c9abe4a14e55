// The flyout toolbar of a flyout button, its captionless frame, and the hook that closes it.

#include <OrvelUI/toolbars/core/GAXToolBarFlyout.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(GAXMiniFlyoutFrameWnd, GAXMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(GAXMiniFlyoutFrameWnd, GAXMiniDockFrameWnd)
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

namespace
{
/// The presses that close a flyout when they land outside it.
bool IsButtonDown(UINT message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}
} // namespace

DWORD GAXMiniFlyoutFrameWnd::GetFrameStyle(DWORD dwBarStyle) const
{
    return WS_POPUP | FWS_SNAPTOBARS | MFS_BLOCKSYSMENU | MFS_4THICKFRAME | MFS_SYNCACTIVE |
           (dwBarStyle & CBRS_SIZE_DYNAMIC ? 0 : MFS_MOVEFRAME);
}

BOOL GAXMiniFlyoutFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    // The frame's style and its dock bar's alignment follow from GetFrameStyle and the bar style; no layout runs
    // while it is made.
    return GAXMiniDockFrameWnd::Create(pParent, dwBarStyle);
}

LRESULT GAXMiniFlyoutFrameWnd::OnNcHitTest(CPoint /*point*/)
{
    return HTNOWHERE;
}

BOOL GAXMiniFlyoutFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Posted: the frame goes with the flyout, and may not go inside its own handler.
    if (pWnd == this && nHitTest == HTNOWHERE && IsButtonDown(message))
        if (GAXControlBar* pBar = GetChildGAXControlBar())
            pBar->PostMessage(WM_FLYOUTSHOW, 0, 0);
    return GAXMiniDockFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

void GAXMiniFlyoutFrameWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID)
{
    Default();
    if (GAXControlBar* pBar = GetChildGAXControlBar())
        pBar->SendMessage(WM_ACTIVATEAPP, bActive, dwThreadID);
}

// ---- The flyout toolbar

IMPLEMENT_DYNAMIC(GAXToolBarFlyout, GAXToolBar)

BEGIN_MESSAGE_MAP(GAXToolBarFlyout, GAXToolBar)
    ON_WM_ACTIVATEAPP()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FLYOUTSHOW, &GAXToolBarFlyout::OnFlyoutShow)
END_MESSAGE_MAP()

HHOOK GAXToolBarFlyout::s_hHook = nullptr;
HWND GAXToolBarFlyout::s_hWatched = nullptr;

GAXToolBarFlyout::~GAXToolBarFlyout()
{
    StopWatching();
}

void GAXToolBarFlyout::StopWatching()
{
    // Another flyout may be the one watched now: its hook stays.
    if (!m_hWnd || s_hWatched != m_hWnd)
        return;
    if (s_hHook)
        ::UnhookWindowsHookEx(std::exchange(s_hHook, nullptr));
    s_hWatched = nullptr;
}

CFrameWnd* GAXToolBarFlyout::CommandFrameOf(CWnd* pToolBar)
{
    CWnd* pOwner = pToolBar ? pToolBar->GetOwner() : nullptr;
    if (!pOwner)
        return nullptr;
    return pOwner->IsFrameWnd() ? static_cast<CFrameWnd*>(pOwner) : pOwner->GetParentFrame();
}

BOOL GAXToolBarFlyout::ShowFlyout(CWnd* pToolBar, UINT /*nFlyoutID*/, int x, int y, int nColumns)
{
    StartWatching();
    // Laid out and floated as a sizable bar: the frame takes the size of the columns and offers no moving.
    const DWORD dwStyle = m_dwStyle;
    m_dwStyle = (m_dwStyle & ~CBRS_SIZE_FIXED) | CBRS_SIZE_DYNAMIC;
    const CSize size = CalcDynamicLayout(GetStdBtnWidth() * std::max(1, nColumns), LM_HORZ | LM_COMMIT);
    CFrameWnd* pFrame = CommandFrameOf(pToolBar);
    FloatAt(pFrame ? pFrame : m_pParentFrame, CPoint(x, y), size);
    m_dwStyle = dwStyle;
    LowerSubButtons();
    KeepOnMonitor();
    return TRUE;
}

void GAXToolBarFlyout::StartWatching()
{
    s_hWatched = m_hWnd;
    if (!s_hHook)
        s_hHook =
            ::SetWindowsHookEx(WH_GETMESSAGE, &GAXToolBarFlyout::WatchInput, nullptr, AfxGetThread()->m_nThreadID);
}

void GAXToolBarFlyout::FloatAt(CFrameWnd* pFrame, CPoint ptScreen, CSize size)
{
    GAXControlBar::ShowControlBar(TRUE, FALSE);
    GAXControlBar::FloatControlBar(pFrame, ptScreen, 0);
    // The bar, its dock bar and its frame all take the size of the columns; a layout of the frame would make one row.
    constexpr UINT kSizeOnly = SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
    if (CWnd* pDockBar = GetParent())
        pDockBar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
    if (CFrameWnd* pFloating = GetParentFrame())
        pFloating->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kSizeOnly);
}

void GAXToolBarFlyout::LowerSubButtons()
{
    // Nothing is raised or pressed from the last opening, so that the first hover shows.
    for (int i = 0; i < GetButtonCount(); ++i)
        RaiseButton(i, FALSE);
    m_nRaisedBtn = -1;
    m_nCurBtn = -1;
}

void GAXToolBarFlyout::KeepOnMonitor()
{
    CFrameWnd* pFloating = GetParentFrame();
    if (!pFloating)
        return;
    CRect rc;
    pFloating->GetWindowRect(rc);
    CRect rcWork;
    MONITORINFO monitor{sizeof(monitor)};
    if (::GetMonitorInfo(::MonitorFromRect(rc, MONITOR_DEFAULTTONEAREST), &monitor))
        rcWork = monitor.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rcWork, 0);
    // Pushed back from the right and bottom edges, and kept a little way off the left and top ones.
    const int nLeft = std::max(std::min(rc.left, rcWork.right - rc.Width()), rcWork.left + Scaled(kScreenMargin));
    const int nTop = std::max(std::min(rc.top, rcWork.bottom - rc.Height()), rcWork.top + Scaled(kScreenMargin));
    pFloating->MoveWindow(nLeft, nTop, rc.Width(), rc.Height(), TRUE);
}

CMiniDockFrameWnd* GAXToolBarFlyout::CreateFloatingFrame(CFrameWnd* pFrame, DWORD dwStyle)
{
    auto* pFloating = new GAXMiniFlyoutFrameWnd;
    // A frame whose window cannot be made has deleted itself already, as every frame does when its window ends.
    if (!pFloating->Create(pFrame, dwStyle))
        AfxThrowResourceException();
    return pFloating;
}

BOOL GAXToolBarFlyout::GetBarInfo(GAXControlBarInfo* /*pInfo*/)
{
    return FALSE;
}

void GAXToolBarFlyout::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    if (!m_bNotifyMode)
        GAXToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
}

void GAXToolBarFlyout::RaiseButton(int nIndex, int bRaise)
{
    GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    if (!pBtn)
        return;
    pBtn->BtnRaise(bRaise);
    if (!bRaise || !m_pOwner)
        return;
    const int i = CommandToIndex(pBtn->GetID());
    if (m_pOwner->GetFlyoutIndex() != i)
        m_pOwner->Invalidate(FALSE);
    m_pOwner->SetCurrentChoice(i, IndexToCommand(i));
    m_pOwner->Invalidate(FALSE);
}

void GAXToolBarFlyout::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bConfigMode)
    {
        if (m_bTracking)
            StopTracking();
        Default();
        return;
    }
    const int i = m_nCurBtn;
    if (i < 0 || i >= GetButtonCount())
    {
        GAXToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    m_nCurBtn = -1;
    if (::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
        if (CWnd* pOwner = GetOwner())
            pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        UpdateButton(i);
        InvalidateButton(i);
        UpdateWindow();
    }
    if (i >= GetButtonCount() || !m_buttons[i]->BtnPressUp(point))
        return;
    // Posted first, so that the flyout closes once the command has been handled.
    PostMessage(WM_FLYOUTSHOW, 0, 1);
    if (!m_pParentFrame)
        return;
    if (m_bNotifyMode)
    {
        GAXFlyoutNotify notify{{m_hWnd, GetID(), 1}, i};
        m_pParentFrame->SendMessage(WM_NOTIFY, GetID(), reinterpret_cast<LPARAM>(&notify));
    }
    else
        m_pParentFrame->SendMessage(WM_COMMAND, m_buttons[i]->GetID(), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXToolBarFlyout::OnActivateApp(BOOL bActive, DWORD /*dwThreadID*/)
{
    Default();
    if (bActive)
        return;
    // Losing the application closes the flyout as a cancel, once the activation has been handled.
    ShowWindow(SW_HIDE);
    PostMessage(WM_FLYOUTSHOW, 0, 0);
}

LRESULT GAXToolBarFlyout::OnFlyoutShow(WPARAM /*wParam*/, LPARAM lParam)
{
    if (m_pOwner)
        m_pOwner->BtnPressFlyout(lParam != 0);
    DestroyWindow();
    return 0;
}

void GAXToolBarFlyout::OnDestroy()
{
    StopWatching();
    GAXToolBar::OnDestroy();
}

LRESULT CALLBACK GAXToolBarFlyout::WatchInput(int nCode, WPARAM wParam, LPARAM lParam)
{
    const HHOOK hHook = s_hHook;
    CatchAtBoundary("flyout hook", [&] {
        if (nCode != HC_ACTION || !s_hWatched)
            return;
        const MSG& msg = *reinterpret_cast<const MSG*>(lParam);
        const bool bOutside = msg.hwnd != s_hWatched && !::IsChild(s_hWatched, msg.hwnd);
        const bool bClose =
            (IsButtonDown(msg.message) && bOutside) || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE);
        if (bClose)
            ::SendMessage(s_hWatched, WM_FLYOUTSHOW, 0, 0);
    });
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}
