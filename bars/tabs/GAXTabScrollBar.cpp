/*
 * Draws and runs a strip along the bottom of a parent window: a row of sheet tabs on the left, a
 * horizontal scroll bar on the right and a draggable divider between them. The divider position,
 * the first visible tab and the measured tab widths are the shared state from which the geometry
 * methods derive rectangles, and painting, hit testing and invalidation all use those same
 * rectangles. A change to the names has to remeasure the widths before the arrow buttons are shown
 * or hidden. Mouse presses become part codes, with tabs at zero and above, and end in a selection,
 * a scroll step or a divider move.
 */
#include <OrvelUI/bars/tabs/GAXTabScrollBar.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/bars/tabs/TabsIds.h>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(GAXTabScrollBar, CWnd)

namespace
{
constexpr int kSmallFontHeight = 10;
/// Pattern blits beyond this reach fail on some systems, so such a rectangle is cut to the clip box first.
constexpr int kLargestCoordinate = 16000;
/// The fixed slant of a trapezoid tab.
constexpr int kSlant = 6;
/// The alignment, 0 left, 1 centred or 2 right, goes with these.
constexpr UINT kTabTextFormat = DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
// Counts the terminating null too, so a tip shows at most 79 characters.
constexpr int kTipLength = 80;
/// The raster operation that XORs the destination with the inverted pattern.
constexpr DWORD kPatternNotXor = 0xA50065;

// Turns the device context's drawing mode into the matching pattern blit, so that FillFace
// respects an XOR mode set by the caller. A mode outside these three trips KT_VERIFY and is
// treated as a plain copy.
DWORD PatternOperation(int nDrawMode)
{
    switch (nDrawMode)
    {
    case R2_XORPEN:
        return PATINVERT;
    case R2_NOTXORPEN:
        return kPatternNotXor;
    case R2_COPYPEN:
        return PATCOPY;
    default:
        KT_VERIFY(false);
        return PATCOPY;
    }
}

void FillFace(CDC& dc, CRect rect)
{
    if (std::abs(rect.left) > kLargestCoordinate || std::abs(rect.top) > kLargestCoordinate ||
        std::abs(rect.right) > kLargestCoordinate || std::abs(rect.bottom) > kLargestCoordinate)
    {
        CRect rcClip;
        dc.GetClipBox(&rcClip);
        rect.IntersectRect(rect, rcClip);
    }
    const ScopedSelect brush(dc, ::GetSysColorBrush(COLOR_BTNFACE));
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PatternOperation(dc.GetROP2()));
}
} // namespace

BEGIN_MESSAGE_MAP(GAXTabScrollBar, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXTabScrollBar::OnPrintClient)
    ON_WM_HSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, &GAXTabScrollBar::OnToolTipText)
END_MESSAGE_MAP()

GAXTabScrollBar::GAXTabScrollBar()
    : m_crCurTab(::GetSysColor(COLOR_WINDOW)), m_nButtonWidth(::GetSystemMetrics(SM_CXHSCROLL)),
      m_nStripHeight(::GetSystemMetrics(SM_CYVSCROLL)), m_pScrollBar(std::make_unique<CScrollBar>())
{
    LOGFONTW font{};
    // A positive lfHeight asks for the height of the character cell, whereas a negative one would
    // ask for the height of the characters alone.
    font.lfHeight = kSmallFontHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DRAFT_QUALITY;
    wcsncpy_s(font.lfFaceName, GAXLoadString(IDS_GAX_TAB_SMALL_FONT), _TRUNCATE);
    m_smallFont.CreateFontIndirect(&font);
    UpdateTabWidths();
    EnableToolTips(TRUE);
}

GAXTabScrollBar::~GAXTabScrollBar()
{
    // The window has to go while this class's members still exist, because destroying it sends
    // messages that are dispatched to the handlers here.
    DestroyWindow();
}

BOOL GAXTabScrollBar::Create(CWnd* pParent, UINT nID)
{
    // Both windows start with an empty rectangle. UpdateWindowPosition gives the strip its real
    // size, and the WM_SIZE that follows lets OnSize place the divider and the scroll bar.
    if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), pParent, nID))
        return FALSE;
    EnableToolTips(TRUE);
    return m_pScrollBar->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(), this, 0);
}

void GAXTabScrollBar::ReadMetrics()
{
    m_nButtonWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    m_nStripHeight = ::GetSystemMetrics(SM_CYVSCROLL);
}

void GAXTabScrollBar::UpdateWindowPosition()
{
    ReadMetrics();
    CWnd* pParent = GetParent();
    if (!m_hWnd || !pParent)
        return;
    const CRect rcParent = pParent->GetClientRect();
    MoveWindow(0, rcParent.bottom - m_nStripHeight, rcParent.Width(), m_nStripHeight);
}

// Moves the bar's left edge to the divider and keeps its right edge at nRight, which is a client
// coordinate and not a width.
void GAXTabScrollBar::MoveScrollBar(int nRight, BOOL bRepaint)
{
    if (m_pScrollBar->m_hWnd)
        m_pScrollBar->MoveWindow(m_nSliderPos, 0, nRight - m_nSliderPos, ::GetSystemMetrics(SM_CYHSCROLL), bRepaint);
}

void GAXTabScrollBar::SetWantCornerRect(BOOL bWant)
{
    if (bWant == m_bWantCornerRect)
        return;
    m_bWantCornerRect = bWant;
    if (m_hWnd && m_pScrollBar->m_hWnd)
        m_pScrollBar->MoveWindow(m_nSliderPos, 0, GetClientRect().Width() - m_nSliderPos - (bWant ? m_nButtonWidth : 0),
                                 m_nStripHeight);
}

// ---- Tabs

void GAXTabScrollBar::TabsChanged()
{
    // The widths come first, since UpdateShowScrollButs adds them up.
    UpdateTabWidths();
    UpdateShowScrollButs();
}

void GAXTabScrollBar::AddTab(const wchar_t* pszName)
{
    m_names.Add(pszName);
    TabsChanged();
}

void GAXTabScrollBar::InsertTab(int nIndex, const wchar_t* pszName)
{
    // An index out of range is moved to the nearest end, so a large one appends. Inserting at or
    // before the selected tab shifts the selection with its tab: with tab 2 selected, an insert at
    // 2 makes it 3. OnSelectionChange is not called, as the same tab stays selected.
    nIndex = std::clamp(nIndex, 0, GetCount());
    m_names.InsertAt(nIndex, pszName);
    if (m_nCurSel != kNoSelection && nIndex <= m_nCurSel)
        ++m_nCurSel;
    TabsChanged();
}

void GAXTabScrollBar::SetTab(int nIndex, const wchar_t* pszName)
{
    m_names[nIndex] = pszName;
    TabsChanged();
}

void GAXTabScrollBar::SetTabs(const CStringArray& names)
{
    m_names.RemoveAll();
    m_names.Append(names);
    m_nCurSel = kNoSelection;
    Invalidate(TRUE);
    TabsChanged();
}

void GAXTabScrollBar::RemoveTab(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_names.RemoveAt(nIndex);
    TabsChanged();
    if (nIndex == m_nCurSel)
    {
        // The count is already the reduced one here. With three tabs and tab 2 selected, removing
        // tab 2 leaves a count of 2, so tab 1 is selected and the change is notified. When a
        // selected tab further left goes, the index stays and now means the tab that moved into
        // its place, without a notification.
        if (nIndex == GetCount())
            DoSetCurSel(GetCount() == 0 ? kNoSelection : GetCount() - 1, true);
        else
            Invalidate(TRUE);
    }
    else if (m_nCurSel != kNoSelection && nIndex < m_nCurSel)
    {
        // The mirror of InsertTab: the same tab stays selected.
        --m_nCurSel;
    }
    if (GetCount() == 0)
        ScrollTo(0);
    Invalidate(TRUE);
}

const wchar_t* GAXTabScrollBar::GetName(int nIndex) const
{
    return m_names[nIndex];
}

// Hands out the stored string itself. Text changed through this reference does not alter m_widths
// until the next UpdateTabWidths, whereas SetTab remeasures at once. The index is not limited
// here.
CString& GAXTabScrollBar::GetString(int nIndex)
{
    return m_names[nIndex];
}

// Returns the previous colour. Nothing is invalidated, so the new one appears with the next paint.
COLORREF GAXTabScrollBar::SetCurTabColour(COLORREF colour)
{
    return std::exchange(m_crCurTab, colour);
}

// Measuring and painting both take the font from here, which keeps the widths in step with the
// text drawn.
CFont* GAXTabScrollBar::TabFont()
{
    return m_bUseSmallFont ? &m_smallFont : static_cast<CFont*>(KTGuiFont::Instance());
}

// Measures in a memory DC, so it works before the window exists. A stored width is the step from
// one tab to the next, not the drawn width, which is m_nTabOverlap larger. With an offset of 8, an
// overlap of 6, a padding of 2 and text 40 wide, the step is 16 - 6 + 2 + 40 = 52 and the tab is
// drawn 58 wide, running 6 into its neighbour.
void GAXTabScrollBar::UpdateTabWidths()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect font(dc, TabFont());
    m_widths.SetSize(GetCount());
    for (int n = 0; n < GetCount(); ++n)
        m_widths[n] = 2 * m_szFontOffset.cx - m_nTabOverlap + m_nPadding + dc.GetTextExtent(m_names[n]).cx;
}

void GAXTabScrollBar::UpdateShowScrollButs()
{
    if (!m_hWnd)
        return;
    long lTotal = 2 * m_nTabOverlap;
    for (const long lWidth : m_widths)
        lTotal += lWidth;
    // The row is compared with all the space left of the divider, as if there were no buttons.
    // Once the buttons go, the first tab has to be in view again, because there is nothing left to
    // scroll back with.
    const BOOL bShow = lTotal > m_nSliderPos;
    if (bShow == m_bShowScrollButs)
        return;
    m_bShowScrollButs = bShow;
    Invalidate(TRUE);
    if (!bShow)
        m_nFirstVisible = 0;
}

// ---- Geometry

CRect GAXTabScrollBar::GetTabRect(int nIndex) const
{
    if (nIndex < m_nFirstVisible || nIndex >= GetCount())
        return CRect();
    int x = VisibleLeft();
    for (int n = m_nFirstVisible; n < nIndex; ++n)
        x += m_widths[n];
    const CRect rcClient = m_hWnd ? GetClientRect() : CRect();
    CRect rect(x, rcClient.top, x + m_widths[nIndex] + m_nTabOverlap, rcClient.top + m_nStripHeight - 1);
    rect.right = std::min<LONG>(rect.right, m_nSliderPos);
    return rect;
}

// The points run from the top left down, along the bottom and up to the top right, and the path is
// left open. Polygon closes it for the fill, while Polyline draws no top edge, so the tab seems to
// hang from whatever is above the strip.
void GAXTabScrollBar::GetTabPolygon(const CRect& rect, CArray<CPoint>* pPoints) const
{
    const auto [L, T, R, B] = static_cast<RECT>(rect);
    pPoints->RemoveAll();
    if (m_bRoundedCorners)
    {
        for (const CPoint point : {CPoint(L, T), CPoint(L, B - 2), CPoint(L + 1, B - 1), CPoint(L + 2, B),
                                   CPoint(R - 2, B), CPoint(R - 1, B - 1), CPoint(R, B - 2), CPoint(R, T)})
            pPoints->Add(point);
        return;
    }
    for (const CPoint point : {CPoint(L, T), CPoint(L + kSlant, B), CPoint(R - kSlant, B), CPoint(R, T)})
        pPoints->Add(point);
}

CRect GAXTabScrollBar::GetVisibleRect() const
{
    CRect rect = m_hWnd ? GetClientRect() : CRect();
    rect.left = VisibleLeft();
    rect.right = m_nSliderPos;
    return rect;
}

CRect GAXTabScrollBar::GetSliderRect() const
{
    const CRect rcClient = m_hWnd ? GetClientRect() : CRect();
    return CRect(m_nSliderPos - m_nSliderWidth, rcClient.top + 1, m_nSliderPos, rcClient.bottom - 1);
}

CRect GAXTabScrollBar::GetScrollButRect(int nPart) const
{
    if (!m_bShowScrollButs)
        return CRect();
    if (nPart == PartLeftButton)
        return CRect(0, 0, m_nButtonWidth, m_nStripHeight);
    if (nPart == PartRightButton)
        return CRect(m_nButtonWidth, 0, 2 * m_nButtonWidth, m_nStripHeight);
    return CRect();
}

int GAXTabScrollBar::PointToIndex(CPoint point) const
{
    // The divider is tested first because it lies inside the area of the tabs, which reaches to
    // m_nSliderPos. Hidden buttons have empty rectangles and cannot be hit.
    if (GetSliderRect().PtInRect(point))
        return PartDivider;
    if (GetScrollButRect(PartLeftButton).PtInRect(point))
        return PartLeftButton;
    if (GetScrollButRect(PartRightButton).PtInRect(point))
        return PartRightButton;
    for (int n = m_nFirstVisible; n < GetCount(); ++n)
    {
        CRect rect = GetTabRect(n);
        // Neighbours each give up half of the overlap, so a point there belongs to one tab. With
        // an overlap of 6, tabs at 0..58 and 52..110 become 3..55 and 55..107, and x = 55 falls to
        // the second, as PtInRect leaves out the right edge.
        rect.DeflateRect(m_nTabOverlap / 2, 0);
        if (rect.PtInRect(point))
            return n;
    }
    return PartNone;
}

// Finds the smallest first tab that still lets the row reach its end, adding widths from the last
// tab backwards. With five tabs of 50, an overlap of 5 and 160 of space, the sum goes 60, 110, 160
// and then 210 at tab 1, so the limit is 2. If even the last tab is too wide, the limit is that
// tab rather than an index past the end.
int GAXTabScrollBar::GetScrollLimit() const
{
    const int nWidth = m_nSliderPos - VisibleLeft();
    long lSum = 2 * m_nTabOverlap;
    for (int n = GetCount() - 1; n >= 0; --n)
    {
        lSum += m_widths[n];
        if (lSum > nWidth)
            return std::min(n + 1, GetCount() - 1);
    }
    return 0;
}

UINT GAXTabScrollBar::GetScrollButState(int nPart) const
{
    if ((nPart == PartLeftButton && m_nFirstVisible == 0) ||
        (nPart == PartRightButton && m_nFirstVisible == GetScrollLimit()))
        return kStateDisabled;
    if (m_bCaptured && nPart == m_nPressedPart)
        return kStatePushed;
    return 0;
}

int GAXTabScrollBar::ClipSliderPos(int x) const
{
    // Leaves room for both arrows and the divider on the left, and for four button widths on the
    // right. The right limit is applied last, so it wins when a narrow window cannot satisfy both.
    // With a client width of 400 and buttons of 17, the largest position is 400 - 68 - 1 = 331.
    x = std::max(x, m_nSliderWidth + 2 * m_nButtonWidth);
    const int nRightmost = (m_hWnd ? GetClientRect().right : 0) - 4 * m_nButtonWidth;
    if (x >= nRightmost)
        x = nRightmost - 1;
    return x;
}

// ---- Scrolling, selecting and dividing

void GAXTabScrollBar::ScrollTo(int nIndex)
{
    // Without buttons the row always starts at tab 0. Otherwise the index is held within the
    // limit, so callers may pass one step too far or simply the last tab.
    nIndex = m_bShowScrollButs ? std::clamp(nIndex, 0, GetScrollLimit()) : 0;
    if (nIndex == m_nFirstVisible)
        return;
    const int nOld = std::exchange(m_nFirstVisible, nIndex);
    const int nLimit = GetScrollLimit();
    // A button changes its look when the row leaves an end, and also when it arrives at one.
    if (nOld == 0 || nIndex == 0)
        InvalidateRect(GetScrollButRect(PartLeftButton), FALSE);
    if (nOld == nLimit || nIndex == nLimit)
        InvalidateRect(GetScrollButRect(PartRightButton), FALSE);
    InvalidateRect(GetVisibleRect(), TRUE);
}

void GAXTabScrollBar::DoScroll()
{
    ScrollTo(m_nFirstVisible + (m_nPressedPart == PartLeftButton ? -1 : 1));
    // Paints at once, so that each step is seen before the next timer message.
    UpdateWindow();
}

void GAXTabScrollBar::InvalidateTab(int nIndex)
{
    CRect rect = GetTabRect(nIndex);
    if (rect.IsRectEmpty())
        return;
    // The outline is drawn on the column at rect.right, which a rectangle excludes, so one more
    // column has to be repainted.
    rect.right += 1;
    InvalidateRect(rect, TRUE);
}

void GAXTabScrollBar::DoSetCurSel(int nIndex, bool bNotify)
{
    if (nIndex == m_nCurSel)
        return;
    // The old tab is invalidated while it is still the selected one, and the new one after the
    // change, so both are redrawn in their new colours.
    if (m_nCurSel != kNoSelection)
        InvalidateTab(m_nCurSel);
    if (nIndex == kNoSelection || GetCount() == 0)
        m_nCurSel = kNoSelection;
    else
        m_nCurSel = std::clamp(nIndex, 0, GetCount() - 1);
    if (m_nCurSel != kNoSelection)
    {
        InvalidateTab(m_nCurSel);
        const CRect rcTab = GetTabRect(m_nCurSel);
        const CRect rcVisible = GetVisibleRect();
        CRect rcBoth;
        rcBoth.IntersectRect(rcTab, rcVisible);
        // A tab hidden on either side has an empty rectangle, and the row then scrolls to it.
        if (rcTab.IsRectEmpty() || rcBoth != rcTab)
            ScrollTo(m_nCurSel);
    }
    if (bNotify)
        OnSelectionChange();
}

void GAXTabScrollBar::SetSliderPos(int x)
{
    x = ClipSliderPos(x);
    if (x == m_nSliderPos)
        return;
    const int nOld = std::exchange(m_nSliderPos, x);
    if (m_pScrollBar->m_hWnd)
    {
        // The bar's present right edge is read back and kept, which preserves any gap left for the
        // corner.
        CRect rcBar = m_pScrollBar->GetWindowRect();
        ScreenToClient(&rcBar);
        MoveScrollBar(rcBar.right, TRUE);
        m_pScrollBar->UpdateWindow();
    }
    const CRect rcClient = GetClientRect();
    // Covers the divider at both its old and new place. Moving from 200 to 150 with a divider 4
    // wide repaints 146 to 200.
    const CRect rcChanged(std::min(nOld, x) - m_nSliderWidth, rcClient.top, std::max(nOld, x), rcClient.bottom);
    InvalidateRect(rcChanged, TRUE);
    UpdateWindow();
}

void GAXTabScrollBar::SaveConfiguration(const wchar_t* pszKey) const
{
    KTAppRegistry::Instance()->GetRegistry(KTAppRegistry::AppUser)->Set(pszKey, kSliderValue, m_nSliderPos);
}

void GAXTabScrollBar::LoadConfiguration(const wchar_t* pszKey)
{
    // A missing value gives -1, which OnSize takes as a request for the default position. The
    // loaded position is neither limited nor shown here; that happens at the next OnSize.
    m_nSliderPos = KTAppRegistry::Instance()->GetRegistry(KTAppRegistry::AppUser)->GetInt(pszKey, kSliderValue, -1);
}

// ---- Painting

void GAXTabScrollBar::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXTabScrollBar::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC);
    return 0;
}

// Later steps cover earlier ones: the background, the buttons, the unselected tabs, the selected
// tab over its neighbours' overlap, and the divider last, over any tab that reaches under it.
void GAXTabScrollBar::Paint(CDC& dc)
{
    const CRect rcClient = GetClientRect();
    FillFace(dc, rcClient);
    if (m_bShowScrollButs)
    {
        DrawScrollBut(dc, PartLeftButton);
        DrawScrollBut(dc, PartRightButton);
    }

    const ScopedSelect font(dc, TabFont());
    const CRect rcVisible = GetVisibleRect();
    int nEnd = m_nFirstVisible - 1;
    // Takes in each tab that starts within the visible width, including one that is cut off. With
    // a width of 120, an overlap of 6 and steps of 52, the length goes 6, 58, 110, 162, so three
    // tabs are drawn. With no tabs nEnd stays below the first index and nothing is drawn.
    for (int n = m_nFirstVisible, nLength = m_nTabOverlap; n < GetCount() && nLength < rcVisible.Width(); ++n)
    {
        nLength += m_widths[n];
        nEnd = n;
    }
    for (int n = m_nFirstVisible; n <= nEnd; ++n)
        if (n != m_nCurSel)
            DrawTab(&dc, n);

    const ScopedSelect pen(dc, ::GetStockObject(BLACK_PEN));
    if (m_nCurSel < m_nFirstVisible || m_nCurSel > nEnd)
    {
        dc.MoveTo(rcVisible.left, rcClient.top);
        dc.LineTo(m_nSliderPos, rcClient.top);
    }
    else
    {
        DrawTab(&dc, m_nCurSel);
        const CRect rcSelected = GetTabRect(m_nCurSel);
        // The line along the top is interrupted over the selected tab, which makes that tab look
        // joined to the area above it.
        dc.MoveTo(rcVisible.left, rcClient.top);
        dc.LineTo(rcSelected.left, rcClient.top);
        dc.MoveTo(rcSelected.right, rcClient.top);
        dc.LineTo(m_nSliderPos, rcClient.top);
    }
    DrawSlider(dc);
}

void GAXTabScrollBar::DrawTab(CDC* pDC, int nIndex)
{
    const CRect rect = GetTabRect(nIndex);
    if (rect.IsRectEmpty())
        return;
    CArray<CPoint> points;
    GetTabPolygon(rect, &points);
    const COLORREF crFill = nIndex == m_nCurSel ? m_crCurTab : ::GetSysColor(COLOR_BTNFACE);
    CBrush fill(crFill);
    {
        const ScopedSelect brush(*pDC, fill);
        const ScopedSelect pen(*pDC, ::GetStockObject(NULL_PEN));
        pDC->Polygon(points.GetData(), points.GetSize());
    }
    {
        const ScopedSelect pen(*pDC, ::GetStockObject(BLACK_PEN));
        pDC->Polyline(points.GetData(), points.GetSize());
    }
    // DrawText fills behind the letters with the background colour in the default opaque mode, so
    // it has to match the tab's fill.
    const COLORREF crOld = pDC->SetBkColor(crFill);
    CRect rcText = rect;
    rcText.OffsetRect(0, m_szFontOffset.cy);
    if (m_nAlignment == 0)
        rcText.left += m_szFontOffset.cx;
    else if (m_nAlignment == 2)
        rcText.right -= m_szFontOffset.cx;
    const UINT nAlign = m_nAlignment == 2 ? DT_RIGHT : m_nAlignment == 0 ? DT_LEFT : DT_CENTER;
    pDC->DrawText(m_names[nIndex], rcText, kTabTextFormat | nAlign);
    pDC->SetBkColor(crOld);
}

void GAXTabScrollBar::DrawScrollBut(CDC& dc, int nPart)
{
    const bool bLeft = nPart == PartLeftButton;
    const UINT nState = GetScrollButState(nPart);
    const UINT nBitmap = nState & kStateDisabled ? (bLeft ? OBM_LFARROWI : OBM_RGARROWI)
                         : nState & kStatePushed ? (bLeft ? OBM_LFARROWD : OBM_RGARROWD)
                                                 : (bLeft ? OBM_LFARROW : OBM_RGARROW);
    CRect rect = GetScrollButRect(nPart);
    CBitmap arrow;
    if (arrow.Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nBitmap))))
    {
        BITMAP info{};
        arrow.GetBitmap(&info);
        CDC source;
        source.CreateCompatibleDC(&dc);
        // Declared after the DC and the bitmap, so it goes out of scope before them; GDI does not
        // delete a bitmap that is still selected into a DC.
        const ScopedSelect select(source, arrow);
        dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &source, 0, 0, info.bmWidth, info.bmHeight,
                      SRCCOPY);
        return;
    }
    // A system without the arrow bitmaps draws the same buttons.
    UINT nFrame = bLeft ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT;
    if (nState & kStateDisabled)
        nFrame |= DFCS_INACTIVE;
    else if (nState & kStatePushed)
        nFrame |= DFCS_PUSHED | DFCS_FLAT;
    dc.DrawFrameControl(rect, DFC_SCROLL, nFrame);
}

void GAXTabScrollBar::DrawSlider(CDC& dc)
{
    const CRect rcClient = GetClientRect();
    const int colours[] = {COLOR_BTNTEXT, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE, COLOR_BTNSHADOW};
    // Paints four columns one pixel wide for a raised edge, starting a row down so that the black
    // line along the top stays visible.
    for (int n = 0; n < 4; ++n)
        dc.FillSolidRect(m_nSliderPos - m_nSliderWidth + n, rcClient.top + 1, 1, rcClient.bottom - rcClient.top - 1,
                         ::GetSysColor(colours[n]));
}

// ---- Sizing

void GAXTabScrollBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the scroll bar has been created. Minimised and empty sizes are
    // skipped, since limiting the divider against them would lose its position.
    if (!m_pScrollBar->m_hWnd || nType == SIZE_MINIMIZED || cx < 1)
        return;
    ReadMetrics();
    // The small font is used when the normal one would not fit the strip. With a scroll bar height
    // of 17, a font height above 13 is too large. A switch remeasures the tabs before
    // UpdateShowScrollButs compares their total.
    const bool bSmall = std::abs(KTGuiFont::Instance()->GetLogFont().lfHeight) > ::GetSystemMetrics(SM_CYHSCROLL) - 4;
    if (bSmall != m_bUseSmallFont)
    {
        m_bUseSmallFont = bSmall;
        UpdateTabWidths();
        Invalidate(TRUE);
    }
    // A negative position means none has been set, so the divider starts at a third of the width,
    // for instance 300 of 900.
    if (m_nSliderPos < 0)
        m_nSliderPos = cx / 3;
    m_nSliderPos = ClipSliderPos(m_nSliderPos);
    UpdateShowScrollButs();
    m_pScrollBar->MoveWindow(m_nSliderPos, 0,
                             cx - m_nSliderPos - (m_bWantCornerRect ? ::GetSystemMetrics(SM_CXVSCROLL) : 0),
                             ::GetSystemMetrics(SM_CYHSCROLL), TRUE);
}

// ---- Mouse

void GAXTabScrollBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int nPart = PointToIndex(point);
    SetCapture();
    m_bCaptured = TRUE;
    m_nPressX = point.x;
    m_nSliderAtPress = m_nSliderPos;
    // A disabled arrow still takes the capture but is not recorded as pressed, so no timer starts
    // and the release has nothing to redraw.
    if ((nPart == PartLeftButton && m_nFirstVisible == 0) ||
        (nPart == PartRightButton && m_nFirstVisible == GetScrollLimit()))
        return;
    m_nPressedPart = nPart;
    if (nPart >= 0)
    {
        DoSetCurSel(nPart, true);
    }
    else if (nPart == PartLeftButton || nPart == PartRightButton)
    {
        // The pushed look is painted before the first step. That step comes at once, and the timer
        // repeats it while the button is held, wherever the cursor is.
        InvalidateRect(GetScrollButRect(nPart), FALSE);
        UpdateWindow();
        DoScroll();
        SetTimer(kScrollTimer, kScrollRepeat);
    }
}

void GAXTabScrollBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kScrollTimer)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (m_nPressedPart == PartLeftButton || m_nPressedPart == PartRightButton)
        DoScroll();
}

void GAXTabScrollBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    // Works from the position at the press instead of the last move, so no error builds up at the
    // limits. With the divider at 203, a press at x = 200 and a move to 180 give 183.
    if (m_bCaptured && m_nPressedPart == PartDivider)
        SetSliderPos(m_nSliderAtPress + point.x - m_nPressX);
}

void GAXTabScrollBar::EndPress()
{
    m_nPressedPart = PartNone;
    m_nPressX = -1;
    m_nSliderAtPress = -1;
}

void GAXTabScrollBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    const int nPart = m_nPressedPart;
    KillTimer(kScrollTimer);
    // Cleared before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
    // once. CancelPress would otherwise take this normal release for an interruption and put the
    // divider back where the drag began.
    m_bCaptured = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (nPart == PartDivider)
    {
        // The need for arrows is judged once the drag is over, not at each move. If widening has
        // left free space after the last tab, asking for that tab lets ScrollTo hold the index at
        // the limit, which fills the space with earlier tabs.
        UpdateShowScrollButs();
        InvalidateRect(GetScrollButRect(PartLeftButton), FALSE);
        InvalidateRect(GetScrollButRect(PartRightButton), FALSE);
        if (GetCount() > 0 && GetTabRect(GetCount() - 1).right < m_nSliderPos)
            ScrollTo(GetCount() - 1);
    }
    else if (nPart == PartLeftButton || nPart == PartRightButton)
    {
        InvalidateRect(GetScrollButRect(nPart), FALSE);
        UpdateWindow();
    }
    EndPress();
}

void GAXTabScrollBar::OnCancelMode()
{
    // The default handling may release the capture and so already reach CancelPress through
    // OnCaptureChanged. The second call then finds m_bCaptured clear and returns.
    CWnd::OnCancelMode();
    CancelPress();
}

void GAXTabScrollBar::OnCaptureChanged(CWnd* pWnd)
{
    CWnd::OnCaptureChanged(pWnd);
    // Another window took the mouse without a WM_CANCELMODE: the press ends, and an arrow stops scrolling.
    if (HandleOf(pWnd) != m_hWnd)
        CancelPress();
}

void GAXTabScrollBar::CancelPress()
{
    if (!m_bCaptured)
        return;
    KillTimer(kScrollTimer);
    m_bCaptured = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // An interrupted drag is undone. This has to come before EndPress, which overwrites the saved
    // position with -1.
    if (m_nPressedPart == PartDivider)
        SetSliderPos(m_nSliderAtPress);
    EndPress();
    Invalidate(TRUE);
}

void GAXTabScrollBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    SetCapture();
    m_bCaptured = TRUE;
    const int nPart = PointToIndex(point);
    // The tab under the cursor is selected on the press, so the menu shown on release applies to
    // it.
    if (nPart >= 0)
        DoSetCurSel(nPart, true);
}

void GAXTabScrollBar::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    m_bCaptured = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (GetVisibleRect().PtInRect(point))
    {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        ShowContextMenu(ptScreen);
    }
}

void GAXTabScrollBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nPart = PointToIndex(point);
    if (nPart >= 0)
    {
        OnDoubleClick();
    }
    else if (nPart == PartLeftButton || nPart == PartRightButton)
    {
        // The second click of a quick pair arrives as a double click instead of a press. Replaying
        // it as a press and a release makes fast clicks on an arrow scroll one step each. The
        // release uses members of this object, so it runs only if the window outlived the press.
        const WindowWatch watch(*this);
        OnLButtonDown(nFlags, point);
        if (watch.IsAlive())
            OnLButtonUp(nFlags, point);
    }
    else
    {
        CWnd::OnLButtonDblClk(nFlags, point);
    }
}

void GAXTabScrollBar::OnSelectionChange() {}

void GAXTabScrollBar::OnDoubleClick()
{
    // A command number of 0 means that a double click sends nothing.
    if (CWnd* pParent = GetParent(); pParent && m_nDblClkCommand != 0)
        pParent->OnCmdMsg(m_nDblClkCommand, CN_COMMAND, nullptr, nullptr);
}

void GAXTabScrollBar::ShowContextMenu(CPoint) {}

BOOL GAXTabScrollBar::OnSetCursor(CWnd*, UINT, UINT)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    HCURSOR hCursor = nullptr;
    // Elsewhere, or if the split cursor cannot be loaded, the handle stays null and the arrow is
    // set. Returning TRUE stops further handling from replacing the cursor.
    if (PointToIndex(point) == PartDivider)
    {
        const LPCWSTR pszName = MAKEINTRESOURCE(AFX_IDC_HSPLITBAR);
        hCursor = ::LoadCursor(AfxFindResourceHandle(pszName, RT_GROUP_CURSOR), pszName);
    }
    ::SetCursor(hCursor ? hCursor : ::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void GAXTabScrollBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // The scroll bar reports to this strip as its parent. The message is passed on with the bar's
    // own handle, so the outer window sees it as coming from that control.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos),
                             reinterpret_cast<LPARAM>(HandleOf(m_pScrollBar.get())));
}

// ---- Tips

INT_PTR GAXTabScrollBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nPart = PointToIndex(point);
    if (nPart == PartNone || !pTI)
        return -1;
    pTI->hwnd = m_hWnd;
    pTI->rect = GetClientRect();
    pTI->uId = static_cast<UINT_PTR>(nPart);
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    // Both arrows return the same code, so moving from one to the other does not count as reaching
    // a new tool.
    return nPart == PartRightButton ? PartLeftButton : nPart;
}

BOOL GAXTabScrollBar::OnToolTipText(UINT, NMHDR* pHeader, LRESULT* pResult)
{
    // The tip has one tool, so the part is found again under the cursor.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const int nPart = PointToIndex(point);
    const UINT nText = nPart == PartDivider                                  ? IDS_GAX_TAB_DIVIDER_TIP
                       : nPart == PartLeftButton || nPart == PartRightButton ? IDS_GAX_TAB_SCROLL_TIP
                                                                             : IDS_GAX_TAB_OPTIONS_TIP;
    auto& request = *reinterpret_cast<NMTTDISPINFOW*>(pHeader);
    // The text goes into the buffer inside the request itself, so it remains valid after this
    // handler returns. A text that is too long is cut instead of raising an error.
    wcsncpy_s(request.szText, std::min<size_t>(std::size(request.szText), kTipLength), GAXLoadString(nText), _TRUNCATE);
    request.lpszText = request.szText;
    *pResult = 0;
    ::SetWindowPos(pHeader->hwndFrom, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    return TRUE;
}
