/*
 * Draws and drives a trackbar itself, with its own thumb, dragging, keys and a tip that follows
 * the drag. Mouse and keys become a position, SetPos stores it, and a posted WM_HSCROLL tells the
 * parent; reflected back, it makes HScroll report the value to the controller. The ranges from
 * AddRange turn positions into values and back. A vertical slider counts from the bottom, which
 * OnWndMsg hides from the other methods. Painting places the channel before the thumb, whose
 * rectangle depends on the offset found there.
 */
#include <OrvelUI/controls/units/GAXSliderCtrl.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelKernel/Rounding.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/resources/controls/UnitsIds.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr int kImageThumbSize = 10;
/// How much longer than the trackbar's thumb the pointer is, at each end.
constexpr int kPointerOverhang = 4;
constexpr int kPointerThickShift = 3;

constexpr int kChannelThickness = 3;
constexpr int kThickChannelGrowth = 4;
constexpr int kThickVerticalGrowth = 2;
constexpr int kFlatChannelThickness = 1;
constexpr int kThickFlatChannelThickness = 5;
constexpr COLORREF kFlatChannelColour = RGB(192, 192, 192);
constexpr COLORREF kPointerOutline = RGB(0, 0, 0);

constexpr int kTipGap = 2;

// In the default rounding mode nearbyint takes 2.5 to 2 and 3.5 to 4.
int RoundTiesToEven(double dValue)
{
    return Kernel::RoundToInt(std::nearbyint(dValue));
}

KTUnit Plain(double dValue)
{
    return {dValue, KTUnit::Internal};
}

/// From the trackbar's thumb to the image. The system's thumb is not in the same place in every release.
CSize ImageThumbOffset()
{
    static const CSize s_offset = [] {
        OSVERSIONINFOW version{sizeof version};
        ::GetVersionExW(&version);
        return version.dwMajorVersion >= 6 && version.dwMinorVersion >= 1 ? CSize(0, -2) : CSize(-3, -2);
    }();
    return s_offset;
}

/// The tip's top left: centred on the thumb, and clear of the slider, above it or to its right.
CPoint TipPlace(const CRect& slider, CPoint ptThumb, CSize tip, bool bVertical)
{
    if (bVertical)
        return {slider.right + kTipGap, std::clamp(ptThumb.y, slider.top, slider.bottom) - tip.cy / 2};
    // The thumb is held to the slider's extent, even if the mouse runs past it. With a slider from
    // 100 to 300 and its top at 50, a thumb at 350 and a tip of 40 by 20 give x = 300 - 20 = 280
    // and y = 50 - 2 - 20 = 28.
    return {std::clamp(ptThumb.x, slider.left, slider.right) - tip.cx / 2, slider.top - kTipGap - tip.cy};
}

void DrawPath(CDC& dc, COLORREF colour, std::initializer_list<POINT> points)
{
    const CPen pen(PS_SOLID, 1, colour);
    const ScopedSelect selected(dc, pen);
    ::Polyline(dc, points.begin(), static_cast<int>(points.size()));
}

void DrawUpwardPointer(CDC& dc, CRect rc, bool bOutline)
{
    if (bOutline)
    {
        // Twice the half keeps both sides equally far from the tip: a width of 11 puts the tip at
        // column 5 and the sides at 0 and 10.
        const int nHalf = rc.Width() / 2;
        const POINT tip{rc.left + nHalf, rc.top};
        const int xRight = rc.left + 2 * nHalf;
        DrawPath(dc, kPointerOutline,
                 {tip,
                  {rc.left, rc.top + nHalf},
                  {rc.left, rc.bottom - 1},
                  {xRight, rc.bottom - 1},
                  {xRight, rc.top + nHalf},
                  tip});
    }

    rc.DeflateRect(1, 1);
    const int nHalf = rc.Width() / 2;
    const int xRight = rc.left + 2 * nHalf;
    const POINT tip{rc.left + nHalf, rc.top};
    const POINT turn{rc.left + 1, rc.bottom - 1};
    // The highlight runs from the tip down the left side, and the shadow from the turn back up the
    // right. Polyline leaves out its last point, so each path draws the one the other omits.
    DrawPath(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT), {tip, {rc.left, rc.top + nHalf}, {rc.left, rc.bottom - 1}, turn});
    DrawPath(dc, ::GetSysColor(COLOR_BTNSHADOW), {turn, {xRight, rc.bottom - 1}, {xRight, rc.top + nHalf}, tip});
}

void DrawLeftwardPointer(CDC& dc, CRect rc, bool bOutline)
{
    if (bOutline)
    {
        const int nHalf = rc.Height() / 2;
        const POINT tip{rc.left, rc.top + nHalf};
        DrawPath(dc, kPointerOutline,
                 {tip,
                  {rc.left + nHalf, rc.top},
                  {rc.right - 1, rc.top},
                  {rc.right - 1, rc.bottom - 1},
                  {rc.left + nHalf, rc.bottom - 1},
                  tip});
    }

    rc.DeflateRect(1, 1);
    const int nHalf = rc.Height() / 2;
    const POINT tip{rc.left, rc.top + nHalf};
    const POINT turn{rc.right - 1, rc.top + 1};
    DrawPath(dc, ::GetSysColor(COLOR_BTNHIGHLIGHT), {tip, {rc.left + nHalf, rc.top}, {rc.right - 1, rc.top}, turn});
    DrawPath(dc, ::GetSysColor(COLOR_BTNSHADOW), {turn, {rc.right - 1, rc.bottom}, {rc.left + nHalf, rc.bottom}, tip});
}
} // namespace

BEGIN_MESSAGE_MAP(GAXSliderCtrl, CSliderCtrl)
    ON_WM_HSCROLL_REFLECT()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXSliderCtrl::OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

void GAXSliderCtrl::OnDestroy()
{
    // A child cannot own a pop-up, so the system would keep the tip until the top-level window goes.
    m_toolTip.DestroyWindow();
    // The object can outlive the window and get a new one, whose first mouse move must not carry
    // on an old drag.
    m_bDragging = false;
    CSliderCtrl::OnDestroy();
}

// ---- Positions and values

BOOL GAXSliderCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Caught as messages, so that SetPos, GetPos and a plain SendMessage, as in DDX_GAXSliderCtrl,
    // see the same positions.
    if (message != TBM_SETPOS && message != TBM_GETPOS)
        return CSliderCtrl::OnWndMsg(message, wParam, lParam, pResult);

    // The trackbar counts from the top.
    const auto mirrored = [this](long long nPos) {
        // Mirroring twice gives the position back: in a range of 10 to 20, the trackbar keeps 12
        // as 18, and 18 is read as 12. The wider type holds the sum of two large limits.
        return IsVertical() ? Clamped(static_cast<long long>(GetRangeMin()) + GetRangeMax() - nPos)
                            : static_cast<int>(nPos);
    };

    if (message == TBM_SETPOS)
        lParam = mirrored(static_cast<int>(lParam));
    LRESULT result = 0;
    // If no handler takes the message, the system's trackbar must get it here, because this method
    // reports it as dealt with.
    if (!CSliderCtrl::OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);

    if (message == TBM_SETPOS)
        RedrawWindow();
    else
        result = mirrored(static_cast<int>(result));
    if (pResult)
        *pResult = result;
    return TRUE;
}

int GAXSliderCtrl::Clamped(long long nPos) const
{
    // The wide argument lets callers add a page or mirror a position without overflow. Should the
    // limits cross, the upper one wins.
    return static_cast<int>(std::min<long long>(std::max<long long>(nPos, GetRangeMin()), GetRangeMax()));
}

void GAXSliderCtrl::SetPos(int nPos)
{
    m_bThumbHidden = false;
    CSliderCtrl::SetPos(nPos);
}

void GAXSliderCtrl::SetValue(double dValue)
{
    m_bThumbHidden = false;
    const int nPos = ValueToInt(dValue);
    if (nPos == GetPos())
        return;
    SetPos(nPos);
    // The controller gets the value as given, not as rounded to a position. With steps of 10 from
    // 0, the value 23 goes to position 2, which IntToValue answers as 20, but 23 is reported.
    ReportToController(Plain(dValue));
}

// Ranges lie end to end and must be added with rising starts, since ValueToInt searches them in
// order. AddRange(0, 1, 10) and AddRange(10, 5, 4) give positions 0 to 14 for the values 0 to 30;
// the examples below use these two.
void GAXSliderCtrl::AddRange(double dStart, double dStep, int nSteps)
{
    m_ranges.push_back({nSteps, dStart, dStep});
    if (m_hWnd)
        SetRange(0, GetRangesMaxPos());
}

int GAXSliderCtrl::GetRangesMaxPos() const
{
    int nSteps = 0;
    for (const SRange& range : m_ranges)
        nSteps += range.nSteps;
    return nSteps;
}

double GAXSliderCtrl::IntToValue(int nPos) const
{
    if (m_ranges.empty())
        return nPos;
    // A position past the last range would send the loop below off the end of the list.
    if (!KT_VERIFY(nPos <= GetRangesMaxPos()))
        return 0.0;

    auto range = m_ranges.begin();
    // Position 12 passes the ten steps of the first range and is step 2 of the second: 2 * 5 + 10
    // = 20. Position 10 stays in the first range, whose end has the value the second starts from.
    for (; nPos > range->nSteps; ++range)
        nPos -= range->nSteps;
    return nPos * range->dStep + range->dStart;
}

int GAXSliderCtrl::ValueToInt(double dValue) const
{
    if (m_ranges.empty())
        return RoundTiesToEven(dValue);
    if (dValue < m_ranges.front().dStart)
        return 0;

    int nBase = 0;
    auto range = m_ranges.begin();
    // The value 20 has reached the second start, so the base is 10, and (20 - 10) / 5 adds 2:
    // position 12.
    for (; range + 1 != m_ranges.end() && dValue >= range[1].dStart; ++range)
        nBase += range->nSteps;
    // Such a range has one value for all its positions, and the first stands for it.
    if (range->dStep == 0)
        return nBase;
    // Steps beyond the range are cut off: 100 would be step 18 but becomes 4, so position 14. A
    // value in a gap between ranges gets the end of the earlier one.
    return nBase + std::min(RoundTiesToEven((dValue - range->dStart) / range->dStep), range->nSteps);
}

void DDX_GAXSliderCtrl(CDataExchange* pDX, int nIDC, int& nPos)
{
    const HWND hSlider = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        nPos = static_cast<int>(::SendMessage(hSlider, TBM_GETPOS, 0, 0));
    }
    else
    {
        ::SendMessage(hSlider, TBM_SETPOS, TRUE, nPos);
        ::RedrawWindow(hSlider, nullptr, nullptr, RDW_INVALIDATE);
    }
}

// ---- The buddy group

void GAXSliderCtrl::HScroll(UINT, UINT)
{
    // The arguments are not needed: the slider moved before the message was posted, and its
    // present position is read.
    if (m_pController)
        ReportToController(RequestValue());
}

void GAXSliderCtrl::UpdateValueFromController(KTUnit value)
{
    // SetPos does not report, so a value from the controller is not sent straight back to it.
    SetPos(ValueToInt(value.GetNumber()));
}

bool GAXSliderCtrl::GetMinValue(KTUnit& minimum) const
{
    minimum = Plain(IntToValue(GetRangeMin()));
    return true;
}

bool GAXSliderCtrl::GetMaxValue(KTUnit& maximum) const
{
    maximum = Plain(IntToValue(GetRangeMax()));
    return true;
}

KTUnit GAXSliderCtrl::RequestValue() const
{
    return Plain(GetValue());
}

// ---- Geometry

void GAXSliderCtrl::GetCorrectChannelRect(CRect* pRect) const
{
    // The common control answers a vertical channel as though it lay flat. The sides are then
    // swapped and the corner kept: (8, 8, 108, 12) becomes (8, 8, 12, 108).
    GetChannelRect(pRect);
    // Some implementations of the trackbar answer an upright channel already.
    if (IsVertical() && pRect->Width() > pRect->Height())
        *pRect = CRect(pRect->TopLeft(), CSize(pRect->Height(), pRect->Width()));
}

CRect GAXSliderCtrl::Channel() const
{
    CRect channel;
    GetCorrectChannelRect(&channel);
    return channel;
}

int GAXSliderCtrl::ChannelLength() const
{
    return IsVertical() ? Channel().Height() : Channel().Width();
}

CRect GAXSliderCtrl::GetThumbRect() const
{
    CRect thumb;
    CSliderCtrl::GetThumbRect(&thumb);
    if (m_style == StyleImageThumb)
    {
        thumb.OffsetRect(ImageThumbOffset());
        return thumb;
    }

    // The offset comes from the last PlaceChannel, so a hit test finds the pointer where it was
    // last painted. The pointer also reaches to the client area's far edge.
    thumb.OffsetRect(0, m_nChannelOffset);
    if (IsVertical())
        return {thumb.left, thumb.top - kPointerOverhang, GetClientRect().right, thumb.bottom + kPointerOverhang};
    return {thumb.left - kPointerOverhang, thumb.top, thumb.right + kPointerOverhang, GetClientRect().bottom};
}

CRect GAXSliderCtrl::GetTrackRect() const
{
    const CRect channel = Channel();
    const int nThickness = kChannelThickness + (IsThickChannel() ? kThickChannelGrowth : 0);
    CRect track = IsVertical() ? CRect(0, channel.top, nThickness, channel.bottom)
                               : CRect(channel.left, 0, channel.right, nThickness);
    track.DeflateRect(1, 1);
    return track;
}

int GAXSliderCtrl::ConvertPointToPos(CPoint pt) const
{
    const int nLength = ChannelLength();
    if (nLength == 0)
        return GetRangeMin();

    // Measured from the bottom when vertical, to match the mirrored positions.
    const int nAlong = IsVertical() ? Channel().bottom - pt.y : pt.x - Channel().left;
    // With a channel from 10 to 210 and a range of 0 to 100, x = 60 gives 50 * 100 / 200 = 25. A
    // point beyond the channel gives a position outside the range, which the trackbar limits when
    // it is set.
    return AdjustForStick(Kernel::RoundToInt(nAlong * Span() / nLength + GetRangeMin()));
}

CPoint GAXSliderCtrl::ConvertPosToPoint(int nPos) const
{
    // The way back, without sticking: position 25 of 0 to 100 lies 0.25 * 200 = 50 pixels along,
    // at x = 60. An empty range puts it at the start.
    const double dFraction = Span() == 0 ? 0 : (static_cast<double>(nPos) - GetRangeMin()) / Span();
    const int nAlong = Kernel::RoundToInt(dFraction * ChannelLength());
    const CRect channel = Channel();
    if (IsVertical())
        return {(channel.left + channel.right) / 2, channel.bottom - nAlong};
    return {channel.left + nAlong, (channel.top + channel.bottom) / 2};
}

int GAXSliderCtrl::AdjustForStick(int nPos) const
{
    if (m_stickies.empty() || (m_bCanOverrideStickies && ::GetAsyncKeyState(VK_SHIFT) < 0) || ChannelLength() < 1)
        return nPos;

    const double dPositionsPerPixel = Span() / ChannelLength();
    for (const Sticky& sticky : m_stickies)
    {
        // Tolerances are in pixels. With 100 positions on 200 pixels, a tolerance of 6 covers 3
        // positions, so a sticky at 50 catches 47 to 53. The first match wins, even if a later one
        // is nearer.
        if (std::abs(static_cast<double>(nPos) - sticky.nPos) <= std::nearbyint(sticky.nTolerance * dPositionsPerPixel))
            return sticky.nPos;
    }
    return nPos;
}

// ---- The mouse and the keyboard

void GAXSliderCtrl::InformParentOfChange(UINT nCode) const
{
    // Posted, so the parent's handler runs after the caller has finished with the slider. A
    // vertical slider sends WM_HSCROLL too, which has room for 16 bits of the position.
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::PostMessage(hParent, WM_HSCROLL, MAKEWPARAM(nCode, GetPos()), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXSliderCtrl::StartDrag(CPoint ptScreen)
{
    ScreenToClient(&ptScreen);
    OnLButtonDown(MK_LBUTTON, ptScreen);
}

void GAXSliderCtrl::OnLButtonDown(UINT, CPoint pt)
{
    const CRect thumb = GetThumbRect();
    if (::GetFocus() != m_hWnd)
    {
        // Taking the focus runs other windows' handlers, and one may destroy this window.
        const WindowWatch watch(*this);
        SetFocus();
        if (!watch.IsAlive())
            return;
    }

    if (!m_bDragging)
    {
        // Only the place along the slider counts, so a press beside the thumb takes hold of it
        // too.
        const bool bOnThumb =
            IsVertical() ? thumb.top <= pt.y && pt.y < thumb.bottom : thumb.left <= pt.x && pt.x < thumb.right;
        // Keeps the thumb from jumping when it is taken off centre: pressed at 63 with its
        // position at 60, the offset is 3, which each move takes off again. A press elsewhere
        // brings the thumb to the mouse.
        m_dragOffset = bOnThumb ? CSize(pt - ConvertPosToPoint(GetPos())) : CSize();
        if (!bOnThumb)
            SetPos(ConvertPointToPos(pt));
    }

    // Brings the moves and the release here even when the mouse leaves the slider.
    SetCapture();
    m_bDragging = true;
    CreateToolTipIfWanted();
    ShowTip(true);
    // Without this the tip would show its placeholder, or the last drag's value, until the first move. Placed before
    // it is shown, it would be placed again by the system.
    MoveTip(pt - m_dragOffset, GetPos());
    InformParentOfChange(SB_THUMBTRACK);
    RedrawWindow();
}

void GAXSliderCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (!m_bDragging)
    {
        CSliderCtrl::OnMouseMove(nFlags, pt);
        RedrawWindow();
        return;
    }

    pt -= m_dragOffset;
    SetPos(ConvertPointToPos(pt));
    InformParentOfChange(SB_THUMBTRACK);
    // The tip goes with the mouse but shows the position the slider took, after sticking and
    // limiting.
    MoveTip(pt, GetPos());
}

void GAXSliderCtrl::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (!m_bDragging)
        return CSliderCtrl::OnLButtonUp(nFlags, pt);

    // Comes before the release, which sends WM_CAPTURECHANGED; OnCaptureChanged then finds no drag
    // to end.
    EndDrag();
    ::ReleaseCapture();
    InformParentOfChange(SB_THUMBTRACK);
    InformParentOfChange(SB_THUMBPOSITION);
}

void GAXSliderCtrl::OnCaptureChanged(CWnd* pNewOwner)
{
    // Another window has taken the mouse. The drag ends at the position reached, and the parent
    // gets no closing message.
    if (m_bDragging && pNewOwner != this)
        EndDrag();
}

void GAXSliderCtrl::EndDrag()
{
    m_bDragging = false;
    ShowTip(false);
}

void GAXSliderCtrl::OnKeyDown(UINT nChar, UINT nRepeat, UINT nFlags)
{
    // The keys handled here are kept from the trackbar, which would move the thumb a second time.
    const auto goTo = [this](long long nPos, UINT nCode) {
        SetPos(Clamped(nPos));
        InformParentOfChange(nCode);
    };

    const long long nPos = GetPos();
    switch (nChar)
    {
    case VK_PRIOR:
        // Steps are multiplied by Sign(), while Home and End go to the limits whatever it is. goTo
        // cuts off a step past a limit.
        return goTo(nPos - Sign() * GetPageSize(), SB_LINEUP);
    case VK_NEXT:
        return goTo(nPos + Sign() * GetPageSize(), SB_LINEDOWN);
    case VK_LEFT:
    case VK_UP:
        return goTo(nPos - Sign() * GetLineSize(), SB_LINEUP);
    case VK_RIGHT:
    case VK_DOWN:
        return goTo(nPos + Sign() * GetLineSize(), SB_LINEDOWN);
    case VK_HOME:
        return goTo(GetRangeMin(), SB_THUMBPOSITION);
    case VK_END:
        return goTo(GetRangeMax(), SB_THUMBPOSITION);
    default:
        return CSliderCtrl::OnKeyDown(nChar, nRepeat, nFlags);
    }
}

void GAXSliderCtrl::OnKeyUp(UINT nChar, UINT nRepeat, UINT nFlags)
{
    // The codes of the eight keys that move the thumb lie together.
    if (nChar >= VK_PRIOR && nChar <= VK_DOWN)
        InformParentOfChange(SB_ENDSCROLL);
    else
        CSliderCtrl::OnKeyUp(nChar, nRepeat, nFlags);
}

void GAXSliderCtrl::OnTimer(UINT_PTR nTimer)
{
    CSliderCtrl::OnTimer(nTimer);
    RedrawWindow();
}

// ---- The tracking tip

void GAXSliderCtrl::SetTrackingTip(CString strFormat)
{
    // The format gets one argument, a double, in MoveTip. Before the window exists only the wish
    // is kept, and the first drag creates the tip.
    m_strTipFormat = std::move(strFormat);
    m_bTrackingTip = true;
    CreateToolTipIfWanted();
}

void GAXSliderCtrl::CreateToolTipIfWanted()
{
    // The tip goes with the window, which a host or a flyout may destroy and create again.
    if (m_bTrackingTip && m_hWnd && !m_toolTip.m_hWnd)
        CreateToolTip();
}

TOOLINFO GAXSliderCtrl::Tool() const
{
    // Every version of the common controls accepts this size. Placed anywhere else, the tip would be moved off the
    // slider by the system, away from the thumb.
    return {TTTOOLINFOW_V2_SIZE, TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE, m_hWnd, reinterpret_cast<UINT_PTR>(m_hWnd)};
}

void GAXSliderCtrl::CreateToolTip()
{
    // If this fails the handle stays null, so ShowTip and MoveTip do nothing and the next drag
    // tries again.
    if (!m_toolTip.CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr))
        return;
    m_toolTip.SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    TOOLINFO tool = Tool();
    tool.lpszText = const_cast<LPWSTR>(L"Hello!");
    m_toolTip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}

void GAXSliderCtrl::ShowTip(bool bShow)
{
    TOOLINFO tool = Tool();
    if (m_toolTip.m_hWnd)
        m_toolTip.SendMessage(TTM_TRACKACTIVATE, bShow, reinterpret_cast<LPARAM>(&tool));
}

void GAXSliderCtrl::MoveTip(CPoint pt, int nPos)
{
    if (!m_toolTip.m_hWnd)
        return;

    // The text goes first, since some implementations of the tip redraw it only when it is placed.
    const CString text = CString::Formatted(m_strTipFormat, IntToValue(nPos));
    TOOLINFO tool = Tool();
    tool.lpszText = const_cast<LPWSTR>(text.GetString());
    m_toolTip.SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&tool));

    ClientToScreen(&pt);
    // Measured after the text is set, since the size depends on it.
    const LRESULT bubble = m_toolTip.SendMessage(TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool));
    const CPoint place = TipPlace(GetWindowRect(), pt, CSize(LOWORD(bubble), HIWORD(bubble)), IsVertical());
    m_toolTip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(place.x, place.y));
}

// ---- Painting

void GAXSliderCtrl::SetSliderStyle(SliderStyle style)
{
    m_style = style;
    m_pThumbImage = style == StyleImageThumb ? GAXLoadPng(IDR_GAX_SLIDER_THUMB) : Kernel::CPtr<KTBitmap>();
}

void GAXSliderCtrl::HideThumb()
{
    // Lasts until SetPos or SetValue, and drags and keys go through SetPos too.
    if (!m_bThumbHidden)
        Invalidate();
    m_bThumbHidden = true;
}

BOOL GAXSliderCtrl::OnEraseBkgnd(CDC*)
{
    // Paint covers the whole client area from a buffer, and erasing first would flicker.
    return TRUE;
}

void GAXSliderCtrl::OnPaint()
{
    CPaintDC paint(this);
    Paint(paint);
}

LRESULT GAXSliderCtrl::OnPrintClient(WPARAM hDC, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(hDC)))
        Paint(*pDC);
    return 0;
}

void GAXSliderCtrl::Paint(CDC& target)
{
    const CRect client = GetClientRect();
    GAXMemoryDC dc(&target, client, true);
    DrawBackground(&dc);

    // Must come before GetThumbRect, which adds the offset set here.
    CRect channel = PlaceChannel();
    if (DrawBorder() && m_style == StyleImageThumb)
    {
        dc.FillSolidRect(channel, kFlatChannelColour);
    }
    else if (DrawBorder())
    {
        dc.Draw3dRect(channel, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        // Leaves the inside of the border for OnPaintChannel; a channel 3 pixels thick keeps 1.
        channel.DeflateRect(1, 1);
    }
    if (!channel.IsRectEmpty())
        OnPaintChannel(&dc, channel);

    if (!m_bThumbHidden)
    {
        CRect thumb = GetThumbRect();
        // The pointer runs to the client area's edge, which in a small window can lie before its
        // start.
        thumb.NormalizeRect();
        DrawThumb(&dc, thumb);
    }
    if (m_bShowFocus && ::GetFocus() == m_hWnd)
        dc.DrawFocusRect(client);
}

CRect GAXSliderCtrl::PlaceChannel()
{
    CRect channel = Channel();
    const bool bThick = IsThickChannel();
    if (IsVertical())
    {
        channel.InflateRect(bThick ? kThickVerticalGrowth : 0, 0);
    }
    else if (m_style == StyleImageThumb)
    {
        const int nThickness = bThick ? kThickFlatChannelThickness : kFlatChannelThickness;
        // In a client area 24 high the channel lies at 11 to 12, or at 9 to 14 when thick.
        channel.top = (GetClientRect().Height() - nThickness) / 2;
        channel.bottom = channel.top + nThickness;
    }
    else
    {
        channel.top = 0;
        channel.bottom = kChannelThickness;
        channel.InflateRect(0, bThick ? kThickChannelGrowth : 0);
    }

    // A thick channel for the pointer grows from 0 to 3 into -4 to 7, partly above the client
    // area. Moved down by 4 it lies at 0 to 11, and GetThumbRect moves the pointer by as much.
    m_nChannelOffset = std::max<int>(-channel.top, 0);
    channel.OffsetRect(0, m_nChannelOffset);
    return channel;
}

void GAXSliderCtrl::DrawBackground(CDC* pDC) const
{
    const CRect client = GetClientRect();
    const CWnd* pParent = GetParent();
    const KTStyleClass& skin = KTStyleClass::GetInstance()["studio"]["control"]["slider"];

    // By name, since the controls do not depend on the docking framework.
    if (pParent && skin.IsBackgroundAvailable() && pParent->IsKindOf("Pane"))
    {
        skin.DrawBackground(pDC, client);
        return;
    }

    // The buffer starts black, and a parent need not paint anything.
    ::FillRect(*pDC, client, ::GetSysColorBrush(COLOR_BTNFACE));
    if (GAXThemeManager::Instance().IsXPThemed())
    {
        ::DrawThemeParentBackground(m_hWnd, *pDC, GetClientRect());
    }
    else if (const HWND hParent = HandleOf(pParent))
    {
        const LRESULT brush = ::SendMessage(hParent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(pDC->m_hDC),
                                            reinterpret_cast<LPARAM>(hParent));
        // If the parent answers no brush, the fill above stays.
        if (brush)
            ::FillRect(*pDC, client, reinterpret_cast<HBRUSH>(brush));
    }
}

void GAXSliderCtrl::OnPaintChannel(CDC* pDC, const CRect&) const
{
    // Sent, not posted, since the DC is Paint's buffer and is gone once painting ends.
    if (const HWND hParent = ::GetParent(m_hWnd); hParent && m_bOwnerDrawTrack)
        ::SendMessage(hParent, WM_SLIDERPAINTCHANNEL, GetDlgCtrlID(), reinterpret_cast<LPARAM>(pDC));
}

void GAXSliderCtrl::DrawThumb(CDC* pDC, const CRect& rect) const
{
    if (m_style != StyleImageThumb)
        return DrawPointer(*pDC, rect);
    if (!KT_VERIFY(m_pThumbImage))
        return;

    // A slim trackbar's own thumb can be shorter than the image, which would then be cut off at the far end.
    const CRect client = GetClientRect();
    // In a client area 100 wide, a thumb at 94 is drawn from 90 to 100.
    const int x = IsVertical() ? rect.left : std::min(rect.left, client.right - kImageThumbSize);
    const int y = IsVertical() ? std::min(rect.top, client.bottom - kImageThumbSize) : rect.top;
    m_pThumbImage->BlendToDevice(pDC, x, y, kImageThumbSize, kImageThumbSize);
}

void GAXSliderCtrl::DrawPointer(CDC& dc, CRect rect) const
{
    const int nShift = IsThickChannel() ? kPointerThickShift : 0;
    if (IsVertical())
    {
        rect.right += nShift;
        DrawLeftwardPointer(dc, rect, IsWindowEnabled());
    }
    else
    {
        rect.top += nShift;
        // A disabled slider's pointer loses the outline and keeps its highlight and shadow.
        DrawUpwardPointer(dc, rect, IsWindowEnabled());
    }
}
