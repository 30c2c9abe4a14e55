/*
 * Lays out, paints and scrolls a grid of cells, and turns mouse input into cell events, selection,
 * drags and WM_COMMAND messages to the parent. Create stores the appearance before the window
 * exists, because WM_SIZE runs SetUpScrollBars, which settles the columns, rows and bars that
 * painting and hit testing read. OnPaint draws into a back buffer from the first visible cell on,
 * and CellFromPoint runs the same arithmetic backwards. Handlers in the parent run before SendCmd
 * returns and may delete cells or this window, so StillHolds and IsLive are asked before going on.
 * The window deletes its cells unless they are marked as container-owned.
 */
#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>

#include <OrvelUI/colour/swatches/GAXSwatchCell.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DragLoop.h>
#include <OrvelFramework/Module.h>

#include <algorithm>
#include <cmath>

namespace
{
/// The contract reports name the window's class as their source, with the place that each check has always had.
constexpr int kLookCheck = 845;
constexpr int kGetCurSelCheck = 2776;
constexpr int kSetCurSelCheck = 2790;
/// How far the mouse moves with the left button down before a drag starts, in pixels.
constexpr double kDragDistance = 5.0;
/// The most times that showing or hiding a bar may make the layout start over.
constexpr int kMaxSetUpPasses = 4;

bool Verify(bool bHolds, int nLine)
{
    return KTVerify(bHolds, KT_MODULE_NAME, "GAXSwatchWnd", nLine);
}

// A look outside the known values is reported and then treated as the regular one, so creation
// goes on.
int FlatMode(long lLook)
{
    switch (lLook)
    {
    case GAXSwatchWnd::FlatLook:
        return FSB_FLAT_MODE;
    case GAXSwatchWnd::EncartaLook:
        return FSB_ENCARTA_MODE;
    case GAXSwatchWnd::RegularLook:
        return FSB_REGULAR_MODE;
    default:
        Verify(false, kLookCheck);
        return FSB_REGULAR_MODE;
    }
}

/// The flat scroll-bar calls of comctl32, which the import library does not list. Each falls back on the plain
/// scroll-bar call of the same meaning when the system has none.
struct FlatScrollBars
{
    BOOL(WINAPI* pfnInitialize)(HWND) = nullptr;
    BOOL(WINAPI* pfnSetProp)(HWND, UINT, INT_PTR, BOOL) = nullptr;
    BOOL(WINAPI* pfnShow)(HWND, int, BOOL) = nullptr;
    BOOL(WINAPI* pfnEnable)(HWND, int, UINT) = nullptr;
    int(WINAPI* pfnSetInfo)(HWND, int, LPSCROLLINFO, BOOL) = nullptr;
    BOOL(WINAPI* pfnGetInfo)(HWND, int, LPSCROLLINFO) = nullptr;

    // The calls are looked up once, at first use. GetModuleHandle does not load anything, so if
    // comctl32 is not in the process by then, the pointers stay null for good and the plain
    // scroll-bar calls are used.
    static const FlatScrollBars& Get()
    {
        static const FlatScrollBars calls;
        return calls;
    }

private:
    FlatScrollBars()
    {
        const HMODULE hModule = ::GetModuleHandleW(L"comctl32.dll");
        if (!hModule)
            return;
        Resolve(hModule, "InitializeFlatSB", pfnInitialize);
        Resolve(hModule, "FlatSB_SetScrollProp", pfnSetProp);
        Resolve(hModule, "FlatSB_ShowScrollBar", pfnShow);
        Resolve(hModule, "FlatSB_EnableScrollBar", pfnEnable);
        Resolve(hModule, "FlatSB_SetScrollInfo", pfnSetInfo);
        Resolve(hModule, "FlatSB_GetScrollInfo", pfnGetInfo);
    }

    template <class F>
    static void Resolve(HMODULE hModule, const char* pszName, F& pfn)
    {
        pfn = reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(hModule, pszName)));
    }
};

// The style properties are set only after InitializeFlatSB has accepted the window; otherwise its
// bars simply keep the ordinary look.
void InitializeFlatBars(HWND hWnd, int nMode)
{
    const FlatScrollBars& calls = FlatScrollBars::Get();
    if (calls.pfnInitialize && calls.pfnInitialize(hWnd) && calls.pfnSetProp)
    {
        calls.pfnSetProp(hWnd, WSB_PROP_VSTYLE, nMode, FALSE);
        calls.pfnSetProp(hWnd, WSB_PROP_HSTYLE, nMode, FALSE);
    }
}

void ShowBar(HWND hWnd, int nBar, BOOL bShow)
{
    const FlatScrollBars& calls = FlatScrollBars::Get();
    calls.pfnShow ? calls.pfnShow(hWnd, nBar, bShow) : ::ShowScrollBar(hWnd, nBar, bShow);
}

void EnableBar(HWND hWnd, int nBar, UINT nArrows)
{
    const FlatScrollBars& calls = FlatScrollBars::Get();
    calls.pfnEnable ? calls.pfnEnable(hWnd, nBar, nArrows) : ::EnableScrollBar(hWnd, nBar, nArrows);
}

void SetBarInfo(HWND hWnd, int nBar, SCROLLINFO& info)
{
    const FlatScrollBars& calls = FlatScrollBars::Get();
    calls.pfnSetInfo ? calls.pfnSetInfo(hWnd, nBar, &info, TRUE) : ::SetScrollInfo(hWnd, nBar, &info, TRUE);
}

bool GetBarInfo(HWND hWnd, int nBar, SCROLLINFO& info)
{
    const FlatScrollBars& calls = FlatScrollBars::Get();
    return (calls.pfnGetInfo ? calls.pfnGetInfo(hWnd, nBar, &info) : ::GetScrollInfo(hWnd, nBar, &info)) != FALSE;
}

// The casts to short keep the sign: on a screen left of the primary one a low word of 0xFFF6 means
// -10, not 65526.
CPoint MessagePos()
{
    const DWORD dwPos = ::GetMessagePos();
    return CPoint(static_cast<short>(LOWORD(dwPos)), static_cast<short>(HIWORD(dwPos)));
}

// Rounds up for a of 0 or more: CeilDiv(10, 4) is 13 / 4, which gives 3. A divisor of zero or less
// gives 0 instead of a fault.
long CeilDiv(long a, long b)
{
    return b > 0 ? (a + b - 1) / b : 0;
}

/// The start of the last tile, in a row of tiles of the size from the origin on, that begins at or before the edge.
long FirstTileFrom(long lOrigin, long lEdge, long lSize)
{
    // With an origin of -250, an edge of 0 and tiles of 100, two whole tiles are skipped and the
    // result is -50. An edge before the origin starts at the origin.
    return lEdge <= lOrigin ? lOrigin : lOrigin + (lEdge - lOrigin) / lSize * lSize;
}

// Holds each window object from its constructor to its destructor, whether or not it has a window
// handle. IsLive searches it for a pointer that may be stale.
std::vector<const GAXSwatchWnd*>& LiveWindows()
{
    static std::vector<const GAXSwatchWnd*> windows;
    return windows;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXSwatchWnd, CWnd)

BEGIN_MESSAGE_MAP(GAXSwatchWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MBUTTONDOWN()
    ON_WM_MBUTTONUP()
    ON_WM_MBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
END_MESSAGE_MAP()

GAXSwatchWnd::GAXSwatchWnd()
{
    m_hNoDropCursor = ::LoadCursorW(nullptr, IDC_NO);
    m_hArrowCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // Stays for the object's life; the back buffer is selected into it for each drawing step and
    // taken out again.
    m_dcMemory.CreateCompatibleDC(nullptr);
    LiveWindows().push_back(this);
}

GAXSwatchWnd::~GAXSwatchWnd()
{
    // The window goes first: losing the focus and the mouse still speaks to the cells.
    if (m_hWnd)
        DestroyWindow();
    m_pLButtonDownCell = m_pMButtonDownCell = m_pRButtonDownCell = m_pHoverCell = m_pDragCell = nullptr;
    m_pInContextCell = nullptr;
    std::vector<GAXSwatchCell*> cells;
    // Swapped out first, so that anything calling back during the deletions meets an empty window.
    cells.swap(m_cells);
    for (GAXSwatchCell* pCell : cells)
    {
        // With no parent set, the cell's destructor does not call ForgetCell on this
        // half-destroyed window. A container-owned cell lives on, without a window.
        pCell->SetParentSwatch(nullptr);
        if (!pCell->ContainerOwned())
            delete pCell;
    }
    ReleaseDragImages();
    std::vector<const GAXSwatchWnd*>& windows = LiveWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

// Compares addresses only, so pSwatch may point to a window object that has been deleted.
bool GAXSwatchWnd::IsLive(const GAXSwatchWnd* pSwatch)
{
    const std::vector<const GAXSwatchWnd*>& windows = LiveWindows();
    return std::find(windows.begin(), windows.end(), pSwatch) != windows.end();
}

// Creation.

void GAXSwatchWnd::StoreAppearance(const tagCreateAppearance& appearance)
{
    // The cell count is not kept; only the point form of Create uses it, to work out the first
    // size.
    m_lGapX = appearance.lGapX;
    m_lGapY = appearance.lGapY;
    m_lCellWidth = appearance.lCellWidth;
    m_lCellHeight = appearance.lCellHeight;
    // In fixed-column mode m_lCellWidth is recalculated from the window's width, and this copy is
    // the lower limit for it.
    m_lCreateCellWidth = appearance.lCellWidth;
    m_lBorderMode = appearance.lBorderMode;
    m_lLook = appearance.lScrollBarLook;
    m_lVertPolicy = appearance.lVertPolicy;
    m_lHorzPolicy = appearance.lHorzPolicy;
    m_bFixedColumn = appearance.lFixedColumn != 0;
}

// Sizes the window to hold lCellCount cells in lColumns columns. For 20 cells of 16 by 16 in 8
// columns, with gaps of 2 and a border, there are 3 rows, a width of 128 + 14 + 4 = 146 and a
// height of 48 + 4 + 4 = 56. A count of 0 gives a height of 0. An existing window or fewer than
// one column is refused.
BOOL GAXSwatchWnd::Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID,
                          UINT nStyle, UINT nExStyle)
{
    if (m_hWnd || lColumns < 1)
        return FALSE;
    StoreAppearance(appearance);
    m_lFixedColumns = lColumns;
    m_lColumns = lColumns;
    const long lRows = CeilDiv(appearance.lCellCount, lColumns);
    const long lBorderX = m_lBorderMode ? 2 * m_lGapX : 0;
    const long lBorderY = m_lBorderMode ? 2 * m_lGapY : 0;
    const long lWidth = lColumns * m_lCellWidth + (lColumns - 1) * m_lGapX + lBorderX;
    const long lHeight = lRows > 0 ? lRows * m_lCellHeight + (lRows - 1) * m_lGapY + lBorderY : 0;
    m_rcCreate.SetRect(0, 0, std::max(lWidth, 0L), std::max(lHeight, 0L));
    return CreateWindowAt(pParent, m_rcCreate + pt, nID, nStyle, nExStyle);
}

BOOL GAXSwatchWnd::Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID, UINT nStyle,
                          UINT nExStyle)
{
    if (m_hWnd)
        return FALSE;
    StoreAppearance(appearance);
    // The rectangle form has no column count to fix, so with the fixed-column flag set it gives a
    // single column as wide as the window allows.
    m_lFixedColumns = 1;
    CalculateRowsColumnsFromRect(rc, m_lColumns, m_lRows);
    m_rcCreate.SetRect(0, 0, rc.Width(), rc.Height());
    return CreateWindowAt(pParent, rc, nID, nStyle, nExStyle);
}

BOOL GAXSwatchWnd::Create(const CWnd* const pParent, CPoint pt, long lColumns, tagCreateAppearance appearance, UINT nID)
{
    return Create(pParent, pt, lColumns, appearance, nID, WS_CHILD | WS_VISIBLE, 0);
}

BOOL GAXSwatchWnd::Create(const CWnd* const pParent, CRect rc, tagCreateAppearance appearance, UINT nID)
{
    return Create(pParent, rc, appearance, nID, WS_CHILD | WS_VISIBLE, 0);
}

// WM_CREATE is handled inside CreateEx, and OnCreate reads the look and the policies, so
// StoreAppearance has to have run before this call.
BOOL GAXSwatchWnd::CreateWindowAt(const CWnd* pParent, const CRect& rc, UINT nID, UINT nStyle, UINT nExStyle)
{
    m_pParent = pParent;
    m_nID = nID;
    return CreateEx(nExStyle, nullptr, L"GAXSwatchWnd", nStyle, rc, const_cast<CWnd*>(pParent), nID);
}

BOOL GAXSwatchWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    EnableToolTips(TRUE);
    return CWnd::PreCreateWindow(cs);
}

int GAXSwatchWnd::OnCreate(CREATESTRUCT* pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    EnableToolTips(TRUE);
    // The flat bars are set up before either bar is shown, so that an always-shown bar appears in
    // the chosen look from the start.
    InitializeFlatBars(m_hWnd, FlatMode(m_lLook));
    if (m_lVertPolicy == AlwaysShown)
        ShowBar(m_hWnd, SB_VERT, TRUE);
    if (m_lHorzPolicy == AlwaysShown)
        ShowBar(m_hWnd, SB_HORZ, TRUE);
    return 0;
}

void GAXSwatchWnd::OnSize(UINT, int cx, int cy)
{
    // The bitmap has to match the client area, so each resize builds a new one. It is at least 1
    // by 1, because a minimised window reports a size of zero.
    m_rcClient.SetRect(0, 0, cx, cy);
    GetWindowRect(m_rcWindow);
    ScreenToClient(m_rcWindow);
    m_bmpBackBuffer.DeleteObject();
    // The bitmap is made to match a screen DC: one made to match a fresh memory DC would be
    // monochrome.
    CClientDC screen(nullptr);
    m_bmpBackBuffer.CreateCompatibleBitmap(&screen, std::max(cx, 1), std::max(cy, 1));
    ClearBackbuffer();
    SetUpScrollBars();
}

// Columns and rows.

long GAXSwatchWnd::CalculateColumnsFromWidth(long lWidth) const
{
    // A negative gap is allowed as long as cell and gap together stay positive; otherwise there is
    // no step to divide by and the answer is 0.
    const long c = m_lCellWidth;
    const long g = m_lGapX;
    if (c <= 0 || g + c <= 0)
        return 0;
    // With a border, n columns need n * (c + g) + g pixels: for c 16 and g 2, a width of 146 gives
    // 144 / 18 = 8. Without one the outer gaps fall away and 142 is enough: 126 / 18 + 1 = 8.
    if (m_lBorderMode)
        return lWidth < c + 2 * g ? 0 : (lWidth - g) / (g + c);
    return lWidth < c ? 0 : (lWidth - c) / (g + c) + 1;
}

// The same arithmetic as for columns, with the cell's height and the vertical gap.
long GAXSwatchWnd::CalculateRowsFromHeight(long lHeight) const
{
    const long c = m_lCellHeight;
    const long g = m_lGapY;
    if (c <= 0 || g + c <= 0)
        return 0;
    if (m_lBorderMode)
        return lHeight < c + 2 * g ? 0 : (lHeight - g) / (g + c);
    return lHeight < c ? 0 : (lHeight - c) / (g + c) + 1;
}

// In fixed-column mode this also changes m_lCellWidth, so it is more than a query: a width of 200
// with 3 columns and gaps of 5 gives (200 - 20) / 3 = 60. The cell does not shrink below its
// created width; the columns may then be wider than the window.
void GAXSwatchWnd::CalculateRowsColumnsFromRect(const CRect& rc, long& lColumns, long& lRows)
{
    if (m_bFixedColumn && m_lFixedColumns > 0)
    {
        lColumns = m_lFixedColumns;
        m_lCellWidth = std::max((rc.Width() - (lColumns + 1) * m_lGapX) / lColumns, m_lCreateCellWidth);
    }
    else
        lColumns = CalculateColumnsFromWidth(rc.Width());
    lRows = CalculateRowsFromHeight(rc.Height());
}

// The width that shows lColumns whole columns, with room for a vertical bar added when the rows
// that fit in lHeight cannot hold all the cells.
long GAXSwatchWnd::WidthFromColumns(long lColumns, long lHeight) const
{
    if (lColumns < 0)
        return 0;
    const long lBorder = m_lBorderMode ? 2 * m_lGapX : 0;
    if (lColumns == 0)
        return lBorder;
    long lWidth = lColumns * m_lCellWidth + (lColumns - 1) * m_lGapX + lBorder;
    if (CalculateRowsFromHeight(lHeight) * lColumns < GetNumCells())
        lWidth += ::GetSystemMetrics(SM_CXVSCROLL);
    return lWidth;
}

// Cuts lWidth down to whole columns. With cells of 16, gaps of 2 and a border, 150 becomes 146 if
// all cells fit. If they do not, a bar of 17 is set aside first: 133 gives 7 columns, and the
// result is 128 + 17 = 145. A width with room for no column becomes 0.
void GAXSwatchWnd::CheckIntegralWidth(long& lWidth, long lHeight) const
{
    const long lBar = ::GetSystemMetrics(SM_CXVSCROLL);
    long lColumns = CalculateColumnsFromWidth(lWidth);
    // A width below one cell brings in a horizontal bar, so the bar's thickness is taken off the
    // height.
    const long lRows = CalculateRowsFromHeight(lWidth < m_lCellWidth ? lHeight - lBar : lHeight);
    bool bBar = false;
    if (lRows * lColumns < GetNumCells())
    {
        lColumns = CalculateColumnsFromWidth(lWidth - lBar);
        bBar = true;
    }
    if (lColumns <= 0)
    {
        lWidth = 0;
        return;
    }
    lWidth = lColumns * m_lCellWidth + (lColumns - 1) * m_lGapX + (m_lBorderMode ? 2 * m_lGapX : 0) + (bBar ? lBar : 0);
}

// Once there is a window in fixed-column mode, the layout works the width out anew, so only the
// height given here lasts.
void GAXSwatchWnd::SetCellSize(CSize size)
{
    m_lCellWidth = size.cx;
    m_lCellHeight = size.cy;
    SetUpScrollBars();
    if (m_hWnd)
        Invalidate();
}

// Scroll bars.

void GAXSwatchWnd::SetUpScrollBars()
{
    if (!m_hWnd)
        return;
    // Showing or hiding a bar resizes the client area, and the WM_SIZE that follows comes back here.
    if (m_nSetUpDepth > 0)
    {
        // The nested call only leaves this mark; the outer loop then lays out again with the new
        // client area, up to the limit of passes. The limit ends the case where showing a bar and
        // hiding it again would alternate forever.
        m_bSetUpAgain = true;
        return;
    }
    ++m_nSetUpDepth;
    for (int nPass = 0; nPass < kMaxSetUpPasses; ++nPass)
    {
        m_bSetUpAgain = false;
        SetUpScrollBarsOnce();
        if (!m_bSetUpAgain)
            break;
    }
    --m_nSetUpDepth;
    // Called once after the passes have settled, and not by the nested calls.
    OnPostLayoutChange();
}

// Decides between no bars, scrolling by rows, and a single column too wide for the window.
// SetUpScrollBars is the way in, because changing a bar here can send WM_SIZE.
void GAXSwatchWnd::SetUpScrollBarsOnce()
{
    GetClientRect(m_rcClient);
    GetWindowRect(m_rcWindow);
    ScreenToClient(m_rcWindow);
    const long lCells = GetNumCells();
    // A bar that comes and goes may be on show right now, so the fit is first tried on the whole
    // window, as if it were hidden. Otherwise the client area already tells what is left.
    const long lWidth = m_lVertPolicy == ShowWhenNeeded ? m_rcWindow.Width() : m_rcClient.Width();
    const long lHeight = m_lHorzPolicy == ShowWhenNeeded ? m_rcWindow.Height() : m_rcClient.Height();
    long lColumns = 0;
    long lRows = 0;
    CalculateRowsColumnsFromRect(CRect(0, 0, lWidth, lHeight), lColumns, lRows);
    if (lCells == 0 || lColumns * lRows >= lCells)
    {
        m_lHiddenCells = 0;
        m_lRowsToScroll = 0;
        UseBar(SB_VERT, FALSE);
        UseBar(SB_HORZ, FALSE);
        // Hiding the bars may have enlarged the client area, so it is read again before the final
        // columns and rows are stored.
        GetClientRect(m_rcClient);
        CalculateRowsColumnsFromRect(m_rcClient, m_lColumns, m_lRows);
        return;
    }
    CalculateRowsColumnsFromRect(m_rcClient, lColumns, lRows);
    m_lColumns = lColumns;
    m_lRows = lRows;
    if (lColumns >= 1)
    {
        UseBar(SB_HORZ, FALSE);
        // For 100 cells in 8 columns and 5 visible rows, 60 cells are hidden and 8 rows have to
        // scroll. The range then ends at 5 + 8 - 1 = 12 with a page of 5, so the last position is
        // 8 and rows 8 to 12 show. A window lower than one row counts as showing one.
        m_lHiddenCells = lRows >= 1 ? lCells - lRows * lColumns : lCells - lColumns;
        m_lRowsToScroll = std::max(CeilDiv(m_lHiddenCells, lColumns), 1L);
        if (m_lHiddenCells > 0)
        {
            const long lPage = std::max(lRows, 1L);
            SetBarRange(SB_VERT, lPage + m_lRowsToScroll - 1, lPage);
            UseBar(SB_VERT, TRUE);
        }
        else
            UseBar(SB_VERT, FALSE);
        return;
    }
    // Not even one column fits: the cells stand in a single column, m_lColumns is 0, and the
    // horizontal bar moves by pixels.
    m_lColumnWidth = m_lCellWidth + (m_lBorderMode ? 2 * m_lGapX : 0);
    m_lHorzRange = m_lColumnWidth - m_rcClient.Width();
    SetBarRange(SB_HORZ, m_lHorzRange, 1);
    UseBar(SB_HORZ, TRUE);
    // Here the vertical position counts cells, with a page of 1: 10 cells with 4 showing leave 6
    // hidden, and the positions run from 0 to 6.
    m_lHiddenCells = lRows == 0 ? lCells - 1 : lCells - lRows;
    if (m_lHiddenCells > 0)
    {
        SetBarRange(SB_VERT, m_lHiddenCells, 1);
        UseBar(SB_VERT, TRUE);
    }
    else
        UseBar(SB_VERT, FALSE);
}

// A bar that comes into use starts at 0, so a position left from an earlier layout does not hide
// the first cells. The flag is stored before ApplyPolicy, which reads it.
void GAXSwatchWnd::UseBar(int nBar, BOOL bUse)
{
    BOOL& bInUse = nBar == SB_VERT ? m_bVertInUse : m_bHorzInUse;
    if (bUse && !bInUse)
        SetBarPos(nBar, 0);
    bInUse = bUse;
    ApplyPolicy(nBar);
}

void GAXSwatchWnd::ApplyPolicy(int nBar)
{
    const BOOL bInUse = nBar == SB_VERT ? m_bVertInUse : m_bHorzInUse;
    const long lPolicy = nBar == SB_VERT ? m_lVertPolicy : m_lHorzPolicy;
    // Setting a range shows or hides a bar by itself, so the policy is put back each time.
    ShowBar(m_hWnd, nBar, lPolicy == ShowWhenNeeded ? bInUse : lPolicy == AlwaysShown);
    // A bar that is always shown has its arrows greyed while there is nothing to scroll.
    if (lPolicy != ShowWhenNeeded)
        EnableBar(m_hWnd, nBar, bInUse ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// The position is not part of the call; Windows itself brings it back into the new range if it
// lies outside.
void GAXSwatchWnd::SetBarRange(int nBar, int nMax, int nPage)
{
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, std::max(nMax, 0),
                    static_cast<UINT>(std::max(nPage, 1))};
    SetBarInfo(m_hWnd, nBar, info);
    ApplyPolicy(nBar);
}

int GAXSwatchWnd::GetBarPos(int nBar) const
{
    SCROLLINFO info{sizeof info, SIF_POS};
    return m_hWnd && GetBarInfo(m_hWnd, nBar, info) ? info.nPos : 0;
}

void GAXSwatchWnd::SetBarPos(int nBar, int nPos)
{
    SCROLLINFO info{sizeof info, SIF_POS};
    info.nPos = nPos;
    SetBarInfo(m_hWnd, nBar, info);
}

// In pixels, while VertPos counts rows, or cells in the single-column layout. A bar not in use
// counts as 0, whatever position it still holds.
long GAXSwatchWnd::HorzPos() const
{
    return m_bHorzInUse ? GetBarPos(SB_HORZ) : 0;
}

long GAXSwatchWnd::VertPos() const
{
    return m_bVertInUse ? GetBarPos(SB_VERT) : 0;
}

// Layout.

bool GAXSwatchWnd::HasGeometry() const
{
    // Cell size and step have to be positive in both directions. The layout methods ask this
    // before they divide by the step.
    return m_lCellWidth > 0 && m_lCellHeight > 0 && m_lCellWidth + m_lGapX > 0 && m_lCellHeight + m_lGapY > 0;
}

// Position 3 with 8 columns means cell 24. With m_lColumns at 0 the position is the cell index
// itself.
long GAXSwatchWnd::GetFirstVisibleCell() const
{
    if (!m_bVertInUse)
        return 0;
    return m_lColumns > 0 ? VertPos() * m_lColumns : VertPos();
}

// Rounds up so that partly shown rows and columns count, which makes this an upper bound: a client
// width of 150 with a step of 18 counts 9 columns where 8 fit. It does not go past the last cell,
// and it is -1 for an empty list.
long GAXSwatchWnd::GetLastVisibleCell() const
{
    if (!HasGeometry())
        return -1;
    const long lColumns = m_lColumns > 0 ? std::max(CeilDiv(m_rcClient.Width(), m_lCellWidth + m_lGapX), 1L) : 1;
    const long lRows = std::max(CeilDiv(m_rcClient.Height(), m_lCellHeight + m_lGapY), 1L);
    return std::min(GetFirstVisibleCell() + lColumns * lRows - 1, GetNumCells() - 1);
}

// n counts from the first visible cell, so vertical scrolling is already in it and only the
// horizontal position is subtracted. With 8 columns, cells of 16, gaps of 2 and a border, n = 10
// is column 2 of row 1, at left 38 and top 20.
CRect GAXSwatchWnd::CellRectFromFirst(long n) const
{
    const long lColumn = m_lColumns > 0 ? n % m_lColumns : 0;
    const long lRow = m_lColumns > 0 ? n / m_lColumns : n;
    CRect rc(0, 0, m_lCellWidth, m_lCellHeight);
    rc.OffsetRect(lColumn * (m_lCellWidth + m_lGapX) - HorzPos(), lRow * (m_lCellHeight + m_lGapY));
    if (m_lBorderMode)
        rc.OffsetRect(m_lGapX, m_lGapY);
    return rc;
}

// Empty for a cell scrolled off above the window. A cell below it still gets its rectangle, which
// then lies outside the client area.
CRect GAXSwatchWnd::PaintedRect(long lIndex) const
{
    const long lFirst = GetFirstVisibleCell();
    if (!HasGeometry() || lIndex < lFirst || lIndex >= GetNumCells())
        return CRect();
    return CellRectFromFirst(lIndex - lFirst);
}

// The inverse of CellRectFromFirst: in that grid the point (40, 22) gives column 38 / 18 = 2 and
// row 20 / 18 = 1, so n is 10. When no cell is hit, the result is null, lIndex is -1 and rcCell
// keeps its old value.
GAXSwatchCell* GAXSwatchWnd::CellFromPoint(CPoint pt, CRect& rcCell, long& lIndex) const
{
    lIndex = -1;
    if (!HasGeometry() || !m_rcClient.PtInRect(pt))
        return nullptr;
    const long lFirst = GetFirstVisibleCell();
    // The grid is regular, so the row and column under the point are found directly.
    const long lOriginX = pt.x + HorzPos() - (m_lBorderMode ? m_lGapX : 0);
    const long lOriginY = pt.y - (m_lBorderMode ? m_lGapY : 0);
    // Checked before dividing, because integer division rounds toward zero and would put a point
    // just left of or above the grid into column or row 0.
    if (lOriginX < 0 || lOriginY < 0)
        return nullptr;
    const long lColumn = m_lColumns > 0 ? lOriginX / (m_lCellWidth + m_lGapX) : 0;
    const long lRow = lOriginY / (m_lCellHeight + m_lGapY);
    // Without this a point to the right of the last column would count on into the next row.
    if (m_lColumns > 0 && lColumn >= m_lColumns)
        return nullptr;
    const long n = m_lColumns > 0 ? lRow * m_lColumns + lColumn : lRow;
    const long i = lFirst + n;
    if (i >= GetNumCells())
        return nullptr;
    const CRect rc = CellRectFromFirst(n);
    // The division also accepts the gap after a cell; a point there belongs to none.
    if (!rc.PtInRect(pt))
        return nullptr;
    rcCell = rc;
    lIndex = i;
    return m_cells[i];
}

GAXSwatchCell* GAXSwatchWnd::CellFromPoint(CPoint pt) const
{
    CRect rcCell;
    long lIndex = -1;
    return CellFromPoint(pt, rcCell, lIndex);
}

// Counts from the first cell of the list and then subtracts the scroll position, so cells above
// the window get a rectangle too, with negative coordinates. The result is empty if the cell is
// not in the list or not one whole row and column fit.
CRect GAXSwatchWnd::AreaFromCell(const GAXSwatchCell* const pCell)
{
    const long lBorderX = m_lBorderMode ? 2 * m_lGapX : 0;
    const long lBorderY = m_lBorderMode ? 2 * m_lGapY : 0;
    const long lIndex = IndexFromCellPtr(pCell);
    if (m_cells.empty() || lIndex < 0 || !HasGeometry())
        return CRect();
    const long lColumns = (m_rcClient.Width() - lBorderX + m_lGapX) / (m_lCellWidth + m_lGapX);
    const long lRows = (m_rcClient.Height() - lBorderY + m_lGapY) / (m_lCellHeight + m_lGapY);
    if (lColumns < 1 || lRows < 1)
        return CRect();
    CRect rc(0, 0, m_lCellWidth, m_lCellHeight);
    rc.OffsetRect((lIndex % lColumns) * (m_lCellWidth + m_lGapX), (lIndex / lColumns) * (m_lCellHeight + m_lGapY));
    if (m_lBorderMode)
        rc.OffsetRect(m_lGapX, m_lGapY);
    if (m_bHorzInUse)
        rc.OffsetRect(-GetBarPos(SB_HORZ), 0);
    if (m_bVertInUse)
        rc.OffsetRect(0, -GetBarPos(SB_VERT) * (m_lCellHeight + m_lGapY));
    return rc;
}

// UpdateWindow paints before returning, so a cell's change is visible at once. A cell that is not
// in the list or is scrolled off above has an empty rectangle and costs nothing.
void GAXSwatchWnd::RePaintRequest(const GAXSwatchCell* const pCell)
{
    if (!m_hWnd)
        return;
    const CRect rc = PaintedRect(IndexFromCellPtr(pCell));
    if (rc.IsRectEmpty())
        return;
    InvalidateRect(rc, TRUE);
    UpdateWindow();
}

// Painting.

BOOL GAXSwatchWnd::OnEraseBkgnd(CDC*)
{
    // Erasing clears the back buffer and leaves the screen alone, which avoids flicker.
    // Invalidation therefore has to ask for an erase: without it old cells would stay in the
    // buffer under the new ones.
    ClearBackbuffer();
    return TRUE;
}

void GAXSwatchWnd::ClearBackbuffer()
{
    if (!m_bmpBackBuffer.m_hObject)
        return;
    const ScopedSelect back(m_dcMemory.m_hDC, m_bmpBackBuffer);
    // The style's background, when there is one, takes precedence over the colour from
    // SetBkColour.
    const KTStyleClass& style = KTStyleClass::GetInstance()["studio"]["control"];
    if (style.IsBackgroundAvailable())
        style.DrawBackground(&m_dcMemory, m_rcClient);
    else
        m_dcMemory.FillSolidRect(m_rcClient, m_bBkColourSet ? m_bkColour : GetBackBufferColour());
}

// Left, middle and right are the bits 1, 2 and 4, so left and right held together give 5.
UINT GAXSwatchWnd::ButtonsDown() const
{
    const bool bSwapped = ::GetSystemMetrics(SM_SWAPBUTTON) != 0;
    UINT nButtons = 0;
    if (::GetKeyState(bSwapped ? VK_RBUTTON : VK_LBUTTON) < 0)
        nButtons |= 1;
    if (::GetKeyState(VK_MBUTTON) < 0)
        nButtons |= 2;
    if (::GetKeyState(bSwapped ? VK_LBUTTON : VK_RBUTTON) < 0)
        nButtons |= 4;
    return nButtons;
}

// Composes the picture in the back buffer and copies it to the screen in one step. Only cells that
// touch the clip box are drawn again.
void GAXSwatchWnd::OnPaint()
{
    CPaintDC paint(this);
    // There is no buffer until the first WM_SIZE has made one.
    if (!m_bmpBackBuffer.m_hObject)
        return;
    const CRect rcClip(paint.m_ps.rcPaint);
    const ScopedSelect back(m_dcMemory.m_hDC, m_bmpBackBuffer);
    if (m_bBkImage && m_lBkImageWidth > 0 && m_lBkImageHeight > 0)
    {
        // The tiles start at the top of the scrolled contents, far above the window at the end of a long palette;
        // only those from the clip box's row and column on are visited.
        const long lLeft = FirstTileFrom(-HorzPos(), rcClip.left, m_lBkImageWidth);
        const long lTop = FirstTileFrom(-(VertPos() * (m_lCellHeight + m_lGapY)), rcClip.top, m_lBkImageHeight);
        const long lRight = std::min<long>(m_rcWindow.right, rcClip.right);
        const long lBottom = std::min<long>(m_rcWindow.bottom, rcClip.bottom);
        for (long y = lTop; y < lBottom; y += m_lBkImageHeight)
            for (long x = lLeft; x < lRight; x += m_lBkImageWidth)
                m_dcMemory.BitBlt(x, y, m_lBkImageWidth, m_lBkImageHeight, &m_dcBkImage, 0, 0, SRCCOPY);
    }
    if (HasGeometry())
    {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        CRect rcHot;
        long lHot = -1;
        const GAXSwatchCell* pHot = CellFromPoint(ptCursor, rcHot, lHot);
        const long lButtons = static_cast<long>(ButtonsDown());
        const long lFirst = GetFirstVisibleCell();
        const long lCells = GetNumCells();
        const long lColumns = m_lColumns;
        for (long i = lFirst; i < lCells; ++i)
        {
            GAXSwatchCell* pCell = m_cells[i];
            if (!pCell)
                break;
            const CRect rcCell = CellRectFromFirst(i - lFirst);
            CRect rcOuter = rcCell;
            rcOuter.InflateRect(m_lGapX, m_lGapY);
            // Cells come in row order, so once one starts below the client area the rest do too.
            if (rcOuter.top >= m_rcClient.bottom)
                break;
            if (CRect rcShown; !rcShown.IntersectRect(rcOuter, rcClip))
                continue;
            // The values are positional and follow the field order of tagBorderInfo. With 20 cells
            // in 8 columns, cell 11 has cell 19 below it, but cells 12 to 15 have nothing below
            // and count as last row. The very last cell also counts as last column, having no
            // right neighbour, and the top row means the first visible one.
            const tagBorderInfo border{
                lColumns <= 0 || (i - lFirst) % lColumns == 0,
                lColumns > 0 ? i - lFirst >= lColumns : i > lFirst,
                lColumns <= 0 || (i + 1) % lColumns == 0 || i == lCells - 1,
                i + std::max(lColumns, 1L) < lCells,
            };
            // The border comes before the cell because it may fill the cell's area as well, as the
            // base version does.
            PaintBorder(&m_dcMemory, pCell, rcOuter, rcCell, border);
            pCell->Paint(&m_dcMemory, rcCell, {pCell == pHot, lButtons, GAXSwatchCell::kPaintWindow});
        }
    }
    // Outside the clip box the buffer may hold bare background, but the paint DC copies only into
    // the update region, so the cells on the rest of the screen stay.
    paint.BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &m_dcMemory, 0, 0, SRCCOPY);
}

// The overlap of neighbouring outer rectangles is as wide as the gap, so filling one blackens the
// gap and leaves the cell before it intact.
void GAXSwatchWnd::PaintBorder(CDC* const pDC, const GAXSwatchCell* const, CRect rcOuter, CRect, tagBorderInfo)
{
    if (m_lBorderMode)
        pDC->FillSolidRect(rcOuter, RGB(0, 0, 0));
}

BOOL GAXSwatchWnd::SetBkImage(UINT nID)
{
    // The DC goes before the bitmap, since GDI does not delete a bitmap that is still selected. If
    // the new image cannot be loaded, the window is left without one and the sizes are 0, which
    // OnPaint checks.
    m_dcBkImage.DeleteDC();
    m_bmpBkImage.DeleteObject();
    m_bBkImage = FALSE;
    m_lBkImageWidth = m_lBkImageHeight = 0;
    const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCEW(nID), RT_BITMAP);
    if (!m_bmpBkImage.Attach(::LoadImageW(hModule, MAKEINTRESOURCEW(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
        return FALSE;
    BITMAP bitmap{};
    m_bmpBkImage.GetBitmap(&bitmap);
    m_lBkImageWidth = bitmap.bmWidth;
    m_lBkImageHeight = bitmap.bmHeight;
    m_dcBkImage.CreateCompatibleDC(nullptr);
    m_dcBkImage.SelectObject(&m_bmpBkImage);
    m_bBkImage = TRUE;
    return TRUE;
}

// Takes effect at the next erase; no repaint is asked for here.
void GAXSwatchWnd::SetBkColour(COLORREF colour)
{
    m_bkColour = colour;
    m_bBkColourSet = TRUE;
}

// Turning the mode on closes the gaps, and turning it off does not bring them back. Create
// overwrites the gaps from its appearance, and AddCell passes the mode to cells added later.
void GAXSwatchWnd::SetXPMode(bool bXPMode)
{
    m_bXPMode = bXPMode;
    if (bXPMode)
        m_lGapX = m_lGapY = 0;
}

// Scrolling.

void GAXSwatchWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // SIF_ALL also fetches nTrackPos, a full 32-bit thumb position; the one in the scroll message
    // has only 16 bits.
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetBarInfo(m_hWnd, SB_VERT, info);
    const int nPage = std::max(static_cast<int>(info.nPage), 1);
    // The highest position that still fills the page: a maximum of 12 with a page of 5 gives 8.
    const int nLast = std::max(info.nMax - nPage + 1, 0);
    // The bar's page is a single step where each row holds one cell; a page is what shows.
    const int nVisibleRows = std::max(static_cast<int>(m_lRows), 1);
    int nNew = info.nPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
        nNew = std::max(info.nPos - 1, 0);
        break;
    case SB_LINEDOWN:
        nNew = std::min(info.nPos + 1, nLast);
        break;
    case SB_PAGEUP:
        nNew = std::max(info.nPos - nVisibleRows, 0);
        break;
    case SB_PAGEDOWN:
        nNew = std::min(info.nPos + nVisibleRows, nLast);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = static_cast<int>(nSBCode == SB_THUMBTRACK ? info.nTrackPos : static_cast<int>(nPos));
        break;
    default:
        // Other codes, such as the end of a scroll, leave the position alone.
        return;
    }
    nNew = std::clamp(nNew, 0, nLast);
    ScrollRowsTo(nNew);
}

// Moves the pixels already on screen and repaints only what has to change. Going from row 5 to row
// 3 with a step of 18 gives lDy = 36, so the contents move down.
void GAXSwatchWnd::ScrollRowsTo(int nPos)
{
    const int nOld = GetBarPos(SB_VERT);
    if (nPos == nOld)
        return;
    SetBarPos(SB_VERT, nPos);
    const long lRowHeight = m_lCellHeight + m_lGapY;
    const long lStrip = m_lBorderMode ? m_lCellHeight + 2 * m_lGapY : lRowHeight;
    const long lDy = (nOld - nPos) * lRowHeight;
    if (lDy > 0)
    {
        // The gap above the first row stays in place and is redrawn instead of being moved along
        // with the rows.
        const CRect rcBelowGap(0, m_lGapY, m_rcClient.right, m_rcClient.bottom);
        ScrollWindow(0, lDy, rcBelowGap, rcBelowGap);
        InvalidateRect(CRect(0, 0, m_rcClient.right, m_lGapY), TRUE);
        InvalidateRect(CRect(0, m_rcClient.bottom - lStrip, m_rcClient.right, m_rcClient.bottom), TRUE);
    }
    else
    {
        ScrollWindow(0, lDy);
        // The row that is now on top was painted as a row with another above it; its border flags
        // have changed, so the strip is drawn again.
        InvalidateRect(CRect(0, 0, m_rcClient.right, lStrip), TRUE);
    }
    OnPostLayoutChange();
    UpdateWindow();
}

// The position is in pixels, and both an arrow and a click on the shaft move it by one. The whole
// window is repainted.
void GAXSwatchWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetBarInfo(m_hWnd, SB_HORZ, info);
    int nNew = info.nPos;
    switch (nSBCode)
    {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        nNew = std::max(info.nPos - 1, 0);
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        nNew = std::min(info.nPos + 1, info.nMax);
        break;
    case SB_THUMBPOSITION:
        nNew = static_cast<int>(nPos);
        break;
    case SB_THUMBTRACK:
        nNew = info.nTrackPos;
        break;
    default:
        return;
    }
    if (nNew == info.nPos)
        return;
    SetBarPos(SB_HORZ, nNew);
    OnPostLayoutChange();
    Invalidate();
}

// Each wheel message moves one row, however large its delta is. TRUE is returned even with no bar
// in use, so the message does not go on to the parent.
BOOL GAXSwatchWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_bVertInUse)
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        GetBarInfo(m_hWnd, SB_VERT, info);
        const int nLast = std::max(info.nMax - std::max(static_cast<int>(info.nPage), 1) + 1, 0);
        SetBarPos(SB_VERT, std::clamp(info.nPos + (zDelta <= 0 ? 1 : -1), 0, nLast));
    }
    OnPostLayoutChange();
    Invalidate();
    return TRUE;
}

// Scrolls by the least amount that brings the cell into view, and does nothing if it is already
// there or no vertical bar is in use.
void GAXSwatchWnd::AssertCellVisible(long lIndex)
{
    if (!m_hWnd || lIndex < 0 || lIndex >= GetNumCells() || !m_bVertInUse)
        return;
    const long lPos = GetBarPos(SB_VERT);
    // Single column, where the position is a cell index: with 4 cells showing from 0, cell 6 needs
    // position 6 - 4 + 1 = 3.
    if (m_bHorzInUse || m_lColumns <= 0)
    {
        long lNew = lPos;
        if (lIndex < lPos)
            lNew = lIndex;
        else if (lIndex > lPos + m_lRows - 1)
            lNew = m_lRows > 0 ? lIndex - m_lRows + 1 : lIndex;
        if (lNew == lPos)
            return;
        SetBarPos(SB_VERT, lNew);
        OnPostLayoutChange();
        Invalidate();
        return;
    }
    const long lFirst = m_lColumns * lPos;
    // With 8 columns and 5 rows at position 0 the last visible cell is 39; cell 50 is 11 further,
    // which rounds up to 2 rows. A window lower than one row counts as showing one.
    const long lLast = m_lRows > 0 ? m_lColumns * (lPos + m_lRows) - 1 : lFirst + m_lColumns - 1;
    long lNew = lPos;
    if (lIndex > lLast)
        lNew = lPos + CeilDiv(lIndex - lLast, m_lColumns);
    else if (lIndex < lFirst)
        lNew = lPos - CeilDiv(lFirst - lIndex, m_lColumns);
    if (lNew == lPos)
        return;
    SetBarPos(SB_VERT, lNew);
    OnPostLayoutChange();
    Invalidate();
    UpdateWindow();
}

// Cells.

GAXSwatchCell* GAXSwatchWnd::CellFromIndex(long lIndex) const
{
    return lIndex >= 0 && lIndex < GetNumCells() ? m_cells[lIndex] : nullptr;
}

// Compares addresses and does not read pCell, so the cell may already have been deleted; the
// answer is -1 if the list does not hold it.
long GAXSwatchWnd::IndexFromCellPtr(const GAXSwatchCell* pCell) const
{
    const auto it = std::find(m_cells.begin(), m_cells.end(), pCell);
    return it == m_cells.end() ? -1 : static_cast<long>(it - m_cells.begin());
}

// By contents this is a binary search that uses the cells' == and <, so the list has to be in the
// order that Sort makes. Among equal cells it returns whichever one it meets first, not
// necessarily the one with the lowest index.
long GAXSwatchWnd::IndexFromCell(const GAXSwatchCell* pCell, BOOL bByContents) const
{
    if (!bByContents || !pCell)
        return IndexFromCellPtr(pCell);
    long lFirst = 0;
    long lLast = GetNumCells() - 1;
    while (lFirst <= lLast)
    {
        const long lSize = lLast - lFirst + 1;
        if (lSize == 1)
            return *m_cells[lFirst] == *pCell ? lFirst : -1;
        if (lSize == 2)
        {
            if (*m_cells[lFirst] == *pCell)
                return lFirst;
            return *m_cells[lLast] == *pCell ? lLast : -1;
        }
        // One and two cells are handled above, so from three on both halves around the middle hold
        // at least one cell.
        const long lMiddle = lFirst + lSize / 2;
        if (*m_cells[lMiddle] == *pCell)
            return lMiddle;
        if (*pCell < *m_cells[lMiddle])
            lLast = lMiddle - 1;
        else
            lFirst = lMiddle + 1;
    }
    return -1;
}

// An index of -1 appends, as does one equal to the count. The window takes over the cell unless it
// is container-owned; on FALSE nothing was stored and the cell stays with the caller.
BOOL GAXSwatchWnd::AddCell(long lIndex, GAXSwatchCell* const pCell)
{
    if (!pCell || lIndex < -1 || lIndex > GetNumCells())
        return FALSE;
    pCell->SetXPMode(m_bXPMode);
    if (lIndex == -1)
        m_cells.push_back(pCell);
    else
        m_cells.insert(m_cells.begin() + lIndex, pCell);
    pCell->SetParentSwatch(this);
    SetUpScrollBars();
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

// Replaces the window's whole contents and lays out once at the end instead of once per cell. With
// bContainerOwned FALSE the window takes over the deletion of the cells, and the container only
// lists them.
BOOL GAXSwatchWnd::AddCells(GAXSwatchCellContainer& container, BOOL bContainerOwned)
{
    // Comes before the count is taken: cells deleted here may be named in the same container and
    // then drop out of it.
    DeleteAll();
    const long lCount = container.GetNumCells();
    m_cells.reserve(lCount);
    for (long i = 0; i < lCount; ++i)
    {
        GAXSwatchCell* pCell = container.CellFromIndex(i);
        m_cells.push_back(pCell);
        pCell->SetParentSwatch(this);
        pCell->SetContainerOwned(bContainerOwned);
    }
    SetUpScrollBars();
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

// Called from a cell's destructor, so pCell is only compared and not read. Every remembered
// pointer to it is cleared, because the mouse and drag code would otherwise use it later.
void GAXSwatchWnd::ForgetCell(const GAXSwatchCell* pCell)
{
    for (GAXSwatchCell** ppCell :
         {&m_pLButtonDownCell, &m_pMButtonDownCell, &m_pRButtonDownCell, &m_pHoverCell, &m_pDragCell})
        if (*ppCell == pCell)
            *ppCell = nullptr;
    if (m_pInContextCell == pCell)
    {
        m_pInContextCell = nullptr;
        m_lInContextIndex = -1;
    }
    const auto it = std::find(m_cells.begin(), m_cells.end(), pCell);
    if (it != m_cells.end())
    {
        m_cells.erase(it);
        SetUpScrollBars();
        if (m_hWnd)
            Invalidate();
    }
}

BOOL GAXSwatchWnd::DelCell(long lIndex)
{
    if (lIndex < 0 || lIndex >= GetNumCells())
        return FALSE;
    GAXSwatchCell* pCell = m_cells[lIndex];
    m_cells.erase(m_cells.begin() + lIndex);
    // The cell is already off the list, so this only clears the remembered pointers. Setting the
    // parent to null afterwards keeps the destructor from coming back here.
    ForgetCell(pCell);
    pCell->SetParentSwatch(nullptr);
    if (!pCell->ContainerOwned())
        delete pCell;
    SetUpScrollBars();
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void GAXSwatchWnd::DeleteAll()
{
    std::vector<GAXSwatchCell*> cells;
    // The list is emptied and the remembered pointers cleared before the first delete, so that no
    // destructor or layout meets a cell that is half gone.
    cells.swap(m_cells);
    m_pLButtonDownCell = m_pMButtonDownCell = m_pRButtonDownCell = m_pHoverCell = m_pDragCell = nullptr;
    m_pInContextCell = nullptr;
    m_lInContextIndex = -1;
    for (GAXSwatchCell* pCell : cells)
    {
        pCell->SetParentSwatch(nullptr);
        if (!pCell->ContainerOwned())
            delete pCell;
    }
    if (m_hWnd)
    {
        GetClientRect(m_rcClient);
        GetWindowRect(m_rcWindow);
        ScreenToClient(m_rcWindow);
        ClearBackbuffer();
        SetUpScrollBars();
        Invalidate();
    }
    else
    {
        m_rcClient.SetRectEmpty();
        m_rcWindow.SetRectEmpty();
    }
}

void GAXSwatchWnd::EnableCell(long lIndex, BOOL bEnable)
{
    if (GAXSwatchCell* pCell = CellFromIndex(lIndex))
        pCell->Enable(bEnable);
}

// Ascending by the cells' operator <. The window is not invalidated here, so the caller has to ask
// for a repaint.
void GAXSwatchWnd::Sort()
{
    SortRange(0, GetNumCells() - 1);
}

// A quicksort that splits into less, equal and greater and keeps the order within each group, so
// equal cells do not change places. For 3, 1, 2 the pivot is 1, the groups are none, {1} and {3,
// 2}, and the second call swaps the last two.
void GAXSwatchWnd::SortRange(long lFirst, long lLast)
{
    const long lCount = lLast - lFirst + 1;
    if (lCount < 2)
        return;
    if (lCount == 2)
    {
        if (*m_cells[lLast] < *m_cells[lFirst])
            std::swap(m_cells[lFirst], m_cells[lLast]);
        return;
    }
    const GAXSwatchCell* pPivot = m_cells[lFirst + lCount / 2];
    std::vector<GAXSwatchCell*> less, equal, greater;
    for (long i = lFirst; i <= lLast; ++i)
    {
        GAXSwatchCell* pCell = m_cells[i];
        // The pivot goes with its equals whatever its operators answer, so that every pass shortens the range.
        if (pCell == pPivot)
            equal.push_back(pCell);
        else if (*pCell < *pPivot)
            less.push_back(pCell);
        else if (*pCell == *pPivot)
            equal.push_back(pCell);
        else
            greater.push_back(pCell);
    }
    long i = lFirst;
    for (const std::vector<GAXSwatchCell*>* pGroup : {&less, &equal, &greater})
        for (GAXSwatchCell* pCell : *pGroup)
            m_cells[i++] = pCell;
    // The equal group is already in its final place; only the groups on either side are sorted
    // further.
    const long lLess = static_cast<long>(less.size());
    const long lGreater = static_cast<long>(greater.size());
    if (lLess > 1)
        SortRange(lFirst, lFirst + lLess - 1);
    if (lGreater >= 2)
        SortRange(lLast - lGreater + 1, lLast);
}

// Selection.

void GAXSwatchWnd::SelectCell(GAXSwatchCell* pCell, BOOL bSelect)
{
    // The list is asked before the cell is read, so a pointer to a cell no longer here is ignored.
    // A disabled cell can be deselected but not selected.
    const long lIndex = IndexFromCellPtr(pCell);
    if (lIndex < 0 || (pCell->IsSelected() != FALSE) == (bSelect != FALSE) || (bSelect && !pCell->IsEnabled()))
        return;
    pCell->Selected(bSelect);
    if (bSelect && m_bAutoScrolling)
    {
        // Looked up again because the handler of SWN_SELECTED may have moved or deleted the cell.
        const long lNow = IndexFromCellPtr(pCell);
        if (lNow >= 0)
            AssertCellVisible(lNow);
    }
}

void GAXSwatchWnd::ClearSelection()
{
    // Goes by index and reads the size on each step, because every deselection sends a command
    // whose handler may delete cells; an iterator would not outlive that.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]->IsSelected())
            m_cells[i]->Selected(FALSE);
}

long GAXSwatchWnd::SelectionSize() const
{
    return static_cast<long>(
        std::count_if(m_cells.begin(), m_cells.end(), [](const GAXSwatchCell* pCell) { return pCell->IsSelected(); }));
}

// n counts from 0 among the selected cells only: with cells 2, 5 and 9 selected, n = 1 returns
// cell 5. Too large or negative an n returns null.
GAXSwatchCell* GAXSwatchWnd::SelectedCell(long n) const
{
    for (GAXSwatchCell* pCell : m_cells)
        if (pCell->IsSelected() && n-- == 0)
            return pCell;
    return nullptr;
}

// Switching back to single selection clears the whole selection; no cell is kept.
void GAXSwatchWnd::EnableMultiSelect(BOOL bEnable)
{
    m_bMultiSelect = bEnable;
    if (!bEnable && SelectionSize() > 0)
        ClearSelection();
}

// Has a meaning only in single selection; with multiple selection on, the call is reported and
// answers -1.
long GAXSwatchWnd::GetCurSel() const
{
    if (!Verify(!m_bMultiSelect, kGetCurSelCheck))
        return -1;
    const auto it =
        std::find_if(m_cells.begin(), m_cells.end(), [](const GAXSwatchCell* pCell) { return pCell->IsSelected(); });
    return it == m_cells.end() ? -1 : static_cast<long>(it - m_cells.begin());
}

// An index of -1 clears the selection and yet returns FALSE, so FALSE alone does not mean failure.
// The cell is selected through Selected, without the check for disabled cells that SelectCell
// makes.
BOOL GAXSwatchWnd::SetCurSel(long lIndex)
{
    if (!Verify(!m_bMultiSelect, kSetCurSelCheck))
        return FALSE;
    if (lIndex == -1)
    {
        ClearSelection();
        return FALSE;
    }
    GAXSwatchCell* pCell = CellFromIndex(lIndex);
    if (!pCell)
        return FALSE;
    pCell->Selected(TRUE);
    return TRUE;
}

// Without Ctrl, or in single selection, everything is cleared first, the clicked cell included, so
// the toggle at the end selects it. An already selected cell thus sends SWN_SELECTED twice. With
// Ctrl in multiple selection only this cell is toggled.
void GAXSwatchWnd::ChangeSelection(GAXSwatchCell* pCell)
{
    if (!(m_bMultiSelect && ::GetKeyState(VK_CONTROL) < 0))
    {
        ClearSelection();
        if (!StillHolds(pCell))
            return;
    }
    SelectCell(pCell, !pCell->IsSelected());
}

// The mouse.

BOOL GAXSwatchWnd::InThisWindow(CPoint ptClient)
{
    // False also when another window covers this one at the point.
    ClientToScreen(&ptClient);
    return ::WindowFromPoint(ptClient) == m_hWnd;
}

BOOL GAXSwatchWnd::MouseCaptured() const
{
    return m_hWnd && ::GetCapture() == m_hWnd;
}

// The part of the window outside the client area, which is where the bars are.
BOOL GAXSwatchWnd::InScroll(CPoint ptScreen) const
{
    CRect rcWindow;
    GetWindowRect(rcWindow);
    CPoint ptClient = ptScreen;
    ScreenToClient(&ptClient);
    return rcWindow.PtInRect(ptScreen) && !m_rcClient.PtInRect(ptClient);
}

// Moves the hover from one cell to the next: the old cell leaves before the new one enters. Points
// in a gap or outside the client area belong to no cell, so the old one just leaves.
void GAXSwatchWnd::EnterLeave(UINT nFlags, CPoint pt)
{
    CRect rcCell;
    long lIndex = -1;
    GAXSwatchCell* pCell = CellFromPoint(pt, rcCell, lIndex);
    rcCell.IntersectRect(rcCell, m_rcClient);
    if (pCell && rcCell.PtInRect(pt))
    {
        if (pCell == m_pHoverCell)
            return;
        if (GAXSwatchCell* pOld = m_pHoverCell)
        {
            // Cleared before the call, so that a handler that comes back here does not make the
            // same cell leave twice. The cell about to be entered may be deleted in that call,
            // hence the check.
            m_pHoverCell = nullptr;
            pOld->OnMouseLeaving(nFlags, pt);
            if (!StillHolds(pCell))
                return;
        }
        m_pHoverCell = pCell;
        pCell->OnMouseEntering(nFlags, pt);
        // Windows sends WM_MOUSELEAVE once per request, so it is asked for again with every cell
        // entered.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        ::TrackMouseEvent(&track);
    }
    else if (GAXSwatchCell* pOld = m_pHoverCell)
    {
        m_pHoverCell = nullptr;
        pOld->OnMouseLeaving(nFlags, pt);
    }
}

// Capture kept after all buttons are up is given back once the mouse is outside. A pending drag
// starts at a distance of 5 from the press, measured in a straight line: 3 across and 4 down is
// enough.
void GAXSwatchWnd::OnMouseMove(UINT nFlags, CPoint pt)
{
    Default();
    if (!(m_rcClient.PtInRect(pt) && InThisWindow(pt)) && MouseCaptured() &&
        !(nFlags & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)))
        ::ReleaseCapture();
    EnterLeave(nFlags, pt);
    if (m_bDragDrop && m_nDragState == DragPending &&
        std::hypot(double(pt.x - m_ptLButtonDown.x), double(pt.y - m_ptLButtonDown.y)) >= kDragDistance)
    {
        // A pending drag that has lost the capture cannot be followed; it is dropped.
        if (!MouseCaptured())
        {
            m_nDragState = DragNone;
            return;
        }
        // Set before the picture is made and the loop runs, since EndDrag and OnDestroy go by this
        // state.
        m_nDragState = DragRunning;
        InitDragImage(pt);
        RunDrag();
    }
}

void GAXSwatchWnd::OnMouseLeave()
{
    // The message carries no point: the hover cell leaves, at the last place the mouse was seen.
    if (GAXSwatchCell* pOld = m_pHoverCell)
    {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        m_pHoverCell = nullptr;
        pOld->OnMouseLeaving(0, pt);
    }
}

void GAXSwatchWnd::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    if (MouseCaptured())
        ::ReleaseCapture();
    GAXSwatchCell* pOld = m_pHoverCell;
    if (!pOld)
        return;
    // This message carries no mouse flags, so the ones a cell expects are rebuilt from the state
    // of the keys.
    UINT nFlags = 0;
    for (const auto& [nKey, nFlag] :
         {std::pair{VK_LBUTTON, MK_LBUTTON}, std::pair{VK_RBUTTON, MK_RBUTTON}, std::pair{VK_MBUTTON, MK_MBUTTON},
          std::pair{VK_CONTROL, MK_CONTROL}, std::pair{VK_SHIFT, MK_SHIFT}})
        if (::GetKeyState(nKey) < 0)
            nFlags |= nFlag;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    m_pHoverCell = nullptr;
    pOld->OnMouseLeaving(nFlags, pt);
}

// The capture brings the release here even when it happens outside the window. The cell and the
// point are remembered: the cell for the click test and the end of a drag, the point for the drag
// distance and picture.
void GAXSwatchWnd::OnLButtonDown(UINT nFlags, CPoint pt)
{
    Default();
    SetFocus();
    if (!MouseCaptured())
        SetCapture();
    GAXSwatchCell* pCell = CellFromPoint(pt);
    // Null after a press in a gap, so a release over a cell does not then count as a click.
    m_pLButtonDownCell = pCell;
    if (!pCell)
        return;
    m_nDragState = DragPending;
    m_ptLButtonDown = pt;
    if (m_selBehaviour == SelectOnPress)
    {
        ChangeSelection(pCell);
        if (!StillHolds(pCell))
            return;
    }
    pCell->OnLButtonDown(nFlags);
}

// The cell under the release gets the event, even if the press was on another. The order is button
// up, selection, click, and after each step the cell may be gone.
void GAXSwatchWnd::OnLButtonUp(UINT nFlags, CPoint pt)
{
    Default();
    if (MouseCaptured())
        ::ReleaseCapture();
    if (m_nDragState == DragPending)
        m_nDragState = DragNone;
    GAXSwatchCell* pCell = CellFromPoint(pt);
    if (!pCell)
        return;
    pCell->OnLButtonUp(nFlags);
    if (!StillHolds(pCell))
        return;
    if (m_selBehaviour == SelectOnRelease)
    {
        ChangeSelection(pCell);
        if (!StillHolds(pCell))
            return;
    }
    // ForgetCell clears m_pLButtonDownCell when its cell is deleted, so equality here means the
    // very cell that was pressed.
    if (pCell == m_pLButtonDownCell)
        pCell->OnLButtonClk(nFlags);
}

// This message comes in place of a second button-down, and m_pLButtonDownCell still names the
// first press. The release that follows can therefore send another click after the double click.
void GAXSwatchWnd::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    Default();
    if (MouseCaptured())
        ::ReleaseCapture();
    GAXSwatchCell* pCell = CellFromPoint(pt);
    if (!pCell)
        return;
    ChangeSelection(pCell);
    if (StillHolds(pCell))
        pCell->OnLButtonDblClk(nFlags);
}

void GAXSwatchWnd::OnMButtonDown(UINT nFlags, CPoint pt)
{
    Default();
    m_pMButtonDownCell = CellFromPoint(pt);
    if (m_pMButtonDownCell)
        m_pMButtonDownCell->OnMButtonDown(nFlags);
}

void GAXSwatchWnd::OnMButtonUp(UINT nFlags, CPoint pt)
{
    Default();
    if (MouseCaptured())
        ::ReleaseCapture();
    GAXSwatchCell* pCell = CellFromPoint(pt);
    if (!pCell)
        return;
    pCell->OnMButtonUp(nFlags);
    if (StillHolds(pCell) && pCell == m_pMButtonDownCell)
        pCell->OnMButtonClk(nFlags);
}

void GAXSwatchWnd::OnMButtonDblClk(UINT nFlags, CPoint pt)
{
    Default();
    if (MouseCaptured())
        ::ReleaseCapture();
    if (GAXSwatchCell* pCell = CellFromPoint(pt))
        pCell->OnMButtonDblClk(nFlags);
}

void GAXSwatchWnd::OnRButtonDown(UINT nFlags, CPoint pt)
{
    Default();
    m_pRButtonDownCell = CellFromPoint(pt);
    if (m_pRButtonDownCell)
        m_pRButtonDownCell->OnRButtonDown(nFlags);
}

// Default is held back until no context menu has been handled here, because Windows turns an
// unhandled right-button release into WM_CONTEXTMENU and a second menu could follow.
void GAXSwatchWnd::OnRButtonUp(UINT nFlags, CPoint pt)
{
    if (MouseCaptured())
        ::ReleaseCapture();
    m_pInContextCell = nullptr;
    m_lInContextIndex = -1;
    GAXSwatchCell* pCell = CellFromPoint(pt);
    if (pCell)
    {
        pCell->OnRButtonUp(nFlags);
        if (!StillHolds(pCell))
            return;
        if (pCell == m_pRButtonDownCell)
        {
            pCell->OnRButtonClk(nFlags);
            if (!StillHolds(pCell))
                return;
        }
    }
    CPoint ptScreen = pt;
    ClientToScreen(&ptScreen);
    if (pCell && m_bInContextPerCell)
    {
        // Stored before the command goes out, so that the parent's handler can ask which cell the
        // menu is for. Nothing is read after the call, as the handler may delete the cell.
        m_pInContextCell = pCell;
        m_lInContextIndex = IndexFromCellPtr(pCell);
        pCell->OnContextMenu(pt, ptScreen);
        return;
    }
    if (!pCell && m_bInContextPerWnd)
    {
        OnContextMenu(pt, ptScreen);
        return;
    }
    Default();
}

void GAXSwatchWnd::OnRButtonDblClk(UINT nFlags, CPoint pt)
{
    Default();
    if (MouseCaptured())
        ::ReleaseCapture();
    if (GAXSwatchCell* pCell = CellFromPoint(pt))
        pCell->OnRButtonDblClk(nFlags);
}

void GAXSwatchWnd::OnContextMenu(CPoint, CPoint)
{
    SendCmd(SWN_CONTEXTMENU);
}

// Dragging a cell out.

void GAXSwatchWnd::ReleaseDragImages()
{
    // Also run before each new drag picture; with nothing to release it does no harm.
    if (m_hDragImages)
    {
        ::ImageList_RemoveAll(m_hDragImages);
        ::ImageList_Destroy(m_hDragImages);
        m_hDragImages = nullptr;
    }
    m_bmpDragImage.DeleteObject();
    m_bmpDragMask.DeleteObject();
}

// Builds the picture from the cell under the press, not under the present mouse position, which
// may already be over a neighbour. With no cell there, no picture is made.
void GAXSwatchWnd::InitDragImage(CPoint)
{
    CRect rcCell;
    long lIndex = -1;
    GAXSwatchCell* pCell = CellFromPoint(m_ptLButtonDown, rcCell, lIndex);
    if (!pCell)
        return;
    ReleaseDragImages();
    const CSize size = rcCell.Size();
    const CRect rcImage(CPoint(0, 0), size);
    CClientDC screen(nullptr);
    m_bmpDragImage.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    m_bmpDragMask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    {
        const ScopedSelect image(dc.m_hDC, m_bmpDragImage);
        pCell->Paint(&dc, rcImage, {1, static_cast<long>(ButtonsDown()), GAXSwatchCell::kPaintDragImage});
    }
    {
        const ScopedSelect mask(dc.m_hDC, m_bmpDragMask);
        // An all-black mask makes the whole cell opaque; EditDragMask of the cell may then open
        // parts of it, and the base version leaves it as it is.
        if (m_dragType == MaskedDragImage)
            dc.FillSolidRect(rcImage, RGB(0, 0, 0));
        CRect rcMask = rcImage;
        pCell->EditDragMask(dc, &rcMask);
    }
    // Both bitmaps have left the DC by now, as the scopes above have ended; a bitmap can be
    // selected into only one DC at a time, and the image list selects them itself to copy them.
    m_hDragImages =
        ::ImageList_Create(size.cx, size.cy, ILC_COLOR32 | (m_dragType == MaskedDragImage ? ILC_MASK : 0), 1, 0);
    ::ImageList_Add(m_hDragImages, static_cast<HBITMAP>(m_bmpDragImage.m_hObject),
                    static_cast<HBITMAP>(m_bmpDragMask.m_hObject));
    // Keeps the picture under the mouse as it was grabbed: a press at (45, 25) on a cell at (38,
    // 20) gives the hot spot (7, 5).
    const CPoint ptHotSpot = m_ptLButtonDown - rcCell.TopLeft();
    CPoint ptScreen = m_ptLButtonDown;
    ClientToScreen(&ptScreen);
    m_drag.Start(*this);
    m_drag.BeginImage(m_hDragImages, 0, ptHotSpot);
    // Locked to the desktop window, so the picture can leave this window and its positions are
    // screen coordinates.
    m_drag.Enter(GetDesktopWindow(), ptScreen);
}

// Runs the whole drag before returning. The capture is what ties the mouse to this window, so
// without it the drag is ended at the position of the last message.
void GAXSwatchWnd::RunDrag()
{
    if (!MouseCaptured())
    {
        EndDrag(MessagePos());
        return;
    }
    // Kept in a local because the handler of SWN_BEGINDRAG may destroy the window or delete this
    // object; neither test reads a member.
    const HWND hWnd = m_hWnd;
    SendCmd(SWN_BEGINDRAG);
    if (!::IsWindow(hWnd) || !IsLive(this))
        return;
    if (!MouseCaptured())
    {
        EndDrag(MessagePos());
        return;
    }
    DragHandlers handlers;
    handlers.bEscapeCancels = false;
    handlers.onMove = [this](CPoint ptScreen) {
        if (m_bEnterLeaveOnDrag)
        {
            CPoint ptClient = ptScreen;
            ScreenToClient(&ptClient);
            EnterLeave(0, ptClient);
        }
        MoveDrag(ptScreen);
    };
    const DragResult result = RunDragLoop(*this, handlers);
    // When the window went away during the loop, this object may be gone too, so nothing more is
    // touched.
    if (result.end != DragEnd::WindowGone)
        EndDrag(result.ptScreen);
}

void GAXSwatchWnd::MoveDrag(CPoint ptScreen)
{
    ::ImageList_DragMove(ptScreen.x, ptScreen.y);
    // A parent that does not handle the command gets the no-drop cursor; one that does is expected
    // to set its own, for which SetDragCursor is there.
    if (!SendCmd(SWN_MOVEDRAG))
        ::SetCursor(m_hNoDropCursor);
}

// The picture is removed before the command, so the handler can draw or open a dialog without it
// in the way. The dragged cell and the drop window are set only while SWN_ENDDRAG is handled,
// which is when GetDropInfo is meant to be called.
void GAXSwatchWnd::EndDrag(CPoint ptScreen)
{
    if (m_nDragState == DragRunning)
    {
        EndDragPicture();
        // Null if the cell was deleted during the drag, as ForgetCell clears the remembered press.
        m_pDragCell = m_pLButtonDownCell;
        m_ptDrop = ptScreen;
        m_pDropWnd = CWnd::WindowFromPoint(ptScreen);
        const HWND hWnd = m_hWnd;
        SendCmd(SWN_ENDDRAG);
        // The handler may have destroyed the window; the members and the capture are touched only
        // if it still stands.
        if (!::IsWindow(hWnd) || !IsLive(this))
            return;
        m_pDragCell = nullptr;
        m_pDropWnd = nullptr;
    }
    else if (m_nDragState == DragPending)
        m_nDragState = DragNone;
    if (MouseCaptured())
        ::ReleaseCapture();
}

void GAXSwatchWnd::EndDragPicture()
{
    m_drag.End();
    m_nDragState = DragNone;
}

void GAXSwatchWnd::OnDestroy()
{
    // The picture would go with the window anyway; a drag loop that is running sees the window go and ends without
    // touching it.
    if (m_nDragState == DragRunning)
        EndDragPicture();
    CWnd::OnDestroy();
}

// The point is in client coordinates of the drop window, or in screen coordinates if there is
// none. Either output pointer may be null.
void GAXSwatchWnd::GetDropInfo(CWnd** ppWnd, CPoint& pt, GAXSwatchCell** ppCell)
{
    pt = m_ptDrop;
    if (m_pDropWnd && m_pDropWnd->m_hWnd)
        ::ScreenToClient(m_pDropWnd->m_hWnd, &pt);
    if (ppWnd)
        *ppWnd = m_pDropWnd;
    if (ppCell)
        *ppCell = m_pDragCell;
}

void GAXSwatchWnd::SetDragCursor(HICON const hCursor)
{
    ::SetCursor(hCursor);
}

void GAXSwatchWnd::SetDragCursor(DragCursor cursor)
{
    ::SetCursor(cursor == NoDropCursor ? m_hNoDropCursor : m_hArrowCursor);
}

// Commands.

BOOL GAXSwatchWnd::SendCmd(SwatchMsgs code)
{
    // Without a window or a parent nobody can answer, which counts as not handled.
    const HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    if (!hParent)
        return FALSE;
    const LRESULT result =
        ::SendMessageW(hParent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), code), reinterpret_cast<LPARAM>(m_hWnd));
    // After the message only local values are used, since the handler may have deleted this
    // object. A splitter as parent answers the other way round, with 0 for handled, so its result
    // is inverted.
    CWnd* pParent = CWnd::FromHandlePermanent(hParent);
    if (pParent && pParent->IsKindOf("CSplitterWnd"))
        return result == 0;
    return result != 0;
}

// By default the parent frame gets the command first and this object's own message map second;
// with m_bGAXBroadcast set, ReflectOnCmdMsg takes the frame's place.
BOOL GAXSwatchWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (!m_bGAXBroadcast)
    {
        CFrameWnd* pFrame = m_hWnd ? GetParentFrame() : nullptr;
        if (pFrame && pFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    else if (ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, this))
        return TRUE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Sends a reflected WM_COMMAND along the same two routes as OnCmdMsg. A command that nobody takes
// goes on to the base class.
BOOL GAXSwatchWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        const UINT nID = LOWORD(wParam);
        const int nCode = HIWORD(wParam);
        if (!m_bGAXBroadcast)
        {
            CFrameWnd* pFrame = m_hWnd ? GetParentFrame() : nullptr;
            if (pFrame && pFrame->OnCmdMsg(nID, nCode, nullptr, nullptr))
                return TRUE;
        }
        else if (ReflectOnCmdMsg(nID, nCode, nullptr, nullptr, this))
            return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
