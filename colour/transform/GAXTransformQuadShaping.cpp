// The operations of a drag that reshape the transform frame from one handle: scaling, skewing and distorting. Each
// works from the corners and the fixed point at the start of the drag; a line that cannot be made leaves the frame as
// the previous step left it.

#include <OrvelUI/colour/transform/GAXTransformQuad.h>

namespace
{

constexpr double kIntersectTolerance = 1e-5;
constexpr double kOnLineTolerance = 1e-6;
constexpr double kInverseTolerance = 1e-10;

/// A corner or edge index, counted round the frame.
int Next(int n, int nBy = 1)
{
    return (n + nBy) % GAXTransformQuad::kCorners;
}

int Previous(int n)
{
    return Next(n, GAXTransformQuad::kCorners - 1);
}

Q2DStraightLine Parallel(const Q2DStraightLine& line, const Q2DDblPoint& through)
{
    Q2DStraightLine parallel;
    parallel.SetParallel(line, through);
    return parallel;
}

Q2DStraightLine Level(double dY)
{
    Q2DStraightLine line;
    line.SetHorz(dY);
    return line;
}

Q2DStraightLine Upright(double dX)
{
    Q2DStraightLine line;
    line.SetVert(dX);
    return line;
}

Q2DDblPoint Between(const Q2DDblPoint& a, const Q2DDblPoint& b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

} // namespace

bool GAXTransformQuad::MakeStartEdges(std::array<Q2DStraightLine, kCorners>& edges) const
{
    for (int n = 0; n < kCorners; ++n)
    {
        if (!edges[n].SetInfinite(m_savedCorners[n], m_savedCorners[Next(n)]))
            return false;
    }
    return true;
}

void GAXTransformQuad::SnapWhenOn(const Q2DLtBase& toDevice, std::span<const Q2DDblPoint> points, Q2DDblSize& d) const
{
    if (m_bSnapToGuides)
        Snap(toDevice, points, d);
}

Q2DDblPoint GAXTransformQuad::SnapAlong(const Q2DStraightLine& line, const Q2DDblPoint& pt,
                                        const Q2DLtBase& toDevice) const
{
    if (!m_bSnapToGuides)
        return pt;
    const Q2DDblPoint candidate[] = {pt};
    double dLevel = 0.0, dUpright = 0.0;
    const bool bLevel = Snap(toDevice, candidate, m_horizontalGuides, true, dLevel) >= 0;
    const bool bUpright = Snap(toDevice, candidate, m_verticalGuides, false, dUpright) >= 0;

    // Each guide found moves the point along the line onto it, and the nearer guide goes last, so that it wins.
    Q2DDblPoint snapped = pt;
    const auto OntoLevel = [&] { line.Intersect(Level(dLevel), snapped, kIntersectTolerance); };
    const auto OntoUpright = [&] { line.Intersect(Upright(dUpright), snapped, kIntersectTolerance); };
    if (bLevel && bUpright && std::abs(dLevel - pt.y) < std::abs(dUpright - pt.x))
    {
        OntoUpright();
        OntoLevel();
        return snapped;
    }
    if (bLevel)
        OntoLevel();
    if (bUpright)
        OntoUpright();
    return snapped;
}

void GAXTransformQuad::DoScaleCorner(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain)
{
    std::array<Q2DStraightLine, kCorners> edges;
    if (!MakeStartEdges(edges))
        return;
    const int k = nCorner;
    Q2DDblPoint pt = m_savedCorners[k] + d;
    if (!bConstrain)
    {
        const Q2DDblPoint candidate[] = {pt};
        SnapWhenOn(toDevice, candidate, d);
        pt = m_savedCorners[k] + d;
    }
    else
    {
        Q2DStraightLine diagonal;
        if (!diagonal.SetInfinite(m_savedCorners[k], m_savedCorners[Next(k, 2)]))
            return;
        pt = SnapAlong(diagonal, diagonal.IntersectPerp(pt), toDevice);
    }

    // The edges at the anchor keep their lines, those at the dragged corner their directions.
    Corners corners = m_savedCorners;
    corners[k] = pt;
    if (!edges[Next(k, 2)].Intersect(Parallel(edges[Previous(k)], pt), corners[Previous(k)], kIntersectTolerance) ||
        !edges[Next(k)].Intersect(Parallel(edges[k], pt), corners[Next(k)], kIntersectTolerance))
        return;
    PlaceCorners(corners);
}

void GAXTransformQuad::DoScaleCornerCentre(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain)
{
    const int k = nCorner;
    const Q2DDblPoint& centre = m_savedFixedPoint;
    const Q2DDblPoint& start = m_savedCorners[k];
    Q2DDblPoint pt = start + d;
    if (!bConstrain)
    {
        const Q2DDblPoint candidate[] = {pt};
        SnapWhenOn(toDevice, candidate, d);
        pt = start + d;
    }
    else
    {
        Q2DStraightLine throughCentre;
        if (!throughCentre.SetInfinite(start, centre))
            return;
        pt = SnapAlong(throughCentre, throughCentre.IntersectPerp(pt), toDevice);
    }

    // An axis on which the corner is level with the fixed point keeps its size.
    const double dScaleX = start.x == centre.x ? 1.0 : (pt.x - centre.x) / (start.x - centre.x);
    const double dScaleY = start.y == centre.y ? 1.0 : (pt.y - centre.y) / (start.y - centre.y);
    for (int n = 0; n < kCorners; ++n)
    {
        m_corners[n] = {centre.x + (m_savedCorners[n].x - centre.x) * dScaleX,
                        centre.y + (m_savedCorners[n].y - centre.y) * dScaleY};
    }
}

bool GAXTransformQuad::MoveEdge(const std::array<Q2DStraightLine, kCorners>& edges, int nEdge,
                                const Q2DDblPoint& through, Q2DDblPoint& from, Q2DDblPoint& to) const
{
    const Q2DStraightLine moved = Parallel(edges[nEdge], through);
    Q2DDblPoint newFrom, newTo;
    if (!edges[Previous(nEdge)].Intersect(moved, newFrom, kIntersectTolerance) ||
        !edges[Next(nEdge)].Intersect(moved, newTo, kIntersectTolerance))
        return false;
    from = newFrom;
    to = newTo;
    return true;
}

bool GAXTransformQuad::SnapMovedEdge(const std::array<Q2DStraightLine, kCorners>& edges, int nEdge,
                                     const Q2DLtBase& toDevice, Q2DDblPoint& from, Q2DDblPoint& to) const
{
    const Q2DDblPoint candidates[] = {from, to};
    double dLevel = 0.0, dUpright = 0.0;
    const int nLevel = Snap(toDevice, candidates, m_horizontalGuides, true, dLevel);
    const int nUpright = Snap(toDevice, candidates, m_verticalGuides, false, dUpright);

    // The nearer guide first; a tie tries the upright one first. The first that meets its side line wins.
    struct Try
    {
        int nCandidate;
        Q2DStraightLine guide;
        double dDistance;
    };
    std::vector<Try> tries;
    if (nUpright >= 0)
        tries.push_back({nUpright, Upright(dUpright), std::abs(dUpright - candidates[nUpright].x)});
    if (nLevel >= 0)
        tries.push_back({nLevel, Level(dLevel), std::abs(dLevel - candidates[nLevel].y)});
    if (tries.size() == 2 && tries[1].dDistance < tries[0].dDistance)
        std::swap(tries[0], tries[1]);
    for (const Try& attempt : tries)
    {
        const Q2DStraightLine& side = edges[attempt.nCandidate == 0 ? Previous(nEdge) : Next(nEdge)];
        Q2DDblPoint onGuide;
        if (attempt.guide.Intersect(side, onGuide, kIntersectTolerance))
            return MoveEdge(edges, nEdge, onGuide, from, to);
    }
    return true;
}

void GAXTransformQuad::DoScaleEdge(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice)
{
    std::array<Q2DStraightLine, kCorners> edges;
    const int e = nEdge;
    Corners corners = m_savedCorners;
    if (!MakeStartEdges(edges) || !MoveEdge(edges, e, m_savedCorners[e] + d, corners[e], corners[Next(e)]))
        return;
    if (m_bSnapToGuides && !SnapMovedEdge(edges, e, toDevice, corners[e], corners[Next(e)]))
        return;
    PlaceCorners(corners);
}

void GAXTransformQuad::DoScaleEdgeCentre(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice)
{
    const int e = nEdge;
    const Q2DDblPoint& centre = m_savedFixedPoint;
    const Q2DDblPoint candidates[] = {m_savedCorners[e] + d, m_savedCorners[Next(e)] + d};
    SnapWhenOn(toDevice, candidates, d);

    std::array<Q2DStraightLine, kCorners> edges;
    Corners corners = m_savedCorners;
    if (!MakeStartEdges(edges) || !MoveEdge(edges, e, m_savedCorners[e] + d, corners[e], corners[Next(e)]))
        return;

    // The opposite edge keeps its side of the fixed point, at a distance scaled as that of the dragged edge. A fixed
    // point on the dragged edge's line gives no scale, and the step no change.
    const double dMoved = Parallel(edges[e], m_savedCorners[e] + d).GetDistanceAtPoint(centre);
    const double dStart = edges[e].GetDistanceAtPoint(centre);
    const double dOpposite = edges[Next(e, 2)].GetDistanceAtPoint(centre);
    if (!std::isnormal(dStart))
        return;
    Q2DStraightLine opposite = Parallel(edges[Next(e, 2)], Q2DDblPoint());
    opposite.MoveFromPoint(centre, dOpposite * dMoved / dStart);
    if (!opposite.Intersect(edges[Next(e)], corners[Next(e, 2)], kIntersectTolerance) ||
        !opposite.Intersect(edges[Next(e, 3)], corners[Next(e, 3)], kIntersectTolerance))
        return;
    m_corners = corners;
}

void GAXTransformQuad::DoSkewEdge(short nEdge, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain, bool bReflect)
{
    const int e = nEdge;
    const Q2DDblPoint& centre = m_savedFixedPoint;
    const Q2DDblPoint candidates[] = {m_savedCorners[e] + d, m_savedCorners[Next(e)] + d};
    SnapWhenOn(toDevice, candidates, d);

    const Q2DDblPoint& a = m_savedCorners[e];
    const Q2DDblPoint& b = m_savedCorners[Next(e)];
    const Q2DDblPoint middle = Between(a, b);
    Q2DStraightLine edge;
    if (!edge.SetInfinite(a, b))
        return;
    Q2DDblPoint foot;
    if (edge.IsPointOnLine(centre, foot, kOnLineTolerance))
        bReflect = false; // nothing to mirror about

    Q2DDblPoint pt = middle + d;
    if (bConstrain)
        pt = edge.IntersectPerp(pt);
    const Q2DDblSize shift = pt - middle;

    Corners corners = m_savedCorners;
    corners[e] = a + shift;
    corners[Next(e)] = b + shift;
    if (!bReflect)
    {
        PlaceCorners(corners);
        return;
    }

    // In a frame on the fixed point with its x axis along the edge, the opposite corners shear and scale so that the
    // line through the fixed point stays where it is.
    const double dAngle = Parallel(edge, centre).GetAngle();
    const double dCos = std::cos(dAngle), dSin = std::sin(dAngle);
    const Q2DMatrix3x3 toWorld({dCos, dSin, 0}, {-dSin, dCos, 0}, {centre.x, centre.y, 1});
    Q2DMatrix3x3 toLocal;
    if (!toWorld.Inverse(toLocal, kInverseTolerance))
        return;
    const auto Follow = [&](const Q2DDblPoint& startLocal, const Q2DDblPoint& movedLocal, const Q2DDblPoint& pt) {
        const Q2DDblPoint local = toLocal.LinearMult(pt);
        const double dY = startLocal.y == 0.0 ? local.y : local.y * movedLocal.y / startLocal.y;
        const double dX = movedLocal.y == 0.0 ? local.x : local.x + (movedLocal.x - startLocal.x) * dY / movedLocal.y;
        return toWorld.LinearMult({dX, dY});
    };
    corners[Next(e, 3)] = Follow(toLocal.LinearMult(a), toLocal.LinearMult(corners[e]), m_savedCorners[Next(e, 3)]);
    corners[Next(e, 2)] =
        Follow(toLocal.LinearMult(b), toLocal.LinearMult(corners[Next(e)]), m_savedCorners[Next(e, 2)]);
    m_corners = corners;
}

void GAXTransformQuad::DoDistortCorner(short nCorner, Q2DDblSize d, const Q2DLtBase& toDevice, bool bConstrain,
                                       bool bReflect)
{
    const int k = nCorner;
    const Q2DDblPoint candidate[] = {m_savedCorners[k] + d};
    SnapWhenOn(toDevice, candidate, d);

    Q2DDblPoint pt = m_savedCorners[k] + d;
    int nMirrored = Next(k, 2);
    if (bConstrain)
    {
        // Along whichever adjacent edge is nearer; with reflect the corner at its other end mirrors.
        Q2DStraightLine before, after;
        if (!before.SetInfinite(m_savedCorners[Previous(k)], m_savedCorners[k]) ||
            !after.SetInfinite(m_savedCorners[k], m_savedCorners[Next(k)]))
            return;
        if (after.SqrDistance(pt) < before.SqrDistance(pt))
        {
            pt = after.IntersectPerp(pt);
            nMirrored = Next(k);
        }
        else
        {
            pt = before.IntersectPerp(pt);
            nMirrored = Previous(k);
        }
    }

    Corners corners = m_savedCorners;
    corners[k] = pt;
    if (bReflect)
        corners[nMirrored] = m_savedCorners[nMirrored] - (pt - m_savedCorners[k]);
    PlaceCorners(corners);
}
