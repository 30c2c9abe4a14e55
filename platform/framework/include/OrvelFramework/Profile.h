#pragma once

#include <OrvelFramework/String.h>

#include <optional>
#include <span>
#include <vector>

/// A place where settings are kept by section and name: a registry key or an INI file. The object is only the address
/// of the place, so it is cheap to copy and every copy sees the same values.
///
/// Backslashes in a section make sub-sections. A null or empty section means the key itself. Reading creates nothing.
/// A write answers false when the store fails or cannot hold what it is given (a line break in an INI file).
class ORVELFRAMEWORK_API CProfileStore
{
public:
    static CProfileStore InRegistry(HKEY hRoot, const CString& strPath) { return {hRoot, strPath}; }
    static CProfileStore InFile(const CString& strPath) { return {nullptr, strPath}; }

    bool IsRegistry() const { return m_hRoot != nullptr; }
    /// The path of the key below its root, or of the file.
    const CString& GetPath() const { return m_strPath; }

    /// Each answers nothing for a value that is absent or of another kind.
    std::optional<DWORD> ReadInt(LPCWSTR pszSection, LPCWSTR pszName) const;
    std::optional<CString> ReadString(LPCWSTR pszSection, LPCWSTR pszName) const;
    std::optional<std::vector<BYTE>> ReadBinary(LPCWSTR pszSection, LPCWSTR pszName) const;

    bool WriteInt(LPCWSTR pszSection, LPCWSTR pszName, DWORD dwValue) const;
    bool WriteString(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszValue) const;
    bool WriteBinary(LPCWSTR pszSection, LPCWSTR pszName, std::span<const BYTE> bytes) const;

    /// True when the value is gone, also if it was never there.
    bool DeleteValue(LPCWSTR pszSection, LPCWSTR pszName) const;
    /// Deletes a section with its sub-sections, and answers as DeleteValue. Refuses the unnamed section.
    bool DeleteSection(LPCWSTR pszSection) const;

private:
    CProfileStore(HKEY hRoot, const CString& strPath) : m_hRoot(hRoot), m_strPath(strPath) {}

    HKEY m_hRoot;
    CString m_strPath;
};
