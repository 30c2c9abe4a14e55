/*
 * Checks that the registry wrapper and the application's profile functions work on one store, kept
 * either in an INI file or under a scratch registry key. The fixture chooses the store from the
 * test parameter, so the parameterised tests run once for each kind. The last test builds the
 * wrapper on a key directly, then makes the store's file impossible to create.
 */
#include <support/Support.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/File.h>

namespace
{
/// The parameter says whether the application keeps its profile in an INI file.
class AppRegistry : public testing::TestWithParam<bool>
{
protected:
    // Members are initialised before this body runs, in declaration order. The application
    // therefore exists when the registry object is fetched, and that object must follow the store
    // chosen here afterwards.
    AppRegistry()
    {
        app.SetProfileStore(GetParam() ? CProfileStore::InFile(ScratchFile(L"Settings.ini"))
                                       : CProfileStore::InRegistry(HKEY_CURRENT_USER, ScratchKey()));
    }

    CWinApp app;
    KTRegistry& registry = *KTAppRegistry::GetAppUser();
};

INSTANTIATE_TEST_SUITE_P(Store, AppRegistry, testing::Bool());

TEST_P(AppRegistry, SharesItsValuesWithTheProfile)
{
    EXPECT_TRUE(registry.Set(L"Layouts\\Main-Summary", L"Bars", -3));
    EXPECT_EQ(static_cast<int>(app.GetProfileInt(L"Layouts\\Main-Summary", L"Bars", 0)), -3);

    app.WriteProfileString(L"History", L"File1", L"Größe.txt");
    EXPECT_STREQ(registry.GetString(L"History", L"File1"), L"Größe.txt");
}

TEST_P(AppRegistry, TellsEmptyFromAbsentAndDeletesOnlyWhatIsNamed)
{
    registry.Set(L"History", L"File1", L"");
    // A stored 0 is read back below with a default of -1, so it cannot be mistaken for a missing
    // value.
    registry.Set(L"History", L"Count", 0);
    CString strText = L"old";
    EXPECT_TRUE(registry.Get(L"History", L"File1", strText) && strText.IsEmpty());

    EXPECT_TRUE(registry.DeleteValue(L"History", L"File1"));
    EXPECT_FALSE(registry.Get(L"History", L"File1", strText));
    EXPECT_EQ(registry.GetInt(L"History", L"Count", -1), 0);

    EXPECT_TRUE(registry.DeleteKey(L"History"));
    EXPECT_EQ(registry.GetInt(L"History", L"Count", -1), -1);
}

TEST_P(AppRegistry, StoresAWholeMemoryFileDirectlyUnderTheKey)
{
    constexpr BYTE kBytes[] = {0, 0xFF, '\n', 7};
    CMemFile saved(kBytes);
    // With the position at the end, storing only what follows it would write nothing.
    saved.SeekToEnd();
    EXPECT_TRUE(registry.Set(nullptr, L"Data", saved));

    CSharedFile loaded;
    // These 16 bytes must be replaced by the 4 stored ones, not just overwritten at the front.
    loaded.Write("something longer", 16);
    ASSERT_TRUE(registry.Get(nullptr, L"Data", loaded));
    EXPECT_TRUE(std::ranges::equal(loaded.GetBytes(), kBytes));
    EXPECT_EQ(loaded.GetPosition(), 0u);
}

TEST(RegistryKey, ReadsBelowItsOwnPathAndReportsAFailedWrite)
{
    const CString strKey = ScratchKey();
    KTRegistry(HKEY_CURRENT_USER, strKey).Set(L"Explorer\\Folders", L"Favorites", L"C:\\Links");
    EXPECT_STREQ(KTRegistry(HKEY_CURRENT_USER, strKey + L"\\Explorer").GetString(L"Folders", L"Favorites"),
                 L"C:\\Links");

    CWinApp app;
    // A plain file stands where the path needs a folder, so the INI file cannot be created and the
    // write must fail.
    app.SetProfileStore(CProfileStore::InFile(WriteScratchFile(L"NotAFolder", "") + L"\\Settings.ini"));
    EXPECT_FALSE(KTAppRegistry::GetAppUser()->Set(L"Bars", L"Count", 1));
}
} // namespace
