#include <OrvelUI/foundation/GAXModalAccessible.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/PrintWindow.h>
#include <OrvelFramework/Wnd.h>

namespace
{
constexpr UINT_PTR kTimer = 1;
constexpr UINT kTimerMilliseconds = 100;
/// A window that is wholly transparent lets the mouse through.
constexpr BYTE kFaintestAlpha = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);

CRgn RegionOf(const CRect& rect)
{
    CRgn region;
    region.CreateRectRgnIndirect(rect);
    return region;
}

/// The part of a screen rectangle that the active window and its owners leave free, counted from its corner.
CRgn UncoveredPart(const CRect& rect)
{
    CRgn region = RegionOf(rect);
    const CWnd* pMain = AfxGetMainWnd();
    for (const CWnd* pWnd = CWnd::GetActiveWindow(); pWnd && pWnd != pMain; pWnd = pWnd->GetParent())
    {
        const CRgn covered = RegionOf(pWnd->GetWindowRect());
        region.CombineRgn(&region, &covered, RGN_DIFF);
    }
    region.OffsetRgn(-rect.TopLeft());
    return region;
}
} // namespace

/// The overlay. As a child of the desktop it is not disabled with the application's windows, and never becomes active.
class GAXModalAccessibleWnd : public CWnd
{
public:
    GAXModalAccessibleWnd(HWND hTarget, bool bForceActive) : m_hTarget(hTarget), m_bForceActive(bForceActive)
    {
        // The class has no double clicks, so that every press is passed on as one.
        if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(),
                      GetDesktopWindow(), 0))
            return;
        SetParent(GetDesktopWindow());
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetLayeredWindowAttributes(0, kFaintestAlpha, LWA_ALPHA);
        SetTimer(kTimer, kTimerMilliseconds);
    }

private:
    bool IsWanted() const
    {
        const CWnd* pActive = GetActiveWindow();
        if (!::IsWindowVisible(m_hTarget) || (pActive && pActive->IsKindOf("GAXFlyout")))
            return false;
        return m_bForceActive || (FromHandle(m_hTarget)->IsTopParentActive() && pActive != AfxGetMainWnd());
    }

    void OnTimer(UINT_PTR)
    {
        if (!IsWanted())
        {
            ShowWindow(SW_HIDE);
            return;
        }

        const CRect rcTarget = FromHandle(m_hTarget)->GetWindowRect();
        if (CRgn region = UncoveredPart(rcTarget); !m_lastRegion.m_hObject || !region.EqualRgn(&m_lastRegion))
        {
            m_lastRegion = RegionOf(CRect());
            m_lastRegion.CopyRgn(&region);
            SetWindowRgn(static_cast<HRGN>(region.Detach()), FALSE);
        }
        MoveWindow(rcTarget);
        if (!IsWindowVisible())
            ShowWindow(SW_SHOWNA);
    }

    void OnPaint()
    {
        CPaintDC dc(this);
        dc.FillSolidRect(GetClientRect(), kWhite);
        // A display without a compositor shows layered windows opaque, which would blank the target out.
        AfxPrintWindow(m_hTarget, dc);
    }

    LRESULT OnPostToTarget(WPARAM wParam, LPARAM lParam)
    {
        ::PostMessage(m_hTarget, GetCurrentMessage()->message, wParam, lParam);
        return 0;
    }

    LRESULT OnCursorRequest(WPARAM wParam, LPARAM lParam)
    {
        return ::SendMessage(m_hTarget, WM_SETCURSOR, wParam, lParam);
    }

    LRESULT OnIgnore(WPARAM, LPARAM) { return 0; }

    HWND m_hTarget;
    bool m_bForceActive;
    CRgn m_lastRegion;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GAXModalAccessibleWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_MESSAGE(WM_MOUSEMOVE, &GAXModalAccessibleWnd::OnPostToTarget)
    ON_MESSAGE(WM_LBUTTONDOWN, &GAXModalAccessibleWnd::OnPostToTarget)
    ON_MESSAGE(WM_LBUTTONUP, &GAXModalAccessibleWnd::OnPostToTarget)
    ON_MESSAGE(WM_NCMOUSEMOVE, &GAXModalAccessibleWnd::OnIgnore)
    ON_MESSAGE(WM_NCLBUTTONDOWN, &GAXModalAccessibleWnd::OnIgnore)
    ON_MESSAGE(WM_NCLBUTTONUP, &GAXModalAccessibleWnd::OnIgnore)
    ON_MESSAGE(WM_SETCURSOR, &GAXModalAccessibleWnd::OnCursorRequest)
END_MESSAGE_MAP()

GAXModalAccessible::GAXModalAccessible() = default;
GAXModalAccessible::~GAXModalAccessible() = default;

void GAXModalAccessible::EnableModalAccess(HWND hTarget)
{
    if (hTarget == m_hTarget)
        return;
    m_pOverlay.reset();
    m_hTarget = hTarget;
    if (hTarget)
        m_pOverlay = std::make_unique<GAXModalAccessibleWnd>(hTarget, m_bForceActive);
}
