#include <OrvelUI/dock/DockArea.h>

#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockShed.h>

namespace GAX::Dock
{

CWnd* Area::GetOwnerWnd() const
{
    return m_pField;
}

void Area::SetParentPaddock(Paddock* pParent)
{
    m_pParentPaddock = pParent;
    m_pField = pParent ? pParent->GetField() : nullptr;
}

Farm* Area::GetFarm() const
{
    return m_pField ? m_pField->GetFarm() : nullptr;
}

Renderer* Area::GetRenderer() const
{
    Farm* pFarm = GetFarm();
    return pFarm ? pFarm->GetRenderer() : nullptr;
}

void Visitor::VisitArea(Area& area)
{
    VisitDragSource(area);
}

void Visitor::VisitPaddock(Paddock& paddock)
{
    VisitArea(paddock);
}

void Visitor::VisitShed(Shed& shed)
{
    VisitArea(shed);
}

void Visitor::VisitPane(Pane& pane)
{
    VisitDragSource(pane);
}

void DockCollectAll::VisitPaddock(Paddock& paddock)
{
    m_paddocks.push_back(&paddock);
    Visitor::VisitPaddock(paddock);
}

void DockCollectAll::VisitShed(Shed& shed)
{
    m_sheds.push_back(&shed);
    Visitor::VisitShed(shed);
}

void DockCollectAll::VisitPane(Pane& pane)
{
    m_panes.push_back(&pane);
    Visitor::VisitPane(pane);
}

} // namespace GAX::Dock
