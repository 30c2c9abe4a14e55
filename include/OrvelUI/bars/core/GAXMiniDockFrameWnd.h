#pragma once

#include <OrvelUI/bars/core/GAXDockBar.h>

#include <memory>

class GAXControlBar;

/// The frame in which the library's bars float. It holds a GAXDockBar, whose text is its caption.
class ORVELUI_API GAXMiniDockFrameWnd : public CMiniDockFrameWnd
{
    DECLARE_SERIAL(GAXMiniDockFrameWnd)

public:
    /// Made by CreateDockBar at the first call, and owned by the frame.
    GAXDockBar* GetDockBar() override;
    /// The first window in the dock bar, or null if that is no GAXControlBar.
    GAXControlBar* GetChildGAXControlBar() const;

    /// A frame whose bar sizes it (a tab-dialog bar) takes the size that the bar asks for, keeping its corner.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    /// Also moves the corner of a frame that takes its size from its bars to a screen point. Never tells the hook.
    virtual void RecalcLayout(CPoint point, BOOL bNotify = TRUE);
    /// Stretches the dock bar over the client area, and the bar over that.
    virtual void ResizeChildBars();

protected:
    /// A new floating dock bar without a window.
    virtual GAXDockBar* CreateDockBar();

    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    /// A bar that sizes the frame offers menus of its own.
    void OnContextMenu(CWnd* pWnd, CPoint point);
    /// The close command lets the bar hide what it holds, if it wants to.
    void OnSysCommand(UINT nID, LPARAM lParam);
    /// A click on any child brings the frame to the front.
    void OnParentNotify(UINT message, LPARAM lParam);
    /// Acknowledges the command, and has the application execute it unless the frame is disabled.
    LRESULT OnDDEExecute(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    /// The child bar, if it sizes the frame.
    GAXControlBar* SizingChild() const;
    void TakeDesiredSize(GAXControlBar& bar, const CPoint* pCorner);

    std::unique_ptr<GAXDockBar> m_pOwnDockBar;
};

/// The floating frame of a studio barlet.
class ORVELUI_API BarletMiniDockFrameWnd : public GAXMiniDockFrameWnd
{
protected:
    GAXDockBar* CreateDockBar() override;
};
