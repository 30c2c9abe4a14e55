#include <app/look/LookIds.h>
#include <app/look/Skin.h>

namespace Showcase::Skin
{
namespace
{
const Part bars([](KTStyleClass& root) {
    // The ends stay unskinned: a background of their own would cover a docked toolbar's gripper and caps.
    KTStyleClass& toolbar = root["toolbar"].SetBackgroundColour(kChrome);
    for (const char* pszKey : {"right", "outer"})
        toolbar[pszKey].SetBackgroundColour(kChrome);
    toolbar["separator"].SetBackgroundColour(kBorder);
});

const Part buttons([](KTStyleClass& root) {
    // A button's own background is never drawn, but its states are skinned only when it has one.
    KTStyleClass& button = root["toolbar"]["button"].SetBackgroundColour(kChrome).SetFontColour(kText);
    SetImage(button["hover"], IDB_SKIN_HOT, kPlateMargins);
    SetImage(button["pressed"], IDB_SKIN_PRESSED, kPlateMargins);
    SetImage(button["checked"], IDB_SKIN_CHECKED, kPlateMargins);
    SetImage(button["hover"]["checked"], IDB_SKIN_HOT_CHECKED, kPlateMargins);
    SetImage(button["dropdown"], IDB_SKIN_DROP_DOWN);
});

const Part statusBar([](KTStyleClass& root) {
    constexpr CRect kTopLine(0, 1, 0, 0);
    SetImage(root["statusbar"]["pane"], IDB_SKIN_STATUS_PANE, kTopLine);
});
} // namespace
} // namespace Showcase::Skin
