/*
 * Shows a child window through a clipping container, with an arrow above or below it where more
 * can be scrolled to. Update is the centre: it measures the window and the child, has LayOut bound
 * the position and place everything, and moves the windows. A held arrow ticks on a timer and
 * sends its parent the length of the hold as WM_VSCROLL; OnVScroll turns that into pixels and
 * calls Update again. A transparent window relies on the nearest opaque ancestor for its
 * background, and so invalidates that after a layout.
 */
#include <OrvelUI/controls/values/GAXUpDownWnd.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/controls/ValuesIds.h>

#include <algorithm>
#include <optional>

namespace
{
constexpr UINT kWindowID = 100;
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 50;
/// The longest hold that the 16-bit position of a scroll message carries.
constexpr DWORD kLongestHold = 32767;
constexpr int kMillisecondsPerSecond = 1000;
/// The space that an arrow takes above or below its image.
constexpr int kArrowMargin = 8;
constexpr COLORREF kArrowMask = RGB(255, 0, 255);

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

int ArrowHeight()
{
    return GAXUpDownWnd::s_bmpSize.cy + kArrowMargin;
}

/// Where the container lies, which arrows show and where the child's top goes in the container, for a scroll
/// position that is first kept within what there is to see.
struct UpDownLayout
{
    int nScrollPos = 0;
    bool bShowUp = false;
    bool bShowDown = false;
    /// The container's top and bottom in the window; the down arrow lies below the bottom.
    int nTop = 0;
    int nBottom = 0;
    int nChildTop = 0;
};

UpDownLayout LayOut(int nHeight, std::optional<int> childHeight, int nScrollPos)
{
    UpDownLayout layout;
    // Without a child the position is kept, so a child that arrives later can start from it. The
    // container gets no height and no arrow shows.
    if (!childHeight)
    {
        layout.nScrollPos = nScrollPos;
        return layout;
    }

    const int c = *childHeight;
    // A shorter child needs no scrolling: the position goes back to 0 and the container is cut to
    // the child's height.
    if (c < nHeight)
    {
        layout.nBottom = c;
        return layout;
    }

    // The up arrow is decided before the position is cut below, so a child just as tall as the window keeps it.
    layout.nScrollPos = std::max(nScrollPos, 0);
    int nOffset = 0;
    if (layout.nScrollPos > 0)
    {
        layout.bShowUp = true;
        layout.nTop = nOffset = ArrowHeight();
    }
    // In the window the child's top lies at minus the position whichever arrows show, so its end meets the window's
    // at the largest position.
    const int nLargest = c - nHeight;
    // Stops the child's end from rising above the window's end; at that limit there is no down
    // arrow.
    layout.nScrollPos = std::min(layout.nScrollPos, nLargest);
    layout.bShowDown = layout.nScrollPos < nLargest;
    layout.nBottom = layout.bShowDown ? nHeight - ArrowHeight() : nHeight;
    // The container starts below the up arrow, so that height is taken off again. With a window of
    // 200, a child of 500, arrows of 16 and position 100, the container runs from 16 to 184 and
    // the child's top is -116 in it, which is -100 in the window.
    layout.nChildTop = -(layout.nScrollPos + nOffset);
    return layout;
}

KTStyleClass& ArrowStyle()
{
    return KTStyleClass::GetInstance()["studio"]["control"]["button"];
}
} // namespace

// ---- The arrows

BEGIN_MESSAGE_MAP(GAXUpDownButton, GAXImageButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

void GAXUpDownButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    GAXImageButton::OnLButtonDown(nFlags, pt);
    // Put back by one interval, so that the Tick below already reports a hold of about 50 ms and
    // the view can move at once.
    m_dwStartTick = ::GetTickCount() - kScrollInterval;
    m_nTimer = SetTimer(kScrollTimer, kScrollInterval, nullptr);
    Tick();
}

void GAXUpDownButton::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    // The second of two quick presses arrives as a double click, and would not scroll if it were
    // not treated as a press.
    OnLButtonDown(nFlags, pt);
}

void GAXUpDownButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
    // The base class may notify code that destroys the button.
    const WindowWatch watch(*this);
    GAXImageButton::OnLButtonUp(nFlags, pt);
    if (watch.IsAlive())
        StopScrolling();
}

void GAXUpDownButton::OnCaptureChanged(CWnd* pNewOwner)
{
    // A hold that another window or a dialog takes the mouse from is over, though no button went up here.
    if (HandleOf(pNewOwner) != m_hWnd)
        StopScrolling();
    GAXImageButton::OnCaptureChanged(pNewOwner);
}

void GAXUpDownButton::StopScrolling()
{
    // The id is cleared as the timer is killed, so a second call, after both a release and a loss
    // of capture, does nothing.
    if (m_nTimer)
        KillTimer(std::exchange(m_nTimer, 0));
}

void GAXUpDownButton::OnTimer(UINT_PTR nIDEvent)
{
    // A WM_TIMER may still be in the queue when the timer is killed; the test of m_nTimer keeps it
    // from scrolling.
    if (nIDEvent == kScrollTimer && m_nTimer)
        Tick();
    else
        GAXImageButton::OnTimer(nIDEvent);
}

void GAXUpDownButton::Tick()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // Off the arrow the scrolling pauses, but the timer and the hold go on, so it resumes at the
    // speed it would have reached.
    if (!GetWindowRect().PtInRect(ptCursor))
        return;

    const DWORD dwNow = ::GetTickCount();
    DWORD dwHeld = dwNow >= m_dwStartTick ? dwNow - m_dwStartTick : dwNow - m_dwStartTick - 1;
    // Past the longest hold the position would wrap round, and scroll the other way.
    dwHeld = std::min(dwHeld, kLongestHold);
    // Sent as the low 16 bits of a signed number, which OnVScroll casts back: -50 travels as
    // 65486. Up is negative.
    const int nPosition = m_bUp ? -static_cast<int>(dwHeld) : static_cast<int>(dwHeld);
    if (const HWND hParent = ::GetParent(m_hWnd))
        ::SendMessage(hParent, WM_VSCROLL, MAKEWPARAM(0, static_cast<WORD>(nPosition)), 0);
}

// ---- The window

const CSize GAXUpDownWnd::s_bmpSize(13, 8);
GAXImageList GAXUpDownWnd::s_imageList;

BEGIN_MESSAGE_MAP(GAXUpDownWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

GAXUpDownWnd::GAXUpDownWnd(int nScrollSpeed) : m_nScrollSpeed(nScrollSpeed)
{
    // The first window made loads the images, and later ones share them.
    if (!s_imageList.GetSafeHandle())
        s_imageList.Create(GAXResourceModule(), IDB_GAX_UP_DOWN_ARROWS, s_bmpSize.cx, 0, kArrowMask);
}

int GAXUpDownWnd::Create(CWnd& parent, bool bTransparent)
{
    const DWORD dwExStyle = bTransparent ? WS_EX_TRANSPARENT : 0;
    const CRect rcEmpty;
    if (!CreateEx(dwExStyle, nullptr, L"GAXUpDownWnd", kStyle, rcEmpty, &parent, kWindowID))
        return FALSE;
    // The container is there to clip: the child can be taller, and reach under the arrows, without
    // being drawn there.
    if (!m_wndContainer.CreateEx(dwExStyle, AfxRegisterWndClass(0), L"GAXUpDownWndContainer", kStyle, rcEmpty, this,
                                 kWindowID))
        return FALSE;
    // Made without WS_VISIBLE; Update shows an arrow when there is something to scroll to.
    if (!m_btnUp.Create(L"", WS_CHILD, rcEmpty, this, kUpID) ||
        !m_btnDown.Create(L"", WS_CHILD, rcEmpty, this, kDownID))
        return FALSE;
    m_btnUp.SetImage(&s_imageList, 0);
    m_btnDown.SetImage(&s_imageList, 1);
    return TRUE;
}

void GAXUpDownWnd::SetChildWindow(CWnd* pChild)
{
    // Just the pointer is kept, so the child must outlive its use here or be replaced first. It is
    // not given a new parent either: Update places it in the container's coordinates, so it should
    // be a child of the container.
    m_pChild = pChild;
    Update();
}

void GAXUpDownWnd::Reset()
{
    m_nScrollPos = 0;
    Update();
    if (IsTransparent())
        InvalidateParent();
}

bool GAXUpDownWnd::IsTransparent() const
{
    return m_wndContainer.m_hWnd && (m_wndContainer.GetExStyle() & WS_EX_TRANSPARENT);
}

void GAXUpDownWnd::Update()
{
    if (!m_hWnd)
        return;

    const CRect rcClient = GetClientRect();
    // A child whose window does not exist is treated like no child at all.
    const bool bHasChild = m_pChild && m_pChild->m_hWnd;
    const UpDownLayout layout = LayOut(
        rcClient.Height(), bHasChild ? std::optional(m_pChild->GetWindowRect().Height()) : std::nullopt, m_nScrollPos);
    m_nScrollPos = layout.nScrollPos;
    m_bShowUp = layout.bShowUp;
    m_bShowDown = layout.bShowDown;

    const int w = rcClient.Width();
    if (m_bShowUp)
    {
        m_btnUp.MoveWindow(0, 0, w, ArrowHeight());
        m_btnUp.ShowWindow(SW_SHOW);
    }
    if (m_bShowDown)
    {
        m_btnDown.MoveWindow(0, layout.nBottom, w, ArrowHeight());
        m_btnDown.ShowWindow(SW_SHOW);
    }
    // In a window too low for both arrows the bottom comes out above the top: at a height of 20
    // they are 4 and 16, and the container gets no height instead of -12.
    m_wndContainer.MoveWindow(0, layout.nTop, w, std::max(layout.nBottom - layout.nTop, 0));
    if (bHasChild)
    {
        const CRect rcChild = m_pChild->GetWindowRect();
        m_pChild->MoveWindow(0, layout.nChildTop, rcChild.Width(), rcChild.Height());
    }

    // Hidden last, when the container has already been moved over the place they leave.
    if (!m_bShowUp)
        m_btnUp.ShowWindow(SW_HIDE);
    if (!m_bShowDown)
        m_btnDown.ShowWindow(SW_HIDE);
    if (IsTransparent())
        InvalidateParent();
}

void GAXUpDownWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before Create has made the container and the arrows.
    if (m_wndContainer.m_hWnd)
        Update();
}

void GAXUpDownWnd::OnVScroll(UINT, UINT nPos, CScrollBar*)
{
    if (!m_bShowUp && !m_bShowDown)
        return;
    const int nHeld = static_cast<short>(nPos);
    // Each tick adds the whole hold so far, not the time since the last tick, so scrolling speeds
    // up. At a speed of 100, holds of 50, 100 and 150 ms add 5, 10 and 15 pixels. The division
    // truncates, so a speed of 10 does not move until the hold reaches 100 ms. Update then bounds
    // the sum.
    m_nScrollPos += nHeld * m_nScrollSpeed / kMillisecondsPerSecond;
    Update();
}

BOOL GAXUpDownWnd::OnEraseBkgnd(CDC* pDC)
{
    if (GetExStyle() & WS_EX_TRANSPARENT)
        return TRUE;

    // The container's area is left out, so that filling the background does not paint over the
    // child.
    pDC->ExcludeClipRect(WindowRectIn(m_wndContainer.m_hWnd, m_hWnd));
    const HWND hParent = ::GetParent(m_hWnd);
    // The parent is asked as if for a button, so the strips beside the container match its
    // colours; the button face stands in if it returns no brush.
    const auto hBrush = reinterpret_cast<HBRUSH>(::SendMessage(
        hParent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(pDC->m_hDC), reinterpret_cast<LPARAM>(hParent)));
    ::FillRect(*pDC, GetClientRect(), hBrush ? hBrush : ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

HBRUSH GAXUpDownWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const HBRUSH hNull = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    const KTStyleClass& style = ArrowStyle();
    // With a style at hand, the request for a colour is the moment to draw the arrow's background.
    // The null brush then keeps the button from filling over it.
    if (style.IsBackgroundAvailable())
    {
        const HWND hChild = HandleOf(pWnd);
        if (hChild == m_btnUp.m_hWnd || hChild == m_btnDown.m_hWnd)
        {
            CRect rc;
            ::GetClientRect(hChild, &rc);
            style.DrawBackground(pDC, rc);
        }
        return hNull;
    }

    const HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return hNull;
    // The request can live on the stack, since SendMessage returns after the parent has answered.
    AFX_CTLCOLOR request{HandleOf(pWnd), HandleOf(pDC), nCtlColor};
    return reinterpret_cast<HBRUSH>(::SendMessage(hParent, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request)));
}

void GAXUpDownWnd::InvalidateParent()
{
    // Transparent windows do not paint their own background, so the search goes up to the first
    // ancestor that does.
    HWND hOpaque = ::GetParent(m_wndContainer.m_hWnd);
    while (hOpaque && (::GetWindowLongPtr(hOpaque, GWL_EXSTYLE) & WS_EX_TRANSPARENT))
        hOpaque = ::GetParent(hOpaque);
    if (!hOpaque)
        return;

    // In that ancestor's coordinates, as its area is the one being invalidated. It is erased to
    // bring back the background, and the windows on top are then invalidated so that they are
    // drawn again over it.
    const CRect rcContainer = WindowRectIn(m_wndContainer.m_hWnd, hOpaque);
    ::InvalidateRect(hOpaque, rcContainer, TRUE);
    Invalidate();
    if (m_pChild && m_pChild->m_hWnd)
        m_pChild->Invalidate();
    m_btnUp.Invalidate();
    m_btnDown.Invalidate();
}
