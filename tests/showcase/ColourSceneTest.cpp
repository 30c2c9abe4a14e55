/*
 * Drives the transform frame of the colour scene with drags and modifier keys and checks its
 * corners, hints and painting. The fixture turns document points into screen points for the mouse,
 * while results are read back in document units. The tests scale from a corner, cancel a drag, and
 * then turn and lift the frame. Each builds on the frame's state at that moment, so the order of
 * steps within a test matters.
 */
#include "ShowcaseTest.h"

#include <scenes/colour/transform/TransformPanel.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

#include <numbers>

namespace
{
using Showcase::TransformPanel;
using Quad = GAXTransformQuad;

class ColourScene : public ShowcaseTest
{
protected:
    /// Where a document point of the frame is on the screen.
    CPoint OnScreen(const Q2DDblPoint& pt)
    {
        // The panel's transform leads from document to client coordinates, and the window's
        // position is added in a second step.
        CPoint ptScreen = panel.ToDevice().ApplyTo(pt);
        panel.ClientToScreen(&ptScreen);
        return ptScreen;
    }

    CPoint HandleOnScreen(Quad::Handle handle) { return OnScreen(panel.GetFrame().GetHandlePoint(handle)); }

    Q2DDblPoint Corner(int nCorner) const
    {
        // In these tests corner 0 is the bottom left, 2 the top right and 3 the top left.
        Q2DDblQuad quad;
        panel.GetFrame().GetPoints(quad);
        return quad[nCorner];
    }

    std::wstring Hint() { return TextOf(HandleOf(frame.GetDlgItem(AFX_IDW_STATUS_BAR))); }
    static std::wstring Text(UINT nID) { return std::wstring(GAXLoadString(nID)); }

    CFrameWnd& frame = Open(L"colour");
    TransformPanel& panel = dynamic_cast<TransformPanel&>(*frame.GetDlgItem(AFX_IDW_PANE_FIRST));
};

TEST_F(ColourScene, ACornerDragChangesShapeAtOnceWithShiftAndAltAndLeavesNoTraces)
{
    const CPoint ptCorner = HandleOnScreen(Quad::handleTopRight);
    const Q2DDblPoint bottomLeft = Corner(0);
    user.MoveTo(ptCorner);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_CORNER));
    EXPECT_EQ(panel.GetFrame().GetCursor(), GAXLoadCursor(IDC_GAX_TQ_SCALE_RISING));

    user.Press(ptCorner).GlideTo(ptCorner + CSize(40, -10));
    // Without a modifier the corner moves freely, but the top edge stays level and the opposite
    // corner stays put.
    EXPECT_THAT(Corner(2).y, testing::DoubleNear(Corner(3).y, 1e-9));
    EXPECT_EQ(Corner(0), bottomLeft);

    // The mouse does not move from here until the release, so the shape has to follow the keys
    // alone.
    user.KeyDown(VK_SHIFT);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL));
    // The point (470, 110) is the top right corner before the drag. A cross product of zero means
    // that the old and new diagonals are parallel, so the proportions are kept.
    const Q2DDblSize diagonal = Corner(2) - bottomLeft, start = Q2DDblPoint(470, 110) - bottomLeft;
    EXPECT_NEAR(diagonal.Cross(start), 0.0, 1e-6) << "on the diagonal";

    user.KeyDown(VK_MENU);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL_CENTRE));
    EXPECT_NE(Corner(0), bottomLeft) << "about the fixed point";
    user.KeyUp(VK_MENU).KeyUp(VK_SHIFT);
    // The corner returns to exactly its former place, so trying the keys must not add up any
    // changes.
    EXPECT_EQ(Corner(0), bottomLeft);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_CORNER));
    user.Release();
    EXPECT_FALSE(panel.GetFrame().InDrag());

    const Picture after = CaptureClient(panel);
    // A complete repaint gives the picture as it ought to be. Any difference from the one taken
    // before it would be a remnant of the drag.
    panel.Invalidate();
    user.Settle();
    EXPECT_EQ(CaptureClient(panel), after);
}

TEST_F(ColourScene, EscapePutsTheFrameBack)
{
    const Q2DDblPoint topRight = Corner(2);
    const CPoint ptEdge = HandleOnScreen(Quad::handleRight);
    user.Press(ptEdge).GlideTo(ptEdge + CSize(60, 0)).Key(VK_ESCAPE).Release();
    EXPECT_EQ(Corner(2), topRight);
    EXPECT_FALSE(panel.GetFrame().InDrag());
}

TEST_F(ColourScene, TheFrameTurnsAboutACornerInStepsAndSnapsToAGuide)
{
    const Q2DDblPoint topLeft = Corner(3);
    // The drop is 3 and 2 pixels off the corner, yet the fixed point must land on the corner
    // exactly.
    user.KeyDown(VK_CONTROL)
        .Drag(HandleOnScreen(Quad::handleCentre), OnScreen(topLeft) + CSize(3, 2))
        .KeyUp(VK_CONTROL);
    EXPECT_EQ(panel.GetFrame().GetCentreHandle(), Quad::handleTopLeft);
    EXPECT_EQ(panel.GetFrame().GetCentrePt(), topLeft);

    // Turn by a sweep of 50 degrees about the corner: with Shift, 45.
    const auto Around = [&](double dDegrees) {
        const double dRadians = dDegrees * std::numbers::pi / 180;
        // The vertical part is negated because y grows downwards: 90 degrees gives a point 400
        // units above the corner.
        return OnScreen(topLeft + Q2DDblSize(400 * std::cos(dRadians), -400 * std::sin(dRadians)));
    };
    user.MoveTo(Around(-10)).KeyDown(VK_SHIFT).Press().GlideTo(Around(40)).Release().KeyUp(VK_SHIFT);
    EXPECT_EQ(Corner(3), topLeft);
    // The top edge started level, so its direction now is the angle by which the frame was turned.
    const Q2DDblSize top = Corner(2) - topLeft;
    EXPECT_NEAR(std::atan2(-top.cy, top.cx) * 180 / std::numbers::pi, 45.0, 1e-9);

    // Lift the frame to 4 pixels below the guide at 70: it lands on it.
    const Q2DDblPoint middle = panel.GetFrame().GetMidPoint();
    // Dragging by the middle moves the whole frame. The distance puts the top left corner at 74,
    // and the guide draws it the remaining 4 to 70.
    user.Drag(OnScreen(middle), OnScreen(middle + Q2DDblSize(0, 70 - topLeft.y + 4)));
    EXPECT_EQ(Corner(3).y, 70.0);
    EXPECT_EQ(panel.GetFrame().GetSnappedCount(panel.ToDevice(), Quad::handleTopLeft), 1);
}
} // namespace
