#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/Profile.h>

#include <concepts>
#include <functional>
#include <vector>

class CMemFile;

/// Numbers, texts and bytes kept by section and name below one key. Backslashes in a section make sub-sections, and a
/// null section means the key itself.
class ORVELCOMMON_API KTRegistry
{
public:
    /// A key of the system's registry. Nothing is created until something is written.
    KTRegistry(HKEY hRoot, const CString& strPath);

    // Writing: false when the value could not be stored.

    /// Any integer is stored as 32 bits.
    bool Set(LPCWSTR pszSection, LPCWSTR pszName, std::integral auto nValue)
    {
        return m_store().WriteInt(pszSection, pszName, static_cast<DWORD>(nValue));
    }
    bool Set(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszText);
    bool Set(LPCWSTR pszSection, LPCWSTR pszName, const void* pBytes, UINT nCount);
    /// The file's whole content, wherever its position is.
    bool Set(LPCWSTR pszSection, LPCWSTR pszName, const CMemFile& file);

    // Reading: false, with the variable left alone, when the value is absent or of another kind.

    bool Get(LPCWSTR pszSection, LPCWSTR pszName, DWORD& dwValue) const;
    bool Get(LPCWSTR pszSection, LPCWSTR pszName, CString& strText) const;
    bool Get(LPCWSTR pszSection, LPCWSTR pszName, std::vector<BYTE>& bytes) const;
    /// Replaces the file's content, and positions it at the start.
    bool Get(LPCWSTR pszSection, LPCWSTR pszName, CMemFile& file) const;

    int GetInt(LPCWSTR pszSection, LPCWSTR pszName, int nDefault = 0) const;
    CString GetString(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszDefault = nullptr) const;

    // Deleting: true when it is gone, also if it was never there.

    bool DeleteValue(LPCWSTR pszSection, LPCWSTR pszName);
    /// Deletes a section with all that is below it. The null section is refused.
    bool DeleteKey(LPCWSTR pszSection);

private:
    friend class KTAppRegistry;

    explicit KTRegistry(std::function<CProfileStore()> store) : m_store(std::move(store)) {}

    /// Asked at each use, because the application may move its settings.
    std::function<CProfileStore()> m_store;
};

/// The application's own keys. They follow its profile, so what is written here can be read with the profile functions
/// and the other way round, in the registry as in an INI file.
class ORVELCOMMON_API KTAppRegistry
{
public:
    enum RegistryType
    {
        /// The settings of this user: the profile itself.
        AppUser = 0,
        /// The settings of all users: the same path below HKEY_LOCAL_MACHINE, or the same INI file.
        AppMachine = 1,
    };

    static KTAppRegistry* Instance();

    /// These never answer null, and the objects belong to the library.
    KTRegistry* GetRegistry(RegistryType type) { return type == AppMachine ? &m_machine : &m_user; }
    static KTRegistry* GetAppUser() { return Instance()->GetRegistry(AppUser); }

private:
    KTAppRegistry();

    KTRegistry m_user;
    KTRegistry m_machine;
};
