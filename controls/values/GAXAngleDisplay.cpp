/*
 * Shows an angle as a line through the middle of a square. SetAngle reduces the angle to less than
 * a half turn, and OnPaint finds one end on the border and mirrors it for the other.
 */
#include <OrvelUI/controls/values/GAXAngleDisplay.h>

#include <OrvelFramework/DC.h>

namespace
{
constexpr int kLineWidth = 2;
constexpr int kEighthTurn = KTAngle::kQuarterTurn / 2;

/// Where the line leaves a square: on its right, bottom or left side.
CPoint EndOfLine(KTAngle angle, int nHalfSide)
{
    const auto fromMiddle = [&](double dSlope) { return static_cast<int>(nHalfSide + nHalfSide * dSlope); };
    // The slope stays below 1 here, so the line leaves on the right. With a half side of 50 and a
    // tangent of 0.5 the end is (100, 75).
    if (angle.Get() < kEighthTurn)
        return CPoint(2 * nHalfSide, fromMiddle(angle.Tan()));
    // The tangent of the complement stays finite at a quarter turn, where it is 0 and the end is
    // (50, 100).
    if (angle.Get() < KTAngle::kHalfTurn - kEighthTurn)
        return CPoint(fromMiddle(KTAngle(KTAngle::kQuarterTurn - angle.Get()).Tan()), 2 * nHalfSide);
    return CPoint(0, fromMiddle(-angle.Tan()));
}
} // namespace

BEGIN_MESSAGE_MAP(GAXAngleDisplay, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL GAXAngleDisplay::Create(CWnd* pParent, const CRect& rc, UINT nID, bool bVisible)
{
    return CreateEx(WS_EX_CLIENTEDGE, nullptr, L"GAXAngleDisplay", WS_CHILD | (bVisible ? WS_VISIBLE : 0), rc, pParent,
                    nID);
}

void GAXAngleDisplay::SetAngle(KTAngle angle)
{
    angle.Normalise();
    // A line looks the same after a half turn, and EndOfLine handles no larger angles: three
    // quarters of a turn becomes one quarter.
    m_angle.Set(angle.Get() % KTAngle::kHalfTurn);
    Invalidate(FALSE);
}

void GAXAngleDisplay::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));

    const CPen line(PS_SOLID, kLineWidth, RGB(0, 0, 0));
    const ScopedSelect pen(dc, line);
    // Only the width counts, so the client area must be square.
    const CPoint end = EndOfLine(m_angle, rc.Width() / 2);
    dc.MoveTo(end);
    dc.LineTo(rc.Width() - end.x, rc.Height() - end.y);
}
