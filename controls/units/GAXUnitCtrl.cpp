/*
 * Holds the value behind the unit controls, with its range, step and output unit, and leaves the
 * work on the window to Update. Values are kept in internal units; the output unit matters for
 * showing, reading and stepping. SetValue, Step and TakeText keep m_value together with
 * m_lastValue, the value to return to when a text cannot be used. The Initialise forms lead to
 * Start, which converts the values and shows them.
 */
#include <OrvelUI/controls/units/GAXUnitCtrl.h>

#include <OrvelCommon/KTVerify.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
/// A range no wider than this has nothing to wrap into.
constexpr double kNarrowestModulo = 1e-6;

/// What is not a measure stays in its unit.
KTUnit Converted(KTUnit value, KTUnit::UnitId unit = KTUnit::Internal)
{
    value.Convert(unit);
    return value;
}
} // namespace

// ---- Setting up

void GAXUnitCtrl::Initialise(double dStep, KTUnit::UnitId outputUnit)
{
    m_dStep = dStep;
    Initialise(outputUnit);
}

void GAXUnitCtrl::Initialise(double dStep, KTUnit value, KTUnit::UnitId outputUnit)
{
    m_dStep = dStep;
    Initialise(value, outputUnit);
}

void GAXUnitCtrl::Initialise(double dStep, KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit)
{
    m_dStep = dStep;
    Initialise(minimum, maximum, value, outputUnit);
}

void GAXUnitCtrl::Initialise(KTUnit::UnitId outputUnit)
{
    Start(outputUnit, FALSE);
}

void GAXUnitCtrl::Initialise(KTUnit value, KTUnit::UnitId outputUnit)
{
    m_value = m_lastValue = value;
    Start(outputUnit, FALSE);
}

void GAXUnitCtrl::Initialise(KTUnit minimum, KTUnit maximum, KTUnit value, KTUnit::UnitId outputUnit)
{
    m_min = minimum;
    m_max = maximum;
    m_value = m_lastValue = value;
    Start(outputUnit, TRUE);
}

void GAXUnitCtrl::Start(KTUnit::UnitId outputUnit, BOOL bRange)
{
    m_outputUnit = outputUnit;
    // The range checks compare bare numbers, so the limits and the value must share one unit.
    for (KTUnit* pValue : {&m_min, &m_max, &m_value, &m_lastValue})
        pValue->Convert(KTUnit::Internal);
    m_bRange = bRange;
    KT_VERIFY(!bRange || m_min.GetNumber() <= m_max.GetNumber());
    Update(FALSE, true);
}

void GAXUnitCtrl::Copy(GAXUnitCtrl* pOther)
{
    if (KT_VERIFY(pOther))
        *this = *pOther;
}

void GAXUnitCtrl::SetRange(const KTUnit& minimum, const KTUnit& maximum)
{
    m_min = Converted(minimum);
    m_max = Converted(maximum);
    m_bRange = TRUE;
}

void GAXUnitCtrl::GetRange(KTUnit& minimum, KTUnit& maximum) const
{
    minimum = m_min;
    maximum = m_max;
}

void GAXUnitCtrl::SetOutputUnitType(KTUnit::UnitId unit, BOOL bRefresh)
{
    if (unit == m_outputUnit)
        return;
    m_outputUnit = unit;
    if (bRefresh)
        Update(FALSE, true);
}

void GAXUnitCtrl::SetPrecision(int nPrecision, int nPrecision2)
{
    m_nPrecision = nPrecision;
    m_nPrecision2 = nPrecision2 >= 0 ? nPrecision2 : nPrecision;
}

void GAXUnitCtrl::SetModulo(bool bModulo, bool bToMax)
{
    m_bModulo = bModulo;
    m_bModuloToMax = bToMax;
}

// ---- The value

void GAXUnitCtrl::SetValue(KTUnit value, bool bNotify)
{
    value = Converted(value);
    // Wrapping comes before the limits, which would otherwise cut the value off: in a range of 0
    // to 360, 370 wraps to 10 but would be held to 360.
    if (m_bModulo)
        value = Modulo(value);
    if (m_bRange && value < m_min)
        value.SetNumber(m_min.GetNumber());
    if (m_bRange && value > m_max)
        value.SetNumber(m_max.GetNumber());

    m_lastValue = value;
    if (value == m_value)
        return;
    m_value = value;
    Update(FALSE, bNotify);
}

BOOL GAXUnitCtrl::ValueInRange(KTUnit value) const
{
    const double dNumber = Converted(value).GetNumber();
    return !m_bRange || (m_min.GetNumber() <= dNumber && dNumber <= m_max.GetNumber());
}

KTUnit GAXUnitCtrl::Modulo(KTUnit value) const
{
    const double dMin = m_min.GetNumber();
    const double dWidth = m_max.GetNumber() - dMin;
    // Written as a negation so that a width that is not a number is refused too.
    if (!(std::abs(dWidth) > kNarrowestModulo))
        return value;

    const double dDistance = value.GetNumber() - dMin;
    // Rounding down, not towards zero, makes values below the minimum wrap as well. In a range of
    // 0 to 360, -30 gives -30 + 360 = 330, and 360 gives 0, or 360 again with m_bModuloToMax.
    const double dWrapped = dDistance - std::floor(dDistance / dWidth) * dWidth + dMin;
    value.SetNumber(m_bModuloToMax && dWrapped == dMin ? m_max.GetNumber() : dWrapped);
    return value;
}

void GAXUnitCtrl::Increment(unsigned long nSteps)
{
    Step(nSteps, true);
}

void GAXUnitCtrl::Decrement(unsigned long nSteps)
{
    Step(nSteps, false);
}

// Takes the steps one by one in the output unit and shows the result once. Landing on a limit is
// allowed; a step past it ends the loop, and the steps left are dropped. With a range of 0 to 10
// and a step of 1, in one unit throughout, two steps up from 9 give 10. With wrapping, the second
// goes to 0 and one step on, to 1.
void GAXUnitCtrl::Step(unsigned long nSteps, bool bUp)
{
    const double dStep = bUp ? m_dStep : -m_dStep;
    const KTUnit ahead = Converted(bUp ? m_max : m_min, m_value.GetUnit());
    const KTUnit behind = Converted(bUp ? m_min : m_max, m_value.GetUnit());

    for (bool bAtEnd = false; nSteps > 0 && !bAtEnd; --nSteps)
    {
        KTUnit next = m_value;
        next.Increment(m_outputUnit, dStep);
        bAtEnd = m_bRange && (bUp ? next > ahead : next < ahead);
        if (bAtEnd && IsWrap())
        {
            next.SetNumber(behind.GetNumber());
            next.Increment(m_outputUnit, dStep);
        }
        else if (bAtEnd)
        {
            next.SetNumber(ahead.GetNumber());
        }
        m_value = m_lastValue = next;
    }
    Update(FALSE, true);
}

CString GAXUnitCtrl::Format(KTUnit value) const
{
    CString text;
    if (m_nPrecision < 0)
        value.Format(text, m_outputUnit);
    else
        value.Format(text, m_outputUnit, m_nPrecision, m_nPrecision2, TRUE);
    return text;
}

// Text that cannot be read or lies outside the range is dropped and the last good value comes
// back. Nothing is clamped, and showing the result is left to the caller.
void GAXUnitCtrl::TakeText(const CString& text)
{
    KTUnit typed(0, m_outputUnit);
    if (typed.ParseUnits(text, m_outputUnit))
    {
        typed.Convert(KTUnit::Internal);
        if (ValueInRange(typed))
            m_lastValue = typed;
    }
    m_value = m_lastValue;
}

int GAXUnitCtrl::WholeInternalUnits() const
{
    const double dNumber = m_value.GetNumber();
    if (std::isnan(dNumber))
        return 0;
    // Converting a double that does not fit an int is undefined, so the number is held to the
    // limits first.
    return static_cast<int>(std::clamp(std::trunc(dNumber + 0.5), double(INT_MIN), double(INT_MAX)));
}

void GAXUnitCtrl::CommitComboAtEnter(HWND hCombo)
{
    if (::SendMessage(hCombo, CB_GETDROPPEDSTATE, 0, 0))
        ::SendMessage(hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    Update(TRUE, true);
    // The parent gets the message of an ordinary choice from the list, whether or not the value
    // has changed.
    if (const HWND hParent = ::GetParent(hCombo))
        ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hCombo), CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(hCombo));
}
