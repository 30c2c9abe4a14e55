#include <OrvelUI/dock/DockFlyoutFrame.h>

#include <OrvelFramework/PrintWindow.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/foundation/AnimatedWindow.h>

namespace GAX::Dock
{
namespace
{

constexpr UINT kAutoHideMilliseconds = 1000;
constexpr UINT kAnimationMilliseconds = 200;

DWORD MotionTowards(FieldEdge edge)
{
    switch (edge)
    {
    case EdgeLeft:
        return AW_HOR_NEGATIVE;
    case EdgeTop:
        return AW_VER_NEGATIVE;
    case EdgeRight:
        return AW_HOR_POSITIVE;
    case EdgeBottom:
        return AW_VER_POSITIVE;
    default:
        return 0;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(FlyoutFrame, FieldFrame)
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_PRINT, &FlyoutFrame::OnPrint)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

FlyoutFrame::FlyoutFrame(Farm& farm) : FieldFrame(farm.CreatePopupField()) {}

FlyoutFrame::~FlyoutFrame()
{
    if (Farm* pFarm = GetField()->GetFarm(); pFarm && pFarm->m_pFlyout == this)
        pFarm->m_pFlyout = nullptr;
}

BOOL FlyoutFrame::Create(const CRect& rect)
{
    if (!CreateWithField(L"PopupFrame", FRAME_STYLE, rect))
        return FALSE;

    EnableAutoHide(true);
    return TRUE;
}

void FlyoutFrame::AdjustWindowRect(CRect& rect)
{
    AdjustRectForStyle(rect, FRAME_STYLE);
}

void FlyoutFrame::Show(bool bImmediate, DWORD dwStyle)
{
    // The content is in here by now, so it has to show even if it cannot be animated.
    if (bImmediate || !GAXAnimateWindow(this, kAnimationMilliseconds, dwStyle | MotionTowards(GetField()->GetEdge())))
        ShowWindow(SW_SHOW);
}

void FlyoutFrame::Hide(DWORD dwStyle)
{
    // By the next look, the farm's flyout may be another one.
    EnableAutoHide(false);

    const DWORD dwMotion = MotionTowards(OppositeEdge(GetField()->GetEdge()));
    if (!GAXAnimateWindow(this, kAnimationMilliseconds, dwStyle | AW_HIDE | dwMotion))
        ShowWindow(SW_HIDE);
    SetTimer(TimerDestroy, kAnimationMilliseconds);
}

void FlyoutFrame::EnableAutoHide(bool bEnable)
{
    if (bEnable)
        SetTimer(TimerAutoHide, kAutoHideMilliseconds);
    else
        KillTimer(TimerAutoHide);
}

void FlyoutFrame::AutoHideAtOnce()
{
    SetTimer(TimerAutoHide, 1);
}

/// While a dialog or another program is active, the user has not left the flyout for good.
bool FlyoutFrame::IsAbandoned() const
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    const HWND hActive = ::GetActiveWindow();
    return !GetWindowRect().PtInRect(ptCursor) && hActive && (hActive == m_hWnd || hActive == ::GetParent(m_hWnd));
}

void FlyoutFrame::OnTimer(UINT_PTR nTimer)
{
    switch (nTimer)
    {
    case TimerAutoHide:
        if (IsAbandoned())
        {
            EnableAutoHide(false);
            GetField()->GetFarm()->HideFlyout();
        }
        break;
    case TimerRedraw:
        KillTimer(TimerRedraw);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        break;
    case TimerDestroy:
        KillTimer(TimerDestroy);
        DestroyWindow();
        break;
    }
}

void FlyoutFrame::OnSize(UINT, int cx, int cy)
{
    SizeField(cx, cy);
}

LRESULT FlyoutFrame::OnPrint(WPARAM wParam, LPARAM lParam)
{
    // The field covers the whole window, which has no border.
    if (lParam != PRF_NONCLIENT)
        AfxPrintWindow(GetField()->m_hWnd, reinterpret_cast<HDC>(wParam));
    return 0;
}

void FlyoutFrame::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTCAPTION)
        return FieldFrame::OnNcLButtonDown(nHitTest, point);

    SetForegroundWindow();
    SetCapture();
}

void FlyoutFrame::OnLButtonUp(UINT, CPoint)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

} // namespace GAX::Dock
