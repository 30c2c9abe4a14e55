// How the sizing bars of a row divide it among them.

#include <OrvelUI/bars/core/GAXControlBar.h>

#include "BarSizes.h"

#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
/// The sums of a row count on neighbours sharing this many pixels. The dock bar, which has the last word, lays them end
/// to end all the same, so a full row overhangs a little.
constexpr int kOverlap = 2;

/// Whether the bars lie end to end from the start of their row.
bool HasNoGaps(const std::vector<CControlBar*>& row, bool bHorz)
{
    int nNext = 0;
    return std::ranges::all_of(row, [&](const CControlBar* pBar) {
        const CRect rect = WindowRectIn(*pBar, *pBar->m_pDockBar);
        return std::exchange(nNext, bHorz ? rect.right : rect.bottom) == (bHorz ? rect.left : rect.top);
    });
}

std::vector<CControlBar*> VisibleRowOf(const CControlBar& bar)
{
    std::vector<CControlBar*> row = bar.m_pDockBar ? bar.m_pDockBar->GetRowOf(&bar) : std::vector<CControlBar*>();
    std::erase_if(row, [](const CControlBar* pBar) { return !pBar->IsVisible(); });
    return row;
}

/// Leaves the painting and the erasing until later, since the dock bar is about to move the bar again.
void MoveQuietly(CControlBar& bar, const CRect& rect)
{
    const CRect rcTouched = WindowRectIn(bar, *bar.m_pDockBar) | rect;
    bar.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_DEFERERASE);
    bar.m_pDockBar->RedrawWindow(rcTouched, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
} // namespace

// ---- The row

int GAXControlBar::FindSizingBar(const CControlBar* pBar) const
{
    const auto it = std::ranges::find(m_arrBars, pBar);
    return it != m_arrBars.end() ? static_cast<int>(it - m_arrBars.begin()) : -1;
}

void GAXControlBar::GetRowInfo(int& nFirst, int& nLast, int& nThis) const
{
    nFirst = nLast = nThis = m_pDockBar ? m_pDockBar->FindBar(this) : -1;
    if (nThis == -1)
        return;
    while (!m_pDockBar->m_arrBars[nFirst - 1].IsRowEnd())
        --nFirst;
    while (!m_pDockBar->m_arrBars[nLast + 1].IsRowEnd())
        ++nLast;
}

void GAXControlBar::GetRowSizingBars(BarArray& bars) const
{
    bars = RowSizingBars();
}

GAXControlBar::BarArray GAXControlBar::RowSizingBars() const
{
    BarArray bars;
    for (const CControlBar* pBar : VisibleRowOf(*this))
    {
        if (const int nIndex = FindSizingBar(pBar); nIndex != -1)
            bars.Add(m_arrBars[nIndex]);
    }
    return bars;
}

// ---- Sizes

CSize GAXControlBar::CalcDynamicLayout(int nLength, DWORD nMode)
{
    if (nMode & (LM_HORZDOCK | LM_VERTDOCK))
    {
        if (nLength == -1)
            m_bParentSizing = TRUE;
        return CControlBar::CalcDynamicLayout(nLength, nMode);
    }

    if (!(nMode & (LM_MRUWIDTH | LM_COMMIT)))
    {
        (nMode & LM_LENGTHY ? m_szFloat.cy : m_szFloat.cx) = nLength;
        m_szFloat = AtLeast(m_szFloat, m_szMin);
    }
    return m_szFloat;
}

CSize GAXControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (bStretch)
        return bHorz ? CSize(UNLIMITED_LENGTH, m_szHorz.cy) : CSize(m_szVert.cx, UNLIMITED_LENGTH);

    const BarArray bars = RowSizingBars();
    ApplyDelayedShows(bars);

    // A drag also asks for the size in the other orientation, which is no reason to disturb the row.
    const bool bAsDocked = bHorz ? IsHorzDocked() : IsVertDocked();
    if (m_bParentSizing && bAsDocked && !bars.IsEmpty() && bars[0] == this)
    {
        if (const std::optional<int> nLength = GetRowLength(bHorz); nLength && NegociateSpace(*nLength, bHorz))
            AlignControlBars();
    }
    m_bParentSizing = FALSE;
    return AtLeast(DockedSize(bHorz), m_szMin);
}

void GAXControlBar::ApplyDelayedShows(const BarArray& bars) const
{
    if (bars.IsEmpty() || m_pDockBar->m_bLayoutQuery)
        return;
    AFX_SIZEPARENTPARAMS layout{.hDWP = ::BeginDeferWindowPos(bars.GetSize())};
    for (GAXControlBar* pBar : bars)
        pBar->RecalcDelayShow(&layout);
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

/// Nothing in a frame without any room, such as a minimised one, which must not break up its rows for good.
std::optional<int> GAXControlBar::GetRowLength(bool bHorz) const
{
    CRect rect = m_pDockBar->m_rectLayout;
    if (rect.IsRectEmpty() && m_pDockSite)
        rect = m_pDockSite->GetClientRect();
    if (rect.IsRectEmpty())
        return std::nullopt;
    return bHorz ? rect.Width() + kOverlap : rect.Height() - kOverlap;
}

BOOL GAXControlBar::NegociateSpace(int nLengthTotal, BOOL bHorz)
{
    int nAvailable = nLengthTotal;
    for (const CControlBar* pBar : VisibleRowOf(*this))
    {
        if (const CSize size = pBar->GetWindowRect().Size(); FindSizingBar(pBar) == -1)
            nAvailable -= LengthOf(size, bHorz) - kOverlap;
    }

    const BarArray bars = RowSizingBars();
    int nActual = 0;
    int nMinimum = kOverlap;
    LONG nThickness = 0;
    for (GAXControlBar* pBar : bars)
    {
        nActual += LengthOf(pBar->DockedSize(bHorz), bHorz) - kOverlap;
        nMinimum += LengthOf(pBar->m_szMin, bHorz) - kOverlap;
        nThickness = std::max(nThickness, ThicknessOf(pBar->DockedSize(bHorz), bHorz));
    }

    if (bars.IsEmpty() || nAvailable < nMinimum)
    {
        int nFirst = 0, nLast = 0, nThis = 0;
        GetRowInfo(nFirst, nLast, nThis);
        if (nFirst != nLast && !bars.IsEmpty())
            m_pDockBar->MoveToNewRow(this);
        return FALSE;
    }

    for (GAXControlBar* pBar : bars)
        ThicknessOf(pBar->DockedSize(bHorz), bHorz) = nThickness;
    SpreadLength(bars, nAvailable - nActual, bHorz);
    return TRUE;
}

/// Deals the pixels out one at a time. The minima must leave room for that.
void GAXControlBar::SpreadLength(const BarArray& bars, int nDifference, bool bHorz)
{
    const int nStep = nDifference > 0 ? 1 : -1;
    while (nDifference != 0)
    {
        const int nBefore = nDifference;
        for (GAXControlBar* pBar : bars)
        {
            LONG& nLength = LengthOf(pBar->DockedSize(bHorz), bHorz);
            if (nDifference == 0 || pBar->m_bKeepSize || (nStep < 0 && nLength <= LengthOf(pBar->m_szMin, bHorz)))
                continue;
            nLength += nStep;
            nDifference -= nStep;
        }
        if (nDifference != nBefore && nDifference != 0)
            continue;
        for (GAXControlBar* pBar : bars)
            pBar->m_bKeepSize = FALSE;
    }
}

void GAXControlBar::AlignControlBars()
{
    const bool bHorz = IsHorzDocked();
    const std::vector<CControlBar*> row = VisibleRowOf(*this);
    std::vector<RowMember> members;
    for (const CControlBar* pBar : row)
    {
        const int nIndex = FindSizingBar(pBar);
        members.push_back({pBar, nIndex != -1 ? m_arrBars[nIndex]->DockedSize(bHorz) : pBar->GetWindowRect().Size()});
    }

    // The dock bar undoes the overlaps of every line-up, so lining up a settled row would never come to an end.
    const bool bChanged = std::exchange(m_lastLineUp, members) != members;
    if (row.empty() || (!bChanged && HasNoGaps(row, bHorz)))
        return;

    const CPoint ptDockBar = m_pDockBar->GetWindowRect().TopLeft();
    int nNext = bHorz ? -kOverlap : 0;
    bool bMoved = false;
    for (size_t i = 0; i < row.size(); ++i)
    {
        CRect rect(row[i]->GetWindowRect().TopLeft() - CSize(ptDockBar), members[i].size);
        if ((bHorz ? rect.left : rect.top) != nNext)
        {
            if (bHorz)
                rect.MoveToXY(nNext, rect.top - (m_nDockBarID == AFX_IDW_DOCKBAR_TOP ? kOverlap : 0));
            else
                rect.MoveToY(nNext - kOverlap);
            MoveQuietly(*row[i], rect);
            bMoved = true;
        }
        nNext += LengthOf(members[i].size, bHorz) - kOverlap;
    }
    if (bMoved && m_pDockSite && (bChanged || m_pDockBar->m_bLayoutQuery))
        m_pDockSite->DelayRecalcLayout();
}
