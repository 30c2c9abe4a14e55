/*
 * Tests the status bar's zoom slider in a real popup window: how it keeps its value apart from its
 * thumb position, how a drag writes back to the value, and what it paints. The host window
 * reflects the slider's scroll messages to it, so dragging goes through the same path as in a
 * program. Each test starts with a range set from fractional units and drops the theme cache when
 * it ends.
 */
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/status/GAXStatusSliderCtrl.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
/// Reflects the slider's scrolls to it, as a library window does.
class SliderHost : public CWnd
{
public:
    SliderHost()
    {
        CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE)), L"Zoom",
                 WS_POPUP | WS_VISIBLE | WS_CAPTION, CRect(200, 200, 500, 300), nullptr, 0);
    }
};

class StatusSlider : public UiTest
{
protected:
    // Images cached while a test had visual styles off must not reach the next test.
    ~StatusSlider() override { GAXThemeManager::Instance().DeleteCache(); }

    void SetUp() override
    {
        ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &host, 1));
        // The fractions are deliberate: 10.7 and 200.2 become the whole positions 10 and 200 that
        // the first test expects.
        slider.SetRange(KTUnit(10.7, KTUnit::Internal), KTUnit(200.2, KTUnit::Internal));
        user.Settle();
    }

    // The host is declared before the slider, so it is built first and destroyed last; the slider
    // needs it as parent.
    SliderHost host;
    GAXStatusUnitSliderCtrl slider;
};

TEST_F(StatusSlider, TheRangeIsTruncatedAndAValueMovesTheThumbOnlyWhenItChanges)
{
    EXPECT_EQ(slider.GetRangeMin(), 10);
    EXPECT_EQ(slider.GetRangeMax(), 200);
    EXPECT_FALSE(slider.IsWrap());

    slider.SetValue(KTUnit(120, KTUnit::Internal), false);
    EXPECT_EQ(slider.GetPos(), 120);
    slider.SetPos(50);
    // The stored value is still 120, since SetPos moved only the thumb. Setting 120 again is
    // therefore no change, and the thumb stays at 50.
    slider.SetValue(KTUnit(120, KTUnit::Internal), false);
    EXPECT_EQ(slider.GetPos(), 50);

    KTUnit value;
    slider.GetValue(value);
    EXPECT_EQ(value.GetNumber(), 120);
}

TEST_F(StatusSlider, DraggingStoresThePositionAsAPlainValue)
{
    slider.SetValue(KTUnit(10, KTUnit::Internal), false);
    const CRect thumb = slider.GetThumbRect();
    // The drag ends on the last client pixel, beyond the thumb's furthest place, so the position
    // has to stop at the range's maximum of 200.
    user.Drag(At(slider, thumb.CenterPoint()), At(slider, slider.GetClientRect().right - 1, thumb.CenterPoint().y));
    user.Settle();
    KTUnit value;
    slider.GetValue(value);
    EXPECT_EQ(value.GetNumber(), 200);
    EXPECT_EQ(value.GetUnit().nCode, KTUnit::Internal);
    EXPECT_EQ(slider.GetPos(), 200);
}

TEST_F(StatusSlider, TheChannelIsOneEtchedLineAndTheThumbAnImage)
{
    // The colours checked below are plain system colours, which hold only without visual styles.
    // The cache is dropped after the switch so that nothing themed is reused.
    SetVisualStyles(false);
    GAXThemeManager::Instance().DeleteCache();
    slider.SetValue(KTUnit(105, KTUnit::Internal), false);
    slider.RedrawWindow();
    const Picture picture = CaptureClient(slider);
    CRect channel;
    slider.GetChannelRect(&channel);
    // Away from the thumb: the etched line at the channel's top, and nothing below it.
    EXPECT_EQ(picture.At(channel.left + 3, channel.top), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(channel.left + 3, channel.top + 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(channel.left + 3, channel.bottom - 1), ::GetSysColor(COLOR_BTNFACE));

    const CRect thumb = slider.GetThumbRect();
    const RECT drawn = picture.BoundsOfAllBut(::GetSysColor(COLOR_BTNFACE));
    EXPECT_LE(drawn.left, thumb.CenterPoint().x - 4);
    const Picture around = picture.Cropped(CRect(thumb.CenterPoint() - CSize(3, 3), CSize(7, 7)));
    // The crop is 7 by 7, so 49 pixels of the face colour would mean that no thumb was drawn
    // there.
    EXPECT_NE(around.Count(::GetSysColor(COLOR_BTNFACE)), 49);
}
} // namespace
