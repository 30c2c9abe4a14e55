// How a shed paints its band, and the frame round its pane.

#include <OrvelUI/dock/DockShed.h>

#include "DockDrawing.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>

namespace GAX::Dock
{
namespace
{

/// What a title keeps free before the first button, or the end of the band.
constexpr int kTitleGap = 2;

// A tab from 10 to 90 whose bottom is 24 gets a line from (14, 20) to (84, 20).
Line HoverLine(const CRect& rcTab)
{
    return {{rcTab.left + 4, rcTab.bottom - 4}, {rcTab.right - 6, rcTab.bottom - 4}};
}

// One PolyPolyline call draws them all: two lines become four points and the counts {2, 2}.
void DrawLines(CDC& dc, const std::vector<Line>& lines, COLORREF colour)
{
    std::vector<POINT> points;
    for (const Line& line : lines)
        points.insert(points.end(), {line.from, line.to});
    const std::vector<DWORD> counts(lines.size(), 2);

    const ScopedPen pen(dc, colour);
    dc.PolyPolyline(points.data(), counts.data(), static_cast<int>(counts.size()));
}

} // namespace

void Shed::OnPaint()
{
    // Must come before the early return: it is BeginPaint that validates the update region, and
    // without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_rect.IsRectEmpty() || !KT_VERIFY(GetRenderer()))
        return;

    if (!ArePanesSkinned())
        DrawPaneFrame(dc);
    PaintBand(dc, dc.m_ps.rcPaint, false);
}

LRESULT Shed::OnPrint(WPARAM wParam, LPARAM)
{
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (!pDC || m_rect.IsRectEmpty() || !KT_VERIFY(GetRenderer()))
        return 0;

    DrawPaneFrame(*pDC);
    PaintBand(*pDC, GetClientRect(), true);
    return 0;
}

// Uses the pixel that GetInnerRect keeps free round the pane. It must be drawn before the band: a
// pane that starts at 24 has the frame's upper edge in row 23, which the band then covers.
void Shed::DrawPaneFrame(CDC& dc)
{
    CRect rectFrame = m_rectPane;
    rectFrame.InflateRect(1, 1);
    const ScopedPen pen(dc, GetRenderer()->GetBorderColour());
    dc.Rectangle(rectFrame);
}

// The band is put together in the off-screen bitmap and copied in one go, so that no half-drawn
// state shows. The background goes first, since the tabs and then the buttons lie on it.
void Shed::PaintBand(CDC& dc, const CRect& clip, bool bPrinting)
{
    if (!m_pBufferBitmap || !Meet(m_rectTabs, clip))
        return;

    const ScopedSelect bitmap(m_bufferDC, m_pBufferBitmap.get());
    if (m_bShowTabs && !bPrinting)
    {
        const std::vector<tabInfo>& tabs = GetTabInfos();
        GetRenderer()->SetFirstTabSelected(!tabs.empty() && tabs.front().bSelected);
    }
    DrawTitleBand(m_bufferDC);
    if (m_bShowTabs)
    {
        DrawTabs(m_bufferDC, !bPrinting);
        if (bPrinting)
            PrintSeparators(m_bufferDC);
    }
    DrawButtons(m_bufferDC, clip);
    dc.BitBlt(0, 0, m_rectTabs.Width(), m_rectTabs.Height(), &m_bufferDC, 0, 0, SRCCOPY);
}

/// A band with neither tabs nor a title is drawn too: it is the top of the frame round the pane.
void Shed::DrawTitleBand(CDC& dc)
{
    CString strTitle;
    int nTextRight = 0;
    // Only a single docked pane without tabs has its title here. The text ends 2 before the
    // leftmost button: a menu button at 154 gives 152, and a band 200 wide without buttons gives
    // 198.
    if (!m_bShowTabs && m_nVisible == 1 && !m_pField->IsFloating())
    {
        if (m_pFrontPane)
            strTitle = m_pFrontPane->GetTitle();
        const CRect& rectButton = m_rectMenuButton.IsRectEmpty() ? m_rectHideButton : m_rectMenuButton;
        nTextRight = (rectButton.IsRectEmpty() ? m_rectTabs.right : rectButton.left) - kTitleGap;
    }
    GetRenderer()->DrawShedTitle(!m_bExpanded, dc, m_rectTabs, false, strTitle, nTextRight, !m_pField->IsLocked());
}

void Shed::DrawTabs(CDC& dc, bool bSeparators)
{
    Renderer& renderer = *GetRenderer();
    const std::vector<tabInfo>& tabs = GetTabInfos();
    for (size_t nTab = 0; nTab < tabs.size(); ++nTab)
    {
        const tabInfo& tab = tabs[nTab];
        // std::cmp_equal compares by value across signedness, so a negative m_nTabOver matches no
        // tab. The line goes down before the renderer draws the tab.
        if (!tab.bSelected && std::cmp_equal(nTab, m_nTabOver))
            DrawLine(dc, HoverLine(tab.rect), ::GetSysColor(COLOR_WINDOWFRAME));
        renderer.DrawShedTab(dc, tab.rect, tab.bSelected, tab.pPane);
        if (bSeparators && nTab + 1 < tabs.size() && !tabs[nTab + 1].bSelected)
            renderer.DrawShedTabSeparator(dc, tab.rect, tab.bSelected);
    }
}

// Leaves out the separators on both sides of the selected tab, while DrawTabs leaves out only the
// one before it. If the second of four tabs is selected, only the third gets a separator here, but
// the second and third do on the screen.
void Shed::PrintSeparators(CDC& dc)
{
    std::vector<Line> shadows;
    std::vector<Line> highlights;
    const std::vector<tabInfo>& tabs = GetTabInfos();
    // Adding to nTab, not subtracting from size(), keeps an empty list from wrapping round to a
    // huge count.
    for (size_t nTab = 0; nTab + 1 < tabs.size(); ++nTab)
    {
        if (tabs[nTab].bSelected || tabs[nTab + 1].bSelected)
            continue;
        shadows.push_back(SeparatorShadow(tabs[nTab].rect));
        highlights.push_back(SeparatorHighlight(tabs[nTab].rect));
    }
    DrawLines(dc, shadows, GetRenderer()->GetDkShadowColour());
    DrawLines(dc, highlights, GetRenderer()->GetLtHilightColour());
}

// A button outside the clip is missing from the bitmap, although PaintBand copies the whole band.
// When painting, the DC is clipped to the update region, so the button's old pixels stay on the
// screen.
void Shed::DrawButtons(CDC& dc, const CRect& clip)
{
    Renderer& renderer = *GetRenderer();
    if (m_bShowHideButton && Meet(m_rectHideButton, clip))
        renderer.DrawShedCloseButton(dc, m_rectHideButton, m_bHideButtonMouseOver, m_bHideButtonPressed, false);
    if (m_bShowMenuButton && Meet(m_rectMenuButton, clip))
        renderer.DrawShedTabControlButton(dc, m_rectMenuButton, m_bMenuButtonMouseOver, m_bMenuButtonPressed, false,
                                          m_bExpanded);
}

} // namespace GAX::Dock
