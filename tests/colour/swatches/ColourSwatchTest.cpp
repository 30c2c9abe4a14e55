#include "SwatchFixture.h"

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>

namespace
{
using namespace SwatchTests;

TEST_F(SwatchTest, LookupsByColourPassOverOtherCells)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    palette.AddCell(-1, new GAXSwatchCell);
    palette.AddCell(-1, new GAXColourSwatchCell(RGB(1, 2, 3)));
    palette.AddCell(-1, new GAXColourSwatchCell(RGB(9, 9, 9)));
    palette.AddCell(-1, new GAXColourSwatchCell(RGB(1, 2, 3)));
    EXPECT_EQ(palette.CellFromColour(RGB(1, 2, 3)), palette.CellFromIndex(1));
    EXPECT_EQ(palette.CellFromColour(RGB(4, 4, 4)), nullptr);
    const struct
    {
        COLORREF colour;
        long lStart;
        BOOL bFound;
        long lIndex;
    } cases[] = {
        {RGB(1, 2, 3), 0, TRUE, 1},   {RGB(1, 2, 3), 2, TRUE, 3},   {RGB(1, 2, 3), -5, TRUE, 1},
        {RGB(4, 4, 4), 0, FALSE, -1}, {RGB(1, 2, 3), 4, FALSE, 77},
    };
    for (const auto& test : cases)
    {
        long lIndex = 77;
        EXPECT_EQ(palette.IndexFromColour(test.colour, lIndex, test.lStart), test.bFound) << test.lStart;
        EXPECT_EQ(lIndex, test.lIndex) << test.lStart;
    }
}

TEST_F(SwatchTest, ColourCellsTellTheirValuesAndSortBlueFirst)
{
    GAXColourSwatchCell cell(RGB(10, 20, 30));
    CString tip = L"Ink ";
    int bShow = 0;
    cell.ToolTip(tip, bShow);
    EXPECT_EQ(tip, L"Ink RGB[ 10, 20, 30 ]");
    EXPECT_EQ(bShow, 1);
    CString hint = L"gone";
    cell.StatusHint(hint, bShow);
    EXPECT_EQ(hint, L"Color - RGB[ 10, 20, 30 ]");

    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    for (const COLORREF colour : {RGB(0, 0, 2), RGB(9, 0, 0), RGB(0, 0, 1), RGB(0, 5, 0)})
        palette.AddCell(-1, new GAXColourSwatchCell(colour));
    palette.Sort();
    std::vector<COLORREF> sorted;
    for (long i = 0; i < palette.GetNumCells(); ++i)
        sorted.push_back(static_cast<GAXColourSwatchCell*>(palette.CellFromIndex(i))->GetColour());
    EXPECT_EQ(sorted, (std::vector<COLORREF>{RGB(9, 0, 0), RGB(0, 5, 0), RGB(0, 0, 1), RGB(0, 0, 2)}));
    GAXColourSwatchCell probe(RGB(0, 0, 1));
    EXPECT_EQ(palette.IndexFromCell(&probe, TRUE), 2);
}

TEST_F(SwatchTest, ASelectedColourHasADottedFrameExceptInTheDragImage)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    auto* pCell = new GAXColourSwatchCell(RGB(0, 128, 255));
    palette.AddCell(-1, pCell);
    pCell->Selected(TRUE);
    const CRect rc(0, 0, 12, 12);
    const auto paint = [&](long lPurpose) {
        return Picture::Drawn(rc.Width(), rc.Height(), [&](HDC hDC) {
            CDC* pDC = CDC::FromHandle(hDC);
            pCell->Paint(pDC, rc, {0, 0, lPurpose});
        });
    };
    const Picture framed = paint(GAXSwatchCell::kPaintWindow);
    EXPECT_GT(framed.Count(RGB(0, 0, 0)), 0);
    EXPECT_GT(framed.Count(RGB(255, 255, 255)), 0);
    EXPECT_EQ(framed.At(6, 6), RGB(0, 128, 255));
    EXPECT_EQ(paint(GAXSwatchCell::kPaintDragImage).Count(RGB(0, 128, 255)), rc.Width() * rc.Height());
}
} // namespace
