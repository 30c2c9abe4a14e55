/*
 * Keeps a tree of boxes inside one window and gives them coordinates, drawing, mouse, keys and
 * focus. Hit tests, keys and WM commands go down to the children, while mouse events, the cursor
 * and plain commands that a box leaves alone climb to its parent, with points moved into the
 * parent's coordinates on the way. Capture, focus and mouse-over are held by the window, which a
 * box reaches through its owner link. The window empties that link when it is destroyed, so the
 * owner is tested before it is used.
 */
#include <OrvelUI/foundation/Box.h>

#include <OrvelUI/foundation/BoxWnd.h>

#include <OrvelFramework/DC.h>

namespace GAX
{
namespace
{
/// What the first child answers that answers anything.
template <class Node, class Question>
auto AskChildren(Node& box, Question ask) -> decltype(ask(box))
{
    // Children are asked in sibling order, so where two overlap the earlier one is hit.
    for (Node* pChild = box.GetChild(); pChild; pChild = pChild->GetRightSibling())
    {
        if (const auto answer = ask(*pChild))
            return answer;
    }
    // This is nullptr or false, so callers can test the result directly.
    return {};
}
} // namespace

Box::~Box()
{
    // The window may still hold this box as root, focus, mouse-over or capture, and has to forget
    // it first.
    if (BoxWnd* pOwner = Owner())
        pOwner->OnBoxDeleted(*this);
    // Done here, so that the children go while their parent is still a box.
    Detach();
    DeleteChildren();
}

void Box::Create(Box& parent)
{
    // Going under itself or one of its own descendants would close the tree into a ring.
    if (&parent == GetParent() || &parent == this || IsParentOf(&parent))
        return;
    Detach();
    parent.AddChild(this);
    // Only this box takes the link; boxes already beneath it keep the one they have.
    m_pOwnerLink = parent.m_pOwnerLink;
}

void Box::SetOwnerWnd(BoxWnd& wnd)
{
    m_pOwnerLink = wnd.m_pLink;
}

bool Box::Shows(CPoint pt) const
{
    return m_bVisible && GetLocalRect().PtInRect(pt + m_offset);
}

Box* Box::HitTest(CPoint pt)
{
    if (!Shows(pt))
        return nullptr;
    // The child's offset comes off at each level: the point (30, 35) becomes (20, 30) for a child
    // at offset (10, 5).
    Box* pHit = AskChildren(*this, [pt](Box& child) { return child.HitTest(pt - child.GetParentOffset()); });
    return pHit ? pHit : this;
}

const Box* Box::HitTest(CPoint pt) const
{
    if (!Shows(pt))
        return nullptr;
    const Box* pHit =
        AskChildren(*this, [pt](const Box& child) { return child.HitTest(pt - child.GetParentOffset()); });
    return pHit ? pHit : this;
}

CSize Box::GetAncestorOffset(const Box* pAncestor) const
{
    CSize sum;
    // A null ancestor, or one that is not above this box, sums up to the top, with the root's own
    // offset included.
    for (const Box* pBox = this; pBox && pBox != pAncestor; pBox = pBox->GetParent())
        sum += pBox->GetParentOffset();
    return sum;
}

CSize Box::GetAncestorOffsetDev(const Box* pAncestor) const
{
    CSize sum;
    // Adds up the plain corners of the rectangles, without whatever else GetParentOffset takes
    // into account.
    for (const Box* pBox = this; pBox && pBox != pAncestor; pBox = pBox->GetParent())
        sum += CSize(pBox->m_rect.TopLeft());
    return sum;
}

CSize Box::GetScreenOffset() const
{
    if (!HandleOf(Owner()))
        return {};
    CPoint pt = GetAncestorOffset(nullptr);
    Owner()->ClientToScreen(&pt);
    return CSize(pt);
}

void Box::Draw(CDC& dc) const
{
    if (!m_bVisible)
        return;
    CRect rcClip;
    dc.GetClipBox(&rcClip);
    // m_rect is in the parent's coordinates, so this test and the clipping have to come before the
    // origin moves.
    if ((rcClip & m_rect).IsRectEmpty())
        return;

    // Puts clip and origin back on return, so that the next sibling starts from the parent's state
    // again.
    const ScopedSaveDC saved(dc);
    dc.IntersectClipRect(m_rect);
    dc.SetViewportOrg(dc.GetViewportOrg() + GetParentOffset());
    OnDraw(dc);
}

void Box::OnDraw(CDC& dc) const
{
    for (const Box* pChild = GetChild(); pChild; pChild = pChild->GetRightSibling())
        pChild->Draw(dc);
}

void Box::InvalidateRect(CRect rect)
{
    LocalToAncestor(rect, nullptr);
    if (BoxWnd* pOwner = Top()->Owner())
        pOwner->InvalidateRect(rect);
}

// The caller gives the context back through ReleaseDC. The answer is null while the owner has no
// window.
CDC* Box::GetDC()
{
    CDC* pDC = HandleOf(Owner()) ? Owner()->GetDC() : nullptr;
    if (!pDC)
        return nullptr;
    CRgn clip;
    // A clip region is taken in device units, which the viewport origin does not shift.
    clip.CreateRectRgnIndirect(GetRectAsAncestorDev(nullptr));
    pDC->SetViewportOrg(CPoint(GetAncestorOffset(nullptr)));
    // The context keeps a copy of the region, so the local one may go.
    pDC->SelectClipRgn(&clip);
    return pDC;
}

void Box::ReleaseDC(CDC* pDC)
{
    if (!pDC || !Owner())
        return;
    pDC->SelectClipRgn(nullptr);
    Owner()->ReleaseDC(pDC);
}

void Box::SetCapture()
{
    if (BoxWnd* pOwner = Owner())
        pOwner->SetChildCapture(this);
}

void Box::ReleaseCapture()
{
    if (BoxWnd* pOwner = Owner())
        pOwner->SetChildCapture(nullptr);
}

bool Box::IsCaptured() const
{
    return Owner() && Owner()->GetChildCapture() == this;
}

bool Box::IsMouseOver() const
{
    return Owner() && Owner()->GetMouseOver() == this;
}

void Box::OnLButtonDown(UINT nFlags, CPoint pt)
{
    if (Box* pParent = GetParent())
        pParent->OnLButtonDown(nFlags, pt + GetParentOffset());
}

void Box::OnRButtonDown(UINT nFlags, CPoint pt)
{
    if (Box* pParent = GetParent())
        pParent->OnRButtonDown(nFlags, pt + GetParentOffset());
}

void Box::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    if (Box* pParent = GetParent())
        pParent->OnLButtonDblClk(nFlags, pt + GetParentOffset());
}

void Box::OnMouseMove(UINT nFlags, CPoint pt)
{
    // A box that has the capture keeps the moves to itself.
    if (Box* pParent = GetParent(); pParent && !IsCaptured())
        pParent->OnMouseMove(nFlags, pt + GetParentOffset());
}

void Box::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (Box* pParent = GetParent(); pParent && !IsCaptured())
        pParent->OnMouseWheel(nFlags, zDelta, pt + GetParentOffset());
}

HICON Box::GetCursorAndHint(CPoint pt, CString& strHint) const
{
    const Box* pParent = GetParent();
    return pParent ? pParent->GetCursorAndHint(pt + GetParentOffset(), strHint) : nullptr;
}

void Box::SetFocus()
{
    // If no box up to the root can have the focus, pBox ends as null and the window's focus is
    // cleared.
    Box* pBox = this;
    while (pBox && !pBox->CanHaveFocus())
        pBox = pBox->GetParent();
    if (BoxWnd* pOwner = Owner())
        pOwner->SetChildFocus(pBox);
}

bool Box::HasFocus() const
{
    return Owner() && Owner()->GetChildFocus() == this;
}

bool Box::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The box itself has no use for the key here; the first child that handles it ends the search.
    return AskChildren(*this, [=](Box& child) { return child.OnKeyDown(nChar, nRepCnt, nFlags); });
}

bool Box::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    return AskChildren(*this, [=](Box& child) { return child.OnKeyUp(nChar, nRepCnt, nFlags); });
}

bool Box::OnWMCommand(UINT nID)
{
    return AskChildren(*this, [nID](Box& child) { return child.OnWMCommand(nID); });
}

void Box::OnCommand(int nCommand)
{
    if (Box* pParent = GetParent())
        pParent->OnCommand(nCommand);
}
} // namespace GAX
