#include <OrvelUI/bars/status/GAXStatusSliderCtrl.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/resources/bars/status/StatusIds.h>

GAXStatusSliderCtrl::GAXStatusSliderCtrl()
    : GAXSliderCtrl(StyleStandard), m_pThumb(GAXLoadPng(IDR_GAX_STATUS_SLIDER_THUMB))
{
    SetOwnerDrawTrack(true);
}

void GAXStatusSliderCtrl::OnPaintChannel(CDC* pDC, const CRect&) const
{
    CRect channel;
    GetCorrectChannelRect(&channel);
    if (GAXThemeManager::Instance().IsXPThemed())
    {
        if (const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"TRACKBAR"))
        {
            ::DrawThemeEdge(hTheme, *pDC, TKP_TRACK, TRS_NORMAL, channel, EDGE_ETCHED, BF_TOP, nullptr);
            return;
        }
    }
    pDC->DrawEdge(channel, EDGE_ETCHED, BF_TOP);
}

void GAXStatusSliderCtrl::DrawThumb(CDC* pDC, const CRect&) const
{
    const CRect thumb = GetThumbRect();
    const int x = (thumb.left + thumb.right) / 2 - m_pThumb->GetWidth() / 2;
    const int y = (thumb.top + thumb.bottom) / 2 - m_pThumb->GetHeight() / 2;
    m_pThumb->BlendToDevice(pDC, x, y, m_pThumb->GetWidth(), m_pThumb->GetHeight(), 0, 0, Kernel::CBaseBitmap::kOpaque,
                            false);
}

BEGIN_MESSAGE_MAP(GAXStatusUnitSliderCtrl, GAXStatusSliderCtrl)
    ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

void GAXStatusUnitSliderCtrl::SetRange(const KTUnit& minimum, const KTUnit& maximum)
{
    GAXUnitCtrl::SetRange(minimum, maximum);
    GAXSliderCtrl::SetRange(static_cast<int>(m_min.GetNumber()), static_cast<int>(m_max.GetNumber()), TRUE);
}

void GAXStatusUnitSliderCtrl::Update(BOOL, bool)
{
    GAXSliderCtrl::SetValue(m_value.GetNumber());
}

void GAXStatusUnitSliderCtrl::HScroll(UINT nSBCode, UINT nPos)
{
    GAXSliderCtrl::HScroll(nSBCode, nPos);
    GAXUnitCtrl::SetValue(KTUnit(GetPos(), KTUnit::UnitId(KTUnit::Internal, 1.0)), false);
}
