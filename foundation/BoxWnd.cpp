/*
 * Joins a tree of boxes to a real window: messages arrive here, a box is chosen for them, and
 * points are turned into its coordinates. Presses go to the box that is hit, releases to the
 * captured box, and keys to the captured or focused box and then to the root. Handlers may delete
 * boxes or the window, so code that goes on after one asks a WindowWatch or BoxWatch before it
 * touches members. OnBoxDeleted keeps the plain pointers to root, focus, mouse-over and capture
 * from outliving their boxes.
 */
#include <OrvelUI/foundation/BoxWnd.h>

#include <OrvelUI/foundation/GAXMemoryDC.h>
#include <OrvelUI/foundation/GAXMouseTracker.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>
#include <OrvelUI/foundation/GAXToolTip.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/FaultSafeScope.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelKernel/SystemParameters.h>

#include <utility>

namespace GAX
{
namespace
{
constexpr UINT_PTR kHoverTimer = 0xB121;

/// Holds a box across a handler that may delete it. The watches in progress form a stack, which a watch leaves also
/// when a guard abandons its frame after a fault in a handler.
class BoxWatch : private FaultSafeScope
{
public:
    // The new watch goes on top of the stack, so watches have to end in the reverse order of their
    // making, as locals do.
    explicit BoxWatch(Box* pBox) : m_pBox(pBox), m_pOuter(std::exchange(s_pInnermost, this)) {}
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;
    ~BoxWatch() { End(); }

    /// Null once the box is gone.
    Box* Get() const { return m_pBox; }

    static void Forget(const Box& box)
    {
        // Nested handlers may watch the same box more than once, so the walk goes on after a
        // match.
        for (BoxWatch* pWatch = s_pInnermost; pWatch; pWatch = pWatch->m_pOuter)
        {
            if (pWatch->m_pBox == &box)
                pWatch->m_pBox = nullptr;
        }
    }

private:
    void OnEnd() override { s_pInnermost = m_pOuter; }

    // Each thread has its own stack, so a box has to be deleted on the thread that watches it.
    static inline thread_local BoxWatch* s_pInnermost = nullptr;

    Box* m_pBox;
    BoxWatch* const m_pOuter;
};

CPoint ToLocal(const Box& box, CPoint ptClient)
{
    box.AncestorToLocal(ptClient, nullptr);
    return ptClient;
}

CPoint CursorIn(const CWnd& wnd)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    wnd.ScreenToClient(&pt);
    return pt;
}

bool IsDown(int nKey)
{
    // The high bit, which makes the value negative, means that the key is down now; the low bit
    // does not count.
    return ::GetAsyncKeyState(nKey) < 0;
}

void ShowCursorOrArrow(HCURSOR hCursor)
{
    ::SetCursor(hCursor ? hCursor : ::LoadCursor(nullptr, IDC_ARROW));
}

void ShowHint(const CString& strHint)
{
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    if (!pFrame)
        return;
    if (strHint.IsEmpty())
        pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        pFrame->SetMessageText(strHint.GetString());
}

bool OfferKey(Box* pBox, const MSG& msg)
{
    const auto pfnHandler = msg.message == WM_KEYDOWN ? &Box::OnKeyDown : &Box::OnKeyUp;
    // The low word of lParam is the repeat count, and the high word holds the key flags.
    return pBox && (pBox->*pfnHandler)(static_cast<UINT>(msg.wParam), LOWORD(msg.lParam), HIWORD(msg.lParam));
}
} // namespace

BEGIN_MESSAGE_MAP(BoxWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_CANCELMODE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSELEAVE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BoxWnd::BoxWnd(Box* pRoot) : m_pRoot(pRoot) {}

// Boxes may outlive the window, and learn through the shared link that it is gone. The root is not
// deleted here.
BoxWnd::~BoxWnd()
{
    *m_pLink = nullptr;
}

BOOL BoxWnd::Create(CWnd& parent, UINT nID, UINT dwStyle)
{
    // Done before the window is made, because WM_SIZE already arrives during creation and reaches
    // the root.
    if (m_pRoot)
        m_pRoot->SetOwnerWnd(*this);
    EnableToolTips();
    return CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(),
                        &parent, nID);
}

Box* BoxWnd::HitTest(CPoint pt)
{
    return m_pRoot && GetClientRect().PtInRect(pt) ? m_pRoot->HitTest(pt - m_pRoot->GetParentOffset()) : nullptr;
}

const Box* BoxWnd::HitTest(CPoint pt) const
{
    // Even in a const method m_pRoot points to a non-const Box, so this copy is what selects the
    // const HitTest.
    const Box* pRoot = m_pRoot;
    return pRoot && GetClientRect().PtInRect(pt) ? pRoot->HitTest(pt - pRoot->GetParentOffset()) : nullptr;
}

void BoxWnd::SetChildCapture(Box* pBox)
{
    // Without a window the choice is only noted.
    m_pCaptured = pBox;
    if (!m_hWnd)
        return;
    // A capture that has meanwhile gone to another window is left alone.
    if (pBox)
        SetCapture();
    else if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void BoxWnd::SetChildFocus(Box* pBox)
{
    if (pBox == m_pFocus)
        return;

    // The focus can move before there is a window to watch.
    const std::shared_ptr<BoxWnd*> pLink = m_pLink;
    // The old box's handler may delete the new box, and the focus then ends as null.
    const BoxWatch next(pBox);
    if (m_pFocus)
        m_pFocus->OnFocusChanged(false);
    // The window itself may be gone by now, so only the local copy of the link can be read.
    if (!*pLink)
        return;
    m_pFocus = next.Get();
    if (m_pFocus)
        m_pFocus->OnFocusChanged(true);
}

void BoxWnd::OnBoxDeleted(const Box& box)
{
    BoxWatch::Forget(box);
    // With the box goes the only one who would have released the mouse.
    if (m_pCaptured == &box)
        SetChildCapture(nullptr);
    // The root may go before the window does; messages then find no box.
    for (Box** ppBox : {&m_pRoot, &m_pFocus, &m_pMouseOver})
    {
        if (*ppBox == &box)
            *ppBox = nullptr;
    }
}

bool BoxWnd::OnWMCommand(UINT nID)
{
    return m_pRoot && m_pRoot->OnWMCommand(nID);
}

void BoxWnd::OnSize(UINT, int cx, int cy)
{
    if (m_pRoot)
        m_pRoot->SetRect(CRect(0, 0, cx, cy));
}

void BoxWnd::OnPaint()
{
    // Made before the test for an empty rectangle, because it validates the update region. Without
    // that, Windows would go on sending WM_PAINT.
    CPaintDC paint(this);
    const CRect rcUpdate = paint.m_ps.rcPaint;
    if (rcUpdate.IsRectEmpty())
        return;

    GAXMemoryDC dc(&paint, rcUpdate, true);
    // Declared after dc, so that the old font is back before the memory context goes.
    const ScopedSelect font(dc, KTGuiFont::Instance());
    dc.SetBkMode(TRANSPARENT);
    OnDraw(dc, rcUpdate);
}

void BoxWnd::OnDraw(CDC& dc, const CRect&)
{
    if (m_pRoot)
        m_pRoot->Draw(dc);
}

void BoxWnd::OnDestroy()
{
    // Cancelled here, while m_hWnd is still valid.
    GAXMouseTracker::Instance().Cancel(m_hWnd);
    CWnd::OnDestroy();
}

// ---- The mouse. A box's handler may delete the box, or close the window.

/// Moves the focus for a press, and answers the box that is to get it.
Box* BoxWnd::FocusBoxAt(CPoint pt)
{
    // During a capture, the press of another button neither moves the focus nor reaches a box.
    if (m_pCaptured)
        return nullptr;
    const WindowWatch watch(*this);
    SetFocus();
    // The hit test has to follow SetFocus, whose handlers may have changed the tree or closed the
    // window.
    const BoxWatch hit(watch.IsAlive() ? HitTest(pt) : nullptr);
    if (hit.Get())
        hit.Get()->SetFocus();
    return watch.IsAlive() ? hit.Get() : nullptr;
}

void BoxWnd::OnLButtonDown(UINT nFlags, CPoint pt)
{
    Box* pBox = FocusBoxAt(pt);
    if (!pBox)
        return;
    const WindowWatch watch(*this);
    pBox->OnLButtonDown(nFlags, ToLocal(*pBox, pt));
    if (watch.IsAlive())
        UpdateCursorAndHint();
}

void BoxWnd::OnRButtonDown(UINT nFlags, CPoint pt)
{
    if (Box* pBox = FocusBoxAt(pt))
        pBox->OnRButtonDown(nFlags, ToLocal(*pBox, pt));
}

void BoxWnd::OnLButtonUp(UINT nFlags, CPoint pt)
{
    // A box sees the release only if it took the capture before.
    if (!m_pCaptured)
        return;
    const WindowWatch watch(*this);
    m_pCaptured->OnLButtonUp(nFlags, ToLocal(*m_pCaptured, pt));
    if (watch.IsAlive())
        UpdateCursorAndHint();
}

void BoxWnd::OnRButtonUp(UINT nFlags, CPoint pt)
{
    if (m_pCaptured)
        m_pCaptured->OnRButtonUp(nFlags, ToLocal(*m_pCaptured, pt));
}

void BoxWnd::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    // Goes by the last mouse move instead of a new hit test. Nothing is touched after the handler,
    // so no watch is needed.
    if (m_pMouseOver)
        m_pMouseOver->OnLButtonDblClk(nFlags, ToLocal(*m_pMouseOver, pt));
}

void BoxWnd::OnMouseMove(UINT nFlags, CPoint pt)
{
    const WindowWatch watch(*this);
    // The window has lost the mouse while a box is still noted as captured, so that box has to be
    // told.
    if (m_pCaptured && ::GetCapture() != m_hWnd)
    {
        LoseCapture();
    }
    else
    {
        if (!m_pCaptured)
            TrackMouseOver(pt);
        if (Box* pTarget = watch.IsAlive() ? MouseTarget() : nullptr)
        {
            // Asked for before the handler runs, since that may close the window.
            GAXMouseTracker::Instance().TrackMouseLeave(this);
            pTarget->OnMouseMove(nFlags, ToLocal(*pTarget, pt));
        }
    }
    if (watch.IsAlive())
        UpdateCursorAndHint();
}

void BoxWnd::TrackMouseOver(CPoint pt)
{
    Box* pHit = HitTest(pt);
    if (pHit == m_pMouseOver)
    {
        // Small moves inside the hover rectangle let the timer run on.
        if (!m_rcHover.PtInRect(pt))
            ResetHover(pt);
        return;
    }

    const WindowWatch watch(*this);
    const BoxWatch hit(pHit);
    if (m_pMouseOver)
        m_pMouseOver->OnMouseLeave();
    if (watch.IsAlive() && hit.Get())
        hit.Get()->OnMouseEnter();
    if (!watch.IsAlive())
        return;
    // Null if a handler deleted the box, in which case ResetHover does nothing.
    m_pMouseOver = hit.Get();
    ResetHover(pt);
}

void BoxWnd::FakeMouseMove()
{
    // Passes on the pointer and the Ctrl and Shift keys as they are now; mouse buttons are not
    // reported.
    OnMouseMove((IsDown(VK_CONTROL) ? MK_CONTROL : 0) | (IsDown(VK_SHIFT) ? MK_SHIFT : 0), CursorIn(*this));
}

void BoxWnd::OnMouseLeave()
{
    const WindowWatch watch(*this);
    if (m_pMouseOver)
        m_pMouseOver->OnMouseLeave();
    // Once this is cleared, coming back to the same box counts as entering it again.
    if (watch.IsAlive())
        m_pMouseOver = nullptr;
}

void BoxWnd::OnKillFocus(CWnd*)
{
    // Losing the focus is treated as the pointer leaving, and the next move enters the box again.
    OnMouseLeave();
}

void BoxWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    LoseCapture();
}

void BoxWnd::LoseCapture()
{
    const WindowWatch watch(*this);
    if (m_pCaptured)
        m_pCaptured->OnCaptureLost();
    // Cleared after the handler, so that IsCaptured still holds inside OnCaptureLost.
    if (watch.IsAlive())
        m_pCaptured = nullptr;
}

BOOL BoxWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint ptScreen)
{
    // A raw message goes up to the frame, whose router may have another window in mind.
    if (!GAXMouseWheel::Instance().IsBusy())
        return FALSE;

    StopHover();
    if (Box* pTarget = MouseTarget())
    {
        // Wheel points come in screen coordinates, unlike those of the other mouse messages.
        ScreenToClient(&ptScreen);
        pTarget->OnMouseWheel(nFlags, zDelta, ToLocal(*pTarget, ptScreen));
    }
    return TRUE;
}

void BoxWnd::ResetHover(const CPoint& pt)
{
    if (!m_pMouseOver)
        return;
    const CSize size(Kernel::SPIGetUINTParameter(SPI_GETMOUSEHOVERWIDTH),
                     Kernel::SPIGetUINTParameter(SPI_GETMOUSEHOVERHEIGHT));
    // Centred on the point: at (100, 50) with a size of 4 by 4 it runs from (98, 48) to (102, 52).
    m_rcHover = CRect(pt - CSize(size.cx / 2, size.cy / 2), size);
    // Setting a timer again under the same number starts its time over.
    SetTimer(kHoverTimer, Kernel::SPIGetUINTParameter(SPI_GETMOUSEHOVERTIME));
}

void BoxWnd::StopHover()
{
    KillTimer(kHoverTimer);
}

void BoxWnd::OnTimer(UINT_PTR nTimer)
{
    if (nTimer != kHoverTimer)
        return;
    // A window timer repeats, so it is stopped to report one hover. The next one needs the pointer
    // to leave m_rcHover or to reach another box.
    StopHover();
    if (m_pMouseOver)
        m_pMouseOver->OnMouseHover();
}

// ---- Keys, the cursor and tips

BOOL BoxWnd::PreTranslateMessage(MSG* pMsg)
{
    // Auto-repeated presses pass the boxes by and go the normal way.
    const bool bFirstPress = pMsg->message == WM_KEYDOWN && !(HIWORD(pMsg->lParam) & KF_REPEAT);
    if ((bFirstPress || pMsg->message == WM_KEYUP) && RouteKey(*pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

bool BoxWnd::RouteKey(const MSG& msg)
{
    const WindowWatch watch(*this);
    // The root may pass the key down its tree, so a box that refused it at first can be asked
    // again.
    const bool bHandled =
        OfferKey(m_pCaptured ? m_pCaptured : m_pFocus, msg) || (watch.IsAlive() && OfferKey(m_pRoot, msg));
    // The window is gone, so the key counts as handled and goes no further.
    if (!watch.IsAlive())
        return true;
    UpdateCursorAndHint();
    return bHandled;
}

BOOL BoxWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // FALSE without a change leaves the cursor to UpdateCursorAndHint, which asks the box for it.
    if (MouseTarget())
        return FALSE;
    ShowCursorOrArrow(nullptr);
    return TRUE;
}

void BoxWnd::UpdateCursorAndHint() const
{
    const Box* pTarget = MouseTarget();
    if (!pTarget)
        return;
    CString strHint;
    ShowCursorOrArrow(pTarget->GetCursorAndHint(ToLocal(*pTarget, CursorIn(*this)), strHint));
    // An empty hint brings back the frame's idle text.
    ShowHint(strHint);
}

INT_PTR BoxWnd::OnToolHitTest(CPoint pt, TOOLINFO* pTI) const
{
    const Box* pBox = HitTest(pt);
    bool bCentre = false;
    CString strText = pBox ? pBox->GetTooltipText(ToLocal(*pBox, pt), bCentre) : CString();
    // -1 means that there is no tip here. Past this line pBox cannot be null, since without a box
    // the text is empty.
    if (strText.IsEmpty())
        return -1;
    strText.TrimRight(L'\n');

    if (const CWnd* pTip = GetThreadToolTip())
        pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, GAXToolTip::kUnlimitedWidth);
    if (pTI)
    {
        pTI->hwnd = m_hWnd;
        // The tool's area is the box in client coordinates, not the whole window.
        pTI->rect = pBox->GetRectAsAncestor(nullptr);
        pTI->uId = GetDlgCtrlID();
        pTI->uFlags = TTF_NOTBUTTON | TTF_ALWAYSTIP | (bCentre ? TTF_CENTERTIP : 0);
        pTI->lpszText = AfxCopyToolTipText(strText);
    }
    return GetDlgCtrlID();
}
} // namespace GAX
