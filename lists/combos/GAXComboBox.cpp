/*
 * Keeps one cell object for each row of an owner-drawn combo box and lets it draw, measure and
 * compare that row. The cells in m_cells stand at the same indexes as the strings in the window,
 * so adding, deleting and resetting have to change both together. The dropped list is subclassed
 * so that mouse moves over it reach SetHotItem. That marks the cell under the mouse, repaints its
 * row and, at once or after a delay, sends NM_COMBO_HOTITEM through SendNotify.
 */
#include <OrvelUI/lists/combos/GAXComboBox.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ScopedRestore.h>

namespace
{
/// Waits for the mouse to rest on a hot item. The system answers another number for identifier 0, so the timer is
/// always killed by this one.
constexpr UINT_PTR kHotTimer = 0;
} // namespace

// ---- Cells

void GAXComboBoxCell::OnDraw(CDC*, CRect, bool) {}

int GAXComboBoxCell::Compare(GAXComboBoxCell*)
{
    // Zero ranks two cells as equal, so a cell type that does not override this gives a sorted
    // list no order.
    return 0;
}

// ---- The dropped list

BEGIN_MESSAGE_MAP(GAXComboBoxListBox, CListBox)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void GAXComboBoxListBox::OnMouseMove(UINT, CPoint pt)
{
    BOOL bOutside = TRUE;
    const UINT nItem = ItemFromPoint(pt, bOutside);
    // ItemFromPoint answers the nearest item even for a point outside the list, so bOutside
    // decides, and -1 stands for no hot item.
    m_pOwner->SetHotItem(bOutside ? -1 : static_cast<short>(nItem));
    Default();
}

BOOL GAXComboBoxListBox::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One turn of the wheel scrolls a whole page: a delta of -120 pages down, 120 pages up.
    SendMessage(WM_VSCROLL, zDelta < 1 ? SB_PAGEDOWN : SB_PAGEUP);
    return TRUE;
}

void GAXComboBoxListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CListBox::OnVScroll(nSBCode, nPos, pScrollBar);
}

void GAXComboBoxListBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    // An itemID of -1, which an empty list may pass, finds no cell and draws nothing.
    if (GAXComboBoxCell* pCell = m_pOwner->GetItem(static_cast<int>(pItem->itemID)))
        pCell->OnDraw(CDC::FromHandle(pItem->hDC), pItem->rcItem, pItem->itemState & ODS_SELECTED);
}

// ---- The combo box

BEGIN_MESSAGE_MAP(GAXComboBox, CComboBox)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(CB_DELETESTRING, &GAXComboBox::OnDeleteString)
    ON_MESSAGE(CB_RESETCONTENT, &GAXComboBox::OnResetContent)
    ON_CONTROL_REFLECT(CBN_SETFOCUS, &GAXComboBox::OnComboSetFocus)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &GAXComboBox::OnComboKillFocus)
END_MESSAGE_MAP()

GAXComboBox::GAXComboBox() = default;

GAXComboBox::~GAXComboBox()
{
    // The items go with the window, and DeleteItem must still be this class's.
    DestroyWindow();
}

BOOL GAXComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParent, nID))
        return FALSE;

    COMBOBOXINFO info{sizeof info};
    // Hot tracking needs the handle of the dropped list. If it can't be had or subclassed,
    // m_pDropList stays null and Create still succeeds, with a combo box that reports no hot
    // items.
    if (GetComboBoxInfo(&info) && info.hwndList)
    {
        m_pDropList = std::make_unique<GAXComboBoxListBox>(this);
        if (!m_pDropList->SubclassWindow(info.hwndList))
            m_pDropList.reset();
    }
    return TRUE;
}

void GAXComboBox::OnDestroy()
{
    KillTimer(kHotTimer);
    // The list gets its own window procedure back before the C++ object that stands in for it goes
    // away. The handle is tested because the list window may already be gone.
    if (m_pDropList && m_pDropList->m_hWnd)
        m_pDropList->UnsubclassWindow();
    CComboBox::OnDestroy();
}

// ---- Cells

int GAXComboBox::AddItem(GAXComboBoxCell* pCell)
{
    // Ownership is taken at once, so a cell that can't be added is deleted on every early return.
    std::unique_ptr<GAXComboBoxCell> pOwned(pCell);
    if (!pCell)
        return CB_ERR;

    // A sorted list puts the text where it belongs, and the cell must go to the same place.
    m_pAdding = pCell;
    // The window may ask for the height and the order of the new row before this call returns,
    // when the cell is not yet in m_cells. CellFor and CompareItem answer from m_pAdding in the
    // meantime.
    const int nIndex = AddString(pCell->GetText());
    m_pAdding = nullptr;
    if (nIndex < 0 || nIndex > GetItemCount())
        return nIndex < 0 ? nIndex : CB_ERR;
    // Later cells move up by one as the strings did: with three cells and an index of 1, the old
    // cells 1 and 2 become 2 and 3. An index equal to the count appends.
    m_cells.insert(m_cells.begin() + nIndex, std::move(pOwned));
    return nIndex;
}

GAXComboBoxCell* GAXComboBox::GetItem(int nIndex) const
{
    // Any index outside the cells, -1 included, gives null, and the callers rely on this instead
    // of checking the range themselves.
    return nIndex >= 0 && nIndex < GetItemCount() ? m_cells[nIndex].get() : nullptr;
}

GAXComboBoxCell* GAXComboBox::CellFor(UINT nItemID) const
{
    // While a cell is being added it answers for whatever identifier the system passes.
    if (m_pAdding)
        return m_pAdding;
    return GetItem(static_cast<int>(nItemID));
}

LRESULT GAXComboBox::OnDeleteString(WPARAM wParam, LPARAM)
{
    // Some systems tell the owner of no deleted item when the list keeps its strings.
    const size_t nCellsBefore = m_cells.size();
    const LRESULT result = Default();
    const int nIndex = static_cast<int>(wParam);
    // An unchanged count means that DeleteItem did not run during Default, so the cell is removed
    // here. With five cells before and four after, it is already gone, and erasing again would
    // take the next row's cell.
    if (result != CB_ERR && m_cells.size() == nCellsBefore && nIndex >= 0 && nIndex < GetItemCount())
        m_cells.erase(m_cells.begin() + nIndex);
    return result;
}

LRESULT GAXComboBox::OnResetContent(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    m_cells.clear();
    return result;
}

void GAXComboBox::ResetContent()
{
    // With the cells gone first, a DeleteItem call during the reset finds its index out of range
    // and erases nothing.
    m_cells.clear();
    CComboBox::ResetContent();
}

// ---- The hot item

void GAXComboBox::SetHotItem(int nIndex)
{
    // Moves within one row stop here, so the delay runs from entering the row and not from the
    // last move.
    if (nIndex == m_nHotItem)
        return;

    if (GAXComboBoxCell* pOld = GetItem(m_nHotItem))
    {
        pOld->SetHot(false);
        InvalidateItem(m_nHotItem);
    }
    m_nHotItem = nIndex;
    // Leaving the rows is announced at once, and a pending announcement is dropped with its timer.
    if (nIndex == -1)
    {
        KillTimer(kHotTimer);
        NotifyHotItem();
        return;
    }

    if (GAXComboBoxCell* pCell = GetItem(nIndex))
        pCell->SetHot(true);
    InvalidateItem(nIndex);
    // Setting the timer again restarts it, so a mouse that crosses rows 3, 4 and 5 faster than the
    // delay announces row 5 alone.
    if (m_nHotDelay > 0)
        SetTimer(kHotTimer, m_nHotDelay);
    else
        NotifyHotItem();
}

void GAXComboBox::NotifyHotItem()
{
    SendNotify(NM_COMBO_HOTITEM, m_nHotItem, CPoint(0, 0), nullptr, 0);
}

void GAXComboBox::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kHotTimer)
        return;
    // Killing the timer makes it fire once for a hot item instead of repeating.
    KillTimer(kHotTimer);
    NotifyHotItem();
}

void GAXComboBox::InvalidateItem(int nIndex)
{
    if (!m_pDropList || !m_pDropList->m_hWnd)
        return;
    CRect rc;
    if (m_pDropList->GetItemRect(nIndex, rc) != LB_ERR)
        m_pDropList->InvalidateRect(rc, TRUE);
}

LRESULT GAXComboBox::SendNotify(int nCode, int nIndex, const CPoint& pt, CWnd* pTarget, UINT nFlags)
{
    // An empty combo box sends nothing, not even the notice that no item is hot.
    if (!m_hWnd || GetCount() <= 0)
        return 0;

    const UINT nID = GetDlgCtrlID();
    // The structure lives on the stack and is valid for the receiver only during SendMessage. Its
    // cell is null when the index is -1.
    GAXListItemNotify notify{{m_hWnd, nID, static_cast<UINT>(nCode)}, nIndex, GetItem(nIndex), nFlags, pt};
    CWnd* pTo = pTarget ? pTarget : GetOwner();
    if (!pTo)
        return 0;
    return pTo->SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&notify));
}

// ---- Text and focus

void GAXComboBox::EditOutput(bool bEditOutput)
{
    if (bEditOutput == m_bEditOutput)
        return;
    m_bEditOutput = bEditOutput;
    if (m_hWnd)
        Invalidate(TRUE);
}

void GAXComboBox::GetTheText(CString& text) const
{
    if (const int nSelected = GetCurSel(); nSelected != CB_ERR)
        GetLBText(nSelected, text);
    else
        text = GetWindowText();
}

void GAXComboBox::SetTheText(LPCTSTR pszText, int bExact)
{
    // A search from -1 starts at the top. Without bExact a beginning is enough, so "Ar" finds
    // "Arial".
    const int nFound = bExact ? FindStringExact(-1, pszText) : FindString(-1, pszText);
    // When nothing is found this clears the selection and with it the edit field, so the text has
    // to be set afterwards.
    SetCurSel(nFound);
    if (nFound == CB_ERR)
        SetWindowText(pszText);
}

void GAXComboBox::OnComboSetFocus()
{
    m_bHasFocus = true;
}

void GAXComboBox::OnComboKillFocus()
{
    m_bHasFocus = false;
}

// ---- Owner drawing

void GAXComboBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    GAXComboBoxCell* pCell = GetItem(static_cast<int>(pItem->itemID));
    if (!pCell)
        return;
    // A host's cell may fail to draw.
    const ScopedRestore drawing(m_bDrawing, true);
    pCell->OnDraw(CDC::FromHandle(pItem->hDC), pItem->rcItem, pItem->itemState & ODS_SELECTED);
}

void GAXComboBox::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    // AddString can ask for a height before the cell has an index, hence CellFor and not GetItem.
    // With no cell the proposed height stands.
    if (GAXComboBoxCell* pCell = CellFor(pItem->itemID))
        pItem->itemHeight = pCell->GetHeight();
}

int GAXComboBox::CompareItem(LPCOMPAREITEMSTRUCT pItems)
{
    // The item being added has no index yet.
    GAXComboBoxCell* pFirst = pItems->itemID1 == static_cast<UINT>(-1) ? m_pAdding : GetItem(pItems->itemID1);
    GAXComboBoxCell* pSecond = pItems->itemID2 == static_cast<UINT>(-1) ? m_pAdding : GetItem(pItems->itemID2);
    // The second cell may be null here, so an override of Compare has to expect that.
    return pFirst ? pFirst->Compare(pSecond) : 0;
}

void GAXComboBox::DeleteItem(LPDELETEITEMSTRUCT pItem)
{
    const int nIndex = static_cast<int>(pItem->itemID);
    if (nIndex >= 0 && nIndex < GetItemCount())
        m_cells.erase(m_cells.begin() + nIndex);
    pItem->itemData = 0;
}
