/*
 * Holds a four-cornered transform frame and works out what a mouse position over it means: which
 * handle, edge, interior or rotation zone is hit, which operation that starts and which cursor
 * shows it. HitTest stores its answer in m_state and m_hitHandle; GetTransform combines these with
 * the Shift, Ctrl and Alt keys, GetDirection derives a screen direction from them, and GetCursor
 * turns both into a resource. Corners and centre are kept in document coordinates, while distances
 * are measured in device pixels through the transform passed in. Corners run bottom left, bottom
 * right, top right, top left, and edge n joins corner n to the next one, an order that the handle
 * tables and the geometry share.
 */
#include <OrvelUI/colour/transform/GAXTransformQuad.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

#include <numbers>

namespace
{

constexpr double kIntersectTolerance = 1e-5;
constexpr double kOnLineTolerance = 1e-6;
/// Further than any two pixels of a screen lie apart.
constexpr INT64 kFarAway = INT64(1) << 30;

// Indexed by octant, anticlockwise from the right in steps of 45 degrees. HitTestRotate relies on
// this order.
constexpr GAXTransformQuad::Handle kRotateHandles[] = {
    GAXTransformQuad::handleRight,   GAXTransformQuad::handleTopRight,   GAXTransformQuad::handleTop,
    GAXTransformQuad::handleTopLeft, GAXTransformQuad::handleLeft,       GAXTransformQuad::handleBottomLeft,
    GAXTransformQuad::handleBottom,  GAXTransformQuad::handleBottomRight};

/// A difference beyond kFarAway counts as kFarAway, so that the square cannot overflow.
INT64 SqrPixelDistance(CPoint a, CPoint b)
{
    // Widening to 64 bits comes before the subtraction, because the difference of two 32-bit
    // coordinates may not fit in 32 bits. After the clamp each square is at most 2^60 and the sum
    // at most 2^61.
    const INT64 nX = std::clamp(INT64(a.x) - b.x, -kFarAway, kFarAway);
    const INT64 nY = std::clamp(INT64(a.y) - b.y, -kFarAway, kFarAway);
    return nX * nX + nY * nY;
}

bool IsInRange(const Q2DDblPoint& pt)
{
    // Written so that NaN is out of range.
    return std::abs(pt.x) <= GAXTransformQuad::kLargestCoordinate &&
           std::abs(pt.y) <= GAXTransformQuad::kLargestCoordinate;
}

/// The angle on the screen of a document vector, y growing downwards: a vector pointing left takes -pi.
double ScreenAngle(const Q2DDblSize& v)
{
    // The comparison accepts 0.0 and -0.0 alike. Left to atan2, the two zeros would give -pi and
    // pi for the same vector.
    if (v.cy == 0.0 && v.cx < 0.0)
        return -std::numbers::pi;
    return std::atan2(-v.cy, v.cx);
}

/// The double-headed direction of the nearest multiple of 45 degrees, for an angle within a quarter turn of 0.
GAXTransformQuad::Direction DirectionOfAngle(double dAngle, GAXTransformQuad::Direction along0,
                                             GAXTransformQuad::Direction along45,
                                             GAXTransformQuad::Direction alongMinus45,
                                             GAXTransformQuad::Direction along90)
{
    // Adding a half and taking the floor rounds to the nearest step of 45 degrees: 30 degrees
    // gives floor(0.67 + 0.5) = 1, and -80 degrees gives floor(-1.78 + 0.5) = -2. A plain cast
    // would cut the latter to -1. Both 2 and -2 fall to the default, since a quarter turn either
    // way is the same double-headed direction.
    switch (static_cast<int>(std::floor(dAngle * 4.0 / std::numbers::pi + 0.5)))
    {
    case 0:
        return along0;
    case 1:
        return along45;
    case -1:
        return alongMinus45;
    default:
        return along90;
    }
}

/// The cursor of a double-headed direction, from a row in the order up-down, rising, left-right, falling.
UINT CursorOfDirection(GAXTransformQuad::Direction direction, const std::array<UINT, 4>& row)
{
    // Single-headed directions and dirNone have no entry in a row and give 0, which GetCursor
    // shows as the arrow.
    switch (direction)
    {
    case GAXTransformQuad::dirUpDown:
        return row[0];
    case GAXTransformQuad::dirRising:
        return row[1];
    case GAXTransformQuad::dirLeftRight:
        return row[2];
    case GAXTransformQuad::dirFalling:
        return row[3];
    default:
        return 0;
    }
}

// This row and those below are read by position in CursorOfDirection, so their entries must stay
// in its order.
constexpr std::array<UINT, 4> kScaleCursors = {IDC_GAX_TQ_SCALE_UPDOWN, IDC_GAX_TQ_SCALE_RISING,
                                               IDC_GAX_TQ_SCALE_LEFTRIGHT, IDC_GAX_TQ_SCALE_FALLING};
constexpr std::array<UINT, 4> kConstrainedScaleCursors = {
    IDC_GAX_TQ_SCALE_CONSTRAINED_UPDOWN, IDC_GAX_TQ_SCALE_CONSTRAINED_RISING, IDC_GAX_TQ_SCALE_CONSTRAINED_LEFTRIGHT,
    IDC_GAX_TQ_SCALE_CONSTRAINED_FALLING};
constexpr std::array<UINT, 4> kReflectedScaleCursors = {
    IDC_GAX_TQ_SCALE_REFLECTED_UPDOWN, IDC_GAX_TQ_SCALE_REFLECTED_RISING, IDC_GAX_TQ_SCALE_REFLECTED_LEFTRIGHT,
    IDC_GAX_TQ_SCALE_REFLECTED_FALLING};
constexpr std::array<UINT, 4> kBothScaleCursors = {IDC_GAX_TQ_SCALE_BOTH_UPDOWN, IDC_GAX_TQ_SCALE_BOTH_RISING,
                                                   IDC_GAX_TQ_SCALE_BOTH_LEFTRIGHT, IDC_GAX_TQ_SCALE_BOTH_FALLING};
constexpr std::array<UINT, 4> kConstrainedSkewCursors = {
    IDC_GAX_TQ_SKEW_CONSTRAINED_UPDOWN, IDC_GAX_TQ_SKEW_CONSTRAINED_RISING, IDC_GAX_TQ_SKEW_CONSTRAINED_LEFTRIGHT,
    IDC_GAX_TQ_SKEW_CONSTRAINED_FALLING};

UINT RotateCursor(GAXTransformQuad::Direction direction)
{
    switch (direction)
    {
    case GAXTransformQuad::dirUp:
        return IDC_GAX_TQ_ROTATE_UP;
    case GAXTransformQuad::dirUpRight:
        return IDC_GAX_TQ_ROTATE_UPRIGHT;
    case GAXTransformQuad::dirRight:
        return IDC_GAX_TQ_ROTATE_RIGHT;
    case GAXTransformQuad::dirDownRight:
        return IDC_GAX_TQ_ROTATE_DOWNRIGHT;
    case GAXTransformQuad::dirDown:
        return IDC_GAX_TQ_ROTATE_DOWN;
    case GAXTransformQuad::dirDownLeft:
        return IDC_GAX_TQ_ROTATE_DOWNLEFT;
    case GAXTransformQuad::dirLeft:
        return IDC_GAX_TQ_ROTATE_LEFT;
    case GAXTransformQuad::dirUpLeft:
        return IDC_GAX_TQ_ROTATE_UPLEFT;
    default:
        return 0;
    }
}

/// The cursor resource for an operation with its modifier bits and direction, or 0 for the arrow.
UINT CursorFor(GAXTransformQuad::Transform transform, GAXTransformQuad::Direction direction)
{
    const bool bConstrain = GAXTransformQuad::IsConstrain(transform);
    const bool bReflect = GAXTransformQuad::IsReflect(transform);
    switch (GAXTransformQuad::GetOperation(transform))
    {
    case GAXTransformQuad::transformTranslate:
        return IDC_GAX_TQ_MOVE;
    case GAXTransformQuad::transformMoveCentre:
        return IDC_GAX_TQ_MOVE_CENTRE;
    case GAXTransformQuad::transformRotate:
        return RotateCursor(direction);
    case GAXTransformQuad::transformDistortCorner:
        if (bConstrain)
            return bReflect ? IDC_GAX_TQ_DISTORT_BOTH : IDC_GAX_TQ_DISTORT_CONSTRAINED;
        return bReflect ? IDC_GAX_TQ_DISTORT_REFLECTED : IDC_GAX_TQ_DISTORT;
    case GAXTransformQuad::transformSkewEdge:
        // Of the four skew variants, the one with constrain alone depends on the direction, which
        // GetDirection has by then turned to run along the edge.
        if (!bConstrain)
            return bReflect ? IDC_GAX_TQ_SKEW_REFLECTED : IDC_GAX_TQ_SKEW;
        return bReflect ? IDC_GAX_TQ_SKEW_BOTH : CursorOfDirection(direction, kConstrainedSkewCursors);
    case GAXTransformQuad::transformScaleCorner:
        if (bReflect)
            return CursorOfDirection(direction, bConstrain ? kBothScaleCursors : kReflectedScaleCursors);
        return CursorOfDirection(direction, bConstrain ? kConstrainedScaleCursors : kScaleCursors);
    // The constrain bit makes no difference to the cursor of an edge scale.
    case GAXTransformQuad::transformScaleEdge:
        return CursorOfDirection(direction, bReflect ? kReflectedScaleCursors : kScaleCursors);
    default:
        return 0;
    }
}

} // namespace

// The tolerance comes in as a distance in pixels but is stored squared, so that hit tests can
// compare squared distances without a root. The default of 10 is thus held as 100.
GAXTransformQuad::GAXTransformQuad(double dTolerance, bool bProportionalCorners, bool bKeepConvex)
    : m_dTolerance(dTolerance * dTolerance), m_bProportionalCorners(bProportionalCorners), m_bKeepConvex(bKeepConvex)
{
    m_corners.fill({kEmpty, kEmpty});
    m_savedCorners.fill({kEmpty, kEmpty});
}

GAXTransformQuad::GAXTransformQuad() : GAXTransformQuad(10.0, false, false) {}

// The flags are taken over in the initialiser list because the assignment in the body does not
// copy them.
GAXTransformQuad::GAXTransformQuad(const GAXTransformQuad& source)
    : m_bPerspective(source.m_bPerspective), m_dTolerance(source.m_dTolerance),
      m_bProportionalCorners(source.m_bProportionalCorners), m_bKeepConvex(source.m_bKeepConvex),
      m_bSnapToGuides(source.m_bSnapToGuides)
{
    *this = source;
}

// Copies the geometry, the hit and drag state and the two distances. The perspective,
// proportional, convex and snap flags of the target keep their values, so a new member has to be
// placed here or in the copy constructor with that split in mind.
GAXTransformQuad& GAXTransformQuad::operator=(const GAXTransformQuad& source)
{
    m_hitHandle = source.m_hitHandle;
    m_dragTransform = source.m_dragTransform;
    m_centreHandle = source.m_centreHandle;
    m_savedCentreHandle = source.m_savedCentreHandle;
    m_corners = source.m_corners;
    m_fixedPoint = source.m_fixedPoint;
    m_savedCorners = source.m_savedCorners;
    m_savedFixedPoint = source.m_savedFixedPoint;
    m_state = source.m_state;
    m_dragState = source.m_dragState;
    m_dragStart = source.m_dragStart;
    m_dragEnd = source.m_dragEnd;
    m_bInDrag = source.m_bInDrag;
    m_dRotateDistance = source.m_dRotateDistance;
    m_dTolerance = source.m_dTolerance;
    return *this;
}

// Compares corners alone: two quads with different centres, hit states or tolerances still count
// as equal.
bool GAXTransformQuad::operator==(const GAXTransformQuad& other) const
{
    return m_corners == other.m_corners;
}

GAXTransformQuad::~GAXTransformQuad() = default;

void GAXTransformQuad::SetPoints(const Q2DDblQuad& quad)
{
    quad.GetQuad(m_corners);
    // Must follow the new corners, since a centre tied to a handle is computed from them. A centre
    // that was placed freely stays where it was.
    UpdateRotationPoint();
}

void GAXTransformQuad::GetPoints(Q2DDblQuad& quad) const
{
    quad.SetQuad(m_corners);
}

// m_centreHandle survives, so the next SetPoints puts the centre back on the same handle.
void GAXTransformQuad::Clear()
{
    m_corners.fill({kEmpty, kEmpty});
    m_fixedPoint = {kEmpty, kEmpty};
}

// The centre has to be in range as well as the four corners. The mouse updates ask this first,
// because HitTest itself does not check.
bool GAXTransformQuad::IsValid() const
{
    return std::ranges::all_of(m_corners, IsInRange) && IsInRange(m_fixedPoint);
}

Q2DDblPoint GAXTransformQuad::GetHandlePoint(Handle handle) const
{
    const auto Between = [&](int nFrom, int nTo) {
        // An edge handle is not stored but is the average of the two corners of its edge, so it
        // follows them without any update.
        return Q2DDblPoint((m_corners[nFrom].x + m_corners[nTo].x) / 2.0,
                           (m_corners[nFrom].y + m_corners[nTo].y) / 2.0);
    };
    switch (handle)
    {
    case handleCentre:
        return m_fixedPoint;
    case handleTopLeft:
        return m_corners[3];
    case handleTop:
        return Between(3, 2);
    case handleTopRight:
        return m_corners[2];
    case handleLeft:
        return Between(3, 0);
    case handleRight:
        return Between(2, 1);
    case handleBottomLeft:
        return m_corners[0];
    case handleBottom:
        return Between(1, 0);
    case handleBottomRight:
        return m_corners[1];
    default:
        // handleNone has no position, so callers must rule it out before asking.
        KT_VERIFY(false);
        return {};
    }
}

CPoint GAXTransformQuad::GetHandlePoint(const Q2DLtBase& toDevice, Handle handle) const
{
    return toDevice.ApplyTo(GetHandlePoint(handle));
}

// Joins the midpoints of opposite edges and returns the point where the two lines cross. For
// corners (0,0), (4,0), (4,2), (0,2) the midpoints are (2,0), (4,1), (2,2), (0,1), and the lines
// meet at (2,1).
Q2DDblPoint GAXTransformQuad::GetMidPoint() const
{
    std::array<Q2DDblPoint, kCorners> midPoints;
    for (int nEdge = 0; nEdge < kCorners; ++nEdge)
    {
        Q2DStraightLine edge;
        if (!edge.SetFinite(m_corners[nEdge], m_corners[(nEdge + 1) % kCorners]))
            return {};
        midPoints[nEdge] = edge.MidPoint();
    }
    Q2DStraightLine upright, across;
    // When the midpoints of two opposite edges coincide, there is no line through them, and that
    // shared point serves as the centre.
    if (!upright.SetInfinite(midPoints[0], midPoints[2]))
        return midPoints[0];
    if (!across.SetInfinite(midPoints[1], midPoints[3]))
        return midPoints[1];
    Q2DDblPoint centre;
    return upright.Intersect(across, centre, kIntersectTolerance) ? centre : Q2DDblPoint();
}

void GAXTransformQuad::SetCentreHandle(Handle handle)
{
    m_centreHandle = handle;
    UpdateRotationPoint();
}

void GAXTransformQuad::ResetCentre()
{
    SetCentreHandle(handleCentre);
}

// Brings m_fixedPoint in line with m_centreHandle, and has to run after a change to the corners or
// the handle. The range test relies on the handles after handleCentre being consecutive up to
// handleBottomRight. Other values leave the point alone.
void GAXTransformQuad::UpdateRotationPoint()
{
    if (m_centreHandle == handleCentre)
        m_fixedPoint = GetMidPoint();
    else if (m_centreHandle > handleCentre && m_centreHandle <= handleBottomRight)
        m_fixedPoint = GetHandlePoint(m_centreHandle);
}

void GAXTransformQuad::SetCentre(const Q2DLtBase& toDevice, const Q2DDblPoint& pt)
{
    // The hit test below reads the centre handle from m_fixedPoint, so the point is first put back
    // to the middle of the quad. Otherwise a free centre moved by a few pixels would hit its own
    // old position and be taken for handleCentre.
    m_fixedPoint = GetMidPoint();
    m_centreHandle = HitTestHandle(toDevice, toDevice.ApplyTo(pt), false);
    // Near a handle the centre takes the exact position of that handle and is tied to it from then
    // on; elsewhere it stays at pt, in document coordinates.
    m_fixedPoint = m_centreHandle == handleNone ? pt : GetHandlePoint(m_centreHandle);
}

void GAXTransformQuad::SetGuides(const GuideSet& horizontal, const GuideSet& vertical)
{
    // The address test lets a caller pass the object's own sets, for example to change just one of
    // the two.
    if (&horizontal != &m_horizontalGuides)
        m_horizontalGuides = horizontal;
    if (&vertical != &m_verticalGuides)
        m_verticalGuides = vertical;
}

// Finds the nearest handle strictly within the tolerance. With a stored tolerance of 100, a point
// 6 and 7 pixels off (85) hits, while one 6 and 8 pixels off (100) misses.
GAXTransformQuad::Handle GAXTransformQuad::HitTestHandle(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre) const
{
    // The cap comes before the cast, since converting a double too large for INT64 is undefined.
    const INT64 nTolerance = m_dTolerance < double(kFarAway) ? static_cast<INT64>(m_dTolerance) : kFarAway;
    INT64 nBest = kFarAway;
    Handle hit = handleNone;
    // Depends on the enum running without gaps from handleCentre, then handleTopLeft, to
    // handleBottomRight. Among equally near handles the first one wins, so the centre goes before
    // the others unless it is skipped.
    for (int n = bSkipCentre ? handleTopLeft : handleCentre; n <= handleBottomRight; ++n)
    {
        const INT64 nDistance = SqrPixelDistance(GetHandlePoint(toDevice, Handle(n)), pt);
        if (nDistance < nTolerance && nDistance < nBest)
        {
            nBest = nDistance;
            hit = Handle(n);
        }
    }
    return hit;
}

// Returns the squared distance in pixels and sets nEdge to the nearest edge, the lowest number on
// a tie. nEdge stays -1 if no distance is below the starting value.
double GAXTransformQuad::GetSqrDistanceFromQuadEdge(const Q2DLtBase& toDevice, CPoint pt, short& nEdge) const
{
    const Q2DDblPoint at(pt);
    nEdge = -1;
    double dBest = 1e100;
    for (short n = 0; n < kCorners; ++n)
    {
        // Going through CPoint puts the corners on whole pixels, the same grid as the mouse
        // position.
        const Q2DDblPoint from(CPoint(toDevice.ApplyTo(m_corners[n])));
        const Q2DDblPoint to(CPoint(toDevice.ApplyTo(m_corners[(n + 1) % kCorners])));
        Q2DStraightLine edge;
        // An edge that has shrunk to one pixel is as far away as that pixel.
        const double dDistance = edge.SetFinite(from, to) ? edge.SqrDistance(at) : (at - from).SqrLength();
        if (dDistance < dBest)
        {
            dBest = dDistance;
            nEdge = n;
        }
    }
    return dBest;
}

// A hit anywhere along an edge is reported as the handle at its middle, so the whole edge can be
// grabbed.
GAXTransformQuad::Handle GAXTransformQuad::HitTestEdge(const Q2DLtBase& toDevice, CPoint pt) const
{
    short nEdge = -1;
    if (GetSqrDistanceFromQuadEdge(toDevice, pt, nEdge) < m_dTolerance && nEdge >= 0)
        return GetHandleFromEdge(nEdge);
    return handleNone;
}

// Counts how often a ray to the right of the point crosses the outline; an odd count means inside.
// For a square from (0,0) to (10,10), the point (4,5) crosses just the right edge and is inside,
// while (-3,5) crosses both upright edges and is outside. A point on an edge, or a quad with an
// edge of no length, gives false.
bool GAXTransformQuad::PtInQuad(const Q2DLtBase& toDevice, CPoint pt) const
{
    const Q2DDblPoint at(pt);
    const Q2DDblQuad device = DeviceQuad(toDevice);
    int nCrossings = 0;
    for (int n = 0; n < kCorners; ++n)
    {
        const Q2DDblPoint& from = device[n];
        const Q2DDblPoint& to = device[(n + 1) % kCorners];
        Q2DStraightLine edge;
        Q2DDblPoint foot;
        if (!edge.SetFinite(from, to) || edge.IsPointOnLine(at, foot, kOnLineTolerance))
            return false;
        // A ray to the right crosses an edge that holds its lower end and not its upper one, so that a ray through a
        // corner counts once.
        if ((from.y > at.y) != (to.y > at.y) && at.x < from.x + (at.y - from.y) * (to.x - from.x) / (to.y - from.y))
            ++nCrossings;
    }
    return nCrossings % 2 == 1;
}

// The handle returned here names a direction as seen from the rotation centre, not the handle
// nearest to the pointer.
GAXTransformQuad::Handle GAXTransformQuad::HitTestRotate(const Q2DLtBase& toDevice, CPoint pt) const
{
    short nEdge = -1;
    // m_dRotateDistance is compared with a squared distance, so it is in squared pixels too.
    // During a drag the limit is dropped, so that the pointer can move far from the quad and still
    // get a direction.
    if (!m_bInDrag && GetSqrDistanceFromQuadEdge(toDevice, pt, nEdge) > m_dRotateDistance)
        return handleNone;

    const CPoint centre = GetHandlePoint(toDevice, handleCentre);
    // Device y grows downwards, so the vertical difference is taken as centre minus point to make
    // angles run anticlockwise.
    double dAngle = std::atan2(double(centre.y) - pt.y, double(pt.x) - centre.x);
    if (dAngle < 0.0)
        dAngle += 2.0 * std::numbers::pi;
    // Rounds to the nearest octant. A point 10 pixels right of and 10 above the centre is at 45
    // degrees, giving floor(1 + 0.5) = 1, the top right. At 350 degrees the result is floor(7.78 +
    // 0.5) = 8, which the remainder wraps to 0, the right.
    const int nOctant = static_cast<int>(std::floor(dAngle * 4.0 / std::numbers::pi + 0.5)) % 8;
    return kRotateHandles[nOctant];
}

GAXTransformQuad::State GAXTransformQuad::HitTest(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre)
{
    m_state = stateNone;
    // The order sets the priority. Handles lie on the edges, so testing edges first would hide
    // them, and the centre usually lies inside, so it must come before the interior. m_hitHandle
    // is assigned within the conditions, which leaves it at handleNone for stateInside and
    // stateNone.
    if ((m_hitHandle = HitTestHandle(toDevice, pt, bSkipCentre)) != handleNone ||
        (m_hitHandle = HitTestEdge(toDevice, pt)) != handleNone)
        m_state = stateHandle;
    else if (PtInQuad(toDevice, pt))
        m_state = stateInside;
    else if ((m_hitHandle = HitTestRotate(toDevice, pt)) != handleNone)
        m_state = stateRotate;
    return m_state;
}

// With an invalid quad the previous state and hit handle are left as they were.
void GAXTransformQuad::UpdateStateForMouseOver(const Q2DLtBase& toDevice, CPoint pt)
{
    if (IsValid())
        HitTest(toDevice, pt, false);
}

void GAXTransformQuad::UpdateStateForMouseDown(const Q2DLtBase& toDevice, CPoint pt, bool bSkipCentre)
{
    if (IsValid())
        HitTest(toDevice, pt, bSkipCentre);
}

// Works from the given state but takes the handle from m_hitHandle, so a HitTest must have gone
// before. Ctrl on a corner distorts only when m_bPerspective is set; otherwise the corner still
// scales.
GAXTransformQuad::Transform GAXTransformQuad::GetTransform(State state) const
{
    Transform operation = transformNone;
    switch (state)
    {
    case stateHandle:
        if (m_hitHandle == handleCentre)
            operation = transformMoveCentre;
        else if (IsCornerHandle(m_hitHandle))
            operation = IsCtrl() && m_bPerspective ? transformDistortCorner : transformScaleCorner;
        else if (IsEdgeHandle(m_hitHandle))
            operation = IsCtrl() ? transformSkewEdge : transformScaleEdge;
        break;
    case stateInside:
        operation = transformTranslate;
        break;
    case stateRotate:
        operation = transformRotate;
        break;
    default:
        break;
    }

    // With proportional corners a corner scale is constrained unless Shift is held.
    const bool bConstrainedByDefault = m_bProportionalCorners && operation == transformScaleCorner;
    int nTransform = operation;
    // Acts as an exclusive or: by default a proportional corner is constrained without Shift and
    // free with it, while other operations are constrained with Shift. Both modifier bits are
    // added whatever the operation, even for transformNone, so results should be compared through
    // GetOperation.
    if (IsShift() != bConstrainedByDefault)
        nTransform |= transformConstrain;
    if (IsAlt())
        nTransform |= transformReflect;
    return Transform(nTransform);
}

GAXTransformQuad::Transform GAXTransformQuad::GetTransform() const
{
    // During a drag the stored transform applies, not one derived from the current keys and hit
    // state.
    return m_bInDrag ? m_dragTransform : GetTransform(m_state);
}

bool GAXTransformQuad::IsShift() const
{
    // The high bit tells whether the key is down; the low bit is a toggle state and must be masked
    // out.
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

bool GAXTransformQuad::IsCtrl() const
{
    return (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

bool GAXTransformQuad::IsAlt() const
{
    return (::GetKeyState(VK_MENU) & 0x8000) != 0;
}

GAXTransformQuad::Direction GAXTransformQuad::GetDirection() const
{
    switch (m_state)
    {
    case stateHandle: {
        const Direction direction = GetScaleDirection(m_hitHandle);
        // A constrained skew runs along its edge, and so does its cursor.
        const Transform transform = GetTransform();
        // dirNone is tested first because Rotate90 does not accept it.
        if (direction != dirNone && GetOperation(transform) == transformSkewEdge && IsConstrain(transform))
            return Rotate90(direction);
        return direction;
    }
    case stateRotate:
        return GetRotateDirection(m_hitHandle);
    default:
        return dirNone;
    }
}

// Gives the double-headed direction in which a handle scales: along the diagonal for a corner,
// across the edge for an edge handle. The centre and edges or corners without a usable direction
// give dirNone.
GAXTransformQuad::Direction GAXTransformQuad::GetScaleDirection(Handle handle) const
{
    if (IsCornerHandle(handle))
    {
        const int nCorner = GetCornerFromHandle(handle);
        const Q2DDblPoint& corner = m_corners[nCorner];
        const Q2DDblPoint& previous = m_corners[(nCorner + kCorners - 1) % kCorners];
        const Q2DDblPoint& next = m_corners[(nCorner + 1) % kCorners];
        // A side of no length has no angle, so there is nothing to halve.
        if (corner == previous || corner == next)
            return dirNone;
        // The diagonal halves the angle at the corner.
        double dAngle = (ScreenAngle(previous - corner) + ScreenAngle(next - corner)) / 2.0;
        // A half turn does not change a double-headed direction, so the mean can be brought into
        // the quarter turn around 0 that DirectionOfAngle expects.
        while (dAngle > std::numbers::pi / 2.0)
            dAngle -= std::numbers::pi;
        while (dAngle < -std::numbers::pi / 2.0)
            dAngle += std::numbers::pi;
        return DirectionOfAngle(dAngle, dirLeftRight, dirRising, dirFalling, dirUpDown);
    }
    if (IsEdgeHandle(handle))
    {
        const int nEdge = GetEdgeFromHandle(handle);
        Q2DStraightLine edge;
        if (!edge.SetInfinite(m_corners[nEdge], m_corners[(nEdge + 1) % kCorners]))
            return dirNone;
        double dAngle = edge.GetAngle();
        // An edge has no sense of direction here either: an angle of pi becomes 0, and a level
        // edge gives dirUpDown.
        if (dAngle > std::numbers::pi / 2.0)
            dAngle -= std::numbers::pi;
        else if (dAngle < -std::numbers::pi / 2.0)
            dAngle += std::numbers::pi;
        // Across the edge. The angle is of document coordinates, so a rising edge on the screen has a negative one.
        return DirectionOfAngle(dAngle, dirUpDown, dirRising, dirFalling, dirLeftRight);
    }
    return dirNone;
}

// The handle stands for the octant found by HitTestRotate, so the result is fixed by the handle
// and does not depend on where the corners are.
GAXTransformQuad::Direction GAXTransformQuad::GetRotateDirection(Handle handle) const
{
    switch (handle)
    {
    case handleTopLeft:
        return dirUpLeft;
    case handleTop:
        return dirUp;
    case handleTopRight:
        return dirUpRight;
    case handleLeft:
        return dirLeft;
    case handleRight:
        return dirRight;
    case handleBottomLeft:
        return dirDownLeft;
    case handleBottom:
        return dirDown;
    case handleBottomRight:
        return dirDownRight;
    default:
        return dirNone;
    }
}

// Takes double-headed directions only, for which a quarter turn either way gives the same result.
GAXTransformQuad::Direction GAXTransformQuad::Rotate90(Direction direction)
{
    switch (direction)
    {
    case dirUpDown:
        return dirLeftRight;
    case dirLeftRight:
        return dirUpDown;
    case dirRising:
        return dirFalling;
    case dirFalling:
        return dirRising;
    default:
        KT_VERIFY(false);
        return dirNone;
    }
}

HCURSOR GAXTransformQuad::GetCursor() const
{
    const UINT nCursor = CursorFor(GetTransform(), GetDirection());
    const HCURSOR hCursor = nCursor ? GAXLoadCursor(nCursor) : nullptr;
    // The system arrow covers both cases: no cursor for the operation, and a resource that fails
    // to load.
    return hCursor ? hCursor : ::LoadCursorW(nullptr, IDC_ARROW);
}

GAXTransformQuad::Handle GAXTransformQuad::GetHandleFromCorner(short nCorner)
{
    // Must match the corner positions used in GetHandlePoint. The reverse lookup searches this
    // table, so the mapping is written down once.
    constexpr Handle kHandles[] = {handleBottomLeft, handleBottomRight, handleTopRight, handleTopLeft};
    return nCorner >= 0 && nCorner < kCorners ? kHandles[nCorner] : handleNone;
}

// Callers check IsCornerHandle first, as the -1 for another handle would be no valid index into
// m_corners.
short GAXTransformQuad::GetCornerFromHandle(Handle handle)
{
    for (short n = 0; n < kCorners; ++n)
    {
        if (GetHandleFromCorner(n) == handle)
            return n;
    }
    KT_VERIFY(false);
    return -1;
}

GAXTransformQuad::Handle GAXTransformQuad::GetHandleFromEdge(short nEdge)
{
    // Entry n is the edge from corner n to corner n + 1, so the left edge closes the outline from
    // corner 3 back to corner 0.
    constexpr Handle kHandles[] = {handleBottom, handleRight, handleTop, handleLeft};
    return nEdge >= 0 && nEdge < kCorners ? kHandles[nEdge] : handleNone;
}

short GAXTransformQuad::GetEdgeFromHandle(Handle handle)
{
    for (short n = 0; n < kCorners; ++n)
    {
        if (GetHandleFromEdge(n) == handle)
            return n;
    }
    KT_VERIFY(false);
    return -1;
}

bool GAXTransformQuad::IsCornerHandle(Handle handle)
{
    return handle == handleTopLeft || handle == handleTopRight || handle == handleBottomLeft ||
           handle == handleBottomRight;
}

bool GAXTransformQuad::IsEdgeHandle(Handle handle)
{
    return handle == handleTop || handle == handleLeft || handle == handleRight || handle == handleBottom;
}

// Keeps the corner order, so that PtInQuad can walk the outline from each corner to the next.
Q2DDblQuad GAXTransformQuad::DeviceQuad(const Q2DLtBase& toDevice) const
{
    return {toDevice.ApplyTo(m_corners[0]), toDevice.ApplyTo(m_corners[1]), toDevice.ApplyTo(m_corners[2]),
            toDevice.ApplyTo(m_corners[3])};
}
