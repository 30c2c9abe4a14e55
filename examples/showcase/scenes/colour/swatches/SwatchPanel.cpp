/*
 * Runs a panel with a palette of generated colours, a line of text and a well that accepts a
 * dragged colour. The well hangs from the bottom edge, the text sits above it and the palette
 * takes what is left, so the three rectangles are worked out from the client area in that order.
 * The palette reports selection and dragging through OnCommand, which turns them into text by way
 * of Report. The end of a drag goes to OnDrop, which colours either the well or the window under
 * the mouse.
 */
#include <scenes/colour/swatches/SwatchPanel.h>

#include <app/Scene.h>
#include <scenes/colour/swatches/SwatchIds.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>

#include <cmath>

namespace Showcase
{
namespace
{
constexpr int kMinWidth = 120;
constexpr int kMargin = 8;
constexpr int kCell = 14;
// Must stay a multiple of the 20 shades in PaletteColour, or the last band would be cut short.
constexpr int kColours = 500;
constexpr int kTextHeight = 64;
constexpr int kWellHeight = 48;

/// 500 colours in bands of hue, each from light to dark.
COLORREF PaletteColour(int i)
{
    constexpr int kShades = 20;
    // The division of integers gives the band: 25 bands lie 14.4 degrees apart, so colour 45 is in
    // band 2, at 28.8 degrees.
    const double hue = (i / kShades) * (360.0 / (kColours / kShades));
    // Runs from 0.9 at the first shade to 0.1 at the last, so no band reaches pure white or black.
    const double lightness = 0.9 - 0.8 * (i % kShades) / (kShades - 1);
    // The usual conversion from HSL at full saturation: c is the strongest part, x the second, and
    // m lifts all three to the lightness. Colour 0 has lightness 0.9, so c is 0.2, x is 0 and m is
    // 0.8, which gives RGB(255, 204, 204).
    const double c = (1 - std::fabs(2 * lightness - 1));
    const double x = c * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
    const double m = lightness - c / 2;
    double r = 0, g = 0, b = 0;
    // One case for each 60 degrees of hue. The last band lies at 345.6 degrees, in the sixth,
    // which the default takes.
    switch (static_cast<int>(hue / 60) % 6)
    {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const auto byte = [m](double v) { return static_cast<BYTE>(std::lround((v + m) * 255)); };
    return RGB(byte(r), byte(g), byte(b));
}
} // namespace

BEGIN_MESSAGE_MAP(SwatchPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SIZEPARENT, &SwatchPanel::OnSizeParent)
END_MESSAGE_MAP()

BOOL SwatchPanel::Create(CWnd* pParent)
{
    if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, Scaled(kMinWidth), 600),
                      pParent, IDC_SWATCH_PANEL))
        return FALSE;
    const GAXColourSwatchWnd::tagCreateAppearance look{kColours, GAXSwatchWnd::FlatLook, Scaled(kCell), Scaled(kCell)};
    if (!m_palette.Create(this, PaletteRect(), look, IDC_SWATCH_PALETTE, WS_CHILD | WS_VISIBLE | WS_BORDER))
        return FALSE;
    GAXSwatchCellContainer colours;
    // Gathers the cells first, so that the palette receives all of them in one call.
    for (int i = 0; i < kColours; ++i)
        colours.AddCell(new GAXColourSwatchCell(PaletteColour(i)));
    m_palette.AddCells(colours, FALSE);
    m_palette.EnableMultiSelect(TRUE);
    m_palette.EnableDragDrop(TRUE);
    // Stands in the text area until the first report replaces it.
    m_strReport.LoadString(IDS_SWATCH_TITLE);
    return TRUE;
}

// At 96 DPI and a height of 600, the well runs from 544 to 592, the text from 472 to 536 and the
// palette from 8 to 464.
CRect SwatchPanel::WellRect() const
{
    CRect rc;
    GetClientRect(rc);
    return {Scaled(kMargin), rc.bottom - Scaled(kMargin + kWellHeight), rc.right - Scaled(kMargin),
            rc.bottom - Scaled(kMargin)};
}

CRect SwatchPanel::TextRect() const
{
    const CRect rcWell = WellRect();
    return {rcWell.left, rcWell.top - Scaled(kMargin + kTextHeight), rcWell.right, rcWell.top - Scaled(kMargin)};
}

CRect SwatchPanel::PaletteRect() const
{
    CRect rc;
    GetClientRect(rc);
    rc.DeflateRect(Scaled(kMargin), Scaled(kMargin));
    // In a very low window the text would start above the palette's top; the palette is then empty
    // rather than upside down.
    rc.bottom = std::max(rc.top, TextRect().top - Scaled(kMargin));
    return rc;
}

void SwatchPanel::Report(const CString& text)
{
    m_strReport = text;
    const CRect rc = TextRect();
    // No erasing is needed, as OnPaint fills the background itself.
    InvalidateRect(&rc, FALSE);
}

void SwatchPanel::OnPaint()
{
    CPaintDC dc(this);
    dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(COLOR_BTNFACE));
    CRect rcWell = WellRect();
    dc.Draw3dRect(&rcWell, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rcWell.DeflateRect(1, 1);
    dc.FillSolidRect(&rcWell, m_well);
    CRect rcText = TextRect();
    const ScopedSelect font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(m_strReport, &rcText, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

BOOL SwatchPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void SwatchPanel::OnSize(UINT, int, int)
{
    // The first WM_SIZE comes while CWnd::Create runs, before there is a palette.
    if (m_palette.m_hWnd)
        m_palette.MoveWindow(PaletteRect());
    // The well and the text move with the bottom edge, so their old places need painting too.
    Invalidate(FALSE);
}

LRESULT SwatchPanel::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc = pLayout->rect;
    // A third of the width still free, but no less than the minimum: at 96 DPI, 900 gives 300 and
    // 300 gives 120.
    rc.right = rc.left + std::max(Scaled(kMinWidth), static_cast<int>(rc.Width() / 3));
    // Moves the free rectangle's left edge past the strip, so that windows laid out later start
    // beside it.
    pLayout->rect.left = rc.right;
    AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
}

BOOL SwatchPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) != IDC_SWATCH_PALETTE)
        return CWnd::OnCommand(wParam, lParam);
    switch (HIWORD(wParam))
    {
    case GAXSwatchWnd::SWN_SELECTED: {
        CString text;
        text.Format(L"%ld selected", m_palette.SelectionSize());
        if (const GAXSwatchCell* pFirst = m_palette.SelectedCell(0))
        {
            CString hint;
            int bShow = 0;
            // The selected cell comes as a const pointer, which StatusHint does not accept.
            const_cast<GAXSwatchCell*>(pFirst)->StatusHint(hint, bShow);
            text += L", the first: " + hint;
        }
        Report(text);
        return TRUE;
    }
    case GAXSwatchWnd::SWN_BEGINDRAG:
        Report(L"Dragging: drop the color on a window");
        return TRUE;
    case GAXSwatchWnd::SWN_MOVEDRAG:
        m_palette.SetDragCursor(GAXSwatchWnd::ArrowCursor);
        return TRUE;
    case GAXSwatchWnd::SWN_ENDDRAG:
        OnDrop();
        return TRUE;
    default:
        return TRUE;
    }
}

void SwatchPanel::OnDrop()
{
    CWnd* pTarget = nullptr;
    CPoint pt;
    GAXSwatchCell* pCell = nullptr;
    m_palette.GetDropInfo(&pTarget, pt, &pCell);
    const auto* pColour = dynamic_cast<const GAXColourSwatchCell*>(pCell);
    // With no colour cell or no window under the mouse, nothing changes and the text about
    // dragging stays up.
    if (!pColour || !pTarget)
        return;
    const COLORREF colour = pColour->GetColour();
    CString strName = pTarget->m_hWnd == m_hWnd ? CString(L"the well") : CString(L"another window");
    if (pTarget->m_hWnd == m_hWnd && WellRect().PtInRect(pt))
    {
        // Kept in a member, so the well shows the colour again at each repaint.
        m_well = colour;
        const CRect rc = WellRect();
        InvalidateRect(&rc, FALSE);
    }
    else
    {
        // Any other window shows the colour over its client area until it next repaints.
        CClientDC dc(pTarget);
        CRect rc;
        pTarget->GetClientRect(rc);
        dc.FillSolidRect(rc, colour);
    }
    CString format, text;
    format.LoadString(IDS_SWATCH_DROPPED);
    text.Format(format, GetRValue(colour), GetGValue(colour), GetBValue(colour), strName.GetString());
    Report(text);
}
} // namespace Showcase
