#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/SystemControl.h>

#include <array>

class CEdit;

/// A row of column headings.
class ORVELFRAMEWORK_API CHeaderCtrl : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CHeaderCtrl)

public:
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    int GetItemCount() const { return SendToControl<int>(HDM_GETITEMCOUNT); }
    int InsertItem(int nIndex, const HDITEM* pItem) { return SendToControl<int>(HDM_INSERTITEM, nIndex, pItem); }
    BOOL DeleteItem(int nIndex) { return SendToControl<BOOL>(HDM_DELETEITEM, nIndex); }
    BOOL GetItem(int nIndex, HDITEM* pItem) const { return SendToControl<BOOL>(HDM_GETITEM, nIndex, pItem); }
    BOOL SetItem(int nIndex, const HDITEM* pItem) { return SendToControl<BOOL>(HDM_SETITEM, nIndex, pItem); }
    BOOL GetItemRect(int nIndex, LPRECT pRect) const { return SendToControl<BOOL>(HDM_GETITEMRECT, nIndex, pRect); }
    int OrderToIndex(int nOrder) const { return SendToControl<int>(HDM_ORDERTOINDEX, nOrder); }
    int HitTest(HDHITTESTINFO* pInfo) const { return SendToControl<int>(HDM_HITTEST, 0, pInfo); }
    BOOL Layout(HDLAYOUT* pLayout) { return SendToControl<BOOL>(HDM_LAYOUT, 0, pLayout); }
    CImageList* SetImageList(const CImageList* pImages)
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(HDM_SETIMAGELIST, 0, HandleOf(pImages)));
    }
};

/// A list view: items as icons, as a list, or as rows with columns.
class ORVELFRAMEWORK_API CListCtrl : public COwnerDrawControl
{
    DECLARE_DYNAMIC(CListCtrl)

public:
    ~CListCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    // Items.

    int GetItemCount() const { return SendToControl<int>(LVM_GETITEMCOUNT); }
    void SetItemCount(int nCount) { SendToControl(LVM_SETITEMCOUNT, nCount); }
    BOOL SetItemCountEx(int nCount, DWORD dwFlags = LVSICF_NOINVALIDATEALL)
    {
        return SendToControl<BOOL>(LVM_SETITEMCOUNT, nCount, dwFlags);
    }
    int InsertItem(const LVITEM* pItem) { return SendToControl<int>(LVM_INSERTITEM, 0, pItem); }
    int InsertItem(int nItem, LPCWSTR pszText) { return InsertItem(LVIF_TEXT, nItem, pszText, 0, 0, 0, 0); }
    int InsertItem(int nItem, LPCWSTR pszText, int nImage)
    {
        return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, pszText, 0, 0, nImage, 0);
    }
    int InsertItem(UINT nMask, int nItem, LPCWSTR pszText, UINT nState, UINT nStateMask, int nImage, LPARAM data);
    BOOL DeleteItem(int nItem) { return SendToControl<BOOL>(LVM_DELETEITEM, nItem); }
    BOOL DeleteAllItems() { return SendToControl<BOOL>(LVM_DELETEALLITEMS); }
    BOOL GetItem(LVITEM* pItem) const { return SendToControl<BOOL>(LVM_GETITEM, 0, pItem); }
    BOOL SetItem(const LVITEM* pItem) { return SendToControl<BOOL>(LVM_SETITEM, 0, pItem); }
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR pszText, int nImage, UINT nState, UINT nStateMask,
                 LPARAM data);
    /// The whole text, however long; empty for a bad index.
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCWSTR pszText)
    {
        return SetItem(nItem, nSubItem, LVIF_TEXT, pszText, 0, 0, 0, 0);
    }
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR data) { return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, data); }
    UINT GetItemState(int nItem, UINT nMask) const { return SendToControl<UINT>(LVM_GETITEMSTATE, nItem, nMask); }
    /// Item -1 is every item.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    /// The check boxes of `LVS_EX_CHECKBOXES`.
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL bCheck = TRUE);
    int FindItem(const LVFINDINFO* pWhat, int nStartAfter = -1) const
    {
        return SendToControl<int>(LVM_FINDITEM, nStartAfter, pWhat);
    }
    int GetNextItem(int nItem, int nFlags) const { return SendToControl<int>(LVM_GETNEXTITEM, nItem, nFlags); }
    /// The function is given the data of two items; that of `SortItemsEx` their indices.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR context)
    {
        return SendToControl<BOOL>(LVM_SORTITEMS, context, compare);
    }
    BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR context)
    {
        return SendToControl<BOOL>(LVM_SORTITEMSEX, context, compare);
    }

    // The selection.

    UINT GetSelectedCount() const { return SendToControl<UINT>(LVM_GETSELECTEDCOUNT); }
    POSITION GetFirstSelectedItemPosition() const;
    /// The item at a position, which moves on to the next selected item and is null after the last.
    int GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const { return SendToControl<int>(LVM_GETSELECTIONMARK); }
    int SetSelectionMark(int nItem) { return SendToControl<int>(LVM_SETSELECTIONMARK, 0, nItem); }
    int GetHotItem() const { return SendToControl<int>(LVM_GETHOTITEM); }
    int SetHotItem(int nItem) { return SendToControl<int>(LVM_SETHOTITEM, nItem); }

    // Columns.

    int InsertColumn(int nColumn, const LVCOLUMN* pColumn)
    {
        return SendToControl<int>(LVM_INSERTCOLUMN, nColumn, pColumn);
    }
    /// A width or sub-item of -1 is left to the control.
    int InsertColumn(int nColumn, LPCWSTR pszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    BOOL DeleteColumn(int nColumn) { return SendToControl<BOOL>(LVM_DELETECOLUMN, nColumn); }
    BOOL GetColumn(int nColumn, LVCOLUMN* pColumn) const
    {
        return SendToControl<BOOL>(LVM_GETCOLUMN, nColumn, pColumn);
    }
    BOOL SetColumn(int nColumn, const LVCOLUMN* pColumn)
    {
        return SendToControl<BOOL>(LVM_SETCOLUMN, nColumn, pColumn);
    }
    int GetColumnWidth(int nColumn) const { return SendToControl<int>(LVM_GETCOLUMNWIDTH, nColumn); }
    BOOL SetColumnWidth(int nColumn, int nWidth) { return SendToControl<BOOL>(LVM_SETCOLUMNWIDTH, nColumn, nWidth); }
    BOOL GetColumnOrderArray(int* pOrder, int nCount) const
    {
        return SendToControl<BOOL>(LVM_GETCOLUMNORDERARRAY, nCount, pOrder);
    }
    BOOL SetColumnOrderArray(int nCount, const int* pOrder)
    {
        return SendToControl<BOOL>(LVM_SETCOLUMNORDERARRAY, nCount, pOrder);
    }
    /// Null while the list has no header.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Geometry and scrolling. `nPart` is one of the `LVIR_` values.

    BOOL GetItemRect(int nItem, LPRECT pRect, UINT nPart) const;
    /// The bounds of sub-item 0 are those of the whole row.
    BOOL GetSubItemRect(int nItem, int nSubItem, int nPart, CRect& rect) const;
    BOOL GetItemPosition(int nItem, LPPOINT pPoint) const
    {
        return SendToControl<BOOL>(LVM_GETITEMPOSITION, nItem, pPoint);
    }
    BOOL SetItemPosition(int nItem, POINT pt)
    {
        return SendToControl<BOOL>(LVM_SETITEMPOSITION, nItem, MAKELPARAM(pt.x, pt.y));
    }
    int HitTest(LVHITTESTINFO* pInfo) const { return SendToControl<int>(LVM_HITTEST, 0, pInfo); }
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const { return SendToControl<int>(LVM_SUBITEMHITTEST, 0, pInfo); }
    int GetStringWidth(LPCWSTR pszText) const { return SendToControl<int>(LVM_GETSTRINGWIDTH, 0, pszText); }
    int GetTopIndex() const { return SendToControl<int>(LVM_GETTOPINDEX); }
    int GetCountPerPage() const { return SendToControl<int>(LVM_GETCOUNTPERPAGE); }
    BOOL EnsureVisible(int nItem, BOOL bPartlyVisibleOK)
    {
        return SendToControl<BOOL>(LVM_ENSUREVISIBLE, nItem, bPartlyVisibleOK);
    }
    BOOL Scroll(CSize distance) { return SendToControl<BOOL>(LVM_SCROLL, distance.cx, distance.cy); }
    BOOL Arrange(UINT nAlignment) { return SendToControl<BOOL>(LVM_ARRANGE, nAlignment); }
    void SetIconSpacing(int cx, int cy) { SendToControl(LVM_SETICONSPACING, 0, MAKELPARAM(cx, cy)); }

    // Appearance.

    DWORD GetExtendedStyle() const { return SendToControl<DWORD>(LVM_GETEXTENDEDLISTVIEWSTYLE); }
    DWORD SetExtendedStyle(DWORD dwStyle) { return SendToControl<DWORD>(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, dwStyle); }
    COLORREF GetBkColor() const { return SendToControl<COLORREF>(LVM_GETBKCOLOR); }
    BOOL SetBkColor(COLORREF colour) { return SendToControl<BOOL>(LVM_SETBKCOLOR, 0, colour); }
    COLORREF GetTextColor() const { return SendToControl<COLORREF>(LVM_GETTEXTCOLOR); }
    BOOL SetTextColor(COLORREF colour) { return SendToControl<BOOL>(LVM_SETTEXTCOLOR, 0, colour); }
    COLORREF GetTextBkColor() const { return SendToControl<COLORREF>(LVM_GETTEXTBKCOLOR); }
    BOOL SetTextBkColor(COLORREF colour) { return SendToControl<BOOL>(LVM_SETTEXTBKCOLOR, 0, colour); }
    BOOL RedrawItems(int nFirst, int nLast) { return SendToControl<BOOL>(LVM_REDRAWITEMS, nFirst, nLast); }
    BOOL Update(int nItem) { return SendToControl<BOOL>(LVM_UPDATE, nItem); }

    /// `nKind` is one of the `LVSIL_` values. A list that an object owns stays that object's: the control is kept from
    /// destroying it, even without `LVS_SHAREIMAGELISTS`.
    CImageList* SetImageList(const CImageList* pImages, int nKind);
    CImageList* GetImageList(int nKind) const
    {
        return CImageList::FromHandle(SendToControl<HIMAGELIST>(LVM_GETIMAGELIST, nKind));
    }

    /// A picture of an item, which the caller deletes, or null. The point receives the picture's corner.
    CImageList* CreateDragImage(int nItem, LPPOINT pCorner);

    // Editing a label. Each answers null when there is no editor.
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;

protected:
    LRESULT DefWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void ReturnBorrowedImageLists();

    /// By `LVSIL_` value, the lists that had an owner when they were set.
    std::array<HIMAGELIST, LVSIL_GROUPHEADER + 1> m_borrowedImageLists{};
};
