#pragma once

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/FrameWnd.h>

#include <vector>

/// Tells a frame that its owner, which is no frame, has gained or lost activation. lParam is the active window.
inline constexpr UINT WM_OWNERACTIVATION = 0x037F;

/// A copy of the list, so that the caller may create and destroy windows as it walks it.
inline std::vector<HWND> TopLevelWindowsOfThread()
{
    std::vector<HWND> windows;
    const auto collect = [](HWND hWnd, LPARAM lList) CALLBACK -> BOOL {
        return CatchAtBoundary("listing windows", FALSE, [&] {
            reinterpret_cast<std::vector<HWND>*>(lList)->push_back(hWnd);
            return TRUE;
        });
    };
    ::EnumThreadWindows(::GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

inline CFrameWnd* FrameFromHandle(HWND hWnd)
{
    return dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hWnd));
}

/// Whether hOuter is the window itself, or is reached from it through parents and the owners of pop-ups.
inline bool IsWithin(HWND hWnd, HWND hOuter)
{
    while (hWnd && hWnd != hOuter)
        hWnd = ::GetParent(hWnd);
    return hWnd != nullptr;
}
