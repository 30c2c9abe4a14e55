// What the toolbars of one frame share, their list, and the relay of their life events.

#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>

// Keeps the toolbars of one frame in a list together with the settings they share, finds them by
// ID, button or place, and passes their life events on to the registered windows. The list holds
// plain pointers, so a bar has to leave it through LeaveList before it is deleted elsewhere; the
// destructor deletes the bars that are still listed, apart from a customise dialog's group bars.
const UINT WM_TOOLBARSTYLECHANGING = ::RegisterWindowMessageW(L"WM_TOOLBARSTYLECHANGING");
// Windows gives the same number to everyone who registers this text. It is known only at run time,
// so it cannot be a case label.
const UINT WM_BARNOTIFY = ::RegisterWindowMessageW(L"WM_BARNOTIFY");

IMPLEMENT_DYNCREATE(GAXToolBarManager, CObject)

GAXToolBarManager::GAXToolBarManager()
{
    Initialise();
}

GAXToolBarManager::GAXToolBarManager(CFrameWnd* pFrame, const GAXBtnMapEntry* pMap)
{
    Initialise();
    m_pButtonMap = pMap;
    m_pFrame = pFrame;
}

GAXToolBarManager::~GAXToolBarManager()
{
    // Each bar is deleted once: one that deletes itself with its window leaves the list as it goes.
    std::vector<GAXToolBar*> bars;
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
        bars.push_back(static_cast<GAXToolBar*>(m_listBars.GetNext(pos)));
    // Emptied before any bar goes, so a bar that leaves the list while it is destroyed finds
    // nothing to remove.
    m_listBars.RemoveAll();
    for (GAXToolBar* pBar : bars)
    {
        pBar->SetManager(nullptr, false);
        // A customise dialog's group bars belong to their groups.
        if (pBar->IsKindOf("GAXCustomiseToolBar"))
            continue;
        // Without this, destroying the window could delete the bar, and the delete below would
        // free it a second time.
        pBar->m_bAutoDelete = FALSE;
        if (pBar->GetSafeHwnd())
            pBar->DestroyWindow();
        delete pBar;
    }
}

void GAXToolBarManager::Initialise()
{
    m_pButtonMap = nullptr;
    m_pConfigFocus = nullptr;
    m_pFrame = nullptr;
    m_pToolBarClass = RUNTIME_CLASS(GAXToolBar);
    m_bMainFrameEnabled = 0;
    m_bConfigMode = 0;
    m_bToolTips = 1;
    m_bFlyBy = 0;
    m_bLargeButtons = 0;
    m_bCustomFlyBy = 0;
    m_bVCenter = 0;
    m_bFloatingToolbars = 1;
    m_nBarEndSize = 4;
    m_nBarStartSize = 2;
    m_nGripperSize = 10;
    m_bButtonCaching = 0;
    m_pBitmapManager = nullptr;
    m_hStringInstance = nullptr;
}

bool GAXToolBarManager::Create(CFrameWnd* pFrame, const GAXBtnMapEntry* pMap, int bCustomFlyBy, int bVCenter)
{
    m_pFrame = pFrame;
    m_pButtonMap = pMap;
    m_bCustomFlyBy = bCustomFlyBy;
    m_bVCenter = bVCenter;
    return true;
}

// On failure strText keeps what it held, so a caller can set a fallback text beforehand.
bool GAXToolBarManager::LoadString(CString& strText, UINT nID) const
{
    CString strFound;
    if (!(m_hStringInstance ? strFound.LoadString(m_hStringInstance, nID) : strFound.LoadString(nID)))
        return false;
    strText = strFound;
    return true;
}

void GAXToolBarManager::SetToolBarInfo(GAXToolBar* pBar)
{
    if (!pBar)
        return;
    // Without a bitmap manager the bar is given a size of 0 by 0, and negative sizes are raised to
    // 0.
    const CSize size = m_pBitmapManager ? m_pBitmapManager->GetBitmapSize() : CSize(0, 0);
    pBar->SetToolBarInfo(std::max(0L, size.cx), std::max(0L, size.cy));
}

COLORREF GAXToolBarManager::GetTextColour(bool bEnabled) const
{
    return ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_BTNSHADOW);
}

void GAXToolBarManager::RemoveNotify(CWnd* pWnd)
{
    if (const auto it = std::find(m_notifyWnds.begin(), m_notifyWnds.end(), pWnd); it != m_notifyWnds.end())
        m_notifyWnds.erase(it);
}

void GAXToolBarManager::BarNotify(int nBarID, GAXToolBar::BarNotifyCode code)
{
    // SendMessage runs the receiver's handler at once, and that handler may add or remove windows.
    // An index checked against the current size stays usable where an iterator might not.
    for (size_t i = 0; i < m_notifyWnds.size(); ++i)
    {
        CWnd* pWnd = m_notifyWnds[i];
        if (!pWnd || !pWnd->GetSafeHwnd() || !::IsWindow(pWnd->GetSafeHwnd()))
            continue;
        pWnd->SendMessage(WM_BARNOTIFY, static_cast<WPARAM>(nBarID), code);
        if (code != GAXToolBar::BARNOTIFY_DESTROYED)
            continue;
        for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
        {
            // GetNext moves pos on, so the position of this bar is kept for RemoveAt, and pos
            // already points past the removed entry.
            const POSITION here = pos;
            auto* pBar = static_cast<GAXToolBar*>(m_listBars.GetNext(pos));
            if (pBar->IsKindOf(RUNTIME_CLASS(GAXToolBar)) && pBar->GetSafeHwnd() && pBar->GetDlgCtrlID() == nBarID)
                m_listBars.RemoveAt(here);
        }
    }
}

void GAXToolBarManager::AddToolBar(GAXToolBar* pBar)
{
    if (pBar && !HasToolBar(pBar))
        m_listBars.AddTail(pBar);
}

bool GAXToolBarManager::HasToolBar(const GAXToolBar* pBar) const
{
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
        if (m_listBars.GetNext(pos) == pBar)
            return true;
    return false;
}

// Only takes the pointer out and does not delete the bar; one that is not listed is no error. The
// customise focus is cleared too, so that it never points to a bar that is gone.
void GAXToolBarManager::LeaveList(GAXToolBar* pBar)
{
    if (const POSITION pos = m_listBars.Find(pBar))
        m_listBars.RemoveAt(pos);
    if (m_pConfigFocus == pBar)
        m_pConfigFocus = nullptr;
}

GAXToolBar* GAXToolBarManager::ToolBarFromID(UINT nID) const
{
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
    {
        auto* pBar = static_cast<GAXToolBar*>(m_listBars.GetNext(pos));
        // A bar without a window has no ID to compare, so its ID counts as free.
        if (pBar->IsKindOf(RUNTIME_CLASS(GAXToolBar)) && pBar->GetSafeHwnd() &&
            static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    }
    return nullptr;
}

GAXToolBar* GAXToolBarManager::ToolBarFromButtonID(UINT nCmdID) const
{
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
        if (auto* pBar = static_cast<GAXToolBar*>(m_listBars.GetNext(pos)); pBar->GetButton(nCmdID))
            return pBar;
    return nullptr;
}

GAXToolBarButton* GAXToolBarManager::GetToolBarButton(UINT nCmdID) const
{
    const GAXToolBar* pBar = ToolBarFromButtonID(nCmdID);
    return pBar ? pBar->GetButton(nCmdID) : nullptr;
}

GAXToolBar* GAXToolBarManager::ToolBarUnderRect(const CRect& rc) const
{
    for (POSITION pos = m_listBars.GetHeadPosition(); pos;)
    {
        auto* pBar = static_cast<GAXToolBar*>(m_listBars.GetNext(pos));
        if (!pBar->GetSafeHwnd() || !pBar->IsWindowVisible())
            continue;
        CRect rcBar;
        const UINT nDockBar = pBar->GetParent() ? static_cast<UINT>(pBar->GetParent()->GetDlgCtrlID()) : 0;
        // A bar docked at a side of the frame is measured by its own window. One that floats has
        // another parent, and there the whole floating frame counts, caption and borders included.
        if (nDockBar >= AFX_IDW_DOCKBAR_TOP && nDockBar <= AFX_IDW_DOCKBAR_BOTTOM)
            pBar->GetWindowRect(rcBar);
        else if (CFrameWnd* pFrame = pBar->GetParentFrame())
            pFrame->GetWindowRect(rcBar);
        if (CRect().IntersectRect(rcBar, rc))
            return pBar;
    }
    return nullptr;
}
