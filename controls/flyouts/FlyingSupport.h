#pragma once

// What the flying slider and the slider spin share: the arithmetic of positions, and where the slider opens.

#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/Wnd.h>

namespace FlyingSupport
{
/// One step of a unit, read in that unit, taken from a zero in another: the size of a slider's position.
double IncrementOf(KTUnit::UnitId valueUnit, KTUnit::UnitId stepUnit);

/// A divisor of 0, as before the first range is set, gives 0.
double Quotient(double dNumerator, double dDenominator);
int RoundedHalfUp(double d);
int Truncated(double d);

/// The rectangle moved wholly into the work area of the monitor nearest to a point, 8 pixels clear of its left and
/// top edges.
CRect InWorkArea(CRect rect, CPoint ptNear);

/// What a flying slider tells its parent for a code from its slider: SB_THUMBTRACK becomes SB_THUMBPOSITION and
/// SB_THUMBPOSITION becomes SB_ENDSCROLL. The keys' line steps count as moves and their release as the end.
UINT ForwardedScrollCode(UINT nSliderCode);

/// Sends the edit's parent a notification in the edit's name.
void NotifyAsEdit(const CWnd& edit, UINT nCode);
} // namespace FlyingSupport
