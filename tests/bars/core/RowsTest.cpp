/*
 * Checks how docked bars share rows and columns and how dragging their edges resizes them. Most
 * tests start from two bars, 300 by 60 and 200 by 80, in the top row of a frame with a client area
 * 518 wide. They change the frame, a bar or its limits, or play mouse input, and then compare the
 * places of the bars. Small derived bars answer layout calls with fixed sizes or record what they
 * were asked.
 */
#include "BarFixture.h"

namespace
{
class FixedBar : public CControlBar
{
public:
    explicit FixedBar(CFrameWnd* pFrame)
    {
        CreateBar(nullptr, L"", WS_VISIBLE | CBRS_TOP, pFrame, 99);
        EnableDocking(CBRS_ALIGN_ANY);
        MoveWindow(0, 0, 102, 30);
    }
    CSize CalcFixedLayout(BOOL, BOOL) override { return {nLength, 30}; }

    int nLength = 102;
};

/// As long and as thick as it was created, whichever way it lies.
class ToolBar : public OpenBar
{
public:
    bool IsToolBar() const override { return true; }
    void VCenterBtns(int nWidth) override { nCentredIn = nWidth; }
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override
    {
        if (dwMode & LM_COMMIT)
            nCommitted = nLength;
        return dwMode & LM_HORZ ? m_szHorz : CSize(m_szHorz.cy, m_szHorz.cx);
    }

    int nCentredIn = 0;
    int nCommitted = 0;
};

class GridBar : public OpenBar
{
    // Cuts the remainder off in place through the reference, so the height falls to a multiple of
    // 16: 72 becomes 64.
    void OnIntegralSizeCheck(long&, long& cy, BOOL, BOOL) override { cy -= cy % 16; }
};

class BarRows : public BarTest
{
protected:
    void SetUp() override
    {
        pFrame->SetClientSize({518, 500});
        DockRow(AFX_IDW_DOCKBAR_TOP, {&first, &second});
    }

    OpenBar& first = NewBar({300, 60});
    OpenBar& second = NewBar({200, 80});
};

// Runs each drag test twice: with the contents resized during the drag, and with only a tracker
// shown until the drag ends.
class BarEdges : public BarRows, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        BarRows::SetUp();
        first.m_bDragShowContent = second.m_bDragShowContent = GetParam();
    }
};

using DockBars = BarTest;

TEST_F(BarRows, ShareTheLengthAndTakeTheLargestThickness)
{
    // The two places span 524 pixels, 24 more than 300 + 200, and each bar gets half of the
    // surplus: 312 and 212. Both take the height of the thicker bar.
    EXPECT_EQ(first.Place(), CRect(0, 0, 312, 80));
    EXPECT_EQ(second.Place(), CRect(312, 0, 524, 80));

    second.m_szMin.cx = 200;
    pFrame->SetClientSize({418, 500});
    user.Settle();
    // The row is now 100 shorter. Sharing the loss equally would leave the second bar 162, so its
    // minimum of 200 holds and the first gets 424 - 200 = 224.
    EXPECT_EQ(first.Place(), CRect(0, 0, 224, 80));
    EXPECT_EQ(second.Place(), CRect(224, 0, 424, 80));
}

TEST_F(BarRows, AnIdleFrameLaysOutAndPaintsNothing)
{
    DockRow(AFX_IDW_DOCKBAR_LEFT, {&NewBar({90, 100}), &NewBar({90, 100})});
    DockRow(AFX_IDW_DOCKBAR_BOTTOM, {&NewBar({90, 50}), &NewBar({90, 50})});
    user.Settle();
    const MessageLog log(second);
    // Reset once the bars have settled, so the one layout counted below is the explicit
    // RecalcLayout and the mouse moves add none.
    pFrame->nLayouts = 0;
    pFrame->RecalcLayout();
    user.MoveTo(pFrame->pane).MoveBy(5, 5).MoveBy(5, 5);
    EXPECT_EQ(pFrame->nLayouts, 1);
    for (const UINT message : {WM_WINDOWPOSCHANGED, WM_PAINT, WM_NCPAINT})
        EXPECT_EQ(log.Count(message), 0) << message;
}

TEST_F(BarRows, AResizedFramePaintsEachBarOnce)
{
    const MessageLog firstLog(first);
    const MessageLog secondLog(second);
    pFrame->SetClientSize({618, 540});
    user.Settle();
    EXPECT_EQ(second.Place(), CRect(362, 0, 624, 80));
    for (const MessageLog* pLog : {&firstLog, &secondLog})
    {
        for (const UINT message : {WM_NCPAINT, WM_ERASEBKGND, WM_PAINT})
            EXPECT_EQ(pLog->Count(message), 1) << message;
    }
}

TEST_F(BarRows, ABarThatComesBackKeepsItsLength)
{
    user.Press(first.CloseButton());
    EXPECT_TRUE(first.m_biHide.m_bPushed);
    user.Release();
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_EQ(second.Place(), CRect(0, 0, 522, 80));

    first.ShowControlBar(TRUE, TRUE);
    user.Settle();
    EXPECT_EQ(first.Place(), CRect(0, 0, 312, 80));
    EXPECT_EQ(second.Place(), CRect(312, 0, 524, 80));
}

TEST_F(BarRows, AFixedBarTakesItsLengthFirst)
{
    FixedBar fixed(pFrame);
    OpenBar& sizing = NewBar({100, 40});
    DockRow(AFX_IDW_DOCKBAR_BOTTOM, {&fixed, &sizing});
    EXPECT_EQ(sizing.Place(), CRect(102, 0, 524, 40));

    for (const int nLength : {200, 60})
    {
        fixed.nLength = nLength;
        pFrame->RecalcLayout();
        user.Settle();
        EXPECT_EQ(sizing.Place(), CRect(nLength, 0, 524, 40));
    }
}

TEST_F(BarRows, ARowThatIsTooShortBreaksUpButAMinimisedFrameKeepsIt)
{
    // A client height of 0 stands for the minimised frame. It must not split the row, or the bars
    // would come back one below the other.
    pFrame->SetClientSize({518, 0});
    user.Settle();
    pFrame->SetClientSize({518, 500});
    user.Settle();
    EXPECT_EQ(first.Place().top, second.Place().top);

    first.m_szMin.cx = second.m_szMin.cx = 300;
    pFrame->RecalcLayout();
    user.Settle();
    // Two minimums of 300 exceed the 524 pixels of the row, so the first bar moves into a row of
    // its own below the second.
    EXPECT_EQ(second.Place(), CRect(0, 0, 522, 80));
    EXPECT_EQ(first.Place(), CRect(0, 80, 522, 160));
}

TEST_P(BarEdges, OneBarGainsWhatTheOtherLosesAndTheRowThickens)
{
    const bool bLive = GetParam();
    user.Press(first.Edge(HTRIGHT)).MoveBy(20, 3).MoveBy(20, 3);
    // With live contents the bar follows the mouse at once, 312 + 2 * 20 = 352, and otherwise it
    // keeps 312 until the release. The vertical movement does not matter to this edge.
    EXPECT_EQ(first.Size().cx, bLive ? 352 : 312);
    user.Release();
    EXPECT_EQ(first.Place(), CRect(0, 0, 352, 80));
    EXPECT_EQ(second.Place(), CRect(352, 0, 524, 80));

    const int nPaneHeight = pFrame->pane.GetWindowRect().Height();
    user.Press(second.Edge(HTBOTTOM)).MoveBy(0, 30).Release();
    EXPECT_EQ(first.Place(), CRect(0, 0, 352, 110));
    EXPECT_EQ(second.Size().cy, 110);
    EXPECT_EQ(pFrame->pane.GetWindowRect().Height(), nPaneHeight - 30);
}

TEST_P(BarEdges, ADragStaysWithinItsLimitsAndEndsWithTheCapture)
{
    user.Press(second.Edge(HTLEFT)).MoveBy(-400, 0).Release();
    EXPECT_EQ(first.Size().cx, 33);
    user.Press(second.Edge(HTBOTTOM)).MoveBy(0, 600).Release();
    EXPECT_EQ(pFrame->pane.GetWindowRect().Height(), 4);

    first.m_szMin.cy = 50;
    user.Press(second.Edge(HTBOTTOM)).MoveBy(0, -560);
    ::ReleaseCapture();
    // The capture is gone, so this move no longer belongs to the drag. The height reached before,
    // held at the minimum of 50, stays.
    user.MoveBy(0, 200).Release();
    EXPECT_EQ(second.Size().cy, 50);

    user.Press(second.Edge(HTBOTTOM)).MoveBy(0, 10);
    // The right button ends the drag too and keeps the 10 pixels gained so far: 50 + 10 = 60.
    second.SendMessage(WM_RBUTTONDOWN);
    user.MoveBy(0, 200).Release();
    EXPECT_EQ(second.Size().cy, 60);
}

INSTANTIATE_TEST_SUITE_P(TrackerAndLive, BarEdges, testing::Bool());

TEST_F(BarRows, TheTrackerRunsAlongTheRowAndLeavesNoTrace)
{
    second.m_bDragShowContent = FALSE;
    const Picture before = CaptureClient(pFrame->pane);
    user.Press(second.Edge(HTBOTTOM)).MoveBy(0, 20).MoveBy(0, 20);
    const Picture during = CaptureClient(pFrame->pane);
    // The tracker is a strip 5 pixels high whose lower side lies 40 pixels down the pane, as far
    // as the mouse was dragged.
    EXPECT_EQ(CRect(during.BoundsOfAllBut(before.At(0, 0))), CRect(1, 35, 517, 40));
    user.MoveBy(0, -40).Release();
    EXPECT_EQ(CaptureClient(pFrame->pane), before);
}

TEST_F(DockBars, ColumnsResizeLikeRows)
{
    OpenBar& upper = NewBar({100, 200});
    OpenBar& lower = NewBar({100, 200});
    DockRow(AFX_IDW_DOCKBAR_RIGHT, {&upper, &lower});
    user.Press(lower.Edge(HTTOP)).MoveBy(0, -30).Release();
    user.Press(upper.Edge(HTLEFT)).MoveBy(-25, 0).Release();
    // The bars first share 502 pixels equally, 251 each. The first drag takes 30 from the upper
    // bar, and the second widens the whole column.
    EXPECT_EQ(upper.Place(), CRect(0, 0, 125, 221));
    EXPECT_EQ(lower.Place(), CRect(0, 221, 125, 502));
}

TEST_F(DockBars, ABarMayRoundItsClientSize)
{
    auto& bar = NewBar<GridBar>({100, 42});
    bar.m_bIntegralSize = TRUE;
    DockRow(AFX_IDW_DOCKBAR_TOP, {&bar});
    user.Press(bar.Edge(HTBOTTOM)).MoveBy(0, 40).Release();
    EXPECT_EQ(bar.GetClientRect().Height(), 64);
}

TEST_F(DockBars, ToolBarsAreWidenedToTheirColumnWhichWraps)
{
    auto& narrow = NewBar<ToolBar>({260, 24});
    auto& wide = NewBar<ToolBar>({260, 30});
    auto& late = NewBar<ToolBar>({100, 24});
    DockRow(AFX_IDW_DOCKBAR_LEFT, {&narrow, &wide, &late});
    // The column is as wide as its widest bar, 30, so the narrow bar grows from 24 and has its
    // buttons centred; the wide one needs no centring. The third bar starts another column at x =
    // 30.
    EXPECT_EQ(narrow.Place(), CRect(0, 0, 30, 260));
    EXPECT_EQ(narrow.nCentredIn, 20);
    EXPECT_EQ(wide.nCentredIn, 0);
    EXPECT_EQ(wide.nCommitted, DockingFrame::kClient.cy);
    EXPECT_EQ(late.Place(), CRect(30, 0, 54, 100));
}

TEST_F(DockBars, RowsNeverWrapAndAToolBarMayFillOne)
{
    auto& filling = NewBar<ToolBar>({100, 24});
    auto& beyond = NewBar<ToolBar>({100, 24});
    filling.SetFillScreen(TRUE);
    DockRow(AFX_IDW_DOCKBAR_TOP, {&filling, &beyond});
    EXPECT_EQ(filling.Place(), CRect(0, 0, 600, 24));
    EXPECT_EQ(beyond.Place(), CRect(600, 0, 700, 24));

    auto& dockBar = static_cast<GAXDockBar&>(*filling.m_pDockBar);
    EXPECT_EQ(dockBar.NextVisibleBarThisRow(1), &beyond);
    beyond.ShowControlBar(FALSE, FALSE);
    EXPECT_EQ(dockBar.NextVisibleBarThisRow(1), nullptr);
}

TEST_F(DockBars, AToolBarMayHaveItsGripperInPlaceOfItsLeadingMargin)
{
    auto& bar = NewBar<ToolBar>({100, 24});
    bar.SetBorders(1, 2, 3, 4);
    const auto inside = [&](BOOL bHorz, BOOL bVertGripper) {
        CRect rect(0, 0, 100, 100);
        bar.CalcInsideRect(rect, bHorz, bVertGripper);
        return rect;
    };
    // The borders come off as left 1, top 2, right 3 and bottom 4, with one more pixel at the
    // bottom. In a vertical bar they turn with it: 2 on the left, 1 at the top. An inside gripper
    // puts 10 in place of the leading 1, but only when it lies across the bar's length.
    EXPECT_EQ(inside(TRUE, TRUE), CRect(1, 2, 97, 95));
    bar.m_dwSCBStyle |= SCBS_INSIDEGRIPPER;
    EXPECT_EQ(inside(TRUE, FALSE), CRect(10, 2, 97, 95));
    EXPECT_EQ(inside(FALSE, TRUE), CRect(2, 10, 96, 96));
    EXPECT_EQ(inside(FALSE, FALSE), CRect(2, 1, 96, 96));
}

class QuietDockBar : public GAXDockBar
{
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(QuietDockBar, GAXDockBar)
    ON_MESSAGE(WM_SIZEPARENT, &QuietDockBar::OnSizeParent)
END_MESSAGE_MAP()

TEST_F(DockBars, ADerivedDockBarMayTakeItsSideQuietly)
{
    // The default dock bar has to go first, because its replacement is created under the same ID,
    // by which DockRow then names the side.
    pFrame->GetControlBar(AFX_IDW_DOCKBAR_BOTTOM)->DestroyWindow();
    auto* pDockBar = new QuietDockBar;
    ASSERT_TRUE(pDockBar->Create(pFrame, WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM));
    DockRow(AFX_IDW_DOCKBAR_BOTTOM, {&NewBar({100, 48})});
    EXPECT_EQ(WindowRectIn(*pDockBar, *pFrame), CRect(0, 450, 600, 500));
    EXPECT_EQ(pFrame->pane.GetWindowRect().Height(), 450);
}
} // namespace
