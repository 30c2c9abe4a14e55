#include "ToolBarFixture.h"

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
    user.WaitUntil([&] { return (bar.GetButtonStyle(0) & TBBS_RAISED) == 0; });
}
TEST_F(ToolBarPress, AToolBarMadeAgainAndPaintedAddsNoGdiObjects)
{
    GAXToolBar& bar = NewBar({kOpen, kSave});
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        bar.DestroyWindow();
        ASSERT_TRUE(bar.Create(L"&Standard", pFrame, nullptr, 0xE900, kStyle, 0));
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    }));
}
} // namespace
