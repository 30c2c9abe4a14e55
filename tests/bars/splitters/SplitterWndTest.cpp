#include "SplitterFixture.h"

#include <support/Capture.h>

#include <OrvelFramework/DC.h>

namespace
{
using testing::ElementsAre;

constexpr UINT kSplitterID = 50;
constexpr UINT kLayers = 1, kChannels = 2, kPaths = 3, kHistory = 4;

class SplitterWnd : public UiTest
{
protected:
    static constexpr CSize kSize{300, 400};

    SplitterWnd()
    {
        EXPECT_TRUE(splitter.Create(CWnd::FromHandle(host), CRect(CPoint(10, 10), kSize), kSplitterID, TRUE));
        user.Settle();
    }

    /// Three pages: 0..50, 59..291 and 300..400, with minimum heights 50, 40 and 30.
    void AddThree()
    {
        ASSERT_TRUE(splitter.AddPage(Page(kLayers), kLayers, 50, 0));
        ASSERT_TRUE(splitter.AddPage(Page(kChannels), kChannels, 40, 0));
        ASSERT_TRUE(splitter.AddPage(Page(kPaths), kPaths, 30, 100));
        user.Settle();
    }

    CWnd* Page(UINT nID) const { return NewPageWindow(host, nID); }
    /// The middle of the bar below a page, on the screen.
    CPoint BarBelow(int nIndex) const
    {
        CPoint pt = splitter.GetSplitterPage(nIndex)->m_rcBar.CenterPoint();
        splitter.ClientToScreen(&pt);
        return pt;
    }
    CPoint OnScreen(int x, int y) const { return splitter.GetWindowRect().TopLeft() + CSize(x, y); }

    HostWindow host;
    GAXSplitterWnd splitter;
};

TEST_F(SplitterWnd, PagesAddedBeforeTheFirstSizeWaitAndAreLaidOutInOrder)
{
    GAXSplitterWnd unsized;
    ASSERT_TRUE(unsized.Create(CWnd::FromHandle(host), CRect(), kSplitterID + 1, TRUE));
    EXPECT_TRUE(unsized.AddPage(Page(kLayers), kLayers, 50, 0));
    EXPECT_TRUE(unsized.AddPage(Page(kChannels), kChannels, 60, 0));
    CWnd* pRefused = Page(kLayers);
    EXPECT_FALSE(unsized.AddPage(pRefused, kLayers, 10, 0));
    EXPECT_EQ(unsized.GetPageCount(), 0);
    EXPECT_NE(unsized.GetPage(kChannels), nullptr);

    unsized.MoveWindow(CRect(0, 0, 300, 400));
    // The first page gives all but its minimum to the second.
    EXPECT_THAT(PageRects(unsized), ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 400)));
    ExpectConsistent(unsized);
    EXPECT_FALSE(unsized.AddPage(pRefused, kChannels, 10, 0));
    pRefused->DestroyWindow();
    delete pRefused;
}

TEST_F(SplitterWnd, ANewPageTakesItsHeightFromTheLastOrIsAddedZeroHighWithoutRoom)
{
    AddThree();
    EXPECT_THAT(PageRects(splitter),
                ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 291), CRect(0, 300, 300, 400)));
    ExpectConsistent(splitter);

    // The last page can give 61 pixels; the new one needs 100 and a bar, so the pages above make room.
    ASSERT_TRUE(splitter.AddPage(Page(kHistory), kHistory, 100, 0));
    ExpectConsistent(splitter);
    EXPECT_EQ(splitter.GetSplitterPage(3)->m_rcPage, CRect(0, 300, 300, 400));
    EXPECT_EQ(splitter.GetSplitterPage(2)->m_rcPage.Height(), 30);

    GAXSplitterWnd tight;
    ASSERT_TRUE(tight.Create(CWnd::FromHandle(host), CRect(0, 0, 100, 60), kSplitterID + 1, TRUE));
    ASSERT_TRUE(tight.AddPage(Page(kLayers), kLayers, 60, 0));
    ASSERT_TRUE(tight.AddPage(Page(kChannels), kChannels, 30, 0));
    EXPECT_EQ(tight.GetSplitterPage(1)->m_rcPage, CRect(0, 69, 100, 69));
    ExpectConsistent(tight);
}

TEST_F(SplitterWnd, DraggingABarStopsAtTheMinimumsAndTakesFromFartherPagesInTurn)
{
    AddThree();
    // Down: the middle page gives 192 pixels, then the last one 70.
    user.MoveTo(BarBelow(0)).Press().GlideTo(OnScreen(150, 380)).Release();
    EXPECT_THAT(PageRects(splitter),
                ElementsAre(CRect(0, 0, 300, 312), CRect(0, 321, 300, 361), CRect(0, 370, 300, 400)));
    ExpectConsistent(splitter);

    // Up past the top: only what lies above the bar's minimums moves.
    user.MoveTo(BarBelow(1)).Press().GlideTo(OnScreen(150, -50)).Release();
    EXPECT_THAT(PageRects(splitter), ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 99), CRect(0, 108, 300, 400)));
    ExpectConsistent(splitter);
}

TEST_F(SplitterWnd, HoveringABarTakesTheMouseAndLeavingItGivesItBack)
{
    AddThree();
    user.MoveTo(BarBelow(0));
    EXPECT_EQ(::GetCapture(), splitter.m_hWnd);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_SIZENS));
    user.MoveTo(OnScreen(150, 150));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SplitterWnd, DoubleClickingABarTwiceMaximisesThePageBelowAndPutsTheLayoutBack)
{
    AddThree();
    const std::vector<CRect> before = PageRects(splitter);
    user.DoubleClick(BarBelow(1));
    EXPECT_THAT(PageRects(splitter), ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 99), CRect(0, 108, 300, 400)));
    EXPECT_EQ(splitter.GetMaximisedPage(), 2);
    ExpectConsistent(splitter);

    user.DoubleClick(BarBelow(1));
    EXPECT_EQ(PageRects(splitter), before);
    EXPECT_EQ(splitter.GetMaximisedPage(), -1);
    ExpectConsistent(splitter);
}

TEST_F(SplitterWnd, ASecondBarMaximisesFromTheFirstMaximisedLayoutAndRestoresToIt)
{
    AddThree();
    user.DoubleClick(BarBelow(0));
    const std::vector<CRect> maximised = PageRects(splitter);
    EXPECT_THAT(maximised, ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 361), CRect(0, 370, 300, 400)));
    user.DoubleClick(BarBelow(1));
    EXPECT_EQ(splitter.GetMaximisedPage(), 2);
    user.DoubleClick(BarBelow(1));
    EXPECT_EQ(PageRects(splitter), maximised);
}

TEST_F(SplitterWnd, AddingOrDeletingAPageForgetsTheMaximisedPage)
{
    const std::vector<std::function<void()>> changes = {
        [&] { EXPECT_TRUE(splitter.AddPage(Page(kHistory), kHistory, 20, 0)); },
        [&] { EXPECT_TRUE(splitter.DelPage(kLayers)); },
    };
    for (const auto& change : changes)
    {
        splitter.DelAllPages(0);
        AddThree();
        user.DoubleClick(BarBelow(1));
        change();
        EXPECT_EQ(splitter.GetMaximisedPage(), -1);
        // The same bar maximises again, rather than restoring from rectangles that no longer fit.
        user.DoubleClick(BarBelow(splitter.GetPageCount() - 2));
        EXPECT_EQ(splitter.GetMaximisedPage(), splitter.GetPageCount() - 1);
        ExpectConsistent(splitter);
    }
}

TEST_F(SplitterWnd, ADeletedPageLeavesItsPlaceToTheNextOneOrToTheOneAbove)
{
    AddThree();
    const HWND hChannels = splitter.GetPage(kChannels)->m_hWnd;
    EXPECT_TRUE(splitter.DelPage(kChannels));
    EXPECT_FALSE(::IsWindow(hChannels));
    EXPECT_THAT(PageRects(splitter), ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 400)));
    ExpectConsistent(splitter);

    EXPECT_TRUE(splitter.DelPage(kPaths));
    EXPECT_THAT(PageRects(splitter), ElementsAre(CRect(0, 0, 300, 400)));
    ExpectConsistent(splitter);
    EXPECT_FALSE(splitter.DelPage(kPaths));
    EXPECT_TRUE(splitter.DelPage(kLayers));
    EXPECT_EQ(splitter.GetPageCount(), 0);
}

TEST_F(SplitterWnd, DeletingPagesFromAnIndexRefusesIndexesOutsideThePages)
{
    AddThree();
    for (const long nStart : {-1L, 3L, 10L})
        EXPECT_FALSE(splitter.DelAllPages(nStart)) << nStart;
    EXPECT_EQ(splitter.GetPageCount(), 3);
    EXPECT_TRUE(splitter.DelAllPages(1));
    ASSERT_EQ(splitter.GetPageCount(), 1);
    EXPECT_EQ(splitter.GetSplitterPage(0)->m_rcPage, CRect(0, 0, 300, 400));
    EXPECT_TRUE(splitter.GetSplitterPage(0)->m_rcBar.IsRectEmpty());
}

TEST_F(SplitterWnd, DeletingAPageWhileABarIsHoveredEndsTheHover)
{
    AddThree();
    user.MoveTo(BarBelow(1));
    ASSERT_EQ(::GetCapture(), splitter.m_hWnd);
    EXPECT_TRUE(splitter.DelPage(kPaths));
    EXPECT_EQ(::GetCapture(), nullptr);
    user.MoveBy(0, 5).Press().MoveBy(0, 20).Release();
    ExpectConsistent(splitter);
}

TEST_F(SplitterWnd, SizingBelowTheMinimumsKeepsTheLayoutAtTheirSum)
{
    AddThree();
    splitter.MoveWindow(CRect(10, 10, 210, 110));
    // 50 + 40 + 30 and two bars.
    EXPECT_THAT(PageRects(splitter), ElementsAre(CRect(0, 0, 200, 50), CRect(0, 59, 200, 99), CRect(0, 108, 200, 138)));
    ExpectConsistent(splitter);
    EXPECT_FALSE(splitter.MaximisePage(1));
}

TEST_F(SplitterWnd, InstantLayoutsGiveOnePageAllTheSpareHeight)
{
    EXPECT_FALSE(splitter.MaximiseTopPage());
    AddThree();
    EXPECT_TRUE(splitter.MaximisePage(1));
    EXPECT_THAT(PageRects(splitter),
                ElementsAre(CRect(0, 0, 300, 50), CRect(0, 59, 300, 361), CRect(0, 370, 300, 400)));
    ExpectConsistent(splitter);
    EXPECT_FALSE(splitter.MaximisePage(3));

    EXPECT_TRUE(splitter.MaximiseTopPage());
    EXPECT_THAT(PageRects(splitter),
                ElementsAre(CRect(0, 0, 300, 312), CRect(0, 321, 300, 361), CRect(0, 370, 300, 400)));
    ExpectConsistent(splitter);
}

TEST_F(SplitterWnd, BarsAreEtchedAndTheHoveredOneIsRaised)
{
    AddThree();
    const auto barRow = [&](int nRow) { return CaptureClient(splitter.m_hWnd).At(150, nRow); };
    // The bar below the first page spans rows 50 to 58; its drawn part starts 2 rows in.
    EXPECT_EQ(barRow(54), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(barRow(55), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    user.MoveTo(BarBelow(0));
    EXPECT_EQ(barRow(56), RGB(0, 0, 0));
    EXPECT_EQ(barRow(52), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(SplitterWnd, AnotherWindowTakingTheMouseEndsTheHover)
{
    AddThree();
    const auto barRow = [&](int nRow) { return CaptureClient(splitter.m_hWnd).At(150, nRow); };
    user.MoveTo(BarBelow(0)).Press();
    ASSERT_EQ(barRow(56), RGB(0, 0, 0));
    ::SetCapture(host);
    user.Settle();
    EXPECT_EQ(barRow(54), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(barRow(56), ::GetSysColor(COLOR_BTNFACE));

    // The drag that was going on moves nothing, and the next visit to a bar takes the mouse again.
    const std::vector<CRect> before = PageRects(splitter);
    user.Release();
    ::ReleaseCapture();
    user.MoveBy(0, 30);
    EXPECT_EQ(PageRects(splitter), before);
    user.MoveTo(BarBelow(1));
    EXPECT_EQ(::GetCapture(), splitter.m_hWnd);
    ExpectConsistent(splitter);
}

TEST_F(SplitterWnd, HidingTheWindowHidesItsPagesAndTellsItsObservers)
{
    AddThree();
    Observer observer;
    ASSERT_TRUE(splitter.AddObserver(&observer));
    observer.AddBroadcast(&splitter);
    splitter.ShowWindow(SW_HIDE);
    EXPECT_THAT(observer.heard, ElementsAre(std::pair{kSplitterID, GAXSplitterWnd::kNotifyHidden}));
    for (const GAXSplitterWnd::tagPage* pPage : splitter)
        EXPECT_FALSE(pPage->m_pWnd->GetStyle() & WS_VISIBLE);
    splitter.ShowWindow(SW_SHOW);
    for (const GAXSplitterWnd::tagPage* pPage : splitter)
        EXPECT_TRUE(pPage->m_pWnd->IsWindowVisible());
    EXPECT_EQ(observer.heard.back(), (std::pair{kSplitterID, GAXSplitterWnd::kNotifyShown}));
    splitter.DelObservers();
}
} // namespace

namespace
{
/// A page that answers the update requests of its own identifier, and a child that answers its own.
class UpdatedPage : public CWnd
{
public:
    int nAsked = 0;

private:
    void OnUpdateSelf(CCmdUI* pCmdUI)
    {
        ++nAsked;
        pCmdUI->Enable(FALSE);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdatedPage, CWnd)
    ON_UPDATE_COMMAND_UI(kLayers, &UpdatedPage::OnUpdateSelf)
END_MESSAGE_MAP()

TEST_F(SplitterWnd, AnUpdatePassAsksEachPageAndItsChildrenForTheirOwnIdentifiers)
{
    auto* pPage = new UpdatedPage;
    ASSERT_TRUE(pPage->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(), CWnd::FromHandle(host), kLayers));
    CWnd* pChild = NewPageWindow(pPage->m_hWnd, kLayers);
    ASSERT_TRUE(splitter.AddPage(pPage, kLayers, 40, 0));
    splitter.OnUpdateCmdUI(nullptr, FALSE);
    // Asked once for itself; its child has the same identifier but is its own target, without a handler.
    EXPECT_EQ(pPage->nAsked, 1);
    EXPECT_FALSE(pPage->IsWindowEnabled());
    EXPECT_TRUE(pChild->IsWindowEnabled());
    pChild->DestroyWindow();
    delete pChild;
}
} // namespace
