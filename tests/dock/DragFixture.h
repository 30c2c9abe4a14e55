#pragma once

#include "DockFixture.h"

/// A dock with four panes that are in no shed yet, and the places that a drag needs.
class DockDragTest : public DockTest
{
protected:
    /// The window that shows the drag that is under way, or null.
    static CDragRectWnd* FeedbackWindow()
    {
        for (const HWND hWnd : TopLevelWindows())
            if (auto* pFeedback = dynamic_cast<CDragRectWnd*>(CWnd::FromHandlePermanent(hWnd)))
                return pFeedback;
        return nullptr;
    }

    static CRect Feedback() { return FeedbackWindow() ? FeedbackWindow()->GetWindowRect() : CRect(); }

    static CRect OnScreen(const CWnd& wnd, CRect rect)
    {
        wnd.ClientToScreen(&rect);
        return rect;
    }

    /// A point of a shed's band between its tabs and its buttons.
    static POINT BandOf(Shed& shed) { return At(shed, shed.GetTabInfos().back().rect.right + 4, 10); }
    static CWnd& FrameOf(Pane& pane) { return *pane.GetField()->GetParentFrame(); }
    static HCURSOR SystemCursor(LPCWSTR pszName) { return ::LoadCursor(nullptr, pszName); }

    /// Presses, and moves just far enough for the drag to begin.
    User& Grab(CPoint point) { return user.Press(point).MoveBy(6, 0); }
    /// Drags a pane's tab to a place where it neither docks nor snaps, and answers its frame.
    CWnd& TearOff(Pane& pane, CPoint to)
    {
        pane.BringToFront();
        LayOut();
        Grab(TabOf(pane)).GlideTo(to).Release();
        return FrameOf(pane);
    }

    TestPane& a = NewPane(L"A");
    TestPane& b = NewPane(L"B");
    TestPane& c = NewPane(L"C");
    TestPane& d = NewPane(L"D");
};
