#pragma once

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/lists/grids/StArray2D.h>

#include <vector>

class GAXInPlaceListCtrl;

/// Opens an editor over a cell: the list, the item, the sub-item and the cell in the list's client coordinates. The
/// editors of GAXInPlaceListEdit.h and GAXInPlaceUnitEdit.h bring their own.
using GAXInPlaceEditItemFn = void (*)(GAXInPlaceListCtrl* pList, int nItem, int nSubItem, const CRect& rcCell);

/// A report list whose cells hold measurements and are edited in place. Every cell has a KTUnit behind its text, in
/// the one unit type of the list. The host names, per column, the function that opens an editor over a cell, and
/// whether the column shows a drop-down arrow.
///
/// A click on a cell, Enter on the selected row and Tab in an editor open the editor of a cell. A click anywhere on
/// the list gives it the focus, which ends an open editor. The editor ends with
/// LVN_ENDLABELEDITW, which the list takes first, storing the text and the value read from it, before the parent's own
/// handler runs. The parent hears LVN_BEGINLABELEDITW as each edit starts; its answer cannot cancel the edit.
///
/// The list draws its rows itself, so a template that the list subclasses has LVS_REPORT and LVS_OWNERDRAWFIXED; a
/// created list gets them by itself. Its parent is a framework window, which hands the notifications back.
class ORVELUI_API GAXInPlaceListCtrl : public CListCtrl
{
public:
    GAXInPlaceListCtrl();
    ~GAXInPlaceListCtrl() override;

    /// Whether the list selects its first item when it gets the focus with nothing selected.
    void SetAutoSelect(bool bAutoSelect) { m_bAutoSelect = bAutoSelect; }
    /// The unit in which the cells' values are shown and their texts read.
    void SetUnitType(KTUnit::UnitId unit) { m_unitType = unit; }
    KTUnit::UnitId GetUnitId() const { return m_unitType; }

    /// The height of every row, in pixels. Until it is set the rows are as high as the list view makes them.
    void SetRowHeight(int nHeight);

    // These hide the list view's other ways of adding and taking away, which would leave the cells out of step.

    /// Answers the column's index, or -1 when the list view refused it; the cells go in at that index. A width or
    /// sub-item of -1 is left to the list view.
    int InsertColumn(int nColumn, const wchar_t* pszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    /// Answers the item's index, or -1 when the list view refused it; the cells go in at that index.
    int InsertItem(int nItem, const wchar_t* pszText, int nImage = 0);
    /// Deletes the item and its cells.
    BOOL DeleteItem(int nItem);
    /// Deletes every item and its cells; the columns stay.
    BOOL DeleteAllItems();

    /// The list view's search; the cell step of the same name is protected.
    using CListCtrl::GetNextItem;

    /// Selects the item alone. -1 selects none.
    void SetCurSel(int nItem);

    /// A default KTUnit for a cell that does not exist.
    KTUnit GetItemValue(int nItem, int nSubItem) const;
    /// Stores the value and shows it, formatted in the list's unit type, as the sub-item's text.
    void SetItemValue(int nItem, int nSubItem, KTUnit value);

    /// Makes the column editable with the function (null makes it read-only), with a drop-down arrow or without.
    void SetOnEditItemFn(int nColumn, GAXInPlaceEditItemFn pfnEdit, bool bDrawDropButton);

    /// Edits the first editable cell of the item. A list without editable columns is a contract fault.
    void EditItem(int nItem);
    /// Tells the parent, then opens the column's editor over the cell, scrolled into view. Only the telling for a
    /// column without an editor; a cell that the list does not have is a contract fault.
    void EditItem(int nItem, int nSubItem);
    /// The editors call it on Tab, with Shift as `bBackwards`: opens the next (or previous) editable cell, going on
    /// to the next (or previous) row. False before the first or past the last editable cell, leaving Tab to the
    /// dialog.
    bool OnEditTab(int nItem, int nSubItem, bool bBackwards);

    /// The space between the text and the edge of a cell.
    static constexpr int kTextMargin = 5;
    /// What a drop-down arrow takes from the right of the text.
    static constexpr int kDropButtonWidth = 12;

protected:
    /// Null for a column without an editor.
    GAXInPlaceEditItemFn GetOnEditItemFn(int nColumn) const;
    bool IsDrawDropButton(int nColumn) const;
    bool IsSelected(int nItem) const;
    /// Step one editable cell back or on, across rows. False from the first cell of row 0, or past the last row.
    /// With two variables GetNextItem reads as either this or the list view's search; name the one meant, as
    /// `GAXInPlaceListCtrl::GetNextItem`.
    bool GetPrevItem(int& nItem, int& nSubItem) const { return StepBack(nItem, nSubItem); }
    bool GetNextItem(int& nItem, int& nSubItem) const { return StepOn(nItem, nSubItem); }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    /// Keys to the list itself: Enter edits the selected row; Up and Down move the selection by one and go no further
    /// than the ends. The keys of an open editor stay the editor's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnClick(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnEndlabeledit(NMHDR* pHeader, LRESULT* pResult);
    void MeasureItem(MEASUREITEMSTRUCT* pItem);
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short nDelta, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    StArray2D<KTUnit> m_values;
    bool m_bAutoSelect = false;
    /// 0 until SetRowHeight.
    int m_nRowHeight = 0;
    KTUnit::UnitId m_unitType;
    std::vector<GAXInPlaceEditItemFn> m_editFns;
    std::vector<bool> m_dropButtons;

private:
    bool StepBack(int& nItem, int& nSubItem) const;
    bool StepOn(int& nItem, int& nSubItem) const;
    /// Takes the focus from an open editor, which then ends. False when the editor refuses its text and keeps the
    /// focus, or when the list has gone meanwhile.
    bool TakeFocusFromEditor();
    /// The cell under a client point, as item and sub-item; false off the items.
    bool CellAt(CPoint point, int& nItem, int& nSubItem) const;
    void NotifyBeginEdit(int nItem, int nSubItem);
    /// Whether the list has the item and the column.
    bool HasCell(int nItem, int nSubItem) const;
    CRect CellRect(int nItem, int nSubItem) const;
    /// The box of one cell in the current pen and brush, its drop-down arrow and its text.
    void DrawCell(CDC& dc, int nItem, int nColumn, const CRect& rcBox) const;
};
