#pragma once

#include <OrvelUI/controls/flyouts/GAXSliderFlyout.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

/// A unit spin split in two: flat up and down arrows on the left, and on the right an arrow button that opens a
/// horizontal slider below the control, its middle at the control's left edge. The slider moves the value in whole
/// steps of the output unit from the minimum; its parent hears WM_VSCROLL as from a flying slider.
class ORVELUI_API GAXUnitSliderSpin : public GAXUnitSpin
{
    DECLARE_DYNAMIC(GAXUnitSliderSpin)

public:
    /// The slider's length in pixels.
    explicit GAXUnitSliderSpin(int nLength = 200);
    ~GAXUnitSliderSpin() override;

    void SetFlyoutLength(long nLength) { m_flyout.SetLength(nLength); }
    GAXSliderCtrl* GetSlider() { return m_flyout.GetSlider(); }
    int IsSliding() const { return m_bSliding; }

protected:
    enum : int
    {
        PartSlider = 3
    };

    /// The arrows take the left half and 2 pixels more, the slider's button the rest.
    void CalcRects();
    void Paint(CDC& dc) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnFlyoutClosed();

    GAXSliderCtrlFlyout m_flyout;
    RECT m_rcUp{};
    RECT m_rcDown{};
    RECT m_rcSlider{};
    int m_nPressedPart = PartNone;
    int m_bSliding = 0;
    /// The model's minimum, and the internal size of one step of the output unit, at the last press.
    double m_dMinimum = 0.0;
    double m_dSliderStep = 0.0;
    /// A handle, since the window may be gone by the end of the drag.
    HWND m_hPreviousFocus = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void OpenSlider(CPoint pt);
    /// Puts the slider's button back at rest, without telling the buddy.
    void EndPress();
};
