// What the mouse does to a shed's band: its buttons, its tabs, drags and tooltips.

#include <OrvelUI/dock/DockShed.h>

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dock/DockIds.h>

#include <algorithm>

namespace GAX::Dock
{
namespace
{

/// How far the mouse may stray from a press before that becomes a drag.
constexpr int kDragThreshold = 5;

/// A tab's hit code is its index, so the menu button shares the first tab's.
constexpr INT_PTR kMenuButtonTool = 0;
constexpr INT_PTR kHideButtonTool = 100;

} // namespace

ScopedHook Shed::m_hMsgHook;
HWND Shed::m_hHookWnd = nullptr;
bool Shed::m_bPoppedUp = false;

BEGIN_MESSAGE_MAP(Shed, CWnd)
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINT, &Shed::OnPrint)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

int Shed::GetTabIndexAt(CPoint point) const
{
    const std::vector<tabInfo>& tabs = GetTabInfos();
    const auto it = std::ranges::find_if(tabs, [=](const tabInfo& tab) { return tab.rect.PtInRect(point); });
    return it == tabs.end() ? -1 : static_cast<int>(it - tabs.begin());
}

// ---- Pressing

void Shed::OnLButtonDown(UINT, CPoint point)
{
    SetActiveShed();
    m_bIsJustExpanded = false;
    // The release of a double click may have gone to another window.
    m_bHasDoubleClicked = false;

    if (IsOnMenuButton(point))
    {
        PressMenuButton();
    }
    else if (IsOnHideButton(point))
    {
        SetCapture();
        SetButtonFlag(m_bHideButtonPressed, true, m_rectHideButton);
    }
    else
    {
        PressBand(point);
    }
}

void Shed::PressBand(CPoint point)
{
    const WindowWatch watch(*this);
    GetFarm()->GetMainFrameWnd()->SetFocus();
    if (!watch.IsAlive())
        return;

    Pane* pPane = GetPaneFromPoint(point);
    m_bTabClicked = pPane != nullptr;
    m_bIsNewSelection = pPane && pPane == m_pFrontPane && m_bExpanded;
    if (pPane && !m_bIsNewSelection)
    {
        // The tabs of an expanded shed move when another comes to the front, so that press cannot go on to a drag.
        OnTabPressed(*pPane);
        if (!watch.IsAlive() || m_bExpanded)
            return;
    }

    if (m_pField->IsLocked())
        return;
    SetCapture();
    m_bDragging = true;
    m_ptDragStart = point;
}

void Shed::OnTabPressed(Pane& pane)
{
    const Pane* pOldFront = m_pFrontPane;
    const WindowWatch watch(*this);
    SetFrontPane(pane, true);
    if (!watch.IsAlive() || !m_bExpanded)
        return;

    if (NeedsRefit(pOldFront))
        FitFloatingFrame(GetBestSize());
    LayOutAfterSwitch();
}

bool Shed::NeedsRefit(const Pane* pOldFront) const
{
    return m_pField->IsFloating() && (IsFixedSize(true) || (pOldFront && pOldFront->IsFixedSize(true)));
}

void Shed::LayOutAfterSwitch()
{
    if (GetFarm()->IsIgnoreFixedSize())
    {
        UpdateLayout();
        return;
    }
    m_pParentPaddock->LockChild(*this);
    m_pField->UpdateLayout();
}

// ---- The menu button

void Shed::PressMenuButton()
{
    SetButtonFlag(m_bMenuButtonPressed, true, m_rectMenuButton);
    UpdateWindow();
    if (std::exchange(m_bPoppedUp, false))
        return;

    SetCapture();
    if (m_pField->IsFlying())
        return;
    if (CMenu* pMenu = GetFarm()->GetMenuFor(this); pMenu && !m_hMsgHook)
        TrackTabMenu(*pMenu);
}

void Shed::TrackTabMenu(CMenu& menu)
{
    // The hook learns whether a press closes the menu on its own button, and goes however the menu ends.
    const ScopedRestore hook(m_hMsgHook, ScopedHook(WH_MSGFILTER, MenuFilter));
    const ScopedRestore hookWnd(m_hHookWnd, m_hWnd);

    CRect rectButton = m_rectMenuButton;
    ClientToScreen(rectButton);
    TPMPARAMS params{sizeof params, rectButton};

    // The menu takes the release. The button is not repainted yet, and so looks pressed while its menu is open.
    m_bMenuButtonPressed = false;
    const WindowWatch watch(*this);
    GetFarm()->TrackPopupMenuEx(&menu, 0, rectButton.left, rectButton.bottom, GetFarm()->GetMainFrameWnd(), &params);
    if (watch.IsAlive())
        InvalidateRect(m_rectMenuButton, FALSE);
}

void Shed::RemoveMenuHook()
{
    m_hMsgHook.Reset();
    m_hHookWnd = nullptr;
}

LRESULT CALLBACK Shed::MenuFilter(int nCode, WPARAM wParam, LPARAM lParam)
{
    CatchAtBoundary("the hook of a shed's menu", [=] {
        const auto* pMsg = reinterpret_cast<const MSG*>(lParam);
        if (nCode != MSGF_MENU || pMsg->message != WM_LBUTTONDOWN)
            return;
        if (const auto* pShed = dynamic_cast<const Shed*>(FromHandlePermanent(m_hHookWnd)))
        {
            CPoint point = pMsg->pt;
            pShed->ScreenToClient(&point);
            m_bPoppedUp = pShed->m_rectMenuButton.PtInRect(point);
        }
    });
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

// ---- Moving

void Shed::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging)
    {
        TrackHover(point);
        return;
    }

    const CSize distance = point - m_ptDragStart;
    if (std::abs(distance.cx) > kDragThreshold || std::abs(distance.cy) > kDragThreshold)
        StartDragging();
}

void Shed::StartDragging()
{
    DragSource* pSource = this;
    if (m_bTabClicked && m_bExpanded && m_pFrontPane && GetTabInfos().size() > 1)
        pSource = m_pFrontPane;
    else if (m_pField->IsFloating() || m_pField->IsFlying())
        pSource = m_pField->GetRootPaddock();

    m_bDragging = false;
    Farm& farm = *GetFarm();
    farm.SetActiveShed(nullptr);
    farm.StartDrag(*pSource, m_ptDragStart, *this);
}

void Shed::TrackHover(CPoint point)
{
    SetButtonFlag(m_bHideButtonMouseOver, m_rectHideButton.PtInRect(point) && !m_bMenuButtonPressed, m_rectHideButton);
    SetButtonFlag(m_bMenuButtonMouseOver, m_rectMenuButton.PtInRect(point) && !m_bHideButtonPressed, m_rectMenuButton);

    const int nTab = GetTabIndexAt(point);
    SetTabOver(nTab >= 0 && !GetTabInfos()[nTab].bSelected ? nTab : -1);

    if (m_bHideButtonMouseOver || m_bMenuButtonMouseOver || m_nTabOver >= 0)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        ::TrackMouseEvent(&track);
    }
}

void Shed::OnMouseLeave()
{
    SetButtonFlag(m_bHideButtonMouseOver, false, m_rectHideButton);
    SetButtonFlag(m_bMenuButtonMouseOver, false, m_rectMenuButton);
    SetTabOver(-1);
}

void Shed::SetButtonFlag(bool& bFlag, bool bValue, const CRect& rectButton)
{
    if (std::exchange(bFlag, bValue) != bValue)
        InvalidateRect(rectButton, FALSE);
}

void Shed::SetTabOver(int nIndex)
{
    if (nIndex == m_nTabOver)
        return;

    // The old index may date from before a layout pass.
    const std::vector<tabInfo>& tabs = GetTabInfos();
    for (const int nTab : {std::exchange(m_nTabOver, nIndex), nIndex})
        if (nTab >= 0 && nTab < std::ssize(tabs))
            InvalidateRect(tabs[nTab].rect, FALSE);
}

// ---- Releasing

/// Whoever takes the mouse away gets the release too.
void Shed::OnCaptureChanged(CWnd*)
{
    m_bDragging = false;
    SetButtonFlag(m_bHideButtonPressed, false, m_rectHideButton);
}

void Shed::EndPress()
{
    m_bDragging = false;
    ::ReleaseCapture();
    SetButtonFlag(m_bHideButtonPressed, false, m_rectHideButton);
    SetButtonFlag(m_bMenuButtonPressed, false, m_rectMenuButton);
}

void Shed::OnLButtonUp(UINT nFlags, CPoint point)
{
    EndPress();
    SetActiveShed();

    const WindowWatch watch(*this);
    const bool bOnFrontTab = m_pFrontPane && GetTabRect(*m_pFrontPane).PtInRect(point);
    const bool bOnHideButton = IsOnHideButton(point);
    if (bOnFrontTab)
        ReleaseOnFrontTab(GetTabInfoIndex(*m_pFrontPane), m_bHasDoubleClicked);
    else if (m_bHasDoubleClicked && !bOnHideButton && !m_pField->IsLocked() && !m_pField->IsFlying())
        OnLButtonDblClk(nFlags, point);
    if (!watch.IsAlive())
        return;

    m_bHasDoubleClicked = false;
    if (bOnHideButton)
        HideFrontPane();
}

void Shed::ReleaseOnFrontTab(int nIndex, bool bDoubleClick)
{
    if (!m_bExpanded)
    {
        if (bDoubleClick)
            return;
        m_bIsJustExpanded = true;
        Expand();
    }
    else if (std::exchange(m_bIsNewSelection, false) && bDoubleClick && !m_bIsJustExpanded)
    {
        const WindowWatch watch(*this);
        if (DblClickTabActions(nIndex) && watch.IsAlive() && !m_pField->IsLocked())
            Collapse();
    }
}

void Shed::HideFrontPane()
{
    if (!m_pFrontPane)
        return;
    Farm& farm = *GetFarm();
    m_pFrontPane->SetVisible(false, true);
    farm.UpdateLayout();
}

void Shed::OnMButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnMButtonUp(nFlags, point);
    if (!m_pField->IsLocked() && m_bExpanded && !m_bDragging && m_pFrontPane && GetPaneFromPoint(point) == m_pFrontPane)
        Collapse();
}

// ---- Double clicks

void Shed::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_rectMenuButton.PtInRect(point))
    {
        // The click that has closed the menu may come as the second of two.
        m_bPoppedUp = false;
        return;
    }

    m_bHasDoubleClicked = true;
    if (m_bExpanded)
        m_bIsNewSelection = true;

    // On a docked tab, and on the hide button, it is the release that acts.
    if ((!m_pField->IsFloating() && GetTabIndexAt(point) >= 0) || m_rectHideButton.PtInRect(point))
        return;

    m_bDragging = false;
    Farm& farm = *GetFarm();
    const WindowWatch watch(*this);
    const size_t nPanes = GetPanesHere().size();
    ToggleFloating();

    // Panes that stay behind must not be moved or collapsed by the release of the same double click.
    if (watch.IsAlive() && GetPanesHere().size() != nPanes)
        m_bHasDoubleClicked = m_bIsNewSelection = false;
    farm.UpdateLayout();
    farm.Validate();
}

/// Floats or docks the pane whose tab was clicked, or else all of them. The shed may be gone afterwards.
void Shed::ToggleFloating()
{
    Pane* pFront = m_pFrontPane;
    if (m_bTabClicked)
    {
        if (pFront)
            pFront->Float(!m_pField->IsFloating());
        return;
    }

    if (m_pField->IsFloating())
    {
        for (Pane* pPane : GetPanesHere())
            pPane->Float(false);
    }
    else
    {
        FloatAllPanes();
    }
    if (pFront)
        pFront->BringToFront();
}

/// If the first entry is a ghost, the others join the pane that has floated away before them.
void Shed::FloatAllPanes()
{
    if (m_panes.empty())
        return;

    Pane& first = *m_panes.front();
    first.Float(true);
    if (Shed* pFloating = first.GetShed(); pFloating && pFloating != this)
        for (Pane* pPane : GetPanesHere())
            pFloating->AddPane(*pPane, nullptr, true, true);
    GetFarm()->CleanUp();
}

// ---- Tooltips

INT_PTR Shed::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (const int nTab = GetTabIndexAt(point); nTab >= 0 && GetTabInfos()[nTab].pPane)
        return DescribeTool(pTI, nTab, m_rectTabs, GetTabInfos()[nTab].pPane->GetTitle());
    if (IsOnMenuButton(point))
        return DescribeTool(pTI, kMenuButtonTool, m_rectMenuButton, GetPaneMenuToolTip(m_pFrontPane));
    return IsOnHideButton(point) ? DescribeHideButton(pTI) : -1;
}

INT_PTR Shed::DescribeHideButton(TOOLINFO* pTI) const
{
    return DescribeTool(pTI, kHideButtonTool, m_rectHideButton, GAXLoadString(IDS_DOCK_CLOSE_TAB));
}

INT_PTR Shed::DescribeTool(TOOLINFO* pTI, INT_PTR nHit, const CRect& rect, const CString& strTip) const
{
    if (pTI)
    {
        pTI->uFlags = TTF_ALWAYSTIP;
        pTI->hwnd = m_hWnd;
        pTI->rect = rect;
        pTI->lpszText = AfxCopyToolTipText(strTip);
    }
    return nHit;
}

// A translation is not trusted as a format.
CString Shed::GetPaneMenuToolTip(Pane* pPane) const
{
    if (!pPane)
        return {};

    const CString strPlaceholder = L"%s";
    const CString strTip = GAXLoadString(IDS_DOCK_TAB_MENU);
    const int nAt = strTip.Find(strPlaceholder);
    return nAt < 0 ? strTip : strTip.Left(nAt) + pPane->GetTitle() + strTip.Mid(nAt + strPlaceholder.GetLength());
}

} // namespace GAX::Dock
