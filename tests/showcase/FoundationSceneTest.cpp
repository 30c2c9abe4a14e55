/*
 * Operates the foundation scene's stamp controls and options dialog, comparing captures of the
 * main pane before and after, and opens the scene a second time to see what was remembered.
 */
#include "ShowcaseTest.h"

#include <scenes/foundation/FoundationIds.h>

namespace
{
class FoundationScene : public ShowcaseTest
{
protected:
    HWND Control(int nID) { return HandleOf(Frame().GetDescendantWindow(nID)); }
};

TEST_F(FoundationScene, ACaptionAndTheWindowsPlaceSurviveARestart)
{
    Open(L"foundation");
    const Picture before = CaptureClient(Control(AFX_IDW_PANE_FIRST));
    user.DoubleClick(Control(IDC_STAMP_CAPTION)).Type(L"Urgent");
    EXPECT_TRUE(IsWindowEnabled(Control(IDC_STAMP_APPLY)));
    user.Click(Control(IDC_STAMP_APPLY)).Key(VK_RETURN).Key(VK_ESCAPE);
    EXPECT_NE(CaptureClient(Control(AFX_IDW_PANE_FIRST)), before);
    EXPECT_FALSE(IsWindowEnabled(Control(IDC_STAMP_APPLY)));
    EXPECT_TRUE(IsWindowVisible(Control(IDC_STAMP_APPLY)));

    // The window is moved away from where it opened, so that a second Open can match the place by
    // remembering it and not by default.
    const CRect place = Frame().GetWindowRect() + CSize(40, 30);
    Frame().MoveWindow(place);
    EXPECT_EQ(Open(L"foundation").GetWindowRect(), place);
    EXPECT_EQ(TextOf(Control(IDC_STAMP_CAPTION)), L"Urgent");
}

TEST_F(FoundationScene, TheOptionsRefuseAnImpossibleStamp)
{
    Open(L"foundation");
    const Picture before = CaptureClient(Control(AFX_IDW_PANE_FIRST));
    user.Click(Control(IDC_STAMP_OPTIONS)).Key(VK_TAB).Type(L"2\n").Key(VK_RETURN);
    EXPECT_TRUE(VisibleWindowTitled(L"Options"));

    // The dialog stayed open on 2 and closes on 12, so the refusal concerns the value and not the
    // way it was entered.
    user.Type(L"12\n");
    EXPECT_FALSE(VisibleWindowTitled(L"Options"));
    EXPECT_NE(CaptureClient(Control(AFX_IDW_PANE_FIRST)), before);
}
} // namespace
