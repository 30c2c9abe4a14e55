/*
 * Builds unit edits that have a flying slider, and in one class a spinner too, at their ends. The
 * inner controls are siblings of the edit, not its children, so CreateEx must make the edit first
 * and then create, attach and align them. A final frame change makes the edit lay them out. While
 * the slider has the focus, SetValue sends the parent an additional notification.
 */
#include <OrvelUI/controls/flyouts/GAXUnitSlidingEdit.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include "FlyingSupport.h"

namespace
{
/// The width of the flying slider's arrow and of the spinner, at 96 DPI.
constexpr int kInnerWidth = 18;

int InnerWidth()
{
    return GAXUtil::ScaleToScreen(kInnerWidth);
}

/// The layout of the inner windows runs only when the frame changes.
void MoveAgain(CWnd& edit, const RECT& rect)
{
    // SWP_FRAMECHANGED makes Windows recalculate the frame even when position and size stay the
    // same, as they do here.
    edit.SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

/// An inner window: in the edit's parent, visible when the edit is, and with the edit as its buddy, which shows and
/// hides it from then on.
BOOL CreateInner(GAXUnitSpin& inner, GAXUnitEdit& edit)
{
    // Style and parent are read from the edit, so its window must exist by now. The empty
    // rectangle is filled in by the later layout.
    if (!inner.Create(edit.GetStyle() & WS_VISIBLE, CRect(), edit.GetParent(), 0))
        return FALSE;
    inner.SetBuddy(&edit);
    return TRUE;
}

// The handle is tested first because GetFocus may return null, which would equal the null handle
// of a slider that has no window.
bool IsSliding(GAXUnitFlyingSlider& slider)
{
    return slider.GetSlider()->m_hWnd && ::GetFocus() == slider.GetSlider()->m_hWnd;
}
} // namespace

// ---- GAXUnitSlidingEdit

GAXUnitSlidingEdit::~GAXUnitSlidingEdit()
{
    // The pointer leads to m_slider, a member that is destroyed before the base class's destructor
    // runs; clearing it keeps that destructor from following it.
    m_pRightBuddy = nullptr;
}

BOOL GAXUnitSlidingEdit::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle,
                                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID)
{
    if (!GAXUnitEdit::CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, nID, nullptr))
        return FALSE;

    m_slider.SetSendEnter(m_bQuietMode);
    const BOOL bCreated = CreateInner(m_slider, *this);
    if (bCreated)
    {
        SetBuddyAlign(&m_slider, InnerWidth(), false);
        // Closing the flyout then leaves the focus where it is instead of moving it to this edit.
        m_slider.IgnoreBuddyFocus(true);
    }
    MoveAgain(*this, rect);
    return bCreated;
}

void GAXUnitSlidingEdit::SetValue(KTUnit value, bool bNotify)
{
    // Setting the value may notify handlers that destroy the edit, and m_slider with it, so the
    // watch is asked before the slider is.
    const WindowWatch watch(*this);
    GAXUnitEdit::SetValue(value, bNotify);
    // This goes out whatever bNotify says, as long as the slider's window has the focus.
    if (watch.IsAlive() && IsSliding(m_slider))
        FlyingSupport::NotifyAsEdit(*this, NM_UNITEDIT_SETVALUE);
}

// ---- GAXUnitSlidingShadeEdit

int GAXUnitSlidingShadeEdit::CreateFromStatic(CWnd* pParent, UINT nID)
{
    // A missing parent or item leads to a return of 0, and nothing has been changed by then.
    const HWND hItem = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    CWnd item;
    if (!hItem || !item.SubclassWindow(hItem))
        return 0;

    // Place and text are read before the static is destroyed. The new edit then takes over its
    // rectangle, text and identifier.
    const CRect rect = WindowRectIn(hItem, pParent->m_hWnd);
    const CString text = item.GetWindowText();
    item.DestroyWindow();
    return CreateEx(WS_EX_CLIENTEDGE, L"Edit", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParent, nID);
}

// ---- GAXUnitSlidingSpinningEdit

GAXUnitSlidingSpinningEdit::~GAXUnitSlidingSpinningEdit()
{
    // Both pointers lead to members, which are gone by the time the base class's destructor runs.
    m_pLeftBuddy = m_pRightBuddy = nullptr;
}

BOOL GAXUnitSlidingSpinningEdit::CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle,
                                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID)
{
    // Both ends are given their width while there are no inner windows yet; the calls after
    // creation put the buddies in.
    SetBuddyAlign(nullptr, InnerWidth(), false);
    SetBuddyAlign(nullptr, InnerWidth(), true);
    if (!GAXUnitEdit::CreateEx(dwExStyle, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, nID, nullptr))
        return FALSE;

    // An inner control that cannot be created does not fail the edit: its end stays without a
    // buddy, and the result is still TRUE.
    if (CreateInner(m_slider, *this))
    {
        SetBuddyAlign(&m_slider, InnerWidth(), false);
        m_slider.IgnoreBuddyFocus(true);
        m_slider.SetSendEnter(TRUE);
    }
    if (CreateInner(m_spinner, *this))
        SetBuddyAlign(&m_spinner, InnerWidth(), true);
    MoveAgain(*this, rect);
    return TRUE;
}

void GAXUnitSlidingSpinningEdit::SetValue(KTUnit value, bool bNotify)
{
    const WindowWatch watch(*this);
    GAXUnitEdit::SetValue(value, bNotify);
    if (watch.IsAlive() && IsSliding(m_slider))
        FlyingSupport::NotifyAsEdit(*this, NM_UNITEDIT_SETVALUE);
}
