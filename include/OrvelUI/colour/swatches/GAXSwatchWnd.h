#pragma once

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/ImageListDrag.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXBroadcast.h>

#include <commctrl.h>

#include <vector>

class GAXSwatchCell;
class GAXSwatchCellContainer;

/// A scrollable grid of cells of one size, drawn into one child window: palettes of colours and galleries of
/// document previews are built on it. It lays the cells out in rows with gaps between them, scrolls them by rows
/// (or, when not one column fits, by pixels), paints through a back buffer, tracks the cell under the mouse, keeps a
/// single or multiple selection and lets the user drag a cell out. Everything that happens reaches the parent as
/// WM_COMMAND with the window's ID and an SWN_ code, and, as a broadcaster, the observers too.
///
/// The window deletes the cells that it holds unless they are marked as owned by a container. A cell that is
/// deleted, or leaves the window, leaves every list of the window that names it.
class ORVELUI_API GAXSwatchWnd : public CWnd, public GAXBroadcast
{
    DECLARE_DYNAMIC(GAXSwatchWnd)

public:
    enum SwatchMsgs
    {
        SWN_LBUTTONDOWN = 0x100,
        SWN_MBUTTONDOWN = 0x101,
        SWN_RBUTTONDOWN = 0x102,
        SWN_LBUTTONUP = 0x103,
        SWN_MBUTTONUP = 0x104,
        SWN_RBUTTONUP = 0x105,
        SWN_LBUTTONDBLCLK = 0x106,
        SWN_MBUTTONDBLCLK = 0x107,
        SWN_RBUTTONDBLCLK = 0x108,
        SWN_LBUTTONCLK = 0x109,
        SWN_MBUTTONCLK = 0x10A,
        SWN_RBUTTONCLK = 0x10B,
        SWN_ENDDRAG = 0x10C,
        SWN_MOVEDRAG = 0x10D,
        SWN_SELECTED = 0x10E,
        SWN_CELLCONTEXTMENU = 0x10F,
        SWN_CONTEXTMENU = 0x110,
        SWN_BEGINDRAG = 0x111,
    };

    /// The look of both scroll bars.
    enum ScrollBarLook
    {
        FlatLook = 1,
        EncartaLook = 2,
        RegularLook = 3,
    };

    /// When the selection follows the left button.
    enum SelChangeBehaviour
    {
        SelectOnRelease = 0,
        SelectOnPress = 1,
    };

    /// A masked image shows only what the cell leaves opaque in its mask.
    enum DragType
    {
        MaskedDragImage = 1,
        PlainDragImage = 2,
    };

    enum DragCursor
    {
        NoDropCursor = 1,
        ArrowCursor = 2,
    };

    /// A bar policy of 1 shows a bar while it is needed; 2 shows it always and enables it while needed; any other
    /// value never shows it.
    enum BarPolicy
    {
        ShowWhenNeeded = 1,
        AlwaysShown = 2,
        NeverShown = 0,
    };

    /// Sizes in pixels. The cell count serves only the point forms of Create, which size the window for it. In
    /// border mode the gaps also run round the outside of the grid. With a fixed column the number of columns
    /// stays and the cells widen to the window, never below the width given here.
    struct tagCreateAppearance
    {
        long lGapX = 0;
        long lGapY = 0;
        long lCellWidth = 0;
        long lCellHeight = 0;
        long lCellCount = 0;
        long lBorderMode = 0;
        long lScrollBarLook = RegularLook;
        long lVertPolicy = ShowWhenNeeded;
        long lHorzPolicy = ShowWhenNeeded;
        long lFixedColumn = 0;
    };

    /// Where a cell lies in the painted grid, for PaintBorder.
    struct tagBorderInfo
    {
        BOOL bFirstColumn;
        BOOL bNotTopRow;
        BOOL bLastColumn;
        BOOL bNotLastRow;
    };

    GAXSwatchWnd();
    ~GAXSwatchWnd() override;

    using CWnd::Create;
    /// The point forms size the window for the record's cell count in that many columns (at least 1); the
    /// rectangle forms fit as many columns and rows as the rectangle holds. Each answers 0 when the window exists
    /// already or cannot be made.
    virtual BOOL Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID,
                        UINT nStyle, UINT nExStyle);
    virtual BOOL Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID, UINT nStyle,
                        UINT nExStyle);
    /// As above, visible children without an extended style.
    virtual BOOL Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID);
    virtual BOOL Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID);

    /// Inserts the cell before the index, or appends it for -1; answers 0 for another index outside 0 .. count.
    virtual BOOL AddCell(long lIndex, GAXSwatchCell* const pCell);
    /// Replaces every cell by the container's. With `bContainerOwned` the container goes on owning them; without,
    /// the window takes them over.
    virtual BOOL AddCells(GAXSwatchCellContainer& container, BOOL bContainerOwned);
    /// Answers 0 for an index outside 0 .. count - 1.
    virtual BOOL DelCell(long lIndex);
    virtual void DeleteAll();
    /// The default frames each cell in black in border mode, and paints nothing otherwise.
    virtual void PaintBorder(CDC* const pDC, const GAXSwatchCell* const pCell, CRect rcOuter, CRect rcCell,
                             tagBorderInfo info);
    /// Points in client and screen coordinates. Sends SWN_CONTEXTMENU.
    virtual void OnContextMenu(CPoint ptClient, CPoint ptScreen);
    /// Answers what the parent answers: nonzero when it handled the notification.
    virtual BOOL SendCmd(SwatchMsgs code);
    virtual void InitDragImage(CPoint pt);
    virtual void EndDrag(CPoint ptScreen);
    virtual void MoveDrag(CPoint ptScreen);
    /// Called after every layout change and scroll.
    virtual void OnPostLayoutChange() {}
    virtual COLORREF GetBackBufferColour() const { return ::GetSysColor(COLOR_BTNFACE); }
    virtual void ClearBackbuffer();

    CRect GetCreateDim() const { return m_rcCreate; }
    /// Narrows a width to whole columns, with room for the vertical bar when the cells need it; 0 when no column fits.
    void CheckIntegralWidth(long& lWidth, long lHeight) const;
    /// The width of a window with that many columns and that height.
    long WidthFromColumns(long lColumns, long lHeight) const;
    CSize GetCellDim() const { return CSize(m_lCellWidth, m_lCellHeight); }
    CSize GetGapDim() const { return CSize(m_lGapX, m_lGapY); }
    void SetCellSize(CSize size);
    long GetNumCells() const { return static_cast<long>(m_cells.size()); }
    GAXSwatchCell* CellFromIndex(long lIndex) const;
    /// With `bByContents` a binary search by the cells' operators, which needs a sorted window; otherwise by
    /// pointer. -1 when absent.
    long IndexFromCell(const GAXSwatchCell* pCell, BOOL bByContents) const;
    long IndexFromCellPtr(const GAXSwatchCell* pCell) const;
    /// The cell's rectangle in client coordinates as the client width lays it out; empty when it has none.
    CRect AreaFromCell(const GAXSwatchCell* const pCell);
    /// Repaints the cell where it is painted, at once.
    void RePaintRequest(const GAXSwatchCell* const pCell);
    void EnableCell(long lIndex, BOOL bEnable);
    void AssertCellVisible(long lIndex);
    /// Orders the cells by their operator<. It does not repaint.
    void Sort();

    /// Does nothing for a cell of another window, an unchanged state or a disabled cell to select.
    void SelectCell(GAXSwatchCell* pCell, BOOL bSelect);
    void ClearSelection();
    long SelectionSize() const;
    /// The nth selected cell in display order, or null.
    GAXSwatchCell* SelectedCell(long n) const;
    void EnableMultiSelect(BOOL bEnable);
    BOOL MultipleSelectEnabled() const { return m_bMultiSelect; }
    /// For single selection only: -1 with multi-select on.
    long GetCurSel() const;
    /// Selects even a disabled cell; -1 clears the selection. Answers 1 when a cell was selected.
    BOOL SetCurSel(long lIndex);
    void SetSelBehaviour(SelChangeBehaviour behaviour) { m_selBehaviour = behaviour; }
    SelChangeBehaviour GetSelBehaviour() const { return m_selBehaviour; }
    void SetAutoScrolling(BOOL bAuto) { m_bAutoScrolling = bAuto; }

    void EnableDragDrop(BOOL bEnable) { m_bDragDrop = bEnable; }
    BOOL DragDropEnabled() const { return m_bDragDrop; }
    BOOL InDrag() const { return m_nDragState == DragRunning; }
    void SetDragImageType(DragType type) { m_dragType = type; }
    DragType GetDragImageType() const { return m_dragType; }
    void DoEnterLeaveOnDrag(bool bDo) { m_bEnterLeaveOnDrag = bDo; }
    void SetDragCursor(HICON const hCursor);
    void SetDragCursor(DragCursor cursor);
    /// Valid while SWN_ENDDRAG is sent: the window under the drop point (null when none), the point in its client
    /// coordinates (screen coordinates without a window) and the dragged cell.
    void GetDropInfo(CWnd** ppWnd, CPoint& pt, GAXSwatchCell** ppCell);
    CPoint GetValidDragLButtonDownPoint() const { return m_ptLButtonDown; }
    GAXSwatchCell* GetMButtonDownCell() const { return m_pMButtonDownCell; }

    void EnableInContextPerCell(BOOL bEnable) { m_bInContextPerCell = bEnable; }
    BOOL InContextPerCellEnabled() const { return m_bInContextPerCell; }
    void EnableInContextPerWnd(BOOL bEnable) { m_bInContextPerWnd = bEnable; }
    BOOL InContextPerWndEnabled() const { return m_bInContextPerWnd; }
    GAXSwatchCell* GetInContextCell() const { return m_pInContextCell; }
    long GetInContextCellIndex() const { return m_lInContextIndex; }

    /// Off, commands go to the parent frame first; on, to the observers.
    void SetGAXBroadcast(BOOL bBroadcast) { m_bGAXBroadcast = bBroadcast; }
    BOOL IsGAXBroadcast() const { return m_bGAXBroadcast; }
    /// Takes effect at the next layout.
    void SetFixedColumn(BOOL bFixed) { m_bFixedColumn = bFixed; }
    /// On, the gaps become 0.
    void SetXPMode(bool bXPMode);
    bool IsXPMode() const { return m_bXPMode; }
    /// Used from the next ClearBackbuffer.
    void SetBkColour(COLORREF colour);
    /// A bitmap resource tiled behind the cells; 0 when it cannot be loaded.
    BOOL SetBkImage(UINT nID);
    /// Whether a screen point lies on the window's frame or bars rather than its client area.
    BOOL InScroll(CPoint ptScreen) const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL InThisWindow(CPoint ptClient);
    BOOL MouseCaptured() const;
    /// The cell whose rectangle holds the client point, with that rectangle and its index; null in a gap.
    GAXSwatchCell* CellFromPoint(CPoint pt, CRect& rcCell, long& lIndex) const;
    GAXSwatchCell* CellFromPoint(CPoint pt) const;
    long GetFirstVisibleCell() const;
    long GetLastVisibleCell() const;
    /// How many columns or rows of cells a length holds; 0 when not one does.
    long CalculateColumnsFromWidth(long lWidth) const;
    long CalculateRowsFromHeight(long lHeight) const;
    /// In fixed-column mode this also widens the cells to the rectangle.
    void CalculateRowsColumnsFromRect(const CRect& rc, long& lColumns, long& lRows);

    int OnCreate(CREATESTRUCT* pCreate);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKillFocus(CWnd* pNewWnd);
    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnMButtonDown(UINT nFlags, CPoint pt);
    void OnMButtonUp(UINT nFlags, CPoint pt);
    void OnMButtonDblClk(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonUp(UINT nFlags, CPoint pt);
    void OnRButtonDblClk(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

    enum DragState
    {
        DragNone = 0,
        DragRunning = 1,
        DragPending = 2,
    };

    std::vector<GAXSwatchCell*> m_cells;

    long m_lGapX = 0;
    long m_lGapY = 0;
    long m_lCellWidth = 0;
    long m_lCellHeight = 0;
    long m_lBorderMode = 0;
    long m_lCreateCellWidth = 1;
    long m_lFixedColumns = 1;
    BOOL m_bFixedColumn = FALSE;
    UINT m_nID = 0;
    const CWnd* m_pParent = nullptr;
    long m_lColumns = 0;
    long m_lRows = 0;
    CRect m_rcClient;
    CRect m_rcWindow; ///< In client coordinates.
    CRect m_rcCreate;

    long m_lLook = RegularLook;
    long m_lVertPolicy = ShowWhenNeeded;
    long m_lHorzPolicy = ShowWhenNeeded;
    BOOL m_bVertInUse = FALSE;
    BOOL m_bHorzInUse = FALSE;
    long m_lHiddenCells = 0;
    long m_lRowsToScroll = 0;
    long m_lColumnWidth = 0;
    long m_lHorzRange = 0;

    GAXSwatchCell* m_pLButtonDownCell = nullptr;
    GAXSwatchCell* m_pMButtonDownCell = nullptr;
    GAXSwatchCell* m_pRButtonDownCell = nullptr;
    GAXSwatchCell* m_pHoverCell = nullptr;
    GAXSwatchCell* m_pInContextCell = nullptr;
    long m_lInContextIndex = -1;

    SelChangeBehaviour m_selBehaviour = SelectOnRelease;
    BOOL m_bMultiSelect = FALSE;
    BOOL m_bAutoScrolling = TRUE;

    BOOL m_bDragDrop = FALSE;
    int m_nDragState = DragNone;
    CPoint m_ptLButtonDown;
    DragType m_dragType = MaskedDragImage;
    HCURSOR m_hNoDropCursor = nullptr;
    HCURSOR m_hArrowCursor = nullptr;
    HIMAGELIST m_hDragImages = nullptr;
    ImageListDrag m_drag;
    CBitmap m_bmpDragImage;
    CBitmap m_bmpDragMask;
    GAXSwatchCell* m_pDragCell = nullptr;
    CPoint m_ptDrop;
    CWnd* m_pDropWnd = nullptr;

    CDC m_dcMemory;
    CBitmap m_bmpBackBuffer;
    bool m_bXPMode = false;
    bool m_bEnterLeaveOnDrag = false;
    COLORREF m_bkColour = 0;
    BOOL m_bBkColourSet = FALSE;
    CBitmap m_bmpBkImage;
    CDC m_dcBkImage;
    long m_lBkImageWidth = 0;
    long m_lBkImageHeight = 0;
    BOOL m_bBkImage = FALSE;

    BOOL m_bInContextPerCell = FALSE;
    BOOL m_bInContextPerWnd = FALSE;
    BOOL m_bGAXBroadcast = TRUE;

private:
    friend class GAXSwatchCell;
    /// Whether the object is a swatch window that has not been destroyed.
    static bool IsLive(const GAXSwatchWnd* pSwatch);

    /// Where the cell at that index is painted, in client coordinates; empty when it is not laid out.
    CRect PaintedRect(long lIndex) const;
    /// The cell rectangle of the nth cell from the first visible one.
    CRect CellRectFromFirst(long n) const;
    bool HasGeometry() const;
    long HorzPos() const;
    long VertPos() const;
    void ApplyPolicy(int nBar);
    BOOL CreateWindowAt(const CWnd* pParent, const CRect& rc, UINT nID, UINT nStyle, UINT nExStyle);
    void StoreAppearance(const tagCreateAppearance& appearance);
    void SetUpScrollBars();
    void SetUpScrollBarsOnce();
    int m_nSetUpDepth = 0;
    bool m_bSetUpAgain = false;
    void UseBar(int nBar, BOOL bUse);
    void SetBarRange(int nBar, int nMax, int nPage);
    int GetBarPos(int nBar) const;
    void SetBarPos(int nBar, int nPos);
    void ScrollRowsTo(int nPos);
    void EnterLeave(UINT nFlags, CPoint pt);
    void ChangeSelection(GAXSwatchCell* pCell);
    void RunDrag();
    /// Forgets the cell in every list but the cells themselves, and unbinds it.
    void ForgetCell(const GAXSwatchCell* pCell);
    /// A cell that a notification may have deleted.
    bool StillHolds(const GAXSwatchCell* pCell) const { return IndexFromCellPtr(pCell) >= 0; }
    void SortRange(long lFirst, long lLast);
    void ReleaseDragImages();
    /// Takes the system's drag picture off the screen.
    void EndDragPicture();
    UINT ButtonsDown() const;
};
