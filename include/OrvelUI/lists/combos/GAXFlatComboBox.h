#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// A combo box drawn flat. At rest its frame takes the button face and its drop button shows one light edge; under the
/// mouse or with the focus the frame sinks and the button rises; while the left button is held the button is pressed.
/// The mouse is found by polling, every 300 ms while it may be over the control.
///
/// The focus notifications are kept from the parent. Derived classes draw with the colours below, which follow the
/// system's; `IsCustomDraw(false)` makes the control a standard combo box again.
class ORVELUI_API GAXFlatComboBox : public CComboBox
{
    DECLARE_DYNCREATE(GAXFlatComboBox)

public:
    /// The looks that `DrawCombo` draws.
    enum STATE
    {
        Flat = 1,
        Raised = 2,
        Pressed = 3
    };

    GAXFlatComboBox();
    ~GAXFlatComboBox() override;

    bool HasFocus() const { return m_bHasFocus; }

    /// Takes effect at the next paint.
    void IsCustomDraw(bool bCustomDraw) { m_bCustomDraw = bCustomDraw; }
    bool IsCustomDraw() const { return m_bCustomDraw; }

    /// For derived classes that draw the edit field's content themselves. A change repaints the whole control.
    void EditOutput(bool bEditOutput);

    /// The selected item's text, or else that of the edit field.
    void GetTheText(CString& text) const;
    /// Selects the first item with the text (with `bExact`) or one that begins with it, in any case. When none does,
    /// the selection is cleared and the edit field shows the text.
    void SetTheText(LPCTSTR pszText, int bExact);

    /// Swallows WM_SYSCHAR, so that Alt and a key do nothing while the control has the focus.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    /// Draws over the standard rendering: the outer frame in the two colours, top-left and bottom-right, and the drop
    /// button in the look.
    void DrawCombo(STATE state, COLORREF clrTopLeft, COLORREF clrBottomRight);
    /// Follows the mouse and the button: draws the look that they call for when it is not the one shown.
    void OnUpdateState();

    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSetFocus();
    void OnKillFocus();
    void OnSysColorChange();

    /// Whether the look under the mouse or with the focus is due now.
    bool IsRaisedDue() const;
    void DrawFlat() { DrawCombo(Flat, m_clrBtnFace, m_clrBtnFace); }
    void DrawSunkenFrame(STATE state) { DrawCombo(state, m_clrBtnShadow, m_clrBtnHilite); }

    /// The width of the drop button.
    int m_cxButton;
    /// The left button went down on the control and is not yet up.
    bool m_bLBtnDown = false;
    /// The raised look is drawn.
    bool m_bPainted = false;
    bool m_bHasFocus = false;
    bool m_bEditOutput = false;
    bool m_bCustomDraw = true;
    /// While set, the mouse is followed for the look under it and a held left button presses the drop button. A
    /// derived control that shows those looks another way clears it; the flat look at rest and with the focus stays.
    bool m_bTrackHover = true;

    COLORREF m_clrBtnHilite;
    COLORREF m_clrBtnShadow;
    COLORREF m_clrBtnFace;
    COLORREF m_clrHighlight;
    COLORREF m_clrWindowText;
    COLORREF m_clrHighlightText;
    COLORREF m_clrWindow;

    /// The selection when the control last gained the focus; -1 before that.
    int m_nSelAtFocus = -1;

    DECLARE_MESSAGE_MAP()

private:
    void ReadColours();
};
