#pragma once

#include <OrvelFramework/Base.h>
#include <OrvelUI/Export.h>

/// One colour in one of four models, each packed into 32 bits, converted to the others on request. Any model converts
/// to RGB, and RGB to any model; two other models do not convert into each other, and each answers 0 then.
///
/// The hue-saturation-lightness model is called HSV in the names of the operations, although its third part is the
/// lightness. Packed forms, from the high byte down:
///
///     RGB          0, blue, green, red           each 0-255, a COLORREF
///     CMYK         cyan, magenta, yellow, black  each 0-100
///     HSV          hue (16 bits), saturation, lightness
///                                                hue 0-359, the others 0-100
///     greyscale    -, -, -, level                0-255; only the low byte counts
class ORVELUI_API GAXColourConvertor
{
public:
    enum colour_mode : INT32
    {
        colourRGB = 0,
        colourCMYK = 1,
        colourHSV = 2,
        colourGreyscale = 3,
    };

    /// Black, in RGB.
    GAXColourConvertor() = default;

    void Set(unsigned long nValue, colour_mode mode)
    {
        m_nValue = nValue;
        m_mode = mode;
    }

    /// 0 for a mode that is none of the four.
    unsigned long GetAsRGB() const;
    /// These convert only from RGB, and answer 0 for a value in any other model.
    unsigned long GetAsCMYK() const;
    unsigned long GetAsHSV() const;
    unsigned long GetAsGreyscale() const;

private:
    // Each reads the value as if it were in the first model named.
    unsigned long ConvertRGBToCMYK() const;
    unsigned long ConvertRGBToHSV() const;
    unsigned long ConvertRGBToGreyscale() const;
    unsigned long ConvertCMYKToRGB() const;
    unsigned long ConvertHSVToRGB() const;
    unsigned long ConvertGreyscaleToRGB() const;

    /// One channel of a hue, between the two levels that the lightness and saturation give.
    static float Value(float fM1, float fM2, float fHue);

    unsigned long m_nValue = 0;
    colour_mode m_mode = colourRGB;
};
