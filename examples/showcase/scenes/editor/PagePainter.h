#pragma once

#include <scenes/editor/Shape.h>

#include <OrvelFramework/DC.h>

namespace Showcase
{
/// Where the page lies among a window's pixels.
struct Viewport
{
    /// The whole page, as large as fits in the middle of a rectangle.
    static Viewport Fitting(const CRect& rc);

    Vector ToPixels(Vector onPage) const { return origin + onPage * scale; }
    CPoint ToPoint(Vector onPage) const;
    Vector ToPage(CPoint pt) const;
    CRect PageRect() const { return CRect(ToPoint({}), ToPoint(kPageSize)); }

    Vector origin;    ///< The page's top left corner, in pixels.
    double scale = 1; ///< Pixels to the millimetre.
};

/// Fills a rectangle with the page, the shape on it and the table round it, smoothly and without flicker. The view
/// draws with it, and so can a pane that shows the page small.
void PaintPage(CDC& dc, const CRect& rc, const Viewport& viewport, const Shape& shape, bool bGrid = false);
} // namespace Showcase
