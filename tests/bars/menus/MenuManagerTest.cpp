#include "MenuTestIds.h"

#include <support/Support.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/bars/menus/GAXPopupMenu.h>
#include <OrvelUI/bars/menus/GAXSubclassedMenu.h>

namespace
{
using Record = GAXMenuRenderer::MenuItemInfo;

MENUITEMINFO ItemAt(HMENU hMenu, int nPosition)
{
    MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU};
    EXPECT_TRUE(::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info));
    return info;
}

bool IsOwnerDrawn(HMENU hMenu, int nPosition)
{
    return ItemAt(hMenu, nPosition).fType & MFT_OWNERDRAW;
}

const Record* RecordAt(HMENU hMenu, int nPosition)
{
    return GAXMenuRenderer::RecordOf(ItemAt(hMenu, nPosition).dwItemData);
}

void Highlight(HMENU hMenu, int nPosition)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        MENUITEMINFO info{sizeof(info), MIIM_STATE};
        info.fState = i == nPosition ? MFS_HILITE : 0;
        ::SetMenuItemInfo(hMenu, static_cast<UINT>(i), TRUE, &info);
    }
}

class MenuManager : public UiTest
{
protected:
    ~MenuManager() override
    {
        AfxGetApp()->WriteProfileInt(L"Menu Settings", L"Use Custom Menus", 1);
        menus.LoadSettings();
        menus.OnIdle(0);
    }

    /// A pop-up with these texts, one command each from 1, as the frames hand it over when it opens.
    HMENU Popup(std::initializer_list<LPCWSTR> texts)
    {
        popup.CreatePopupMenu();
        UINT nID = 1;
        for (LPCWSTR pszText : texts)
            popup.AppendMenu(pszText ? MF_STRING : MF_SEPARATOR, pszText ? nID++ : 0, pszText);
        menus.InitMenuPopup(reinterpret_cast<WPARAM>(popup.m_hMenu), 0, TRUE);
        return popup;
    }

    LRESULT Press(wchar_t ch) { return menus.OnMenuChar(ch, MF_POPUP, &popup); }

    GAXMenuMgr& menus = *GAXMenuMgr::Instance();
    CMenu popup;
};

TEST_F(MenuManager, RepeatedMnemonicsCycleAndALoneOneExecutes)
{
    Popup({L"&Save", L"&Select", L"&Open", L"A&&B", L"End&", L"Plain"});
    struct Case
    {
        int nHighlighted;
        wchar_t chKey;
        LRESULT answer;
    };
    const Case cases[] = {
        {-1, L's', MAKELRESULT(0, MNC_SELECT)},
        {0, L's', MAKELRESULT(1, MNC_SELECT)},
        {1, L'S', MAKELRESULT(0, MNC_SELECT)},
        {-1, L'o', MAKELRESULT(2, MNC_EXECUTE)},
        {1, L'O', MAKELRESULT(2, MNC_EXECUTE)},
        {-1, L'&', MAKELRESULT(3, MNC_EXECUTE)},
        {-1, L'b', 0},
        {-1, L'p', 0},
    };
    for (const Case& c : cases)
    {
        Highlight(popup, c.nHighlighted);
        EXPECT_EQ(Press(c.chKey), c.answer) << "key " << static_cast<char>(c.chKey) << " after " << c.nHighlighted;
    }
    EXPECT_EQ(RecordAt(popup, 4)->m_chMnemonic, 0) << "a text that ends in its only ampersand";
}

TEST_F(MenuManager, RecordsKeepTheTextSubMenuAndSeparatorOfEachItem)
{
    popup.CreatePopupMenu();
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, ID_TEST_CUT, L"Cu&t");
    popup.AppendMenu(MF_STRING, ID_TEST_COPY, L"&Copy");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), L"&More");
    menus.InitMenuPopup(&popup, 0, 1);

    ASSERT_TRUE(RecordAt(popup, 0) && RecordAt(popup, 1) && RecordAt(popup, 2));
    EXPECT_EQ(RecordAt(popup, 0)->m_strText, L"&Copy");
    EXPECT_EQ(RecordAt(popup, 0)->m_nCommandID, UINT{ID_TEST_COPY});
    EXPECT_EQ(RecordAt(popup, 1)->m_nCommandID, 0u);
    EXPECT_EQ(RecordAt(popup, 2)->m_nCommandID, GAXMenuRenderer::kPopupCommand);
    EXPECT_FALSE(RecordAt(popup, 2)->m_bTopLevel);
    const HMENU hSub = ::GetSubMenu(popup, 2);
    EXPECT_EQ(RecordAt(hSub, 0)->m_chMnemonic, L't');
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(IsOwnerDrawn(popup, i)) << i;
    EXPECT_TRUE(IsOwnerDrawn(hSub, 0));

    // Opening it again reuses the records.
    const Record* pFirst = RecordAt(popup, 0);
    menus.InitMenuPopup(&popup, 0, 1);
    EXPECT_EQ(RecordAt(popup, 0), pFirst);
}

TEST_F(MenuManager, AnItemRetitledByItsUpdateHandlerGetsItsNewMnemonic)
{
    Popup({L"&Undo"});
    popup.ModifyMenu(0, MF_BYPOSITION | MF_STRING, 1, L"&Redo");
    menus.InitMenuPopup(reinterpret_cast<WPARAM>(popup.m_hMenu), 0, TRUE);
    EXPECT_EQ(RecordAt(popup, 0)->m_strText, L"&Redo");
    EXPECT_EQ(Press(L'r'), MAKELRESULT(0, MNC_EXECUTE));
    EXPECT_EQ(Press(L'u'), 0);
}

TEST_F(MenuManager, WithoutCustomMenusItemsAreRecordedButLeftToTheSystem)
{
    AfxGetApp()->WriteProfileInt(L"Menu Settings", L"Use Custom Menus", 0);
    menus.LoadSettings();
    Popup({L"&Open", L"&Bold"});
    EXPECT_FALSE(menus.GetUseCustomMenus());
    ASSERT_NE(RecordAt(popup, 1), nullptr);
    EXPECT_EQ(RecordAt(popup, 1)->m_chMnemonic, L'b');
    EXPECT_FALSE(IsOwnerDrawn(popup, 0));
    EXPECT_EQ(Press(L'o'), 0);
}

TEST_F(MenuManager, AHostsOwnItemDataIsLeftAloneAndToItsOwner)
{
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_OWNERDRAW, ID_TEST_CUT, reinterpret_cast<LPCWSTR>(0x1234));
    popup.AppendMenu(MF_STRING, ID_TEST_COPY, L"&Copy");
    menus.InitMenuPopup(&popup, 0, 1);
    EXPECT_EQ(ItemAt(popup, 0).dwItemData, 0x1234u);
    EXPECT_NE(RecordAt(popup, 1), nullptr);

    MEASUREITEMSTRUCT measure{ODT_MENU, 0, ID_TEST_CUT, 7, 9, 0x1234};
    EXPECT_EQ(menus.OnMeasureItem(0, &measure), 0);
    EXPECT_EQ(measure.itemWidth, 7u);
    measure.itemData = 0;
    EXPECT_EQ(menus.OnMeasureItem(0, &measure), 1) << "an item without data";
    DRAWITEMSTRUCT draw{ODT_MENU, 0, ID_TEST_CUT, ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(popup.m_hMenu)};
    draw.itemData = 0x1234;
    EXPECT_EQ(menus.OnDrawItem(0, &draw), 0);
}

TEST_F(MenuManager, SystemButtonsOfAMaximisedChildAndAllAfterThemStayAsTheyAre)
{
    const HostWindow host;
    CMenu bar;
    bar.CreateMenu();
    bar.AppendMenu(MF_STRING, ID_TEST_CUT, L"&File");
    bar.AppendMenu(MF_STRING, SC_MINIMIZE, L"_");
    bar.AppendMenu(MF_STRING, ID_TEST_COPY, L"&Help");
    ::SetMenu(host, bar);
    menus.UpdateMenuBar(CWnd::FromHandle(host));

    EXPECT_TRUE(IsOwnerDrawn(bar, 0));
    EXPECT_TRUE(RecordAt(bar, 0)->m_bTopLevel);
    EXPECT_FALSE(IsOwnerDrawn(bar, 1));
    EXPECT_FALSE(IsOwnerDrawn(bar, 2));
    ::SetMenu(host, nullptr);
}

TEST_F(MenuManager, BoldIsSetOnTheRecordOfACommand)
{
    Popup({L"&Open", L"&Save"});
    menus.SetItemBold(&popup, 2, true);
    EXPECT_FALSE(RecordAt(popup, 0)->m_bBold);
    EXPECT_TRUE(RecordAt(popup, 1)->m_bBold);
}

TEST_F(MenuManager, NamedMenusLoadAfreshAndUnknownNamesReport)
{
    EXPECT_TRUE(menus.RegisterDefaultMenu(L"Shape", IDR_TEST_CONTEXT_MENUS, 0));
    {
        const ExpectedReports reports(Report::Contract);
        EXPECT_FALSE(menus.RegisterDefaultMenu(L"Nothing", IDR_TEST_CONTEXT_MENUS, 1));
        EXPECT_EQ(menus.GetDefaultMenu(L"Nothing"), nullptr);
        EXPECT_EQ(menus.GetDefaultMenu(L"shape"), nullptr) << "names are compared exactly";
        EXPECT_THAT(reports.Texts(),
                    ElementsAre(testing::HasSubstr("Verify failed"), testing::HasSubstr("Failed to load menu: Nothing"),
                                testing::HasSubstr("Failed to load menu: shape")));
    }
    CMenu* pFirst = menus.GetDefaultMenu(L"Shape");
    CMenu* pSecond = menus.GetDefaultMenu(L"Shape");
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_NE(pFirst->m_hMenu, pSecond->m_hMenu);
    EXPECT_EQ(pFirst->GetMenuItemID(0), UINT{ID_TEST_CUT});
}

TEST_F(MenuManager, ACollectionNamesItsPopupsByTheirTextsAndSkipsTheRest)
{
    menus.RegisterNamedPopupMenuCollection(IDR_TEST_CONTEXT_MENUS);
    GAXMenuSession session;
    EXPECT_EQ(session.GetMenu(), nullptr);
    ASSERT_NE(session.LoadPopupMenu(L"&Page"), nullptr);
    EXPECT_EQ(session.GetMenu()->GetMenuItemID(0), UINT{ID_TEST_OPEN});
    ASSERT_NE(session.LoadPopupMenu(L"&Shape"), nullptr);
    EXPECT_EQ(session.GetMenu()->GetMenuItemID(0), UINT{ID_TEST_CUT});
    EXPECT_EQ(session.LoadPopupMenu(L"Loose"), nullptr);
    EXPECT_EQ(session.LoadPopupMenu(L""), nullptr);
    EXPECT_EQ(session.GetMenu(), nullptr) << "nothing stays loaded";
}

TEST_F(MenuManager, RecordsOfTheManagersOwnMenusGoWithThem)
{
    CMenu* pMenu = menus.GetInContextMenu(IDR_TEST_CONTEXT_MENUS, 0);
    ASSERT_NE(pMenu, nullptr);
    menus.InitMenuPopup(pMenu, 0, 1);
    const ULONG_PTR nData = ItemAt(*pMenu, 0).dwItemData;
    ASSERT_NE(GAXMenuRenderer::RecordOf(nData), nullptr);

    menus.OnIdle(0);
    EXPECT_EQ(GAXMenuRenderer::RecordOf(nData), nullptr);
}

TEST_F(MenuManager, OnlyTheOldestOfMoreThanFiveMenusGoesBeforeTheNextLoad)
{
    ASSERT_TRUE(menus.RegisterDefaultMenu(L"Page", IDR_TEST_CONTEXT_MENUS, 3));
    std::vector<HMENU> loaded;
    for (int i = 0; i < 6; ++i)
        loaded.push_back(menus.GetDefaultMenuWithGarbageCollect(L"Page")->m_hMenu);
    EXPECT_TRUE(std::ranges::all_of(loaded, [](HMENU h) { return ::IsMenu(h); }));
    menus.GetDefaultMenuWithGarbageCollect(L"Page");
    EXPECT_FALSE(::IsMenu(loaded[0]));
    EXPECT_TRUE(::IsMenu(loaded[1]));
}

TEST_F(MenuManager, EveryPopupWindowGetsTheFlatBorderAgainAfterTheHookIsReinstalled)
{
    menus.UninstallHook();
    EXPECT_EQ(GAXMenuMgr::ms_hHookOldMenuCbtFilter, nullptr);
    menus.InstallHook();
    EXPECT_NE(GAXMenuMgr::ms_hHookOldMenuCbtFilter, nullptr);

    const HostWindow host;
    Popup({L"&Open"});
    const auto tracked = user.Start([&] { return ::TrackPopupMenu(popup, TPM_RETURNCMD, 300, 300, 0, host, nullptr); });
    user.WaitUntil([] { return VisibleWindowOfClass(L"#32768") != nullptr; });
    const HWND hPopup = VisibleWindowOfClass(L"#32768");
    EXPECT_NE(::GetProp(hPopup, GAXSubclassedMenu::kObjectProperty), nullptr);
    user.Key(VK_ESCAPE);
    EXPECT_EQ(tracked.Value(), 0);
    EXPECT_EQ(::GetProp(hPopup, GAXSubclassedMenu::kObjectProperty), nullptr);
}
} // namespace
