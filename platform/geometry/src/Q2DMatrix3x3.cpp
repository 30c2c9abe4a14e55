#include <Orvel2D/Q2DMatrix3x3.h>

namespace
{

/// Two edges whose angle has a smaller sine than this are in line, as far as doubles can tell.
constexpr double kLeastSine = 1e-12;

bool HasThreeCornersInLine(const Q2DDblQuad& quad)
{
    for (int n = 0; n < Q2DDblQuad::kCorners; ++n)
    {
        const Q2DDblSize toNext = quad[(n + 1) % Q2DDblQuad::kCorners] - quad[n];
        const Q2DDblSize toOpposite = quad[(n + 2) % Q2DDblQuad::kCorners] - quad[n];
        if (std::abs(toNext.Cross(toOpposite)) <= kLeastSine * toNext.Length() * toOpposite.Length())
            return true;
    }
    return false;
}

/// Carries (0, 0), (1, 0), (1, 1) and (0, 1) onto the corners. A parallelogram needs no perspective.
Kernel::CMatrix FromUnitSquare(const Q2DDblQuad& quad)
{
    const Q2DDblSize toSecond = quad[1] - quad[2];
    const Q2DDblSize toFourth = quad[3] - quad[2];
    const Q2DDblSize taper = (quad[0] - quad[1]) - toFourth;
    const double dAcross = taper.Cross(toFourth) / toSecond.Cross(toFourth);
    const double dDown = toSecond.Cross(taper) / toSecond.Cross(toFourth);

    const auto RowFor = [&](const Q2DDblPoint& corner, double dPerspective) -> Kernel::CMatrix::Row {
        const Q2DDblSize edge = corner - quad[0];
        return {edge.cx + dPerspective * corner.x, edge.cy + dPerspective * corner.y, dPerspective};
    };
    return {RowFor(quad[1], dAcross), RowFor(quad[3], dDown), {quad[0].x, quad[0].y, 1.0}};
}

} // namespace

Q2DMatrix3x3 Q2DMatrix3x3::Translation(double dX, double dY)
{
    return {{1, 0, 0}, {0, 1, 0}, {dX, dY, 1}};
}

Q2DMatrix3x3 Q2DMatrix3x3::Scaling(double dX, double dY)
{
    return {{dX, 0, 0}, {0, dY, 0}, {0, 0, 1}};
}

Q2DMatrix3x3 Q2DMatrix3x3::Rotation(double dAngle)
{
    const double dCos = std::cos(dAngle), dSin = std::sin(dAngle);
    return {{dCos, dSin, 0}, {-dSin, dCos, 0}, {0, 0, 1}};
}

bool Q2DMatrix3x3::Infer(const Q2DDblQuad& current, const Q2DDblQuad& reference)
{
    CMatrix toSquare;
    if (HasThreeCornersInLine(current) || HasThreeCornersInLine(reference) ||
        !FromUnitSquare(reference).Inverse(toSquare))
        return false;

    CMatrix matrix = toSquare * FromUnitSquare(current);
    const double dLast = matrix(2, 2);
    if (!std::isnormal(dLast))
        return false;
    for (int nRow = 0; nRow < kOrder; ++nRow)
    {
        for (int nColumn = 0; nColumn < kOrder; ++nColumn)
            matrix(nRow, nColumn) /= dLast;
    }
    *this = matrix;
    return true;
}

Q2DDblPoint Q2DMatrix3x3::LinearMult(const Q2DDblPoint& pt) const
{
    const CMatrix& m = *this;
    return {pt.x * m(0, 0) + pt.y * m(1, 0) + m(2, 0), pt.x * m(0, 1) + pt.y * m(1, 1) + m(2, 1)};
}

Q2DDblPoint Q2DMatrix3x3::Project(const Q2DDblPoint& pt) const
{
    const CMatrix& m = *this;
    const Q2DDblPoint image = LinearMult(pt);
    const double dDepth = pt.x * m(0, 2) + pt.y * m(1, 2) + m(2, 2);
    return dDepth == 0.0 ? image : Q2DDblPoint(image.x / dDepth, image.y / dDepth);
}
