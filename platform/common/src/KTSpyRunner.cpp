#include <OrvelCommon/KTSpyRunner.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
/// One wait slot stays for the wake-up event.
constexpr size_t kMaxWatches = MAXIMUM_WAIT_OBJECTS - 1;
/// How often polled folders are looked at, in milliseconds.
constexpr DWORD kPollInterval = 500;

/// A folder's last-write time changes whenever an entry is made, renamed or removed in it. Zero for no folder.
ULONGLONG LastWriteOf(const CString& strFolder)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(strFolder, GetFileExInfoStandard, &data) ||
        !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

bool SameFolder(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}

DWORD FilterOf(int nWatchType)
{
    return nWatchType == KTSpyRunner::FoldersAndFiles ? FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_FILE_NAME
                                                      : FILE_NOTIFY_CHANGE_DIR_NAME;
}
} // namespace

struct KTSpyRunner::State
{
    struct Watch
    {
        CString folder;
        HANDLE hChange;
    };

    struct Poll
    {
        CString folder;
        ULONGLONG nLastWrite;
    };

    HWND hWnd;
    DWORD dwFilter;
    UINT nMessage;
    HANDLE hWake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::mutex lock;
    std::vector<Watch> watches;
    std::vector<Poll> polls;
    ULONGLONG nNextPoll = 0;
    std::set<CString> changed;
    bool bStop = false;
    std::thread thread;

    void Run()
    {
        for (;;)
        {
            std::vector<HANDLE> handles{hWake};
            std::vector<CString> folders;
            DWORD dwTimeout = INFINITE;
            {
                const std::lock_guard guard(lock);
                if (bStop)
                    return;
                for (const Watch& watch : watches)
                {
                    handles.push_back(watch.hChange);
                    folders.push_back(watch.folder);
                }
                if (!polls.empty())
                {
                    const ULONGLONG nNow = ::GetTickCount64();
                    dwTimeout = nNow >= nNextPoll ? 0 : static_cast<DWORD>(nNextPoll - nNow);
                }
            }
            const DWORD dwWait =
                ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, dwTimeout);
            if (dwWait == WAIT_TIMEOUT)
            {
                PollFolders();
                continue;
            }
            const size_t nIndex = dwWait - WAIT_OBJECT_0;
            if (nIndex == 0 || nIndex >= handles.size())
                continue;
            {
                const std::lock_guard guard(lock);
                // The watch may have been retired meanwhile; its handle is then closed and not waited on again.
                const auto found = std::ranges::find(watches, handles[nIndex], &Watch::hChange);
                if (found == watches.end())
                    continue;
                ::FindNextChangeNotification(found->hChange);
                changed.insert(folders[nIndex - 1]);
            }
            ::PostMessageW(hWnd, nMessage, 0, 0);
        }
    }

    /// Looks at each polled folder outside the lock, since a slow disk must not hold up the window's thread.
    void PollFolders()
    {
        std::vector<CString> folders;
        {
            const std::lock_guard guard(lock);
            nNextPoll = ::GetTickCount64() + kPollInterval;
            for (const Poll& poll : polls)
                folders.push_back(poll.folder);
        }
        std::vector<ULONGLONG> times;
        for (const CString& folder : folders)
            times.push_back(LastWriteOf(folder));
        bool bChanged = false;
        {
            const std::lock_guard guard(lock);
            for (size_t i = 0; i < folders.size(); ++i)
            {
                const auto found = std::ranges::find_if(polls, [&](const Poll& p) { return p.folder == folders[i]; });
                if (found == polls.end() || found->nLastWrite == times[i])
                    continue;
                found->nLastWrite = times[i];
                changed.insert(found->folder);
                bChanged = true;
            }
        }
        if (bChanged)
            ::PostMessageW(hWnd, nMessage, 0, 0);
    }
};

KTSpyRunner::KTSpyRunner(HWND hWnd, int nWatchType, UINT nMessage) : m_pState(std::make_unique<State>())
{
    m_pState->hWnd = hWnd;
    m_pState->dwFilter = FilterOf(nWatchType);
    m_pState->nMessage = nMessage;
    m_pState->thread = std::thread([pState = m_pState.get()] { pState->Run(); });
}

KTSpyRunner::~KTSpyRunner()
{
    {
        const std::lock_guard guard(m_pState->lock);
        m_pState->bStop = true;
    }
    ::SetEvent(m_pState->hWake);
    m_pState->thread.join();
    for (const State::Watch& watch : m_pState->watches)
        ::FindCloseChangeNotification(watch.hChange);
    ::CloseHandle(m_pState->hWake);
}

bool KTSpyRunner::AddSpy(const CString& strFolder)
{
    {
        const std::lock_guard guard(m_pState->lock);
        auto& watches = m_pState->watches;
        if (watches.size() >= kMaxWatches ||
            std::ranges::any_of(watches, [&](const State::Watch& w) { return SameFolder(w.folder, strFolder); }))
            return false;
        const HANDLE hChange = ::FindFirstChangeNotificationW(strFolder, TRUE, m_pState->dwFilter);
        if (hChange == INVALID_HANDLE_VALUE)
            return false;
        watches.push_back({strFolder, hChange});
    }
    ::SetEvent(m_pState->hWake);
    return true;
}

bool KTSpyRunner::RetireSpy(const CString& strFolder)
{
    {
        const std::lock_guard guard(m_pState->lock);
        auto& watches = m_pState->watches;
        const auto found =
            std::ranges::find_if(watches, [&](const State::Watch& w) { return SameFolder(w.folder, strFolder); });
        if (found == watches.end())
            return false;
        ::FindCloseChangeNotification(found->hChange);
        watches.erase(found);
    }
    ::SetEvent(m_pState->hWake);
    return true;
}

bool KTSpyRunner::AddPoll(const CString& strFolder)
{
    const ULONGLONG nLastWrite = LastWriteOf(strFolder);
    if (!nLastWrite)
        return false;
    {
        const std::lock_guard guard(m_pState->lock);
        auto& polls = m_pState->polls;
        if (std::ranges::any_of(polls, [&](const State::Poll& p) { return SameFolder(p.folder, strFolder); }))
            return false;
        if (polls.empty())
            m_pState->nNextPoll = ::GetTickCount64() + kPollInterval;
        polls.push_back({strFolder, nLastWrite});
    }
    ::SetEvent(m_pState->hWake);
    return true;
}

bool KTSpyRunner::RetirePoll(const CString& strFolder)
{
    const std::lock_guard guard(m_pState->lock);
    auto& polls = m_pState->polls;
    const auto found =
        std::ranges::find_if(polls, [&](const State::Poll& p) { return SameFolder(p.folder, strFolder); });
    if (found == polls.end())
        return false;
    polls.erase(found);
    return true;
}

void KTSpyRunner::GetLocations(std::set<CString>& locations, bool bClear)
{
    const std::lock_guard guard(m_pState->lock);
    locations.insert(m_pState->changed.begin(), m_pState->changed.end());
    if (bClear)
        m_pState->changed.clear();
}
