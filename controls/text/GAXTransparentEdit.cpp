/*
 * Lets the parent's background show through an edit box that loses the focus, and makes the box
 * opaque when it gains it. The focus handlers switch the flag, OnChildNotify answers the colour
 * request by it, and the erase handler paints what lies behind.
 */
#include <OrvelUI/controls/text/GAXTransparentEdit.h>

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <uxtheme.h>

namespace
{
/// The style bit that the system's combo box gives its own edit.
constexpr LONG kComboEditStyle = 0x200;
} // namespace

BEGIN_MESSAGE_MAP(GAXTransparentEdit, CEdit)
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

void GAXTransparentEdit::SetTransparent(bool bTransparent)
{
    m_bTransparent = bTransparent;
    if (m_hWnd)
        Invalidate();
}

BOOL GAXTransparentEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_CTLCOLOREDIT || !m_bTransparent)
        return CEdit::OnChildNotify(message, wParam, lParam, pResult);

    *pResult = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
    // The null brush fills nothing, so old text would stay; the background is painted into the
    // same DC first.
    SendMessage(WM_ERASEBKGND, wParam);
    return TRUE;
}

BOOL GAXTransparentEdit::OnEraseBkgnd(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    CRect rc = GetWindowRect();
    // The DC counts from the window's corner.
    rc.MoveToXY(0, 0);
    if (GAXThemeManager::Instance().IsXPThemed())
        ::DrawThemeParentBackground(m_hWnd, *pDC, rc);
    else
        pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void GAXTransparentEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    SetTransparent(false);
}

void GAXTransparentEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    SetTransparent(true);
}

void GAXTransparentEdit::OnMouseMove(UINT nFlags, CPoint pt)
{
    CEdit::OnMouseMove(nFlags, pt);
    // Only a combo's edit asks for the leave message, which serves to repaint the combo.
    if (GetWindowLongPtr(m_hWnd, GWL_STYLE) & kComboEditStyle)
    {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&request);
    }
}

void GAXTransparentEdit::OnMouseLeave()
{
    // The combo's frame shows the hover.
    if (CWnd* pParent = GetParent())
        pParent->Invalidate();
}
