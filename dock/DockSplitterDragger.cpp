/*
 * Drags the bar between two neighbouring children of a paddock: each move limits the shift that
 * the drag rectangle shows, and only the drop writes it to both children.
 */
#include <OrvelUI/dock/DockSplitterDragger.h>

namespace GAX::Dock
{

SplitterDragger::SplitterDragger(int nStart, Paddock::Child& left, Paddock::Child& right, bool bVertical)
    : Dragger(*left.pArea->GetOwnerWnd(), nullptr), m_pLeft(&left), m_pRight(&right), m_bVertical(bVertical),
      m_nLeftMinimum(Along(left.pArea->GetMinimumSize())), m_nRightMinimum(Along(right.pArea->GetMinimumSize())),
      m_nStart(nStart)
{
}

void SplitterDragger::OnMove(CPoint point)
{
    // Stays 0 if either child has a fixed size, and the drop then changes nothing.
    m_nDelta = 0;
    if (m_pLeft->pArea->IsFixedSize(true) || m_pRight->pArea->IsFixedSize(true))
        return;

    // The limits cross when room is short, and then the left child's minimum wins.
    const int nLeast = m_nLeftMinimum - static_cast<int>(m_pLeft->dSize);
    const int nMost = static_cast<int>(m_pRight->dSize) - m_nRightMinimum;
    // With 100 on the left, 80 on the right and minimums of 30 and 50, the limits are -70 and 30,
    // so a pull of 60 gives 30.
    m_nDelta = std::max(nLeast, std::min(Along(CSize(point)) - m_nStart, nMost));
}

CRect SplitterDragger::GetDragRect()
{
    return BarAt(m_pLeft->pArea->GetParentPaddock()->GetRect(), m_nStart + m_nDelta, m_bVertical);
}

void SplitterDragger::OnDrop()
{
    if (m_nDelta == 0)
        return;

    // Opposite shifts keep the sum of the two sizes.
    Resize(*m_pLeft, m_nDelta);
    Resize(*m_pRight, -m_nDelta);
}

void SplitterDragger::Resize(Paddock::Child& child, int nDelta) const
{
    child.dSize += nDelta;

    // Layout passes start from the best sizes, not from the entries.
    CSize best = child.pArea->GetBestSize();
    (m_bVertical ? best.cy : best.cx) = static_cast<int>(child.dSize);
    child.pArea->SetBestSize(best);
}

} // namespace GAX::Dock
