// The record of a bar: its stored form, and how a bar fills it and takes it up.

#include <OrvelUI/bars/core/GAXControlBarInfo.h>

#include "StoredClasses.h"

#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTText.h>
#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>

IMPLEMENT_SERIAL(GAXControlBarInfo, CObject, VERSIONABLE_SCHEMA)

namespace
{
constexpr LPCWSTR kRecordClass = L"thisRTTI";
constexpr LPCWSTR kFrameVisible = L"bGAXMiniDockFrameWndParentVisible";

/// Hands each value of a record to a function, with its stored name.
void ForEachValue(GAXControlBarInfo& info, auto visit)
{
    // A size takes two values, so "szHorz" is stored as "szHorzX" and "szHorzY".
    const auto visitSize = [&](const CString& strName, CSize& size) {
        visit(strName + L"X", size.cx);
        visit(strName + L"Y", size.cy);
    };
    // Saving and loading both walk this list, so the two cannot disagree on a name. The names are
    // the stored format: after renaming one, the value in existing layouts is no longer found.
    visit(L"ControlRTTI", info.m_strControlRTTI);
    visit(kRecordClass, info.m_strThisRTTI);
    visitSize(L"szHorz", info.m_szHorz);
    visitSize(L"szVert", info.m_szVert);
    visitSize(L"szFloat", info.m_szFloat);
    visit(L"FloatingEnabled", info.m_bFloatingEnabled);
    visit(L"dwSCBStyle", info.m_dwSCBStyle);
    visit(L"htEdge", info.m_htEdge);
    visit(L"bIntegralSize", info.m_bIntegralSize);
    visitSize(L"szMin", info.m_szMin);
    visitSize(L"szMinT", info.m_szMinT);
    visitSize(L"szMaxT", info.m_szMaxT);
    visit(L"nDockBarID", info.m_nDockBarID);
    visit(L"cxEdge", info.m_cxEdge);
    visit(L"cyGripper", info.m_cyGripper);
    visit(L"rcInflateNCAreaL", info.m_rcInflateNCArea.left);
    visit(L"rcInflateNCAreaT", info.m_rcInflateNCArea.top);
    visit(L"rcInflateNCAreaR", info.m_rcInflateNCArea.right);
    visit(L"rcInflateNCAreaB", info.m_rcInflateNCArea.bottom);
    visit(L"dwStyle", info.m_dwStyle);
    visit(L"dwDockStyle", info.m_dwDockStyle);
    visit(L"WindowName", info.m_strWindowName);
    visit(L"Manager Saved", info.m_strManagerSaved);
    visit(L"GAXMiniDockFrameWnd", info.m_bMiniDockFrameWnd);
    visit(L"bGAXMiniDockFrameWndParent", info.m_bMiniDockFrameWndParent);
    visitSize(L"szParentMiniDockFrameDim", info.m_szParentMiniDockFrameDim);
    visit(kFrameVisible, info.m_bMiniDockFrameWndParentVisible);
    visit(L"szGAXParentFrameRTTI", info.m_strParentFrameRTTI);
    visit(L"toolBarManagerName", info.m_strToolBarManagerName);
}
} // namespace

CRuntimeClass* FindRuntimeClassByName(CString strName)
{
    return CRuntimeClass::FromName(strName.GetString());
}

// ---- The record

BOOL GAXControlBarInfo::SaveState(LPCWSTR lpszProfileName, int nIndex)
{
    // The base values come first, and if they fail none of the values below are written.
    if (!CControlBarInfo::SaveState(lpszProfileName, nIndex))
        return FALSE;
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    ForEachValue(*this, [&](LPCWSTR pszName, const auto& value) {
        KTAppRegistry::GetAppUser()->Set(strSection, pszName, value);
    });
    return TRUE;
}

BOOL GAXControlBarInfo::LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState)
{
    if (!CControlBarInfo::LoadState(lpszProfileName, nIndex, pDockState))
        return FALSE;

    const KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    ForEachValue(*this, [&]<class Value>(LPCWSTR pszName, Value& value) {
        // The type of the field picks the way it is read. Signed numbers are clamped to the range
        // of a short, so a damaged 100000 becomes 32767. Unsigned ones, such as style bits, are
        // taken whole, because clamping would change the bits.
        if constexpr (std::is_same_v<Value, CString>)
            value = registry.GetString(strSection, pszName);
        else if constexpr (std::is_signed_v<Value>) // No window is larger, and sums of these cannot overflow.
            value = std::clamp(registry.GetInt(strSection, pszName), SHRT_MIN, SHRT_MAX);
        else
            value = static_cast<Value>(registry.GetInt(strSection, pszName));
    });
    // Read a second time with TRUE as the default, so that a record without this value counts as
    // visible. It has to follow the walk, which writes the same field.
    m_bMiniDockFrameWndParentVisible = registry.GetInt(strSection, kFrameVisible, TRUE);
    return TRUE;
}

// ---- All records of a frame

GAXControlBarInfo& GAXDockState::GetRecord(long nIndex) const
{
    // The cast below relies on each record being a GAXControlBarInfo. CreateBarInfo and the
    // manager's saving code put in nothing else.
    if (nIndex < 0 || nIndex >= m_arrBarInfo.GetSize())
        AfxThrowInvalidArgException();
    return static_cast<GAXControlBarInfo&>(*m_arrBarInfo[nIndex]);
}

void GAXDockState::SaveState(LPCWSTR lpszProfileName)
{
    CDockState::SaveState(lpszProfileName);
    // The dialog units are kept in the summary beside the base's values, where
    // GAXControlBarMgr::ValidState compares them with the current ones.
    KTAppRegistry::GetAppUser()->Set(SummaryOf(lpszProfileName), kDialogBaseUnits, ::GetDialogBaseUnits());
}

CControlBarInfo* GAXDockState::CreateBarInfo(LPCWSTR pszSection)
{
    // The record's class is chosen by its stored name, before its values are loaded. A name that
    // yields no object falls back to the plain record, so the entry is still read.
    auto* pInfo = CreateStored<GAXControlBarInfo>(KTAppRegistry::GetAppUser()->GetString(pszSection, kRecordClass));
    return pInfo ? pInfo : new GAXControlBarInfo;
}

// ---- The bar's side

/// Hands each member that is stored as it stands to a function, with its counterpart in the record.
void GAXControlBar::PairStoredMembers(GAXControlBar& bar, GAXControlBarInfo& info, auto visit)
{
    // GetBarInfo and SetBarInfo use this one list in opposite directions, so a member added here
    // is both saved and restored. To reach the registry it also needs a line in ForEachValue.
    visit(bar.m_szHorz, info.m_szHorz);
    visit(bar.m_szVert, info.m_szVert);
    visit(bar.m_szFloat, info.m_szFloat);
    visit(bar.m_bFloatingEnabled, info.m_bFloatingEnabled);
    visit(bar.m_dwSCBStyle, info.m_dwSCBStyle);
    visit(bar.m_htEdge, info.m_htEdge);
    visit(bar.m_bIntegralSize, info.m_bIntegralSize);
    visit(bar.m_szMin, info.m_szMin);
    visit(bar.m_szMinT, info.m_szMinT);
    visit(bar.m_szMaxT, info.m_szMaxT);
    visit(bar.m_nDockBarID, info.m_nDockBarID);
    visit(bar.m_cxEdge, info.m_cxEdge);
    visit(bar.m_cyGripper, info.m_cyGripper);
    visit(bar.m_rcInflateNCArea, info.m_rcInflateNCArea);
    visit(bar.m_dwStyle, info.m_dwStyle);
    visit(bar.m_dwDockStyle, info.m_dwDockStyle);
}

// The caller owns the new record; the manager holds it in a unique_ptr until it joins the state.
GAXControlBarInfo* GAXControlBar::GetControlBarInfoStruct()
{
    return new GAXControlBarInfo;
}

BOOL GAXControlBar::GetBarInfo(GAXControlBarInfo* pInfo)
{
    CControlBar::GetBarInfo(pInfo);
    // The class names of bar and record are what loading uses to create objects of the same kinds
    // again.
    pInfo->m_strControlRTTI = ClassNameOf(*this);
    pInfo->m_strThisRTTI = ClassNameOf(*pInfo);
    pInfo->m_strWindowName = KTUnicowsGetWindowText(m_hWnd);
    PairStoredMembers(*this, *pInfo, [](const auto& member, auto& stored) { stored = member; });

    // Only a bar inside a GAXMiniDockFrameWnd fills these fields; for others they stay as the
    // record had them.
    if (const auto* pFrame = dynamic_cast<GAXMiniDockFrameWnd*>(GetParentFrame()))
    {
        pInfo->m_bMiniDockFrameWndParent = TRUE;
        pInfo->m_bMiniDockFrameWndParentVisible = pFrame->IsWindowVisible();
        pInfo->m_szParentMiniDockFrameDim = pFrame->GetWindowRect().Size();
        pInfo->m_strParentFrameRTTI = ClassNameOf(*pFrame);
    }
    return TRUE;
}

void GAXControlBar::SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    // Without a window the bar is first created from the record; one that already has a window
    // only takes over the stored state.
    if (!m_hWnd)
    {
        // A creation that fails must not delete the bar under its caller.
        const BOOL bAutoDelete = std::exchange(m_bAutoDelete, FALSE);
        CreateFromPersistance(pFrame, pInfo);
        // Puts back a TRUE that was set aside, and keeps one that the creation itself has set.
        m_bAutoDelete |= bAutoDelete;
        // The bar object survives a failed creation without a window, and the caller can tell by
        // m_hWnd.
        if (!m_hWnd)
            return;
        EnableDocking(pInfo->m_dwDockStyle);
    }

    // First, because a floating frame takes its caption when the bar comes in.
    SetWindowText(pInfo->m_strWindowName);
    CControlBar::SetBarInfo(pInfo, pFrame);
    // After the base call, because docking moves the window and OnWindowPosChanging then changes
    // members such as m_nDockBarID. The stored values have the last word.
    PairStoredMembers(*this, *pInfo, [](auto& member, const auto& stored) { member = stored; });

    // The margins may have changed under a bar that stays where it is. The stored lengths hold for the whole row, so
    // this bar has no more claim to its own than the others.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Has to be the last step, since showing the bar in a dock sets this flag in
    // OnWindowPosChanging.
    m_bKeepSize = FALSE;
}

void GAXControlBar::CreateFromPersistance(CFrameWnd* pFrame, GAXControlBarInfo* pInfo)
{
    const auto has = [&](DWORD dwBits) { return (pInfo->m_dwSCBStyle & dwBits) != 0; };
    // The default size is only a start, as SetBarInfo copies the stored sizes in later. A single
    // stored edge bit is enough to turn on all edges here, but OnNcCalcSize works them out again
    // from the bar's place.
    Create(pInfo->m_nBarID, pInfo->m_strWindowName, pFrame, kDefaultSize, has(SCBS_GRIPPER), has(SCBS_EDGEALL),
           has(SCBS_CLOSEBUTTON), pInfo->m_dwStyle);
}
