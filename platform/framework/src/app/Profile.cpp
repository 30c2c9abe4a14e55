/*
 * Keeps named settings in sections of either a registry key or an INI file. Each CProfileStore
 * call checks IsRegistry and builds a short-lived RegistrySection or FileSection, which makes the
 * system calls. An INI file holds only text, so numbers travel as decimal and binary data as
 * hexadecimal, and both are checked when read back. A missing or malformed value reads as nullopt,
 * and writes and deletions report success as a bool.
 */
#include <OrvelFramework/Profile.h>

#include <cstring>
#include <string>
#include <string_view>

namespace
{
bool IsBlank(LPCWSTR psz)
{
    return psz == nullptr || *psz == L'\0';
}

/// One section of a store in the registry.
class RegistrySection
{
public:
    // Joins path and section with one backslash: "Software\Draw" and "View" give
    // "Software\Draw\View". A blank section means the store's own key, and an empty path adds no
    // leading backslash.
    RegistrySection(HKEY hRoot, LPCWSTR pszPath, LPCWSTR pszSection) : m_hRoot(hRoot), m_path(pszPath)
    {
        if (!IsBlank(pszSection))
            m_path.append(m_path.empty() ? L"" : L"\\").append(pszSection);
    }

    std::optional<std::vector<BYTE>> Read(LPCWSTR pszName, DWORD dwKinds) const
    {
        constexpr DWORD USUAL_SIZE = 256;
        std::vector<BYTE> bytes;
        DWORD dwSize = USUAL_SIZE;
        LSTATUS status = ERROR_MORE_DATA;
        // A short buffer yields ERROR_MORE_DATA and puts the needed size in dwSize: a 300-byte
        // binary value fails at 256 and fits on the second pass. It is a loop because the value
        // may grow between calls.
        while (status == ERROR_MORE_DATA)
        {
            bytes.resize(dwSize);
            status = ::RegGetValueW(m_hRoot, m_path.c_str(), pszName, dwKinds, nullptr, bytes.data(), &dwSize);
        }
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        // On success dwSize holds the true length, so this trims the unused room.
        bytes.resize(dwSize);
        return bytes;
    }

    bool Write(LPCWSTR pszName, DWORD dwKind, const void* pData, size_t nBytes) const
    {
        return ::RegSetKeyValueW(m_hRoot, m_path.c_str(), pszName, dwKind, pData, nBytes) == ERROR_SUCCESS;
    }

    bool DeleteValue(LPCWSTR pszName) const { return IsGone(::RegDeleteKeyValueW(m_hRoot, m_path.c_str(), pszName)); }

    /// Deletes all that it can: the system's own call gives up at the first sub-key that resists.
    bool Delete() const
    {
        if (IsGone(::RegDeleteTreeW(m_hRoot, m_path.c_str())))
            return true;
        // Reached when the tree call fails. Each sub-key is then tried by itself, but the result
        // stays false however much that removes.
        for (const std::wstring& name : SubKeyNames())
        {
            RegistrySection sub = *this;
            sub.m_path += L'\\' + name;
            sub.Delete();
        }
        return false;
    }

private:
    // A key or value that was not there counts as deleted, so repeating a deletion succeeds.
    static bool IsGone(LSTATUS status) { return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND; }

    // Collects the names before the caller deletes anything, since deleting during the enumeration
    // would shift the indexes. A key that cannot be opened gives an empty list.
    std::vector<std::wstring> SubKeyNames() const
    {
        constexpr DWORD NAME_ROOM = 256;
        std::vector<std::wstring> names;
        HKEY hKey = nullptr;
        if (::RegOpenKeyExW(m_hRoot, m_path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, &hKey) != ERROR_SUCCESS)
            return names;
        const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)> key(hKey, &::RegCloseKey);
        wchar_t szName[NAME_ROOM];
        while (::RegEnumKeyW(hKey, static_cast<DWORD>(names.size()), szName, NAME_ROOM) == ERROR_SUCCESS)
            names.emplace_back(szName);
        return names;
    }

    HKEY m_hRoot;
    std::wstring m_path;
};

/// Calls one of the system's INI readers, which tell of a short buffer only by filling it, until the answer fits.
template <class Reader>
std::wstring ReadWhole(Reader read)
{
    // A cut-off string reports size - 1 and a cut-off list size - 2, so only smaller lengths prove
    // that the answer fitted. With 512 characters, 509 is accepted, while 510 or 511 leads to
    // another try with 2048. Nulls inside a list survive, because the text is cut by length.
    for (std::wstring text(512, L'\0');; text.resize(text.size() * 4))
    {
        const DWORD dwLength = read(text.data(), text.size());
        if (dwLength + 2 < text.size())
            return text.substr(0, dwLength);
    }
}

/// One section of a store in an INI file.
class FileSection
{
public:
    FileSection(LPCWSTR pszFile, LPCWSTR pszSection)
        : m_pszFile(pszFile), m_pszSection(IsBlank(pszSection) ? L"General" : pszSection)
    {
    }

    std::optional<std::wstring> Read(LPCWSTR pszName) const
    {
        static constexpr wchar_t ABSENT[] = L"\n."; // no stored value holds a line break
        // A null name would make the system list the section's entry names instead of reading a
        // value.
        if (IsBlank(pszName))
            return std::nullopt;
        std::wstring text = ReadWhole([&](LPWSTR pszBuffer, DWORD dwSize) {
            return ::GetPrivateProfileStringW(m_pszSection, pszName, ABSENT, pszBuffer, dwSize, m_pszFile);
        });
        return text == ABSENT ? std::nullopt : std::optional(std::move(text));
    }

    bool Write(LPCWSTR pszName, const std::wstring& text) const
    {
        // These characters would change how the line is parsed: an entry named "a=b" would read
        // back as "a" with a value starting "b=".
        if (IsBlank(pszName) || wcspbrk(m_pszSection, L"]\r\n") || wcspbrk(pszName, L"=[;\r\n") ||
            wcspbrk(text.c_str(), L"\r\n"))
            return false;

        // Must come before the write, or the system would create the missing file itself, without
        // the mark.
        CreateAsUnicode();
        // Reading strips blanks, and then one pair of quotes.
        const bool bQuote = !text.empty() && (iswspace(text.front()) || iswspace(text.back()) || text.front() == L'"' ||
                                              text.front() == L'\'');
        // The added pair is the one that reading strips, so a value already in quotes keeps its
        // own.
        const std::wstring stored = bQuote ? L'"' + text + L'"' : text;
        // The system reports success for values that are too long, or that a file in the code page cannot hold.
        return ::WritePrivateProfileStringW(m_pszSection, pszName, stored.c_str(), m_pszFile) && Read(pszName) == text;
    }

    bool DeleteValue(LPCWSTR pszName) const
    {
        // A blank name reads as absent and returns true here. This keeps a null name from the
        // system call, which would delete the whole section.
        return !Read(pszName) || ::WritePrivateProfileStringW(m_pszSection, pszName, nullptr, m_pszFile);
    }

    bool Delete() const
    {
        const std::wstring names = ReadWhole([&](LPWSTR pszBuffer, DWORD dwSize) {
            return ::GetPrivateProfileSectionNamesW(pszBuffer, dwSize, m_pszFile);
        });
        bool bGone = true;
        // The names lie end to end, each closed by a null: after "View" at 0 the next starts at 0
        // + 4 + 1 = 5. A failure is remembered, but the other sections are still tried.
        for (size_t nAt = 0; nAt < names.size(); nAt += wcslen(&names[nAt]) + 1)
        {
            if (Includes(&names[nAt]) && !::WritePrivateProfileStringW(&names[nAt], nullptr, nullptr, m_pszFile))
                bGone = false;
        }
        return bGone;
    }

private:
    // Matches the section and those nested below it, ignoring case, as deleting a registry key
    // would: "View" includes "view" and "View\Zoom" but not "Viewer".
    bool Includes(LPCWSTR pszOther) const
    {
        const size_t nLength = wcslen(m_pszSection);
        return _wcsnicmp(pszOther, m_pszSection, nLength) == 0 &&
               (pszOther[nLength] == L'\0' || pszOther[nLength] == L'\\');
    }

    /// The system keeps a file in UTF-16 only if it finds a byte-order mark there.
    void CreateAsUnicode() const
    {
        // CREATE_NEW fails if the file exists, which leaves its contents and encoding untouched.
        const HANDLE hFile = ::CreateFileW(m_pszFile, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (hFile == INVALID_HANDLE_VALUE)
            return;
        constexpr std::wstring_view START = L"\uFEFF\r\n";
        DWORD dwWritten = 0;
        ::WriteFile(hFile, START.data(), START.size() * sizeof(wchar_t), &dwWritten, nullptr);
        ::CloseHandle(hFile);
    }

    // Both pointers are borrowed, so the strings must outlive this object.
    LPCWSTR m_pszFile;
    LPCWSTR m_pszSection;
};

constexpr std::wstring_view HEX_DIGITS = L"0123456789ABCDEF";

// Writes two digits for each byte, high half first: 163 is 10 * 16 + 3 and becomes "A3".
std::wstring ToHex(std::span<const BYTE> bytes)
{
    std::wstring text;
    for (const BYTE byte : bytes)
        text.append({HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]});
    return text;
}

std::optional<std::vector<BYTE>> FromHex(std::wstring_view text)
{
    // Lower-case digits are refused too, as HEX_DIGITS has only capitals. Empty text passes and
    // gives an empty vector, not nullopt.
    if (text.size() % 2 != 0 || text.find_first_not_of(HEX_DIGITS) != text.npos)
        return std::nullopt;
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(HEX_DIGITS.find(text[i]) * 16 + HEX_DIGITS.find(text[i + 1])));
    return bytes;
}

std::optional<DWORD> FromDecimal(const std::wstring& text)
{
    wchar_t* pEnd = nullptr;
    const long long nValue = wcstoll(text.c_str(), &pEnd, 10);
    // The range spans signed and unsigned 32-bit numbers, so "-1" and "4294967295" give the same
    // DWORD. Trailing text such as "12x" is refused, and numbers too big for wcstoll are clamped
    // and fail the range check.
    if (text.empty() || *pEnd != L'\0' || nValue < INT_MIN || nValue > UINT_MAX)
        return std::nullopt;
    return static_cast<DWORD>(nValue);
}
} // namespace

std::optional<DWORD> CProfileStore::ReadInt(LPCWSTR pszSection, LPCWSTR pszName) const
{
    if (!IsRegistry())
    {
        const auto text = FileSection(m_strPath, pszSection).Read(pszName);
        return text ? FromDecimal(*text) : std::nullopt;
    }
    const auto bytes = RegistrySection(m_hRoot, m_strPath, pszSection).Read(pszName, RRF_RT_REG_DWORD);
    // The size check keeps the memcpy below within the bytes that were read.
    if (!bytes || bytes->size() != sizeof(DWORD))
        return std::nullopt;
    DWORD dwValue = 0;
    std::memcpy(&dwValue, bytes->data(), sizeof dwValue);
    return dwValue;
}

std::optional<CString> CProfileStore::ReadString(LPCWSTR pszSection, LPCWSTR pszName) const
{
    if (!IsRegistry())
    {
        const auto text = FileSection(m_strPath, pszSection).Read(pszName);
        return text ? std::optional(CString(text->c_str())) : std::nullopt;
    }
    const auto bytes = RegistrySection(m_hRoot, m_strPath, pszSection).Read(pszName, RRF_RT_REG_SZ);
    if (!bytes)
        return std::nullopt;
    std::wstring text(bytes->size() / sizeof(wchar_t), L'\0');
    std::copy_n(bytes->data(), text.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(text.data()));
    // The bytes include the terminating null, so "ab" arrives as 6 bytes or 3 characters; building
    // from c_str() drops the null.
    return CString(text.c_str());
}

std::optional<std::vector<BYTE>> CProfileStore::ReadBinary(LPCWSTR pszSection, LPCWSTR pszName) const
{
    if (IsRegistry())
        return RegistrySection(m_hRoot, m_strPath, pszSection).Read(pszName, RRF_RT_REG_BINARY);
    const auto text = FileSection(m_strPath, pszSection).Read(pszName);
    return text ? FromHex(*text) : std::nullopt;
}

bool CProfileStore::WriteInt(LPCWSTR pszSection, LPCWSTR pszName, DWORD dwValue) const
{
    if (IsRegistry())
        return RegistrySection(m_hRoot, m_strPath, pszSection).Write(pszName, REG_DWORD, &dwValue, sizeof dwValue);
    // Written as signed, so 4294967295 is stored as "-1", which FromDecimal turns back into the
    // same bits.
    return FileSection(m_strPath, pszSection).Write(pszName, std::to_wstring(static_cast<int>(dwValue)));
}

bool CProfileStore::WriteString(LPCWSTR pszSection, LPCWSTR pszName, LPCWSTR pszValue) const
{
    const std::wstring text = pszValue ? pszValue : L"";
    if (!IsRegistry())
        return FileSection(m_strPath, pszSection).Write(pszName, text);
    // The registry size is in bytes and counts the terminator: "ab" takes (2 + 1) * 2 = 6.
    return RegistrySection(m_hRoot, m_strPath, pszSection)
        .Write(pszName, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool CProfileStore::WriteBinary(LPCWSTR pszSection, LPCWSTR pszName, std::span<const BYTE> bytes) const
{
    if (IsRegistry())
        return RegistrySection(m_hRoot, m_strPath, pszSection).Write(pszName, REG_BINARY, bytes.data(), bytes.size());
    return FileSection(m_strPath, pszSection).Write(pszName, ToHex(bytes));
}

bool CProfileStore::DeleteValue(LPCWSTR pszSection, LPCWSTR pszName) const
{
    return IsRegistry() ? RegistrySection(m_hRoot, m_strPath, pszSection).DeleteValue(pszName)
                        : FileSection(m_strPath, pszSection).DeleteValue(pszName);
}

bool CProfileStore::DeleteSection(LPCWSTR pszSection) const
{
    // A blank section would otherwise mean the store's whole registry key, or "General" in a file.
    if (IsBlank(pszSection))
        return false;
    return IsRegistry() ? RegistrySection(m_hRoot, m_strPath, pszSection).Delete()
                        : FileSection(m_strPath, pszSection).Delete();
}
