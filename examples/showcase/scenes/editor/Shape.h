#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

namespace Showcase
{
/// A point or a size, with y downwards. On the page the unit is the millimetre.
struct Vector
{
    double x = 0;
    double y = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
    Vector operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vector&) const = default;
};

/// The corners of a polygon, clockwise.
using Contour = std::vector<Vector>;

constexpr Vector kPageSize = {210, 148};

/// The corners of the square from -0.5 to 0.5, from the top left clockwise.
constexpr std::array<Vector, 4> kUnitSquare = {{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}};

/// The one thing on the page.
struct Shape
{
    enum class Kind
    {
        Rectangle,
        Ellipse,
        Star
    };

    Kind kind = Kind::Star;
    Vector centre = kPageSize * 0.5;
    Vector size = {96, 92};
    double angle = 0; ///< In degrees, anticlockwise.
    /// Where the corners of the box lie before the size and the angle apply, from the top left clockwise. A skewed or
    /// distorted shape has moved them from the unit square; its outline follows them, straight lines staying straight.
    std::array<Vector, 4> form = kUnitSquare;
    COLORREF fill = RGB(255, 171, 36);
    COLORREF line = RGB(191, 100, 12);
    double lineWidth = 1;
    double opacity = 1;
    bool bVisible = true;

    /// The outline on the page.
    Contour Outline() const;

    /// The corners of the box round the shape, which turns with it, from the top left.
    Contour Box() const;

    bool Contains(Vector point) const;

    /// Gives the box these four corners on the page, from the top left clockwise. The centre is their mean, the angle
    /// that of the top and bottom edges unless one is kept, and the size that of the box between the edges' mid-points
    /// along the angle; the form keeps the skew and the perspective. False, with the shape as it was, when the corners
    /// span no area along the angle.
    bool SetBox(const Contour& corners, std::optional<double> keptAngle = std::nullopt);

    bool operator==(const Shape&) const = default;
};
} // namespace Showcase
