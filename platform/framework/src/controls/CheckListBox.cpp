/*
 * Draws a check box before the text of each list item and keeps the items' check and enabled
 * states in m_marks, which runs parallel to the items. Messages that change the list go to the
 * base class first, and FollowListChange then repeats the change in m_marks. A click on the box or
 * the space bar leads to Toggle, which updates the mark and tells the parent. DrawItem reads the
 * marks back, so an index must mean the same item in both lists.
 */
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace
{
/// The check box, and the space round it.
constexpr int kBox = 13;
constexpr int kBoxMargin = 2;

/// The box in the window's visual style, as the system's own check boxes beside the list show it. False, with nothing
/// drawn, when the window has no style.
bool DrawThemedBox(HWND hWnd, HDC hDC, const CRect& rcBox, int nCheck, bool bEnabled)
{
    // The unique_ptr does not call its deleter for a null handle, so the early return closes
    // nothing.
    const std::unique_ptr<void, decltype(&::CloseThemeData)> theme(::OpenThemeData(hWnd, L"BUTTON"), &::CloseThemeData);
    if (!theme)
        return false;
    const int nState = nCheck == 1   ? (bEnabled ? CBS_CHECKEDNORMAL : CBS_CHECKEDDISABLED)
                       : nCheck == 2 ? (bEnabled ? CBS_MIXEDNORMAL : CBS_MIXEDDISABLED)
                                     : (bEnabled ? CBS_UNCHECKEDNORMAL : CBS_UNCHECKEDDISABLED);
    // A failed draw also returns false, and DrawItem then falls back on the classic box.
    return SUCCEEDED(::DrawThemeBackground(theme.get(), hDC, BP_CHECKBOX, nState, &rcBox, nullptr));
}
} // namespace

int CCheckListBox::BoxSize()
{
    // 13 + 2 * 2 = 17 pixels, which serves as the least row height, the width of the box column
    // and the width that takes clicks.
    return kBox + 2 * kBoxMargin;
}

void CCheckListBox::SetCheckStyle(UINT nStyle)
{
    // Other styles are ignored and the present one stays. With BS_CHECKBOX and BS_3STATE, Toggle
    // only notifies the parent and leaves the mark alone.
    if (nStyle == BS_CHECKBOX || nStyle == BS_AUTOCHECKBOX || nStyle == BS_3STATE || nStyle == BS_AUTO3STATE)
        m_nStyle = nStyle;
}

const CCheckListBox::Mark* CCheckListBox::MarkAt(int nIndex) const
{
    // Null for an index outside the marks, including the -1 of LB_ERR, so callers can pass on the
    // result of a list query unchecked.
    return nIndex >= 0 && nIndex < static_cast<int>(m_marks.size()) ? &m_marks[nIndex] : nullptr;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    if (!MarkAt(nIndex))
        return;
    // Out-of-range values are pulled in: 5 becomes 2 and -1 becomes 0.
    m_marks[nIndex].nCheck = std::clamp(nCheck, 0, 2);
    // No erasing is needed, as DrawItem fills the whole row.
    if (CRect rc; m_hWnd && GetItemRect(nIndex, rc) != LB_ERR)
        InvalidateRect(rc, FALSE);
}

int CCheckListBox::GetCheck(int nIndex) const
{
    const Mark* pMark = MarkAt(nIndex);
    return pMark ? pMark->nCheck : 0;
}

void CCheckListBox::Enable(int nIndex, BOOL bEnabled)
{
    if (!MarkAt(nIndex))
        return;
    // Disabling stops Toggle, but SetCheck still changes the item.
    m_marks[nIndex].bEnabled = bEnabled != FALSE;
    if (CRect rc; m_hWnd && GetItemRect(nIndex, rc) != LB_ERR)
        InvalidateRect(rc, FALSE);
}

BOOL CCheckListBox::IsEnabled(int nIndex) const
{
    const Mark* pMark = MarkAt(nIndex);
    // An index without a mark counts as disabled here, whereas DrawItem draws such an item as
    // enabled.
    return pMark && pMark->bEnabled;
}

void CCheckListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    // A list made by a dialog was measured before it had this object, and has marks for no items yet.
    m_marks.assign(std::max(GetCount(), 0), Mark{});
    // With LBS_OWNERDRAWFIXED one height holds for all rows, so setting item 0 is enough. The
    // height is only ever raised: 16 becomes 17, 20 stays.
    if ((GetStyle() & LBS_OWNERDRAWFIXED) && GetItemHeight(0) < BoxSize())
        SetItemHeight(0, BoxSize());
}

void CCheckListBox::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    pItem->itemHeight = std::max<UINT>(pItem->itemHeight, BoxSize());
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    const CRect rcItem = pItem->rcItem;
    const int nIndex = static_cast<int>(pItem->itemID);
    // Windows passes an item ID of -1 for an empty list that has the focus; there is no text or
    // mark to draw then.
    if (nIndex < 0)
    {
        if (pItem->itemState & ODS_FOCUS)
            pDC->DrawFocusRect(rcItem);
        return;
    }
    const Mark* pMark = MarkAt(nIndex);
    const bool bEnabled = IsWindowEnabled() && (!pMark || pMark->bEnabled);
    const bool bSelected = (pItem->itemState & ODS_SELECTED) != 0;

    CRect rcBox(rcItem.left + kBoxMargin, 0, rcItem.left + kBoxMargin + kBox, 0);
    // Centres the box in the row: a row 21 high that starts at 40 has its box from 44 to 57.
    rcBox.top = rcItem.top + (rcItem.Height() - kBox) / 2;
    rcBox.bottom = rcBox.top + kBox;
    // The box column keeps the window colour in a selected row too; the highlight starts at the
    // text.
    pDC->FillSolidRect(CRect(rcItem.left, rcItem.top, rcItem.left + BoxSize(), rcItem.bottom),
                       ::GetSysColor(COLOR_WINDOW));
    const int nCheck = pMark ? pMark->nCheck : 0;
    if (!DrawThemedBox(m_hWnd, pDC->m_hDC, rcBox, nCheck, bEnabled))
    {
        UINT nState = DFCS_BUTTONCHECK;
        if (nCheck == 1)
            nState |= DFCS_CHECKED;
        else if (nCheck == 2)
            nState = DFCS_BUTTON3STATE | DFCS_CHECKED;
        if (!bEnabled)
            nState |= DFCS_INACTIVE;
        ::DrawFrameControl(pDC->m_hDC, &rcBox, DFC_BUTTON, nState);
    }

    CRect rcText(rcItem.left + BoxSize(), rcItem.top, rcItem.right, rcItem.bottom);
    pDC->FillSolidRect(rcText, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    CString strText;
    GetText(nIndex, strText);
    pDC->SetBkMode(TRANSPARENT);
    // Disabled outranks selected, so a disabled item stays grey even on the highlight.
    pDC->SetTextColor(::GetSysColor(!bEnabled ? COLOR_GRAYTEXT : bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    CRect rcLabel = rcText;
    rcLabel.left += kBoxMargin;
    pDC->DrawText(strText, rcLabel, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Drawn last, as the fills above would cover it.
    if (pItem->itemState & ODS_FOCUS)
        pDC->DrawFocusRect(rcText);
}

void CCheckListBox::FollowListChange(UINT message, WPARAM wParam, LRESULT result)
{
    switch (message)
    {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        // The result is where the item landed, which in a sorted list need not be the end. An item
        // that lands at 1 among three moves marks 1 and 2 to 2 and 3. Errors are negative and add
        // no mark.
        if (result >= 0)
            m_marks.insert(m_marks.begin() + std::min<LRESULT>(result, static_cast<LRESULT>(m_marks.size())), Mark{});
        break;
    case LB_DELETESTRING:
        if (result != LB_ERR && wParam < m_marks.size())
            m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(wParam));
        break;
    case LB_RESETCONTENT:
        m_marks.clear();
        break;
    }
}

void CCheckListBox::Toggle(int nIndex)
{
    const Mark* pMark = MarkAt(nIndex);
    if (!pMark || !pMark->bEnabled)
        return;
    // The two-state style goes from 1 to 0 and from anything else to 1; the three-state style goes
    // 0, 1, 2 and back to 0.
    if (m_nStyle == BS_AUTOCHECKBOX)
        SetCheck(nIndex, pMark->nCheck == 1 ? 0 : 1);
    else if (m_nStyle == BS_AUTO3STATE)
        SetCheck(nIndex, (pMark->nCheck + 1) % 3);
    // The parent may delete the list, and this object with it.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT: {
        // The base class goes first because its result tells where the item went, or that the
        // change failed.
        const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        FollowListChange(message, wParam, result);
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The casts to short keep negative coordinates negative.
        const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        BOOL bOutside = TRUE;
        // Found before the base class sees the click, since handling it may scroll the list or
        // destroy it. Double clicks come this way too, so the second of two quick clicks also
        // toggles.
        const int nIndex = static_cast<int>(ItemFromPoint(pt, bOutside));
        const bool bOnBox = !bOutside && pt.x < BoxSize();
        const WindowWatch watch(*this);
        const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        if (bOnBox && watch.IsAlive())
            Toggle(nIndex);
        return result;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
        {
            // With no caret item the index is negative and Toggle does nothing. No member may be
            // touched afterwards, as the parent may have deleted the list.
            Toggle(GetCaretIndex());
            return 0;
        }
        break;
    case WM_CHAR:
        // The same key press also arrives as a character, which is swallowed so that the list box
        // does not act on it as well.
        if (wParam == L' ')
            return 0;
        break;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}
