#include "Painters.h"

using namespace Cool;

namespace
{
/// How far the page's frame lies outside the display area.
constexpr int kPageMargin = 4;
/// How much larger than the others the selected tab is on its outer sides.
constexpr int kSelectedGrowth = 2;

enum class Side
{
    None,
    Left,
    Top,
    Right,
    Bottom
};

Side SideOfTabs(DWORD dwStyle)
{
    if (dwStyle & TCS_VERTICAL)
        return dwStyle & TCS_RIGHT ? Side::Right : Side::Left;
    return dwStyle & TCS_BOTTOM ? Side::Bottom : Side::Top;
}

bool IsUpright(Side side)
{
    return side == Side::Left || side == Side::Right;
}

Side Opposite(Side side)
{
    if (IsUpright(side))
        return side == Side::Left ? Side::Right : Side::Left;
    return side == Side::Top ? Side::Bottom : Side::Top;
}

/// The side on which a tab meets the one before it.
Side FirstFlank(Side tip)
{
    return IsUpright(tip) ? Side::Top : Side::Left;
}

/// The rectangle with one side moved inwards.
CRect Inset(CRect rc, Side side, int nBy)
{
    rc.DeflateRect(side == Side::Left ? nBy : 0, side == Side::Top ? nBy : 0, side == Side::Right ? nBy : 0,
                   side == Side::Bottom ? nBy : 0);
    return rc;
}

/// The outermost row or column of pixels on one side.
CRect LineAlong(const CRect& rc, Side side)
{
    return Inset(rc, Opposite(side), (IsUpright(side) ? rc.Width() : rc.Height()) - 1);
}

struct EdgeColours
{
    Colour outer;
    Colour inner;
};

EdgeColours ColoursOf(Side side, bool bHot)
{
    if (side == Side::Left || side == Side::Top)
        return {Hilite, bHot ? Light : Face};
    return bHot ? EdgeColours{DarkShadow, Shadow} : EdgeColours{Shadow, Face};
}

void DrawEdge(CDC& dc, const CRect& rc, Side side, bool bHot)
{
    const EdgeColours colours = ColoursOf(side, bHot);
    Fill(dc, LineAlong(rc, side), colours.outer);
    Fill(dc, LineAlong(Inset(rc, side, 1), side), colours.inner);
}

/// `tip` is the side away from the page. The corners there are cut off.
void DrawTab(CDC& dc, const CRect& rc, Side tip, Side hiddenFlank, bool bHot)
{
    const Side first = FirstFlank(tip);
    const Side second = Opposite(first);

    DrawEdge(dc, Inset(Inset(rc, first, kBorder), second, kBorder), tip, bHot);
    for (const Side flank : {first, second})
    {
        if (flank == hiddenFlank)
            continue;
        DrawEdge(dc, Inset(rc, tip, kBorder), flank, bHot);
        Fill(dc, LineAlong(LineAlong(Inset(Inset(rc, tip, 1), flank, 1), tip), flank), ColoursOf(flank, bHot).outer);
    }
}

/// The side of a tab that the selected one overlaps.
Side FlankUnder(const CRect& rcSelected, const CRect& rcTab, Side tip)
{
    for (const Side flank : {FirstFlank(tip), Opposite(FirstFlank(tip))})
    {
        if (rcSelected.PtInRect(LineAlong(rcTab, flank).CenterPoint()))
            return flank;
    }
    return Side::None;
}

CRect Enlarged(CRect rcTab, Side tip)
{
    rcTab.InflateRect(kSelectedGrowth, kSelectedGrowth);
    return Inset(rcTab, Opposite(tip), 1);
}

/// The page's shadow is left open where the selected tab joins it.
void DrawPage(CDC& dc, CRect rcPage, Side tabs, const CRect& rcSelected)
{
    for (const Side side : {Side::Bottom, Side::Right})
    {
        const ScopedSaveDC saved(dc);
        if (side == tabs)
            dc.ExcludeClipRect(rcSelected);
        Fill(dc, LineAlong(rcPage, side), Shadow);
    }
    rcPage.DeflateRect(1, 1);
    DrawFrames(dc, rcPage, {{Face, Face}});
}

/// Covers what the first tab leaves behind of its larger, selected self.
void ClearBeforeFirstTab(CDC& dc, const CRect& rcClient, Side tabs, int nTabHeight)
{
    const int nHeight = nTabHeight + kSelectedGrowth;
    const int y = tabs == Side::Top ? rcClient.top : rcClient.bottom - nHeight;
    Fill(dc, CRect(CPoint(rcClient.left, y), CSize(kSelectedGrowth, nHeight)), Face);
}
} // namespace

CRect Manager::CCMTabControl::TabRect(int nTab) const
{
    CRect rc;
    Send(TCM_GETITEMRECT, nTab, &rc);
    return rc;
}

int Manager::CCMTabControl::TabAt(CPoint ptScreen) const
{
    TCHITTESTINFO hit{.pt = ToClient(ptScreen)};
    return static_cast<int>(Send(TCM_HITTEST, 0, &hit));
}

LRESULT Manager::CCMTabControl::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The control paints over the lit tab, which the next tick then lights again.
    if (nMessage == WM_PAINT || nMessage == WM_NCPAINT)
        m_nHotTab = kNoItem;
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

bool Manager::CCMTabControl::NeedsHotChange(CPoint ptScreen)
{
    return CCMControl::NeedsHotChange(ptScreen) || TabAt(ptScreen) != m_nHotTab;
}

void Manager::CCMTabControl::DrawFrame(CDC& /*dcWindow*/, const CRect& /*rc*/)
{
    m_nHotTab = TabAt(CursorOnScreen());
    if (Style() & TCS_BUTTONS)
        return;

    const Side tabs = SideOfTabs(Style());
    const CRect rcClient = Control()->GetClientRect();
    const int nSelected = Send(TCM_GETCURSEL);
    const CRect rcSelected = nSelected == kNoItem ? CRect() : Enlarged(TabRect(nSelected), tabs);
    CRect rcPage = rcClient;
    Send(TCM_ADJUSTRECT, FALSE, &rcPage);
    rcPage.InflateRect(kPageMargin, kPageMargin);

    CClientDC dc(Control());
    DrawPage(dc, Inset(rcPage, tabs, kBorder), tabs, rcSelected);
    for (int nTab = 0, nCount = Send(TCM_GETITEMCOUNT); nTab < nCount; ++nTab)
    {
        if (const CRect rcTab = TabRect(nTab); nTab != nSelected)
            DrawTab(dc, rcTab, tabs, FlankUnder(rcSelected, rcTab, tabs), nTab == m_nHotTab);
    }
    if (nSelected == kNoItem)
        return;
    DrawTab(dc, rcSelected, tabs, Side::None, nSelected == m_nHotTab);
    if (nSelected > 0 && !IsUpright(tabs))
        ClearBeforeFirstTab(dc, rcClient, tabs, TabRect(nSelected).Height());
}
