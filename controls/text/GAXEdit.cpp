/*
 * Runs a one-line edit with a rounded frame and an optional cross at its right end, both drawn
 * outside the client area. LineRect sets where the text goes, and layout, frame painting and
 * printing all use it so that they agree. A click on the cross and the Escape key send the parent
 * the same notification; the text is not cleared here. Hit testing records whether the pointer is
 * on the cross, and painting reads that flag.
 */
#include <OrvelUI/controls/text/GAXEdit.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/controls/TextIds.h>

namespace
{
constexpr CSize kFrameMargin(4, 1);
constexpr CPoint kCorner(4, 8);

constexpr int kClearWidth = 16;
constexpr CSize kClearImageSize(16, 15);

// The region leaves out its right and bottom edges, so one pixel is added to each to cover the
// full rectangle.
CRgn OutlineOf(const CRect& rect)
{
    CRgn outline;
    outline.CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, kCorner.x, kCorner.y);
    return outline;
}

// Backspace arrives as a character too and has to be let through. Other control characters are
// refused, among them the 0x16 that Ctrl+V produces.
bool BelongsInCode(UINT nChar)
{
    return (nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z') || (nChar >= '0' && nChar <= '9') ||
           nChar == '.' || nChar == '\b';
}
} // namespace

IMPLEMENT_DYNAMIC(GAXEdit, CEdit)

BEGIN_MESSAGE_MAP(GAXEdit, CEdit)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCMOUSELEAVE()
    ON_WM_NCPAINT()
    ON_WM_CHAR()
    ON_MESSAGE(WM_PRINT, &GAXEdit::OnPrint)
END_MESSAGE_MAP()

GAXEdit::GAXEdit() : m_pClearImage(KTBitmap::FromResource(IDR_GAX_CLEAR)) {}

BOOL GAXEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CreateEx(kClearButton, dwStyle, rect, pParent, nID);
}

BOOL GAXEdit::CreateEx(DWORD dwFlags, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CEdit::Create(dwStyle | ES_AUTOHSCROLL, rect, pParent, nID))
        return FALSE;

    // The client area was laid out without the flags, and so lies over the cross.
    m_dwFlags = dwFlags;
    // SWP_FRAMECHANGED brings on another WM_NCCALCSIZE, now with the flags in place.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetFont(KTGuiFont::Instance());
    return TRUE;
}

// ---- Layout

int GAXEdit::ClearWidth() const
{
    return m_dwFlags & kClearButton ? kClearWidth : 0;
}

// Narrows the given window rectangle to the cross's strip at its right end. Without the button the
// strip has no width, so it contains no point and Paint skips it.
void GAXEdit::GetClearRect(CRect& rect) const
{
    rect.left = rect.right - ClearWidth();
}

// In window coordinates, with the origin at the window's corner, as a window DC uses them.
CRect GAXEdit::FrameRect() const
{
    return {CPoint(), GetWindowRect().Size()};
}

// Centres a line of the GUI font's height. For a window of 100 by 24, a font height of 14 and the
// cross shown, the result runs from (4, 5) to (80, 19). It works from the given corner, so screen
// and window coordinates both do.
CRect GAXEdit::LineRect(CRect rcWindow) const
{
    rcWindow.DeflateRect(kFrameMargin);
    const int nHeight = KTGuiFont::Instance()->GetFontHeight();
    const int nTop = rcWindow.top + rcWindow.Height() / 2 - nHeight / 2;
    return {rcWindow.left, nTop, rcWindow.right - ClearWidth(), nTop + nHeight};
}

void GAXEdit::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    // The first rectangle comes in as the window's and goes out as the client area. It lies at the
    // start of the data in both forms of the message, so the flag can be ignored.
    pParams->rgrc[0] = LineRect(pParams->rgrc[0]);
}

// ---- Input

BOOL GAXEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_ESCAPE && pMsg->wParam != VK_RETURN))
        return FALSE;
    SendNotify(pMsg->wParam == VK_ESCAPE ? NM_EDIT_ESCAPE : NM_EDIT_RETURN);
    // TRUE ends the message here, so the edit itself sees neither Escape nor Return.
    return TRUE;
}

LRESULT GAXEdit::SendNotify(NOTIFY_MSG code)
{
    // The header can live on the stack because SendMessage returns only after the parent has
    // handled it.
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
    return ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void GAXEdit::OnChar(UINT nChar, UINT nRepeat, UINT nFlags)
{
    if (!m_bCodeOnly || BelongsInCode(nChar))
        CEdit::OnChar(nChar, nRepeat, nFlags);
}

LRESULT GAXEdit::OnNcHitTest(CPoint ptScreen)
{
    CRect rcClear = GetWindowRect();
    GetClearRect(rcClear);
    m_bClearHot = rcClear.PtInRect(ptScreen);
    // Calling the cross a system menu makes its mouse messages non-client ones, which the handlers
    // below receive. The rest, frame included, counts as client area.
    return m_bClearHot ? HTSYSMENU : HTCLIENT;
}

void GAXEdit::OnNcLButtonDown(UINT, CPoint)
{
    SendNotify(NM_EDIT_ESCAPE);
}

void GAXEdit::OnNcLButtonDblClk(UINT nHitTest, CPoint ptScreen)
{
    // The cross passes for a system menu, and the default for a double click on one is to close the window.
    OnNcLButtonDown(nHitTest, ptScreen);
}

void GAXEdit::OnNcMouseMove(UINT nHitTest, CPoint ptScreen)
{
    CEdit::OnNcMouseMove(nHitTest, ptScreen);
    // Repainting brings the cross in line with the flag that the latest hit test set.
    OnNcPaint();
    // Each request yields one leave message at most, so it is renewed on every move.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE | TME_NONCLIENT, m_hWnd};
    ::TrackMouseEvent(&request);
}

void GAXEdit::OnNcMouseLeave()
{
    m_bClearHot = false;
    OnNcPaint();
}

// ---- Painting

void GAXEdit::OnNcPaint()
{
    CWindowDC dc(this);
    const CRect rect = FrameRect();
    const CRgn outline = OutlineOf(rect);

    const ScopedSaveDC saved(dc);
    dc.SelectClipRgn(&outline);
    // Keeps the text line out of the painting, since Paint fills the whole outline and would wipe
    // out the text.
    dc.ExcludeClipRect(LineRect(rect));
    Paint(&dc);
}

LRESULT GAXEdit::OnPrint(WPARAM wParam, LPARAM lParam)
{
    CDC& dc = *CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    // Here nothing is left out: the whole shape is filled first, and the text is printed over it.
    Paint(&dc);

    const ScopedSaveDC saved(dc);
    const CRect rcLine = LineRect(FrameRect());
    // WM_PRINTCLIENT draws from the client area's origin, so the origin is moved to where the line
    // lies in the window. The saved DC puts it back afterwards.
    dc.OffsetViewportOrg(rcLine.left, rcLine.top);
    return SendMessage(WM_PRINTCLIENT, wParam, lParam);
}

void GAXEdit::Paint(CDC* pDC)
{
    CRect rect = FrameRect();
    // Wine's RoundRect can leave out the top and bottom rows of this shape, where the glow would then stay.
    const CRgn outline = OutlineOf(rect);
    ::FillRgn(*pDC, outline, ::GetSysColorBrush(COLOR_WINDOW));
    ::FrameRgn(*pDC, outline, ::GetSysColorBrush(COLOR_ACTIVEBORDER), 1, 1);

    GetClearRect(rect);
    if (!rect.IsRectEmpty())
        DrawClear(pDC, rect, m_bClearHot);
}

void GAXEdit::DrawClear(CDC* pDC, const CRect& rect, bool bHot)
{
    if (bHot)
        GAXUtil::DrawSystemGlass(*pDC, rect, true);
    // For a strip from (84, 0) to (100, 24) the centre is (92, 12), and the image starts at (84,
    // 4).
    const CPoint pt = rect.CenterPoint() - CSize(kClearWidth / 2, kClearWidth / 2);
    m_pClearImage->BlendToDevice(pDC, pt.x, pt.y, kClearImageSize.cx, kClearImageSize.cy);
}
