/*
 * Checks the frame's state apart from dragging: validity, the places of handles, hit tests, the
 * choice of operation and cursor, the fixed point, and copying. A hover or press stores a state
 * and handle, from which GetTransform and GetCursor work out their answers together with the
 * modifier keys, so tests hover before they ask. Several cases use rotated frames or edges without
 * length, where simple formulas would divide by zero or miscount.
 */
#include "TransformFixture.h"

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

#include <limits>
#include <numbers>

namespace
{
using namespace TransformTests;

class FrameModel : public TransformFrame
{
protected:
    // The hover must come first, because GetCursor takes no point and answers for the hit that was
    // stored last.
    HCURSOR CursorOver(CPoint pt)
    {
        frame.UpdateStateForMouseOver(view, pt);
        return frame.GetCursor();
    }

    /// A point at a distance from the fixed point, at an angle above the right-hand horizontal as seen.
    static CPoint AtAngle(double dDegrees)
    {
        const double dRadians = dDegrees * std::numbers::pi / 180.0;
        // The sine is subtracted because y grows downwards: 90 degrees gives (200, -150), straight
        // above the fixed point.
        return Q2DDblPoint(200 + 300 * std::cos(dRadians), 150 - 300 * std::sin(dRadians));
    }
};

TEST_F(FrameModel, ANewFrameIsEmptyAndIgnoresTheMouse)
{
    Quad empty;
    EXPECT_TRUE(empty.IsInvalid());
    empty.UpdateStateForMouseOver(view, CPoint(0, 0));
    // A press on an empty frame must neither store a hit nor begin a drag, and the cursor remains
    // the plain arrow.
    empty.OnLButtonDown(view, CPoint(0, 0), MK_LBUTTON);
    EXPECT_EQ(empty.GetState(), Quad::stateNone);
    EXPECT_FALSE(empty.InDrag());
    EXPECT_EQ(empty.GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));

    frame.Clear();
    EXPECT_TRUE(frame.IsInvalid());
}

TEST_F(FrameModel, IsValidOnlyWithin20000OfTheOrigin)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        Q2DDblPoint corner;
        // The limit itself is still valid, and half a unit more is not. A NaN has to be refused as
        // well, although a test such as x > 20000 is false for it.
        bool bValid;
    } cases[] = {{{20000, -20000}, true}, {{20000.5, 0}, false}, {{0, -20001}, false}, {{kNaN, 0}, false}};
    for (const auto& test : cases)
    {
        frame.SetPoints(Q2DDblQuad({0, 0}, {10, 0}, {10, 10}, test.corner));
        // Ties the fixed point to the corner at (0, 0), so that the result depends on the tested
        // corner alone. In the centre it would shift with that corner and become NaN in the last
        // case.
        frame.SetCentreHandle(Quad::handleBottomLeft);
        EXPECT_EQ(frame.IsValid(), test.bValid) << test.corner.x << ", " << test.corner.y;
    }

    frame.SetPoints(kRectangle);
    // The corners are all in range here, so the fixed point by itself makes the frame invalid.
    frame.SetCentre(view, {kNaN, 0});
    EXPECT_TRUE(frame.IsInvalid()) << "a fixed point out of range";
}

TEST_F(FrameModel, PlacesHandlesOnCornersAndMidPoints)
{
    const struct
    {
        Quad::Handle handle;
        Q2DDblPoint pt;
    } cases[] = {
        {Quad::handleCentre, {200, 150}},     {Quad::handleTopLeft, {100, 100}}, {Quad::handleTop, {200, 100}},
        {Quad::handleTopRight, {300, 100}},   {Quad::handleLeft, {100, 150}},    {Quad::handleRight, {300, 150}},
        {Quad::handleBottomLeft, {100, 200}}, {Quad::handleBottom, {200, 200}},  {Quad::handleBottomRight, {300, 200}}};
    for (const auto& test : cases)
        EXPECT_THAT(frame.GetHandlePoint(test.handle), IsAt(test.pt.x, test.pt.y)) << test.handle;

    const Q2DLtPlanar zoomed(Q2DMatrix3x3::Scaling(2, 2));
    // With a view the answer is in its pixels: (300, 150) doubled.
    EXPECT_EQ(frame.GetHandlePoint(zoomed, Quad::handleRight), CPoint(600, 300));

    for (short n = 0; n < Quad::kCorners; ++n)
    {
        // Converting an index from 0 to 3 to a handle and back must give the same index, for
        // corners and edges alike. Indices outside that range give handleNone, as checked below.
        EXPECT_EQ(Quad::GetCornerFromHandle(Quad::GetHandleFromCorner(n)), n);
        EXPECT_EQ(Quad::GetEdgeFromHandle(Quad::GetHandleFromEdge(n)), n);
        EXPECT_TRUE(Quad::IsCornerHandle(Quad::GetHandleFromCorner(n)));
        EXPECT_TRUE(Quad::IsEdgeHandle(Quad::GetHandleFromEdge(n)));
    }
    EXPECT_EQ(Quad::GetHandleFromCorner(4), Quad::handleNone);
    EXPECT_EQ(Quad::GetHandleFromEdge(-1), Quad::handleNone);
}

TEST_F(FrameModel, ReportsAHandleOfTheWrongKindAndGoesOn)
{
    // Has to exist before the calls that break a contract, as it collects their reports. The four
    // calls below make one report apiece and still return a neutral value: the origin, -1 or
    // dirNone.
    const ExpectedReports reports(Report::Contract);
    EXPECT_THAT(frame.GetHandlePoint(Quad::Handle(10)), IsAt(0, 0));
    EXPECT_EQ(Quad::GetCornerFromHandle(Quad::handleTop), -1);
    EXPECT_EQ(Quad::GetEdgeFromHandle(Quad::handleTopLeft), -1);
    // Rotate90 takes the two-ended directions of scale cursors; dirUp has one end and belongs to
    // the rotate cursors.
    EXPECT_EQ(Quad::Rotate90(Quad::dirUp), Quad::dirNone);
    EXPECT_EQ(reports.Count(), 4);
}

TEST_F(FrameModel, FindsHandlesThenEdgesThenTheInsideThenTheRotateZone)
{
    const struct
    {
        CPoint pt;
        bool bSkipCentre;
        Quad::State state;
        // The order of the tests decides where zones overlap. (202, 152) is near the fixed point
        // and also inside the frame, so it is a handle until bSkipCentre rules the centre out.
        // (303, 104) is 5 pixels from its corner, within the tolerance of 10.
        Quad::Handle handle;
    } cases[] = {
        {{303, 104}, false, Quad::stateHandle, Quad::handleTopRight},
        {{200, 100}, false, Quad::stateHandle, Quad::handleTop},
        {{250, 102}, false, Quad::stateHandle, Quad::handleTop}, // the top edge, away from its handle
        {{202, 152}, false, Quad::stateHandle, Quad::handleCentre},
        {{202, 152}, true, Quad::stateInside, Quad::handleNone},
        {{250, 130}, false, Quad::stateInside, Quad::handleNone},
        {{400, 150}, false, Quad::stateRotate, Quad::handleRight},
        // Exactly at the tolerance from the corner and from both its edges: off them, so in the rotate zone.
        {{310, 100}, false, Quad::stateRotate, Quad::handleTopRight},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(frame.HitTest(view, test.pt, test.bSkipCentre), test.state) << test.pt.x << ", " << test.pt.y;
        // The stored state must agree with the answer of HitTest for the same point, and
        // IsNearQuad is false just when nothing was hit.
        frame.UpdateStateForMouseDown(view, test.pt, test.bSkipCentre);
        EXPECT_EQ(frame.GetState(), test.state);
        EXPECT_EQ(frame.IsNearQuad(), test.state != Quad::stateNone);
    }
}

TEST_F(FrameModel, HitTestsAFrameZoomedFarBeyondThePixelRange)
{
    const Q2DLtPlanar zoomed(Q2DMatrix3x3::Scaling(1e8, -1e8));
    // The corner (100, 100) maps to (1e10, -1e10), beyond the range of an int. Held at the limits
    // it becomes (INT_MAX, INT_MIN), as the hit on the next line shows. Here the mouse is at the
    // opposite extreme, and the difference INT_MIN - INT_MAX in 32 bits would wrap round to 1 and
    // look like a hit, so distances need a wider type.
    EXPECT_EQ(frame.HitTestHandle(zoomed, CPoint(INT_MIN, INT_MAX), false), Quad::handleNone);
    EXPECT_EQ(frame.HitTest(zoomed, CPoint(INT_MAX, INT_MIN), false), Quad::stateHandle);
}

TEST_F(FrameModel, GivesATieToTheLowerHandle)
{
    // A tolerance of 60 brings both handles within reach, while the centre and right handles,
    // about 71 pixels away, stay out.
    Quad wide(60.0, false, false);
    Start(wide);
    // 50 pixels from both the top handle (3) and the top-right one (4).
    EXPECT_EQ(wide.HitTestHandle(view, CPoint(250, 100), false), Quad::handleTop);
}

TEST_F(FrameModel, TurnsTheRotateHandleByOctants)
{
    const struct
    {
        double dDegrees;
        Quad::Handle handle;
    } cases[] = {{20, Quad::handleRight},      {25, Quad::handleTopRight}, {90, Quad::handleTop},
                 {180, Quad::handleLeft},      {-90, Quad::handleBottom},  {-30, Quad::handleBottomRight},
                 {230, Quad::handleBottomLeft}};
    for (const auto& test : cases)
        EXPECT_EQ(frame.HitTestRotate(view, AtAngle(test.dDegrees)), test.handle) << test.dDegrees;

    EXPECT_EQ(CursorOver(CPoint(200, 0)), GAXLoadCursor(IDC_GAX_TQ_ROTATE_UP));
    EXPECT_EQ(frame.GetDirection(), Quad::dirUp);
}

TEST_F(FrameModel, EndsTheRotateZoneAtTheDistanceSet)
{
    frame.SetDistanceForRotate(20);
    // The right edge is at x = 300, so the points are 21 and 19 pixels away, on either side of the
    // limit of 20.
    EXPECT_EQ(frame.HitTest(view, CPoint(321, 150), false), Quad::stateNone);
    EXPECT_EQ(frame.HitTest(view, CPoint(319, 150), false), Quad::stateRotate);
}

TEST_F(FrameModel, CountsAPointLevelWithACornerOfARotatedFrameAsInside)
{
    frame.SetPoints(Q2DDblQuad({200, 250}, {300, 150}, {200, 50}, {100, 150}));
    // A horizontal line through this point passes exactly through the corners at (100, 150) and
    // (300, 150). A test that counts crossings must not count such a corner twice or miss it, or
    // the point would seem to be outside.
    EXPECT_TRUE(frame.PtInQuad(view, CPoint(150, 150)));
    EXPECT_EQ(frame.HitTest(view, CPoint(150, 150), true), Quad::stateInside) << "a move, not a rotate";
    EXPECT_FALSE(frame.PtInQuad(view, CPoint(350, 150)));
    // (250, 200) is the middle of the edge from (200, 250) to (300, 150); points on the border are
    // not inside.
    EXPECT_FALSE(frame.PtInQuad(view, CPoint(250, 200))) << "on an edge";
}

TEST_F(FrameModel, MeasuresAnEdgeWithoutLengthToItsOnePoint)
{
    frame.SetPoints(Q2DDblQuad({200, 200}, {200, 200}, {300, 100}, {100, 100}));
    // Starts at -1 so that the check below proves the call has set it.
    short nEdge = -1;
    // The bottom edge is the single point (200, 200), 3 pixels away, so the squared distance is 9.
    // Projecting onto it would divide by a length of zero. Both neighbouring edges end in the same
    // point and are just as near, and the tie goes to edge 0.
    EXPECT_DOUBLE_EQ(frame.GetSqrDistanceFromQuadEdge(view, CPoint(200, 203), nEdge), 9.0);
    EXPECT_EQ(nEdge, 0);
    EXPECT_EQ(frame.HitTestEdge(view, CPoint(200, 203)), Quad::handleBottom);
    EXPECT_EQ(frame.HitTestEdge(view, CPoint(200, 400)), Quad::handleNone) << "far from every edge";
    EXPECT_FALSE(frame.PtInQuad(view, CPoint(200, 150))) << "a frame with an edge of no length has no inside";
}

TEST_F(FrameModel, ChoosesTheOperationFromTheHitAndTheKeys)
{
    constexpr CPoint kCorner(300, 100), kEdge(250, 100), kInside(250, 130), kOutside(400, 150), kCentre(200, 150);
    const struct
    {
        bool bProportional;
        bool bPerspective;
        CPoint pt;
        std::initializer_list<int> keys;
        // Shift sets transformConstrain and Alt sets transformReflect. For scaling a corner,
        // bProportional reverses Shift; for an edge it does not, and neither does it constrain a
        // distortion. Without bPerspective, Ctrl is ignored at a corner, so a proportional frame
        // keeps scaling with its constraint.
        int nTransform;
    } cases[] = {
        {false, true, kCorner, {}, Quad::transformScaleCorner},
        {false, true, kCorner, {VK_CONTROL}, Quad::transformDistortCorner},
        {false, false, kCorner, {VK_CONTROL}, Quad::transformScaleCorner},
        {false, true, kCorner, {VK_SHIFT}, Quad::transformScaleCorner | Quad::transformConstrain},
        {false, true, kCorner, {VK_MENU}, Quad::transformScaleCorner | Quad::transformReflect},
        {false, true, kCorner, {VK_CONTROL, VK_SHIFT, VK_MENU}, Quad::transformDistortCorner | 0x300},
        {true, true, kCorner, {}, Quad::transformScaleCorner | Quad::transformConstrain},
        {true, true, kCorner, {VK_SHIFT}, Quad::transformScaleCorner},
        {true, false, kCorner, {VK_CONTROL}, Quad::transformScaleCorner | Quad::transformConstrain},
        {true, true, kCorner, {VK_CONTROL}, Quad::transformDistortCorner},
        {false, true, kEdge, {}, Quad::transformScaleEdge},
        {false, true, kEdge, {VK_CONTROL}, Quad::transformSkewEdge},
        {true, true, kEdge, {VK_SHIFT}, Quad::transformScaleEdge | Quad::transformConstrain},
        {false, true, kInside, {}, Quad::transformTranslate},
        {false, true, kOutside, {VK_SHIFT}, Quad::transformRotate | Quad::transformConstrain},
        {false, true, kCentre, {}, Quad::transformMoveCentre},
    };
    for (const auto& test : cases)
    {
        Quad quad(10.0, test.bProportional, false);
        Start(quad);
        quad.SetPerspective(test.bPerspective);
        quad.UpdateStateForMouseOver(view, test.pt);
        // The operation is not fixed by the hover: GetTransform combines the stored hit with the
        // keys held when it is called.
        Hold(test.keys);
        EXPECT_EQ(quad.GetTransform(), test.nTransform) << test.pt.x << " with " << test.keys.size() << " keys";
    }
}

TEST_F(FrameModel, PointsScaleCursorsAcrossEdgesAndAlongDiagonals)
{
    const struct
    {
        Quad::Handle handle;
        // Opposite handles share a direction, since a scale cursor points both ways. The centre
        // has none because it does not scale.
        Quad::Direction direction;
    } cases[] = {{Quad::handleTopRight, Quad::dirRising}, {Quad::handleBottomLeft, Quad::dirRising},
                 {Quad::handleTopLeft, Quad::dirFalling}, {Quad::handleBottomRight, Quad::dirFalling},
                 {Quad::handleTop, Quad::dirUpDown},      {Quad::handleBottom, Quad::dirUpDown},
                 {Quad::handleLeft, Quad::dirLeftRight},  {Quad::handleRight, Quad::dirLeftRight},
                 {Quad::handleCentre, Quad::dirNone}};
    for (const auto& test : cases)
        EXPECT_EQ(frame.GetScaleDirection(test.handle), test.direction) << test.handle;

    // Turned by 45 degrees, the top-right corner points straight up.
    frame.SetPoints(Q2DDblQuad({200, 250}, {300, 150}, {200, 50}, {100, 150}));
    EXPECT_EQ(frame.GetScaleDirection(Quad::handleTopRight), Quad::dirUpDown);
    // The right handle is now at (250, 100), the middle of the edge from (300, 150) to (200, 50),
    // and pulling straight away from that edge goes up and to the right.
    EXPECT_EQ(frame.GetScaleDirection(Quad::handleRight), Quad::dirRising);

    frame.SetPoints(Q2DDblQuad({200, 200}, {200, 200}, {300, 100}, {100, 100}));
    // Corners 0 and 1 coincide, so the bottom edge has no direction. The answer has to be dirNone,
    // which makes the cursor over that spot the plain arrow.
    EXPECT_EQ(frame.GetScaleDirection(Quad::handleBottomLeft), Quad::dirNone) << "a corner on its neighbour";
    EXPECT_EQ(frame.GetScaleDirection(Quad::handleBottom), Quad::dirNone);
    EXPECT_EQ(CursorOver(CPoint(200, 200)), ::LoadCursorW(nullptr, IDC_ARROW));

    // A quarter turn changes the direction across an edge into the one along it, the difference
    // between the cursors for scaling an edge and for skewing it with Shift.
    EXPECT_EQ(Quad::Rotate90(Quad::dirUpDown), Quad::dirLeftRight);
    EXPECT_EQ(Quad::Rotate90(Quad::dirRising), Quad::dirFalling);
    EXPECT_EQ(Quad::Rotate90(Quad::dirFalling), Quad::dirRising);
}

TEST_F(FrameModel, ShowsTheCursorOfWhatADragWouldDo)
{
    const struct
    {
        CPoint pt;
        std::initializer_list<int> keys;
        // The arrow in a cursor comes from the frame's geometry, its variant from the keys. At the
        // top edge scaling would point up and down, whereas the constrained skew points left and
        // right.
        UINT nCursor;
    } cases[] = {
        {{250, 130}, {}, IDC_GAX_TQ_MOVE},
        {{200, 150}, {}, IDC_GAX_TQ_MOVE_CENTRE},
        {{300, 100}, {}, IDC_GAX_TQ_SCALE_RISING},
        {{300, 100}, {VK_SHIFT, VK_MENU}, IDC_GAX_TQ_SCALE_BOTH_RISING},
        {{100, 100}, {VK_SHIFT}, IDC_GAX_TQ_SCALE_CONSTRAINED_FALLING},
        {{300, 150}, {VK_MENU}, IDC_GAX_TQ_SCALE_REFLECTED_LEFTRIGHT},
        {{300, 100}, {VK_CONTROL, VK_MENU}, IDC_GAX_TQ_DISTORT_REFLECTED},
        {{300, 100}, {VK_CONTROL, VK_SHIFT, VK_MENU}, IDC_GAX_TQ_DISTORT_BOTH},
        {{200, 100}, {VK_CONTROL}, IDC_GAX_TQ_SKEW},
        {{200, 100}, {VK_CONTROL, VK_SHIFT}, IDC_GAX_TQ_SKEW_CONSTRAINED_LEFTRIGHT}, // along the top edge
        {{100, 150}, {VK_CONTROL, VK_SHIFT, VK_MENU}, IDC_GAX_TQ_SKEW_BOTH},
        {{0, 150}, {}, IDC_GAX_TQ_ROTATE_LEFT},
    };
    for (const auto& test : cases)
    {
        Hold(test.keys);
        EXPECT_EQ(CursorOver(test.pt), GAXLoadCursor(test.nCursor)) << test.nCursor;
    }
}

TEST_F(FrameModel, HasEveryCursorAmongTheLibrarysResources)
{
    // Relies on the cursor identifiers being consecutive from the first to the last one named
    // here.
    for (UINT nCursor = IDC_GAX_TQ_MOVE; nCursor <= IDC_GAX_TQ_ROTATE_UPRIGHT; ++nCursor)
    {
        // These identifiers are gaps in the range and must load nothing. A cursor added under one
        // of them fails the test as well, so the list has to change together with the resources.
        const bool bUnused = nCursor == 1007 || nCursor == 1008 || nCursor == 1027;
        EXPECT_EQ(GAXLoadCursor(nCursor) != nullptr, !bUnused) << nCursor;
    }
}

TEST_F(FrameModel, PutsTheFixedPointWhereTheBimediansCross)
{
    frame.SetPoints(Q2DDblQuad({0, 100}, {200, 100}, {150, 0}, {50, 0}));
    // The bimedians join the middles of opposite edges: here x = 100 and y = 50. The diagonals of
    // this trapezium would cross higher up, at a y of about 33, so the shape tells the two rules
    // apart.
    EXPECT_THAT(frame.GetMidPoint(), IsAt(100, 50));
    EXPECT_THAT(frame.GetCentrePt(), IsAt(100, 50));

    frame.SetPoints(Q2DDblQuad({0, 100}, {0, 100}, {150, 0}, {50, 0}));
    // With corners 0 and 1 together the result falls back to the origin.
    EXPECT_THAT(frame.GetMidPoint(), IsAt(0, 0)) << "an edge without length";
}

TEST_F(FrameModel, SnapsTheFixedPointOntoAHandleNearIt)
{
    // The point is 3 pixels off on both axes, about 4.2 in all and within the tolerance, so it is
    // moved onto the corner and remembered by handle, not by position.
    frame.SetCentre(view, {297, 103});
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleTopRight);
    EXPECT_THAT(frame.GetCentrePt(), IsAt(300, 100));

    frame.SetPoints(Q2DDblQuad({100, 200}, {300, 200}, {330, 80}, {100, 100}));
    // Because the handle is what was stored, new corners carry the fixed point to the corner's new
    // place.
    EXPECT_THAT(frame.GetCentrePt(), IsAt(330, 80)) << "it follows its corner";

    frame.SetCentre(view, {250, 120});
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleNone);
    EXPECT_THAT(frame.GetCentrePt(), IsAt(250, 120));
    frame.ResetCentre();
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleCentre);
}

TEST_F(FrameModel, CopiesCarryTheSettingsAndAssignmentKeepsTheTargets)
{
    Quad source(10.0, true, true);
    Start(source);
    source.SetPerspective(false);
    source.SetSnapToGuides(true);
    source.SetCentreHandle(Quad::handleTopLeft);

    // A copy takes over the fixed point's handle too, so the fixed point is found on the top-left
    // corner.
    const Quad copy(source);
    EXPECT_TRUE(copy == source);
    EXPECT_THAT(copy.GetCentrePt(), IsAt(100, 100));
    Quad probe(copy);
    probe.UpdateStateForMouseOver(view, CPoint(300, 100));
    Hold({VK_CONTROL});
    // Ctrl would give a distortion if the perspective setting had been lost in copying, and the
    // constraint would be absent if the proportional one had.
    EXPECT_EQ(probe.GetTransform(), Quad::transformScaleCorner | Quad::transformConstrain)
        << "proportional corners, and Ctrl without perspective";
    Hold({});

    // The snapping flag of the copy is on: given guides, it snaps.
    probe.SetGuides({97}, {});
    probe.OnLButtonDown(view, CPoint(250, 130), MK_LBUTTON);
    // Moving by -2 puts the top edge on 98, one pixel from the guide at 97.
    probe.OnMouseMove(view, CPoint(250, 128));
    Q2DDblQuad moved;
    probe.GetPoints(moved);
    EXPECT_DOUBLE_EQ(moved[3].y, 97.0);

    // Assigning keeps the target's snapping and guides.
    Quad target;
    target.SetSnapToGuides(true);
    target.SetGuides({95}, {});
    // The top edge would move to 97 below. It ends on 95 only if both the snapping flag and the
    // guides set before this assignment are still in place.
    target = frame;
    target.OnLButtonDown(view, CPoint(250, 130), MK_LBUTTON);
    target.OnMouseMove(view, CPoint(250, 127));
    target.GetPoints(moved);
    EXPECT_DOUBLE_EQ(moved[3].y, 95.0);

    Quad other(frame);
    // Equality goes by the corners: a different fixed point leaves the frames equal, while
    // different corners do not.
    other.SetCentre(view, {250, 120});
    EXPECT_TRUE(other == frame) << "the fixed point does not count";
    other.SetPoints(Q2DDblQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}));
    EXPECT_FALSE(other == frame);
}

} // namespace
