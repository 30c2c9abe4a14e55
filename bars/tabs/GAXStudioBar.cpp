#include <OrvelUI/bars/tabs/GAXStudioBar.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/FrameWnd.h>

IMPLEMENT_SERIAL(GAXStudioBar, GAXTabDlgControlBar, VERSIONABLE_SCHEMA)

BOOL GAXStudioBar::Create(UINT nID, const CFrameWnd* pConstFrame, Side eSide, long lWidth)
{
    auto* pFrame = const_cast<CFrameWnd*>(pConstFrame);
    if (!pFrame)
        return FALSE;
    // The name reaches stored layouts, so it stays as it has always been.
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;
    if (!KT_VERIFY(
            GAXControlBar::Create(nID, L"GAXSplitterBar", pFrame, CSize(lWidth, lWidth), FALSE, FALSE, FALSE, kStyle)))
        return FALSE;
    const bool bRight = eSide != Left;
    const DWORD dwDockStyle = bRight ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    // The library's frames add their own dock bars through the same virtual call.
    pFrame->EnableDocking(dwDockStyle);
    EnableDocking(dwDockStyle);
    pFrame->DockControlBar(this, bRight ? AFX_IDW_DOCKBAR_RIGHT : AFX_IDW_DOCKBAR_LEFT);
    EnableFloating(FALSE);
    CreateTabDlgCtrl();
    return TRUE;
}

void GAXStudioBar::SetNCInflate(CRect rcInflate)
{
    m_rcInflateNCArea = rcInflate;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->RecalcLayout();
}

void GAXStudioBar::OnNcCalcSizeDeflateRect(CRect& rect)
{
    GAXControlBar::OnNcCalcSizeDeflateRect(rect);
}
