#include <OrvelCommon/KTMultiBitmap.h>

namespace
{
/// The length of each image along one side of the bitmap; not positive when they do not fit.
LONGLONG ImageLength(LONGLONG nSide, int nCount, int nGap)
{
    return nCount > 0 && nGap >= 0 ? (nSide + nGap) / nCount - nGap : 0;
}
} // namespace

KTMultiBitmap::KTMultiBitmap(UINT nID, int nColumns, int nRows, int nGap) : m_nGap(nGap)
{
    BITMAP whole{};
    if (!m_bitmap.LoadBitmap(nID) || !m_bitmap.GetBitmap(&whole))
        return;

    const LONGLONG cx = ImageLength(whole.bmWidth, nColumns, nGap);
    const LONGLONG cy = ImageLength(whole.bmHeight, nRows, nGap);
    if (cx > 0 && cy > 0)
    {
        m_grid = CSize(nColumns, nRows);
        m_imageSize = CSize(static_cast<int>(cx), static_cast<int>(cy));
    }
}

bool KTMultiBitmap::Draw(CDC* pDC, int nImage, CPoint pt, DWORD dwRasterOperation) const
{
    CDC source;
    if (!pDC || nImage < 0 || nImage >= GetImageCount() || !source.CreateCompatibleDC(nullptr))
        return false;

    const int nColumn = nImage % m_grid.cx;
    const int nRow = nImage / m_grid.cx;
    const ScopedSelect images(source, m_bitmap);
    return pDC->BitBlt(pt.x, pt.y, m_imageSize.cx, m_imageSize.cy, &source, nColumn * m_imageSize.cx + nColumn * m_nGap,
                       nRow * m_imageSize.cy + nRow * m_nGap, dwRasterOperation);
}
