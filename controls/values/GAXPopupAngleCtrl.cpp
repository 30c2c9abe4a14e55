/*
 * Lets the user turn a pointer inside a shaded ring and passes the angle to the parent and a
 * controller. m_dAngle is kept clockwise on the screen from m_dOffset, while SetAngle, GetAngle
 * and the controller use the opposite sense. During a drag, DragTo erases the pointer, takes the
 * angle from the mouse and draws the pointer again, and ReportDrag then passes on moves and the
 * release. DrawButton has to run before the pointer is drawn, because it sets the m_rcButton from
 * which the pointer is placed.
 */
#include <OrvelUI/controls/values/GAXPopupAngleCtrl.h>

#include "Degrees.h"

#include <Orvel2D/Q2DPolygon.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXDibSection.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <algorithm>

using namespace Degrees;

namespace
{
constexpr int kRingWidth = 4;
/// The light comes from the upper left.
constexpr double kLightDirection = -135;
/// The ring has the colour of the face this many degrees from the light, is brighter nearer to it and darker beyond.
constexpr double kNeutralFromLight = 60;

/// From the edge of the face to the pointer's tip.
constexpr int kPointerInset = 8;
constexpr double kPointerSide = 9;
/// The directions from the tip to the other two corners, against that of the pointer.
constexpr double kPointerCorners[] = {-220, -140};
constexpr COLORREF kRestingColour = RGB(0, 0, 0);
constexpr COLORREF kDraggingColour = RGB(220, 205, 0);

/// The colour of a pixel of the ring. Its outermost and innermost pixels fade into the face.
COLORREF RingColour(CSize fromCentre, double dDistance, double dRadius, COLORREF face)
{
    const double dRound = Reduced(DirectionOf(fromCentre) - kLightDirection);
    const double dFromLight = dRound > kHalfTurn ? kFullTurn - dRound : dRound;
    // Gives 240 / 180 towards the light, 1 at 60 degrees from it and 60 / 180 opposite. A face
    // channel of 240 thus ranges from 320, held to 255, down to 80.
    const double dBrightness = (kHalfTurn + kNeutralFromLight - dFromLight) / kHalfTurn;
    const double dFraction = dDistance - std::trunc(dDistance);

    const auto channel = [&](int nFace) {
        const int nLit = std::min(static_cast<int>(nFace * dBrightness), 255);
        // With a radius of 20, a distance of 19.25 gives three quarters of the lit colour and one
        // quarter of the face. On the inner edge, 16.25 gives the reverse.
        if (dDistance >= dRadius - 1)
            return static_cast<int>(nLit * (1 - dFraction) + nFace * dFraction);
        if (dDistance < dRadius - kRingWidth + 1)
            return static_cast<int>(nFace * (1 - dFraction) + nLit * dFraction);
        return nLit;
    };
    return RGB(channel(GetRValue(face)), channel(GetGValue(face)), channel(GetBValue(face)));
}

/// The ring for a rectangle, on a transparent ground.
GAXDibSection RingImage(const CRect& rc)
{
    GAXDibSection image(rc.Size());
    const GAXPixelView pixels = image.Pixels();
    const double dRadius = rc.Width() / 2.0;
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    for (int y = 0; y < pixels.GetSize().cy; ++y)
    {
        for (int x = 0; x < pixels.GetSize().cx; ++x)
        {
            const CSize fromCentre = CPoint(rc.left + x, rc.top + y) - rc.CenterPoint();
            const double dDistance =
                std::sqrt(1.0 * fromCentre.cx * fromCentre.cx + 1.0 * fromCentre.cy * fromCentre.cy);
            if (dDistance >= dRadius - kRingWidth && dDistance < dRadius)
                pixels.At(x, y) = GAXPixel::From(RingColour(fromCentre, dDistance, dRadius, face));
        }
    }
    return image;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXPopupAngleCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXPopupAngleCtrl::OnPrintClient)
END_MESSAGE_MAP()

BOOL GAXPopupAngleCtrl::Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID)
{
    return CWnd::Create(nullptr, L"", dwStyle, rc, pParent, nID);
}

// ---- The angle

void GAXPopupAngleCtrl::SetAngle(double dAngle)
{
    // Erasing works out the pointer's place from the angle, so it must come before the change.
    DrawIndicator(nullptr, true);
    // A caller's 90 is stored as 270, which with an m_dOffset of 0 points straight up.
    m_dAngle = kFullTurn - dAngle;
    DrawIndicator(nullptr, false);
}

double GAXPopupAngleCtrl::GetAngle() const
{
    const double dAngle = kFullTurn - m_dAngle;
    // SetAngle(0) stores 360, and a drag can store 0, which gives 360 here. Both read as 0.
    return std::trunc(dAngle) == kFullTurn ? 0 : dAngle;
}

void GAXPopupAngleCtrl::SetOffset(double dOffset)
{
    DrawIndicator(nullptr, true);
    m_dOffset = kFullTurn - dOffset;
    DrawIndicator(nullptr, false);
}

// The limits apply to the angle as stored, clockwise from the offset, and not to that of GetAngle.
// Equal limits mean no limit, and a minimum above the maximum means a range through 0. The present
// angle is not adjusted.
void GAXPopupAngleCtrl::SetMinMax(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

void GAXPopupAngleCtrl::UpdateValueFromController(KTUnit value)
{
    SetAngle(value.GetNumber());
}

KTUnit GAXPopupAngleCtrl::RequestValue() const
{
    return KTUnit(GetAngle(), KTUnit::Internal);
}

double GAXPopupAngleCtrl::GetAngleOfPoint(CPoint pt, CPoint ptCentre) const
{
    return Reduced(Reduced(DirectionOf(pt - ptCentre)) - m_dOffset);
}

double GAXPopupAngleCtrl::Constrain(double dAngle) const
{
    if (m_dMin == m_dMax)
        return dAngle;

    if (m_dMin > m_dMax)
    {
        // The range goes from the minimum up to 360 and on from 0 to the maximum. With 300 and 60
        // the middle is 180: 200 goes to 300, 100 goes to 60, and 330 and 20 stay.
        const bool bNearerMin = dAngle > (m_dMin + m_dMax) / 2;
        return bNearerMin ? std::min(std::max(dAngle, m_dMin), kFullTurn) : std::max(std::min(dAngle, m_dMax), 0.0);
    }

    const double dMiddleOfGap = (m_dMin + m_dMax + kFullTurn) / 2;
    // Past the middle of the gap, the minimum is nearer by way of 360. With 30 and 120 the middle
    // is 255, so 300 goes to 30 and 200 goes to 120.
    return dAngle > std::max(dMiddleOfGap, m_dMax) ? m_dMin : std::clamp(dAngle, m_dMin, m_dMax);
}

double GAXPopupAngleCtrl::GetDragChangedAngle(CPoint pt, CPoint ptCentre)
{
    return Constrain(GetAngleOfPoint(pt, ptCentre));
}

// ---- Dragging

void GAXPopupAngleCtrl::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (!m_bDragging)
    {
        // Set before DragTo so that the pointer is already drawn in the dragging colour. The
        // release clears it before its own DragTo for the same reason.
        m_bDragging = true;
        SetCapture();
        DragTo(pt);
    }
    CWnd::OnLButtonDown(nFlags, pt);
}

void GAXPopupAngleCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_bDragging)
    {
        DragTo(pt);
        if (!ReportDrag(WM_ANGLEDRAGCHANGE))
            return;
    }
    CWnd::OnMouseMove(nFlags, pt);
}

void GAXPopupAngleCtrl::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (m_bDragging)
    {
        m_bDragging = false;
        ::ReleaseCapture();
        DragTo(pt);
        if (!ReportDrag(WM_ANGLEDRAGEND))
            return;
    }
    CWnd::OnLButtonUp(nFlags, pt);
}

void GAXPopupAngleCtrl::DragTo(CPoint pt)
{
    DragUndraw();
    m_dAngle = GetDragChangedAngle(pt, GetClientRect().CenterPoint());
    DragDraw();
}

// Tells the parent, the controller and ValueChanged in turn, and stops as soon as the window has
// been destroyed. After false, the caller must leave without touching a member.
bool GAXPopupAngleCtrl::ReportDrag(UINT nMessage)
{
    const WindowWatch watch(*this);
    ::SendMessage(::GetParent(m_hWnd), nMessage, GetDlgCtrlID(), 0);
    if (watch.IsAlive())
        ReportToController(RequestValue());
    if (watch.IsAlive())
        ValueChanged();
    return watch.IsAlive();
}

void GAXPopupAngleCtrl::DragUndraw()
{
    DrawIndicator(nullptr, true);
}

void GAXPopupAngleCtrl::DragDraw()
{
    DrawIndicator(nullptr, false);
}

// ---- Painting

void GAXPopupAngleCtrl::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXPopupAngleCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC);
    return 0;
}

void GAXPopupAngleCtrl::Paint(CDC& dc)
{
    DrawButton(&dc, GetClientRect());
    DrawIndicator(&dc, false);
}

void GAXPopupAngleCtrl::DrawButton(CDC* pDC, const CRect& rc)
{
    m_rcButton = rc;

    const GAXDibSection ring = RingImage(rc);
    CDC source;
    source.CreateCompatibleDC(pDC);
    const ScopedSelect bitmap(source, ring);
    pDC->AlphaBlend(rc.left, rc.top, rc.Width(), rc.Height(), &source, 0, 0, rc.Width(), rc.Height(),
                    {AC_SRC_OVER, 0, GAXPixel::kOpaque, AC_SRC_ALPHA});
}

void GAXPopupAngleCtrl::DrawIndicator(CDC* pDC, bool bErase)
{
    if (!HasFace())
        return;

    std::optional<CClientDC> own;
    CDC& dc = pDC ? *pDC : own.emplace(this);
    // A themed parent's background need not be one plain colour, so the part behind the pointer is
    // drawn again. Without themes, the same polygon is painted over in the face colour.
    if (bErase && GAXThemeManager::Instance().IsXPThemed())
    {
        CRect rc;
        GetIndicatorRect(rc);
        ::DrawThemeParentBackground(m_hWnd, dc, rc);
        return;
    }

    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CPen pen(PS_SOLID, 1, bErase ? face : ::GetSysColor(COLOR_BTNSHADOW));
    CBrush brush(bErase ? face : m_bDragging ? kDraggingColour : kRestingColour);
    DrawIndicatorPolygon(&dc, &pen, &brush);
}

void GAXPopupAngleCtrl::DrawIndicatorPolygon(CDC* pDC, CPen* pPen, CBrush* pBrush)
{
    Q2DArrayPoint polygon;
    GetIndicatorPolygon(polygon);

    // Both selections end on return, before the caller's pen and brush are destroyed.
    const ScopedSelect pen(*pDC, pPen);
    const ScopedSelect brush(*pDC, pBrush);
    pDC->Polygon(polygon.GetData(), polygon.GetSize());
}

// Makes a triangle whose other two corners lie 9 pixels from the tip, 40 degrees to either side of
// the way back. For a button 60 square and direction 0 the tip is 52, 30 and the corners are 45,
// 35 and 45, 24. The button is taken to start at 0, 0, like the client area that Paint passes.
void GAXPopupAngleCtrl::GetIndicatorPolygon(Q2DArrayPoint& polygon)
{
    const double dDirection = m_dOffset + m_dAngle;
    const double dHalfWidth = m_rcButton.Width() / 2.0;
    const double dReach = dHalfWidth - kPointerInset;
    const double xTip = std::cos(dDirection * kToRadians) * dReach + dHalfWidth;
    const double yTip = std::sin(dDirection * kToRadians) * dReach + m_rcButton.Height() / 2.0;

    polygon = {CPoint(static_cast<int>(xTip), static_cast<int>(yTip))};
    for (const double dCorner : kPointerCorners)
    {
        const double dRadians = (dDirection + dCorner) * kToRadians;
        polygon.Add(CPoint(static_cast<int>(xTip + kPointerSide * std::cos(dRadians)),
                           static_cast<int>(yTip + kPointerSide * std::sin(dRadians))));
    }
}

void GAXPopupAngleCtrl::GetIndicatorRect(CRect& rc)
{
    Q2DArrayPoint polygon;
    GetIndicatorPolygon(polygon);
    rc = polygon.GetBBox();
}
