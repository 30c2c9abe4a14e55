#pragma once

#include <support/Support.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>

/// Notes what reaches it from a broadcaster, such as a splitter window telling that it was shown or hidden.
class Observer : public CCmdTarget, public GAXCmdTarget
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void*, AFX_CMDHANDLERINFO*) override
    {
        heard.emplace_back(nID, nCode);
        return FALSE;
    }

    std::vector<std::pair<UINT, int>> heard;
};

/// A page window as a host makes one: on the heap, a child of some other window at first.
inline CWnd* NewPageWindow(HWND hParent, UINT nID)
{
    auto* pWnd = new CWnd;
    pWnd->Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(), CWnd::FromHandle(hParent), nID);
    return pWnd;
}

/// The rectangles of a splitter window's pages, top to bottom, in its client coordinates.
inline std::vector<CRect> PageRects(const GAXSplitterWnd& splitter)
{
    std::vector<CRect> rects;
    for (const GAXSplitterWnd::tagPage* pPage : splitter)
        rects.push_back(pPage->m_rcPage);
    return rects;
}

/// What must hold after every change: each bar lies below its page and the next page below it, the last page has no
/// bar, and every page's window is where its record says.
inline void ExpectConsistent(const GAXSplitterWnd& splitter)
{
    const int nCount = splitter.GetPageCount();
    for (int i = 0; i < nCount; ++i)
    {
        const GAXSplitterWnd::tagPage& page = *splitter.GetSplitterPage(i);
        if (i + 1 < nCount)
        {
            EXPECT_EQ(page.m_rcBar.top, page.m_rcPage.bottom) << "page " << i;
            EXPECT_EQ(page.m_rcBar.Height(), GAXSplitterWnd::kBarHeight) << "page " << i;
            EXPECT_EQ(splitter.GetSplitterPage(i + 1)->m_rcPage.top, page.m_rcBar.bottom) << "page " << i;
        }
        else
            EXPECT_TRUE(page.m_rcBar.IsRectEmpty());
        EXPECT_EQ(CRect(WindowRectIn(page.m_pWnd->m_hWnd, splitter.m_hWnd)), page.m_rcPage) << "page " << i;
    }
}
