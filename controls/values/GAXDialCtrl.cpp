/*
 * Builds on the base angle control to show a round knob with a small lamp and a scale of eleven
 * ticks. m_dAngle runs clockwise from m_dOffset over m_dSweep degrees, and the lamp, the ticks and
 * the drag all use it in that form. During a drag the base calls DragUndraw, GetDragChangedAngle
 * and DragDraw in that order, so the lamp leaves its old place before the angle changes. Painting
 * starts with DrawButton, which sets the m_rcButton that places the lamp. The status tip lives
 * from MoveStatusTip to DestroyStatusTip, with a timer beside it.
 */
#include <OrvelUI/controls/values/GAXDialCtrl.h>

#include "Degrees.h"

#include <OrvelFramework/DC.h>
#include <OrvelKernel/Rounding.h>
#include <OrvelUI/foundation/GAXBitmap.h>
#include <OrvelUI/foundation/GAXDibSection.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXStatusTip.h>
#include <OrvelUI/resources/controls/ValuesIds.h>

#include <algorithm>

namespace
{
constexpr double kDefaultStart = 135;
constexpr double kDefaultSweep = 270;
/// This far past the end of the scale the mouse still turns the knob to the end. Further on, the knob stays.
constexpr double kOvershoot = 10;

constexpr double kAutomaticRadius = -1;
constexpr int kLampInset = 11;
/// From the lamp's centre to its rim.
constexpr int kLampReach = 2;
constexpr COLORREF kLampResting = RGB(192, 0, 0);
constexpr COLORREF kLampDragging = RGB(255, 0, 0);

/// The room that the ring leaves for the scale.
constexpr int kScaleWidth = 3;
constexpr int kLastTick = 10;
constexpr int kLastGreenTick = 5;

struct TickColours
{
    COLORREF outline;
    COLORREF centre;
};

constexpr TickColours kGreenTick{RGB(192, 255, 192), RGB(0, 255, 0)};
constexpr TickColours kRedTick{RGB(255, 128, 128), RGB(255, 0, 0)};
constexpr TickColours kEndTick{RGB(128, 128, 128), RGB(0, 0, 0)};
constexpr TickColours kDarkTick{RGB(160, 160, 160), RGB(128, 128, 128)};

constexpr UINT_PTR kStatusTipTimer = 1002;
constexpr UINT kStatusTipPeriod = 100;
constexpr CSize kStatusTipOffset(0, 16);

TickColours ColoursOfTick(int nTick, bool bLit)
{
    if (bLit)
        return nTick <= kLastGreenTick ? kGreenTick : kRedTick;
    return nTick == 0 || nTick == kLastTick ? kEndTick : kDarkTick;
}

void DrawTick(CDC& dc, CPoint pt, TickColours colours)
{
    dc.FillSolidRect(pt.x - 1, pt.y, 3, 1, colours.outline);
    dc.FillSolidRect(pt.x, pt.y - 1, 1, 3, colours.outline);
    dc.SetPixelV(pt, colours.centre);
}

/// A square of colour that looks set into the knob.
void DrawLamp(CDC& dc, const CRect& rcRim, COLORREF colour)
{
    CRect rc = rcRim;
    rc.DeflateRect(1, 1);
    dc.FillSolidRect(rc, colour);
    dc.FillSolidRect(rcRim.left, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(rc.left, rcRim.top, rc.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(rc.right, rc.top, 1, rc.Height(), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.FillSolidRect(rc.left, rc.bottom, rc.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

// Recolours the bitmap in place so that its top left pixel takes the given colour and the other
// pixels move by the same difference. With a red of 200 in the corner and 180 wanted, a red of 230
// becomes 210. Results are held to 0 to 255.
void ShiftColours(CBitmap& bitmap, COLORREF corner)
{
    const GAXDibSection image = GAXDibSection::CopyOf(bitmap);
    const GAXPixelView pixels = image.Pixels();
    if (pixels.IsEmpty())
        return;

    const GAXPixel from = pixels.At(0, 0);
    const GAXPixel to = GAXPixel::From(corner);
    pixels.ForEach([&](GAXPixel& pixel) {
        for (const auto channel : {&GAXPixel::nRed, &GAXPixel::nGreen, &GAXPixel::nBlue})
            pixel.*channel = static_cast<BYTE>(std::clamp(pixel.*channel - from.*channel + to.*channel, 0, 255));
    });

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect target(dc, bitmap);
    image.Draw(dc, CPoint());
}
} // namespace

BEGIN_MESSAGE_MAP(GAXDialCtrl, GAXPopupAngleCtrl)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, &GAXDialCtrl::GetToolTipDispInfo)
END_MESSAGE_MAP()

GAXDialCtrl::GAXDialCtrl() : m_dSweep(kDefaultSweep), m_dIndicatorRadius(kAutomaticRadius)
{
    // Assigned directly, because SetOffset would mirror the value and draw. Half the sweep is 135,
    // which with the start at 135 gives direction 270, so the lamp begins at the top.
    m_dOffset = kDefaultStart;
    m_dAngle = kDefaultSweep / 2;
}

GAXDialCtrl::~GAXDialCtrl()
{
    DestroyStatusTip();
}

BOOL GAXDialCtrl::Create(UINT nID, const RECT& rc, CWnd* pParent)
{
    if (!GAXPopupAngleCtrl::Create(WS_CHILD | WS_VISIBLE, rc, pParent, nID))
        return FALSE;

    EnableToolTips();
    return TRUE;
}

void GAXDialCtrl::OnDestroy()
{
    DestroyStatusTip();
    GAXPopupAngleCtrl::OnDestroy();
}

// ---- The angle

void GAXDialCtrl::SetMinMaxAngle(double dStart, double dSweep)
{
    m_dOffset = dStart;
    m_dSweep = dSweep;
}

// Stores the angle as the dial measures it, clockwise from the start, while the base's SetAngle
// takes one that runs the other way. The value is not brought into the sweep here.
void GAXDialCtrl::SetDialAngle(double dAngle, bool bRepaint)
{
    m_dAngle = dAngle;
    if (bRepaint)
        Invalidate();
}

double GAXDialCtrl::AngleToPercent(double dAngle) const
{
    // With the default sweep, 135 gives 50. A sweep of zero gives 0 instead of a division by zero.
    return m_dSweep == 0 ? 0 : dAngle * 100 / m_dSweep;
}

// GetAngleOfPoint counts from the start of the scale, so the gap lies above the sweep. With a
// sweep of 270, a mouse at 275 gives 270, while 281, and also 355 just short of the start, leave
// the angle as it was.
double GAXDialCtrl::GetDragChangedAngle(CPoint pt, CPoint ptCentre)
{
    const double dMouse = GetAngleOfPoint(pt, ptCentre);
    const bool bInDeadZone = dMouse > m_dSweep + kOvershoot;
    return std::max(std::min(bInDeadZone ? m_dAngle : dMouse, m_dSweep), 0.0);
}

void GAXDialCtrl::OnLButtonDown(UINT nFlags, CPoint pt)
{
    GAXPopupAngleCtrl::OnLButtonDown(nFlags, pt);
    if (const HCURSOR hCursor = GAXLoadCursor(IDC_GAX_DIAL))
        ::SetCursor(hCursor);
    if (WantStatusTip(pt))
        MoveStatusTip(pt);
}

void GAXDialCtrl::OnMouseMove(UINT nFlags, CPoint pt)
{
    // The base reports the drag to the parent, which may destroy this window. No member may be
    // touched after that.
    const WindowWatch watch(*this);
    GAXPopupAngleCtrl::OnMouseMove(nFlags, pt);
    if (watch.IsAlive() && WantStatusTip(pt))
        MoveStatusTip(pt);
}

// ---- Painting

CPoint GAXDialCtrl::GetAnglePos(double dDirection, double dRadius, const CRect& rc)
{
    const double dRadians = dDirection * Degrees::kToRadians;
    return CPoint(Kernel::RoundToInt(std::cos(dRadians) * dRadius + (rc.left + rc.right) / 2.0),
                  Kernel::RoundToInt(std::sin(dRadians) * dRadius + (rc.top + rc.bottom) / 2.0));
}

CPoint GAXDialCtrl::GetIndicatorPos(CRect* pRect) const
{
    const bool bAutomatic = m_dIndicatorRadius == kAutomaticRadius;
    // The automatic radius ends 11 pixels inside the edge: a button 64 wide gives 32 - 11 = 21.
    const double dRadius = bAutomatic ? m_rcButton.Width() / 2 - kLampInset : m_dIndicatorRadius;
    const CPoint pt = GetAnglePos(m_dOffset + m_dAngle, dRadius, m_rcButton);
    if (pRect)
        pRect->SetRect(pt.x - kLampReach, pt.y - kLampReach, pt.x + kLampReach + 1, pt.y + kLampReach + 1);
    return pt;
}

void GAXDialCtrl::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = GetClientRect();
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    // Must come before the lamp, which takes its place from the m_rcButton set here.
    DrawButton(&dc, rc);
    DrawIndicator(&dc, false);
    DrawScale(&dc, rc);
}

void GAXDialCtrl::DrawButton(CDC* pDC, const CRect& rc)
{
    if (m_pButtonBitmap)
    {
        const GAXBitmap knob(m_pButtonBitmap);
        const CSize spare = rc.Size() - knob.GetSize();
        knob.Draw(*pDC, rc.left + spare.cx / 2, rc.top + spare.cy / 2);
    }
    else
    {
        CRect rcRing = rc;
        rcRing.DeflateRect(kScaleWidth, kScaleWidth);
        GAXPopupAngleCtrl::DrawButton(pDC, rcRing);
    }
    // Replaces the smaller ring rectangle that the base has just stored, so that the lamp is
    // placed by the whole area with or without a knob image.
    m_rcButton = rc;
}

void GAXDialCtrl::DrawIndicator(CDC* pDC, bool bErase)
{
    if (!HasFace())
        return;

    std::optional<CClientDC> own;
    CDC& dc = pDC ? *pDC : own.emplace(this);
    CRect rcLamp;
    GetIndicatorPos(&rcLamp);
    if (bErase)
        dc.FillSolidRect(rcLamp, ::GetSysColor(COLOR_BTNFACE));
    else
        DrawLamp(dc, rcLamp, m_bDragging ? kLampDragging : kLampResting);

    // The base changes the angle by erasing and drawing, which neither relights the scale nor restores a knob image.
    if (bErase && !pDC)
        Invalidate(FALSE);
}

void GAXDialCtrl::DrawScale(CDC* pDC, const CRect& rc)
{
    for (int nTick = 0; nTick <= kLastTick; ++nTick)
    {
        const double dAngle = nTick * m_dSweep / kLastTick;
        // At angle 0 not even the first tick is lit. With a sweep of 270 the ticks are 27 degrees
        // apart, so an angle of 135 lights ticks 0 to 5, the green ones.
        const bool bLit = m_dAngle > 0 && dAngle <= m_dAngle;
        DrawTick(*pDC, GetAnglePos(m_dOffset + dAngle, rc.Width() / 2 - 1, rc), ColoursOfTick(nTick, bLit));
    }
}

void GAXDialCtrl::DragUndraw()
{
    CClientDC dc(this);
    if (!m_pButtonBitmap)
    {
        DrawIndicator(&dc, true);
        return;
    }

    CRect rcLamp;
    GetIndicatorPos(&rcLamp);
    const ScopedSaveDC clipping(dc);
    // Limits the drawing to the part of the knob image under the old lamp. Filling that part with
    // the face colour would leave a patch in the image.
    dc.IntersectClipRect(rcLamp);
    DrawButton(&dc, GetClientRect());
}

void GAXDialCtrl::DragDraw()
{
    CClientDC dc(this);
    DrawScale(&dc, GetClientRect());
    DrawIndicator(&dc, false);
}

void GAXDialCtrl::SetBackgroundColour(COLORREF colour)
{
    m_crBackground = colour;
    if (m_pButtonBitmap)
        ShiftColours(*m_pButtonBitmap, colour);
}

// ---- Tips

bool GAXDialCtrl::WantStatusTip(const CPoint& pt) const
{
    if (m_statusTipMode == StatusTipOnHover)
        return GetClientRect().PtInRect(pt);
    return m_statusTipMode == StatusTipOnDrag && m_bDragging;
}

bool GAXDialCtrl::GetStatusTipText(CString& text) const
{
    text.Format(L"%.0f", m_dAngle);
    return true;
}

void GAXDialCtrl::MoveStatusTip(CPoint pt)
{
    CString text;
    if (!GetStatusTipText(text))
    {
        DestroyStatusTip();
        return;
    }

    const bool bNew = !m_pStatusTip;
    if (bNew)
    {
        m_pStatusTip = std::make_unique<GAXStatusTip>();
        m_pStatusTip->Create(this);
        SetTimer(kStatusTipTimer, kStatusTipPeriod);
    }

    ClientToScreen(&pt);
    // Text and place are set before a new tip is shown, so it first appears where it belongs.
    m_pStatusTip->SetWindowText(text);
    m_pStatusTip->Move(pt + kStatusTipOffset);
    if (bNew)
        m_pStatusTip->Show(TRUE);
}

void GAXDialCtrl::OnTimer(UINT_PTR nTimer)
{
    GAXPopupAngleCtrl::OnTimer(nTimer);
    // A mouse that has left the window sends it no further moves, so the timer asks for the
    // position instead. While the parent has the capture, the tip is left alone.
    if (nTimer != kStatusTipTimer || !m_pStatusTip || ::GetCapture() == ::GetParent(m_hWnd))
        return;

    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (!WantStatusTip(pt))
        DestroyStatusTip();
}

// m_pStatusTip also tells whether the timer runs. OnDestroy comes here while the window still
// exists, so the later call from the destructor finds no tip and does nothing.
void GAXDialCtrl::DestroyStatusTip()
{
    if (!m_pStatusTip)
        return;

    m_pStatusTip.reset();
    KillTimer(kStatusTipTimer);
}

// MFC asks here because Create has enabled tool tips. When UpdateToolTipText succeeds, the whole
// window counts as one tool, and GetToolTipDispInfo supplies the text through the callback.
INT_PTR GAXDialCtrl::OnToolHitTest(CPoint pt, TOOLINFO* pTI) const
{
    if (!const_cast<GAXDialCtrl*>(this)->UpdateToolTipText())
        return GAXPopupAngleCtrl::OnToolHitTest(pt, pTI);

    if (pTI)
    {
        pTI->uFlags = TTF_IDISHWND | TTF_CENTERTIP | TTF_ABSOLUTE | TTF_ALWAYSTIP | TTF_NOTBUTTON;
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        pTI->hinst = nullptr;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        pTI->lParam = 0;
    }
    return 1;
}

BOOL GAXDialCtrl::GetToolTipDispInfo(UINT, NMHDR* pHeader, LRESULT*)
{
    if (!UpdateToolTipText())
        return FALSE;

    // Points into a member, so the text is still there when the tooltip reads it after the return.
    reinterpret_cast<NMTTDISPINFOW*>(pHeader)->lpszText = const_cast<LPWSTR>(m_strToolTip.GetString());
    return TRUE;
}
