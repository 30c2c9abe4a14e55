/*
 * Tests three owner-drawn buttons, for a colour, an image and a single character, by looking at
 * the pixels they paint. Make creates any of them with the owner-draw style in the same place, so
 * that kBox, the inside of the outline, serves the colour and character tests alike.
 */
#include "ButtonFixture.h"

#include <OrvelUI/controls/buttons/GAXOwnerDrawButton.h>

namespace
{
using testing::ElementsAre;

constexpr COLORREF kWhite = RGB(255, 255, 255);

class OwnerDrawButton : public ButtonTest
{
protected:
    void Make(CButton& button, LPCWSTR pszText = L"")
    {
        button.Create(pszText, WS_VISIBLE | BS_OWNERDRAW, kPlace, &form, kControlID);
    }

    /// Inside the outline of the box of a plain button.
    static constexpr CRect kBox{4, 5, 76, 25};
};

TEST_F(OwnerDrawButton, AColourButtonShowsMixedNoneAColourOrNothing)
{
    GAXColourButton button;
    Make(button);
    const auto swatch = [&] { return CaptureClient(button).Cropped(kBox); };
    // The mixed state is a checkerboard: half of the 72 * 20 pixels are white, and neighbours
    // differ.
    EXPECT_EQ(swatch().Count(kWhite), 72 * 20 / 2);
    EXPECT_NE(swatch().At(0, 0), swatch().At(1, 0));

    button.SetColourNone();
    EXPECT_EQ(swatch().At(0, 0), kWhite);
    // The mark for no colour reaches the top right corner, while the top left one stays white.
    EXPECT_EQ(swatch().At(71, 0), RGB(127, 127, 127));

    button.SetColour(kRed);
    EXPECT_EQ(BoundsOf(button, kRed), kBox);
    EXPECT_FALSE(button.IsColourNone());

    button.SetType(GAXOwnerDrawButton::TypeDropDown);
    button.Invalidate();
    // The drop-down arrow takes 16 pixels from the swatch, whose right edge moves from 76 to 60.
    EXPECT_EQ(BoundsOf(button, kRed).right, 60);
    EXPECT_GT(CaptureClient(button).Cropped(CRect(68, 4, 76, 26)).Count(::GetSysColor(COLOR_BTNTEXT)), 0);

    button.EnableWindow(FALSE);
    EXPECT_EQ(CaptureClient(button).Count(kRed), 0);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));
}

TEST_F(OwnerDrawButton, ABitmapButtonSinksWithItsImageAndShowsItsCaptionAsATip)
{
    GAXBitmapButton button;
    Make(button, L"Fill");
    button.SetFlat(true);
    button.SetToolTips(true);
    EXPECT_EQ(EdgeOf(button), "raised");

    button.SetImageInfo(&images, 2);
    EXPECT_EQ(TipAt(button), L"Fill");
    // The tooltip check has left the pointer on the button, so the press lands there.
    user.Press();
    EXPECT_EQ(EdgeOf(button), "sunken");
    EXPECT_EQ(BoundsOf(button, kBlue), CRect(CPoint(33, 8), CSize(16, 16)));
    user.Release();
    EXPECT_THAT(log.Commands(), ElementsAre(Click()));

    button.EnableWindow(FALSE);
    EXPECT_EQ(Middle(button), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(OwnerDrawButton, ACharacterButtonCentresItsCharacterInAnyFace)
{
    GAXCharacterButton button;
    Make(button);
    button.SetFaceName(L"No Such Face");
    const auto ink = [&] { return CRect(CaptureClient(button).Cropped(kBox).BoundsOfAllBut(kWhite)); };
    // (36, 10) is the centre of the 72 by 20 box. The ink has to surround it even though no such
    // font exists and another one stands in.
    EXPECT_TRUE(ink().PtInRect(CPoint(36, 10)));
    EXPECT_TRUE(LeaksNoGdiObjects([&] { button.RedrawWindow(); }));

    button.SetCharacter(0);
    // Character 0 stands for none and leaves the box blank.
    EXPECT_TRUE(ink().IsRectEmpty());
}
} // namespace
