#include <support/Support.h>

#include <OrvelCommon/KTPidl.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/menus/GAXFavouritesMenu.h>

#include <shlobj.h>

#include <filesystem>
#include <optional>

namespace
{
constexpr LPCWSTR kShellFolders = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr LPCWSTR kFavourites = L"Favorites";
constexpr UINT kFirst = GAXFavouritesMenu::kFirstID;

/// Points the user's Favorites folder at a scratch folder for the test, and back afterwards.
class ScratchFavourites
{
public:
    ScratchFavourites() : folder(ScratchFile(L"Favourites"))
    {
        std::filesystem::create_directories(folder);
        wchar_t szOld[MAX_PATH];
        DWORD nSize = sizeof(szOld);
        if (::RegGetValueW(HKEY_CURRENT_USER, kShellFolders, kFavourites,
                           RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, szOld,
                           &nSize) == ERROR_SUCCESS)
            m_old = szOld;
        Point(folder);
    }
    ~ScratchFavourites()
    {
        if (m_old)
            Point(*m_old, REG_EXPAND_SZ);
        else
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, kFavourites);
    }

    std::wstring Url(const std::wstring& name, const std::string& address) const
    {
        return WriteScratchFile(L"Favourites\\" + name, "[InternetShortcut]\r\nURL=" + address + "\r\n");
    }

    std::wstring folder;

private:
    static void Point(const std::wstring& path, DWORD nType = REG_SZ)
    {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, kFavourites, nType, path.c_str(),
                          static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    }

    std::optional<std::wstring> m_old;
};

class OpenFavouritesMenu : public GAXFavouritesMenu
{
public:
    using GAXFavouritesMenu::OnCommand;
    using GAXFavouritesMenu::OnDrawItem;
    using GAXFavouritesMenu::OnInitMenuPopup;
    using GAXFavouritesMenu::OnMeasureItem;

    SItemInfo* EntryAt(HMENU hMenu, int nPosition) const
    {
        MENUITEMINFO info{.cbSize = sizeof(info), .fMask = MIIM_DATA};
        ::GetMenuItemInfo(hMenu, nPosition, TRUE, &info);
        return reinterpret_cast<SItemInfo*>(info.dwItemData);
    }

    int PositionOf(HMENU hMenu, const CString& text) const
    {
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
        {
            if (EntryAt(hMenu, i)->text == text)
                return i;
        }
        return -1;
    }
};

class FavouritesMenu : public UiTest
{
protected:
    FavouritesMenu()
    {
        favourites.Url(L"Harbour.url", "https://harbour.example/tides");
        favourites.Url(L"Charts\\Soundings.url", "https://charts.example/soundings");
        favourites.Url(L"Charts\\Tides.url", "https://charts.example/tides");
        std::filesystem::create_directories(favourites.folder + L"\\Empty");
        WriteScratchFile(L"Favourites\\Notes.txt", "High water at six.");
    }

    /// Opens the menu and walks down to an item of the top level, then runs the rest of the keys.
    CString Choose(const CString& text, std::initializer_list<UINT> then = {VK_RETURN})
    {
        const auto chosen = user.Start([&] { return menu.RunMenu(TPM_LEFTALIGN, 300, 200, nullptr, nullptr); });
        for (int i = 0; i <= menu.PositionOf(menu, text); ++i)
            user.Key(VK_DOWN);
        for (UINT nKey : then)
            user.Key(nKey);
        return chosen.Value();
    }

    HostWindow host; // the active window, which hears the keys
    ScratchFavourites favourites;
    OpenFavouritesMenu menu;
};

TEST_F(FavouritesMenu, FoldersWithEntriesBecomeSubMenusThatWaitToBeOpened)
{
    ASSERT_EQ(menu.Create(true), 1);
    ASSERT_EQ(menu.GetMenuItemCount(), 4);

    const int nCharts = menu.PositionOf(menu, L"Charts");
    ASSERT_GE(nCharts, 0);
    const HMENU hCharts = ::GetSubMenu(menu, nCharts);
    ASSERT_TRUE(hCharts);
    ASSERT_EQ(::GetMenuItemCount(hCharts), 1);
    EXPECT_TRUE(menu.EntryAt(hCharts, 0)->bPlaceholder);
    EXPECT_EQ(menu.EntryAt(hCharts, 0)->hSubMenu, hCharts);

    // The others are plain items, the empty folder too, numbered in their order.
    std::vector<UINT> ids;
    for (const LPCWSTR pszName : {L"Empty", L"Harbour", L"Notes.txt"})
    {
        const int nPosition = menu.PositionOf(menu, pszName);
        ASSERT_GE(nPosition, 0) << pszName;
        EXPECT_FALSE(::GetSubMenu(menu, nPosition)) << pszName;
        EXPECT_TRUE(menu.GetMenuState(nPosition, MF_BYPOSITION) & MF_OWNERDRAW);
        ids.push_back(menu.GetMenuItemID(nPosition));
    }
    std::ranges::sort(ids);
    EXPECT_THAT(ids, testing::ElementsAre(kFirst, kFirst + 1, kFirst + 2));
    EXPECT_GE(menu.EntryAt(menu, 0)->nNormalImage, 0);
}

TEST_F(FavouritesMenu, ASubMenuIsReadOnceWithIdentifiersAfterThoseGivenBefore)
{
    ASSERT_EQ(menu.Create(true), 1);
    const HMENU hCharts = ::GetSubMenu(menu, menu.PositionOf(menu, L"Charts"));
    menu.OnInitMenuPopup(CMenu::FromHandle(hCharts), 0, FALSE);
    ASSERT_EQ(::GetMenuItemCount(hCharts), 2);
    EXPECT_EQ(menu.EntryAt(hCharts, menu.PositionOf(hCharts, L"Soundings"))->pItem->GetLinkTarget(),
              L"https://charts.example/soundings");
    std::vector<UINT> ids{::GetMenuItemID(hCharts, 0), ::GetMenuItemID(hCharts, 1)};
    std::ranges::sort(ids);
    EXPECT_THAT(ids, testing::ElementsAre(kFirst + 3, kFirst + 4));

    menu.OnInitMenuPopup(CMenu::FromHandle(hCharts), 0, FALSE);
    menu.OnInitMenuPopup(CMenu::FromHandle(menu), 0, FALSE);
    EXPECT_EQ(::GetMenuItemCount(hCharts), 2);
    EXPECT_EQ(menu.GetMenuItemCount(), 4);
}

TEST_F(FavouritesMenu, ChoosingAFavouriteAnswersWhereItLeads)
{
    ASSERT_EQ(menu.Create(true), 1);
    EXPECT_EQ(Choose(L"Harbour"), L"https://harbour.example/tides");
    EXPECT_EQ(Choose(L"Notes.txt"), L"") << "a plain file is no link";
    EXPECT_EQ(Choose(L"Empty"), L"");
    EXPECT_EQ(Choose(L"Harbour", {VK_ESCAPE}), L"");

    // Through a sub-menu, read as it opens.
    const HMENU hCharts = ::GetSubMenu(menu, menu.PositionOf(menu, L"Charts"));
    const auto chosen = user.Start([&] { return menu.RunMenu(TPM_LEFTALIGN, 300, 200, nullptr, nullptr); });
    for (int i = 0; i <= menu.PositionOf(menu, L"Charts"); ++i)
        user.Key(VK_DOWN);
    user.Key(VK_RIGHT);
    ASSERT_EQ(::GetMenuItemCount(hCharts), 2);
    for (int i = 0; i < menu.PositionOf(hCharts, L"Tides"); ++i)
        user.Key(VK_DOWN);
    user.Key(VK_RETURN);
    EXPECT_EQ(chosen.Value(), L"https://charts.example/tides");
}

TEST_F(FavouritesMenu, AShellLinkLeadsToItsTarget)
{
    const std::wstring target = WriteScratchFile(L"Logbook.txt", "Wind north-east.");
    ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW* pLink = nullptr;
    IPersistFile* pFile = nullptr;
    ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                             reinterpret_cast<void**>(&pLink))));
    pLink->SetPath(target.c_str());
    pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile));
    EXPECT_TRUE(SUCCEEDED(pFile->Save((favourites.folder + L"\\Logbook.lnk").c_str(), TRUE)));
    pFile->Release();
    pLink->Release();
    ::CoUninitialize();

    ASSERT_EQ(menu.Create(true), 1);
    EXPECT_EQ(menu.GetMenuItemCount(), 5);
    EXPECT_EQ(Choose(L"Logbook").CompareNoCase(target.c_str()), 0);
}

TEST_F(FavouritesMenu, AnEntrysCommandShowsItsNameAndOthersPassOn)
{
    ASSERT_EQ(menu.Create(true), 1);
    const UINT nHarbour = menu.GetMenuItemID(menu.PositionOf(menu, L"Harbour"));
    const auto handled = user.Start([&] { return menu.OnCommand(nHarbour, 0); });
    const HWND hBox = VisibleWindowOfClass(L"#32770");
    ASSERT_TRUE(hBox);
    EXPECT_TRUE(::FindWindowExW(hBox, nullptr, L"Static", L"Harbour"));
    user.Key(VK_RETURN);
    EXPECT_TRUE(handled.Value());
    EXPECT_FALSE(menu.OnCommand(kFirst + 3, 0));
    EXPECT_FALSE(menu.OnCommand(kFirst - 1, 0));
}

TEST_F(FavouritesMenu, AnEmptyFolderGivesAnEmptyMenu)
{
    std::filesystem::remove_all(favourites.folder);
    std::filesystem::create_directories(favourites.folder);
    ASSERT_EQ(menu.Create(true), 1);
    EXPECT_EQ(menu.GetMenuItemCount(), 0);
    const auto chosen = user.Start([&] { return menu.RunMenu(TPM_LEFTALIGN, 300, 200, nullptr, nullptr); });
    if (!chosen.IsDone())
        user.Key(VK_ESCAPE);
    EXPECT_EQ(chosen.Value(), L"");
}

TEST_F(FavouritesMenu, EntriesAreHighlightedWithinTheMarginsAndPlaceholdersTakeNoRoom)
{
    ASSERT_EQ(menu.Create(true), 1);
    const int nHarbour = menu.PositionOf(menu, L"Harbour");
    MEASUREITEMSTRUCT measure{.CtlType = ODT_MENU,
                              .itemData = reinterpret_cast<ULONG_PTR>(menu.EntryAt(menu, nHarbour))};
    menu.OnMeasureItem(0, &measure);
    EXPECT_GE(int(measure.itemHeight), ::GetSystemMetrics(SM_CYMENU));
    EXPECT_GT(measure.itemWidth, 10u);

    const HMENU hCharts = ::GetSubMenu(menu, menu.PositionOf(menu, L"Charts"));
    MEASUREITEMSTRUCT placeholder{.CtlType = ODT_MENU,
                                  .itemWidth = 9,
                                  .itemHeight = 9,
                                  .itemData = reinterpret_cast<ULONG_PTR>(menu.EntryAt(hCharts, 0))};
    menu.OnMeasureItem(0, &placeholder);
    EXPECT_EQ(placeholder.itemWidth, 0u);
    EXPECT_EQ(placeholder.itemHeight, 0u);

    constexpr COLORREF kUnpainted = RGB(1, 2, 3);
    const CRect rcItem(0, 0, 120, int(measure.itemHeight));
    const auto drawn = [&](UINT nState, ULONG_PTR nData) {
        return Picture::Drawn(
            rcItem.Width(), rcItem.Height(),
            [&](HDC hDC) {
                DRAWITEMSTRUCT item{.CtlType = ODT_MENU,
                                    .itemState = nState,
                                    .hwndItem = reinterpret_cast<HWND>(menu.m_hMenu),
                                    .hDC = hDC,
                                    .rcItem = rcItem,
                                    .itemData = nData};
                menu.OnDrawItem(0, &item);
            },
            kUnpainted);
    };
    const Picture selected = drawn(ODS_SELECTED, measure.itemData);
    EXPECT_EQ(CRect(selected.BoundsOfAllBut(kUnpainted)), CRect(2, 0, 118, rcItem.bottom));
    EXPECT_EQ(selected.At(100, 1), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_GT(selected.Count(::GetSysColor(COLOR_HIGHLIGHTTEXT)), 10);
    EXPECT_EQ(drawn(0, measure.itemData).At(100, 1), ::GetSysColor(COLOR_MENU));
    EXPECT_EQ(drawn(ODS_SELECTED, 12345).Count(kUnpainted), rcItem.Width() * rcItem.Height()) << "not an entry";
}
} // namespace
