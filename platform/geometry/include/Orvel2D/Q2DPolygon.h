#pragma once

// Outlines in whole pixels, held as GDI takes them.

#include <Orvel2D/Base.h>
#include <OrvelFramework/Geometry.h>

#include <span>
#include <vector>

/// The vertices of one polygon.
class ORVEL2D_API Q2DArrayPoint
{
public:
    Q2DArrayPoint() = default;
    Q2DArrayPoint(std::initializer_list<CPoint> points) : m_points(points) {}

    void Add(CPoint pt) { m_points.push_back(pt); }
    void RemoveAll() { m_points.clear(); }

    int GetSize() const { return static_cast<int>(m_points.size()); }
    const CPoint* GetData() const { return m_points.data(); }
    const CPoint& operator[](int nIndex) const { return m_points[nIndex]; }

    /// The least rectangle that holds the pixel of every vertex, so its right and bottom lie one past the furthest.
    /// Empty when there are no vertices.
    CRect GetBBox() const;

private:
    std::vector<CPoint> m_points;
};

/// Several polygons that make one shape.
class ORVEL2D_API Q2DPolyPolygon
{
public:
    /// A polygon without vertices is ignored.
    void AddPolygon(const Q2DArrayPoint& polygon);

    int NumberOfPolygons() const { return static_cast<int>(m_counts.size()); }

    /// The vertices of all the polygons, one polygon after another.
    std::span<const POINT> GetPoints() const { return m_points; }
    /// How many vertices each polygon has.
    std::span<const int> GetVertexCounts() const { return m_counts; }

private:
    std::vector<POINT> m_points;
    std::vector<int> m_counts;
};
