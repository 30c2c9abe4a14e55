// Dragging an edge of a docked bar.

#include <OrvelUI/bars/core/GAXControlBar.h>

#include "BarSizes.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockBar.h>

namespace
{
/// What a row must leave of the frame's central pane.
constexpr CSize kSmallestPane(4, 4);

bool IsNearEdge(UINT nHitTest)
{
    return nHitTest == HTLEFT || nHitTest == HTTOP;
}

/// How much a bar grows when one of its edges moves.
CSize GrowthFor(UINT nHitTest, CSize movement)
{
    if (IsNearEdge(nHitTest))
        movement = -movement;
    return {nHitTest == HTLEFT || nHitTest == HTRIGHT ? movement.cx : 0,
            nHitTest == HTTOP || nHitTest == HTBOTTOM ? movement.cy : 0};
}

/// Inverts a screen rectangle over a frame and its children.
void InvertHalftone(CWnd& frame, CRect rect)
{
    const auto release = [&](CDC* pDC) { frame.ReleaseDC(pDC); };
    const std::unique_ptr<CDC, decltype(release)> pDC(
        frame.GetDCEx(nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE), release);
    if (!pDC)
        return;
    rect -= frame.GetWindowRect().TopLeft();
    const ScopedSelect brush(*pDC, CDC::GetHalftoneBrush());
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
}
} // namespace

BOOL GAXControlBar::IsSideTracking() const
{
    if (m_htEdge == HTLEFT || m_htEdge == HTRIGHT)
        return IsHorzDocked();
    return (m_htEdge == HTTOP || m_htEdge == HTBOTTOM) && IsVertDocked();
}

/// The sizing bar on the other side of the dragged edge, or null.
GAXControlBar* GAXControlBar::GetTrackedNeighbour() const
{
    const BarArray bars = RowSizingBars();
    const auto it = std::ranges::find(bars, this);
    const int nIndex = static_cast<int>(it - bars.begin()) + (IsNearEdge(m_htEdge) ? -1 : 1);
    return it != bars.end() && nIndex >= 0 && nIndex < bars.GetSize() ? bars[nIndex] : nullptr;
}

CSize GAXControlBar::GetRoomToGrow() const
{
    if (IsSideTracking())
    {
        GAXControlBar* pNeighbour = GetTrackedNeighbour();
        return pNeighbour ? pNeighbour->DockedSize(IsHorzDocked()) - pNeighbour->m_szMin : CSize();
    }

    CRect rcPane;
    m_pDockSite->RepositionBars(0, kLastChildID, AFX_IDW_PANE_FIRST, reposQuery, &rcPane);
    return rcPane.Size() - kSmallestPane;
}

void GAXControlBar::StartTracking(UINT nHitTest)
{
    if (!m_pDockSite || !m_pDockBar)
        return;
    SetCapture();
    // Painting that came later would cut into the tracker.
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);

    const bool bHorz = IsHorzDocked();
    CRect rcEdge;
    GetEdgeRect(GetWindowRect(), nHitTest, rcEdge);
    m_ptOld = rcEdge.CenterPoint();
    m_szOld = DockedSize(bHorz);
    m_htEdge = nHitTest;
    m_bTracking = TRUE;

    m_szMinT = m_szMin;
    for (const GAXControlBar* pBar : RowSizingBars())
        ThicknessOf(m_szMinT, bHorz) = std::max(ThicknessOf(m_szMinT, bHorz), ThicknessOf(pBar->m_szMin, bHorz));
    m_szMaxT = m_szOld + GetRoomToGrow();
    OnTrackInvertTracker();
}

void GAXControlBar::OnTrackUpdateSize(CPoint& point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CSize sizeNew = AtLeast(AtMost(m_szOld + GrowthFor(m_htEdge, ptScreen - m_ptOld), m_szMaxT), m_szMinT);
    CSize& size = DockedSize(IsHorzDocked());
    const CSize change = sizeNew - size;
    if (change == CSize())
        return;

    OnTrackInvertTracker();
    if (m_bIntegralSize)
        OnIntegralSizeCheck(sizeNew, change.cx > 0, change.cy > 0);
    size = sizeNew;
    PassSizeToRow(change);
    OnTrackInvertTracker();
    if (m_bDragShowContent && m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
}

void GAXControlBar::PassSizeToRow(CSize change)
{
    const bool bHorz = IsHorzDocked();
    if (!IsSideTracking())
    {
        for (GAXControlBar* pBar : RowSizingBars())
            ThicknessOf(pBar->DockedSize(bHorz), bHorz) = ThicknessOf(DockedSize(bHorz), bHorz);
    }
    else if (GAXControlBar* pNeighbour = GetTrackedNeighbour())
    {
        LengthOf(pNeighbour->DockedSize(bHorz), bHorz) -= LengthOf(change, bHorz);
    }
}

void GAXControlBar::OnIntegralSizeCheck(CSize& size, BOOL bGrowX, BOOL bGrowY)
{
    CRect rcClient(CPoint(), size);
    OnNcCalcSizeDeflateRect(rcClient);
    TakeOffGripper(rcClient);
    m_dwSCBStyle |= GetInnerEdge();

    CSize sizeClient = rcClient.Size();
    OnIntegralSizeCheck(sizeClient.cx, sizeClient.cy, bGrowX, bGrowY);
    size += sizeClient - rcClient.Size();
}

void GAXControlBar::OnTrackInvertTracker()
{
    if (m_bDragShowContent || !m_pDockSite || !m_pDockBar)
        return;

    const bool bHorz = IsHorzDocked();
    CRect rect;
    GetEdgeRect(GetWindowRect(), m_htEdge, rect);
    if (!IsSideTracking())
    {
        const CRect rcDockBar = m_pDockBar->GetWindowRect();
        rect = bHorz ? CRect(rcDockBar.left + 1, rect.top, rcDockBar.right - 1, rect.bottom)
                     : CRect(rect.left, rcDockBar.top + 1, rect.right, rcDockBar.bottom - 1);
    }
    const CSize growth = DockedSize(bHorz) - m_szOld;
    InvertHalftone(*m_pDockSite, rect + (IsNearEdge(m_htEdge) ? -growth : growth));
}

void GAXControlBar::StopTracking()
{
    OnTrackInvertTracker();
    m_bTracking = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_pDockSite)
        m_pDockSite->DelayRecalcLayout();
}

// ---- The mouse

void GAXControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (IsFloating())
        CControlBar::OnNcLButtonDown(nHitTest, point);
    else if (!m_bTracking && nHitTest >= HTSIZEFIRST && nHitTest <= HTSIZELAST)
        StartTracking(nHitTest);
}

void GAXControlBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bTracking)
        OnTrackUpdateSize(point);
    CControlBar::OnMouseMove(nFlags, point);
}

void GAXControlBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bTracking)
        StopTracking();
    CControlBar::OnLButtonUp(nFlags, point);
}

void GAXControlBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bTracking)
        StopTracking();
    CControlBar::OnRButtonDown(nFlags, point);
}

void GAXControlBar::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bTracking && pWnd != this)
        StopTracking();
    CControlBar::OnCaptureChanged(pWnd);
}
