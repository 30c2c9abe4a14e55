/*
 * Drags tabs of a docked barlet out to new places, hides and shows the pages, then restarts the
 * scene to see the layout return. Open() carries the application's settings over from one run to
 * the next, and that is how the second studio learns where the first one's barlets stood.
 * References taken from the first studio end with it.
 */
#include "ShowcaseTest.h"

#include <scenes/studio/StudioIds.h>

#include <OrvelFramework/StockIds.h>
#include <OrvelUI/bars/studio/GAXStudio.h>

namespace
{
class StudioScene : public ShowcaseTest
{
protected:
    /// The studio, found through the barlet at the right of the frame.
    GAXStudio::Manager& Studio()
    {
        // Looks two levels down, at the children of the frame's children. FromHandlePermanent
        // makes no temporary wrapper for a window that has none.
        for (HWND hWnd = ::GetWindow(Frame().m_hWnd, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
            for (HWND hBar = ::GetWindow(hWnd, GW_CHILD); hBar; hBar = ::GetWindow(hBar, GW_HWNDNEXT))
                if (auto* pBarlet = dynamic_cast<GAXStudio::Barlet*>(CWnd::FromHandlePermanent(hBar)))
                    return *pBarlet->GetManager();
        throw std::runtime_error("The scene has no docked barlet");
    }

    static CPoint Tab(GAXStudio::Barlet& barlet, int nIndex)
    {
        CRect rect;
        barlet.GetTabBar().GetItemRect(nIndex, rect);
        barlet.GetTabBar().ClientToScreen(&rect);
        return rect.CenterPoint();
    }

    void DragTab(GAXStudio::Barlet& barlet, int nIndex, CPoint ptTo)
    {
        // A short move starts the drag at the tab before the pointer jumps to its target.
        user.Press(Tab(barlet, nIndex)).MoveBy(-30, 0).MoveTo(ptTo).Release();
        user.Settle();
    }

    CPoint Button(UINT nID)
    {
        return CWnd::FromHandle(::GetDlgItem(Frame().GetDlgItem(AFX_IDW_PANE_FIRST)->m_hWnd, nID))
            ->GetWindowRect()
            .CenterPoint();
    }
};

TEST_F(StudioScene, TabsDraggedOutClosedShownAndRestartedComeBackWhereTheyStood)
{
    Open(L"studio");
    GAXStudio::Manager& studio = Studio();
    ASSERT_EQ(studio.GetNumBarlets(), 1);
    GAXStudio::Barlet& right = *studio.GetBarletFromIndex(0);
    ASSERT_EQ(right.GetNumPages(), 4);
    const CRect rcFrame = Frame().GetWindowRect();

    DragTab(right, 1, {rcFrame.CenterPoint().x, rcFrame.top + 120});
    // Page 2 has left the barlet, so page 3 is now the tab at index 1.
    DragTab(right, 1, {rcFrame.left + 40, rcFrame.bottom - 60});
    ASSERT_EQ(studio.GetNumBarlets(), 3);
    // A docked side of 0 means that the barlet floats.
    const int nFloating = studio.GetBarletFromPage(2)->GetDockedSide() == 0 ? 2 : 0;
    EXPECT_EQ(nFloating, 2);
    EXPECT_EQ(studio.GetBarletFromPage(3)->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    CRect rcFloating;
    studio.GetBarletFromPage(2)->GetRect(rcFloating);

    for (const int nID : {1, 2, 3, 4})
        studio.ShowPage(nID, 0, false);
    EXPECT_FALSE(studio.IsVisible());
    // The pages have to be visible again before the restart, which expects them as they were
    // shown.
    user.Click(Button(ID_STUDIO_SHOW));
    EXPECT_TRUE(studio.IsVisible());

    Open(L"studio");
    GAXStudio::Manager& restored = Studio();
    ASSERT_EQ(restored.GetNumBarlets(), 3);
    for (const int nID : {1, 2, 3, 4})
        EXPECT_TRUE(restored.IsPageVisible(nID)) << nID;
    EXPECT_EQ(restored.GetBarletFromPage(1)->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(restored.GetBarletFromPage(3)->GetDockedSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    CRect rcBack;
    restored.GetBarletFromPage(2)->GetRect(rcBack);
    EXPECT_EQ(rcBack.TopLeft(), rcFloating.TopLeft());
    EXPECT_TRUE(restored.GetBarletFromPage(2)->IsWindowVisible());
}
} // namespace
