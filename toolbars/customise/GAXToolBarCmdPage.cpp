// The command page of the customise dialog: categories of buttons to drag onto the toolbars.

#include <OrvelUI/toolbars/customise/GAXToolBarCmdPage.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <algorithm>

namespace
{
constexpr DWORD kGroupBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;
/// Wraps the bar to its most recent width.
constexpr DWORD kGroupBarLayout = LM_COMMIT | LM_MRUWIDTH | LM_HORZ;
/// The longest command string that a tooltip is taken from.
constexpr int kMostCommandString = 256;
constexpr UINT kLastCommandID = 0xFFFF;
} // namespace

// ---- The bar of a category

IMPLEMENT_DYNCREATE(GAXCustomiseToolBar, GAXToolBar)

BEGIN_MESSAGE_MAP(GAXCustomiseToolBar, GAXToolBar)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastCommandID, &GAXCustomiseToolBar::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, kLastCommandID, &GAXCustomiseToolBar::OnToolTipText)
END_MESSAGE_MAP()

GAXCustomiseToolBar::GAXCustomiseToolBar()
{
    m_bConfigMode = 1;
}

void GAXCustomiseToolBar::UpdateButton(int /*nIndex*/) {}

void GAXCustomiseToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHandler*/) {}

INT_PTR GAXCustomiseToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const INT_PTR nHit = GAXToolBar::OnToolHitTest(point, pTI);
    if (nHit != -1 && pTI && pTI->lpszText && pTI->lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(pTI->lpszText))
    {
        ::free(pTI->lpszText);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nHit;
}

BOOL GAXCustomiseToolBar::OnToolTipText(UINT /*nID*/, NMHDR* pNotify, LRESULT* pResult)
{
    auto* pWide = pNotify->code == TTN_NEEDTEXTW ? reinterpret_cast<NMTTDISPINFOW*>(pNotify) : nullptr;
    auto* pNarrow = pWide ? nullptr : reinterpret_cast<NMTTDISPINFOA*>(pNotify);
    const UINT uFlags = pWide ? pWide->uFlags : pNarrow->uFlags;
    const UINT nID = uFlags & TTF_IDISHWND ? static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNotify->idFrom)))
                                           : static_cast<UINT>(pNotify->idFrom);
    CString strTip;
    if (nID != 0)
    {
        CString strCommand;
        if (!strCommand.LoadString(nID))
            return FALSE;
        strCommand = strCommand.Left(kMostCommandString);
        const int nBreak = strCommand.Find(L'\n');
        strTip = nBreak < 0 ? CString() : strCommand.Mid(nBreak + 1);
    }
    // Both forms are cut to the buffer and ended there.
    if (pWide)
        ::lstrcpynW(pWide->szText, strTip, static_cast<int>(std::size(pWide->szText)));
    else
        ::lstrcpynA(pNarrow->szText, CStringA(strTip), static_cast<int>(std::size(pNarrow->szText)));
    ::SetWindowPos(pNotify->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    *pResult = 0;
    return TRUE;
}

// ---- Groups

GAXBtnGroup::GAXBtnGroup(const CString& strName, int nCount, const UINT* pButtons)
    : m_strName(strName), m_nCount(nCount), m_pButtons(pButtons)
{
}

GAXBtnGroup::~GAXBtnGroup()
{
    // The bar's handlers see its end while it is whole.
    if (m_pBar && m_pBar->GetSafeHwnd())
        m_pBar->DestroyWindow();
}

void GAXBtnGroup::LayoutGroupBar(const CRect& /*rc*/) {}

void GAXBtnGroup::EnableGroupConfigMode(int /*bEnable*/) {}

CString GAXBtnGroup::GetDisplayName() const
{
    CString strName = m_strName;
    if (const int nAmpersand = strName.Find(L'&'); nAmpersand >= 0)
        strName.Delete(nAmpersand);
    return strName;
}

GAXTBBtnGroup::GAXTBBtnGroup(const CString& strName, int nCount, const UINT* pButtons)
    : GAXBtnGroup(strName, nCount, pButtons)
{
    m_pBar = std::make_unique<GAXCustomiseToolBar>();
}

int GAXTBBtnGroup::CreateGroupBar(CWnd* pParent, GAXToolBarManager* pMgr, UINT nID)
{
    if (!pMgr || !pParent)
        return 0;
    m_pBar->SetManager(pMgr, true);
    // The bar lives on the page, which it uses only as a window.
    if (!m_pBar->Create(L"", reinterpret_cast<CFrameWnd*>(pParent), nullptr, nID, kGroupBarStyle, 0))
        return 0;
    pMgr->SetToolBarInfo(m_pBar.get());
    m_pBar->SetButtons(m_pButtons, std::max(m_nCount, 0));
    return m_pBar->GetButtonCount() > 0;
}

void GAXTBBtnGroup::LayoutGroupBar(const CRect& rc)
{
    m_pBar->m_nMRUWidth = static_cast<UINT>(std::max(rc.Width(), 0));
    m_pBar->CalcLayout(-1, kGroupBarLayout);
}

void GAXTBBtnGroup::EnableGroupConfigMode(int bEnable)
{
    m_pBar->EnableConfigMode(bEnable);
}

// ---- The page

BEGIN_MESSAGE_MAP(GAXToolBarCmdPage, GAXToolBarPage)
    ON_LBN_SELCHANGE(IDC_GAX_CUSTOMISE_LIST, &GAXToolBarCmdPage::OnCategoryChange)
    ON_REGISTERED_MESSAGE(WM_BARNOTIFY, &GAXToolBarCmdPage::OnBarNotify)
END_MESSAGE_MAP()

GAXToolBarCmdPage::GAXToolBarCmdPage(CWnd* pParent, CWnd* pOwner)
    : GAXToolBarPage(IDD_GAX_CUSTOMISE_COMMANDS, GAXResourceModule(), pParent, pOwner)
{
    Initialize();
}

GAXToolBarCmdPage::~GAXToolBarCmdPage()
{
    m_groups.clear();
    m_pBuffer.reset();
}

void GAXToolBarCmdPage::Initialize()
{
    m_nCurrentGroup = -1;
    m_pBuffer.reset();
}

void GAXToolBarCmdPage::DefineBtnGroup(const CString& strName, int nCount, const UINT* pButtons)
{
    m_groups.push_back(std::make_unique<GAXTBBtnGroup>(strName, nCount, pButtons));
}

void GAXToolBarCmdPage::DefineBtnGroup(UINT nNameID, int nCount, const UINT* pButtons)
{
    CString strName;
    strName.LoadString(nNameID);
    DefineBtnGroup(strName, nCount, pButtons);
}

GAXBtnGroup* GAXToolBarCmdPage::GroupAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_groups.size()) ? m_groups[nIndex].get() : nullptr;
}

BOOL GAXToolBarCmdPage::OnInitDialog()
{
    GAXToolBarPage::OnInitDialog();
    m_categories.SubclassDlgItem(IDC_GAX_CUSTOMISE_LIST, this);
    CRect rcButtons;
    if (CWnd* pArea = GetDlgItem(IDC_GAX_CUSTOMISE_BUTTON_AREA))
    {
        pArea->GetWindowRect(rcButtons);
        ScreenToClient(rcButtons);
    }

    UINT nBarID = kFirstGroupBarID;
    for (size_t i = 0; i < m_groups.size(); ++i)
    {
        GAXBtnGroup& group = *m_groups[i];
        // Without a manager no bar can be made; the categories are listed all the same.
        if (m_pManager)
        {
            if (!group.CreateGroupBar(this, m_pManager, nBarID--))
                return FALSE;
            GAXToolBar* pBar = group.GetBar();
            pBar->SetWindowPos(&CWnd::wndTop, rcButtons.left, rcButtons.top, rcButtons.Width(), rcButtons.Height(),
                               SWP_FRAMECHANGED | SWP_NOACTIVATE);
            group.LayoutGroupBar(rcButtons);
            if (i > 0)
                pBar->ShowWindow(SW_HIDE);
        }
        m_categories.AddString(group.GetDisplayName());
    }
    m_categories.SetCurSel(0);
    return TRUE;
}

BOOL GAXToolBarCmdPage::OnSetActive()
{
    if (m_pManager)
    {
        m_pManager->EnableConfigMode(1);
        m_pManager->EnableMainFrame();
        m_pManager->SetNoDropWnd(GetParent());
    }
    const int nSelected = m_categories.m_hWnd ? m_categories.GetCurSel() : -1;
    if (GAXBtnGroup* pGroup = GroupAt(nSelected); pGroup && m_pManager)
    {
        pGroup->EnableGroupConfigMode(1);
        m_nCurrentGroup = nSelected;
    }
    return TRUE;
}

BOOL GAXToolBarCmdPage::OnKillActive()
{
    if (m_pManager)
    {
        m_pManager->EnableConfigMode(0);
        m_pManager->DisableMainFrame();
        if (CWnd* pParent = GetParent())
            pParent->EnableWindow(TRUE);
    }
    if (GAXBtnGroup* pGroup = GroupAt(m_nCurrentGroup); pGroup && m_pManager)
        pGroup->EnableGroupConfigMode(0);
    m_nCurrentGroup = -1;
    return TRUE;
}

void GAXToolBarCmdPage::EndCustomising()
{
    if (!m_pManager)
        return;
    m_pManager->EnableConfigMode(0);
    m_pManager->DisableMainFrame();
    m_pManager->SetNoDropWnd(nullptr);
}

void GAXToolBarCmdPage::OnOK()
{
    EndCustomising();
}

void GAXToolBarCmdPage::OnCancel()
{
    EndCustomising();
}

void GAXToolBarCmdPage::OnCategoryChange()
{
    const int nSelected = m_categories.GetCurSel();
    if (nSelected == m_nCurrentGroup || !m_pManager)
        return;
    if (GAXBtnGroup* pCurrent = GroupAt(m_nCurrentGroup))
        pCurrent->EnableGroupConfigMode(0);
    if (GAXToolBar* pFocus = m_pManager->GetConfigFocus())
        pFocus->RemoveConfigFocus(TRUE);
    GAXBtnGroup* pSelected = GroupAt(nSelected);
    if (!pSelected)
        return;
    pSelected->EnableGroupConfigMode(1);
    pSelected->GetBar()->ShowWindow(SW_SHOW);
    m_nCurrentGroup = nSelected;
    for (const auto& pGroup : m_groups)
        if (pGroup.get() != pSelected && pGroup->GetBar()->GetSafeHwnd())
            pGroup->GetBar()->ShowWindow(SW_HIDE);
}

GAXToolBar* GAXToolBarCmdPage::GetControlBar(UINT nID) const
{
    CFrameWnd* pFrame = m_pManager ? m_pManager->GetFrameWnd() : nullptr;
    if (pFrame && pFrame->GetSafeHwnd())
        if (auto* pBar = dynamic_cast<GAXToolBar*>(pFrame->GetControlBar(nID)))
            return pBar;
    for (const auto& pGroup : m_groups)
        if (GAXToolBar* pBar = pGroup->GetBar(); pBar->GetSafeHwnd() && pBar->GetID() == nID)
            return pBar;
    return nullptr;
}

LRESULT GAXToolBarCmdPage::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    if (!m_pManager || lParam != GAXToolBar::BARNOTIFY_CONFIGFOCUS)
        return 0;
    const GAXToolBar* pBar = GetControlBar(static_cast<UINT>(wParam));
    if (!pBar)
        return 0;
    const int nCurrent = pBar->GetCurBtn();
    if (nCurrent >= 0 && nCurrent < pBar->GetButtonCount())
        SetDescription(pBar->IndexToCommand(nCurrent));
    else
        SetDescription(static_cast<UINT>(-1));
    return 0;
}

void GAXToolBarCmdPage::SetDescription(UINT nID)
{
    CString strText;
    if (nID != static_cast<UINT>(-1))
    {
        strText = KTVersionString(nID);
        if (const int nBreak = strText.Find(L'\n'); nBreak >= 0)
            strText = strText.Left(nBreak);
        strText.Remove(L'|');
    }
    SetDlgItemText(IDC_GAX_CUSTOMISE_DESCRIPTION, strText);
}

const GAXBtnMapEntry* GAXToolBarCmdPage::GetMapEntryFromID(UINT nID, const GAXBtnMapEntry* pMap)
{
    for (const GAXBtnMapEntry* p = pMap; p && p->pClass; ++p)
        if (p->nID == nID)
            return p;
    return nullptr;
}
