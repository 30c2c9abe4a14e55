#pragma once

#include <OrvelFramework/Base.h>

#include <utility>

/// While it lives, a CPaintDC of the window draws all of the client area on another context.
class PaintRedirection
{
public:
    PaintRedirection(HWND hWnd, HDC hDC) : m_hWnd(hWnd), m_hDC(hDC), m_pOuter(std::exchange(s_pCurrent, this)) {}
    PaintRedirection(const PaintRedirection&) = delete;
    PaintRedirection& operator=(const PaintRedirection&) = delete;
    ~PaintRedirection() { s_pCurrent = m_pOuter; }

    /// Where the window's painting goes now, or null for the screen.
    static HDC Of(HWND hWnd) { return s_pCurrent && s_pCurrent->m_hWnd == hWnd ? s_pCurrent->m_hDC : nullptr; }

private:
    static inline thread_local const PaintRedirection* s_pCurrent = nullptr;

    HWND m_hWnd;
    HDC m_hDC;
    const PaintRedirection* m_pOuter;
};
