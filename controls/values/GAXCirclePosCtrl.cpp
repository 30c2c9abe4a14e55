/*
 * A round pad on which a marker shows a direction and a distance from the centre, read as azimuth
 * and elevation. The centre is the zenith and the rim an elevation of 0; angles are in radians,
 * counter-clockwise from the right. Dragging sets the point and notifies the parent at each move
 * and once more on release.
 */
#include <OrvelUI/controls/values/GAXCirclePosCtrl.h>

#include <OrvelFramework/DC.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kZenith = std::numbers::pi / 2;

constexpr COLORREF kCentreColour = RGB(0, 0, 255);
constexpr COLORREF kMarkerColour = RGB(255, 0, 0);
constexpr CSize kMarkerArms[] = {{0, -3}, {0, 3}, {-3, 0}, {3, 0}};

int DiameterIn(const CRect& rc)
{
    return std::min(rc.Width(), rc.Height());
}

double SquaredLength(CSize offset)
{
    // Multiplying by 1.0 first keeps the squares in floating point, where they cannot overflow an
    // int.
    return 1.0 * offset.cx * offset.cx + 1.0 * offset.cy * offset.cy;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXCirclePosCtrl, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_NCHITTEST()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void GAXCirclePosCtrl::SetPoint(CPoint pt)
{
    const CRect rc = GetClientRect();
    const CSize offset = pt - rc.CenterPoint();
    const double dRadius = DiameterIn(rc) / 2.0;
    // The y offset is negated because it grows downwards. In a 100 by 100 client area, (75, 50)
    // gives angle 0 and length 25 / 50 = 0.5, an elevation of a quarter of pi. An empty area gives
    // length 0.
    SetPoint(std::atan2(-offset.cy, offset.cx), dRadius > 0 ? std::sqrt(SquaredLength(offset)) / dRadius : 0.0);
}

void GAXCirclePosCtrl::SetPoint(double dAngle, double dLength)
{
    m_dAngle = dAngle;
    m_dLength = dLength;

    const CRect rc = GetClientRect();
    // Only the marker is held within the circle; m_dLength keeps the length as given.
    const double dReach = DiameterIn(rc) / 2.0 * std::clamp(dLength, 0.0, 1.0);
    const CSize offset(static_cast<int>(std::cos(dAngle) * dReach), static_cast<int>(-std::sin(dAngle) * dReach));
    if (const CPoint pt = rc.CenterPoint() + offset; pt != m_ptMarker)
    {
        m_ptMarker = pt;
        RedrawWindow();
    }
}

void GAXCirclePosCtrl::SetAngles(double dAzimuth, double dElevation)
{
    SetPoint(dAzimuth, 1 - dElevation / kZenith);
}

double GAXCirclePosCtrl::GetElevation() const
{
    return (1 - m_dLength) * kZenith;
}

void GAXCirclePosCtrl::OnLButtonDown(UINT, CPoint pt)
{
    m_bTracking = true;
    SetCapture();
    TrackTo(pt);
}

void GAXCirclePosCtrl::OnMouseMove(UINT, CPoint pt)
{
    if (m_bTracking)
        TrackTo(pt);
}

void GAXCirclePosCtrl::OnLButtonUp(UINT, CPoint pt)
{
    if (!m_bTracking)
        return;

    // Cleared before TrackTo, so that the last notification is PointReleased.
    m_bTracking = false;
    ::ReleaseCapture();
    TrackTo(pt);
}

void GAXCirclePosCtrl::TrackTo(CPoint pt)
{
    SetPoint(pt);

    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), m_bTracking ? PointTracking : PointReleased};
    if (const CWnd* pParent = GetParent())
        pParent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT GAXCirclePosCtrl::OnNcHitTest(CPoint ptScreen)
{
    const CRect rc = GetWindowRect();
    const CSize radius(DiameterIn(rc) / 2, 0);
    // The corners outside the circle answer HTNOWHERE, so a click there does not start tracking.
    return SquaredLength(ptScreen - rc.CenterPoint()) <= SquaredLength(radius) ? HTCLIENT : HTNOWHERE;
}

// Erasing is left to OnPaint, which draws again straight away.
BOOL GAXCirclePosCtrl::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void GAXCirclePosCtrl::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    const ScopedSaveDC state(dc);
    dc.IntersectClipRect(rc);
    // Still set, because OnEraseBkgnd answered FALSE.
    if (dc.m_ps.fErase)
        dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));

    const CPoint centre = rc.CenterPoint();
    const int nRadius = DiameterIn(rc) / 2;
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(HOLLOW_BRUSH);
    // Ellipse leaves out the right and bottom edges of its box, hence the added 1.
    dc.Ellipse(centre.x - nRadius, centre.y - nRadius, centre.x + nRadius + 1, centre.y + nRadius + 1);
    dc.SetPixelV(centre, kCentreColour);

    // A marker with a negative coordinate is drawn at the centre.
    const CPoint marker = m_ptMarker.x < 0 || m_ptMarker.y < 0 ? centre : m_ptMarker;
    dc.SelectStockObject(DC_PEN);
    dc.SetDCPenColor(kMarkerColour);
    for (const CSize arm : kMarkerArms)
    {
        dc.MoveTo(marker + arm);
        // LineTo omits its last pixel, so the middle of the cross stays open.
        dc.LineTo(marker);
    }
}
