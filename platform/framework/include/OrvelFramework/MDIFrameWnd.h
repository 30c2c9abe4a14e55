#pragma once

#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/Menu.h>

class CMDIChildWnd;

#define ON_WM_MDIACTIVATE()                                                                                            \
    ORVEL_ON_WM(WM_MDIACTIVATE, Consume<void(BOOL, CWnd*, CWnd*)>, OnMDIActivate,                                      \
                reinterpret_cast<HWND>(call.lParam) == CWnd::GetCurrentMessage()->hwnd, Window(call.lParam),           \
                Window(call.wParam))

/// A main frame whose central pane holds a CMDIChildWnd for each document. It shows the menu of the active child, and
/// carries out the ID_WINDOW_ commands. The pop-up that holds those also lists the children.
class ORVELFRAMEWORK_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)

public:
    /// Null when there is none.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximised = nullptr) const;
    void MDIActivate(const CWnd* pChild) const;
    /// The active child, or else this frame.
    CFrameWnd* GetActiveFrame() override;

    /// Shows the given menu, or else that of the active child, or else the frame's own.
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    /// Puts up a menu, which stays the caller's; null stands for the frame's own.
    void MDISetMenu(HMENU hMenu);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Commands go to the active child's view, document and frame, then to this frame and the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnArrangeChildren(UINT nID);
    void OnUpdateWindowCommand(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    HMENU m_hMenuDefault = nullptr;
};

/// A frame inside a CMDIFrameWnd. Its menu is shown by that frame while it is the active child.
class ORVELFRAMEWORK_API CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    /// The parent is a CMDIFrameWnd, by default the main window. After FALSE the object is gone.
    BOOL Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR pszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr) override;
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const;
    /// By default the child is maximised if the active one is.
    void ActivateFrame(int nCmdShow = -1) override;
    /// Has the main frame show the right menu, now that this child has become active, or `pActivateWnd` in its place.
    virtual void OnUpdateFrameMenu(BOOL bActivate, CWnd* pActivateWnd, HMENU hMenuAlt);
    CWnd* GetMessageBar() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CString GetTitleWith(const CString& strDocument) const override { return strDocument; }

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    DECLARE_MESSAGE_MAP()

private:
    CMenu m_menu;
    CCreateContext* m_pContext = nullptr; ///< Only during creation.
};
