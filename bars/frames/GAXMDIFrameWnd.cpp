#include <OrvelUI/bars/frames/GAXMDIFrameWnd.h>

#include <OrvelUI/bars/core/GAXDockBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/WindowMessages.h>

#include <vector>

IMPLEMENT_DYNCREATE(GAXMDIFrameWnd, CMDIFrameWnd)
IMPLEMENT_DYNCREATE(GAXChildWnd, CMDIChildWnd)

BEGIN_MESSAGE_MAP(GAXMDIFrameWnd, CMDIFrameWnd)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUCHAR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// Its handlers OnMDIActivate and OnDrawItem are for derived frames to enter; WM_CREATE and WM_MENUCHAR go to the
// framework's child frame.
BEGIN_MESSAGE_MAP(GAXChildWnd, CMDIChildWnd)
END_MESSAGE_MAP()

void GAXMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    if (!m_pFloatingFrameClass)
        m_pFloatingFrameClass = RUNTIME_CLASS(GAXMiniDockFrameWnd);
    CMDIFrameWnd::EnableDocking(dwDockStyle);
}

CDockBar* GAXMDIFrameWnd::NewDockBar() const
{
    return new GAXDockBar;
}

BOOL GAXMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_strTitle = KTVersionString(m_strTitle);
    cs.lpszName = m_strTitle;
    return CMDIFrameWnd::PreCreateWindow(cs);
}

void GAXMDIFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CMDIFrameWnd::GetMessageString(nID, rMessage);
    rMessage = KTVersionString(rMessage);
}

void GAXMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CMDIFrameWnd::OnUpdateFrameMenu(hMenuAlt);
}

void GAXMDIFrameWnd::UpdateMenuBar()
{
    GAXMenuMgr::Instance()->UpdateMenuBar(this);
}

int GAXMDIFrameWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CFrameWnd::OnCreate(pCreate) == -1)
        return -1;
    UpdateMenuBar();
    return 0;
}

void GAXMDIFrameWnd::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem)
{
    if (!GAXMenuMgr::Instance()->OnDrawItem(nIDCtl, pItem))
        CMDIFrameWnd::OnDrawItem(nIDCtl, pItem);
}

void GAXMDIFrameWnd::OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem)
{
    if (!GAXMenuMgr::Instance()->OnMeasureItem(nIDCtl, pItem))
        CMDIFrameWnd::OnMeasureItem(nIDCtl, pItem);
}

void GAXMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    // Before and after the update handlers, which may add, remove or retitle items.
    GAXMenuMgr& menus = *GAXMenuMgr::Instance();
    menus.InitMenuPopup(pPopupMenu, bSysMenu, FALSE);
    CMDIFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    menus.InitMenuPopup(pPopupMenu, bSysMenu, TRUE);
}

LRESULT GAXMDIFrameWnd::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu)
{
    return GAXMenuMgr::Instance()->OnMenuChar(nChar, nFlags, pMenu);
}

void GAXMDIFrameWnd::OnDestroy()
{
    DestroyDockBars();
    CMDIFrameWnd::OnDestroy();
}

void GAXMDIFrameWnd::DestroyDockBars()
{
    // Windows, not objects: a dock bar deletes itself with its window, and takes its bars with it.
    std::vector<HWND> dockBars;
    std::vector<HWND> looseBars;
    for (CControlBar* pBar : m_listControlBars)
    {
        if (const auto* pDockBar = dynamic_cast<CDockBar*>(pBar))
            dockBars.push_back(pDockBar->m_bFloating ? ::GetParent(pDockBar->m_hWnd) : pDockBar->m_hWnd);
        else if (!dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(::GetParent(pBar->m_hWnd))))
            looseBars.push_back(pBar->m_hWnd);
    }
    for (const std::vector<HWND>* pWindows : {&dockBars, &looseBars})
    {
        for (const HWND hWnd : *pWindows)
        {
            if (::IsWindow(hWnd))
                ::DestroyWindow(hWnd);
        }
    }
}

void GAXChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    m_bInMDIActivate = TRUE;
    CMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    m_bInMDIActivate = FALSE;
}

void GAXChildWnd::OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt)
{
    CMDIChildWnd::OnUpdateFrameMenu(bActivate, pActivateWnd, hMenuAlt);
    if (m_bInMDIActivate)
        GAXMenuMgr::Instance()->UpdateMenuBar(GetMDIFrame());
}

void GAXChildWnd::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem)
{
    GAXMenuMgr::Instance()->OnDrawItem(nIDCtl, pItem);
}
