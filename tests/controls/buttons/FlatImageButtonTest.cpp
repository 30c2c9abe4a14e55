/*
 * Checks an image button in its push and toggle styles, along with the bitmap helpers of its
 * class. Recorder overrides the hooks for state changes and for the moments round the command, and
 * writes each call into a list, so that a test can compare the exact order. Make creates the
 * button, gives it images and a style, and then empties both the list and the log, so a test sees
 * just what its own input causes.
 */
#include "ButtonFixture.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/controls/buttons/GAXTrnsBtn.h>
#include <OrvelUI/foundation/GAXMessages.h>

namespace
{
using testing::ElementsAre;

/// The form's own control identifier.
constexpr UINT kButtonID = 100;

/// Notes its changes of look and the moments round its command.
struct Recorder : GAXTrnsBtn
{
    explicit Recorder(std::vector<std::string>& events) : GAXTrnsBtn(kButtonID), events(events) {}

    void StateChanged() override { events.push_back("state " + std::to_string(GetState())); }
    void PreSendMessage() override { events.push_back("before"); }
    void PostSendMessage() override { events.push_back("after"); }

    using GAXTrnsBtn::Grey;
    using GAXTrnsBtn::LoadSysColorBitmap;

    // Held by reference, so the list must outlive the button.
    std::vector<std::string>& events;
};

class FlatImageButton : public ButtonTest
{
protected:
    // An index of -1 gives that state no image of its own. A failed ASSERT leaves just this
    // helper, not the test that called it.
    void Make(GAXTrnsBtn::ButtonStyle style = GAXTrnsBtn::StylePush, long nPressed = -1, long nHot = -1)
    {
        ASSERT_TRUE(button.Create(L"Lock the layer", kPlace, &form, kControlID, true));
        button.SetImageInfo(&images, 0, nPressed, nHot, -1);
        button.SetStyle(style);
        // Messages left over from the creation have to be handled before the lists are cleared, or
        // they would turn up in the test's results.
        user.Settle();
        events.clear();
        log.Clear();
    }

    // Declared before the button, which refers to it, and so destroyed after it.
    std::vector<std::string> events;
    Recorder button{events};
};

TEST_F(FlatImageButton, ClicksAsAPushButtonAndTellsTheParentOfEnteringAndLeaving)
{
    Make();
    EXPECT_EQ(button.GetButtonImageDim(), CRect(0, 0, 16, 16));
    user.MoveTo(button);
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StateHot);
    EXPECT_EQ(EdgeOf(button), "raised");
    user.Press();
    EXPECT_EQ(EdgeOf(button), "sunken");
    // The normal image, pressed, lies one pixel lower and further right.
    EXPECT_EQ(BoundsOf(button, kRed), CRect(33, 8, 49, 24));
    user.Release();
    // Entering gives state 2, the press 1 and the release 2 again; the state has therefore settled
    // before the command goes out between its two hooks.
    EXPECT_THAT(events, ElementsAre("state 2", "state 1", "state 2", "before", "after"));
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));
    EXPECT_FALSE(button.IsChecked());
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StateHot);

    user.MoveTo(Away());
    user.WaitUntil([&] { return button.GetState() == GAXTrnsBtn::StateNormal; });
    // A lower bound, since the pointer may be reported as entering or leaving more than once.
    EXPECT_GE(log.Count(WM_BUTTONENTER), 1);
    EXPECT_GE(log.Count(WM_BUTTONLEAVE), 1);
    EXPECT_EQ(log.Of(WM_BUTTONLEAVE).back().wParam, kControlID);
    EXPECT_EQ(EdgeOf(button), "flat");
}

TEST_F(FlatImageButton, StaysPressedWhileCheckedAsAToggle)
{
    Make(GAXTrnsBtn::StyleToggle, 1, 2);
    user.Click(button);
    EXPECT_TRUE(button.IsChecked());
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StatePressed);
    EXPECT_EQ(Middle(button), kGreen);

    // Leaving and coming back must not turn a checked toggle hot.
    user.MoveTo(Away()).MoveTo(button);
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StatePressed);

    user.Click(button);
    EXPECT_FALSE(button.IsChecked());
    // The second click unchecks it under the pointer, so it falls back to the hot state and image
    // 2, not to the normal one.
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StateHot);
    EXPECT_EQ(Middle(button), kBlue);
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click()));

    button.Check(TRUE);
    // Disabling drops the check for good: enabling the button again does not restore it.
    button.EnableWindow(FALSE);
    EXPECT_FALSE(button.IsChecked());
    button.EnableWindow(TRUE);
    EXPECT_FALSE(button.IsChecked());
}

TEST_F(FlatImageButton, SendsNothingForAPressDraggedOff)
{
    Make();
    user.Press(button).MoveTo(Away());
    // The state stays hot while the mouse button is held outside, and turns normal at the release.
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StateHot);
    user.Release();
    EXPECT_EQ(button.GetState(), GAXTrnsBtn::StateNormal);
    EXPECT_TRUE(log.Commands().empty());
}

TEST_F(FlatImageButton, ShowsItsTooltip)
{
    Make();
    EXPECT_EQ(TipAt(button), L"Lock the layer");
}

TEST_F(FlatImageButton, PaintsNothingWithoutAnImageList)
{
    ASSERT_TRUE(button.Create(nullptr, kPlace, &form));
    EXPECT_EQ(Middle(button), ::GetSysColor(COLOR_BTNFACE));
}

TEST(FlatImageButtonImages, MakeGreysAndLoadInTheButtonColours)
{
    // The results fit weights of 30, 59 and 11 per cent with the fraction cut off: 255 * 0.30 =
    // 76.5 gives 76, 255 * 0.59 = 150.45 gives 150 and 255 * 0.11 = 28.05 gives 28.
    const struct
    {
        int r, g, b, grey;
    } greys[] = {{255, 255, 255, 255}, {255, 0, 0, 76}, {0, 0, 255, 28}, {0, 255, 0, 150}};
    for (const auto& c : greys)
        EXPECT_EQ(Recorder::Grey(c.r, c.g, c.b), c.grey);

    CBitmap source;
    source.LoadBitmap(IDB_RED);
    // The caller owns the returned bitmap. FromHandle below merely wraps it, so it is deleted by
    // hand once the drawing is done and it is no longer selected.
    const HBITMAP hGrey = GAXTrnsBtn::Greyscale(source);
    ASSERT_NE(hGrey, nullptr);
    const Picture grey = Picture::Drawn(8, 6, [&](HDC hDC) {
        CDC memory;
        memory.CreateCompatibleDC(CDC::FromHandle(hDC));
        const ScopedSelect selected(memory, CBitmap::FromHandle(hGrey));
        ::BitBlt(hDC, 0, 0, 8, 6, memory, 0, 0, SRCCOPY);
    });
    ::DeleteObject(hGrey);
    // Pure red becomes 76 in each channel, over all 48 pixels.
    EXPECT_EQ(grey.Count(RGB(76, 76, 76)), 8 * 6);

    std::vector<std::string> unused;
    const Recorder loader(unused);
    CBitmap greys4;
    ASSERT_TRUE(loader.LoadSysColorBitmap(greys4, MAKEINTRESOURCE(IDB_SHORT_TABLE)));
    const Picture loaded = Picture::Drawn(8, 2, [&](HDC hDC) {
        CDC memory;
        memory.CreateCompatibleDC(CDC::FromHandle(hDC));
        const ScopedSelect selected(memory, &greys4);
        ::BitBlt(hDC, 0, 0, 8, 2, memory, 0, 0, SRCCOPY);
    });
    // The samples take turns between the two rows, so a bitmap with just its first row converted
    // would fail.
    EXPECT_EQ(loaded.At(0, 0), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(loaded.At(2, 1), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(loaded.At(4, 0), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(loaded.At(7, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));

    CBitmap missing;
    // An unknown resource and a null name both have to be reported by the return value.
    EXPECT_FALSE(loader.LoadSysColorBitmap(missing, MAKEINTRESOURCE(IDB_MISSING)));
    EXPECT_FALSE(loader.LoadSysColorBitmap(missing, nullptr));
}
} // namespace
