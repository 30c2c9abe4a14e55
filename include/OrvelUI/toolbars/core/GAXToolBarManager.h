#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBarMgr.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelFramework/Object.h>

#include <vector>

class GAXBitmapManager;
class GAXDockState;

/// The registered message "WM_TOOLBARSTYLECHANGING". It is registered when the library loads, so that a host and the
/// modules that it loads share one number for it; the library itself neither sends nor handles it.
ORVELUI_API extern const UINT WM_TOOLBARSTYLECHANGING;

/// The registered message with which a toolbar manager tells its notify windows of a toolbar's life: wParam is the
/// toolbar's control identifier, lParam a GAXToolBar::BarNotifyCode.
ORVELUI_API extern const UINT WM_BARNOTIFY;

/// Owns the toolbars of one frame as a group, and holds what they share: the frame, the default button map, the
/// command images, the background colour, the module of the command strings and the configuration focus. Set the
/// bitmap manager before any toolbar of the group is created.
class ORVELUI_API GAXToolBarManager : public CObject, public GAXControlBarMgr
{
    DECLARE_DYNCREATE(GAXToolBarManager)

public:
    /// One toolbar of the default layout. The button list is the caller's, and must live as long as the manager.
    struct GAXDefaultToolBar
    {
        UINT nID;
        CString strName;
        UINT nCount;
        const UINT* pButtons; ///< 0 is a separator.
        DWORD dwDockStyle;
        UINT nDockBarID;
        UINT nDockBesideID; ///< An earlier default toolbar to dock after; 0 for none.
        int bDocked;
        int bVisible;
        int bHideOnExit;
        int bFixed;
        int bSaveButtons;
        int bPlainBackground;
        CString strSkinName; ///< Empty takes the name.
    };

    /// User toolbars have identifiers from GAXToolBar::kFirstUserBarID up to, not including, this one.
    static constexpr UINT kUserBarIDEnd = 0xE8FF;
    /// The longest name of a user toolbar.
    static constexpr int kMostNameLength = 127;

    GAXToolBarManager();
    GAXToolBarManager(CFrameWnd* pFrame, const GAXBtnMapEntry* pMap);
    ~GAXToolBarManager() override;

    // ---- What a derived manager may do otherwise, in the order of the table of virtual operations

    /// There is no call that turns caching off again.
    virtual void EnableButtonCaching() { m_bButtonCaching = 1; }
    /// Destroys every toolbar of the group and makes the default ones in their default places.
    virtual void SetDefaultDockState();
    /// Has the toolbar's buttons take their natural sizes again.
    virtual void SetToolBarInfo(GAXToolBar* pBar);
    virtual COLORREF GetBarColour() const { return ::GetSysColor(COLOR_BTNFACE); }
    virtual COLORREF GetTextColour(bool bEnabled) const;

protected:
    /// Sets every field to its default but the lists, the name and the no-drop window.
    virtual void Initialise();

public:
    /// Gives every toolbar of the list this manager again, and repaints it.
    virtual void ReparentToolBars();
    /// Adds the bar style bits to every toolbar of the list, or takes them off.
    virtual void ChangeBarStyle(int bSet, DWORD dwStyle);
    /// A manager with images of two sizes changes them here for the large-button switch. This one cannot.
    virtual int ChangeBitmap();

    // ---- Default toolbars

    void DefineDefaultToolBar(UINT nID, const CString& strName, UINT nCount, const UINT* pButtons, DWORD dwDockStyle,
                              UINT nDockBarID, UINT nDockBesideID, int bDocked, int bVisible, int bHideOnExit,
                              int bFixed, int bSaveButtons, int bPlainBackground, const CString& strSkinName);
    /// The name is a string of the host's; the skin name the same string in English.
    void DefineDefaultToolBar(UINT nID, UINT nNameID, UINT nCount, const UINT* pButtons, DWORD dwDockStyle,
                              UINT nDockBarID, UINT nDockBesideID, int bDocked, int bVisible, int bHideOnExit,
                              int bFixed, int bSaveButtons, int bPlainBackground);
    /// Defines a toolbar without buttons, and sets the count and the list to nothing. The resource is not used.
    void DefineDefaultToolBar(UINT nID, UINT nNameID, UINT nResourceID, UINT& nCount, const UINT*& pButtons,
                              DWORD dwDockStyle, UINT nDockBarID, UINT nDockBesideID, int bDocked, int bVisible,
                              int bHideOnExit, int bFixed, int bSaveButtons, int bPlainBackground);
    void DefineDefaultToolBar(UINT nID, const CString& strName, UINT nResourceID, UINT& nCount, const UINT*& pButtons,
                              DWORD dwDockStyle, UINT nDockBarID, UINT nDockBesideID, int bDocked, int bVisible,
                              int bHideOnExit, int bFixed, int bSaveButtons, int bPlainBackground);
    /// 1 with the default toolbar's buttons; 0, with the outputs untouched, when there is no such toolbar.
    int GetDefaultButtons(UINT nID, UINT& nCount, const UINT*& pButtons) const;

    // ---- Adding toolbars

    /// Makes a toolbar from a toolbar resource. False, with no toolbar left, when that fails.
    bool AddToolBar(LPCWSTR lpszName, UINT nID, UINT nResourceID, DWORD dwStyle);
    bool AddToolBar(LPCWSTR lpszName, UINT nID, DWORD dwStyle) { return AddToolBar(lpszName, nID, nID, dwStyle); }
    bool AddToolBar(UINT nNameID, UINT nID, UINT nResourceID, DWORD dwStyle);
    bool AddToolBar(UINT nNameID, UINT nID, DWORD dwStyle) { return AddToolBar(nNameID, nID, nID, dwStyle); }
    /// An empty toolbar with the lowest free user identifier, which the caller places; null when none is free. A null
    /// name gives "Toolbar" and its number; a longer name than kMostNameLength is cut.
    GAXToolBar* CreateUserToolBar(LPCWSTR lpszName);

    // ---- Group switches

    void EnableToolTips(int bEnable);
    int ToolTipsEnabled() const { return m_bToolTips; }
    void EnableFlyBy(int bEnable);
    int FlyByEnabled() const { return m_bFlyBy; }
    void EnableLargeBtns(int bEnable);
    int IsLargeBtnMode() const { return m_bLargeButtons; }

    // ---- Customise mode

    void EnableConfigMode(int bEnable);
    int InConfigMode() const { return m_bConfigMode; }
    /// Beside a modal dialog, keeps the frame and its toolbars usable while its other children are disabled.
    void EnableMainFrame();
    /// Puts the frame and its children back as they were.
    void DisableMainFrame();
    int IsMainFrameEnabled() const { return m_bMainFrameEnabled; }
    /// The no-drop window's screen rectangle, or empty.
    void GetNoDropRect(CRect& rc) const;

    /// Always true.
    bool Create(CFrameWnd* pFrame, const GAXBtnMapEntry* pMap, int bCustomFlyBy, int bVCenter);
    CFrameWnd* GetFrameWnd() const { return m_pFrame; }
    const GAXBtnMapEntry* GetButtonMap() const { return m_pButtonMap; }
    void SetName(const CString& strName) { m_strName = strName; }
    const CString& GetName() const { return m_strName; }

    /// Null searches the application's resources.
    void SetStringResourceInstance(HINSTANCE hInstance) { m_hStringInstance = hInstance; }
    /// False, with the text as it was, for a missing string.
    bool LoadString(CString& strText, UINT nID) const;
    void SetBitmapManager(GAXBitmapManager* pManager) { m_pBitmapManager = pManager; }
    GAXBitmapManager* GetBitmapManager() const { return m_pBitmapManager; }

    void SetGripperSize(int nSize) { m_nGripperSize = nSize; }
    void SetBarStartSize(int nSize) { m_nBarStartSize = nSize; }
    void SetBarEndSize(int nSize) { m_nBarEndSize = nSize; }
    void EnableFloatingToolbars(int bEnable) { m_bFloatingToolbars = bEnable; }
    int GetGripperSize() const { return m_nGripperSize; }
    int GetBarStartSize() const { return m_nBarStartSize; }
    int GetBarEndSize() const { return m_nBarEndSize; }
    int IsFloatingToolbars() const { return m_bFloatingToolbars; }
    int IsToolTips() const { return m_bToolTips; }
    bool IsButtonCaching() const { return m_bButtonCaching != 0; }

    void SetConfigFocus(GAXToolBar* pBar) { m_pConfigFocus = pBar; }
    GAXToolBar* GetConfigFocus() const { return m_pConfigFocus; }
    /// A window added twice hears every notice twice.
    void AddNotify(CWnd* pWnd) { m_notifyWnds.push_back(pWnd); }
    void RemoveNotify(CWnd* pWnd);
    /// Sends WM_BARNOTIFY to every live notify window. After BARNOTIFY_DESTROYED the bars of that identifier leave the
    /// list.
    void BarNotify(int nBarID, GAXToolBar::BarNotifyCode code);

    // ---- The toolbar list. Each answers the first match, or null.

    GAXToolBar* ToolBarFromID(UINT nID) const;
    GAXToolBar* ToolBarFromButtonID(UINT nCmdID) const;
    GAXToolBarButton* GetToolBarButton(UINT nCmdID) const;
    /// A visible toolbar whose window, or floating frame, meets a screen rectangle.
    GAXToolBar* ToolBarUnderRect(const CRect& rc) const;
    /// Used by GAXToolBar::SetManager and its destructor.
    void AddToolBar(GAXToolBar* pBar);
    void LeaveList(GAXToolBar* pBar);
    bool HasToolBar(const GAXToolBar* pBar) const;
    CWnd* GetNoDropWnd() const { return m_pNoDropWnd; }
    void SetNoDropWnd(CWnd* pWnd) { m_pNoDropWnd = pWnd; }
    int IsConfigMode() const { return m_bConfigMode; }
    CRuntimeClass* GetToolBarClass() const { return m_pToolBarClass; }
    /// Every GAXToolBar of the list, in order, that belongs to the group: a customise dialog's own bars do not.
    std::vector<GAXToolBar*> GroupToolBars() const;

    /// The class name under which the manager tags the records it saves.
    static constexpr LPCWSTR kRecordTag = L"GAXToolBarManager";

protected:
    /// Claims the frame's toolbars of this manager's name, and their records.
    BOOL GetDockState(CFrameWnd* pFrame, GAXDockState& state, long nBar) override;
    BOOL SetDockState(CFrameWnd* pFrame, GAXDockState& state, long nRecord) override;
    /// Makes no bar unless the record names a creatable kind of GAXToolBar.
    void DynCreateBar(GAXControlBarInfo* pInfo) override;
    BOOL DeleteState(LPCWSTR lpszBarSection) override;

    /// The style of the default and user toolbars.
    DWORD DefaultBarStyle() const;
    /// Takes a toolbar whose window could not be made off the list, and deletes it.
    void Discard(GAXToolBar* pBar);

    std::vector<std::unique_ptr<GAXDefaultToolBar>> m_defaultToolBars;

    std::vector<HWND> m_disabledChildren;
    std::vector<CWnd*> m_notifyWnds;
    const GAXBtnMapEntry* m_pButtonMap = nullptr;
    GAXToolBar* m_pConfigFocus = nullptr;
    CWnd* m_pNoDropWnd = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    CRuntimeClass* m_pToolBarClass = nullptr;
    int m_bMainFrameEnabled = 0;
    int m_bConfigMode = 0;
    int m_bToolTips = 1;
    int m_bFlyBy = 0;
    int m_bLargeButtons = 0;
    int m_bCustomFlyBy = 0;
    int m_bVCenter = 0;
    int m_bFloatingToolbars = 1;
    int m_nBarEndSize = 4;
    int m_nBarStartSize = 2;
    int m_nGripperSize = 10;
    BYTE m_bButtonCaching = 0;
    GAXBitmapManager* m_pBitmapManager = nullptr;
    CString m_strName;
    HINSTANCE m_hStringInstance = nullptr;
};

/// Where a dragged button is: the last cursor point, on the screen, and the toolbar under it.
struct GAXButtonDragState
{
    int x = 0;
    int y = 0;
    GAXToolBar* pToolBar = nullptr;
};

/// Tracks a button dragged from a toolbar, which takes the capture, showing the insertion marker of the toolbar
/// under the cursor. True only when the button was released somewhere other than the start, on the screen.
ORVELUI_API bool GAXTrackToolBarButtonDrag(GAXToolBar* pCapture, int xStart, int yStart, GAXButtonDragState& state);
/// The toolbar under a screen point, docked or floating alone; null for anything else.
ORVELUI_API GAXToolBar* GAXToolBarFromScreenPoint(int x, int y);
