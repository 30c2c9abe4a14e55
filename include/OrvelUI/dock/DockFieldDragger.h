#pragma once

#include <OrvelUI/dock/DockArea.h>
#include <OrvelUI/dock/DockDragger.h>

namespace GAX::Dock
{

/// Drags the splitter of an edge field. Near the frame's edge the bar snaps to it, and a drop there minimises the
/// field. Track it in relative coordinates.
class ORVELUI_API FieldDragger : public Dragger
{
public:
    /// The positions are across the splitter, in the field's client coordinates.
    FieldDragger(Field& field, int nStart, int nMinimum, int nMaximum);

protected:
    void OnMove(CPoint point) override;
    void OnDrop() override;
    CRect GetDragRect() override;

private:
    /// At the left and the top, a larger position makes the field thicker.
    bool GrowsForwards() const;

    Field* m_pField;
    int m_nStart;
    int m_nMinimum;
    int m_nMaximum;
    int m_nOffset = 0;
};

} // namespace GAX::Dock
