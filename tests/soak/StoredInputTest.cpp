// Every reader of stored input, given thousands of damaged copies of what it wrote itself. Each copy is refused or
// loaded, never a crash, a hang or a claim on all of memory, and the host can show all of its panes and bars after it.

#include "Mutator.h"
#include "Soak.h"

#include "SoakTest.h"

#include <support/Watchdog.h>

#include <OrvelCommon/KTFFDocument.h>
#include <OrvelFramework/Archive.h>
#include <OrvelFramework/ControlBar.h>
#include <OrvelShortcuts/Shortcuts.h>
#include <OrvelUI/bars/studio/GAXStudio.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>
#include <OrvelUI/dock/Dock.h>

#include <functional>
#include <ranges>

using namespace Soak;

namespace
{
/// A reader that claims more than this at once, beyond what it had, has trusted a stored count or length.
constexpr std::int64_t kMostGrowth = 256u << 20;

/// The last file time that the system turns into a date.
constexpr std::uint64_t kLatestFileTime = 0x7FFF'FFFF'FFFF'FFFF;

constexpr LPCWSTR kShortcutStore = L"Software\\OrvelUI\\Showcase\\Editor Shortcuts";

bool InSection(const Sample::Value& value, std::wstring_view section)
{
    return value.section.starts_with(section);
}

class StoredInput : public SoakTest
{
protected:
    /// Is given the damaged sample once it has been written.
    using Try = std::function<void(const Sample&)>;

    std::wstring Profile() const { return ScratchKey(); }

    /// Tries the damaged copies of the sound sample, of the values that the filter picks, one after the other. Each is
    /// written in place of the sample and then tried. The first that fails ends the run of this reader.
    void Soak(const char* pszReader, const Sample& sound, const Sample::Filter& damageable, const Try& tryIt)
    {
        ASSERT_TRUE(std::ranges::any_of(sound.GetValues(), damageable)) << "The " << pszReader << " stored nothing";
        int nTried = 0;
        for (int nInput = FirstInput(); nInput < InputsPerReader() && !HasFailure(); ++nInput, ++nTried)
        {
            Mutator mutator(SeedOf(RunSeed(), pszReader, nInput));
            const std::string what = std::string("input ") + std::to_string(nInput) + " of the " + pszReader;
            Support::Watchdog::Watch(what);
            SCOPED_TRACE(what);
            const std::int64_t nStart = Committed();
            const Sample damaged = sound.Damaged(mutator, damageable);
            damaged.Write();
            tryIt(damaged);
            EXPECT_LT(PeakCommitted() - nStart, kMostGrowth) << "The reader claimed memory on the word of a count";
        }
        CountInputs(pszReader, nTried);
    }

    /// Opens the scene on what is stored, checks it, and closes it again, which stores its state afresh.
    void Reopen(std::wstring_view scene, const std::function<void(CFrameWnd&)>& check)
    {
        CFrameWnd& frame = Open(scene);
        EXPECT_TRUE(frame.IsWindowVisible());
        check(frame);
        Close();
    }

    /// What the scene stores when it closes, after it has been opened on nothing.
    Sample SoundSample(std::wstring_view scene, const std::wstring& key)
    {
        Open(scene);
        Close();
        return Sample::OfKey(key);
    }
};

// ---- The dock tree

TEST_F(StoredInput, DockTree)
{
    CFrameWnd& frame = Open(L"editor");
    CountPanes(frame);
    frame.SendMessage(WM_COMMAND, ID_PANES_SAVE);
    const Sample sound = Sample::OfKey(Profile() + L"\\Editor");
    Soak(
        "dock tree", sound, [](const Sample::Value& value) { return value.name == L"SavedPanes"; },
        [&](const Sample&) {
            frame.SendMessage(WM_COMMAND, ID_PANES_RESTORE);
            user.Settle();
            ExpectEachPaneShows(frame);
        });
}

// ---- Frame layouts: tool bars, sizable bars, and bars of tabs with the studio bar

TEST_F(StoredInput, ToolBarLayout)
{
    const Sample sound = SoundSample(L"editor", Profile());
    Soak(
        "tool bar layout", sound, [](auto& value) { return InSection(value, L"GAXControlBarMgrInfo\\Editor"); },
        [&](const Sample&) { Reopen(L"editor", [&](CFrameWnd& frame) { ExpectEachBarShows(frame); }); });
}

TEST_F(StoredInput, SizableBarLayout)
{
    const Sample sound = SoundSample(L"bars", Profile());
    Soak(
        "sizable bar layout", sound, [](auto& value) { return InSection(value, L"GAXControlBarMgrInfo\\Writing"); },
        [&](const Sample&) { Reopen(L"bars", [&](CFrameWnd& frame) { ExpectEachBarShows(frame); }); });
}

/// The report that the scene's tab-bar manager makes for a page that the host never registered, made once on purpose.
std::string ReportOfAnUnregisteredPage(CFrameWnd& frame)
{
    for (CControlBar* pBar : frame.m_listControlBars)
    {
        auto* pTabBar = dynamic_cast<GAXTabDlgControlBar*>(pBar);
        if (!pTabBar || !pTabBar->GetManager())
            continue;
        GAXTabDlgControlBarMgr& manager = *pTabBar->GetManager();
        constexpr UINT kNeverRegistered = 0xFFFF;
        EXPECT_FALSE(manager.GetRegisteredDialog(kNeverRegistered));
        ExpectedReports reports(Report::Contract);
        EXPECT_FALSE(manager.AttachDialogToTab(0, kNeverRegistered));
        return reports.Texts().empty() ? std::string() : reports.Texts().front();
    }
    throw std::runtime_error("The scene has no bar of tabs");
}

TEST_F(StoredInput, TabBarLayout)
{
    const Sample sound = SoundSample(L"tabs", Profile());
    // A stored page that the host never registered is a broken contract of the manager's, which the load reports and
    // goes on from; any other report is a failure.
    const std::string unregisteredPage = ReportOfAnUnregisteredPage(Open(L"tabs"));
    Close();
    Soak(
        "tab bar layout", sound, [](auto& value) { return InSection(value, L"GAXControlBarMgrInfo\\Sketchbook"); },
        [&](const Sample&) {
            const AllowedReport allowed(Report::Contract, unregisteredPage);
            Reopen(L"tabs", [&](CFrameWnd& frame) { ExpectEachBarShows(frame); });
        });
}

// ---- The studio, in the archive that it writes and in the older form that it still reads

void ExpectEachBarletShows(CFrameWnd& frame)
{
    for (CControlBar* pBar : frame.m_listControlBars)
    {
        if (auto* pBarlet = dynamic_cast<GAXStudio::Barlet*>(pBar))
        {
            frame.ShowControlBar(pBarlet, TRUE, FALSE);
            EXPECT_TRUE(pBarlet->IsWindowVisible());
        }
    }
}

GAXStudio::Manager& StudioOf(CFrameWnd& frame)
{
    for (CControlBar* pBar : frame.m_listControlBars)
    {
        if (auto* pBarlet = dynamic_cast<GAXStudio::Barlet*>(pBar))
            return *pBarlet->GetManager();
    }
    throw std::runtime_error("The studio has no barlets");
}

TEST_F(StoredInput, Studio)
{
    const Sample sound = SoundSample(L"studio", Profile());
    Soak(
        "studio", sound, [](auto& value) { return InSection(value, L"Studio"); },
        [&](const Sample&) { Reopen(L"studio", ExpectEachBarletShows); });
}

TEST_F(StoredInput, StudioInItsOlderForm)
{
    CFrameWnd& frame = Open(L"studio");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        StudioOf(frame).Serialize(ar);
    }
    Close();
    ASSERT_TRUE(AfxGetApp()->GetProfileStore().WriteBinary(L"Studio", L"Data", file.GetBytes()));
    const Sample sound = Sample::OfKey(Profile());
    Soak(
        "studio's older form", sound, [](auto& value) { return InSection(value, L"Studio"); },
        [&](const Sample&) {
            // The scene would store the newer form when it closes.
            Reopen(L"studio", ExpectEachBarletShows);
            sound.Write();
        });
}

// ---- Window placements

TEST_F(StoredInput, WindowPlacement)
{
    const Sample sound = SoundSample(L"foundation", Profile());
    Soak(
        "window placement", sound, [](auto& value) { return value.section.empty(); },
        [&](const Sample&) {
            Reopen(L"foundation", [](CFrameWnd& frame) {
                CRect visible;
                EXPECT_TRUE(visible.IntersectRect(
                    frame.GetWindowRect(), CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))))
                    << "The frame is off the screen";
            });
        });
}

// ---- Shortcut profiles

TEST_F(StoredInput, ShortcutProfiles)
{
    Open(L"editor");
    OrvelACC::CreateProfile(L"Mine", OrvelACC::DefaultProfileName());
    OrvelACC::SetCurrentProfile(L"Mine");
    Close();
    const Sample sound = Sample::OfKey(kShortcutStore);
    Soak(
        "shortcut profiles", sound, [](auto&) { return true; },
        [&](const Sample&) {
            Reopen(L"editor", [&](CFrameWnd& frame) {
                // Every profile is listed, chosen and shown, as the keyboard page does.
                CComboBox profiles;
                CListBox shortcuts;
                ASSERT_TRUE(profiles.Create(CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &frame, 1));
                ASSERT_TRUE(shortcuts.Create(0, CRect(0, 0, 200, 200), &frame, 2));
                OrvelACC::PopulateProfileCombo(profiles);
                for (int n = 0; n < profiles.GetCount(); ++n)
                {
                    CString strName;
                    profiles.GetLBText(n, strName);
                    OrvelACC::SetCurrentProfile(strName);
                    for (UINT nID = 1000; nID < 1200; ++nID)
                    {
                        CString strText;
                        OrvelACC::DescribeShortcut(L"", strText, nID);
                        OrvelACC::PopulateShortcutList(0, static_cast<int>(nID), shortcuts);
                    }
                }
                profiles.DestroyWindow();
                shortcuts.DestroyWindow();
            });
        });
}

// ---- Documents

TEST_F(StoredInput, Documents)
{
    KTFFSummaryInfo summary;
    summary.SetTitle(L"Sketch");
    summary.SetAuthor(L"Ann");
    summary.SetComments(L"Two shapes");
    summary.nRevisionNumber = 3;
    summary.nSaveTime = 133'000'000'000'000'000;
    const CSize extent(24, 16);
    const CString strPath = ScratchFile(L"Sketch.ovd").c_str();
    ASSERT_TRUE(KTFFStorage::Write(strPath, summary, extent, std::vector<std::uint32_t>(24 * 16, 0x00336699)));
    const std::string stored = ReadWholeFile(strPath.GetString());

    const HostWindow host;
    CClientDC dc(CWnd::FromHandle(host));
    const Sample sound = Sample::OfFile(std::vector<BYTE>(stored.begin(), stored.end()));
    Soak(
        "document reader", sound, [](auto&) { return true; },
        [&](const Sample& damaged) {
            const std::vector<BYTE>& bytes = damaged.GetValues().front().bytes;
            WriteScratchFile(L"Sketch.ovd", std::string(bytes.begin(), bytes.end()));
            const KTFFStorage storage(strPath, 1);
            KTFFPreview* pPreview = nullptr;
            if (storage.IsOpen() && storage.StoragePreview(pPreview, nullptr, 1) && pPreview)
            {
                const CSize size = pPreview->GetExtent();
                EXPECT_TRUE(size.cx > 0 && size.cy > 0 && size.cx <= 4096 && size.cy <= 4096);
                pPreview->DrawInto(&dc, CRect(0, 0, 100, 80), 0);
                delete pPreview;
            }
            KTFFSummaryInfo read;
            if (storage.IsOpen() && storage.StorageSummaryInfo(&read, nullptr, 1))
            {
                // A time shows as a date unless it is none, or damaged past the last date the system knows.
                const auto shows = [](std::uint64_t nTime, const CString& strShown) {
                    return strShown.IsEmpty() == (nTime == 0 || nTime > kLatestFileTime);
                };
                EXPECT_TRUE(shows(read.nCreationTime, read.GetCreationTimeLocal()));
                EXPECT_TRUE(shows(read.nSaveTime, read.GetSaveTimeLocal()));
                EXPECT_TRUE(shows(read.nPrintTime, read.GetPrintTimeLocal()));
            }
        });
}
} // namespace
