#include <OrvelKernel/Variant.h>

#include <OrvelKernel/Rounding.h>

CVariant::operator double() const
{
    return std::visit(
        []<class Held>(const Held& value) -> double {
            if constexpr (std::is_arithmetic_v<Held>)
                return value;
            else
                return 0.0;
        },
        m_value);
}

CVariant::operator bool() const
{
    return static_cast<double>(*this) != 0.0;
}

CVariant::operator int() const
{
    return Kernel::RoundToInt(static_cast<double>(*this));
}

CVariant::operator unsigned char() const
{
    return static_cast<unsigned char>(static_cast<int>(*this));
}

CVariant::operator CPoint() const
{
    if (const auto* pPoint = std::get_if<CPoint>(&m_value))
        return *pPoint;
    if (const auto* pSize = std::get_if<CSize>(&m_value))
        return CPoint(pSize->cx, pSize->cy);
    return CPoint(0, 0);
}

CVariant::operator CSize() const
{
    const CPoint pt = operator CPoint();
    return CSize(pt.x, pt.y);
}

CVariant::operator CRect() const
{
    const auto* pRect = std::get_if<CRect>(&m_value);
    return pRect ? *pRect : CRect(0, 0, 0, 0);
}

bool CVariant::operator==(const CVariant& other) const
{
    return m_value == other.m_value;
}
