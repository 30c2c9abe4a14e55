#include <OrvelFramework/CmdUI.h>

#include <OrvelFramework/Menu.h>
#include <OrvelFramework/Wnd.h>

namespace
{
constexpr WORD kNoCommand = 0xFFFF;

/// A sub-menu's item only borrows the identifier of its first command, and must not take on that command's look.
bool IsOwnMenuItem(const CCmdUI& ui)
{
    return ui.m_pMenu && !ui.m_pSubMenu;
}

void CheckMenuItem(const CCmdUI& ui, bool bChecked, bool bRadio)
{
    MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_STATE};
    if (!ui.m_pMenu->GetMenuItemInfo(ui.m_nIndex, &item, TRUE))
        return;
    item.fState = bChecked ? item.fState | MFS_CHECKED : item.fState & ~MFS_CHECKED;
    if (bRadio)
        item.fType |= MFT_RADIOCHECK;
    ui.m_pMenu->SetMenuItemInfo(ui.m_nIndex, &item, TRUE);
}

void EnableControl(HWND hControl, bool bEnable)
{
    if (bEnable == static_cast<bool>(::IsWindowEnabled(hControl)))
        return;
    // A disabled control that kept the focus would leave the keyboard dead.
    if (!bEnable && ::GetFocus() == hControl)
        ::SendMessage(::GetParent(hControl), WM_NEXTDLGCTL, 0, FALSE);
    ::EnableWindow(hControl, bEnable);
}
} // namespace

void CCmdUI::Enable(BOOL bOn)
{
    if (IsOwnMenuItem(*this))
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
    else if (!m_pMenu && HandleOf(m_pOther))
        EnableControl(m_pOther->m_hWnd, bOn);
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (IsOwnMenuItem(*this))
        CheckMenuItem(*this, nCheck != 0, false);
    else if (!m_pMenu && HandleOf(m_pOther) && (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON))
        m_pOther->SendMessage(BM_SETCHECK, nCheck);
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? BST_CHECKED : BST_UNCHECKED);
    if (IsOwnMenuItem(*this))
        CheckMenuItem(*this, bOn, true);
}

void CCmdUI::SetText(LPCTSTR pszText)
{
    if (IsOwnMenuItem(*this))
    {
        MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_FTYPE};
        if (!m_pMenu->GetMenuItemInfo(m_nIndex, &item, TRUE))
            return;
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.fType &= ~(MFT_OWNERDRAW | MFT_BITMAP | MFT_SEPARATOR);
        item.dwTypeData = const_cast<LPTSTR>(pszText);
        m_pMenu->SetMenuItemInfo(m_nIndex, &item, TRUE);
    }
    else if (!m_pMenu && HandleOf(m_pOther))
    {
        AfxSetWindowText(m_pOther->m_hWnd, pszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (m_nID == 0 || LOWORD(m_nID) == kNoCommand)
        return TRUE;

    m_bEnableChanged = FALSE;
    const BOOL bHandled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO handler;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &handler));
    }
    return bHandled;
}
