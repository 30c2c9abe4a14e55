/*
 * Shows a slider with markers, one of which may be current, and tells the parent when they are
 * added, selected, dragged, released or removed. A marker's m_nPos is its near edge in pixels
 * along the track, while the messages carry a percentage of m_nTrackLength. m_markers owns the
 * markers, and m_pCurrent points at one of them or is null. A message may lead the parent to
 * destroy the window or change the markers, so the input handlers stop once the window is gone.
 * Painting goes through a buffer as large as m_rcExtent.
 */
#include <OrvelUI/controls/values/GAXMarkerCtrl.h>

#include <OrvelKernel/Rounding.h>

#include <algorithm>

namespace
{
constexpr double kWhole = 100;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
} // namespace

IMPLEMENT_DYNCREATE(GAXMarkerCtrl, CWnd)

BEGIN_MESSAGE_MAP(GAXMarkerCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL GAXMarkerCtrl::Create(DWORD dwStyle, const RECT& rc, CWnd* pParent, UINT nID)
{
    if (!CWnd::Create(nullptr, L"", dwStyle | WS_TABSTOP, rc, pParent, nID))
        return FALSE;

    m_rcExtent = CRect(CPoint(), CRect(rc).Size());
    CreateBackBuffer();
    m_bHorizontal = m_rcExtent.Width() > m_rcExtent.Height();
    // Leaves room for a movable marker at the far end, as a position is that of the near edge: a
    // length of 200 with markers 10 wide gives positions 0 to 190.
    m_nTrackLength = GetSliderLength() - m_movableSize.cx;
    AddMarker(0, 0, GAXMarker::Normal, false);
    AddMarker(0, m_nTrackLength, GAXMarker::Current, false);
    return TRUE;
}

void GAXMarkerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_rcExtent.SetRect(0, 0, cx, cy);
    CreateBackBuffer();
}

// ---- The markers

void GAXMarkerCtrl::Add(int nUnused, double dPercent, GAXMarker::State state, bool bMovable)
{
    AddMarker(nUnused, static_cast<int>(dPercent / kWhole * m_nTrackLength), state, bMovable);
}

void GAXMarkerCtrl::AddMarker(int, int nPos, GAXMarker::State state, bool bMovable)
{
    auto pMarker = std::make_unique<GAXMarker>();
    pMarker->m_pOwner = this;
    pMarker->m_bMovable = bMovable;
    pMarker->m_nPos = nPos;
    pMarker->m_nIndex = static_cast<int>(m_markers.size());
    pMarker->m_size = bMovable ? m_movableSize : m_fixedSize;
    m_markers.push_back(std::move(pMarker));

    if (state == GAXMarker::Current)
        SetCurMarker(m_markers.back().get());
    RedrawWindow();
}

// Fixed markers stay, and the search turns away a null or foreign pointer before it is read. When
// the current marker goes, the one before it takes over, or the one after it if the first goes.
void GAXMarkerCtrl::Remove(GAXMarker* pMarker)
{
    if (FindByAddress(pMarker) == m_markers.end() || !pMarker->m_bMovable || !SendCmd(pMarker, MarkerRemoving))
        return;

    // The parent may have added or removed markers meanwhile.
    const auto place = FindByAddress(pMarker);
    if (place == m_markers.end())
        return;

    if (pMarker == m_pCurrent)
    {
        const auto heir = place == m_markers.begin() ? place + 1 : place - 1;
        // Must run before the erase, since it still writes to the state of the marker that is
        // going.
        SetCurMarker(heir == m_markers.end() ? nullptr : heir->get());
    }
    m_markers.erase(place);
    RedrawWindow();
    SendCmd(m_pCurrent, MarkerSelected);
}

void GAXMarkerCtrl::SetCurMarker(GAXMarker* pMarker)
{
    if (m_pCurrent)
        m_pCurrent->m_state = GAXMarker::Normal;
    m_pCurrent = pMarker;
    if (m_pCurrent)
        m_pCurrent->m_state = GAXMarker::Current;
}

// A copy of a marker has an address of its own, so it is looked up by its index instead.
GAXMarkerCtrl::Markers::iterator GAXMarkerCtrl::Find(const GAXMarker& marker)
{
    const auto itself = FindByAddress(&marker);
    return itself != m_markers.end() ? itself : std::ranges::find(m_markers, marker.m_nIndex, &GAXMarker::m_nIndex);
}

GAXMarkerCtrl::Markers::iterator GAXMarkerCtrl::FindByAddress(const GAXMarker* pMarker)
{
    return std::ranges::find(m_markers, pMarker, &std::unique_ptr<GAXMarker>::get);
}

void GAXMarkerCtrl::SetPos(int nPos)
{
    if (m_pCurrent)
        m_pCurrent->m_nPos = nPos;
}

int GAXMarkerCtrl::GetPercent() const
{
    // Cuts the fraction off where SendCmd rounds: position 127 on a track of 190 is 66.8, read
    // here as 66 but sent as 67. A result of -1 means that no marker is current.
    return m_pCurrent ? static_cast<int>(PercentOf(*m_pCurrent)) : -1;
}

void GAXMarkerCtrl::SetPercent(int nPercent)
{
    // The extra pixel makes up for the cut: 33 on a track of 190 is 62.7, cut to 62, which
    // GetPercent would read as 32, while 63 reads as 33. Nothing is redrawn here.
    if (m_pCurrent && m_pCurrent->m_bMovable)
        m_pCurrent->m_nPos = static_cast<int>(nPercent / kWhole * m_nTrackLength) + 1;
}

// The result tells whether this window has survived the message, not what the parent answered. It
// is also true when there is no marker or no parent. After false, no member may be touched.
bool GAXMarkerCtrl::SendCmd(GAXMarker* pMarker, UINT nMessage)
{
    const HWND hParent = ::GetParent(m_hWnd);
    if (!pMarker || !hParent)
        return true;

    const WindowWatch watch(*this);
    ::SendMessage(hParent, nMessage, Kernel::RoundToInt(static_cast<float>(PercentOf(*pMarker))), 0);
    return watch.IsAlive();
}

// ---- Geometry

CPoint GAXMarkerCtrl::PointAt(int nAlong, int nAcross) const
{
    return IsHorizontal() ? CPoint(nAlong, nAcross) : CPoint(nAcross, nAlong);
}

int GAXMarkerCtrl::PosUnder(CPoint pt, int nFurthest) const
{
    // The marker is centred on the mouse. The lower limit is applied last, so a negative
    // nFurthest, from a window shorter than a marker, gives 0.
    return std::max(std::min<int>(Along(pt) - m_movableSize.cx / 2, nFurthest), 0);
}

double GAXMarkerCtrl::PercentOf(const GAXMarker& marker) const
{
    return m_nTrackLength > 0 ? static_cast<double>(marker.m_nPos) / m_nTrackLength * kWhole : 0;
}

CRect GAXMarkerCtrl::BoxOf(const GAXMarker& marker) const
{
    // Halved and doubled as in DrawMarker, so that the box matches the triangle: a width of 9
    // covers 8.
    const int nHalfWidth = marker.m_size.cx / 2;
    return CRect(PointAt(marker.m_nPos, 0), PointAt(marker.m_nPos + 2 * nHalfWidth, marker.m_size.cy));
}

GAXMarkerCtrl::GAXMarker* GAXMarkerCtrl::HitTest(CPoint pt) const
{
    const auto hit = std::ranges::find_if(m_markers, [&](const auto& pMarker) { return BoxOf(*pMarker).PtInRect(pt); });
    return hit == m_markers.end() ? nullptr : hit->get();
}

// ---- Input

void GAXMarkerCtrl::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // The capture is taken even when no marker is hit. OnMouseMove goes by it, so a press beside
    // the markers followed by a move takes the current marker along if it is movable.
    SetCapture();
    SetFocus();
    if (GAXMarker* pHit = HitTest(pt))
    {
        SetCurMarker(pHit);
        RedrawWindow();
        if (!SendCmd(m_pCurrent, MarkerSelected))
            return;
    }
    CWnd::OnLButtonDown(nFlags, pt);
}

void GAXMarkerCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_pCurrent && m_pCurrent->m_bMovable && ::GetCapture() == m_hWnd)
    {
        m_pCurrent->m_nPos = PosUnder(pt, Along(GetClientRect().BottomRight()) - m_movableSize.cx);
        RedrawWindow();
        if (!SendCmd(m_pCurrent, MarkerDragged))
            return;
    }
    CWnd::OnMouseMove(nFlags, pt);
}

void GAXMarkerCtrl::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (!SendCmd(m_pCurrent, MarkerReleased))
        return;

    ::ReleaseCapture();
    CWnd::OnLButtonUp(nFlags, pt);
}

void GAXMarkerCtrl::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    SetFocus();
    AddMarker(0, PosUnder(pt, m_nTrackLength), GAXMarker::Current, true);
    if (SendCmd(m_pCurrent, MarkerAdded) && SendCmd(m_pCurrent, MarkerSelected))
        CWnd::OnLButtonDblClk(nFlags, pt);
}

// Remove does not tell whether the window is still there, so the watch is set around it. A null
// marker is allowed and removes nothing.
bool GAXMarkerCtrl::RemoveAndSurvive(GAXMarker* pMarker)
{
    const WindowWatch watch(*this);
    Remove(pMarker);
    return watch.IsAlive();
}

void GAXMarkerCtrl::OnRButtonDown(UINT nFlags, CPoint pt)
{
    if (RemoveAndSurvive(HitTest(pt)))
        CWnd::OnRButtonDown(nFlags, pt);
}

void GAXMarkerCtrl::OnKeyDown(UINT nKey, UINT nRepeats, UINT nFlags)
{
    if (nKey != VK_DELETE || RemoveAndSurvive(m_pCurrent))
        CWnd::OnKeyDown(nKey, nRepeats, nFlags);
}

void GAXMarkerCtrl::OnSetFocus(CWnd*)
{
    m_bFocused = true;
    RedrawWindow();
}

void GAXMarkerCtrl::OnKillFocus(CWnd*)
{
    m_bFocused = false;
    RedrawWindow();
}

// ---- Painting

void GAXMarkerCtrl::CreateBackBuffer()
{
    CClientDC screen(nullptr);
    m_buffer.emplace(&screen, m_rcExtent, false);
}

BOOL GAXMarkerCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXMarkerCtrl::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcClient = GetClientRect();
    if (!m_buffer) // a subclassed window has had its WM_SIZE before
    {
        m_rcExtent = rcClient;
        CreateBackBuffer();
    }

    CDC& dc = *m_buffer;
    const ScopedSaveDC colours(dc); // those that a marker leaves would tint the next focus rectangle
    dc.FillRect(rcClient, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNFACE)));
    // DrawFocusRect inverts what it finds, so it needs the fresh fill before it.
    if (m_bFocused)
        dc.DrawFocusRect(rcClient);

    for (const auto& pMarker : m_markers)
    {
        if (pMarker.get() != m_pCurrent)
            DrawMarker(dc, *pMarker);
    }
    // Drawn last so that the current marker lies on top of the others.
    if (m_pCurrent)
        DrawMarker(dc, *m_pCurrent);
    paint.BitBlt(0, 0, m_rcExtent.Width(), m_rcExtent.Height(), &dc, 0, 0, SRCCOPY);
}

void GAXMarkerCtrl::DrawMarker(CDC& dc, const GAXMarker& marker) const
{
    const bool bCurrent = marker.m_state == GAXMarker::Current;
    if (marker.m_bMovable)
    {
        const int nHalfWidth = marker.m_size.cx / 2;
        const int nMiddle = marker.m_nPos + nHalfWidth;
        const POINT corners[] = {PointAt(nMiddle + nHalfWidth, 0), PointAt(nMiddle, marker.m_size.cy),
                                 PointAt(nMiddle - nHalfWidth, 0)};
        const ScopedSelect brush(dc, ::GetStockObject(bCurrent ? BLACK_BRUSH : WHITE_BRUSH));
        dc.Polygon(corners, std::size(corners));
    }
    else
    {
        CRect rc = BoxOf(marker);
        dc.FillSolidRect(rc, kBlack);
        rc.DeflateRect(1, 1);
        dc.FillSolidRect(rc, bCurrent ? kBlack : kWhite);
    }
}
