// How a drag of the transform frame runs: the entry points, snapping, and the operations that move the frame whole.

#include <OrvelUI/colour/transform/GAXTransformQuad.h>

#include <OrvelCommon/KTVerify.h>

#include <numbers>

namespace
{

/// Rotation with constrain goes in steps of 15 degrees.
constexpr double kRotateStep = std::numbers::pi / 12.0;

} // namespace

// Runs step with the device-to-document inverse of toDevice, so that the short overloads share the
// code of the full ones. When the inverse is empty, step isn't called and the mouse event changes
// nothing. The inverse is a local, so step must not keep a reference to it.
template <class Step>
void GAXTransformQuad::WithInverse(const Q2DLtBase& toDevice, Step step)
{
    const Q2DLtGeneral toDocument = toDevice.GetInverse();
    if (!toDocument.IsEmpty())
        step(toDocument);
}

void GAXTransformQuad::OnLButtonDown(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt, UINT nFlags)
{
    if (IsInvalid())
        return;
    // This comes before the operation is asked for, because the choice below depends on the state
    // set here. The last argument is true while Control is up.
    UpdateStateForMouseDown(toDevice, pt, (nFlags & MK_CONTROL) == 0);
    if (GetOperation(GetTransform()) != transformNone)
    {
        OnDragStart(toDevice, toDocument, pt);
        // A first step with no movement: start and end are the same point, yet snapping can
        // already shift the frame.
        OnDragChange(toDevice, toDocument, pt);
    }
}

void GAXTransformQuad::OnLButtonDown(const Q2DLtBase& toDevice, CPoint pt, UINT nFlags)
{
    WithInverse(toDevice, [&](const Q2DLtBase& toDocument) { OnLButtonDown(toDevice, toDocument, pt, nFlags); });
}

void GAXTransformQuad::OnMouseMove(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt)
{
    if (m_bInDrag)
        OnDragChange(toDevice, toDocument, pt);
    else
        UpdateStateForMouseOver(toDevice, pt);
}

void GAXTransformQuad::OnMouseMove(const Q2DLtBase& toDevice, CPoint pt)
{
    WithInverse(toDevice, [&](const Q2DLtBase& toDocument) { OnMouseMove(toDevice, toDocument, pt); });
}

void GAXTransformQuad::OnLButtonUp(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt)
{
    // The release point counts as a last step, so the frame ends where the button came up even if
    // no move was reported there.
    if (m_bInDrag)
        OnDragChange(toDevice, toDocument, pt);
    m_bInDrag = false;
}

void GAXTransformQuad::OnLButtonUp(const Q2DLtBase& toDevice, CPoint pt)
{
    WithInverse(toDevice, [&](const Q2DLtBase& toDocument) { OnLButtonUp(toDevice, toDocument, pt); });
}

// Takes the snapshot that the whole drag works from. The steps compute from the saved corners and
// fixed point and not from the current ones, so rounding and snapping don't add up from one mouse
// move to the next.
void GAXTransformQuad::OnDragStart(const Q2DLtBase&, const Q2DLtBase& toDocument, CPoint pt)
{
    if (IsInvalid())
        return;
    m_dragState = m_state;
    m_dragTransform = GetTransform(m_state);
    m_bInDrag = true;
    m_savedCorners = m_corners;
    m_savedFixedPoint = m_fixedPoint;
    m_savedCentreHandle = m_centreHandle;
    m_dragStart = toDocument.ApplyTo(Q2DDblPoint(pt));
}

void GAXTransformQuad::OnDragStart(const Q2DLtBase& toDevice, CPoint pt)
{
    WithInverse(toDevice, [&](const Q2DLtBase& toDocument) { OnDragStart(toDevice, toDocument, pt); });
}

void GAXTransformQuad::OnDragChange(const Q2DLtBase& toDevice, const Q2DLtBase& toDocument, CPoint pt)
{
    if (IsInvalid())
        return;
    // Kept in document coordinates, so that a change of modifier key can replay the step without a
    // new mouse position.
    m_dragEnd = toDocument.ApplyTo(Q2DDblPoint(pt));
    DoDragChange(toDevice, pt);
}

void GAXTransformQuad::OnDragChange(const Q2DLtBase& toDevice, CPoint pt)
{
    WithInverse(toDevice, [&](const Q2DLtBase& toDocument) { OnDragChange(toDevice, toDocument, pt); });
}

// Ends the drag without applying the point, unlike OnLButtonUp, which makes one more step first.
void GAXTransformQuad::OnDragEnd(const Q2DLtBase&, CPoint)
{
    m_bInDrag = false;
}

void GAXTransformQuad::OnDragCancel()
{
    if (IsInvalid())
        return;
    // Before the first drag there is no start position to go back to.
    const bool bSaved = std::ranges::any_of(m_savedCorners, [](const Q2DDblPoint& pt) { return pt.x != kEmpty; });
    if (bSaved)
    {
        RestoreStart();
        // RestoreStart leaves the centre handle alone, so a cancel has to put it back separately.
        m_centreHandle = m_savedCentreHandle;
    }
    m_bInDrag = false;
}

// Returns 1 for Control, Shift and Alt, even when nothing changes, and 0 for other keys. During a
// drag the transform is worked out again from the state at its start, and the last step is
// replayed if the result differs.
int GAXTransformQuad::OnKeyStateChange(const Q2DLtBase& toDevice, UINT nKey, UINT, UINT)
{
    if (nKey != VK_CONTROL && nKey != VK_SHIFT && nKey != VK_MENU)
        return 0;
    if (m_bInDrag && IsValid())
    {
        const Transform transform = GetTransform(m_dragState);
        if (transform != m_dragTransform)
        {
            m_dragTransform = transform;
            // Needed before the replay, since operations write different parts of the frame:
            // moving the centre leaves the corners alone and rotating leaves the fixed point
            // alone. Without it, part of the old operation's result would stay.
            RestoreStart();
            DoDragChange(toDevice, toDevice.ApplyTo(m_dragEnd));
        }
    }
    return 1;
}

int GAXTransformQuad::OnKeyChange(const Q2DLtBase& toDevice, UINT nKey, UINT nRepeat, UINT nFlags)
{
    return OnKeyStateChange(toDevice, nKey, nRepeat, nFlags);
}

int GAXTransformQuad::OnSysKeyChange(const Q2DLtBase& toDevice, UINT nKey, UINT nRepeat, UINT nFlags)
{
    return OnKeyStateChange(toDevice, nKey, nRepeat, nFlags);
}

void GAXTransformQuad::DoDragChange(const Q2DLtBase& toDevice, CPoint pt)
{
    if (IsInvalid())
        return;
    // The whole movement since the start of the drag, not since the last step.
    const Q2DDblSize d = m_dragEnd - m_dragStart;
    const bool bConstrain = IsConstrain(m_dragTransform);
    const bool bReflect = IsReflect(m_dragTransform);
    switch (GetOperation(m_dragTransform))
    {
    case transformTranslate:
        DoTranslate(d, toDevice, bConstrain);
        break;
    case transformMoveCentre:
        DoCentreMove(d, toDevice, pt, bConstrain);
        break;
    case transformRotate:
        DoRotateQuad(m_dragStart, m_dragEnd, bConstrain);
        m_hitHandle = HitTestRotate(toDevice, pt); // so that the cursor turns with the mouse
        break;
    case transformDistortCorner:
        if (IsCornerHandle(m_hitHandle))
            DoDistortCorner(GetCornerFromHandle(m_hitHandle), d, toDevice, bConstrain, bReflect);
        break;
    case transformSkewEdge:
        if (IsEdgeHandle(m_hitHandle))
            DoSkewEdge(GetEdgeFromHandle(m_hitHandle), d, toDevice, bConstrain, bReflect);
        break;
    case transformScaleCorner:
        if (!IsCornerHandle(m_hitHandle))
            break;
        if (bReflect)
            DoScaleCornerCentre(GetCornerFromHandle(m_hitHandle), d, toDevice, bConstrain);
        else
            DoScaleCorner(GetCornerFromHandle(m_hitHandle), d, toDevice, bConstrain);
        break;
    case transformScaleEdge:
        if (!IsEdgeHandle(m_hitHandle))
            break;
        if (bReflect)
            DoScaleEdgeCentre(GetEdgeFromHandle(m_hitHandle), d, toDevice);
        else
            DoScaleEdge(GetEdgeFromHandle(m_hitHandle), d, toDevice);
        break;
    default:
        return;
    }

    // A spoilt step goes back to the start, not to the step before; the centre handle stays as the step left it.
    if (IsInvalid() || (m_bKeepConvex && !DeviceQuad(toDevice).IsConvex()))
        RestoreStart();
}

// Tells whether the corners differ from those at the start. Moving the fixed point doesn't count,
// and a frame dragged away and exactly back is unaltered.
bool GAXTransformQuad::IsDragAltered() const
{
    if (m_dragTransform == transformNone || m_dragTransform == transformMoveCentre)
        return false;
    return m_corners != m_savedCorners;
}

// Finds the guide and point that lie nearest each other, returning the point's index and putting
// the guide's value in dGuide. With nothing in reach it returns -1 and leaves dGuide as it was.
int GAXTransformQuad::Snap(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, const GuideSet& guides,
                           bool bHorizontal, double& dGuide) const
{
    // Compared with squared distances in device units, so the tolerance is a squared one: a value
    // of 25 would reach just under 5 units.
    double dBest = m_dTolerance;
    int nFound = -1;
    for (const double dValue : guides)
    {
        // Two document points on the guide are mapped to the device and joined there. The reach is
        // thus the same on screen at any zoom, and holds when the view is turned.
        const Q2DDblPoint one = bHorizontal ? Q2DDblPoint(1, dValue) : Q2DDblPoint(dValue, 1);
        const Q2DDblPoint zero = bHorizontal ? Q2DDblPoint(0, dValue) : Q2DDblPoint(dValue, 0);
        Q2DStraightLine guide;
        if (!guide.SetInfinite(toDevice.ApplyTo(one), toDevice.ApplyTo(zero)))
            continue;
        for (int n = 0; n < static_cast<int>(points.size()); ++n)
        {
            const double dDistance = guide.SqrDistance(toDevice.ApplyTo(points[n]));
            // Strictly less, so on a tie the earlier guide, and then the earlier point, is kept.
            if (dDistance < dBest)
            {
                dBest = dDistance;
                dGuide = dValue;
                nFound = n;
            }
        }
    }
    return nFound;
}

// Corrects d on each axis by itself, so one point may settle the height and another the sideways
// position. The points must already include d: with d.cy 10, a point at y 97 and a guide at 100,
// d.cy becomes 13.
void GAXTransformQuad::Snap(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, Q2DDblSize& d) const
{
    double dGuide = 0.0;
    const int nLevel = Snap(toDevice, points, m_horizontalGuides, true, dGuide);
    if (nLevel >= 0)
        d.cy += dGuide - points[nLevel].y;
    const int nUpright = Snap(toDevice, points, m_verticalGuides, false, dGuide);
    if (nUpright >= 0)
        d.cx += dGuide - points[nUpright].x;
}

// Replaces d by its projection on the nearest of four directions. For (10, 8) the feet are (0, 8),
// (10, 0), (9, 9) and (1, -1), at squared distances 100, 64, 2 and 162, so the result is (9, 9).
Q2DDblSize GAXTransformQuad::ConstrainDragSize(const Q2DDblSize& d)
{
    // Upright, level and the two diagonals, in that order: a tie keeps the earlier.
    constexpr Q2DDblSize kDirections[] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    double dBest = 1e300;
    Q2DDblSize constrained = d;
    for (const Q2DDblSize& direction : kDirections)
    {
        const Q2DDblSize foot = direction * (d.Dot(direction) / direction.SqrLength());
        const double dDistance = (d - foot).SqrLength();
        if (dDistance < dBest)
        {
            dBest = dDistance;
            constrained = foot;
        }
    }
    return constrained;
}

void GAXTransformQuad::DoTranslate(Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain)
{
    if (m_bSnapToGuides)
    {
        std::array<Q2DDblPoint, kCorners + 1> candidates;
        for (int n = 0; n < kCorners; ++n)
            candidates[n] = m_savedCorners[n] + d;
        // The fixed point is a candidate too, so the frame can snap by its centre marker as well
        // as by a corner.
        candidates[kCorners] = m_savedFixedPoint + d;
        Snap(toDevice, candidates, d);
    }
    // After snapping, so that the direction wins over the guide.
    if (bConstrain)
        d = ConstrainDragSize(d);

    Corners corners;
    for (int n = 0; n < kCorners; ++n)
        corners[n] = m_savedCorners[n] + d;
    PlaceCorners(corners);
}

void GAXTransformQuad::DoCentreMove(Q2DDblSize d, const Q2DLtBase& toDevice, CPoint pt, bool bConstrain)
{
    if (m_bSnapToGuides)
    {
        const Q2DDblPoint candidate[] = {m_savedFixedPoint + d};
        Snap(toDevice, candidate, d);
    }
    if (bConstrain)
    {
        // A constrained move keeps strictly to its direction, so it doesn't land on handles, and a
        // link to one from an earlier step is dropped.
        m_fixedPoint = m_savedFixedPoint + ConstrainDragSize(d);
        m_centreHandle = handleNone;
        return;
    }

    // Near the centre, a corner or an edge's mid-point the fixed point lands on it; elsewhere it is free.
    m_fixedPoint = GetMidPoint();
    // The fixed point stands at the mid-point during this test, so a hit on the centre handle
    // means the middle of the frame and not the place the marker was dragged to.
    m_centreHandle = HitTestHandle(toDevice, pt, false);
    m_fixedPoint = m_centreHandle == handleNone ? m_savedFixedPoint + d : GetHandlePoint(m_centreHandle);
}

void GAXTransformQuad::DoRotateQuad(const Q2DDblPoint& start, const Q2DDblPoint& end, bool bConstrain)
{
    // The pivot is the saved fixed point. The corners are written directly and not through
    // PlaceCorners, so the pivot stays put.
    const Q2DDblPoint& centre = m_savedFixedPoint;
    Q2DStraightLine toStart, toEnd;
    // With the mouse on the pivot there is no direction to measure, so the frame keeps the last
    // step's angle.
    if (start == centre || end == centre || !toStart.SetInfinite(InvertY(centre), InvertY(start)) ||
        !toEnd.SetInfinite(InvertY(centre), InvertY(end)))
        return;

    // The difference can be negative: from 350 to 10 degrees gives -340, which the next lines turn
    // into 20.
    double dAngle = toEnd.GetAngle() - toStart.GetAngle();
    if (dAngle < 0.0)
        dAngle += 2.0 * std::numbers::pi;
    // Rounds to the nearest step: 20 degrees becomes 15, and 23 becomes 30.
    if (bConstrain)
        dAngle = kRotateStep * std::floor(dAngle / kRotateStep + 0.5);

    // Counter-clockwise as seen on a screen whose y grows downwards.
    const double dCos = std::cos(dAngle), dSin = std::sin(dAngle);
    for (int n = 0; n < kCorners; ++n)
    {
        // A quarter turn takes the offset (10, 0) to (0, -10), which is upwards on screen.
        const Q2DDblSize v = m_savedCorners[n] - centre;
        m_corners[n] = centre + Q2DDblSize(v.cx * dCos + v.cy * dSin, v.cy * dCos - v.cx * dSin);
    }
}

// Derives the matrix from the current and the saved corners. When none can be inferred the result
// is the identity, so callers get a usable matrix and no sign of failure.
void GAXTransformQuad::GetTransformMatrix(Q2DMatrix3x3& matrix) const
{
    if (!matrix.Infer(Q2DDblQuad(m_corners), Q2DDblQuad(m_savedCorners)))
        matrix.SetIdentity();
}

void GAXTransformQuad::GetPlanarTransform(Q2DLtPlanar& transform) const
{
    Q2DMatrix3x3 matrix;
    GetTransformMatrix(matrix);
    transform = matrix;
}

void GAXTransformQuad::GetPlanarTransform(Q2DLtPlanar& transform, const Q2DDblQuad& reference) const
{
    Q2DMatrix3x3 matrix;
    const Q2DDblQuad current(m_corners);
    // A frame that isn't convex skips the inference, and the matrix stays as constructed.
    if (current.IsConvex() && !matrix.Infer(current, reference))
        matrix.SetIdentity();
    transform = matrix;
}

void GAXTransformQuad::TransformPoint(CPoint& pt) const
{
    Q2DMatrix3x3 matrix;
    GetTransformMatrix(matrix);
    pt = matrix.LinearMult(Q2DDblPoint(pt));
}

// For operations after which the fixed point has to follow the frame. The corners are stored
// first, because the update takes no arguments and sees only the members. Rotating and scaling
// about the fixed point write m_corners themselves.
void GAXTransformQuad::PlaceCorners(const Corners& corners)
{
    m_corners = corners;
    UpdateRotationPoint();
}

// Leaves m_centreHandle and m_hitHandle alone, so a replayed step still knows which handle is
// held.
void GAXTransformQuad::RestoreStart()
{
    m_corners = m_savedCorners;
    m_fixedPoint = m_savedFixedPoint;
}
