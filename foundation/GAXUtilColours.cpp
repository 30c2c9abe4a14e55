#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelKernel/Colour.h>

#include <algorithm>

namespace GAXUtil
{
namespace
{
BYTE ToChannel(double dValue)
{
    return static_cast<BYTE>(std::clamp(dValue, 0.0, 255.0));
}
} // namespace

COLORREF GetColourShade(COLORREF colour, double dFactor)
{
    const Kernel::HSL hsl = Kernel::RGBToHSL(colour);
    return Kernel::HSLToRGB(hsl.dHue, hsl.dSaturation, std::min(hsl.dLightness * dFactor, 1.0));
}

COLORREF GetColourTinted(COLORREF colour, double dFactor)
{
    const Kernel::HSV hsv = Kernel::RGBToHSV(colour);
    if (hsv.dSaturation == 0.0)
    {
        const BYTE nLevel = ToChannel(GetRValue(colour) * dFactor);
        return RGB(nLevel, nLevel, nLevel);
    }
    return Kernel::HSVToRGB(hsv.dHue, std::clamp((2.0 - dFactor) * hsv.dSaturation, 0.0, 1.0),
                            std::clamp(hsv.dValue * dFactor, 0.0, 1.0));
}

COLORREF GetColourBlend(COLORREF first, COLORREF second, double dShareOfFirst)
{
    const auto Mixed = [dShareOfFirst](int nFirst, int nSecond) {
        return ToChannel(nFirst * dShareOfFirst + nSecond * (1.0 - dShareOfFirst));
    };
    return RGB(Mixed(GetRValue(first), GetRValue(second)), Mixed(GetGValue(first), GetGValue(second)),
               Mixed(GetBValue(first), GetBValue(second)));
}

COLORREF GetXPThemeBorderColour()
{
    return GetColourBlend(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_HIGHLIGHT), 0.5);
}

} // namespace GAXUtil
