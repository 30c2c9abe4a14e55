/*
 * Saves the bars of a frame as a named layout and restores them, and keeps the bars that each
 * manager owns. Saving offers each bar to the managers in turn; the first to claim it adds a
 * record, and what nobody claims goes through the base functions, which tag their records. Loading
 * first checks that the layout fits the present version and screen, then walks the records in the
 * same manner, finding or creating each bar before applying its record. Floating frames are shown,
 * and empty ones retired, only after the last record, because a record may fill a frame made by an
 * earlier one.
 */
#include <OrvelUI/bars/core/GAXControlBarMgr.h>

#include "StoredClasses.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/foundation/GAXMonitors.h>

namespace
{
/// The tag of the records that no derived manager has claimed.
constexpr LPCWSTR kBaseTag = L"GAXControlBarMgr";
// Holds the version number that the caller gave when saving, not a yes or no.
constexpr LPCWSTR kVersion = L"Valid";

const CProfileStore& Profile()
{
    return AfxGetApp()->GetProfileStore();
}

// Returns a copy, so that a manager that changes the list while it is being called does not upset
// the loop. A null list counts as empty.
std::vector<GAXControlBarMgr*> ManagersOf(const GAXControlBarMgrList* pList)
{
    return pList ? std::vector(pList->begin(), pList->end()) : std::vector<GAXControlBarMgr*>();
}

CControlBar& BarAt(const CFrameWnd& frame, long nBar)
{
    if (nBar < 0 || nBar >= frame.m_listControlBars.GetCount())
        AfxThrowInvalidArgException();
    return **std::next(frame.m_listControlBars.begin(), nBar);
}

bool IsToolBar(const CControlBar& bar)
{
    const auto* pBar = dynamic_cast<const GAXControlBar*>(&bar);
    return pBar && pBar->IsToolBar();
}

void Append(GAXDockState& state, std::unique_ptr<GAXControlBarInfo> pInfo)
{
    // A derived manager that calls GetDockState replaces this tag with its own afterwards. From
    // the release on, the record belongs to the state.
    pInfo->m_strManagerSaved = kBaseTag;
    state.m_arrBarInfo.Add(pInfo.release());
}

/// The empty frame for the record of a floating dock bar, at its stored place.
CMiniDockFrameWnd& CreateFrameFor(const GAXControlBarInfo& info, CFrameWnd& site)
{
    const DWORD dwStyle = info.m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
    CMiniDockFrameWnd* pFrame =
        info.m_bMiniDockFrameWnd ? CreateStored<GAXMiniDockFrameWnd>(info.m_strParentFrameRTTI) : nullptr;
    // Falls back to the site's own floating frame if the record names no usable class or the
    // window cannot be made.
    if (!pFrame || !pFrame->Create(&site, dwStyle))
        pFrame = site.CreateFloatingFrame(dwStyle);

    // The stored point is where the frame's content begins, so the rectangle is grown by border
    // and caption first. With a border of 3 and a caption of 20, a point of (100, 100) puts the
    // frame at (97, 77). The empty size does not matter because of SWP_NOSIZE.
    CRect rect(info.m_pointPos, CSize());
    pFrame->CalcWindowRect(&rect);
    pFrame->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return *pFrame;
}

/// Finds or makes the record's bar, and applies the record to it. `makeBar` may put a missing bar into the record, and
/// `adopt` sees a GAXControlBar before the record is applied. A record that names the ID of a GAXControlBar of another
/// kind is not that bar's: a damaged record would otherwise hand a bar that the host owns, such as its status bar, to a
/// manager that deletes it.
void ApplyRecord(GAXControlBarInfo& info, CFrameWnd& site, auto makeBar, auto adopt)
{
    CMiniDockFrameWnd* pFloating = info.m_bFloating ? &CreateFrameFor(info, site) : nullptr;
    // A floating record describes the dock bar inside a small frame, which is new each time; other
    // records refer to a bar by its ID.
    info.m_pBar = pFloating ? pFloating->GetDockBar() : site.GetControlBar(info.m_nBarID);
    if (!pFloating && dynamic_cast<GAXControlBar*>(info.m_pBar) && ClassNameOf(*info.m_pBar) != info.m_strControlRTTI)
    {
        info.m_pBar = nullptr;
        return;
    }
    if (!info.m_pBar)
        makeBar();
    if (!info.m_pBar)
        return;

    info.m_pBar->m_nMRUWidth = info.m_nMRUWidth;
    if (auto* pBar = dynamic_cast<GAXControlBar*>(info.m_pBar))
    {
        // The bar gets its owner before SetBarInfo creates its window.
        adopt(pBar);
        pBar->SetBarInfo(&info, &site);
    }
    else
    {
        info.m_pBar->SetBarInfo(&info, &site);
    }

    // If no visible bar is docked in the frame yet, it stays hidden here and is left to
    // ShowFloatingFrames.
    if (pFloating && pFloating->GetDockBar()->GetDockedVisibleCount() > 0)
    {
        pFloating->RecalcLayout();
        pFloating->ShowWindow(SW_SHOWNA);
    }
    site.DelayRecalcLayout();
}

/// Shows the floating frames that were showing, also those whose bars came after them.
void ShowFloatingFrames(const GAXDockState& state, const CFrameWnd& site)
{
    for (int i = 0; i < state.m_arrBarInfo.GetSize(); ++i)
    {
        // A bar is on the frame's list for as long as it has a window.
        const GAXControlBarInfo& info = state.GetRecord(i);
        // The search in the list also drops records whose bar is null or never got a window, so
        // the pointer is used only after it has been found.
        if (!info.m_bMiniDockFrameWndParent || !info.m_bMiniDockFrameWndParentVisible ||
            !site.m_listControlBars.Find(info.m_pBar))
            continue;
        const HWND hFrame = HandleOf(dynamic_cast<CMiniDockFrameWnd*>(info.m_pBar->GetParentFrame()));
        const HWND hDockBar = ::GetWindow(hFrame, GW_CHILD);
        // Goes from the inside out, so that the frame appears last, with its content in place.
        // Handles may be null here, for instance when the bar is not in a floating frame.
        for (const HWND hWnd : {::GetWindow(hDockBar, GW_CHILD), hDockBar, hFrame})
        {
            if (hWnd)
                ::ShowWindow(hWnd, SW_SHOWNA);
        }
    }
}

/// A frame has been made for each floating record, even where its bar could not be.
void RetireEmptyFrames(const CFrameWnd& site)
{
    for (const CControlBar* pBar : site.m_listControlBars)
    {
        // An ordinary bar's parent is a dock bar, so the cast succeeds for the dock bars of
        // floating frames, which are on the list themselves.
        auto* pFrame = dynamic_cast<CMiniDockFrameWnd*>(pBar->GetParent());
        if (pFrame && pFrame->GetDockBar()->GetDockedCount() == 0)
            pFrame->Retire();
    }
}
} // namespace

// Shared by all managers, so changing it moves the place where each of them looks for layouts.
CString GAXControlBarMgr::m_csRegSubKey;

// ---- The manager's bars

GAXControlBarMgr::~GAXControlBarMgr()
{
    // A bar's destructor may detach it, or others.
    while (!m_listBars.IsEmpty())
        delete m_listBars.RemoveHead();
}

// An attached bar belongs to the manager, whose destructor deletes it. A second entry for the same
// bar would mean a second delete, hence the search.
BOOL GAXControlBarMgr::AttachBar(GAXControlBar* pBar)
{
    if (!m_listBars.Find(pBar))
        m_listBars.AddTail(pBar);
    return TRUE;
}

// Takes the bar off the list without deleting it, so the caller becomes responsible for it.
// Returns FALSE for a bar that was not attached.
BOOL GAXControlBarMgr::DetachBar(GAXControlBar* pBar)
{
    const POSITION pos = m_listBars.Find(pBar);
    if (pos)
        m_listBars.RemoveAt(pos);
    return pos != nullptr;
}

long GAXControlBarMgr::GetBarCount() const
{
    return m_listBars.GetCount();
}

GAXControlBar* GAXControlBarMgr::BarFromIndex(long nIndex) const
{
    return nIndex >= 0 && nIndex < GetBarCount() ? *std::next(m_listBars.begin(), nIndex) : nullptr;
}

GAXControlBar* GAXControlBarMgr::BarFromID(int nID) const
{
    const auto it = std::ranges::find(m_listBars, static_cast<UINT>(nID), &GAXControlBar::GetID);
    return it != m_listBars.end() ? *it : nullptr;
}

void GAXControlBarMgr::InvalidateAllBars()
{
    for (GAXControlBar* pBar : m_listBars)
        pBar->Invalidate();
}

void GAXControlBarMgr::DestroyGAXControlBar(const GAXControlBar* pBar)
{
    auto* pOwned = const_cast<GAXControlBar*>(pBar);
    // Does nothing to a bar that this manager does not hold. Detaching first also keeps a
    // half-destroyed bar off the list.
    if (!KT_VERIFY(DetachBar(pOwned)))
        return;
    // Otherwise the bar could delete itself when its window goes, and the delete below would hit
    // it a second time.
    pOwned->m_bAutoDelete = FALSE;
    pOwned->ShowControlBar(FALSE, FALSE);
    pOwned->DestroyWindow();
    delete pOwned;
}

GAXControlBarMgr* GAXControlBarMgrList::MgrFromIndex(long nIndex) const
{
    // A negative index throws, while one past the end gives null, so a caller can count up until
    // null.
    if (nIndex < 0)
        AfxThrowInvalidArgException();
    return nIndex < GetCount() ? *std::next(begin(), nIndex) : nullptr;
}

// ---- Where layouts are kept

void GAXControlBarMgr::SetRegSubKey(CString strSubKey)
{
    m_csRegSubKey = std::move(strSubKey);
}

CString GAXControlBarMgr::GetRegSubKey()
{
    if (m_csRegSubKey.IsEmpty())
        m_csRegSubKey = L"GAXControlBarMgrInfo";
    return m_csRegSubKey;
}

// In the registry a layout lies under subkey, group and layout, as in
// GAXControlBarMgrInfo\Main\Default. In a file the section is the layout name alone and the group
// plays no part.
CString GAXControlBarMgr::SectionOf(LPCWSTR lpszGroup, LPCWSTR lpszLayout)
{
    return Profile().IsRegistry() ? CString::Formatted(L"%s\\%s\\%s", GetRegSubKey(), lpszGroup, lpszLayout)
                                  : CString(lpszLayout);
}

BOOL GAXControlBarMgr::ValidState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, int nVersion)
{
    const auto read = [](LPCWSTR pszSection, LPCWSTR pszName) {
        return static_cast<int>(AfxGetApp()->GetProfileInt(pszSection, pszName, 0));
    };
    const CString strSection = SectionOf(lpszGroup, lpszLayout);
    const CString strSummary = CDockState::SummaryOf(strSection);
    // Positions saved for another desktop size or dialog font would put bars in the wrong place,
    // so any difference rejects the layout. Missing values read as 0, which is no real desktop
    // size, so an absent layout fails even for version 0.
    return read(strSection, kVersion) == nVersion &&
           CSize(read(strSummary, L"ScreenCX"), read(strSummary, L"ScreenCY")) == GAXGetVirtualDesktopRect().Size() &&
           read(strSummary, GAXDockState::kDialogBaseUnits) == ::GetDialogBaseUnits();
}

void GAXControlBarMgr::DeleteState(GAXControlBarMgrList* pList, LPCWSTR lpszGroup, LPCWSTR lpszSection)
{
    // In the registry the group's key is deleted, and neither the managers nor lpszSection are
    // used.
    if (Profile().IsRegistry())
        return DeleteStateEx(CString::Formatted(L"%s\\%s", GetRegSubKey(), lpszGroup));

    const CString strSummary = CDockState::SummaryOf(lpszSection);
    // Must be read before the summary that holds it is deleted.
    const int nCount = static_cast<int>(AfxGetApp()->GetProfileInt(strSummary, L"Bars", 0));
    Profile().DeleteSection(lpszSection);
    Profile().DeleteSection(strSummary);

    // Records have no gaps, so the first that cannot be read is the end, whatever the count says.
    for (int i = 0; i < nCount && CControlBarInfo().LoadState(lpszSection, i, nullptr); ++i)
    {
        const CString strBar = CControlBarInfo::SectionOf(lpszSection, i);
        // A manager may delete the record's section in its own way; if none reports that it did,
        // the section is deleted here.
        if (std::ranges::none_of(ManagersOf(pList), [&](auto* pMgr) { return pMgr->DeleteState(strBar); }))
            Profile().DeleteSection(strBar);
    }
}

void GAXControlBarMgr::DeleteStateEx(LPCWSTR lpszKey)
{
    Profile().DeleteSection(lpszKey);
}

// ---- Saving

BOOL GAXControlBarMgr::SaveState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, CFrameWnd* pFrame, GAXControlBarMgrList* pList,
                                 int nVersion, bool bAllBars)
{
    const CString strSection = SectionOf(lpszGroup, lpszLayout);
    // Old data goes first, so that a layout with fewer bars leaves no stale records. The version
    // has to be written after this, or it would be deleted too.
    DeleteState(pList, lpszGroup, strSection);
    AfxGetApp()->WriteProfileInt(strSection, kVersion, nVersion);

    GAXDockState state;
    for (long i = 0; i < pFrame->m_listControlBars.GetCount(); ++i)
    {
        const auto claims = [&](GAXControlBarMgr* pMgr) { return pMgr->GetDockState(pFrame, state, i); };
        // The search stops at the first manager that claims the bar. An unclaimed toolbar is saved
        // only if bAllBars is set; unclaimed bars of other kinds are offered to the base in either
        // case.
        if (std::ranges::none_of(ManagersOf(pList), claims) && (bAllBars || !IsToolBar(BarAt(*pFrame, i))))
            GetBaseDockState(pFrame, state, i);
    }
    state.SaveState(strSection);
    return TRUE;
}

BOOL GAXControlBarMgr::GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar)
{
    // Claims any GAXControlBar, whether or not it is attached to this manager, and leaves other
    // bars to the rest.
    auto* pBar = dynamic_cast<GAXControlBar*>(&BarAt(*pFrame, nBar));
    if (!pBar)
        return FALSE;
    // Appended even if the bar declines, since a derived manager goes on to tag the last record.
    std::unique_ptr<GAXControlBarInfo> pInfo(pBar->GetControlBarInfoStruct());
    pBar->GetBarInfo(pInfo.get());
    Append(state, std::move(pInfo));
    return TRUE;
}

BOOL GAXControlBarMgr::GetBaseDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar)
{
    CControlBar& bar = BarAt(*pFrame, nBar);
    if (auto* pBar = dynamic_cast<GAXControlBar*>(&bar))
    {
        // Unlike GetDockState, this drops the record of a bar that declines.
        if (std::unique_ptr<GAXControlBarInfo> pInfo(pBar->GetControlBarInfoStruct()); pBar->GetBarInfo(pInfo.get()))
            Append(state, std::move(pInfo));
    }
    else if (!bar.IsKindOf(RUNTIME_CLASS(BarletDockBar)))
    {
        auto pInfo = std::make_unique<GAXControlBarInfo>();
        // For a dock bar the class of the frame around it is noted, from which CreateFrameFor
        // later makes a frame of the same kind.
        if (const CFrameWnd* pParent = bar.IsDockBar() ? bar.GetParentFrame() : nullptr)
        {
            pInfo->m_bMiniDockFrameWnd = pParent->IsKindOf(RUNTIME_CLASS(GAXMiniDockFrameWnd));
            pInfo->m_strParentFrameRTTI = ClassNameOf(*pParent);
        }
        bar.GetBarInfo(pInfo.get());
        Append(state, std::move(pInfo));
    }
    return TRUE;
}

// ---- Loading

BOOL GAXControlBarMgr::LoadState(LPCWSTR lpszGroup, LPCWSTR lpszLayout, CFrameWnd* pFrame, GAXControlBarMgrList* pList,
                                 int nVersion)
{
    // A layout that does not fit is refused before any bar or manager has been touched.
    if (!ValidState(lpszGroup, lpszLayout, nVersion))
        return FALSE;

    const std::vector<GAXControlBarMgr*> managers = ManagersOf(pList);
    // All managers hear of the start before the first record is applied, and of the end after the
    // last.
    std::ranges::for_each(managers, &GAXControlBarMgr::StartLoadState);
    GAXDockState state;
    state.LoadState(SectionOf(lpszGroup, lpszLayout));
    for (long i = 0; i < state.m_arrBarInfo.GetSize(); ++i)
    {
        if (std::ranges::none_of(managers, [&](auto* pMgr) { return pMgr->SetDockState(pFrame, state, i); }))
            SetBaseDockState(pFrame, state, i);
    }
    std::ranges::for_each(managers, &GAXControlBarMgr::EndLoadState);

    ShowFloatingFrames(state, *pFrame);
    RetireEmptyFrames(*pFrame);
    return TRUE;
}

BOOL GAXControlBarMgr::SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord)
{
    GAXControlBarInfo& info = state.GetRecord(nRecord);
    // A bar that is found or made is attached, so this manager will delete it. The record counts
    // as claimed even when no bar came of it.
    ApplyRecord(
        info, *pFrame, [&] { DynCreateBar(&info); }, [&](GAXControlBar* pBar) { AttachBar(pBar); });
    return TRUE;
}

BOOL GAXControlBarMgr::SetBaseDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord)
{
    GAXControlBarInfo& info = state.GetRecord(nRecord);
    // A record with another tag belongs to a derived manager, so it is not applied here even if
    // that manager has not claimed it.
    if (info.m_strManagerSaved != kBaseTag)
        return FALSE;

    GAXControlBar* pMade = nullptr;
    const auto makeBar = [&] { info.m_pBar = pMade = CreateStored<GAXControlBar>(info.m_strControlRTTI); };
    ApplyRecord(info, *pFrame, makeBar, [](GAXControlBar*) {});
    // The host finds its new bars in the frame, and so would never learn of one that got no window.
    if (pMade && !pMade->m_hWnd)
        delete std::exchange(info.m_pBar, nullptr);
    return TRUE;
}

void GAXControlBarMgr::DynCreateBar(GAXControlBarInfo* pInfo)
{
    pInfo->m_pBar = CreateStored<GAXControlBar>(pInfo->m_strControlRTTI);
}
