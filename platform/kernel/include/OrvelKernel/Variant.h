#pragma once

#include <OrvelFramework/Geometry.h>
#include <OrvelKernel/Base.h>

#include <variant>

/// One value of a property tree. Read it with static_cast: the numeric kinds convert to one another, as do points and
/// sizes. Any other mismatch reads as zero, since stored data may hold anything under any name.
class ORVELKERNEL_API CVariant
{
public:
    /// The codes are part of the stored form.
    enum class Type : BYTE
    {
        Empty = 0,
        Bool = 1,
        Double = 2,
        Int = 3,
        Byte = 4,
        Point = 5,
        Size = 6,
        Rect = 7
    };

    CVariant() = default;
    CVariant(bool bValue) : m_value(bValue) {}
    CVariant(double dValue) : m_value(dValue) {}
    CVariant(int nValue) : m_value(nValue) {}
    CVariant(long nValue) : m_value(static_cast<int>(nValue)) {}
    CVariant(BYTE nValue) : m_value(nValue) {}
    CVariant(const POINT& pt) : m_value(std::in_place_type<CPoint>, pt.x, pt.y) {}
    CVariant(const SIZE& size) : m_value(std::in_place_type<CSize>, size.cx, size.cy) {}
    CVariant(const RECT& rc) : m_value(std::in_place_type<CRect>, rc.left, rc.top, rc.right, rc.bottom) {}

    /// A pointer, or a text, would otherwise be stored as a bool.
    CVariant(const void*) = delete;

    Type GetType() const { return static_cast<Type>(m_value.index()); }

    explicit operator bool() const;
    explicit operator double() const;
    /// A double is rounded.
    explicit operator int() const;
    /// The low byte of the int.
    explicit operator unsigned char() const;
    explicit operator CPoint() const;
    explicit operator CSize() const;
    explicit operator CRect() const;

    /// Equal in kind and in value.
    bool operator==(const CVariant& other) const;

private:
    // In the order of Type.
    std::variant<std::monostate, bool, double, int, BYTE, CPoint, CSize, CRect> m_value;
};
