/*
 * Tests an edit whose arrow opens a slider in a flyout window, its variants with a spin or a
 * shade, and a spin that carries a slider button. SetUp gives the edit its range and value, after
 * which a press on the arrow opens the flyout. Some tests then glide the mouse along the slider,
 * while others send the arrow the scroll messages that the slider would send. The value must
 * arrive in the edit, and the parent must get notifications from the edit and scroll messages from
 * the arrow. Tests that leave the flyout open close it with Escape.
 */
#include "../values/ValueForm.h"

#include <OrvelFramework/ScopedHook.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/flyouts/GAXUnitSliderSpin.h>
#include <OrvelUI/controls/flyouts/GAXUnitSlidingEdit.h>
#include <OrvelUI/foundation/GAXUtil.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace
{
// Numbers in internal units need no conversion, so a test can compare them as they are.
KTUnit Plain(double d)
{
    return {d, KTUnit::Internal};
}

double NumberOf(const GAXUnitCtrl& model)
{
    KTUnit value;
    model.GetValue(value);
    return value.GetNumber();
}

class FlyingSlider : public ValueFormTest
{
protected:
    static constexpr CRect kEditRect{20, 20, 120, 42};

    FlyingSlider()
    {
        // The form hosts two edits: the one under test, and a plain one that can hold the focus
        // before a slide.
        edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, kEditRect, &form, kControlID);
        other.Create(WS_VISIBLE | WS_BORDER, CRect(20, 300, 120, 322), &form, kControlID + 1);
    }

    void SetUp(double dMin, double dMax, double dValue)
    {
        edit.Initialise(1.0, Plain(dMin), Plain(dMax), Plain(dValue), KTUnit::Internal);
        edit.SetRange(Plain(dMin), Plain(dMax));
    }

    CWnd& Arrow() { return edit.GetSlider(); }
    GAXSliderCtrl& Slider() { return *edit.GetSlider().GetSlider(); }
    // The slider is a child of the flyout, so its parent is the flyout. Null as long as the slider
    // has no window.
    HWND Flyout() { return Slider().m_hWnd ? ::GetParent(Slider().m_hWnd) : nullptr; }
    bool IsOpen() { return Flyout() && ::IsWindowVisible(Flyout()); }

    /// Where the thumb would lie for a position.
    POINT OnSlider(int nPos)
    {
        const int nLeast = Slider().GetRangeMin();
        const int nMost = Slider().GetRangeMax();
        CRect channel;
        Slider().GetChannelRect(&channel);
        // Shares the channel out in proportion: with 200 pixels for 0 to 100, position 25 lies 50
        // pixels in. The max keeps an empty range from dividing by zero.
        const int x = channel.left + (channel.Width() * (nPos - nLeast)) / std::max(1, nMost - nLeast);
        return At(Slider(), x, ClientRectOf(Slider()).bottom / 2);
    }

    std::vector<int> EditCodes() const
    {
        std::vector<int> codes;
        for (const Notice& notice : log.Notifications())
        {
            const auto nCode = static_cast<UINT>(notice.nCode);
            // The log also holds notices from other controls and with other codes, so both the
            // identifier and the range of codes are checked.
            if (notice.nID == kControlID && nCode >= NM_UNITEDIT_ENTER && nCode <= NM_UNITEDIT_ESCAPE)
                codes.push_back(notice.nCode);
        }
        return codes;
    }

    std::vector<WORD> ScrollCodes() const
    {
        std::vector<WORD> codes;
        // The low word of wParam is the scroll code; the high word would be the position.
        for (const auto& message : log.Of(WM_VSCROLL))
            codes.push_back(LOWORD(message.wParam));
        return codes;
    }

    GAXUnitSlidingEdit edit;
    CEdit other;
};

TEST_F(FlyingSlider, OpensWithItsThumbUnderTheArrowAndSlidesTheValueUntilTheRelease)
{
    SetUp(0, 100, 25);
    EXPECT_EQ(WindowRectIn(Arrow().m_hWnd, form.m_hWnd),
              CRect(kEditRect.right - 18, kEditRect.top, kEditRect.right, kEditRect.bottom));

    user.Press(Arrow());
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Slider().GetRangeMax(), 100);
    EXPECT_EQ(Slider().GetPos(), 25);
    const CRect arrow = ScreenRectOf(Arrow());
    // The flyout's left edge lies 200 * 25 / 100 = 50 pixels left of the arrow, which brings the
    // thumb for 25 under the pointer.
    EXPECT_EQ(ScreenRectOf(Flyout()).left, arrow.left - 200 * 25 / 100);
    EXPECT_EQ(ScreenRectOf(Flyout()).top, arrow.bottom);

    log.Clear();
    // The first glide takes hold of the thumb where it is, the second one moves it.
    user.GlideTo(OnSlider(25)).GlideTo(OnSlider(60));
    EXPECT_TRUE(edit.GetSlider().IsSliding());
    // A pixel is a fraction of a value here, so the result may be off by a little.
    EXPECT_NEAR(NumberOf(edit), 60, 2);
    EXPECT_EQ(TextOf(edit), std::to_wstring(static_cast<int>(NumberOf(edit))));
    EXPECT_THAT(EditCodes(), Contains(NM_UNITEDIT_SETVALUE));
    EXPECT_THAT(ScrollCodes(), Contains(SB_THUMBPOSITION));

    user.Release();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ScrollCodes().back(), SB_ENDSCROLL);
    EXPECT_FALSE(edit.GetSlider().IsSliding());

    log.Clear();
    edit.SetFocus();
    // The same change made by the program outside a slide must not be reported as one made by the
    // user.
    edit.SetValue(Plain(70), true);
    EXPECT_THAT(EditCodes(), Not(Contains(NM_UNITEDIT_SETVALUE))) << "the user is not sliding";
}

TEST_F(FlyingSlider, TheArrowStaysInSightWhenTheEditRedrawsItsFrame)
{
    for (const bool bThemed : {true, false})
    {
        UseVisualStyles(bThemed);
        // Redrawing the frame makes the edit paint its border area, where the arrow sits, and so
        // could wipe the arrow out.
        edit.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        user.Settle();
        const CRect arrow = ScreenRectOf(Arrow());
        // The arrow painted into a bitmap of its own is the reference for what the screen has to
        // show.
        const Picture printed = Picture::Drawn(arrow.Width(), arrow.Height(), [&](HDC hDC) {
            Arrow().SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
        });
        // The arrow leaves its outer pixels to the edit's frame.
        const CRect inner(2, 2, arrow.Width() - 2, arrow.Height() - 2);
        EXPECT_EQ(CaptureScreen().Cropped(arrow).Cropped(inner), printed.Cropped(inner)) << bThemed;
    }
}

TEST_F(FlyingSlider, AReleaseOnTheArrowLeavesItOpenAndAnotherPressClosesIt)
{
    SetUp(0, 100, 40);
    user.Click(Arrow());
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(TextOf(edit), L"40");
    // The first click opened the flyout at its press and its release did not close it; the second
    // one closes it without touching the value.
    user.Click(Arrow());
    EXPECT_FALSE(IsOpen());
}

TEST_F(FlyingSlider, RangesOfStepsMapPositionsToValuesAndAreHandedOverOnce)
{
    SetUp(0, 1000, 20);
    edit.AddRange(0, 1, 10);
    edit.AddRange(10, 10, 9);
    // The same range a second time is dropped, which leaves two.
    edit.AddRange(0, 1, 10);
    EXPECT_EQ(edit.GetSlider().GetRangeCount(), 2);

    user.Click(Arrow());
    // Positions 0 to 9 stand for the values 0 to 9, and positions 10 to 19 for 10 to 100 in tens.
    // The value 20 is therefore position 11.
    EXPECT_EQ(Slider().GetRangeMax(), 19);
    EXPECT_EQ(Slider().GetPos(), 11);
    Arrow().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 15), reinterpret_cast<LPARAM>(Slider().m_hWnd));
    // Position 15 is five steps into the second range: 10 + 5 * 10 = 60.
    EXPECT_EQ(NumberOf(edit), 60);
    user.Key(VK_ESCAPE);

    // Later ranges change nothing, and the slider keeps its own.
    edit.AddRange(100, 100, 5);
    user.Click(Arrow());
    EXPECT_EQ(Slider().GetRangeMax(), 19);
    Arrow().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 19), reinterpret_cast<LPARAM>(Slider().m_hWnd));
    // Position 19 is still the end of the second range, 10 + 9 * 10 = 100.
    EXPECT_EQ(NumberOf(edit), 100);
    user.Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, TellsItsParentAsASpinWouldForEveryCodeOfTheSlider)
{
    SetUp(0, 100, 10);
    user.Click(Arrow());
    // Tracking and line steps reach the parent as a thumb position, while the slider's own thumb
    // position already means the end of the scroll.
    for (const UINT nCode : {SB_THUMBTRACK, SB_LINEUP, SB_LINEDOWN, SB_THUMBPOSITION, SB_ENDSCROLL})
        Arrow().SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 30), reinterpret_cast<LPARAM>(Slider().m_hWnd));
    EXPECT_THAT(ScrollCodes(),
                ElementsAre(SB_THUMBPOSITION, SB_THUMBPOSITION, SB_THUMBPOSITION, SB_ENDSCROLL, SB_ENDSCROLL));
    // The sender named is the arrow, not the slider inside the flyout.
    EXPECT_EQ(reinterpret_cast<HWND>(log.Of(WM_VSCROLL).back().lParam), Arrow().m_hWnd);
    user.Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, ALongSliderReadsPositionsPastSixteenBitsFromTheSlider)
{
    SetUp(0, 100000, 40000);
    user.Click(Arrow());
    ASSERT_EQ(Slider().GetPos(), 40000);
    for (const int nPos : {70000, 65535})
    {
        // The message has room for 16 bits, so 70000 arrives as 4464. The slider must hold the
        // true position before the message is sent, because that is where it has to be read. 65535
        // is the largest value that still fits.
        Slider().SetPos(nPos);
        Arrow().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, nPos & 0xFFFF),
                            reinterpret_cast<LPARAM>(Slider().m_hWnd));
        EXPECT_EQ(NumberOf(edit), nPos);
    }
    user.Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, TheEndOfASlideGivesTheFocusBackUnlessItsWindowHasGone)
{
    SetUp(0, 100, 10);
    // A thumb position from the slider ends the slide, as the release of the mouse would.
    const auto endSlide = [&](int nPos) {
        Arrow().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nPos), reinterpret_cast<LPARAM>(Slider().m_hWnd));
    };
    other.SetFocus();
    user.Click(Arrow());
    endSlide(30);
    EXPECT_EQ(::GetFocus(), other.m_hWnd);
    user.Key(VK_ESCAPE);

    auto pGone = std::make_unique<CEdit>();
    pGone->Create(WS_VISIBLE | WS_BORDER, CRect(20, 340, 120, 362), &form, kControlID + 5);
    pGone->SetFocus();
    user.Click(Arrow());
    // The window that had the focus is destroyed during the slide. Ending it must cope with the
    // stale window and still set the value.
    pGone.reset();
    endSlide(40);
    EXPECT_EQ(NumberOf(edit), 40);
    user.Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, TakesTheRangeThatTheEditIsInitialisedWith)
{
    // No call of SetRange here: the limits given to Initialise have to reach the slider by
    // themselves.
    edit.Initialise(1.0, Plain(0), Plain(50), Plain(10), KTUnit::Internal);
    user.Click(Arrow());
    EXPECT_EQ(Slider().GetRangeMax(), 50);
    EXPECT_EQ(Slider().GetPos(), 10);
    user.Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, AnEmptyRangeOpensAtTheArrowWithoutDividingByIt)
{
    SetUp(5, 5, 5);
    user.Press(Arrow());
    ASSERT_TRUE(IsOpen());
    // With 5 as both ends there is no proportion to work out, so the flyout is not shifted and the
    // thumb stands at 0.
    EXPECT_EQ(ScreenRectOf(Flyout()).left, ScreenRectOf(Arrow()).left);
    EXPECT_EQ(Slider().GetPos(), 0);
    user.Release().Key(VK_ESCAPE);
}

TEST_F(FlyingSlider, WithAQuietIntervalTheEditIsToldOnceAfterTheLastMove)
{
    SetUp(0, 100, 25);
    // A step is reported after 300 milliseconds without a further move.
    edit.GetSlider().SetUpdateInterval(300);
    user.Press(Arrow()).GlideTo(OnSlider(25));
    log.Clear();
    user.GlideTo(OnSlider(50));
    // The text follows the thumb at once; just the notice of the step is held back.
    EXPECT_EQ(TextOf(edit), std::to_wstring(static_cast<int>(NumberOf(edit))));
    EXPECT_THAT(EditCodes(), Not(Contains(NM_UNITEDIT_STEP)));
    user.WaitUntil([&] { return std::ranges::count(EditCodes(), NM_UNITEDIT_STEP) > 0; });
    // Waits longer than the interval, so that a second notice would show up in the count.
    user.Linger(std::chrono::milliseconds(400));
    EXPECT_EQ(std::ranges::count(EditCodes(), NM_UNITEDIT_STEP), 1);
    user.Release();
}

TEST_F(FlyingSlider, StickyValuesCatchTheThumb)
{
    SetUp(0, 100, 20);
    edit.GetSlider().AddStickyValue(50, 8);
    user.Press(Arrow()).GlideTo(OnSlider(20)).GlideTo(OnSlider(53));
    // 53 is 3 away from the sticky value 50, within its reach of 8, so the value snaps to 50.
    EXPECT_EQ(NumberOf(edit), 50);
    user.Release();
}

TEST_F(FlyingSlider, AShadeEditTakesThePlaceOfADialogItem)
{
    ::CreateWindow(L"Static", L"12", WS_CHILD | WS_VISIBLE, 30, 60, 90, 20, form,
                   reinterpret_cast<HMENU>(kControlID + 2), nullptr, nullptr);
    GAXUnitSlidingShadeEdit shade;
    // No item has this identifier, so the result is 0 and the object can be used for the next
    // call.
    EXPECT_EQ(shade.CreateFromStatic(&form, kControlID + 9), 0);
    ASSERT_NE(shade.CreateFromStatic(&form, kControlID + 2), 0);
    EXPECT_EQ(TextOf(shade), L"12");
    EXPECT_EQ(shade.GetDlgCtrlID(), static_cast<int>(kControlID + 2));
    // The item lay at (30, 60) and measured 90 by 20, so the shade edit has to cover exactly that
    // rectangle.
    EXPECT_EQ(WindowRectIn(shade.m_hWnd, form.m_hWnd), CRect(30, 60, 120, 80));
    EXPECT_EQ(::GetDlgItem(form, kControlID + 2), shade.m_hWnd);
}

// The resolution is a setting shared by all tests, so it is put back after each one, even one that
// fails.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(FlyingSlider, AtOneAndAHalfTimesTheResolutionTheArrowAndTheSpinAreWiderAsMuch)
{
    // Must be set before the edit is created, since the widths of its ends are checked straight
    // after that. 144 / 96 = 1.5 turns 18 pixels into 27.
    GAXUtil::SetScreenDpi(144);
    GAXUnitSlidingSpinningEdit both;
    const CRect rc(20, 100, 140, 130);
    ASSERT_TRUE(both.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, rc, &form, kControlID + 3));
    // 18 pixels at 96 DPI.
    EXPECT_EQ(WindowRectIn(both.GetSpinner().m_hWnd, form.m_hWnd), CRect(rc.left, rc.top, rc.left + 27, rc.bottom));
    EXPECT_EQ(WindowRectIn(both.GetSlider().m_hWnd, form.m_hWnd), CRect(rc.right - 27, rc.top, rc.right, rc.bottom));
}

TEST_F(FlyingSlider, ASpinningSlidingEditHasASpinOnTheLeftAndTheSliderOnTheRight)
{
    GAXUnitSlidingSpinningEdit both;
    const CRect rc(20, 100, 140, 122);
    ASSERT_TRUE(both.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, rc, &form, kControlID + 3));
    both.Initialise(1.0, Plain(0), Plain(10), Plain(9), KTUnit::Internal);
    both.SetRange(Plain(0), Plain(10));
    EXPECT_EQ(WindowRectIn(both.GetSpinner().m_hWnd, form.m_hWnd), CRect(rc.left, rc.top, rc.left + 18, rc.bottom));
    EXPECT_EQ(WindowRectIn(both.GetSlider().m_hWnd, form.m_hWnd), CRect(rc.right - 18, rc.top, rc.right, rc.bottom));

    // Two clicks on the upper half: the first goes from 9 to 10, and the second stays at the
    // limit.
    user.Click(At(both.GetSpinner(), 8, 4)).Click(At(both.GetSpinner(), 8, 4));
    EXPECT_EQ(TextOf(both), L"10");
    // The style is changed on the spin window itself, and the edit has to report it.
    both.GetSpinner().ModifyStyle(0, UDS_WRAP);
    EXPECT_TRUE(both.IsWrap());
}

TEST_F(FlyingSlider, TheEditsFrameRunsOnRoundTheWindowsOverItsEnds)
{
    GAXUnitSlidingSpinningEdit both;
    const CRect rc(20, 100, 140, 122);
    ASSERT_TRUE(both.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE, rc, &form, kControlID + 3));
    for (const bool bThemed : {true, false})
    {
        UseVisualStyles(bThemed);
        ::RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        user.Settle();
        const Picture edit = CaptureScreen().Cropped(ScreenRectOf(both));
        const int nMiddle = edit.Width() / 2;
        // These columns lie over the spin and over the slider arrow, one pixel in from the
        // corners. The frame there must match the frame in the middle, where no window covers the
        // edit.
        for (const int x : {1, edit.Width() - 2})
        {
            EXPECT_EQ(edit.At(x, 0), edit.At(nMiddle, 0)) << "top, " << x << (bThemed ? ", themed" : ", classic");
            EXPECT_EQ(edit.At(x, edit.Height() - 1), edit.At(nMiddle, edit.Height() - 1))
                << "bottom, " << x << (bThemed ? ", themed" : ", classic");
        }
    }
}

// ---- The slider spin

struct OpenSliderSpin : GAXUnitSliderSpin
{
    using GAXUnitSliderSpin::CalcRects;
    using GAXUnitSliderSpin::m_rcDown;
    using GAXUnitSliderSpin::m_rcSlider;
    using GAXUnitSliderSpin::m_rcUp;
};

TEST_F(FlyingSlider, ASliderSpinSplitsIntoArrowsAndASliderButton)
{
    OpenSliderSpin spin;
    spin.Create(WS_VISIBLE, CRect(200, 20, 240, 40), &form, kControlID + 4);
    spin.MoveWindow(200, 20, 40, 20);
    // The rectangles below count on a client area of exactly 40 by 20.
    ASSERT_EQ(ClientRectOf(spin), CRect(0, 0, 40, 20));
    spin.CalcRects();
    // The slider button takes 18 pixels on the right, and the arrows share the remaining 22, one
    // above the other.
    EXPECT_EQ(CRect(spin.m_rcUp), CRect(0, 0, 22, 10));
    EXPECT_EQ(CRect(spin.m_rcDown), CRect(0, 10, 22, 20));
    EXPECT_EQ(CRect(spin.m_rcSlider), CRect(22, 0, 40, 20));

    // Half an internal unit to the step.
    const KTUnit::UnitId halves(KTUnit::Internal, 0.5);
    spin.Initialise(Plain(0), Plain(50), Plain(10), halves);
    spin.SetBuddy(&edit);
    user.Press(At(spin, 30, 10));
    ASSERT_TRUE(spin.GetSlider()->IsWindowVisible());
    // Positions count steps of half a unit: 50 / 0.5 = 100 for the end and 10 / 0.5 = 20 for the
    // value.
    EXPECT_EQ(spin.GetSlider()->GetRangeMax(), 100);
    EXPECT_EQ(spin.GetSlider()->GetPos(), 20);
    EXPECT_EQ(ScreenRectOf(::GetParent(spin.GetSlider()->m_hWnd)).top, ScreenRectOf(spin).bottom + 2);

    spin.GetSlider()->SetPos(30);
    spin.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), reinterpret_cast<LPARAM>(spin.GetSlider()->m_hWnd));
    // Position 30 is 30 * 0.5 = 15, and the buddy edit receives the same value.
    EXPECT_EQ(NumberOf(spin), 15);
    EXPECT_EQ(NumberOf(edit), 15);
    EXPECT_THAT(ScrollCodes(), ElementsAre(SB_THUMBPOSITION));
    user.Release().Key(VK_ESCAPE);
}

/// Refuses every pop-up window that the thread creates while it lives, as a system short of memory may.
class NoPopUps
{
public:
    NoPopUps() : m_hook(WH_CBT, Refuse) {}

private:
    static LRESULT CALLBACK Refuse(int nCode, WPARAM wParam, LPARAM lParam)
    {
        // A result other than zero from this hook code makes Windows give up creating the window.
        // Child windows pass.
        if (nCode == HCBT_CREATEWND && (reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs->style & WS_POPUP))
            return 1;
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    // The refusal lasts as long as this member does.
    ScopedHook m_hook;
};

TEST_F(FlyingSlider, APressWhoseSliderCannotBeShownLeavesTheButtonFreeForTheNext)
{
    SetUp(0, 100, 40);
    OpenSliderSpin spin;
    spin.Create(WS_VISIBLE, CRect(200, 20, 240, 40), &form, kControlID + 4);
    spin.MoveWindow(200, 20, 40, 20);
    spin.Initialise(Plain(0), Plain(50), Plain(10), KTUnit::Internal);
    // Both kinds of button go through the same steps. The pointer to the slider is kept, because
    // its window may not exist until a later click.
    const struct
    {
        const char* pszName;
        HWND hButton;
        POINT pt;
        GAXSliderCtrl* pSlider;
    } buttons[] = {{"flying slider", Arrow().m_hWnd, At(Arrow(), 9, 10), &Slider()},
                   {"slider spin", spin.m_hWnd, At(spin, 30, 10), spin.GetSlider()}};
    for (const auto& [pszName, hButton, pt, pSlider] : buttons)
    {
        {
            // Lives for one click, so that the next one can open the flyout.
            const NoPopUps refused;
            user.Click(pt);
        }
        // A button that kept the capture after the failed opening would not be free for the next
        // press.
        EXPECT_NE(::GetCapture(), hButton) << pszName;
        user.Click(pt);
        EXPECT_TRUE(pSlider->m_hWnd && ::IsWindowVisible(::GetParent(pSlider->m_hWnd))) << pszName;
        user.Key(VK_ESCAPE);
    }
}
} // namespace
