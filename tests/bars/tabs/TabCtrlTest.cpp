#include "TabsTestIds.h"

#include <support/Support.h>

#include <OrvelUI/bars/tabs/GAXTabCtrl.h>

#include <vector>

using testing::ElementsAre;

namespace
{
/// Remembers what a derived class hears.
class HeardTabCtrl : public GAXTabCtrl
{
public:
    void DropRequest(long lID) override { drops.push_back(lID); }
    void CurrentSelectionChanged(long lOld, long lNew) override { changes.push_back({lOld, lNew}); }

    /// White pixels of the outline picture along a row, from x to before x2.
    int OutlineWhite(int y, int x1, int x2) const
    {
        int nCount = 0;
        for (int x = x1; x < x2; ++x)
            nCount += ::GetPixel(m_dragDC, x, y) == RGB(255, 255, 255);
        return nCount;
    }
    CSize OutlineSize() const { return m_rcDrag.Size(); }

    long Highlighted() const { return m_lDropHighlightID; }
    int DragState() const { return m_nDragState; }
    CRect Tab(long lID) const { return GetTabAreaFromID(lID); }
    long Width(long lID) const { return TabFromID(lID)->lWidth; }
    std::vector<long> Order() const
    {
        std::vector<long> ids;
        for (long n = 0; n < GetTabCount(); ++n)
            ids.push_back(IDFromIndex(n));
        return ids;
    }

    /// Counts the paintings that happen while some tab control handles a mouse move: those that a drag asks for.
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_PAINT && s_nInMouseMove > 0)
            ++nPaintsInMoves;
        if (nMessage != WM_MOUSEMOVE)
            return GAXTabCtrl::WindowProc(nMessage, wParam, lParam);
        ++s_nInMouseMove;
        const LRESULT lResult = GAXTabCtrl::WindowProc(nMessage, wParam, lParam);
        --s_nInMouseMove;
        return lResult;
    }

    std::vector<long> drops;
    std::vector<std::pair<long, long>> changes;
    int nPaintsInMoves = 0;
    static inline int s_nInMouseMove = 0;
};

class TabCtrl : public UiTest
{
protected:
    void Open(HeardTabCtrl& ctrl, CRect rect)
    {
        ASSERT_TRUE(ctrl.Create(CWnd::FromHandle(host), rect, WS_CHILD | WS_VISIBLE, 5));
    }
    static void Add(HeardTabCtrl& ctrl, long lID, LPCWSTR pszTitle, bool bDrag = true)
    {
        ASSERT_TRUE(ctrl.AddTab(lID, ctrl.GetTabCount(), pszTitle, bDrag, 0, 0, CSize(), nullptr, FALSE, TRUE));
    }

    HostWindow host{800, 600};
    HeardTabCtrl tabs;
};

TEST_F(TabCtrl, RowsFillTheWidthAndTheSelectedRowTouchesThePage)
{
    Open(tabs, CRect(0, 0, 400, 200));
    for (long n = 1; n <= 3; ++n)
        Add(tabs, n, n == 1 ? L"Layers" : n == 2 ? L"Brushes" : L"Colours");
    const long lWidest = std::max({tabs.Width(1), tabs.Width(2), tabs.Width(3)});
    ASSERT_GT(tabs.Width(1) + tabs.Width(2), lWidest + 1);

    // Too narrow for two tabs: one row each, stacked from the top.
    tabs.MoveWindow(0, 0, lWidest + 1, 200);
    const long h = tabs.Tab(1).Height();
    EXPECT_EQ(tabs.Tab(1), CRect(0, 0, tabs.Width(1), h));
    EXPECT_EQ(tabs.Tab(2), CRect(0, h, tabs.Width(2), 2 * h));
    EXPECT_EQ(tabs.Tab(3), CRect(0, 2 * h, tabs.Width(3), 3 * h));
    EXPECT_EQ(tabs.GetClientDim().top, 3 * h);

    tabs.SetCurrentSelection(1);
    EXPECT_EQ(tabs.Tab(1).bottom, tabs.GetClientDim().top);
    EXPECT_THAT(tabs.Order(), ElementsAre(2, 3, 1));
    EXPECT_THAT(tabs.changes, ElementsAre(std::pair(-1L, 1L)));

    // Moving another tab under the selected one lifts its row, which comes back down.
    EXPECT_TRUE(tabs.SetPosition(2, 2));
    EXPECT_EQ(tabs.Tab(1).bottom, tabs.GetClientDim().top);

    // A tab wider than the control sits alone, cut at the right edge.
    tabs.MoveWindow(0, 0, tabs.Width(1) - 10, 200);
    EXPECT_EQ(tabs.Tab(1).left, 0);
    EXPECT_EQ(tabs.Tab(1).right, tabs.Width(1) - 10);
}

TEST_F(TabCtrl, PaddedRowsShareWhatIsLeftOver)
{
    Open(tabs, CRect(0, 0, 400, 200));
    Add(tabs, 1, L"Ink");
    Add(tabs, 2, L"Paper");
    tabs.SetTabPad(TRUE);
    const long lShare = (400 - tabs.Width(1) - tabs.Width(2)) / 2;
    EXPECT_EQ(tabs.Tab(1).left, 0);
    EXPECT_EQ(tabs.Tab(1).right, tabs.Width(1) + lShare);
    EXPECT_EQ(tabs.Tab(2).left, tabs.Width(1) + lShare);
    EXPECT_EQ(tabs.Tab(2).right, 400);
}

TEST_F(TabCtrl, TabsAreAddedOnlyWithANewIDAtAnIndexThatExists)
{
    Open(tabs, CRect(0, 0, 400, 200));
    Add(tabs, 1, L"One");
    EXPECT_TRUE(tabs.AddTab(2, 1, L"Two", TRUE, 0, 0, CSize(), nullptr, FALSE, TRUE));
    EXPECT_TRUE(tabs.AddTab(3, 0, L"Three", TRUE, 0, 0, CSize(), nullptr, FALSE, TRUE));
    for (const auto& [lID, lIndex, bVisible] :
         {std::tuple(4L, 4L, TRUE), {-1L, 0L, TRUE}, {2L, 0L, TRUE}, {2L, 0L, FALSE}})
        EXPECT_FALSE(tabs.AddTab(lID, lIndex, L"Bad", TRUE, 0, 0, CSize(), new int(7), FALSE, bVisible)) << lID;
    EXPECT_THAT(tabs.Order(), ElementsAre(3, 1, 2));
    EXPECT_EQ(tabs.GetTabTitle(3), L"Three");
    EXPECT_EQ(tabs.GetTabTitle(9), L"");
    EXPECT_TRUE(tabs.GetTabAreaFromID(9).IsRectNull());
    EXPECT_EQ(tabs.TabFromPoint(tabs.Tab(1).CenterPoint()), tabs.TabFromID(1));

    // The three-part form finds the tab under a point too.
    POSITION pos = nullptr;
    long lIndex = -1;
    EXPECT_EQ(tabs.TabFromPoint(tabs.Tab(2).CenterPoint(), pos, lIndex), tabs.TabFromID(2));
    EXPECT_EQ(lIndex, 2);
    EXPECT_NE(pos, nullptr);
}

TEST_F(TabCtrl, TheSelectionPassesOnWhenItsTabGoes)
{
    Open(tabs, CRect(0, 0, 600, 200));
    for (long n = 1; n <= 4; ++n)
        Add(tabs, n, L"Page");
    tabs.SetCurrentSelection(2);
    EXPECT_TRUE(tabs.HideTab(2));
    long lSelected = 0;
    tabs.GetCurrentSelection(lSelected);
    EXPECT_EQ(lSelected, 3);
    EXPECT_EQ(tabs.GetInvisibleTabCount(), 1);

    tabs.SetCurrentSelection(4);
    EXPECT_TRUE(tabs.DelTab(4));
    tabs.GetCurrentSelection(lSelected);
    EXPECT_EQ(lSelected, 3);
    EXPECT_FALSE(tabs.DelTab(4));

    EXPECT_TRUE(tabs.ShowTab(2, -1));
    EXPECT_THAT(tabs.Order(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(tabs.ShowTab(2, -1));

    for (const long lID : {1, 2, 3})
        tabs.HideTab(lID);
    tabs.GetCurrentSelection(lSelected);
    EXPECT_EQ(lSelected, -1);
    tabs.ShowTab(3, 5);
    tabs.GetCurrentSelection(lSelected);
    EXPECT_EQ(lSelected, 3);
    EXPECT_EQ(tabs.changes.back(), std::pair(-1L, 3L));
}

TEST_F(TabCtrl, KeysWalkTheTabsInOrder)
{
    Open(tabs, CRect(0, 0, 600, 200));
    for (long n = 1; n <= 3; ++n)
        Add(tabs, n, L"Page");
    tabs.SetFocus();
    long lSelected = 0;
    for (const auto& [nKey, lExpected] :
         {std::pair(VK_RIGHT, 1L), {VK_END, 3L}, {VK_RIGHT, 3L}, {VK_LEFT, 2L}, {VK_HOME, 1L}, {VK_LEFT, 1L}})
    {
        user.Key(nKey);
        tabs.GetCurrentSelection(lSelected);
        EXPECT_EQ(lSelected, lExpected) << nKey;
    }
}

TEST_F(TabCtrl, SizesFollowFromThePage)
{
    Open(tabs, CRect(10, 10, 300, 200));
    EXPECT_EQ(tabs.SetWndDimFromClientDim(CRect(0, 0, 100, 50)), CRect(0, 0, 104, 52));
    Add(tabs, 1, L"Page");
    const CRect rcNew = tabs.SetWndDimFromClientDim(CRect(0, 0, 200, 80));
    EXPECT_EQ(tabs.GetClientDim().Size(), CSize(200, 80));
    EXPECT_EQ(rcNew.Height(), tabs.Tab(1).Height() + 80 + 2);
    CRect rcPlace = tabs.GetWindowRect();
    ::ScreenToClient(host, reinterpret_cast<POINT*>(&rcPlace));
    EXPECT_EQ(rcPlace.TopLeft(), CPoint(10, 10));

    const CRect rcUnits = tabs.DlgUnitsToPixels(CRect(10, 10, 50, 30));
    EXPECT_EQ(rcUnits.TopLeft(), CPoint(0, 0));
    const LONG lUnits = ::GetDialogBaseUnits();
    EXPECT_EQ(rcUnits.Size(), CSize(40 * LOWORD(lUnits) / 4, 20 * HIWORD(lUnits) / 8));
}

TEST_F(TabCtrl, AThumbnailOfAnyDepthWidensItsTab)
{
    Open(tabs, CRect(0, 0, 600, 200));
    Add(tabs, 1, L"Leaf");
    for (const auto& [lID, nBitmap] : {std::pair(2L, IDB_LEAF_8), {3L, IDB_LEAF_24}})
        EXPECT_TRUE(
            tabs.AddTab(lID, tabs.GetTabCount(), L"Leaf", TRUE, nBitmap, nBitmap, CSize(16, 16), nullptr, FALSE, TRUE));
    EXPECT_TRUE(tabs.AddTab(4, 3, L"Leaf", TRUE, IDB_LEAF_8, 0, CSize(16, 16), nullptr, FALSE, TRUE));
    EXPECT_EQ(tabs.Width(2), tabs.Width(1) + 16);
    EXPECT_EQ(tabs.Width(3), tabs.Width(1) + 16);
    EXPECT_EQ(tabs.Width(4), tabs.Width(1)); // both pictures are needed
    EXPECT_EQ(tabs.GetThumbnailDim(2), CSize(16, 16));

    // Drawn at 16 from 24 pixels: the green leaf shows, and the grey that surrounds it is the face. The leaf's
    // lower right comes from beyond the first 16 pixels of the picture, so only a mask of the whole picture keeps it.
    const Picture picture = CaptureClient(tabs);
    const CRect rcTab = tabs.Tab(2);
    const CRect rcThumb(CPoint(rcTab.left + 2, rcTab.top + (rcTab.Height() - 16) / 2), CSize(16, 16));
    EXPECT_GT(picture.Count(RGB(0, 128, 0)), 0);
    EXPECT_EQ(picture.At(rcThumb.left, rcThumb.CenterPoint().y), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(picture.At(rcThumb.left + 12, rcThumb.top + 12), RGB(0, 128, 0));
    EXPECT_EQ(picture.At(rcThumb.right - 1, rcThumb.bottom - 1), ::GetSysColor(COLOR_BTNFACE));
}

// ---- Dragging

class TabDrag : public TabCtrl
{
protected:
    TabDrag()
    {
        Open(tabs, CRect(10, 10, 400, 200));
        Open(other, CRect(10, 250, 400, 440));
        for (long n = 1; n <= 3; ++n)
        {
            Add(tabs, n, L"Source");
            Add(other, 10 + n, L"Target");
        }
        tabs.SetCurrentSelection(1);
    }

    POINT TabOf(const HeardTabCtrl& ctrl, long lID) const { return At(ctrl, ctrl.Tab(lID)); }

    HeardTabCtrl other;
};

TEST_F(TabDrag, APressMovedLessThanFivePixelsDropsNothing)
{
    const POINT start = TabOf(tabs, 2);
    user.Press(start).MoveTo({start.x + 3, start.y + 2}).Release();
    EXPECT_TRUE(tabs.drops.empty());
    EXPECT_EQ(tabs.DragState(), 0);

    user.Press(start).MoveTo({start.x + 3, start.y + 4});
    EXPECT_EQ(tabs.DragState(), 1);
    user.Release();
    EXPECT_THAT(tabs.drops, ElementsAre(2));
}

TEST_F(TabDrag, TargetsHighlightTheTabUnderTheCursorButNeverTheDraggedOne)
{
    for (const auto style : {GAXTabCtrl::DragFocusRect, GAXTabCtrl::DragFullWindow, GAXTabCtrl::DragFullTab})
    {
        tabs.SetDragStyle(style);
        user.Press(TabOf(tabs, 1)).GlideTo(TabOf(tabs, 2));
        EXPECT_EQ(tabs.Highlighted(), 2);
        user.GlideTo(TabOf(tabs, 1));
        EXPECT_EQ(tabs.Highlighted(), -1);

        user.GlideTo(TabOf(other, 12));
        EXPECT_EQ(tabs.Highlighted(), -1);
        EXPECT_EQ(other.Highlighted(), 12);
        EXPECT_EQ(CaptureClient(other).At(other.Tab(12).left + 3, other.Tab(12).CenterPoint().y),
                  ::GetSysColor(COLOR_BTNSHADOW));

        // Straight off the control: it loses its highlight and repaints under the picture at once.
        other.nPaintsInMoves = 0;
        user.MoveTo(At(other, other.Tab(12).CenterPoint().x, -5));
        EXPECT_EQ(other.Highlighted(), -1);
        EXPECT_GT(other.nPaintsInMoves, 0) << style;

        const POINT outside{600, 120};
        user.GlideTo(outside).Release();
        EXPECT_EQ(other.Highlighted(), -1);
        EXPECT_EQ(tabs.drops.back(), 1);
        EXPECT_EQ(tabs.GetLastDropPos(), CPoint(outside));
    }
    EXPECT_EQ(tabs.drops.size(), 3u);
}

TEST_F(TabDrag, ADragThatLosesTheMouseEndsWithoutADrop)
{
    user.Press(TabOf(tabs, 1)).GlideTo(TabOf(other, 13));
    ASSERT_EQ(other.Highlighted(), 13);

    other.SetCapture();
    user.Settle();
    EXPECT_EQ(tabs.DragState(), 0);
    EXPECT_EQ(other.Highlighted(), -1);
    EXPECT_TRUE(::LockWindowUpdate(host)); // the desktop is no longer locked
    ::LockWindowUpdate(nullptr);
    ::ReleaseCapture();
    user.Release();
    EXPECT_TRUE(tabs.drops.empty());
}

TEST_F(TabDrag, AStyleChangedDuringADragWaitsForTheNextOne)
{
    using Style = GAXTabCtrl::DragStyle;
    const std::pair<Style, Style> changes[] = {{GAXTabCtrl::DragFocusRect, GAXTabCtrl::DragFullWindow},
                                               {GAXTabCtrl::DragFullTab, GAXTabCtrl::DragFocusRect}};
    for (const auto& [started, changed] : changes)
    {
        tabs.SetDragStyle(started);
        user.Press(TabOf(tabs, 1)).GlideTo(TabOf(other, 12));
        tabs.SetDragStyle(changed);
        user.GlideTo(TabOf(other, 13)).Release();
        EXPECT_EQ(tabs.drops.back(), 1);
        EXPECT_TRUE(::LockWindowUpdate(host)) << "the desktop is still locked after style " << started;
        ::LockWindowUpdate(nullptr);
        EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr) << "a picture still follows the mouse";
    }
    EXPECT_EQ(tabs.drops.size(), 2u);
}

TEST_F(TabDrag, AControlDestroyedDuringADragGivesTheScreenBack)
{
    for (const auto style : {GAXTabCtrl::DragFocusRect, GAXTabCtrl::DragFullWindow, GAXTabCtrl::DragFullTab})
    {
        HeardTabCtrl doomed;
        Open(doomed, CRect(420, 10, 780, 200));
        Add(doomed, 1, L"Doomed");
        Add(doomed, 2, L"Doomed");
        doomed.SetDragStyle(style);
        user.Press(TabOf(doomed, 1)).GlideTo(TabOf(other, 12));
        ASSERT_EQ(doomed.DragState(), 1);
        doomed.DestroyWindow();
        EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr)
            << "a picture still follows the mouse, style " << style;
        EXPECT_TRUE(::LockWindowUpdate(host)) << "the desktop is still locked after style " << style;
        ::LockWindowUpdate(nullptr);
        EXPECT_EQ(other.Highlighted(), -1) << style;
        user.Release();
        EXPECT_TRUE(doomed.drops.empty());
    }
    // The next drag runs as usual.
    tabs.SetDragStyle(GAXTabCtrl::DragFullTab);
    user.Press(TabOf(tabs, 1)).GlideTo(TabOf(other, 13));
    EXPECT_NE(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
    user.Release();
    EXPECT_THAT(tabs.drops, ElementsAre(1));
    EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
}

TEST_F(TabDrag, AControlHiddenUnderThePointerLetsGoOfTheMouse)
{
    // Hidden itself, or with the window that holds it, as a bar hides its tabs.
    const HWND hPanel = host.Add(L"Static", L"", WS_CHILD | WS_VISIBLE, {420, 10, 780, 300}, 6);
    HeardTabCtrl held;
    ASSERT_TRUE(held.Create(CWnd::FromHandle(hPanel), CRect(0, 0, 300, 200), WS_CHILD | WS_VISIBLE, 7));
    Add(held, 1, L"Held");
    Add(held, 2, L"Held");
    const std::pair<HeardTabCtrl*, HWND> cases[] = {{&tabs, tabs.m_hWnd}, {&held, hPanel}};
    for (const auto& [pTabs, hHidden] : cases)
    {
        const POINT over = TabOf(*pTabs, 2);
        user.MoveTo(over);
        ASSERT_EQ(::GetCapture(), pTabs->m_hWnd);
        ::ShowWindow(hHidden, SW_HIDE);
        // A click where the tab was reaches the window that shows there now.
        MessageLog log(host);
        user.Click(over);
        EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 1) << "hidden: " << (hHidden == hPanel ? "the holder" : "the control");
        EXPECT_NE(::GetCapture(), pTabs->m_hWnd);
    }
    held.DestroyWindow();
}

TEST_F(TabDrag, TheOutlineOfATabAtTheLeftEdgeStandsOnItsPage)
{
    // The outline is drawn on the desktop with exclusive-or, so look at the picture itself.
    user.Press(TabOf(tabs, 1)).GlideTo(TabOf(tabs, 3));
    ASSERT_EQ(tabs.DragState(), 1);
    const CRect rcTab = tabs.Tab(1);
    ASSERT_EQ(rcTab.left, 0);
    const int W = tabs.OutlineSize().cx, tr = rcTab.right, th = rcTab.Height();
    EXPECT_GT(tabs.OutlineWhite(0, 0, tr), 0);
    EXPECT_EQ(tabs.OutlineWhite(0, tr + 1, W - 1), 0);
    EXPECT_EQ(tabs.OutlineWhite(th - 1, 1, tr - 2), 0); // open under the tab
    EXPECT_GT(tabs.OutlineWhite(th - 1, tr, W), 0);
    user.Release();
}
} // namespace

namespace
{
TEST_F(TabCtrl, TheContextMenuHidesTheTabUnderTheClick)
{
    Open(tabs, CRect(0, 0, 600, 200));
    for (long n = 1; n <= 3; ++n)
        Add(tabs, n, L"Page");
    tabs.SetCurrentSelection(1);
    user.RightClick(At(tabs, tabs.Tab(2))).Choose({L"Hide"});
    EXPECT_EQ(tabs.GetInvisibleTabCount(), 1);
    EXPECT_NE(tabs.InvisibleTabFromID(2), nullptr);
    user.RightClick(At(tabs, tabs.GetClientDim()));
    EXPECT_FALSE(user.IsInModalLoop());
}
} // namespace

namespace
{
TEST_F(TabDrag, ControlsWithThumbnailsAndDragsLeaveNoDrawingObjectsBehind)
{
    tabs.SetDragStyle(GAXTabCtrl::DragFullWindow);
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        HeardTabCtrl pictured;
        Open(pictured, CRect(420, 10, 780, 200));
        pictured.AddTab(1, 0, L"Leaf", TRUE, IDB_LEAF_8, IDB_LEAF_24, CSize(16, 16), nullptr, TRUE, TRUE);
        pictured.RedrawWindow();
        user.Press(TabOf(tabs, 1)).GlideTo(TabOf(tabs, 2)).Release();
    }));
}
} // namespace

namespace
{
TEST_F(TabCtrl, MisuseIsReportedAndChangesNothing)
{
    Open(tabs, CRect(0, 0, 400, 200));
    Add(tabs, 1, L"One");
    Add(tabs, 2, L"Two");
    ExpectedReports reports(Report::Contract);
    long lIndex = 7;
    EXPECT_FALSE(tabs.SetPosition(1, 2));
    EXPECT_FALSE(tabs.SetPosition(9, 0));
    EXPECT_FALSE(tabs.GetPosition(9, lIndex));
    EXPECT_EQ(lIndex, 7);
    EXPECT_FALSE(tabs.SetUserData(9, nullptr));
    EXPECT_FALSE(tabs.SetInvisibleUserData(1, nullptr));
    EXPECT_EQ(reports.Count(), 5);
    EXPECT_THAT(tabs.Order(), ElementsAre(1, 2));

    // An unknown appearance keeps the borders and draws neither tabs nor frame.
    long w = 0, h = 0;
    tabs.SetAppearance(static_cast<GAXTabCtrl::Appearance>(5));
    tabs.GetClientBorderWidthHeight(w, h);
    EXPECT_EQ(CSize(w, h), CSize(2, 2));
    EXPECT_EQ(CaptureClient(tabs).Count(::GetSysColor(COLOR_BTNHIGHLIGHT)), 0);
}

TEST_F(TabCtrl, TheControlOwnsItsTabsData)
{
    Open(tabs, CRect(0, 0, 400, 200));
    ASSERT_TRUE(tabs.AddTab(1, 0, L"One", TRUE, 0, 0, CSize(), new int(1), FALSE, TRUE));
    ASSERT_TRUE(tabs.AddTab(2, 1, L"Two", TRUE, 0, 0, CSize(), new int(2), FALSE, FALSE));
    EXPECT_EQ(*static_cast<int*>(tabs.GetUserData(1)), 1);
    EXPECT_EQ(tabs.GetUserData(2), nullptr);
    EXPECT_EQ(*static_cast<int*>(tabs.GetInvisibleUserData(2)), 2);
    EXPECT_TRUE(tabs.SetUserData(1, new int(3)));
    EXPECT_TRUE(tabs.SetUserData(1, tabs.GetUserData(1))); // the same block is kept, not freed
    EXPECT_EQ(*static_cast<int*>(tabs.GetUserData(1)), 3);
    EXPECT_TRUE(tabs.DelInvisibleTab(2));
    EXPECT_FALSE(tabs.DelInvisibleTab(2));
    EXPECT_TRUE(HeapsAreValid());
}
} // namespace

namespace
{
TEST_F(TabDrag, AnUnknownDragStyleIsReportedAndTheDropStillHappens)
{
    tabs.SetDragStyle(static_cast<GAXTabCtrl::DragStyle>(7));
    ExpectedReports reports(Report::Contract);
    user.Press(TabOf(tabs, 1)).GlideTo(TabOf(other, 12)).Release();
    EXPECT_THAT(tabs.drops, ElementsAre(1));
    EXPECT_GE(reports.Count(), 2); // at the start and at the end
    EXPECT_TRUE(::LockWindowUpdate(host));
    ::LockWindowUpdate(nullptr);
}
} // namespace
