/*
 * Wraps the basic Windows controls, from static text to scroll bars. Create hands the system's
 * class name to CreateControl, and the other methods turn packed message results into plain
 * values. The window handle is the only state they use.
 */
#include <OrvelFramework/Controls.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

BOOL CStatic::Create(LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_STATIC, pszText, dwStyle, rect, pParent, nID);
}

BOOL CButton::Create(LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_BUTTON, pszText, dwStyle, rect, pParent, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_EDIT, nullptr, dwStyle, rect, pParent, nID);
}

void CEdit::GetSel(int& nStart, int& nEnd) const
{
    // Gives both ends a defined value even if the message fills in nothing.
    nStart = nEnd = 0;
    SendToControl(EM_GETSEL, &nStart, &nEnd);
}

void CEdit::SetSel(int nStart, int nEnd, BOOL bNoScroll)
{
    // The caret is scrolled into view only after the selection has moved it. Passing 0 and -1
    // selects all the text.
    SendToControl(EM_SETSEL, nStart, nEnd);
    if (!bNoScroll)
        SendToControl(EM_SCROLLCARET);
}

CPoint CEdit::PosFromChar(UINT nChar) const
{
    const DWORD dwPosition = SendToControl<DWORD>(EM_POSFROMCHAR, nChar);
    // A character scrolled out of view can have negative coordinates, which the casts to short
    // preserve.
    return {static_cast<short>(LOWORD(dwPosition)), static_cast<short>(HIWORD(dwPosition))};
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_LISTBOX, nullptr, dwStyle, rect, pParent, nID);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    const DWORD dwHit = SendToControl<DWORD>(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    // The high word tells whether the point lies outside the client area; the index is then that
    // of the nearest item. Only 16 bits remain for the index.
    bOutside = HIWORD(dwHit) != 0;
    return LOWORD(dwHit);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_COMBOBOX, nullptr, dwStyle, rect, pParent, nID);
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_SCROLLBAR, nullptr, dwStyle, rect, pParent, nID);
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* pInfo, UINT nMask) const
{
    // Size and mask are filled in here, so the caller's structure need not be prepared.
    pInfo->cbSize = sizeof *pInfo;
    pInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, pInfo);
}

BOOL CScrollBar::SetScrollInfo(SCROLLINFO* pInfo, BOOL bRedraw)
{
    pInfo->cbSize = sizeof *pInfo;
    ::SetScrollInfo(m_hWnd, SB_CTL, pInfo, bRedraw);
    // The system call returns the thumb position, not success, so the result says only whether
    // there is a window. The caller must have set fMask.
    return m_hWnd != nullptr;
}

int CScrollBar::GetScrollLimit() const
{
    SCROLLINFO info{};
    GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
    // The last position at which a full page still fits: a range of 0 to 99 with a page of 10
    // gives 90. Without a page it is nMax itself.
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}
