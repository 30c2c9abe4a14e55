// A frame's menu updates, status text and tooltip texts.

#include <OrvelFramework/FrameWnd.h>

#include <OrvelFramework/Menu.h>

namespace
{
constexpr UINT SUB_MENU_ID = static_cast<UINT>(-1);

/// A command's string holds its status text and its tooltip, each on a line.
enum CommandLine
{
    STATUS_LINE,
    TOOLTIP_LINE
};

CString CommandText(UINT nID, CommandLine line)
{
    CString strLines;
    CString strText;
    if (strLines.LoadString(nID))
        AfxExtractSubString(strText, strLines, line);
    return strText;
}

/// The string that describes what WM_MENUSELECT tells of, or 0.
UINT PromptFor(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    constexpr UINT MENU_CLOSED = 0xFFFF;
    constexpr UINT SYSTEM_COMMAND_STEP = 16;
    if (nFlags == MENU_CLOSED && !hMenu)
        return AFX_IDS_IDLEMESSAGE;
    if (nFlags & (MF_POPUP | MF_SEPARATOR))
        return 0;
    if (nItemID >= AFX_IDM_FIRST_MDICHILD)
        return AFX_IDS_MDICHILD;
    if (nItemID >= SC_SIZE && nItemID <= SC_RESTORE)
        return AFX_IDS_SCFIRST + (nItemID - SC_SIZE) / SYSTEM_COMMAND_STEP;
    return nItemID;
}

/// The state and text of each command that sits directly on a menu bar.
std::vector<std::pair<UINT, CString>> LookOfCommands(const CMenu& bar)
{
    std::vector<std::pair<UINT, CString>> looks;
    for (int i = 0; i < bar.GetMenuItemCount(); ++i)
    {
        if (bar.GetMenuItemID(i) == SUB_MENU_ID)
            continue;
        looks.emplace_back(bar.GetMenuState(i, MF_BYPOSITION), CString());
        bar.GetMenuString(i, looks.back().second, MF_BYPOSITION);
    }
    return looks;
}
} // namespace

void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT /*nIndex*/, BOOL bSysMenu)
{
    CancelToolTips();
    if (pMenu && !bSysMenu)
        UpdateMenuItems(*pMenu, false);
}

void CFrameWnd::UpdateMenuItems(CMenu& menu, bool bMenuBar)
{
    const WindowWatch watch(*this);
    CCmdUI item;
    item.m_pMenu = &menu;
    for (int nIndex = 0; watch.IsAlive() && nIndex < menu.GetMenuItemCount(); ++nIndex)
    {
        const int nCountBefore = menu.GetMenuItemCount();
        item.m_nIndex = nIndex;
        item.m_nIndexMax = nCountBefore;
        item.m_nID = menu.GetMenuItemID(nIndex);
        item.m_pSubMenu = menu.GetSubMenu(nIndex);
        if (item.m_pSubMenu && bMenuBar)
            continue;
        // An item that opens a sub-menu has no identifier, and goes by that of the first command inside.
        if (item.m_pSubMenu)
            item.m_nID = item.m_pSubMenu->GetMenuItemID(0);
        item.DoUpdate(this, m_bAutoMenuEnable && !item.m_pSubMenu && item.m_nID < SC_SIZE);

        // A handler that adds items moves the index past them; after one that removes items, the rest have moved up.
        const int nRemoved = std::max(nCountBefore - menu.GetMenuItemCount(), 0);
        nIndex = std::max(static_cast<int>(item.m_nIndex) - nRemoved, -1);
    }
}

void CFrameWnd::UpdateMenuBarItems()
{
    // Pop-ups are updated as they open; only commands on the bar itself are in view all the time.
    CMenu* pBar = IsWindowVisible() ? GetMenu() : nullptr;
    if (!pBar)
        return;
    const auto before = LookOfCommands(*pBar);
    if (before.empty())
        return;

    const WindowWatch watch(*this);
    UpdateMenuItems(*pBar, true);
    if (watch.IsAlive() && LookOfCommands(*pBar) != before)
        DrawMenuBar();
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    SetMessageText(PromptFor(nItemID, nFlags, hMenu));
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    m_nIdleFlags &= ~idleMessage;
    const UINT nIDPrevious = std::exchange(m_nIDLastMessage, static_cast<UINT>(wParam));
    if (const CWnd* pBar = GetMessageBar())
    {
        CString strText;
        if (lParam)
            strText = reinterpret_cast<LPCWSTR>(lParam);
        else if (wParam)
            GetMessageString(static_cast<UINT>(wParam), strText);
        ::SetWindowTextW(pBar->m_hWnd, strText);
    }
    return nIDPrevious;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = CommandText(nID, STATUS_LINE);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR);
}

BOOL CFrameWnd::OnToolTipText(UINT /*nID*/, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pWide = pNMHDR->code == TTN_NEEDTEXTW ? reinterpret_cast<NMTTDISPINFOW*>(pNMHDR) : nullptr;
    auto* pNarrow = pWide ? nullptr : reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    const bool bToolIsWindow = (pWide ? pWide->uFlags : pNarrow->uFlags) & TTF_IDISHWND;
    const UINT nCommand = bToolIsWindow ? ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)) : pNMHDR->idFrom;

    const CString strTip = CommandText(nCommand, TOOLTIP_LINE);
    if (strTip.IsEmpty())
        return FALSE;
    if (pWide)
        ::lstrcpynW(pWide->szText, strTip, std::size(pWide->szText));
    else
        ::lstrcpynA(pNarrow->szText, CStringA(strTip), std::size(pNarrow->szText));
    *pResult = 0;
    return TRUE;
}
