#pragma once

#include <OrvelFramework/Object.h>
#include <OrvelFramework/String.h>

class CBitmap;
class CWnd;

/// Owns a menu, and destroys it with its sub-menus when it goes. Detach a menu that was handed to a window or to
/// another menu. Creating or attaching another menu destroys the one held so far; a creation that fails leaves it
/// alone.
///
/// Derive from it to draw items: the window that owns the menu hands `WM_MEASUREITEM` and `WM_DRAWITEM` to the object
/// attached to the menu that holds the item.
class ORVELFRAMEWORK_API CMenu : public CObject
{
    DECLARE_DYNAMIC(CMenu)

public:
    CMenu() = default;
    ~CMenu() override;

    /// The object attached to the handle, else a temporary one that lives until idle.
    static CMenu* FromHandle(HMENU hMenu);
    static CMenu* FromHandlePermanent(HMENU hMenu);

    /// The object attached to the menu that holds an item which a window is asked to measure, or null. The message
    /// names no menu, so the item is looked for in the pop-up being tracked and then in the window's menu bar.
    static CMenu* FindOwnerOfItem(HWND hWnd, const MEASUREITEMSTRUCT& item);

    BOOL CreateMenu() { return Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

    /// Loads a menu resource from the application or, failing that, from an extension module.
    BOOL LoadMenu(LPCWSTR pszName);
    BOOL LoadMenu(UINT nID) { return LoadMenu(MAKEINTRESOURCE(nID)); }

    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // Changing the items. `nItem` is a command identifier, or a position with `MF_BYPOSITION` among the flags.

    BOOL AppendMenu(UINT nFlags, UINT_PTR nID = 0, LPCWSTR pszText = nullptr)
    {
        return ::AppendMenu(m_hMenu, nFlags, nID, pszText);
    }
    BOOL InsertMenu(UINT nItem, UINT nFlags, UINT_PTR nID = 0, LPCWSTR pszText = nullptr)
    {
        return ::InsertMenu(m_hMenu, nItem, nFlags, nID, pszText);
    }
    BOOL ModifyMenu(UINT nItem, UINT nFlags, UINT_PTR nID = 0, LPCWSTR pszText = nullptr)
    {
        return ::ModifyMenu(m_hMenu, nItem, nFlags, nID, pszText);
    }
    BOOL InsertMenuItem(UINT nItem, const MENUITEMINFO* pInfo, BOOL bByPosition = FALSE)
    {
        return ::InsertMenuItem(m_hMenu, nItem, bByPosition, pInfo);
    }
    BOOL SetMenuItemInfo(UINT nItem, const MENUITEMINFO* pInfo, BOOL bByPosition = FALSE)
    {
        return ::SetMenuItemInfo(m_hMenu, nItem, bByPosition, pInfo);
    }
    /// Destroys the item's sub-menu, which `RemoveMenu` leaves alive.
    BOOL DeleteMenu(UINT nItem, UINT nFlags) { return ::DeleteMenu(m_hMenu, nItem, nFlags); }
    BOOL RemoveMenu(UINT nItem, UINT nFlags) { return ::RemoveMenu(m_hMenu, nItem, nFlags); }
    UINT EnableMenuItem(UINT nItem, UINT nFlags) { return ::EnableMenuItem(m_hMenu, nItem, nFlags); }
    UINT CheckMenuItem(UINT nItem, UINT nFlags) { return ::CheckMenuItem(m_hMenu, nItem, nFlags); }
    BOOL CheckMenuRadioItem(UINT nFirst, UINT nLast, UINT nItem, UINT nFlags)
    {
        return ::CheckMenuRadioItem(m_hMenu, nFirst, nLast, nItem, nFlags);
    }
    BOOL SetDefaultItem(UINT nItem, BOOL bByPosition = FALSE)
    {
        return ::SetMenuDefaultItem(m_hMenu, nItem, bByPosition);
    }
    BOOL SetMenuItemBitmaps(UINT nItem, UINT nFlags, const CBitmap* pUnchecked, const CBitmap* pChecked);
    BOOL SetMenuInfo(const MENUINFO* pInfo) { return ::SetMenuInfo(m_hMenu, pInfo); }

    // Reading the items.

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int nPosition) const { return ::GetMenuItemID(m_hMenu, nPosition); }
    UINT GetMenuState(UINT nItem, UINT nFlags) const { return ::GetMenuState(m_hMenu, nItem, nFlags); }
    UINT GetDefaultItem(UINT nFlags, BOOL bByPosition = FALSE) const
    {
        return ::GetMenuDefaultItem(m_hMenu, bByPosition, nFlags);
    }
    BOOL GetMenuItemInfo(UINT nItem, MENUITEMINFO* pInfo, BOOL bByPosition = FALSE) const
    {
        return ::GetMenuItemInfo(m_hMenu, nItem, bByPosition, pInfo);
    }
    BOOL GetMenuInfo(MENUINFO* pInfo) const { return ::GetMenuInfo(m_hMenu, pInfo); }
    CMenu* GetSubMenu(int nPosition) const { return FromHandle(::GetSubMenu(m_hMenu, nPosition)); }
    int GetMenuString(UINT nItem, LPWSTR pszText, int nCapacity, UINT nFlags) const
    {
        return ::GetMenuString(m_hMenu, nItem, pszText, nCapacity, nFlags);
    }
    /// Answers the length; the text is empty for an item that has none or does not exist.
    int GetMenuString(UINT nItem, CString& text, UINT nFlags) const;

    /// Shows the menu at a screen point and returns when it has closed; with `TPM_RETURNCMD` the answer is the command
    /// chosen, or 0.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, const CWnd* pOwner, LPCRECT pRect = nullptr);
    BOOL TrackPopupMenuEx(UINT nFlags, int x, int y, const CWnd* pOwner, TPMPARAMS* pParams);

    /// For owner-drawn items. These do nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT pItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT pItem);

    HMENU m_hMenu = nullptr;
};

/// The handle of a menu that may be missing.
inline HMENU HandleOf(const CMenu* pMenu)
{
    return pMenu ? pMenu->m_hMenu : nullptr;
}
