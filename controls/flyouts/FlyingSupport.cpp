#include "FlyingSupport.h"

#include <OrvelUI/foundation/GAXMonitors.h>

#include <climits>
#include <cmath>

namespace FlyingSupport
{
namespace
{
/// As a margin, brings the whole rectangle in.
constexpr int kWhollyInside = -1;

int Clamped(double d)
{
    if (std::isnan(d))
        return 0;
    if (d <= INT_MIN)
        return INT_MIN;
    if (d >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(d);
}
} // namespace

double IncrementOf(KTUnit::UnitId valueUnit, KTUnit::UnitId stepUnit)
{
    KTUnit step(0, valueUnit);
    step.Increment(stepUnit);
    return step.GetValue(stepUnit);
}

double Quotient(double dNumerator, double dDenominator)
{
    return dDenominator != 0 ? dNumerator / dDenominator : 0;
}

int RoundedHalfUp(double d)
{
    return Clamped(std::floor(d + 0.5));
}

int Truncated(double d)
{
    return Clamped(std::trunc(d));
}

CRect InWorkArea(CRect rect, CPoint ptNear)
{
    GAXMoveToMonitor(::MonitorFromPoint(ptNear, MONITOR_DEFAULTTONEAREST), &rect, kWhollyInside, false);
    return rect;
}

UINT ForwardedScrollCode(UINT nSliderCode)
{
    switch (nSliderCode)
    {
    case SB_THUMBTRACK:
    case SB_LINEUP:
    case SB_LINEDOWN:
        return SB_THUMBPOSITION;
    case SB_THUMBPOSITION:
    case SB_ENDSCROLL:
        return SB_ENDSCROLL;
    default:
        return nSliderCode;
    }
}

void NotifyAsEdit(const CWnd& edit, UINT nCode)
{
    const HWND hParent = ::GetParent(edit.m_hWnd);
    if (!hParent)
        return;
    NMHDR header{edit.m_hWnd, static_cast<UINT_PTR>(edit.GetDlgCtrlID()), nCode};
    ::SendMessage(hParent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}
} // namespace FlyingSupport
