/*
 * Draws the stamp as a rosette with an optional ring and a caption, and changes it as the panel's
 * commands arrive. Every measure is a fraction of one radius, which OnPaint works out from the
 * window and the stamp's percentage, so the whole drawing scales together. The handlers only
 * change the shared stamp and invalidate the window; OnPaint does all the drawing.
 */
#include <scenes/foundation/StampView.h>

#include <scenes/foundation/FoundationIds.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>

#include <cmath>
#include <numbers>

namespace Showcase
{
namespace
{
constexpr COLORREF kPaper = RGB(255, 255, 255);
// Indexed by Stamp::nInk, which must therefore be from 0 to 2.
constexpr COLORREF kInks[] = {RGB(47, 104, 196), RGB(200, 62, 62), RGB(46, 139, 87)};

// Fractions of the stamp's radius.
constexpr double kValley = 0.9;
constexpr double kRing = 0.78;
constexpr double kRingWidth = 0.02;
constexpr double kTextHeight = 0.24;
constexpr double kTextHalfWidth = 0.72;

// Rounds to the nearest pixel, also for the negative fractions that Rosette passes.
int Part(int nRadius, double dFraction)
{
    return std::lround(nRadius * dFraction);
}

CRect SquareRound(CPoint ptCentre, int nRadius)
{
    return {ptCentre - CSize(nRadius, nRadius), CSize(2 * nRadius, 2 * nRadius)};
}

// Tips and valleys alternate, clockwise from the top, so there are twice as many corners as
// points. With 4 points and a radius of 100 the corners are 45 degrees apart: the first lies at
// (0, -100) from the centre, the next at (64, -64) and the third at (100, 0).
std::vector<POINT> Rosette(CPoint ptCentre, int nRadius, int nPoints)
{
    std::vector<POINT> corners;
    for (int i = 0; i < 2 * nPoints; ++i)
    {
        const double dAngle = i * std::numbers::pi / nPoints;
        const double dReach = i % 2 ? kValley : 1;
        corners.push_back(ptCentre +
                          CSize(Part(nRadius, dReach * std::sin(dAngle)), Part(nRadius, -dReach * std::cos(dAngle))));
    }
    return corners;
}

void DrawShape(CDC& dc, const Stamp& stamp, CPoint ptCentre, int nRadius)
{
    const CBrush ink(kInks[stamp.nInk]);
    // A radius of 150 gives a line of 3 pixels. A radius of 20 rounds to 0, which Windows draws
    // one pixel wide.
    const CPen paper(PS_SOLID, Part(nRadius, kRingWidth), kPaper);
    const std::vector<POINT> corners = Rosette(ptCentre, nRadius, stamp.nPoints);

    // The brush and pen are declared before their selections and so outlive them; GDI objects must
    // not be deleted while selected.
    const ScopedSelect brush(dc, ink);
    const ScopedSelect noPen(dc, ::GetStockObject(NULL_PEN));
    dc.Polygon(corners.data(), static_cast<int>(corners.size()));
    if (stamp.bRing)
    {
        const ScopedSelect pen(dc, paper);
        // The ink brush is still selected, so the ellipse is filled in the stamp's own colour and
        // only its outline shows.
        dc.Ellipse(SquareRound(ptCentre, Part(nRadius, kRing)));
    }
}

void DrawCaption(CDC& dc, const CString& caption, CPoint ptCentre, int nRadius)
{
    // A negative height sets the size of the characters without the leading above them; a radius
    // of 150 gives -36.
    const LOGFONT description{.lfHeight = -Part(nRadius, kTextHeight),
                              .lfWeight = FW_BOLD,
                              .lfQuality = ANTIALIASED_QUALITY,
                              .lfFaceName = L"Arial"};
    CFont font;
    font.CreateFontIndirect(&description);
    const ScopedSelect selected(dc, font);
    // The box is narrower than the ring: at a radius of 100 it is 144 pixels wide and the ring
    // 156.
    CRect rc = SquareRound(ptCentre, Part(nRadius, kTextHalfWidth));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kPaper);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX lets an ampersand in the
    // caption show as typed.
    dc.DrawText(caption, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

// The cast is unchecked: the sender must be a window that holds the IDC_STAMP_CAPTION control, as
// the panel does.
CString CaptionIn(CObject* pPanel)
{
    return static_cast<CWnd*>(pPanel)->GetDlgItem(IDC_STAMP_CAPTION)->GetWindowText();
}
} // namespace

BEGIN_MESSAGE_MAP(StampView, CWnd)
    ON_WM_PAINT()
    ON_GAX_COMMAND(IDC_STAMP_APPLY, &StampView::OnApply)
    ON_GAX_UPDATE_COMMAND_UI(IDC_STAMP_APPLY, &StampView::OnUpdateApply)
    ON_GAX_SCROLL(IDC_STAMP_SIZE, &StampView::OnSizeSlider)
END_MESSAGE_MAP()

void StampView::OnPaint()
{
    constexpr int kWhole = 100;
    const CRect rc = GetClientRect();
    // Multiplying first keeps the precision of whole numbers: a shorter side of 480 at 50 percent
    // gives 24000 / 100 / 2 = 120.
    const int nRadius = std::min(rc.Width(), rc.Height()) * m_stamp.nPercent / kWhole / 2;

    CPaintDC paint(this);
    GAXMemoryDC dc(&paint, rc, true);
    dc.FillSolidRect(rc, kPaper);
    DrawShape(dc, m_stamp, rc.CenterPoint(), nRadius);
    DrawCaption(dc, m_stamp.strCaption, rc.CenterPoint(), nRadius);
}

void StampView::OnApply(CObject* pSender)
{
    m_stamp.strCaption = CaptionIn(pSender);
    Invalidate();
}

void StampView::OnUpdateApply(CObject* pSender, CCmdUI* pCmdUI)
{
    // Apply is enabled only while the typed caption differs from the drawn one, so OnApply
    // disables it again at the next update.
    pCmdUI->Enable(CaptionIn(pSender) != m_stamp.strCaption);
}

void StampView::OnSizeSlider(CObject* /*pSender*/, UINT /*nSBCode*/, UINT /*nPos*/, CScrollBar* pSlider)
{
    // The position that comes with a scroll message is valid only while the thumb is dragged or
    // released, so the slider itself is asked. It is a trackbar in spite of the pointer's type,
    // hence the plain message.
    m_stamp.nPercent = static_cast<int>(pSlider->SendMessage(TBM_GETPOS));
    Invalidate();
}
} // namespace Showcase
