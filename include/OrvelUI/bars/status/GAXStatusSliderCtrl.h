#pragma once

#include <OrvelUI/controls/units/GAXSliderCtrl.h>
#include <OrvelUI/controls/units/GAXUnitCtrl.h>

/// A slider made to sit in a status-bar pane, as a zoom slider does: a thin etched channel without a border, and a
/// round image thumb.
class ORVELUI_API GAXStatusSliderCtrl : public GAXSliderCtrl
{
public:
    GAXStatusSliderCtrl();

protected:
    /// A single etched line along the top of the channel.
    void OnPaintChannel(CDC* pDC, const CRect& rect) const override;
    /// The image, centred on the thumb.
    void DrawThumb(CDC* pDC, const CRect& rect) const override;
    bool DrawBorder() const override { return false; }

    Kernel::CPtr<KTBitmap> m_pThumb;
};

/// A status-bar slider whose positions are the numbers of a unit value, which the host reads and sets as a KTUnit. A
/// value that the user slides to is stored in the internal unit without being announced.
class ORVELUI_API GAXStatusUnitSliderCtrl : public GAXStatusSliderCtrl, public GAXUnitCtrl
{
public:
    /// The slider's range is the bounds' numbers, truncated towards zero.
    void SetRange(const KTUnit& minimum, const KTUnit& maximum) override;
    using GAXSliderCtrl::SetRange;
    /// Moves the slider when the value is a new one.
    void SetValue(KTUnit value, bool bNotify) { GAXUnitCtrl::SetValue(value, bNotify); }
    using GAXSliderCtrl::SetValue;
    void GetValue(KTUnit& value) const { value = m_value; }
    using GAXSliderCtrl::GetValue;

    /// Shows the value; both arguments are unused.
    void Update(BOOL bFromWindow, bool bNotify) override;
    bool IsWrap() const override { return false; }

protected:
    void HScroll(UINT nSBCode, UINT nPos);

    DECLARE_MESSAGE_MAP()
};
