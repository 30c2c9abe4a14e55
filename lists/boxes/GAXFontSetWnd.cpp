/*
 * Shows the characters of one font in a grid of cells, with a larger copy of the character under
 * the mouse in a separate tip window. SetFontFace prepares the fonts of both windows, and
 * SetupScrollBars derives the visible rows and columns on which painting, scrolling and hit
 * testing all rely. The first mouse move over the grid takes the capture, so that the move that
 * leaves it is still seen and can hide the tip. The static s_firstTime, shared by all grids, tells
 * whether the next move is to take that capture. A click on a character is reported to the parent
 * as NM_CLICK.
 */
#include <OrvelUI/lists/boxes/GAXFontSetWnd.h>

#include <OrvelCommon/KTFontCollection.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <algorithm>

namespace
{
/// One character as a text: hosts' fonts map codes 128 to 255 as Latin-1 does.
CString CharText(int nChar)
{
    CString text;
    text.Format(L"%c", static_cast<wchar_t>(nChar));
    return text;
}

/// An ampersand is a character here, not a mark for the next one.
constexpr UINT kCharFormat = DT_CENTER | DT_NOPREFIX;

/// The fixed sizes are those of a 96 DPI screen; the fonts grow with the screen's resolution, and so must they.
CSize ToScreen(CSize size)
{
    return {GAXUtil::ScaleToScreen(size.cx), GAXUtil::ScaleToScreen(size.cy)};
}
} // namespace

// ---- The tip

BEGIN_MESSAGE_MAP(GAXFontTipWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

GAXFontTipWnd::GAXFontTipWnd() = default;

GAXFontTipWnd::GAXFontTipWnd(int nChar, const CString& face) : m_nChar(nChar)
{
    SetFontFace(face);
}

// Stores the character without repainting; ShowTip invalidates the tip after calling this.
void GAXFontTipWnd::SetChar(int nChar)
{
    m_nChar = nChar;
}

// Rebuilds the GDI font at the tip's own size, in bold. Nothing is repainted here, so a tip that
// is already showing keeps its old picture until its next paint.
void GAXFontTipWnd::SetFontFace(const CString& face)
{
    m_font = KTInstalledFonts().Get(face);
    m_font.SetSize(kPoints);
    m_font.SetBold(true);
    m_gdiFont = m_font.MakeFont();
}

int GAXFontTipWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void GAXFontTipWnd::OnPaint()
{
    CPaintDC paint(this);
    const CRect client = GetClientRect();
    paint.FillSolidRect(client, ::GetSysColor(COLOR_INFOBK));
    const ScopedSelect font(paint, m_gdiFont.m_hObject ? &m_gdiFont : nullptr);
    paint.SetBkMode(TRANSPARENT);
    CRect text = client;
    // Only a single line is centred across as well.
    paint.DrawText(CharText(m_nChar), text, kCharFormat | DT_VCENTER | DT_SINGLELINE);
}

// ---- The grid

bool GAXFontSetWnd::s_firstTime = true;

BEGIN_MESSAGE_MAP(GAXFontSetWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

GAXFontSetWnd::GAXFontSetWnd(CWnd*)
    : m_nCellWidth(GAXUtil::ScaleToScreen(kDefaultCellWidth)),
      m_nCellHeight(GAXUtil::ScaleToScreen(kDefaultCellHeight)), m_pTipWnd(std::make_unique<GAXFontTipWnd>())
{
}

GAXFontSetWnd::GAXFontSetWnd(const CString& face, CWnd* pParent) : GAXFontSetWnd(pParent)
{
    SetFontFace(face);
}

GAXFontSetWnd::~GAXFontSetWnd()
{
    // Only its own capture: another window may have taken it since.
    if (m_hWnd && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_pTipWnd.reset();
    s_firstTime = true;
}

// Can be called before the window exists: the fonts are made at once, and only the repaint needs a
// window. The tip gets the same face, so that both show the same glyphs.
void GAXFontSetWnd::SetFontFace(const CString& face)
{
    m_strFace = face;
    m_cellFont = KTInstalledFonts().Get(face);
    m_cellFont.SetSize(kCellPoints);
    m_cellGdiFont = m_cellFont.MakeFont();
    m_pTipWnd->SetFontFace(face);
    if (m_hWnd)
        Invalidate();
}

// Takes pixels as they are, while the constructor scales its default sizes to the screen. The new
// layout also puts the scroll position back to the top.
void GAXFontSetWnd::SetCellSize(const CSize& size)
{
    m_nCellWidth = size.cx;
    m_nCellHeight = size.cy;
    SetupScrollBars();
}

// ---- Layout

void GAXFontSetWnd::CalcVisibleRowsCols(const CRect& rect, int& nRows, int& nColumns) const
{
    // Counts whole cells only: 100 pixels with cells of 24 give 4, and the last 4 pixels stay
    // outside the grid. A cell size of zero or less gives 0 instead of a division by zero.
    nColumns = m_nCellWidth > 0 ? std::max(rect.Width() / m_nCellWidth, 0) : 0;
    nRows = m_nCellHeight > 0 ? std::max(rect.Height() / m_nCellHeight, 0) : 0;
}

void GAXFontSetWnd::SetupScrollBars()
{
    if (!m_hWnd)
        return;
    m_rcClient = GetClientRect();
    CalcVisibleRowsCols(m_rcClient, m_nVisibleRows, m_nVisibleColumns);
    // No bar when all characters fit, nor when not even one whole cell does; the second test also
    // covers a client area that is still empty.
    if (m_nVisibleRows * m_nVisibleColumns >= kCharCount || m_nVisibleColumns == 0 || m_nVisibleRows == 0)
    {
        m_bScrolling = false;
        ShowScrollBar(SB_VERT, FALSE);
    }
    else
    {
        // The bar takes its width from the client area, which may then hold a column less.
        ShowScrollBar(SB_VERT, TRUE);
        m_rcClient = GetClientRect();
        CalcVisibleRowsCols(m_rcClient, m_nVisibleRows, m_nVisibleColumns);
        const int nColumns = std::max(m_nVisibleColumns, 1);
        const int nCells = m_nVisibleRows * m_nVisibleColumns;
        // The rows still hidden at the top position, rounded up. With 100 characters, 8 columns
        // and 5 rows, 60 are hidden, so (60 + 7) / 8 = 8 more rows. With a page of 1 the position
        // can reach the whole range, here 0 to 8, and each step is one row.
        const int nMoreRows = std::max((kCharCount - nCells + nColumns - 1) / nColumns, 1);
        SetScrollPos(SB_VERT, 0, FALSE);
        SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, nMoreRows, 1, 0, 0};
        SetScrollInfo(SB_VERT, &info, TRUE);
        m_bScrolling = true;
    }
    Invalidate();
}

// The number of characters scrolled off above the grid. The scroll position counts rows, so
// position 3 with 8 columns gives 24.
int GAXFontSetWnd::GetFirstCellIndex() const
{
    if (!m_bScrolling)
        return 0;
    const int nPos = GetScrollPos(SB_VERT);
    return m_nVisibleColumns ? nPos * m_nVisibleColumns : nPos;
}

// Takes client coordinates. A point outside the whole cells gives 0, but a point in an empty cell
// after the last character gives a number above kLastChar, so callers must check the range before
// they use the result.
int GAXFontSetWnd::GetCurrentCharacter(const CPoint& point) const
{
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || point.x < 0 || point.y < 0)
        return 0;
    const int nColumn = point.x / m_nCellWidth;
    const int nRow = point.y / m_nCellHeight;
    if (nColumn >= m_nVisibleColumns || nRow >= m_nVisibleRows)
        return 0;
    return kFirstChar + nRow * m_nVisibleColumns + nColumn + GetFirstCellIndex();
}

// Takes screen coordinates. True for the part of the window outside its client area, which holds
// the scroll bar and also a border if there is one.
bool GAXFontSetWnd::InScroll(const CPoint& point) const
{
    CRect client = GetClientRect();
    ClientToScreen(&client);
    return GetWindowRect().PtInRect(point) && !client.PtInRect(point);
}

// ---- Messages

int GAXFontSetWnd::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    const CRect rcTip(CPoint(0, 0), ToScreen(kTipSize));
    // Returning -1 from WM_CREATE makes the creation of this window fail, so a grid that exists
    // had its tip created too.
    if (!m_pTipWnd->Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, rcTip, GetParent(), 0))
        return -1;
    m_pTipWnd->ShowWindow(SW_HIDE);
    m_pTipWnd->SetFontFace(m_strFace);
    SetupScrollBars();
    return 0;
}

void GAXFontSetWnd::OnDestroy()
{
    // The tip is the parent's child, and the next font window under the mouse is to take the capture.
    HideTip();
    if (::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
        s_firstTime = true;
    }
    CWnd::OnDestroy();
}

void GAXFontSetWnd::OnPaint()
{
    CPaintDC paint(this);
    // Drawing goes through a memory DC, so that the fills and the text reach the screen together
    // and do not flicker.
    GAXMemoryDC dc(&paint, paint.m_ps.rcPaint, true);
    const CRect grid(0, 0, m_nVisibleColumns * m_nCellWidth, m_nVisibleRows * m_nCellHeight);
    // Around the grid the window looks like the dialog that it sits in.
    dc.FillSolidRect(&paint.m_ps.rcPaint, ::GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(grid, ::GetSysColor(COLOR_WINDOW));
    {
        CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
        const ScopedSelect keepPen(dc, pen);
        // Counting from 1 draws the right and bottom edge of each cell; the left and top sides of
        // the grid get no line.
        for (int nColumn = 1; nColumn <= m_nVisibleColumns; ++nColumn)
        {
            dc.MoveTo(nColumn * m_nCellWidth, 0);
            dc.LineTo(nColumn * m_nCellWidth, grid.bottom);
        }
        for (int nRow = 1; nRow <= m_nVisibleRows; ++nRow)
        {
            dc.MoveTo(0, nRow * m_nCellHeight);
            dc.LineTo(grid.right, nRow * m_nCellHeight);
        }
    }
    const ScopedSelect font(dc, m_cellGdiFont.m_hObject ? &m_cellGdiFont : nullptr);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    // Starts at the character in the top left cell, by the same sum that GetCurrentCharacter uses;
    // if one changes, the other must follow, or the tip shows a different character from the cell.
    // The loop stops after kLastChar and leaves the rest of the last row empty.
    int nChar = kFirstChar + GetFirstCellIndex();
    for (int nRow = 0; nRow < m_nVisibleRows; ++nRow)
        for (int nColumn = 0; nColumn < m_nVisibleColumns && nChar <= kLastChar; ++nColumn, ++nChar)
        {
            const int x = nColumn * m_nCellWidth;
            const int y = nRow * m_nCellHeight;
            // The line of the cell before lies on x and y themselves, so the text starts two
            // pixels in to stay clear of it.
            CRect cell(x + 2, y + 2, x + m_nCellWidth + 1, y + m_nCellHeight);
            dc.DrawText(CharText(nChar), cell, kCharFormat);
        }
}

// Releases the capture only if this window still holds it, then hands it to the window that had it
// before, if that one still exists. The stored handle is cleared so that it is not used twice.
void GAXFontSetWnd::GiveBackCapture()
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_hPreviousCapture && ::IsWindow(m_hPreviousCapture))
        ::SetCapture(m_hPreviousCapture);
    m_hPreviousCapture = nullptr;
}

void GAXFontSetWnd::HideTip()
{
    if (m_pTipWnd->m_hWnd)
        m_pTipWnd->ShowWindow(SW_HIDE);
}

void GAXFontSetWnd::ShowTip(int nChar)
{
    if (!m_pTipWnd->m_hWnd)
        return;
    CPoint corner;
    ::GetCursorPos(&corner);
    // The offset moves the tip away from the cursor. The tip is a child window, so its corner must
    // then be turned into its parent's client coordinates.
    corner += ToScreen(kTipOffset);
    if (const HWND hParent = ::GetParent(m_pTipWnd->m_hWnd))
        ::ScreenToClient(hParent, &corner);
    m_pTipWnd->SetChar(nChar);
    // Above its siblings, this window among them.
    const CSize tip = ToScreen(kTipSize);
    m_pTipWnd->SetWindowPos(&wndTop, corner.x, corner.y, tip.cx, tip.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_pTipWnd->Invalidate();
    // Paints at once, so that the tip keeps up with a mouse that moves quickly over the cells.
    m_pTipWnd->UpdateWindow();
}

void GAXFontSetWnd::OnMouseMove(UINT, CPoint point)
{
    if (s_firstTime)
    {
        m_hPreviousCapture = ::SetCapture(m_hWnd);
        // Giving the capture back to itself would keep it for good.
        if (m_hPreviousCapture == m_hWnd)
            m_hPreviousCapture = nullptr;
        s_firstTime = false;
    }
    CPoint screen;
    ::GetCursorPos(&screen);
    CRect client = GetClientRect();
    ClientToScreen(&client);
    // With the capture, moves outside the window arrive here as well. The test uses the cursor's
    // present screen position and counts the scroll bar as outside, so the bar can be used once
    // the capture is given back.
    if (!client.PtInRect(screen))
    {
        GiveBackCapture();
        HideTip();
        s_firstTime = true;
    }
    else
    {
        const int nChar = GetCurrentCharacter(point);
        if (nChar < kFirstChar || nChar > kLastChar)
        {
            HideTip();
            // Forgetting the character lets the tip appear again when the mouse returns to the
            // same cell from an empty one.
            m_nCurrentChar = -1;
        }
        else if (nChar != m_nCurrentChar)
        {
            ShowTip(nChar);
            m_nCurrentChar = nChar;
        }
    }
    Default();
}

void GAXFontSetWnd::OnLButtonDown(UINT, CPoint point)
{
    // Set before the parent is told, so that the character is already current while the parent
    // handles the click.
    m_nCurrentChar = GetCurrentCharacter(point);
    if (m_nCurrentChar >= kFirstChar && m_nCurrentChar <= kLastChar)
        if (const HWND hParent = ::GetParent(m_hWnd))
        {
            NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(NM_CLICK)};
            // The parent may destroy this window while it handles the notification; after that no
            // member may be touched, nor Default called.
            const WindowWatch watch(*this);
            ::SendMessage(hParent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
            if (!watch.IsAlive())
                return;
        }
    Default();
}

void GAXFontSetWnd::OnVScroll(UINT nSBCode, UINT nThumb, CScrollBar*)
{
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(SB_VERT, &info);
    int nPos = info.nPos;
    switch (nSBCode)
    {
    case SB_LINEUP:
    // A page moves one row, just like a line, in keeping with the page size of 1 set in
    // SetupScrollBars.
    case SB_PAGEUP:
        if (nPos > 0)
            --nPos;
        break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        if (nPos < info.nMax)
            ++nPos;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nPos = static_cast<int>(nThumb);
        break;
    default:
        break;
    }
    if (nPos != info.nPos)
    {
        SetScrollPos(SB_VERT, nPos, TRUE);
        Invalidate();
    }
}
