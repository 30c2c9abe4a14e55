/*
 * Tests round controls in which a direction from the centre is the value: an angle picker, an
 * angle display, a dial, a compass and a position in a circle. Towards() turns a direction into a
 * point on the screen, so the mouse can be put at a known angle, even far outside the control. The
 * controls differ in where zero lies and which way they count, and the expected numbers show this.
 * Pictures taken before and after a drag reveal pointers or lamps that were not erased.
 */
#include "ValueForm.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/controls/values/GAXAngleDisplay.h>
#include <OrvelUI/controls/values/GAXCirclePosCtrl.h>
#include <OrvelUI/controls/values/GAXDialCtrl.h>
#include <OrvelUI/controls/values/GAXDirectionCtrl.h>
#include <OrvelUI/foundation/GAXDibSection.h>

#include <numbers>

using testing::ElementsAre;

namespace
{
constexpr double kPi = std::numbers::pi;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// 80 by 80 pixels, which puts the centre of the client area at kCentre.
const CRect kPlace(200, 200, 280, 280);
constexpr CPoint kCentre(40, 40);

/// The point of the screen in a direction from a control's centre, clockwise from the right.
POINT Towards(HWND hControl, double dDegrees, double dDistance = 30)
{
    // Screen y grows downwards, so a positive sine turns clockwise: -90 degrees at distance 30 is
    // the point (40, 10), straight up.
    return At(hControl, kCentre.x + std::lround(dDistance * std::cos(dDegrees * kPi / 180)),
              kCentre.y + std::lround(dDistance * std::sin(dDegrees * kPi / 180)));
}

class AngleControl : public ValueFormTest
{
protected:
    AngleControl() { angle.Create(WS_VISIBLE, kPlace, &form, kControlID); }

    GAXPopupAngleCtrl angle;
};

TEST_F(AngleControl, ADragCountsAnticlockwiseFromTheOffsetAndTellsParentAndBuddies)
{
    GAXBuddyController controller(&form);
    controller.AddControl(&angle);

    user.Press(Towards(angle, 0));
    EXPECT_EQ(angle.GetAngle(), 0);
    // 150 pixels up is outside the control, so the drag has to go on beyond its edge.
    user.MoveTo(Towards(angle, -90, 150));
    EXPECT_EQ(angle.GetAngle(), 90);
    // The release works out the angle anew, now counted from the offset: 90 - 30 = 60.
    angle.SetOffset(30);
    user.Release();
    EXPECT_EQ(angle.GetAngle(), 60);

    EXPECT_EQ(log.Count(WM_ANGLEDRAGCHANGE), 1);
    ASSERT_EQ(log.Count(WM_ANGLEDRAGEND), 1);
    EXPECT_EQ(log.Of(WM_ANGLEDRAGEND)[0].wParam, kControlID);
    // One change from 0 to 90 and one from 90 to 60. The press at 0 changed nothing.
    EXPECT_EQ(log.Count(WM_BUDDYVALUECHANGED), 2);
}

TEST_F(AngleControl, ADragOutsideTheAllowedArcStopsAtAnEnd)
{
    const struct
    {
        // The stored angle runs clockwise while GetAngle() counts the other way, hence 360 -
        // dStored. Outside the arc the nearer end wins, also across zero: 315 is 55 from 10 but
        // 135 from 90. An arc from 300 to 60 passes through zero, so 45 lies inside it.
        double dMin, dMax, dMouse, dStored;
    } cases[] = {{100, 260, 180, 180}, {100, 260, 270, 260}, {100, 200, 45, 100}, {10, 90, 315, 10},
                 {300, 60, 45, 45},    {300, 60, 135, 60},   {300, 60, 225, 300}};
    for (const auto& [dMin, dMax, dMouse, dStored] : cases)
    {
        angle.SetMinMax(dMin, dMax);
        user.Click(Towards(angle, dMouse));
        // The tight tolerance works because the allowed directions used, 45 and 180, fall on whole
        // pixels, and the others end exactly at a bound.
        EXPECT_NEAR(angle.GetAngle(), 360 - dStored, 1e-9) << dMin << " to " << dMax << " at " << dMouse;
    }
}

TEST_F(AngleControl, ThePointerLeavesNoTrailAndTheRingIsLitFromTheUpperLeft)
{
    for (const bool bThemed : {true, false})
    {
        UseVisualStyles(bThemed);
        angle.SetAngle(90);
        // A full repaint gives a picture without any remains, to compare with the one left by the
        // drag's partial repaints.
        form.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        user.Settle();
        const Picture before = CaptureClient(angle);
        EXPECT_EQ(before.At(40, 12), kBlack);
        EXPECT_GT(GetRValue(before.At(13, 13)), GetRValue(before.At(67, 67)) + 100);

        user.Press(Towards(angle, 20)).GlideTo(Towards(angle, 130));
        EXPECT_GT(CaptureClient(angle).Count(RGB(220, 205, 0)), 0);
        // Back at -90 the angle is 90 again, so every pixel has to match the first picture.
        user.GlideTo(Towards(angle, -90)).Release();
        EXPECT_EQ(CaptureClient(angle), before);
    }
}

TEST_F(AngleControl, NoPointerIsDrawnBeforeTheFace)
{
    struct Watched : GAXPopupAngleCtrl
    {
        void DrawIndicatorPolygon(CDC*, CPen*, CBrush*) override { ++nPointers; }
        int nPointers = 0;
    } hidden;
    // Without WS_VISIBLE the window is never painted, so a pointer counted after SetAngle() would
    // have been drawn straight onto a missing face.
    hidden.Create(0, kPlace, &form, kControlID + 1);
    hidden.SetAngle(135);
    EXPECT_EQ(hidden.nPointers, 0);

    Picture::Drawn(80, 80, [&](HDC hDC) { hidden.PrintClient(CDC::FromHandle(hDC), PRF_CLIENT); });
    EXPECT_EQ(hidden.nPointers, 1);
}

TEST_F(AngleControl, ADisplayShowsASlantWhicheverWayItPoints)
{
    GAXAngleDisplay display;
    display.Create(&form, CRect(10, 10, 94, 94), kControlID + 1, true);
    // Angles run clockwise here, and the line crosses the whole face. At 200 degrees it points to
    // the upper left, and its other end passes (70, 51), since 30 times the tangent of 20 degrees
    // is about 11.
    for (const auto& [nDegrees, onLine] :
         {std::pair(0, CPoint(70, 40)), {200, {70, 51}}, {90, {40, 70}}, {-120, {57, 70}}, {150, {10, 57}}})
    {
        display.SetAngle(KTAngle(nDegrees * KTAngle::kDegree));
        const Picture picture = CaptureClient(display);
        // The 3 by 3 square allows for a pixel of rounding, and the limit of 250 tells a line from
        // a filled area.
        EXPECT_GT(picture.Cropped(CRect(onLine - CSize(1, 1), CSize(3, 3))).Count(kBlack), 0) << nDegrees;
        EXPECT_LT(picture.Count(kBlack), 250) << nDegrees;
    }
}

class Dial : public ValueFormTest
{
protected:
    struct TippedDial : GAXDialCtrl
    {
        using GAXDialCtrl::AngleToPercent;
        // The comma operator sets the text first and then returns whether there is a tip.
        bool UpdateToolTipText() override { return m_strToolTip = L"Volume", bHasToolTip; }

        bool bHasToolTip = false;
    };

    Dial() { dial.Create(kControlID, kPlace, &form); }

    static HWND StatusTip() { return VisibleWindowOfClass(L"Status Tip"); }

    /// How many ticks are green, and how many red.
    std::pair<int, int> LitTicks() const
    {
        const Picture picture = CaptureClient(dial);
        // The lamp is 3 by 3 pixels and turns pure red while the mouse is captured, so its 9
        // pixels are taken off the count.
        const int nLampPixels = ::GetCapture() ? 9 : 0; // as red as a tick, during a drag
        return {picture.Count(kGreen), picture.Count(kRed) - nLampPixels};
    }

    TippedDial dial;
};

TEST_F(Dial, TurningLightsTheScaleAndATipFollowsUntilTheRelease)
{
    dial.SetStatusTipMode(GAXDialCtrl::StatusTipOnDrag);
    user.MoveTo(Towards(dial, 180));
    EXPECT_EQ(LitTicks(), std::pair(6, 0));
    EXPECT_EQ(StatusTip(), nullptr);

    user.Press();
    // Dial angle 0 lies at 135 degrees on the screen, the lower left, and the sweep covers 270
    // degrees clockwise. The mouse at 180 therefore gives 45.
    EXPECT_EQ(LitTicks(), std::pair(2, 0));
    user.GlideTo(Towards(dial, 0));
    EXPECT_EQ(LitTicks(), std::pair(6, 3));
    EXPECT_EQ(TextOf(StatusTip()), L"225");
    EXPECT_EQ(CRect(ScreenRectOf(StatusTip())).TopLeft(), CPoint(Towards(dial, 0)) + CSize(0, 16));
    // GetAngle() counts the other way round: 360 - 225 = 135.
    EXPECT_EQ(dial.GetAngle(), 135);

    // 100 degrees is in the gap at the bottom, 55 beyond the end of the sweep, and is ignored. 52
    // is only 7 beyond it and counts as the end, 270.
    user.MoveTo(Towards(dial, 100));
    EXPECT_EQ(dial.GetDialAngle(), 225);
    user.MoveTo(Towards(dial, 52)).Release().WaitUntil([] { return !StatusTip(); });
    EXPECT_EQ(dial.GetDialAngle(), 270);

    dial.SetDialAngle(0, true);
    EXPECT_EQ(LitTicks(), std::pair(0, 0));
}

TEST_F(Dial, AHoverTipGoesWithTheMouseOrWithTheDial)
{
    dial.SetStatusTipMode(GAXDialCtrl::StatusTipOnHover);
    user.MoveTo(dial);
    EXPECT_EQ(TextOf(StatusTip()), L"135");
    user.MoveTo(At(form, 5, 5)).WaitUntil([] { return !StatusTip(); });

    user.MoveTo(dial);
    dial.DestroyWindow();
    // There is no waiting here: the tip must be gone as soon as the dial is destroyed.
    EXPECT_EQ(StatusTip(), nullptr);
}

TEST_F(Dial, ADerivedDialCanHaveAToolTip)
{
    dial.bHasToolTip = true;
    user.MoveTo(dial).MoveBy(1, 1).WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASS); });
}

TEST_F(Dial, AKnobImageIsRecolouredAndRestoredUnderTheLamp)
{
    dial.SetBackgroundColour(kRed); // without an image

    GAXDibSection knob(CSize(70, 70));
    knob.Pixels().ForEach([](GAXPixel& pixel) { pixel = GAXPixel::From(RGB(150, 20, 200)); });
    // The top left pixel of the image stands for its background, and recolouring shifts every
    // pixel by the difference between the new colour and this one.
    knob.Pixels().At(0, 0) = GAXPixel::From(RGB(100, 100, 100));
    dial.SetButtonBitmap(&knob);
    dial.SetBackgroundColour(RGB(10, 50, 250));
    dial.Invalidate();

    const Picture before = CaptureClient(dial);
    // The knob of 70 pixels is centred in 80, so its first pixel is at (5, 5). The shift is -90,
    // -50 and +150, which turns (150, 20, 200) into (60, 0, 255) after clamping.
    EXPECT_EQ(before.At(5, 5), RGB(10, 50, 250));
    EXPECT_EQ(before.At(kCentre), RGB(60, 0, 255));
    EXPECT_EQ(CRect(before.BoundsOf(RGB(192, 0, 0))), CRect(39, 10, 42, 13));
    // The drag ends at the top, where the lamp began, so the image must be restored at each place
    // the lamp has left.
    user.Drag(Towards(dial, 180), Towards(dial, -90));
    EXPECT_EQ(CaptureClient(dial), before);
}

TEST_F(Dial, ABuddysValueMovesTheScaleAndLeavesNoMarkOnTheKnob)
{
    GAXDibSection knob(CSize(70, 70));
    knob.Pixels().ForEach([](GAXPixel& pixel) { pixel = GAXPixel::From(RGB(150, 20, 200)); });
    dial.SetButtonBitmap(&knob);
    dial.SetDialAngle(270, true);
    const Picture expected = CaptureClient(dial);

    dial.SetDialAngle(45, true);
    // The lamp has to be painted at 45 first, or there would be nothing to erase.
    user.Settle();
    // A buddy's value counts the other way round, so 90 stands for dial angle 270.
    dial.UpdateValueFromController(KTUnit(360 - 270, KTUnit::Internal));
    EXPECT_EQ(CaptureClient(dial), expected);
}

TEST_F(Dial, PercentagesAreOfTheSweep)
{
    EXPECT_EQ(dial.AngleToPercent(135), 50);
    // With the end before the start there is no sweep to divide by, and the result is 0.
    dial.SetMinMaxAngle(90, 0);
    EXPECT_EQ(dial.AngleToPercent(135), 0);
}

using Pickers = ValueFormTest;

TEST_F(Pickers, TheDirectionFollowsTheMouseAndIsReportedAtTheRelease)
{
    GAXDirectionCtrl compass;
    compass.Create(WS_VISIBLE, kPlace, &form, kControlID);
    user.Press(Towards(compass, 10));
    // Eight directions count clockwise from 0 at the top, each reaching 22.5 degrees to either
    // side. -111 is 21 away from the top and still 0, while -114 is 24 away and becomes 7.
    for (const auto& [dMouse, nDirection] : {std::pair(-90, 0), {-111, 0}, {-114, 7}, {-60, 1}, {90, 4}, {180, 6}})
    {
        user.MoveTo(Towards(compass, dMouse, 150));
        EXPECT_EQ(compass.GetDirection(), nDirection) << dMouse;
    }

    EXPECT_TRUE(log.Commands().empty());
    user.Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(kControlID, 0)));
}

TEST_F(Pickers, OnlyTheCircleTakesTheMouseAndTheCrossStaysInIt)
{
    GAXCirclePosCtrl circle;
    // Without a window there is no radius yet, so the point has no effect on the length.
    circle.SetPoint(CPoint(5, 5));
    EXPECT_EQ(circle.GetPolarLength(), 0);

    circle.Create(nullptr, L"", WS_VISIBLE, kPlace, &form, kControlID);
    // An elevation of a quarter turn is the centre of the circle, and 0 is its rim.
    circle.SetAngles(0, kPi / 2);
    EXPECT_EQ(circle.GetPoint(), kCentre);
    // (3, 3) is inside the window but about 52 pixels from the centre, outside the radius of 40.
    user.Click(At(circle, 3, 3));
    EXPECT_TRUE(log.Notifications().empty());

    user.Press(Towards(circle, -90, 20));
    EXPECT_DOUBLE_EQ(circle.GetAzimuth(), kPi / 2);
    // 20 of 40 pixels from the centre is halfway, so the elevation is half of a quarter turn.
    EXPECT_DOUBLE_EQ(circle.GetElevation(), kPi / 4);
    EXPECT_EQ(CRect(CaptureClient(circle).BoundsOf(kRed)), CRect(37, 17, 44, 24));

    user.MoveTo(Towards(circle, 180, 100)).Release();
    EXPECT_EQ(circle.GetPolarLength(), 2.5);
    // The cross is held on the rim with its middle at x = 0, so only its right part is visible.
    EXPECT_EQ(CRect(CaptureClient(circle).BoundsOf(kRed)), CRect(0, 37, 4, 44));
    EXPECT_THAT(log.Notifications(), ElementsAre(Notice(kControlID, 1), Notice(kControlID, 1), Notice(kControlID, 2)));
}
} // namespace
