#pragma once

#include <OrvelFramework/Base.h>

/// Makes the window classes of the common controls known, once for the process.
inline void RegisterCommonClasses()
{
    constexpr INITCOMMONCONTROLSEX CLASSES{sizeof CLASSES, ICC_WIN95_CLASSES | ICC_USEREX_CLASSES};
    [[maybe_unused]] static const BOOL bRegistered = ::InitCommonControlsEx(&CLASSES);
}
