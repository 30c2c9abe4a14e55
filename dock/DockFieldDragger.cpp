#include <OrvelUI/dock/DockFieldDragger.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>

namespace GAX::Dock
{

void Field::TrackSplitter(CPoint point)
{
    const auto inField = [this](CRect rect) {
        m_pFarm->GetMainFrameWnd()->MapWindowPoints(this, &rect);
        return rect;
    };
    const CRect farm = inField(m_pFarm->GetRect());
    const CRect workspace = inField(m_pFarm->GetWorkspaceRect());
    const int nSplitter = GetSplitterLength();

    if (m_edge == EdgeLeft)
        FieldDragger(*this, point.x, farm.left, farm.right - nSplitter).Track(true);
    else if (m_edge == EdgeTop)
        FieldDragger(*this, point.y, farm.top, workspace.bottom - nSplitter).Track(true);
    else if (m_edge == EdgeRight)
        FieldDragger(*this, point.x, workspace.left + nSplitter, farm.right - nSplitter).Track(true);
    else if (KT_VERIFY(m_edge == EdgeBottom))
        FieldDragger(*this, point.y, workspace.top + nSplitter, farm.bottom - nSplitter).Track(true);
}

FieldDragger::FieldDragger(Field& field, int nStart, int nMinimum, int nMaximum)
    : Dragger(field, field.m_pFrame), m_pField(&field), m_nStart(nStart), m_nMinimum(nMinimum), m_nMaximum(nMaximum)
{
}

bool FieldDragger::GrowsForwards() const
{
    return m_pField->GetEdge() == EdgeLeft || m_pField->GetEdge() == EdgeTop;
}

void FieldDragger::OnMove(CPoint point)
{
    int nPosition = std::max(m_nMinimum, std::min<int>(m_pField->IsHorz() ? point.y : point.x, m_nMaximum));
    const int nShut = GrowsForwards() ? m_nMinimum : m_nMaximum;
    if (std::abs(nPosition - nShut) < m_pField->GetMinimumGap())
        nPosition = nShut;
    m_nOffset = nPosition - m_nStart;
}

CRect FieldDragger::GetDragRect()
{
    return BarAt(m_pField->GetClientRect(), m_nStart + m_nOffset, m_pField->IsHorz());
}

void FieldDragger::OnDrop()
{
    if (!KT_VERIFY(IsFrameEdge(m_pField->GetEdge())))
        return;

    const int nHeight = m_pField->GetHeight() + (GrowsForwards() ? m_nOffset : -m_nOffset);
    if (nHeight >= m_pField->GetLeastOpenHeight())
        m_pField->SetHeight(nHeight, true);
    else
        m_pField->GetFarm()->Minimize(m_pField, true);
}

} // namespace GAX::Dock
