/*
 * Provides edits that have a native up-down control at their right end. CreatePair makes the two
 * as sibling windows, and PlaceSpin moves the up-down whenever the edit is about to move or change
 * size. SpinEdit chooses a themed or a flat spin when constructed and hears of each step through
 * OnDelta; SliderEdit holds its up-down as a member. After a click on the up-down, the focus goes
 * by way of the parent back to the edit, which then selects its text. Notified code may destroy
 * the windows, so handlers watch for that before they touch members again.
 */
#include <OrvelUI/controls/values/GAXTemplatedCtrl.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXMouseTracker.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace GAXTemplatedCtrl
{
namespace
{
/// Widths at 96 DPI: they grow with the screen's resolution, as the edit's height does.
constexpr int kSpinWidth = 15;
constexpr int kSliderWidth = 16;
constexpr short kSpinLowest = 0;
constexpr short kSpinHighest = 10;
/// How far the flat arrows keep from the lit edges.
constexpr int kArrowInset = 2;

enum Part : int
{
    NoPart = 0,
    UpPart = 1,
    DownPart = 2
};

constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | UDS_ALIGNRIGHT;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL;

/// Makes the spin, then the edit, and buddies them. The hook may hand over a table of accelerations.
template <class Hook>
BOOL CreatePair(CEdit& edit, CSpinButtonCtrl& spin, UINT nID, CWnd& parent, CFont& font, bool bReadOnly, Hook onInit)
{
    const CRect rcEmpty;
    // A read-only edit gets no spin window, which is why later code tests the spin's m_hWnd before
    // using it.
    if (!bReadOnly)
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_UPDOWN_CLASS};
        ::InitCommonControlsEx(&classes);
        if (!spin.CreateEx(WS_EX_CLIENTEDGE, UPDOWN_CLASS, nullptr, kSpinStyle, rcEmpty, &parent, nID))
            return FALSE;
        spin.SetRange(kSpinLowest, kSpinHighest);
        // A hook that leaves these alone keeps the native acceleration. A table it hands over must
        // outlive the hook, so it cannot be a local array there.
        UDACCEL* pAccel = nullptr;
        int nAccel = 0;
        onInit(pAccel, nAccel);
        if (pAccel && nAccel > 0)
            spin.SetAccel(nAccel, pAccel);
    }

    if (!edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", kEditStyle | (bReadOnly ? ES_READONLY : 0), rcEmpty, &parent,
                       nID))
        return FALSE;
    edit.SetFont(&font, TRUE);
    // Has to wait until both windows exist.
    if (!bReadOnly)
        spin.SetBuddy(&edit);
    return TRUE;
}

/// Gives the spin the right end of where the edit is going, overlapping its border.
void PlaceSpin(const CEdit& edit, CWnd& spin, WINDOWPOS* pPos, int nDesignedWidth)
{
    if (!spin.m_hWnd)
        return;

    const int nSpinWidth = GAXUtil::ScaleToScreen(nDesignedWidth);
    // Without a size or a place the record holds none; the edit then keeps what it has, already narrowed.
    const CRect rcNow = WindowRectIn(edit.m_hWnd, ::GetParent(edit.m_hWnd));
    // The record holds no place in this case, but the spin still needs one. Filling it in does not
    // move the edit, as the flag stays set.
    if (pPos->flags & SWP_NOMOVE)
    {
        pPos->x = rcNow.left;
        pPos->y = rcNow.top;
    }
    int cx = rcNow.Width();
    int cy = rcNow.Height();
    if (!(pPos->flags & SWP_NOSIZE))
    {
        // Narrowed just when the record brings a new size. Doing it for a mere move too would
        // shrink the edit each time.
        pPos->cx -= nSpinWidth;
        cx = pPos->cx;
        cy = pPos->cy;
    }
    const int nEdge = ::GetSystemMetrics(SM_CXEDGE);
    // The spin starts one edge inside the edit and is wider by as much, so its right end lies
    // where the edit was asked to end. With an edge of 2, an edit placed at 0 with width 100 and a
    // spin of 15 end up as 0 to 85 and 83 to 100.
    spin.SetWindowPos(nullptr, pPos->x + cx - nEdge, pPos->y, nSpinWidth + nEdge, cy,
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    // Not now, while the edit is on its way, but with the next paint.
    spin.Invalidate();
}

/// Lets the system's spin paint itself on the button face, off screen. `paintNative` is its default procedure for a
/// WM_PAINT into a given device context.
template <class Native>
void PaintOnFace(CWnd& spin, Native paintNative)
{
    CPaintDC paint(&spin);
    const CRect rc = spin.GetClientRect();
    // Declared after the paint DC, so it is destroyed first, while its target is still valid.
    GAXMemoryDC dc(&paint, rc, true);
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    paintNative(dc.m_hDC);
}

/// The focus leaves for the parent and comes back, so that the edit sees a new focus and selects its text.
void RefocusOwner(CWnd& spin, CWnd& owner)
{
    // Focusing a window that already has the focus sends no WM_SETFOCUS, hence the detour.
    // Handlers that run on the way may destroy the owner.
    const WindowWatch watch(owner);
    if (CWnd* pParent = spin.GetParent())
        pParent->SetFocus();
    if (watch.IsAlive())
        owner.SetFocus();
}
} // namespace

// ---- The spin edit

BEGIN_MESSAGE_MAP(SpinEdit, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_WINDOWPOSCHANGING()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &SpinEdit::OnEnChange)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

SpinEdit::SpinEdit()
    : m_pSpin(GAXThemeManager::Instance().IsXPThemed() ? new SpinEditSpin(this) : new FlatSpinEditSpin(this))
{
}

// The spin is a child of the parent and not of the edit, so it does not go with the edit's window.
// Its own window has to be destroyed before the object.
SpinEdit::~SpinEdit()
{
    if (m_pSpin->m_hWnd)
        m_pSpin->DestroyWindow();
    delete m_pSpin;
}

BOOL SpinEdit::Create(UINT nID, CWnd& parent, CFont& font, bool bReadOnly)
{
    return CreatePair(*this, *m_pSpin, nID, parent, font, bReadOnly,
                      [this](UDACCEL*& pAccel, int& nAccel) { OnInitSpinCtrl(pAccel, nAccel); });
}

void SpinEdit::OnDelta(int nDelta)
{
    OnSpinDelta(nDelta);
}

void SpinEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    // Posted, so that it runs after the current message. A click that brings the focus places the
    // caret afterwards, and would undo a selection made right here.
    PostMessage(EM_SETSEL, 0, -1);
}

void SpinEdit::OnWindowPosChanging(WINDOWPOS* pPos)
{
    CEdit::OnWindowPosChanging(pPos);
    PlaceSpin(*this, *m_pSpin, pPos, kSpinWidth);
}

BOOL SpinEdit::OnEnChange()
{
    // Text set by code counts as well, since a single-line edit sends EN_CHANGE for that too.
    m_bModified = true;
    // FALSE lets the parent have the notification as well.
    return FALSE;
}

void SpinEdit::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CEdit::OnShowWindow(bShow, nStatus);
    // As a sibling window the spin does not follow the edit's visibility by itself.
    if (m_pSpin->m_hWnd)
        m_pSpin->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// ---- Its spins

BEGIN_MESSAGE_MAP(SpinEditSpin, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &SpinEditSpin::OnDeltaPos)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void SpinEditSpin::OnDeltaPos(NMHDR* pHeader, LRESULT* pResult)
{
    // The step may run code that destroys the edit. Its destructor deletes this spin, so after
    // that m_pOwner must not be read.
    const WindowWatch watch(*m_pOwner);
    m_pOwner->OnDelta(reinterpret_cast<NMUPDOWN*>(pHeader)->iDelta);
    if (watch.IsAlive())
        m_pOwner->SetFocus();
    *pResult = 0;
}

void SpinEditSpin::OnLButtonDown(UINT, CPoint)
{
    // Remembers that the press began here, so that a release without one does not move the focus.
    m_bClicked = true;
    // The native control still has to see the press, as it does the stepping and the repeating.
    Default();
}

void SpinEditSpin::OnLButtonUp(UINT, CPoint)
{
    const WindowWatch watch(*this);
    Default();
    // The watch is asked first, because m_bClicked is a member of an object that may be gone. The
    // exchange clears the flag for the next click.
    if (watch.IsAlive() && std::exchange(m_bClicked, false))
        RefocusOwner(*this, *m_pOwner);
}

BOOL SpinEditSpin::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void SpinEditSpin::OnPaint()
{
    PaintOnFace(*this, [this](HDC hDC) { DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(hDC), 0); });
}

BEGIN_MESSAGE_MAP(FlatSpinEditSpin, SpinEditSpin)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int FlatSpinEditSpin::PartAt(CPoint pt) const
{
    if (::PtInRect(&m_rcUp, pt))
        return UpPart;
    return ::PtInRect(&m_rcDown, pt) ? DownPart : NoPart;
}

void FlatSpinEditSpin::OnSize(UINT nType, int cx, int cy)
{
    SpinEditSpin::OnSize(nType, cx, cy);
    // The halves share no row, since a rectangle leaves out its bottom. At a height of 21 the
    // upper one has rows 0 to 9 and the lower one rows 10 to 20.
    m_rcUp = {0, 0, cx, cy / 2};
    m_rcDown = {0, cy / 2, cx, cy};
}

void FlatSpinEditSpin::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // Set and painted before the base handler runs, so the arrow looks pressed before the native
    // control handles the click.
    m_nPressedPart = PartAt(pt);
    RedrawWindow();
    SpinEditSpin::OnLButtonDown(nFlags, pt);
}

void FlatSpinEditSpin::OnLButtonUp(UINT nFlags, CPoint pt)
{
    // The base handler may end in this spin being deleted, so the members are dealt with before
    // it.
    m_nPressedPart = NoPart;
    RedrawWindow();
    SpinEditSpin::OnLButtonUp(nFlags, pt);
}

void FlatSpinEditSpin::OnMouseMove(UINT, CPoint pt)
{
    Default();
    if (const int nPart = PartAt(pt); nPart != m_nHotPart)
    {
        m_nHotPart = nPart;
        RedrawWindow();
    }
    // WM_MOUSELEAVE arrives only if asked for; without it the part would stay framed after the
    // mouse has gone.
    GAXMouseTracker::Instance().TrackMouseLeave(this, 0);
}

void FlatSpinEditSpin::OnMouseLeave()
{
    m_nHotPart = NoPart;
    Invalidate();
}

void FlatSpinEditSpin::OnPaint()
{
    CPaintDC paint(this);
    const CRect rc = GetClientRect();
    GAXMemoryDC dc(&paint, rc, true);
    Draw(dc);
}

void FlatSpinEditSpin::Draw(CDC& dc) const
{
    const CRect rc = GetClientRect();
    const int w = rc.Width();
    const int h = rc.Height();
    dc.FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));

    const auto line = [&dc](int nColour, std::initializer_list<CPoint> points) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, ::GetSysColor(nColour));
        // Declared after the pen, so the pen is out of the device context before it is deleted.
        const ScopedSelect selected(dc, &pen);
        dc.MoveTo(*points.begin());
        for (auto it = points.begin() + 1; it != points.end(); ++it)
            dc.LineTo(*it);
    };
    // LineTo leaves out its end point, so the top right corner is left to the highlight line that
    // follows.
    line(COLOR_BTNSHADOW, {{0, 0}, {w - 1, 0}});
    // The last point lies at -1 for the same reason: column 0 is then still drawn.
    line(COLOR_BTNHIGHLIGHT, {{w - 1, 0}, {w - 1, h - 1}, {-1, h - 1}});
    line(COLOR_3DDKSHADOW, {{0, 1}, {w - 2, 1}});

    const UINT nState = DFCS_FLAT | (IsWindowEnabled() ? 0 : DFCS_INACTIVE);
    CRect rcUp = m_rcUp;
    rcUp.top += kArrowInset;
    rcUp.right -= kArrowInset;
    CRect rcDown = m_rcDown;
    rcDown.right -= kArrowInset;
    rcDown.bottom -= kArrowInset;
    dc.DrawFrameControl(rcUp, DFC_SCROLL, DFCS_SCROLLUP | nState);
    dc.DrawFrameControl(rcDown, DFC_SCROLL, DFCS_SCROLLDOWN | nState);

    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // While a button is held its part keeps the frame, even if the mouse moves over the other one.
    const int nFramed = m_nPressedPart != NoPart ? m_nPressedPart : m_nHotPart;
    if (nFramed == NoPart)
        return;
    const CRect& rcFramed = nFramed == UpPart ? rcUp : rcDown;
    // The frame is sunken while the mouse is on the pressed part, and raised again when it is
    // dragged off.
    const bool bSunken = m_nPressedPart != NoPart && m_nPressedPart == m_nHotPart;
    dc.Draw3dRect(rcFramed, bSunken ? shadow : highlight, bSunken ? highlight : shadow);
}

// ---- The slider edit

BEGIN_MESSAGE_MAP(SliderEdit, CEdit)
    ON_WM_SETFOCUS()
    ON_WM_WINDOWPOSCHANGING()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &SliderEdit::OnEnChange)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

BOOL SliderEdit::Create(UINT nID, CWnd& parent, CFont& font, bool bReadOnly)
{
    // The hook runs while the up-down is being made, so a derived class can supply its
    // accelerations then. For a read-only edit it is not called.
    return CreatePair(*this, m_slider, nID, parent, font, bReadOnly,
                      [this](UDACCEL*& pAccel, int& nAccel) { OnInitSliderCtrl(pAccel, nAccel); });
}

void SliderEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    PostMessage(EM_SETSEL, 0, -1);
}

void SliderEdit::OnWindowPosChanging(WINDOWPOS* pPos)
{
    CEdit::OnWindowPosChanging(pPos);
    // Moves the up-down along with the edit and takes its width off the edit's when a size is
    // given.
    PlaceSpin(*this, m_slider, pPos, kSliderWidth);
}

BOOL SliderEdit::OnEnChange()
{
    m_bModified = true;
    return FALSE;
}

void SliderEdit::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CEdit::OnShowWindow(bShow, nStatus);
    // The up-down is a sibling here too, and a read-only edit has none.
    if (m_slider.m_hWnd)
        m_slider.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The reflected WM_VSCROLL goes to an empty handler, so it is taken here and has no effect. There
// is no handler for UDN_DELTAPOS, so steps make no call into the owner.
BEGIN_MESSAGE_MAP(SliderEditSlider, CSpinButtonCtrl)
    ON_WM_VSCROLL_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void SliderEditSlider::VScroll(UINT, UINT) {}

void SliderEditSlider::OnLButtonDown(UINT, CPoint)
{
    m_bClicked = true;
    Default();
}

void SliderEditSlider::OnLButtonUp(UINT, CPoint)
{
    // The native release handling can send notifications, so the object has to be known alive
    // before m_bClicked and m_pOwner are read.
    const WindowWatch watch(*this);
    Default();
    // Refocuses the edit once for each press that began here.
    if (watch.IsAlive() && std::exchange(m_bClicked, false))
        RefocusOwner(*this, *m_pOwner);
}

BOOL SliderEditSlider::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void SliderEditSlider::OnPaint()
{
    PaintOnFace(*this, [this](HDC hDC) { DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(hDC), 0); });
}
} // namespace GAXTemplatedCtrl
