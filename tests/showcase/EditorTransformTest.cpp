/*
 * Drives a drawing editor with simulated mouse and keyboard input and checks the resulting shape,
 * hint line, cursor and undo names. The first test works on a Shape alone, with no window.
 * EditorTransform opens the editor and turns page positions into screen positions, so that input
 * can be aimed at the shape's corners and edges; results are read back from the document, the
 * message bar or captured pixels. EditorPalette builds on it and reaches the colours through the
 * dock. Several tests compare with a default-constructed Shape, which therefore has to equal the
 * shape a new document starts with.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelFramework/StockIds.h>
#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>
#include <OrvelUI/dock/Dock.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

#include <cmath>
#include <numbers>

namespace
{
using namespace Showcase;

// SetBox derives angle, size and form from four corners, and Box has to give the same corners
// back. A refused box must leave the shape as it was.
TEST(EditorShape, KeepsTheCornersOfItsBoxAndReadsSensiblyFromThem)
{
    struct Case
    {
        const char* pszName;
        Contour corners;
        double angle;
        Vector size;
        bool bPlain;
        // The angle SetBox is told to keep. Cases that leave it out get an empty optional, and the
        // angle is read from the corners.
        std::optional<double> kept;
    };
    // Sine and cosine of 45 degrees. The top edge from (0, 0) to (10s, -10s) is 10 long and rises
    // to the right, since y grows downwards; angles therefore count anticlockwise.
    const double s = std::numbers::sqrt2 / 2;
    // The expected angle is that of the line between the middles of the left and right sides. In
    // the last case these are (20, 35) and (60, 30): the step (40, -5) gives atan(5 / 40) = 7.125
    // degrees and a width of 40.3113. The middles of top and bottom lie 35 apart, so the height is
    // 35 * cos(7.125) = 34.7297. With the angle kept at 0, the same corners measure 40 by 35.
    const Case cases[] = {
        {"upright", {{10, 20}, {50, 20}, {50, 50}, {10, 50}}, 0, {40, 30}, true},
        {"turned 45 degrees",
         {{0, 0}, {10 * s, -10 * s}, {10 * s + 20 * s, -10 * s + 20 * s}, {20 * s, 20 * s}},
         45,
         {10, 20},
         true},
        {"upside down", {{50, 50}, {10, 50}, {10, 20}, {50, 20}}, 180, {40, 30}, true},
        {"skewed", {{20, 20}, {60, 20}, {50, 50}, {10, 50}}, 0, {40, 30}, false},
        {"in perspective", {{20, 20}, {40, 20}, {60, 50}, {0, 50}}, 0, {40, 30}, false},
        {"distorted, its angle kept", {{20, 20}, {60, 10}, {60, 50}, {20, 50}}, 0, {40, 35}, false, 0},
        {"distorted, its angle read",
         {{20, 20}, {60, 10}, {60, 50}, {20, 50}},
         7.125016348901798,
         {40.3113, 34.7297},
         false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        Shape shape;
        ASSERT_TRUE(shape.SetBox(test.corners, test.kept));
        EXPECT_NEAR(shape.angle, test.angle, 1e-9);
        EXPECT_NEAR(shape.size.x, test.size.x, 1e-4);
        EXPECT_NEAR(shape.size.y, test.size.y, 1e-4);
        EXPECT_EQ(shape.form == kUnitSquare, test.bPlain);
        const Contour box = shape.Box();
        for (size_t n = 0; n < box.size(); ++n)
        {
            EXPECT_NEAR(box[n].x, test.corners[n].x, 1e-6);
            EXPECT_NEAR(box[n].y, test.corners[n].y, 1e-6);
        }
        // The outline is mapped with the box: the star's top point stays on the box's top edge, however distorted.
        shape.kind = Shape::Kind::Star;
        // Both vectors start at the top left corner; their cross product is zero when the
        // outline's first point lies on the line of the top edge.
        const Vector top = box[1] - box[0], point = shape.Outline()[0] - box[0];
        EXPECT_NEAR(top.x * point.y - top.y * point.x, 0, 1e-6);
        EXPECT_TRUE(shape.Contains(shape.centre));
    }

    Shape shape;
    const Shape before = shape;
    EXPECT_FALSE(shape.SetBox({{10, 10}, {10, 10}, {10, 10}, {10, 10}})) << "no area";
    EXPECT_FALSE(shape.SetBox({{0, 0}, {40, 0}, {80, 0}, {120, 0}})) << "in a line";
    EXPECT_FALSE(shape.SetBox({{0, 0}, {40, 0}}));
    EXPECT_EQ(shape, before);
}

class EditorTransform : public ShowcaseTest
{
protected:
    EditorFrame& Editor() { return dynamic_cast<EditorFrame&>(Frame()); }
    PageView& View() { return Editor().GetView(); }
    Document& TheDocument() { return Editor().GetDocument(); }
    const Shape& CurrentShape() { return TheDocument().GetShape(); }
    // Corners run top left, top right, bottom right, bottom left, so corner 3 is the one opposite
    // corner 1.
    Contour Box() { return CurrentShape().Box(); }

    CPoint OnScreen(Vector onPage)
    {
        // The viewport gives client pixels, while the simulated mouse takes screen pixels, hence
        // the second step.
        CPoint pt = View().GetViewport().ToPoint(onPage);
        View().ClientToScreen(&pt);
        return pt;
    }

    std::wstring Hint() { return std::wstring(Frame().GetMessageBar()->GetWindowText()); }
    static std::wstring Text(UINT nID) { return std::wstring(GAXLoadString(nID)); }
    // Tests compare cursor handles, so an ID has to yield the same handle on each load.
    static HCURSOR Cursor(UINT nID) { return GAXLoadCursor(nID); }

    static void ExpectNear(Vector actual, Vector expected, double tolerance = 1e-6)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    CFrameWnd& frame = Open(L"editor");
};

// Positions are offsets in page units from the current corners. Inside means move, on an edge
// means scale, and 4 units outside the box means rotate, with a cursor that depends on the side.
TEST_F(EditorTransform, HoveringRoundTheFrameTellsWhatADragWouldDo)
{
    const Contour box = Box();
    const Vector centre = CurrentShape().centre;
    struct Case
    {
        const char* pszWhere;
        Vector onPage;
        UINT nHint;
        UINT nCursor;
    };
    const Case cases[] = {
        {"inside", centre + Vector{10, 10}, IDS_GAX_TQ_HINT_MOVE, IDC_GAX_TQ_MOVE},
        {"on the bottom edge", (box[2] + box[3]) * 0.5 + Vector{10, 0}, IDS_GAX_TQ_HINT_SCALE_EDGE,
         IDC_GAX_TQ_SCALE_UPDOWN},
        {"beyond the top right corner", box[1] + Vector{4, -4}, IDS_GAX_TQ_HINT_ROTATE, IDC_GAX_TQ_ROTATE_UPRIGHT},
        {"beyond the left edge", (box[0] + box[3]) * 0.5 + Vector{-4, 0}, IDS_GAX_TQ_HINT_ROTATE,
         IDC_GAX_TQ_ROTATE_LEFT},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.pszWhere);
        user.MoveTo(OnScreen(test.onPage));
        EXPECT_EQ(Hint(), Text(test.nHint));
        EXPECT_EQ(::GetCursor(), Cursor(test.nCursor));
    }

    // Far from the frame the line says the usual again, and the cursor is the page's own.
    user.MoveTo(OnScreen({3, 3}));
    CString strIdle;
    strIdle.LoadString(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(Hint(), std::wstring(strIdle));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

// The top right corner is dragged while the bottom left one stays. The modifier keys must act
// without a further mouse move: the checks come straight after the key goes down or up.
TEST_F(EditorTransform, ACornerDragScalesTheShapeAndShiftAndAltChangeItAtOnceWithoutTraces)
{
    const Contour start = Box();
    const CPoint ptCorner = OnScreen(start[1]);
    user.MoveTo(ptCorner);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_CORNER));
    EXPECT_EQ(::GetCursor(), Cursor(IDC_GAX_TQ_SCALE_RISING));

    user.Press(ptCorner).GlideTo(ptCorner + CSize(40, -10));
    ExpectNear(Box()[3], start[3]);
    EXPECT_EQ(CurrentShape().angle, 0);
    EXPECT_GT(CurrentShape().size.x, start[1].x - start[0].x);

    user.KeyDown(VK_SHIFT);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL));
    EXPECT_EQ(::GetCursor(), Cursor(IDC_GAX_TQ_SCALE_CONSTRAINED_RISING));
    // Shift brings back the starting proportions of 96 to 92, about 1.043, which the free drag had
    // changed.
    EXPECT_NEAR(CurrentShape().size.x / CurrentShape().size.y, 96.0 / 92, 1e-9);

    user.KeyDown(VK_MENU);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL_CENTRE));
    ExpectNear(CurrentShape().centre, Shape().centre);
    user.KeyUp(VK_MENU).KeyUp(VK_SHIFT);
    ExpectNear(Box()[3], start[3]);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_CORNER));
    user.Release();
    EXPECT_FALSE(user.IsInModalLoop()) << "Alt opened no menu";

    EXPECT_EQ(TheDocument().UndoName(), L"Resize");
    // The pixels left by the repaints during the drag must equal those of a full repaint; Settle
    // lets that finish before the second capture.
    const Picture after = CaptureClient(View());
    View().Invalidate();
    user.Settle();
    EXPECT_EQ(CaptureClient(View()), after) << "no trace of the frame's earlier places";

    user.Keys({VK_CONTROL, 'Z'});
    EXPECT_EQ(CurrentShape(), Shape());
}

TEST_F(EditorTransform, CtrlOnACornerDistortsTheShapeInPerspectiveAndOtherControlsStillResizeIt)
{
    const Contour start = Box();
    const CPoint ptCorner = OnScreen(start[2]);
    user.MoveTo(ptCorner).KeyDown(VK_CONTROL);
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_DISTORT));
    // The button goes up while Ctrl is still down. Modifiers act at once, so letting go of Ctrl
    // first would end the drag as a plain resize.
    user.Press(ptCorner).GlideTo(ptCorner + CSize(30, 20)).Release().KeyUp(VK_CONTROL);
    EXPECT_EQ(TheDocument().UndoName(), L"Distort");
    EXPECT_NE(CurrentShape().form, kUnitSquare);
    for (const int n : {0, 1, 3})
        ExpectNear(Box()[n], start[n]);
    EXPECT_GT(Box()[2].x, start[2].x + 5);

    // A new width stretches the distorted shape along its axis and keeps its form.
    const Shape distorted = CurrentShape();
    Shape wider = distorted;
    wider.size.x *= 2;
    TheDocument().Change(L"Resize", wider);
    user.Settle();
    EXPECT_EQ(CurrentShape().form, distorted.form);
    ExpectNear(CurrentShape().centre, distorted.centre);

    // The frame follows: its corner now lies at the new corner.
    user.MoveTo(OnScreen(Box()[2]));
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_SCALE_CORNER));
    user.Keys({VK_CONTROL, 'Z'}).Keys({VK_CONTROL, 'Z'});
    EXPECT_EQ(CurrentShape(), Shape());
}

TEST_F(EditorTransform, TheShapeTurnsAboutACornerInStepsAndSnapsToAGuide)
{
    const Vector topLeft = Box()[0];
    // Ctrl-dragging the centre moves the point the shape turns about. It is dropped 2 pixels off
    // the corner, yet the corner must later hold still to within 1e-6, so the point has to snap
    // onto it.
    user.KeyDown(VK_CONTROL).Drag(OnScreen(CurrentShape().centre), OnScreen(topLeft) + CSize(2, 2)).KeyUp(VK_CONTROL);
    EXPECT_EQ(TheDocument().CountOfChangesMade(), 0) << "the fixed point is no change to the shape";

    // From just above the top edge, sweep 50 degrees about the corner: with Shift, 45.
    const auto around = [&](double degrees) {
        // The sine is negated because y grows downwards. At 8 degrees the point lies 30 * cos(8) =
        // 29.7 to the right of the corner and 30 * sin(8) = 4.2 above the top edge, outside the
        // box and so where a drag rotates.
        const double radians = degrees * std::numbers::pi / 180;
        return OnScreen(topLeft + Vector{30 * std::cos(radians), -30 * std::sin(radians)});
    };
    user.MoveTo(around(8));
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_ROTATE));
    user.KeyDown(VK_SHIFT).Press().GlideTo(around(58));
    EXPECT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_ROTATE_STEPS));
    user.Release().KeyUp(VK_SHIFT);
    EXPECT_EQ(TheDocument().UndoName(), L"Rotate");
    EXPECT_NEAR(CurrentShape().angle, 45, 1e-9);
    ExpectNear(Box()[0], topLeft);

    // Move the bottom right corner to a millimetre short of the guide at the right margin: it lands on it.
    const Vector middle = CurrentShape().centre;
    // If the corner were at x = 150, the gap would be 49 and the move would end at 199 without the
    // snap. After the turn by 45 degrees this corner is the rightmost of the four.
    const double gap = 200 - Box()[2].x - 1;
    user.Drag(OnScreen(middle), OnScreen(middle + Vector{gap, 0}));
    EXPECT_EQ(TheDocument().UndoName(), L"Move");
    EXPECT_NEAR(Box()[2].x, 200, 1e-6);
    EXPECT_NEAR(CurrentShape().angle, 45, 1e-9);
}

// The turning point is no change to the document, so a new drawing has to reset it separately.
// Left on the old corner, it would swing the centre away.
TEST_F(EditorTransform, ANewDrawingTurnsAboutItsCentreAgain)
{
    const Vector topLeft = Box()[0];
    user.KeyDown(VK_CONTROL).Drag(OnScreen(CurrentShape().centre), OnScreen(topLeft) + CSize(2, 2)).KeyUp(VK_CONTROL);
    user.Keys({VK_CONTROL, 'N'});

    // A turn from just beyond the top right corner leaves the middle where it was.
    const CPoint ptBeyond = OnScreen(Box()[1] + Vector{4, -4});
    user.MoveTo(ptBeyond);
    ASSERT_EQ(Hint(), Text(IDS_GAX_TQ_HINT_ROTATE));
    user.Drag(ptBeyond, ptBeyond + CSize(30, 40));
    ASSERT_EQ(TheDocument().UndoName(), L"Rotate");
    ExpectNear(CurrentShape().centre, Shape().centre, 1e-6);
}

TEST_F(EditorTransform, AShapeOverTheEdgeOfThePageIsDrawnOnThePageAlone)
{
    Shape shape = CurrentShape();
    shape.centre = {kPageSize.x, kPageSize.y / 2};
    shape.angle = 45;
    TheDocument().Change(L"Move", shape);
    user.Settle();

    const CRect rcPage = View().GetViewport().PageRect();
    const int y = rcPage.CenterPoint().y;
    const Picture view = CaptureClient(View());
    // Both samples lie 20 pixels inside the right edge: one at the height of the shape's centre,
    // one 3 pixels below the page's top, where the paper is bare.
    EXPECT_NE(view.At(rcPage.right - 20, y), view.At(rcPage.right - 20, rcPage.top + 3)) << "the shape is on the page";
    EXPECT_EQ(view.At(rcPage.right + 20, y), view.At(2, 2)) << "and not on the desk beyond it";
}

TEST_F(EditorTransform, EscapePutsTheShapeBackAndRecordsNothing)
{
    const Contour start = Box();
    const CPoint ptEdge = OnScreen((start[1] + start[2]) * 0.5);
    user.MoveTo(ptEdge);
    EXPECT_EQ(::GetCursor(), Cursor(IDC_GAX_TQ_SCALE_LEFTRIGHT));
    user.Press(ptEdge).GlideTo(ptEdge + CSize(60, 0));
    EXPECT_GT(CurrentShape().size.x, 96);
    // Escape ends the drag with the button still down, so the release that follows must not record
    // it after all.
    user.Key(VK_ESCAPE).Release();
    EXPECT_EQ(CurrentShape(), Shape());
    EXPECT_EQ(TheDocument().CountOfChangesMade(), 0);
}

TEST_F(EditorTransform, UndoInADragTakesBackOnlyTheDragAndKeepsTheHistory)
{
    user.Drag(OnScreen(CurrentShape().centre), OnScreen(CurrentShape().centre + Vector{20, 0}));
    const Shape moved = CurrentShape();
    ASSERT_EQ(TheDocument().CountOfChangesMade(), 1);

    const Contour box = Box();
    const CPoint ptCorner = OnScreen(box[2]);
    user.Press(ptCorner).GlideTo(ptCorner + CSize(40, 30));
    EXPECT_NE(CurrentShape(), moved);
    // The system runs no shortcut while the view holds the mouse: the editor looks for this one itself.
    user.Keys({VK_CONTROL, 'Z'});
    EXPECT_EQ(CurrentShape(), moved);
    EXPECT_EQ(TheDocument().RedoName(), L"") << "the drag was no change, so there is nothing to redo";
    user.GlideTo(ptCorner + CSize(60, 40)).Release();
    EXPECT_EQ(CurrentShape(), moved) << "the release after the undo changes nothing";
    EXPECT_EQ(TheDocument().ChangeNames(), std::vector<CString>{L"Move"});

    // The history is whole: the move can still be undone and redone.
    user.Keys({VK_CONTROL, 'Z'});
    EXPECT_EQ(CurrentShape(), Shape());
    user.Keys({VK_CONTROL, 'Y'});
    EXPECT_EQ(CurrentShape(), moved);
}

class EditorPalette : public EditorTransform
{
protected:
    // Asks the first dock field among the frame's children, so nId must belong to a pane of that
    // field's farm. Without a dock the exception fails the test.
    GAX::Dock::Pane& PaneOf(int nId)
    {
        for (CWnd* pChild = Frame().GetTopWindow(); pChild; pChild = pChild->GetNextWindow())
        {
            if (const auto* pField = dynamic_cast<GAX::Dock::Field*>(pChild))
                return *pField->GetFarm()->PaneFromId(nId);
        }
        throw std::runtime_error("The editor has no dock");
    }

    GAXColourSwatchWnd& Palette()
    {
        GAX::Dock::Pane& pane = PaneOf(ID_PANE_SWATCHES);
        // The tab is clicked first so that the palette is showing before input is aimed at its
        // cells.
        user.Click(At(*pane.GetShed(), pane.GetShed()->GetTabRect(pane)));
        return dynamic_cast<GAXColourSwatchWnd&>(*Frame().GetDescendantWindow(IDC_PANE_PALETTE));
    }

    static CPoint CellOnScreen(GAXColourSwatchWnd& palette, long lIndex)
    {
        CPoint pt = palette.AreaFromCell(palette.CellFromIndex(lIndex)).CenterPoint();
        palette.ClientToScreen(&pt);
        return pt;
    }

    static COLORREF ColourOf(GAXColourSwatchWnd& palette, long lIndex)
    {
        return dynamic_cast<GAXColourSwatchCell&>(*palette.CellFromIndex(lIndex)).GetColour();
    }

    static int ScrollPos(CWnd& wnd)
    {
        SCROLLINFO info = {.cbSize = sizeof info, .fMask = SIF_POS};
        wnd.GetScrollInfo(SB_VERT, &info);
        return info.nPos;
    }
};

TEST_F(EditorPalette, FiveHundredColoursScrollShowTipsFillTheShapeOnAClickAndReflow)
{
    GAXColourSwatchWnd& palette = Palette();
    ASSERT_EQ(palette.GetNumCells(), 500);
    EXPECT_TRUE(palette.GetStyle() & WS_VSCROLL);

    // The pointer has to be over the palette for the wheel to reach it. Scrolling 6 back after 3
    // asks for more than there is, so the position must stop at 0.
    user.MoveTo(CellOnScreen(palette, 0)).Wheel(-3);
    EXPECT_GT(ScrollPos(palette), 0);
    user.Wheel(6);
    EXPECT_EQ(ScrollPos(palette), 0);

    // The tip appears after a delay, so the test waits for its window before reading the text.
    user.MoveTo(CellOnScreen(palette, 3)).MoveBy(1, 0);
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    const COLORREF third = ColourOf(palette, 3);
    EXPECT_EQ(
        TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)),
        std::wstring(CString::Formatted(L"RGB[ %d, %d, %d ]", GetRValue(third), GetGValue(third), GetBValue(third))));

    user.Click(CellOnScreen(palette, 3));
    EXPECT_EQ(CurrentShape().fill, third);
    EXPECT_EQ(TheDocument().UndoName(), L"Fill Color");

    // Ctrl adds cell 5 to cell 3, which the plain click selected, making two.
    user.KeyDown(VK_CONTROL).Click(CellOnScreen(palette, 5)).KeyUp(VK_CONTROL);
    EXPECT_EQ(palette.SelectionSize(), 2);
    EXPECT_EQ(CurrentShape().fill, third) << "Ctrl-click only selects";

    // A narrower pane holds fewer colours to a row.
    const auto columns = [&] {
        long lColumns = 0;
        // Counts the cells whose top equals the first cell's: if cell 20 begins the second row,
        // the result is 20. The loop relies on there being a second row to stop at.
        while (palette.AreaFromCell(palette.CellFromIndex(lColumns)).top ==
               palette.AreaFromCell(palette.CellFromIndex(0)).top)
            ++lColumns;
        return lColumns;
    };
    const long lBefore = columns();
    GAX::Dock::Pane& pane = PaneOf(ID_PANE_SWATCHES);
    pane.Float(true);
    user.Settle();
    ASSERT_TRUE(pane.IsFloating());
    // The pane sits inside the floating window, so the top-level window is the one to narrow.
    const HWND hFloating = ::GetAncestor(pane.m_hWnd, GA_ROOT);
    RECT rc;
    ::GetWindowRect(hFloating, &rc);
    ::MoveWindow(hFloating, rc.left, rc.top, (rc.right - rc.left) / 2, rc.bottom - rc.top, TRUE);
    user.Settle();
    EXPECT_LT(columns(), lBefore);
}

TEST_F(EditorPalette, AColourDraggedOntoThePageFillsTheShape)
{
    GAXColourSwatchWnd& palette = Palette();
    const COLORREF colour = ColourOf(palette, 42);
    user.Press(CellOnScreen(palette, 42)).GlideTo(CentreOf(View()), 10);
    EXPECT_TRUE(palette.InDrag());
    user.Release();
    EXPECT_EQ(CurrentShape().fill, colour);
    EXPECT_EQ(TheDocument().UndoName(), L"Fill Color");

    const COLORREF other = ColourOf(palette, 7);
    user.Drag(CellOnScreen(palette, 7), CentreOf(Frame().GetMessageBar()->m_hWnd));
    EXPECT_EQ(CurrentShape().fill, colour) << "dropped elsewhere, it fills nothing";
    // Were the two colours equal, the check before this one would pass even if the drop had filled
    // the shape.
    EXPECT_NE(other, colour);
}
} // namespace
