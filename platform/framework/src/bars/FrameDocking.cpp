// What a frame does with its control bars.

#include "../documents/Creation.h"
#include "Rows.h"

#include <OrvelFramework/DockContext.h>

namespace
{
// Keeps a frame's control bars in order: makes dock bars along its edges, docks bars in them,
// floats bars in small frames of their own, and shows or hides them. The shared state is the
// frame's list of control bars, in which DockBarsOf finds the edge and the floating dock bars
// alike. EnableDocking has to come before docking without a named dock bar, since the default is
// picked from the edge dock bars already there. Floating takes the opposite route, from
// FloatControlBar through CreateFloatingFrame to the dock bar inside the new frame.
struct Side
{
    UINT nDockBarID;
    DWORD dwStyle;
};

/// The top and bottom come first, and so span the whole width of the frame.
constexpr Side SIDES[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                          {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                          {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                          {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};

CDockBar* FirstDockBarAt(const CFrameWnd& frame, DWORD dwAlignments)
{
    for (CDockBar* pDockBar : DockBarsOf(&frame))
    {
        if (!pDockBar->m_bFloating && (pDockBar->m_dwStyle & dwAlignments & CBRS_ALIGN_ANY))
            return pDockBar;
    }
    return nullptr;
}

CDockBar* DefaultDockBarFor(const CFrameWnd& frame, const CControlBar& bar)
{
    // Tried in order of preference: the side the bar has now if its dock style allows it, then an
    // allowed side, then its present side regardless. A bar styled CBRS_TOP that may dock left or
    // right gives no alignment on the first try, and on the second gets whichever of those two
    // dock bars stands first in the list.
    for (const DWORD dwAlignments : {bar.m_dwStyle & bar.m_dwDockStyle, bar.m_dwDockStyle, bar.m_dwStyle})
    {
        if (CDockBar* pDockBar = FirstDockBarAt(frame, dwAlignments))
            return pDockBar;
    }
    return nullptr;
}

bool FloatsAloneAs(const CControlBar& bar, DWORD dwStyle)
{
    const CDockBar* pDockBar = bar.m_pDockBar;
    // Such a bar has a frame to itself in a fitting orientation, so FloatControlBar can move that
    // frame instead of making another.
    return bar.m_pDockSite && pDockBar && pDockBar->m_bFloating && pDockBar->GetDockedCount() == 1 &&
           (pDockBar->m_dwStyle & dwStyle & CBRS_ALIGN_ANY);
}

/// A bar that can be resized floats horizontally, in whatever shape it is given.
DWORD FloatingStyleOf(const CControlBar& bar, DWORD dwStyle)
{
    // A resizable bar asked to float with CBRS_ALIGN_LEFT comes out with CBRS_ALIGN_TOP and
    // CBRS_SIZE_DYNAMIC; a bar of fixed shape keeps the style asked for.
    if (!(bar.m_dwStyle & CBRS_SIZE_DYNAMIC))
        return dwStyle;
    if (dwStyle & CBRS_ORIENT_VERT)
        dwStyle = (dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP;
    return dwStyle | CBRS_SIZE_DYNAMIC;
}

void MoveFrame(CWnd& frame, CPoint point)
{
    frame.SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

// ---- The list

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    const auto it = std::ranges::find(m_listControlBars, static_cast<int>(nID), &CWnd::GetDlgCtrlID);
    // ID 0 finds nothing, even if a bar in the list has that ID, which lets DockControlBar use 0
    // for "no particular dock bar".
    return nID != 0 && it != m_listControlBars.end() ? *it : nullptr;
}

std::vector<HWND> CFrameWnd::FloatingFrames() const
{
    std::vector<HWND> frames;
    for (const CDockBar* pDockBar : DockBarsOf(this))
    {
        // Leaving out this frame keeps OnNcDestroy from destroying the very window it is handling.
        if (const CFrameWnd* pFrame = pDockBar->GetParentFrame(); pDockBar->m_bFloating && pFrame && pFrame != this)
            frames.push_back(pFrame->m_hWnd);
    }
    return frames;
}

// The loop runs over handles gathered beforehand, so bars that leave the list while a frame is
// destroyed do not disturb it.
void CFrameWnd::OnNcDestroy()
{
    // Windows has destroyed them already, unless this frame is a child, which cannot own a window.
    for (const HWND hFrame : FloatingFrames())
        ::DestroyWindow(hFrame);
    CWnd::OnNcDestroy();
}

void CFrameWnd::SendInitialUpdate()
{
    std::vector<HWND> frames = FloatingFrames();
    frames.insert(frames.begin(), m_hWnd);
    for (const HWND hFrame : frames)
    {
        // A handler in one frame may destroy another, so each handle is looked up again just
        // before use and skipped if no object belongs to it any more.
        if (const CWnd* pFrame = FromHandlePermanent(hFrame))
            pFrame->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    }
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (bDelay)
        pBar->DelayShow(bShow);
    else
        pBar->ShowAtOnce(bShow);

    CFrameWnd* pFrame = pBar->GetDockingFrame();
    if (!pFrame)
        return;
    const CDockBar* pFloating = pBar->IsFloating() ? pBar->m_pDockBar : nullptr;
    // Counted after the bar was told to show or hide. Hiding the last visible bar of a floating
    // frame gives 0, and the frame goes too; a docked bar never hides its frame.
    const int nShow = pFloating && pFloating->GetDockedVisibleCount() == 0 ? SW_HIDE : SW_SHOWNA;
    // A delayed call leaves the show command for later; an immediate one writes -1, which drops a
    // command still waiting from before.
    if (pFloating)
        pFrame->m_nShowDelay = bDelay ? nShow : -1;

    // A frame that is about to be hidden keeps its size.
    const WindowWatch watch(*pFrame);
    if (nShow != SW_HIDE && bDelay)
        pFrame->DelayRecalcLayout();
    else if (nShow != SW_HIDE)
        pFrame->RecalcLayout(FALSE);
    // The layout may have destroyed the frame, hence the watch.
    if (pFloating && !bDelay && watch.IsAlive())
        pFrame->ShowWindow(nShow);
}

// ---- Docking

CDockBar* CFrameWnd::NewDockBar() const
{
    return new CDockBar;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    constexpr DWORD STYLE = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_HIDE_INPLACE;
    for (const Side& side : SIDES)
    {
        // Sides that already have their dock bar are passed over, so a second call with more sides
        // adds just the missing ones.
        if (!(side.dwStyle & dwDockStyle & CBRS_ALIGN_ANY) || GetControlBar(side.nDockBarID))
            continue;
        if (!NewDockBar()->Create(this, STYLE | side.dwStyle, side.nDockBarID))
            AfxThrowResourceException();
        DelayRecalcLayout();
    }
}

BOOL CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT pRect)
{
    auto* pDockBar = dynamic_cast<CDockBar*>(GetControlBar(nDockBarID));
    // ID 0 goes on with a null dock bar, for which the other overload picks a default. Another ID
    // that names no dock bar fails here.
    return (pDockBar || nDockBarID == 0) && DockControlBar(pBar, pDockBar, pRect);
}

BOOL CFrameWnd::DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT pRect)
{
    if (!pDockBar)
        pDockBar = DefaultDockBarFor(*this, *pBar);
    if (pDockBar)
        pDockBar->DockControlBar(pBar, pRect);
    return pDockBar != nullptr;
}

BOOL CFrameWnd::ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT pRect)
{
    for (CDockBar* pCandidate : DockBarsOf(this))
    {
        // With no dock bar named, the first one that keeps a place for the bar takes it back;
        // otherwise the bar is docked as if new.
        if ((!pDockBar || pDockBar == pCandidate) && pCandidate->KeepsPlaceFor(pBar))
        {
            pCandidate->ReDockControlBar(pBar, pRect);
            return TRUE;
        }
    }
    return DockControlBar(pBar, pDockBar, pRect);
}

DWORD CFrameWnd::CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar) const
{
    for (CDockBar* pDockBar : DockBarsOf(this))
    {
        // The result is what both sides agree on: a bar that may dock anywhere, over the left dock
        // bar, gets CBRS_ALIGN_LEFT. A floating dock bar counts only if both have
        // CBRS_FLOAT_MULTI.
        const DWORD dwShared = pDockBar->m_dwStyle & dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
        if (!(dwShared & CBRS_ALIGN_ANY) || (pDockBar->m_bFloating && !(dwShared & CBRS_FLOAT_MULTI)) ||
            !pDockBar->IsWindowVisible())
            continue;

        // An empty dock bar has no thickness, but can be touched all the same.
        CRect rcDockBar = pDockBar->GetWindowRect();
        // The comparisons give 0 or 1, so a top dock bar of 800 by 0 becomes 800 by 2 and can
        // intersect the rectangle, which must be in screen coordinates.
        rcDockBar.InflateRect(rcDockBar.Width() == 0, rcDockBar.Height() == 0);
        if ((rcDockBar & rect).IsRectEmpty())
            continue;
        if (ppDockBar)
            *ppDockBar = pDockBar;
        return dwShared;
    }
    if (ppDockBar)
        *ppDockBar = nullptr;
    return 0;
}

// ---- Floating

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    const CRuntimeClass* pClass = m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    auto* pFrame = CreateAs<CMiniDockFrameWnd>(pClass);
    // Failure throws and never returns null, and FloatControlBar uses the frame without a test. A
    // makeFrame function must likewise return a frame.
    if (!pFrame || !pFrame->Create(this, dwStyle))
        AfxThrowResourceException();
    return pFrame;
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle,
                                const std::function<CMiniDockFrameWnd*(DWORD)>& makeFrame)
{
    // Stored ahead of the early return below, so that both ways of floating remember the position.
    if (pBar->m_pDockContext)
        pBar->m_pDockContext->m_ptMRUFloatPos = point;

    // Must precede the test below, which compares orientations: a resizable bar floating
    // horizontally is then just moved, even when a vertical style was asked for.
    dwStyle = FloatingStyleOf(*pBar, dwStyle);
    if (FloatsAloneAs(*pBar, dwStyle))
    {
        CFrameWnd* pFrame = pBar->GetDockingFrame();
        MoveFrame(*pFrame, point);
        pFrame->RecalcLayout();
        pFrame->UpdateWindow();
        return;
    }

    CMiniDockFrameWnd* pFrame = makeFrame ? makeFrame(dwStyle) : CreateFloatingFrame(dwStyle);
    // The frame is created without WS_VISIBLE, so it is placed, filled and laid out before it
    // appears. If the bar is hidden, the frame stays hidden with it.
    MoveFrame(*pFrame, point);
    pFrame->GetDockBar()->DockControlBar(pBar);
    pFrame->RecalcLayout();
    if (pBar->IsVisible())
    {
        pFrame->ShowWindow(SW_SHOWNA);
        pFrame->UpdateWindow();
    }
}
