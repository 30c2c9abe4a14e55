// The non-client area: margins, sizing edges, gripper and close button.

#include <OrvelUI/bars/core/GAXControlBar.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>

namespace
{
struct Edge
{
    UINT nHitTest;
    DWORD dwStyle;
};

// HitTestDocked and GetEdgeHTCode both rely on this order: the first edge that contains the point
// wins, and the index into the table is the edge's number.
constexpr Edge kEdges[] = {
    {HTLEFT, SCBS_EDGELEFT}, {HTTOP, SCBS_EDGETOP}, {HTRIGHT, SCBS_EDGERIGHT}, {HTBOTTOM, SCBS_EDGEBOTTOM}};

/// The thickness of each of the gripper's two ridges, and their distance from the close button.
constexpr int kRidge = 3;

void DrawRaised(CDC& dc, const CRect& rect)
{
    dc.Draw3dRect(rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
}

/// The thickness of the border line at each side.
CRect BorderLinesOf(DWORD dwStyle)
{
    const auto line = [&](DWORD dwSide) { return dwStyle & dwSide ? 1 : 0; };
    return {line(CBRS_BORDER_LEFT), line(CBRS_BORDER_TOP), line(CBRS_BORDER_RIGHT), line(CBRS_BORDER_BOTTOM)};
}
} // namespace

void CSCBButton::Paint(CDC* pDC) const
{
    CRect rect = GetRect();
    pDC->DrawFrameControl(&rect, DFC_CAPTION, DFCS_CAPTIONCLOSE | (m_bPushed ? DFCS_PUSHED : 0));
}

// ---- Geometry

/// The edge that faces the middle of the frame.
DWORD GAXControlBar::GetInnerEdge() const
{
    // A bar docked at the top grows downwards, so its bottom edge is the one to drag. A bar that
    // is not at one of the four sides has no such edge.
    switch (m_nDockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        return SCBS_EDGEBOTTOM;
    case AFX_IDW_DOCKBAR_BOTTOM:
        return SCBS_EDGETOP;
    case AFX_IDW_DOCKBAR_LEFT:
        return SCBS_EDGERIGHT;
    case AFX_IDW_DOCKBAR_RIGHT:
        return SCBS_EDGELEFT;
    default:
        return 0;
    }
}

/// The edges that have another sizing bar beyond them.
DWORD GAXControlBar::GetSharedEdges() const
{
    const BarArray bars = IsDocked() ? RowSizingBars() : BarArray();
    // A bar missing from its own row has no neighbours to size against. This also covers an empty
    // array, which the indexing below could not take.
    if (std::ranges::find(bars, this) == bars.end())
        return 0;
    const DWORD dwBefore = IsHorzDocked() ? SCBS_EDGELEFT : SCBS_EDGETOP;
    const DWORD dwAfter = IsHorzDocked() ? SCBS_EDGERIGHT : SCBS_EDGEBOTTOM;
    // With bars A, B and C in a horizontal row, A gets its right edge, B both and C its left one.
    return (bars[0] != this ? dwBefore : 0) | (bars[bars.GetUpperBound()] != this ? dwAfter : 0);
}

void GAXControlBar::TakeOffGripper(CRect& rect) const
{
    if (IsDocked())
        AdjustInsideRectForGripper(rect, IsHorzDocked());
}

void GAXControlBar::AdjustInsideRectForGripper(CRect& rect, BOOL bHorz) const
{
    (bHorz ? rect.left : rect.top) += m_cyGripper;
}

void GAXControlBar::OnNcCalcSizeDeflateRect(CRect& rect)
{
    if (IsDocked())
        rect.DeflateRect(m_rcInflateNCArea);
}

// Works inwards from the window: margins, then gripper, then edges, and what is left is the client
// area. For a window of 200 by 100 docked at the top without neighbours, with margins of 2, a
// gripper of 12 and a shown edge of 5, the client area is (14, 2) to (198, 93).
void GAXControlBar::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* pParams)
{
    const CRect rcWindow(pParams->rgrc[0]);
    CRect rect = rcWindow;
    OnNcCalcSizeDeflateRect(rect);

    // The edges follow from the bar's present place and are worked out again each time. Painting
    // and hit testing read the bits left here, so they must be set before room is made for them.
    m_dwSCBStyle = (m_dwSCBStyle & ~SCBS_EDGEALL) | GetSharedEdges();
    if (m_bDrawBorders)
    {
        m_dwSCBStyle |= GetInnerEdge();
        TakeOffGripper(rect);
    }
    if (m_dwSCBStyle & SCBS_SHOWEDGES)
    {
        const auto room = [&](DWORD dwEdge) { return m_dwSCBStyle & dwEdge ? m_cxEdge : 0; };
        rect.DeflateRect(room(SCBS_EDGELEFT), room(SCBS_EDGETOP), room(SCBS_EDGERIGHT), room(SCBS_EDGEBOTTOM));
    }
    if (m_dwSCBStyle & SCBS_CLOSEBUTTON)
    {
        // The button lies in the strip that the gripper took off, at its left end beside the
        // client area or, for a vertical bar, at the right above it.
        const CPoint pt = IsHorzDocked() ? CPoint(rect.left - m_cyGripper - 1, rect.top - 1)
                                         : CPoint(rect.right - CSCBButton::kSize, rect.top - m_cyGripper - 1);
        // Stored relative to the window, so that moving the bar does not make it stale. Hit
        // testing adds the window's position back.
        m_biHide.Move(pt - rcWindow.TopLeft());
    }

    // In a very small window the deductions can exceed the size, and the rectangle must not turn
    // inside out.
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    pParams->rgrc[0] = rect;
}

UINT GAXControlBar::GetEdgeHTCode(int nEdge)
{
    return KT_VERIFY(nEdge >= 0 && nEdge < std::ssize(kEdges)) ? kEdges[nEdge].nHitTest : 0;
}

// The result is in the coordinates of rcWnd: hit testing passes the window in screen coordinates,
// painting passes it at the origin. Returns FALSE if the bar does not have that edge at present.
BOOL GAXControlBar::GetEdgeRect(CRect rcWnd, UINT nHitTest, CRect& rcEdge) const
{
    rcEdge = rcWnd;
    if (m_dwSCBStyle & SCBS_SHOWEDGES)
        rcEdge.DeflateRect(1, 1);
    const Edge* pEdge = std::ranges::find(kEdges, nHitTest, &Edge::nHitTest);
    if (!KT_VERIFY(pEdge != std::end(kEdges)))
        return TRUE;
    if (!(m_dwSCBStyle & pEdge->dwStyle))
        return FALSE;

    // An edge between two bars leaves the corners to the edge along the row.
    if (nHitTest == HTLEFT || nHitTest == HTRIGHT)
    {
        // The left side is set first because the right is derived from it. In a window 200 wide,
        // inset to 1 and 199, a right edge of 5 runs from 194 to 199.
        rcEdge.left = nHitTest == HTLEFT ? rcEdge.left : rcEdge.right - m_cxEdge;
        rcEdge.right = rcEdge.left + m_cxEdge;
        rcEdge.DeflateRect(0, IsHorzDocked() ? m_cxEdge : 0);
    }
    else
    {
        rcEdge.top = nHitTest == HTTOP ? rcEdge.top : rcEdge.bottom - m_cxEdge;
        rcEdge.bottom = rcEdge.top + m_cxEdge;
        rcEdge.DeflateRect(IsHorzDocked() ? 0 : m_cxEdge, 0);
    }
    return TRUE;
}

void GAXControlBar::CalcInsideRect(CRect& rect, BOOL bHorz, BOOL bVertGripper) const
{
    if (!IsToolBar())
        return CControlBar::CalcInsideRect(rect, bHorz);

    const bool bGripper =
        (bHorz || bVertGripper) && !(m_dwStyle & CBRS_FLOATING) && (m_dwSCBStyle & SCBS_INSIDEGRIPPER);
    // The gripper takes the place of the left border and is not added to it.
    const int nLeading = bGripper ? m_cyGripper : m_cxLeftBorder;
    rect.DeflateRect(BorderLinesOf(m_dwStyle));
    if (bHorz)
        rect.DeflateRect(nLeading, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder);
    else
        rect.DeflateRect(m_cyTopBorder, nLeading, m_cyBottomBorder, m_cxRightBorder);
}

// ---- The mouse

UINT GAXControlBar::HitTestDocked(CPoint ptScreen) const
{
    const CRect rcWindow = GetWindowRect();
    for (const Edge& edge : kEdges)
    {
        // Edges are tried before the close button, so sizing wins where the two overlap.
        if (CRect rcEdge; GetEdgeRect(rcWindow, edge.nHitTest, rcEdge) && rcEdge.PtInRect(ptScreen))
            return edge.nHitTest;
    }
    if ((m_dwSCBStyle & SCBS_CLOSEBUTTON) && (m_biHide.GetRect() + rcWindow.TopLeft()).PtInRect(ptScreen))
        return HTCLOSE;
    // The gripper too, so that a press on it drags the bar.
    return HTCLIENT;
}

LRESULT GAXControlBar::OnNcHitTest(CPoint point)
{
    return IsFloating() ? CControlBar::OnNcHitTest(point) : HitTestDocked(point);
}

// Tracks the close button by asking for the cursor and the mouse button at each update, so it also
// notices that the cursor has left without a message saying so.
void GAXControlBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHandler*/)
{
    if (!(m_dwSCBStyle & SCBS_CLOSEBUTTON))
        return;

    CPoint pt;
    ::GetCursorPos(&pt);
    const bool bOver = IsDocked() && HitTestDocked(pt) == HTCLOSE;
    const bool bDown = ::GetKeyState(VK_LBUTTON) < 0;
    const BOOL bPushed = bOver && bDown;
    const BOOL bRaised = bOver && !bDown;
    // Without this comparison each update would repaint the whole non-client area.
    if (bPushed == m_biHide.m_bPushed && bRaised == m_biHide.m_bRaised)
        return;
    m_biHide.m_bPushed = bPushed;
    m_biHide.m_bRaised = bRaised;
    SendMessage(WM_NCPAINT);
}

void GAXControlBar::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    // Hiding the bar may destroy its window, so the base handler runs only if the window is still
    // there.
    const WindowWatch watch(*this);
    if (nHitTest == HTCLOSE && m_pDockSite)
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    if (watch.IsAlive())
        CControlBar::OnNcLButtonUp(nHitTest, point);
}

// ---- Painting

void GAXControlBar::OnNcPaint()
{
    const CRect rcOnScreen = GetWindowRect();
    // A window DC has its origin at the window's corner, so both rectangles are moved from screen
    // coordinates to that.
    const CRect rcWindow(CPoint(), rcOnScreen.Size());
    CRect rcClient = GetClientRect();
    ClientToScreen(&rcClient);
    rcClient -= rcOnScreen.TopLeft();

    CWindowDC dc(this);
    // Keeps the fill below from painting over the client area and the children in it.
    dc.ExcludeClipRect(rcClient);
    CRect rcInside = rcWindow;
    // Shrinks rcInside by the border lines, so the clipping that follows protects them from the
    // fill.
    DrawBorders(&dc, rcInside);
    dc.IntersectClipRect(rcInside);
    dc.FillSolidRect(rcInside, GetNCBackgroundColour());

    for (const Edge& edge : kEdges)
    {
        if (CRect rcEdge; (m_dwSCBStyle & SCBS_SHOWEDGES) && GetEdgeRect(rcWindow, edge.nHitTest, rcEdge))
            DrawRaised(dc, rcEdge);
    }
    // The gripper is painted under the conditions for which OnNcCalcSize made room for it.
    if (m_cyGripper != 0 && IsDocked() && m_bDrawBorders)
        NcPaintGripper(&dc, rcClient);
}

void GAXControlBar::NcPaintGripper(CDC* pDC, CRect rcClient)
{
    const bool bButton = m_dwSCBStyle & SCBS_CLOSEBUTTON;
    const CRect rcButton = m_biHide.GetRect();
    CRect rcRidge = rcClient;
    rcRidge.DeflateRect(1, 1);
    if (IsHorzDocked())
    {
        // Steps back from the client area into the gripper's strip. With the client area starting
        // at 14 and a gripper of 12, the ridges run from 3 to 6 and from 6 to 9.
        rcRidge.left -= m_cyGripper;
        rcRidge.right = rcRidge.left + kRidge;
        // The ridges stop short of the close button, or of the window's top if there is none.
        rcRidge.top = (bButton ? rcButton.bottom : 0) + kRidge;
    }
    else
    {
        rcRidge.top -= m_cyGripper;
        rcRidge.bottom = rcRidge.top + kRidge;
        rcRidge.right = (bButton ? rcButton.left : rcClient.right) - kRidge;
    }

    DrawRaised(*pDC, rcRidge);
    DrawRaised(*pDC, rcRidge + (IsHorzDocked() ? CSize(kRidge, 0) : CSize(0, kRidge)));
    if (bButton)
        m_biHide.Paint(pDC);
}

// Expects a rectangle that starts at the origin, since the lines are drawn from 0, and hands it
// back without the border lines. A bar without borders leaves it unchanged.
void GAXControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (!(m_dwStyle & CBRS_BORDER_ANY))
        return;

    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    if (m_dwStyle & CBRS_BORDER_LEFT)
        pDC->FillSolidRect(0, 0, 1, rect.Height() - 1, light);
    if (m_dwStyle & CBRS_BORDER_TOP)
        pDC->FillSolidRect(0, 0, rect.Width() - 1, 1, light);
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        pDC->FillSolidRect(rect.right - 1, 1, 1, rect.Height() - 1, shadow);
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        pDC->FillSolidRect(0, rect.bottom - 1, rect.Width() - 1, 1, shadow);
    // A bar that cannot be docked has no dock bar to draw the etched line above it.
    if (!m_pDockContext)
    {
        pDC->FillSolidRect(0, 0, rect.Width(), 1, shadow);
        pDC->FillSolidRect(0, 1, rect.Width(), 1, light);
    }
    rect.DeflateRect(BorderLinesOf(m_dwStyle));
}
