/*
 * Edits the cells of a list in place with two child controls, an edit box and an owner-drawn
 * button, which are made once and then moved over the active cell. TriggerControl makes a cell
 * active and shows the control for its column's kind; TidyControls writes the control's text back
 * to the cell and hides the control. The controls offer their key presses to the list first,
 * through registered messages, so that the list can move to another cell before the control acts.
 * The active cell is shared state: both of its indices are -1 while no cell is active.
 */
#include <OrvelUI/lists/grids/GAXEditableListCtrl.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

// Registered numbers are unique across the system, so they cannot clash with a WM_USER or WM_APP
// message that the list or a subclass uses.
const UINT WM_GAX_EDITKEYDOWN = ::RegisterWindowMessageW(L"OrvelUI_EditKeyDownMsg");
const UINT WM_GAX_BUTTONKEYDOWN = ::RegisterWindowMessageW(L"OrvelUI_ButtonKeyDownMsg");

namespace
{
constexpr UINT kEditID = 43105;
constexpr UINT kButtonID = 43106;
// Like the button's style below, this lacks WS_VISIBLE: a control stays hidden, and IsShown false,
// until TriggerControl shows it.
constexpr DWORD kEditStyle = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
/// The button draws itself, since a cell is too low for the system's push button to show its caption whole.
constexpr DWORD kButtonStyle = WS_CHILD | BS_LEFT | BS_OWNERDRAW;
/// Between the button's sides and its caption.
constexpr int kCaptionMargin = 4;
/// Between the button's sides and its focus rectangle: on the frame's inner edge, since a cell is too low to leave
/// room.
constexpr int kFocusInset = 1;
constexpr UINT kCaptionFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr DWORD kListExStyle = LVS_EX_GRIDLINES | LVS_EX_LABELTIP;
// With these flags one SetWindowPos call moves, sizes and shows a control; the Z order stays, so
// the null window passed with them is ignored.
constexpr UINT kShowOverCell = SWP_NOZORDER | SWP_SHOWWINDOW;

// Only a parent with a permanent C++ object is found. The cast turns a parent of another class
// into null, so callers must test the result.
GAXEditableListCtrl* ListOf(const CWnd& control)
{
    return dynamic_cast<GAXEditableListCtrl*>(CWnd::FromHandlePermanent(::GetParent(control.m_hWnd)));
}

// Reads the control's own visible bit. IsWindowVisible would also answer false while a parent is
// hidden, and TidyControls would then drop the text instead of storing it.
bool IsShown(const CWnd* pWnd)
{
    return pWnd && pWnd->m_hWnd && (pWnd->GetStyle() & WS_VISIBLE);
}

/// Offers the key to the list; answers whether the control is to have it too.
bool ControlKeepsKey(const CWnd& control, UINT nMessage, UINT nChar)
{
    const HWND hList = ::GetParent(control.m_hWnd);
    // The message is sent, not posted, since the answer decides what happens to the key: 0 means
    // the list had no use for it. Without a parent the control keeps its keys.
    return !hList || ::SendMessage(hList, nMessage, nChar, 0) == 0;
}
} // namespace

// ---- The cell edit and button

BEGIN_MESSAGE_MAP(GAXEditableListCtrlEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

UINT GAXEditableListCtrlEdit::OnGetDlgCode()
{
    // The dialog would otherwise use Tab and the arrows to move the focus, and OnKeyDown would not
    // see them. The edit's own codes are kept.
    return static_cast<UINT>(Default()) | DLGC_WANTARROWS | DLGC_WANTTAB;
}

void GAXEditableListCtrlEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The list may run other code while it handles the key, and this control may be destroyed by
    // it, so the window is checked before Default uses it.
    const WindowWatch watch(*this);
    if (ControlKeepsKey(*this, WM_GAX_EDITKEYDOWN, nChar) && watch.IsAlive())
        Default();
}

BEGIN_MESSAGE_MAP(GAXEditableListCtrlButton, CButton)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_CONTROL_REFLECT(BN_CLICKED, &GAXEditableListCtrlButton::OnBnClicked)
END_MESSAGE_MAP()

UINT GAXEditableListCtrlButton::OnGetDlgCode()
{
    return static_cast<UINT>(Default()) | DLGC_WANTARROWS | DLGC_WANTTAB;
}

void GAXEditableListCtrlButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    const WindowWatch watch(*this);
    if (ControlKeepsKey(*this, WM_GAX_BUTTONKEYDOWN, nChar) && watch.IsAlive())
        Default();
}

void GAXEditableListCtrlButton::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    CRect rc = pItem->rcItem;
    const bool bPushed = pItem->itemState & ODS_SELECTED;
    const bool bDisabled = pItem->itemState & ODS_DISABLED;
    // With a theme, disabled wins over pressed as only one state can be drawn; the classic frame
    // below takes both flags together.
    if (const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"BUTTON"))
        ::DrawThemeBackground(hTheme, dc, BP_PUSHBUTTON,
                              bDisabled ? PBS_DISABLED
                              : bPushed ? PBS_PRESSED
                                        : PBS_NORMAL,
                              rc, nullptr);
    else
        dc.DrawFrameControl(rc, DFC_BUTTON,
                            DFCS_BUTTONPUSH | (bPushed ? DFCS_PUSHED : 0) | (bDisabled ? DFCS_INACTIVE : 0));

    // As the system's push button, unless the keyboard cues are hidden.
    if ((pItem->itemState & ODS_FOCUS) && !(pItem->itemState & ODS_NOFOCUSRECT))
    {
        CRect rcFocus = rc;
        rcFocus.DeflateRect(kFocusInset, kFocusInset);
        dc.DrawFocusRect(rcFocus);
    }

    // In an item 80 wide the caption runs from 4 to 76, or from 5 to 77 while pressed, when it
    // also drops by one pixel to follow the press.
    rc.DeflateRect(kCaptionMargin, 0);
    if (bPushed)
        rc.OffsetRect(1, 1);
    const ScopedSelect font(dc, GetFont());
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld = dc.SetTextColor(::GetSysColor(bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc.DrawText(GetWindowText(), rc, kCaptionFormat);
    // The device context is lent by the system for this one item, so its colour and mode are put
    // back as they were.
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
}

void GAXEditableListCtrlButton::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void GAXEditableListCtrlButton::OnBnClicked()
{
    if (GAXEditableListCtrl* pList = ListOf(*this))
        pList->OnButtonClick();
}

BEGIN_MESSAGE_MAP(GAXEditableListCtrlHeader, CHeaderCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void GAXEditableListCtrlHeader::OnLButtonDown(UINT, CPoint)
{
    const WindowWatch watch(*this);
    // The active cell is closed before the header starts to drag a divider, since a new column
    // width would move the cells from under the control.
    if (GAXEditableListCtrl* pList = ListOf(*this))
        pList->TidyControls();
    if (watch.IsAlive())
        Default();
}

// ---- The list

BEGIN_MESSAGE_MAP(GAXEditableListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_REGISTERED_MESSAGE(WM_GAX_EDITKEYDOWN, &GAXEditableListCtrl::OnKeyDownMsg)
    ON_REGISTERED_MESSAGE(WM_GAX_BUTTONKEYDOWN, &GAXEditableListCtrl::OnKeyDownMsg)
    ON_MESSAGE(WM_SIZE, &GAXEditableListCtrl::OnMoveCells)
    ON_MESSAGE(WM_HSCROLL, &GAXEditableListCtrl::OnMoveCells)
    ON_MESSAGE(WM_VSCROLL, &GAXEditableListCtrl::OnMoveCells)
    ON_MESSAGE(WM_MOUSEWHEEL, &GAXEditableListCtrl::OnMoveCells)
END_MESSAGE_MAP()

GAXEditableListCtrl::GAXEditableListCtrl() = default;

GAXEditableListCtrl::~GAXEditableListCtrl()
{
    m_pEdit.reset();
    m_pButton.reset();
}

// The flag tells PreSubclassWindow, which runs inside this call, that the window is still being
// made. Such a list gets no edit, button or subclassed header, so the methods that use them test
// for null.
BOOL GAXEditableListCtrl::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x,
                                   int y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam)
{
    m_bCreating = true;
    const BOOL bMade = CListCtrl::CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, x, y, nWidth, nHeight,
                                           hWndParent, hMenuOrID, pParam);
    m_bCreating = false;
    return bMade;
}

void GAXEditableListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    // During Create the list view does not exist yet.
    if (m_bCreating)
        return;
    SetExtendedStyle(GetExtendedStyle() | kListExStyle);

    // Both controls are children of the list, which is how ListOf and ControlKeepsKey find it.
    // Their empty rectangles do not matter, as TriggerControl places them over a cell.
    m_pEdit = std::make_unique<GAXEditableListCtrlEdit>();
    m_pEdit->Create(kEditStyle, CRect(), this, kEditID);
    m_pButton = std::make_unique<GAXEditableListCtrlButton>();
    m_pButton->Create(L"GAXEditableListCtrlButton", kButtonStyle, CRect(), this, kButtonID);
    // The controls take the list's font so that a cell's text looks the same while it is edited.
    const LPARAM font = SendMessage(WM_GETFONT);
    m_pEdit->SendMessage(WM_SETFONT, font, TRUE);
    m_pButton->SendMessage(WM_SETFONT, font, TRUE);

    // Subclassing the list's existing header lets GAXEditableListCtrlHeader see a press before the
    // header does.
    m_header.SubclassWindow(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

int GAXEditableListCtrl::InsertColumn(int nPosition, const wchar_t* pszHeading, int nKind)
{
    // The kind goes where the list puts the column, which is the end for a position past it, and nowhere on failure.
    const int nColumn = CListCtrl::InsertColumn(nPosition, pszHeading, LVCFMT_LEFT, -1, -1);
    // Holds one kind per column, which TriggerControl looks up by column index, so columns must be
    // added through this method. A value outside ReadOnly to Chosen is stored as ReadOnly.
    if (nColumn >= 0)
        m_kinds.InsertAt(nColumn, nKind >= ReadOnly && nKind <= Chosen ? nKind : ReadOnly);
    return nColumn;
}

// Called by TidyControls before it stores the edit's text. The text is passed by reference, so a
// change made here is what the cell gets; answering false leaves the cell as it was. This one
// accepts the text unchanged.
bool GAXEditableListCtrl::OnTidyEditControl(CString&)
{
    return true;
}

bool GAXEditableListCtrl::OnTidyButtonControl(CString&)
{
    return true;
}

// ---- The active cell

void GAXEditableListCtrl::TidyControls()
{
    if (m_nActiveItem < 0 || m_nActiveSubItem < 0)
        return;
    const int nItem = m_nActiveItem;
    const int nSubItem = m_nActiveSubItem;
    // Cleared before the text is stored and the control hidden, since both can send messages that
    // lead back here; a nested call then returns at once. The copies above still name the cell to
    // write.
    m_nActiveItem = m_nActiveSubItem = -1;
    if (IsShown(m_pEdit.get()))
    {
        CString text = m_pEdit->GetWindowText();
        if (OnTidyEditControl(text))
            SetItemText(nItem, nSubItem, text);
        // The control is hidden even when its text was turned down. For a read-only cell neither
        // control is shown, and forgetting the active cell is all that happens.
        m_pEdit->ShowWindow(SW_HIDE);
    }
    else if (IsShown(m_pButton.get()))
    {
        CString text = m_pButton->GetWindowText();
        if (OnTidyButtonControl(text))
            SetItemText(nItem, nSubItem, text);
        m_pButton->ShowWindow(SW_HIDE);
    }
}

// Makes a cell active, first storing the text of the one active before. Calling it again for the
// active cell only puts its control back in place and returns the focus to it.
void GAXEditableListCtrl::TriggerControl(int nItem, int nSubItem)
{
    // A list made with Create has no controls to show.
    if (!m_pEdit || !m_pButton || nItem < 0 || nItem >= GetItemCount() || nSubItem < 0)
        return;
    const bool bAlreadyActive = nItem == m_nActiveItem && nSubItem == m_nActiveSubItem;
    if (!bAlreadyActive)
        TidyControls();

    // Scrolls a partly hidden row fully into view. This must come before the rectangle is read, or
    // the control would be placed where the cell used to be.
    EnsureVisible(nItem, FALSE);
    const CString text = GetItemText(nItem, nSubItem);
    CRect rc;
    // The label rectangle is used because, for column 0, the bounds would cover the whole row.
    GetSubItemRect(nItem, nSubItem, LVIR_LABEL, rc);
    switch (m_kinds[nSubItem])
    {
    case Edited:
        // What has been typed in the active cell stays.
        if (!bAlreadyActive)
            m_pEdit->SetWindowText(text);
        m_pEdit->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), kShowOverCell);
        m_pEdit->SetFocus();
        if (!bAlreadyActive)
        {
            // The whole text is selected, so typing replaces it, and the undo buffer is emptied so
            // that Undo cannot reach back before this cell was opened.
            m_pEdit->SetSel(0, -1);
            m_pEdit->EmptyUndoBuffer();
        }
        break;
    case Chosen:
        if (!bAlreadyActive)
            m_pButton->SetWindowText(text);
        m_pButton->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), kShowOverCell);
        m_pButton->SetFocus();
        break;
    default:
        // A read-only cell becomes active too, but the list itself has the focus, so the next key
        // arrives through the list's OnKeyDown.
        SetFocus();
        break;
    }
    // Set last: while a new cell's control is being shown and focused there is no active cell, so
    // a TidyControls call caused by that does nothing.
    m_nActiveItem = nItem;
    m_nActiveSubItem = nSubItem;
}

// Moves the active cell by keyboard, for keys from the edit, the button and the list's own
// OnKeyDown. Answers 1 when the key is used up and 0 when the receiver should handle it as well.
LRESULT GAXEditableListCtrl::OnKeyDownMsg(WPARAM nKey, LPARAM)
{
    const int n = GetItemCount();
    const CHeaderCtrl* pHeader = GetHeaderCtrl();
    const int c = pHeader ? pHeader->GetItemCount() : 0;
    if (!m_pEdit || !m_pButton || n <= 0 || c <= 0)
        return 0;
    // With no active cell, whatever key is pressed opens the first cell and is used up.
    if (m_nActiveItem < 0)
    {
        TriggerControl(0, 0);
        return 1;
    }

    const bool bShift = ::GetKeyState(VK_SHIFT) < 0;
    const bool bControl = ::GetKeyState(VK_CONTROL) < 0;
    const int nItem = m_nActiveItem;
    const int nSubItem = m_nActiveSubItem;
    switch (nKey)
    {
    case VK_TAB:
        if (bControl)
            return 0;
        // Tab stays within the row. With 3 columns it goes from column 1 to 2, and from 2 it
        // leaves the list; Shift+Tab leaves from column 0.
        if (bShift ? nSubItem > 0 : nSubItem < c - 1)
        {
            TriggerControl(nItem, nSubItem + (bShift ? -1 : 1));
            return 1;
        }
        LeaveRow(bShift);
        return 0;
    case VK_END:
        TriggerControl(bControl ? n - 1 : nItem, c - 1);
        return 1;
    case VK_HOME:
        TriggerControl(bControl ? 0 : nItem, 0);
        return 1;
    case VK_UP:
        // In the first row Up moves nothing, yet it is still used up, so the caret in the edit
        // does not jump. With Ctrl it goes to the first row in the same column. Down mirrors this
        // at the last row.
        if (bControl || nItem > 0)
            TriggerControl(bControl ? 0 : nItem - 1, nSubItem);
        return 1;
    case VK_DOWN:
        if (bControl || nItem < n - 1)
            TriggerControl(bControl ? n - 1 : nItem + 1, nSubItem);
        return 1;
    // Other keys, Left and Right among them, go to the control, where they move the caret.
    default:
        return 0;
    }
}

void GAXEditableListCtrl::LeaveRow(bool bBackwards)
{
    TidyControls();
    // WM_NEXTDLGCTL steps from the window that has the focus, so the focus must be on the list,
    // not on a control inside it. The text has been stored by then.
    SetFocus();
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_NEXTDLGCTL, bBackwards, FALSE);
}

// ---- Input

BOOL GAXEditableListCtrl::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        // Only queued messages pass through here; sent ones reach OnMoveCells instead. A message
        // that meets both is harmless, as the second TidyControls finds no active cell.
        TidyControls();
        break;
    default:
        break;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

LRESULT GAXEditableListCtrl::OnMoveCells(WPARAM, LPARAM)
{
    // The text is stored and the control hidden before the list view moves its cells, so the
    // control is not left over the wrong one.
    TidyControls();
    return Default();
}

void GAXEditableListCtrl::OnLButtonDown(UINT, CPoint point)
{
    LVHITTESTINFO hit{.pt = point};
    // The cell is looked up before the list view handles the press, which may scroll the rows or
    // even end with the window gone.
    SubItemHitTest(&hit);
    const WindowWatch watch(*this);
    Default();
    if (!watch.IsAlive())
        return;
    if (hit.iItem >= 0 && hit.iSubItem >= 0)
        TriggerControl(hit.iItem, hit.iSubItem);
    else
        TidyControls();
}

void GAXEditableListCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Applies the controls' rule to the list itself: the list view gets a key only when cell
    // navigation has no use for it.
    if (OnKeyDownMsg(nChar, 0) == 0)
        Default();
}
