#include "../core/BarFixture.h"
#include "SplitterFixture.h"

#include <OrvelCommon/KTRegistry.h>
#include <OrvelUI/bars/splitters/GAXSplitterBar.h>
#include <OrvelUI/controls/buttons/GAXButton.h>

namespace
{
constexpr UINT kBarID = 300;
constexpr UINT kCharts = 71, kTides = 72;
constexpr LPCWSTR kProfile = L"SplitterBars";

class OpenSplitterBar : public GAXSplitterBar
{
public:
    /// The middle of the sizing edge that faces the frame's middle, on the screen.
    CPoint InnerEdge(UINT nHitTest) const
    {
        CRect rect;
        EXPECT_TRUE(GetEdgeRect(GetWindowRect(), nHitTest, rect));
        return rect.CenterPoint();
    }
};

class SplitterBar : public BarTest
{
protected:
    OpenSplitterBar& NewSplitterBar(int nSide, BOOL bUsingMgr, UINT nID = kBarID)
    {
        auto& bar = static_cast<OpenSplitterBar&>(*bars.emplace_back(std::make_unique<OpenSplitterBar>()));
        EXPECT_TRUE(bar.Create(nID, pFrame, nSide, 200, bUsingMgr, nullptr));
        user.Settle();
        return bar;
    }

    /// A bar at the right with two splitter windows, 200 and 260 wide, the first in front.
    OpenSplitterBar& ShelvesBar()
    {
        OpenSplitterBar& bar = NewSplitterBar(GAXSplitterBar::SideRight, TRUE);
        EXPECT_TRUE(bar.AddSplitterCtrl(new GAXSplitterWnd, L"Charts", kCharts, 200));
        EXPECT_TRUE(bar.AddSplitterCtrl(new GAXSplitterWnd, L"Tides", kTides, 260));
        EXPECT_TRUE(bar.MakeSplitterCtrlTopMost(kCharts));
        user.Settle();
        return bar;
    }

    static CString Section() { return CControlBarInfo::SectionOf(kProfile, 0); }

    KTRegistry& registry = *KTAppRegistry::GetAppUser();
};

TEST_F(SplitterBar, ARightBarDocksAtTheRightCannotFloatAndHasItsSelectorsThere)
{
    OpenSplitterBar& bar = ShelvesBar();
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(bar.m_hWnd)), static_cast<int>(AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_FALSE(bar.FloatingEnabled());
    GAXSplitterWndMgr& manager = bar.GetSplitterWndMgr();
    EXPECT_EQ(manager.GetControlPanel(), GAXSplitterWndMgr::PanelRight);
    EXPECT_EQ(::GetParent(manager.m_hWnd), bar.m_hWnd);
    EXPECT_EQ(CRect(WindowRectIn(manager.m_hWnd, bar.m_hWnd)), bar.GetClientRect());
    const CRect rcButton = WindowRectIn(manager.SplitterCtrlFromID(kTides)->m_pButton->m_hWnd, manager.m_hWnd);
    EXPECT_EQ(rcButton.right, manager.GetClientRect().right);

    OpenSplitterBar other;
    EXPECT_FALSE(other.Create(kBarID + 1, nullptr, GAXSplitterBar::SideLeft, 200, FALSE, nullptr));
}

TEST_F(SplitterBar, OperationsOfTheOtherModeAreRefused)
{
    OpenSplitterBar& single = NewSplitterBar(GAXSplitterBar::SideLeft, FALSE);
    EXPECT_EQ(::GetDlgCtrlID(::GetParent(single.m_hWnd)), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_TRUE(single.AddPage(NewPageWindow(pFrame->m_hWnd, 1), 1, 40));
    EXPECT_EQ(single.GetSplitterCtrl().GetPageCount(), 1);
    auto* pStray = new GAXSplitterWnd;
    EXPECT_FALSE(single.AddSplitterCtrl(pStray, L"Stray", kCharts, 100));
    delete pStray;
    EXPECT_FALSE(single.AddPage(kCharts, nullptr, 2, 40));
    EXPECT_FALSE(single.DelPage(kCharts, 1));
    EXPECT_FALSE(single.MakeSplitterCtrlTopMost(kCharts));
    EXPECT_TRUE(single.DelPage(1));

    OpenSplitterBar& shelves = ShelvesBar();
    CWnd* pPage = NewPageWindow(pFrame->m_hWnd, 3);
    EXPECT_FALSE(shelves.AddPage(pPage, 3, 40));
    EXPECT_TRUE(shelves.AddPage(kTides, pPage, 3, 40));
    EXPECT_FALSE(shelves.DelPage(3));
    EXPECT_FALSE(shelves.DelPage(99, 3));
    EXPECT_TRUE(shelves.DelPage(kTides, 3));
}

TEST_F(SplitterBar, TheSingleSplitterWindowTellsItsObserversWithItsOwnIdentifier)
{
    OpenSplitterBar& single = NewSplitterBar(GAXSplitterBar::SideLeft, FALSE);
    GAXSplitterWnd& splitter = single.GetSplitterCtrl();
    EXPECT_EQ(splitter.GetDlgCtrlID(), static_cast<int>(GAXSplitterBar::kSplitterID));
    Observer observer;
    ASSERT_TRUE(splitter.AddObserver(&observer));
    observer.AddBroadcast(&splitter);
    splitter.ShowWindow(SW_HIDE);
    EXPECT_THAT(observer.heard,
                testing::ElementsAre(std::pair{GAXSplitterBar::kSplitterID, GAXSplitterWnd::kNotifyHidden}));
    splitter.DelObservers();
}

TEST_F(SplitterBar, EachSplitterWindowKeepsTheWidthTheUserGaveTheBarWhileItWasInFront)
{
    OpenSplitterBar& bar = ShelvesBar();
    const int nChartsWidth = bar.GetWindowRect().Width();
    user.Press(bar.InnerEdge(HTLEFT)).MoveBy(-40, 0).Release();
    EXPECT_EQ(bar.GetWindowRect().Width(), nChartsWidth + 40);

    user.Click(bar.GetSplitterWndMgr().SplitterCtrlFromID(kTides)->m_pButton->m_hWnd);
    EXPECT_EQ(bar.GetWindowRect().Width(), nChartsWidth + 60);
    bar.MakeSplitterCtrlTopMost(kCharts);
    user.Settle();
    EXPECT_EQ(bar.GetWindowRect().Width(), nChartsWidth + 40);

    // A saved layout carries each window's own size.
    GAXSplitterBarInfo info;
    ASSERT_TRUE(bar.GetBarInfo(&info));
    ASSERT_EQ(info.m_splitterCtrls.size(), 2u);
    EXPECT_EQ(info.m_splitterCtrls.at(kTides)->m_nDockVertX - info.m_splitterCtrls.at(kCharts)->m_nDockVertX, 20);
    EXPECT_EQ(info.m_lVisibleSplitterID, static_cast<int32_t>(kCharts));
}

TEST_F(SplitterBar, ASavedBarWritesSixValuesPerSplitterWindowAndReadsThemBack)
{
    OpenSplitterBar& bar = ShelvesBar();
    ASSERT_TRUE(bar.GetSplitterWndMgr().HideSplitterCtrl(kTides));
    GAXSplitterBarInfo info;
    ASSERT_TRUE(bar.GetBarInfo(&info));
    ASSERT_TRUE(info.SaveState(kProfile, 0));
    EXPECT_EQ(registry.GetInt(Section(), L"lNumSplitterCtrls"), 2);
    EXPECT_EQ(registry.GetInt(Section(), L"bUsingMgr"), 1);
    EXPECT_EQ(registry.GetInt(Section(), L"PanelInfo"), 2);
    for (const LPCWSTR pszIndex : {L"0", L"1"})
        for (const LPCWSTR pszValue :
             {L"lID", L"szDockHorzX", L"szDockHorzY", L"szDockVertX", L"szDockVertY", L"bVisible"})
        {
            DWORD dwValue = 0;
            EXPECT_TRUE(registry.Get(Section(), CString(L"SplitterCtrl Num ") + pszIndex + L" " + pszValue, dwValue))
                << pszIndex << pszValue;
        }

    GAXSplitterBarInfo loaded;
    ASSERT_TRUE(loaded.LoadState(kProfile, 0, nullptr));
    EXPECT_EQ(loaded.m_bUsingMgr, 1);
    EXPECT_EQ(loaded.m_lVisibleSplitterID, static_cast<int32_t>(kCharts));
    EXPECT_EQ(loaded.GetNumVisibleSplitterCtrls(), 1);
    ASSERT_EQ(loaded.m_splitterCtrls.size(), 2u);
    EXPECT_EQ(loaded.m_splitterCtrls.at(kTides)->m_nDockVertX, 260);
    EXPECT_EQ(loaded.m_splitterCtrls.at(kTides)->m_nDockVertY, -1);
    EXPECT_EQ(loaded.m_splitterCtrls.at(kTides)->m_bVisible, 0);
}

TEST_F(SplitterBar, AStoredCountBeyondTheEntriesEndsAtTheFirstAbsentOne)
{
    GAXSplitterBarInfo info;
    ASSERT_TRUE(info.SaveState(kProfile, 0));
    registry.Set(Section(), L"lNumSplitterCtrls", 1000000);
    registry.DeleteValue(Section(), L"lVisibleSplitterID");
    registry.Set(Section(), L"SplitterCtrl Num 0 lID", 5);
    registry.Set(Section(), L"SplitterCtrl Num 0 szDockVertX", 120);
    // The same identifier again replaces the first entry.
    registry.Set(Section(), L"SplitterCtrl Num 1 lID", 5);
    registry.Set(Section(), L"SplitterCtrl Num 1 szDockVertX", 140);

    GAXSplitterBarInfo loaded;
    EXPECT_TRUE(loaded.LoadState(kProfile, 0, nullptr));
    ASSERT_EQ(loaded.m_splitterCtrls.size(), 1u);
    EXPECT_EQ(loaded.m_splitterCtrls.at(5)->m_nDockVertX, 140);
    // Without " bVisible" an entry is visible; without "lVisibleSplitterID" the shown one reads 0.
    EXPECT_EQ(loaded.m_splitterCtrls.at(5)->m_bVisible, 1);
    EXPECT_EQ(loaded.m_lVisibleSplitterID, 0);
}

TEST_F(SplitterBar, ARecordAppliesWhatTheManagerHoldsAndABaseRecordOnlyItsBasePart)
{
    OpenSplitterBar& bar = ShelvesBar();
    GAXSplitterBarInfo info;
    ASSERT_TRUE(bar.GetBarInfo(&info));
    info.m_splitterCtrls.at(kTides)->m_nDockVertX = 300;
    info.m_splitterCtrls[99] = std::make_unique<GAXSplitterBarInfo::tagSplitterCtrlInfo>();
    info.m_lVisibleSplitterID = kTides;
    bar.SetBarInfo(&info, pFrame);
    EXPECT_EQ(bar.GetSplitterWndMgr().SplitterCtrlFromID(kTides)->m_szDockVert.cx, 300);
    EXPECT_EQ(bar.GetSplitterWndMgr().GetCurrentVisibleSplitterCtrl()->m_nID, kTides);
    EXPECT_EQ(bar.GetSplitterWndMgr().SplitterCtrlFromID(99), nullptr);

    GAXControlBarInfo base;
    ASSERT_TRUE(bar.GetBarInfo(&base));
    bar.SetBarInfo(&base, pFrame);
    EXPECT_TRUE(bar.IsUsingManager());
}

TEST_F(SplitterBar, ABarMadeFromAManagerRecordHasItsManager)
{
    OpenSplitterBar& bar = ShelvesBar();
    GAXSplitterBarInfo info;
    ASSERT_TRUE(bar.GetBarInfo(&info));
    info.m_nBarID = kBarID + 1;

    auto& made = static_cast<GAXSplitterBar&>(*bars.emplace_back(std::make_unique<GAXSplitterBar>()));
    made.SetBarInfo(&info, pFrame);
    ASSERT_TRUE(::IsWindow(made.m_hWnd));
    EXPECT_TRUE(made.IsUsingManager());
    EXPECT_TRUE(::IsWindow(made.GetSplitterWndMgr().m_hWnd));
    EXPECT_FALSE(::IsWindow(made.GetSplitterCtrl().m_hWnd));
}
} // namespace

namespace
{
TEST_F(SplitterBar, TakingOutEverySplitterWindowHidesTheBarAndOfferingOneShowsIt)
{
    OpenSplitterBar& bar = ShelvesBar();
    GAXSplitterWndMgr& manager = bar.GetSplitterWndMgr();
    EXPECT_TRUE(manager.HideSplitterCtrl(kCharts));
    user.Settle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(manager.GetControlPanel(), GAXSplitterWndMgr::PanelNone);
    EXPECT_TRUE(manager.HideSplitterCtrl(kTides));
    user.Settle();
    EXPECT_FALSE(bar.IsWindowVisible());

    EXPECT_TRUE(manager.ShowSplitterCtrl(kTides));
    user.Settle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(manager.GetCurrentVisibleSplitterCtrl()->m_nID, kTides);
}
} // namespace
