#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/ControlBar.h>
#include <OrvelFramework/MiniFrameWnd.h>

#include <vector>

/// One entry in the list of a dock bar: a bar, the end of a row, or a place that is kept for a bar.
struct DockEntry
{
    enum class Kind
    {
        RowEnd,
        Bar,
        Away,    ///< The bar floats, and comes back here.
        Awaited, ///< A stored layout has put the bar here before it exists.
    };

    Kind kind = Kind::RowEnd;
    CControlBar* pBar = nullptr; ///< Null for all but a bar.
    UINT nBarID = 0;             ///< Whose place it is.
    int nOffset = 0;             ///< How far along its row an awaited bar goes.

    bool IsRowEnd() const { return kind == Kind::RowEnd; }
};

/// The strip at a side of a frame, or the inside of a floating frame, that holds docked bars in rows. At the left and
/// right the rows are columns. A bar stays as far along its row as it was put, where there is room.
class ORVELFRAMEWORK_API CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)

public:
    /// A dock bar deletes itself with its window unless m_bAutoDelete is cleared.
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL IsDockBar() const override { return TRUE; }
    bool IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0; }

    // ---- Docking. The frames concerned lay themselves out at the next idle time.

    /// Puts the bar in the row that the middle of a screen rectangle falls in, or in a new row before or after it;
    /// without a rectangle, in a new last row. The bar takes this dock bar's alignment. A floating frame that it leaves
    /// empty is destroyed.
    void DockControlBar(CControlBar* pBar, LPCRECT pRect = nullptr);
    /// The same, but into the place that is kept for the bar, if there is one.
    void ReDockControlBar(CControlBar* pBar, LPCRECT pRect = nullptr);
    /// Takes the bar off the list, and leaves its window where it is. FALSE if it was not there.
    BOOL RemoveControlBar(CControlBar* pBar);
    /// Gives the bar a row of its own after its present one. The bar may ask for this while it is being measured.
    void MoveToNewRow(CControlBar* pBar);
    void ShowAll(BOOL bShow);

    // ---- The list

    /// The bar's index in m_arrBars, or -1.
    int FindBar(const CControlBar* pBar) const;
    /// Null for an entry that is no bar, and for an index out of range.
    CControlBar* GetDockedControlBar(int nIndex) const;
    /// All bars, hidden ones too, in order.
    std::vector<CControlBar*> GetDockedBars() const;
    /// The same from an index to the end of its row, and for the whole row of a bar.
    std::vector<CControlBar*> GetRowFrom(int nIndex) const;
    std::vector<CControlBar*> GetRowOf(const CControlBar* pBar) const;
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    bool KeepsPlaceFor(const CControlBar* pBar) const;

    // ---- Layout

    /// Lays the rows out and, unless m_bLayoutQuery is set, moves the bars.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    /// The size that a bar wants here. The base asks for its natural size, and never commits.
    virtual CSize CalcBarSize(CControlBar* pBar, CSize sizeAvailable, BOOL bCommit);
    /// With any border bit, a dock bar has an etched line along its top, outside its client area.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const override;
    void DrawBorders(CDC* pDC, CRect& rect) override;

    void GetBarInfo(CControlBarInfo* pInfo) override;
    /// Takes in the bars that the record names, and keeps places for those that do not exist yet.
    void SetBarInfo(CControlBarInfo* pInfo, CFrameWnd* pFrame) override;

    /// Starts with a row end, and every row is followed by one.
    CArray<DockEntry> m_arrBars;
    BOOL m_bFloating;
    /// While the frame's layout runs: whether it only asks for sizes, and the space that it has left.
    BOOL m_bLayoutQuery = FALSE;
    CRect m_rectLayout;

protected:
    // The steps of the layout that a derived dock bar may change.

    /// Whether a bar is pushed back from the far end of its row, and starts a new row when it would begin beyond it.
    virtual bool WrapsRows(bool /*bHorz*/) const { return true; }
    /// Called before the bars of the row that starts at this index are measured.
    virtual void BeginRow(int /*nFirst*/, CSize /*sizeAvailable*/) {}
    /// The size that a bar is given, from the size that it wants.
    virtual CSize FitBarToRow(CControlBar* /*pBar*/, CSize size, CSize /*sizeAvailable*/) { return size; }

    /// The LM_ flags that a bar in a dock bar is measured with.
    static DWORD GetModeFor(const CControlBar& bar);

    std::optional<CRect> ClaimSpace(AFX_SIZEPARENTPARAMS& layout) override;
    void DoPaint(CDC*) override {}

    void OnDestroy();
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    friend class CControlBar;
    class RowLayout;

    int FindPlace(DockEntry::Kind kind, UINT nBarID) const;
    int OpenPlaceAt(LPCRECT pRect);
    int OpenRow(int nIndex);
    void TakeIn(CControlBar& bar, int nIndex, const CRect& rcClient);
    void UpdatePlacesFor(CControlBar& bar);
    bool TakeInIfAwaited(CControlBar& bar);
    void FitFloatingFrameTo(const CControlBar& bar);
    void ForgetPlacesEverywhere(DockEntry::Kind kind, UINT nBarID);
    void DropEmptyRows();
    void OnBarLeft(const CControlBar& bar);
    void ReleaseBars();
};

/// The frame in which bars float. It takes the size and the title of its dock bar. Its caption and edges drag and
/// resize through the dock context of its first bar. Closing it hides its bars; it ends when the last of them leaves.
class ORVELFRAMEWORK_API CMiniDockFrameWnd : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CMiniDockFrameWnd)

public:
    CMiniDockFrameWnd();

    /// Creates the hidden frame with its dock bar, which joins the bar list of the parent. After FALSE the object is
    /// gone.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    /// A derived frame may answer a floating dock bar of its own. The built-in one then stays without a window.
    virtual CDockBar* GetDockBar() { return &m_wndDockBar; }

    void RecalcLayout(BOOL bNotify = TRUE) override;
    /// Hides the frame, and destroys it as soon as the running handlers have returned, unless it has a bar again.
    void Retire();

protected:
    /// The window style for a frame that is to hold a bar of this style.
    virtual DWORD GetFrameStyle(DWORD dwBarStyle) const;
    void TakeTitleFromDockBar();
    /// Widens a frame that has snapped to bars too narrow for its caption's title.
    void KeepRoomForCaption();

    void OnClose();
    /// In the face colour: a frame can be wider than its bars, to show its caption.
    BOOL OnEraseBkgnd(CDC* pDC);
    int OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message);
    /// The frame may be gone when these return.
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);

    CDockBar m_wndDockBar{TRUE};

    DECLARE_MESSAGE_MAP()

private:
    void ReduceSystemMenu();
    CDockContext* ContextFor(UINT nHitTest);
    LRESULT OnRetire(WPARAM, LPARAM);
};
