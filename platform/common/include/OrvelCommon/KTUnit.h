#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/String.h>

#include <compare>

/// A number with its unit; by default 0 in the internal unit.
///
/// Lengths are measures, which convert into one another. The internal unit is the smallest of them, 1/914400 of an
/// inch, chosen so that each of the others is a whole number of it. It shows as a bare number, so it serves for plain
/// counts too. Degrees, percentages and the rest are not measures: one of them counts as one internal unit, so that a
/// stored 50 shows as "50%".
class ORVELCOMMON_API KTUnit
{
public:
    /// The codes are stored in toolbar resources and in hosts' settings. An unknown code acts as Number.
    enum Type : int
    {
        Millimetres = 0,
        Centimetres = 1,
        Inches = 2,
        Points = 3,
        Picas = 4,
        Internal = 5,
        /// At 96 to the inch.
        Pixels = 6,
        Degrees = 7,
        /// Marks a field that holds text and no number.
        Text = 8,
        Number = 9,
        Percent = 12
    };

    /// A unit: `dFactor` times the one that the code names. Pixels at 300 to the inch are {Pixels, 96.0 / 300}.
    struct ORVELCOMMON_API UnitId
    {
        int nCode = Internal;
        double dFactor = 1.0;

        constexpr UnitId() = default;
        constexpr UnitId(Type type) : nCode(type) {}
        constexpr UnitId(int nUnitCode, double dUnitFactor) : nCode(nUnitCode), dFactor(dUnitFactor) {}

        bool IsMeasure() const;
        constexpr bool operator==(const UnitId&) const = default;
    };

    constexpr KTUnit() = default;
    explicit constexpr KTUnit(UnitId unit) : m_unit(unit) {}
    constexpr KTUnit(double dNumber, UnitId unit) : m_unit(unit), m_dNumber(dNumber) {}

    UnitId GetUnit() const { return m_unit; }
    bool IsMeasure() const { return m_unit.IsMeasure(); }

    /// The number as it is stored, in the value's own unit.
    double GetNumber() const { return m_dNumber; }
    /// Replaces the number and keeps the unit.
    void SetNumber(double dNumber) { m_dNumber = dNumber; }
    explicit operator double() const { return m_dNumber; }
    /// The number, rounded.
    explicit operator int() const;

    /// The number that the value has in another unit.
    double GetValue(UnitId unit) const;
    /// Expresses the same quantity in another unit. A value that is not a measure stays as it is.
    void Convert(UnitId unit);

    /// These compare quantities, so 1 inch equals 25.4 millimetres.
    bool operator==(const KTUnit& other) const;
    std::partial_ordering operator<=>(const KTUnit& other) const;

    /// Moves the value by a step that is expressed in the given unit. The value keeps its own unit.
    void Increment(UnitId unit, double dStep = 1.0);
    void Decrement(UnitId unit, double dStep = 1.0) { Increment(unit, -dStep); }

    /// Reads a number, with the user's decimal separator or a full stop, and perhaps a unit's symbol ("12.5 mm",
    /// "50%"). A bare number is in `defaultUnit`. The value keeps its own unit. False, with the value as it was, for
    /// any other text, and for a symbol that does not go with `defaultUnit`, as a length does not go with degrees.
    bool ParseUnits(LPCWSTR pszText, UnitId defaultUnit);
    bool ParseUnits(LPCWSTR pszText) { return ParseUnits(pszText, m_unit); }

    /// The value in a unit, with as many decimals as it needs, up to what is useful in that unit, and with the symbol.
    void Format(CString& text, UnitId unit) const;
    /// The same with as many decimals as it needs between two limits, which may come in either order.
    void Format(CString& text, UnitId unit, int nFewestDecimals, int nMostDecimals, BOOL bSymbol) const;

    /// From the user's settings. It may be longer than one character.
    static CString GetDecimalSeparator();
    /// Turns the full stop in a number into the user's separator or, without `bToUser`, the other way round.
    static void CorrectDecimal(CString& text, bool bToUser);

private:
    UnitId m_unit;
    double m_dNumber = 0.0;
};
