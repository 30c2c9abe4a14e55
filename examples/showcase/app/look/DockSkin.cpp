#include <app/look/DockSkin.h>

#include <app/look/LookIds.h>
#include <app/look/Skin.h>

#include <OrvelFramework/DC.h>

namespace Showcase::Skin
{
namespace
{
/// The line under a header keeps its thickness.
constexpr CRect kHeaderMargins(0, 0, 0, 1);
constexpr CRect kFrontTabMargins(1, 2, 1, 0);
/// The front tab is measured for a bold title, and the skin's is not.
constexpr CSize kFrontTitleShift(4, 0);
constexpr int kSeparatorInset = 3;
constexpr COLORREF kUprightHeader = RGB(221, 230, 244);

/// A style of the sample's own, which only its renderer knows.
KTStyleClass& FrontTabStyle()
{
    return KTStyleClass::GetInstance()["showcase"]["fronttab"];
}

bool IsSkinOn()
{
    return FrontTabStyle().IsBackgroundAvailable();
}

void DefineHeader(KTStyleClass& header)
{
    SetImage(header.SetFontColour(kText), IDB_SKIN_HEADER, kHeaderMargins);
    SetImage(header["collapsed"], IDB_SKIN_COLLAPSED_HEADER, kHeaderMargins);
}

const Part panes([](KTStyleClass& root) {
    KTStyleClass& studio = root["studio"];
    studio["pane"].SetBackgroundColour(::GetSysColor(COLOR_BTNFACE)).SetBorderColour(kBorder);
    DefineHeader(studio["shed"]["header"]);
    SetImage(studio["shed"]["header"]["firsttab"], IDB_SKIN_HEADER, kHeaderMargins);
    DefineHeader(studio["accordionshed"]["header"]);
    SetImage(FrontTabStyle().SetBackgroundColour(::GetSysColor(COLOR_BTNFACE)), IDB_SKIN_FRONT_TAB, kFrontTabMargins);
});

// The menu button at rest keeps the library's image. A renderer that is made while that is skinned loads no images, and
// would have no buttons once the skin is switched off.
const Part buttons([](KTStyleClass& root) {
    KTStyleClass& shed = root["studio"]["shed"];
    SetImage(shed["tabbutton"]["hover"], IDB_SKIN_HOT_TAB_MENU);
    SetImage(shed["tabbutton"]["pressed"], IDB_SKIN_PRESSED_TAB_MENU);
    SetImage(shed["closebutton"], IDB_SKIN_CLOSE_TAB);
    SetImage(shed["closebutton"]["hover"], IDB_SKIN_HOT_CLOSE_TAB);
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

    // As for fields at the right and the bottom; the library exchanges the two for the others.
    KTStyleClass& gripper = studio["field"]["gripper"];
    SetImage(gripper["horizontal"], IDB_SKIN_GRIPPER_RIGHT);
    SetImage(gripper["horizontal"]["closed"], IDB_SKIN_GRIPPER_LEFT);
    SetImage(gripper["vertical"], IDB_SKIN_GRIPPER_DOWN);
    SetImage(gripper["vertical"]["closed"], IDB_SKIN_GRIPPER_UP);
});
} // namespace

DWORD DockRenderer::GetHolderColour() const
{
    return IsSkinOn() ? kUprightHeader : Renderer::GetHolderColour();
}

DWORD DockRenderer::GetTitleColour() const
{
    return IsSkinOn() ? kUprightHeader : Renderer::GetTitleColour();
}

void DockRenderer::DrawShedTab(CDC& dc, const CRect& rc, bool bFront, GAX::Dock::Pane* pPane)
{
    if (!bFront || !IsSkinOn())
    {
        Renderer::DrawShedTab(dc, rc, bFront, pPane);
        return;
    }

    // The face reaches up to the top of the band, so that its coloured edge keeps clear of the icon.
    CRect rcFace = rc;
    rcFace.top -= GetTabTopMargin();
    FrontTabStyle().DrawBackground(&dc, rcFace);
    Renderer::DrawShedTab(dc, rc + kFrontTitleShift, false, pPane);
}

void DockRenderer::DrawShedTabSeparator(CDC& dc, const CRect& rcTab, bool bFront)
{
    if (bFront || !IsSkinOn())
        Renderer::DrawShedTabSeparator(dc, rcTab, bFront);
    else
        dc.FillSolidRect(CRect(rcTab.right - 2, rcTab.top + 1, rcTab.right - 1, rcTab.bottom - kSeparatorInset),
                         kBorder);
}

void DockRenderer::DrawVerticalAccordionHeader(CDC& dc, const CRect& rc, CString& strText, int nTextBottom,
                                               bool bDrawGripper)
{
    Renderer::DrawVerticalAccordionHeader(dc, rc, strText, nTextBottom, bDrawGripper);
    if (IsSkinOn())
        dc.Draw3dRect(rc, kPaper, kBorder);
}
} // namespace Showcase::Skin
