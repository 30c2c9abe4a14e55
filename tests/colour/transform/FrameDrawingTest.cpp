/*
 * Draws frames into small pictures and checks single pixels, the bounds of what was marked and the
 * hint text. Drawing is by XOR, so a second pass over the same frame must erase the first, and
 * GetBBox must cover the marked pixels exactly. Hints depend on the hit stored by
 * UpdateStateForMouseOver, or by the press during a drag, together with the modifier keys, so
 * these are set up before GetHintLine is read.
 */
#include "TransformFixture.h"

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

namespace
{
using namespace TransformTests;

// The colour of pixels left alone. 0xFF XOR 0x80 is 0x7F, the value of kDrawn, and a further XOR
// with 0x80 gives 0xFF again.
constexpr COLORREF kWhite = RGB(255, 255, 255);
/// White under the XOR pen of mid grey.
constexpr COLORREF kDrawn = RGB(0x7F, 0x7F, 0x7F);

class FrameDrawing : public TransformFrame
{
protected:
    // Draws the frame nTimes into one 400 by 300 picture. An odd count leaves it visible and an
    // even count leaves the picture blank.
    Picture Drawn(const Quad& quad, int nTimes = 1) const
    {
        return Picture::Drawn(400, 300, [&](HDC hDC) {
            CDC* pDC = CDC::FromHandle(hDC);
            for (int n = 0; n < nTimes; ++n)
                quad.DrawXor(pDC, view);
        });
    }

    static const Picture& Blank()
    {
        // Made on the first call and shared by later ones, as the reference result for drawing
        // nothing.
        static const Picture blank = Picture::Drawn(400, 300, [](HDC) {});
        return blank;
    }
};

TEST_F(FrameDrawing, DrawsOutlineHandlesAndFixedPointAndErasesThemAgain)
{
    const Picture once = Drawn(frame);
    EXPECT_EQ(once.At(200, 200), kDrawn) << "the outline";
    EXPECT_EQ(once.At(150, 100), kDrawn);
    // A handle is a hollow box reaching 3 pixels from its point, so the top-right one at (300,
    // 100) has its corner at (297, 97), and (298, 98) is already inside.
    EXPECT_EQ(once.At(297, 97), kDrawn) << "a corner's handle";
    EXPECT_EQ(once.At(298, 98), kWhite) << "inside a handle nothing changes";
    EXPECT_EQ(once.At(203, 150), kDrawn) << "the fixed point's circle";
    EXPECT_EQ(once.At(200, 144), kDrawn) << "and a tick";
    EXPECT_EQ(once.At(200, 150), kDrawn) << "and its dot";
    EXPECT_EQ(once.At(250, 150), kWhite);

    const CRect bounds = once.BoundsOfAllBut(kWhite);
    EXPECT_EQ(bounds, frame.GetBBox(view));
    // The handles set the bounds: 100 - 3 = 97 on the left and top, while right and bottom are
    // exclusive, so 300 + 3 + 1 = 304 and 200 + 3 + 1 = 204.
    EXPECT_EQ(bounds, CRect(97, 97, 304, 204));

    EXPECT_EQ(Drawn(frame, 2), Blank());
}

TEST_F(FrameDrawing, DrawsNothingWithoutAFrameOrADeviceContext)
{
    const Quad empty;
    EXPECT_EQ(Drawn(empty), Blank());
    frame.DrawXor(nullptr, view);

    Picture::Drawn(400, 300, [&](HDC hDC) {
        CDC* pDC = CDC::FromHandle(hDC);
        // R2_NOT differs from the XOR mode used for drawing, so a mode left behind would show.
        // Both the early way out for an empty frame and a full drawing must leave the context as
        // it was.
        pDC->SetROP2(R2_NOT);
        pDC->SetBkMode(OPAQUE);
        empty.DrawXor(pDC, view);
        EXPECT_EQ(pDC->GetROP2(), R2_NOT);
        EXPECT_EQ(pDC->GetBkMode(), OPAQUE);
        frame.DrawXor(pDC, view);
        EXPECT_EQ(pDC->GetROP2(), R2_NOT);
        EXPECT_EQ(pDC->GetBkMode(), OPAQUE);
    });
}

TEST_F(FrameDrawing, OutlinesAFoldedFrameDottedWithSolidHandles)
{
    Hold({VK_CONTROL});
    Drag({300, 100}, {50, 250}); // the top-right corner past the bottom-left one
    const Picture folded = Drawn(frame);
    int nDrawn = 0;
    // These 160 pixels lie on the bottom edge, clear of the corner handles at its ends. The lower
    // bound fails if the edge is missing, the upper one if it is solid.
    for (int x = 120; x < 280; ++x)
        nDrawn += folded.At(x, 200) == kDrawn;
    EXPECT_GT(nDrawn, 40);
    EXPECT_LT(nDrawn, 120) << "dotted";
    // The upper side of the handle box at (300, 200), 7 pixels without a gap.
    for (int x = 297; x <= 303; ++x)
        EXPECT_EQ(folded.At(x, 197), kDrawn) << "the bottom-right handle, solid";
}

TEST_F(FrameDrawing, CoversTheFixedPointOfATinyFrame)
{
    frame.SetPoints(Q2DDblQuad({100, 102}, {102, 102}, {102, 100}, {100, 100}));
    // Here the fixed point's marks reach further than the handles. Its ticks extend 6 pixels from
    // (101, 101), so the box runs from 95 to 107 + 1; the handles alone would span 97 to 106.
    EXPECT_EQ(frame.GetBBox(view), CRect(95, 95, 108, 108));
    EXPECT_EQ(Drawn(frame).BoundsOfAllBut(kWhite), CRect(95, 95, 108, 108));
}

TEST_F(FrameDrawing, CountsTheGuidesThatAHandleLiesOn)
{
    frame.SetGuides({100, 150}, {300});
    EXPECT_EQ(frame.GetSnappedCount(view, Quad::handleTopRight), 2);
    EXPECT_EQ(frame.GetSnappedCount(view, Quad::handleRight), 2);
    EXPECT_EQ(frame.GetSnappedCount(view, Quad::handleTopLeft), 1);
    EXPECT_EQ(frame.GetSnappedCount(view, Quad::handleBottomLeft), 0);

    // One pixel off the guides no longer counts as lying on them.
    frame.SetPoints(Q2DDblQuad({101, 201}, {301, 201}, {301, 101}, {101, 101}));
    EXPECT_EQ(frame.GetSnappedCount(view, Quad::handleTopRight), 0);

    const Q2DLtPlanar zoomed(Q2DMatrix3x3::Scaling(3, 3));
    // This overload compares the point with the guides in the same coordinates, even in a zoomed
    // view: true takes its y of 150 for horizontal guides, false its x of 300 for vertical ones.
    EXPECT_EQ(frame.GetSnappedCount(zoomed, {300, 150}, {150}, true), 1);
    EXPECT_EQ(frame.GetSnappedCount(zoomed, {300, 150}, {150, 300}, false), 1);
}

TEST_F(FrameDrawing, HintsAtWhatADragDoesNow)
{
    constexpr CPoint kCorner(300, 100), kEdge(250, 100), kInside(250, 130), kOutside(400, 150), kCentre(200, 150);
    const struct
    {
        bool bProportional;
        CPoint pt;
        std::initializer_list<int> keys;
        // With bProportional the meaning of Shift at a corner is reversed: proportions are kept
        // without it and released with it. Keys that make no difference to an operation, such as
        // Shift and Alt on a move, must not change its hint.
        UINT nHint;
    } cases[] = {
        {false, kCorner, {}, IDS_GAX_TQ_HINT_SCALE_CORNER},
        {false, kCorner, {VK_SHIFT}, IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL},
        {false, kCorner, {VK_MENU}, IDS_GAX_TQ_HINT_SCALE_CORNER_CENTRE},
        {false, kCorner, {VK_MENU, VK_SHIFT}, IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL_CENTRE},
        {true, kCorner, {VK_MENU, VK_SHIFT}, IDS_GAX_TQ_HINT_SCALE_CORNER_CENTRE},
        {true, kCorner, {}, IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL},
        {false, kCorner, {VK_CONTROL}, IDS_GAX_TQ_HINT_DISTORT},
        {false, kCorner, {VK_CONTROL, VK_SHIFT}, IDS_GAX_TQ_HINT_DISTORT_ALONG},
        {false, kCorner, {VK_CONTROL, VK_MENU}, IDS_GAX_TQ_HINT_DISTORT_MIRROR},
        {false, kCorner, {VK_CONTROL, VK_SHIFT, VK_MENU}, IDS_GAX_TQ_HINT_DISTORT_PERSPECTIVE},
        {false, kEdge, {VK_SHIFT}, IDS_GAX_TQ_HINT_SCALE_EDGE},
        {false, kEdge, {VK_MENU}, IDS_GAX_TQ_HINT_SCALE_EDGE_CENTRE},
        {false, kEdge, {VK_CONTROL}, IDS_GAX_TQ_HINT_SKEW},
        {false, kEdge, {VK_CONTROL, VK_SHIFT}, IDS_GAX_TQ_HINT_SKEW_ALONG},
        {false, kEdge, {VK_CONTROL, VK_MENU}, IDS_GAX_TQ_HINT_SKEW_CENTRE},
        {false, kEdge, {VK_CONTROL, VK_SHIFT, VK_MENU}, IDS_GAX_TQ_HINT_SKEW_ALONG_CENTRE},
        {false, kInside, {VK_SHIFT, VK_MENU}, IDS_GAX_TQ_HINT_MOVE},
        {false, kOutside, {}, IDS_GAX_TQ_HINT_ROTATE},
        {false, kOutside, {VK_SHIFT}, IDS_GAX_TQ_HINT_ROTATE_STEPS},
        {false, kCentre, {}, IDS_GAX_TQ_HINT_MOVE_CENTRE},
    };
    for (const auto& test : cases)
    {
        Quad quad(10.0, test.bProportional, false);
        Start(quad);
        quad.UpdateStateForMouseOver(view, test.pt);
        // The keys change after the hover, so the hint has to take account of the keys as they are
        // when it is asked for.
        Hold(test.keys);
        EXPECT_EQ(quad.GetHintLine(), GAXLoadString(test.nHint)) << test.nHint;
    }

    Hold({VK_MENU, VK_SHIFT});
    frame.UpdateStateForMouseOver(view, kCorner);
    // The text is spelled out once, since comparing two loads of the same identifier would also
    // succeed if the string were absent.
    EXPECT_EQ(frame.GetHintLine(),
              L"Drag to scale region relative to the fixed point, keeping constant proportions; also +Ctrl");

    Hold({});
    frame.SetDistanceForRotate(20);
    frame.UpdateStateForMouseOver(view, CPoint(390, 150));
    EXPECT_EQ(frame.GetHintLine(), GAXLoadString(IDS_GAX_TQ_HINT_NONE));
    EXPECT_FALSE(frame.GetHintLine().IsEmpty());
}

TEST_F(FrameDrawing, KeepsTheHintOfTheDragUntilAKeyChangesIt)
{
    Drag({300, 100}, {320, 90});
    // By position alone (600, 50) would be in the rotate zone; during a drag the hit from the
    // press stays in force.
    frame.OnMouseMove(view, CPoint(600, 50));
    EXPECT_EQ(frame.GetHintLine(), GAXLoadString(IDS_GAX_TQ_HINT_SCALE_CORNER));
    Change({VK_MENU}, VK_MENU);
    EXPECT_EQ(frame.GetHintLine(), GAXLoadString(IDS_GAX_TQ_HINT_SCALE_CORNER_CENTRE));
}

TEST_F(FrameDrawing, LeaksNoPens)
{
    // The picture is destroyed inside the lambda, so its own objects are gone before the check
    // ends. Three drawings make a pen leaked per call add up.
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        const Picture picture = Drawn(frame, 3);
        (void)picture;
    }));
}

} // namespace
