#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>
#include <OrvelFramework/TreeCtrl.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <unordered_map>

class GAXTreeCtrl;

/// A pop-up laid exactly over a label that the tree cuts off at its right edge, showing the whole text. It holds the
/// mouse while the pointer stays on it; a click selects the item and a double click also tells the tree's parent.
class ORVELUI_API GAXTreeCtrlToolTip : public CWnd
{
    DECLARE_DYNAMIC(GAXTreeCtrlToolTip)

public:
    /// Creates the hidden pop-up at once.
    explicit GAXTreeCtrlToolTip(GAXTreeCtrl* pTree);
    ~GAXTreeCtrlToolTip() override;

    /// Shows the pop-up when the point, in the tree's client coordinates, is on a label that reaches the right edge.
    void RelayMouseMove(UINT nFlags, CPoint pt);

    bool IsShowing() const { return m_bShowing != 0; }
    HTREEITEM GetShownItem() const { return m_hShownItem; }

protected:
    void Paint(CDC& dc);

    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    friend class GAXTreeCtrl;

    void Hide();
    /// Answers whether the tree outlived the selection's notifications.
    bool SelectTreeItem();
    void SendDblClk();

    GAXTreeCtrl* m_pTree;
    HTREEITEM m_hShownItem = nullptr;
    BOOL m_bShowing = FALSE;
    CString m_text;
};

/// The library's tree view. Beyond the common control it tiles a bitmap behind the items without flicker, gives items
/// their own text colours, shows labels cut off at the right edge whole in a pop-up (only for a tree made with
/// Create), and hands TVN_ITEMEXPANDING on to the parent although it reflects it.
class ORVELUI_API GAXTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(GAXTreeCtrl)

public:
    using ItemCallback = bool (*)(GAXTreeCtrl* const pTree, HTREEITEM hItem);

    GAXTreeCtrl();
    ~GAXTreeCtrl() override;

    /// Tiles the bitmap resource behind the items, scrolling with them. FALSE when it cannot be loaded; the previous
    /// background is gone then, and the tree paints as the common control does.
    BOOL SetBkImage(UINT nIDResource);
    BOOL SetBkImage(LPCTSTR pszResourceName);
    bool HasBkImage() const { return m_bkImage.GetSafeHandle() != nullptr; }

    /// Hands the callback every item without the has-children flag, depth first, until it answers false. The answer
    /// is false when the walk was stopped.
    bool ForEachItem(ItemCallback pfnCallback);
    bool ForEachItem(HTREEITEM hItem, ItemCallback pfnCallback);

    /// The selected item's text; with no selection the string stays as it was.
    void GetCurrentSelectionName(CString& name);
    void ExpandCurrentSelection();
    void CollapseCurrentSelection();
    void ToggleCurrentSelection();

    /// The first item with exactly this text from the start item (null: the first root item) on, searching all later
    /// siblings and their branches before the item's own children.
    HTREEITEM FindItem(const CString& text, HTREEITEM hStart);
    /// The parent's first direct child with exactly this text, or null.
    HTREEITEM FindChildItem(const CString& text, HTREEITEM hParent);
    /// Deletes the item's children with their branches, and keeps the item.
    void DeleteChildren(HTREEITEM hItem);

    /// Item colours outlive their items: remove those of items that you delete.
    void SetItemColour(HTREEITEM hItem, COLORREF colour);
    bool GetItemColour(HTREEITEM hItem, COLORREF& colour) const;
    void RemoveItemColour(HTREEITEM hItem);

    /// A parent to go back to when the tree loses the focus; the tree is then hidden.
    void SetStoredParent(CWnd* pParent) { m_pStoredParent = pParent; }

    /// Null for a tree attached to a dialog item. It outlives the tree's window, hidden.
    GAXTreeCtrlToolTip* GetToolTip() const { return m_pToolTip.get(); }

    void PreSubclassWindow() override;

protected:
    void InitToolTips();
    /// Takes the drop highlight away, also where the control keeps it on selecting no item.
    void ClearDropHighlight();

    int OnCreate(CREATESTRUCT* pCreate);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    void OnItemexpanding(NMHDR* pHeader, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void ReleaseBackground();
    /// The memory device contexts and the buffers of the client's size; made when the window first has a size.
    bool EnsureBuffers();
    void MakeBuffers(CSize size);
    void MakePalette();
    void TileBackground(CDC& dc, const CRect& rcClient);
    void RepairSelectedLabel(CDC& dc);

    std::unique_ptr<GAXTreeCtrlToolTip> m_pToolTip;
    CPalette m_palette;
    CBitmap m_bkImage;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    CDC m_renderDC;
    CDC m_maskDC;
    CDC m_imageDC;
    CDC m_compositionDC;
    CBitmap m_renderBuffer;
    CBitmap m_mask;
    CBitmap m_compositionBuffer;
    CSize m_bufferSize;
    std::unordered_map<HTREEITEM, COLORREF> m_itemColours;
    CWnd* m_pStoredParent = nullptr;
};
