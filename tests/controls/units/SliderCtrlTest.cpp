#include "../buttons/ButtonFixture.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelUI/controls/units/GAXSliderCtrl.h>

namespace
{
/// The slider knows the docking framework's panes only by the name of their class.
class Pane : public CWnd
{
    DECLARE_DYNAMIC(Pane)
};

IMPLEMENT_DYNAMIC(Pane, CWnd)

class SliderCtrl : public ButtonTest
{
protected:
    struct Slider : GAXSliderCtrl
    {
        using GAXSliderCtrl::ConvertPosToPoint;
    };

    SliderCtrl() { Make(slider, TBS_HORZ, CRect(20, 20, 260, 40)); }

    void Make(GAXSliderCtrl& control, DWORD dwStyle, const CRect& rc)
    {
        control.Create(WS_VISIBLE | dwStyle, rc, &form, m_nNextID++);
        control.SetRange(0, 100, TRUE);
        user.Settle();
    }

    /// The screen point of a position on the horizontal slider, which has about two pixels for each.
    POINT PointOf(int nPos, int dx = 0) const
    {
        CRect channel;
        slider.GetChannelRect(&channel);
        return At(slider, channel.left + ::MulDiv(nPos, channel.Width(), slider.GetRangeMax()) + dx, 10);
    }

    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const auto& message : log.Of(WM_HSCROLL))
            codes.push_back(LOWORD(message.wParam));
        return codes;
    }

    UINT m_nNextID = kControlID;
    Slider slider;
};

TEST_F(SliderCtrl, MapsPositionsAndValuesThroughItsRanges)
{
    EXPECT_EQ(slider.IntToValue(7), 7.0);
    EXPECT_EQ(slider.ValueToInt(2.5), 2);

    slider.AddRange(0, 1, 10);
    slider.AddRange(10, 10, 9);
    EXPECT_EQ(slider.GetRangeMax(), 19);
    for (const auto& [nPos, dValue] : {std::pair{10, 10.0}, {11, 20.0}, {19, 100.0}})
        EXPECT_EQ(slider.IntToValue(nPos), dValue);
    for (const auto& [dValue, nPos] : {std::pair{15.0, 10}, {25.0, 12}, {1e300, 19}, {-5.0, 0}})
        EXPECT_EQ(slider.ValueToInt(dValue), nPos);

    slider.AddRange(100, 0, 3);
    EXPECT_EQ(slider.ValueToInt(150), 19);
    const ExpectedReports reports(Report::Contract);
    EXPECT_EQ(slider.IntToValue(23), 0.0);
}

TEST_F(SliderCtrl, APressJumpsUnlessItGripsTheThumb)
{
    user.Click(PointOf(50));
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_EQ(Codes().front(), SB_THUMBTRACK);
    EXPECT_EQ(Codes().back(), SB_THUMBPOSITION);

    user.Press(PointOf(50, 5));
    EXPECT_EQ(slider.GetPos(), 50);
    user.MoveTo(PointOf(70, 5)).Release();
    EXPECT_EQ(slider.GetPos(), 70);
}

TEST_F(SliderCtrl, TheFirstStickyPositionCatchesTheThumbUnlessShiftMayOverrideIt)
{
    slider.AddStickyPos(50, 12);
    slider.AddStickyPos(55, 12);
    user.Press(PointOf(20)).KeyDown(VK_SHIFT).MoveTo(PointOf(54));
    EXPECT_EQ(slider.GetPos(), 50);
    slider.SetCanOverrideStickys(true);
    user.MoveTo(PointOf(53));
    EXPECT_EQ(slider.GetPos(), 53);
    user.KeyUp(VK_SHIFT).Release();
}

TEST_F(SliderCtrl, ATipShowsTheValueUntilTheCaptureIsLost)
{
    slider.AddRange(0, 0.5, 100);
    slider.SetTrackingTip(L"%.1f mm");
    user.Press(PointOf(20)).MoveTo(PointOf(41));
    const HWND hTip = VisibleWindowOfClass(TOOLTIPS_CLASS);
    ASSERT_TRUE(hTip);
    wchar_t szText[80] = {};
    TOOLINFO tool{
        TTTOOLINFOW_V2_SIZE, 0, slider.m_hWnd, reinterpret_cast<UINT_PTR>(slider.m_hWnd), {}, nullptr, szText};
    ::SendMessage(hTip, TTM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(szText, L"20.5 mm");

    log.Clear();
    ::ReleaseCapture();
    user.MoveTo(PointOf(80)).Release();
    EXPECT_EQ(slider.GetPos(), 41);
    EXPECT_FALSE(::IsWindowVisible(hTip));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(SliderCtrl, ATipAskedForBeforeItsWindowsFollowsTheThumbBesideThem)
{
    GAXSliderCtrl early;
    early.SetTrackingTip(L"%.0f");
    for (const bool bVertical : {false, true})
    {
        Make(early, bVertical ? TBS_VERT : TBS_HORZ, bVertical ? CRect(20, 80, 40, 320) : CRect(20, 80, 260, 100));
        const CSize move = bVertical ? CSize(0, 100) : CSize(100, 0);
        CPoint pt = CPoint(At(early, 10, 10)) + CSize(move.cx / 4, move.cy / 4);
        user.Press(pt);
        const HWND hTip = VisibleWindowOfClass(TOOLTIPS_CLASS);
        ASSERT_TRUE(hTip);
        for (int nStep = 0; nStep < 2; ++nStep, pt += move)
        {
            user.MoveTo(pt);
            const CRect tip = ScreenRectOf(hTip);
            const CRect window = early.GetWindowRect();
            EXPECT_TRUE(bVertical ? tip.left >= window.right : tip.bottom <= window.top);
            EXPECT_NEAR(bVertical ? tip.CenterPoint().y : tip.CenterPoint().x, bVertical ? pt.y : pt.x, 1);
        }
        user.Release();
        early.DestroyWindow();
    }
}

TEST_F(SliderCtrl, KeysMoveItAndItsGroupFollows)
{
    GAXSliderCtrl upright;
    Make(upright, TBS_VERT, CRect(300, 20, 320, 220));
    GAXBuddyController group;
    group.AddControl(&slider);
    group.AddControl(&upright);
    slider.SetPageSize(10);
    slider.SetFocus();

    const std::tuple<UINT, int, int> keys[] = {{VK_END, 100, SB_THUMBPOSITION}, {VK_PRIOR, 90, SB_LINEUP},
                                               {VK_UP, 89, SB_LINEUP},          {VK_NEXT, 99, SB_LINEDOWN},
                                               {VK_HOME, 0, SB_THUMBPOSITION},  {VK_RIGHT, 1, SB_LINEDOWN}};
    for (const auto& [nKey, nPos, nCode] : keys)
    {
        log.Clear();
        user.Key(nKey);
        EXPECT_EQ(upright.GetPos(), nPos);
        EXPECT_EQ(Codes(), (std::vector<int>{nCode, SB_ENDSCROLL}));
    }
    upright.SetValue(30.2);
    EXPECT_EQ(slider.GetPos(), 30);
}

TEST_F(SliderCtrl, AVerticalOneRunsFromTheBottomUp)
{
    GAXSliderCtrl upright;
    Make(upright, TBS_VERT, CRect(300, 20, 320, 220));
    upright.SetPos(0);
    EXPECT_GT(upright.GetThumbRect().top, 150);
    user.Click(At(upright, 10, 50));
    const int nClicked = upright.GetPos();
    EXPECT_NEAR(nClicked, 77, 5);
    user.Key(VK_UP);

    int nPos = 0;
    CDataExchange save(&form, TRUE);
    DDX_GAXSliderCtrl(&save, upright.GetDlgCtrlID(), nPos);
    EXPECT_EQ(nPos, nClicked + 1);
    CDataExchange load(&form, FALSE);
    DDX_GAXSliderCtrl(&load, upright.GetDlgCtrlID(), nPos = 90);
    EXPECT_LT(upright.GetThumbRect().top, 50);
}

TEST_F(SliderCtrl, AnEmptyRangeHasItsThumbAtTheStart)
{
    slider.SetRange(5, 5, TRUE);
    CRect channel;
    slider.GetChannelRect(&channel);
    EXPECT_EQ(slider.ConvertPosToPoint(5).x, channel.left);
}

TEST_F(SliderCtrl, PaintsEitherThumbUnlessItIsHiddenAndCanLeaveTheChannelToItsParent)
{
    constexpr COLORREF kThumbBlue = RGB(0x2F, 0x74, 0xC0);
    for (const bool bThemed : {true, false})
    {
        UseVisualStyles(bThemed);
        slider.SetPos(50);
        EXPECT_EQ(BoundsOf(slider, RGB(0, 0, 0)).left, slider.GetThumbRect().left);
        slider.HideThumb();
        user.Settle();
        EXPECT_EQ(CaptureClient(slider).Count(RGB(0, 0, 0)), 0);
    }

    slider.SetSliderStyle(GAXSliderCtrl::StyleImageThumb);
    slider.SetValue(50);
    EXPECT_EQ(log.Count(WM_SLIDERPAINTCHANNEL), 0);
    slider.SetOwnerDrawTrack(true);
    slider.RedrawWindow();
    EXPECT_EQ(log.Count(WM_SLIDERPAINTCHANNEL), 1);
    EXPECT_GT(CaptureClient(slider).Count(kThumbBlue), 0);
    EXPECT_EQ(BoundsOf(slider, RGB(192, 192, 192)).Height(), 5);
}
TEST_F(SliderCtrl, TakesTheSkinsBackgroundOnlyInAPane)
{
    KTStyleClass::GetInstance()["studio"]["control"]["slider"].SetBackgroundColour(kYellow);
    Pane pane;
    pane.Create(nullptr, nullptr, WS_VISIBLE, CRect(20, 60, 280, 100), &form, kControlID + 10);
    GAXSliderCtrl inPane;
    Make(inPane, TBS_HORZ, CRect(10, 10, 250, 30));
    inPane.SetParent(&pane);
    inPane.RedrawWindow();
    slider.RedrawWindow();

    EXPECT_GT(CaptureClient(inPane).Count(kYellow), 0);
    EXPECT_EQ(CaptureClient(slider).Count(kYellow), 0);
    KTStyleClass::GetInstance().Reset();
}
} // namespace
