#pragma once

#include <OrvelFramework/Base.h>
#include <OrvelUI/Export.h>

/// The releases of Windows that the library tells apart.
enum GAXWindowsVersion : int
{
    GAXWindowsUnclassified = 0,
    GAXWindows95 = 1,
    GAXWindows98 = 2,
    GAXWindowsMe = 3,
    GAXWindowsNT351 = 4,
    GAXWindowsNT4 = 5,
    GAXWindows2000 = 6,
    GAXWindowsXP = 7,
    GAXWindowsVista = 8,
    GAXWindows7 = 9,
    /// Anything else, which takes in the server releases and all later ones.
    GAXWindowsOther = 10
};

/// What `GetVersionEx` says, and the class once it has been worked out.
struct GAXVersionRecord
{
    OSVERSIONINFOEXW info{};
    GAXWindowsVersion nClass = GAXWindowsUnclassified;
};

/// The class of a record, which the record then remembers.
ORVELUI_API GAXWindowsVersion GAXClassifyWindowsVersion(GAXVersionRecord& record);

/// The class of the running system.
ORVELUI_API GAXWindowsVersion GAXGetWindowsVersion();

/// Windows 95, 98 or Me.
ORVELUI_API bool GAXIsWindows95Family();
ORVELUI_API bool GAXIsWindows2000OrLater();
ORVELUI_API BOOL GAXIsWindowsXPOrLater();
