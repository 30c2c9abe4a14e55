/*
 * Tests an edit that makes a spin or a slider button beside itself and gives up part of its own
 * width for it. The derived Counter records the steps that reach its hook and applies them to the
 * text, so a click on an arrow can be followed from the button to the edit. The button is a child
 * of the form and not of the edit, so the tests find it among the siblings and check that it
 * follows when the edit is moved, resized or hidden.
 */
#include "ValueForm.h"

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/values/GAXTemplatedCtrl.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using testing::ElementsAre;

/// Counts the steps it is handed, as a derived class would.
class Counter : public GAXTemplatedCtrl::SpinEdit
{
public:
    std::vector<int> deltas;
    // Fill this before Make(), because the hook below is called while the edit is being created.
    std::vector<UDACCEL> accelerations;
    int nFocusGains = 0;

protected:
    void OnSpinDelta(int nDelta) override
    {
        deltas.push_back(nDelta);
        // Text that is no number counts as 0.
        SetWindowText(CString::Formatted(L"%d", _wtoi(GetWindowText()) + nDelta));
    }

    void OnInitSpinCtrl(UDACCEL*& pAccel, int& nAccel) override
    {
        // Leaving both arguments alone keeps the accelerations that the caller put there.
        if (accelerations.empty())
            return;
        // The pointer leads into the vector, which must not grow while the caller uses it.
        pAccel = accelerations.data();
        nAccel = static_cast<int>(accelerations.size());
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only counts; the message still goes to the base class, which needs it for its own work.
        if (message == WM_SETFOCUS)
            ++nFocusGains;
        return SpinEdit::WindowProc(message, wParam, lParam);
    }
};

class TemplatedEdit : public ValueFormTest
{
protected:
    static constexpr CRect kPlace{20, 20, 120, 44};

    void Make(bool bReadOnly)
    {
        // A failed ASSERT_TRUE leaves only this function, and the test that called it goes on.
        ASSERT_TRUE(
            edit.Create(kControlID, form, *CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT))), bReadOnly));
        edit.MoveWindow(kPlace);
        user.Settle();
    }

    HWND Spin() const
    {
        // The form has no other children than the edit and its spin, so whatever is not the edit
        // is the spin. A second control in the form would break this.
        for (HWND hChild = ::GetWindow(form, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            if (hChild != edit.m_hWnd)
                return hChild;
        }
        return nullptr;
    }

    CRect SpinRect() const { return WindowRectIn(Spin(), form); }
    // A quarter of the height from the top is the middle of the upper arrow, and DownArrow()
    // mirrors it from the bottom.
    POINT UpArrow() const { return At(form, SpinRect().CenterPoint().x, SpinRect().top + SpinRect().Height() / 4); }
    POINT DownArrow() const
    {
        return At(form, SpinRect().CenterPoint().x, SpinRect().bottom - SpinRect().Height() / 4);
    }

    Counter edit;
};

TEST_F(TemplatedEdit, GivesTheRightEndToTheSpinAndItsStepsToTheHook)
{
    Make(false);
    const int nEdge = ::GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(WindowRectIn(edit, form), CRect(kPlace.left, kPlace.top, kPlace.right - 15, kPlace.bottom));
    // The spin overlaps the edit by the width of an edge, so the two borders look like one. The
    // edit ends at 120 - 15 = 105.
    EXPECT_EQ(SpinRect(), CRect(kPlace.right - 15 - nEdge, kPlace.top, kPlace.right, kPlace.bottom));

    // A move alone does not narrow the edit again.
    edit.SetWindowPos(nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(WindowRectIn(edit, form).Width(), kPlace.Width() - 15);
    EXPECT_EQ(SpinRect().left, 30 + kPlace.Width() - 15 - nEdge);
    edit.MoveWindow(kPlace);

    edit.SetWindowText(L"5");
    // 5 + 1 + 1 - 1 = 6, with one call of the hook for each click.
    user.Click(UpArrow()).Click(UpArrow()).Click(DownArrow());
    EXPECT_THAT(edit.deltas, ElementsAre(1, 1, -1));
    EXPECT_EQ(TextOf(edit), L"6");

    // The focus went to the parent and back, and the text is selected for typing over.
    EXPECT_EQ(::GetFocus(), edit.m_hWnd);
    EXPECT_GE(edit.nFocusGains, 2);
    // The selection from 0 to 1 is the whole text, as 6 has one digit.
    EXPECT_EQ(edit.GetSel(), MAKELONG(0, 1));

    edit.ShowWindow(SW_HIDE);
    EXPECT_FALSE(::IsWindowVisible(Spin()));
}

// The resolution is shared by all tests, so it is reset even when a failed assertion ends the next
// test early.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(TemplatedEdit, AtOneAndAHalfTimesTheResolutionTheSpinIsWiderAsMuch)
{
    // Set before the controls are made, since they work out their widths from it.
    GAXUtil::SetScreenDpi(144);
    CFont& font = *CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT)));
    const CRect rc(20, 60, 140, 90);
    const int nEdge = ::GetSystemMetrics(SM_CXEDGE);

    // 15 pixels at 96 DPI.
    Make(false);
    // 15 times 1.5 is 22.5, rounded up to 23. The overlap is a system metric and does not grow
    // with it.
    EXPECT_EQ(WindowRectIn(edit, form), CRect(kPlace.left, kPlace.top, kPlace.right - 23, kPlace.bottom));
    EXPECT_EQ(SpinRect(), CRect(kPlace.right - 23 - nEdge, kPlace.top, kPlace.right, kPlace.bottom));

    // 16 pixels at 96 DPI.
    GAXTemplatedCtrl::SliderEdit slider;
    ASSERT_TRUE(slider.Create(kControlID + 1, form, font, false));
    slider.MoveWindow(rc);
    EXPECT_EQ(WindowRectIn(slider, form), CRect(rc.left, rc.top, rc.right - 24, rc.bottom));
}

TEST_F(TemplatedEdit, ReadOnlyHasNoSpinAndCannotBeTypedOver)
{
    Make(true);
    EXPECT_EQ(Spin(), nullptr);
    edit.SetWindowText(L"12");
    user.Click(edit).Type(L"3");
    EXPECT_EQ(TextOf(edit), L"12");
    // Hiding and showing must not take off the width of a spin that does not exist.
    edit.ShowWindow(SW_HIDE);
    edit.ShowWindow(SW_SHOW);
    EXPECT_EQ(WindowRectIn(edit, form).Width(), kPlace.Width());
}

TEST_F(TemplatedEdit, TakesTheDerivedClassesAccelerations)
{
    edit.accelerations = {{0, 1}, {1, 4}, {2, 9}};
    Make(false);
    UDACCEL table[8]{};
    // The message returns the number of entries, 3, although there is room for 8.
    ASSERT_EQ(::SendMessage(Spin(), UDM_GETACCEL, 8, reinterpret_cast<LPARAM>(table)), 3);
    EXPECT_EQ(table[2].nInc, 9u);
}

TEST_F(TemplatedEdit, DrawsAFlatSpinWithoutVisualStyles)
{
    UseVisualStyles(false);
    Counter flat;
    ASSERT_TRUE(flat.Create(kControlID, form, *CFont::FromHandle(HFONT(::GetStockObject(DEFAULT_GUI_FONT))), false));
    flat.MoveWindow(kPlace);
    // The mouse has to be away from the spin, or the first picture would already show a
    // highlighted arrow.
    user.MoveTo(At(form, 300, 200)).Settle();
    HWND hSpin = nullptr;
    // Spin() cannot be used here: it compares with the fixture's edit, which has no window in this
    // test.
    for (HWND hChild = ::GetWindow(form, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (hChild != flat.m_hWnd)
            hSpin = hChild;
    ASSERT_NE(hSpin, nullptr);

    const auto upper = [&] {
        const CRect rcClient = ClientRectOf(hSpin);
        // Only the upper half is compared, so the other arrow has no influence.
        return CaptureClient(hSpin).Cropped(CRect(0, 0, rcClient.right, rcClient.bottom / 2));
    };
    const Picture plain = upper();
    const CRect rcSpin = WindowRectIn(hSpin, form);
    user.MoveTo(At(form, rcSpin.CenterPoint().x, rcSpin.top + rcSpin.Height() / 4));
    const Picture raised = upper();
    EXPECT_NE(raised, plain);
    user.Press();
    const Picture sunken = upper();
    EXPECT_NE(sunken, raised);
    user.MoveTo(At(form, 300, 200));
    // While the button is held, leaving the arrow lifts it but keeps it highlighted. It turns
    // plain only after the release, and perhaps not at once, hence the wait.
    EXPECT_EQ(upper(), raised);
    user.Release();
    user.WaitUntil([&] { return upper() == plain; });
}
} // namespace
