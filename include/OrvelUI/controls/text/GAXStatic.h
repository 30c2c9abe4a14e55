#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// A static text that paints itself, by the alignment, ellipsis and prefix of its styles: at first transparently over
/// its parent, or else on a colour of its own. The setters do not repaint.
class ORVELUI_API GAXStatic : public CStatic
{
    DECLARE_DYNAMIC(GAXStatic)

public:
    void SetTransparent(bool bTransparent) { m_bTransparent = bTransparent; }
    bool IsTransparent() const { return m_bTransparent; }
    void SetBkColour(COLORREF colour) { m_background = colour; }
    COLORREF GetBkColour() const { return m_background; }

protected:
    void Paint(CDC& dc);
    /// Draws the background, if there is one, and the text in the window's font and the device context's colour.
    virtual void DrawTextW(CDC& dc, const CString& text, RECT* pRect, DWORD dwFormat);

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM hDC, LPARAM);
    LRESULT OnSetText(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    bool m_bTransparent = true;
    COLORREF m_background = ::GetSysColor(COLOR_BTNFACE);
};
