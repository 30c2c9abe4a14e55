/*
 * Clicks and types in a grid of layers, working out cell positions from the column headings, and
 * checks the cell's value and the news line that reports the change.
 */
#include "ShowcaseTest.h"

#include <scenes/lists/ListsIds.h>
#include <scenes/lists/grids/CellsIds.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/lists/grids/GAXContainerList.h>

namespace
{
constexpr int kLocked = 2;
constexpr int kStroke = 3;

class LayerGridScene : public ShowcaseTest
{
protected:
    /// The middle of a cell, found from the heading above it.
    POINT CellAt(int nRow, int nColumn) const
    {
        HWND hHeader = nullptr;
        for (const HWND hChild : ChildrenOf(layers))
        {
            if (HasWindowClass(hChild, WC_HEADERW))
                hHeader = hChild;
        }
        CRect rcItem;
        Header_GetItemRect(hHeader, nColumn, &rcItem);
        const int h = WindowRectIn(hHeader, layers).Height();
        // Rows are taken to be as high as the heading, and the list to be scrolled to its start.
        // With a heading of 20 pixels, the middle of row 2 is at 3 * 20 + 10 = 70.
        return At(layers, rcItem.CenterPoint().x, (nRow + 1) * h + h / 2);
    }

    CFrameWnd& frame = Open(L"lists");
    GAXContainerList& layers = dynamic_cast<GAXContainerList&>(*frame.GetDescendantWindow(IDC_CELLS_LAYERS));
};

TEST_F(LayerGridScene, AClickedMarkFlipsAndATypedStrokeShowsFormatted)
{
    const bool bWasLocked = layers.GetItemCheck(1, kLocked);
    user.Click(CellAt(1, kLocked));
    EXPECT_NE(layers.GetItemCheck(1, kLocked), bWasLocked);

    // The newline ends the edit; 0.1 inch is 0.1 * 25.4 = 2.54 mm.
    user.Click(CellAt(2, kStroke)).Type(L"0.1in\n");
    EXPECT_EQ(layers.GetItemText(2, kStroke), L"2.54 mm");
    EXPECT_EQ(TextOf(HandleOf(frame.GetDescendantWindow(IDC_LISTS_NEWS))), L"Stroke of Ink: 2.54 mm");
}
} // namespace
