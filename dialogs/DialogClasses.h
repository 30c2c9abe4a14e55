#pragma once

#include <windows.h>

#include <commctrl.h>

/// Makes the window classes that the dialogs' templates name known, once for the process. The message box always
/// holds a link control, without which no box could open.
inline void RegisterDialogClasses()
{
    constexpr INITCOMMONCONTROLSEX CLASSES{sizeof CLASSES, ICC_LINK_CLASS | ICC_PROGRESS_CLASS | ICC_TREEVIEW_CLASSES |
                                                               ICC_HOTKEY_CLASS};
    [[maybe_unused]] static const BOOL bRegistered = ::InitCommonControlsEx(&CLASSES);
}
