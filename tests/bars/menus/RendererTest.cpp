/*
 * Measures and paints menu items through GAXMenuRenderer without opening a menu, then checks sizes
 * and pixels. The fixture builds a four-item pop-up menu; DataOf fetches the item data stored at a
 * position, and Draw passes that data to OnDrawItem in a hand-filled DRAWITEMSTRUCT whose target
 * is an off-screen Picture. Menu-bar cases skip the menu and pass the address of a local Record as
 * item data. Many expected colours are read from the system, so they follow the current colour
 * scheme. Styles live in the KTStyleClass singleton, which some tests change and the fixture's
 * destructor resets.
 */
#include "MenuTestIds.h"

#include <support/Support.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/bars/menus/GAXMenuRenderer.h>
#include <OrvelUI/bars/menus/GAXPopupMenu.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using Record = GAXMenuRenderer::MenuItemInfo;

// Draw uses this size whatever OnMeasureItem would answer: a separator measures 5 high but is
// painted 24 high here.
constexpr CSize kItem{160, 24};
constexpr COLORREF kRed = RGB(255, 0, 0);

COLORREF Sys(int nIndex)
{
    return ::GetSysColor(nIndex);
}

class MenuRenderer : public UiTest
{
protected:
    MenuRenderer()
    {
        // The image is filed under the Paste command alone, so Cut and Copy still have none once a
        // test hands images to the renderer.
        images.AddBitmap(ID_TEST_PASTE, IDR_TEST_IMAGE, ::GetModuleHandle(nullptr));
        // Tests reach the items by position: 0 is Cut, 1 the separator, 2 Paste and 3 the radio
        // item Copy. An item inserted in between would shift every DataOf call behind it.
        menu.AddMenuItem(MF_STRING, ID_TEST_CUT, L"Cu&t");
        menu.AddMenuItem(MF_SEPARATOR, 0, L"");
        menu.AddMenuItem(MF_STRING, ID_TEST_PASTE, L"&Paste");
        menu.AddMenuItem(MF_STRING | MFT_RADIOCHECK, ID_TEST_COPY, L"&Copy");
    }
    // The style tree is a singleton, so colours set by one test would otherwise leak into the
    // next.
    ~MenuRenderer() override { KTStyleClass::GetInstance().Reset(); }

    ULONG_PTR DataOf(int nPosition) const
    {
        // Windows reads the size and the mask before it fills anything in. The lookup goes by
        // position because the separator has no command of its own to be found by.
        MENUITEMINFO info{sizeof(info), MIIM_DATA};
        ::GetMenuItemInfo(menu, static_cast<UINT>(nPosition), TRUE, &info);
        return info.dwItemData;
    }

    /// What the renderer paints for an item of the menu, in the given state.
    Picture Draw(ULONG_PTR nData, UINT nID, UINT nState)
    {
        return Picture::Drawn(kItem.cx, kItem.cy, [&](HDC hDC) {
            // For a menu, hwndItem carries the menu handle rather than a window, hence the cast.
            DRAWITEMSTRUCT item{ODT_MENU, 0, nID, ODA_DRAWENTIRE, nState, reinterpret_cast<HWND>(menu.m_hMenu), hDC};
            // The item starts at the origin, so picture coordinates are also item coordinates.
            item.rcItem = CRect(CPoint(), kItem);
            item.itemData = nData;
            EXPECT_EQ(renderer.OnDrawItem(&item), 1);
        });
    }

    /// The text area starts here.
    static constexpr int kTextLeft = 16 + 4;

    GAXBitmapManager images{16, 15};
    GAXPopupMenu menu;
    GAXMenuRenderer renderer;
};

TEST_F(MenuRenderer, ItemsMeasureTheirTextWithRoomForTheImageColumn)
{
    // The reference text is measured in the renderer's own font; with any other font the widths
    // below would not match.
    const LOGFONTW logFont = renderer.GetMenuLogFont();
    CFont font;
    font.CreateFontIndirect(&logFont);
    CClientDC dc(nullptr);
    const ScopedSelect select(dc, font);
    CRect rcText;
    // DT_CALCRECT only grows rcText and draws nothing. The ampersand is a prefix mark and adds no
    // width.
    dc.DrawText(L"Cu&t", &rcText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);

    MEASUREITEMSTRUCT item{ODT_MENU, 0, ID_TEST_CUT, 0, 0, DataOf(0)};
    EXPECT_EQ(renderer.OnMeasureItem(&item), 1);
    EXPECT_EQ(item.itemWidth, UINT(rcText.Width() + 50));
    EXPECT_EQ(item.itemHeight, UINT(std::max({rcText.Height(), ::GetSystemMetrics(SM_CYMENU), 19})));

    // The same structure is reused, so the sizes written by the previous call must be overwritten,
    // here even with a width of 0.
    item.itemData = DataOf(1);
    EXPECT_EQ(renderer.OnMeasureItem(&item), 1);
    EXPECT_EQ(CSize(int(item.itemWidth), int(item.itemHeight)), CSize(0, 5)) << "a separator";

    // A Record on the stack can stand in for a menu's item data, as long as it outlives the call
    // that reads it.
    Record bar;
    bar.m_strText = L"Cu&t";
    bar.m_nCommandID = ID_TEST_CUT;
    bar.m_bTopLevel = true;
    item.itemData = reinterpret_cast<ULONG_PTR>(&bar);
    EXPECT_EQ(renderer.OnMeasureItem(&item), 1);
    EXPECT_EQ(CSize(int(item.itemWidth), int(item.itemHeight)), CSize(rcText.Width() + 4, 0)) << "a menu-bar item";

    // The item data is valid here, so it is the control type alone that makes the renderer decline
    // with 0.
    MEASUREITEMSTRUCT control{ODT_BUTTON, 0, 0, 0, 0, DataOf(0)};
    EXPECT_EQ(renderer.OnMeasureItem(&control), 0);
}

TEST_F(MenuRenderer, APlainItemHasAGradientColumnBesideTheWindowColour)
{
    const Picture item = Draw(DataOf(0), ID_TEST_CUT, 0);
    EXPECT_EQ(item.At(0, 12), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(item.At(kItem.cx - 2, 2), Sys(COLOR_WINDOW));
    EXPECT_GT(item.Count(Sys(COLOR_MENUTEXT)), 0) << "the label";
}

TEST_F(MenuRenderer, AHighlightedItemIsOutlinedAndTintedAndADisabledOneIsNot)
{
    const Picture selected = Draw(DataOf(0), ID_TEST_CUT, ODS_SELECTED);
    EXPECT_EQ(selected.At(0, 0), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected.At(kItem.cx - 1, kItem.cy - 1), Sys(COLOR_HIGHLIGHT));
    // The point (157, 3) lies inside the outline and right of the label, so it shows the bare
    // tint.
    EXPECT_EQ(selected.At(kItem.cx - 3, 3), GAXUtil::GetColourBlend(Sys(COLOR_WINDOW), Sys(COLOR_HIGHLIGHT), 0.7));

    const Picture disabled = Draw(DataOf(0), ID_TEST_CUT, ODS_SELECTED | ODS_DISABLED);
    EXPECT_EQ(disabled.At(kItem.cx - 3, 3), Sys(COLOR_WINDOW));
    EXPECT_EQ(disabled.Count(Sys(COLOR_MENUTEXT)), 0) << "greyed text";
}

TEST_F(MenuRenderer, ASeparatorIsOneLineInTheTextArea)
{
    // With y = 12, the line covers x = 24 and x = 155 but not 22 or 157, so it stops short at both
    // ends of the text area.
    const Picture separator = Draw(DataOf(1), 0, 0);
    const int y = kItem.cy / 2;
    EXPECT_EQ(separator.At(kTextLeft + 4, y), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(separator.At(kItem.cx - 5, y), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(separator.At(kTextLeft + 2, y), Sys(COLOR_WINDOW));
    EXPECT_EQ(separator.At(kItem.cx - 3, y), Sys(COLOR_WINDOW));
    EXPECT_EQ(separator.At(kTextLeft + 8, y - 1), Sys(COLOR_WINDOW));
}

TEST_F(MenuRenderer, ACheckedItemShowsItsCommandImageElseItsMark)
{
    const Picture unchecked = Draw(DataOf(0), ID_TEST_CUT, 0);
    const Picture checked = Draw(DataOf(0), ID_TEST_CUT, ODS_CHECKED);
    const Picture radio = Draw(DataOf(3), ID_TEST_COPY, ODS_CHECKED);
    EXPECT_EQ(checked.At(1, 1), Sys(COLOR_HIGHLIGHT)) << "the check background's outline";
    EXPECT_EQ(checked.At(3, 3), Sys(COLOR_BTNHIGHLIGHT));
    // This is the 16 x 15 image cell. Comparing just this part keeps the differing labels of Cut
    // and Copy out of the result.
    const RECT rcColumn{2, 2, 18, 17};
    EXPECT_NE(checked.Cropped(rcColumn), unchecked.Cropped(rcColumn)) << "a check mark";
    EXPECT_NE(radio.Cropped(rcColumn), checked.Cropped(rcColumn)) << "a radio mark";
    EXPECT_EQ(checked.Count(kRed), 0);

    // Up to here the renderer had no images and had to fall back on marks, so the manager must not
    // be set any earlier.
    renderer.SetBitmapManager(&images);
    const Picture image = Draw(DataOf(2), ID_TEST_PASTE, ODS_CHECKED);
    // All 240 pixels are red, so neither a mark nor a tint covers the image.
    EXPECT_EQ(image.Count(kRed), 16 * 15);
    EXPECT_EQ(CRect(image.BoundsOf(kRed)), CRect(2, 2, 18, 17));
}

TEST_F(MenuRenderer, MenuBarItemsUseTheStylesOnlyWhileSkinned)
{
    constexpr COLORREF kBar = RGB(10, 200, 30);
    constexpr COLORREF kHover = RGB(200, 10, 30);
    KTStyleClass& bar = KTStyleClass::GetInstance()["menu"]["bar"];
    bar.SetBackgroundColour(kBar);
    bar["hover"].SetBackgroundColour(kHover);
    Record item;
    item.m_strText = L"&File";
    item.m_nCommandID = GAXMenuRenderer::kPopupCommand;
    item.m_bTopLevel = true;
    const auto data = reinterpret_cast<ULONG_PTR>(&item);

    EXPECT_EQ(Draw(data, 0, 0).At(1, 1), kBar);
    EXPECT_EQ(Draw(data, 0, ODS_HOTLIGHT).At(1, 1), kHover);

    // From here on the highlight is drawn from system colours, and kHover is no longer expected.
    renderer.SetShouldDrawSkinMenuBar(false);
    EXPECT_EQ(Draw(data, 0, 0).At(1, 1), kBar) << "the bar's colour still comes from the style";
    const Picture hot = Draw(data, 0, ODS_HOTLIGHT);
    EXPECT_EQ(hot.At(1, 0), RGB(255, 255, 255)) << "the top two rows stay unpainted";
    EXPECT_EQ(hot.At(0, 2), Sys(COLOR_HIGHLIGHT));
    EXPECT_EQ(hot.At(2, 4), GAXTransformHLS(Sys(COLOR_HIGHLIGHT), 70, -57));
    // The hot box ends before the item does: x = 158 still has the bar's colour.
    EXPECT_EQ(hot.At(kItem.cx - 2, 4), kBar);
    const Picture open = Draw(data, 0, ODS_SELECTED);
    EXPECT_EQ(open.At(0, kItem.cy - 1), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(open.At(kItem.cx - 5, 2), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(open.At(2, kItem.cy - 1), kBar) << "the box is open at the bottom";
}

TEST_F(MenuRenderer, MenuBarTextShowsTheItemsStateAndHidesItsUnderlineOnlyWithoutKeyboardCues)
{
    // The Record is local to the lambda, which works because Draw finishes painting before it
    // returns.
    const auto drawBar = [&](LPCWSTR pszText, UINT nState) {
        Record item;
        item.m_strText = pszText;
        item.m_nCommandID = GAXMenuRenderer::kPopupCommand;
        item.m_bTopLevel = true;
        return Draw(reinterpret_cast<ULONG_PTR>(&item), 0, nState);
    };
    struct Case
    {
        UINT nState;
        COLORREF text;
    };
    const Case cases[] = {
        {0, Sys(COLOR_MENUTEXT)},
        {ODS_INACTIVE, Sys(COLOR_BTNSHADOW)},
        {ODS_DISABLED, GAXTransformHLS(Sys(COLOR_BTNFACE), -18, 0)},
    };
    for (const Case& c : cases)
        EXPECT_GT(drawBar(L"&File", c.nState).Count(c.text), 0) << c.nState;

    const Picture underlined = drawBar(L"&File", 0);
    const Picture plain = drawBar(L"File", 0);
    // If the underline made no visible difference, the comparison below would pass whatever the
    // renderer did.
    ASSERT_NE(underlined, plain);
    // ODS_NOACCEL asks for the underline to be hidden, but the system setting for keyboard cues
    // overrides it, so the expected picture depends on the machine.
    EXPECT_EQ(drawBar(L"&File", ODS_NOACCEL), Kernel::SPIGetKeyboardCues() ? underlined : plain);
}

TEST_F(MenuRenderer, TheShortcutColumnShowsTheMainFramesKeyUnlessTheTextNamesOne)
{
    struct Frame : CFrameWnd
    {
        // An MFC frame window deletes itself at this point; this one is a local variable, so the
        // override does nothing.
        void PostNcDestroy() override {}
    } frame;
    ACCEL key{FVIRTKEY | FCONTROL, 'X', ID_TEST_CUT};
    frame.m_hAccelTable = ::CreateAcceleratorTable(&key, 1);
    // The renderer finds the accelerator table through the application's main window. The pointer
    // refers to a local and has to be cleared before the test ends.
    AfxGetApp()->m_pMainWnd = &frame;

    const auto measured = [&](LPCWSTR pszText) {
        Record record;
        record.m_strText = pszText;
        record.m_nCommandID = ID_TEST_CUT;
        MEASUREITEMSTRUCT item{ODT_MENU, 0, ID_TEST_CUT, 0, 0, reinterpret_cast<ULONG_PTR>(&record)};
        renderer.OnMeasureItem(&item);
        return int(item.itemWidth);
    };
    const LOGFONTW logFont = renderer.GetMenuLogFont();
    CFont font;
    font.CreateFontIndirect(&logFont);
    CClientDC dc(nullptr);
    const ScopedSelect select(dc, font);
    CRect rcText;
    // The expected width is that of label, tab and key together, whether the key comes from the
    // table or from the text.
    dc.DrawText(L"Cu&t\tCtrl+X", &rcText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);

    EXPECT_EQ(measured(L"Cu&t"), rcText.Width() + 50);
    EXPECT_EQ(measured(L"Cu&t\tCtrl+X"), rcText.Width() + 50) << "the text's own shortcut, once";
    // The main window is cleared first, then the table is destroyed and the frame's handle emptied
    // with it, so nothing keeps a dead handle.
    AfxGetApp()->m_pMainWnd = nullptr;
    ::DestroyAcceleratorTable(std::exchange(frame.m_hAccelTable, nullptr));
    EXPECT_LT(measured(L"Cu&t"), rcText.Width() + 50) << "no main frame, no shortcut";
}

TEST_F(MenuRenderer, PopupItemsTakeTheStylesBackgroundsWhereTheyHaveThem)
{
    constexpr COLORREF kSelected = RGB(1, 2, 250);
    constexpr COLORREF kIcon = RGB(3, 250, 4);
    constexpr COLORREF kText = RGB(250, 5, 6);
    constexpr COLORREF kSeparator = RGB(7, 8, 9);
    KTStyleClass& menuStyle = KTStyleClass::GetInstance()["menu"];
    menuStyle["selected"].SetBackgroundColour(kSelected);
    menuStyle["icon"].SetBackgroundColour(kIcon);
    // An icon background without a text background is ignored, and the system gradient stays.
    EXPECT_EQ(Draw(DataOf(0), ID_TEST_CUT, 0).At(0, 12), Sys(COLOR_BTNHIGHLIGHT)) << "the icon alone is not used";

    menuStyle["text"].SetBackgroundColour(kText);
    menuStyle["separator"].SetBackgroundColour(kSeparator);
    const Picture plain = Draw(DataOf(0), ID_TEST_CUT, 0);
    EXPECT_EQ(plain.At(1, 12), kIcon);
    EXPECT_EQ(plain.At(kItem.cx - 2, 2), kText);
    EXPECT_EQ(Draw(DataOf(0), ID_TEST_CUT, ODS_SELECTED).At(0, 0), kSelected);
    const Picture separator = Draw(DataOf(1), 0, 0);
    // The style fills the separator's text area up to its top rows, while the image column keeps
    // the icon colour.
    EXPECT_EQ(separator.At(kTextLeft + 1, 1), kSeparator);
    EXPECT_EQ(separator.At(1, 1), kIcon);
}

TEST_F(MenuRenderer, ColoursConvertToHueLightnessAndSaturationBytes)
{
    struct Case
    {
        COLORREF colour;
        DWORD hls;
    };
    // Hue is in the low byte, lightness in the next and saturation in the third. Pure red gives
    // (255 + 0) / 2 = 127 for lightness and has hue 255 rather than 0; green lies a third of the
    // way round, at 85.
    const Case cases[] = {
        {RGB(255, 0, 0), 255 | 127 << 8 | 255 << 16},
        {RGB(0, 255, 0), 85 | 127 << 8 | 255 << 16},
        {RGB(128, 128, 128), 0 | 128 << 8 | 0 << 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAXRGBToHLS(c.colour), c.hls) << std::hex << c.colour;
    EXPECT_EQ(GAXHLSToRGB(0 | 128 << 8), RGB(128, 128, 128));
    // A positive percentage moves lightness towards white, a negative one towards black: 0 + 255 *
    // 50% is cut to 127, and 200 less 50% is 100.
    EXPECT_EQ(GAXTransformHLS(RGB(0, 0, 0), 50, 0), RGB(127, 127, 127));
    EXPECT_EQ(GAXTransformHLS(RGB(200, 200, 200), -50, 0), RGB(100, 100, 100));
}
} // namespace
