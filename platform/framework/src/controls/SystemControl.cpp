#include <OrvelFramework/SystemControl.h>

#include "CommonClasses.h"

#include <algorithm>

HandleMap<HWND, CWnd>& TemporaryControls()
{
    static auto& map = HandleMap<HWND, CWnd>::Make([](CWnd& wnd, HWND hWnd) { wnd.m_hWnd = hWnd; });
    return map;
}

void CSystemControl::RegisterCommonControls()
{
    RegisterCommonClasses();
}

BOOL CSystemControl::CreateControl(LPCWSTR pszClass, LPCWSTR pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent,
                                   UINT nID)
{
    RegisterCommonControls();
    return CWnd::Create(pszClass, pszText, dwStyle, rect, pParent, nID);
}

void COwnerDrawControl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL COwnerDrawControl::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CSystemControl::OnChildNotify(nMessage, wParam, lParam, pResult))
        return TRUE;
    if (nMessage != WM_DRAWITEM)
        return FALSE;

    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    *pResult = TRUE;
    return TRUE;
}

void COwnerDrawList::MeasureItem(LPMEASUREITEMSTRUCT) {}

int COwnerDrawList::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}

void COwnerDrawList::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL COwnerDrawList::OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (COwnerDrawControl::OnChildNotify(nMessage, wParam, lParam, pResult))
        return TRUE;

    LRESULT result = TRUE;
    switch (nMessage)
    {
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    case WM_COMPAREITEM:
        result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        break;
    default:
        return FALSE;
    }
    *pResult = result;
    return TRUE;
}

CString COwnerDrawList::ReadItemText(UINT nLengthMessage, UINT nTextMessage, int nIndex) const
{
    CString text;
    const int nLength = SendToControl<int>(nLengthMessage, nIndex);
    if (nLength <= 0)
        return text;

    // A list that keeps no strings writes the item's data in place of a text, and that must fit as well.
    constexpr int ROOM_FOR_DATA = sizeof(DWORD_PTR);
    const int nCopied = SendToControl<int>(nTextMessage, nIndex, text.GetBuffer(nLength + ROOM_FOR_DATA));
    text.ReleaseBuffer(std::max(nCopied, 0));
    return text;
}
