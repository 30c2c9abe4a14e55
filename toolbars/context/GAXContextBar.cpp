// The context bar: its row of items, its background and edges, their updates, tooltips and routing.

#include <OrvelUI/toolbars/context/GAXContextBar.h>

#include <OrvelCommon/KTUnit.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/controls/units/GAXUnitCtrl.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/toolbars/context/GAXContextBarItems.h>

#include <algorithm>

namespace
{
/// The length that a stretched bar asks for along its dock bar.
constexpr int kStretched = 32767;
constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;
} // namespace

BEGIN_MESSAGE_MAP(GAXContextBar, GAXControlBar)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_NCHITTEST()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

GAXContextBar::~GAXContextBar()
{
    // The items are deleted while the bar's window still exists, for their windows are its
    // children. Destroying the bar first would take those windows away from under the objects that
    // hold them.
    RemoveAllItems(false);
    DestroyWindow();
}

// ---- Items

std::vector<GAXContextBarItem*>::const_iterator GAXContextBar::Find(int nID) const
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [nID](const GAXContextBarItem* p) { return p->GetID() == nID; });
}

// The screen's resolution serves until AddItem replaces it with the bar's.
GAXContextBarItem::GAXContextBarItem(int nID) : m_nID(nID), m_nDpi(GAXUtil::GetScreenDpi()) {}

int GAXContextBarItem::Scaled(int nPixels) const
{
    return GAXUtil::ScaleToDpi(nPixels, m_nDpi);
}

GAXContextBar::GAXContextBar() : m_nDpi(GAXUtil::GetScreenDpi()) {}

void GAXContextBar::SetDpi(int nDpi)
{
    // A resolution of zero or less changes nothing, and one that is already set costs no new
    // layout.
    if (!KT_VERIFY(nDpi > 0) || nDpi == m_nDpi)
        return;
    m_nDpi = nDpi;
    // The items must learn the resolution before the layout below, which asks each for a size that
    // may be scaled by it.
    for (GAXContextBarItem* pItem : m_items)
        pItem->m_nDpi = nDpi;
    UpdateItemLayout();
}

// The bar owns the item from here on and deletes it on removal, so it must come from new. With
// items 10, 20 and 30, an nAfterID of 10 puts the new one between 10 and 20; -1 or an unknown
// identifier appends it. Nothing is placed here: UpdateItemLayout has to follow.
void GAXContextBar::AddItem(GAXContextBarItem* pItem, int nAfterID)
{
    if (!pItem)
        return;
    // This comes before Create, as a kind may work out its size there, as the separator does.
    pItem->m_nDpi = m_nDpi;
    auto it = nAfterID == -1 ? m_items.end() : Find(nAfterID);
    if (it != m_items.end())
        ++it;
    m_items.insert(it, pItem);
    pItem->Create(this);
}

void GAXContextBar::RemoveItem(int nID)
{
    const auto it = Find(nID);
    if (it == m_items.end())
        return;
    GAXContextBarItem* pItem = *it;
    // The list lets go of the item before its destructor runs, so no message sent meanwhile can
    // find a dying item. The others keep their places until the next UpdateItemLayout.
    m_items.erase(it);
    delete pItem;
}

void GAXContextBar::RemoveAllItems(bool /*bUnused*/)
{
    // The bar's own list is empty before the first delete, so code that runs during the deletions
    // sees no items.
    std::vector<GAXContextBarItem*> items;
    items.swap(m_items);
    for (GAXContextBarItem* pItem : items)
        delete pItem;
}

GAXContextBarItem* GAXContextBar::GetItem(int nID) const
{
    const auto it = Find(nID);
    return it == m_items.end() ? nullptr : *it;
}

CWnd* GAXContextBar::GetItemWindow(int nID) const
{
    GAXContextBarItem* pItem = GetItem(nID);
    return pItem ? pItem->GetWindow() : nullptr;
}

// Lays the items out from left to right without gaps. Each window is sized first and then
// measured, and its real size decides its place and where the next one starts.
void GAXContextBar::UpdateItemLayout()
{
    if (!GetSafeHwnd())
        return;
    const CRect rcClient = GetClientRect();
    int x = rcClient.left;
    for (GAXContextBarItem* pItem : m_items)
    {
        const CSize size = pItem->GetSize();
        CWnd* pWnd = pItem->GetWindow();
        if (!pWnd || !pWnd->GetSafeHwnd())
        {
            // An item without a window still takes up its width, which leaves a gap in the row.
            x += size.cx;
            continue;
        }
        // A window may keep a size of its own, as a drop-down list keeps its field's height.
        pWnd->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, kPlaceOnly);
        const CRect rcActual = pWnd->GetWindowRect();
        // The item is centred vertically: in a client area 40 high, a window 26 high is put at 7.
        // One taller than the bar gets a negative top and is cut at both edges.
        pWnd->SetWindowPos(nullptr, x, (rcClient.Height() - rcActual.Height()) / 2, 0, 0, kPlaceOnly | SWP_NOSIZE);
        x += rcActual.Width();
    }
}

void GAXContextBar::HideItems()
{
    for (GAXContextBarItem* pItem : m_items)
        if (CWnd* pWnd = pItem->GetWindow(); pWnd && pWnd->GetSafeHwnd())
            pWnd->ShowWindow(SW_HIDE);
}

// This changes visibility alone. UpdateItemLayout gives hidden items their room too, so no new
// layout is needed.
void GAXContextBar::ShowItems()
{
    for (GAXContextBarItem* pItem : m_items)
        if (CWnd* pWnd = pItem->GetWindow(); pWnd && pWnd->GetSafeHwnd())
            pWnd->ShowWindow(SW_SHOW);
}

void GAXContextBar::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    if (auto* pUnit = dynamic_cast<GAXUnitCtrl*>(GetItemWindow(nID)))
    {
        // The sign must be settled before the widening to double: 0xFFFFFFFF becomes -1 when
        // bSigned is set and 4294967295 when it is not.
        const double dNumber = bSigned ? static_cast<double>(static_cast<int>(nValue)) : static_cast<double>(nValue);
        pUnit->SetValue(KTUnit(dNumber, KTUnit::UnitId(KTUnit::Internal, 1.0)), true);
    }
    GAXControlBar::SetDlgItemInt(nID, nValue, bSigned);
}

void GAXContextBar::SetNCInflate(CRect rc)
{
    m_rcInflateNCArea = rc;
    if (CFrameWnd* pFrame = GetSafeHwnd() ? GetParentFrame() : nullptr)
        pFrame->RecalcLayout(TRUE);
}

// ---- Sizes and edges

bool GAXContextBar::IsInFrameDockBar() const
{
    // The identifiers of the four side dock bars follow one another, and the floating dock bar's
    // lies outside them, so a floating bar gives false.
    return m_nDockBarID >= AFX_IDW_DOCKBAR_TOP && m_nDockBarID <= AFX_IDW_DOCKBAR_BOTTOM;
}

// One stored size, m_szHorz, serves both directions. With 300 by 28, a vertical bar gets 28 by
// 300, and a stretched horizontal one 32767 by 28.
CSize GAXContextBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    const CSize size = m_szHorz;
    if (bStretch)
        return bHorz ? CSize(kStretched, size.cy) : CSize(size.cy, kStretched);
    return bHorz ? size : CSize(size.cy, size.cx);
}

CSize GAXContextBar::CalcDynamicLayout(int /*nLength*/, DWORD dwMode)
{
    if (IsInFrameDockBar())
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
    return m_szFloat;
}

// Cuts the strips for the gripper and the end out of the client area, along the bar's length. With
// a start of 8 and an end of 3, a horizontal bar 300 wide keeps 8 to 297. OnNcPaint fills what is
// cut off here, so the two must agree.
void GAXContextBar::OnNcCalcSizeDeflateRect(CRect& rect)
{
    m_rcInflateNCArea.SetRect(0, 0, 0, 0);
    if (!IsInFrameDockBar())
        return;
    if (IsVertical())
    {
        rect.top += m_nDockedBarStartSize;
        rect.bottom -= m_nDockedBarEndSize;
    }
    else
    {
        rect.left += m_nDockedBarStartSize;
        rect.right -= m_nDockedBarEndSize;
    }
}

LRESULT GAXContextBar::OnNcHitTest(CPoint /*point*/)
{
    // A docked bar reports its gripper and edges as client area too, so presses there arrive as
    // ordinary client mouse messages.
    if (IsInFrameDockBar())
        return HTCLIENT;
    return static_cast<LRESULT>(Default());
}

// ---- Painting

void GAXContextBar::OnPaint()
{
    CPaintDC paint(this);
    DrawBackground(&paint, GetClientRect());
}

void GAXContextBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rcWindow = GetWindowRect();
    CRect rcClient = GetClientRect();
    ClientToScreen(rcClient);
    // A window DC has its origin at the window's top left corner. The client rectangle must be
    // shifted first, because the next line turns that corner into 0, 0.
    rcClient.OffsetRect(-rcWindow.TopLeft());
    rcWindow.OffsetRect(-rcWindow.TopLeft());
    // Without this the background would be painted over the client area as well.
    dc.ExcludeClipRect(rcClient);
    if (!IsInFrameDockBar())
        return;
    DrawBackground(&dc, rcWindow);
    const int nAt = m_nDockedBarStartSize - 1;
    DrawGripper(&dc, IsVertical() ? CPoint(0, nAt) : CPoint(nAt, 0));
    DrawEnds(&dc, rcWindow);
}

HBRUSH GAXContextBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Labels, buttons and check boxes show the bar's background. It is painted under them here, as they draw
    // themselves, so that a label whose text changes shows no trace of the old one.
    const CWnd* pChild = CWnd::FromHandlePermanent(HandleOf(pWnd));
    if (pChild && (pChild->IsKindOf(RUNTIME_CLASS(CStatic)) || pChild->IsKindOf(RUNTIME_CLASS(CButton))))
    {
        if (nCtlColor == CTLCOLOR_STATIC)
            DrawControlBackground(pChild, pDC);
        pDC->SetBkMode(TRANSPARENT);
        // The null brush keeps the control from erasing what was just painted. It is a stock
        // object, so nobody has to delete it.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return GAXControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}

// ---- Routing

BOOL GAXContextBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The control that sent the message gets it first; if it answers TRUE, the bar's own handlers
    // do not see it.
    if (ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, this))
        return TRUE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void GAXContextBar::ReflectItemScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A scroll without a control, as from the bar's own scroll bars, has no identifier to reflect.
    if (pScrollBar && pScrollBar->GetSafeHwnd())
        ReflectScroll(nSBCode, nPos, pScrollBar, this);
}

void GAXContextBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Default();
    ReflectItemScroll(nSBCode, nPos, pScrollBar);
}

void GAXContextBar::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Default();
    ReflectItemScroll(nSBCode, nPos, pScrollBar);
}

BOOL GAXContextBar::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    return PreTranslateInput(pMsg);
}

INT_PTR GAXContextBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    for (GAXContextBarItem* pItem : m_items)
    {
        CWnd* pWnd = pItem->GetWindow();
        if (!pWnd || !pWnd->GetSafeHwnd() || !pWnd->GetWindowRect().PtInRect(ptScreen))
            continue;
        // An item with the identifier -1 ends the search, so the bar shows no tooltip over it.
        if (pItem->GetID() == -1)
            return -1;
        if (pTI)
        {
            pTI->hwnd = m_hWnd;
            // The tool is known by its window handle and not by a number, and its text is asked
            // for when the tip is about to show.
            pTI->uFlags |= TTF_IDISHWND;
            pTI->uId = reinterpret_cast<UINT_PTR>(pWnd->m_hWnd);
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            pTI->rect = GetWindowRect();
        }
        return pItem->GetID();
    }
    return -1;
}

// Image buttons put their question to pTarget through GAXContextBarCmdUI. The other kinds put it
// to the bar itself with a plain CCmdUI. The loop goes by index because a handler can change the
// list, which would invalidate an iterator.
void GAXContextBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
    GAXControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        GAXContextBarItem* pItem = m_items[i];
        if (auto* pButton = dynamic_cast<GAXContextBarToolBarButton*>(pItem))
        {
            GAXContextBarCmdUI state;
            state.m_nID = static_cast<UINT>(pItem->GetID());
            state.m_pOther = &pButton->GetButton();
            state.DoUpdate(pTarget, bDisableIfNoHandler);
        }
        else
        {
            CWnd* pWnd = pItem->GetWindow();
            CCmdUI state;
            state.m_nID = static_cast<UINT>(pItem->GetID());
            state.m_pOther = CWnd::FromHandle(pWnd ? pWnd->GetSafeHwnd() : nullptr);
            state.DoUpdate(this, bDisableIfNoHandler);
        }
        // A handler may have changed the items.
        if (i >= m_items.size() || m_items[i] != pItem)
            break;
    }
}

// ---- The image buttons' update

void GAXContextBarCmdUI::Enable(BOOL bOn)
{
    // This tells DoUpdate that a handler has chosen the state, so it does not disable the button
    // for want of one.
    m_bEnableChanged = TRUE;
    if (m_pOther && m_pOther->GetSafeHwnd())
        m_pOther->EnableWindow(bOn);
}

void GAXContextBarCmdUI::SetCheck(int nCheck)
{
    auto* pButton = dynamic_cast<GAXContextBarButton*>(m_pOther);
    if (!pButton)
        return;
    // Only 1 counts as checked, so the undetermined state 2 shows as unchecked.
    const bool bChecked = nCheck == 1;
    if (pButton->IsChecked() == bChecked)
        return;
    pButton->SetCheck(bChecked);
    pButton->Invalidate();
}

void GAXContextBarCmdUI::SetText(LPCTSTR pszText)
{
    if (!m_pOther || !m_pOther->GetSafeHwnd())
        return;
    // Idle updates set the same text again and again: only a change is shown, and repaints the button.
    const CString strText(pszText ? pszText : L"");
    if (m_pOther->GetWindowText() == strText)
        return;
    m_pOther->SetWindowText(strText);
    m_pOther->Invalidate();
}
