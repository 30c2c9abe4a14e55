/*
 * Types, scrolls and clicks at a GAXUnitEdit joined to a spin, and checks the text, the stored
 * number and the notifications that result. Text first stands in the edit as typed. Enter or the
 * loss of focus commits it, and the value then passes to the spin and to the members of a buddy
 * group. Later tests run the DDX_Unit_Control exchange, both in a real dialog and on bare windows,
 * where the first exchange attaches the control and the following ones move the data.
 */
#include "../values/ValueForm.h"
#include "UnitDialogIds.h"

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <climits>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace
{
// The two measures agree: 25.4 mm * 36000 = 914400, one inch.
constexpr double kPerMillimetre = 36000; // internal units
constexpr double kPerInch = 914400;
constexpr double kPerPoint = kPerInch / 72;

KTUnit Millimetres(double d)
{
    return {d, KTUnit::Millimetres};
}

KTUnit Plain(double d)
{
    return {d, KTUnit::Internal};
}

// Takes the common base class, so it reads edits and spins alike. The tests compare the result in
// internal units.
double NumberOf(const GAXUnitCtrl& model)
{
    KTUnit value;
    model.GetValue(value);
    return value.GetNumber();
}

class UnitEdit : public ValueFormTest
{
protected:
    UnitEdit()
    {
        edit.Create(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 110, 34), &form, kControlID);
        spin.Create(WS_VISIBLE, CRect(110, 10, 128, 34), &form, kControlID + 1);
        // From here on the spin steps the edit and takes over its value.
        spin.SetBuddy(&edit);
        other.Create(WS_VISIBLE | WS_BORDER, CRect(10, 50, 110, 74), &form, kControlID + 2);
    }

    // Leaves the text uncommitted, so that each test chooses how to commit it.
    void TypeOver(std::wstring_view text)
    {
        edit.SetFocus();
        edit.SetSel(0, -1);
        user.Type(text);
    }

    // Keeps only the notifications that carry the edit's identifier, as the spin and the other
    // controls report to the same form.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Notice& notice : log.Notifications())
        {
            if (notice.nID == kControlID)
                codes.push_back(notice.nCode);
        }
        return codes;
    }

    GAXUnitEdit edit;
    GAXUnitSpin spin;
    CEdit other;
};

// The cases run on one edit, so order matters: "junk" begins at the 0 mm that "-5" left behind,
// and 0 mm is still shown. A number without a unit counts in the output unit, and one outside the
// range is reported as invalid but committed as the nearer bound, so 150 becomes 100 mm.
TEST_F(UnitEdit, TakesATypedValueInAnyUnitHeldToTheRangeAndShowsItInTheOutputUnit)
{
    const struct
    {
        LPCWSTR pszTyped;
        bool bValid;
        UINT nLeaveBy;
        LPCWSTR pszShown;
    } cases[] = {{L"2 in", true, VK_RETURN, L"50.8 mm"},
                 {L"12.5", true, VK_RETURN, L"12.5 mm"},
                 {L"150", false, VK_RETURN, L"100 mm"},
                 {L"-5", false, VK_TAB, L"0 mm"},
                 {L"junk", false, VK_RETURN, L"0 mm"}};
    edit.Initialise(1.0, Millimetres(0), Millimetres(100), Millimetres(20), KTUnit::Millimetres);
    for (const auto& c : cases)
    {
        TypeOver(c.pszTyped);
        EXPECT_EQ(edit.IsValidString(), c.bValid) << c.pszTyped;
        // Here VK_TAB stands for losing the focus, which is done directly instead of by a key.
        if (c.nLeaveBy == VK_TAB)
            other.SetFocus();
        else
            user.Key(c.nLeaveBy);
        EXPECT_EQ(TextOf(edit), c.pszShown) << c.pszTyped;
        EXPECT_TRUE(edit.IsCommited());
        EXPECT_DOUBLE_EQ(NumberOf(spin), NumberOf(edit)) << "the spin follows";
    }
    EXPECT_DOUBLE_EQ(NumberOf(edit), 0);
}

TEST_F(UnitEdit, KeysAndTheWheelStepAndTellTheParent)
{
    edit.Initialise(2.0, Millimetres(0), Millimetres(10), Millimetres(6), KTUnit::Millimetres);
    edit.SetFocus();
    log.Clear();
    // In steps of 2 the value goes from 6 to 8, to 10, stays at 10, and returns to 8. The step
    // that the range holds back is announced too, hence four codes.
    user.Key(VK_UP).Key(VK_UP).Key(VK_UP).Key(VK_DOWN);
    EXPECT_EQ(TextOf(edit), L"8 mm");
    EXPECT_THAT(Codes(), ElementsAre(NM_UNITEDIT_STEP, NM_UNITEDIT_STEP, NM_UNITEDIT_STEP, NM_UNITEDIT_STEP));

    user.MoveTo(edit).Wheel(-2);
    EXPECT_EQ(TextOf(edit), L"4 mm");
    EXPECT_EQ(Codes().size(), 4u) << "the wheel is silent unless asked";
    edit.EnableNotifyMouseWheel(true);
    user.Wheel(1);
    EXPECT_EQ(Codes().size(), 5u);

    // Without a range nothing holds the value back.
    edit.Initialise(Millimetres(5), KTUnit::Millimetres);
    // The step of 2 survives the new Initialise: one key and three wheel notches give 5 + 4 * 2 =
    // 13, and 21 steps down then give 13 - 42 = -29.
    user.Key(VK_UP).Wheel(3);
    EXPECT_EQ(TextOf(edit), L"13 mm");
    user.Key(VK_DOWN).Wheel(-20);
    EXPECT_EQ(TextOf(edit), L"-29 mm");

    // Turns off the arrow keys along with the wheel.
    edit.EnableValueScroll(FALSE);
    user.Key(VK_UP).Wheel(1);
    EXPECT_EQ(TextOf(edit), L"-29 mm");
}

// The turn makes no step, but the typed text is still settled. 50 lies outside 0 to 10, so the old
// 3 stays, whereas 7 is taken as it is and does not become 8.
TEST_F(UnitEdit, AWheelTurnWithAKeyHeldIsRefusedAndKeepsTheValueInRange)
{
    edit.Initialise(1.0, Millimetres(0), Millimetres(10), Millimetres(3), KTUnit::Millimetres);
    for (const auto& [pszTyped, dKept] : {std::pair(L"50", 3.0), {L"7", 7.0}})
    {
        TypeOver(pszTyped);
        user.MoveTo(edit).KeyDown(VK_CONTROL).Wheel(1).KeyUp(VK_CONTROL);
        EXPECT_DOUBLE_EQ(NumberOf(edit), dKept * kPerMillimetre) << pszTyped;
    }
}

TEST_F(UnitEdit, TextPastedWithoutAKeyIsCommittedAtFocusLoss)
{
    edit.Initialise(Millimetres(1), KTUnit::Millimetres);
    edit.SetSel(0, -1);
    // Changes the text without a keystroke and before the edit has the focus, so the commit cannot
    // depend on having seen a key.
    edit.ReplaceSel(L"7 mm", TRUE);
    edit.SetFocus();
    other.SetFocus();
    EXPECT_DOUBLE_EQ(NumberOf(edit), 7 * kPerMillimetre);
    EXPECT_THAT(Codes(), Contains(NM_UNITEDIT_KILLFOCUS));
}

TEST_F(UnitEdit, SetValueAnnouncesOnlyAChange)
{
    edit.Initialise(Millimetres(1), KTUnit::Millimetres);
    log.Clear();
    edit.SetValue(Millimetres(1), true);
    edit.SetValue(Millimetres(4), false);
    EXPECT_TRUE(Codes().empty());
    edit.SetValue(Millimetres(5), true);
    EXPECT_THAT(Codes(), ElementsAre(NM_UNITEDIT_STEP));
    EXPECT_EQ(TextOf(edit), L"5 mm");

    // Having no value is a state of its own: the text is empty, there is nothing to read, and the
    // buddy spin turns indeterminate.
    edit.SetNoValue();
    KTUnit value;
    EXPECT_FALSE(edit.GetWindowValue(value));
    EXPECT_TRUE(TextOf(edit).empty());
    EXPECT_TRUE(spin.IsIndeterminate());
}

// TextOf sees the digits in the window, while GetWindowTextW of the edit turns them back into
// decimal. Whole numbers get at least two digits, so 10 becomes 0A, and -1 takes its 32-bit form.
// 12.5, a bare unit and empty text pass through unchanged.
TEST_F(UnitEdit, HexadecimalTextReadsBackAsTheNumberItWasMadeFrom)
{
    edit.SetOutputRepresentation(GAXUnitEdit::Hexadecimal);
    const struct
    {
        LPCWSTR pszGiven, pszShown, pszRead;
    } cases[] = {{L"10", L"0A", L"10"},       {L"255", L"FF", L"255"},     {L"300", L"12C", L"300"},
                 {L"-1", L"FFFFFFFF", L"-1"}, {L"12.5", L"12.5", L"12.5"}, {L"", L"", L""},
                 {L"mm", L"mm", L"mm"}};
    for (const auto& c : cases)
    {
        edit.SetWindowTextW(c.pszGiven);
        EXPECT_EQ(TextOf(edit), c.pszShown);
        CString read;
        edit.GetWindowTextW(read);
        EXPECT_EQ(std::wstring(read), c.pszRead) << c.pszGiven;
    }
}

TEST_F(UnitEdit, TheSpinStepsTheEditAndStopsOrWrapsAtTheEnds)
{
    edit.Initialise(1.0, Plain(0), Plain(10), Plain(5), KTUnit::Internal);
    edit.SetRange(Plain(0), Plain(10));
    // The spin is 24 high, so y = 4 hits the upper button and y = 20, used below, the lower one.
    const POINT up = At(spin, 9, 4);
    for (int n = 0; n < 7; ++n)
        user.Click(up);
    EXPECT_EQ(TextOf(edit), L"10");
    EXPECT_THAT(Codes(), Contains(NM_UNITEDIT_STEP));

    spin.ModifyStyle(0, UDS_WRAP);
    // The two ends count as one point when wrapping, so one step up from 10 gives 1, not 0.
    user.Click(up);
    EXPECT_EQ(TextOf(edit), L"1");
    user.Click(At(spin, 9, 20)).Click(At(spin, 9, 20));
    EXPECT_EQ(TextOf(edit), L"9") << "by way of 0, which is the far end too";
}

TEST_F(UnitEdit, TheSpinOffersItsRangeToAGroupOnlyWhileItIsInForce)
{
    KTUnit least, most;
    spin.Initialise(Plain(3), KTUnit::Internal);
    EXPECT_FALSE(spin.GetMinValue(least));
    EXPECT_FALSE(spin.GetMaxValue(most));

    spin.SetRange(Plain(0), Plain(0)); // the bounds it holds already, not yet in force
    EXPECT_TRUE(spin.GetMinValue(least));
    spin.SetRange(Millimetres(-20), Millimetres(20));
    ASSERT_TRUE(spin.GetMinValue(least) && spin.GetMaxValue(most));
    EXPECT_DOUBLE_EQ(least.GetNumber(), -20 * kPerMillimetre);
    EXPECT_DOUBLE_EQ(most.GetNumber(), 20 * kPerMillimetre);
    // Both bounds keep their bare numbers and only the unit of the upper one differs. A comparison
    // of numbers alone would take this for the same range and keep the old limit.
    spin.SetRange(Plain(-20 * kPerMillimetre), KTUnit(20 * kPerMillimetre, KTUnit::Points));
    ASSERT_TRUE(spin.GetMaxValue(most));
    EXPECT_DOUBLE_EQ(most.GetNumber(), 20 * kPerMillimetre * kPerPoint) << "the same number in another unit";

    GAXBuddyController group(&form);
    GAXUnitEdit second;
    second.Create(WS_VISIBLE | WS_BORDER, CRect(10, 90, 110, 114), &form, kControlID + 3);
    group.AddControl(&spin);
    group.AddControl(&second);
    group.ValueChanged(Millimetres(15), nullptr);
    EXPECT_DOUBLE_EQ(NumberOf(spin), 15 * kPerMillimetre) << "past the up-down control's own limits";
}

TEST_F(UnitEdit, ASpinThatOutlivesTheControllerThatItPointsToTellsItNoMore)
{
    // The next controller takes the same place in memory, where a step would reach its group.
    std::optional<GAXBuddyController> group(std::in_place, &form);
    spin.Initialise(1.0, Plain(0), Plain(10), Plain(5), KTUnit::Internal);
    spin.SetController(&*group);
    // Destroys the first controller before building the second in the same storage, so the address
    // that the spin was given is valid again but belongs to another object.
    group.emplace(&form);
    GAXUnitEdit second;
    second.Create(WS_VISIBLE | WS_BORDER, CRect(10, 90, 110, 114), &form, kControlID + 3);
    second.Initialise(Plain(1), KTUnit::Internal);
    group->AddControl(&second);

    user.Click(At(spin, 9, 4));
    EXPECT_EQ(TextOf(edit), L"6");
    EXPECT_EQ(TextOf(second), L"1");
}

TEST_F(UnitEdit, ASpinningEditLaysItsSpinOverItsRightEnd)
{
    GAXUnitSpinningEdit spinning;
    const CRect rc(10, 90, 110, 112);
    ASSERT_TRUE(spinning.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, rc, &form, kControlID + 3));
    spinning.Initialise(0.5, Plain(0), Plain(5), Plain(4), KTUnit::Internal);
    const CRect spinRect = WindowRectIn(spinning.GetSpinner().m_hWnd, form.m_hWnd);
    // The spin covers the full height of the edit, borders included, and ends flush with its right
    // side.
    EXPECT_EQ(spinRect, CRect(rc.right - GAXUnitSpinningEdit::k_defaultSpinnerWidth, rc.top, rc.right, rc.bottom));

    user.Click(At(spinning.GetSpinner(), 8, 4));
    EXPECT_EQ(TextOf(spinning), L"4.5") << "by the edit's own step";
    // Two clicks from 4.5 would give 5.5, but the maximum of 5 holds.
    user.Click(At(spinning.GetSpinner(), 8, 4)).Click(At(spinning.GetSpinner(), 8, 4));
    EXPECT_EQ(TextOf(spinning), L"5");
    spinning.ShowWindow(SW_HIDE);
    EXPECT_FALSE(spinning.GetSpinner().IsWindowVisible());
}

TEST_F(UnitEdit, PaintsItsSpinInEitherLookAndGreysItWhenDisabled)
{
    std::vector<Picture> looks;
    for (const bool bThemed : {true, false})
    {
        UseVisualStyles(bThemed);
        // The round before left the spin disabled, so it has to be enabled again before its normal
        // look is captured.
        spin.EnableWindow(TRUE);
        looks.push_back(CaptureClient(spin));
        spin.EnableWindow(FALSE);
        EXPECT_NE(CaptureClient(spin), looks.back()) << bThemed;
    }
    EXPECT_NE(looks[0], looks[1]);
}

// The group must hear of a commit on each path: when the rewritten text equals the typed one, when
// it differs, as with 0.5 cm and 5 mm, and when rewriting is off and the edit keeps its bare "9".
TEST_F(UnitEdit, ATypedValueReachesTheGroupWhetherOrNotItIsRewritten)
{
    GAXBuddyController group(&form);
    GAXUnitEdit second;
    second.Create(WS_VISIBLE | WS_BORDER, CRect(10, 90, 110, 114), &form, kControlID + 3);
    for (GAXUnitEdit* pEdit : {&edit, &second})
    {
        pEdit->Initialise(Millimetres(1), KTUnit::Millimetres);
        group.AddControl(pEdit);
    }

    const struct
    {
        LPCWSTR pszTyped;
        bool bRewrite;
        LPCWSTR pszShown;
    } cases[] = {{L"7 mm", true, L"7 mm"}, {L"0.5 cm", true, L"5 mm"}, {L"9", false, L"9 mm"}};
    for (const auto& c : cases)
    {
        edit.EnableWindowUpdateOnSave(c.bRewrite);
        TypeOver(c.pszTyped);
        user.Key(VK_RETURN);
        EXPECT_EQ(TextOf(second), c.pszShown) << c.pszTyped;
    }
}

TEST_F(UnitEdit, AFlatSpinShowsTheHalfThatIsHeldDown)
{
    GAXUnitSpinFlat flat;
    flat.Create(WS_VISIBLE, CRect(110, 50, 128, 74), &form, kControlID + 3);
    flat.MoveWindow(110, 50, 18, 24);
    flat.SetBuddy(&other);
    flat.Initialise(1.0, Plain(0), Plain(10), Plain(5), KTUnit::Internal);

    const Picture idle = CaptureClient(flat);
    // y = 18 is in the lower half of the 24 pixels. The button stays down while the picture is
    // taken, so the rows from 12 on must differ and those above must not.
    user.Press(At(flat, 9, 18));
    const Picture held = CaptureClient(flat);
    EXPECT_NE(held.Cropped(CRect(0, 12, 18, 24)), idle.Cropped(CRect(0, 12, 18, 24)));
    EXPECT_EQ(held.Cropped(CRect(0, 0, 18, 12)), idle.Cropped(CRect(0, 0, 18, 12)));
    user.Release();
    EXPECT_EQ(CaptureClient(flat), idle);
    // The press and its release make one step down from 5.
    EXPECT_EQ(NumberOf(flat), 4);
}

// ---- The dialog exchange

class MeasureDialog : public CDialog
{
public:
    MeasureDialog() : CDialog(IDD_MEASURE) {}

    int nWidth = static_cast<int>(20 * kPerMillimetre);
    double dDepth = 3 * kPerMillimetre;
    GAXUnitEditSpin width;
    GAXUnitEditSpin depth;

protected:
    // Runs in both directions. Width goes through the form with bounds and a step of 1 mm, depth
    // through the one with a step of 0.5 mm and no bounds.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Unit_Control(pDX, IDC_MEASURE_EDIT, width, 1.0, Millimetres(0), Millimetres(100), nWidth,
                         KTUnit::Millimetres);
        DDX_Unit_Control(pDX, IDC_OTHER_EDIT, depth, 0.5, dDepth, KTUnit::Millimetres);
    }
};

TEST_F(UnitEdit, ADialogShowsItsMembersAndHandsTheTypedValuesBackOnOK)
{
    MeasureDialog dialog;
    // DoModal does not return until the dialog closes, so it is started through user.Start and its
    // result is collected from answer at the end.
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    EXPECT_EQ(TextOf(dialog.width), L"20 mm");
    EXPECT_EQ(TextOf(dialog.depth), L"3 mm");
    EXPECT_EQ(dialog.width.GetSpin().GetDlgCtrlID(), IDC_MEASURE_SPIN);
    EXPECT_EQ(dialog.depth.GetSpin().GetDlgCtrlID(), 1000) << "a spin without an identifier gets one";

    dialog.width.SetFocus();
    dialog.width.SetSel(0, -1);
    // Tab commits the inch value as 25.4 mm and moves the focus to the depth edit, where the two
    // Up keys then step from 3 to 4 mm.
    user.Type(L"1 in").Key(VK_TAB);
    EXPECT_EQ(TextOf(dialog.width), L"25.4 mm");
    user.Key(VK_UP).Key(VK_UP);
    EXPECT_EQ(TextOf(dialog.depth), L"4 mm");
    user.Click(At(dialog.width.GetSpin(), 5, 3));
    EXPECT_EQ(TextOf(dialog.width), L"26.4 mm");

    user.Click(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(answer.Value(), IDOK);
    EXPECT_EQ(dialog.nWidth, static_cast<int>(26.4 * kPerMillimetre));
    EXPECT_DOUBLE_EQ(dialog.dDepth, 4 * kPerMillimetre);
}

TEST_F(UnitEdit, EnterThatTheParentTakesDoesNotEndTheDialog)
{
    struct TakingEnter : MeasureDialog
    {
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            // Setting the result to 1 and returning TRUE marks Enter as taken, so the dialog stays
            // open. With bTake off the notification goes on to the base class, and the same key
            // ends the dialog with IDOK.
            if (reinterpret_cast<NMHDR*>(lParam)->code == NM_UNITEDIT_ENTER && bTake)
            {
                *pResult = 1;
                return TRUE;
            }
            return MeasureDialog::OnNotify(wParam, lParam, pResult);
        }
        bool bTake = true;
    } dialog;
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    dialog.width.SetFocus();
    user.Key(VK_RETURN);
    EXPECT_FALSE(answer.IsDone());
    dialog.bTake = false;
    user.Key(VK_RETURN);
    EXPECT_EQ(answer.Value(), IDOK);
}

TEST_F(UnitEdit, SavingGivesWholeInternalUnitsThatTheVariableCanHold)
{
    constexpr UINT kItem = kControlID + 3;
    ::CreateWindow(L"Edit", L"", WS_CHILD, 0, 90, 80, 20, form, reinterpret_cast<HMENU>(kItem), nullptr, nullptr);
    CDataExchange save(&form, TRUE), load(&form, FALSE);
    GAXUnitEdit bound;
    int nMember = 0;
    // Spends the first exchange, which would otherwise load the member instead of saving in the
    // loop below.
    DDX_Unit_Control(&save, kItem, bound, nMember, KTUnit::Millimetres);

    const struct
    {
        double dStored;
        int nSaved;
        long nSavedLong;
    } cases[] = {{12.5, 13, 13}, {-12.5, -12, -12}, {1e12, INT_MAX, LONG_MAX}, {-1e12, INT_MIN, LONG_MIN}};
    for (const auto& c : cases)
    {
        // The qualified call runs the base class's SetValue directly. No range has been set, so
        // 1e12 is stored in full and is cut to the limits of the variable only when it is saved.
        bound.GAXUnitCtrl::SetValue(Plain(c.dStored), false);
        long nLong = 0;
        DDX_Unit_Control(&save, kItem, bound, nMember, KTUnit::Millimetres);
        DDX_Unit_Control(&save, kItem, bound, nLong, KTUnit::Millimetres);
        EXPECT_EQ(nMember, c.nSaved) << c.dStored;
        EXPECT_EQ(nLong, c.nSavedLong) << c.dStored;
    }

    double dMember = 0;
    bound.GAXUnitCtrl::SetValue(Plain(12.5), false);
    // A double also receives whole internal units by default, 13 for 12.5. SetAsDouble(true) below
    // keeps the fraction.
    DDX_Unit_Control(&save, kItem, bound, 0, dMember, KTUnit::Millimetres);
    EXPECT_EQ(dMember, 13);
    bound.SetAsDouble(true);
    DDX_Unit_Control(&save, kItem, bound, 0, dMember, KTUnit::Millimetres);
    EXPECT_EQ(dMember, 12.5);

    // Through a form with bounds, -1 outside them is ignored and -2 is clamped.
    for (const auto& [nLoaded, dExpected] : {std::pair(-1, 12.5), {-2, 0.0}})
    {
        nMember = nLoaded;
        DDX_Unit_Control(&load, kItem, bound, Plain(0), Plain(50), nMember, KTUnit::Millimetres);
        // The cases build on each other: -1 must leave the 12.5 from above in place, and -2 then
        // replaces it with the lower bound 0.
        EXPECT_EQ(NumberOf(bound), dExpected) << nLoaded;
    }
}

TEST_F(UnitEdit, TheFirstExchangeOnlyInitialisesAndOtherControlsAreOnlySubclassed)
{
    constexpr UINT kItem = kControlID + 3;
    ::CreateWindow(L"Edit", L"7", WS_CHILD, 0, 90, 80, 20, form, reinterpret_cast<HMENU>(kItem), nullptr, nullptr);
    CDataExchange save(&form, TRUE);
    KTUnit member = Millimetres(2);
    {
        struct OtherKind : CEdit
        {
        } plain;
        DDX_Unit_Control(&save, kItem, plain, member, KTUnit::Millimetres);
        DDX_Unit_Control(&save, kItem, plain, member, KTUnit::Millimetres);
        // UnsubclassWindow gives up the window and returns its handle, which lets bound attach to
        // the same item afterwards.
        EXPECT_EQ(TextOf(plain.UnsubclassWindow()), L"7");
        EXPECT_EQ(member, Millimetres(2));
    }

    GAXUnitEdit bound;
    bound.Initialise(4.0, KTUnit::Internal);
    DDX_Unit_Control(&save, kItem, bound, member, KTUnit::Millimetres);
    EXPECT_EQ(TextOf(bound), L"2 mm") << "the first exchange loads, even when it saves";
    // The edit was given a step of 4 and the exchange passes none, so one step goes from 2 to 6 in
    // the new output unit.
    bound.Increment(1);
    EXPECT_EQ(TextOf(bound), L"6 mm") << "a step of 0 keeps the edit's own";

    const ExpectedReports reports(Report::Contract);
    GAXUnitEdit second;
    // The item already belongs to bound, so attaching a second object to it is reported and
    // throws.
    EXPECT_ANY_THROW(DDX_Unit_Control(&save, kItem, second, member, KTUnit::Millimetres));
}
} // namespace
