/*
 * A report list that draws its own rows and opens an editor over a cell through a function set for
 * each column. EditItem notifies the parent and calls that function; an end-of-edit notification
 * then brings the new text to OnEndlabeledit, which stores it along with its parsed value. The
 * values are kept beside the list's text, and rows and columns are added and removed in both
 * together. Before a press, a scroll or a column drag, TakeFocusFromEditor asks an open editor to
 * finish, and the action is dropped if the editor keeps the focus.
 */
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

#include "InPlaceEditing.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>

BEGIN_MESSAGE_MAP(GAXInPlaceListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT_EX(NM_CLICK, &GAXInPlaceListCtrl::OnClick)
    ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDITW, &GAXInPlaceListCtrl::OnEndlabeledit)
    ON_WM_MEASUREITEM_REFLECT()
    ON_WM_DRAWITEM()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
/// The flags with which SetRowHeight tells the list view that its size has changed, so that it measures its rows.
constexpr UINT kRemeasureFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

UINT AlignmentOf(int nFormat)
{
    // The mask removes the format's other bits, such as those for images, which would keep a case
    // from matching.
    switch (nFormat & LVCFMT_JUSTIFYMASK)
    {
    case LVCFMT_CENTER:
        return DT_CENTER;
    case LVCFMT_RIGHT:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

/// The colours of a row, by its state.
struct RowLook
{
    COLORREF fill;
    COLORREF lines;
    COLORREF text;
};

// Selected wins over disabled, so a selected row in a disabled list still has the caption colours.
RowLook LookOf(bool bSelected, bool bDisabled)
{
    if (bSelected)
        return {::GetSysColor(COLOR_ACTIVECAPTION), ::GetSysColor(COLOR_CAPTIONTEXT), ::GetSysColor(COLOR_CAPTIONTEXT)};
    if (bDisabled)
        return {::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_GRAYTEXT)};
    return {::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOWTEXT)};
}

/// A small arrow pointing down, at the right of a cell.
void DrawDropArrow(CDC& dc, const CRect& rcBox)
{
    // For a box from 0 to 100 across and 0 to 20 down, the tip is at (92, 13) and the upper
    // corners are at (89, 9) and (96, 9).
    const int nMid = rcBox.top + rcBox.Height() / 2;
    const POINT points[] = {{rcBox.right - 8, nMid + 3}, {rcBox.right - 11, nMid - 1}, {rcBox.right - 4, nMid - 1}};
    CBrush arrow(::GetSysColor(COLOR_BTNTEXT));
    const ScopedSelect brush(dc, arrow);
    // The null pen leaves out the outline, so only the filled shape is drawn.
    const ScopedSelect pen(dc, ::GetStockObject(NULL_PEN));
    dc.Polygon(points, static_cast<int>(std::size(points)));
}
} // namespace

GAXInPlaceListCtrl::GAXInPlaceListCtrl() = default;

// The window is destroyed here, not in a base destructor, because OnDestroy is reached only while
// the object is still of this class, and it uses members that must still exist.
GAXInPlaceListCtrl::~GAXInPlaceListCtrl()
{
    // So that the list's own end closes an open drop list.
    DestroyWindow();
}

// ---- Rows, columns and values

void GAXInPlaceListCtrl::SetRowHeight(int nHeight)
{
    // Kept even without a window, so that MeasureItem can use it when the window is made.
    m_nRowHeight = nHeight;
    if (!m_hWnd)
        return;
    const CRect rc = GetWindowRect();
    // The message reports the present size as if it had just been set. Nothing moves, but the list
    // view asks for the row height again, and MeasureItem answers with the new one.
    WINDOWPOS pos{m_hWnd, nullptr, 0, 0, rc.Width(), rc.Height(), kRemeasureFlags};
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

int GAXInPlaceListCtrl::InsertColumn(int nColumn, const wchar_t* pszHeading, int nFormat, int nWidth, int nSubItem)
{
    // Nothing is added without a window, which keeps m_values in step with the list view.
    if (!m_hWnd)
        return -1;
    const int nIndex = CListCtrl::InsertColumn(nColumn, pszHeading, nFormat, nWidth, nSubItem);
    if (nIndex >= 0)
        m_values.InsertColumns(nIndex, 1);
    return nIndex;
}

int GAXInPlaceListCtrl::InsertItem(int nItem, const wchar_t* pszText, int nImage)
{
    if (!m_hWnd)
        return -1;
    const int nIndex = CListCtrl::InsertItem(nItem, pszText, nImage);
    // The list view's own index is used, not the one asked for: with 2 rows, inserting at 9 puts
    // the row at 2, and its values must go there too.
    if (nIndex >= 0)
        m_values.InsertRows(nIndex, 1);
    return nIndex;
}

BOOL GAXInPlaceListCtrl::DeleteItem(int nItem)
{
    const BOOL bDeleted = CListCtrl::DeleteItem(nItem);
    // The values move up only if the row really went; otherwise later rows would show one value
    // and hold another.
    if (bDeleted)
        m_values.DeleteRow(nItem);
    return bDeleted;
}

BOOL GAXInPlaceListCtrl::DeleteAllItems()
{
    const BOOL bDeleted = CListCtrl::DeleteAllItems();
    if (bDeleted)
    {
        // Rows are removed from the last one up, leaving the columns of m_values in place for rows
        // added later.
        while (m_values.GetRows() > 0)
            m_values.DeleteRow(m_values.GetRows() - 1);
    }
    return bDeleted;
}

// Selects one row and deselects the others. An index that matches no row, such as -1, clears the
// selection.
void GAXInPlaceListCtrl::SetCurSel(int nItem)
{
    const int nCount = GetItemCount();
    for (int n = 0; n < nCount; ++n)
        SetItemState(n, n == nItem ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

KTUnit GAXInPlaceListCtrl::GetItemValue(int nItem, int nSubItem) const
{
    return m_values.Get(nItem, nSubItem);
}

// Sets the value and the cell's text together, the text being the value formatted in the list's
// unit.
void GAXInPlaceListCtrl::SetItemValue(int nItem, int nSubItem, KTUnit value)
{
    m_values.Set(nItem, nSubItem, value);
    CString text;
    value.Format(text, m_unitType);
    SetItemText(nItem, nSubItem, text);
}

// ---- Editors

void GAXInPlaceListCtrl::SetOnEditItemFn(int nColumn, GAXInPlaceEditItemFn pfnEdit, bool bDrawDropButton)
{
    if (!KT_VERIFY(nColumn >= 0))
        return;
    // Both arrays grow together and stay equally long. A first call for column 3 makes them 4
    // long, with no editor and no drop button for columns 0 to 2.
    if (nColumn >= static_cast<int>(m_editFns.size()))
    {
        m_editFns.resize(nColumn + 1, nullptr);
        m_dropButtons.resize(nColumn + 1, false);
    }
    m_editFns[nColumn] = pfnEdit;
    m_dropButtons[nColumn] = bDrawDropButton;
}

GAXInPlaceEditItemFn GAXInPlaceListCtrl::GetOnEditItemFn(int nColumn) const
{
    // A column past the end of the array has no editor, just like one whose function is null.
    return nColumn >= 0 && nColumn < static_cast<int>(m_editFns.size()) ? m_editFns[nColumn] : nullptr;
}

bool GAXInPlaceListCtrl::IsDrawDropButton(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_dropButtons.size()) && m_dropButtons[nColumn];
}

bool GAXInPlaceListCtrl::IsSelected(int nItem) const
{
    return (GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void GAXInPlaceListCtrl::EditItem(int nItem)
{
    // Opens the first column that has an editor. A list without editors should not get here, hence
    // the failed check after the loop.
    for (int nColumn = 0; nColumn < static_cast<int>(m_editFns.size()); ++nColumn)
    {
        if (m_editFns[nColumn])
            return EditItem(nItem, nColumn);
    }
    KT_VERIFY(false);
}

void GAXInPlaceListCtrl::EditItem(int nItem, int nSubItem)
{
    const WindowWatch watch(*this);
    // The parent is told even when the column has no editor. Its handler may set or remove the
    // column's function, so that is read only afterwards.
    NotifyBeginEdit(nItem, nSubItem);
    const GAXInPlaceEditItemFn pfnEdit = GetOnEditItemFn(nSubItem);
    if (!pfnEdit || !watch.IsAlive())
        return;
    // An editor over a cell that is not there would take the keys out of sight.
    if (!KT_VERIFY(HasCell(nItem, nSubItem)))
        return;
    // Scrolls before the cell's rectangle is measured, so that the editor opens where the cell
    // ends up.
    EnsureVisible(nItem, FALSE);
    pfnEdit(this, nItem, nSubItem, CellRect(nItem, nSubItem));
}

void GAXInPlaceListCtrl::NotifyBeginEdit(int nItem, int nSubItem)
{
    CWnd* pParent = GetParent();
    if (!pParent)
        return;
    // Built like the list view's own notification for the start of a label edit, but it names the
    // sub-item too and carries no text. The parent's answer is not used, so it cannot stop the
    // edit this way.
    NMLVDISPINFOW info{};
    info.hdr = {m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), LVN_BEGINLABELEDITW};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nItem;
    info.item.iSubItem = nSubItem;
    pParent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

bool GAXInPlaceListCtrl::HasCell(int nItem, int nSubItem) const
{
    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    // Counts the header's columns, since m_editFns may be longer or shorter than the list is wide.
    return nItem >= 0 && nItem < GetItemCount() && nSubItem >= 0 && pHeader && nSubItem < pHeader->GetItemCount();
}

CRect GAXInPlaceListCtrl::CellRect(int nItem, int nSubItem) const
{
    CRect rc;
    GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rc);
    // The bounds of sub-item 0 are those of the whole row.
    if (nSubItem == 0)
        rc.right = std::min<LONG>(rc.right, rc.left + GetColumnWidth(0));
    return rc;
}

// Finds the next cell with an editor, row by row. With editors in columns 1 and 3, it goes from
// row 0, column 1 to column 3, then to row 1, column 1. Running out of rows ends the search; the
// indices are changed even when it fails.
bool GAXInPlaceListCtrl::StepOn(int& nItem, int& nSubItem) const
{
    const int nColumns = static_cast<int>(m_editFns.size());
    const int nItems = GetItemCount();
    if (nColumns == 0)
        return false;
    do
    {
        if (++nSubItem >= nColumns)
        {
            ++nItem;
            nSubItem = 0;
        }
        if (nItem >= nItems)
            return false;
    } while (!m_editFns[nSubItem]);
    return true;
}

// The reverse of StepOn: with editors in columns 1 and 3, it goes from row 1, column 1 to row 0,
// column 3. It fails once it would pass the start of row 0.
bool GAXInPlaceListCtrl::StepBack(int& nItem, int& nSubItem) const
{
    const int nColumns = static_cast<int>(m_editFns.size());
    if (nColumns == 0)
        return false;
    do
    {
        if (nSubItem <= 0)
        {
            if (nItem <= 0)
                return false;
            --nItem;
            nSubItem = nColumns;
        }
        --nSubItem;
    } while (!m_editFns[nSubItem]);
    return true;
}

bool GAXInPlaceListCtrl::OnEditTab(int nItem, int nSubItem, bool bBackwards)
{
    if (m_editFns.empty())
        return false;
    // The upper limit is one past the last column, so that no column is skipped. With 4 entries,
    // column 6 becomes 4: a step back then starts at 3, and a step on goes to the next row.
    nSubItem = std::clamp(nSubItem, 0, static_cast<int>(m_editFns.size()));
    if (!(bBackwards ? StepBack(nItem, nSubItem) : StepOn(nItem, nSubItem)))
        return false;
    EditItem(nItem, nSubItem);
    return true;
}

// ---- Creation and drawing

BOOL GAXInPlaceListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // LVS_REPORT is 1 and LVS_SMALLICON is 2, and together they would read as LVS_LIST, which is
    // 3. So the small icon bit is removed before report view is set.
    cs.style = (cs.style & ~LVS_SMALLICON) | LVS_REPORT | LVS_OWNERDRAWFIXED;
    return CListCtrl::PreCreateWindow(cs);
}

void GAXInPlaceListCtrl::MeasureItem(MEASUREITEMSTRUCT* pItem)
{
    // A height of 0 or less leaves the one the system proposes.
    if (m_nRowHeight > 0)
        pItem->itemHeight = m_nRowHeight;
}

void GAXInPlaceListCtrl::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    const int nItem = static_cast<int>(pItem->itemID);
    const bool bDisabled = (pItem->itemState & ODS_DISABLED) || !IsWindowEnabled();
    const RowLook look = LookOf((pItem->itemState & ODS_SELECTED) != 0, bDisabled);

    CBrush fill(look.fill);
    CPen lines(PS_SOLID, 1, look.lines);
    const ScopedSelect brush(dc, fill);
    const ScopedSelect pen(dc, lines);
    const COLORREF clrOldText = dc.SetTextColor(look.text);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);

    // Only columns that meet the clip box are drawn. With widths 100, 80 and 60 and a clip from
    // 120 to 150, column 0 is passed over, column 1 is drawn, and the loop ends before column 2,
    // which starts at 180.
    CRect rcVisible;
    dc.GetClipBox(rcVisible);
    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int nColumns = pHeader ? pHeader->GetItemCount() : 1;
    // The row's left edge goes below zero when the list is scrolled to the right, so the columns
    // follow the scrolling.
    int nLeft = pItem->rcItem.left;
    for (int nColumn = 0; nColumn < nColumns && nLeft < rcVisible.right; ++nColumn)
    {
        const int nWidth = GetColumnWidth(nColumn);
        // A row's bottom line is the top line of the next.
        const CRect rcBox(nLeft, pItem->rcItem.top, nLeft + nWidth, pItem->rcItem.bottom + 1);
        nLeft += nWidth;
        if (nWidth > 0 && rcBox.right > rcVisible.left)
            DrawCell(dc, nItem, nColumn, rcBox);
    }
    // The device context goes back to the list view with its own mode and colour.
    dc.SetBkMode(nOldMode);
    dc.SetTextColor(clrOldText);
}

void GAXInPlaceListCtrl::DrawCell(CDC& dc, int nItem, int nColumn, const CRect& rcBox) const
{
    // Fills and frames the cell in one call with the brush and pen that DrawItem has selected.
    dc.Rectangle(rcBox);
    CRect rcText = rcBox;
    if (IsDrawDropButton(nColumn))
    {
        DrawDropArrow(dc, rcBox);
        // The text ends before the arrow, so a long one gets its ellipsis there instead of running
        // under it.
        rcText.right -= kDropButtonWidth;
    }
    rcText.DeflateRect(kTextMargin, 0);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT;
    GetColumn(nColumn, &column);
    dc.DrawText(GetItemText(nItem, nColumn), rcText,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | AlignmentOf(column.fmt));
}

// ---- Messages

BOOL GAXInPlaceListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // The header is a child of the list, so its notifications arrive here. It may send the wide or
    // the narrow form, and both are caught.
    if (pHeader->hwndFrom == HandleOf(GetHeaderCtrl()) &&
        (pHeader->code == HDN_BEGINTRACKW || pHeader->code == HDN_BEGINTRACKA))
    {
        // An editor that refuses its text keeps the column as wide as it is, so that it stays over its cell.
        if (!TakeFocusFromEditor())
        {
            *pResult = TRUE;
            return TRUE;
        }
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL GAXInPlaceListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Pre-translation walks up from an open editor too, but its keys are its own: Up and Down step a measurement.
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd)
        return FALSE;
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey != VK_RETURN && nKey != VK_UP && nKey != VK_DOWN)
        return FALSE;
    const int nSelected = CListCtrl::GetNextItem(-1, LVNI_SELECTED);
    if (nSelected < 0)
        return FALSE;

    if (nKey == VK_RETURN)
    {
        // Return always asks for column 0, so it opens an editor only if that column has one; the
        // parent is notified either way.
        EditItem(nSelected, 0);
    }
    else if (nKey == VK_UP && nSelected > 0)
    {
        SetItemState(nSelected, 0, LVIS_SELECTED);
        SetItemState(nSelected - 1, LVIS_SELECTED, LVIS_SELECTED);
    }
    else if (nKey == VK_DOWN && nSelected < GetItemCount() - 1)
    {
        SetItemState(nSelected, 0, LVIS_SELECTED);
        SetItemState(nSelected + 1, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Up in the first row and Down in the last change nothing but are still used up, so the list
    // view does not act on them.
    return TRUE;
}

bool GAXInPlaceListCtrl::CellAt(CPoint point, int& nItem, int& nSubItem) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    // Fails for a point outside the cells, and leaves the caller's indices untouched.
    if (SubItemHitTest(&hit) < 0 || hit.iItem < 0)
        return false;
    nItem = hit.iItem;
    nSubItem = hit.iSubItem;
    return true;
}

void GAXInPlaceListCtrl::OnLButtonDown(UINT, CPoint point)
{
    // The press does not reach the list view, which would take the focus itself. An editor that refuses its text
    // keeps the focus, and has said why.
    if (!TakeFocusFromEditor())
        return;
    int nItem = -1;
    int nSubItem = -1;
    if (!CellAt(point, nItem, nSubItem))
        return;
    // The list view does not see the press, so the row must be selected here.
    SetCurSel(nItem);
    EditItem(nItem, nSubItem);
}

BOOL GAXInPlaceListCtrl::OnClick(NMHDR* pHeader, LRESULT* pResult)
{
    const auto* pActivate = reinterpret_cast<const NMITEMACTIVATE*>(pHeader);
    int nItem = -1;
    int nSubItem = -1;
    if (CellAt(pActivate->ptAction, nItem, nSubItem))
        EditItem(nItem, nSubItem);
    *pResult = 0;
    // FALSE lets the parent receive the click as well.
    return FALSE;
}

BOOL GAXInPlaceListCtrl::OnEndlabeledit(NMHDR* pHeader, LRESULT* pResult)
{
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFOW*>(pHeader);
    *pResult = 0;
    // A null text means that the edit was cancelled, so the cell and its value stay as they were.
    if (!pInfo->item.pszText)
        return FALSE;
    const int nItem = pInfo->item.iItem;
    const int nSubItem = pInfo->item.iSubItem;
    // The cell shows the text as typed; unlike SetItemValue, this does not format it again from
    // the value.
    SetItemText(nItem, nSubItem, pInfo->item.pszText);
    // Text that reads as no value is kept as typed, over a value of 0.
    KTUnit value(0.0, KTUnit::Internal);
    value.ParseUnits(pInfo->item.pszText, m_unitType);
    m_values.Set(nItem, nSubItem, value);
    return FALSE;
}

bool GAXInPlaceListCtrl::TakeFocusFromEditor()
{
    // With the focus already on the list there is no editor to ask.
    if (::GetFocus() == m_hWnd)
        return true;
    const WindowWatch watch(*this);
    // Losing the focus makes the editor finish before SetFocus returns. One that refuses its text
    // takes the focus back, which the check below sees; the editor's end may also destroy the
    // list.
    SetFocus();
    return watch.IsAlive() && ::GetFocus() == m_hWnd;
}

// An editor that refuses its text stays over its cell, so the list does not scroll under it. The end of a scroll
// moves nothing, and asking the editor again would only repeat its message.

void GAXInPlaceListCtrl::OnVScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nCode == SB_ENDSCROLL || TakeFocusFromEditor())
        CListCtrl::OnVScroll(nCode, nPos, pScrollBar);
}

void GAXInPlaceListCtrl::OnHScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nCode == SB_ENDSCROLL || TakeFocusFromEditor())
        CListCtrl::OnHScroll(nCode, nPos, pScrollBar);
}

// Only a focus inside the list is taken over, so turning the wheel over the list does not pull the
// focus away from another control. Answering TRUE when the editor refuses marks the wheel as
// handled.
BOOL GAXInPlaceListCtrl::OnMouseWheel(UINT nFlags, short nDelta, CPoint point)
{
    // An open edit hands the wheel on to the list.
    if (::IsChild(m_hWnd, ::GetFocus()) && !TakeFocusFromEditor())
        return TRUE;
    return CListCtrl::OnMouseWheel(nFlags, nDelta, point);
}

void GAXInPlaceListCtrl::OnSetFocus(CWnd*)
{
    // Selects the first row only when none is selected, so coming back to the list keeps the
    // user's row.
    if (m_bAutoSelect && GetItemCount() > 0 && CListCtrl::GetNextItem(-1, LVNI_SELECTED) < 0)
        SetCurSel(0);
}

void GAXInPlaceListCtrl::OnDestroy()
{
    // An open drop list is a window of its own that reports to this one, so it is closed while
    // this handle is still valid.
    InPlaceEditing::CloseDropListOf(m_hWnd);
    // The items go with the window, and a window made later starts empty.
    Default();
    m_values.Clear();
}
