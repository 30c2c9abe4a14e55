#include "ShowcaseTest.h"

#include <scenes/bars/BarsIds.h>

#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/bars/frames/GAXTopLevelFrame.h>

namespace
{
using BarsScene = ShowcaseTest;

TEST_F(BarsScene, TheArrangementLastsUntilTheNextStart)
{
    Open(L"bars");
    const auto bar = [&](UINT nID) -> CWnd& { return *Frame().GetControlBar(nID); };
    user.Drag(At(bar(ID_BAR_NOTES), -8, 40), Frame()).Keys({VK_CONTROL, '3'});
    const CRect rcNotes = bar(ID_BAR_NOTES).GetWindowRect();
    const CRect rcCharacters = bar(ID_BAR_CHARACTERS).GetWindowRect();

    Open(L"bars");
    EXPECT_NE(VisibleWindowTitled(L"Notes"), nullptr);
    EXPECT_EQ(bar(ID_BAR_NOTES).GetWindowRect(), rcNotes);
    EXPECT_EQ(bar(ID_BAR_CHARACTERS).GetWindowRect(), rcCharacters);
    EXPECT_FALSE(bar(ID_BAR_CHAPTERS).IsWindowVisible());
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
        if (::IsWindowVisible(hWnd) && TextOf(hWnd).starts_with(L"The Tide Table"))
            desks.push_back(hWnd);
    }
    return desks;
}

TEST_F(Desks, ThreeDesksAreArrangedInColumnsAndCloseTogether)
{
    Open(L"bars");
    user.Keys({VK_CONTROL, 'N'}).Keys({VK_CONTROL, 'N'});
    ASSERT_EQ(DeskWindows().size(), 3u);

    user.Choose({L"Window", L"Arrange"});
    std::vector<int> lefts;
    for (const HWND hDesk : DeskWindows())
        lefts.push_back(ScreenRectOf(hDesk).left);
    std::ranges::sort(lefts);
    const CRect rcWork = Kernel::SPIGetWorkArea();
    EXPECT_THAT(lefts, testing::ElementsAre(rcWork.left, rcWork.left + rcWork.Width() / 3,
                                            rcWork.left + rcWork.Width() / 3 * 2));

    CObList list;
    GAXTopLevelFrame::GetCopyTLFListStatic(list);
    ASSERT_EQ(list.GetCount(), 3);
    const auto* pSecond = static_cast<GAXTopLevelFrame*>(list.GetAt(list.FindIndex(1)));
    user.Keys({VK_MENU, 'W'}).Key('2');
    EXPECT_EQ(::GetActiveWindow(), pSecond->m_hWnd);
    user.Keys({VK_MENU, 'W'});
    const UINT nSecondEntry = GAXTopLevelFrame::kFirstWindowEntry + 1;
    EXPECT_TRUE(::GetMenuState(OpenMenu(), nSecondEntry, MF_BYCOMMAND) & MF_CHECKED);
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
        first.ActivateFrame();
        user.Settle().Choose({c.menu, c.item});
        EXPECT_TRUE(DeskWindows().empty()) << ToUtf8(c.item);
    }
}
} // namespace
