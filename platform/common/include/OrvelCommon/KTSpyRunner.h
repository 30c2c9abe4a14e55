#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/String.h>

#include <memory>
#include <set>

/// Watches folders for changes anywhere beneath them and posts a message, with both parameters 0, to a window after
/// each change. A background thread waits for the system's reports; the window hears of them on its own thread.
///
/// Some systems report only changes near the top of a watched tree. For them the runner also looks at polled folders
/// twice a second, and reports one whose entries were added, renamed or removed since.
///
///     KTSpyRunner spy(m_hWnd, KTSpyRunner::FoldersAndFiles);
///     spy.AddSpy(L"C:\\");
///     spy.AddPoll(L"C:\\Drawings\\Sketches");
class ORVELCOMMON_API KTSpyRunner
{
public:
    /// What counts as a change: folders made, renamed or removed; with files, also files.
    enum WatchType
    {
        Folders = 2,
        FoldersAndFiles = 3,
    };

    /// The message posted by default.
    static constexpr UINT kFolderSpyNotify = WM_APP + 1001;

    KTSpyRunner(HWND hWnd, int nWatchType, UINT nMessage = kFolderSpyNotify);
    ~KTSpyRunner();
    KTSpyRunner(const KTSpyRunner&) = delete;
    KTSpyRunner& operator=(const KTSpyRunner&) = delete;

    /// False when the folder is watched already, cannot be watched, or the system's limit of watches is reached.
    bool AddSpy(const CString& strFolder);
    /// False when the folder was not watched.
    bool RetireSpy(const CString& strFolder);
    /// Looks at the folder's own entries (not deeper ones) on every round of polling. False when it is polled already
    /// or is no folder.
    bool AddPoll(const CString& strFolder);
    /// False when the folder was not polled.
    bool RetirePoll(const CString& strFolder);
    /// Adds the watched and polled folders under which something changed since the list was last cleared; bClear clears
    /// it.
    void GetLocations(std::set<CString>& locations, bool bClear);

private:
    struct State;
    std::unique_ptr<State> m_pState;
};
