#include <OrvelUI/controls/buttons/GAXGifBitmapButton.h>

#include "ButtonSupport.h"

using namespace ButtonSupport;

BEGIN_MESSAGE_MAP(GAXGifBitmapButton, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL GAXGifBitmapButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID)
{
    if (!CWnd::Create(nullptr, L"", dwStyle, rect, pParent, nID))
        return FALSE;
    ResizeButtonForBitmap();
    return TRUE;
}

void GAXGifBitmapButton::LoadImages(UINT nID, const CString& strType)
{
    m_pImage = KTBitmap::FromResource(nID, strType);
    ResizeButtonForBitmap();
    Invalidate();
}

CSize GAXGifBitmapButton::FrameSize() const
{
    return {m_pImage->GetWidth() / FrameCount, m_pImage->GetHeight()};
}

void GAXGifBitmapButton::ResizeButtonForBitmap()
{
    if (m_hWnd && m_pImage)
        SetWindowPos(nullptr, 0, 0, FrameSize().cx, FrameSize().cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GAXGifBitmapButton::Enable(BOOL bEnable)
{
    if (bEnable)
        return Reset();

    // A disabled button ignores the move that would have given the mouse back.
    m_frame = Disabled;
    ReleaseCaptureOf(*this);
}

void GAXGifBitmapButton::Reset()
{
    if (GetClientRect().PtInRect(CursorIn(*this)))
        Enter();
    else
        Leave();
}

void GAXGifBitmapButton::Show(Frame frame)
{
    m_frame = frame;
    RedrawWindow();
}

void GAXGifBitmapButton::Enter()
{
    SetCapture();
    Show(IsLeftButtonDown() ? Pressed : Hot);
}

void GAXGifBitmapButton::Leave()
{
    ReleaseCaptureOf(*this);
    Show(Normal);
}

void GAXGifBitmapButton::OnPaint()
{
    CPaintDC dc(this);
    if (!m_pImage)
        return;
    const CSize size = FrameSize();
    m_pImage->BlendToDevice(&dc, 0, 0, size.cx, size.cy, m_frame * size.cx, 0);
}

void GAXGifBitmapButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    CWnd::OnMouseMove(nFlags, pt);
    if (m_frame == Disabled)
        return;

    // A dialog or menu that the click opened has taken the capture, without which the mouse would leave unseen.
    if (m_frame == Normal || !HasCapture(*this))
        Enter();
    else if (!GetClientRect().PtInRect(pt))
        Leave();
}

void GAXGifBitmapButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    CWnd::OnLButtonDown(nFlags, pt);
    if (m_frame == Hot)
        Show(Pressed);
}

void GAXGifBitmapButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    if (m_frame == Disabled)
        return;
    if (m_frame == Pressed)
    {
        Show(Hot);
        if (!SendCommand(*this))
            return;
    }
    CWnd::OnLButtonUp(nFlags, pt);
}
