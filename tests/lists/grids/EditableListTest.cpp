/*
 * Checks editing inside a GAXEditableListCtrl: which cell becomes active, which control opens over
 * it, and when the text is written back. The list is a control of a real dialog and stands between
 * two others, so Tab and the focus behave as in a form. SetUp creates the dialog, subclasses its
 * list and only then fills it, an order the tests depend on because the list's edit and button
 * come with subclassing. A small derived list replaces the two hooks for choosing and tidying, and
 * shows the active cell as a pair that is -1, -1 when there is none.
 */
#include "EditableListIds.h"

#include <support/Support.h>

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/lists/grids/GAXEditableListCtrl.h>

namespace
{
// The edit and the button are looked up among the list's children by these IDs, so they must equal
// the ones under which the list creates them.
constexpr UINT kEditID = 43105;
constexpr UINT kButtonID = 43106;
constexpr int kRows = 6;
enum Column
{
    kName,
    kSize,
    kNotes,
    kComment,
    kColumns
};

/// A list whose button cells choose "Chosen", and which can refuse edited text.
class PaperList : public GAXEditableListCtrl
{
public:
    // Changes only the button's caption. The list takes it over as the cell's text when the cell
    // is left.
    void OnButtonClick() override
    {
        ++nChoices;
        m_pButton->SetWindowText(L"Chosen");
    }

    // What is left in text is what gets stored, so " Rose " ends up as "Rose". Returning false
    // drops the edit and keeps the old text, but does not hold the user in the cell.
    bool OnTidyEditControl(CString& text) override
    {
        text.Trim();
        return !bRefuse;
    }

    std::pair<int, int> Active() const { return {m_nActiveItem, m_nActiveSubItem}; }

    int nChoices = 0;
    bool bRefuse = false;
};

class EditableList : public UiTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Create(IDD_TEST_EDITABLE_LIST, CWnd::FromHandle(host)));
        ASSERT_TRUE(list.SubclassDlgItem(IDC_TEST_EDITABLE_LIST, &form));
        Fill(list);
        user.Settle();
    }

    // Static and given its target, so that it can also fill a list that a test creates for itself.
    // The columns must be there before the rows, whose texts go into them.
    static void Fill(PaperList& target)
    {
        target.InsertColumn(kName, L"Name", GAXEditableListCtrl::Edited);
        target.InsertColumn(kSize, L"Size", GAXEditableListCtrl::Chosen);
        target.InsertColumn(kNotes, L"Notes", GAXEditableListCtrl::ReadOnly);
        target.InsertColumn(kComment, L"Comment", GAXEditableListCtrl::Edited);
        for (int nColumn = 0; nColumn < kColumns; ++nColumn)
            target.SetColumnWidth(nColumn, 80);
        for (int nRow = 0; nRow < kRows; ++nRow)
        {
            // The text given to InsertItem is that of column 0, so kName needs no SetItemText.
            target.InsertItem(nRow, CString::Formatted(L"Paper %d", nRow));
            target.SetItemText(nRow, kSize, L"A4");
            target.SetItemText(nRow, kNotes, L"plain");
            target.SetItemText(nRow, kComment, CString::Formatted(L"c%d", nRow));
        }
    }

    POINT CellAt(int nRow, int nColumn) const
    {
        CRect rc;
        // LVIR_LABEL matters for column 0, where LVIR_BOUNDS would give the whole row and its
        // middle would fall into another column.
        list.GetSubItemRect(nRow, nColumn, LVIR_LABEL, rc);
        return At(list, rc.CenterPoint().x, rc.CenterPoint().y);
    }

    HWND Edit() const { return ::GetDlgItem(list, kEditID); }
    HWND Button() const { return ::GetDlgItem(list, kButtonID); }
    // Reads the window's own style bit, whatever the state of its parents. A null handle gives 0,
    // so a control that does not exist counts as not shown.
    static bool Shown(HWND hWnd) { return ::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE; }

    HostWindow host;
    CDialog form;
    PaperList list;
};

TEST_F(EditableList, AnEditedCellIsWrittenBackWhenAnotherIsClicked)
{
    user.Click(CellAt(1, kName));
    ASSERT_TRUE(Shown(Edit()));
    EXPECT_EQ(TextOf(Edit()), L"Paper 1");
    EXPECT_EQ(::GetFocus(), Edit());
    CRect rcCell;
    list.GetSubItemRect(1, kName, LVIR_LABEL, rcCell);
    // The edit must cover the label rectangle exactly, so that it stands in for the text beneath
    // it.
    EXPECT_EQ(WindowRectIn(Edit(), list), rcCell);

    user.Type(L" Rose ");
    // Clicking another cell is what writes the text back. It is trimmed on the way by
    // OnTidyEditControl.
    user.Click(CellAt(3, kNotes));
    EXPECT_FALSE(Shown(Edit()));
    EXPECT_EQ(list.GetItemText(1, kName), L"Rose");
    // A read-only cell is active too, without a control.
    EXPECT_EQ(list.Active(), std::make_pair(3, static_cast<int>(kNotes)));
    EXPECT_EQ(::GetFocus(), list.m_hWnd);
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_GRIDLINES);
}

TEST_F(EditableList, KeysWalkTheCellsAsInASpreadsheet)
{
    user.Click(CellAt(2, kName));
    const int nLast = kRows - 1;
    // The cases form one walk: each starts in the cell where the one before ended, the first in
    // row 2, kName. Adding or moving a line therefore changes what the following ones expect. At
    // the first and last rows, Up and Down stay where they are, with or without Ctrl.
    const struct
    {
        std::initializer_list<UINT> keys;
        int nRow;
        int nColumn;
    } cases[] = {
        {{VK_TAB}, 2, kSize},
        {{VK_TAB}, 2, kNotes},
        // In a read-only cell the list has the focus, and the dialog Tab; the arrows move on from there.
        {{VK_DOWN}, 3, kNotes},
        {{VK_UP}, 2, kNotes},
        {{VK_END}, 2, kComment},
        {{VK_SHIFT, VK_TAB}, 2, kNotes},
        {{VK_HOME}, 2, kName},
        {{VK_TAB}, 2, kSize},
        {{VK_SHIFT, VK_TAB}, 2, kName},
        {{VK_END}, 2, kComment},
        {{VK_HOME}, 2, kName},
        {{VK_DOWN}, 3, kName},
        {{VK_UP}, 2, kName},
        {{VK_CONTROL, VK_END}, nLast, kComment},
        {{VK_DOWN}, nLast, kComment},
        {{VK_CONTROL, VK_HOME}, 0, kName},
        {{VK_UP}, 0, kName},
        {{VK_CONTROL, VK_DOWN}, nLast, kName},
        {{VK_TAB}, nLast, kSize},
        {{VK_CONTROL, VK_UP}, 0, kSize},
    };
    for (const auto& c : cases)
    {
        user.Keys(c.keys);
        EXPECT_EQ(list.Active(), std::make_pair(c.nRow, c.nColumn)) << *c.keys.begin() << " to " << c.nRow;
    }
}

TEST_F(EditableList, TabPastTheRowsEndsWritesBackAndMovesOn)
{
    // kComment is the last column, so Tab finds no further cell in the row. It does not wrap to
    // the next row but stores the text, closes the edit and hands the focus to the next control of
    // the form.
    user.Click(CellAt(1, kComment)).Keys({VK_CONTROL, 'A'}).Type(L"done");
    user.Key(VK_TAB);
    EXPECT_EQ(list.GetItemText(1, kComment), L"done");
    EXPECT_FALSE(Shown(Edit()));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(form, IDC_TEST_EDITABLE_AFTER));
    EXPECT_EQ(list.Active(), std::make_pair(-1, -1));

    // The same at the other end: Shift+Tab in the first column of row 2 leaves the list and does
    // not go up to row 1.
    user.Click(CellAt(2, kName)).Keys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(form, IDC_TEST_EDITABLE_BEFORE));
    EXPECT_EQ(list.Active(), std::make_pair(-1, -1));
}

TEST_F(EditableList, AnyKeyInTheListStartsAtTheFirstCell)
{
    list.SetFocus();
    user.Settle().Key('Q');
    EXPECT_EQ(list.Active(), std::make_pair(0, static_cast<int>(kName)));
    EXPECT_TRUE(Shown(Edit()));
    // The letter only chose the cell.
    EXPECT_EQ(TextOf(Edit()), L"Paper 0");
}

TEST_F(EditableList, ActivatingTheActiveCellKeepsWhatWasTyped)
{
    // Home leads to the cell that is already active. Loading it again would bring back "Paper 0"
    // and lose the typing.
    user.Click(CellAt(0, kName)).Type(L"Ab").Key(VK_HOME);
    EXPECT_EQ(TextOf(Edit()), L"Ab");
    // The first End moves to kComment and writes "Ab" back; the second finds that cell already
    // active. Ctrl+Up in row 0 later stays put in the same way, and "xy" must survive it.
    user.Key(VK_END).Key(VK_END);
    EXPECT_EQ(list.GetItemText(0, kName), L"Ab");
    EXPECT_EQ(list.Active(), std::make_pair(0, static_cast<int>(kComment)));
    user.Type(L"xy").Keys({VK_CONTROL, VK_UP});
    EXPECT_EQ(TextOf(Edit()), L"xy");
}

TEST_F(EditableList, ARefusedTextLeavesTheCell)
{
    list.bRefuse = true;
    user.Click(CellAt(1, kName)).Type(L"Rose").Key(VK_DOWN);
    EXPECT_EQ(list.GetItemText(1, kName), L"Paper 1");
    // The old text stays, yet Down still moves on to row 2.
    EXPECT_EQ(list.Active(), std::make_pair(2, static_cast<int>(kName)));
}

TEST_F(EditableList, AChosenCellTakesTheButtonsCaption)
{
    user.Click(CellAt(4, kSize));
    ASSERT_TRUE(Shown(Button()));
    EXPECT_EQ(TextOf(Button()), L"A4");
    EXPECT_FALSE(Shown(Edit()));
    user.Click(Button());
    EXPECT_EQ(list.nChoices, 1);
    // Home leaves the button cell, and it is then that the caption is copied into the list.
    user.Key(VK_HOME);
    EXPECT_FALSE(Shown(Button()));
    EXPECT_EQ(list.GetItemText(4, kSize), L"Chosen");
    EXPECT_EQ(list.Active(), std::make_pair(4, static_cast<int>(kName)));
}

/// Whether every pixel of the text in `glyphs` shows somewhere in `picture`, in the same place relative to the others.
bool ShowsWhole(const Picture& picture, const Picture& glyphs, COLORREF clrText)
{
    // Only the box around the pixels of exactly the text colour is searched for. It is slid over
    // every position, because where the button places its caption differs from where the sample
    // was drawn.
    const CRect rcInk = glyphs.BoundsOf(clrText);
    // With <= the last position, flush with the edge, is tried too. A picture smaller than the
    // text gives no position at all, and so false.
    for (int y = 0; y + rcInk.Height() <= picture.Height(); ++y)
    {
        for (int x = 0; x + rcInk.Width() <= picture.Width(); ++x)
        {
            // A mismatch is a text pixel of the sample that is missing in the picture; further
            // pixels of that colour in the picture do no harm. The first mismatch ends both inner
            // loops.
            bool bAll = true;
            for (int dy = 0; bAll && dy < rcInk.Height(); ++dy)
            {
                for (int dx = 0; bAll && dx < rcInk.Width(); ++dx)
                    bAll =
                        glyphs.At(rcInk.left + dx, rcInk.top + dy) != clrText || picture.At(x + dx, y + dy) == clrText;
            }
            if (bAll)
                return true;
        }
    }
    return false;
}

/// The caption "A4" in the font and colour, as the cell button draws it.
Picture CaptionA4(const CFont* pFont, COLORREF clrText)
{
    // The point (5, 5) only keeps the letters off the border; ShowsWhole finds them wherever they
    // are.
    return Picture::Drawn(60, 40, [&](HDC hDC) {
        const ScopedSelect font(hDC, pFont);
        ::SetTextColor(hDC, clrText);
        ::SetBkMode(hDC, TRANSPARENT);
        ::TextOutW(hDC, 5, 5, L"A4", 2);
    });
}

TEST_F(EditableList, TheButtonShowsItsCaptionWholeInEveryLook)
{
    const COLORREF clrText = ::GetSysColor(COLOR_BTNTEXT);
    // Drawn once for both looks, as only the font and the colour count.
    const Picture caption = CaptionA4(list.GetFont(), clrText);
    for (const bool bStyled : {true, false})
    {
        SetVisualStyles(bStyled);
        list.TidyControls();
        user.Settle().Click(CellAt(4, kSize));
        ASSERT_TRUE(Shown(Button()));
        EXPECT_TRUE(ShowsWhole(CaptureClient(Button()), caption, clrText)) << bStyled;
    }
}

TEST_F(EditableList, TheButtonShowsItsFocusAndWhenItIsDisabled)
{
    const auto caption = [&](COLORREF clrText) { return CaptionA4(list.GetFont(), clrText); };
    for (const bool bStyled : {true, false})
    {
        SetVisualStyles(bStyled);
        list.TidyControls();
        // Reached with the keyboard, which shows the focus.
        user.Settle().Click(CellAt(2, kName)).Key(VK_TAB);
        ASSERT_TRUE(Shown(Button()));
        ASSERT_EQ(::GetFocus(), Button());
        // Taken before the focus moves away. The button stays shown when the list takes the focus,
        // so the two pictures can differ only in how the focus is drawn.
        const Picture focused = CaptureClient(Button());
        list.SetFocus();
        user.Settle();
        const Picture unfocused = CaptureClient(Button());
        EXPECT_FALSE(focused == unfocused) << bStyled;
        EXPECT_TRUE(ShowsWhole(unfocused, caption(::GetSysColor(COLOR_BTNTEXT)), ::GetSysColor(COLOR_BTNTEXT)));

        ::EnableWindow(Button(), FALSE);
        user.Settle();
        const Picture disabled = CaptureClient(Button());
        // No pixel may keep the normal text colour, and the whole caption must be there in grey.
        // The button is enabled again afterwards, so that the second look starts from the same
        // state.
        EXPECT_EQ(disabled.Count(::GetSysColor(COLOR_BTNTEXT)), 0) << bStyled;
        EXPECT_TRUE(ShowsWhole(disabled, caption(::GetSysColor(COLOR_GRAYTEXT)), ::GetSysColor(COLOR_GRAYTEXT)))
            << bStyled;
        ::EnableWindow(Button(), TRUE);
    }
}

TEST_F(EditableList, TheHeaderScrollingAndResizingWriteTheCellBack)
{
    // Five ways to leave a cell without choosing another: a click on the header, scrolling by
    // either bar, resizing the list, and turning the wheel over it.
    const std::function<void()> leaves[] = {
        [&] { user.Click(At(list.GetHeaderCtrl()->m_hWnd, 10, 8)); },
        [&] { list.SendMessage(WM_VSCROLL, SB_LINEDOWN); },
        [&] { list.SendMessage(WM_HSCROLL, SB_LINERIGHT); },
        [&] { list.SetWindowPos(nullptr, 0, 0, 400, 150, SWP_NOMOVE | SWP_NOZORDER); },
        [&] { user.MoveTo(CellAt(0, kNotes)).Wheel(-1); },
    };
    int nRound = 0;
    for (const auto& leave : leaves)
    {
        // An earlier round may have scrolled row 0 out of view, and CellAt would then give a point
        // outside the rows.
        list.EnsureVisible(0, FALSE);
        user.Click(CellAt(0, kName))
            .Keys({VK_CONTROL, 'A'})
            .Type(CString::Formatted(L"Round %d", ++nRound).GetString());
        leave();
        user.Settle();
        EXPECT_FALSE(Shown(Edit())) << nRound;
        EXPECT_EQ(list.GetItemText(0, kName), CString::Formatted(L"Round %d", nRound));
        // Unlike a click on a read-only cell, none of these leaves an active cell behind, though
        // the focus stays with the list.
        EXPECT_EQ(list.Active(), std::make_pair(-1, -1));
        EXPECT_EQ(::GetFocus(), list.m_hWnd);
    }
}

TEST_F(EditableList, AnUnknownKindIsReadOnly)
{
    // 5 is none of the kinds the list knows. The cell can still be activated, but opens neither
    // control.
    list.InsertColumn(kColumns, L"Extra", 5);
    list.SetColumnWidth(kColumns, 50);
    user.Click(CellAt(0, kColumns));
    EXPECT_EQ(list.Active(), std::make_pair(0, static_cast<int>(kColumns)));
    EXPECT_FALSE(Shown(Edit()));
    EXPECT_FALSE(Shown(Button()));
}

TEST_F(EditableList, AColumnKeepsItsKindWhereverTheListPutsIt)
{
    // A refused column must leave no kind behind, or those of the real columns would be shifted by
    // one.
    EXPECT_EQ(list.InsertColumn(-1, L"Nowhere", GAXEditableListCtrl::Chosen), -1);
    // Past the end is the end.
    ASSERT_EQ(list.InsertColumn(kColumns + 3, L"Extra", GAXEditableListCtrl::Edited), kColumns);
    list.SetColumnWidth(kColumns, 50);
    user.Click(CellAt(0, kColumns));
    // The column was asked for at 4 + 3 = 7 and landed at 4. That the edit opens shows that its
    // kind was kept under the index it really got.
    EXPECT_TRUE(Shown(Edit()));
    EXPECT_FALSE(Shown(Button()));
}

TEST_F(EditableList, ListsWithNothingToEditActivateNothing)
{
    PaperList empty;
    ASSERT_TRUE(empty.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 200, 100), &form, 1));
    empty.SetFocus();
    // There are no rows or columns yet, so a key has no first cell to go to.
    user.Settle().Key('Q').Key(VK_DOWN);
    EXPECT_EQ(empty.Active(), std::make_pair(-1, -1));

    // A list that is created, rather than subclassed, has no controls to edit with.
    Fill(empty);
    user.Settle().Click(At(empty, 30, 30)).Key(VK_DOWN);
    EXPECT_EQ(empty.Active(), std::make_pair(-1, -1));
    EXPECT_FALSE(::GetDlgItem(empty, kEditID));
}
} // namespace
