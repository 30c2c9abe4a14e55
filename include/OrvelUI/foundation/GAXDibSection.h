#pragma once

// Direct access to the pixels of 32-bit bitmaps.

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/Export.h>

#include <span>

/// A pixel as a 32-bit DIB holds it.
struct GAXPixel
{
    BYTE nBlue;
    BYTE nGreen;
    BYTE nRed;
    BYTE nAlpha;

    static constexpr BYTE kOpaque = 255;

    static constexpr GAXPixel From(COLORREF colour, BYTE nAlpha = kOpaque)
    {
        return {GetBValue(colour), GetGValue(colour), GetRValue(colour), nAlpha};
    }

    constexpr COLORREF Colour() const { return RGB(nRed, nGreen, nBlue); }

    /// How bright the pixel looks, from 0 to 255.
    constexpr int Grey() const { return (30 * nRed + 59 * nGreen + 11 * nBlue) / 100; }

    /// Makes the pixel a grey, and keeps its alpha.
    constexpr void SetGrey(int nLevel) { nBlue = nGreen = nRed = static_cast<BYTE>(nLevel); }

    bool operator==(const GAXPixel&) const = default;
};

/// A rectangle of pixels that belong to something else. It is valid while they are.
class ORVELUI_API GAXPixelView
{
public:
    GAXPixelView() = default;
    /// Rows that follow each other without a gap.
    GAXPixelView(GAXPixel* pPixels, CSize size) : m_pFirst(pPixels), m_size(size), m_nStride(size.cx) {}

    /// The pixels of a 32-bit DIB section, with all drawing on it completed; empty for any other bitmap. Rows come in
    /// the order of memory, since the system does not tell which way up a section is.
    explicit GAXPixelView(HBITMAP hBitmap);

    bool IsEmpty() const { return m_size.cx <= 0 || m_size.cy <= 0; }
    CSize GetSize() const { return m_size; }

    /// As much of a rectangle as lies inside this one.
    GAXPixelView Part(const CRect& rc) const;

    std::span<GAXPixel> Row(int y) const { return {m_pFirst + y * m_nStride, static_cast<size_t>(m_size.cx)}; }
    GAXPixel& At(int x, int y) const { return Row(y)[x]; }

    /// Calls `visit(GAXPixel&)` for every pixel.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        for (int y = 0; y < m_size.cy; ++y)
        {
            for (GAXPixel& pixel : Row(y))
                visit(pixel);
        }
    }

    /// Copies top-left corner to top-left corner, as far as both rectangles reach.
    void CopyFrom(const GAXPixelView& source) const;

private:
    GAXPixel* m_pFirst = nullptr;
    CSize m_size;
    ptrdiff_t m_nStride = 0;
};

/// A 32-bit bitmap, top row first, that can be drawn on with GDI and written to directly.
///
///     const GAXDibSection image(size);
///     image.Pixels().ForEach([](GAXPixel& pixel) { ... });
///     image.Draw(dc, pt);
class ORVELUI_API GAXDibSection : public CBitmap
{
public:
    GAXDibSection() = default;
    /// Transparent black. It has no handle, and no pixels, when the size is empty or too large.
    explicit GAXDibSection(CSize size);

    /// A copy of any bitmap that is not selected into a device context. Only a 32-bit one brings its alpha along.
    static GAXDibSection CopyOf(HBITMAP hBitmap);

    /// Ask again after drawing on the bitmap with GDI, which may work late.
    GAXPixelView Pixels() const { return GAXPixelView(*this); }

    /// Copies the whole image to a device context, whatever its alpha.
    void Draw(HDC hDC, CPoint pt) const;
};
