/*
 * Covers three buttons that draw themselves from images: an expander with an arrow, a button fed
 * from a strip of frames, and an image button that pushes or toggles. Each test creates its button
 * on the form, moves or presses the simulated mouse, and compares colours, edges or whole crops
 * with the state expected. Theme data cached by a singleton outlasts a test, so it is dropped
 * after each one.
 */
#include "ButtonFixture.h"

#include <OrvelUI/controls/buttons/GAXExpandoButton.h>
#include <OrvelUI/controls/buttons/GAXGifBitmapButton.h>
#include <OrvelUI/controls/buttons/GAXImageButton.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using ImageButtons = ButtonTest;

const AfterEveryTest forgetThemes([] { GAXThemeManager::Instance().DeleteCache(); });

TEST_F(ImageButtons, AnExpandoTurnsItsArrowAtEachClickInside)
{
    SetVisualStyles(false);
    // Anything cached while the visual styles were on would otherwise still be used.
    GAXThemeManager::Instance().DeleteCache();
    // The class style belongs to all windows of the button class, so it is read from a spare one
    // first and put back at the end.
    const ULONG_PTR nClassStyle = ::GetClassLongPtr(host.Add(WC_BUTTON, L"", 0, CRect(), 0), GCL_STYLE);
    GAXExpandoButton button;
    button.Create(L"", WS_VISIBLE | BS_OWNERDRAW, kPlace, &form, kControlID);
    EXPECT_EQ(button.GetWindowRect().Size(), CSize(19, 19));
    // The middle 9 by 9 pixels of the 19 by 19 button, which leaves its border out of the
    // comparison.
    const auto arrow = [&] { return CaptureClient(button).Cropped(CRect(5, 5, 14, 14)); };
    const Picture resting = arrow();

    user.MoveTo(button);
    const Picture collapsed = arrow();
    EXPECT_NE(collapsed, resting);
    user.Click();
    EXPECT_NE(arrow(), collapsed);
    user.Drag(button, Away());
    // Still expanded from the click before: a press dragged off does not turn the arrow.
    EXPECT_TRUE(button.IsExpanded());

    log.Clear();
    // Three clicks from the expanded state end in the collapsed one, because the second half of a
    // double click counts too.
    user.DoubleClick(button).Click();
    EXPECT_EQ(arrow(), collapsed);
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click(), Click()));
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
    ::SetClassLongPtr(button, GCL_STYLE, nClassStyle);
}

TEST_F(ImageButtons, AStripButtonShowsAFrameForEachState)
{
    GAXGifBitmapButton button;
    button.Create(WS_VISIBLE, kPlace, &form, kControlID);
    // Painting has to work before any images are loaded.
    button.RedrawWindow();
    button.LoadImages(IDR_STRIP, L"GIF");
    EXPECT_EQ(button.GetWindowRect().Size(), CSize(10, 8));
    EXPECT_EQ(Middle(button), kRed);

    user.MoveTo(button);
    EXPECT_EQ(Middle(button), kBlue);
    user.Press();
    EXPECT_EQ(Middle(button), kGreen);
    user.MoveTo(Away());
    EXPECT_EQ(Middle(button), kRed);
    user.MoveTo(button).Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));

    ::ReleaseCapture(); // as a dialog that the command opens would
    // The button must notice the pointer leaving even after something else has taken its capture
    // away.
    user.MoveBy(1, 0).MoveTo(Away());
    EXPECT_EQ(Middle(button), kRed);

    user.MoveTo(button);
    button.Enable(FALSE);
    // A disabled button that kept the capture would go on taking the mouse input of other windows.
    EXPECT_EQ(::GetCapture(), nullptr);
    button.Invalidate();
    user.Click();
    EXPECT_EQ(Middle(button), kYellow);
    EXPECT_EQ(log.Commands().size(), 1u);
    button.Enable(TRUE);
    // The pointer has stayed over the button, so it turns hot at once, without a move.
    EXPECT_EQ(Middle(button), kBlue);
}

TEST_F(ImageButtons, AnImageButtonSinksWhileItIsPressedInside)
{
    GAXImageButton button(false);
    button.Create(L"", WS_VISIBLE | BS_OWNERDRAW, kPlace, &form, kControlID);
    EXPECT_EQ(EdgeOf(button), "raised");
    button.SetImage(&images, 1);

    user.Press(button);
    EXPECT_EQ(EdgeOf(button), "sunken");
    EXPECT_EQ(BoundsOf(button, kGreen), CRect(CPoint(33, 8), CSize(16, 16)));
    user.MoveTo(Away());
    EXPECT_EQ(BoundsOf(button, kGreen), CRect(CPoint(32, 7), CSize(16, 16)));
    user.Release().DoubleClick(button);
    // Both commands come from the double click; the press released outside sent none.
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click()));

    // Disabling in the middle of a press must end it, and the image loses its colour.
    user.Press();
    button.EnableWindow(FALSE);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(CaptureClient(button).Count(kGreen), 0);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
}

TEST_F(ImageButtons, AToggleChangesOnlyWhenReleasedInsideAndSendsNothing)
{
    GAXImageButton button(true);
    button.Create(L"", WS_VISIBLE | BS_OWNERDRAW, kPlace, &form, kControlID);
    // Each round first shows that a drag off changes nothing, and then toggles with a click for
    // the next round.
    for (const char* pszEdge : {"raised", "sunken", "raised"})
    {
        user.Drag(button, Away());
        EXPECT_EQ(EdgeOf(button), pszEdge);
        user.Click(button);
    }
    EXPECT_THAT(log.Commands(), IsEmpty());
}
} // namespace
