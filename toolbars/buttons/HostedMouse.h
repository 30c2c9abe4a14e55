#pragma once

// For the window-hosting toolbar buttons' sources only.

// The handlers that GAX_HOSTED_MOUSE_HANDLERS declares: the button part first, the control when it lets the message
// pass.
#define GAX_FORWARD_MOUSE_BUTTONS(Kind, Control)                                                                       \
    void Kind::OnLButtonDown(UINT nFlags, CPoint pt)                                                                   \
    {                                                                                                                  \
        if (!LButtonDown(nFlags, pt))                                                                                  \
            Control::OnLButtonDown(nFlags, pt);                                                                        \
    }                                                                                                                  \
    void Kind::OnLButtonUp(UINT nFlags, CPoint pt)                                                                     \
    {                                                                                                                  \
        if (!LButtonUp(nFlags, pt))                                                                                    \
            Control::OnLButtonUp(nFlags, pt);                                                                          \
    }                                                                                                                  \
    void Kind::OnLButtonDblClk(UINT nFlags, CPoint pt)                                                                 \
    {                                                                                                                  \
        if (!LButtonDblClk(nFlags, pt))                                                                                \
            Default();                                                                                                 \
    }                                                                                                                  \
    void Kind::OnRButtonDown(UINT nFlags, CPoint pt)                                                                   \
    {                                                                                                                  \
        if (!RButtonDown(nFlags, pt))                                                                                  \
            Default();                                                                                                 \
    }                                                                                                                  \
    void Kind::OnRButtonUp(UINT nFlags, CPoint pt)                                                                     \
    {                                                                                                                  \
        if (!RButtonUp(nFlags, pt))                                                                                    \
            Default();                                                                                                 \
    }                                                                                                                  \
    void Kind::OnRButtonDblClk(UINT nFlags, CPoint pt)                                                                 \
    {                                                                                                                  \
        if (!RButtonDblClk(nFlags, pt))                                                                                \
            Default();                                                                                                 \
    }                                                                                                                  \
    BOOL Kind::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)                                        \
    {                                                                                                                  \
        return SetCursor() ? TRUE : static_cast<BOOL>(Default());                                                      \
    }

#define GAX_MOUSE_BUTTON_ENTRIES()                                                                                     \
    ON_WM_LBUTTONDOWN()                                                                                                \
    ON_WM_LBUTTONUP()                                                                                                  \
    ON_WM_LBUTTONDBLCLK()                                                                                              \
    ON_WM_RBUTTONDOWN()                                                                                                \
    ON_WM_RBUTTONUP()                                                                                                  \
    ON_WM_RBUTTONDBLCLK()                                                                                              \
    ON_WM_SETCURSOR()
