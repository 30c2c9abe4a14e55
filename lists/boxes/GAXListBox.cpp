/*
 * Owner-drawn list box whose items are GAXListBoxCell objects: an item's data is the pointer to
 * its cell, and the control's requests to measure, compare, draw and delete go to that cell. The
 * box owns the cells it is given, with Hold and Release keeping the record, until a cell is
 * deleted or goes back to the caller through RemoveItem. Mouse messages set the hot cell and reach
 * the owner as WM_NOTIFY through SendNotify. An optional strip at the bottom of the window serves
 * as a resizing edge.
 */
#include <OrvelUI/lists/boxes/GAXListBox.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>

#include <algorithm>

namespace
{
/// The control keeps item heights below 256.
constexpr int kTallestItem = 255;

UINT ItemHeightOf(GAXListBoxCell& cell)
{
    return static_cast<UINT>(std::clamp(cell.GetHeight(), 1, kTallestItem));
}
} // namespace

BEGIN_MESSAGE_MAP(GAXListBox, CListBox)
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_NCMOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_CONTROL_REFLECT(LBN_SELCHANGE, &GAXListBox::OnSelChange)
    ON_WM_CONTEXTMENU()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

GAXListBox::GAXListBox() = default;

GAXListBox::~GAXListBox()
{
    // The cells go with the window, while DeleteItem is still this class's.
    DestroyWindow();
    // Without a window no WM_DESTROY comes to empty the box, so cells still held go here;
    // otherwise the record is already empty.
    DeleteAllCells();
}

BOOL GAXListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // LBS_NOTIFY brings the LBN_SELCHANGE that OnSelChange needs. dwStyle must leave out
    // LBS_HASSTRINGS: without it the box stores the pointer sent by AddItem as item data, with it
    // the pointer would be read as text.
    return CListBox::Create(dwStyle | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY, rect,
                            pParent, nID);
}

BOOL GAXListBox::Create(const CRect& rect, CWnd* pParent, UINT nID)
{
    return Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID);
}

// ---- Cells

void GAXListBox::Hold(GAXListBoxCell* pCell)
{
    // A null or already held cell is passed over, so both records have one entry per cell. The
    // stored list iterator stays valid while other cells come and go, so Release needs no search
    // through the list.
    if (!pCell || m_cellPlaces.contains(pCell))
        return;
    m_cells.push_back(pCell);
    m_cellPlaces.emplace(pCell, std::prev(m_cells.end()));
}

bool GAXListBox::Release(GAXListBoxCell* pCell)
{
    const auto place = m_cellPlaces.find(pCell);
    if (place == m_cellPlaces.end())
        return false;
    m_cells.erase(place->second);
    m_cellPlaces.erase(place);
    return true;
}

void GAXListBox::DeleteAllCells()
{
    std::list<GAXListBoxCell*> cells;
    cells.swap(m_cells);
    m_cellPlaces.clear();
    for (GAXListBoxCell* pCell : cells)
        delete pCell;
}

int GAXListBox::AddItem(GAXListBoxCell* pCell)
{
    // Held before it is sent, so the box owns the cell even if the control refuses it; such a cell
    // is deleted in DeleteAllCells.
    Hold(pCell);
    return SendToControl<int>(LB_ADDSTRING, 0, pCell);
}

int GAXListBox::InsertItem(int nIndex, GAXListBoxCell* pCell)
{
    Hold(pCell);
    return SendToControl<int>(LB_INSERTSTRING, nIndex, pCell);
}

void GAXListBox::DeleteItem(int nIndex)
{
    DeleteString(nIndex);
}

GAXListBoxCell* GAXListBox::RemoveItem(int nIndex)
{
    GAXListBoxCell* pCell = GetItem(nIndex);
    if (!pCell)
        return nullptr;
    // DeleteString makes the control send a delete request, on which DeleteItem would delete the
    // cell. With the data cleared first it sees null, and the cell lives on for the caller, who
    // owns it from here.
    SetItemData(nIndex, 0);
    DeleteString(nIndex);
    Release(pCell);
    return pCell;
}

void GAXListBox::ResetContent()
{
    // The control drops its items first, and DeleteItem deletes their cells; DeleteAllCells then
    // takes those held without an item.
    CListBox::ResetContent();
    DeleteAllCells();
}

GAXListBoxCell* GAXListBox::GetItem(int nIndex) const
{
    if (!m_hWnd || nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return reinterpret_cast<GAXListBoxCell*>(GetItemData(nIndex));
}

int GAXListBox::ItemFromPoint(CPoint point) const
{
    BOOL bOutside = TRUE;
    const int nItem = static_cast<short>(CListBox::ItemFromPoint(point, bOutside));
    if (bOutside || nItem < 0 || nItem >= GetCount())
        return -1;
    CRect rc;
    // In the empty space below the last item the control answers the nearest one. With two items
    // 20 pixels high, y = 50 gives item 1, whose bottom is 40, so the answer is -1.
    if (GetItemRect(nItem, rc) == LB_ERR || point.y >= rc.bottom)
        return -1;
    return nItem;
}

bool GAXListBox::IsSel(int nIndex) const
{
    return GetSel(nIndex) > 0;
}

// ---- Hot cells

void GAXListBox::MarkHot(int nIndex, bool bHot)
{
    if (GAXListBoxCell* pCell = GetItem(nIndex))
    {
        pCell->SetHot(bHot);
        InvalidateItem(nIndex);
    }
}

void GAXListBox::SetHotCell(int nIndex)
{
    if (nIndex == m_nHotCell)
        return;
    // The hot cell and the forced one are separate indexes that may meet on one cell, which goes
    // dark only when neither names it. With 3 forced and the mouse moving from 3 to 5, both cells
    // are lit.
    if (m_nHotCell != -1 && m_nHotCell != m_nForceHotCell)
        MarkHot(m_nHotCell, false);

    m_nHotCell = nIndex;
    if (nIndex != -1)
    {
        // The index is stored before the check: GetHotCell answers it even so.
        if (!KT_VERIFY(GetItem(nIndex)))
            return;
        MarkHot(nIndex, true);
    }
    SendNotify(NM_LISTBOX_HOTCELL, m_nHotCell, CPoint(0, 0), nullptr, 0);
}

void GAXListBox::SetForceHotCell(int nIndex)
{
    if (nIndex == m_nForceHotCell)
        return;
    if (m_nForceHotCell != -1 && m_nForceHotCell != m_nHotCell)
        MarkHot(m_nForceHotCell, false);
    m_nForceHotCell = nIndex;
    MarkHot(nIndex, true);
}

void GAXListBox::RemoveForceHotCell()
{
    if (m_nForceHotCell == -1)
        return;
    if (m_nForceHotCell != m_nHotCell)
        MarkHot(m_nForceHotCell, false);
    m_nForceHotCell = -1;
}

void GAXListBox::InvalidateItem(int nIndex)
{
    if (nIndex == -1 || !m_hWnd)
        return;
    CRect rc;
    if (GetItemRect(nIndex, rc) != LB_ERR)
        InvalidateRect(rc, TRUE);
}

void GAXListBox::ShowGripper(bool bShow)
{
    if (bShow == m_bShowGripper)
        return;
    m_bShowGripper = bShow;
    if (m_hWnd)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// ---- Scrolling

void GAXListBox::EnsureVisible(int nIndex)
{
    const int nCount = GetCount();
    if (nCount <= 0)
        return;
    nIndex = std::clamp(nIndex, 0, nCount - 1);

    const CRect rcClient = GetClientRect();
    int nTop = GetTopIndex();
    CRect rcItem;
    GetItemRect(nIndex, rcItem);
    CRect rcMeet;
    if (rcMeet.IntersectRect(rcItem, rcClient))
    {
        if (rcMeet == rcItem)
            return;
        nTop += rcItem.bottom > rcClient.bottom ? 1 : -1;
    }
    else if (nIndex < nTop)
        nTop = nIndex;
    else
    {
        int nFirstHidden = nTop;
        for (; nFirstHidden < nCount; ++nFirstHidden)
        {
            CRect rc;
            GetItemRect(nFirstHidden, rc);
            if (!rcMeet.IntersectRect(rc, rcClient))
                break;
        }
        // Counts in rows how far to scroll down. With row 4 on top, rows 4 to 7 showing and row 9
        // wanted, the first hidden row is 8 and the new top is 4 + 9 - 8 + 1 = 6; the extra one
        // allows for row 7 being only partly in view.
        nTop += nIndex - nFirstHidden + 1;
    }
    SetTopIndex(std::max(nTop, 0));
    Invalidate(TRUE);
}

void GAXListBox::ReMeasureItems()
{
    const int nCount = GetCount();
    if (nCount <= 0)
        return;
    // Windows asks for the height of a variable-height item once, when it is added, so changed
    // heights have to be pushed in.
    for (int nItem = 0; nItem < nCount; ++nItem)
        if (GAXListBoxCell* pCell = GetItem(nItem))
            SetItemHeight(nItem, ItemHeightOf(*pCell));

    // Taking the last item out and back makes the control work out its scrolling again.
    const int nSelected = GetCurSel();
    // RemoveItem keeps the cell alive for AddItem. Taking out a selected last item loses the
    // selection, hence the saved index; SetCurSel sends no LBN_SELCHANGE, so the owner is not told
    // of a change.
    if (GAXListBoxCell* pLast = RemoveItem(nCount - 1))
        AddItem(pLast);
    SetCurSel(nSelected);
}

// ---- Notifications

LRESULT GAXListBox::SendNotify(int nCode, int nIndex, const CPoint& pt, CWnd* pWnd, UINT nFlags)
{
    if (!m_hWnd || GetCount() <= 0)
        return 0;
    const UINT nID = GetDlgCtrlID();
    // This lives on the stack, so a receiver that needs it later must copy it during the call. An
    // index of -1 travels with a null cell.
    GAXListItemNotify notify{{m_hWnd, nID, static_cast<UINT>(nCode)}, nIndex, GetItem(nIndex), nFlags, pt};
    CWnd* pTo = pWnd ? pWnd : GetOwner();
    if (!pTo)
        return 0;
    return pTo->SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&notify));
}

void GAXListBox::OnSelChange()
{
    SendNotify(NM_LISTBOX_SELCHANGE, GetCurSel(), CPoint(0, 0), nullptr, 0);
}

// ---- The mouse

void GAXListBox::OnMouseMove(UINT, CPoint point)
{
    SetHotCell(ItemFromPoint(point));
    // Windows drops a tracking request once it has been answered, so each move asks again for both
    // messages.
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, m_hWnd, m_dwHoverDelay};
    ::TrackMouseEvent(&track);
    Default();
}

void GAXListBox::OnMouseLeave()
{
    TRACKMOUSEEVENT track{sizeof track, TME_CANCEL | TME_HOVER, m_hWnd, 0};
    ::TrackMouseEvent(&track);
    SetHotCell(-1);
}

void GAXListBox::OnNcMouseLeave()
{
    OnMouseLeave();
}

void GAXListBox::OnMouseHover(UINT, CPoint point)
{
    SendNotify(NM_LISTBOX_HOVER, m_nHotCell, point, nullptr, 0);
}

void GAXListBox::NotifyButton(UINT nCode, CPoint point)
{
    // The control selects first, which tells the owner, who may close the box.
    const WindowWatch watch(*this);
    Default();
    if (watch.IsAlive())
        SendNotify(static_cast<int>(nCode), ItemFromPoint(point), point, nullptr, 0);
}

void GAXListBox::OnLButtonDown(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_LBUTTONDOWN, point);
}

void GAXListBox::OnLButtonUp(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_LBUTTONUP, point);
}

void GAXListBox::OnLButtonDblClk(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_LBUTTONDBLCLK, point);
}

void GAXListBox::OnRButtonDown(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_RBUTTONDOWN, point);
}

void GAXListBox::OnRButtonUp(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_RBUTTONUP, point);
}

void GAXListBox::OnRButtonDblClk(UINT, CPoint point)
{
    NotifyButton(NM_LISTBOX_RBUTTONDBLCLK, point);
}

void GAXListBox::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!pWnd || pWnd->m_hWnd != m_hWnd)
        return;
    ScreenToClient(&point);
    const int nItem = ItemFromPoint(point);
    SetHotCell(nItem);
    SendNotify(NM_LISTBOX_CONTEXTMENU, nItem, point, nullptr, 0);
}

BOOL GAXListBox::OnMouseWheel(UINT, short, CPoint)
{
    return TRUE;
}

// ---- The gripper

void GAXListBox::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    if (!m_bShowGripper)
    {
        Default();
        return;
    }
    // The first rectangle is the proposed window's both when asked for valid rectangles and when not.
    RECT& rc = pParams->rgrc[0];
    // Default is not called here, so the client area is the whole proposed window less the strip,
    // with nothing taken off for a border. A window lower than the strip gets an empty client
    // area, not a negative one.
    rc.bottom = std::max(rc.top, rc.bottom - kGripperHeight);
}

LRESULT GAXListBox::OnNcHitTest(CPoint point)
{
    if (m_bShowGripper)
    {
        const CRect rcWindow = GetWindowRect();
        // Windows treats HTBOTTOM as the lower sizing edge, so dragging the strip resizes the
        // window.
        if (rcWindow.PtInRect(point) && point.y >= rcWindow.bottom - kGripperHeight)
            return HTBOTTOM;
    }
    return Default();
}

// ---- Owner drawing

void GAXListBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CRect rcClip;
    if (::GetClipBox(pItem->hDC, rcClip) != NULLREGION && rcClip.IsRectEmpty() == FALSE)
    {
        CRect rcMeet;
        if (!rcMeet.IntersectRect(rcClip, &pItem->rcItem))
            return;
    }
    if (auto* pCell = reinterpret_cast<GAXListBoxCell*>(pItem->itemData))
        pCell->Draw(CDC::FromHandle(pItem->hDC), pItem->rcItem, (pItem->itemState & ODS_SELECTED) != 0);
}

void GAXListBox::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    if (auto* pCell = reinterpret_cast<GAXListBoxCell*>(pItem->itemData))
        pItem->itemHeight = ItemHeightOf(*pCell);
}

int GAXListBox::CompareItem(LPCOMPAREITEMSTRUCT pItems)
{
    auto* pFirst = reinterpret_cast<GAXListBoxCell*>(pItems->itemData1);
    auto* pSecond = reinterpret_cast<GAXListBoxCell*>(pItems->itemData2);
    return pFirst && pSecond ? pFirst->Compare(pSecond) : 0;
}

void GAXListBox::DeleteItem(LPDELETEITEMSTRUCT pItem)
{
    // A removed item comes with null data.
    auto* pCell = reinterpret_cast<GAXListBoxCell*>(pItem->itemData);
    // Releasing before deleting keeps dead pointers out of the record, and a cell the box no
    // longer holds is not deleted again.
    if (pCell && Release(pCell))
        delete pCell;
    pItem->itemData = 0;
}

void GAXListBox::OnDestroy()
{
    ResetContent();
    CListBox::OnDestroy();
}
