#include <OrvelUI/bars/menus/GAXMenuMgr.h>

#include <OrvelUI/bars/menus/GAXPopupMenu.h>
#include <OrvelUI/bars/menus/GAXSubclassedMenu.h>
#include <OrvelUI/foundation/GAXWindowsVersion.h>

#include <OrvelCommon/KTText.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/Wnd.h>

#include <memory>
#include <vector>

HHOOK GAXMenuMgr::ms_hHookOldMenuCbtFilter = nullptr;

namespace
{
constexpr LPCWSTR kSettingsSection = L"Menu Settings";
constexpr LPCWSTR kUseCustomMenus = L"Use Custom Menus";
/// Room for an item's text when it is read.
constexpr int kItemTextCapacity = 255;
/// The class name of the system's pop-up menu windows, and the room read for a window's class name.
constexpr LPCWSTR kPopupMenuClass = L"#32768";
constexpr int kClassNameCapacity = 10;
/// Sent to a pop-up menu window when it is sized for its items.
constexpr UINT kMenuSizingMessage = 0x1E2;
/// System commands, as on the buttons of a maximised MDI child in the menu bar, are never owner-drawn.
constexpr UINT kFirstSystemCommand = 0xF000;
constexpr UINT kLastSystemCommand = 0xFF00;
/// An allocated menu beyond these is destroyed before another default menu is loaded.
constexpr int kMenusKeptForGarbage = 5;

HMENU LoadMenuResource(UINT nMenuID)
{
    const LPCWSTR pszName = MAKEINTRESOURCE(nMenuID);
    return ::LoadMenu(AfxFindResourceHandle(pszName, RT_MENU), pszName);
}

/// An item read by position, with its text when it has one.
struct ItemRead
{
    MENUITEMINFO info{sizeof(MENUITEMINFO)};
    wchar_t szText[kItemTextCapacity + 1]{};

    bool Read(HMENU hMenu, int nPosition, UINT nMask)
    {
        info.fMask = nMask;
        info.dwTypeData = szText;
        info.cch = kItemTextCapacity;
        szText[0] = 0;
        return ::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info);
    }

    /// The text, which an owner-drawn or separator item does not report.
    CString Text() const
    {
        return (info.fType & (MFT_OWNERDRAW | MFT_SEPARATOR | MFT_BITMAP)) ? CString() : CString(szText);
    }
};

void ReportFailure(const CString& strMessage)
{
    if (KTAssertFailed(CStringA(strMessage).GetString(), KT_MODULE_NAME, __FILE_NAME__, __LINE__))
        DebugBreak();
}
} // namespace

GAXMenuMgr* GAXMenuMgr::Instance()
{
    static const std::unique_ptr<GAXMenuMgr> pManager = std::make_unique<GAXMenuMgr>();
    return pManager.get();
}

GAXMenuMgr::GAXMenuMgr()
{
    LoadSettings();
    InstallHook();
}

GAXMenuMgr::~GAXMenuMgr()
{
    DestroyDefaultMenuInfo();
    GarbageCollect();
    DestroyMenuInfo();
    UninstallHook();
}

void GAXMenuMgr::LoadSettings()
{
    const CWinApp* pApp = AfxGetApp();
    m_bUseCustomMenus = !pApp || pApp->GetProfileInt(kSettingsSection, kUseCustomMenus, 1) != 0;
}

// ---- Records and owner drawing

void GAXMenuMgr::InitMenuPopup(WPARAM hPopupMenu, LPARAM lParam, BOOL bConvert)
{
    const auto hMenu = reinterpret_cast<HMENU>(hPopupMenu);
    if (HIWORD(lParam) != 0 || !::IsMenu(hMenu))
        return;
    SetItemData(hMenu, false);
    if (bConvert)
        AssertOwnerDraw(hMenu);
}

void GAXMenuMgr::InitMenuPopup(CMenu* pMenu, int nSystemMenu, int nConvert)
{
    if (!pMenu || nSystemMenu != 0)
        return;
    SetItemData(pMenu, false);
    if (nConvert)
        AssertOwnerDraw(pMenu);
}

void GAXMenuMgr::UpdateMenuBar(CWnd* pWnd)
{
    const HMENU hMenu = pWnd ? ::GetMenu(pWnd->m_hWnd) : nullptr;
    if (!::IsMenu(hMenu))
        return;
    SetItemData(hMenu, true);
    AssertOwnerDraw(hMenu);
}

void GAXMenuMgr::SetItemData(CMenu* pMenu, bool bTopLevel)
{
    if (pMenu)
        SetItemData(pMenu->m_hMenu, bTopLevel);
}

void GAXMenuMgr::AssertOwnerDraw(CMenu* pMenu)
{
    if (pMenu)
        AssertOwnerDraw(pMenu->m_hMenu);
}

GAXMenuMgr::MenuItemInfo* GAXMenuMgr::MakeRecord(const CString& strText, UINT nCommandID, bool bTopLevel)
{
    auto pRecord = std::make_unique<MenuItemInfo>();
    pRecord->m_strText = KTVersionString(strText);
    pRecord->m_nCommandID = nCommandID;
    pRecord->m_bTopLevel = bTopLevel;
    pRecord->m_chMnemonic = GAXMenuRenderer::MnemonicOf(pRecord->m_strText);
    m_records.AddTail(pRecord.get());
    return pRecord.release();
}

void GAXMenuMgr::UpdateRecord(HMENU hMenu, int nPosition, MenuItemInfo& record, const CString& strItemText)
{
    if (strItemText.IsEmpty() || strItemText == record.m_strText)
        return;
    record.m_strText = KTVersionString(strItemText);
    if (record.m_strText != strItemText)
    {
        MENUITEMINFO info{sizeof(info), MIIM_STRING};
        info.dwTypeData = const_cast<LPWSTR>(record.m_strText.GetString());
        ::SetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info);
    }
    record.m_chMnemonic = GAXMenuRenderer::MnemonicOf(record.m_strText);
}

void GAXMenuMgr::SetItemData(HMENU hMenu, bool bTopLevel)
{
    if (!::IsMenu(hMenu))
        return;
    for (int nPosition = 0, nCount = ::GetMenuItemCount(hMenu); nPosition < nCount; ++nPosition)
    {
        ItemRead item;
        if (!item.Read(hMenu, nPosition, MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA))
            continue;
        if (item.info.dwItemData == 0)
        {
            const UINT nCommandID = item.info.hSubMenu ? GAXMenuRenderer::kPopupCommand : item.info.wID;
            MENUITEMINFO attach{sizeof(attach), MIIM_DATA};
            attach.dwItemData = reinterpret_cast<ULONG_PTR>(MakeRecord(item.Text(), nCommandID, bTopLevel));
            ::SetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &attach);
        }
        else if (MenuItemInfo* pRecord = GAXMenuRenderer::RecordOf(item.info.dwItemData))
            UpdateRecord(hMenu, nPosition, *pRecord, item.Text());
        else
            continue; // The host's own data: the item is the host's to draw.
        if (item.info.hSubMenu)
            SetItemData(item.info.hSubMenu, false);
    }
}

void GAXMenuMgr::AssertOwnerDraw(HMENU hMenu)
{
    if (!m_bUseCustomMenus || !::IsMenu(hMenu))
        return;
    for (int nPosition = 0, nCount = ::GetMenuItemCount(hMenu); nPosition < nCount; ++nPosition)
    {
        MENUITEMINFO info{sizeof(info), MIIM_ID | MIIM_FTYPE | MIIM_SUBMENU | MIIM_DATA};
        if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info))
            continue;
        // The identifier of an item with a sub-menu may be the sub-menu's handle.
        if (!info.hSubMenu && info.wID >= kFirstSystemCommand && info.wID < kLastSystemCommand)
            return;
        if (info.dwItemData != 0 && !GAXMenuRenderer::RecordOf(info.dwItemData))
            continue;
        if (!(info.fType & (MFT_BITMAP | MFT_OWNERDRAW)))
        {
            MENUITEMINFO change{sizeof(change), MIIM_FTYPE};
            change.fType = (info.fType & ~MFT_BITMAP) | MFT_OWNERDRAW;
            ::SetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &change);
        }
        if (info.hSubMenu)
            AssertOwnerDraw(info.hSubMenu);
    }
}

void GAXMenuMgr::SetItemBold(CMenu* pMenu, int nCommandID, bool bBold)
{
    MENUITEMINFO info{sizeof(info), MIIM_ID | MIIM_DATA};
    if (pMenu && ::GetMenuItemInfo(pMenu->m_hMenu, static_cast<UINT>(nCommandID), FALSE, &info))
    {
        if (MenuItemInfo* pRecord = GAXMenuRenderer::RecordOf(info.dwItemData))
            pRecord->m_bBold = bBold;
    }
}

// ---- Messages

LRESULT GAXMenuMgr::OnMenuChar(UINT nChar, UINT /*nFlags*/, CMenu* pMenu)
{
    const HMENU hMenu = HandleOf(pMenu);
    if (!::IsMenu(hMenu))
        return 0;
    const auto chKey = static_cast<WCHAR>(::towlower(static_cast<wint_t>(nChar)));
    std::vector<int> matches;
    int nHighlighted = -1;
    for (int nPosition = 0, nCount = ::GetMenuItemCount(hMenu); nPosition < nCount; ++nPosition)
    {
        MENUITEMINFO info{sizeof(info), MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA};
        if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info))
            continue;
        if (info.fState & MFS_HILITE)
            nHighlighted = nPosition;
        const MenuItemInfo* pRecord = GAXMenuRenderer::RecordOf(info.dwItemData);
        if ((info.fType & MFT_OWNERDRAW) && pRecord && pRecord->m_chMnemonic != 0 && pRecord->m_chMnemonic == chKey)
            matches.push_back(nPosition);
    }
    if (matches.empty())
        return 0;
    if (matches.size() == 1)
        return MAKELRESULT(matches.front(), MNC_EXECUTE);
    const auto next = std::ranges::find_if(matches, [&](int nPosition) { return nPosition > nHighlighted; });
    return MAKELRESULT(next != matches.end() ? *next : matches.front(), MNC_SELECT);
}

LRESULT GAXMenuMgr::MenuChar(WPARAM wParam, LPARAM lParam)
{
    return OnMenuChar(LOWORD(wParam), HIWORD(wParam), CMenu::FromHandle(reinterpret_cast<HMENU>(lParam)));
}

int GAXMenuMgr::OnDrawItem(int /*nIDCtl*/, DRAWITEMSTRUCT* pItem)
{
    return IsItemOfPopupMenu(pItem ? pItem->itemData : 0) ? 0 : m_renderer.OnDrawItem(pItem);
}

int GAXMenuMgr::OnMeasureItem(int /*nIDCtl*/, MEASUREITEMSTRUCT* pItem)
{
    return IsItemOfPopupMenu(pItem ? pItem->itemData : 0) ? 0 : m_renderer.OnMeasureItem(pItem);
}

bool GAXMenuMgr::IsItemOfPopupMenu(ULONG_PTR nItemData)
{
    // Such a menu draws its items with its own renderer and images, which the frame's default handling reaches.
    return GAXPopupMenu::OwnsRecord(GAXMenuRenderer::RecordOf(nItemData));
}

// ---- The hook

void GAXMenuMgr::InstallHook()
{
    if (ms_hHookOldMenuCbtFilter || !GAXIsWindows2000OrLater())
        return;
    ms_hHookOldMenuCbtFilter =
        ::SetWindowsHookEx(WH_CALLWNDPROC, &WindowsHook, AfxGetInstanceHandle(), ::GetCurrentThreadId());
}

void GAXMenuMgr::UninstallHook()
{
    if (ms_hHookOldMenuCbtFilter)
        ::UnhookWindowsHookEx(ms_hHookOldMenuCbtFilter);
    ms_hHookOldMenuCbtFilter = nullptr;
}

LRESULT CALLBACK GAXMenuMgr::WindowsHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
    {
        CatchAtBoundary("GAXMenuMgr::WindowsHook", [&] {
            const auto* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
            if (pMessage->message != WM_CREATE && pMessage->message != kMenuSizingMessage)
                return;
            wchar_t szClass[kClassNameCapacity]{};
            ::GetClassName(pMessage->hwnd, szClass, kClassNameCapacity);
            if (::lstrcmpW(szClass, kPopupMenuClass) == 0)
                GAXSubclassedMenu::SubclassWindow(pMessage->hwnd);
        });
    }
    return ::CallNextHookEx(ms_hHookOldMenuCbtFilter, nCode, wParam, lParam);
}

// ---- Default menus

BOOL GAXMenuMgr::RegisterDefaultMenu(const CString& strName, UINT nMenuID, UINT nSubMenuPosition)
{
    const HMENU hMenu = LoadMenuResource(nMenuID);
    const bool bFound = hMenu && ::GetSubMenu(hMenu, static_cast<int>(nSubMenuPosition));
    if (bFound)
        AddMenuGroup(strName, nMenuID, nSubMenuPosition);
    if (hMenu)
        ::DestroyMenu(hMenu);
    return KT_VERIFY(bFound) ? TRUE : FALSE;
}

void GAXMenuMgr::RegisterNamedPopupMenuCollection(UINT nMenuID)
{
    const HMENU hMenu = LoadMenuResource(nMenuID);
    if (!KT_VERIFY(hMenu))
        return;
    const CMenu* pMenu = CMenu::FromHandle(hMenu);
    for (int nPosition = 0, nCount = ::GetMenuItemCount(hMenu); nPosition < nCount; ++nPosition)
    {
        CString strName;
        pMenu->GetMenuString(static_cast<UINT>(nPosition), strName, MF_BYPOSITION);
        if (!strName.IsEmpty() && ::GetSubMenu(hMenu, nPosition))
            AddMenuGroup(strName, nMenuID, static_cast<UINT>(nPosition));
    }
    ::DestroyMenu(hMenu);
}

void GAXMenuMgr::AddMenuGroup(const CString& strName, UINT nMenuID, UINT nPosition)
{
    if (DefaultMenuGrp* pGroup = FindDefaultMenuGrp(strName))
    {
        pGroup->nResourceID = nMenuID;
        pGroup->nPosition = nPosition;
        return;
    }
    m_defaultMenus.SetAt(strName, new DefaultMenuGrp{nPosition, nMenuID});
}

GAXMenuMgr::DefaultMenuGrp* GAXMenuMgr::FindDefaultMenuGrp(const CString& strName)
{
    void* pGroup = nullptr;
    return m_defaultMenus.Lookup(strName, pGroup) ? static_cast<DefaultMenuGrp*>(pGroup) : nullptr;
}

CMenu* GAXMenuMgr::GetInContextMenu(UINT nMenuID, UINT nSubMenuPosition)
{
    CMenu* pMenu = AllocateMenu();
    if (!pMenu->Attach(LoadMenuResource(nMenuID)))
        return nullptr;
    return pMenu->GetSubMenu(static_cast<int>(nSubMenuPosition));
}

CMenu* GAXMenuMgr::GetDefaultMenu(const CString& strName)
{
    const DefaultMenuGrp* pGroup = FindDefaultMenuGrp(strName);
    CMenu* pMenu = pGroup ? GetInContextMenu(pGroup->nResourceID, pGroup->nPosition) : nullptr;
    if (!pMenu)
        ReportFailure(L"Failed to load menu: " + strName);
    return pMenu;
}

CMenu* GAXMenuMgr::GetDefaultMenuWithGarbageCollect(const CString& strName)
{
    if (m_allocatedMenus.GetCount() > kMenusKeptForGarbage)
        DestroyAllocatedMenu(m_allocatedMenus.RemoveHead());
    return GetDefaultMenu(strName);
}

int GAXMenuMgr::OutputInContextMenu(UINT nMenuID, UINT nSubMenuPosition, UINT nFlags, CPoint pt)
{
    CMenu* pMenu = GetInContextMenu(nMenuID, nSubMenuPosition);
    if (!pMenu)
        return 0;
    return pMenu->TrackPopupMenu(nFlags, pt.x, pt.y, AfxGetMainWnd());
}

CMenu* GAXMenuMgr::AllocateMenu()
{
    auto* pMenu = new CMenu;
    m_allocatedMenus.AddTail(pMenu);
    return pMenu;
}

void GAXMenuMgr::OnIdle(LONG /*nCount*/)
{
    GarbageCollect();
}

bool GAXMenuMgr::AssertSubMenuName(UINT /*nMenuID*/, UINT /*nPosition*/, CString& /*strName*/)
{
    return true;
}

// ---- Ends

void GAXMenuMgr::FreeRecordsOf(HMENU hMenu)
{
    if (!::IsMenu(hMenu))
        return;
    for (int nPosition = 0, nCount = ::GetMenuItemCount(hMenu); nPosition < nCount; ++nPosition)
    {
        MENUITEMINFO info{sizeof(info), MIIM_SUBMENU | MIIM_DATA};
        if (!::GetMenuItemInfo(hMenu, static_cast<UINT>(nPosition), TRUE, &info))
            continue;
        if (info.hSubMenu)
            FreeRecordsOf(info.hSubMenu);
        auto* pRecord = reinterpret_cast<MenuItemInfo*>(info.dwItemData);
        if (const POSITION pos = pRecord ? m_records.Find(pRecord) : nullptr)
        {
            m_records.RemoveAt(pos);
            delete pRecord;
        }
    }
}

void GAXMenuMgr::DestroyAllocatedMenu(CMenu* pMenu)
{
    FreeRecordsOf(pMenu->m_hMenu);
    delete pMenu;
}

void GAXMenuMgr::GarbageCollect()
{
    while (!m_allocatedMenus.IsEmpty())
        DestroyAllocatedMenu(m_allocatedMenus.RemoveHead());
}

void GAXMenuMgr::DestroyMenuInfo()
{
    while (!m_records.IsEmpty())
        delete m_records.RemoveHead();
}

void GAXMenuMgr::DestroyDefaultMenuInfo()
{
    for (const auto& [strName, pGroup] : m_defaultMenus)
        delete static_cast<DefaultMenuGrp*>(pGroup);
    m_defaultMenus.RemoveAll();
}
