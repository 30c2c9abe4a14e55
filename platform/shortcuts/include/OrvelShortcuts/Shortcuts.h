#pragma once

// The keyboard shortcuts of a host's commands: what the host declares (contexts, commands, default and reserved keys),
// the user's profiles of assignments kept in the registry, and the text that menus show for them.

#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/String.h>
#include <OrvelFramework/TreeCtrl.h>
#include <OrvelShortcuts/Base.h>

namespace OrvelACC
{

/// A key combination: a virtual key and `HOTKEYF_` modifiers, with the text that lists show for it.
class ORVELACC_API Shortcut
{
public:
    Shortcut() = default;
    Shortcut(WORD nKey, WORD nModifiers, const CString& strName = CString());

    /// Two shortcuts are the same combination whatever their names.
    bool operator==(const Shortcut& other) const
    {
        return m_nKey == other.m_nKey && m_nModifiers == other.m_nModifiers;
    }

    WORD m_nKey = 0;
    WORD m_nModifiers = 0;
    /// The caller's name for it, made from the combination when none is given. Lists and menus show the library's own
    /// text for the combination, so that they agree however it was named.
    CString m_strName;
};

/// The item data of command-tree entries that are groups rather than commands.
constexpr DWORD_PTR kNotACommand = static_cast<DWORD_PTR>(-1);

// Declaring. A host declares its contexts in order, then their commands, default shortcuts and reserved keys, before
// it shows any profile. Context 0 is the main frame's: its shortcuts become the frame's accelerators.

/// Forgets every declaration, profile and the store key; for a host that starts again.
ORVELACC_API void ResetDeclarations();
/// The registry key under HKEY_CURRENT_USER that holds the profiles, as "Software\\Maker\\App\\Shortcuts". Reloads
/// the current profile from it.
ORVELACC_API void SetStoreKey(const CString& strKey);
/// The new context's number.
ORVELACC_API int DeclareContext(const CString& strName);
/// A command of a context, listed in the tree under its group (none when empty).
ORVELACC_API void DeclareCommand(int nContext, UINT nCommandID, const CString& strGroup, const CString& strName);
/// A shortcut that every profile starts with.
ORVELACC_API void DeclareDefaultShortcut(int nContext, UINT nCommandID, const Shortcut& shortcut);
/// A combination that no command of the context may take.
ORVELACC_API void DeclareReservedShortcut(int nContext, const Shortcut& shortcut);
/// The name of the profile that holds the defaults and can be reset to them, and is current until the user picks
/// another: "Default".
ORVELACC_API CString DefaultProfileName();

// The main frame's accelerators.

/// Off, the main frame has no accelerators, so that a field capturing keys gets them all. On by default.
ORVELACC_API void EnableAccelerators(bool bEnable);
ORVELACC_API bool AcceleratorsEnabled();

// Settings.

ORVELACC_API bool ShortcutsRequireModifier();
/// Stored with the current profile.
ORVELACC_API void SetShortcutsRequireModifier(bool bRequire);

// Profiles. Names are the user's: any text, which never becomes a path of its own.

ORVELACC_API CString GetCurrentProfile();
/// Makes the profile current and reloads it from the store, even when it was current already: unsaved edits are
/// dropped. A name with no stored profile starts from the defaults.
ORVELACC_API void SetCurrentProfile(const CString& strName);
ORVELACC_API bool ProfileExists(const CString& strName);
/// Stores a new profile with the base's shortcuts, or the defaults when the base is empty or unknown.
ORVELACC_API void CreateProfile(const CString& strName, const CString& strBase);
ORVELACC_API bool HasDefaults(const CString& strName);
/// Stores the defaults in the profile.
ORVELACC_API void ResetProfileToDefaults(const CString& strName);
/// The default profile cannot be deleted. Deleting the current profile leaves its edits current until another is set.
ORVELACC_API void DeleteProfile(const CString& strName);
/// Whether the profile may be edited: every stored one, and the current one.
ORVELACC_API bool CanModify(const CString& strName);
/// Stores the current shortcuts under the name, and the modifier setting with them.
ORVELACC_API void SaveProfile(const CString& strName);

// Filling controls.

/// Context names in context order.
ORVELACC_API void PopulateContextCombo(CComboBox& combo);
/// Profile names in the store's order, the default first, with the current one selected.
ORVELACC_API void PopulateProfileCombo(CComboBox& combo);
/// The context's commands under their groups, whose names or groups hold the filter (any case); null or empty lists
/// all. Item data is the command's identifier, `kNotACommand` for groups.
ORVELACC_API void PopulateCommandTree(int nContext, CTreeCtrl& tree, LPCWSTR pszFilter);
/// The command's shortcuts in the order they were assigned; none for command -1.
ORVELACC_API void PopulateShortcutList(int nContext, int nCommand, CListBox& list);

// Editing the current profile.

/// Frees the combination in the context, whichever command had it.
ORVELACC_API void RemoveShortcutInContext(int nContext, const Shortcut& shortcut);
/// False when the command already has that combination, or the context or command is unknown.
ORVELACC_API bool AddShortcut(int nContext, int nCommand, const Shortcut& shortcut);
/// The shortcut at an index of the command's list; a bad index does nothing.
ORVELACC_API void RemoveShortcut(int nContext, int nCommand, int nIndex);
ORVELACC_API void ClearShortcuts(int nContext, int nCommand);

// Questions.

ORVELACC_API bool ShortcutReservedInContext(int nContext, const Shortcut& shortcut);
/// Key 0 and bare modifier keys are never valid; with a modifier required, a key that types a character needs Ctrl
/// or Alt.
ORVELACC_API bool IsValidKey(int nContext, WORD nKey, WORD nModifiers, bool bModifierRequired);
/// True, with the owning command's name, when a command of the context has the combination.
ORVELACC_API bool ShortcutUsedInContext(int nContext, const Shortcut& shortcut, CString& strCommand);
/// False for an unknown context.
ORVELACC_API bool GetContextName(int nContext, CString& strName);

/// Whether a command has a shortcut in a context, and if so its text: the modifiers in the order Ctrl, Shift, Alt,
/// then the key's name, as in "Ctrl+Shift+S". The empty context is the application's main frame: its first declared
/// context once the host declares any, else the frame's accelerator table. The first shortcut for the command is the
/// one described. The text is left alone when there is none.
ORVELACC_API bool DescribeShortcut(const CString& strContext, CString& strText, UINT nCommandID);

/// A hot-key field that also takes Enter, Escape, Tab, Space, Delete and Backspace, with or without modifiers, and
/// tells its parent of every change with `EN_CHANGE`.
class ORVELACC_API ACCHotKeyCtrl : public CHotKeyCtrl
{
    DECLARE_DYNAMIC(ACCHotKeyCtrl)

protected:
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    bool TakeKey(UINT nChar);
};

} // namespace OrvelACC
