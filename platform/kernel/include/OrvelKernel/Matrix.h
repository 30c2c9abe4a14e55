#pragma once

#include <OrvelKernel/Base.h>

#include <array>

namespace Kernel
{

/// A 3 x 3 matrix, at first the identity. Points are row vectors, so in `a * b` it is `a` that acts first, and the
/// last row holds the translation.
class ORVELKERNEL_API CMatrix
{
public:
    static constexpr int kOrder = 3;
    using Row = std::array<double, kOrder>;

    CMatrix() = default;
    CMatrix(const Row& first, const Row& second, const Row& third) : m_rows{first, second, third} {}

    void SetIdentity() { *this = CMatrix(); }

    double& operator()(int nRow, int nColumn) { return m_rows[nRow][nColumn]; }
    double operator()(int nRow, int nColumn) const { return m_rows[nRow][nColumn]; }

    CMatrix operator*(const CMatrix& next) const;
    bool operator==(const CMatrix&) const = default;

    /// Writes the inverse, which may be this matrix itself. False, with nothing written, when the determinant lies
    /// within the tolerance of zero.
    bool Inverse(CMatrix& inverse, double dTolerance = 0.0) const;

private:
    std::array<Row, kOrder> m_rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

} // namespace Kernel
