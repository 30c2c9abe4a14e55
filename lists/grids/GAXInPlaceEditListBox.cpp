#include <OrvelUI/lists/grids/GAXInPlaceEditListBox.h>

#include "InPlaceEditing.h"

namespace
{
const UINT s_nAbandon = InPlaceEditing::AbandonMessage();
} // namespace

BEGIN_MESSAGE_MAP(GAXInPlaceEditListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_LBUTTONUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_NOTIFY_REFLECT(LBN_SELCHANGE, &GAXInPlaceEditListBox::OnSelChange)
    ON_REGISTERED_MESSAGE(s_nAbandon, &GAXInPlaceEditListBox::OnAbandon)
END_MESSAGE_MAP()

GAXInPlaceEditListBox::GAXInPlaceEditListBox(int nItem, int nSubItem) : m_nItem(nItem), m_nSubItem(nSubItem) {}

GAXInPlaceEditListBox::~GAXInPlaceEditListBox() = default;

BOOL GAXInPlaceEditListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT)
{
    CRect rc = rect;
    if (dwStyle & WS_CHILD)
    {
        dwStyle = (dwStyle & ~WS_CHILD) | WS_POPUP;
        if (pParent)
            pParent->ClientToScreen(rc);
    }
    // A pop-up that names a child as its parent is owned by the child's top-level window, so the list is kept here.
    m_hRealParent = HandleOf(pParent);
    m_bCreating = true;
    // A failed creation has deleted the object.
    const BOOL bCreated = CWnd::CreateEx(0, L"LISTBOX", nullptr, dwStyle, rc, pParent, 0);
    if (bCreated)
        m_bCreating = false;
    return bCreated;
}

CWnd* GAXInPlaceEditListBox::GetRealParent() const
{
    return CWnd::FromHandle(m_hRealParent);
}

void GAXInPlaceEditListBox::Populate() {}

BOOL GAXInPlaceEditListBox::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN ||
        (pMsg->wParam != VK_TAB && pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE))
        return CListBox::PreTranslateMessage(pMsg);
    const HWND hList = m_hRealParent;
    if (InPlaceEditing::PreTranslateKey(pMsg, hList, m_nItem, m_nSubItem))
        return TRUE;
    if (pMsg->wParam != VK_TAB || !::IsWindow(hList))
        return FALSE;
    // Past the last editable cell the list's dialog moves the focus on, but no dialog sees the keys of a pop-up. The
    // box takes its choice as it goes.
    const bool bBackwards = ::GetKeyState(VK_SHIFT) < 0;
    ReturnFocus();
    ::SendMessage(::GetParent(hList), WM_NEXTDLGCTL, bBackwards, FALSE);
    return TRUE;
}

int GAXInPlaceEditListBox::OnCreate(CREATESTRUCT* pCreate)
{
    if (!m_hRealParent)
        m_hRealParent = pCreate->hwndParent;
    if (Default() == -1)
        return -1;
    const WindowWatch watch(*this);
    if (m_hRealParent)
        SendMessage(WM_SETFONT, ::SendMessage(m_hRealParent, WM_GETFONT, 0, 0), TRUE);
    Populate();
    return watch.IsAlive() ? 0 : -1;
}

void GAXInPlaceEditListBox::ReturnFocus()
{
    if (m_hRealParent)
        ::SetFocus(m_hRealParent);
}

void GAXInPlaceEditListBox::OnLButtonUp(UINT, CPoint)
{
    const WindowWatch watch(*this);
    Default();
    if (watch.IsAlive())
        ReturnFocus();
}

void GAXInPlaceEditListBox::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == VK_ESCAPE)
        m_bEscape = true;
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        return ReturnFocus();
    Default();
}

void GAXInPlaceEditListBox::OnKillFocus(CWnd*)
{
    const WindowWatch watch(*this);
    Default();
    if (!watch.IsAlive() || m_bClosing)
        return;
    m_bClosing = true;
    if (m_bCreating)
    {
        // Another editor that refuses to close has taken the focus back while this one was being made.
        PostMessage(s_nAbandon);
        return;
    }
    if (!m_bEscape)
        ProcessSelect();
    if (watch.IsAlive())
        DestroyWindow();
}

LRESULT GAXInPlaceEditListBox::OnAbandon(WPARAM wParam, LPARAM)
{
    // Posted by the box itself while it was being made, or sent by its list as the list goes.
    if (wParam && reinterpret_cast<HWND>(wParam) != m_hRealParent)
        return 0;
    m_bClosing = true;
    DestroyWindow();
    return 0;
}

void GAXInPlaceEditListBox::OnSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void GAXInPlaceEditListBox::ProcessSelect()
{
    m_bEscape = false;
    const int nSelected = GetCurSel();
    if (nSelected == LB_ERR || !::IsWindow(m_hRealParent))
        return;
    CString text;
    GetText(nSelected, text);
    InPlaceEditing::ReportEnd(m_hRealParent, m_hRealParent, m_nItem, m_nSubItem, text, true);
}

void GAXInPlaceEditListBox::PostNcDestroy()
{
    delete this;
}
