#pragma once

#include <OrvelFramework/Base.h>

#include <compare>
#include <concepts>
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Text as a value: `CString` in UTF-16, `CStringA` in the ANSI code page.
///
/// It converts to a pointer to its characters, so it passes to any system call. Positions are `int`s and a failed
/// search answers -1. Ranges are clamped to the text, and a null pointer counts as empty text; only `GetAt`, `SetAt`
/// and `[]` refuse a bad index, with `CInvalidArgException`.
template <class Char>
class ORVELFRAMEWORK_API BasicString
{
    using Other = std::conditional_t<std::is_same_v<Char, wchar_t>, char, wchar_t>;

public:
    using StringView = std::basic_string_view<Char>;

    BasicString() = default;
    /// Copies the text, or loads it when the pointer is a MAKEINTRESOURCE of a string identifier.
    BasicString(const Char* psz);
    BasicString(const Char* pch, int nLength);
    BasicString(std::basic_string<Char> text) : m_text(std::move(text)) {}
    explicit BasicString(StringView text) : m_text(text) {}
    explicit BasicString(Char ch, int nRepeat = 1);
    /// Converts between UTF-16 and the ANSI code page.
    explicit BasicString(const Other* psz);
    explicit BasicString(const BasicString<Other>& text) : BasicString(text.GetString()) {}

    BasicString& operator=(const Char* psz) { return *this = BasicString(psz); }

    // Reading

    operator const Char*() const { return m_text.c_str(); }
    const Char* GetString() const { return m_text.c_str(); }
    StringView View() const { return m_text; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    /// The terminator can be read too.
    Char GetAt(int nIndex) const;
    Char operator[](std::integral auto nIndex) const { return GetAt(static_cast<int>(nIndex)); }
    const Char* begin() const { return m_text.data(); }
    const Char* end() const { return m_text.data() + m_text.size(); }

    // Comparing: by character code, whatever the locale, except for the two that collate

    int Compare(const Char* psz) const;
    int CompareNoCase(const Char* psz) const;
    int Collate(const Char* psz) const;
    int CollateNoCase(const Char* psz) const;

    bool operator==(const BasicString& other) const { return m_text == other.m_text; }
    bool operator==(const Char* psz) const { return Compare(psz) == 0; }
    std::strong_ordering operator<=>(const BasicString& other) const { return m_text.compare(other.m_text) <=> 0; }
    std::strong_ordering operator<=>(const Char* psz) const { return Compare(psz) <=> 0; }

    // Searching

    int Find(Char ch, int nStart = 0) const;
    int Find(const Char* psz, int nStart = 0) const;
    int FindOneOf(const Char* pszSet) const;
    int ReverseFind(Char ch) const;

    // Parts

    BasicString Left(int nCount) const { return Mid(0, nCount); }
    BasicString Right(int nCount) const;
    BasicString Mid(int nFirst) const { return Mid(nFirst, GetLength()); }
    BasicString Mid(int nFirst, int nCount) const;
    /// The start of the text, as far as its characters are in the set.
    BasicString SpanIncluding(const Char* pszSet) const;
    /// The start of the text, up to the first character that is in the set.
    BasicString SpanExcluding(const Char* pszSet) const;
    /// The next token at or after `nPosition`, which moves past it. Tokens are never empty: when none is left the
    /// answer is empty and the position becomes -1.
    BasicString Tokenize(const Char* pszDelimiters, int& nPosition) const;

    // Changing

    void Empty() { m_text.clear(); }
    void SetAt(int nIndex, Char ch);
    void Truncate(int nLength) { Delete(nLength, GetLength()); }
    void Append(const Char* psz);
    void Append(const Char* pch, int nLength) { *this += BasicString(pch, nLength); }
    void AppendChar(Char ch) { m_text += ch; }

    /// These three answer the new length.
    int Insert(int nIndex, const Char* psz);
    int Insert(int nIndex, Char ch);
    int Delete(int nIndex, int nCount = 1);

    /// These three answer how many occurrences they changed.
    int Replace(const Char* pszOld, const Char* pszNew);
    int Replace(Char chOld, Char chNew);
    int Remove(Char ch);

    BasicString& MakeUpper();
    BasicString& MakeLower();
    BasicString& MakeReverse();

    /// Without an argument, these take off white space.
    BasicString& TrimLeft(const Char* pszSet = nullptr);
    BasicString& TrimRight(const Char* pszSet = nullptr);
    BasicString& Trim(const Char* pszSet = nullptr) { return TrimRight(pszSet).TrimLeft(pszSet); }
    BasicString& TrimLeft(Char ch) { return TrimLeft(BasicString(ch)); }
    BasicString& TrimRight(Char ch) { return TrimRight(BasicString(ch)); }
    BasicString& Trim(Char ch) { return Trim(BasicString(ch)); }

    BasicString& operator+=(const BasicString& text);
    BasicString& operator+=(const Char* psz);
    BasicString& operator+=(Char ch);

    BasicString operator+(const BasicString& text) const { return m_text + text.m_text; }
    BasicString operator+(const Char* psz) const { return BasicString(*this) += psz; }
    BasicString operator+(Char ch) const { return m_text + ch; }

    // Formatting, as printf does. %s and %c are of the string's own character type and take a string as it is; the
    // decimal point is always a full stop. The string may be among its own arguments.

    template <class... Args>
    static BasicString Formatted(const Char* pszFormat, const Args&... args)
    {
        return Print(pszFormat, Printable(args)...);
    }

    template <class... Args>
    void Format(const Char* pszFormat, const Args&... args)
    {
        *this = Formatted(pszFormat, args...);
    }

    template <class... Args>
    void AppendFormat(const Char* pszFormat, const Args&... args)
    {
        *this += Formatted(pszFormat, args...);
    }

    void FormatV(const Char* pszFormat, va_list args);

    // Resources

    /// Loads from the first module of the resource chain that has the string. A missing one leaves the text as it was.
    bool LoadString(UINT nID);
    /// Loads from the given module only.
    bool LoadString(HINSTANCE hModule, UINT nID);

    // Letting a system call write the text

    /// Room for at least that many characters and a terminator. Call `ReleaseBuffer` before any other operation.
    Char* GetBuffer(int nMinLength = 0);
    /// Room for exactly that many characters and a terminator.
    Char* GetBufferSetLength(int nLength);
    /// Ends the text at the given length, or at the terminator.
    void ReleaseBuffer(int nLength = -1);

private:
    static BasicString Print(const Char* pszFormat, ...);

    template <class Arg>
    static auto Printable(const Arg& arg)
    {
        if constexpr (std::is_class_v<Arg>)
            return arg.GetString();
        else
            return arg;
    }

    std::basic_string<Char> m_text;
};

using CString = BasicString<wchar_t>;
using CStringA = BasicString<char>;

template <class Char>
BasicString<Char> operator+(const Char* psz, const BasicString<Char>& text)
{
    return BasicString<Char>(psz) += text;
}

template <class Char>
BasicString<Char> operator+(Char ch, const BasicString<Char>& text)
{
    return BasicString<Char>(ch) += text;
}

template <class Char>
struct std::hash<BasicString<Char>>
{
    size_t operator()(const BasicString<Char>& text) const { return hash<basic_string_view<Char>>()(text.View()); }
};

/// Takes field `nField`, counted from 0, out of separated fields, which may be empty. When there are too few the answer
/// is false and the field is emptied.
ORVELFRAMEWORK_API bool AfxExtractSubString(CString& strField, LPCWSTR pszFields, int nField,
                                            wchar_t chSeparator = L'\n');
