/*
 * Checks a slider's text and a flyout's button in the units scene, which the fixture opens before
 * a test body runs.
 */
#include "ShowcaseTest.h"

#include <scenes/units/UnitsIds.h>

namespace
{
class UnitsScene : public ShowcaseTest
{
protected:
    CWnd& Item(int nID) { return *frame.GetDescendantWindow(nID); }

    CFrameWnd& frame = Open(L"units");
};

TEST_F(UnitsScene, TheLineWidthFollowsItsSliderUntilItIsReset)
{
    // End overrides whatever value the click set, so Left steps from a known place.
    user.Click(Item(IDC_LINE_WIDTH)).Key(VK_END).Key(VK_LEFT);
    EXPECT_EQ(TextOf(Item(IDC_LINE_WIDTH_TEXT)), L"95 pt");
    user.Click(Item(IDC_RESET_SLIDERS));
    EXPECT_EQ(TextOf(Item(IDC_LINE_WIDTH_TEXT)), L"1 pt");
}

TEST_F(UnitsScene, AFlyoutsButtonReachesThePage)
{
    const CRect opener = Item(IDC_OPEN_ALIGNMENT).GetWindowRect();
    // The second point lies 20 pixels below the button, on the flyout that it has opened.
    user.Click(Item(IDC_OPEN_ALIGNMENT)).Click(POINT{opener.left + 20, opener.bottom + 20});
    EXPECT_EQ(TextOf(Item(IDC_UNITS_NEWS)), L"Lines the text up on the left");
}
} // namespace
