// A shed's part in a drag, as target and as source.

#include <OrvelUI/dock/DockShed.h>

#include "DockGeometry.h"
#include "DockWindows.h"

#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>

namespace GAX::Dock
{
namespace
{

/// A drop this near to either end of a shed lands beside it.
constexpr int kEdgeMargin = 30;
/// The mark that shows a drop after the last tab, and how near it comes to the shed's left side.
constexpr int kTabMarkWidth = 18;
constexpr int kTabMarkLeast = 5;

FieldEdge NearerEnd(CPoint point, CSize size, bool bVertical)
{
    if (bVertical)
        return point.y > size.cy / 2 ? EdgeBottom : EdgeTop;
    return point.x > size.cx / 2 ? EdgeRight : EdgeLeft;
}

/// EdgeNone for a point in neither margin.
FieldEdge MarginAt(CPoint point, CSize size, int nBandHeight, bool bVertical)
{
    if (bVertical ? point.y < nBandHeight + kEdgeMargin : point.x < kEdgeMargin)
        return bVertical ? EdgeTop : EdgeLeft;
    if ((bVertical ? size.cy - point.y : size.cx - point.x) < kEdgeMargin)
        return bVertical ? EdgeBottom : EdgeRight;
    return EdgeNone;
}

/// The part of an area along one side that a source takes: its own size, but no more than half.
CRect ShareAlong(const CRect& area, FieldEdge edge, CSize source)
{
    const bool bAcross = edge == EdgeLeft || edge == EdgeRight;
    const int nHalf = (bAcross ? area.Width() : area.Height()) / 2;
    return StripAlong(area, edge, std::min<int>(bAcross ? source.cx : source.cy, nHalf));
}

} // namespace

// ---- As a target

bool Shed::HitTest(CPoint point, HitTestResult& result)
{
    if (!m_rect.PtInRect(point))
        return false;

    const CPoint ptLocal = point - CSize(m_rect.TopLeft());
    if (m_bExpanded && m_bShowTabs && m_rectTabs.PtInRect(ptLocal))
    {
        DragTarget* pTab = GetPaneFromPoint(ptLocal);
        result.pTarget = pTab ? pTab : this;
        result.nCode = HitTabStrip;
        return true;
    }

    const bool bVertical = m_pParentPaddock && m_pParentPaddock->IsVert();
    result.nCode = m_bExpanded ? MarginAt(ptLocal, m_rect.Size(), m_rectTabs.Height(), bVertical)
                               : NearerEnd(ptLocal, m_rect.Size(), bVertical);
    result.pTarget = result.nCode == EdgeNone ? this : nullptr;
    return true;
}

bool Shed::CanAcceptDrop(int nCode, DragSource& source) const
{
    const auto* pPane = dynamic_cast<const Pane*>(&source);
    return &source != this && !(nCode == EdgeNone && pPane && IsPaneHere(*pPane));
}

void Shed::AcceptDrop(int nCode, DragSource& source)
{
    if (nCode == EdgeNone || nCode == HitTabStrip)
        AcceptAsTabs(source);
    else if (IsFrameEdge(nCode))
        AcceptAsNeighbour(nCode, source);
}

void Shed::AcceptAsTabs(DragSource& source)
{
    // What comes to the front sizes the shed, which is to stay as it is.
    if (GetFarm()->IsIgnoreFixedSize() && !m_pField->IsFloating())
    {
        CSize size = GetBestSize();
        AdjustPaneSize(size, false);
        source.SetBestSize(size);
    }

    const DockWatch watch(*this);
    source.MovePanesIntoShed(*this, nullptr);
    if (watch.IsAlive() && m_pField->IsFloating())
    {
        ++m_nVisible;
        ResizeFloatingFrame(CSize());
    }
}

/// The edge only gives the size: the source always lands below this shed.
void Shed::AcceptAsNeighbour(FieldEdge edge, DragSource& source)
{
    CRect rect;
    GetDragRect(edge, source.GetRect().Size(), rect);
    CSize size = rect.Size();

    Paddock& parent = *m_pParentPaddock;
    if (parent.IsVert())
        return source.CloneIntoPaddock(parent, parent.GetNextVisible(*this), &size);

    Paddock& column = *GetFarm()->FactoryCreatePaddock();
    parent.AddChild(column, this, m_rect.Size(), false);
    parent.RemoveChild(*this);
    column.AddChild(*this, nullptr, CSize(), false);
    source.CloneIntoPaddock(column, nullptr, &size);
}

void Shed::GetDragRect(int nCode, const CSize& size, CRect& rect)
{
    if (nCode != HitTabStrip || (m_panes.empty() && m_nVisible == 0))
    {
        rect = IsFrameEdge(nCode) ? ShareAlong(m_rect, nCode, size) : m_rect;
        m_pField->ClientToScreen(&rect);
    }
    else if (m_panes.empty())
    {
        rect = m_rectTabs;
        const int nEnd = GetRenderer()->GetTabMargin() + m_nVisible * m_nTabSize + m_nTabSize / 2;
        rect.left = nEnd - m_nTabSize;
        rect.right = std::min(nEnd, m_rect.Width());
        ClientToScreen(&rect);
    }
    else if (!GetTabInfos().empty())
    {
        rect = GetTabInfos().back().rect;
        rect.left = std::max<int>(rect.right - kTabMarkWidth, kTabMarkLeast);
        ClientToScreen(&rect);
    }
}

// ---- As a source

void Shed::CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize)
{
    Shed& clone = *dest.GetFarm()->FactoryCreateShed();
    clone.m_bShowHeader = m_bShowHeader;
    clone.m_bCanShowTabs = m_bCanShowTabs;
    MoveIntoClone(clone, dest, pBefore, pSize);
}

void Shed::MoveIntoClone(Shed& clone, Paddock& dest, Area* pBefore, const CSize* pSize)
{
    clone.ExpandShed(m_bExpanded, false);
    clone.m_bShowMenuButton = m_bShowMenuButton;
    clone.m_bShowHideButton = m_bShowHideButton;
    dest.AddChild(clone, pBefore, pSize ? *pSize : m_rect.Size(), true);

    Pane* pFront = m_pFrontPane;
    for (Pane* pPane : GetPanesHere())
        clone.AddPane(*pPane, nullptr, true, false);
    if (pFront)
        pFront->BringToFront();
}

} // namespace GAX::Dock
