#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// A static that shows its text wrapped in a rounded box, in the colours of a tooltip. What comes before the first line
/// feed is a bold title.
class ORVELUI_API GAXHintCtrl : public CStatic
{
public:
    void SetText(const CString& strText);
    /// The colour counts only with `bOwnColour`. Does not repaint.
    void SetBackgroundColour(COLORREF colour, bool bOwnColour);

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnEnable(BOOL bEnable);

    DECLARE_MESSAGE_MAP()

private:
    void RemoveSunkenEdge();
    void DrawBox(CDC& dc) const;

    bool m_bOwnColour = false;
    COLORREF m_crBackground = RGB(255, 255, 255);
};
