#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBarMgr.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelFramework/Object.h>

#include <vector>

class GAXBitmapManager;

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
    GAXToolBarManager();
    GAXToolBarManager(CFrameWnd* pFrame, const GAXBtnMapEntry* pMap);
    ~GAXToolBarManager() override;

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

    /// There is no call that turns caching off again.
    virtual void EnableButtonCaching() { m_bButtonCaching = 1; }
    /// Has the toolbar's buttons take their natural sizes again.
    virtual void SetToolBarInfo(GAXToolBar* pBar);
    virtual COLORREF GetBarColour() const { return ::GetSysColor(COLOR_BTNFACE); }
    virtual COLORREF GetTextColour(bool bEnabled) const;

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

protected:
    /// Sets every field to its default but the lists, the name and the no-drop window.
    virtual void Initialise();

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
