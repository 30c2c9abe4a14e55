#include <OrvelUI/bars/menus/GAXPopupMenu.h>

#include <OrvelUI/bars/menus/GAXMenuMgr.h>

#include <OrvelCommon/KTText.h>
#include <OrvelFramework/Module.h>

#include <unordered_set>

namespace
{
constexpr int kItemTextCapacity = 255;

std::unordered_set<const GAXMenuRenderer::MenuItemInfo*>& RecordsOfPopupMenus()
{
    static std::unordered_set<const GAXMenuRenderer::MenuItemInfo*> records;
    return records;
}
} // namespace

bool GAXPopupMenu::OwnsRecord(const MenuItemInfo* pRecord)
{
    return RecordsOfPopupMenus().contains(pRecord);
}

GAXPopupMenu::GAXPopupMenu(GAXBitmapManager* pBitmapManager, CMenu* pCopyFrom)
{
    RecordsOfPopupMenus();
    CreatePopupMenu();
    m_renderer.SetBitmapManager(pBitmapManager);
    if (pCopyFrom)
        CopyMenu(*pCopyFrom);
}

GAXPopupMenu::~GAXPopupMenu()
{
    // Destroying a menu destroys its sub-menus: the caller's must outlive it, and each child goes with its own object.
    for (int nPosition = GetMenuItemCount() - 1; nPosition >= 0; --nPosition)
    {
        if (::GetSubMenu(m_hMenu, nPosition))
            RemoveMenu(static_cast<UINT>(nPosition), MF_BYPOSITION);
    }
    DestroyMenu();
    for (MenuItemInfo* pRecord : m_records)
    {
        RecordsOfPopupMenus().erase(pRecord);
        delete pRecord;
    }
    for (GAXPopupMenu* pChild : m_childMenus)
        delete pChild;
}

int GAXPopupMenu::Append(UINT nFlags, UINT_PTR nIDOrMenu, UINT nCommandID, const CString& strText, UINT nBitmapID,
                         bool bBold)
{
    auto* pRecord = new MenuItemInfo;
    m_records.push_back(pRecord);
    RecordsOfPopupMenus().insert(pRecord);
    pRecord->m_nCommandID = nCommandID;
    if (!(nFlags & MF_SEPARATOR))
    {
        const int nLineBreak = strText.Find(L'\n');
        pRecord->m_strText = nLineBreak < 0 ? strText : strText.Left(nLineBreak);
        pRecord->m_nBitmapID = static_cast<int>(nBitmapID);
        pRecord->m_bBold = bBold;
    }
    return ::AppendMenu(m_hMenu, nFlags | MF_OWNERDRAW, nIDOrMenu, reinterpret_cast<LPCWSTR>(pRecord));
}

int GAXPopupMenu::AddMenuItem(UINT nFlags, UINT nCommandID, LPCWSTR pszText, UINT nBitmapID, bool bBold)
{
    const UINT nRecordID = (nFlags & MF_POPUP) ? GAXMenuRenderer::kPopupCommand : nCommandID;
    return Append(nFlags, nCommandID, nRecordID, pszText ? CString(pszText) : CString(), nBitmapID, bBold);
}

int GAXPopupMenu::AddMenuItem(UINT nFlags, UINT nCommandID, UINT nStringID, UINT nBitmapID, bool bBold)
{
    return AddMenuItem(nFlags, nCommandID, KTResString(nStringID).GetString(), nBitmapID, bBold);
}

int GAXPopupMenu::AddSubMenu(UINT nFlags, CMenu* pSubMenu, LPCWSTR pszText, UINT nBitmapID, bool bBold)
{
    return Append(nFlags | MF_POPUP, reinterpret_cast<UINT_PTR>(HandleOf(pSubMenu)), GAXMenuRenderer::kPopupCommand,
                  pszText ? CString(pszText) : CString(), nBitmapID, bBold);
}

void GAXPopupMenu::CopyMenu(CMenu& source)
{
    for (int nPosition = 0, nCount = source.GetMenuItemCount(); nPosition < nCount; ++nPosition)
    {
        wchar_t szText[kItemTextCapacity + 1]{};
        MENUITEMINFO info{sizeof(info), MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING};
        info.dwTypeData = szText;
        info.cch = kItemTextCapacity;
        if (!source.GetMenuItemInfo(static_cast<UINT>(nPosition), &info, TRUE))
            continue;
        const UINT nFlags = (info.fType & MFT_SEPARATOR) ? MF_SEPARATOR : 0;
        const CString strText = KTVersionString(CString(szText));
        if (CMenu* pSubMenu = info.hSubMenu ? CMenu::FromHandle(info.hSubMenu) : nullptr)
        {
            auto* pChild = new GAXPopupMenu(m_renderer.GetBitmapManager(), pSubMenu);
            m_childMenus.push_back(pChild);
            Append(nFlags | MF_POPUP, reinterpret_cast<UINT_PTR>(pChild->m_hMenu), GAXMenuRenderer::kPopupCommand,
                   strText, 0, false);
        }
        else
            Append(nFlags, info.wID, (nFlags & MF_SEPARATOR) ? 0 : info.wID, strText, 0, false);
    }
}

void GAXPopupMenu::EnableItem(UINT nCommandID, bool bEnable)
{
    EnableMenuItem(nCommandID, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

GAXPopupMenu* GAXPopupMenu::GetChildMenu(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_childMenus.size()) ? m_childMenus[nIndex] : nullptr;
}

void GAXPopupMenu::ModifyItemText(UINT nCommandID, const CString& strText)
{
    for (MenuItemInfo* pRecord : m_records)
    {
        if (pRecord->m_nCommandID == nCommandID)
        {
            pRecord->m_strText = strText;
            return;
        }
    }
    ModifyMenu(nCommandID, MF_BYCOMMAND | MF_STRING, nCommandID, strText);
}

bool GAXPopupMenu::GetItemText(UINT nCommandID, CString& strText) const
{
    for (const MenuItemInfo* pRecord : m_records)
    {
        if (pRecord->m_nCommandID == nCommandID)
        {
            strText = pRecord->m_strText;
            return true;
        }
    }
    return false;
}

void GAXPopupMenu::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    if (!m_renderer.OnDrawItem(pItem))
        CMenu::DrawItem(pItem);
}

void GAXPopupMenu::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    if (!m_renderer.OnMeasureItem(pItem))
        CMenu::MeasureItem(pItem);
}

GAXMenuSession::~GAXMenuSession()
{
    Unload();
}

void GAXMenuSession::Unload()
{
    m_popup.Detach();
    m_pPopup = nullptr;
    m_pMenu.reset();
}

CMenu* GAXMenuSession::LoadPopupMenu(const CString& strName)
{
    Unload();
    const GAXMenuMgr::DefaultMenuGrp* pGroup = GAXMenuMgr::Instance()->FindDefaultMenuGrp(strName);
    if (!pGroup)
        return nullptr;
    m_pMenu = std::make_unique<CMenu>();
    const LPCWSTR pszName = MAKEINTRESOURCE(pGroup->nResourceID);
    if (m_pMenu->Attach(::LoadMenu(AfxFindResourceHandle(pszName, RT_MENU), pszName)) &&
        m_popup.Attach(::GetSubMenu(m_pMenu->m_hMenu, static_cast<int>(pGroup->nPosition))))
        m_pPopup = &m_popup;
    return m_pPopup;
}
