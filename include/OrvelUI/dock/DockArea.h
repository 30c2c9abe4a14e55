#pragma once

// What the nodes of a dock layout have in common. The tree is: a farm, its fields, one root paddock in each field,
// paddocks and sheds in paddocks, and panes in sheds.

#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

#include <vector>

class IClassProperty;

namespace GAX::Dock
{

class Area;
class DragTarget;
class Farm;
class Field;
class Paddock;
class Pane;
class Renderer;
class Shed;
struct Visitor;

/// The side of the main frame at which a field lies. Hit tests use the same codes for the sides of their target, and
/// layouts store them.
using FieldEdge = int;
inline constexpr FieldEdge EdgeNone = 4096; ///< A field in a frame of its own; as a hit code, the centre.
inline constexpr FieldEdge EdgeLeft = 4097;
inline constexpr FieldEdge EdgeTop = 4098;
inline constexpr FieldEdge EdgeRight = 4099;
inline constexpr FieldEdge EdgeBottom = 4100;
/// The hit code of a shed's strip of tabs.
inline constexpr int HitTabStrip = 4101;

constexpr bool IsFrameEdge(FieldEdge edge)
{
    return edge >= EdgeLeft && edge <= EdgeBottom;
}

/// EdgeNone for anything but the four sides.
constexpr FieldEdge OppositeEdge(FieldEdge edge)
{
    return IsFrameEdge(edge) ? EdgeLeft + (edge - EdgeLeft + 2) % 4 : EdgeNone;
}

/// The three sizes that a node asks for: the least it works in, the one it prefers, and the largest it can use.
enum SizeKind : int
{
    SizeMinimum = 0,
    SizeBest = 1,
    SizeDream = 2
};

/// Where a drop would land.
struct HitTestResult
{
    /// Null with an edge code leaves the decision to the parent paddock.
    DragTarget* pTarget = nullptr;
    /// The target's own: an edge, the centre, the tab strip, or a gap of a paddock.
    int nCode = -1;
    /// The second edge along which a floating frame snaps to another.
    int nSecondaryCode = -1;
};

/// A node that the user can drag: a pane, a shed or a paddock.
class ORVELUI_API DragSource
{
public:
    virtual ~DragSource() = default;

    /// Visits this node alone.
    virtual void Accept(Visitor& visitor) = 0;
    /// Moves the node's content into a paddock, before a child or at the end. Whatever is left empty stays in the tree
    /// until Farm::CleanUp.
    virtual void CloneIntoPaddock(Paddock& dest, Area* pBefore, CSize* pSize) = 0;
    /// Moves the node's panes into a shed, before a pane or to the end.
    virtual void MovePanesIntoShed(Shed& dest, const Pane* pBefore) = 0;
    /// The field that holds the node has been minimised or restored.
    virtual void OnMinimize(bool bMinimised) = 0;
    virtual Field* GetField() const = 0;
    /// The window in whose client coordinates the node's rectangle is.
    virtual CWnd* GetOwnerWnd() const = 0;
    /// Makes contract checks on the node's links to its neighbours in the tree.
    virtual void AssertOk() const = 0;
    /// With `bHonourFarm`, a docked node counts as sizable while the farm ignores fixed sizes.
    virtual bool IsFixedSize(bool bHonourFarm) const = 0;
    virtual void SetBestSize(const CSize& size) = 0;
    virtual CSize GetMinimumSize() const = 0;
    virtual CSize GetBestSize() const = 0;
    virtual CSize GetDreamSize() const = 0;
    virtual bool IsShed() const = 0;
    virtual bool IsDragFrame() const { return false; }
    virtual void SetRect(const CRect& rect) { m_rect = rect; }

    const CRect& GetRect() const { return m_rect; }

protected:
    CRect m_rect;
};

/// Something that a drag source can be dropped on. The codes are those that its hit test gave.
class ORVELUI_API DragTarget
{
public:
    virtual bool CanAcceptDrop(int /*nCode*/, DragSource& /*source*/) const { return true; }
    virtual void AcceptDrop(int nCode, DragSource& source) = 0;
    /// The screen rectangle that a source of that size would take.
    virtual void GetDragRect(int nCode, const CSize& size, CRect& rect) = 0;

protected:
    ~DragTarget() = default;
};

/// A part of a field: a paddock or a shed. Its rectangle is in the field's client coordinates.
class ORVELUI_API Area : public DragSource, public DragTarget
{
public:
    explicit Area(Field* pField = nullptr) : m_pField(pField) {}
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    Field* GetField() const override { return m_pField; }
    CWnd* GetOwnerWnd() const override;
    bool IsShed() const override { return false; }

    /// Whether a visible pane lives in the area.
    virtual bool IsVisible() const = 0;
    /// Arranges the content in the rectangle that SetRect gave.
    virtual void UpdateLayout() = 0;
    virtual bool HitTest(CPoint point, HitTestResult& result) = 0;
    /// Null leaves the cursor to the field.
    virtual HICON GetCursor(CPoint) const { return nullptr; }
    virtual void SetParentPaddock(Paddock* pParent);
    /// Removes what has become empty, which may delete this area.
    virtual bool CleanUp() = 0;
    /// Visits this node and then everything in it.
    virtual void Traverse(Visitor& visitor) = 0;
    /// Numbers the tree from an array that has one number for each level.
    virtual void SetSaveId(int* pIds) = 0;
    virtual bool GetProperties(IClassProperty* pNode) const = 0;
    virtual bool SetProperties(IClassProperty* pNode) = 0;

    int GetSaveId() const { return m_nSaveId; }
    /// Null for the root of a field.
    Paddock* GetParentPaddock() const { return m_pParentPaddock; }
    /// Both are null until the area is in a field.
    Farm* GetFarm() const;
    Renderer* GetRenderer() const;

protected:
    int m_nSaveId = -1;
    Field* m_pField;
    Paddock* m_pParentPaddock = nullptr;
};

/// Walks the tree. Each operation passes its node on to the next more general one, so override only what is needed. A
/// pane is met in each shed that lists it, as a ghost too.
struct ORVELUI_API Visitor
{
    virtual void VisitDragSource(DragSource&) {}
    virtual void VisitArea(Area& area);
    virtual void VisitPaddock(Paddock& paddock);
    virtual void VisitShed(Shed& shed);
    virtual void VisitPane(Pane& pane);

    virtual ~Visitor() = default;
};

/// Has every node check itself.
struct ORVELUI_API Validator : Visitor
{
    void VisitDragSource(DragSource& source) override { source.AssertOk(); }
};

/// Lists the nodes in the order in which they are met.
struct ORVELUI_API DockCollectAll : Visitor
{
    void VisitPaddock(Paddock& paddock) override;
    void VisitShed(Shed& shed) override;
    void VisitPane(Pane& pane) override;

    std::vector<Pane*> m_panes;
    std::vector<Shed*> m_sheds;
    std::vector<Paddock*> m_paddocks;
};

/// Finds the last shed, which is the one that a floating frame calls its own.
struct ORVELUI_API FindFrontPaneVisitor : Visitor
{
    void VisitShed(Shed& shed) override { m_pShed = &shed; }

    Shed* m_pShed = nullptr;
};

} // namespace GAX::Dock
