/*
 * Tests what the library finds around it at start-up: its own resources or those of a localisation
 * module, the Windows version, visual themes and an optional theme library. WithInstalled puts a
 * prepared DLL in place under the name the library looks for and runs the checks while it is
 * there. Two small readers, for all resources of a module and for the version data of a file,
 * allow the built DLLs to be compared with each other. Dialog templates are read through TitleOf,
 * which also checks whether loading succeeds.
 */
#include <support/Installed.h>
#include <support/Support.h>

#include "Drawn.h"
#include "ModuleIds.h"

#include <OrvelFramework/Module.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/foundation/DialogTemplateEx.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>
#include <OrvelUI/resources/foundation/FoundationIds.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// The theme manager is one instance for the whole process, so without this a test could be given
// themes that an earlier one had opened.
const AfterEveryTest forgetThemes([] { GAXThemeManager::Instance().DeleteCache(); });

// Expects loading to fail for IDD_NO_TEMPLATE and to succeed for any other template. After a
// failed load the title is empty.
CString TitleOf(HINSTANCE hModule, UINT nID)
{
    CDialogTemplateEx dialog;
    EXPECT_EQ(dialog.Load(hModule, MAKEINTRESOURCE(nID)) != FALSE, nID != IDD_NO_TEMPLATE);
    return dialog.GetTitle();
}

TEST(StartUp, TheLibraryJoinsTheChainWithItsOwnResources)
{
    const HMODULE hLibrary = GetModuleHandle(L"OrvelUIU.dll");
    EXPECT_EQ(GAXResourceModule(), hLibrary);
    EXPECT_THAT(AfxGetCodeModules(), testing::Contains(hLibrary));
    EXPECT_GT(GAXLoadPng(IDR_GAX_SIZE_GRIP)->GetWidth(), 0);
    // The plain form searches the library's resource module and not the host, so the host's string
    // is found only when its handle is passed.
    EXPECT_STREQ(GAXLoadString(IDS_IN_THE_HOST), L"");
    EXPECT_STREQ(GAXLoadStringFrom(IDS_IN_THE_HOST, AfxGetInstanceHandle()), L"The host's own");
}

TEST(StartUp, ALocalisationModuleReplacesThem)
{
    WithInstalled(L"OrvelUILoc.dll", L"OrvelUILoc.dll", [] {
        EXPECT_EQ(GAXResourceModule(), GetModuleHandle(L"OrvelUILoc.dll"));
        EXPECT_EQ(AfxFindStringResourceHandle(IDS_TRANSLATED), GAXResourceModule());
        EXPECT_STREQ(GAXLoadString(IDS_TRANSLATED), L"Schließen");
        EXPECT_STREQ(TitleOf(GAXResourceModule(), IDD_PLAIN_TEMPLATE), L"Seitenlayout");
        // A missing image comes back as an object without width, not as a null pointer.
        EXPECT_EQ(GAXLoadPng(IDR_GAX_SIZE_GRIP)->GetWidth(), 0) << "what it lacks is not taken from the library";
    });
}

/// Each resource of a module but its version, by type, name and language, with its bytes.
class ResourceList
{
public:
    // The list is complete when the constructor returns: types, names and languages are enumerated
    // in nested callbacks, each of which receives this object through pList.
    explicit ResourceList(HMODULE hModule)
    {
        EnumResourceTypesW(hModule, &ResourceList::OnType, reinterpret_cast<LONG_PTR>(this));
    }

    using Key = std::tuple<std::wstring, std::wstring, WORD>;
    std::map<Key, std::string> m_resources;

private:
    // A resource is identified either by a number packed into the pointer or by a string. A number
    // must not be read as a pointer to text, so it is written out in decimal.
    static std::wstring KeyOf(LPCWSTR pszName)
    {
        return IS_INTRESOURCE(pszName) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(pszName)) : std::wstring(pszName);
    }

    // Returning true for the version goes on to the next type without listing it. RT_VERSION is a
    // number packed into a pointer, so comparing the pointers is enough.
    static BOOL CALLBACK OnType(HMODULE hModule, LPWSTR pszType, LONG_PTR pList)
    {
        return pszType == RT_VERSION || EnumResourceNamesW(hModule, pszType, &ResourceList::OnName, pList);
    }

    static BOOL CALLBACK OnName(HMODULE hModule, LPCWSTR pszType, LPWSTR pszName, LONG_PTR pList)
    {
        return EnumResourceLanguagesW(hModule, pszType, pszName, &ResourceList::OnLanguage, pList);
    }

    static BOOL CALLBACK OnLanguage(HMODULE hModule, LPCWSTR pszType, LPCWSTR pszName, WORD wLanguage, LONG_PTR pList)
    {
        const HRSRC hInfo = FindResourceExW(hModule, pszType, pszName, wLanguage);
        const auto* pBytes = static_cast<const char*>(LockResource(LoadResource(hModule, hInfo)));
        // Copies the bytes, so the list does not depend on the module's memory. The length has to
        // be given, since resources are binary and may contain zeros.
        reinterpret_cast<ResourceList*>(pList)->m_resources[{KeyOf(pszType), KeyOf(pszName), wLanguage}].assign(
            pBytes, SizeofResource(hModule, hInfo));
        return TRUE;
    }
};

TEST(StartUp, TheBuiltLocalisationModuleHoldsEveryResourceOfTheLibrary)
{
    WithInstalled(L"BuiltLocalisation.dll", L"OrvelUILoc.dll", [] {
        const HMODULE hLocalisation = GetModuleHandle(L"OrvelUILoc.dll");
        ASSERT_EQ(GAXResourceModule(), hLocalisation);
        const ResourceList library(GetModuleHandle(L"OrvelUIU.dll"));
        const ResourceList localisation(hLocalisation);
        // Two empty lists would be equal too, so the comparison below means something only if the
        // library's resources were really listed.
        EXPECT_GT(library.m_resources.size(), 100u);
        // Comparing inside EXPECT_TRUE keeps a failure to one sentence; EXPECT_EQ would print the
        // contents of both maps.
        EXPECT_TRUE(localisation.m_resources == library.m_resources) << "they hold different resources";
    });
}

/// What a file's version resource says, in the language that the build writes it in.
class VersionOf
{
public:
    explicit VersionOf(const std::wstring& path) : m_bytes(::GetFileVersionInfoSizeW(path.c_str(), nullptr))
    {
        // A file without version data has size 0, and the object then counts as not found.
        m_bFound = !m_bytes.empty() && ::GetFileVersionInfoW(path.c_str(), 0, DWORD(m_bytes.size()), m_bytes.data());
    }

    bool Found() const { return m_bFound; }

    // Returns a copy, as the queried pointer leads into m_bytes. Without usable data all fields
    // are zero, so a comparison with a real version fails.
    VS_FIXEDFILEINFO Fixed() const
    {
        void* pFixed = nullptr;
        UINT nLength = 0;
        if (!m_bFound || !::VerQueryValueW(m_bytes.data(), L"\\", &pFixed, &nLength) ||
            nLength < sizeof(VS_FIXEDFILEINFO))
            return {};
        return *static_cast<const VS_FIXEDFILEINFO*>(pFixed);
    }

    // Empty when the entry does not exist, which the caller cannot tell from an entry without
    // text.
    std::wstring Text(const std::wstring& name) const
    {
        void* pText = nullptr;
        UINT nLength = 0;
        const std::wstring query = L"\\StringFileInfo\\040904B0\\" + name;
        if (!m_bFound || !::VerQueryValueW(m_bytes.data(), query.c_str(), &pText, &nLength) || nLength == 0)
            return {};
        return static_cast<const wchar_t*>(pText);
    }

private:
    std::vector<BYTE> m_bytes;
    bool m_bFound = false;
};

// The module must be loaded already: for a null handle Windows returns the path of the running
// program.
std::wstring PathOf(LPCWSTR pszLoaded)
{
    wchar_t szPath[MAX_PATH] = {};
    ::GetModuleFileNameW(GetModuleHandle(pszLoaded), szPath, MAX_PATH);
    return szPath;
}

TEST(StartUp, EveryDllOfTheLibraryNamesItselfAndOneVersionOfTheProduct)
{
    // Each path goes with the name the file must give itself. The localisation module lies among
    // the fixtures under another name and still has to call itself OrvelUILoc.dll.
    const std::pair<std::wstring, std::wstring> dlls[] = {
        {PathOf(L"OrvelUIU.dll"), L"OrvelUIU.dll"},
        {PathOf(L"OrvelFrameworkU.dll"), L"OrvelFrameworkU.dll"},
        {PathOf(L"OrvelKernelU.dll"), L"OrvelKernelU.dll"},
        {PathOf(L"Orvel2DU.dll"), L"Orvel2DU.dll"},
        {PathOf(L"OrvelCommonU.dll"), L"OrvelCommonU.dll"},
        {PathOf(L"OrvelACCU.dll"), L"OrvelACCU.dll"},
        {FixturePath(L"BuiltLocalisation.dll"), L"OrvelUILoc.dll"},
    };
    // The first DLL sets the version for all others. The check for a major number of at least 1
    // also catches a version that could not be read, which would be zero.
    const VS_FIXEDFILEINFO library = VersionOf(dlls[0].first).Fixed();
    EXPECT_GE(HIWORD(library.dwFileVersionMS), 1u);
    for (const auto& [path, name] : dlls)
    {
        SCOPED_TRACE(ToUtf8(name));
        const VersionOf version(path);
        ASSERT_TRUE(version.Found());
        const VS_FIXEDFILEINFO fixed = version.Fixed();
        EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed.dwFileType, DWORD{VFT_DLL});
        EXPECT_EQ(std::tie(fixed.dwFileVersionMS, fixed.dwFileVersionLS),
                  std::tie(library.dwFileVersionMS, library.dwFileVersionLS));
        EXPECT_EQ(std::tie(fixed.dwProductVersionMS, fixed.dwProductVersionLS),
                  std::tie(library.dwFileVersionMS, library.dwFileVersionLS));

        // Each DWORD holds two parts of the version. With 0x00030002 and 0x00010000 the text is
        // 3.2.1; the fourth part is left out of the text but is covered by the comparisons above.
        const std::wstring number = std::to_wstring(HIWORD(fixed.dwFileVersionMS)) + L"." +
                                    std::to_wstring(LOWORD(fixed.dwFileVersionMS)) + L"." +
                                    std::to_wstring(HIWORD(fixed.dwFileVersionLS));
        EXPECT_EQ(version.Text(L"FileVersion"), number);
        EXPECT_EQ(version.Text(L"ProductVersion"), number);
        EXPECT_EQ(version.Text(L"ProductName"), L"OrvelUI");
        EXPECT_EQ(version.Text(L"OriginalFilename"), name);
        EXPECT_EQ(version.Text(L"InternalName"), name);
        EXPECT_THAT(version.Text(L"FileDescription"), testing::StartsWith(L"OrvelUI "));
    }
}

TEST(DialogTemplates, GiveTheirCaptionInEitherFormat)
{
    EXPECT_STREQ(TitleOf(AfxGetInstanceHandle(), IDD_PLAIN_TEMPLATE), L"Layout");
    EXPECT_STREQ(TitleOf(GAXResourceModule(), IDD_EXTENDED_TEMPLATE), L"Units\nHow lengths are shown");
    EXPECT_STREQ(TitleOf(AfxGetInstanceHandle(), IDD_NO_TEMPLATE), L"");
}

TEST(WindowsVersions, AreClassifiedByNumberAndPlatform)
{
    // Columns are major, minor, platform and expected class. The platform matters as much as the
    // number: 4.0 is class 1 on platform 1 and class 5 on platform 2. Class 10 takes what has no
    // class of its own, such as 5.2, 6.2, or 6.1 on platform 1.
    const DWORD rows[][4] = {{4, 0, 1, 1}, {4, 10, 1, 2}, {4, 90, 1, 3}, {3, 51, 2, 4}, {4, 0, 2, 5},  {5, 0, 2, 6},
                             {5, 1, 2, 7}, {6, 0, 2, 8},  {6, 1, 2, 9},  {5, 2, 2, 10}, {6, 2, 2, 10}, {6, 1, 1, 10}};
    for (const auto& [dwMajor, dwMinor, dwPlatform, dwClass] : rows)
    {
        GAXVersionRecord record{{.dwMajorVersion = dwMajor, .dwMinorVersion = dwMinor, .dwPlatformId = dwPlatform}};
        EXPECT_EQ(GAXClassifyWindowsVersion(record), static_cast<int>(dwClass));
    }
    EXPECT_TRUE(GAXIsWindowsXPOrLater());
    EXPECT_TRUE(GAXIsWindows2000OrLater());
    EXPECT_FALSE(GAXIsWindows95Family());
}

TEST(Themes, AreSharedUntilTheCacheIsDeleted)
{
    const HostWindow host;
    GAXThemeManager& themes = GAXThemeManager::Instance();
    const HTHEME hToolbar = themes.GetTheme(*CWnd::FromHandle(host), L"Toolbar");
    ASSERT_TRUE(hToolbar);
    EXPECT_NE(themes.GetTheme(nullptr, L"BUTTON"), hToolbar);
    EXPECT_FALSE(themes.GetTheme(nullptr, L"NoSuchClass"));

    // Switching the styles off does not reach what is already cached. The same handle is returned,
    // for another spelling of the name and without a window, until the cache is deleted.
    SetVisualStyles(false);
    EXPECT_TRUE(themes.IsXPThemed());
    EXPECT_EQ(themes.GetTheme(nullptr, L"TOOLBAR"), hToolbar);
    themes.DeleteCache();
    EXPECT_FALSE(themes.IsXPThemed());
    EXPECT_FALSE(themes.GetTheme(nullptr, L"TOOLBAR"));
}

// The value is set beforehand to show that a failed call leaves the caller's variable alone.
void ExpectNoThemeLibrary()
{
    DWORD dwValue = 42;
    EXPECT_FALSE(GAXXTPMetrics::LoadXTPLibrary());
    EXPECT_FALSE(GAXXTPMetrics::GetXTPTheme(&dwValue));
    EXPECT_FALSE(GAXXTPMetrics::GetXTPColour(1000, &dwValue));
    EXPECT_EQ(dwValue, 42u);
}

TEST(ThemeLibrary, IsNotUsedWhenItIsMissingOrHasNoTheme)
{
    WithInstalled(L"IdleThemeLibrary.dll", L"OrvelXTPU.dll", ExpectNoThemeLibrary);
    // Once more with nothing installed, so nothing of the idle library may have stayed behind.
    ExpectNoThemeLibrary();
}

TEST(ThemeLibrary, IsNotUsedWithoutItsFunctions)
{
    // Takes the localisation fixture as a DLL that can be loaded under the right name but does not
    // offer the functions.
    WithInstalled(L"OrvelUILoc.dll", L"OrvelXTPU.dll", ExpectNoThemeLibrary);
}

TEST(ThemeLibrary, ColoursTheSystemGlass)
{
    WithInstalled(L"OrvelXTPU.dll", L"OrvelXTPU.dll", [] {
        // Has to come before the first real query: a null pointer is turned down without loading
        // the library, which the next line could not show once it was loaded.
        EXPECT_FALSE(GAXXTPMetrics::GetXTPColour(1000, nullptr));
        EXPECT_FALSE(GetModuleHandle(L"OrvelXTPU.dll"));

        DWORD dwTheme = 0;
        EXPECT_TRUE(GAXXTPMetrics::GetXTPTheme(&dwTheme));
        EXPECT_EQ(dwTheme, 7u);

        constexpr CRect rc(0, 0, 40, 20);
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        // Only the start of the first half keeps the system's window colour. The outline, the
        // second half and the common end colour come from the theme library.
        EXPECT_EQ(Drawn(40, 20, [&](CDC& dc) { GAXUtil::DrawSystemGlass(dc, rc, true); }),
                  Drawn(40, 20, [&](CDC& dc) { GAXUtil::DrawGlass(dc, rc, 1066, window, 1017, 1019, true); }));
    });
}
} // namespace
