/*
 * Spin buttons that step a unit value, and two edits that come with such a spin. A click arrives
 * as a reflected UDN_DELTAPOS in OnChildNotify, which steps the spin's value, shows it in the
 * buddy edit and then reports it to the controller. Each of these steps can run handlers of the
 * host, so the window is checked again before it is used. GAXUnitEditSpin takes over a spin that
 * already lies next to it in the dialog, whereas GAXUnitSpinningEdit creates its own. Painting is
 * themed where possible and classic otherwise; the flat spin draws and tracks its arrows by
 * itself.
 */
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DataExchange.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/values/GAXSpinCtrl.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
// The IDs that GetNewCtrlID may hand out to a spin without a usable one, both ends included.
constexpr int kFirstNewID = 1000;
constexpr int kLastNewID = 1099;
// OnDDX treats this ID like a missing one.
constexpr int kNoID = 0xFFFF;

/// The arrows lie inside the frame, and are clipped a pixel further in.
constexpr int kThemedArrowInset = 1;
constexpr int kThemedClipInset = 2;
constexpr int kClassicArrowInset = 2;

CRect Deflated(CRect rc, int n)
{
    rc.DeflateRect(n, n);
    return rc;
}

/// The upper and lower arrow of a rectangle, which overlap by a pixel when its height is odd.
std::pair<CRect, CRect> Halves(const CRect& rc)
{
    CRect up = rc;
    CRect down = rc;
    // With top 0 and height 21, half is 10: the upper arrow covers rows 0 to 10 and the lower one
    // rows 10 to 20, so row 10 is shared.
    up.bottom = rc.bottom - rc.Height() / 2;
    down.top = rc.top + rc.Height() / 2;
    return {up, down};
}

const NMUPDOWN* StepOf(UINT message, LPARAM lParam)
{
    // The message is tested first, since only with WM_NOTIFY is lParam known to point to an NMHDR.
    // That header is the first member of NMUPDOWN, which makes the second cast valid.
    const bool bIsStep = message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS;
    return bIsStep ? reinterpret_cast<const NMUPDOWN*>(lParam) : nullptr;
}
} // namespace

// ---- GAXUnitSpin

IMPLEMENT_DYNAMIC(GAXUnitSpin, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(GAXUnitSpin, CSpinButtonCtrl)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &GAXUnitSpin::OnPrintClient)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

GAXUnitSpin::~GAXUnitSpin()
{
    // Leaves the group while the spin is still whole. The base destructor's own call then finds no
    // controller.
    LeaveController();
}

void GAXUnitSpin::InitControl()
{
    // Both PreSubclassWindow and OnCreate lead here, so a spin taken over from a dialog and one
    // created in code get the same setup.
    GAXInitDeltaSpin(*this);
}

void GAXUnitSpin::PreSubclassWindow()
{
    CSpinButtonCtrl::PreSubclassWindow();
    InitControl();
}

int GAXUnitSpin::OnCreate(CREATESTRUCT* pCreate)
{
    if (CSpinButtonCtrl::OnCreate(pCreate) == -1)
        return -1;
    InitControl();
    return 0;
}

// Answers FALSE on every path, so the parent still gets to handle the notification.
BOOL GAXUnitSpin::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT*)
{
    const NMUPDOWN* pStep = StepOf(message, lParam);
    if (!pStep)
        return FALSE;

    const WindowWatch watch(*this);
    // The step count is unsigned, so a negative delta is negated in unsigned arithmetic: -3 gives
    // 3, and even the smallest int does not overflow. A delta of 0 becomes Decrement(0).
    if (pStep->iDelta >= 1)
        Increment(static_cast<unsigned long>(pStep->iDelta));
    else
        Decrement(0UL - static_cast<unsigned long>(pStep->iDelta));

    if (auto* pEdit = watch.IsAlive() ? dynamic_cast<GAXUnitEdit*>(GetBuddy()) : nullptr)
        pEdit->SetValue(m_value, true);
    // Asked again, because SetValue on the edit may have destroyed the spin.
    if (watch.IsAlive())
        ReportToController(m_value);
    return FALSE;
}

void GAXUnitSpin::SetRange(const KTUnit& minimum, const KTUnit& maximum)
{
    // Compares unit and number separately, so an equal size in another unit counts as a change.
    const auto same = [](const KTUnit& a, const KTUnit& b) {
        return a.GetUnit() == b.GetUnit() && a.GetNumber() == b.GetNumber();
    };
    if (m_bRange && same(minimum, m_min) && same(maximum, m_max))
        return;
    GAXUnitCtrl::SetRange(minimum, maximum);
}

void GAXUnitSpin::UpdateValueFromController(KTUnit value)
{
    // While the controller hands out a value it ignores reports, so one sent from in here would
    // not come back round the group.
    GAXUnitCtrl::SetValue(value, true);
}

bool GAXUnitSpin::GetMinValue(KTUnit& minimum) const
{
    // Without a range the argument stays untouched and the answer is false, which makes the
    // controller's CalcRange pass over this spin.
    if (m_bRange)
        minimum = m_min;
    return m_bRange != FALSE;
}

bool GAXUnitSpin::GetMaxValue(KTUnit& maximum) const
{
    if (m_bRange)
        maximum = m_max;
    return m_bRange != FALSE;
}

// ---- Hover and press

void GAXUnitSpin::OnMouseMove(UINT nFlags, CPoint pt)
{
    // A leave request is used up once WM_MOUSELEAVE arrives, so it is made anew with each move.
    // Without it the arrow would stay hot after the mouse has gone.
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&request);
    CSpinButtonCtrl::OnMouseMove(nFlags, pt);

    const int nHot = pt.y <= GetClientRect().Height() / 2 ? PartUp : PartDown;
    // Repaints only when the mouse crosses to the other arrow, not for every move.
    if (nHot != m_nHotPart)
    {
        m_nHotPart = nHot;
        Invalidate();
    }
}

void GAXUnitSpin::OnMouseLeave()
{
    m_nHotPart = PartNone;
    Invalidate();
}

void GAXUnitSpin::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // The state is set before the base call and nothing is touched after it, as the click can step
    // the value and so run handlers that destroy the spin.
    m_bPressed = TRUE;
    Invalidate();
    CSpinButtonCtrl::OnLButtonDown(nFlags, pt);
}

void GAXUnitSpin::OnLButtonUp(UINT nFlags, CPoint pt)
{
    m_bPressed = FALSE;
    Invalidate();
    CSpinButtonCtrl::OnLButtonUp(nFlags, pt);
}

void GAXUnitSpin::OnEnable(BOOL bEnable)
{
    CSpinButtonCtrl::OnEnable(bEnable);
    // Paint reads this copy, while DrawFlatArrow asks the window itself.
    m_bEnabled = bEnable;
}

// ---- Painting

void GAXUnitSpin::DrawFlatArrow(CDC& dc, RECT rc, UINT nArrow, bool bPushed) const
{
    const UINT nState = (IsWindowEnabled() ? 0 : DFCS_INACTIVE) | (bPushed ? DFCS_PUSHED : 0);
    dc.DrawFrameControl(&rc, DFC_SCROLL, DFCS_FLAT | nArrow | nState);
}

void GAXUnitSpin::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

LRESULT GAXUnitSpin::OnPrintClient(WPARAM hDC, LPARAM)
{
    // The device context belongs to the sender of the message and is only wrapped here.
    Paint(*CDC::FromHandle(reinterpret_cast<HDC>(hDC)));
    return 0;
}

void GAXUnitSpin::Paint(CDC& dc)
{
    CRect rcClient = GetClientRect();
    const bool bThemed = GAXThemeManager::Instance().IsXPThemed();
    const HTHEME hSpin = bThemed ? GAXThemeManager::Instance().GetTheme(*this, L"SPIN") : nullptr;
    const HTHEME hEdit = bThemed ? GAXThemeManager::Instance().GetTheme(*this, L"EDIT") : nullptr;

    // Null without theming, or when no theme was found; the classic drawing below then takes over.
    if (hSpin)
    {
        if (m_bDrawFrame && hEdit)
            ::DrawThemeBackground(hEdit, dc, EP_EDITTEXT, ETS_NORMAL, rcClient, nullptr);
        const CRect rcClip = Deflated(rcClient, kThemedClipInset);
        const auto [up, down] = Halves(Deflated(rcClient, kThemedArrowInset));
        // Disabled wins over everything else. Pressed shows only on the arrow under the mouse; the
        // other one stays normal.
        const auto state = [&](int nPart, int nNormal, int nHot, int nPressed, int nDisabled) {
            if (!m_bEnabled)
                return nDisabled;
            if (m_nHotPart == nPart)
                return m_bPressed ? nPressed : nHot;
            return nNormal;
        };
        ::DrawThemeBackground(hSpin, dc, SPNP_UP, state(PartUp, UPS_NORMAL, UPS_HOT, UPS_PRESSED, UPS_DISABLED), up,
                              rcClip);
        ::DrawThemeBackground(hSpin, dc, SPNP_DOWN, state(PartDown, DNS_NORMAL, DNS_HOT, DNS_PRESSED, DNS_DISABLED),
                              down, rcClip);
        return;
    }

    // Without a frame of its own the spin lies over an edit's end, whose frame shows round the arrows.
    if (m_bDrawFrame)
        dc.DrawEdge(rcClient, EDGE_SUNKEN, BF_RECT);
    auto [up, down] = Halves(Deflated(rcClient, kClassicArrowInset));
    // Here the flags add up: a disabled arrow that is pressed gets both.
    const auto state = [&](int nPart, UINT nArrow) {
        UINT nState = nArrow;
        if (!m_bEnabled)
            nState |= DFCS_INACTIVE;
        if (m_bPressed && m_nHotPart == nPart)
            nState |= DFCS_FLAT;
        return nState;
    };
    dc.DrawFrameControl(up, DFC_SCROLL, state(PartUp, DFCS_SCROLLUP));
    dc.DrawFrameControl(down, DFC_SCROLL, state(PartDown, DFCS_SCROLLDOWN));
}

// ---- GAXUnitSpinFlat

IMPLEMENT_DYNAMIC(GAXUnitSpinFlat, GAXUnitSpin)

BEGIN_MESSAGE_MAP(GAXUnitSpinFlat, GAXUnitSpin)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void GAXUnitSpinFlat::CalcRects()
{
    const CRect rc = GetClientRect();
    // Unlike Halves, these do not overlap. At height 21 the upper arrow has rows 0 to 9 and the
    // lower one rows 10 to 20.
    m_rcUp = CRect(0, 0, rc.Width(), rc.Height() / 2);
    m_rcDown = CRect(0, rc.Height() / 2, rc.Width(), rc.Height());
}

void GAXUnitSpinFlat::OnSize(UINT nType, int cx, int cy)
{
    GAXUnitSpin::OnSize(nType, cx, cy);
    CalcRects();
}

void GAXUnitSpinFlat::Paint(CDC& dc)
{
    // Worked out again so that painting does not depend on an earlier WM_SIZE.
    CalcRects();
    DrawFlatArrow(dc, m_rcUp, DFCS_SCROLLUP, m_nPressedPart == PartUp);
    DrawFlatArrow(dc, m_rcDown, DFCS_SCROLLDOWN, m_nPressedPart == PartDown);
}

void GAXUnitSpinFlat::OnLButtonDown(UINT, CPoint pt)
{
    // PtInRect leaves out the right and bottom edges, so the row where the arrows meet belongs to
    // the lower one.
    if (::PtInRect(&m_rcUp, pt))
        m_nPressedPart = PartUp;
    else if (::PtInRect(&m_rcDown, pt))
        m_nPressedPart = PartDown;
    else
        m_nPressedPart = PartNone;
    // The capture brings the button's release here even if the mouse has left the spin by then.
    if (m_nPressedPart != PartNone)
        SetCapture();
    m_bPressed = TRUE;
    Invalidate();
    // Goes straight to the window's default handling, past the handler of GAXUnitSpin.
    Default();
}

void GAXUnitSpinFlat::OnLButtonUp(UINT, CPoint)
{
    // Releasing the capture sends WM_CAPTURECHANGED, and a handler of that might destroy the spin.
    const WindowWatch watch(*this);
    if (m_nPressedPart != PartNone)
    {
        m_nPressedPart = PartNone;
        // The capture may have passed to another window meanwhile, which must keep it.
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        if (!watch.IsAlive())
            return;
        // Draws the released arrow at once, before Default handles the message.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_bPressed = FALSE;
    Invalidate();
    Default();
}

// ---- GAXUnitEditSpin

IMPLEMENT_DYNAMIC(GAXUnitEditSpin, GAXUnitEdit)

BEGIN_MESSAGE_MAP(GAXUnitEditSpin, GAXUnitEdit)
    ON_WM_ENABLE()
END_MESSAGE_MAP()

GAXUnitEditSpin::GAXUnitEditSpin() : m_pSpin(std::make_unique<GAXUnitSpin>(1)) {}

// The spin object belongs to the edit through m_pSpin and is deleted with it.
GAXUnitEditSpin::~GAXUnitEditSpin() = default;

// Answers the first ID that no direct child of the edit's parent uses: with 1000 and 1001 taken,
// 1002. When the whole range is taken the answer is -1.
int GAXUnitEditSpin::GetNewCtrlID() const
{
    const HWND hParent = ::GetParent(m_hWnd);
    for (int nID = kFirstNewID; nID <= kLastNewID; ++nID)
    {
        if (!::GetDlgItem(hParent, nID))
            return nID;
    }
    return -1;
}

void GAXUnitEditSpin::OnDDX(CDataExchange* pDX)
{
    // The window after the edit in Z order is taken as the spin, so it must directly follow its
    // edit in the dialog. Before the edit is bound there is nothing to do.
    const HWND hItem = m_hWnd ? ::GetWindow(m_hWnd, GW_HWNDNEXT) : nullptr;
    if (!hItem)
        return;

    int nID = ::GetDlgCtrlID(hItem);
    // The nested exchange finds the spin by its ID, so it needs one that is unique in the dialog.
    if (nID <= 0 || nID == kNoID)
    {
        nID = GetNewCtrlID();
        ::SetWindowLongPtr(hItem, GWLP_ID, nID);
    }

    // The spin takes the edit's settings and value; what it would hand back is the edit's own already.
    KTUnit copy = m_value;
    // The first call binds the spin to its window, and later ones refresh its unit, value and any
    // bounds.
    if (m_bRange)
        DDX_Unit_Control(pDX, nID, *m_pSpin, m_dStep, m_min, m_max, copy, m_outputUnit);
    else
        DDX_Unit_Control(pDX, nID, *m_pSpin, m_dStep, copy, m_outputUnit);
}

void GAXUnitEditSpin::OnEnable(BOOL bEnable)
{
    GAXUnitEdit::OnEnable(bEnable);
    // The spin has no window until its first exchange.
    if (m_pSpin->m_hWnd)
        m_pSpin->EnableWindow(bEnable);
}

// ---- GAXUnitSpinningEdit

BEGIN_MESSAGE_MAP(GAXUnitSpinningEdit, GAXUnitEdit)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

GAXUnitSpinningEdit::~GAXUnitSpinningEdit()
{
    // The spinner is a child of the edit's parent, not of the edit, so it does not vanish with the
    // edit's window.
    m_spinner.DestroyWindow();
}

BOOL GAXUnitSpinningEdit::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle,
                                   const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID pParam)
{
    if (!GAXUnitEdit::CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, nID, pParam))
        return FALSE;

    // Created empty, as the layout places it afterwards, and visible only if the edit is. If this
    // fails the edit still works, just without a spinner.
    if (m_spinner.Create(dwStyle & WS_VISIBLE, CRect(), GetParent(), 0))
    {
        SetBuddyAlign(&m_spinner, m_nSpinnerWidth, false);
        // Lets the spinner's OnChildNotify find this edit through GetBuddy.
        m_spinner.SetBuddy(this);
    }
    // The layout runs only when the frame changes.
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

void GAXUnitSpinningEdit::OnShowWindow(BOOL bShow, UINT)
{
    // Windows does not hide a sibling along with the edit, so the spinner is made to follow.
    if (m_spinner.m_hWnd)
        m_spinner.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
