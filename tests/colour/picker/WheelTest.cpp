/*
 * Drives a colour wheel window under a logging parent and compares the colour it returns, the
 * pixels it paints and the WM_COLOURWHEELCHANGED messages it sends. Colours go in by direct call,
 * by parent message or by simulated mouse; hue then shows as an angle on the ring, saturation and
 * lightness as a place in the square. Expected points rest on the 200 by 200 size, so kPlace,
 * kMiddleRadius and OnRing have to change together.
 */
#include "PickerFixture.h"

#include <OrvelUI/colour/picker/GAXColourWheelWnd.h>

#include <OrvelKernel/Colour.h>

#include <cmath>
#include <numbers>

namespace
{
using namespace PickerTests;

// A wheel of 200 x 200: the ring lies between radii 77 and 100 round (100, 100), and the square from 52 to 148.
const CRect kPlace(20, 20, 220, 220);
constexpr double kMiddleRadius = 88.5;

/// Lets a test ask what the wheel asks itself.
struct Wheel : GAXColourWheelWnd
{
    using GAXColourWheelWnd::GetLightness;
    using GAXColourWheelWnd::GetSaturation;
    using GAXColourWheelWnd::HitTestSquare;
    using GAXColourWheelWnd::HitTestWheel;
};

// Client y grows downwards, so angles run clockwise from the right: 0 degrees gives (189, 100), as
// 88.5 rounds away from zero, and 90 gives (100, 189).
CPoint OnRing(double dDegrees, double dRadius = kMiddleRadius)
{
    const double dRadians = dDegrees * std::numbers::pi / 180;
    return {100 + static_cast<int>(std::lround(dRadius * std::cos(dRadians))),
            100 + static_cast<int>(std::lround(dRadius * std::sin(dRadians)))};
}

class ColourWheel : public PickerTest
{
protected:
    ColourWheel() { wheel.Create(WS_CHILD | WS_VISIBLE, kPlace, &form, IDC_GAX_CD_WHEEL); }

    struct Hsl
    {
        // Hue is in degrees, the other two in percent.
        double dHue, dSaturation, dLightness;
    };
    Hsl Colour() const
    {
        Hsl hsl{};
        wheel.GetHSL(hsl.dHue, hsl.dSaturation, hsl.dLightness);
        return hsl;
    }

    /// How many black pixels of a handle's outline lie within 8 pixels of a point.
    int HandlePixelsNear(CPoint pt) const
    {
        return CaptureClient(wheel).Cropped(CRect(pt - CSize(8, 8), CSize(17, 17))).Count(RGB(0, 0, 0));
    }

    Wheel wheel;
};

TEST_F(ColourWheel, ANewWheelIsBlackWithItsHandlesAtHueAndCornerZero)
{
    EXPECT_EQ(wheel.GetRGB(), RGB(0, 0, 0));
    EXPECT_EQ(wheel.GetHSV(), 0u);
    EXPECT_GT(HandlePixelsNear(OnRing(0)), 0);
    EXPECT_EQ(HandlePixelsNear(OnRing(180)), 0);
}

TEST_F(ColourWheel, SettingAColourMovesTheHandlesQuietly)
{
    wheel.SetRGBColour(RGB(0, 0, 255), false);
    EXPECT_NEAR(Colour().dHue, 240, 1e-9);
    EXPECT_NEAR(Colour().dSaturation, 100, 1e-9);
    EXPECT_NEAR(Colour().dLightness, 50, 1e-9);
    EXPECT_GT(HandlePixelsNear(OnRing(240)), 0);
    EXPECT_EQ(HandlePixelsNear(OnRing(0)), 0);
    // The square's handle at full saturation and half lightness: its right edge, half way down.
    EXPECT_GT(HandlePixelsNear({148, 100}), 0);
    // Lightness 50 scales to 127, and saturation 100 to 254.
    EXPECT_EQ(wheel.GetHSV(), 0x7FFEAAu);
    EXPECT_EQ(log.Count(WM_COLOURWHEELCHANGED), 0);

    // This call notifies with both parameters zero, whereas a colour set by message or mouse is
    // sent along with the report. A receiver has to ask the wheel here.
    wheel.SetHSLColour(180, 100, 50, true);
    ASSERT_EQ(log.Count(WM_COLOURWHEELCHANGED), 1);
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[0].wParam, 0u);
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[0].lParam, 0);
}

TEST_F(ColourWheel, TheParentSetsColoursAsRGBOrPackedAndHearsThemBack)
{
    // An lParam of 1 marks the value as packed: lightness 0x32 is 50, saturation 0x64 is 100, and
    // hue 0x80 is 128 of 255, about 180.7 degrees.
    wheel.SendMessage(WM_COLOURWHEELSETCOLOUR, 0x326480, 1);
    EXPECT_NEAR(Colour().dHue, 128 / 255.0 * 360, 1e-9);
    EXPECT_EQ(Colour().dSaturation, 100);
    EXPECT_EQ(Colour().dLightness, 50);
    ASSERT_EQ(log.Count(WM_COLOURWHEELCHANGED), 1);
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[0].wParam, wheel.GetRGB());
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[0].lParam, 0x326480);

    wheel.SendMessage(WM_COLOURWHEELSETCOLOUR, RGB(0, 255, 0), 0);
    EXPECT_NEAR(Colour().dHue, 120, 1e-9);
    ASSERT_EQ(log.Count(WM_COLOURWHEELCHANGED), 2);
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[1].wParam, RGB(0, 255, 0));
    // Hue is packed as a share of 255: 120 / 360 * 255 = 85.
    EXPECT_EQ(log.Of(WM_COLOURWHEELCHANGED)[1].lParam, 50 << 16 | 100 << 8 | 85);
}

TEST_F(ColourWheel, ADisabledWheelTakesColoursSilentlyButStillReportsTheMouse)
{
    wheel.EnableWindow(FALSE);
    wheel.SendMessage(WM_COLOURWHEELSETCOLOUR, RGB(255, 0, 0), 0);
    wheel.SetHSLColour(90, 50, 50, true);
    EXPECT_EQ(log.Count(WM_COLOURWHEELCHANGED), 0);

    const CPoint pt = OnRing(90);
    // Sent straight to the wheel, because the system routes real mouse input past a disabled
    // window.
    wheel.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    wheel.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(log.Count(WM_COLOURWHEELCHANGED), 1);
}

TEST_F(ColourWheel, DraggingTheRingTurnsTheHueAndRepaintsTheSquare)
{
    wheel.SetHSLColour(0, 100, 50, false);
    user.Press(At(wheel, OnRing(0))).GlideTo(At(wheel, OnRing(90))).Release();
    EXPECT_NEAR(Colour().dHue, 90, 1);
    EXPECT_EQ(Colour().dSaturation, 100);
    EXPECT_EQ(::GetCapture(), nullptr);

    const std::vector<MessageLog::Message> changes = log.Of(WM_COLOURWHEELCHANGED);
    ASSERT_GE(changes.size(), 2u);
    // The press alone already reports hue 0, before the mouse has moved.
    EXPECT_EQ(changes.front().lParam, 50 << 16 | 100 << 8 | 0);
    EXPECT_EQ(changes.back().wParam, wheel.GetRGB());
    EXPECT_NEAR(changes.back().lParam & 0xFF, 63, 1);

    // A saturated, fairly light point of the square now has the yellowish green of hue 90.
    const COLORREF inSquare = CaptureClient(wheel).At(130, 110);
    // The point lies 78 of 96 pixels across the square and 58 of 96 down: saturation 81, lightness
    // 60. At hue 90 that gives about red 154, green 236, blue 72. A square still painted for hue 0
    // would fail both checks.
    EXPECT_GT(GetGValue(inSquare), 200);
    EXPECT_GT(GetRValue(inSquare), GetBValue(inSquare) + 50);

    // Moving the mouse afterwards changes nothing.
    user.MoveTo(At(wheel, OnRing(180)));
    EXPECT_NEAR(Colour().dHue, 90, 1);
}

TEST_F(ColourWheel, DraggingTheSquareStopsAtItsEdges)
{
    user.Press(At(wheel, 100, 100));
    EXPECT_NEAR(Colour().dSaturation, 50, 1e-9);
    EXPECT_NEAR(Colour().dLightness, 50, 1e-9);
    // Far outside the window, right and above. The drag goes on there, and each axis stops at its
    // own end: full saturation at the right, lightness 0 at the top.
    user.GlideTo(At(wheel, 400, -100));
    EXPECT_NEAR(Colour().dSaturation, 100, 1e-9);
    EXPECT_EQ(Colour().dLightness, 0);
    user.GlideTo(At(wheel, -100, 400)).Release();
    EXPECT_EQ(Colour().dSaturation, 0);
    EXPECT_NEAR(Colour().dLightness, 100, 1e-9);
    EXPECT_EQ(wheel.GetRGB(), RGB(255, 255, 255));
}

TEST_F(ColourWheel, TheRingsEdgesAreNeitherPaintedNorHit)
{
    const Picture picture = CaptureClient(wheel);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // Straight up from the centre, hue 270: 100 and 77 pixels away lie on the edges, 78 just inside.
    EXPECT_EQ(picture.At(100, 0), face);
    EXPECT_EQ(picture.At(100, 23), face);
    EXPECT_EQ(picture.At(100, 22), Kernel::HSLToRGB(270, 1, 0.5));
    // Hit testing has to agree with the painting: distances of exactly 100 and 77 are out, 78 is
    // in. The square likewise leaves out its border at 52 and starts at 53.
    EXPECT_FALSE(wheel.HitTestWheel({100, 0}));
    EXPECT_FALSE(wheel.HitTestWheel({100, 23}));
    EXPECT_TRUE(wheel.HitTestWheel({100, 22}));
    EXPECT_TRUE(wheel.HitTestSquare({53, 53}));
    EXPECT_FALSE(wheel.HitTestSquare({52, 100}));
}

TEST_F(ColourWheel, ASmallWheelHasNoSquareAndReadsItAsZero)
{
    // In the wheel of 200 the square begins 52 pixels in. The same margin on both sides uses up
    // all of 104, and 90 is less still.
    for (const int nSize : {104, 90})
    {
        Wheel small;
        small.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(300, 20), CSize(nSize, nSize)), &form, 2);
        small.SetHSLColour(30, 40, 50, false);
        const CPoint ptCentre(nSize / 2, nSize / 2);
        EXPECT_FALSE(small.HitTestSquare(ptCentre)) << nSize;
        EXPECT_EQ(small.GetSaturation(ptCentre + CSize(5, 5)), 0) << nSize;
        EXPECT_EQ(small.GetLightness(ptCentre + CSize(5, 5)), 0) << nSize;
        // A click where the square would be must not write its zero readings into the colour.
        user.Click(At(small, ptCentre));
        double dHue = 0, dSaturation = 0, dLightness = 0;
        small.GetHSL(dHue, dSaturation, dLightness);
        EXPECT_EQ(dSaturation, 40) << nSize;
    }
}

TEST_F(ColourWheel, TheDefaultColoursAreSixHuesInEightShadesAndEightGreys)
{
    wheel.AddDefaultColours();
    const std::vector<MessageLog::Message> colours = log.Of(WM_COLOURWHEELADDDEFAULT);
    ASSERT_EQ(colours.size(), 56u);
    EXPECT_EQ(colours[0].wParam, Kernel::HSLToRGB(0, 1, 1 / 9.0));
    // Lightness 1/9 at full saturation gives red 2/9 * 255 = 56.7, rounded to 57.
    EXPECT_EQ(colours[0].wParam, RGB(57, 0, 0));
    EXPECT_EQ(colours[8].wParam, Kernel::HSLToRGB(60, 1, 1 / 9.0));
    // The shades of one hue lie together, so 47 = 5 * 8 + 7 is the last shade of the sixth hue.
    EXPECT_EQ(colours[47].wParam, Kernel::HSLToRGB(300, 1, 8 / 9.0));
    EXPECT_EQ(colours[48].wParam, RGB(0, 0, 0));
    EXPECT_EQ(colours[55].wParam, RGB(255, 255, 255));
}
} // namespace
