#pragma once

#include <OrvelFramework/CmdTarget.h>
#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/FaultSafeScope.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelFramework/String.h>
#include <OrvelFramework/WindowMessages.h>

#include <memory>

class CDataExchange;
class CFont;
class CFrameWnd;
class CRgn;
struct CCreateContext;

// Windows defines these as macros with other arguments than CWnd's operations take.
#undef GetNextWindow
#undef SubclassWindow

inline HWND GetNextWindow(HWND hWnd, UINT nDirection)
{
    return ::GetWindow(hWnd, nDirection);
}

/// Flags for OnToolHitTest, which the tooltip control never sees: the tool is no button; its tip shows also while the
/// window is inactive.
inline constexpr UINT TTF_NOTBUTTON = 0x80000000;
inline constexpr UINT TTF_ALWAYSTIP = 0x40000000;

/// Flags of RunModalLoop: send the owner no WM_ENTERIDLE; send the window no WM_KICKIDLE; show it when first idle.
inline constexpr DWORD MLF_NOIDLEMSG = 0x1;
inline constexpr DWORD MLF_NOKICKIDLE = 0x2;
inline constexpr DWORD MLF_SHOWONIDLE = 0x4;

/// The layout in progress, which WM_SIZEPARENT hands from bar to bar.
struct AFX_SIZEPARENTPARAMS
{
    HDWP hDWP;      ///< Null when the layout is only worked out.
    RECT rect;      ///< What is left of the client area. Each bar takes its share off.
    SIZE sizeTotal; ///< What the bars need together. Each bar adds its own.
    BOOL bStretch;  ///< Whether bars fill the length of their side.
};

/// A window as an object. Derive from it, give the class a message map, and Create the window or subclass an existing
/// one. Operations named like a Win32 function do what that function does.
///
/// A CWnd* that an operation answers is the window's own object if it has one, and else a temporary that lives until
/// the thread is idle: keep the handle, not the pointer. A handler may delete its own object.
class ORVELFRAMEWORK_API CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd() = default;
    /// Destroys the window if it is attached to this object. Handlers of derived classes no longer run by then.
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    /// For a pointer that may be null, use HandleOf.
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // ---- Objects and handles

    static CWnd* FromHandle(HWND hWnd);
    /// The object attached to the window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);

    /// Makes this the window's object without taking its messages. Fails when either of them is attached already.
    BOOL Attach(HWND hWnd);
    /// Leaves the window alive, with the procedure that it had before.
    HWND Detach();

    /// Attaches, calls PreSubclassWindow, and from then on sees the window's messages first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow() { return Detach(); }

    /// Dialogs here host no embedded controls, so there is nothing to do.
    void AttachControlSite(CWnd*, UINT = 0) {}

    // ---- Creation and destruction

    /// Creates a child window. A null class name gives a class with double clicks, the arrow and no background.
    virtual BOOL Create(LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, UINT nID, LPVOID pParam = nullptr);
    /// Every creation ends here. After a failure PostNcDestroy has run, unless the object had a window already.
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR pszClassName, LPCTSTR pszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU hMenuOrID, LPVOID pParam = nullptr);
    virtual BOOL DestroyWindow();

    /// May change what is about to be created; FALSE fails the creation. The base supplies the default class.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    /// Runs once the object has its handle and before it sees a message, for created and subclassed windows alike.
    virtual void PreSubclassWindow() {}

    // ---- Messages

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    /// Sends to the children, and with `bDeep` to theirs; with `bOnlyPermanent` only to those that have an object.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPermanent = FALSE) const;
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nMilliseconds, TIMERPROC pfnTimer = nullptr)
    {
        return m_hWnd ? ::SetTimer(m_hWnd, nIDEvent, nMilliseconds, pfnTimer) : 0;
    }
    BOOL KillTimer(UINT_PTR nIDEvent) { return m_hWnd && ::KillTimer(m_hWnd, nIDEvent); }

    /// The message that this thread's innermost window procedure is handling.
    static const MSG* GetCurrentMessage();

    /// Sees each queued message for this window or a descendant before it is dispatched; TRUE consumes it. The base
    /// feeds the automatic tooltips.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    /// Calls PreTranslateMessage from the message's window up through parents and the owners of pop-ups, as far as
    /// `hWndStop`, until one consumes it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    /// IsDialogMessage for keyboard and mouse messages only.
    BOOL PreTranslateInput(MSG* pMsg);
    BOOL IsDialogMessage(MSG* pMsg) { return ::IsDialogMessage(m_hWnd, pMsg); }

    /// Is offered what this control sends its parent: commands, notifications, scrolls, colour requests and owner
    /// drawing. TRUE keeps it from the parent. The base runs the map's reflection entries. `pResult` is never null.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// OnChildNotify with the current message.
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);

    /// Pumps messages and does idle work until EndModalLoop, the end of the window or WM_QUIT, which is posted again.
    /// Answers `m_nModalResult`, or -1 if the window went before there was one. Takes the MLF_ flags.
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal() { return m_pnLoopResult != nullptr; }
    virtual void EndModalLoop(int nResult);

    // ---- Family

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* pParent);
    /// The window that this one reports to: the one given to SetOwner, else the parent.
    CWnd* GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
    void SetOwner(const CWnd* pOwner) { m_hWndOwner = pOwner ? pOwner->m_hWnd : nullptr; }
    /// The nearest window, this one included, that is not a child.
    CWnd* GetParentOwner() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
    /// The end of the chain of parents and owners, which may be this window.
    CWnd* GetTopLevelParent() const;
    /// Whether the foreground window belongs to the same top-level parent.
    BOOL IsTopParentActive() const;
    void ActivateTopParent();

    virtual BOOL IsFrameWnd() const { return FALSE; }
    /// The nearest frame among the parents and the owners of pop-ups, or null.
    CFrameWnd* GetParentFrame() const;
    /// The outermost such frame, which may be this window, or null.
    CFrameWnd* GetTopLevelFrame() const;

    CWnd* GetWindow(UINT nRelation) const { return FromHandle(::GetWindow(m_hWnd, nRelation)); }
    CWnd* GetNextWindow(UINT nDirection = GW_HWNDNEXT) const { return GetWindow(nDirection); }
    CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
    CWnd* GetLastActivePopup() const { return FromHandle(::GetLastActivePopup(m_hWnd)); }
    /// The descendant with that identifier, children before grandchildren; with `bOnlyPermanent` one that has an
    /// object.
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPermanent = FALSE) const;
    BOOL IsChild(const CWnd* pWnd) const { return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd); }
    CWnd* ChildWindowFromPoint(POINT pt) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, pt)); }
    CWnd* ChildWindowFromPoint(POINT pt, UINT nFlags) const
    {
        return FromHandle(::ChildWindowFromPointEx(m_hWnd, pt, nFlags));
    }
    static CWnd* WindowFromPoint(POINT ptScreen) { return FromHandle(::WindowFromPoint(ptScreen)); }
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

    // ---- Style, text and font

    DWORD GetStyle() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return ::GetWindowLong(m_hWnd, GWL_EXSTYLE); }
    /// Answer whether a bit changed; if none did, they do nothing. `nFlags`, such as SWP_FRAMECHANGED, are for a
    /// SetWindowPos that neither moves nor sizes.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID)); }

    void SetWindowText(LPCTSTR pszText) { ::SetWindowText(m_hWnd, pszText); }
    CString GetWindowText() const;
    void GetWindowText(CString& text) const { text = GetWindowText(); }
    int GetWindowText(LPTSTR pszText, int nCapacity) const { return ::GetWindowText(m_hWnd, pszText, nCapacity); }
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

    /// The font stays the caller's.
    void SetFont(const CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBig)
    {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBig, reinterpret_cast<LPARAM>(hIcon)));
    }
    HICON GetIcon(BOOL bBig) const { return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBig)); }

    /// Null for a child window.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetSystemMenu(BOOL bRevert) const;
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

    // ---- Size and position

    /// Places in the stacking order for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    /// Without a window the rectangles are empty.
    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    void GetClientRect(LPRECT pRect) const { *pRect = GetClientRect(); }
    void GetWindowRect(LPRECT pRect) const { *pRect = GetWindowRect(); }
    void ClientToScreen(LPPOINT pPoint) const { ::ClientToScreen(m_hWnd, pPoint); }
    void ScreenToClient(LPPOINT pPoint) const { ::ScreenToClient(m_hWnd, pPoint); }
    void ClientToScreen(LPRECT pRect) const { MapWindowPoints(nullptr, pRect); }
    void ScreenToClient(LPRECT pRect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(pRect), 2); }
    void MapWindowPoints(const CWnd* pTo, LPPOINT pPoints, UINT nCount) const
    {
        ::MapWindowPoints(m_hWnd, pTo ? pTo->m_hWnd : nullptr, pPoints, nCount);
    }
    void MapWindowPoints(const CWnd* pTo, LPRECT pRect) const
    {
        MapWindowPoints(pTo, reinterpret_cast<LPPOINT>(pRect), 2);
    }

    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT pRect, BOOL bRepaint = TRUE)
    {
        MoveWindow(pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top, bRepaint);
    }
    BOOL SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, pInsertAfter ? pInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
    }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* pPlacement);
    /// The window takes the region over.
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }
    int GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
    /// Centres a child in its parent, and another window over its owner (or the one given) within the work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    enum AdjustType
    {
        adjustBorder,  ///< The client edge counts as part of the client area.
        adjustOutside, ///< The client edge is added as well.
    };
    /// Grows a client rectangle into the window rectangle that it needs, without a menu bar.
    virtual void CalcWindowRect(LPRECT pClientRect, UINT nAdjustType = adjustBorder);

    enum RepositionFlags
    {
        reposDefault = 0,
        reposQuery = 1, ///< Moves nothing. `pRectParam` gets what is left, or without `bStretch` the bars' total size.
        reposExtra = 2, ///< `pRectParam` holds four margins to keep round the left-over window.
        reposNoPosLeftOver = 0x8000,
    };
    /// The highest identifier that a child window can have, so that a range from 0 to it takes in every child.
    static constexpr UINT kLastChildID = 0xFFFF;
    /// Lays out the client area (or `pRectClient`): each child with an identifier in the range is sent WM_SIZEPARENT
    /// and takes its share, and the child `nIDLeftOver` gets the rest.
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags = reposDefault,
                        LPRECT pRectParam = nullptr, LPCRECT pRectClient = nullptr, BOOL bStretch = TRUE);

    // ---- State

    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    void ShowOwnedPopups(BOOL bShow = TRUE) { ::ShowOwnedPopups(m_hWnd, bShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    static CWnd* GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }
    /// Without a caption, the application's name.
    int MessageBox(LPCTSTR pszText, LPCTSTR pszCaption = nullptr, UINT nType = MB_OK);

    // ---- Painting. Without a window these do nothing, where Windows would take null for the whole desktop.

    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    BOOL InvalidateRect(LPCRECT pRect, BOOL bErase = TRUE) { return m_hWnd && ::InvalidateRect(m_hWnd, pRect, bErase); }
    BOOL InvalidateRgn(const CRgn* pRgn, BOOL bErase = TRUE);
    BOOL ValidateRect(LPCRECT pRect) { return m_hWnd && ::ValidateRect(m_hWnd, pRect); }
    BOOL UpdateWindow() { return m_hWnd && ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(LPCRECT pRect = nullptr, const CRgn* pRgn = nullptr,
                      UINT nFlags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(LPRECT pRect, BOOL bErase = FALSE) { return ::GetUpdateRect(m_hWnd, pRect, bErase); }
    void SetRedraw(BOOL bRedraw = TRUE) { SendMessage(WM_SETREDRAW, bRedraw); }
    BOOL LockWindowUpdate() { return m_hWnd && ::LockWindowUpdate(m_hWnd); }
    void UnlockWindowUpdate() { ::LockWindowUpdate(nullptr); }
    BOOL SetLayeredWindowAttributes(COLORREF crKey, BYTE nAlpha, DWORD dwFlags)
    {
        return ::SetLayeredWindowAttributes(m_hWnd, crKey, nAlpha, dwFlags);
    }
    void Print(CDC* pDC, DWORD dwFlags) const;
    void PrintClient(CDC* pDC, DWORD dwFlags) const;

    /// Prefer CClientDC and CWindowDC, which give the context back themselves.
    CDC* GetDC();
    CDC* GetWindowDC();
    CDC* GetDCEx(const CRgn* pClip, DWORD dwFlags);
    int ReleaseDC(CDC* pDC);

    // ---- Scrolling

    /// A window whose bar (SB_HORZ, SB_VERT) is a control answers it here, and the operations below act on that.
    virtual CScrollBar* GetScrollBarCtrl(int /*nBar*/) const { return nullptr; }
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT pnMin, LPINT pnMax) const;
    void SetScrollRange(int nBar, int nMin, int nMax, BOOL bRedraw = TRUE);
    /// These fill in the record's size.
    BOOL GetScrollInfo(int nBar, SCROLLINFO* pInfo, UINT nMask = SIF_ALL) const;
    BOOL SetScrollInfo(int nBar, SCROLLINFO* pInfo, BOOL bRedraw = TRUE);
    /// The highest position that the thumb can reach.
    int GetScrollLimit(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, nBar, bShow); }
    BOOL EnableScrollBar(int nBars, UINT nArrows = ESB_ENABLE_BOTH)
    {
        return ::EnableScrollBar(m_hWnd, nBars, nArrows);
    }
    void ScrollWindow(int dx, int dy, LPCRECT pRect = nullptr, LPCRECT pClip = nullptr)
    {
        ::ScrollWindow(m_hWnd, dx, dy, pRect, pClip);
    }
    int ScrollWindowEx(int dx, int dy, LPCRECT pRect, LPCRECT pClip, CRgn* pUpdate, LPRECT pRectUpdate, UINT nFlags);

    // ---- Child controls

    CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
    }
    void SetDlgItemText(int nID, LPCTSTR pszText) { ::SetDlgItemText(m_hWnd, nID, pszText); }
    int GetDlgItemText(int nID, CString& text) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
    UINT GetDlgItemInt(int nID, BOOL* pbValid = nullptr, BOOL bSigned = TRUE) const
    {
        return ::GetDlgItemInt(m_hWnd, nID, pbValid, bSigned);
    }
    void CheckDlgButton(int nID, UINT nCheck) { ::CheckDlgButton(m_hWnd, nID, nCheck); }
    UINT IsDlgButtonChecked(int nID) const { return ::IsDlgButtonChecked(m_hWnd, nID); }
    void CheckRadioButton(int nIDFirst, int nIDLast, int nID) { ::CheckRadioButton(m_hWnd, nIDFirst, nIDLast, nID); }
    /// The checked button of the range, or 0.
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;
    CWnd* GetNextDlgTabItem(const CWnd* pFrom, BOOL bPrevious = FALSE) const
    {
        return FromHandle(::GetNextDlgTabItem(m_hWnd, pFrom ? pFrom->m_hWnd : nullptr, bPrevious));
    }
    CWnd* GetNextDlgGroupItem(const CWnd* pFrom, BOOL bPrevious = FALSE) const
    {
        return FromHandle(::GetNextDlgGroupItem(m_hWnd, pFrom ? pFrom->m_hWnd : nullptr, bPrevious));
    }

    /// Runs DoDataExchange, from the controls to the members or the other way, and answers whether it got through.
    /// Meanwhile this window, and its controls' reflection entries, get no commands or notifications from the controls.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    /// Runs the update handlers of each child control: this window's own, else the target's. Only a button that exists
    /// to send a command is disabled for want of a handler.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    // ---- Automatic tooltips

    /// Has OnToolHitTest asked as the mouse moves over this window, and over descendants that have no tooltips of their
    /// own. It may be called before the window exists.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    /// Describes the tool at a client point in `pTI`, which may be null, and answers a number for it, or -1 for none.
    /// The text is LPSTR_TEXTCALLBACK, for a TTN_NEEDTEXT to the tool's window, or comes from AfxCopyToolTipText.
    /// The base makes each child window a tool.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
    /// The thread's tooltip control, or null. It exists while the framework calls OnToolHitTest.
    static CWnd* GetThreadToolTip();
    /// Takes the tip off the screen until the mouse moves again.
    static void CancelToolTips();
    /// What the base's PreTranslateMessage does for tooltips, for an override that does not call it.
    void FilterToolTipMessage(MSG* pMsg);

protected:
    /// Gets every message: tries OnWndMsg, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Finds and runs the message's handler, and answers whether that settled it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// A control's command goes to the control, then to OnCmdMsg; one from a menu or key goes there unless disabled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    /// A notification goes to the control, then to OnCmdMsg under the identifier of its `hwndFrom`.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    /// The procedure that the window would have without this object.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// DefWindowProc for the current message, with the arguments that it came with.
    LRESULT Default();

    /// The last call that an object gets for its window. An object that lives as long as its window deletes itself
    /// here.
    virtual void PostNcDestroy() {}
    /// Calls the DDX_ and DDV_ functions for UpdateData.
    virtual void DoDataExchange(CDataExchange*) {}

    /// Detaches the object and calls PostNcDestroy.
    void OnNcDestroy();

    // Windows tells only top-level windows of these changes, which therefore tell their descendants.
    void OnSysColorChange();
    void OnSettingChange(UINT nFlags, LPCTSTR pszSection);

    // These offer the message to the control or menu that it concerns, and then do the default processing. A handler
    // that does not call its base keeps it from them.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem);
    int OnCompareItem(int nIDCtl, COMPAREITEMSTRUCT* pItems);
    void OnDeleteItem(int nIDCtl, DELETEITEMSTRUCT* pItem);

    // The other handlers do the default processing, whatever arguments they are given.
    int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    BOOL OnNcCreate(CREATESTRUCT*) { return static_cast<BOOL>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnEnable(BOOL) { Default(); }
    void OnShowWindow(BOOL, UINT) { Default(); }
    void OnStyleChanged(int, STYLESTRUCT*) { Default(); }
    void OnParentNotify(UINT, LPARAM) { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    BOOL OnQueryEndSession() { return static_cast<BOOL>(Default()); }
    void OnEndSession(BOOL) { Default(); }

    void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    void OnActivateApp(BOOL, DWORD) { Default(); }
    BOOL OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
    int OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnCancelMode() { Default(); }
    void OnCaptureChanged(CWnd*) { Default(); }

    void OnSize(UINT, int, int) { Default(); }
    void OnMove(int, int) { Default(); }
    void OnSizing(UINT, RECT*) { Default(); }
    void OnMoving(UINT, RECT*) { Default(); }
    void OnEnterSizeMove() { Default(); }
    void OnExitSizeMove() { Default(); }
    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    void OnWindowPosChanging(WINDOWPOS*) { Default(); }
    void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }

    void OnPaint() { Default(); }
    void OnNcPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    BOOL OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
    void OnPaletteChanged(CWnd*) { Default(); }

    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnMouseHover(UINT, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnRButtonDblClk(UINT, CPoint) { Default(); }
    void OnMButtonDown(UINT, CPoint) { Default(); }
    void OnMButtonUp(UINT, CPoint) { Default(); }
    void OnMButtonDblClk(UINT, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnContextMenu(CWnd*, CPoint) { Default(); }
    LRESULT OnNcHitTest(CPoint) { return Default(); }
    void OnNcMouseMove(UINT, CPoint) { Default(); }
    void OnNcMouseLeave() { Default(); }
    void OnNcLButtonDown(UINT, CPoint) { Default(); }
    void OnNcLButtonUp(UINT, CPoint) { Default(); }
    void OnNcLButtonDblClk(UINT, CPoint) { Default(); }
    void OnNcRButtonDown(UINT, CPoint) { Default(); }
    void OnNcRButtonUp(UINT, CPoint) { Default(); }

    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKeyUp(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
    void OnSysKeyUp(UINT, UINT, UINT) { Default(); }
    void OnSysChar(UINT, UINT, UINT) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    BOOL OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }

    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnInitMenu(CMenu*) { Default(); }
    void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
    void OnMenuSelect(UINT, UINT, HMENU) { Default(); }
    LRESULT OnMenuChar(UINT, UINT, CMenu*) { return Default(); }
    void OnEnterMenuLoop(BOOL) { Default(); }
    void OnExitMenuLoop(BOOL) { Default(); }
    void OnEnterIdle(UINT, CWnd*) { Default(); }

    LRESULT OnThemeChanged() { return Default(); }
    BOOL OnDeviceChange(UINT, DWORD_PTR) { return static_cast<BOOL>(Default()); }
    void OnDropFiles(HDROP) { Default(); }

    int m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()

private:
    friend class ObjectWatch;
    friend class WindowCreation;
    friend class WindowWatch;
    friend struct WindowProcedure;

    explicit CWnd(HWND hStackingPlace) : m_hWnd(hStackingPlace) {}

    void TakeMessages();
    void ReleaseMessages();
    void EndWindow();
    LRESULT OnAnyCtlColor(WPARAM wParam, LPARAM lParam);
    LRESULT ReflectOrDefault(HWND hControl);

    WNDPROC m_pfnSuper = nullptr;
    HWND m_hWndOwner = nullptr;
    mutable std::shared_ptr<bool> m_pAttached;    ///< Shared with the watches; made by the first of them.
    mutable std::shared_ptr<bool> m_pObjectAlive; ///< Shared with the object watches; made by the first of them.
    int* m_pnLoopResult = nullptr; ///< Where the running modal loop, which may outlive this, has its result.
    bool m_bToolTips = false;
};

/// The handle of a window that may be missing.
inline HWND HandleOf(const CWnd* pWnd)
{
    return pWnd ? pWnd->m_hWnd : nullptr;
}

/// Tells a handler whether its window outlived a call that may run any code. If it did, so did its object.
///
///     const WindowWatch watch(*this);
///     GetOwner()->SendMessage(WM_COMMAND, nID);
///     if (!watch.IsAlive())
///         return;
class ORVELFRAMEWORK_API WindowWatch
{
public:
    explicit WindowWatch(const CWnd& wnd);

    /// False once the window is destroyed, or its object detached or deleted; also when there never was a window.
    bool IsAlive() const { return m_pAttached ? *m_pAttached : ::IsWindow(m_hWnd); }

private:
    HWND m_hWnd;
    std::shared_ptr<const bool> m_pAttached;
};

/// While it lives, the next window that this thread creates is subclassed by the object before its first message. For
/// windows that a system function makes, such as dialogs. Creations nest: the innermost one that still waits takes the
/// window. One may end out of order, as the record of a property page on the heap does.
class ORVELFRAMEWORK_API WindowCreation : private FaultSafeScope
{
public:
    explicit WindowCreation(CWnd& wnd);
    ~WindowCreation();
    WindowCreation(const WindowCreation&) = delete;
    WindowCreation& operator=(const WindowCreation&) = delete;

    /// Whether a window came to be attached. If so its end calls PostNcDestroy, and the object may be gone already.
    bool WasAttached() const { return m_hWnd != nullptr; }

    /// Call it when the creation has failed: sees to it that PostNcDestroy has run, and only once.
    void Fail();

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);
    void StopWaiting();
    void OnEnd() override;

    CWnd* m_pWnd;
    HWND m_hWnd = nullptr;
    HHOOK m_hHook;
    WindowCreation* m_pOuter;
};

/// Puts the thread's current message back at the end of a scope. Only code that leaves nested window procedures without
/// unwinding, as a guard against faults does, needs it.
class ORVELFRAMEWORK_API ScopedCurrentMessage
{
public:
    ScopedCurrentMessage();
    ~ScopedCurrentMessage();
    ScopedCurrentMessage(const ScopedCurrentMessage&) = delete;
    ScopedCurrentMessage& operator=(const ScopedCurrentMessage&) = delete;

private:
    MSG m_message;
    bool m_bReplayed;
};

/// The procedure of every window that has been created through an object or subclassed by one.
ORVELFRAMEWORK_API LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

/// The name of a window class with these attributes, valid for the rest of the process. Throws the resource exception.
ORVELFRAMEWORK_API LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                                               HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
/// Registers a class unless its module has one of that name. CreateEx looks among the application's classes.
ORVELFRAMEWORK_API BOOL AfxRegisterClass(const WNDCLASS* pClass);

/// Moves a child to a rectangle in its parent's client area, unless it is there: as part of a layout (not at all if
/// that is only worked out), or at once when `pLayout` is null.
ORVELFRAMEWORK_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* pLayout, HWND hWnd, LPCRECT pRect);

/// Sets a window's text unless it has that text, which saves a flicker and a change notification.
ORVELFRAMEWORK_API void AfxSetWindowText(HWND hWnd, LPCTSTR pszText);

/// A copy of a text for the TOOLINFO of OnToolHitTest. The framework frees it, with `free`.
ORVELFRAMEWORK_API LPTSTR AfxCopyToolTipText(LPCTSTR pszText);
