/*
 * Times a progress bar filled step by step against the system's bar. Both go through the same
 * Fill, so the timed calls differ only in the control.
 */
#include "Benchmark.h"

#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

namespace
{
constexpr int kSteps = 1000;

template <class Bar>
void Fill(Bar& bar)
{
    bar.SetPos(0);
    for (int n = 0; n < kSteps; ++n)
        bar.StepIt();
    bar.UpdateWindow();
}

const Benchmark progressStep("progress-step", 1.5, [] {
    const HostWindow host;
    CWnd* pParent = CWnd::FromHandle(host);

    // With one colour it is drawn by the theme, as the system's bar is.
    GAXProgressCtrl bar;
    bar.Create(pParent, WS_VISIBLE, CRect(10, 10, 410, 30));
    bar.SetProgressColour(RGB(0, 0, 255));
    bar.SetRange(0, kSteps);

    CProgressCtrl systemBar;
    systemBar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 410, 60), pParent, 1);
    systemBar.SetRange(0, kSteps);
    // The system's bar steps by 10 unless told otherwise, and 1000 steps would then wrap round the
    // range about ten times.
    systemBar.SetStep(1);

    return Compare([&] { Fill(bar); }, [&] { Fill(systemBar); });
});
} // namespace
