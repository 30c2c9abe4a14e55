#pragma once

#include <windows.h>

namespace Showcase
{
/// The side of the command images on this screen: the largest of their drawings, of 16, 24 and 32 pixels, that is no
/// larger than 16 pixels are at 96 DPI.
int ToolImageSize();

/// The resource of a command's image, or of the shape-kind flyout, in that size, from the one of 16 pixels.
UINT ToolImage(UINT nImage16);
} // namespace Showcase
