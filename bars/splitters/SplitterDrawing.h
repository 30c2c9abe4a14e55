#pragma once

// The two looks that the splitter window's bars and the grabber bar share: an etched line at rest, a raised box under
// the mouse.

#include <OrvelFramework/DC.h>

namespace SplitterDrawing
{
/// A shadow line with a highlight line directly below it (or to its right, for a vertical line), `nAt` being the
/// shadow's row or column. The line spans `rc` the other way.
inline void DrawEtchedLine(CDC& dc, const CRect& rc, int nAt, bool bVertical)
{
    if (bVertical)
    {
        dc.FillSolidRect(nAt, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(nAt + 1, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    else
    {
        dc.FillSolidRect(rc.left, nAt, rc.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(rc.left, nAt + 1, rc.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    }
}

/// Black bottom and right edges, shadow lines inside them, and highlight lines along the top and inside the left.
inline void DrawRaisedBox(CDC& dc, const CRect& rc)
{
    const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    dc.FillSolidRect(l, b - 1, r - l, 1, RGB(0, 0, 0));
    dc.FillSolidRect(r - 1, t, 1, b - t, RGB(0, 0, 0));
    dc.FillSolidRect(l + 1, b - 2, r - 1 - (l + 1), 1, clrShadow);
    dc.FillSolidRect(r - 2, t + 1, 1, b - 1 - (t + 1), clrShadow);
    dc.FillSolidRect(l + 1, t, 1, b - 2 - t, clrHighlight);
    dc.FillSolidRect(l + 1, t, r - 2 - (l + 1), 1, clrHighlight);
}
} // namespace SplitterDrawing
