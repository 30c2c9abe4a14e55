/*
 * Shows a tree in a pop-up window in place of the combo box's own list and draws the chosen tree
 * item in the field. The tree's caret follows the mouse, while the choice is kept apart in
 * m_hChosen and changes on a click, Enter, an arrow key in the closed box or a call. A choice made
 * by the user closes the pop-up and reaches the parent as CBN_SELCHANGE through ReportChoice.
 * Parent handlers may destroy the control, so several methods copy the window handle first and
 * test it after sending.
 */
#include <OrvelUI/lists/combos/GAXTreeComboBox.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/foundation/AnimatedWindow.h>

namespace
{
constexpr UINT kDefaultTreeStyle =
    TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_FULLROWSELECT;
constexpr DWORD kSlideMilliseconds = 200;

// The selection field's layout, in pixels.
constexpr int kImageIndent = 3;
constexpr int kImageGap = 6;
// The highlight reaches this far to the left of the text, and kHighlightAfter to the right.
constexpr int kHighlightBefore = 2;
constexpr int kHighlightAfter = 4;
} // namespace

// ---- The pop-up tree

BEGIN_MESSAGE_MAP(GAXPopupTreeCtrl, CTreeCtrl)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(TVM_DELETEITEM, &GAXPopupTreeCtrl::OnDeleteItem)
END_MESSAGE_MAP()

void GAXPopupTreeCtrl::OnMouseMove(UINT, CPoint pt)
{
    // Only the caret moves here. The chosen item stays, so closing the pop-up without a click
    // keeps the old choice.
    if (const HTREEITEM hItem = HitTest(pt))
        Select(hItem, TVGN_CARET);
    Default();
}

void GAXPopupTreeCtrl::OnLButtonDown(UINT, CPoint pt)
{
    UINT nFlags = 0;
    const HTREEITEM hItem = HitTest(pt, &nFlags);
    // A click on the expand button is left to the tree, which opens or closes the branch. Any
    // other click chooses, and one beside the items takes the caret item.
    if (hItem && (nFlags & TVHT_ONITEMBUTTON))
    {
        Default();
        return;
    }
    Choose(hItem ? hItem : GetSelectedItem());
}

void GAXPopupTreeCtrl::Choose(HTREEITEM hItem)
{
    // Stored before closing, so a parent that handles CBN_CLOSEUP already sees the new choice.
    // CBN_SELCHANGE follows after it.
    m_hChosen = hItem;
    GAXTreeComboBox& owner = *m_pOwner;
    owner.CloseDropDown();
    owner.ReportChoice();
}

void GAXPopupTreeCtrl::OnRButtonDown(UINT nFlags, CPoint)
{
    // A plain right press is swallowed. With Ctrl, Shift or another button held it goes to the
    // tree.
    if (nFlags != MK_RBUTTON)
        Default();
}

void GAXPopupTreeCtrl::OnContextMenu(CWnd*, CPoint)
{
    // The combo box closes the pop-up and tells the parent, so a right click in the tree and one
    // in the field end the same way.
    m_pOwner->SendMessage(WM_CONTEXTMENU);
}

void GAXPopupTreeCtrl::OnKillFocus(CWnd*)
{
    // A click on the combo box closes the pop-up there, and must not open it again at once.
    CPoint pt;
    ::GetCursorPos(&pt);
    if (::WindowFromPoint(pt) != m_pOwner->m_hWnd)
        m_pOwner->CloseDropDown();
    Default();
}

LRESULT GAXPopupTreeCtrl::OnDeleteItem(WPARAM, LPARAM lParam)
{
    const auto hItem = reinterpret_cast<HTREEITEM>(lParam);
    // The chosen item may lie deep inside the deleted branch. This is checked before Default,
    // while the parent links that Contains follows still exist.
    if (m_hChosen && Contains(hItem, m_hChosen))
        m_hChosen = nullptr;
    return Default();
}

bool GAXPopupTreeCtrl::Contains(HTREEITEM hBranch, HTREEITEM hItem) const
{
    // A null handle or TVI_ROOT means the whole tree, so every item counts as inside.
    if (!hBranch || hBranch == TVI_ROOT)
        return true;
    // The walk starts at the item itself, so a branch contains its own top item.
    for (; hItem; hItem = GetParentItem(hItem))
        if (hItem == hBranch)
            return true;
    return false;
}

BOOL GAXPopupTreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd)
    {
        if (pMsg->wParam == VK_ESCAPE)
        {
            // Escape leaves m_hChosen as it was, although the caret may have moved.
            m_pOwner->CloseDropDown();
            return TRUE;
        }
        if (pMsg->wParam == VK_RETURN)
        {
            Choose(GetSelectedItem());
            return TRUE;
        }
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

BOOL GAXPopupTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // CBN_DROPDOWN and CBN_CLOSEUP are sent with the tree's handle as their source, so they are
    // reflected to the tree. Passing them on lets the combo box and classes derived from it handle
    // them.
    if (message == WM_COMMAND && (HIWORD(wParam) == CBN_DROPDOWN || HIWORD(wParam) == CBN_CLOSEUP))
        return m_pOwner->OnChildNotify(message, wParam, lParam, pResult);
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- The combo box

IMPLEMENT_DYNAMIC(GAXTreeComboBox, CComboBox)

BEGIN_MESSAGE_MAP(GAXTreeComboBox, CComboBox)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

GAXTreeComboBox::GAXTreeComboBox() : m_nTreeStyle(kDefaultTreeStyle) {}

GAXTreeComboBox::~GAXTreeComboBox()
{
    // The tree goes first, because its handlers call the combo box through m_pOwner.
    m_tree.DestroyWindow();
    DestroyWindow();
}

int GAXTreeComboBox::OnCreate(CREATESTRUCT* pCreate)
{
    if (CComboBox::OnCreate(pCreate) == -1)
        return -1;

    // As a pop-up window the tree can reach beyond the edges of the parent. If it can't be
    // created, the combo box still is, and ShowTree does nothing.
    if (m_tree.CreateEx(0, WC_TREEVIEW, nullptr, m_nTreeStyle | WS_POPUP | WS_BORDER, CRect(), GetParent(), 0))
    {
        // The class is the system's, so every later pop-up tree view of the process casts the shadow too.
        ::SetClassLongPtr(m_tree.m_hWnd, GCL_STYLE, ::GetClassLongPtr(m_tree.m_hWnd, GCL_STYLE) | CS_DROPSHADOW);
    }
    const CRect rcClient = GetClientRect();
    // Until the setters are called, the pop-up takes the size that the combo box was created with.
    m_nDroppedWidth = rcClient.Width();
    m_nDroppedHeight = rcClient.Height();
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    m_nComboHeight = GetComboHeight();
    return 0;
}

int GAXTreeComboBox::GetComboHeight()
{
    // A text height of 13 gives a field of 15 pixels.
    return KTGuiFont::Instance()->GetTextSize(L"A").cy + 2;
}

// ---- The pop-up

int GAXTreeComboBox::SetDroppedWidth(int nWidth)
{
    // Answers the previous width, whereas SetDroppedHeight answers the height just set.
    return std::exchange(m_nDroppedWidth, nWidth);
}

int GAXTreeComboBox::SetDroppedHeight(int nHeight)
{
    m_nDroppedHeight = nHeight;
    return m_nDroppedHeight;
}

int GAXTreeComboBox::GetDroppedState() const
{
    // The tree's visibility is the state itself; there is no flag beside it that could disagree.
    return m_tree.m_hWnd && m_tree.IsWindowVisible();
}

void GAXTreeComboBox::SendToParent(UINT nCode, HWND hFrom) const
{
    // The identifier is always the combo box's, while hFrom says whether the tree or the combo box
    // is named as the source.
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(hFrom));
}

void GAXTreeComboBox::ShowTree()
{
    if (!m_tree.m_hWnd)
        return;

    const CRect rc = GetWindowRect();
    // Places the still hidden tree with its top left corner at the bottom left of the combo box,
    // without activating it yet.
    m_tree.SetWindowPos(&wndNoTopMost, rc.left, rc.bottom, m_nDroppedWidth, m_nDroppedHeight, SWP_NOACTIVATE);
    KeepCaptionActive();
    if (GetParent())
        SendMessage(WM_SETREDRAW, TRUE);

    const HWND hWnd = m_hWnd;
    // The parent hears of the opening before the tree is visible, so it can still fill it. If its
    // handler destroys the combo box, no member may be used after this.
    SendToParent(CBN_DROPDOWN, m_tree.m_hWnd);
    if (!::IsWindow(hWnd))
        return;
    if (Kernel::SPIGetMenuAnimation())
        GAXAnimateWindow(&m_tree, kSlideMilliseconds, AW_SLIDE | AW_VER_POSITIVE);
    else
        m_tree.ShowWindow(SW_SHOW);
    // The keys must reach the tree, and its focus loss closes it. Taking the focus takes the activation from the
    // frame, whose caption is then drawn active again.
    m_tree.SetFocus();
    KeepCaptionActive();
}

void GAXTreeComboBox::KeepCaptionActive() const
{
    // The parent itself when the combo box sits directly in a dialog.
    const CWnd* pParent = GetParent();
    if (CWnd* pFrame = pParent ? pParent->GetParentOwner() : nullptr)
        pFrame->SendMessage(WM_NCACTIVATE, TRUE);
}

void GAXTreeComboBox::CloseDropDown()
{
    // Moving the focus further down makes the tree lose it, and its OnKillFocus can call this
    // method again. The tree is hidden by then, so that call ends here and CBN_CLOSEUP goes out
    // once.
    if (!GetDroppedState())
        return;

    // Has to be read before hiding, which can take the focus from the tree.
    const bool bTreeHadFocus = ::GetFocus() == m_tree.m_hWnd;
    if (Kernel::SPIGetMenuAnimation())
        GAXAnimateWindow(&m_tree, kSlideMilliseconds, AW_HIDE | AW_SLIDE | AW_VER_NEGATIVE);
    else
        m_tree.ShowWindow(SW_HIDE);
    // A pop-up closed by a key leaves the focus where it was before.
    if (bTreeHadFocus)
        SetFocus();
    SendToParent(CBN_CLOSEUP, m_tree.m_hWnd);
}

void GAXTreeComboBox::ToggleTree()
{
    if (GetDroppedState())
        CloseDropDown();
    else
        ShowTree();
}

// Default is not called, so the combo box's own list does not drop beside the tree.
void GAXTreeComboBox::OnLButtonDown(UINT, CPoint)
{
    ToggleTree();
}

// The second of two quick clicks comes as a double click, and without this handler it would not
// toggle the pop-up.
void GAXTreeComboBox::OnLButtonDblClk(UINT, CPoint)
{
    ToggleTree();
}

void GAXTreeComboBox::OnContextMenu(CWnd*, CPoint)
{
    const HWND hWnd = m_hWnd;
    // The default handling can pass the message up to a parent, whose menu command may destroy
    // this window.
    Default();
    if (!::IsWindow(hWnd))
        return;
    CloseDropDown();
    NMHDR header{hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), NM_TREECOMBO_CONTEXTMENU};
    if (const HWND hParent = ::GetParent(hWnd))
        ::SendMessage(hParent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// ---- Choosing

BOOL GAXTreeComboBox::SelectItem(HTREEITEM hItem)
{
    // Sets the choice and the caret together without telling the parent, which is how this differs
    // from Choose. A null item clears the choice.
    m_tree.SetChosenItem(hItem);
    const BOOL bSelected = m_tree.Select(hItem, TVGN_CARET);
    if (m_hWnd)
        Invalidate();
    return bSelected;
}

void GAXTreeComboBox::SelectFirstItem()
{
    SelectItem(m_tree.GetFirstVisibleItem());
}

void GAXTreeComboBox::Choose(HTREEITEM hItem)
{
    m_tree.SetChosenItem(hItem);
    m_tree.Select(hItem, TVGN_CARET);
    ReportChoice();
}

void GAXTreeComboBox::ReportChoice()
{
    const HWND hWnd = m_hWnd;
    SetFocus();
    // The source is the combo box here, not the tree. The focus was moved first, because the
    // parent's handler may destroy the window.
    SendToParent(CBN_SELCHANGE, hWnd);
    if (::IsWindow(hWnd))
        Invalidate();
}

BOOL GAXTreeComboBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN)
    {
        const HTREEITEM hChosen = GetSelectedItem();
        HTREEITEM hNext = nullptr;
        switch (pMsg->wParam)
        {
        case VK_DOWN:
        case VK_RIGHT:
            // Steps through the items that expanded branches show, so the children of a collapsed
            // item are passed over.
            hNext = m_tree.GetNextVisibleItem(hChosen);
            break;
        case VK_UP:
        case VK_LEFT:
            hNext = m_tree.GetPrevVisibleItem(hChosen);
            break;
        default:
            return CWnd::PreTranslateMessage(pMsg);
        }
        // At either end there is no next item. The choice then stays and the parent is not told,
        // but the key still counts as handled.
        if (hNext)
            Choose(hNext);
        // The report sent by Choose may have ended with the window destroyed.
        if (m_hWnd)
            Invalidate();
        return TRUE;
    }
    // Alt+Down opens the pop-up but, unlike a click, does not close one that is open.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_DOWN)
    {
        ShowTree();
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Finding

HTREEITEM GAXTreeComboBox::FindItem(LPCTSTR pszText)
{
    // Searches all levels, collapsed branches included, whereas FindChildItem looks at direct
    // children only.
    return RecursiveTextSearch(pszText, TVI_ROOT);
}

HTREEITEM GAXTreeComboBox::FindChildItem(LPCTSTR pszText, HTREEITEM hParent)
{
    for (HTREEITEM hChild = m_tree.GetChildItem(hParent); hChild; hChild = m_tree.GetNextSiblingItem(hChild))
        if (m_tree.GetItemText(hChild) == pszText)
            return hChild;
    return nullptr;
}

HTREEITEM GAXTreeComboBox::RecursiveTextSearch(LPCTSTR pszText, HTREEITEM hParent)
{
    for (HTREEITEM hChild = m_tree.GetChildItem(hParent); hChild; hChild = m_tree.GetNextSiblingItem(hChild))
    {
        if (m_tree.GetItemText(hChild) == pszText)
            return hChild;
        // A child's whole branch is searched before its next sibling. With A holding A1, followed
        // by B, the order is A, A1, B, and the first of several equal texts wins. Case counts.
        if (const HTREEITEM hFound = RecursiveTextSearch(pszText, hChild))
            return hFound;
    }
    return nullptr;
}

void GAXTreeComboBox::DeleteAllItem()
{
    // The deletion reaches OnDeleteItem as one of the whole tree, which also clears the chosen
    // item.
    if (m_tree.m_hWnd)
        m_tree.DeleteAllItems();
}

// ---- Item values

DWORD GAXTreeComboBox::SetItemData(HTREEITEM hItem, DWORD dwValue)
{
    DWORD dwBefore = 0;
    // Lookup leaves the zero in place when the item has no value, so the answer does not tell a
    // missing value from a stored 0. GetItemData works the same way.
    m_itemValues.Lookup(hItem, dwBefore);
    m_itemValues.SetAt(hItem, dwValue);
    return dwBefore;
}

DWORD GAXTreeComboBox::GetItemData(HTREEITEM hItem)
{
    DWORD dwValue = 0;
    m_itemValues.Lookup(hItem, dwValue);
    return dwValue;
}

int GAXTreeComboBox::ClearItemData(HTREEITEM hItem)
{
    // Nonzero if the item had a value.
    return m_itemValues.RemoveKey(hItem);
}

POSITION GAXTreeComboBox::GetStartItemData() const
{
    return m_itemValues.GetStartPosition();
}

void GAXTreeComboBox::GetNextItemData(POSITION& pos, HTREEITEM& hItem, DWORD& dwValue)
{
    // Moves pos on and sets it to null after the last pair. Start with GetStartItemData, and
    // expect no particular order.
    m_itemValues.GetNextAssoc(pos, hItem, dwValue);
}

// ---- Drawing

void GAXTreeComboBox::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    pItem->itemHeight = GetComboHeight();
}

void GAXTreeComboBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    // The field shows the chosen tree item whatever itemID says. With no choice, nothing is drawn.
    const HTREEITEM hChosen = GetSelectedItem();
    if (!hChosen)
        return;

    CDC& dc = *CDC::FromHandle(pItem->hDC);
    CRect rcText = pItem->rcItem;
    const bool bSelected = pItem->itemState & ODS_SELECTED;
    const CString text = m_tree.GetItemText(hChosen);

    if (CImageList* pImages = m_tree.GetImageList(TVSIL_NORMAL); pImages && pImages->GetSafeHandle())
    {
        int nImage = 0;
        int nSelectedImage = 0;
        m_tree.GetItemImage(hChosen, nImage, nSelectedImage);
        const CSize image = pImages->GetImageSize();
        // Centres the image vertically: 16 pixels high in a row of 20, it starts 2 below the top.
        const CPoint ptImage(rcText.left + kImageIndent, rcText.top + (rcText.Height() - image.cy) / 2);
        pImages->Draw(&dc, bSelected ? nSelectedImage : nImage, ptImage,
                      bSelected ? ILD_TRANSPARENT | ILD_FOCUS : ILD_TRANSPARENT);
        // An image 16 wide puts the text 3 + 16 + 6 = 25 pixels from the left edge. Without an
        // image list the text starts at the edge.
        rcText.left = ptImage.x + image.cx + kImageGap;
    }

    const ScopedSelect font(dc, *KTGuiFont::Instance());
    if (bSelected)
    {
        const int cxText = KTGuiFont::Instance()->GetTextSize(text).cx;
        // Covers the text and not the whole field: for text at 25 that is 40 wide, the highlight
        // runs from 23 to 69.
        CRect rcHighlight(rcText.left - kHighlightBefore, rcText.top, rcText.left + cxText + kHighlightAfter,
                          rcText.bottom);
        dc.FillSolidRect(rcHighlight, ::GetSysColor(COLOR_HIGHLIGHT));
        dc.DrawFocusRect(rcHighlight);
    }

    // Being disabled outweighs being selected for the text colour.
    const int nColour = !IsWindowEnabled() ? COLOR_GRAYTEXT : bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld = dc.SetTextColor(::GetSysColor(nColour));
    // DT_NOPREFIX draws an ampersand in an item's text as it is, instead of underlining the next
    // letter.
    dc.DrawText(text, rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
}
