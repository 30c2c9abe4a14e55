// Push buttons, check boxes and radio buttons.

#include "Painters.h"

#include <OrvelUI/foundation/GAXUtil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

using namespace Cool;

namespace
{
/// On a screen of 96 dots to the inch; the system's box and ring grow with the resolution, and so does what is drawn
/// over them.
constexpr int kBoxSize = 13;

// clang-format off
constexpr POINT kOuterUpperLeft[] = {{1, 9}, {1, 8}, {0, 7}, {0, 6}, {0, 5}, {0, 4}, {1, 3}, {1, 2},
                                     {2, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 1}, {9, 1}};
constexpr POINT kInnerUpperLeft[] = {{2, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {2, 3}, {2, 2},
                                     {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}};
constexpr POINT kInnerLowerRight[] = {{2, 9}, {3, 9}, {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 9},
                                      {9, 9}, {9, 8}, {10, 7}, {10, 6}, {10, 5}, {10, 4}, {9, 3}};
constexpr POINT kOuterLowerRight[] = {{2, 10}, {3, 10}, {4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 10}, {9, 10},
                                      {10, 9}, {10, 8}, {11, 7}, {11, 6}, {11, 5}, {11, 4}, {10, 3}, {10, 2}};
// clang-format on

/// The side of the system's check box on the device: one pixel more than twelve at 96 dots to the inch.
int BoxSize(CDC& dc)
{
    return GAXUtil::ScaleToDpi(kBoxSize - 1, dc.GetDeviceCaps(LOGPIXELSY)) + 1;
}

/// Where the system puts the top of a button's box or ring of the given height.
int TopOfMark(const CRect& rc, DWORD dwStyle, int nMark = kBoxSize)
{
    switch (dwStyle & BS_VCENTER)
    {
    case BS_TOP:
        return rc.top + 1;
    case BS_BOTTOM:
        return rc.bottom - nMark - 2;
    default:
        return rc.top + (rc.Height() - nMark) / 2;
    }
}

void DrawArc(CDC& dc, CPoint ptOrigin, std::span<const POINT> arc, Colour colour)
{
    for (const POINT pt : arc)
        dc.SetPixelV(ptOrigin + pt, ::GetSysColor(colour));
}

/// The colours of the outer upper-left, inner upper-left, inner lower-right and outer lower-right arcs.
using RingColours = std::array<Colour, 4>;

/// At 96 DPI the ring is the four arcs above, pixel for pixel. Elsewhere it is drawn to the system's larger size: two
/// bands, each as wide as one pixel at 96 DPI, split along the diagonal from the upper right to the lower left.
void DrawRing(CDC& dc, CPoint ptOrigin, int nRing, RingColours colours)
{
    if (nRing == kBoxSize - 1)
    {
        DrawArc(dc, ptOrigin, kOuterUpperLeft, colours[0]);
        DrawArc(dc, ptOrigin, kInnerUpperLeft, colours[1]);
        DrawArc(dc, ptOrigin, kInnerLowerRight, colours[2]);
        DrawArc(dc, ptOrigin, kOuterLowerRight, colours[3]);
        return;
    }
    const double dRadius = nRing / 2.0;
    const double dBand = std::max(GAXUtil::ScaleToDpi(1, dc.GetDeviceCaps(LOGPIXELSY)), 1);
    for (int y = 0; y < nRing; ++y)
        for (int x = 0; x < nRing; ++x)
        {
            const double dDistance = std::hypot(x + 0.5 - dRadius, y + 0.5 - dRadius);
            if (dDistance >= dRadius || dDistance < dRadius - 2 * dBand)
                continue;
            const bool bOuter = dDistance >= dRadius - dBand;
            const bool bUpperLeft = x + y < nRing - 1 || (x + y == nRing - 1 && x > y);
            const Colour colour = colours[bUpperLeft ? (bOuter ? 0 : 1) : (bOuter ? 3 : 2)];
            dc.SetPixelV(ptOrigin.x + x, ptOrigin.y + y, ::GetSysColor(colour));
        }
}
} // namespace

LRESULT Manager::CCMPushButton::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_SETTEXT || nMessage == BM_SETCHECK)
        return CallPreviousAndRedraw(nMessage, wParam, lParam);
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

void Manager::CCMPushButton::DrawFrame(CDC& dc, const CRect& rc)
{
    const bool bDefault = (Style() & BS_TYPEMASK) == BS_DEFPUSHBUTTON && IsEnabled();
    const bool bOn = Send(BM_GETCHECK) != BST_UNCHECKED;

    if (IsLit())
    {
        if (bDefault)
            DrawFrames(dc, rc, {{DarkShadow, DarkShadow}, {Hilite, DarkShadow}, {Light, Shadow}});
        else if (bOn)
            DrawFrames(dc, rc, {{DarkShadow, Hilite}, {Shadow, Light}});
        else
            DrawFrames(dc, rc, {{Hilite, DarkShadow}, {Light, Shadow}, {Face, Face}});
    }
    else
    {
        if (bDefault)
            DrawFrames(dc, rc, {{DarkShadow, DarkShadow}, {Hilite, Shadow}, {Face, Face}});
        else if (bOn)
            DrawFrames(dc, rc, {{Shadow, Hilite}, {Face, Face}});
        else
            DrawFrames(dc, rc, {{Hilite, Shadow}, {Face, Face}, {Face, Face}});
    }
}

void Manager::CCMCheckBox::DrawFrame(CDC& dc, const CRect& rc)
{
    const DWORD dwStyle = Style();
    if (dwStyle & BS_PUSHLIKE)
        return CCMPushButton::DrawFrame(dc, rc);

    const int nBox = BoxSize(dc);
    const CRect rcBox(CPoint(dwStyle & BS_LEFTTEXT ? rc.right - nBox : rc.left, TopOfMark(rc, dwStyle, nBox)),
                      CSize(nBox, nBox));
    const Colour inside = !IsEnabled() ? Face : Send(BM_GETCHECK) == BST_INDETERMINATE ? Hilite : Window;
    if (IsLit())
        DrawFrames(dc, rcBox, {{DarkShadow, Hilite}, {Shadow, Face}});
    else
        DrawFrames(dc, rcBox, {{Shadow, Hilite}, {inside, inside}});
}

void Manager::CCMRadioButton::DrawFrame(CDC& dc, const CRect& rc)
{
    const DWORD dwStyle = Style();
    if (dwStyle & BS_PUSHLIKE)
        return CCMPushButton::DrawFrame(dc, rc);

    // The ring is a pixel narrower than the box, and one in from the left.
    const int nBox = BoxSize(dc);
    const int nRing = nBox - 1;
    const CPoint ptOrigin(dwStyle & BS_LEFTTEXT ? rc.right - nRing : rc.left + 1, TopOfMark(rc, dwStyle, nBox));
    DrawRing(dc, ptOrigin, nRing,
             {Shadow,
              !IsEnabled() ? Face
              : IsLit()    ? DarkShadow
                           : Window,
              Face, IsEnabled() ? Window : Hilite});
}
