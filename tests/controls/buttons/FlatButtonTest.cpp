/*
 * Drives a flat button with simulated mouse and keyboard input and judges it by captured pixels,
 * edges, tooltips and the commands that reach the form. The base fixture supplies the form, the
 * images, the simulated user and the log, and Make puts the button on the form with the styles a
 * test needs. The last two tests bypass Make: one lays buttons over an existing control, the other
 * lets a button be deleted by its own command.
 */
#include "ButtonFixture.h"

#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/buttons/GAXFlatButton.h>
#include <OrvelUI/foundation/GAXDibSection.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using Flat = GAXFlatButton;

class FlatButton : public ButtonTest
{
protected:
    void Make(UINT nStyle)
    {
        button.Create(L"Open", kPlace, &form, kControlID, nStyle, WS_VISIBLE);
        button.SetImageInfo(&images, CSize(16, 16));
    }

    GAXFlatButton button;
};

TEST_F(FlatButton, RisesSinksAndClicksByMouseOrSpaceBar)
{
    Make(Flat::StyleImage | Flat::StyleText | Flat::StyleToolTip);
    EXPECT_EQ(BoundsOf(button, kRed).TopLeft(), CPoint(3, 7));
    EXPECT_EQ(TipAt(button), L"Open");
    EXPECT_EQ(EdgeOf(button), "raised");
    user.MoveTo(Away()).WaitUntil([&] { return EdgeOf(button) == "flat"; });

    user.Press(button);
    EXPECT_EQ(EdgeOf(button), "sunken");
    // The pressed image moves one pixel right and down, from (3, 7) to (4, 8).
    EXPECT_EQ(BoundsOf(button, kRed).TopLeft(), CPoint(4, 8));
    user.MoveTo(Away());
    // Dragged off while still held, the button goes back to raised rather than flat, and the
    // release out there sends no command.
    EXPECT_EQ(EdgeOf(button), "raised");
    user.Release();
    EXPECT_THAT(log.Commands(), IsEmpty());

    user.KeyDown(VK_SPACE);
    EXPECT_EQ(EdgeOf(button), "sunken");
    user.KeyUp(VK_SPACE);
    EXPECT_EQ(EdgeOf(button), "flat");
    user.DoubleClick(button);
    // One click comes from the space bar and two from the double click, whose second press must
    // count as a click of its own.
    EXPECT_THAT(log.Commands(), ElementsAre(Click(), Click(), Click()));
}

TEST_F(FlatButton, ShowsTheFocusWhileItHasItAndFillsANewSize)
{
    Make(Flat::StyleImage);
    user.MoveTo(Away());
    // The reference picture is taken with the pointer away, so that the hot look cannot pass for
    // the focus mark.
    const Picture plain = CaptureClient(button);
    button.SetFocus();
    user.Settle();
    EXPECT_NE(CaptureClient(button), plain);
    form.SetFocus();
    user.Settle();
    EXPECT_EQ(CaptureClient(button), plain);

    button.MoveWindow(CRect(kPlace.TopLeft(), CSize(200, 100)));
    user.Settle();
    // The image is centred in the new size: (200 - 16) / 2 = 92 and (100 - 16) / 2 = 42.
    EXPECT_EQ(BoundsOf(button, kRed).TopLeft(), CPoint(92, 42));
}

TEST_F(FlatButton, DithersGreysAndEmbosses)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const struct
    {
        const char* pszLook;
        UINT nStyle;
        bool bXPMode;
        COLORREF image;
        bool bDithered;
        bool bRelief;
    } cases[] = {{"checked", Flat::StyleChecked, false, kRed, true, false},
                 {"indeterminate", Flat::StyleIndeterminate, false, shadow, true, false},
                 {"disabled", Flat::StyleDisabled, false, shadow, false, true},
                 {"disabled and checked", Flat::StyleDisabled | Flat::StyleChecked, false, shadow, true, true},
                 {"flat grey", Flat::StyleDisabled, true, shadow, false, false}};

    Make(0);
    for (const auto& look : cases)
    {
        SCOPED_TRACE(look.pszLook);
        button.SetXPMode(look.bXPMode);
        button.SetButtonStyle(Flat::StyleImage | look.nStyle);
        const Picture picture = CaptureClient(button);
        // The image covers rows 7 to 22, so row 23 lies just below it; a checked button draws it
        // one pixel lower.
        const int yBelowImage = button.IsChecked() ? 24 : 23;
        EXPECT_EQ(picture.At(40, 15), look.image);
        // The crop holds 16 pixels of background. A dither leaves every other one in the face
        // colour, which makes 8.
        EXPECT_EQ(picture.Cropped(CRect(4, 4, 8, 8)).Count(face), look.bDithered ? 8 : 16);
        // Relief shows as an unbroken highlight line, eight pixels wide, right under the image.
        EXPECT_EQ(picture.Cropped(CRect(36, yBelowImage, 44, yBelowImage + 1)).Count(highlight) == 8, look.bRelief);
        EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
    }
}

TEST_F(FlatButton, DropsTheWhiteOfABlendedImageWhenDisabled)
{
    const GAXDibSection white(CSize(16, 16));
    white.Pixels().ForEach([](GAXPixel& pixel) { pixel = GAXPixel::From(::GetSysColor(COLOR_BTNHIGHLIGHT)); });
    // A 32-bit list without a mask: transparency can come from nothing but the pixels themselves.
    images.Create(16, 16, ILC_COLOR32, 0, 1);
    images.Add(&white, nullptr);
    Make(Flat::StyleImage | Flat::StyleDisabled);
    EXPECT_EQ(Middle(button), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(FlatButton, FollowsChecksEnablingAndTheStateOfItsImages)
{
    Make(Flat::StyleImage | Flat::StyleMultiImage);
    button.SetXPMode(true);
    user.MoveTo(button);
    EXPECT_EQ(Middle(button), kBlue);
    EXPECT_EQ(CaptureClient(button).At(0, 0), ::GetSysColor(COLOR_HIGHLIGHT));

    // The second message must replace the indeterminate state, not add to it.
    button.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    button.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_FALSE(button.IsIndeterminate());
    EXPECT_EQ(CaptureClient(button).At(1, 1), kGreen);

    // The pointer still rests on the button, so disabling alone has to take the raised look away.
    button.EnableWindow(FALSE);
    EXPECT_TRUE(button.IsDisabled());
    EXPECT_FALSE(button.IsRaised());
}

TEST_F(FlatButton, TakesTheSpotOfAControlAndTheNameOfItsCommand)
{
    // No control has this identifier yet, so both calls fail, and the same object must still be
    // usable below.
    EXPECT_FALSE(button.CreateFromStatic(ID_DESCRIBED, &form, 0, WS_VISIBLE));
    EXPECT_FALSE(button.CreateOver(L"", CRect(), &form, ID_DESCRIBED, 0, WS_VISIBLE));

    const HWND hStatic = host.Add(WC_STATIC, L"", 0, kPlace, ID_DESCRIBED);
    form.ShowWindow(SW_HIDE);
    ASSERT_TRUE(button.CreateFromStatic(ID_DESCRIBED, CWnd::FromHandle(host), Flat::StyleToolTip, WS_VISIBLE));
    EXPECT_FALSE(::IsWindow(hStatic));
    // The static had no text, so this tip has to come from the command identifier.
    EXPECT_EQ(TipAt(At(host, kPlace)), L"Save");

    GAXFlatButton cover;
    // An empty rectangle means the place of the control itself, which is hidden here but, unlike
    // the static above, keeps its window.
    ASSERT_TRUE(cover.CreateOver(L"", CRect(), CWnd::FromHandle(host), ID_DESCRIBED, 0, WS_VISIBLE));
    EXPECT_FALSE(button.IsWindowVisible());
    EXPECT_EQ(cover.GetWindowRect(), button.GetWindowRect());
}

TEST_F(FlatButton, MayBeDeletedByItsCommand)
{
    auto pButton = std::make_unique<GAXFlatButton>();
    // The handler destroys the button while its click is still being handled, so the button may
    // not touch its members once the command is sent.
    CommandTaker parent(form, [&] { pButton.reset(); });
    pButton->Create(L"", kPlace, &parent, kControlID, 0, WS_VISIBLE);
    user.Click(*pButton);
    EXPECT_EQ(pButton, nullptr);
}
} // namespace
