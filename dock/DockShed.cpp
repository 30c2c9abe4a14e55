#include <OrvelUI/dock/DockShed.h>

#include "DockWindows.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>

namespace GAX::Dock
{

Shed::Shed()
{
    m_bufferDC.CreateCompatibleDC(nullptr);
    EnableToolTips(TRUE);
}

Shed::~Shed()
{
    ParkPaneWindows();
    for (Pane* pPane : m_panes)
        pPane->ForgetShed(*this);
    RemoveAllPanes();

    if (m_pField && m_pField->m_pActiveShed == this)
        m_pField->m_pActiveShed = nullptr;
    if (Farm* pFarm = GetFarm())
        pFarm->ForgetShed(*this);
}

void Shed::ParkPaneWindows()
{
    const Farm* pFarm = GetFarm();
    for (Pane* pPane : m_panes)
        if (m_hWnd && ::GetParent(*pPane) == m_hWnd)
            pPane->ParkIn(pFarm ? pFarm->GetMainFrameWnd() : nullptr);
}

// ---- The tree

void Shed::SetParentPaddock(Paddock* pParent)
{
    if (!m_hWnd && pParent && pParent->GetField())
        Create(nullptr, nullptr, kContainerStyle, CRect(), pParent->GetField(), kDockWindowId);
    Area::SetParentPaddock(pParent);
}

bool Shed::CleanUp()
{
    if (!m_panes.empty())
        return false;

    if (m_pParentPaddock)
        m_pParentPaddock->RemoveChild(*this);
    if (m_pField && m_pField->GetActiveShed() == this)
        m_pField->SetActiveShed(nullptr);
    DestroyWindow();
    delete this;
    return true;
}

void Shed::Traverse(Visitor& visitor)
{
    Accept(visitor);
    for (Pane* pPane : std::vector(m_panes.begin(), m_panes.end()))
        pPane->Accept(visitor);
}

void Shed::AssertOk() const
{
    if (!KT_VERIFY(m_pField && m_pParentPaddock))
        return;

    KT_VERIFY(!m_hWnd || ::GetParent(m_hWnd) == m_pField->m_hWnd);
    KT_VERIFY(!m_pFrontPane || (IsPaneHere(*m_pFrontPane) && std::ranges::count(m_panes, m_pFrontPane) == 1));
    for (Pane* pPane : m_panes)
        KT_VERIFY(pPane->ShedOfKind(m_pField->IsFloating()) == this);
}

// ---- Panes

bool Shed::IsPaneHere(const Pane& pane) const
{
    return pane.GetShed() == this;
}

std::vector<Pane*> Shed::GetPanesHere() const
{
    std::vector<Pane*> panes;
    std::ranges::copy_if(m_panes, std::back_inserter(panes), [this](const Pane* pPane) { return IsPaneHere(*pPane); });
    return panes;
}

bool Shed::IsVisible() const
{
    return std::ranges::any_of(m_panes, [this](const Pane* pPane) { return IsPaneHere(*pPane) && pPane->IsVisible(); });
}

void Shed::AddPane(Pane& pane, const Pane* pBefore, bool bCompose, bool bActivate)
{
    m_panes.remove(&pane);
    m_panes.insert(std::ranges::find(m_panes, pBefore), &pane);
    const DockWatch watch(*this);
    pane.MoveToShed(*this, bActivate);
    if (!watch.IsAlive())
        return;

    if (pane.IsVisible())
    {
        SetFrontPane(pane, false);
        if (bCompose)
            ComposeShedSize();
    }
    if (m_rect.IsRectEmpty())
        m_rect = pane.GetClientRect();
}

void Shed::RemovePane(Pane& pane, bool bActivate)
{
    m_panes.remove(&pane);
    // The pane may be deleted before the next layout pass.
    std::erase_if(m_tabs, [&](const tabInfo& tab) { return tab.pPane == &pane; });
    if (m_pSavedFrontPane == &pane)
        m_pSavedFrontPane = nullptr;
    OnPaneMoved(pane, bActivate);
}

void Shed::RemoveAllPanes()
{
    m_pFrontPane = m_pSavedFrontPane = nullptr;
    m_panes.clear();
    m_tabs.clear();
}

void Shed::MovePanesIntoShed(Shed& dest, const Pane* pBefore)
{
    const DockWatch watch(*this);
    const DockWatch destWatch(dest);
    for (Pane* pPane : GetPanesHere())
    {
        dest.AddPane(*pPane, pBefore, true, true);
        if (!watch.IsAlive() || !destWatch.IsAlive())
            return;
    }
    if (&dest != this)
        m_pFrontPane = nullptr;
}

void Shed::CloseAllTabs()
{
    for (Pane* pPane : GetPanesHere())
        pPane->SetVisible(false, true);
    if (Farm* pFarm = GetFarm())
        pFarm->UpdateLayout();
}

void Shed::OnPaneMoved(Pane& pane, bool bActivate)
{
    if (&pane == m_pFrontPane)
        ChooseFrontPane(bActivate);
}

/// Every visible pane comes to the front in turn, and the last one stays.
void Shed::ChooseFrontPane(bool bActivate)
{
    m_pFrontPane = nullptr;
    const DockWatch watch(*this);
    for (Pane* pPane : GetPanesHere())
    {
        if (pPane->IsVisible())
            SetFrontPane(*pPane, bActivate);
        if (!watch.IsAlive())
            return;
    }
}

void Shed::SetFrontPane(Pane& pane, bool bActivate)
{
    Pane* pPrevious = std::exchange(m_pFrontPane, &pane);
    if (pPrevious && pPrevious != &pane && IsPaneHere(*pPrevious))
        SetShown(*pPrevious, false);
    SetShown(pane, true);

    if (bActivate)
    {
        // The host may rearrange the dock when it hears of this.
        const DockWatch watch(*this);
        pane.ActivatePane(pPrevious);
        if (!watch.IsAlive())
            return;
    }
    SetActiveShed();
    Invalidate();
}

void Shed::RestoreFrontPane()
{
    if (m_pSavedFrontPane)
        m_pFrontPane = m_pSavedFrontPane;
}

// ---- Activation

void Shed::SetActiveShed()
{
    if (Farm* pFarm = GetFarm())
        pFarm->SetActiveShed(this);
}

void Shed::OnActivate(bool bActive)
{
    if (m_pFrontPane)
        m_pFrontPane->OnShedActivate(bActive);
}

void Shed::OnMinimize(bool bMinimised)
{
    if (m_pFrontPane)
        m_pFrontPane->OnMinimize(bMinimised);
}

void Shed::OnSetFocus(CWnd*)
{
    m_pField->SetActiveShed(this);
}

// ---- Sizes

CSize Shed::GetShedSize(int nKind) const
{
    if (!m_pFrontPane)
        return {};

    CSize size;
    if (IsVisible() && KT_VERIFY(nKind >= SizeMinimum && nKind <= SizeDream))
    {
        if (nKind == SizeMinimum)
            size = GetMinimumPaneSize();
        else
            size = nKind == SizeBest ? m_pFrontPane->GetBestSize() : m_pFrontPane->GetDreamSize();
    }
    AdjustPaneSize(size, true);
    return size;
}

CSize Shed::GetMinimumPaneSize() const
{
    if (m_pFrontPane->IsFixedSize(true))
        return m_pFrontPane->GetMinimumSize();

    CSize size;
    for (const Pane* pPane : m_panes)
    {
        if (!IsPaneHere(*pPane) || !pPane->IsVisible())
            continue;
        const CSize minimum = pPane->GetMinimumSize();
        size.SetSize(std::max(size.cx, minimum.cx), std::max(size.cy, minimum.cy));
    }
    return size;
}

bool Shed::IsFixedSize(bool bHonourFarm) const
{
    return m_pFrontPane && m_pFrontPane->IsFixedSize(bHonourFarm);
}

void Shed::SetBestSize(const CSize& size)
{
    CSize sizePane = size;
    AdjustPaneSize(sizePane, false);
    SetBestPaneSize(sizePane);
}

void Shed::SetBestPaneSize(CSize size)
{
    for (Pane* pPane : GetPanesHere())
        if (pPane->IsVisible() && !pPane->IsFixedSize(true))
            pPane->SetBestSize(size);
}

void Shed::ComposeShedSize()
{
    if (m_pFrontPane && !m_pFrontPane->IsFixedSize(true))
        SetBestPaneSize(m_pFrontPane->GetBestSize());
}

void Shed::InitBestSize()
{
    if (m_pFrontPane)
        SetBestSize(m_pFrontPane->GetClientRect().Size());
}

void Shed::AdjustPaneRect(CRect& rect, bool bGrow) const
{
    if (const Renderer* pRenderer = GetRenderer())
        rect.bottom += bGrow ? pRenderer->GetTitleLength() : -pRenderer->GetTitleLength();
}

void Shed::AdjustPaneSize(CSize& size, bool bGrow) const
{
    if (const Renderer* pRenderer = GetRenderer())
        size.cy += bGrow ? pRenderer->GetTitleLength() : -pRenderer->GetTitleLength();
}

// ---- Collapsing

void Shed::ExpandShed(bool bExpand, bool bAutoClose)
{
    m_bExpanded = bExpand;
    m_bAutoClose = bAutoClose;
    m_bIsNewSelection = false;
}

void Shed::Collapse()
{
    if (!m_pField || !m_pParentPaddock)
        return;

    // Minimising cleans up, which deletes this shed if it is empty.
    Field& field = *m_pField;
    if (field.IsHorz())
    {
        if (!field.IsFlying())
            field.GetFarm()->Minimize(&field, true);
        return;
    }

    m_bAutoClose = false;
    if (m_pParentPaddock->GetChildCount() != 1 || field.IsFloating())
        CollapseInPaddock();
    else if (!field.IsFlying())
        field.GetFarm()->Minimize(&field, true);
    field.UpdateLayout();
}

void Shed::CollapseInPaddock()
{
    if (m_pParentPaddock->GetChildCount() == 1)
        m_sizeCollapse = GetWindowRect().Size();
    m_pParentPaddock->OpenShed(this, false);

    // The frame's own limits shrink it to the band.
    if (const CWnd* pFrame = m_pField->IsFloating() ? m_pField->GetParent() : nullptr)
        ResizeFloatingFrame(pFrame->GetWindowRect().Size());
}

void Shed::Expand()
{
    if (!m_pField || !m_pParentPaddock)
        return;

    m_bAutoClose = false;
    m_pParentPaddock->OpenShed(this, true);
    FitFloatingFrame(m_sizeCollapse == CSize() ? GetBestSize() : m_sizeCollapse);
    m_pField->UpdateLayout();
}

void Shed::ResizeFloatingFrame(CSize size)
{
    if (CWnd* pFrame = m_pField && m_pField->IsFloating() ? m_pField->GetParent() : nullptr)
        pFrame->SetWindowPos(nullptr, 0, 0, size.cx, size.cy,
                             SWP_NOMOVE | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
}

void Shed::FitFloatingFrame(CSize sizeContent)
{
    ResizeFloatingFrame(sizeContent + CSize(Frame::GetTotalFrameSizeX(), Frame::GetTotalFrameSizeY()));
}

int Shed::GetAutoCollapseOrder() const
{
    return m_pFrontPane ? m_pFrontPane->GetAutoCollapseOrder() : -1;
}

void Shed::SetAutoCollapseOrder(int nOrder)
{
    for (Pane* pPane : GetPanesHere())
        pPane->SetAutoCollapseOrder(nOrder);
}

} // namespace GAX::Dock
