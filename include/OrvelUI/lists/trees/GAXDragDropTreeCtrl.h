#pragma once

#include <OrvelFramework/OleData.h>
#include <OrvelUI/lists/trees/GAXTreeCtrl.h>

#include <oleidl.h>

class GAXDragDropTreeCtrl;

/// What a drag out of a tree carries in the "TreeInternalFormat" format. It means something only in the process that
/// made it, and a tree takes it only when the window is its own.
struct GAXTreeDragData
{
    HWND hTree;
    HTREEITEM hItem;
};

/// The drop source of a drag that a tree starts: Escape cancels, letting go of the button drops.
class ORVELUI_API CTreeIDropSource : public IDropSource
{
public:
    /// Starts without references: the creator adds the first, and the last release deletes the object.
    CTreeIDropSource() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL bEscapePressed, DWORD grfKeyState) override;
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override;

private:
    virtual ~CTreeIDropSource() = default;

    ULONG m_nRefs = 0;
    bool m_bRightButton = false;
};

/// The tree's drop target: hands every event to the tree, after the drag scrolling.
class ORVELUI_API CTreeIDropTarget : public IDropTarget
{
public:
    void SetTree(GAXDragDropTreeCtrl* pTree) { m_pTree = pTree; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                                        DWORD* pdwEffect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;

private:
    friend class GAXDragDropTreeCtrl;
    CTreeIDropTarget() = default;
    virtual ~CTreeIDropTarget() = default;

    ULONG m_nRefs = 0;
    GAXDragDropTreeCtrl* m_pTree = nullptr;
};

/// A tree that takes part in OLE drag and drop, as source and as target. It scrolls near its edges during a drag,
/// opens a collapsed item that the pointer rests on, highlights the item under the pointer, and hands every event to
/// virtual operations whose defaults start no drag and refuse every drop. Derived classes decide; for moving and
/// copying items inside the tree they find ready operations here.
///
/// In split mode the events go to the per-item operations, with a leave for one item before the enter of the next.
/// The host initialises OLE on its user-interface thread.
class ORVELUI_API GAXDragDropTreeCtrl : public GAXTreeCtrl
{
    DECLARE_DYNAMIC(GAXDragDropTreeCtrl)

public:
    GAXDragDropTreeCtrl();
    ~GAXDragDropTreeCtrl() override;

    bool IsSplitToItems() const { return m_bSplitToItems; }
    void SetIsSplitToItems(bool bSplit) { m_bSplitToItems = bSplit; }

    /// The target side, as the drop target calls it. Points are on the screen.
    HRESULT OnDragEnter(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    HRESULT OnDragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    HRESULT OnDragLeave();
    /// Answers S_FALSE: the drop is the derived class's work, in OnDataDropped.
    HRESULT OnDrop(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);

    /// Not supported: a contract check, and 0.
    DWORD GetKeyStates();

    CLIPFORMAT GetInternalFormat() const { return static_cast<CLIPFORMAT>(m_nInternalFormat); }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    virtual HRESULT OnDragEnterItem(HTREEITEM hItem, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                                    DWORD* pdwEffect);
    virtual HRESULT OnDragOverItem(HTREEITEM hItem, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    virtual HRESULT OnDragLeaveItem(HTREEITEM hItem);
    virtual HRESULT OnDragEnterTree(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    virtual HRESULT OnDragOverTree(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect);
    virtual HRESULT OnDragLeaveTree();
    /// Scrolls a line when the point is within the margin of an edge; the effect is then none.
    virtual bool DoDragScroll(DWORD* pdwEffect, DWORD grfKeyState, POINTL pt);
    /// Copy with Ctrl, else move.
    virtual DWORD DropEffectFromFlags(DWORD grfKeyState);
    /// The effect of dropping this tree's own item on the target; none for other data and refused targets.
    virtual DWORD GetDropEffect(HTREEITEM hTarget, COleDataObject* pData, DWORD grfKeyState);
    virtual HRESULT OnDataDropped(HTREEITEM hTarget, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                                  DWORD* pdwEffect);
    /// Fills the data source of a drag of the item; false starts no drag.
    virtual bool ConstructDataSource(COleDataSource* pSource, HTREEITEM hItem);
    /// The data object to drag instead of the source's own; null for the source's.
    virtual IDataObject* GetDataObject(HTREEITEM hItem);
    virtual BOOL SoftExpand(HTREEITEM hItem);

    /// Whether the data is a drag of this tree's own; hands out the item and the window when asked.
    bool CheckValidInternalData(COleDataObject* pData, HTREEITEM* phItem, HWND* phWnd);
    /// Refuses the item itself, its branch and its parent.
    bool CheckValidDrop(HTREEITEM hDragged, HTREEITEM hTarget);
    HGLOBAL CreateInternalData(HTREEITEM hItem);
    BOOL IsChildOf(HTREEITEM hItem, HTREEITEM hAncestor);
    BOOL IsItemExpanded(HTREEITEM hItem);
    HTREEITEM HighlightDropTarget(CPoint pt);
    /// Copies the item with its branch, last under the new parent, and selects the copy.
    void CopyTree(HTREEITEM hNewParent, HTREEITEM hItem);
    void CopyChildren(HTREEITEM hNewParent, HTREEITEM hSource);
    /// Copies, then deletes the item.
    void MoveTree(HTREEITEM hNewParent, HTREEITEM hItem);

    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnBeginDrag(NMHDR* pHeader, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nIDEvent);
    int OnCreate(CREATESTRUCT* pCreate);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    IDataObject* m_pCurrentDataObject = nullptr;

private:
    friend class CTreeIDropTarget;

    HTREEITEM ItemAt(POINTL pt);
    /// Runs the OLE drag of the item, until it drops or is cancelled.
    void DragItem(HTREEITEM hItem);
    HTREEITEM InsertCopy(HTREEITEM hNewParent, HTREEITEM hSource);

    int m_nScrollMargin = 10;
    UINT_PTR m_nExpandTimer = 0;
    UINT m_nExpandDelay = 1000;
    HTREEITEM m_hHover = nullptr;
    UINT m_nInternalFormat = 0;
    HTREEITEM m_hCurrentItem = nullptr;
    bool m_bSplitToItems = false;
    CTreeIDropTarget* m_pDropTarget;
    bool m_bInButtonDown = false;
    /// A drag that the control began during a press, to run when the press is handled.
    HTREEITEM m_hPendingDrag = nullptr;
};
