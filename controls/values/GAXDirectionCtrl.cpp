/*
 * Lets the user pick one of eight directions, numbered clockwise from 0 at the top, by pressing or
 * dragging among arrows drawn around the client area. HitTest turns the mouse's angle into a
 * direction, and SetDirection stores it and redraws at once. The parent hears of the choice by
 * WM_COMMAND when the button is released. SetArrowsBitmap has to supply both image lists before
 * the arrows can appear.
 */
#include <OrvelUI/controls/values/GAXDirectionCtrl.h>

#include "Degrees.h"

#include <OrvelUI/foundation/GAXMemoryDC.h>

namespace
{
constexpr int kDirections = 8;
constexpr int kSector = 45;
/// Where the sector of direction 0 begins, in the terms of GetAngleOfPoint.
constexpr double kFirstSectorEdge = 202;

constexpr int kArrowSize = 16;
constexpr COLORREF kArrowMask = RGB(255, 0, 255);
/// Coarser than that of the pointers. The arrows' places are truncated, and so depend on it.
constexpr double kArrowRadians = 0.01745277777777778;

CPoint CornerOfArrow(int nDirection, const CRect& rcClient)
{
    // Serves both as the corner of an arrow at the centre and as the reach along each axis, since
    // the client area starts at 0, 0. In an area of 80 by 80 it is 32, 32. Arrow 0 then lands at
    // 32, 1, because a product just short of 32 is cut to 31.
    const CPoint reach = rcClient.CenterPoint() - CSize(kArrowSize / 2, kArrowSize / 2);
    const double dRadians = (nDirection * kSector - Degrees::kQuarterTurn) * kArrowRadians;
    return reach +
           CSize(static_cast<int>(std::cos(dRadians) * reach.x), static_cast<int>(std::sin(dRadians) * reach.y));
}
} // namespace

BEGIN_MESSAGE_MAP(GAXDirectionCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL GAXDirectionCtrl::Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID)
{
    return CWnd::Create(nullptr, L"", dwStyle, rc, pParent, nID);
}

void GAXDirectionCtrl::OnDestroy()
{
    CWnd::OnDestroy();
    m_arrows.DeleteImageList();
    m_selectedArrows.DeleteImageList();
}

void GAXDirectionCtrl::SetArrowsBitmap(UINT nArrowsID, UINT nSelectedArrowsID)
{
    m_arrows.Create(nArrowsID, kArrowSize, 0, kArrowMask);
    m_selectedArrows.Create(nSelectedArrowsID, kArrowSize, 0, kArrowMask);
}

void GAXDirectionCtrl::SetDirection(int nDirection)
{
    m_nDirection = nDirection;
    RedrawWindow();
}

double GAXDirectionCtrl::GetAngleOfPoint(CPoint pt, CPoint ptCentre) const
{
    return Degrees::Reduced(Degrees::kQuarterTurn - Degrees::DirectionOf(pt - ptCentre));
}

int GAXDirectionCtrl::HitTest(CPoint pt) const
{
    const double dAngle = GetAngleOfPoint(pt, GetClientRect().CenterPoint());
    // The angles run anticlockwise from the bottom and the directions clockwise, hence the
    // subtraction. A point straight above the centre has 180, and 202 - 180 = 22 falls in sector
    // 0. One to the right has 90, and 112 / 45 gives 2.
    return static_cast<int>(Degrees::Reduced(kFirstSectorEdge - dAngle)) / kSector % kDirections;
}

void GAXDirectionCtrl::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (!m_bTracking)
    {
        m_bTracking = TRUE;
        SetCapture();
        SetDirection(HitTest(pt));
    }
    CWnd::OnLButtonDown(nFlags, pt);
}

void GAXDirectionCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_bTracking)
        SetDirection(HitTest(pt));
    CWnd::OnMouseMove(nFlags, pt);
}

void GAXDirectionCtrl::OnLButtonUp(UINT nFlags, CPoint pt)
{
    const WindowWatch watch(*this);
    if (m_bTracking)
    {
        // Cleared before the parent is told, so that its handler finds the tracking ended. That
        // handler may also destroy this window, hence the watch.
        m_bTracking = FALSE;
        ::ReleaseCapture();
        ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
    }
    if (watch.IsAlive())
        CWnd::OnLButtonUp(nFlags, pt);
}

BOOL GAXDirectionCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

HBRUSH GAXDirectionCtrl::AskForBackground(CDC& dc) const
{
    const LRESULT answer = ::SendMessage(::GetParent(m_hWnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                         reinterpret_cast<LPARAM>(m_hWnd));
    return answer ? reinterpret_cast<HBRUSH>(answer) : ::GetSysColorBrush(COLOR_BTNFACE);
}

void GAXDirectionCtrl::OnPaint()
{
    CPaintDC paint(this);
    const CRect rc = GetClientRect();
    GAXMemoryDC dc(&paint, rc, true);
    ::FillRect(dc, rc, AskForBackground(paint));

    for (int nDirection = 0; nDirection < kDirections; ++nDirection)
    {
        // The direction is also the image index, so both lists need eight images in this order. A
        // value outside 0 to 7 highlights none.
        if (nDirection == m_nDirection)
            m_selectedArrows.Draw(&dc, nDirection, CornerOfArrow(nDirection, rc), ILD_NORMAL);
        else
            m_arrows.Draw(&dc, nDirection, CornerOfArrow(nDirection, rc), ILD_BLEND50);
    }
}
