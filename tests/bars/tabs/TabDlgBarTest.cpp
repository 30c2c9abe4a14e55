#include "../core/BarFixture.h"
#include "TabsTestIds.h"

#include <support/Reports.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>
#include <OrvelUI/bars/tabs/GAXDockContext.h>
#include <OrvelUI/bars/tabs/GAXStudioBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>
#include <OrvelUI/foundation/GAXDialog.h>
#include <OrvelUI/foundation/GAXMessages.h>

#include <vector>

using testing::ElementsAre;

namespace
{
using ResizeDim = GAXTabDlgCtrl::tagResizeDim;

/// Whether a host can give a tab data of its own, which the control would take for a resize record.
template <class Tabs>
constexpr bool kTakesHostData = requires(Tabs& tabs)
{
    tabs.AddTab(1L, 0L, CString(), TRUE, 0U, 0U, CSize(), static_cast<void*>(nullptr), TRUE, TRUE);
};
static_assert(kTakesHostData<GAXTabCtrl>);
static_assert(!kTakesHostData<GAXTabDlgCtrl>, "every tab of a tab-dialog control must carry a resize record");

std::vector<long> Order(const GAXTabCtrl& tabs)
{
    std::vector<long> ids;
    for (long n = 0; n < tabs.GetTabCount(); ++n)
        ids.push_back(tabs.IDFromIndex(n));
    return ids;
}

/// A host's control whose page checks misbehave once when told to.
class UnrulyTabs : public GAXTabDlgCtrl
{
public:
    BOOL ValidateResizeWidth(long& lDelta, int bLeftEdge) override
    {
        if (const auto pfn = std::exchange(pfnOnWidthCheck, nullptr))
            pfn();
        return GAXTabDlgCtrl::ValidateResizeWidth(lDelta, bLeftEdge);
    }
    long ValidateHeight() override
    {
        if (const auto pfn = std::exchange(pfnOnHeightCheck, nullptr))
            pfn();
        return GAXTabDlgCtrl::ValidateHeight();
    }

    void (*pfnOnWidthCheck)() = nullptr;
    void (*pfnOnHeightCheck)() = nullptr;
};

class UnrulyBar : public GAXTabDlgControlBar
{
public:
    GAXTabDlgCtrl* CreateTabDlgCtrl() override
    {
        if (!m_pTabCtrl && m_hWnd)
        {
            auto* pTabs = new UnrulyTabs;
            if (pTabs->Create(this, m_rcClient, WS_CHILD | WS_VISIBLE, kTabCtrlID))
                m_pTabCtrl = pTabs;
            else
                delete pTabs;
        }
        return GAXTabDlgControlBar::CreateTabDlgCtrl();
    }
    UnrulyTabs& Tabs() { return static_cast<UnrulyTabs&>(*m_pTabCtrl); }
};

class TabDlgBars : public UiTest
{
protected:
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC;

    ~TabDlgBars() override { Close(); }

    void Close()
    {
        if (pFrame)
            std::exchange(pFrame, nullptr)->DestroyWindow();
        pManager.reset();
    }

    /// A docked bar of the manager, with its tabs, each carrying one page whose ID is the tab's plus 100.
    template <class Bar = GAXTabDlgControlBar>
    Bar& NewBar(UINT nDockBarID, std::initializer_list<long> tabs, ResizeDim dim = {})
    {
        auto* pBar = new Bar;
        pBar->SetManager(pManager.get());
        EXPECT_TRUE(pBar->Create(GAXControlBar::GetUniqueBarID(pFrame, 100), L"Tools", pFrame, CSize(260, 200), TRUE,
                                 TRUE, FALSE, kStyle));
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(pBar, nDockBarID);
        GAXTabDlgCtrl* pTabs = pBar->CreateTabDlgCtrl();
        if (dim.rect.IsRectEmpty())
            dim.rect = CRect(0, 0, 200, 120);
        for (const long lID : tabs)
        {
            EXPECT_TRUE(pTabs->AddTab(lID, pTabs->GetTabCount(), CString::Formatted(L"Tab %ld", lID), TRUE, 0, 0,
                                      CSize(), dim, FALSE, lID == *tabs.begin(), TRUE));
            Page(lID + 100);
            EXPECT_TRUE(pManager->AttachDialogToTab(lID, lID + 100));
        }
        user.Settle();
        return *pBar;
    }

    GAXDialog* Page(UINT nDlgID)
    {
        if (GAXDialog* pDlg = pManager->GetRegisteredDialog(nDlgID))
            return pDlg;
        auto* pDlg = new GAXDialog(IDD_TABDLG_PAGE);
        EXPECT_TRUE(pManager->RegisterDialog(nDlgID, pDlg));
        return pDlg;
    }

    static POINT TabOf(const GAXTabDlgCtrl& tabs, long lID)
    {
        const CRect rect = tabs.GetTabAreaFromID(lID);
        CPoint pt = rect.CenterPoint();
        tabs.ClientToScreen(&pt);
        return pt;
    }

    static GAXMiniDockFrameWnd* FloatingFrameOf(const GAXControlBar& bar)
    {
        return dynamic_cast<GAXMiniDockFrameWnd*>(bar.GetParentFrame());
    }

    DockingFrame* pFrame = DockingFrame::Open();
    std::unique_ptr<GAXTabDlgControlBarMgr> pManager = std::make_unique<GAXTabDlgControlBarMgr>();
};

// ---- The control's pages

TEST_F(TabDlgBars, TheTopMostPageShowsWhileItsTabIsSelected)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2});
    GAXTabDlgCtrl& tabs = *bar.GetTabDlgCtrl();
    GAXDialog* pFirst = pManager->GetRegisteredDialog(101);
    EXPECT_TRUE(pFirst->IsWindowVisible());
    EXPECT_FALSE(pManager->GetRegisteredDialog(102)->IsWindowVisible());
    EXPECT_EQ(WindowRectIn(*pFirst, tabs.m_hWnd), tabs.GetClientDim());

    // A second page on the selected tab comes to the top; the first can be brought back.
    GAXDialog* pSecond = Page(150);
    ASSERT_TRUE(pManager->AttachDialogToTab(1, 150));
    EXPECT_TRUE(pSecond->IsWindowVisible());
    EXPECT_FALSE(pFirst->IsWindowVisible());
    EXPECT_TRUE(tabs.MakeDlgTopMost(1, 101));
    EXPECT_TRUE(pFirst->IsWindowVisible());
    EXPECT_FALSE(pSecond->IsWindowVisible());
    EXPECT_FALSE(tabs.MakeDlgTopMost(1, 101));
    EXPECT_EQ(tabs.GetDlgCount(1), 2);
    EXPECT_EQ(tabs.GetDlgCtrl(1, 101, IDC_TABDLG_LOW)->GetDlgCtrlID(), IDC_TABDLG_LOW);

    // The same dialog ID twice, a missing tab and a null page are refused.
    EXPECT_FALSE(tabs.AttachDialog(1, 150, pSecond));
    EXPECT_FALSE(tabs.AttachDialog(9, 160, Page(160)));
    EXPECT_FALSE(tabs.AttachDialog(1, 161, nullptr));

    user.Click(TabOf(tabs, 2));
    EXPECT_TRUE(pManager->GetRegisteredDialog(102)->IsWindowVisible());
    EXPECT_FALSE(pFirst->IsWindowVisible());
    EXPECT_EQ(TextOf(bar), L"Tab 2");
}

TEST_F(TabDlgBars, APageThatCannotBeCreatedIsNotAttached)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1});
    auto* pPopup = new GAXDialog(IDD_TABDLG_POPUP);
    ASSERT_TRUE(pManager->RegisterDialog(200, pPopup));
    {
        ExpectedReports reports(Report::Contract);
        EXPECT_FALSE(pManager->AttachDialogToTab(1, 200));
    }
    EXPECT_EQ(bar.GetTabDlgCtrl()->GetDlgCount(1), 1);
    EXPECT_EQ(bar.GetTabDlgCtrl()->GetDlgFromID(1, 200), nullptr);
    EXPECT_FALSE(pManager->RegisterDialog(201, nullptr));
    GAXDialog other(IDD_TABDLG_PAGE);
    EXPECT_FALSE(pManager->RegisterDialog(200, &other));
}

TEST_F(TabDlgBars, DialogUnitsBecomePixelsAndRefusedTabsKeepNothing)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1});
    GAXTabDlgCtrl& tabs = *bar.GetTabDlgCtrl();
    const LONG nUnits = ::GetDialogBaseUnits();
    ASSERT_TRUE(tabs.AddTab(2, 1, L"Units", TRUE, 0, 0, CSize(), {CRect(0, 0, 100, 50), 200, -1, 40, -1, TRUE}, TRUE,
                            FALSE, TRUE));
    const GAXTabDlgCtrl::tagResizeRecord& record = *tabs.ResizeRecordOf(2);
    EXPECT_EQ(CRect(record.rcPage), CRect(0, 0, 100 * LOWORD(nUnits) / 4, 50 * HIWORD(nUnits) / 8));
    EXPECT_EQ(record.lMaxWidth, 200 * LOWORD(nUnits) / 4);
    EXPECT_EQ(record.lMaxHeight, -1);
    EXPECT_EQ(record.lMinWidth, 40 * LOWORD(nUnits) / 4);
    EXPECT_TRUE(record.bResizable);
    // A duplicate ID and a bad index are refused, and the record made for them goes.
    EXPECT_FALSE(tabs.AddTab(2, 0, L"Again", TRUE, 0, 0, CSize(), {}, FALSE, FALSE, TRUE));
    EXPECT_FALSE(tabs.AddTab(3, 9, L"Far", TRUE, 0, 0, CSize(), {}, FALSE, FALSE, TRUE));
    EXPECT_THAT(Order(tabs), ElementsAre(1, 2));
}

TEST_F(TabDlgBars, PageLimitsHoldTheDragAndTheHeight)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1}, {CRect(0, 0, 200, 120), 300, 300, 100, 100, FALSE});
    GAXTabDlgCtrl& tabs = *bar.GetTabDlgCtrl();
    GAXTabDlgCtrl::tagResizeRecord& record = *tabs.ResizeRecordOf(1);

    struct Case
    {
        long lHeight, lMin, lMax, lExpected;
    };
    for (const Case& c :
         {Case{80, 100, 300, 20}, {320, 100, 300, -20}, {200, 100, 300, 0}, {80, -1, 300, 0}, {320, 100, -1, 0}})
    {
        record.rcPage = CRect(0, 0, 200, c.lHeight);
        record.lMinHeight = c.lMin;
        record.lMaxHeight = c.lMax;
        EXPECT_EQ(tabs.ValidateHeight(), c.lExpected) << c.lHeight << " " << c.lMin << " " << c.lMax;
    }

    // Width 200 between 100 and 300. The answer is what the edge's start moves by to land on the limit.
    struct Drag
    {
        long lDelta;
        int bLeftEdge;
        BOOL bLimited;
        long lAnswer;
    };
    record.rcPage = CRect(0, 0, 200, 200);
    for (const Drag& d : {Drag{150, FALSE, TRUE, -100},
                          {-150, FALSE, TRUE, 100},
                          {-150, TRUE, TRUE, -100},
                          {150, TRUE, TRUE, 100},
                          {50, FALSE, FALSE, 50},
                          {-50, TRUE, FALSE, -50}})
    {
        long lDelta = d.lDelta;
        EXPECT_EQ(tabs.ValidateResizeWidth(lDelta, d.bLeftEdge), d.bLimited) << d.lDelta << " " << d.bLeftEdge;
        EXPECT_EQ(lDelta, d.lAnswer) << d.lDelta << " " << d.bLeftEdge;
    }
    record.lMinWidth = -1;
    long lShrink = -20;
    EXPECT_FALSE(tabs.ValidateResizeWidth(lShrink, FALSE));
    // A docked bar has no limits.
    long lDelta = 500;
    EXPECT_FALSE(pManager->ValidateResizeWidth(&bar, lDelta, FALSE));
    EXPECT_EQ(pManager->ValidateHeight(&bar), 0);
}

// ---- Hiding and showing

TEST_F(TabDlgBars, HidingTheLastTabHidesTheBarAndShowingOneBringsItBack)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2});
    EXPECT_TRUE(pManager->HideTab(1));
    user.Settle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(pManager->HideTab(2));
    user.Settle();
    EXPECT_FALSE(bar.IsWindowVisible());
    int bVisible = TRUE;
    EXPECT_TRUE(pManager->TabVisible(2, bVisible));
    EXPECT_FALSE(bVisible);
    EXPECT_TRUE(pManager->ShowTab(2, -1));
    user.Settle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_FALSE(pManager->HideTab(7));
}

TEST_F(TabDlgBars, ClosingAFloatingBarHidesItsTabsForLater)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2, 3});
    bar.FloatControlBar(pFrame, CPoint(700, 200));
    user.Settle();
    GAXMiniDockFrameWnd* pFloating = FloatingFrameOf(bar);
    ASSERT_TRUE(pFloating);
    pFloating->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    user.Settle();
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(bar.GetTabDlgCtrl()->GetTabCount(), 0);
    EXPECT_EQ(bar.GetTabDlgCtrl()->GetInvisibleTabCount(), 3);
    EXPECT_TRUE(pManager->ShowTab(2, -1));
    user.Settle();
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_TRUE(pManager->GetRegisteredDialog(102)->IsWindowVisible());
}

// ---- Moving tabs

TEST_F(TabDlgBars, ATabDraggedOntoAnotherBarsTabTakesItsPageAlong)
{
    GAXTabDlgControlBar& source = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2});
    GAXTabDlgControlBar& target = NewBar(AFX_IDW_DOCKBAR_BOTTOM, {3, 4});
    GAXTabDlgCtrl& to = *target.GetTabDlgCtrl();
    user.Drag(TabOf(*source.GetTabDlgCtrl(), 2), TabOf(to, 4));
    EXPECT_THAT(Order(*source.GetTabDlgCtrl()), ElementsAre(1));
    EXPECT_THAT(Order(to), ElementsAre(3, 2, 4));
    long lSelected = -1;
    EXPECT_TRUE(to.GetCurrentSelection(lSelected));
    EXPECT_EQ(lSelected, 2);
    GAXDialog* pPage = pManager->GetRegisteredDialog(102);
    EXPECT_EQ(pPage->GetParent(), &to);
    EXPECT_TRUE(pPage->IsWindowVisible());

    // Onto a tab of its own control, it takes that tab's place.
    user.Drag(TabOf(to, 2), TabOf(to, 4));
    EXPECT_THAT(Order(to), ElementsAre(3, 4, 2));

    // The last tab leaves, and its bar goes.
    const HWND hSource = source.m_hWnd;
    user.Drag(TabOf(*source.GetTabDlgCtrl(), 1), TabOf(to, 3));
    EXPECT_FALSE(::IsWindow(hSource));
    EXPECT_EQ(pManager->GetBarCount(), 1);
    EXPECT_THAT(Order(to), ElementsAre(1, 3, 4, 2));
}

TEST_F(TabDlgBars, ATabDroppedOnTheDesktopFloatsAndComesBack)
{
    GAXTabDlgControlBar& source = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2});
    user.Drag(TabOf(*source.GetTabDlgCtrl(), 2), CPoint(1000, 700));
    GAXTabDlgControlBar* pNew = pManager->GetBarFromTabID(2);
    ASSERT_NE(pNew, &source);
    ASSERT_TRUE(pNew);
    EXPECT_GE(pNew->GetID(), 256u);
    GAXMiniDockFrameWnd* pFloating = FloatingFrameOf(*pNew);
    ASSERT_TRUE(pFloating);
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_EQ(TextOf(*pFloating), L"Tab 2");
    EXPECT_EQ(pManager->GetRegisteredDialog(102)->GetParent(), pNew->GetTabDlgCtrl());
    // The frame holds the page.
    EXPECT_EQ(pNew->GetTabDlgCtrl()->GetClientDim().Size(), CSize(200, 120));

    const HWND hFloating = *pFloating;
    user.Drag(TabOf(*pNew->GetTabDlgCtrl(), 2), TabOf(*source.GetTabDlgCtrl(), 1));
    user.Settle();
    EXPECT_FALSE(::IsWindow(hFloating) && ::IsWindowVisible(hFloating));
    EXPECT_THAT(Order(*source.GetTabDlgCtrl()), ElementsAre(2, 1));
    EXPECT_EQ(pManager->GetBarCount(), 1);
}

TEST_F(TabDlgBars, TheStudioCommandMovesATabIntoTheStudioBar)
{
    auto* pStudio = new GAXStudioBar;
    pStudio->SetManager(pManager.get());
    ASSERT_TRUE(pStudio->Create(300, pFrame, GAXStudioBar::Right, 180));
    EXPECT_EQ(pStudio->GetDlgCtrlID(), 300);
    EXPECT_EQ(pStudio->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_RIGHT));
    EXPECT_FALSE(pStudio->FloatingEnabled());
    EXPECT_EQ(TextOf(*pStudio), L"GAXSplitterBar");
    pFrame->ShowControlBar(pStudio, FALSE, FALSE);
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1, 2});

    user.RightClick(TabOf(*bar.GetTabDlgCtrl(), 2)).Click(MenuItem(L"Add to studio bar"));
    EXPECT_THAT(Order(*pStudio->GetTabDlgCtrl()), ElementsAre(2));
    EXPECT_TRUE(pStudio->IsWindowVisible());
    EXPECT_EQ(pManager->GetRegisteredDialog(102)->GetParent(), pStudio->GetTabDlgCtrl());

    // The studio bar's own tabs offer no such item, and a tab that the studio holds already cannot come twice.
    user.RightClick(TabOf(*pStudio->GetTabDlgCtrl(), 2));
    const HWND hMenuWnd = VisibleWindowOfClass(L"#32768");
    ASSERT_TRUE(hMenuWnd);
    const auto hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    EXPECT_NE(::GetMenuState(hMenu, GAXTabCtrl::kHideTabCommand, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(::GetMenuState(hMenu, GAXTabDlgCtrl::kAddToStudioCommand, MF_BYCOMMAND), static_cast<UINT>(-1));
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(pManager->DropOnTabCtrl(pStudio, pStudio, pStudio->GetTabDlgCtrl(), 2, 0));
    EXPECT_THAT(Order(*pStudio->GetTabDlgCtrl()), ElementsAre(2));
}

// ---- Floating frames

TEST_F(TabDlgBars, FloatingFramesSnapWithinTheThreshold)
{
    GAXTabDlgControlBar& fixed = NewBar(AFX_IDW_DOCKBAR_TOP, {1});
    GAXTabDlgControlBar& moving = NewBar(AFX_IDW_DOCKBAR_TOP, {2});
    fixed.FloatControlBar(pFrame, CPoint(600, 200));
    moving.FloatControlBar(pFrame, CPoint(100, 200));
    user.Settle();
    const CRect f = FloatingFrameOf(fixed)->GetWindowRect();
    const CSize size = f.Size();

    struct Case
    {
        long lThreshold;
        CPoint corner; // of the moving frame
        bool bSnaps;
        CPoint snapped;
    };
    for (const Case& c : {Case{25, {f.left - 25 - size.cx, f.top + 20}, true, {f.left - size.cx, f.top}},
                          {25, {f.left - 26 - size.cx, f.top}, false, {}},
                          {10, {f.left - 11 - size.cx, f.top}, false, {}},
                          {25, {f.left - 3 - size.cx, f.top + 30}, true, {f.left - size.cx, f.top + 30}},
                          {25, {f.right + 5, f.top}, true, {f.right, f.top}},
                          {25, {f.left + 10, f.bottom + 20}, true, {f.left, f.bottom}},
                          {25, {f.left - size.cx - 3, f.bottom + 100}, false, {}}})
    {
        ASSERT_TRUE(pManager->SetStickyThreshold(c.lThreshold));
        CRect rcSnapped;
        EXPECT_EQ(pManager->ValidateMoveDim(&moving, CRect(c.corner, size), rcSnapped) != FALSE, c.bSnaps)
            << c.corner.x << "," << c.corner.y;
        if (c.bSnaps)
        {
            EXPECT_EQ(rcSnapped, CRect(c.snapped, size)) << c.corner.x << "," << c.corner.y;
        }
    }
    EXPECT_FALSE(pManager->SetStickyThreshold(0));
    EXPECT_EQ(pManager->GetStickyThreshold(), 25);
    // A docked bar does not snap.
    CRect rcSnapped;
    pFrame->DockControlBar(&moving, AFX_IDW_DOCKBAR_TOP);
    EXPECT_FALSE(pManager->ValidateMoveDim(&moving, CRect(CPoint(f.left - 5 - size.cx, f.top), size), rcSnapped));
}

TEST_F(TabDlgBars, ACaptionDragSnapsAndAnEdgeDragStopsAtThePageLimit)
{
    GAXTabDlgControlBar& fixed = NewBar(AFX_IDW_DOCKBAR_TOP, {1});
    GAXTabDlgControlBar& moving = NewBar(AFX_IDW_DOCKBAR_TOP, {2}, {CRect(0, 0, 200, 120), 260, -1, 150, -1, FALSE});
    fixed.FloatControlBar(pFrame, CPoint(700, 200));
    moving.FloatControlBar(pFrame, CPoint(100, 600));
    user.Settle();
    GAXMiniDockFrameWnd* pFixed = FloatingFrameOf(fixed);
    GAXMiniDockFrameWnd* pMoving = FloatingFrameOf(moving);
    ASSERT_TRUE(pFixed && pMoving);
    const CRect f = pFixed->GetWindowRect();
    const CRect before = pMoving->GetWindowRect();

    // Grab the caption 20 pixels in from the left, and let go 10 pixels short of the other frame, 8 lower.
    const CPoint ptGrab = CaptionOf(*pMoving);
    const CSize grab = ptGrab - before.TopLeft();
    user.Press(ptGrab).GlideTo(CPoint(f.left - before.Width() - 10, f.top + 8) + grab).Key(VK_ESCAPE).Release();
    EXPECT_EQ(pMoving->GetWindowRect(), CRect(CPoint(f.left - before.Width(), f.top), before.Size()));

    // A resizable tab: the frame's edge stops where the page is 260 wide.
    moving.GetTabDlgCtrl()->ResizeRecordOf(2)->bResizable = TRUE;
    moving.RefreshBar();
    user.Settle();
    EXPECT_FALSE(pMoving->GetStyle() & MFS_MOVEFRAME);
    const CRect rcFrame = pMoving->GetWindowRect();
    user.Press({rcFrame.right - 2, rcFrame.CenterPoint().y}).MoveBy(150, 0).Release();
    user.Settle();
    EXPECT_EQ(moving.GetTabDlgCtrl()->GetClientDim().Width(), 260);
    user.Press({pMoving->GetWindowRect().left + 1, rcFrame.CenterPoint().y}).MoveBy(300, 0).Release();
    user.Settle();
    EXPECT_EQ(moving.GetTabDlgCtrl()->GetClientDim().Width(), 150);
}

TEST_F(TabDlgBars, AFrameLoopThatTheHostsPageCheckStopsLeavesTheFrameFreeToMoveAgain)
{
    auto& bar = NewBar<UnrulyBar>(AFX_IDW_DOCKBAR_TOP, {1});
    bar.FloatControlBar(pFrame, CPoint(300, 300));
    bar.GetTabDlgCtrl()->ResizeRecordOf(1)->bResizable = TRUE;
    bar.RefreshBar();
    user.Settle();
    GAXMiniDockFrameWnd* pFloating = FloatingFrameOf(bar);
    ASSERT_TRUE(pFloating);
    auto& context = dynamic_cast<GAXDockContext&>(*bar.m_pDockContext);

    struct Case
    {
        const char* pszWhat;
        void (*pfnMisbehave)();
        Report report;
        bool bDuringTheDrag; // else as the frame takes its new size
    };
    for (const Case& c : {Case{"a fault during the drag", TouchForbiddenMemory, Report::Fault, true},
                          {"an exception during the drag", AfxThrowInvalidArgException, Report::Exception, true},
                          {"a fault at the end", TouchForbiddenMemory, Report::Fault, false},
                          {"an exception at the end", AfxThrowInvalidArgException, Report::Exception, false}})
    {
        SCOPED_TRACE(c.pszWhat);
        (c.bDuringTheDrag ? bar.Tabs().pfnOnWidthCheck : bar.Tabs().pfnOnHeightCheck) = c.pfnMisbehave;
        const CPoint ptEdge(pFloating->GetWindowRect().right - 2, pFloating->GetWindowRect().CenterPoint().y);
        {
            // The host starts the resize from a window procedure of its own, which stops what its checks throw.
            const ExpectedReports reports(c.report);
            user.MoveTo(ptEdge);
            const auto answer = user.Start([&] {
                CatchAtBoundary("window procedure", [&] { RunGuarded([&] { context.StartResize(HTRIGHT, ptEdge); }); });
            });
            user.MoveBy(20, 0).Press().Release();
            EXPECT_TRUE(answer.IsDone());
            EXPECT_EQ(reports.Count(), 1);
        }
        EXPECT_EQ(context.GetMode(), GAXDockContext::Idle);
        EXPECT_EQ(::GetCapture(), nullptr);
        // The desktop is no longer locked, so another window can be.
        EXPECT_TRUE(::LockWindowUpdate(*pFloating));
        ::LockWindowUpdate(nullptr);

        // The user can resize the frame again.
        const CRect rcBefore = pFloating->GetWindowRect();
        user.Press({rcBefore.right - 2, rcBefore.CenterPoint().y}).MoveBy(30, 0).Release();
        EXPECT_EQ(pFloating->GetWindowRect().Width(), rcBefore.Width() + 30);
    }
}

TEST_F(TabDlgBars, ADockedBarRefusesTheFrameLoops)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_TOP, {1});
    auto* pContext = dynamic_cast<GAXDockContext*>(bar.m_pDockContext);
    ASSERT_TRUE(pContext);
    pContext->StartDrag(CPoint(300, 300));
    EXPECT_EQ(pContext->GetMode(), GAXDockContext::Idle);
    EXPECT_TRUE(bar.IsDocked());
}

// ---- Layouts

class TabDlgLayouts : public TabDlgBars
{
protected:
    static constexpr int kVersion = 3;

    void Save()
    {
        GAXControlBarMgrList list;
        list.AddMgr(pManager.get());
        ASSERT_TRUE(GAXControlBarMgr::SaveState(L"Test", L"Tabs", pFrame, &list, kVersion, true));
    }

    BOOL Load()
    {
        GAXControlBarMgrList list;
        list.AddMgr(pManager.get());
        const BOOL bLoaded = GAXControlBarMgr::LoadState(L"Test", L"Tabs", pFrame, &list, kVersion);
        user.Settle();
        return bLoaded;
    }

    /// The saved section of the tab-dialog bar's record, told from the frame's other bars by its two visible tabs;
    /// empty when there is none.
    static CString SectionOfTheBarWithTwoVisibleTabs()
    {
        for (int i = 0; i < 40; ++i)
        {
            const CString strBar = CControlBarInfo::SectionOf(L"GAXControlBarMgrInfo\\Test\\Tabs", i);
            if (AfxGetApp()->GetProfileInt(strBar, L"lVisibleTabCount", 0) == 2)
                return strBar;
        }
        return {};
    }

    /// A fresh frame and manager, with the same pages registered.
    void Restart()
    {
        Close();
        pFrame = DockingFrame::Open();
        pManager = std::make_unique<GAXTabDlgControlBarMgr>();
        for (const UINT nDlgID : {101u, 102u, 103u, 104u})
            Page(nDlgID);
    }
};

TEST_F(TabDlgLayouts, TabsPlacesAndSizesComeBackAndClosedTabsCanBeShown)
{
    GAXTabDlgControlBar& docked = NewBar(AFX_IDW_DOCKBAR_LEFT, {1, 2, 3});
    GAXTabDlgControlBar& floating = NewBar(AFX_IDW_DOCKBAR_TOP, {4});
    docked.GetTabDlgCtrl()->SetAppearance(GAXTabCtrl::Appearance3D);
    docked.GetTabDlgCtrl()->SetCurrentSelection(2);
    floating.FloatControlBar(pFrame, CPoint(700, 300));
    user.Settle();
    const CRect rcFloating = FloatingFrameOf(floating)->GetWindowRect();
    // The selected tab's row lies next to the page, which may rotate the rows.
    const std::vector<long> order = Order(*docked.GetTabDlgCtrl());
    FloatingFrameOf(floating)->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    user.Settle();
    Save();

    Restart();
    ASSERT_TRUE(Load());
    ASSERT_EQ(pManager->GetBarCount(), 2);
    GAXTabDlgControlBar* pDocked = pManager->GetBarFromTabID(1);
    ASSERT_TRUE(pDocked);
    EXPECT_EQ(pDocked->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(Order(*pDocked->GetTabDlgCtrl()), order);
    EXPECT_EQ(pDocked->GetTabDlgCtrl()->GetAppearance(), GAXTabCtrl::Appearance3D);
    long lSelected = -1;
    EXPECT_TRUE(pDocked->GetTabDlgCtrl()->GetCurrentSelection(lSelected));
    EXPECT_EQ(lSelected, 2);
    EXPECT_TRUE(pManager->GetRegisteredDialog(102)->IsWindowVisible());
    EXPECT_EQ(pManager->GetRegisteredDialog(101)->GetParent(), pDocked->GetTabDlgCtrl());

    GAXTabDlgControlBar* pClosed = pManager->GetBarFromTabID(4);
    ASSERT_TRUE(pClosed);
    EXPECT_FALSE(pClosed->IsWindowVisible());
    EXPECT_TRUE(pManager->ShowTab(4, -1));
    user.Settle();
    ASSERT_TRUE(FloatingFrameOf(*pClosed));
    EXPECT_TRUE(pClosed->IsWindowVisible());
    EXPECT_EQ(FloatingFrameOf(*pClosed)->GetWindowRect().TopLeft(), rcFloating.TopLeft());
    EXPECT_EQ(pManager->GetRegisteredDialog(104)->GetParent(), pClosed->GetTabDlgCtrl());
}

TEST_F(TabDlgLayouts, StoredCountsAreOnlyAnUpperBound)
{
    const std::vector<long> order = Order(*NewBar(AFX_IDW_DOCKBAR_LEFT, {1, 2}).GetTabDlgCtrl());
    Save();
    CWinApp& app = *AfxGetApp();
    const CString strBar = SectionOfTheBarWithTwoVisibleTabs();
    ASSERT_FALSE(strBar.IsEmpty());
    EXPECT_EQ(app.GetProfileInt(strBar, L"DragStyle", -1), 2u);
    app.WriteProfileInt(strBar, L"lVisibleTabCount", 1000000);
    app.WriteProfileInt(strBar, L"lInvisibleTabCount", 50);
    app.WriteProfileInt(strBar + L"\\VisibleTab 0", L"lNumDlgs", 900);

    Restart();
    ASSERT_TRUE(Load());
    GAXTabDlgControlBar* pBar = pManager->GetBarFromTabID(1);
    ASSERT_TRUE(pBar);
    EXPECT_EQ(Order(*pBar->GetTabDlgCtrl()), order);
    EXPECT_EQ(pBar->GetTabDlgCtrl()->GetInvisibleTabCount(), 0);
    EXPECT_EQ(pBar->GetTabDlgCtrl()->GetDlgCount(1), 1);
}

TEST_F(TabDlgLayouts, LengthsThatOnlyDamageLeavesAreKeptInBounds)
{
    NewBar(AFX_IDW_DOCKBAR_LEFT, {1, 2});
    Save();
    CWinApp& app = *AfxGetApp();
    const CString strBar = SectionOfTheBarWithTwoVisibleTabs();
    ASSERT_FALSE(strBar.IsEmpty());
    // Sums of these would overflow, and limits on the wrong side of the size break the tab control's contract.
    app.WriteProfileInt(strBar, L"lTabBorderWidth", INT_MAX);
    app.WriteProfileInt(strBar, L"lClientBorderHeight", -40);
    app.WriteProfileInt(strBar, L"Appearance", 7);
    app.WriteProfileInt(strBar, L"DragStyle", -3);
    app.WriteProfileInt(strBar + L"\\VisibleTab 0", L"szThumbDimX", INT_MAX);
    app.WriteProfileInt(strBar + L"\\VisibleTab 0", L"rResizeDimMaxX", 3);
    app.WriteProfileInt(strBar + L"\\VisibleTab 1", L"rResizeDimMinY", 70000);

    Restart();
    ASSERT_TRUE(Load());
    GAXTabDlgControlBar* pBar = pManager->GetBarFromTabID(1);
    ASSERT_TRUE(pBar);
    EXPECT_THAT(Order(*pBar->GetTabDlgCtrl()), testing::UnorderedElementsAre(1, 2));
    long lWidth = -1, lHeight = -1;
    pBar->GetTabDlgCtrl()->GetClientBorderWidthHeight(lWidth, lHeight);
    EXPECT_GE(lHeight, 0);
}

TEST_F(TabDlgLayouts, AStoredPageThatTheHostNeverRegisteredIsReportedOnAVisibleTabAndLeftOut)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_LEFT, {1, 2, 3});
    ASSERT_TRUE(bar.HideTab(3));
    const long lSpoilt = Order(*bar.GetTabDlgCtrl()).at(1);
    Save();
    CWinApp& app = *AfxGetApp();
    const CString strBar = SectionOfTheBarWithTwoVisibleTabs();
    ASSERT_FALSE(strBar.IsEmpty());
    app.WriteProfileInt(strBar + L"\\VisibleTab 1", L"DlgID 0", 999);
    app.WriteProfileInt(strBar + L"\\InvisibleTab 0", L"DlgID 0", 998);

    Restart();
    {
        ExpectedReports reports(Report::Contract);
        ASSERT_TRUE(Load());
        EXPECT_THAT(reports.Texts(), ElementsAre(testing::HasSubstr("GAXTabDlgControlBarMgr")));
    }
    GAXTabDlgControlBar* pBar = pManager->GetBarFromTabID(1);
    ASSERT_TRUE(pBar);
    GAXTabDlgCtrl& tabs = *pBar->GetTabDlgCtrl();
    EXPECT_THAT(Order(tabs), testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(tabs.GetDlgCount(lSpoilt), 0);
    EXPECT_EQ(tabs.GetDlgCount(3 - lSpoilt), 1);
    // The hidden tab comes back without its page, and unreported.
    EXPECT_EQ(tabs.GetInvisibleTabCount(), 1);
    EXPECT_EQ(tabs.GetDlgCount(3), 0);
}

TEST_F(TabDlgLayouts, APageSavedBeyondItsLimitsComesBackWithinThem)
{
    ResizeDim dim;
    dim.rect = CRect(0, 0, 100, 60);
    dim.lMaxWidth = 150;
    dim.lMinHeight = 40;
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_LEFT, {1}, dim);
    // The present page area, wider than the limit, becomes the page size that is saved.
    bar.RecalculateTabResizeDims();
    ASSERT_GT(CRect(bar.GetTabDlgCtrl()->ResizeRecordOf(1)->rcPage).Width(), 150);
    Save();

    Restart();
    ASSERT_TRUE(Load());
    GAXTabDlgControlBar* pBar = pManager->GetBarFromTabID(1);
    ASSERT_TRUE(pBar);
    const GAXTabDlgCtrl::tagResizeRecord& record = *pBar->GetTabDlgCtrl()->ResizeRecordOf(1);
    EXPECT_EQ(record.lMaxWidth, 150);
    EXPECT_EQ(record.lMinHeight, 40);
    EXPECT_EQ(CRect(record.rcPage).Width(), 150);
}

TEST_F(TabDlgLayouts, AStoredBarOfAnotherClassIsNotMade)
{
    NewBar(AFX_IDW_DOCKBAR_LEFT, {1});
    Save();
    CWinApp& app = *AfxGetApp();
    for (int i = 0; i < 40; ++i)
    {
        const CString strBar = CControlBarInfo::SectionOf(L"GAXControlBarMgrInfo\\Test\\Tabs", i);
        if (app.GetProfileString(strBar, L"ControlRTTI") == L"GAXTabDlgControlBar")
            app.WriteProfileString(strBar, L"ControlRTTI", L"GAXControlBar");
    }
    Restart();
    ASSERT_TRUE(Load());
    EXPECT_EQ(pManager->GetBarCount(), 0);
    EXPECT_EQ(pManager->GetBarFromTabID(1), nullptr);
}

TEST_F(TabDlgLayouts, ARecordOfAnotherClassOrWithoutAManagerIsSafe)
{
    GAXTabDlgControlBar& bar = NewBar(AFX_IDW_DOCKBAR_LEFT, {1});
    // A plain record: the base part only.
    GAXControlBarInfo plain;
    bar.GetBarInfo(&plain);
    bar.SetBarInfo(&plain, pFrame);
    EXPECT_THAT(Order(*bar.GetTabDlgCtrl()), ElementsAre(1));

    // Without a manager, tabs come back without pages.
    GAXTabDlgControlBarInfo info;
    bar.GetBarInfo(&info);
    auto* pLone = new GAXTabDlgControlBar;
    pLone->SetManager(pManager.get());
    pLone->SetManager(nullptr);
    EXPECT_EQ(pManager->GetBarCount(), 1);
    info.m_nBarID = 400;
    pLone->SetBarInfo(&info, pFrame);
    ASSERT_TRUE(pLone->GetTabDlgCtrl());
    EXPECT_THAT(Order(*pLone->GetTabDlgCtrl()), ElementsAre(1));
    EXPECT_EQ(pLone->GetTabDlgCtrl()->GetDlgCount(1), 0);
    pLone->DestroyWindow();
    delete pLone;
}
} // namespace

namespace
{
TEST_F(TabDlgBars, TheEndOfTheProgramOutlivesTheManager)
{
    auto pOther = std::make_unique<GAXTabDlgControlBarMgr>();
    pOther->PostMessageW(WM_TABDROPREQUEST, 0, 1);
    ::PostQuitMessage(3);
    pOther.reset();
    MSG msg{};
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
}
} // namespace
