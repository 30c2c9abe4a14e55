#pragma once

#include <OrvelUI/foundation/GAXControl.h>

/// A button that is only its text, like a link, and takes the highlight colour under the pointer. A press and a release
/// without the pointer leaving in between send the parent WM_COMMAND.
class ORVELUI_API GAXTextButton : public GAXControl
{
public:
    /// White at first. Setting it does not repaint.
    void SetBackgroundColour(COLORREF colour) { m_background = colour; }
    const COLORREF& GetBackgroundColour() const { return m_background; }

    /// Moves the button, and gives it exactly the size of its text.
    void MoveAutoFit(const CPoint& topLeft);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bHover = false;
    bool m_bPressed = false;
    COLORREF m_background = RGB(255, 255, 255);
};
