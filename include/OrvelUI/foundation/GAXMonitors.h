#pragma once

// Keeping windows on the monitors. All rectangles are in screen coordinates.

#include <OrvelUI/Export.h>

#include <OrvelFramework/Geometry.h>

class CWnd;

// The system's functions of the same names.
ORVELUI_API int GAXGetSystemMetrics(int nIndex);
ORVELUI_API HMONITOR GAXMonitorFromWindow(HWND hWnd, DWORD dwFlags);
ORVELUI_API HMONITOR GAXMonitorFromRect(const RECT* pRect, DWORD dwFlags);
ORVELUI_API HMONITOR GAXMonitorFromPoint(POINT pt, DWORD dwFlags);
ORVELUI_API BOOL GAXGetMonitorInfo(HMONITOR hMonitor, MONITORINFO* pInfo);
ORVELUI_API BOOL GAXEnumDisplayMonitors(HDC hDC, const RECT* pClip, MONITORENUMPROC pfnEnum, LPARAM lData);
ORVELUI_API BOOL GAXEnumDisplayDevices(PVOID pszDevice, DWORD nDevice, DISPLAY_DEVICEW* pDevice, DWORD dwFlags);

/// The monitor's work area, or its whole area. Empty for a monitor that does not exist.
ORVELUI_API CRect GAXGetMonitorRect(HMONITOR hMonitor, bool bWorkArea);
/// The smallest rectangle round all monitors.
ORVELUI_API CRect GAXGetVirtualDesktopRect();
ORVELUI_API HMONITOR GAXGetPrimaryMonitor();
/// The first monitor that is not the primary one, or null.
ORVELUI_API HMONITOR GAXGetSecondaryMonitor();

/// Whether every part lies in the work area of some monitor.
ORVELUI_API bool GAXIsOnScreen(const CRect& rect);
ORVELUI_API bool GAXIsOnScreen(const CWnd* pWnd);

/// Moves a rectangle as little as it takes to have `nMargin` pixels of it in the work area. With a negative margin all
/// of it is brought in, and 8 pixels clear of the left and top edges. `bShrink` first cuts it to 16 pixels less than
/// the work area.
ORVELUI_API void GAXMoveToMonitor(HMONITOR hMonitor, RECT* pRect, int nMargin, bool bShrink);
ORVELUI_API void GAXMoveToNearestMonitor(RECT* pRect, int nMargin, bool bShrink);
ORVELUI_API void GAXMoveToNearestMonitor(CWnd* pWnd, int nMargin, bool bShrink);

ORVELUI_API void GAXCentreToMonitor(HMONITOR hMonitor, CRect* pRect, bool bWorkArea);
ORVELUI_API void GAXCentreToMonitor(HMONITOR hMonitor, CWnd* pWnd, bool bWorkArea);

/// Finds a place for `rect` that is clear of `rcAvoid`: where it is, or else the first of above, left, right and below
/// that fits in its monitor's work area. False, with `pResult` untouched, when none does.
ORVELUI_API bool GAXMoveToAvoid(RECT* pResult, const RECT& rect, const RECT& rcAvoid);
