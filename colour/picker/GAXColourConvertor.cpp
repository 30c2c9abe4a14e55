/*
 * Converts one packed colour value between RGB, CMYK, hue-saturation-lightness and grey. The mode
 * held beside the value decides how its bits are read, and no conversion changes either of them.
 * RGB is the hub: the four handled modes can all be turned into RGB, while the other three forms
 * are worked out only from a value held as RGB and come back as 0 otherwise. Going from CMYK to
 * grey therefore takes two steps, with the RGB result held as a new value in between.
 */
#include <OrvelUI/colour/picker/GAXColourConvertor.h>

#include <OrvelKernel/Colour.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kFullChannel = 255.0;
constexpr double kFullTurn = 360.0;
constexpr int kPercent = 100;

/// Half up, as the packed forms have always been rounded.
int RoundHalfUp(double dValue)
{
    return static_cast<int>(std::floor(dValue + 0.5));
}

BYTE ByteAt(unsigned long nValue, int nShift)
{
    return static_cast<BYTE>(nValue >> nShift & 0xFF);
}
} // namespace

unsigned long GAXColourConvertor::GetAsRGB() const
{
    switch (m_mode)
    {
    case colourRGB:
        return m_nValue;
    case colourCMYK:
        return ConvertCMYKToRGB();
    case colourHSV:
        return ConvertHSVToRGB();
    case colourGreyscale:
        return ConvertGreyscaleToRGB();
    default:
        return 0;
    }
}

unsigned long GAXColourConvertor::GetAsCMYK() const
{
    return m_mode == colourRGB ? ConvertRGBToCMYK() : 0;
}

unsigned long GAXColourConvertor::GetAsHSV() const
{
    return m_mode == colourRGB ? ConvertRGBToHSV() : 0;
}

unsigned long GAXColourConvertor::GetAsGreyscale() const
{
    return m_mode == colourRGB ? ConvertRGBToGreyscale() : 0;
}

unsigned long GAXColourConvertor::ConvertRGBToCMYK() const
{
    // Ink is what a channel lacks, and black is the part common to all three inks, taken out of
    // each. RGB(255, 128, 0) gives levels 0, 127 and 255 with no black, so the percentages 0, 50,
    // 100, 0 and the packed value 0x00326400.
    const int nCyan = 255 - GetRValue(m_nValue);
    const int nMagenta = 255 - GetGValue(m_nValue);
    const int nYellow = 255 - GetBValue(m_nValue);
    const int nBlack = std::min({nCyan, nMagenta, nYellow});
    const auto Percent = [](int nLevel) {
        return static_cast<unsigned long>(RoundHalfUp(nLevel * kPercent / kFullChannel));
    };
    return Percent(nCyan - nBlack) << 24 | Percent(nMagenta - nBlack) << 16 | Percent(nYellow - nBlack) << 8 |
           Percent(nBlack);
}

unsigned long GAXColourConvertor::ConvertCMYKToRGB() const
{
    const int nBlack = ByteAt(m_nValue, 0);
    const auto Channel = [&](int nInk) {
        // Ink and black together are held to 100, or the channel would go below zero. An ink of 50
        // without black leaves 50 * 255 / 100 = 127.5, which rounds to 128.
        return static_cast<BYTE>(RoundHalfUp((kPercent - std::min(nInk + nBlack, kPercent)) * kFullChannel / kPercent));
    };
    return RGB(Channel(ByteAt(m_nValue, 24)), Channel(ByteAt(m_nValue, 16)), Channel(ByteAt(m_nValue, 8)));
}

unsigned long GAXColourConvertor::ConvertRGBToHSV() const
{
    const double dRed = GetRValue(m_nValue) / kFullChannel;
    const double dGreen = GetGValue(m_nValue) / kFullChannel;
    const double dBlue = GetBValue(m_nValue) / kFullChannel;
    const double dMax = std::max({dRed, dGreen, dBlue});
    const double dMin = std::min({dRed, dGreen, dBlue});

    double dHue = 0.0, dSaturation = 0.0;
    double dLightness = (dMax + dMin) / 2;
    // Equal channels have no hue, and the divisions by dDelta below would be by zero.
    if (dMax == dMin)
    {
        dLightness = (dRed + dGreen + dBlue) / 3;
    }
    else
    {
        const double dDelta = dMax - dMin;
        dSaturation = dLightness < 0.5 ? dDelta / (dMax + dMin) : dDelta / (2 - dMax - dMin);
        if (dMax == dRed)
            dHue = (dGreen - dBlue) / dDelta;
        else if (dMax == dGreen)
            dHue = 2 + (dBlue - dRed) / dDelta;
        else if (dMax == dBlue)
            dHue = 4 + (dRed - dGreen) / dDelta;
        dHue *= 60;
        // A red maximum with more blue than green gives a negative hue: RGB(255, 0, 128) starts at
        // about -30.1 and ends at 329.9.
        while (dHue > kFullTurn)
            dHue -= kFullTurn;
        while (dHue < 0)
            dHue += kFullTurn;
    }
    // The hue loses its fraction while the two percentages are rounded. Pure blue packs as 240,
    // 100 and 50, or 0x00F06432.
    return static_cast<unsigned long>(dHue) << 16 |
           static_cast<unsigned long>(RoundHalfUp(dSaturation * kPercent)) << 8 |
           static_cast<unsigned long>(RoundHalfUp(dLightness * kPercent));
}

unsigned long GAXColourConvertor::ConvertHSVToRGB() const
{
    // Single precision and truncation, as stored colours were converted before.
    const float fLightness = ByteAt(m_nValue, 0) / 100.0f;
    const float fSaturation = ByteAt(m_nValue, 8) / 100.0f;
    // The hue takes sixteen bits, since degrees up to 359 do not fit in a byte.
    const auto fHue = static_cast<float>(m_nValue >> 16 & 0xFFFF);

    const float fM2 =
        fLightness <= 0.5f ? fLightness * (1 + fSaturation) : fLightness + fSaturation - fLightness * fSaturation;
    // fM2 is the highest channel level and fM1 the lowest. For 0x00F06432 they are 1 and 0, and
    // the hues 360, 240 and 120 passed to Value give red 0, green 0 and blue 1.
    const float fM1 = 2 * fLightness - fM2;
    float fRed = fLightness, fGreen = fLightness, fBlue = fLightness;
    if (fSaturation != 0)
    {
        fRed = Value(fM1, fM2, fHue + 120);
        fGreen = Value(fM1, fM2, fHue);
        fBlue = Value(fM1, fM2, fHue - 120);
    }
    const auto Channel = [](float fChannel) { return static_cast<BYTE>(static_cast<int>(fChannel * 255) & 0xFF); };
    return RGB(Channel(fRed), Channel(fGreen), Channel(fBlue));
}

float GAXColourConvertor::Value(float fM1, float fM2, float fHue)
{
    while (fHue > 360)
        fHue -= 360;
    while (fHue < 0)
        fHue += 360;
    // One channel rises over 60 degrees, stays at fM2 up to 180, falls until 240 and then rests at
    // fM1. A hue of exactly 360 is not wrapped, but gives fM1 just as 0 does.
    if (fHue < 60)
        return fM1 + (fM2 - fM1) * fHue / 60;
    if (fHue < 180)
        return fM2;
    if (fHue < 240)
        return fM1 + (fM2 - fM1) * (240 - fHue) / 60;
    return fM1;
}

unsigned long GAXColourConvertor::ConvertRGBToGreyscale() const
{
    return static_cast<unsigned long>(Kernel::GetLuminance(m_nValue));
}

unsigned long GAXColourConvertor::ConvertGreyscaleToRGB() const
{
    const BYTE nGrey = ByteAt(m_nValue, 0);
    return RGB(nGrey, nGrey, nGrey);
}
