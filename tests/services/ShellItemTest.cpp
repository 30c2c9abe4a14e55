/*
 * Checks what a shell item says about its contents, its icons and the place it leads to. One test
 * lists a folder and then uses a copy after the original is gone; the other compares a plain file
 * with an internet shortcut and a path that does not exist.
 */
#include <support/Support.h>

#include <OrvelCommon/KTPidl.h>

#include <filesystem>

namespace
{
constexpr KTPidl::ChildFlags kAll = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;

TEST(ShellItem, AFolderListsItsChildrenFoldersFirstAndCopiesStandAlone)
{
    // The files are written in reverse order, so the sorted list below cannot come from the order
    // of creation.
    WriteScratchFile(L"Shelf\\b.txt", "b");
    WriteScratchFile(L"Shelf\\a.txt", "a");
    std::filesystem::create_directories(ScratchFile(L"Shelf\\z"));
    std::unique_ptr<KTPidl> pShelf = KTPidl::CreatePidl(ScratchFile(L"Shelf").c_str());
    ASSERT_TRUE(pShelf);
    EXPECT_TRUE(pShelf->HasChildren(kAll));
    EXPECT_FALSE(pShelf->IsLink());

    std::vector<CString> names;
    for (const auto& pChild : pShelf->GetAllChildren(kAll, true))
        names.push_back(pChild->GetTopPath());
    EXPECT_THAT(names, testing::ElementsAre(L"z", L"a.txt", L"b.txt"));
    EXPECT_EQ(pShelf->GetAllChildren(SHCONTF_FOLDERS, false).size(), 1u);

    const KTPidl copy = *pShelf;
    // Destroying the original first shows that the copy does not lean on its data.
    pShelf.reset();
    EXPECT_EQ(copy.GetParsePath().CompareNoCase(ScratchFile(L"Shelf").c_str()), 0);
    // Neither index can pass the checks below unless the call sets it, since -2 is below 0.
    int nNormal = -2, nOpen = -2;
    copy.GetImageIndices(nNormal, nOpen);
    EXPECT_GE(nNormal, 0);
    EXPECT_GE(nOpen, 0);
}

TEST(ShellItem, AFileHasNoChildrenAndOnlyAShortcutLeadsAnywhere)
{
    const auto pFile = KTPidl::CreatePidl(WriteScratchFile(L"Plain.txt", "plain").c_str());
    ASSERT_TRUE(pFile);
    EXPECT_FALSE(pFile->HasChildren(kAll));
    EXPECT_TRUE(pFile->GetAllChildren(kAll, true).empty());
    EXPECT_FALSE(pFile->IsLink());
    EXPECT_EQ(pFile->GetLinkTarget(), L"");

    const auto pShortcut = KTPidl::CreatePidl(
        WriteScratchFile(L"Ferry.URL", "[InternetShortcut]\r\nURL=https://ferry.example/\r\n").c_str());
    ASSERT_TRUE(pShortcut);
    EXPECT_TRUE(pShortcut->IsLink());
    EXPECT_EQ(pShortcut->GetLinkTarget(), L"https://ferry.example/");
    // The top path is the name as displayed, here without the shortcut's extension.
    EXPECT_EQ(pShortcut->GetTopPath(), L"Ferry");

    EXPECT_FALSE(KTPidl::CreatePidl(ScratchFile(L"Nowhere\\at-all.txt").c_str()));
}
} // namespace
