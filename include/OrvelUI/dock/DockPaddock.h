#pragma once

#include <OrvelUI/dock/DockArea.h>

#include <list>
#include <optional>
#include <vector>

namespace GAX::Dock
{

/// Shares a rectangle among sheds and further paddocks, one after the other with splitters between them. A paddock in
/// a paddock runs across it. It owns its children and has no window.
class ORVELUI_API Paddock : public Area
{
public:
    struct Child
    {
        Area* pArea;
        /// The extent along the paddock, in pixels.
        double dSize;
        /// The next layout pass must not collapse this child for want of room.
        bool bLock;
    };
    using Children = std::list<Child>;

    /// The gap after one visible child, as the last layout pass left it. Gap -1 is the place before the first.
    struct SplitterRecord
    {
        Area* pArea;
        bool bNoSplitter;
        /// Where the child ends and the splitter begins.
        int nEnd;
    };

    Paddock() = default;
    /// The root of a field.
    explicit Paddock(Field& field) : Area(&field) {}
    ~Paddock() override;

    /// Whether the children are stacked from top to bottom.
    bool IsVert() const { return m_bVertical; }
    void SetVert(bool bVertical) { m_bVertical = bVertical; }

    // ---- Children

    /// Takes ownership of an area and inserts it before a child, or at the end. A size of 0 by 0 stands for a default
    /// size, and is never locked.
    void AddChild(Area& area, Area* pBefore, const CSize& size, bool bLock);
    /// The area becomes the caller's, and is not told.
    void RemoveChild(Area& area);
    /// Moves one child in front of another, and locks it.
    void MoveChild(Area& area, Area& before);
    void LockChild(Area& area);
    /// The children become the caller's.
    void ClearAllChildren();

    /// The entry that many steps from the first; a negative number counts backwards, through the end position.
    Children::iterator GetChild(int nIndex);
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    /// These two describe the last layout pass.
    int GetVisibleChildCount() const { return m_nVisibleChildren; }
    Area* GetNextVisible(const Area& area) const;

    /// False only for a collapsed shed.
    static bool IsAreaExpanded(const Area* pArea);
    /// Expands or collapses a child, without a layout pass.
    void OpenShed(Shed* pShed, bool bOpen);
    /// Puts the children in this paddock's place in its parent, and deletes this paddock.
    void ShuffleUp();

    // ---- Area

    void Accept(Visitor& visitor) override { visitor.VisitPaddock(*this); }
    void Traverse(Visitor& visitor) override;
    void AssertOk() const override;
    void OnMinimize(bool bMinimised) override;
    bool IsDragFrame() const override { return true; }
    bool IsVisible() const override;
    void SetParentPaddock(Paddock* pParent) override;
    void SetSaveId(int* pIds) override;

    bool IsFixedSize(bool) const override { return false; }
    void SetBestSize(const CSize& size) override;
    CSize GetMinimumSize() const override { return GetPaddockSize(SizeMinimum); }
    CSize GetBestSize() const override { return GetPaddockSize(SizeBest); }
    CSize GetDreamSize() const override { return GetPaddockSize(SizeDream); }

    /// When the minimum sizes do not fit in a rectangle that is taller than wide, sheds collapse until they do.
    void UpdateLayout() override;
    /// Dissolves paddocks that have fewer than two children. Always false.
    bool CleanUp() override;
    bool GetProperties(IClassProperty* pNode) const override;
    bool SetProperties(IClassProperty* pNode) override;

    // ---- Splitters and drops. The codes are the numbers of gaps.

    void CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize) override;
    void MovePanesIntoShed(Shed& dest, const Pane* pBefore) override;
    bool HitTest(CPoint point, HitTestResult& result) override;
    HICON GetCursor(CPoint point) const override;
    bool CanAcceptDrop(int nGap, DragSource& source) const override;
    void AcceptDrop(int nGap, DragSource& source) override;
    void GetDragRect(int nGap, const CSize& size, CRect& rect) override;
    /// Lets the user drag the splitter at a point, if there is one.
    virtual void DragStart(CPoint point);
    void DrawSplitters(CDC& dc);

protected:
    /// The part of a size that lies along the paddock.
    int GetDimension(const CSize& size) const { return m_bVertical ? size.cy : size.cx; }
    /// What all the children ask for together, visible or not, without splitters.
    CSize GetPaddockSize(int nKind) const;
    void SetVisibleChildCount(int nCount) { m_nVisibleChildren = nCount; }
    Children::iterator FindChild(const Area& area);
    /// The shed that gives way first when room is short, or the end position.
    Children::iterator GetNextAutoCollapse();
    /// The visible child before or after a gap, or null.
    Area* GetAdjacentArea(int nGap, bool bAfter) const;

private:
    friend class DragDropper;
    friend class Farm;
    friend class Field;
    friend class Shed;

    /// The children as they are now, for a walk during which they may leave.
    std::vector<Area*> GetChildAreas() const;
    void DeleteChildren();
    void ReopenAutoClosedSheds();
    std::vector<Child*> CountVisibleChildren();
    void OverlayChildren(const std::vector<Child*>& visible);
    bool ArrangeChildren(const std::vector<Child*>& visible);
    bool CollapseNextShed();
    void ReadChild(IClassProperty& node);
    /// For a flyout's content that comes to float: sheds lie over each other there, and hide all but one. The emptied
    /// sheds stay until CleanUp.
    void GatherIntoOneShed();

    int GetLastGap() const { return static_cast<int>(m_splitters.size()) - 1; }
    bool HasExpandedChildren() const { return std::ssize(m_splitters) > m_nCollapsedChildren; }
    bool HasSplitter(int nGap) const;
    /// A bar as thick as a splitter, whether or not the gap has one.
    CRect GetGapRect(int nGap) const;
    std::optional<int> FindSplitter(CPoint point) const;
    /// After the splitter between two children has been dragged.
    void HoldOtherSplitters(const Area& left, const Area& right);
    bool HitGap(int nGap, HitTestResult& result);
    bool HitTestOutside(HitTestResult& result);
    /// Turns a hit at either end of a child into one on the gap there.
    bool HitBesideChild(int nGapBefore, HitTestResult& result);

    Children m_children;
    std::vector<SplitterRecord> m_splitters;
    int m_nVisibleChildren = 0;
    int m_nCollapsedChildren = 0;
    int m_nLayoutDepth = 0; ///< How many passes are waiting for this one, each having collapsed a shed.
    bool m_bVertical = false;
};

} // namespace GAX::Dock
