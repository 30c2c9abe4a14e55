#pragma once

// A layout pass visits every window of the dock, and most of them stay as they are. These leave such windows alone.

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/AnimatedWindow.h>

namespace GAX::Dock
{

/// The identifier of every field, shed and pane.
inline constexpr UINT kDockWindowId = 1;
inline constexpr DWORD kContainerStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
/// The bits of a flyout style that say how flyouts and accordions move.
inline constexpr DWORD kAnimationStyles = AW_SLIDE | AW_BLEND | AW_NOANIMATION;

inline void SetShown(CWnd& wnd, bool bShown)
{
    if (wnd.m_hWnd && ((wnd.GetStyle() & WS_VISIBLE) != 0) != bShown)
        wnd.ShowWindow(bShown ? SW_SHOW : SW_HIDE);
}

inline void Place(CWnd& wnd, const CRect& rect)
{
    AfxRepositionWindow(nullptr, wnd.m_hWnd, rect);
}

/// Tells whether a window of the dock outlived a call that may run the host's code, such as a pane's activation, which
/// may rearrange the whole dock. One that has no window yet lies in no field, where nothing that the dock does deletes
/// it, so it counts as alive.
class DockWatch
{
public:
    explicit DockWatch(const CWnd& wnd) : m_watch(wnd), m_bHadWindow(wnd.m_hWnd != nullptr) {}

    bool IsAlive() const { return !m_bHadWindow || m_watch.IsAlive(); }

private:
    WindowWatch m_watch;
    bool m_bHadWindow;
};

/// Has a floating frame apply its size limits afresh.
inline void MoveOntoItself(CWnd* pFrame)
{
    if (pFrame)
        pFrame->MoveWindow(pFrame->GetWindowRect());
}

} // namespace GAX::Dock
