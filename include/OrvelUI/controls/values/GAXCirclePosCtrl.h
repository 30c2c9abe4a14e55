#pragma once

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// A circle in which the user places a cross. The place is kept as an angle, in radians anticlockwise from the right,
/// and a length, as a fraction of the radius. It can also be read as a point of a dome that is seen from above, such as
/// the place of a light.
class ORVELUI_API GAXCirclePosCtrl : public CWnd
{
public:
    /// The codes of the WM_NOTIFY, with a plain NMHDR, that the parent gets for what the user does.
    enum Notification : UINT
    {
        PointTracking = 1,
        PointReleased = 2
    };

    /// In client coordinates.
    void SetPoint(CPoint pt);
    /// A length outside 0 to 1 is kept, although the cross stays in the circle.
    void SetPoint(double dAngle, double dLength);
    void SetPolarAngle(double dAngle) { SetPoint(dAngle, m_dLength); }
    void SetPolarLength(double dLength) { SetPoint(m_dAngle, dLength); }
    /// The elevation is 0 on the rim and pi / 2 at the centre.
    void SetAngles(double dAzimuth, double dElevation);

    /// Where the cross is; (-1, -1) until it has been placed.
    CPoint GetPoint() const { return m_ptMarker; }
    double GetPolarAngle() const { return m_dAngle; }
    double GetPolarLength() const { return m_dLength; }
    double GetAzimuth() const { return m_dAngle; }
    double GetElevation() const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    LRESULT OnNcHitTest(CPoint ptScreen);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    CPoint m_ptMarker{-1, -1};
    double m_dAngle = 0.0;
    double m_dLength = 0.0;
    bool m_bTracking = false;

private:
    void TrackTo(CPoint pt);
};
