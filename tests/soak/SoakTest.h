#pragma once

// What the soak's tests share: the sample host, and what a user must still be able to see in it.

#include <showcase/ShowcaseTest.h>

#include <scenes/editor/features/docking/DockingIds.h>

#include <OrvelFramework/ControlBar.h>
#include <OrvelUI/dock/Dock.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace Soak
{
inline BOOL CALLBACK GatherWindow(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

/// The windows of the program's thread, top-level and child.
inline std::vector<HWND> AllWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), GatherWindow, reinterpret_cast<LPARAM>(&windows));
    for (size_t i = 0, nTops = windows.size(); i < nTops; ++i)
        EnumChildWindows(windows[i], GatherWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// Those that are objects of the class.
template <class Window>
std::vector<Window*> WindowsOfThread()
{
    std::vector<Window*> found;
    for (HWND hWnd : AllWindows())
    {
        if (auto* pWindow = dynamic_cast<Window*>(CWnd::FromHandlePermanent(hWnd)))
            found.push_back(pWindow);
    }
    return found;
}

class SoakTest : public ShowcaseTest
{
protected:
    // ---- What the host must still be able to show

    /// The editor's dock.
    static GAX::Dock::Farm& FarmOf(CFrameWnd& frame)
    {
        for (CWnd* pChild = frame.GetTopWindow(); pChild; pChild = pChild->GetNextWindow())
        {
            if (const auto* pField = dynamic_cast<GAX::Dock::Field*>(pChild))
                return *pField->GetFarm();
        }
        throw std::runtime_error("The editor has no dock");
    }

    /// Counts the editor's panes, for the checks to come.
    void CountPanes(CFrameWnd& frame)
    {
        m_nPanes = static_cast<int>(std::ranges::count_if(std::views::iota(ID_PANE_FIRST, ID_PANE_LAST + 1),
                                                          [&](int nID) { return FarmOf(frame).PaneFromId(nID); }));
    }

    /// Each pane shows, from the Panes menu as a user would: a pane in a closed field is hidden there first, and
    /// shown again. A pane behind another tab, or in a closed fold of an accordion, shows when it is chosen there.
    void ExpectEachPaneShows(CFrameWnd& frame)
    {
        GAX::Dock::Farm& farm = FarmOf(frame);
        const auto shown = [](const GAX::Dock::Pane& pane) {
            return pane.IsVisible() && pane.GetShed() && pane.GetShed()->IsWindowVisible();
        };
        int nPanes = 0;
        for (int nID = ID_PANE_FIRST; nID <= ID_PANE_LAST; ++nID)
        {
            GAX::Dock::Pane* pPane = farm.PaneFromId(nID);
            if (!pPane)
                continue;
            ++nPanes;
            for (int nChoice = 0; nChoice < 2 && !shown(*pPane); ++nChoice)
            {
                frame.SendMessage(WM_COMMAND, nID);
                user.Settle();
            }
            EXPECT_TRUE(shown(*pPane)) << "The pane " << nID << " cannot be shown";
        }
        EXPECT_EQ(nPanes, m_nPanes) << "Panes are gone";
    }

    /// Each bar of the frame shows, as the View menu shows it.
    void ExpectEachBarShows(CFrameWnd& frame)
    {
        std::vector<CControlBar*> bars;
        for (CControlBar* pBar : frame.m_listControlBars)
        {
            if (!pBar->IsDockBar() && pBar->GetDlgCtrlID() != 0)
                bars.push_back(pBar);
        }
        for (CControlBar* pBar : bars)
            frame.ShowControlBar(pBar, TRUE, FALSE);
        frame.RecalcLayout();
        user.Settle();
        for (CControlBar* pBar : bars)
        {
            EXPECT_TRUE(pBar->IsWindowVisible()) << "The bar " << pBar->GetDlgCtrlID() << " cannot be shown";
            EXPECT_TRUE(frame.GetControlBar(pBar->GetDlgCtrlID()) == pBar);
        }
    }

    int m_nPanes = 0;
};
} // namespace Soak
