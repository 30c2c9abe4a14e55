#pragma once

#include <OrvelUI/dock/DockArea.h>
#include <OrvelUI/dock/DockDragger.h>

namespace GAX::Dock
{

/// Drags a pane, a shed or a paddock to a place in the dock, or else into a floating frame, which snaps to the other
/// floating frames. With Control held down it neither docks nor snaps.
class ORVELUI_API DragDropper : public Dragger
{
public:
    /// `start` is the point of the dragged thing at which it is held. The source grows by a floating frame's border
    /// until the drag is over.
    DragDropper(Farm& farm, CWnd& tracked, DragSource& source, CPoint start, CFrameWnd* pFrame);

    void Track();

protected:
    void OnMove(CPoint point) override;
    void OnDrop() override;
    CRect GetDragRect() override;
    bool IsLineDrag() override { return false; }

private:
    /// The host's timers run during a drag, and may take the layout apart.
    bool IsSourceInFarm() const;
    bool FindTarget(CPoint point);
    void SnapToFrames();
    CRect GetFloatingRect() const;
    void FloatSource();

    Farm* m_pFarm;
    DragSource* m_pSource;
    CRect m_rectSource; ///< As it was before the drag.
    HitTestResult m_hit;
    CPoint m_ptStart;
    CPoint m_ptDrag; ///< The corner that a floating frame would get, on the screen.
};

} // namespace GAX::Dock
