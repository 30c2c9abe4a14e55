#include <OrvelCommon/KTUnit.h>

#include <OrvelKernel/Rounding.h>

#include <cfloat>
#include <charconv>

namespace
{

struct UnitKind
{
    KTUnit::Type type;
    bool bMeasure;
    /// In internal units.
    double dSize;
    int nUsefulDecimals;
    /// What follows the number when it is shown.
    LPCWSTR pszSuffix;
    /// Another way to type the symbol.
    LPCWSTR pszAlias = L"";
};

constexpr double kInch = 914400.0;
constexpr double kMillimetre = 36000.0;

constexpr UnitKind kPlainNumber{KTUnit::Number, false, 1.0, 4, L""};
constexpr UnitKind kKinds[] = {
    {KTUnit::Internal, true, 1.0, 4, L""},
    {KTUnit::Millimetres, true, kMillimetre, 2, L" mm"},
    {KTUnit::Centimetres, true, 10 * kMillimetre, 3, L" cm"},
    {KTUnit::Inches, true, kInch, 4, L" in", L"\""},
    {KTUnit::Points, true, kInch / 72, 2, L" pt"},
    {KTUnit::Picas, true, kInch / 6, 3, L" pc"},
    {KTUnit::Pixels, true, kInch / 96, 2, L" px"},
    {KTUnit::Degrees, false, 1.0, 2, L"\u00B0", L"deg"},
    {KTUnit::Percent, false, 1.0, 2, L"%"},
};

const UnitKind& KindOf(KTUnit::UnitId unit)
{
    const auto it = std::ranges::find(kKinds, unit.nCode, &UnitKind::type);
    return it == std::end(kKinds) ? kPlainNumber : *it;
}

const UnitKind* KindWithSymbol(const CString& strSymbol)
{
    const auto it = std::ranges::find_if(kKinds, [&](const UnitKind& kind) {
        return strSymbol.CompareNoCase(CString(kind.pszSuffix).TrimLeft()) == 0 ||
               strSymbol.CompareNoCase(kind.pszAlias) == 0;
    });
    return it == std::end(kKinds) ? nullptr : it;
}

double SizeOf(KTUnit::UnitId unit)
{
    return KindOf(unit).dSize * (unit.dFactor > 0.0 ? unit.dFactor : 1.0);
}

/// Takes off the error of binary arithmetic, so that three steps of 0.1 reach 0.3 and do not pass it.
double Tidy(double dNumber)
{
    constexpr double kNoise = 1e-13;
    for (const double dScale : {1.0, 1e3, 1e6})
    {
        const double dRound = std::round(dNumber * dScale) / dScale;
        if (std::abs(dRound - dNumber) <= kNoise * std::max(std::abs(dNumber), 10.0))
            return dRound;
    }
    return dNumber;
}

/// The unit that a typed symbol stands for in a field of the given unit, if it makes sense there.
std::optional<KTUnit::UnitId> UnitOfSymbol(const CString& strSymbol, KTUnit::UnitId fieldUnit)
{
    if (strSymbol.IsEmpty())
        return fieldUnit;
    const UnitKind* pKind = KindWithSymbol(strSymbol);
    if (!pKind)
        return std::nullopt;
    // The field's own symbol carries the field's factor, since that is how Format wrote it.
    if (pKind->type == fieldUnit.nCode)
        return fieldUnit;
    if (fieldUnit.nCode == KTUnit::Internal || (pKind->bMeasure && fieldUnit.IsMeasure()))
        return pKind->type;
    return std::nullopt;
}

/// Takes a signed decimal number, written with a full stop, off the front of the text.
std::optional<double> TakeNumber(CString& text)
{
    const CString strNumber = text.SpanIncluding(L"+-.0123456789");
    text = text.Mid(strNumber.GetLength());

    const std::string number(strNumber.begin(), strNumber.end());
    const bool bPlus = number.starts_with('+') && !number.starts_with("+-");
    const char* pEnd = number.data() + number.size();
    double dNumber = 0.0;
    const auto [pStop, error] = std::from_chars(number.data() + bPlus, pEnd, dNumber, std::chars_format::fixed);
    if (error != std::errc() || pStop != pEnd)
        return std::nullopt;
    return dNumber;
}

/// With a full stop. Zeros at the end go, down to the fewest decimals, and a number that rounds to zero has no sign.
CString DecimalText(double dNumber, int nFewest, int nMost)
{
    // A sign, the largest double's digits, the point, the decimals and the terminator.
    std::array<char, 1 + (DBL_MAX_10_EXP + 1) + 1 + DBL_DIG + 1> buffer{};
    std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, dNumber, std::chars_format::fixed, nMost);
    std::string text = buffer.data();

    for (int nDecimals = nMost; nDecimals > nFewest && text.back() == '0'; --nDecimals)
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text.front() == '-' && text.find_first_not_of("-0.") == text.npos)
        text.erase(0, 1);
    return CString(text.c_str());
}

} // namespace

bool KTUnit::UnitId::IsMeasure() const
{
    return KindOf(*this).bMeasure;
}

KTUnit::operator int() const
{
    return Kernel::RoundToInt(m_dNumber);
}

double KTUnit::GetValue(UnitId unit) const
{
    return unit == m_unit ? m_dNumber : Tidy(m_dNumber * SizeOf(m_unit) / SizeOf(unit));
}

void KTUnit::Convert(UnitId unit)
{
    if (IsMeasure())
        *this = KTUnit(GetValue(unit), unit);
}

bool KTUnit::operator==(const KTUnit& other) const
{
    return std::is_eq(*this <=> other);
}

std::partial_ordering KTUnit::operator<=>(const KTUnit& other) const
{
    return GetValue(Internal) <=> other.GetValue(Internal);
}

void KTUnit::Increment(UnitId unit, double dStep)
{
    m_dNumber = Tidy(m_dNumber + KTUnit(dStep, unit).GetValue(m_unit));
}

bool KTUnit::ParseUnits(LPCWSTR pszText, UnitId defaultUnit)
{
    CString text = pszText;
    CorrectDecimal(text, false);
    const std::optional<double> number = TakeNumber(text.Trim());
    const std::optional<UnitId> unit = UnitOfSymbol(text.TrimLeft(), defaultUnit);
    if (!number || !unit)
        return false;

    const KTUnit typed(*number, *unit);
    if (!std::isfinite(typed.GetValue(Internal)) || !std::isfinite(typed.GetValue(m_unit)))
        return false;
    m_dNumber = typed.GetValue(m_unit);
    return true;
}

void KTUnit::Format(CString& text, UnitId unit) const
{
    Format(text, unit, 0, KindOf(unit).nUsefulDecimals, TRUE);
}

void KTUnit::Format(CString& text, UnitId unit, int nFewestDecimals, int nMostDecimals, BOOL bSymbol) const
{
    const auto [nFewest, nMost] =
        std::minmax({std::clamp(nFewestDecimals, 0, DBL_DIG), std::clamp(nMostDecimals, 0, DBL_DIG)});
    text = DecimalText(GetValue(unit), nFewest, nMost);
    CorrectDecimal(text, true);
    if (bSymbol)
        text += KindOf(unit).pszSuffix;
}

CString KTUnit::GetDecimalSeparator()
{
    std::array<wchar_t, 8> separator{};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(), separator.size());
    return separator[0] ? separator.data() : L".";
}

void KTUnit::CorrectDecimal(CString& text, bool bToUser)
{
    if (bToUser)
        text.Replace(L".", GetDecimalSeparator());
    else
        text.Replace(GetDecimalSeparator(), L".");
}
