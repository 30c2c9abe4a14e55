#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Base.h>

#include <memory>

class GAXModalAccessibleWnd;

/// Keeps one window usable with the mouse while a modal dialog has disabled its frame, as for picking a colour from the
/// page. An all but invisible overlay follows the window, leaving the dialog free, and posts it the moves and left
/// clicks. Their coordinates count from the window's corner, so it should have no border.
class ORVELUI_API GAXModalAccessible
{
public:
    GAXModalAccessible();
    ~GAXModalAccessible();

    /// Null ends the access.
    void EnableModalAccess(HWND hTarget);
    /// Has an overlay that is made after this stay up also while the main window, or another application, is active.
    void SetForceActive(bool bForceActive) { m_bForceActive = bForceActive; }

private:
    HWND m_hTarget = nullptr;
    std::unique_ptr<GAXModalAccessibleWnd> m_pOverlay;
    bool m_bForceActive = false;
};
