// What the renderer paints for a shed: title bands, tabs, buttons and the headers of accordions.

#include <OrvelUI/dock/DockRenderer.h>

#include "DockDrawing.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>

#include <algorithm>

namespace GAX::Dock
{
namespace
{

/// From a band's corner to where its gripper and its title are laid out.
constexpr CSize kBandInset(4, 2);
/// What a title leaves free for the gripper.
constexpr int kGripperRoom = 8;
/// How far a header's title lies to the right of where a first tab would begin.
constexpr int kHeaderTitleIndent = 2;
/// A title that does not fit ends in an ellipsis; a tab's is cut off at its edge.
constexpr UINT kTitleFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr UINT kTabFormat = DT_VCENTER | DT_SINGLELINE;

/// How much of the front tab's sides is in the full border colour; above that they fade.
constexpr int kSolidSideLength = 7;
/// The margins of a tab's content. A tab that is not in front stands a pixel taller.
constexpr CRect kFrontTabMargins(5, 0, 0, 0);
constexpr CRect kOtherTabMargins(3, -1, 4, 0);
constexpr int kIconGap = 2;

/// The strip has three images for each button: normal, hot and pressed.
constexpr int kMenuImages = 0;
constexpr int kCloseImages = 3;
constexpr int kButtonImageIndent = 2;

/// Sets a context up for transparent text until the end of the scope.
class ScopedText
{
public:
    ScopedText(CDC& dc, const CFont* pFont, COLORREF colour)
        : m_dc(dc), m_font(dc, pFont), m_nMode(dc.SetBkMode(TRANSPARENT)), m_colour(dc.SetTextColor(colour))
    {
    }

    ~ScopedText()
    {
        m_dc.SetTextColor(m_colour);
        m_dc.SetBkMode(m_nMode);
    }

private:
    CDC& m_dc;
    ScopedSelect m_font;
    int m_nMode;
    COLORREF m_colour;
};

COLORREF FontColourOf(const KTStyleClass& style, COLORREF fallback)
{
    const COLORREF* pColour = style.font_colour();
    return pColour ? *pColour : fallback;
}

void DrawDownwards(CDC& dc, const CRect& rc, COLORREF top, COLORREF bottom)
{
    GAXUtil::DrawGradient(dc, rc, top, bottom, true);
}

void DrawOutline(CDC& dc, const CRect& rc, COLORREF colour)
{
    const ScopedPen pen(dc, colour);
    const ScopedSelect brush(dc, ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(rc);
}

CRect AllButLastRow(const CRect& rc)
{
    return {rc.left, rc.top, rc.right, rc.bottom - 1};
}

CRect LastRow(const CRect& rc)
{
    return {rc.left, rc.bottom - 1, rc.right, rc.bottom};
}

/// The part of a band that takes its gripper and its title.
CRect ContentOf(const CRect& rcBand)
{
    return {rcBand.TopLeft() + kBandInset, rcBand.BottomRight()};
}

CRect WithHeight(const CRect& rc, int nHeight)
{
    return {rc.left, rc.top, rc.right, rc.top + nHeight};
}

void DrawTitle(CDC& dc, CRect rc, const CString& strText, COLORREF colour)
{
    if (strText.IsEmpty())
        return;
    const ScopedText text(dc, KTGuiFont::Instance(), colour);
    dc.DrawText(strText, rc, kTitleFormat);
}

/// Centres the title both ways; one that is too long starts at the top and is cut off. DrawText cannot do this, because
/// it places a text as if its font were not turned.
void DrawUprightTitle(CDC& dc, const CRect& rc, const CString& strText)
{
    if (strText.IsEmpty())
        return;
    const KTVerticalGuiFont* pFont = KTVerticalGuiFont::Instance();
    const CSize size = pFont->GetTextSize(strText);
    const int x = rc.right - (rc.Width() - size.cy) / 2;
    const int y = rc.top + std::max<int>(0, (rc.Height() - size.cx) / 2);

    const ScopedText text(dc, pFont, ::GetSysColor(COLOR_WINDOWTEXT));
    ::ExtTextOut(dc, x, y, ETO_CLIPPED, rc, strText, strText.GetLength(), nullptr);
}

} // namespace

// ---- Bands

void Renderer::DrawThemedBand(CDC& dc, const CRect& rc) const
{
    DrawDownwards(dc, rc, m_colours.themeTitleTop, m_colours.themeTitleBottom);
}

void Renderer::DrawPlainBand(CDC& dc, const CRect& rc) const
{
    const CRect rcFace = AllButLastRow(rc);
    const int yCrease = rcFace.top + rcFace.Height() * 2 / 5;
    const int yMiddle = rcFace.top + rcFace.Height() / 2;
    const COLORREF title = GetTitleColour();
    const COLORREF holder = GetHolderColour();

    dc.FillSolidRect(CRect(rc.left, rc.top, rc.right, yCrease), title);
    DrawDownwards(dc, CRect(rc.left, yCrease, rc.right, yMiddle), title, holder);
    DrawDownwards(dc, CRect(rc.left, yMiddle, rc.right, rcFace.bottom), holder, title);
}

// A skin counts only if the collapsed band has one, whose colour lies behind all of them.
void Renderer::DrawBandWithoutTheme(CDC& dc, const CRect& rc, const KTStyleClass& collapsed,
                                    const KTStyleClass& skin) const
{
    if (!collapsed.IsBackgroundAvailable())
    {
        DrawPlainBand(dc, rc);
        return;
    }

    const COLORREF* pBackground = collapsed.background_colour();
    dc.FillSolidRect(rc, pBackground ? *pBackground : ::GetSysColor(COLOR_BTNFACE));
    skin.DrawBackground(&dc, rc);
}

void Renderer::DrawShedTitle(bool bCollapsed, CDC& dc, const CRect& rc, bool, CString& strText, int nTextRight,
                             bool bDrawGripper)
{
    // The last row is the outline's. Under a skin for panes alone there is no outline, and the row must not stay as it
    // happens to be.
    dc.FillSolidRect(LastRow(rc), ::GetSysColor(COLOR_BTNFACE));
    if (GAXXTPMetrics::LoadXTPLibrary())
    {
        DrawThemedBand(dc, AllButLastRow(rc));
    }
    else
    {
        KTStyleClass& header = StudioStyle()["shed"]["header"];
        const KTStyleClass& expanded = m_bFirstTabSelected ? header["firsttab"] : header;
        DrawBandWithoutTheme(dc, rc, header["collapsed"], bCollapsed ? header["collapsed"] : expanded);
    }
    if (!ArePanesSkinned())
        DrawOutline(dc, rc, GetBorderColour());

    CRect rcContent = ContentOf(rc);
    if (bDrawGripper)
    {
        rcContent = WithHeight(rcContent, GetTitleLength());
        DrawGripper(dc, rcContent, false);
    }
    rcContent.left += kGripperRoom;
    rcContent.right = nTextRight;
    DrawTitle(dc, rcContent, strText, ::GetSysColor(COLOR_WINDOWTEXT));
}

void Renderer::DrawShedTitle(bool bCollapsed, CDC& dc, const CRect& rc, bool bFlag, Pane* pPane, int nTextRight)
{
    CString strTitle = pPane ? pPane->GetTitle() : CString();
    DrawShedTitle(bCollapsed, dc, rc, bFlag, strTitle, nTextRight, true);
}

void Renderer::DrawShedTabHolder(CDC& dc, const CRect& rc)
{
    dc.FillSolidRect(rc, GAXUtil::GetColourShade(::GetSysColor(COLOR_BTNFACE), 1.07));
    DrawLine(dc, {{rc.left, rc.top}, {rc.right, rc.top}}, ::GetSysColor(COLOR_3DDKSHADOW));

    const POINT step[] = {{0, rc.top}, {GetTabMargin(), rc.top}, {GetTabMargin(), rc.bottom - 3}};
    const ScopedPen pen(dc, ::GetSysColor(COLOR_BTNSHADOW));
    dc.Polyline(step, std::size(step));
}

// ---- Tabs

void Renderer::DrawShedTab(CDC& dc, const CRect& rc, bool bFront, Pane* pPane, int nMinContent, bool bGrowLeft)
{
    const int nMissing = std::max(0, GetTabPadding() + nMinContent - rc.Width());
    CRect rcTab = rc;
    if (bGrowLeft)
        rcTab.left -= nMissing;
    else
        rcTab.right += nMissing;
    DrawShedTab(dc, rcTab, bFront, pPane);
}

void Renderer::DrawShedTab(CDC& dc, const CRect& rc, bool bFront, Pane* pPane)
{
    if (bFront)
        DrawFrontTabFace(dc, rc);
    if (!pPane)
        return;

    CRect rcContent = rc;
    rcContent.DeflateRect(bFront ? &kFrontTabMargins : &kOtherTabMargins);
    rcContent.left += DrawTabIcon(dc, rcContent, *pPane);
    rcContent.OffsetRect(0, -1);

    const CFont* pFont = bFront ? static_cast<CFont*>(KTBoldGuiFont::Instance()) : KTGuiFont::Instance();
    const COLORREF unskinned = bFront ? m_colours.frontTabText : m_colours.tabText;
    const ScopedText text(dc, pFont, FontColourOf(StudioStyle()["shed"]["header"], unskinned));
    dc.DrawText(pPane->GetTitle(), rcContent, kTabFormat);
}

void Renderer::DrawFrontTabFace(CDC& dc, const CRect& rc) const
{
    DrawDownwards(dc, rc, m_colours.frontTabTop, m_colours.frontTabBottom);

    const COLORREF border = GetBorderColour();
    const int ySolid = rc.bottom - kSolidSideLength;
    for (const int x : {rc.left, rc.right - 1})
    {
        DrawDownwards(dc, CRect(x, rc.top, x + 1, ySolid), m_colours.frontTabTop, border);
        dc.FillSolidRect(x, ySolid, 1, kSolidSideLength, border);
    }
}

/// Answers the width that the icon takes.
int Renderer::DrawTabIcon(CDC& dc, const CRect& rc, const Pane& pane) const
{
    const CImageList* pIcons = m_pFarm ? m_pFarm->GetImageList() : nullptr;
    if (!pIcons)
        return 0;

    const CSize size = m_pFarm->GetIconSize();
    pIcons->Draw(&dc, pane.GetIconIndex(), CPoint(rc.left, rc.top + (rc.Height() - size.cy) / 2), ILD_NORMAL);
    return size.cx + kIconGap;
}

void Renderer::DrawShedTabSeparator(CDC& dc, const CRect& rcTab, bool bFront)
{
    if (bFront)
        return;
    DrawLine(dc, SeparatorShadow(rcTab), GetDkShadowColour());
    DrawLine(dc, SeparatorHighlight(rcTab), GetLtHilightColour());
}

// ---- Buttons

void Renderer::DrawShedCloseButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool)
{
    KTStyleClass& skin = StudioStyle()["shed"]["closebutton"];
    const bool bSkinned = (bHover && DrawSkin(dc, rc, skin["hover"])) || DrawSkin(dc, rc, skin);
    if (!bSkinned)
        DrawButtonImage(dc, rc, kCloseImages, bHover, bPressed);
}

void Renderer::DrawShedTabControlButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool, bool)
{
    KTStyleClass& skin = StudioStyle()["shed"]["tabbutton"];
    const bool bSkinned = (bPressed && DrawSkin(dc, rc, skin["pressed"])) ||
                          (bHover && DrawSkin(dc, rc, skin["hover"])) || DrawSkin(dc, rc, skin);
    if (!bSkinned)
        DrawButtonImage(dc, rc, kMenuImages, bHover, bPressed);
}

void Renderer::DrawButtonImage(CDC& dc, const CRect& rc, int nFirstImage, bool bHover, bool bPressed) const
{
    if (!m_pButtonStrip)
        return;
    // At 96 DPI the image lies at the top of the box, the indent from its left. The box grows with the screen's
    // resolution, and the image keeps to the middle of what the box gained beyond the image's own growth. The class's
    // own button size measures the growth, so that a derived renderer's buttons have the image where they have it at
    // 96 DPI, whatever their size.
    const int nSize = m_pButtonStrip->GetHeight();
    const int nGain = (GAXUtil::ScaleToScreen(kButtonSize) - kButtonSize - (nSize - kButtonImageSize)) / 2;
    const int nImage = nFirstImage + (!bHover ? 0 : bPressed ? 2 : 1);
    m_pButtonStrip->BlendToDevice(&dc, rc.left + kButtonImageIndent + nGain, rc.top + nGain, nSize, nSize,
                                  nImage * nSize, 0);
}

void Renderer::DrawShedExpandedButton(CDC& dc, const CRect& rc, bool bHover, bool bPressed, bool, bool bExpanded)
{
    if (bHover)
    {
        const double dPaleness = bPressed ? 0.5 : 0.7;
        const ScopedPen pen(dc, GetBorderColour());
        const ScopedBrush brush(
            dc, GAXUtil::GetColourBlend(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_HIGHLIGHT), dPaleness));
        dc.Rectangle(rc);
    }

    // The fourth point keeps the two slopes alike.
    const CRect in(rc.left + 2, rc.top + 2, rc.right - 3, rc.bottom - 3);
    const POINT down[] = {
        {in.left, in.top}, {in.left + in.Width() / 2, in.bottom}, {in.right, in.top + 1}, {in.right, in.top}};
    const POINT left[] = {
        {in.right, in.top}, {in.left, in.top + in.Height() / 2}, {in.right - 1, in.bottom}, {in.right, in.bottom}};

    const ScopedPen pen(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    const ScopedBrush brush(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    dc.Polygon(bExpanded ? down : left, std::size(down));
}

// ---- Accordions

void Renderer::DrawAccordionHeader(bool bCollapsed, CDC& dc, const CRect& rc, CString& strText, int nTextRight,
                                   bool bDrawGripper)
{
    KTStyleClass& header = StudioStyle()["accordionshed"]["header"];

    // A collapsed header has no line in its last row, which the plain band leaves out.
    dc.FillSolidRect(LastRow(rc), GetTitleColour());
    if (GAXXTPMetrics::LoadXTPLibrary())
        DrawThemedBand(dc, rc);
    else
        DrawBandWithoutTheme(dc, rc, header["collapsed"], bCollapsed ? header["collapsed"] : header);

    if (!ArePanesSkinned())
    {
        const COLORREF border = GetBorderColour();
        dc.FillSolidRect(rc.left, rc.top, 1, rc.Height(), border);
        dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), border);
        dc.FillSolidRect(WithHeight(rc, 1), border);
        if (!bCollapsed)
            dc.FillSolidRect(LastRow(rc), border);
    }

    CRect rcContent = ContentOf(rc);
    if (bDrawGripper)
        DrawGripper(dc, WithHeight(rcContent, GetAccordionTitleLength() - 1), false);
    rcContent.left = GetTabMargin() + kHeaderTitleIndent;
    rcContent.right = nTextRight;
    DrawTitle(dc, rcContent, strText, FontColourOf(header, ::GetSysColor(COLOR_WINDOWTEXT)));
}

void Renderer::DrawVerticalAccordionHeader(CDC& dc, const CRect& rc, CString& strText, int nTextBottom,
                                           bool bDrawGripper)
{
    if (GAXXTPMetrics::LoadXTPLibrary())
        DrawThemedBand(dc, AllButLastRow(rc));
    else
        DrawPlainBand(dc, rc);

    dc.FillSolidRect(LastRow(rc), GetBorderColour());
    if (!ArePanesSkinned())
        DrawOutline(dc, rc, GetBorderColour());

    if (bDrawGripper)
        DrawGripper(dc, WithHeight(ContentOf(rc), GetTitleLength()), false);
    DrawUprightTitle(dc, CRect(rc.left, rc.top + kGripperRoom, rc.right, nTextBottom), strText);
}

} // namespace GAX::Dock
