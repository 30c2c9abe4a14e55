// Dragging a button: onto another place of its bar, onto another bar, off every bar, or onto its own edge.

#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <algorithm>

namespace
{
/// The insertion marker at 96 DPI: half its width, and the thickness of its serifs and of its stem.
constexpr int kMarkerHalf = 3;
constexpr int kMarkerSerif = 2;
constexpr int kMarkerStem = 2;
/// A marker this close to the button's own left edge is no drag at all, at 96 DPI.
constexpr int kLeastSmallDrag = 2;
/// The floating frame that a new user toolbar gets, for placing it under the drop point.
constexpr DWORD kFloatingStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kFloatingExStyle = WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

/// Where a drop lands in a row when no button was under the cursor: after the first button whose right edge, with the
/// row's visible buttons laid end to end from the inside's left edge, passes the marker's left edge.
int IndexAcrossRow(const std::vector<GAXToolBarButton*>& buttons, const CRect& rcInside, const CRect& rcIBar,
                   int nFirst, int nLast)
{
    if (rcIBar.left < rcInside.left)
        return nFirst;
    int x = rcInside.left;
    for (int i = nFirst; i <= nLast && i < static_cast<int>(buttons.size()); ++i)
    {
        if (buttons[i]->IsHidden())
            continue;
        x += buttons[i]->GetWidth();
        if (x > rcIBar.left)
            return i + 1;
    }
    return nLast + 1;
}

/// Whether the button at an index is an unwrapped separator that lies inside the marker: the dropped button takes
/// its place.
bool IsSeparatorUnder(const std::vector<GAXToolBarButton*>& buttons, int nIndex, const CRect& rcIBar)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(buttons.size()))
        return false;
    const GAXToolBarButton* pThere = buttons[nIndex];
    CRect rcThere;
    pThere->GetItemRect(rcThere);
    return pThere->IsSeparator() && !pThere->IsWrapped() && rcIBar.left + 1 < rcThere.left &&
           rcIBar.right + 1 > rcThere.right;
}

/// Takes the current button off its bar for a move within the bar, and answers where a drop index lies now. The
/// removal may take a separator in front of the index too, so the buttons come as a copy taken before it.
int TakeCurrentOff(GAXToolBar& bar, std::vector<GAXToolBarButton*> before, int nIndex)
{
    bar.RemoveButton(bar.GetCurBtn(), TRUE);
    int nGone = 0;
    for (int i = 0; i < nIndex && i < static_cast<int>(before.size()); ++i)
        nGone += bar.BtnToIndex(before[i]) == -1 ? 1 : 0;
    return nIndex - nGone;
}
} // namespace

GAXToolBar* GAXToolBar::ToolBarFromPoint(int x, int y)
{
    return GAXToolBarFromScreenPoint(x, y);
}

// ---- The drag

int GAXToolBar::DragButton(int nIndex, CPoint point)
{
    return DragButton(m_pManager, IndexToBtn(nIndex), nIndex, point, this, this, GetDragMode());
}

int GAXToolBar::DragButton(GAXToolBarManager* pMgr, GAXToolBarButton* pBtn, int nIndex, CPoint pt, GAXToolBar* pSrc,
                           CWnd* pWnd, int bCopy)
{
    if (!pBtn || !pBtn->CanDrag())
        return 1;
    if (pSrc)
        pSrc->SetConfigFocus(pBtn, TRUE);
    else if (GAXToolBar* pFocus = pMgr ? pMgr->GetConfigFocus() : nullptr)
        pFocus->RemoveConfigFocus(TRUE);

    GAXButtonDragState state;
    state.pToolBar = pSrc;
    if (bCopy)
        if (const HCURSOR hCopy = GAXLoadCursor(IDC_GAX_COPY_BUTTON))
            ::SetCursor(hCopy);

    GAXToolBar* pCapture = dynamic_cast<GAXToolBar*>(pWnd);
    if (!pCapture)
        pCapture = pSrc;
    if (!pCapture)
        return 1;
    // The press point is the capturing window's; the loop compares screen points.
    CPoint ptStart = pt;
    (pWnd && pWnd->GetSafeHwnd() ? pWnd : pCapture)->ClientToScreen(&ptStart);
    if (!GAXTrackToolBarButtonDrag(pCapture, ptStart.x, ptStart.y, state))
        return 1;

    GAXToolBar* pTarget = state.pToolBar;
    if (pTarget && pTarget->AcceptDrop())
    {
        CRect rcIBar = pTarget->m_rcInsertionBar;
        pTarget->ScreenToClient(rcIBar);
        return pTarget->DropButton(rcIBar, pBtn, bCopy, FALSE) ? 1 : 0;
    }
    if (pTarget && bCopy)
        return 1;
    if (!pTarget && bCopy)
    {
        NewToolBar(CPoint(state.x, state.y), *pBtn, pMgr, pSrc ? m_bAltDrag : 0);
        return 1;
    }
    // Dragged off the bars, or onto one that refuses it: the button goes.
    if (!pSrc)
        return 1;
    pSrc->RemoveConfigFocus(FALSE);
    return pSrc->RemoveButton(nIndex, FALSE) ? 1 : 0;
}

// ---- The insertion marker

void GAXToolBar::DrawTrackBar(CDC& dc, CPoint ptScreen, BOOL /*bErase*/)
{
    CPoint pt = ptScreen;
    ScreenToClient(&pt);
    m_nTrackIndex = -1;
    CRect rcButton;
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        const GAXToolBarButton* pBtn = m_buttons[i];
        if (pBtn->IsHidden() || pBtn->IsSeparator())
            continue;
        pBtn->GetItemRect(rcButton);
        if (rcButton.PtInRect(pt))
        {
            m_nTrackIndex = i;
            break;
        }
    }
    if (m_nTrackIndex == -1)
        return;

    CRect rcBar;
    if (IsBarHorizontal())
    {
        const bool bBefore = pt.x < rcButton.left + (rcButton.right - rcButton.left) / 2;
        const int x = bBefore ? rcButton.left : rcButton.right;
        rcBar.SetRect(x - Scaled(kMarkerHalf), rcButton.top, x + Scaled(kMarkerHalf), rcButton.bottom);
        m_nTrackIndex += bBefore ? 0 : 1;
    }
    else
    {
        const bool bBefore = pt.y < rcButton.top + (rcButton.bottom - rcButton.top) / 2;
        const int y = bBefore ? rcButton.top : rcButton.bottom;
        rcBar.SetRect(rcButton.left, y - Scaled(kMarkerHalf), rcButton.right, y + Scaled(kMarkerHalf));
        m_nTrackIndex += bBefore ? 0 : 1;
    }
    ClientToScreen(rcBar);
    DrawIBar(dc, rcBar);
    m_rcInsertionBar = rcBar;
}

void GAXToolBar::DrawIBar(CDC& dc, CRect& rc)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    const ScopedSelect selectPen(dc, pen);
    const int nOldMode = dc.SetROP2(R2_NOTXORPEN);
    const auto line = [&](int x1, int y1, int x2, int y2) {
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    };
    const int l = rc.left;
    const int t = rc.top;
    const int r = rc.right;
    const int b = rc.bottom;
    // Two serifs, each narrowing by a pixel a line, and a stem between them; at 96 DPI each is two lines thick. No
    // pixel is drawn twice, so that drawing the marker again takes it away.
    const int nSerif = Scaled(kMarkerSerif);
    const int nStem = Scaled(kMarkerStem);
    if (IsBarHorizontal())
    {
        for (int i = 0; i < nSerif; ++i)
        {
            line(l + i, t + i, r - i, t + i);
            line(l + i, b - 1 - i, r - i, b - 1 - i);
        }
        for (int i = 0; i < nStem; ++i)
            line(l + nSerif + i, t + nSerif, l + nSerif + i, b - nSerif);
    }
    else
    {
        for (int i = 0; i < nSerif; ++i)
        {
            line(l + i, t + i, l + i, b - i);
            line(r - 1 - i, t + i, r - 1 - i, b - i);
        }
        for (int i = 0; i < nStem; ++i)
            line(l + nSerif + i, t + nSerif + i, r - nSerif - i, t + nSerif + i);
    }
    dc.SetROP2(nOldMode);
}

// ---- The drop

int GAXToolBar::DropButton(CRect& rcIBar, GAXToolBarButton* pBtn, int bCopy, int bNoLayout)
{
    if (!pBtn)
        return 1;
    CRect rcInside;
    GetClientRect(rcInside);
    CalcInsideRect(rcInside, IsBarHorizontal(), !IsBarHorizontal());
    const UINT nID = pBtn->GetID();
    GAXToolBar* pSource = m_pManager ? m_pManager->GetConfigFocus() : nullptr;
    // A move of a button that no bar of this group holds has nothing to take it from.
    if (!pSource && !bCopy)
        return 1;

    int nResult = 1;
    int nIndex = 0;
    if (GetButtonCount() == 0)
    {
        // An emptied user toolbar is gone with this call; its answer says so.
        if (!bCopy)
            nResult = pSource->RemoveButton(pSource->GetCurBtn(), FALSE);
    }
    else if (GetButtonCount() == 1 && pSource == this && !bCopy)
        return 1;
    else if (rcIBar.bottom < rcInside.top)
    {
        // Above the bar: first, with a gap after it. The source keeps its button.
        AddButton(0, 0, nullptr, TRUE, TRUE);
        nIndex = 0;
    }
    else if (rcIBar.top > rcInside.bottom)
    {
        AddButton(GetButtonCount(), 0, nullptr, TRUE, TRUE);
        nIndex = GetButtonCount();
    }
    else
    {
        int nFirst = 0;
        int nLast = 0;
        FindRow(rcInside, rcIBar, nFirst, nLast);
        if (SmallDrag(rcIBar, nFirst, nLast, bCopy, bNoLayout))
            return 1;
        nIndex = m_nTrackIndex != -1 ? m_nTrackIndex : IndexAcrossRow(m_buttons, rcInside, rcIBar, nFirst, nLast);
        if (!bCopy && pSource == this)
        {
            if (nIndex == m_nCurBtn)
                return 1;
            nIndex = TakeCurrentOff(*this, m_buttons, nIndex);
        }
        else if (!bCopy)
            nResult = pSource->RemoveButton(pSource->GetCurBtn(), FALSE);
        if (IsSeparatorUnder(m_buttons, nIndex, rcIBar))
            RemoveButton(nIndex, bNoLayout);
    }

    GAXToolBarButton* pDropped = CreateButton(nID);
    AddButton(nIndex, pDropped, bNoLayout);
    if (!m_bAltDrag && pDropped)
        SetConfigFocus(pDropped, TRUE);
    return nResult;
}

void GAXToolBar::FindRow(CRect& rcInside, CRect& rcIBar, int& nFirst, int& nLast)
{
    nFirst = 0;
    nLast = -1;
    int y = rcInside.top;
    const int nMiddle = rcIBar.top + rcIBar.Height() / 2;
    for (int k = 1; k < GetButtonCount(); ++k)
    {
        const GAXToolBarButton* pBtn = m_buttons[k - 1];
        if (!pBtn->IsWrapped())
            continue;
        const int nEnd = y + pBtn->GetHeight() + (pBtn->IsSeparator() ? GetSepWidth() : 0);
        if (nMiddle <= nEnd)
        {
            nLast = k - 1;
            break;
        }
        y = nEnd;
        nFirst = k;
    }
    if (nLast == -1)
        nLast = GetButtonCount() - 1;
    while (nLast >= 1 && m_buttons[nLast]->IsSeparator())
        --nLast;
}

int GAXToolBar::SmallDrag(CRect& rcIBar, int nFirst, int nLast, int bCopy, int bNoLayout)
{
    if (!m_pManager || m_pManager->GetConfigFocus() != this)
        return 0;
    const int c = m_nCurBtn;
    if (c < nFirst || c > nLast || c < 0 || c >= GetButtonCount())
        return 0;
    CRect r;
    m_buttons[c]->GetItemRect(r);
    // A neighbour that does not exist is no separator.
    const auto isSeparator = [&](int i) { return i >= 0 && i < GetButtonCount() && m_buttons[i]->IsSeparator(); };

    if (rcIBar.left < r.left && rcIBar.right >= r.left)
    {
        if (r.left - rcIBar.left < Scaled(kLeastSmallDrag))
            return 1;
        if (bCopy)
            return 0;
        // Onto its own left edge: the button joins the group on its left.
        if (isSeparator(c - 1))
            RemoveButton(c - 1, bNoLayout);
        else if (c + 1 < GetButtonCount() && !isSeparator(c + 1))
            AddButton(c + 1, 0, nullptr, TRUE, bNoLayout);
        return 1;
    }
    if (rcIBar.right > r.right && rcIBar.left <= r.right)
    {
        if (rcIBar.left - r.left < Scaled(kLeastSmallDrag))
            return 1;
        if (bCopy)
            return 0;
        // Onto its own right edge: the button joins the group on its right.
        if (c > 0 && !isSeparator(c - 1))
            AddButton(c, 0, nullptr, TRUE, bNoLayout);
        else if (isSeparator(c + 1))
            RemoveButton(c + 1, bNoLayout);
        return 1;
    }
    return 0;
}

// ---- Adding

void GAXToolBar::AddButton(int nIndex, GAXToolBarButton* pBtn, int bNoLayout)
{
    if (!pBtn)
        return;
    if (pBtn->IsStatic())
        pBtn->ShowStatic();
    const int nAt = std::clamp(nIndex, 0, GetButtonCount());
    m_buttons.insert(m_buttons.begin() + nAt, pBtn);
    if (m_nMRUWidth != UNLIMITED_LENGTH)
        m_nMRUWidth += static_cast<UINT>(pBtn->GetWidth());

    if (m_pManager && m_pManager->GetConfigFocus() == this && m_nCurBtn >= nAt)
    {
        ++m_nCurBtn;
        if (GetSafeHwnd())
            InvalidateRect(nullptr, TRUE);
    }
    if (m_nRaisedBtn >= nAt)
        ++m_nRaisedBtn;
    UpdateButton(nAt);

    if (!bNoLayout && GetSafeHwnd())
    {
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout(TRUE);
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
}

void GAXToolBar::AddButton(int nIndex, UINT nID, HBITMAP /*hBitmap*/, int bSeparator, int bNoLayout)
{
    AddButton(nIndex, bSeparator ? CreateSeparator(nullptr) : CreateButton(nID), bNoLayout);
}

void GAXToolBar::NewToolBar(CPoint pt, const GAXToolBarButton& btn, GAXToolBarManager* pMgr, int bAltDrag)
{
    if (!pMgr)
        return;
    GAXToolBar* pBar = pMgr->CreateUserToolBar(nullptr);
    if (!pBar)
        return;
    pBar->AddButton(pBar->GetButtonCount(), pBar->CreateButton(btn.GetID()), FALSE);
    if (!bAltDrag && pBar->GetButtonCount() > 0)
        pBar->SetConfigFocus(0, TRUE);

    CRect rc(pt, pt);
    ::AdjustWindowRectEx(&rc, kFloatingStyle, FALSE, kFloatingExStyle);
    const CPoint ptFloat(rc.left - 2 * ::GetSystemMetrics(SM_CXBORDER) - pBar->m_cxLeftBorder,
                         rc.top - 2 * ::GetSystemMetrics(SM_CYBORDER) - pBar->m_cyTopBorder);
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(pBar->GetParent()))
        pFrame->FloatControlBar(pBar, ptFloat, CBRS_ALIGN_TOP);
}
