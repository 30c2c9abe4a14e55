#include <OrvelFramework/DockContext.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DockBar.h>

namespace
{
constexpr CSize DOUBLE_BORDER(CMiniFrameWnd::DOUBLE_BORDER, CMiniFrameWnd::DOUBLE_BORDER);

/// A floating bar that is moved no further than this, horizontally and vertically together, was only clicked.
constexpr int CLICK_TOLERANCE = 4;

/// The outline of a frame lies a little inside it.
CPoint FrameCornerOf(const CRect& rcOutline)
{
    return rcOutline.TopLeft() - DOUBLE_BORDER;
}

/// Moves a rectangle so that it holds a point.
void BringUnder(CRect& rect, CPoint pt)
{
    const auto distance = [](int n, int nLow, int nHigh) {
        return n < nLow ? n - nLow : n > nHigh ? n - nHigh + CMiniFrameWnd::DOUBLE_BORDER : 0;
    };
    rect.OffsetRect(distance(pt.x, rect.left, rect.right), distance(pt.y, rect.top, rect.bottom));
}

/// What is still to be painted must be before an outline goes on top of it.
void FinishPainting()
{
    // A window that never validates itself would keep the queue full.
    constexpr int MOST_PAINTS = 1000;
    MSG msg;
    for (int i = 0; i < MOST_PAINTS && ::PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
    {
        if (msg.message == WM_QUIT)
            return AfxPostQuitMessage(static_cast<int>(msg.wParam));
        ::DispatchMessageW(&msg);
    }
}

/// Gives the screen back at the end of a scope, also when the context has gone by then or a step of a bar's throws.
class ScopedOutline
{
public:
    explicit ScopedOutline(std::shared_ptr<ScreenOutline> pOutline) : m_pOutline(std::move(pOutline)) {}
    ~ScopedOutline() { m_pOutline->Close(); }
    ScopedOutline(const ScopedOutline&) = delete;
    ScopedOutline& operator=(const ScopedOutline&) = delete;

private:
    std::shared_ptr<ScreenOutline> m_pOutline;
};

bool MovesNearEdge(int nHitTest)
{
    return nHitTest == HTLEFT || nHitTest == HTTOP;
}

bool ChangesWidth(int nHitTest)
{
    return nHitTest == HTLEFT || nHitTest == HTRIGHT;
}
} // namespace

CDockContext::~CDockContext()
{
    if (m_pBar->m_pDockBar)
        m_pBar->m_pDockBar->RemoveControlBar(m_pBar);
}

// ---- The loop

void CDockContext::InitLoop()
{
    FinishPainting();
    m_dwDockStyle = m_pBar->m_dwDockStyle;
    m_dwStyle = m_pBar->m_dwStyle & CBRS_ALIGN_ANY;
    m_dwOverDockStyle = 0;
    m_bFlip = m_bForceFrame = false;
    m_pOutline = std::make_shared<ScreenOutline>();
}

BOOL CDockContext::Track()
{
    DragHandlers handlers{.onMove = [this](CPoint pt) { m_bDragging ? Move(pt) : Stretch(pt); },
                          .onKey =
                              [this](UINT nKey, bool bDown) {
                                  if (m_bDragging)
                                      OnKey(nKey, bDown);
                              },
                          .bRightButtonCancels = true};
    AdjustLoop(handlers);

    const ScopedOutline outline(m_pOutline);

    const bool bMouseTaken = ::GetCapture() && ::GetCapture() != m_pBar->m_hWnd;
    const DragEnd end = bMouseTaken ? DragEnd::Interrupted : RunDragLoop(*m_pBar, handlers).end;
    if (end == DragEnd::WindowGone)
        return FALSE;

    CancelLoop();
    if (end != DragEnd::Dropped)
        OnCancelled();
    else if (m_bDragging)
        EndDrag();
    else
        EndResize();
    return end == DragEnd::Dropped;
}

void CDockContext::CancelLoop()
{
    if (!m_pOutline)
        return;
    std::exchange(m_pOutline, nullptr)->Close();
    if (const CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

void CDockContext::OnCancelled()
{
    // A bar may have kept the last length that it was asked about.
    if (m_bDragging || m_sizeActual == m_sizeStart)
        return;
    if (ChangesWidth(m_nHitTest))
        m_pBar->CalcDynamicLayout(m_sizeStart.cx, LM_HORZ);
    else
        m_pBar->CalcDynamicLayout(m_sizeStart.cy, LM_HORZ | LM_LENGTHY);
}

ScreenOutline::Shape CDockContext::DockingOutline(CRect rect)
{
    rect.DeflateRect(1, 1);
    return {rect, CSize(1, 1), false};
}

ScreenOutline::Shape CDockContext::FloatingOutline(const CRect& rect)
{
    return {rect, CSize(::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1), true};
}

ScreenOutline::Shape CDockContext::GetOutline() const
{
    if (!m_bDragging)
        return FloatingOutline(m_rectActualFrameSize);
    if (m_dwOverDockStyle)
        return DockingOutline(m_dwOverDockStyle & CBRS_ORIENT_HORZ ? m_rectDragHorz : m_rectDragVert);
    return FloatingOutline(IsHorizontal() ? m_rectFrameDragHorz : m_rectFrameDragVert);
}

/// The outline of the floating frame round a bar.
CRect CDockContext::FrameRound(CRect rcBar) const
{
    const CFrameWnd* pFrame = dynamic_cast<CMiniFrameWnd*>(m_pBar->GetParentFrame());
    if (!pFrame || (pFrame->GetStyle() & WS_CAPTION) == WS_CAPTION)
        CMiniFrameWnd::CalcBorders(&rcBar);
    rcBar.DeflateRect(DOUBLE_BORDER);
    return rcBar;
}

// ---- Dragging

void CDockContext::StartDrag(CPoint pt)
{
    if (!GetDockSite())
        return;
    m_bDragging = true;
    m_ptStart = m_ptLast = pt;
    InitLoop();
    // The bar's own steps before the loop may throw too.
    const ScopedOutline outline(m_pOutline);

    MeasureDragRects(m_pBar->GetWindowRect(), pt);
    m_rectFrameDragHorz = FrameRound(m_rectFrameDragHorz);
    m_rectFrameDragVert = FrameRound(m_rectFrameDragVert);
    for (CRect* pRect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        BringUnder(*pRect, pt);

    Move(pt);
    Track();
}

void CDockContext::MeasureDragRects(const CRect& rcBar, CPoint pt)
{
    const auto measure = [&](int nLength, DWORD dwMode) {
        return CRect(rcBar.TopLeft(), m_pBar->CalcDynamicLayout(nLength, dwMode));
    };
    if (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC)
    {
        m_rectDragHorz = measure(0, LM_HORZ | LM_HORZDOCK);
        m_rectDragVert = measure(0, LM_VERTDOCK);
        m_rectFrameDragHorz = m_rectFrameDragVert = measure(0, LM_HORZ | LM_MRUWIDTH);
        return;
    }

    if (m_pBar->m_dwStyle & CBRS_SIZE_FIXED)
    {
        m_rectDragHorz = measure(-1, LM_HORZ | LM_HORZDOCK);
        m_rectDragVert = measure(-1, LM_VERTDOCK);
    }
    else if (m_dwStyle & CBRS_ORIENT_HORZ)
    {
        m_rectDragHorz = rcBar;
        m_rectDragVert = measure(-1, LM_VERTDOCK);
        m_rectDragVert.MoveToX(pt.x - rcBar.Height() / 2);
    }
    else
    {
        m_rectDragVert = rcBar;
        m_rectDragHorz = measure(-1, LM_HORZ | LM_HORZDOCK);
        m_rectDragHorz.MoveToY(pt.y - rcBar.Width() / 2);
    }
    m_rectFrameDragHorz = m_rectDragHorz;
    m_rectFrameDragVert = m_rectDragVert;
}

void CDockContext::Move(CPoint pt)
{
    const CSize offset = pt - std::exchange(m_ptLast, pt);
    for (CRect* pRect : {&m_rectDragHorz, &m_rectDragVert, &m_rectFrameDragHorz, &m_rectFrameDragVert})
        pRect->OffsetRect(offset);
    UpdateDockTarget();
}

void CDockContext::OnKey(UINT nKey, BOOL bDown)
{
    if (nKey == VK_CONTROL)
        UpdateState(&m_bForceFrame, bDown != FALSE);
    else if (nKey == VK_SHIFT)
        UpdateState(&m_bFlip, bDown != FALSE);
}

void CDockContext::UpdateState(bool* pFlag, bool bNew)
{
    if (*pFlag == bNew)
        return;
    *pFlag = bNew;
    if (pFlag == &m_bFlip)
        m_bFlip = bNew && (m_dwDockStyle & CBRS_ORIENT_HORZ) && (m_dwDockStyle & CBRS_ORIENT_VERT);
    UpdateDockTarget();
}

void CDockContext::UpdateDockTarget()
{
    m_dwOverDockStyle = m_bForceFrame ? 0 : CanDock();
    DrawFocusRect();
}

DWORD CDockContext::CanDock()
{
    DWORD dwOver = 0;
    if (IsHorizontal() && (m_dwDockStyle & CBRS_ORIENT_HORZ))
    {
        dwOver = GetDockSite()->CanDock(m_rectDragHorz, m_dwDockStyle & ~CBRS_ORIENT_VERT);
    }
    else
    {
        CDockBar* pDockBar = nullptr;
        dwOver = GetDockSite()->CanDock(m_rectDragVert, m_dwDockStyle & ~CBRS_ORIENT_HORZ, &pDockBar);
        if (pDockBar && !AcceptsColumn(*pDockBar))
            dwOver = 0;
    }
    if (dwOver || m_bFlip)
        return dwOver;

    dwOver = CanDockBothWays(CBRS_ORIENT_HORZ);
    return dwOver ? dwOver : CanDockBothWays(CBRS_ORIENT_VERT);
}

/// The bar turns by itself only at a side that it touches whichever way it lies.
DWORD CDockContext::CanDockBothWays(DWORD dwOrientation) const
{
    const DWORD dwDockStyle = m_dwDockStyle & (dwOrientation | CBRS_FLOAT_MULTI);
    const DWORD dwOver = GetDockSite()->CanDock(m_rectDragHorz, dwDockStyle);
    return dwOver == GetDockSite()->CanDock(m_rectDragVert, dwDockStyle) ? dwOver : 0;
}

CDockBar* CDockContext::GetDockBar(DWORD dwOverDockStyle) const
{
    CDockBar* pDockBar = nullptr;
    const CRect& rect = dwOverDockStyle & CBRS_ORIENT_HORZ ? m_rectDragHorz : m_rectDragVert;
    GetDockSite()->CanDock(rect, dwOverDockStyle, &pDockBar);
    return pDockBar;
}

bool CDockContext::ShouldDock() const
{
    const CSize moved = m_ptLast - m_ptStart;
    return m_dwOverDockStyle && (!m_pBar->IsFloating() || std::abs(moved.cx) + std::abs(moved.cy) > CLICK_TOLERANCE);
}

void CDockContext::EndDrag()
{
    if (CDockBar* pDockBar = ShouldDock() ? GetDockBar(m_dwOverDockStyle) : nullptr)
        return DockAt(*pDockBar, m_dwOverDockStyle & CBRS_ORIENT_HORZ ? m_rectDragHorz : m_rectDragVert);

    const DWORD dwAlignment = GetFloatAlignment();
    m_dwMRUFloatStyle = dwAlignment | (m_dwDockStyle & CBRS_FLOAT_MULTI);
    FloatAt(FrameCornerOf(dwAlignment & CBRS_ORIENT_HORZ ? m_rectFrameDragHorz : m_rectFrameDragVert),
            m_dwMRUFloatStyle);
}

void CDockContext::DockAt(CDockBar& dockBar, const CRect& rect)
{
    if (!dockBar.m_bFloating)
    {
        m_uMRUDockID = dockBar.GetDlgCtrlID();
        dockBar.ScreenToClient(&(m_rectMRUDockPos = rect));
    }
    CFrameWnd* pFrame = dockBar.GetDockingFrame();
    GetDockSite()->DockControlBar(m_pBar, &dockBar, rect);
    pFrame->RecalcLayout();
}

DWORD CDockContext::GetFloatAlignment() const
{
    return (m_pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) || IsHorizontal() ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT;
}

void CDockContext::FloatAt(CPoint ptFrame, DWORD dwStyle)
{
    GetDockSite()->FloatControlBar(m_pBar, ptFrame, dwStyle);
}

// ---- Toggling

void CDockContext::ToggleDocking()
{
    if (!GetDockSite())
        return;
    if (!m_pBar->IsFloating())
        ReturnToFloat();
    else if (m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY)
        ReturnToDock();
}

void CDockContext::ReturnToDock()
{
    // The frame may have been moved in other ways than by a drag.
    m_ptMRUFloatPos = m_pBar->GetDockingFrame()->GetWindowRect().TopLeft();

    // A stored layout may name a dock bar that this frame does not have.
    CFrameWnd* pSite = GetDockSite();
    auto* pDockBar = dynamic_cast<CDockBar*>(pSite->GetControlBar(m_uMRUDockID));
    if (pDockBar && !pDockBar->m_bFloating)
    {
        CRect rect = GetReturnRect();
        pDockBar->ClientToScreen(&rect);
        pSite->ReDockControlBar(m_pBar, pDockBar, rect);
    }
    else
    {
        pSite->ReDockControlBar(m_pBar, nullptr);
    }
    pSite->RecalcLayout();
}

void CDockContext::ReturnToFloat()
{
    CPoint pt = m_ptMRUFloatPos;
    if (pt.x < 0 || pt.y < 0)
    {
        pt = m_rectMRUDockPos.TopLeft();
        m_pBar->GetParent()->ClientToScreen(&pt);
    }
    FloatAt(pt, m_dwMRUFloatStyle | (m_pBar->m_dwDockStyle & CBRS_FLOAT_MULTI));
}

// ---- Resizing

void CDockContext::StartResize(int nHitTest, CPoint pt)
{
    if (!GetDockSite())
        return;
    m_bDragging = false;
    m_ptStart = m_ptLast = pt;
    m_nHitTest = nHitTest;
    InitLoop();
    const ScopedOutline outline(m_pOutline);

    m_sizeStart = m_sizeActual = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_MRUWIDTH);
    m_rectRequestedSize = CRect(m_pBar->GetWindowRect().TopLeft(), m_sizeActual);
    m_rectActualFrameSize = FrameRound(m_rectRequestedSize);

    Stretch(pt);
    Track();
}

void CDockContext::Stretch(CPoint pt)
{
    const CSize offset = pt - std::exchange(m_ptLast, pt);
    CRect& rect = m_rectRequestedSize;
    const bool bWidth = ChangesWidth(m_nHitTest);
    if (bWidth)
        (m_nHitTest == HTLEFT ? rect.left : rect.right) += offset.cx;
    else
        (m_nHitTest == HTTOP ? rect.top : rect.bottom) += offset.cy;

    const int nLength = std::max(bWidth ? rect.Width() : rect.Height(), 0);
    if (const std::optional<CSize> size = TrySize(nLength, bWidth ? LM_HORZ : LM_HORZ | LM_LENGTHY))
    {
        m_rectActualFrameSize = FrameRectFor(*size);
        m_sizeActual = *size;
    }
    DrawFocusRect();
}

std::optional<CSize> CDockContext::TrySize(int nLength, DWORD dwMode)
{
    return m_pBar->CalcDynamicLayout(nLength, dwMode);
}

CRect CDockContext::FrameRectFor(CSize size) const
{
    const CSize sizeFrame = m_rectActualFrameSize.Size() - m_sizeActual + size;
    const CRect& rect = m_rectActualFrameSize;
    return {MovesNearEdge(m_nHitTest) ? rect.BottomRight() - sizeFrame : rect.TopLeft(), sizeFrame};
}

void CDockContext::EndResize()
{
    m_pBar->CalcDynamicLayout(m_sizeActual.cx, LM_HORZ | LM_COMMIT);
    FloatAt(FrameCornerOf(m_rectActualFrameSize),
            CBRS_ALIGN_TOP | CBRS_SIZE_DYNAMIC | (m_dwDockStyle & CBRS_FLOAT_MULTI));
}
