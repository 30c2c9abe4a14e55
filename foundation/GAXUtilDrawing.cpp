#include <OrvelUI/foundation/GAXUtil.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXXTPMetrics.h>

#include <algorithm>
#include <cmath>

namespace GAXUtil
{
namespace
{
constexpr CPoint kGlassCorner(4, 4);
constexpr double kLightInGlassLower = 0.3;
constexpr double kLightInGlassMiddle = 0.7;
constexpr int kBarTextMargin = 5;

TRIVERTEX Vertex(CPoint pt, COLORREF colour)
{
    const auto Widened = [](BYTE nChannel) { return static_cast<COLOR16>(nChannel << 8); };
    return {pt.x, pt.y, Widened(GetRValue(colour)), Widened(GetGValue(colour)), Widened(GetBValue(colour)), 0};
}

/// Fills the half of a rectangle that lies round one corner, from that corner to the diagonal.
void DrawCornerGradient(CDC& dc, CPoint ptCorner, CPoint ptOpposite, COLORREF from, COLORREF to)
{
    TRIVERTEX vertices[] = {Vertex(ptCorner, from), Vertex({ptOpposite.x, ptCorner.y}, to),
                            Vertex({ptCorner.x, ptOpposite.y}, to)};
    GRADIENT_TRIANGLE triangle{0, 1, 2};
    dc.GradientFill(vertices, std::size(vertices), &triangle, 1, GRADIENT_FILL_TRIANGLE);
}

COLORREF ThemeColour(GAXXTPMetrics::Colour index)
{
    COLORREF colour = 0;
    GAXXTPMetrics::GetXTPColour(index, &colour);
    return colour;
}

/// One channel of the title bar, stepped in 8.8 fixed point. What it gives is capped at its end value whichever way it
/// runs, so a falling channel takes its end value at once and keeps it.
class ChannelRamp
{
public:
    ChannelRamp(int nFrom, int nTo, int nSteps)
        : m_nValue(nFrom * kOne), m_nEnd(nTo * kOne), m_nStep((m_nEnd - m_nValue) / nSteps)
    {
    }

    BYTE Next()
    {
        const int nValue = std::min(m_nValue, m_nEnd);
        m_nValue += m_nStep;
        return static_cast<BYTE>(nValue / kOne);
    }

private:
    static constexpr int kOne = 256;

    int m_nValue;
    int m_nEnd;
    int m_nStep;
};

void FillBar(CDC& dc, const CRect& rc, COLORREF from, COLORREF to)
{
    if (rc.IsRectEmpty())
        return;
    ChannelRamp red(GetRValue(from), GetRValue(to), rc.Width());
    ChannelRamp green(GetGValue(from), GetGValue(to), rc.Width());
    ChannelRamp blue(GetBValue(from), GetBValue(to), rc.Width());

    const ScopedSaveDC state(dc);
    for (int x = rc.left; x < rc.right; ++x)
        dc.FillSolidRect(x, rc.top, 1, rc.Height() - 1, RGB(red.Next(), green.Next(), blue.Next()));
}

/// Blends a smooth line into a device context, one step along its longer axis at a time.
class LinePlotter
{
public:
    LinePlotter(CDC& dc, COLORREF colour, bool bSteep) : m_dc(dc), m_colour(colour), m_bSteep(bSteep) {}

    /// Shares the strength between the two pixels that the line passes between.
    void PlotStep(int nAlong, double dAcross, double dStrength) const
    {
        const double dWhole = std::floor(dAcross);
        const double dFraction = dAcross - dWhole;
        Plot(nAlong, static_cast<int>(dWhole), (1.0 - dFraction) * dStrength);
        Plot(nAlong, static_cast<int>(dWhole) + 1, dFraction * dStrength);
    }

private:
    void Plot(int nAlong, int nAcross, double dStrength) const
    {
        if (dStrength == 0.0)
            return;
        const CPoint pt = m_bSteep ? CPoint(nAcross, nAlong) : CPoint(nAlong, nAcross);
        if (const COLORREF under = m_dc.GetPixel(pt); under != CLR_INVALID)
            m_dc.SetPixelV(pt, GetColourBlend(m_colour, under, dStrength));
    }

    CDC& m_dc;
    COLORREF m_colour;
    bool m_bSteep;
};
} // namespace

void DrawGradient(CDC& dc, const CRect& rc, COLORREF from, COLORREF to, bool bVertical)
{
    TRIVERTEX vertices[] = {Vertex(rc.TopLeft(), from), Vertex(rc.BottomRight(), to)};
    GRADIENT_RECT mesh{0, 1};
    dc.GradientFill(vertices, std::size(vertices), &mesh, 1, bVertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void DrawGradient(CDC& dc, const CRect& rc, COLORREF first, COLORREF second, int nDirection)
{
    const CPoint ptTopRight(rc.right, rc.top);
    const CPoint ptBottomLeft(rc.left, rc.bottom);
    switch (nDirection)
    {
    case GradientDown:
    case GradientRight:
        return DrawGradient(dc, rc, first, second, nDirection == GradientDown);
    case GradientUp:
    case GradientLeft:
        return DrawGradient(dc, rc, second, first, nDirection == GradientUp);
    case GradientUpRight:
        return DrawCornerGradient(dc, ptBottomLeft, ptTopRight, first, second);
    case GradientDownRight:
        return DrawCornerGradient(dc, rc.TopLeft(), rc.BottomRight(), first, second);
    case GradientDownLeft:
        return DrawCornerGradient(dc, ptTopRight, ptBottomLeft, first, second);
    case GradientUpLeft:
        return DrawCornerGradient(dc, rc.BottomRight(), rc.TopLeft(), first, second);
    }
}

void DrawGlass(CDC& dc, const CRect& rc, COLORREF border, COLORREF upper, COLORREF lower, COLORREF middle,
               bool bVertical)
{
    const CPen pen(PS_SOLID, 1, border);
    const ScopedSelect outline(dc, pen);
    dc.RoundRect(rc, kGlassCorner);

    CRect rcFirst = rc;
    rcFirst.DeflateRect(1, 1);
    CRect rcSecond = rcFirst;
    if (bVertical)
        rcFirst.bottom = rcSecond.top = rc.CenterPoint().y;
    else
        rcFirst.right = rcSecond.left = rc.CenterPoint().x;
    DrawGradient(dc, rcFirst, upper, middle, bVertical);
    DrawGradient(dc, rcSecond, lower, middle, bVertical);
}

void DrawGlass(CDC& dc, const CRect& rc, COLORREF upper, COLORREF lower, COLORREF middle, bool bVertical)
{
    DrawGlass(dc, rc, lower, upper, lower, middle, bVertical);
}

void DrawGlass(CDC& dc, const CRect& rc, COLORREF light, COLORREF dark, bool bVertical)
{
    DrawGlass(dc, rc, light, GetColourBlend(light, dark, kLightInGlassLower),
              GetColourBlend(light, dark, kLightInGlassMiddle), bVertical);
}

void DrawGlass(CDC& dc, const CRect& rc, COLORREF upper, COLORREF lower, COLORREF middle, int nDirection)
{
    if (nDirection == GradientDown || nDirection == GradientRight)
        DrawGlass(dc, rc, upper, lower, middle, nDirection == GradientDown);
    else if (nDirection == GradientUp || nDirection == GradientLeft)
        DrawGlass(dc, rc, middle, lower, upper, nDirection == GradientUp);
}

void DrawSystemGlass(CDC& dc, const CRect& rc, bool bVertical)
{
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    if (!GAXXTPMetrics::LoadXTPLibrary())
        return DrawGlass(dc, rc, window, ::GetSysColor(COLOR_HIGHLIGHT), bVertical);

    DrawGlass(dc, rc, ThemeColour(GAXXTPMetrics::HighlightBorder), window, ThemeColour(GAXXTPMetrics::GlassLower),
              ThemeColour(GAXXTPMetrics::GlassMiddle), bVertical);
}

void DrawGradientBar(CDC& dc, CRect rc, const CFont* pFont, const CString& strLeft, const CString& strRight)
{
    dc.SelectStockObject(NULL_PEN);
    FillBar(dc, rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNFACE));

    constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER;
    const ScopedSaveDC state(dc);
    const ScopedSelect font(dc, pFont);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(strLeft, rc + CSize(kBarTextMargin, 0), kFormat);
    rc.left = rc.right - dc.GetTextExtent(strRight).cx - kBarTextMargin;
    dc.DrawText(strRight, rc, kFormat);
}

void DrawAntiAliasLine(CDC& dc, int x0, int y0, int x1, int y1, COLORREF colour)
{
    // From here on x is the longer axis, and rises.
    const bool bSteep = std::abs(y1 - y0) > std::abs(x1 - x0);
    CPoint ptFrom = bSteep ? CPoint(y0, x0) : CPoint(x0, y0);
    CPoint ptTo = bSteep ? CPoint(y1, x1) : CPoint(x1, y1);
    if (ptFrom.x > ptTo.x)
        std::swap(ptFrom, ptTo);
    const CSize run = ptTo - ptFrom;
    const double dGradient = run.cx == 0 ? 0.0 : static_cast<double>(run.cy) / run.cx;

    // The line ends in the middle of a pixel.
    constexpr double kEndStrength = 0.5;
    const LinePlotter plotter(dc, colour, bSteep);
    plotter.PlotStep(ptFrom.x, ptFrom.y, kEndStrength);
    plotter.PlotStep(ptTo.x, ptTo.y, kEndStrength);

    double y = ptFrom.y + dGradient;
    for (int x = ptFrom.x + 1; x < ptTo.x; ++x, y += dGradient)
        plotter.PlotStep(x, y, 1.0);
}

} // namespace GAXUtil
