#pragma once

// What the sources of CWnd share.

#include <OrvelFramework/WindowQueries.h>
#include <OrvelFramework/Wnd.h>

#include <vector>

class AutomaticToolTip;

/// What the framework knows about one thread's windows.
struct ThreadWindows
{
    static ThreadWindows& Current();

    /// Kept by value, so that nothing dangles when a fault abandons the frames of nested window procedures.
    MSG message{};
    /// Whether Default has run for `message`.
    bool bReplayed = false;
    /// What a bar is passing on to its owner, which the control that sent it has been offered already.
    MSG passedOn{};
    /// The window that is exchanging its data.
    HWND hLockedOut = nullptr;
    WindowCreation* pCreation = nullptr;
    AutomaticToolTip* pToolTip = nullptr;
};

/// AfxFindMessageEntry over a map and its bases.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

/// The entry for a window message in a map or its bases, or null.
const AFX_MSGMAP_ENTRY* FindWindowMessageEntry(const AFX_MSGMAP* pMap, UINT message);

/// Has the original procedure of a window remembered while the framework's cannot be taken out of its chain.
inline constexpr const wchar_t* kBypassProperty = L"OrvelFramework.Bypass";

/// Drops the automatic tooltip's tool if it belongs to this window.
void ForgetToolOf(HWND hWnd);

/// Lets the thread object know, so that the end of the main window ends the program.
void TellThreadOfEnd(const CWnd& wnd);

/// Lets the frames that a window owns paint their captions to match, given the window that is now active.
void TellOwnedFramesOfActivation(HWND hOwner, HWND hActive);

inline bool IsChildWindow(HWND hWnd)
{
    return ::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD;
}

inline bool IsKeyMessage(UINT message)
{
    return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}

inline bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}
