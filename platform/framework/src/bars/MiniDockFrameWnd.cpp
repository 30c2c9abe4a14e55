#include <OrvelFramework/DockBar.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/DockContext.h>
#include <OrvelFramework/GdiObjects.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_MESSAGE(WM_RETIREFRAME, &CMiniDockFrameWnd::OnRetire)
END_MESSAGE_MAP()

namespace
{
bool IsSizingEdge(UINT nHitTest)
{
    return nHitTest >= HTSIZEFIRST && nHitTest <= HTSIZELAST;
}

/// How wide a window must be for its caption to show its title and its close button. A long title is given at most a
/// quarter of the screen, and ends in an ellipsis beyond.
int CaptionWidth(HWND hWnd, const CString& strTitle)
{
    NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 0;
    const bool bTool = (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    CFont font;
    font.CreateFontIndirect(bTool ? &metrics.lfSmCaptionFont : &metrics.lfCaptionFont);
    CClientDC dc(nullptr);
    const ScopedSelect selection(dc, font);
    const int nText = std::min<int>(dc.GetTextExtent(strTitle).cx, ::GetSystemMetrics(SM_CXSCREEN) / 4);

    // The close button, and as much again as a margin round the title.
    const int nButton = bTool ? metrics.iSmCaptionWidth : metrics.iCaptionWidth;
    CRect rcBorders(0, 0, 0, 0);
    ::AdjustWindowRectEx(&rcBorders, static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(hWnd, GWL_EXSTYLE)));
    return nText + 2 * nButton + rcBorders.Width();
}
} // namespace

CMiniDockFrameWnd::CMiniDockFrameWnd()
{
    m_wndDockBar.m_bAutoDelete = FALSE;
}

DWORD CMiniDockFrameWnd::GetFrameStyle(DWORD dwBarStyle) const
{
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_4THICKFRAME | MFS_SYNCACTIVE | MFS_BLOCKSYSMENU | FWS_SNAPTOBARS |
           (dwBarStyle & CBRS_SIZE_DYNAMIC ? 0 : MFS_MOVEFRAME);
}

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    // There is nothing to lay out until a bar has come.
    m_bInRecalcLayout = TRUE;
    if (!CreateEx(0, nullptr, L"", GetFrameStyle(dwBarStyle), rectDefault, pParent))
        return FALSE;
    ReduceSystemMenu();

    CDockBar* pDockBar = GetDockBar();
    const DWORD dwAlignment = dwBarStyle & CBRS_ORIENT_VERT ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    if (!pDockBar->Create(pParent, WS_CHILD | WS_VISIBLE | dwAlignment | (dwBarStyle & CBRS_FLOAT_MULTI),
                          AFX_IDW_DOCKBAR_FLOAT))
    {
        DestroyWindow();
        return FALSE;
    }
    pDockBar->SetParent(this);
    m_bInRecalcLayout = FALSE;
    return TRUE;
}

void CMiniDockFrameWnd::ReduceSystemMenu()
{
    const HMENU hMenu = GetStyle() & WS_SYSMENU ? ::GetSystemMenu(m_hWnd, FALSE) : nullptr;
    if (!hMenu)
        return;
    for (const UINT nCommand : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE, SC_CLOSE})
        ::DeleteMenu(hMenu, nCommand, MF_BYCOMMAND);
    CString strHide;
    strHide.LoadString(AFX_IDS_HIDE);
    ::AppendMenuW(hMenu, MF_STRING, SC_CLOSE, strHide);
}

void CMiniDockFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout)
        return;
    const WindowWatch watch(*this);
    CMiniFrameWnd::RecalcLayout(bNotify);
    if (!watch.IsAlive())
        return;
    TakeTitleFromDockBar();
    KeepRoomForCaption();
}

void CMiniDockFrameWnd::KeepRoomForCaption()
{
    // The frame snaps to its bars, and a bar of one button or none would leave no room for the title.
    if (!(GetStyle() & FWS_SNAPTOBARS) || (GetStyle() & WS_CAPTION) != WS_CAPTION)
        return;
    const CRect rc = GetWindowRect();
    const int nWidth = CaptionWidth(m_hWnd, GetWindowText());
    if (rc.Width() >= nWidth)
        return;
    const WindowWatch watch(*this);
    m_bInRecalcLayout = TRUE;
    SetWindowPos(nullptr, 0, 0, nWidth, rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (watch.IsAlive())
        m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::TakeTitleFromDockBar()
{
    wchar_t szTitle[MAX_PATH]{};
    GetDockBar()->GetWindowText(szTitle, MAX_PATH);
    AfxSetWindowText(m_hWnd, szTitle);
}

BOOL CMiniDockFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    const CRect rc = GetClientRect();
    ::FillRect(pDC->m_hDC, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    return TRUE;
}

void CMiniDockFrameWnd::OnClose()
{
    GetDockBar()->ShowAll(FALSE);
}

void CMiniDockFrameWnd::Retire()
{
    m_nShowDelay = -1;
    ShowWindow(SW_HIDE);
    PostMessage(WM_RETIREFRAME);
}

LRESULT CMiniDockFrameWnd::OnRetire(WPARAM, LPARAM)
{
    if (GetDockBar()->GetDockedCount() == 0)
        DestroyWindow();
    return 0;
}

int CMiniDockFrameWnd::OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message)
{
    // Moving, sizing or closing a palette is no reason to take the focus from the user's work.
    if (nHitTest == HTCAPTION || nHitTest == HTCLOSE || IsSizingEdge(nHitTest))
        return MA_NOACTIVATE;
    return CMiniFrameWnd::OnMouseActivate(pTopWnd, nHitTest, message);
}

/// The context that takes a press on a part of the frame, or null to leave it to Windows.
CDockContext* CMiniDockFrameWnd::ContextFor(UINT nHitTest)
{
    if (nHitTest != HTCAPTION && !IsSizingEdge(nHitTest))
        return nullptr;
    ActivateTopParent();

    const CDockBar* pDockBar = GetDockBar();
    const std::vector<CControlBar*> bars = pDockBar->GetDockedBars();
    const bool bMovesAsWhole = nHitTest == HTCAPTION && (pDockBar->m_dwStyle & CBRS_FLOAT_MULTI);
    return bars.empty() || bMovesAsWhole ? nullptr : bars.front()->m_pDockContext;
}

void CMiniDockFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CDockContext* pContext = ContextFor(nHitTest);
    if (!pContext)
        Default();
    else if (nHitTest == HTCAPTION)
        pContext->StartDrag(point);
    else
        pContext->StartResize(nHitTest, point);
}

void CMiniDockFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint /*point*/)
{
    if (CDockContext* pContext = nHitTest == HTCAPTION ? ContextFor(nHitTest) : nullptr)
        pContext->ToggleDocking();
    else
        Default();
}
