/*
 * Tests the swatch window from outside: simulated clicks, drags and scroll messages go in, and the
 * logged notifications, cell rectangles and pixels are compared. Some tests act through
 * form.onCommand, inside a notification, where cells or the window itself are destroyed while the
 * window's own handler is still running. Others follow who owns a cell that containers, copies and
 * windows share, counted by CountedCell::alive. After cells or sizes change, user.Settle runs
 * before scroll bars are read.
 */
#include "SwatchFixture.h"
#include "SwatchTestIds.h"

#include <support/Leaks.h>

namespace
{
using namespace SwatchTests;
using W = GAXSwatchWnd;

// Only the place of SWN_SELECTED differs: SelectOnPress reports it before the button goes down in
// the log, SelectOnRelease between the release and the click.
TEST_F(SwatchTest, AClickReportsInTheOrderOfTheSelectionBehaviour)
{
    const struct
    {
        W::SelChangeBehaviour behaviour;
        std::vector<int> codes;
    } cases[] = {
        {W::SelectOnRelease, {W::SWN_LBUTTONDOWN, W::SWN_LBUTTONUP, W::SWN_SELECTED, W::SWN_LBUTTONCLK}},
        {W::SelectOnPress, {W::SWN_SELECTED, W::SWN_LBUTTONDOWN, W::SWN_LBUTTONUP, W::SWN_LBUTTONCLK}},
    };
    for (const auto& test : cases)
    {
        GAXColourSwatchWnd palette;
        MakePalette(palette, 20, CRect(0, 0, 200, 100));
        palette.SetSelBehaviour(test.behaviour);
        // Drops whatever creating and filling the palette sent, so the click's codes stand alone.
        log.Clear();
        user.Click(CentreOf(palette, 3));
        EXPECT_EQ(Codes(), test.codes);
        EXPECT_EQ(palette.GetCurSel(), 3);
    }
}

TEST_F(SwatchTest, AClickInAGapOrBesideTheGridReportsNothing)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 4, CRect(0, 0, 200, 100));
    const CRect rc = palette.AreaFromCell(palette.CellFromIndex(0));
    // The right and bottom of a rectangle lie just outside it, so the first two points hit the
    // first pixel of a 2-pixel gap. Four cells take 4 * 18 = 72 pixels, which leaves x = 190
    // beside the grid.
    for (const CPoint ptClient : {CPoint(rc.right, rc.top + 4), CPoint(rc.left + 4, rc.bottom), CPoint(190, 10)})
    {
        CPoint pt = ptClient;
        palette.ClientToScreen(&pt);
        log.Clear();
        user.Click(pt);
        EXPECT_TRUE(Codes().empty()) << ptClient.x << ", " << ptClient.y;
    }
    EXPECT_EQ(palette.SelectionSize(), 0);
}

TEST_F(SwatchTest, CtrlClickTogglesOneCellOnlyWithMultiSelect)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 10, CRect(0, 0, 200, 100));
    user.Click(CentreOf(palette, 1));
    user.KeyDown(VK_CONTROL).Click(CentreOf(palette, 4)).KeyUp(VK_CONTROL);
    EXPECT_EQ(palette.SelectionSize(), 1) << "without multi-select Ctrl changes nothing";
    palette.EnableMultiSelect(TRUE);
    // A plain click starts over with cell 1 alone. The Ctrl clicks then add 4 and 6 and take 1
    // away, which leaves 4 and 6 in that order.
    user.Click(CentreOf(palette, 1));
    user.KeyDown(VK_CONTROL).Click(CentreOf(palette, 4)).Click(CentreOf(palette, 6)).Click(CentreOf(palette, 1));
    user.KeyUp(VK_CONTROL);
    EXPECT_EQ(palette.SelectionSize(), 2);
    EXPECT_EQ(palette.SelectedCell(0), palette.CellFromIndex(4));
    EXPECT_EQ(palette.SelectedCell(1), palette.CellFromIndex(6));
}

// Runs 16 rounds: eight notifications, each with one cell and with all cells deleted inside it.
// When the handler returns, the window still has the rest of the click to deal with and must not
// touch the cell it has just reported.
TEST_F(SwatchTest, AParentMayDeleteTheCellDuringANotification)
{
    const struct
    {
        int nCode;
        bool bRight;
    } notifications[] = {{W::SWN_LBUTTONDOWN, false}, {W::SWN_LBUTTONUP, false},     {W::SWN_SELECTED, false},
                         {W::SWN_LBUTTONCLK, false},  {W::SWN_RBUTTONDOWN, true},    {W::SWN_RBUTTONUP, true},
                         {W::SWN_RBUTTONCLK, true},   {W::SWN_CELLCONTEXTMENU, true}};
    for (const auto& notification : notifications)
        for (const bool bAll : {false, true})
        {
            GAXColourSwatchWnd palette;
            MakePalette(palette, 6, CRect(0, 0, 200, 100));
            palette.EnableInContextPerCell(TRUE);
            form.onCommand = [&](int nGot) {
                // The count keeps the deletion to one per round, as notifications after it find 5
                // cells or none.
                if (nGot != notification.nCode || palette.GetNumCells() != 6)
                    return TRUE;
                if (bAll)
                    palette.DeleteAll();
                else
                    palette.DelCell(2);
                return TRUE;
            };
            if (notification.bRight)
                user.RightClick(CentreOf(palette, 2));
            else
                user.Click(CentreOf(palette, 2));
            // Leaving and coming back over a neighbour makes the window use what it remembers of
            // hover and press, which must no longer lead to a deleted cell.
            user.MoveTo(At(host, 5, 300)).MoveTo(CentreOf(palette, 1));
            EXPECT_EQ(palette.GetNumCells(), bAll ? 0 : 5) << notification.nCode;
            // The handler refers to this round's palette, which is destroyed at the closing brace.
            form.onCommand = nullptr;
        }
}

TEST_F(SwatchTest, ScrollingReachesTheLastRowAndTheBarComesAndGoes)
{
    GAXColourSwatchWnd palette;
    // Five columns of 18 pixels fit into 92, so 12 cells make 3 rows, 54 of the 60 pixels. The 40
    // cells added below make that at least 11 rows, or 198 pixels.
    MakePalette(palette, 12, CRect(0, 0, 92, 60));
    EXPECT_FALSE(palette.GetStyle() & WS_VSCROLL) << "all cells fit";
    for (int i = 0; i < 40; ++i)
        palette.AddCell(-1, new GAXColourSwatchCell(RGB(0, 0, i)));
    user.Settle();
    EXPECT_TRUE(palette.GetStyle() & WS_VSCROLL);
    const long lLast = palette.GetNumCells() - 1;
    // More steps than there are rows, so the last ones also push against the end.
    for (int i = 0; i < 40; ++i)
        palette.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    user.Settle();
    const CRect rcLast = palette.AreaFromCell(palette.CellFromIndex(lLast));
    CRect rcClient;
    palette.GetClientRect(rcClient);
    EXPECT_TRUE(CRect().IntersectRect(rcLast, rcClient)) << "the last cell is in view";
    palette.DeleteAll();
    user.Settle();
    EXPECT_FALSE(palette.GetStyle() & WS_VSCROLL);
}

TEST_F(SwatchTest, OneCellPerRowScrollsToTheEnd)
{
    GAXSwatchWnd wnd;
    W::tagCreateAppearance look;
    // Not even one cell of 300 pixels fits into a window of 120, yet the layout has to use one
    // column.
    look.lCellWidth = 300;
    look.lCellHeight = 20;
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 120, 70), look, kSwatchId));
    for (int i = 0; i < 10; ++i)
        wnd.AddCell(-1, new GAXSwatchCell);
    user.Settle();
    for (int i = 0; i < 20; ++i)
        wnd.SendMessage(WM_VSCROLL, SB_LINEDOWN);
    SCROLLINFO info{sizeof info, SIF_ALL};
    wnd.GetScrollInfo(SB_VERT, &info);
    // The highest position that a scroll bar with this range and page can reach.
    EXPECT_EQ(info.nPos, info.nMax - static_cast<int>(info.nPage) + 1);
    EXPECT_GT(info.nPos, 0);
}

TEST_F(SwatchTest, PageKeysInOneCellPerRowMoveByTheRowsInView)
{
    GAXSwatchWnd wnd;
    W::tagCreateAppearance look;
    look.lCellWidth = 300;
    look.lCellHeight = 20;
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 120, 90), look, kSwatchId));
    for (int i = 0; i < 10; ++i)
        wnd.AddCell(-1, new GAXSwatchCell);
    user.Settle();
    CRect rcClient;
    wnd.GetClientRect(rcClient);
    // Counts whole rows only, from the client area, which borders and scroll bars can make smaller
    // than the 90 pixels asked for.
    const int nRows = rcClient.Height() / look.lCellHeight;
    ASSERT_GT(nRows, 1);
    wnd.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), nRows);
    wnd.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 2 * nRows);
    wnd.SendMessage(WM_VSCROLL, SB_PAGEUP);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), nRows);
}

TEST_F(SwatchTest, TheBackgroundImageScrollsWithTheCells)
{
    constexpr COLORREF kUpper = RGB(0xc0, 0x60, 0x30);
    constexpr COLORREF kLower = RGB(0x30, 0x60, 0xc0);
    constexpr int kTileHeight = 10;
    GAXSwatchWnd wnd;
    W::tagCreateAppearance look;
    look.lGapX = 4;
    look.lCellWidth = 16;
    look.lCellHeight = 16;
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 200, 100), look, kSwatchId));
    // At most ten columns fit, so there are 60 rows or more and position 37 can be reached.
    for (int i = 0; i < 600; ++i)
        wnd.AddCell(-1, new GAXSwatchCell);
    ASSERT_TRUE(wnd.SetBkImage(IDB_TEST_SWATCH_STRIPES));
    // Positions count rows of 16 pixels. At 37 the view starts 592 pixels down, 2 pixels into a
    // tile, so 3 lines of the upper colour come before the lower one. A background that stood
    // still would show 5.
    for (const int nPos : {0, 37})
    {
        wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPos));
        wnd.Invalidate();
        user.Settle();
        ASSERT_EQ(wnd.GetScrollPos(SB_VERT), nPos);
        // In the gap after the first column, as tiled from the top of the first row.
        const Picture shown = CaptureClient(wnd);
        for (int y = 0; y < 20; ++y)
            EXPECT_EQ(shown.At(look.lCellWidth + 1, y),
                      (y + nPos * look.lCellHeight) % kTileHeight < kTileHeight / 2 ? kUpper : kLower)
                << nPos << " " << y;
    }
}

TEST_F(SwatchTest, NoCellSizeLaysOutNothing)
{
    GAXSwatchWnd wnd;
    // The default appearance has no cell size, so no columns can be worked out from the window's
    // width. The cell is kept all the same, with an empty rectangle that a click cannot hit.
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 120, 70), W::tagCreateAppearance{}, kSwatchId));
    wnd.AddCell(-1, new GAXSwatchCell);
    user.Click(At(wnd, 1, 1));
    user.Settle();
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(wnd.AreaFromCell(wnd.CellFromIndex(0)).IsRectEmpty());
}

TEST_F(SwatchTest, ContainerCellsHaveOneOwner)
{
    // The counter is static and shared by all tests, so those that compare it start it from 0.
    CountedCell::alive = 0;
    {
        GAXSwatchCellContainer container;
        for (int i = 0; i < 5; ++i)
            container.AddCell(new CountedCell);
        const GAXSwatchCellContainer copy(container);
        GAXColourSwatchWnd palette;
        MakePalette(palette, 0, CRect(0, 0, 200, 100));
        // With TRUE the container stays the owner, and emptying the palette deletes nothing. With
        // FALSE below, the palette may delete: its cell 0 goes, and both the container and its
        // copy drop from 5 to 4.
        palette.AddCells(container, TRUE);
        palette.DeleteAll();
        EXPECT_EQ(CountedCell::alive, 5) << "the container still owns them";
        palette.AddCells(container, FALSE);
        palette.DelCell(0);
        EXPECT_EQ(CountedCell::alive, 4);
        EXPECT_EQ(container.GetNumCells(), 4) << "a deleted cell leaves the container";
        EXPECT_EQ(copy.GetNumCells(), 4);
    }
    // Palette, copy and container are destroyed in that order, although all of them may list the
    // same cells. A count above 0 would mean a cell left over, one below 0 a cell deleted twice.
    EXPECT_EQ(CountedCell::alive, 0);
}

TEST_F(SwatchTest, CellsDeletedElsewhereCostAContainerThatNeverHeldThemNothing)
{
    // Has to be alive while the 50 other cells are deleted: if it kept a note of each deleted cell
    // that was not its own, those notes would show up as leaked blocks.
    GAXSwatchCellContainer longLived;
    longLived.AddCell(new CountedCell);
    EXPECT_TRUE(LeaksNoHeapBlocks([] {
        GAXSwatchCellContainer cells;
        for (int i = 0; i < 50; ++i)
            cells.AddCell(new CountedCell);
        cells.DelCell(0);
    }));
    EXPECT_EQ(longLived.GetNumCells(), 1);
}

TEST_F(SwatchTest, AContainerGivenACopyOfItselfKeepsNoCellThatItDeleted)
{
    CountedCell::alive = 0;
    GAXSwatchCellContainer original;
    original.AddCell(new CountedCell);
    const GAXSwatchCellContainer copy(original);
    // The assignment deletes the cell that original owned, which is the very cell the copy lists.
    // It has to vanish from the copy as well, or original would take back a pointer to a deleted
    // cell.
    original = copy;
    EXPECT_EQ(CountedCell::alive, 0);
    EXPECT_EQ(original.GetNumCells(), 0);
    EXPECT_EQ(copy.GetNumCells(), 0);
}

TEST_F(SwatchTest, ACellThatLeavesItsWindowForgetsIt)
{
    GAXSwatchCellContainer container;
    container.AddCell(new CountedCell);
    {
        GAXColourSwatchWnd palette;
        MakePalette(palette, 0, CRect(0, 0, 200, 100));
        // The container outlives the palette and keeps the cell, so the cell has to lose its link
        // to the window when the palette goes. The mouse is put over it to make it the hover cell
        // at that moment.
        palette.AddCells(container, TRUE);
        user.MoveTo(CentreOf(palette, 0));
    }
    GAXSwatchCell* pCell = container.CellFromIndex(0);
    EXPECT_EQ(pCell->GetCellDim(), CSize(0, 0));
    // There is no window left to repaint, so these calls may change only the cell itself.
    pCell->Invalidate();
    static_cast<GAXColourSwatchCell*>(pCell)->AlterColour(RGB(1, 2, 3));
    pCell->Selected(TRUE);
    EXPECT_TRUE(pCell->IsSelected());
}

TEST_F(SwatchTest, DraggingACellOutReportsTheDrop)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 6, CRect(0, 0, 200, 100));
    palette.EnableDragDrop(TRUE);
    CWnd* pDropWnd = nullptr;
    GAXSwatchCell* pDropped = nullptr;
    CPoint ptDrop;
    form.onCommand = [&](int nCode) {
        if (nCode == W::SWN_ENDDRAG)
            palette.GetDropInfo(&pDropWnd, ptDrop, &pDropped);
        return TRUE;
    };
    const CPoint pt = CentreOf(palette, 2);
    user.Press(pt).MoveTo(pt + CPoint(4, 0));
    EXPECT_FALSE(palette.InDrag()) << "4 pixels start no drag";
    // Back to the start, then 3 across and 4 down. That is a distance of 5, though neither axis
    // exceeds the 4 pixels that started nothing above: the threshold applies to the straight
    // distance.
    user.MoveTo(pt + CPoint(0, 0)).MoveTo(pt + CPoint(3, 4));
    EXPECT_TRUE(palette.InDrag());
    CRect rcHost;
    ::GetWindowRect(host, rcHost);
    const CPoint ptTarget(rcHost.left + 300, rcHost.top + 200);
    user.MoveTo(ptTarget).Release();
    form.onCommand = nullptr;
    const std::vector<int> codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_NE(std::find(codes.begin(), codes.end(), W::SWN_BEGINDRAG), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), W::SWN_MOVEDRAG), codes.end());
    EXPECT_EQ(codes.back(), W::SWN_ENDDRAG);
    EXPECT_EQ(pDropped, palette.CellFromIndex(2));
    ASSERT_TRUE(pDropWnd);
    CPoint ptScreen = ptDrop;
    // The drop point is in client coordinates of the window it fell on, so it is converted before
    // the comparison.
    pDropWnd->ClientToScreen(&ptScreen);
    EXPECT_EQ(ptScreen, ptTarget);
    EXPECT_FALSE(palette.InDrag());
}

TEST_F(SwatchTest, APaletteClosedDuringADragTakesThePictureWithIt)
{
    for (const int nClosingCode : {W::SWN_BEGINDRAG, W::SWN_MOVEDRAG})
    {
        GAXColourSwatchWnd palette;
        MakePalette(palette, 6, CRect(0, 0, 200, 100));
        palette.EnableDragDrop(TRUE);
        bool bPictureShown = false;
        form.onCommand = [&](int nCode) {
            if (nCode == nClosingCode)
            {
                // With null pointers, ImageList_GetDragImage only tells whether there is a drag
                // image. Seeing one here gives the check for none after the closing its meaning.
                bPictureShown = ::ImageList_GetDragImage(nullptr, nullptr) != nullptr;
                // Only the window goes here. The C++ object lives to the end of the round and is
                // asked below whether it is still dragging.
                palette.DestroyWindow();
            }
            return TRUE;
        };
        const CPoint pt = CentreOf(palette, 2);
        user.Press(pt).MoveTo(pt + CPoint(8, 0)).MoveTo(pt + CPoint(30, 20));
        form.onCommand = nullptr;
        EXPECT_TRUE(bPictureShown) << nClosingCode;
        EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr) << nClosingCode;
        EXPECT_EQ(::GetCapture(), nullptr) << nClosingCode;
        EXPECT_FALSE(palette.InDrag()) << nClosingCode;
        // The simulated button is still down and would get in the way of the next round's press.
        user.Release();
    }
}
} // namespace

namespace
{
using namespace SwatchTests;
using W = GAXSwatchWnd;

TEST_F(SwatchTest, AnAlwaysShownBarIsOnlyDisabledWhileTheCellsFit)
{
    GAXSwatchWnd wnd;
    W::tagCreateAppearance look;
    look.lCellWidth = 20;
    look.lCellHeight = 20;
    look.lVertPolicy = W::AlwaysShown;
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 120, 70), look, kSwatchId));
    wnd.AddCell(-1, new GAXSwatchCell);
    user.Settle();
    SCROLLBARINFO bar{sizeof bar};
    ::GetScrollBarInfo(wnd, OBJID_VSCROLL, &bar);
    EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
    EXPECT_TRUE(bar.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) << "the down arrow";
    // 31 cells in at most 6 columns need 6 rows or more, 120 pixels in a window of 70, so now the
    // bar has something to scroll.
    for (int i = 0; i < 30; ++i)
        wnd.AddCell(-1, new GAXSwatchCell);
    user.Settle();
    ::GetScrollBarInfo(wnd, OBJID_VSCROLL, &bar);
    EXPECT_FALSE(bar.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
}

TEST_F(SwatchTest, SingleSelectionCallsBreakTheContractWithMultiSelect)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 5, CRect(0, 0, 200, 100));
    EXPECT_TRUE(palette.SetCurSel(2));
    EXPECT_EQ(palette.GetCurSel(), 2);
    EXPECT_FALSE(palette.SetCurSel(5));
    palette.EnableCell(3, FALSE);
    EXPECT_TRUE(palette.SetCurSel(3)) << "even a disabled cell";
    palette.EnableMultiSelect(TRUE);
    EXPECT_EQ(palette.SelectionSize(), 1);
    // Declared only now, so that it does not cover the legitimate calls above. With multi-select
    // on, both calls below answer with a failure value, even though one cell is selected.
    ExpectedReports reports(Report::Contract);
    EXPECT_EQ(palette.GetCurSel(), -1);
    EXPECT_FALSE(palette.SetCurSel(1));
}
} // namespace

namespace
{
using namespace SwatchTests;

TEST_F(SwatchTest, NarrowingThePaletteReflowsItsColumnsAndBringsTheBar)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 40, CRect(0, 0, 200, 100));
    const auto rowOf = [&](long lIndex) { return palette.AreaFromCell(palette.CellFromIndex(lIndex)).top; };
    EXPECT_FALSE(palette.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(rowOf(10), rowOf(0)) << "eleven columns";
    // At 100 pixels at most five columns fit, so 40 cells need 8 rows or more, at least 144
    // pixels, and the bar appears. Cell 10 drops from the first row to the third.
    palette.MoveWindow(CRect(0, 0, 100, 100));
    user.Settle();
    EXPECT_TRUE(palette.GetStyle() & WS_VSCROLL);
    EXPECT_GT(rowOf(10), rowOf(0));
    palette.MoveWindow(CRect(0, 0, 200, 100));
    user.Settle();
    EXPECT_FALSE(palette.GetStyle() & WS_VSCROLL);
    // Eleven columns take 198 of the 200 pixels, so they come back only when the width is worked
    // out without the bar.
    EXPECT_EQ(rowOf(10), rowOf(0));
}
} // namespace

namespace
{
using namespace SwatchTests;
using W = GAXSwatchWnd;

/// A cell that counts the times the mouse came over it.
class HoveredCell : public GAXColourSwatchCell
{
public:
    HoveredCell() : GAXColourSwatchCell(RGB(90, 90, 90)) {}
    // Passes the call on, so the cell still behaves as a colour cell while it counts.
    void OnMouseEntering(UINT nFlags, CPoint pt) override
    {
        ++nEntered;
        GAXColourSwatchCell::OnMouseEntering(nFlags, pt);
    }
    int nEntered = 0;
};

TEST_F(SwatchTest, LeavingTheWindowHoversNoCellAtItsCorner)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 0, CRect(0, 0, 200, 100));
    auto* pCorner = new HoveredCell;
    palette.AddCell(-1, pCorner);
    for (int i = 0; i < 5; ++i)
        palette.AddCell(-1, new GAXColourSwatchCell(RGB(i, 0, 0)));
    user.MoveTo(CentreOf(palette, 3));
    // WM_MOUSELEAVE carries no position, and its lParam is 0. Read as a point, that would be the
    // place of the first cell.
    for (int i = 0; i < 2; ++i) // the second time there is no hover cell
        palette.SendMessage(WM_MOUSELEAVE);
    user.Settle();
    EXPECT_EQ(pCorner->nEntered, 0) << "the first cell lies at (0, 0) of the borderless grid";
}

TEST_F(SwatchTest, APressThatLosesTheCaptureStartsNoDrag)
{
    GAXColourSwatchWnd palette;
    MakePalette(palette, 6, CRect(0, 0, 200, 100));
    palette.EnableDragDrop(TRUE);
    const CPoint pt = CentreOf(palette, 2);
    // The press could lead to a drag. Once the form has taken the capture and let it go, the
    // button is still down, but moves well past the drag distance must start nothing.
    user.Press(pt);
    ::SetCapture(form.m_hWnd);
    ::ReleaseCapture();
    user.MoveTo(pt + CPoint(10, 10)).MoveTo(pt + CPoint(20, 20));
    EXPECT_FALSE(palette.InDrag());
    user.Release().MoveTo(pt).MoveTo(pt + CPoint(20, 20));
    EXPECT_FALSE(palette.InDrag());
    // The log covers the whole test, so a drag that began and ended between the checks would show
    // too.
    const std::vector<int> codes = Codes();
    EXPECT_EQ(std::find(codes.begin(), codes.end(), W::SWN_BEGINDRAG), codes.end());
}
} // namespace

namespace
{
using namespace SwatchTests;
using W = GAXSwatchWnd;

TEST_F(SwatchTest, CellsHandedOverAtOnceLieBesideAnAlwaysShownBar)
{
    GAXSwatchWnd wnd;
    W::tagCreateAppearance look;
    look.lCellWidth = 20;
    look.lCellHeight = 20;
    look.lVertPolicy = W::AlwaysShown;
    ASSERT_TRUE(wnd.Create(&form, CRect(0, 0, 130, 70), look, kSwatchId, WS_CHILD | WS_VISIBLE | WS_BORDER, 0));
    GAXSwatchCellContainer cells;
    for (int i = 0; i < 40; ++i)
        cells.AddCell(new GAXSwatchCell);
    // All cells arrive in one call, so the columns have to be counted with the bar's width already
    // taken off. The full 130 pixels would hold 6 columns, the last ending at 120, underneath the
    // bar.
    wnd.AddCells(cells, FALSE);
    user.Settle();
    CRect rcClient;
    wnd.GetClientRect(rcClient);
    for (long i = 0; i < wnd.GetNumCells(); ++i)
        EXPECT_LE(wnd.AreaFromCell(wnd.CellFromIndex(i)).right, rcClient.right) << i;
}
} // namespace
