#pragma once

#include <OrvelFramework/CommonControls.h>
#include <OrvelUI/Export.h>

/// Edits with a spin at their right end, for a derived class to give a meaning to the steps. Nothing here writes the
/// edit's text. Either edit can be made read-only, and then has no spin.
///
///     class Zoom : public GAXTemplatedCtrl::SpinEdit
///     {
///         void OnSpinDelta(int nDelta) override { SetPercent(m_nPercent + nDelta); }
///     };
///     m_zoom.Create(IDC_ZOOM, *this, *GetFont(), false);
///     m_zoom.MoveWindow(rc);   // the spin takes the right end
namespace GAXTemplatedCtrl
{
class SpinEditSpin;
class FlatSpinEditSpin;
class SliderEdit;

/// The hooks of a templated edit.
class ORVELUI_API CtrlBase
{
public:
    /// Each step of the spin: positive for up.
    virtual void OnSpinDelta(int /*nDelta*/) {}
    /// For a derived class's own use; the library never calls it.
    virtual void OnSpinValue(int /*nValue*/) {}

protected:
    ~CtrlBase() = default;
};

/// An edit whose spin steps reach `OnSpinDelta`. With visual styles the spin is the system's; without, it is flat and
/// drawn here. The kind is chosen when the edit is made.
class ORVELUI_API SpinEdit : public CEdit, protected CtrlBase
{
public:
    SpinEdit();
    ~SpinEdit() override;

    /// The spin and the edit share the identifier; both have an empty rectangle until the edit is placed.
    BOOL Create(UINT nID, CWnd& parent, CFont& font, bool bReadOnly);

protected:
    /// May point `pAccel` at a table of accelerations, of `nAccel` entries, which must live until Create returns.
    virtual void OnInitSpinCtrl(UDACCEL*& /*pAccel*/, int& /*nAccel*/) {}
    /// Hands a step to `OnSpinDelta`.
    void OnDelta(int nDelta);

    void OnSetFocus(CWnd* pOldWnd);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    BOOL OnEnChange();
    void OnShowWindow(BOOL bShow, UINT nStatus);

    /// Owned: made by the constructor, of the kind that the look asked for then.
    SpinEditSpin* m_pSpin;
    /// The text has changed since the edit was made.
    bool m_bModified = false;

    DECLARE_MESSAGE_MAP()

private:
    friend class SpinEditSpin;
};

/// The system's spin of a SpinEdit, painted on the button face.
class ORVELUI_API SpinEditSpin : public CSpinButtonCtrl
{
public:
    explicit SpinEditSpin(SpinEdit* pOwner) : m_pOwner(pOwner) {}

protected:
    void OnDeltaPos(NMHDR* pHeader, LRESULT* pResult);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();

    SpinEdit* m_pOwner;
    /// A press began on the spin; its release gives the focus back to the edit.
    bool m_bClicked = false;

    DECLARE_MESSAGE_MAP()
};

/// The flat spin of a SpinEdit without visual styles. The half under the mouse is raised, and a pressed one sunk.
class ORVELUI_API FlatSpinEditSpin : public SpinEditSpin
{
public:
    using SpinEditSpin::SpinEditSpin;

protected:
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);

    /// 0 none, 1 the upper half, 2 the lower.
    int m_nPressedPart = 0;
    int m_nHotPart = 0;
    RECT m_rcUp{};
    RECT m_rcDown{};

    DECLARE_MESSAGE_MAP()

private:
    int PartAt(CPoint pt) const;
    void Draw(CDC& dc) const;
};

/// The spin of a SliderEdit, whose steps go nowhere.
class ORVELUI_API SliderEditSlider : public CSpinButtonCtrl
{
public:
    explicit SliderEditSlider(SliderEdit* pOwner) : m_pOwner(pOwner) {}

protected:
    void VScroll(UINT nSBCode, UINT nPos);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();

    SliderEdit* m_pOwner;
    bool m_bClicked = false;

    DECLARE_MESSAGE_MAP()
};

/// An edit with a spin of its own, for a derived class that drives it itself.
class ORVELUI_API SliderEdit : public CEdit
{
public:
    SliderEdit() : m_slider(this) {}

    BOOL Create(UINT nID, CWnd& parent, CFont& font, bool bReadOnly);

protected:
    /// For a derived class's own use; the library never calls it.
    virtual void OnSliderValue(int /*nValue*/) {}
    /// As SpinEdit::OnInitSpinCtrl.
    virtual void OnInitSliderCtrl(UDACCEL*& /*pAccel*/, int& /*nAccel*/) {}

    void OnSetFocus(CWnd* pOldWnd);
    void OnWindowPosChanging(WINDOWPOS* pPos);
    BOOL OnEnChange();
    void OnShowWindow(BOOL bShow, UINT nStatus);

    SliderEditSlider m_slider;
    bool m_bModified = false;

    DECLARE_MESSAGE_MAP()
};
} // namespace GAXTemplatedCtrl
