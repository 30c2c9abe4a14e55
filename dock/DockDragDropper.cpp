#include <OrvelUI/dock/DockDragDropper.h>

#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>

namespace GAX::Dock
{
namespace
{

/// The field that a window is, or that it is the frame of.
Field* FieldOf(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (const auto* pFrame = dynamic_cast<Frame*>(pWnd))
        return pFrame->GetField();
    return dynamic_cast<Field*>(pWnd);
}

/// Moves the corner of a frame of that size so that the frame lies against a side of a rectangle.
void SetBeside(CPoint& corner, CSize size, const CRect& rect, int nSide)
{
    if (nSide == EdgeLeft || nSide == EdgeRight)
        corner.x = nSide == EdgeLeft ? rect.left - size.cx : rect.right;
    else if (nSide == EdgeTop || nSide == EdgeBottom)
        corner.y = nSide == EdgeTop ? rect.top - size.cy : rect.bottom;
}

/// The same, so that the frame and the rectangle have that side in line.
void SetInLine(CPoint& corner, CSize size, const CRect& rect, int nSide)
{
    if (nSide == EdgeLeft || nSide == EdgeRight)
        corner.x = nSide == EdgeLeft ? rect.left : rect.right - size.cx;
    else if (nSide == EdgeTop || nSide == EdgeBottom)
        corner.y = nSide == EdgeTop ? rect.top : rect.bottom - size.cy;
}

} // namespace

DragDropper::DragDropper(Farm& farm, CWnd& tracked, DragSource& source, CPoint start, CFrameWnd* pFrame)
    : Dragger(tracked, pFrame), m_pFarm(&farm), m_pSource(&source), m_rectSource(source.GetRect()), m_ptStart(start),
      m_ptDrag(GetMousePosition() - CSize(start))
{
    CRect rect = m_rectSource;
    rect.InflateRect(0, 0, Frame::GetTotalFrameSizeX(), Frame::GetTotalFrameSizeY());
    source.SetRect(rect);
}

void DragDropper::Track()
{
    const DragEnd end = Dragger::Track(false);
    if ((end == DragEnd::Cancelled || end == DragEnd::Interrupted) && IsSourceInFarm())
        m_pSource->SetRect(m_rectSource);
}

bool DragDropper::IsSourceInFarm() const
{
    struct Finder : Visitor
    {
        void VisitDragSource(DragSource& source) override { bFound |= &source == pWanted; }

        const DragSource* pWanted = nullptr;
        bool bFound = false;
    } finder;

    finder.pWanted = m_pSource;
    m_pFarm->Traverse(finder);
    return finder.bFound;
}

void DragDropper::OnMove(CPoint point)
{
    m_ptDrag = point - CSize(m_ptStart);
    m_hit = {};
    if (::GetAsyncKeyState(VK_CONTROL) < 0 || !IsSourceInFarm() || FindTarget(point))
        return;

    m_hit = {};
    SnapToFrames();
}

bool DragDropper::FindTarget(CPoint point)
{
    if (m_pFarm->HitTestFixedEdges(point, m_hit))
        return true;

    for (HWND hWnd = ::WindowFromPoint(point); hWnd; hWnd = ::GetParent(hWnd))
    {
        // Another farm's field would take a pane that this one goes on owning.
        Field* pField = FieldOf(hWnd);
        if (!pField || pField->GetFarm() != m_pFarm)
            continue;
        if (pField->GetRootPaddock() == m_pSource)
            return false;

        try
        {
            CPoint ptClient = point;
            pField->ScreenToClient(&ptClient);
            return pField->GetRootPaddock()->HitTest(ptClient, m_hit);
        }
        catch (...)
        {
            // A host's area that fails is no target, and no reason to abandon the drag.
            m_hit = {};
        }
    }
    return false;
}

void DragDropper::SnapToFrames()
{
    const CPoint ptTitle(m_ptDrag.x, m_ptDrag.y - m_pFarm->GetRenderer()->GetTitleLength());
    if (CRect rectOther; m_pFarm->HitTestStickyEdges(ptTitle, *m_pSource, m_hit, rectOther))
    {
        const CSize size = m_pFarm->GetDropSize(*m_pSource);
        SetBeside(m_ptDrag, size, rectOther, m_hit.nCode);
        SetInLine(m_ptDrag, size, rectOther, m_hit.nSecondaryCode);
    }
}

CRect DragDropper::GetFloatingRect() const
{
    return {m_ptDrag, m_pFarm->GetDropSize(*m_pSource)};
}

CRect DragDropper::GetDragRect()
{
    CRect rect;
    if (!IsSourceInFarm())
        return rect;

    if (!m_hit.pTarget)
    {
        rect = GetFloatingRect();
        Frame::AdjustWindowRect(rect);
    }
    else if (m_hit.pTarget->CanAcceptDrop(m_hit.nCode, *m_pSource))
        m_hit.pTarget->GetDragRect(m_hit.nCode, m_pSource->GetRect().Size(), rect);
    else
    {
        rect = m_pSource->GetRect();
        ::MapWindowPoints(HandleOf(m_pSource->GetOwnerWnd()), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

void DragDropper::OnDrop()
{
    if (!IsSourceInFarm())
        return;

    // There may have been no move at all, and the target of the last one may be gone.
    OnMove(GetMousePosition());
    if (!m_hit.pTarget)
        FloatSource();
    else if (m_hit.pTarget->CanAcceptDrop(m_hit.nCode, *m_pSource))
        m_hit.pTarget->AcceptDrop(m_hit.nCode, *m_pSource);

    m_pFarm->CleanUp();
    m_pFarm->UpdateLayout();
    m_pFarm->Validate();
}

void DragDropper::FloatSource()
{
    const CRect rect = GetFloatingRect();
    const bool bFromFlyout = m_pSource->GetField() && m_pSource->GetField()->IsFlying();
    // Hiding the flyout deletes its areas. A pane survives it, and so leaves its ghost in the edge field.
    const bool bIsArea = dynamic_cast<Area*>(m_pSource) != nullptr;
    if (bFromFlyout && !bIsArea)
        m_pFarm->HideFlyout();

    Frame* pFrame = m_pFarm->FactoryCreateFrame();
    if (!pFrame || !pFrame->Create(rect))
        return;

    Paddock& root = *pFrame->GetField()->GetRootPaddock();
    m_pSource->CloneIntoPaddock(root, nullptr, nullptr);
    root.GatherIntoOneShed();
    pFrame->ShowWindow(SW_SHOW);
    if (bFromFlyout && bIsArea)
        m_pFarm->HideFlyout();
}

} // namespace GAX::Dock
