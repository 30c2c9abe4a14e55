/*
 * Scrolls a content box that is larger than its window. The positions of the two scroll bars are
 * the record of how far it has scrolled: the bars, the wheel, the middle button and Reveal each
 * come down to a relative step for ScrollBy, which moves the bars and then places the content to
 * match. SetExtent gives the bars their range and page, and OnSize repeats it because the page
 * depends on the client area.
 */
#include <scenes/boxes/Sheet.h>

#include <app/Scene.h>

#include <algorithm>

namespace Showcase
{
namespace
{
constexpr int kLine = 20;
constexpr int kLinesPerNotch = 3;

class ScrollStep : public KTCallback1<CSize>
{
public:
    explicit ScrollStep(Sheet& sheet) : m_sheet(sheet) {}
    void operator()(CSize step) override { m_sheet.ScrollBy(step); }

private:
    Sheet& m_sheet;
};

// With 100 to 300 shown, an item at 50 to 90 gives -50, one at 320 to 360 gives 60, and one at 150
// to 200 gives 0.
int StepToShow(int nStart, int nEnd, int nShownStart, int nShownEnd)
{
    return nStart < nShownStart ? nStart - nShownStart : std::max(nEnd - nShownEnd, 0);
}
} // namespace

BEGIN_MESSAGE_MAP(Sheet, GAX::BoxWnd)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MBUTTONDOWN()
END_MESSAGE_MAP()

Sheet::Sheet(COLORREF background, const CString& strHint)
    : BoxWnd(nullptr), m_content(*this, background, strHint), m_scroller(new ScrollStep(*this))
{
    SetRootBox(&m_content);
}

void Sheet::SetExtent(CSize extent)
{
    m_extent = extent;
    // A bar that comes or goes changes the client area, which brings this about again.
    SCROLLINFO info{.fMask = SIF_RANGE | SIF_PAGE, .nMax = extent.cx - 1, .nPage = UINT(GetClientRect().Width())};
    SetScrollInfo(SB_HORZ, &info);
    // The maximum is inclusive, hence the minus one: an extent of 500 runs from 0 to 499.
    info.nMax = extent.cy - 1;
    info.nPage = GetClientRect().Height();
    SetScrollInfo(SB_VERT, &info);
    // A new range or page can make Windows move the positions, so a zero step brings the content
    // back in line with them.
    ScrollBy({});
}

void Sheet::ScrollBy(CSize step)
{
    SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + step.cx);
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + step.cy);
    // Reads the positions back instead of adding the step, since the bars clamp them to their
    // range; the content thus stops at its edges.
    m_content.SetOffset(-CSize(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)));
    Invalidate();
}

void Sheet::Reveal(const CRect& rect)
{
    // Window to content coordinates: with an offset of -120, a client area of 0 to 400 shows 120
    // to 520.
    const CRect rcShown = GetClientRect() - m_content.GetOffset();
    ScrollBy({StepToShow(rect.left, rect.right, rcShown.left, rcShown.right),
              StepToShow(rect.top, rect.bottom, rcShown.top, rcShown.bottom)});
}

void Sheet::OnSize(UINT nType, int cx, int cy)
{
    BoxWnd::OnSize(nType, cx, cy);
    SetExtent(m_extent);
}

int Sheet::StepFor(int nBar, UINT nCode, int nPos) const
{
    SCROLLINFO info{};
    GetScrollInfo(nBar, &info);
    switch (nCode)
    {
    case SB_LINEUP:
        return -Scaled(kLine);
    case SB_LINEDOWN:
        return Scaled(kLine);
    case SB_PAGEUP:
        return -static_cast<int>(info.nPage);
    case SB_PAGEDOWN:
        return static_cast<int>(info.nPage);
    case SB_THUMBTRACK:
        // The bar keeps its old position while the thumb is dragged, so the difference is the step
        // still to take.
        return nPos - info.nPos;
    default:
        return 0;
    }
}

Sheet::Backdrop::Backdrop(Sheet& sheet, COLORREF colour, const CString& strHint)
    : m_sheet(sheet), m_colour(colour), m_strHint(strHint)
{
}

void Sheet::Backdrop::OnDraw(CDC& dc) const
{
    // Taking the offset away again keeps the fill on the visible area however far the content has
    // scrolled.
    dc.FillSolidRect(GetLocalRect() - GetOffset(), m_colour);
    Box::OnDraw(dc);
}

// Where boxes overlap, the base would answer the one underneath.
GAX::Box* Sheet::Backdrop::HitTest(CPoint pt)
{
    Box* pHit = Box::HitTest(pt);
    // Every later sibling under the point replaces the earlier hit, so the last one wins.
    for (Box* pChild = pHit ? GetChild() : nullptr; pChild; pChild = pChild->GetRightSibling())
    {
        if (Box* pAbove = pChild->HitTest(pt - pChild->GetParentOffset()))
            pHit = pAbove;
    }
    return pHit;
}

void Sheet::Backdrop::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // Multiplies before dividing so that part of a notch still counts: at 96 DPI a delta of 120
    // gives -60 and one of 30 gives -15.
    const int nStep = -zDelta * kLinesPerNotch * Scaled(kLine) / WHEEL_DELTA;
    m_sheet.ScrollBy(nFlags & MK_SHIFT ? CSize(nStep, 0) : CSize(0, nStep));
    // The boxes have moved under a mouse that stood still, so what it points at may have changed.
    m_sheet.FakeMouseMove();
}

HICON Sheet::Backdrop::GetCursorAndHint(CPoint, CString& strHint) const
{
    strHint = m_strHint;
    return nullptr;
}
} // namespace Showcase
