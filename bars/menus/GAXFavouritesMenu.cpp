#include <OrvelUI/bars/menus/GAXFavouritesMenu.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTPidl.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>

namespace
{
/// Folders, other items and hidden items.
constexpr KTPidl::ChildFlags kChildren = SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN;
/// Any folder will do: the system's image list is the same for all.
constexpr LPCWSTR kAnyFolder = L"C:\\";
} // namespace

GAXFavouritesMenu::GAXFavouritesMenu() = default;

GAXFavouritesMenu::~GAXFavouritesMenu()
{
    m_messages.SetListener(nullptr);
    m_messages.DestroyWindow();
    DestroyMenu();
}

int GAXFavouritesMenu::Create(bool bPopup)
{
    m_messages.SetListener(this);
    if (!m_messages.m_hWnd && !m_messages.CreateEx(0, AfxRegisterWndClass(0), L"", WS_OVERLAPPEDWINDOW & ~WS_VISIBLE,
                                                   CRect(), CWnd::GetDesktopWindow(), 0))
        return 0;
    if (!(bPopup ? CreatePopupMenu() : CreateMenu()))
        return 0;
    LPITEMIDLIST pidl = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, CSIDL_FAVORITES, &pidl)) || !pidl)
        return 0;
    m_pRoot = std::make_unique<KTPidl>(pidl);
    FillMenu(this, m_pRoot.get(), m_nNextID);
    return 1;
}

// ---- Filling

GAXFavouritesMenu::SItemInfo* GAXFavouritesMenu::NewEntry(const KTPidl& item)
{
    auto pEntry = std::make_unique<SItemInfo>();
    pEntry->pItem = std::make_unique<KTPidl>(item);
    pEntry->text = item.GetTopPath();
    item.GetImageIndices(pEntry->nNormalImage, pEntry->nSelectedImage);
    m_entries.push_back(std::move(pEntry));
    return m_entries.back().get();
}

void GAXFavouritesMenu::FillMenu(CMenu* pMenu, KTPidl* pFolder, UINT& nNextID)
{
    const UINT nRangeStart = nNextID;
    UINT nPosition = 0;
    for (const std::unique_ptr<KTPidl>& pChild : pFolder->GetAllChildren(kChildren, true))
    {
        SItemInfo* pEntry = NewEntry(*pChild);
        // With MF_OWNERDRAW the last argument is the item's data.
        const auto data = reinterpret_cast<LPCWSTR>(pEntry);
        if (pChild->HasChildren(kChildren))
        {
            const HMENU hSubMenu = CreateSubMenu(pChild.get());
            pMenu->InsertMenu(nPosition, MF_BYPOSITION | MF_OWNERDRAW | MF_POPUP, reinterpret_cast<UINT_PTR>(hSubMenu),
                              data);
        }
        else
        {
            pMenu->InsertMenu(nPosition, MF_BYPOSITION | MF_OWNERDRAW, nNextID++, data);
            m_entryItems.push_back(pEntry->pItem.get());
        }
        ++nPosition;
    }
    if (nNextID > nRangeStart)
        m_messages.AddRange(nRangeStart, nNextID - 1);
}

HMENU GAXFavouritesMenu::CreateSubMenu(KTPidl* pFolder)
{
    const HMENU hSubMenu = ::CreatePopupMenu();
    if (!hSubMenu)
        return nullptr;
    auto pPlaceholder = std::make_unique<SItemInfo>();
    pPlaceholder->pItem = std::make_unique<KTPidl>(*pFolder);
    pPlaceholder->bPlaceholder = true;
    pPlaceholder->hSubMenu = hSubMenu;
    ::InsertMenuW(hSubMenu, 0, MF_BYPOSITION | MF_OWNERDRAW, 0, reinterpret_cast<LPCWSTR>(pPlaceholder.get()));
    m_entries.push_back(std::move(pPlaceholder));
    return hSubMenu;
}

GAXFavouritesMenu::SItemInfo* GAXFavouritesMenu::EntryOf(ULONG_PTR nItemData) const
{
    const auto found = std::ranges::find_if(m_entries, [nItemData](const std::unique_ptr<SItemInfo>& pEntry) {
        return reinterpret_cast<ULONG_PTR>(pEntry.get()) == nItemData;
    });
    return found != m_entries.end() ? found->get() : nullptr;
}

void GAXFavouritesMenu::OnInitMenuPopup(CMenu* pPopup, UINT, BOOL)
{
    if (!pPopup)
        return;
    MENUITEMINFO first{.cbSize = sizeof(first), .fMask = MIIM_DATA};
    if (!pPopup->GetMenuItemInfo(0, &first, TRUE))
        return;
    SItemInfo* pPlaceholder = EntryOf(first.dwItemData);
    if (!pPlaceholder || !pPlaceholder->bPlaceholder)
        return;
    pPopup->DeleteMenu(0, MF_BYPOSITION);
    FillMenu(pPopup, pPlaceholder->pItem.get(), m_nNextID);
}

// ---- Running

CString GAXFavouritesMenu::RunMenu(UINT nFlags, int x, int y, CWnd* /*pWnd*/, const RECT* pExclude)
{
    SHFILEINFOW info{};
    const auto hSystemList = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(kAnyFolder, 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    m_images.DeleteImageList();
    if (hSystemList && m_images.Attach(::ImageList_Duplicate(hSystemList)))
        ::ImageList_GetIconSize(m_images, &m_nIconWidth, &m_nIconHeight);

    // The rectangle is one that the menu keeps clear of, which TrackPopupMenu would ignore.
    TPMPARAMS params{.cbSize = sizeof(params)};
    if (pExclude)
        params.rcExclude = *pExclude;
    const UINT nChosen =
        static_cast<UINT>(TrackPopupMenuEx(nFlags | TPM_RETURNCMD, x, y, &m_messages, pExclude ? &params : nullptr));

    if (!IsEntryID(nChosen) || nChosen - m_nFirstID >= m_entryItems.size())
        return CString();
    const KTPidl* pItem = m_entryItems[nChosen - m_nFirstID];
    return pItem->IsLink() ? pItem->GetLinkTarget() : CString();
}

BOOL GAXFavouritesMenu::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT nID = LOWORD(wParam);
    if (!IsEntryID(nID) || nID - m_nFirstID >= m_entryItems.size())
        return FALSE;
    const auto found = std::ranges::find_if(m_entries, [&](const std::unique_ptr<SItemInfo>& pEntry) {
        return pEntry->pItem.get() == m_entryItems[nID - m_nFirstID];
    });
    AfxMessageBox(found != m_entries.end() ? (*found)->text : CString(), 0);
    return TRUE;
}

// ---- Measuring and drawing

void GAXFavouritesMenu::OnMeasureItem(int, MEASUREITEMSTRUCT* pItem)
{
    const SItemInfo* pEntry = pItem->CtlType == ODT_MENU ? EntryOf(pItem->itemData) : nullptr;
    if (!pEntry)
        return;
    if (pEntry->bPlaceholder)
    {
        pItem->itemWidth = pItem->itemHeight = 0;
        return;
    }
    CClientDC screen(nullptr);
    const ScopedSelect font(screen, KTGuiFont::Instance());
    CRect rcText;
    screen.DrawText(pEntry->text, rcText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
    pItem->itemWidth = rcText.Width() + m_nIconWidth + 5 * m_nMargin;
    pItem->itemHeight =
        std::max({static_cast<int>(rcText.Height()), ::GetSystemMetrics(SM_CYMENU), m_nIconHeight + 2 * m_nMargin});
}

void GAXFavouritesMenu::OnDrawItem(int, DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlType != ODT_MENU || !::IsMenu(reinterpret_cast<HMENU>(pItem->hwndItem)))
        return;
    const SItemInfo* pEntry = EntryOf(pItem->itemData);
    if (!pEntry || pEntry->bPlaceholder)
        return;

    CDC& dc = *CDC::FromHandle(pItem->hDC);
    const bool bSelected = pItem->itemState & ODS_SELECTED;
    CRect rc = pItem->rcItem;
    rc.DeflateRect(m_nMargin, 0);
    dc.FillSolidRect(rc, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const COLORREF oldColour = dc.SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const int nOldMode = dc.SetBkMode(TRANSPARENT);

    rc.DeflateRect(m_nMargin, m_nMargin, 0, m_nMargin);
    const int nImage = bSelected ? pEntry->nSelectedImage : pEntry->nNormalImage;
    if (m_images.GetSafeHandle())
        ::ImageList_Draw(m_images, nImage, dc, rc.left, rc.top, ILD_TRANSPARENT);
    rc.left += m_nIconWidth + 2 * m_nMargin;
    const ScopedSelect font(dc, KTGuiFont::Instance());
    dc.DrawText(pEntry->text, rc, DT_SINGLELINE | DT_VCENTER);

    dc.SetBkMode(nOldMode);
    dc.SetTextColor(oldColour);
}
