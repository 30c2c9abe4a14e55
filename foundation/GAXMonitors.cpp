#include <OrvelUI/foundation/GAXMonitors.h>

#include <OrvelFramework/Wnd.h>

#include <algorithm>

namespace
{
/// The gap that is kept to the left and top edges of the work area.
constexpr int kInset = 8;

MONITORINFO InfoOf(HMONITOR hMonitor)
{
    MONITORINFO info{.cbSize = sizeof info};
    GAXGetMonitorInfo(hMonitor, &info);
    return info;
}

struct MonitorSearch
{
    bool bPrimary;
    HMONITOR hFound = nullptr;
};

BOOL CALLBACK ConsiderMonitor(HMONITOR hMonitor, HDC, RECT*, LPARAM lData)
{
    auto& search = *reinterpret_cast<MonitorSearch*>(lData);
    if (((InfoOf(hMonitor).dwFlags & MONITORINFOF_PRIMARY) != 0) == search.bPrimary)
        search.hFound = hMonitor;
    return !search.hFound;
}

HMONITOR FirstMonitor(bool bPrimary)
{
    MonitorSearch search{bPrimary};
    GAXEnumDisplayMonitors(nullptr, nullptr, ConsiderMonitor, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

/// Cuts a rectangle in two along an edge of a smaller one inside it.
std::pair<CRect, CRect> SplitAtEdgeOf(const CRect& rect, const CRect& rcPart)
{
    CRect rcFirst = rect;
    CRect rcSecond = rect;
    if (rcPart.left != rect.left)
        rcFirst.right = rcSecond.left = rcPart.left;
    else if (rcPart.right != rect.right)
        rcFirst.right = rcSecond.left = rcPart.right;
    else
        rcFirst.bottom = rcSecond.top = rcPart.top > rect.top ? rcPart.top : rcPart.bottom;
    return {rcFirst, rcSecond};
}

/// Where a span starts once it has been brought into an area, along one axis. The near limit wins over the far one.
int StartWithin(int nStart, int nLength, int nAreaStart, int nAreaEnd, int nMargin)
{
    if (nMargin < 0)
        return std::max(std::min(nStart, nAreaEnd - nLength), nAreaStart + kInset);
    return std::max(std::min(nStart, nAreaEnd - nMargin), nAreaStart - nLength + nMargin);
}

bool FitsIn(const CRect& rect, const CRect& rcArea)
{
    return rect.left >= rcArea.left && rect.top >= rcArea.top && rect.right < rcArea.right &&
           rect.bottom < rcArea.bottom;
}
} // namespace

CRect GAXGetMonitorRect(HMONITOR hMonitor, bool bWorkArea)
{
    const MONITORINFO info = InfoOf(hMonitor);
    return bWorkArea ? info.rcWork : info.rcMonitor;
}

CRect GAXGetVirtualDesktopRect()
{
    return {CPoint(GAXGetSystemMetrics(SM_XVIRTUALSCREEN), GAXGetSystemMetrics(SM_YVIRTUALSCREEN)),
            CSize(GAXGetSystemMetrics(SM_CXVIRTUALSCREEN), GAXGetSystemMetrics(SM_CYVIRTUALSCREEN))};
}

HMONITOR GAXGetPrimaryMonitor()
{
    return FirstMonitor(true);
}

HMONITOR GAXGetSecondaryMonitor()
{
    return FirstMonitor(false);
}

bool GAXIsOnScreen(const CRect& rect)
{
    const CRect rcShown = rect & GAXGetMonitorRect(GAXMonitorFromRect(rect, MONITOR_DEFAULTTONULL), true);
    if (rcShown.IsRectEmpty())
        return false;
    if (rcShown == rect)
        return true;
    const auto [rcFirst, rcSecond] = SplitAtEdgeOf(rect, rcShown);
    return GAXIsOnScreen(rcFirst) && GAXIsOnScreen(rcSecond);
}

bool GAXIsOnScreen(const CWnd* pWnd)
{
    return pWnd && GAXIsOnScreen(pWnd->GetWindowRect());
}

void GAXMoveToMonitor(HMONITOR hMonitor, RECT* pRect, int nMargin, bool bShrink)
{
    const CRect rcWork = GAXGetMonitorRect(hMonitor, true);
    if (rcWork.IsRectEmpty())
        return;

    CSize size = CRect(pRect).Size();
    if (bShrink)
    {
        size.cx = std::min<int>(size.cx, rcWork.Width() - 2 * kInset);
        size.cy = std::min<int>(size.cy, rcWork.Height() - 2 * kInset);
    }
    *pRect = CRect(CPoint(StartWithin(pRect->left, size.cx, rcWork.left, rcWork.right, nMargin),
                          StartWithin(pRect->top, size.cy, rcWork.top, rcWork.bottom, nMargin)),
                   size);
}

void GAXMoveToNearestMonitor(RECT* pRect, int nMargin, bool bShrink)
{
    GAXMoveToMonitor(GAXMonitorFromRect(pRect, MONITOR_DEFAULTTONEAREST), pRect, nMargin, bShrink);
}

void GAXMoveToNearestMonitor(CWnd* pWnd, int nMargin, bool bShrink)
{
    CRect rect = pWnd->GetWindowRect();
    GAXMoveToNearestMonitor(&rect, nMargin, bShrink);
    pWnd->MoveWindow(rect);
}

void GAXCentreToMonitor(HMONITOR hMonitor, CRect* pRect, bool bWorkArea)
{
    const CRect rcArea = GAXGetMonitorRect(hMonitor, bWorkArea);
    if (rcArea.IsRectEmpty())
        return;
    const CSize spare = rcArea.Size() - pRect->Size();
    pRect->MoveToXY(rcArea.left + spare.cx / 2, rcArea.top + spare.cy / 2);
}

void GAXCentreToMonitor(HMONITOR hMonitor, CWnd* pWnd, bool bWorkArea)
{
    CRect rect = pWnd->GetWindowRect();
    GAXCentreToMonitor(hMonitor, &rect, bWorkArea);
    pWnd->MoveWindow(rect);
}

bool GAXMoveToAvoid(RECT* pResult, const RECT& rect, const RECT& rcAvoid)
{
    if ((CRect(rect) & rcAvoid).IsRectEmpty())
    {
        *pResult = rect;
        return true;
    }

    const CRect rcWork = GAXGetMonitorRect(GAXMonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), true);
    const CSize size = CRect(rect).Size();
    for (const CPoint pt : {CPoint(rect.left, rcAvoid.top - size.cy), CPoint(rcAvoid.left - size.cx, rect.top),
                            CPoint(rcAvoid.right, rect.top), CPoint(rect.left, rcAvoid.bottom)})
    {
        if (const CRect rcBeside(pt, size); FitsIn(rcBeside, rcWork))
        {
            *pResult = rcBeside;
            return true;
        }
    }
    return false;
}
