#pragma once

#include <OrvelFramework/FaultSafeScope.h>

/// Holds the mouse for a window until the end of a scope, and gives it up on every way out, a fault's too, unless
/// another window has taken it meanwhile. A window that holds it already keeps it, and gives it up at the end too. For
/// a capture that lasts across messages, as a drag's does, see `ImageListDrag`.
///
///     const ScopedCapture capture(m_hWnd);
///     while (capture.IsHeld())
///         ...
class ScopedCapture : private FaultSafeScope
{
public:
    explicit ScopedCapture(HWND hWnd) : m_hWnd(hWnd)
    {
        if (m_hWnd && !IsHeld())
            ::SetCapture(m_hWnd);
    }
    ~ScopedCapture() { End(); }

    /// False once another window, or the system, has taken the mouse.
    bool IsHeld() const { return m_hWnd && ::GetCapture() == m_hWnd; }

private:
    void OnEnd() override
    {
        if (IsHeld())
            ::ReleaseCapture();
    }

    HWND m_hWnd;
};
