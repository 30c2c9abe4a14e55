/*
 * Works two splitter bars of one scene: pages sized by dragging and double-clicking, and a shelf
 * chosen by its selector button. Positions come from the controls' own page data, turned into
 * screen points for the mouse, and are read again after a change, since a bar moves with the pages
 * beside it.
 */
#include "ShowcaseTest.h"

#include <scenes/splitters/SplittersIds.h>

#include <OrvelUI/bars/splitters/GAXSplitterBar.h>
#include <OrvelUI/controls/buttons/GAXButton.h>

namespace
{
class SplittersScene : public ShowcaseTest
{
protected:
    GAXSplitterBar& Bar(UINT nID) { return dynamic_cast<GAXSplitterBar&>(*Frame().GetControlBar(nID)); }
    static CPoint BarBelow(const GAXSplitterWnd& splitter, int nIndex)
    {
        // m_rcBar is in the splitter's client coordinates, and the mouse needs screen ones.
        CPoint pt = splitter.GetSplitterPage(nIndex)->m_rcBar.CenterPoint();
        splitter.ClientToScreen(&pt);
        return pt;
    }
    // Copies the rectangles, so that a layout kept from before can be compared with the live one
    // later.
    static std::vector<CRect> Pages(const GAXSplitterWnd& splitter)
    {
        std::vector<CRect> rects;
        for (const GAXSplitterWnd::tagPage* pPage : splitter)
            rects.push_back(pPage->m_rcPage);
        return rects;
    }
};

TEST_F(SplittersScene, AVoyagePageTakesAllTheRoomAtADoubleClickAndGivesItBackAtTheNext)
{
    Open(L"splitters");
    const GAXSplitterWnd& voyage = Bar(ID_SPLITTERS_LEFT_BAR).GetSplitterCtrl();
    ASSERT_EQ(voyage.GetPageCount(), 3);
    const int nFirstHeight = voyage.GetSplitterPage(0)->m_rcPage.Height();
    user.Drag(BarBelow(voyage, 0), BarBelow(voyage, 0) + CSize(0, 40));
    const std::vector<CRect> dragged = Pages(voyage);
    EXPECT_EQ(dragged[0].Height(), nFirstHeight + 40);

    user.DoubleClick(BarBelow(voyage, 0));
    // The double-click on the bar below page 0 enlarges page 1, and the other two shrink to their
    // minimum.
    for (const int i : {0, 2})
        EXPECT_EQ(voyage.GetSplitterPage(i)->m_rcPage.Height(), voyage.GetSplitterPage(i)->m_nMinHeight) << i;
    EXPECT_GT(voyage.GetSplitterPage(1)->m_rcPage.Height(), dragged[1].Height());

    // The bar has moved up with page 0, so its place is worked out anew.
    user.DoubleClick(BarBelow(voyage, 0));
    EXPECT_EQ(Pages(voyage), dragged);
}

TEST_F(SplittersScene, ASelectorButtonSwitchesTheShelfAndTheBarsWidthAndAShortFrameScrollsThem)
{
    Open(L"splitters");
    GAXSplitterBar& shelves = Bar(ID_SPLITTERS_RIGHT_BAR);
    GAXSplitterWndMgr& manager = shelves.GetSplitterWndMgr();
    const int nChartsWidth = shelves.GetWindowRect().Width();
    user.Click(manager.SplitterCtrlFromID(ID_SPLITTERS_TIDES)->m_pButton->m_hWnd);
    EXPECT_EQ(manager.GetCurrentVisibleSplitterCtrl()->m_nID, static_cast<UINT>(ID_SPLITTERS_TIDES));
    // The tides are kept 40 pixels narrower than the charts, at 96 DPI.
    EXPECT_LT(shelves.GetWindowRect().Width(), nChartsWidth);

    CRect rcFrame = Frame().GetWindowRect();
    rcFrame.bottom = rcFrame.top + 300;
    Frame().MoveWindow(rcFrame);
    user.Settle();
    const HWND hScrollDown = ::GetDlgItem(manager.m_hWnd, 3008);
    ASSERT_TRUE(::IsWindowVisible(hScrollDown));
    const HWND hCharts = manager.SplitterCtrlFromID(ID_SPLITTERS_CHARTS)->m_pButton->m_hWnd;
    // Checked before the click, so that the button's absence afterwards is the scrolling's doing.
    EXPECT_TRUE(::IsWindowVisible(hCharts));
    user.Click(hScrollDown);
    EXPECT_FALSE(::IsWindowVisible(hCharts));
}
} // namespace
