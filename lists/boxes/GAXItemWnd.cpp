/*
 * A scrolling window of equally sized items, laid out in rows or columns that wrap at the client
 * area, with one caret item as its selection. The layout follows from GetItemCount, GetItemSize,
 * IsRowMajor and the client size, and is worked out anew on each call; only the caret and the
 * first visible row and column are kept. Keys and clicks go through _SetCaretIndex, which scrolls
 * the item into view and tells the parent, while scroll messages go through ScrollTo, which limits
 * the position and updates the bars. Painting visits just the cells that meet the update rectangle
 * and hands each item to OnDrawItem.
 */
#include <OrvelUI/lists/boxes/GAXItemWnd.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Menu.h>

#include <algorithm>

namespace
{
/// The wheel's notch.
constexpr int kWheelNotch = WHEEL_DELTA;
} // namespace

BEGIN_MESSAGE_MAP(GAXItemWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEWHEEL()
    // The thread's one tooltip control has the identifier 0.
    ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &GAXItemWnd::OnNeedText)
    ON_MESSAGE(LB_GETCURSEL, &GAXItemWnd::OnGetCurSel)
    ON_MESSAGE(LB_SETCURSEL, &GAXItemWnd::OnSetCurSelMessage)
END_MESSAGE_MAP()

GAXItemWnd::GAXItemWnd() = default;

// The class has no background brush, so Windows does not erase before painting; OnPaint fills the
// whole update rectangle itself. It also lacks CS_DBLCLKS, so the second press of a double click
// arrives as another WM_LBUTTONDOWN.
int GAXItemWnd::Create(CRect& rect, CWnd* pParent, UINT nID, DWORD dwStyle, DWORD dwExStyle)
{
    const LPCWSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    return CreateEx(dwExStyle, pszClass, nullptr, dwStyle, rect, pParent, nID);
}

// ---- The caret

int GAXItemWnd::GetCurSel() const
{
    // The caret index can outlast its item when the number of items shrinks; such a caret counts
    // as no selection.
    return m_nCaret >= 0 && m_nCaret < GetItemCount() ? m_nCaret : -1;
}

void GAXItemWnd::SetCurSel(int nItem)
{
    SetCaretIndex(nItem);
}

// Moves the caret without telling the parent, so a parent may call this from its own handler
// without getting a notification back.
void GAXItemWnd::SetCaretIndex(int nItem)
{
    _SetCaretIndex(nItem, false);
}

// The common path of caret changes; an unchanged index does nothing and sends nothing. The index
// is not checked against the item count, so callers must pass one in range, or -1 for none.
void GAXItemWnd::_SetCaretIndex(int nItem, bool bNotify)
{
    if (nItem == m_nCaret)
        return;
    // The old item must be repainted to lose its focus rectangle.
    if (m_nCaret >= 0)
        InvalidateItem(m_nCaret);
    if (nItem >= 0)
    {
        MakeItemVisible(nItem);
        InvalidateItem(nItem);
    }
    // Stored before the hook and the parent run, so that both find the new caret when they ask for
    // it.
    m_nCaret = nItem;
    OnSetCaretItem();
    // Kept last: the parent may destroy the window while it handles the command, and nothing here
    // touches a member afterwards.
    if (bNotify && m_hWnd)
        if (const HWND hParent = ::GetParent(m_hWnd))
            ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), kSelChange),
                          reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXItemWnd::OnSetCaretItem() {}

COLORREF GAXItemWnd::GetBackgroundColour() const
{
    return m_clrBackground;
}

// Only stores the colour; it shows from the next paint on.
void GAXItemWnd::SetBackgroundColour(COLORREF colour)
{
    m_clrBackground = colour;
}

COLORREF GAXItemWnd::GetBgColour() const
{
    return ::GetSysColor(COLOR_WINDOW);
}

void GAXItemWnd::GetToolTipText(int, CString&) {}

void GAXItemWnd::OnContextMenuItem(CMenu&, int) {}

bool GAXItemWnd::IsRowMajor() const
{
    return true;
}

// ---- Layout

int GAXItemWnd::GetMinorCount() const
{
    // The number of items side by side before the layout wraps: columns when row-major, rows
    // otherwise. A client width of 330 with items 100 wide gives 3. It is at least 1, even for a
    // narrow window or an empty item size, because IndexToPos divides by it.
    const CSize size = GetItemSize();
    const CRect client = GetClientRect();
    const int nCount =
        IsRowMajor() ? (size.cx > 0 ? client.Width() / size.cx : 1) : (size.cy > 0 ? client.Height() / size.cy : 1);
    return std::max(nCount, 1);
}

// With 3 items side by side, item 7 is at row 2, column 1 when row-major, and at column 2, row 1
// otherwise.
void GAXItemWnd::IndexToPos(int nItem, int& nRow, int& nColumn) const
{
    const int nMinor = GetMinorCount();
    if (IsRowMajor())
    {
        nRow = nItem / nMinor;
        nColumn = nItem % nMinor;
    }
    else
    {
        nColumn = nItem / nMinor;
        nRow = nItem % nMinor;
    }
}

// The inverse of IndexToPos, or -1 for a cell without an item. The minor position must be checked
// by itself: with 3 columns, row 0 and column 3 would otherwise give item 3, which really stands
// at the start of row 1.
int GAXItemWnd::PosToIndex(int nRow, int nColumn) const
{
    const int nMinor = GetMinorCount();
    const int nMinorPos = IsRowMajor() ? nColumn : nRow;
    const int nMajorPos = IsRowMajor() ? nRow : nColumn;
    if (nMinorPos < 0 || nMinorPos >= nMinor || nMajorPos < 0)
        return -1;
    const int nItem = nMajorPos * nMinor + nMinorPos;
    return nItem < GetItemCount() ? nItem : -1;
}

int GAXItemWnd::GetRowCount() const
{
    const int nCount = GetItemCount();
    if (nCount <= 0)
        return 0;
    const int nMinor = GetMinorCount();
    // The wrapped direction is rounded up: 7 items in rows of 3 need (7 + 2) / 3 = 3 rows. The
    // other direction is the full minor count, even when fewer items than that exist.
    return IsRowMajor() ? (nCount + nMinor - 1) / nMinor : nMinor;
}

int GAXItemWnd::GetColCount() const
{
    const int nCount = GetItemCount();
    if (nCount <= 0)
        return 0;
    const int nMinor = GetMinorCount();
    return IsRowMajor() ? nMinor : (nCount + nMinor - 1) / nMinor;
}

// In client coordinates, relative to the first visible row and column, so an item scrolled off
// above or to the left has negative ones.
CRect GAXItemWnd::GetItemRect(int nItem) const
{
    int nRow = 0;
    int nColumn = 0;
    IndexToPos(nItem, nRow, nColumn);
    const CSize size = GetItemSize();
    const CPoint corner(size.cx * (nColumn - m_nFirstColumn), size.cy * (nRow - m_nFirstRow));
    return CRect(corner, size);
}

int GAXItemWnd::PointToItem(CPoint point) const
{
    const CSize size = GetItemSize();
    // Negative points need their own test, since division rounds towards zero and -5 / 20 would
    // hit the first cell.
    if (size.cx <= 0 || size.cy <= 0 || point.x < 0 || point.y < 0)
        return -1;
    return PosToIndex(point.y / size.cy + m_nFirstRow, point.x / size.cx + m_nFirstColumn);
}

// A client height of 105 with items of 20 gives 5 whole rows, or 6 with `bPartial`. The result is
// at least 1, so that paging moves even when not one whole row fits.
int GAXItemWnd::GetVisibleRowCount(bool bPartial) const
{
    const int nHeight = GetItemSize().cy;
    if (nHeight <= 0)
        return 1;
    const int nClient = GetClientRect().Height();
    const int nRows = nClient / nHeight + (bPartial && nClient % nHeight ? 1 : 0);
    return std::max(nRows, 1);
}

int GAXItemWnd::GetVisibleColCount(bool bPartial) const
{
    const int nWidth = GetItemSize().cx;
    if (nWidth <= 0)
        return 1;
    const int nClient = GetClientRect().Width();
    const int nColumns = nClient / nWidth + (bPartial && nClient % nWidth ? 1 : 0);
    return std::max(nColumns, 1);
}

bool GAXItemWnd::IsItemVisible(int nItem, bool bPartial) const
{
    int nRow = 0;
    int nColumn = 0;
    IndexToPos(nItem, nRow, nColumn);
    return nRow >= m_nFirstRow && nRow < m_nFirstRow + GetVisibleRowCount(bPartial) && nColumn >= m_nFirstColumn &&
           nColumn < m_nFirstColumn + GetVisibleColCount(bPartial);
}

// Turns a point relative to the item's corner, as the item mouse handlers get it, into client
// coordinates.
CPoint GAXItemWnd::ItemToClient(CPoint point, int nItem) const
{
    return point + GetItemRect(nItem).TopLeft();
}

// ---- Scrolling

void GAXItemWnd::ScrollTo(int nColumn, int nRow, bool bSingle)
{
    int nNewRow = m_nFirstRow;
    int nNewColumn = m_nFirstColumn;
    // A negative row or column leaves that direction as it is. The limit keeps the last page full:
    // of 20 rows with 6 visible the first can be at most 14, or 19 with `bSingle`, which lets the
    // last row stand alone at the top. When everything fits, the limit would be negative and
    // becomes 0.
    if (nRow >= 0)
        nNewRow = std::max(std::min(nRow, GetRowCount() - (bSingle ? 1 : GetVisibleRowCount(false))), 0);
    if (nColumn >= 0)
        nNewColumn = std::max(std::min(nColumn, GetColCount() - (bSingle ? 1 : GetVisibleColCount(false))), 0);
    const CSize size = GetItemSize();
    const int dx = (m_nFirstColumn - nNewColumn) * size.cx;
    const int dy = (m_nFirstRow - nNewRow) * size.cy;
    m_nFirstRow = nNewRow;
    m_nFirstColumn = nNewColumn;
    if (m_hWnd && (dx || dy))
        ScrollWindowEx(dx, dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    // Done even when nothing moved, because the item count or the client size may have changed the
    // ranges.
    UpdateScrollBars();
}

void GAXItemWnd::UpdateScrollBars()
{
    if (!m_hWnd)
        return;
    // SIF_DISABLENOSCROLL greys a bar that is not needed instead of hiding it. Hiding it would
    // change the client size, and with it the wrapping that the ranges were worked out from.
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    // The range ends at the last row, not at the last position: with 20 rows and a page of 6,
    // Windows stops the thumb at 19 - 6 + 1 = 14, the same limit as in ScrollTo.
    info.nMax = std::max(GetRowCount() - 1, 0);
    info.nPage = static_cast<UINT>(GetVisibleRowCount(false));
    info.nPos = m_nFirstRow;
    SetScrollInfo(SB_VERT, &info, TRUE);
    info.nMax = std::max(GetColCount() - 1, 0);
    info.nPage = static_cast<UINT>(GetVisibleColCount(false));
    info.nPos = m_nFirstColumn;
    SetScrollInfo(SB_HORZ, &info, TRUE);
}

// Scrolls no further than needed. With 5 rows visible from row 2, an item in row 9 makes 9 - 5 + 1
// = 5 the first row, so that it becomes the last whole one; an item above the view becomes the
// first.
void GAXItemWnd::MakeItemVisible(int nItem)
{
    int nRow = 0;
    int nColumn = 0;
    IndexToPos(nItem, nRow, nColumn);
    const int nRows = GetVisibleRowCount(false);
    const int nColumns = GetVisibleColCount(false);
    int nFirstRow = m_nFirstRow;
    if (nRow < m_nFirstRow)
        nFirstRow = nRow;
    else if (nRow > m_nFirstRow + nRows - 1)
        nFirstRow = nRow - nRows + 1;
    int nFirstColumn = m_nFirstColumn;
    if (nColumn < m_nFirstColumn)
        nFirstColumn = nColumn;
    else if (nColumn > m_nFirstColumn + nColumns - 1)
        nFirstColumn = nColumn - nColumns + 1;
    ScrollTo(nFirstColumn, nFirstRow, false);
}

// The wanted first row or column, or -1 for codes that do not scroll, such as SB_ENDSCROLL. Steps
// back stop at 0, as a negative result would be taken for no scrolling; steps forward may
// overshoot, because ScrollTo limits them.
int GAXItemWnd::ScrollTarget(UINT nSBCode, UINT nPos, int nFirst, int nVisible, int nLast) const
{
    switch (nSBCode)
    {
    case SB_LINEUP:
        return std::max(nFirst - 1, 0);
    case SB_LINEDOWN:
        return nFirst + 1;
    case SB_PAGEUP:
        return std::max(nFirst - nVisible, 0);
    case SB_PAGEDOWN:
        return nFirst + nVisible;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return static_cast<int>(nPos);
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return std::max(nLast, 0);
    default:
        return -1;
    }
}

void GAXItemWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nRow = ScrollTarget(nSBCode, nPos, m_nFirstRow, GetVisibleRowCount(false), GetRowCount() - 1);
    if (nRow >= 0)
        ScrollTo(-1, nRow, false);
}

void GAXItemWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nColumn = ScrollTarget(nSBCode, nPos, m_nFirstColumn, GetVisibleColCount(false), GetColCount() - 1);
    if (nColumn >= 0)
        ScrollTo(nColumn, -1, false);
}

BOOL GAXItemWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // A notch towards the user has a negative delta, so -120 gives 1, one row or column forward.
    // The result must not fall below 0 in the calls that follow, since ScrollTo reads a negative
    // value as leaving that direction alone.
    const int nLines = -zDelta / kWheelNotch;
    if (IsRowMajor())
        ScrollTo(-1, std::max(m_nFirstRow + nLines, 0), false);
    else
        ScrollTo(std::max(m_nFirstColumn + nLines, 0), -1, false);
    return TRUE;
}

// ---- Messages

int GAXItemWnd::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    // Without this the framework would not ask OnToolHitTest for the item under the mouse.
    EnableToolTips();
    UpdateScrollBars();
    return 0;
}

void GAXItemWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_RESTORED || cx < 1 || cy < 1)
        return;
    // Passing the present position limits it again: in a larger window it may lie past the last
    // full page. Another width or height can also wrap the items differently, so the whole window
    // is repainted.
    ScrollTo(m_nFirstColumn, m_nFirstRow, false);
    Invalidate();
}

void GAXItemWnd::InvalidateItem(int nItem)
{
    if (!m_hWnd)
        return;
    const CRect rect = GetItemRect(nItem);
    InvalidateRect(rect, TRUE);
}

void GAXItemWnd::OnPaint()
{
    CPaintDC paint(this);
    const CRect update = paint.m_ps.rcPaint;
    if (update.IsRectEmpty())
        return;
    CDC buffer;
    buffer.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    // Made from the paint DC, not from the buffer: a new memory DC holds a monochrome bitmap, and
    // one compatible with it would have no colours.
    bitmap.CreateCompatibleBitmap(&paint, update.Width(), update.Height());
    const ScopedSelect keepBitmap(buffer, bitmap);
    {
        CBrush brush(GetBackgroundColour());
        const ScopedSelect keepBrush(buffer, brush);
        const ScopedSelect keepPen(buffer, ::GetStockObject(NULL_PEN));
        // With a null pen the rectangle comes out one pixel smaller each way, hence the + 1.
        buffer.Rectangle(0, 0, update.Width() + 1, update.Height() + 1);
    }

    const CSize size = GetItemSize();
    if (size.cx > 0 && size.cy > 0)
    {
        const CRect rcBuffer(0, 0, update.Width(), update.Height());
        // Only the rows and columns that meet the update rectangle.
        const int nFirstRow = m_nFirstRow + static_cast<int>(update.top / size.cy);
        // The bottom of the update rectangle is exclusive, hence the - 1: with items of 20 and an
        // update from 30 to 60, rows 1 to 59 / 20 = 2 are drawn, counted from the first visible
        // one.
        const int nLastRow =
            m_nFirstRow + std::min(static_cast<int>((update.bottom - 1) / size.cy), GetVisibleRowCount(true) - 1);
        const int nFirstColumn = m_nFirstColumn + static_cast<int>(update.left / size.cx);
        const int nLastColumn =
            m_nFirstColumn + std::min(static_cast<int>((update.right - 1) / size.cx), GetVisibleColCount(true) - 1);
        for (int nRow = nFirstRow; nRow <= nLastRow; ++nRow)
            for (int nColumn = nFirstColumn; nColumn <= nLastColumn; ++nColumn)
            {
                const int nItem = PosToIndex(nRow, nColumn);
                if (nItem < 0)
                    continue;
                CRect rect = GetItemRect(nItem);
                // The buffer's origin is the corner of the update rectangle, so client coordinates
                // must be moved by it.
                rect.OffsetRect(-update.TopLeft());
                if (CRect meet; meet.IntersectRect(rect, rcBuffer))
                    OnDrawItem(&buffer, nItem, rect, rcBuffer);
            }
    }
    paint.BitBlt(update.left, update.top, update.Width(), update.Height(), &buffer, 0, 0, SRCCOPY);
}

// DrawFocusRect inverts pixels, so a second call with the same rectangle would remove the frame
// again.
void GAXItemWnd::OnDrawItem(CDC* pDC, int nItem, const CRect& rect, const CRect&)
{
    // Only the caret: every item that is painted comes here.
    if (nItem >= 0 && nItem == m_nCaret && ::GetFocus() == m_hWnd)
        pDC->DrawFocusRect(rect);
}

// OnDrawItem frames the caret only while the window has the focus, so gaining or losing it must
// repaint that item.
void GAXItemWnd::OnSetFocus(CWnd*)
{
    Default();
    if (m_nCaret >= 0)
        InvalidateItem(m_nCaret);
}

void GAXItemWnd::OnKillFocus(CWnd*)
{
    Default();
    if (m_nCaret >= 0)
        InvalidateItem(m_nCaret);
}

UINT GAXItemWnd::OnGetDlgCode()
{
    // Without this a dialog would use the arrow keys to move between its controls, and they would
    // not reach OnKeyDown.
    return DLGC_WANTARROWS;
}

// ---- Keys

int GAXItemWnd::KeyStep(UINT nChar) const
{
    const bool bRowMajor = IsRowMajor();
    const int nRows = GetRowCount();
    const int nColumns = GetColCount();
    switch (nChar)
    {
    case VK_RIGHT:
        return bRowMajor ? 1 : nRows;
    case VK_LEFT:
        return bRowMajor ? -1 : -nRows;
    case VK_DOWN:
        return bRowMajor ? nColumns : 1;
    case VK_UP:
        return bRowMajor ? -nColumns : -1;
    case VK_NEXT:
        return bRowMajor ? GetVisibleRowCount(false) * nColumns : GetVisibleColCount(false) * nRows;
    case VK_PRIOR:
        return -(bRowMajor ? GetVisibleRowCount(false) * nColumns : GetVisibleColCount(false) * nRows);
    case VK_HOME:
        return -m_nCaret;
    case VK_END:
        return GetItemCount() - 1 - m_nCaret;
    default:
        return 0;
    }
}

void GAXItemWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    const int nCount = GetItemCount();
    // Without a valid caret there is nothing to step from: backward keys and End go to the last
    // item, forward keys and Home to the first. With no items both give -1, which leaves no caret.
    if (GetCurSel() < 0)
    {
        switch (nChar)
        {
        case VK_PRIOR:
        case VK_END:
        case VK_LEFT:
        case VK_UP:
            _SetCaretIndex(nCount - 1, true);
            return;
        case VK_NEXT:
        case VK_HOME:
        case VK_RIGHT:
        case VK_DOWN:
            _SetCaretIndex(nCount <= 1 ? nCount - 1 : 0, true);
            return;
        default:
            Default();
            return;
        }
    }
    // A step past either end stops at the first or last item: with 10 items in rows of 4, Down
    // from item 7 wants 11 and gets 9. A key with step 0 gives the present caret, so nothing is
    // sent.
    const int nTarget = std::clamp(m_nCaret + KeyStep(nChar), 0, std::max(nCount - 1, 0));
    _SetCaretIndex(nTarget, true);
}

// ---- The mouse

void GAXItemWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    Default();
    SetFocus();
    // The item handlers get the point relative to the item's corner, and are not called for a
    // click beside the items.
    const int nItem = PointToItem(point);
    if (nItem >= 0)
        OnLButtonDownItem(nItem, nFlags, point - GetItemRect(nItem).TopLeft());
}

void GAXItemWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    Default();
    SetFocus();
    const int nItem = PointToItem(point);
    if (nItem >= 0)
        OnRButtonDownItem(nItem, nFlags, point - GetItemRect(nItem).TopLeft());
}

void GAXItemWnd::OnLButtonDownItem(int nItem, UINT, CPoint)
{
    _SetCaretIndex(nItem, true);
}

void GAXItemWnd::OnRButtonDownItem(int nItem, UINT, CPoint point)
{
    // The parent hears of the new caret before the menu is built and may destroy the window
    // meanwhile.
    const WindowWatch watch(*this);
    _SetCaretIndex(nItem, true);
    if (!watch.IsAlive())
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    OnContextMenuItem(menu, nItem);
    // OnContextMenuItem fills the menu; left empty, no menu is shown.
    if (menu.GetMenuItemCount() <= 0)
        return;
    // Worked out after the caret was set: that may have scrolled a partly visible item, and the
    // menu then opens on the item's new place.
    CPoint screen = ItemToClient(point, nItem);
    ClientToScreen(&screen);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

// ---- Tips

INT_PTR GAXItemWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nItem = PointToItem(point);
    if (nItem < 0 || !pTI)
        return -1;
    pTI->hwnd = m_hWnd;
    // The index serves as the tool's identifier, so moving to another item counts as another tool,
    // and OnNeedText finds the item in idFrom.
    pTI->uId = static_cast<UINT_PTR>(nItem);
    pTI->uFlags = TTF_TRANSPARENT;
    pTI->rect = GetItemRect(nItem);
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nItem;
}

BOOL GAXItemWnd::OnNeedText(UINT, NMHDR* pHeader, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    CString text;
    GetToolTipText(static_cast<int>(pHeader->idFrom), text);
    // The text must fit the structure's own array with its terminator, so a longer one is cut. It
    // is copied there because the local string is gone when the tooltip control reads it.
    const int nLength = std::min(text.GetLength(), static_cast<int>(std::size(pInfo->szText)) - 1);
    std::copy_n(static_cast<LPCWSTR>(text), nLength, pInfo->szText);
    pInfo->szText[nLength] = L'\0';
    pInfo->lpszText = pInfo->szText;
    *pResult = 0;
    return TRUE;
}

// ---- List-box messages

LRESULT GAXItemWnd::OnGetCurSel(WPARAM, LPARAM)
{
    return GetCurSel();
}

// Lets code that speaks to a list box set the caret, without a notification. An index out of
// range, -1 included, is refused with -1 and leaves the caret where it was.
LRESULT GAXItemWnd::OnSetCurSelMessage(WPARAM wParam, LPARAM)
{
    const int nItem = static_cast<int>(wParam);
    if (nItem < 0 || nItem >= GetItemCount())
        return -1;
    SetCurSel(nItem);
    return 0;
}
