/*
 * Runs an arrow button that opens a pop-up slider and turns the slider's positions into unit
 * values for the control, its buddy edit and its parent. A press works out range, position and
 * place, opens the flyout and holds the capture until the pointer reaches it, when the drag passes
 * to the slider. From then on OnHScroll takes the reports, and OnFlyoutClosed ends the press. With
 * ranges the slider maps positions to values; without them position n stands for the minimum plus
 * n increments in the output unit. Calls that reach other windows may destroy this one, so
 * handlers check a WindowWatch after them.
 */
#include <OrvelUI/controls/flyouts/GAXUnitFlyingSlider.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMonitors.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include "FlyingSupport.h"

#include <algorithm>
#include <cmath>

using namespace FlyingSupport;

namespace
{
/// The flyout's command, which it posts when it closes, and the slider's identifier.
constexpr UINT kFlyoutID = 1;
// Restarted by each report while m_nUpdateInterval is not zero, so it fires once the slider has
// been still for that long.
constexpr UINT_PTR kQuietTimer = 1;
constexpr int kThemedArrowInset = 1;
constexpr int kThemedClipInset = 2;
constexpr int kClassicArrowInset = 2;
} // namespace

IMPLEMENT_DYNAMIC(GAXUnitFlyingSlider, GAXUnitSpin)

BEGIN_MESSAGE_MAP(GAXUnitFlyingSlider, GAXUnitSpin)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_HSCROLL()
    ON_WM_TIMER()
    ON_COMMAND(kFlyoutID, &GAXUnitFlyingSlider::OnFlyoutClosed)
END_MESSAGE_MAP()

GAXUnitFlyingSlider::GAXUnitFlyingSlider(int nLength, int bFrame, int bSendEnter, GAXSliderCtrl::SliderStyle style)
    : GAXUnitSpin(1), m_flyout(TRUE, nLength, kFlyoutID, style), m_bFrame(bFrame), m_bSendEnter(bSendEnter),
      m_nLength(nLength)
{
}

GAXUnitFlyingSlider::~GAXUnitFlyingSlider()
{
    // The body runs before the members are destroyed, so the flyout's window goes while m_flyout
    // is still whole.
    m_flyout.DestroyWindow();
}

// ---- Settings

void GAXUnitFlyingSlider::AddRange(double dStart, double dStep, int nSteps)
{
    const SRange range{nSteps, dStart, dStep};
    // Adding a range a second time changes neither the list nor the total.
    if (FindRange(range) >= 0)
        return;
    m_ranges.push_back(range);
    m_nTotalPositions += nSteps;
}

// Gives the index of an equal range, or -1. The doubles are compared exactly, so steps of 0.3 and
// 0.1 + 0.2 count as different ranges.
int GAXUnitFlyingSlider::FindRange(const SRange& range) const
{
    const auto it = std::ranges::find_if(m_ranges, [&](const SRange& other) {
        return other.nSteps == range.nSteps && other.dStart == range.dStart && other.dStep == range.dStep;
    });
    return it == m_ranges.end() ? -1 : static_cast<int>(it - m_ranges.begin());
}

// Empties the control's own list. The slider holds its own copies once HandOverRangesAndStickies
// has run, and these are not touched here.
void GAXUnitFlyingSlider::ClearRanges()
{
    m_ranges.clear();
    m_nTotalPositions = 0;
}

// The two lists run in parallel: entry n of one belongs to entry n of the other. Values become
// slider positions only on the first press, because the conversion needs the ranges, the minimum
// and the output unit.
void GAXUnitFlyingSlider::AddStickyValue(double dValue, int nTolerance)
{
    m_stickyValues.push_back(dValue);
    m_stickyTolerances.push_back(nTolerance);
}

void GAXUnitFlyingSlider::SetFlyoutLength(int nLength)
{
    if (nLength == m_nLength)
        return;
    m_nLength = nLength;
    m_flyout.SetLength(nLength);
}

// ---- Measures

double GAXUnitFlyingSlider::IncrementSize() const
{
    return IncrementOf(m_value.GetUnit(), m_outputUnit);
}

// Null before the window exists, without a buddy, and for a buddy of another class, so callers
// must test the result.
GAXUnitEdit* GAXUnitFlyingSlider::BuddyEdit() const
{
    return m_hWnd ? dynamic_cast<GAXUnitEdit*>(GetBuddy()) : nullptr;
}

void GAXUnitFlyingSlider::HandOverRangesAndStickies()
{
    GAXSliderCtrl& slider = *GetSlider();
    // The ranges go first, since the slider's range count decides below how a sticky value is
    // turned into a position.
    for (const SRange& range : m_ranges)
        slider.AddRange(range.dStart, range.dStep, range.nSteps);

    const double dIncrement = IncrementSize();
    const double dLeast = m_min.GetValue(m_outputUnit);
    for (size_t n = 0; n < m_stickyValues.size(); ++n)
    {
        // Without ranges the value is read in the output unit: with a minimum of 10 and an
        // increment of 0.5, a sticky value of 12 becomes position 4.
        const int nPos = slider.GetRangesCount() > 0 ? slider.ValueToInt(m_stickyValues[n])
                                                     : RoundedHalfUp(Quotient(m_stickyValues[n] - dLeast, dIncrement));
        slider.AddStickyPos(nPos, m_stickyTolerances[n]);
    }
    m_bHandedOver = 1;
}

// The inverse of the position arithmetic in OnLButtonDown. The slider's ranges yield internal
// units, which are converted; without ranges, a minimum of 10 and an increment of 0.5 turn
// position 4 into 12 output units.
KTUnit GAXUnitFlyingSlider::ValueAt(int nPos) const
{
    const GAXSliderCtrl& slider = *const_cast<GAXUnitFlyingSlider*>(this)->GetSlider();
    if (slider.GetRangesCount() > 0)
    {
        KTUnit value(slider.IntToValue(nPos), KTUnit::UnitId(KTUnit::Internal));
        value.Convert(m_outputUnit);
        return value;
    }
    return KTUnit(m_min.GetValue(m_outputUnit) + nPos * IncrementSize(), m_outputUnit);
}

CRect GAXUnitFlyingSlider::FlyoutRect(CPoint ptPress, int nThumbOffset) const
{
    CRect rect(CPoint(0, 0), m_flyout.GetCreateDim().Size());
    // Moving the flyout left by the thumb's offset brings the thumb near the button, whatever the
    // current value. An offset of 50 puts the left edge at -50 in client coordinates, just under
    // the button.
    rect.OffsetRect(-nThumbOffset, GetClientRect().bottom);
    ClientToScreen(&rect);
    return InWorkArea(rect, ptPress);
}

// ---- The press and the drag

void GAXUnitFlyingSlider::OnLButtonDown(UINT, CPoint pt)
{
    // The flag stays set while the flyout is open, even after the mouse button is released, so a
    // second press does not open it again.
    if (m_bActive)
        return;
    m_bActive = 1;
    if (!m_bHandedOver)
        HandOverRangesAndStickies();

    const WindowWatch watch(*this);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    // Ranges added after the first press never reach the slider, so its own list is the one that counts.
    const GAXSliderCtrl& slider = *GetSlider();
    const bool bRanges = slider.GetRangesCount() > 0;
    const int nTotal = slider.GetRangesMaxPos();
    const double dIncrement = IncrementSize();
    const double dLeast = m_min.GetValue(m_outputUnit);

    int nPos = 0;
    int nMax = 0;
    int nOffset = 0;
    if (bRanges)
    {
        nPos = slider.ValueToInt(m_value.GetNumber());
        nMax = nTotal;
        // With a length of 200, position 5 of 20 gives an offset of 50. An empty set of ranges
        // gives 0 and avoids the division.
        nOffset = nTotal != 0 ? m_nLength * nPos / nTotal : 0;
    }
    else
    {
        const double dSpan = m_max.GetNumber() - m_min.GetNumber();
        nOffset = RoundedHalfUp(Quotient((m_value.GetNumber() - m_min.GetNumber()) * m_nLength, dSpan));
        // Truncation keeps the last position from passing the maximum: a span of 10 with an
        // increment of 3 gives positions 0 to 3, the last standing for 9. The current position is
        // cut down in the same way.
        nMax = Truncated(Quotient(m_max.GetValue(m_outputUnit) - dLeast, dIncrement));
        nPos = Truncated(Quotient(m_value.GetValue(m_outputUnit) - dLeast, dIncrement));
    }

    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    const CRect rect = FlyoutRect(ptScreen, nOffset);

    // The former focus is kept for OnHScroll, which gives it back when the thumb is released.
    // Changing the focus runs other windows' handlers, hence the check that follows.
    m_hPreviousFocus = ::SetFocus(m_hWnd);
    if (!watch.IsAlive())
        return;
    // With the capture, moves outside the button still arrive here, so OnMouseMove can notice the
    // pointer reaching the flyout.
    SetCapture();

    m_flyout.SetRange(0, nMax);
    m_flyout.Flyout(rect.left, rect.top, this, nPos);
    // A flyout that could not be made, or found no room among the open ones, will never close to end the press.
    if (watch.IsAlive() && !::IsWindowVisible(m_flyout.m_hWnd))
        EndPress();
}

void GAXUnitFlyingSlider::OnMouseMove(UINT nFlags, CPoint pt)
{
    // A leave request is used up by the WM_MOUSELEAVE it brings, so it is made again on every
    // move.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&request);
    GAXUnitSpin::OnMouseMove(nFlags, pt);

    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    // During the capture, moves also come from outside the button; asking for the window under the
    // pointer keeps those from counting as hover.
    if (::WindowFromPoint(ptScreen) == m_hWnd && !m_bHover)
    {
        m_bHover = 1;
        Invalidate();
    }

    // Hands the drag to the slider once in a press, which m_bSliding ensures. The capture is
    // released first, so that it no longer draws the mouse messages here.
    if (m_bActive && !m_bSliding && m_flyout.m_hWnd && m_flyout.GetWindowRect().PtInRect(ptScreen))
    {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        m_bSliding = 1;
        GetSlider()->StartDrag(ptScreen);
    }
}

void GAXUnitFlyingSlider::OnMouseLeave()
{
    m_bHover = 0;
    m_nHotPart = PartNone;
    Invalidate();
}

void GAXUnitFlyingSlider::OnLButtonUp(UINT, CPoint)
{
    // Releasing the capture sends WM_CAPTURECHANGED, whose handlers may do away with this window.
    // The press itself goes on: m_bActive stays set until EndPress.
    const WindowWatch watch(*this);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (GAXUnitEdit* pEdit = watch.IsAlive() ? BuddyEdit() : nullptr)
        pEdit->SetValue(m_value, true);
}

// ---- What the slider reports

void GAXUnitFlyingSlider::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // The message carries 16 bits of the position, so that a long slider's 65535 would read as the -1 of no position.
    int nPosition = static_cast<int>(nPos);
    if (GetSlider()->m_hWnd && GetSlider()->GetRangeMax() > SHRT_MAX)
        nPosition = GetSlider()->GetPos();
    if (nPosition == -1)
        return;

    const WindowWatch watch(*this);
    const UINT nForward = ForwardedScrollCode(nSBCode);
    // SB_THUMBPOSITION marks the end of a drag. The window that had the focus may have gone since
    // the press, so it is tested first.
    if (nSBCode == SB_THUMBPOSITION && ::IsWindow(m_hPreviousFocus))
        ::SetFocus(m_hPreviousFocus);
    if (!watch.IsAlive())
        return;

    const KTUnit measurement = ValueAt(nPosition);
    GAXUnitCtrl::SetValue(measurement, true);
    if (GAXUnitEdit* pEdit = watch.IsAlive() ? BuddyEdit() : nullptr)
    {
        // Without an interval the edit notifies at once. With one it is set silently, and
        // m_bSetSilently records that OnTimer still owes the notification.
        pEdit->SetValue(measurement, m_nUpdateInterval == 0);
        m_bSetSilently = m_nUpdateInterval != 0;
    }
    if (!watch.IsAlive())
        return;
    // Setting a timer that is already running starts it afresh: with an interval of 300 ms,
    // reports at 0, 100 and 200 ms lead to one tick at about 500 ms.
    if (m_nUpdateInterval != 0)
        SetTimer(kQuietTimer, static_cast<UINT>(m_nUpdateInterval), nullptr);

    // The parent hears WM_VSCROLL, as it would from a spin button. The message has room for 16
    // bits of the position, so 70000 arrives as 4464.
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_VSCROLL, MAKEWPARAM(nForward, nPosition), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXUnitFlyingSlider::OnTimer(UINT_PTR nTimer)
{
    if (nTimer != kQuietTimer)
        return GAXUnitSpin::OnTimer(nTimer);

    // A Windows timer repeats until it is killed, and one tick is wanted for each pause.
    KillTimer(kQuietTimer);
    GAXUnitEdit* pEdit = BuddyEdit();
    if (!pEdit)
        return;

    KTUnit shown;
    pEdit->GetValue(shown);
    // If the edit still shows the silently set value, only the notification is missing; if it
    // shows something else, the value is set again with notification.
    const bool bSilent = m_bSetSilently && shown == m_value;
    m_bSetSilently = false;
    // The edit has the value already, so it would not speak of it again.
    if (bSilent)
        NotifyAsEdit(*pEdit, NM_UNITEDIT_STEP);
    else
        pEdit->SetValue(m_value, true);
}

// Shared by a flyout that failed to open and one that closed. It leaves the focus alone, and the
// redraw comes last so that it shows the cleared flags.
void GAXUnitFlyingSlider::EndPress()
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bActive = 0;
    m_bSliding = 0;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Answers the kFlyoutID command. The button is drawn as released before the buddy gets the focus
// or the Return key.
void GAXUnitFlyingSlider::OnFlyoutClosed()
{
    const WindowWatch watch(*this);
    EndPress();

    CWnd* pBuddy = watch.IsAlive() ? GetBuddy() : nullptr;
    if (!pBuddy)
        return;
    const WindowWatch buddy(*pBuddy);
    if (!m_bIgnoreBuddyFocus)
        pBuddy->SetFocus();
    if (m_bSendEnter && buddy.IsAlive())
        pBuddy->SendMessage(WM_KEYDOWN, VK_RETURN);
}

// ---- Window

int GAXUnitFlyingSlider::OnCreate(CREATESTRUCT* pCreate)
{
    if (CSpinButtonCtrl::OnCreate(pCreate) == -1)
        return -1;
    InitControl();
    return 0;
}

void GAXUnitFlyingSlider::OnEnable(BOOL bEnable)
{
    CSpinButtonCtrl::OnEnable(bEnable);
    m_bEnabled = bEnable;
    // Paint reads this flag for the disabled look.
    m_bEnabledButton = bEnable;
}

void GAXUnitFlyingSlider::Paint(CDC& dc)
{
    CRect rc = GetClientRect();
    GAXThemeManager& themes = GAXThemeManager::Instance();
    const HTHEME hSpin = themes.GetTheme(*this, L"SPIN");
    const HTHEME hEdit = themes.GetTheme(*this, L"EDIT");
    // The frame comes from the edit theme and the arrow from the spin theme; if either is missing,
    // the classic drawing below does both.
    if (hSpin && hEdit)
    {
        if (m_bFrame)
            ::DrawThemeBackground(hEdit, dc, EP_EDITTEXT, ETS_NORMAL, rc, nullptr);
        int nState = UPHZS_NORMAL;
        if (!m_bEnabledButton)
            nState = UPHZS_DISABLED;
        else if (m_bHover)
            nState = UPHZS_HOT;
        else if (m_bActive)
            nState = UPHZS_PRESSED;
        CRect rcArrow = rc;
        rcArrow.DeflateRect(kThemedArrowInset, kThemedArrowInset);
        // The clip is one pixel tighter than the arrow's rectangle on each side, which cuts off
        // the themed button's outermost ring.
        CRect rcClip = rc;
        rcClip.DeflateRect(kThemedClipInset, kThemedClipInset);
        ::DrawThemeBackground(hSpin, dc, SPNP_UPHORZ, nState, rcArrow, rcClip);
        return;
    }

    // Without a frame of its own the button lies over an edit's end, whose frame shows round the arrow.
    if (m_bFrame)
        dc.DrawEdge(rc, EDGE_SUNKEN, BF_RECT);
    rc.DeflateRect(kClassicArrowInset, kClassicArrowInset);
    UINT nState = DFCS_SCROLLRIGHT;
    if (m_bActive)
        nState |= DFCS_PUSHED;
    if (!m_bEnabledButton)
        nState |= DFCS_INACTIVE;
    dc.DrawFrameControl(rc, DFC_SCROLL, nState);
}
