/*
 * Lets an edit box hold a floating-point number within a range, and lets an up-down control step
 * it. Text is checked first for its form and then for its range, and a number that can be read is
 * stored, clamped, in m_dValue even by the const checking methods. Checks follow each typed
 * character or, with m_bValidateOnKillFocus, wait until the focus leaves. The spin keeps no value
 * of its own: it passes the range, the step and the position on to its buddy, which has to be set
 * first.
 */
#include <OrvelUI/controls/text/GAXNumEdit.h>

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/App.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/controls/ValuesIds.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string_view>
#include <utility>

namespace
{
/// The up-down control's own position means nothing, and is kept away from the ends of this span.
constexpr int kNativeSpan = 1000;
constexpr int kNativeCentre = kNativeSpan / 2;

/// Answers whether there were any.
bool SkipDigits(std::wstring_view& text)
{
    // A text of digits alone makes the search answer npos, which the minimum cuts down to the
    // whole length.
    const size_t nDigits = std::min(text.find_first_not_of(L"0123456789"), text.size());
    text.remove_prefix(nDigits);
    return nDigits > 0;
}

/// `Valid` for a text that has the form of a number.
GAXNumEdit::Validity CheckCharacters(std::wstring_view text, std::wstring_view separator)
{
    if (text.starts_with(L'+') || text.starts_with(L'-'))
    {
        text.remove_prefix(1);
        if (text.empty())
            return GAXNumEdit::OnlySign;
    }

    bool bHasDigits = SkipDigits(text);
    if (text.starts_with(separator))
    {
        text.remove_prefix(separator.size());
        bHasDigits |= SkipDigits(text);
    }
    else if (!text.empty() && separator.starts_with(text))
    {
        return GAXNumEdit::Incomplete;
    }

    // With a point as separator, 5. and .5 are valid, a lone point or an empty text is incomplete,
    // and 12a has invalid characters.
    if (!text.empty())
        return GAXNumEdit::InvalidCharacters;
    return bHasDigits ? GAXNumEdit::Valid : GAXNumEdit::Incomplete;
}

std::optional<double> ReadNumber(const CString& text)
{
    KTUnit number;
    return number.ParseUnits(text) ? std::optional(number.GetNumber()) : std::nullopt;
}

/// How many decimals it takes to show the six leading digits of a value.
int DecimalsNeededBy(double dValue)
{
    // 0.00001234 prints as 1.234E-05: three decimals in the mantissa and an exponent of -5 make 8.
    // 1500000 prints as 1.5E+06, where 1 - 6 is raised to 0. Without an exponent the text after
    // the mantissa is empty and counts as 0.
    const CString text = CString::Formatted(L"%G", dValue);
    const CString mantissa = text.SpanExcluding(L"E");
    const int nPoint = mantissa.Find(L'.');
    const int nDecimals = nPoint < 0 ? 0 : mantissa.GetLength() - nPoint - 1;
    const int nExponent = std::wcstol(text.Mid(mantissa.GetLength() + 1), nullptr, 10);
    return std::max(nDecimals - nExponent, 0);
}

short NativeBound(double dBound)
{
    // The native range is 16 bits wide, so a bound of 40000 becomes 32767; the buddy keeps the
    // exact one.
    return static_cast<short>(std::clamp<double>(dBound, -SHRT_MAX, SHRT_MAX));
}

template <class Control>
void GetNarrowRange(const Control& control, float& fMin, float& fMax)
{
    double dMin = 0;
    double dMax = 0;
    control.GetRange(dMin, dMax);
    fMin = static_cast<float>(dMin);
    fMax = static_cast<float>(dMax);
}
} // namespace

IMPLEMENT_DYNAMIC(GAXNumEdit, CEdit)

BEGIN_MESSAGE_MAP(GAXNumEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void GAXNumEdit::GetRange(double& dMin, double& dMax) const
{
    dMin = m_dMin;
    dMax = m_dMax;
}

void GAXNumEdit::GetRange(float& fMin, float& fMax) const
{
    GetNarrowRange(*this, fMin, fMax);
}

void GAXNumEdit::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

double GAXNumEdit::Clamped(double dValue) const
{
    // Unlike std::clamp, this stays defined when the minimum is above the maximum.
    return dValue > m_dMax ? m_dMax : std::max(dValue, m_dMin);
}

// ---- Showing the value

BOOL GAXNumEdit::SetValue(double dValue)
{
    // The test is written in the negative so that NaN, which fails both comparisons, is refused
    // too.
    if (!(dValue >= m_dMin && dValue <= m_dMax))
        return FALSE;

    m_dValue = dValue;
    CString format;
    CString text = CString::Formatted(ConstructFormat(format, dValue), dValue);
    KTUnit::CorrectDecimal(text, true);
    SetWindowText(text);
    return TRUE;
}

void GAXNumEdit::ChangeAmount(int nSteps)
{
    // Clamping lets a step land on the limit: 9.5 plus 1 with a maximum of 10 gives 10, where
    // SetValue alone would refuse 10.5.
    SetValue(Clamped(GetValue() + nSteps * m_dDelta));
}

CString& GAXNumEdit::ConstructFormat(CString& format, double dValue)
{
    // Here the format is the finished number with no placeholder in it. In the default rounding
    // mode 2.5 gives 2 and 3.5 gives 4.
    if (m_nPrecision == 0)
    {
        // The runtime would round halves away from zero. Adding 0 takes the sign off a negative zero.
        format.Format(L"%.0f", std::nearbyint(dValue) + 0.0);
        return format;
    }

    // Automatic precision only ever grows: once 1.25 has raised the mark to 2, the number 3 shows
    // as 3.00.
    if (m_nPrecision < 0)
        m_nDecimalsMark = static_cast<BYTE>(std::clamp<int>(DecimalsNeededBy(dValue), m_nDecimalsMark, UCHAR_MAX));
    format.Format(L"%%.%df", m_nPrecision < 0 ? m_nDecimalsMark : m_nPrecision);
    return format;
}

// ---- Reading the text

double GAXNumEdit::GetValue() const
{
    // Reading also checks, so it may update m_dValue and put up a warning. With a maximum of 100,
    // a text of 150 answers 100, since the check has stored the clamped number.
    return IsValid() == Valid ? ReadNumber(GetWindowText()).value_or(m_dValue) : m_dValue;
}

int GAXNumEdit::IsValid() const
{
    return IsValid(GetWindowText());
}

int GAXNumEdit::IsValid(const CString& text) const
{
    Validity validity = CheckCharacters(text.GetString(), KTUnit::GetDecimalSeparator().GetString());
    if (validity == Valid)
        validity = StoreNumber(text);

    if (validity == OutOfRange)
        Warn(IDS_GAX_OUT_OF_RANGE);
    else if (validity == InvalidCharacters)
        Warn(IDS_GAX_NOT_A_NUMBER);
    return validity;
}

GAXNumEdit::Validity GAXNumEdit::StoreNumber(const CString& text) const
{
    // Digits that cannot be read are more than a double holds.
    const std::optional<double> number = ReadNumber(text);
    if (!number)
        return OutOfRange;

    m_dValue = Clamped(*number);
    return *number < m_dMin || *number > m_dMax ? OutOfRange : Valid;
}

void GAXNumEdit::Warn(UINT nStringID) const
{
    if (!m_bVerbose || m_bQuiet)
        return;

    // The box takes the focus, which may have the text checked again.
    m_bQuiet = true;
    AfxMessageBox(GAXLoadString(nStringID), MB_ICONERROR);
    m_bQuiet = false;
}

void GAXNumEdit::OnChar(UINT nChar, UINT nRepeats, UINT nFlags)
{
    if (nChar == VK_SPACE)
        return;

    // While checking is deferred, a half-typed number is worth no warning.
    m_bQuiet = m_bValidateOnKillFocus;
    // The value is taken before the character goes in, so that there is something to return to.
    const double dValueBefore = GetValue();
    m_bQuiet = false;

    const WindowWatch watch(*this);
    CEdit::OnChar(nChar, nRepeats, nFlags);
    if (!watch.IsAlive() || m_bValidateOnKillFocus)
        return;

    const int nValidity = IsValid();
    if (nValidity == Valid)
    {
        // This is how automatic precision learns of the decimals that were typed.
        CString format;
        ConstructFormat(format, GetValue());
    }
    else if (nValidity == InvalidCharacters || nValidity > Incomplete)
    {
        TakeBackTyping(dValueBefore);
    }
}

void GAXNumEdit::TakeBackTyping(double dValueBefore)
{
    const WindowWatch watch(*this);
    SetValue(dValueBefore);
    if (!watch.IsAlive())
        return;

    // What was typed ahead would replace the selection before the user has seen it.
    SetSel(0, -1);
    for (MSG message; ::PeekMessage(&message, m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE);)
    {
        // PeekMessage hands over WM_QUIT whatever the filter, so it has to be posted again or the
        // program would not end.
        if (message.message == WM_QUIT)
            return ::PostQuitMessage(static_cast<int>(message.wParam));
    }
}

void GAXNumEdit::OnKillFocus(CWnd* pNewFocus)
{
    const WindowWatch watch(*this);
    CEdit::OnKillFocus(pNewFocus);
    if (!watch.IsAlive() || !m_bValidateOnKillFocus)
        return;

    // The check settles m_dValue, and the text is then rewritten from it, so text that cannot be
    // used gives way to the last number.
    IsValid();
    SetValue(m_dValue);
}

// ---- The spin

IMPLEMENT_DYNAMIC(GAXNumSpin, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(GAXNumSpin, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &GAXNumSpin::OnDeltapos)
END_MESSAGE_MAP()

void GAXNumSpin::SetBuddy(GAXNumEdit* pEdit)
{
    CSpinButtonCtrl::SetBuddy(pEdit);
    // A new buddy starts at 0, unless its range leaves 0 out and SetValue refuses.
    if (pEdit)
        pEdit->SetValue(0.0);
}

GAXNumEdit* GAXNumSpin::GetBuddy() const
{
    return dynamic_cast<GAXNumEdit*>(CSpinButtonCtrl::GetBuddy());
}

void GAXNumSpin::SetDelta(double dDelta)
{
    if (GAXNumEdit* pEdit = GetBuddy())
        pEdit->SetDelta(dDelta);
}

double GAXNumSpin::GetDelta()
{
    const GAXNumEdit* pEdit = GetBuddy();
    return pEdit ? pEdit->GetDelta() : 0.0;
}

void GAXNumSpin::GetRange(double& dMin, double& dMax) const
{
    if (const GAXNumEdit* pEdit = GetBuddy())
        pEdit->GetRange(dMin, dMax);
    else
        dMin = dMax = 0.0;
}

void GAXNumSpin::GetRange(float& fMin, float& fMax) const
{
    GetNarrowRange(*this, fMin, fMax);
}

void GAXNumSpin::SetRange(double dMin, double dMax)
{
    CSpinButtonCtrl::SetRange(NativeBound(dMin), NativeBound(dMax));
    if (GAXNumEdit* pEdit = GetBuddy())
        pEdit->SetRange(dMin, dMax);
}

double GAXNumSpin::GetPos()
{
    const GAXNumEdit* pEdit = GetBuddy();
    return pEdit ? pEdit->GetValue() : 0.0;
}

void GAXNumSpin::SetPos(double dValue)
{
    CSpinButtonCtrl::SetPos(kNativeCentre);
    if (GAXNumEdit* pEdit = GetBuddy())
        pEdit->SetValue(dValue);
}

void GAXNumSpin::OnDeltapos(NMHDR* pHeader, LRESULT* pResult)
{
    auto& step = *reinterpret_cast<NMUPDOWN*>(pHeader);
    // With a step of 1, a position of 1 or 999 goes back to 500, so the native control does not
    // run into an end and stop sending steps.
    if (step.iPos <= step.iDelta || step.iPos >= kNativeSpan - step.iDelta)
        step.iPos = kNativeCentre;

    *pResult = 0;
    if (GAXNumEdit* pEdit = GetBuddy())
        pEdit->ChangeAmount(step.iDelta);
}
