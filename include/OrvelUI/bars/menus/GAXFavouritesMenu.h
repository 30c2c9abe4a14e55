#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/foundation/GAXMessageHelper.h>

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/String.h>

#include <memory>
#include <vector>

class KTPidl;

/// A menu of the user's Favorites folder, with each entry's shell icon. Sub-folders become sub-menus, which are read
/// when they are first opened. The menu runs itself and answers what the chosen favourite leads to.
///
///     GAXFavouritesMenu favourites;
///     if (favourites.Create(true))
///         Open(favourites.RunMenu(TPM_LEFTALIGN, pt.x, pt.y, this, nullptr));
class ORVELUI_API GAXFavouritesMenu : public CMenu, public GAXMessageTarget
{
public:
    /// What each item carries as its data. The menu owns them, and keeps them until it goes.
    struct SItemInfo
    {
        /// Indices in the system's small-icon list.
        int nSelectedImage = -1;
        int nNormalImage = -1;
        /// The entry; for a placeholder, the folder of the sub-menu that it stands in.
        std::unique_ptr<KTPidl> pItem;
        CString text;
        /// The one item of a sub-menu that has not been read yet.
        bool bPlaceholder = false;
        HMENU hSubMenu = nullptr;
    };

    /// The first command identifier of the entries. Each filling takes the next free ones.
    static constexpr UINT kFirstID = 33000;

    GAXFavouritesMenu();
    ~GAXFavouritesMenu() override;

    /// Makes a pop-up menu, or else a menu bar, of the Favorites folder. 0 when its window, its menu or the folder
    /// cannot be had; what was made by then stays.
    virtual int Create(bool bPopup);

    /// Shows the menu at a screen point, keeping clear of the rectangle when one is given, and answers the address or
    /// path that the chosen favourite leads to. Empty when nothing was chosen, or an entry that is no link. The window
    /// is not used: the menu has its own.
    CString RunMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* pExclude);

protected:
    /// Adds an item for each of the folder's children to the menu, and gives the plain ones identifiers from
    /// `nNextID` on.
    void FillMenu(CMenu* pMenu, KTPidl* pFolder, UINT& nNextID);
    /// A pop-up that holds only a placeholder for the folder, to be read when it opens.
    HMENU CreateSubMenu(KTPidl* pFolder);

    void OnInitMenuPopup(CMenu* pPopup, UINT nIndex, BOOL bSysMenu) override;
    void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* pItem) override;
    void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pItem) override;
    /// Shows the text of a chosen entry.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    SItemInfo* NewEntry(const KTPidl& item);
    /// The entry that an item's data points to, or null for data that is not one of this menu's entries.
    SItemInfo* EntryOf(ULONG_PTR nItemData) const;
    bool IsEntryID(UINT nID) const { return nID >= m_nFirstID && nID < m_nNextID; }

    std::unique_ptr<KTPidl> m_pRoot;
    UINT m_nNextID = kFirstID;
    UINT m_nFirstID = kFirstID;
    std::vector<std::unique_ptr<SItemInfo>> m_entries;
    /// The item of each plain entry, by its identifier less the first; the entries own them.
    std::vector<KTPidl*> m_entryItems;
    CImageList m_images;
    int m_nIconWidth = 0;
    int m_nIconHeight = 0;
    int m_nMargin = 2;
    GAXMessageHelper m_messages;
};
