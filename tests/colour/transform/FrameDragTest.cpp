/*
 * Drives a frame with mouse and key events and checks where its corners and fixed point end up.
 * The corners run from 0 to 3 as bottom-left, bottom-right, top-right and top-left, with y growing
 * downwards. A test sets the held keys with Hold, presses and moves with Drag, then reads Corner
 * or GetCentrePt. Steps are worked out from the frame as it was at the press, not from the step
 * before, so the expected values are offsets from the start. Loops call Start again so that cases
 * don't add up.
 */
#include "TransformFixture.h"

#include <numbers>

namespace
{
using namespace TransformTests;

class FrameDrag : public TransformFrame
{
protected:
    /// The angle on the screen of a corner about the point (200, 150), in degrees from 0 to 360.
    double AngleOfCorner(int nCorner) const
    {
        const Q2DDblPoint pt = Corner(nCorner);
        // The y difference is taken as 150 - pt.y because y grows downwards, so angles grow
        // anticlockwise as seen. Corner 2 at (300, 100) gives atan2(50, 100), about 26.57 degrees.
        // Negative results of atan2 are moved up by 360 on return.
        const double dDegrees = std::atan2(150 - pt.y, pt.x - 200) * 180.0 / std::numbers::pi;
        return dDegrees < 0 ? dDegrees + 360 : dDegrees;
    }

    // Gives a mouse position on a circle of radius 200 about the fixed point: 0 degrees is (400,
    // 150) and 90 degrees is (200, -50). Both lie outside the frame, so a press at angle 0 begins
    // a rotation.
    static CPoint AtAngle(double dDegrees)
    {
        const double dRadians = dDegrees * std::numbers::pi / 180.0;
        return Q2DDblPoint(200 + 200 * std::cos(dRadians), 150 - 200 * std::sin(dRadians));
    }

    void ExpectAtStart() const
    {
        EXPECT_THAT(Corner(0), IsAt(100, 200));
        EXPECT_THAT(Corner(2), IsAt(300, 100));
    }
};

TEST_F(FrameDrag, APressOnNothingStartsNoDrag)
{
    // The area outside the frame normally rotates it. A limit of 20 pixels leaves (500, 500), far
    // from the nearest corner at (300, 200), with nothing to hit.
    frame.SetDistanceForRotate(20);
    frame.OnLButtonDown(view, CPoint(500, 500), MK_LBUTTON);
    EXPECT_FALSE(frame.InDrag());
    frame.OnLButtonUp(view, CPoint(600, 600));
    ExpectAtStart();
    EXPECT_FALSE(frame.IsDragAltered());
}

TEST_F(FrameDrag, MovesTheFrameFromInsideAndTheFixedPointOnlyWithCtrl)
{
    Drag({200, 150}, {210, 160});
    EXPECT_TRUE(frame.InDrag());
    EXPECT_THAT(Corner(3), IsAt(110, 110)) << "without Ctrl the fixed point is passed over";
    EXPECT_THAT(frame.GetCentrePt(), IsAt(210, 160));
    // The release counts as a last step: its offset from the press is (20, 10), so the top-left
    // corner goes to (120, 110), not merely to where the last move left it.
    frame.OnLButtonUp(view, CPoint(220, 160));
    EXPECT_FALSE(frame.InDrag());
    EXPECT_THAT(Corner(3), IsAt(120, 110));

    Start(frame);
    Hold({VK_CONTROL});
    Drag({200, 150}, {230, 170});
    EXPECT_THAT(Corner(3), IsAt(100, 100));
    EXPECT_THAT(frame.GetCentrePt(), IsAt(230, 170));
    // (230, 170) is further than the tolerance from the handles, so the fixed point stays free
    // instead of attaching to one.
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleNone);
    EXPECT_FALSE(frame.IsDragAltered()) << "moving the fixed point alters nothing";
}

TEST_F(FrameDrag, KeepsAMoveWithShiftToMultiplesOf45Degrees)
{
    const struct
    {
        CPoint by;
        // The offset is projected onto the nearest multiple of 45 degrees. (10, 9) is nearest the
        // diagonal and gives (10 + 9) / 2 = 9.5 on both axes; (7, -8) gives 7.5 and -7.5. Near an
        // axis the smaller part is dropped, so (10, 3) becomes (10, 0).
        Q2DDblPoint moved;
    } cases[] = {{{10, 3}, {10, 0}}, {{10, 9}, {9.5, 9.5}}, {{-2, 12}, {0, 12}}, {{7, -8}, {7.5, -7.5}}};
    for (const auto& test : cases)
    {
        Start(frame);
        Hold({VK_SHIFT});
        Drag({250, 130}, CPoint(250, 130) + test.by);
        EXPECT_THAT(Corner(3), IsAt(100 + test.moved.x, 100 + test.moved.y)) << test.by.x << ", " << test.by.y;
        EXPECT_TRUE(frame.IsDragAltered());
        frame.OnDragEnd(view, CPoint());
    }
}

TEST_F(FrameDrag, SnapsAMoveToAGuideBeforeShiftConstrainsIt)
{
    frame.SetSnapToGuides(true);
    // The first list holds the y of horizontal guides, the second the x of vertical ones. Moving
    // by -8 would put the top edge on 92, and the guide at 95 pulls it down by 3.
    frame.SetGuides({95}, {});
    Drag({250, 130}, {250, 122});
    EXPECT_EQ(Corner(3).y, 95.0) << "3 pixels from the guide";
    frame.OnLButtonUp(view, CPoint(250, 122));

    Start(frame);
    Hold({VK_SHIFT});
    // The order of the two steps shows here. The offset (20, -8) snaps to (20, -5) and is then
    // levelled to (20, 0), which leaves the top at 100. Levelling first would leave the top 5
    // pixels from the guide, and the snap would then take it to 95.
    Drag({250, 130}, {270, 122});
    EXPECT_THAT(Corner(3), IsAt(120, 100)) << "snapped to (20, -5), then level";

    Start(frame);
    Hold({});
    frame.SetSnapToGuides(false);
    Drag({250, 130}, {250, 122});
    EXPECT_EQ(Corner(3).y, 92.0);
}

TEST_F(FrameDrag, MeasuresTheSnapInPixelsOfTheView)
{
    // Twice the size: a guide 4 units from where the top edge would land is 8 pixels away, within the tolerance of
    // 10, and one 6 units away is 12 pixels away, beyond it.
    const Q2DLtPlanar zoomed(Q2DMatrix3x3::Scaling(2, 2));
    frame.SetSnapToGuides(true);
    const struct
    {
        double dGuide;
        double dTop;
    } cases[] = {{86, 86}, {96, 90}, {84, 90}};
    for (const auto& test : cases)
    {
        Start(frame);
        frame.SetGuides({test.dGuide}, {});
        // The press is at (250, 130) in the document, and 20 pixels up are 10 units, so the top
        // edge would land on 90 without a guide.
        frame.OnLButtonDown(zoomed, CPoint(500, 260), MK_LBUTTON);
        frame.OnMouseMove(zoomed, CPoint(500, 240));
        EXPECT_EQ(Corner(3).y, test.dTop) << "guide at " << test.dGuide;
    }
}

TEST_F(FrameDrag, RotatesWithShiftIn15DegreeSteps)
{
    const double dStart = AngleOfCorner(2);
    const struct
    {
        double dSweep;
        // Steps are rounded to the nearest: 50 falls below the middle of 45 and 60, which is 52.5,
        // and 53 above it. The turn by -45 is written as 315 so that the sum passed to fmod stays
        // positive, matching the range of AngleOfCorner.
        double dTurn;
    } cases[] = {{50, 45}, {53, 60}, {88, 90}, {-50, 315}};
    for (const auto& test : cases)
    {
        Start(frame);
        Hold({VK_SHIFT});
        Drag(AtAngle(0), AtAngle(test.dSweep));
        EXPECT_NEAR(AngleOfCorner(2), std::fmod(dStart + test.dTurn, 360.0), 1e-9) << test.dSweep;
        EXPECT_THAT(frame.GetCentrePt(), IsAt(200, 150));
        frame.OnDragEnd(view, CPoint());
    }

    Start(frame);
    Hold({});
    Drag(AtAngle(0), AtAngle(90));
    // A quarter turn anticlockwise takes the corner from 100 right and 50 up of the fixed point to
    // 50 left and 100 up of it.
    EXPECT_THAT(Corner(2), IsAt(150, 50));
    // A mouse exactly on the fixed point has no angle, so the step must change nothing.
    frame.OnMouseMove(view, CPoint(200, 150));
    EXPECT_THAT(Corner(2), IsAt(150, 50)) << "over the fixed point the frame stays as it was";
}

TEST_F(FrameDrag, TurnsTheRotateCursorWithTheMouse)
{
    Drag({400, 150}, {200, -50});
    // The cursor follows the present angle of the mouse about the fixed point; the press was on
    // the right, but the mouse is now on the left.
    frame.OnMouseMove(view, CPoint(0, 150));
    EXPECT_EQ(frame.GetDirection(), Quad::dirLeft);
}

TEST_F(FrameDrag, SwitchesToScalingAboutTheFixedPointWhileAltIsDown)
{
    Drag({300, 100}, {320, 96});
    EXPECT_THAT(Corner(0), IsAt(100, 200));
    EXPECT_THAT(Corner(2), IsAt(320, 96));

    // A key change alone recalculates the step, with no mouse move. Half the width grows from 100
    // to 120 and half the height from 50 to 54, so the opposite corner lands on (200 - 120, 150 +
    // 54).
    Change({VK_MENU}, VK_MENU);
    EXPECT_THAT(Corner(0), IsAt(80, 204)) << "1.2 times as wide and 1.08 times as high about (200, 150)";
    EXPECT_THAT(Corner(2), IsAt(320, 96));
    EXPECT_EQ(frame.GetTransform(), Quad::transformScaleCorner | Quad::transformReflect);

    Change({}, VK_MENU);
    EXPECT_THAT(Corner(0), IsAt(100, 200));
    EXPECT_THAT(Corner(2), IsAt(320, 96));

    Change({VK_SHIFT}, VK_SHIFT);
    EXPECT_EQ(frame.GetTransform(), Quad::transformScaleCorner | Quad::transformConstrain);
    // The mouse is (220, -104) from the opposite corner. Projected onto the diagonal (200, -100)
    // that is (44000 + 10400) / 50000 = 1.088 times the diagonal, so the corner lands on (100 +
    // 217.6, 200 - 108.8).
    EXPECT_THAT(Corner(2), IsAt(317.6, 91.2)) << "on the diagonal";
}

TEST_F(FrameDrag, AnswersOnlyForModifierKeys)
{
    EXPECT_EQ(frame.OnKeyChange(view, VK_SHIFT, 1, 0), 1);
    EXPECT_EQ(frame.OnKeyChange(view, VK_CONTROL, 1, 0), 1);
    EXPECT_EQ(frame.OnSysKeyChange(view, VK_MENU, 1, 0), 1);
    EXPECT_EQ(frame.OnKeyChange(view, 'A', 1, 0), 0);
    EXPECT_EQ(frame.OnKeyStateChange(view, VK_ESCAPE, 1, 0), 0);
}

TEST_F(FrameDrag, CancelPutsBackTheStartWithItsFixedPoint)
{
    Hold({VK_CONTROL});
    // The drop is 4 and 3 pixels from the corner, a distance of 5 and so within 10, which attaches
    // the fixed point to the corner.
    Drag({200, 150}, {104, 103});
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleTopLeft);
    EXPECT_THAT(frame.GetCentrePt(), IsAt(100, 100)) << "dropped on the corner within the tolerance";
    frame.OnLButtonUp(view, CPoint(104, 103));

    Hold({});
    Drag({250, 130}, {280, 140});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(130, 110)) << "it goes with its corner";
    frame.OnMouseMove(view, CPoint(290, 150));
    // Cancel goes back to the press of this second drag, so the fixed point returns to the
    // top-left corner it had then, not to the centre it had at first.
    frame.OnDragCancel();
    EXPECT_FALSE(frame.InDrag());
    ExpectAtStart();
    EXPECT_EQ(frame.GetCentreHandle(), Quad::handleTopLeft);
    EXPECT_THAT(frame.GetCentrePt(), IsAt(100, 100));
}

TEST_F(FrameDrag, CancelBeforeAnyDragLeavesTheFrame)
{
    // No press has stored a start yet, so a cancel must not overwrite the frame with an empty one.
    frame.OnDragCancel();
    EXPECT_TRUE(frame.IsValid());
    ExpectAtStart();
}

TEST_F(FrameDrag, LeavesAFreeFixedPointBehindOnAMove)
{
    // A fixed point on no handle has nothing to follow, unlike one at the centre or on a corner,
    // which goes along with a move.
    frame.SetCentre(view, {250, 120});
    Drag({200, 170}, {230, 170});
    EXPECT_THAT(Corner(3), IsAt(130, 100));
    EXPECT_THAT(frame.GetCentrePt(), IsAt(250, 120));
}

TEST_F(FrameDrag, UndoesAStepThatFoldsAFrameThatMustStayConvex)
{
    Quad convex(10.0, false, true);
    Start(convex);
    Hold({VK_CONTROL});
    convex.OnLButtonDown(view, CPoint(300, 100), MK_LBUTTON | MK_CONTROL);
    convex.OnMouseMove(view, CPoint(320, 80));
    Q2DDblQuad quad;
    convex.GetPoints(quad);
    EXPECT_THAT(quad[2], IsAt(320, 80));
    // Corner 2 at (50, 250) leaves the bottom-left corner inside the triangle of the other three,
    // so the frame is no longer convex and the step is refused.
    convex.OnMouseMove(view, CPoint(50, 250));
    convex.GetPoints(quad);
    EXPECT_THAT(quad[2], IsAt(300, 100)) << "back to the start, not to the step before";

    Drag({300, 100}, {50, 250});
    EXPECT_THAT(Corner(2), IsAt(50, 250)) << "a frame that may fold";
}

TEST_F(FrameDrag, UndoesAStepThatLeavesTheValidRange)
{
    // The move by 25000 would take the corners past the limit of 20000 on a coordinate.
    Drag({250, 130}, {25250, 130});
    ExpectAtStart();
    EXPECT_TRUE(frame.IsValid());
}

TEST_F(FrameDrag, MapsTheRegionFromTheStartToWhereItIsNow)
{
    Hold({VK_CONTROL});
    Drag({300, 100}, {330, 70});
    Q2DMatrix3x3 matrix;
    frame.GetTransformMatrix(matrix);
    EXPECT_THAT(matrix.Project(kRectangle[2]), IsAt(330, 70));
    EXPECT_THAT(matrix.Project(kRectangle[0]), IsAt(100, 200));
    EXPECT_THAT(matrix.Project(kRectangle[1]), IsAt(300, 200));

    Q2DLtPlanar planar;
    frame.GetPlanarTransform(planar);
    EXPECT_THAT(planar.ApplyTo(kRectangle[3]), IsAt(100, 100));

    // Given a quad, the transform starts from that quad instead of the start of the drag. Its
    // corners must come in the frame's order, from bottom-left on, so (1, 0) is the top-right one.
    const Q2DDblQuad unit({0, 1}, {1, 1}, {1, 0}, {0, 0});
    frame.GetPlanarTransform(planar, unit);
    EXPECT_THAT(planar.ApplyTo({1, 0}), IsAt(330, 70));

    Start(frame);
    Hold({});
    Drag({250, 130}, {260, 150});
    CPoint pt(100, 100);
    frame.TransformPoint(pt);
    EXPECT_EQ(pt, CPoint(110, 120));
}

TEST_F(FrameDrag, GivesTheIdentityWhileTheFrameIsNotConvex)
{
    Hold({VK_CONTROL});
    Drag({300, 100}, {50, 250});
    Q2DLtPlanar planar;
    // No perspective map takes a rectangle onto a quad that is not convex, so callers get a
    // transform that changes nothing.
    frame.GetPlanarTransform(planar, kRectangle);
    EXPECT_EQ(planar.GetMatrix(), Q2DMatrix3x3());
}

TEST_F(FrameDrag, WorksInDocumentCoordinatesOfAZoomedView)
{
    // Twice the size, scrolled by (50, 40).
    const Q2DLtPlanar zoomed(Q2DMatrix3x3::Scaling(2, 2) * Q2DMatrix3x3::Translation(-50, -40));
    // The left factor of the product applies first: the corner (300, 100) is doubled to (600,
    // 200), then shifted to (550, 160), where this press hits it. Moving 20 pixels is then 10
    // units.
    frame.OnLButtonDown(zoomed, CPoint(550, 160), MK_LBUTTON);
    frame.OnMouseMove(zoomed, CPoint(570, 160));
    EXPECT_THAT(Corner(2), IsAt(310, 100));
    EXPECT_THAT(frame.GetDragStart(), IsAt(300, 100));
    EXPECT_THAT(frame.GetDragEnd(), IsAt(310, 100));
}

} // namespace
