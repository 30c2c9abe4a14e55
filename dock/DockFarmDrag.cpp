// The farm's part in a drag: starting it, and finding the edges at which it can end.

#include <OrvelUI/dock/DockFarm.h>

#include <OrvelUI/dock/DockDragDropper.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFlyoutFrame.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>

#include <array>
#include <optional>

namespace GAX::Dock
{
namespace
{

/// How near a frame must come to another for the two to snap together.
constexpr int kSnap = 15;

struct StickyZone
{
    FieldEdge side;
    CRect rect;
};

/// Where the corner of a frame of that size snaps to each side of a rectangle. Where zones overlap, the later one wins.
std::array<StickyZone, 4> StickyZonesRound(const CRect& r, CSize size, int nTitle)
{
    const int xLeft = r.left - size.cx;
    const int yAbove = r.top - size.cy;
    return {{{EdgeRight, CRect(r.right - kSnap, yAbove, r.right + kSnap, r.bottom)},
             {EdgeBottom, CRect(xLeft, r.bottom - 2 * kSnap, r.right, r.bottom + kSnap)},
             {EdgeLeft, CRect(xLeft - kSnap, yAbove, xLeft + kSnap, r.bottom)},
             {EdgeTop, CRect(xLeft, yAbove - nTitle - kSnap, r.right, yAbove + kSnap)}}};
}

CSize Metrics(int nIndexX, int nIndexY)
{
    return {::GetSystemMetrics(nIndexX), ::GetSystemMetrics(nIndexY)};
}

} // namespace

void Farm::StartDrag(DragSource& source, CPoint start, CWnd& tracked)
{
    std::optional<WindowWatch> flyout;
    if (m_pFlyout)
    {
        flyout.emplace(*m_pFlyout);
        m_pFlyout->EnableAutoHide(false);
    }

    const std::unique_ptr<DragDropper> pDropper(FactoryCreateDragDropper(*this, tracked, source, start, m_pMainFrame));
    if (pDropper)
        pDropper->Track();

    // The farm itself may have gone during the drag, but not without its flyout.
    if (flyout && flyout->IsAlive() && m_pFlyout)
        m_pFlyout->AutoHideAtOnce();
}

CSize Farm::GetDropSize(DragSource& source)
{
    if (source.GetBestSize() == CSize())
        return source.GetRect().Size();

    const CSize frame = Metrics(SM_CXFRAME, SM_CYFRAME);
    if (const auto* pPane = dynamic_cast<Pane*>(&source); pPane && pPane->GetShed())
    {
        if (!pPane->IsFixedSize(false))
        {
            const CSize side = frame - Metrics(SM_CXBORDER, SM_CYBORDER);
            return pPane->GetShed()->GetRect().Size() + side + side;
        }
        CSize size = pPane->GetMinimumSize();
        pPane->GetShed()->AdjustPaneSize(size, true);
        return size + frame;
    }
    if (source.IsShed() && source.IsFixedSize(false))
        return source.GetMinimumSize() + frame;
    return source.GetRect().Size();
}

bool Farm::HitTestFixedEdges(CPoint point, HitTestResult& result)
{
    return std::ranges::any_of(m_fixedFields, [&](const auto& pField) { return pField->HitTestEdges(point, result); });
}

bool Farm::HitTestStickyEdges(CPoint point, DragSource& source, HitTestResult& result, CRect& rect)
{
    const CSize size = GetDropSize(source);
    result.nCode = EdgeNone;
    for (const Field* pField : m_otherFields)
    {
        if (pField == source.GetField() || !pField->IsWindowVisible())
            continue;

        const CRect rectFrame = pField->GetParent()->GetWindowRect();
        for (const StickyZone& zone : StickyZonesRound(rectFrame, size, GetRenderer()->GetTitleLength()))
        {
            if (!zone.rect.PtInRect(point))
                continue;
            result.nCode = zone.side;
            HitTestStickySecondaryEdges(point, size, result, zone.side == EdgeTop || zone.side == EdgeBottom,
                                        rectFrame);
        }

        if (result.nCode != EdgeNone)
        {
            rect = rectFrame;
            Frame::AdjustWindowRect(rect);
            return true;
        }
    }
    return false;
}

void Farm::HitTestStickySecondaryEdges(const CPoint& point, const CSize& size, HitTestResult& result, bool bHorizontal,
                                       const CRect& rect)
{
    const auto isNear = [](int a, int b) { return std::abs(a - b) < kSnap; };
    if (bHorizontal)
    {
        if (isNear(point.x, rect.left))
            result.nSecondaryCode = EdgeLeft;
        else if (isNear(point.x + size.cx, rect.right))
            result.nSecondaryCode = EdgeRight;
    }
    // The point lies about a title's height above the corner.
    else if (isNear(point.y + kSnap, rect.top))
        result.nSecondaryCode = EdgeTop;
    else if (isNear(point.y + kSnap + size.cy, rect.bottom))
        result.nSecondaryCode = EdgeBottom;
}

} // namespace GAX::Dock
