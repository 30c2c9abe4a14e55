#include <OrvelUI/controls/flyouts/GAXSliderFlyout.h>

#include "../buttons/ButtonSupport.h"

using namespace ButtonSupport;

namespace
{
/// The flyout's size across the slider, and how much it is longer than the slider's length.
constexpr int kBreadth = 20;
constexpr int kExtraLength = 18;
constexpr int kMargin = 5;
constexpr COLORREF kFrameColour = RGB(128, 128, 128);
} // namespace

// ---- GAXSliderCtrlFlyout

IMPLEMENT_DYNAMIC(GAXSliderCtrlFlyout, GAXFlyout)

BEGIN_MESSAGE_MAP(GAXSliderCtrlFlyout, GAXFlyout)
    ON_WM_SHOWWINDOW()
    ON_WM_ERASEBKGND()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

GAXSliderCtrlFlyout::GAXSliderCtrlFlyout(BOOL bHorizontal, long nLength, UINT nCommandID,
                                         GAXSliderCtrl::SliderStyle style)
    : GAXFlyout(TRUE, TRUE, FALSE), m_slider(style), m_bHorizontal(bHorizontal), m_nCommandID(nCommandID)
{
    m_slider.SetShowFocus(false);
    SetLength(nLength);
}

GAXSliderCtrlFlyout::~GAXSliderCtrlFlyout()
{
    m_slider.DestroyWindow();
}

void GAXSliderCtrlFlyout::SetLength(long nLength)
{
    m_slider.DestroyWindow();
    m_nLength = nLength;
    const int nAlong = nLength + kExtraLength;
    SetCreateDim(m_bHorizontal ? CRect(0, 0, nAlong, kBreadth) : CRect(0, 0, kBreadth, nAlong));
}

void GAXSliderCtrlFlyout::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
}

void GAXSliderCtrlFlyout::Flyout(long x, long y, CWnd* pNotifyWnd, int nPos)
{
    GAXFlyout::Flyout(x, y, pNotifyWnd);
    if (!m_hWnd)
        return;
    EnableToolTips(FALSE);
    m_hNotifyWnd = HandleOf(pNotifyWnd);

    if (!m_slider.m_hWnd)
    {
        const DWORD dwStyle = WS_VISIBLE | (m_bHorizontal ? TBS_HORZ : TBS_VERT);
        m_slider.Create(dwStyle, Deflated(m_rcCreateDim, kMargin, kMargin), this, m_nCommandID);
    }
    m_slider.SetRange(m_nMin, m_nMax != 0 ? m_nMax : m_nLength, TRUE);
    m_slider.SetPos(nPos);
}

void GAXSliderCtrlFlyout::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (m_hNotifyWnd)
        ::SendMessage(m_hNotifyWnd, WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(m_slider.m_hWnd));
}

void GAXSliderCtrlFlyout::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (!bShow)
    {
        // Escape can close the flyout in the middle of a drag.
        ReleaseCaptureOf(m_slider);
        if (m_hNotifyWnd)
            ::PostMessage(m_hNotifyWnd, WM_COMMAND, m_nCommandID, reinterpret_cast<LPARAM>(m_slider.m_hWnd));
    }
    GAXFlyout::OnShowWindow(bShow, nStatus);
}

BOOL GAXSliderCtrlFlyout::OnEraseBkgnd(CDC* pDC)
{
    if (!m_slider.IsSliderStyle(GAXSliderCtrl::StyleImageThumb))
        return GAXFlyout::OnEraseBkgnd(pDC);

    pDC->FillSolidRect(GetClientRect(), kFrameColour);
    pDC->FillSolidRect(Deflated(GetClientRect(), 1, 1), ::GetSysColor(COLOR_BTNFACE));
    return FALSE;
}

// ---- GAXSliderFlyout

IMPLEMENT_DYNAMIC(GAXSliderFlyout, GAXFlyout)

BEGIN_MESSAGE_MAP(GAXSliderFlyout, GAXFlyout)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void GAXSliderFlyout::InitSlider(BOOL bHorizontal, long nLength, long nMin, long nMax, UINT nID)
{
    m_pSlider = std::make_unique<GAXSlider>(nID, bHorizontal, nLength);
    m_pSlider->SetRange(nMin, nMax);
    const CSize size = m_pSlider->GetCreateDim().Size();
    SetCreateDim(CRect(0, 0, size.cx + 2 * Inset(), size.cy + 2 * Inset()));
}

void GAXSliderFlyout::Flyout(long x, long y, CWnd* pParent)
{
    GAXFlyout::Flyout(x, y, pParent);
    if (m_hWnd && m_pSlider && !m_pSlider->m_hWnd)
        m_pSlider->Create(this, CPoint(Inset(), Inset()));
}

void GAXSliderFlyout::OnDestroy()
{
    GAXFlyout::OnDestroy();
    m_pSlider.reset();
}
