/*
 * Paints a badge centred in the window: a plain background, then the shadow, the coloured band,
 * the white card and three lines of text. OnPaint hands the centre of the client area to
 * DrawBadge, which lays everything out from that point in scaled units and calls FillCard and
 * DrawLine for the parts. The badge is read afresh at each paint.
 */
#include <scenes/framework/BadgeView.h>

#include <app/Scene.h>

#include <OrvelFramework/DC.h>

namespace Showcase
{
namespace
{
constexpr COLORREF kDesk = RGB(222, 226, 232);
constexpr COLORREF kShadow = RGB(196, 201, 209);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(34, 40, 49);
constexpr COLORREF kBandColours[] = {RGB(41, 108, 196), RGB(36, 138, 96), RGB(219, 110, 32)};

void FillCard(CDC& dc, const CRect& rc, int nRounding, COLORREF colour)
{
    CRgn card;
    card.CreateRoundRectRgn(rc.left, rc.top, rc.right, rc.bottom, nRounding, nRounding);
    CBrush brush(colour);
    dc.FillRgn(&card, &brush);
}

void DrawLine(CDC& dc, const CString& strText, CRect rc, int nPoints, COLORREF colour)
{
    CFont font;
    // CreatePointFont takes tenths of a point, so 28 points are passed as 280.
    font.CreatePointFont(nPoints * 10, L"Arial");
    // Declared after the font, so its scope ends before the font is destroyed.
    const ScopedSelect select(dc, &font);
    dc.SetTextColor(colour);
    dc.DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void DrawBadge(CDC& dc, const Badge& badge, CPoint ptCentre)
{
    CRect rcCard(ptCentre, ptCentre);
    rcCard.InflateRect(Scaled(220), Scaled(130));
    const CRect rcBand(rcCard.left, rcCard.top, rcCard.right, rcCard.top + Scaled(70));
    const CRect rcName(rcCard.left + Scaled(12), rcBand.bottom, rcCard.right - Scaled(12), rcBand.bottom + Scaled(140));
    const CRect rcRole(rcName.left, rcName.bottom - Scaled(36), rcName.right, rcName.bottom + Scaled(4));
    const int nRounding = badge.bRounded ? Scaled(28) : 0;
    const COLORREF accent = kBandColours[badge.nColour];

    FillCard(dc, rcCard + CPoint(0, Scaled(4)), nRounding, kShadow);
    FillCard(dc, rcCard, nRounding, accent);
    dc.SetBkMode(TRANSPARENT);
    DrawLine(dc, L"Hello, my name is", rcBand, 16, kPaper);

    // With the band clipped out, the whole card can be filled again in white: the band keeps its
    // colour and the lower corners keep their rounding.
    dc.ExcludeClipRect(&rcBand);
    FillCard(dc, rcCard, nRounding, kPaper);
    DrawLine(dc, badge.strName, rcName, badge.nNamePoints, kInk);
    DrawLine(dc, badge.strRole, rcRole, 14, accent);
}
} // namespace

BEGIN_MESSAGE_MAP(BadgeView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void BadgeView::OnPaint()
{
    CPaintDC dc(this);
    const CRect rcClient = GetClientRect();
    dc.FillSolidRect(&rcClient, kDesk);
    DrawBadge(dc, m_badge, rcClient.CenterPoint());
}
} // namespace Showcase
