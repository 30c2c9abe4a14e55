#pragma once

#include <support/Support.h>

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

#include <optional>
#include <string>
#include <vector>

/// What the parent of an in-place list heard of an edit, and what the cell showed when it did.
struct EditNotice
{
    UINT nCode;
    int nItem;
    int nSubItem;
    /// None for an edit that changed nothing.
    std::optional<std::wstring> text;
    std::wstring cellText;
};

/// A parent that hands its controls' notifications and owner drawing back to them, as a dialog does, and keeps the
/// edits that it hears of.
class InPlaceForm : public CWnd
{
public:
    explicit InPlaceForm(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE, Support::ClientRectOf(hHost), FromHandle(hHost), 1);
    }

    std::vector<EditNotice> notices;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL bHandled = CWnd::OnNotify(wParam, lParam, pResult);
        const auto* pInfo = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
        if (pInfo->hdr.code == LVN_BEGINLABELEDITW || pInfo->hdr.code == LVN_ENDLABELEDITW)
        {
            const auto* pList = dynamic_cast<const CListCtrl*>(FromHandlePermanent(pInfo->hdr.hwndFrom));
            std::optional<std::wstring> text;
            if (pInfo->item.pszText)
                text = pInfo->item.pszText;
            notices.push_back(
                {pInfo->hdr.code, pInfo->item.iItem, pInfo->item.iSubItem, text,
                 pList ? std::wstring(pList->GetItemText(pInfo->item.iItem, pInfo->item.iSubItem)) : std::wstring()});
        }
        return bHandled;
    }
};

/// Only the ends of edits.
inline std::vector<EditNotice> EndsOf(const std::vector<EditNotice>& notices)
{
    std::vector<EditNotice> ends;
    for (const EditNotice& notice : notices)
        if (notice.nCode == LVN_ENDLABELEDITW)
            ends.push_back(notice);
    return ends;
}

/// The window that has the focus, if it is a child of the list.
inline HWND EditorOf(const CWnd& list)
{
    const HWND hFocus = ::GetFocus();
    return hFocus && ::GetParent(hFocus) == list.m_hWnd ? hFocus : nullptr;
}
