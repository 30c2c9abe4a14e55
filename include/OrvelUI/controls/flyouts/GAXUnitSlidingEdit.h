#pragma once

#include <OrvelUI/controls/flyouts/GAXUnitFlyingSlider.h>

/// A unit edit with a flying slider over its right end, which takes over the edit's range, output unit and ranges of
/// steps. While the user slides, each value set in the edit reaches its parent as NM_UNITEDIT_SETVALUE.
///
/// The slider is made by `CreateEx` in its form with a rectangle; `Create` makes the edit alone.
class ORVELUI_API GAXUnitSlidingEdit : public GAXUnitEdit
{
public:
    GAXUnitSlidingEdit() { KeepInStep(m_slider); }
    ~GAXUnitSlidingEdit() override;

    using GAXUnitEdit::CreateEx;
    /// Answers whether the slider's window could be made as well.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID pParam = nullptr) override;

    void AddRange(double dStart, double dStep, int nSteps) { m_slider.AddRange(dStart, dStep, nSteps); }
    void SetValue(KTUnit value, bool bNotify) override;

    GAXUnitFlyingSlider& GetSlider() { return m_slider; }
    /// In quiet mode, as at first, the edit takes an Enter whenever the slider closes: it commits the value and tells
    /// its parent NM_UNITEDIT_ENTER. It counts from the next `CreateEx`.
    void SetQuietMode(int bQuiet) { m_bQuietMode = bQuiet; }

protected:
    GAXUnitFlyingSlider m_slider{200, 0, 0, GAXSliderCtrl::StyleStandard};
    int m_bQuietMode = 1;
};

/// A sliding edit that takes the place of a dialog item, with its text, rectangle and identifier.
class ORVELUI_API GAXUnitSlidingShadeEdit : public GAXUnitSlidingEdit
{
public:
    void SetValue(KTUnit value, bool bNotify) override { GAXUnitSlidingEdit::SetValue(value, bNotify); }
    /// Answers 0 when the parent has no such item.
    virtual int CreateFromStatic(CWnd* pParent, UINT nID);
    void GetValue(KTUnit& value) const { value = m_value; }
};

/// A unit edit with a spin over its left end and a flying slider over its right end. The slider gives the edit an
/// Enter whenever it closes.
class ORVELUI_API GAXUnitSlidingSpinningEdit : public GAXUnitEdit
{
public:
    explicit GAXUnitSlidingSpinningEdit(GAXSliderCtrl::SliderStyle style = GAXSliderCtrl::StyleStandard)
        : m_slider(200, 0, 0, style)
    {
        KeepInStep(m_slider);
        KeepInStep(m_spinner);
    }
    ~GAXUnitSlidingSpinningEdit() override;

    using GAXUnitEdit::CreateEx;
    /// Answers whether the edit's window could be made.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID pParam = nullptr) override;

    void AddRange(double dStart, double dStep, int nSteps) { m_slider.AddRange(dStart, dStep, nSteps); }
    void ClearRanges() { m_slider.ClearRanges(); }
    /// The spin's UDS_WRAP style.
    bool IsWrap() const override { return m_spinner.IsWrap(); }
    void SetValue(KTUnit value, bool bNotify) override;

    GAXUnitFlyingSlider& GetSlider() { return m_slider; }
    GAXUnitSpin& GetSpinner() { return m_spinner; }

protected:
    GAXUnitFlyingSlider m_slider;
    GAXUnitSpin m_spinner{0};
};
