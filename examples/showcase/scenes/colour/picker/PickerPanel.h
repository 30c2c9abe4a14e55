#pragma once

#include <OrvelUI/colour/picker/GAXColourWheelWnd.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/Wnd.h>

#include <vector>

namespace Showcase
{
/// A strip at the right of the colour frame: a colour wheel on its own, the colour that it shows, and a button that
/// opens the colour dialog on that colour. The dialog keeps the panel in step while it runs, and the panel keeps the
/// custom colours from one dialog to the next.
class PickerPanel : public CWnd
{
public:
    BOOL Create(CWnd* pParent);

    COLORREF GetColour() const { return m_colour; }
    const std::vector<COLORREF>& GetCustomColours() const { return m_customColours; }

private:
    void SetColour(COLORREF colour);
    CRect SwatchRect() const;
    CRect TextRect() const;

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSizeParent(WPARAM, LPARAM lParam);
    LRESULT OnWheelChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnDialogChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddDefault(WPARAM wParam, LPARAM lParam);
    void OnChoose();
    void OnToggleCustom();
    void OnUpdateCustom(CCmdUI* pCmdUI);
    void OnDefaults();

    GAXColourWheelWnd m_wheel;
    CButton m_choose;
    COLORREF m_colour = RGB(233, 120, 76);
    std::vector<COLORREF> m_customColours;
    bool m_bCustomInDialog = true;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
