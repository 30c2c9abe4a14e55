#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelKernel/Rounding.h>

/// A displacement in the plane.
struct Q2DDblSize
{
    double cx = 0.0;
    double cy = 0.0;

    constexpr Q2DDblSize() = default;
    constexpr Q2DDblSize(double dX, double dY) : cx(dX), cy(dY) {}

    constexpr bool operator==(const Q2DDblSize&) const = default;
    constexpr Q2DDblSize operator-() const { return {-cx, -cy}; }
    constexpr Q2DDblSize operator+(const Q2DDblSize& other) const { return {cx + other.cx, cy + other.cy}; }
    constexpr Q2DDblSize operator-(const Q2DDblSize& other) const { return {cx - other.cx, cy - other.cy}; }
    constexpr Q2DDblSize operator*(double dScale) const { return {cx * dScale, cy * dScale}; }
    constexpr Q2DDblSize operator/(double dScale) const { return {cx / dScale, cy / dScale}; }

    constexpr double Dot(const Q2DDblSize& other) const { return cx * other.cx + cy * other.cy; }
    /// Positive when `other` turns from this one as the y axis turns from the x axis.
    constexpr double Cross(const Q2DDblSize& other) const { return cx * other.cy - cy * other.cx; }
    constexpr double SqrLength() const { return Dot(*this); }
    double Length() const { return std::hypot(cx, cy); }
};

/// A point in the plane. Equality is exact.
struct Q2DDblPoint
{
    double x = 0.0;
    double y = 0.0;

    constexpr Q2DDblPoint() = default;
    constexpr Q2DDblPoint(double dX, double dY) : x(dX), y(dY) {}
    explicit constexpr Q2DDblPoint(const POINT& pt) : x(pt.x), y(pt.y) {}

    /// The nearest pixel.
    operator CPoint() const { return CPoint(Kernel::RoundToInt(x), Kernel::RoundToInt(y)); }

    constexpr bool operator==(const Q2DDblPoint&) const = default;
    constexpr Q2DDblSize operator-(const Q2DDblPoint& from) const { return {x - from.x, y - from.y}; }
    constexpr Q2DDblPoint operator+(const Q2DDblSize& by) const { return {x + by.cx, y + by.cy}; }
    constexpr Q2DDblPoint operator-(const Q2DDblSize& by) const { return *this + -by; }
    constexpr Q2DDblPoint& operator+=(const Q2DDblSize& by) { return *this = *this + by; }
    constexpr Q2DDblPoint& operator-=(const Q2DDblSize& by) { return *this = *this - by; }
};
