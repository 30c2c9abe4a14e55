/*
 * Drives the studio, its manager, barlets, pages and tab bar, through real windows and simulated
 * mouse and keyboard input. The fixture puts three pages in a manager; most tests first call
 * DefaultLayout, which gathers them in one barlet at the right, and then move pages or barlets
 * about by calls or by dragging. Closes and layouts can be posted, so tests let messages settle
 * before they look at the result. Barlets delete the pages they hold, and the fixture deletes the
 * rest. Small derived classes count hooks, trace deletions or make window creation fail.
 */
#include "../core/BarFixture.h"
#include "StudioTestIds.h"

#include <OrvelFramework/StockIds.h>
#include <OrvelUI/bars/studio/GAXStudio.h>

#include <stdexcept>

namespace
{
constexpr CSize kPageSize{160, 220};

/// A page that counts its hooks.
class CountingPage : public GAXStudio::Page
{
public:
    CountingPage(int nID, LPCWSTR pszTitle) : Page(nID, pszTitle) {}

    // These overrides replace the base class's hooks and do not call them; they only count.
    void Init() override { ++nInits; }
    void OnFirstSize() override { ++nFirstSizes; }
    void DoActivate() override
    {
        // Counted before the throw, so a failed activation shows in the count too.
        ++nActivations;
        if (bThrowOnActivate)
            throw std::runtime_error("the page cannot be shown");
    }

    int nInits = 0;
    int nFirstSizes = 0;
    int nActivations = 0;
    bool bThrowOnActivate = false;
};

class Studio : public UiTest
{
protected:
    // By default a studio is tested without sideways sizing; SidewaysStudio passes true for the
    // tests that need it.
    Studio() : Studio(false) {}

    explicit Studio(bool bCanSizeSideways) : studio(bCanSizeSideways)
    {
        // Sets the class of the frame that is made round a floated bar. It has to be set before
        // the first barlet floats.
        pFrame->m_pFloatingFrameClass = RUNTIME_CLASS(BarletMiniDockFrameWnd);
        // A dragged tab docks by the edges of the main window.
        AfxGetApp()->m_pMainWnd = pFrame;
        studio.Create(pFrame, kPageSize);
        // The manager returns the page it was given, so the cast back is valid. IDs run from 1 and
        // the vector from 0, so pages[1] is page 2.
        for (const auto& [nID, pszTitle] : {std::pair{1, L"Layers"}, {2, L"Brushes"}, {3, L"Colours"}})
            pages.push_back(static_cast<CountingPage*>(studio.AddPage(new CountingPage(nID, pszTitle))));
    }

    ~Studio() override
    {
        // Barlets delete the pages they hold; the others are ours.
        std::vector<CountingPage*> loose;
        // The lookup reads each page's ID, so every pointer in the vector must still be live. A
        // test that lets a page be deleted early has to take it out of the vector first. The loose
        // pages are collected before Destroy, while the barlets can still be asked.
        for (CountingPage* pPage : pages)
            if (!studio.GetBarletFromPage(pPage->GetID()))
                loose.push_back(pPage);
        studio.Destroy();
        // Posted closes run before the loose pages are deleted and the frame goes.
        user.Settle();
        for (CountingPage* pPage : loose)
        {
            if (pPage->m_hWnd)
                pPage->DestroyWindow();
            delete pPage;
        }
        AfxGetApp()->m_pMainWnd = nullptr;
        std::exchange(pFrame, nullptr)->DestroyWindow();
    }

    /// Takes page `nID` out of the default barlet into a new floating one.
    GAXStudio::Barlet& FloatPage(int nID)
    {
        // Expects that DefaultLayout has run, with the default barlet at index 0 and the page
        // still in it.
        GAXStudio::Barlet& right = *studio.GetBarletFromIndex(0);
        GAXStudio::Page* pPage = right.RemovePage(right.FindIndexFromID(nID), false);
        GAXStudio::Barlet* pFloating = studio.AddBarlet(nullptr, true);
        // The new barlet floats before it gets the page, 60 pixels right and 80 below the frame's
        // top left corner.
        pFloating->FloatControlBar(pFrame, pFrame->GetWindowRect().TopLeft() + CSize(60, 80), CBRS_ALIGN_TOP);
        pFloating->AddPage(pPage, false);
        user.Settle();
        return *pFloating;
    }

    GAXStudio::Barlet& Only()
    {
        // A wrong count is reported but does not stop the test, and index 0 is used all the same.
        EXPECT_EQ(studio.GetNumBarlets(), 1);
        return *studio.GetBarletFromIndex(0);
    }

    DockingFrame* pFrame = DockingFrame::Open();
    GAXStudio::Manager studio;
    // Pointers only: who deletes a page depends on whether a barlet holds it at the end.
    std::vector<CountingPage*> pages;
};

TEST_F(Studio, TheDefaultLayoutPutsEveryPageIntoOneBarletAtTheRight)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    EXPECT_EQ(barlet.GetNumPages(), 3);
    EXPECT_EQ(barlet.GetCurSel(), 0);
    EXPECT_EQ(barlet.GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(studio.FindDefaultBarlet(), &barlet);
    EXPECT_TRUE(studio.IsVisible());
    EXPECT_TRUE(barlet.IsWindowVisible());
    // Only the current page is visible; the other two are present as tabs.
    EXPECT_TRUE(pages[0]->IsVisible());
    EXPECT_FALSE(pages[1]->IsVisible());
    // One activation path must not initialise or first-size the page twice.
    EXPECT_EQ(pages[0]->nInits, 1);
    EXPECT_EQ(pages[0]->nFirstSizes, 1);
    CString strTitle;
    barlet.GetWindowText(strTitle);
    EXPECT_EQ(strTitle, L"Layers");
    EXPECT_EQ(studio.BarletFromPoint(pages[0]->GetWindowRect().CenterPoint()), &barlet);
}

TEST_F(Studio, HidingTheLastPageHidesTheStudioAndShowBringsEveryTabBack)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    studio.ShowPage(2, 0, false);
    studio.ShowPage(3, 0, false);
    EXPECT_TRUE(studio.IsVisible());
    EXPECT_EQ(barlet.GetNumVisiblePages(), 1);
    // Pages 2 and 3 are hidden already, so this hides the last one. The visible pages go from 3 to
    // 1, and then back to 3 rather than 0: the barlet's window is hidden instead, so that showing
    // the studio brings all tabs back.
    studio.ShowPage(1, 0, false);
    user.Settle();
    EXPECT_FALSE(studio.IsVisible());
    EXPECT_FALSE(barlet.IsWindowVisible());
    EXPECT_EQ(barlet.GetNumVisiblePages(), 3);
    studio.Show(true);
    user.Settle();
    EXPECT_TRUE(barlet.IsWindowVisible());
    EXPECT_TRUE(studio.IsPageVisible(3));
}

TEST_F(Studio, ShowingAPageShowsTheBarletThatTheHostHid)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    // Hides the barlet as a whole and leaves its pages' own state alone.
    barlet.ShowBarlet(false);
    user.Settle();
    studio.ShowPage(2, 1, false);
    user.Settle();
    EXPECT_TRUE(barlet.IsWindowVisible());
    // Page 2 sits at index 1, so showing it also selects it.
    EXPECT_EQ(barlet.GetCurSel(), 1);
}

TEST_F(Studio, EnableTakesTheStudioAwayForAWhileWithoutForgettingIt)
{
    studio.DefaultLayout();
    user.Settle();
    studio.Enable(false);
    user.Settle();
    EXPECT_FALSE(Only().IsWindowVisible());
    studio.Enable(true);
    user.Settle();
    EXPECT_TRUE(Only().IsWindowVisible());
    studio.Show(false);
    // Enabling brings back only what Enable(false) took away: a studio hidden by Show(false) stays
    // hidden.
    studio.Enable(true);
    user.Settle();
    EXPECT_FALSE(Only().IsWindowVisible());
}

TEST_F(Studio, RemovingPagesKeepsTheSelectionOnTheShownPage)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    barlet.SetCurSel(2);
    // Page 3 is selected at index 2; removing index 0 moves it to index 1, and the selection has
    // to follow the page, not the number.
    GAXStudio::Page* pFirst = barlet.RemovePage(0, false);
    EXPECT_EQ(barlet.GetCurSel(), 1);
    EXPECT_EQ(barlet.GetIDFromIndex(barlet.GetCurSel()), 3);
    GAXStudio::Page* pLast = barlet.RemovePage(1, true);
    // Removing the selected page leaves nothing selected; the neighbour is not chosen in its
    // place. Page 2 is the one tab left.
    EXPECT_EQ(barlet.GetCurSel(), -1);
    EXPECT_EQ(barlet.GetTabBar().GetItemCount(), 1);
    EXPECT_FALSE(pFirst->IsVisible());
    EXPECT_NE(::GetParent(pLast->m_hWnd), barlet.GetTabBar().m_hWnd);
    // Given back to a barlet, they come back.
    barlet.AddPage(pFirst, false);
    // With false the added page is selected, with true it is only added. The order becomes 2, 1,
    // 3, so the selection stays on page 1 at index 1 and page 3 lands at index 2.
    barlet.AddPage(pLast, true);
    EXPECT_EQ(barlet.GetCurSel(), 1);
    EXPECT_EQ(barlet.FindIndexFromID(3), 2);
}

TEST_F(Studio, DestroyingTheStudioAlsoClosesABarletStillWaitingForItsClose)
{
    GAXStudio::Manager other{false};
    other.Create(pFrame, kPageSize);
    other.DefaultLayout();
    user.Settle();
    // The handle is kept because the barlet object may be gone when it is checked.
    const HWND hRemoved = other.GetBarletFromIndex(0)->m_hWnd;
    // The second layout removes the first barlet, whose close is only posted.
    other.DefaultLayout();
    ASSERT_TRUE(::IsWindow(hRemoved));
    // The posted close has not run yet, as nothing has settled since the second layout. Destroy
    // itself must therefore close the removed barlet's window.
    other.Destroy();
    EXPECT_FALSE(::IsWindow(hRemoved));
    user.Settle();
}

TEST_F(Studio, AnEmptyPoolLeavesOneHiddenEmptyBarlet)
{
    GAXStudio::Manager empty{false};
    empty.Create(pFrame, kPageSize);
    empty.DefaultLayout();
    user.Settle();
    ASSERT_EQ(empty.GetNumBarlets(), 1);
    EXPECT_FALSE(empty.GetBarletFromIndex(0)->IsWindowVisible());
    // With no pages at all, "all hidden" holds, and the studio counts as not visible.
    empty.CheckIfAllPagesHidden();
    EXPECT_FALSE(empty.IsVisible());
    empty.Destroy();
}

TEST_F(Studio, ATabDroppedOnEmptySpaceFloatsAndOneAtTheLeftEdgeDocksThere)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    CRect rcTab;
    barlet.GetTabBar().GetItemRect(1, rcTab);
    barlet.GetTabBar().ClientToScreen(&rcTab);
    const CRect rcFrame = pFrame->GetWindowRect();
    // The first step of 40 pixels takes the mouse beyond the distance at which a tab press becomes
    // a drag; the second goes to empty space near the frame's top.
    user.Press(rcTab.CenterPoint()).MoveBy(-40, 0).MoveTo({rcFrame.CenterPoint().x, rcFrame.top + 60}).Release();
    user.Settle();
    ASSERT_EQ(studio.GetNumBarlets(), 2);
    GAXStudio::Barlet* pFloating = studio.GetBarletFromPage(2);
    ASSERT_TRUE(pFloating);
    EXPECT_EQ(pFloating->GetDockedSide(), 0u);
    EXPECT_FALSE(pFloating->IsBarletDocked());
    EXPECT_TRUE(pFloating->IsWindowVisible());
    EXPECT_EQ(barlet.GetNumPages(), 2);

    // The tab rectangle is read again, since the bar has changed: with page 2 gone, index 1 is now
    // page 3.
    barlet.GetTabBar().GetItemRect(1, rcTab);
    barlet.GetTabBar().ClientToScreen(&rcTab);
    user.Press(rcTab.CenterPoint()).MoveBy(-40, 0).MoveTo({rcFrame.left + 30, rcFrame.bottom - 60}).Release();
    user.Settle();
    // The default barlet, the floating one with page 2, and a new one docked at the left with page
    // 3.
    ASSERT_EQ(studio.GetNumBarlets(), 3);
    GAXStudio::Barlet* pLeft = studio.GetBarletFromPage(3);
    ASSERT_TRUE(pLeft);
    EXPECT_EQ(pLeft->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));

    // A double click on the floating caption gives its page to the barlet at the right.
    user.DoubleClick(CaptionOf(*pFloating->GetParentFrame()));
    user.Settle();
    // The floating barlet is emptied by the double click and goes, which takes the count from 3 to
    // 2.
    EXPECT_EQ(studio.GetNumBarlets(), 2);
    EXPECT_EQ(studio.GetBarletFromPage(2), &barlet);
    EXPECT_TRUE(barlet.IsWindowVisible());
}

TEST_F(Studio, ADockedBarletDraggedByItsGripperStaysOnEscapeAndFloatsWithCtrl)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    const CRect rcBefore = barlet.GetWindowRect();
    // A point in the middle of the barlet's top strip, 6 pixels down, which is where the gripper
    // is hit.
    const CPoint ptGripper = rcBefore.TopLeft() + CSize(rcBefore.Width() / 2, 6);
    const CPoint ptAway = pFrame->GetWindowRect().CenterPoint();
    // Escape comes before the release, so the release must find no drag left to finish.
    user.Press(ptGripper).MoveTo(ptAway).Key(VK_ESCAPE).Release();
    user.Settle();
    EXPECT_EQ(CRect(barlet.GetWindowRect()), rcBefore);
    EXPECT_TRUE(barlet.IsBarletDocked());

    // Ctrl is held across the release, as it has to be down when the drop is decided.
    user.Press(ptGripper).MoveTo(ptAway).KeyDown(VK_CONTROL).MoveBy(2, 2).Release().KeyUp(VK_CONTROL);
    user.Settle();
    EXPECT_FALSE(barlet.IsBarletDocked());
    // It keeps its page width; the floating frame's borders stand in for the docked bar's.
    EXPECT_EQ(barlet.GetPageSize().cx, kPageSize.cx);
    CString strCaption;
    barlet.GetParentFrame()->GetWindowText(strCaption);
    EXPECT_EQ(strCaption, L"Layers");
}

TEST_F(Studio, WithoutSidewaysSizingOnlyTheTopAndBottomEdgesSize)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    // Corners are refused as well, because they would change the width together with the height.
    for (const UINT nHit : {HTLEFT, HTRIGHT, HTTOPLEFT, HTBOTTOMRIGHT})
        EXPECT_FALSE(barlet.OnVerifyHitTest(nHit)) << nHit;
    for (const UINT nHit : {HTTOP, HTBOTTOM, HTCAPTION, HTCLIENT})
        EXPECT_TRUE(barlet.OnVerifyHitTest(nHit)) << nHit;
}

TEST_F(Studio, AnIndexOutsideTheBarletsPagesThrowsAndChangesNothing)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    // Three pages have the indices 0 to 2, so 3 is the first one beyond them and -1 the first one
    // before.
    EXPECT_THROW(barlet.GetIDFromIndex(3), CInvalidArgException);
    EXPECT_THROW(barlet.RemovePage(-1, false), CInvalidArgException);
    EXPECT_EQ(barlet.GetNumPages(), 3);
    // A barlet without pages has no page rectangle to give, so it throws where the full barlet
    // answers.
    GAXStudio::Barlet* pEmpty = studio.AddBarlet(nullptr, false);
    CRect rect;
    EXPECT_THROW(pEmpty->GetPageRect(rect), CInvalidArgException);
    barlet.GetPageRect(rect);
    EXPECT_EQ(rect.Size(), barlet.GetPageSize());
}

TEST_F(Studio, MovingPagesToItselfChangesNothing)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    // The false result says that nothing was moved. Moving onto itself must not close the barlet
    // as an emptied one.
    EXPECT_FALSE(barlet.MoveAllPagesTo(&barlet));
    user.Settle();
    EXPECT_EQ(Only().GetNumPages(), 3);
}
} // namespace

namespace
{
TEST_F(Studio, ATabDragStartsBeyondTenPixelsAndEndsWithoutADropWhenTheMouseIsTaken)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    GAXStudio::TabBar& tabs = barlet.GetTabBar();
    CRect rcTab;
    tabs.GetItemRect(1, rcTab);
    tabs.ClientToScreen(&rcTab);
    const CPoint ptTab = rcTab.CenterPoint();

    user.Press(ptTab);
    // The press alone selects the tab and arms the drag; no outline is shown yet.
    EXPECT_EQ(tabs.GetDragState(), GAXStudio::TabBar::Armed);
    EXPECT_EQ(barlet.GetCurSel(), 1);
    // Ten pixels on both axes, about 14 along the diagonal, do not start a drag. The limit counts
    // per axis and has to be passed, so the step to 11 on one axis does start it.
    user.MoveTo(ptTab + CSize(-10, 10));
    EXPECT_EQ(tabs.GetDragState(), GAXStudio::TabBar::Armed);
    user.MoveTo(ptTab + CSize(-11, 0));
    EXPECT_EQ(tabs.GetDragState(), GAXStudio::TabBar::Dragging);
    EXPECT_TRUE(tabs.GetDragger().IsDragging());

    // Another window takes the mouse: the outline goes, and the release drops nothing.
    ::SetCapture(pFrame->m_hWnd);
    // Windows tells the old capture owner at once when another window takes the mouse, so the
    // state is checked without settling first.
    EXPECT_EQ(tabs.GetDragState(), GAXStudio::TabBar::Idle);
    EXPECT_FALSE(tabs.GetDragger().IsDragging());
    user.MoveTo(pFrame->GetWindowRect().CenterPoint()).Release();
    ::ReleaseCapture();
    user.Settle();
    EXPECT_EQ(studio.GetNumBarlets(), 1);
    EXPECT_EQ(barlet.GetNumPages(), 3);
}

TEST_F(Studio, ABarletDroppedOnAnotherGivesItAllItsPages)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& right = Only();
    GAXStudio::Page* pPage = right.RemovePage(2, false);
    GAXStudio::Barlet* pFloating = studio.AddBarlet(nullptr, true);
    pFloating->FloatControlBar(pFrame, pFrame->GetWindowRect().TopLeft() + CSize(60, 80), CBRS_ALIGN_TOP);
    pFloating->AddPage(pPage, false);
    user.Settle();
    // The handle is taken now, because neither the barlet nor its frame can be asked after the
    // merge.
    const HWND hFloatingFrame = pFloating->GetParentFrame()->m_hWnd;
    user.Drag(CaptionOf(*pFloating->GetParentFrame()), right.GetTabBar().GetWindowRect().CenterPoint() + CSize(-20, 0));
    user.Settle();
    // The emptied barlet closes, and its floating frame with it.
    EXPECT_FALSE(::IsWindow(hFloatingFrame));
    EXPECT_EQ(studio.GetNumBarlets(), 1);
    EXPECT_EQ(right.GetNumPages(), 3);
    // The moved page is appended after the two that stayed, at index 2.
    EXPECT_EQ(right.FindIndexFromID(3), 2);
}
} // namespace

namespace
{
TEST_F(Studio, EscapeWhileSizingAFloatingBarletLeavesItsSizeAlone)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    barlet.FloatControlBar(pFrame, pFrame->GetWindowRect().TopLeft() + CSize(60, 80), CBRS_ALIGN_TOP);
    user.Settle();
    CFrameWnd& floating = *barlet.GetParentFrame();
    const CRect rcBefore = floating.GetWindowRect();
    // The remembered floating size is checked apart from the window's rectangle, since a cancelled
    // drag could restore one and not the other.
    const CSize szFloat = barlet.m_szFloat;
    // Two pixels inside the bottom edge, on the frame's sizing border.
    const CPoint ptEdge(rcBefore.CenterPoint().x, rcBefore.bottom - 2);
    user.Press(ptEdge).MoveBy(0, 30).MoveBy(0, 30).Key(VK_ESCAPE).Release();
    user.Settle();
    EXPECT_EQ(CRect(floating.GetWindowRect()), rcBefore);
    EXPECT_EQ(barlet.m_szFloat, szFloat);
    // A new layout would bring out a size that the cancelled drag had left behind, even though the
    // window looked right until now.
    barlet.GetParentFrame()->RecalcLayout();
    user.Settle();
    EXPECT_EQ(CRect(floating.GetWindowRect()), rcBefore);

    // Without Escape the size is taken.
    user.Press(ptEdge).MoveBy(0, 30).MoveBy(0, 10).Release();
    user.Settle();
    EXPECT_GT(barlet.GetParentFrame()->GetWindowRect().Height(), rcBefore.Height());
}
} // namespace

namespace
{
TEST_F(Studio, ACaptionDoubleClickIntoAHiddenBarletShowsItWithTheFloatingPages)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& right = Only();
    GAXStudio::Barlet& floating = FloatPage(3);
    // The right barlet's close button hides its two pages; the floating page keeps the studio visible.
    right.OnHideButtonPressed(true);
    user.Settle();
    ASSERT_FALSE(right.IsWindowVisible());
    ASSERT_TRUE(studio.IsVisible());

    user.DoubleClick(CaptionOf(*floating.GetParentFrame()));
    user.Settle();
    EXPECT_EQ(studio.GetNumBarlets(), 1);
    EXPECT_EQ(studio.GetBarletFromPage(3), &right);
    EXPECT_TRUE(right.IsWindowVisible());
    EXPECT_TRUE(studio.IsPageVisible(3));
    // Only the page that came over is shown. Those that the close button hid stay hidden, although
    // their barlet is visible again.
    EXPECT_FALSE(studio.IsPageVisible(1));
}

TEST_F(Studio, AnExceptionFromAPageStopsAtTheFloatingFrameAndTheStudioGoesOn)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& floating = FloatPage(2);
    // pages[1] is page 2, the one that now floats; it throws on its next activation.
    pages[1]->bThrowOnActivate = true;
    {
        // Declares that exception reports are expected while this block runs, so that the test can
        // count them.
        ExpectedReports reports(Report::Exception);
        // The double click gives the page to the barlet at the right, which shows it.
        user.DoubleClick(CaptionOf(*floating.GetParentFrame()));
        user.Settle();
        EXPECT_GE(reports.Count(), 1);
    }
    pages[1]->bThrowOnActivate = false;
    // The page had changed barlets before the activation threw, and the move stands.
    EXPECT_EQ(studio.GetBarletFromPage(2), studio.GetBarletFromIndex(0));
}
} // namespace

namespace
{
TEST_F(Studio, ABarletKeepsItsPageWidthThroughFloatingAndDocking)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    EXPECT_EQ(barlet.GetPageSize().cx, kPageSize.cx);
    // Two rounds, because a width that gains or loses a border with each change could look right
    // after the first.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        barlet.FloatControlBar(pFrame, pFrame->GetWindowRect().TopLeft() + CSize(60, 80), CBRS_ALIGN_TOP);
        user.Settle();
        EXPECT_EQ(barlet.GetPageSize().cx, kPageSize.cx) << nRound;
        pFrame->DockControlBar(&barlet, AFX_IDW_DOCKBAR_RIGHT);
        pFrame->RecalcLayout();
        user.Settle();
        EXPECT_EQ(barlet.GetPageSize().cx, kPageSize.cx) << nRound;
    }
    // The page sits left of the tab column, with the margin on every side.
    CRect rcTab;
    barlet.GetTabBar().GetItemRect(0, rcTab);
    CRect rcPage;
    barlet.GetPageRect(rcPage);
    EXPECT_EQ(rcPage.Width(), kPageSize.cx);
    // The client width is the 160 pixels of the page, a margin at both sides and the tab column.
    EXPECT_EQ(barlet.GetClientRect().Width(), kPageSize.cx + 2 * GAXStudio::Barlet::kMargin + rcTab.Width());
}
} // namespace

namespace
{
/// A page that asks itself for the tip of a control, as its tooltip control does.
class TipPage : public GAXStudio::Page
{
public:
    using Page::Page;

    CString TipFor(UINT nID)
    {
        // Zeroed, so lpszText stays null unless the handler sets it, and the result is then an
        // empty string.
        NMTTDISPINFOW info{};
        // The request has to appear to come from the page's own tooltip control, as a real one
        // does.
        info.hdr.hwndFrom = m_toolTip.m_hWnd;
        info.hdr.idFrom = nID;
        info.hdr.code = TTN_NEEDTEXTW;
        SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
        // The text is copied into the returned string while info, which may hold the buffer, is
        // still alive.
        return info.lpszText ? info.lpszText : L"";
    }
};

TEST_F(Studio, APageTipIsThePartOfItsStringAfterTheFirstNewLineCutTo79Characters)
{
    studio.DefaultLayout();
    user.Settle();
    auto* pPage = new TipPage(9, L"Tips");
    // The barlet takes the page over and deletes it, so it is not entered in the fixture's vector.
    // ID 9 does not clash with the pool's 1 to 3.
    Only().AddPage(pPage, true);
    const CString strLong(
        L"A rigger brush with very long hairs, for fine lines, branches, masts and the rigging of ships at sea");
    const struct
    {
        UINT nID;
        CString strTip;
    } cases[] = {
        {IDS_STUDIO_TIP_WHOLE, L"Round brush"},
        {IDS_STUDIO_TIP_BEFORE, L"Flat brush"},
        {IDS_STUDIO_TIP_AFTER, L"Fan brush"},
        {IDS_STUDIO_TIP_LONG, strLong.Left(79)},
        {0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pPage->TipFor(c.nID), c.strTip) << c.nID;
}

class SidewaysStudio : public Studio
{
protected:
    SidewaysStudio() : Studio(true) {}
};

TEST_F(SidewaysStudio, ASolidDragSizesTheBarletAsTheEdgeMovesAndAnOutlineDragOnlyOnRelease)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = Only();
    for (const BOOL bSolid : {TRUE, FALSE})
    {
        SCOPED_TRACE(bSolid ? "solid" : "outline");
        barlet.SetSolidDrag(bSolid);
        const int nBefore = barlet.GetWindowRect().Width();
        // The barlet is docked at the right, so its left edge is the one that sizes it. The press
        // lands 1 pixel inside, and moving 40 pixels to the left widens it.
        user.Press({barlet.GetWindowRect().left + 1, barlet.GetWindowRect().CenterPoint().y})
            .MoveBy(-20, 0)
            .MoveBy(-20, 0);
        user.Settle();
        // Checked with the button still down: a solid drag has already widened the barlet, an
        // outline drag has not. After the release both have.
        EXPECT_EQ(barlet.GetWindowRect().Width() > nBefore, bool(bSolid));
        user.Release().Settle();
        EXPECT_GT(barlet.GetWindowRect().Width(), nBefore);
    }
}
} // namespace

namespace
{
/// A page that says when it is deleted.
class TracedPage : public GAXStudio::Page
{
public:
    // Only a reference is kept, so the vector must outlive the page.
    TracedPage(int nID, std::vector<int>& deleted) : Page(nID, L"Traced"), m_deleted(deleted) {}
    ~TracedPage() override { m_deleted.push_back(GetID()); }

private:
    std::vector<int>& m_deleted;
};

/// A barlet whose window cannot be made, and that says when it is deleted. The manager below makes them.
class UnmadeBarlet : public GAXStudio::Barlet
{
public:
    UnmadeBarlet(GAXStudio::Manager* pManager, int& nDeleted) : Barlet(pManager), m_nDeleted(nDeleted) {}
    ~UnmadeBarlet() override { ++m_nDeleted; }

private:
    // Returning -1 from the create handler makes the window creation fail, which leaves the barlet
    // object without a handle.
    int OnCreate(LPCREATESTRUCT) { return -1; }

    // Refers to the manager's counter, so the manager must outlive its barlets.
    int& m_nDeleted;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UnmadeBarlet, GAXStudio::Barlet)
    ON_WM_CREATE()
END_MESSAGE_MAP()

class UnmadeStudio : public GAXStudio::Manager
{
public:
    GAXStudio::Barlet* AddBarlet(const CSize* pSize, bool bVisible) override
    {
        auto* pBarlet = new UnmadeBarlet(this, nDeleted);
        EXPECT_FALSE(pBarlet->Create(GetFrame(), pSize ? *pSize : GetDefaultPageSize(), bVisible));
        // The barlet is listed although it has no window, so that the manager has to deal with
        // such a one when it removes or destroys.
        m_barlets.push_back(pBarlet);
        return pBarlet;
    }

    int nDeleted = 0;
};

TEST_F(Studio, DestroyTakesTheBarletsInTheirOrder)
{
    studio.DefaultLayout();
    user.Settle();
    FloatPage(1);
    std::vector<int> deleted;
    GAXStudio::Barlet* pRight = studio.GetBarletFromIndex(0);
    // Page 1 floats in the barlet at index 1. The traced pages 7 and 8 join the right barlet at
    // index 0, and 9 joins the floating one.
    for (const int nID : {7, 8})
        pRight->AddPage(new TracedPage(nID, deleted), true);
    studio.GetBarletFromIndex(1)->AddPage(new TracedPage(9, deleted), true);
    studio.Destroy();
    // All three of the fixture's pages were in barlets and are deleted by now, so the vector must
    // be emptied before the destructor reads their IDs. The destructor calls Destroy a second
    // time, on a manager without barlets.
    pages.clear();
    // Barlets go in the manager's order and pages in tab order within each: 7 and 8 first, then 9.
    EXPECT_THAT(deleted, testing::ElementsAre(7, 8, 9));
}

TEST_F(Studio, ABarletWhoseWindowCannotBeMadeIsDeletedWithItsPages)
{
    UnmadeStudio windowless;
    windowless.Create(pFrame, kPageSize);
    std::vector<int> deleted;
    GAXStudio::Barlet* pKept = windowless.AddBarlet(nullptr, true);
    GAXStudio::Barlet* pRemoved = windowless.AddBarlet(nullptr, true);
    EXPECT_FALSE(pKept->m_hWnd);
    {
        ExpectedReports reports(Report::Contract);
        // Adding a page to a barlet without a window gives one failed check, which is expected
        // here, but the page is kept all the same.
        pKept->AddPage(new TracedPage(7, deleted), false);
        EXPECT_THAT(reports.Texts(), testing::ElementsAre(testing::HasSubstr("Verify failed")));
    }
    EXPECT_EQ(pKept->GetNumPages(), 1);

    windowless.RemoveBarlet(pRemoved);
    // No window means no close message to wait for, so the barlet is deleted inside RemoveBarlet,
    // before any messages run.
    EXPECT_EQ(windowless.nDeleted, 1);
    windowless.Destroy();
    EXPECT_EQ(windowless.nDeleted, 2);
    // The page held by the windowless barlet is deleted with it, once and not twice.
    EXPECT_THAT(deleted, testing::ElementsAre(7));
}

LRESULT CALLBACK LaterSubclass(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The procedure that was in place before LaterSubclass. It has to be set by the subclassing call
// before LaterSubclass can pass a message on.
WNDPROC g_pfnBeforeLater = nullptr;

LRESULT CALLBACK LaterSubclass(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // A procedure got from SetWindowLongPtr has to be called through CallWindowProc, as it may be
    // a handle and not a plain function address.
    return ::CallWindowProcW(g_pfnBeforeLater, hWnd, nMsg, wParam, lParam);
}

TEST_F(Studio, AFloatingFrameSubclassedAfterItsBarletStillGetsItsOwnMessages)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& floating = FloatPage(2);
    pages.erase(pages.begin() + 1); // the barlet deletes it
    // Kept as a handle, because the barlet and its frame object are gone when the window is
    // checked.
    const HWND hFrame = floating.GetParentFrame()->m_hWnd;
    g_pfnBeforeLater = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hFrame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LaterSubclass)));
    // The removed barlet closes inside its frame, which then goes by a message to its own procedure.
    studio.RemoveBarlet(&floating);
    user.Settle();
    EXPECT_FALSE(::IsWindow(hFrame));
}

TEST_F(Studio, APlainDragLeavesABarletThatTheHostHidHidden)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& right = Only();
    GAXStudio::Barlet& floating = FloatPage(3);
    right.ShowBarlet(false);
    user.Settle();
    // The drop point is the middle of the main window, over no barlet and no side, so the drag
    // only moves the floating frame.
    user.Drag(CaptionOf(*floating.GetParentFrame()), pFrame->GetWindowRect().CenterPoint());
    user.Settle();
    // A drag that merges nothing into the right barlet must not show it as a side effect.
    EXPECT_FALSE(right.IsWindowVisible());
    EXPECT_EQ(studio.GetNumBarlets(), 2);
}

TEST_F(Studio, DockingOnASideMergesIntoAnyOtherBarletDockedThere)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& first = Only();
    // Both dock at the right; the later one is hidden, so the first can be dropped there again.
    GAXStudio::Barlet& later = *studio.AddBarlet(nullptr, false);
    // Index 2 is page 3, so the first barlet keeps pages 1 and 2.
    later.AddPage(first.RemovePage(2, false), false);
    user.Settle();
    ASSERT_EQ(later.GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    // Asks for the side where the other barlet already is, so the first barlet's two pages move
    // into it, 1 + 2 = 3, and the first barlet goes. Its reference must not be used from here on.
    first.PreDock(CBRS_ALIGN_RIGHT);
    user.Settle();
    EXPECT_EQ(studio.GetNumBarlets(), 1);
    EXPECT_EQ(later.GetNumPages(), 3);
    EXPECT_TRUE(later.IsWindowVisible());
}

TEST_F(Studio, AFloatingBarletDroppedOverAFreeSideDocksThereHoweverShortTheMove)
{
    studio.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& floating = FloatPage(2);
    CFrameWnd& frame = *floating.GetParentFrame();
    // The caption over the left edge of the main window.
    const CRect rcPane = pFrame->pane.GetWindowRect();
    // The frame is put in place by a call and not by a drag, 20 pixels beyond the pane's left
    // edge, so that the drag itself can be tiny.
    frame.SetWindowPos(nullptr, rcPane.left - 20, rcPane.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    user.Settle();
    const CPoint ptCaption = CaptionOf(frame);
    // Two pixels are enough: what decides the docking is where the caption is let go, not how far
    // it has moved.
    user.Press(ptCaption).MoveBy(2, 0).Release();
    user.Settle();
    EXPECT_EQ(floating.GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
}
} // namespace

namespace
{
/// A barlet whose floating frame cannot be made.
class EarthboundBarlet : public GAXStudio::Barlet
{
public:
    using Barlet::Barlet;

    // The throw never returns, so no frame pointer is needed.
    CMiniDockFrameWnd* CreateFloatingFrame(CFrameWnd*, DWORD) override { AfxThrowResourceException(); }
};

class EarthboundStudio : public GAXStudio::Manager
{
public:
    GAXStudio::Barlet* AddBarlet(const CSize* pSize, bool bVisible) override
    {
        auto* pBarlet = new EarthboundBarlet(this);
        pBarlet->Create(GetFrame(), pSize ? *pSize : GetDefaultPageSize(), bVisible);
        m_barlets.push_back(pBarlet);
        return pBarlet;
    }
};

TEST_F(Studio, AFloatThatFailsLeavesTheBarletLayingOutItsPages)
{
    EarthboundStudio earthbound;
    earthbound.Create(pFrame, kPageSize);
    // This page is not in the fixture's vector; the barlet that holds it deletes it when this
    // manager is destroyed.
    earthbound.AddPage(new CountingPage(5, L"Paper"));
    earthbound.DefaultLayout();
    user.Settle();
    GAXStudio::Barlet& barlet = *earthbound.GetBarletFromIndex(0);
    const CRect rcBar = barlet.GetWindowRect();
    {
        ExpectedReports reports(Report::Exception);
        // The same gripper drag with Ctrl that floats a barlet elsewhere; here the floating
        // frame's creation throws halfway through.
        user.Press(rcBar.TopLeft() + CSize(rcBar.Width() / 2, 6))
            .MoveTo(pFrame->GetWindowRect().CenterPoint())
            .KeyDown(VK_CONTROL)
            .MoveBy(2, 2)
            .Release()
            .KeyUp(VK_CONTROL);
        user.Settle();
    }
    // A count left above zero would mean that layouts are still being skipped, so it has to be
    // back at 0 even though the float ended in an exception.
    EXPECT_EQ(barlet.GetLayoutSkipCount(), 0);
    // This manager uses the fixture's frame, so it has to be destroyed before the fixture takes
    // the frame down.
    earthbound.Destroy();
    user.Settle();
}
} // namespace
