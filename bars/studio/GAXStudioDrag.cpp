#include <OrvelUI/bars/studio/GAXStudio.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DockBar.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/ScreenOutline.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/resources/bars/studio/StudioIds.h>

namespace GAXStudio
{
namespace
{
constexpr int kPatternPenWidth = 3;

} // namespace

// ---- The tab outline

Dragger::Dragger(Manager* pManager) : m_pManager(pManager)
{
    const LPCWSTR pszName = MAKEINTRESOURCEW(IDB_GAX_STUDIO_DRAG_PATTERN);
    if (const HBITMAP hPattern = ::LoadBitmapW(AfxFindResourceHandle(pszName, RT_BITMAP), pszName))
    {
        LOGBRUSH brush{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(hPattern)};
        m_penPattern.CreatePen(PS_GEOMETRIC | PS_SOLID, kPatternPenWidth, &brush);
        ::DeleteObject(hPattern);
    }
    if (!m_penPattern.GetSafeHandle())
        m_penPattern.CreatePen(PS_SOLID, kPatternPenWidth, RGB(255, 255, 255));
    m_penThin.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
}

Dragger::~Dragger()
{
    EndDrag();
}

void Dragger::InitDC()
{
    m_pScreen = std::make_unique<ScreenOutline>();
    CDC& dc = m_pScreen->GetDC();
    m_nOldRop = dc.SetROP2(R2_XORPEN);
    m_hOldPen = dc.SelectObject(m_penPattern.GetSafeHandle());
}

void Dragger::StartDrag(const CRect& rcTab, const CRect& rcPage, CPoint ptStart)
{
    EndDrag();
    m_bDockingLook = m_bDockingLookPrev = false;
    m_rcTabStart = m_rcTabPrev = m_rcTab = rcTab;
    m_rcPageStart = m_rcPagePrev = m_rcPage = rcPage;
    m_ptStart = ptStart;
    InitDC();
    DrawFocusRect(false);
}

void Dragger::Move(CPoint pt, bool bOverBarlet)
{
    if (!m_pScreen)
        return;
    m_rcTabPrev = m_rcTab;
    m_rcPagePrev = m_rcPage;
    m_bDockingLookPrev = m_bDockingLook;
    m_rcTab = m_rcTabStart;
    m_rcTab.OffsetRect(pt - m_ptStart);
    m_rcPage = m_rcPageStart;
    m_rcPage.OffsetRect(pt - m_ptStart);
    m_bDockingLook = bOverBarlet || IsDocking() != 0;
    DrawFocusRect(true);
    DrawFocusRect(false);
}

void Dragger::EndDrag()
{
    if (!m_pScreen)
        return;
    DrawFocusRect(false);
    CDC& dc = m_pScreen->GetDC();
    dc.SelectObject(m_hOldPen);
    dc.SetROP2(m_nOldRop);
    m_pScreen->Close();
    m_pScreen.reset();
}

void Dragger::DrawFocusRect(bool bPrevious)
{
    if (bPrevious)
        DrawThing(m_rcPagePrev, m_rcTabPrev, m_bDockingLookPrev);
    else
        DrawThing(m_rcPage, m_rcTab, m_bDockingLook);
}

void Dragger::DrawThing(const CRect& rcPage, const CRect& rcTab, bool bDockingLook)
{
    CDC& dc = m_pScreen->GetDC();
    dc.SelectObject(bDockingLook ? m_penThin.GetSafeHandle() : m_penPattern.GetSafeHandle());
    const POINT points[] = {
        {rcPage.left, rcPage.top},   {rcTab.left, rcPage.top},     {rcTab.left, rcTab.top},
        {rcTab.right, rcTab.top},    {rcTab.right, rcTab.bottom},  {rcTab.left, rcTab.bottom},
        {rcTab.left, rcPage.bottom}, {rcPage.left, rcPage.bottom}, {rcPage.left, rcPage.top},
    };
    ::Polyline(dc.GetSafeHdc(), points, static_cast<int>(std::size(points)));
}

DWORD Dragger::IsDocking() const
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !pMain->m_hWnd)
        return 0;
    const CRect rcMain = pMain->GetWindowRect();
    const CRect rcLeft(rcMain.left, rcMain.top, rcMain.left + 1, rcMain.bottom);
    const CRect rcRight(rcMain.right - 1, rcMain.top, rcMain.right, rcMain.bottom);
    CRect rcTouch;
    if (rcTouch.IntersectRect(&m_rcPage, &rcLeft))
        return m_pManager->GetDockedBarletFromSide(CBRS_ALIGN_LEFT) ? 0 : AFX_IDW_DOCKBAR_LEFT;
    if (rcTouch.IntersectRect(&m_rcPage, &rcRight))
        return m_pManager->GetDockedBarletFromSide(CBRS_ALIGN_RIGHT) ? 0 : AFX_IDW_DOCKBAR_RIGHT;
    return 0;
}

CRect Dragger::GetTotalRect() const
{
    CRect rect;
    rect.UnionRect(&m_rcTab, &m_rcPage);
    return rect;
}

// ---- The barlet's dock context

DockContext::DockContext(Barlet* pBarlet) : CDockContext(pBarlet), m_pBarlet(pBarlet) {}

void DockContext::StartDrag(CPoint pt)
{
    m_pBarlet->OnDragStart(pt);
    m_bOverBarlet = false;
    CDockContext::StartDrag(pt);
}

void DockContext::StartResize(int nHitTest, CPoint pt)
{
    m_szFloatBefore = m_pBarlet->m_szFloat;
    CDockContext::StartResize(nHitTest, pt);
}

void DockContext::MeasureDragRects(const CRect& rcBar, CPoint pt)
{
    CDockContext::MeasureDragRects(rcBar, pt);
    // The barlet keeps its width between docked and floating.
    if (m_pBarlet->GetDockedSide())
    {
        m_rectFrameDragHorz.right = m_rectFrameDragHorz.left + m_rectDragVert.Width();
        m_rectFrameDragVert.right = m_rectFrameDragVert.left + m_rectDragVert.Width();
    }
    else
    {
        m_rectDragVert.right = m_rectDragVert.left + m_rectFrameDragVert.Width();
    }
}

void DockContext::Move(CPoint pt)
{
    m_pBarlet->OnDragMove(pt);
    const Barlet* pUnder = m_pBarlet->GetManager()->BarletFromPoint(pt);
    m_bOverBarlet = pUnder && pUnder != m_pBarlet;
    CDockContext::Move(pt);
}

DWORD DockContext::CanDock()
{
    CDockBar* pDockBar = nullptr;
    const DWORD dwOver = GetDockSite()->CanDock(m_rectDragVert, m_dwDockStyle & ~CBRS_ORIENT_HORZ, &pDockBar);
    if (pDockBar && !m_pBarlet->DockRequest(pDockBar))
        return 0;
    return dwOver;
}

ScreenOutline::Shape DockContext::GetOutline() const
{
    if (!m_bDragging)
        return CDockContext::GetOutline();
    if (m_bOverBarlet)
        return DockingOutline(m_rectFrameDragVert);
    if (m_dwOverDockStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT))
        return DockingOutline(m_rectDragVert);
    return FloatingOutline(IsHorizontal() ? m_rectFrameDragHorz : m_rectFrameDragVert);
}

void DockContext::EndDrag()
{
    Barlet* pBarlet = m_pBarlet;
    Manager* pManager = pBarlet->GetManager();
    const int nBefore = pManager->GetNumBarlets();
    pBarlet->OnDragEnd();
    // A barlet that gave its pages away waits for its window to close; it neither docks nor floats.
    if (pManager->GetNumBarlets() < nBefore && pBarlet->GetNumPages() == 0)
        return;
    CDockContext::EndDrag();
}

bool DockContext::ShouldDock() const
{
    return m_dwOverDockStyle != 0;
}

void DockContext::DockAt(CDockBar& dockBar, const CRect& rect)
{
    Barlet* pBarlet = m_pBarlet;
    Manager* pManager = pBarlet->GetManager();
    const int nBefore = pManager->GetNumBarlets();
    pBarlet->PreDock(&dockBar);
    if (pManager->GetNumBarlets() < nBefore && pBarlet->GetNumPages() == 0)
        return;
    const bool bWasFloating = !pBarlet->GetDockedSide();
    {
        const auto skips = pBarlet->SkipLayouts(bWasFloating ? 2 : 0);
        // The floating frame goes here when the barlet leaves it.
        CDockContext::DockAt(dockBar, rect);
    }
    pBarlet->DoSize();
}

void DockContext::FloatAt(CPoint ptFrame, DWORD dwStyle)
{
    Barlet* pBarlet = m_pBarlet;
    {
        const auto skips = pBarlet->SkipLayouts(pBarlet->GetDockedSide() ? 1 : 0);
        pBarlet->FloatControlBar(GetDockSite(), ptFrame, dwStyle);
    }
    pBarlet->DoSize();
}

std::optional<CSize> DockContext::TrySize(int nLength, DWORD dwMode)
{
    const CSize szFloat = m_pBarlet->m_szFloat;
    const std::optional<CSize> size = CDockContext::TrySize(nLength, dwMode);
    CRect rcScreen = GAXGetVirtualDesktopRect();
    CRect rcFrame = size ? FrameRectFor(*size) : CRect();
    if (!size || !rcScreen.IntersectRect(&rcScreen, &rcFrame))
    {
        // A size off every screen is not taken, now or at the next layout.
        m_pBarlet->m_szFloat = szFloat;
        return std::nullopt;
    }
    return size;
}

void DockContext::OnCancelled()
{
    CDockContext::OnCancelled();
    if (!m_bDragging && m_szFloatBefore.cx > 0)
        m_pBarlet->m_szFloat = m_szFloatBefore;
}
} // namespace GAXStudio
