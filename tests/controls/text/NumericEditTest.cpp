#include "../values/ValueForm.h"

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/controls/text/GAXNumEdit.h>

using testing::ElementsAre;

namespace
{
struct WarningCollector : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        warnings.push_back(pszPrompt);
        return IDOK;
    }

    std::vector<std::wstring> warnings;
};

class NumericEdit : public ValueFormTest
{
protected:
    NumericEdit()
    {
        UseSeparator(L".");
        edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 110, 34), &form, kControlID);
        spin.Create(WS_VISIBLE, CRect(110, 10, 130, 34), &form, kControlID + 1);
        spin.SetBuddy(&edit);
        edit.SetFocus();
        edit.SetSel(0, -1);
    }
    ~NumericEdit() override { UseSeparator(m_strSeparator); }

    static void UseSeparator(LPCWSTR psz) { ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, psz); }

    GAXNumEdit edit;
    GAXNumSpin spin;

private:
    const CString m_strSeparator = KTUnit::GetDecimalSeparator();
};

TEST_F(NumericEdit, ALetterIsTakenBackAndTheSpinKeepsTheTypedDecimals)
{
    spin.SetRange(0, 40000);
    user.Type(L"1. 25x");
    EXPECT_EQ(TextOf(edit), L"1.25");
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(0, 4)));

    user.Click(At(spin, 10, 4));
    EXPECT_EQ(TextOf(edit), L"2.25");
    spin.SetDelta(3);
    user.Click(At(spin, 10, 20));
    EXPECT_EQ(TextOf(edit), L"0.00");
}

TEST_F(NumericEdit, WhatWasTypedAheadOfABadCharacterIsDropped)
{
    for (const wchar_t ch : {L'7', L'x', L'8', L'9'})
        edit.PostMessage(WM_CHAR, ch);
    user.Settle();
    EXPECT_EQ(TextOf(edit), L"7");
}

TEST_F(NumericEdit, TextsAreJudgedInTheUsersSeparator)
{
    constexpr double kUntouched = 7;
    const std::wstring huge(400, L'9');
    const struct
    {
        LPCWSTR pszSeparator;
        LPCWSTR pszText;
        int nCode;
        double dStored;
    } cases[] = {{L",", L"+1,5", 0, 1.5},       {L",", L"-,5", 0, -0.5},        {L",", L"3,", 0, 3},
                 {L",", L"25", 1, 10},          {L",", L"-25", 1, -10},         {L",", huge.c_str(), 1, kUntouched},
                 {L",", L"1.5", 2, kUntouched}, {L",", L"1,5,", 2, kUntouched}, {L",", L"-", 3, kUntouched},
                 {L",", L"", 4, kUntouched},    {L",", L",", 4, kUntouched},    {L",", L"-,", 4, kUntouched},
                 {L"<>", L"1<", 4, kUntouched}, {L"<>", L"1<>5", 0, 1.5}};
    edit.SetRange(-10, 10);
    for (const auto& [pszSeparator, pszText, nCode, dStored] : cases)
    {
        UseSeparator(pszSeparator);
        edit.SetValue(kUntouched);
        edit.SetWindowText(L"");
        EXPECT_EQ(edit.IsValid(pszText), nCode) << pszText;
        EXPECT_EQ(edit.GetValue(), dStored) << pszText;
    }
}

TEST_F(NumericEdit, ValuesShowWithTheirPrecision)
{
    UseSeparator(L",");
    const struct
    {
        int nPrecision;
        double dValue;
        LPCWSTR pszShown;
    } cases[] = {{2, 3.14159, L"3,14"},     {0, 2.5, L"2"},          {0, 3.5, L"4"},
                 {0, -0.2, L"0"},           {0, 5e9, L"5000000000"}, {-1, 1234567, L"1234567"},
                 {-1, 0.00001, L"0,00001"}, {-1, 3, L"3,00000"}};
    for (const auto& [nPrecision, dValue, pszShown] : cases)
    {
        edit.SetPrecision(nPrecision);
        EXPECT_TRUE(edit.SetValue(dValue));
        EXPECT_EQ(TextOf(edit), pszShown);
    }

    edit.SetRange(0, 10);
    EXPECT_FALSE(edit.SetValue(11));
    EXPECT_EQ(edit.GetValue(), 3);
}

TEST_F(NumericEdit, AVerboseEditWarnsButLetsANumberOutOfRangeStand)
{
    WarningCollector app;
    edit.SetRange(0, 20);
    edit.Verbose(TRUE);
    user.Type(L"2x21");
    EXPECT_EQ(TextOf(edit), L"21");
    EXPECT_THAT(app.warnings, ElementsAre(L"Characters must be a number.\n", L"Given value is out of range.\n"));
}

TEST_F(NumericEdit, DeferredCheckingTakesTheWholeTextWhenTheFocusLeaves)
{
    WarningCollector app;
    edit.SetRange(10, 20);
    edit.Verbose(TRUE);
    edit.SetValidateOnKillFocus(true);
    edit.SetWindowText(L"");
    user.Type(L"15");
    form.SetFocus();
    EXPECT_EQ(TextOf(edit), L"15");
    EXPECT_TRUE(app.warnings.empty());

    user.Click(edit).Key(VK_END).Type(L"x");
    EXPECT_EQ(TextOf(edit), L"15x");
    form.SetFocus();
    EXPECT_EQ(TextOf(edit), L"15");
}

TEST_F(NumericEdit, ASpinWithoutANumericBuddyHasNothingToReport)
{
    spin.CSpinButtonCtrl::SetBuddy(&form);
    spin.SetRange(1, 5);
    spin.SetPos(3);
    user.Click(At(spin, 10, 4));

    float fMin = 9, fMax = 9;
    spin.GetRange(fMin, fMax);
    EXPECT_EQ(std::tuple(fMin, fMax, spin.GetPos(), spin.GetDelta()), std::tuple(0, 0, 0, 0));
}
} // namespace
