#include <OrvelUI/controls/values/GAXUpDownWnd.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/controls/ValuesIds.h>

#include <algorithm>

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
    m_dwStartTick = ::GetTickCount() - kScrollInterval;
    m_nTimer = SetTimer(kScrollTimer, kScrollInterval, nullptr);
    Tick();
}

void GAXUpDownButton::OnLButtonDblClk(UINT nFlags, CPoint pt)
{
    OnLButtonDown(nFlags, pt);
}

void GAXUpDownButton::OnLButtonUp(UINT nFlags, CPoint pt)
{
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
    if (m_nTimer)
        KillTimer(std::exchange(m_nTimer, 0));
}

void GAXUpDownButton::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kScrollTimer && m_nTimer)
        Tick();
    else
        GAXImageButton::OnTimer(nIDEvent);
}

void GAXUpDownButton::Tick()
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (!GetWindowRect().PtInRect(ptCursor))
        return;

    const DWORD dwNow = ::GetTickCount();
    DWORD dwHeld = dwNow >= m_dwStartTick ? dwNow - m_dwStartTick : dwNow - m_dwStartTick - 1;
    // Past the longest hold the position would wrap round, and scroll the other way.
    dwHeld = std::min(dwHeld, kLongestHold);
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
    if (!s_imageList.GetSafeHandle())
        s_imageList.Create(GAXResourceModule(), IDB_GAX_UP_DOWN_ARROWS, s_bmpSize.cx, 0, kArrowMask);
}

int GAXUpDownWnd::Create(CWnd& parent, bool bTransparent)
{
    const DWORD dwExStyle = bTransparent ? WS_EX_TRANSPARENT : 0;
    const CRect rcEmpty;
    if (!CreateEx(dwExStyle, nullptr, L"GAXUpDownWnd", kStyle, rcEmpty, &parent, kWindowID))
        return FALSE;
    if (!m_wndContainer.CreateEx(dwExStyle, AfxRegisterWndClass(0), L"GAXUpDownWndContainer", kStyle, rcEmpty, this,
                                 kWindowID))
        return FALSE;
    if (!m_btnUp.Create(L"", WS_CHILD, rcEmpty, this, kUpID) ||
        !m_btnDown.Create(L"", WS_CHILD, rcEmpty, this, kDownID))
        return FALSE;
    m_btnUp.SetImage(&s_imageList, 0);
    m_btnDown.SetImage(&s_imageList, 1);
    return TRUE;
}

void GAXUpDownWnd::SetChildWindow(CWnd* pChild)
{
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
    const int h = ArrowHeight();
    m_bShowUp = m_bShowDown = false;
    int nTop = 0;
    int nBottom = 0;
    int nOffset = 0;
    if (m_pChild && m_pChild->m_hWnd)
    {
        const int c = m_pChild->GetWindowRect().Height();
        if (c >= rcClient.Height())
        {
            m_nScrollPos = std::max(m_nScrollPos, 0);
            if (m_nScrollPos > 0)
            {
                m_bShowUp = true;
                nTop = nOffset = h;
            }
            const int nLargest = c - rcClient.Height();
            m_nScrollPos = std::min(m_nScrollPos, nLargest);
            m_bShowDown = m_nScrollPos < nLargest;
            nBottom = m_bShowDown ? rcClient.Height() - h : rcClient.Height();
        }
        else
        {
            m_nScrollPos = 0;
            nBottom = c;
        }
    }

    if (m_bShowUp)
    {
        m_btnUp.MoveWindow(0, 0, rcClient.Width(), h);
        m_btnUp.ShowWindow(SW_SHOW);
    }
    if (m_bShowDown)
    {
        m_btnDown.MoveWindow(0, nBottom, rcClient.Width(), h);
        m_btnDown.ShowWindow(SW_SHOW);
    }
    m_wndContainer.MoveWindow(0, nTop, rcClient.Width(), std::max(nBottom - nTop, 0));
    if (m_pChild && m_pChild->m_hWnd)
    {
        const CRect rcChild = m_pChild->GetWindowRect();
        m_pChild->MoveWindow(0, -(m_nScrollPos + nOffset), rcChild.Width(), rcChild.Height());
    }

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
    if (m_wndContainer.m_hWnd)
        Update();
}

void GAXUpDownWnd::OnVScroll(UINT, UINT nPos, CScrollBar*)
{
    if (!m_bShowUp && !m_bShowDown)
        return;
    const int nHeld = static_cast<short>(nPos);
    m_nScrollPos += nHeld * m_nScrollSpeed / kMillisecondsPerSecond;
    Update();
}

BOOL GAXUpDownWnd::OnEraseBkgnd(CDC* pDC)
{
    if (GetExStyle() & WS_EX_TRANSPARENT)
        return TRUE;

    pDC->ExcludeClipRect(WindowRectIn(m_wndContainer.m_hWnd, m_hWnd));
    const HWND hParent = ::GetParent(m_hWnd);
    const auto hBrush = reinterpret_cast<HBRUSH>(::SendMessage(
        hParent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(pDC->m_hDC), reinterpret_cast<LPARAM>(hParent)));
    ::FillRect(*pDC, GetClientRect(), hBrush ? hBrush : ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

HBRUSH GAXUpDownWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const HBRUSH hNull = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    const KTStyleClass& style = ArrowStyle();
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
    AFX_CTLCOLOR request{HandleOf(pWnd), HandleOf(pDC), nCtlColor};
    return reinterpret_cast<HBRUSH>(::SendMessage(hParent, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request)));
}

void GAXUpDownWnd::InvalidateParent()
{
    HWND hOpaque = ::GetParent(m_wndContainer.m_hWnd);
    while (hOpaque && (::GetWindowLongPtr(hOpaque, GWL_EXSTYLE) & WS_EX_TRANSPARENT))
        hOpaque = ::GetParent(hOpaque);
    if (!hOpaque)
        return;

    const CRect rcContainer = WindowRectIn(m_wndContainer.m_hWnd, hOpaque);
    ::InvalidateRect(hOpaque, rcContainer, TRUE);
    Invalidate();
    if (m_pChild && m_pChild->m_hWnd)
        m_pChild->Invalidate();
    m_btnUp.Invalidate();
    m_btnDown.Invalidate();
}
