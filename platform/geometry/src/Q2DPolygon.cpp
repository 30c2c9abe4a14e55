#include <Orvel2D/Q2DPolygon.h>

#include <algorithm>

CRect Q2DArrayPoint::GetBBox() const
{
    if (m_points.empty())
        return CRect(0, 0, 0, 0);
    const auto [leftmost, rightmost] = std::ranges::minmax(m_points, {}, &CPoint::x);
    const auto [topmost, bottommost] = std::ranges::minmax(m_points, {}, &CPoint::y);
    return CRect(leftmost.x, topmost.y, rightmost.x + 1, bottommost.y + 1);
}

void Q2DPolyPolygon::AddPolygon(const Q2DArrayPoint& polygon)
{
    if (polygon.GetSize() == 0)
        return;
    m_points.insert(m_points.end(), polygon.GetData(), polygon.GetData() + polygon.GetSize());
    m_counts.push_back(polygon.GetSize());
}
