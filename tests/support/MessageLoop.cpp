#include <support/MessageLoop.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace Support::MessageLoop
{
namespace
{
constexpr SIZE_T kStackSize = 4 << 20;

/// Fast timers, or idle work that posts messages, would otherwise keep the loop from ever coming to rest.
constexpr int kMostTimersInARow = 16;
constexpr int kMostIdleRounds = 8;

/// A loop that finds the tick by peeking may have put off its idle work for it. Some loops always peek first, though.
constexpr int kMostPeekedTicks = 4;

constexpr UINT kSystemTimerMessage = 0x118;

/// Some of the system's loops take only the mouse's messages, and never a tick. A second thread knocks now and then,
/// with a message sent to a window of the test's thread, which every loop handles as it waits; a loop that has not
/// seen a tick for longer than a handler may look out for a double click then hands back from there.
using Clock = std::chrono::steady_clock;
constexpr DWORD kKnockMilliseconds = 50;
constexpr auto kLongerThanADoubleClick = std::chrono::milliseconds(100);
constexpr UINT kKnock = WM_APP;
constexpr wchar_t kDoorClass[] = L"OrvelTest.Door";

bool IsTimer(const MSG& msg)
{
    return msg.message == WM_TIMER || msg.message == kSystemTimerMessage;
}

void Dispatch(MSG& msg)
{
    if (CatchAtBoundary("pre-translation", TRUE, [&] { return AfxPreTranslateMessage(&msg); }))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void DoIdleWork()
{
    // Temporary wrappers are not freed: the test's body holds them across steps as a handler would.
    CatchAtBoundary("idle work", [] { AfxGetThread()->OnIdle(0); });
}

class Loop
{
public:
    static Loop& Get()
    {
        static Loop s_loop;
        return s_loop;
    }

    void Settle()
    {
        if (GetCurrentFiber() != m_pTestFibre)
            throw std::logic_error("The user cannot act from inside a message handler or a started function");
        if (m_bModal)
            StartTicking();
        m_bRunning = true;
        SwitchToFiber(m_pLoopFibre);
        m_bRunning = false;
    }

    void Call(std::function<void()> function)
    {
        m_pendingCall = std::move(function);
        Settle();
    }

    bool IsModal() const { return m_bModal; }

private:
    Loop()
        : m_pTestFibre(ConvertThreadToFiber(nullptr)), m_pLoopFibre(CreateFiberEx(0, kStackSize, 0, Run, nullptr)),
          m_hDoor(MakeDoor())
    {
        SetWindowsHookExW(WH_GETMESSAGE, OnMessageRetrieved, nullptr, GetCurrentThreadId());
        CloseHandle(CreateThread(nullptr, 0, Knock, this, 0, nullptr));
    }

    static HWND MakeDoor()
    {
        const WNDCLASSW windowClass = {
            .lpfnWndProc = OnKnock, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kDoorClass};
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, kDoorClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    }

    /// Knocks while the program runs, once at a time.
    static DWORD WINAPI Knock(void* pLoop)
    {
        Loop& loop = *static_cast<Loop*>(pLoop);
        for (;; Sleep(kKnockMilliseconds))
        {
            if (loop.m_bRunning && !loop.m_bKnocked.exchange(true))
                SendNotifyMessageW(loop.m_hDoor, kKnock, 0, 0);
        }
    }

    static LRESULT CALLBACK OnKnock(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
    {
        if (nMessage != kKnock)
            return DefWindowProcW(hWnd, nMessage, wParam, lParam);
        Loop& loop = Get();
        loop.m_bKnocked = false;
        // The outermost loop takes every tick that comes, and a test's body waits for nothing.
        if (GetCurrentFiber() == loop.m_pLoopFibre && !loop.m_bInOutermostLoop &&
            Clock::now() - loop.m_tickSeen > std::chrono::milliseconds(GetDoubleClickTime()) + kLongerThanADoubleClick)
        {
            loop.StartTicking();
            if (!loop.RunPendingCall())
                loop.HandBack(true);
        }
        return 0;
    }

    static void CALLBACK Run(void*)
    {
        for (Loop& loop = Get();;)
        {
            loop.StartTicking();
            loop.RunPendingCall();
            loop.RunUntilAtRest();
            loop.HandBack(false);
        }
    }

    void RunUntilAtRest()
    {
        Drain();
        for (int nRound = 0; nRound < kMostIdleRounds; ++nRound)
        {
            DoIdleWork();
            if (!Drain())
                break;
        }
    }

    /// Answers whether anything but timers had to be handled.
    bool Drain()
    {
        bool bHandled = false;
        MSG msg;
        for (int nTimers = 0; nTimers < kMostTimersInARow && TakeMessage(msg);)
        {
            nTimers = IsTimer(msg) ? nTimers + 1 : 0;
            bHandled |= !IsTimer(msg);
            if (!IsTick(msg))
                Dispatch(msg);
            RunPendingCall();
        }
        return bHandled;
    }

    /// Takes the next message for the outermost loop, in which a tick means nothing.
    bool TakeMessage(MSG& msg)
    {
        m_bTickTaken = false;
        m_bInOutermostLoop = true;
        const bool bTaken = PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);
        m_bInOutermostLoop = false;
        m_bTickTaken = false;
        return bTaken;
    }

    bool RunPendingCall()
    {
        const std::function<void()> function = std::exchange(m_pendingCall, nullptr);
        if (!function)
            return false;
        try
        {
            function();
        }
        catch (const std::exception& exception)
        {
            ADD_FAILURE() << "A started function threw: " << exception.what();
        }
        return true;
    }

    void HandBack(bool bModal)
    {
        KillTimer(nullptr, std::exchange(m_nTimer, 0));
        m_bModal = bModal;
        m_nPeekedTicks = 0;
        SwitchToFiber(m_pTestFibre);
    }

    /// A timer is the last thing that a queue gives out, so a tick shows that a modal loop has nothing else to do.
    void StartTicking()
    {
        m_nTimer = SetTimer(nullptr, m_nTimer, USER_TIMER_MINIMUM, OnTickDispatched);
        m_bTickPeeked = false;
        m_bTickTaken = false;
        m_tickSeen = Clock::now();
    }

    bool IsTick(const MSG& msg) const { return msg.message == WM_TIMER && !msg.hwnd && msg.wParam == m_nTimer; }

    void OnTick()
    {
        const bool bMayHaveIdleWork = m_bTickPeeked && ++m_nPeekedTicks < kMostPeekedTicks;
        StartTicking();
        if (!RunPendingCall() && !bMayHaveIdleWork)
            HandBack(true);
    }

    static void CALLBACK OnTickDispatched(HWND, UINT, UINT_PTR nTimer, DWORD)
    {
        if (nTimer == Get().m_nTimer)
            Get().OnTick();
    }

    static LRESULT CALLBACK OnMessageRetrieved(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HC_ACTION)
            Get().Observe(*reinterpret_cast<const MSG*>(lParam), (wParam & PM_REMOVE) != 0);
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    /// Timers and the painting that they cause are no fresh work: a window that repaints at every tick of a timer of
    /// its own, as a list view does while its marquee is held, would otherwise keep a loop from ever handing back.
    void Observe(const MSG& msg, bool bTaken)
    {
        if (!IsTick(msg))
        {
            if (!IsTimer(msg) && msg.message != WM_PAINT)
                m_nPeekedTicks = 0;
            return;
        }
        m_tickSeen = Clock::now();
        if (!bTaken)
            m_bTickPeeked = true;
        else if (std::exchange(m_bTickTaken, true))
            OnTick(); // This loop throws timers away: the last tick was taken and never dispatched.
    }

    void* const m_pTestFibre;
    void* const m_pLoopFibre;
    const HWND m_hDoor;
    std::atomic<bool> m_bRunning = false;
    std::atomic<bool> m_bKnocked = false;
    bool m_bInOutermostLoop = false;
    Clock::time_point m_tickSeen = Clock::now();
    std::function<void()> m_pendingCall;
    UINT_PTR m_nTimer = 0;
    int m_nPeekedTicks = 0;
    bool m_bTickPeeked = false;
    bool m_bTickTaken = false;
    bool m_bModal = false;
};
} // namespace

void Settle()
{
    Loop::Get().Settle();
}

void Call(std::function<void()> function)
{
    Loop::Get().Call(std::move(function));
}

bool IsModal()
{
    return Loop::Get().IsModal();
}
} // namespace Support::MessageLoop
