/*
 * Times one small drag step of a splitter bar between two pages full of controls, against moving
 * and repainting such pages by hand. NewDialogPage builds the pages for both sides. Each side
 * keeps its own direction flag and reverses it on each call, so the boundary goes back and forth
 * by kStep instead of drifting one way for as long as Compare calls. Both steps end with an
 * immediate repaint and a GDI flush, so that the drawing is counted in the time.
 */
#include "Benchmark.h"

#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>

#include <array>
#include <memory>

namespace
{
constexpr int kPages = 8;
constexpr int kControls = 30;
constexpr int kPageHeight = 110;
constexpr int kMinHeight = 60;
constexpr int kWidth = 260;
/// The bar dragged lies between these two pages.
constexpr int kAbove = 3;
constexpr int kStep = 4;

/// A page as a dialog has it: rows of labels, fields and buttons.
CWnd* NewDialogPage(CWnd& parent, UINT nID)
{
    auto* pPage = new CWnd;
    pPage->Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, kWidth, kPageHeight), &parent,
                  nID);
    static constexpr std::array<LPCWSTR, 3> kClasses{L"STATIC", L"EDIT", L"BUTTON"};
    for (int i = 0; i < kControls; ++i)
    {
        // Three columns 84 apart and rows 22 apart: control 7 is in column 1 of row 2, at (88,
        // 48).
        const CRect rc(CPoint(4 + (i % 3) * 84, 4 + (i / 3) * 22), CSize(80, 20));
        // The controls need no objects: they die with the page.
        ::CreateWindowExW(0, kClasses[i % 3], L"Depth", WS_CHILD | WS_VISIBLE | (i % 3 == 1 ? WS_BORDER : 0), rc.left,
                          rc.top, rc.Width(), rc.Height(), pPage->m_hWnd, reinterpret_cast<HMENU>(INT_PTR{100 + i}),
                          nullptr, nullptr);
    }
    return pPage;
}

const Benchmark splitterDrag("splitter-drag", 2.0, [] {
    const HostWindow host;
    CWnd* pHost = CWnd::FromHandle(host);
    const int nHeight = kPages * kPageHeight + (kPages - 1) * GAXSplitterWnd::kBarHeight;

    // The library: a step of the bar through the splitter window's own drag.
    auto pSplitter = std::make_unique<GAXSplitterWnd>();
    pSplitter->Create(pHost, CRect(0, 0, kWidth, nHeight), 1, TRUE);
    for (int i = 0; i < kPages; ++i)
        pSplitter->AddPage(NewDialogPage(*pSplitter, 10 + i), 10 + i, kMinHeight, kPageHeight);
    pSplitter->UpdateWindow();
    bool bDown = true;
    const auto dragStep = [&] {
        if (bDown)
            pSplitter->ShuffleDown(kAbove, kStep);
        else
            pSplitter->ShuffleUp(kAbove + 1, kStep);
        bDown = !bDown;
        // Without RDW_INVALIDATE, only what the step itself left to repaint is drawn.
        pSplitter->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ::GdiFlush();
    };

    // The baseline: the same two pages moved and repainted directly.
    CWnd plain;
    plain.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(kWidth + 10, 0, 2 * kWidth + 10, nHeight), pHost, 2);
    std::array<std::unique_ptr<CWnd>, kPages> pages;
    for (int i = 0; i < kPages; ++i)
    {
        pages[static_cast<size_t>(i)].reset(NewDialogPage(plain, 10 + i));
        pages[static_cast<size_t>(i)]->MoveWindow(0, i * (kPageHeight + GAXSplitterWnd::kBarHeight), kWidth,
                                                  kPageHeight);
    }
    plain.UpdateWindow();
    bool bPlainDown = true;
    // The top of the bar below page kAbove: four pages and three bars down, which is 440 plus
    // three bar heights.
    int nBar = (kAbove + 1) * kPageHeight + kAbove * GAXSplitterWnd::kBarHeight;
    const auto moveStep = [&] {
        nBar += bPlainDown ? kStep : -kStep;
        bPlainDown = !bPlainDown;
        const int nTop = kAbove * (kPageHeight + GAXSplitterWnd::kBarHeight);
        // The bottom of the lower page stays put while the bar moves. With the bar at rest both
        // pages are 110 high, and a step down makes them 114 and 106.
        const int nBelowBottom = nTop + 2 * kPageHeight + GAXSplitterWnd::kBarHeight;
        pages[kAbove]->MoveWindow(0, nTop, kWidth, nBar - nTop, TRUE);
        pages[kAbove + 1]->MoveWindow(0, nBar + GAXSplitterWnd::kBarHeight, kWidth,
                                      nBelowBottom - nBar - GAXSplitterWnd::kBarHeight, TRUE);
        plain.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ::GdiFlush();
    };
    const Medians medians = Compare(dragStep, moveStep);
    // The windows are destroyed while their CWnd objects still exist; the unique_ptrs delete the
    // objects afterwards.
    for (auto& pPage : pages)
        pPage->DestroyWindow();
    return medians;
});
} // namespace
