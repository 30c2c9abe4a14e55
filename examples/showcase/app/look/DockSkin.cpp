#include <app/look/LookIds.h>
#include <app/look/Skin.h>

namespace Showcase::Skin
{
namespace
{
/// The line under a header keeps its thickness.
constexpr CRect kHeaderMargins(0, 0, 0, 1);

void DefineHeader(KTStyleClass& header)
{
    SetImage(header.SetFontColour(kText), IDB_SKIN_HEADER, kHeaderMargins);
    SetImage(header["collapsed"], IDB_SKIN_COLLAPSED_HEADER, kHeaderMargins);
}

// The sheds keep the library's own buttons. A renderer that is made while they are skinned never loads those, and would
// have none to show once the skin is switched off.
const Part panes([](KTStyleClass& root) {
    KTStyleClass& studio = root["studio"];
    studio["pane"].SetBackgroundColour(::GetSysColor(COLOR_BTNFACE)).SetBorderColour(kBorder);
    DefineHeader(studio["shed"]["header"]);
    SetImage(studio["shed"]["header"]["firsttab"], IDB_SKIN_HEADER, kHeaderMargins);
    DefineHeader(studio["accordionshed"]["header"]);
});

// A splitter's key is the direction in which it moves.
const Part splitters([](KTStyleClass& root) {
    KTStyleClass& studio = root["studio"];
    for (const char* pszDirection : {"horizontal", "vertical"})
    {
        studio["field"]["splitter"][pszDirection].SetBackgroundColour(kChrome);
        studio["paddock"]["splitter"][pszDirection].SetBackgroundColour(kChrome);
    }
    SetImage(studio["paddock"]["gripper"]["vertical"], IDB_SKIN_WIDE_GRIPPER);
    SetImage(studio["paddock"]["gripper"]["horizontal"], IDB_SKIN_TALL_GRIPPER);
});
} // namespace
} // namespace Showcase::Skin
