/*
 * Treats the tab-dialog bars as one set: it finds the bar that holds a tab, moves tabs with their
 * pages between bars, snaps floating frames to each other, and saves and restores the bars. A tab
 * control posts its wish to move a tab to the helper window, which hands it on to DropRequest or
 * AddToStudioRequest. Moves from one bar to another end in MoveTab, which may destroy the source
 * bar, so nothing may touch that bar after a success. During loading the Keep methods only gather
 * values by tab; EndLoadState applies and then clears them.
 */
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/tabs/GAXStudioBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/foundation/GAXDialog.h>
#include <OrvelUI/foundation/GAXMessages.h>

IMPLEMENT_DYNAMIC(GAXTabDlgControlBarMgrWnd, CWnd)

BEGIN_MESSAGE_MAP(GAXTabDlgControlBarMgrWnd, CWnd)
    ON_MESSAGE(WM_TABDROPREQUEST, &GAXTabDlgControlBarMgrWnd::OnDropRequest)
    ON_MESSAGE(WM_TABADDTOSTUDIO, &GAXTabDlgControlBarMgrWnd::OnAddTabToStudioRequest)
END_MESSAGE_MAP()

namespace
{
// Docked bars have no floating frame of their own, so snapping, size limits and frame queries
// leave them out.
bool IsFrameSide(const GAXControlBar& bar)
{
    return bar.IsDocked() != FALSE;
}

/// The floating frame of a bar: its parent's parent.
CWnd* FloatingFrameOf(const CWnd& bar)
{
    CWnd* pDockBar = bar.GetParent();
    return pDockBar ? pDockBar->GetParent() : nullptr;
}

/// The first shown tab that holds the screen point, or null.
const GAXTabCtrl::tagTab* TabAt(const GAXTabDlgCtrl& tabs, CPoint ptScreen)
{
    // The hit test needs screen coordinates and TabFromPoint client ones, so the conversion comes
    // second. It overwrites ptScreen, which is a copy here, and the caller's point stays as it
    // was.
    if (!tabs.m_hWnd || !tabs.GetWindowRect().PtInRect(ptScreen))
        return nullptr;
    tabs.ScreenToClient(&ptScreen);
    return tabs.TabFromPoint(ptScreen);
}
} // namespace

// ---- The helper window

GAXTabDlgControlBarMgrWnd::GAXTabDlgControlBarMgrWnd(GAXTabDlgControlBarMgr* pManager) : m_pManager(pManager)
{
    // Created without WS_VISIBLE and with no size: the window serves only as an address for posted
    // requests.
    CreateEx(0, AfxRegisterWndClass(0), L"GAXTabDlgControlBarMgr Window Helper", WS_POPUP, 0, 0, 0, 0, nullptr,
             nullptr);
}

// Reached through the message queue and not by a direct call from the tab control, because the
// drop may destroy the source bar together with the control that asked for it.
LRESULT GAXTabDlgControlBarMgrWnd::OnDropRequest(WPARAM, LPARAM lParam)
{
    m_pManager->DropRequest(static_cast<long>(lParam));
    return 0;
}

LRESULT GAXTabDlgControlBarMgrWnd::OnAddTabToStudioRequest(WPARAM, LPARAM lParam)
{
    // An index of -1 stands for the end of the studio bar's tabs.
    m_pManager->AddToStudioRequest(static_cast<long>(lParam), -1);
    return 0;
}

// ---- The manager

GAXTabDlgControlBarMgr::GAXTabDlgControlBarMgr() = default;

GAXTabDlgControlBarMgr::~GAXTabDlgControlBarMgr()
{
    // Pending requests go while the helper still has its handle; RemoveRequests does nothing
    // without one.
    RemoveAllDropRequest();
    RemoveAllStudioAddRequest();
    if (m_wndHelper.m_hWnd)
        m_wndHelper.DestroyWindow();
    while (!m_listDlgs.IsEmpty())
    {
        // The list owns both the record and the dialog. The smart pointer frees the record, while
        // the dialog needs its window destroyed and then its own delete.
        std::unique_ptr<tagDlg> pDlg(m_listDlgs.RemoveHead());
        if (pDlg->pDlg->m_hWnd)
            pDlg->pDlg->DestroyWindow();
        delete pDlg->pDlg;
    }
    // The bars go in the base destructor; each takes itself off the list first.
}

// Builds a new vector in list order on each call, so a loop over it is not disturbed when a bar is
// created or destroyed on the way. A pointer in it still goes stale once its bar is destroyed.
std::vector<GAXTabDlgControlBar*> GAXTabDlgControlBarMgr::TabBars() const
{
    std::vector<GAXTabDlgControlBar*> bars;
    for (GAXControlBar* pBar : m_listBars)
    {
        if (auto* pTabBar = dynamic_cast<GAXTabDlgControlBar*>(pBar))
            bars.push_back(pTabBar);
    }
    return bars;
}

// Compares addresses and never reads through pBar, so the answer does not depend on the bar still
// being alive.
bool GAXTabDlgControlBarMgr::IsManaged(const GAXTabDlgControlBar* pBar) const
{
    return pBar && std::ranges::count(TabBars(), pBar) > 0;
}

// ---- Pages

BOOL GAXTabDlgControlBarMgr::RegisterDialog(UINT nDlgID, GAXDialog* pDlg)
{
    // Identifiers are unique: a second dialog under a known one is refused, and the first stays.
    // After FALSE nothing is stored and the dialog remains with the caller.
    if (!pDlg || GetRegisteredDialog(nDlgID))
        return FALSE;
    // From here on the manager owns the dialog. Its destructor deletes one dialog for each entry,
    // so a dialog belongs under one identifier only.
    m_listDlgs.AddTail(new tagDlg{pDlg, nDlgID});
    return TRUE;
}

GAXDialog* GAXTabDlgControlBarMgr::GetRegisteredDialog(UINT nDlgID) const
{
    for (const tagDlg* pDlg : m_listDlgs)
    {
        if (pDlg->nDlgID == nDlgID)
            return pDlg->pDlg;
    }
    return nullptr;
}

BOOL GAXTabDlgControlBarMgr::AttachDialogToTab(long lTabID, UINT nDlgID)
{
    GAXDialog* pDlg = GetRegisteredDialog(nDlgID);
    // An unregistered identifier counts as a programming error here, while
    // AttachDialogToInvisibleTab just returns FALSE for it.
    if (!KT_VERIFY(pDlg))
        return FALSE;
    GAXTabDlgCtrl* pTabs = GetTabCtrlFromTabID(lTabID);
    return pTabs && pTabs->AttachDialog(lTabID, static_cast<long>(nDlgID), pDlg);
}

BOOL GAXTabDlgControlBarMgr::AttachDialogToInvisibleTab(long lTabID, UINT nDlgID)
{
    GAXDialog* pDlg = GetRegisteredDialog(nDlgID);
    GAXTabDlgCtrl* pTabs = pDlg ? GetTabCtrlFromTabID(lTabID) : nullptr;
    return pTabs && pTabs->AttachInvisibleDialog(lTabID, static_cast<long>(nDlgID), pDlg);
}

// Asks ValidTabID and not TabFromID. AttachDialogToInvisibleTab relies on this lookup to reach a
// hidden tab, where BarWithVisibleTab would find nothing.
GAXTabDlgControlBar* GAXTabDlgControlBarMgr::GetBarFromTabID(long lTabID) const
{
    for (GAXTabDlgControlBar* pBar : TabBars())
    {
        if (const GAXTabDlgCtrl* pTabs = pBar->GetTabDlgCtrl(); pTabs && pTabs->ValidTabID(lTabID))
            return pBar;
    }
    return nullptr;
}

GAXTabDlgCtrl* GAXTabDlgControlBarMgr::GetTabCtrlFromTabID(long lTabID) const
{
    const GAXTabDlgControlBar* pBar = GetBarFromTabID(lTabID);
    return pBar ? pBar->GetTabDlgCtrl() : nullptr;
}

GAXDialog* GAXTabDlgControlBarMgr::GetDlgFromIDs(long lTabID, long lDlgID) const
{
    for (const GAXTabDlgControlBar* pBar : TabBars())
    {
        if (const GAXTabDlgCtrl* pTabs = pBar->GetTabDlgCtrl())
        {
            if (GAXDialog* pDlg = pTabs->GetDlgFromID(lTabID, lDlgID))
                return pDlg;
        }
    }
    return nullptr;
}

// Drops and studio requests start from this lookup, since MoveTab copies the tab from what
// TabFromID returns and so needs a shown one.
GAXTabDlgControlBar* GAXTabDlgControlBarMgr::BarWithVisibleTab(long lTabID) const
{
    for (GAXTabDlgControlBar* pBar : TabBars())
    {
        if (const GAXTabDlgCtrl* pTabs = pBar->GetTabDlgCtrl(); pTabs && pTabs->TabFromID(lTabID))
            return pBar;
    }
    return nullptr;
}

BOOL GAXTabDlgControlBarMgr::HideTab(long lTabID)
{
    // The search ends at the first bar that reports success, so at most one bar hides the tab.
    return std::ranges::any_of(TabBars(), [&](GAXTabDlgControlBar* pBar) { return pBar->HideTab(lTabID) != FALSE; });
}

BOOL GAXTabDlgControlBarMgr::ShowTab(long lTabID, long lIndex)
{
    return std::ranges::any_of(TabBars(),
                               [&](GAXTabDlgControlBar* pBar) { return pBar->ShowTab(lTabID, lIndex) != FALSE; });
}

// The return value tells whether a bar answered for the tab; the visibility itself comes back in
// bVisible and means nothing after FALSE.
BOOL GAXTabDlgControlBarMgr::TabVisible(long lTabID, int& bVisible)
{
    return std::ranges::any_of(TabBars(),
                               [&](GAXTabDlgControlBar* pBar) { return pBar->TabVisible(lTabID, bVisible) != FALSE; });
}

// ---- Drops

BOOL GAXTabDlgControlBarMgr::DropRequest(long lTabID)
{
    // The tab may have been hidden or deleted between the posting and the arrival of the request,
    // in which case there is nothing to drop.
    GAXTabDlgControlBar* pBar = BarWithVisibleTab(lTabID);
    if (!pBar)
        return FALSE;
    // Cannot be null: BarWithVisibleTab returns only bars whose tab control holds the tab.
    GAXTabDlgCtrl* pTabs = pBar->GetTabDlgCtrl();
    return DropRequest(pBar, pTabs, lTabID, pTabs->GetLastDropPos());
}

BOOL GAXTabDlgControlBarMgr::DropRequest(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID,
                                         CPoint ptScreen)
{
    // The order matters: first a new place within the source bar, then another bar's tabs, then a
    // new floating bar. The chain must end at the first success, as MoveTab may already have
    // destroyed pBar. Passing TRUE to DropOnDesktop keeps a tab dropped on itself, which
    // DropOnSource turns down, from opening a new bar.
    return DropOnSource(pBar, pTabCtrl, lTabID, ptScreen) || DropOnTabCtrl(pBar, pTabCtrl, lTabID, ptScreen) ||
           DropOnDesktop(pBar, pTabCtrl, lTabID, ptScreen, TRUE, nullptr);
}

BOOL GAXTabDlgControlBarMgr::DropOnSource(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID,
                                          CPoint ptScreen)
{
    if (!IsManaged(pBar) || !pTabCtrl)
        return FALSE;
    const GAXTabCtrl::tagTab* pTarget = TabAt(*pTabCtrl, ptScreen);
    if (!pTarget || pTarget->lID == lTabID)
        return FALSE;
    // The dragged tab takes the index of the tab under the pointer: if that tab reports position
    // 2, SetPosition is called with 2.
    long lIndex = 0;
    if (!pTabCtrl->GetPosition(pTarget->lID, lIndex))
        return FALSE;
    return pTabCtrl->SetPosition(lTabID, lIndex);
}

BOOL GAXTabDlgControlBarMgr::DropOnTabCtrl(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID,
                                           CPoint ptScreen)
{
    if (!IsManaged(pBar))
        return FALSE;
    for (GAXTabDlgControlBar* pTarget : TabBars())
    {
        const GAXTabDlgCtrl* pTargetTabs = pTarget->GetTabDlgCtrl();
        // The source bar is skipped because DropOnSource has already dealt with it.
        if (pTarget == pBar || !pTarget->IsWindowVisible() || !pTargetTabs || !pTargetTabs->m_hWnd ||
            !pTargetTabs->GetWindowRect().PtInRect(ptScreen))
            continue;
        const GAXTabCtrl::tagTab* pHit = TabAt(*pTargetTabs, ptScreen);
        // The first other bar whose control holds the point decides. A point on its page and not
        // on a tab ends the search, and DropRequest then goes on to DropOnDesktop.
        if (!pHit)
            return FALSE;
        return MoveTab(pBar, pTabCtrl, pTarget, lTabID, pTargetTabs->IndexFromID(pHit->lID));
    }
    return FALSE;
}

BOOL GAXTabDlgControlBarMgr::DropOnTabCtrl(GAXTabDlgControlBar* pSourceBar, GAXTabDlgControlBar* pTargetBar,
                                           GAXTabDlgCtrl* pTabCtrl, long lTabID, long lIndex)
{
    if (!IsManaged(pSourceBar) || !IsManaged(pTargetBar) || !pTargetBar->GetTabDlgCtrl())
        return FALSE;
    // An index equal to the tab count is allowed and appends. With three tabs the valid values are
    // 0 to 3.
    if (lIndex < 0 || lIndex > pTargetBar->GetTabDlgCtrl()->GetTabCount())
        return FALSE;
    return MoveTab(pSourceBar, pTabCtrl, pTargetBar, lTabID, lIndex);
}

// Adds the tab to the target, hands over its pages, and only then deletes it from the source. A
// refusal by the target therefore leaves the source untouched. pTab and the resize record belong
// to the source, so they must be read before DelTab.
BOOL GAXTabDlgControlBarMgr::MoveTab(GAXTabDlgControlBar* pSourceBar, GAXTabDlgCtrl* pSource,
                                     GAXTabDlgControlBar* pTargetBar, long lTabID, long lIndex)
{
    GAXTabDlgCtrl* pTarget = pTargetBar->GetTabDlgCtrl();
    const GAXTabCtrl::tagTab* pTab = pSource ? pSource->TabFromID(lTabID) : nullptr;
    if (!pTarget || !pTab)
        return FALSE;
    GAXTabDlgCtrl::tagResizeDim dim;
    BOOL bResizable = FALSE;
    if (const GAXTabDlgCtrl::tagResizeRecord* pRecord = pSource->ResizeRecordOf(lTabID))
    {
        // The record already holds pixels. The closing FALSE keeps AddTab from taking them for
        // dialog units and scaling them a second time.
        dim = {pRecord->rcPage,    pRecord->lMaxWidth,  pRecord->lMaxHeight,
               pRecord->lMinWidth, pRecord->lMinHeight, FALSE};
        bResizable = pRecord->bResizable;
    }
    // The target may hold the identifier already; then nothing moves.
    if (!pTarget->AddTab(lTabID, lIndex, pTab->strTitle, pTab->bDragEnabled, pTab->nThumbUpID, pTab->nThumbFlyID,
                         pTab->szThumbnail, dim, bResizable, TRUE, TRUE))
        return FALSE;
    if (const GAXTabDlgCtrl::tagTabDlgs* pPages = pSource->DialogTabFromID(lTabID))
    {
        // The target copies the entries and becomes the parent of the page windows. The source
        // list is emptied before DelTab, so a selection change in the source finds no page to hide
        // that the target has just shown.
        pTarget->AttachDialogList(lTabID, pPages);
        pSource->DetachAllDialogs(lTabID);
    }
    pSource->DelTab(lTabID);

    if (pSource->GetTabCount() > 0)
        return TRUE;
    // An emptied bar is only hidden if it still has hidden tabs, which would go with it, or if it
    // is the studio bar, which AddToStudioRequest must be able to find again.
    if (pSource->GetInvisibleTabCount() > 0 || pSourceBar->IsKindOf(RUNTIME_CLASS(GAXStudioBar)))
        pSourceBar->ShowControlBar(FALSE, TRUE);
    else
        DestroyGAXControlBar(pSourceBar); // The source bar is gone from here on.
    return TRUE;
}

// Builds a new floating bar out of sight, gives it a tab control like the source's, moves the tab
// and only then shows the bar. ppNewBar may be null and is written only on success.
BOOL GAXTabDlgControlBarMgr::DropOnDesktop(GAXTabDlgControlBar* pBar, GAXTabDlgCtrl* pTabCtrl, long lTabID,
                                           CPoint ptScreen, BOOL bCheckTabs, GAXTabDlgControlBar** ppNewBar)
{
    if (!IsManaged(pBar) || !pTabCtrl)
        return FALSE;
    if (bCheckTabs)
    {
        // The source bar is included in this check, so a point on any shown tab, even the dragged
        // one, refuses the drop.
        for (const GAXTabDlgControlBar* pOther : TabBars())
        {
            if (pOther->IsWindowVisible() && pOther->GetTabDlgCtrl() && TabAt(*pOther->GetTabDlgCtrl(), ptScreen))
                return FALSE;
        }
    }
    CFrameWnd* pFrame = pBar->GetParentFrame();
    // The parent frame of a floating bar is the mini dock frame around it. The new bar must hang
    // on the frame above, as the mini frame belongs to a bar that may be about to go.
    if (pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pFrame = pFrame->GetParentFrame();
    const GAXTabCtrl::tagTab* pTab = pTabCtrl->TabFromID(lTabID);
    if (!pFrame || !pTab)
        return FALSE;

    // Takes the click's offset within the tab row off the drop point. With a drop at (500, 400), a
    // tab whose left is 60 and a last click at (10, 8), x is 500 - 70 - 13 = 417 and y is 400 - 8
    // - 28 = 364.
    const CPoint ptFrame(ptScreen.x - (pTab->rcTab.left + pTab->ptLastClick.x) - 13,
                         ptScreen.y - pTab->ptLastClick.y - 28);
    auto pNew = std::make_unique<GAXTabDlgControlBar>();
    pNew->SetManager(this);
    constexpr DWORD kStyle = WS_CHILD | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!pNew->Create(GAXControlBar::GetUniqueBarID(pFrame, 256), L"GAXTabDlgControlBar", pFrame, CSize(0, 0), FALSE,
                      FALSE, FALSE, kStyle))
    {
        // The manager was set before Create, so the bar is detached again before the smart pointer
        // deletes it.
        DetachBar(pNew.get());
        return FALSE;
    }
    // Once the window exists the smart pointer lets go, and a later failure must end in
    // DestroyGAXControlBar.
    GAXTabDlgControlBar* pNewBar = pNew.release();
    pNewBar->EnableDocking(0);
    pNewBar->ShowWindow(SW_HIDE);
    pNewBar->FloatControlBar(pFrame, ptFrame, CBRS_ALIGN_TOP);

    GAXTabDlgCtrl* pNewTabs = pNewBar->CreateTabDlgCtrl();
    // Look and drag style are copied before MoveTab, because the source control may no longer
    // exist afterwards.
    if (pNewTabs)
    {
        if (pNewTabs->GetTabPad() != pTabCtrl->GetTabPad())
            pNewTabs->SetTabPad(pTabCtrl->GetTabPad());
        pNewTabs->SetAppearance(pTabCtrl->GetAppearance());
        pNewTabs->SetDragStyle(pTabCtrl->GetDragStyle());
    }
    // A bar that did not get the tab would float empty, out of the user's reach; the tab stays where it was.
    if (!pNewTabs || !MoveTab(pBar, pTabCtrl, pNewBar, lTabID, 0))
    {
        DestroyGAXControlBar(pNewBar);
        return FALSE;
    }
    if (ppNewBar)
        *ppNewBar = pNewBar;
    // The source bar may be gone by now, so only the new bar is used from here on.
    pNewBar->ShowWindow(SW_SHOW);
    if (CWnd* pFloating = FloatingFrameOf(*pNewBar))
    {
        pFloating->ShowWindow(SW_SHOWNA);
        pFloating->UpdateWindow();
    }
    return TRUE;
}

BOOL GAXTabDlgControlBarMgr::AddToStudioRequest(long lTabID, long lIndex)
{
    GAXTabDlgControlBar* pSource = BarWithVisibleTab(lTabID);
    if (!pSource)
        return FALSE;
    // The first studio bar in the list is the one that counts.
    const auto it = std::ranges::find_if(
        m_listBars, [](GAXControlBar* pBar) { return pBar->IsKindOf(RUNTIME_CLASS(GAXStudioBar)); });
    auto* pStudio = it != m_listBars.end() ? static_cast<GAXStudioBar*>(*it) : nullptr;
    if (!pStudio || !pStudio->GetTabDlgCtrl())
        return FALSE;
    GAXTabDlgCtrl* pStudioTabs = pStudio->GetTabDlgCtrl();
    // With -1 and three tabs in the studio bar the index becomes 3, which appends. A tab that is
    // already there is refused by AddTab inside MoveTab.
    if (!DropOnTabCtrl(pSource, pStudio, pSource->GetTabDlgCtrl(), lTabID,
                       lIndex == -1 ? pStudioTabs->GetTabCount() : lIndex))
        return FALSE;
    // A count of one means that the studio bar was empty before this move. MoveTab hides it when
    // its last tab leaves, so it has to be shown again.
    if (pStudioTabs->GetTabCount() == 1)
    {
        CFrameWnd* pFrame = pStudio->GetParentFrame();
        if (pFrame && pFrame->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
            pFrame = pFrame->GetParentFrame();
        if (pFrame)
            pFrame->ShowControlBar(pStudio, TRUE, FALSE);
    }
    return TRUE;
}

// ---- Requests

BOOL GAXTabDlgControlBarMgr::PostMessageW(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // Without a helper window the request is not posted and the caller gets FALSE.
    return m_wndHelper.m_hWnd && ::PostMessageW(m_wndHelper.m_hWnd, nMessage, wParam, lParam);
}

void GAXTabDlgControlBarMgr::RemoveRequests(UINT nMessage)
{
    MSG msg;
    // The equal lower and upper bounds limit the search to this one message, so other messages for
    // the helper stay in the queue.
    while (m_wndHelper.m_hWnd && ::PeekMessageW(&msg, m_wndHelper.m_hWnd, nMessage, nMessage, PM_REMOVE))
    {
        // The end of the program comes through every filter; it must not be lost here.
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            // The quit has just been posted again, so another turn would fetch it once more and
            // the loop would not end.
            break;
        }
    }
}

// The tab control calls this on a button press, so a leftover drop cannot run during the next
// drag.
void GAXTabDlgControlBarMgr::RemoveAllDropRequest()
{
    RemoveRequests(WM_TABDROPREQUEST);
}

void GAXTabDlgControlBarMgr::RemoveAllStudioAddRequest()
{
    RemoveRequests(WM_TABADDTOSTUDIO);
}

// ---- Floating frames

BOOL GAXTabDlgControlBarMgr::SetStickyThreshold(long lPixels)
{
    // A threshold below one pixel is refused and the old value stays.
    if (lPixels < 1)
        return FALSE;
    m_lStickyThreshold = lPixels;
    return TRUE;
}

// Shifts the proposed rectangle so that it lines up with another floating frame, without changing
// its size. The first matching bar in list order wins, even if a later one is nearer. rcSnapped is
// written only when the result is TRUE.
BOOL GAXTabDlgControlBarMgr::ValidateMoveDim(const GAXControlBar* pBar, CRect rcProposed, CRect& rcSnapped) const
{
    if (!pBar || IsFrameSide(*pBar) || m_listBars.IsEmpty())
        return FALSE;
    const long t = m_lStickyThreshold;
    const long L = rcProposed.left, T = rcProposed.top, R = rcProposed.right, B = rcProposed.bottom;
    for (const GAXControlBar* pOther : m_listBars)
    {
        if (pOther == pBar || !pOther->m_hWnd || !pOther->IsWindowVisible() || IsFrameSide(*pOther))
            continue;
        const CWnd* pFrame = FloatingFrameOf(*pOther);
        if (!pFrame || !pFrame->m_hWnd)
            continue;
        const CRect f = pFrame->GetWindowRect();
        long dx = 0, dy = 0;
        // The edges must face each other over a real stretch; rectangles that merely touch at a
        // corner do not overlap here.
        const bool bVertOverlap = B > f.top && T < f.bottom;
        const bool bHorzOverlap = R > f.left && L < f.right;
        // Once two sides meet, the other axis is lined up too if it is near enough: tops first,
        // then bottoms, otherwise no shift.
        const auto alignTopsThenBottoms = [&] {
            return std::abs(f.top - T) <= t ? f.top - T : std::abs(f.bottom - B) <= t ? f.bottom - B : 0;
        };
        const auto alignLeftsThenRights = [&] {
            return std::abs(f.left - L) <= t ? f.left - L : std::abs(f.right - R) <= t ? f.right - R : 0;
        };
        // With a threshold of 10, a right edge at 493 and a frame whose left is 500, dx is 7. If
        // the tops are 104 and 100, dy is -4, and the two frames stand side by side with level
        // tops.
        if (std::abs(f.left - R) <= t && bVertOverlap)
        {
            dx = f.left - R;
            dy = alignTopsThenBottoms();
        }
        else if (std::abs(f.right - L) <= t && bVertOverlap)
        {
            dx = f.right - L;
            dy = alignTopsThenBottoms();
        }
        else if (std::abs(f.bottom - T) <= t && bHorzOverlap)
        {
            dy = f.bottom - T;
            dx = alignLeftsThenRights();
        }
        else if (std::abs(f.top - B) <= t && bHorzOverlap)
        {
            dy = f.top - B;
            dx = alignLeftsThenRights();
        }
        else
        {
            continue;
        }
        rcSnapped = rcProposed;
        rcSnapped.OffsetRect(dx, dy);
        return TRUE;
    }
    return FALSE;
}

// Hands the question to the bar's tab control, which may change lDelta. For a docked bar or
// another kind of bar the result is FALSE and lDelta stays as it is.
BOOL GAXTabDlgControlBarMgr::ValidateResizeWidth(const GAXControlBar* pBar, long& lDelta, int bLeftEdge) const
{
    const auto* pTabBar = dynamic_cast<const GAXTabDlgControlBar*>(pBar);
    if (!pTabBar || IsFrameSide(*pTabBar) || !pTabBar->GetTabDlgCtrl())
        return FALSE;
    return pTabBar->GetTabDlgCtrl()->ValidateResizeWidth(lDelta, bLeftEdge);
}

BOOL GAXTabDlgControlBarMgr::ValidateResizeHeight(const GAXControlBar* pBar, long& lDelta, int bTopEdge) const
{
    const auto* pTabBar = dynamic_cast<const GAXTabDlgControlBar*>(pBar);
    if (!pTabBar || IsFrameSide(*pTabBar) || !pTabBar->GetTabDlgCtrl())
        return FALSE;
    return pTabBar->GetTabDlgCtrl()->ValidateResizeHeight(lDelta, bTopEdge);
}

// The result is a correction to the height and not a height; zero means that nothing needs to
// change.
long GAXTabDlgControlBarMgr::ValidateHeight(const GAXControlBar* pBar) const
{
    const auto* pTabBar = dynamic_cast<const GAXTabDlgControlBar*>(pBar);
    if (!pTabBar || IsFrameSide(*pTabBar) || !pTabBar->GetTabDlgCtrl())
        return 0;
    return pTabBar->GetTabDlgCtrl()->ValidateHeight();
}

BOOL GAXTabDlgControlBarMgr::GetMiniDockFrameDim(CRect& rect, long lTabID) const
{
    // Emptied first, so the caller gets an empty rectangle with FALSE and not its old contents.
    rect.SetRectEmpty();
    const GAXTabDlgControlBar* pBar = GetBarFromTabID(lTabID);
    const CFrameWnd* pFrame = pBar && !IsFrameSide(*pBar) ? pBar->GetParentFrame() : nullptr;
    if (!pFrame)
        return FALSE;
    rect = pFrame->GetWindowRect();
    return TRUE;
}

// ---- Loading

void GAXTabDlgControlBarMgr::KeepResizableCurrentDim(long lTabID, CRect rect)
{
    // Stored by tab and not by bar; a second call for the same tab replaces the first value.
    m_mapKeptPageRects[lTabID] = rect;
}

void GAXTabDlgControlBarMgr::KeepParentMiniDockDim(long lTabID, CSize size)
{
    m_mapKeptFrameSizes[lTabID] = size;
}

void GAXTabDlgControlBarMgr::KeepCurrentSelection(long lTabID)
{
    // The cast keeps the bits, so -1 comes back as -1 when EndLoadState casts it to long.
    m_arrKeptSelections.Add(static_cast<DWORD>(lTabID));
}

BOOL GAXTabDlgControlBarMgr::GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar)
{
    // nBar counts all control bars of the frame, so a valid index may still name a bar of another
    // kind, which is left out.
    if (nBar < 0 || nBar >= pFrame->m_listControlBars.GetCount() ||
        !dynamic_cast<GAXTabDlgControlBar*>(*std::next(pFrame->m_listControlBars.begin(), nBar)))
        return FALSE;
    GAXControlBarMgr::GetDockState(pFrame, state, nBar);
    // The record that the base has just added is the last one. The tag on it is how SetDockState
    // later tells this manager's records from others.
    state.GetRecord(state.m_arrBarInfo.GetSize() - 1).m_strManagerSaved = kManagerTag;
    return TRUE;
}

BOOL GAXTabDlgControlBarMgr::SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord)
{
    if (state.GetRecord(nRecord).m_strManagerSaved != kManagerTag)
        return FALSE;
    return GAXControlBarMgr::SetDockState(pFrame, state, nRecord);
}

void GAXTabDlgControlBarMgr::DynCreateBar(GAXControlBarInfo* pInfo)
{
    // Only a creatable kind of tab-dialog bar; any other record stays without a bar and is passed over.
    const CRuntimeClass* pClass = FindRuntimeClassByName(pInfo->m_strControlRTTI);
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(GAXTabDlgControlBar)))
        return;
    // The cast relies on the IsDerivedFrom test above.
    auto* pBar = static_cast<GAXTabDlgControlBar*>(pClass->CreateObject());
    if (!pBar)
        return;
    pInfo->m_pBar = pBar;
    pBar->SetManager(this);
}

// Applies the kept values in a fixed order: frame sizes, page sizes, selections. A value whose tab
// is in no bar is passed over, and everything is cleared at the end so that the next load starts
// afresh.
void GAXTabDlgControlBarMgr::EndLoadState()
{
    for (const auto& [lTabID, size] : m_mapKeptFrameSizes)
    {
        const GAXTabDlgCtrl* pTabs = GetTabCtrlFromTabID(lTabID);
        // A docked bar has a different kind of parent frame, so its kept size is not applied.
        auto* pFrame = pTabs ? dynamic_cast<GAXMiniDockFrameWnd*>(pTabs->GetParentFrame()) : nullptr;
        if (!pFrame)
            continue;
        const CRect rect = pFrame->GetWindowRect();
        // Only the size is restored; the top left corner stays where the frame is now.
        pFrame->MoveWindow(CRect(rect.TopLeft(), size), TRUE);
    }
    for (const auto& [lTabID, rect] : m_mapKeptPageRects)
    {
        if (GAXTabDlgCtrl* pTabs = GetTabCtrlFromTabID(lTabID))
        {
            if (GAXTabDlgCtrl::tagResizeRecord* pRecord = pTabs->ResizeRecordOf(lTabID))
            {
                // The kept rectangle becomes the size from which the resize limits are worked out.
                pRecord->rcPage = rect;
                pRecord->bResizable = TRUE;
            }
        }
    }
    // A bar whose tabs are all hidden kept -1, which no control holds.
    for (int i = 0; i < m_arrKeptSelections.GetSize(); ++i)
    {
        const long lTabID = static_cast<long>(m_arrKeptSelections[i]);
        GAXTabDlgControlBar* pBar = GetBarFromTabID(lTabID);
        GAXTabDlgCtrl* pTabs = pBar ? pBar->GetTabDlgCtrl() : nullptr;
        if (!pTabs || !pTabs->TabFromID(lTabID))
            continue;
        // The rows follow the bar's width, so the bar takes its place first, or a narrow new bar rotates them.
        if (CFrameWnd* pSite = pBar->GetDockingFrame())
            pSite->RecalcLayout();
        pTabs->SetCurrentSelection(lTabID);
    }
    m_arrKeptSelections.RemoveAll();
    m_mapKeptFrameSizes.clear();
    m_mapKeptPageRects.clear();
}

BOOL GAXTabDlgControlBarMgr::DeleteState(LPCWSTR lpszBarSection)
{
    CWinApp* pApp = AfxGetApp();
    // A section without this manager's tag belongs to someone else and is not touched.
    if (pApp->GetProfileString(lpszBarSection, L"Manager Saved", L"") != kManagerTag)
        return FALSE;
    const CProfileStore& profile = pApp->GetProfileStore();
    const auto remove = [&](LPCWSTR pszCount, LPCWSTR pszFormat) {
        const long lCount = static_cast<int>(pApp->GetProfileInt(lpszBarSection, pszCount, 0));
        for (long i = 0; i < lCount; ++i)
        {
            // For a section named "Bar" and index 0 this gives "Bar\VisibleTab 0" or
            // "Bar\InvisibleTab 0".
            const CString strTab = CString::Formatted(pszFormat, lpszBarSection, i);
            // INT_MIN is the default for a missing entry, so the loop ends at the first gap even
            // if the stored count is larger.
            if (static_cast<int>(pApp->GetProfileInt(strTab, L"lTabID", INT_MIN)) == INT_MIN)
                break;
            profile.DeleteSection(strTab);
        }
    };
    remove(L"lInvisibleTabCount", L"%s\\InvisibleTab %li");
    remove(L"lVisibleTabCount", L"%s\\VisibleTab %li");
    // The bar's own section goes last, because the tab counts are read from it.
    profile.DeleteSection(lpszBarSection);
    return TRUE;
}
