#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Geometry.h>

class CWnd;

/// Sends one window WM_MOUSELEAVE when the mouse has left it. Unlike TrackMouseEvent, it can count the window's
/// children, and windows that cover it, as inside. It looks ten times a second.
class ORVELUI_API GAXMouseTracker
{
public:
    enum Flags
    {
        ClientOnly = 1,      ///< The window's own frame and caption are outside.
        ExcludeChildren = 2, ///< Its children are outside.
        IncludeCovered = 4,  ///< The parts of it that other top-level windows cover are inside.
    };

    static GAXMouseTracker& Instance();
    GAXMouseTracker(const GAXMouseTracker&) = delete;
    GAXMouseTracker& operator=(const GAXMouseTracker&) = delete;

    /// Watches this window until the mouse leaves it. Another one that was being watched gets its message now.
    void TrackMouseLeave(CWnd* pWnd, int nFlags = 0);
    /// Stops without a message, if this is the window being watched.
    void Cancel(HWND hWnd);

private:
    GAXMouseTracker() = default;
    ~GAXMouseTracker();

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    bool IsInside(CPoint ptScreen) const;
    void Stop();

    HWND m_hWnd = nullptr;
    int m_nFlags = 0;
    UINT_PTR m_nTimer = 0;
};
