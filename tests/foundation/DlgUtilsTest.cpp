/*
 * Checks the dialog helpers against a real dialog with a list, a combo box and an edit field. The
 * fixture creates the form and fills the list with five rows; a test then calls a helper and reads
 * the controls back. Data exchange is tested by storing a function in the form, which
 * DoDataExchange runs at the next UpdateData. The history test goes through the user's registry
 * section, so what one step saves is what the next one loads.
 */
#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelUI/foundation/GAXDlgUtils.h>

using testing::ElementsAre;

namespace
{
class Form : public CDialog, public GAXDlgUtils
{
public:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_DLG_LIST, list);
        DDX_Control(pDX, IDC_DLG_COMBO, combo);
        DDX_Control(pDX, IDC_DLG_EDIT, edit);
        // Still empty while the fixture creates the dialog, and calling an empty std::function
        // would throw.
        if (exchange)
            exchange(pDX);
    }

    CListCtrl list;
    CComboBox combo;
    CEdit edit;
    std::function<void(CDataExchange*)> exchange;
};

class DlgUtils : public UiTest
{
protected:
    DlgUtils()
    {
        form.Create(IDD_FORM);
        form.list.InsertColumn(0, L"Name", LVCFMT_LEFT, 80);
        form.list.InsertColumn(1, L"Code", LVCFMT_LEFT, 50);
        for (const LPCWSTR pszName : {L"Ash", L"Beech", L"Cedar", L"Damson", L"Elm"})
            form.list.SetItemText(form.list.InsertItem(form.list.GetItemCount(), pszName), 1, CString(pszName).Left(2));
    }

    // Empties the combo box, loads the history into it and returns the items in order. The combo
    // box keeps them, so a Save that follows starts from this list.
    std::vector<std::wstring> Reloaded(CString current, LPCWSTR pszFormat = L"Item%d")
    {
        form.combo.ResetContent();
        form.FillHistory(&form.combo, KTAppRegistry::AppUser, L"Recent", pszFormat, &current, false);
        std::vector<std::wstring> items;
        CString text;
        for (int i = 0; i < form.combo.GetCount(); ++i)
            items.emplace_back((form.combo.GetLBText(i, text), text.View()));
        return items;
    }

    void Save(CString current, int nMax, LPCWSTR pszFormat = L"Item%d")
    {
        form.SaveHistory(&form.combo, KTAppRegistry::AppUser, L"Recent", pszFormat, &current, nMax, false);
    }

    // Takes the first letter of the second column, so a row that moved without its code would show
    // up as a wrong order.
    std::wstring Initials()
    {
        std::wstring initials;
        for (int i = 0; i < form.list.GetItemCount(); ++i)
            initials += form.list.GetItemText(i, 1)[0];
        return initials;
    }

    int Selected() { return GAXDlgUtils::GetListCtrlSelectedItem(&form.list); }

    Form form;
};

TEST_F(DlgUtils, AHistoryKeepsTheCurrentEntryFirstAndOnce)
{
    EXPECT_THAT(Reloaded(L"only"), ElementsAre(L"only"));

    // The empty piece between the two commas makes no item, which leaves a, b, c and d.
    GAXDlgUtils::FillCombo(&form.combo, L"a;b,,c;d", true, L";,");
    Save(L"c", 10);
    EXPECT_THAT(Reloaded(L""), ElementsAre(L"c", L"a", L"b", L"d"));
    EXPECT_THAT(Reloaded(L"b"), ElementsAre(L"b", L"c", L"a", L"d"));

    // The combo box still holds b, c, a, d from the last reload. With the new entry in front and a
    // limit of 2, only b remains of them.
    Save(L"new", 2);
    EXPECT_THAT(Reloaded(L""), ElementsAre(L"new", L"b"));
    EXPECT_STREQ(KTAppRegistry::GetAppUser()->GetString(L"Recent", L"Item1"), L"new");
    // Item4 held d after the first save. A shorter history has to remove such leftovers, so the
    // default comes back.
    EXPECT_STREQ(KTAppRegistry::GetAppUser()->GetString(L"Recent", L"Item4", L"gone"), L"gone");

    Save(L"single", 1, L"Unnumbered");
    EXPECT_THAT(Reloaded(L"", L"Unnumbered"), ElementsAre(L"single"));
}

TEST_F(DlgUtils, AComboIsSelectedByItsData)
{
    const wchar_t* const names[] = {L"none", nullptr};
    GAXDlgUtils::FillCombo(&form.combo, names, true);
    GAXDlgUtils::AddComboStringAndSetData(form.combo, L"all", 0xFFFFFFF0);
    GAXDlgUtils::SetComboSelByData(form.combo, 0xFFFFFFF0);
    // No item carries 7, and the selection stays on the item found before.
    GAXDlgUtils::SetComboSelByData(form.combo, 7);
    EXPECT_EQ(form.combo.GetCurSel(), 1);
    EXPECT_EQ(GAXDlgUtils::GetComboSelData(form.combo), 0xFFFFFFF0);
}

TEST_F(DlgUtils, OnlyASingleSelectedItemMovesAndNotPastTheEnds)
{
    GAXDlgUtils::SetListCtrlSelectedItem(&form.list, 1);
    GAXDlgUtils::MoveUpListCtrlSelectedItem(&form.list);
    GAXDlgUtils::MoveUpListCtrlSelectedItem(&form.list);
    EXPECT_EQ(Initials(), L"BACDE");
    EXPECT_EQ(Selected(), 0);

    // Row D goes from index 3 to 4, the last one, where the second move changes nothing.
    GAXDlgUtils::SetListCtrlSelectedItem(&form.list, 3);
    GAXDlgUtils::MoveDownListCtrlSelectedItem(&form.list);
    GAXDlgUtils::MoveDownListCtrlSelectedItem(&form.list);
    EXPECT_EQ(Initials(), L"BACED");

    // Now the rows at 1 and 4 are both selected, and the move leaves the order alone.
    form.list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    GAXDlgUtils::MoveDownListCtrlSelectedItem(&form.list);
    EXPECT_EQ(Initials(), L"BACED");
    GAXDlgUtils::SwapListCtrlItems(form.list, 0, 3);
    EXPECT_EQ(Initials(), L"EACBD");
}

TEST_F(DlgUtils, ColumnWidthsGoAsFarAsListAndArrayBothDo)
{
    UINT widths[] = {1, 2, 3};
    GAXDlgUtils::StoreListCtrlColumnWidths(&form.list, widths, 3);
    EXPECT_THAT(widths, ElementsAre(80, 50, 3));
    // Gives the first column the 50 from widths[1] and leaves the second as it is, so the next
    // store reads 50 twice.
    GAXDlgUtils::RestoreListCtrlColumnWidths(&form.list, widths + 1, 1);
    GAXDlgUtils::StoreListCtrlColumnWidths(&form.list, widths, 3);
    EXPECT_THAT(widths, ElementsAre(50, 50, 3));
}

TEST_F(DlgUtils, AListExchangesItsSelectionByExactText)
{
    CString code = L"Ce";
    form.exchange = [&](CDataExchange* pDX) { DDX_ListCtrl_StringExact(pDX, form.list, 1, code); };
    form.UpdateData(FALSE);
    EXPECT_EQ(Selected(), 2);

    GAXDlgUtils::SetListCtrlSelectedItem(&form.list, 4);
    form.UpdateData(TRUE);
    EXPECT_STREQ(code, L"El");

    // Differs from Cedar's code in case alone, so nothing is selected and the way back yields an
    // empty string.
    code = L"CE";
    form.UpdateData(FALSE);
    form.UpdateData(TRUE);
    EXPECT_STREQ(code, L"");
}

TEST_F(DlgUtils, InvalidInputIsReportedAndLeftSelected)
{
    form.combo.SetWindowText(L"wrong");
    form.edit.SetWindowText(L"bad");
    form.exchange = [](CDataExchange* pDX) { DDV_Fail(pDX, L"Not a size.", IDC_DLG_COMBO); };
    // The message box holds up UpdateData, so its result can be read only after Return has closed
    // the box.
    const auto saved = user.Start([&] { return form.UpdateData(TRUE); });
    ASSERT_TRUE(user.IsInModalLoop());
    user.Key(VK_RETURN);
    EXPECT_FALSE(saved.Value());
    // One key replaces the whole text if the control has the focus and all of it is selected;
    // otherwise part of the old word would remain.
    user.Type(L"1");
    EXPECT_EQ(TextOf(form.combo), L"1");

    user.Start([&] { form.InvalidInput(&form, L"Not a name.", nullptr, &form.edit); });
    user.Key(VK_RETURN).Type(L"2");
    EXPECT_EQ(TextOf(form.edit), L"2");

    GAXDlgUtils::HighlightControl(&form.combo);
    user.Type(L"3");
    EXPECT_EQ(TextOf(form.combo), L"3");
}
} // namespace
