#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Geometry.h>

class CWnd;

/// Moves a top-level window off an area of the screen that the user needs to see, such as a text that has been found.
class ORVELUI_API GAXWindowAvoider
{
public:
    /// A window that overlaps the area goes above it, left of it, right of it or below it, staying in its monitor's
    /// work area: the first of these that leaves the least overlap. An area without width or height counts as a line.
    void Reposition(CWnd* pWnd, const CRect& rcAvoid);
    /// Avoids the bounding box of four points.
    void Reposition(CWnd* pWnd, CPoint a, CPoint b, CPoint c, CPoint d);
};
