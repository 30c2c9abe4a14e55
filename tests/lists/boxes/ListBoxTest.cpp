/*
 * Checks a GAXListBox through the notifications its parent receives and through the state of its
 * cells. Make fills the box with RowCell objects, which the box then owns; their constructor and
 * destructor keep a shared count, from which tests tell when cells are destroyed. Form keeps a
 * copy of each list box notification, and Heard reduces these to codes and items for comparison.
 * Make clears that record at its end, so a test sees only what it causes itself.
 */
#include <support/Reports.h>
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/lists/boxes/GAXListBox.h>

namespace
{
// Goes up and down with RowCell objects in the whole process, so a cell left over by one test
// would upset the counts of another.
int g_nLiveRows = 0;

class RowCell : public GAXListBoxCell
{
public:
    explicit RowCell(int nOrder, int nHeight = 20) : m_nOrder(nOrder), m_nHeight(nHeight) { ++g_nLiveRows; }
    ~RowCell() override { --g_nLiveRows; }

    void Draw(CDC* pDC, CRect rect, bool bSelected) override
    {
        // Hot wins over selected: a cell that is both is red.
        pDC->FillSolidRect(rect, IsHot() ? RGB(255, 0, 0) : bSelected ? RGB(0, 255, 0) : RGB(0, 0, 255));
    }
    int GetHeight() override { return m_nHeight; }
    // The sign gives the order, so 5 against 3 is 2 and sorts later. The cast needs the other cell
    // to be a RowCell too.
    int Compare(GAXListBoxCell* pOther) override { return m_nOrder - static_cast<RowCell*>(pOther)->m_nOrder; }

    int m_nOrder;
    int m_nHeight;
};

class ListBoxCells : public UiTest
{
protected:
    static constexpr UINT kID = 120;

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
            // The range is checked before the cast, because notifications with other codes carry
            // other structures. A copy is kept since the sender's structure need not outlive the
            // call; pItem in it still points to the box's own cell.
            if (pHeader->idFrom == kID && pHeader->code >= NM_LISTBOX_SELCHANGE && pHeader->code <= NM_LISTBOX_HOVER)
                heard.push_back(*reinterpret_cast<const GAXListItemNotify*>(lParam));
            return CWnd::OnNotify(wParam, lParam, pResult);
        }
        std::vector<GAXListItemNotify> heard;
    };

    void Make(int nRows, DWORD dwStyle = 0, int nHeight = 20)
    {
        // Five rows of 20 and one pixel of border above and below: the client area shows exactly
        // five rows.
        ASSERT_TRUE(
            box.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | dwStyle, CRect(20, 20, 220, 20 + 5 * 20 + 2), &form, kID));
        for (int nRow = 0; nRow < nRows; ++nRow)
            box.AddItem(new RowCell(nRow, nHeight));
        user.Settle();
        form.heard.clear();
    }

    POINT Row(int nRow) const
    {
        CRect rc;
        box.GetItemRect(nRow, rc);
        return At(box, rc);
    }

    /// The codes heard, with their items.
    std::vector<std::pair<UINT, int>> Heard() const
    {
        std::vector<std::pair<UINT, int>> codes;
        for (const GAXListItemNotify& notify : form.heard)
            codes.emplace_back(notify.hdr.code, notify.nItem);
        return codes;
    }

    HostWindow host;
    Form form{host};
    GAXListBox box;
};

using Codes = std::vector<std::pair<UINT, int>>;

TEST_F(ListBoxCells, ClicksAndTheHotCellReachTheOwnerWithTheirCells)
{
    Make(3);
    user.Click(Row(1));
    EXPECT_EQ(box.GetCurSel(), 1);
    EXPECT_EQ(box.GetHotCell(), 1);
    EXPECT_TRUE(box.GetItem(1)->IsHot());
    // The move onto the row is told before the press, and the new selection between press and
    // release.
    EXPECT_EQ(Heard(), (Codes{{NM_LISTBOX_HOTCELL, 1},
                              {NM_LISTBOX_LBUTTONDOWN, 1},
                              {NM_LISTBOX_SELCHANGE, 1},
                              {NM_LISTBOX_LBUTTONUP, 1}}));
    EXPECT_EQ(form.heard[1].pItem, box.GetItem(1));
    EXPECT_EQ(form.heard[1].nFlags, 0u);

    // Below the last item there is none, though the control would name the last.
    form.heard.clear();
    // Three rows of 20 end at y 60, so y 90 is free space: the hot cell becomes -1 with a null
    // cell, and row 1 loses its mark.
    user.Click(At(box, 100, 90));
    ASSERT_FALSE(form.heard.empty());
    EXPECT_EQ(form.heard.front().hdr.code, NM_LISTBOX_HOTCELL);
    EXPECT_EQ(form.heard.front().nItem, -1);
    EXPECT_EQ(form.heard.front().pItem, nullptr);
    EXPECT_FALSE(box.GetItem(1)->IsHot());
}

TEST_F(ListBoxCells, TheHotCellIsToldOnceAndAForcedOneStaysHot)
{
    Make(4);
    box.SetHotCell(2);
    // Setting the same hot cell again sends nothing, and neither does forcing one. With -1 the
    // owner hears that no cell is hot, yet cell 2 keeps its mark because it is forced.
    box.SetHotCell(2);
    box.SetForceHotCell(2);
    box.SetHotCell(-1);
    EXPECT_EQ(Heard(), (Codes{{NM_LISTBOX_HOTCELL, 2}, {NM_LISTBOX_HOTCELL, -1}}));
    EXPECT_TRUE(box.GetItem(2)->IsHot());

    // Forcing another cell takes the mark from the earlier one, which is no longer hot in any
    // other way.
    box.SetForceHotCell(3);
    EXPECT_FALSE(box.GetItem(2)->IsHot());
    EXPECT_TRUE(box.GetItem(3)->IsHot());
    box.RemoveForceHotCell();
    EXPECT_FALSE(box.GetItem(3)->IsHot());
    EXPECT_EQ(box.GetForceHotCell(), -1);

    box.SetForceHotCell(9); // no item: nothing is marked
    EXPECT_EQ(box.GetForceHotCell(), 9);
    {
        ExpectedReports reports(Report::Contract);
        // There are four cells, so 7 is reported as a broken contract; the index is stored all the
        // same, but the owner is not told.
        box.SetHotCell(7);
        EXPECT_EQ(reports.Count(), 1);
    }
    EXPECT_EQ(box.GetHotCell(), 7);
    EXPECT_EQ(form.heard.size(), 2u);
}

TEST_F(ListBoxCells, HotAndForcedCellKeepsItsMarkWhenTheMouseLeaves)
{
    Make(3);
    user.MoveTo(Row(0));
    box.SetForceHotCell(0);
    // The point is outside the box. Leaving is noticed some time after the move, hence the wait.
    user.MoveTo(At(form, 600, 440)).WaitUntil([&] { return box.GetHotCell() == -1; });
    EXPECT_TRUE(box.GetItem(0)->IsHot());
}

TEST_F(ListBoxCells, OwnsItsCellsUntilTheyAreHandedBack)
{
    Make(4);
    EXPECT_EQ(g_nLiveRows, 4);
    box.DeleteItem(0);
    EXPECT_EQ(g_nLiveRows, 3);
    // RemoveItem hands the cell to the caller, so the live count stays at 3 while the box holds 2.
    // ResetContent then destroys those two and leaves the removed one for the test to delete.
    GAXListBoxCell* pRemoved = box.RemoveItem(1);
    ASSERT_NE(pRemoved, nullptr);
    EXPECT_EQ(box.GetCount(), 2);
    EXPECT_EQ(box.RemoveItem(5), nullptr);
    EXPECT_EQ(box.GetItem(-1), nullptr);
    box.ResetContent();
    EXPECT_EQ(g_nLiveRows, 1);
    delete pRemoved;

    box.AddItem(new RowCell(1));
    box.InsertItem(0, new RowCell(2));
    EXPECT_EQ(static_cast<RowCell*>(box.GetItem(0))->m_nOrder, 2);
    // Destroying the window must also destroy the cells still in it.
    box.DestroyWindow();
    EXPECT_EQ(g_nLiveRows, 0);
}

TEST_F(ListBoxCells, ASortedBoxPlacesCellsByTheirOrder)
{
    Make(0, LBS_SORT);
    for (const int nOrder : {5, 1, 3})
        box.AddItem(new RowCell(nOrder));
    EXPECT_EQ(static_cast<RowCell*>(box.GetItem(0))->m_nOrder, 1);
    EXPECT_EQ(static_cast<RowCell*>(box.GetItem(2))->m_nOrder, 5);
}

TEST_F(ListBoxCells, EnsureVisibleScrollsTheItemIntoView)
{
    struct Case
    {
        int nTop;
        int nIndex;
        int nTopAfter;
    };
    Make(12);
    // Five rows fit. Item 7 of 12 needs 7 - 5 + 1 = 3 on top, item 2 is already in view, item 1
    // above the view becomes the top, and 40 is taken as the last item, 11, giving 7.
    for (const Case& c : {Case{0, 7, 3}, Case{0, 2, 0}, Case{5, 1, 1}, Case{0, 40, 7}})
    {
        box.SetTopIndex(c.nTop);
        box.EnsureVisible(c.nIndex);
        EXPECT_EQ(box.GetTopIndex(), c.nTopAfter) << c.nTop << " " << c.nIndex;
    }
}

TEST_F(ListBoxCells, HeightsAreTheCellsAndCanBeAskedAgain)
{
    Make(6);
    EXPECT_EQ(box.GetItemHeight(0), 20);
    box.SetCurSel(2);
    for (int nRow = 0; nRow < box.GetCount(); ++nRow)
        static_cast<RowCell*>(box.GetItem(nRow))->m_nHeight = 30;
    // Measuring again must keep the same cells and the selection, not rebuild the content; the
    // pointer, the selected row and the live count each show that.
    auto* pLast = box.GetItem(5);
    box.ReMeasureItems();
    EXPECT_EQ(box.GetItemHeight(0), 30);
    EXPECT_EQ(box.GetItemHeight(5), 30);
    EXPECT_EQ(box.GetItem(5), pLast);
    EXPECT_EQ(box.GetCurSel(), 2);
    EXPECT_EQ(g_nLiveRows, 6);

    // The control keeps heights below 256, when it measures and when it is told.
    static_cast<RowCell*>(box.GetItem(0))->m_nHeight = 300;
    box.AddItem(new RowCell(7, 300));
    box.ReMeasureItems();
    EXPECT_EQ(box.GetItemHeight(0), 255);
    EXPECT_EQ(box.GetItemHeight(6), 255);
}

TEST_F(ListBoxCells, TheWheelScrollsNothingAndTheGripperSizesTheBox)
{
    Make(12);
    // Only 5 of the 12 rows fit, so there would be room to scroll if the box acted on the wheel.
    user.MoveTo(Row(1)).Wheel(-3);
    EXPECT_EQ(box.GetTopIndex(), 0);

    const int nClientBefore = box.GetClientRect().Height();
    box.ShowGripper(true);
    // With the gripper shown, only its height separates client from window; the border takes
    // nothing any more.
    EXPECT_EQ(box.GetClientRect().Height(), box.GetWindowRect().Height() - GAXListBox::kGripperHeight);
    EXPECT_GT(box.GetClientRect().Height(), nClientBefore - GAXListBox::kGripperHeight);
    const CRect rcWindow = box.GetWindowRect();
    // HTBOTTOM makes Windows treat a drag there as sizing by the lower edge. The hit test takes
    // screen coordinates, as GetWindowRect gives them.
    EXPECT_EQ(box.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rcWindow.CenterPoint().x, rcWindow.bottom - 5)), HTBOTTOM);
    EXPECT_NE(box.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(rcWindow.CenterPoint().x, rcWindow.top + 5)), HTBOTTOM);
}

TEST_F(ListBoxCells, ContextMenuNamesTheItemAndMakesItHot)
{
    Make(3);
    user.RightClick(Row(2));
    EXPECT_EQ(box.GetHotCell(), 2);
    bool bHeard = false;
    for (const GAXListItemNotify& notify : form.heard)
        if (notify.hdr.code == NM_LISTBOX_CONTEXTMENU)
        {
            bHeard = true;
            EXPECT_EQ(notify.nItem, 2);
            // Row gives a screen point, while the notification carries the box's client
            // coordinates.
            POINT pt = Row(2);
            ::ScreenToClient(box, &pt);
            EXPECT_EQ(CPoint(notify.pt), CPoint(pt));
        }
    EXPECT_TRUE(bHeard);
}

TEST_F(ListBoxCells, AnEmptyBoxTellsNothing)
{
    Make(0);
    // Without items a notification sent directly is dropped as well: it returns 0 and never
    // reaches the form.
    EXPECT_EQ(box.SendNotify(NM_LISTBOX_HOVER, 0, CPoint(), nullptr, 0), 0);
    user.Click(box);
    EXPECT_TRUE(form.heard.empty());
}
} // namespace
