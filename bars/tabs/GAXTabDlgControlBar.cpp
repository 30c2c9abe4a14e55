/*
 * Implements a dockable bar that hosts one child tab control, and the record that carries its
 * tabs, pages and sizes to and from the application profile. The tab control is created on demand,
 * so most bar methods do nothing or report failure until it exists. Saving runs from the live
 * control through GetBarInfo into the record and then SaveState; restoring runs LoadState first
 * and then SetBarInfo, which rebuilds the control. A manager, when set, is told of the bar,
 * receives dropped tabs and supplies the dialogs that restored tabs show. The record owns its tab
 * entries, while the bar only reads them.
 */
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/tabs/GAXDockContext.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>
#include <OrvelUI/bars/tabs/GAXTabDlgCtrl.h>
#include <OrvelUI/foundation/GAXDialog.h>

// MFC uses these names to create the objects when it reads an archive, so renaming either class
// breaks archives written under the old name.
IMPLEMENT_SERIAL(GAXTabDlgControlBar, GAXControlBar, VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(GAXTabDlgControlBarInfo, GAXControlBarInfo, VERSIONABLE_SCHEMA)

BEGIN_MESSAGE_MAP(GAXTabDlgControlBar, GAXControlBar)
    ON_WM_SIZE()
    ON_WM_CAPTURECHANGED()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
// True only for the four dock bars on the frame's edges. A floating bar has another dock bar ID
// and gives false, which OnSize relies on.
bool IsFrameSide(UINT nDockBarID)
{
    return nDockBarID == AFX_IDW_DOCKBAR_TOP || nDockBarID == AFX_IDW_DOCKBAR_BOTTOM ||
           nDockBarID == AFX_IDW_DOCKBAR_LEFT || nDockBarID == AFX_IDW_DOCKBAR_RIGHT;
}

// Turns the control's success flag and out parameter into one value, with -1 for no selection.
// Callers test for -1 before they ask for a record, title or page.
long CurrentTab(const GAXTabDlgCtrl& tabs)
{
    long lID = -1;
    return tabs.GetCurrentSelection(lID) ? lID : -1;
}
} // namespace

GAXTabDlgControlBar::~GAXTabDlgControlBar()
{
    // The member is cleared before the control is deleted, so anything that calls back into the
    // bar during the deletion finds no control instead of a half-destroyed one.
    delete std::exchange(m_pTabCtrl, nullptr);
    if (m_pManager)
        m_pManager->DetachBar(this);
}

// Moves the bar from one manager to another. The old manager is told while m_pManager still points
// to it, and the new one only after the member is updated. Null just detaches. Passing the same
// manager again skips the detach but calls AttachBar once more.
void GAXTabDlgControlBar::SetManager(GAXTabDlgControlBarMgr* pManager)
{
    if (m_pManager && m_pManager != pManager)
        m_pManager->DetachBar(this);
    m_pManager = pManager;
    if (pManager)
        pManager->AttachBar(this);
}

// Creates the control on the first call and returns the same one afterwards. The bar must already
// have a window, as that is the control's parent. The bar keeps ownership, so callers must not
// delete the result.
GAXTabDlgCtrl* GAXTabDlgControlBar::CreateTabDlgCtrl()
{
    if (!KT_VERIFY(m_hWnd))
        return nullptr;
    if (!m_pTabCtrl)
    {
        m_pTabCtrl = new GAXTabDlgCtrl;
        if (!m_pTabCtrl->Create(this, m_rcClient, WS_CHILD | WS_VISIBLE, kTabCtrlID))
        {
            // Clearing the member on failure lets a later call try again, and keeps the other
            // methods from using a control that has no window.
            delete std::exchange(m_pTabCtrl, nullptr);
            return nullptr;
        }
        m_pTabCtrl->SetWindowText(L"GAXTabCtrl");
        // m_rcClient is filled by ClientAreaChanged, so it is still empty if no size has arrived
        // yet. The control then takes the bar's present client area.
        if (m_rcClient.IsRectEmpty())
            m_pTabCtrl->MoveWindow(GetClientRect(), TRUE);
    }
    return m_pTabCtrl;
}

void GAXTabDlgControlBar::ClientAreaChanged(CRect rcClient)
{
    // The area is kept even with no control to move, because CreateTabDlgCtrl uses it as the
    // starting rectangle. An area without width or height is stored but not applied, so the
    // control keeps its last real size.
    m_rcClient = rcClient;
    if (m_pTabCtrl && m_pTabCtrl->m_hWnd && rcClient.Width() > 0 && rcClient.Height() > 0)
        m_pTabCtrl->MoveWindow(rcClient, TRUE);
}

// Brings the floating frame and the bar's title into line with the selected tab. A docked bar has
// no mini frame, so the cast gives null and only the title changes. With no tab selected the title
// stays as it was.
void GAXTabDlgControlBar::RefreshBar()
{
    if (!m_hWnd || !m_pTabCtrl || !m_pTabCtrl->m_hWnd)
        return;
    auto* pFrame = dynamic_cast<GAXMiniDockFrameWnd*>(GetParentFrame());
    const long lCurrent = CurrentTab(*m_pTabCtrl);
    if (lCurrent != -1)
    {
        if (const auto* pRecord = m_pTabCtrl->ResizeRecordOf(lCurrent); pRecord && pFrame)
        {
            // MFS_MOVEFRAME makes a drag on the frame's edge move the window instead of resizing
            // it, so it is removed for a resizable page and set for a fixed one.
            if (pRecord->bResizable)
                pFrame->ModifyStyle(MFS_MOVEFRAME, 0);
            else
                pFrame->ModifyStyle(0, MFS_MOVEFRAME);
        }
        // A tab label may span lines, but a title has only one: "Find\r\nResults" becomes "Find
        // Results".
        CString strTitle = m_pTabCtrl->GetTabTitle(lCurrent);
        strTitle.Remove(L'\r');
        strTitle.Replace(L"\n", L" ");
        SetTitle(strTitle);
    }
    if (pFrame)
        pFrame->RecalcLayout(TRUE);
}

// Hides the tab and, when it was the last visible one, the bar too. Returns FALSE if there is no
// control or the control refuses, and then the bar is left alone.
BOOL GAXTabDlgControlBar::HideTab(long lTabID)
{
    if (!m_pTabCtrl)
        return FALSE;
    const int nBefore = m_pTabCtrl->GetTabCount();
    if (!m_pTabCtrl->HideTab(lTabID))
        return FALSE;
    if (nBefore > 0 && m_pTabCtrl->GetTabCount() == 0)
        ShowControlBar(FALSE, TRUE);
    return TRUE;
}

// Counterpart of HideTab: the bar is shown only when the visible count goes from 0 to 1. A hidden
// bar that already has visible tabs stays hidden when another is added.
BOOL GAXTabDlgControlBar::ShowTab(long lTabID, long lIndex)
{
    if (!m_pTabCtrl)
        return FALSE;
    const int nBefore = m_pTabCtrl->GetTabCount();
    if (!m_pTabCtrl->ShowTab(lTabID, lIndex))
        return FALSE;
    if (nBefore == 0 && m_pTabCtrl->GetTabCount() == 1)
        ShowControlBar(TRUE, TRUE);
    return TRUE;
}

BOOL GAXTabDlgControlBar::TabVisible(long lTabID, int& bVisible)
{
    // Without a control the result is FALSE and bVisible is left untouched, so callers must check
    // the result before reading it.
    return m_pTabCtrl && m_pTabCtrl->TabVisible(lTabID, bVisible) != 0;
}

void GAXTabDlgControlBar::DropRequest(GAXTabDlgCtrl* pTabCtrl, long lTabID, CPoint ptScreen)
{
    if (m_pManager)
        m_pManager->DropRequest(this, pTabCtrl, lTabID, ptScreen);
}

int GAXTabDlgControlBar::GetTabPad() const
{
    return m_pTabCtrl ? m_pTabCtrl->GetTabPad() : 0;
}

void GAXTabDlgControlBar::SetTabPad(int bPad)
{
    if (m_pTabCtrl && m_pTabCtrl->GetTabPad() != bPad)
        m_pTabCtrl->SetTabPad(bPad);
}

BOOL GAXTabDlgControlBar::RecalculateTabResizeDims()
{
    return m_pTabCtrl ? m_pTabCtrl->RecalculateTabResizeDims() : FALSE;
}

// Only the topmost page of the selected tab is updated, so pages behind it get no command updates
// from here.
void GAXTabDlgControlBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHandler)
{
    if (!m_pTabCtrl || !m_pTabCtrl->m_hWnd)
        return;
    const long lCurrent = CurrentTab(*m_pTabCtrl);
    long lIndex = -1;
    if (lCurrent == -1 || !m_pTabCtrl->GetPosition(lCurrent, lIndex))
        return;
    // A tab need not have a page.
    if (GAXDialog* pDlg = m_pTabCtrl->GetDlgTopMost(lCurrent); pDlg && pDlg->m_hWnd)
    {
        pDlg->OnUpdateStatusBar();
        pDlg->DoUpdateCmdUI(bDisableIfNoHandler);
    }
}

// Works out the size a floating frame needs for the selected tab. The default size is set first
// and stands whenever nothing better is known. The result is FALSE only when the control exists
// but no tab is selected or the selected one has no resize record.
BOOL GAXTabDlgControlBar::QueryDesiredMiniDockFrameWndDim(const GAXMiniDockFrameWnd* pFrame, CSize* pSize)
{
    *pSize = kDefaultFloatingSize;
    const auto* pContext = dynamic_cast<const GAXDockContext*>(m_pDockContext);
    if (!pContext || !m_pTabCtrl || !m_pTabCtrl->m_hWnd)
        return TRUE;
    const long lCurrent = CurrentTab(*m_pTabCtrl);
    const GAXTabDlgCtrl::tagResizeRecord* pRecord = lCurrent != -1 ? m_pTabCtrl->ResizeRecordOf(lCurrent) : nullptr;
    if (!pRecord)
        return FALSE;
    const CSize szFrame = pFrame ? pFrame->GetWindowRect().Size() : CSize();
    // While the dock context is in any mode but Idle, a resizable page accepts the size the frame
    // already has, so the frame is not snapped back to the stored page size.
    if (pRecord->bResizable && pContext->GetMode() != GAXDockContext::Idle)
    {
        *pSize = szFrame;
        return TRUE;
    }
    // The control grows to fit the page. The frame adds its own borders and the bar's, which are measured afresh,
    // since a frame that has just been made does not yet hold the bar at its size.
    m_pTabCtrl->SetWndDimFromClientDim(CRect(pRecord->rcPage));
    // Read after the control has been resized, so it includes the tabs and borders around the
    // page. If the control needs 300x200, and the bar's window is 310x215 around a client area of
    // 304x205, the bar adds 6x10 and the frame's content is 306x210. CalcBorders then enlarges
    // that by the frame's own borders.
    const CSize szNeeded = m_pTabCtrl->GetWindowRect().Size();
    CRect rcFrame(CPoint(), szNeeded + (GetWindowRect().Size() - GetClientRect().Size()));
    if (pFrame)
        CMiniFrameWnd::CalcBorders(&rcFrame, pFrame->GetStyle(), pFrame->GetExStyle());
    *pSize = rcFrame.Size();
    return TRUE;
}

bool GAXTabDlgControlBar::SizesFloatingFrame() const
{
    return true;
}

// Hides the bar first and then its tabs, so the tabs do not vanish one by one on screen. False
// means there was no window or control to close.
bool GAXTabDlgControlBar::CloseFloatingFrame()
{
    if (!m_hWnd || !m_pTabCtrl)
        return false;
    ShowControlBar(FALSE, FALSE);
    // Each tab can be shown again by its identifier. A tab that refuses to hide ends it.
    while (m_pTabCtrl->GetTabCount() > 0)
    {
        // Calls the control directly, because the bar's own HideTab would hide the already hidden
        // bar again at the last tab. Working from the end leaves the indexes of the remaining tabs
        // unchanged.
        if (!m_pTabCtrl->HideTab(m_pTabCtrl->IDFromIndex(m_pTabCtrl->GetTabCount() - 1)))
            break;
    }
    return true;
}

CDockContext* GAXTabDlgControlBar::CreateDockContext()
{
    // The context is given the manager the bar has at this moment, which is null if SetManager has
    // not been called yet.
    return new GAXDockContext(this, m_pManager);
}

// Fits the control to the new area, then remembers the page size of a resizable tab. The order
// matters: GetClientDim must be read after the control has moved.
void GAXTabDlgControlBar::OnSize(UINT nType, int cx, int cy)
{
    GAXControlBar::OnSize(nType, cx, cy);
    ClientAreaChanged(GetClientRect());
    // Along a frame edge the dock layout dictates the size, so it is not recorded, and the page
    // keeps its last undocked size for when it floats again.
    if (IsFrameSide(m_nDockBarID) || !m_pTabCtrl || !m_pTabCtrl->m_hWnd)
        return;
    const long lCurrent = CurrentTab(*m_pTabCtrl);
    if (auto* pRecord = lCurrent != -1 ? m_pTabCtrl->ResizeRecordOf(lCurrent) : nullptr; pRecord && pRecord->bResizable)
        pRecord->rcPage = m_pTabCtrl->GetClientDim();
}

BOOL GAXTabDlgControlBar::OnEraseBkgnd(CDC* pDC)
{
    // Cutting the control's area out of the clip region keeps the background from being painted
    // over it, which would flicker. The saved state is restored on return, so the exclusion does
    // not leak into later drawing on the same DC.
    const ScopedSaveDC clipping(*pDC);
    if (m_pTabCtrl && m_pTabCtrl->m_hWnd)
        pDC->ExcludeClipRect(WindowRectIn(*m_pTabCtrl, m_hWnd));
    return CWnd::OnEraseBkgnd(pDC);
}

// ---- Stored layouts

GAXControlBarInfo* GAXTabDlgControlBar::GetControlBarInfoStruct()
{
    // GetBarInfo and SetBarInfo cast the base pointer to this class, and only a record of this
    // type carries the tabs.
    return new GAXTabDlgControlBarInfo;
}

// Copies the live state into the record. The base part is always filled; the tab part is skipped,
// still returning TRUE, when there is no control or the record is of another class.
BOOL GAXTabDlgControlBar::GetBarInfo(GAXControlBarInfo* pBaseInfo)
{
    GAXControlBar::GetBarInfo(pBaseInfo);
    auto* pInfo = dynamic_cast<GAXTabDlgControlBarInfo*>(pBaseInfo);
    if (!m_pTabCtrl || !pInfo)
        return TRUE;

    m_pTabCtrl->GetClientBorderWidthHeight(pInfo->m_lClientBorderWidth, pInfo->m_lClientBorderHeight);
    m_pTabCtrl->GetTabBorderWidthHeight(pInfo->m_lTabBorderWidth, pInfo->m_lTabBorderHeight);
    pInfo->m_lCurSelID = CurrentTab(*m_pTabCtrl);
    pInfo->m_lDragStyle = m_pTabCtrl->GetDragStyle();
    pInfo->m_lAppearance = m_pTabCtrl->GetAppearance();
    pInfo->m_bPadTabs = m_pTabCtrl->GetTabPad();

    // Builds one entry from a tab, for visible and hidden tabs alike. Without a resize record the
    // size fields keep their initial values. The new entry goes into one of the record's lists,
    // whose destructor frees it.
    const auto record = [&](const GAXTabCtrl::tagTab& tab, long lPosition, void* pUserData) {
        auto* pTab = new GAXTabDlgControlBarInfo::tagTab;
        pTab->lTabID = tab.lID;
        pTab->lPosition = lPosition;
        pTab->csText = tab.strTitle;
        pTab->bDragable = tab.bDragEnabled;
        pTab->uiThumbUp = tab.nThumbUpID;
        pTab->uiThumbFly = tab.nThumbFlyID;
        pTab->szThumbDim = tab.szThumbnail;
        if (const auto* pRecord = static_cast<const GAXTabDlgCtrl::tagResizeRecord*>(pUserData))
        {
            pTab->rResizeDim = pRecord->rcPage;
            pTab->rResizeDimMax = CSize(pRecord->lMaxWidth, pRecord->lMaxHeight);
            pTab->rResizeDimMin = CSize(pRecord->lMinWidth, pRecord->lMinHeight);
            pTab->bResizable = pRecord->bResizable;
        }
        if (const GAXTabDlgCtrl::tagTabDlgs* pTabDlgs = m_pTabCtrl->DialogTabFromID(tab.lID))
        {
            // Only the dialog IDs are stored. On restore the manager must know the same IDs to
            // find the pages again.
            for (const GAXTabDlgCtrl::tagDlg* pDlg : pTabDlgs->listDlgs)
                pTab->arrDlgIDs.Add(static_cast<UINT>(pDlg->lDlgID));
            if (!pTabDlgs->listDlgs.IsEmpty())
                pTab->lTopMostDlgID = pTabDlgs->lTopMostDlgID;
        }
        return pTab;
    };
    for (long i = 0; i < m_pTabCtrl->GetTabCount(); ++i)
    {
        const GAXTabCtrl::tagTab* pTab = m_pTabCtrl->TabFromIndex(i);
        pInfo->m_listVisibleTabs.AddTail(record(*pTab, i, pTab->pUserData));
    }
    // Hidden tabs are numbered from 0 again, so a position has meaning only within its own list.
    for (long i = 0; i < m_pTabCtrl->GetInvisibleTabCount(); ++i)
    {
        const GAXTabCtrl::tagTab* pTab = m_pTabCtrl->InvisibleTabFromIndex(i);
        pInfo->m_listInvisibleTabs.AddTail(record(*pTab, i, pTab->pUserData));
    }
    return TRUE;
}

// Rebuilds the bar from a record, creating the window first if needed. Existing tabs are removed
// before the stored ones are added, so applying the same record twice does not double them.
void GAXTabDlgControlBar::SetBarInfo(GAXControlBarInfo* pBaseInfo, CFrameWnd* pFrame)
{
    if (!m_hWnd)
    {
        // MFC deletes an auto-delete bar when its window is destroyed. With the flag off, a
        // creation that fails halfway cannot delete the bar while this method is still using it.
        // Afterwards the flag is on if it was on before or if creation turned it on.
        const BOOL bAutoDelete = std::exchange(m_bAutoDelete, FALSE);
        CreateFromPersistance(pFrame, pBaseInfo);
        m_bAutoDelete |= bAutoDelete;
        if (!m_hWnd)
            return;
        EnableDocking(CBRS_ALIGN_ANY);
    }
    GAXControlBar::SetBarInfo(pBaseInfo, pFrame);
    // A record of another class holds the base part alone.
    auto* pInfo = dynamic_cast<GAXTabDlgControlBarInfo*>(pBaseInfo);
    GAXTabDlgCtrl* pTabs = pInfo ? CreateTabDlgCtrl() : nullptr;
    if (!pTabs)
        return;

    // Always takes the first tab, since the rest move up. The loop also ends when a tab refuses to
    // go, which would otherwise repeat forever.
    while (pTabs->GetTabCount() > 0 && pTabs->DelTab(pTabs->IDFromIndex(0)))
        ;
    while (pTabs->GetInvisibleTabCount() > 0 && pTabs->DelInvisibleTab(pTabs->InvisibleTabFromIndex(0)->lID))
        ;

    // The appearance sets borders of its own, so the stored ones come after it.
    pTabs->SetAppearance(static_cast<GAXTabCtrl::Appearance>(pInfo->m_lAppearance));
    pTabs->SetClientBorderWidthHeight(pInfo->m_lClientBorderWidth, pInfo->m_lClientBorderHeight);
    pTabs->SetTabBorderWidthHeight(pInfo->m_lTabBorderWidth, pInfo->m_lTabBorderHeight);
    pTabs->SetDragStyle(static_cast<GAXTabCtrl::DragStyle>(pInfo->m_lDragStyle));
    if (pTabs->GetTabPad() != pInfo->m_bPadTabs)
        pTabs->SetTabPad(pInfo->m_bPadTabs);

    long lLastAdded = -1;
    // Walks the list backwards and adds each tab at index 0, which restores the stored order: for
    // A, B, C it inserts C, then B, then A. The stored lPosition is not consulted. A tab that
    // cannot be added is skipped along with its pages.
    const auto apply = [&](const CTypedPtrList<CPtrList, GAXTabDlgControlBarInfo::tagTab*>& list, bool bVisible) {
        for (POSITION pos = list.GetTailPosition(); pos;)
        {
            const GAXTabDlgControlBarInfo::tagTab* pTab = list.GetPrev(pos);
            GAXTabDlgCtrl::tagResizeDim dim{pTab->rResizeDim,       pTab->rResizeDimMax.cx, pTab->rResizeDimMax.cy,
                                            pTab->rResizeDimMin.cx, pTab->rResizeDimMin.cy, pTab->rResizeDimbDlgUnits};
            if (!pTabs->AddTab(pTab->lTabID, 0, pTab->csText, pTab->bDragable, pTab->uiThumbUp, pTab->uiThumbFly,
                               pTab->szThumbDim, dim, FALSE, FALSE, bVisible))
                continue;
            lLastAdded = pTab->lTabID;
            // A bar restored for no manager keeps its tabs without pages.
            if (!m_pManager)
                continue;
            for (int i = 0; i < pTab->arrDlgIDs.GetSize(); ++i)
            {
                // A stored page that the host never registered is left out. On a visible tab the manager reports
                // it as a broken contract; a hidden tab goes without it silently.
                const UINT nDlgID = pTab->arrDlgIDs[i];
                if (bVisible)
                    m_pManager->AttachDialogToTab(pTab->lTabID, nDlgID);
                else if (GAXDialog* pDlg = m_pManager->GetRegisteredDialog(nDlgID))
                {
                    if (GAXTabDlgCtrl* pHolder = m_pManager->GetTabCtrlFromTabID(pTab->lTabID))
                        pHolder->AttachInvisibleDialog(pTab->lTabID, static_cast<long>(nDlgID), pDlg);
                }
            }
            // Must follow the loop above, as a page can be brought to the top only once it is
            // attached.
            pTabs->MakeDlgTopMost(pTab->lTabID, pTab->lTopMostDlgID);
            if (pTab->bResizable)
                m_pManager->KeepResizableCurrentDim(pTab->lTabID, pTab->rResizeDim);
        }
    };
    // Visible tabs go first, so lLastAdded ends on the first hidden tab if one was added,
    // otherwise on the first visible one. With visible 10 and 20 and hidden 30 it is 30; without
    // the hidden tab it is 10.
    apply(pInfo->m_listVisibleTabs, true);
    apply(pInfo->m_listInvisibleTabs, false);

    if (!m_pManager)
        return;
    // The selection is handed over only now, when all tabs are in place, because the stored ID may
    // belong to any of them.
    m_pManager->KeepCurrentSelection(pInfo->m_lCurSelID);
    if (pInfo->m_bMiniDockFrameWndParent && lLastAdded != -1)
        m_pManager->KeepParentMiniDockDim(lLastAdded, pInfo->m_szParentMiniDockFrameDim);
}

// ---- The record

namespace
{
void Write(const CString& strSection, LPCWSTR pszName, long lValue)
{
    AfxGetApp()->WriteProfileInt(strSection, pszName, static_cast<int>(lValue));
}

long Read(const CString& strSection, LPCWSTR pszName)
{
    // GetProfileInt returns an unsigned value, so the cast to int brings negatives back: a stored
    // -1 arrives as 4294967295 and becomes -1 again. A missing entry reads as 0.
    return static_cast<int>(AfxGetApp()->GetProfileInt(strSection, pszName, 0));
}

/// A stored length is kept to what a window can have, so that the tab control's sums of them cannot overflow.
long ReadLength(const CString& strSection, LPCWSTR pszName)
{
    // For example, 100000 becomes 32767. Negative values pass through, because -1 is meaningful
    // for limits; callers that need a plain length raise them to 0 themselves.
    return std::clamp<long>(Read(strSection, pszName), SHRT_MIN, SHRT_MAX);
}

/// A stored choice that the tab control does not know, as only damage leaves one, gives way to the default.
long ReadChoice(const CString& strSection, LPCWSTR pszName, long lLast, long lDefault)
{
    // A missing entry reads as 0 and so counts as the first choice; lDefault is used only for a
    // stored value outside 0 to lLast.
    const long lValue = Read(strSection, pszName);
    return lValue >= 0 && lValue <= lLast ? lValue : lDefault;
}

/// The tab control holds a page size within its limits (-1 is none). A size stored outside them, as the present page
/// area of a tab is saved whatever its limits, comes back at the nearest limit. Only damage leaves a negative limit,
/// which is none, or the least above the most, and then the least is dropped.
void FitSizeToLimits(LONG& lSize, LONG& lMax, LONG& lMin)
{
    // The limits are put right before the size is touched, so the two clamps below cannot
    // contradict each other. With a most of 200 and a least of 300, the least becomes -1 and a
    // size of 250 comes back as 200.
    lMax = std::max(lMax, -1L);
    lMin = std::max(lMin, -1L);
    if (lMax != -1 && lMin != -1 && lMin > lMax)
        lMin = -1;
    if (lMax != -1 && lSize > lMax)
        lSize = lMax;
    if (lMin != -1 && lSize < lMin)
        lSize = lMin;
}

// Uses lTabID as the marker, since SaveTabInfo writes it for every tab. INT_MIN stands for "not
// there", so it cannot serve as a tab ID.
bool SectionExists(const CString& strSection)
{
    return static_cast<int>(AfxGetApp()->GetProfileInt(strSection, L"lTabID", INT_MIN)) != INT_MIN;
}

void FreeTabs(CTypedPtrList<CPtrList, GAXTabDlgControlBarInfo::tagTab*>& list)
{
    // Each pointer leaves the list before it is deleted, so the list never holds a freed entry.
    while (!list.IsEmpty())
        delete list.RemoveHead();
}
} // namespace

GAXTabDlgControlBarInfo::~GAXTabDlgControlBarInfo()
{
    FreeTabs(m_listVisibleTabs);
    FreeTabs(m_listInvisibleTabs);
}

// Writes the bar's values to its own section and each tab to a numbered subsection such as
// "VisibleTab 0". The names must match those in LoadState and LoadTabInfo exactly, as a mismatch
// would silently read as 0 or as a missing tab.
BOOL GAXTabDlgControlBarInfo::SaveState(LPCWSTR lpszProfileName, int nIndex)
{
    if (!GAXControlBarInfo::SaveState(lpszProfileName, nIndex))
        return FALSE;
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    Write(strSection, L"lClientBorderWidth", m_lClientBorderWidth);
    Write(strSection, L"lClientBorderHeight", m_lClientBorderHeight);
    Write(strSection, L"lTabBorderWidth", m_lTabBorderWidth);
    Write(strSection, L"lTabBorderHeight", m_lTabBorderHeight);
    Write(strSection, L"lCurSelID", m_lCurSelID);
    Write(strSection, L"DragStyle", m_lDragStyle);
    Write(strSection, L"Appearance", m_lAppearance);
    Write(strSection, L"bPadTabs", m_bPadTabs);
    // The count also cuts off leftovers: if three tabs were saved earlier and two now, a remaining
    // "VisibleTab 2" is not read back.
    Write(strSection, L"lVisibleTabCount", m_listVisibleTabs.GetCount());
    int i = 0;
    for (const tagTab* pTab : m_listVisibleTabs)
        SaveTabInfo(CString::Formatted(L"%s\\VisibleTab %i", strSection.GetString(), i++), *pTab);
    Write(strSection, L"lInvisibleTabCount", m_listInvisibleTabs.GetCount());
    i = 0;
    for (const tagTab* pTab : m_listInvisibleTabs)
        SaveTabInfo(CString::Formatted(L"%s\\InvisibleTab %i", strSection.GetString(), i++), *pTab);
    return TRUE;
}

// Reads what SaveState wrote and repairs values out of range. Loaded tabs are appended, so the
// record should start with empty lists.
BOOL GAXTabDlgControlBarInfo::LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState)
{
    if (!GAXControlBarInfo::LoadState(lpszProfileName, nIndex, pDockState))
        return FALSE;
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    m_lClientBorderWidth = std::max(0L, ReadLength(strSection, L"lClientBorderWidth"));
    m_lClientBorderHeight = std::max(0L, ReadLength(strSection, L"lClientBorderHeight"));
    m_lTabBorderWidth = std::max(0L, ReadLength(strSection, L"lTabBorderWidth"));
    m_lTabBorderHeight = std::max(0L, ReadLength(strSection, L"lTabBorderHeight"));
    m_lCurSelID = Read(strSection, L"lCurSelID");
    m_lDragStyle = ReadChoice(strSection, L"DragStyle", GAXTabCtrl::DragFocusRect, m_lDragStyle);
    m_lAppearance = ReadChoice(strSection, L"Appearance", GAXTabCtrl::Appearance3D, m_lAppearance);
    m_bPadTabs = Read(strSection, L"bPadTabs");

    // The counts are only an upper bound: the tabs end at the first that the profile lacks.
    const auto load = [&](LPCWSTR pszCount, LPCWSTR pszFormat, CTypedPtrList<CPtrList, tagTab*>& list) {
        const long lCount = Read(strSection, pszCount);
        for (long i = 0; i < lCount; ++i)
        {
            // The entry is owned here until it has loaded, so a failed load frees it. With a count
            // of 5 but sections only for 0 to 2, three tabs are loaded.
            auto pTab = std::make_unique<tagTab>();
            if (!LoadTabInfo(CString::Formatted(pszFormat, strSection.GetString(), static_cast<int>(i)), *pTab))
                break;
            list.AddTail(pTab.release());
        }
    };
    load(L"lVisibleTabCount", L"%s\\VisibleTab %i", m_listVisibleTabs);
    load(L"lInvisibleTabCount", L"%s\\InvisibleTab %i", m_listInvisibleTabs);
    return TRUE;
}

void GAXTabDlgControlBarInfo::SaveTabInfo(const CString& strSection, const tagTab& tab)
{
    Write(strSection, L"lTabID", tab.lTabID);
    Write(strSection, L"lPosition", tab.lPosition);
    AfxGetApp()->WriteProfileString(strSection, L"csText", tab.csText);
    Write(strSection, L"bDragable", tab.bDragable);
    Write(strSection, L"uiThumbUp", static_cast<long>(tab.uiThumbUp));
    Write(strSection, L"uiThumbFly", static_cast<long>(tab.uiThumbFly));
    Write(strSection, L"szThumbDimX", tab.szThumbDim.cx);
    Write(strSection, L"szThumbDimY", tab.szThumbDim.cy);
    // Only the page's width and height are kept. A page at (5, 30, 305, 230) is saved as 300 by
    // 200 and comes back as (0, 0, 300, 200).
    Write(strSection, L"rResizeDimW", tab.rResizeDim.Width());
    Write(strSection, L"rResizeDimH", tab.rResizeDim.Height());
    Write(strSection, L"rResizeDimMaxX", tab.rResizeDimMax.cx);
    Write(strSection, L"rResizeDimMaxY", tab.rResizeDimMax.cy);
    Write(strSection, L"rResizeDimMinX", tab.rResizeDimMin.cx);
    Write(strSection, L"rResizeDimMinY", tab.rResizeDimMin.cy);
    Write(strSection, L"rResizeDimbDlgUnits", tab.rResizeDimbDlgUnits);
    Write(strSection, L"bResizable", tab.bResizable);
    Write(strSection, L"lTopMostDlgID", tab.lTopMostDlgID);
    Write(strSection, L"lNumDlgs", tab.arrDlgIDs.GetSize());
    for (int i = 0; i < tab.arrDlgIDs.GetSize(); ++i)
        Write(strSection, CString::Formatted(L"DlgID %li", static_cast<long>(i)), static_cast<long>(tab.arrDlgIDs[i]));
}

// Fills one tab from its section, or returns FALSE with the tab untouched if the section is
// missing.
BOOL GAXTabDlgControlBarInfo::LoadTabInfo(const CString& strSection, tagTab& tab)
{
    if (!SectionExists(strSection))
        return FALSE;
    tab.lTabID = Read(strSection, L"lTabID");
    tab.lPosition = Read(strSection, L"lPosition");
    tab.csText = AfxGetApp()->GetProfileString(strSection, L"csText", L"");
    tab.bDragable = Read(strSection, L"bDragable");
    tab.uiThumbUp = static_cast<UINT>(Read(strSection, L"uiThumbUp"));
    tab.uiThumbFly = static_cast<UINT>(Read(strSection, L"uiThumbFly"));
    tab.szThumbDim = CSize(ReadLength(strSection, L"szThumbDimX"), ReadLength(strSection, L"szThumbDimY"));
    // A page size cannot be negative, so it is raised to 0, whereas the limits below may hold -1
    // for none. Width and height are then fitted separately, each to its own pair of limits.
    CSize szPage(std::max(0L, ReadLength(strSection, L"rResizeDimW")),
                 std::max(0L, ReadLength(strSection, L"rResizeDimH")));
    tab.rResizeDimMax = CSize(ReadLength(strSection, L"rResizeDimMaxX"), ReadLength(strSection, L"rResizeDimMaxY"));
    tab.rResizeDimMin = CSize(ReadLength(strSection, L"rResizeDimMinX"), ReadLength(strSection, L"rResizeDimMinY"));
    FitSizeToLimits(szPage.cx, tab.rResizeDimMax.cx, tab.rResizeDimMin.cx);
    FitSizeToLimits(szPage.cy, tab.rResizeDimMax.cy, tab.rResizeDimMin.cy);
    tab.rResizeDim = CRect(CPoint(0, 0), szPage);
    tab.rResizeDimbDlgUnits = Read(strSection, L"rResizeDimbDlgUnits");
    tab.bResizable = Read(strSection, L"bResizable");
    tab.lTopMostDlgID = Read(strSection, L"lTopMostDlgID");
    const long lCount = Read(strSection, L"lNumDlgs");
    for (long i = 0; i < lCount; ++i)
    {
        const CString strName = CString::Formatted(L"DlgID %li", i);
        // INT_MIN as the default tells a missing entry from a stored 0. Reading stops at the first
        // gap, so a damaged, huge count cannot keep the loop running.
        const int nValue = static_cast<int>(AfxGetApp()->GetProfileInt(strSection, strName, INT_MIN));
        if (nValue == INT_MIN)
            break;
        tab.arrDlgIDs.Add(static_cast<UINT>(nValue));
    }
    return TRUE;
}
