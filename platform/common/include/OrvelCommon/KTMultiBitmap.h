#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/DC.h>

/// Images of one size that lie as a grid in a bitmap resource. They are numbered from 0, row by row.
class ORVELCOMMON_API KTMultiBitmap
{
public:
    /// The bitmap comes through the resource chain, and has `nGap` pixels between neighbouring images. When it is
    /// missing, or the grid does not fit into it, there are no images and every size is zero.
    KTMultiBitmap(UINT nID, int nColumns, int nRows, int nGap = 0);

    /// The columns and the rows.
    CSize GetGrid() const { return m_grid; }
    int GetImageCount() const { return m_grid.cx * m_grid.cy; }
    CSize GetImageSize() const { return m_imageSize; }

    /// Draws an image with its top-left corner at the point. False when there is no such image.
    bool Draw(CDC* pDC, int nImage, CPoint pt, DWORD dwRasterOperation = SRCCOPY) const;

private:
    CBitmap m_bitmap;
    CSize m_grid{0, 0};
    CSize m_imageSize{0, 0};
    int m_nGap;
};
