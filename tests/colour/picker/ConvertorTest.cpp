#include <support/Support.h>

#include <OrvelUI/colour/picker/GAXColourConvertor.h>

namespace
{
using Mode = GAXColourConvertor::colour_mode;

struct Conversion
{
    unsigned long nValue;
    Mode mode;
    unsigned long nRGB, nCMYK, nHSV, nGreyscale;
};

TEST(ColourConvertor, EachModelConvertsToRGBAndOnlyRGBToTheOthers)
{
    using enum GAXColourConvertor::colour_mode;
    const Conversion cases[] = {
        // Pure red: no cyan, full magenta and yellow; hue 0, saturation 100, lightness 50.
        {0x0000FF, colourRGB, 0x0000FF, 0x00646400, 0x00006432, 76},
        // A mid grey: 127 / 255 of black and 128 / 255 of lightness both round to 50 per cent.
        {0x808080, colourRGB, 0x808080, 0x00000032, 0x00000032, 128},
        // Orange: hue 30.1 truncates to 30; lightness 50.
        {0x0080FF, colourRGB, 0x0080FF, 0x00326400, 0x001E6432, 151},
        {0xFFFFFF, colourRGB, 0xFFFFFF, 0, 0x00000064, 255},
        {0x00646400, colourCMYK, 0x0000FF, 0, 0, 0},
        // Cyan and black together take no more than all of red; half of 255 rounds up.
        {0x50000032, colourCMYK, 0x808000, 0, 0, 0},
        {0x0000007F, colourGreyscale, 0x7F7F7F, 0, 0, 0},
        {0xABCDEF7F, colourGreyscale, 0x7F7F7F, 0, 0, 0},
        // Green, blue, and a grey whose 127.5 truncates.
        {0x00786432, colourHSV, 0x00FF00, 0, 0, 0},
        {0x00000032, colourHSV, 0x7F7F7F, 0, 0, 0},
        {0x00F06432, colourHSV, 0xFF0000, 0, 0, 0},
        {0x00FFFFFF, static_cast<Mode>(4), 0, 0, 0, 0},
        {0x00FFFFFF, static_cast<Mode>(-1), 0, 0, 0, 0},
    };
    for (const auto& [nValue, mode, nRGB, nCMYK, nHSV, nGreyscale] : cases)
    {
        GAXColourConvertor colour;
        colour.Set(nValue, mode);
        EXPECT_EQ(colour.GetAsRGB(), nRGB) << std::hex << nValue << " in " << mode;
        EXPECT_EQ(colour.GetAsCMYK(), nCMYK) << std::hex << nValue << " in " << mode;
        EXPECT_EQ(colour.GetAsHSV(), nHSV) << std::hex << nValue << " in " << mode;
        EXPECT_EQ(colour.GetAsGreyscale(), nGreyscale) << std::hex << nValue << " in " << mode;
    }
}

TEST(ColourConvertor, CopiesKeepTheModel)
{
    GAXColourConvertor original;
    original.Set(0x00646400, GAXColourConvertor::colourCMYK);
    GAXColourConvertor copy;
    copy = original;
    EXPECT_EQ(copy.GetAsRGB(), 0x0000FFu);
    EXPECT_EQ(copy.GetAsCMYK(), 0u);
}
} // namespace
