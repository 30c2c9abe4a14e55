#include <OrvelFramework/MDIFrameWnd.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Document.h>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnArrangeChildren)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateWindowCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

namespace
{
/// The pop-up of a menu bar that holds a window command, or null.
HMENU WindowMenuOf(HMENU hMenuBar)
{
    for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; --i)
    {
        const HMENU hPopup = ::GetSubMenu(hMenuBar, i);
        for (int j = 0; hPopup && j < ::GetMenuItemCount(hPopup); ++j)
        {
            if (const UINT nID = ::GetMenuItemID(hPopup, j); nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_TILE_VERT)
                return hPopup;
        }
    }
    return nullptr;
}
} // namespace

// ---- The main frame

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT /*pCreate*/, CCreateContext* /*pContext*/)
{
    constexpr DWORD STYLE =
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | MDIS_ALLCHILDSTYLES;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    CLIENTCREATESTRUCT client{WindowMenuOf(m_hMenuDefault), AFX_IDM_FIRST_MDICHILD};
    m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr, STYLE, 0, 0, 0, 0, m_hWnd,
                                        reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient != nullptr;
}

void CMDIFrameWnd::OnDestroy()
{
    // The window takes the menu that it shows with it, which must be its own.
    MDISetMenu(nullptr);
    m_hWndMDIClient = nullptr;
    CFrameWnd::OnDestroy();
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnSize(UINT nType, int /*cx*/, int /*cy*/)
{
    // The default processing would stretch the client window over the bars.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximised) const
{
    const auto hChild =
        reinterpret_cast<HWND>(m_hWndMDIClient ? ::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) : 0);
    if (pbMaximised)
        *pbMaximised = ::IsZoomed(hChild);
    return dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(hChild));
}

void CMDIFrameWnd::MDIActivate(const CWnd* pChild) const
{
    ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(HandleOf(pChild)), 0);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CFrameWnd* pChild = MDIGetActive();
    return pChild ? pChild : this;
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    if (CMDIChildWnd* pChild = MDIGetActive())
        pChild->OnUpdateFrameMenu(TRUE, pChild, hMenuAlt);
    else
        MDISetMenu(hMenuAlt);
}

void CMDIFrameWnd::MDISetMenu(HMENU hMenu)
{
    if (!hMenu)
        hMenu = m_hMenuDefault;
    if (!m_hWndMDIClient || hMenu == ::GetMenu(m_hWnd))
        return;

    // The client window takes null to mean no change.
    if (hMenu)
        ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(hMenu),
                       reinterpret_cast<LPARAM>(WindowMenuOf(hMenu)));
    else
        ::SetMenu(m_hWnd, nullptr);
    DrawMenuBar();
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    const bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && IsWindowEnabled();

    // A key that was pressed inside the child has come by way of it.
    CMDIChildWnd* pChild = bKey ? MDIGetActive() : nullptr;
    const bool bElsewhere = pChild && pMsg->hwnd != pChild->m_hWnd && !::IsChild(pChild->m_hWnd, pMsg->hwnd);
    if (bElsewhere && pChild->PreTranslateMessage(pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg) || (bKey && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg));
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)
                  : CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnArrangeChildren(UINT nID)
{
    if (nID == ID_WINDOW_ARRANGE)
        ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
    else if (nID == ID_WINDOW_CASCADE)
        ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
    else
        ::SendMessageW(m_hWndMDIClient, WM_MDITILE, nID == ID_WINDOW_TILE_HORZ ? MDITILE_HORIZONTAL : MDITILE_VERTICAL,
                       0);
}

void CMDIFrameWnd::OnUpdateWindowCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// ---- A child

BOOL CMDIChildWnd::Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, LPCWSTR pszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    const auto* pMain = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetThread()->m_pMainWnd);
    if (!pMain || !pMain->m_hWndMDIClient || (pszMenuName && !m_menu.LoadMenu(pszMenuName)))
    {
        PostNcDestroy();
        return FALSE;
    }
    m_pContext = pContext;
    return CreateFrame(dwExStyle | WS_EX_MDICHILD, pszClassName, pszWindowName,
                       dwStyle | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, FromHandle(pMain->m_hWndMDIClient),
                       nullptr, nullptr);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    // Windows has put a record of its own where the context belongs.
    CREATESTRUCT create = *pCreate;
    create.lpCreateParams = std::exchange(m_pContext, nullptr);
    return CFrameWnd::OnCreate(&create);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return TRUE;
}

void CMDIChildWnd::OnDestroy()
{
    if (CMDIFrameWnd* pMain = GetMDIFrame(); pMain && m_menu.m_hMenu && ::GetMenu(pMain->m_hWnd) == m_menu.m_hMenu)
        pMain->MDISetMenu(nullptr);
    CFrameWnd::OnDestroy();
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParentFrame());
}

CWnd* CMDIChildWnd::GetMessageBar()
{
    CMDIFrameWnd* pMain = GetMDIFrame();
    return pMain ? pMain->GetMessageBar() : nullptr;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    const CMDIFrameWnd* pMain = GetMDIFrame();
    BOOL bMaximised = FALSE;
    pMain->MDIGetActive(&bMaximised);
    if (nCmdShow == -1 && bMaximised)
        nCmdShow = SW_SHOWMAXIMIZED;
    CFrameWnd::ActivateFrame(nCmdShow);
    if (nCmdShow == -1 || nCmdShow == SW_SHOWMAXIMIZED)
        pMain->MDIActivate(this);

    // Only children that show are listed in the window menu.
    ::SendMessageW(pMain->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* /*pDeactivateWnd*/)
{
    if (CView* pView = GetActiveView())
        pView->OnActivateView(bActivate, pView, pView);
    OnUpdateFrameMenu(bActivate, pActivateWnd, nullptr);
}

void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIFrameWnd* pMain = GetMDIFrame();
    if (pMain && bActivate)
        pMain->MDISetMenu(hMenuAlt ? hMenuAlt : m_menu.m_hMenu);
    else if (pMain && !pActivateWnd)
        pMain->MDISetMenu(nullptr);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The main frame's own override would start again with the active child.
    CMDIFrameWnd* pMain = GetMDIFrame();
    return RouteWithinFrame(nID, nCode, pExtra, pHandlerInfo) ||
           (pMain && pMain->CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
}
