/*
 * Runs a spin control with two stacked arrows on the left and a third on the right that opens a
 * pop-up slider. The stacked arrows are left to the window's default handling, while the third
 * goes through OpenSlider. m_nPressedPart tells which part is held, and its slider state lasts
 * until EndPress, not until the mouse button is released. OpenSlider stores the minimum and step
 * for the press, and OnHScroll uses the same two to turn positions back into values.
 */
#include <OrvelUI/controls/flyouts/GAXUnitSliderSpin.h>

#include <OrvelFramework/DC.h>

#include "FlyingSupport.h"

using namespace FlyingSupport;

namespace
{
// The constructor gives this to the flyout and the message map ties it to OnFlyoutClosed, so both
// must use the same number.
constexpr UINT kFlyoutID = 1;
/// The arrows reach this far past the middle.
constexpr int kArrowsPastMiddle = 2;
/// Between the control's foot and the slider's top.
constexpr int kFlyoutGap = 2;
} // namespace

IMPLEMENT_DYNAMIC(GAXUnitSliderSpin, GAXUnitSpin)

BEGIN_MESSAGE_MAP(GAXUnitSliderSpin, GAXUnitSpin)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_HSCROLL()
    ON_COMMAND(kFlyoutID, &GAXUnitSliderSpin::OnFlyoutClosed)
END_MESSAGE_MAP()

GAXUnitSliderSpin::GAXUnitSliderSpin(int nLength) : m_flyout(TRUE, nLength, kFlyoutID, GAXSliderCtrl::StyleStandard) {}

GAXUnitSliderSpin::~GAXUnitSliderSpin()
{
    m_flyout.DestroyWindow();
}

// A client area of 40 by 21 splits at x = 22: the up arrow is 10 high, the down arrow takes the
// remaining 11, and the slider's arrow covers x from 22 to 40 at full height.
void GAXUnitSliderSpin::CalcRects()
{
    const CRect rc = GetClientRect();
    const int nSplit = rc.Width() / 2 + kArrowsPastMiddle;
    m_rcUp = CRect(0, 0, nSplit, rc.Height() / 2);
    m_rcDown = CRect(0, rc.Height() / 2, nSplit, rc.Height());
    m_rcSlider = CRect(nSplit, 0, rc.Width(), rc.Height());
}

void GAXUnitSliderSpin::OnSize(UINT nType, int cx, int cy)
{
    GAXUnitSpin::OnSize(nType, cx, cy);
    CalcRects();
}

// ---- Painting

void GAXUnitSliderSpin::Paint(CDC& dc)
{
    CalcRects();
    DrawFlatArrow(dc, m_rcUp, DFCS_SCROLLUP, m_nPressedPart == PartUp);
    DrawFlatArrow(dc, m_rcDown, DFCS_SCROLLDOWN, m_nPressedPart == PartDown);
    DrawFlatArrow(dc, m_rcSlider, DFCS_SCROLLRIGHT, m_nPressedPart == PartSlider);
}

// ---- The press and the drag

void GAXUnitSliderSpin::OnLButtonDown(UINT, CPoint pt)
{
    // While the slider is open, further presses are ignored; EndPress resets the part.
    if (m_nPressedPart == PartSlider)
        return;

    CalcRects();
    if (::PtInRect(&m_rcSlider, pt))
        return OpenSlider(pt);

    if (::PtInRect(&m_rcUp, pt))
        m_nPressedPart = PartUp;
    else if (::PtInRect(&m_rcDown, pt))
        m_nPressedPart = PartDown;
    else
        m_nPressedPart = PartNone;
    m_bPressed = TRUE;
    Invalidate();
    // Passes the press on to the window's own procedure, which this handler has otherwise
    // replaced.
    Default();
}

void GAXUnitSliderSpin::OpenSlider(CPoint pt)
{
    const WindowWatch watch(*this);
    m_nPressedPart = PartSlider;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    const CSize size = m_flyout.GetCreateDim().Size();
    // The flyout is centred on the client area's left edge: at a width of 200 it starts at -100.
    // InWorkArea then has the last word on the place.
    CRect rect(CPoint(-size.cx / 2, m_rcSlider.bottom + kFlyoutGap), size);
    ClientToScreen(&rect);
    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    rect = InWorkArea(rect, ptScreen);

    // The former focus is kept so that OnHScroll can restore it. The focus change may destroy this
    // window, so nothing below runs before the check.
    m_hPreviousFocus = ::SetFocus(m_hWnd);
    if (!watch.IsAlive())
        return;

    // Raising zero by one increment of the output unit gives the size of that increment in
    // internal units.
    KTUnit step(0, KTUnit::Internal);
    step.Increment(m_outputUnit);
    m_dSliderStep = step.GetNumber();
    m_dMinimum = m_min.GetNumber();
    // Both quotients are truncated. From 0 to 10 in steps of 3 the range is 0 to 3, and a value of
    // 7 opens at position 2, which stands for 6.
    m_flyout.SetRange(0, Truncated(Quotient(m_max.GetNumber() - m_dMinimum, m_dSliderStep)));
    // The capture brings moves outside the control to OnMouseMove, which watches for the pointer
    // to reach the flyout.
    SetCapture();
    m_flyout.Flyout(rect.left, rect.top, this, Truncated(Quotient(m_value.GetNumber() - m_dMinimum, m_dSliderStep)));
    // A flyout that could not be made, or found no room among the open ones, will never close to end the press.
    if (watch.IsAlive() && !::IsWindowVisible(m_flyout.m_hWnd))
        EndPress();
}

void GAXUnitSliderSpin::OnMouseMove(UINT nFlags, CPoint pt)
{
    GAXUnitSpin::OnMouseMove(nFlags, pt);
    if (m_nPressedPart != PartSlider || m_bSliding || !m_flyout.m_hWnd)
        return;

    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    if (m_flyout.GetWindowRect().PtInRect(ptScreen))
    {
        // The capture has to go before StartDrag, or the mouse messages would keep coming here.
        // m_bSliding then stops later moves from starting the drag again.
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        m_bSliding = 1;
        GetSlider()->StartDrag(ptScreen);
    }
}

void GAXUnitSliderSpin::OnLButtonUp(UINT, CPoint)
{
    // Releasing the button over the slider's arrow gives up the capture but leaves the part
    // pressed, because the flyout stays open.
    if (m_nPressedPart == PartSlider)
    {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return;
    }
    if (m_nPressedPart == PartNone)
        return;

    m_nPressedPart = PartNone;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    m_bPressed = FALSE;
    Invalidate();
    Default();
}

// ---- What the slider reports

void GAXUnitSliderSpin::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const WindowWatch watch(*this);
    const UINT nForward = ForwardedScrollCode(nSBCode);
    if (nSBCode == SB_THUMBPOSITION && ::IsWindow(m_hPreviousFocus))
        ::SetFocus(m_hPreviousFocus);
    if (!watch.IsAlive())
        return;

    // The position is read from the slider itself; the message's nPos is merely passed on to the
    // parent. With no slider window it counts as 0.
    const int nSliderPos = GetSlider()->m_hWnd ? GetSlider()->GetPos() : 0;
    KTUnit measurement;
    // With a minimum of 10 and a step of 0.5, position 4 gives 12 in internal units.
    measurement.SetNumber(nSliderPos * m_dSliderStep + m_dMinimum);
    GAXUnitCtrl::SetValue(measurement, true);

    // Only the edit's copy goes through the output unit and back; the control keeps the number as
    // computed.
    KTUnit shown = measurement;
    shown.Convert(m_outputUnit);
    shown.Convert(KTUnit::Internal);
    if (auto* pEdit = dynamic_cast<GAXUnitEdit*>(GetBuddy()))
        pEdit->SetValue(shown, true);
    if (!watch.IsAlive())
        return;

    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_VSCROLL, MAKEWPARAM(nForward, nPos), reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXUnitSliderSpin::EndPress()
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_nPressedPart = PartNone;
    m_bSliding = 0;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void GAXUnitSliderSpin::OnFlyoutClosed()
{
    // EndPress redraws at once and may release the capture, so the window is checked again before
    // its buddy is looked up.
    const WindowWatch watch(*this);
    EndPress();
    if (CWnd* pBuddy = watch.IsAlive() ? GetBuddy() : nullptr)
        pBuddy->SetFocus();
}
