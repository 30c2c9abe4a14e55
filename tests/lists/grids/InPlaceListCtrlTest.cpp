/*
 * Checks an in-place list by itself: where cell values go when rows and columns move, how rows are
 * measured, drawn and selected, and which cell the mouse and the keys open for editing. RecordEdit
 * stands in for the real editors and opens no window, so the list keeps the focus and the tests
 * read the asked-for cells from s_opened. What the parent was told is read from form.notices, and
 * the two records can differ, since the parent also hears of cells that get no editor. A test
 * calls Make to create and fill the list before it uses it.
 */
#include "InPlaceForm.h"

#include <OrvelCommon/KTUnit.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

using testing::ElementsAre;
using testing::FieldsAre;

namespace
{
/// The cells that the list asked to be edited, in order.
struct OpenedCell
{
    int nItem;
    int nSubItem;
    CRect rcCell;
};
// The edit function is a plain function pointer that gets the list and the cell but no context, so
// its record lives outside the fixture. The fixture's constructor empties it, or cells from an
// earlier test would be counted.
std::vector<OpenedCell> s_opened;

void RecordEdit(GAXInPlaceListCtrl*, int nItem, int nSubItem, const CRect& rcCell)
{
    s_opened.push_back({nItem, nSubItem, rcCell});
}

class InPlaceList : public UiTest
{
protected:
    static constexpr UINT kID = 150;
    static constexpr int kColumnWidth = 80;

    InPlaceList() { s_opened.clear(); }

    /// Columns 0 and 2 are editable, and column 2 shows a drop button; column 1 is not.
    void Make(int nRows, int nColumns = 3)
    {
        // A failed ASSERT returns from Make alone; the calling test would still run on, with a
        // list that has no window.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 320, 220), &form, kID));
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            list.InsertColumn(nColumn, L"Column", LVCFMT_LEFT, kColumnWidth, -1);
        // Editors are set by column number, whether or not the column exists: after Make(2, 2) the
        // list has columns 0 and 1, yet an editor is set for column 2.
        list.SetOnEditItemFn(0, &RecordEdit, false);
        list.SetOnEditItemFn(2, &RecordEdit, true);
        for (int nRow = 0; nRow < nRows; ++nRow)
        {
            CString text;
            text.Format(L"Row %d", nRow);
            list.InsertItem(nRow, text, 0);
        }
        user.Settle();
    }

    POINT Cell(int nItem, int nSubItem) const
    {
        // For column 0 the bounds are those of the whole row, so the point is taken 10 pixels from
        // the left edge. The middle of three 80-pixel columns would be at 120, inside column 1.
        CRect rc;
        list.GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rc);
        return At(list, rc.left + 10, rc.CenterPoint().y);
    }

    std::vector<int> Selected() const
    {
        std::vector<int> rows;
        // The search starts after the given row, so -1 includes row 0. With nothing selected the
        // result is empty.
        for (int nRow = list.GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = list.GetNextItem(nRow, LVNI_SELECTED))
            rows.push_back(nRow);
        return rows;
    }

    // Members are destroyed in reverse order, so the list goes before the form that is its parent,
    // and the form before the host.
    HostWindow host;
    InPlaceForm form{host};
    GAXInPlaceListCtrl list;
};

KTUnit Points(double dNumber)
{
    KTUnit value(dNumber, KTUnit::Points);
    value.Convert(KTUnit::Internal);
    return value;
}

TEST_F(InPlaceList, ValuesStayWithTheirItemsAndColumns)
{
    Make(2, 2);
    list.SetItemValue(0, 1, Points(1));
    list.SetItemValue(1, 1, Points(2));

    EXPECT_EQ(list.InsertItem(0, L"First", 0), 0);
    EXPECT_EQ(list.InsertItem(50, L"Past the end", 0), 3);
    // The new column takes index 1 and pushes the old column 1, with its values, to index 2. The
    // row inserted at 0 has already moved both rows down by one, so the value set at (0, 1) is now
    // read at (1, 2).
    EXPECT_EQ(list.InsertColumn(1, L"Between", LVCFMT_LEFT, kColumnWidth, -1), 1);
    EXPECT_EQ(list.GetItemValue(1, 2), Points(1));
    EXPECT_EQ(list.GetItemValue(2, 2), Points(2));
    EXPECT_EQ(list.GetItemValue(0, 2), KTUnit());
    EXPECT_EQ(list.GetItemValue(2, 1), KTUnit());

    list.SetItemValue(3, 1, Points(4));
    // This removes the row that holds 1 point. The rows below move up, so 2 points go from row 2
    // to row 1, and 4 points from row 3 to row 2.
    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(list.GetItemValue(1, 2), Points(2));
    EXPECT_EQ(list.GetItemValue(2, 1), Points(4));
    // Shown in the internal unit, 12,700 to the point.
    EXPECT_EQ(list.GetItemText(2, 1), CString(L"50800"));

    // Cells that are not there read as nothing and keep nothing.
    list.SetItemValue(3, 0, Points(9));
    // Three rows and three columns are left, so row 3 and column 3 are each one past the end.
    list.SetItemValue(0, 3, Points(9));
    EXPECT_EQ(list.GetItemValue(3, 0), KTUnit());
    EXPECT_EQ(list.GetItemValue(0, 3), KTUnit());
    EXPECT_EQ(list.GetItemValue(-1, 0), KTUnit());
}

TEST_F(InPlaceList, AColumnThatTheListViewRefusesGetsNoCells)
{
    Make(1, 2);
    EXPECT_EQ(list.InsertColumn(-1, L"Refused", LVCFMT_LEFT, kColumnWidth, -1), -1);
    // The list has columns 0 and 1. Had the refused column been given cells all the same, this
    // value would have been kept in column 2.
    list.SetItemValue(0, 2, Points(1));
    EXPECT_EQ(list.GetItemValue(0, 2), KTUnit());
}

TEST_F(InPlaceList, AValueIsShownInTheListsUnit)
{
    Make(1);
    list.SetUnitType(KTUnit::Millimetres);
    list.SetItemValue(0, 1, KTUnit(1, KTUnit::Inches));
    EXPECT_EQ(list.GetItemText(0, 1), CString(L"25.4 mm"));
}

TEST_F(InPlaceList, WithoutAWindowNothingIsInserted)
{
    GAXInPlaceListCtrl unmade;
    EXPECT_EQ(unmade.InsertColumn(0, L"Column", LVCFMT_LEFT, kColumnWidth, -1), -1);
    EXPECT_EQ(unmade.InsertItem(0, L"Row", 0), -1);
    Make(1, 1);
    list.SetItemValue(0, 0, Points(3));
    EXPECT_EQ(list.GetItemValue(0, 0), Points(3));
}

TEST_F(InPlaceList, RowsKeepTheProposedHeightUntilOneIsSet)
{
    Make(3);
    // A list view that nobody measures.
    CListCtrl plain;
    // Owner-drawn with a fixed height like the list under test, so that both start from the same
    // proposed height.
    plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(20, 230, 320, 330),
                 CWnd::FromHandle(host), kID + 1);
    plain.InsertColumn(0, L"Column", LVCFMT_LEFT, kColumnWidth);
    plain.InsertItem(0, L"Row");
    CRect rcPlain;
    CRect rcRow;
    plain.GetItemRect(0, rcPlain, LVIR_BOUNDS);
    list.GetItemRect(0, rcRow, LVIR_BOUNDS);
    EXPECT_EQ(rcRow.Height(), rcPlain.Height());

    // The rows exist already, so the new height has to reach them too and not just rows inserted
    // later.
    list.SetRowHeight(31);
    list.GetItemRect(1, rcRow, LVIR_BOUNDS);
    EXPECT_EQ(rcRow.Height(), 31);
}

TEST_F(InPlaceList, AClickSelectsTheRowAndOpensTheEditorOfTheColumn)
{
    Make(3);
    user.Click(Cell(1, 2));
    EXPECT_EQ(Selected(), std::vector<int>{1});
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(s_opened[0].nItem, 1);
    EXPECT_EQ(s_opened[0].nSubItem, 2);
    CRect rcCell;
    list.GetSubItemRect(1, 2, LVIR_BOUNDS, rcCell);
    EXPECT_EQ(s_opened[0].rcCell, rcCell);

    // Column 0's bounds are the whole row's, but its editor covers only the column.
    user.Click(Cell(2, 0));
    ASSERT_EQ(s_opened.size(), 2u);
    // GetSubItemRect would give 240 pixels here, three columns of 80; the editor has to get 80.
    EXPECT_EQ(s_opened[1].rcCell.Width(), kColumnWidth);

    // A column without an editor selects its row and opens nothing, though the parent still hears of it.
    user.Click(Cell(0, 1));
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(s_opened.size(), 2u);
    ASSERT_EQ(form.notices.size(), 3u);
    EXPECT_THAT(form.notices[2], FieldsAre(LVN_BEGINLABELEDITW, 0, 1, std::nullopt, L""));
}

TEST_F(InPlaceList, TabGoesOnThroughTheEditableCellsOfEveryRow)
{
    Make(3);
    // Only columns 0 and 2 have editors, so Tab from (0, 0) skips column 1 and opens (0, 2), and
    // from there goes on to (1, 0). From (2, 2) forwards and from (0, 0) backwards no cell is
    // left, and the result is false.
    const struct
    {
        int nItem;
        int nSubItem;
        bool bBackwards;
        bool bOpened;
        // The opened cell is compared only where bOpened is true; in the other cases these two are
        // fillers.
        int nOpenedItem;
        int nOpenedSubItem;
    } cases[] = {
        {0, 0, false, true, 0, 2}, {0, 2, false, true, 1, 0}, {2, 2, false, false, 0, 0},
        {1, 0, true, true, 0, 2},  {0, 2, true, true, 0, 0},  {0, 0, true, false, 0, 0},
    };
    for (const auto& tab : cases)
    {
        s_opened.clear();
        EXPECT_EQ(list.OnEditTab(tab.nItem, tab.nSubItem, tab.bBackwards), tab.bOpened)
            << tab.nItem << ", " << tab.nSubItem << (tab.bBackwards ? " back" : " on");
        // The size is checked before the record is indexed. A case that should open one cell but
        // opened none or several falls to the else branch and fails there.
        if (tab.bOpened && s_opened.size() == 1)
        {
            EXPECT_EQ(s_opened[0].nItem, tab.nOpenedItem);
            EXPECT_EQ(s_opened[0].nSubItem, tab.nOpenedSubItem);
        }
        else
        {
            EXPECT_EQ(s_opened.size(), tab.bOpened ? 1u : 0u);
        }
    }
}

TEST_F(InPlaceList, UpAndDownStopAtTheEndsAndEnterEditsTheSelectedRow)
{
    Make(3);
    list.SetFocus();
    list.SetCurSel(0);
    user.Key(VK_UP);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    // Two steps reach row 2, and the third must neither wrap round nor clear the selection.
    user.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(s_opened.empty());

    user.Key(VK_RETURN);
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(s_opened[0].nItem, 2);
    EXPECT_EQ(s_opened[0].nSubItem, 0);
}

TEST_F(InPlaceList, AClickGivesTheListTheKeys)
{
    Make(3);
    // Nothing calls SetFocus here, so the click itself must bring the focus. Column 1 is chosen
    // because no editor opens there.
    user.Click(Cell(0, 1)).Key(VK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    user.Key(VK_RETURN);
    ASSERT_EQ(s_opened.size(), 1u);
    EXPECT_EQ(s_opened[0].nItem, 1);
}

TEST_F(InPlaceList, EnterOnARowWhoseFirstColumnIsReadOnlyOnlyTellsTheParent)
{
    Make(2);
    // A null function takes the editor away. Column 2 still has one, but Enter asks for column 0
    // and does not look further along the row.
    list.SetOnEditItemFn(0, nullptr, false);
    list.SetFocus();
    list.SetCurSel(1);
    user.Key(VK_RETURN);
    EXPECT_TRUE(s_opened.empty());
    ASSERT_EQ(form.notices.size(), 1u);
    EXPECT_THAT(form.notices[0], FieldsAre(LVN_BEGINLABELEDITW, 1, 0, std::nullopt, L"Row 1"));
}

TEST_F(InPlaceList, TheSelectedRowIsDrawnInTheCaptionColoursWithItsDropArrows)
{
    Make(2);
    list.SetCurSel(1);
    user.Settle();
    const Picture picture = CaptureClient(list);
    CRect rcRow;
    list.GetItemRect(1, rcRow, LVIR_BOUNDS);
    const int nMid = rcRow.top + rcRow.Height() / 2;
    // The point is at x = 120, the middle of column 1, which holds no text that could cover the
    // background.
    EXPECT_EQ(picture.At(rcRow.left + 3 * kColumnWidth / 2, nMid), ::GetSysColor(COLOR_ACTIVECAPTION));

    // The arrow of column 2 in each row, and none in column 0.
    const int nArrowX = 3 * kColumnWidth - 8;
    // This is x = 232, 8 pixels in from the right edge of column 2. The same offset in column 0 is
    // x = 72, where the plain window colour must show, as that column has an editor but no drop
    // button.
    EXPECT_EQ(picture.At(nArrowX, nMid), ::GetSysColor(COLOR_BTNTEXT));
    list.GetItemRect(0, rcRow, LVIR_BOUNDS);
    const int nTopMid = rcRow.top + rcRow.Height() / 2;
    EXPECT_EQ(picture.At(nArrowX, nTopMid), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(picture.At(kColumnWidth - 8, nTopMid), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(InPlaceList, AColumnBeyondTheEditorsIsReadOnly)
{
    Make(1, 5);
    // Five columns of 80 pixels need 400, more than the 300 of the list. At 40 each they need 200,
    // so column 4 can be clicked without scrolling.
    for (int nColumn = 0; nColumn < 5; ++nColumn)
        list.SetColumnWidth(nColumn, kColumnWidth / 2);
    user.Click(Cell(0, 4));
    EXPECT_TRUE(s_opened.empty());
    list.SetOnEditItemFn(4, &RecordEdit, false);
    user.Click(Cell(0, 4));
    EXPECT_EQ(s_opened.size(), 1u);
    // Column 3 came between, and stays read-only.
    user.Click(Cell(0, 3));
    EXPECT_EQ(s_opened.size(), 1u);
}
TEST_F(InPlaceList, NoEditorOpensOverACellThatIsNotThere)
{
    Make(2);
    // An editor for a column that the list does not have.
    list.SetOnEditItemFn(3, &RecordEdit, false);
    // With two rows and three columns, these are the row past the end, the row before the first,
    // and a column that has an editor but does not exist.
    const struct
    {
        int nItem;
        int nSubItem;
    } cells[] = {{2, 0}, {-1, 0}, {0, 3}};
    for (const auto& cell : cells)
    {
        ExpectedReports reports(Report::Contract);
        list.EditItem(cell.nItem, cell.nSubItem);
    }
    EXPECT_TRUE(s_opened.empty());
    // Only the telling of each.
    EXPECT_EQ(form.notices.size(), std::size(cells));
}

TEST_F(InPlaceList, EditingARowOfAListWithoutEditorsIsAContractFault)
{
    Make(1);
    // These two calls remove both of the editors that Make set, so no column is left for EditItem
    // to choose.
    list.SetOnEditItemFn(0, nullptr, false);
    list.SetOnEditItemFn(2, nullptr, false);
    {
        ExpectedReports reports(Report::Contract);
        list.EditItem(0);
    }
    EXPECT_TRUE(s_opened.empty());
    // Unlike a call that names its cell, this one finds no column to name, so the parent is told
    // nothing.
    EXPECT_TRUE(form.notices.empty());
    // Tab without editors is an ordinary false, so it is asked outside the block that expects a
    // report.
    EXPECT_FALSE(list.OnEditTab(0, 0, false));
    EXPECT_FALSE(list.OnEditTab(0, 2, true));
}
} // namespace
