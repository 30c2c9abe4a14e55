#include <OrvelUI/controls/buttons/GAXAttachedButton.h>

#include "ButtonSupport.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/flyouts/GAXFlyout.h>

#include <algorithm>
#include <optional>
#include <utility>

using namespace ButtonSupport;

namespace
{
/// The top left corner of an item beside a reference.
std::optional<CPoint> CornerBeside(const CRect& reference, int nItemWidth,
                                   GAXAttachedButton::GAXAttachedButtonAnchorPoint anchor)
{
    if (!KT_VERIFY(anchor >= GAXAttachedButton::AnchorLeft && anchor <= GAXAttachedButton::AnchorBelowRight))
        return std::nullopt;

    const CPoint corners[] = {CPoint(reference.left - nItemWidth, reference.top),
                              CPoint(reference.right, reference.top), CPoint(reference.left, reference.bottom),
                              CPoint(reference.right, reference.bottom)};
    return corners[anchor];
}

void ShowQuietly(GAXButton& button, GAXButton::ButtonState state)
{
    button.SetState(&state);
    button.UpdateWindow();
}
} // namespace

ScopedHook GAXAttachedButton::m_hHook;
int GAXAttachedButton::m_nRefCount = 0;
std::vector<GAXAttachedButton::tagAttachedInfo> GAXAttachedButton::m_AttachedInfo;

IMPLEMENT_DYNAMIC(GAXAttachedButton, GAXButton)

BEGIN_MESSAGE_MAP(GAXAttachedButton, GAXButton)
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_MESSAGE(WM_TRACKATTACHMENT, &GAXAttachedButton::OnTrackAttachment)
END_MESSAGE_MAP()

GAXAttachedButton::GAXAttachedButton(UINT nUp, UINT nDisabled, UINT nID, BOOL bStretch)
    : GAXButton(nUp, nDisabled, nID, bStretch, nullptr)
{
    ++m_nRefCount;
}

GAXAttachedButton::GAXAttachedButton(UINT nUp, UINT nDown, UINT nFly, UINT nDisabled, UINT nID, BOOL bStretch)
    : GAXButton(nUp, nDown, nFly, nDisabled, nID, bStretch, nullptr)
{
    ++m_nRefCount;
}

GAXAttachedButton::~GAXAttachedButton()
{
    m_pFlyout.reset();
    Unlink();
    if (--m_nRefCount == 0)
    {
        m_hHook.Reset();
        m_AttachedInfo.clear();
    }
}

// ---- Following the window

void GAXAttachedButton::AttachWnd(const CWnd* pWnd, GAXAttachedButtonAnchorPoint anchor)
{
    if (m_hAttachedWnd || !KT_VERIFY(HandleOf(pWnd)))
        return;

    m_hAttachedWnd = pWnd->m_hWnd;
    m_windowAnchor = anchor;
    m_bPrimary = true;
    if (GAXAttachedButton* pPartner = Partner())
        pPartner->m_hAttachedWnd = m_hWnd;

    m_AttachedInfo.push_back({m_hWnd, m_hAttachedWnd});
    if (!m_hHook)
        m_hHook = ScopedHook(WH_CALLWNDPROCRET, CallWndRetProc);
}

GAXAttachedButton* GAXAttachedButton::Partner() const
{
    return dynamic_cast<GAXAttachedButton*>(FromHandlePermanent(m_hAttachedWnd));
}

void GAXAttachedButton::OnDestroy()
{
    Unlink();
    GAXButton::OnDestroy();
}

void GAXAttachedButton::Unlink()
{
    if (GAXAttachedButton* pPartner = Partner(); pPartner && pPartner->m_hAttachedWnd == m_hWnd)
        pPartner->m_hAttachedWnd = nullptr;
    m_hAttachedWnd = nullptr;
    std::erase_if(m_AttachedInfo,
                  [this](const tagAttachedInfo& info) { return info.hButton == m_hWnd || info.hAttached == m_hWnd; });
}

LRESULT CALLBACK GAXAttachedButton::CallWndRetProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pCall = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pCall->message == WM_MOVE)
    {
        const auto info = std::ranges::find(m_AttachedInfo, pCall->hwnd, &tagAttachedInfo::hAttached);
        if (info != m_AttachedInfo.end())
            ::SendMessage(info->hButton, WM_TRACKATTACHMENT, 0, 0);
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

LRESULT GAXAttachedButton::OnTrackAttachment(WPARAM, LPARAM)
{
    if (::IsWindow(m_hAttachedWnd))
    {
        const CRect rcAttached = WindowRectIn(m_hAttachedWnd, ::GetParent(m_hWnd));
        const CSize size = GetClientRect().Size();
        MoveWindow(CRect(CornerBeside(rcAttached, size.cx, m_windowAnchor).value_or(rcAttached.TopLeft()), size));
    }
    return 0;
}

// ---- The flyout

void GAXAttachedButton::AttachFlyout(const GAXFlyout* pFlyout, GAXAttachedButtonAnchorPoint anchor)
{
    if (m_pFlyout)
        return;
    m_pFlyout.reset(const_cast<GAXFlyout*>(pFlyout));
    m_flyoutAnchor = anchor;
}

void GAXAttachedButton::PreSendMessage()
{
    const bool bPressClosedFlyout = std::exchange(m_bPressClosedFlyout, false);
    if (!m_hAttachedWnd)
        return;

    if (!m_bPrimary || !m_pFlyout)
    {
        if (m_bPrimary || Partner())
            Check(FALSE);
    }
    else if (bPressClosedFlyout || ::IsWindowVisible(m_pFlyout->m_hWnd))
    {
        m_pFlyout->DoHideFlyout();
    }
    else
    {
        OpenFlyout();
    }
}

void GAXAttachedButton::OpenFlyout()
{
    const std::optional<CPoint> corner =
        CornerBeside(GetWindowRect(), m_pFlyout->GetCreateDim().Width(), m_flyoutAnchor);
    if (!corner)
        return;

    const WindowWatch watch(*this);
    Check(TRUE);
    if (watch.IsAlive())
        m_pFlyout->Flyout(corner->x, corner->y, nullptr);
    if (watch.IsAlive())
        Check(FALSE);
}

// ---- The look that partners share

void GAXAttachedButton::StateChanged()
{
    const WindowWatch watch(*this);
    GAXButton::StateChanged();
    if (!watch.IsAlive() || m_state == StateDown)
        return;

    auto* pButton = dynamic_cast<GAXButton*>(FromHandlePermanent(m_hAttachedWnd));
    if (pButton && pButton->IsWindowEnabled())
        ShowQuietly(*pButton, m_state);
}

bool GAXAttachedButton::IsCrossingTo(const GAXAttachedButton& partner, UINT nFlags, CPoint pt) const
{
    if ((nFlags & kAnyMouseButton) || !HasCapture(*this) || IsOver(*this, pt) || m_state != StateFlyOver)
        return false;
    ClientToScreen(&pt);
    return partner.IsWindowEnabled() && ::WindowFromPoint(pt) == partner.m_hWnd;
}

void GAXAttachedButton::OnMouseMove(UINT nFlags, CPoint pt)
{
    const GAXAttachedButton* pPartner = Partner();
    if (pPartner && !m_bPrimary && pPartner->m_state == StateDown)
        return;

    if (pPartner && IsCrossingTo(*pPartner, nFlags, pt))
        ::ReleaseCapture();
    else
        GAXButton::OnMouseMove(nFlags, pt);
}

void GAXAttachedButton::OnTimer(UINT_PTR nTimer)
{
    // Going dark would take the partner along, so the hover lasts until the mouse has left that too.
    const GAXAttachedButton* pPartner = Partner();
    const bool bPartnerHasMouse =
        pPartner && pPartner->IsWindowEnabled() && (HasCapture(*pPartner) || IsOver(*pPartner, CursorIn(*pPartner)));
    if (nTimer != kHoverTimer || !bPartnerHasMouse)
        GAXButton::OnTimer(nTimer);
}

void GAXAttachedButton::OnLButtonDown(UINT nFlags, CPoint pt)
{
    // An open flyout hides itself before the press gets here, and the release must not open it again.
    m_bPressClosedFlyout = m_pFlyout && m_pFlyout->TakeClosingPress(*this);

    if (!HasCapture(*this))
    {
        SetCapture();
        if (GAXAttachedButton* pPartner = Partner(); pPartner && !m_bPrimary && pPartner->m_state != StateFlyOver)
            ShowQuietly(*pPartner, StateFlyOver);
    }
    GAXButton::OnLButtonDown(nFlags, pt);
}
