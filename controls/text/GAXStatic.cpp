#include <OrvelUI/controls/text/GAXStatic.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
/// Set in the kinds of static that do not wrap, such as SS_SIMPLE and SS_LEFTNOWORDWRAP.
constexpr DWORD kSingleLineKinds = 0x000C;

DWORD FormatFor(DWORD dwStyle)
{
    DWORD dwFormat = (dwStyle & kSingleLineKinds) ? DT_SINGLELINE : DT_WORDBREAK;
    if (dwStyle & SS_CENTER)
        dwFormat |= DT_CENTER;
    if (dwStyle & SS_RIGHT)
        dwFormat |= DT_RIGHT;
    if (dwStyle & SS_NOPREFIX)
        dwFormat |= DT_NOPREFIX;

    switch (dwStyle & SS_ELLIPSISMASK)
    {
    case SS_ENDELLIPSIS:
        return dwFormat | DT_END_ELLIPSIS;
    case SS_PATHELLIPSIS:
        return dwFormat | DT_PATH_ELLIPSIS;
    case SS_WORDELLIPSIS:
        return dwFormat | DT_WORD_ELLIPSIS;
    default:
        return dwFormat;
    }
}
} // namespace

IMPLEMENT_DYNAMIC(GAXStatic, CStatic)

BEGIN_MESSAGE_MAP(GAXStatic, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXStatic::OnPrintClient)
    ON_MESSAGE(WM_SETTEXT, &GAXStatic::OnSetText)
END_MESSAGE_MAP()

BOOL GAXStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXStatic::OnPaint()
{
    CPaintDC paint(this);
    Paint(paint);
}

LRESULT GAXStatic::OnPrintClient(WPARAM hDC, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(hDC)))
        Paint(*pDC);
    return 0;
}

LRESULT GAXStatic::OnSetText(WPARAM, LPARAM)
{
    // The system's static would draw the new text at once, in its own way and on its own background.
    const bool bShown = (GetStyle() & WS_VISIBLE) != 0;
    if (bShown)
        SetRedraw(FALSE);
    const LRESULT result = Default();
    if (bShown)
        SetRedraw(TRUE);

    // Over a parent, the old text can go only when the parent paints again.
    if (const HWND hParent = ::GetParent(m_hWnd); m_bTransparent && hParent)
        ::RedrawWindow(hParent, WindowRectIn(m_hWnd, hParent), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    else
        Invalidate();
    return result;
}

void GAXStatic::Paint(CDC& dc)
{
    CRect rect = GetClientRect();
    DrawTextW(dc, GetWindowText(), &rect, FormatFor(GetStyle()));
}

void GAXStatic::DrawTextW(CDC& dc, const CString& text, RECT* pRect, DWORD dwFormat)
{
    const ScopedSelect font(dc, GetFont());
    if (m_bTransparent)
    {
        dc.SetBkMode(TRANSPARENT);
    }
    else
    {
        dc.FillSolidRect(pRect, m_background);
        dc.SetBkColor(m_background);
    }
    dc.DrawText(text, pRect, dwFormat);
}
