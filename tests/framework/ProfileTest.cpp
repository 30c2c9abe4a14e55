#include <support/Support.h>

#include <OrvelFramework/App.h>

namespace
{
enum class Kept
{
    InRegistry,
    InFile
};

class Profile : public testing::TestWithParam<Kept>
{
protected:
    const CProfileStore store = GetParam() == Kept::InRegistry
                                    ? CProfileStore::InRegistry(HKEY_CURRENT_USER, ScratchKey().c_str())
                                    : CProfileStore::InFile(ScratchFile(L"Settings.ini").c_str());
};

INSTANTIATE_TEST_SUITE_P(Stores, Profile, testing::Values(Kept::InRegistry, Kept::InFile));

TEST_P(Profile, ValuesComeBackAsTheyWereWritten)
{
    for (const CString& text : {CString(), CString(L" padded "), CString(L"\"quoted\""), CString(L"a=b;c"),
                                CString(L"Ωμέγα 色"), CString(L'x', 5000)})
    {
        EXPECT_TRUE(store.WriteString(L"Bars\\Layout", L"Text", text));
        EXPECT_EQ(store.ReadString(L"Bars\\Layout", L"Text"), text);
    }
    for (const DWORD dwValue : {0u, 42u, 0x80000000u, 0xFFFFFFFFu})
    {
        EXPECT_TRUE(store.WriteInt(L"Bars", L"Number", dwValue));
        EXPECT_EQ(store.ReadInt(L"Bars", L"Number"), dwValue);
    }
    std::vector<BYTE> bytes(3000);
    std::ranges::generate(bytes, [n = 0]() mutable { return static_cast<BYTE>(n++); });
    EXPECT_TRUE(store.WriteBinary(nullptr, L"Data", bytes));
    EXPECT_EQ(store.ReadBinary(nullptr, L"Data"), bytes);
}

TEST_P(Profile, AnAbsentValueOrOneOfAnotherKindReadsAsNothing)
{
    store.WriteString(L"Bars", L"Text", L"12 monkeys");
    EXPECT_FALSE(store.ReadString(L"Bars", L"Other"));
    EXPECT_FALSE(store.ReadString(L"Other", L"Text"));
    EXPECT_FALSE(store.ReadInt(L"Bars", L"Text"));
    EXPECT_FALSE(store.ReadBinary(L"Bars", L"Text"));
}

TEST_P(Profile, TheApplicationDeletesEntriesAndWholeSectionsButNoNeighbours)
{
    CWinApp app;
    app.SetProfileStore(store);
    for (const LPCWSTR pszSection : {L"Layout", L"Layout\\Tabs", L"Layout-Bar0"})
        app.WriteProfileInt(pszSection, L"Valid", -7);
    app.WriteProfileString(L"Layout-Bar0", L"Name", L"Tools");

    EXPECT_TRUE(app.WriteProfileString(L"Layout-Bar0", L"Name", nullptr));
    EXPECT_TRUE(app.WriteProfileString(L"Layout", nullptr, nullptr));
    EXPECT_FALSE(store.DeleteSection(L""));

    EXPECT_EQ(app.GetProfileString(L"Layout-Bar0", L"Name", L"gone"), L"gone");
    EXPECT_EQ(app.GetProfileInt(L"Layout", L"Valid", 1), 1u);
    EXPECT_EQ(app.GetProfileInt(L"Layout\\Tabs", L"Valid", 1), 1u);
    EXPECT_EQ(store.ReadInt(L"Layout-Bar0", L"Valid"), static_cast<DWORD>(-7));
}

TEST(ProfileFile, RefusesWhatItCannotKeep)
{
    const CProfileStore store = CProfileStore::InFile(ScratchFile(L"Settings.ini").c_str());
    EXPECT_FALSE(store.WriteString(L"Bars", L"Name", L"Tools\r\nValid=1"));
    EXPECT_FALSE(store.WriteInt(L"Bars]\n[Other", L"Valid", 1));
    EXPECT_FALSE(store.WriteInt(L"Bars", L"Valid=1", 1));
    EXPECT_FALSE(store.ReadInt(L"Bars", L"Valid"));
    EXPECT_FALSE(CProfileStore::InFile(ScratchFile(L"No folder\\Settings.ini").c_str()).WriteInt(L"Bars", L"Valid", 1));
}
} // namespace
