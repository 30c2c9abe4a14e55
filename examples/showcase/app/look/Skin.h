#pragma once

#include <OrvelCommon/KTStyleClass.h>

/// The sample's skin. It is light, because some of the library's texts keep the system's colour whatever the skin.
namespace Showcase::Skin
{
constexpr COLORREF kText = RGB(28, 38, 56);
constexpr COLORREF kPaper = RGB(255, 255, 255);
/// Bars, splitters and whatever else lies between the panes.
constexpr COLORREF kChrome = RGB(233, 238, 247);
constexpr COLORREF kBorder = RGB(185, 197, 216);
constexpr COLORREF kHot = RGB(220, 233, 252);
constexpr COLORREF kPressed = RGB(180, 205, 244);

/// The frame of the rounded images that lie behind buttons and menu items.
constexpr CRect kPlateMargins(4, 4, 4, 4);

/// Defining one of these, in any file, adds styles to the skin. The function gets the root style.
///
///     const Skin::Part menus([](KTStyleClass& root) { root["menu"].SetFontColour(Skin::kText); });
struct Part
{
    explicit Part(void (*pfnDefine)(KTStyleClass& root));
};

/// Defines the styles of all the parts.
void Apply();

/// Makes a PNG resource a style's background. The margins are the image's frame, which does not stretch.
void SetImage(KTStyleClass& style, UINT nImageID, const CRect& margins = CRect());
} // namespace Showcase::Skin
