#pragma once

#include <OrvelUI/controls/flyouts/GAXFlyout.h>
#include <OrvelUI/controls/units/GAXSliderCtrl.h>
#include <OrvelUI/controls/values/GAXSlider.h>

#include <memory>

/// A flyout round a GAXSliderCtrl, which closes when the thumb is let go. It reports to a notify window and not to its
/// observers: it passes on the slider's WM_HSCROLL, and posts its command whenever it closes.
class ORVELUI_API GAXSliderCtrlFlyout : public GAXFlyout
{
    DECLARE_DYNAMIC(GAXSliderCtrlFlyout)

public:
    /// The command's identifier is also the slider's.
    GAXSliderCtrlFlyout(BOOL bHorizontal, long nLength, UINT nCommandID, GAXSliderCtrl::SliderStyle style);
    ~GAXSliderCtrlFlyout() override;

    /// In pixels. The slider gets a new window at the next `Flyout`.
    void SetLength(long nLength);
    long GetLength() const { return m_nLength; }
    /// For the next `Flyout`. A maximum of 0 stands for the length.
    void SetRange(int nMin, int nMax);

    GAXSliderCtrl* GetSlider() { return &m_slider; }
    void SetSliderStyle(GAXSliderCtrl::SliderStyle style) { m_slider.SetSliderStyle(style); }

    using GAXFlyout::Flyout;
    /// The notify window is also the parent.
    void Flyout(long x, long y, CWnd* pNotifyWnd, int nPos);

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    HWND m_hNotifyWnd = nullptr;
    GAXSliderCtrl m_slider;
    BOOL m_bHorizontal;
    long m_nLength = 0;
    UINT m_nCommandID;
    int m_nMin = 0;
    int m_nMax = 0;
};

/// A flyout round a GAXSlider, whose scroll messages go to the observers. The slider goes with the flyout's window.
class ORVELUI_API GAXSliderFlyout : public GAXFlyout
{
    DECLARE_DYNAMIC(GAXSliderFlyout)

public:
    GAXSliderFlyout(BOOL bRaisedBorder, BOOL bHideOnRelease) : GAXFlyout(bRaisedBorder, bHideOnRelease, FALSE) {}

    /// Replaces the slider, and fits the flyout to the new one.
    void InitSlider(BOOL bHorizontal, long nLength, long nMin, long nMax, UINT nID);
    /// Null until `InitSlider`.
    GAXSlider* GetSlider() const { return m_pSlider.get(); }

    void Flyout(long x, long y, CWnd* pParent) override;

protected:
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    int Inset() const { return m_bRaisedBorder ? 1 : 0; }

    std::unique_ptr<GAXSlider> m_pSlider;
};
