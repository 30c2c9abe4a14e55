/*
 * Draws with the library's helpers on a white picture and compares single pixels, pixel counts and
 * the bounds of a colour with worked-out values. Exact colours are expected where the arithmetic
 * is fixed, and IsNear serves for points a little way into a gradient. The short forms of the
 * glass are checked by drawing the same glass through the general form and comparing whole
 * pictures. The last test repeats the main calls and watches the number of GDI objects.
 */
#include <support/Support.h>

#include "Drawn.h"

#include <Orvel2D/Q2DPolygon.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/foundation/GAXAlphaBlend.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <array>

using namespace GAXUtil;

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Half of white over black, rounded down: 255 / 2 gives 127.
constexpr COLORREF kGrey = RGB(127, 127, 127);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr CRect kSquare(0, 0, 100, 100);

/// As near as a gradient comes to a colour a few pixels from its end.
MATCHER_P(IsNear, colour, "")
{
    // Shifts red, green and blue into the low byte in turn and compares them one by one, so a
    // large error in one channel is not hidden by the other two.
    const auto IsClose = [&](int nShift) { return std::abs(BYTE(arg >> nShift) - BYTE(colour >> nShift)) < 24; };
    return IsClose(0) && IsClose(8) && IsClose(16);
}

Picture DrawnSquare(const std::function<void(CDC&)>& draw)
{
    return Drawn(kSquare.Width(), kSquare.Height(), draw);
}

TEST(MemoryDC, KeepsTheTargetsCoordinatesAndCopiesBackOnlyWhenAsked)
{
    for (const bool bCopyBack : {false, true})
    {
        const Picture picture = Drawn(120, 80, [&](CDC& target) {
            GAXMemoryDC dc(&target, CRect(10, 20, 110, 70), bCopyBack);
            // The fill is larger than the rectangle given to the constructor, but no more than
            // that rectangle may arrive on the target.
            dc.FillSolidRect(0, 0, 120, 80, kBlue);
            dc.SetPixel(10, 20, kRed);
            // Even with copying back the target is still white here, because the copy is made when
            // dc goes out of scope.
            EXPECT_EQ(target.GetPixel(10, 20), kWhite);
        });
        EXPECT_EQ(CRect(picture.BoundsOfAllBut(kWhite)), bCopyBack ? CRect(10, 20, 110, 70) : CRect());
        EXPECT_EQ(picture.At(10, 20), bCopyBack ? kRed : kWhite);
    }
}

TEST(Blending, LaysASourceOrAColourOverARectangle)
{
    const Picture picture = DrawnSquare([](CDC& dc) {
        GAXMemoryDC source(&dc, 20, 20, false);
        source.FillSolidRect(0, 0, 20, 20, kGreen);
        source.FillSolidRect(10, 5, 10, 10, kBlack);
        // Stretches the black patch of 10 by 10 to 30 by 10. At strength 128 black on white
        // becomes 127 in each channel, and green taken in from around the patch would spoil the
        // grey.
        EXPECT_TRUE(GAXAlphaBlend(dc, CRect(0, 0, 30, 10), source, CRect(10, 5, 20, 15), false, 128));
        EXPECT_TRUE(GAXAlphaBlendColour(dc, CRect(40, 50, 90, 70), kRed, 128));
    });
    EXPECT_EQ(CRect(picture.BoundsOf(kGrey)), CRect(0, 0, 30, 10));
    EXPECT_EQ(CRect(picture.BoundsOf(RGB(255, 127, 127))), CRect(40, 50, 90, 70));
}

TEST(Blending, CoversOverlappingPolygonsOnceAlsoInBlack)
{
    Q2DPolyPolygon shape;
    const Picture picture = DrawnSquare([&](CDC& dc) {
        // A shape without polygons is refused with an exception, so the same shape is filled only
        // afterwards.
        EXPECT_ANY_THROW(GAXAlphaBlendColour(dc, shape, kBlack, 128));
        shape.AddPolygon({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
        shape.AddPolygon({{20, 20}, {40, 20}, {40, 40}, {20, 40}});
        EXPECT_TRUE(GAXAlphaBlendColour(dc, shape, kBlack, 128));
    });
    EXPECT_EQ(CRect(picture.BoundsOfAllBut(kWhite)), CRect(10, 10, 40, 40));
    // Two squares of 400 pixels share 100, so 700 pixels are covered. Had the shared part been
    // blended twice, it would be darker than kGrey and missing from the count.
    EXPECT_EQ(picture.Count(kGrey), 700);
    // Inside the bounds of the shape but in neither square.
    EXPECT_EQ(picture.At(35, 15), kWhite);
}

TEST(Gradients, RunInEightDirectionsAndDiagonalOnesFillHalf)
{
    // Where each direction starts, from 0 to 7.
    constexpr CPoint starts[] = {{50, 98}, {1, 98}, {1, 50}, {1, 1}, {50, 1}, {98, 1}, {98, 50}, {98, 98}};
    for (int nDirection = 0; nDirection < 8; ++nDirection)
    {
        SCOPED_TRACE(nDirection);
        const Picture picture = DrawnSquare([&](CDC& dc) { DrawGradient(dc, kSquare, kRed, kBlue, nDirection); });
        const CPoint start = starts[nDirection];
        const bool bDiagonal = nDirection % 2 != 0;
        EXPECT_THAT(picture.At(start), IsNear(kRed));
        // Four steps on is the opposite side. A straight gradient ends there in blue, while a
        // diagonal one has stopped at the middle and left that corner white.
        EXPECT_THAT(picture.At(starts[(nDirection + 4) % 8]), IsNear(bDiagonal ? kWhite : kBlue));
        // The point next to the centre on the side of the start. A diagonal gradient has reached
        // its end colour there, a straight one is halfway, at 127 of red and of blue.
        EXPECT_THAT(picture.At(start.x < 50 ? 48 : 51, start.y < 50 ? 48 : 51),
                    IsNear(bDiagonal ? kBlue : RGB(127, 0, 127)));
    }
    // A direction outside 0 to 7 paints nothing, which leaves all 100 * 100 pixels white.
    for (const int nDirection : {-1, 8})
        EXPECT_EQ(DrawnSquare([&](CDC& dc) { DrawGradient(dc, kSquare, kRed, kBlue, nDirection); }).Count(kWhite),
                  10000);
}

TEST(Glass, HasAnOutlineAndTwoHalves)
{
    for (const bool bVertical : {false, true})
    {
        const Picture picture =
            DrawnSquare([&](CDC& dc) { DrawGlass(dc, kSquare, kBlack, kRed, kGreen, kBlue, bVertical); });
        const auto Along = [&](int n) { return bVertical ? picture.At(30, n) : picture.At(n, 30); };
        // The outline takes the first and the last pixel. The first half runs from red at 1 to
        // blue at 49, and the second starts again with green at 50 and also ends in blue.
        EXPECT_THAT((std::vector{Along(0), Along(1), Along(49), Along(50), Along(98), Along(99)}),
                    testing::ElementsAre(kBlack, IsNear(kRed), IsNear(kBlue), IsNear(kGreen), IsNear(kBlue), kBlack));
        EXPECT_EQ(picture.At(0, 0), kWhite);
    }
}

TEST(Glass, TheShortFormsChooseItsColours)
{
    // Uses the lower colour for the outline as well, as the short forms do. The order of these
    // parameters differs from that of DrawGlass.
    const auto General = [](COLORREF upper, COLORREF lower, COLORREF middle, bool bVertical) {
        return DrawnSquare([&](CDC& dc) { DrawGlass(dc, kSquare, lower, upper, lower, middle, bVertical); });
    };
    const auto Towards = [](int nDirection) {
        return DrawnSquare([&](CDC& dc) { DrawGlass(dc, kSquare, kRed, kGreen, kBlue, nDirection); });
    };
    // Green is the outline and the start of the second half in all four directions. Red and blue
    // change places: 2 and 4 run from red to blue, 0 and 6 from blue to red.
    EXPECT_EQ(Towards(0), General(kBlue, kGreen, kRed, true));
    EXPECT_EQ(Towards(2), General(kRed, kGreen, kBlue, false));
    EXPECT_EQ(Towards(4), General(kRed, kGreen, kBlue, true));
    EXPECT_EQ(Towards(6), General(kBlue, kGreen, kRed, false));
    // Unlike DrawGradient, this form has no diagonals, and an odd direction draws nothing.
    EXPECT_EQ(Towards(3).Count(kWhite), 10000);

    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // The factor is the share of the first colour, so the lower colour is 0.3 window and 0.7
    // highlight, and the middle one the reverse.
    EXPECT_EQ(DrawnSquare([](CDC& dc) { DrawSystemGlass(dc, kSquare, true); }),
              General(window, GetColourBlend(window, highlight, 0.3), GetColourBlend(window, highlight, 0.7), true));
}

TEST(GradientBar, RunsFromShadowToFaceUnderATextAtEachEnd)
{
    const auto Bar = [](const CRect& rc, LPCWSTR pszLeft, LPCWSTR pszRight) {
        return Drawn(200, 30, [&](CDC& dc) {
            // A colour found nowhere else in the bar, so that the bounds of red are the bounds of
            // the text.
            dc.SetTextColor(kRed);
            DrawGradientBar(dc, rc, nullptr, pszLeft, pszRight);
            // OPAQUE is the mode a device context starts with; the bar has to leave it that way
            // after drawing its text.
            EXPECT_EQ(dc.GetBkMode(), OPAQUE);
        });
    };
    constexpr CRect rc(0, 0, 200, 30);
    const Picture plain = Bar(rc, L"", L"");
    EXPECT_EQ(plain.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_THAT(plain.At(199, 28), IsNear(GetSysColor(COLOR_BTNFACE)));
    // The bottom row of the rectangle is left unpainted.
    EXPECT_EQ(plain.At(0, 29), kWhite);
    // The text keeps about 6 pixels from either end: it starts at 6 on the left and stops at 200 -
    // 6 = 194 on the right.
    EXPECT_NEAR(Bar(rc, L"HH", L"").BoundsOf(kRed).left, 6, 1);
    EXPECT_NEAR(Bar(rc, L"", L"HH").BoundsOf(kRed).right, 194, 2);
    EXPECT_EQ(Bar({50, 0, 50, 30}, L"", L"").Count(kWhite), 200 * 30);
}

TEST(GradientBar, AFallingChannelTakesItsEndValueAtOnceAndKeepsIt)
{
    constexpr std::array<int, 2> kIndexes{COLOR_BTNSHADOW, COLOR_BTNFACE};
    const std::array<COLORREF, 2> before{GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE)};
    const std::array<COLORREF, 2> colours{RGB(200, 100, 60), RGB(100, 160, 60)};
    // Changes the colours for the whole desktop, so the old ones are read beforehand and put back
    // right after the drawing.
    SetSysColors(kIndexes.size(), kIndexes.data(), colours.data());
    const Picture bar = Drawn(200, 30, [](CDC& dc) { DrawGradientBar(dc, {0, 0, 200, 30}, nullptr, L"", L""); });
    SetSysColors(kIndexes.size(), kIndexes.data(), before.data());

    for (const int x : {0, 100, 199})
        EXPECT_EQ(GetRValue(bar.At(x, 10)), 100) << x;
    // Red falls from 200 to 100 and is 100 from the first pixel on. Green rises from 100 to 160
    // across the bar, and blue is equal at both ends.
    EXPECT_EQ(bar.At(0, 10), RGB(100, 100, 60));
    EXPECT_NEAR(GetGValue(bar.At(199, 10)), 160, 1);
}

TEST(SmoothLines, EndAtHalfStrengthAndShareTheRestBetweenNeighbours)
{
    const auto Line = [](CPoint from, CPoint to, CPoint origin = {}) {
        return Drawn(12, 12, [&](CDC& dc) {
            dc.SetViewportOrg(origin);
            DrawAntiAliasLine(dc, from.x, from.y, to.x, to.y, kBlack);
        });
    };
    const Picture level = Line({0, 5}, {10, 5});
    // Right and bottom are exclusive: pixels 1 to 9 are black, and the two ends at 0 and 10 are
    // grey.
    EXPECT_EQ(CRect(level.BoundsOf(kBlack)), CRect(1, 5, 10, 6));
    EXPECT_EQ(CRect(level.BoundsOfAllBut(kWhite)), CRect(0, 5, 11, 6));
    EXPECT_EQ(level.Count(kGrey), 2);

    const Picture steep = Line({3, 8}, {1, 0});
    // The line moves 2 across in 8 down, so at y = 1 it passes x = 1.25. Pixel 1 takes three
    // quarters of the black, 255 * 0.25 = 63, and pixel 2 the remaining quarter, 191.
    EXPECT_EQ(steep.At(1, 1), RGB(63, 63, 63));
    EXPECT_EQ(steep.At(2, 1), RGB(191, 191, 191));
    // The same line in logical coordinates: -7 + 10 = 3 and -2 + 10 = 8, so negative coordinates
    // must work when the origin is moved.
    EXPECT_EQ(Line({-7, -2}, {-9, -10}, {10, 10}), steep);

    EXPECT_EQ(CRect(Line({4, 4}, {4, 4}).BoundsOfAllBut(kWhite)), CRect(4, 4, 5, 5));
}

TEST(ColourArithmetic, ShadesTintsAndBlends)
{
    EXPECT_EQ(GetColourBlend(kWhite, kBlack, 0.5), kGrey);
    // The factor weighs the first colour: 200 * 0.25 = 50 for red, 100 * 0.75 = 75 for green.
    EXPECT_EQ(GetColourBlend(RGB(200, 0, 40), RGB(0, 100, 40), 0.25), RGB(50, 75, 40));
    EXPECT_EQ(GetColourShade(RGB(200, 0, 0), 0.5), RGB(100, 0, 0));
    // Above 1 a shade is no plain multiplication: 51 * 2 would give 102, not 255.
    EXPECT_EQ(GetColourShade(RGB(255, 51, 51), 2.0), kWhite);

    constexpr COLORREF brick = RGB(160, 80, 80);
    // The largest channel is multiplied by the factor while the saturation moves the other way.
    // With 1.5, 160 becomes 240 and the spread drops from half of the largest channel to a
    // quarter, 60 of 240; with 0.5 it is 60 of 80. Results beyond either end stop at white or
    // black.
    const std::tuple<COLORREF, double, COLORREF> tints[] = {
        {brick, 1.0, brick},   {brick, 1.5, RGB(240, 180, 180)}, {brick, 0.5, RGB(80, 20, 20)}, {brick, 2.5, kWhite},
        {brick, -1.0, kBlack}, {kGrey, 0.5, RGB(63, 63, 63)},    {kGrey, 3.0, kWhite}};
    for (const auto& [colour, dFactor, tinted] : tints)
        EXPECT_EQ(GetColourTinted(colour, dFactor), tinted) << dFactor;
}

TEST(Drawing, LeaksNothing)
{
    Q2DPolyPolygon triangle;
    triangle.AddPolygon({{0, 0}, {9, 0}, {0, 9}});
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        DrawnSquare([&](CDC& target) {
            GAXMemoryDC dc(&target, kSquare, true);
            const GAXMemoryDC empty(&target, CRect(), true);
            GAXAlphaBlendColour(dc, kSquare, kRed, 9);
            GAXAlphaBlendColour(dc, triangle, kRed, 9);
            DrawSystemGlass(dc, kSquare, true);
            DrawGradientBar(dc, kSquare, nullptr, L"Left", L"Right");
        });
    }));
}
} // namespace
