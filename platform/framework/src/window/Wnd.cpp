// CWnd's everyday operations.

#include "Internals.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Menu.h>

namespace
{
void SendToDescendants(HWND hParent, const MSG& message, bool bDeep, bool bOnlyPermanent)
{
    for (const HWND hChild : ChildrenOf(hParent))
    {
        if (!bOnlyPermanent || CWnd::FromHandlePermanent(hChild))
            ::SendMessage(hChild, message.message, message.wParam, message.lParam);
        if (bDeep)
            SendToDescendants(hChild, message, bDeep, bOnlyPermanent);
    }
}

HWND FindDescendant(HWND hParent, int nID, bool bOnlyPermanent)
{
    const std::vector<HWND> children = ChildrenOf(hParent);
    for (const HWND hChild : children)
    {
        if (::GetDlgCtrlID(hChild) == nID && (!bOnlyPermanent || CWnd::FromHandlePermanent(hChild)))
            return hChild;
    }
    for (const HWND hChild : children)
    {
        if (const HWND hFound = FindDescendant(hChild, nID, bOnlyPermanent))
            return hFound;
    }
    return nullptr;
}

/// Unlike GA_ROOTOWNER, this also follows the owners of overlapped windows.
HWND TopLevelParentOf(HWND hWnd)
{
    while (const HWND hAbove = IsChildWindow(hWnd) ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER))
    {
        if (hAbove == ::GetDesktopWindow())
            break;
        hWnd = hAbove;
    }
    return hWnd;
}

bool ModifyBits(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD dwOld = ::GetWindowLong(hWnd, nIndex);
    const DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    if (!hWnd || dwNew == dwOld)
        return false;
    ::SetWindowLong(hWnd, nIndex, dwNew);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return true;
}

CString TextOf(HWND hWnd)
{
    CString text;
    const int nLength = ::GetWindowTextLength(hWnd);
    if (nLength > 0)
        text.ReleaseBuffer(::GetWindowText(hWnd, text.GetBuffer(nLength), nLength + 1));
    return text;
}

HRGN RegionOf(const CRgn* pRgn)
{
    return static_cast<HRGN>(HandleOf(pRgn));
}

/// A scroll bar as the system's functions name it.
struct Bar
{
    HWND hWnd;
    int nBar;
};

Bar BarOf(const CWnd& wnd, int nBar)
{
    const CWnd* pControl = nBar == SB_CTL ? nullptr : wnd.GetScrollBarCtrl(nBar);
    return pControl ? Bar{pControl->m_hWnd, SB_CTL} : Bar{wnd.m_hWnd, nBar};
}

/// Automatic check boxes and radio buttons, and group boxes, do their work without a handler.
bool NeedsHandler(HWND hControl)
{
    if (!(::SendMessage(hControl, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        return false;
    const LONG nType = ::GetWindowLong(hControl, GWL_STYLE) & BS_TYPEMASK;
    return nType != BS_AUTOCHECKBOX && nType != BS_AUTO3STATE && nType != BS_AUTORADIOBUTTON && nType != BS_GROUPBOX;
}
} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPermanent) const
{
    SendToDescendants(m_hWnd, {nullptr, message, wParam, lParam}, bDeep, bOnlyPermanent);
}

CWnd* CWnd::SetParent(CWnd* pParent)
{
    return FromHandle(::SetParent(m_hWnd, HandleOf(pParent)));
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(TopLevelParentOf(m_hWnd));
}

BOOL CWnd::IsTopParentActive() const
{
    return m_hWnd && TopLevelParentOf(::GetForegroundWindow()) == TopLevelParentOf(m_hWnd);
}

void CWnd::ActivateTopParent()
{
    if (m_hWnd && !IsTopParentActive())
        ::SetForegroundWindow(TopLevelParentOf(m_hWnd));
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPermanent) const
{
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPermanent));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyBits(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyBits(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

CString CWnd::GetWindowText() const
{
    return TextOf(m_hWnd);
}

void AfxSetWindowText(HWND hWnd, LPCTSTR pszText)
{
    if (TextOf(hWnd) != CString(pszText))
        ::SetWindowText(hWnd, pszText);
}

void CWnd::SetFont(const CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(HandleOf(pFont)), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CMenu* CWnd::GetMenu() const
{
    return IsChildWindow(m_hWnd) ? nullptr : CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, HandleOf(pMenu));
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

BOOL CWnd::InvalidateRgn(const CRgn* pRgn, BOOL bErase)
{
    return m_hWnd && ::InvalidateRgn(m_hWnd, RegionOf(pRgn), bErase);
}

BOOL CWnd::RedrawWindow(LPCRECT pRect, const CRgn* pRgn, UINT nFlags)
{
    return m_hWnd && ::RedrawWindow(m_hWnd, pRect, RegionOf(pRgn), nFlags);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const
{
    SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(HandleOf(pDC)), dwFlags);
}

void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const
{
    SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(HandleOf(pDC)), dwFlags);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(const CRgn* pClip, DWORD dwFlags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, RegionOf(pClip), dwFlags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, HandleOf(pDC));
}

int CWnd::GetScrollPos(int nBar) const
{
    const Bar bar = BarOf(*this, nBar);
    return ::GetScrollPos(bar.hWnd, bar.nBar);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    const Bar bar = BarOf(*this, nBar);
    return ::SetScrollPos(bar.hWnd, bar.nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT pnMin, LPINT pnMax) const
{
    const Bar bar = BarOf(*this, nBar);
    ::GetScrollRange(bar.hWnd, bar.nBar, pnMin, pnMax);
}

void CWnd::SetScrollRange(int nBar, int nMin, int nMax, BOOL bRedraw)
{
    const Bar bar = BarOf(*this, nBar);
    ::SetScrollRange(bar.hWnd, bar.nBar, nMin, nMax, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* pInfo, UINT nMask) const
{
    const Bar bar = BarOf(*this, nBar);
    pInfo->cbSize = sizeof *pInfo;
    pInfo->fMask = nMask;
    return ::GetScrollInfo(bar.hWnd, bar.nBar, pInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, SCROLLINFO* pInfo, BOOL bRedraw)
{
    const Bar bar = BarOf(*this, nBar);
    pInfo->cbSize = sizeof *pInfo;
    ::SetScrollInfo(bar.hWnd, bar.nBar, pInfo, bRedraw);
    return bar.hWnd != nullptr;
}

int CWnd::GetScrollLimit(int nBar) const
{
    SCROLLINFO info{};
    GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE);
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT pRect, LPCRECT pClip, CRgn* pUpdate, LPRECT pRectUpdate, UINT nFlags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, pRect, pClip, RegionOf(pUpdate), pRectUpdate, nFlags);
}

int CWnd::GetDlgItemText(int nID, CString& text) const
{
    text = TextOf(::GetDlgItem(m_hWnd, nID));
    return text.GetLength();
}

int CWnd::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    for (int nID = nIDFirst; nID <= nIDLast; ++nID)
    {
        if (IsDlgButtonChecked(nID))
            return nID;
    }
    return 0;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    const WindowWatch watch(*this);
    for (const HWND hControl : ChildrenOf(m_hWnd))
    {
        CCmdUI ui;
        ui.m_nID = LOWORD(::GetDlgCtrlID(hControl));
        ui.m_pOther = FromHandle(hControl);
        if (!CCmdTarget::OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui, nullptr) && pTarget)
            ui.DoUpdate(pTarget, bDisableIfNoHandler && NeedsHandler(hControl));
        if (!watch.IsAlive())
            return;
    }
}
