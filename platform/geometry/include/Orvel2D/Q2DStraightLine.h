#pragma once

#include <Orvel2D/Base.h>
#include <Orvel2D/Q2DDblPoint.h>

#include <limits>

/// A directed line, ray or segment; at first the x axis. A setter that answers false leaves it as it was.
class ORVEL2D_API Q2DStraightLine
{
public:
    /// The segment between two points. False when they are equal.
    bool SetFinite(const Q2DDblPoint& from, const Q2DDblPoint& to);
    /// The line through two points. False when they are equal.
    bool SetInfinite(const Q2DDblPoint& from, const Q2DDblPoint& to);
    /// The ray from a point at an angle in radians. Within the tolerance of an axis it runs exactly along that axis.
    void SetSemiInfinite(const Q2DDblPoint& from, double dAngle, double dTolerance);
    /// The line through a point that runs the same way as another.
    void SetParallel(const Q2DStraightLine& other, const Q2DDblPoint& through);
    void SetHorz(double dY);
    void SetVert(double dX);

    /// Where the two meet. False, with nothing written, when the sine of the angle between them is within the tolerance
    /// of zero, or when the crossing lies further than the tolerance beyond an end. The ends themselves count.
    bool Intersect(const Q2DStraightLine& other, Q2DDblPoint& crossing, double dTolerance) const;

    /// The foot of the perpendicular from a point, even if that lies beyond an end.
    Q2DDblPoint IntersectPerp(const Q2DDblPoint& pt) const;

    // These measure to the nearest point that lies between the ends, and can give that point as `foot`.
    double SqrDistance(const Q2DDblPoint& pt) const;
    double GetSqrDistanceAtPoint(const Q2DDblPoint& pt, Q2DDblPoint& foot) const;
    bool IsPointOnLine(const Q2DDblPoint& pt, Q2DDblPoint& foot, double dTolerance) const;
    /// Signed: positive on the side where the y axis lies when the line runs along the x axis.
    double GetDistanceAtPoint(const Q2DDblPoint& pt) const;
    double GetDistanceAtPoint(const Q2DDblPoint& pt, Q2DDblPoint& foot) const;

    /// Moves the line sideways until the point is at that signed distance from it, as GetDistanceAtPoint counts.
    void MoveFromPoint(const Q2DDblPoint& pt, double dDistance);

    /// The direction in radians, from -pi to pi.
    double GetAngle() const;

    /// Half way between the two points that were given; the one point, if there was only one.
    Q2DDblPoint MidPoint() const { return m_origin + m_span / 2.0; }

private:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    void Set(const Q2DDblPoint& origin, const Q2DDblSize& direction, double dStart = -kEndless);
    bool Reaches(double dAlong, double dTolerance) const;

    // The points are m_origin + m_direction * t, for t from m_dStart to m_dEnd. The direction has length 1.
    Q2DDblPoint m_origin;
    Q2DDblSize m_direction{1.0, 0.0};
    double m_dStart = -kEndless;
    double m_dEnd = kEndless;
    Q2DDblSize m_span;
};
