/*
 * Tests the dialog that shows favourites and visited addresses in a tree and answers the address
 * of the chosen item. The fixture points the user's favourites setting at a scratch folder and
 * registers a fake history as a COM class in this process, so the dialog finds the test's data by
 * its usual ways. Tests fill the folder and the address list first, then call Open, which starts
 * the modal dialog, waits for its window and keeps the tree that Item, Children and Choose work
 * on.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/BrowseFromURLDlg.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelCommon/KTRegistry.h>

#include <shlguid.h>
#include <urlhist.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The system's URL history, as far as the dialog asks: it lists the addresses that the test gives it.
class FakeHistory : public IUrlHistoryStg2, public IEnumSTATURL, public IClassFactory
{
public:
    // Handed out in this order, with duplicates kept.
    std::vector<std::wstring> urls;

    // Each interface has its own base and so its own pointer, which makes the casts necessary.
    // IUnknown goes through IUrlHistoryStg2 every time, because COM tells objects apart by that
    // one pointer.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IUrlHistoryStg || riid == IID_IUrlHistoryStg2)
            *ppv = static_cast<IUrlHistoryStg2*>(this);
        else if (riid == IID_IEnumSTATURL)
            *ppv = static_cast<IEnumSTATURL*>(this);
        else if (riid == IID_IClassFactory)
            *ppv = static_cast<IClassFactory*>(this);
        else
            return *ppv = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    // The counts are fixed because the fixture holds the object as a member: releasing it must
    // never delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // The object is its own class factory and hands out itself. Going back to the first address
    // here lets a second dialog in the same test see the whole list again.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID riid, void** ppv) override
    {
        m_nNext = 0;
        return QueryInterface(riid, ppv);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    // The enumerator is this same object, so it goes on from the shared position, which only
    // CreateInstance and Reset set back to the start.
    HRESULT STDMETHODCALLTYPE EnumUrls(IEnumSTATURL** ppEnum) override
    {
        *ppEnum = this;
        return S_OK;
    }
    // Gives one address a call. After the last it answers S_FALSE with a count of 0, which tells
    // the caller to stop.
    HRESULT STDMETHODCALLTYPE Next(ULONG, STATURL* pStat, ULONG* pnFetched) override
    {
        *pnFetched = 0;
        if (m_nNext >= urls.size())
            return S_FALSE;
        const std::wstring& url = urls[m_nNext++];
        // The caller frees this text with the COM allocator, so it has to come from there. The
        // extra character is the closing null: a text of 2 characters takes 3, or 6 bytes.
        pStat->pwcsUrl = static_cast<wchar_t*>(::CoTaskMemAlloc((url.size() + 1) * sizeof(wchar_t)));
        std::copy_n(url.c_str(), url.size() + 1, pStat->pwcsUrl);
        // There is no title, and null keeps the caller from reading or freeing a stray pointer.
        pStat->pwcsTitle = nullptr;
        *pnFetched = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE AddUrl(LPCOLESTR, LPCOLESTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteUrl(LPCOLESTR, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryUrl(LPCOLESTR, DWORD, LPSTATURL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BindToObject(LPCOLESTR, REFIID, void**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AddUrlAndNotify(LPCOLESTR, LPCOLESTR, DWORD, BOOL, IOleCommandTarget*, IUnknown*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHistory() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reset() override { return m_nNext = 0, S_OK; }
    HRESULT STDMETHODCALLTYPE Clone(IEnumSTATURL**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetFilter(LPCOLESTR, DWORD) override { return E_NOTIMPL; }

private:
    size_t m_nNext = 0;
};

constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer";

class URLBrowser : public UiTest
{
protected:
    // COM has to be initialised before a class can be registered. While the registration lasts,
    // creating the history object in this process reaches the fake, and the multiple-use flag lets
    // one registration serve several dialogs.
    URLBrowser()
    {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ::CoRegisterClassObject(CLSID_CUrlHistory, static_cast<IClassFactory*>(&history), CLSCTX_INPROC_SERVER,
                                REGCLS_MULTIPLEUSE, &m_nCookie);
        // Read before the next line replaces it, so that the destructor can put the user's own
        // folder back.
        m_strFavourites = explorer.GetString(L"Shell Folders", L"Favorites", L"");
        explorer.Set(L"Shell Folders", L"Favorites", ScratchFile(L"Favourites").c_str());
    }
    // Undoes the constructor in reverse order. The class is revoked while COM is still initialised
    // and while the fake still exists, since the members are destroyed only after this body.
    ~URLBrowser() override
    {
        explorer.Set(L"Shell Folders", L"Favorites", m_strFavourites);
        ::CoRevokeClassObject(m_nCookie);
        ::CoUninitialize();
    }

    // The name may include a subfolder, as in "Tools\Tracker.url". The answer is the full path of
    // the file.
    static std::wstring Shortcut(const std::wstring& name, const std::string& body)
    {
        return WriteScratchFile(L"Favourites\\" + name, body);
    }

    // The dialog is captured by reference and runs until it is answered, so it must outlive that
    // answer. The tree can be looked up only after the wait, when the window exists.
    HWND Open(BrowseFromURLDlg& dialog)
    {
        m_answer = user.Start([&dialog] { return dialog.DoModal(); });
        user.WaitUntil([] { return VisibleWindowTitled(L"Browse From URL...") != nullptr; });
        m_hTree = ::GetDlgItem(VisibleWindowTitled(L"Browse From URL..."), IDC_GAX_URL_TREE);
        return ::GetParent(m_hTree);
    }
    bool IsOpen() const { return !m_answer.IsDone(); }

    /// The texts of an item's children, or of the roots.
    std::vector<std::wstring> Children(HTREEITEM hParent = nullptr) const
    {
        std::vector<std::wstring> texts;
        HTREEITEM hItem = hParent ? TreeView_GetChild(m_hTree, hParent) : TreeView_GetRoot(m_hTree);
        for (; hItem; hItem = TreeView_GetNextSibling(m_hTree, hItem))
            texts.push_back(Text(hItem));
        return texts;
    }
    std::wstring Text(HTREEITEM hItem) const
    {
        // The zeroed buffer makes an item that cannot be read come out as an empty text. A text of
        // more than 259 characters is cut.
        wchar_t szText[260]{};
        TVITEMW item{TVIF_TEXT, hItem};
        item.pszText = szText;
        item.cchTextMax = 260;
        TreeView_GetItem(m_hTree, &item);
        return szText;
    }
    /// The item at a path of texts from a root.
    HTREEITEM Item(std::initializer_list<std::wstring_view> path) const
    {
        // Goes down one level for each text: {"History", "URL"} finds History among the roots and
        // then URL among its children. Of siblings with the same text the first is taken. A
        // missing item throws, because a null passed on to Children would list the roots instead.
        HTREEITEM hItem = nullptr;
        for (std::wstring_view text : path)
        {
            HTREEITEM hChild = hItem ? TreeView_GetChild(m_hTree, hItem) : TreeView_GetRoot(m_hTree);
            while (hChild && Text(hChild) != text)
                hChild = TreeView_GetNextSibling(m_hTree, hChild);
            if (!hChild)
                throw std::runtime_error("no such item");
            hItem = hChild;
        }
        return hItem;
    }
    /// Chooses an item with the keyboard, as far as the tree goes, and presses OK.
    void Choose(HTREEITEM hItem)
    {
        TreeView_SelectItem(m_hTree, hItem);
        user.Settle().Key(VK_RETURN);
    }

    KTRegistry explorer{HKEY_CURRENT_USER, kShellFolders};
    FakeHistory history;
    Outcome<INT_PTR> m_answer;
    HWND m_hTree = nullptr;

private:
    DWORD m_nCookie = 0;
    CString m_strFavourites;
};

TEST_F(URLBrowser, ListsFavouritesAndHistoryAndAnswersTheChosenAddress)
{
    // This shortcut has CR LF line ends and the others plain LF; both kinds must be read.
    Shortcut(L"Tools\\Tracker.url", "[InternetShortcut]\r\nURL=https://tracker.example.com/\r\n");
    Shortcut(L"Home.url", "[InternetShortcut]\nIconIndex=0\nURL=https://example.com/home\n");
    // This file and the next two must not be listed: one has its extension in capitals, one is no
    // shortcut and one is hidden.
    Shortcut(L"Shouting.URL", "[InternetShortcut]\nURL=https://example.com/loud\n");
    Shortcut(L"Notes.txt", "not a shortcut");
    const std::wstring hidden = Shortcut(L"Secret.url", "[InternetShortcut]\nURL=https://example.com/secret\n");
    ::SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN);
    WriteScratchFile(L"Visited\\Plan.url", "[InternetShortcut]\nURL=https://example.com/plan\n");
    std::wstring visited = ScratchFile(L"Visited");
    std::ranges::replace(visited, L'\\', L'/');
    history.urls = {L"http://example.com/search?q=ink", L"https://secure.example.com/",     L"mailto:ink@example.com",
                    L"ftp://files.example.com/",        L"http://example.com/search?q=ink", L"file:///" + visited};

    BrowseFromURLDlg dialog;
    Open(dialog);
    EXPECT_THAT(Children(), ElementsAre(L"Favourites", L"History"));
    EXPECT_THAT(Children(Item({L"Favourites"})), testing::UnorderedElementsAre(L"Tools", L"Home"));
    EXPECT_EQ(Children(Item({L"Favourites"})).front(), L"Tools"); // folders first
    EXPECT_THAT(Children(Item({L"Favourites", L"Tools"})), ElementsAre(L"Tracker"));
    EXPECT_THAT(Children(Item({L"History"})), ElementsAre(L"URL", L"Files"));
    EXPECT_THAT(
        Children(Item({L"History", L"URL"})),
        ElementsAre(L"http://example.com/search", L"https://secure.example.com/", L"http://example.com/search"));
    EXPECT_THAT(Children(Item({L"History", L"Files"})), ElementsAre(L"Plan"));

    // Folders and headings have no address.
    Choose(Item({L"Favourites", L"Tools"}));
    Choose(Item({L"History"}));
    EXPECT_TRUE(IsOpen());

    Choose(Item({L"Favourites", L"Tools", L"Tracker"}));
    user.WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(m_answer.Value(), IDOK);
    EXPECT_EQ(std::wstring(dialog.GetURL()), L"https://tracker.example.com/");
}

TEST_F(URLBrowser, AHistoryAddressOrAShortcutWithoutOneEndsTheDialog)
{
    const std::vector<std::pair<std::initializer_list<std::wstring_view>, std::wstring>> cases{
        {{L"History", L"URL", L"https://secure.example.com/"}, L"https://secure.example.com/"},
        {{L"Favourites", L"Blank"}, L""},
    };
    // With no URL line there is no address to answer, yet choosing the item still ends the dialog
    // with IDOK and an empty address.
    Shortcut(L"Blank.url", "[InternetShortcut]\nIconIndex=0\n");
    history.urls = {L"https://secure.example.com/"};
    for (const auto& [path, url] : cases)
    {
        BrowseFromURLDlg dialog;
        Open(dialog);
        Choose(Item(path));
        user.WaitUntil([&] { return !IsOpen(); });
        EXPECT_EQ(m_answer.Value(), IDOK);
        EXPECT_EQ(std::wstring(dialog.GetURL()), url);
    }
}

TEST_F(URLBrowser, AShortcutThatCannotBeReadKeepsTheDialogOpen)
{
    const std::wstring path = Shortcut(L"Locked.url", "[InternetShortcut]\nURL=https://example.com/locked\n");
    BrowseFromURLDlg dialog;
    Open(dialog);
    {
        // A share mode of 0 keeps everyone else from opening the file while this handle lives. The
        // lock is taken after Open, when the dialog is already up, so that it is the choice of the
        // item that meets it.
        const HANDLE hLock = ::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(hLock, INVALID_HANDLE_VALUE);
        // The failed read must raise exactly one contract report, counted while this object is in
        // scope.
        const ExpectedReports reports(Report::Contract);
        Choose(Item({L"Favourites", L"Locked"}));
        EXPECT_EQ(reports.Count(), 1);
        EXPECT_TRUE(IsOpen());
        ::CloseHandle(hLock);
    }
    // With the lock gone the same item works, so the failed attempt left the dialog usable.
    Choose(Item({L"Favourites", L"Locked"}));
    user.WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(std::wstring(dialog.GetURL()), L"https://example.com/locked");
}

/// A folder whose Inner\Up is a link back to it. The test sandbox makes one in each prefix, because Wine answers
/// that it made a link to a folder and makes none; elsewhere the system makes it.
std::wstring FolderWithALinkBackUp()
{
    const std::wstring sandboxed = L"C:\\fixtures\\link-loop";
    // The ready-made folder counts only if the link itself is there; otherwise one is built in the
    // scratch folder.
    if (::GetFileAttributesW((sandboxed + L"\\Inner\\Up").c_str()) != INVALID_FILE_ATTRIBUTES)
        return sandboxed;
    const std::wstring folder = ScratchFile(L"Looped");
    // Inner has to exist before a link can be made in it. Making the link can fail, for instance
    // where the user lacks the right to do so, and the test therefore asserts that it exists
    // before going on.
    fs::create_directories(folder + L"\\Inner");
    ::CreateSymbolicLinkW((folder + L"\\Inner\\Up").c_str(), folder.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    return folder;
}

TEST_F(URLBrowser, ALinkBackUpIsListedButNotEntered)
{
    const std::wstring favourites = FolderWithALinkBackUp();
    ASSERT_NE(::GetFileAttributesW((favourites + L"\\Inner\\Up").c_str()), INVALID_FILE_ATTRIBUTES);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the dialog reads it.
    std::ofstream(fs::path(favourites + L"\\Inner\\Deep.url"), std::ios::binary)
        << "[InternetShortcut]\nURL=https://example.com/deep\n";
    // Replaces the scratch folder that the constructor set; the destructor still restores the
    // user's own.
    explorer.Set(L"Shell Folders", L"Favorites", favourites.c_str());
    // The same folder serves as favourites and as a visited address, so both branches of the tree
    // meet the link. The backslashes stay in this address, unlike in the first test.
    history.urls = {L"file:///" + favourites};
    const std::wstring root = fs::path(favourites).filename().wstring(); // the tree names it after the folder
    BrowseFromURLDlg dialog;
    Open(dialog);
    EXPECT_THAT(Children(Item({root, L"Inner"})), ElementsAre(L"Up", L"Deep"));
    // Entering the link would show Inner again, with another Up inside it, and so on without end.
    EXPECT_THAT(Children(Item({root, L"Inner", L"Up"})), ElementsAre());
    EXPECT_THAT(Children(Item({L"History", L"Files", L"Inner", L"Up"})), ElementsAre());
    user.Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
}
} // namespace
