#pragma once

#include <Orvel2D/Q2DDblQuad.h>
#include <Orvel2D/Q2DStraightLine.h>
#include <Orvel2D/Q2DTransform.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

#include <array>
#include <set>
#include <span>

/// The free-transform frame that a view lays over a selected region: four corners, four edge mid-points and a fixed
/// point, which the user drags to move, scale, rotate, skew and distort the region. It has no window and draws nothing
/// by itself. The view forwards its mouse and key messages, asks for the cursor, the hint and the rectangle to
/// repaint, and calls `DrawXor`; `GetTransformMatrix` then maps the region from where the drag began to where it is.
///
/// All points are in the view's document coordinates, with y growing downwards as on the screen. Whatever looks at the
/// screen takes the view's document-to-device transform. A step of a drag is worked out afresh from the position at
/// the press and the whole movement since, so a modifier key can change the operation in mid-drag.
///
///     void ArtView::OnMouseMove(UINT, CPoint pt)
///     {
///         CClientDC dc(this);
///         m_frame.DrawXor(&dc, m_toDevice);    // hide the old frame
///         m_frame.OnMouseMove(m_toDevice, pt);
///         m_frame.DrawXor(&dc, m_toDevice);    // and show the new one
///         ::SetCursor(m_frame.GetCursor());
///     }
class ORVELUI_API GAXTransformQuad
{
public:
    /// A handle, numbered like a 3 x 3 grid read from the top left, with 1 for the fixed point.
    enum Handle : INT32
    {
        handleNone = 0,
        handleCentre = 1,
        handleTopLeft = 2,
        handleTop = 3,
        handleTopRight = 4,
        handleLeft = 5,
        handleRight = 6,
        handleBottomLeft = 7,
        handleBottom = 8,
        handleBottomRight = 9,
    };

    /// Where the last hit test found the mouse.
    enum State : INT32
    {
        stateNone = 0,
        stateHandle = 1, ///< on a handle or an edge
        stateInside = 2,
        stateRotate = 3, ///< in the rotate zone outside
    };

    /// An operation in the low byte, and what the modifier keys add to it.
    enum Transform : INT32
    {
        transformNone = 0,
        transformTranslate = 1,
        transformMoveCentre = 2,
        transformRotate = 3,
        transformDistortCorner = 4,
        transformSkewEdge = 5,
        transformScaleCorner = 6,
        transformScaleEdge = 7,
        transformOperation = 0xFF,
        transformConstrain = 0x100, ///< Shift, or its absence for proportional corners
        transformReflect = 0x200,   ///< Alt: relative to the fixed point
    };

    /// Compass flags for the cursors; a double-headed direction is the sum of two opposite ones.
    enum Direction : INT32
    {
        dirNone = 0,
        dirUp = 1,
        dirUpRight = 2,
        dirRight = 4,
        dirDownRight = 8,
        dirDown = 16,
        dirDownLeft = 32,
        dirLeft = 64,
        dirUpLeft = 128,
        dirUpDown = dirUp | dirDown,
        dirRising = dirUpRight | dirDownLeft,
        dirLeftRight = dirLeft | dirRight,
        dirFalling = dirDownRight | dirUpLeft,
    };

    /// The guides of one axis: document y of horizontal guides, or document x of vertical ones.
    using GuideSet = std::set<double>;

    static constexpr int kCorners = Q2DDblQuad::kCorners;
    /// A coordinate beyond this makes the frame invalid.
    static constexpr double kLargestCoordinate = 20000.0;
    /// What an empty frame holds in every coordinate.
    static constexpr double kEmpty = -30000.0;

    /// The tolerance is in device pixels: a handle or an edge nearer than that is hit. With proportional corners a
    /// corner scales in proportion unless Shift is held; with keep-convex a step that folds the frame on screen is
    /// undone. The frame is empty until `SetPoints`.
    GAXTransformQuad(double dTolerance, bool bProportionalCorners, bool bKeepConvex);
    GAXTransformQuad();
    /// Carries the settings of the source as well, but none of its guides.
    GAXTransformQuad(const GAXTransformQuad& source);
    /// Copies the geometry and the drag, but leaves this frame's perspective, proportional-corners, keep-convex and
    /// snapping settings and its guides as they were.
    GAXTransformQuad& operator=(const GAXTransformQuad& source);
    /// True when the four corners are the same; the fixed point does not count.
    bool operator==(const GAXTransformQuad& other) const;
    ~GAXTransformQuad();

    // Corners, handles and the fixed point.

    /// Corner 0 is the bottom left, then the bottom right, the top right and the top left. The fixed point moves to
    /// its handle.
    void SetPoints(const Q2DDblQuad& quad);
    void GetPoints(Q2DDblQuad& quad) const;
    /// Makes the frame empty, so that it neither reacts nor draws.
    void Clear();
    /// Valid when every coordinate of the corners and the fixed point lies within ±20000.
    bool IsValid() const;
    bool IsInvalid() const { return !IsValid(); }

    Q2DDblPoint GetCentrePt() const { return m_fixedPoint; }
    Q2DDblPoint GetDragStart() const { return m_dragStart; }
    Q2DDblPoint GetDragEnd() const { return m_dragEnd; }
    /// The document point of a handle from 1 to 9; (0, 0) for any other.
    Q2DDblPoint GetHandlePoint(Handle handle) const;
    /// The same on the device, to the nearest pixel.
    CPoint GetHandlePoint(const Q2DLtBase& toDevice, Handle handle) const;
    /// Where the lines between the mid-points of opposite edges cross; (0, 0) when an edge has no length.
    Q2DDblPoint GetMidPoint() const;

    /// The handle that the fixed point sits on and follows: the centre (1), another handle, or none, where it stays.
    void SetCentreHandle(Handle handle);
    Handle GetCentreHandle() const { return m_centreHandle; }
    /// Puts the fixed point back at the centre, to follow it.
    void ResetCentre();
    /// Puts the fixed point on its handle's point.
    void UpdateRotationPoint();
    /// Puts the fixed point at a document point, or on the handle within the tolerance of it.
    void SetCentre(const Q2DLtBase& toDevice, const Q2DDblPoint& pt);

    // Settings.

    /// Whether Ctrl on a corner distorts (the default) or scales.
    void SetPerspective(bool bPerspective) { m_bPerspective = bPerspective; }
    /// How far outside, in device pixels from the nearest edge, the rotate zone reaches. At first it has no end.
    void SetDistanceForRotate(double dDistance) { m_dRotateDistance = dDistance * dDistance; }
    void SetState(State state) { m_state = state; }
    State GetState() const { return m_state; }
    void SetSnapToGuides(bool bSnap) { m_bSnapToGuides = bSnap; }
    void SetGuides(const GuideSet& horizontal, const GuideSet& vertical);

    // Hit testing, at device points. The skip flag passes over the fixed point to what lies under it.

    Handle HitTestHandle(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre) const;
    /// The handle of the nearest edge within the tolerance, or none.
    Handle HitTestEdge(const Q2DLtBase& toDevice, CPoint pt) const;
    /// The squared device distance to the nearest edge, whose index goes to `nEdge`.
    double GetSqrDistanceFromQuadEdge(const Q2DLtBase& toDevice, CPoint pt, short& nEdge) const;
    /// Strictly inside: a point on an edge is outside.
    bool PtInQuad(const Q2DLtBase& toDevice, CPoint pt) const;
    /// The handle in the compass direction of the point from the fixed point, or none outside the rotate zone. In a
    /// drag the zone has no end.
    Handle HitTestRotate(const Q2DLtBase& toDevice, CPoint pt) const;
    /// Handles, then edges, the inside and the rotate zone. Keeps the handle and the state that it finds.
    State HitTest(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre);
    void UpdateStateForMouseOver(const Q2DLtBase& toDevice, CPoint pt);
    void UpdateStateForMouseDown(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre);
    bool IsNearQuad() const { return m_state != stateNone; }
    bool InDrag() const { return m_bInDrag; }
    bool IsSignificantDrag() const { return m_bInDrag && m_state != stateNone; }

    // What a drag does, with the modifier keys that are down now.

    Transform GetTransform(State state) const;
    /// That of the drag while one is under way, else that of the last hit test.
    Transform GetTransform() const;
    void UpdateDragTransform() { m_dragTransform = GetTransform(m_dragState); }
    bool IsShift() const;
    bool IsCtrl() const;
    bool IsAlt() const;

    // Cursors.

    /// The direction of the cursor for the last hit, as the operation would run now.
    Direction GetDirection() const;
    /// Across an edge, or along the diagonal of a corner, as seen on the screen.
    Direction GetScaleDirection(Handle handle) const;
    Direction GetRotateDirection(Handle handle) const;
    /// Turns a double-headed direction a quarter.
    static Direction Rotate90(Direction direction);
    /// The library's cursor for what a drag would do now. Shared: do not destroy it.
    HCURSOR GetCursor() const;

    // Mouse and keys. Each takes the document-to-device transform and its inverse, or only the first and asks it for
    // the inverse; without one, these do nothing. Nothing happens while the frame is invalid.

    /// Starts a drag on whatever is under the point. The fixed point is passed over unless MK_CONTROL is in the flags.
    void OnLButtonDown(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt, UINT nFlags);
    void OnLButtonDown(const Q2DLtBase& toDevice, CPoint pt, UINT nFlags);
    /// A step of the drag, or else a hover hit test.
    void OnMouseMove(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt);
    void OnMouseMove(const Q2DLtBase& toDevice, CPoint pt);
    /// The last step, which ends the drag.
    void OnLButtonUp(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt);
    void OnLButtonUp(const Q2DLtBase& toDevice, CPoint pt);
    void OnDragStart(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt);
    void OnDragStart(const Q2DLtBase& toDevice, CPoint pt);
    void OnDragChange(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt);
    void OnDragChange(const Q2DLtBase& toDevice, CPoint pt);
    /// Ends the drag where it is.
    void OnDragEnd(const Q2DLtBase& toDevice, CPoint pt);
    /// Ends the drag with the frame back where it began.
    void OnDragCancel();
    /// For Shift, Ctrl and Alt, going down or up: in a drag the operation changes on the spot. Answers 1 for those
    /// keys, which the view then need not pass on, and 0 for others.
    int OnKeyStateChange(const Q2DLtBase& toDevice, UINT nKey, UINT nRepeat, UINT nFlags);
    /// For WM_KEYDOWN and WM_KEYUP.
    int OnKeyChange(const Q2DLtBase& toDevice, UINT nKey, UINT nRepeat, UINT nFlags);
    /// For WM_SYSKEYDOWN and WM_SYSKEYUP, which Alt brings.
    int OnSysKeyChange(const Q2DLtBase& toDevice, UINT nKey, UINT nRepeat, UINT nFlags);
    /// Runs the operation of the drag for a device point, and undoes a step that spoils the frame.
    void DoDragChange(const Q2DLtBase& toDevice, CPoint pt);
    /// Whether the drag has moved a corner. Moving the fixed point alone alters nothing.
    bool IsDragAltered() const;

    // From the start of the drag to now.

    /// The matrix that carries a point of the region from where the drag began to where it is now, perspective
    /// included; the identity when there is none.
    void GetTransformMatrix(Q2DMatrix3x3& matrix) const;
    void GetPlanarTransform(Q2DLtPlanar& transform) const;
    /// From a reference quad to the corners now, or the identity while they are not convex.
    void GetPlanarTransform(Q2DLtPlanar& transform, const Q2DDblQuad& reference) const;
    /// Multiplies by the matrix of GetTransformMatrix, without dividing out its perspective.
    void TransformPoint(CPoint& pt) const;

    // Drawing, hints and guides.

    /// Outline, handles and fixed point in XOR mode: the second call with the same geometry erases the first.
    void DrawXor(CDC* pDC, const Q2DLtBase& toDevice) const;
    /// The device rectangle that DrawXor touches.
    CRect GetBBox(const Q2DLtBase& toDevice) const;
    /// The status-bar text for what a drag does now.
    CString GetHintLine() const;
    /// How many guides, of both axes, the handle's device point lies on.
    int GetSnappedCount(const Q2DLtBase& toDevice, Handle handle) const;
    int GetSnappedCount(const Q2DLtBase& toDevice, const Q2DDblPoint& pt, const GuideSet& guides,
                        bool bHorizontal) const;

    // Snapping, while it is switched on.

    /// The index of the point nearest to a guide within the tolerance, whose value goes to `dGuide`; or -1.
    int Snap(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, const GuideSet& guides, bool bHorizontal,
             double& dGuide) const;
    /// Adds to a displacement what lands the point nearest to a guide, of each axis, exactly on it.
    void Snap(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, Q2DDblSize& d) const;
    /// The displacement on the nearest multiple of 45 degrees.
    static Q2DDblSize ConstrainDragSize(const Q2DDblSize& d);

    // The operations of a drag, by the displacement since the press.

    void DoTranslate(Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain);
    /// `pt` is the device point of the mouse, on which the fixed point snaps to a handle.
    void DoCentreMove(Q2DDblSize d, const Q2DLtBase& toDevice, CPoint pt, bool bConstrain);
    /// About the fixed point, through the angle that the mouse has swept round it; with constrain in 15-degree steps.
    void DoRotateQuad(const Q2DDblPoint& start, const Q2DDblPoint& end, bool bConstrain);
    /// The opposite corner stays; with constrain along the diagonal.
    void DoScaleCorner(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain);
    /// Along the document axes about the fixed point; with constrain along the line through it.
    void DoScaleCornerCentre(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain);
    /// The opposite edge stays.
    void DoScaleEdge(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice);
    /// The opposite edge mirrors the movement about the fixed point.
    void DoScaleEdgeCentre(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice);
    /// With constrain along the edge's own line; with reflect the opposite edge mirrors about the fixed point.
    void DoSkewEdge(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain, bool bReflect);
    /// With constrain along the nearer adjacent edge; with reflect a corner mirrors the movement.
    void DoDistortCorner(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain, bool bReflect);

    // Numbering.

    /// 7, 9, 4 and 2 for corners 0 to 3; none for others.
    static Handle GetHandleFromCorner(short nCorner);
    /// -1, reported, for a handle that is no corner.
    static short GetCornerFromHandle(Handle handle);
    /// 8, 6, 3 and 5 for edges 0 to 3; none for others.
    static Handle GetHandleFromEdge(short nEdge);
    /// -1, reported, for a handle that is no edge.
    static short GetEdgeFromHandle(Handle handle);
    static bool IsCornerHandle(Handle handle);
    static bool IsEdgeHandle(Handle handle);
    static Transform GetOperation(Transform transform) { return Transform(transform & transformOperation); }
    static bool IsConstrain(Transform transform) { return (transform & transformConstrain) != 0; }
    static bool IsReflect(Transform transform) { return (transform & transformReflect) != 0; }
    static Q2DDblPoint InvertY(const Q2DDblPoint& pt) { return {pt.x, -pt.y}; }

private:
    using Corners = std::array<Q2DDblPoint, kCorners>;

    /// The start edges as infinite lines, or false when one has no length.
    bool MakeStartEdges(std::array<Q2DStraightLine, kCorners>& edges) const;
    /// Writes the corners of a step, and moves the fixed point with its handle.
    void PlaceCorners(const Corners& corners);
    void SnapWhenOn(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, Q2DDblSize& d) const;
    /// Moves a point along a line onto the guides near it.
    Q2DDblPoint SnapAlong(const Q2DStraightLine& line, const Q2DDblPoint& pt, const Q2DLtBase& toDevice) const;
    /// The ends of an edge moved, parallel to itself, through a point, on the lines of the edges beside it.
    bool MoveEdge(const std::array<Q2DStraightLine, kCorners>& edges, int nEdge, const Q2DDblPoint& through,
                  Q2DDblPoint& from, Q2DDblPoint& to) const;
    /// Moves an edge that a scale has moved on to the nearer guide that its side lines reach; false when the edge
    /// cannot be placed there.
    bool SnapMovedEdge(const std::array<Q2DStraightLine, kCorners>& edges, int nEdge, const Q2DLtBase& toDevice,
                       Q2DDblPoint& from, Q2DDblPoint& to) const;
    void RestoreStart();
    Q2DDblQuad DeviceQuad(const Q2DLtBase& toDevice) const;
    /// Runs a mouse entry point with the inverse that the transform gives, if it gives one.
    template <class Step>
    void WithInverse(const Q2DLtBase& toDevice, Step step);

    Handle m_hitHandle = handleNone;
    Transform m_dragTransform = transformNone;
    Handle m_centreHandle = handleCentre;
    Handle m_savedCentreHandle = handleCentre;
    Corners m_corners;
    Q2DDblPoint m_fixedPoint{kEmpty, kEmpty};
    Corners m_savedCorners;
    Q2DDblPoint m_savedFixedPoint{kEmpty, kEmpty};
    State m_state = stateNone;
    State m_dragState = stateNone;
    Q2DDblPoint m_dragStart;
    Q2DDblPoint m_dragEnd;
    bool m_bInDrag = false;
    double m_dRotateDistance = 1e300; ///< squared device pixels
    bool m_bPerspective = true;
    double m_dTolerance; ///< squared device pixels
    bool m_bProportionalCorners;
    bool m_bKeepConvex;
    bool m_bSnapToGuides = false;
    GuideSet m_horizontalGuides;
    GuideSet m_verticalGuides;
};
