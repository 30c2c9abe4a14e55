/*
 * Paints a progress bar of equal segments, with the window text as a caption over them. SetPos and
 * StepIt hand the new position to MoveTo, which compares the segment layout before and after and
 * repaints if it differs. WM_PAINT and WM_PRINTCLIENT both end in Paint, which works from the
 * cached client rectangle, the range and the position. That rectangle has to be current before any
 * layout is worked out, so it is taken on subclassing and again on each WM_SIZE.
 */
#include <OrvelUI/controls/values/GAXProgressCtrl.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <algorithm>
#include <cstdint>

namespace
{
/// Before each segment, and after the last.
constexpr int kGap = 2;
/// Above the segments and below them.
constexpr int kMargin = 2;
/// A segment's width for its height, in single precision.
constexpr double kSegmentAspect = 0.6f;

constexpr CSize kCaptionCharacter(7, 15);
/// The parts of the theme that are used here have only this state.
constexpr int kThemeState = 1;
} // namespace

BEGIN_MESSAGE_MAP(GAXProgressCtrl, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXProgressCtrl::OnPrintClient)
END_MESSAGE_MAP()

GAXProgressCtrl::GAXProgressCtrl()
{
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, kCaptionCharacter.cy, kCaptionCharacter.cx, FW_THIN);
    m_font.CreateFontIndirect(&font);
}

BOOL GAXProgressCtrl::Create(const CWnd* pParent, DWORD dwStyle, CRect rc)
{
    return CreateEx(WS_EX_STATICEDGE, nullptr, L"", dwStyle | WS_CHILD, rc, const_cast<CWnd*>(pParent), kControlID);
}

void GAXProgressCtrl::PreSubclassWindow()
{
    // A dialog item has had its WM_SIZE by now.
    CWnd::PreSubclassWindow();
    m_rcClient = GetClientRect();
}

void GAXProgressCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_rcClient.SetRect(0, 0, cx, cy);
}

// ---- The position

BOOL GAXProgressCtrl::SetRange(long nMin, long nMax)
{
    // The position stays as it is, so a range that leaves it out is refused whole. SetRangePos
    // moves range and position together.
    return SetRangePos(nMin, nMax, m_nPos);
}

BOOL GAXProgressCtrl::SetRangePos(long nMin, long nMax, long nPos)
{
    if (nPos < nMin || nPos > nMax)
        return FALSE;

    m_nMin = nMin;
    m_nMax = nMax;
    m_nPos = nPos;
    RedrawWindow();
    return TRUE;
}

void GAXProgressCtrl::GetRange(long& nMin, long& nMax) const
{
    nMin = m_nMin;
    nMax = m_nMax;
}

BOOL GAXProgressCtrl::SetPos(long nPos)
{
    if (nPos < m_nMin || nPos > m_nMax)
        return FALSE;

    MoveTo(nPos);
    return TRUE;
}

void GAXProgressCtrl::StepIt()
{
    // The sum is taken in 64 bits, as a position near the top of a long plus the step would
    // overflow.
    int64_t nPos = int64_t{m_nPos} + m_nStep;
    // What goes past the maximum carries on from the minimum: in 0 to 100, position 95 with step
    // 10 gives 105 and so 5.
    if (nPos > m_nMax)
        nPos = m_nMin + (nPos - m_nMax);
    // A step longer than the range can still be past the maximum after one wrap, and then starts
    // over at the minimum. In 0 to 10, position 5 with step 20 gives 25, then 15, then 0.
    MoveTo(nPos > m_nMax ? m_nMin : static_cast<long>(nPos));
}

// Hosts step far more often than a segment fills, so most steps paint nothing.
void GAXProgressCtrl::MoveTo(long nPos)
{
    // Taken before the position changes, because CalculateSegments reads m_nPos.
    const Segments before = CalculateSegments();
    m_nPos = nPos;
    if (CalculateSegments() != before)
        RedrawWindow();
}

GAXProgressCtrl::Segments GAXProgressCtrl::CalculateSegments() const
{
    const int nHeight = m_rcClient.Height() - 2 * kMargin;
    const int nWidth = static_cast<int>(nHeight * kSegmentAspect);
    // Without this an empty range would divide by zero below. A window too low for a segment gets
    // no layout either.
    if (nWidth <= 0 || m_nMin == m_nMax)
        return {};

    // In double, the differences of two longs cannot overflow.
    const double dMin = m_nMin;
    const double dFraction = static_cast<float>(std::clamp((m_nPos - dMin) / (m_nMax - dMin), 0.0, 1.0));
    const int nPitch = nWidth + kGap;
    const int nRoom = m_rcClient.Width() - kGap;
    // The filled count rounds down and the total rounds up. A client of 200 by 24 has segments of
    // 12 by 20 and a pitch of 14; at half way 100 - 2 = 98 gives 7 filled, and the total is (198 +
    // 13) / 14 = 15. At the minimum, -2 over the pitch truncates to 0.
    return {.size = CSize(nWidth, nHeight),
            .nFilled = (static_cast<int>(dFraction * m_rcClient.Width()) - kGap) / nPitch,
            .nTotal = (nRoom + nPitch - 1) / nPitch,
            .bComplete = m_nPos == m_nMax};
}

// ---- The look

void GAXProgressCtrl::SetTextColour(COLORREF colour)
{
    m_crText = colour;
    RedrawWindow();
}

void GAXProgressCtrl::SetTextFont(const CFont* pFont)
{
    LOGFONTW font;
    if (!KT_VERIFY(pFont && pFont->GetLogFont(&font)))
        return;

    // The settings were copied out above, before the old font goes, so pFont may even be this
    // font. The caller keeps its own.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);
    RedrawWindow();
}

void GAXProgressCtrl::SetProgressColour(COLORREF start, COLORREF end)
{
    m_crStart = start;
    m_crEnd = end;
    RedrawWindow();
}

BOOL GAXProgressCtrl::OnEraseBkgnd(CDC*)
{
    // Paint covers the whole client area, so erasing first would merely flicker.
    return TRUE;
}

void GAXProgressCtrl::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM)
{
    if (CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam)))
        Paint(*pDC);
    return 0;
}

void GAXProgressCtrl::Paint(CDC& target)
{
    // Two different colours ask for a gradient, which is filled by hand, so the theme is left out
    // then.
    const HTHEME hTheme = m_crStart == m_crEnd ? GAXThemeManager::Instance().GetTheme(*this, L"PROGRESS") : nullptr;
    GAXMemoryDC dc(&target, m_rcClient, true);
    dc.FillSolidRect(m_rcClient, ::GetSysColor(COLOR_BTNFACE));
    if (hTheme)
        ::DrawThemeBackground(hTheme, dc, PP_BAR, kThemeState, m_rcClient, nullptr);

    const Segments segments = CalculateSegments();
    // At the maximum one more, narrower segment closes the gap that rounding down leaves. A client
    // 206 wide and 24 high fills 14 of 15; the last one runs from 198 to 204.
    const bool bClosed = segments.bComplete && segments.nFilled > 0 && segments.nFilled < segments.nTotal;
    for (int n = 0; n < segments.nFilled + (bClosed ? 1 : 0); ++n)
    {
        CRect rc(CPoint(kGap + n * (segments.size.cx + kGap), kMargin), segments.size);
        if (n == segments.nFilled)
            rc.right = m_rcClient.right - kGap;
        // The closing segment has no width when the whole ones already reach the right margin.
        if (rc.IsRectEmpty())
            break;

        if (hTheme)
            ::DrawThemeBackground(hTheme, dc, PP_CHUNK, kThemeState, rc, nullptr);
        else
            dc.FillSolidRect(rc, SegmentColour(n, segments.nTotal));
    }
    DrawCaption(dc);
}

COLORREF GAXProgressCtrl::SegmentColour(int nSegment, int nTotal) const
{
    const auto channel = [&](int nStart, int nEnd) {
        // Segment 0 has the start colour, and the end colour is approached but not reached: from 0
        // to 255 over 15 segments the step is 17, and the last segment gets 238. The total is not
        // zero here, since Paint asks for a colour when at least one segment is filled.
        const double dStep = static_cast<float>(nEnd - nStart) / nTotal;
        return nStart + static_cast<int>(nSegment * dStep);
    };
    return RGB(channel(GetRValue(m_crStart), GetRValue(m_crEnd)), channel(GetGValue(m_crStart), GetGValue(m_crEnd)),
               channel(GetBValue(m_crStart), GetBValue(m_crEnd)));
}

void GAXProgressCtrl::DrawCaption(CDC& dc)
{
    const CString strCaption = GetWindowText();
    if (strCaption.IsEmpty())
        return;

    const ScopedSelect font(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);
    dc.DrawText(strCaption, m_rcClient, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
