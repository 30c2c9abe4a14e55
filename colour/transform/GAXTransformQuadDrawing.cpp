// What a view shows of the transform frame: its XOR picture, the rectangle that covers it, the hint and the guides
// that a handle sits on.

#include <OrvelUI/colour/transform/GAXTransformQuad.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/TransformIds.h>

namespace
{

/// Mid grey turns every colour into one that differs from it, and back.
constexpr COLORREF kXorColour = RGB(0x80, 0x80, 0x80);
/// Handles are 7 pixels square, and the fixed point's marker reaches 6 pixels from its centre.
constexpr int kHandleReach = 3;
constexpr int kMarkerReach = 6;
constexpr double kOnGuide = 1e-6;

CRect BoxAround(CPoint pt, int nReach)
{
    return CRect(pt.x - nReach, pt.y - nReach, pt.x + nReach + 1, pt.y + nReach + 1);
}

/// The hints by operation, for no modifier, constrain, reflect, and both.
constexpr UINT kHints[][4] = {
    {IDS_GAX_TQ_HINT_NONE, IDS_GAX_TQ_HINT_NONE, IDS_GAX_TQ_HINT_NONE, IDS_GAX_TQ_HINT_NONE},
    {IDS_GAX_TQ_HINT_MOVE, IDS_GAX_TQ_HINT_MOVE, IDS_GAX_TQ_HINT_MOVE, IDS_GAX_TQ_HINT_MOVE},
    {IDS_GAX_TQ_HINT_MOVE_CENTRE, IDS_GAX_TQ_HINT_MOVE_CENTRE, IDS_GAX_TQ_HINT_MOVE_CENTRE,
     IDS_GAX_TQ_HINT_MOVE_CENTRE},
    {IDS_GAX_TQ_HINT_ROTATE, IDS_GAX_TQ_HINT_ROTATE_STEPS, IDS_GAX_TQ_HINT_ROTATE, IDS_GAX_TQ_HINT_ROTATE_STEPS},
    {IDS_GAX_TQ_HINT_DISTORT, IDS_GAX_TQ_HINT_DISTORT_ALONG, IDS_GAX_TQ_HINT_DISTORT_MIRROR,
     IDS_GAX_TQ_HINT_DISTORT_PERSPECTIVE},
    {IDS_GAX_TQ_HINT_SKEW, IDS_GAX_TQ_HINT_SKEW_ALONG, IDS_GAX_TQ_HINT_SKEW_CENTRE, IDS_GAX_TQ_HINT_SKEW_ALONG_CENTRE},
    {IDS_GAX_TQ_HINT_SCALE_CORNER, IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL, IDS_GAX_TQ_HINT_SCALE_CORNER_CENTRE,
     IDS_GAX_TQ_HINT_SCALE_PROPORTIONAL_CENTRE},
    {IDS_GAX_TQ_HINT_SCALE_EDGE, IDS_GAX_TQ_HINT_SCALE_EDGE, IDS_GAX_TQ_HINT_SCALE_EDGE_CENTRE,
     IDS_GAX_TQ_HINT_SCALE_EDGE_CENTRE},
};

} // namespace

void GAXTransformQuad::DrawXor(CDC* pDC, const Q2DLtBase& toDevice) const
{
    if (IsInvalid() || !pDC || !pDC->GetSafeHdc())
        return;
    CDC& dc = *pDC;
    const int nOldRop = dc.SetROP2(R2_XORPEN);
    const int nOldBkMode = dc.SetBkMode(TRANSPARENT);
    {
        // A folded frame is outlined dotted. Under R2_XORPEN the black brush leaves the inside of a handle as it was.
        CPen outlinePen(Q2DDblQuad(m_corners).IsConvex() ? PS_SOLID : PS_DOT, 1, kXorColour);
        CPen handlePen(PS_SOLID, 1, kXorColour);
        const ScopedSelect brush(dc, ::GetStockObject(BLACK_BRUSH));
        {
            const ScopedSelect pen(dc, outlinePen);
            dc.MoveTo(toDevice.ApplyTo(m_corners[0]));
            for (int n = 1; n <= kCorners; ++n)
                dc.LineTo(toDevice.ApplyTo(m_corners[n % kCorners]));
        }

        const ScopedSelect pen(dc, handlePen);
        for (int n = handleTopLeft; n <= handleBottomRight; ++n)
            dc.Rectangle(BoxAround(GetHandlePoint(toDevice, Handle(n)), kHandleReach));

        // The fixed point: a circle, four ticks beyond it and a dot in the middle.
        const CPoint pt = GetHandlePoint(toDevice, handleCentre);
        constexpr int kTickStart = kHandleReach + 1;
        dc.MoveTo(pt.x, pt.y - kMarkerReach);
        dc.LineTo(pt.x, pt.y - kHandleReach);
        dc.MoveTo(pt.x, pt.y + kTickStart);
        dc.LineTo(pt.x, pt.y + kMarkerReach + 1);
        dc.MoveTo(pt.x - kMarkerReach, pt.y);
        dc.LineTo(pt.x - kHandleReach, pt.y);
        dc.MoveTo(pt.x + kTickStart, pt.y);
        dc.LineTo(pt.x + kMarkerReach + 1, pt.y);
        dc.Ellipse(BoxAround(pt, kHandleReach));
        dc.MoveTo(pt);
        dc.LineTo(pt.x, pt.y + 1);
    }
    dc.SetBkMode(nOldBkMode);
    dc.SetROP2(nOldRop);
}

CRect GAXTransformQuad::GetBBox(const Q2DLtBase& toDevice) const
{
    CRect bounds(0, 0, 0, 0);
    for (int n = handleTopLeft; n <= handleBottomRight; ++n)
        bounds |= BoxAround(GetHandlePoint(toDevice, Handle(n)), kHandleReach);
    bounds |= BoxAround(GetHandlePoint(toDevice, handleCentre), kMarkerReach);
    return bounds;
}

CString GAXTransformQuad::GetHintLine() const
{
    const Transform transform = GetTransform();
    const int nModifiers = (IsConstrain(transform) ? 1 : 0) + (IsReflect(transform) ? 2 : 0);
    const int nOperation = GetOperation(transform);
    return GAXLoadString(nOperation < int(std::size(kHints)) ? kHints[nOperation][nModifiers] : IDS_GAX_TQ_HINT_NONE);
}

int GAXTransformQuad::GetSnappedCount(const Q2DLtBase& toDevice, Handle handle) const
{
    const Q2DDblPoint pt = GetHandlePoint(handle);
    return GetSnappedCount(toDevice, pt, m_verticalGuides, false) +
           GetSnappedCount(toDevice, pt, m_horizontalGuides, true);
}

int GAXTransformQuad::GetSnappedCount(const Q2DLtBase& toDevice, const Q2DDblPoint& pt, const GuideSet& guides,
                                      bool bHorizontal) const
{
    const Q2DDblPoint device = toDevice.ApplyTo(pt);
    int nCount = 0;
    for (const double dValue : guides)
    {
        const Q2DDblPoint one = bHorizontal ? Q2DDblPoint(1, dValue) : Q2DDblPoint(dValue, 1);
        const Q2DDblPoint zero = bHorizontal ? Q2DDblPoint(0, dValue) : Q2DDblPoint(dValue, 0);
        Q2DStraightLine guide;
        if (guide.SetInfinite(toDevice.ApplyTo(one), toDevice.ApplyTo(zero)) && guide.SqrDistance(device) < kOnGuide)
            ++nCount;
    }
    return nCount;
}
