// The palette: 500 colours that reflow with the pane. A click fills the shape, and so does a colour dragged onto the
// page; Ctrl-click gathers a selection.

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelKernel/Colour.h>
#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>
#include <windowsx.h>

namespace Showcase
{
namespace
{
// A row of the table is one shade with 25 entries: 24 hues and a grey. Times 20 shades, that makes
// the 500 colours.
constexpr int kHues = 25;
constexpr int kShades = 20;
constexpr int kCell = 12;
constexpr int kMargin = 4;

/// Sweeps of hue, each ending in a grey, from light to dark.
COLORREF PaletteColour(int nColour)
{
    // The bracketed division is meant to be a whole number, the row from 0 to 19. Colour 0 gets a
    // lightness of 0.9, and colour 499, in row 19, gets 0.9 - 0.72 = 0.18.
    const double lightness = 0.9 - 0.72 * (nColour / kHues) / (kShades - 1);
    const int nHue = nColour % kHues;
    if (nHue == kHues - 1)
        return Kernel::HSLToRGB(0, 0, lightness);
    // The 24 hues lie 15 degrees apart and end at 345, since 360 would repeat the red of 0.
    return Kernel::HSLToRGB(360.0 * nHue / (kHues - 1), 0.75, lightness);
}

/// Tells the host which colour lies under the mouse.
class Palette : public GAXColourSwatchWnd
{
public:
    // The result is null where there is no colour cell, so callers must test it.
    const GAXColourSwatchCell* ColourAt(CPoint ptScreen) const
    {
        ScreenToClient(&ptScreen);
        CRect rcCell;
        long lIndex = -1;
        return dynamic_cast<const GAXColourSwatchCell*>(CellFromPoint(ptScreen, rcCell, lIndex));
    }
};

class SwatchPane : public EditorPane
{
public:
    explicit SwatchPane(EditorFrame& frame) : EditorPane(frame, ID_PANE_SWATCHES, Home::MiddleRight, 80, 130) {}

    BOOL Create(CWnd& parent) override
    {
        const GAXColourSwatchWnd::tagCreateAppearance look{kHues * kShades, GAXSwatchWnd::FlatLook, Scaled(kCell),
                                                           Scaled(kCell)};
        // The palette is a child of the pane, and PaletteRect measures the pane's client area, so
        // the pane has to be created first.
        if (!EditorPane::Create(parent) ||
            !m_palette.Create(this, PaletteRect(), look, IDC_PANE_PALETTE, WS_CHILD | WS_VISIBLE))
            return FALSE;
        GAXSwatchCellContainer colours;
        for (int nColour = 0; nColour < kHues * kShades; ++nColour)
            colours.AddCell(new GAXColourSwatchCell(PaletteColour(nColour)));
        m_palette.AddCells(colours, FALSE);
        m_palette.EnableMultiSelect(TRUE);
        m_palette.EnableDragDrop(TRUE);
        return TRUE;
    }

private:
    CRect PaletteRect() const
    {
        CRect rc = GetClientRect();
        rc.DeflateRect(Scaled(kMargin), Scaled(kMargin));
        return rc;
    }

    // A click and a drop both end here. The shape is copied and handed back whole, so everything
    // but its fill stays as it was.
    void Fill(COLORREF colour)
    {
        Shape shape = m_document.GetShape();
        shape.fill = colour;
        m_document.Change(L"Fill Color", shape);
    }

    // Asks for the window that is really at that point, so a pane floating over the page does not
    // count as the page.
    bool OverPage(CPoint ptScreen) const { return ::WindowFromPoint(ptScreen) == m_view.m_hWnd; }

    // The palette reports as a WM_COMMAND with its identifier in the low word and the event in the
    // high word. That leaves no room for a position, so it is taken from the last message
    // retrieved, in screen coordinates.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) != IDC_PANE_PALETTE)
            return EditorPane::OnCommand(wParam, lParam);
        const DWORD dwPos = ::GetMessagePos();
        // These macros keep the sign. On a monitor left of the primary one, x may be -100, which
        // LOWORD would turn into 65436.
        const CPoint ptScreen(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
        switch (HIWORD(wParam))
        {
        case GAXSwatchWnd::SWN_LBUTTONCLK:
            // Ctrl-click only adds to the selection.
            if (::GetKeyState(VK_CONTROL) >= 0)
            {
                // A click that hits no colour leaves the shape alone.
                if (const GAXColourSwatchCell* pCell = m_palette.ColourAt(ptScreen))
                    Fill(pCell->GetColour());
            }
            return TRUE;
        case GAXSwatchWnd::SWN_MOVEDRAG:
            // Unanswered, the palette shows that nothing can be dropped here.
            if (!OverPage(ptScreen))
                return FALSE;
            m_palette.SetDragCursor(GAXSwatchWnd::ArrowCursor);
            return TRUE;
        case GAXSwatchWnd::SWN_ENDDRAG:
            OnDrop();
            return TRUE;
        default:
            return TRUE;
        }
    }

    void OnDrop()
    {
        // The drag may end over any window, so the target is compared with the page again; a cell
        // that is not a colour is ignored as well.
        CWnd* pTarget = nullptr;
        CPoint pt;
        GAXSwatchCell* pCell = nullptr;
        m_palette.GetDropInfo(&pTarget, pt, &pCell);
        const auto* pColour = dynamic_cast<const GAXColourSwatchCell*>(pCell);
        if (pColour && pTarget && pTarget->m_hWnd == m_view.m_hWnd)
            Fill(pColour->GetColour());
    }

    void OnSize(UINT, int, int)
    {
        // The pane may be sized before Create has made the palette.
        if (m_palette.m_hWnd)
            m_palette.MoveWindow(PaletteRect());
    }

    Palette m_palette;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SwatchPane, EditorPane)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const EditorPanes::Entry<SwatchPane> entry(ID_PANE_SWATCHES);
} // namespace
} // namespace Showcase
