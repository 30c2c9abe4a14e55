#include "ComboForm.h"

#include <OrvelUI/lists/combos/GAXFlatUnitCombo.h>

#include <climits>

namespace
{
KTUnit Plain(double dNumber)
{
    return {dNumber, KTUnit::Internal};
}

KTUnit Points(double dNumber)
{
    return {dNumber, KTUnit::Points};
}

class FlatUnitCombo : public ComboFormTest
{
protected:
    void SetUp() override
    {
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, CRect(20, 20, 180, 200), &form, kControlID);
        combo.Initialise(Plain(1), Plain(100), Plain(12), KTUnit::Internal);
        for (const int nSize : {8, 10, 12, 100})
            combo.AddSize(nSize);
        combo.Update(FALSE, false);
    }

    std::wstring Shown() const { return TextOf(combo); }

    /// Replaces the text as the user would.
    void TypeOver(const wchar_t* pszText) { user.Click(At(combo, 10, 8)).Keys({VK_CONTROL, 'A'}).Type(pszText); }

    GAXFlatUnitCombo combo;
};

TEST_F(FlatUnitCombo, TakesATypedValueInRangeAndRefusesOthers)
{
    EXPECT_EQ(combo.GetCurSel(), 2);

    const struct
    {
        LPCWSTR pszTyped;
        int nSize;
        LPCWSTR pszShown;
    } cases[] = {{L"50\n", 50, L"50"},
                 {L"500\n", 50, L"50"},
                 {L"a lot\n", 50, L"50"},
                 {L"10\n", 10, L"10"},
                 {L"0\n", 10, L"10"}};
    int nHeard = 0;
    for (const auto& c : cases)
    {
        TypeOver(c.pszTyped);
        EXPECT_EQ(combo.GetSize(), c.nSize) << ToUtf8(c.pszTyped);
        EXPECT_EQ(Shown(), c.pszShown);
        // Enter tells the parent as a change of selection would, refused or not.
        EXPECT_GT(HeardOf(CBN_SELCHANGE), nHeard);
        nHeard = HeardOf(CBN_SELCHANGE);
    }

    TypeOver(L"7");
    LeaveIt();
    EXPECT_EQ(combo.GetSize(), 7);
    // Unlike a plain flat combo box, this one lets the parent hear of the focus.
    EXPECT_GE(HeardOf(CBN_KILLFOCUS), 1);
    EXPECT_GE(HeardOf(CBN_SETFOCUS), 1);
}

TEST_F(FlatUnitCombo, ShowsAValueByTheFirstItemThatBeginsWithItsText)
{
    // "1" begins "10", which comes first, so that item is shown.
    combo.SetValue(Plain(1), true);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(Shown(), L"10");

    combo.SetValue(Plain(100), true);
    EXPECT_EQ(combo.GetCurSel(), 3);

    // A value that begins no item is shown as the field's text, and the item chosen before is not taken at the next
    // commit.
    combo.SetValue(Plain(50), true);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(Shown(), L"50");
    combo.Update(TRUE, true);
    EXPECT_EQ(combo.GetSize(), 50);

    combo.SetCurSel(0);
    combo.Update(TRUE, true);
    EXPECT_EQ(combo.GetSize(), 8);
    EXPECT_EQ(combo.GetCurSel(), 0);
}

TEST_F(FlatUnitCombo, RoundsItsSizeAndStopsAtTheEndsOfAnInt)
{
    const struct
    {
        double dNumber;
        int nSize;
    } cases[] = {{11.5, 12}, {11.49, 11}, {-12.7, -12}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    GAXFlatUnitCombo unbounded;
    for (const auto& c : cases)
    {
        unbounded.SetValue(Plain(c.dNumber), false);
        EXPECT_EQ(unbounded.GetSize(), c.nSize) << c.dNumber;
    }
}

TEST_F(FlatUnitCombo, ReadsItemsInTheirOwnUnitOrElseTheOutputUnit)
{
    combo.ResetContent();
    combo.Initialise(1.0, Points(1), Points(400), Points(12), KTUnit::Points);
    combo.AddString(L"0.5 in");
    combo.AddString(L"18");
    combo.AddString(L"large");
    combo.SetWindowText(L"1 pc");

    EXPECT_DOUBLE_EQ(combo.GetItemValue(0), Points(36).GetValue(KTUnit::Internal));
    EXPECT_DOUBLE_EQ(combo.GetItemValue(1), Points(18).GetValue(KTUnit::Internal));
    EXPECT_DOUBLE_EQ(combo.GetItemValue(2), 0.0);
    EXPECT_DOUBLE_EQ(combo.GetItemValue(-1), Points(12).GetValue(KTUnit::Internal));

    GAXFlatUnitCombo windowless;
    EXPECT_DOUBLE_EQ(windowless.GetItemValue(-1), 0.0);
    // The chosen item stays as it is written, since no item begins with the formatted "18 pt".
    combo.SetCurSel(1);
    combo.Update(TRUE, true);
    KTUnit value;
    combo.GetValue(value);
    EXPECT_DOUBLE_EQ(value.GetValue(KTUnit::Points), 18.0);
    EXPECT_EQ(Shown(), L"18");
}
} // namespace
