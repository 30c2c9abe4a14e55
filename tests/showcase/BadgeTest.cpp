/*
 * Drives the framework scene through its dialog, toolbar and menu, and compares pictures of the
 * view to see the badge change and return.
 */
#include "ShowcaseTest.h"

#include <scenes/framework/FrameworkIds.h>

namespace
{
using BadgeScene = ShowcaseTest;

TEST_F(BadgeScene, TheDialogChangesTheBadgeAndTheButtonsFollow)
{
    CFrameWnd& frame = Open(L"framework");
    const HWND hView = *frame.GetDlgItem(AFX_IDW_PANE_FIRST);
    const HWND hLarger = *frame.GetDescendantWindow(ID_BADGE_LARGER);
    const Picture before = CaptureClient(hView);

    user.MoveTo(hLarger).MoveBy(2, 0).WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    // The newline is the Enter that accepts the dialog. After 40 is entered, the button for a
    // larger badge must be disabled.
    user.Click().Keys({VK_CONTROL, 'D'}).Type(L"Sam").Keys({VK_MENU, 'S'}).Type(L"40\n");
    EXPECT_NE(CaptureClient(hView), before);
    EXPECT_FALSE(IsWindowEnabled(hLarger));

    user.Click(MenuItem(L"Reset"));
    EXPECT_EQ(CaptureClient(hView), before);
    EXPECT_TRUE(IsWindowEnabled(hLarger));
}
} // namespace
