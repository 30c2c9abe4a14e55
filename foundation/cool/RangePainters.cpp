// Scroll bars, up-down controls and trackbars.

#include "Painters.h"

#include <array>

using namespace Cool;

namespace
{
/// A stretch along a bar, measured from its start.
struct Stretch
{
    int nOffset;
    int nLength;
};

CRect PartOf(const CRect& rcBar, bool bVertical, Stretch part)
{
    if (bVertical)
        return {rcBar.left, rcBar.top + part.nOffset, rcBar.right, rcBar.top + part.nOffset + part.nLength};
    return {rcBar.left + part.nOffset, rcBar.top, rcBar.left + part.nOffset + part.nLength, rcBar.bottom};
}

int LeastThumbLength()
{
    constexpr DWORD kWindows95Family = 0x80000000;
    constexpr int kLeastThumb = 8;
    return ::GetVersion() & kWindows95Family ? ::GetSystemMetrics(SM_CXHSCROLL) / 2 : kLeastThumb;
}

/// Where the system draws the thumb within the track, if it draws one.
std::optional<Stretch> ThumbOf(const SCROLLINFO& info, int nTrack, bool bControl)
{
    const int nRange = static_cast<int>(LONGLONG{info.nMax} - info.nMin + 1);
    const int nPage = static_cast<int>(info.nPage);
    if (nRange <= 0)
        return {};

    int nLength =
        nPage == 0 ? ::GetSystemMetrics(SM_CXHTHUMB) : std::max(::MulDiv(nPage, nTrack, nRange), LeastThumbLength());
    if (nLength >= nTrack && !bControl)
        return {};
    nLength = std::min(nLength, nTrack);

    if (nRange == nPage)
        return Stretch{0, nLength - 1};
    return Stretch{::MulDiv(info.nPos - info.nMin, nTrack - nLength, nRange - nPage), nLength};
}

/// Windows answers a vertical trackbar's channel as if it were horizontal.
CRect UprightChannel(const CRect& rcChannel, const CRect& rcThumb, DWORD dwStyle)
{
    CRect rc = rcChannel;
    if (rc.Width() > rc.Height())
        rc.SetRect(rcChannel.top, rcChannel.left, rcChannel.bottom, rcChannel.right);
    const int nAwayFromPoint = dwStyle & TBS_LEFT ? 1 : dwStyle & TBS_BOTH ? 0 : -1;
    rc.MoveToX(rcThumb.left + (rcThumb.Width() - rc.Width()) / 2 + nAwayFromPoint);
    return rc;
}

/// The outer light, outer dark, inner light and inner dark lines of a pointed thumb.
using ThumbOutline = std::array<std::vector<POINT>, 4>;

ThumbOutline OutlineOf(const CRect& rc, DWORD dwStyle)
{
    const auto [l, t, r, b] = RECT(rc);
    const int n = (dwStyle & TBS_VERT ? rc.Height() : rc.Width()) / 2 + 1;

    // clang-format off
    if ((dwStyle & TBS_VERT) && (dwStyle & TBS_LEFT))
        return {{{{r - 2, t}, {l + n - 1, t}, {l, t + n - 1}},
                 {{l, t + n - 1}, {l + n - 1, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}},
                 {{r - 3, t + 1}, {l + n - 1, t + 1}, {l + 1, t + n - 1}},
                 {{l + 1, t + n - 1}, {l + n - 1, b - 2}, {r - 2, b - 2}, {r - 2, t}}}};
    if (dwStyle & TBS_VERT)
        return {{{{l, b - 2}, {l, t}, {r - n, t}, {r - 1, t + n - 1}},
                 {{l, b - 1}, {r - n, b - 1}, {r, t + n - 2}},
                 {{l + 1, b - 3}, {l + 1, t + 1}, {r - n, t + 1}, {r - 2, t + n - 1}},
                 {{l + 1, b - 2}, {r - n, b - 2}, {r - 1, t + n - 2}}}};
    if (dwStyle & TBS_TOP)
        return {{{{l + n - 2, t + 1}, {l, t + n - 1}, {l, b - 1}},
                 {{l, b - 1}, {r - 1, b - 1}, {r - 1, t + n - 1}, {l + n - 2, t - 1}},
                 {{l + n - 2, t + 2}, {l + 1, t + n - 1}, {l + 1, b - 2}},
                 {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t + n - 1}, {l + n - 2, t}}}};
    return {{{{l + n - 2, b - 2}, {l, b - n}, {l, t}, {r - 1, t}},
             {{r - 1, t}, {r - 1, b - n}, {l + n - 2, b}},
             {{l + n - 2, b - 3}, {l + 1, b - n}, {l + 1, t + 1}, {r - 2, t + 1}},
             {{r - 2, t + 1}, {r - 2, b - n}, {l + n - 2, b - 1}}}};
    // clang-format on
}

void DrawPointedThumb(CDC& dc, const ThumbOutline& outline, bool bLit)
{
    const auto colours = bLit ? std::array{Hilite, DarkShadow, Light, Shadow} : std::array{Hilite, Shadow, Face, Face};
    const ScopedSelect pen(dc, ::GetStockObject(DC_PEN));
    for (size_t i = 0; i < outline.size(); ++i)
    {
        dc.SetDCPenColor(::GetSysColor(colours[i]));
        dc.Polyline(outline[i].data(), static_cast<int>(outline[i].size()));
    }
}
} // namespace

// ---- Scroll bars

void Manager::CCMControl::DrawScrollBar(CDC& dc, const CRect& rc, int nBar, bool bVertical)
{
    const int nLength = bVertical ? rc.Height() : rc.Width();
    const int nArrow = std::min(::GetSystemMetrics(SM_CXHSCROLL), nLength / 2);
    DrawArrowEdge(dc, PartOf(rc, bVertical, {0, nArrow}), IsLit());
    DrawArrowEdge(dc, PartOf(rc, bVertical, {nLength - nArrow, nArrow}), IsLit());

    const bool bControl = nBar == SB_CTL;
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if ((bControl && !IsEnabled()) || !::GetScrollInfo(m_hWnd, nBar, &info))
        return;
    if (const std::optional<Stretch> thumb = ThumbOf(info, nLength - 2 * nArrow, bControl))
        DrawArrowEdge(dc, PartOf(rc, bVertical, {nArrow + thumb->nOffset, thumb->nLength}), IsLit());
}

LRESULT Manager::CCMScrollBar::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == SBM_SETRANGEREDRAW || (nMessage == SBM_SETSCROLLINFO && wParam) ||
        (nMessage == SBM_SETPOS && wParam && lParam))
        return CallPreviousAndRedraw(nMessage, wParam, lParam);
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

void Manager::CCMScrollBar::DrawFrame(CDC& dc, const CRect& rc)
{
    DrawScrollBar(dc, rc, SB_CTL, Style() & SBS_VERT);
}

// ---- CCMUpDown

void Manager::CCMUpDown::DrawFrame(CDC& dc, const CRect& rc)
{
    const HWND hBuddy = reinterpret_cast<HWND>(Send(UDM_GETBUDDY));
    CRect rcButtons = rc;
    if (hBuddy && (Style() & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)))
    {
        // The buddy's border goes on round the buttons.
        const bool bRight = Style() & UDS_ALIGNRIGHT;
        rcButtons.DeflateRect(bRight ? 0 : kBorder, kBorder, bRight ? kBorder : 0, kBorder);
        DrawJoint(dc, rcButtons, hBuddy);
    }
    DrawButtons(dc, rcButtons, IsLit() && IsEnabled() && (!hBuddy || ::IsWindowEnabled(hBuddy)));

    const HWND hPartner = hBuddy ? hBuddy : ::GetParent(m_hWnd);
    if (const auto pPartner = Instance().PainterOf(hPartner); pPartner && ::IsWindowEnabled(hPartner))
        pPartner->SetHot(IsLit());
}

void Manager::CCMUpDown::DrawJoint(CDC& dc, const CRect& rcButtons, HWND hBuddy) const
{
    const auto pBuddy = Instance().PainterOf(hBuddy);
    if (!pBuddy || pBuddy->IsLit())
        return;

    // The buddy's border runs on along the top and the bottom of the buttons, and closes on the buddy's side. The far
    // side is the control's own.
    const bool bEnabled = ::IsWindowEnabled(hBuddy);
    const Colour top = bEnabled ? Hilite : Face;
    const Colour bottom = bEnabled ? Light : Face;
    const CRect rc(rcButtons.left, rcButtons.top - 1, rcButtons.right, rcButtons.bottom + 1);
    Fill(dc, {rc.left, rc.top, rc.right, rc.top + 1}, top);
    Fill(dc, {rc.left, rc.bottom - 1, rc.right, rc.bottom}, bottom);
    if (Style() & UDS_ALIGNRIGHT)
        Fill(dc, {rc.left, rc.top, rc.left + 1, rc.bottom}, top);
    else
        Fill(dc, {rc.right - 1, rc.top, rc.right, rc.bottom}, bottom);
}

void Manager::CCMUpDown::DrawButtons(CDC& dc, const CRect& rc, bool bLit) const
{
    const bool bVertical = !(Style() & UDS_HORZ);
    const int nLength = bVertical ? rc.Height() : rc.Width();
    DrawArrowEdge(dc, PartOf(rc, bVertical, {0, nLength / 2}), bLit);
    DrawArrowEdge(dc, PartOf(rc, bVertical, {nLength / 2, nLength - nLength / 2}), bLit);
}

// ---- CCMTrackbar

void Manager::CCMTrackbar::DrawFrame(CDC& /*dcWindow*/, const CRect& /*rc*/)
{
    const DWORD dwStyle = Style();
    CRect rcChannel, rcThumb;
    Send(TBM_GETCHANNELRECT, 0, &rcChannel);
    Send(TBM_GETTHUMBRECT, 0, &rcThumb);
    if (dwStyle & TBS_VERT)
        rcChannel = UprightChannel(rcChannel, rcThumb, dwStyle);

    CClientDC dc(Control());
    DrawFrames(dc, rcChannel, {{Shadow, Hilite}, IsLit() ? Frame{DarkShadow, Light} : Frame{Face, Face}});
    if (dwStyle & TBS_NOTHUMB)
        return;

    Fill(dc, rcThumb, Face);
    if (dwStyle & TBS_BOTH)
        DrawButtonEdge(dc, rcThumb, IsLit());
    else
        DrawPointedThumb(dc, OutlineOf(rcThumb, dwStyle), IsLit());
}
