#include <OrvelUI/controls/buttons/GAXTextButton.h>

#include "ButtonSupport.h"

#include <utility>

BEGIN_MESSAGE_MAP(GAXTextButton, GAXControl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void GAXTextButton::MoveAutoFit(const CPoint& topLeft)
{
    MoveWindow(CRect(topLeft, GetFontSize(GetWindowText())));
}

void GAXTextButton::OnPaint()
{
    CPaintDC dc(this);
    CRect rect = GetClientRect();
    dc.FillSolidRect(rect, m_background);

    const ScopedSelect font(dc, GetFont());
    const COLORREF previousColour = dc.SetTextColor(::GetSysColor(m_bHover ? COLOR_HIGHLIGHT : COLOR_WINDOWTEXT));
    const int nPreviousMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(GetWindowText(), &rect, DT_SINGLELINE);
    dc.SetBkMode(nPreviousMode);
    dc.SetTextColor(previousColour);
}

BOOL GAXTextButton::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void GAXTextButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    GAXControl::OnMouseMove(nFlags, pt);
    if (std::exchange(m_bHover, true))
        return;

    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&request);
    Invalidate();
}

void GAXTextButton::OnMouseLeave()
{
    Default();
    m_bHover = false;
    m_bPressed = false;
    Invalidate();
}

void GAXTextButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    GAXControl::OnLButtonDown(nFlags, pt);
    m_bPressed = true;
}

void GAXTextButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    GAXControl::OnLButtonUp(nFlags, pt);
    if (std::exchange(m_bPressed, false))
        ButtonSupport::SendCommand(*this);
}
