// Dragging a toolbar between the sides of its frame and a floating frame, and resizing it while it floats.

#include <OrvelUI/toolbars/core/GAXToolBarDockContext.h>

#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

CDockContext* GAXToolBarControlBar::CreateDockContext()
{
    return new GAXToolBarDockContext(this);
}

void GAXToolBarDockContext::RememberLayout()
{
    m_nStartMRUWidth = m_pBar->m_nMRUWidth;
}

void GAXToolBarDockContext::StartDrag(CPoint pt)
{
    RememberLayout();
    CDockContext::StartDrag(pt);
}

void GAXToolBarDockContext::StartResize(int nHitTest, CPoint pt)
{
    RememberLayout();
    CDockContext::StartResize(nHitTest, pt);
}

void GAXToolBarDockContext::OnCancelled()
{
    // Measuring the drag's outlines laid the buttons out for them: put back the width and the layout in place.
    m_pBar->m_nMRUWidth = m_nStartMRUWidth;
    const DWORD dwStyle = m_pBar->m_dwStyle;
    if ((dwStyle & CBRS_FLOATING) && (dwStyle & CBRS_SIZE_DYNAMIC))
        m_pBar->CalcDynamicLayout(static_cast<int>(m_nStartMRUWidth), LM_COMMIT | LM_HORZ);
    else if (dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM))
        m_pBar->CalcDynamicLayout(0, LM_COMMIT | LM_HORZDOCK | LM_HORZ);
    else
        m_pBar->CalcDynamicLayout(0, LM_COMMIT | LM_VERTDOCK);
    if (CFrameWnd* pFrame = m_pBar->GetParentFrame())
        pFrame->RecalcLayout(TRUE);
    m_pBar->InvalidateRect(nullptr, TRUE);
}

std::optional<CSize> GAXToolBarDockContext::TrySize(int nLength, DWORD dwMode)
{
    return m_pBar->CalcDynamicLayout(nLength, dwMode | LM_COMMIT);
}

bool GAXToolBarDockContext::AcceptsColumn(const CDockBar& dockBar) const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    CRect rcDockBar;
    dockBar.GetWindowRect(rcDockBar);
    return rcDockBar.PtInRect(ptCursor) != FALSE;
}

CRect GAXToolBarDockContext::GetReturnRect() const
{
    CRect rc = CDockContext::GetReturnRect();
    if (m_pBar->m_dwStyle & CBRS_GRIPPER)
        ++rc.right;
    return rc;
}
