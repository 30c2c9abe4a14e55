#include <OrvelUI/foundation/GAXMouseTracker.h>

#include <OrvelFramework/Wnd.h>

#include <utility>

namespace
{
constexpr UINT kPollMilliseconds = 100;

CPoint ToClient(HWND hWnd, CPoint pt)
{
    ::ScreenToClient(hWnd, &pt);
    return pt;
}

bool IsInClientArea(HWND hWnd, CPoint ptScreen)
{
    CRect rect;
    ::GetClientRect(hWnd, &rect);
    return rect.PtInRect(ToClient(hWnd, ptScreen));
}

/// Whether the window would be at the point if no other top-level window covered its own.
bool LiesBehind(HWND hWnd, CPoint ptScreen)
{
    HWND hAbove = ::GetAncestor(hWnd, GA_ROOT);
    CRect rect;
    ::GetWindowRect(hAbove, &rect);
    if (!rect.PtInRect(ptScreen) || (hAbove != hWnd && (::GetWindowLong(hAbove, GWL_EXSTYLE) & WS_EX_LAYERED)))
        return false;

    while (hAbove != hWnd)
    {
        const HWND hChild =
            ::ChildWindowFromPointEx(hAbove, ToClient(hAbove, ptScreen), CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
        if (!hChild || hChild == hAbove)
            return false;
        hAbove = hChild;
    }
    return true;
}
} // namespace

GAXMouseTracker& GAXMouseTracker::Instance()
{
    static GAXMouseTracker s_tracker;
    return s_tracker;
}

GAXMouseTracker::~GAXMouseTracker()
{
    Stop();
}

void GAXMouseTracker::TrackMouseLeave(CWnd* pWnd, int nFlags)
{
    const HWND hWnd = HandleOf(pWnd);
    if (const HWND hPrevious = std::exchange(m_hWnd, nullptr); hPrevious != hWnd && ::IsWindow(hPrevious))
        ::SendMessage(hPrevious, WM_MOUSELEAVE, 0, 0);

    m_hWnd = hWnd;
    m_nFlags = nFlags;
    if (!m_nTimer)
        m_nTimer = ::SetTimer(nullptr, 0, kPollMilliseconds, OnTimer);
}

void GAXMouseTracker::Cancel(HWND hWnd)
{
    if (hWnd == m_hWnd)
        Stop();
}

void GAXMouseTracker::Stop()
{
    m_hWnd = nullptr;
    if (m_nTimer)
        ::KillTimer(nullptr, std::exchange(m_nTimer, 0));
}

void CALLBACK GAXMouseTracker::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    GAXMouseTracker& tracker = Instance();
    const HWND hWnd = tracker.m_hWnd;
    if (!::IsWindow(hWnd))
        return tracker.Stop();

    CPoint pt;
    ::GetCursorPos(&pt);
    if (tracker.IsInside(pt))
        return;
    // Stopping first lets the handler start tracking again.
    tracker.Stop();
    ::SendMessage(hWnd, WM_MOUSELEAVE, 0, 0);
}

bool GAXMouseTracker::IsInside(CPoint ptScreen) const
{
    const HWND hUnder = ::WindowFromPoint(ptScreen);
    if (hUnder == m_hWnd)
        return !(m_nFlags & ClientOnly) || IsInClientArea(m_hWnd, ptScreen);
    if ((m_nFlags & IncludeCovered) && LiesBehind(m_hWnd, ptScreen))
        return true;
    return !(m_nFlags & ExcludeChildren) && ::IsChild(m_hWnd, hUnder);
}
