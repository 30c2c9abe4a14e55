#include <Orvel2D/Q2DStraightLine.h>

void Q2DStraightLine::Set(const Q2DDblPoint& origin, const Q2DDblSize& direction, double dStart)
{
    m_origin = origin;
    m_direction = direction;
    m_dStart = dStart;
    m_dEnd = kEndless;
    m_span = {};
}

bool Q2DStraightLine::SetInfinite(const Q2DDblPoint& from, const Q2DDblPoint& to)
{
    const Q2DDblSize span = to - from;
    const double dLength = span.Length();
    if (!std::isnormal(dLength))
        return false;
    Set(from, span / dLength);
    m_span = span;
    return true;
}

bool Q2DStraightLine::SetFinite(const Q2DDblPoint& from, const Q2DDblPoint& to)
{
    if (!SetInfinite(from, to))
        return false;
    m_dStart = 0.0;
    m_dEnd = m_span.Length();
    return true;
}

void Q2DStraightLine::SetSemiInfinite(const Q2DDblPoint& from, double dAngle, double dTolerance)
{
    Q2DDblSize direction(std::cos(dAngle), std::sin(dAngle));
    if (std::abs(direction.cy) <= dTolerance)
        direction = {std::copysign(1.0, direction.cx), 0.0};
    else if (std::abs(direction.cx) <= dTolerance)
        direction = {0.0, std::copysign(1.0, direction.cy)};
    Set(from, direction, 0.0);
}

void Q2DStraightLine::SetParallel(const Q2DStraightLine& other, const Q2DDblPoint& through)
{
    Set(through, other.m_direction);
}

void Q2DStraightLine::SetHorz(double dY)
{
    Set({0.0, dY}, {1.0, 0.0});
}

void Q2DStraightLine::SetVert(double dX)
{
    Set({dX, 0.0}, {0.0, 1.0});
}

bool Q2DStraightLine::Reaches(double dAlong, double dTolerance) const
{
    return dAlong >= m_dStart - dTolerance && dAlong <= m_dEnd + dTolerance;
}

bool Q2DStraightLine::Intersect(const Q2DStraightLine& other, Q2DDblPoint& crossing, double dTolerance) const
{
    const double dSine = m_direction.Cross(other.m_direction);
    if (std::abs(dSine) <= dTolerance)
        return false;

    const Q2DDblSize between = other.m_origin - m_origin;
    const double dAlong = between.Cross(other.m_direction) / dSine;
    if (!Reaches(dAlong, dTolerance) || !other.Reaches(between.Cross(m_direction) / dSine, dTolerance))
        return false;

    // A crossing with an upright or level line, such as a guide, lies exactly on it.
    Q2DDblPoint pt = m_origin + m_direction * dAlong;
    if (other.m_direction.cx == 0.0)
        pt.x = other.m_origin.x;
    if (other.m_direction.cy == 0.0)
        pt.y = other.m_origin.y;
    crossing = pt;
    return true;
}

Q2DDblPoint Q2DStraightLine::IntersectPerp(const Q2DDblPoint& pt) const
{
    return m_origin + m_direction * m_direction.Dot(pt - m_origin);
}

double Q2DStraightLine::GetSqrDistanceAtPoint(const Q2DDblPoint& pt, Q2DDblPoint& foot) const
{
    const double dAlong = std::max(m_direction.Dot(pt - m_origin), m_dStart);
    const Q2DDblPoint nearest = m_origin + (dAlong < m_dEnd ? m_direction * dAlong : m_span);
    const double dSqrDistance = (pt - nearest).SqrLength();
    foot = nearest;
    return dSqrDistance;
}

double Q2DStraightLine::SqrDistance(const Q2DDblPoint& pt) const
{
    Q2DDblPoint foot;
    return GetSqrDistanceAtPoint(pt, foot);
}

bool Q2DStraightLine::IsPointOnLine(const Q2DDblPoint& pt, Q2DDblPoint& foot, double dTolerance) const
{
    return GetSqrDistanceAtPoint(pt, foot) <= dTolerance * dTolerance;
}

double Q2DStraightLine::GetDistanceAtPoint(const Q2DDblPoint& pt, Q2DDblPoint& foot) const
{
    const double dSide = m_direction.Cross(pt - m_origin) < 0.0 ? -1.0 : 1.0;
    return dSide * std::sqrt(GetSqrDistanceAtPoint(pt, foot));
}

double Q2DStraightLine::GetDistanceAtPoint(const Q2DDblPoint& pt) const
{
    Q2DDblPoint foot;
    return GetDistanceAtPoint(pt, foot);
}

void Q2DStraightLine::MoveFromPoint(const Q2DDblPoint& pt, double dDistance)
{
    const Q2DDblSize sideways(-m_direction.cy, m_direction.cx);
    m_origin += sideways * (sideways.Dot(pt - m_origin) - dDistance);
}

double Q2DStraightLine::GetAngle() const
{
    return std::atan2(m_direction.cy, m_direction.cx);
}
