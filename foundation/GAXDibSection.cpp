#include <OrvelUI/foundation/GAXDibSection.h>

#include <OrvelFramework/DC.h>

#include <algorithm>

namespace
{
constexpr WORD kBitsPerPixel = 32;

BITMAPINFO TopDownFormat(CSize size)
{
    return {{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, kBitsPerPixel, BI_RGB}};
}
} // namespace

GAXPixelView::GAXPixelView(HBITMAP hBitmap)
{
    BITMAP bitmap{};
    if (!::GetObjectW(hBitmap, sizeof bitmap, &bitmap) || !bitmap.bmBits || bitmap.bmBitsPixel != kBitsPerPixel)
        return;
    ::GdiFlush();
    *this = GAXPixelView(static_cast<GAXPixel*>(bitmap.bmBits), CSize(bitmap.bmWidth, bitmap.bmHeight));
}

GAXPixelView GAXPixelView::Part(const CRect& rc) const
{
    const CRect rcInside = rc & CRect(CPoint(), m_size);
    if (rcInside.IsRectEmpty())
        return {};
    GAXPixelView part(&At(rcInside.left, rcInside.top), rcInside.Size());
    part.m_nStride = m_nStride;
    return part;
}

void GAXPixelView::CopyFrom(const GAXPixelView& source) const
{
    const GAXPixelView shared = source.Part(CRect(CPoint(), m_size));
    for (int y = 0; y < shared.m_size.cy; ++y)
        std::ranges::copy(shared.Row(y), Row(y).begin());
}

GAXDibSection::GAXDibSection(CSize size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const BITMAPINFO format = TopDownFormat(size);
    void* pBits = nullptr;
    Attach(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pBits, nullptr, 0));
}

GAXDibSection GAXDibSection::CopyOf(HBITMAP hBitmap)
{
    BITMAP source{};
    ::GetObjectW(hBitmap, sizeof source, &source);
    GAXDibSection copy(CSize(source.bmWidth, source.bmHeight));
    const GAXPixelView pixels = copy.Pixels();
    if (pixels.IsEmpty())
        return copy;

    BITMAPINFO format = TopDownFormat(pixels.GetSize());
    ::GetDIBits(CClientDC(nullptr), hBitmap, 0, source.bmHeight, pixels.Row(0).data(), &format, DIB_RGB_COLORS);
    return copy;
}

void GAXDibSection::Draw(HDC hDC, CPoint pt) const
{
    const GAXPixelView pixels = Pixels();
    if (pixels.IsEmpty())
        return;
    const CSize size = pixels.GetSize();
    const BITMAPINFO format = TopDownFormat(size);
    ::StretchDIBits(hDC, pt.x, pt.y, size.cx, size.cy, 0, 0, size.cx, size.cy, pixels.Row(0).data(), &format,
                    DIB_RGB_COLORS, SRCCOPY);
}
