/*
 * Drives a GAXItemWnd subclass with simulated mouse and keys and with direct messages, and checks
 * its layout, caret, scrolling and painting. Swatches answers the window's questions about count,
 * size and direction from plain fields, which tests may change while the window lives. Each test
 * calls Make before it uses the window; it gives an exact client area, so with items of 20 pixels
 * the expected rows and columns are simple arithmetic. Presses and menu commands are recorded in
 * Swatches itself, while what the parent hears is read from the log through Changes.
 */
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/lists/boxes/GAXItemWnd.h>

namespace
{
constexpr UINT kID = 140;
constexpr UINT ID_SWATCH_COPY = 141;

/// Swatches of a size and number that a test chooses, each a shade of its index, in rows or in columns.
class Swatches : public GAXItemWnd
{
public:
    int GetItemCount() const override { return nCount; }
    CSize GetItemSize() const override { return size; }
    bool IsRowMajor() const override { return bRowMajor; }

    // Item 7 gives RGB(70, 185, 128). RGB keeps the low byte of each part, so item 99 gives (222,
    // 33, 128); shades repeat only after 128 items, more than any test here uses.
    static COLORREF ColourOf(int nItem) { return RGB(10 * nItem, 255 - 10 * nItem, 128); }

    int nCount = 10;
    CSize size{20, 20};
    bool bRowMajor = true;
    std::vector<std::pair<int, CPoint>> pressed;
    std::vector<UINT> commands;
    CString tip;

    using GAXItemWnd::GetFirstRow;

protected:
    // Fills before calling the base, so that nothing the base draws is painted over; the focus
    // test looks for such pixels.
    void OnDrawItem(CDC* pDC, int nItem, const CRect& rect, const CRect& rcUpdate) override
    {
        pDC->FillSolidRect(rect, ColourOf(nItem));
        GAXItemWnd::OnDrawItem(pDC, nItem, rect, rcUpdate);
    }
    void OnLButtonDownItem(int nItem, UINT nFlags, CPoint point) override
    {
        pressed.emplace_back(nItem, point);
        GAXItemWnd::OnLButtonDownItem(nItem, nFlags, point);
    }
    // Only even items add an entry, so the menu for item 3 stays empty.
    void OnContextMenuItem(CMenu& menu, int nItem) override
    {
        if (nItem % 2 == 0)
            menu.AppendMenu(MF_STRING, ID_SWATCH_COPY, L"Copy swatch");
    }
    void GetToolTipText(int nItem, CString& text) override
    {
        text = tip.IsEmpty() ? CString() : tip;
        (void)nItem;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return GAXItemWnd::OnCommand(wParam, lParam);
    }
};

class ItemWnd : public UiTest
{
protected:
    /// A client area of that size beside the scroll bars, which are always shown.
    void Make(CSize client)
    {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
        CRect rect(CPoint(10, 10), client);
        // The scroll bars take their room from the window, so it is made larger by their size to
        // leave exactly the client area asked for.
        rect.right += ::GetSystemMetrics(SM_CXVSCROLL);
        rect.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
        ASSERT_TRUE(items.Create(rect, CWnd::FromHandle(host), kID, dwStyle));
        user.Settle();
    }

    POINT Item(int nItem) const { return At(items, items.GetItemRect(nItem).CenterPoint()); }

    std::vector<Notice> Changes() const
    {
        std::vector<Notice> changes;
        for (const Notice& notice : log.Commands())
            if (notice.nID == kID)
                changes.push_back(notice);
        return changes;
    }

    // The order matters: the log needs the host, and the items are destroyed first, while their
    // parent still lives.
    HostWindow host;
    MessageLog log{host};
    Swatches items;
};

TEST_F(ItemWnd, ItemsFillRowsOrColumnsOfTheClientArea)
{
    // 70 / 20 leaves three whole columns, so ten items need four rows, the last of them holding
    // item 9 alone.
    Make(CSize(70, 70));
    EXPECT_EQ(items.GetMinorCount(), 3);
    EXPECT_EQ(items.GetRowCount(), 4);
    EXPECT_EQ(items.GetColCount(), 3);
    // Row 3, column 1 would be item 10, one past the end. Column 3 does not fit, so it must give
    // -1 although 0 * 3 + 3 would name item 3.
    const struct
    {
        int nRow;
        int nColumn;
        int nItem;
    } rowMajor[] = {{0, 0, 0}, {1, 2, 5}, {3, 0, 9}, {3, 1, -1}, {0, 3, -1}, {-1, 0, -1}};
    for (const auto& one : rowMajor)
        EXPECT_EQ(items.PosToIndex(one.nRow, one.nColumn), one.nItem) << one.nRow << ", " << one.nColumn;
    int nRow = 0;
    int nColumn = 0;
    items.IndexToPos(7, nRow, nColumn);
    EXPECT_EQ(std::make_pair(nRow, nColumn), std::make_pair(2, 1));
    EXPECT_EQ(items.GetItemRect(7), CRect(20, 40, 40, 60));
    EXPECT_EQ(items.PointToItem(CPoint(25, 45)), 7);
    EXPECT_EQ(items.PointToItem(CPoint(65, 5)), -1); // beyond the last column that fits

    // Now the height decides: three rows fit, ten items need four columns, and row 1, column 2 is
    // 2 * 3 + 1 = 7.
    items.bRowMajor = false;
    EXPECT_EQ(items.GetRowCount(), 3);
    EXPECT_EQ(items.GetColCount(), 4);
    EXPECT_EQ(items.PosToIndex(1, 2), 7);
    EXPECT_EQ(items.PosToIndex(3, 0), -1);
}

TEST_F(ItemWnd, TooSmallOrEmptySizesStillGiveOneColumnAndNoItem)
{
    Make(CSize(15, 70));
    EXPECT_EQ(items.GetMinorCount(), 1);
    EXPECT_EQ(items.GetRowCount(), 10);
    EXPECT_EQ(items.GetVisibleRowCount(false), 3);
    EXPECT_EQ(items.GetVisibleRowCount(true), 4);

    for (const CSize size : {CSize(0, 20), CSize(20, 0), CSize(0, 0)})
    {
        items.size = size;
        EXPECT_EQ(items.GetMinorCount(), 1);
        // A height of zero counts as one row instead of being divided by; a width of zero leaves
        // the four rows as they were.
        EXPECT_EQ(items.GetVisibleRowCount(true), size.cy ? 4 : 1);
        EXPECT_EQ(items.GetVisibleColCount(true), 1);
        EXPECT_EQ(items.PointToItem(CPoint(5, 5)), -1);
        // Painting and a key press have no result to compare here: they only have to get through
        // with such a size.
        items.RedrawWindow();
        items.SendMessage(WM_KEYDOWN, VK_DOWN);
    }
    items.nCount = 0;
    EXPECT_EQ(items.GetRowCount(), 0);
    EXPECT_EQ(items.GetCurSel(), -1);
}

TEST_F(ItemWnd, KeysMoveTheCaretAndTellTheParentAsAListBoxDoes)
{
    Make(CSize(70, 70));
    items.SetFocus();
    // With no caret, Down and Home start at the first item, Up and End at the last. Up and Down
    // move by the three columns and stop at the ends: 1 - 3 becomes 0, and 8 + 3 becomes 9.
    const struct
    {
        int nFrom;
        UINT nKey;
        int nTo;
    } cases[] = {
        {-1, VK_DOWN, 0}, {-1, VK_HOME, 0}, {-1, VK_UP, 9},  {-1, VK_END, 9},  {4, VK_RIGHT, 5},
        {4, VK_LEFT, 3},  {4, VK_DOWN, 7},  {4, VK_UP, 1},   {1, VK_UP, 0},    {8, VK_DOWN, 9},
        {4, VK_END, 9},   {4, VK_HOME, 0},  {0, VK_NEXT, 9}, {9, VK_PRIOR, 0},
    };
    for (const auto& one : cases)
    {
        items.SetCaretIndex(one.nFrom);
        // Cleared after the caret is placed, so that only what the key causes is compared.
        log.Clear();
        user.Key(one.nKey);
        EXPECT_EQ(items.GetCurSel(), one.nTo) << one.nFrom << " key " << one.nKey;
        EXPECT_EQ(Changes(), std::vector<Notice>{Notice(kID, LBN_SELCHANGE)}) << one.nFrom << " key " << one.nKey;
    }
    const auto changes = log.Of(WM_COMMAND);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(reinterpret_cast<HWND>(changes.back().lParam), items.m_hWnd);

    // In columns, Right passes a whole column of three, from 4 to 7, and Down goes to the next
    // item, 8.
    items.bRowMajor = false;
    items.SetCaretIndex(4);
    user.Key(VK_RIGHT);
    EXPECT_EQ(items.GetCurSel(), 4 + items.GetRowCount());
    user.Key(VK_DOWN);
    EXPECT_EQ(items.GetCurSel(), 5 + items.GetRowCount());
}

TEST_F(ItemWnd, TheCaretStaysInViewAndTheBarStopsAtTheLastRow)
{
    items.nCount = 100;
    Make(CSize(60, 60));
    // Three columns hold 100 items in 34 rows, and three rows are in view, so the last first row
    // is 31.
    EXPECT_EQ(items.GetRowCount(), 34);
    items.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(items.GetFirstRow(), 34 - 3);
    SCROLLINFO info{sizeof(info), SIF_ALL};
    items.GetScrollInfo(SB_VERT, &info);
    EXPECT_EQ(info.nPos, 31);
    EXPECT_EQ(info.nMax, 33);
    EXPECT_EQ(info.nPage, 3u);
    user.Settle();
    // Item 99 is in row 33, column 0, which lies at y 40 to 60 when row 31 is on top.
    EXPECT_EQ(CaptureClient(items).At(items.GetItemRect(99).CenterPoint()), Swatches::ColourOf(99));

    // A thumb code carries its position in the high word. A page is the three rows in view, and
    // results are held between 0 and 31, so 2 less a page is 0 and a thumb at 40 gives 31.
    const struct
    {
        UINT nCode;
        int nFrom;
        int nTo;
    } cases[] = {{SB_LINEDOWN, 5, 6},
                 {SB_LINEUP, 0, 0},
                 {SB_PAGEDOWN, 5, 8},
                 {SB_PAGEUP, 2, 0},
                 {MAKEWPARAM(SB_THUMBTRACK, 12), 0, 12},
                 {MAKEWPARAM(SB_THUMBPOSITION, 40), 0, 31},
                 {SB_TOP, 9, 0}};
    for (const auto& one : cases)
    {
        items.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, one.nFrom));
        items.SendMessage(WM_VSCROLL, one.nCode);
        EXPECT_EQ(items.GetFirstRow(), one.nTo) << LOWORD(one.nCode) << " from " << one.nFrom;
    }

    items.SetFocus();
    items.SetCaretIndex(0);
    user.Key(VK_END);
    EXPECT_EQ(items.GetFirstRow(), 31);
    // Item 4 is in row 1, above the view, so the list scrolls up just far enough to put that row
    // on top.
    items.SetCaretIndex(4);
    EXPECT_EQ(items.GetFirstRow(), 1);

    user.MoveTo(items).Wheel(-2);
    EXPECT_EQ(items.GetFirstRow(), 3);
    user.Wheel(1);
    EXPECT_EQ(items.GetFirstRow(), 2);
}

TEST_F(ItemWnd, APressGoesToTheItemWithItsOwnCoordinates)
{
    Make(CSize(70, 70));
    // x 45 is column 2 and y 27 is row 1, which is item 5; less its corner at (40, 20) the point
    // is (5, 7).
    user.Click(At(items, 45, 27));
    ASSERT_EQ(items.pressed.size(), 1u);
    EXPECT_EQ(items.pressed[0], std::make_pair(5, CPoint(5, 7)));
    EXPECT_EQ(items.GetCurSel(), 5);
    EXPECT_EQ(::GetFocus(), items.m_hWnd);
    EXPECT_EQ(Changes(), std::vector<Notice>{Notice(kID, LBN_SELCHANGE)});
    user.Click(At(items, 30, 65)); // below the last item
    EXPECT_EQ(items.pressed.size(), 1u);

    EXPECT_EQ(items.SendMessage(LB_SETCURSEL, 7), 0);
    EXPECT_EQ(items.SendMessage(LB_GETCURSEL), 7);
    // 10 is one past the last item. Unlike a plain list box, which clears its selection on -1,
    // this window keeps item 7.
    EXPECT_EQ(items.SendMessage(LB_SETCURSEL, 10), -1);
    EXPECT_EQ(items.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(-1)), -1);
    EXPECT_EQ(items.GetCurSel(), 7);
}

TEST_F(ItemWnd, TheRightButtonOffersTheItemsMenu)
{
    Make(CSize(70, 70));
    user.RightClick(Item(4));
    EXPECT_EQ(items.GetCurSel(), 4);
    // The chosen command comes back to the item window, where OnCommand records it.
    user.Click(MenuItem(L"Copy swatch"));
    EXPECT_EQ(items.commands, std::vector<UINT>{ID_SWATCH_COPY});

    // An item with nothing to offer shows no menu.
    user.RightClick(Item(3));
    EXPECT_EQ(items.GetCurSel(), 3);
    EXPECT_EQ(VisibleWindowOfClass(L"#32768"), nullptr);
}

TEST_F(ItemWnd, EachItemHasItsTipCutToTheFieldsLength)
{
    Make(CSize(70, 70));
    // The text field of a tooltip notification holds 80 characters with the closing null, so 79 of
    // the 100 remain.
    items.tip = CString(L'x', 100);
    user.MoveTo(Item(2)).MoveBy(1, 1);
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    EXPECT_EQ(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)), std::wstring(79, L'x'));
}

TEST_F(ItemWnd, PaintingFillsTheBackgroundAndDrawsTheItemsInView)
{
    Make(CSize(70, 70));
    items.SetBackgroundColour(RGB(1, 2, 3));
    items.RedrawWindow();
    const Picture shown = CaptureClient(items);
    EXPECT_EQ(shown.At(items.GetItemRect(0).CenterPoint()), Swatches::ColourOf(0));
    // Item 9 is cut off by the client's lower edge: its centre would be at y 70, one pixel
    // outside, so a point near its corner is taken.
    EXPECT_EQ(shown.At(items.GetItemRect(9).TopLeft() + CSize(5, 5)), Swatches::ColourOf(9));
    EXPECT_EQ(shown.At(65, 65), RGB(1, 2, 3));
    // Row 3, column 1 is the place after the last item, which must show background too.
    EXPECT_EQ(shown.At(30, 65), RGB(1, 2, 3));
}
TEST_F(ItemWnd, OnlyTheCaretItemShowsTheFocus)
{
    Make(CSize(70, 70));
    user.Click(Item(0)).Key(VK_RIGHT).Key(VK_RIGHT);
    items.RedrawWindow();
    const Picture shown = CaptureClient(items);
    // Counts the pixels along an item's top edge that differ from its flat shade, which is where a
    // focus frame would show.
    const auto marked = [&](int nItem) {
        const CRect rect = items.GetItemRect(nItem);
        int nMarks = 0;
        for (int x = rect.left; x < rect.right; ++x)
            nMarks += shown.At(x, rect.top) != Swatches::ColourOf(nItem);
        return nMarks;
    };
    EXPECT_EQ(items.GetCurSel(), 2);
    EXPECT_GT(marked(2), 0);
    // Items 0 and 1 held the caret on the way, so a mark left behind would be found.
    for (const int nItem : {0, 1, 3})
        EXPECT_EQ(marked(nItem), 0) << nItem;
}
} // namespace
