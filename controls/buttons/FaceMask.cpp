#include "FaceMask.h"

#include <OrvelUI/controls/buttons/GAXDitherBrush.h>

namespace
{
/// The raster operation that keeps only the bits that the brush has.
constexpr DWORD kAndWithBrush = 0x00A000C9;

constexpr CSize kRelief(1, 1);
} // namespace

FaceMask::FaceMask(CDC& dc, const CRect& rcArea, COLORREF face, COLORREF highlight)
    : m_dc(dc), m_rcArea(rcArea), m_face(face), m_highlight(highlight)
{
    CreateMask();
}

void FaceMask::CreateMask()
{
    const auto [cx, cy] = static_cast<SIZE>(m_rcArea.Size());
    m_mask.CreateBitmap(cx, cy, 1, 1, nullptr);
    m_dcMask.CreateCompatibleDC(&m_dc);
    m_dcMask.SelectObject(m_mask.m_hObject);
    // What lies beyond the picture's edge is not copied, and so stays face.
    m_dcMask.PatBlt(0, 0, cx, cy, WHITENESS);

    // A blended image leaves its alpha in the pixels, where it would spoil the comparison of colours. White has none.
    const ScopedSaveDC saved(m_dc);
    m_dc.SelectStockObject(WHITE_BRUSH);
    m_dc.PatBlt(m_rcArea.left, m_rcArea.top, cx, cy, kAndWithBrush);

    // Copying to one bit turns the source's background colour white, and all others black.
    m_dc.SetBkColor(m_face);
    m_dcMask.BitBlt(0, 0, cx, cy, &m_dc, m_rcArea.left, m_rcArea.top, SRCCOPY);
    m_dc.SetBkColor(m_highlight);
    m_dcMask.BitBlt(0, 0, cx, cy, &m_dc, m_rcArea.left, m_rcArea.top, SRCPAINT);
}

void FaceMask::PaintThrough(HBRUSH hBrush, CSize shift, DWORD dwOperation)
{
    if (!hBrush)
        return;
    const ScopedSaveDC saved(m_dc);
    const ScopedSelect brush(m_dc, hBrush);
    m_dc.SetTextColor(RGB(0, 0, 0));
    m_dc.SetBkColor(RGB(255, 255, 255));
    const CRect rc = m_rcArea + shift;
    m_dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &m_dcMask, 0, 0, dwOperation);
}

void FaceMask::PaintInk(COLORREF colour, CSize shift)
{
    PaintThrough(CBrush(colour), shift, CDC::kBrushWhereSourceBlack);
}

void FaceMask::DitherFace()
{
    PaintThrough(GAXCreateDitherBrush(m_face, m_highlight), CSize(), CDC::kBrushWhereSourceWhite);
}

void FaceMask::Emboss(COLORREF shadow, bool bDithered)
{
    m_dc.FillSolidRect(m_rcArea, m_face);
    if (bDithered)
        DitherFace();
    PaintInk(m_highlight, kRelief);
    PaintInk(shadow);
}
