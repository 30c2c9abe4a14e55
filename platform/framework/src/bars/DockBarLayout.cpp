// Where the bars of a dock bar lie, and how it looks.

#include "Rows.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/ScopedRestore.h>

namespace
{
constexpr int ETCHED_LINE = 2;
} // namespace

/// One pass over the rows, in the coordinates of RowAxes.
class CDockBar::RowLayout
{
public:
    RowLayout(CDockBar& dockBar, bool bHorz, CSize sizeAvailable)
        : m_dockBar(dockBar), m_entries(dockBar.m_arrBars), m_axes{bHorz}, m_sizeAvailable(sizeAvailable),
          m_nRowLength(m_axes.Turn(sizeAvailable).cx),
          // A frame that has no room at all, such as one that is being made, must not break up the rows for good.
          m_bWraps(dockBar.WrapsRows(bHorz) && !dockBar.m_bFloating && m_nRowLength > 0)
    {
        if (!dockBar.m_bLayoutQuery)
            m_layout.hDWP = ::BeginDeferWindowPos(m_entries.GetSize());
    }

    ~RowLayout()
    {
        if (m_layout.hDWP)
            ::EndDeferWindowPos(m_layout.hDWP);
    }

    RowLayout(const RowLayout&) = delete;
    RowLayout& operator=(const RowLayout&) = delete;

    /// Answers the size of all rows together.
    CSize Run()
    {
        for (int nIndex = 0; nIndex < m_entries.GetSize();)
        {
            CControlBar* pBar = m_entries[nIndex].pBar;
            if (m_entries[nIndex].IsRowEnd())
                EndRow(nIndex);
            else if (pBar && pBar->IsVisible() && !Place(*pBar, nIndex))
                continue;
            if (pBar)
                pBar->RecalcDelayShow(&m_layout);
            ++nIndex;
        }
        return m_axes.Turn(CSize(m_nLongestRow, m_ptNext.y));
    }

private:
    /// False when the bar has gone on to a later row, so that another entry is now at its index.
    bool Place(CControlBar& bar, int nIndex)
    {
        const CSize sizeWanted = m_dockBar.CalcBarSize(&bar, m_sizeAvailable, TRUE);
        if (m_dockBar.GetDockedControlBar(nIndex) != &bar)
            return false;

        CRect rect(m_ptNext, m_axes.Turn(m_dockBar.FitBarToRow(&bar, sizeWanted, m_sizeAvailable)));
        if (!m_dockBar.m_bFloating && !std::exchange(m_bJustWrapped, false))
            rect.MoveToX(std::max(rect.left, m_axes.Turn(RectInDockBar(bar)).left));
        if (m_bWraps && rect.right > m_nRowLength)
            rect.MoveToX(std::max<int>(m_ptNext.x, m_nRowLength - rect.Width()));
        if (m_bWraps && rect.left >= m_nRowLength && !m_entries[nIndex - 1].IsRowEnd())
        {
            m_entries.InsertAt(nIndex, {});
            m_bJustWrapped = true;
            return false;
        }

        Move(bar, m_axes.Turn(rect));
        m_ptNext.x = rect.right;
        m_nRowThickness = std::max(m_nRowThickness, rect.Height());
        return true;
    }

    void Move(CControlBar& bar, const CRect& rect)
    {
        if (bar.m_pDockContext && !m_dockBar.m_bLayoutQuery && !m_dockBar.m_bFloating)
        {
            bar.m_pDockContext->m_uMRUDockID = m_dockBar.GetDlgCtrlID();
            bar.m_pDockContext->m_rectMRUDockPos = rect;
        }
        AfxRepositionWindow(&m_layout, bar.m_hWnd, rect);
    }

    void EndRow(int nIndex)
    {
        m_nLongestRow = std::max<int>(m_nLongestRow, m_ptNext.x);
        m_ptNext = CPoint(0, m_ptNext.y + std::exchange(m_nRowThickness, 0));
        if (nIndex < m_entries.GetUpperBound())
            m_dockBar.BeginRow(nIndex + 1, m_sizeAvailable);
    }

    CDockBar& m_dockBar;
    CArray<DockEntry>& m_entries;
    const RowAxes m_axes;
    const CSize m_sizeAvailable;
    const int m_nRowLength;
    const bool m_bWraps;
    AFX_SIZEPARENTPARAMS m_layout{};
    CPoint m_ptNext;
    int m_nRowThickness = 0;
    int m_nLongestRow = 0;
    bool m_bJustWrapped = false;
};

CSize CDockBar::CalcBarSize(CControlBar* pBar, CSize /*sizeAvailable*/, BOOL /*bCommit*/)
{
    return pBar->CalcDynamicLayout(-1, GetModeFor(*pBar));
}

DWORD CDockBar::GetModeFor(const CControlBar& bar)
{
    const DWORD dwMode = bar.GetLayoutMode();
    return dwMode & LM_VERTDOCK ? dwMode | LM_LENGTHY : dwMode;
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CRect rcAvailable = m_rectLayout;
    if (const CFrameWnd* pFrame = GetDockingFrame(); pFrame && rcAvailable.IsRectEmpty())
        rcAvailable = pFrame->GetClientRect();
    CSize size = RowLayout(*this, bHorz, rcAvailable.Size()).Run();

    CRect rcInside;
    CalcInsideRect(rcInside, bHorz);
    if (size.cx != 0)
        size.cx -= rcInside.Width();
    if (size.cy != 0)
        size.cy -= rcInside.Height();
    if (bStretch)
        (bHorz ? size.cx : size.cy) = UNLIMITED_LENGTH;
    return size;
}

std::optional<CRect> CDockBar::ClaimSpace(AFX_SIZEPARENTPARAMS& layout)
{
    // The bars' own sizes may throw.
    const ScopedRestore query(m_bLayoutQuery, BOOL(layout.hDWP == nullptr));
    const ScopedRestore rect(m_rectLayout, CRect(layout.rect));
    return CControlBar::ClaimSpace(layout);
}

void CDockBar::CalcInsideRect(CRect& rect, BOOL /*bHorz*/) const
{
    if (m_dwStyle & CBRS_BORDER_ANY)
        rect.top += ETCHED_LINE;
}

void CDockBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (m_dwStyle & CBRS_BORDER_ANY)
        ::DrawEdge(pDC->m_hDC, &rect, EDGE_ETCHED, BF_TOP | BF_ADJUST);
}

void CDockBar::OnNcCalcSize(BOOL /*bCalcValidRects*/, NCCALCSIZE_PARAMS* pParams)
{
    CRect rect(pParams->rgrc[0]);
    CalcInsideRect(rect, IsHorizontal());
    rect.top = std::min(rect.top, rect.bottom);
    pParams->rgrc[0] = rect;
}

void CDockBar::OnNcPaint()
{
    EraseNonClient();
}
