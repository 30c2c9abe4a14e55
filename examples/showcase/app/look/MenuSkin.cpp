#include <app/look/LookIds.h>
#include <app/look/Skin.h>

namespace Showcase::Skin
{
namespace
{
const Part menus([](KTStyleClass& root) {
    // The line keeps its thickness, and its distance from the sides.
    constexpr CRect kSeparatorMargins(7, 3, 5, 0);

    KTStyleClass& menu = root["menu"].SetFontColour(kText);
    menu["icon"].SetBackgroundColour(kChrome);
    menu["text"].SetBackgroundColour(kPaper);
    SetImage(menu["selected"].SetBackgroundColour(kPaper), IDB_SKIN_HOT, kPlateMargins);
    SetImage(menu["separator"], IDB_SKIN_MENU_SEPARATOR, kSeparatorMargins);

    KTStyleClass& bar = menu["bar"].SetFontColour(kText);
    bar["hover"].SetBackgroundColour(kHot);
    bar["selected"].SetBackgroundColour(kPressed);
});
} // namespace
} // namespace Showcase::Skin
