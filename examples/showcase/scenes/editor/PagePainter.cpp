/*
 * Draws the page, its shadow, the grid and the shape into a pixel buffer in memory, then copies
 * the buffer to a device context in one go. Viewport converts between millimetres on the page and
 * pixels. PaintPage works from back to front: table, shadow, paper, grid, shape. Rectangles are
 * filled directly, while contours go through Crossings, CoverageSteps and BlendRow, which find out
 * how much of each pixel is covered and mix the colour in by that share. Canvas coordinates are
 * those of the target, so a canvas may cover just a part of the window.
 */
#include <scenes/editor/PagePainter.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace Showcase
{
namespace
{
constexpr COLORREF kTable = RGB(203, 208, 216);
constexpr COLORREF kShadow = RGB(30, 38, 54);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kGridLine = RGB(236, 241, 248);
constexpr COLORREF kMajorGridLine = RGB(214, 224, 238);

constexpr int kGridMillimetres = 5;
// A major line comes every 5 x 5 = 25 millimetres.
constexpr int kLinesPerMajorLine = 5;
constexpr int kShadowWidth = 9;
constexpr int kShadowDrop = 2;
constexpr double kShadowStep = 0.022;

/// How much lighter the top of the shape is than its bottom.
constexpr double kSheen = 0.42;

COLORREF Mixed(COLORREF from, COLORREF to, double amount)
{
    // Adding 0.5 before the cut to a byte rounds to the nearest value, also when the channel
    // falls: from 203 to 30 by 0.5 gives 203 - 86.5 + 0.5 = 117. The amount must lie between 0 and
    // 1, or the result may not fit the byte.
    const auto mix = [=](int nFrom, int nTo) { return static_cast<BYTE>(nFrom + (nTo - nFrom) * amount + 0.5); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

/// The contour moved outwards by a distance, with mitred corners.
Contour Grown(const Contour& contour, double distance)
{
    constexpr double kSharpestMitre = 0.1;
    const auto outwards = [](Vector from, Vector to) {
        const Vector edge = to - from;
        // With y downwards and clockwise corners, this normal points out of the shape: a top edge
        // running right, (1, 0), gives (0, -1), which is up. The lower limit on the length avoids
        // a division by zero when two neighbouring corners coincide.
        return Vector{edge.y, -edge.x} * (1 / std::max(std::hypot(edge.x, edge.y), 1e-9));
    };

    Contour grown;
    for (size_t nCorner = 0; nCorner < contour.size(); ++nCorner)
    {
        const Vector corner = contour[nCorner];
        const Vector before = outwards(contour[(nCorner + contour.size() - 1) % contour.size()], corner);
        const Vector after = outwards(corner, contour[(nCorner + 1) % contour.size()]);
        // The spread is 1 plus the cosine of the angle between the two normals. On a straight run
        // it is 2 and the normals add up to twice one of them, so the corner moves by exactly the
        // distance; at a right angle it is 1 and the corner moves by the distance along both
        // edges' normals. The lower limit keeps a very sharp corner from shooting off towards
        // infinity.
        const double spread = std::max(1 + before.x * after.x + before.y * after.y, kSharpestMitre);
        grown.push_back(corner + (before + after) * (distance / spread));
    }
    return grown;
}

/// Where a horizontal line enters and leaves the contours, from left to right.
std::vector<double> Crossings(const std::vector<Contour>& contours, double y)
{
    std::vector<double> crossings;
    for (const Contour& contour : contours)
    {
        // The last corner comes first as the start of the closing edge, so a contour must not be
        // empty.
        Vector from = contour.back();
        for (const Vector to : contour)
        {
            // One end counts as above when it lies exactly on the line and the other test is the
            // same, so a corner shared by two edges is not counted twice where the contour passes
            // through it. Level edges are skipped, which also keeps the divisor from being zero.
            // Each closed contour therefore adds an even number of crossings.
            if ((from.y > y) != (to.y > y))
                crossings.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
            from = to;
        }
    }
    std::ranges::sort(crossings);
    return crossings;
}

/// Pixels off the screen, on which polygons can be filled with smooth edges, as GDI does not.
class Canvas
{
public:
    explicit Canvas(const CRect& rc) : m_rc(rc), m_rcClip(rc), m_pixels(rc.Width() * rc.Height()) {}

    /// Keeps the filling of contours within a rectangle.
    void ClipTo(const CRect& rc) { m_rcClip = rc & m_rc; }

    void Fill(CRect rc, COLORREF colour)
    {
        rc &= m_rc;
        for (int y = rc.top; y < rc.bottom; ++y)
            std::fill_n(Row(y) + (rc.left - m_rc.left), rc.Width(), Swapped(colour));
    }

    /// Fills what lies inside an odd number of the contours, in a colour that may change from row to row.
    void Fill(const std::vector<Contour>& contours, double opacity, const std::function<COLORREF(int y)>& colourAt)
    {
        for (int y = m_rcClip.top; y < m_rcClip.bottom; ++y)
        {
            const std::vector<double> steps = CoverageSteps(contours, y);
            if (!steps.empty())
                BlendRow(y, steps, Swapped(colourAt(y)), opacity);
        }
    }

    void CopyTo(CDC& dc) const
    {
        // The negative height says that the top row comes first in memory, as Row lays it out. At
        // 32 bits a pixel the rows need no padding.
        const BITMAPINFO info = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                               .biWidth = m_rc.Width(),
                                               .biHeight = -m_rc.Height(),
                                               .biPlanes = 1,
                                               .biBitCount = 32}};
        ::SetDIBitsToDevice(dc, m_rc.left, m_rc.top, m_rc.Width(), m_rc.Height(), 0, 0, 0, m_rc.Height(),
                            m_pixels.data(), &info, DIB_RGB_COLORS);
    }

private:
    static constexpr int kLinesPerRow = 8;

    /// A bitmap has blue where a COLORREF has red.
    static DWORD Swapped(COLORREF colour) { return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour)); }

    DWORD* Row(int y) { return m_pixels.data() + (y - m_rc.top) * m_rc.Width(); }

    /// By how much each pixel of a row is more covered than the one before it. Empty if none is covered.
    std::vector<double> CoverageSteps(const std::vector<Contour>& contours, int y) const
    {
        std::vector<double> steps;
        // Each row is sampled on eight lines, so coverage is counted in eighths from top to bottom
        // but is exact from left to right.
        for (int nLine = 0; nLine < kLinesPerRow; ++nLine)
        {
            double step = 1.0 / kLinesPerRow;
            for (const double crossing : Crossings(contours, y + (nLine + 0.5) / kLinesPerRow))
            {
                // The first crossing makes the row of zeros, and later calls change nothing. A
                // crossing clamped to the right edge of the canvas has x equal to the width and
                // writes to that index and the next, hence the two extra places.
                steps.resize(m_rc.Width() + 2);
                // A crossing outside the clip moves to its edge instead of being dropped, because
                // the entering and leaving steps have to stay in pairs for the sum to return to
                // zero.
                const double x = std::clamp<double>(crossing, m_rcClip.left, m_rcClip.right) - m_rc.left;
                const auto nPixel = static_cast<size_t>(x);
                // The step is shared between two pixels by where the crossing falls. At x = 10.25,
                // pixel 10 gets 0.75 of it, as it is covered from there to its right side, and
                // pixel 11 gets the remaining 0.25, which brings the running sum to the full step.
                steps[nPixel] += step * (nPixel + 1 - x);
                steps[nPixel + 1] += step * (x - nPixel);
                // Entering adds coverage and the next crossing takes it away again, which is what
                // leaves areas inside an even number of contours unfilled.
                step = -step;
            }
        }
        return steps;
    }

    void BlendRow(int y, const std::vector<double>& steps, DWORD dwColour, double opacity)
    {
        constexpr double kUnseen = 0.002;
        DWORD* pPixel = Row(y);
        double coverage = 0;
        for (const double step : std::span(steps).first(m_rc.Width()))
        {
            // The running sum of the steps is the coverage of this pixel. Sums of fractions may
            // miss 0 and 1 by a little, so values within kUnseen of either count as nothing or as
            // the plain colour.
            coverage += step * opacity;
            if (coverage > kUnseen)
                *pPixel = coverage > 1 - kUnseen ? dwColour : Mixed(*pPixel, dwColour, coverage);
            ++pPixel;
        }
    }

    CRect m_rc;
    CRect m_rcClip;
    std::vector<DWORD> m_pixels;
};

void PaintPaper(Canvas& canvas, const CRect& rcPage)
{
    double darkness = 0;
    // The rings go from the largest to the smallest, each covering the middle of the one before,
    // so that only rims remain in view. The darkness grows faster towards the page and ends at
    // 0.022 x 2 / 9 x 45 = 0.22. The drop shifts the outer rings down by 2 pixels, so the shadow
    // reaches 7 pixels above the page and 11 below.
    for (int nRing = kShadowWidth; nRing > 0; --nRing)
    {
        CRect rc = rcPage + CPoint(0, std::min(nRing - 1, kShadowDrop));
        rc.InflateRect(nRing, nRing);
        darkness += kShadowStep * (kShadowWidth + 1 - nRing) * 2 / kShadowWidth;
        canvas.Fill(rc, Mixed(kTable, kShadow, darkness));
    }
    canvas.Fill(rcPage, kPaper);
}

void PaintGrid(Canvas& canvas, const Viewport& viewport, int nSpacing, COLORREF colour)
{
    const CRect rcPage = viewport.PageRect();
    // One loop serves both directions and runs to the longer side. Lines past the shorter side,
    // such as the level one at 150 millimetres on a page 148 high, are removed by the intersection
    // with the page.
    for (double at = nSpacing; at < std::max(kPageSize.x, kPageSize.y); at += nSpacing)
    {
        const CPoint pt = viewport.ToPoint({at, at});
        canvas.Fill(CRect(pt.x, rcPage.top, pt.x + 1, rcPage.bottom) & rcPage, colour);
        canvas.Fill(CRect(rcPage.left, pt.y, rcPage.right, pt.y + 1) & rcPage, colour);
    }
}

void PaintShape(Canvas& canvas, const Viewport& viewport, const Shape& shape)
{
    Contour outline = shape.Outline();
    for (Vector& corner : outline)
        corner = viewport.ToPixels(corner);

    const auto [top, bottom] = std::ranges::minmax(outline, {}, &Vector::y);
    canvas.Fill({outline}, shape.opacity, [&](int y) {
        // This is 0 at the lowest corner and 1 at the highest, where 0.42 of the paper's white is
        // mixed in. The divisor is at least 1 pixel, so a flat shape does not divide by zero.
        const double height = std::clamp((bottom.y - y) / std::max(bottom.y - top.y, 1.0), 0.0, 1.0);
        return Mixed(shape.fill, kPaper, kSheen * height);
    });

    const double halfWidth = shape.lineWidth * viewport.scale / 2;
    // The area between the two contours lies inside one of them only and is filled, while the
    // middle lies inside both and is not. With a line of 1 millimetre at 4 pixels to the
    // millimetre, each contour is 2 pixels from the outline.
    canvas.Fill({Grown(outline, halfWidth), Grown(outline, -halfWidth)}, shape.opacity,
                [&](int) { return shape.line; });
}
} // namespace

Viewport Viewport::Fitting(const CRect& rc)
{
    constexpr double kSmallestScale = 0.05;
    // The tighter direction decides: 840 x 740 pixels allow 4 and 5 pixels to the millimetre, so
    // the scale is 4 and the origin (0, 74). The lower limit keeps the scale positive for a tiny
    // or inverted rectangle, as ToPage divides by it.
    const double scale = std::max(std::min(rc.Width() / kPageSize.x, rc.Height() / kPageSize.y), kSmallestScale);
    return {Vector{(rc.left + rc.right) / 2.0, (rc.top + rc.bottom) / 2.0} - kPageSize * (scale / 2), scale};
}

CPoint Viewport::ToPoint(Vector onPage) const
{
    const Vector pixels = ToPixels(onPage);
    return CPoint(std::lround(pixels.x), std::lround(pixels.y));
}

Vector Viewport::ToPage(CPoint pt) const
{
    return {(pt.x - origin.x) / scale, (pt.y - origin.y) / scale};
}

void PaintPage(CDC& dc, const CRect& rc, const Viewport& viewport, const Shape& shape, bool bGrid)
{
    if (rc.IsRectEmpty())
        return;

    Canvas canvas(rc);
    canvas.Fill(rc, kTable);
    PaintPaper(canvas, viewport.PageRect());
    if (bGrid)
    {
        PaintGrid(canvas, viewport, kGridMillimetres, kGridLine);
        // The major lines come second because they lie on top of fine ones.
        PaintGrid(canvas, viewport, kGridMillimetres * kLinesPerMajorLine, kMajorGridLine);
    }
    // The shape is part of the page: what lies beyond it is not drawn.
    canvas.ClipTo(viewport.PageRect());
    if (shape.bVisible)
        PaintShape(canvas, viewport, shape);
    canvas.CopyTo(dc);
}
} // namespace Showcase
