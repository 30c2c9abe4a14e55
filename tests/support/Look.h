#pragma once

namespace Support
{
/// Switches visual styles on or off as the control panel does: every window hears WM_THEMECHANGED. Each test starts
/// with them on.
void SetVisualStyles(bool bOn);
} // namespace Support
