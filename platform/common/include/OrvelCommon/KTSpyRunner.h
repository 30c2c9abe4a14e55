#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/String.h>

#include <memory>
#include <set>

/// Watches folders for changes anywhere beneath them and posts a message, with both parameters 0, to a window after
/// each change. A background thread waits for the system's reports; the window hears of them on its own thread.
///
///     KTSpyRunner spy(m_hWnd, KTSpyRunner::FoldersAndFiles);
///     spy.AddSpy(L"C:\\");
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
    /// Adds the watched folders under which something changed since the list was last cleared; bClear clears it.
    void GetLocations(std::set<CString>& locations, bool bClear);

private:
    struct State;
    std::unique_ptr<State> m_pState;
};
