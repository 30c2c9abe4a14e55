#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/TreeCtrl.h>
#include <OrvelUI/Export.h>

class GAXTreeComboBox;

/// The notification code of the context menu, sent as WM_NOTIFY with a bare NMHDR.
inline constexpr UINT NM_TREECOMBO_CONTEXTMENU = 1;

/// The drop-down of a tree combo box: a pop-up tree whose selection follows the mouse. A click or Enter chooses the
/// item, Escape or a click elsewhere closes it.
class ORVELUI_API GAXPopupTreeCtrl : public CTreeCtrl
{
public:
    explicit GAXPopupTreeCtrl(GAXTreeComboBox* pOwner) : m_pOwner(pOwner) {}

    /// Null until an item is chosen, and again once the chosen item is deleted.
    HTREEITEM GetChosenItem() const { return m_hChosen; }
    void SetChosenItem(HTREEITEM hItem) { m_hChosen = hItem; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Hands the combo box's own opening and closing notices, which name this window, on to the combo box.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnContextMenu(CWnd* pWnd, CPoint pt);
    void OnKillFocus(CWnd* pNewWnd);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// Whether deleting the item takes the chosen one with it.
    bool Contains(HTREEITEM hBranch, HTREEITEM hItem) const;
    void Choose(HTREEITEM hItem);

    GAXTreeComboBox* m_pOwner;
    HTREEITEM m_hChosen = nullptr;
};

/// A combo box whose drop-down is a tree. The selection field shows the chosen item's icon and text; Up and Down walk
/// through the visible items without opening it, and Alt+Down opens it. The parent hears CBN_DROPDOWN and CBN_CLOSEUP,
/// whose second parameter is the pop-up tree, CBN_SELCHANGE for each choice and NM_TREECOMBO_CONTEXTMENU.
///
/// Create it owner-drawn, as a drop-down list: CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED. Each item can carry a value.
class ORVELUI_API GAXTreeComboBox : public CComboBox
{
    DECLARE_DYNAMIC(GAXTreeComboBox)

public:
    GAXTreeComboBox();
    ~GAXTreeComboBox() override;

    /// For filling the tree with items and images. It has a window once the combo box has one.
    CTreeCtrl& GetTreeCtrl() { return m_tree; }

    /// The style of the tree, from TVS_ bits. Takes effect when the combo box is created.
    void SetTreeCreateFlags(UINT nStyle) { m_nTreeStyle = nStyle; }

    /// The size of the pop-up, at first that of the closed combo box.
    int GetDroppedWidth() const { return m_nDroppedWidth; }
    int GetDroppedHeight() const { return m_nDroppedHeight; }
    /// Answers the width before.
    int SetDroppedWidth(int nWidth);
    /// Answers the height now.
    int SetDroppedHeight(int nHeight);
    int GetDroppedState() const;

    /// Chooses the item, with no notification. Answers whether the tree could select it.
    BOOL SelectItem(HTREEITEM hItem);
    void SelectFirstItem();
    HTREEITEM GetSelectedItem() const { return m_tree.GetChosenItem(); }

    /// The first item anywhere in the tree whose text is exactly this, a child's branch before its later siblings.
    HTREEITEM FindItem(LPCTSTR pszText);
    /// The first child of the parent whose text is exactly this; null when none.
    HTREEITEM FindChildItem(LPCTSTR pszText, HTREEITEM hParent);
    /// Empties the tree. The item values stay.
    void DeleteAllItem();

    /// Answers the value before, or 0.
    DWORD SetItemData(HTREEITEM hItem, DWORD dwValue);
    /// 0 for an item without a value.
    DWORD GetItemData(HTREEITEM hItem);
    /// Answers whether there was a value.
    int ClearItemData(HTREEITEM hItem);
    /// The item values, in no particular order.
    POSITION GetStartItemData() const;
    void GetNextItemData(POSITION& pos, HTREEITEM& hItem, DWORD& dwValue);

    /// Hides the pop-up when it is open, and tells the parent CBN_CLOSEUP.
    void CloseDropDown();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    friend class GAXPopupTreeCtrl;

    HTREEITEM RecursiveTextSearch(LPCTSTR pszText, HTREEITEM hParent);
    /// Opens the pop-up under the combo box.
    void ShowTree();
    /// The height of the selection field.
    virtual int GetComboHeight();
    /// Gives the combo box the focus and tells the parent CBN_SELCHANGE.
    void ReportChoice();

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnContextMenu(CWnd* pWnd, CPoint pt);

    UINT m_nTreeStyle;
    int m_nComboHeight = 0;
    int m_nDroppedWidth = 0;
    int m_nDroppedHeight = 0;
    GAXPopupTreeCtrl m_tree{this};
    CMap<HTREEITEM, HTREEITEM, DWORD, DWORD> m_itemValues;

    DECLARE_MESSAGE_MAP()

private:
    void SendToParent(UINT nCode, HWND hFrom) const;
    /// Has the frame draw its caption active while the pop-up holds the focus.
    void KeepCaptionActive() const;
    void Choose(HTREEITEM hItem);
    void ToggleTree();
};
