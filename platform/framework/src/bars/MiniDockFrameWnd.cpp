#include <OrvelFramework/DockBar.h>

#include <OrvelFramework/DockContext.h>

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CMiniFrameWnd)
    ON_WM_CLOSE()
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
    if (watch.IsAlive())
        TakeTitleFromDockBar();
}

void CMiniDockFrameWnd::TakeTitleFromDockBar()
{
    wchar_t szTitle[MAX_PATH]{};
    GetDockBar()->GetWindowText(szTitle, MAX_PATH);
    AfxSetWindowText(m_hWnd, szTitle);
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
