#include <OrvelCommon/KTSpyRunner.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
/// One wait slot stays for the wake-up event.
constexpr size_t kMaxWatches = MAXIMUM_WAIT_OBJECTS - 1;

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

    HWND hWnd;
    DWORD dwFilter;
    UINT nMessage;
    HANDLE hWake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::mutex lock;
    std::vector<Watch> watches;
    std::set<CString> changed;
    bool bStop = false;
    std::thread thread;

    void Run()
    {
        for (;;)
        {
            std::vector<HANDLE> handles{hWake};
            std::vector<CString> folders;
            {
                const std::lock_guard guard(lock);
                if (bStop)
                    return;
                for (const Watch& watch : watches)
                {
                    handles.push_back(watch.hChange);
                    folders.push_back(watch.folder);
                }
            }
            const DWORD dwWait =
                ::WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, INFINITE);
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
            std::ranges::any_of(watches, [&](const State::Watch& w) { return w.folder.CompareNoCase(strFolder) == 0; }))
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
        const auto found = std::ranges::find_if(
            watches, [&](const State::Watch& w) { return w.folder.CompareNoCase(strFolder) == 0; });
        if (found == watches.end())
            return false;
        ::FindCloseChangeNotification(found->hChange);
        watches.erase(found);
    }
    ::SetEvent(m_pState->hWake);
    return true;
}

void KTSpyRunner::GetLocations(std::set<CString>& locations, bool bClear)
{
    const std::lock_guard guard(m_pState->lock);
    locations.insert(m_pState->changed.begin(), m_pState->changed.end());
    if (bClear)
        m_pState->changed.clear();
}
