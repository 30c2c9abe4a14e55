#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelKernel/RefCount.h>

#include <span>

class CDC;

namespace Kernel
{

/// The order of a pixel's bytes. Bitmaps are drawn through GDI, which knows only one.
enum class ColourOrder
{
    BGR = 1
};

/// The corner that a bitmap's rows start from.
enum class BitmapOrigin
{
    TopLeft = 0
};

/// A shared image with an alpha channel. It is empty at first, and an empty bitmap draws nothing.
///
/// The drawing operations take a part of the image, `cx` by `cy` from (`xSource`, `ySource`), and put it at (`x`, `y`).
/// Whatever of that part lies outside the image is left out. An alpha of 255 is full strength.
class ORVELKERNEL_API CBaseBitmap : public CRefCount
{
public:
    static constexpr BYTE kOpaque = 255;

    CBaseBitmap() = default;

    /// Takes 0xAARRGGBB pixels with straight alpha, top row first. False, leaving the bitmap empty, when they are not
    /// as many as the size says or there is no room for them.
    bool SetPixels(CSize size, std::span<const DWORD> pixels);
    void Clear();

    bool IsEmpty() const { return m_pixels.empty(); }
    CSize GetSize() const { return m_size; }
    int GetWidth() const { return m_size.cx; }
    int GetHeight() const { return m_size.cy; }

    /// A top-down 32-bit DIB section with pre-multiplied alpha, as AlphaBlend takes it, or null. It stays the bitmap's.
    HBITMAP GetHBITMAP() const { return m_bitmap; }

    /// Draws over what is there; in shades of grey, for something disabled, with `bGrey`.
    void BlendToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource = 0, int ySource = 0, BYTE nAlpha = kOpaque,
                       bool bGrey = false) const;
    /// Draws the image's shape in one colour over what is there.
    void RecolorBlendToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource, int ySource, COLORREF colour,
                              BYTE nAlpha = kOpaque) const;
    /// Draws on a plain background, which replaces what was there.
    void RecolorToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource, int ySource, COLORREF background,
                         BYTE nAlpha = kOpaque) const;

    /// Draws the whole image over a rectangle of any size. The margins, given as the four sides of a CRect, are the
    /// image's frame: its corners keep their size, and its sides stretch only along their length.
    void StretchToDevice(CDC* pDC, const CRect& rc, const CRect& margins = CRect()) const;

private:
    /// A part of the image and where it goes.
    struct Placement
    {
        CRect rcTarget;
        CRect rcSource;
    };

    Placement Place(int x, int y, int cx, int cy, int xSource, int ySource) const;
    bool Allocate(CSize size);
    void Blend(CDC* pDC, const Placement& placement, BYTE nAlpha) const;

    template <class Filter>
    void BlendFiltered(CDC* pDC, const Placement& placement, BYTE nAlpha, Filter filter) const;

    CBitmap m_bitmap;
    CSize m_size;
    std::span<DWORD> m_pixels;
};

} // namespace Kernel
