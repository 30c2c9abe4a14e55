#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXBroadcast.h>

#include <OrvelFramework/Wnd.h>

#include <vector>

class CFrameWnd;

/// A child window that stacks other windows, its pages, from top to bottom, with a bar 9 pixels high between each two.
/// The user drags a bar to trade height between the pages on either side of it, down to each page's minimum height.
/// A double click on a bar maximises the page below it in animated steps, and a second one on the same bar puts the
/// layout back.
///
/// Pages may be added before the window has a size: they wait until its first WM_SIZE with a positive size. The
/// window owns its pages' windows, which must be made with new; it destroys and deletes them when they are deleted and
/// in its destructor. When it is shown or hidden it tells its observers (GAXBroadcast) with its control identifier and
/// the code kNotifyShown or kNotifyHidden.
///
///     m_splitter.Create(this, rcClient, IDC_PAGES, TRUE);
///     m_splitter.AddPage(pLayers, ID_LAYERS, 60, 0);    // a minimum height of 60, and whatever room there is
class ORVELUI_API GAXSplitterWnd : public CWnd, public GAXBroadcast
{
    DECLARE_SERIAL(GAXSplitterWnd)

public:
    /// One page, in splitter client coordinates.
    struct tagPage
    {
        CRect m_rcPage;
        /// The bar below the page, full width; empty for the last page.
        CRect m_rcBar;
        CWnd* m_pWnd = nullptr;
        UINT m_nID = 0;
        int m_nMinHeight = 0;
        /// The page rectangle before the last maximise, for the restore.
        CRect m_rcSaved;
    };

    using const_iterator = std::vector<tagPage*>::const_iterator;

    static constexpr int kBarHeight = 9;
    /// The codes with which observers hear of WM_SHOWWINDOW.
    static constexpr int kNotifyShown = 1;
    static constexpr int kNotifyHidden = 2;

    GAXSplitterWnd();
    ~GAXSplitterWnd() override;

    /// FALSE without a parent, or when the window cannot be made (which is also reported as a broken contract).
    BOOL Create(CWnd* pParent, CRect rect, UINT nID, int bVisible);

    /// Takes ownership of the window, and makes it a child of this one. The page gets at least `nMinHeight` where
    /// there is room, and `nHeight` pixels when that is above 0 and there is room for it; with no room at all it is
    /// added 0 high. FALSE, leaving the window the caller's, when a page (or a waiting page) has the ID.
    BOOL AddPage(CWnd* pWnd, UINT nID, int nMinHeight, int nHeight);
    /// Destroys and deletes the page's window; a neighbour grows into its place. FALSE when no page has the ID.
    BOOL DelPage(UINT nID);
    /// Deletes the pages from that index on. FALSE for an index that is negative or not below the page count.
    BOOL DelAllPages(long nStart);

    /// The pages laid out; those still waiting for the first size are not counted.
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// The window of a page, or of a page still waiting; null when none has the ID.
    CWnd* GetPage(UINT nID) const;
    tagPage* GetSplitterPageFromID(UINT nID) const;
    /// The index must be below GetPageCount().
    tagPage* GetSplitterPage(int nIndex) const { return m_pages[static_cast<size_t>(nIndex)]; }
    const_iterator begin() const { return m_pages.begin(); }
    const_iterator end() const { return m_pages.end(); }

    /// Lays the pages from the top at their minimum heights, and gives the page at the index all the rest at once.
    /// FALSE, changing nothing, when the minimum heights leave nothing over or the index names no page.
    BOOL MaximisePage(long nIndex);
    /// Packs every page but the first at its minimum height against the bottom. FALSE with no page.
    BOOL MaximiseTopPage();

    /// Moves the bar below page `nIndex` down by up to `nDistance` pixels, taking the room from the pages below it,
    /// nearest first, down to their minimum heights. Answers the distance moved.
    int ShuffleDown(int nIndex, int nDistance);
    /// Moves the bar above page `nIndex` up by up to `nDistance` pixels, taking the room from the pages above it,
    /// nearest first. Answers the distance moved.
    int ShuffleUp(int nIndex, int nDistance);

    /// Runs the update handlers of every page: a GAXDialog its own, any other window those of itself and its children.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);

    void Serialize(CArchive&) override {}

    /// The index of the page maximised by a double click, or -1.
    int GetMaximisedPage() const { return m_nMaximised; }
    /// Pixels per step of the animations.
    void SetAnimationStep(int nStep) { m_nAnimationStep = nStep > 0 ? nStep : 1; }

protected:
    /// A page that waits for the first size.
    struct QueuedPage
    {
        CWnd* pWnd;
        UINT nID;
        int nMinHeight;
        int nHeight;
    };

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    /// Another window took the mouse: the hover or drag ends, and the bar is drawn plain again.
    void OnCaptureChanged(CWnd* pWnd);

    int m_nAnimationStep = 10;
    bool m_bSized = false;
    std::vector<QueuedPage> m_queue;
    int m_nBarHeight = kBarHeight;
    std::vector<tagPage*> m_pages;
    /// Client width by the layout height, which is at least the sum of the minimum heights and the bars.
    CRect m_rcLayout;
    HCURSOR m_hSizeCursor = nullptr;
    /// The cursor before this window took the mouse over a bar; null while it holds no capture.
    HCURSOR m_hPrevCursor = nullptr;
    CPoint m_ptReference;
    /// The pages on either side of the bar under the mouse, and their indexes.
    tagPage* m_pHotAbove = nullptr;
    tagPage* m_pHotBelow = nullptr;
    int m_nHotAbove = -1;
    int m_nHotBelow = -1;
    CPoint m_ptCurrent;
    int m_nMaximised = -1;
    UINT m_nCtrlID = 0;

    DECLARE_MESSAGE_MAP()

private:
    /// The rectangles of every page and bar, to find what a change moved.
    struct Layout
    {
        std::vector<CRect> pages;
        std::vector<CRect> bars;
    };

    Layout TakeLayout() const;
    /// Moves the windows of the pages that moved, and repaints each moved bar's old and new places at once. Answers
    /// whether anything moved.
    bool ApplyMoves(const Layout& before);

    /// The index of the page whose bar holds the point, or -1.
    int MouseOverBar(CPoint point) const;
    void ProcessMouseMove(CPoint point);
    static bool LButtonDown();
    void DrawBorder(CDC& dc, CRect rc, bool bHot) const;
    /// Leaves only what lies outside every page.
    void UpdateClipRegion(CDC& dc) const;
    int TotalFreeSpace() const;

    int IndexOf(UINT nID) const;
    bool HasPage(UINT nID) const { return IndexOf(nID) >= 0; }
    void AddQueuedPages();
    /// Makes room for a page below the last one. Answers true when there was none, and the page is 0 high.
    bool PlaceNewPage(tagPage& page, int nHeight);
    void MovePageWindow(const tagPage& page) const;
    void RepaintNow(const CRect& rc);
    /// Ends a hover or a drag: forgets the pages, and gives back the cursor and the capture.
    void EndHover();
    bool IsHot(const tagPage& page) const;
    /// Moves a page's top (or bottom) by `nBy`, the bar and page next to it following.
    void MoveTopOf(int nIndex, int nBy);
    void MoveBottomOf(int nIndex, int nBy);
    void AnimateTopTo(int nIndex, int nTop);
    void Maximise(int nIndex);
    void Restore(int nIndex);
    void DeletePageAt(int nIndex);
    static void DestroyPageWindow(CWnd* pWnd);
};
