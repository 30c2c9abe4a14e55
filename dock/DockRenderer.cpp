// The renderer's images and colours.

#include <OrvelUI/dock/DockRenderer.h>

#include "DockDrawing.h"

#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>
#include <OrvelUI/resources/dock/DockIds.h>

namespace GAX::Dock
{
namespace
{

using GAXUtil::GetColourBlend;
using GAXUtil::GetColourShade;

/// The theme library's colours, by what the dock paints with them.
enum ThemeColour : int
{
    ThemeSplitter = 1000,
    ThemeBorder = 1003,
    ThemeGlowEdge = 1004,
    ThemeGlowCentre = 1005,
    ThemeTitleTop = 1008,
    ThemeTitleBottom = 1009,
    ThemeTabText = 1065,
    ThemeFrontTabBottom = 1200
};

/// The metrics on a screen of 96 DPI.
constexpr int kTabTopMargin = 2;
constexpr int kTabMargin = 12;
constexpr int kTabPadding = 15;
constexpr int kSplitterLength = 5;
constexpr int kFieldSplitterLength = 7;
constexpr int kTitleLength = 17;
/// The images of the buttons are square and side by side in a strip as high as they are; the larger strip is for
/// screens of 144 DPI and more.
constexpr int kLargeButtonImageSize = 20;

int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

/// Shades the bottom of a gradient towards the brightness of its top, provided that it ends up the darker of the two.
COLORREF SoftenedBottom(COLORREF top, COLORREF bottom)
{
    const COLORREF shaded = GetColourShade(bottom, Brightness(bottom) > Brightness(top) ? 0.8 : 1.2);
    return Brightness(shaded) < Brightness(top) ? shaded : bottom;
}

} // namespace

Renderer::Renderer(Farm* pFarm)
    : m_pFarm(pFarm), m_pArrowUp(KTBitmap::FromResource(IDR_DOCK_ARROW_UP)),
      m_pArrowDown(KTBitmap::FromResource(IDR_DOCK_ARROW_DOWN)),
      m_pArrowLeft(KTBitmap::FromResource(IDR_DOCK_ARROW_LEFT)),
      m_pArrowRight(KTBitmap::FromResource(IDR_DOCK_ARROW_RIGHT))
{
    Renderer::OnThemeChanged();
    if (!StudioStyle()["shed"]["tabbutton"].IsBackgroundAvailable())
        m_pButtonStrip = KTBitmap::FromResource(GAXUtil::ScaleToScreen(kButtonImageSize) >= kLargeButtonImageSize
                                                    ? IDR_DOCK_BUTTONS_LARGE
                                                    : IDR_DOCK_BUTTONS);
}

Renderer::~Renderer() = default;

void Renderer::OnThemeChanged()
{
    m_colours = GetSystemColours();
    if (GAXXTPMetrics::LoadXTPLibrary())
        TakeThemeColours(m_colours);
}

int Renderer::GetTabTopMargin() const
{
    return GAXUtil::ScaleToScreen(kTabTopMargin);
}

int Renderer::GetTabMargin() const
{
    return GAXUtil::ScaleToScreen(kTabMargin);
}

int Renderer::GetTabPadding() const
{
    return GAXUtil::ScaleToScreen(kTabPadding);
}

int Renderer::GetSplitterLength() const
{
    return GAXUtil::ScaleToScreen(kSplitterLength);
}

int Renderer::GetFieldSplitterLength() const
{
    return GAXUtil::ScaleToScreen(kFieldSplitterLength);
}

int Renderer::GetTitleLength() const
{
    return GAXUtil::ScaleToScreen(kTitleLength);
}

int Renderer::GetAccordionTitleLength() const
{
    return GAXUtil::ScaleToScreen(kTitleLength);
}

int Renderer::GetButtonSize() const
{
    return GAXUtil::ScaleToScreen(kButtonSize);
}

DWORD Renderer::GetBorderColour() const
{
    const COLORREF* pSkinned = StudioStyle()["pane"].border_colour();
    return pSkinned ? *pSkinned : m_colours.border;
}

Renderer::Colours Renderer::GetSystemColours()
{
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);

    Colours colours{};
    if (GAXThemeManager::Instance().IsXPThemed())
    {
        colours.holder = GetColourShade(GetColourBlend(highlight, shadow, 0.4), 1.2);
        colours.title = GetColourBlend(colours.holder, window, 0.6);
    }
    else
    {
        colours.holder = GetColourBlend(window, highlight, 0.5);
        colours.title = GetColourBlend(window, highlight, 0.7);
    }
    colours.lightHighlight = GetColourShade(colours.holder, 1.1);
    colours.darkHighlight = GetColourShade(highlight, 0.7);
    colours.darkShadow = GetColourShade(shadow, 0.7);
    colours.border = highlight;
    colours.themeTitleTop = colours.themeTitleBottom = colours.title;
    colours.frontTabTop = GetColourShade(face, 0.8);
    colours.frontTabBottom = face;
    colours.tabText = colours.frontTabText = ::GetSysColor(COLOR_MENUTEXT);
    colours.splitter = colours.glowEdge = face;
    colours.glowCentre = GetColourShade(face, 0.85);
    return colours;
}

// A colour that the library does not give stays the system's.
void Renderer::TakeThemeColours(Colours& colours)
{
    GAXXTPMetrics::GetXTPColour(ThemeTitleTop, &colours.themeTitleTop);
    GAXXTPMetrics::GetXTPColour(ThemeTitleBottom, &colours.themeTitleBottom);
    GAXXTPMetrics::GetXTPColour(ThemeFrontTabBottom, &colours.frontTabBottom);
    GAXXTPMetrics::GetXTPColour(ThemeTabText, &colours.tabText);
    GAXXTPMetrics::GetXTPColour(ThemeTabText, &colours.frontTabText);
    GAXXTPMetrics::GetXTPColour(ThemeBorder, &colours.border);
    GAXXTPMetrics::GetXTPColour(ThemeSplitter, &colours.splitter);
    GAXXTPMetrics::GetXTPColour(ThemeGlowEdge, &colours.glowEdge);
    GAXXTPMetrics::GetXTPColour(ThemeGlowCentre, &colours.glowCentre);

    colours.border = GetColourShade(colours.border, 0.8);
    colours.darkHighlight = GetColourShade(colours.border, 0.8);
    colours.frontTabTop = colours.themeTitleTop;
    colours.themeTitleBottom = SoftenedBottom(colours.themeTitleTop, colours.themeTitleBottom);
}

} // namespace GAX::Dock
