/*
 * Checks how colour cells are found in a palette, which texts and sort order they give, and which
 * pixels the cells and the palette's border paint. Painting is tested by calling the paint methods
 * on an off-screen picture, so that single pixels can be compared. Cells are addressed by the
 * order in which they were added, until Sort changes it.
 */
#include "SwatchFixture.h"

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>

namespace
{
using namespace SwatchTests;

TEST_F(SwatchTest, LookupsByColourPassOverOtherCells)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    // A plain cell has no colour to match but still takes up index 0. The same colour at 1 and 3
    // shows where a search began.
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
        // 77 shows whether the search wrote a result. A failed search sets -1, but a start of 4,
        // past the last index 3, leaves the variable alone. A start of -5 finds the same cell as a
        // start of 0.
        long lIndex = 77;
        EXPECT_EQ(palette.IndexFromColour(test.colour, lIndex, test.lStart), test.bFound) << test.lStart;
        EXPECT_EQ(lIndex, test.lIndex) << test.lStart;
    }
}

TEST_F(SwatchTest, ColourCellsTellTheirValuesAndSortBlueFirst)
{
    GAXColourSwatchCell cell(RGB(10, 20, 30));
    // ToolTip appends to the text it is given, while StatusHint below replaces it.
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
    // A COLORREF keeps blue above green and red, so ordering by its number sorts by blue first:
    // RGB(0, 5, 0) is 1280 and RGB(0, 0, 1) is 65536.
    palette.Sort();
    std::vector<COLORREF> sorted;
    for (long i = 0; i < palette.GetNumCells(); ++i)
        sorted.push_back(static_cast<GAXColourSwatchCell*>(palette.CellFromIndex(i))->GetColour());
    EXPECT_EQ(sorted, (std::vector<COLORREF>{RGB(9, 0, 0), RGB(0, 5, 0), RGB(0, 0, 1), RGB(0, 0, 2)}));
    // The probe was never added to the palette, so TRUE has to make the search compare values, not
    // pointers.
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
    // All 144 pixels have the cell's colour: no part of the selection frame goes into the dragged
    // picture.
    EXPECT_EQ(paint(GAXSwatchCell::kPaintDragImage).Count(RGB(0, 128, 255)), rc.Width() * rc.Height());
}

TEST_F(SwatchTest, TheBorderStrokesFollowTheCellsPlaceInTheGrid)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = ::GetSysColor(COLOR_BTNSHADOW);
    // A fill that stands out from the usual light and dark, so a pixel that keeps it was not
    // painted.
    constexpr COLORREF kBack = RGB(255, 0, 255);
    // The outer rectangle of a cell in a middle column: its corner strokes change with the rows above and below.
    const CRect rcOuter(0, 0, 20, 20);
    const struct
    {
        BOOL bNotTopRow;
        BOOL bNotLastRow;
        COLORREF underCell;   // the light line above the bottom shadow, at (10, 18)
        COLORREF topLeft;     // where the left shadow meets the top highlight, at (1, 0)
        COLORREF bottomRight; // the end of the bottom shadow, at (18, 19)
    } cases[] = {
        {FALSE, FALSE, light, light, dark},
        {TRUE, FALSE, light, dark, dark},
        {FALSE, TRUE, kBack, light, kBack},
        {TRUE, TRUE, kBack, dark, kBack},
    };
    for (const auto& c : cases)
    {
        const Picture border = Picture::Drawn(rcOuter.Width(), rcOuter.Height(), [&](HDC hDC) {
            CDC* pDC = CDC::FromHandle(hDC);
            pDC->FillSolidRect(rcOuter, kBack);
            // With a row below, the bottom strokes are left out and (10, 18) and (18, 19) keep the
            // fill. With a row above, (1, 0) turns from light to dark. The strokes checked last
            // are the same in all four cases.
            palette.PaintBorder(pDC, nullptr, rcOuter, CRect(2, 2, 18, 18),
                                {FALSE, c.bNotTopRow, FALSE, c.bNotLastRow});
        });
        const auto place = testing::Message() << "not top " << c.bNotTopRow << ", not last " << c.bNotLastRow;
        EXPECT_EQ(border.At(10, 18), c.underCell) << place;
        EXPECT_EQ(border.At(1, 0), c.topLeft) << place;
        EXPECT_EQ(border.At(18, 19), c.bottomRight) << place;
        EXPECT_EQ(border.At(0, 10), light) << place;
        EXPECT_EQ(border.At(10, 1), dark) << place;
        EXPECT_EQ(border.At(19, 10), dark) << place;
    }
}
} // namespace
