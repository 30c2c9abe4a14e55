// A paddock under the mouse: its splitters, and its part in a drag as target and as source.

#include <OrvelUI/dock/DockPaddock.h>

#include "DockGeometry.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/dock/DockSplitterDragger.h>

namespace GAX::Dock
{
namespace
{

/// Has the open sheds of an area ask for the height, or else the width, that they have now.
void KeepExtent(Area& area, bool bVertical)
{
    DockCollectAll all;
    area.Traverse(all);
    for (Shed* pShed : all.m_sheds)
    {
        // A hidden or collapsed shed has no open extent to keep.
        if (!pShed->IsVisible() || !pShed->IsExpanded())
            continue;
        const CSize best = pShed->GetBestSize();
        const CSize now = pShed->GetRect().Size();
        // Only one length is replaced: in the vertical case a best size of 200 by 150 and a
        // present size of 180 by 90 give 200 by 90.
        pShed->SetBestSize(bVertical ? CSize(best.cx, now.cy) : CSize(now.cx, best.cy));
    }
}

} // namespace

// ---- Gaps

Area* Paddock::GetAdjacentArea(int nGap, bool bAfter) const
{
    // Gap n follows record n. Gap -1 lies before the first child and has only an area after it;
    // the last gap has only one before it.
    const int nRecord = bAfter ? nGap + 1 : nGap;
    return nRecord >= 0 && nRecord <= GetLastGap() ? m_splitters[nRecord].pArea : nullptr;
}

bool Paddock::HasSplitter(int nGap) const
{
    // The last gap is left out, since no child follows it. A true answer therefore promises an
    // area on both sides, on which DragStart relies.
    return nGap >= 0 && nGap < GetLastGap() && !m_splitters[nGap].bNoSplitter;
}

CRect Paddock::GetGapRect(int nGap) const
{
    CRect rect = m_rect;
    LONG& nStart = m_bVertical ? rect.top : rect.left;
    // Gap -1 starts at the paddock's own edge, and a gap past the end counts as the last one.
    // Where record 0 ends at 120 and a splitter is 4 long, gap 0 reaches from 120 to 124. There
    // must be at least one record for a gap of 0 or more.
    if (nGap >= 0)
        nStart = m_splitters[std::min(nGap, GetLastGap())].nEnd;
    (m_bVertical ? rect.bottom : rect.right) = nStart + GetRenderer()->GetSplitterLength();
    return rect;
}

std::optional<int> Paddock::FindSplitter(CPoint point) const
{
    for (int nGap = 0; nGap < GetLastGap(); ++nGap)
        if (HasSplitter(nGap) && GetGapRect(nGap).PtInRect(point))
            return nGap;
    return std::nullopt;
}

// ---- Hit testing

bool Paddock::HitGap(int nGap, HitTestResult& result)
{
    result.pTarget = this;
    result.nCode = nGap;
    return true;
}

bool Paddock::HitTest(CPoint point, HitTestResult& result)
{
    if (!m_pField || m_pField->IsLocked())
        return false;
    // An empty root may have an empty rectangle, so it has to answer before the point is tested
    // against that.
    if (!m_pParentPaddock && m_splitters.empty())
        return HitGap(-1, result);
    if (!m_rect.PtInRect(point))
        return HitTestOutside(result);

    bool bInCentre = false;
    int nGapBefore = -1;
    for (const Child& child : m_children)
    {
        if (!child.pArea->IsVisible())
            continue;
        if (child.pArea->HitTest(point, result))
        {
            // A hit in a child's centre ends the search but may still lose to a splitter under the
            // point. If there is none, the child's own result stands.
            bInCentre = result.nCode == EdgeNone;
            if (bInCentre)
                break;
            // A child that reports an edge but no target leaves it to this paddock to name the gap
            // on that side.
            return result.pTarget || HitBesideChild(nGapBefore, result);
        }
        // Counts visible children only, to match the records, which have no entry for hidden ones.
        ++nGapBefore;
    }

    if (const auto nGap = FindSplitter(point))
        return HitGap(*nGap, result);
    // Inside a docked paddock a point that hits nothing means the end of the row; in a floating
    // one it is a miss.
    return bInCentre || (!m_pField->IsFloating() && HitGap(GetLastGap(), result));
}

bool Paddock::HitTestOutside(HitTestResult& result)
{
    // Only the root answers for the rest of its field: a nested paddock would hide whatever comes after it.
    if (!m_pField->IsFloating())
        return !m_pParentPaddock && HitGap(GetLastGap(), result);
    if (!m_pParentPaddock || m_children.size() != 1)
        return false;

    Area* pOnly = m_children.front().pArea;
    result.pTarget = pOnly->IsShed() ? pOnly : nullptr;
    result.nCode = 0;
    return true;
}

bool Paddock::HitBesideChild(int nGapBefore, HitTestResult& result)
{
    // Only the two edges that face a neighbour can be turned into a gap. For the third visible
    // child nGapBefore is 1, so its leading edge gives gap 1 and its trailing edge gap 2.
    const bool bBefore = result.nCode == (m_bVertical ? EdgeTop : EdgeLeft);
    const bool bAfter = result.nCode == (m_bVertical ? EdgeBottom : EdgeRight);
    return KT_VERIFY(bBefore || bAfter) && HitGap(bBefore ? nGapBefore : nGapBefore + 1, result);
}

// ---- As a target

bool Paddock::CanAcceptDrop(int nGap, DragSource& source) const
{
    // A source that already borders the gap would land where it is.
    const bool bAlreadyThere = GetAdjacentArea(nGap, false) == &source || GetAdjacentArea(nGap, true) == &source;
    return m_pField && !m_pField->IsFloating() && !bAlreadyThere;
}

void Paddock::AcceptDrop(int nGap, DragSource& source)
{
    if (m_splitters.empty())
        return source.CloneIntoPaddock(*this, nullptr, nullptr);

    CRect rect;
    GetDragRect(nGap, source.GetRect().Size(), rect);
    CSize size = rect.Size();
    // At the last gap there is no area after it, so the null pointer has the source appended.
    source.CloneIntoPaddock(*this, GetAdjacentArea(nGap, true), &size);
}

void Paddock::GetDragRect(int nGap, const CSize&, CRect& rect)
{
    // Either way the result is in screen coordinates. A paddock without a rectangle, such as one
    // at a frame edge with nothing docked, borrows the farm's rectangle, cut to a strip along that
    // edge.
    if (!m_rect.IsRectEmpty())
    {
        rect = m_splitters.empty() ? m_rect : GetGapRect(nGap);
        m_pField->ClientToScreen(&rect);
        return;
    }

    rect = GetFarm()->GetRect();
    GetFarm()->GetMainFrameWnd()->ClientToScreen(&rect);
    if (IsFrameEdge(m_pField->GetEdge()))
        rect = StripAlong(rect, m_pField->GetEdge(), GetRenderer()->GetSplitterLength());
}

// ---- As a source

void Paddock::CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize)
{
    // Refuses a destination that is this paddock or lies inside it, which would make the tree
    // contain itself.
    for (const Paddock* pOuter = &dest; pOuter; pOuter = pOuter->GetParentPaddock())
        if (pOuter == this)
            return;

    Paddock* pTarget = &dest;
    if (dest.IsVert() != m_bVertical)
    {
        pTarget = dest.GetFarm()->FactoryCreatePaddock();
        // The new paddock runs across dest, and so the same way as this one. The exchange clears
        // pBefore because that area is a child of dest and not of the new paddock.
        dest.AddChild(*pTarget, std::exchange(pBefore, nullptr), pSize ? *pSize : m_rect.Size(), true);
    }
    // Each area goes in before the same neighbour, which keeps their order.
    for (Area* pArea : GetChildAreas())
        pArea->CloneIntoPaddock(*pTarget, pBefore, pSize);
}

void Paddock::MovePanesIntoShed(Shed& dest, const Pane* pBefore)
{
    // The destination may itself be one of the children, and then it stays where it is.
    for (Area* pArea : GetChildAreas())
        if (pArea != &dest)
            pArea->MovePanesIntoShed(dest, pBefore);
}

void Paddock::GatherIntoOneShed()
{
    DockCollectAll all;
    Traverse(all);
    if (all.m_sheds.size() < 2)
        return;

    // Pairs compare by their first member first, so a visible collapsed shed beats a hidden open
    // one. Among equals the first shed found is kept.
    const auto showing = [](const Shed* pShed) { return std::pair(pShed->IsVisible(), pShed->IsExpanded()); };
    Shed& kept = **std::ranges::max_element(all.m_sheds, {}, showing);
    // Noted before the move, so that the same pane can be brought back whichever one the move
    // leaves in front.
    Pane* pFront = kept.GetFrontPane();
    MovePanesIntoShed(kept, nullptr);
    if (pFront)
        pFront->BringToFront();
}

// ---- Splitters

HICON Paddock::GetCursor(CPoint point) const
{
    if (!HasExpandedChildren() || m_pField->IsFloating() || !m_rect.PtInRect(point))
        return nullptr;
    // The paddock's own splitters come before the children, whose nested splitters are asked next.
    if (FindSplitter(point))
        return ::LoadCursor(nullptr, m_bVertical ? IDC_SIZENS : IDC_SIZEWE);

    for (const Child& child : m_children)
        if (const HICON hCursor = child.pArea->IsVisible() ? child.pArea->GetCursor(point) : nullptr)
            return hCursor;
    return nullptr;
}

void Paddock::DrawSplitters(CDC& dc)
{
    for (int nGap = 0; nGap < GetLastGap(); ++nGap)
        if (HasSplitter(nGap))
            GetRenderer()->DrawPaddockSplitter(dc, GetGapRect(nGap), m_bVertical);
}

void Paddock::DragStart(CPoint point)
{
    HitTestResult hit;
    if (!HasExpandedChildren() || !HitTest(point, hit) || hit.pTarget != this || !HasSplitter(hit.nCode))
        return;

    const auto isSizable = [](const Child& child) { return child.pArea->IsVisible() && IsAreaExpanded(child.pArea); };
    const auto itAfter = FindChild(*GetAdjacentArea(hit.nCode, true));
    // The reverse iterator starts at the child before itAfter. Both searches skip hidden and
    // collapsed children: with A open, B collapsed and C open, the splitter between B and C
    // resizes A and C.
    const auto itLeft = std::find_if(std::make_reverse_iterator(itAfter), m_children.rend(), isSizable);
    const auto itRight = std::find_if(itAfter, m_children.end(), isSizable);
    if (itLeft == m_children.rend() || itRight == m_children.end())
        return;

    const double dLeftSize = itLeft->dSize;
    SplitterDragger dragger(GetDimension(CSize(point)), *itLeft, *itRight, m_bVertical);
    const DragEnd end = dragger.Track(true);
    // The paddock may have gone with its window, so no member may be touched here.
    if (end == DragEnd::WindowGone)
        return;

    // Must come before the layout, which replaces the rectangles that KeepExtent reads. A drag
    // that changed nothing leaves the best sizes alone.
    if (end == DragEnd::Dropped && itLeft->dSize != dLeftSize)
        HoldOtherSplitters(*itLeft->pArea, *itRight->pArea);
    UpdateLayout();
}

/// A layout pass shares the room by all the best sizes, so with only two of them changed, every splitter would move.
void Paddock::HoldOtherSplitters(const Area& left, const Area& right)
{
    for (Area* pArea : GetChildAreas())
    {
        if (pArea != &left && pArea != &right)
            KeepExtent(*pArea, m_bVertical);
        else if (!pArea->IsShed()) // It has just given its whole best size to each of its children.
            KeepExtent(*pArea, !m_bVertical);
    }
}

} // namespace GAX::Dock
