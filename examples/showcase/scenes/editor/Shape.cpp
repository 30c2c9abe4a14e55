#include <scenes/editor/Shape.h>

#include <cmath>
#include <numbers>

namespace Showcase
{
namespace
{
constexpr double kFullTurn = 2 * std::numbers::pi;

// The unit outlines fill the square from -0.5 to 0.5.

Contour UnitSquare()
{
    return {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
}

Vector OnCircle(double turns, double radius)
{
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
    const double sine = std::sin(shape.angle / 360 * kFullTurn);
    const double cosine = std::cos(shape.angle / 360 * kFullTurn);
    for (Vector& corner : contour)
    {
        const Vector sized = {corner.x * shape.size.x, corner.y * shape.size.y};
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
        if ((from.y > point.y) != (to.y > point.y))
            bInside ^= point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        from = to;
    }
    return bVisible && bInside;
}
} // namespace Showcase
