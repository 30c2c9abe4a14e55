/*
 * Drives a live GAXContainerList with simulated clicks, keys and scroll messages, and checks what
 * its cells hold, what its parent is told, where it has scrolled to and what it has painted. The
 * fixture puts a host window, a reflecting form and the grid inside one another. Most tests fill
 * the grid through Make, while those that need other columns or styles create it themselves. Row
 * and column numbers become screen points by plain arithmetic on a fixed row height and column
 * width, so those points hold only at 96 DPI and with the columns unscrolled and unresized.
 * Results are read back from the grid's accessors, the form's list of notifications and captured
 * pictures.
 */
#include <support/Support.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/units/GAXUnitEdit.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/lists/grids/GAXContainerList.h>

namespace
{
constexpr UINT kGridID = 140;
// The header is as high as a row, so the first row starts at y = 17 in the grid's client area. The
// test at 144 DPI cannot use this number and works with 26 instead.
constexpr int kRowHeight = 17;
// The values are the column indices that Make inserts in this order. kColumns is their number, and
// so also the first index outside the grid, which the test of bad indices uses.
enum Column
{
    kName,
    kShown,
    kWidth,
    kColour,
    kColumns
};
constexpr int kColumnWidth = 80;

KTUnit Millimetres(double d)
{
    return {d, KTUnit::Millimetres};
}

/// Lets a test look at what a deriving host sees.
class Grid : public GAXContainerList
{
public:
    using GAXContainerList::GetItem;
    using GAXContainerList::SendNotify;

    int FirstVisibleRow() const { return m_nFirstVisibleRow; }
    // Measured in the grid's own coordinates, so it turns negative as the columns scroll: 30
    // pixels to the right give -30.
    int HeaderLeft() const { return WindowRectIn(m_header, m_hWnd).left; }
    int HeaderHeight() const { return WindowRectIn(m_header, m_hWnd).Height(); }
};

class ContainerList : public UiTest
{
protected:
    /// A parent that reflects notifications, and keeps a copy of each grid record that the grid lets pass.
    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }

        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            // The base class goes first, because it reflects the notification to the control that
            // sent it. A nonzero result means that it was dealt with there, and the form then
            // records nothing.
            const BOOL bHandled = CWnd::OnNotify(wParam, lParam, pResult);
            // The ID is tested before the cast to the longer record, since a notification from
            // another control may be no more than an NMHDR. The record is copied because the
            // sender owns it and need not keep it once the message returns.
            if (!bHandled && pHeader->idFrom == kGridID)
                heard.push_back(*reinterpret_cast<const GAXContainerListNotify*>(lParam));
            return bHandled;
        }

        std::vector<GAXContainerListNotify> heard;
    };

    // The default width is 4 * 80 + 24 = 344 pixels, so the four columns fit without scrolling
    // sideways. Columns go in before rows, because AddRow fills cells by column. A test that needs
    // scrolling passes a smaller height or width.
    void Make(int nRows, int nHeight = 200, int nWidth = kColumns * kColumnWidth + 24)
    {
        CRect rc(20, 20, 20 + nWidth, 20 + nHeight);
        ASSERT_TRUE(grid.Create(L"", rc, &form, kGridID, WS_CHILD | WS_VISIBLE | WS_HSCROLL));
        grid.InsertColumn(kName, L"Name", kColumnWidth, GAXCONTAINER_TEXT);
        grid.InsertColumn(kShown, L"Shown", kColumnWidth, GAXCONTAINER_CHECK);
        grid.InsertColumn(kWidth, L"Width", kColumnWidth, GAXCONTAINER_UNIT);
        grid.InsertColumn(kColour, L"Colour", kColumnWidth, GAXCONTAINER_COLOUR);
        for (int nRow = 0; nRow < nRows; ++nRow)
            AddRow(nRow);
        user.Settle();
    }

    // Fills row n with the name "Row n", a width of n + 1 mm and a colour of its own. The check is
    // left as the grid creates it, which is on, and many tests count on that when they expect a
    // single click to clear it.
    void AddRow(int nRow)
    {
        grid.InsertItem(nRow);
        grid.SetItemText(nRow, kName, CString::Formatted(L"Row %d", nRow));
        KTUnit minimum = Millimetres(0);
        KTUnit maximum = Millimetres(500);
        // The unit and its range are set before the text, so that a bare "1" is read as
        // millimetres and kept as "1 mm". Typed values are later held to the same 0 to 500.
        grid.SetItemUnitId(nRow, kWidth, KTUnit::Millimetres, minimum, maximum);
        grid.SetItemText(nRow, kWidth, CString::Formatted(L"%d", nRow + 1));
        // The remainders keep red within 10 to 209 and green within 51 to 200. Among the 30 rows
        // that a test makes at most, no two colours are the same, so one pixel tells which row was
        // drawn.
        grid.SetItemColour(nRow, kColour, RGB(10 + nRow % 200, 200 - nRow % 150, 90));
    }

    /// The middle of a cell on the screen, for a row counted from the top of what shows.
    POINT CellAt(int nShownRow, int nColumn) const
    {
        // The 1 added to the row steps over the header. CellAt(1, kShown) is x = 80 + 40 = 120 and
        // y = 2 * 17 + 8 = 42 in the grid's client area. Sideways scrolling and changed column
        // widths are not allowed for.
        return At(grid, nColumn * kColumnWidth + kColumnWidth / 2, (nShownRow + 1) * kRowHeight + kRowHeight / 2);
    }

    // Finds the edit by its window class and does not ask whether it is visible. Tests that expect
    // null therefore expect the edit to be gone from the grid, not just hidden.
    HWND OpenEdit() const
    {
        for (const HWND hChild : ChildrenOf(grid))
        {
            if (HasWindowClass(hChild, L"Edit"))
                return hChild;
        }
        return nullptr;
    }

    void Scroll(UINT nCode, int nPos = 0)
    {
        // The position travels in the high word of WPARAM, so it has 16 bits at most.
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos));
        user.Settle();
    }

    // The order of these three matters. The form is created inside the host, and the grid later
    // inside the form; destruction runs the other way, so the grid goes before its parent.
    HostWindow host;
    Form form{host};
    Grid grid;
};

TEST_F(ContainerList, AClickTurnsACheckOverAndTellsNobody)
{
    Make(3);
    // No call has set this check: a new row starts with it on.
    EXPECT_TRUE(grid.GetItemCheck(1, kShown));
    user.Click(CellAt(1, kShown));
    EXPECT_FALSE(grid.GetItemCheck(1, kShown));
    user.Click(CellAt(1, kShown));
    EXPECT_TRUE(grid.GetItemCheck(1, kShown));
    EXPECT_TRUE(grid.GetItemCheck(0, kShown));
    EXPECT_TRUE(form.heard.empty());
}

TEST_F(ContainerList, AnEditedMeasurementShowsFormattedAndTheParentHearsOfIt)
{
    Make(3);
    EXPECT_EQ(grid.GetItemText(2, kWidth), L"3 mm");
    user.Click(CellAt(2, kWidth));
    ASSERT_TRUE(OpenEdit());
    EXPECT_EQ(TextOf(OpenEdit()), L"3 mm");
    // The old "3 mm" is not deleted first, so the edit has to open with its text selected for the
    // typing to replace it. The inch is converted to the cell's unit, 1 in = 25.4 mm, and the line
    // feed serves as Enter.
    user.Type(L"1in\n");
    EXPECT_FALSE(OpenEdit());
    EXPECT_EQ(grid.GetItemText(2, kWidth), L"25.4 mm");
    ASSERT_EQ(form.heard.size(), 1u);
    EXPECT_EQ(form.heard[0].hdr.code, static_cast<UINT>(NM_CONTAINER_CELLEDITED));
    EXPECT_EQ(form.heard[0].hdr.hwndFrom, grid.m_hWnd);
    EXPECT_EQ(form.heard[0].nRow, 2);
    EXPECT_EQ(form.heard[0].nColumn, static_cast<int>(kWidth));
    EXPECT_EQ(::GetFocus(), grid.m_hWnd);
}

TEST_F(ContainerList, OnlyAChangedTextThatWasNotEscapedIsTaken)
{
    Make(2);
    /// A key of 0 leaves by a click elsewhere.
    const struct
    {
        LPCWSTR pszTyped;
        UINT nKey;
        LPCWSTR pszStored;
        bool bHeard;
    } cases[] = {
        {L"7", VK_ESCAPE, L"1 mm", false},
        {L"1", VK_RETURN, L"1 mm", false},    // the same value again
        {L"600", VK_RETURN, L"500 mm", true}, // held to the range
        {L"12", 0, L"12 mm", true},
    };
    // The cases share one cell and run in order. "1" is an unchanged value only because Escape
    // kept the 1 mm before it, and the last case starts from the 500 mm that the third one left.
    for (const auto& c : cases)
    {
        // Cleared for each case, so that the size checked below counts this edit alone.
        form.heard.clear();
        user.Click(CellAt(0, kWidth));
        ASSERT_TRUE(OpenEdit()) << ToUtf8(c.pszTyped);
        user.Type(c.pszTyped);
        if (c.nKey)
            user.Key(c.nKey);
        else
            user.Click(CellAt(1, kName));
        EXPECT_FALSE(OpenEdit());
        EXPECT_EQ(grid.GetItemText(0, kWidth), c.pszStored) << ToUtf8(c.pszTyped);
        EXPECT_EQ(form.heard.size(), c.bHeard ? 1u : 0u) << ToUtf8(c.pszTyped);
    }
}

TEST_F(ContainerList, AHexadecimalEditIsStoredInDecimal)
{
    Make(1);
    KTUnit minimum(0, KTUnit::Number);
    KTUnit maximum(1000, KTUnit::Number);
    grid.SetItemUnitId(0, kWidth, KTUnit::Number, minimum, maximum);
    grid.SetItemText(0, kWidth, L"10");
    user.Click(CellAt(0, kWidth));
    // FromHandlePermanent returns only an object already attached to the window, which is what the
    // cast needs. FromHandle could make a temporary plain CWnd instead, and the cast would then
    // give null.
    auto* pEdit = dynamic_cast<GAXUnitEdit*>(CWnd::FromHandlePermanent(OpenEdit()));
    ASSERT_TRUE(pEdit);
    pEdit->SetOutputRepresentation(GAXUnitEdit::Hexadecimal);
    // FF is 15 * 16 + 15 = 255, inside the range of 0 to 1000, so the value is not cut down on its
    // way into the cell.
    user.Keys({VK_CONTROL, 'A'}).Type(L"FF\n");
    EXPECT_EQ(grid.GetItemText(0, kWidth), L"255");
}

TEST_F(ContainerList, ADisabledCellIsSelectedButNeitherTurnedNorEdited)
{
    Make(2);
    grid.SetItemEnabled(0, kShown, false);
    grid.SetColEnabled(kWidth, false);
    EXPECT_FALSE(grid.GetColEnabled(kWidth));
    // Just one cell of this column was disabled, in row 0, and that is enough for the column not
    // to count as enabled.
    EXPECT_FALSE(grid.GetColEnabled(kShown));
    user.Click(CellAt(0, kShown));
    EXPECT_TRUE(grid.GetItemCheck(0, kShown));
    EXPECT_TRUE(grid.GetItem(0, kShown)->m_bSelected);
    user.Click(CellAt(1, kWidth));
    EXPECT_FALSE(OpenEdit());
    // The selection moved to the cell clicked last, although that one is disabled too.
    EXPECT_FALSE(grid.GetItem(0, kShown)->m_bSelected);
    EXPECT_TRUE(grid.GetItem(1, kWidth)->m_bSelected);
}

TEST_F(ContainerList, PlainTextIsKeptAndMeasurementsAreFormatted)
{
    Make(1);
    const struct
    {
        Column column;
        LPCWSTR pszGiven;
        LPCWSTR pszStored;
    } cases[] = {
        {kName, L"  12 mm ", L"  12 mm "},
        {kWidth, L"2cm", L"20 mm"},
        {kWidth, L"4.50", L"4.5 mm"},
        {kWidth, L"wide", L"0 mm"},
    };
    // A text cell keeps its blanks even when it reads like a measurement. A unit cell converts
    // (2cm is 20 mm), drops trailing zeros, and falls back to 0 when no number can be read.
    for (const auto& c : cases)
    {
        grid.SetItemText(0, c.column, c.pszGiven);
        EXPECT_EQ(grid.GetItemText(0, c.column), c.pszStored) << ToUtf8(c.pszGiven);
    }
}

TEST_F(ContainerList, ScrollingStopsWhereTheRowsEnd)
{
    // Ten rows show of 30.
    Make(30, 11 * kRowHeight + 4 + 8);
    // The grid is 11 * 17 + 4 + 8 = 199 pixels high: the header, ten rows, and 12 pixels that are
    // too few for an eleventh.
    const int nPage = 10;
    // Paging down stops at 30 - 10 = 20, where the last page is full, and from 25 it even comes
    // back to 20. Single lines and SB_BOTTOM go further, to row 28, the last but one.
    const struct
    {
        UINT nCode;
        int nFrom;
        int nTo;
    } cases[] = {
        {SB_LINEDOWN, 0, 1},     {SB_LINEDOWN, 27, 28}, {SB_LINEDOWN, 28, 28}, {SB_LINEUP, 0, 0},
        {SB_PAGEDOWN, 0, nPage}, {SB_PAGEDOWN, 15, 20}, {SB_PAGEDOWN, 25, 20}, {SB_PAGEUP, 5, 0},
        {SB_BOTTOM, 3, 28},      {SB_TOP, 28, 0},
    };
    for (const auto& c : cases)
    {
        // Goes straight to the starting row, so that no case depends on where the one before it
        // ended.
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.nFrom));
        Scroll(c.nCode);
        EXPECT_EQ(grid.FirstVisibleRow(), c.nTo) << c.nCode << " from " << c.nFrom;
    }
}

// A thumb message carries 16 bits of position, so row 69990 would arrive as 69990 - 65536 = 4454.
// The grid has to get the full position from the scroll bar itself, both while the thumb moves and
// when it is let go.
TEST_F(ContainerList, DraggingTheThumbToTheEndReachesTheEndOfAVeryLongGrid)
{
    // More rows than a scroll message can name.
    constexpr int kManyRows = 70000;
    CRect rc(20, 20, 220, 20 + 11 * kRowHeight + 4);
    // Filled while hidden, where the scroll bar need not be drawn for each row.
    ASSERT_TRUE(grid.Create(L"", rc, &form, kGridID, WS_CHILD));
    grid.InsertColumn(0, L"Shown", kColumnWidth, GAXCONTAINER_CHECK);
    for (int nRow = 0; nRow < kManyRows; ++nRow)
        grid.InsertItem(nRow);
    grid.ShowWindow(SW_SHOW);
    user.Settle();
    // GetScrollBarInfo fails unless cbSize is filled in beforehand.
    SCROLLBARINFO bar{.cbSize = sizeof(SCROLLBARINFO)};
    ASSERT_TRUE(::GetScrollBarInfo(grid, OBJID_VSCROLL, &bar));
    const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    // The bar's rectangle is in screen coordinates, but the thumb's top and bottom count from the
    // top of the bar, hence the sum.
    const POINT thumb{x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    user.Press(thumb).GlideTo(POINT{x, bar.rcScrollBar.bottom - 1});
    // Checked with the button still down, to see that the rows follow the drag, and again after
    // the release, which must not throw them back. One pixel of the bar stands for many rows, so
    // the end is only asked for to within 20.
    EXPECT_GT(grid.FirstVisibleRow(), kManyRows - 20);
    user.Release();
    EXPECT_GT(grid.FirstVisibleRow(), kManyRows - 20);
}

TEST_F(ContainerList, APageLongerThanTheRowsNeverScrollsAboveTheFirst)
{
    // The header and three rows take 4 * 17 = 68 of the 300 pixels. The row count less the page is
    // then negative, and the scroll position must be held at 0.
    Make(3, 300);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(grid.FirstVisibleRow(), 0);
}

TEST_F(ContainerList, RowsWithoutColumnsHaveNothingToScrollOrHit)
{
    CRect rc(20, 20, 300, 200);
    ASSERT_TRUE(grid.Create(L"", rc, &form, kGridID, WS_CHILD | WS_VISIBLE | WS_HSCROLL));
    grid.InsertItem(0);
    grid.InsertItem(1);
    Scroll(SB_PAGEDOWN);
    // The point (20, 25) is where the first row would be if there were a column to hold a cell.
    user.Click(At(grid, 20, kRowHeight + 8));
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.FirstVisibleRow(), 0);
    // The horizontal bar was asked for in Create, so its absence shows that the grid took it away.
    EXPECT_FALSE(::GetWindowLong(grid, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
}

TEST_F(ContainerList, DeletingTheLastRowsKeepsTheFirstShownRowAmongThem)
{
    Make(30, 11 * kRowHeight + 4 + 8);
    Scroll(SB_BOTTOM);
    // From the last row upwards, so that each index still exists when its turn comes.
    for (const int nRow : {29, 28, 27})
        grid.DeleteItem(nRow);
    user.Settle();
    // Row 28 was at the top and only rows 0 to 26 are left. Which of them now comes first is not
    // laid down, but it must exist and must be the one that a click on the top line reaches.
    const int nFirst = grid.FirstVisibleRow();
    EXPECT_LT(nFirst, grid.GetRowCount());
    user.Click(CellAt(0, kShown));
    EXPECT_FALSE(grid.GetItemCheck(nFirst, kShown));
}

TEST_F(ContainerList, RowsAreDrawnWhereTheyAreHitAtTheBottom)
{
    Make(30, 11 * kRowHeight + 4 + 8);
    // The bar stops a page short of the end; the rows go on to the last but one.
    Scroll(SB_BOTTOM);
    ASSERT_EQ(grid.FirstVisibleRow(), 28);
    const POINT pt = CellAt(0, kColour);
    const Picture picture = CaptureClient(grid);
    POINT client = pt;
    ::ScreenToClient(grid, &client);
    // Row 28 has the colour RGB(10 + 28, 200 - 28, 90) = RGB(38, 172, 90), which no other row has,
    // so this pixel proves which row was painted at the top. The click that follows proves that
    // the same row is hit there.
    EXPECT_EQ(picture.At(client), grid.GetItemColour(28, kColour));
    user.Click(CellAt(0, kShown));
    EXPECT_FALSE(grid.GetItemCheck(28, kShown));
}

TEST_F(ContainerList, ADisabledGridGreysItsMarksAndItsBackground)
{
    // The colours of the drawn marks: the tick, and the box of a disabled grid.
    constexpr COLORREF kTick = RGB(0, 0, 0x80);
    constexpr COLORREF kGreyBox = RGB(0xc0, 0xc0, 0xc0);
    Make(2);
    grid.SetItemCheck(1, kShown, false);
    // The accessors leave the repainting to the host.
    grid.Invalidate();
    user.Settle();
    POINT pt = CellAt(0, kShown);
    ::ScreenToClient(grid, &pt);
    // A square of 16 pixels around the middle of row 0's cell, which is checked. Moved down by one
    // row it covers the cleared cell of row 1, where no tick may show.
    const CRect rcMark(pt.x - 8, pt.y - 8, pt.x + 8, pt.y + 8);
    const CRect rcClear = rcMark + CPoint(0, kRowHeight);
    const Picture enabled = CaptureClient(grid);
    EXPECT_GT(enabled.Cropped(rcMark).Count(kTick), 10);
    EXPECT_EQ(enabled.Cropped(rcClear).Count(kTick), 0);

    grid.EnableWindow(FALSE);
    user.Settle();
    const Picture disabled = CaptureClient(grid);
    EXPECT_EQ(disabled.Cropped(rcMark).Count(kTick), 0);
    EXPECT_GT(disabled.Cropped(rcMark).Count(kGreyBox), 10);
    // The first point is the last pixel inside the cell's right edge, x = 120 + 39 = 159. The
    // second, at y = 25 + 85 = 110, lies below the two rows, which end at 51. So both the cells
    // and the empty area must turn grey.
    EXPECT_EQ(disabled.At(pt.x + kColumnWidth / 2 - 1, pt.y), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(disabled.At(pt.x, pt.y + 5 * kRowHeight), ::GetSysColor(COLOR_BTNFACE));
}

// The resolution is set through a static call and outlasts the test that forced it. Without this
// reset, later tests would get rows of 26 pixels and their clicks would miss.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(ContainerList, AtOneAndAHalfTimesTheResolutionRowsAndMarksGrowAsMuch)
{
    // Set before Make, so that the grid is created at this resolution. 17 * 144 / 96 = 25.5 is
    // rounded up to 26, and the box of 13 pixels becomes 19.5, so 20.
    GAXUtil::SetScreenDpi(144);
    Make(2);
    EXPECT_EQ(grid.HeaderHeight(), 26) << "rows of 17 pixels at 96 DPI";
    grid.SetItemCheck(1, kShown, false);
    grid.Invalidate();
    user.Settle();
    // CellAt is of no use here, as it counts in rows of 17 pixels. The column width is still 80,
    // because it is taken as given and not scaled.
    const Picture picture = CaptureClient(grid);
    // Around the middle of the first row's mark, clear of the cell's edges.
    const CRect rcChecked(kColumnWidth + kColumnWidth / 2 - 12, 26 + 1, kColumnWidth + kColumnWidth / 2 + 12,
                          2 * 26 - 1);
    const CRect frame = picture.Cropped(rcChecked).BoundsOf(RGB(128, 128, 128));
    EXPECT_EQ(frame.Size(), CSize(20, 20)) << "a box of 13 pixels at 96 DPI";
    EXPECT_GT(picture.Cropped(rcChecked).Count(RGB(0, 0, 128)), 30) << "the tick";
    EXPECT_EQ(picture.Cropped(rcChecked + CPoint(0, 26)).Count(RGB(0, 0, 128)), 0);
    // The unchecked box one row lower has the same bounds within its own cropping, so both rows
    // place the mark alike.
    EXPECT_EQ(picture.Cropped(rcChecked + CPoint(0, 26)).BoundsOf(RGB(128, 128, 128)), frame);
}

TEST_F(ContainerList, TheSelectedCellShowsTheFocusWhileTheGridHasIt)
{
    Make(2);
    user.Click(CellAt(1, kColour));
    POINT pt = CellAt(1, kColour);
    ::ScreenToClient(grid, &pt);
    // The focus rectangle runs along the cell's edge, outside the colour.
    const CRect rcEdge(pt.x - kColumnWidth / 2 + 4, 2 * kRowHeight, pt.x + kColumnWidth / 2 - 4, 2 * kRowHeight + 1);
    // Counts the pixels in a strip one pixel high, along the top of row 1 at y = 34, that are not
    // window background. A new picture is taken at each call, so the same lambda serves before and
    // after the focus moves.
    const auto Dots = [&] {
        return rcEdge.Width() - CaptureClient(grid).Cropped(rcEdge).Count(::GetSysColor(COLOR_WINDOW));
    };
    EXPECT_GT(Dots(), 10);
    form.SetFocus();
    user.Settle();
    EXPECT_EQ(Dots(), 0);
    grid.SetFocus();
    user.Settle();
    EXPECT_GT(Dots(), 10);
}

TEST_F(ContainerList, AGridTakesThePlaceOfAStatic)
{
    constexpr UINT kStaticID = 141;
    const HWND hStatic =
        ::CreateWindowW(L"STATIC", L"Layers", WS_CHILD | WS_VISIBLE, 30, 40, 250, 120, form, nullptr, nullptr, nullptr);
    ::SetWindowLongPtr(hStatic, GWLP_ID, kStaticID);
    // An ID that no child has gives 0 and leaves the static in place for the call that follows.
    EXPECT_EQ(grid.CreateFromStatic(kStaticID + 1, &form), 0);
    ASSERT_EQ(grid.CreateFromStatic(kStaticID, &form), 1);
    EXPECT_FALSE(::IsWindow(hStatic));
    EXPECT_EQ(::GetDlgItem(form, kStaticID), grid.m_hWnd);
    // The static's place is taken over exactly: 30 + 250 = 280 and 40 + 120 = 160.
    EXPECT_EQ(WindowRectIn(grid, form), CRect(30, 40, 280, 160));
    EXPECT_EQ(TextOf(grid), L"Layers");
    EXPECT_TRUE(::GetWindowLong(grid, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    grid.InsertColumn(0, L"Shown", kColumnWidth, GAXCONTAINER_CHECK);
    grid.InsertItem(0);
    user.Click(At(grid, 20, kRowHeight + 8));
    EXPECT_FALSE(grid.GetItemCheck(0, 0));
}

TEST_F(ContainerList, AnEmptyGridHidesItsBarsAndTellsNothing)
{
    Make(0);
    EXPECT_FALSE(::GetWindowLong(grid, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL));
    // This cell names row 0 of a grid without rows. SendNotify must turn it down before the parent
    // hears anything.
    CellData cell(0, 0, CRect());
    EXPECT_FALSE(grid.SendNotify(NM_CONTAINER_CELLCLICK, &cell));
    EXPECT_TRUE(form.heard.empty());
}

TEST_F(ContainerList, DeletingARowMovesTheRowsBelowUp)
{
    Make(4);
    // Selects a cell in the row about to go, so the deletion also has to cope with a selection
    // inside it.
    user.Click(CellAt(1, kName));
    grid.DeleteItem(1);
    user.Settle();
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(1, kName), L"Row 2");
    // A cell stores its own row number, which has to be lowered along with its move up.
    EXPECT_EQ(grid.GetItem(1, kName)->m_nRow, 1);
    // Where the deleted row was, the next one is hit.
    user.Click(CellAt(1, kShown));
    EXPECT_FALSE(grid.GetItemCheck(1, kShown));
    EXPECT_TRUE(grid.GetItemCheck(2, kShown));
    EXPECT_TRUE(grid.GetItem(1, kShown)->m_bSelected);
}

TEST_F(ContainerList, DeletingRowsUnderAnOpenEditClosesItUntaken)
{
    Make(3);
    // The first round deletes only the edited row, so the 2 mm of the next row moves up into its
    // place. The second deletes everything. In both the typed 42 is lost and the parent is not
    // told.
    for (const bool bAll : {false, true})
    {
        form.heard.clear();
        user.Click(CellAt(0, kWidth)).Type(L"42");
        ASSERT_TRUE(OpenEdit());
        bAll ? grid.DeleteAllItems() : grid.DeleteItem(0);
        user.Settle();
        EXPECT_FALSE(OpenEdit());
        EXPECT_TRUE(form.heard.empty());
        if (!bAll)
        {
            EXPECT_EQ(grid.GetItemText(0, kWidth), L"2 mm");
        }
    }
    EXPECT_EQ(grid.GetRowCount(), 0);
}

TEST_F(ContainerList, ScrollingOrResizingAColumnEndsAnOpenEditWithItsText)
{
    // Narrower than its columns, and ten rows high.
    Make(30, 11 * kRowHeight + 4 + 20, 3 * kColumnWidth);
    // The window is 240 pixels wide for 320 pixels of columns, so there is something to scroll
    // sideways. The drag that widens the first column comes last, because CellAt would miss the
    // later columns after it.
    const std::function<void()> moves[] = {
        [&] { grid.SendMessage(WM_VSCROLL, SB_LINEDOWN); },
        [&] { grid.SendMessage(WM_HSCROLL, SB_LINERIGHT); },
        [&] { user.Drag(At(grid, kColumnWidth - 1, kRowHeight / 2), At(grid, kColumnWidth + 9, kRowHeight / 2)); },
    };
    // Row 0 holds 1 mm at first.
    int nRound = 1;
    for (const auto& move : moves)
    {
        // Both bars go back to the start first, since CellAt takes no account of the sideways
        // position and row 0 has to be the top one.
        grid.SendMessage(WM_VSCROLL, SB_TOP);
        grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
        form.heard.clear();
        // The rounds type 2, 3 and 4, so each is a change from what the cell held and must be
        // heard of once.
        user.Settle().Click(CellAt(0, kWidth)).Type(CString::Formatted(L"%d", ++nRound).GetString());
        ASSERT_TRUE(OpenEdit());
        move();
        user.Settle();
        EXPECT_FALSE(OpenEdit()) << nRound;
        EXPECT_EQ(grid.GetItemText(0, kWidth), CString::Formatted(L"%d mm", nRound));
        EXPECT_EQ(form.heard.size(), 1u) << nRound;
    }
}

TEST_F(ContainerList, IndicesOutsideTheGridAreReportedAndChangeNothing)
{
    Make(2);
    ExpectedReports reports(Report::Contract);
    // Even index 0 is refused while two rows exist: InsertItem takes only the index just past the
    // last row, as AddRow passes it.
    grid.InsertItem(0);
    grid.InsertItem(5);
    grid.DeleteItem(2);
    grid.SetItemText(2, kName, L"x");
    grid.SetItemCheck(0, kColumns, false);
    grid.SetRowData(-1, &grid);
    grid.SetColEnabled(kColumns, false);
    EXPECT_FALSE(grid.GetColEnabled(-1));
    EXPECT_EQ(grid.GetItemText(0, kColumns), L"");
    EXPECT_FALSE(grid.GetItemEnabled(9, 0));
    EXPECT_EQ(grid.GetItemImage(0, -1), -1);
    EXPECT_EQ(grid.GetRowData(2), nullptr);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetItem(0, 0)->m_nRow, 0);
    EXPECT_EQ(grid.GetItem(1, 0)->m_nRow, 1);
    EXPECT_TRUE(grid.GetColEnabled(kColumns - 1));
    // Seven calls that would change the grid and five that read from it are out of range, and each
    // reports once. The reads with valid indices add nothing.
    EXPECT_EQ(reports.Count(), 12);
}

TEST_F(ContainerList, WideningAColumnMovesItsCellsAndThoseAfter)
{
    Make(2);
    const int nDivider = 2 * kColumnWidth;
    // Takes hold one pixel left of the border between the second and third columns, at x = 159,
    // and drags it to 199, which widens the second column by 40.
    user.Drag(At(grid, nDivider - 1, kRowHeight / 2), At(grid, nDivider + 39, kRowHeight / 2));
    const CRect rcName = grid.GetItem(0, kName)->m_rect;
    const CRect rcShown = grid.GetItem(1, kShown)->m_rect;
    const CRect rcWidth = grid.GetItem(1, kWidth)->m_rect;
    EXPECT_EQ(rcName.Width(), kColumnWidth);
    EXPECT_EQ(rcShown.Width(), kColumnWidth + 40);
    EXPECT_EQ(rcWidth.left, rcShown.right);
    EXPECT_EQ(rcWidth.Width(), kColumnWidth);
}

TEST_F(ContainerList, TheHeaderFollowsTheColumnsSideways)
{
    CRect rc(20, 20, 20 + 2 * kColumnWidth, 220);
    ASSERT_TRUE(grid.Create(L"", rc, &form, kGridID, WS_CHILD | WS_VISIBLE | WS_HSCROLL));
    for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        grid.InsertColumn(nColumn, L"Column", kColumnWidth, GAXCONTAINER_CHECK);
    grid.InsertItem(0);
    user.Settle();
    for (int i = 0; i < 30; ++i)
        grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    user.Settle();
    // One line is one pixel sideways, so 30 of them give 30. That is within the range, as 320
    // pixels of columns stand in a window 160 wide.
    EXPECT_EQ(grid.GetScrollPos(SB_HORZ), 30);
    EXPECT_EQ(grid.HeaderLeft(), -30);
    // The cell under the second header item is the second cell.
    user.Click(At(grid, kColumnWidth - 30 + 10, kRowHeight + 8));
    EXPECT_FALSE(grid.GetItemCheck(0, 1));
    EXPECT_TRUE(grid.GetItemCheck(0, 0));
}
} // namespace
