/*
 * Computes where the shape lies on the page and, the other way round, sets the shape from the four
 * corners of a box. Outlines start out in a unit square around zero, and Placed takes each corner
 * through the form, the size, the angle and the centre, in that order. SetBox undoes these steps
 * in reverse to find the values that lead to the given corners. Contains tests a point against the
 * same outline that is drawn.
 */
#include <scenes/editor/Shape.h>

#include <Orvel2D/Q2DMatrix3x3.h>

#include <cmath>
#include <numbers>

namespace Showcase
{
namespace
{
constexpr double kFullTurn = 2 * std::numbers::pi;
/// The narrowest box that SetBox accepts, in millimetres.
constexpr double kThinnest = 0.01;

/// Drops the noise of a round trip through the corners, so that a plain box reads as one.
double Tidied(double value)
{
    // Rounding to nine decimals lets the form of a plain box compare equal to kUnitSquare, which
    // Placed checks exactly.
    constexpr double kSteps = 1e9;
    return std::round(value * kSteps) / kSteps;
}

Q2DDblQuad QuadOf(const std::array<Vector, 4>& corners)
{
    const auto point = [&](int n) { return Q2DDblPoint(corners[n].x, corners[n].y); };
    return {point(0), point(1), point(2), point(3)};
}

// The unit outlines fill the square from -0.5 to 0.5.

Contour UnitSquare()
{
    return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
}

Vector OnCircle(double turns, double radius)
{
    // Turns run clockwise from the top, as y points down: 0 gives (0, -radius) and 0.25 gives
    // (radius, 0).
    return Vector{std::sin(turns * kFullTurn), -std::cos(turns * kFullTurn)} * radius;
}

Contour UnitCircle()
{
    constexpr int kCorners = 180;
    Contour circle;
    for (int nCorner = 0; nCorner < kCorners; ++nCorner)
        circle.push_back(OnCircle(static_cast<double>(nCorner) / kCorners, 0.5));
    return circle;
}

Contour UnitStar()
{
    constexpr int kCorners = 10;
    constexpr double kInnerRadius = 0.5;
    // A five-pointed star does not fill its circle. The points at 2/10 of a turn set the width, 2
    // x 0.951 = 1.902, and those at 4/10 the height, 1 + 0.809 = 1.809; dividing by these
    // stretches the star to the whole unit square.
    const double width = 2 * OnCircle(2.0 / kCorners, 1).x;
    const double height = 1 + OnCircle(4.0 / kCorners, 1).y;

    Contour star;
    for (int nCorner = 0; nCorner < kCorners; ++nCorner)
    {
        const Vector corner = OnCircle(static_cast<double>(nCorner) / kCorners, nCorner % 2 == 0 ? 1 : kInnerRadius);
        star.push_back({corner.x / width, (corner.y + 1) / height - 0.5});
    }
    return star;
}

Contour Placed(Contour contour, const Shape& shape)
{
    // A form that spans no area, or folds, maps nothing sensibly: the plain box stands in for it.
    Q2DMatrix3x3 toForm;
    const bool bFormed = shape.form != kUnitSquare && toForm.Infer(QuadOf(shape.form), QuadOf(kUnitSquare));
    const double sine = std::sin(shape.angle / 360 * kFullTurn);
    const double cosine = std::cos(shape.angle / 360 * kFullTurn);
    for (Vector& corner : contour)
    {
        if (bFormed)
        {
            const Q2DDblPoint formed = toForm.Project({corner.x, corner.y});
            corner = {formed.x, formed.y};
        }
        const Vector sized = {corner.x * shape.size.x, corner.y * shape.size.y};
        // This turns anticlockwise as seen on the page: at 90 degrees the point (1, 0) goes to (0,
        // -1), which is up.
        corner = shape.centre + Vector{sized.x * cosine + sized.y * sine, sized.y * cosine - sized.x * sine};
    }
    return contour;
}
} // namespace

Contour Shape::Outline() const
{
    return Placed(kind == Kind::Star ? UnitStar() : kind == Kind::Ellipse ? UnitCircle() : UnitSquare(), *this);
}

Contour Shape::Box() const
{
    return Placed(UnitSquare(), *this);
}

bool Shape::Contains(Vector point) const
{
    const Contour outline = Outline();
    bool bInside = false;
    Vector from = outline.back();
    for (const Vector to : outline)
    {
        // Each edge crossed to the right of the point flips the answer, so an odd number means
        // inside. Level edges fail the first test, so the division is not by zero.
        if ((from.y > point.y) != (to.y > point.y))
            bInside ^= point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        from = to;
    }
    return bVisible && bInside;
}

bool Shape::SetBox(const Contour& corners, std::optional<double> keptAngle)
{
    if (corners.size() != kUnitSquare.size())
        return false;
    // Opposite edges are averaged, so a box in perspective still gets one direction and one size.
    const Vector across = ((corners[1] - corners[0]) + (corners[2] - corners[3])) * 0.5;
    const Vector down = ((corners[3] - corners[0]) + (corners[2] - corners[1])) * 0.5;
    double degrees = keptAngle.value_or(Tidied(std::atan2(-across.y, across.x) / kFullTurn * 360));
    if (degrees < 0)
        degrees += 360;
    if (degrees >= 360)
        degrees = 0;

    // Across the page the box's x axis is (cos, -sin) and its y axis (sin, cos).
    const double sine = std::sin(degrees / 360 * kFullTurn);
    const double cosine = std::cos(degrees / 360 * kFullTurn);
    // The size stays positive even if a kept angle points against the edges; the signs of the
    // form's corners then carry the flip.
    const double width = std::fabs(across.x * cosine - across.y * sine);
    const double height = std::fabs(down.x * sine + down.y * cosine);
    // Written as a negation so that a NaN from bad corners is refused too. No member has been
    // changed up to here, which leaves the shape as it was on failure.
    if (!(width >= kThinnest && height >= kThinnest))
        return false;

    angle = degrees;
    size = {Tidied(width), Tidied(height)};
    centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25;
    for (size_t nCorner = 0; nCorner < form.size(); ++nCorner)
    {
        const Vector fromCentre = corners[nCorner] - centre;
        // The corner is turned back by the angle and divided by the size, the reverse of Placed.
        // In an upright box 96 wide, a corner 48 left of the centre gives -0.5.
        form[nCorner] = {Tidied((fromCentre.x * cosine - fromCentre.y * sine) / size.x),
                         Tidied((fromCentre.x * sine + fromCentre.y * cosine) / size.y)};
    }
    return true;
}
} // namespace Showcase
