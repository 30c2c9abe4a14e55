// Customise mode's configuration focus, the reports to the manager, and the store of removed buttons.

#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelFramework/Exception.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarContainer.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

namespace
{
/// The window that a button is, or hosts; null for a drawn button.
CWnd* WindowOf(GAXToolBarButton* pBtn)
{
    if (auto* pWnd = dynamic_cast<CWnd*>(pBtn))
        return pWnd;
    if (const auto* pContainer = dynamic_cast<GAXToolBarContainer*>(pBtn))
        return pContainer->GetContainer();
    if (const auto* pContainer = dynamic_cast<GAXTwoPartContainer*>(pBtn))
        return pContainer->GetContainer();
    return nullptr;
}

/// Shows or hides a button that is, or hosts, a window.
void ShowIfWindow(GAXToolBarButton* pBtn, int nShow)
{
    if (CWnd* pWnd = WindowOf(pBtn); pWnd && pWnd->GetSafeHwnd())
        pWnd->ShowWindow(nShow);
}
} // namespace

void GAXToolBar::EnableConfigMode(BOOL bEnable)
{
    if ((bEnable != 0) == (m_bConfigMode != 0))
        return;
    RemoveConfigFocus(FALSE);
    m_bConfigMode = bEnable;
    if (GetSafeHwnd())
        InvalidateRect(nullptr, FALSE);
}

void GAXToolBar::NotifyManager(BarNotifyCode code)
{
    if (m_pManager)
        m_pManager->BarNotify(GetSafeHwnd() ? GetDlgCtrlID() : static_cast<int>(m_nID), code);
}

GAXToolBar* GAXToolBar::GetConfigFocus() const
{
    return m_pManager ? m_pManager->GetConfigFocus() : nullptr;
}

void GAXToolBar::SetConfigFocus(GAXToolBar* pBar)
{
    if (m_pManager)
        m_pManager->SetConfigFocus(pBar);
}

void GAXToolBar::SetConfigFocus(int nIndex, BOOL bRedraw)
{
    if (GetConfigFocus() == this && m_nCurBtn == nIndex)
        return;
    GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    if (GAXToolBar* pHolder = GetConfigFocus())
        pHolder->RemoveConfigFocus(bRedraw);
    SetConfigFocus(this);
    m_nCurBtn = nIndex;
    pBtn->SetStyle(pBtn->GetStyle() | TBBS_CONFIGFOCUS);
    if (bRedraw && GetSafeHwnd())
    {
        InvalidateButton(pBtn);
        UpdateWindow();
    }
    NotifyManager(BARNOTIFY_CONFIGFOCUS);
}

void GAXToolBar::SetConfigFocus(GAXToolBarButton* pBtn, BOOL bRedraw)
{
    if (const int nIndex = BtnToIndex(pBtn); nIndex != -1)
        SetConfigFocus(nIndex, bRedraw);
    else
        RemoveConfigFocus(bRedraw);
}

void GAXToolBar::RemoveConfigFocus(BOOL bRedraw)
{
    if (!m_pManager || m_pManager->GetConfigFocus() != this)
        return;
    if (m_nCurBtn < 0 || m_nCurBtn >= GetButtonCount())
    {
        m_nCurBtn = -1;
        m_pManager->SetConfigFocus(nullptr);
        return;
    }
    GAXToolBarButton* pBtn = m_buttons[m_nCurBtn];
    pBtn->SetStyle(pBtn->GetStyle() & ~TBBS_CONFIGFOCUS);
    m_pManager->SetConfigFocus(nullptr);
    m_nCurBtn = -1;
    if (bRedraw && GetSafeHwnd())
    {
        InvalidateButton(pBtn);
        UpdateWindow();
    }
    NotifyManager(BARNOTIFY_CONFIGFOCUS);
}

// ---- The store

void GAXToolBar::AddToStorage(GAXToolBarButton* pBtn)
{
    if (!pBtn)
        return;
    ShowIfWindow(pBtn, SW_HIDE);
    // A stored button comes back looking neither focused nor raised.
    pBtn->ModifyStyle(TBBS_CONFIGFOCUS | TBBS_RAISED, 0);
    if (std::find(m_storage.begin(), m_storage.end(), pBtn) != m_storage.end())
        return;
    const bool bSameCommand = std::any_of(m_storage.begin(), m_storage.end(),
                                          [&](const GAXToolBarButton* p) { return p->GetID() == pBtn->GetID(); });
    if (!bSameCommand)
    {
        m_storage.push_back(pBtn);
        return;
    }
    // The store keeps the first button of a command; a second one is released unless the bar still shows it.
    if (BtnToIndex(pBtn) == -1)
        delete pBtn;
}

GAXToolBarButton* GAXToolBar::GetFromStorage(UINT nID)
{
    for (GAXToolBarButton* pBtn : m_storage)
    {
        if (pBtn->GetID() != nID)
            continue;
        // One object cannot fill two places: a button that is on the bar already is made afresh.
        if (BtnToIndex(pBtn) != -1)
            return nullptr;
        ShowIfWindow(pBtn, SW_SHOW);
        return pBtn;
    }
    return nullptr;
}

void GAXToolBar::EmptyStorage()
{
    std::vector<GAXToolBarButton*> stored;
    stored.swap(m_storage);
    for (GAXToolBarButton* pBtn : stored)
        if (BtnToIndex(pBtn) == -1)
            delete pBtn;
}
