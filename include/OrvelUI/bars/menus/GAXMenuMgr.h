#pragma once

#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/String.h>

class CMenu;
class CWnd;
class GAXBitmapManager;

/// Turns the host's menus into owner-drawn ones that the library paints. It keeps a record for each item, answers
/// mnemonic keys, gives every pop-up window of the thread a flat border, and holds named menus from which the host
/// shows context menus. A frame of the library hands it its menu messages; a host with frames of its own calls
/// `InitMenuPopup`, `MenuChar`, `OnDrawItem` and `OnMeasureItem` itself.
///
/// The profile setting "Use Custom Menus" in the section "Menu Settings", 1 by default, switches owner drawing on.
class ORVELUI_API GAXMenuMgr
{
public:
    /// A named default menu: the sub-menu at a position of a menu resource.
    struct DefaultMenuGrp
    {
        UINT nPosition;
        UINT nResourceID;
    };

    /// The one manager, made at the first call.
    static GAXMenuMgr* Instance();

    GAXMenuMgr();
    GAXMenuMgr(const GAXMenuMgr&) = delete;
    GAXMenuMgr& operator=(const GAXMenuMgr&) = delete;
    virtual ~GAXMenuMgr();

    /// For WM_INITMENUPOPUP: records the items of a pop-up that is not a window menu, and with `bConvert` makes them
    /// owner-drawn.
    void InitMenuPopup(WPARAM hPopupMenu, LPARAM lParam, BOOL bConvert);
    void InitMenuPopup(CMenu* pMenu, int nSystemMenu, int nConvert);
    /// Records the items of a window's menu bar as menu-bar items, and makes them owner-drawn.
    void UpdateMenuBar(CWnd* pWnd);

    /// The answer to WM_MENUCHAR: executes the one owner-drawn item whose mnemonic is the character, or selects the
    /// next of several after the highlighted one; 0 when none has it.
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    LRESULT MenuChar(WPARAM wParam, LPARAM lParam);

    /// Non-zero when the item was the renderer's. Items of a GAXPopupMenu are left to that menu.
    int OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem);
    int OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem);

    /// Draws the item of a command in bold; an item without a record is left alone.
    void SetItemBold(CMenu* pMenu, int nCommandID, bool bBold);

    /// Names the sub-menu at a position of a menu resource. FALSE, after a contract report, when there is none.
    BOOL RegisterDefaultMenu(const CString& strName, UINT nMenuID, UINT nSubMenuPosition);
    /// Names each top-level pop-up of a menu resource by its text, "&" included.
    void RegisterNamedPopupMenuCollection(UINT nMenuID);
    /// A fresh copy of a named menu, which lives until the next idle time; null, after a contract report, for a name
    /// that was never registered or a menu that does not load.
    CMenu* GetDefaultMenu(const CString& strName);
    /// The same, after destroying the oldest menu held when more than five are.
    CMenu* GetDefaultMenuWithGarbageCollect(const CString& strName);
    /// The sub-menu at a position of a freshly loaded menu resource, or null. It lives until the next idle time.
    CMenu* GetInContextMenu(UINT nMenuID, UINT nSubMenuPosition);
    /// Shows such a sub-menu at a screen point, owned by the main window; answers what TrackPopupMenu does, or 0.
    int OutputInContextMenu(UINT nMenuID, UINT nSubMenuPosition, UINT nFlags, CPoint pt);
    /// A new menu object without a handle, for the host to create its menu in. It lives until the next idle time.
    CMenu* AllocateMenu();
    /// Destroys every menu that the manager has loaded or allocated, and the records of their items.
    void OnIdle(LONG nCount);

    /// Reads "Use Custom Menus" again.
    void LoadSettings();
    /// Whether items are made owner-drawn.
    bool GetUseCustomMenus() const { return m_bUseCustomMenus; }

    /// Hooks the thread so that its pop-up windows get the flat border. Does nothing while hooked.
    void InstallHook();
    void UninstallHook();
    static LRESULT CALLBACK WindowsHook(int nCode, WPARAM wParam, LPARAM lParam);

    bool GetShouldDrawSkinMenuBar() const { return m_renderer.GetShouldDrawSkinMenuBar(); }
    void SetShouldDrawSkinMenuBar(bool bDraw) { m_renderer.SetShouldDrawSkinMenuBar(bDraw); }
    /// The images of commands; null for none. The cache stays the caller's.
    GAXBitmapManager* GetBitmapManager() const { return m_renderer.GetBitmapManager(); }
    void SetBitmapManager(GAXBitmapManager* pManager) { m_renderer.SetBitmapManager(pManager); }
    GAXMenuRenderer& GetRenderer() { return m_renderer; }

    /// Always true.
    bool AssertSubMenuName(UINT nMenuID, UINT nPosition, CString& strName);

    /// The handle of the thread's hook, or null.
    static HHOOK ms_hHookOldMenuCbtFilter;

private:
    using MenuItemInfo = GAXMenuRenderer::MenuItemInfo;

    // The frames call these two around the framework's own handling of WM_INITMENUPOPUP.
    friend class GAXFrameWnd;
    friend class GAXMDIFrameWnd;
    friend class GAXChildWnd;
    friend class GAXTopLevelFrame;
    friend class GAXMenuSession;

    /// Makes a record for each item that has no data, and brings the texts of records up to date.
    void SetItemData(CMenu* pMenu, bool bTopLevel);
    /// Makes the items owner-drawn, up to the first system command.
    void AssertOwnerDraw(CMenu* pMenu);

    void SetItemData(HMENU hMenu, bool bTopLevel);
    void AssertOwnerDraw(HMENU hMenu);
    MenuItemInfo* MakeRecord(const CString& strText, UINT nCommandID, bool bTopLevel);
    void UpdateRecord(HMENU hMenu, int nPosition, MenuItemInfo& record, const CString& strItemText);

    void AddMenuGroup(const CString& strName, UINT nMenuID, UINT nPosition);
    DefaultMenuGrp* FindDefaultMenuGrp(const CString& strName);
    /// Destroys an allocated menu, and the records made for its items.
    void DestroyAllocatedMenu(CMenu* pMenu);
    void FreeRecordsOf(HMENU hMenu);
    static bool IsItemOfPopupMenu(ULONG_PTR nItemData);
    void GarbageCollect();
    void DestroyMenuInfo();
    void DestroyDefaultMenuInfo();

    CTypedPtrList<CPtrList, CMenu*> m_allocatedMenus;
    CMapStringToPtr m_defaultMenus;
    CTypedPtrList<CPtrList, MenuItemInfo*> m_records;
    GAXMenuRenderer m_renderer;
    bool m_bUseCustomMenus = true;
};
