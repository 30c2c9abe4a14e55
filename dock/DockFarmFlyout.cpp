// The farm's one flyout, which borrows the content of a minimised field.

#include <OrvelUI/dock/DockFarm.h>

#include "DockWindows.h"

#include "DockGeometry.h"

#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFlyoutFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/foundation/AnimatedWindow.h>

namespace GAX::Dock
{
namespace
{

void MoveContent(const Field& from, const Field& to)
{
    from.GetRootPaddock()->CloneIntoPaddock(*to.GetRootPaddock(), nullptr, nullptr);
}

/// Hands a flying field's content back, and answers the edge field that it came from, or null if that is missing.
Field* ReturnContent(Field& flying)
{
    Field* pHome = flying.GetFarm()->GetField(OppositeEdge(flying.GetEdge()));
    if (pHome)
    {
        pHome->ForceShow(false);
        MoveContent(flying, *pHome);
    }

    // Ghosts would let their panes dock again into a flyout that is about to be destroyed.
    flying.ClearPaddock(true);
    return pHome;
}

bool IsAtEdge(const FlyoutFrame* pFlyout)
{
    return pFlyout && IsFrameEdge(pFlyout->GetField()->GetEdge());
}

} // namespace

void Farm::SetFlyoutStyle(DWORD dwStyle)
{
    m_dwFlyoutStyle = dwStyle & kAnimationStyles;
}

void Farm::AutoFlyout(Field* pField, bool bImmediate)
{
    struct PaneActivate : Visitor
    {
        void VisitShed(Shed& shed) override { shed.OnActivate(true); }
    } activate;

    HideFlyout();
    if (!pField || !IsFrameEdge(pField->GetEdge()))
        return;

    auto* pFlyout = new FlyoutFrame(*this);
    if (!pFlyout->Create(StripAlong(pField->GetWindowRect(), pField->GetEdge(), pField->ResolveSavedHeight())))
        return;
    m_pFlyout = pFlyout;

    // At the opposite edge, the flying field has its gripper where the minimised field's was, under the mouse.
    Field& flying = *pFlyout->GetField();
    flying.SetEdge(OppositeEdge(pField->GetEdge()));
    flying.GetRootPaddock()->SetVert(true);
    MoveContent(*pField, flying);
    pField->ForceShow(true);
    MoveOntoItself(pFlyout);

    Traverse(activate);
    flying.UpdateLayout();
    pFlyout->Show(bImmediate, m_dwFlyoutStyle);
    CleanUp();
    UpdateLayout();
}

void Farm::HideFlyout()
{
    if (!IsAtEdge(m_pFlyout))
        return;

    // Forgotten first, since the panes hear of their move and may call back.
    FlyoutFrame& flyout = *std::exchange(m_pFlyout, nullptr);
    flyout.Hide(m_dwFlyoutStyle);
    Minimize(ReturnContent(*flyout.GetField()), true);
    CleanUp();
    UpdateLayout();
}

void Farm::RedockFlyout()
{
    if (!IsAtEdge(m_pFlyout))
        return;

    FlyoutFrame& flyout = *std::exchange(m_pFlyout, nullptr);
    Field* pHome = ReturnContent(*flyout.GetField());
    flyout.DestroyWindow();
    CleanUp();
    UpdateLayout();
    Minimize(pHome, false);
}

void Farm::ForceShowFlyout(bool bForce)
{
    EnablePopupAutoHide(!bForce);
}

void Farm::EnablePopupAutoHide(bool bEnable)
{
    if (m_pFlyout)
        m_pFlyout->EnableAutoHide(bEnable);
}

} // namespace GAX::Dock
