// What a toolbar manager does for its whole group: default and user toolbars, group switches, customise mode, the
// claim of stored layouts, and the loop that tracks a dragged button.

#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/DragLoop.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/core/GAXToolBarInfo.h>

namespace
{
// Makes the toolbars of a manager's group, switches their shared settings, marks and claims their
// records in stored layouts, and follows a button dragged between bars. Default bars are first
// only described by DefineDefaultToolBar; SetDefaultDockState later destroys the group's bars and
// builds them anew from those descriptions. A new bar gets its manager before its window, and
// m_bAutoDelete hands it over to that window, while Discard clears up after a failed creation.
// Walks that may change the list go over a copy of it.
constexpr DWORD kDefaultBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_ANY | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

/// The group bars of a customise dialog belong to their groups, not to the manager's group.
bool IsGroupBar(const GAXToolBar& bar)
{
    return bar.IsKindOf("GAXCustomiseToolBar");
}

/// Every toolbar of a list, a customise dialog's group bars too, taken before a walk that may change the list.
std::vector<GAXToolBar*> EveryToolBar(const CList<GAXControlBar*>& list)
{
    std::vector<GAXToolBar*> bars;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (auto* pBar = dynamic_cast<GAXToolBar*>(list.GetNext(pos)))
            bars.push_back(pBar);
    return bars;
}

/// "Toolbar%d" with the number put in for its one "%d", whatever else the text holds.
CString UserBarName(const CString& strPattern, int nNumber)
{
    CString strNumber;
    strNumber.Format(L"%d", nNumber);
    // The text never serves as a format itself, so other percent signs in it do no harm. For
    // "Toolbar%d" and 3, Find gives 7, and Left(7), "3" and Mid(9) make "Toolbar3"; without a "%d"
    // the number goes at the end.
    const int nAt = strPattern.Find(L"%d");
    return nAt < 0 ? strPattern + strNumber : strPattern.Left(nAt) + strNumber + strPattern.Mid(nAt + 2);
}
} // namespace

// ---- Default toolbars

void GAXToolBarManager::DefineDefaultToolBar(UINT nID, const CString& strName, UINT nCount, const UINT* pButtons,
                                             DWORD dwDockStyle, UINT nDockBarID, UINT nDockBesideID, int bDocked,
                                             int bVisible, int bHideOnExit, int bFixed, int bSaveButtons,
                                             int bPlainBackground, const CString& strSkinName)
{
    // Only the pointer to the button IDs is kept, so the array must live as long as this
    // description. The order of the calls matters later: bars are made and docked in it.
    m_defaultToolBars.push_back(std::make_unique<GAXDefaultToolBar>(
        GAXDefaultToolBar{nID, strName, nCount, pButtons, dwDockStyle, nDockBarID, nDockBesideID, bDocked, bVisible,
                          bHideOnExit, bFixed, bSaveButtons, bPlainBackground, strSkinName}));
}

void GAXToolBarManager::DefineDefaultToolBar(UINT nID, UINT nNameID, UINT nCount, const UINT* pButtons,
                                             DWORD dwDockStyle, UINT nDockBarID, UINT nDockBesideID, int bDocked,
                                             int bVisible, int bHideOnExit, int bFixed, int bSaveButtons,
                                             int bPlainBackground)
{
    CString strName;
    LoadString(strName, nNameID);
    CString strSkinName;
    // The skin name comes from the English resources, so it stays the same whatever language the
    // visible name is in. If it cannot be loaded it stays empty, and SetDefaultDockState uses the
    // visible name instead.
    strSkinName.LoadString(KTStyleClass::GetEnglishResourceHandle(), nNameID);
    DefineDefaultToolBar(nID, KTVersionString(strName), nCount, pButtons, dwDockStyle, nDockBarID, nDockBesideID,
                         bDocked, bVisible, bHideOnExit, bFixed, bSaveButtons, bPlainBackground, strSkinName);
}

void GAXToolBarManager::DefineDefaultToolBar(UINT nID, UINT nNameID, UINT /*nResourceID*/, UINT& nCount,
                                             const UINT*& pButtons, DWORD dwDockStyle, UINT nDockBarID,
                                             UINT nDockBesideID, int bDocked, int bVisible, int bHideOnExit, int bFixed,
                                             int bSaveButtons, int bPlainBackground)
{
    CString strName;
    LoadString(strName, nNameID);
    DefineDefaultToolBar(nID, KTVersionString(strName), 0, nullptr, dwDockStyle, nDockBarID, nDockBesideID, bDocked,
                         bVisible, bHideOnExit, bFixed, bSaveButtons, bPlainBackground, CString());
    // The caller gets the same empty list as the description holds.
    nCount = 0;
    pButtons = nullptr;
}

void GAXToolBarManager::DefineDefaultToolBar(UINT nID, const CString& strName, UINT /*nResourceID*/, UINT& nCount,
                                             const UINT*& pButtons, DWORD dwDockStyle, UINT nDockBarID,
                                             UINT nDockBesideID, int bDocked, int bVisible, int bHideOnExit, int bFixed,
                                             int bSaveButtons, int bPlainBackground)
{
    DefineDefaultToolBar(nID, strName, 0, nullptr, dwDockStyle, nDockBarID, nDockBesideID, bDocked, bVisible,
                         bHideOnExit, bFixed, bSaveButtons, bPlainBackground, CString());
    nCount = 0;
    pButtons = nullptr;
}

// Answers 0 for an unknown ID and then leaves nCount and pButtons untouched. When two descriptions
// share an ID, the first one counts.
int GAXToolBarManager::GetDefaultButtons(UINT nID, UINT& nCount, const UINT*& pButtons) const
{
    for (const auto& pDefault : m_defaultToolBars)
        if (pDefault->nID == nID)
        {
            nCount = pDefault->nCount;
            pButtons = pDefault->pButtons;
            return 1;
        }
    return 0;
}

// A fresh copy of the list, so a caller may destroy bars while it walks. Unlike EveryToolBar it
// leaves out a customise dialog's group bars, which therefore survive SetDefaultDockState.
std::vector<GAXToolBar*> GAXToolBarManager::GroupToolBars() const
{
    std::vector<GAXToolBar*> bars;
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
        if (auto* pBar = dynamic_cast<GAXToolBar*>(m_listBars.GetNext(pos)); pBar && !IsGroupBar(*pBar))
            bars.push_back(pBar);
    return bars;
}

DWORD GAXToolBarManager::DefaultBarStyle() const
{
    return kDefaultBarStyle | (m_bToolTips ? CBRS_TOOLTIPS : 0);
}

void GAXToolBarManager::Discard(GAXToolBar* pBar)
{
    // Must come before DestroyWindow: a bar that deleted itself with its window would be gone when
    // the lines below use it.
    pBar->m_bAutoDelete = FALSE;
    // Destroyed while it still belongs here, so that whoever heard of its making hears of its end too.
    if (pBar->GetSafeHwnd())
        pBar->DestroyWindow();
    LeaveList(pBar);
    pBar->SetManager(nullptr, false);
    delete pBar;
}

void GAXToolBarManager::SetDefaultDockState()
{
    // Each destroyed toolbar takes itself off the list, so the walk goes over a copy. One made for a layout whose
    // window could not be made has no window to take it along, and is deleted here.
    for (GAXToolBar* pBar : GroupToolBars())
    {
        LeaveList(pBar);
        if (pBar->GetSafeHwnd())
            pBar->DestroyWindow();
        else if (pBar->m_bAutoDelete)
            delete pBar;
    }
    // Without a frame the old bars are gone all the same, but no new ones are made.
    if (!m_pFrame)
        return;
    m_pFrame->RecalcLayout(TRUE);

    for (const auto& pDefault : m_defaultToolBars)
    {
        CObject* pObject = m_pToolBarClass ? m_pToolBarClass->CreateObject() : nullptr;
        auto* pBar = dynamic_cast<GAXToolBar*>(pObject);
        if (!pBar)
        {
            // The object is not a toolbar, and the same class would serve every other description
            // too, so the whole build stops here.
            delete pObject;
            return;
        }
        if (m_bButtonCaching)
            pBar->EnableButtonCache();
        // The bar belongs to this manager before Create runs, so whatever Create does already
        // finds it there.
        pBar->SetManager(this, true);
        pBar->EnableFloating(m_bFloatingToolbars);
        pBar->SetDockedBarEndSize(m_nBarEndSize);
        pBar->SetDockedBarStartSize(m_nBarStartSize);
        pBar->SetGripperSize(m_nGripperSize);
        const DWORD dwToolBarStyle = (m_bCustomFlyBy ? CBRS_EX_FLYBYCUSTOM : 0) | (m_bVCenter ? CBRS_EX_VCENTER : 0) |
                                     (pDefault->bVisible ? 0 : CBRS_EX_INVISIBLE) |
                                     (pDefault->bHideOnExit ? CBRS_EX_HIDEONEXIT : 0) |
                                     (pDefault->bSaveButtons ? CBRS_EX_SAVEBUTTONS : 0) |
                                     (pDefault->bPlainBackground ? CBRS_EX_PLAINBACKGROUND : 0);
        if (!pBar->Create(pDefault->strName, m_pFrame, m_pButtonMap, pDefault->nID, DefaultBarStyle(), dwToolBarStyle))
        {
            Discard(pBar);
            // One bar whose window cannot be made does not hold up the others.
            continue;
        }
        SetToolBarInfo(pBar);
        pBar->SetButtons(pDefault->pButtons, static_cast<int>(pDefault->nCount));
        pBar->EnableDocking(pDefault->dwDockStyle);
        // From here on the bar goes with its window. Nobody else has to delete it, and nobody may.
        pBar->m_bAutoDelete = TRUE;
        pBar->SetFixed(pDefault->bFixed);
        pBar->SetSkinName(pDefault->strSkinName.IsEmpty() ? pDefault->strName : pDefault->strSkinName);

        // A neighbour is found only if the frame already has it, so a default bar must be defined
        // before the one that is docked beside it. An ID of 0 or an unknown one leads to plain
        // docking in the dock bar.
        CControlBar* pBeside = pDefault->nDockBesideID ? m_pFrame->GetControlBar(pDefault->nDockBesideID) : nullptr;
        if (!pBeside)
        {
            m_pFrame->DockControlBar(pBar, pDefault->nDockBarID, nullptr);
            continue;
        }
        // Just past the other bar, so that this one follows it in its row or column.
        m_pFrame->RecalcLayout(TRUE);
        // The layout has to be worked out first, or this rectangle would show where the neighbour
        // was before it was docked.
        CRect rc;
        pBeside->GetWindowRect(rc);
        const bool bHorizontal =
            pDefault->nDockBarID == AFX_IDW_DOCKBAR_TOP || pDefault->nDockBarID == AFX_IDW_DOCKBAR_BOTTOM;
        // One pixel is enough to set the order: beside a bar from x = 0 to 200, the new one is
        // offered 1 to 201 and still overlaps the same row. In a vertical dock bar the step goes
        // down instead.
        rc.OffsetRect(bHorizontal ? 1 : 0, bHorizontal ? 0 : 1);
        m_pFrame->DockControlBar(pBar, pDefault->nDockBarID, rc);
    }
    m_pFrame->RecalcLayout(TRUE);

    // Hiding and floating wait until every bar is docked, because a later bar may take its place
    // from the rectangle of an earlier one.
    for (const auto& pDefault : m_defaultToolBars)
    {
        auto* pBar = dynamic_cast<GAXControlBar*>(m_pFrame->GetControlBar(pDefault->nID));
        if (!pBar)
            continue;
        if (!pDefault->bVisible)
            m_pFrame->ShowControlBar(pBar, FALSE, FALSE);
        if (!pDefault->bDocked && pBar->m_pDockContext)
            pBar->m_pDockContext->ToggleDocking();
    }
}

// ---- Adding toolbars

bool GAXToolBarManager::AddToolBar(LPCWSTR lpszName, UINT nID, UINT nResourceID, DWORD dwStyle)
{
    auto* pBar = new GAXToolBar;
    pBar->SetManager(this, true);
    pBar->EnableFloating(m_bFloatingToolbars);
    const DWORD dwToolBarStyle = (m_bVCenter ? CBRS_EX_VCENTER : 0) | (m_bCustomFlyBy ? CBRS_EX_FLYBYCUSTOM : 0);
    // The buttons are loaded only once the window exists. If either step fails, Discard removes
    // the half-made bar and the caller gets false.
    if (!pBar->Create(lpszName, m_pFrame, m_pButtonMap, nID, dwStyle, dwToolBarStyle) ||
        !pBar->LoadToolBar(nResourceID))
    {
        Discard(pBar);
        return false;
    }
    // Like the default toolbars, it goes with its window.
    pBar->m_bAutoDelete = TRUE;
    // This only allows docking at any side; the bar is not docked here, so its place is up to the
    // caller.
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    AddToolBar(pBar);
    return true;
}

bool GAXToolBarManager::AddToolBar(UINT nNameID, UINT nID, UINT nResourceID, DWORD dwStyle)
{
    CString strName;
    LoadString(strName, nNameID);
    return AddToolBar(KTVersionString(strName), nID, nResourceID, dwStyle);
}

GAXToolBar* GAXToolBarManager::CreateUserToolBar(LPCWSTR lpszName)
{
    UINT nID = GAXToolBar::kFirstUserBarID;
    // Takes the lowest free ID, so the number of a destroyed user toolbar is used again.
    // kUserBarIDEnd itself is already out of range.
    while (ToolBarFromID(nID))
        ++nID;
    if (nID >= kUserBarIDEnd)
        return nullptr;

    CObject* pObject = m_pToolBarClass ? m_pToolBarClass->CreateObject() : nullptr;
    auto* pBar = dynamic_cast<GAXToolBar*>(pObject);
    if (!pBar)
    {
        delete pObject;
        return nullptr;
    }
    pBar->SetManager(this, true);

    // A given name is cut to kMostNameLength. Without one, the name is numbered from the ID,
    // starting at 1: with the first two IDs in use, the new toolbar gets number 3.
    const CString strName = lpszName ? CString(lpszName).Left(kMostNameLength)
                                     : UserBarName(GAXLoadString(IDS_GAX_USER_TOOLBAR_NAME),
                                                   static_cast<int>(nID - GAXToolBar::kFirstUserBarID + 1));
    // A user toolbar has no default description to get its buttons back from, so it is made to
    // save them. Without CBRS_EX_SAVEBUTTONS a stored layout would bring it back empty.
    const DWORD dwToolBarStyle =
        CBRS_EX_SAVEBUTTONS | (m_bVCenter ? CBRS_EX_VCENTER : 0) | (m_bCustomFlyBy ? CBRS_EX_FLYBYCUSTOM : 0);
    if (!pBar->Create(strName, m_pFrame, m_pButtonMap, nID, DefaultBarStyle(), dwToolBarStyle))
    {
        Discard(pBar);
        return nullptr;
    }
    SetToolBarInfo(pBar);
    // EnableConfigMode reaches only the bars listed when the mode changes, so one made during
    // customising has to be told here.
    pBar->EnableConfigMode(m_bConfigMode);
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    pBar->m_bAutoDelete = TRUE;
    return pBar;
}

// ---- Group switches

void GAXToolBarManager::EnableToolTips(int bEnable)
{
    // Both sides are compared as truth values, so 1 and 2 count as the same and an unchanged
    // switch does not touch the bars.
    if ((bEnable != 0) == (m_bToolTips != 0))
        return;
    m_bToolTips = bEnable;
    ChangeBarStyle(bEnable, CBRS_TOOLTIPS);
}

void GAXToolBarManager::EnableFlyBy(int bEnable)
{
    if ((bEnable != 0) == (m_bFlyBy != 0))
        return;
    m_bFlyBy = bEnable;
    ChangeBarStyle(bEnable, CBRS_FLYBY);
}

void GAXToolBarManager::EnableLargeBtns(int bEnable)
{
    if ((bEnable != 0) == (m_bLargeButtons != 0))
        return;
    m_bLargeButtons = bEnable;
    ChangeBitmap();
}

void GAXToolBarManager::ChangeBarStyle(int bSet, DWORD dwStyle)
{
    // Group bars of a customise dialog are included. Only the bits in dwStyle change; the rest of
    // each bar's style is kept.
    for (GAXToolBar* pBar : EveryToolBar(m_listBars))
        pBar->SetBarStyle(bSet ? (pBar->GetBarStyle() | dwStyle) : (pBar->GetBarStyle() & ~dwStyle));
}

int GAXToolBarManager::ChangeBitmap()
{
    // Only a derived manager has the large images; the report names the class, as the others name theirs.
    KTVerify(false, KT_MODULE_NAME, "GAXToolBarManager", __LINE__);
    return 0;
}

void GAXToolBarManager::ReparentToolBars()
{
    for (GAXToolBar* pBar : EveryToolBar(m_listBars))
    {
        pBar->SetManager(this, true);
        if (pBar->GetSafeHwnd())
            pBar->InvalidateRect(nullptr, TRUE);
    }
}

// ---- Customise mode

void GAXToolBarManager::EnableConfigMode(int bEnable)
{
    if ((bEnable != 0) == (m_bConfigMode != 0))
        return;
    m_bConfigMode = bEnable;
    for (GAXToolBar* pBar : EveryToolBar(m_listBars))
        pBar->EnableConfigMode(bEnable);
}

// Lets the user work on the toolbars while customising: the frame accepts input again, but its
// children other than dock bars are switched off. DisableMainFrame undoes both, and a second call
// in a row does nothing.
void GAXToolBarManager::EnableMainFrame()
{
    if (m_bMainFrameEnabled || !m_pFrame || !m_pFrame->GetSafeHwnd())
        return;
    m_bMainFrameEnabled = 1;
    m_pFrame->EnableWindow(TRUE);
    for (HWND hChild = ::GetWindow(m_pFrame->GetSafeHwnd(), GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        const CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        // A child that is already disabled is not noted down, or DisableMainFrame would enable a
        // window that was off before. A window without a permanent object, such as a plain Win32
        // control, is switched off like the rest.
        if ((pChild && pChild->IsKindOf(RUNTIME_CLASS(CDockBar))) || !::IsWindowEnabled(hChild))
            continue;
        m_disabledChildren.push_back(hChild);
        ::EnableWindow(hChild, FALSE);
    }
}

void GAXToolBarManager::DisableMainFrame()
{
    if (!m_bMainFrameEnabled)
        return;
    m_bMainFrameEnabled = 0;
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->EnableWindow(FALSE);
    for (const HWND hChild : m_disabledChildren)
        if (::IsWindow(hChild))
            ::EnableWindow(hChild, TRUE);
    m_disabledChildren.clear();
}

void GAXToolBarManager::GetNoDropRect(CRect& rc) const
{
    // Without a no-drop window the rectangle is empty, so no point lies in it.
    rc.SetRectEmpty();
    if (m_pNoDropWnd && m_pNoDropWnd->GetSafeHwnd())
        m_pNoDropWnd->GetWindowRect(rc);
}

// ---- Stored layouts

BOOL GAXToolBarManager::GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar)
{
    // An index outside the frame's list throws, because std::next would otherwise run past the
    // end.
    if (nBar < 0 || nBar >= pFrame->m_listControlBars.GetCount())
        AfxThrowInvalidArgException();
    CControlBar* pControlBar = *std::next(pFrame->m_listControlBars.begin(), nBar);
    auto* pBar = dynamic_cast<GAXToolBar*>(pControlBar);
    // FALSE says that the bar is not this manager's, while TRUE claims it even when nothing is
    // recorded. Managers are told apart by name, not by address, since only a name can be found
    // again in a stored layout.
    if (!pBar || !pBar->GetManager() || pBar->GetManager()->GetName() != m_strName)
        return FALSE;
    // A toolbar that declines, such as an open flyout, is claimed and left out.
    const std::unique_ptr<GAXControlBarInfo> pProbe(pBar->GetControlBarInfoStruct());
    if (!pBar->GetBarInfo(pProbe.get()))
        return TRUE;
    GAXControlBarMgr::GetDockState(pFrame, state, nBar);
    // The bar's record is taken to be the last one in the array. The name and the tag set on it
    // are what SetDockState compares, so a record without them would not be claimed on loading.
    auto& info = state.GetRecord(static_cast<long>(state.m_arrBarInfo.GetSize()) - 1);
    info.m_strToolBarManagerName = pBar->GetManager()->GetName();
    info.m_strManagerSaved = kRecordTag;
    return TRUE;
}

BOOL GAXToolBarManager::SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord)
{
    const GAXControlBarInfo& info = state.GetRecord(nRecord);
    // Both must match: the tag shows that a toolbar manager wrote the record, and the name shows
    // which one. With several managers on a frame, each thus restores its own bars.
    if (info.m_strManagerSaved != kRecordTag || info.m_strToolBarManagerName != m_strName)
        return FALSE;
    return GAXControlBarMgr::SetDockState(pFrame, state, nRecord);
}

void GAXToolBarManager::DynCreateBar(GAXControlBarInfo* pInfo)
{
    // Cleared first, so each early return leaves the record without a bar.
    pInfo->m_pBar = nullptr;
    const CRuntimeClass* pClass = FindRuntimeClassByName(pInfo->m_strControlRTTI);
    // The class name comes from the stored layout, so it may be unknown or name something else;
    // only GAXToolBar and classes derived from it are made.
    if (!pClass || !pClass->IsDerivedFrom(RUNTIME_CLASS(GAXToolBar)))
        return;
    auto* pBar = dynamic_cast<GAXToolBar*>(pClass->CreateObject());
    if (!pBar)
        return;
    // The bar has no window yet. GAXToolBar::SetBarInfo makes it later through
    // CreateFromPersistance, which passes this map on to Create, so it has to be set by then.
    pBar->SetButtonMap(m_pButtonMap);
    pBar->SetManager(this, true);
    // Made for the layout, it goes with its window like the default toolbars.
    pBar->m_bAutoDelete = TRUE;
    pInfo->m_pBar = pBar;
}

BOOL GAXToolBarManager::DeleteState(LPCWSTR lpszBarSection)
{
    KTRegistry& registry = *KTAppRegistry::GetAppUser();
    // A section without the tag belongs to someone else and is left alone, and FALSE says so.
    if (registry.GetString(lpszBarSection, L"Manager Saved") != kRecordTag)
        return FALSE;
    registry.DeleteKey(lpszBarSection);
    return TRUE;
}

// ---- Tracking a dragged button

GAXToolBar* GAXToolBarFromScreenPoint(int x, int y)
{
    const HWND hUnder = ::WindowFromPoint(CPoint(x, y));
    // A window that a button hosts on a bar, and any window inside that one, counts as the bar.
    for (HWND hWnd = hUnder; hWnd && (::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD); hWnd = ::GetParent(hWnd))
        if (auto* pBar = dynamic_cast<GAXToolBar*>(CWnd::FromHandlePermanent(hWnd)))
            return pBar;
    const CWnd* pUnder = hUnder ? CWnd::FromHandlePermanent(hUnder) : nullptr;
    if (!pUnder || !pUnder->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        return nullptr;
    // The cursor is on the floating frame itself, for example on its caption. The bar is then the
    // first child of the dock bar that is the frame's first child.
    const CWnd* pDockBar = pUnder->GetWindow(GW_CHILD);
    if (!pDockBar || !pDockBar->IsKindOf(RUNTIME_CLASS(CDockBar)))
        return nullptr;
    return dynamic_cast<GAXToolBar*>(pDockBar->GetWindow(GW_CHILD));
}

bool GAXTrackToolBarButtonDrag(GAXToolBar* pCapture, int xStart, int yStart, GAXButtonDragState& state)
{
    // If another window already holds the mouse capture, no drag starts, and state is left as it
    // came.
    if (!pCapture || !pCapture->GetSafeHwnd() || ::GetCapture())
        return false;
    // The markers are drawn on the screen, over whichever toolbar is under the cursor.
    CWindowDC dc(nullptr);
    state.x = xStart;
    state.y = yStart;
    // Kept by handle: a toolbar under the cursor may go while the loop dispatches.
    HWND hMarked = nullptr;
    HWND hUnder = HandleOf(state.pToolBar);
    // Turns a kept handle back into a toolbar, or into null when its window has gone, so each use
    // has to check the result.
    const auto barOf = [](HWND hWnd) {
        return hWnd ? dynamic_cast<GAXToolBar*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
    };
    const auto marked = [&] { return barOf(hMarked); };

    DragHandlers handlers;
    // Keys reach their windows as usual: only the release ends the drag.
    handlers.bEscapeCancels = false;
    handlers.onMove = [&](CPoint ptScreen) {
        // The old marker is taken back at the point that state still holds, before the new one is
        // drawn. For this reason state.x and state.y are set only at the end of the handler.
        if (GAXToolBar* pMarked = marked())
            pMarked->DrawTrackBar(dc, CPoint(state.x, state.y), TRUE);
        GAXToolBar* pUnder = GAXToolBarFromScreenPoint(ptScreen.x, ptScreen.y);
        hUnder = HandleOf(pUnder);
        if (pUnder)
        {
            pUnder->DrawTrackBar(dc, ptScreen, FALSE);
            hMarked = hUnder;
        }
        state.x = ptScreen.x;
        state.y = ptScreen.y;
    };
    // Returns only when the drag is over, so the locals that the handlers hold by reference
    // outlive every call to them.
    const DragResult drag = RunDragLoop(*pCapture, handlers);
    if (GAXToolBar* pMarked = marked())
        pMarked->DrawTrackBar(dc, CPoint(state.x, state.y), TRUE);
    // The target is the bar under the last mouse move, or null when there was none or it has been
    // destroyed. A release at the starting point, say from (100, 50) back to (100, 50), does not
    // count as a drop.
    state.pToolBar = barOf(hUnder);
    // Only a release drops; a lost capture or a quit ends the drag with nothing moved.
    return drag.WasDropped() && (state.x != xStart || state.y != yStart);
}
