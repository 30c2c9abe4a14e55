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
    EXPECT_EQ(pParent->GetJoinedPath().CompareNoCase(pFamily->GetJoinedPath()), 0);
    EXPECT_NE(pApple->GetJoinedPath().CompareNoCase(pPear->GetJoinedPath()), 0);
    EXPECT_EQ(pApple->Clone()->GetJoinedPath(), pApple->GetJoinedPath());
    EXPECT_TRUE(pApple->GetDisplayPath().Right(5) == L"Apple");

    int nLevels = 0;
    for (auto pLevel = pApple->Clone(); pLevel; pLevel = pLevel->GetParentPidl())
        ++nLevels;
    EXPECT_GT(nLevels, 2);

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

    std::filesystem::remove_all(ScratchFile(L"Passing"));
    EXPECT_FALSE(pPassing->Exists());
    EXPECT_FALSE(pFile->Exists());
}
} // namespace
