#include "ButtonFixture.h"

#include <OrvelUI/controls/buttons/GAXButton.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class BitmapButton : public ButtonTest
{
protected:
    BitmapButton() { button.Create(&form, kPlace); }

    GAXButton button{IDB_RED, IDB_GREEN, IDB_BLUE, IDB_YELLOW, kControlID, FALSE, L"Zoom in"};
};

TEST_F(BitmapButton, ShowsAnImageForEachLookAndLatches)
{
    EXPECT_EQ(BoundsOf(button, kRed), CRect(CPoint(36, 12), CSize(8, 6)));
    EXPECT_EQ(TipAt(button), L"Zoom in");
    EXPECT_EQ(Middle(button), kBlue);
    EXPECT_EQ(log.Of(WM_BUTTONENTER).at(0).lParam, reinterpret_cast<LPARAM>(&button));

    user.Click().MoveTo(Away());
    EXPECT_TRUE(button.IsChecked());
    EXPECT_EQ(Middle(button), kGreen);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(log.Count(WM_BUTTONLEAVE), 1);

    user.Click(button);
    EXPECT_FALSE(button.IsChecked());
    EXPECT_EQ(Middle(button), kBlue);
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click()));

    button.Check(TRUE);
    button.EnableWindow(FALSE);
    EXPECT_EQ(Middle(button), kYellow);
    EXPECT_FALSE(button.IsChecked());
}

TEST_F(BitmapButton, BuildsItsLooksFromBordersAndClicksOnlyWhenReleasedInside)
{
    button.ReInit(IDB_RED, IDB_YELLOW);
    button.SetStyle(GAXButton::StylePush);
    user.MoveTo(button);
    EXPECT_EQ(EdgeOf(button), "raised");
    user.MoveTo(Away()).WaitUntil([&] { return log.Count(WM_BUTTONLEAVE) == 1; });
    EXPECT_EQ(EdgeOf(button), "flat");

    user.Press(button);
    EXPECT_EQ(EdgeOf(button), "sunken");
    button.Check(TRUE);
    EXPECT_FALSE(button.IsChecked());
    user.MoveTo(Away());
    EXPECT_EQ(EdgeOf(button), "raised");
    user.Release();
    EXPECT_EQ(EdgeOf(button), "flat");
    EXPECT_THAT(log.Commands(), IsEmpty());

    user.Press(button).MoveTo(Away()).MoveTo(button).Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));
    EXPECT_FALSE(button.IsChecked());
    EXPECT_EQ(button.GetState(), GAXButton::StateFlyOver);
}

TEST_F(BitmapButton, CopiesBitmapsOfAnyDepthAndDoesWithoutMissingOnes)
{
    for (const UINT nFlags : {LR_DEFAULTCOLOR, LR_CREATEDIBSECTION})
    {
        CBitmap source;
        source.Attach(::LoadImage(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_GREEN), IMAGE_BITMAP, 0, 0, nFlags));
        button.ReInit(&source, nullptr);
        source.DeleteObject();
        button.SendMessage(WM_SYSCOLORCHANGE);
        EXPECT_EQ(CaptureClient(button).Count(kGreen), 8 * 6);
    }
    button.EnableWindow(FALSE);
    EXPECT_EQ(Middle(button), ::GetSysColor(COLOR_BTNFACE));

    button.ReInit(IDB_MISSING, IDB_MISSING);
    EXPECT_EQ(button.GetButtonImageDim(), CRect());
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.ReInit(IDB_GRID, IDB_RED); }));
}

TEST_F(BitmapButton, PaintsAWindowThatItSubclassesStretchedAndInTheButtonColours)
{
    GAXButton stretched(IDB_GRID, IDB_GRID, 0, TRUE, nullptr);
    stretched.SubclassWindow(::CreateWindow(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, 200, 20, 64, 32, form,
                                            nullptr, nullptr, nullptr));
    EXPECT_EQ(BoundsOf(stretched, kBlue), CRect(48, 16, 64, 32));
    EXPECT_EQ(CaptureClient(stretched).At(40, 8), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(BitmapButton, MayBeDeletedByItsCommand)
{
    auto pButton = std::make_unique<GAXButton>(IDB_RED, IDB_YELLOW, kControlID, FALSE, nullptr);
    CommandTaker parent(form, [&] { pButton.reset(); });
    pButton->SetStyle(GAXButton::StylePush);
    pButton->Create(&parent, kPlace + CSize(0, 100));
    user.Click(*pButton);
    EXPECT_EQ(pButton, nullptr);
}
} // namespace
