#include <OrvelUI/foundation/GAXMouseWheel.h>

#include <OrvelUI/foundation/GAXMessages.h>

#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/Wnd.h>

#include <algorithm>
#include <cstdlib>

namespace
{
CWnd& ReceiverFor(CWnd& target)
{
    for (CWnd* pWnd = &target; pWnd; pWnd = pWnd->GetParent())
    {
        if (pWnd->SendMessage(WM_QUERYMOUSEWHEEL))
            return *pWnd;
    }
    return target;
}

void ScrollLines(const CWnd& wnd, int nBar, short zDelta)
{
    SCROLLINFO info{};
    wnd.GetScrollInfo(nBar, &info);
    if (info.nPage > std::abs(LONGLONG{info.nMax} - info.nMin))
        return;

    static_assert(SB_LINEUP == SB_LINELEFT && SB_LINEDOWN == SB_LINERIGHT);
    const HWND hWnd = wnd.m_hWnd;
    for (int nLines = std::max(std::abs(zDelta) / WHEEL_DELTA, 1); nLines > 0; --nLines)
        ::SendMessage(hWnd, nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}
} // namespace

GAXMouseWheel& GAXMouseWheel::Instance()
{
    static GAXMouseWheel s_router;
    return s_router;
}

int GAXMouseWheel::HandleMessage(UINT nFlags, short zDelta, CPoint pt, CWnd& wnd)
{
    // A routed message that its receiver does not want comes back up to the frame.
    CWnd* pTarget = m_bBusy ? nullptr : PickTarget(pt);
    if (!pTarget)
        return FALSE;
    if (!m_bAlwaysScroll && pTarget->GetTopLevelFrame() != wnd.GetTopLevelFrame())
        return TRUE;

    CWnd& receiver = ReceiverFor(*pTarget);
    const ScopedRestore busy(m_bBusy, true);
    if (m_bAlwaysScroll)
        DoVScroll(receiver, zDelta);
    else
        receiver.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
    return TRUE;
}

void GAXMouseWheel::DoVScroll(CWnd& wnd, short zDelta)
{
    if (zDelta == 0)
        return;
    const DWORD dwStyle = wnd.GetStyle();
    if (dwStyle & WS_VSCROLL)
        ScrollLines(wnd, SB_VERT, zDelta);
    else if ((dwStyle & WS_HSCROLL) && wnd.SendMessage(WM_QUERYWHEELHSCROLL))
        ScrollLines(wnd, SB_HORZ, zDelta);
}

CWnd* GAXMouseWheel::PickTarget(CPoint pt) const
{
    switch (m_policy)
    {
    case FocusWindow:
        return CWnd::GetFocus();
    case WindowUnderCursor:
        return CWnd::WindowFromPoint(pt);
    default:
        return nullptr;
    }
}
