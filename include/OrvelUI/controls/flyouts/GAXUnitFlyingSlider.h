#pragma once

#include <OrvelUI/controls/flyouts/GAXSliderFlyout.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <vector>

/// A small arrow button beside a unit edit, its buddy. A press opens a horizontal slider just below it, with the thumb
/// under the button at the current value, and a drag down into the slider slides the value; the release closes it.
///
/// Positions stand for values either by ranges of steps, or in whole steps of the output unit from the minimum. While
/// the user slides, the buddy edit shows each value, and tells its parent at once or after a quiet interval. The
/// button's parent gets WM_VSCROLL as from a spin: SB_THUMBPOSITION while the thumb moves and SB_ENDSCROLL at the end,
/// with the slider's position and the button's window.
class ORVELUI_API GAXUnitFlyingSlider : public GAXUnitSpin
{
    DECLARE_DYNAMIC(GAXUnitFlyingSlider)

public:
    using SRange = GAXSliderCtrl::SRange;

    /// The length of the slider is in pixels. `bSendEnter` has the buddy edit take an Enter when the slider closes.
    explicit GAXUnitFlyingSlider(int nLength = 100, int bFrame = 1, int bSendEnter = 0,
                                 GAXSliderCtrl::SliderStyle style = GAXSliderCtrl::StyleStandard);
    ~GAXUnitFlyingSlider() override;

    /// Ranges of steps and sticky values reach the slider at the first press only: what changes later has no effect.
    /// An equal range is not added twice.
    void AddRange(double dStart, double dStep, int nSteps);
    /// The index of an equal range, or -1.
    int FindRange(const SRange& range) const;
    void ClearRanges();
    int GetRangeCount() const { return static_cast<int>(m_ranges.size()); }
    /// A value that catches the thumb within so many pixels.
    void AddStickyValue(double dValue, int nTolerance);
    /// Whether Shift lets the thumb pass the sticky values.
    void SetCanOverrideStickys(bool bCanOverride) { GetSlider()->SetCanOverrideStickys(bCanOverride); }

    void SetFlyoutLength(int nLength);
    /// Milliseconds of quiet before the buddy edit tells its parent of the value; 0 tells at once.
    void SetUpdateInterval(int nMilliseconds) { m_nUpdateInterval = nMilliseconds; }
    void SetSendEnter(int bSendEnter) { m_bSendEnter = bSendEnter; }
    /// Whether the buddy edit is left without the focus when the slider closes.
    void IgnoreBuddyFocus(bool bIgnore) { m_bIgnoreBuddyFocus = bIgnore; }
    bool IsIgnoreBuddyFocus() const { return m_bIgnoreBuddyFocus; }
    /// Whether the slider has taken over the drag.
    int IsSliding() const { return m_bSliding; }

    GAXSliderCtrl* GetSlider() { return m_flyout.GetSlider(); }
    void SetSliderStyle(GAXSliderCtrl::SliderStyle style) { m_flyout.SetSliderStyle(style); }

protected:
    /// One step of the output unit, in the output unit.
    double IncrementSize() const;
    void HandOverRangesAndStickies();
    void Paint(CDC& dc) override;
    GAXUnitEdit* BuddyEdit() const;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnEnable(BOOL bEnable);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTimer(UINT_PTR nTimer);
    void OnFlyoutClosed();

    GAXSliderCtrlFlyout m_flyout;
    int m_bActive = 0;
    int m_bHover = 0;
    int m_bSliding = 0;
    /// A handle, since the window may be gone by the end of the drag.
    HWND m_hPreviousFocus = nullptr;
    std::vector<SRange> m_ranges;
    std::vector<double> m_stickyValues;
    std::vector<int> m_stickyTolerances;
    int m_bEnabledButton = 1;
    int m_bFrame;
    int m_bSendEnter;
    int m_bHandedOver = 0;
    bool m_bIgnoreBuddyFocus = false;
    int m_nTotalPositions = 0;
    int m_nLength;
    int m_nUpdateInterval = 0;

    DECLARE_MESSAGE_MAP()

private:
    /// Where the flyout opens for a press, on screen.
    CRect FlyoutRect(CPoint ptPress, int nThumbOffset) const;
    KTUnit ValueAt(int nPos) const;
    /// Puts the button back at rest, without telling the buddy.
    void EndPress();

    /// A value went to the buddy edit without notice, and the timer is to make up for it.
    bool m_bSetSilently = false;
};
