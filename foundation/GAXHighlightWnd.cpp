#include <OrvelUI/foundation/GAXHighlightWnd.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr UINT_PTR kTimer = 1;
constexpr int kSteps = 40;
constexpr int kPeakAlpha = 200;

BYTE AlphaAt(int nStep)
{
    return static_cast<BYTE>(std::sin(std::numbers::pi * nStep / kSteps) * kPeakAlpha);
}

/// The patch has its full size half way.
CRect PatchAt(const CRect& rcFull, int nStep)
{
    const double dScale = std::min(nStep / (kSteps / 2.0), 1.0);
    const CSize size(static_cast<int>(dScale * rcFull.Width()), static_cast<int>(dScale * rcFull.Height()));
    const CSize spare = rcFull.Size() - size;
    return {rcFull.TopLeft() + CSize(spare.cx / 2, spare.cy / 2), size};
}
} // namespace

BEGIN_MESSAGE_MAP(GAXHighlightWnd, CWnd)
    ON_WM_SETFOCUS()
    ON_WM_TIMER()
END_MESSAGE_MAP()

GAXHighlightWnd::GAXHighlightWnd(const CRect& rect, DWORD dwMilliseconds) : m_rect(rect)
{
    GAXXTPMetrics::GetXTPColour(GAXXTPMetrics::HighlightBorder, &m_crFrame);
    GAXXTPMetrics::GetXTPColour(GAXXTPMetrics::HighlightFill, &m_crFill);

    if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP, rect,
                  AfxGetMainWnd(), 0))
        AfxThrowResourceException();
    m_bStarted = true;
    ShowPatch(rect, 0);
    ShowWindow(SW_SHOWNA);
    SetTimer(kTimer, dwMilliseconds / kSteps);
}

void GAXHighlightWnd::PostNcDestroy()
{
    if (m_bStarted)
        delete this;
}

void GAXHighlightWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (pOldWnd)
        pOldWnd->SetFocus();
}

void GAXHighlightWnd::OnTimer(UINT_PTR)
{
    if (++m_nStep <= kSteps)
        return ShowPatch(PatchAt(m_rect, m_nStep), AlphaAt(m_nStep));
    KillTimer(kTimer);
    DestroyWindow();
}

void GAXHighlightWnd::ShowPatch(const CRect& rect, BYTE nAlpha)
{
    CWindowDC screen(nullptr);
    GAXMemoryDC dc(&screen, rect.Width(), rect.Height(), false);
    const CRect rcPatch(CPoint(), rect.Size());
    dc.FillSolidRect(rcPatch, m_crFill);
    dc.Draw3dRect(rcPatch, m_crFrame, m_crFrame);

    CPoint ptScreen = rect.TopLeft();
    CSize size = rect.Size();
    CPoint ptSource;
    BLENDFUNCTION blend{.BlendOp = AC_SRC_OVER, .SourceConstantAlpha = nAlpha};
    ::UpdateLayeredWindow(m_hWnd, screen, &ptScreen, &size, dc, &ptSource, 0, &blend, ULW_ALPHA);
}
