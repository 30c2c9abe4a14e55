/*
 * Shows dialogs as the pages of tabs. The base class keeps the tabs; this class adds for a tab a
 * list of attached dialogs, one of them topmost, and a resize record carried as the tab's user
 * data. Selecting a tab shows its topmost dialog and hides that of the tab before. The lists
 * belong to this control but the dialogs do not, so a page can pass to another control without
 * being created again. Requests that may move a tab out of the bar are posted to the manager and
 * do not run inside the control's own handlers.
 */
#include <OrvelUI/bars/tabs/GAXTabDlgCtrl.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/tabs/GAXStudioBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>
#include <OrvelUI/foundation/GAXDialog.h>
#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/bars/tabs/TabsIds.h>

IMPLEMENT_DYNCREATE(GAXTabDlgCtrl, GAXTabCtrl)

BEGIN_MESSAGE_MAP(GAXTabDlgCtrl, GAXTabCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(GAXTabDlgCtrl::kAddToStudioCommand, &GAXTabDlgCtrl::OnAddTabToStudio)
END_MESSAGE_MAP()

namespace
{
// Takes a null dialog or one without a window, so callers can pass on the result of a lookup
// unchecked.
void ShowPage(GAXDialog* pDlg, int nShow)
{
    if (pDlg && pDlg->m_hWnd)
        pDlg->ShowWindow(nShow);
}
} // namespace

// Frees the lists and their entries but leaves the dialogs alone; registered ones are deleted by
// the manager.
GAXTabDlgCtrl::~GAXTabDlgCtrl()
{
    while (!m_listTabDlgs.IsEmpty())
    {
        tagTabDlgs* pTabDlgs = m_listTabDlgs.RemoveHead();
        FreeDlgTabStruct(&pTabDlgs);
    }
}

// ---- Tabs

BOOL GAXTabDlgCtrl::AddTab(long lID, long lIndex, CString strTitle, int bDragEnabled, UINT nThumbUpID, UINT nThumbFlyID,
                           CSize szThumbnail, tagResizeDim resizeDim, int bResizable, int bSelect, int bVisible)
{
    // Turns dialog units into pixels, four units to a base width and eight to a base height. With
    // base units of 8 by 16, a page of 100 by 50 units becomes 200 by 100 pixels. The rectangle
    // then starts at the origin.
    if (resizeDim.bDlgUnits)
    {
        const LONG nUnits = ::GetDialogBaseUnits();
        const long cx = LOWORD(nUnits), cy = HIWORD(nUnits);
        resizeDim.rect = CRect(0, 0, resizeDim.rect.Width() * cx / 4, resizeDim.rect.Height() * cy / 8);
        const auto scale = [](long& lValue, long lUnit, long lDivisor) {
            // -1 means no limit and must not be scaled: with a width unit of 8 it would become -2
            // and count as a limit.
            if (lValue != -1)
                lValue = lValue * lUnit / lDivisor;
        };
        scale(resizeDim.lMaxWidth, cx, 4);
        scale(resizeDim.lMinWidth, cx, 4);
        scale(resizeDim.lMaxHeight, cy, 8);
        scale(resizeDim.lMinHeight, cy, 8);
    }
    const long cx = resizeDim.rect.Width(), cy = resizeDim.rect.Height();
    // The size must lie within its limits. These checks do not end the call.
    KT_VERIFY(resizeDim.lMaxWidth == -1 || resizeDim.lMaxWidth >= cx);
    KT_VERIFY(resizeDim.lMaxHeight == -1 || resizeDim.lMaxHeight >= cy);
    KT_VERIFY(resizeDim.lMinWidth == -1 || resizeDim.lMinWidth <= cx);
    KT_VERIFY(resizeDim.lMinHeight == -1 || resizeDim.lMinHeight <= cy);

    // Comes from plain operator new and so must go back through ::operator delete, as below. Once
    // the tab is added, ResizeRecordOf finds the record as its user data.
    auto* pRecord = static_cast<tagResizeRecord*>(::operator new(sizeof(tagResizeRecord)));
    *pRecord = {bResizable,           resizeDim.rect,      resizeDim.lMaxWidth,
                resizeDim.lMaxHeight, resizeDim.lMinWidth, resizeDim.lMinHeight};
    const BOOL bAdded = GAXTabCtrl::AddTab(lID, lIndex, std::move(strTitle), bDragEnabled, nThumbUpID, nThumbFlyID,
                                           szThumbnail, pRecord, bSelect, bVisible);
    // A refused tab never took the record.
    if (!bAdded)
        ::operator delete(pRecord);
    return bAdded;
}

// Shown and hidden tabs are kept apart by the base, each with its own lookup. Null comes back for
// an unknown tab, so callers must test the result.
GAXTabDlgCtrl::tagResizeRecord* GAXTabDlgCtrl::ResizeRecordOf(long lTabID) const
{
    if (TabFromID(lTabID))
        return static_cast<tagResizeRecord*>(GetUserData(lTabID));
    if (InvisibleTabFromID(lTabID))
        return static_cast<tagResizeRecord*>(GetInvisibleUserData(lTabID));
    return nullptr;
}

// Drops the tab's list of pages, not its resize record; the dialogs themselves live on.
void GAXTabDlgCtrl::RemoveRecord(long lTabID)
{
    POSITION pos = nullptr;
    long lIndex = 0;
    if (tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID, pos, lIndex))
    {
        m_listTabDlgs.RemoveAt(pos);
        FreeDlgTabStruct(&pTabDlgs);
    }
}

BOOL GAXTabDlgCtrl::DelTab(long lID)
{
    // The page list outlasts the base call, so a selection change made there can still find the
    // old page and hide it.
    if (GAXTabCtrl::DelTab(lID))
    {
        RemoveRecord(lID);
        return TRUE;
    }
    if (GAXTabDlgControlBar* pBar = ParentBar(); pBar && pBar->IsWindowVisible())
        pBar->RefreshBar();
    return FALSE;
}

BOOL GAXTabDlgCtrl::DelInvisibleTab(long lID)
{
    if (!GAXTabCtrl::DelInvisibleTab(lID))
        return FALSE;
    RemoveRecord(lID);
    return TRUE;
}

BOOL GAXTabDlgCtrl::HideTab(long lID)
{
    if (!GAXTabCtrl::HideTab(lID))
        return FALSE;
    auto* pParent = dynamic_cast<GAXControlBar*>(GetParent());
    // With its last shown tab gone the whole bar is hidden; otherwise it is only refreshed. The
    // page list is kept, so the tab still has its pages when ShowTab brings it back.
    if (GetTabCount() == 0 && pParent)
        pParent->ShowControlBar(FALSE, FALSE);
    else if (GAXTabDlgControlBar* pBar = ParentBar(); pBar && pBar->IsWindowVisible())
        pBar->RefreshBar();
    return TRUE;
}

BOOL GAXTabDlgCtrl::ShowTab(long lID, long lIndex)
{
    if (!GAXTabCtrl::ShowTab(lID, lIndex))
        return FALSE;
    // A count of one means that this is the first shown tab, so the bar that HideTab put away must
    // appear again.
    if (auto* pParent = dynamic_cast<GAXControlBar*>(GetParent()); pParent && GetTabCount() == 1)
        pParent->ShowControlBar(TRUE, FALSE);
    if (GAXTabDlgControlBar* pBar = ParentBar(); pBar && pBar->IsWindowVisible())
        pBar->RefreshBar();
    return TRUE;
}

// ---- Pages

GAXTabDlgCtrl::tagTabDlgs* GAXTabDlgCtrl::DialogTabFromID(long lTabID) const
{
    POSITION pos = nullptr;
    long lIndex = 0;
    return DialogTabFromID(lTabID, pos, lIndex);
}

// On a hit pos is the place of the entry, fit for RemoveAt, and lIndex its number from zero. On a
// miss pos is null and lIndex is -1.
GAXTabDlgCtrl::tagTabDlgs* GAXTabDlgCtrl::DialogTabFromID(long lTabID, POSITION& pos, long& lIndex) const
{
    lIndex = 0;
    for (pos = m_listTabDlgs.GetHeadPosition(); pos; ++lIndex)
    {
        // GetNext moves pos on before the identifier is compared, so the place of the current
        // entry is noted first.
        const POSITION posThis = pos;
        tagTabDlgs* pTabDlgs = m_listTabDlgs.GetNext(pos);
        if (pTabDlgs->lTabID == lTabID)
        {
            pos = posThis;
            return pTabDlgs;
        }
    }
    lIndex = -1;
    return nullptr;
}

// Takes a null list, so the result of DialogTabFromID can be passed in directly.
GAXTabDlgCtrl::tagDlg* GAXTabDlgCtrl::DialogFromID(const tagTabDlgs* pTabDlgs, long lDlgID)
{
    if (!pTabDlgs)
        return nullptr;
    for (tagDlg* pDlg : pTabDlgs->listDlgs)
    {
        if (pDlg->lDlgID == lDlgID)
            return pDlg;
    }
    return nullptr;
}

GAXDialog* GAXTabDlgCtrl::GetDlgFromID(long lTabID, long lDlgID) const
{
    const tagDlg* pDlg = DialogFromID(DialogTabFromID(lTabID), lDlgID);
    return pDlg ? pDlg->pDlg : nullptr;
}

// The index counts the tab's pages in the order in which they were attached, since Attach adds at
// the tail.
GAXDialog* GAXTabDlgCtrl::GetDlgFromIndex(long lTabID, long lIndex) const
{
    const tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    const POSITION pos = pTabDlgs ? pTabDlgs->listDlgs.FindIndex(lIndex) : nullptr;
    return pos ? pTabDlgs->listDlgs.GetAt(pos)->pDlg : nullptr;
}

// Null for a tab without pages, and also after DetachAllDialogs, which leaves an empty list.
GAXDialog* GAXTabDlgCtrl::GetDlgTopMost(long lTabID) const
{
    const tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    return pTabDlgs ? GetDlgFromID(lTabID, pTabDlgs->lTopMostDlgID) : nullptr;
}

long GAXTabDlgCtrl::GetDlgCount(long lTabID) const
{
    const tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    return pTabDlgs ? pTabDlgs->listDlgs.GetCount() : 0;
}

CWnd* GAXTabDlgCtrl::GetDlgCtrl(long lTabID, long lDlgID, UINT nCtrlID) const
{
    const GAXDialog* pDlg = GetDlgFromID(lTabID, lDlgID);
    return pDlg && pDlg->m_hWnd ? pDlg->GetDlgItem(nCtrlID) : nullptr;
}

// Deletes the entries and the list, not the dialogs, and sets the caller's pointer to null so that
// it cannot be used again.
void GAXTabDlgCtrl::FreeDlgTabStruct(tagTabDlgs** ppTabDlgs)
{
    if (!ppTabDlgs || !*ppTabDlgs)
        return;
    for (tagDlg* pDlg : (*ppTabDlgs)->listDlgs)
        delete pDlg;
    delete *ppTabDlgs;
    *ppTabDlgs = nullptr;
}

BOOL GAXTabDlgCtrl::AttachDialog(long lTabID, long lDlgID, const GAXDialog* pDlg)
{
    return Attach(lTabID, lDlgID, pDlg, true);
}

BOOL GAXTabDlgCtrl::AttachInvisibleDialog(long lTabID, long lDlgID, const GAXDialog* pDlg)
{
    return Attach(lTabID, lDlgID, pDlg, false);
}

// Adds a page to a tab and makes it topmost. The tab must be in the shown or the hidden set, as
// bVisibleTab says, and a dialog identifier may occur once within a tab.
BOOL GAXTabDlgCtrl::Attach(long lTabID, long lDlgID, const GAXDialog* pConstDlg, bool bVisibleTab)
{
    auto* pDlg = const_cast<GAXDialog*>(pConstDlg);
    if (!pDlg || !(bVisibleTab ? TabFromID(lTabID) != nullptr : InvisibleTabFromID(lTabID) != nullptr))
        return FALSE;
    tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    if (DialogFromID(pTabDlgs, lDlgID))
        return FALSE;

    // The window comes before any list entry, so a failed creation leaves the lists as they were.
    // A dialog that already has a window only changes its parent.
    if (pDlg->m_hWnd)
        pDlg->SetParent(this);
    else if (!pDlg->Create(this, WS_CHILD, WS_POPUP | WS_VISIBLE) || !pDlg->m_hWnd)
        return FALSE; // The page's template has been reported; a page without a window is no page.

    const bool bNewRecord = pTabDlgs == nullptr;
    if (bNewRecord)
        pTabDlgs = new tagTabDlgs{lTabID, -1, {}};
    pDlg->MoveWindow(m_rcPage, TRUE);
    pTabDlgs->listDlgs.AddTail(new tagDlg{lDlgID, pDlg});
    if (bNewRecord)
        m_listTabDlgs.AddTail(pTabDlgs);

    // A new list starts with -1 as its topmost page, so its first page normally takes this branch.
    if (pTabDlgs->lTopMostDlgID != lDlgID)
    {
        long lSelected = -1;
        if (GetCurrentSelection(lSelected) && lSelected == lTabID && bVisibleTab)
        {
            // The old page has to be looked up before lTopMostDlgID changes below. One dialog may
            // be attached under two identifiers, and hiding it as the old page would then hide the
            // new one.
            GAXDialog* pPrevious = GetDlgFromID(lTabID, pTabDlgs->lTopMostDlgID);
            ShowPage(pDlg, SW_SHOWNA);
            if (pPrevious != pDlg)
                ShowPage(pPrevious, SW_HIDE);
        }
        else
        {
            ShowPage(pDlg, SW_HIDE);
        }
        pTabDlgs->lTopMostDlgID = lDlgID;
    }
    return TRUE;
}

// Copies another control's list and takes over the page windows. The source keeps its own entries,
// which MoveTab then clears with DetachAllDialogs.
BOOL GAXTabDlgCtrl::AttachDialogList(long lTabID, const tagTabDlgs* pList)
{
    // The tab must already be shown here and must not have pages yet, so AddTab comes first.
    if (!KT_VERIFY(pList && TabFromID(lTabID)) || !KT_VERIFY(!DialogTabFromID(lTabID)))
        return FALSE;
    auto* pTabDlgs = new tagTabDlgs{lTabID, pList->lTopMostDlgID, {}};
    for (const tagDlg* pDlg : pList->listDlgs)
    {
        pTabDlgs->listDlgs.AddTail(new tagDlg(*pDlg));
        if (pDlg->pDlg && pDlg->pDlg->m_hWnd)
            pDlg->pDlg->SetParent(this);
    }
    m_listTabDlgs.AddTail(pTabDlgs);
    // ClientAreaChanged walks m_listTabDlgs, so the new list has to be in it by now for its pages
    // to get their size.
    ClientAreaChanged(m_rcPage);

    long lSelected = -1;
    // The tab may have been selected in AddTab, when it had no pages to show, so the right page is
    // brought up here.
    if (GetCurrentSelection(lSelected) && lSelected == lTabID)
    {
        for (const tagDlg* pDlg : pTabDlgs->listDlgs)
            ShowPage(pDlg->pDlg, pDlg->lDlgID == pTabDlgs->lTopMostDlgID ? SW_SHOWNA : SW_HIDE);
    }
    return TRUE;
}

// Empties the list but leaves it in place under its tab; DelTab removes it later. The dialogs and
// their windows are not touched.
void GAXTabDlgCtrl::DetachAllDialogs(long lTabID)
{
    tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    if (!KT_VERIFY(pTabDlgs))
        return;
    for (tagDlg* pDlg : pTabDlgs->listDlgs)
        delete pDlg;
    pTabDlgs->listDlgs.RemoveAll();
    pTabDlgs->lTopMostDlgID = -1;
}

// TRUE means that the topmost page has changed. For a page that is already on top, only its
// command states are updated and the result is FALSE.
BOOL GAXTabDlgCtrl::MakeDlgTopMost(long lTabID, long lDlgID)
{
    tagTabDlgs* pTabDlgs = DialogTabFromID(lTabID);
    tagDlg* pDlg = DialogFromID(pTabDlgs, lDlgID);
    if (!pDlg)
        return FALSE;
    if (pTabDlgs->lTopMostDlgID == lDlgID)
    {
        if (pDlg->pDlg && pDlg->pDlg->m_hWnd)
            pDlg->pDlg->DoUpdateCmdUI(FALSE);
        return FALSE;
    }
    long lSelected = -1;
    // On a tab that is not selected only the identifier is stored; CurrentSelectionChanged shows
    // the page when the tab is chosen.
    if (GetCurrentSelection(lSelected) && lSelected == lTabID)
    {
        GAXDialog* pPrevious = GetDlgFromID(lTabID, pTabDlgs->lTopMostDlgID);
        // Command states are updated before the page is shown, so its controls do not first appear
        // in an old state.
        if (pDlg->pDlg && pDlg->pDlg->m_hWnd)
            pDlg->pDlg->DoUpdateCmdUI(FALSE);
        ShowPage(pDlg->pDlg, SW_SHOWNA);
        if (pPrevious != pDlg->pDlg)
            ShowPage(pPrevious, SW_HIDE);
    }
    pTabDlgs->lTopMostDlgID = lDlgID;
    return TRUE;
}

// Finds the child window that reaches furthest down, in the dialog's client coordinates. Hidden
// children count too, and of two equal bottoms the first wins. Without a child, rect is left
// alone.
BOOL GAXTabDlgCtrl::GetLowestControlInYAxis(long lTabID, CRect& rect) const
{
    const GAXDialog* pDlg = GetDlgTopMost(lTabID);
    if (!pDlg || !pDlg->m_hWnd)
        return FALSE;
    bool bFound = false;
    for (HWND hChild = ::GetWindow(pDlg->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CRect rcChild;
        ::GetWindowRect(hChild, &rcChild);
        ::MapWindowPoints(nullptr, pDlg->m_hWnd, reinterpret_cast<POINT*>(&rcChild), 2);
        // The first child is taken without a comparison, since rect may hold anything on entry.
        if (!bFound || rcChild.bottom > rect.bottom)
            rect = rcChild;
        bFound = true;
    }
    return bFound;
}

// Makes the present page size the base for the resize limits of all tabs, hidden ones included.
BOOL GAXTabDlgCtrl::RecalculateTabResizeDims()
{
    for (const TabList* pList : {&m_visibleTabs, &m_invisibleTabs})
    {
        for (const tagTab* pTab : *pList)
        {
            if (auto* pRecord = static_cast<tagResizeRecord*>(pTab->pUserData))
                pRecord->rcPage = m_rcPage;
        }
    }
    return TRUE;
}

// ---- What the base asks

void GAXTabDlgCtrl::CurrentSelectionChanged(long lOldID, long lNewID)
{
    GAXDialog* pNew = GetDlgTopMost(lNewID);
    GAXDialog* pOld = GetDlgTopMost(lOldID);
    // The new page appears before the old one goes, so the area does not stay bare in between. A
    // dialog that serves both tabs is not hidden.
    ShowPage(pNew, SW_SHOWNA);
    if (pOld != pNew)
        ShowPage(pOld, SW_HIDE);
    if (GetTabCount() > 0)
        RefreshParentBar();
}

// Pages that are not on view are moved as well, so they already fit when they are shown.
void GAXTabDlgCtrl::ClientAreaChanged(CRect rcPage)
{
    for (const tagTabDlgs* pTabDlgs : m_listTabDlgs)
    {
        for (const tagDlg* pDlg : pTabDlgs->listDlgs)
        {
            if (pDlg->pDlg && pDlg->pDlg->m_hWnd)
                pDlg->pDlg->MoveWindow(rcPage, TRUE);
        }
    }
}

void GAXTabDlgCtrl::ModifyDragRect(CRect& rect)
{
    const auto* pBar = dynamic_cast<const GAXControlBar*>(GetParent());
    long lSelected = -1;
    CRect rcLowest;
    // For a docked bar the drag outline ends just below the lowest control. With the page top at
    // 24 and that control's bottom at 200, it ends at 24 + 200 + 3 = 227.
    if (pBar && pBar->IsDocked() && GetCurrentSelection(lSelected) && lSelected != -1 &&
        GetLowestControlInYAxis(lSelected, rcLowest))
        rect.bottom = m_rcPage.top + rcLowest.bottom + 3;
}

// Draws the child controls of the topmost page into the drag image one at a time, each at its
// place within rcPage. The dialog's own background is not drawn here.
void GAXTabDlgCtrl::ModifyFullWindowDragImage(const tagTab* /*pTab*/, CDC* pDC, CRect rcPage)
{
    long lSelected = -1;
    const GAXDialog* pDlg = GetCurrentSelection(lSelected) ? GetDlgTopMost(lSelected) : nullptr;
    if (!pDlg || !pDlg->m_hWnd || !pDC)
        return;
    for (HWND hChild = ::GetWindow(pDlg->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        CRect rcChild;
        ::GetWindowRect(hChild, &rcChild);
        ::MapWindowPoints(nullptr, pDlg->m_hWnd, reinterpret_cast<POINT*>(&rcChild), 2);
        const HDC hChildDC = ::GetDC(hChild);
        if (!hChildDC)
            continue;
        ::SendMessageW(hChild, WM_PAINT, reinterpret_cast<WPARAM>(hChildDC), 0);
        ::BitBlt(pDC->m_hDC, rcPage.left + rcChild.left, rcPage.top + rcChild.top, rcChild.Width(), rcChild.Height(),
                 hChildDC, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hChildDC);
    }
}

// Only the tab's identifier is posted. The manager reads the drop point from this control through
// GetLastDropPos when the request arrives.
void GAXTabDlgCtrl::DropRequest(long lID)
{
    if (GAXTabDlgControlBarMgr* pManager = Manager())
        pManager->PostMessageW(WM_TABDROPREQUEST, 0, lID);
}

// ---- Resize limits

BOOL GAXTabDlgCtrl::ValidateResize(long& lDelta, int bLeadingEdge, bool bWidth)
{
    // TRUE means that lDelta was replaced, not that it was acceptable. Nothing is limited without
    // a selected tab that has a record.
    long lSelected = -1;
    const tagResizeRecord* pRecord =
        GetCurrentSelection(lSelected) && lSelected != -1 ? ResizeRecordOf(lSelected) : nullptr;
    if (!pRecord)
        return FALSE;
    const CRect rcPage(pRecord->rcPage);
    const long h = bWidth ? rcPage.Width() : rcPage.Height();
    const long lMax = bWidth ? pRecord->lMaxWidth : pRecord->lMaxHeight;
    const long lMin = bWidth ? pRecord->lMinWidth : pRecord->lMinHeight;
    // At the leading edge a positive delta makes the page smaller. With a width of 200, a minimum
    // of 150 and a delta of 80, the new width would be 120, so the delta becomes 200 - 150 = 50.
    const long lNew = bLeadingEdge ? h - lDelta : h + lDelta;
    // A delta of zero counts as shrinking at either edge.
    const bool bShrinks = bLeadingEdge ? lDelta >= 0 : lDelta < 1;
    if ((bShrinks && lMin == -1) || (!bShrinks && lMax == -1))
        return FALSE;
    if (lMax != -1 && lNew > lMax)
    {
        lDelta = h - lMax;
        if (lMin != -1 && lNew < lMin)
            lDelta = h - lMin;
        return TRUE;
    }
    if (lMin != -1 && lNew < lMin)
    {
        lDelta = h - lMin;
        return TRUE;
    }
    return FALSE;
}

BOOL GAXTabDlgCtrl::ValidateResizeWidth(long& lDelta, int bLeftEdge)
{
    return ValidateResize(lDelta, bLeftEdge, true);
}

BOOL GAXTabDlgCtrl::ValidateResizeHeight(long& lDelta, int bTopEdge)
{
    return ValidateResize(lDelta, bTopEdge, false);
}

// Gives the signed change that brings the page height back within its limits, and needs both of
// them. With limits of 150 and 250, a height of 120 gives 30 and a height of 300 gives -50.
long GAXTabDlgCtrl::ValidateHeight()
{
    long lSelected = -1;
    const tagResizeRecord* pRecord =
        GetCurrentSelection(lSelected) && lSelected != -1 ? ResizeRecordOf(lSelected) : nullptr;
    if (!pRecord || pRecord->lMaxHeight == -1 || pRecord->lMinHeight == -1)
        return 0;
    const long h = pRecord->rcPage.bottom - pRecord->rcPage.top;
    if (h < pRecord->lMinHeight)
        return pRecord->lMinHeight - h;
    if (h > pRecord->lMaxHeight)
        return pRecord->lMaxHeight - h;
    return 0;
}

// ---- The bar and its manager

GAXTabDlgControlBar* GAXTabDlgCtrl::ParentBar() const
{
    // Without a window there is no parent to ask. The result is also null if the parent is not a
    // tab-dialog bar, so callers must test it.
    return m_hWnd ? dynamic_cast<GAXTabDlgControlBar*>(GetParent()) : nullptr;
}

GAXTabDlgControlBarMgr* GAXTabDlgCtrl::Manager() const
{
    const GAXTabDlgControlBar* pBar = ParentBar();
    return pBar ? pBar->GetManager() : nullptr;
}

void GAXTabDlgCtrl::RefreshParentBar()
{
    if (GAXTabDlgControlBar* pBar = GetTabCount() > 0 ? ParentBar() : nullptr)
        pBar->RefreshBar();
}

BOOL GAXTabDlgCtrl::OnEraseBkgnd(CDC* pDC)
{
    // The pages cover this area themselves, so it is left out of the drawing. TRUE tells Windows
    // that no further erasing is needed, which avoids flicker.
    pDC->ExcludeClipRect(m_rcPage);
    return TRUE;
}

void GAXTabDlgCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A drop left over from an earlier drag is withdrawn before the base handles the new press, or
    // it could run in the middle of that drag.
    if (GAXTabDlgControlBarMgr* pManager = Manager())
        pManager->RemoveAllDropRequest();
    GAXTabCtrl::OnLButtonDown(nFlags, point);
}

// Offers the studio command only if the manager has a studio bar and this control is not in it
// already.
void GAXTabDlgCtrl::AppendInContextMenu(CMenu& menu) const
{
    const GAXTabDlgControlBar* pBar = ParentBar();
    GAXTabDlgControlBarMgr* pManager = pBar ? pBar->GetManager() : nullptr;
    if (!pManager || pBar->IsKindOf(RUNTIME_CLASS(GAXStudioBar)))
        return;
    bool bHasStudio = false;
    for (long i = 0; i < pManager->GetBarCount() && !bHasStudio; ++i)
        bHasStudio = pManager->BarFromIndex(i)->IsKindOf(RUNTIME_CLASS(GAXStudioBar));
    if (!bHasStudio)
        return;
    // An earlier request that is still waiting is withdrawn before the user can choose the command
    // again.
    pManager->RemoveAllStudioAddRequest();
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAddToStudioCommand, ExtractRight(GAXLoadString(IDS_GAX_ADD_TO_STUDIO)));
}

// Posted and not called directly: moving the last tab can destroy this bar, and with it the
// control whose handler is running.
void GAXTabDlgCtrl::OnAddTabToStudio()
{
    if (GAXTabDlgControlBarMgr* pManager = Manager())
        pManager->PostMessageW(WM_TABADDTOSTUDIO, 0, m_lContextTabID);
}
