#include <OrvelUI/dock/DockFrame.h>

#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>

namespace GAX::Dock
{
namespace
{

/// The least move that turns a press on the caption into a drag.
constexpr int kDragThreshold = 6;
/// The menu button and the hide button, neither wider than the band is high.
constexpr int kBandButtons = 2;

DockCollectAll ContentOf(const Field& field)
{
    DockCollectAll content;
    field.GetRootPaddock()->Traverse(content);
    return content;
}

bool IsInFront(const Pane* pPane)
{
    return pPane->GetShed() && pPane->GetShed()->GetFrontPane() == pPane;
}

} // namespace

// ---- FieldFrame

BEGIN_MESSAGE_MAP(FieldFrame, CMiniFrameWnd)
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_CLOSE()
    ON_WM_MOUSEWHEEL()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

FieldFrame::FieldFrame(Field* pField) : m_pField(pField) {}

FieldFrame::~FieldFrame() = default;

bool FieldFrame::CreateWithField(LPCWSTR pszTitle, DWORD dwStyle, CRect rectClient)
{
    if (!CMiniFrameWnd::Create(nullptr, pszTitle, dwStyle, CRect(), m_pField->GetFarm()->GetMainFrameWnd()))
        return false;

    AdjustRectForStyle(rectClient, dwStyle);
    MoveWindow(rectClient);
    EnsureOnScreen();
    if (!m_pField->Create(*this, EdgeNone))
    {
        DestroyWindow();
        return false;
    }
    m_pField->MoveWindow(GetClientRect());
    return true;
}

void FieldFrame::AdjustRectForStyle(CRect& rect, DWORD dwStyle)
{
    ::AdjustWindowRectEx(&rect, dwStyle, FALSE, WS_EX_PALETTEWINDOW);
}

void FieldFrame::EnsureOnScreen()
{
    const CRect rect = GetWindowRect();
    CPoint ptClient;
    ClientToScreen(&ptClient);

    // There is no caption, so what must stay within reach is the shed's band, short of its buttons.
    const Renderer& renderer = *m_pField->GetFarm()->GetRenderer();
    const int nHeight = ptClient.y - rect.top + renderer.GetTabTopMargin() + renderer.GetTitleLength();
    CRect handle(rect.TopLeft(), CSize(std::max(rect.Width() - kBandButtons * nHeight, nHeight), nHeight));
    GAXMoveToNearestMonitor(&handle, nHeight, false);
    MoveWindow(CRect(handle.TopLeft(), rect.Size()));
}

void FieldFrame::SizeField(int cx, int cy)
{
    if (m_pField->m_hWnd)
        m_pField->MoveWindow(0, 0, cx, cy, FALSE);
}

Shed* FieldFrame::FindShed() const
{
    FindFrontPaneVisitor finder;
    m_pField->GetRootPaddock()->Traverse(finder);
    return finder.m_pShed;
}

void FieldFrame::OnNcLButtonDblClk(UINT nHitTest, CPoint)
{
    if (nHitTest != HTCAPTION)
        return;

    Farm& farm = *m_pField->GetFarm();
    const std::vector<Pane*> panes = ContentOf(*m_pField).m_panes;
    std::vector<Pane*> frontPanes;
    std::ranges::copy_if(panes, std::back_inserter(frontPanes), IsInFront);

    for (Pane* pPane : panes)
        pPane->Float(false);
    for (Pane* pPane : frontPanes)
        pPane->BringToFront();
    farm.UpdateLayout();
    farm.Validate();
}

void FieldFrame::OnClose()
{
    Farm& farm = *m_pField->GetFarm();
    for (Pane* pPane : ContentOf(*m_pField).m_panes)
        if (pPane->IsFloating())
            pPane->SetVisible(false, true);
    farm.UpdateLayout();
    farm.Validate();
}

BOOL FieldFrame::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    return GAXMouseWheel::Instance().HandleMessage(nFlags, zDelta, point, *this);
}

// ---- Frame

BEGIN_MESSAGE_MAP(Frame, FieldFrame)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_ENTERSIZEMOVE, &Frame::OnEnterSizeMove)
    ON_MESSAGE(WM_EXITSIZEMOVE, &Frame::OnExitSizeMove)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

Frame::Frame(Farm& farm) : FieldFrame(farm.CreateFloatingField()) {}

BOOL Frame::Create(const CRect& rect)
{
    return CreateWithField(L"DockFrame", FRAME_STYLE, rect);
}

void Frame::AdjustWindowRect(CRect& rect)
{
    AdjustRectForStyle(rect, FRAME_STYLE);
}

int Frame::GetTotalFrameSizeX()
{
    return 2 * ::GetSystemMetrics(SM_CXFRAME) - DOUBLE_BORDER;
}

int Frame::GetTotalFrameSizeY()
{
    return 2 * ::GetSystemMetrics(SM_CYFRAME) - DOUBLE_BORDER;
}

Pane* Frame::FindFrontPane() const
{
    const Shed* pShed = FindShed();
    return pShed ? pShed->GetFrontPane() : nullptr;
}

void Frame::OnSize(UINT nType, int cx, int cy)
{
    FieldFrame::OnSize(nType, cx, cy);
    SizeField(cx, cy);
    if (const Pane* pFront = FindFrontPane(); pFront && !pFront->IsFixedSize(true))
        GetField()->GetRootPaddock()->SetBestSize(CSize(cx, cy));
}

void Frame::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    FieldFrame::OnGetMinMaxInfo(pInfo);
    const Shed* pShed = FindShed();
    if (!pShed)
        return;

    const CSize minimum = pShed->GetMinimumSize();
    const int nHeight = pShed->IsExpanded() ? minimum.cy : pShed->GetTabsRect().Height();
    pInfo->ptMinTrackSize = {minimum.cx + GetTotalFrameSizeX(), nHeight + GetTotalFrameSizeY()};
    if (!pShed->IsExpanded())
        pInfo->ptMaxSize = pInfo->ptMaxTrackSize = pInfo->ptMinTrackSize;
}

BOOL Frame::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    const LPCWSTR pszCursor = RestrictedCursor(nHitTest);
    if (!pszCursor)
        return FieldFrame::OnSetCursor(pWnd, nHitTest, message);

    ::SetCursor(::LoadCursor(nullptr, pszCursor));
    return TRUE;
}

LPCWSTR Frame::RestrictedCursor(UINT nHitTest) const
{
    if (const Pane* pFront = FindFrontPane(); pFront && pFront->IsFixedSize(true))
        return IDC_ARROW;

    const auto* pShed = dynamic_cast<Shed*>(FromHandlePermanent(::GetWindow(GetField()->m_hWnd, GW_CHILD)));
    if (!pShed || pShed->IsExpanded() || nHitTest < HTTOP || nHitTest > HTBOTTOMRIGHT)
        return nullptr;
    return nHitTest == HTTOP || nHitTest == HTBOTTOM ? IDC_ARROW : IDC_SIZEWE;
}

LRESULT Frame::OnEnterSizeMove(WPARAM, LPARAM)
{
    if (Pane* pFront = FindFrontPane())
        pFront->OnEnterSizeMove();
    return 0;
}

LRESULT Frame::OnExitSizeMove(WPARAM, LPARAM)
{
    if (Pane* pFront = FindFrontPane())
        pFront->OnExitSizeMove();
    return 0;
}

void Frame::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTCAPTION)
        return FieldFrame::OnNcLButtonDown(nHitTest, point);

    m_bDragPending = true;
    m_ptAnchor = point;
    SetForegroundWindow();
    SetCapture();
}

void Frame::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    m_bDragPending = false;
    FieldFrame::OnNcLButtonDblClk(nHitTest, point);
}

void Frame::OnMouseMove(UINT, CPoint point)
{
    // Whoever has taken the capture away has had the release too.
    if (::GetCapture() != m_hWnd)
        m_bDragPending = false;

    CPoint ptAnchor = m_ptAnchor;
    ScreenToClient(&ptAnchor);
    const CSize moved = point - ptAnchor;
    if (!m_bDragPending || std::max(std::abs(moved.cx), std::abs(moved.cy)) < kDragThreshold)
        return;

    m_bDragPending = false;
    Field& field = *GetField();
    field.GetFarm()->StartDrag(*field.GetRootPaddock(), ptAnchor, field);
}

void Frame::OnLButtonUp(UINT, CPoint)
{
    if (std::exchange(m_bDragPending, false))
        ::ReleaseCapture();
}

} // namespace GAX::Dock
