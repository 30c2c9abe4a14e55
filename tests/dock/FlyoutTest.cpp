/*
 * Plays the mouse against fields that are minimised at an edge of the host and slide out as a
 * flyout. Panes are docked, the field is opened by hovering or through FlyOut, and the simulated
 * user then leaves, clicks or drags. Arrangement() shows the flyout as a root of its own until its
 * sheds are redocked. A flyout closes some time after the mouse has left, hence the waits before
 * the final arrangement is compared.
 */
#include "DragFixture.h"

#include <OrvelUI/foundation/AnimatedWindow.h>

namespace
{
using namespace std::chrono_literals;

class DockFlyout : public DockDragTest
{
protected:
    /// Minimises a field and flies it out at once, with the mouse over it.
    void FlyOut(FieldEdge edge)
    {
        farm.SetFlyoutStyle(AW_NOANIMATION);
        farm.Minimize(&FieldAt(edge), true);
        // The mouse must be on the field before the flyout opens, since a flyout that finds the
        // mouse elsewhere closes again.
        user.MoveTo(At(FieldAt(edge), 3, 3));
        farm.AutoFlyout(&FieldAt(edge), true);
        user.Settle();
    }

    void WaitForTheFlyoutsEnd()
    {
        // The first condition asks the farm and the second asks the screen. With both met, no
        // later expectation sees a half-redocked field or a leftover window.
        user.WaitUntil(
            [&] { return Arrangement().find("flyout") == std::string::npos && !VisibleWindowTitled(L"flyout"); });
    }

    // In a host of 800 by 600 this point clears every flyout opened here: the left one ends at 240
    // at most, the top one at 200, and the right and bottom ones start at 600 and 400.
    POINT Outside() { return At(host, 500, 300); }

    /// Longer than the interval at which a flyout looks for the mouse.
    static constexpr auto kAutoHideAndMore = 1300ms;
};

TEST_F(DockFlyout, HoveringSlidesAFieldOutAndItsGripperPinsItAgain)
{
    AddShed(EdgeLeft, {&a, &b});
    Field& field = FieldAt(EdgeLeft);
    field.SetHeight(240, true);
    user.Click(GripperOf(field)).MoveTo(Outside());
    EXPECT_EQ(field.GetWindowRect().Width(), 7);

    user.MoveTo(GripperOf(field)).WaitUntil([&] { return b.IsWindowVisible(); });
    EXPECT_EQ(Arrangement(), "flyout[(A B*)]");
    // The flyout lies over the view instead of pushing it aside: it covers 0 to 240, while the
    // view still starts at 7, beside the minimised strip.
    EXPECT_EQ(FrameOf(b).GetWindowRect(), OnScreen(host, {0, 0, 240, 600}));
    EXPECT_EQ(host.view.GetWindowRect(), OnScreen(host, {7, 0, 800, 600}));
    EXPECT_TRUE(b.shedIsActive);

    user.MoveTo(Outside());
    WaitForTheFlyoutsEnd();
    EXPECT_EQ(Arrangement(), "left[(A B*)]");
    EXPECT_EQ(field.GetWindowRect().Width(), 7);
    EXPECT_FALSE(b.IsWindowVisible());

    user.MoveTo(GripperOf(field)).WaitUntil([&] { return b.IsWindowVisible(); });
    // While flown out, B belongs to the flyout's field and not to the docked one, so the gripper
    // is looked up through the pane.
    user.Click(GripperOf(*b.GetField()));
    EXPECT_EQ(Arrangement(), "left[(A B*)]");
    EXPECT_EQ(field.GetWindowRect().Width(), 240);
    EXPECT_TRUE(b.IsWindowVisible());
}

TEST_F(DockFlyout, EveryEdgeFliesOutInwardsAndGetsItsArrangementBack)
{
    const std::pair<FieldEdge, CRect> cases[] = {{EdgeLeft, {0, 0, 200, 600}},
                                                 {EdgeTop, {0, 0, 800, 200}},
                                                 {EdgeRight, {600, 0, 800, 600}},
                                                 {EdgeBottom, {0, 400, 800, 600}}};
    for (const auto& [edge, rect] : cases)
    {
        farm.DestroyAll();
        AddShed(edge, {&a, &b});
        Paddock& nested = AddPaddock(RootAt(edge));
        AddShed(nested, {&c});
        AddShed(nested, {&d});
        const std::string before = Arrangement();

        FlyOut(edge);
        EXPECT_EQ(Arrangement(), "flyout[(A B*) [(C*) (D*)]]");
        EXPECT_EQ(FrameOf(b).GetWindowRect(), OnScreen(host, rect));
        EXPECT_EQ(b.GetField()->GetEdge(), OppositeEdge(edge));
        EXPECT_EQ(b.GetField()->GetRootPaddock()->IsVert(), FieldAt(edge).IsVert());
        // No wait is needed here: the sheds, nested paddock included, are back by the time the
        // call returns.
        farm.RedockFlyout();
        EXPECT_EQ(Arrangement(), before);
    }
}

TEST_F(DockFlyout, ItsPictureShowsWhatItShows)
{
    Shed& shed = AddShed(EdgeLeft, {&a, &b});
    AddShed(EdgeLeft, {&c});
    shed.SetShowHideButton(true);
    FlyOut(EdgeLeft);
    // The magenta ground differs from what the flyout paints, so a spot that WM_PRINT leaves out
    // shows up in the comparison.
    const Picture printed = Picture::Drawn(
        200, 600, [&](HDC hDC) { FrameOf(b).SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT); },
        RGB(255, 0, 255));
    EXPECT_EQ(printed, CaptureClient(FrameOf(b)));
}

TEST_F(DockFlyout, ItStaysWhileItIsHeldOpenOrAnotherWindowIsActive)
{
    AddShed(EdgeLeft, {&a});
    FlyOut(EdgeLeft);
    farm.ForceShowFlyout(true);
    user.MoveTo(Outside()).Linger(kAutoHideAndMore);
    EXPECT_TRUE(a.IsFlyout());
    {
        // The second window opens before the hold is lifted, so there is no moment at which
        // nothing keeps the flyout open. It closes at the end of this block.
        const HostWindow dialog(100, 100, {950, 100});
        farm.ForceShowFlyout(false);
        user.Linger(kAutoHideAndMore);
        EXPECT_TRUE(a.IsFlyout());
    }
    user.Click(Outside());
    WaitForTheFlyoutsEnd();
}

TEST_F(DockFlyout, ASecondFlyoutReplacesTheFirst)
{
    AddShed(EdgeLeft, {&a});
    AddShed(EdgeRight, {&b});
    FlyOut(EdgeLeft);
    const WindowWatch first(FrameOf(a));
    FlyOut(EdgeRight);
    user.WaitUntil([&] { return !first.IsAlive(); });
    EXPECT_EQ(Arrangement(), "left[(A*)] flyout[(B*)]");
    EXPECT_TRUE(a.IsMinimize());

    // The fields are rebuilt while B is still flown out. The calls that follow must cope with a
    // flyout that is gone and leave the pane's window alive.
    farm.InitFields();
    farm.HideFlyout();
    farm.RedockFlyout();
    farm.EnablePopupAutoHide(true);
    EXPECT_TRUE(::IsWindow(b));
}

TEST_F(DockFlyout, WhatIsDraggedOutOfItFloats)
{
    AddShed(EdgeLeft, {&a, &b});
    FlyOut(EdgeLeft);
    Grab(TabOf(b)).GlideTo(Outside()).Linger(kAutoHideAndMore);
    // The mouse has been outside for longer than the hiding interval, yet the drag in progress
    // keeps the flyout open.
    EXPECT_TRUE(b.IsFlyout());
    user.Release();
    WaitForTheFlyoutsEnd();
    EXPECT_EQ(Arrangement(), "left[(A* ~B)] floating[(B*)]");

    FlyOut(EdgeLeft);
    Grab(TabOf(a)).GlideTo(At(host, 300, 100)).Release();
    WaitForTheFlyoutsEnd();
    EXPECT_EQ(Arrangement(), "left[(~B)] floating[(B*)] floating[(A*)]");
    EXPECT_TRUE(a.IsWindowVisible() && b.IsWindowVisible());
}

TEST_F(DockFlyout, SeveralShedsFloatAsTheTabsOfOne)
{
    AddShed(EdgeLeft, {&a, &b});
    AddShed(EdgeLeft, {&c});
    FlyOut(EdgeLeft);
    Grab(BandOf(*b.GetShed())).GlideTo(Outside()).Release();
    WaitForTheFlyoutsEnd();
    EXPECT_EQ(Arrangement(), "floating[(A B* C)]");
}

TEST_F(DockFlyout, ItHidesAfterADragThatDocksElsewhere)
{
    AddShed(EdgeLeft, {&a, &b});
    FlyOut(EdgeLeft);
    Grab(TabOf(b)).GlideTo(At(host, 795, 300)).Release();
    WaitForTheFlyoutsEnd();
    EXPECT_EQ(Arrangement(), "left[(A*)] right[(B*)]");
}

TEST_F(DockFlyout, NoPaneDocksIntoAFlyoutThatIsClosing)
{
    AddShed(EdgeLeft, {&a, &b});
    FlyOut(EdgeLeft);
    b.Float(true);
    farm.HideFlyout();
    // B returns to its old place while the flyout that held it is on its way out; it must not
    // vanish with that window.
    b.Float(false);
    LayOut();
    WaitForTheFlyoutsEnd();
    EXPECT_TRUE(b.IsWindowVisible());
}

} // namespace
