/*
 * Checks that changes in folders reach a window as messages and are also collected in a list of
 * locations. The fixture supplies a hidden child window that counts the messages, and the tests
 * change the disk and then wait, since reports arrive later than the change. One test watches a
 * folder, the other polls it.
 */
#include <support/Support.h>

#include <OrvelCommon/KTSpyRunner.h>
#include <OrvelFramework/Wnd.h>

#include <filesystem>

namespace
{
class SpyRunner : public UiTest
{
protected:
    /// Counts the reports that reach it.
    struct Listener : CWnd
    {
        // The host must be declared before the listener in the fixture, because this window is
        // created as its child.
        explicit Listener(HWND hHost) { Create(nullptr, L"", WS_CHILD, CRect(0, 0, 1, 1), FromHandle(hHost), 1); }

        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == KTSpyRunner::kFolderSpyNotify)
                ++nReports;
            return CWnd::WindowProc(message, wParam, lParam);
        }

        int nReports = 0;
    };

    HostWindow host;
    Listener listener{host};
};

TEST_F(SpyRunner, AChangeBeneathAWatchedFolderIsReportedToTheWindowAndListed)
{
    std::filesystem::create_directories(ScratchFile(L"Spied"));
    const CString folder = ScratchFile(L"Spied").c_str();
    KTSpyRunner spy(listener, KTSpyRunner::Folders);
    ASSERT_TRUE(spy.AddSpy(folder));
    EXPECT_FALSE(spy.AddSpy(folder)); // once
    EXPECT_FALSE(spy.AddSpy(ScratchFile(L"Missing").c_str()));

    std::filesystem::create_directories(ScratchFile(L"Spied\\New"));
    std::set<CString> locations;
    user.WaitUntil([&] {
        // With false the list is only read, so asking repeatedly loses nothing; with true, as used
        // further down, it is emptied as well.
        spy.GetLocations(locations, false);
        return !locations.empty();
    });
    // The location is the watched folder, not the new folder inside it.
    EXPECT_EQ(locations.begin()->CompareNoCase(folder), 0);
    // The list may be filled before the message has been handled, so the count is awaited
    // separately.
    user.WaitUntil([&] { return listener.nReports > 0; });

    spy.GetLocations(locations, true);
    std::set<CString> after;
    spy.GetLocations(after, false);
    EXPECT_TRUE(after.empty());

    EXPECT_TRUE(spy.RetireSpy(folder));
    EXPECT_FALSE(spy.RetireSpy(folder));
}

TEST_F(SpyRunner, APolledFolderIsReportedWhenItsEntriesChange)
{
    std::filesystem::create_directories(ScratchFile(L"Polled\\Deep"));
    const CString folder = ScratchFile(L"Polled\\Deep").c_str();
    KTSpyRunner spy(listener, KTSpyRunner::Folders);
    ASSERT_TRUE(spy.AddPoll(folder));
    EXPECT_FALSE(spy.AddPoll(folder)); // once
    EXPECT_FALSE(spy.AddPoll(ScratchFile(L"Missing").c_str()));

    std::filesystem::create_directories(ScratchFile(L"Polled\\Deep\\New"));
    user.WaitUntil([&] { return listener.nReports > 0; });
    std::set<CString> locations;
    spy.GetLocations(locations, true);
    // An empty set has no first element to compare, so the test must stop here if nothing was
    // listed.
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations.begin()->CompareNoCase(folder), 0);

    EXPECT_TRUE(spy.RetirePoll(folder));
    EXPECT_FALSE(spy.RetirePoll(folder));
}
} // namespace
