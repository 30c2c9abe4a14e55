#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Geometry.h>

class CWnd;

/// Decides which window a turn of the mouse wheel is for. A frame hands it the WM_MOUSEWHEEL messages that reach it;
/// the policy picks a window, and the message goes to the first one from there up that answers WM_QUERYMOUSEWHEEL, or
/// to the picked one if none does.
class ORVELUI_API GAXMouseWheel
{
public:
    enum Policy : int
    {
        FocusWindow = 0,
        WindowUnderCursor = 1,
    };

    static GAXMouseWheel& Instance();
    GAXMouseWheel(const GAXMouseWheel&) = delete;
    GAXMouseWheel& operator=(const GAXMouseWheel&) = delete;

    void SetPolicy(Policy policy) { m_policy = policy; }
    /// Has the wheel scroll the receiver by lines instead of sending it the message, and in other frames too.
    void SetAlwaysScroll(bool bAlwaysScroll) { m_bAlwaysScroll = bAlwaysScroll; }
    /// True while a message is with its receiver: a window can tell a routed message from a raw one by this.
    bool IsBusy() const { return m_bBusy; }

    /// Routes a message that has reached `wnd`, and answers nonzero when it is dealt with. One for a window of another
    /// top-level frame is swallowed. `pt` is in screen coordinates.
    int HandleMessage(UINT nFlags, short zDelta, CPoint pt, CWnd& wnd);

    /// Scrolls a line for each notch, and at least one. A window with only a horizontal bar is scrolled along that if
    /// it answers WM_QUERYWHEELHSCROLL.
    static void DoVScroll(CWnd& wnd, short zDelta);

private:
    GAXMouseWheel() = default;

    CWnd* PickTarget(CPoint pt) const;

    Policy m_policy = FocusWindow;
    bool m_bBusy = false;
    bool m_bAlwaysScroll = false;
};
