/*
 * Shows the page in a window and turns the mouse and keys into zooming and into drags by tools.
 * GetViewport derives the mapping between page and window afresh from the client size, m_zoom and
 * m_centre, and painting, pointer tracking and zooming all rely on it. An empty m_zoom means that
 * the page is fitted to the window. A drag lasts as long as m_pDraggingTool is set: a press that a
 * tool takes sets it and captures the mouse, the release clears it and calls OnRelease, and a loss
 * of the capture clears it and calls OnCancel.
 */
#include <scenes/editor/PageView.h>

#include <app/Scene.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Showcase
{
namespace
{
constexpr double kMillimetresPerInch = 25.4;
constexpr int kMargin = 36;
constexpr double kZoomPerNotch = 1.2;

double ScaleAtActualSize()
{
    // If Scaled leaves 96 as it is, this gives 96 / 25.4, or about 3.78 pixels to the millimetre.
    return Scaled(USER_DEFAULT_SCREEN_DPI) / kMillimetresPerInch;
}
} // namespace

BEGIN_MESSAGE_MAP(PageView, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

PageView::PageView(Document& document)
    : m_document(document), m_repaint(document.changed.Connect([this] { Invalidate(FALSE); }))
{
}

Viewport PageView::GetViewport() const
{
    CRect rc = ClientRect();
    if (m_zoom)
    {
        const double scale = *m_zoom * ScaleAtActualSize();
        // The origin is placed so that m_centre falls on the middle of the window. In the fitted
        // case below m_centre plays no part.
        return {Vector{rc.Width() / 2.0, rc.Height() / 2.0} - m_centre * scale, scale};
    }
    rc.DeflateRect(Scaled(kMargin), Scaled(kMargin));
    return Viewport::Fitting(rc);
}

double PageView::GetZoom() const
{
    return m_zoom.value_or(GetViewport().scale / ScaleAtActualSize());
}

void PageView::SetZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    OnViewChanged();
}

void PageView::ShowWholePage()
{
    m_zoom.reset();
    m_centre = kPageSize * 0.5;
    OnViewChanged();
}

void PageView::CentreOn(Vector onPage)
{
    m_centre = {std::clamp(onPage.x, 0.0, kPageSize.x), std::clamp(onPage.y, 0.0, kPageSize.y)};
    // Setting the zoom to its present value fixes it if it was following the window's size;
    // otherwise the new centre would have no effect.
    SetZoom(GetZoom());
}

void PageView::ShowGrid(bool bShow)
{
    m_bGrid = bShow;
    OnViewChanged();
}

CRect PageView::ClientRect() const
{
    CRect rc(0, 0, 0, 0);
    ::GetClientRect(m_hWnd, &rc);
    return rc;
}

void PageView::OnViewChanged()
{
    Invalidate(FALSE);
    viewChanged.Raise();
}

void PageView::CancelDrag()
{
    if (m_pDraggingTool && ::GetCapture() == m_hWnd)
        ::ReleaseCapture(); // which ends the drag, in OnCaptureChanged
    // If releasing the capture has already ended the drag, this finds no tool and does nothing.
    EndDrag();
}

void PageView::EndDrag()
{
    // The member is cleared before the call, so the tool gets one OnCancel even if the call leads
    // back here.
    if (PageTool* pTool = std::exchange(m_pDraggingTool, nullptr))
        pTool->OnCancel();
}

void PageView::OnPaint()
{
    CPaintDC paint(this);
    const CRect rc = paint.m_ps.rcPaint;

    CBitmap bitmap;
    CDC dc;
    if (!bitmap.CreateCompatibleBitmap(&paint, rc.Width(), rc.Height()) || !dc.CreateCompatibleDC(&paint))
        return;
    const ScopedSelect selection(dc, bitmap);
    // The bitmap is only as large as the part to be painted. Moving the origin lets the page and
    // the tools draw in client coordinates all the same.
    dc.SetWindowOrg(rc.TopLeft());

    PaintPage(dc, rc, GetViewport(), m_document.GetShape(), m_bGrid);
    for (PageTool* pTool : m_tools)
        pTool->Draw(dc);
    paint.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dc, rc.left, rc.top, SRCCOPY);
}

void PageView::OnSize(UINT, int, int)
{
    OnViewChanged();
}

BOOL PageView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    for (PageTool* pTool : m_tools | std::views::reverse)
    {
        if (const HCURSOR hCursor = pTool->CursorAt(pt))
        {
            ::SetCursor(hCursor);
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, nMessage);
}

void PageView::OnLButtonDown(UINT nFlags, CPoint pt)
{
    SetFocus();
    for (PageTool* pTool : m_tools | std::views::reverse)
    {
        if (pTool->OnPress(pt, nFlags))
        {
            SetCapture();
            m_pDraggingTool = pTool;
            return;
        }
    }
}

void PageView::OnLButtonUp(UINT nFlags, CPoint pt)
{
    // The tool is taken out before the capture is released, because the release sends
    // WM_CAPTURECHANGED, and EndDrag would then cancel the drag that is about to be completed.
    if (PageTool* pTool = std::exchange(m_pDraggingTool, nullptr))
    {
        ::ReleaseCapture();
        pTool->OnRelease(pt, nFlags);
    }
}

void PageView::OnMouseMove(UINT nFlags, CPoint pt)
{
    // Windows reports the pointer's leaving once for each request, so the request is renewed with
    // each move.
    TRACKMOUSEEVENT tracking = {.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = m_hWnd};
    ::TrackMouseEvent(&tracking);
    m_pointer = GetViewport().ToPage(pt);
    pointerMoved.Raise();
    if (m_pDraggingTool)
        m_pDraggingTool->OnDrag(pt, nFlags);
}

void PageView::OnMouseLeave()
{
    m_pointer.reset();
    pointerMoved.Raise();
}

BOOL PageView::OnMouseWheel(UINT, short nDelta, CPoint)
{
    // A full notch up multiplies the zoom by 1.2 and one down divides by it. A finer wheel that
    // sends half a notch gives the square root, about 1.095, so two halves make a whole.
    SetZoom(GetZoom() * std::pow(kZoomPerNotch, static_cast<double>(nDelta) / WHEEL_DELTA));
    return TRUE;
}

void PageView::OnKeyDown(UINT nKey, UINT, UINT)
{
    // The tool is cancelled by way of OnCaptureChanged, as for any other loss of the capture.
    if (nKey == VK_ESCAPE && m_pDraggingTool)
        ::ReleaseCapture();
}

void PageView::OnCaptureChanged(CWnd*)
{
    EndDrag();
}
} // namespace Showcase
