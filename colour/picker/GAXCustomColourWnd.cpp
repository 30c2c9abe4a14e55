/*
 * Shows a scrolling grid of custom colours beside two buttons that add and delete one. The colours
 * are kept in m_colours in the order they were added, and a cell's place follows from its index,
 * the column count, the cell size and the scroll offset. The window does not know the current
 * colour: to add one it asks its parent by message, and a click on a cell sends that colour to the
 * parent. After colours are added or deleted by button, the scroll bar is worked out anew before
 * the repaint, since the cells are placed by its offset.
 */
#include <OrvelUI/colour/picker/GAXCustomColourWnd.h>

#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/PickerIds.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>

namespace
{
const CRect kAddPlace(0, 0, 90, 24);
const CRect kDeletePlace(0, 34, 90, 58);
/// The grid starts right of the buttons and leaves room for the scroll bar.
constexpr int kGridLeft = 100;
// Two pixels more than the scroll bar, which leaves a gap between it and the grid.
constexpr int kGridRightMargin = 16;
constexpr int kScrollBarWidth = 14;
// Eight points.
constexpr int kFontTenthsOfPoint = 80;
} // namespace

BEGIN_MESSAGE_MAP(GAXCustomColourWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ORVEL_ON_WM(WM_MOUSEMOVE, Consume<void(UINT, CPoint)>, OnMouse, call.wParam, Point(call.lParam))
    ORVEL_ON_WM(WM_LBUTTONUP, Consume<void(UINT, CPoint)>, OnMouse, call.wParam, Point(call.lParam))
    ORVEL_ON_WM(WM_LBUTTONDBLCLK, Consume<void(UINT, CPoint)>, OnMouse, call.wParam, Point(call.lParam))
    ON_BN_CLICKED(IDC_GAX_CC_ADD, &GAXCustomColourWnd::OnAddColour)
    ON_BN_CLICKED(IDC_GAX_CC_DELETE, &GAXCustomColourWnd::OnDeleteColour)
    ON_MESSAGE(WM_CUSTOMCOLOURADD, &GAXCustomColourWnd::OnAddCustomColour)
END_MESSAGE_MAP()

GAXCustomColourWnd::~GAXCustomColourWnd() = default;

BOOL GAXCustomColourWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

int GAXCustomColourWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    // The buttons are reached with Tab and their mnemonics, and the cells never paint over them.
    if (!CWnd::CreateEx(WS_EX_CONTROLPARENT, nullptr, L"", dwStyle | WS_CLIPCHILDREN, rect, pParent, nID))
        return FALSE;

    LOGFONTW font{};
    // GDI puts the user-interface face in place of the dialog font's alias.
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, kFontTenthsOfPoint, 0, FW_NORMAL, false, false, 0);
    // The font is a member because WM_SETFONT does not hand it over: it has to exist as long as
    // the buttons use it.
    m_fontButtons.CreatePointFontIndirect(&font);

    m_btnAdd.Create(GAXLoadString(IDS_GAX_ADD_CUSTOM), WS_CHILD | WS_VISIBLE | WS_TABSTOP, kAddPlace, this,
                    IDC_GAX_CC_ADD);
    m_btnDelete.Create(GAXLoadString(IDS_GAX_DELETE_CUSTOM), WS_CHILD | WS_VISIBLE | WS_TABSTOP, kDeletePlace, this,
                       IDC_GAX_CC_DELETE);
    m_btnAdd.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontButtons.m_hObject));
    m_btnDelete.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontButtons.m_hObject));

    GetClientRect(&m_rcClient);
    m_rcGrid = m_rcClient;
    m_rcGrid.left += kGridLeft;
    m_rcGrid.right -= kGridRightMargin;
    // Kept as a fraction, so that the columns fill the grid exactly. A width of 125 in ten columns
    // gives cells of 12.5 pixels.
    m_fCellSize = static_cast<float>(m_rcGrid.Width()) / static_cast<float>(m_nColumns);

    m_scrollBar.Create(SBS_VERT | WS_CHILD | WS_VISIBLE,
                       CRect(m_rcClient.right - kScrollBarWidth, m_rcClient.top, m_rcClient.right, m_rcClient.bottom),
                       this, IDC_GAX_CC_SCROLL);
    m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
    m_scrollBar.SetScrollPos(0);
    m_nScrollOffset = 0;
    UpdateScrollbar();
    return TRUE;
}

int GAXCustomColourWnd::AddColour(COLORREF colour)
{
    // Each colour has its own allocation, so the pointers handed out by GetFirstColour and
    // GetNextColour stay valid when the vector grows, until that colour is deleted.
    m_colours.push_back(std::make_unique<unsigned long>(colour));
    return static_cast<int>(m_colours.size()) - 1;
}

unsigned long* GAXCustomColourWnd::GetFirstColour()
{
    // Starts the enumeration that GetNextColour continues. There is one position per window, so
    // two enumerations cannot run at the same time.
    m_nEnumerated = 0;
    return m_colours.empty() ? nullptr : m_colours.front().get();
}

unsigned long* GAXCustomColourWnd::GetNextColour()
{
    // The position stops at the count, so further calls after the end go on returning null.
    if (m_nEnumerated < static_cast<int>(m_colours.size()))
        ++m_nEnumerated;
    return m_nEnumerated < static_cast<int>(m_colours.size()) ? m_colours[m_nEnumerated].get() : nullptr;
}

void GAXCustomColourWnd::OnAddColour()
{
    // The parent writes the colour through this address. It stays 0, which is black, if there is
    // no parent or the message goes unanswered.
    auto pColour = std::make_unique<unsigned long>(0);
    const WindowWatch watch(*this);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CUSTOMCOLOURGETCURRENT, reinterpret_cast<WPARAM>(pColour.get()));
    // The parent's handler may have destroyed this window, and with it m_colours. The new colour
    // is still held by the local pointer and is freed on return.
    if (!watch.IsAlive())
        return;
    m_colours.push_back(std::move(pColour));
    // Works on the count including the new colour and scrolls to the end, so the cell selected
    // next is in view.
    UpdateScrollbar();
    m_nSelected = static_cast<int>(m_colours.size()) - 1;
    Repaint();
}

void GAXCustomColourWnd::OnDeleteColour()
{
    const int nCount = static_cast<int>(m_colours.size());
    if (m_nSelected < 0 || m_nSelected >= nCount)
        return;
    m_colours.erase(m_colours.begin() + m_nSelected);
    // nCount is the count before the deletion. Deleting the last of three selects index 1, and
    // deleting the only colour gives -1, no selection. In other cases the index stays and now
    // means the colour that followed.
    if (m_nSelected >= nCount - 1)
        m_nSelected = nCount - 2;
    UpdateScrollbar();
    Repaint();
}

LRESULT GAXCustomColourWnd::OnAddCustomColour(WPARAM, LPARAM)
{
    // The same path as the Add button, so the parent is asked for its current colour and must have
    // set it before sending this message.
    OnAddColour();
    return 0;
}

void GAXCustomColourWnd::UpdateScrollbar()
{
    if (!m_scrollBar.m_hWnd)
        return;
    const int nRows = (static_cast<int>(m_colours.size()) - 1) / m_nColumns + 1;
    // Only rows that fit completely are counted, and the division by the cell size runs only if
    // HasCells allows it.
    const int nVisibleRows = HasCells() ? static_cast<int>(m_rcGrid.Height() / m_fCellSize) : 0;
    if (!HasCells() || nRows <= nVisibleRows)
    {
        m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        m_nScrollOffset = 0;
        return;
    }

    m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
    // The scroll bar counts pixels, not rows. Twelve rows of 12.5 pixels in a grid 100 high show
    // eight rows, which gives a maximum of 150, a page of 100 and the position 50, so the last
    // rows are showing.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS};
    info.nMin = 0;
    info.nMax = static_cast<int>(nRows * m_fCellSize);
    info.nPage = static_cast<UINT>(nVisibleRows * m_fCellSize);
    info.nPos = static_cast<int>((nRows - nVisibleRows) * m_fCellSize);
    m_scrollBar.SetScrollInfo(&info);
    m_nScrollOffset = info.nPos;
}

CRect GAXCustomColourWnd::CellRect(int nIndex) const
{
    const float x = static_cast<float>(nIndex % m_nColumns) * m_fCellSize + static_cast<float>(m_rcGrid.left);
    const float y = static_cast<float>(nIndex / m_nColumns) * m_fCellSize + static_cast<float>(m_rcGrid.top) -
                    static_cast<float>(m_nScrollOffset);
    // The added pixel keeps the cells clear of the grid's top and left border. A cell's right edge
    // is worked out like the next one's left edge, so neighbours meet without a gap: with 12.5
    // pixels from 100 on, the first two cells run from 101 to 113 and from 113 to 126, one 12 and
    // the other 13 wide.
    return {static_cast<int>(x + 1), static_cast<int>(y + 1), static_cast<int>(x + m_fCellSize + 1),
            static_cast<int>(y + m_fCellSize + 1)};
}

int GAXCustomColourWnd::CellAt(CPoint pt) const
{
    if (!HasCells() || !m_rcGrid.PtInRect(pt))
        return -1;
    // The reverse of CellRect. With cells of 12.5, ten columns, the grid at (100, 0) and an offset
    // of 50, the point (130, 10) is in row 4 and column 2, so index 42.
    const int nRow = static_cast<int>((m_nScrollOffset - m_rcGrid.top + pt.y) / m_fCellSize);
    const int nColumn = static_cast<int>((pt.x - m_rcGrid.left) / m_fCellSize);
    // The column is limited so that rounding at the right edge cannot reach the first cell of the
    // next row.
    const int nIndex = nRow * m_nColumns + std::min(nColumn, m_nColumns - 1);
    // The place after the last colour is no cell, and callers get -1 for it.
    return nIndex >= 0 && nIndex < static_cast<int>(m_colours.size()) ? nIndex : -1;
}

void GAXCustomColourWnd::DrawItem(CDC* pDC, int nIndex)
{
    CRect rc = CellRect(nIndex);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // From outside to inside a cell is one pixel of background, a one-pixel sunken edge and the
    // colour.
    pDC->Draw3dRect(&rc, face, face);
    rc.DeflateRect(1, 1);
    pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rc.DeflateRect(1, 1);
    pDC->FillSolidRect(&rc, *m_colours[nIndex]);
    if (nIndex != m_nSelected)
        return;

    // Inverts the border pixels of the colour, whatever it is.
    const int nOldMode = pDC->SetROP2(R2_NOTXORPEN);
    // LineTo leaves out its end point, so each corner is drawn once. A pixel drawn twice would be
    // inverted back and vanish from the frame.
    pDC->MoveTo(rc.left, rc.top);
    pDC->LineTo(rc.right - 1, rc.top);
    pDC->LineTo(rc.right - 1, rc.bottom - 1);
    pDC->LineTo(rc.left, rc.bottom - 1);
    pDC->LineTo(rc.left, rc.top);
    // The same DC goes on to draw the following cells, so its mode is put back.
    pDC->SetROP2(nOldMode);
}

BOOL GAXCustomColourWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXCustomColourWnd::OnPaint()
{
    CPaintDC dc(this);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const int nCount = HasCells() ? static_cast<int>(m_colours.size()) : 0;
    const int nFullRows = nCount / m_nColumns;
    // A last row that is only partly filled needs two fills: the rest of that row, then everything
    // below it. With full rows, or no colours at all, one fill below the last row is enough.
    if (nCount % m_nColumns != 0)
    {
        const CRect rcFirstEmpty = CellRect(nCount);
        dc.FillSolidRect(CRect(rcFirstEmpty.left, rcFirstEmpty.top, m_rcGrid.right, rcFirstEmpty.bottom), face);
        dc.FillSolidRect(CRect(1, rcFirstEmpty.bottom, m_rcGrid.right, m_rcGrid.bottom), face);
    }
    else
    {
        const int yEnd = m_rcGrid.top + static_cast<int>(nFullRows * m_fCellSize - m_nScrollOffset) - 1;
        dc.FillSolidRect(CRect(m_rcGrid.left + 1, yEnd, m_rcGrid.right, m_rcGrid.bottom), face);
    }

    // Only the rows that the paint reaches.
    const CRect& rcPaint = dc.m_ps.rcPaint;
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
    {
        CRect rcCell = CellRect(nIndex);
        // The index runs row by row downwards, so once one cell lies below the painted area the
        // rest do too.
        if (rcCell.top >= rcPaint.bottom)
            break;
        // The intersection is just a test; DrawItem works out the full rectangle again.
        if (rcCell.IntersectRect(&rcCell, &rcPaint))
            DrawItem(&dc, nIndex);
    }
    // Drawn last, so that scrolled cells reaching over the edge of the grid do not cover its
    // border.
    dc.Draw3dRect(&m_rcGrid, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

void GAXCustomColourWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != &m_scrollBar)
    {
        Default();
        return;
    }

    // The arrows move by half a cell and a page click by one cell, so 6 and 12 pixels for a cell
    // of 12.5.
    const int nHalfCell = static_cast<int>(m_fCellSize * 0.5f), nCell = static_cast<int>(m_fCellSize);
    const int nPosition = m_scrollBar.GetScrollPos();
    switch (nSBCode)
    {
    case SB_LINEUP:
        m_scrollBar.SetScrollPos(nPosition - nHalfCell);
        break;
    case SB_LINEDOWN:
        m_scrollBar.SetScrollPos(nPosition + nHalfCell);
        break;
    case SB_PAGEUP:
        m_scrollBar.SetScrollPos(nPosition - nCell);
        break;
    case SB_PAGEDOWN:
        m_scrollBar.SetScrollPos(nPosition + nCell);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        m_scrollBar.SetScrollPos(static_cast<int>(nPos));
        break;
    default:
        break;
    }
    // Read back rather than calculated, because the scroll bar limits the position to its range.
    m_nScrollOffset = m_scrollBar.GetScrollPos();
    Repaint();
    Default();
}

void GAXCustomColourWnd::OnLButtonDown(UINT, CPoint pt)
{
    ShowPickCursor(pt);
    const int nIndex = CellAt(pt);
    if (nIndex >= 0)
    {
        const WindowWatch watch(*this);
        // Copied before the message, since the parent's handler may change the list of colours
        // while it runs.
        const COLORREF colour = *m_colours[nIndex];
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_CUSTOMCOLOURSELECTED, colour);
        if (!watch.IsAlive())
            return;
        // Selected only after the parent has been told and this window is known to exist still.
        m_nSelected = nIndex;
    }
    Repaint();
    Default();
}

void GAXCustomColourWnd::OnMouse(UINT, CPoint pt)
{
    ShowPickCursor(pt);
}

void GAXCustomColourWnd::ShowPickCursor(CPoint pt) const
{
    // The cursor changes over the whole grid, including the part without colours.
    if (m_rcGrid.PtInRect(pt))
    {
        if (const HCURSOR hCursor = GAXLoadCursor(IDC_GAX_PICK_COLOUR))
            ::SetCursor(hCursor);
    }
}

void GAXCustomColourWnd::Repaint()
{
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
