#include <OrvelFramework/FrameWnd.h>

#include "WindowSearch.h"

#include <OrvelFramework/App.h>
#include <OrvelFramework/Menu.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

namespace
{
HMENU LoadMenuFromChain(LPCWSTR pszName)
{
    return ::LoadMenuW(AfxFindResourceHandle(pszName, RT_MENU), pszName);
}

LPCWSTR FrameClass(HICON hIcon)
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_WINDOW),
                               hIcon ? hIcon : ::LoadIconW(nullptr, IDI_APPLICATION));
}
} // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_NCDESTROY()
    ON_WM_QUERYENDSESSION()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_WM_ACTIVATE()
    ON_WM_NCACTIVATE()
    ORVEL_ON_WM(WM_OWNERACTIVATION, Consume<void(HWND)>, SynchroniseCaptions, reinterpret_cast<HWND>(call.lParam))
    ON_WM_ENABLE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, kLastChildID, &CFrameWnd::OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, kLastChildID, &CFrameWnd::OnToolTipText)
END_MESSAGE_MAP()

// ---- Creation and destruction

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::~CFrameWnd()
{
    // If the window still exists, its children end only after this.
    SetActiveView(nullptr, FALSE);
    for (CControlBar* pBar : m_listControlBars)
        pBar->m_pDockSite = nullptr;
}

BOOL CFrameWnd::CreateFrame(DWORD dwExStyle, LPCWSTR pszClassName, LPCWSTR pszTitle, DWORD dwStyle, const RECT& rect,
                            CWnd* pParentWnd, HMENU hMenuOrID, CCreateContext* pContext)
{
    m_strTitle = CString(pszTitle ? pszTitle : L"");
    const CString strTitle = m_strTitle; // PreCreateWindow may change the member
    const int nWidth = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
    const int nHeight = rect.top == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
    return CreateEx(dwExStyle, pszClassName, strTitle, dwStyle, rect.left, rect.top, nWidth, nHeight,
                    HandleOf(pParentWnd), hMenuOrID, pContext);
}

BOOL CFrameWnd::Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCWSTR pszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    const HMENU hMenu = pszMenuName ? LoadMenuFromChain(pszMenuName) : nullptr;
    if (pszMenuName && !hMenu)
    {
        PostNcDestroy();
        return FALSE;
    }
    if (CreateFrame(dwExStyle, pszClassName, pszWindowName, dwStyle, rect, pParentWnd, hMenu, pContext))
        return TRUE;

    // A window that got far enough has taken its menu with it.
    if (::IsMenu(hMenu))
        ::DestroyMenu(hMenu);
    return FALSE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const LPCWSTR pszName = MAKEINTRESOURCEW(nIDResource);
    if (CString strNames; strNames.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strNames, 0);

    const bool bHasMenu = ::FindResourceW(AfxFindResourceHandle(pszName, RT_MENU), pszName, RT_MENU);
    if (!Create(FrameClass(AfxGetApp()->LoadIcon(nIDResource)), m_strTitle, dwDefaultStyle, rectDefault, pParentWnd,
                bHasMenu ? pszName : nullptr, 0, pContext))
        return FALSE;

    LoadAccelTable(pszName);
    // Whoever passes a context has more to set up, and sends the message when that is done.
    if (!pContext)
        SendInitialUpdate();
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCWSTR pszResourceName)
{
    m_hAccelTable = ::LoadAcceleratorsW(AfxFindResourceHandle(pszResourceName, RT_ACCELERATOR), pszResourceName);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = FrameClass(nullptr);
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1 ||
        !OnCreateClient(pCreate, static_cast<CCreateContext*>(pCreate->lpCreateParams)))
        return -1;

    // A derived frame makes its status bar only after this returns, so the text waits for idle time.
    m_nIdleFlags |= idleMessage;
    RecalcLayout();
    return 0;
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

// ---- Layout

void CFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_bInRecalcLayout || !m_hWnd)
        return;

    const WindowWatch watch(*this);
    m_bInRecalcLayout = TRUE;
    const bool bTellHook = bNotify || (m_nIdleFlags & idleNotify);
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    if (bTellHook && m_pNotifyHook)
        m_pNotifyHook->OnRecalcLayout();

    if (GetStyle() & FWS_SNAPTOBARS)
        SnapToBars();
    else
        RepositionBars(0, kLastChildID, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    if (watch.IsAlive())
        m_bInRecalcLayout = FALSE;
}

void CFrameWnd::SnapToBars()
{
    const CRect rcUnlimited(0, 0, CControlBar::UNLIMITED_LENGTH, CControlBar::UNLIMITED_LENGTH);
    CRect rcBars = rcUnlimited;
    RepositionBars(0, kLastChildID, AFX_IDW_PANE_FIRST, reposQuery, &rcBars, &rcUnlimited, FALSE);
    RepositionBars(0, kLastChildID, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, &rcBars);
    CalcWindowRect(&rcBars);
    SetWindowPos(nullptr, 0, 0, rcBars.Width(), rcBars.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    const WindowWatch watch(*this);
    if (m_nIdleFlags & idleMessage)
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    if ((m_nIdleFlags & idleLayout) && !IsIconic())
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
    if (watch.IsAlive() && m_nShowDelay != -1)
        ShowWindow(std::exchange(m_nShowDelay, -1));
    if (watch.IsAlive())
        UpdateMenuBarItems();
    return 0;
}

// ---- Commands

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    const WindowWatch watch(*this);
    if (CWnd::PreTranslateMessage(pMsg) || !watch.IsAlive())
        return TRUE;
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    return bKey && m_hAccelTable && IsWindowEnabled() && ::TranslateAcceleratorW(m_hWnd, m_hAccelTable, pMsg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return RouteWithinFrame(nID, nCode, pExtra, pHandlerInfo) ||
           AfxGetApp()->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Activation

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);

    constexpr std::array STAYS_BEHIND{SW_HIDE, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_SHOWNA, SW_SHOWNOACTIVATE};
    if (std::ranges::count(STAYS_BEHIND, nCmdShow) == 0)
        ::BringWindowToTop(::GetLastActivePopup(m_hWnd));
}

HWND CFrameWnd::ActivationLeader(HWND hWnd)
{
    for (;;)
    {
        const CFrameWnd* pFrame = FrameFromHandle(hWnd);
        const HWND hOwner = pFrame && pFrame->SharesActivation() ? ::GetWindow(hWnd, GW_OWNER) : nullptr;
        if (!hOwner)
            return hWnd;
        hWnd = hOwner;
    }
}

void CFrameWnd::SynchroniseCaptions(HWND hActive)
{
    const HWND hLeader = ActivationLeader(m_hWnd);
    const bool bActive = hActive && ActivationLeader(hActive) == hLeader;
    std::vector<HWND> family = TopLevelWindowsOfThread();
    std::erase_if(family, [&](HWND hWnd) { return ActivationLeader(hWnd) != hLeader; });

    // A frame on its own is left to Windows.
    if (family.size() < 2 && !m_bStayActive)
        return;
    for (const HWND hWnd : family)
    {
        if (CFrameWnd* pFrame = FrameFromHandle(hWnd))
            pFrame->m_bStayActive = bActive;
        ::SendMessageW(hWnd, WM_NCACTIVATE, bActive, 0);
    }
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimised)
{
    if (!(GetStyle() & WS_CHILD))
        SynchroniseCaptions(nState == WA_INACTIVE ? HandleOf(pWndOther) : m_hWnd);
    CWnd::OnActivate(nState, pWndOther, bMinimised);
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive)
{
    // This comes before it is known which window is next. Staying active until then keeps the caption from flickering.
    DefWindowProc(WM_NCACTIVATE, bActive || m_bStayActive, GetCurrentMessage()->lParam);
    return TRUE;
}

void CFrameWnd::OnEnable(BOOL bEnable)
{
    const HWND hFrame = m_hWnd;
    CWnd::OnEnable(bEnable);
    for (const HWND hWnd : TopLevelWindowsOfThread())
    {
        CFrameWnd* pOwned = ::GetWindow(hWnd, GW_OWNER) == hFrame ? FrameFromHandle(hWnd) : nullptr;
        if (pOwned && (bEnable ? pOwned->m_bDisabledWithOwner : pOwned->IsWindowEnabled()))
        {
            pOwned->m_bDisabledWithOwner = !bEnable;
            pOwned->EnableWindow(bEnable);
        }
    }
}
