#include "SplitterFixture.h"

#include <OrvelUI/bars/splitters/GAXSplitterWndMgr.h>
#include <OrvelUI/controls/buttons/GAXButton.h>

namespace
{
constexpr UINT kManagerID = 60;
constexpr UINT kLayers = 61, kChannels = 62, kPaths = 63;

class SplitterWndMgr : public UiTest
{
protected:
    SplitterWndMgr()
    {
        EXPECT_TRUE(
            manager.Create(CWnd::FromHandle(host), CRect(0, 0, 300, 400), GAXSplitterWndMgr::PanelLeft, kManagerID));
        for (const auto& [nID, pszName] : {std::pair{kLayers, L"Layers"}, {kChannels, L"Channels"}, {kPaths, L"Paths"}})
            EXPECT_TRUE(manager.AddSplitterCtrl(new GAXSplitterWnd, pszName, nID, 180 + static_cast<long>(nID)));
        user.Settle();
    }

    GAXSplitterWndMgr::tagSplitterWnd& Entry(UINT nID) const { return *manager.SplitterCtrlFromID(nID); }
    HWND Button(UINT nID) const { return Entry(nID).m_pButton->m_hWnd; }
    CRect ButtonPlace(UINT nID) const { return WindowRectIn(Button(nID), manager.m_hWnd); }
    UINT Front() const
    {
        const auto* pEntry = manager.GetCurrentVisibleSplitterCtrl();
        return pEntry ? pEntry->m_nID : 0;
    }
    bool Shows(HWND hWnd) const { return ::IsWindowVisible(hWnd) != FALSE; }
    HWND ScrollDown() const { return ::GetDlgItem(manager.m_hWnd, 3008); }
    HWND ScrollUp() const { return ::GetDlgItem(manager.m_hWnd, 3007); }

    HostWindow host;
    GAXSplitterWndMgr manager;
};

TEST_F(SplitterWndMgr, SelectorButtonsStandInAColumnAtThePanelSide)
{
    const int nColumn = manager.GetButtonWidth();
    EXPECT_EQ(nColumn, Entry(kPaths).m_rcCaption.Width() + 6);
    // The caption bitmap is the text turned a quarter: as wide as the text is high.
    EXPECT_GT(Entry(kChannels).m_rcCaption.Height(), Entry(kChannels).m_rcCaption.Width());
    int y = 0;
    for (const UINT nID : {kLayers, kChannels, kPaths})
    {
        EXPECT_EQ(ButtonPlace(nID), CRect(0, y, nColumn, y + Entry(nID).m_rcCaption.Height() + 16));
        y += Entry(nID).m_rcCaption.Height() + 16;
    }
    EXPECT_EQ(CRect(WindowRectIn(Entry(kLayers).m_pSplitterWnd->m_hWnd, manager.m_hWnd)),
              CRect(nColumn + 6, 0, 300, 400));
    EXPECT_EQ(Entry(kChannels).m_szDockVert, CSize(180 + kChannels, -1));
}

TEST_F(SplitterWndMgr, ClickingASelectorButtonBringsItsSplitterWindowToTheFront)
{
    EXPECT_EQ(Front(), 0u);
    user.Click(Button(kChannels));
    EXPECT_EQ(Front(), kChannels);
    EXPECT_EQ(manager.GetSelectedControlPanelBtn(), kChannels);
    EXPECT_FALSE(Shows(Entry(kLayers).m_pSplitterWnd->m_hWnd));
    user.Click(Button(kChannels));
    EXPECT_TRUE(Entry(kChannels).m_pButton->IsChecked());

    // A command with an entry's ID, from any source, does the same.
    manager.SendMessage(WM_COMMAND, kPaths, 0);
    EXPECT_EQ(Front(), kPaths);
    EXPECT_FALSE(Entry(kChannels).m_pButton->IsChecked());
    EXPECT_EQ(manager.MakeSplitterCtrlTopMost(99, TRUE), 0);
    EXPECT_FALSE(manager.SelectControlPanelBtn(99));
}

TEST_F(SplitterWndMgr, TakingOutTheFrontWindowBringsTheNextOrThePreviousAndTheLastOneLosesThePanel)
{
    manager.SelectControlPanelBtn(kChannels);
    EXPECT_TRUE(manager.HideSplitterCtrl(kChannels));
    EXPECT_EQ(Front(), kPaths);
    EXPECT_FALSE(Shows(Button(kChannels)));
    EXPECT_TRUE(manager.HideSplitterCtrl(kPaths));
    EXPECT_EQ(Front(), kLayers);
    EXPECT_EQ(manager.GetControlPanel(), GAXSplitterWndMgr::PanelNone);
    EXPECT_FALSE(Shows(Button(kLayers)));
    EXPECT_EQ(CRect(WindowRectIn(Entry(kLayers).m_pSplitterWnd->m_hWnd, manager.m_hWnd)), CRect(0, 0, 300, 400));
    EXPECT_EQ(manager.GetVisibleSplitterCtrlCount(), 1);
    EXPECT_EQ(manager.InvisibleSplitterCtrlFromIndex(1), &Entry(kPaths));

    // A new splitter window does not bring the panel back; offering one again does.
    EXPECT_TRUE(manager.AddSplitterCtrl(new GAXSplitterWnd, L"History", 64, 150));
    EXPECT_EQ(manager.GetControlPanel(), GAXSplitterWndMgr::PanelNone);
    EXPECT_TRUE(manager.ShowSplitterCtrl(kPaths));
    EXPECT_EQ(manager.GetControlPanel(), GAXSplitterWndMgr::PanelLeft);
    EXPECT_TRUE(Shows(Button(kLayers)));
    EXPECT_TRUE(Shows(Button(kPaths)));
    EXPECT_EQ(Front(), kLayers);
    EXPECT_FALSE(manager.HideSplitterCtrl(99));
    EXPECT_FALSE(manager.ShowSplitterCtrl(99));
}

TEST_F(SplitterWndMgr, TakingOutEveryWindowWithoutAHostingBarLeavesNothingInFront)
{
    for (const UINT nID : {kLayers, kChannels, kPaths})
        EXPECT_TRUE(manager.HideSplitterCtrl(nID));
    EXPECT_EQ(Front(), 0u);
    EXPECT_TRUE(manager.ShowSplitterCtrl(kChannels));
    EXPECT_EQ(Front(), kChannels);
}

TEST_F(SplitterWndMgr, ASplitterWindowOfferedBeforeTheManagerHasAWindowIsRefusedAndReported)
{
    GAXSplitterWndMgr unmade;
    auto splitter = std::make_unique<GAXSplitterWnd>();
    {
        ExpectedReports reports(Report::Contract);
        EXPECT_FALSE(unmade.AddSplitterCtrl(splitter.get(), L"Layers", kLayers, 180));
        EXPECT_EQ(reports.Count(), 1);
    }
    EXPECT_FALSE(unmade.SplitterCtrlFromID(kLayers));
    EXPECT_EQ(unmade.GetButtonWidth(), 0);
}

TEST_F(SplitterWndMgr, ScrollButtonsAppearWhenTheSelectorsDoNotFitAndGoWhenTheyDo)
{
    const int nColumn = manager.GetButtonWidth();
    const int nFirstHeight = Entry(kLayers).m_rcCaption.Height() + 16;
    manager.MoveWindow(CRect(0, 0, 300, nFirstHeight + 20));
    user.Settle();
    ASSERT_TRUE(Shows(ScrollDown()));
    EXPECT_EQ(CRect(WindowRectIn(ScrollUp(), manager.m_hWnd)), CRect(0, 0, nColumn, nColumn));
    EXPECT_EQ(CRect(WindowRectIn(ScrollDown(), manager.m_hWnd)), CRect(0, nColumn, nColumn, 2 * nColumn));
    EXPECT_EQ(ButtonPlace(kLayers).top, 2 * nColumn + 10);

    user.Click(ScrollDown());
    EXPECT_FALSE(Shows(Button(kLayers)));
    EXPECT_EQ(ButtonPlace(kChannels).top, 2 * nColumn + 10);
    user.Click(ScrollDown()).Click(ScrollDown());
    EXPECT_EQ(ButtonPlace(kPaths).top, 2 * nColumn + 10);
    user.Click(ScrollUp());
    EXPECT_EQ(ButtonPlace(kChannels).top, 2 * nColumn + 10);

    manager.MoveWindow(CRect(0, 0, 300, 600));
    user.Settle();
    EXPECT_FALSE(Shows(ScrollDown()));
    EXPECT_EQ(ButtonPlace(kLayers).top, 0);
}
} // namespace
