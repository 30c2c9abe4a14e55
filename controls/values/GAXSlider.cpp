/*
 * Implements a slider that draws its own groove and thumb and converts between mouse coordinates,
 * places on the track and logical positions. A press or a drag goes to MoveThumbTo, which turns
 * the mouse's place into a position, repaints, and then tells the parent window and the
 * controller. Drawing and hit testing both go the other way through ThumbPoint, so they agree on
 * where the thumb is. The track length follows the client size and underlies every conversion.
 * Notified code may destroy the slider, so handlers that go on afterwards check first that the
 * window is alive.
 */
#include <OrvelUI/controls/values/GAXSlider.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kThickness = 16;
/// The room before the track and after it.
constexpr int kTrackMargin = 7;
/// The place of the mouse that stands for the start of the track.
constexpr int kMouseOrigin = 8;

constexpr int kGrooveRow = 5;
constexpr int kGrooveColumn = 9;
constexpr int kGrooveThickness = 2;

/// The thumb lies below a horizontal groove and to the left of a vertical one, and points at it.
constexpr int kTipRow = 8;
constexpr int kTipColumn = 7;
/// From the tip to the base, and from the middle of the base to its ends.
constexpr int kThumbDepth = 5;
/// How far to either side each line of the thumb takes the mouse, from the tip on. The tip itself does not.
constexpr int kThumbReach[kThumbDepth + 1] = {-1, 1, 2, 3, 5, 5};

constexpr COLORREF kBlack = RGB(0, 0, 0);

CRect WindowOfLength(long nLength, BOOL bHorizontal)
{
    return bHorizontal ? CRect(0, 0, nLength, kThickness) : CRect(0, 0, kThickness, nLength);
}

/// Carries a part of one whole over to another. The ratio has single precision, which decides where a value lands.
double Rescale(double dPart, double dWhole, double dOtherWhole)
{
    // Truncation means that a value need not survive the trip there and back. With a range of 0 to
    // 100 and 86 pixels of track, position 50 lies at 50 / 100 * 85 = 42, and place 42 reads back
    // as 49.
    return std::trunc(static_cast<float>(dPart / dWhole) * dOtherWhole);
}

bool IsLeftButtonDown()
{
    return ::GetKeyState(VK_LBUTTON) < 0;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXSlider, CWnd)

BEGIN_MESSAGE_MAP(GAXSlider, CWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXSlider::OnPrintClient)
END_MESSAGE_MAP()

GAXSlider::GAXSlider(UINT nID, BOOL bHorizontal, long nLength)
    : m_rcCreate(WindowOfLength(nLength + 2 * kTrackMargin, bHorizontal)), m_nID(nID), m_bHorizontal(bHorizontal),
      m_nTrackLength(nLength)
{
}

BOOL GAXSlider::Create(const CWnd* pParent, CPoint pt)
{
    return CWnd::Create(nullptr, L"GAXSlider", WS_CHILD | WS_VISIBLE, CRect(pt, m_rcCreate.Size()),
                        const_cast<CWnd*>(pParent), m_nID);
}

BOOL GAXSlider::Create(const CWnd* pParent, CPoint pt, UINT nID, BOOL bHorizontal, long nLength)
{
    m_nID = nID;
    m_bHorizontal = bHorizontal;
    m_nTrackLength = nLength;
    // The length is that of the whole window here, whereas the constructor adds the margins to it.
    m_rcCreate = WindowOfLength(nLength, bHorizontal);
    return Create(pParent, pt);
}

void GAXSlider::PreSubclassWindow()
{
    // A dialog item has had its WM_SIZE by now.
    CWnd::PreSubclassWindow();
    FitTo(GetClientRect().Size());
}

void GAXSlider::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    FitTo(CSize(cx, cy));
}

void GAXSlider::FitTo(CSize size)
{
    m_rcClient = CRect(CPoint(), size);
    // The margins come off both ends: a horizontal slider 100 wide has 86 pixels of track. A very
    // short window makes this zero or negative, which the conversions and DrawGroove allow for.
    m_nTrackLength = (m_bHorizontal ? size.cx : size.cy) - 2 * kTrackMargin;
}

// ---- The value

void GAXSlider::SetRange(long nMin, long nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    m_nPos = std::max(m_nPos, nMin);
}

void GAXSlider::GetRange(long& nMin, long& nMax) const
{
    nMin = m_nMin;
    nMax = m_nMax;
}

void GAXSlider::SetPos(long nPos)
{
    // A position outside the range is ignored, not moved to the nearest end.
    if (nPos < m_nMin || nPos > m_nMax)
        return;

    m_nPos = nPos;
    RedrawWindow();
}

long GAXSlider::SliderPosFromLogicalPos(long nPos) const
{
    // Either case would divide by zero, or leave no second place to move to.
    if (m_nMax == m_nMin || m_nTrackLength <= 1)
        return 0;

    // Double keeps the differences below from overflowing for a range as wide as a long.
    const double dMin = m_nMin;
    return static_cast<long>(Rescale(nPos - dMin, m_nMax - dMin, m_nTrackLength - 1));
}

long GAXSlider::LogicalPosFromSliderPos(long nSliderPos) const
{
    if (m_nTrackLength <= 1)
        return m_nMin;

    const double dMin = m_nMin;
    return static_cast<long>(dMin + Rescale(nSliderPos, m_nTrackLength - 1, m_nMax - dMin));
}

void GAXSlider::UpdateValueFromController(KTUnit value)
{
    // The fraction goes before the test, so 100.7 still counts as 100 at a maximum of 100. The
    // test also ensures that the value fits a long before the cast.
    const double dPos = std::trunc(value.GetNumber());
    if (dPos >= m_nMin && dPos <= m_nMax)
        SetPos(static_cast<long>(dPos));
}

bool GAXSlider::GetMinValue(KTUnit& minimum) const
{
    minimum = KTUnit(m_nMin, KTUnit::Internal);
    return true;
}

bool GAXSlider::GetMaxValue(KTUnit& maximum) const
{
    maximum = KTUnit(m_nMax, KTUnit::Internal);
    return true;
}

KTUnit GAXSlider::RequestValue() const
{
    return KTUnit(m_nPos, KTUnit::Internal);
}

void GAXSlider::SendCurrentValue() const
{
    // The parent handles the scroll message before SendScroll returns and may destroy the slider,
    // so m_nPos is not read again until the watch says it is alive.
    const WindowWatch watch(*this);
    SendScroll(SB_THUMBPOSITION);
    if (watch.IsAlive())
        ReportToController(KTUnit(m_nPos, KTUnit::Internal));
}

void GAXSlider::SendEndValue() const
{
    SendScroll(SB_ENDSCROLL);
}

// Built like the native scroll messages: the code in the low word, the position in the high word,
// which holds 16 bits, and the slider's handle to tell the parent who sent it.
void GAXSlider::SendScroll(UINT nCode) const
{
    ::SendMessage(::GetParent(m_hWnd), m_bHorizontal ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(nCode, m_nPos),
                  reinterpret_cast<LPARAM>(m_hWnd));
}

// ---- The mouse

void GAXSlider::OnMouseMove(UINT nFlags, CPoint pt)
{
    const WindowWatch watch(*this);
    if (IsLeftButtonDown())
        MoveThumbTo(pt);
    else
        WatchForLeaving(pt);
    // MoveThumbTo may have notified code that destroyed the window.
    if (!watch.IsAlive())
        return;

    // The thumb looks different when hot, so a repaint is due just when that changes.
    if (const BOOL bHot = InThumbnail(pt); bHot != m_bHot)
    {
        m_bHot = bHot;
        RedrawWindow();
    }
    CWnd::OnMouseMove(nFlags, pt);
}

void GAXSlider::OnLButtonDown(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonDown(nFlags, pt);
    // Hovering may have taken the capture already.
    if (!HasCapture())
        SetCapture();
    MoveThumbTo(pt);
}

void GAXSlider::OnLButtonUp(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonUp(nFlags, pt);
    // On the thumb the capture stays for hovering. Elsewhere it is given up, and the next move
    // inside the slider takes it again.
    if (HasCapture() && !InThumbnail(pt))
    {
        ::ReleaseCapture();
        RedrawWindow();
    }
    // Comes last, since the parent may destroy the slider while handling it.
    SendEndValue();
}

// The slider holds the capture for as long as the mouse is over it, so that it sees the mouse go.
void GAXSlider::WatchForLeaving(CPoint pt)
{
    const bool bInside = m_rcClient.PtInRect(pt);
    // Inside with the capture, or outside without it, nothing has to change.
    if (bInside == HasCapture())
        return;

    if (bInside)
        SetCapture();
    else
        ::ReleaseCapture();
    RedrawWindow();
}

void GAXSlider::MoveThumbTo(CPoint pt)
{
    const long nAlong = (m_bHorizontal ? pt.x : pt.y) - kMouseOrigin;
    // Places run from 0 to the track length less one: on 86 pixels, mouse place 8 gives 0, and 93
    // or beyond gives 85. The lower bound is applied last, so a track without length gives 0.
    const long nSliderPos = std::max(std::min(nAlong, m_nTrackLength - 1), 0L);
    // Places are compared, not values. As several values can share a pixel, a click where the
    // thumb already stands leaves the exact position alone and sends nothing.
    if (nSliderPos == SliderPosFromLogicalPos(m_nPos))
        return;

    m_nPos = LogicalPosFromSliderPos(nSliderPos);
    // Repainted before sending, because the slider may not outlive the notification.
    RedrawWindow();
    SendCurrentValue();
}

// Maps a point given relative to the tip, along the track and away from the groove, to client
// coordinates. Depth grows downwards on a horizontal slider and to the left on a vertical one, so
// both share one shape. A horizontal thumb at place 42 has its tip at (49, 8).
CPoint GAXSlider::ThumbPoint(int nAlong, int nDepth) const
{
    const int nPlace = kTrackMargin + SliderPosFromLogicalPos(m_nPos) + nAlong;
    return m_bHorizontal ? CPoint(nPlace, kTipRow + nDepth) : CPoint(kTipColumn - nDepth, nPlace);
}

BOOL GAXSlider::InThumbnail(CPoint pt) const
{
    const CSize fromTip = pt - ThumbPoint(0, 0);
    const int nAlong = m_bHorizontal ? fromTip.cx : fromTip.cy;
    const int nDepth = m_bHorizontal ? fromTip.cy : -fromTip.cx;
    // The depth is tested first, as it indexes the table. At the tip the reach of -1 lets no
    // distance through.
    return nDepth >= 0 && nDepth <= kThumbDepth && std::abs(nAlong) <= kThumbReach[nDepth];
}

// ---- Painting

BOOL GAXSlider::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXSlider::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXSlider::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC);
    return 0;
}

void GAXSlider::Paint(CDC& target)
{
    GAXMemoryDC dc(&target, m_rcClient, true);
    dc.FillSolidRect(m_rcClient, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(m_rcClient, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    DrawGroove(dc);
    DrawThumb(dc);
}

void GAXSlider::DrawGroove(CDC& dc) const
{
    if (m_nTrackLength <= 0)
        return;

    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if (m_bHorizontal)
    {
        dc.FillSolidRect(kTrackMargin, kGrooveRow, m_nTrackLength, kGrooveThickness, highlight);
        dc.FillSolidRect(kTrackMargin + 1, kGrooveRow + 1, m_nTrackLength - 1, 1, kBlack);
    }
    else
    {
        dc.FillSolidRect(kGrooveColumn, kTrackMargin, kGrooveThickness, m_nTrackLength, kBlack);
        dc.FillSolidRect(kGrooveColumn, kTrackMargin, 1, m_nTrackLength - 1, highlight);
    }
}

void GAXSlider::DrawThumb(CDC& dc) const
{
    // The key state alone would also be true for a press that began in another window, hence the
    // capture.
    if (m_bHot || (HasCapture() && IsLeftButtonDown()))
    {
        for (int nDepth = 0; nDepth <= kThumbDepth; ++nDepth)
        {
            // A rectangle leaves out its right and bottom edges, so one is added to both. The line
            // at depth n is then 2n + 1 pixels long, from 1 at the tip to 11 at the base.
            const CRect rcLine(ThumbPoint(-nDepth, nDepth), ThumbPoint(nDepth, nDepth) + CSize(1, 1));
            dc.FillSolidRect(rcLine, kBlack);
        }
    }
    else
    {
        const CPoint tip = ThumbPoint(0, 0);
        const POINT outline[] = {tip, ThumbPoint(kThumbDepth, kThumbDepth), ThumbPoint(-kThumbDepth, kThumbDepth), tip};
        dc.Polyline(outline, std::size(outline));
    }
}
