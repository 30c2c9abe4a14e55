#include <OrvelUI/bars/frames/GAXFrameWnd.h>

#include <OrvelUI/bars/core/GAXDockBar.h>
#include <OrvelUI/bars/core/GAXMiniDockFrameWnd.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/WindowMessages.h>

IMPLEMENT_DYNCREATE(GAXFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(GAXFrameWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_THEMECHANGED()
    ON_WM_MOUSEWHEEL()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

void GAXFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    if (!m_pFloatingFrameClass)
        m_pFloatingFrameClass = RUNTIME_CLASS(GAXMiniDockFrameWnd);
    CFrameWnd::EnableDocking(dwDockStyle);
}

CDockBar* GAXFrameWnd::NewDockBar() const
{
    return new GAXDockBar;
}

BOOL GAXFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    m_strTitle = KTVersionString(m_strTitle);
    cs.lpszName = m_strTitle;
    return CFrameWnd::PreCreateWindow(cs);
}

void GAXFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CFrameWnd::GetMessageString(nID, rMessage);
    rMessage = KTVersionString(rMessage);
}

LRESULT GAXFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MENUCHAR)
        return GAXMenuMgr::Instance()->MenuChar(wParam, lParam);
    const bool bSystemMenu = HIWORD(lParam) != 0;
    if (message != WM_INITMENUPOPUP || bSystemMenu)
        return CFrameWnd::WindowProc(message, wParam, lParam);

    // Before and after the update handlers, which may add, remove or retitle items.
    GAXMenuMgr& menus = *GAXMenuMgr::Instance();
    menus.InitMenuPopup(wParam, lParam, FALSE);
    const LRESULT result = CFrameWnd::WindowProc(message, wParam, lParam);
    menus.InitMenuPopup(wParam, lParam, TRUE);
    return result;
}

int GAXFrameWnd::OnCreate(LPCREATESTRUCT pCreate)
{
    return CFrameWnd::OnCreate(pCreate);
}

void GAXFrameWnd::OnDestroy() {}

LRESULT GAXFrameWnd::OnThemeChanged()
{
    GAXThemeManager::Instance().DeleteCache();
    return 0;
}

BOOL GAXFrameWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    return GAXMouseWheel::Instance().HandleMessage(nFlags, zDelta, pt, *this);
}

void GAXFrameWnd::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem)
{
    if (!GAXMenuMgr::Instance()->OnDrawItem(nIDCtl, pItem))
        CFrameWnd::OnDrawItem(nIDCtl, pItem);
}

void GAXFrameWnd::OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem)
{
    if (!GAXMenuMgr::Instance()->OnMeasureItem(nIDCtl, pItem))
        CFrameWnd::OnMeasureItem(nIDCtl, pItem);
}
