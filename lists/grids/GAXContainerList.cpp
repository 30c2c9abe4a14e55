#include <OrvelUI/lists/grids/GAXContainerList.h>

#include "GAXContainerEdit.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/lists/ContainerListIds.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
constexpr UINT kHeaderID = 1;
/// As tall as a row, since the header's height is the row height; taller where the GUI font needs it. At 96 DPI, and
/// larger in step with the screen's resolution.
constexpr int kHeaderHeight = 17;
/// What a row adds to the height of its text, at 96 DPI.
constexpr int kHeaderTextRoom = 4;
constexpr int kCheckWidth = 15;
constexpr COLORREF kCheckMask = RGB(255, 0, 255);
/// The check images, by state.
constexpr int kCheckClear = 0;
constexpr int kCheckSet = 1;
constexpr int kCheckSetDisabled = 2;
/// The marks' artwork, for drawing it at other resolutions: a box of 13 pixels, one in from the image's left, framed
/// in grey, white or, checked in a disabled grid, light grey; the tick is two pixels thick, navy or grey.
constexpr int kCheckHeight = 13;
constexpr int kCheckBox = 13;
constexpr COLORREF kCheckFrame = RGB(128, 128, 128);
constexpr COLORREF kCheckBack = RGB(255, 255, 255);
constexpr COLORREF kCheckDisabledBack = RGB(192, 192, 192);
constexpr COLORREF kCheckTick = RGB(0, 0, 128);
constexpr COLORREF kCheckDisabledTick = RGB(128, 128, 128);
constexpr double kTick[][2] = {{4, 6}, {6.5, 8.5}, {11, 4}, {11, 6}, {6.5, 10.5}, {4, 8}};
/// Between a cell's edge and what it shows.
constexpr int kCellInset = 2;
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
constexpr UINT kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr UINT kRedrawAll = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;

/// The artwork is drawn pixel for pixel at 96 DPI; elsewhere the marks are drawn to scale, centred as the images are.
void DrawScaledCheck(CDC& dc, const CRect& rcInner, int nImage)
{
    const double dScale = double(GAXUtil::GetScreenDpi()) / USER_DEFAULT_SCREEN_DPI;
    const CSize image(GAXUtil::ScaleToScreen(kCheckWidth), GAXUtil::ScaleToScreen(kCheckHeight));
    const CPoint origin(rcInner.left + (rcInner.Width() / 2 - image.cx / 2),
                        rcInner.top + (rcInner.Height() / 2 - image.cy / 2));
    const auto at = [&](double x, double y) {
        return CPoint(origin.x + int(std::lround(x * dScale)), origin.y + int(std::lround(y * dScale)));
    };
    const bool bDisabled = nImage == kCheckSetDisabled;
    CRect box(at(1, 0), CSize(GAXUtil::ScaleToScreen(kCheckBox), GAXUtil::ScaleToScreen(kCheckBox)));
    dc.FillSolidRect(box, bDisabled ? kCheckDisabledBack : kCheckBack);
    for (int nLine = std::max(GAXUtil::ScaleToScreen(1), 1); nLine > 0; --nLine, box.DeflateRect(1, 1))
        dc.Draw3dRect(box, kCheckFrame, kCheckFrame);
    if (nImage == kCheckClear)
        return;
    POINT points[std::size(kTick)];
    for (size_t n = 0; n < std::size(kTick); ++n)
        points[n] = at(kTick[n][0], kTick[n][1]);
    const COLORREF tick = bDisabled ? kCheckDisabledTick : kCheckTick;
    CBrush brush(tick);
    CPen pen(PS_SOLID, 1, tick);
    const ScopedSelect selectBrush(dc, brush);
    const ScopedSelect selectPen(dc, pen);
    dc.Polygon(points, int(std::size(points)));
}

bool IsPlainText(KTUnit::UnitId unit)
{
    return unit == KTUnit::UnitId(KTUnit::Text, 1.0);
}

/// The first of the type bits that decide a cell's look, or 0.
UINT LookOf(UINT nType)
{
    for (const UINT nLook :
         {GAXCONTAINER_COLOUR, GAXCONTAINER_CHECK, GAXCONTAINER_BLANK, GAXCONTAINER_TEXT, GAXCONTAINER_UNIT})
    {
        if (nType & nLook)
            return nLook;
    }
    return 0;
}

/// Where the thumb of a window scroll bar is being dragged. The message carries only the low 16 bits of the position,
/// and the handler gets them sign-extended; the bar's own record completes them while the user drags.
int ThumbPosition(const CWnd& wnd, int nBar, UINT nPos)
{
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO)};
    if (wnd.GetScrollInfo(nBar, &info, SIF_TRACKPOS) && LOWORD(info.nTrackPos) == LOWORD(nPos))
        return info.nTrackPos;
    return LOWORD(nPos);
}
} // namespace

RowData::~RowData()
{
    for (CellData* pCell : m_cells)
        delete pCell;
}

BEGIN_MESSAGE_MAP(GAXContainerList, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_NOTIFY(HDN_ENDTRACKW, kHeaderID, &GAXContainerList::OnEndTrack)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_NOTIFY_REFLECT(NM_CONTAINER_CELLCLICK, &GAXContainerList::OnCellChanged)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

GAXContainerList::GAXContainerList()
{
    m_checkImages.Create(GAXResourceModule(), IDB_GAX_CONTAINER_CHECKS, kCheckWidth, 0, kCheckMask);
    ReadColours();
}

GAXContainerList::~GAXContainerList()
{
    DeleteAllItems();
    // The column records go with the window, which must end while this class can still hear of it.
    DestroyWindow();
}

void GAXContainerList::ReadColours()
{
    m_clrBackground = ::GetSysColor(COLOR_WINDOW);
    m_clrDisabledBackground = ::GetSysColor(COLOR_BTNFACE);
    m_clrText = ::GetSysColor(COLOR_BTNTEXT);
    m_clrDisabledText = ::GetSysColor(COLOR_GRAYTEXT);
}

void GAXContainerList::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    ReadColours();
    RedrawWindow(nullptr, nullptr, kRedrawAll);
}

// ---- Creation

int GAXContainerList::Create(CString text, CRect& rect, CWnd* pParent, UINT nID, UINT nStyle)
{
    if (!CreateEx(GetCreateExFlags(), nullptr, text, nStyle, rect, pParent, nID))
        return 0;
    SetFont(KTGuiFont::Instance());
    const int nHeight = std::max(GAXUtil::ScaleToScreen(kHeaderHeight),
                                 KTGuiFont::Instance()->GetFontHeight() + GAXUtil::ScaleToScreen(kHeaderTextRoom));
    m_header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_FULLDRAG, CRect(0, 0, rect.Width(), nHeight), this,
                    kHeaderID);
    m_header.SetFont(KTGuiFont::Instance());
    CalcScrollInfo();
    return 1;
}

int GAXContainerList::CreateFromStatic(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent))
        return 0;
    CRect rect = WindowRectIn(m_hWnd, pParent->m_hWnd);
    const CString text = GetWindowText();
    DestroyWindow();
    return Create(text, rect, pParent, nID, GetCreateFlags());
}

void GAXContainerList::OnDestroy()
{
    CWnd::OnDestroy();
    if (!m_header.m_hWnd)
        return;
    for (int nItem = m_header.GetItemCount() - 1; nItem >= 0; --nItem)
    {
        HDITEM item{.mask = HDI_LPARAM};
        if (m_header.GetItem(nItem, &item))
            delete reinterpret_cast<ColumnData*>(item.lParam);
    }
}

// ---- Columns and rows

void GAXContainerList::InsertColumn(int nPosition, const wchar_t* pszTitle, int nWidth, UINT nType)
{
    if (!KT_VERIFY(m_header.m_hWnd))
        return;
    auto* pColumn = new ColumnData(nType);
    HDITEM item{.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM,
                .cxy = nWidth,
                .pszText = const_cast<LPWSTR>(pszTitle ? pszTitle : L""),
                .fmt = HDF_STRING | HDF_CENTER,
                .lParam = reinterpret_cast<LPARAM>(pColumn)};
    if (m_header.InsertItem(nPosition, &item) < 0)
        delete pColumn;
}

UINT GAXContainerList::ColumnType(int nColumn) const
{
    HDITEM item{.mask = HDI_LPARAM};
    if (!m_header.m_hWnd || !m_header.GetItem(nColumn, &item) || !item.lParam)
        return 0;
    return reinterpret_cast<const ColumnData*>(item.lParam)->m_nType;
}

int GAXContainerList::ColumnCount() const
{
    return m_header.m_hWnd ? m_header.GetItemCount() : 0;
}

int GAXContainerList::RowHeight() const
{
    return m_header.m_hWnd ? m_header.GetWindowRect().Height() : GAXUtil::ScaleToScreen(kHeaderHeight);
}

void GAXContainerList::InsertItem(int nRow)
{
    // A row goes at the end; another place would give a row two sets of cells, or none at all.
    if (!KT_VERIFY(nRow == GetRowCount()))
        return;
    auto* pRow = new RowData;
    m_rows.push_back(pRow);
    const int h = RowHeight();
    const int nColumns = ColumnCount();
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
    {
        CRect rcItem;
        m_header.GetItemRect(nColumn, rcItem);
        pRow->m_cells.push_back(
            new CellData(nRow, nColumn, CRect(rcItem.left, (nRow + 1) * h, rcItem.right, (nRow + 2) * h)));
    }
    if (m_hWnd)
        CalcScrollInfo();
}

void GAXContainerList::DeleteItem(int nRow)
{
    if (!KT_VERIFY(nRow >= 0 && nRow < GetRowCount()))
        return;
    AbandonEdit();
    RowData* pRow = m_rows[nRow];
    if (m_pSelected && m_pSelected->m_nRow == nRow)
        m_pSelected = nullptr;
    m_rows.erase(m_rows.begin() + nRow);
    delete pRow;
    MoveRowsUpFrom(nRow);
    m_nFirstVisibleRow = std::clamp(m_nFirstVisibleRow, 0, std::max(GetRowCount() - 1, 0));
    Refresh();
}

void GAXContainerList::MoveRowsUpFrom(int nRow)
{
    for (int n = nRow; n < GetRowCount(); ++n)
    {
        for (CellData* pCell : m_rows[n]->m_cells)
        {
            pCell->m_rect.OffsetRect(0, -pCell->m_rect.Height());
            pCell->m_nRow = n;
        }
    }
}

void GAXContainerList::DeleteAllItems()
{
    AbandonEdit();
    for (RowData* pRow : m_rows)
        delete pRow;
    m_rows.clear();
    m_nFirstVisibleRow = 0;
    m_pSelected = nullptr;
    Refresh();
}

void GAXContainerList::Refresh()
{
    if (!m_hWnd)
        return;
    CalcScrollInfo();
    Invalidate();
}

GAXContainerEdit* GAXContainerList::OpenEdit() const
{
    if (!m_hWnd)
        return nullptr;
    for (const HWND hChild : ChildrenOf(m_hWnd))
    {
        if (auto* pEdit = dynamic_cast<GAXContainerEdit*>(CWnd::FromHandlePermanent(hChild)))
            return pEdit;
    }
    return nullptr;
}

void GAXContainerList::AbandonEdit()
{
    if (GAXContainerEdit* pEdit = OpenEdit())
        pEdit->Abandon();
}

void GAXContainerList::CommitEdit()
{
    // The edit ends, taking its text, when it loses the focus.
    if (OpenEdit())
        SetFocus();
}

// ---- Cells

CellData* GAXContainerList::GetItem(int nRow, int nColumn) const
{
    const bool bHeld =
        nRow >= 0 && nRow < GetRowCount() && nColumn >= 0 && nColumn < static_cast<int>(m_rows[nRow]->m_cells.size());
    return KT_VERIFY(bHeld) ? m_rows[nRow]->m_cells[nColumn] : nullptr;
}

void GAXContainerList::SetItemEnabled(int nRow, int nColumn, bool bEnabled)
{
    if (CellData* pCell = GetItem(nRow, nColumn))
        pCell->m_bEnabled = bEnabled;
}

bool GAXContainerList::GetItemEnabled(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell && pCell->m_bEnabled;
}

void GAXContainerList::SetItemImage(int nRow, int nColumn, int nImage)
{
    if (CellData* pCell = GetItem(nRow, nColumn))
        pCell->m_nImage = nImage;
}

int GAXContainerList::GetItemImage(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell ? pCell->m_nImage : -1;
}

void GAXContainerList::SetItemCheck(int nRow, int nColumn, bool bCheck)
{
    if (CellData* pCell = GetItem(nRow, nColumn))
        pCell->m_bCheck = bCheck;
}

bool GAXContainerList::GetItemCheck(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell && pCell->m_bCheck;
}

void GAXContainerList::SetItemColour(int nRow, int nColumn, COLORREF colour)
{
    if (CellData* pCell = GetItem(nRow, nColumn))
        pCell->m_colour = colour;
}

COLORREF GAXContainerList::GetItemColour(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell ? pCell->m_colour : RGB(0, 0, 0);
}

CString GAXContainerList::GetItemText(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell ? pCell->m_text : CString();
}

KTUnit::UnitId GAXContainerList::GetItemUnitId(int nRow, int nColumn) const
{
    const CellData* pCell = GetItem(nRow, nColumn);
    return pCell ? pCell->m_unit : KTUnit::UnitId(KTUnit::Text, 1.0);
}

void GAXContainerList::SetItemUnitId(int nRow, int nColumn, KTUnit::UnitId unit, KTUnit& minimum, KTUnit& maximum)
{
    CellData* pCell = GetItem(nRow, nColumn);
    if (!pCell)
        return;
    pCell->m_unit = unit;
    pCell->m_min = minimum;
    pCell->m_max = maximum;
}

void GAXContainerList::SetItemText(int nRow, int nColumn, CString text)
{
    CellData* pCell = GetItem(nRow, nColumn);
    if (!pCell)
        return;
    if (IsPlainText(pCell->m_unit))
    {
        pCell->m_text = text;
    }
    else
    {
        // Text that is no measurement leaves the value at 0.
        KTUnit value(0.0, pCell->m_unit);
        value.ParseUnits(text, pCell->m_unit);
        value.Format(pCell->m_text, pCell->m_unit);
    }
    InvalidateCell(*pCell);
}

void GAXContainerList::SetRowData(int nRow, void* pData)
{
    if (KT_VERIFY(nRow >= 0 && nRow < GetRowCount()))
        m_rows[nRow]->m_pRowData = pData;
}

void* GAXContainerList::GetRowData(int nRow) const
{
    return KT_VERIFY(nRow >= 0 && nRow < GetRowCount()) ? m_rows[nRow]->m_pRowData : nullptr;
}

void GAXContainerList::SetColEnabled(int nColumn, bool bEnabled)
{
    if (!KT_VERIFY(nColumn >= 0 && nColumn < ColumnCount()))
        return;
    for (RowData* pRow : m_rows)
    {
        if (nColumn < static_cast<int>(pRow->m_cells.size()))
            pRow->m_cells[nColumn]->m_bEnabled = bEnabled;
    }
    Invalidate();
}

bool GAXContainerList::GetColEnabled(int nColumn) const
{
    if (!KT_VERIFY(nColumn >= 0 && nColumn < ColumnCount()))
        return false;
    return std::all_of(m_rows.begin(), m_rows.end(), [nColumn](const RowData* pRow) {
        return nColumn >= static_cast<int>(pRow->m_cells.size()) || pRow->m_cells[nColumn]->m_bEnabled;
    });
}

// ---- Geometry

CPoint GAXContainerList::GetDeviceScrollPos() const
{
    return {GetScrollPos(SB_HORZ), m_nFirstVisibleRow};
}

CRect GAXContainerList::ScreenRect(const CellData& cell) const
{
    CRect rc = cell.m_rect;
    rc.OffsetRect(-GetScrollPos(SB_HORZ), -m_nFirstVisibleRow * cell.m_rect.Height());
    return rc;
}

void GAXContainerList::InvalidateCell(const CellData& cell)
{
    if (m_hWnd)
        InvalidateRect(ScreenRect(cell), TRUE);
}

CRect GAXContainerList::RowsArea() const
{
    CRect rc = GetClientRect();
    if (m_header.m_hWnd)
        rc.top = WindowRectIn(m_header.m_hWnd, m_hWnd).bottom + 1;
    return rc;
}

CellData* GAXContainerList::HitTest(CPoint pt) const
{
    int nRow;
    int nColumn;
    return HitTest(pt, nRow, nColumn);
}

CellData* GAXContainerList::HitTest(CPoint pt, int& nRow, int& nColumn) const
{
    nRow = nColumn = -1;
    if (m_rows.empty() || m_rows.front()->m_cells.empty())
        return nullptr;
    // Every row is as tall as the first, so the point names its row.
    const int h = m_rows.front()->m_cells.front()->m_rect.Height();
    if (h <= 0 || pt.y < 0)
        return nullptr;
    const int nCandidate = pt.y / h - 1 + m_nFirstVisibleRow;
    if (nCandidate < 0 || nCandidate >= GetRowCount())
        return nullptr;
    for (CellData* pCell : m_rows[nCandidate]->m_cells)
    {
        if (ScreenRect(*pCell).PtInRect(pt))
        {
            nRow = nCandidate;
            nColumn = pCell->m_nColumn;
            return pCell;
        }
    }
    return nullptr;
}

// ---- Painting

void GAXContainerList::PrepareDC(CDC& dc)
{
    const CPoint scroll = GetDeviceScrollPos();
    dc.SetViewportOrg(-scroll.x, -scroll.y);
}

void GAXContainerList::OnPaint()
{
    CPaintDC paint(this);
    const CRect rcPaint = paint.m_ps.rcPaint;
    PrepareDC(paint);
    if (m_rows.empty() || m_rows.front()->m_cells.empty())
        return;
    // Only the rows that meet the area to paint; row r shows r - first + 1 row heights down.
    const int h = std::max(m_rows.front()->m_cells.front()->m_rect.Height(), 1);
    const int nFirst = m_nFirstVisibleRow + std::max<int>(rcPaint.top / h - 1, 0);
    const int nLast = std::min<int>(m_nFirstVisibleRow + rcPaint.bottom / h, GetRowCount() - 1);
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
        DrawRow(paint, m_rows[nRow]);
}

BOOL GAXContainerList::OnEraseBkgnd(CDC* pDC)
{
    DrawBackground(*pDC);
    return TRUE;
}

void GAXContainerList::DrawBackground(CDC& dc)
{
    dc.FillSolidRect(RowsArea(), IsWindowEnabled() ? m_clrBackground : m_clrDisabledBackground);
}

void GAXContainerList::DrawRow(CDC& dc, RowData* pRow)
{
    for (int nColumn = 0; nColumn < static_cast<int>(pRow->m_cells.size()); ++nColumn)
        DrawCell(dc, pRow, nColumn);
}

void GAXContainerList::DrawCell(CDC& dc, RowData* pRow, int nColumn)
{
    const CellData& cell = *pRow->m_cells[nColumn];
    const UINT nLook = LookOf(ColumnType(nColumn));
    // With the origin moved down by the first visible row, this puts the row a whole row height up for each.
    CRect rc = cell.m_rect;
    rc.OffsetRect(0, -(rc.Height() - 1) * m_nFirstVisibleRow);
    CRect rcClip;
    dc.GetClipBox(rcClip);
    if (!CRect().IntersectRect(rc, rcClip))
        return;

    const bool bWindowEnabled = IsWindowEnabled();
    dc.FillSolidRect(rc, bWindowEnabled ? m_clrBackground : m_clrDisabledBackground);
    CRect rcInner = rc;
    rcInner.DeflateRect(kCellInset, kCellInset);
    switch (nLook)
    {
    case GAXCONTAINER_COLOUR:
        dc.FillSolidRect(rcInner, cell.m_colour);
        break;
    case GAXCONTAINER_CHECK: {
        const int nImage = !cell.m_bCheck ? kCheckClear : bWindowEnabled ? kCheckSet : kCheckSetDisabled;
        if (GAXUtil::GetScreenDpi() != USER_DEFAULT_SCREEN_DPI)
        {
            DrawScaledCheck(dc, rcInner, nImage);
            break;
        }
        IMAGEINFO info{};
        m_checkImages.GetImageInfo(nImage, &info);
        const CSize image(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
        const CPoint pt(rcInner.left + (rcInner.Width() / 2 - image.cx / 2),
                        rcInner.top + (rcInner.Height() / 2 - image.cy / 2));
        m_checkImages.Draw(&dc, nImage, pt, ILD_NORMAL);
        break;
    }
    case GAXCONTAINER_TEXT:
    case GAXCONTAINER_UNIT: {
        const int nOldMode = dc.SetBkMode(TRANSPARENT);
        const ScopedSelect font(dc, KTGuiFont::Instance());
        const COLORREF clrOld = dc.SetTextColor(cell.m_bEnabled ? m_clrText : m_clrDisabledText);
        dc.DrawText(cell.m_text, rcInner, kTextFormat);
        dc.SetTextColor(clrOld);
        dc.SetBkMode(nOldMode);
        break;
    }
    default:
        break;
    }
    if (cell.m_bSelected && ::GetFocus() == m_hWnd)
        dc.DrawFocusRect(rc);
}

void GAXContainerList::OnEnable(BOOL)
{
    Default();
    RedrawWindow(nullptr, nullptr, kRedrawAll);
}

// The selected cell shows the focus only while the grid has it.

void GAXContainerList::OnSetFocus(CWnd*)
{
    Default();
    if (m_pSelected)
        InvalidateCell(*m_pSelected);
}

void GAXContainerList::OnKillFocus(CWnd*)
{
    Default();
    if (m_pSelected)
        InvalidateCell(*m_pSelected);
}

// ---- The mouse and editing

void GAXContainerList::OnLButtonDown(UINT, CPoint point)
{
    Default();
    // Ends an open edit, whose report to the host may change the rows.
    const WindowWatch watch(*this);
    SetFocus();
    if (!watch.IsAlive())
        return;
    CellData* pHit = HitTest(point);
    if (!pHit)
        return;
    if (m_pSelected)
    {
        m_pSelected->m_bSelected = false;
        InvalidateCell(*m_pSelected);
    }
    m_pSelected = pHit;
    m_pSelected->m_bSelected = true;
    InvalidateCell(*m_pSelected);
}

void GAXContainerList::OnLButtonUp(UINT, CPoint point)
{
    const WindowWatch watch(*this);
    if (::GetFocus() == m_hWnd && m_pSelected && HitTest(point) == m_pSelected)
        SendNotify(NM_CONTAINER_CELLCLICK, m_pSelected);
    if (watch.IsAlive())
        Default();
}

bool GAXContainerList::SendNotify(int nCode, CellData* pCell)
{
    const HWND hParent = ::GetParent(m_hWnd);
    if (m_rows.empty() || !pCell || !hParent)
        return false;
    GAXContainerListNotify notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = static_cast<UINT>(nCode);
    notify.nRow = pCell->m_nRow;
    notify.nColumn = pCell->m_nColumn;
    return ::SendMessage(hParent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)) != 0;
}

void GAXContainerList::OnCellChanged(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto& notify = *reinterpret_cast<const GAXContainerListNotify*>(pHeader);
    CellData* pCell = GetItem(notify.nRow, notify.nColumn);
    if (!pCell || !pCell->m_bEnabled)
        return;
    const UINT nType = ColumnType(notify.nColumn);
    if (nType & GAXCONTAINER_CHECK)
    {
        pCell->m_bCheck = !pCell->m_bCheck;
        InvalidateCell(*pCell);
    }
    else if (nType & GAXCONTAINER_UNIT)
    {
        // It deletes itself when it closes, also when its creation fails.
        auto* pEdit = new GAXContainerEdit(pCell);
        pEdit->Create(kEditStyle, ScreenRect(*pCell), this, 0);
    }
}

// ---- Scrolling and columns

void GAXContainerList::CalcScrollInfo()
{
    // A row without cells has nothing to scroll to.
    if (m_rows.empty() || m_rows.front()->m_cells.empty())
    {
        ShowScrollBar(SB_BOTH, FALSE);
        return;
    }
    const RowData& first = *m_rows.front();
    const CRect rcClient = GetClientRect();
    int nWidth = 0;
    for (const CellData* pCell : first.m_cells)
        nWidth += pCell->m_rect.Width();
    SCROLLINFO horizontal{.cbSize = sizeof(SCROLLINFO),
                          .fMask = SIF_RANGE | SIF_PAGE,
                          .nMin = 0,
                          .nMax = nWidth,
                          .nPage = static_cast<UINT>(std::max<LONG>(rcClient.Width(), 0))};
    SetScrollInfo(SB_HORZ, &horizontal, TRUE);

    const int h = std::max(first.m_cells.front()->m_rect.Height(), 1);
    const int nPage = std::max((rcClient.Height() - RowHeight()) / h, 0);
    SCROLLINFO vertical{.cbSize = sizeof(SCROLLINFO),
                        .fMask = SIF_RANGE | SIF_PAGE,
                        .nMin = 0,
                        .nMax = GetRowCount() - 1,
                        .nPage = static_cast<UINT>(nPage)};
    SetScrollInfo(SB_VERT, &vertical, TRUE);
}

void GAXContainerList::SetFirstVisibleRow(int nRow)
{
    if (nRow == m_nFirstVisibleRow)
        return;
    // An open edit would stay where its cell was. Its end is reported to the host, which may change the rows.
    const WindowWatch watch(*this);
    CommitEdit();
    if (!watch.IsAlive())
        return;
    nRow = std::clamp(nRow, 0, std::max(GetRowCount() - 1, 0));
    m_nFirstVisibleRow = nRow;
    SetScrollPos(SB_VERT, nRow, TRUE);
    InvalidateRect(RowsArea(), TRUE);
}

void GAXContainerList::OnVScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd::OnVScroll(nCode, nPos, pScrollBar);
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO)};
    GetScrollInfo(SB_VERT, &info, SIF_PAGE);
    const int nPage = static_cast<int>(info.nPage);
    const int n = GetRowCount();
    const int r = m_nFirstVisibleRow;
    int nNew = r;
    switch (nCode)
    {
    case SB_LINEUP:
        nNew = std::max(r - 1, 0);
        break;
    case SB_LINEDOWN:
        nNew = std::min(r + 1, std::max(n - 2, 0));
        break;
    case SB_PAGEUP:
        nNew = std::max(r - nPage, 0);
        break;
    case SB_PAGEDOWN:
        nNew = std::max(r + nPage < n - nPage ? r + nPage : n - nPage, 0);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = ThumbPosition(*this, SB_VERT, nPos);
        break;
    case SB_TOP:
        nNew = 0;
        break;
    case SB_BOTTOM:
        nNew = std::max(n - 2, 0);
        break;
    default:
        break;
    }
    SetFirstVisibleRow(nNew);
}

void GAXContainerList::OnHScroll(UINT nCode, UINT nPos, CScrollBar* pScrollBar)
{
    CWnd::OnHScroll(nCode, nPos, pScrollBar);
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO)};
    GetScrollInfo(SB_HORZ, &info, SIF_RANGE | SIF_POS);
    const int p = info.nPos;
    int nNew = p;
    switch (nCode)
    {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (p >= 1)
            nNew = p - 1;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (p < info.nMax)
            nNew = p + 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = ThumbPosition(*this, SB_HORZ, nPos);
        break;
    default:
        break;
    }
    if (nNew == p)
        return;
    const WindowWatch watch(*this);
    CommitEdit();
    if (!watch.IsAlive())
        return;
    // The bar stops short of its maximum by a page; the rows move only as far as it does.
    SetScrollPos(SB_HORZ, nNew, FALSE);
    nNew = GetScrollPos(SB_HORZ);
    if (nNew == p)
        return;
    ScrollWindowEx(p - nNew, 0, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);

    // The header moves with the columns; it keeps its height, which is the rows'.
    CRect rcClient = GetClientRect();
    WINDOWPOS pos{};
    HDLAYOUT layout{.prc = &rcClient, .pwpos = &pos};
    m_header.Layout(&layout);
    ::SetWindowPos(m_header, pos.hwndInsertAfter, pos.x - nNew, pos.y, pos.cx + nNew, RowHeight(),
                   pos.flags | SWP_SHOWWINDOW);
}

void GAXContainerList::OnEndTrack(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto& notify = *reinterpret_cast<const NMHEADERW*>(pHeader);
    const int nFrom = notify.iItem;
    const WindowWatch watch(*this);
    CommitEdit();
    if (!watch.IsAlive())
        return;
    const int nColumns = m_header.GetItemCount();
    std::vector<CRect> items(static_cast<size_t>(std::max(nColumns, 0)));
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        m_header.GetItemRect(nColumn, items[nColumn]);
    // The record holds the width that the header is about to take, when it has not taken it yet.
    if (notify.pitem && (notify.pitem->mask & HDI_WIDTH) && nFrom >= 0 && nFrom < nColumns)
    {
        const int nDelta = notify.pitem->cxy - items[nFrom].Width();
        items[nFrom].right += nDelta;
        for (int nColumn = nFrom + 1; nColumn < nColumns; ++nColumn)
            items[nColumn].OffsetRect(nDelta, 0);
    }
    for (RowData* pRow : m_rows)
    {
        for (int nColumn = std::max(nFrom, 0); nColumn < std::min<int>(nColumns, pRow->m_cells.size()); ++nColumn)
        {
            CRect& rc = pRow->m_cells[nColumn]->m_rect;
            rc.left = items[nColumn].left;
            rc.right = items[nColumn].right;
        }
    }
    CalcScrollInfo();
    Invalidate();
}
