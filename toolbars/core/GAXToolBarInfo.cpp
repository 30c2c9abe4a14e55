// A toolbar's record in a stored layout, and how a toolbar fills it and is made again from it.

#include <OrvelUI/toolbars/core/GAXToolBarInfo.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

IMPLEMENT_SERIAL(GAXToolBarInfo, GAXControlBarInfo, VERSIONABLE_SCHEMA)

namespace
{
constexpr LPCWSTR kSaveButtons = L"SaveButtons";
constexpr LPCWSTR kButtonCount = L"lNumButtons";

CString ButtonValueName(int nIndex)
{
    CString strName;
    strName.Format(L"Btn%li", static_cast<long>(nIndex));
    return strName;
}
} // namespace

BOOL GAXToolBarInfo::SaveState(LPCWSTR lpszProfileName, int nIndex)
{
    if (const BOOL bSaved = GAXControlBarInfo::SaveState(lpszProfileName, nIndex); !bSaved)
        return bSaved;
    KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    registry.Set(strSection, kSaveButtons, m_bSaveButtons);
    if (!m_bSaveButtons)
        return TRUE;
    registry.Set(strSection, kButtonCount, static_cast<int>(m_buttonIDs.size()));
    for (size_t i = 0; i < m_buttonIDs.size(); ++i)
        registry.Set(strSection, ButtonValueName(static_cast<int>(i)), m_buttonIDs[i]);
    return TRUE;
}

BOOL GAXToolBarInfo::LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState)
{
    if (const BOOL bLoaded = GAXControlBarInfo::LoadState(lpszProfileName, nIndex, pDockState); !bLoaded)
        return bLoaded;
    const KTRegistry& registry = *KTAppRegistry::GetAppUser();
    const CString strSection = SectionOf(lpszProfileName, nIndex);
    m_bSaveButtons = registry.GetInt(strSection, kSaveButtons, m_bSaveButtons);
    if (!m_bSaveButtons)
        return TRUE;
    // The count comes from outside: a broken one loads no buttons rather than a flood of them.
    const int nCount = registry.GetInt(strSection, kButtonCount, 0);
    if (nCount < 0 || nCount > kMostButtons)
        return TRUE;
    for (int i = 0; i < nCount; ++i)
        m_buttonIDs.push_back(static_cast<UINT>(registry.GetInt(strSection, ButtonValueName(i), 0)));
    return TRUE;
}

// ---- The toolbar's side

GAXControlBarInfo* GAXToolBar::GetControlBarInfoStruct()
{
    return new GAXToolBarInfo;
}

BOOL GAXToolBar::GetBarInfo(GAXControlBarInfo* pInfo)
{
    GAXControlBar::GetBarInfo(pInfo);
    if (auto* pToolInfo = dynamic_cast<GAXToolBarInfo*>(pInfo))
    {
        for (const GAXToolBarButton* pBtn : m_buttons)
            pToolInfo->m_buttonIDs.push_back(pBtn->GetID());
        pToolInfo->m_bSaveButtons = IsSaveButtons() ? 1 : 0;
    }
    if (IsInvisible() && IsHideOnExit())
    {
        pInfo->m_bVisible = FALSE;
        pInfo->m_bMiniDockFrameWndParentVisible = FALSE;
    }
    return TRUE;
}

void GAXToolBar::SetBarInfo(GAXControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    if (!m_hWnd)
    {
        const BOOL bAutoDelete = std::exchange(m_bAutoDelete, FALSE);
        CreateFromPersistance(pFrame, pInfo);
        m_bAutoDelete |= bAutoDelete;
        if (!m_hWnd)
            return;
        EnableDocking(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(this);
    }
    GAXControlBar::SetBarInfo(pInfo, pFrame);
    // The record keeps the gripper's thickness in the pixels of the screen it was saved on.
    if (m_cyGripper != 0 && (m_dwSCBStyle & SCBS_GRIPPER))
        m_cyGripper = Scaled(m_nGripperSize);

    // A record of the base class carries no buttons, and a toolbar that saves none keeps those it has.
    const auto* pToolInfo = dynamic_cast<const GAXToolBarInfo*>(pInfo);
    if (!pToolInfo || !IsSaveButtons() || !pToolInfo->m_bSaveButtons)
        return;
    while (!m_buttons.empty())
        RemoveButton(0, TRUE);
    for (const UINT nID : pToolInfo->m_buttonIDs)
        InsertButton(nID == 0 ? CreateSeparator(nullptr) : CreateButton(nID));
}

void GAXToolBar::CreateFromPersistance(CFrameWnd* pFrame, GAXControlBarInfo* pInfo)
{
    const auto* pToolInfo = dynamic_cast<const GAXToolBarInfo*>(pInfo);
    // The record keeps the bar's style, which has no window bits.
    const DWORD dwToolBarStyle = pToolInfo && pToolInfo->m_bSaveButtons ? CBRS_EX_SAVEBUTTONS : 0;
    Create(pInfo->m_strWindowName, pFrame, m_pButtonMap, pInfo->m_nBarID, WS_CHILD | pInfo->m_dwStyle, dwToolBarStyle);
}
