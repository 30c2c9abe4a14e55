#include <OrvelFramework/Menu.h>

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/HandleMap.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelFramework/Wnd.h>

#include <utility>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace
{
auto& Menus()
{
    static auto& map = HandleMap<HMENU, CMenu>::Make([](CMenu& menu, HMENU hMenu) { menu.m_hMenu = hMenu; });
    return map;
}

/// The innermost pop-up that this thread is tracking.
thread_local HMENU s_hTrackedMenu = nullptr;

/// The data is compared too, because separators share an identifier and a command may be in several menus.
bool IsItem(const MENUITEMINFO& info, const MEASUREITEMSTRUCT& item)
{
    return (info.fType & MFT_OWNERDRAW) && info.wID == item.itemID && info.dwItemData == item.itemData;
}

CMenu* FindOwnerBelow(HMENU hMenu, const MEASUREITEMSTRUCT& item)
{
    const int nCount = hMenu ? ::GetMenuItemCount(hMenu) : 0;
    for (int nPosition = 0; nPosition < nCount; ++nPosition)
    {
        MENUITEMINFO info{.cbSize = sizeof info, .fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU};
        if (!::GetMenuItemInfo(hMenu, nPosition, TRUE, &info))
            continue;
        CMenu* pOwner = IsItem(info, item) ? CMenu::FromHandlePermanent(hMenu) : nullptr;
        if (!pOwner)
            pOwner = FindOwnerBelow(info.hSubMenu, item);
        if (pOwner)
            return pOwner;
    }
    return nullptr;
}
} // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return Menus().FromHandle(hMenu);
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu)
{
    return Menus().FindPermanent(hMenu);
}

CMenu* CMenu::FindOwnerOfItem(HWND hWnd, const MEASUREITEMSTRUCT& item)
{
    if (CMenu* pOwner = FindOwnerBelow(s_hTrackedMenu, item))
        return pOwner;
    // A child window has its identifier where a top-level window has its menu.
    const bool bChild = ::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD;
    return bChild ? nullptr : FindOwnerBelow(::GetMenu(hWnd), item);
}

BOOL CMenu::LoadMenu(LPCWSTR pszName)
{
    return Attach(::LoadMenu(AfxFindResourceHandle(pszName, RT_MENU), pszName));
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (!hMenu)
        return FALSE;
    if (hMenu != m_hMenu)
        DestroyMenu();
    m_hMenu = hMenu;
    Menus().Add(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    if (m_hMenu)
        Menus().Remove(m_hMenu, this);
    return std::exchange(m_hMenu, nullptr);
}

BOOL CMenu::DestroyMenu()
{
    return m_hMenu && ::DestroyMenu(Detach());
}

BOOL CMenu::SetMenuItemBitmaps(UINT nItem, UINT nFlags, const CBitmap* pUnchecked, const CBitmap* pChecked)
{
    return ::SetMenuItemBitmaps(m_hMenu, nItem, nFlags, static_cast<HBITMAP>(HandleOf(pUnchecked)),
                                static_cast<HBITMAP>(HandleOf(pChecked)));
}

int CMenu::GetMenuString(UINT nItem, CString& text, UINT nFlags) const
{
    const int nLength = GetMenuString(nItem, nullptr, 0, nFlags);
    text.ReleaseBuffer(GetMenuString(nItem, text.GetBuffer(nLength + 1), nLength + 1, nFlags));
    return text.GetLength();
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, const CWnd* pOwner, LPCRECT pRect)
{
    const ScopedRestore tracking(s_hTrackedMenu, m_hMenu);
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, HandleOf(pOwner), pRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT nFlags, int x, int y, const CWnd* pOwner, TPMPARAMS* pParams)
{
    const ScopedRestore tracking(s_hTrackedMenu, m_hMenu);
    return ::TrackPopupMenuEx(m_hMenu, nFlags, x, y, HandleOf(pOwner), pParams);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
