// One resize and repaint of a frame with twelve bars in four rows, against moving twelve plain children in a bare
// batch. Both sides use one frame, because two that are alike differ with their order on the screen.

#include "Benchmark.h"

#include <OrvelUI/bars/core/GAXControlBar.h>
#include <OrvelUI/bars/core/GAXDockBar.h>

namespace
{
// Must divide kBars without a remainder, because the row count comes from integer division: 12 / 3
// * 60 puts the pane's top at 240. A part-filled last row would be left out of that and lie under
// the pane.
constexpr int kPerRow = 3;
constexpr int kBars = 12;
constexpr int kThickness = 60;
constexpr int kFirstID = 100;
constexpr CSize kSmall(700, 500);
constexpr CSize kLarge(760, 540);

class RowsFrame : public CFrameWnd
{
public:
    RowsFrame()
    {
        const LPCWSTR pszPlain = AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_BTNFACE));
        Create(nullptr, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, CRect(CPoint(), kSmall));
        m_pane.Create(pszPlain, L"", WS_VISIBLE, CRect(), this, AFX_IDW_PANE_FIRST);
        EnableDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < kBars; ++i)
        {
            // Numbered 112 to 123, after the bars' 100 to 111, and created without WS_VISIBLE, as
            // the frame starts out showing its bars.
            m_plain[i].Create(pszPlain, L"", WS_CLIPSIBLINGS, CRect(), this, kFirstID + kBars + i);
            m_bars[i].Create(kFirstID + i, L"", this, CSize(200, kThickness), TRUE, TRUE, TRUE, WS_VISIBLE | CBRS_TOP);
            m_bars[i].EnableDocking(CBRS_ALIGN_ANY);
            // The first bar of a row docks with no rectangle. The other two dock at the rectangle
            // of the bar before them, moved one pixel to the right, which puts them in its row.
            if (i % kPerRow == 0)
                DockControlBar(&m_bars[i], AFX_IDW_DOCKBAR_TOP);
            else
                DockControlBar(&m_bars[i], AFX_IDW_DOCKBAR_TOP, m_bars[i - 1].GetWindowRect() + CSize(1, 0));
            // Needed after each bar, since the next one reads this bar's window rectangle.
            RecalcLayout();
        }
    }

    ~RowsFrame() override { DestroyWindow(); }

    Work Growing(bool bBars)
    {
        const auto prepare = [this, bBars] {
            m_bBars = bBars;
            // Shows one set of children and hides the other. m_bBars is set first because the
            // resize below lays out by it.
            GetControlBar(AFX_IDW_DOCKBAR_TOP)->ShowWindow(bBars ? SW_SHOWNA : SW_HIDE);
            for (CWnd& plain : m_plain)
                plain.ShowWindow(bBars ? SW_HIDE : SW_SHOWNA);
            ResizeAndPaint(kSmall);
        };
        return {prepare, [this] { ResizeAndPaint(kLarge); }};
    }

private:
    CDockBar* NewDockBar() const override { return new GAXDockBar; }
    // The frame lives on the stack, so the base class must not delete it here.
    void PostNcDestroy() override {}

    void ResizeAndPaint(CSize size)
    {
        MoveWindow(CRect(CPoint(), size));
        // A layout put off until idle time runs here, as no message loop turns inside the timed
        // call.
        if (m_nIdleFlags & idleLayout)
            RecalcLayout();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    void RecalcLayout(BOOL bNotify = TRUE) override
    {
        if (m_bBars)
            return CFrameWnd::RecalcLayout(bNotify);

        // Marks the layout as done, so that ResizeAndPaint does not ask for it a second time.
        m_nIdleFlags = 0;
        const CSize client = GetClientRect().Size();
        const int nLength = client.cx / kPerRow;
        const int nRows = kBars / kPerRow * kThickness;
        HDWP hBatch = ::BeginDeferWindowPos(kBars + 1);
        const auto place = [&](HWND hWnd, int x, int y, int cx, int cy) {
            hBatch = ::DeferWindowPos(hBatch, hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        };
        // Child 4 goes to column 1 of row 1, at x = nLength and y = 60.
        for (int i = 0; i < kBars; ++i)
            place(m_plain[i], i % kPerRow * nLength, i / kPerRow * kThickness, nLength, kThickness);
        place(m_pane, 0, nRows, client.cx, client.cy - nRows);
        ::EndDeferWindowPos(hBatch);
    }

    GAXControlBar m_bars[kBars];
    CWnd m_plain[kBars];
    CWnd m_pane;
    bool m_bBars = true;
};

const Benchmark barResize("bar-resize", 2.5, [] {
    RowsFrame frame;
    return Compare(frame.Growing(true), frame.Growing(false));
});
} // namespace
