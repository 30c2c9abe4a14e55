#include <app/look/Skin.h>

namespace Showcase::Skin
{
namespace
{
// These lie beside the system's own controls and dialog backgrounds, so they share their colour.
const Part controls([](KTStyleClass& root) {
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    root["dialog"].SetBackgroundColour(face);
    KTStyleClass& control = root["studio"]["control"].SetBackgroundColour(face);
    for (const char* pszKind : {"static", "button", "slider"})
        control[pszKind].SetBackgroundColour(face);
});
} // namespace
} // namespace Showcase::Skin
