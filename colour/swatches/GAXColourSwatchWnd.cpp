/*
 * Shows a palette of plain colours: cells that hold one COLORREF each, and a grid window that
 * draws a two-pixel bevel between them. The window forces its own gap, border mode and scroll
 * policies on top of the caller's appearance, because the bevel arithmetic in PaintBorder depends
 * on that gap. Painting starts in the base window, which calls PaintBorder and then the cell's
 * Paint for each cell it draws. A colour change travels the other way, from the cell to
 * RePaintRequest of its window.
 */
#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/SwatchesIds.h>

#include <OrvelFramework/GdiObjects.h>

namespace
{
// PaintBorder draws its lines at fixed offsets of one and two pixels from the outer edge, so this
// value and that method have to change together.
constexpr long kPaletteGap = 2;

/// The dotted frame of a selected cell, shared by every palette.
const CPen& DottedPen()
{
    // Built on first use and kept for the life of the process. GDI honours PS_DOT only for pens at
    // most one unit wide, so a wider pen would come out solid.
    static const CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    return pen;
}

// The string resource named by nID has to take three long values, in the order red, green, blue;
// the casts fix the argument size that the variadic Format reads.
CString FormatRGB(UINT nID, COLORREF colour)
{
    CString text;
    text.Format(GAXLoadString(nID), long(GetRValue(colour)), long(GetGValue(colour)), long(GetBValue(colour)));
    return text;
}
} // namespace

// The cell.

void GAXColourSwatchCell::AlterColour(COLORREF colour)
{
    // An unchanged colour costs no repaint. A cell without a window still stores the new colour
    // and shows it when it is next painted.
    if (colour == m_colour)
        return;
    m_colour = colour;
    if (m_pParentSwatch && m_pParentSwatch->m_hWnd)
        m_pParentSwatch->RePaintRequest(this);
}

// An unselected cell, or any cell drawn for a drag picture, is a flat fill, so the selection frame
// does not travel with the dragged image. A selected cell gets white, the dotted frame on its
// outermost pixels, then the colour one pixel further in: a 16 by 16 cell keeps 14 by 14 of
// colour.
void GAXColourSwatchCell::Paint(CDC* const pDC, CRect rc, tagPaintInfo info)
{
    if (!m_bSelected || (info.lPurpose & kPaintDragImage))
    {
        pDC->FillSolidRect(rc, m_colour);
        return;
    }
    pDC->FillSolidRect(rc, RGB(255, 255, 255));
    {
        const ScopedSelect pen(pDC->m_hDC, DottedPen());
        const ScopedSelect brush(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
        // The right and bottom of a rectangle lie just outside it, hence the - 1; the fifth point
        // repeats the first to close the frame.
        const POINT outline[] = {{rc.left, rc.top},
                                 {rc.right - 1, rc.top},
                                 {rc.right - 1, rc.bottom - 1},
                                 {rc.left, rc.bottom - 1},
                                 {rc.left, rc.top}};
        ::Polyline(pDC->m_hDC, outline, static_cast<int>(std::size(outline)));
    }
    rc.DeflateRect(1, 1);
    pDC->FillSolidRect(rc, m_colour);
}

void GAXColourSwatchCell::ToolTip(CString& text, int& bShow)
{
    // Appends to the caller's text, while StatusHint replaces it; OnMouseEntering of the base cell
    // passes an empty string.
    text += FormatRGB(IDS_GAX_SWATCH_RGB_TIP, m_colour);
    bShow = 1;
}

void GAXColourSwatchCell::StatusHint(CString& text, int& bShow)
{
    text = FormatRGB(IDS_GAX_SWATCH_RGB_HINT, m_colour);
    bShow = 1;
}

BOOL GAXColourSwatchCell::operator==(const GAXSwatchCell& other) const
{
    const auto* pOther = dynamic_cast<const GAXColourSwatchCell*>(&other);
    return pOther ? m_colour == pOther->m_colour : TRUE;
}

// Orders by the raw COLORREF value, in which blue is the highest byte and red the lowest: RGB(255,
// 0, 0) is 0x0000FF and sorts before RGB(0, 0, 1), which is 0x010000. Sort and the search by
// contents in the base window use this order.
BOOL GAXColourSwatchCell::operator<(const GAXSwatchCell& other) const
{
    const auto* pOther = dynamic_cast<const GAXColourSwatchCell*>(&other);
    return pOther ? static_cast<DWORD>(m_colour) < static_cast<DWORD>(pOther->m_colour) : TRUE;
}

// The window.

IMPLEMENT_DYNAMIC(GAXColourSwatchWnd, GAXSwatchWnd)

BEGIN_MESSAGE_MAP(GAXColourSwatchWnd, GAXSwatchWnd)
END_MESSAGE_MAP()

GAXSwatchWnd::tagCreateAppearance GAXColourSwatchWnd::FullAppearance(const tagCreateAppearance& appearance)
{
    // Only the cell size, the cell count and the scroll-bar look come from the caller; gaps,
    // border mode, scroll policies and the fixed-column flag that the caller set are ignored.
    GAXSwatchWnd::tagCreateAppearance full;
    full.lGapX = kPaletteGap;
    full.lGapY = kPaletteGap;
    full.lCellWidth = appearance.lCellWidth;
    full.lCellHeight = appearance.lCellHeight;
    full.lCellCount = appearance.lCellCount;
    full.lBorderMode = 1;
    full.lScrollBarLook = appearance.lScrollBarLook;
    full.lVertPolicy = ShowWhenNeeded;
    full.lHorzPolicy = ShowWhenNeeded;
    full.lFixedColumn = 0;
    return full;
}

// An existing window is refused before m_bOwnBorder is touched. The flag has to be set before the
// base call, since the window can be painted as soon as it exists.
BOOL GAXColourSwatchWnd::Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance,
                                UINT nID, UINT nStyle)
{
    if (m_hWnd)
        return FALSE;
    m_bOwnBorder = TRUE;
    return GAXSwatchWnd::Create(pParent, pt, lColumns, FullAppearance(appearance), nID, nStyle, 0);
}

BOOL GAXColourSwatchWnd::Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID,
                                UINT nStyle)
{
    if (m_hWnd)
        return FALSE;
    m_bOwnBorder = TRUE;
    return GAXSwatchWnd::Create(pParent, rc, FullAppearance(appearance), nID, nStyle, 0);
}

BOOL GAXColourSwatchWnd::Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance,
                                UINT nID)
{
    return Create(pParent, pt, lColumns, appearance, nID, WS_CHILD | WS_VISIBLE);
}

BOOL GAXColourSwatchWnd::Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID)
{
    return Create(pParent, rc, appearance, nID, WS_CHILD | WS_VISIBLE);
}

// Neighbouring outer rectangles overlap by the gap: with cells 10 wide, one runs from -2 to 12 and
// the next from 10 to 24, so R - 2 of one cell is L of the next. Each cell therefore leaves its
// right and bottom light lines to the neighbour and draws them itself only where the flags say
// there is none.
void GAXColourSwatchWnd::PaintBorder(CDC* const pDC, const GAXSwatchCell* const pCell, CRect rcOuter, CRect rcCell,
                                     tagBorderInfo info)
{
    if (!m_bOwnBorder)
    {
        GAXSwatchWnd::PaintBorder(pDC, pCell, rcOuter, rcCell, info);
        return;
    }
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
    const long L = rcOuter.left, T = rcOuter.top, R = rcOuter.right, B = rcOuter.bottom;
    // In the last row the cell to the left has run its dark bottom line two pixels into this
    // rectangle; stopping at B - 1 keeps that line unbroken.
    pDC->FillSolidRect(CRect(L, T, L + 1, !info.bNotLastRow && !info.bFirstColumn ? B - 1 : B), light);
    pDC->FillSolidRect(CRect(L + 1, T, R - 2, T + 1), light);
    if (info.bLastColumn)
        pDC->FillSolidRect(CRect(R - 2, T, R - 1, B - 1), light);
    if (!info.bNotLastRow)
        pDC->FillSolidRect(CRect(L + 2, B - 2, R - 2, B - 1), light);
    pDC->FillSolidRect(CRect(L + 1, info.bNotTopRow ? T : T + 1, L + 2, B), dark);
    // Above another row the line stops at R - 2, where the next cell's own lines begin; in the
    // last row it runs through to R.
    pDC->FillSolidRect(CRect(L + 1, B - 1, info.bNotLastRow ? R - 2 : R, B), dark);
    pDC->FillSolidRect(CRect(L + 1, T + 1, R - 2, T + 2), dark);
    pDC->FillSolidRect(CRect(R - 1, info.bLastColumn ? T : T + 1, R, B), dark);
}

// Returns the first match in list order, or null; cells of other classes are passed over.
GAXColourSwatchCell* GAXColourSwatchWnd::CellFromColour(COLORREF colour) const
{
    for (GAXSwatchCell* pCell : m_cells)
        if (auto* pColour = dynamic_cast<GAXColourSwatchCell*>(pCell); pColour && pColour->GetColour() == colour)
            return pColour;
    return nullptr;
}

// A negative start counts as 0. A start at or past the end returns FALSE and leaves lIndex as it
// was, whereas a search that finds nothing sets it to -1. To find the next duplicate, call again
// with the last index plus one.
BOOL GAXColourSwatchWnd::IndexFromColour(COLORREF colour, long& lIndex, long lStart) const
{
    lStart = std::max(lStart, 0L);
    if (lStart >= GetNumCells())
        return FALSE;
    lIndex = -1;
    for (long i = lStart; i < GetNumCells(); ++i)
        if (auto* pColour = dynamic_cast<const GAXColourSwatchCell*>(m_cells[i]);
            pColour && pColour->GetColour() == colour)
        {
            lIndex = i;
            return TRUE;
        }
    return FALSE;
}
