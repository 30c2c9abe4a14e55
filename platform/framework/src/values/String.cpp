#include <OrvelFramework/String.h>

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Module.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace
{
template <class Char>
constexpr Char kWhiteSpace[] = {' ', '\t', '\n', '\v', '\f', '\r', 0};

template <class Char>
std::basic_string_view<Char> ViewOf(const Char* psz)
{
    return psz ? std::basic_string_view<Char>(psz) : std::basic_string_view<Char>();
}

int PositionOf(size_t nFound)
{
    return nFound == std::string::npos ? -1 : static_cast<int>(nFound);
}

// What differs between the two character types.

std::wstring Converted(std::string_view text)
{
    std::wstring wide(text.size(), 0);
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

std::string Converted(std::wstring_view text)
{
    std::string narrow(WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), nullptr, 0, nullptr, nullptr), 0);
    WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), narrow.data(), narrow.size(), nullptr, nullptr);
    return narrow;
}

template <class Char>
auto Wide(std::basic_string_view<Char> text)
{
    if constexpr (std::is_same_v<Char, wchar_t>)
        return text;
    else
        return Converted(text);
}

template <class Char>
std::basic_string<Char> FromWide(std::wstring_view text)
{
    if constexpr (std::is_same_v<Char, wchar_t>)
        return std::wstring(text);
    else
        return Converted(text);
}

_locale_t PlainLocale()
{
    static const _locale_t s_locale = _create_locale(LC_ALL, "C");
    return s_locale;
}

int PrintInto(std::wstring& buffer, const wchar_t* pszFormat, va_list args)
{
    return _vsnwprintf_l(buffer.data(), buffer.size(), pszFormat, PlainLocale(), args);
}

int PrintInto(std::string& buffer, const char* pszFormat, va_list args)
{
    return _vsnprintf_l(buffer.data(), buffer.size(), pszFormat, PlainLocale(), args);
}

/// Folds to lower case, so that '_' sorts before the letters as it does for the C runtime.
wchar_t Folded(wchar_t ch)
{
    if (ch < 0x80)
        return ch >= L'A' && ch <= L'Z' ? ch - L'A' + L'a' : ch;
    CharLowerBuffW(&ch, 1);
    return ch;
}

int CompareFolded(std::wstring_view a, std::wstring_view b)
{
    const auto [itA, itB] = std::ranges::mismatch(a, b, {}, Folded, Folded);
    return (itA == a.end() ? 0 : Folded(*itA)) - (itB == b.end() ? 0 : Folded(*itB));
}

int CollateText(std::wstring_view a, std::wstring_view b, DWORD dwFlags)
{
    if (a.empty() || b.empty())
        return a.compare(b);
    return CompareStringW(LOCALE_USER_DEFAULT, dwFlags, a.data(), a.size(), b.data(), b.size()) - CSTR_EQUAL;
}
} // namespace

template <class Char>
BasicString<Char>::BasicString(const Char* psz)
{
    if (!IS_INTRESOURCE(psz))
        m_text = psz;
    else if (psz)
        LoadString(LOWORD(reinterpret_cast<UINT_PTR>(psz)));
}

template <class Char>
BasicString<Char>::BasicString(const Char* pch, int nLength)
{
    if (pch && nLength > 0)
        m_text.assign(pch, nLength);
}

template <class Char>
BasicString<Char>::BasicString(Char ch, int nRepeat) : m_text(std::max(nRepeat, 0), ch)
{
}

template <class Char>
BasicString<Char>::BasicString(const Other* psz) : m_text(Converted(ViewOf(psz)))
{
}

template <class Char>
Char BasicString<Char>::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex > GetLength())
        AfxThrowInvalidArgException();
    return m_text[nIndex];
}

template <class Char>
void BasicString<Char>::SetAt(int nIndex, Char ch)
{
    if (nIndex < 0 || nIndex >= GetLength())
        AfxThrowInvalidArgException();
    m_text[nIndex] = ch;
}

template <class Char>
int BasicString<Char>::Compare(const Char* psz) const
{
    return View().compare(ViewOf(psz));
}

template <class Char>
int BasicString<Char>::CompareNoCase(const Char* psz) const
{
    return CompareFolded(Wide(View()), Wide(ViewOf(psz)));
}

template <class Char>
int BasicString<Char>::Collate(const Char* psz) const
{
    return CollateText(Wide(View()), Wide(ViewOf(psz)), 0);
}

template <class Char>
int BasicString<Char>::CollateNoCase(const Char* psz) const
{
    return CollateText(Wide(View()), Wide(ViewOf(psz)), NORM_IGNORECASE);
}

template <class Char>
int BasicString<Char>::Find(Char ch, int nStart) const
{
    return nStart < 0 ? -1 : PositionOf(m_text.find(ch, nStart));
}

template <class Char>
int BasicString<Char>::Find(const Char* psz, int nStart) const
{
    return nStart < 0 || !psz ? -1 : PositionOf(m_text.find(psz, nStart));
}

template <class Char>
int BasicString<Char>::FindOneOf(const Char* pszSet) const
{
    return PositionOf(m_text.find_first_of(ViewOf(pszSet)));
}

template <class Char>
int BasicString<Char>::ReverseFind(Char ch) const
{
    return PositionOf(m_text.rfind(ch));
}

template <class Char>
BasicString<Char> BasicString<Char>::Right(int nCount) const
{
    return Mid(GetLength() - std::clamp(nCount, 0, GetLength()));
}

template <class Char>
BasicString<Char> BasicString<Char>::Mid(int nFirst, int nCount) const
{
    return m_text.substr(std::clamp(nFirst, 0, GetLength()), std::max(nCount, 0));
}

template <class Char>
BasicString<Char> BasicString<Char>::SpanIncluding(const Char* pszSet) const
{
    return m_text.substr(0, m_text.find_first_not_of(ViewOf(pszSet)));
}

template <class Char>
BasicString<Char> BasicString<Char>::SpanExcluding(const Char* pszSet) const
{
    return m_text.substr(0, m_text.find_first_of(ViewOf(pszSet)));
}

template <class Char>
BasicString<Char> BasicString<Char>::Tokenize(const Char* pszDelimiters, int& nPosition) const
{
    const StringView delimiters = ViewOf(pszDelimiters);
    const int nFirst = nPosition < 0 ? -1 : PositionOf(m_text.find_first_not_of(delimiters, nPosition));
    if (nFirst < 0)
    {
        nPosition = -1;
        return {};
    }
    const int nEnd = std::min(m_text.find_first_of(delimiters, nFirst), m_text.size());
    nPosition = nEnd + 1;
    return Mid(nFirst, nEnd - nFirst);
}

template <class Char>
void BasicString<Char>::Append(const Char* psz)
{
    m_text += ViewOf(psz);
}

template <class Char>
int BasicString<Char>::Insert(int nIndex, const Char* psz)
{
    m_text.insert(std::clamp(nIndex, 0, GetLength()), ViewOf(psz));
    return GetLength();
}

template <class Char>
int BasicString<Char>::Insert(int nIndex, Char ch)
{
    m_text.insert(std::clamp(nIndex, 0, GetLength()), 1, ch);
    return GetLength();
}

template <class Char>
int BasicString<Char>::Delete(int nIndex, int nCount)
{
    m_text.erase(std::clamp(nIndex, 0, GetLength()), std::max(nCount, 0));
    return GetLength();
}

template <class Char>
int BasicString<Char>::Replace(const Char* pszOld, const Char* pszNew)
{
    const StringView old = ViewOf(pszOld);
    if (old.empty())
        return 0;

    // Built apart, because either argument may point into the text.
    std::basic_string<Char> result;
    StringView rest = m_text;
    int nReplaced = 0;
    for (size_t nAt; (nAt = rest.find(old)) != StringView::npos; ++nReplaced)
    {
        result.append(rest.substr(0, nAt)).append(ViewOf(pszNew));
        rest.remove_prefix(nAt + old.size());
    }
    if (nReplaced > 0)
        m_text = std::move(result.append(rest));
    return nReplaced;
}

template <class Char>
int BasicString<Char>::Replace(Char chOld, Char chNew)
{
    const int nReplaced = std::ranges::count(m_text, chOld);
    std::ranges::replace(m_text, chOld, chNew);
    return nReplaced;
}

template <class Char>
int BasicString<Char>::Remove(Char ch)
{
    return std::erase(m_text, ch);
}

template <class Char>
BasicString<Char>& BasicString<Char>::MakeUpper()
{
    if constexpr (std::is_same_v<Char, wchar_t>)
        CharUpperBuffW(m_text.data(), m_text.size());
    else
        CharUpperBuffA(m_text.data(), m_text.size());
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::MakeLower()
{
    if constexpr (std::is_same_v<Char, wchar_t>)
        CharLowerBuffW(m_text.data(), m_text.size());
    else
        CharLowerBuffA(m_text.data(), m_text.size());
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::MakeReverse()
{
    std::ranges::reverse(m_text);
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::TrimLeft(const Char* pszSet)
{
    m_text.erase(0, m_text.find_first_not_of(pszSet ? pszSet : kWhiteSpace<Char>));
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::TrimRight(const Char* pszSet)
{
    m_text.erase(PositionOf(m_text.find_last_not_of(pszSet ? pszSet : kWhiteSpace<Char>)) + 1);
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::operator+=(const BasicString& text)
{
    m_text += text.m_text;
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::operator+=(const Char* psz)
{
    Append(psz);
    return *this;
}

template <class Char>
BasicString<Char>& BasicString<Char>::operator+=(Char ch)
{
    m_text += ch;
    return *this;
}

template <class Char>
void BasicString<Char>::FormatV(const Char* pszFormat, va_list args)
{
    // The runtime answers -1 both for too little room and for a format that it rejects, hence the upper bound.
    constexpr size_t kFirstTry = 128;
    constexpr size_t kLongest = 32 * 1024 * 1024;

    for (size_t nRoom = kFirstTry; pszFormat && nRoom <= kLongest; nRoom *= 4)
    {
        std::basic_string<Char> buffer(nRoom, 0);
        va_list attempt;
        va_copy(attempt, args);
        const int nLength = PrintInto(buffer, pszFormat, attempt);
        va_end(attempt);
        if (nLength >= 0)
        {
            m_text.assign(buffer, 0, nLength);
            return;
        }
    }
    AfxThrowInvalidArgException();
}

template <class Char>
BasicString<Char> BasicString<Char>::Print(const Char* pszFormat, ...)
{
    BasicString text;
    va_list args;
    va_start(args, pszFormat);
    text.FormatV(pszFormat, args);
    va_end(args);
    return text;
}

template <class Char>
bool BasicString<Char>::LoadString(UINT nID)
{
    return LoadString(AfxFindStringResourceHandle(nID), nID);
}

template <class Char>
bool BasicString<Char>::LoadString(HINSTANCE hModule, UINT nID)
{
    const std::wstring_view text = StringResource(hModule, nID);
    if (!text.empty())
        m_text = FromWide<Char>(text);
    return !text.empty();
}

template <class Char>
Char* BasicString<Char>::GetBuffer(int nMinLength)
{
    return GetBufferSetLength(std::max(nMinLength, GetLength()));
}

template <class Char>
Char* BasicString<Char>::GetBufferSetLength(int nLength)
{
    m_text.resize(std::max(nLength, 0));
    return m_text.data();
}

template <class Char>
void BasicString<Char>::ReleaseBuffer(int nLength)
{
    m_text.resize(std::min(nLength < 0 ? m_text.find(Char()) : size_t(nLength), m_text.size()));

    // A call that filled the buffer may have written over the terminator.
    m_text.data()[m_text.size()] = Char();
}

template class BasicString<wchar_t>;
template class BasicString<char>;

bool AfxExtractSubString(CString& strField, LPCWSTR pszFields, int nField, wchar_t chSeparator)
{
    std::wstring_view rest = ViewOf(pszFields);
    bool bFound = pszFields && nField >= 0;
    for (; bFound && nField > 0; --nField)
    {
        const int nSeparator = PositionOf(rest.find(chSeparator));
        bFound = nSeparator >= 0;
        rest.remove_prefix(nSeparator + 1);
    }
    strField = bFound ? CString(rest.substr(0, rest.find(chSeparator))) : CString();
    return bFound;
}
