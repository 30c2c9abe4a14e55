#include <OrvelUI/foundation/GAXWindowAvoider.h>

#include <OrvelUI/foundation/GAXMonitors.h>

#include <OrvelFramework/Wnd.h>

#include <algorithm>

namespace
{
/// For a rectangle that is larger than the work area, the right and bottom edges win.
CRect EnsureOnScreen(CRect rect, const CRect& rcWork)
{
    rect.MoveToXY(std::min(std::max(rect.left, rcWork.left), rcWork.right - rect.Width()),
                  std::min(std::max(rect.top, rcWork.top), rcWork.bottom - rect.Height()));
    return rect;
}

double AreaOf(const CRect& rect)
{
    return static_cast<double>(rect.Width()) * rect.Height();
}

CRect BestPlace(const CRect& rcWindow, const CRect& rcAvoid, const CRect& rcWork)
{
    const auto moved = [&](int dx, int dy) { return EnsureOnScreen(rcWindow + CSize(dx, dy), rcWork); };
    return std::ranges::min({moved(0, rcAvoid.top - rcWindow.bottom), moved(rcAvoid.left - rcWindow.right, 0),
                             moved(rcAvoid.right - rcWindow.left, 0), moved(0, rcAvoid.bottom - rcWindow.top)},
                            {}, [&](const CRect& rect) { return AreaOf(rect & rcAvoid); });
}
} // namespace

void GAXWindowAvoider::Reposition(CWnd* pWnd, const CRect& rcAvoid)
{
    CRect rcArea = rcAvoid;
    if (rcArea.Width() == 0)
        ++rcArea.right;
    if (rcArea.Height() == 0)
        ++rcArea.bottom;

    const CRect rcWindow = pWnd->GetWindowRect();
    if ((rcWindow & rcArea).IsRectEmpty())
        return;
    const CRect rcWork = GAXGetMonitorRect(GAXMonitorFromRect(rcWindow, MONITOR_DEFAULTTONEAREST), true);
    pWnd->MoveWindow(BestPlace(rcWindow, rcArea, rcWork));
}

void GAXWindowAvoider::Reposition(CWnd* pWnd, CPoint a, CPoint b, CPoint c, CPoint d)
{
    const auto [nLeft, nRight] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [nTop, nBottom] = std::minmax({a.y, b.y, c.y, d.y});
    Reposition(pWnd, CRect(nLeft, nTop, nRight, nBottom));
}
