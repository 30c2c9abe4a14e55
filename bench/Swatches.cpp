// A palette scrolled by one row and repainted at the end of 50,000 cells, against the same at the end of 2,000, with
// the window full in both; and 50,000 cells added and sorted, against 5,000.

#include "Benchmark.h"

#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>

namespace
{
constexpr long kCell = 16;
constexpr long kManyCells = 50000;
constexpr long kFewCells = 2000;
constexpr long kFewToFill = 5000;
constexpr UINT kPaletteId = 100;
const CRect kPlace(0, 0, 400, 300);

/// A colour that spreads the cells across the whole order, so that sorting has work to do.
COLORREF Scattered(long i)
{
    return static_cast<COLORREF>((static_cast<unsigned long>(i) * 2654435761u) & 0xFFFFFF);
}

class Palette
{
public:
    Palette(const HostWindow& host, long lCells)
    {
        m_palette.Create(CWnd::FromHandle(host), kPlace,
                         GAXColourSwatchWnd::tagCreateAppearance{0, GAXSwatchWnd::RegularLook, kCell, kCell},
                         kPaletteId);
        GAXSwatchCellContainer cells;
        for (long i = 0; i < lCells; ++i)
            cells.AddCell(new GAXColourSwatchCell(Scattered(i)));
        m_palette.AddCells(cells, FALSE);
        m_palette.SendMessage(WM_VSCROLL, SB_BOTTOM);
        for (int i = 0; i < 2; ++i)
            ScrollTo(LastPosition() - i);
    }

    /// Up one row and back, each painted at once.
    void ScrollAtTheEnd()
    {
        ScrollTo(LastPosition() - 1);
        ScrollTo(LastPosition());
    }

private:
    int LastPosition()
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        m_palette.GetScrollInfo(SB_VERT, &info);
        return info.nMax - static_cast<int>(info.nPage) + 1;
    }

    void ScrollTo(int nPos) { m_palette.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPos)); }

    GAXColourSwatchWnd m_palette;
};

const Benchmark swatchScroll("swatch-scroll", 1.5, [] {
    const HostWindow host;
    Palette many(host, kManyCells);
    Palette few(host, kFewCells);
    return Compare([&] { many.ScrollAtTheEnd(); }, [&] { few.ScrollAtTheEnd(); });
});

Work Fill(const HostWindow& host, long lCells)
{
    return [&host, lCells] {
        GAXColourSwatchWnd palette;
        palette.Create(CWnd::FromHandle(host), kPlace,
                       GAXColourSwatchWnd::tagCreateAppearance{0, GAXSwatchWnd::RegularLook, kCell, kCell}, kPaletteId);
        GAXSwatchCellContainer cells;
        for (long i = 0; i < lCells; ++i)
            cells.AddCell(new GAXColourSwatchCell(Scattered(i)));
        palette.AddCells(cells, FALSE);
        palette.Sort();
        Keep(palette.GetNumCells());
    };
}

const Benchmark swatchFill("swatch-fill", 15, [] {
    const HostWindow host;
    return Compare(Fill(host, kManyCells), Fill(host, kFewToFill));
});
} // namespace
