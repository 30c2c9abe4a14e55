// How bars, dock bars and frames fill the records of a layout, and take them up again.
//
// The records are applied in one pass, and a bar may be made only when its own record comes. So the record of a dock
// bar alone says where its bars lie, and the dock bar keeps a place for each bar that it cannot find yet.

#include "Rows.h"

#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/DockState.h>

#include <set>

using Kind = DockEntry::Kind;

namespace
{
void ApplyToContext(const CControlBarInfo& info, CDockContext& context)
{
    context.m_uMRUDockID = info.m_uMRUDockID;
    context.m_rectMRUDockPos = info.m_rectMRUDockPos;
    context.m_dwMRUFloatStyle = info.m_dwMRUFloatStyle & CBRS_ORIENT_VERT ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    context.m_ptMRUFloatPos = info.m_ptMRUFloatPos;
}

CArray<DockEntry> EntriesOf(const CControlBarInfo& info)
{
    CArray<DockEntry> entries;
    entries.Add({});
    for (const CControlBarInfo::Place& place : info.m_arrBarID)
    {
        const Kind kind = place.nBarID == 0 ? Kind::RowEnd : place.bAway ? Kind::Away : Kind::Awaited;
        entries.Add({.kind = kind, .nBarID = place.nBarID, .nOffset = place.nOffset});
    }
    entries.Add({});
    return entries;
}

CControlBar* FloatingDockBarFor(CFrameWnd& frame, const CControlBarInfo& info)
{
    CMiniDockFrameWnd* pFloating = frame.CreateFloatingFrame(info.m_bHorz ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
    CRect rect(info.m_pointPos, CSize());
    pFloating->CalcWindowRect(&rect);
    pFloating->SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return pFloating->GetDockBar();
}
} // namespace

// ---- Bars

void CControlBar::GetBarInfo(CControlBarInfo* pInfo)
{
    pInfo->m_pBar = this;
    pInfo->m_nBarID = GetDlgCtrlID();
    pInfo->m_bVisible = IsVisible();
    pInfo->m_nMRUWidth = m_nMRUWidth;
    pInfo->m_bDocking = m_pDockContext != nullptr;
    if (!m_pDockContext)
        return;
    pInfo->m_uMRUDockID = m_pDockContext->m_uMRUDockID;
    pInfo->m_rectMRUDockPos = m_pDockContext->m_rectMRUDockPos;
    pInfo->m_dwMRUFloatStyle = m_pDockContext->m_dwMRUFloatStyle;
    pInfo->m_ptMRUFloatPos = m_pDockContext->m_ptMRUFloatPos;
}

void CControlBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    m_nMRUWidth = pInfo->m_nMRUWidth;
    if (m_pDockContext && pInfo->m_bDocking)
        ApplyToContext(*pInfo, *m_pDockContext);
    for (CDockBar* pDockBar : DockBarsOf(pFrame))
    {
        if (pDockBar->TakeInIfAwaited(*this))
            break;
    }

    // The layout waits until all bars are in their places.
    ShowAtOnce(pInfo->m_bVisible);
    pFrame->ShowControlBar(this, pInfo->m_bVisible, TRUE);
}

// ---- Dock bars

void CDockBar::GetBarInfo(CControlBarInfo* pInfo)
{
    CControlBar::GetBarInfo(pInfo);
    pInfo->m_bDockBar = TRUE;
    pInfo->m_bFloating = m_bFloating;
    pInfo->m_bHorz = IsHorizontal();
    if (m_bFloating)
        GetParent()->ClientToScreen(&(pInfo->m_pointPos = CPoint()));

    pInfo->m_arrBarID.RemoveAll();
    const RowAxes axes{IsHorizontal()};
    for (const DockEntry& entry : m_arrBars)
    {
        // A bar without an identifier could not be found again.
        if (const UINT nBarID = entry.pBar ? entry.pBar->GetDlgCtrlID() : 0)
            pInfo->m_arrBarID.Add({.nBarID = nBarID, .nOffset = axes.Turn(RectInDockBar(*entry.pBar)).left});
        else if (entry.kind == Kind::Away || entry.IsRowEnd())
            pInfo->m_arrBarID.Add({.nBarID = entry.nBarID, .bAway = entry.kind == Kind::Away});
    }
}

void CDockBar::SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrame)
{
    // The bars that are here stay, in rows after the stored ones, until a record moves them.
    CArray<DockEntry> entries = EntriesOf(*pInfo);
    for (const DockEntry& entry : m_arrBars)
    {
        if (entry.pBar || entry.IsRowEnd())
            entries.Add(entry);
    }
    m_arrBars = std::move(entries);
    DropEmptyRows();

    for (const CControlBarInfo::Place& place : pInfo->m_arrBarID)
    {
        if (CControlBar* pBar = pFrame->GetControlBar(place.nBarID))
            TakeInIfAwaited(*pBar);
    }
    pFrame->DelayRecalcLayout();
}

bool CDockBar::TakeInIfAwaited(CControlBar& bar)
{
    const UINT nBarID = bar.GetDlgCtrlID();
    const int nIndex = FindPlace(Kind::Awaited, nBarID);
    if (nIndex == -1 || !bar.m_pDockContext)
        return false;

    const RowAxes axes{IsHorizontal()};
    const CPoint pt(axes.Turn(CSize(m_arrBars[nIndex].nOffset, 0)));
    TakeIn(bar, nIndex, CRect(pt, bar.GetWindowRect().Size()));
    ForgetPlacesEverywhere(Kind::Awaited, nBarID);
    if (m_bFloating)
        FitFloatingFrameTo(bar);
    else
        ForgetPlacesEverywhere(Kind::Away, nBarID);
    return true;
}

/// A frame that was made for a record knew nothing of the bar that it is for.
void CDockBar::FitFloatingFrameTo(const CControlBar& bar)
{
    m_dwStyle |= bar.m_dwDockStyle & CBRS_FLOAT_MULTI;
    CFrameWnd* pFrame = GetDockingFrame();
    if (bar.m_dwStyle & CBRS_SIZE_DYNAMIC)
        pFrame->ModifyStyle(MFS_MOVEFRAME, 0);
    if (bar.IsVisible())
        pFrame->m_nShowDelay = SW_SHOWNA;
}

// ---- Frames

void CFrameWnd::GetDockState(CDockState& state) const
{
    state.Clear();
    for (CControlBar* pBar : m_listControlBars)
        pBar->GetBarInfo(state.m_arrBarInfo[state.m_arrBarInfo.Add(new CControlBarInfo)]);
}

void CFrameWnd::SetDockState(const CDockState& state)
{
    // A damaged layout may hold any number of floating records, and each would make a frame before the empty ones go.
    // Only one that names a bar with a record of its own, which no earlier one has named, gets a frame.
    std::set<UINT> recordedBars;
    for (const CControlBarInfo* pInfo : state.m_arrBarInfo)
    {
        if (!pInfo->m_bDockBar)
            recordedBars.insert(pInfo->m_nBarID);
    }
    const auto namesNewBar = [&](const CControlBarInfo& info) {
        bool bNew = false;
        for (const CControlBarInfo::Place& place : info.m_arrBarID)
            bNew |= place.nBarID != 0 && recordedBars.erase(place.nBarID) != 0;
        return bNew;
    };
    for (CControlBarInfo* pInfo : state.m_arrBarInfo)
    {
        if (pInfo->m_bFloating && !namesNewBar(*pInfo))
        {
            pInfo->m_pBar = nullptr;
            continue;
        }
        pInfo->m_pBar = pInfo->m_bFloating ? FloatingDockBarFor(*this, *pInfo) : GetControlBar(pInfo->m_nBarID);
        if (pInfo->m_pBar)
            pInfo->m_pBar->SetBarInfo(pInfo, this);
    }
    for (CDockBar* pDockBar : DockBarsOf(this))
    {
        auto* pFloating = dynamic_cast<CMiniDockFrameWnd*>(pDockBar->GetParentFrame());
        if (pFloating && pDockBar->GetDockedCount() == 0)
            pFloating->Retire();
    }
}

void CFrameWnd::SaveBarState(LPCWSTR pszProfileName) const
{
    CDockState state;
    GetDockState(state);
    state.SaveState(pszProfileName);
}

void CFrameWnd::LoadBarState(LPCWSTR pszProfileName)
{
    CDockState state;
    state.LoadState(pszProfileName);
    SetDockState(state);
}
