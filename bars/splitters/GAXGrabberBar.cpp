#include <OrvelUI/bars/splitters/GAXGrabberBar.h>

#include "SplitterDrawing.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXMessages.h>

IMPLEMENT_SERIAL(GAXGrabberBar, CWnd, 0)

BEGIN_MESSAGE_MAP(GAXGrabberBar, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

GAXGrabberBar::~GAXGrabberBar()
{
    DestroyWindow();
}

BOOL GAXGrabberBar::Create(CWnd* pParent, CPoint pt, int nLength, UINT nID, BOOL bVisible)
{
    const CRect rect = IsVertical() ? CRect(pt.x - kHalfThickness, pt.y, pt.x + kHalfThickness, pt.y + nLength)
                                    : CRect(pt.x, pt.y - kHalfThickness, pt.x + nLength, pt.y + kHalfThickness);
    return Create(pParent, rect, nID, bVisible);
}

BOOL GAXGrabberBar::Create(CWnd* pParent, CRect rect, UINT nID, BOOL bVisible)
{
    if (!pParent)
        return FALSE;
    m_nCtrlID = nID;
    const DWORD dwStyle = WS_CHILD | (bVisible ? WS_VISIBLE : 0);
    return CWnd::Create(nullptr, L"GAXGrabberBar", dwStyle, rect, pParent, nID) && m_hWnd ? TRUE : FALSE;
}

void GAXGrabberBar::MoveWindow(int nPosition, BOOL bAbsolute, BOOL bRepaint)
{
    CRect rc = GetWindowRect();
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(rc);
    if (bAbsolute)
    {
        if (IsVertical())
            rc.SetRect(nPosition - kHalfThickness, rc.top, nPosition + kHalfThickness, rc.bottom);
        else
            rc.SetRect(rc.left, nPosition - kHalfThickness, rc.right, nPosition + kHalfThickness);
    }
    else if (IsVertical())
        rc.OffsetRect(nPosition, 0);
    else
        rc.OffsetRect(0, nPosition);
    CWnd::MoveWindow(rc, bRepaint);
}

// ---- Painting

void GAXGrabberBar::OnPaint()
{
    CPaintDC paint(this);
    const CRect rc = GetClientRect();
    paint.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    if (m_bHover)
        SplitterDrawing::DrawRaisedBox(paint, rc);
    else if (IsVertical())
        SplitterDrawing::DrawEtchedLine(paint, rc, rc.left + rc.Width() / 2 - 1, true);
    else
        SplitterDrawing::DrawEtchedLine(paint, rc, rc.top + rc.Height() / 2 - 1, false);
}

void GAXGrabberBar::RepaintNow()
{
    Invalidate(TRUE);
    UpdateWindow();
}

// ---- The mouse

void GAXGrabberBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (m_bHover)
        return;
    if (!m_nHoverTimer)
        m_nHoverTimer = SetTimer(kHoverTimer, kHoverPeriod);
    if (!m_nHoverTimer)
        return;
    m_bHover = TRUE;
    RepaintNow();
}

void GAXGrabberBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kHoverTimer || !m_bHover)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    CWnd::OnTimer(nIDEvent);
    // While the parent drags the border it holds the capture, and the strip stays raised.
    const HWND hParent = ::GetParent(m_hWnd);
    if (hParent && ::GetCapture() == hParent)
        return;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (GetClientRect().PtInRect(pt))
        return;
    m_bHover = FALSE;
    RepaintNow();
    KillTimer(m_nHoverTimer);
    m_nHoverTimer = 0;
}

void GAXGrabberBar::Notify(UINT message)
{
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessageW(hParent, message, 0, reinterpret_cast<LPARAM>(this));
}

void GAXGrabberBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    Notify(WM_GRABBERDOWN);
}

void GAXGrabberBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    Notify(WM_GRABBERUP);
}

BOOL GAXGrabberBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd && pWnd->m_hWnd == m_hWnd)
    {
        ::SetCursor(::LoadCursorW(nullptr, IsVertical() ? IDC_SIZEWE : IDC_SIZENS));
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
