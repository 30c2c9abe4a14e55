#pragma once

#include <OrvelFramework/Wnd.h>

class GAXStripCtrl;
class GAXStripCtrlInfo;

/// The picture of a strip item that follows the pointer while the item is dragged: a pop-up, half transparent where
/// the system can blend windows, owned by the application's main window.
class GAXDragWnd : public CWnd
{
public:
    /// Creates the window at once; only the rectangle's size counts.
    GAXDragWnd(const CRect& rect, GAXStripCtrlInfo* pItem, GAXStripCtrl* pStrip);
    ~GAXDragWnd() override;

    /// Centres the picture on a screen point and shows it there at once.
    void CentreOn(CPoint screen);

    /// Hands Ctrl, Shift and Alt to the strip, which tells its parent that the drag may have changed its kind.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// Half transparent.
    static constexpr BYTE kAlpha = 128;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    GAXStripCtrlInfo* m_pItem;
    CRect m_rect;
    GAXStripCtrl* m_pStrip;
};
