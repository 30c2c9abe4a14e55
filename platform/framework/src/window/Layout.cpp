// Where windows lie, and the layout of bars round a central window.

#include "Internals.h"

namespace
{
constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;

CRect WorkAreaNear(HWND hWnd)
{
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfo(::MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

/// The top-left corner that centres a size over one rectangle within another. If it cannot fit, that corner shows.
CPoint CentredWithin(CSize size, const CRect& over, const CRect& bounds)
{
    const LONG x = over.left + (over.Width() - size.cx) / 2;
    const LONG y = over.top + (over.Height() - size.cy) / 2;
    return CPoint(std::max(bounds.left, std::min(x, bounds.right - size.cx)),
                  std::max(bounds.top, std::min(y, bounds.bottom - size.cy)));
}

/// Lets each bar take its share, and answers the left-over window.
HWND OfferSpace(HWND hParent, UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, AFX_SIZEPARENTPARAMS& layout)
{
    HWND hLeftOver = nullptr;
    for (const HWND hChild : ChildrenOf(hParent))
    {
        const UINT nID = LOWORD(::GetDlgCtrlID(hChild));
        if (nID == nIDLeftOver)
            hLeftOver = hChild;
        else if (nID >= nIDFirst && nID <= nIDLast)
            ::SendMessage(hChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    return hLeftOver;
}
} // namespace

CRect CWnd::GetClientRect() const
{
    CRect rect(0, 0, 0, 0);
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const
{
    CRect rect(0, 0, 0, 0);
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const
{
    pPlacement->length = sizeof *pPlacement;
    return ::GetWindowPlacement(m_hWnd, pPlacement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* pPlacement)
{
    WINDOWPLACEMENT placement = *pPlacement;
    placement.length = sizeof placement;
    return ::SetWindowPlacement(m_hWnd, &placement);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    HWND hOver = HandleOf(pAlternateOwner);
    CRect bounds;
    CRect over;
    if (IsChildWindow(m_hWnd))
    {
        over = bounds = GetParent()->GetClientRect();
        if (hOver && hOver != ::GetParent(m_hWnd))
        {
            over = pAlternateOwner->GetWindowRect();
            GetParent()->ScreenToClient(&over);
        }
    }
    else
    {
        if (!hOver)
            hOver = ::GetWindow(m_hWnd, GW_OWNER);
        const bool bOwnerShows = ::IsWindowVisible(hOver) && !::IsIconic(hOver);
        over = bounds = WorkAreaNear(bOwnerShows ? hOver : m_hWnd);
        if (bOwnerShows)
            ::GetWindowRect(hOver, &over);
    }
    const CPoint pt = CentredWithin(GetWindowRect().Size(), over, bounds);
    SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | kPlaceOnly);
}

void CWnd::CalcWindowRect(LPRECT pClientRect, UINT nAdjustType)
{
    const DWORD dwIgnored = nAdjustType == adjustBorder ? WS_EX_CLIENTEDGE : 0;
    ::AdjustWindowRectEx(pClientRect, GetStyle(), FALSE, GetExStyle() & ~dwIgnored);
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags, LPRECT pRectParam,
                          LPCRECT pRectClient, BOOL bStretch)
{
    constexpr int kUsualBarCount = 8;
    const UINT nMode = nFlags & ~reposNoPosLeftOver;
    AFX_SIZEPARENTPARAMS layout{.hDWP = nMode == reposQuery ? nullptr : ::BeginDeferWindowPos(kUsualBarCount),
                                .rect = pRectClient ? CRect(*pRectClient) : GetClientRect(),
                                .sizeTotal = {0, 0},
                                .bStretch = bStretch};
    const HWND hLeftOver = OfferSpace(m_hWnd, nIDFirst, nIDLast, nIDLeftOver, layout);

    if (nMode == reposQuery)
    {
        *pRectParam = bStretch ? layout.rect : RECT{0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy};
        return;
    }

    if (hLeftOver && nIDLeftOver != 0 && !(nFlags & reposNoPosLeftOver))
    {
        CRect rest(layout.rect);
        if (nMode == reposExtra)
            rest.DeflateRect(pRectParam->left, pRectParam->top, pRectParam->right, pRectParam->bottom);
        FromHandle(hLeftOver)->CalcWindowRect(&rest);
        AfxRepositionWindow(&layout, hLeftOver, &rest);
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* pLayout, HWND hWnd, LPCRECT pRect)
{
    const CRect rect(*pRect);
    if ((pLayout && !pLayout->hDWP) || !::IsWindow(hWnd) || WindowRectIn(hWnd, ::GetAncestor(hWnd, GA_PARENT)) == rect)
        return;

    // Where a batch is applied one window at a time, erasing after each move would paint the neighbours again and
    // again. They are painted once, together, when the layout is over.
    if (pLayout)
        pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                         kPlaceOnly | SWP_DEFERERASE);
    else
        ::SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kPlaceOnly);
}
