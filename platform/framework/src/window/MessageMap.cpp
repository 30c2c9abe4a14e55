#include "Internals.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Menu.h>

namespace
{
constexpr UINT kFirstRegisteredMessage = 0xC000;

bool IsFor(const AFX_MSGMAP_ENTRY& entry, UINT message)
{
    return entry.pnRegistered ? *entry.pnRegistered == message && message >= kFirstRegisteredMessage
                              : entry.nMessage == message;
}

const AFX_MSGMAP_ENTRY* SearchForWindowMessage(const AFX_MSGMAP* pMap, UINT message)
{
    for (; pMap->pfnGetBaseMap; pMap = pMap->pfnGetBaseMap())
    {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry)
        {
            if (pEntry->nSig == AfxSig_message && IsFor(*pEntry, message))
                return pEntry;
        }
    }
    return nullptr;
}

/// Messages come in families 0x100 apart (keys, mouse, controls), which must not share slots.
UINT SlotOf(UINT message)
{
    constexpr UINT kFamilyStride = 21;
    return (message + (message >> 8) * kFamilyStride) % MessageCache::Size;
}
} // namespace

const AFX_MSGMAP_ENTRY* FindWindowMessageEntry(const AFX_MSGMAP* pMap, UINT message)
{
    // A registered message's variable may be given its value later, so no answer about one is final.
    if (message >= kFirstRegisteredMessage)
        return SearchForWindowMessage(pMap, message);

    auto& found = pMap->pCache->found[SlotOf(message)];
    auto& missing = pMap->pCache->missing[SlotOf(message)];
    if (const AFX_MSGMAP_ENTRY* pEntry = found.load(std::memory_order_acquire); pEntry && pEntry->nMessage == message)
        return pEntry;
    if (missing.load(std::memory_order_relaxed) == message + 1)
        return nullptr;

    const AFX_MSGMAP_ENTRY* pEntry = SearchForWindowMessage(pMap, message);
    if (pEntry)
        found.store(pEntry, std::memory_order_release);
    else
        missing.store(message + 1, std::memory_order_relaxed);
    return pEntry;
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* pEntries, UINT nMessage, UINT nCode, UINT nID)
{
    for (const AFX_MSGMAP_ENTRY* pEntry = pEntries; pEntry->nSig != AfxSig_end; ++pEntry)
    {
        if (nID >= pEntry->nID && nID <= pEntry->nLastID && pEntry->nCode == nCode && IsFor(*pEntry, nMessage))
            return pEntry;
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* pMap, UINT nID, int nCode)
{
    const bool bUpdate = nCode == CN_UPDATE_COMMAND_UI;
    const UINT nMessage = bUpdate || HIWORD(nCode) == 0 ? WM_COMMAND : HIWORD(nCode);
    return FindEntry(pMap, nMessage, bUpdate ? nCode : LOWORD(nCode), nID);
}

const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    for (; pMap->pfnGetBaseMap; pMap = pMap->pfnGetBaseMap())
    {
        if (const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(pMap->lpEntries, nMessage, nCode, nID))
            return pEntry;
    }
    return nullptr;
}

CWnd* MessageMaps::Window(UINT_PTR handle)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(handle));
}

CDC* MessageMaps::DC(UINT_PTR handle)
{
    return CDC::FromHandle(reinterpret_cast<HDC>(handle));
}

CMenu* MessageMaps::Menu(UINT_PTR handle)
{
    return CMenu::FromHandle(reinterpret_cast<HMENU>(handle));
}

CScrollBar* MessageMaps::ScrollBar(UINT_PTR handle)
{
    // CScrollBar adds no data to CWnd, and handlers compare this pointer with their own controls of any class.
    static_assert(sizeof(CScrollBar) == sizeof(CWnd));
    return reinterpret_cast<CScrollBar*>(Window(handle));
}
