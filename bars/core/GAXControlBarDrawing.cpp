// What derived bars paint themselves with: background, gripper and end caps.

#include <OrvelUI/bars/core/GAXControlBar.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelKernel/Colour.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
// The part keeps its own thickness, is stretched along the gripper and centred across it. On a
// vertical bar with a gripper of 60 by 8 and a part 5 high, the size becomes 60 by 5, the spare 0
// by 3, and the part starts 1 pixel down.
void DrawThemedGripper(CDC& dc, HTHEME hTheme, const CRect& rcGripper, bool bVerticalBar)
{
    const int nPart = bVerticalBar ? RP_GRIPPERVERT : RP_GRIPPER;
    CSize size;
    ::GetThemePartSize(hTheme, dc, nPart, 0, nullptr, TS_TRUE, &size);
    if (bVerticalBar)
        size.cx = rcGripper.Width();
    else
        size.cy = rcGripper.Height();
    const CSize spare = rcGripper.Size() - size;
    const CRect rect(rcGripper.TopLeft() + CSize(spare.cx / 2, spare.cy / 2), size);
    ::DrawThemeBackground(hTheme, dc, nPart, 0, rect, nullptr);
}

void DrawDottedGripper(CDC& dc, const CRect& rcGripper, bool bVerticalBar)
{
    constexpr int kPitch = 4;
    constexpr int kInset = 3;
    constexpr CSize kDot(2, 2);
    const int nLength = bVerticalBar ? rcGripper.Width() : rcGripper.Height();
    // One pitch is left out and the remainder split between both ends. A length of 26 gives 26 / 4
    // - 1 = 5 dots and a start of (26 - 20) / 2 = 3, so they sit at 3, 7, 11, 15 and 19. Below a
    // length of 8 the count is zero or less and nothing is drawn.
    const int nDots = nLength / kPitch - 1;
    const int nStart = (nLength - nDots * kPitch) / 2;
    for (int i = 0; i < nDots; ++i)
    {
        const int nAlong = nStart + i * kPitch;
        const CRect rcDot(rcGripper.TopLeft() + (bVerticalBar ? CSize(nAlong, kInset) : CSize(kInset, nAlong)), kDot);
        // The highlight lies one pixel down and right and overlaps the dot, so it must be painted
        // before the shadow colour.
        dc.FillSolidRect(rcDot + CSize(1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        dc.FillSolidRect(rcDot, ::GetSysColor(COLOR_BTNSHADOW));
    }
}

/// The most specific style of the ends that has a background, or null.
const KTStyleClass* FindEndsStyle(bool bVertical, int nThickness)
{
    KTStyleClass& ends = KTStyleClass::GetInstance()["toolbar"]["ends"];
    KTStyleClass& oriented = ends[bVertical ? "vertical" : "horizontal"];
    // For a vertical bar 24 pixels thick the order is "24pix", then "vertical", then "ends"
    // itself.
    for (const KTStyleClass* pStyle : {&oriented[(std::to_string(nThickness) + "pix").c_str()], &oriented, &ends})
    {
        if (pStyle->IsBackgroundAvailable())
            return pStyle;
    }
    return nullptr;
}

/// A cap is a line across the bar whose two ends bend towards the bar's middle. Offsets are from the cap's start.
void DrawCap(CDC& target, const CRect& rcCap, bool bVertical, COLORREF background, int nLineAt, int nCornersAt)
{
    GAXMemoryDC dc(&target, rcCap, true);
    dc.FillSolidRect(rcCap, background);
    // Takes positions along and across the bar and swaps them for a vertical one, so the calls
    // below serve both directions. nCount is the length across the bar.
    const auto mark = [&](int nAlong, int nAcross, int nCount) {
        const CRect rect = bVertical ? CRect(CPoint(nAcross, nAlong), CSize(nCount, 1))
                                     : CRect(CPoint(nAlong, nAcross), CSize(1, nCount));
        dc.FillSolidRect(rect + rcCap.TopLeft(), ::GetSysColor(COLOR_BTNSHADOW));
    };
    const int nThickness = bVertical ? rcCap.Width() : rcCap.Height();
    // With a thickness of 24 the line covers 1 to 22 across, and the two corner pixels at 0 and 23
    // sit one step nearer the middle. The max keeps a very thin bar from getting a negative
    // length.
    mark(nLineAt, 1, std::max(nThickness - 2, 0));
    mark(nCornersAt, 0, 1);
    mark(nCornersAt, nThickness - 1, 1);
}
} // namespace

void GAXControlBar::GetFillColours(DWORD& clrLight, DWORD& clrDark)
{
    constexpr int kGreyStep = 20;
    constexpr double kStep = 0.05;
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const Kernel::HSV hsv = Kernel::RGBToHSV(face);
    const auto shade = [&](int nSign) {
        // A lighter shade has less saturation and more value, a darker one the reverse. Grey is
        // handled apart, since adding saturation to it would bring in a hue.
        if (hsv.dSaturation > 0.0)
            return Kernel::HSVToRGB(hsv.dHue, hsv.dSaturation - nSign * kStep, hsv.dValue + nSign * kStep);
        // The three channels of a grey are equal, so red speaks for all. A face of 240 gives 255
        // for the light shade, clamped from 260, and 220 for the dark one.
        const int nGrey = std::clamp(GetRValue(face) + nSign * kGreyStep, 0, 255);
        return RGB(nGrey, nGrey, nGrey);
    };
    clrLight = shade(1);
    clrDark = shade(-1);
}

void GAXControlBar::DrawBackground(CDC* pDC, CRect rc)
{
    if (const KTStyleClass& style = KTStyleClass::GetInstance()["toolbar"]; style.IsBackgroundAvailable())
        return style.DrawBackground(pDC, rc);

    DWORD clrLight = 0, clrDark = 0;
    GetFillColours(clrLight, clrDark);
    GAXUtil::DrawGradient(*pDC, rc, clrLight, clrDark, !IsAlignedVertically());
}

// Paints the whole bar's background in the control's coordinates, so that a gradient runs on
// behind the control without a seam. For a control at (10, 4) in a client area of 200 by 30, the
// rectangle is (-10, -4) to (190, 26).
void GAXControlBar::DrawControlBackground(const CWnd* pCtrl, CDC* pDC)
{
    CRect rect = GetClientRect();
    MapWindowPoints(pCtrl, &rect);
    DrawBackground(pDC, rect);
}

void GAXControlBar::DrawGripper(CDC* pDC, CPoint pt)
{
    if (!m_bFloatingEnabled)
        return;

    const bool bVertical = IsAlignedVertically();
    const CSize size = GetWindowRect().Size();
    // The gripper spans the full window thickness and is m_cyGripper deep along the bar, whichever
    // way the bar lies.
    const CRect rcGripper(pt, bVertical ? CSize(size.cx, m_cyGripper) : CSize(m_cyGripper, size.cy));
    if (const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(*this, L"REBAR"))
        DrawThemedGripper(*pDC, hTheme, rcGripper, bVertical);
    else
        DrawDottedGripper(*pDC, rcGripper, bVertical);
}

void GAXControlBar::DrawEnds(CDC* pDC, CRect rc)
{
    const bool bVertical = IsAlignedVertically();
    if (const KTStyleClass* pStyle = FindEndsStyle(bVertical, bVertical ? rc.Width() : rc.Height()))
        return pStyle->DrawBackground(pDC, rc);

    CRect rcStart = rc;
    CRect rcEnd = rc;
    if (bVertical)
    {
        rcStart.bottom = rc.top + m_nDockedBarStartSize;
        rcEnd.top = rc.bottom - m_nDockedBarEndSize;
    }
    else
    {
        rcStart.right = rc.left + m_nDockedBarStartSize;
        rcEnd.left = rc.right - m_nDockedBarEndSize;
    }
    // Either both caps are drawn or neither, so a size of 0 at one end turns off both.
    if (rcStart.IsRectEmpty() || rcEnd.IsRectEmpty())
        return;
    // The offsets mirror each other. With a start size of 5 the line is at 3 and the corners at 4,
    // while the end cap has its line at 1 and its corners at 0.
    DrawCap(*pDC, rcStart, bVertical, GetNCBackgroundColour(), m_nDockedBarStartSize - 2, m_nDockedBarStartSize - 1);
    DrawCap(*pDC, rcEnd, bVertical, GetNCBackgroundColour(), 1, 0);
}
