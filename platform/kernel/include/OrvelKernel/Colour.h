#pragma once

// Conversions between colour models. Hue is in degrees; the other components run from 0.0 to 1.0. A colour that is
// converted and converted back is the same colour.

#include <OrvelKernel/Base.h>

namespace Kernel
{

struct HSL
{
    double dHue = 0.0;
    double dSaturation = 0.0;
    double dLightness = 0.0;
};

struct HSV
{
    double dHue = 0.0;
    double dSaturation = 0.0;
    double dValue = 0.0;
};

/// The hue is below 360. A grey has hue 0 and saturation 0.
ORVELKERNEL_API HSL RGBToHSL(COLORREF colour);
ORVELKERNEL_API HSV RGBToHSV(COLORREF colour);

/// The hue wraps round, the other components are limited to their range, and the channels are rounded.
ORVELKERNEL_API COLORREF HSLToRGB(double dHue, double dSaturation, double dLightness);
ORVELKERNEL_API COLORREF HSVToRGB(double dHue, double dSaturation, double dValue);

/// How bright the colour looks, from 0 to 255. A grey gives its own level.
ORVELKERNEL_API int GetLuminance(COLORREF colour);

} // namespace Kernel
