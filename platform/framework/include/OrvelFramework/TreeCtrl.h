#pragma once

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/SystemControl.h>

class CEdit;

/// A tree view. The operations that read one property of an item answer 0 or an empty text for a null item.
class ORVELFRAMEWORK_API CTreeCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CTreeCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    // Adding and removing.

    HTREEITEM InsertItem(const TVINSERTSTRUCT* pItem) { return SendToControl<HTREEITEM>(TVM_INSERTITEM, 0, pItem); }
    HTREEITEM InsertItem(LPCWSTR pszText, HTREEITEM hParent = TVI_ROOT, HTREEITEM hAfter = TVI_LAST)
    {
        return InsertItem(TVIF_TEXT, pszText, 0, 0, 0, 0, 0, hParent, hAfter);
    }
    HTREEITEM InsertItem(LPCWSTR pszText, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hAfter = TVI_LAST)
    {
        return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, pszText, nImage, nSelectedImage, 0, 0, 0,
                          hParent, hAfter);
    }
    HTREEITEM InsertItem(UINT nMask, LPCWSTR pszText, int nImage, int nSelectedImage, UINT nState, UINT nStateMask,
                         LPARAM data, HTREEITEM hParent, HTREEITEM hAfter);
    BOOL DeleteItem(HTREEITEM hItem) { return SendToControl<BOOL>(TVM_DELETEITEM, 0, hItem); }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    UINT GetCount() const { return SendToControl<UINT>(TVM_GETCOUNT); }
    BOOL SortChildren(HTREEITEM hParent) { return SendToControl<BOOL>(TVM_SORTCHILDREN, FALSE, hParent); }
    BOOL SortChildrenCB(const TVSORTCB* pSort) { return SendToControl<BOOL>(TVM_SORTCHILDRENCB, FALSE, pSort); }

    // Walking. Each answers null where there is no such item.

    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nRelation) const
    {
        return SendToControl<HTREEITEM>(TVM_GETNEXTITEM, nRelation, hItem);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

    // An item's properties.

    BOOL GetItem(TVITEM* pItem) const { return SendToControl<BOOL>(TVM_GETITEM, 0, pItem); }
    BOOL SetItem(const TVITEM* pItem) { return SendToControl<BOOL>(TVM_SETITEM, 0, pItem); }
    BOOL SetItem(HTREEITEM hItem, UINT nMask, LPCWSTR pszText, int nImage, int nSelectedImage, UINT nState,
                 UINT nStateMask, LPARAM data);
    /// The whole text, however long.
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCWSTR pszText) { return SetItem(hItem, TVIF_TEXT, pszText, 0, 0, 0, 0, 0); }
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR data) { return SetItem(hItem, TVIF_PARAM, nullptr, 0, 0, 0, 0, data); }
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
    {
        return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, nImage, nSelectedImage, 0, 0, 0);
    }
    /// Only the bits of the mask are answered.
    UINT GetItemState(HTREEITEM hItem, UINT nMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nMask)
    {
        return SetItem(hItem, TVIF_STATE, nullptr, 0, 0, nState, nMask, 0);
    }
    /// Also true of an item that only claims to have children, until it is expanded.
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    /// The check boxes of `TVS_CHECKBOXES`.
    BOOL GetCheck(HTREEITEM hItem) const;
    BOOL SetCheck(HTREEITEM hItem, BOOL bCheck = TRUE);

    // Selecting, expanding and scrolling.

    BOOL Select(HTREEITEM hItem, UINT nAs) { return SendToControl<BOOL>(TVM_SELECTITEM, nAs, hItem); }
    BOOL SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
    BOOL SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
    BOOL Expand(HTREEITEM hItem, UINT nAction) { return SendToControl<BOOL>(TVM_EXPAND, nAction, hItem); }
    BOOL EnsureVisible(HTREEITEM hItem) { return SendToControl<BOOL>(TVM_ENSUREVISIBLE, 0, hItem); }
    BOOL SetInsertMark(HTREEITEM hItem, BOOL bAfter = TRUE)
    {
        return SendToControl<BOOL>(TVM_SETINSERTMARK, bAfter, hItem);
    }

    // Geometry.

    /// Fails for an item below a collapsed one.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT pRect, BOOL bTextOnly) const;
    HTREEITEM HitTest(TVHITTESTINFO* pInfo) const { return SendToControl<HTREEITEM>(TVM_HITTEST, 0, pInfo); }
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    UINT GetVisibleCount() const { return SendToControl<UINT>(TVM_GETVISIBLECOUNT); }
    UINT GetIndent() const { return SendToControl<UINT>(TVM_GETINDENT); }
    void SetIndent(UINT nIndent) { SendToControl(TVM_SETINDENT, nIndent); }
    int GetItemHeight() const { return SendToControl<int>(TVM_GETITEMHEIGHT); }
    int SetItemHeight(int nHeight) { return SendToControl<int>(TVM_SETITEMHEIGHT, nHeight); }

    // Appearance. A colour of -1 stands for the system's.

    COLORREF GetBkColor() const { return SendToControl<COLORREF>(TVM_GETBKCOLOR); }
    COLORREF SetBkColor(COLORREF colour) { return SendToControl<COLORREF>(TVM_SETBKCOLOR, 0, colour); }
    COLORREF GetTextColor() const { return SendToControl<COLORREF>(TVM_GETTEXTCOLOR); }
    COLORREF SetTextColor(COLORREF colour) { return SendToControl<COLORREF>(TVM_SETTEXTCOLOR, 0, colour); }
    COLORREF SetInsertMarkColor(COLORREF colour) { return SendToControl<COLORREF>(TVM_SETINSERTMARKCOLOR, 0, colour); }

    /// `nKind` is one of the `TVSIL_` values. The control only borrows the list.
    CImageList* SetImageList(const CImageList* pImages, int nKind)
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(TVM_SETIMAGELIST, nKind, HandleOf(pImages)));
    }
    CImageList* GetImageList(int nKind) const
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(TVM_GETIMAGELIST, nKind));
    }

    /// A picture of an item, which the caller deletes; null when the tree has no images.
    CImageList* CreateDragImage(HTREEITEM hItem);

    // Editing a label. Each answers null when there is no editor.
    CEdit* EditLabel(HTREEITEM hItem);
    CEdit* GetEditControl() const;
    BOOL EndEditLabelNow(BOOL bCancel) { return SendToControl<BOOL>(TVM_ENDEDITLABELNOW, bCancel); }

private:
    /// The item's record with the fields of the mask filled in, and the rest zero.
    TVITEM ReadItem(HTREEITEM hItem, UINT nMask, UINT nStateMask = 0) const;
};
