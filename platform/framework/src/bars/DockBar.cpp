// A dock bar's list, and how bars come and go.

#include "Rows.h"

#include <OrvelFramework/DockContext.h>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

using Kind = DockEntry::Kind;

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating)
{
    m_bAutoDelete = TRUE;
    m_arrBars.Add({});
    SetBorders();
}

CDockBar::~CDockBar()
{
    ReleaseBars();
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar(nullptr, nullptr, dwStyle | WS_CLIPCHILDREN, pParentWnd, nID);
}

void CDockBar::OnDestroy()
{
    ReleaseBars();
    CControlBar::OnDestroy();
}

void CDockBar::ReleaseBars()
{
    for (CControlBar* pBar : GetDockedBars())
        pBar->m_pDockBar = nullptr;
    m_arrBars.SetSize(1);
}

// ---- The list

int CDockBar::FindBar(const CControlBar* pBar) const
{
    const auto it = std::ranges::find(m_arrBars, pBar, &DockEntry::pBar);
    return pBar && it != m_arrBars.end() ? static_cast<int>(it - m_arrBars.begin()) : -1;
}

int CDockBar::FindPlace(Kind kind, UINT nBarID) const
{
    const auto it =
        std::ranges::find_if(m_arrBars, [&](auto& entry) { return entry.kind == kind && entry.nBarID == nBarID; });
    return it != m_arrBars.end() ? static_cast<int>(it - m_arrBars.begin()) : -1;
}

bool CDockBar::KeepsPlaceFor(const CControlBar* pBar) const
{
    return FindPlace(Kind::Away, pBar->GetDlgCtrlID()) != -1;
}

CControlBar* CDockBar::GetDockedControlBar(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrBars.GetSize() ? m_arrBars[nIndex].pBar : nullptr;
}

std::vector<CControlBar*> CDockBar::GetDockedBars() const
{
    std::vector<CControlBar*> bars;
    for (const DockEntry& entry : m_arrBars)
    {
        if (entry.pBar)
            bars.push_back(entry.pBar);
    }
    return bars;
}

std::vector<CControlBar*> CDockBar::GetRowFrom(int nIndex) const
{
    std::vector<CControlBar*> bars;
    for (; nIndex >= 0 && nIndex < m_arrBars.GetSize() && !m_arrBars[nIndex].IsRowEnd(); ++nIndex)
    {
        if (CControlBar* pBar = m_arrBars[nIndex].pBar)
            bars.push_back(pBar);
    }
    return bars;
}

std::vector<CControlBar*> CDockBar::GetRowOf(const CControlBar* pBar) const
{
    int nFirst = FindBar(pBar);
    while (nFirst > 0 && !m_arrBars[nFirst - 1].IsRowEnd())
        --nFirst;
    return GetRowFrom(nFirst);
}

int CDockBar::GetDockedCount() const
{
    return static_cast<int>(std::ranges::count(m_arrBars, Kind::Bar, &DockEntry::kind));
}

int CDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(std::ranges::count_if(GetDockedBars(), &CControlBar::IsVisible));
}

void CDockBar::DropEmptyRows()
{
    for (int i = m_arrBars.GetUpperBound(); i > 0; --i)
    {
        if (m_arrBars[i].IsRowEnd() && m_arrBars[i - 1].IsRowEnd())
            m_arrBars.RemoveAt(i);
    }
}

void CDockBar::ForgetPlacesEverywhere(Kind kind, UINT nBarID)
{
    for (CDockBar* pDockBar : DockBarsOf(m_pDockSite))
    {
        for (int nIndex; (nIndex = pDockBar->FindPlace(kind, nBarID)) != -1;)
            pDockBar->m_arrBars.RemoveAt(nIndex);
        pDockBar->DropEmptyRows();
    }
}

/// Makes a row with one entry, which is the caller's to fill, where a row starts or the list ends.
int CDockBar::OpenRow(int nIndex)
{
    m_arrBars.InsertAt(nIndex, {}, 2);
    return nIndex;
}

/// Makes an entry, which is the caller's to fill, for a bar that is dropped at a screen rectangle.
int CDockBar::OpenPlaceAt(LPCRECT pRect)
{
    const RowAxes axes{IsHorizontal()};
    const CRect rcDrop = pRect ? axes.Turn(CRect(pRect)) : CRect();
    for (int nFirst = 1; pRect && nFirst < m_arrBars.GetSize(); nFirst = RowEndFrom(m_arrBars, nFirst) + 1)
    {
        CRect rcRow;
        int nPlace = nFirst;
        for (const CControlBar* pBar : GetRowFrom(nFirst))
        {
            if (!pBar->IsVisible())
                continue;
            const CRect rcBar = axes.Turn(pBar->GetWindowRect());
            rcRow |= rcBar;
            if (rcBar.left < rcDrop.left)
                nPlace = FindBar(pBar) + 1;
        }
        if (rcRow.IsRectEmpty() || rcDrop.CenterPoint().y >= rcRow.bottom)
            continue;
        if (rcDrop.CenterPoint().y < rcRow.top)
            return OpenRow(nFirst);
        m_arrBars.InsertAt(nPlace, {});
        return nPlace;
    }
    return OpenRow(m_arrBars.GetSize());
}

// ---- Coming and going

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT pRect)
{
    if (pBar->m_pDockBar == this && (!pRect || pBar->GetWindowRect() == CRect(pRect)))
        return;

    UpdatePlacesFor(*pBar);
    CRect rcClient(CPoint(), pBar->GetWindowRect().Size());
    if (pRect)
        ScreenToClient(&(rcClient = *pRect));
    TakeIn(*pBar, OpenPlaceAt(pRect), rcClient);
}

void CDockBar::ReDockControlBar(CControlBar* pBar, LPCRECT pRect)
{
    const int nIndex = FindPlace(Kind::Away, pBar->GetDlgCtrlID());
    if (nIndex == -1)
        return DockControlBar(pBar, pRect);

    CRect rcClient(CPoint(), pBar->GetWindowRect().Size());
    if (pRect)
        ScreenToClient(&(rcClient = *pRect));
    TakeIn(*pBar, nIndex, rcClient);
}

/// A bar that goes from a side into a floating frame has its place kept; one that goes to a side needs none.
void CDockBar::UpdatePlacesFor(CControlBar& bar)
{
    // A bar that is docked for the first time may have a place from a stored layout that is still being applied.
    CDockBar* pFrom = bar.m_pDockBar;
    const UINT nBarID = bar.GetDlgCtrlID();
    if (!pFrom || nBarID == 0 || (pFrom->m_bFloating && m_bFloating))
        return;

    ForgetPlacesEverywhere(Kind::Away, nBarID);
    if (m_bFloating)
        pFrom->m_arrBars.InsertAt(pFrom->FindBar(&bar), {.kind = Kind::Away, .nBarID = nBarID});
}

/// Moves a bar from wherever it is into the entry at an index.
void CDockBar::TakeIn(CControlBar& bar, int nIndex, const CRect& rcClient)
{
    // The lists are put right before the window hears of anything, because its handlers look at its row.
    CDockBar* pFrom = std::exchange(bar.m_pDockBar, this);
    const int nFromIndex = pFrom ? pFrom->FindBar(&bar) : -1;
    m_arrBars[nIndex] = {.kind = Kind::Bar, .pBar = &bar};
    if (nFromIndex != -1)
    {
        pFrom->m_arrBars.RemoveAt(nFromIndex);
        pFrom->DropEmptyRows();
    }

    const DWORD dwKept = bar.m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING);
    bar.SetBarStyle(dwKept | (m_dwStyle & CBRS_ALIGN_ANY) | (m_bFloating ? CBRS_FLOATING : 0));
    if (m_bFloating && GetDockedCount() == 1)
        SetWindowText(bar.GetWindowText());
    const HWND hOldParent = ::GetParent(bar.m_hWnd);
    if (hOldParent != m_hWnd)
        bar.SetParent(this);
    bar.SetWindowPos(nullptr, rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_FRAMECHANGED);

    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
    // A bar that was no dock bar's may have been laid out by its frame as a child of its own, whose room it frees.
    if (auto* pOldFrame = pFrom ? nullptr : dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hOldParent)))
        pOldFrame->DelayRecalcLayout();
    if (pFrom && pFrom != this)
        pFrom->OnBarLeft(bar);
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    const int nIndex = FindBar(pBar);
    if (nIndex == -1)
        return FALSE;
    m_arrBars.RemoveAt(nIndex);
    DropEmptyRows();
    pBar->m_pDockBar = nullptr;
    OnBarLeft(*pBar);
    return TRUE;
}

/// May destroy this dock bar.
void CDockBar::OnBarLeft(const CControlBar& bar)
{
    CFrameWnd* pFrame = GetDockingFrame();
    if (!pFrame)
        return;
    pFrame->DelayRecalcLayout();

    auto* pFloating = m_bFloating ? dynamic_cast<CMiniDockFrameWnd*>(pFrame) : nullptr;
    if (!pFloating || GetDockedVisibleCount() > 0)
        return;
    if (GetDockedCount() > 0)
        pFloating->ShowWindow(SW_HIDE);
    else if (bar.m_hWnd && !IsChild(&bar))
        pFloating->DestroyWindow();
    else
        pFloating->Retire(); // The bar's window is still inside, and may be in the middle of its own destruction.
}

void CDockBar::MoveToNewRow(CControlBar* pBar)
{
    const int nIndex = FindBar(pBar);
    if (nIndex == -1)
        return;
    const int nNewIndex = OpenRow(RowEndFrom(m_arrBars, nIndex) + 1);
    m_arrBars[nNewIndex] = m_arrBars[nIndex];
    m_arrBars.RemoveAt(nIndex);
    DropEmptyRows();
}

void CDockBar::ShowAll(BOOL bShow)
{
    for (CControlBar* pBar : GetDockedBars())
    {
        if (CFrameWnd* pFrame = pBar->GetDockingFrame())
            pFrame->ShowControlBar(pBar, bShow, FALSE);
    }
}
