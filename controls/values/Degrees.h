#pragma once

// The arithmetic that the round controls share. Directions are clockwise from the right, as y grows downwards.

#include <OrvelFramework/Geometry.h>

#include <cmath>
#include <numbers>

namespace Degrees
{
constexpr double kQuarterTurn = 90;
constexpr double kHalfTurn = 180;
constexpr double kFullTurn = 360;

/// A little more than pi / 180. Coordinates are truncated, so the exact factor would move some pixels of a pointer.
constexpr double kToRadians = 0.01745329277777778;

/// The same direction from 0 to 360.
inline double Reduced(double dAngle)
{
    const double dRest = std::fmod(dAngle, kFullTurn);
    return dRest < 0 ? dRest + kFullTurn : dRest;
}

/// From -180 to 180.
inline double DirectionOf(CSize offset)
{
    return std::atan2(offset.cy, offset.cx) * kHalfTurn / std::numbers::pi;
}
} // namespace Degrees
