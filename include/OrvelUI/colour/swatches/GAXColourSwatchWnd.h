#pragma once

#include <OrvelUI/colour/swatches/GAXSwatchCell.h>
#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>

/// A cell that shows one colour as a solid patch; a selected one has a dotted black and white frame. Its tooltip and
/// status text give the red, green and blue values. Cells of colours sort by the COLORREF as a number, blue first.
class ORVELUI_API GAXColourSwatchCell : public GAXSwatchCell
{
public:
    explicit GAXColourSwatchCell(COLORREF colour) : m_colour(colour) {}
    ~GAXColourSwatchCell() override = default;

    COLORREF GetColour() const { return m_colour; }
    /// Repaints the cell at once when the colour changes.
    void AlterColour(COLORREF colour);

    void Paint(CDC* const pDC, CRect rc, tagPaintInfo info) override;
    /// Appends the RGB text to the text given.
    void ToolTip(CString& text, int& bShow) override;
    /// Replaces the text given.
    void StatusHint(CString& text, int& bShow) override;
    /// Against a cell of another kind both answer TRUE.
    BOOL operator==(const GAXSwatchCell& other) const override;
    BOOL operator<(const GAXSwatchCell& other) const override;

protected:
    COLORREF m_colour;
};

/// A palette: a swatch window of colour cells with 2-pixel gaps, painted as a grid of light and dark lines in the
/// button colours, and lookups by colour. The lookups pass over cells of other kinds.
class ORVELUI_API GAXColourSwatchWnd : public GAXSwatchWnd
{
    DECLARE_DYNAMIC(GAXColourSwatchWnd)

public:
    /// Sizes in pixels; the look is a GAXSwatchWnd::ScrollBarLook.
    struct tagCreateAppearance
    {
        long lCellCount = 0;
        long lScrollBarLook = RegularLook;
        long lCellWidth = 0;
        long lCellHeight = 0;
    };

    GAXColourSwatchWnd() = default;
    ~GAXColourSwatchWnd() override = default;

    using GAXSwatchWnd::Create;
    /// As the swatch window's forms, with the palette's gaps, border and bars. Each answers 0 when the window exists
    /// already or cannot be made.
    virtual BOOL Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID,
                        UINT nStyle);
    virtual BOOL Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID, UINT nStyle);
    virtual BOOL Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID);
    virtual BOOL Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID);

    void PaintBorder(CDC* const pDC, const GAXSwatchCell* const pCell, CRect rcOuter, CRect rcCell,
                     tagBorderInfo info) override;

    /// The first colour cell of that colour in display order, or null.
    GAXColourSwatchCell* CellFromColour(COLORREF colour) const;
    /// Searches from `lStart` (a negative start counts as 0). FALSE leaves the index alone when the start lies past
    /// the end, and sets it to -1 when nothing matches.
    BOOL IndexFromColour(COLORREF colour, long& lIndex, long lStart) const;

protected:
    DECLARE_MESSAGE_MAP()

    BOOL m_bOwnBorder = FALSE;

private:
    static GAXSwatchWnd::tagCreateAppearance FullAppearance(const tagCreateAppearance& appearance);
};
