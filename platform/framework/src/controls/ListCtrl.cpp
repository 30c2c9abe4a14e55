#include <OrvelFramework/ListCtrl.h>

#include "ItemViews.h"

#include <OrvelFramework/Controls.h>

#include <utility>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace
{
// A position is an item's index plus one, so that "no item" is null.

POSITION PositionOf(int nItem)
{
    return reinterpret_cast<POSITION>(static_cast<INT_PTR>(nItem) + 1);
}

int ItemAt(POSITION position)
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(position) - 1);
}

LVITEM DescribeItem(UINT nMask, int nItem, int nSubItem, LPCWSTR pszText, int nImage, UINT nState, UINT nStateMask,
                    LPARAM data)
{
    return {.mask = nMask,
            .iItem = nItem,
            .iSubItem = nSubItem,
            .state = nState,
            .stateMask = nStateMask,
            .pszText = const_cast<LPWSTR>(pszText),
            .iImage = nImage,
            .lParam = data};
}
} // namespace

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_HEADER, nullptr, dwStyle, rect, pParent, nID);
}

CListCtrl::~CListCtrl()
{
    // The base class destroys the window, but by then this class no longer sees its messages.
    ReturnBorrowedImageLists();
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateControl(WC_LISTVIEW, nullptr, dwStyle, rect, pParent, nID);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCWSTR pszText, UINT nState, UINT nStateMask, int nImage, LPARAM data)
{
    const LVITEM item = DescribeItem(nMask, nItem, 0, pszText, nImage, nState, nStateMask, data);
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR pszText, int nImage, UINT nState, UINT nStateMask,
                        LPARAM data)
{
    const LVITEM item = DescribeItem(nMask, nItem, nSubItem, pszText, nImage, nState, nStateMask, data);
    return SetItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return ReadTextOfUnknownLength([&](LPWSTR pszBuffer, int nCapacity) {
        LVITEM item{.iSubItem = nSubItem, .pszText = pszBuffer, .cchTextMax = nCapacity};
        SendToControl(LVM_GETITEMTEXT, nItem, &item);
        return item.pszText;
    });
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item{.mask = LVIF_PARAM, .iItem = nItem};
    return GetItem(&item) ? item.lParam : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    const LVITEM item{.state = nState, .stateMask = nMask};
    return SendToControl<BOOL>(LVM_SETITEMSTATE, nItem, &item);
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    return GetItemState(nItem, LVIS_STATEIMAGEMASK) == CheckBoxState(TRUE);
}

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck)
{
    return SetItemState(nItem, CheckBoxState(bCheck), LVIS_STATEIMAGEMASK);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    return m_hWnd ? PositionOf(GetNextItem(-1, LVNI_SELECTED)) : nullptr;
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    const int nItem = ItemAt(position);
    position = PositionOf(GetNextItem(nItem, LVNI_SELECTED));
    return nItem;
}

int CListCtrl::InsertColumn(int nColumn, LPCWSTR pszHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column{.mask = LVCF_TEXT | LVCF_FMT,
                    .fmt = nFormat,
                    .cx = nWidth,
                    .pszText = const_cast<LPWSTR>(pszHeading),
                    .iSubItem = nSubItem};
    if (nWidth != -1)
        column.mask |= LVCF_WIDTH;
    if (nSubItem != -1)
        column.mask |= LVCF_SUBITEM;
    return InsertColumn(nColumn, &column);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    return ControlFromHandle<CHeaderCtrl>(SendToControl<HWND>(LVM_GETHEADER));
}

// Both messages find their question in the rectangle that they answer in.

BOOL CListCtrl::GetItemRect(int nItem, LPRECT pRect, UINT nPart) const
{
    RECT answer{.left = static_cast<LONG>(nPart)};
    if (!SendToControl<BOOL>(LVM_GETITEMRECT, nItem, &answer))
        return FALSE;
    *pRect = answer;
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int nItem, int nSubItem, int nPart, CRect& rect) const
{
    RECT answer{.left = nPart, .top = nSubItem};
    if (!SendToControl<BOOL>(LVM_GETSUBITEMRECT, nItem, &answer))
        return FALSE;
    rect = answer;
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{.pt = pt};
    const int nItem = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return nItem;
}

CImageList* CListCtrl::SetImageList(const CImageList* pImages, int nKind)
{
    const HIMAGELIST hImages = HandleOf(pImages);
    if (nKind >= 0 && nKind < std::ssize(m_borrowedImageLists))
        m_borrowedImageLists[nKind] = CImageList::FromHandlePermanent(hImages) ? hImages : nullptr;
    return CImageList::FromHandle(SendToControl<HIMAGELIST>(LVM_SETIMAGELIST, nKind, hImages));
}

void CListCtrl::ReturnBorrowedImageLists()
{
    // An owner that is a member of a derived class has gone before the window does, so being remembered counts as much
    // as being attached now.
    for (int nKind = 0; nKind < std::ssize(m_borrowedImageLists); ++nKind)
    {
        const HIMAGELIST hBorrowed = std::exchange(m_borrowedImageLists[nKind], nullptr);
        const HIMAGELIST hImages = SendToControl<HIMAGELIST>(LVM_GETIMAGELIST, nKind);
        if (hImages && (hImages == hBorrowed || CImageList::FromHandlePermanent(hImages)))
            SendToControl(LVM_SETIMAGELIST, nKind, 0);
    }
}

LRESULT CListCtrl::DefWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_DESTROY || nMessage == WM_NCDESTROY)
        ReturnBorrowedImageLists();
    return COwnerDrawControl::DefWindowProc(nMessage, wParam, lParam);
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT pCorner)
{
    return AdoptImageList(SendToControl<HIMAGELIST>(LVM_CREATEDRAGIMAGE, nItem, pCorner));
}

CEdit* CListCtrl::EditLabel(int nItem)
{
    return ControlFromHandle<CEdit>(SendToControl<HWND>(LVM_EDITLABEL, nItem));
}

CEdit* CListCtrl::GetEditControl() const
{
    return ControlFromHandle<CEdit>(SendToControl<HWND>(LVM_GETEDITCONTROL));
}
