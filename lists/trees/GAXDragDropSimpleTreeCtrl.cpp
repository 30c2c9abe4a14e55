/*
 * Lets the user drag a branch with either mouse button and drop it elsewhere in the same tree, as
 * a child or a sibling of the row pointed at. OnBeginDrag picks the item, captures the mouse and
 * starts the scroll timer; moves over rows then renew m_hDropTarget, m_bDropAsChild and the
 * picture that shows what a drop would do. Button up closes the drag through EndDrag and, if the
 * rules accept the target, rebuilds the branch at its new place and deletes the source. Cancelling
 * the drag and destroying the window also go through EndDrag.
 */
#include <OrvelUI/lists/trees/GAXDragDropSimpleTreeCtrl.h>

#include <OrvelUI/foundation/GAXImageList.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/lists/TreesIds.h>

#include <windowsx.h>

#include <algorithm>

namespace
{
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT_PTR kExpandTimer = 2;
constexpr UINT kScrollMilliseconds = 75;
constexpr UINT kExpandMilliseconds = 1000;
constexpr int kDragImageWidth = 16;
// The images of the drag image resource, in their order.
constexpr int kSiblingImage = 0;
constexpr int kChildImage = 1;
constexpr int kNotAllowedImage = 2;
constexpr COLORREF kDragImageMask = RGB(255, 0, 0);
const CPoint kHotSpot(1, 1);

// The edge zones of the automatic scrolling, in pixels from the client's edges.
constexpr int kVerticalZone = 10;
constexpr int kVerticalSlack = 10;
constexpr int kHorizontalInside = 10;
constexpr int kHorizontalOutside = 20;

/// Ticks between rows: six at the edge of the zone, down to one further out.
UINT ScrollStep(int nDistance)
{
    // nDistance counts from the inner edge of the zone, and each 20 pixels take one tick off: 1
    // gives 6 (a row about every 450 ms), 45 gives 4, and 100 or more gives 1 (every 75 ms). The
    // result must not fall to 0, because ScrollTick divides by it.
    return static_cast<UINT>(std::max(1, 6 - nDistance / 20));
}
} // namespace

IMPLEMENT_DYNAMIC(GAXDragDropSimpleTreeCtrl, GAXTreeCtrl)

BEGIN_MESSAGE_MAP(GAXDragDropSimpleTreeCtrl, GAXTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAGW, &GAXDragDropSimpleTreeCtrl::OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAGW, &GAXDragDropSimpleTreeCtrl::OnBeginDrag)
    ON_WM_LBUTTONDOWN()
    ORVEL_ON_WM(WM_RBUTTONDOWN, Consume<void(UINT, CPoint)>, OnLButtonDown, call.wParam, Point(call.lParam))
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ORVEL_ON_WM(WM_RBUTTONUP, Consume<void(UINT, CPoint)>, OnLButtonUp, call.wParam, Point(call.lParam))
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

GAXDragDropSimpleTreeCtrl::GAXDragDropSimpleTreeCtrl() = default;

// A drag that still runs ends with its owner, m_drag.
GAXDragDropSimpleTreeCtrl::~GAXDragDropSimpleTreeCtrl() = default;

// ---- Rules

bool GAXDragDropSimpleTreeCtrl::IsValidDragItem(HTREEITEM)
{
    return true;
}

// Refuses a missing target, the item itself and its descendants, since a branch moved into itself
// would be deleted with its source. With A over B over C, B may be dropped on A but not on B or C.
bool GAXDragDropSimpleTreeCtrl::IsValidDropItem(HTREEITEM hDragged, HTREEITEM hTarget)
{
    if (!hTarget || hTarget == hDragged)
        return false;
    if (GetParentItem(hDragged) == hTarget)
        return true;
    for (HTREEITEM hAncestor = GetParentItem(hTarget); hAncestor; hAncestor = GetParentItem(hAncestor))
        if (hAncestor == hDragged)
            return false;
    return true;
}

// Divides the row to tell the place of the drop: the top quarter means after the row above, the
// middle half as a child, the bottom quarter after this row. For a row from 32 to 48 a quarter is
// 4, so y 33 names the row above, 40 a child and 45 a sibling. Without a hit *pAsChild is not
// written, so the caller sets it beforehand.
HTREEITEM GAXDragDropSimpleTreeCtrl::HitTest(CPoint pt, UINT* pFlags, bool* pAsChild)
{
    const HTREEITEM hItem = CTreeCtrl::HitTest(pt, pFlags);
    if (!hItem)
        return nullptr;
    CRect rc;
    GetItemRect(hItem, rc, FALSE);
    const int nQuarter = rc.Height() / 4;
    if (pt.y < rc.top + nQuarter)
    {
        // The topmost row has none above it, so its top quarter means a child instead.
        if (const HTREEITEM hAbove = GetPrevVisibleItem(hItem))
        {
            *pAsChild = false;
            return hAbove;
        }
        *pAsChild = true;
        return hItem;
    }
    *pAsChild = pt.y < rc.bottom - nQuarter;
    return hItem;
}

// The caller owns the returned list. OnBeginDrag reads m_bCursorHidden after this call to decide
// whether the pointer gives way to the picture, so the flag has to be set in here.
CImageList* GAXDragDropSimpleTreeCtrl::CreateDragImage()
{
    auto pImages = std::make_unique<GAXImageList>();
    pImages->Create(GAXResourceModule(), IDB_GAX_TREE_DRAG, kDragImageWidth, 0, kDragImageMask);
    m_bCursorHidden = true;
    return pImages.release();
}

int GAXDragDropSimpleTreeCtrl::GetDragImageIndex(DragMode mode, CPoint* pHotSpot)
{
    *pHotSpot = kHotSpot;
    switch (mode)
    {
    case NotAllowed:
        return kNotAllowedImage;
    case AsChild:
        return kChildImage;
    default:
        return kSiblingImage;
    }
}

// ---- Moving a branch

HTREEITEM GAXDragDropSimpleTreeCtrl::TransferItem(HTREEITEM hItem, HTREEITEM hTarget, bool bAsChild, bool bFirst)
{
    const HTREEITEM hNew = _TransferItem(hItem, hTarget, bAsChild, bFirst);
    if (!hNew)
        return nullptr; // the source stays rather than be lost
    DeleteItem(hItem);
    // In a closed target the moved branch would land out of sight.
    if (bAsChild)
        Expand(hTarget, TVE_EXPAND);
    SelectItem(hNew);
    return hNew;
}

// Rebuilds one row at the new place and calls itself for the children, deleting each old child as
// it goes. The old row itself is left for the caller to delete.
HTREEITEM GAXDragDropSimpleTreeCtrl::_TransferItem(HTREEITEM hItem, HTREEITEM hTarget, bool bAsChild, bool bFirst)
{
    // The whole label travels, however long.
    const CString text = GetItemText(hItem);
    TVITEMW source{};
    source.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN | TVIF_PARAM;
    source.hItem = hItem;
    source.stateMask = TVIS_EXPANDED;
    GetItem(&source);
    const bool bExpanded = (source.state & TVIS_EXPANDED) != 0;

    // The old parent is about to lose this row, so it keeps its button only if it has a second
    // child.
    if (const HTREEITEM hOldParent = GetParentItem(hItem))
    {
        TVITEMW parent{};
        parent.mask = TVIF_CHILDREN;
        parent.hItem = hOldParent;
        parent.cChildren = GetNextSiblingItem(GetChildItem(hOldParent)) ? 1 : 0;
        SetItem(&parent);
    }

    TVINSERTSTRUCTW insert{};
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
    insert.item.iImage = source.iImage;
    insert.item.iSelectedImage = source.iSelectedImage;
    insert.item.cChildren = source.cChildren;
    insert.item.lParam = source.lParam;
    const HTREEITEM hTargetParent = GetParentItem(hTarget);
    // A root target has no parent to insert under, so a sibling drop on it becomes a child drop.
    if (!bAsChild && hTargetParent)
    {
        insert.hParent = hTargetParent;
        insert.hInsertAfter = hTarget;
    }
    else
    {
        TVITEMW target{};
        target.mask = TVIF_CHILDREN;
        target.hItem = hTarget;
        target.cChildren = 1;
        SetItem(&target);
        insert.hParent = hTarget;
        insert.hInsertAfter = bFirst ? TVI_FIRST : TVI_LAST;
    }
    const HTREEITEM hNew = InsertItem(&insert);
    if (!hNew)
        return nullptr;
    SetItemData(hNew, source.lParam);

    // The first child is asked for afresh each round because the one just handled is gone.
    // Appending with bFirst false keeps the children in their order.
    while (const HTREEITEM hChild = GetChildItem(hItem))
    {
        _TransferItem(hChild, hNew, true, false);
        DeleteItem(hChild);
    }
    // Opening waits until the children are in, since the control does not expand an item that has
    // none.
    if (bExpanded)
        Expand(hNew, TVE_EXPAND);
    return hNew;
}

// ---- The drag

void GAXDragDropSimpleTreeCtrl::SetNewStyle(long nStyle, bool bSet)
{
    const LONG_PTR nOld = ::GetWindowLongPtr(m_hWnd, GWL_STYLE);
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, bSet ? (nOld | nStyle) : (nOld & ~static_cast<LONG_PTR>(nStyle)));
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// Serves the right button too, through the message map. The point must be stored before Default,
// inside which the control may detect the drag and send the notification; OnBeginDrag then looks
// for the item where the press began, not where the pointer has got to.
void GAXDragDropSimpleTreeCtrl::OnLButtonDown(UINT, CPoint pt)
{
    m_buttonDown = pt;
    Default();
}

void GAXDragDropSimpleTreeCtrl::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The plain hit test: the drop rules of the virtual one do not choose the dragged item.
    m_hDragged = CTreeCtrl::HitTest(m_buttonDown);
    // Nothing has been set up yet, so a refusal needs no EndDrag.
    if (!m_hDragged || !IsValidDragItem(m_hDragged))
    {
        m_hDragged = nullptr;
        return;
    }
    // Some common controls begin the drag before they take the focus, and the keys would go elsewhere afterwards.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    m_bDragging = true;
    m_hDropTarget = nullptr;
    SetNewStyle(TVS_NOTOOLTIPS, true);

    m_pDragImage.reset(CreateDragImage());
    m_drag.Start(*this);
    CImageList::DragShowNolock(TRUE);
    CPoint hotSpot;
    // No target is chosen yet, so the drag opens with the not-allowed picture; the first move over
    // a row replaces it.
    const int nImage = GetDragImageIndex(NotAllowed, &hotSpot);
    if (m_pDragImage)
        m_pDragImage->SetDragCursorImage(nImage, hotSpot);
    if (m_bCursorHidden)
        m_drag.HidePointer();
    if (m_pDragImage)
        m_drag.BeginImage(*m_pDragImage, nImage, hotSpot);
    CImageList::DragMove(m_buttonDown);
    m_drag.Enter(this, m_buttonDown);

    m_drag.CaptureMouse();
    m_nTickCount = 0;
    // If SetTimer fails the field stays 0: the drag goes on without scrolling by itself, and
    // EndDrag has no timer to kill.
    m_nScrollTimer = SetTimer(kScrollTimer, kScrollMilliseconds, nullptr) ? kScrollTimer : 0;
}

void GAXDragDropSimpleTreeCtrl::SetDragMode(DragMode mode)
{
    CPoint hotSpot;
    const int nImage = GetDragImageIndex(mode, &hotSpot);
    if (m_pDragImage)
        m_pDragImage->SetDragCursorImage(nImage, hotSpot);
}

void GAXDragDropSimpleTreeCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_bDragging)
    {
        CImageList::DragMove(pt);
        UINT nHitFlags = 0;
        bool bAsChild = false;
        // Off the rows nothing is renewed, so the last target stays in force until the pointer
        // meets a row again.
        if (const HTREEITEM hItem = HitTest(pt, &nHitFlags, &bAsChild))
        {
            if (ItemHasChildren(hItem) && !(GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED))
            {
                // A running timer is not restarted when the pointer moves on, so the second counts
                // from the first closed item met. ExpandTick makes up for this by checking that
                // the pointer is still on m_hHover.
                if (!m_nExpandTimer)
                    m_nExpandTimer = SetTimer(kExpandTimer, kExpandMilliseconds, nullptr) ? kExpandTimer : 0;
                m_hHover = hItem;
            }
            // The picture leaves the window while the highlight moves, since rows repainted
            // beneath it would leave traces on the screen.
            m_drag.Leave();
            SelectDropTarget(hItem);
            m_hDropTarget = hItem;
            m_drag.Enter(this, pt);
            m_bDropAsChild = bAsChild;
            const DragMode mode =
                !IsValidDropItem(m_hDragged, m_hDropTarget) ? NotAllowed : (m_bDropAsChild ? AsChild : AsSibling);
            SetDragMode(mode);
        }
    }
    Default();
    if (GAXTreeCtrlToolTip* pToolTip = GetToolTip())
        pToolTip->RelayMouseMove(nFlags, pt);
}

// m_hDragged and m_hDropTarget are left as they are, because OnButtonUp still needs them for the
// move.
void GAXDragDropSimpleTreeCtrl::EndDrag()
{
    m_drag.End();
    m_pDragImage.reset();
    if (m_nScrollTimer)
        KillTimer(m_nScrollTimer);
    if (m_nExpandTimer)
        KillTimer(m_nExpandTimer);
    m_nScrollTimer = m_nExpandTimer = 0;
    m_bDragging = false;
    m_bCursorHidden = false;
    ClearDropHighlight();
    SetNewStyle(TVS_NOTOOLTIPS, false);
}

void GAXDragDropSimpleTreeCtrl::OnButtonUp()
{
    if (!m_bDragging)
        return;
    // The drag is wound up first, so that no timer tick or drag picture meets a tree whose rows
    // are being deleted.
    EndDrag();
    if (IsValidDropItem(m_hDragged, m_hDropTarget))
        TransferItem(m_hDragged, m_hDropTarget, m_bDropAsChild, false);
}

void GAXDragDropSimpleTreeCtrl::CancelDrag()
{
    if (m_bDragging)
        EndDrag();
}

void GAXDragDropSimpleTreeCtrl::OnLButtonUp(UINT, CPoint)
{
    OnButtonUp();
    Default();
}

void GAXDragDropSimpleTreeCtrl::OnCancelMode()
{
    CancelDrag();
    Default();
}

void GAXDragDropSimpleTreeCtrl::OnDestroy()
{
    // The timers, the highlight and the style; the picture, the capture and the pointer go with the window anyway.
    CancelDrag();
    GAXTreeCtrl::OnDestroy();
}

void GAXDragDropSimpleTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    // Other timers go on to the control, which runs some of its own on this window.
    if (nIDEvent == kScrollTimer && m_bDragging)
        ScrollTick();
    else if (nIDEvent == kExpandTimer && m_nExpandTimer)
        ExpandTick();
    else
        Default();
}

void GAXDragDropSimpleTreeCtrl::ScrollTick()
{
    ++m_nTickCount;
    // Measured on the screen, as the captured mouse may be well outside the window.
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rc = GetClientRect();
    ClientToScreen(rc);

    if (pt.x > rc.left - kVerticalSlack && pt.x < rc.right + kVerticalSlack)
    {
        if (pt.y < rc.top + kVerticalZone && GetScrollPos(SB_VERT) != 0)
        {
            const HTREEITEM hFirst = GetFirstVisibleItem();
            const HTREEITEM hAbove = GetPrevVisibleItem(hFirst);
            if (m_nTickCount % ScrollStep(rc.top - pt.y + kVerticalZone) == 0)
            {
                CImageList::DragShowNolock(FALSE);
                EnsureVisible(hAbove);
                SelectDropTarget(hFirst);
                m_hDropTarget = hFirst;
                CImageList::DragShowNolock(TRUE);
            }
        }
        else if (pt.y > rc.bottom - kVerticalZone && GetScrollPos(SB_VERT) != GetScrollLimit(SB_VERT))
        {
            if (m_nTickCount % ScrollStep(pt.y - rc.bottom + kVerticalZone) == 0)
            {
                CImageList::DragShowNolock(FALSE);
                // Walking as many rows as are visible ends on the one just past them: with row 0
                // first and 10 visible, on row 10. Past the last row hItem is null, and
                // IsValidDropItem refuses a null target.
                HTREEITEM hItem = GetFirstVisibleItem();
                const UINT nVisible = GetVisibleCount();
                for (UINT i = 0; i < nVisible && hItem; ++i)
                    hItem = GetNextVisibleItem(hItem);
                if (hItem)
                {
                    SelectDropTarget(hItem);
                    EnsureVisible(hItem);
                }
                m_hDropTarget = hItem;
                CImageList::DragShowNolock(TRUE);
            }
        }
    }

    // Sideways there is no slowing down: each tick scrolls one step while the pointer is in the
    // strip around the edge.
    if (pt.x > rc.left - kHorizontalOutside && pt.x < rc.left + kHorizontalInside && GetScrollPos(SB_HORZ) != 0)
    {
        CImageList::DragShowNolock(FALSE);
        SendMessage(WM_HSCROLL, SB_LINELEFT);
        CImageList::DragShowNolock(TRUE);
    }
    else if (pt.x > rc.right - kHorizontalInside && pt.x < rc.right + kHorizontalOutside &&
             GetScrollPos(SB_HORZ) != GetScrollLimit(SB_HORZ))
    {
        CImageList::DragShowNolock(FALSE);
        SendMessage(WM_HSCROLL, SB_LINERIGHT);
        CImageList::DragShowNolock(TRUE);
    }
}

void GAXDragDropSimpleTreeCtrl::ExpandTick()
{
    // Killed at once to make it a single shot; OnMouseMove can start it again for the next closed
    // item.
    KillTimer(m_nExpandTimer);
    m_nExpandTimer = 0;
    // The position is signed: left of the primary screen x is negative, and an unsigned reading
    // would turn -5 into 65531.
    const DWORD dwPos = ::GetMessagePos();
    CPoint pt(GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos));
    ScreenToClient(&pt);
    // The plain hit test is needed, as the class's own names the row above when the pointer is in
    // the top quarter.
    if (CTreeCtrl::HitTest(pt) == m_hHover && m_hHover)
    {
        CImageList::DragShowNolock(FALSE);
        Expand(m_hHover, TVE_EXPAND);
        CImageList::DragShowNolock(TRUE);
    }
}
