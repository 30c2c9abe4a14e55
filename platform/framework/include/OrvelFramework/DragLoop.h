#pragma once

#include <OrvelFramework/Geometry.h>

#include <functional>

class CWnd;

/// What a drag does with its input, and what cancels it beside the loss of the capture.
struct DragHandlers
{
    /// Gets the mouse's place on the screen.
    std::function<void(CPoint ptScreen)> onMove;
    /// Gets every key, which then reaches no window. Without it, keys are dispatched like any other message.
    std::function<void(UINT nKey, bool bDown)> onKey;
    bool bEscapeCancels = true;
    bool bRightButtonCancels = false;
};

enum class DragEnd
{
    Dropped,     ///< The left button was released.
    Cancelled,   ///< Escape or the right button.
    Interrupted, ///< The capture was lost or never had, or the program is ending.
    WindowGone,  ///< The window was destroyed, and its object may be too: touch neither.
};

struct DragResult
{
    DragEnd end;
    CPoint ptScreen; ///< Where the mouse was last seen.

    bool WasDropped() const { return end == DragEnd::Dropped; }
};

/// Follows the mouse with the capture until the left button is released or the drag is cut short. Other messages are
/// dispatched meanwhile, and WM_QUIT is posted again. The capture is released on every way out.
///
///     const DragResult drag = RunDragLoop(*this, {.onMove = [&](CPoint pt) { ShowOutline(pt); }});
///     if (drag.WasDropped())
///         DropAt(drag.ptScreen);
ORVELFRAMEWORK_API DragResult RunDragLoop(CWnd& wnd, const DragHandlers& handlers);
