// The panes that draw their own content: the navigator and the two palettes.

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>

namespace Showcase
{
namespace
{
/// Shows the whole page, with a frame round the part in view. Pressing or dragging scrolls the view there.
class NavigatorPane : public EditorPane
{
public:
    explicit NavigatorPane(EditorFrame& frame) : EditorPane(frame, ID_PANE_NAVIGATOR, Home::UpperRight, 110, 180) {}

private:
    // In pixels of a 96 DPI screen, like the pane heights; GetViewport scales it before use.
    static constexpr int kMargin = 12;
    static constexpr COLORREF kFrameColour = RGB(224, 68, 62);

    // The page is fitted into the client area less the margin, afresh on each call. OnPaint and
    // OnMouseMove both go through here, so a press lands on the spot of the page that is drawn
    // under it, whatever size the pane has.
    Viewport GetViewport() const
    {
        CRect rc = GetClientRect();
        rc.DeflateRect(Scaled(kMargin), Scaled(kMargin));
        return Viewport::Fitting(rc);
    }

    void OnPaint()
    {
        CPaintDC paint(this);
        GAXMemoryDC dc(&paint, GetClientRect(), true);
        const Viewport mine = GetViewport();
        PaintPage(dc, GetClientRect(), mine, m_document.GetShape());
        // With the whole page in view a frame would say nothing, so only the page is drawn.
        if (m_view.ShowsWholePage())
            return;

        const Viewport views = m_view.GetViewport();
        // Each corner goes through two mappings: the view's viewport turns a pixel of the view
        // into a place on the page, and this pane's turns that place into a pixel here. The empty
        // point is the view's top left corner.
        const CRect inView(mine.ToPoint(views.ToPage({})),
                           mine.ToPoint(views.ToPage(m_view.GetClientRect().BottomRight())));
        dc.Draw3dRect(inView, kFrameColour, kFrameColour);
    }

    void OnLButtonDown(UINT nFlags, CPoint pt)
    {
        // Capture keeps the moves coming when the mouse leaves the pane. It has to be taken before
        // the call below, because OnMouseMove does nothing without it.
        SetCapture();
        OnMouseMove(nFlags, pt);
    }

    /// A press that began elsewhere, as on a tab, only passes over.
    void OnMouseMove(UINT, CPoint pt)
    {
        if (::GetCapture() == m_hWnd)
            m_view.CentreOn(GetViewport().ToPage(pt));
    }

    void OnLButtonUp(UINT, CPoint) { ::ReleaseCapture(); }

    // OnMouseMove asks for no repaint itself; the picture is drawn anew when one of these two
    // signals fires.
    Connection m_shapeChanged = m_document.changed.Connect([this] { Invalidate(); });
    Connection m_viewChanged = m_view.viewChanged.Connect([this] { Invalidate(); });

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NavigatorPane, EditorPane)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

/// A grid of colours, light to dark, for one of the shape's two.
class PalettePane : public EditorPane
{
protected:
    // The pointer to member decides which of the shape's colours this palette marks, sets and
    // watches, so a derived class adds nothing but its identifier and that member.
    PalettePane(EditorFrame& frame, UINT nID, COLORREF Shape::*pColour)
        : EditorPane(frame, nID, Home::MiddleRight, 80, 130), m_pColour(pColour)
    {
    }

private:
    static constexpr COLORREF kHues[] = {RGB(128, 134, 145), RGB(224, 68, 62),  RGB(245, 124, 46), RGB(255, 171, 36),
                                         RGB(139, 195, 74),  RGB(38, 166, 110), RGB(0, 172, 193),  RGB(47, 125, 225),
                                         RGB(126, 87, 194),  RGB(216, 76, 150)};
    /// How far each row lies towards white, or towards black, in hundredths.
    static constexpr int kTints[] = {75, 40, 0, -30, -60};
    // Rows and columns are counted from the tables, so a hue or a tint can be added there alone.
    static constexpr int kColumns = std::size(kHues);
    static constexpr int kRows = std::size(kTints);
    static constexpr int kMargin = 7;
    /// How far a swatch may be from square, in hundredths.
    static constexpr int kLongestSwatch = 125;

    // Swatches are numbered row by row. A positive tint covers that share of the way to 255, a
    // negative one that share of the way to 0. Swatch 11 is column 1, row 1: the hue (224, 68, 62)
    // with tint 40 becomes (236, 142, 139). Swatch 31 has tint -30 and becomes (157, 48, 44).
    static COLORREF ColourOf(int nSwatch)
    {
        const COLORREF hue = kHues[nSwatch % kColumns];
        const int nTint = kTints[nSwatch / kColumns];
        const auto tint = [&](int nLevel) { return nLevel + (nTint > 0 ? 255 - nLevel : nLevel) * nTint / 100; };
        return RGB(tint(GetRValue(hue)), tint(GetGValue(hue)), tint(GetBValue(hue)));
    }

    CRect RectOf(int nSwatch) const
    {
        CRect grid = GetClientRect();
        grid.DeflateRect(Scaled(kMargin), Scaled(kMargin));
        // The tighter direction sets the side, which may then grow by a quarter; the intersection
        // below cuts off what no longer fits. In a grid of 206 by 66, the side is min(20, 13) *
        // 125 / 100 = 16, so 160 by 80 is cut to 160 by 66.
        const int nSide = std::min(grid.Width() / kColumns, grid.Height() / kRows) * kLongestSwatch / 100;
        grid &= CRect(grid.TopLeft(), CSize(nSide * kColumns, nSide * kRows));
        // Corners are shares of the whole grid, not multiples of a rounded cell, so neighbours
        // meet without gaps and the remainder is spread. Five rows in 66 pixels begin at 0, 13,
        // 26, 39 and 52, and the last one ends at 66.
        const auto corner = [&](int nColumn, int nRow) {
            return grid.TopLeft() + CSize(grid.Width() * nColumn / kColumns, grid.Height() * nRow / kRows);
        };
        const int nColumn = nSwatch % kColumns;
        const int nRow = nSwatch / kColumns;
        return {corner(nColumn, nRow), corner(nColumn + 1, nRow + 1)};
    }

    void DrawBackground(CDC* pDC) override
    {
        const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
        for (int nSwatch = 0; nSwatch < kColumns * kRows; ++nSwatch)
        {
            CRect rc = RectOf(nSwatch);
            // The mark goes by colour, not by a remembered index, so it is also right after a
            // change made elsewhere. A colour that is not in the grid leaves every swatch
            // unmarked.
            if (ColourOf(nSwatch) == m_document.GetShape().*m_pColour)
            {
                pDC->Draw3dRect(rc, ink, ink);
                // Together with the next deflation this leaves a gap of one pixel between the
                // frame and the colour.
                rc.DeflateRect(1, 1);
            }
            rc.DeflateRect(1, 1);
            pDC->FillSolidRect(rc, ColourOf(nSwatch));
        }
    }

    void OnLButtonDown(UINT, CPoint pt)
    {
        Shape shape = m_document.GetShape();
        for (int nSwatch = 0; nSwatch < kColumns * kRows; ++nSwatch)
        {
            // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs
            // to one swatch only.
            if (RectOf(nSwatch).PtInRect(pt))
                shape.*m_pColour = ColourOf(nSwatch);
        }
        m_document.Change(GetTitle() + L" Color", shape);
    }

    void OnIdle() override
    {
        // The exchange stores the current colour and returns the one seen last, so idle calls
        // repaint only after a change.
        const COLORREF colour = m_document.GetShape().*m_pColour;
        if (std::exchange(m_shown, colour) != colour)
            Invalidate();
    }

    COLORREF Shape::*m_pColour;
    // No RGB value equals this, so the first idle call repaints.
    COLORREF m_shown = CLR_NONE;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PalettePane, EditorPane)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

struct FillPane : PalettePane
{
    explicit FillPane(EditorFrame& frame) : PalettePane(frame, ID_PANE_FILL, &Shape::fill) {}
};

struct LinePane : PalettePane
{
    explicit LinePane(EditorFrame& frame) : PalettePane(frame, ID_PANE_LINE, &Shape::line) {}
};

// The classes above are local to this file; the rest of the editor gets at them through these
// entries.
const EditorPanes::Entry<NavigatorPane> navigator(ID_PANE_NAVIGATOR);
const EditorPanes::Entry<FillPane> fill(ID_PANE_FILL);
const EditorPanes::Entry<LinePane> line(ID_PANE_LINE);
} // namespace
} // namespace Showcase
