// What all painters share: their place in the chain of procedures, their state, and the plain border.

#include "Painters.h"

#include <OrvelFramework/WindowQueries.h>

using namespace Cool;

namespace
{
/// A control lower than this gets a lighter border.
constexpr int kSmallHeight = 30;

/// The window property under which one of the manager's procedures finds the procedure below it.
CString BypassProperty(WNDPROC pfnProcedure)
{
    return CString::Formatted(L"OrvelUI.CoolBypass.%p", reinterpret_cast<void*>(pfnProcedure));
}

WNDPROC SetProcedure(HWND hWnd, WNDPROC pfnProcedure)
{
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnProcedure)));
}
} // namespace

// ---- CCMCore

void Manager::CCMCore::Subclass(WNDPROC pfnProcedure)
{
    const auto pfnBypassed = reinterpret_cast<WNDPROC>(::RemoveProp(m_hWnd, BypassProperty(pfnProcedure)));
    m_pfnOwn = pfnProcedure;
    m_pfnPrevious = pfnBypassed ? pfnBypassed : SetProcedure(m_hWnd, pfnProcedure);
}

void Manager::CCMCore::Unsubclass()
{
    const WNDPROC pfnOwn = std::exchange(m_pfnOwn, nullptr);
    if (::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(pfnOwn))
        SetProcedure(m_hWnd, m_pfnPrevious);
    else if (!m_bEnded)
        ::SetProp(m_hWnd, BypassProperty(pfnOwn), reinterpret_cast<HANDLE>(m_pfnPrevious));
}

LRESULT Manager::CCMCore::Bypass(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, WNDPROC pfnProcedure)
{
    const CString property = BypassProperty(pfnProcedure);
    const HANDLE pfnBelow = nMessage == WM_NCDESTROY ? ::RemoveProp(hWnd, property) : ::GetProp(hWnd, property);
    return ::CallWindowProc(pfnBelow ? reinterpret_cast<WNDPROC>(pfnBelow) : ::DefWindowProc, hWnd, nMessage, wParam,
                            lParam);
}

LRESULT Manager::CCMCore::CallPrevious(UINT nMessage, WPARAM wParam, LPARAM lParam) const
{
    return ::CallWindowProc(m_pfnPrevious, m_hWnd, nMessage, wParam, lParam);
}

void Manager::CCMCore::PassOnEnd(WPARAM wParam, LPARAM lParam)
{
    m_bEnded = true;
    CallPrevious(WM_NCDESTROY, wParam, lParam);
}

// ---- CCMDialog

LRESULT Manager::CCMDialog::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_NCDESTROY)
    {
        PassOnEnd(wParam, lParam);
        Instance().RemoveDialog(m_hWnd);
        return 0;
    }
    if (nMessage == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE)
        Instance().AddControl(reinterpret_cast<HWND>(lParam));
    return CallPrevious(nMessage, wParam, lParam);
}

// ---- CCMControl

LRESULT Manager::CCMControl::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage)
    {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Redraw();
        break;
    case WM_ENABLE:
    case WM_PAINT:
    case WM_NCPAINT:
        CallPreviousAndRedraw(nMessage, wParam, lParam);
        return 0;
    case WM_NCDESTROY:
        PassOnEnd(wParam, lParam);
        Instance().RemoveControl(m_hWnd);
        return 0;
    }
    return CallPrevious(nMessage, wParam, lParam);
}

LRESULT Manager::CCMControl::CallPreviousAndRedraw(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallPrevious(nMessage, wParam, lParam);
    Redraw();
    return result;
}

bool Manager::CCMControl::NeedsHotChange(CPoint /*ptScreen*/)
{
    return Instance().m_hHot != m_hWnd;
}

void Manager::CCMControl::SetHot(bool bHot)
{
    m_state.bHot = bHot;
    Redraw();
}

void Manager::CCMControl::Redraw()
{
    if (!IsSubclassed())
        return;

    DrawContext context = GetDrawContext();
    if (HasThickBorder())
        context.rc.DeflateRect(1, 1);
    m_state.bFocused = IsFocused();
    m_state.bSmall = context.rc.Height() < kSmallHeight;

    const State previous = std::exchange(m_previousState, m_state);
    if ((previous.bHot && m_state.bHot) || (previous.bFocused && m_state.bFocused))
        return;
    CWindowDC dc(CWnd::FromHandle(context.hWnd));
    DrawFrame(dc, context.rc);
}

/// Whether a plain border lies round the client edge.
bool Manager::CCMControl::HasThickBorder() const
{
    return (::GetWindowLong(m_hWnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) &&
           WindowRectIn(m_hWnd, m_hWnd).left == -(kBorder + 1);
}

Manager::CCMControl::DrawContext Manager::CCMControl::GetDrawContext() const
{
    return {m_hWnd, CRect(CPoint(), WindowRectIn(m_hWnd, nullptr).Size())};
}

bool Manager::CCMControl::IsFocused() const
{
    return ::GetFocus() == m_hWnd;
}

void Manager::CCMControl::DrawFrame(CDC& dc, const CRect& rc)
{
    DrawBorder(dc, rc, false);
}

void Manager::CCMControl::DrawBorder(CDC& dc, const CRect& rc, bool bReadOnly)
{
    const Frame inner = IsLit()                     ? Frame{DarkShadow, Light}
                        : bReadOnly || !IsEnabled() ? Frame{Face, Face}
                                                    : Frame{m_state.bSmall ? Hilite : Light, Light};
    DrawFrames(dc, rc, {{Shadow, Hilite}, inner});
    DrawOwnScrollBars(dc, rc);
}

void Manager::CCMControl::DrawOwnScrollBars(CDC& dc, CRect rc)
{
    const int nEdge = ::GetSystemMetrics(SM_CXEDGE);
    const int nWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    const bool bHorizontal = Style() & WS_HSCROLL;
    const bool bVertical = Style() & WS_VSCROLL;
    const int nCorner = bHorizontal && bVertical ? nWidth : 0;

    rc.DeflateRect(nEdge, nEdge);
    if (bHorizontal)
        DrawScrollBar(dc, CRect(rc.left, rc.bottom - nWidth, rc.right - nCorner, rc.bottom), SB_HORZ, false);
    if (bVertical)
        DrawScrollBar(dc, CRect(rc.right - nWidth, rc.top, rc.right, rc.bottom - nCorner), SB_VERT, true);
}

LRESULT Manager::CCMControl::Send(UINT nMessage, WPARAM wParam, const void* pParam) const
{
    return ::SendMessage(m_hWnd, nMessage, wParam, reinterpret_cast<LPARAM>(pParam));
}

CPoint Manager::CCMControl::ToClient(CPoint pt) const
{
    ::ScreenToClient(m_hWnd, &pt);
    return pt;
}

CPoint Manager::CCMControl::CursorOnScreen()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    return pt;
}
