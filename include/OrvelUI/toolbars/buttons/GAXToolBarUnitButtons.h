#pragma once

#include <OrvelUI/controls/flyouts/GAXUnitFlyingSlider.h>
#include <OrvelUI/controls/units/GAXUnitCombo.h>
#include <OrvelUI/controls/units/GAXUnitEdit.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>

#include <OrvelFramework/CommonControls.h>

// Toolbar buttons that host value controls: a slider, a number edit with a spin, a unit edit with a spin and a
// flying slider, and a unit combo box. They are made from button-map entries like the other window-hosting kinds.

/// A slider. Each scroll sends the button's command to the application's main window, when there is one.
class ORVELUI_API GAXToolBarButtonSlider : public CSliderCtrl, public GAXToolBarButtonWnd
{
public:
    GAXToolBarButtonSlider();
    ~GAXToolBarButtonSlider() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    /// Stands upright in a vertical toolbar.
    void SetMode(int nMode) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarButtonSlider;

protected:
    GAX_HOSTED_MOUSE_HANDLERS();
    void HScroll(UINT nSBCode, UINT nPos);

    DECLARE_MESSAGE_MAP()
};

/// A whole-number edit with a spin at its right. Enter tells NM_TBWND_SPINEDITENTER, the end of a spin
/// NM_TBWND_SPINEDITENDSCROLL.
class ORVELUI_API GAXToolbarButtonSpinEdit : public CWnd, public GAXToolBarButtonWnd
{
public:
    GAXToolbarButtonSpinEdit();
    ~GAXToolbarButtonSpinEdit() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    /// The most characters that can be typed.
    void SetLimit(int nLimit);
    /// Within a signed 16-bit range.
    void SetRange(int nLower, int nUpper);
    void SetValue(int nValue);
    /// The value, which may be negative; 1 when the spin reports an error.
    int GetValue() const;
    bool HasFocus() const;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolbarButtonSpinEdit;

protected:
    void OnEnable(BOOL bEnable);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLButtonDown(UINT nFlags, CPoint pt);

    CEdit m_edit;
    CSpinButtonCtrl m_spin;

    DECLARE_MESSAGE_MAP()
};

/// A unit edit between a unit spin and a flying slider, over a range in a unit of the map entry:
///
/// | word | meaning |
/// |---|---|
/// | 7 | the lower bound |
/// | 8 | the upper bound; 0 stands for 100, as a percentage whatever word 9 says |
/// | 9 | the unit type (KTUnit::Type) |
/// | 10 | non-zero for no flying slider |
/// | 11 | the slider's style (GAXSliderCtrl::SliderStyle) |
///
/// Enter tells NM_TBWND_SLIDEREDITENTER, the end of a spin NM_TBWND_SLIDEREDITENDSCROLL and a thumb position
/// NM_TBWND_SLIDEREDITTHUMB.
class ORVELUI_API GAXToolbarButtonSpinEditSlider : public CWnd, public GAXToolBarButtonWnd
{
public:
    GAXToolbarButtonSpinEditSlider();
    ~GAXToolbarButtonSpinEditSlider() override;

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    using GAXToolBarButtonWnd::CreateWnd;
    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID, int nLower, int nUpper, KTUnit::Type unitType,
                  int bNoSlider, GAXSliderCtrl::SliderStyle sliderStyle);
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    KTUnit::UnitId GetOutputUnitType() const { return m_edit.GetOutputType(); }
    void SetOutputUnitType(KTUnit::UnitId unit, int bRefresh);
    void SetRange(const KTUnit& lower, const KTUnit& upper);
    void SetValue(const KTUnit& value, bool bNotify);
    void SetIndeterminate(bool bIndeterminate);
    void GetValue(KTUnit& value) const { m_edit.GetValue(value); }
    void AddSliderStickyValue(double dValue, int nTolerance);
    void SetSliderStyle(GAXSliderCtrl::SliderStyle style);
    GAXUnitFlyingSlider& GetUnitFlyingSlider() { return m_slider; }
    bool HasFocus() const;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolbarButtonSpinEditSlider;

protected:
    void OnEnable(BOOL bEnable);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    bool HasSlider() const { return m_slider.GetSafeHwnd() != nullptr; }

    GAXUnitEdit m_edit;
    GAXUnitSpin m_spin{1};
    GAXUnitFlyingSlider m_slider{100, 1, 0, GAXSliderCtrl::StyleStandard};

    DECLARE_MESSAGE_MAP()
};

/// A unit combo box. Enter, closing the list and a new selection each take the value and then tell
/// NM_TBWND_UNITCOMBOENTER, NM_TBWND_UNITCOMBOCLOSEUP or NM_TBWND_UNITCOMBOSELCHANGE.
class ORVELUI_API GAXToolBarUnitComboBox : public GAXUnitCombo, public GAXToolBarButtonWnd
{
public:
    GAXToolBarUnitComboBox();
    ~GAXToolBarUnitComboBox() override;

    int CreateWnd(CWnd* pParent, DWORD dwStyle, CRect& rect, int nID) override;
    CWnd* GetWnd() override { return this; }
    void SetMode(int nMode) override;
    BOOL OnChildNotify(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    /// Whether the user is in the combo box's edit field.
    bool HasFocus() const;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarUnitComboBox;
};
