/*
 * Holds an int value with an optional range, and calls Update after each change of the value,
 * which does nothing in this class. SetValue and the steps respect the range, whereas Initialise
 * stores its value as given.
 */
#include <OrvelUI/controls/values/GAXCtrl.h>

#include <OrvelCommon/KTVerify.h>

#include <algorithm>
#include <climits>
#include <cstdint>

void GAXCtrl::Initialise(int nValue)
{
    Store(nValue);
    m_bRange = FALSE;
    Update(FALSE);
}

void GAXCtrl::Initialise(int nMin, int nMax, int nValue)
{
    KT_VERIFY(nMin <= nMax);
    SetMaxMin(nMin, nMax);
    Store(nValue);
    Update(FALSE);
}

void GAXCtrl::Update(BOOL) {}

void GAXCtrl::SetValue(int nValue)
{
    // The bounds may be crossed, which std::clamp does not allow. The maximum then wins.
    Store(m_bRange ? std::min(std::max(nValue, m_nMin), m_nMax) : nValue);
    Update(FALSE);
}

void GAXCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = m_nMin;
    nMax = m_nMax;
}

void GAXCtrl::SetMaxMin(int nMin, int nMax)
{
    // Stored unchecked, even when crossed, and the current value is not adjusted.
    m_nMin = nMin;
    m_nMax = nMax;
    m_bRange = TRUE;
}

BOOL GAXCtrl::ValueInRange(int nValue) const
{
    return !m_bRange || (m_nMin <= nValue && nValue <= m_nMax);
}

void GAXCtrl::Increment(unsigned long nSteps)
{
    // The sum is formed in 64 bits so that it cannot wrap: without a range, 2147483640 plus 10
    // steps stops at 2147483647.
    if (nSteps > 0)
        Store(static_cast<int>(std::min<int64_t>(int64_t{m_nValue} + nSteps, m_bRange ? m_nMax : INT_MAX)));
    Update(FALSE);
}

void GAXCtrl::Decrement(unsigned long nSteps)
{
    // Stops at the minimum in the same way.
    if (nSteps > 0)
        Store(static_cast<int>(std::max<int64_t>(int64_t{m_nValue} - nSteps, m_bRange ? m_nMin : INT_MIN)));
    Update(FALSE);
}
