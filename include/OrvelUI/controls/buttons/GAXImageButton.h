#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/Export.h>

/// A button that shows one image of a list, and leaves the focus where it is. A click sends the parent WM_COMMAND; in
/// toggle mode it presses or releases the button instead, and sends nothing.
class ORVELUI_API GAXImageButton : public CButton
{
public:
    explicit GAXImageButton(bool bToggleMode = false) : m_bToggleMode(bToggleMode) {}

    /// The list stays the caller's, and may be null. Does not repaint.
    void SetImage(CImageList* pImages, int nImage);
    /// Chooses the system's push-button frame over a thin one on the parent's background. Does not repaint.
    void SetButtonStyle(bool bSystemLook) { m_bSystemLook = bSystemLook; }

    void SetPressed(bool bPressed);
    bool IsPressed() const { return m_bPressed; }

protected:
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnEnable(BOOL bEnable);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();

    bool m_bTracking = false; ///< A press is in progress, and the button has the capture.
    bool m_bPressed = false;  ///< The button looks pressed.
    bool m_bToggleMode;
    bool m_bToggled = false;

    DECLARE_MESSAGE_MAP()

private:
    void EndTracking();
    void DrawFace(CDC& dc, CRect rc) const;
    void DrawImage(CDC& dc, const CRect& rc) const;

    bool m_bSystemLook = false;
    CImageList* m_pImages = nullptr;
    int m_nImage = 0;
};
