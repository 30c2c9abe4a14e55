#pragma once

#include <Orvel2D/Base.h>
#include <Orvel2D/Q2DDblPoint.h>

#include <array>
#include <span>

/// A quadrilateral: four corners in the order of its outline.
class ORVEL2D_API Q2DDblQuad
{
public:
    static constexpr int kCorners = 4;

    Q2DDblQuad() = default;
    Q2DDblQuad(Q2DDblPoint a, Q2DDblPoint b, Q2DDblPoint c, Q2DDblPoint d) : m_corners{a, b, c, d} {}
    explicit Q2DDblQuad(std::span<const Q2DDblPoint, kCorners> corners) { SetQuad(corners); }

    void SetQuad(std::span<const Q2DDblPoint, kCorners> corners);
    void GetQuad(std::span<Q2DDblPoint, kCorners> corners) const;

    Q2DDblPoint& operator[](int nCorner) { return m_corners[nCorner]; }
    const Q2DDblPoint& operator[](int nCorner) const { return m_corners[nCorner]; }
    bool operator==(const Q2DDblQuad&) const = default;

    /// True when the outline turns the same way, either way, at every corner. Three corners in line are not convex.
    bool IsConvex() const;

private:
    std::array<Q2DDblPoint, kCorners> m_corners;
};
