#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/MDIFrameWnd.h>

/// The multiple-document main frame of the library: bars dock and float as in GAXFrameWnd, and its menu bar and
/// pop-ups are owner-drawn by the menu manager.
class ORVELUI_API GAXMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(GAXMDIFrameWnd)

public:
    /// Also makes GAXMiniDockFrameWnd the floating frame, unless the host has named one.
    void EnableDocking(DWORD dwDockStyle) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    /// Records the items of the frame's menu bar as menu-bar items and makes them owner-drawn.
    void UpdateMenuBar();

protected:
    CDockBar* NewDockBar() const override;

    /// For a derived frame to enter in its map: also converts the menu bar. -1 when creation fails.
    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    void OnDestroy();
    /// Destroys the dock bars, which take their bars with them, floating ones with their frames; then the bars that
    /// lie in no dock bar.
    void DestroyDockBars();

    DECLARE_MESSAGE_MAP()
};

/// A child frame of a GAXMDIFrameWnd. While it becomes active, the main frame's new menu bar is made owner-drawn.
class ORVELUI_API GAXChildWnd : public CMDIChildWnd
{
    DECLARE_DYNCREATE(GAXChildWnd)

public:
    void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt) override;

protected:
    /// For a derived frame to enter in its map.
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    /// For a derived frame to enter in its map: the menu manager draws the item.
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);

    /// True only while OnMDIActivate runs.
    BOOL m_bInMDIActivate = FALSE;

    DECLARE_MESSAGE_MAP()
};
