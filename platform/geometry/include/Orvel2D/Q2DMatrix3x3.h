#pragma once

#include <Orvel2D/Q2DDblQuad.h>
#include <OrvelKernel/Matrix.h>

/// A mapping of the plane, perspective included, as the matrix that multiplies the row vector (x, y, 1).
class ORVEL2D_API Q2DMatrix3x3 : public Kernel::CMatrix
{
public:
    using CMatrix::CMatrix;
    Q2DMatrix3x3() = default;
    Q2DMatrix3x3(const CMatrix& matrix) : CMatrix(matrix) {}

    static Q2DMatrix3x3 Translation(double dX, double dY);
    static Q2DMatrix3x3 Scaling(double dX, double dY);
    /// About the origin, in radians from the x axis towards the y axis.
    static Q2DMatrix3x3 Rotation(double dAngle);

    /// Becomes the matrix that carries each corner of `reference` onto the same corner of `current`, scaled so that its
    /// last element is 1. False, with the matrix as it was, when there is none, as when three corners lie in line.
    bool Infer(const Q2DDblQuad& current, const Q2DDblQuad& reference);

    /// The product with the first two columns: translation counts, perspective does not.
    Q2DDblPoint LinearMult(const Q2DDblPoint& pt) const;
    /// The whole mapping. A point on the horizon has no image, and gets that of LinearMult.
    Q2DDblPoint Project(const Q2DDblPoint& pt) const;
};
