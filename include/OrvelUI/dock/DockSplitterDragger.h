#pragma once

#include <OrvelUI/dock/DockDragger.h>
#include <OrvelUI/dock/DockPaddock.h>

namespace GAX::Dock
{

/// Drags the splitter between two children of a paddock, as far as their minimum sizes allow. Track it in relative
/// coordinates, and lay the paddock out afterwards.
class ORVELUI_API SplitterDragger : public Dragger
{
public:
    /// `nStart` is the mouse's position along the paddock. The entries must stay in the paddock until the drag is over.
    SplitterDragger(int nStart, Paddock::Child& left, Paddock::Child& right, bool bVertical);

protected:
    void OnMove(CPoint point) override;
    void OnDrop() override;
    CRect GetDragRect() override;

private:
    int Along(CSize size) const { return m_bVertical ? size.cy : size.cx; }
    void Resize(Paddock::Child& child, int nDelta) const;

    Paddock::Child* m_pLeft;
    Paddock::Child* m_pRight;
    bool m_bVertical;
    int m_nLeftMinimum;
    int m_nRightMinimum;
    int m_nStart;
    int m_nDelta = 0;
};

} // namespace GAX::Dock
