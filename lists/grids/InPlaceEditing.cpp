/*
 * Holds the key handling and the closing report that the in-place editors share. The functions
 * work on window handles, so they keep no pointer to an editor that a focus change may delete.
 */
#include "InPlaceEditing.h"

#include <OrvelUI/lists/grids/GAXInPlaceEditListBox.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

namespace InPlaceEditing
{
GAXInPlaceListCtrl* ListOf(HWND hList)
{
    // Finds a window that already has a permanent object; a foreign window or one of another class
    // gives null.
    return dynamic_cast<GAXInPlaceListCtrl*>(CWnd::FromHandlePermanent(hList));
}

bool PreTranslateKey(MSG* pMsg, HWND hList, int nItem, int nSubItem)
{
    if (pMsg->message != WM_KEYDOWN)
        return false;
    switch (pMsg->wParam)
    {
    case VK_TAB: {
        GAXInPlaceListCtrl* pList = ListOf(hList);
        // When the list opens no other cell, the answer is false and Tab goes on to its usual
        // handling.
        return pList && pList->OnEditTab(nItem, nSubItem, ::GetKeyState(VK_SHIFT) < 0);
    }
    case VK_RETURN:
    case VK_ESCAPE:
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return true;
    default:
        return false;
    }
}

bool EndAtKey(HWND hEditor, UINT nChar, bool& bEscape)
{
    if (nChar != VK_RETURN && nChar != VK_ESCAPE)
        return false;
    // Once set, the cancel mark stays, even if Enter follows.
    bEscape = bEscape || nChar == VK_ESCAPE;
    if (const HWND hList = ::GetParent(hEditor))
        ::SetFocus(hList);
    return true;
}

void ReportEnd(HWND hList, HWND hTo, int nItem, int nSubItem, const CString& text, bool bChanged)
{
    if (!hTo)
        return;
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = hList;
    info.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hList));
    info.hdr.code = LVN_ENDLABELEDITW;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nItem;
    info.item.iSubItem = nSubItem;
    // The copy supplies the writable buffer that pszText needs. It lives until SendMessage
    // returns, so a receiver must copy what it wants to keep.
    CString copy = text;
    info.item.pszText = bChanged ? copy.GetBuffer() : nullptr;
    info.item.cchTextMax = copy.GetLength();
    ::SendMessage(hTo, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

UINT AbandonMessage()
{
    static const UINT s_nMessage = ::RegisterWindowMessageW(L"OrvelUI_InPlaceAbandon");
    return s_nMessage;
}

void CloseDropListOf(HWND hList)
{
    const HWND hFocus = ::GetFocus();
    if (dynamic_cast<GAXInPlaceEditListBox*>(CWnd::FromHandlePermanent(hFocus)))
        ::SendMessage(hFocus, AbandonMessage(), reinterpret_cast<WPARAM>(hList), 0);
}
} // namespace InPlaceEditing
