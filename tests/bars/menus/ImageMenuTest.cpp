#include "ImageMenuFixtureIds.h"

#include <support/Support.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelUI/bars/menus/GAXImageListMenu.h>

namespace
{
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr UINT ID_CUT = 300;
constexpr UINT ID_COPY = 301;
constexpr UINT ID_PASTE = 302;
constexpr CSize kImage(16, 15);

class OpenImageMenu : public GAXImageListMenu
{
public:
    using GAXImageListMenu::DrawItem;
    using GAXImageListMenu::GAXImageListMenu;
    using GAXImageListMenu::GetImageSize;
    using GAXImageListMenu::MeasureItem;

    ItemData* DataOf(UINT nID) const
    {
        MENUITEMINFO info{.cbSize = sizeof(info), .fMask = MIIM_DATA};
        GetMenuItemInfo(nID, &info);
        return reinterpret_cast<ItemData*>(info.dwItemData);
    }
};

/// Draws the menu's items, as the owner of a tracked menu would.
class MenuOwner : public CWnd
{
};

class ImageMenus : public UiTest
{
protected:
    ImageMenus()
    {
        images.Create(kImage.cx, kImage.cy, ILC_COLOR24, 0, 4);
        AddFramedImage(kBlue, kGreen);
        menu.CreatePopupMenu();
        menu.AddMenuItem(MF_STRING, ID_CUT, L"Cu&t", 0);
        menu.AddMenuItem(MF_SEPARATOR, 0, L"ignored", 0);
        menu.AddMenuItem(MF_STRING, ID_COPY, IDS_IMAGE_MENU_COPY, -1);
        menu.AddMenuItem(MF_STRING, ID_PASTE, L"Puts back what was cut\nPaste", 0);
    }

    /// An image that has a frame of one pixel round its ink.
    void AddFramedImage(COLORREF frame, COLORREF ink)
    {
        CBitmap bitmap;
        CClientDC screen(nullptr);
        bitmap.CreateCompatibleBitmap(&screen, kImage.cx, kImage.cy);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        {
            const ScopedSelect select(dc, bitmap);
            dc.FillSolidRect(CRect(CPoint(), kImage), frame);
            dc.FillSolidRect(CRect(CPoint(1, 1), kImage - CSize(2, 2)), ink);
        }
        images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
    }

    /// An item drawn in a given state, in a rectangle of the size that it measures.
    Picture Drawn(UINT nID, UINT nState, int nWidth = 120)
    {
        MEASUREITEMSTRUCT measure{
            .CtlType = ODT_MENU, .itemID = nID, .itemData = reinterpret_cast<ULONG_PTR>(menu.DataOf(nID))};
        menu.MeasureItem(&measure);
        return Picture::Drawn(nWidth, static_cast<int>(measure.itemHeight), [&](HDC hDC) {
            DRAWITEMSTRUCT item{.CtlType = ODT_MENU,
                                .itemID = nID,
                                .itemAction = ODA_DRAWENTIRE,
                                .itemState = nState,
                                .hwndItem = reinterpret_cast<HWND>(menu.m_hMenu),
                                .hDC = hDC,
                                .rcItem = CRect(0, 0, nWidth, static_cast<int>(measure.itemHeight)),
                                .itemData = measure.itemData};
            menu.DrawItem(&item);
        });
    }

    CImageList images;
    OpenImageMenu menu{images};
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF menuColour = ::GetSysColor(COLOR_MENU);
};

TEST_F(ImageMenus, ItemsShowTheTipOfATwoLineTextAndSeparatorsStaySystemItems)
{
    ASSERT_EQ(menu.GetMenuItemCount(), 4);
    EXPECT_EQ(menu.DataOf(ID_CUT)->text, L"Cu&t");
    EXPECT_EQ(menu.DataOf(ID_COPY)->text, L"Copy");
    EXPECT_EQ(menu.DataOf(ID_PASTE)->text, L"Paste");
    EXPECT_EQ(menu.DataOf(ID_COPY)->nImage, -1);
    EXPECT_TRUE(menu.GetMenuState(ID_CUT, MF_BYCOMMAND) & MF_OWNERDRAW);

    MENUITEMINFO separator{.cbSize = sizeof(separator), .fMask = MIIM_FTYPE | MIIM_DATA};
    menu.GetMenuItemInfo(1, &separator, TRUE);
    EXPECT_EQ(separator.fType, UINT(MFT_SEPARATOR));
    EXPECT_EQ(separator.dwItemData, 0u);
}

TEST_F(ImageMenus, AnItemMeasuresItsImageAndTextWithRoomAround)
{
    MEASUREITEMSTRUCT measure{
        .CtlType = ODT_MENU, .itemID = ID_PASTE, .itemData = reinterpret_cast<ULONG_PTR>(menu.DataOf(ID_PASTE))};
    menu.MeasureItem(&measure);
    const CSize text = KTGuiFont::Instance()->GetTextSize(L"Paste");
    EXPECT_EQ(int(measure.itemWidth), kImage.cx + text.cx + 7);
    EXPECT_EQ(int(measure.itemHeight), std::max<LONG>({text.cy, ::GetSystemMetrics(SM_CYMENU), kImage.cy + 4}));

    CImageList empty;
    empty.Create(16, 16, ILC_COLOR24, 0, 1);
    EXPECT_EQ(OpenImageMenu(empty).GetImageSize(), CSize(0, 0));
}

TEST_F(ImageMenus, ASelectedItemIsHighlightedBesideItsRaisedImage)
{
    const Picture picture = Drawn(ID_PASTE, ODS_SELECTED);
    const int nMiddle = picture.Height() / 2;
    const int nTop = (picture.Height() - kImage.cy) / 2;
    EXPECT_EQ(CRect(picture.BoundsOf(kBlue)), CRect(CPoint(2, nTop), kImage));
    EXPECT_EQ(picture.At(0, nMiddle), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(19, nMiddle), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(118, 1), highlight);
    EXPECT_GT(picture.Count(::GetSysColor(COLOR_HIGHLIGHTTEXT)), 10);

    // Unselected, the image lies flat.
    const Picture plain = Drawn(ID_PASTE, 0);
    EXPECT_EQ(plain.At(0, nMiddle), menuColour);
    EXPECT_EQ(plain.At(118, 1), menuColour);
}

TEST_F(ImageMenus, AnItemWithoutAnImageIsFilledAcrossAndFramedWhenChecked)
{
    const Picture selected = Drawn(ID_COPY, ODS_SELECTED);
    EXPECT_EQ(selected.At(0, 1), highlight);
    EXPECT_EQ(selected.At(19, 1), highlight);

    const Picture checked = Drawn(ID_COPY, ODS_CHECKED);
    EXPECT_EQ(CRect(checked.BoundsOf(RGB(0, 0, 0))).left, 0);
    EXPECT_EQ(checked.At(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(checked.At(19, 1), RGB(0, 0, 0));
    EXPECT_EQ(checked.At(10, 0), RGB(0, 0, 0));
    EXPECT_EQ(checked.At(10, 3), menuColour);

    // A disabled item shows no check frame.
    const Picture disabledChecked = Drawn(ID_COPY, ODS_CHECKED | ODS_DISABLED);
    EXPECT_EQ(disabledChecked.At(0, 1), menuColour);
    EXPECT_GT(disabledChecked.Count(::GetSysColor(COLOR_GRAYTEXT)), 10);
}

TEST_F(ImageMenus, DrawnDisabledTwiceAnItemAddsOneDisabledImage)
{
    Drawn(ID_CUT, ODS_DISABLED);
    const Picture picture = Drawn(ID_CUT, ODS_DISABLED | ODS_SELECTED);
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(menu.DataOf(ID_CUT)->nDisabledImage, 1);
    EXPECT_EQ(picture.Count(kGreen), 0);
    EXPECT_EQ(picture.At(0, picture.Height() / 2), menuColour) << "no raised frame while disabled";
    Drawn(ID_PASTE, ODS_DISABLED);
    EXPECT_EQ(images.GetImageCount(), 3);
}

TEST_F(ImageMenus, ATrackedMenuIsMeasuredAndDrawnByItsItemsAndAnswersTheChoice)
{
    MenuOwner owner;
    owner.CreateEx(0, AfxRegisterWndClass(0), L"Owner", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200), nullptr, 0);
    const auto chosen = user.Start([&] { return menu.TrackPopupMenu(TPM_RETURNCMD, 200, 150, &owner); });
    const HWND hPopup = VisibleWindowOfClass(L"#32768");
    ASSERT_TRUE(hPopup);
    user.Key(VK_DOWN);
    const Picture picture = CaptureClient(hPopup);
    EXPECT_GT(picture.Count(kGreen), (kImage.cx - 2) * (kImage.cy - 2));
    EXPECT_GT(picture.Count(highlight), 100);
    user.Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(chosen.Value(), BOOL(ID_PASTE));
    owner.DestroyWindow();
}
} // namespace
