#pragma once

#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/controls/units/GAXUnitEdit.h>

#include <memory>

/// An up-down control that steps a measurement by the step of its model, clamping or wrapping it (UDS_WRAP), and hands
/// each new value to its buddy, when that is a GAXUnitEdit, and to its buddy group. The up-down control's own position
/// only floats in a small range. It paints itself, with the visual style's arrows or with classic ones.
class ORVELUI_API GAXUnitSpin : public CSpinButtonCtrl, public GAXUnitCtrl, public GAXBuddiableControl
{
    DECLARE_DYNAMIC(GAXUnitSpin)

public:
    /// With `bDrawFrame`, an edit's frame lies round the arrows.
    explicit GAXUnitSpin(int bDrawFrame = 1) : m_bDrawFrame(bDrawFrame) {}
    ~GAXUnitSpin() override;

    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    /// The range of the value, and not that of the up-down control. Setting the range in force again does nothing.
    using GAXUnitCtrl::GetRange;
    void SetRange(const KTUnit& minimum, const KTUnit& maximum) override;
    bool IsWrap() const override { return m_hWnd && (GetStyle() & UDS_WRAP) != 0; }

    void UpdateValueFromController(KTUnit value) override;
    /// The range while it is in force; false otherwise.
    bool GetMinValue(KTUnit& minimum) const override;
    bool GetMaxValue(KTUnit& maximum) const override;
    KTUnit RequestValue() const override { return m_value; }

protected:
    void InitControl();
    /// Draws the whole client area, on WM_PAINT and on WM_PRINTCLIENT. A spin that looks different overrides it.
    virtual void Paint(CDC& dc);
    /// One part as a flat scroll arrow (DFCS_SCROLLUP and the like), greyed while the spin is disabled.
    void DrawFlatArrow(CDC& dc, RECT rc, UINT nArrow, bool bPushed) const;

    int OnCreate(CREATESTRUCT* pCreate);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM hDC, LPARAM);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnEnable(BOOL bEnable);

    /// The half under the pointer.
    enum Part : int
    {
        PartNone = 0,
        PartUp = 1,
        PartDown = 2
    };

    int m_nHotPart = PartNone;
    BOOL m_bPressed = FALSE;
    BOOL m_bDrawFrame;
    BOOL m_bEnabled = TRUE;

    DECLARE_MESSAGE_MAP()
};

/// A unit spin with flat arrows and no frame of its own.
class ORVELUI_API GAXUnitSpinFlat : public GAXUnitSpin
{
    DECLARE_DYNAMIC(GAXUnitSpinFlat)

public:
    GAXUnitSpinFlat() : GAXUnitSpin(1) {}

protected:
    /// The upper and the lower half of the client area.
    void CalcRects();
    void Paint(CDC& dc) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);

    RECT m_rcUp{};
    RECT m_rcDown{};
    int m_nPressedPart = PartNone;

    DECLARE_MESSAGE_MAP()
};

/// A unit edit that owns a unit spin and binds it, at each data exchange, to the dialog item that follows the edit.
class ORVELUI_API GAXUnitEditSpin : public GAXUnitEdit
{
    DECLARE_DYNAMIC(GAXUnitEditSpin)

public:
    GAXUnitEditSpin();
    ~GAXUnitEditSpin() override;

    /// Exchanges the spin with the next item in step with the edit. DDX_Unit_Control calls it after the edit's own.
    virtual void OnDDX(CDataExchange* pDX);

    GAXUnitSpin& GetSpin() { return *m_pSpin; }

protected:
    /// The first identifier from 1000 to 1099 that the parent does not use, or -1.
    int GetNewCtrlID() const;

    void OnEnable(BOOL bEnable);

    std::unique_ptr<GAXUnitSpin> m_pSpin;

    DECLARE_MESSAGE_MAP()
};

/// A unit edit that makes its own spin over its right end, in `CreateEx`.
class ORVELUI_API GAXUnitSpinningEdit : public GAXUnitEdit
{
public:
    static constexpr int k_defaultSpinnerWidth = 18;

    /// A negative width is the default.
    explicit GAXUnitSpinningEdit(int nSpinnerWidth = -1)
        : m_nSpinnerWidth(nSpinnerWidth < 0 ? k_defaultSpinnerWidth : nSpinnerWidth)
    {
        KeepInStep(m_spinner);
    }
    ~GAXUnitSpinningEdit() override;

    GAXUnitSpin& GetSpinner() { return m_spinner; }

    using GAXUnitEdit::CreateEx;
    /// Makes the spin too, with the edit's parent.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID pParam = nullptr) override;

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);

    GAXUnitSpin m_spinner{0};
    int m_nSpinnerWidth;

    DECLARE_MESSAGE_MAP()
};
