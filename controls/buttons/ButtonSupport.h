#pragma once

// What the buttons have in common: reading the mouse, reporting a click, and tooltips of their own.

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ToolTipCtrl.h>

#include <memory>

namespace ButtonSupport
{
/// The flags of a mouse message that say that one of the three buttons is held.
constexpr UINT kAnyMouseButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

/// How far the contents of a pressed button sink.
constexpr CSize kPressOffset(1, 1);

bool IsLeftButtonDown();

/// The cursor in a window's client coordinates.
CPoint CursorIn(const CWnd& wnd);

/// Whether a point lies in the client area, at a place that no other window covers.
bool IsOver(const CWnd& wnd, CPoint ptClient);

bool HasCapture(const CWnd& wnd);

/// Gives up the capture, unless it is another window's.
void ReleaseCaptureOf(const CWnd& wnd);

/// Sends a message to the parent, if there is one. False when the button is gone afterwards.
bool SendToParent(const CWnd& button, UINT message, WPARAM wParam, LPARAM lParam);

/// The same for the button's WM_COMMAND.
bool SendCommand(const CWnd& button, UINT nCode = BN_CLICKED);

/// A frame of one pixel in the system's button colours.
void DrawButtonEdge(CDC& dc, const CRect& rc, bool bSunken);

/// The top left corner that puts the middle of an item on the middle of a rectangle.
constexpr CPoint CentredIn(const CRect& rc, CSize item)
{
    return {rc.left + rc.Width() / 2 - item.cx / 2, rc.top + rc.Height() / 2 - item.cy / 2};
}

constexpr CRect Deflated(CRect rc, int dx, int dy)
{
    rc.DeflateRect(dx, dy);
    return rc;
}

/// An active tooltip control whose one tool is the whole window, or null.
std::unique_ptr<CToolTipCtrl> CreateToolTip(CWnd& wnd, const CString& strText, DWORD dwStyle);

/// Lets a tooltip control, which may be null, see a message if it is a move, a press or a release.
void RelayMouseMessage(CToolTipCtrl* pToolTip, const MSG& message);
} // namespace ButtonSupport
