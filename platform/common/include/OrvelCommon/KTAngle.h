#pragma once

#include <OrvelCommon/Base.h>

#include <compare>

/// An angle in hundredths of a degree.
class ORVELCOMMON_API KTAngle
{
public:
    static constexpr int kDegree = 100;
    static constexpr int kQuarterTurn = 90 * kDegree;
    static constexpr int kHalfTurn = 180 * kDegree;
    static constexpr int kFullTurn = 360 * kDegree;

    constexpr KTAngle() = default;
    explicit constexpr KTAngle(int nHundredths) : m_nHundredths(nHundredths) {}

    constexpr int Get() const { return m_nHundredths; }
    constexpr void Set(int nHundredths) { m_nHundredths = nHundredths; }

    /// Brings the angle into 0 to 35999.
    void Normalise();

    /// Exact at the multiples of 45 degrees, and very large, but finite, at a right angle.
    double Tan() const;

    constexpr auto operator<=>(const KTAngle&) const = default;

private:
    int m_nHundredths = 0;
};
