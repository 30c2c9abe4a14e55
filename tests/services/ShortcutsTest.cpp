/*
 * Checks how commands are described by their keys and how the store of shortcut profiles copes
 * with damaged data. The first tests put an accelerator table in a frame, make it the
 * application's main window and ask for the text of a command's key. The last test edits the store
 * behind the module's back and sets the store key again so that the change is read. Declarations
 * and the store key are shared by the whole process, so that test resets the declarations before
 * and after.
 */
#include <support/Support.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelShortcuts/Shortcuts.h>

namespace
{
/// A main frame with a table of accelerators, each for the command of its index.
class MainFrameShortcuts : public UiTest
{
protected:
    void SetAccelerators(std::vector<ACCEL> entries)
    {
        // The descriptions are looked up through the application's main window, so the table has
        // no effect until the frame is set there.
        frame.m_hAccelTable = ::CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
        AfxGetApp()->m_pMainWnd = &frame;
    }
    ~MainFrameShortcuts() override
    {
        // The destructor body runs before the frame member is destroyed, so the application never
        // points at a dead frame. The exchange leaves the frame without a handle to the destroyed
        // table.
        AfxGetApp()->m_pMainWnd = nullptr;
        ::DestroyAcceleratorTable(std::exchange(frame.m_hAccelTable, nullptr));
    }

    struct Frame : CFrameWnd
    {
        // The frame is a member of the fixture and was not made with new, so nothing may delete it
        // when its window goes.
        void PostNcDestroy() override {}
    } frame;
};

TEST_F(MainFrameShortcuts, KeysAreNamedWithTheirModifiersInOrder)
{
    struct Case
    {
        BYTE fVirt;
        WORD nKey;
        LPCWSTR pszText;
    };
    // Modifiers are named in the order Ctrl, Shift, Alt. The last entry lacks FVIRTKEY, so its key
    // is a character code and the small q is kept.
    const Case cases[] = {
        {FVIRTKEY | FCONTROL, 'S', L"Ctrl+S"},
        {FVIRTKEY | FALT | FSHIFT | FCONTROL, 'Z', L"Ctrl+Shift+Alt+Z"},
        {FVIRTKEY, VK_F5, L"F5"},
        {FVIRTKEY | FSHIFT, VK_DELETE, L"Shift+Del"},
        {FVIRTKEY | FCONTROL, '0', L"Ctrl+0"},
        {FVIRTKEY, VK_NUMPAD7, L"Num 7"},
        {FCONTROL, L'q', L"Ctrl+q"},
    };
    std::vector<ACCEL> entries;
    // The size is read before the entry is added, so the seven commands are numbered 100 to 106,
    // matching the index used below.
    for (const Case& c : cases)
        entries.push_back({c.fVirt, c.nKey, static_cast<WORD>(100 + entries.size())});
    SetAccelerators(entries);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        CString strText;
        EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, static_cast<UINT>(100 + i)));
        EXPECT_EQ(strText, cases[i].pszText);
    }
}

TEST_F(MainFrameShortcuts, ACommandIsDescribedByItsFirstKeyInTheMainFrameOnly)
{
    // Command 101 has two keys, and the one that comes first in the table, Ctrl+Shift+S, describes
    // it.
    SetAccelerators(
        {{FVIRTKEY | FCONTROL, 'N', 100}, {FVIRTKEY | FCONTROL | FSHIFT, 'S', 101}, {FVIRTKEY, VK_F2, 101}});
    CString strText = L"untouched";
    EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, 101));
    EXPECT_EQ(strText, L"Ctrl+Shift+S");

    // A failed lookup must leave the caller's text alone, which is checked once after three
    // different failures.
    strText = L"untouched";
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 102));
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"Drawing", strText, 100)) << "no other context has shortcuts";
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 0));
    EXPECT_EQ(strText, L"untouched");

    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, 100));
}
} // namespace

/// The store's count of profile slots is a number that damage can set to anything.
TEST(ShortcutStore, ADamagedCountOfProfilesNeitherHangsNorGivesAwayAStoredOne)
{
    const CString strKey = CString(ScratchKey().c_str()) + L"\\Shortcuts";
    OrvelACC::ResetDeclarations();
    OrvelACC::SetStoreKey(strKey);
    const int nContext = OrvelACC::DeclareContext(L"Main");
    OrvelACC::DeclareCommand(nContext, 100, L"", L"Open");
    OrvelACC::CreateProfile(L"Mine", L"");
    const CProfileStore store = CProfileStore::InRegistry(HKEY_CURRENT_USER, strKey);

    for (const DWORD dwCount : {0xFFFFFFFFu, 0u})
    {
        // Taken literally, 0xFFFFFFFF would mean billions of slots to go through, and 0 would mean
        // that no slot is in use. The stored profile must be found either way.
        ASSERT_TRUE(store.WriteInt(L"Profiles", L"NextSlot", dwCount));
        OrvelACC::SetStoreKey(strKey);
        EXPECT_TRUE(OrvelACC::ProfileExists(L"Mine"));
    }
    // The last pass wrote 0, so trusting the count would put this profile into a slot that is
    // already taken.
    OrvelACC::CreateProfile(L"Yours", L"");
    EXPECT_TRUE(OrvelACC::ProfileExists(L"Mine"));
    EXPECT_TRUE(OrvelACC::ProfileExists(L"Yours"));

    // A stored profile may have the last slot there is.
    ASSERT_TRUE(store.WriteString(L"Profiles\\4294967295", L"Name", L"Last"));
    OrvelACC::SetStoreKey(strKey);
    // 4294967295 is the largest 32-bit number, and one more wraps to 0. Counting on from the
    // highest slot would therefore overwrite the first profile instead of finding a free one.
    OrvelACC::CreateProfile(L"Theirs", L"");
    for (const LPCWSTR pszName : {L"Mine", L"Yours", L"Last", L"Theirs"})
        EXPECT_TRUE(OrvelACC::ProfileExists(pszName)) << pszName;

    // A key that names the first slot again.
    ASSERT_TRUE(store.WriteString(L"Profiles\\00", L"Name", L"Mine"));
    // Read as numbers, "00" and "0" are the same slot, so two keys now claim it under the same
    // name.
    OrvelACC::SetStoreKey(strKey);
    OrvelACC::CreateProfile(L"Fourth", L"");
    for (const LPCWSTR pszName : {L"Mine", L"Yours", L"Last", L"Theirs", L"Fourth"})
        EXPECT_TRUE(OrvelACC::ProfileExists(pszName)) << pszName;
    OrvelACC::ResetDeclarations();
}
