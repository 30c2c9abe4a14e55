#include "Frames.h"

#include <OrvelCommon/KTDrawing.h>

namespace Cool
{
void Fill(CDC& dc, const CRect& rc, Colour colour)
{
    if (!rc.IsRectEmpty())
        dc.FillSolidRect(rc, ::GetSysColor(colour));
}

void DrawFrames(CDC& dc, CRect rc, std::initializer_list<Frame> frames)
{
    for (const Frame& frame : frames)
    {
        if (!rc.IsRectEmpty())
            KTDraw3dRect(&dc, rc, frame.topLeft, frame.bottomRight);
        rc.DeflateRect(1, 1);
    }
}

void DrawArrowEdge(CDC& dc, const CRect& rc, bool bLit)
{
    if (bLit)
        DrawFrames(dc, rc, {{Face, DarkShadow}, {Hilite, Shadow}});
    else
        DrawFrames(dc, rc, {{Hilite, Shadow}, {Face, Face}});
}

void DrawButtonEdge(CDC& dc, const CRect& rc, bool bLit)
{
    if (bLit)
        DrawFrames(dc, rc, {{Hilite, DarkShadow}, {Light, Shadow}});
    else
        DrawFrames(dc, rc, {{Hilite, Shadow}, {Face, Face}});
}
} // namespace Cool
