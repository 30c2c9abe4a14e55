/*
 * List control whose selected rows can be dragged to a new place or deleted with the Delete key,
 * and whose labels can be edited. A drag starts in OnLButtonDown, which notes the row, and
 * OnBeginDrag; mouse moves and the scroll timer then call DragOver, and OnLButtonUp clears the
 * drag state with EndDrag before it moves the rows. A row moves by being copied with CopyRow and
 * then deleted, so indexes shift at both steps. A free function fits column widths to their
 * content.
 */
#include <OrvelUI/lists/boxes/GAXListCtrl.h>

#include <OrvelFramework/Controls.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(GAXListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_KEYUP()
    ON_NOTIFY_REFLECT(LVN_BEGINDRAG, &GAXListCtrl::OnBeginDrag)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &GAXListCtrl::OnPassedOn)
    ON_NOTIFY_REFLECT_EX(LVN_BEGINLABELEDITW, &GAXListCtrl::OnPassedOn)
    ON_NOTIFY_REFLECT_EX(LVN_ODSTATECHANGED, &GAXListCtrl::OnPassedOn)
    ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDITW, &GAXListCtrl::OnEndLabelEdit)
END_MESSAGE_MAP()

GAXListCtrl::GAXListCtrl() = default;

GAXListCtrl::~GAXListCtrl()
{
    delete m_pDragImage;
}

// Takes ownership: the former picture is deleted unless the same one is set again, and null just
// drops it.
void GAXListCtrl::SetDragImage(CImageList* pImage)
{
    if (pImage != m_pDragImage)
        delete m_pDragImage;
    m_pDragImage = pImage;
}

int GAXListCtrl::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    return 0;
}

void GAXListCtrl::OnDestroy()
{
    // The timer and the drop target; the picture and the capture go with the window anyway.
    if (m_bDragging)
        EndDrag();
    CListCtrl::OnDestroy();
}

// ---- Copying rows

int GAXListCtrl::CopyRow(int nFrom, int nTo)
{
    // The whole text, however long.
    CString text = GetItemText(nFrom, 0);
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
    item.iItem = nFrom;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    if (!GetItem(&item))
        return -1;
    item.iItem = nTo;
    item.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
    const int nNew = InsertItem(&item);
    if (nNew < 0)
        return -1;
    // Inserting the copy pushes down a source at or below it: copying row 5 to 2 leaves the source
    // at 6, and the other columns and the item data must be read from there.
    const int nSource = nFrom >= nNew ? nFrom + 1 : nFrom;

    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int nColumns = pHeader ? pHeader->GetItemCount() : 1;
    for (int nColumn = 1; nColumn < nColumns; ++nColumn)
    {
        CString subText = GetItemText(nSource, nColumn);
        LVITEMW sub{};
        sub.mask = LVIF_IMAGE;
        sub.iItem = nSource;
        sub.iSubItem = nColumn;
        GetItem(&sub);
        sub.mask = LVIF_TEXT | LVIF_IMAGE;
        sub.iItem = nNew;
        sub.pszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(subText));
        SetItem(&sub);
    }
    SetItemData(nNew, GetItemData(nSource));
    return nNew;
}

std::vector<int> GAXListCtrl::SelectedRows() const
{
    std::vector<int> rows;
    for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = GetNextItem(nRow, LVNI_SELECTED))
        rows.push_back(nRow);
    return rows;
}

void GAXListCtrl::MoveItem(int nIndex1, int nIndex2)
{
    const int nCount = GetItemCount();
    if (nIndex1 < 0 || nIndex2 < 0 || nIndex1 >= nCount || nIndex2 >= nCount)
        return;
    const int nHigh = std::max(nIndex1, nIndex2);
    const int nLow = std::min(nIndex1, nIndex2);
    // Whichever order the indexes come in, the row further down goes up to the other's place. In A
    // B C D, MoveItem(0, 2) copies C to the top, giving C A B C D, then deletes row 3 and leaves C
    // A B D.
    if (nHigh != nLow && CopyRow(nHigh, nLow) == nLow)
        DeleteItem(nHigh + 1);
    OnReordered();
}

void GAXListCtrl::OnReordered() {}

// ---- Dragging

int GAXListCtrl::DragHitTest(CPoint point)
{
    UINT nFlags = 0;
    int nRow = HitTest(point, &nFlags);
    const int nCount = GetItemCount();
    if (nRow == -1 && nCount > 0)
    {
        // Within one row below the last, the rows go to the end.
        CRect rcLast;
        // The answer nCount is a place to insert at, not an existing row. If the last row spans y
        // 180 to 200, then 200 through 219 count and 220 does not.
        if (GetItemRect(nCount - 1, rcLast, LVIR_BOUNDS) && point.y >= rcLast.bottom &&
            point.y < rcLast.bottom + rcLast.Height() && point.x >= rcLast.left && point.x < rcLast.right)
            return nCount;
    }
    if (!(nFlags & (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)))
        return -1;
    return nRow;
}

void GAXListCtrl::RedrawDropTarget(int nOld, int nNew)
{
    const int nCount = GetItemCount();
    if (nOld >= 0 && nOld < nCount)
    {
        SetItemState(nOld, 0, LVIS_DROPHILITED);
        RedrawItems(nOld, nOld);
    }
    if (nNew >= 0 && nNew < nCount)
    {
        SetItemState(nNew, LVIS_DROPHILITED, LVIS_DROPHILITED);
        RedrawItems(nNew, nNew);
    }
    UpdateWindow();
}

void GAXListCtrl::OnBeginDrag(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    m_bDragging = true;
    SetHotItem(-1);
    m_drag.Start(*this);
    m_drag.CaptureMouse();
    // The drag goes on even without a picture. The picture shows only the pressed row, though
    // OnLButtonUp moves all the selected ones.
    if (m_nMouseDownItem < 0 || m_nMouseDownItem >= GetItemCount())
        return;
    POINT corner{8, 8};
    SetDragImage(CreateDragImage(m_nMouseDownItem, &corner));
    if (!m_pDragImage)
        return;
    CPoint point = reinterpret_cast<const NMLISTVIEW*>(pHeader)->ptAction;
    ClientToScreen(&point);
    m_drag.BeginImage(*m_pDragImage, 0, CPoint(8, 8));
    m_drag.Enter(GetDesktopWindow(), point);
}

int GAXListCtrl::ScrollCode() const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CRect rcClient = GetClientRect();
    if (!rcClient.PtInRect(point))
        return 0;
    int nHeaderHeight = 0;
    // The header lies inside a list view's client area, so its height is added to the upper scroll
    // margin.
    if (const CHeaderCtrl* pHeader = GetHeaderCtrl(); pHeader && pHeader->IsWindowVisible())
        nHeaderHeight = pHeader->GetWindowRect().Height();
    if (point.y < rcClient.top + nHeaderHeight + kScrollMargin)
        return -1;
    if (point.y > rcClient.bottom - kScrollMargin)
        return 1;
    return 0;
}

void GAXListCtrl::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging)
    {
        SetHotItem(HitTest(point));
        Default();
        return;
    }

    Default();
    DragOver(point);
}

void GAXListCtrl::DragOver(CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (m_pDragImage)
        CImageList::DragMove(screen);
    const int nDrop = DragHitTest(point);
    if (!m_nScrollTimer && ScrollCode() != 0)
        m_nScrollTimer = SetTimer(kScrollTimer, kScrollPeriod, nullptr);
    if (nDrop != m_nDropTarget)
    {
        // The picture is hidden while rows under it are repainted; otherwise it would later put
        // back the old pixels it had saved.
        CImageList::DragShowNolock(FALSE);
        RedrawDropTarget(m_nDropTarget, nDrop);
        m_nDropTarget = nDrop;
        CImageList::DragShowNolock(TRUE);
    }
}

void GAXListCtrl::OnTimer(UINT_PTR nIDEvent)
{
    Default();
    if (nIDEvent != kScrollTimer)
        return;
    const int nCode = ScrollCode();
    if (nCode == 0 || !m_bDragging)
    {
        KillTimer(kScrollTimer);
        m_nScrollTimer = 0;
        return;
    }
    CImageList::DragShowNolock(FALSE);
    SendMessage(WM_VSCROLL, nCode < 0 ? SB_LINEUP : SB_LINEDOWN);
    CImageList::DragShowNolock(TRUE);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // After scrolling, another row may lie under a pointer that has not moved, so the drop target
    // is worked out again.
    DragOver(point);
    m_nScrollTimer = SetTimer(kScrollTimer, kScrollPeriod, nullptr);
}

void GAXListCtrl::EndDrag()
{
    m_bDragging = false;
    // A release near an edge would leave the list scrolling.
    KillTimer(kScrollTimer);
    m_nScrollTimer = 0;
    // The picture is deleted only after the drag that uses it has ended.
    m_drag.End();
    SetDragImage(nullptr);
    if (m_nDropTarget != -1)
    {
        RedrawDropTarget(m_nDropTarget, -1);
        m_nDropTarget = -1;
    }
}

void GAXListCtrl::OnLButtonDown(UINT, CPoint point)
{
    // Noted before Default, because the control can detect a drag and send LVN_BEGINDRAG from
    // within it, and OnBeginDrag reads this row.
    m_nMouseDownItem = HitTest(point);
    Default();
}

void GAXListCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging)
    {
        Default();
        return;
    }
    EndDrag();

    int nTarget = DragHitTest(point);
    if (nTarget == -1)
    {
        Default();
        return;
    }
    std::vector<int> rows = SelectedRows();
    for (size_t j = 0; j < rows.size(); ++j)
    {
        // Each row is copied to the target and its original deleted, and the remaining indexes are
        // corrected for both steps. With A B C D E F, rows 1 and 3 selected and target 5, B goes
        // in at 5, its original goes, D's index drops to 2 and the target is 5 again; D follows,
        // leaving A C E B D F.
        nTarget = CopyRow(rows[j], nTarget);
        if (nTarget < 0)
            break;
        // Starts at j, since the copy may have pushed down its own source: after row 4 is copied
        // to 1, the original to delete is row 5.
        for (size_t k = j; k < rows.size(); ++k)
            if (rows[k] >= nTarget)
                ++rows[k];
        DeleteItem(rows[j]);
        if (rows[j] < nTarget)
            --nTarget;
        for (size_t k = j + 1; k < rows.size(); ++k)
            if (rows[k] > rows[j])
                --rows[k];
        // The next row lands after this one.
        ++nTarget;
    }
    Default();
    OnReordered();
}

// ---- Keys and labels

void GAXListCtrl::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar != VK_DELETE)
        return;
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    int nLast = -1;
    for (size_t j = 0; j < rows.size(); ++j)
    {
        // The rows come in ascending order, so each deletion lowers the later ones by one: 2, 5
        // and 6 are deleted as 2, 4 and 4. nLast ends as the place of the row that followed the
        // last deleted one, if there is one.
        DeleteItem(rows[j]);
        nLast = rows[j];
        for (size_t k = j + 1; k < rows.size(); ++k)
            if (rows[k] > rows[j])
                --rows[k];
    }
    EnsureVisible(nLast, FALSE);
    SetItemState(nLast, LVIS_SELECTED, LVIS_SELECTED);
    // Some list views scroll back when rows at the end go, and leave the rows that moved unpainted.
    Invalidate();
}

BOOL GAXListCtrl::OnPassedOn(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // FALSE from a reflected handler lets the notification go on to the parent.
    return FALSE;
}

BOOL GAXListCtrl::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFOW*>(pHeader);
    // A cancelled edit brings no text, and the label stays as it was.
    if (!pInfo->item.pszText)
        return FALSE;
    CString text = pInfo->item.pszText;
    if (const HWND hEdit = reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)))
    {
        const int nLength = ::GetWindowTextLengthW(hEdit);
        std::wstring buffer(static_cast<size_t>(nLength) + 1, L'\0');
        ::GetWindowTextW(hEdit, buffer.data(), nLength + 1);
        text = buffer.c_str();
    }
    // The zero result tells the control not to take the new text itself, so it is stored here,
    // before the parent gets the notification.
    SetItemText(pInfo->item.iItem, 0, text);
    return FALSE;
}

// ---- Column widths

void GAXSetColumnWidthsFromContent(CListCtrl* pList, DWORD dwColumnMask, bool bFillRemaining)
{
    if (!pList || !pList->m_hWnd)
        return;
    const CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
    if (!pHeader || !pHeader->m_hWnd)
        return;
    const bool bHeaderShown = !(pList->GetStyle() & LVS_NOCOLUMNHEADER);
    const int nColumns = pHeader->GetItemCount();

    int nSized = 0;
    int nOther = 0;
    DWORD dwBit = 1;
    // Bit n of the mask stands for column n, and the rotation starts over after 32 columns, so
    // column 32 shares bit 0.
    for (int nColumn = 0; nColumn < nColumns; ++nColumn, dwBit = (dwBit << 1) | (dwBit >> 31))
    {
        if (!(dwColumnMask & dwBit))
        {
            nOther += pList->GetColumnWidth(nColumn);
            continue;
        }
        pList->SetColumnWidth(nColumn, LVSCW_AUTOSIZE);
        int nWidth = pList->GetColumnWidth(nColumn);
        if (bHeaderShown)
        {
            pList->SetColumnWidth(nColumn, LVSCW_AUTOSIZE_USEHEADER);
            nWidth = std::max(nWidth, pList->GetColumnWidth(nColumn));
        }
        pList->SetColumnWidth(nColumn, nWidth);
        nSized += nWidth;
    }
    if (!bFillRemaining)
        return;

    int nRemaining = pList->GetClientRect().Width() - nSized;
    dwBit = 1;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn, dwBit = (dwBit << 1) | (dwBit >> 31))
    {
        if ((dwColumnMask & dwBit) || nOther <= 0)
            continue;
        const int nOld = pList->GetColumnWidth(nColumn);
        // Columns outside the mask share what is left in proportion to their old widths. Taking
        // each share out of both totals lets the last column absorb the rounding: three columns of
        // 50 with 200 left become 67, 67 and 66. With nothing left to share, they keep their
        // widths.
        const int nNew = ::MulDiv(nOld, nRemaining, nOther);
        if (nNew <= 0)
            continue;
        pList->SetColumnWidth(nColumn, nNew);
        nOther -= nOld;
        nRemaining -= nNew;
    }
}
