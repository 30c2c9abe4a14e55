/*
 * Lays out an ordered list of child areas along one direction and owns those children.
 * UpdateLayout turns the visible ones into claims, has the geometry helpers share out the room,
 * then writes the sizes back into the child entries and the ends into m_splitters, before each
 * child lays itself out in turn. If the minimums do not fit, a shed may be collapsed and the pass
 * run again. The splitter records hold only what the last pass found, so they are cleared or
 * trimmed whenever their areas may go. Nested paddocks run across their parent, which CleanUp and
 * ShuffleUp preserve when they flatten the tree.
 */
#include <OrvelUI/dock/DockPaddock.h>

#include "DockGeometry.h"
#include "DockWindows.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>

#include <algorithm>
#include <cmath>

namespace GAX::Dock
{
namespace
{

constexpr double kDefaultChildSize = 100.0;

Shed* AsShed(Area* pArea)
{
    return pArea && pArea->IsShed() ? static_cast<Shed*>(pArea) : nullptr;
}

CSize SizeOf(const Area& area, int nKind)
{
    if (nKind == SizeMinimum)
        return area.GetMinimumSize();
    return nKind == SizeBest ? area.GetBestSize() : area.GetDreamSize();
}

PaddockMetrics MetricsOf(const Renderer& renderer)
{
    return {renderer.GetSplitterLength(), renderer.GetTitleLength() + renderer.GetTabTopMargin()};
}

} // namespace

Paddock::~Paddock()
{
    DeleteChildren();
}

// ---- Children

void Paddock::AddChild(Area& area, Area* pBefore, const CSize& size, bool bLock)
{
    // Without pBefore, or with one that is not a child here, the area goes to the end. A size of
    // zero by zero means that the caller has no wish; the child then starts unlocked, whatever
    // bLock says.
    const auto itBefore = pBefore ? FindChild(*pBefore) : m_children.end();
    if (size == CSize())
        m_children.insert(itBefore, {&area, kDefaultChildSize, false});
    else
        m_children.insert(itBefore, {&area, static_cast<double>(GetDimension(size)), bLock});
    // For a nested paddock this also sets its direction.
    area.SetParentPaddock(this);
}

// Only unlinks the area: it is not deleted, and its own parent pointer stays as it is.
void Paddock::RemoveChild(Area& area)
{
    const auto it = FindChild(area);
    if (it == m_children.end())
        return;

    m_children.erase(it);
    // The area may be deleted long before the next layout pass.
    std::erase_if(m_splitters, [&](const SplitterRecord& record) { return record.pArea == &area; });
}

void Paddock::MoveChild(Area& area, Area& before)
{
    const auto it = FindChild(area);
    const auto itBefore = FindChild(before);
    if (!KT_VERIFY(it != m_children.end() && itBefore != m_children.end() && it != itBefore))
        return;

    // The splice relinks the node without copying it, so the iterator still refers to the child at
    // its new place.
    m_children.splice(itBefore, m_children, it);
    it->bLock = true;
}

// GetNextAutoCollapse passes over a locked child. The lock lasts until a pass has arranged the
// child, because that pass writes its entry back with the lock off.
void Paddock::LockChild(Area& area)
{
    if (const auto it = FindChild(area); it != m_children.end())
        it->bLock = true;
}

// Forgets the areas without deleting them, which ShuffleUp needs once its children belong to the
// parent.
void Paddock::ClearAllChildren()
{
    m_children.clear();
    m_splitters.clear();
}

void Paddock::DeleteChildren()
{
    // The lists are emptied before the first delete, so a child that calls RemoveChild from its
    // destructor finds no entry and does not disturb the loop.
    const std::vector<Area*> areas = GetChildAreas();
    ClearAllChildren();
    for (Area* pArea : areas)
        delete pArea;
}

// The index wraps around the children plus the end position. With three children there are four
// positions: 4 gives the first child, -1 gives end() and -2 the last child.
Paddock::Children::iterator Paddock::GetChild(int nIndex)
{
    const int nPositions = GetChildCount() + 1;
    return std::next(m_children.begin(), (nIndex % nPositions + nPositions) % nPositions);
}

Paddock::Children::iterator Paddock::FindChild(const Area& area)
{
    return std::ranges::find(m_children, &area, &Child::pArea);
}

// Returns a copy, so that loops over it survive calls that add or remove children, as CleanUp
// does. An area still to come in such a loop must not be deleted, though.
std::vector<Area*> Paddock::GetChildAreas() const
{
    std::vector<Area*> areas;
    for (const Child& child : m_children)
        areas.push_back(child.pArea);
    return areas;
}

// Answers from the records of the last pass, not from the present visibility. An area without a
// record, or with the last one, has no next.
Area* Paddock::GetNextVisible(const Area& area) const
{
    auto it = std::ranges::find(m_splitters, &area, &SplitterRecord::pArea);
    return it == m_splitters.end() || ++it == m_splitters.end() ? nullptr : it->pArea;
}

bool Paddock::IsAreaExpanded(const Area* pArea)
{
    return !pArea || !pArea->IsShed() || static_cast<const Shed*>(pArea)->IsExpanded();
}

void Paddock::OpenShed(Shed* pShed, bool bOpen)
{
    const auto it = pShed ? FindChild(*pShed) : m_children.end();
    if (it == m_children.end())
        return;

    // The size changes hands here: closing stores the child's size in the shed, and opening takes
    // it back. The lock keeps the next pass from collapsing at once what has just been opened.
    pShed->ExpandShed(bOpen, false);
    if (bOpen)
    {
        it->dSize = pShed->GetOpenedSize();
        it->bLock = true;
    }
    else
        pShed->SetOpenedSize(it->dSize);
}

// ---- The tree

void Paddock::Traverse(Visitor& visitor)
{
    Accept(visitor);
    for (Area* pArea : GetChildAreas())
        pArea->Traverse(visitor);
}

void Paddock::AssertOk() const
{
    KT_VERIFY(m_pField && (m_pParentPaddock || m_pField->GetRootPaddock() == this));
    const auto entriesOf = [&](const Area* pArea) { return std::ranges::count(m_children, pArea, &Child::pArea); };
    for (const Child& child : m_children)
    {
        KT_VERIFY(entriesOf(child.pArea) == 1 && std::isfinite(child.dSize));
        KT_VERIFY(child.pArea->GetParentPaddock() == this && child.pArea->GetField() == m_pField);
    }
    for (const SplitterRecord& record : m_splitters)
        KT_VERIFY(entriesOf(record.pArea) == 1);
}

void Paddock::OnMinimize(bool bMinimised)
{
    for (Area* pArea : GetChildAreas())
        pArea->OnMinimize(bMinimised);
}

bool Paddock::IsVisible() const
{
    return std::ranges::any_of(m_children, &Area::IsVisible, &Child::pArea);
}

void Paddock::SetParentPaddock(Paddock* pParent)
{
    // With a null parent the direction stays as it was.
    Area::SetParentPaddock(pParent);
    if (pParent)
        m_bVertical = !pParent->IsVert();
}

void Paddock::SetSaveId(int* pIds)
{
    m_nSaveId = pIds[0];
    for (const Child& child : m_children)
        child.pArea->SetSaveId(pIds + 1);
}

// Works from the leaves up. A paddock with two or more children stays; a nested one with fewer
// dissolves into its parent, even if it has just taken over several grandchildren.
bool Paddock::CleanUp()
{
    for (Area* pArea : GetChildAreas())
        pArea->CleanUp();
    if (m_children.size() > 1)
        return false;

    if (auto* pOnly = m_children.empty() ? nullptr : dynamic_cast<Paddock*>(m_children.front().pArea))
    {
        // The flip comes first: the grandchildren arrive with sizes measured along this paddock,
        // and nested ones take their direction from it. Flipped, it runs the way the dissolved
        // child did, so they keep their arrangement.
        m_bVertical = !m_bVertical;
        pOnly->ShuffleUp();
    }
    // ShuffleUp deletes this object, so nothing after it may touch a member.
    if (m_pParentPaddock)
        ShuffleUp();
    return false;
}

void Paddock::ShuffleUp()
{
    if (!KT_VERIFY(m_pParentPaddock))
        return;

    for (const Child& child : m_children)
    {
        const CSize minimum = child.pArea->GetMinimumSize();
        // The minimum counts only if neither length is zero: 80 by 0 falls back to the present
        // rectangle.
        const CSize size = minimum.cx != 0 && minimum.cy != 0 ? minimum : child.pArea->GetRect().Size();
        m_pParentPaddock->AddChild(*child.pArea, this, size, child.bLock);
    }
    // The destructor deletes whatever is still listed, so the children must be off the list before
    // the delete, and this paddock off its parent's.
    ClearAllChildren();
    m_pParentPaddock->RemoveChild(*this);
    delete this;
}

// ---- Sizes

void Paddock::SetBestSize(const CSize& size)
{
    for (const Child& child : m_children)
        child.pArea->SetBestSize(size);
}

// Adds up the lengths along the paddock and takes the largest across it. In a vertical one,
// children of 100 by 40 and 60 by 30 give 100 by 70.
CSize Paddock::GetPaddockSize(int nKind) const
{
    CSize total;
    for (const Child& child : m_children)
    {
        const CSize size = SizeOf(*child.pArea, nKind);
        total.cx = m_bVertical ? std::max(total.cx, size.cx) : total.cx + size.cx;
        total.cy = m_bVertical ? total.cy + size.cy : std::max(total.cy, size.cy);
    }
    return total;
}

// ---- The layout pass

void Paddock::UpdateLayout()
{
    if (!KT_VERIFY(GetRenderer()))
        return;

    m_pField->InvalidateRect(m_rect, FALSE);
    // Only the outermost pass reopens sheds, which gives them another chance when the extent has
    // grown. Doing so in a restarted pass would undo the collapse that caused it, and the
    // recursion would not end.
    if (m_nLayoutDepth == 0)
        ReopenAutoClosedSheds();

    const std::vector<Child*> visible = CountVisibleChildren();
    if (CWnd* pFrame = !m_pParentPaddock && m_pField->IsFloating() ? m_pField->GetParent() : nullptr)
        SetShown(*pFrame, !visible.empty());

    m_splitters.clear();
    if (!m_rect.IsRectEmpty() && !visible.empty())
    {
        if (m_pField->IsFloating())
            OverlayChildren(visible);
        else if (!ArrangeChildren(visible))
        {
            // Each restart has one more shed collapsed, so the depth is bounded by the number of
            // sheds. The inner call has also laid out the children, hence the return.
            ++m_nLayoutDepth;
            UpdateLayout();
            --m_nLayoutDepth;
            return;
        }
    }

    for (Area* pArea : GetChildAreas())
        pArea->UpdateLayout();
}

void Paddock::ReopenAutoClosedSheds()
{
    for (const Child& child : m_children)
        if (Shed* pShed = AsShed(child.pArea); pShed && pShed->IsAutoClose())
            pShed->ExpandShed(true, false);
}

std::vector<Paddock::Child*> Paddock::CountVisibleChildren()
{
    std::vector<Child*> visible;
    int nCollapsed = 0;
    for (Child& child : m_children)
    {
        if (!child.pArea->IsVisible())
            continue;
        visible.push_back(&child);
        nCollapsed += IsAreaExpanded(child.pArea) ? 0 : 1;
    }

    SetVisibleChildCount(static_cast<int>(visible.size()));
    // An empty rectangle says nothing about the sheds, so the former count stays.
    if (!m_rect.IsRectEmpty())
        m_nCollapsedChildren = nCollapsed;
    return visible;
}

/// In a floating frame every child takes the whole rectangle.
void Paddock::OverlayChildren(const std::vector<Child*>& visible)
{
    std::vector<Claim> claims;
    for (const Child* pChild : visible)
        claims.push_back({.bExpanded = IsAreaExpanded(pChild->pArea)});

    const int nRoom = RoomFor(claims, GetDimension(m_rect.Size()), MetricsOf(*GetRenderer()));
    for (Claim& claim : claims)
        claim.dSize = nRoom;
    SettleRemainder(claims, nRoom);

    for (size_t i = 0; i < visible.size(); ++i)
    {
        *visible[i] = {visible[i]->pArea, claims[i].dSize, false};
        m_splitters.push_back({visible[i]->pArea, false, static_cast<int>(m_rect.bottom)});
        visible[i]->pArea->SetRect(m_rect);
    }
}

/// False when it has collapsed a shed instead, after which the pass must start again.
bool Paddock::ArrangeChildren(const std::vector<Child*>& visible)
{
    std::vector<Claim> claims;
    for (const Child* pChild : visible)
    {
        const Area& area = *pChild->pArea;
        claims.push_back({IsAreaExpanded(&area), GetDimension(area.GetMinimumSize()), GetDimension(area.GetBestSize()),
                          GetDimension(area.GetDreamSize()), pChild->dSize});
    }

    const PaddockMetrics metrics = MetricsOf(*GetRenderer());
    const int nRoom = RoomFor(claims, GetDimension(m_rect.Size()), metrics);
    // ShareRoom must run in any case, while the collapse changes state and so comes last. With
    // minimums of 100 and 80 in a room of 150, a tall paddock closes a shed; a wide one, or one
    // with nothing left to close, goes on with the sizes it had.
    if (!ShareRoom(claims, nRoom) && m_rect.Height() > m_rect.Width() && CollapseNextShed())
        return false;
    SettleRemainder(claims, nRoom);

    const std::vector<Span> spans = LineUp(claims, m_bVertical ? m_rect.top : m_rect.left, metrics);
    // Claims, spans and visible children share one index, so their order must not change in
    // between.
    for (size_t i = 0; i < visible.size(); ++i)
    {
        const auto [nStart, nEnd, bNoSplitter] = spans[i];
        *visible[i] = {visible[i]->pArea, claims[i].dSize, false};
        m_splitters.push_back({visible[i]->pArea, bNoSplitter, nEnd});
        visible[i]->pArea->SetRect(m_bVertical ? CRect(m_rect.left, nStart, m_rect.right, nEnd)
                                               : CRect(nStart, m_rect.top, nEnd, m_rect.bottom));
    }
    return true;
}

bool Paddock::CollapseNextShed()
{
    const auto it = GetNextAutoCollapse();
    if (it == m_children.end())
        return false;

    Shed& shed = *AsShed(it->pArea);
    shed.ExpandShed(false, true);
    // The opened size has to be saved before the next line replaces it with the length of the bar.
    shed.SetOpenedSize(it->dSize);
    it->dSize = MetricsOf(*GetRenderer()).nCollapsedBar;
    return true;
}

Paddock::Children::iterator Paddock::GetNextAutoCollapse()
{
    auto itNext = m_children.end();
    int nHighest = INT_MIN;
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
    {
        const Shed* pShed = AsShed(it->pArea);
        // Of equal orders the later child wins: with 1, 3 and 3 the third shed is closed first.
        if (pShed && pShed->IsVisible() && pShed->IsExpanded() && !it->bLock &&
            pShed->GetAutoCollapseOrder() >= nHighest)
        {
            itNext = it;
            nHighest = pShed->GetAutoCollapseOrder();
        }
    }
    return itNext;
}

} // namespace GAX::Dock
