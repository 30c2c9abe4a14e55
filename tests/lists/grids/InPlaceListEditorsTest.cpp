/*
 * Runs the real editors over a list with simulated keys and mouse: a text edit, a ranged integer
 * edit, a unit edit and a drop list of colours. A click or Tab opens an editor, which takes the
 * focus; leaving it stores the text in the cell and closes it, and the edits then tell the parent.
 * A number out of range breaks that path: it warns, keeps the focus and holds the list still until
 * it is corrected or Escape drops it. Warnings are collected in app and notices in form.notices,
 * so the tests can check both the order and the number of events. A second fixture puts the list
 * in a dialog to follow Tab out of its ends.
 */
#include "InPlaceForm.h"
#include "InPlaceTabIds.h"

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/lists/grids/GAXInPlaceEditListBox.h>
#include <OrvelUI/lists/grids/GAXInPlaceListEdit.h>
#include <OrvelUI/lists/grids/GAXInPlaceUnitEdit.h>

#include <functional>
#include <memory>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace
{
// Overriding the message box lets a warning be read as text. A real one would be modal and would
// hold up the simulated input.
struct WarningCollector : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        warnings.push_back(pszPrompt);
        return IDOK;
    }

    std::vector<std::wstring> warnings;
};

// The values are used as column indices and to index the headings, and loops run from kName to
// kSize. A new column must keep them consecutive and in the order of the headings.
enum Column : int
{
    kName,
    kCount,
    kColour,
    kSize
};

// The list's edit function has no parameters for a range, so this wrapper supplies 1 to 10.
void EditCount(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
{
    GAXInPlaceIntegerEdit::OnEditItemFn(pList, nItem, nSubItem, rcCell, 1, 10);
}

/// Red, green and blue, with the cell's colour chosen.
class ColourBox : public GAXInPlaceEditListBox
{
public:
    // The colour is taken from the cell at construction because Populate, which needs it, is
    // called by the base class and gets no arguments.
    ColourBox(int nItem, int nSubItem, CString current) : GAXInPlaceEditListBox(nItem, nSubItem), m_current(current) {}

    static void OnEditItemFn(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell)
    {
        // The pointer is not kept here or given to the list, so the life of the object is its own
        // affair once the window is made.
        auto* pBox = new ColourBox(nItem, nSubItem, pList->GetItemText(nItem, nSubItem));
        // The box hangs from the bottom edge of the cell, as wide as the cell and 60 pixels high.
        pBox->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY,
                     CRect(rcCell.left, rcCell.bottom, rcCell.right, rcCell.bottom + 60), pList, 0);
    }

protected:
    void Populate() override
    {
        // The list is not sorted, so Red, Green and Blue are items 0, 1 and 2, and the tests count
        // on that order.
        for (const LPCWSTR pszColour : {L"Red", L"Green", L"Blue"})
            AddString(pszColour);
        // The search from -1 starts at the first item and compares whole strings. Text that is not
        // a colour gives -1, which leaves the box with no choice made.
        SetCurSel(FindStringExact(-1, m_current));
    }

private:
    CString m_current;
};

class InPlaceEditors : public UiTest
{
protected:
    static constexpr UINT kID = 160;

    /// A name, a count from 1 to 10, a colour and a size in millimetres, in two rows.
    InPlaceEditors()
    {
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 420, 220), &form, kID);
        list.SetUnitType(KTUnit::Millimetres);
        const LPCWSTR headings[] = {L"Name", L"Count", L"Colour", L"Size"};
        for (int nColumn = kName; nColumn <= kSize; ++nColumn)
            list.InsertColumn(nColumn, headings[nColumn], LVCFMT_LEFT, 90, -1);
        list.SetOnEditItemFn(kName, &GAXInPlaceListEdit::OnEditItemFn, false);
        list.SetOnEditItemFn(kCount, &EditCount, false);
        list.SetOnEditItemFn(kColour, &ColourBox::OnEditItemFn, true);
        list.SetOnEditItemFn(kSize, &GAXInPlaceUnitEdit::OnEditItemFn, false);
        for (const LPCWSTR pszName : {L"Brush", L"Pencil"})
        {
            // Inserting at the current count appends the row, and the returned index is used for
            // its other cells.
            const int nRow = list.InsertItem(list.GetItemCount(), pszName, 0);
            list.SetItemText(nRow, kCount, L"3");
            list.SetItemText(nRow, kColour, L"Red");
            list.SetItemValue(nRow, kSize, KTUnit(2, KTUnit::Millimetres));
        }
        user.Settle();
    }

    POINT Cell(int nItem, int nSubItem) const
    {
        CRect rc;
        list.GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rc);
        return At(list, rc.left + 10, rc.CenterPoint().y);
    }

    /// Replaces the whole text of the open edit.
    void Retype(std::wstring_view text)
    {
        ::SendMessage(::GetFocus(), EM_SETSEL, 0, -1);
        // All the old text is selected by now, so the first character typed replaces it.
        user.Type(text);
    }

    HostWindow host;
    InPlaceForm form{host};
    GAXInPlaceListCtrl list;
    WarningCollector app;
};

TEST_F(InPlaceEditors, TypedTextIsStoredBeforeTheParentHearsOfIt)
{
    user.Click(Cell(0, kName));
    ASSERT_NE(EditorOf(list), nullptr);
    Retype(L"Quill");
    user.Key(VK_RETURN);
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kName), CString(L"Quill"));
    // The last field is the cell's text read while the notice was being handled. Had the list been
    // told after its parent, it would still say Brush.
    EXPECT_THAT(EndsOf(form.notices), ElementsAre(FieldsAre(LVN_ENDLABELEDITW, 0, kName, L"Quill", L"Quill")));
}

TEST_F(InPlaceEditors, EscapeOrAnUnchangedTextStoresNothing)
{
    user.Click(Cell(1, kName));
    Retype(L"Crayon");
    user.Key(VK_ESCAPE);
    user.Click(Cell(1, kName)).Key(VK_RETURN);
    EXPECT_EQ(list.GetItemText(1, kName), CString(L"Pencil"));
    // Both edits end with a notice but without text, which is how the parent can tell that nothing
    // changed: the first was dropped by Escape, the second confirmed the old text.
    EXPECT_THAT(EndsOf(form.notices), ElementsAre(FieldsAre(LVN_ENDLABELEDITW, 1, kName, std::nullopt, L"Pencil"),
                                                  FieldsAre(LVN_ENDLABELEDITW, 1, kName, std::nullopt, L"Pencil")));
}

TEST_F(InPlaceEditors, ANumberOutOfRangeIsRefusedUntilItIsPutRight)
{
    user.Click(Cell(0, kCount));
    // The handle is kept to show that the refusal leaves the same edit open, and does not close it
    // and open another.
    const HWND hEdit = EditorOf(list);
    Retype(L"11");
    user.Key(VK_RETURN);
    EXPECT_THAT(app.warnings, ElementsAre(L"You must enter a numeric value in the range 1 to 10"));
    EXPECT_EQ(EditorOf(list), hEdit);
    EXPECT_THAT(EndsOf(form.notices), IsEmpty());

    Retype(L"5");
    user.Key(VK_RETURN);
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kCount), CString(L"5"));
    EXPECT_EQ(app.warnings.size(), 1u);
}

TEST_F(InPlaceEditors, ANumberWithSomethingAfterItPassesAndIsKeptAsTyped)
{
    user.Click(Cell(1, kCount));
    // The check reads the number at the start, 5, which is in range. The text is then stored as
    // typed and not rewritten from the number.
    Retype(L"5x");
    user.Key(VK_RETURN);
    EXPECT_THAT(app.warnings, IsEmpty());
    EXPECT_EQ(list.GetItemText(1, kCount), CString(L"5x"));
}

TEST_F(InPlaceEditors, EscapeClosesARefusingNumberWithoutAChange)
{
    user.Click(Cell(0, kCount));
    Retype(L"many");
    // Escape closes the edit without checking it, so text that is no number at all raises no
    // warning.
    user.Key(VK_ESCAPE);
    EXPECT_THAT(app.warnings, IsEmpty());
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kCount), CString(L"3"));
}

TEST_F(InPlaceEditors, ARefusedNumberKeepsTheFocusHoweverItIsLeft)
{
    // Each way is kept as a function because it must run later, while the refused edit is open;
    // the cell's position is worked out at that moment.
    const struct
    {
        LPCWSTR pszWay;
        std::function<void()> leave;
    } ways[] = {
        // Each of these opens another editor, which goes quietly.
        {L"Tab to the colour", [&] { user.Key(VK_TAB); }},
        {L"Shift+Tab to the name", [&] { user.KeyDown(VK_SHIFT).Key(VK_TAB).KeyUp(VK_SHIFT); }},
        {L"a click on a size", [&] { user.Click(Cell(1, kSize)); }},
        {L"a click below the rows", [&] { user.Click(At(list, 50, list.GetClientRect().bottom - 10)); }},
    };
    for (const auto& way : ways)
    {
        app.warnings.clear();
        user.Click(Cell(0, kCount));
        const HWND hEdit = EditorOf(list);
        // The value is one below the smallest that is allowed.
        Retype(L"0");
        way.leave();
        user.Settle();
        EXPECT_EQ(app.warnings.size(), 1u) << way.pszWay;
        EXPECT_EQ(::GetFocus(), hEdit) << way.pszWay;
        // The first Edit child is the refused one and the next line finds none after it, so no
        // second edit was left behind.
        EXPECT_EQ(::FindWindowExW(list, nullptr, L"Edit", nullptr), hEdit) << way.pszWay;
        EXPECT_EQ(::FindWindowExW(list, hEdit, L"Edit", nullptr), nullptr) << way.pszWay;
        EXPECT_EQ(VisibleWindowOfClass(L"ListBox"), nullptr) << way.pszWay;
        // One of the ways clicks in row 1, so the selection has to stay with the row of the
        // refused edit.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0) << way.pszWay;
        EXPECT_THAT(EndsOf(form.notices), IsEmpty()) << way.pszWay;
        user.Key(VK_ESCAPE);
        // Escape itself sends an end notice, which would otherwise be counted against the next
        // way.
        form.notices.clear();
    }

    // Put right, Tab goes on to the colour.
    user.Click(Cell(0, kCount));
    Retype(L"7");
    user.Key(VK_TAB);
    EXPECT_EQ(list.GetItemText(0, kCount), CString(L"7"));
    // The drop list is open by now, yet the only end is that of the count.
    EXPECT_THAT(EndsOf(form.notices), ElementsAre(FieldsAre(LVN_ENDLABELEDITW, 0, kCount, L"7", L"7")));
    EXPECT_NE(VisibleWindowOfClass(L"ListBox"), nullptr);
    user.Key(VK_ESCAPE);
}

TEST_F(InPlaceEditors, AClickOnTheListOffTheCellsEndsTheEdit)
{
    user.Click(Cell(0, kName));
    Retype(L"Charcoal");
    // Two rows fill just the top of the list, so 10 pixels above its bottom edge there is no cell.
    user.Click(At(list, 50, list.GetClientRect().bottom - 10));
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(::GetFocus(), list.m_hWnd);
    EXPECT_EQ(list.GetItemText(0, kName), CString(L"Charcoal"));
}

TEST_F(InPlaceEditors, TabAndShiftTabMoveThroughTheCellsAndOnToTheNextRow)
{
    user.Click(Cell(0, kSize));
    // Size is the last column, so Tab goes on to the name in row 1. Shift+Tab then stores Easel
    // there and goes back to the size in row 0.
    user.Key(VK_TAB);
    ASSERT_NE(EditorOf(list), nullptr);
    Retype(L"Easel");
    user.KeyDown(VK_SHIFT).Key(VK_TAB).KeyUp(VK_SHIFT);
    EXPECT_EQ(list.GetItemText(1, kName), CString(L"Easel"));
    ASSERT_NE(EditorOf(list), nullptr);
    user.Key(VK_ESCAPE);
}

TEST_F(InPlaceEditors, AMeasurementIsShownInTheListsUnit)
{
    user.Click(Cell(1, kSize));
    // The unit typed overrides the list's own when the text is read; the cell then shows the same
    // length in millimetres.
    Retype(L"1 in");
    user.Key(VK_RETURN);
    EXPECT_EQ(list.GetItemText(1, kSize), CString(L"25.4 mm"));
    EXPECT_EQ(list.GetItemValue(1, kSize), KTUnit(1, KTUnit::Inches));
}

TEST_F(InPlaceEditors, UpAndDownBelongToTheOpenEditorAndLeaveTheSelectedRow)
{
    // Had the list taken these keys, the selection would have moved from row 1 to row 0. The edit
    // uses them to raise the size above its 2 mm.
    user.Click(Cell(1, kSize)).Key(VK_UP).Key(VK_UP);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    user.Key(VK_RETURN);
    // The size of a step is left open; the test asks only that the value has grown.
    EXPECT_GT(list.GetItemValue(1, kSize), KTUnit(2, KTUnit::Millimetres));

    user.Click(Cell(0, kName)).Key(VK_DOWN);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_NE(EditorOf(list), nullptr);
    user.Key(VK_ESCAPE);
}

TEST_F(InPlaceEditors, AHexadecimalUnitEditReportsTheNumberInDecimal)
{
    list.SetUnitType(KTUnit::Number);
    CRect rcCell;
    list.GetSubItemRect(0, kSize, LVIR_BOUNDS, rcCell);
    // Made by hand, because the usual edit function offers no way to choose hexadecimal. The unit
    // is Number so that no unit follows the digits.
    auto* pEdit = new GAXInPlaceUnitEdit(0, kSize, L"", KTUnit::Number);
    pEdit->SetOutputRepresentation(GAXUnitEdit::Hexadecimal);
    ASSERT_TRUE(pEdit->Create(GAXInPlaceUnitEdit::kStyle, rcCell, &list, 0));
    // Typing starts without a click, so the edit must have taken the focus when it was created. FF
    // is 15 * 16 + 15 = 255.
    user.Type(L"FF").Key(VK_RETURN);
    EXPECT_THAT(EndsOf(form.notices), ElementsAre(FieldsAre(LVN_ENDLABELEDITW, 0, kSize, L"255", L"255")));
}

TEST_F(InPlaceEditors, AChoiceIsStoredByTheListAloneAndEscapeChoosesNothing)
{
    user.Click(Cell(0, kColour));
    // The focus is read directly because EditorOf finds only children of the list, and the drop
    // list is not one.
    const HWND hBox = ::GetFocus();
    ASSERT_NE(hBox, nullptr);
    // Item 0 is Red, the colour in the cell, as Populate chose it.
    EXPECT_EQ(::SendMessage(hBox, LB_GETCURSEL, 0, 0), 0);
    user.Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_FALSE(::IsWindow(hBox));
    EXPECT_EQ(list.GetItemText(0, kColour), CString(L"Green"));
    // Unlike the edits, the drop list changes the cell without an end notice to the parent.
    EXPECT_THAT(EndsOf(form.notices), IsEmpty());

    user.Click(Cell(1, kColour)).Key(VK_DOWN).Key(VK_ESCAPE);
    EXPECT_EQ(list.GetItemText(1, kColour), CString(L"Red"));
}

TEST_F(InPlaceEditors, AClickOnAChoiceTakesItAndTabGoesOn)
{
    user.Click(Cell(1, kColour));
    const HWND hBox = ::GetFocus();
    CRect rcThird;
    ::SendMessage(hBox, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rcThird));
    // Item 2 is Blue, and its rectangle is in the box's own client coordinates, so the point is
    // taken relative to the box.
    user.Click(At(hBox, rcThird.left + 5, rcThird.CenterPoint().y));
    EXPECT_EQ(list.GetItemText(1, kColour), CString(L"Blue"));

    // Up goes from Blue to Green. Tab stores that and opens the size in the same row, an edit that
    // EditorOf can find.
    user.Click(Cell(1, kColour)).Key(VK_UP).Key(VK_TAB);
    EXPECT_EQ(list.GetItemText(1, kColour), CString(L"Green"));
    ASSERT_NE(EditorOf(list), nullptr);
    user.Key(VK_ESCAPE);
}

TEST_F(InPlaceEditors, ScrollingOrResizingAColumnEndsTheEdit)
{
    // Forty rows are more than the list can show, which gives it the vertical scroll bar that the
    // test clicks.
    for (int nRow = 2; nRow < 40; ++nRow)
        list.InsertItem(nRow, L"Spare", 0);
    user.Click(Cell(0, kName));
    Retype(L"Scrolled");
    const CRect rcClient = list.GetClientRect();
    // The client area ends where the scroll bar begins, so half a bar's width further right and
    // just above the bottom is the lower arrow.
    user.Click(At(list, rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2, rcClient.bottom - 4));
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kName), CString(L"Scrolled"));
    EXPECT_GT(list.GetTopIndex(), 0);

    // Row 0 was scrolled out of view, and its cell must be visible again to be clicked.
    list.EnsureVisible(0, FALSE);
    user.Click(Cell(0, kName));
    Retype(L"Resized");
    CRect rcHeading;
    list.GetHeaderCtrl()->GetItemRect(kName, rcHeading);
    const CWnd& header = *list.GetHeaderCtrl();
    // One pixel inside the right edge of the heading is the divider, which the mouse drags to
    // resize the column.
    user.Press(At(header, rcHeading.right - 1, rcHeading.CenterPoint().y)).MoveBy(20, 0).Release();
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kName), CString(L"Resized"));

    // The edit hands the wheel on to the list.
    user.Click(Cell(0, kName));
    Retype(L"Wheeled");
    // The pointer is over another cell, but the edit still has the focus and is what the wheel
    // reaches first.
    user.MoveTo(Cell(5, kColour)).Wheel(-2);
    EXPECT_EQ(EditorOf(list), nullptr);
    EXPECT_EQ(list.GetItemText(0, kName), CString(L"Wheeled"));
    EXPECT_GT(list.GetTopIndex(), 0);
}

TEST_F(InPlaceEditors, ARefusedNumberStaysOverItsCell)
{
    for (int nRow = 2; nRow < 40; ++nRow)
        list.InsertItem(nRow, L"Spare", 0);
    const CRect rcClient = list.GetClientRect();
    const struct
    {
        LPCWSTR pszWay;
        std::function<void()> scroll;
    } ways[] = {
        {L"the scroll arrow",
         [&] { user.Click(At(list, rcClient.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2, rcClient.bottom - 4)); }},
        {L"the wheel", [&] { user.MoveTo(Cell(5, kColour)).Wheel(-1); }},
        {L"a column's edge",
         [&] {
             CRect rcHeading;
             list.GetHeaderCtrl()->GetItemRect(kName, rcHeading);
             const CWnd& header = *list.GetHeaderCtrl();
             user.Press(At(header, rcHeading.right - 1, rcHeading.CenterPoint().y)).MoveBy(20, 0).Release();
         }},
    };
    for (const auto& way : ways)
    {
        app.warnings.clear();
        user.Click(Cell(0, kCount));
        const HWND hEdit = EditorOf(list);
        // The place on the screen is compared afterwards, since an edit that scrolled with the
        // list would keep its handle but no longer cover its cell.
        const CRect rcEdit = ScreenRectOf(hEdit);
        Retype(L"0");
        way.scroll();
        user.Settle();
        // Asked once, however many scroll messages came.
        EXPECT_EQ(app.warnings.size(), 1u) << way.pszWay;
        EXPECT_EQ(::GetFocus(), hEdit) << way.pszWay;
        EXPECT_EQ(ScreenRectOf(hEdit), rcEdit) << way.pszWay;
        // The refusal must also stop the list: the top row and the column width stay as they were,
        // where an accepted text would have let them change.
        EXPECT_EQ(list.GetTopIndex(), 0) << way.pszWay;
        EXPECT_EQ(list.GetColumnWidth(kName), 90) << way.pszWay;
        user.Key(VK_ESCAPE);
    }
}

TEST_F(InPlaceEditors, AnEmptiedListTakesNewRowsWithFreshValues)
{
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemValue(0, kSize), KTUnit());
    // This form of InsertItem takes no image, and must make room for the row's values just as the
    // longer one does.
    EXPECT_EQ(list.InsertItem(0, L"Chalk"), 0);
    EXPECT_EQ(list.GetItemValue(0, kSize), KTUnit());
    list.SetItemValue(0, kSize, KTUnit(3, KTUnit::Millimetres));
    EXPECT_EQ(list.GetItemValue(0, kSize), KTUnit(3, KTUnit::Millimetres));
}

TEST_F(InPlaceEditors, TheFocusSelectsTheFirstRowWhenAutoSelectIsOn)
{
    list.SetFocus();
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    // The focus has to leave the list first, because setting it on a window that already has it
    // sends no message.
    form.SetFocus();
    list.SetAutoSelect(true);
    list.SetFocus();
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
}
TEST_F(InPlaceEditors, AnOpenEditorGoesWithItsList)
{
    // These are the three kinds of editor window: a text edit, a drop list and a unit edit.
    for (const int nColumn : {kName, kColour, kSize})
    {
        user.Click(Cell(0, nColumn));
        const HWND hEditor = ::GetFocus();
        ASSERT_NE(hEditor, list.m_hWnd);
        list.DestroyWindow();
        // Also the drop list, which is a pop-up of the frame.
        EXPECT_FALSE(::IsWindow(hEditor)) << nColumn;
        user.Settle();

        // The same object again, with a new window, which starts with no values.
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 420, 220), &form, kID);
        // The edit functions are not set again, yet the next pass opens an editor by a click, so
        // they must outlast the window. The values must not: row 0 held 2 mm before the first pass
        // and now reads as nothing.
        for (int n = kName; n <= kSize; ++n)
            list.InsertColumn(n, L"Column", LVCFMT_LEFT, 90);
        list.InsertItem(0, L"Row");
        EXPECT_EQ(list.GetItemValue(0, kSize), KTUnit());
        user.Settle();
    }

    // A list whose object goes first.
    auto pList = std::make_unique<GAXInPlaceListCtrl>();
    pList->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 240, 420, 340), &form, kID + 1);
    pList->InsertColumn(0, L"Colour", LVCFMT_LEFT, 90);
    pList->SetOnEditItemFn(0, &ColourBox::OnEditItemFn, true);
    pList->InsertItem(0, L"Red");
    pList->EditItem(0, 0);
    const HWND hBox = ::GetFocus();
    ASSERT_NE(hBox, pList->m_hWnd);
    // The object is destroyed while its drop list is open, so the box must be closed on this path
    // as well as by DestroyWindow.
    pList.reset();
    EXPECT_FALSE(::IsWindow(hBox));
}

/// A list of names and colours in a dialog, between an edit and a button.
class InPlaceTabOut : public UiTest
{
protected:
    static constexpr UINT kID = 170;
    static constexpr int kNameColumn = 0;
    static constexpr int kColourColumn = 1;

    InPlaceTabOut()
    {
        dialog.Create(IDD_TEST_INPLACE_TAB, CWnd::FromHandle(host));
        // Tab follows the z-order in a dialog, so the list is next placed just behind the first
        // control. WS_TABSTOP makes it a stop of its own.
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(16, 60, 316, 200), &dialog, kID);
        ::SetWindowPos(list, ::GetDlgItem(dialog, IDC_TEST_INPLACE_BEFORE), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        list.InsertColumn(kNameColumn, L"Name", LVCFMT_LEFT, 90);
        list.InsertColumn(kColourColumn, L"Colour", LVCFMT_LEFT, 90);
        list.SetOnEditItemFn(kNameColumn, &GAXInPlaceListEdit::OnEditItemFn, false);
        list.SetOnEditItemFn(kColourColumn, &ColourBox::OnEditItemFn, true);
        list.InsertItem(0, L"Brush");
        list.SetItemText(0, kColourColumn, L"Red");
        user.Settle();
    }

    POINT Cell(int nSubItem) const
    {
        CRect rc;
        list.GetSubItemRect(0, nSubItem, LVIR_BOUNDS, rc);
        return At(list, rc.left + 10, rc.CenterPoint().y);
    }

    HostWindow host;
    CDialog dialog;
    GAXInPlaceListCtrl list;
};

TEST_F(InPlaceTabOut, TabPastTheEndsMovesOnInTheDialogFromEitherEditor)
{
    // The colour is the last editable cell of the only row, so Tab finds no cell to open and the
    // dialog moves to the next control. Down is pressed first to show that the choice is stored on
    // the way out.
    user.Click(Cell(kColourColumn)).Key(VK_DOWN).Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDC_TEST_INPLACE_AFTER));
    EXPECT_EQ(list.GetItemText(0, kColourColumn), CString(L"Green"));
    EXPECT_EQ(VisibleWindowOfClass(L"ListBox"), nullptr);

    // The text is typed without selecting anything first. That the cell becomes Quill, not
    // BrushQuill, shows that the edit opens with all its text selected.
    user.Click(Cell(kNameColumn)).Type(L"Quill").KeyDown(VK_SHIFT).Key(VK_TAB).KeyUp(VK_SHIFT);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, IDC_TEST_INPLACE_BEFORE));
    EXPECT_EQ(list.GetItemText(0, kNameColumn), CString(L"Quill"));
}
} // namespace
