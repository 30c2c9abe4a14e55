#pragma once

#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>

#include <OrvelFramework/Wnd.h>

namespace Showcase
{
/// A strip at the left of the colour frame, a third of its width: a palette of 500 colours that reflows as the frame
/// narrows, a line that says what the palette last did, and a well that takes the colour dragged onto it.
class SwatchPanel : public CWnd
{
public:
    BOOL Create(CWnd* pParent);

    COLORREF GetWellColour() const { return m_well; }
    GAXColourSwatchWnd& GetPalette() { return m_palette; }

private:
    CRect PaletteRect() const;
    CRect TextRect() const;
    CRect WellRect() const;
    void Report(const CString& text);
    void OnDrop();

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSizeParent(WPARAM, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    GAXColourSwatchWnd m_palette;
    COLORREF m_well = RGB(255, 255, 255);
    CString m_strReport;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
