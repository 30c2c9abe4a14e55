/*
 * Times the repainting of the last page of a grid with 20,000 rows against one with 200. Both
 * grids have the same size and columns and share a host window, so the ratio shows what the number
 * of rows adds to a paint.
 */
#include "Benchmark.h"

#include <OrvelUI/lists/grids/GAXContainerList.h>

namespace
{
constexpr int kColumns = 6;
constexpr int kColumnWidth = 90;

/// A grid of so many rows of six columns, one of each kind and two of text, scrolled to its last page.
class FilledGrid
{
public:
    FilledGrid(CWnd* pParent, int nRows, int nTop)
    {
        // The grids are 400 high and start at 0 and 450, so neither covers the other. nTop also
        // sets them apart by ID, as 1 and 451.
        CRect rc(0, nTop, kColumns * kColumnWidth + 30, nTop + 400);
        m_grid.Create(L"", rc, pParent, 1 + nTop, WS_CHILD | WS_VISIBLE | WS_HSCROLL);
        const UINT types[kColumns] = {GAXCONTAINER_TEXT,   GAXCONTAINER_CHECK, GAXCONTAINER_UNIT,
                                      GAXCONTAINER_COLOUR, GAXCONTAINER_TEXT,  GAXCONTAINER_BLANK};
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
            m_grid.InsertColumn(nColumn, L"Column", kColumnWidth, types[nColumn]);
        KTUnit minimum(0, KTUnit::Millimetres);
        KTUnit maximum(1000, KTUnit::Millimetres);
        for (int nRow = 0; nRow < nRows; ++nRow)
        {
            m_grid.InsertItem(nRow);
            m_grid.SetItemText(nRow, 0, CString::Formatted(L"Layer %d", nRow + 1));
            m_grid.SetItemCheck(nRow, 1, nRow % 2 == 0);
            m_grid.SetItemUnitId(nRow, 2, KTUnit::Millimetres, minimum, maximum);
            // Stays between 0 and 999, within the limits set just above.
            m_grid.SetItemText(nRow, 2, CString::Formatted(L"%d", nRow % 1000));
            // The remainders keep each channel within a byte: row 300 gives 44, 128 and 211.
            m_grid.SetItemColour(nRow, 3, RGB(nRow % 256, 128, 255 - nRow % 256));
            m_grid.SetItemText(nRow, 4, L"Normal");
        }
        // The page size is read once the rows are in. With 20 rows to a page, the small grid would
        // scroll to 200 - 20 = 180. The position travels in the upper 16 bits of wParam, which
        // limits how many rows a grid here can have.
        SCROLLINFO info{.cbSize = sizeof(SCROLLINFO)};
        m_grid.GetScrollInfo(SB_VERT, &info, SIF_PAGE);
        m_grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nRows - static_cast<int>(info.nPage)));
    }

    void Repaint() { m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

private:
    GAXContainerList m_grid;
};

const Benchmark gridPaint("grid-paint", 1.5, [] {
    const HostWindow host(800, 900);
    CWnd* pParent = CWnd::FromHandle(host);
    FilledGrid large(pParent, 20000, 0);
    FilledGrid small(pParent, 200, 450);
    return Compare([&] { large.Repaint(); }, [&] { small.Repaint(); });
});
} // namespace
