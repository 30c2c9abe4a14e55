#pragma once

// The user's system settings, read afresh at each call.

#include <OrvelFramework/Geometry.h>
#include <OrvelKernel/Base.h>

namespace Kernel
{

/// A setting that is one number, such as SPI_GETMOUSEHOVERTIME; 0 when the system does not know it.
ORVELKERNEL_API UINT SPIGetUINTParameter(int nAction);

/// All zero, `cbSize` included, when the system does not answer.
ORVELKERNEL_API NONCLIENTMETRICSW SPIGetNonClientMetrics();

/// The primary monitor without the task bar.
ORVELKERNEL_API CRect SPIGetWorkArea();

// Each of these answers `bDefault` when the system does not know the setting.
ORVELKERNEL_API bool SPIGetMenuAnimation(bool bDefault = false);
ORVELKERNEL_API bool SPIGetMenuFade(bool bDefault = false);
ORVELKERNEL_API bool SPIGetDragFullWindows(bool bDefault = false);
/// Whether access keys are always underlined.
ORVELKERNEL_API bool SPIGetKeyboardCues(bool bDefault = true);

} // namespace Kernel
