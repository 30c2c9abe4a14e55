#include <OrvelUI/bars/tabs/GAXDockContext.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBar.h>
#include <OrvelUI/bars/tabs/GAXTabDlgControlBarMgr.h>

namespace
{
constexpr CSize kThick(3, 3);
constexpr CSize kSnapped(1, 1);

/// Left and top edges lead: moving one back makes the rectangle larger. Right and bottom edges trail.
enum class Side
{
    Leading,
    Trailing
};
enum class Axis
{
    Width,
    Height
};

GAXMiniDockFrameWnd* FloatingFrameOf(const CWnd& bar)
{
    for (CWnd* pWnd = bar.GetParent(); pWnd; pWnd = pWnd->GetParent())
    {
        if (auto* pFrame = dynamic_cast<GAXMiniDockFrameWnd*>(pWnd))
            return pFrame;
    }
    return nullptr;
}
} // namespace

GAXDockContext::GAXDockContext(CControlBar* pBar, GAXTabDlgControlBarMgr* pManager)
    : CDockContext(pBar), m_pManager(pManager)
{
}

GAXTabDlgControlBarMgr* GAXDockContext::Manager() const
{
    // The bar may have got its manager after its context was made.
    const auto* pBar = dynamic_cast<const GAXTabDlgControlBar*>(m_pBar);
    return pBar ? pBar->GetManager() : m_pManager;
}

void GAXDockContext::StartDrag(CPoint pt)
{
    Run(Moving, pt);
}

void GAXDockContext::StartResize(int nHitTest, CPoint pt)
{
    m_nHitTest = nHitTest;
    Run(Resizing, pt);
}

void GAXDockContext::Run(Mode mode, CPoint pt)
{
    // A docked bar has no frame of its own to move, and a loop without the mouse would leave the screen locked.
    GAXMiniDockFrameWnd* pFrame = FloatingFrameOf(*m_pBar);
    if (!pFrame || m_nMode != Idle || ::GetCapture())
        return;
    m_pManager = Manager();
    // The mode lasts until the frame has its place, and ends however the loop does: also when a check of the host's
    // throws or faults. The context goes with its bar, which a window destroyed meanwhile may take along.
    const ScopedRestore busy(m_nMode, mode, ObjectWatch(*m_pBar));
    m_rcStart = pFrame->GetWindowRect();
    m_rcLast = m_rcCurrent = m_rcStart;
    m_szThickness = m_szLastThickness = kThick;
    m_ptStartPoint = pt;

    ScreenOutline screen;
    screen.Show({m_rcCurrent, m_szThickness, true});
    const DragResult drag = RunDragLoop(*m_pBar, {.onMove =
                                                      [this, &screen](CPoint ptScreen) {
                                                          if (m_nMode == Moving)
                                                              MoveStep(ptScreen, screen);
                                                          else
                                                              ResizeStep(ptScreen, screen);
                                                      },
                                                  .bEscapeCancels = false});
    // Every other way out, the loss of the capture and the end of the program too, takes the last outline.
    if (drag.end != DragEnd::WindowGone)
        EndStep(screen);
}

void GAXDockContext::MoveStep(CPoint pt, ScreenOutline& screen)
{
    m_rcLast = m_rcCurrent;
    m_szLastThickness = m_szThickness;
    m_rcCurrent = m_rcStart;
    m_rcCurrent.OffsetRect(pt - m_ptStartPoint);
    CRect rcSnapped;
    if (m_pManager && m_pManager->ValidateMoveDim(dynamic_cast<GAXControlBar*>(m_pBar), m_rcCurrent, rcSnapped))
    {
        m_rcCurrent = rcSnapped;
        m_szThickness = kSnapped;
    }
    else
    {
        m_szThickness = kThick;
    }
    screen.Show({m_rcCurrent, m_szThickness, true});
}

void GAXDockContext::ResizeStep(CPoint pt, ScreenOutline& screen)
{
    m_rcLast = m_rcCurrent;
    m_szLastThickness = m_szThickness;
    const CSize d = pt - m_ptStartPoint;
    const auto* pBar = dynamic_cast<const GAXControlBar*>(m_pBar);
    // An edge moves by the drag, or as far as the manager allows, and stays a frame's thickness from its opposite.
    // The manager answers how far the edge may move inwards, so a trailing edge moves back by it.
    const auto dragEdge = [&](LONG& lEdge, LONG lOpposite, LONG lOffset, Side side, Axis axis) {
        const LONG lStart = lEdge;
        const int bLeading = side == Side::Leading;
        lEdge = lStart + lOffset;
        long lChange = lOffset;
        if (m_pManager && (axis == Axis::Width ? m_pManager->ValidateResizeWidth(pBar, lChange, bLeading)
                                               : m_pManager->ValidateResizeHeight(pBar, lChange, bLeading)))
            lEdge = bLeading ? lStart + lChange : lStart - lChange;
        const LONG lThickness = axis == Axis::Width ? kThick.cx : kThick.cy;
        lEdge = bLeading ? std::min(lEdge, lOpposite - lThickness) : std::max(lEdge, lOpposite + lThickness);
    };
    m_rcCurrent = m_rcStart;
    switch (m_nHitTest)
    {
    case HTLEFT:
        dragEdge(m_rcCurrent.left, m_rcCurrent.right, d.cx, Side::Leading, Axis::Width);
        break;
    case HTRIGHT:
        dragEdge(m_rcCurrent.right, m_rcCurrent.left, d.cx, Side::Trailing, Axis::Width);
        break;
    case HTTOP:
        dragEdge(m_rcCurrent.top, m_rcCurrent.bottom, d.cy, Side::Leading, Axis::Height);
        break;
    case HTBOTTOM:
        dragEdge(m_rcCurrent.bottom, m_rcCurrent.top, d.cy, Side::Trailing, Axis::Height);
        break;
    default:
        KT_VERIFY(false); // The four-edge frame has no corners to drag.
        break;
    }
    m_szThickness = kThick;
    screen.Show({m_rcCurrent, m_szThickness, true});
}

void GAXDockContext::EndStep(ScreenOutline& screen)
{
    screen.Close();
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);

    GAXMiniDockFrameWnd* pFrame = FloatingFrameOf(*m_pBar);
    if (!KT_VERIFY(pFrame))
        return;
    // While the mode lasts, a resizable page asks its frame for the size that the frame is given.
    if (m_nMode == Moving)
    {
        pFrame->SetWindowPos(nullptr, m_rcCurrent.left, m_rcCurrent.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    pFrame->MoveWindow(m_rcCurrent, TRUE);
    if (const long lCorrection = m_pManager ? m_pManager->ValidateHeight(dynamic_cast<GAXControlBar*>(m_pBar)) : 0)
    {
        CRect rect = m_rcCurrent;
        rect.bottom += lCorrection;
        pFrame->MoveWindow(rect, TRUE);
    }
}
