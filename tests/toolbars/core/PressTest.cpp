/*
 * Drives a toolbar with a simulated mouse and checks the button styles, the commands that reach
 * the frame, and what is painted. The frame's disabled and checked sets say how it answers command
 * updates, and its commands list records what it was sent. A press sets TBBS_PRESSED, and hovering
 * sets TBBS_RAISED. The painting tests count WM_PAINT messages, compare pixels in the classic
 * look, and watch for leaked GDI objects.
 */
#include "ToolBarFixture.h"

#include <support/Capture.h>
#include <support/Look.h>
#include <support/MessageLog.h>

#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using ToolBarPress = ToolBarTest;

TEST_F(ToolBarPress, AClickSendsTheCommandOnceToTheFrame)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, 0, kCut});
    user.Click(ButtonCentre(bar, 1));
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kSave));
    EXPECT_EQ(bar.GetButtonStyle(1) & TBBS_PRESSED, 0u);
}

TEST_F(ToolBarPress, ReleasingOutsideTheButtonSendsNothing)
{
    GAXToolBar& bar = NewBar({kOpen, kSave});
    user.Press(ButtonCentre(bar, 0));
    EXPECT_NE(bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    // The mouse is still held down here: the button must stop looking pressed as soon as the
    // cursor is off it, before the release.
    user.MoveTo(ButtonCentre(bar, 0) + CSize(0, 200));
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    user.Release();
    EXPECT_TRUE(pFrame->commands.empty());
}

TEST_F(ToolBarPress, ACancelledPressNoLongerLooksPressed)
{
    GAXToolBar& bar = NewBar({kOpen, kSave});
    user.Press(ButtonCentre(bar, 1));
    ASSERT_NE(bar.GetButtonStyle(1) & TBBS_PRESSED, 0u);
    // Windows sends WM_CANCELMODE to make a window give up a mouse capture, for instance when a
    // dialog opens. The release that follows must find no press to complete.
    bar.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(bar.GetButtonStyle(1) & TBBS_PRESSED, 0u);
    EXPECT_EQ(bar.GetCurBtn(), -1);
    user.Release();
    EXPECT_TRUE(pFrame->commands.empty());
}

TEST_F(ToolBarPress, ADisabledButtonIsDeadAndACheckedOneStaysChecked)
{
    pFrame->disabled.insert(kCut);
    pFrame->checked.insert(kCopy);
    GAXToolBar& bar = NewBar({kCut, kCopy});
    user.Click(ButtonCentre(bar, 0)).Click(ButtonCentre(bar, 1));
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kCopy));
    EXPECT_NE(bar.GetButtonStyle(0) & TBBS_DISABLED, 0u);
    // The frame still reports kCopy as checked after the click, so the click sends the command but
    // does not clear the mark.
    EXPECT_NE(bar.GetButtonStyle(1) & TBBS_CHECKED, 0u);
    EXPECT_NE(bar.GetButtonStyle(1) & TBBS_CHECKBOX, 0u);
}

TEST_F(ToolBarPress, TheButtonUnderTheCursorRisesAndFallsWhenItLeaves)
{
    GAXToolBar& bar = NewBar({kOpen, kSave});
    user.MoveTo(ButtonCentre(bar, 1));
    EXPECT_NE(bar.GetButtonStyle(1) & TBBS_RAISED, 0u);
    user.MoveTo(ButtonCentre(bar, 0));
    EXPECT_EQ(bar.GetButtonStyle(1) & TBBS_RAISED, 0u);
    EXPECT_NE(bar.GetButtonStyle(0) & TBBS_RAISED, 0u);
    user.MoveTo(CPoint(5, 1000));
    // Leaving the bar altogether is waited for, whereas a move between two buttons shows at once.
    user.WaitUntil([&] { return (bar.GetButtonStyle(0) & TBBS_RAISED) == 0; });
}
TEST_F(ToolBarPress, AnIdleUpdateRepaintsOnlyTheButtonWhoseStateChanged)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    Support::MessageLog log(bar);
    for (int i = 0; i < 3; ++i)
        bar.OnUpdateCmdUI(pFrame, TRUE);
    user.Settle();
    EXPECT_EQ(log.Count(WM_PAINT), 0);

    pFrame->checked.insert(kSave);
    bar.OnUpdateCmdUI(pFrame, TRUE);
    // Read before Settle, because painting validates the area and would leave the rectangle empty.
    CRect rcDue;
    bar.GetUpdateRect(rcDue);
    CRect rcSave;
    bar.GetItemRect(1, rcSave);
    EXPECT_EQ(rcDue, rcSave);
    user.Settle();
    EXPECT_EQ(log.Count(WM_PAINT), 1);
}

TEST_F(ToolBarPress, InTheClassicLookCheckedButtonsAreSunkenAndTheOneUnderTheCursorRaised)
{
    Support::SetVisualStyles(false);
    // Drops what was cached under visual styles, so it must follow the switch and come before the
    // bar is painted.
    GAXThemeManager::Instance().DeleteCache();
    pFrame->checked.insert(kOpen);
    pFrame->disabled.insert(kCut);
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut, kCopy});
    user.MoveTo(ButtonCentre(bar, 1));
    ASSERT_NE(bar.GetButtonStyle(1) & TBBS_RAISED, 0u);
    const Support::Picture picture = Support::CaptureClient(bar);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const auto corners = [&](int nIndex) {
        CRect rc;
        bar.GetItemRect(nIndex, rc);
        return std::pair(picture.At(rc.left, rc.top), picture.At(rc.right - 1, rc.bottom - 1));
    };
    // Compares the leftmost pixel with its neighbour, 3 pixels below the top corner; equal colours
    // mean that no edge line is drawn.
    const auto edgeIsBackground = [&](int nIndex) {
        CRect rc;
        bar.GetItemRect(nIndex, rc);
        return picture.At(rc.left, rc.top + 3) == picture.At(rc.left + 1, rc.top + 3);
    };
    // Light falls from the top left, so a dark top-left corner with a light bottom-right one looks
    // sunken, and the reverse looks raised.
    EXPECT_EQ(corners(0), std::pair(shadow, highlight)) << "checked";
    EXPECT_EQ(corners(1), std::pair(highlight, shadow)) << "raised";
    EXPECT_TRUE(edgeIsBackground(2)) << "disabled";
    EXPECT_TRUE(edgeIsBackground(3)) << "normal";
}

TEST_F(ToolBarPress, AToolBarMadeAgainAndPaintedAddsNoGdiObjects)
{
    GAXToolBar& bar = NewBar({kOpen, kSave});
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        bar.DestroyWindow();
        ASSERT_TRUE(bar.Create(L"&Standard", pFrame, nullptr, 0xE900, kStyle, 0));
        // RDW_UPDATENOW paints before the call returns, so objects made while painting fall within
        // the measured stretch.
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }));
}
} // namespace
