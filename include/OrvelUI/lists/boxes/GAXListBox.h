#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/lists/GAXListItemNotify.h>

#include <list>
#include <unordered_map>

// What a GAXListBox tells its owner with WM_NOTIFY. The GAXListItemNotify holds the item, its GAXListBoxCell and, for
// the mouse, the client point; its flags are 0.
inline constexpr UINT NM_LISTBOX_SELCHANGE = 1;     ///< The current selection, at (0, 0).
inline constexpr UINT NM_LISTBOX_LBUTTONDOWN = 2;   ///< The item under the point, -1 for none.
inline constexpr UINT NM_LISTBOX_LBUTTONUP = 3;     ///< The item under the point.
inline constexpr UINT NM_LISTBOX_LBUTTONDBLCLK = 4; ///< The item under the point.
inline constexpr UINT NM_LISTBOX_RBUTTONDOWN = 5;   ///< The item under the point.
inline constexpr UINT NM_LISTBOX_RBUTTONUP = 6;     ///< The item under the point.
inline constexpr UINT NM_LISTBOX_RBUTTONDBLCLK = 7; ///< The item under the point.
inline constexpr UINT NM_LISTBOX_CONTEXTMENU = 8;   ///< The item under the point, which has become the hot cell.
inline constexpr UINT NM_LISTBOX_HOTCELL = 9;       ///< The new hot cell, -1 for none, at (0, 0).
inline constexpr UINT NM_LISTBOX_HOVER = 10;        ///< The hot cell, where the mouse has rested.

/// One item of a GAXListBox, of the host's own kind: it draws itself, gives its height and its order.
class ORVELUI_API GAXListBoxCell
{
public:
    GAXListBoxCell() = default;
    GAXListBoxCell(const GAXListBoxCell&) = default;
    GAXListBoxCell& operator=(const GAXListBoxCell&) = default;
    /// The list box deletes the cells that it holds.
    virtual ~GAXListBoxCell() = default;

    /// Draws the cell into the item's rectangle; `IsHot` says whether to draw it hot.
    virtual void Draw(CDC* pDC, CRect rect, bool bSelected) = 0;
    /// In pixels, below 256.
    virtual int GetHeight() = 0;
    /// Below 0, 0 or above as this cell sorts before, with or after the other, for a sorted list box.
    virtual int Compare(GAXListBoxCell* pOther) = 0;

    /// Set by the list box while the mouse is on the cell or the host keeps it hot.
    bool IsHot() const { return m_bHot; }
    void SetHot(bool bHot) { m_bHot = bHot; }

private:
    bool m_bHot = false;
};

/// A list box of cells of the host's own kinds. It follows the mouse (the hot cell), keeps a further cell hot for the
/// host, tells the owner of clicks, hover, context menus and changes of selection and hot cell, and can show a
/// gripper strip at its bottom by which the user makes it taller or shorter.
///
/// The list box owns its cells: a cell goes with its item, with `ResetContent` and with the window, unless
/// `RemoveItem` hands it back.
class ORVELUI_API GAXListBox : public CListBox
{
public:
    GAXListBox();
    ~GAXListBox() override;

    /// Adds a vertical scroll bar that stays, variable owner-drawn items and notifications to the style.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;
    /// A visible, bordered child.
    virtual BOOL Create(const CRect& rect, CWnd* pParent, UINT nID);

    /// Answer the item's index, or LB_ERR or LB_ERRSPACE; the cell is the list box's in any case.
    int AddItem(GAXListBoxCell* pCell);
    int InsertItem(int nIndex, GAXListBoxCell* pCell);
    /// Deletes the item and its cell.
    void DeleteItem(int nIndex);
    /// Takes the item out of the list and hands its cell to the caller; null outside the items.
    GAXListBoxCell* RemoveItem(int nIndex);
    /// Deletes every item and cell.
    void ResetContent();
    /// Null outside the items.
    GAXListBoxCell* GetItem(int nIndex) const;

    /// -1 outside the items, below the last too.
    int ItemFromPoint(CPoint point) const;
    bool IsSel(int nIndex) const;

    /// The item under the mouse, -1 for none.
    int GetHotCell() const { return m_nHotCell; }
    /// Makes an item hot and tells the owner; an index without an item is a contract fault.
    void SetHotCell(int nIndex);
    /// An item that stays drawn hot whatever the mouse does, until it is changed or removed.
    void SetForceHotCell(int nIndex);
    void RemoveForceHotCell();
    int GetForceHotCell() const { return m_nForceHotCell; }

    /// In milliseconds; HOVER_DEFAULT for the system's time.
    void SetHoverDelay(DWORD dwDelay) { m_dwHoverDelay = dwDelay; }
    /// The gripper strip is 26 pixels high, and takes the place of the borders.
    void ShowGripper(bool bShow);
    bool IsGripperShown() const { return m_bShowGripper; }
    static constexpr int kGripperHeight = 26;

    /// Repaints the item; nothing for -1.
    void InvalidateItem(int nIndex);
    /// Scrolls the item into view: by one item when it is partly shown, else so that it becomes the first or the last
    /// in view.
    void EnsureVisible(int nIndex);

    /// Sends a GAXListItemNotify to the window, else to the owner, else to the parent. Nothing, and 0, while the list
    /// box is empty.
    virtual LRESULT SendNotify(int nCode, int nIndex, const CPoint& pt, CWnd* pWnd, UINT nFlags);
    /// Asks every cell for its height again, after the cells have changed their minds.
    virtual void ReMeasureItems();

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;
    int CompareItem(LPCOMPAREITEMSTRUCT pItems) override;
    void DeleteItem(LPDELETEITEMSTRUCT pItem) override;

protected:
    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnNcMouseLeave();
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnSelChange();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    LRESULT OnNcHitTest(CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void Hold(GAXListBoxCell* pCell);
    /// Takes the cell from those held, without deleting it; false when it is not held.
    bool Release(GAXListBoxCell* pCell);
    void DeleteAllCells();
    /// Sets the hot flag of an item's cell and repaints it; nothing for no item.
    void MarkHot(int nIndex, bool bHot);
    void NotifyButton(UINT nCode, CPoint point);

    int m_nHotCell = -1;
    int m_nForceHotCell = -1;
    DWORD m_dwHoverDelay = HOVER_DEFAULT;
    bool m_bShowGripper = false;
    /// In the order they came, and found in constant time.
    std::list<GAXListBoxCell*> m_cells;
    std::unordered_map<GAXListBoxCell*, std::list<GAXListBoxCell*>::iterator> m_cellPlaces;
};
