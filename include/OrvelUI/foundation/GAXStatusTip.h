#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>

/// A small pop-up that shows a short text, such as a value being dragged, where its owner puts it. It sizes itself to
/// what SetWindowText gives it, never becomes active, and hides when it is clicked.
class ORVELUI_API GAXStatusTip : public CWnd
{
public:
    /// The tip starts hidden.
    BOOL Create(CWnd* pParent);
    /// Puts the top left corner at a point of the screen.
    void Move(CPoint pt);
    void Show(BOOL bShow);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnMouseActivate(CWnd* pTopLevel, UINT nHitTest, UINT message);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    void OnPaint();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    HGDIOBJ TextFont() const;
    void SizeToText(const CString& text);

    COLORREF m_crBackground = RGB(255, 255, 230);
    COLORREF m_crText = RGB(0, 0, 0);
    CFont m_font;
};
