/*
 * Wraps ::AlphaBlend for device contexts, bitmaps, plain rectangles and polygon shapes. The
 * overloads lead to the first one, which alone calls the system and copies the source where its
 * position would matter. A plain colour is blended by making an image of it first: one stretched
 * pixel for a rectangle, a silhouette for a shape. Failures come back as FALSE, except that a
 * shape without points throws.
 */
#include <OrvelUI/foundation/GAXAlphaBlend.h>

#include <Orvel2D/Q2DPolygon.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/foundation/GAXDibSection.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

namespace
{
/// An image of the region's bounding box: opaque in the colour inside the region, and transparent outside it.
GAXDibSection Silhouette(const CRgn& region, const CRect& rcBox, COLORREF colour)
{
    GAXDibSection image(rcBox.Size());
    CDC dc;
    if (!image.m_hObject || !dc.CreateCompatibleDC(nullptr))
        return {};

    // White marks the inside, because black could not be told from what is left unpainted.
    const ScopedSelect target(dc, image);
    // Moves the corner of the box to pixel (0, 0): a box from (20, 30) to (60, 50) gives an image
    // of 40 by 20 and an origin of (-20, -30).
    dc.SetViewportOrg(-rcBox.TopLeft());
    ::FillRgn(dc, region, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    image.Pixels().ForEach([inside = GAXPixel::From(colour)](GAXPixel& pixel) {
        // Red can stand for the whole pixel, as it is 255 in white and 0 where nothing was
        // painted.
        if (pixel.nRed != 0)
            pixel = inside;
    });
    return image;
}
} // namespace

BOOL GAXAlphaBlend(HDC hTarget, int x, int y, int cx, int cy, HDC hSource, int xSource, int ySource, int cxSource,
                   int cySource, BLENDFUNCTION blend)
{
    if ((xSource == 0 && ySource == 0) || !GAXIsWindows95Family())
        return ::AlphaBlend(hTarget, x, y, cx, cy, hSource, xSource, ySource, cxSource, cySource, blend);

    // Those systems blend correctly only from the corner of the source.
    GAXMemoryDC copy(CDC::FromHandle(hSource), cxSource, cySource, false);
    copy.SetStretchBltMode(COLORONCOLOR);
    ::StretchBlt(copy, 0, 0, cxSource, cySource, hSource, xSource, ySource, cxSource, cySource, SRCCOPY);
    // The copy has the size of the source, so scaling to the target is left to this call.
    return ::AlphaBlend(hTarget, x, y, cx, cy, copy, 0, 0, cxSource, cySource, blend);
}

BOOL GAXAlphaBlend(HDC hTarget, int x, int y, int cx, int cy, HDC hSource, int xSource, int ySource, int cxSource,
                   int cySource, bool bPerPixelAlpha, BYTE nAlpha)
{
    // nAlpha fades the image as a whole. With AC_SRC_ALPHA the alpha of each pixel counts too, and
    // Windows then expects the colours to be multiplied by it already.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, nAlpha, static_cast<BYTE>(bPerPixelAlpha ? AC_SRC_ALPHA : 0)};
    return GAXAlphaBlend(hTarget, x, y, cx, cy, hSource, xSource, ySource, cxSource, cySource, blend);
}

BOOL GAXAlphaBlend(HDC hTarget, const CRect& rcTarget, HDC hSource, const CRect& rcSource, bool bPerPixelAlpha,
                   BYTE nAlpha)
{
    return GAXAlphaBlend(hTarget, rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(), hSource,
                         rcSource.left, rcSource.top, rcSource.Width(), rcSource.Height(), bPerPixelAlpha, nAlpha);
}

BOOL GAXAlphaBlendBitmap(HDC hTarget, const CRect& rcTarget, HBITMAP hSource, const CRect& rcSource,
                         bool bPerPixelAlpha, BYTE nAlpha)
{
    CDC source;
    if (!hSource || !source.CreateCompatibleDC(nullptr))
        return FALSE;
    // A bitmap can be selected into only one context at a time, so the caller must not have it
    // selected elsewhere.
    const ScopedSelect bitmap(source, hSource);
    return GAXAlphaBlend(hTarget, rcTarget, source, rcSource, bPerPixelAlpha, nAlpha);
}

BOOL GAXAlphaBlendColour(CDC& dc, const CRect& rc, COLORREF colour, BYTE nAlpha)
{
    constexpr CRect rcDot(0, 0, 1, 1); // stretched over the whole rectangle
    const GAXDibSection dot(rcDot.Size());
    dot.Pixels().ForEach([colour](GAXPixel& pixel) { pixel = GAXPixel::From(colour); });
    return GAXAlphaBlendBitmap(dc, rc, dot, rcDot, false, nAlpha);
}

BOOL GAXAlphaBlendColour(CDC& dc, const Q2DPolyPolygon& shape, COLORREF colour, BYTE nAlpha)
{
    if (shape.GetPoints().empty())
        AfxThrowInvalidArgException();

    CRgn region;
    // WINDING also fills a part that two polygons of the same direction both cover, where
    // ALTERNATE would leave a hole.
    if (!region.CreatePolyPolygonRgn(shape.GetPoints().data(), shape.GetVertexCounts().data(), shape.NumberOfPolygons(),
                                     WINDING))
        return FALSE;

    CRect rcBox;
    region.GetRgnBox(rcBox);
    // The silhouette is either opaque or fully transparent, so its colours need no multiplying by
    // alpha first.
    return GAXAlphaBlendBitmap(dc, rcBox, Silhouette(region, rcBox, colour), CRect(CPoint(), rcBox.Size()), true,
                               nAlpha);
}
