#include <OrvelUI/controls/buttons/GAXHotButton.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/WindowQueries.h>

BEGIN_MESSAGE_MAP(GAXHotButton, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_ENABLE()
    ON_MESSAGE(BM_SETCHECK, &GAXHotButton::OnSetCheck)
END_MESSAGE_MAP()

BOOL GAXHotButton::Create(const CString& strTooltips, bool bEnabled, const CRect& rect, CWnd* pParent, UINT nID)
{
    m_pWnd = this;
    m_hNotifyWnd = HandleOf(pParent);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (bEnabled ? 0 : WS_DISABLED);
    if (!CWnd::Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"", dwStyle, rect, pParent, nID))
        return FALSE;
    SetTooltips(strTooltips);
    return TRUE;
}

BOOL GAXHotButton::CreateFromDlgCtrl(UINT nID, CWnd* pParent)
{
    const HWND hControl = ::GetDlgItem(HandleOf(pParent), nID);
    if (!hControl)
        return FALSE;

    const CString strTooltips = KTUnicowsGetWindowText(hControl);
    const bool bEnabled = ::IsWindowEnabled(hControl);
    const CRect rect = WindowRectIn(hControl, *pParent);
    ::DestroyWindow(hControl);
    return Create(strTooltips, bEnabled, rect, pParent, nID);
}

void GAXHotButton::PreSubclassWindow()
{
    if (!m_pWnd)
        m_pWnd = this;
    if (!m_hNotifyWnd)
        m_hNotifyWnd = ::GetParent(m_hWnd);

    if (m_strTooltip.IsEmpty() && GetWindowTextLength() > 0)
    {
        m_strTooltip = GetWindowText();
        EnableToolTips(TRUE);
    }
    m_rect = GetClientRect();
}

bool GAXHotButton::IsEnabled() const
{
    return IsWindowEnabled();
}

void GAXHotButton::Enable(bool bEnable)
{
    EnableWindow(bEnable);
}

int GAXHotButton::GetId()
{
    return GetDlgCtrlID();
}

void GAXHotButton::GetText(CString& strText) const
{
    GetWindowText(strText);
}

void GAXHotButton::SetText(LPCWSTR pszText)
{
    SetWindowText(pszText);
    CWnd::Invalidate();
}

void GAXHotButton::SetRect(const CRect& rect)
{
    MoveWindow(rect);
}

void GAXHotButton::OnPaint()
{
    CPaintDC dc(this);
    Draw(dc);
}

void GAXHotButton::OnSize(UINT, int cx, int cy)
{
    m_rect.SetRect(0, 0, cx, cy);
    // The contents are centred, and the window class repaints only what a change of size uncovers.
    CWnd::Invalidate();
}

void GAXHotButton::OnLButtonDown(UINT, CPoint pt)
{
    GAXHotButtonBase::OnLButtonDown(pt);
}

void GAXHotButton::OnLButtonUp(UINT, CPoint pt)
{
    GAXHotButtonBase::OnLButtonUp(pt);
}

void GAXHotButton::OnMouseMove(UINT, CPoint pt)
{
    GAXHotButtonBase::OnMouseMove(pt);
}

void GAXHotButton::OnMouseLeave()
{
    GAXHotButtonBase::OnMouseLeave();
}

void GAXHotButton::OnEnable(BOOL bEnable)
{
    GAXHotButtonBase::OnEnable(bEnable);
}

LRESULT GAXHotButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    SetCheck(static_cast<CheckState>(wParam));
    return 0;
}
