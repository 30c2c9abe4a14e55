#pragma once

#include <app/Signal.h>

namespace Showcase
{
/// Raised when the user has chosen another look, before any window repaints. Whoever holds a `GAXBitmapManager` tears
/// down its caches here, because the skin's images may be gone. Every window then gets `WM_THEMECHANGED`.
Signal& LookChanged();
} // namespace Showcase
