// The system's monitor functions. Where the system knows of no monitors, the screen stands in as the primary one.

#include <OrvelUI/foundation/GAXMonitors.h>

#include <OrvelKernel/SystemParameters.h>

#include <algorithm>

namespace
{
constexpr wchar_t kScreenName[] = L"DISPLAY";

bool KnowsMonitors()
{
    return ::GetSystemMetrics(SM_CMONITORS) != 0;
}

/// A handle that is none of the system's.
HMONITOR ScreenMonitor()
{
    static HMONITOR__ s_screen;
    return &s_screen;
}

CRect ScreenRect()
{
    return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

HMONITOR ScreenMonitorFor(const CRect& rect, DWORD dwFlags)
{
    const CRect rcScreen = ScreenRect();
    const bool bTouches = rect.right > 0 && rect.bottom > 0 && rect.left < rcScreen.right && rect.top < rcScreen.bottom;
    return bTouches || dwFlags != MONITOR_DEFAULTTONULL ? ScreenMonitor() : nullptr;
}

/// For a minimised window, the place that it returns to.
CRect PlaceOf(HWND hWnd)
{
    if (WINDOWPLACEMENT placement{.length = sizeof placement};
        ::IsIconic(hWnd) && ::GetWindowPlacement(hWnd, &placement))
        return placement.rcNormalPosition;
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    return rect;
}
} // namespace

int GAXGetSystemMetrics(int nIndex)
{
    if (KnowsMonitors())
        return ::GetSystemMetrics(nIndex);

    switch (nIndex)
    {
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT:
        return 1;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVIRTUALSCREEN:
        return ScreenRect().Width();
    case SM_CYVIRTUALSCREEN:
        return ScreenRect().Height();
    default:
        return ::GetSystemMetrics(nIndex);
    }
}

HMONITOR GAXMonitorFromWindow(HWND hWnd, DWORD dwFlags)
{
    return KnowsMonitors() ? ::MonitorFromWindow(hWnd, dwFlags) : ScreenMonitorFor(PlaceOf(hWnd), dwFlags);
}

HMONITOR GAXMonitorFromRect(const RECT* pRect, DWORD dwFlags)
{
    return KnowsMonitors() ? ::MonitorFromRect(pRect, dwFlags) : ScreenMonitorFor(*pRect, dwFlags);
}

HMONITOR GAXMonitorFromPoint(POINT pt, DWORD dwFlags)
{
    return KnowsMonitors() ? ::MonitorFromPoint(pt, dwFlags) : ScreenMonitorFor(CRect(pt, CSize(1, 1)), dwFlags);
}

BOOL GAXGetMonitorInfo(HMONITOR hMonitor, MONITORINFO* pInfo)
{
    if (hMonitor != ScreenMonitor())
        return ::GetMonitorInfo(hMonitor, pInfo);
    if (!pInfo || pInfo->cbSize < sizeof *pInfo)
        return FALSE;

    *pInfo = {pInfo->cbSize, ScreenRect(), Kernel::SPIGetWorkArea(), MONITORINFOF_PRIMARY};
    if (pInfo->cbSize == sizeof(MONITORINFOEXW))
        std::ranges::copy(kScreenName, static_cast<MONITORINFOEXW*>(pInfo)->szDevice);
    return TRUE;
}

BOOL GAXEnumDisplayMonitors(HDC hDC, const RECT* pClip, MONITORENUMPROC pfnEnum, LPARAM lData)
{
    if (KnowsMonitors())
        return ::EnumDisplayMonitors(hDC, pClip, pfnEnum, lData);

    // With a device context, the rectangles are in its coordinates.
    CRect rect = ScreenRect();
    if (!pfnEnum || (hDC && ::GetClipBox(hDC, &rect) == ERROR))
        return FALSE;
    if (pClip)
        rect &= *pClip;
    return rect.IsRectEmpty() || pfnEnum(ScreenMonitor(), hDC, &rect, lData);
}

BOOL GAXEnumDisplayDevices(PVOID pszDevice, DWORD nDevice, DISPLAY_DEVICEW* pDevice, DWORD dwFlags)
{
    if (KnowsMonitors())
        return ::EnumDisplayDevices(static_cast<LPCWSTR>(pszDevice), nDevice, pDevice, dwFlags);
    if (pszDevice || nDevice != 0 || !pDevice || pDevice->cb < sizeof *pDevice)
        return FALSE;

    *pDevice = {.cb = pDevice->cb, .StateFlags = DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_PRIMARY_DEVICE};
    std::ranges::copy(kScreenName, pDevice->DeviceName);
    return TRUE;
}
