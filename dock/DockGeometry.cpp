#include "DockGeometry.h"

#include <OrvelUI/dock/DockShed.h>

#include <algorithm>
#include <cmath>

namespace GAX::Dock
{
namespace
{

constexpr CSize kStepWhenFloating{40, 20};

/// Far beyond any screen, and far enough from the limits of an int to add to.
constexpr double kFarthest = 1 << 28;

int ToPixels(double dLength)
{
    return static_cast<int>(std::clamp(dLength, -kFarthest, kFarthest));
}

double SumOfExpanded(std::span<const Claim> claims, int Claim::*pLength)
{
    double dSum = 0.0;
    for (const Claim& claim : claims)
        dSum += claim.bExpanded ? claim.*pLength : 0;
    return dSum;
}

template <class SomeClaim>
SomeClaim* LastExpanded(std::span<SomeClaim> claims)
{
    const auto it = std::find_if(claims.rbegin(), claims.rend(), [](const Claim& claim) { return claim.bExpanded; });
    return it == claims.rend() ? nullptr : &*it;
}

/// The room lies at or above the sum of the lower lengths, and below that of the upper ones.
void Interpolate(std::span<Claim> claims, int nRoom, int Claim::*pLower, int Claim::*pUpper)
{
    const double dLower = SumOfExpanded(claims, pLower);
    const double dFactor = (nRoom - dLower) / (SumOfExpanded(claims, pUpper) - dLower);
    for (Claim& claim : claims)
        if (claim.bExpanded)
            claim.dSize = claim.*pLower + (claim.*pUpper - claim.*pLower) * dFactor;
}

void GrantDreams(std::span<Claim> claims, int nRoom)
{
    for (Claim& claim : claims)
        if (claim.bExpanded)
            claim.dSize = claim.nDream;
    if (Claim* pLast = LastExpanded(claims))
        pLast->dSize += nRoom - SumOfExpanded(claims, &Claim::nDream);
}

int OffsetInto(int nStart, int nEnd, int nLowest, int nHighest)
{
    return std::max(nLowest - nStart, std::min(nHighest - nEnd, 0));
}

} // namespace

CRect StripAlong(CRect rect, FieldEdge edge, int nThickness)
{
    if (edge == EdgeLeft)
        rect.right = rect.left + nThickness;
    else if (edge == EdgeTop)
        rect.bottom = rect.top + nThickness;
    else if (edge == EdgeRight)
        rect.left = rect.right - nThickness;
    else if (edge == EdgeBottom)
        rect.top = rect.bottom - nThickness;
    return rect;
}

int RoomFor(std::span<const Claim> claims, int nExtent, const PaddockMetrics& metrics)
{
    const int nExpanded = static_cast<int>(std::ranges::count_if(claims, &Claim::bExpanded));
    const int nCollapsed = static_cast<int>(claims.size()) - nExpanded;
    return nExtent - (nExpanded - 1) * metrics.nSplitter - nCollapsed * metrics.nCollapsedBar;
}

bool ShareRoom(std::span<Claim> claims, int nRoom)
{
    if (SumOfExpanded(claims, &Claim::nMinimum) > nRoom)
        return false;

    if (SumOfExpanded(claims, &Claim::nBest) > nRoom)
        Interpolate(claims, nRoom, &Claim::nMinimum, &Claim::nBest);
    else if (SumOfExpanded(claims, &Claim::nDream) > nRoom)
        Interpolate(claims, nRoom, &Claim::nBest, &Claim::nDream);
    else
        GrantDreams(claims, nRoom);
    return true;
}

void SettleRemainder(std::span<Claim> claims, int nRoom)
{
    double dTaken = 0.0;
    for (const Claim& claim : claims)
        dTaken += claim.bExpanded ? std::trunc(claim.dSize) : 0.0;
    if (Claim* pLast = LastExpanded(claims))
        pLast->dSize += nRoom - dTaken;
}

std::vector<Span> LineUp(std::span<const Claim> claims, int nStart, const PaddockMetrics& metrics)
{
    const Claim* pLastExpanded = LastExpanded(claims);
    std::vector<Span> spans;
    for (const Claim& claim : claims)
    {
        const int nEnd = ToPixels(nStart + (claim.bExpanded ? std::trunc(claim.dSize) : metrics.nCollapsedBar));
        const bool bNoSplitter = &claim != &claims.back() && (!claim.bExpanded || &claim == pLastExpanded);
        spans.push_back({nStart, nEnd, bNoSplitter});
        nStart = bNoSplitter ? nEnd : nEnd + metrics.nSplitter;
    }
    return spans;
}

void NarrowTabs(std::span<tabInfo> tabs, int nRoom)
{
    std::vector<LONG*> widths;
    int nWanted = 0;
    for (tabInfo& tab : tabs)
    {
        nWanted += tab.rect.right;
        if (!tab.bSelected)
            widths.push_back(&tab.rect.right);
    }
    if (nWanted <= nRoom)
        return;

    if (const auto itFront = std::ranges::find_if(tabs, &tabInfo::bSelected); itFront != tabs.end())
        nRoom -= itFront->rect.right;

    // A tab that is narrower than its share leaves the rest of it to the others.
    std::ranges::sort(widths, {}, [](const LONG* pWidth) { return *pWidth; });
    auto it = widths.begin();
    const auto share = [&] { return std::max(0, nRoom / static_cast<int>(widths.end() - it)); };
    for (; it != widths.end() && **it < share(); ++it)
        nRoom -= **it;

    if (it != widths.end())
        std::for_each(it, widths.end(), [nShare = share()](LONG* pWidth) { *pWidth = nShare; });
}

void PlaceTabs(std::span<tabInfo> tabs, int nLeft, int nTop, int nBottom)
{
    for (tabInfo& tab : tabs)
    {
        tab.rect.SetRect(nLeft, nTop, nLeft + tab.rect.right, nBottom);
        nLeft = tab.rect.right;
    }
}

std::vector<std::vector<tabInfo>> BreakIntoRows(std::vector<tabInfo> tabs, int nLeft, int nLimit)
{
    std::vector<std::vector<tabInfo>> rows;
    int x = nLeft;
    for (tabInfo& tab : tabs)
    {
        if (rows.empty() || x + tab.rect.right >= nLimit)
        {
            rows.emplace_back();
            x = nLeft;
        }
        x += tab.rect.right;
        rows.back().push_back(std::move(tab));
    }
    std::ranges::stable_partition(rows, [](const auto& row) { return std::ranges::none_of(row, &tabInfo::bSelected); });
    return rows;
}

CSize StepTowardsCentre(const CRect& rect, const CRect& workArea)
{
    CSize way = workArea.CenterPoint() - rect.CenterPoint();
    if (way == CSize())
        way = {1, 1};
    const double dx = way.cx;
    const double dy = way.cy;
    const double dDistance = std::sqrt(dx * dx + dy * dy);
    return {ToPixels(kStepWhenFloating.cx * dx / dDistance), ToPixels(kStepWhenFloating.cy * dy / dDistance)};
}

CPoint OffsetInto(const CRect& rect, const CRect& workArea)
{
    return {OffsetInto(rect.left, rect.right, workArea.left, workArea.right),
            OffsetInto(rect.top, rect.bottom, workArea.top, workArea.bottom)};
}

} // namespace GAX::Dock
