#pragma once

#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

#include <OrvelFramework/Menu.h>

#include <memory>
#include <vector>

class GAXBitmapManager;

/// A pop-up menu that a host builds item by item, or copies from another menu, and that draws all its items itself,
/// with images from an optional cache. Track it with a window whose base handlers pass on owner drawing.
class ORVELUI_API GAXPopupMenu : public CMenu
{
public:
    /// An empty pop-up menu; a menu given to copy is copied into it. The cache stays the caller's.
    explicit GAXPopupMenu(GAXBitmapManager* pBitmapManager = nullptr, CMenu* pCopyFrom = nullptr);
    GAXPopupMenu(const GAXPopupMenu&) = delete;
    GAXPopupMenu& operator=(const GAXPopupMenu&) = delete;
    ~GAXPopupMenu() override;

    /// Appends an item that shows the text up to its first line break, with the image of `nBitmapID` (0 for the item's
    /// own command). Answers what AppendMenu does.
    int AddMenuItem(UINT nFlags, UINT nCommandID, LPCWSTR pszText, UINT nBitmapID = 0, bool bBold = false);
    /// The same with a string resource.
    int AddMenuItem(UINT nFlags, UINT nCommandID, UINT nStringID, UINT nBitmapID = 0, bool bBold = false);
    /// Appends an item that opens a sub-menu, which stays the caller's.
    int AddSubMenu(UINT nFlags, CMenu* pSubMenu, LPCWSTR pszText, UINT nBitmapID = 0, bool bBold = false);
    /// Appends copies of a menu's items, with their structure and texts but neither their states nor images.
    void Copy(CMenu& source) { CopyMenu(source); }

    void SetBitmapManager(GAXBitmapManager* pBitmapManager) { m_renderer.SetBitmapManager(pBitmapManager); }
    void EnableItem(UINT nCommandID, bool bEnable);
    /// A sub-menu made by copying, or null.
    GAXPopupMenu* GetChildMenu(int nIndex) const;
    /// Gives the first item of a command a new text; an item of the command without a record becomes a plain string
    /// item with that text.
    void ModifyItemText(UINT nCommandID, const CString& strText);
    /// The text of the first item of a command; false when there is none.
    bool GetItemText(UINT nCommandID, CString& strText) const;

    /// Whether a record belongs to a pop-up menu, which then draws the item itself.
    static bool OwnsRecord(const GAXMenuRenderer::MenuItemInfo* pRecord);

protected:
    void CopyMenu(CMenu& source);
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

private:
    using MenuItemInfo = GAXMenuRenderer::MenuItemInfo;

    int Append(UINT nFlags, UINT_PTR nIDOrMenu, UINT nCommandID, const CString& strText, UINT nBitmapID, bool bBold);

    std::vector<MenuItemInfo*> m_records;
    std::vector<GAXPopupMenu*> m_childMenus;
    GAXMenuRenderer m_renderer;
};

/// Loads a default menu that was registered by name with the menu manager, and keeps it until it loads another or
/// goes.
class ORVELUI_API GAXMenuSession
{
public:
    GAXMenuSession() = default;
    explicit GAXMenuSession(const CString& strName) { LoadPopupMenu(strName); }
    GAXMenuSession(const GAXMenuSession&) = delete;
    GAXMenuSession& operator=(const GAXMenuSession&) = delete;
    ~GAXMenuSession();

    /// The named pop-up, or null when the name is not registered or its menu does not load. It is valid until the next
    /// load.
    CMenu* LoadPopupMenu(const CString& strName);
    /// What the last load answered.
    CMenu* GetMenu() const { return m_pPopup; }

private:
    void Unload();

    /// The whole menu resource.
    std::unique_ptr<CMenu> m_pMenu;
    /// Its sub-menu, which the whole menu destroys.
    CMenu m_popup;
    CMenu* m_pPopup = nullptr;
};
