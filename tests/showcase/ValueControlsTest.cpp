/*
 * Works the value controls of one scene and compares them with each other and with the news line.
 * Item casts to the wanted class and throws if the window is of another.
 */
#include "ShowcaseTest.h"

#include <scenes/controls/ControlsIds.h>
#include <scenes/controls/values/ValuesPanelIds.h>

#include <OrvelUI/controls/values/GAXPopupAngleCtrl.h>
#include <OrvelUI/controls/values/GAXSlider.h>

namespace
{
class ValueControls : public ShowcaseTest
{
protected:
    template <class Control = CWnd>
    Control& Item(int nID)
    {
        return dynamic_cast<Control&>(*frame.GetDescendantWindow(nID));
    }

    std::wstring News() { return TextOf(Item(IDC_CONTROLS_NEWS)); }

    CFrameWnd& frame = Open(L"controls");
};

TEST_F(ValueControls, TheEditTheSliderAndTheAngleShowOneRotation)
{
    auto& slider = Item<GAXSlider>(IDC_ROTATION_SLIDER);
    const CWnd& edit = Item(IDC_ROTATION_EDIT);
    user.DoubleClick(At(edit, 8, 8)).Type(L"40\n");
    EXPECT_EQ(slider.GetPos(), 40);
    EXPECT_EQ(Item<GAXPopupAngleCtrl>(IDC_ROTATION_ANGLE).GetAngle(), 40);

    user.Press(slider).MoveBy(300, 0);
    // The button is still down, so the edit and the news have followed during the drag.
    EXPECT_EQ(TextOf(edit), L"359");
    EXPECT_EQ(News(), L"Rotation 359°");
}

TEST_F(ValueControls, OnlyTheChosenArrowStandsOut)
{
    const CWnd& compass = Item(IDC_DIRECTION);
    const CRect rc = compass.GetClientRect();
    // With a height of 100 the square covers rows 42 to 58, centred on row 50.
    const CRect rcWest(CPoint(0, rc.Height() / 2 - 8), CSize(17, 17));
    user.Click(At(compass, rcWest));

    const CRect rcChosen = CaptureClient(compass).BoundsOf(RGB(0x14, 0x40, 0x7A));
    EXPECT_FALSE(rcChosen.IsRectEmpty());
    // The two are equal if rcChosen lies inside rcWest. An empty rectangle would pass as well,
    // hence the check before.
    EXPECT_EQ(rcChosen & rcWest, rcChosen);
    EXPECT_EQ(CaptureClient(compass).At(rcWest.TopLeft() + CSize(2, 2)), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(News(), L"The shadow falls to the west");
}

TEST_F(ValueControls, DisabledControlsIgnoreTheMouse)
{
    user.Click(Item(IDC_STOPS));
    // Known news from a control that still works, so that a later report would show as a change.
    const std::wstring before = News();
    EXPECT_EQ(before, L"Stop released at 100%");

    user.Click(Item(IDC_CONTROLS_ENABLED)).Click(Item(IDC_ROTATION_SLIDER)).Click(Item(IDC_PLAIN_DIAL));
    EXPECT_EQ(News(), before);
}
} // namespace
