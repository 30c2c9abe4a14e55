#include "../buttons/ButtonFixture.h"

#include <OrvelUI/controls/buttons/GAXTextButton.h>
#include <OrvelUI/controls/text/GAXStatic.h>

namespace
{
using PlainText = ButtonTest;

TEST_F(PlainText, AButtonLightsUpAndCountsOnlyAClickThatStaysOnIt)
{
    GAXTextButton button;
    button.FastCreate(&form, kControlID);
    button.SetWindowText(L"Fill the list");
    button.SetBackgroundColour(kYellow);
    button.MoveAutoFit(CPoint(20, 20));
    user.Settle();
    EXPECT_EQ(button.GetClientRect().Size(), button.GetFontSize(L"Fill the list"));

    const Picture resting = CaptureClient(button);
    EXPECT_GT(resting.Count(kYellow), 0);
    user.Press(button.m_hWnd);
    EXPECT_FALSE(CaptureClient(button) == resting);
    user.MoveTo(Away()).WaitUntil([&] { return CaptureClient(button) == resting; });
    user.MoveTo(button.m_hWnd).Release();
    EXPECT_TRUE(log.Commands().empty());

    user.Click(button.m_hWnd);
    EXPECT_EQ(log.Commands(), std::vector{Click()});
}

TEST_F(PlainText, AStaticDrawsByItsStyles)
{
    struct Spy : GAXStatic
    {
        void DrawTextW(CDC&, const CString&, RECT*, DWORD dwFormat) override { dwSeen = dwFormat; }
        DWORD dwSeen = 0;
    };

    const std::pair<DWORD, DWORD> cases[] = {
        {SS_LEFT, DT_WORDBREAK},
        {SS_CENTER | SS_ENDELLIPSIS, DT_WORDBREAK | DT_CENTER | DT_END_ELLIPSIS},
        {SS_RIGHT | SS_WORDELLIPSIS, DT_WORDBREAK | DT_RIGHT | DT_WORD_ELLIPSIS},
        {SS_LEFTNOWORDWRAP | SS_PATHELLIPSIS | SS_NOPREFIX, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOPREFIX}};
    for (const auto& [dwStyle, dwFormat] : cases)
    {
        Spy label;
        label.Create(L"Text", WS_VISIBLE | dwStyle, kPlace, &form, kControlID);
        user.Settle();
        EXPECT_EQ(label.dwSeen, dwFormat);
    }
}

TEST_F(PlainText, AStaticFillsItsBackgroundOnlyWhenOpaque)
{
    GAXStatic label;
    label.SetBkColour(kYellow);
    label.Create(L"", WS_VISIBLE, kPlace, &form, kControlID);
    user.Settle();
    const Picture blank = CaptureClient(label);
    label.SetWindowText(L"Text");
    user.Settle();
    EXPECT_EQ(CaptureClient(label).Count(kYellow), 0);
    EXPECT_GT(CaptureClient(label).Count(RGB(0, 0, 0)), 0);
    label.SetWindowText(L"");
    user.Settle();
    EXPECT_TRUE(CaptureClient(label) == blank);

    label.SetTransparent(false);
    label.RedrawWindow();
    EXPECT_EQ(BoundsOf(label, kYellow), label.GetClientRect());

    label.SetWindowText(L"Other text");
    user.Settle();
    EXPECT_EQ(BoundsOf(label, kYellow), label.GetClientRect());
}
} // namespace
