#pragma once

// Sizes of bars, in terms that hold for rows and columns alike.

#include <OrvelFramework/Geometry.h>

#include <algorithm>

/// The extent along a row.
template <class Size>
auto& LengthOf(Size& size, bool bHorz)
{
    return bHorz ? size.cx : size.cy;
}

/// The extent across a row.
template <class Size>
auto& ThicknessOf(Size& size, bool bHorz)
{
    return bHorz ? size.cy : size.cx;
}

inline CSize AtLeast(CSize size, CSize minimum)
{
    return {std::max(size.cx, minimum.cx), std::max(size.cy, minimum.cy)};
}

inline CSize AtMost(CSize size, CSize maximum)
{
    return {std::min(size.cx, maximum.cx), std::min(size.cy, maximum.cy)};
}
