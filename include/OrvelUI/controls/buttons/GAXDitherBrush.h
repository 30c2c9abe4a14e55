#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelUI/Export.h>

/// The chequerboard of single pixels that marks a latched button. It has no handle when it cannot be made.
ORVELUI_API CBrush GAXCreateDitherBrush(COLORREF face = ::GetSysColor(COLOR_BTNFACE),
                                        COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT));
