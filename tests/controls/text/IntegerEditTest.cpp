/*
 * Checks integer edits together with the spins, sliders and dialog data exchange that share their
 * value. The fixture ties a spin to an edit as its buddy, and tests type into the edit, then
 * commit with Enter or by moving the focus. ValueOf reads the stored value and TextOf the
 * displayed text, since the two may differ until a commit.
 */
#include "../values/ValueForm.h"

#include <OrvelFramework/DataExchange.h>
#include <OrvelUI/controls/text/GAXEditCtrl.h>
#include <OrvelUI/controls/values/GAXSlider.h>
#include <OrvelUI/controls/values/GAXSpinCtrl.h>

using testing::ElementsAre;

namespace
{
int ValueOf(const GAXCtrl& model)
{
    int nValue;
    model.GetValue(nValue);
    return nValue;
}

class IntegerEdit : public ValueFormTest
{
protected:
    IntegerEdit()
    {
        edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 34), &form, kControlID);
        spin.Create(WS_VISIBLE, CRect(110, 10, 130, 34), &form, kControlID + 1);
        spin.SetBuddy(&edit);
    }

    // Selects the whole text first, so that what is typed replaces it.
    void TypeOver(CEdit& field, std::wstring_view text)
    {
        field.SetFocus();
        field.SetSel(0, -1);
        user.Type(text);
    }

    GAXEditCtrl edit;
    GAXSpinCtrl spin;
};

TEST_F(IntegerEdit, EnterTakesANumberInRangeAndRefusesAnyOther)
{
    const struct
    {
        int nLast;
        LPCWSTR pszTyped;
        // Leading blanks and trailing letters are tolerated, so " 7x" gives 7. Text without a
        // number, outside 1 to 10 or too big for an int brings back the last value. A last value
        // of 12 is itself out of range and gives 0, not the nearest limit.
        int nExpected;
    } cases[] = {{4, L" 7x", 7}, {4, L"25", 4}, {4, L"none", 4}, {4, L"99999999999", 4}, {12, L"25", 0}};
    for (const auto& [nLast, pszTyped, nExpected] : cases)
    {
        edit.Initialise(1, 10, nLast);
        TypeOver(edit, pszTyped);
        user.Key(VK_RETURN);
        EXPECT_EQ(ValueOf(edit), nExpected) << pszTyped;
        EXPECT_EQ(TextOf(edit), std::to_wstring(nExpected));
    }
}

TEST_F(IntegerEdit, TheGroupHearsOnceOfATypedNumberWhetherOrNotItIsRewritten)
{
    GAXSlider slider(kControlID + 2, TRUE, 100);
    GAXBuddyController controller(&form);
    controller.AddControl(&edit);
    controller.AddControl(&slider);

    // 42 can stay as typed, 007 is rewritten as 7, and 150 is cut to 99. On leaving the field a
    // number that is too big is clamped, whereas Enter above refuses it.
    for (const auto& [pszTyped, nExpected] : {std::pair(L"42", 42), {L"007", 7}, {L"150", 99}})
    {
        TypeOver(edit, pszTyped);
        // Forgets what the typing caused, so that only the commit on losing the focus is counted.
        // Rewriting the text must not announce the value a second time.
        log.Clear();
        form.SetFocus();
        EXPECT_EQ(slider.GetPos(), nExpected);
        EXPECT_EQ(TextOf(edit), std::to_wstring(nExpected));
        EXPECT_EQ(ValueOf(spin), nExpected);
        EXPECT_EQ(log.Count(WM_BUDDYVALUECHANGED), 1) << pszTyped;
    }
}

TEST_F(IntegerEdit, KeysAndSpinStepTheSameValue)
{
    edit.Initialise(0, 15, 0);
    edit.SetFocus();
    user.Key(VK_UP).Key(VK_UP).Key(VK_DOWN).Click(At(spin, 10, 4));
    // Two up and one down make 1, and the click on the upper arrow makes 2.
    EXPECT_EQ(TextOf(edit), L"2");

    // The up-down control's own range ends at 10.
    for (int n = 0; n < 15; ++n)
        user.Click(At(spin, 10, 4));
    user.Click(At(spin, 10, 20));
    // Fifteen more steps from 2 stop at the edit's maximum of 15, and one click on the lower arrow
    // gives 14.
    EXPECT_EQ(TextOf(edit), L"14");

    edit.EnableValueScroll(FALSE);
    user.Key(VK_UP);
    EXPECT_EQ(ValueOf(edit), 14);
}

TEST_F(IntegerEdit, AHexadecimalEditFiltersKeysAndAlwaysReturnsToItsValue)
{
    GAXHexEditCtrl hex;
    hex.Create(WS_VISIBLE, CRect(10, 50, 110, 74), &form, kControlID + 2);
    hex.SetValue(10);
    hex.SetWindowText(L"anything");
    // The text set from outside does not stay: the edit shows its value, 10, as two hexadecimal
    // digits.
    EXPECT_EQ(TextOf(hex), L"0A");

    TypeOver(hex, L"1gf-2");
    user.Key(VK_BACK);
    // The g and the hyphen are dropped, leaving 1f2, and Backspace takes the 2.
    EXPECT_EQ(TextOf(hex), L"1f");
    user.Key(VK_RETURN);
    // Enter does not take over the typed digits. Only steps change the value, as the Up key does
    // next.
    EXPECT_EQ(TextOf(hex), L"0A");
    user.Key(VK_UP);
    EXPECT_EQ(TextOf(hex), L"0B");
}

TEST_F(IntegerEdit, TheFirstExchangeOnlyInitialisesAndLaterOnesClamp)
{
    constexpr int kItem = kControlID + 2;
    ::CreateWindow(L"Edit", L"3", WS_CHILD, 0, 50, 80, 20, form, reinterpret_cast<HMENU>(kItem), nullptr, nullptr);
    // TRUE copies from the control to the member, FALSE from the member to the control.
    CDataExchange save(&form, TRUE), load(&form, FALSE);
    int nMember = 12;
    {
        struct OtherKind : CEdit, GAXCtrl
        {
        } plain;
        DDX_GAX_Control(&load, kItem, plain, nMember);
        DDX_GAX_Control(&save, kItem, plain, nMember);
        EXPECT_EQ(ValueOf(plain), 0);
        // Neither exchange touched the text. Unsubclassing releases the window, so that the next
        // control can attach to it.
        EXPECT_EQ(TextOf(plain.UnsubclassWindow()), L"3");
    }

    GAXEditCtrl bound;
    DDX_GAX_Control(&save, kItem, bound, 0, 9, nMember);
    // Although the direction is from control to member, the first exchange attaches the edit and
    // shows the member's 12.
    EXPECT_EQ(TextOf(bound), L"12");
    DDX_GAX_Control(&load, kItem, bound, 0, 99, nMember);
    DDX_GAX_Control(&save, kItem, bound, 0, 99, nMember);
    // The range 0 to 9 of the first exchange stays in force: loading 12 is clamped to 9 and saved
    // back, and the wider range passed later changes nothing.
    EXPECT_EQ(nMember, 9);

    const ExpectedReports reports(Report::Contract);
    GAXEditCtrl second;
    // The window still belongs to bound, so a second control cannot attach to it.
    EXPECT_ANY_THROW(DDX_GAX_Control(&load, kItem, second, nMember));
}

TEST_F(IntegerEdit, AScrollingSpinSendsItsBuddyLineStepsAndKeepsThemFromTheParent)
{
    GAXSpinButtonBuddy scroller;
    scroller.Create(WS_VISIBLE, CRect(10, 50, 30, 74), &form, kControlID + 2);
    scroller.SetRange(0, 10);
    user.Click(At(scroller, 10, 4)); // without a buddy

    CWnd buddy;
    buddy.Create(nullptr, L"", WS_VISIBLE, CRect(40, 50, 90, 74), &form, kControlID + 3);
    scroller.SetBuddy(&buddy);
    const MessageLog heard(buddy);
    user.Click(At(scroller, 10, 4)).Click(At(scroller, 10, 20));

    std::vector<WPARAM> scrolls;
    for (const MessageLog::Message& message : heard.Of(WM_VSCROLL))
        scrolls.push_back(message.wParam);
    // The upper arrow sends SB_LINEDOWN and the lower one SB_LINEUP, each followed by
    // SB_ENDSCROLL. The earlier click had no buddy to send to.
    EXPECT_THAT(scrolls, ElementsAre(MAKEWPARAM(SB_LINEDOWN, 1), SB_ENDSCROLL, MAKEWPARAM(SB_LINEUP, 2), SB_ENDSCROLL));
}
} // namespace
