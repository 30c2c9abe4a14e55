#include <OrvelUI/bars/core/GAXDockBar.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/core/GAXControlBar.h>

#include "BarSizes.h"

IMPLEMENT_DYNCREATE(GAXDockBar, CDockBar)
IMPLEMENT_DYNAMIC(BarletDockBar, GAXDockBar)

BEGIN_MESSAGE_MAP(GAXDockBar, CDockBar)
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace
{
GAXControlBar* AsToolBar(CControlBar* pBar)
{
    auto* pSizing = dynamic_cast<GAXControlBar*>(pBar);
    return pSizing && pSizing->IsToolBar() ? pSizing : nullptr;
}

std::vector<CSize> SizesOfFixedBars(const CDockBar& dockBar)
{
    std::vector<CSize> sizes;
    for (const CControlBar* pBar : dockBar.GetDockedBars())
    {
        if (!dynamic_cast<const GAXControlBar*>(pBar))
            sizes.push_back(pBar->GetWindowRect().Size());
    }
    return sizes;
}
} // namespace

// ---- Rows

CSize GAXDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Sizing bars share what the windows of the fixed bars leave, and those get their new sizes only afterwards.
    const std::vector<CSize> before = SizesOfFixedBars(*this);
    const CSize size = CDockBar::CalcFixedLayout(bStretch, bHorz);
    if (!m_bFloating && m_pDockSite && SizesOfFixedBars(*this) != before)
        m_pDockSite->DelayRecalcLayout();
    return size;
}

CControlBar* GAXDockBar::NextVisibleBarThisRow(int nIndex)
{
    const std::vector<CControlBar*> rest = GetRowFrom(nIndex + 1);
    const auto it = std::ranges::find_if(rest, &CControlBar::IsVisible);
    return it != rest.end() ? *it : nullptr;
}

CSize GAXDockBar::CalcBarSize(CControlBar* pBar, CSize sizeAvailable, BOOL bCommit)
{
    if (!AsToolBar(pBar))
        return CDockBar::CalcBarSize(pBar, sizeAvailable, bCommit);

    const DWORD dwMode = GetModeFor(*pBar);
    const CSize room = m_bFloating ? pBar->CalcDynamicLayout(-1, dwMode) : sizeAvailable;
    return pBar->CalcDynamicLayout(LengthOf(room, dwMode & LM_HORZ), dwMode | (bCommit ? LM_COMMIT : 0));
}

int GAXDockBar::WidestBarThisRow(int nFirst, CSize sizeAvailable)
{
    LONG nWidest = 0;
    for (CControlBar* pBar : GetRowFrom(nFirst))
    {
        if ((pBar->m_dwStyle & CBRS_ORIENT_VERT) && (pBar->GetStyle() & WS_VISIBLE))
            nWidest = std::max(nWidest, CalcBarSize(pBar, sizeAvailable, TRUE).cx);
    }
    return nWidest;
}

void GAXDockBar::BeginRow(int nFirst, CSize sizeAvailable)
{
    m_nRowWidth = WidestBarThisRow(nFirst, sizeAvailable);
}

CSize GAXDockBar::FitBarToRow(CControlBar* pBar, CSize size, CSize sizeAvailable)
{
    GAXControlBar* pToolBar = AsToolBar(pBar);
    if (!pToolBar)
        return size;

    if ((pBar->m_dwStyle & CBRS_ORIENT_VERT) && m_nRowWidth > 0 && size.cx != m_nRowWidth)
    {
        size.cx = m_nRowWidth;
        const CRect margins = pToolBar->CalcOutsideRect();
        pToolBar->VCenterBtns(m_nRowWidth - margins.left - margins.right);
    }
    // A floating frame offers unlimited room, which is nothing to fill.
    else if ((pBar->m_dwStyle & CBRS_ORIENT_HORZ) && pToolBar->GetFillScreen() && !m_bFloating)
    {
        size.cx = sizeAvailable.cx;
    }
    return size;
}

LRESULT GAXDockBar::OnSizeParent(WPARAM /*wParam*/, LPARAM lParam)
{
    auto& layout = *reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    const std::optional<CRect> rect = ClaimSpace(layout);
    const CRect rcOld = WindowRectIn(m_hWnd, ::GetParent(m_hWnd));
    if (!rect || !layout.hDWP || *rect == rcOld)
        return 0;

    const CSize change = rect->Size() - rcOld.Size();
    UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (change == CSize())
        nFlags |= SWP_NOCOPYBITS;
    else if (LengthOf(change, IsHorizontal()) == 0)
        nFlags |= SWP_NOREDRAW;
    layout.hDWP =
        ::DeferWindowPos(layout.hDWP, m_hWnd, nullptr, rect->left, rect->top, rect->Width(), rect->Height(), nFlags);
    return 0;
}

// ---- Painting

BOOL GAXDockBar::OnEraseBkgnd(CDC* pDC)
{
    if (const KTStyleClass& style = KTStyleClass::GetInstance()["toolbar"]["right"]; style.IsBackgroundAvailable())
        style.DrawBackground(pDC, GetClientRect());
    else
        pDC->FillSolidRect(GetClientRect(), ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void GAXDockBar::OnNcPaint()
{
    const KTStyleClass& style = KTStyleClass::GetInstance()["toolbar"]["outer"];
    if (!style.IsBackgroundAvailable())
        return CDockBar::OnNcPaint();

    constexpr int kStrip = 2;
    CWindowDC dc(this);
    style.DrawBackground(&dc, CRect(0, 0, GetWindowRect().Width(), kStrip));
}
