#include <OrvelUI/foundation/GAXMouseWheelScroller.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Module.h>

#include <algorithm>

namespace
{
using enum GAXMouseWheelScroller::Cursor;

constexpr int kMarkerSize = 32;
constexpr UINT_PTR kTimer = 0xE000;
constexpr UINT kTimerMilliseconds = 50;
/// The mouse has to go this much farther for each pixel of a step.
constexpr int kPullPerPixel = 10;

bool IsMouseWheelPresent()
{
    return ::GetSystemMetrics(SM_MOUSEWHEELPRESENT) != 0;
}

/// WS_HSCROLL and WS_VSCROLL, for the bars that the window has of its own or as enabled controls.
DWORD GetScrollStyle(const CWnd& wnd)
{
    const auto hasControl = [&wnd](int nBar) { return ::IsWindowEnabled(HandleOf(wnd.GetScrollBarCtrl(nBar))); };
    return (wnd.GetStyle() & (WS_HSCROLL | WS_VSCROLL)) | (hasControl(SB_HORZ) ? WS_HSCROLL : 0) |
           (hasControl(SB_VERT) ? WS_VSCROLL : 0);
}

UINT BaseCursorFor(DWORD dwScrollStyle)
{
    if (dwScrollStyle == (WS_HSCROLL | WS_VSCROLL))
        return CursorBoth;
    return dwScrollStyle == WS_HSCROLL ? CursorHorizontal : CursorVertical;
}

UINT CursorFor(CSize pull, UINT nBaseCursor)
{
    const UINT cursors[3][3] = {{CursorUpLeft, CursorUp, CursorUpRight},
                                {CursorLeft, nBaseCursor, CursorRight},
                                {CursorDownLeft, CursorDown, CursorDownRight}};
    return cursors[1 + std::clamp<int>(pull.cy, -1, 1)][1 + std::clamp<int>(pull.cx, -1, 1)];
}

HCURSOR LoadHostCursor(UINT nID)
{
    return ::LoadCursor(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_GROUP_CURSOR), MAKEINTRESOURCE(nID));
}

CRect MarkerRectAt(CPoint ptOrigin)
{
    return {ptOrigin - CSize(kMarkerSize / 2, kMarkerSize / 2), CSize(kMarkerSize, kMarkerSize)};
}

/// The step along one bar, which is 0 at the end of its range.
int StepAlong(const CWnd& wnd, int nBar, int nPull)
{
    SCROLLINFO info{};
    if (!wnd.GetScrollInfo(nBar, &info))
        return 0;
    const bool bAtEnd = nPull < 0 ? info.nPos <= info.nMin : LONGLONG{info.nPos} + info.nPage >= info.nMax;
    return bAtEnd ? 0 : nPull / kPullPerPixel;
}
} // namespace

/// The scroller that has the mouse on this thread.
static thread_local HWND s_hTracking = nullptr;

BEGIN_MESSAGE_MAP(GAXMouseWheelScroller, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

GAXMouseWheelScroller::GAXMouseWheelScroller(KTCallback1<CSize>* pCallback) : m_pCallback(pCallback) {}

GAXMouseWheelScroller::~GAXMouseWheelScroller()
{
    EndTracking();
}

bool GAXMouseWheelScroller::OnMButtonDown(CWnd* pWnd, UINT nFlags, CPoint pt)
{
    if (m_hWnd)
    {
        EndTracking();
        return true;
    }
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) || !IsMouseWheelPresent() || !pWnd || !GetScrollStyle(*pWnd))
        return false;
    return StartTracking(*pWnd, pt);
}

bool GAXMouseWheelScroller::StartTracking(CWnd& wnd, CPoint pt)
{
    m_bEndRequested = false;
    m_ptOrigin = pt;
    wnd.ClientToScreen(&m_ptOrigin);
    m_nBaseCursor = BaseCursorFor(GetScrollStyle(wnd));

    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, AfxRegisterWndClass(CS_SAVEBITS), nullptr, WS_POPUP,
                  MarkerRectAt(m_ptOrigin), nullptr, 0))
        return false;
    SetOwner(&wnd);
    SetWindowRgn(::CreateEllipticRgn(0, 0, kMarkerSize, kMarkerSize), TRUE);

    s_hTracking = m_hWnd;
    m_inputHook = ScopedHook(WH_GETMESSAGE, WatchInput);
    SetCapture();
    SetTimer(kTimer, kTimerMilliseconds);
    ShowWindow(SW_SHOWNA);
    return true;
}

void GAXMouseWheelScroller::EndTracking()
{
    m_inputHook.Reset();
    if (!m_hWnd)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    KillTimer(kTimer);
    ::SetCursor(nullptr);
    DestroyWindow();
}

// Keys and the wheel go to the focus window in spite of the capture, and the marker is not on their way.
LRESULT CALLBACK GAXMouseWheelScroller::WatchInput(int nCode, WPARAM wParam, LPARAM lParam)
{
    auto* pMsg = reinterpret_cast<MSG*>(lParam);
    if (nCode == HC_ACTION && wParam == PM_REMOVE && pMsg->hwnd != s_hTracking)
    {
        CWnd* pScroller = FromHandlePermanent(s_hTracking);
        if (pScroller && CatchAtBoundary("auto-scroll", FALSE, [&] { return pScroller->PreTranslateMessage(pMsg); }))
            pMsg->message = WM_NULL;
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

BOOL GAXMouseWheelScroller::PreTranslateMessage(MSG* pMsg)
{
    switch (m_hWnd ? pMsg->message : WM_NULL)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MOUSEWHEEL:
        m_bEndRequested = true;
        return TRUE;
    case WM_MBUTTONUP:
        m_bEndRequested |= !InDragRect(pMsg->pt);
        return TRUE;
    default:
        return CWnd::PreTranslateMessage(pMsg);
    }
}

bool GAXMouseWheelScroller::InDragRect(CPoint ptScreen) const
{
    CRect rect(m_ptOrigin, m_ptOrigin);
    rect.InflateRect(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    return rect.PtInRect(ptScreen);
}

// Without the capture no click would come to end the scrolling.
void GAXMouseWheelScroller::OnCaptureChanged(CWnd* pWnd)
{
    m_bEndRequested |= pWnd != this;
}

void GAXMouseWheelScroller::OnTimer(UINT_PTR)
{
    CWnd* pScrolled = GetOwner();
    if (m_bEndRequested || !::IsWindow(HandleOf(pScrolled)))
        return EndTracking();

    CPoint pt;
    ::GetCursorPos(&pt);
    const CSize pull = PullOf(pt);
    ::SetCursor(LoadHostCursor(CursorFor(pull, m_nBaseCursor)));

    const CSize step(StepAlong(*pScrolled, SB_HORZ, pull.cx), StepAlong(*pScrolled, SB_VERT, pull.cy));
    if (step != CSize() && m_pCallback)
        Scroll(*pScrolled, step);
}

/// How far a point lies beyond the marker's edges, in the directions that the window scrolls in.
CSize GAXMouseWheelScroller::PullOf(CPoint ptScreen) const
{
    const CRect rect = MarkerRectAt(m_ptOrigin);
    return {m_nBaseCursor == CursorVertical ? 0 : ptScreen.x - std::clamp(ptScreen.x, rect.left, rect.right),
            m_nBaseCursor == CursorHorizontal ? 0 : ptScreen.y - std::clamp(ptScreen.y, rect.top, rect.bottom)};
}

void GAXMouseWheelScroller::Scroll(CWnd& wnd, CSize step)
{
    // The marker is out of the way meanwhile, or the bits that it has saved would be stale.
    const WindowWatch watch(*this);
    const HWND hScrolled = wnd.m_hWnd;
    ShowWindow(SW_HIDE);
    (*m_pCallback)(step);
    ::UpdateWindow(hScrolled);
    if (!watch.IsAlive())
        return;

    const CPoint pt = MarkerRectAt(m_ptOrigin).TopLeft();
    SetWindowPos(&wndTop, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow();
}

void GAXMouseWheelScroller::OnPaint()
{
    CPaintDC dc(this);
    CRect rect = GetClientRect();
    rect.DeflateRect(1, 1);
    dc.Ellipse(rect);
    dc.DrawIcon(0, 0, LoadHostCursor(m_nBaseCursor));
}
