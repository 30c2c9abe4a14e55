#include "Benchmark.h"

#include <OrvelUI/controls/units/GAXSliderCtrl.h>

namespace
{
constexpr CSize kSliderSize(300, 24);
constexpr int kMaxPos = 1000;
constexpr int kSteps = 50;
constexpr int kStepPixels = 4;

/// Grips the thumb, drags it along and back with a repaint at each step, and lets go.
void Drag(CSliderCtrl& slider)
{
    CRect thumb;
    slider.GetThumbRect(&thumb);
    const auto send = [&](UINT message, int nStep) {
        const CPoint pt = thumb.CenterPoint() + CSize(nStep * kStepPixels, 0);
        slider.SendMessage(message, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        slider.UpdateWindow();
        // One posts its notifications and the other sends them.
        for (MSG posted; ::PeekMessage(&posted, nullptr, WM_HSCROLL, WM_HSCROLL, PM_REMOVE);)
            ::DispatchMessage(&posted);
    };

    send(WM_LBUTTONDOWN, 0);
    for (int n = 1; n <= 2 * kSteps; ++n)
        send(WM_MOUSEMOVE, n <= kSteps ? n : 2 * kSteps - n);
    send(WM_LBUTTONUP, 0);
    ::GdiFlush();
}

const Benchmark sliderDrag("slider-drag", 1.5, [] {
    const HostWindow host;
    GAXSliderCtrl slider;
    CSliderCtrl trackbar;
    slider.Create(WS_VISIBLE, CRect(CPoint(10, 10), kSliderSize), CWnd::FromHandle(host), 1);
    trackbar.Create(WS_VISIBLE, CRect(CPoint(10, 50), kSliderSize), CWnd::FromHandle(host), 2);
    slider.SetRange(0, kMaxPos, TRUE);
    trackbar.SetRange(0, kMaxPos, TRUE);
    return Compare([&] { Drag(slider); }, [&] { Drag(trackbar); });
});
} // namespace
