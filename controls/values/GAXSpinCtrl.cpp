/*
 * Turns the steps of the native up-down control into values or scroll messages. Both classes
 * receive UDN_DELTAPOS reflected through OnChildNotify, where StepOf picks it out. GAXSpinCtrl
 * changes its own value and writes it to its buddy if that is a GAXEditCtrl, while
 * GAXSpinButtonBuddy keeps no value and sends its buddy WM_VSCROLL.
 */
#include <OrvelUI/controls/values/GAXSpinCtrl.h>

#include <OrvelUI/controls/text/GAXEditCtrl.h>

namespace
{
constexpr int kNativeLimit = 10;
constexpr UDACCEL kAcceleration[] = {{0, 1}, {1, 2}, {2, 5}, {3, 10}, {4, 20}, {5, 50}, {6, 100}};

/// The step that a reflected message announces, or null for any other message.
const NMUPDOWN* StepOf(UINT message, LPARAM lParam)
{
    // The message is tested first, since lParam points to an NMHDR just for WM_NOTIFY.
    const bool bIsStep = message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS;
    return bIsStep ? reinterpret_cast<const NMUPDOWN*>(lParam) : nullptr;
}
} // namespace

void GAXInitDeltaSpin(CSpinButtonCtrl& spin)
{
    spin.SetRange32(-kNativeLimit, kNativeLimit);
    // Starting in the middle of the range leaves room to step either way.
    spin.SetPos(0);
    spin.SetAccel(std::size(kAcceleration), kAcceleration);
}

IMPLEMENT_DYNAMIC(GAXSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(GAXSpinCtrl, CSpinButtonCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

void GAXSpinCtrl::PreSubclassWindow()
{
    CSpinButtonCtrl::PreSubclassWindow();
    InitControl();
}

int GAXSpinCtrl::OnCreate(CREATESTRUCT* pCreate)
{
    if (CSpinButtonCtrl::OnCreate(pCreate) == -1)
        return -1;

    InitControl();
    return 0;
}

BOOL GAXSpinCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT*)
{
    const NMUPDOWN* pStep = StepOf(message, lParam);
    if (!pStep)
        return FALSE;

    // Unsigned subtraction gives the size of a downward step: -5 reaches Decrement as 5, and the
    // lowest int does not overflow.
    if (pStep->iDelta > 0)
        Increment(pStep->iDelta);
    else
        Decrement(0UL - pStep->iDelta);

    if (auto* pEdit = dynamic_cast<GAXEditCtrl*>(GetBuddy()))
        pEdit->SetValue(m_nValue);
    return FALSE;
}

IMPLEMENT_DYNAMIC(GAXSpinButtonBuddy, CSpinButtonCtrl)

BOOL GAXSpinButtonBuddy::PreTranslateMessage(MSG* pMsg)
{
    // Caught before dispatch, so the buddy hears that scrolling ended before the native control
    // handles the release.
    if (pMsg->message == WM_LBUTTONUP && pMsg->hwnd == m_hWnd)
        ScrollBuddy(SB_ENDSCROLL, 0);
    return CSpinButtonCtrl::PreTranslateMessage(pMsg);
}

BOOL GAXSpinButtonBuddy::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT*)
{
    const NMUPDOWN* pStep = StepOf(message, lParam);
    if (pStep)
        ScrollBuddy(pStep->iDelta > 0 ? SB_LINEDOWN : SB_LINEUP, pStep->iPos);
    // A step counts as handled here; other messages are left to go on.
    return pStep != nullptr;
}

void GAXSpinButtonBuddy::ScrollBuddy(UINT nCode, int nPos) const
{
    if (const CWnd* pBuddy = GetBuddy())
        pBuddy->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos));
}
