#include <Orvel2D/Q2DDblQuad.h>

#include <algorithm>

void Q2DDblQuad::SetQuad(std::span<const Q2DDblPoint, kCorners> corners)
{
    std::ranges::copy(corners, m_corners.begin());
}

void Q2DDblQuad::GetQuad(std::span<Q2DDblPoint, kCorners> corners) const
{
    std::ranges::copy(m_corners, corners.begin());
}

bool Q2DDblQuad::IsConvex() const
{
    const auto Edge = [&](int n) { return m_corners[(n + 1) % kCorners] - m_corners[n % kCorners]; };
    int nTurns = 0;
    for (int n = 0; n < kCorners; ++n)
    {
        const double dTurn = Edge(n).Cross(Edge(n + 1));
        nTurns += (dTurn > 0.0) - (dTurn < 0.0);
    }
    return std::abs(nTurns) == kCorners;
}
