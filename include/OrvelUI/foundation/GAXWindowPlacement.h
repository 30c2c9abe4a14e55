#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Base.h>

class CWnd;

/// Keeps a window's place between runs, as a binary WINDOWPLACEMENT directly under the application's key.
class ORVELUI_API GAXWindowPlacement
{
public:
    /// False when the value could not be written. A minimised window keeps what was stored before, and answers true.
    static bool SaveWindowPlacement(CWnd* pWnd, LPCWSTR pszValueName);
    /// Places and shows the window as it was. False, with the window untouched, when the value is missing or damaged.
    static bool LoadWindowPlacement(CWnd* pWnd, LPCWSTR pszValueName);
    /// Shows the window over the middle three quarters of the primary monitor.
    static bool DefaultWindowPlacement(CWnd* pWnd);
};
