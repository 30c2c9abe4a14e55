/*
 * Times a status bar that changes one pane's text and repaints in full, against the system's
 * status bar at the same width and height. The two sit apart in one host window. Each side counts
 * its own rounds, so both go through the same texts in turn.
 */
#include "Benchmark.h"

#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/bars/status/GAXStatusBar.h>

namespace
{
constexpr int kPanes = 16;
constexpr int kWidth = 1200;
constexpr int kPaneWidth = kWidth / kPanes;
/// The pane whose text changes.
constexpr int kChanging = 5;

const wchar_t* TextAt(int nRound)
{
    // The text differs from one round to the next, so that no call sets the text already there:
    // round 1 gives page 12, round 2 page 13.
    return nRound % 2 ? L"Saving page 12" : L"Saving page 13";
}

void Repaint(CWnd& bar)
{
    bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

const Benchmark statusPaint("status-paint", 2.0, [] {
    const HostWindow host(kWidth, 200);
    CWnd* pParent = CWnd::FromHandle(host);

    GAXStatusBar bar;
    bar.CreateEx(pParent, 0, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 1);
    bar.SetIndicators(nullptr, kPanes);
    for (int i = 0; i < kPanes; ++i)
    {
        bar.SetPaneInfo(i, 0, SBPS_NORMAL, kPaneWidth - GAXStatusBar::kPaneMargins - 2);
        bar.SetPaneText(i, CString::Formatted(L"Pane %d", i + 1));
    }
    const int cy = bar.CalcFixedLayout(TRUE, TRUE).cy;
    bar.MoveWindow(0, 0, kWidth, cy);

    CStatusBarCtrl systemBar;
    // Without these CCS styles the bar would move itself to the parent's bottom edge and ignore
    // this rectangle.
    systemBar.Create(WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE, CRect(0, 100, kWidth, 100 + cy), pParent,
                     2);
    int edges[kPanes];
    for (int i = 0; i < kPanes; ++i)
    {
        edges[i] = (i + 1) * kPaneWidth;
        systemBar.SetText(CString::Formatted(L"Pane %d", i + 1), i, 0);
    }
    systemBar.SetParts(kPanes, edges);

    int nLibrary = 0;
    int nSystem = 0;
    return Compare(
        [&] {
            bar.SetPaneText(kChanging, TextAt(++nLibrary));
            Repaint(bar);
        },
        [&] {
            systemBar.SetText(TextAt(++nSystem), kChanging, 0);
            Repaint(systemBar);
        });
});
} // namespace
