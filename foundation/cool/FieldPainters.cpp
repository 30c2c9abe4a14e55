// Edits, combo boxes and the like.

#include "Painters.h"

#include <OrvelFramework/WindowQueries.h>

using namespace Cool;

namespace
{
/// How far a simple combo box's frame lies outside its edit.
constexpr int kComboEditMargin = 3;

/// The position of the release that a combo box is sent when its list closes.
constexpr LPARAM kListClosed = -1;

bool IsNotification(UINT nMessage, WPARAM wParam, WORD nCode)
{
    return nMessage == WM_COMMAND && HIWORD(wParam) == nCode;
}
} // namespace

// ---- CCMEdit

CWnd* Manager::CCMEdit::AttachedUpDown() const
{
    const HWND hNext = ::GetWindow(m_hWnd, GW_HWNDNEXT);
    const bool bAttached = HasWindowClass(hNext, UPDOWN_CLASS) &&
                           (::GetWindowLong(hNext, GWL_STYLE) & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT)) &&
                           reinterpret_cast<HWND>(::SendMessage(hNext, UDM_GETBUDDY, 0, 0)) == m_hWnd;
    return bAttached ? CWnd::FromHandle(hNext) : nullptr;
}

LRESULT Manager::CCMEdit::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CCMControl::WindowProc(nMessage, wParam, lParam);
    if (const CWnd* pUpDown = nMessage == WM_ENABLE ? AttachedUpDown() : nullptr)
        pUpDown->SendMessage(WM_PAINT);
    return result;
}

void Manager::CCMEdit::DrawFrame(CDC& dc, const CRect& rc)
{
    CRect rcBorder = rc;
    if (const CWnd* pUpDown = AttachedUpDown())
    {
        const int nExtra = pUpDown->GetWindowRect().Width() - ::GetSystemMetrics(SM_CXEDGE);
        if (pUpDown->GetStyle() & UDS_ALIGNRIGHT)
            rcBorder.right += nExtra;
        else
            rcBorder.left -= nExtra;
        ContinueBorderOver(*pUpDown);
    }
    DrawBorder(dc, rcBorder, Style() & ES_READONLY);
}

void Manager::CCMEdit::ContinueBorderOver(const CWnd& upDown) const
{
    const int nEdge = ::GetSystemMetrics(SM_CXEDGE);
    const CSize size = upDown.GetWindowRect().Size();
    const Colour colour = !IsEnabled() ? Face : IsLit() ? DarkShadow : Hilite;

    CClientDC dc(&upDown);
    Fill(dc, CRect(1, 1, size.cx - nEdge, 2), colour);
    if (!(upDown.GetStyle() & UDS_ALIGNRIGHT))
        Fill(dc, CRect(1, 1, 2, size.cy - nEdge), colour);
}

// ---- CCMEditCombo

Manager::CCMControl::DrawContext Manager::CCMEditCombo::GetDrawContext() const
{
    CRect rc = CCMEdit::GetDrawContext().rc;
    rc.InflateRect(0, 0, 2 * kComboEditMargin, 2 * kComboEditMargin);
    return {::GetParent(m_hWnd), rc};
}

// ---- CCMComboBox

LRESULT Manager::CCMComboBox::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    // The edit's loss of the focus repaints the combo box too: nothing else would, and the box would stay lit.
    if (IsNotification(nMessage, wParam, EN_SETFOCUS) || IsNotification(nMessage, wParam, EN_KILLFOCUS) ||
        (nMessage == WM_LBUTTONUP && lParam == kListClosed))
        return CallPreviousAndRedraw(nMessage, wParam, lParam);
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

void Manager::CCMComboBox::DrawFrame(CDC& dc, const CRect& rc)
{
    CCMControl::DrawFrame(dc, rc);

    CRect rcButton = rc;
    rcButton.DeflateRect(kBorder, kBorder);
    rcButton.left = rcButton.right - ::GetSystemMetrics(SM_CXHSCROLL);
    if (IsEnabled())
        DrawArrowEdge(dc, rcButton, IsLit());
    else
        DrawFrames(dc, rcButton, {{Face, Face}, {Face, Face}});
}

bool Manager::CCMComboBox::IsFocused() const
{
    const HWND hEdit = (Style() & CBS_DROPDOWNLIST) == CBS_DROPDOWN ? ::GetWindow(m_hWnd, GW_CHILD) : nullptr;
    return CCMControl::IsFocused() || (hEdit && ::GetFocus() == hEdit);
}

// ---- CCMDateTime

void Manager::CCMDateTime::DrawFrame(CDC& dc, const CRect& rc)
{
    if (Style() & DTS_UPDOWN)
        CCMControl::DrawFrame(dc, rc);
    else
        CCMComboBox::DrawFrame(dc, rc);
}

// ---- CCMIPAddress

LRESULT Manager::CCMIPAddress::WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (IsNotification(nMessage, wParam, EN_SETFOCUS) || IsNotification(nMessage, wParam, EN_KILLFOCUS))
        Redraw();
    return CCMControl::WindowProc(nMessage, wParam, lParam);
}

bool Manager::CCMIPAddress::IsFocused() const
{
    return ::IsChild(m_hWnd, ::GetFocus());
}
