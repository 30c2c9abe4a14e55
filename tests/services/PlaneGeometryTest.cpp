#include <Orvel2D/Q2DPolygon.h>
#include <Orvel2D/Q2DStraightLine.h>
#include <Orvel2D/Q2DTransform.h>
#include <support/Support.h>

#include <numbers>

namespace
{

constexpr double kTolerance = 1e-5;

const Q2DDblQuad kRectangle({10, 20}, {110, 20}, {110, 70}, {10, 70});
const Q2DDblQuad kTapering({30, 5}, {90, 15}, {140, 90}, {-20, 60});
const Q2DDblQuad kThreeInLine({0, 0}, {5, 5}, {10, 10}, {0, 10});

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Q2DDblPoint(x, y)).Length() < 1e-9;
}

Q2DStraightLine Segment(Q2DDblPoint from, Q2DDblPoint to)
{
    Q2DStraightLine line;
    EXPECT_TRUE(line.SetFinite(from, to));
    return line;
}

TEST(PlanePoint, RoundsToTheNearestPixel)
{
    EXPECT_EQ(CPoint(Q2DDblPoint(1.6, -1.6)), CPoint(2, -2));
    EXPECT_EQ(CPoint(Q2DDblPoint(-1e30, 0.4)), CPoint(INT_MIN, 0));
}

TEST(Quad, IsConvexEitherWayRoundButNotDentedOrCrossed)
{
    EXPECT_TRUE(kTapering.IsConvex());
    EXPECT_TRUE(Q2DDblQuad({0, 0}, {0, 9}, {9, 9}, {9, 0}).IsConvex());
    EXPECT_FALSE(Q2DDblQuad({0, 0}, {9, 0}, {2, 2}, {0, 9}).IsConvex());
    EXPECT_FALSE(Q2DDblQuad({0, 0}, {9, 9}, {9, 0}, {0, 9}).IsConvex());
    EXPECT_FALSE(kThreeInLine.IsConvex());
}

TEST(StraightLine, MeetsAnotherOnlyBetweenItsEnds)
{
    const Q2DStraightLine edge = Segment({4, -2}, {8, 2});
    Q2DStraightLine other;
    Q2DDblPoint crossing;
    other.SetSemiInfinite({0, 0}, 0.0, 1e-10);
    EXPECT_TRUE(other.Intersect(edge, crossing, kTolerance));
    EXPECT_THAT(crossing, IsAt(6, 0));
    other.SetVert(8);
    EXPECT_TRUE(edge.Intersect(other, crossing, kTolerance));

    other.SetSemiInfinite({0, 0}, std::numbers::pi, 1e-10);
    EXPECT_FALSE(other.Intersect(edge, crossing, kTolerance)) << "pointing away";
    other.SetHorz(2.1);
    EXPECT_FALSE(other.Intersect(edge, crossing, kTolerance)) << "past the end";
    other.SetParallel(edge, {0, 0});
    EXPECT_FALSE(other.Intersect(edge, crossing, kTolerance)) << "parallel";
    EXPECT_THAT(crossing, IsAt(8, 2));

    EXPECT_FALSE(other.SetFinite({1, 1}, {1, 1}));
    EXPECT_DOUBLE_EQ(other.GetAngle(), std::numbers::pi / 4);
}

TEST(StraightLine, MeasuresToItsNearestPoint)
{
    const Q2DStraightLine edge = Segment({0, 0}, {10, 0});
    Q2DDblPoint foot;
    EXPECT_EQ(edge.GetSqrDistanceAtPoint({13, 4}, foot), 25.0);
    EXPECT_THAT(foot, IsAt(10, 0));
    EXPECT_EQ(edge.SqrDistance({-3, 4}), 25.0);
    EXPECT_THAT(edge.IntersectPerp({13, 4}), IsAt(13, 0));
    EXPECT_THAT(edge.MidPoint(), IsAt(5, 0));
    EXPECT_TRUE(edge.IsPointOnLine({3, 1e-7}, foot, 1e-6));
    EXPECT_FALSE(edge.IsPointOnLine({3, 1e-5}, foot, 1e-6));
}

TEST(StraightLine, SignedDistancesMirrorADraggedEdge)
{
    const Q2DDblPoint centre(50, 30);
    for (const auto& [yDragged, yOpposite] : {std::pair{10.0, 110.0}, {35.0, 10.0}})
    {
        Q2DStraightLine top, bottom, dragged, opposite;
        top.SetInfinite(kRectangle[0], kRectangle[1]);
        bottom.SetInfinite(kRectangle[2], kRectangle[3]);
        dragged.SetParallel(top, {0, yDragged});
        const double dRatio = dragged.GetDistanceAtPoint(centre) / top.GetDistanceAtPoint(centre);

        opposite.SetParallel(bottom, {0, 0});
        opposite.MoveFromPoint(centre, bottom.GetDistanceAtPoint(centre) * dRatio);
        EXPECT_THAT(opposite.IntersectPerp(centre), IsAt(50, yOpposite));
    }
}

TEST(InferredMatrix, CarriesEachCornerThereAndBack)
{
    for (const auto& [current, reference] : {std::pair{kTapering, kRectangle}, {kRectangle, kTapering}})
    {
        Q2DMatrix3x3 matrix;
        ASSERT_TRUE(matrix.Infer(current, reference));
        EXPECT_EQ(matrix(2, 2), 1.0);
        const Q2DLtPlanar there(matrix);
        const Q2DLtGeneral back = there.GetInverse();
        for (int n = 0; n < Q2DDblQuad::kCorners; ++n)
        {
            EXPECT_THAT(there.ApplyTo(reference[n]), IsAt(current[n].x, current[n].y));
            EXPECT_THAT(back.ApplyTo(current[n]), IsAt(reference[n].x, reference[n].y));
        }
    }
}

TEST(InferredMatrix, NeedsNoPerspectiveForAParallelogramAndRefusesAFlatQuad)
{
    Q2DMatrix3x3 matrix;
    ASSERT_TRUE(matrix.Infer(Q2DDblQuad({0, 0}, {20, 10}, {30, 50}, {10, 40}), kRectangle));
    EXPECT_FALSE(matrix.Infer(kThreeInLine, kRectangle));
    EXPECT_FALSE(matrix.Infer(kRectangle, kThreeInLine));
    EXPECT_THAT(matrix.LinearMult({60, 45}), IsAt(15, 25));
}

TEST(PlanarTransform, AppliesItsFactorsFromLeftToRight)
{
    Q2DLtPlanar view;
    view =
        Q2DMatrix3x3::Scaling(2, 3) * Q2DMatrix3x3::Rotation(std::numbers::pi / 2) * Q2DMatrix3x3::Translation(10, 0);
    EXPECT_THAT(view.ApplyTo({1, 1}), IsAt(7, 2));
    EXPECT_TRUE(Q2DLtPlanar(Q2DMatrix3x3::Scaling(2, 0)).GetInverse().IsEmpty());

    Kernel::CMatrix inverse;
    EXPECT_FALSE(Q2DMatrix3x3::Scaling(1e-6, 1e-6).Inverse(inverse, 1e-10));
}

TEST(PixelPolygon, BoxCoversTheOutlineThatIsDrawn)
{
    const Q2DArrayPoint triangle{{3, 9}, {12, 2}, {15, 14}};
    const auto Draw = [&](HDC hDC) { ::Polygon(hDC, triangle.GetData(), triangle.GetSize()); };
    EXPECT_EQ(triangle.GetBBox(), CRect(Picture::Drawn(20, 20, Draw).BoundsOf(RGB(0, 0, 0))));

    Q2DPolyPolygon shape;
    for (const Q2DArrayPoint& polygon : {triangle, Q2DArrayPoint(), triangle})
        shape.AddPolygon(polygon);
    EXPECT_EQ(shape.NumberOfPolygons(), 2);
    EXPECT_EQ(shape.GetPoints().size(), 6u);
}

} // namespace
