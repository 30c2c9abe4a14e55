#include <OrvelShortcuts/Shortcuts.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/Profile.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace OrvelACC
{
namespace
{
/// Keys whose names the keyboard layout would give in capitals, or not at all.
struct NamedKey
{
    WORD nKey;
    LPCWSTR pszName;
};

constexpr NamedKey kNamedKeys[] = {
    {VK_BACK, L"Backspace"}, {VK_TAB, L"Tab"},        {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"},    {VK_PRIOR, L"PgUp"},     {VK_NEXT, L"PgDn"},    {VK_END, L"End"},
    {VK_HOME, L"Home"},      {VK_LEFT, L"Left"},      {VK_UP, L"Up"},        {VK_RIGHT, L"Right"},
    {VK_DOWN, L"Down"},      {VK_INSERT, L"Ins"},     {VK_DELETE, L"Del"},   {VK_ADD, L"Num +"},
    {VK_SUBTRACT, L"Num -"}, {VK_MULTIPLY, L"Num *"}, {VK_DIVIDE, L"Num /"}, {VK_PAUSE, L"Pause"},
};

/// Keys that only modify others, and the lock keys: none is a shortcut on its own.
constexpr WORD kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_LSHIFT, VK_RSHIFT,  VK_LCONTROL, VK_RCONTROL,
                                  VK_LMENU, VK_RMENU,   VK_LWIN, VK_RWIN,   VK_CAPITAL, VK_NUMLOCK,  VK_SCROLL};

CString NameOfVirtualKey(WORD nKey)
{
    CString strName;
    if ((nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z'))
        strName = CString(static_cast<wchar_t>(nKey));
    else if (nKey >= VK_F1 && nKey <= VK_F24)
        strName.Format(L"F%d", nKey - VK_F1 + 1);
    else if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9)
        strName.Format(L"Num %d", nKey - VK_NUMPAD0);
    else
    {
        for (const NamedKey& named : kNamedKeys)
        {
            if (named.nKey == nKey)
                return named.pszName;
        }
        const UINT nChar = ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR);
        if (nChar != 0)
            strName = CString(static_cast<wchar_t>(nChar & 0xFFFF));
    }
    return strName;
}

/// `fVirt` holds the FVIRTKEY, FCONTROL, FSHIFT and FALT bits of an accelerator; without FVIRTKEY the key is a
/// character.
CString DescribeKey(BYTE fVirt, WORD nKey)
{
    CString strText;
    if (fVirt & FCONTROL)
        strText += L"Ctrl+";
    if (fVirt & FSHIFT)
        strText += L"Shift+";
    if (fVirt & FALT)
        strText += L"Alt+";
    if (fVirt & FVIRTKEY)
        strText += NameOfVirtualKey(nKey);
    else
        strText += CString(static_cast<wchar_t>(nKey));
    return strText;
}

BYTE AcceleratorFlagsOf(WORD nModifiers)
{
    BYTE fVirt = FVIRTKEY;
    if (nModifiers & HOTKEYF_CONTROL)
        fVirt |= FCONTROL;
    if (nModifiers & HOTKEYF_SHIFT)
        fVirt |= FSHIFT;
    if (nModifiers & HOTKEYF_ALT)
        fVirt |= FALT;
    return fVirt;
}

std::vector<ACCEL> EntriesOf(HACCEL hAccel)
{
    std::vector<ACCEL> entries(hAccel ? static_cast<size_t>(::CopyAcceleratorTable(hAccel, nullptr, 0)) : 0);
    if (!entries.empty())
        ::CopyAcceleratorTable(hAccel, entries.data(), static_cast<int>(entries.size()));
    return entries;
}

CFrameWnd* MainFrame()
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? dynamic_cast<CFrameWnd*>(pApp->m_pMainWnd) : nullptr;
}

using Assignments = std::map<UINT, std::vector<Shortcut>>;

struct Command
{
    UINT nID;
    CString strGroup;
    CString strName;
    /// Lower case, for filtering.
    CString strMatch;
};

struct Context
{
    CString strName;
    std::vector<Command> commands;
    std::vector<Shortcut> reserved;
    Assignments defaults;
    /// The current profile's.
    Assignments current;

    const Command* Find(UINT nID) const
    {
        const auto it =
            std::find_if(commands.begin(), commands.end(), [nID](const Command& c) { return c.nID == nID; });
        return it == commands.end() ? nullptr : &*it;
    }
};

constexpr LPCWSTR kDefaultProfile = L"Default";
constexpr LPCWSTR kProfilesSection = L"Profiles";
constexpr LPCWSTR kCurrentValue = L"Current";
constexpr LPCWSTR kNextSlotValue = L"NextSlot";
constexpr LPCWSTR kNameValue = L"Name";
constexpr LPCWSTR kModifierValue = L"ModifierRequired";

/// Everything the library knows. Profiles are stored in numbered sections "Profiles\N", each with the profile's name
/// as a value, so that no name the user types ever becomes a key of its own. A command's shortcuts are one value,
/// "context.command" = "key:modifiers,key:modifiers".
struct Store
{
    std::vector<Context> contexts;
    CString strKey;
    CString strCurrent = kDefaultProfile;
    bool bLoaded = false;
    bool bModifierRequired = true;
    bool bAcceleratorsEnabled = true;
    HACCEL hBuiltTable = nullptr;

    CProfileStore Registry()
    {
        if (strKey.IsEmpty())
        {
            const LPCWSTR pszApp = AfxGetApp() ? AfxGetAppName() : nullptr;
            strKey.Format(L"Software\\%s\\Shortcuts", pszApp && *pszApp ? pszApp : L"OrvelUI");
        }
        return CProfileStore::InRegistry(HKEY_CURRENT_USER, strKey);
    }

    static CString SectionOf(DWORD nSlot)
    {
        CString strSection;
        strSection.Format(L"%s\\%lu", kProfilesSection, nSlot);
        return strSection;
    }

    /// The numbers of the profiles' sections, lowest first. The sections themselves are listed, because the count of
    /// slots is a stored number that may claim billions.
    std::vector<DWORD> StoredSlots()
    {
        std::vector<DWORD> slots;
        const CString strPath = Registry().GetPath() + L"\\" + kProfilesSection;
        HKEY hKey = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, strPath, 0, KEY_ENUMERATE_SUB_KEYS, &hKey) != ERROR_SUCCESS)
            return slots;
        constexpr DWORD kNameRoom = 256;
        wchar_t szName[kNameRoom];
        for (DWORD nIndex = 0; ::RegEnumKeyW(hKey, nIndex, szName, kNameRoom) == ERROR_SUCCESS; ++nIndex)
        {
            wchar_t* pEnd = nullptr;
            const unsigned long nSlot = wcstoul(szName, &pEnd, 10);
            if (*szName >= L'0' && *szName <= L'9' && *pEnd == L'\0' && nSlot <= MAXDWORD)
                slots.push_back(static_cast<DWORD>(nSlot));
        }
        ::RegCloseKey(hKey);
        std::ranges::sort(slots);
        return slots;
    }

    /// The stored profiles' slots and names, in the order they were made.
    std::vector<std::pair<DWORD, CString>> StoredProfiles()
    {
        std::vector<std::pair<DWORD, CString>> profiles;
        const CProfileStore registry = Registry();
        for (const DWORD nSlot : StoredSlots())
        {
            if (auto name = registry.ReadString(SectionOf(nSlot), kNameValue))
                profiles.emplace_back(nSlot, *name);
        }
        return profiles;
    }

    /// The lowest number that none of the slots, lowest first, has. Two keys may name one slot ("1" and "01").
    static DWORD FirstFreeSlot(const std::vector<DWORD>& slots)
    {
        DWORD nFree = 0;
        for (const DWORD nSlot : slots)
        {
            if (nSlot > nFree)
                break;
            nFree = nSlot + 1;
        }
        return nFree;
    }

    std::optional<DWORD> SlotOf(const CString& strName)
    {
        for (const auto& [nSlot, strStored] : StoredProfiles())
        {
            if (strStored == strName)
                return nSlot;
        }
        return std::nullopt;
    }

    DWORD SlotFor(const CString& strName)
    {
        if (auto nSlot = SlotOf(strName))
            return *nSlot;
        const CProfileStore registry = Registry();
        // A count that lags behind the stored slots would hand out one of theirs.
        const std::vector<DWORD> slots = StoredSlots();
        DWORD nSlot = registry.ReadInt(kProfilesSection, kNextSlotValue).value_or(0);
        if (!slots.empty() && nSlot <= slots.back())
            nSlot = slots.back() + 1;
        // After the last slot there is, the count starts again at 0, which may be taken.
        if (std::ranges::binary_search(slots, nSlot))
            nSlot = FirstFreeSlot(slots);
        registry.WriteInt(kProfilesSection, kNextSlotValue, nSlot + 1);
        registry.WriteString(SectionOf(nSlot), kNameValue, strName);
        return nSlot;
    }

    static CString Encode(const std::vector<Shortcut>& shortcuts)
    {
        CString strText;
        for (const Shortcut& shortcut : shortcuts)
        {
            CString strOne;
            strOne.Format(L"%s%u:%u", strText.IsEmpty() ? L"" : L",", shortcut.m_nKey, shortcut.m_nModifiers);
            strText += strOne;
        }
        return strText;
    }

    /// Malformed entries are skipped.
    static std::vector<Shortcut> Decode(const CString& strText)
    {
        std::vector<Shortcut> shortcuts;
        int nStart = 0;
        while (nStart < strText.GetLength())
        {
            int nEnd = strText.Find(L',', nStart);
            if (nEnd < 0)
                nEnd = strText.GetLength();
            unsigned nKey = 0;
            unsigned nModifiers = 0;
            if (swscanf(strText.Mid(nStart, nEnd - nStart).GetString(), L"%u:%u", &nKey, &nModifiers) == 2 &&
                nKey > 0 && nKey <= 0xFF && nModifiers <= 0xFF)
                shortcuts.emplace_back(static_cast<WORD>(nKey), static_cast<WORD>(nModifiers));
            nStart = nEnd + 1;
        }
        return shortcuts;
    }

    static CString ValueNameOf(size_t nContext, UINT nID)
    {
        CString strName;
        strName.Format(L"%u.%u", static_cast<unsigned>(nContext), nID);
        return strName;
    }

    void Write(DWORD nSlot, const std::vector<Assignments>& profile, bool bModifier)
    {
        const CProfileStore registry = Registry();
        const CString strSection = SectionOf(nSlot);
        const CString strName = registry.ReadString(strSection, kNameValue).value_or(CString());
        registry.DeleteSection(strSection);
        registry.WriteString(strSection, kNameValue, strName);
        registry.WriteInt(strSection, kModifierValue, bModifier ? 1 : 0);
        for (size_t nContext = 0; nContext < profile.size(); ++nContext)
        {
            for (const auto& [nID, shortcuts] : profile[nContext])
                registry.WriteString(strSection, ValueNameOf(nContext, nID), Encode(shortcuts));
        }
    }

    std::vector<Assignments> Defaults() const
    {
        std::vector<Assignments> profile;
        for (const Context& context : contexts)
            profile.push_back(context.defaults);
        return profile;
    }

    std::vector<Assignments> Current() const
    {
        std::vector<Assignments> profile;
        for (const Context& context : contexts)
            profile.push_back(context.current);
        return profile;
    }

    void Load(const CString& strName)
    {
        const CProfileStore registry = Registry();
        const std::optional<DWORD> nSlot = SlotOf(strName);
        for (size_t nContext = 0; nContext < contexts.size(); ++nContext)
        {
            Context& context = contexts[nContext];
            if (!nSlot)
            {
                context.current = context.defaults;
                continue;
            }
            context.current.clear();
            for (const Command& command : context.commands)
            {
                if (auto text = registry.ReadString(SectionOf(*nSlot), ValueNameOf(nContext, command.nID)))
                    context.current[command.nID] = Decode(*text);
            }
        }
        bModifierRequired = nSlot ? registry.ReadInt(SectionOf(*nSlot), kModifierValue).value_or(1) != 0 : true;
        strCurrent = strName;
        ApplyAccelerators();
    }

    void EnsureLoaded()
    {
        if (bLoaded)
            return;
        bLoaded = true;
        Load(Registry().ReadString(nullptr, kCurrentValue).value_or(CString(kDefaultProfile)));
    }

    /// Once the host has declared a context, context 0's shortcuts are the main frame's accelerators while they are
    /// enabled, and it has none while they are off. Before that the frame keeps its own table.
    void ApplyAccelerators()
    {
        if (contexts.empty())
            return;
        std::vector<ACCEL> entries;
        for (const auto& [nID, shortcuts] : contexts.front().current)
        {
            for (const Shortcut& shortcut : shortcuts)
                entries.push_back({AcceleratorFlagsOf(shortcut.m_nModifiers), shortcut.m_nKey, static_cast<WORD>(nID)});
        }
        const HACCEL hOld = hBuiltTable;
        hBuiltTable =
            entries.empty() ? nullptr : ::CreateAcceleratorTable(entries.data(), static_cast<int>(entries.size()));
        // The store supersedes a table that the frame loaded for itself, which the system frees with its module.
        if (CFrameWnd* pFrame = MainFrame())
            pFrame->m_hAccelTable = bAcceleratorsEnabled ? hBuiltTable : nullptr;
        if (hOld)
            ::DestroyAcceleratorTable(hOld);
    }

    Context* ContextAt(int nContext)
    {
        EnsureLoaded();
        return nContext >= 0 && static_cast<size_t>(nContext) < contexts.size() ? &contexts[nContext] : nullptr;
    }

    void Reset()
    {
        if (hBuiltTable)
        {
            if (CFrameWnd* pFrame = MainFrame(); pFrame && pFrame->m_hAccelTable == hBuiltTable)
                pFrame->m_hAccelTable = nullptr;
            ::DestroyAcceleratorTable(hBuiltTable);
        }
        *this = Store();
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

bool TypesCharacter(WORD nKey)
{
    return nKey == VK_SPACE || (nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z') ||
           (nKey >= VK_NUMPAD0 && nKey <= VK_DIVIDE) || ::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR) != 0;
}

/// Lists and menus name a combination alike, whatever the caller called it.
CString TextOf(const Shortcut& shortcut)
{
    return DescribeKey(AcceleratorFlagsOf(shortcut.m_nModifiers), shortcut.m_nKey);
}

/// `HOTKEYF_EXT` only tells two keys of one name apart; it does not make another combination.
WORD CombinationModifiers(WORD nModifiers)
{
    return nModifiers & (HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT);
}
} // namespace

Shortcut::Shortcut(WORD nKey, WORD nModifiers, const CString& strName)
    : m_nKey(nKey), m_nModifiers(CombinationModifiers(nModifiers)),
      m_strName(strName.IsEmpty() ? DescribeKey(AcceleratorFlagsOf(nModifiers), nKey) : strName)
{
}

void ResetDeclarations()
{
    TheStore().Reset();
}

void SetStoreKey(const CString& strKey)
{
    Store& store = TheStore();
    store.strKey = strKey;
    store.bLoaded = false;
    store.EnsureLoaded();
}

int DeclareContext(const CString& strName)
{
    Store& store = TheStore();
    store.contexts.push_back({.strName = strName});
    return static_cast<int>(store.contexts.size()) - 1;
}

void DeclareCommand(int nContext, UINT nCommandID, const CString& strGroup, const CString& strName)
{
    Store& store = TheStore();
    if (nContext < 0 || static_cast<size_t>(nContext) >= store.contexts.size() || nCommandID == 0)
        return;
    CString strMatch = strGroup + L"\n" + strName;
    strMatch.MakeLower();
    store.contexts[nContext].commands.push_back({nCommandID, strGroup, strName, strMatch});
}

void DeclareDefaultShortcut(int nContext, UINT nCommandID, const Shortcut& shortcut)
{
    Store& store = TheStore();
    if (nContext < 0 || static_cast<size_t>(nContext) >= store.contexts.size())
        return;
    Context& context = store.contexts[nContext];
    context.defaults[nCommandID].push_back(shortcut);
    // A profile that was loaded before the declarations took its defaults from an incomplete list.
    if (store.bLoaded)
        store.Load(store.strCurrent);
}

void DeclareReservedShortcut(int nContext, const Shortcut& shortcut)
{
    Store& store = TheStore();
    if (nContext >= 0 && static_cast<size_t>(nContext) < store.contexts.size())
        store.contexts[nContext].reserved.push_back(shortcut);
}

CString DefaultProfileName()
{
    return kDefaultProfile;
}

void EnableAccelerators(bool bEnable)
{
    Store& store = TheStore();
    store.bAcceleratorsEnabled = bEnable;
    store.ApplyAccelerators();
}

bool AcceleratorsEnabled()
{
    return TheStore().bAcceleratorsEnabled;
}

bool ShortcutsRequireModifier()
{
    TheStore().EnsureLoaded();
    return TheStore().bModifierRequired;
}

void SetShortcutsRequireModifier(bool bRequire)
{
    TheStore().EnsureLoaded();
    TheStore().bModifierRequired = bRequire;
}

CString GetCurrentProfile()
{
    TheStore().EnsureLoaded();
    return TheStore().strCurrent;
}

void SetCurrentProfile(const CString& strName)
{
    Store& store = TheStore();
    store.bLoaded = true;
    store.Load(strName);
    store.Registry().WriteString(nullptr, kCurrentValue, strName);
}

bool ProfileExists(const CString& strName)
{
    return strName == kDefaultProfile || TheStore().SlotOf(strName).has_value();
}

void CreateProfile(const CString& strName, const CString& strBase)
{
    Store& store = TheStore();
    store.EnsureLoaded();
    std::vector<Assignments> profile = store.Defaults();
    bool bModifier = true;
    if (!strBase.IsEmpty() && strBase == store.strCurrent)
    {
        profile = store.Current();
        bModifier = store.bModifierRequired;
    }
    else if (auto nBase = store.SlotOf(strBase))
    {
        // Read the base through the loader, then put the current profile back as it was.
        const std::vector<Assignments> current = store.Current();
        const bool bCurrentModifier = store.bModifierRequired;
        const CString strCurrent = store.strCurrent;
        store.Load(strBase);
        profile = store.Current();
        bModifier = store.bModifierRequired;
        for (size_t n = 0; n < store.contexts.size(); ++n)
            store.contexts[n].current = current[n];
        store.bModifierRequired = bCurrentModifier;
        store.strCurrent = strCurrent;
        store.ApplyAccelerators();
    }
    store.Write(store.SlotFor(strName), profile, bModifier);
}

bool HasDefaults(const CString& strName)
{
    return strName == kDefaultProfile;
}

void ResetProfileToDefaults(const CString& strName)
{
    Store& store = TheStore();
    store.Write(store.SlotFor(strName), store.Defaults(), true);
}

void DeleteProfile(const CString& strName)
{
    Store& store = TheStore();
    if (strName == kDefaultProfile)
        return;
    if (auto nSlot = store.SlotOf(strName))
        store.Registry().DeleteSection(Store::SectionOf(*nSlot));
}

bool CanModify(const CString& strName)
{
    return strName == GetCurrentProfile() || ProfileExists(strName);
}

void SaveProfile(const CString& strName)
{
    Store& store = TheStore();
    store.EnsureLoaded();
    store.Write(store.SlotFor(strName), store.Current(), store.bModifierRequired);
}

void PopulateContextCombo(CComboBox& combo)
{
    combo.ResetContent();
    for (const Context& context : TheStore().contexts)
        combo.AddString(context.strName);
}

void PopulateProfileCombo(CComboBox& combo)
{
    Store& store = TheStore();
    store.EnsureLoaded();
    combo.ResetContent();
    // Names differ by letter case too, which the box's own search ignores.
    int nCurrent = -1;
    const auto add = [&](const CString& strName) {
        const int nIndex = combo.AddString(strName);
        if (strName == store.strCurrent)
            nCurrent = nIndex;
    };
    add(kDefaultProfile);
    for (const auto& [nSlot, strName] : store.StoredProfiles())
    {
        if (strName != kDefaultProfile)
            add(strName);
    }
    if (nCurrent < 0)
        add(store.strCurrent);
    combo.SetCurSel(nCurrent);
}

void PopulateCommandTree(int nContext, CTreeCtrl& tree, LPCWSTR pszFilter)
{
    Store& store = TheStore();
    tree.SetRedraw(FALSE);
    tree.DeleteAllItems();
    if (const Context* pContext = store.ContextAt(nContext))
    {
        CString strFilter(pszFilter ? pszFilter : L"");
        strFilter.MakeLower();
        std::map<CString, HTREEITEM> groups;
        for (const Command& command : pContext->commands)
        {
            if (!strFilter.IsEmpty() && command.strMatch.Find(strFilter) < 0)
                continue;
            HTREEITEM hParent = TVI_ROOT;
            if (!command.strGroup.IsEmpty())
            {
                HTREEITEM& hGroup = groups[command.strGroup];
                if (!hGroup)
                    hGroup = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, command.strGroup, 0, 0, 0, 0,
                                             static_cast<LPARAM>(kNotACommand), TVI_ROOT, TVI_LAST);
                hParent = hGroup;
            }
            tree.InsertItem(TVIF_TEXT | TVIF_PARAM, command.strName, 0, 0, 0, 0, command.nID, hParent, TVI_LAST);
        }
        if (!strFilter.IsEmpty())
        {
            for (const auto& [strGroup, hGroup] : groups)
                tree.Expand(hGroup, TVE_EXPAND);
        }
    }
    tree.SetRedraw(TRUE);
    tree.Invalidate();
}

void PopulateShortcutList(int nContext, int nCommand, CListBox& list)
{
    list.ResetContent();
    const Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext || nCommand == -1)
        return;
    const auto it = pContext->current.find(static_cast<UINT>(nCommand));
    if (it == pContext->current.end())
        return;
    for (const Shortcut& shortcut : it->second)
        list.AddString(TextOf(shortcut));
}

void RemoveShortcutInContext(int nContext, const Shortcut& shortcut)
{
    Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext)
        return;
    for (auto& [nID, shortcuts] : pContext->current)
        std::erase(shortcuts, shortcut);
    if (nContext == 0)
        TheStore().ApplyAccelerators();
}

bool AddShortcut(int nContext, int nCommand, const Shortcut& shortcut)
{
    Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext || !pContext->Find(static_cast<UINT>(nCommand)))
        return false;
    std::vector<Shortcut>& shortcuts = pContext->current[static_cast<UINT>(nCommand)];
    if (std::find(shortcuts.begin(), shortcuts.end(), shortcut) != shortcuts.end())
        return false;
    shortcuts.push_back(shortcut);
    if (nContext == 0)
        TheStore().ApplyAccelerators();
    return true;
}

void RemoveShortcut(int nContext, int nCommand, int nIndex)
{
    Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext)
        return;
    const auto it = pContext->current.find(static_cast<UINT>(nCommand));
    if (it == pContext->current.end() || nIndex < 0 || static_cast<size_t>(nIndex) >= it->second.size())
        return;
    it->second.erase(it->second.begin() + nIndex);
    if (nContext == 0)
        TheStore().ApplyAccelerators();
}

void ClearShortcuts(int nContext, int nCommand)
{
    Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext || !pContext->Find(static_cast<UINT>(nCommand)))
        return;
    // An empty list, not a missing one: the stored profile must remember that the defaults were cleared.
    pContext->current[static_cast<UINT>(nCommand)].clear();
    if (nContext == 0)
        TheStore().ApplyAccelerators();
}

bool ShortcutReservedInContext(int nContext, const Shortcut& shortcut)
{
    const Context* pContext = TheStore().ContextAt(nContext);
    return pContext &&
           std::find(pContext->reserved.begin(), pContext->reserved.end(), shortcut) != pContext->reserved.end();
}

bool IsValidKey(int, WORD nKey, WORD nModifiers, bool bModifierRequired)
{
    if (nKey == 0 || nKey > 0xFF ||
        std::find(std::begin(kModifierKeys), std::end(kModifierKeys), nKey) != std::end(kModifierKeys))
        return false;
    return !bModifierRequired || (nModifiers & (HOTKEYF_CONTROL | HOTKEYF_ALT)) || !TypesCharacter(nKey);
}

bool ShortcutUsedInContext(int nContext, const Shortcut& shortcut, CString& strCommand)
{
    const Context* pContext = TheStore().ContextAt(nContext);
    if (!pContext)
        return false;
    for (const Command& command : pContext->commands)
    {
        const auto it = pContext->current.find(command.nID);
        if (it != pContext->current.end() &&
            std::find(it->second.begin(), it->second.end(), shortcut) != it->second.end())
        {
            strCommand = command.strName;
            return true;
        }
    }
    return false;
}

bool GetContextName(int nContext, CString& strName)
{
    const Context* pContext = TheStore().ContextAt(nContext);
    if (pContext)
        strName = pContext->strName;
    return pContext != nullptr;
}

bool DescribeShortcut(const CString& strContext, CString& strText, UINT nCommandID)
{
    if (nCommandID == 0)
        return false;
    Store& store = TheStore();
    if (!store.contexts.empty())
    {
        store.EnsureLoaded();
        const auto context = strContext.IsEmpty()
                                 ? store.contexts.begin()
                                 : std::find_if(store.contexts.begin(), store.contexts.end(),
                                                [&](const Context& c) { return c.strName == strContext; });
        if (context == store.contexts.end())
            return false;
        const auto it = context->current.find(nCommandID);
        if (it == context->current.end() || it->second.empty())
            return false;
        strText = TextOf(it->second.front());
        return true;
    }
    if (!strContext.IsEmpty())
        return false;
    for (const ACCEL& entry : EntriesOf(MainFrame() ? MainFrame()->m_hAccelTable : nullptr))
    {
        if (entry.cmd == nCommandID)
        {
            strText = DescribeKey(entry.fVirt, entry.key);
            return true;
        }
    }
    return false;
}

// The hot-key field.

IMPLEMENT_DYNAMIC(ACCHotKeyCtrl, CHotKeyCtrl)

BEGIN_MESSAGE_MAP(ACCHotKeyCtrl, CHotKeyCtrl)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

UINT ACCHotKeyCtrl::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTARROWS;
}

bool ACCHotKeyCtrl::TakeKey(UINT nChar)
{
    constexpr UINT kKeysTheSystemFieldRefuses[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_DELETE, VK_BACK};
    if (std::find(std::begin(kKeysTheSystemFieldRefuses), std::end(kKeysTheSystemFieldRefuses), nChar) ==
        std::end(kKeysTheSystemFieldRefuses))
        return false;
    WORD nModifiers = 0;
    if (::GetKeyState(VK_CONTROL) < 0)
        nModifiers |= HOTKEYF_CONTROL;
    if (::GetKeyState(VK_SHIFT) < 0)
        nModifiers |= HOTKEYF_SHIFT;
    if (::GetKeyState(VK_MENU) < 0)
        nModifiers |= HOTKEYF_ALT;
    if (nChar == VK_DELETE)
        nModifiers |= HOTKEYF_EXT;
    SetHotKey(static_cast<WORD>(nChar), nModifiers);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    return true;
}

void ACCHotKeyCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!TakeKey(nChar))
        Default();
}

void ACCHotKeyCtrl::OnSysKeyDown(UINT nChar, UINT, UINT)
{
    if (!TakeKey(nChar))
        Default();
}

void ACCHotKeyCtrl::OnChar(UINT, UINT, UINT)
{
    // The characters of the keys taken above would otherwise reach the field and clear it.
}

} // namespace OrvelACC
