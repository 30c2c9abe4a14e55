#pragma once

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXImageList.h>

#include <vector>

class GAXContainerEdit;

/// What a container grid tells its parent, as WM_NOTIFY with a GAXContainerListNotify.
enum : UINT
{
    /// The selected cell was clicked. The grid answers it itself, so its parent does not hear it.
    NM_CONTAINER_CELLCLICK = 1,
    /// The user changed a cell's text in its in-place edit.
    NM_CONTAINER_CELLEDITED = 2
};

struct GAXContainerListNotify
{
    NMHDR hdr;
    int nRow;
    int nColumn;
};

/// The type of a grid column, one of these; the first that a column has decides.
enum : UINT
{
    /// Shows its text.
    GAXCONTAINER_TEXT = 0x01,
    /// Shows its colour over the whole cell but a margin.
    GAXCONTAINER_COLOUR = 0x02,
    /// Shows only the background.
    GAXCONTAINER_BLANK = 0x04,
    /// Shows a check mark, which a click turns over.
    GAXCONTAINER_CHECK = 0x08,
    /// Shows its text, which a click opens for editing as a measurement.
    GAXCONTAINER_UNIT = 0x10
};

/// The column's type, kept with its header item.
struct ORVELUI_API ColumnData
{
    explicit ColumnData(UINT nType) : m_nType(nType) {}
    virtual ~ColumnData() = default;

    uint32_t m_nType;
};

/// One cell. The rectangle is in the grid's own coordinates, in which row r lies r + 1 row heights down (below the
/// header) whatever the grid is scrolled to.
struct ORVELUI_API CellData
{
    CellData(int nRow, int nColumn, const CRect& rect) : m_nRow(nRow), m_nColumn(nColumn), m_rect(rect) {}
    virtual ~CellData() = default;

    int32_t m_nRow;
    int32_t m_nColumn;
    /// For the host; nothing draws it.
    int32_t m_nImage = -1;
    CString m_text;
    COLORREF m_colour = RGB(0, 0, 0);
    bool m_bCheck = true;
    bool m_bEnabled = true;
    CRect m_rect;
    bool m_bSelected = false;
    /// A plain-text cell keeps its text as given; any other holds a measurement in this unit.
    KTUnit::UnitId m_unit{KTUnit::Text, 1.0};
    /// The range of the in-place edit.
    KTUnit m_min;
    KTUnit m_max;
};

/// A row of cells, one for each column, which it owns.
struct ORVELUI_API RowData
{
    RowData() = default;
    RowData(const RowData&) = delete;
    RowData& operator=(const RowData&) = delete;
    virtual ~RowData();

    std::vector<CellData*> m_cells;
    /// The host's; not owned.
    void* m_pRowData = nullptr;
};

/// A small grid below a header: a row of cells for each item, one cell for each header column. The column's type says
/// how its cells look and what a click on one does: it toggles a check, or opens an edit of a measurement over the
/// cell, whose new text the parent hears of as NM_CONTAINER_CELLEDITED. A click selects the cell too.
///
/// The host inserts its columns first, then appends its rows. Rows and columns count from 0; an index out of range is
/// reported and changes nothing, and a query answers a default. The grid scrolls by pixels sideways and by rows down.
/// Its parent must reflect notifications, as the framework's windows do.
class ORVELUI_API GAXContainerList : public CWnd
{
public:
    GAXContainerList();
    ~GAXContainerList() override;

    /// Answers 0 when the window cannot be made.
    int Create(CString text, CRect& rect, CWnd* pParent, UINT nID, UINT nStyle);
    /// Takes the place, text and identifier of a dialog's static. Answers 0 when there is no such static.
    int CreateFromStatic(UINT nID, CWnd* pParent);

    /// Columns are inserted before rows: rows already there get no cell for the new column.
    void InsertColumn(int nPosition, const wchar_t* pszTitle, int nWidth, UINT nType);
    /// Appends a row with a cell for each column; `nRow` must be the row count.
    void InsertItem(int nRow);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    /// The rows below move up. An open edit closes without taking its text.
    void DeleteItem(int nRow);
    /// An open edit closes without taking its text.
    void DeleteAllItems();

    // These change only the record; the host repaints when it has made its changes.
    void SetItemEnabled(int nRow, int nColumn, bool bEnabled);
    bool GetItemEnabled(int nRow, int nColumn) const;
    void SetItemImage(int nRow, int nColumn, int nImage);
    int GetItemImage(int nRow, int nColumn) const;
    void SetItemCheck(int nRow, int nColumn, bool bCheck);
    bool GetItemCheck(int nRow, int nColumn) const;
    void SetItemColour(int nRow, int nColumn, COLORREF colour);
    COLORREF GetItemColour(int nRow, int nColumn) const;
    CString GetItemText(int nRow, int nColumn) const;
    KTUnit::UnitId GetItemUnitId(int nRow, int nColumn) const;
    /// Makes the cell a measurement in that unit, which its edit holds between the two.
    void SetItemUnitId(int nRow, int nColumn, KTUnit::UnitId unit, KTUnit& minimum, KTUnit& maximum);

    /// A measurement cell stores the text read and written again in its unit, so "1in" in millimetres becomes
    /// "25.4 mm"; a plain-text cell stores it as it is. Repaints the cell.
    void SetItemText(int nRow, int nColumn, CString text);

    void SetRowData(int nRow, void* pData);
    void* GetRowData(int nRow) const;

    /// Enables or disables the column's cell in every row, and repaints.
    void SetColEnabled(int nColumn, bool bEnabled);
    /// Whether the column's cell of every row is enabled.
    bool GetColEnabled(int nColumn) const;

    /// Reads the system colours again and repaints. The host calls it when they change.
    void OnSysColorChange();

protected:
    virtual DWORD GetCreateFlags() { return WS_CHILD | WS_VISIBLE | WS_HSCROLL; }
    virtual DWORD GetCreateExFlags() { return WS_EX_CLIENTEDGE; }
    /// Moves the origin by the scroll position: sideways in pixels, and down by the first visible row.
    virtual void PrepareDC(CDC& dc);

    /// Null out of range.
    CellData* GetItem(int nRow, int nColumn) const;
    /// The cell at a client point, or null and -1 for both.
    CellData* HitTest(CPoint pt) const;
    CellData* HitTest(CPoint pt, int& nRow, int& nColumn) const;
    /// The horizontal scroll position in pixels and the first visible row.
    CPoint GetDeviceScrollPos() const;
    /// Answers the parent's answer; false, sending nothing, while there are no rows.
    bool SendNotify(int nCode, CellData* pCell);

    void CalcScrollInfo();
    void DrawBackground(CDC& dc);
    void DrawRow(CDC& dc, RowData* pRow);
    void DrawCell(CDC& dc, RowData* pRow, int nColumn);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();
    void OnEndTrack(NMHDR* pHeader, LRESULT* pResult);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCellChanged(NMHDR* pHeader, LRESULT* pResult);
    void OnHScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar);
    void OnEnable(BOOL bEnable);
    void OnSetFocus(CWnd* pOldFocus);
    void OnKillFocus(CWnd* pNewFocus);

    CHeaderCtrl m_header;
    GAXImageList m_checkImages;
    std::vector<RowData*> m_rows;
    CellData* m_pSelected = nullptr;
    int32_t m_nFirstVisibleRow = 0;
    COLORREF m_clrBackground;
    COLORREF m_clrDisabledBackground;
    COLORREF m_clrText;
    COLORREF m_clrDisabledText;

    DECLARE_MESSAGE_MAP()

private:
    /// The edit tells the parent of its new text as the grid tells it of clicks.
    friend class GAXContainerEdit;

    /// The cell's rectangle where it shows in the client area.
    CRect ScreenRect(const CellData& cell) const;
    void InvalidateCell(const CellData& cell);
    /// The type of a header column, or 0.
    UINT ColumnType(int nColumn) const;
    int ColumnCount() const;
    int RowHeight() const;
    /// The window area below the header.
    CRect RowsArea() const;
    void ReadColours();
    GAXContainerEdit* OpenEdit() const;
    /// Ends an open edit without taking its text.
    void AbandonEdit();
    /// Ends an open edit as a click elsewhere does, taking its text.
    void CommitEdit();
    void SetFirstVisibleRow(int nRow);
    void Refresh();
    void MoveRowsUpFrom(int nRow);
};
