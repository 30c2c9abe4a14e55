#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Module.h>
#include <OrvelUI/foundation/GAXBitmap.h>
#include <OrvelUI/foundation/GAXDibSection.h>

#include <algorithm>

namespace GAXUtil
{
namespace
{
constexpr CPoint kHighlightOffset(1, 1);

/// Paints a colour where the mask is black, and keeps the target where it is white.
void PaintThroughMask(CDC& target, const CRect& rc, const CDC& mask, COLORREF colour)
{
    const CBrush brush(colour);
    const ScopedSelect paint(target, brush);
    target.SetBkColor(RGB(255, 255, 255));
    target.SetTextColor(RGB(0, 0, 0));
    target.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &mask, 0, 0, CDC::kBrushWhereSourceBlack);
}

/// Draws an image's silhouette in relief on `colours`, and the shape of the whole relief on `mask`.
bool Emboss(const CImageList& list, int nImage, const CBitmap& colours, const CBitmap& mask, COLORREF highlight,
            COLORREF shadow)
{
    CDC maskDC;
    CDC colourDC;
    if (!maskDC.CreateCompatibleDC(nullptr) || !colourDC.CreateCompatibleDC(nullptr))
        return false;
    const ScopedSelect maskBitmap(maskDC, mask);
    const ScopedSelect colourBitmap(colourDC, colours);

    const CRect rc(CPoint(), list.GetImageSize());
    maskDC.PatBlt(0, 0, rc.Width(), rc.Height(), WHITENESS);
    colourDC.PatBlt(0, 0, rc.Width(), rc.Height(), BLACKNESS);
    list.Draw(&maskDC, nImage, CPoint(), ILD_MASK);
    PaintThroughMask(colourDC, rc + kHighlightOffset, maskDC, highlight);
    PaintThroughMask(colourDC, rc, maskDC, shadow);

    // Drawn transparently the second silhouette joins the first, also in a list that has a background colour.
    return list.Draw(&maskDC, nImage, kHighlightOffset, ILD_MASK | ILD_TRANSPARENT);
}

bool HasMask(const CImageList& list, int nImage)
{
    IMAGEINFO info{};
    return list.GetImageInfo(nImage, &info) && info.hbmMask;
}

GAXDibSection DrawnOn(COLORREF background, const CImageList& list, int nImage)
{
    GAXDibSection picture(list.GetImageSize());
    if (CDC dc; dc.CreateCompatibleDC(nullptr))
    {
        const ScopedSelect target(dc, picture);
        dc.FillSolidRect(CRect(CPoint(), list.GetImageSize()), background);
        list.Draw(&dc, nImage, CPoint(), ILD_TRANSPARENT);
    }
    return picture;
}

/// The relief for a list without a mask. The silhouette is what the image's alpha mostly covers. An opaque image stands
/// on the colour of its corner, which the relief keeps.
GAXDibSection EmbossUnmasked(const CImageList& list, int nImage, COLORREF highlight, COLORREF shadow)
{
    const GAXDibSection drawnOnBlack = DrawnOn(RGB(0, 0, 0), list, nImage);
    const GAXDibSection drawnOnWhite = DrawnOn(RGB(255, 255, 255), list, nImage);
    GAXDibSection relief(list.GetImageSize());
    const GAXPixelView onBlack = drawnOnBlack.Pixels(), onWhite = drawnOnWhite.Pixels(), pixels = relief.Pixels();
    if (onBlack.IsEmpty() || onWhite.IsEmpty() || pixels.IsEmpty())
        return {};

    const auto covers = [&](int x, int y) {
        return onWhite.At(x, y).nGreen - onBlack.At(x, y).nGreen <= GAXPixel::kOpaque / 2;
    };
    const COLORREF corner = onBlack.At(0, 0).Colour();
    const bool bOnColour = covers(0, 0);
    const auto isInk = [&](int x, int y) {
        return x >= 0 && y >= 0 && covers(x, y) && !(bOnColour && onBlack.At(x, y).Colour() == corner);
    };

    for (int y = 0; y < pixels.GetSize().cy; ++y)
    {
        for (int x = 0; x < pixels.GetSize().cx; ++x)
        {
            if (isInk(x, y))
                pixels.At(x, y) = GAXPixel::From(shadow);
            else if (isInk(x - kHighlightOffset.x, y - kHighlightOffset.y))
                pixels.At(x, y) = GAXPixel::From(highlight);
            else if (covers(x, y))
                pixels.At(x, y) = GAXPixel::From(corner);
        }
    }
    return relief;
}
} // namespace

int AddDisabledImage(CImageList& list, int nImage, COLORREF highlight, COLORREF shadow)
{
    if (nImage < 0 || nImage >= list.GetImageCount())
        return -1;
    if (highlight == kSystemColours)
    {
        highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
        shadow = ::GetSysColor(COLOR_BTNSHADOW);
    }

    if (!HasMask(list, nImage))
    {
        const GAXDibSection relief = EmbossUnmasked(list, nImage, highlight, shadow);
        return relief.m_hObject ? list.Add(&relief, nullptr) : -1;
    }

    const CSize size = list.GetImageSize();
    GAXBitmap colours;
    CBitmap mask;
    if (!colours.CreateScreenBitmap(size.cx, size.cy) || !mask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr) ||
        !Emboss(list, nImage, colours, mask, highlight, shadow))
        return -1;
    return list.Add(colours, &mask);
}

bool CreateTrueColourImageList(CImageList& list, UINT nBitmapID, int nImageWidth, COLORREF mask)
{
    const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCEW(nBitmapID), RT_BITMAP);
    return CreateTrueColourImageList(list, nBitmapID, hModule, nImageWidth, mask);
}

bool CreateTrueColourImageList(CImageList& list, UINT nBitmapID, HINSTANCE hModule, int nImageWidth, COLORREF mask)
{
    CBitmap strip;
    BITMAP data{};
    if (!strip.Attach(::LoadBitmapW(hModule, MAKEINTRESOURCEW(nBitmapID))) || !strip.GetBitmap(&data))
        return false;

    const int cx = nImageWidth != 0 ? nImageWidth : data.bmWidth;
    return list.Create(cx, data.bmHeight, ILC_COLOR24 | ILC_MASK, data.bmWidth / cx, 0) && list.Add(&strip, mask) >= 0;
}

void CreateShadowImage(CBitmap& bitmap, int nShade, int nThreshold)
{
    GAXPixelView(bitmap).ForEach([=](GAXPixel& pixel) {
        if (pixel.nBlue + pixel.nGreen + pixel.nRed <= nThreshold)
            pixel.SetGrey(nShade);
        else
            pixel.nAlpha = 0;
    });
}

void CreateDisabledImage(CBitmap& bitmap, int nLift)
{
    GAXPixelView(bitmap).ForEach([=](GAXPixel& pixel) { pixel.SetGrey(std::clamp(pixel.Grey() / 2 + nLift, 0, 255)); });
}

} // namespace GAXUtil
