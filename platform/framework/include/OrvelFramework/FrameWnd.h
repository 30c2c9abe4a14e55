#pragma once

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/ControlBar.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelFramework/Wnd.h>

#include <functional>

class CDockState;
class CDocument;
class CFrameWnd;
class CMiniDockFrameWnd;
class CView;
struct CCreateContext;

/// A frame's window style: the frame takes the size that its bars ask for.
constexpr DWORD FWS_SNAPTOBARS = 0x2000;
/// A frame's window style: the title names the active document.
constexpr DWORD FWS_ADDTOTITLE = 0x8000;

/// Something outside a frame that follows its layout, such as the editor of an embedded object.
class CFrameHook
{
public:
    virtual void OnRecalcLayout() = 0;

protected:
    ~CFrameHook() = default;
};

/// A top-level window with a menu, accelerators and a status text, which lays out its bars round one central pane.
///
/// A frame lives on the heap and deletes itself when its window ends, also when the window could not be created.
class ORVELFRAMEWORK_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    ~CFrameWnd() override;

    /// Leaves position and size to Windows.
    static const CRect rectDefault;

    /// Work put off until idle time: the bits of m_nIdleFlags.
    enum IdleFlags : UINT
    {
        idleMessage = 0x1, ///< Show the idle status text.
        idleNotify = 0x4,  ///< Tell m_pNotifyHook of the next layout.
        idleLayout = 0x8,
    };

    /// The parent becomes the owner. The menu comes from the module chain.
    virtual BOOL Create(LPCWSTR pszClassName, LPCWSTR pszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR pszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    /// Creates the frame with the title (up to the first line break), menu, icon and accelerators that have the given
    /// identifier, as far as they exist, and sends WM_INITIALUPDATE to its descendants.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr,
                           CCreateContext* pContext = nullptr);
    BOOL LoadAccelTable(LPCWSTR pszResourceName);

    /// Shows the frame in front of the others; by default as it is, or restored if it is minimised.
    virtual void ActivateFrame(int nCmdShow = -1);

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCWSTR pszTitle) { m_strTitle = pszTitle; }

    /// Gives each bar its place and the rest, less m_rectBorder, to the pane AFX_IDW_PANE_FIRST. A call made during a
    /// layout does nothing. bNotify tells m_pNotifyHook.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    /// Asks for one layout at the next idle time.
    void DelayRecalcLayout(BOOL bNotify = TRUE) { m_nIdleFlags |= idleLayout | (bNotify ? UINT{idleNotify} : 0); }

    void SetMessageText(LPCWSTR pszText) { SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(pszText)); }
    void SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }
    /// The status text of a command: its string up to the first line break.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    /// The window whose text is the status text: the descendant AFX_IDW_STATUS_BAR, or null.
    virtual CWnd* GetMessageBar();

    // ---- Views and documents

    /// The view that gets the frame's commands and focus, and its document. Either may be null.
    CView* GetActiveView() const { return m_pViewActive; }
    virtual CDocument* GetActiveDocument() const;
    /// bNotify tells the old view and the new one.
    void SetActiveView(CView* pView, BOOL bNotify = TRUE);
    /// The frame that the user works in: this one, unless it holds others.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    /// Finishes a frame that was created with a context: activates its view, and sends WM_INITIALUPDATE.
    void InitialUpdateFrame(BOOL bMakeVisible);
    /// With FWS_ADDTOTITLE, names the active document in the title, with a number if it has several frames.
    virtual void OnUpdateFrameTitle();

    // ---- Control bars. Docking leaves the frame's layout to the next idle time.

    /// Makes the dock bars that are missing at these sides. Throws the resource exception.
    virtual void EnableDocking(DWORD dwDockStyle);
    /// The bar on m_listControlBars with that identifier, or null. Never finds one by 0.
    CControlBar* GetControlBar(UINT nID) const;
    /// Also shows or hides the bar's floating frame. With bDelay it all happens at the next idle time.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);

    /// Docks a bar at a screen rectangle, as CDockBar::DockControlBar does. With no dock bar named, it goes to the side
    /// that its style names, or else to the first that it may dock at. FALSE if there is no such dock bar.
    BOOL DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT pRect = nullptr);
    BOOL DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT pRect = nullptr);
    /// The same, but a floating bar returns to the place that it left, if that has been kept.
    BOOL ReDockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT pRect = nullptr);
    /// The alignment of the first dock bar that a screen rectangle touches and a dock style allows, or 0.
    DWORD CanDock(CRect rect, DWORD dwDockStyle, CDockBar** ppDockBar = nullptr) const;

    /// Floats a bar in a frame whose corner is at a screen point. A bar that floats alone in that orientation only
    /// moves. A new frame comes from `makeFrame`, or else from CreateFloatingFrame.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP,
                         const std::function<CMiniDockFrameWnd*(DWORD dwStyle)>& makeFrame = {});
    /// A hidden, empty frame of m_pFloatingFrameClass. Throws the resource exception.
    CMiniDockFrameWnd* CreateFloatingFrame(DWORD dwStyle);

    /// The arrangement of the bars. Setting it passes over bars that the frame does not have.
    void GetDockState(CDockState& state) const;
    void SetDockState(const CDockState& state);
    /// The same by way of the application's profile.
    void SaveBarState(LPCWSTR pszProfileName) const;
    void LoadBarState(LPCWSTR pszProfileName);

    BOOL IsFrameWnd() const override { return TRUE; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    /// Commands go to the active view and its document, then to the frame, then to the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    /// The bars that were created as children of this frame, wherever they are now, in the order of their creation.
    /// Dock bars are among them, also those of the floating frames.
    CList<CControlBar*> m_listControlBars;
    /// A creatable class derived from CMiniDockFrameWnd; null for that class itself.
    CRuntimeClass* m_pFloatingFrameClass = nullptr;
    /// Whether menu items that have no handler are greyed.
    BOOL m_bAutoMenuEnable = TRUE;
    HACCEL m_hAccelTable = nullptr;
    /// Margins kept free round the central pane.
    CRect m_rectBorder{0, 0, 0, 0};
    UINT m_nIdleFlags = 0;
    /// A ShowWindow command to carry out at the next idle time, after the layout; -1 for none.
    int m_nShowDelay = -1;
    CFrameHook* m_pNotifyHook = nullptr;
    /// Asked before the frame closes; FALSE keeps it open.
    BOOL(CALLBACK* m_lpfnCloseProc)(CFrameWnd* pFrame) = nullptr;

protected:
    /// What every kind of frame is created by. After FALSE the object is gone.
    BOOL CreateFrame(DWORD dwExStyle, LPCWSTR pszClassName, LPCWSTR pszTitle, DWORD dwStyle, const RECT& rect,
                     CWnd* pParentWnd, HMENU hMenuOrID, CCreateContext* pContext);
    /// Makes the windows inside the frame: by default the view that the context names. FALSE fails the creation.
    virtual BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext);
    void PostNcDestroy() override;
    /// A new dock bar without a window, for EnableDocking.
    virtual CDockBar* NewDockBar() const;
    /// Sends WM_INITIALUPDATE to the descendants, and to the bars that float.
    void SendInitialUpdate();
    /// Offers a command to the active view, its document and this frame.
    BOOL RouteWithinFrame(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    virtual CString GetTitleWith(const CString& strDocument) const;

    /// All that WM_CLOSE does; false if something refused. The main window closes every document, and then stays
    /// hidden for as long as the application is locked.
    bool TryClose();
    /// Its first step: asks m_lpfnCloseProc and the active document.
    bool CanClose();
    /// Its last step: destroys the frame, by closing the active document if no other frame shows that.
    void CloseWithDocument();

    /// Whether the caption is to look active together with the owner's.
    virtual bool SharesActivation() const { return false; }
    /// Paints the captions of this frame and of those that it shares activation with, given the window that is active.
    void SynchroniseCaptions(HWND hActive);

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnClose();
    void OnNcDestroy();
    BOOL OnQueryEndSession();
    void OnSetFocus(CWnd* pOldWnd);
    /// Opens another frame on the active document. Frames that offer ID_WINDOW_NEW enter it in their maps.
    void OnWindowNew();
    void OnSize(UINT nType, int cx, int cy);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimised);
    BOOL OnNcActivate(BOOL bActive);
    /// The frames that this one owns are disabled and enabled with it.
    void OnEnable(BOOL bEnable);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    /// Answers a tooltip with the part of the command's string between its first and second line break.
    BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);

    CString m_strTitle;
    BOOL m_bInRecalcLayout = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    static HWND ActivationLeader(HWND hWnd);
    bool CanCloseOtherDocuments();
    void SnapToBars();
    std::vector<HWND> FloatingFrames() const;
    void UpdateMenuItems(CMenu& menu, bool bMenuBar);
    void UpdateMenuBarItems();

    CView* m_pViewActive = nullptr;
    UINT m_nIDLastMessage = 0;
    bool m_bStayActive = false;
    bool m_bDisabledWithOwner = false;
};
