/*
 * Tests a slider in both orientations with a real mouse, reading its scroll messages from the
 * parent's log and its thumb from the pixels. Three ways of making it are covered: the constructor
 * with its settings, Create() with them, and subclassing a window that already exists. The
 * remaining tests feed it values and ranges that it cannot show.
 */
#include "ValueForm.h"

#include <OrvelUI/controls/values/GAXSlider.h>

using testing::ElementsAre;

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);

class SliderWindow : public ValueFormTest
{
protected:
    // Each wParam holds the scroll code in its low word and the position in its high word.
    std::vector<WPARAM> Scrolls(UINT nMessage) const
    {
        std::vector<WPARAM> scrolls;
        for (const MessageLog::Message& message : log.Of(nMessage))
            scrolls.push_back(message.wParam);
        return scrolls;
    }
};

TEST_F(SliderWindow, ADragReportsEachPlaceAndItsEnd)
{
    for (const BOOL bHorizontal : {TRUE, FALSE})
    {
        GAXSlider slider(kControlID, bHorizontal, 100);
        slider.Create(&form, CPoint(20, 20));
        const auto along = [&](int n) { return bHorizontal ? At(slider, n, 5) : At(slider, 9, n); };

        // The mouse at 300 is far past the end, so the position stops at 99. The release repeats
        // that position with SB_ENDSCROLL.
        user.Press(along(38)).MoveTo(along(58)).MoveTo(along(300)).Release();
        EXPECT_THAT(Scrolls(bHorizontal ? WM_HSCROLL : WM_VSCROLL),
                    ElementsAre(MAKEWPARAM(SB_THUMBPOSITION, 30), MAKEWPARAM(SB_THUMBPOSITION, 49),
                                MAKEWPARAM(SB_THUMBPOSITION, 99), MAKEWPARAM(SB_ENDSCROLL, 99)));
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_F(SliderWindow, TheThumbFillsWhereItIsDrawnAndEmptiesWhenTheMouseLeaves)
{
    for (const BOOL bHorizontal : {TRUE, FALSE})
    {
        GAXSlider slider(kControlID, bHorizontal, 100);
        slider.Create(&form, CPoint(20, 20));
        const CPoint inside = bHorizontal ? CPoint(7, 11) : CPoint(4, 7);
        const CPoint cornerOfBase = bHorizontal ? CPoint(12, 13) : CPoint(2, 12);
        // This point is within the thumb's bounding rectangle but beside its narrowing tip, so the
        // hit test has to follow the shape and not the rectangle.
        const CPoint besideTip = bHorizontal ? CPoint(12, 9) : CPoint(6, 12);

        user.MoveTo(At(slider, besideTip));
        EXPECT_NE(CaptureClient(slider).At(inside), kBlack);
        user.MoveTo(At(slider, cornerOfBase));
        EXPECT_EQ(CaptureClient(slider).At(inside), kBlack);
        // The thumb must empty although the mouse is no longer over the slider, and without
        // keeping the capture.
        user.MoveTo(At(form, 300, 300));
        EXPECT_NE(CaptureClient(slider).At(inside), kBlack);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_F(SliderWindow, ValuesOutsideTheRangeAreIgnored)
{
    GAXSlider slider;
    // The fraction is cut off, giving 42. 1e30 does not fit an int and has to be refused before
    // any conversion.
    slider.UpdateValueFromController(KTUnit(42.7, KTUnit::Internal));
    slider.UpdateValueFromController(KTUnit(1e30, KTUnit::Internal));
    slider.SetPos(150);
    // A range that ends below the position leaves it at 42, while the later one that begins above
    // it raises it to 50.
    slider.SetRange(10, 20);
    EXPECT_EQ(slider.GetPos(), 42);
    slider.SetRange(50, 60);
    EXPECT_EQ(slider.GetPos(), 50);
}

TEST_F(SliderWindow, AnEmptyRangeOrTrackStaysAtTheMinimum)
{
    // The first pair has a range of one value; the others have a range of 5 to 9 on a track too
    // short for the thumb to move. Neither may lead to a division by zero.
    for (const auto& [nLength, nMax] : {std::pair(100, 5), {15, 9}, {10, 9}})
    {
        GAXSlider slider;
        slider.Create(&form, CPoint(20, 20), kControlID, TRUE, nLength);
        slider.SetRange(5, nMax);
        user.Drag(At(slider, 5, 5), At(slider, 200, 5));
        EXPECT_EQ(slider.GetPos(), 5);
    }
}

TEST_F(SliderWindow, ADialogItemWorksAsSoonAsItIsSubclassed)
{
    GAXSlider slider;
    // No length is given here, so it has to come from the window: 114 pixels act like a slider of
    // length 100, where 38 also gives 30.
    slider.SubclassWindow(::CreateWindow(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, 20, 20, 114, 16, form,
                                         nullptr, AfxGetInstanceHandle(), nullptr));
    user.Click(At(slider, 38, 5));
    EXPECT_EQ(slider.GetPos(), 30);
    EXPECT_EQ(CaptureClient(slider).At(100, 6), kBlack);
}
} // namespace
