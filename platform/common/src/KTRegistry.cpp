#include <OrvelCommon/KTRegistry.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/File.h>

namespace
{
template <class Value>
bool Take(std::optional<Value> stored, Value& variable)
{
    if (stored)
        variable = std::move(*stored);
    return stored.has_value();
}

CProfileStore UserStore()
{
    return AfxGetApp()->GetProfileStore();
}

CProfileStore MachineStore()
{
    const CProfileStore user = UserStore();
    return user.IsRegistry() ? CProfileStore::InRegistry(HKEY_LOCAL_MACHINE, user.GetPath()) : user;
}
} // namespace

KTRegistry::KTRegistry(HKEY hRoot, const CString& strPath)
    : m_store([hRoot, strPath] { return CProfileStore::InRegistry(hRoot, strPath); })
{
}

bool KTRegistry::Set(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszText)
{
    return m_store().WriteString(pszSection, pszName, pszText ? pszText : L"");
}

bool KTRegistry::Set(LPCWSTR pszSection, LPCWSTR pszName, const void* pBytes, UINT nCount)
{
    return m_store().WriteBinary(pszSection, pszName, {static_cast<const BYTE*>(pBytes), nCount});
}

bool KTRegistry::Set(LPCWSTR pszSection, LPCWSTR pszName, const CMemFile& file)
{
    return m_store().WriteBinary(pszSection, pszName, file.GetBytes());
}

bool KTRegistry::Get(LPCWSTR pszSection, LPCWSTR pszName, DWORD& dwValue) const
{
    return Take(m_store().ReadInt(pszSection, pszName), dwValue);
}

bool KTRegistry::Get(LPCWSTR pszSection, LPCWSTR pszName, CString& strText) const
{
    return Take(m_store().ReadString(pszSection, pszName), strText);
}

bool KTRegistry::Get(LPCWSTR pszSection, LPCWSTR pszName, std::vector<BYTE>& bytes) const
{
    return Take(m_store().ReadBinary(pszSection, pszName), bytes);
}

bool KTRegistry::Get(LPCWSTR pszSection, LPCWSTR pszName, CMemFile& file) const
{
    std::vector<BYTE> bytes;
    if (!Get(pszSection, pszName, bytes))
        return false;
    file.SetLength(0);
    file.Write(bytes.data(), bytes.size());
    file.SeekToBegin();
    return true;
}

int KTRegistry::GetInt(LPCWSTR pszSection, LPCWSTR pszName, int nDefault) const
{
    return m_store().ReadInt(pszSection, pszName).value_or(nDefault);
}

CString KTRegistry::GetString(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszDefault) const
{
    return m_store().ReadString(pszSection, pszName).value_or(pszDefault);
}

bool KTRegistry::DeleteValue(LPCWSTR pszSection, LPCWSTR pszName)
{
    return m_store().DeleteValue(pszSection, pszName);
}

bool KTRegistry::DeleteKey(LPCWSTR pszSection)
{
    return m_store().DeleteSection(pszSection);
}

KTAppRegistry::KTAppRegistry() : m_user(UserStore), m_machine(MachineStore) {}

KTAppRegistry* KTAppRegistry::Instance()
{
    static KTAppRegistry s_instance;
    return &s_instance;
}
