/*
 * Turns pixel views into lists of numbers and such lists into DIB sections, so that tests can
 * write whole images as literals.
 */
#pragma once

#include <OrvelUI/foundation/GAXDibSection.h>

#include <bit>
#include <vector>

using Pixels = std::vector<DWORD>;

/// As 0xAARRGGBB, row by row.
inline Pixels ValuesOf(const GAXPixelView& view)
{
    Pixels values;
    view.ForEach([&](GAXPixel pixel) { values.push_back(std::bit_cast<DWORD>(pixel)); });
    return values;
}

inline GAXDibSection ImageOf(CSize size, Pixels values)
{
    GAXDibSection image(size);
    // Reads through a raw pointer, so values must hold at least size.cx * size.cy entries.
    image.Pixels().CopyFrom({reinterpret_cast<GAXPixel*>(values.data()), size});
    return image;
}
