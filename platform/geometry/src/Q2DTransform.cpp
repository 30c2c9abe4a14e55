#include <Orvel2D/Q2DTransform.h>

Q2DLtBase::~Q2DLtBase() = default;

Q2DDblPoint Q2DLtGeneral::ApplyTo(const Q2DDblPoint& pt) const
{
    return m_pTransform ? m_pTransform->ApplyTo(pt) : pt;
}

Q2DLtGeneral Q2DLtGeneral::GetInverse() const
{
    return m_pTransform ? m_pTransform->GetInverse() : Q2DLtGeneral();
}

Q2DLtPlanar& Q2DLtPlanar::operator=(const Q2DMatrix3x3& matrix)
{
    m_matrix = matrix;
    return *this;
}

Q2DDblPoint Q2DLtPlanar::ApplyTo(const Q2DDblPoint& pt) const
{
    return m_matrix.Project(pt);
}

Q2DLtGeneral Q2DLtPlanar::GetInverse() const
{
    Q2DMatrix3x3 inverse;
    if (!m_matrix.Inverse(inverse))
        return Q2DLtGeneral();
    return Q2DLtPlanar(inverse);
}
