// The operations of CWnd that involve the application, frames or data exchange.

#include "../frames/WindowSearch.h"
#include "Internals.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/ScopedRestore.h>

namespace
{
bool IsMessageWaiting()
{
    MSG message;
    return ::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

/// The work of a modal loop between messages. It holds only the handle, since the object may go at any time.
class ModalIdle
{
public:
    ModalIdle(HWND hWnd, DWORD dwFlags)
        : m_hWnd(hWnd), m_dwFlags(dwFlags), m_bShow((dwFlags & MLF_SHOWONIDLE) && !::IsWindowVisible(hWnd))
    {
    }

    bool IsDue() const { return m_bDue; }

    void Step()
    {
        // Cleared first, so that a step that throws is not tried for ever.
        m_bDue = false;
        Show();
        if (m_nStep == 0)
        {
            AfxGetThread()->UpdateIdleWindows();
            if (const HWND hOwner = ::GetParent(m_hWnd); hOwner && !(m_dwFlags & MLF_NOIDLEMSG))
                ::SendMessage(hOwner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
        }
        m_bDue = !(m_dwFlags & MLF_NOKICKIDLE) && ::SendMessage(m_hWnd, WM_KICKIDLE, MSGF_DIALOGBOX, m_nStep) != 0;
        ++m_nStep;
    }

    void Notice(MSG& message)
    {
        // A queue that timers never let run dry must not keep the window hidden.
        if (message.message == WM_TIMER || message.message == WM_SYSKEYDOWN)
            Show();
        if (AfxIsIdleMessage(&message))
        {
            m_bDue = true;
            m_nStep = 0;
        }
    }

private:
    void Show()
    {
        if (!std::exchange(m_bShow, false))
            return;
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        ::UpdateWindow(m_hWnd);
    }

    HWND m_hWnd;
    DWORD m_dwFlags;
    bool m_bShow;
    bool m_bDue = true;
    LONG m_nStep = 0;
};

/// Delivers the next message, or waits for one. False for WM_QUIT, which is left for the loops further out.
bool PumpOne(ModalIdle& idle, const std::function<bool()>& isRunning)
{
    MSG message;
    if (!::PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE))
    {
        // Peeking has run the handlers of sent messages, which may have ended the loop.
        if (isRunning())
            ::WaitMessage();
        return true;
    }
    if (!AfxPumpMessage())
    {
        AfxPostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (isRunning())
        idle.Notice(message);
    return true;
}
} // namespace

void TellThreadOfEnd(const CWnd& wnd)
{
    AfxGetThread()->OnWindowDestroyed(&wnd);
}

void TellOwnedFramesOfActivation(HWND hOwner, HWND hActive)
{
    for (const HWND hWnd : TopLevelWindowsOfThread())
    {
        if (::GetWindow(hWnd, GW_OWNER) == hOwner && FrameFromHandle(hWnd))
            ::SendMessage(hWnd, WM_OWNERACTIVATION, 0, reinterpret_cast<LPARAM>(hActive));
    }
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    const WindowWatch watch(*this);
    if (!watch.IsAlive())
        return -1;

    int nResult = -1;
    m_pnLoopResult = &nResult;
    const std::function<bool()> isRunning = [&] { return watch.IsAlive() && ContinueModal(); };
    ModalIdle idle(m_hWnd, dwFlags);
    bool bQuit = false;
    while (!bQuit && isRunning())
    {
        // The loop may be nested in system code, and its caller has windows to enable again.
        CatchAtBoundary("modal loop", [&] {
            if (idle.IsDue() && !IsMessageWaiting())
                idle.Step();
            else
                bQuit = !PumpOne(idle, isRunning);
        });
    }

    if (!watch.IsAlive())
        return nResult;
    m_pnLoopResult = nullptr;
    return bQuit ? -1 : m_nModalResult;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    const ScopedRestore lockOut(ThreadWindows::Current().hLockedOut, m_hWnd);
    CDataExchange exchange(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&exchange);
        return TRUE;
    }
    catch (const CUserException&)
    {
        // The user has been told already.
    }
    catch (const CException&)
    {
        ReportCaughtException("data exchange");
    }
    return FALSE;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd))
    {
        if (CFrameWnd* pFrame = FrameFromHandle(hWnd))
            return pFrame;
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pOutermost = nullptr;
    for (HWND hWnd = m_hWnd; hWnd; hWnd = ::GetParent(hWnd))
    {
        if (CFrameWnd* pFrame = FrameFromHandle(hWnd))
            pOutermost = pFrame;
    }
    return pOutermost;
}

int CWnd::MessageBox(LPCTSTR pszText, LPCTSTR pszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, pszText, pszCaption ? pszCaption : AfxGetAppName(), nType);
}
