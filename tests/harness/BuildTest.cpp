#include "HarnessIds.h"

#include <support/Support.h>

namespace
{
std::wstring StringIn(HMODULE hModule, UINT nID)
{
    wchar_t szText[64] = {};
    LoadStringW(hModule, nID, szText, std::size(szText));
    return szText;
}

TEST(Build, ResourceScriptsAreUtf8AndShareStringBlocks)
{
    EXPECT_EQ(StringIn(nullptr, IDS_GREETING), L"Gr\u00FC\u00DFe\u2026 \u2713");
    EXPECT_EQ(StringIn(nullptr, IDS_FAREWELL), L"Goodbye");
    EXPECT_EQ(SizeofResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_NOTE), RT_RCDATA)), strlen("A note"));
}

TEST(Build, FixturesLoadOnlyWhenAskedForByPath)
{
    EXPECT_EQ(LoadLibraryW(L"Words.dll"), nullptr);

    HMODULE hWords = LoadLibraryW(FixturePath(L"Words.dll").c_str());
    EXPECT_EQ(StringIn(hWords, IDS_GREETING), L"Bonjour");
    FreeLibrary(hWords);

    HMODULE hGreeter = LoadLibraryW(FixturePath(L"Greeter.dll").c_str());
    EXPECT_NE(GetProcAddress(hGreeter, "Answer"), nullptr);
    FreeLibrary(hGreeter);
}
} // namespace
