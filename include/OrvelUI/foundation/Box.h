#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTTree.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/String.h>

#include <memory>

class CDC;

namespace GAX
{
class BoxWnd;

/// A rectangle without a window that draws itself and takes input. Boxes form a tree inside one BoxWnd, and each owns
/// its children. Mouse input bubbles up from the box under the cursor; keys and commands go down from the root.
///
/// A box's rectangle is in its parent's local coordinates, the root's in the window's client area. Its own local
/// coordinates start at the rectangle's corner moved by the offset, so the offset scrolls its content. All points are
/// local unless a name says otherwise. Without a window, what needs one does nothing and answers false or null.
class ORVELUI_API Box : public KTTree<Box>
{
public:
    Box() = default;
    /// A copy has the same rectangle, offset, visibility and window, but no place in the tree and no children.
    Box(const Box&) = default;
    Box& operator=(const Box&) = default;
    ~Box() override;

    /// Makes this the parent's last child, in the window that the parent has now: so build a tree after its window.
    virtual void Create(Box& parent);
    void SetParent(Box& parent) { Create(parent); }
    void SetOwnerWnd(BoxWnd& wnd);
    /// Whether the other box is a descendant of this one.
    bool IsChild(const Box& other) const { return IsParentOf(&other); }

    // ---- Place. The setters do not repaint.

    const CRect& GetRect() const { return m_rect; }
    virtual void SetRect(const CRect& rect) { m_rect = rect; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    const CSize& GetOffset() const { return m_offset; }
    void SetOffset(const CSize& offset) { m_offset = offset; }
    /// The box's size at the local origin.
    CRect GetLocalRect() const { return {CPoint(), m_rect.Size()}; }
    void GetLocalRect(CRect& rect) const { rect = GetLocalRect(); }

    /// The deepest visible box at a point, or null. Of overlapping children the earlier one wins.
    virtual Box* HitTest(CPoint pt);
    const Box* HitTest(CPoint pt) const;

    // ---- Coordinates. A null ancestor stands for the window's client area; the Dev forms leave the offsets out.

    CSize GetParentOffset() const { return CSize(m_rect.TopLeft()) + m_offset; }
    CSize GetAncestorOffset(const Box* pAncestor) const;
    CSize GetAncestorOffsetDev(const Box* pAncestor) const;
    CSize GetDescendantOffset(const Box& descendant) const { return -descendant.GetAncestorOffset(this); }

    void LocalToAncestor(CPoint& pt, const Box* pAncestor) const { pt += GetAncestorOffset(pAncestor); }
    void LocalToAncestor(CRect& rect, const Box* pAncestor) const { rect += GetAncestorOffset(pAncestor); }
    void LocalToAncestorDev(CPoint& pt, const Box* pAncestor) const { pt += GetAncestorOffsetDev(pAncestor); }
    void LocalToAncestorDev(CRect& rect, const Box* pAncestor) const { rect += GetAncestorOffsetDev(pAncestor); }
    void AncestorToLocal(CPoint& pt, const Box* pAncestor) const { pt -= GetAncestorOffset(pAncestor); }
    void AncestorToLocal(CRect& rect, const Box* pAncestor) const { rect -= GetAncestorOffset(pAncestor); }
    void LocalToDescendant(CPoint& pt, const Box& descendant) const { pt += GetDescendantOffset(descendant); }
    void LocalToDescendant(CRect& rect, const Box& descendant) const { rect += GetDescendantOffset(descendant); }
    void LocalToScreen(CPoint& pt) const { pt += GetScreenOffset(); }
    void LocalToScreen(CRect& rect) const { rect += GetScreenOffset(); }
    void ScreenToLocal(CPoint& pt) const { pt -= GetScreenOffset(); }
    void ScreenToLocal(CRect& rect) const { rect -= GetScreenOffset(); }

    /// The local rectangle, which the box's own offset moves too.
    CRect GetRectAsAncestor(const Box* pAncestor) const { return GetLocalRect() + GetAncestorOffset(pAncestor); }
    CRect GetRectAsAncestorDev(const Box* pAncestor) const { return GetLocalRect() + GetAncestorOffsetDev(pAncestor); }

    // ---- Painting

    /// Calls OnDraw, clipped to the box and in its coordinates. The context comes in the parent's.
    virtual void Draw(CDC& dc) const;
    /// The base draws the children, first to last.
    virtual void OnDraw(CDC& dc) const;

    /// The local rectangle: for a box with an offset that is not all that it shows.
    void Invalidate() { InvalidateRect(GetLocalRect()); }
    void InvalidateRect(CRect rect);

    /// For drawing at once, in local coordinates. Hand it back with ReleaseDC.
    CDC* GetDC();
    void ReleaseDC(CDC* pDC);

    // ---- The mouse. Only a box with the capture is told of a button's release.

    void SetCapture();
    /// Releases the capture, whichever box of the window has it.
    void ReleaseCapture();
    bool IsCaptured() const;
    bool IsMouseOver() const;

    // The base passes these to the parent; moves and the wheel only while this box does not have the capture.
    virtual void OnLButtonDown(UINT nFlags, CPoint pt);
    virtual void OnRButtonDown(UINT nFlags, CPoint pt);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint pt);
    virtual void OnMouseMove(UINT nFlags, CPoint pt);
    virtual void OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    virtual void OnLButtonUp(UINT /*nFlags*/, CPoint /*pt*/) {}
    virtual void OnRButtonUp(UINT /*nFlags*/, CPoint /*pt*/) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}
    virtual void OnMouseHover() {}
    /// The capture was taken away; ReleaseCapture does not call this.
    virtual void OnCaptureLost() {}

    /// The cursor, null for the arrow, and a text for the main frame's status bar. The base asks the parent.
    virtual HICON GetCursorAndHint(CPoint pt, CString& strHint) const;
    /// Empty for no tip. Set `bCentre` to have it centred below the box.
    virtual CString GetTooltipText(CPoint /*pt*/, bool& /*bCentre*/) const { return {}; }

    // ---- The keyboard and commands

    virtual bool CanHaveFocus() const { return false; }
    /// Gives the focus to the nearest box from this one up that can have it, or else to none.
    void SetFocus();
    bool HasFocus() const;
    virtual void OnFocusChanged(bool /*bHasFocus*/) {}

    // The base offers these to the children until one answers true.
    virtual bool OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual bool OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual bool OnWMCommand(UINT nID);

    /// How a box tells its ancestors of something. The base passes it to the parent.
    virtual void OnCommand(int nCommand);

private:
    // Create does this, and hands the window on too.
    using KTTree::AddChild;

    BoxWnd* Owner() const { return m_pOwnerLink ? *m_pOwnerLink : nullptr; }
    CSize GetScreenOffset() const;
    bool Shows(CPoint pt) const;

    CRect m_rect;
    bool m_bVisible = true;
    std::shared_ptr<BoxWnd* const> m_pOwnerLink; ///< The window object clears it when it goes.
    CSize m_offset;
};
} // namespace GAX
