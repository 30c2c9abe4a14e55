/*
 * Drives a GAXUnitCombo with simulated keys and mouse inside a form and checks the value, the text
 * shown, the selected item and what the parent hears. The fixture sets the combo up through Make,
 * and its helpers read results back from the window or from the message log. Two small window
 * classes follow a pick through message reflection up to the parent. A derived fixture runs the
 * same setup on a transparent combo and looks at its inner edit and at captured pictures.
 */
#include "../values/ValueForm.h"

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/text/GAXTransparentEdit.h>
#include <OrvelUI/controls/units/GAXUnitCombo.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>

#include <climits>

namespace
{
using testing::Contains;
using testing::Not;

KTUnit Plain(double dNumber)
{
    return {dNumber, KTUnit::Internal};
}

class UnitCombo : public ValueFormTest
{
protected:
    // The height of 190 includes the list that drops down, as Windows counts it for a combo of
    // this style.
    static constexpr CRect kPlace{10, 10, 150, 200};

    // Takes the combo as a parameter because the derived fixture has one of its own under the same
    // name. The window must exist before AddSize, since the items live in its list. The last call
    // writes the starting value 12 into the window and asks for no notification.
    void Make(GAXUnitCombo& combo)
    {
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, kPlace, &form, kControlID);
        combo.Initialise(Plain(1), Plain(100), Plain(12), KTUnit::Internal);
        for (const int nSize : {8, 10, 12, 100})
            combo.AddSize(nSize);
        combo.Update(FALSE, false);
    }

    // Lies outside kPlace, so a pointer parked here does not hover over the combo.
    POINT Away() const { return At(form, 400, 300); }

    std::wstring Shown() const { return TextOf(combo); }
    int Selected() const { return combo.GetCurSel(); }
    // Counts from the last log.Clear(), so the numbers expected within one test add up.
    int Changes() const
    {
        return static_cast<int>(
            std::count(log.Commands().begin(), log.Commands().end(), Notice(kControlID, CBN_SELCHANGE)));
    }

    /// As Tab would in a dialog.
    void LeaveIt()
    {
        form.SetFocus();
        user.Settle();
    }

    /// Replaces the text as the user would.
    void TypeOver(const wchar_t* pszText) { user.Click(combo).Keys({VK_CONTROL, 'A'}).Type(pszText); }

    GAXUnitCombo combo;
};

TEST_F(UnitCombo, RefusesTextOutOfRangeAndKeepsAValueThatNoItemHas)
{
    Make(combo);
    // The sizes went in as 8, 10, 12, 100, so the starting 12 is item 2.
    EXPECT_EQ(Selected(), 2);

    // Picking an item commits it, and the parent still hears of it.
    user.Click(combo).Key(VK_F4).Key(VK_UP).Key(VK_RETURN);
    EXPECT_EQ(combo.GetSize(), 10);
    EXPECT_FALSE(combo.GetDroppedState());

    log.Clear();
    // 500 is above the maximum of 100, so the old 10 comes back, both as text and as item 1. The
    // parent still gets one CBN_SELCHANGE, although the size is what it was.
    TypeOver(L"500\n");
    EXPECT_EQ(combo.GetSize(), 10);
    EXPECT_EQ(Shown(), L"10");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Changes(), 1);

    TypeOver(L"50\n");
    EXPECT_EQ(combo.GetSize(), 50);
    EXPECT_EQ(Changes(), 2);

    // 7 lies within 1 to 100 but matches no item. Losing the focus commits it just as Enter would,
    // and the list is left without a selection.
    TypeOver(L"7");
    LeaveIt();
    EXPECT_EQ(combo.GetSize(), 7);
    EXPECT_EQ(Shown(), L"7");
    EXPECT_EQ(Selected(), CB_ERR);

    // Text that is no number is dropped, and the last committed value returns.
    TypeOver(L"a lot");
    LeaveIt();
    EXPECT_EQ(combo.GetSize(), 7);
    EXPECT_EQ(Shown(), L"7");
}

/// Handles the reflection of its own changes, which hides them from the parent unless the combo says otherwise.
struct ReflectingCombo : GAXUnitCombo
{
    void OnChange() { ++nReflected; }

    int nReflected = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingCombo, GAXUnitCombo)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, &ReflectingCombo::OnChange)
END_MESSAGE_MAP()

constexpr UINT kComboID = 100;

/// A parent that handles the change, as a dialog does.
struct ComboParent : CWnd
{
    // Stands between the form and the combo, because CBN_SELCHANGE goes to the direct parent and
    // has to reach this class's message map.
    explicit ComboParent(CWnd& form) { Create(nullptr, L"", WS_CHILD | WS_VISIBLE, ClientRectOf(form), &form, 1); }

    void OnChange() { ++nHeard; }

    int nHeard = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ComboParent, CWnd)
    ON_CBN_SELCHANGE(kComboID, &ComboParent::OnChange)
END_MESSAGE_MAP()

TEST_F(UnitCombo, TheParentHearsOfAPickEvenWhenADerivedComboHandlesItsReflection)
{
    ComboParent parent(form);
    ReflectingCombo reflecting;
    reflecting.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, kPlace, &parent, kComboID);
    reflecting.Initialise(Plain(1), Plain(100), Plain(12), KTUnit::Internal);
    for (const int nSize : {8, 10, 12})
        reflecting.AddSize(nSize);
    reflecting.Update(FALSE, false);

    reflecting.SetFocus();
    user.Settle();
    // The list is closed, so Up moves the selection straight from 12 to 10. Both counters must be
    // exactly 1: a 0 would mean that the pick was swallowed on the way, a 2 that it was passed on
    // twice.
    user.Key(VK_UP);
    EXPECT_EQ(reflecting.GetSize(), 10);
    EXPECT_EQ(reflecting.nReflected, 1);
    EXPECT_EQ(parent.nHeard, 1);
}

TEST_F(UnitCombo, ShowsAValueOnlyByAnItemWithExactlyItsText)
{
    Make(combo);
    // "1" begins "10" and "100", and taking either would change the value at the next commit.
    combo.SetValue(Plain(1), true);
    EXPECT_EQ(Shown(), L"1");
    EXPECT_EQ(Selected(), CB_ERR);
    // Reads the text back into the value. Had "1" selected the item "10", the size would now be
    // 10.
    combo.Update(TRUE, true);
    EXPECT_EQ(combo.GetSize(), 1);

    combo.SetValue(Plain(100), true);
    EXPECT_EQ(Selected(), 3);
    combo.SetValue(Plain(9), true);
    EXPECT_EQ(Selected(), CB_ERR);
    EXPECT_EQ(Shown(), L"9");
}

TEST_F(UnitCombo, RoundsItsSizeAndStopsAtTheEndsOfAnInt)
{
    const struct
    {
        double dNumber;
        int nSize;
    } cases[] = {{12.5, 13}, {12.4, 12}, {-12.7, -12}, {-12.5, -12}, {1e12, INT_MAX}, {-1e12, INT_MIN}};
    for (const auto& c : cases)
    {
        combo.SetValue(Plain(c.dNumber), false);
        EXPECT_EQ(combo.GetSize(), c.nSize) << c.dNumber;
    }
}

TEST_F(UnitCombo, ReadsAndShowsMeasuresInItsOutputUnit)
{
    Make(combo);
    combo.ResetContent();
    combo.Initialise(1.0, KTUnit(1, KTUnit::Points), KTUnit(400, KTUnit::Points), KTUnit(12, KTUnit::Points),
                     KTUnit::Points);
    // AddSize takes whole internal units. A point is 12700 of them, so 18 pt goes in as 228600.
    combo.AddSize(static_cast<int>(KTUnit(18, KTUnit::Points).GetValue(KTUnit::Internal)));
    EXPECT_EQ(TextOf(combo), L"12 pt");

    // A quarter of an inch is 72 / 4 = 18 points, so text typed in another unit still lands on the
    // item.
    TypeOver(L"0.25 in\n");
    EXPECT_EQ(Shown(), L"18 pt");
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(combo.GetSize(), static_cast<int>(KTUnit(18, KTUnit::Points).GetValue(KTUnit::Internal)));
}

TEST_F(UnitCombo, ExchangesItsValueInADialogFromTheSecondExchangeOnAndNeverWithBounds)
{
    constexpr UINT kItem = kControlID + 3;
    ::CreateWindow(L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, 10, 10, 140, 200, form,
                   reinterpret_cast<HMENU>(kItem), nullptr, nullptr);
    // TRUE moves data from the controls to the variables, FALSE from the variables to the
    // controls.
    CDataExchange save(&form, TRUE), load(&form, FALSE);
    constexpr int kPerMillimetre = 36000;

    // The first exchange only subclasses the item: a combo is not initialised by it.
    int nSize = 12;
    DDX_Unit_Control(&load, kItem, combo, nSize, KTUnit::Internal);
    ASSERT_EQ(combo.m_hWnd, ::GetDlgItem(form, kItem));
    EXPECT_EQ(Shown(), L"");
    DDX_Unit_Control(&load, kItem, combo, nSize, KTUnit::Internal);
    EXPECT_EQ(Shown(), L"12");

    TypeOver(L"30\n");
    DDX_Unit_Control(&save, kItem, combo, nSize, KTUnit::Internal);
    EXPECT_EQ(nSize, 30);

    nSize = 2 * kPerMillimetre;
    DDX_Unit_Control(&load, kItem, combo, nSize, KTUnit::Millimetres);
    EXPECT_EQ(Shown(), L"2 mm");
    TypeOver(L"0.5 cm");
    LeaveIt();
    double dSize = 0;
    // The 0 before the variable is the step. The 0.5 cm typed above comes back as 5 * 36000 =
    // 180000 internal units.
    DDX_Unit_Control(&save, kItem, combo, 0, dSize, KTUnit::Millimetres);
    EXPECT_EQ(dSize, 5 * kPerMillimetre);

    // The forms with bounds leave a combo, and the variable, alone.
    int nBounded = 7;
    DDX_Unit_Control(&load, kItem, combo, Plain(0), Plain(10), nBounded, KTUnit::Internal);
    DDX_Unit_Control(&save, kItem, combo, Plain(0), Plain(10), nBounded, KTUnit::Internal);
    EXPECT_EQ(nBounded, 7);
    EXPECT_EQ(Shown(), L"5 mm");

    // The unit alone reaches a combo only through the form with a step.
    DDX_Unit_Control(&load, kItem, combo, KTUnit::Centimetres);
    EXPECT_EQ(Shown(), L"5 mm");
    DDX_Unit_Control(&load, kItem, combo, 1.0, KTUnit::Centimetres);
    EXPECT_EQ(Shown(), L"0.5 cm");

    // A size beyond an int is saved as its end.
    combo.SetValue(Plain(-1e12), false);
    DDX_Unit_Control(&save, kItem, combo, nSize, KTUnit::Internal);
    EXPECT_EQ(nSize, INT_MIN);
}

// The combo declared here hides the base fixture's member. Edit and Button use this one, but
// Shown, Selected, Changes and TypeOver are compiled against the base's, which has no window in
// these tests, so they cannot be used here.
class TransparentUnitCombo : public UnitCombo
{
protected:
    HWND Edit() const
    {
        COMBOBOXINFO info{sizeof info};
        ::GetComboBoxInfo(combo, &info);
        return info.hwndItem;
    }

    CRect Button() const
    {
        COMBOBOXINFO info{sizeof info};
        ::GetComboBoxInfo(combo, &info);
        return info.rcButton;
    }

    GAXUnitCombo combo{true};
};

TEST_F(TransparentUnitCombo, PutsATransparentEditInPlaceOfItsOwn)
{
    Make(combo);
    EXPECT_TRUE(combo.IsTransparent());
    // FromHandlePermanent finds only windows attached to a lasting C++ object, so a hit of this
    // type shows that the combo's edit is now a GAXTransparentEdit.
    auto* pEdit = dynamic_cast<GAXTransparentEdit*>(CWnd::FromHandlePermanent(Edit()));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_TRUE(pEdit->IsTransparent());
    user.Click(combo);
    EXPECT_FALSE(pEdit->IsTransparent());
    form.SetFocus();
    user.Settle();
    EXPECT_TRUE(pEdit->IsTransparent());
}

TEST_F(TransparentUnitCombo, LetsItsEditCoverAHiddenDropButtonAlsoAfterResizing)
{
    Make(combo);
    // Read before the button is hidden, to keep the edge that the edit must then reach.
    const CRect rcButton = Button();
    combo.ShowDropButton(false);
    EXPECT_EQ(WindowRectIn(Edit(), combo).right, rcButton.right);

    combo.MoveWindow(CRect(kPlace.left, kPlace.top, kPlace.right + 60, kPlace.bottom));
    user.Settle();
    EXPECT_EQ(WindowRectIn(Edit(), combo).right, Button().right);
}

TEST_F(TransparentUnitCombo, LightsItsDropArrowUnderTheMouse)
{
    for (const bool bStyled : {true, false})
    {
        UseVisualStyles(bStyled);
        // The first round has no window to destroy. The second drops the styled one together with
        // its list, so Make starts again without visual styles and without doubled items.
        combo.DestroyWindow();
        Make(combo);
        user.MoveTo(Away());
        const auto arrow = [&] { return CaptureWindow(combo).Cropped(Button()); };
        const Picture cold = arrow();
        user.MoveTo(At(combo, Button()));
        // Polls instead of comparing once, since the repaint need not be finished when the mouse
        // call returns.
        user.WaitUntil([&] { return arrow() != cold; });
        user.MoveTo(Away());
        user.WaitUntil([&] { return arrow() == cold; });
    }
}
TEST_F(TransparentUnitCombo, FramesItselfOnlyWhileItsEditHasTheFocus)
{
    Make(combo);
    CEdit next;
    next.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(200, 10, 300, 34), &form, kControlID + 1);
    user.MoveTo(Away());
    // The frame's top edge, clear of the text and its selection.
    const auto edge = [&] { return CaptureWindow(combo).Cropped(CRect(0, 0, Button().left, 2)); };
    const Picture unfocused = edge();

    // Keys, not the mouse, move the focus here, so no hover repaints the combo.
    ::SetFocus(Edit());
    user.Settle();
    EXPECT_NE(edge(), unfocused);
    next.SetFocus();
    user.Settle();
    EXPECT_EQ(edge(), unfocused);
}

} // namespace
