/*
 * Checks a progress bar by the pixels it paints and by the position it keeps. The fixture draws it
 * without visual styles in one known colour, so the rectangle around that colour shows how far the
 * bar is filled. The tests cover filling in segments, refused positions and ranges, steps past the
 * end, and which colours override the theme.
 */
#include "ValueForm.h"

#include <OrvelUI/controls/values/GAXProgressCtrl.h>

namespace
{
constexpr COLORREF kBar = RGB(0, 160, 10);

class ProgressBar : public ValueFormTest
{
protected:
    ProgressBar()
    {
        UseVisualStyles(false);
        bar.Create(&form, WS_VISIBLE, CRect(10, 10, 112, 32)); // 100 by 20 inside the edge
        bar.SetProgressColour(kBar);
    }

    CRect Filled() const { return CaptureClient(bar).BoundsOf(kBar); }

    GAXProgressCtrl bar;
};

TEST_F(ProgressBar, SegmentsFillFromTheMinimumAndOnlyTheMaximumClosesTheBar)
{
    EXPECT_TRUE(bar.SetRangePos(100, 200, 100));
    EXPECT_TRUE(Filled().IsRectEmpty());
    // At 150 half of the 96 pixels would end at 50, but only whole segments are drawn, so the bar
    // ends at 44. 199 still stops at 88; the maximum alone fills up to 98. Going back to 199 must
    // erase the end again.
    for (const auto& [nPos, nRight] : {std::pair(150, 44), {199, 88}, {200, 98}, {199, 88}})
    {
        EXPECT_TRUE(bar.SetPos(nPos));
        EXPECT_EQ(Filled(), CRect(2, 2, nRight, 18)) << nPos;
    }

    const MessageLog heard(bar);
    // 198 shows the same segments as 199, so nothing is repainted. The refused calls after it
    // leave both the position and the picture alone.
    bar.SetPos(198);
    EXPECT_FALSE(bar.SetPos(201));
    EXPECT_FALSE(bar.SetRange(0, 100));
    EXPECT_FALSE(bar.SetRangePos(5, 4, 5));
    EXPECT_EQ(bar.GetPos(), 198);
    EXPECT_EQ(heard.Count(WM_PAINT), 0);

    // A range without width has no fraction to work out and is drawn empty.
    bar.SetRangePos(7, 7, 7);
    EXPECT_TRUE(Filled().IsRectEmpty());
}

TEST_F(ProgressBar, AStepPastTheMaximumStartsAgain)
{
    // The excess over the maximum is counted from the minimum: 8 + 3 is 2 past 9 and gives 2. 8 +
    // 25 is 24 past, more than the whole range, and gives the minimum, not a remainder. The last
    // case must not overflow long.
    const struct
    {
        long nMin, nMax, nPos, nStep, nExpected;
    } cases[] = {
        {0, 9, 8, 1, 9}, {0, 9, 8, 3, 2}, {0, 9, 8, 25, 0}, {10, 20, 20, 1, 11}, {0, LONG_MAX, LONG_MAX, 5, 5}};
    for (const auto& [nMin, nMax, nPos, nStep, nExpected] : cases)
    {
        bar.SetRangePos(nMin, nMax, nPos);
        bar.SetStep(nStep);
        bar.StepIt();
        EXPECT_EQ(bar.GetPos(), nExpected);
    }
}

TEST_F(ProgressBar, OnlyASingleColourGivesWayToTheTheme)
{
    UseVisualStyles(true);
    bar.SetPos(9);
    const Picture themed = CaptureClient(bar);
    EXPECT_EQ(themed.Count(kBar), 0);
    bar.SetPos(0);
    EXPECT_NE(CaptureClient(bar), themed);

    bar.SetPos(9);
    bar.SetWindowText(L"Saving");
    bar.SetTextColour(kBar);
    // Two colours make a gradient, which is drawn even with visual styles on.
    bar.SetProgressColour(RGB(180, 0, 0), RGB(0, 0, 90));
    const Picture graded = CaptureClient(bar);
    EXPECT_EQ(graded.At(5, 2), RGB(180, 0, 0));
    EXPECT_EQ(graded.At(95, 2), RGB(20, 0, 80));
    // Only the text has the colour kBar now, so Filled() measures the text, which should be
    // centred in the 100 pixels.
    EXPECT_NEAR(Filled().CenterPoint().x, 50, 6);
}
} // namespace
