/*
 * Drives the panel of buttons, radios, search box and flyout through keyboard and mouse. The
 * fixture opens the scene and finds controls by ID at any depth, so the tests need not know which
 * panel holds them. Results are read from the controls' state, their text and pictures of them.
 */
#include "ShowcaseTest.h"

#include <scenes/controls/ControlsIds.h>
#include <scenes/controls/buttons/ButtonsPanelIds.h>

#include <OrvelUI/controls/buttons/GAXBitmapRadio.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

namespace
{
using testing::StartsWith;

class ButtonsScene : public ShowcaseTest
{
protected:
    CWnd& Item(int nID) { return *frame.GetDescendantWindow(nID); }
    bool IsChecked(int nID) { return dynamic_cast<GAXBitmapRadio&>(Item(nID)).IsChecked(); }
    std::wstring News() { return TextOf(Item(IDC_CONTROLS_NEWS)); }

    CFrameWnd& frame = Open(L"controls");
};

TEST_F(ButtonsScene, TabGoesThroughTheRadiosToTheLinkWhichSpaceFollows)
{
    // The click only gives the keyboard a known starting point. Tab checks the radio it arrives
    // at, so the next Tab takes the check away from this one.
    user.Click(Item(IDC_EXPORT)).Key(VK_TAB).Key(VK_TAB);
    EXPECT_TRUE(IsChecked(IDC_ALIGN_CENTRE));
    user.Key(VK_TAB);
    EXPECT_FALSE(IsChecked(IDC_ALIGN_CENTRE));

    const Picture portrait = CaptureClient(Item(IDC_PAGE_PICTURE));
    user.Key(VK_TAB).Key(VK_SPACE);
    EXPECT_THAT(News(), StartsWith(L"Turn the page"));
    EXPECT_NE(CaptureClient(Item(IDC_PAGE_PICTURE)), portrait);
}

TEST_F(ButtonsScene, EnterSearchesToTheEndAndTheCrossEmptiesTheBox)
{
    const CWnd& search = Item(IDC_SEARCH);
    const auto& progress = dynamic_cast<GAXProgressCtrl&>(*search.GetParent()->GetDlgItem(GAXProgressCtrl::kControlID));
    long nStart = 0, nEnd = 0;
    // The end is taken from the control, so the wait holds for whatever range it was given.
    progress.GetRange(nStart, nEnd);

    user.Click(search).Type(L"logo\n").WaitUntil([&] { return progress.GetPos() == nEnd; });
    // The cross lies to the right of the edit's client area, which is why the point is 12 pixels
    // beyond its edge.
    user.Click(At(search, search.GetClientRect().right + 12, 6));
    EXPECT_EQ(TextOf(search), L"");
}

TEST_F(ButtonsScene, TheAttachedButtonsFlyoutSetsTheMagnification)
{
    const CRect button = Item(IDC_MAGNIFY).GetWindowRect();
    // The flyout opens below the button, so this point is worked out from the button before the
    // flyout exists.
    const POINT firstChoice{button.left + 30, button.bottom + 15};
    EXPECT_EQ(button.left, Item(IDC_MAGNIFICATION).GetWindowRect().right);
    user.Click(Item(IDC_MAGNIFY)).GlideTo(firstChoice).Click(firstChoice);
    EXPECT_EQ(TextOf(Item(IDC_MAGNIFICATION)), L"50%");
}
} // namespace
