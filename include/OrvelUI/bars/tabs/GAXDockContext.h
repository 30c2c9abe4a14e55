#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/DockContext.h>

class GAXTabDlgControlBarMgr;

/// Moves and resizes the floating frame of a tab-dialog bar; it never docks it. A moved frame snaps to the other
/// floating frames of the bar's manager, and a dragged edge stops at the sizes that the current tab allows. Escape does
/// not cancel: the frame always takes the last outline.
class ORVELUI_API GAXDockContext : public CDockContext
{
public:
    enum Mode : int
    {
        Idle = 0,
        Moving = 1,
        Resizing = 2,
    };

    GAXDockContext(CControlBar* pBar, GAXTabDlgControlBarMgr* pManager);

    /// Both refuse a bar that is in no floating frame, and a start while another window holds the mouse.
    void StartDrag(CPoint pt) override;
    void StartResize(int nHitTest, CPoint pt) override;

    Mode GetMode() const { return m_nMode; }
    /// The outline of the last step, on the screen.
    CRect GetCurrentRect() const { return m_rcCurrent; }
    CSize GetThickness() const { return m_szThickness; }

private:
    void Run(Mode mode, CPoint pt);
    void MoveStep(CPoint pt, ScreenOutline& screen);
    void ResizeStep(CPoint pt, ScreenOutline& screen);
    void EndStep(ScreenOutline& screen);
    GAXTabDlgControlBarMgr* Manager() const;

    GAXTabDlgControlBarMgr* m_pManager;
    CSize m_szThickness;
    CRect m_rcLast;
    CSize m_szLastThickness;
    CRect m_rcStart;
    CRect m_rcCurrent;
    CPoint m_ptStartPoint;
    Mode m_nMode = Idle;
};
