#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/DockContext.h>

/// Moves and resizes a toolbar. Beside the framework's drag, it takes a side only while the cursor is over that side's
/// dock bar, and a drag or resize that is cancelled leaves the buttons as they were laid out before.
class ORVELUI_API GAXToolBarDockContext : public CDockContext
{
public:
    explicit GAXToolBarDockContext(CControlBar* pBar) : CDockContext(pBar) {}

    void StartDrag(CPoint pt) override;
    void StartResize(int nHitTest, CPoint pt) override;

protected:
    void OnCancelled() override;
    bool AcceptsColumn(const CDockBar& dockBar) const override;
    /// Lays the buttons out for the length, as the outline shows them.
    std::optional<CSize> TrySize(int nLength, DWORD dwMode) override;
    /// A bar with a gripper returns one pixel wider, so that it keeps its place in the row.
    CRect GetReturnRect() const override;

private:
    /// Keeps what a trial layout changes, to put it back on a cancel.
    void RememberLayout();

    UINT m_nStartMRUWidth = 0;
};
