/*
 * Drags, deletes and edits rows of a GAXListCtrl with simulated input and checks the resulting
 * order. Make gives row n the text n, the second column "s" and n, and the data 100 + n, so Order
 * can tell whether a moved row took all of its parts along. CountingList counts how often the list
 * says it was reordered. A drag is a press, one or more glides and a release, and state that
 * exists only during the drag is checked before the release.
 */
#include <support/Support.h>

#include <OrvelFramework/Controls.h>
#include <OrvelUI/lists/boxes/GAXListCtrl.h>

namespace
{
class CountingList : public GAXListCtrl
{
public:
    // Counts calls, not rows, so that a drop of two rows can be seen to tell of itself once.
    void OnReordered() override { ++nReordered; }
    int nReordered = 0;
};

class ListDrag : public UiTest
{
protected:
    static constexpr UINT kID = 130;

    /// A parent that reflects its controls' notifications, as a dialog does.
    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }
    };

    void Make(int nRows, int nHeight = 200)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_EDITLABELS,
                                CRect(20, 20, 320, 20 + nHeight), &form, kID));
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 120);
        list.InsertColumn(1, L"Size", LVCFMT_LEFT, 80);
        for (int nRow = 0; nRow < nRows; ++nRow)
        {
            CString text;
            text.Format(L"%d", nRow);
            list.InsertItem(nRow, text);
            list.SetItemText(nRow, 1, L"s" + text);
            // The offset keeps the data apart from the row number, so data that stays behind in a
            // move is noticed.
            list.SetItemData(nRow, 100 + nRow);
        }
        user.Settle();
    }

    /// The first column of every row, with the data and the second column checked to go along.
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (int nRow = 0; nRow < list.GetItemCount(); ++nRow)
        {
            // The text names the row's first place: after row 3 moves to the top, the first entry
            // is 3.
            const int nName = _wtoi(list.GetItemText(nRow, 0));
            EXPECT_EQ(list.GetItemData(nRow), static_cast<DWORD_PTR>(100 + nName));
            EXPECT_EQ(list.GetItemText(nRow, 1), CString(L"s") + list.GetItemText(nRow, 0));
            order.push_back(nName);
        }
        return order;
    }

    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        // The search begins after the given row, so -1 is needed to include row 0.
        for (int nRow = list.GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = list.GetNextItem(nRow, LVNI_SELECTED))
            rows.push_back(nRow);
        return rows;
    }

    POINT Row(int nRow) const
    {
        CRect rc;
        list.GetItemRect(nRow, rc, LVIR_LABEL);
        // Ten pixels into the label, so that a press takes hold of the first column's text.
        return At(list, rc.left + 10, rc.CenterPoint().y);
    }

    void SelectRows(std::initializer_list<int> rows)
    {
        for (const int nRow : rows)
            list.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    }

    HostWindow host;
    Form form{host};
    CountingList list;
};

TEST_F(ListDrag, DraggedRowsLandInOrderAtTheDropRow)
{
    Make(6);
    // The second click is made with Ctrl held, which adds row 3 to the selection instead of
    // replacing row 1.
    user.Click(Row(1)).KeyDown(VK_CONTROL).Click(Row(3)).KeyUp(VK_CONTROL);
    ASSERT_EQ(Selected(), (std::vector<int>{1, 3}));
    // Row 2 is only passed on the way; the drop target is the last row reached, 0.
    user.Press(Row(3)).GlideTo(Row(2)).GlideTo(Row(0));
    EXPECT_TRUE(list.GetDragging());
    EXPECT_EQ(list.GetDropTarget(), 0);
    EXPECT_TRUE(list.GetItemState(0, LVIS_DROPHILITED));
    user.Release();

    EXPECT_FALSE(list.GetDragging());
    // The drop must clear all the drag left behind: the picture, the target and the highlight.
    EXPECT_EQ(list.GetDragImage(), nullptr);
    EXPECT_EQ(list.GetDropTarget(), -1);
    EXPECT_FALSE(list.GetItemState(0, LVIS_DROPHILITED));
    // Rows 1 and 3 go before row 0 in their old order, although they were not neighbours, and stay
    // selected in their new places.
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 0, 2, 4, 5}));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    EXPECT_EQ(list.nReordered, 1);
}

TEST_F(ListDrag, RowsDroppedBelowTheLastGoToTheEnd)
{
    Make(4);
    user.Click(Row(0)).KeyDown(VK_CONTROL).Click(Row(1)).KeyUp(VK_CONTROL);
    CRect rcLast;
    list.GetItemRect(3, rcLast, LVIR_LABEL);
    user.Press(Row(1)).GlideTo(Row(3)).GlideTo(At(list, rcLast.left + 10, rcLast.bottom + rcLast.Height() / 2));
    // Half a row below the last still counts, as index 4, the number of rows, which means the end.
    EXPECT_EQ(list.DragHitTest(CPoint(rcLast.left + 10, rcLast.bottom + rcLast.Height() / 2)), 4);
    // Any column of a row holds it.
    EXPECT_EQ(list.DragHitTest(CPoint(150, rcLast.CenterPoint().y)), 3);
    user.Release();
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(ListDrag, AListThatGoesDuringADragTakesThePictureAndTheMouseWithIt)
{
    Make(4);
    user.Click(Row(1));
    user.Press(Row(1)).GlideTo(Row(2)).GlideTo(Row(3));
    ASSERT_TRUE(list.GetDragging());
    ASSERT_NE(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
    // Destroyed with the button still down: the list itself must end the drag, since the release
    // will no longer reach it.
    list.DestroyWindow();
    EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(list.GetDragging());
    user.Release();
}

TEST_F(ListDrag, ADropOffTheRowsChangesNothing)
{
    Make(4);
    user.Click(Row(1));
    // y 180 is past the strip below the last row that still means the end, so this drop has no
    // target.
    user.Press(Row(1)).GlideTo(Row(2)).GlideTo(At(list, 100, 180)).Release();
    EXPECT_FALSE(list.GetDragging());
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.nReordered, 0);
}

TEST_F(ListDrag, NearTheBottomTheListScrollsUntilTheDrop)
{
    Make(40, 120);
    user.Click(Row(0));
    CRect rcClient;
    ::GetClientRect(list, &rcClient);
    // Five pixels from the lower edge the list scrolls by itself, with the mouse at rest; the wait
    // ends once three rows have gone by.
    user.Press(Row(0)).GlideTo(Row(1)).GlideTo(At(list, 60, rcClient.bottom - 5));
    user.WaitUntil([&] { return list.GetTopIndex() >= 3; });
    user.Release();
    const int nTop = list.GetTopIndex();
    // A scroll still running after the drop would move the top row within this time.
    user.Linger(std::chrono::milliseconds(200));
    EXPECT_EQ(list.GetTopIndex(), nTop);
    EXPECT_FALSE(list.GetDragging());
}

TEST_F(ListDrag, MoveItemBringsTheLaterRowToTheEarlierPlace)
{
    struct Case
    {
        int a;
        int b;
        std::vector<int> order;
    };
    // The order of the arguments does not matter: 2 and 5 both ways put row 5 at place 2 and push
    // rows 2 to 4 down. Equal rows, -1 and 7, which is one past the end, change nothing.
    const Case cases[] = {
        {2, 5, {0, 1, 5, 2, 3, 4, 6}}, {5, 2, {0, 1, 5, 2, 3, 4, 6}},  {3, 4, {0, 1, 2, 4, 3, 5, 6}},
        {3, 3, {0, 1, 2, 3, 4, 5, 6}}, {-1, 2, {0, 1, 2, 3, 4, 5, 6}}, {2, 7, {0, 1, 2, 3, 4, 5, 6}},
    };
    Make(7);
    for (const Case& c : cases)
    {
        // Puts texts and data back in place, since the case before may have moved rows.
        for (int nRow = 0; nRow < 7; ++nRow)
        {
            CString text;
            text.Format(L"%d", nRow);
            list.SetItemText(nRow, 0, text);
            list.SetItemText(nRow, 1, L"s" + text);
            list.SetItemData(nRow, 100 + nRow);
        }
        list.MoveItem(c.a, c.b);
        EXPECT_EQ(Order(), c.order) << c.a << " " << c.b;
        EXPECT_EQ(list.GetItemCount(), 7);
    }
}

TEST_F(ListDrag, MovedRowsKeepTheirWholeTexts)
{
    Make(3);
    // Long enough to show a text cut to a shorter buffer during the move; both columns are tried.
    const CString longText(L'x', 5000);
    list.SetItemText(2, 0, longText);
    list.SetItemText(2, 1, longText + L"y");
    list.MoveItem(0, 2);
    EXPECT_EQ(list.GetItemText(0, 0), longText);
    EXPECT_EQ(list.GetItemText(0, 1), longText + L"y");
}

TEST_F(ListDrag, DeleteRemovesTheSelectedRows)
{
    struct Case
    {
        std::vector<int> selected;
        std::vector<int> order;
        std::vector<int> selectedAfter;
    };
    // The last list holds places, not names. After 1 and 3 are deleted, place 2 shows row 4, the
    // one that followed the last deleted row; after 3 and 4 no row follows, so none is selected.
    const Case cases[] = {
        {{3, 4}, {0, 1, 2}, {}},
        {{1, 3}, {0, 2, 4}, {2}},
        {{}, {0, 1, 2, 3, 4}, {}},
    };
    for (const Case& c : cases)
    {
        Make(5);
        list.SetFocus();
        for (const int nRow : c.selected)
            list.SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
        user.Key(VK_DELETE);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Selected(), c.selectedAfter);
        // The list object is used again, and Make can create a window only when the former one is
        // gone.
        list.DestroyWindow();
    }
}

TEST_F(ListDrag, RowsDeletedAtTheEndOfAScrolledListLeaveNoPictureOfThemselves)
{
    Make(30, 120);
    list.EnsureVisible(29, FALSE);
    list.SetFocus();
    SelectRows({25, 27});
    user.Settle().Key(VK_DELETE);
    // Taken before the list is made to repaint in full; if a deleted row were still on the screen,
    // the second picture would differ.
    const Picture shown = CaptureClient(list);
    list.Invalidate();
    user.Settle();
    EXPECT_EQ(CaptureClient(list), shown);
}

TEST_F(ListDrag, ACancelledLabelEditLeavesTheLabel)
{
    Make(3);
    list.SetFocus();
    list.EditLabel(1);
    user.Settle();
    // Escape drops the typed text, while the line end further down accepts it.
    user.Type(L"Renamed").Key(VK_ESCAPE);
    EXPECT_EQ(list.GetItemText(1, 0), CString(L"1"));
    list.EditLabel(1);
    user.Settle();
    user.Type(L"Renamed\n");
    EXPECT_EQ(list.GetItemText(1, 0), CString(L"Renamed"));
}

TEST_F(ListDrag, ColumnWidthsShareTheClientWidth)
{
    Make(3);
    const int nClient = list.GetClientRect().Width();
    GAXSetColumnWidthsFromContent(&list, 0, true);
    EXPECT_EQ(list.GetColumnWidth(0) + list.GetColumnWidth(1), nClient);
    // The widths keep the ratio 120 to 80 they were made with. A client of 298 would give 179 and
    // 119, thus 358 against 357; the tolerance is for such rounding.
    EXPECT_NEAR(list.GetColumnWidth(0) * 2, list.GetColumnWidth(1) * 3, 4);

    list.SetItemText(0, 0, L"A rather long name that needs room");
    GAXSetColumnWidthsFromContent(&list, 1, true);
    // The long text must fit with some space to spare, and the second column gives up width so
    // that the sum stays the same.
    EXPECT_GT(list.GetColumnWidth(0), list.GetStringWidth(L"A rather long name that needs room"));
    EXPECT_EQ(list.GetColumnWidth(0) + list.GetColumnWidth(1), nClient);
    // A null list must simply be passed over.
    GAXSetColumnWidthsFromContent(nullptr, 1, true);
}

TEST_F(ListDrag, TheRowUnderTheMouseIsHotAndRowsSelectWhole)
{
    Make(3);
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    user.MoveTo(Row(2));
    EXPECT_EQ(list.GetHotItem(), 2);
}
} // namespace
