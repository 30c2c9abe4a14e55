#include <OrvelKernel/Matrix.h>

#include <cmath>

namespace Kernel
{
namespace
{

/// Taking the other rows and columns in cyclic order gives the cofactor its sign.
double Cofactor(const CMatrix& m, int nRow, int nColumn)
{
    const auto At = [&](int nDown, int nAcross) {
        return m((nRow + nDown) % CMatrix::kOrder, (nColumn + nAcross) % CMatrix::kOrder);
    };
    return At(1, 1) * At(2, 2) - At(1, 2) * At(2, 1);
}

} // namespace

CMatrix CMatrix::operator*(const CMatrix& next) const
{
    CMatrix product;
    for (int nRow = 0; nRow < kOrder; ++nRow)
    {
        const Row& row = m_rows[nRow];
        for (int nColumn = 0; nColumn < kOrder; ++nColumn)
            product(nRow, nColumn) = row[0] * next(0, nColumn) + row[1] * next(1, nColumn) + row[2] * next(2, nColumn);
    }
    return product;
}

bool CMatrix::Inverse(CMatrix& inverse, double dTolerance) const
{
    double dDeterminant = 0.0;
    for (int nColumn = 0; nColumn < kOrder; ++nColumn)
        dDeterminant += m_rows[0][nColumn] * Cofactor(*this, 0, nColumn);
    if (!std::isfinite(dDeterminant) || std::abs(dDeterminant) <= dTolerance)
        return false;

    CMatrix result;
    for (int nRow = 0; nRow < kOrder; ++nRow)
    {
        for (int nColumn = 0; nColumn < kOrder; ++nColumn)
            result(nRow, nColumn) = Cofactor(*this, nColumn, nRow) / dDeterminant;
    }
    inverse = result;
    return true;
}

} // namespace Kernel
