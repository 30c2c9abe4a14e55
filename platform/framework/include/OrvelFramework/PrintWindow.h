#pragma once

#include <OrvelFramework/Base.h>

/// Draws a window and its visible children with the window's corner at the origin, whether or not it is on the screen.
/// Each gets WM_PRINT. One whose class paints in OnPaint, and has no entry for WM_PRINTCLIENT, also has OnPaint run
/// with a CPaintDC that draws on the picture.
ORVELFRAMEWORK_API void AfxPrintWindow(HWND hWnd, HDC hDC);
