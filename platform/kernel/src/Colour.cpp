#include <OrvelKernel/Colour.h>

#include <OrvelKernel/Rounding.h>

namespace Kernel
{
namespace
{

constexpr double kFullChannel = 255.0;
constexpr double kFullTurn = 360.0;
constexpr double kSector = 60.0;

/// What both models are worked out from: the hue, and the strongest and weakest of the three channels.
struct Spread
{
    double dHue;
    int nHigh;
    int nLow;
};

Spread SpreadOf(COLORREF colour)
{
    const int nRed = GetRValue(colour), nGreen = GetGValue(colour), nBlue = GetBValue(colour);
    const int nHigh = std::max({nRed, nGreen, nBlue});
    const int nLow = std::min({nRed, nGreen, nBlue});
    if (nHigh == nLow)
        return {0.0, nHigh, nLow};

    const double dChroma = nHigh - nLow;
    const double dSectors = nHigh == nRed     ? (nGreen - nBlue) / dChroma
                            : nHigh == nGreen ? (nBlue - nRed) / dChroma + 2.0
                                              : (nRed - nGreen) / dChroma + 4.0;
    return {dSectors * kSector + (dSectors < 0.0 ? kFullTurn : 0.0), nHigh, nLow};
}

/// A channel is at `dHigh` within one sector of its own hue, and falls to `dLow` over the next sector.
COLORREF ColourOf(double dHue, double dHigh, double dLow)
{
    const auto Channel = [&](double dOwnHue) {
        const double dTurns = (dHue - dOwnHue) / kFullTurn;
        const double dSectorsAway = std::abs(dTurns - std::floor(dTurns + 0.5)) * (kFullTurn / kSector);
        const double dShare = std::clamp(2.0 - dSectorsAway, 0.0, 1.0);
        return RoundToInt((dLow + (dHigh - dLow) * dShare) * kFullChannel);
    };
    return RGB(Channel(0.0), Channel(2 * kSector), Channel(4 * kSector));
}

double Fraction(double dValue)
{
    return std::clamp(dValue, 0.0, 1.0);
}

} // namespace

HSL RGBToHSL(COLORREF colour)
{
    const auto [dHue, nHigh, nLow] = SpreadOf(colour);
    const double dMostChroma = kFullChannel - std::abs(nHigh + nLow - kFullChannel);
    return {dHue, nHigh == nLow ? 0.0 : (nHigh - nLow) / dMostChroma, (nHigh + nLow) / (2 * kFullChannel)};
}

HSV RGBToHSV(COLORREF colour)
{
    const auto [dHue, nHigh, nLow] = SpreadOf(colour);
    return {dHue, nHigh == nLow ? 0.0 : static_cast<double>(nHigh - nLow) / nHigh, nHigh / kFullChannel};
}

COLORREF HSLToRGB(double dHue, double dSaturation, double dLightness)
{
    const double dMiddle = Fraction(dLightness);
    const double dReach = Fraction(dSaturation) * std::min(dMiddle, 1.0 - dMiddle);
    return ColourOf(dHue, dMiddle + dReach, dMiddle - dReach);
}

COLORREF HSVToRGB(double dHue, double dSaturation, double dValue)
{
    const double dHigh = Fraction(dValue);
    return ColourOf(dHue, dHigh, dHigh * (1.0 - Fraction(dSaturation)));
}

int GetLuminance(COLORREF colour)
{
    // The weights of ITU-R BT.601, in thousandths.
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour) + 500) / 1000;
}

} // namespace Kernel
