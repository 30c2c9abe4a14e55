#pragma once

#include <OrvelUI/lists/trees/GAXTreeCtrl.h>

#include <OrvelFramework/ImageListDrag.h>

#include <memory>

/// A tree whose items the user rearranges by dragging them, with either button, inside the tree. A small image by the
/// pointer tells whether the drop would make the item a child or a sibling, or is not allowed; the tree scrolls near
/// its edges and opens a collapsed item that the pointer rests on for a second. On release the item moves with its
/// whole branch: it is copied to the new place, item data included, and the source is deleted, so the host hears
/// TVN_DELETEITEM for data that is still in use.
///
/// A drop as sibling onto a root item makes the item its last child; a drop never makes a new root item.
class ORVELUI_API GAXDragDropSimpleTreeCtrl : public GAXTreeCtrl
{
    DECLARE_DYNAMIC(GAXDragDropSimpleTreeCtrl)

public:
    enum DragMode
    {
        NotAllowed = 0,
        AsChild = 1,
        AsSibling = 2,
    };

    GAXDragDropSimpleTreeCtrl();
    ~GAXDragDropSimpleTreeCtrl() override;

    bool IsDragging() const { return m_bDragging; }
    /// The last hit test's answer.
    bool DropAsChild() const { return m_bDropAsChild; }
    void SetDropAsChild(bool bAsChild) { m_bDropAsChild = bAsChild; }
    /// Ends a drag without a drop.
    void CancelDrag();

    using GAXTreeCtrl::HitTest;

protected:
    /// Ends the drag, and drops when the target is valid.
    virtual void OnButtonUp();
    virtual bool IsValidDragItem(HTREEITEM hItem);
    /// Refuses no target, the dragged item and anything in its branch; the dragged item's parent is allowed.
    virtual bool IsValidDropItem(HTREEITEM hDragged, HTREEITEM hTarget);
    /// The item a drop at the point would go to, and whether as its child. The upper three quarters of a row make a
    /// child of it, the lowest a sibling after it; the upper quarter a sibling after the row above.
    virtual HTREEITEM HitTest(CPoint pt, UINT* pFlags, bool* pAsChild);
    /// Moves the item with its branch, expands the target of a drop as child, selects the copy and answers it.
    virtual HTREEITEM TransferItem(HTREEITEM hItem, HTREEITEM hTarget, bool bAsChild, bool bFirst);
    /// The images beside the pointer; the tree owns the answer for the drag.
    virtual CImageList* CreateDragImage();
    virtual int GetDragImageIndex(DragMode mode, CPoint* pHotSpot);

    void OnBeginDrag(NMHDR* pHeader, LRESULT* pResult);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nIDEvent);
    void OnCancelMode();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM _TransferItem(HTREEITEM hItem, HTREEITEM hTarget, bool bAsChild, bool bFirst);
    void SetNewStyle(long nStyle, bool bSet);
    void EndDrag();
    void SetDragMode(DragMode mode);
    void ScrollTick();
    void ExpandTick();

    bool m_bCursorHidden = false;
    UINT_PTR m_nScrollTimer = 0;
    UINT_PTR m_nExpandTimer = 0;
    UINT m_nTickCount = 0;
    CPoint m_buttonDown;
    bool m_bDragging = false;
    HTREEITEM m_hDragged = nullptr;
    HTREEITEM m_hDropTarget = nullptr;
    HTREEITEM m_hHover = nullptr;
    std::unique_ptr<CImageList> m_pDragImage;
    bool m_bDropAsChild = false;
    ImageListDrag m_drag;
};
