/*
 * Exercises shell item objects made from real folders and files in the scratch directory. The
 * tests walk from an item up to the top of the shell's namespace, compare siblings, and check that
 * answers about existence follow the disk. They also cover what an item hands out: tree view data,
 * a drop target and a data object. Creation can yield null, so the results are asserted before
 * use.
 */
#include <support/Support.h>

#include <OrvelCommon/KTPidl.h>

#include <filesystem>

namespace
{
TEST(ShellItemFamily, ParentsLeadToTheTopAndJoinedPathsTellItemsApart)
{
    std::filesystem::create_directories(ScratchFile(L"Family\\Apple"));
    std::filesystem::create_directories(ScratchFile(L"Family\\Pear"));
    const auto pApple = KTPidl::CreatePidl(ScratchFile(L"Family\\Apple").c_str());
    const auto pPear = KTPidl::CreatePidl(ScratchFile(L"Family\\Pear").c_str());
    const auto pFamily = KTPidl::CreatePidl(ScratchFile(L"Family").c_str());
    ASSERT_TRUE(pApple && pPear && pFamily);

    const auto pParent = pApple->GetParentPidl();
    ASSERT_TRUE(pParent);
    // Paths are compared without regard to case, because the shell may spell a folder differently
    // from the path that was passed in.
    EXPECT_EQ(pParent->GetJoinedPath().CompareNoCase(pFamily->GetJoinedPath()), 0);
    EXPECT_NE(pApple->GetJoinedPath().CompareNoCase(pPear->GetJoinedPath()), 0);
    EXPECT_EQ(pApple->Clone()->GetJoinedPath(), pApple->GetJoinedPath());
    EXPECT_TRUE(pApple->GetDisplayPath().Right(5) == L"Apple");

    // The count includes the item itself. The loop ends because the topmost item has no parent and
    // returns null.
    int nLevels = 0;
    for (auto pLevel = pApple->Clone(); pLevel; pLevel = pLevel->GetParentPidl())
        ++nLevels;
    EXPECT_GT(nLevels, 2);

    // The result is exactly -1, 0 or 1, with Apple before Pear, and a clone compares equal to its
    // source.
    EXPECT_EQ(KTPidl::ComparePidls(*pApple, *pPear), -1);
    EXPECT_EQ(KTPidl::ComparePidls(*pPear, *pApple), 1);
    EXPECT_EQ(KTPidl::ComparePidls(*pApple, *pApple->Clone()), 0);
}

TEST(ShellItemFamily, AFolderThatGoesNoLongerExists)
{
    std::filesystem::create_directories(ScratchFile(L"Passing\\Inner"));
    const auto pPassing = KTPidl::CreatePidl(ScratchFile(L"Passing").c_str());
    const auto pFile = KTPidl::CreatePidl(WriteScratchFile(L"Passing\\Note.txt", "n").c_str());
    ASSERT_TRUE(pPassing && pFile);
    EXPECT_TRUE(pPassing->Exists());
    EXPECT_TRUE(pPassing->IsFileSystemFolder());
    EXPECT_FALSE(pFile->IsFileSystemFolder());
    EXPECT_TRUE(pPassing->MightHaveChildren(false));
    EXPECT_FALSE(pFile->MightHaveChildren(true));

    // Both objects were made while the folder was there, so Exists has to look again instead of
    // relying on what was true at creation.
    std::filesystem::remove_all(ScratchFile(L"Passing"));
    EXPECT_FALSE(pPassing->Exists());
    EXPECT_FALSE(pFile->Exists());
}

TEST(ShellItemFamily, ATreeItemShowsTheNameAndIconsAndHoldsTheObject)
{
    std::filesystem::create_directories(ScratchFile(L"Shelf\\Jars"));
    const auto pJars = KTPidl::CreatePidl(ScratchFile(L"Shelf\\Jars").c_str());
    ASSERT_TRUE(pJars);
    // Three characters leave room for two letters and the terminator, so "Jars" becomes "Ja".
    wchar_t szText[3] = L"";
    TVITEMW item{};
    pJars->FillTreeItem(item, szText, 3);
    EXPECT_STREQ(szText, L"Ja"); // cut to the buffer
    EXPECT_EQ(item.pszText, szText);
    // The tree item carries the plain address while the smart pointer keeps ownership, so the
    // object must outlive a tree item that refers to it.
    EXPECT_EQ(item.lParam, reinterpret_cast<LPARAM>(pJars.get()));
    EXPECT_EQ(item.mask & (TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM),
              static_cast<UINT>(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM));
}

TEST(ShellItemFamily, TheShellsDropTargetAndDataObjectStayTheObjects)
{
    std::filesystem::create_directories(ScratchFile(L"Shelf\\Jars"));
    auto pJars = KTPidl::CreatePidl(ScratchFile(L"Shelf\\Jars").c_str());
    ASSERT_TRUE(pJars);
    IDataObject* pData = pJars->GetDataObject(nullptr);
    ASSERT_TRUE(pData);
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(pData->QueryGetData(&format), S_OK);
    if (IDropTarget* pTarget = pJars->GetDropTarget(nullptr))
    {
        // This extra reference keeps the target alive past ReleaseDropTarget. The count then
        // reaches 0 only if the object gave back its own reference.
        pTarget->AddRef();
        pJars->ReleaseDropTarget();
        EXPECT_EQ(pTarget->Release(), 0u); // the object's reference was given back
    }
    pJars->ReleaseDropTarget(); // twice is harmless
    pJars.reset();              // and the data object goes with it
}
} // namespace
