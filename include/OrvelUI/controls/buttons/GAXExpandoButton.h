#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// The round button that shows or hides the details of a dialog. Each click of the mouse turns its arrow over. Give the
/// window the style BS_OWNERDRAW; it takes the size of its picture.
///
/// So that quick clicks all count, it takes CS_DBLCLKS off its window class, which every button of that class shares.
class ORVELUI_API GAXExpandoButton : public CButton
{
public:
    /// Does not repaint.
    void SetExpanded(bool bExpanded) { m_bExpanded = bExpanded; }
    bool IsExpanded() const { return m_bExpanded; }

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

protected:
    int OnCreate(CREATESTRUCT* pCreate);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnLButtonUp(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    void SetUpWindow();

    bool m_bExpanded = false;
    bool m_bHot = false;
};
