/*
 * Joins a tree control to OLE drag and drop, as source and as target. A press leads through
 * OnBeginDrag to DragItem, which runs the modal DoDragDrop. Incoming calls reach CTreeIDropTarget,
 * which scrolls the tree on enter and over and then forwards to it; with m_bSplitToItems the tree
 * turns them into enter, over and leave calls for single items, otherwise they go to the
 * whole-tree handlers. As they stand these handlers start no drag and take no drop, so a derived
 * class overrides them and can build on the checking and copying helpers.
 */
#include <OrvelUI/lists/trees/GAXDragDropTreeCtrl.h>

#include <OrvelCommon/KTVerify.h>

#include <windowsx.h>

#include <utility>

namespace
{
constexpr UINT_PTR kExpandTimer = 2;
constexpr wchar_t kInternalFormatName[] = L"TreeInternalFormat";

/// Reads a drag block of some data object, which may be too short or not there at all.
bool ReadDragData(COleDataObject& data, CLIPFORMAT nFormat, GAXTreeDragData& block)
{
    // GetGlobalData hands over a block that the caller must free, so it is freed below even when
    // it was too short to read.
    const HGLOBAL hGlobal = data.GetGlobalData(nFormat);
    if (!hGlobal)
        return false;
    bool bRead = false;
    // Another program may offer a block under the same format name, so the size is checked before
    // the structure is copied out.
    if (::GlobalSize(hGlobal) >= sizeof(GAXTreeDragData))
        if (const void* pBlock = ::GlobalLock(hGlobal))
        {
            block = *static_cast<const GAXTreeDragData*>(pBlock);
            ::GlobalUnlock(hGlobal);
            bRead = true;
        }
    ::GlobalFree(hGlobal);
    return bRead;
}
} // namespace

// ---- The drop source

HRESULT CTreeIDropSource::QueryInterface(REFIID riid, void** ppv)
{
    if (riid == IID_IUnknown || riid == IID_IDropSource)
    {
        *ppv = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG CTreeIDropSource::AddRef()
{
    return ++m_nRefs;
}

ULONG CTreeIDropSource::Release()
{
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const ULONG nRefs = --m_nRefs;
    if (!nRefs)
        delete this;
    return nRefs;
}

HRESULT CTreeIDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD grfKeyState)
{
    if (bEscapePressed)
        return DRAGDROP_S_CANCEL;
    // Letting go of the button that carries the drag means a drop; the other button is not looked
    // at. Escape was tested before, so it wins when both happen together.
    if (!(grfKeyState & (m_bRightButton ? MK_RBUTTON : MK_LBUTTON)))
        return DRAGDROP_S_DROP;
    return S_OK;
}

HRESULT CTreeIDropSource::GiveFeedback(DWORD)
{
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// ---- The drop target

HRESULT CTreeIDropTarget::QueryInterface(REFIID riid, void** ppv)
{
    if (riid == IID_IUnknown || riid == IID_IDropTarget)
    {
        *ppv = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG CTreeIDropTarget::AddRef()
{
    return ++m_nRefs;
}

ULONG CTreeIDropTarget::Release()
{
    const ULONG nRefs = --m_nRefs;
    if (!nRefs)
        delete this;
    return nRefs;
}

HRESULT CTreeIDropTarget::DragEnter(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    // The tree's destructor clears m_pTree while OLE may still hold this object. Such late calls
    // succeed but offer no effect.
    if (!m_pTree)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    // Scrolling comes first so that the item is looked up among the rows as they stand afterwards.
    // It may set the effect to none, but the handler that follows gets the same pointer and has
    // the last word.
    m_pTree->DoDragScroll(pdwEffect, grfKeyState, pt);
    return m_pTree->OnDragEnter(pDataObject, grfKeyState, pt, pdwEffect);
}

HRESULT CTreeIDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!m_pTree)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    m_pTree->DoDragScroll(pdwEffect, grfKeyState, pt);
    return m_pTree->OnDragOver(grfKeyState, pt, pdwEffect);
}

HRESULT CTreeIDropTarget::DragLeave()
{
    return m_pTree ? m_pTree->OnDragLeave() : S_OK;
}

HRESULT CTreeIDropTarget::Drop(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!m_pTree)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    return m_pTree->OnDrop(pDataObject, grfKeyState, pt, pdwEffect);
}

// ---- The tree

IMPLEMENT_DYNAMIC(GAXDragDropTreeCtrl, GAXTreeCtrl)

BEGIN_MESSAGE_MAP(GAXDragDropTreeCtrl, GAXTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, &GAXDragDropTreeCtrl::OnBeginDrag)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

GAXDragDropTreeCtrl::GAXDragDropTreeCtrl() : m_pDropTarget(new CTreeIDropTarget)
{
    // This reference is the tree's own and is given back in the destructor. Registration adds
    // another one, which OLE holds until the window is revoked.
    m_pDropTarget->AddRef();
}

GAXDragDropTreeCtrl::~GAXDragDropTreeCtrl()
{
    // OLE may still hold the target; it must not reach this tree any more.
    m_pDropTarget->SetTree(nullptr);
    m_pDropTarget->Release();
}

BOOL GAXDragDropTreeCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // With this style the control sends no begin-drag notification, and no drag could start.
    cs.style &= ~TVS_DISABLEDRAGDROP;
    return GAXTreeCtrl::PreCreateWindow(cs);
}

int GAXDragDropTreeCtrl::OnCreate(CREATESTRUCT*)
{
    // OLE may call the target as soon as it is registered, so it must know its tree before that.
    m_pDropTarget->SetTree(this);
    ::RegisterDragDrop(m_hWnd, m_pDropTarget);
    m_nInternalFormat = ::RegisterClipboardFormat(kInternalFormatName);
    const int nResult = static_cast<int>(Default());
    if (nResult != -1)
    {
        SendMessage(CCM_SETUNICODEFORMAT, TRUE);
        InitToolTips();
    }
    return nResult;
}

// The window is revoked while its handle is still valid, which also makes OLE release its
// reference to the target.
void GAXDragDropTreeCtrl::OnDestroy()
{
    ::RevokeDragDrop(m_hWnd);
    GAXTreeCtrl::OnDestroy();
}

void GAXDragDropTreeCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    Default();
    if (GAXTreeCtrlToolTip* pToolTip = GetToolTip())
        pToolTip->RelayMouseMove(nFlags, pt);
}

DWORD GAXDragDropTreeCtrl::GetKeyStates()
{
    KT_VERIFY(!"GetKeyStates is not supported");
    return 0;
}

// ---- Starting a drag

void GAXDragDropTreeCtrl::OnLButtonDown(UINT, CPoint)
{
    // The common control detects a drag inside this message and may go on using the dragged item after its begin-drag
    // notification, so a drag that it begins runs once the control is done with the press: a drop may delete the item.
    m_bInButtonDown = true;
    Default();
    m_bInButtonDown = false;
    // The exchange empties m_hPendingDrag before the modal drag runs, so the same press cannot
    // start a second one. The window is checked because it may have been destroyed inside Default.
    if (const HTREEITEM hItem = std::exchange(m_hPendingDrag, nullptr); hItem && m_hWnd)
        DragItem(hItem);
}

void GAXDragDropTreeCtrl::OnBeginDrag(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEWW*>(pHeader)->itemNew.hItem;
    // A root item, which has no parent, cannot be dragged.
    if (!hItem || !GetParentItem(hItem))
        return;
    if (m_bInButtonDown)
        m_hPendingDrag = hItem;
    else
        DragItem(hItem);
}

// Blocks until the drop or the cancel while OLE runs its own message loop. Rows, or the window
// itself, may be gone when DoDragDrop returns, so hItem is not touched after it and m_hWnd is
// tested before the highlight is cleared.
void GAXDragDropTreeCtrl::DragItem(HTREEITEM hItem)
{
    COleDataSource source;
    // The data source owns the block once it is cached. If the allocation fails, the drag goes on
    // without the private format.
    if (const HGLOBAL hBlock = CreateInternalData(hItem))
        source.CacheGlobalData(GetInternalFormat(), hBlock);
    // False ends the drag here, even if GetDataObject would have something to offer.
    if (!ConstructDataSource(&source, hItem))
        return;
    // Some common controls begin the drag before they take the focus, and the keys would go elsewhere afterwards.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    auto* pDropSource = new CTreeIDropSource;
    pDropSource->AddRef();
    // An object from a derived class replaces the local source altogether, so the private block
    // and whatever ConstructDataSource cached travel only when this returns null.
    IDataObject* pDataObject = GetDataObject(hItem);
    if (!pDataObject)
        pDataObject = source.GetDataObject();
    // Whoever handed out the data object may let it go during the drag, as when its item is deleted meanwhile.
    pDataObject->AddRef();
    m_pCurrentDataObject = pDataObject;
    DWORD dwEffect = DROPEFFECT_NONE;
    ::DoDragDrop(pDataObject, pDropSource, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &dwEffect);
    // This tree may also have been the target, and OnDrop or a later enter has then changed the
    // field; only this drag's own pointer is cleared.
    if (m_pCurrentDataObject == pDataObject)
        m_pCurrentDataObject = nullptr;
    pDataObject->Release();
    if (m_hWnd)
        ClearDropHighlight();
    pDropSource->Release();
}

// The caller owns the block. The handles in it mean something only to the tree that wrote them,
// which is why CheckValidInternalData compares the window.
HGLOBAL GAXDragDropTreeCtrl::CreateInternalData(HTREEITEM hItem)
{
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof(GAXTreeDragData));
    if (!hBlock)
        return nullptr;
    if (auto* pData = static_cast<GAXTreeDragData*>(::GlobalLock(hBlock)))
    {
        *pData = {m_hWnd, hItem};
        ::GlobalUnlock(hBlock);
    }
    return hBlock;
}

// ---- The target side

HTREEITEM GAXDragDropTreeCtrl::ItemAt(POINTL pt)
{
    CPoint client(pt.x, pt.y);
    ScreenToClient(&client);
    return CTreeCtrl::HitTest(client);
}

HRESULT GAXDragDropTreeCtrl::OnDragEnter(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    // OLE passes no data object to OnDragOver, which still needs one when the pointer enters
    // another item.
    m_pCurrentDataObject = pDataObject;
    if (!m_bSplitToItems)
        return OnDragEnterTree(pDataObject, grfKeyState, pt, pdwEffect);
    const HTREEITEM hItem = ItemAt(pt);
    if (m_hCurrentItem)
        OnDragLeaveItem(m_hCurrentItem);
    m_hCurrentItem = hItem;
    return hItem ? OnDragEnterItem(hItem, pDataObject, grfKeyState, pt, pdwEffect) : S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    CPoint client(pt.x, pt.y);
    ScreenToClient(&client);
    const HTREEITEM hItem = HighlightDropTarget(client);
    if (hItem && ItemHasChildren(hItem) && !IsItemExpanded(hItem))
    {
        // A running timer is not restarted over another item; OnTimer compares m_hHover with the
        // item that is under the pointer by then.
        if (!m_nExpandTimer)
            m_nExpandTimer = SetTimer(kExpandTimer, m_nExpandDelay, nullptr) ? kExpandTimer : 0;
        m_hHover = hItem;
    }
    if (!m_bSplitToItems)
        return OnDragOverTree(grfKeyState, pt, pdwEffect);
    // Moving from item A to item B makes three calls here: leave A, enter B and over B. The over
    // call comes last and so settles the effect.
    if (hItem != m_hCurrentItem)
    {
        if (m_hCurrentItem)
            OnDragLeaveItem(m_hCurrentItem);
        m_hCurrentItem = hItem;
        if (hItem && m_pCurrentDataObject)
            OnDragEnterItem(hItem, m_pCurrentDataObject, grfKeyState, pt, pdwEffect);
    }
    return m_hCurrentItem ? OnDragOverItem(m_hCurrentItem, grfKeyState, pt, pdwEffect) : S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragLeave()
{
    // Otherwise the timer could still open an item after the drag has left the window.
    if (m_nExpandTimer)
    {
        KillTimer(m_nExpandTimer);
        m_nExpandTimer = 0;
    }
    if (!m_bSplitToItems)
        return OnDragLeaveTree();
    HRESULT hr = S_OK;
    if (m_hCurrentItem)
        hr = OnDragLeaveItem(m_hCurrentItem);
    m_hCurrentItem = nullptr;
    return hr;
}

HRESULT GAXDragDropTreeCtrl::OnDrop(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (m_nExpandTimer)
    {
        KillTimer(m_nExpandTimer);
        m_nExpandTimer = 0;
    }
    // The item is looked up before OnDataDropped, which may delete or move rows.
    const HTREEITEM hItem = ItemAt(pt);
    ClearDropHighlight();
    // No leave call follows for the current item, so an override must itself release what
    // OnDragEnterItem acquired.
    OnDataDropped(hItem, pDataObject, grfKeyState, pt, pdwEffect);
    // The drop ends the drag without a leave, and may have deleted the item that was current.
    m_hCurrentItem = nullptr;
    m_pCurrentDataObject = nullptr;
    return S_FALSE;
}

// Scrolls one line per call while the pointer is inside the window and within m_nScrollMargin of
// an edge; the repeated DragOver calls keep it going. With a margin of 20 and a height of 200, y
// from 0 to 20 scrolls up and from 180 to 200 down.
bool GAXDragDropTreeCtrl::DoDragScroll(DWORD* pdwEffect, DWORD, POINTL pt)
{
    CPoint client(pt.x, pt.y);
    ScreenToClient(&client);
    const CRect rc = GetClientRect();
    const int nWidth = rc.Width();
    const int nHeight = rc.Height();
    const HTREEITEM hFirstBefore = GetFirstVisibleItem();
    bool bScrolled = false;
    if (client.y >= 0 && client.y <= m_nScrollMargin)
    {
        SendMessage(WM_VSCROLL, SB_LINEUP);
        bScrolled = true;
    }
    else if (client.y >= nHeight - m_nScrollMargin && client.y <= nHeight)
    {
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
        bScrolled = true;
    }
    if (bScrolled)
    {
        // The rows have moved under a pointer that may stand still, so the highlight is worked out
        // anew. At the end of the range nothing moves and it can stay.
        if (GetFirstVisibleItem() != hFirstBefore)
            HighlightDropTarget(client);
        *pdwEffect = DROPEFFECT_NONE;
    }
    // Tested apart from the vertical edges, so a pointer in a corner scrolls both ways.
    if (client.x >= 0 && client.x <= m_nScrollMargin)
    {
        SendMessage(WM_HSCROLL, SB_LINELEFT);
        *pdwEffect = DROPEFFECT_NONE;
    }
    else if (client.x >= nWidth - m_nScrollMargin && client.x <= nWidth)
    {
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
        *pdwEffect = DROPEFFECT_NONE;
    }
    return true;
}

void GAXDragDropTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    // The common control has timers of its own, one of them with the same identifier.
    if (nIDEvent != kExpandTimer || !m_nExpandTimer)
        return;
    // Killed before anything else to make it a single shot; OnDragOver starts it again over a
    // closed item.
    KillTimer(kExpandTimer);
    m_nExpandTimer = 0;
    const DWORD dwPos = ::GetMessagePos();
    CPoint pt(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
    ScreenToClient(&pt);
    if (m_hHover && CTreeCtrl::HitTest(pt) == m_hHover)
        SoftExpand(m_hHover);
}

// ---- Defaults: no drag starts, no drop is taken

HRESULT GAXDragDropTreeCtrl::OnDragEnterItem(HTREEITEM, IDataObject*, DWORD, POINTL, DWORD* pdwEffect)
{
    *pdwEffect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragOverItem(HTREEITEM, DWORD, POINTL, DWORD* pdwEffect)
{
    *pdwEffect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragLeaveItem(HTREEITEM)
{
    return S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragEnterTree(IDataObject*, DWORD, POINTL, DWORD* pdwEffect)
{
    *pdwEffect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragOverTree(DWORD, POINTL, DWORD* pdwEffect)
{
    *pdwEffect = DROPEFFECT_NONE;
    return S_OK;
}

HRESULT GAXDragDropTreeCtrl::OnDragLeaveTree()
{
    return S_OK;
}

DWORD GAXDragDropTreeCtrl::DropEffectFromFlags(DWORD grfKeyState)
{
    return (grfKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD GAXDragDropTreeCtrl::GetDropEffect(HTREEITEM hTarget, COleDataObject* pData, DWORD grfKeyState)
{
    HTREEITEM hDragged = nullptr;
    // The order of the tests matters: the first fills hDragged, and the last may use that handle
    // only because the first has confirmed that it belongs to this tree.
    if (!CheckValidInternalData(pData, &hDragged, nullptr) || !hTarget || !CheckValidDrop(hDragged, hTarget))
        return DROPEFFECT_NONE;
    return DropEffectFromFlags(grfKeyState);
}

HRESULT GAXDragDropTreeCtrl::OnDataDropped(HTREEITEM, IDataObject*, DWORD, POINTL, DWORD*)
{
    return S_OK;
}

bool GAXDragDropTreeCtrl::ConstructDataSource(COleDataSource*, HTREEITEM)
{
    return false;
}

IDataObject* GAXDragDropTreeCtrl::GetDataObject(HTREEITEM)
{
    return nullptr;
}

BOOL GAXDragDropTreeCtrl::SoftExpand(HTREEITEM hItem)
{
    return Expand(hItem, TVE_EXPAND);
}

// ---- Helpers for derived classes

bool GAXDragDropTreeCtrl::CheckValidInternalData(COleDataObject* pData, HTREEITEM* phItem, HWND* phWnd)
{
    GAXTreeDragData block{};
    if (!pData || !pData->IsDataAvailable(GetInternalFormat()) || !ReadDragData(*pData, GetInternalFormat(), block))
        return false;
    // The results are filled in even when the block comes from another tree and the answer is
    // false. They stay untouched when there is no readable block.
    if (phItem)
        *phItem = block.hItem;
    if (phWnd)
        *phWnd = block.hTree;
    return block.hTree == m_hWnd;
}

// Refuses the item itself, its descendants at any depth and the parent it already has. With A over
// B over C, B can go to none of the three.
bool GAXDragDropTreeCtrl::CheckValidDrop(HTREEITEM hDragged, HTREEITEM hTarget)
{
    return hTarget != hDragged && !IsChildOf(hTarget, hDragged) && GetParentItem(hDragged) != hTarget;
}

BOOL GAXDragDropTreeCtrl::IsChildOf(HTREEITEM hItem, HTREEITEM hAncestor)
{
    for (HTREEITEM hParent = GetParentItem(hItem); hParent; hParent = GetParentItem(hParent))
        if (hParent == hAncestor)
            return TRUE;
    return FALSE;
}

BOOL GAXDragDropTreeCtrl::IsItemExpanded(HTREEITEM hItem)
{
    return (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

HTREEITEM GAXDragDropTreeCtrl::HighlightDropTarget(CPoint pt)
{
    const HTREEITEM hItem = CTreeCtrl::HitTest(pt);
    if (hItem)
        SelectDropTarget(hItem);
    else
        ClearDropHighlight();
    return hItem;
}

// The copy receives the source's item data as a plain value, so both rows then carry the same one.
// This matters where the data points to something that a row owns.
HTREEITEM GAXDragDropTreeCtrl::InsertCopy(HTREEITEM hNewParent, HTREEITEM hSource)
{
    const CString text = GetItemText(hSource);
    int nImage = 0;
    int nSelectedImage = 0;
    GetItemImage(hSource, nImage, nSelectedImage);
    const HTREEITEM hCopy = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, nImage, nSelectedImage, 0, 0,
                                       0, hNewParent, TVI_LAST);
    if (hCopy)
        SetItemData(hCopy, GetItemData(hSource));
    return hCopy;
}

// hNewParent must not be hItem or lie below it: the copy would turn up among the children still to
// be copied, and the copying would never end. CheckValidDrop refuses such targets, but it has to
// be asked before.
void GAXDragDropTreeCtrl::CopyTree(HTREEITEM hNewParent, HTREEITEM hItem)
{
    const HTREEITEM hCopy = InsertCopy(hNewParent, hItem);
    if (!hCopy)
        return;
    if (ItemHasChildren(hItem))
        CopyChildren(hCopy, hItem);
    SelectItem(hCopy);
}

void GAXDragDropTreeCtrl::CopyChildren(HTREEITEM hNewParent, HTREEITEM hSource)
{
    for (HTREEITEM hChild = GetChildItem(hSource); hChild; hChild = GetNextSiblingItem(hChild))
        if (const HTREEITEM hCopy = InsertCopy(hNewParent, hChild))
            CopyChildren(hCopy, hChild);
}

void GAXDragDropTreeCtrl::MoveTree(HTREEITEM hNewParent, HTREEITEM hItem)
{
    CopyTree(hNewParent, hItem);
    DeleteItem(hItem);
    Invalidate(TRUE);
}
