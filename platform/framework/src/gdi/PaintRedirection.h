#pragma once

#include <OrvelFramework/ScopedRestore.h>

/// While it lives, a CPaintDC of the window draws all of the client area on another context.
class PaintRedirection
{
public:
    PaintRedirection(HWND hWnd, HDC hDC) : m_hWnd(hWnd), m_hDC(hDC) {}
    PaintRedirection(const PaintRedirection&) = delete;
    PaintRedirection& operator=(const PaintRedirection&) = delete;

    /// Where the window's painting goes now, or null for the screen.
    static HDC Of(HWND hWnd) { return s_pCurrent && s_pCurrent->m_hWnd == hWnd ? s_pCurrent->m_hDC : nullptr; }

private:
    static inline thread_local const PaintRedirection* s_pCurrent = nullptr;

    HWND m_hWnd;
    HDC m_hDC;
    const ScopedRestore<const PaintRedirection*> m_current{s_pCurrent, this};
};
