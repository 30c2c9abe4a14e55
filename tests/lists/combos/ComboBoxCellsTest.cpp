/*
 * Drives an owner-drawn GAXComboBox whose rows are cell objects, and checks the hot item's
 * notices, the pairing of cells with strings, row heights, text setting, wheel scrolling and a
 * drawing that throws. Each test creates the control first, then fills it with SwatchCell objects
 * and acts on it through simulated input or direct calls. Outcomes are read from the control
 * itself, from the records that the parent form copies into form.items, and from a count of live
 * cells that shows when the combo box deletes them.
 */
#include "ComboForm.h"

#include <support/Reports.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/lists/combos/GAXComboBox.h>

namespace
{
using testing::ElementsAre;

// Raised by the SwatchCell constructor and lowered by its destructor, so FailingCell counts too.
// The sorted-list test compares it with a value taken beforehand.
int g_nLiveCells = 0;

/// A swatch with its name.
class SwatchCell : public GAXComboBoxCell
{
public:
    SwatchCell(GAXComboBox* pParent, LPCWSTR pszName, int nHeight = 0)
        : GAXComboBoxCell(pParent), m_name(pszName), m_nHeight(nHeight)
    {
        ++g_nLiveCells;
    }
    ~SwatchCell() override { --g_nLiveCells; }

    CString GetText() override { return m_name; }
    // Zero stands for no height of its own and falls back to the base class; 33 is returned as it
    // is.
    int GetHeight() override { return m_nHeight ? m_nHeight : GAXComboBoxCell::GetHeight(); }
    void OnDraw(CDC* pDC, CRect rc, bool) override
    {
        // Red when hot and blue otherwise, so a single captured pixel tells which state was
        // painted.
        pDC->FillSolidRect(rc, IsHot() ? RGB(255, 0, 0) : RGB(0, 0, 255));
    }

private:
    CString m_name;
    int m_nHeight;
};

/// A cell whose drawing fails, as a host's may.
class FailingCell : public SwatchCell
{
public:
    using SwatchCell::SwatchCell;
    void OnDraw(CDC*, CRect, bool) override { throw std::runtime_error("out of ink"); }
};

class ComboCells : public ComboFormTest
{
protected:
    // The style is joined to CBS_DROPDOWNLIST, so a box made here has no edit field. A failed
    // ASSERT_TRUE returns from this helper only, and the calling test goes on.
    void Make(DWORD dwStyle = CBS_OWNERDRAWFIXED)
    {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS | dwStyle,
                                 CRect(20, 20, 220, 300), &form, kControlID));
    }

    void Fill(std::initializer_list<LPCWSTR> names)
    {
        // The cells are not deleted here: the combo box owns them, and frees them in DeleteString
        // and ResetContent.
        for (const LPCWSTR pszName : names)
            combo.AddItem(new SwatchCell(&combo, pszName));
    }

    /// The hot items that the owner heard of, in order.
    std::vector<int> HotItemsHeard() const
    {
        std::vector<int> items;
        for (const GAXListItemNotify& notify : form.items)
            items.push_back(notify.nItem);
        return items;
    }

    HWND DropList() const
    {
        // The call needs the structure's size in its first member.
        COMBOBOXINFO info{sizeof info};
        combo.GetComboBoxInfo(&info);
        return info.hwndList;
    }

    // LB_GETITEMRECT answers in the list's client coordinates, which At turns into the screen
    // point the mouse needs. The list must be dropped for that point to be of use.
    POINT Row(int nRow) const
    {
        CRect rc;
        ::SendMessage(DropList(), LB_GETITEMRECT, nRow, reinterpret_cast<LPARAM>(&rc));
        return At(DropList(), rc);
    }

    GAXComboBox combo;
};

TEST_F(ComboCells, TellsTheOwnerOfTheItemWhereTheMouseRests)
{
    Make();
    Fill({L"Red", L"Green", L"Blue", L"Grey"});
    user.Click(combo);
    ASSERT_TRUE(combo.GetDroppedState());
    // Drops whatever opening the list brought, so that only the moves below are counted.
    form.items.clear();

    // Across several rows quicker than the delay: only the last is told.
    user.MoveTo(Row(0)).MoveTo(Row(1)).MoveTo(Row(2));
    EXPECT_TRUE(HotItemsHeard().empty());
    // The cells change at once while the notice to the owner is still waiting: row 2 is hot, row 1
    // no longer is.
    EXPECT_TRUE(combo.GetItem(2)->IsHot());
    EXPECT_FALSE(combo.GetItem(1)->IsHot());
    user.WaitUntil([&] { return !HotItemsHeard().empty(); });
    EXPECT_THAT(HotItemsHeard(), ElementsAre(2));
    POINT ptHot = Row(2);
    ::ScreenToClient(DropList(), &ptHot);
    EXPECT_EQ(CaptureClient(DropList()).At(ptHot), RGB(255, 0, 0));

    // Leaving the rows is told at once.
    const CRect rcList = ClientRectOf(DropList());
    user.MoveTo(At(DropList(), 30, rcList.bottom + 10));
    // The index -1 stands for no row. Unlike the notice for row 2, this one needs no waiting.
    EXPECT_THAT(HotItemsHeard(), ElementsAre(2, -1));
    EXPECT_FALSE(combo.GetItem(2)->IsHot());
    user.Key(VK_ESCAPE);
}

TEST_F(ComboCells, TellsEachHotItemAtOnceWithoutADelayAndNoneWhenEmpty)
{
    Make();
    combo.SetHotItemDelay(0);
    combo.SetHotItem(1);
    EXPECT_TRUE(HotItemsHeard().empty());

    Fill({L"Red", L"Green", L"Blue"});
    combo.SetHotItem(1);
    combo.SetHotItem(1);
    combo.SetHotItem(0);
    // An index beyond the cells is told, with no cell.
    combo.SetHotItem(7);
    // Index 1 was already set while the list was empty, and the two later calls with 1 bring no
    // record. Only the changes to 0 and to 7 are told.
    EXPECT_THAT(HotItemsHeard(), ElementsAre(0, 7));
    EXPECT_EQ(form.items.front().pItem, combo.GetItem(0));
    EXPECT_EQ(form.items.back().pItem, nullptr);
    EXPECT_FALSE(combo.GetItem(0)->IsHot());
}

TEST_F(ComboCells, KeepsEachCellWithItsTextInASortedList)
{
    Make(CBS_OWNERDRAWFIXED | CBS_SORT);
    const int nBefore = g_nLiveCells;
    Fill({L"Plum", L"Apple", L"Melon", L"Cherry"});
    // The rows now stand as Apple, Cherry, Melon, Plum, not in the order of adding, so a cell kept
    // by order of insertion would fail here.
    for (int n = 0; n < combo.GetCount(); ++n)
    {
        CString text;
        combo.GetLBText(n, text);
        EXPECT_EQ(combo.GetItem(n)->GetText(), text);
    }

    // Takes Apple and its cell away. Cherry moves up to row 0, and with three rows left index 3
    // has no cell.
    combo.DeleteString(0);
    EXPECT_EQ(g_nLiveCells, nBefore + 3);
    EXPECT_EQ(combo.GetItem(0)->GetText(), L"Cherry");
    EXPECT_EQ(combo.GetItem(3), nullptr);

    combo.ResetContent();
    EXPECT_EQ(g_nLiveCells, nBefore);
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ComboCells, GivesRowsTheHeightOfTheirCells)
{
    Make(CBS_OWNERDRAWVARIABLE);
    combo.AddItem(new SwatchCell(&combo, L"Plain"));
    combo.AddItem(new SwatchCell(&combo, L"Tall", 33));
    EXPECT_EQ(combo.GetItemHeight(0), GAXComboBoxCell::kDefaultHeight);
    EXPECT_EQ(combo.GetItemHeight(1), 33);
}

TEST_F(ComboCells, SetsTheTextByItemOrElseInTheField)
{
    // Make would give a box without an edit field, and SetTheText needs one to write text that
    // matches no item.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED,
                             CRect(20, 20, 220, 300), &form, kControlID));
    Fill({L"Red", L"Green", L"Blue"});
    combo.SetTheText(L"gr", FALSE);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // An exact match is asked for, so "Bl" does not choose Blue as "gr" chose Green. The selection
    // is cleared and the text goes into the field.
    combo.SetTheText(L"Bl", TRUE);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    CString text;
    combo.GetTheText(text);
    EXPECT_EQ(text, L"Bl");
}

TEST_F(ComboCells, ScrollsItsDroppedListAPageForEachTurnOfTheWheel)
{
    Make();
    for (int n = 0; n < 40; ++n)
        combo.AddItem(new SwatchCell(&combo, L"Swatch"));
    user.Click(combo);
    // A page, and not the three lines that the system would scroll.
    user.MoveTo(Row(1)).Wheel(-1);
    EXPECT_GT(combo.GetTopIndex(), 3);
    user.Wheel(1);
    EXPECT_EQ(combo.GetTopIndex(), 0);
    user.Key(VK_ESCAPE);
}

TEST_F(ComboCells, ACellThatFailsToDrawLeavesTheComboBoxNoLongerDrawing)
{
    // Declared before the failing cell exists, so that its first drawing already falls within the
    // expected reports.
    const ExpectedReports reports(Report::Exception);
    Make();
    combo.AddItem(new FailingCell(&combo, L"Broken"));
    combo.SetCurSel(0);
    combo.RedrawWindow();
    user.Settle();
    EXPECT_GT(reports.Count(), 0);
    EXPECT_FALSE(combo.IsDrawingCombo());
    // The fixture's combo box outlives reports, so the throwing cell is removed while its
    // exceptions are still expected.
    combo.ResetContent();
    user.Settle();
}
} // namespace
