/*
 * Keeps the current CWinThread of each thread in a thread-local slot and runs its message loop.
 * Run does idle work while the queue is empty, then has PumpMessage take one message, offer it to
 * PreTranslateMessage and dispatch it if nobody claims it. IsIdleMessage judges that message and
 * decides whether idle work starts over. The loop ends with WM_QUIT, which OnWindowDestroyed posts
 * when the main window goes.
 */
#include <OrvelFramework/App.h>

#include "../frames/WindowSearch.h"

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/HandleMap.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace
{
/// The system's own timer message, which blinks the caret.
constexpr UINT CARET_TIMER_MESSAGE = 0x0118;

DWORD ThreadSlot()
{
    static const DWORD s_dwSlot = ::TlsAlloc();
    return s_dwSlot;
}

CWinThread* CurrentThread()
{
    return static_cast<CWinThread*>(::TlsGetValue(ThreadSlot()));
}

bool HasMessage()
{
    MSG msg;
    return ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

void SendIdleUpdate(HWND hWnd)
{
    ::SendMessageW(hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
    if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd); pWnd && pWnd->IsWindowVisible())
        pWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
}
} // namespace

CWinThread* AfxGetThread()
{
    if (!CurrentThread())
    {
        // Stand-ins are never deleted: windows still ask for them while the modules' static objects are destroyed.
        AfxGetApp();
        // The constructor puts the new object in the slot, where the return statement finds it.
        if (!CurrentThread())
            new CWinThread;
    }
    return CurrentThread();
}

CWinThread::CWinThread() : m_pPrevious(CurrentThread())
{
    ::TlsSetValue(ThreadSlot(), this);
}

CWinThread::~CWinThread()
{
    // An object destroyed while another one is current, or on another thread, leaves the slot as
    // it is.
    if (CurrentThread() == this)
        ::TlsSetValue(ThreadSlot(), m_pPrevious);
}

BOOL CWinThread::InitInstance()
{
    return TRUE;
}

int CWinThread::ExitInstance()
{
    return m_nExitCode;
}

int CWinThread::Run()
{
    bool bIdleDue = true;
    LONG lIdleCount = 0;
    for (;;)
    {
        // A message interrupts idle work without resetting the count. If WM_PAINT arrives after
        // OnIdle(0), the next call is OnIdle(1), while a key press starts again at 0.
        while (bIdleDue && !HasMessage())
            bIdleDue = CatchAtBoundary("idle work", FALSE, [&] { return OnIdle(lIdleCount++); });

        if (!PumpMessage())
            return ExitInstance();
        if (IsIdleMessage(&m_msgLast))
        {
            bIdleDue = true;
            lIdleCount = 0;
        }
    }
}

BOOL CWinThread::PumpMessage()
{
    MSG msg{};
    if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
    {
        m_nExitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }

    ++m_nMessagesInHand;
    if (!CatchAtBoundary("pre-translation", TRUE, [&] { return PreTranslateMessage(&msg); }))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    --m_nMessagesInHand;
    m_msgLast = msg;
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg->hwnd)
        return FALSE;

    const HWND hMain = HandleOf(m_pMainWnd);
    // Asked before the walk, because a handler may destroy the message's window.
    const bool bOnTheWay = IsWithin(pMsg->hwnd, hMain);
    if (CWnd::WalkPreTranslateTree(hMain, pMsg))
        return TRUE;

    // The main window's accelerators also serve the windows that it does not own.
    CWnd* pMain = bOnTheWay ? nullptr : CWnd::FromHandlePermanent(hMain);
    return pMain && pMain->IsWindowEnabled() && pMain->PreTranslateMessage(pMsg);
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // Windows repeats the last move whenever a window changes, which idle work itself can cause.
        const bool bRepeat = pMsg->message == m_nLastMove && CPoint(pMsg->pt) == CPoint(m_ptLastMove);
        m_nLastMove = pMsg->message;
        m_ptLastMove = pMsg->pt;
        return !bRepeat;
    }
    // Painting and the blinking caret change nothing that commands depend on. Counted as idle
    // messages, they would restart idle work at every blink.
    return pMsg->message != WM_PAINT && pMsg->message != CARET_TIMER_MESSAGE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    // Call 0 updates the windows and asks for another, and call 1 ends the round. In a modal loop
    // run from a handler, m_nMessagesInHand is at least 1, so the temporary wrappers which that
    // handler may hold survive.
    if (lCount == 0)
        UpdateIdleWindows();
    else if (lCount == 1 && m_nMessagesInHand == 0)
        FreeTemporaryWrappers();
    return lCount < 1;
}

void CWinThread::UpdateIdleWindows()
{
    // The main window goes first, because its layout can change the floating frames.
    const HWND hMain = HandleOf(m_pMainWnd);
    if (hMain)
        SendIdleUpdate(hMain);
    for (const HWND hWnd : TopLevelWindowsOfThread())
    {
        if (hWnd != hMain && FrameFromHandle(hWnd))
            SendIdleUpdate(hWnd);
    }
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pMainWnd ? m_pMainWnd : CWnd::FromHandle(::GetActiveWindow());
}

void CWinThread::OnWindowDestroyed(const CWnd* pWnd)
{
    if (pWnd != m_pMainWnd)
        return;
    // Cleared at once, since messages handled before WM_QUIT still read this pointer.
    m_pMainWnd = nullptr;
    AfxPostQuitMessage(0);
}
