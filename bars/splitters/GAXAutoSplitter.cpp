#include <OrvelUI/bars/splitters/GAXAutoSplitter.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <utility>

namespace
{
/// The length of the gradient grip, when there is room for it and a pixel more.
constexpr int kGripLength = 26;
constexpr double kGripShade = 0.85;
/// Dots of the gripper: their size, their spacing and the offset of their highlight.
constexpr int kDotSize = 2;
constexpr int kDotPitch = 4;
constexpr int kHighlightOffset = 1;
constexpr int kDotInset = 1;

/// The part of a length that is centred in another, or all of it when there is not a pixel to spare.
std::pair<int, int> Centred(int nStart, int nEnd, int nLength)
{
    if (nEnd - nStart <= nLength)
        return {nStart, nEnd};
    const int nFrom = nStart + (nEnd - nStart - nLength) / 2;
    return {nFrom, nFrom + nLength};
}

CRect GripRect(const CRect& rc, bool bHorz)
{
    CRect grip = rc;
    if (bHorz)
        std::tie(grip.left, grip.right) = Centred(rc.left, rc.right, kGripLength);
    else
        std::tie(grip.top, grip.bottom) = Centred(rc.top, rc.bottom, kGripLength);
    return grip;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXAutoSplitter, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

GAXAutoSplitter::~GAXAutoSplitter()
{
    m_pGripImage = nullptr;
    DestroyWindow();
}

// ---- Settings

void GAXAutoSplitter::SetSplitterTargets(CWnd* pFirst, CWnd* pSecond, int nParam)
{
    if (!::IsWindow(HandleOf(pFirst)) || !::IsWindow(HandleOf(pSecond)))
        return;
    m_pFirst = pFirst;
    m_pSecond = pSecond;
    m_nTargetParam = nParam;

    // A host lays out its panes before it shows its frame, so each pane's own style says whether it is shown.
    const bool bBothVisible = (pFirst->GetStyle() & WS_VISIBLE) && (pSecond->GetStyle() & WS_VISIBLE);
    ShowWindow(bBothVisible ? SW_SHOW : SW_HIDE);
    if (!bBothVisible)
        return;

    const CRect rcFirst = WindowRectIn(pFirst->m_hWnd, ::GetParent(pFirst->m_hWnd));
    CRect rcSecond = WindowRectIn(pSecond->m_hWnd, ::GetParent(pSecond->m_hWnd));
    rcSecond.MoveToY(rcFirst.bottom + kGap);
    pSecond->MoveWindow(rcSecond, TRUE);
    MoveWindow(CRect(rcSecond.left, rcFirst.bottom, rcSecond.right, rcFirst.bottom + kGap), TRUE);
}

void GAXAutoSplitter::SetGripImage(Kernel::CPtr<Kernel::CBaseBitmap> pImage)
{
    m_pGripImage = std::move(pImage);
    SetGripType(GripBitmap);
}

void GAXAutoSplitter::SetGripType(int nGripType)
{
    m_nGripType = nGripType;
    if (m_hWnd)
        Invalidate();
}

void GAXAutoSplitter::SetFeedBackOnly(UINT nID)
{
    m_bFeedBackOnly = TRUE;
    m_nFeedBackID = nID;
}

void GAXAutoSplitter::SetFeedBackOnlyPtr(GAXAutoSplitterFeedback* pFeedback)
{
    m_bFeedBackOnly = TRUE;
    m_pFeedback = pFeedback;
}

// ---- Painting

void GAXAutoSplitter::OnPaint()
{
    CPaintDC dc(this);
    DrawBackground(dc);
    switch (m_nGripType)
    {
    case GripSeparator:
        DrawSeparator(dc);
        break;
    case GripBitmap:
        DrawGripImage(dc);
        break;
    case GripGradient:
        DrawPaddockSplitter(dc, m_rcClient + CPoint(1, 1), m_rcClient.Width() >= m_rcClient.Height());
        break;
    default:
        break;
    }
}

void GAXAutoSplitter::DrawBackground(CDC& dc) const
{
    const LRESULT brush = ::SendMessage(::GetParent(m_hWnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                        reinterpret_cast<LPARAM>(m_hWnd));
    ::FillRect(dc, GetClientRect(), brush ? reinterpret_cast<HBRUSH>(brush) : ::GetSysColorBrush(COLOR_BTNFACE));
}

void GAXAutoSplitter::DrawSeparator(CDC& dc) const
{
    GAXThemeManager& themes = GAXThemeManager::Instance();
    const HTHEME hTheme = themes.IsXPThemed() ? themes.GetTheme(*this, L"TOOLBAR") : nullptr;
    if (hTheme)
    {
        constexpr int kNormal = 1;
        const CRect rc = GetClientRect();
        ::DrawThemeBackground(hTheme, dc, IsHorizontal() ? TP_SEPARATORVERT : TP_SEPARATOR, kNormal, rc, nullptr);
        return;
    }

    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const CRect& rc = m_rcClient;
    if (IsHorizontal())
        dc.FillSolidRect(rc.left, rc.top + rc.Height() / 2, rc.Width(), 1, shadow);
    else if (IsVertical())
        dc.FillSolidRect(rc.left + rc.Width() / 2, rc.top, 1, rc.Height(), shadow);
    else
        dc.FillSolidRect(rc, shadow);
}

void GAXAutoSplitter::DrawGripImage(CDC& dc) const
{
    if (!m_pGripImage)
        return;
    const CSize size = m_pGripImage->GetSize();
    const int x = m_rcClient.left + (m_rcClient.Width() - size.cx) / 2;
    const int y = m_rcClient.top + (m_rcClient.Height() - size.cy) / 2;
    m_pGripImage->RecolorToDevice(&dc, x, y, size.cx, size.cy, 0, 0, ::GetSysColor(COLOR_BTNFACE));
}

void GAXAutoSplitter::DrawPaddockSplitter(CDC& dc, const CRect& rc, bool bHorz)
{
    const CRect grip = GripRect(rc, bHorz);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF shade = GAXUtil::GetColourShade(face, kGripShade);
    dc.FillSolidRect(rc, face);

    // The shading reaches beyond the grip, by a third of the whole length each way; a short splitter cuts its ramps.
    const ScopedSaveDC saved(dc);
    dc.IntersectClipRect(rc);
    CRect first = grip;
    CRect second = grip;
    if (bHorz)
    {
        const int nReach = rc.Width() / 3;
        first.right = second.left = grip.CenterPoint().x;
        first.left -= nReach;
        second.right += nReach;
    }
    else
    {
        const int nReach = rc.Height() / 3;
        first.bottom = second.top = grip.CenterPoint().y;
        first.top -= nReach;
        second.bottom += nReach;
    }
    GAXUtil::DrawGradient(dc, first, face, shade, !bHorz);
    GAXUtil::DrawGradient(dc, second, shade, face, !bHorz);

    DrawGripper(dc, grip, bHorz);
}

void GAXAutoSplitter::DrawGripper(CDC& dc, const CRect& rc, bool bHorz)
{
    const int nLength = bHorz ? rc.Width() : rc.Height();
    const int nDots = nLength / kDotPitch - 1;
    if (nDots <= 0)
        return;
    const int nExtent = (nDots - 1) * kDotPitch + kDotSize + kHighlightOffset;
    const int nFirst = (bHorz ? rc.left : rc.top) + (nLength - nExtent) / 2;
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int i = 0; i < nDots; ++i)
    {
        const int nAlong = nFirst + i * kDotPitch;
        const CPoint dot = bHorz ? CPoint(nAlong, rc.top + kDotInset) : CPoint(rc.left + kDotInset, nAlong);
        dc.FillSolidRect(dot.x + kHighlightOffset, dot.y + kHighlightOffset, kDotSize, kDotSize, highlight);
        dc.FillSolidRect(dot.x, dot.y, kDotSize, kDotSize, shadow);
    }
}

// ---- Dragging

void GAXAutoSplitter::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_rcClient.SetRect(0, 0, cx, cy);
    // Every look is laid out over the whole client area.
    Invalidate();
}

void GAXAutoSplitter::SetDragCursor() const
{
    ::SetCursor(::LoadCursor(nullptr, IsHorizontal() ? IDC_SIZENS : IDC_SIZEWE));
}

void GAXAutoSplitter::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    SetDragCursor();
    if (m_bTracking)
        return;
    m_bTracking = TRUE;
    ClientToScreen(&point);
    m_nStartPos = AxisOf(point);
    m_rcStart = GetWindowRect();
    SetCapture();
}

void GAXAutoSplitter::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    SetDragCursor();
    if (!m_bTracking)
        return;
    ClientToScreen(&point);
    const int nDistance = AxisOf(point) - m_nStartPos;
    if (nDistance == m_nDiff)
        return;
    m_nDiff = nDistance;
    if (m_bFeedBackOnly)
        OfferStep(nDistance);
    else
        MoveBoundary(nDistance);
}

void GAXAutoSplitter::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bTracking = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CWnd::OnLButtonUp(nFlags, point);
}

void GAXAutoSplitter::OnCaptureChanged(CWnd* pWnd)
{
    CWnd::OnCaptureChanged(pWnd);
    // Another window took the mouse: the drag ends where it is, so that hovering later moves nothing.
    if (HandleOf(pWnd) != m_hWnd)
        m_bTracking = FALSE;
}

void GAXAutoSplitter::OfferStep(int nDistance)
{
    if (m_pFeedback)
    {
        if (!m_pFeedback->AcceptDiff())
            return;
    }
    else
    {
        const WindowWatch watch(*this);
        ::SendMessage(::GetParent(m_hWnd), WM_COMMAND, m_nFeedBackID, 0);
        if (!watch.IsAlive())
            return;
    }
    m_nStartPos += nDistance;
    m_nDiff = -1;
}

void GAXAutoSplitter::MoveBoundary(int nDistance)
{
    if (!::IsWindow(HandleOf(m_pFirst)) || !::IsWindow(HandleOf(m_pSecond)))
        return;
    const HWND hParent = ::GetParent(m_hWnd);
    CRect rcSplitter = m_rcStart;
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rcSplitter), 2);
    CRect rcFirst = WindowRectIn(m_pFirst->m_hWnd, hParent);
    CRect rcSecond = WindowRectIn(m_pSecond->m_hWnd, hParent);

    // A window keeps kMinPane pixels and the pixel between it and the splitter.
    if (DragsAlongY())
    {
        rcSplitter.OffsetRect(0, nDistance);
        if (rcSplitter.top - rcFirst.top <= kMinPane || rcSecond.bottom - rcSplitter.bottom <= kMinPane)
            return;
        rcFirst.bottom = rcSplitter.top - 1;
        rcSecond.top = rcSplitter.bottom + 1;
    }
    else
    {
        rcSplitter.OffsetRect(nDistance, 0);
        if (rcSplitter.left - rcFirst.left <= kMinPane || rcSecond.right - rcSplitter.right <= kMinPane)
            return;
        rcFirst.right = rcSplitter.left - 1;
        rcSecond.left = rcSplitter.right + 1;
    }
    MoveWindow(rcSplitter, TRUE);
    m_pFirst->MoveWindow(rcFirst, TRUE);
    m_pSecond->MoveWindow(rcSecond, TRUE);
}
