/*
 * Stacks child windows vertically and separates them with bars the user can drag or double-click.
 * A page's record holds its rectangle and that of the bar beneath it; the bottom page has an empty
 * bar rectangle. AddPage queues pages until the first non-empty size, when OnSize places them.
 * Moves change the rectangles first and then bring the real windows into line, and painting and
 * hit testing work from the same rectangles. Hovering over a bar captures the mouse, and the hot
 * page pointers last until EndHover or a loss of capture clears them.
 */
#include <OrvelUI/bars/splitters/GAXSplitterWnd.h>

#include "SplitterDrawing.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXDialog.h>

#include <algorithm>
#include <memory>

IMPLEMENT_SERIAL(GAXSplitterWnd, CWnd, 0)

namespace
{
/// The part of a bar that is drawn: it leaves 2 pixels of background above and below.
constexpr int kBarInset = 2;
/// The etched line's shadow row, below the top of the drawn part.
constexpr int kEtchOffset = 2;
} // namespace

BEGIN_MESSAGE_MAP(GAXSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SHOWWINDOW()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

GAXSplitterWnd::GAXSplitterWnd() : m_hSizeCursor(::LoadCursorW(nullptr, IDC_SIZENS)) {}

// Hover state goes first because it points into the page records. Page windows, placed or still
// queued, are owned here and are deleted before the splitter's own window goes.
GAXSplitterWnd::~GAXSplitterWnd()
{
    EndHover();
    for (tagPage* pPage : m_pages)
    {
        DestroyPageWindow(pPage->m_pWnd);
        delete pPage;
    }
    m_pages.clear();
    for (const QueuedPage& queued : m_queue)
        DestroyPageWindow(queued.pWnd);
    m_queue.clear();
    DestroyWindow();
}

void GAXSplitterWnd::DestroyPageWindow(CWnd* pWnd)
{
    if (!pWnd)
        return;
    pWnd->DestroyWindow();
    delete pWnd;
}

BOOL GAXSplitterWnd::Create(CWnd* pParent, CRect rect, UINT nID, int bVisible)
{
    if (!pParent)
        return FALSE;
    m_nCtrlID = nID;
    const DWORD dwStyle = WS_CHILD | (bVisible ? WS_VISIBLE : 0);
    return KT_VERIFY(CWnd::Create(nullptr, L"GAXSplitterWnd", dwStyle, rect, pParent, nID)) ? TRUE : FALSE;
}

// ---- Finding pages

int GAXSplitterWnd::IndexOf(UINT nID) const
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(), [&](const tagPage* p) { return p->m_nID == nID; });
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

CWnd* GAXSplitterWnd::GetPage(UINT nID) const
{
    if (const tagPage* pPage = GetSplitterPageFromID(nID))
        return pPage->m_pWnd;
    for (const QueuedPage& queued : m_queue)
        if (queued.nID == nID)
            return queued.pWnd;
    return nullptr;
}

GAXSplitterWnd::tagPage* GAXSplitterWnd::GetSplitterPageFromID(UINT nID) const
{
    const int nIndex = IndexOf(nID);
    return nIndex < 0 ? nullptr : m_pages[static_cast<size_t>(nIndex)];
}

// The height the pages could give up together before reaching their minimums. A page lower than
// its minimum reduces the sum.
int GAXSplitterWnd::TotalFreeSpace() const
{
    int nFree = 0;
    for (const tagPage* pPage : m_pages)
        nFree += pPage->m_rcPage.Height() - pPage->m_nMinHeight;
    return nFree;
}

// ---- Moving pages

void GAXSplitterWnd::MovePageWindow(const tagPage& page) const
{
    if (page.m_pWnd && ::IsWindow(page.m_pWnd->m_hWnd))
        page.m_pWnd->MoveWindow(page.m_rcPage, TRUE);
}

// Paints at once instead of waiting for the next WM_PAINT, so the single steps of a drag or an
// animation become visible.
void GAXSplitterWnd::RepaintNow(const CRect& rc)
{
    if (!m_hWnd || rc.IsRectEmpty())
        return;
    InvalidateRect(rc, TRUE);
    UpdateWindow();
}

GAXSplitterWnd::Layout GAXSplitterWnd::TakeLayout() const
{
    Layout layout;
    for (const tagPage* pPage : m_pages)
    {
        layout.pages.push_back(pPage->m_rcPage);
        layout.bars.push_back(pPage->m_rcBar);
    }
    return layout;
}

// Compares the pages with a snapshot taken before the change and moves just the windows whose
// rectangles differ. Pages are matched by index, so none may be added or removed in between. A bar
// is repainted over its old and new place together, which also clears the strip it left.
bool GAXSplitterWnd::ApplyMoves(const Layout& before)
{
    bool bMoved = false;
    for (size_t i = 0; i < m_pages.size() && i < before.pages.size(); ++i)
    {
        const tagPage& page = *m_pages[i];
        if (page.m_rcPage != before.pages[i])
        {
            MovePageWindow(page);
            bMoved = true;
        }
        if (page.m_rcBar != before.bars[i])
        {
            CRect rcBoth;
            rcBoth.UnionRect(page.m_rcBar, before.bars[i]);
            RepaintNow(rcBoth);
            bMoved = true;
        }
    }
    return bMoved;
}

// Moves the bar under page nIndex down and returns how far it went. The pages below give height,
// nearest first, down to their minimums. With heights 100, 50, 80, minimums 20, 40, 30 and
// ShuffleDown(0, 30), page 1 gives 10 and page 2 gives 20, leaving 130, 40, 60.
int GAXSplitterWnd::ShuffleDown(int nIndex, int nDistance)
{
    const int nCount = GetPageCount();
    if (nIndex < 0 || nIndex >= nCount - 1 || nDistance <= 0)
        return 0;
    const Layout before = TakeLayout();
    int nRemaining = nDistance;
    for (int j = nIndex + 1; j < nCount && nRemaining > 0; ++j)
    {
        tagPage& giver = *m_pages[static_cast<size_t>(j)];
        const int nGive = std::min(nRemaining, giver.m_rcPage.Height() - giver.m_nMinHeight);
        if (nGive <= 0)
            continue;
        giver.m_rcPage.top += nGive;
        for (int m = nIndex + 1; m < j; ++m)
        {
            m_pages[static_cast<size_t>(m)]->m_rcPage.OffsetRect(0, nGive);
            m_pages[static_cast<size_t>(m)]->m_rcBar.OffsetRect(0, nGive);
        }
        tagPage& above = *m_pages[static_cast<size_t>(nIndex)];
        above.m_rcPage.bottom += nGive;
        above.m_rcBar.OffsetRect(0, nGive);
        nRemaining -= nGive;
    }
    // The layout no longer matches what Maximise left, so the next double-click has to maximise
    // afresh instead of restoring.
    if (ApplyMoves(before))
        m_nMaximised = -1;
    return nDistance - nRemaining;
}

// The mirror of ShuffleDown, but nIndex names the page below the bar: its top rises and the pages
// above give, nearest first. The result is less than nDistance when their spare height runs out.
int GAXSplitterWnd::ShuffleUp(int nIndex, int nDistance)
{
    const int nCount = GetPageCount();
    if (nIndex < 1 || nIndex >= nCount || nDistance <= 0)
        return 0;
    const Layout before = TakeLayout();
    int nRemaining = nDistance;
    for (int j = nIndex - 1; j >= 0 && nRemaining > 0; --j)
    {
        tagPage& giver = *m_pages[static_cast<size_t>(j)];
        const int nGive = std::min(nRemaining, giver.m_rcPage.Height() - giver.m_nMinHeight);
        if (nGive <= 0)
            continue;
        giver.m_rcPage.bottom -= nGive;
        giver.m_rcBar.OffsetRect(0, -nGive);
        for (int m = j + 1; m < nIndex; ++m)
        {
            m_pages[static_cast<size_t>(m)]->m_rcPage.OffsetRect(0, -nGive);
            m_pages[static_cast<size_t>(m)]->m_rcBar.OffsetRect(0, -nGive);
        }
        m_pages[static_cast<size_t>(nIndex)]->m_rcPage.top -= nGive;
        nRemaining -= nGive;
    }
    if (ApplyMoves(before))
        m_nMaximised = -1;
    return nDistance - nRemaining;
}

// ---- Adding and deleting

BOOL GAXSplitterWnd::AddPage(CWnd* pWnd, UINT nID, int nMinHeight, int nHeight)
{
    if (!pWnd)
        return FALSE;
    // Until the first non-empty size there is no layout to divide, so the page is just noted. TRUE
    // means the splitter now owns pWnd, queued or placed; after FALSE it remains the caller's.
    if (!m_hWnd || !m_bSized)
    {
        const bool bQueued =
            std::any_of(m_queue.begin(), m_queue.end(), [&](const QueuedPage& q) { return q.nID == nID; });
        if (bQueued || HasPage(nID))
            return FALSE;
        m_queue.push_back({pWnd, nID, nMinHeight, nHeight});
        return TRUE;
    }
    if (HasPage(nID))
        return FALSE;

    // A maximised layout has no saved rectangle for the new page, so a restore could only overlap pages.
    m_nMaximised = -1;
    auto pPage = std::make_unique<tagPage>();
    pPage->m_pWnd = pWnd;
    pPage->m_nID = nID;
    pPage->m_nMinHeight = nMinHeight;
    // Page rectangles are in the splitter's client coordinates, so the window has to be its child
    // before it is moved.
    if (::IsWindow(pWnd->m_hWnd) && ::GetParent(pWnd->m_hWnd) != m_hWnd)
        pWnd->SetParent(this);

    bool bZeroHigh = false;
    if (!m_pages.empty())
        bZeroHigh = PlaceNewPage(*pPage, nHeight);
    else
    {
        pPage->m_rcPage = m_rcLayout;
        if (nHeight > 0)
            pPage->m_rcPage.bottom = pPage->m_rcPage.top + nHeight;
        if (pPage->m_rcPage.Height() < nMinHeight)
            pPage->m_rcPage.bottom = pPage->m_rcPage.top + nMinHeight;
    }

    MovePageWindow(*pPage);
    // Its own style, not its ancestors': a page added to a frame that is not shown yet must appear with it.
    if (::IsWindow(pWnd->m_hWnd) && (GetStyle() & WS_VISIBLE))
        pWnd->ShowWindow(SW_SHOWNA);
    m_pages.push_back(pPage.release());
    if (m_pages.size() > 1 && !bZeroHigh)
        RepaintNow(m_pages[m_pages.size() - 2]->m_rcBar);
    return TRUE;
}

bool GAXSplitterWnd::PlaceNewPage(tagPage& page, int nHeight)
{
    tagPage& last = *m_pages.back();
    const int nLastHeight = last.m_rcPage.Height();
    const int nMin = page.m_nMinHeight;
    // Take a last page 200 high with minimum 50 and a bar of 6: nSpare is 144. Asking for 60 gives
    // nShare 60 and nKeep 134. Asking for 0, or for 144 and more, offers the new page 144 and
    // leaves the last page its 50.
    const int nSpare = nLastHeight - m_nBarHeight - last.m_nMinHeight;
    const bool bAsked = nHeight > 0 && nSpare > nHeight;
    const int nShare = bAsked ? nHeight : nSpare;
    const int nKeep = bAsked ? nLastHeight - m_nBarHeight - nHeight : last.m_nMinHeight;
    const auto placeBarBelow = [&] {
        last.m_rcBar.SetRect(m_rcLayout.left, last.m_rcPage.bottom, m_rcLayout.right,
                             last.m_rcPage.bottom + m_nBarHeight);
    };

    if (last.m_rcPage.bottom + m_nBarHeight + nMin < m_rcLayout.bottom)
    {
        // Room below the last page already.
        placeBarBelow();
        page.m_rcPage.SetRect(m_rcLayout.left, last.m_rcBar.bottom, m_rcLayout.right, m_rcLayout.bottom);
        if (nHeight > 0 && nHeight < page.m_rcPage.Height())
            page.m_rcPage.bottom = page.m_rcPage.top + nHeight;
        return false;
    }
    if (nShare >= nMin && nKeep >= last.m_nMinHeight)
    {
        const int nEnd = last.m_rcPage.bottom;
        last.m_rcPage.bottom = last.m_rcPage.top + nKeep;
        placeBarBelow();
        MovePageWindow(last);
        page.m_rcPage.SetRect(m_rcLayout.left, last.m_rcBar.bottom, m_rcLayout.right, nEnd);
        return false;
    }
    // nNeed is what the new page and its bar still lack after the last page's own spare height. If
    // it exceeds the total, the page is placed with no height under a new bar, and returning true
    // keeps AddPage from repainting that bar.
    const int nNeed = nMin + m_nBarHeight - (nLastHeight - last.m_nMinHeight);
    if (nNeed > TotalFreeSpace())
    {
        placeBarBelow();
        page.m_rcPage.SetRect(m_rcLayout.left, last.m_rcBar.bottom, m_rcLayout.right, last.m_rcBar.bottom);
        return true;
    }
    ShuffleUp(GetPageCount() - 1, nNeed);
    page.m_rcPage.SetRect(m_rcLayout.left, m_rcLayout.bottom - nMin, m_rcLayout.right, m_rcLayout.bottom);
    last.m_rcBar.SetRect(m_rcLayout.left, page.m_rcPage.top - m_nBarHeight, m_rcLayout.right, page.m_rcPage.top);
    last.m_rcPage.bottom = last.m_rcBar.top;
    MovePageWindow(last);
    return false;
}

void GAXSplitterWnd::AddQueuedPages()
{
    // The queue is emptied before the pages are placed, so a page is not listed in both. One that
    // is refused now has no caller left to take it back and is destroyed.
    std::vector<QueuedPage> queue;
    queue.swap(m_queue);
    for (const QueuedPage& queued : queue)
        if (!AddPage(queued.pWnd, queued.nID, queued.nMinHeight, queued.nHeight))
            DestroyPageWindow(queued.pWnd);
}

// The record leaves the list before its window is destroyed, so code that runs during the
// destruction no longer meets it. References to other pages stay valid because the list holds
// pointers.
void GAXSplitterWnd::DeletePageAt(int nIndex)
{
    tagPage* pPage = m_pages[static_cast<size_t>(nIndex)];
    m_pages.erase(m_pages.begin() + nIndex);
    DestroyPageWindow(pPage->m_pWnd);
    delete pPage;
}

// The freed space goes to the page below, or to the page above when the bottom page is deleted.
// That neighbour grows in steps of m_nAnimationStep, which has to be positive for the loops to
// end.
BOOL GAXSplitterWnd::DelPage(UINT nID)
{
    const int nIndex = IndexOf(nID);
    if (nIndex < 0)
        return FALSE;
    // The hot pages may be the ones that go.
    EndHover();
    m_nMaximised = -1;
    const CRect rcGone = m_pages[static_cast<size_t>(nIndex)]->m_rcPage;
    const int nCount = GetPageCount();

    if (nCount == 1)
    {
        DeletePageAt(nIndex);
        if (m_hWnd)
            Invalidate();
        return TRUE;
    }
    if (nIndex == nCount - 1)
    {
        tagPage& above = *m_pages[static_cast<size_t>(nIndex - 1)];
        CRect rcFreed(above.m_rcBar);
        rcFreed.UnionRect(rcFreed, rcGone);
        above.m_rcBar.SetRectEmpty();
        DeletePageAt(nIndex);
        if (m_hWnd)
            InvalidateRect(rcFreed, TRUE);
        // With a step of 60, a bottom edge at 100 reaches 250 by way of 160 and 220; the clamp
        // stops it from overshooting.
        while (above.m_rcPage.bottom < rcGone.bottom)
        {
            above.m_rcPage.bottom = std::min(rcGone.bottom, above.m_rcPage.bottom + m_nAnimationStep);
            MovePageWindow(above);
            if (m_hWnd)
                UpdateWindow();
        }
        return TRUE;
    }
    // The deleted page's bar goes with it, and nIndex now names the page that was underneath. The
    // bar above the gap stays where it is, and the page grows up to meet it.
    DeletePageAt(nIndex);
    tagPage& below = *m_pages[static_cast<size_t>(nIndex)];
    while (below.m_rcPage.top > rcGone.top)
    {
        const int nOldTop = below.m_rcPage.top;
        below.m_rcPage.top = std::max(rcGone.top, below.m_rcPage.top - m_nAnimationStep);
        MovePageWindow(below);
        RepaintNow(CRect(below.m_rcPage.left, below.m_rcPage.top, below.m_rcPage.right, nOldTop));
    }
    return TRUE;
}

// Keeps the first nStart pages and removes the rest from the end. An nStart equal to the page
// count gives FALSE, and so does an empty splitter.
BOOL GAXSplitterWnd::DelAllPages(long nStart)
{
    if (nStart < 0 || nStart >= GetPageCount())
        return FALSE;
    EndHover();
    while (GetPageCount() > nStart)
        DeletePageAt(GetPageCount() - 1);
    if (!m_pages.empty())
    {
        tagPage& last = *m_pages.back();
        last.m_rcPage.bottom = m_rcLayout.bottom;
        last.m_rcBar.SetRectEmpty();
    }
    m_nMaximised = -1;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

// ---- Sizing

void GAXSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    m_nMaximised = -1;
    // The layout is not made lower than the minimums and bars need. Minimums of 40 and 60 with one
    // bar of 6 need 106, so a client height of 80 still gives a layout of 106, and the window cuts
    // off the rest.
    int nLeast = 0;
    for (const tagPage* pPage : m_pages)
        nLeast += pPage->m_nMinHeight;
    if (!m_pages.empty())
        nLeast += m_nBarHeight * (GetPageCount() - 1);
    const int nLayoutHeight = std::max(cy, nLeast);

    CWnd::OnSize(nType, cx, cy);
    m_rcLayout.SetRect(0, 0, cx, nLayoutHeight);
    for (tagPage* pPage : m_pages)
    {
        pPage->m_rcPage.left = 0;
        pPage->m_rcPage.right = cx;
        if (!pPage->m_rcBar.IsRectEmpty())
        {
            pPage->m_rcBar.left = 0;
            pPage->m_rcBar.right = cx;
        }
    }
    // The bottom page takes up a change of height, and the pages above help if it falls under its
    // minimum. With top 150, new bottom 180 and minimum 50 it is 20 short, so ShuffleUp tries to
    // raise its top to 130.
    if (!m_pages.empty() && cx > 0 && cy > 0)
    {
        tagPage& last = *m_pages.back();
        last.m_rcPage.bottom = m_rcLayout.bottom;
        const int nShort = last.m_nMinHeight - last.m_rcPage.Height();
        if (nShort > 0 && GetPageCount() > 1)
            ShuffleUp(GetPageCount() - 1, nShort);
    }
    for (const tagPage* pPage : m_pages)
        MovePageWindow(*pPage);
    if (cx > 0 && cy > 0 && !m_bSized)
    {
        // Set before the queue is placed: with the flag still off, AddPage would queue the pages
        // again.
        m_bSized = true;
        AddQueuedPages();
    }
}

// ---- Painting

void GAXSplitterWnd::UpdateClipRegion(CDC& dc) const
{
    // The page windows paint themselves, and leaving them out of the region stops the background
    // fill from flashing over them.
    for (const tagPage* pPage : m_pages)
        dc.ExcludeClipRect(pPage->m_rcPage);
}

bool GAXSplitterWnd::IsHot(const tagPage& page) const
{
    return &page == m_pHotAbove && ::GetCapture() == m_hWnd;
}

void GAXSplitterWnd::DrawBorder(CDC& dc, CRect rc, bool bHot) const
{
    if (bHot)
        SplitterDrawing::DrawRaisedBox(dc, rc);
    else
        SplitterDrawing::DrawEtchedLine(dc, rc, rc.top + kEtchOffset, false);
}

void GAXSplitterWnd::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcDirty(paint.m_ps.rcPaint);
    UpdateClipRegion(paint);
    CRect rcFill;
    if (rcFill.IntersectRect(m_rcLayout, rcDirty))
        paint.FillSolidRect(rcFill, ::GetSysColor(COLOR_BTNFACE));
    for (const tagPage* pPage : m_pages)
    {
        CRect rcBar = pPage->m_rcBar;
        if (rcBar.IsRectEmpty() || !CRect().IntersectRect(rcBar, rcDirty))
            continue;
        rcBar.DeflateRect(0, kBarInset);
        DrawBorder(paint, rcBar, IsHot(*pPage));
    }
}

// ---- The mouse

bool GAXSplitterWnd::LButtonDown()
{
    // GetAsyncKeyState reports the physical buttons, so when the user has swapped them the primary
    // one is the right button. The top bit means it is down now.
    const int nButton = ::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (::GetAsyncKeyState(nButton) & 0x8000) != 0;
}

// Returns the index of the page above the bar, or -1. The bottom page's empty bar cannot be hit,
// so callers use the result plus 1 as a page index without a range check.
int GAXSplitterWnd::MouseOverBar(CPoint point) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->m_rcBar.PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

// The hot fields are cleared first, so the repaint draws the bar flat. ReleaseCapture then sends
// WM_CAPTURECHANGED straight away, and its handler finds no hot page and returns.
void GAXSplitterWnd::EndHover()
{
    const tagPage* pHot = m_pHotAbove;
    m_pHotAbove = m_pHotBelow = nullptr;
    m_nHotAbove = m_nHotBelow = -1;
    if (m_hWnd && ::GetCapture() == m_hWnd)
    {
        if (pHot)
            RepaintNow(pHot->m_rcBar);
        ::SetCursor(m_hPrevCursor);
        m_hPrevCursor = nullptr;
        ::ReleaseCapture();
    }
}

void GAXSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    CWnd::OnCaptureChanged(pWnd);
    // Our own release comes here too, after EndHover has forgotten the pages.
    if (!m_pHotAbove)
        return;
    const CRect rcBar = m_pHotAbove->m_rcBar;
    m_pHotAbove = m_pHotBelow = nullptr;
    m_nHotAbove = m_nHotBelow = -1;
    m_hPrevCursor = nullptr;
    RepaintNow(rcBar);
}

void GAXSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    ProcessMouseMove(point);
}

void GAXSplitterWnd::ProcessMouseMove(CPoint point)
{
    m_ptCurrent = point;
    const bool bCaptured = ::GetCapture() == m_hWnd;
    const int nBar = MouseOverBar(point);
    if (!bCaptured)
    {
        if (nBar < 0)
            return;
        // Capture starts on hover, not on a button press. Moves outside the bar then still arrive
        // here, which is how the hover gets ended when the pointer leaves.
        SetCapture();
        m_hPrevCursor = ::SetCursor(m_hSizeCursor);
        m_nHotAbove = nBar;
        m_nHotBelow = nBar + 1;
        m_pHotAbove = m_pages[static_cast<size_t>(m_nHotAbove)];
        m_pHotBelow = m_pages[static_cast<size_t>(m_nHotBelow)];
        m_ptReference = point;
        RepaintNow(m_pHotAbove->m_rcBar);
        return;
    }
    if (!m_pHotAbove)
        return;
    if (LButtonDown())
    {
        // Both calls move the same bar, but ShuffleUp takes the page below it and ShuffleDown the
        // page above.
        const int nOffset = point.y - m_ptReference.y;
        int nMoved = 0;
        if (nOffset < 0)
            nMoved = ShuffleUp(m_nHotBelow, -nOffset);
        else if (nOffset > 0)
            nMoved = ShuffleDown(m_nHotAbove, nOffset);
        // The reference becomes the bar's centre, not the pointer, so after a drag past the limit
        // the pointer has to come back to the bar before it reverses. With the centre at 100, the
        // pointer at 130 and 20 given, the reference is 120; a pointer back at 125 still asks for
        // 5 downwards.
        if (nMoved > 0)
            m_ptReference = CPoint(point.x, m_pHotAbove->m_rcBar.CenterPoint().y);
    }
    else if (nBar < 0)
        EndHover();
}

void GAXSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (MouseOverBar(point) >= 0)
        m_ptReference = m_ptCurrent = point;
    CWnd::OnLButtonDown(nFlags, point);
}

void GAXSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (MouseOverBar(point) < 0)
        EndHover();
}

// ---- Maximising

void GAXSplitterWnd::MoveTopOf(int nIndex, int nBy)
{
    // The page above and the bar between follow the moved edge, so one page gains what the other
    // loses. Unlike the shufflers, this leaves m_nMaximised alone.
    const Layout before = TakeLayout();
    tagPage& page = *m_pages[static_cast<size_t>(nIndex)];
    page.m_rcPage.top += nBy;
    if (nIndex > 0)
    {
        tagPage& above = *m_pages[static_cast<size_t>(nIndex - 1)];
        above.m_rcBar.SetRect(above.m_rcPage.left, page.m_rcPage.top - m_nBarHeight, above.m_rcPage.right,
                              page.m_rcPage.top);
        above.m_rcPage.bottom = above.m_rcBar.top;
    }
    ApplyMoves(before);
}

void GAXSplitterWnd::MoveBottomOf(int nIndex, int nBy)
{
    const Layout before = TakeLayout();
    tagPage& page = *m_pages[static_cast<size_t>(nIndex)];
    page.m_rcPage.bottom += nBy;
    page.m_rcBar.OffsetRect(0, nBy);
    if (nIndex + 1 < GetPageCount())
        m_pages[static_cast<size_t>(nIndex + 1)]->m_rcPage.top = page.m_rcBar.bottom;
    ApplyMoves(before);
}

void GAXSplitterWnd::AnimateTopTo(int nIndex, int nTop)
{
    for (;;)
    {
        const int nGap = nTop - m_pages[static_cast<size_t>(nIndex)]->m_rcPage.top;
        if (nGap == 0)
            return;
        // The sign of the gap gives the direction. From 250 to 100 with a step of 60 the moves are
        // -60, -60 and -30.
        MoveTopOf(nIndex, nGap > 0 ? std::min(nGap, m_nAnimationStep) : std::max(nGap, -m_nAnimationStep));
    }
}

void GAXSplitterWnd::Maximise(int nIndex)
{
    for (tagPage* pPage : m_pages)
        pPage->m_rcSaved = pPage->m_rcPage;
    m_nMaximised = nIndex;
    const auto spare = [&](int j) {
        const tagPage& page = *m_pages[static_cast<size_t>(j)];
        return page.m_rcPage.Height() - page.m_nMinHeight;
    };
    // Spare height is passed from neighbour to neighbour towards nIndex, so both loops start at
    // the outer end. With three pages of 100, minimums of 20 and nIndex 2, page 0 drops to 20,
    // page 1 swells to 180 and drops to 20, and page 2 ends at 260.
    for (int j = 0; j < nIndex; ++j)
        while (spare(j) > 0)
            MoveBottomOf(j, -std::min(spare(j), m_nAnimationStep));
    for (int j = GetPageCount() - 1; j > nIndex; --j)
        while (spare(j) > 0)
            MoveTopOf(j, std::min(spare(j), m_nAnimationStep));
}

void GAXSplitterWnd::Restore(int nIndex)
{
    // Setting the tops is enough, since MoveTopOf also adjusts the bar and the bottom edge above.
    // Going outwards from nIndex lets a page take height from the neighbour that has the surplus;
    // the reverse order would squeeze pages already at their minimum.
    for (int j = nIndex; j >= 0; --j)
        AnimateTopTo(j, m_pages[static_cast<size_t>(j)]->m_rcSaved.top);
    for (int j = nIndex + 1; j < GetPageCount(); ++j)
        AnimateTopTo(j, m_pages[static_cast<size_t>(j)]->m_rcSaved.top);
    m_nMaximised = -1;
}

void GAXSplitterWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    const int nBar = MouseOverBar(point);
    if (nBar < 0)
        return;
    // The page below the bar is the one maximised. A second double-click restores it, unless the
    // layout was changed in between.
    const int nBelow = nBar + 1;
    if (m_nMaximised == nBelow)
        Restore(nBelow);
    else
        Maximise(nBelow);
}

BOOL GAXSplitterWnd::MaximisePage(long nIndex)
{
    if (!m_pages.empty() && (nIndex < 0 || nIndex >= GetPageCount()))
        return FALSE;
    CRect rcClient;
    GetClientRect(rcClient);
    // With a client height of 300, minimums 40, 50, 60 and bars of 5, nExtra is 300 - 150 - 10 =
    // 140, and maximising page 1 makes it run from 45 to 235. With nothing extra to hand out, the
    // layout is left untouched.
    int nExtra = rcClient.Height();
    for (const tagPage* pPage : m_pages)
        nExtra -= pPage->m_nMinHeight;
    if (!m_pages.empty())
        nExtra -= m_nBarHeight * (GetPageCount() - 1);
    if (nExtra < 1)
        return FALSE;
    int y = rcClient.top;
    for (int i = 0; i < GetPageCount(); ++i)
    {
        tagPage& page = *m_pages[static_cast<size_t>(i)];
        const int nHeight = page.m_nMinHeight + (i == nIndex ? nExtra : 0);
        page.m_rcPage.SetRect(m_rcLayout.left, y, m_rcLayout.right, y + nHeight);
        if (i + 1 < GetPageCount())
            page.m_rcBar.SetRect(m_rcLayout.left, page.m_rcPage.bottom, m_rcLayout.right,
                                 page.m_rcPage.bottom + m_nBarHeight);
        else
            page.m_rcBar.SetRectEmpty();
        y = page.m_rcPage.bottom + m_nBarHeight;
        MovePageWindow(page);
    }
    Invalidate();
    return TRUE;
}

BOOL GAXSplitterWnd::MaximiseTopPage()
{
    if (m_pages.empty())
        return FALSE;
    const int nLast = GetPageCount() - 1;
    // Works upwards because a page's bottom edge depends on the page under it. If the last page
    // ends at 300, with minimums 60 and 50 and bars of 5, it starts at 240, the next runs from 185
    // to 235, and the first ends at 180.
    for (int j = nLast; j >= 1; --j)
    {
        tagPage& page = *m_pages[static_cast<size_t>(j)];
        const int nHeight = std::min(page.m_rcPage.Height(), page.m_nMinHeight);
        if (j < nLast)
        {
            page.m_rcPage.bottom = m_pages[static_cast<size_t>(j + 1)]->m_rcPage.top - m_nBarHeight;
            page.m_rcBar.SetRect(m_rcLayout.left, page.m_rcPage.bottom, m_rcLayout.right,
                                 page.m_rcPage.bottom + m_nBarHeight);
        }
        page.m_rcPage.top = page.m_rcPage.bottom - std::max(nHeight, 0);
    }
    tagPage& first = *m_pages.front();
    first.m_rcPage.top = m_rcLayout.top;
    if (nLast >= 1)
    {
        const int nNextTop = m_pages[1]->m_rcPage.top;
        first.m_rcBar.SetRect(m_rcLayout.left, nNextTop - m_nBarHeight, m_rcLayout.right, nNextTop);
        first.m_rcPage.bottom = first.m_rcBar.top;
    }
    for (const tagPage* pPage : m_pages)
        MovePageWindow(*pPage);
    Invalidate();
    return TRUE;
}

// ---- Commands and showing

void GAXSplitterWnd::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL bDisableIfNoHandler)
{
    const auto update = [&](CWnd& wnd) {
        CCmdUI state;
        state.m_pOther = &wnd;
        state.m_nID = static_cast<UINT>(wnd.GetDlgCtrlID());
        state.DoUpdate(&wnd, bDisableIfNoHandler);
    };
    for (const tagPage* pPage : m_pages)
    {
        CWnd* pWnd = pPage->m_pWnd;
        if (!pWnd || !::IsWindow(pWnd->m_hWnd))
            continue;
        // A dialog gets its own update calls and skips the generic walk, which covers the page
        // window and its direct children but no deeper level.
        if (auto* pDialog = dynamic_cast<GAXDialog*>(pWnd))
        {
            pDialog->OnUpdateStatusBar();
            pDialog->DoUpdateCmdUI(bDisableIfNoHandler);
            continue;
        }
        update(*pWnd);
        for (HWND hChild = ::GetWindow(pWnd->m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            update(*CWnd::FromHandle(hChild));
    }
}

void GAXSplitterWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    // The notification goes out before the page windows are shown or hidden. SW_SHOWNA shows them
    // without activating them.
    ReflectOnCmdMsg(m_nCtrlID, bShow ? kNotifyShown : kNotifyHidden, nullptr, nullptr, this);
    for (const tagPage* pPage : m_pages)
        if (pPage->m_pWnd && ::IsWindow(pPage->m_pWnd->m_hWnd))
            pPage->m_pWnd->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}
