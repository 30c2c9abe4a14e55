#include <OrvelKernel/BaseBitmap.h>

#include <OrvelFramework/DC.h>
#include <OrvelKernel/Colour.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Kernel
{
namespace
{

struct Pixel
{
    BYTE nBlue;
    BYTE nGreen;
    BYTE nRed;
    BYTE nAlpha;
};

DWORD Premultiplied(Pixel pixel)
{
    const auto Scaled = [&](int nChannel) { return static_cast<BYTE>((nChannel * pixel.nAlpha + 127) / 255); };
    return std::bit_cast<DWORD>(Pixel{Scaled(pixel.nBlue), Scaled(pixel.nGreen), Scaled(pixel.nRed), pixel.nAlpha});
}

DWORD Greyed(Pixel pixel)
{
    const auto nGrey = static_cast<BYTE>(GetLuminance(RGB(pixel.nRed, pixel.nGreen, pixel.nBlue)));
    return std::bit_cast<DWORD>(Pixel{nGrey, nGrey, nGrey, pixel.nAlpha});
}

/// The four edges of a frame's three bands along one axis. Margins that do not fit share what room there is.
std::array<int, 4> BandEdges(int nFrom, int nTo, int nNear, int nFar)
{
    const int nLength = nTo - nFrom;
    if (nNear + nFar > nLength)
    {
        nNear = ::MulDiv(nLength, nNear, nNear + nFar);
        nFar = nLength - nNear;
    }
    return {nFrom, nFrom + nNear, nTo - nFar, nTo};
}

} // namespace

bool CBaseBitmap::Allocate(CSize size)
{
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB}};
    void* pBits = nullptr;
    if (!m_bitmap.Attach(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0)))
        return false;
    m_size = size;
    m_pixels = {static_cast<DWORD*>(pBits), static_cast<size_t>(size.cx * size.cy)};
    return true;
}

bool CBaseBitmap::SetPixels(CSize size, std::span<const DWORD> pixels)
{
    Clear();
    if (size.cx <= 0 || size.cy <= 0 || static_cast<ULONGLONG>(size.cx) * size.cy != pixels.size() || !Allocate(size))
        return false;
    std::ranges::transform(pixels, m_pixels.begin(), [](DWORD n) { return Premultiplied(std::bit_cast<Pixel>(n)); });
    return true;
}

void CBaseBitmap::Clear()
{
    m_bitmap.DeleteObject();
    m_size = CSize(0, 0);
    m_pixels = {};
}

// AlphaBlend draws nothing at all when the source overhangs its bitmap.
CBaseBitmap::Placement CBaseBitmap::Place(int x, int y, int cx, int cy, int xSource, int ySource) const
{
    const CRect rcSource = CRect(xSource, ySource, xSource + cx, ySource + cy) & CRect(CPoint(0, 0), m_size);
    return {rcSource + CSize(x - xSource, y - ySource), rcSource};
}

void CBaseBitmap::Blend(CDC* pDC, const Placement& placement, BYTE nAlpha) const
{
    const auto& [rcTarget, rcSource] = placement;
    CDC source;
    if (!pDC || rcSource.IsRectEmpty() || rcTarget.IsRectEmpty() || !source.CreateCompatibleDC(nullptr))
        return;
    const ScopedSelect image(source, m_bitmap);
    pDC->AlphaBlend(rcTarget.left, rcTarget.top, rcTarget.Width(), rcTarget.Height(), &source, rcSource.left,
                    rcSource.top, rcSource.Width(), rcSource.Height(), {AC_SRC_OVER, 0, nAlpha, AC_SRC_ALPHA});
}

template <class Filter>
void CBaseBitmap::BlendFiltered(CDC* pDC, const Placement& placement, BYTE nAlpha, Filter filter) const
{
    const CRect& rcSource = placement.rcSource;
    CBaseBitmap filtered;
    if (rcSource.IsRectEmpty() || !filtered.Allocate(rcSource.Size()))
        return;

    auto itOut = filtered.m_pixels.begin();
    for (int y = rcSource.top; y < rcSource.bottom; ++y)
    {
        for (const DWORD nPixel : m_pixels.subspan(y * m_size.cx + rcSource.left, rcSource.Width()))
            *itOut++ = filter(std::bit_cast<Pixel>(nPixel));
    }
    filtered.Blend(pDC, {placement.rcTarget, CRect(CPoint(0, 0), filtered.m_size)}, nAlpha);
}

void CBaseBitmap::BlendToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource, int ySource, BYTE nAlpha,
                                bool bGrey) const
{
    const Placement placement = Place(x, y, cx, cy, xSource, ySource);
    if (bGrey)
        BlendFiltered(pDC, placement, nAlpha, Greyed);
    else
        Blend(pDC, placement, nAlpha);
}

void CBaseBitmap::RecolorBlendToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource, int ySource,
                                       COLORREF colour, BYTE nAlpha) const
{
    BlendFiltered(pDC, Place(x, y, cx, cy, xSource, ySource), nAlpha, [colour](Pixel pixel) {
        return Premultiplied({GetBValue(colour), GetGValue(colour), GetRValue(colour), pixel.nAlpha});
    });
}

void CBaseBitmap::RecolorToDevice(CDC* pDC, int x, int y, int cx, int cy, int xSource, int ySource, COLORREF background,
                                  BYTE nAlpha) const
{
    const Placement placement = Place(x, y, cx, cy, xSource, ySource);
    if (!pDC || placement.rcSource.IsRectEmpty())
        return;
    pDC->FillSolidRect(&placement.rcTarget, background);
    Blend(pDC, placement, nAlpha);
}

void CBaseBitmap::StretchToDevice(CDC* pDC, const CRect& rc, const CRect& margins) const
{
    if (IsEmpty() || rc.IsRectEmpty())
        return;
    const auto xFrom = BandEdges(0, m_size.cx, margins.left, margins.right);
    const auto yFrom = BandEdges(0, m_size.cy, margins.top, margins.bottom);
    const auto xTo = BandEdges(rc.left, rc.right, margins.left, margins.right);
    const auto yTo = BandEdges(rc.top, rc.bottom, margins.top, margins.bottom);
    for (size_t nRow = 0; nRow + 1 < yTo.size(); ++nRow)
    {
        for (size_t nColumn = 0; nColumn + 1 < xTo.size(); ++nColumn)
        {
            const CRect rcTarget(xTo[nColumn], yTo[nRow], xTo[nColumn + 1], yTo[nRow + 1]);
            const CRect rcSource(xFrom[nColumn], yFrom[nRow], xFrom[nColumn + 1], yFrom[nRow + 1]);
            Blend(pDC, {rcTarget, rcSource}, kOpaque);
        }
    }
}

} // namespace Kernel
