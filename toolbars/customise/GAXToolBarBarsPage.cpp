// The toolbars page of the customise dialog, and the dialog that names a new toolbar.

#include <OrvelUI/toolbars/customise/GAXToolBarBarsPage.h>

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MessageMap.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

namespace
{
/// A new toolbar floats this far right of and below the corner where the top dock bar ends.
constexpr int kNewBarOffset = 5;
} // namespace

BEGIN_MESSAGE_MAP(GAXToolBarBarsPage, GAXToolBarPage)
    ON_CLBN_CHKCHANGE(IDC_GAX_CUSTOMISE_LIST, &GAXToolBarBarsPage::OnCheckChange)
    ON_LBN_SELCHANGE(IDC_GAX_CUSTOMISE_LIST, &GAXToolBarBarsPage::OnSelChange)
    ON_EN_KILLFOCUS(IDC_GAX_TOOLBAR_NAME, &GAXToolBarBarsPage::OnNameKillFocus)
    ON_BN_CLICKED(IDC_GAX_TOOLBAR_RESET, &GAXToolBarBarsPage::OnReset)
    ON_BN_CLICKED(IDC_GAX_TOOLBAR_DELETE, &GAXToolBarBarsPage::OnDelete)
    ON_BN_CLICKED(IDC_GAX_TOOLBAR_NEW, &GAXToolBarBarsPage::OnNew)
    ON_BN_CLICKED(IDC_GAX_TOOLBAR_RESET_ALL, &GAXToolBarBarsPage::OnResetAll)
    ON_BN_CLICKED(IDC_GAX_SHOW_TOOLTIPS, &GAXToolBarBarsPage::OnShowToolTips)
    ON_REGISTERED_MESSAGE(WM_BARNOTIFY, &GAXToolBarBarsPage::OnBarNotify)
END_MESSAGE_MAP()

GAXToolBarBarsPage::GAXToolBarBarsPage(CWnd* pParent, CWnd* pOwner)
    : GAXToolBarPage(IDD_GAX_CUSTOMISE_TOOLBARS, GAXResourceModule(), pParent, pOwner)
{
}

bool GAXToolBarBarsPage::IsUserBar(UINT nID)
{
    return nID >= GAXToolBar::kFirstUserBarID;
}

CFrameWnd* GAXToolBarBarsPage::GetFrameWnd() const
{
    return m_pManager ? m_pManager->GetFrameWnd() : nullptr;
}

void GAXToolBarBarsPage::DoDataExchange(CDataExchange* pDX)
{
    GAXToolBarPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAX_CUSTOMISE_LIST, m_list);
    DDX_Check(pDX, IDC_GAX_SHOW_TOOLTIPS, m_bToolTips);
}

BOOL GAXToolBarBarsPage::OnInitDialog()
{
    GAXToolBarPage::OnInitDialog();
    FillToolBarList();
    return FALSE;
}

void GAXToolBarBarsPage::FillToolBarList()
{
    m_list.ResetContent();
    if (m_pManager)
        for (GAXToolBar* pBar : m_pManager->GroupToolBars())
        {
            if (!pBar->GetSafeHwnd())
                continue;
            const int nItem = m_list.AddString(pBar->GetWindowText());
            m_list.SetItemData(nItem, pBar->GetDlgCtrlID());
            m_list.SetCheck(nItem, pBar->IsWindowVisible() ? 1 : 0);
        }
    m_list.SetCurSel(0);
    OnSelChange();
}

int GAXToolBarBarsPage::FindIndex(UINT nID) const
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (m_list.GetItemData(i) == nID)
            return i;
    return -1;
}

int GAXToolBarBarsPage::GetCurBar(CControlBar*& pBar, int* pIndex)
{
    pBar = nullptr;
    const int nIndex = m_list.GetCurSel();
    if (pIndex)
        *pIndex = nIndex;
    CFrameWnd* pFrame = GetFrameWnd();
    if (nIndex < 0 || !pFrame)
        return 0;
    pBar = pFrame->GetControlBar(static_cast<UINT>(m_list.GetItemData(nIndex)));
    return pBar ? 1 : 0;
}

void GAXToolBarBarsPage::OnSelChange()
{
    const HWND hFocus = ::GetFocus();
    SetDlgItemText(IDC_GAX_TOOLBAR_NAME, L"");
    CControlBar* pBar = nullptr;
    bool bUserBar = false;
    bool bBar = false;
    if (GetCurBar(pBar, nullptr))
    {
        bBar = true;
        SetDlgItemText(IDC_GAX_TOOLBAR_NAME, pBar->GetWindowText());
        bUserBar = IsUserBar(static_cast<UINT>(pBar->GetDlgCtrlID()));
    }
    for (const int nID : {IDC_GAX_TOOLBAR_NAME_LABEL, IDC_GAX_TOOLBAR_NAME, IDC_GAX_TOOLBAR_DELETE})
        if (CWnd* pItem = GetDlgItem(nID))
            pItem->EnableWindow(bUserBar);
    if (CWnd* pReset = GetDlgItem(IDC_GAX_TOOLBAR_RESET))
        pReset->EnableWindow(bBar && !bUserBar);
    if (auto* pEdit = ControlFromHandle<CEdit>(::GetDlgItem(m_hWnd, IDC_GAX_TOOLBAR_NAME)))
        pEdit->SetModify(FALSE);
    // A button that has just been disabled, "&Delete" after its own click, would keep the keyboard from the dialog.
    if (hFocus && ::IsChild(m_hWnd, hFocus) && !::IsWindowEnabled(hFocus))
        m_list.SetFocus();
}

void GAXToolBarBarsPage::OnCheckChange()
{
    CControlBar* pBar = nullptr;
    int nIndex = -1;
    CFrameWnd* pFrame = GetFrameWnd();
    if (!GetCurBar(pBar, &nIndex) || !pFrame)
        return;
    pFrame->ShowControlBar(pBar, m_list.GetCheck(nIndex) == 1, FALSE);
    pFrame->RecalcLayout();
}

void GAXToolBarBarsPage::OnNameKillFocus()
{
    auto* pEdit = ControlFromHandle<CEdit>(::GetDlgItem(m_hWnd, IDC_GAX_TOOLBAR_NAME));
    if (!pEdit || !pEdit->IsWindowEnabled() || !pEdit->GetModify())
        return;
    CControlBar* pBar = nullptr;
    int nIndex = -1;
    if (!GetCurBar(pBar, &nIndex))
        return;
    CString strName = pEdit->GetWindowText();
    if (strName.GetLength() > kMostNameLength)
    {
        strName = strName.Left(kMostNameLength);
        pEdit->SetWindowText(strName);
    }
    pBar->SetWindowText(strName);
    if (pBar->IsFloating())
    {
        if (CWnd* pParent = pBar->GetParent())
            pParent->SetWindowText(strName);
        if (CFrameWnd* pFloating = pBar->GetParentFrame())
            pFloating->SetWindowText(strName);
    }
    const DWORD_PTR data = m_list.GetItemData(nIndex);
    const int nCheck = m_list.GetCheck(nIndex);
    m_list.DeleteString(static_cast<UINT>(nIndex));
    m_list.InsertString(nIndex, strName);
    m_list.SetItemData(nIndex, data);
    m_list.SetCheck(nIndex, nCheck);
    m_list.SetCurSel(nIndex);
    pEdit->SetModify(FALSE);
}

void GAXToolBarBarsPage::OnNew()
{
    if (!m_pManager)
        return;
    // The frame is usable beside the customise dialog only while commands are being dragged; afterwards it is as it
    // was, or the user could close it under the dialog.
    const bool bFrameWasEnabled = m_pManager->IsMainFrameEnabled() != 0;
    m_pManager->DisableMainFrame();
    GAXNewToolBarDlg dialog;
    const INT_PTR nAnswer = dialog.DoModal();
    if (bFrameWasEnabled)
        m_pManager->EnableMainFrame();
    if (nAnswer != IDOK)
        return;
    GAXToolBar* pBar = m_pManager->CreateUserToolBar(dialog.m_strName);
    CFrameWnd* pFrame = GetFrameWnd();
    // All the user identifiers may be taken.
    if (!pBar || !pFrame)
        return;
    CPoint pt;
    if (CWnd* pTop = pFrame->GetControlBar(AFX_IDW_DOCKBAR_TOP))
    {
        const CRect rc = pTop->GetWindowRect();
        pt = CPoint(rc.left, rc.bottom);
    }
    else
    {
        pt = CPoint(0, 0);
        pFrame->ClientToScreen(&pt);
    }
    const int nOffset = GAXUtil::ScaleToScreen(kNewBarOffset);
    pFrame->FloatControlBar(pBar, pt + CPoint(nOffset, nOffset), CBRS_ALIGN_TOP);
}

void GAXToolBarBarsPage::OnDelete()
{
    CControlBar* pBar = nullptr;
    if (GetCurBar(pBar, nullptr) && IsUserBar(static_cast<UINT>(pBar->GetDlgCtrlID())))
    {
        CFrameWnd* pFrame = GetFrameWnd();
        pBar->DestroyWindow();
        if (pFrame)
            pFrame->RecalcLayout();
    }
}

void GAXToolBarBarsPage::OnReset()
{
    CControlBar* pBar = nullptr;
    if (!m_pManager || !GetCurBar(pBar, nullptr))
        return;
    auto* pToolBar = dynamic_cast<GAXToolBar*>(pBar);
    const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
    UINT nCount = 0;
    const UINT* pButtons = nullptr;
    if (!pToolBar || IsUserBar(nID) || !m_pManager->GetDefaultButtons(nID, nCount, pButtons))
        return;
    pToolBar->SetButtons(pButtons, static_cast<int>(nCount));
    if (CFrameWnd* pFrame = pToolBar->GetParentFrame())
        pFrame->RecalcLayout();
    pToolBar->Invalidate();
}

void GAXToolBarBarsPage::OnResetAll()
{
    if (m_pManager)
        m_pManager->SetDefaultDockState();
}

void GAXToolBarBarsPage::OnShowToolTips()
{
    UpdateData(TRUE);
    if (m_pManager && (m_bToolTips != 0) != (m_pManager->ToolTipsEnabled() != 0))
        m_pManager->EnableToolTips(m_bToolTips);
}

LRESULT GAXToolBarBarsPage::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    if (!m_list.m_hWnd)
        return 0;
    const UINT nID = static_cast<UINT>(wParam);
    const int nIndex = FindIndex(nID);
    switch (lParam)
    {
    case GAXToolBar::BARNOTIFY_SHOWN:
    case GAXToolBar::BARNOTIFY_HIDDEN:
        m_list.SetCheck(nIndex, lParam == GAXToolBar::BARNOTIFY_SHOWN ? 1 : 0);
        break;
    case GAXToolBar::BARNOTIFY_CREATED: {
        CFrameWnd* pFrame = GetFrameWnd();
        auto* pBar = pFrame ? dynamic_cast<GAXToolBar*>(pFrame->GetControlBar(nID)) : nullptr;
        if (!pBar || pBar->IsKindOf("GAXCustomiseToolBar") || nIndex != -1)
            break;
        int nAt = 0;
        while (nAt < m_list.GetCount() && m_list.GetItemData(nAt) <= nID)
            ++nAt;
        nAt = m_list.InsertString(nAt, pBar->GetWindowText());
        m_list.SetItemData(nAt, nID);
        m_list.SetCheck(nAt, 1);
        break;
    }
    case GAXToolBar::BARNOTIFY_DESTROYED: {
        if (nIndex == -1)
            break;
        const bool bWasSelected = m_list.GetCurSel() == nIndex;
        m_list.DeleteString(static_cast<UINT>(nIndex));
        if (bWasSelected)
        {
            m_list.SetCurSel(nIndex < m_list.GetCount() ? nIndex : nIndex - 1);
            OnSelChange();
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// ---- Naming a new toolbar

BEGIN_MESSAGE_MAP(GAXNewToolBarDlg, KTResourceDialog)
    ON_EN_CHANGE(IDC_GAX_NEW_TOOLBAR_NAME, &GAXNewToolBarDlg::OnNameChange)
END_MESSAGE_MAP()

GAXNewToolBarDlg::GAXNewToolBarDlg() : KTResourceDialog(IDD_GAX_NEW_TOOLBAR, GAXResourceModule(), nullptr) {}

void GAXNewToolBarDlg::DoDataExchange(CDataExchange* pDX)
{
    KTResourceDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GAX_NEW_TOOLBAR_NAME, m_strName);
}

BOOL GAXNewToolBarDlg::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    if (auto* pEdit = ControlFromHandle<CEdit>(::GetDlgItem(m_hWnd, IDC_GAX_NEW_TOOLBAR_NAME)))
        pEdit->LimitText(GAXToolBarBarsPage::kMostNameLength);
    return FALSE;
}

void GAXNewToolBarDlg::OnNameChange()
{
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(GetDlgItem(IDC_GAX_NEW_TOOLBAR_NAME)->GetWindowTextLength() > 0);
}
