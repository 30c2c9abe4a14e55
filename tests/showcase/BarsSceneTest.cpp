/*
 * Drives the scene with docking bars and several top-level windows as a user would. The first
 * tests cover the stored arrangement of the bars and a long job that shows progress in the status
 * bar. The others open three desks, arrange them, switch between them and close them together.
 * Opening a scene replaces the frame, so windows are looked up again afterwards.
 */
#include "ShowcaseTest.h"

#include <scenes/bars/BarsIds.h>

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/bars/frames/GAXTopLevelFrame.h>
#include <OrvelUI/bars/status/GAXCustomStatusBar.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

namespace
{
using BarsScene = ShowcaseTest;

TEST_F(BarsScene, TheArrangementLastsUntilTheNextStart)
{
    Open(L"bars");
    // The bar is looked up on each call, because a reference from before the second Open would
    // name a window that is gone.
    const auto bar = [&](UINT nID) -> CWnd& { return *Frame().GetControlBar(nID); };
    user.Drag(At(bar(ID_BAR_NOTES), -8, 40), Frame()).Keys({VK_CONTROL, '3'});
    // The rectangles are kept by value, so they can still be compared once these windows have been
    // replaced.
    const CRect rcNotes = bar(ID_BAR_NOTES).GetWindowRect();
    const CRect rcCharacters = bar(ID_BAR_CHARACTERS).GetWindowRect();

    Open(L"bars");
    EXPECT_NE(VisibleWindowTitled(L"Notes"), nullptr);
    EXPECT_EQ(bar(ID_BAR_NOTES).GetWindowRect(), rcNotes);
    EXPECT_EQ(bar(ID_BAR_CHARACTERS).GetWindowRect(), rcCharacters);
    EXPECT_FALSE(bar(ID_BAR_CHAPTERS).IsWindowVisible());
}

TEST_F(BarsScene, ALongJobShowsItsProgressAndThenThePanesTextAgain)
{
    // Also after a start with a stored arrangement.
    Open(L"bars");
    Open(L"bars");
    auto& status = dynamic_cast<GAXCustomStatusBar&>(*Frame().GetControlBar(AFX_IDW_STATUS_BAR));
    const CString before = status.GetPaneText(0);
    // The control exists only while the job runs, so it is looked up each time instead of being
    // kept.
    const auto progress = [&] { return ::GetDlgItem(status, GAXProgressCtrl::kControlID); };

    user.Key(VK_F7);
    ASSERT_TRUE(status.IsProgressControlActive());
    EXPECT_TRUE(::IsWindowVisible(progress()));
    EXPECT_THAT(std::wstring(status.GetPaneText(0)), testing::StartsWith(L"Checking"));
    // Menus commonly write their own hints into this pane, so opening one must not displace the
    // job's text.
    user.Choose({L"View"});
    EXPECT_THAT(std::wstring(status.GetPaneText(0)), testing::StartsWith(L"Checking"));
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);

    // The job ends by itself. The progress control must then be gone and the pane must show the
    // text it had before.
    user.WaitUntil([&] { return !status.IsProgressControlActive(); });
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(status.GetPaneText(0), before);

    CRect words;
    status.GetPaneRect(status.CommandToIndex(ID_BARS_WORDS), &words);
    // The count is replaced with a recognisable wrong text, so finding 102 afterwards proves that
    // the click counted the words again.
    status.SetPaneText(status.CommandToIndex(ID_BARS_WORDS), L"Words:: |0|");
    user.Click(At(status, words.CenterPoint()));
    EXPECT_THAT(std::wstring(status.GetPaneText(status.CommandToIndex(ID_BARS_WORDS))), testing::HasSubstr(L"102"));

    // The button in the bar starts the job as well.
    user.Click(At(*status.GetButton(ID_BARS_CHECK), 8, 8));
    EXPECT_TRUE(status.IsProgressControlActive());
    user.WaitUntil([&] { return !status.IsProgressControlActive(); });
}
} // namespace

namespace
{
using Desks = ShowcaseTest;

std::vector<HWND> DeskWindows()
{
    std::vector<HWND> desks;
    for (const HWND hWnd : TopLevelWindows())
    {
        // Desks are recognised by the start of their title, since the rest may differ from one to
        // the next.
        if (::IsWindowVisible(hWnd) && TextOf(hWnd).starts_with(L"The Tide Table"))
            desks.push_back(hWnd);
    }
    return desks;
}

TEST_F(Desks, ThreeDesksAreArrangedInColumnsAndCloseTogether)
{
    Open(L"bars");
    // The scene opens with one desk, and the two commands bring the number to three.
    user.Keys({VK_CONTROL, 'N'}).Keys({VK_CONTROL, 'N'});
    ASSERT_EQ(DeskWindows().size(), 3u);

    user.Choose({L"Window", L"Arrange"});
    std::vector<int> lefts;
    for (const HWND hDesk : DeskWindows())
        lefts.push_back(ScreenRectOf(hDesk).left);
    // The windows are not listed from left to right, so the positions are sorted before they are
    // compared.
    std::ranges::sort(lefts);
    const CRect rcWork = Kernel::SPIGetWorkArea();
    // The columns start at thirds of the work area, rounded down before multiplying: a width of
    // 1000 gives 0, 333 and 666, not 667.
    EXPECT_THAT(lefts, testing::ElementsAre(rcWork.left, rcWork.left + rcWork.Width() / 3,
                                            rcWork.left + rcWork.Width() / 3 * 2));

    CObList list;
    GAXTopLevelFrame::GetCopyTLFListStatic(list);
    ASSERT_EQ(list.GetCount(), 3);
    // Index 1 is the second desk, which has the number 2 in the menu and the command
    // kFirstWindowEntry + 1.
    const auto* pSecond = static_cast<GAXTopLevelFrame*>(list.GetAt(list.FindIndex(1)));
    user.Keys({VK_MENU, 'W'}).Key('2');
    EXPECT_EQ(::GetActiveWindow(), pSecond->m_hWnd);
    // The menu is opened again because its check mark must now be at the desk that has just become
    // active.
    user.Keys({VK_MENU, 'W'});
    const UINT nSecondEntry = GAXTopLevelFrame::kFirstWindowEntry + 1;
    EXPECT_TRUE(::GetMenuState(OpenMenu(), nSecondEntry, MF_BYCOMMAND) & MF_CHECKED);
    // One Escape closes the popup and the other leaves the menu bar.
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);

    user.Choose({L"File", L"Close All Desks"});
    EXPECT_TRUE(DeskWindows().empty());
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr) << "the program ends with the last desk";
}

TEST_F(Desks, ExitAndAnotherSceneCloseEveryDesk)
{
    struct Case
    {
        std::wstring_view menu;
        std::wstring_view item;
    };
    for (const Case& c : {Case{L"File", L"Exit"}, Case{L"Scene", L"Editor"}})
    {
        CFrameWnd& first = Open(L"bars");
        user.Keys({VK_CONTROL, 'N'}).Keys({VK_CONTROL, 'N'});
        ASSERT_EQ(DeskWindows().size(), 3u);
        // The desk opened last is active, so the first is brought forward to give the command.
        // Closing must reach the other two from there.
        first.ActivateFrame();
        user.Settle().Choose({c.menu, c.item});
        EXPECT_TRUE(DeskWindows().empty()) << ToUtf8(c.item);
    }
}
} // namespace
