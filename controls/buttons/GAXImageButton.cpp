#include <OrvelUI/controls/buttons/GAXImageButton.h>

#include "ButtonSupport.h"

using namespace ButtonSupport;

namespace
{
constexpr CSize kDisabledImageSize(16, 16);

using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, decltype(&::DestroyIcon)>;
} // namespace

BEGIN_MESSAGE_MAP(GAXImageButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_ENABLE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void GAXImageButton::SetImage(CImageList* pImages, int nImage)
{
    m_pImages = pImages;
    m_nImage = nImage;
}

void GAXImageButton::SetPressed(bool bPressed)
{
    m_bPressed = m_bToggled = bPressed;
    SetCheck(bPressed);
    Invalidate();
}

void GAXImageButton::OnLButtonDown(UINT, CPoint)
{
    if (m_bTracking)
        return;
    SetCapture();
    m_bTracking = m_bPressed = true;
    RedrawWindow();
}

void GAXImageButton::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    OnLButtonDown(nFlags, pt);
}

void GAXImageButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (m_bTracking && !m_bToggleMode && m_bPressed != GetClientRect().PtInRect(pt))
    {
        m_bPressed = !m_bPressed;
        RedrawWindow();
    }
    CButton::OnMouseMove(nFlags, pt);
}

void GAXImageButton::OnLButtonUp(UINT, CPoint pt)
{
    if (!m_bTracking)
        return;

    const bool bInside = GetClientRect().PtInRect(pt);
    if (m_bToggleMode && bInside)
        m_bToggled = !m_bToggled;
    m_bPressed = m_bToggleMode && m_bToggled;
    if (!m_bToggleMode && bInside && !SendCommand(*this))
        return;

    EndTracking();
    RedrawWindow();
}

void GAXImageButton::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    if (!bEnable && m_bTracking && !m_bToggled)
    {
        EndTracking();
        m_bPressed = false;
    }
    RedrawWindow();
}

void GAXImageButton::EndTracking()
{
    ReleaseCaptureOf(*this);
    m_bTracking = false;
}

BOOL GAXImageButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void GAXImageButton::OnPaint()
{
    CPaintDC dc(this);
    DrawFace(dc, GetClientRect());
    if (HandleOf(m_pImages))
        DrawImage(dc, GetClientRect());
}

void GAXImageButton::DrawFace(CDC& dc, CRect rc) const
{
    if (m_bSystemLook)
    {
        dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
        dc.DrawFrameControl(rc, DFC_BUTTON, DFCS_BUTTONPUSH | (m_bPressed ? DFCS_PUSHED : 0));
        return;
    }

    const LRESULT brush = ::SendMessage(::GetParent(m_hWnd), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc.m_hDC),
                                        reinterpret_cast<LPARAM>(m_hWnd));
    ::FillRect(dc, rc, reinterpret_cast<HBRUSH>(brush));
    DrawButtonEdge(dc, rc, m_bPressed);
}

void GAXImageButton::DrawImage(CDC& dc, const CRect& rc) const
{
    const CSize spare = rc.Size() - m_pImages->GetImageSize();
    const CPoint pt = CPoint(spare.cx / 2, spare.cy / 2) + (m_bPressed ? kPressOffset : CSize());
    if (IsWindowEnabled())
        m_pImages->Draw(&dc, m_nImage, pt, ILD_NORMAL);
    else if (const OwnedIcon icon{m_pImages->ExtractIcon(m_nImage), &::DestroyIcon})
        dc.DrawState(pt, kDisabledImageSize, icon.get(), DSS_DISABLED);
}
