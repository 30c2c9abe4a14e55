#include "TransformFixture.h"

namespace
{
using namespace TransformTests;

class FrameShaping : public TransformFrame
{
protected:
    void ExpectCorners(const Q2DDblQuad& expected) const
    {
        for (int n = 0; n < Quad::kCorners; ++n)
            EXPECT_THAT(Corner(n), IsAt(expected[n].x, expected[n].y)) << "corner " << n;
    }

    // A trapezoid whose sides lean inwards: corners (100, 200), (300, 200), (260, 100) and (140, 100).
    static Q2DDblQuad Trapezoid() { return {{100, 200}, {300, 200}, {260, 100}, {140, 100}}; }
};

TEST_F(FrameShaping, ScalesFromACornerWithTheOppositeOneStill)
{
    Drag({300, 100}, {310, 95});
    ExpectCorners({{100, 200}, {310, 200}, {310, 95}, {100, 95}});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(205, 147.5));

    Start(frame);
    Hold({VK_SHIFT});
    Drag({300, 100}, {310, 100});
    ExpectCorners({{100, 200}, {308, 200}, {308, 96}, {100, 96}}); // along the diagonal through (100, 200)
}

TEST_F(FrameShaping, KeepsAParallelogramAParallelogram)
{
    frame.SetPoints(Q2DDblQuad({100, 200}, {300, 200}, {350, 100}, {150, 100}));
    Drag({350, 100}, {360, 80});
    ExpectCorners({{100, 200}, {300, 200}, {360, 80}, {160, 80}});
}

TEST_F(FrameShaping, ScalesAboutTheFixedPointAlongTheAxes)
{
    Hold({VK_MENU});
    Drag({300, 100}, {310, 95});
    ExpectCorners({{90, 205}, {310, 205}, {310, 95}, {90, 95}}); // the opposite corner moves the other way
    EXPECT_THAT(frame.GetCentrePt(), IsAt(200, 150));

    // Level with the dragged corner, the fixed point keeps the height.
    Start(frame);
    frame.SetCentreHandle(Quad::handleTopLeft);
    Hold({VK_MENU});
    Drag({300, 100}, {310, 95});
    ExpectCorners({{100, 200}, {310, 200}, {310, 100}, {100, 100}});

    Start(frame);
    frame.SetCentreHandle(Quad::handleCentre);
    Hold({VK_MENU, VK_SHIFT});
    Drag({300, 100}, {310, 100});
    ExpectCorners({{92, 204}, {308, 204}, {308, 96}, {92, 96}}); // along the line through the fixed point
}

TEST_F(FrameShaping, ScalesAnEdgeWithTheOppositeOneStill)
{
    Drag({300, 150}, {315, 158});
    ExpectCorners({{100, 200}, {315, 200}, {315, 100}, {100, 100}});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(207.5, 150));

    Start(frame);
    frame.SetPoints(Trapezoid());
    Drag({200, 100}, {200, 90});
    ExpectCorners({{100, 200}, {300, 200}, {256, 90}, {144, 90}}); // the sides keep their lines
}

TEST_F(FrameShaping, SnapsAnEdgeToTheNearerGuideThatItsSidesReach)
{
    frame.SetPoints(Trapezoid());
    frame.SetSnapToGuides(true);
    // The moved top corners would be (256, 90) and (144, 90): 2 pixels from the level guide, 6 from the upright one.
    frame.SetGuides({88}, {262});
    Drag({200, 100}, {200, 90});
    ExpectCorners({{100, 200}, {300, 200}, {255.2, 88}, {144.8, 88}});

    // A rectangle's upright sides never reach an upright guide, however near: the level one is tried next.
    Start(frame);
    frame.SetGuides({95}, {302});
    Drag({200, 100}, {200, 92});
    ExpectCorners({{100, 200}, {300, 200}, {300, 95}, {100, 95}});
    Start(frame);
    frame.SetGuides({}, {102});
    Drag({200, 100}, {200, 92});
    ExpectCorners({{100, 200}, {300, 200}, {300, 92}, {100, 92}});
}

TEST_F(FrameShaping, MirrorsTheOppositeEdgeAboutTheFixedPoint)
{
    Hold({VK_MENU});
    Drag({200, 100}, {200, 90});
    ExpectCorners({{100, 210}, {300, 210}, {300, 90}, {100, 90}});

    // Past the fixed point the opposite edge crosses over too.
    frame.OnMouseMove(view, CPoint(200, 170));
    ExpectCorners({{100, 130}, {300, 130}, {300, 170}, {100, 170}});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(200, 150));
}

TEST_F(FrameShaping, LeavesAnEdgeBeThatCarriesTheFixedPoint)
{
    frame.SetCentreHandle(Quad::handleTop);
    Hold({VK_MENU});
    Drag({200, 100}, {200, 90});
    ExpectCorners(kRectangle);
    EXPECT_TRUE(frame.IsValid());

    // Turned, the fixed point lies on the edge's line only as nearly as doubles can tell.
    Start(frame);
    const double dCos = std::cos(0.5), dSin = std::sin(0.5);
    const auto Turned = [&](double dX, double dY) {
        return Q2DDblPoint(200 + dX * dCos + dY * dSin, 150 + dY * dCos - dX * dSin);
    };
    const Q2DDblQuad turned(Turned(-100, 50), Turned(100, 50), Turned(100, -50), Turned(-100, -50));
    frame.SetPoints(turned);
    frame.SetCentreHandle(Quad::handleTop);
    Hold({VK_MENU});
    const CPoint ptTop = frame.GetHandlePoint(view, Quad::handleTop);
    Drag(ptTop, ptTop + CSize(-5, -9));
    ExpectCorners(turned);
    frame.OnMouseMove(view, ptTop + CSize(-3, -4));
    ExpectCorners(turned);
}

TEST_F(FrameShaping, SkewsAnEdgeFreelyOrAlongItsLine)
{
    Hold({VK_CONTROL});
    Drag({200, 100}, {210, 93});
    ExpectCorners({{100, 200}, {300, 200}, {310, 93}, {110, 93}});

    Start(frame);
    Hold({VK_CONTROL, VK_SHIFT});
    Drag({200, 100}, {210, 93});
    ExpectCorners({{100, 200}, {300, 200}, {310, 100}, {110, 100}});
}

TEST_F(FrameShaping, SkewsTheOppositeEdgeTheOtherWayWithAlt)
{
    Hold({VK_CONTROL, VK_MENU});
    Drag({200, 100}, {210, 100});
    ExpectCorners({{90, 200}, {290, 200}, {310, 100}, {110, 100}});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(200, 150));

    // The same drag about a fixed point on the edge itself has nothing to mirror.
    Start(frame);
    frame.SetCentreHandle(Quad::handleTop);
    Hold({VK_CONTROL, VK_MENU});
    Drag({250, 100}, {260, 93});
    ExpectCorners({{100, 200}, {300, 200}, {310, 93}, {110, 93}});
    EXPECT_THAT(frame.GetCentrePt(), IsAt(210, 93));
}

TEST_F(FrameShaping, DistortsOneCorner)
{
    const struct
    {
        std::initializer_list<int> keys;
        Q2DDblQuad expected;
    } cases[] = {
        {{VK_CONTROL}, {{100, 200}, {300, 200}, {315, 88}, {100, 100}}},
        {{VK_CONTROL, VK_MENU}, {{85, 212}, {300, 200}, {315, 88}, {100, 100}}},
        // Nearer the top edge than the right one: along the top, and the top-left corner mirrors.
        {{VK_CONTROL, VK_SHIFT}, {{100, 200}, {300, 200}, {315, 100}, {100, 100}}},
        {{VK_CONTROL, VK_SHIFT, VK_MENU}, {{100, 200}, {300, 200}, {315, 100}, {85, 100}}},
    };
    for (const auto& test : cases)
    {
        Start(frame);
        Hold(test.keys);
        Drag({300, 100}, {315, 88});
        ExpectCorners(test.expected);
    }

    Start(frame);
    Hold({VK_CONTROL, VK_SHIFT, VK_MENU});
    Drag({300, 100}, {297, 120});
    ExpectCorners({{100, 200}, {300, 180}, {300, 120}, {100, 100}}); // along the right edge
}

} // namespace
