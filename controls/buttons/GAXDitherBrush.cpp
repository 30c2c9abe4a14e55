#include <OrvelUI/controls/buttons/GAXDitherBrush.h>

#include <OrvelUI/foundation/GAXDibSection.h>

CBrush GAXCreateDitherBrush(COLORREF face, COLORREF highlight)
{
    constexpr int kPatternSide = 8;

    const GAXDibSection pattern(CSize(kPatternSide, kPatternSide));
    const GAXPixelView pixels = pattern.Pixels();
    CBrush brush;
    if (pixels.IsEmpty())
        return brush;

    for (int y = 0; y < kPatternSide; ++y)
    {
        for (int x = 0; x < kPatternSide; ++x)
            pixels.At(x, y) = GAXPixel::From((x + y) % 2 == 0 ? face : highlight, 0);
    }
    brush.CreatePatternBrush(&pattern);
    return brush;
}
