#include "MenuTestIds.h"

#include <support/Support.h>

#include <OrvelUI/bars/menus/GAXPopupMenu.h>

namespace
{
using Record = GAXMenuRenderer::MenuItemInfo;

const Record& RecordAt(const CMenu& menu, int nPosition)
{
    MENUITEMINFO info{sizeof(info), MIIM_DATA | MIIM_FTYPE};
    EXPECT_TRUE(menu.GetMenuItemInfo(static_cast<UINT>(nPosition), &info, TRUE));
    EXPECT_TRUE(info.fType & MFT_OWNERDRAW);
    const Record* pRecord = GAXMenuRenderer::RecordOf(info.dwItemData);
    EXPECT_NE(pRecord, nullptr);
    static const Record none;
    return pRecord ? *pRecord : none;
}

TEST(PopupMenu, ItemsShowTheFirstLineOfTheirTextWithTheirImageAndWeight)
{
    GAXPopupMenu menu;
    EXPECT_TRUE(menu.AddMenuItem(MF_STRING, ID_TEST_OPEN, IDS_TEST_OPEN, ID_TEST_SAVE, true));
    EXPECT_TRUE(menu.AddMenuItem(MF_SEPARATOR, 0, L"ignored"));
    CString strText;
    EXPECT_TRUE(menu.GetItemText(ID_TEST_OPEN, strText));
    EXPECT_EQ(strText, L"&Open a drawing");
    EXPECT_EQ(RecordAt(menu, 0).m_nBitmapID, ID_TEST_SAVE);
    EXPECT_TRUE(RecordAt(menu, 0).m_bBold);
    EXPECT_EQ(RecordAt(menu, 0).m_chMnemonic, 0) << "pop-up menus answer no mnemonics";
    EXPECT_EQ(RecordAt(menu, 1).m_strText, L"");
    EXPECT_EQ(RecordAt(menu, 1).m_nCommandID, 0u);
    EXPECT_FALSE(menu.GetItemText(ID_TEST_CUT, strText));

    MENUITEMINFO info{sizeof(info), MIIM_DATA};
    menu.GetMenuItemInfo(1, &info, TRUE);
    MEASUREITEMSTRUCT item{ODT_MENU, 0, 0, 0, 0, info.dwItemData};
    GAXMenuRenderer renderer;
    renderer.OnMeasureItem(&item);
    EXPECT_EQ(CSize(int(item.itemWidth), int(item.itemHeight)), CSize(0, 5));
}

TEST(PopupMenu, TheFirstItemOfACommandIsTheOneReadAndRetitled)
{
    GAXPopupMenu menu;
    menu.AddMenuItem(MF_STRING, ID_TEST_CUT, L"First");
    menu.AddMenuItem(MF_STRING, ID_TEST_CUT, L"Second");
    menu.ModifyItemText(ID_TEST_CUT, L"Changed");
    EXPECT_EQ(RecordAt(menu, 0).m_strText, L"Changed");
    EXPECT_EQ(RecordAt(menu, 1).m_strText, L"Second");
    CString strText;
    EXPECT_TRUE(menu.GetItemText(ID_TEST_CUT, strText));
    EXPECT_EQ(strText, L"Changed");

    // An item of the menu's own without a record becomes a plain text.
    menu.AppendMenu(MF_STRING, ID_TEST_COPY, L"Plain");
    menu.ModifyItemText(ID_TEST_COPY, L"Copy");
    CString strItem;
    menu.GetMenuString(ID_TEST_COPY, strItem, MF_BYCOMMAND);
    EXPECT_EQ(strItem, L"Copy");
}

TEST(PopupMenu, ACopyKeepsStructureAndTextsButNoStatesBoldOrImages)
{
    CMenu source;
    source.LoadMenu(IDR_TEST_CONTEXT_MENUS);
    CMenu* pShape = source.GetSubMenu(0);
    pShape->CheckMenuItem(ID_TEST_CUT, MF_BYCOMMAND | MF_CHECKED);
    pShape->EnableMenuItem(ID_TEST_COPY, MF_BYCOMMAND | MF_GRAYED);

    GAXPopupMenu copy(nullptr, &source);
    ASSERT_EQ(copy.GetMenuItemCount(), source.GetMenuItemCount());
    EXPECT_EQ(RecordAt(copy, 0).m_strText, L"&Shape");
    EXPECT_EQ(RecordAt(copy, 0).m_nCommandID, GAXMenuRenderer::kPopupCommand);
    EXPECT_EQ(RecordAt(copy, 1).m_nCommandID, UINT{ID_TEST_LOOSE});
    GAXPopupMenu* pChild = copy.GetChildMenu(0);
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(::GetSubMenu(copy, 0), pChild->m_hMenu);
    EXPECT_EQ(copy.GetChildMenu(3), nullptr);
    ASSERT_EQ(pChild->GetMenuItemCount(), 4);
    EXPECT_EQ(RecordAt(*pChild, 0).m_strText, L"Cu&t");
    EXPECT_EQ(RecordAt(*pChild, 2).m_nCommandID, 0u) << "the separator";
    for (int i = 0; i < 4; ++i)
    {
        if (i != 2) // a separator reports itself greyed
        {
            EXPECT_EQ(pChild->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), 0u) << i;
        }
        EXPECT_FALSE(RecordAt(*pChild, i).m_bBold);
        EXPECT_EQ(RecordAt(*pChild, i).m_nBitmapID, 0);
    }
}

TEST(PopupMenu, ItsRecordsEndWithIt)
{
    ULONG_PTR nData = 0;
    {
        GAXPopupMenu menu;
        menu.AddMenuItem(MF_STRING, ID_TEST_CUT, L"Cut");
        MENUITEMINFO info{sizeof(info), MIIM_DATA};
        menu.GetMenuItemInfo(0, &info, TRUE);
        nData = info.dwItemData;
        EXPECT_NE(GAXMenuRenderer::RecordOf(nData), nullptr);
        menu.EnableItem(ID_TEST_CUT, false);
        EXPECT_TRUE(menu.GetMenuState(ID_TEST_CUT, MF_BYCOMMAND) & MF_GRAYED);
    }
    EXPECT_EQ(GAXMenuRenderer::RecordOf(nData), nullptr);
}

TEST(PopupMenu, ASubMenuOfTheCallersOutlivesItAndCopiedOnesGoWithIt)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, ID_TEST_CUT, L"Cut");
    CMenu source;
    source.LoadMenu(IDR_TEST_CONTEXT_MENUS);
    HMENU hChild = nullptr;
    {
        GAXPopupMenu menu(nullptr, &source);
        menu.AddSubMenu(0, &sub, L"&Edit");
        hChild = menu.GetChildMenu(0)->m_hMenu;
    }
    EXPECT_TRUE(::IsMenu(sub));
    EXPECT_EQ(sub.GetMenuItemID(0), UINT{ID_TEST_CUT});
    EXPECT_FALSE(::IsMenu(hChild));
}
} // namespace
