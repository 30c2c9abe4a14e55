#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Wnd.h>

/// A grip strip 4 pixels thick that a host places between two panes. It draws an etched line, looks raised while the
/// mouse is over it and shows the sizing cursor. It does not drag: it sends WM_GRABBERDOWN and WM_GRABBERUP
/// (GAXMessages.h) to its parent, with itself in lParam, and the parent follows the mouse and moves the strip.
class ORVELUI_API GAXGrabberBar : public CWnd
{
    DECLARE_SERIAL(GAXGrabberBar)

public:
    /// Which way the strip lies.
    enum Type : int
    {
        Horizontal = 0, ///< The border moves up and down.
        Vertical = 1    ///< The border moves left and right. Any value but 0 means this.
    };

    /// Half the strip's thickness.
    static constexpr int kHalfThickness = 2;

    explicit GAXGrabberBar(Type type = Horizontal) : m_type(type) {}
    ~GAXGrabberBar() override;

    /// The strip's middle line starts at the point and runs `nLength` pixels along it, in parent coordinates.
    BOOL Create(CWnd* pParent, CPoint pt, int nLength, UINT nID, BOOL bVisible);
    /// FALSE without a parent or when the window cannot be made.
    BOOL Create(CWnd* pParent, CRect rect, UINT nID, BOOL bVisible);

    /// With `bAbsolute` the strip's middle line goes to `nPosition` in its parent; otherwise the strip moves by that
    /// much, down or to the right. Its length stays.
    using CWnd::MoveWindow;
    void MoveWindow(int nPosition, BOOL bAbsolute, BOOL bRepaint);

    bool IsVertical() const { return m_type != Horizontal; }
    BOOL IsHovered() const { return m_bHover; }
    UINT GetCtrlID() const { return m_nCtrlID; }

protected:
    /// Polls for the mouse leaving the strip.
    static constexpr UINT_PTR kHoverTimer = 3012;
    static constexpr UINT kHoverPeriod = 100;

    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    UINT m_nCtrlID = 0;
    BOOL m_bHover = FALSE;
    UINT_PTR m_nHoverTimer = 0;
    Type m_type = Horizontal;

    DECLARE_MESSAGE_MAP()

private:
    void RepaintNow();
    void Notify(UINT message);
};
