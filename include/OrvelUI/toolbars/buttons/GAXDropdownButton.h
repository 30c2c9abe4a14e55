#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/controls/buttons/GAXButton.h>
#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>

class GAXSwatchWnd;

/// A toolbar button that gives its command as soon as it is pressed, so that the host can open a menu or a pop-up
/// under it while the mouse button is still down. It draws a small arrow in its corner.
class ORVELUI_API GAXDropdownButton : public virtual GAXToolBarButton
{
public:
    GAXDropdownButton() = default;
    ~GAXDropdownButton() override = default;

    /// Sends the command to the toolbar, with the frame's window as lParam, and takes no capture: answers 0.
    int BtnPressDown(CPoint pt) override;
    /// Never reached, as no press is taken; a report.
    UINT BtnPressUp(CPoint pt) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXDropdownButton;

protected:
    using GAXToolBarButton::DrawButtonFace;
    void DrawButtonFace(CDC* pDC) override;

    /// The arrow's offsets from the bottom-right corner, at 96 DPI.
    int m_nArrowRight = 2;
    int m_nArrowBottom = 2;
};

/// A small button window for the grid of a colour pop-up: a swatch of a colour, or a short text such as "None".
/// Its tooltip text comes from the button itself.
class ORVELUI_API GAXFlyoutColourButton : public GAXButton
{
    DECLARE_DYNAMIC(GAXFlyoutColourButton)

public:
    enum ButtonType : int
    {
        TextButton = 0,
        ColourButton = 1
    };

    GAXFlyoutColourButton(UINT nID, COLORREF colour, CString strToolTip);
    GAXFlyoutColourButton(UINT nID, CString strText, CString strToolTip);

    /// Not set for a text button.
    COLORREF GetColour() const { return m_colour; }
    ButtonType GetType() const { return m_type; }

    /// No tool of its own without a tooltip text.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    /// The chequerboard of face and highlight that marks the down state.
    HBRUSH CreateDitherBrush();

    void OnPaint();
    BOOL OnTooltipNotify(UINT nID, NMHDR* pHeader, LRESULT* pResult);

    COLORREF m_colour = 0;
    CString m_strText;
    CString m_strToolTipText;
    ButtonType m_type;

    DECLARE_MESSAGE_MAP()
};

/// A split button that keeps a swatch window for its drop-down part in place of a flyout toolbar. The kind only keeps
/// the window: its drop-down part, face and image are for derived kinds, and report until one provides them.
class ORVELUI_API GAXTwoPartDynamicFlyoutButton : public GAXTwoPartFlyoutButtonBase
{
public:
    GAXTwoPartDynamicFlyoutButton();
    ~GAXTwoPartDynamicFlyoutButton() override;

    /// Takes ownership, and deletes the window attached before. The same window again is kept.
    virtual void AttachSwatchWnd(GAXSwatchWnd* pSwatchWnd);
    GAXSwatchWnd* GetSwatchWnd() const { return m_pSwatchWnd; }
    GAXToolBarButtonClass* GetButtonClass() const override;

    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartDynamicFlyoutButton;

protected:
    void OnDropDown() override;
    std::pair<HBITMAP, CPoint> GetBitmap() const override;
    using GAXTwoPartButton::DrawButtonFace;
    void DrawButtonFace(CDC* pDC) override;

    GAXSwatchWnd* m_pSwatchWnd = nullptr;
    HGDIOBJ m_hImage = nullptr;
    HGDIOBJ m_hDisabledImage = nullptr;

private:
    void DeleteImages();
};
