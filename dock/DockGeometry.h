#pragma once

// The dock's size arithmetic. Nothing here knows of a window.

#include <OrvelUI/dock/DockArea.h>

#include <span>
#include <vector>

namespace GAX::Dock
{

// ---- Fields

/// The part of a rectangle that lies within that distance of one of its sides.
CRect StripAlong(CRect rect, FieldEdge edge, int nThickness);

// ---- Paddocks

/// One visible child of a paddock. All lengths lie along the paddock.
struct Claim
{
    bool bExpanded = true;
    int nMinimum = 0;
    int nBest = 0;
    int nDream = 0;
    double dSize = 0.0;
};

struct PaddockMetrics
{
    int nSplitter;
    int nCollapsedBar;
};

/// Where a child begins and ends, and whether a splitter may follow it.
struct Span
{
    int nStart;
    int nEnd;
    bool bNoSplitter;
};

/// What the splitters and the collapsed children leave of an extent.
int RoomFor(std::span<const Claim> claims, int nExtent, const PaddockMetrics& metrics);

/// Sizes the expanded children, each the same fraction of the way from minimum to best, or from best to dream. False,
/// with the sizes untouched, when the minimums do not fit.
bool ShareRoom(std::span<Claim> claims, int nRoom);

/// Has the last expanded child make up the difference between the room and the whole pixels that the children take.
void SettleRemainder(std::span<Claim> claims, int nRoom);

std::vector<Span> LineUp(std::span<const Claim> claims, int nStart, const PaddockMetrics& metrics);

// ---- Tabs. Each comes with its natural width as the right edge of its rectangle.

struct tabInfo;

/// Cuts the wider tabs to one width, so that all fit in that room. The selected tab keeps its width.
void NarrowTabs(std::span<tabInfo> tabs, int nRoom);

/// Sets the tabs side by side.
void PlaceTabs(std::span<tabInfo> tabs, int nLeft, int nTop, int nBottom);

/// Breaks the tabs into rows that end before the limit. The row with the selected tab comes last.
std::vector<std::vector<tabInfo>> BreakIntoRows(std::vector<tabInfo> tabs, int nLeft, int nLimit);

// ---- Floating frames

/// A short step from a rectangle towards the centre of a work area.
CSize StepTowardsCentre(const CRect& rect, const CRect& workArea);

/// The offset that brings a rectangle into a work area; its left and top edges come first.
CPoint OffsetInto(const CRect& rect, const CRect& workArea);

} // namespace GAX::Dock
