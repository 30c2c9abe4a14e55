#include <support/Support.h>

#include "ApplicationIds.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/DockState.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/ScopedHook.h>

namespace
{
constexpr UINT ID_BRUSHES = AFX_IDW_CONTROLBAR_FIRST + 40;
constexpr UINT ID_SHAPES = ID_BRUSHES + 1;
constexpr UINT ID_VIEWS = ID_BRUSHES + 2;
constexpr int LENGTH = 160;
constexpr int THICKNESS = 30;

/// Floats as wide as it is made, and keeps its area.
class PlainBar : public CControlBar
{
public:
    ~PlainBar() override { ++s_nDeleted; }

    void Open(CFrameWnd& frame, LPCWSTR pszTitle, UINT nID, DWORD dwDockStyle = CBRS_ALIGN_ANY)
    {
        constexpr DWORD STYLE = CBRS_ALIGN_TOP | CBRS_BORDER_ANY | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC | CBRS_FLYBY;
        m_nMRUWidth = LENGTH;
        ASSERT_TRUE(CreateBar(nullptr, pszTitle, WS_VISIBLE | STYLE, &frame, nID));
        EnableDocking(dwDockStyle);
    }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override
    {
        if (bThrows)
            AfxThrowInvalidArgException();
        if (dwMode & (LM_HORZDOCK | LM_VERTDOCK))
            return dwMode & LM_HORZ ? CSize(LENGTH, THICKNESS) : CSize(THICKNESS, LENGTH);
        if (dwMode & LM_LENGTHY)
            nLength = LENGTH * THICKNESS / std::max(nLength, 1);
        const int nWidth = dwMode & LM_MRUWIDTH ? static_cast<int>(m_nMRUWidth) : std::clamp(nLength, 60, LENGTH);
        if (dwMode & LM_COMMIT)
            m_nMRUWidth = nWidth;
        return {nWidth, LENGTH * THICKNESS / nWidth};
    }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisable) override { UpdateDialogControls(pTarget, bDisable); }

    POINT Gripper() const { return At(*this, 4, 4); }

    bool bThrows = false;

    static inline int s_nDeleted = 0;
};

class BarFrame : public CFrameWnd
{
public:
    static BarFrame* Open()
    {
        auto* pFrame = new BarFrame;
        pFrame->Create(nullptr, L"Bars", WS_OVERLAPPEDWINDOW, CRect(200, 200, 900, 750));
        pFrame->pane.Create(L"STATIC", L"", WS_VISIBLE | SS_NOTIFY, CRect(), pFrame, AFX_IDW_PANE_FIRST);
        pFrame->status.Create(L"STATIC", L"", 0, CRect(), pFrame, AFX_IDW_STATUS_BAR);
        pFrame->EnableDocking(CBRS_ALIGN_ANY);
        pFrame->ActivateFrame();
        return pFrame;
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        ++nLayouts;
        CFrameWnd::RecalcLayout(bNotify);
    }

    CWnd pane;
    CWnd status;
    int nLayouts = 0;
    bool bGrid = false;

private:
    void OnGrid() { bGrid = !bGrid; }
    void OnUpdateGrid(CCmdUI* pCmdUI) { pCmdUI->SetText(bGrid ? L"On" : L"Off"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_GRID, &BarFrame::OnGrid)
    ON_UPDATE_COMMAND_UI(ID_TEST_GRID, &BarFrame::OnUpdateGrid)
END_MESSAGE_MAP()

/// Looks at its own clicks, and lets them go on.
class CountingButton : public CButton
{
public:
    int nClicks = 0;

private:
    BOOL OnChildNotify(UINT message, WPARAM, LPARAM, LRESULT*) override
    {
        nClicks += message == WM_COMMAND;
        return FALSE;
    }
};

/// All that the user sees of a bar's place.
struct Placement
{
    UINT nDockBarID;
    CRect rect;
    bool bVisible;

    bool operator==(const Placement&) const = default;
    friend void PrintTo(const Placement& place, std::ostream* pOut)
    {
        *pOut << std::hex << place.nDockBarID << std::dec << " at " << place.rect.left << "," << place.rect.top << " "
              << place.rect.Width() << "x" << place.rect.Height() << (place.bVisible ? "" : " hidden");
    }
};

Placement PlacementOf(const CControlBar& bar)
{
    const bool bVisible = bar.IsWindowVisible();
    return {static_cast<UINT>(bar.GetParent()->GetDlgCtrlID()), bVisible ? bar.GetWindowRect() : CRect(), bVisible};
}

size_t FloatingFrameCount()
{
    return std::ranges::count_if(TopLevelWindows(), [](HWND hWnd) {
        return dynamic_cast<CMiniDockFrameWnd*>(CWnd::FromHandlePermanent(hWnd)) != nullptr;
    });
}

/// A frame with two bars at the top, each in a row of its own.
class Docking : public UiTest
{
protected:
    Docking() { OpenFrame(); }

    void OpenFrame()
    {
        pFrame = BarFrame::Open();
        hFrame = *pFrame;
        brushes.Open(*pFrame, L"Brushes", ID_BRUSHES);
        shapes.Open(*pFrame, L"Shapes", ID_SHAPES);
        pFrame->DockControlBar(&brushes);
        pFrame->DockControlBar(&shapes);
        user.Settle();
    }

    void TearDown() override
    {
        UiTest::TearDown();
        ::DestroyWindow(hFrame);
    }

    CRect InFrame(const CWnd& wnd) const
    {
        CRect rect = wnd.GetWindowRect();
        pFrame->ScreenToClient(&rect);
        return rect;
    }

    CFrameWnd& Float(PlainBar& bar, int x = 300, int y = 250)
    {
        user.Drag(bar.Gripper(), At(hFrame, x, y));
        EXPECT_TRUE(bar.IsFloating());
        return *bar.GetParentFrame();
    }

    BarFrame* pFrame = nullptr;
    HWND hFrame = nullptr;
    PlainBar brushes;
    PlainBar shapes;
};

TEST_F(Docking, ABarDocksAtEachEdgeAndThePaneGetsTheRest)
{
    const CRect rcClient = pFrame->GetClientRect();
    const struct
    {
        CPoint ptDrop;
        UINT nDockBarID;
        DWORD dwAlignment;
    } cases[] = {{{-3, 200}, AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
                 {{300, rcClient.bottom - 8}, AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
                 {{rcClient.right - 8, 200}, AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT},
                 {{300, 8}, AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.nDockBarID);
        user.Drag(shapes.Gripper(), At(hFrame, each.ptDrop));

        EXPECT_EQ(PlacementOf(shapes).nDockBarID, each.nDockBarID);
        EXPECT_EQ(shapes.GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_FLOATING), each.dwAlignment);
        const CRect rcBar = InFrame(shapes);
        EXPECT_EQ(rcBar.Width(), each.dwAlignment & CBRS_ORIENT_HORZ ? LENGTH : THICKNESS);
        EXPECT_TRUE((rcBar & rcClient) == rcBar);
        EXPECT_TRUE((rcBar & InFrame(pFrame->pane)).IsRectEmpty());
    }
    EXPECT_TRUE(InFrame(pFrame->pane) == CRect(0, InFrame(shapes).bottom, rcClient.right, rcClient.bottom));
}

TEST_F(Docking, BarsShareARowAndChangeRows)
{
    const CRect rcFirst = InFrame(brushes);
    user.Drag(shapes.Gripper(), At(hFrame, 304, rcFirst.top + 4));
    EXPECT_TRUE(InFrame(shapes) == rcFirst + CSize(300, 0)) << "stays where it was put";
    EXPECT_EQ(InFrame(pFrame->pane).top, rcFirst.bottom);

    user.Drag(shapes.Gripper(), At(hFrame, -6, rcFirst.top + 4));
    EXPECT_TRUE(InFrame(shapes) == rcFirst);
    EXPECT_EQ(InFrame(brushes).left, LENGTH) << "makes way";

    user.Drag(shapes.Gripper(), At(hFrame, 4, rcFirst.bottom - 6));
    EXPECT_TRUE(InFrame(shapes) == rcFirst + CSize(0, THICKNESS));

    user.Drag(shapes.Gripper(), At(hFrame, 4, rcFirst.top - 16));
    EXPECT_TRUE(InFrame(shapes) == rcFirst);
    EXPECT_EQ(InFrame(brushes).top, rcFirst.bottom);
}

TEST_F(Docking, ABarJustBeyondAnotherFollowsItAndWrapsWhenTheFrameShrinks)
{
    pFrame->DockControlBar(&shapes, AFX_IDW_DOCKBAR_TOP, brushes.GetWindowRect() + CSize(1, 0));
    user.Settle();
    EXPECT_TRUE(InFrame(shapes) == InFrame(brushes) + CSize(LENGTH, 0));

    pFrame->MoveWindow(200, 200, LENGTH, 400);
    user.Settle();
    EXPECT_TRUE(InFrame(shapes) == InFrame(brushes) + CSize(0, THICKNESS));
}

TEST_F(Docking, ABarFloatsIsResizedAndReturnsToWhereItWas)
{
    user.Drag(brushes.Gripper(), At(hFrame, 104, InFrame(brushes).top + 4));
    const Placement docked = PlacementOf(brushes);
    const Placement other = PlacementOf(shapes);
    pFrame->pane.SetFocus();

    CFrameWnd& floating = Float(brushes);
    EXPECT_EQ(TextOf(floating), L"Brushes");
    EXPECT_TRUE(InFrame(brushes) == CRect(CPoint(296, 246), CSize(LENGTH, THICKNESS)));
    EXPECT_EQ(InFrame(shapes).top, InFrame(*shapes.m_pDockBar).bottom - THICKNESS);
    EXPECT_EQ(shapes.GetWindowRect().top, docked.rect.top) << "moves up";

    const CRect rcFrame = floating.GetWindowRect();
    user.Click(CaptionOf(floating));
    EXPECT_TRUE(floating.GetWindowRect() == rcFrame);

    const CPoint ptEdge(rcFrame.left + 1, rcFrame.CenterPoint().y);
    user.Drag(ptEdge, ptEdge + CSize(LENGTH / 2, 0));
    EXPECT_TRUE(brushes.GetWindowRect().Size() == CSize(LENGTH / 2, THICKNESS * 2));
    EXPECT_TRUE(floating.GetWindowRect().BottomRight() == rcFrame.BottomRight());
    EXPECT_EQ(::GetFocus(), pFrame->pane.m_hWnd);
    const Placement afloat = PlacementOf(brushes);

    user.DoubleClick(CaptionOf(floating));
    EXPECT_EQ(PlacementOf(brushes), docked);
    EXPECT_EQ(PlacementOf(shapes), other);
    EXPECT_EQ(FloatingFrameCount(), 0u);

    user.DoubleClick(brushes.Gripper());
    EXPECT_EQ(PlacementOf(brushes), afloat);
}

TEST_F(Docking, TheTopAndBottomEdgesResizeTooAndTheOppositeCornerStays)
{
    CFrameWnd& floating = Float(brushes);
    const CRect rcBefore = floating.GetWindowRect();
    const CPoint ptBottom(rcBefore.CenterPoint().x, rcBefore.bottom - 1);
    user.Drag(ptBottom, ptBottom + CSize(0, THICKNESS));
    const CRect rcTall = floating.GetWindowRect();
    EXPECT_EQ(brushes.GetWindowRect().Size(), CSize(LENGTH / 2, THICKNESS * 2));
    EXPECT_EQ(rcTall.TopLeft(), rcBefore.TopLeft());

    const CPoint ptTop(rcTall.CenterPoint().x, rcTall.top);
    user.Drag(ptTop, ptTop + CSize(0, THICKNESS));
    EXPECT_EQ(floating.GetWindowRect(), CRect(rcTall.BottomRight() - rcBefore.Size(), rcBefore.Size()));
}

TEST_F(Docking, ShiftTurnsABarOfFixedShape)
{
    shapes.SetBarStyle((shapes.GetBarStyle() & ~CBRS_SIZE_DYNAMIC) | CBRS_SIZE_FIXED);
    user.Press(shapes.Gripper()).GlideTo(At(hFrame, 300, 250)).KeyDown(VK_SHIFT).Release().KeyUp(VK_SHIFT);
    EXPECT_TRUE(shapes.IsFloating());
    EXPECT_EQ(shapes.GetWindowRect().Size(), CSize(THICKNESS, LENGTH));
}

TEST_F(Docking, OnlyAnotherWindowsCaptureKeepsADragFromStarting)
{
    for (CWnd* pHolder : std::initializer_list<CWnd*>{&pFrame->pane, &shapes})
    {
        pFrame->pane.SetCapture();
        user.Press(shapes.Gripper());
        pHolder->SetCapture();
        user.Start([&] { shapes.m_pDockContext->StartDrag(shapes.Gripper()); });
        user.GlideTo(At(hFrame, 300, 250)).Release();
        EXPECT_EQ(shapes.IsFloating(), pHolder == &shapes);
    }
}

TEST_F(Docking, ABarThatThrowsAsADragOrResizeStartsLeavesTheScreenFreeToPaint)
{
    CFrameWnd& floating = Float(brushes);
    const CRect rcFrame = floating.GetWindowRect();
    const ExpectedReports exceptions(Report::Exception);
    for (const CPoint pt : {CPoint(shapes.Gripper()), CPoint(rcFrame.left + 1, rcFrame.CenterPoint().y)})
    {
        shapes.bThrows = brushes.bThrows = true;
        user.Press(pt).Release();
        shapes.bThrows = brushes.bThrows = false;
        const bool bMayLock = ::LockWindowUpdate(hFrame);
        ::LockWindowUpdate(nullptr);
        EXPECT_TRUE(bMayLock);
    }
    EXPECT_EQ(exceptions.Count(), 2);
}

TEST_F(Docking, ACancelledDragChangesNothing)
{
    const Placement before = PlacementOf(shapes);
    const std::function<void()> cancels[] = {[&] { user.Key(VK_ESCAPE); }, [&] { user.Click(Button::Right); },
                                             [&] { ::ReleaseCapture(); }};
    for (const auto& cancel : cancels)
    {
        user.Press(shapes.Gripper()).GlideTo(At(hFrame, 300, 250));
        EXPECT_TRUE(user.IsInModalLoop());
        cancel();
        user.MoveTo(At(hFrame, 300, 5)).Release(Button::Left);
        EXPECT_EQ(PlacementOf(shapes), before);
    }
}

TEST_F(Docking, CtrlKeepsABarFloatingAndSoDoesItsDockStyle)
{
    user.Press(shapes.Gripper()).GlideTo(At(hFrame, 300, 8)).KeyDown(VK_CONTROL).Release().KeyUp(VK_CONTROL);
    EXPECT_TRUE(shapes.IsFloating());

    brushes.EnableDocking(CBRS_ALIGN_TOP);
    user.Drag(brushes.Gripper(), At(hFrame, -3, 200));
    EXPECT_TRUE(brushes.IsFloating());

    brushes.EnableDocking(0);
    user.DoubleClick(CaptionOf(*brushes.GetParentFrame()));
    EXPECT_TRUE(brushes.IsFloating());
}

TEST_F(Docking, BarsThatMayShareAFloatingFrameDo)
{
    brushes.EnableDocking(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    shapes.EnableDocking(CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    CFrameWnd& floating = Float(brushes);
    user.Drag(shapes.Gripper(), At(brushes, 4, THICKNESS - 4));
    EXPECT_EQ(shapes.GetParentFrame(), &floating);
    EXPECT_EQ(floating.GetClientRect().Height(), 2 * THICKNESS);

    shapes.DestroyWindow();
    user.Settle();
    EXPECT_EQ(floating.GetClientRect().Height(), THICKNESS);
}

TEST_F(Docking, HiddenBarsGiveUpTheirRoomAndComeBack)
{
    const Placement first = PlacementOf(brushes);
    const Placement second = PlacementOf(shapes);
    pFrame->ShowControlBar(&brushes, FALSE, FALSE);
    EXPECT_EQ(PlacementOf(shapes), first);

    pFrame->ShowControlBar(&brushes, TRUE, TRUE);
    EXPECT_TRUE(brushes.IsVisible());
    EXPECT_FALSE(brushes.IsWindowVisible());
    user.Settle();
    EXPECT_EQ(PlacementOf(brushes), first);
    EXPECT_EQ(PlacementOf(shapes), second);

    CFrameWnd& floating = Float(shapes);
    const Placement afloat = PlacementOf(shapes);
    for (const BOOL bDelay : {FALSE, TRUE})
    {
        // The system's loop for a pressed close box lets no test look on, so this is the command that it ends with.
        floating.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
        user.Settle();
        EXPECT_FALSE(shapes.IsVisible());
        EXPECT_FALSE(floating.IsWindowVisible());

        pFrame->ShowControlBar(&shapes, TRUE, bDelay);
        user.Settle();
        EXPECT_EQ(PlacementOf(shapes), afloat);
    }
}

TEST_F(Docking, ABarThatTheFrameLaidOutAsItsOwnChildGivesItsRoomBackWhenItFloats)
{
    const CRect rcPane = InFrame(pFrame->pane);
    PlainBar views;
    views.Open(*pFrame, L"Views", ID_VIEWS);
    pFrame->RecalcLayout();
    ASSERT_LT(InFrame(pFrame->pane).Height(), rcPane.Height()) << "the bar takes room as the frame's own";
    pFrame->FloatControlBar(&views, At(hFrame, 300, 250));
    user.Settle();
    EXPECT_TRUE(views.IsFloating());
    EXPECT_EQ(InFrame(pFrame->pane), rcPane);
    views.DestroyWindow();
}

TEST_F(Docking, AnIdleFrameDoesNoLayout)
{
    Float(brushes);
    const MessageLog log(brushes);
    const int nLayouts = pFrame->nLayouts;
    user.GlideTo(At(hFrame, 500, 400)).Key('A');
    EXPECT_EQ(pFrame->nLayouts, nLayouts);
    EXPECT_GT(log.Count(WM_IDLEUPDATECMDUI), 0);
    EXPECT_EQ(log.Count(WM_WINDOWPOSCHANGING), 0);
}

TEST_F(Docking, ToolsOfAFloatingBarStillBelongToTheFrame)
{
    CountingButton button;
    button.Create(L"", WS_VISIBLE, CRect(40, 4, 100, 26), &shapes, ID_TEST_GRID);
    Float(shapes);
    EXPECT_EQ(TextOf(button), L"Off");

    user.MoveTo(button);
    EXPECT_EQ(TextOf(pFrame->status), L"Show the grid");
    user.Click();
    EXPECT_EQ(TextOf(button), L"On");
    EXPECT_EQ(button.nClicks, 1);

    user.MoveTo({50, 50}).WaitUntil([&] { return TextOf(pFrame->status) == L"Ready"; });
}

TEST_F(Docking, TheOwnerDrawsWhatAFloatingBarDoesNot)
{
    Float(shapes);
    const MessageLog log(hFrame);
    ::CreateWindowW(L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 40, 4, 60, 22, shapes, nullptr, nullptr,
                    nullptr);
    user.Settle();
    EXPECT_GT(log.Count(WM_DRAWITEM), 0);
}

// ---- Lifetimes

TEST_F(Docking, ClosingTheFrameFreesEachBarOnce)
{
    PlainBar::s_nDeleted = 0;
    for (const UINT nID : {ID_VIEWS, ID_VIEWS + 1})
    {
        auto* pBar = new PlainBar;
        pBar->m_bAutoDelete = TRUE;
        pBar->Open(*pFrame, L"Views", nID);
        pFrame->DockControlBar(pBar);
    }
    pFrame->FloatControlBar(pFrame->GetControlBar(ID_VIEWS), CPoint(400, 400));
    Float(brushes, 400, 400);

    pFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(PlainBar::s_nDeleted, 2);
    EXPECT_EQ(FloatingFrameCount(), 0u);
    for (const PlainBar* pBar : {&brushes, &shapes})
        EXPECT_TRUE(!pBar->m_hWnd && !pBar->m_pDockBar && !pBar->m_pDockSite);
}

TEST_F(Docking, AFloatingBarTakesItsFrameWithItHoweverItEnds)
{
    const std::function<void(PlainBar*)> ends[] = {[](PlainBar* pBar) { pBar->DestroyWindow(); },
                                                   [](PlainBar* pBar) { ::DestroyWindow(*pBar); },
                                                   [](PlainBar* pBar) { delete pBar; },
                                                   [&](PlainBar* pBar) {
                                                       user.Press(CaptionOf(*pBar->GetParentFrame())).MoveBy(20, 20);
                                                       delete pBar;
                                                       user.MoveBy(5, 5).Release();
                                                   }};
    const int nBars = pFrame->m_listControlBars.GetCount();
    for (const auto& end : ends)
    {
        PlainBar::s_nDeleted = 0;
        auto* pBar = new PlainBar;
        pBar->m_bAutoDelete = TRUE;
        pBar->Open(*pFrame, L"Views", ID_VIEWS);
        pFrame->FloatControlBar(pBar, CPoint(400, 400));
        end(pBar);
        user.Settle();
        EXPECT_EQ(PlainBar::s_nDeleted, 1);
        EXPECT_EQ(FloatingFrameCount(), 0u);
        EXPECT_EQ(pFrame->m_listControlBars.GetCount(), nBars);
    }
}

int g_nWindowsMade = 0;

LRESULT CALLBACK CountCreation(int nCode, WPARAM wParam, LPARAM lParam)
{
    g_nWindowsMade += nCode == HCBT_CREATEWND;
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

/// How many windows the thread makes while the action runs.
int WindowsMadeBy(const std::function<void()>& action)
{
    g_nWindowsMade = 0;
    const ScopedHook hook(WH_CBT, CountCreation);
    action();
    return g_nWindowsMade;
}

TEST_F(Docking, ADamagedLayoutMakesAFloatingFrameOnlyForABarWithARecordOfItsOwn)
{
    Float(brushes);
    CDockState state;
    pFrame->GetDockState(state);
    const int nHealthy = WindowsMadeBy([&] { pFrame->SetDockState(state); });

    for (UINT nBarID : {UINT(ID_BRUSHES), UINT(ID_BRUSHES), 0x7000u, 0x7001u})
    {
        auto* pDamaged = new CControlBarInfo;
        pDamaged->m_nBarID = AFX_IDW_DOCKBAR_FLOAT;
        pDamaged->m_bDockBar = pDamaged->m_bFloating = TRUE;
        pDamaged->m_arrBarID.Add({.nBarID = nBarID});
        state.m_arrBarInfo.Add(pDamaged);
    }
    EXPECT_EQ(WindowsMadeBy([&] { pFrame->SetDockState(state); }), nHealthy);
    user.Settle();
    EXPECT_TRUE(brushes.IsFloating());
    EXPECT_EQ(FloatingFrameCount(), 1u);
}

// ---- Stored layouts

class StoredLayout : public Docking, public testing::WithParamInterface<bool>
{
protected:
    StoredLayout()
    {
        if (GetParam())
            AfxGetApp()->SetProfileStore(CProfileStore::InFile(ScratchFile(L"bars.ini").c_str()));
    }

    void Restart()
    {
        pFrame->DestroyWindow();
        OpenFrame();
    }

    static constexpr LPCWSTR NAME = L"Layouts\\Main";
};

INSTANTIATE_TEST_SUITE_P(, StoredLayout, testing::Bool(), [](auto& info) { return info.param ? "File" : "Registry"; });

TEST_P(StoredLayout, BringsBackPlacesSizesAndWhatIsHidden)
{
    PlainBar views;
    views.Open(*pFrame, L"Views", ID_VIEWS);
    pFrame->DockControlBar(&views, AFX_IDW_DOCKBAR_BOTTOM);
    pFrame->ShowControlBar(&views, FALSE, FALSE);
    user.Drag(shapes.Gripper(), At(hFrame, -3, 200)).Drag(brushes.Gripper(), At(hFrame, -3, 300));
    const Placement docked = PlacementOf(brushes);
    brushes.m_nMRUWidth = LENGTH / 2;
    Float(brushes);
    const std::array before{PlacementOf(brushes), PlacementOf(shapes), PlacementOf(views)};
    pFrame->SaveBarState(NAME);

    Restart();
    views.Open(*pFrame, L"Views", ID_VIEWS);
    pFrame->FloatControlBar(&views, CPoint(50, 50));
    for (int i = 0; i < 2; ++i)
    {
        pFrame->LoadBarState(NAME);
        user.Settle();
        EXPECT_EQ((std::array{PlacementOf(brushes), PlacementOf(shapes), PlacementOf(views)}), before);
        EXPECT_EQ(FloatingFrameCount(), 1u);
    }
    EXPECT_FALSE(brushes.GetParentFrame()->GetStyle() & MFS_MOVEFRAME) << "can still be resized";

    user.DoubleClick(CaptionOf(*brushes.GetParentFrame()));
    EXPECT_EQ(PlacementOf(brushes), docked);
}

TEST_P(StoredLayout, KeepsAPlaceForABarThatALaterRecordMakes)
{
    user.Drag(brushes.Gripper(), At(hFrame, 304, InFrame(shapes).top + 4));
    const Placement before = PlacementOf(brushes);
    pFrame->SaveBarState(NAME);
    Restart();
    brushes.DestroyWindow();

    CDockState state;
    state.LoadState(NAME);
    for (CControlBarInfo* pInfo : state.m_arrBarInfo)
    {
        if (pInfo->m_nBarID == ID_BRUSHES)
        {
            brushes.Open(*pFrame, L"Brushes", ID_BRUSHES);
            pFrame->DockControlBar(&brushes);
        }
        pFrame->GetControlBar(pInfo->m_nBarID)->SetBarInfo(pInfo, pFrame);
    }
    user.Settle();
    EXPECT_EQ(PlacementOf(brushes), before);
}

TEST_P(StoredLayout, AFloatingFrameFollowsAChangeOfScreenWithItsCaptionInReach)
{
    const CSize sizeScreen = CDockState().GetScreenSize();
    const std::pair<CPoint, CPoint> cases[] = {{{600, 400}, {300, 200}}, {{-900, -700}, {0, 0}}};
    for (const auto& [ptSaved, ptExpected] : cases)
    {
        pFrame->FloatControlBar(&brushes, ptSaved);
        CDockState state;
        pFrame->GetDockState(state);
        state.SetScreenSize(sizeScreen + sizeScreen);
        state.SaveState(NAME);
        Restart();

        pFrame->LoadBarState(NAME);
        user.Settle();
        EXPECT_EQ(brushes.GetParentFrame()->GetWindowRect().TopLeft(), ptExpected);
    }
}

TEST_P(StoredLayout, DamageIsPassedOver)
{
    Float(brushes);
    pFrame->SaveBarState(NAME);
    CWinApp& app = *AfxGetApp();
    const CString strFloating = CControlBarInfo::SectionOf(NAME, pFrame->m_listControlBars.GetCount() - 1);
    app.WriteProfileInt(CDockState::SummaryOf(NAME), L"Bars", MAXLONG);
    app.WriteProfileInt(strFloating, L"X", MAXLONG);
    app.WriteProfileString(
        CControlBarInfo::SectionOf(NAME, 0), L"Places",
        CString::Formatted(L"%u 0 0 77 0 0 %u 2147483647 0 nonsense", AFX_IDW_DOCKBAR_LEFT, ID_SHAPES));
    Restart();

    pFrame->LoadBarState(NAME);
    user.Settle();
    EXPECT_TRUE(brushes.IsFloating());
    EXPECT_LT(brushes.GetWindowRect().left, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(InFrame(shapes).right, pFrame->GetClientRect().right);
    EXPECT_EQ(pFrame->GetControlBar(AFX_IDW_DOCKBAR_LEFT)->GetParent(), pFrame);
}
} // namespace
