#include <OrvelFramework/TreeCtrl.h>

#include "ItemViews.h"

#include <OrvelFramework/Controls.h>

#include <cstring>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace
{
TVITEM DescribeItem(HTREEITEM hItem, UINT nMask, LPCWSTR pszText, int nImage, int nSelectedImage, UINT nState,
                    UINT nStateMask, LPARAM data)
{
    return {.mask = nMask,
            .hItem = hItem,
            .state = nState,
            .stateMask = nStateMask,
            .pszText = const_cast<LPWSTR>(pszText),
            .iImage = nImage,
            .iSelectedImage = nSelectedImage,
            .lParam = data};
}
} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_TREEVIEW, nullptr, dwStyle, rect, pParent, nID);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCWSTR pszText, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM data, HTREEITEM hParent, HTREEITEM hAfter)
{
    TVINSERTSTRUCT insert{.hParent = hParent, .hInsertAfter = hAfter};
    insert.item = DescribeItem(nullptr, nMask, pszText, nImage, nSelectedImage, nState, nStateMask, data);
    return InsertItem(&insert);
}

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR pszText, int nImage, int nSelectedImage, UINT nState,
                        UINT nStateMask, LPARAM data)
{
    const TVITEM item = DescribeItem(hItem, nMask, pszText, nImage, nSelectedImage, nState, nStateMask, data);
    return hItem && SetItem(&item);
}

TVITEM CTreeCtrl::ReadItem(HTREEITEM hItem, UINT nMask, UINT nStateMask) const
{
    TVITEM item{.mask = nMask, .hItem = hItem, .stateMask = nStateMask};
    return hItem && GetItem(&item) ? item : TVITEM{};
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return ReadTextOfUnknownLength([&](LPWSTR pszBuffer, int nCapacity) {
        TVITEM item{.mask = TVIF_TEXT, .hItem = hItem, .pszText = pszBuffer, .cchTextMax = nCapacity};
        return hItem && GetItem(&item) ? item.pszText : nullptr;
    });
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    return ReadItem(hItem, TVIF_PARAM).lParam;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    const TVITEM item = ReadItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return item.hItem != nullptr;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nMask) const
{
    return ReadItem(hItem, TVIF_STATE, nMask).state & nMask;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    return ReadItem(hItem, TVIF_CHILDREN).cChildren != 0;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    return GetItemState(hItem, TVIS_STATEIMAGEMASK) == CheckBoxState(TRUE);
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL bCheck)
{
    return SetItemState(hItem, CheckBoxState(bCheck), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT pRect, BOOL bTextOnly) const
{
    // The message finds the item at the start of the rectangle that it answers in.
    RECT answer{};
    std::memcpy(&answer, &hItem, sizeof hItem);
    if (!hItem || !SendToControl<BOOL>(TVM_GETITEMRECT, bTextOnly, &answer))
        return FALSE;
    *pRect = answer;
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info{.pt = pt};
    const HTREEITEM hItem = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return hItem;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    return AdoptImageList(SendToControl<HIMAGELIST>(TVM_CREATEDRAGIMAGE, 0, hItem));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    return ControlFromHandle<CEdit>(SendToControl<HWND>(TVM_EDITLABEL, 0, hItem));
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return ControlFromHandle<CEdit>(SendToControl<HWND>(TVM_GETEDITCONTROL));
}
