#pragma once

#include <OrvelCommon/Base.h>

/// The contract check, made in every build. It answers the condition, so that the caller can go on with a safe
/// fallback:
///
///     if (!KT_VERIFY(pItem))
///         return -1;
#define KT_VERIFY(...) KTVerify(static_cast<bool>(__VA_ARGS__), KT_MODULE_NAME, __FILE_NAME__, __LINE__)

/// The module that the reports name. A host that makes checks of its own defines this for its whole build.
#ifndef KT_MODULE_NAME
#define KT_MODULE_NAME "OrvelUI"
#endif

/// Reports a broken contract to the debugger's output and to the observer. True asks the caller to break into the
/// debugger, which it does only when one is attached and nobody observes.
ORVELCOMMON_API bool KTAssertFailed(const char* pszMessage, const char* pszModule, const char* pszSource, int nLine);

using KTAssertObserver = void (*)(const char* pszMessage, const char* pszModule, const char* pszSource, int nLine);

/// Installs the process's observer, or none, and answers the one that it replaces.
ORVELCOMMON_API KTAssertObserver KTSetAssertObserver(KTAssertObserver pfnObserver);

/// The body of `KT_VERIFY`.
inline bool KTVerify(bool bHolds, const char* pszModule, const char* pszSource, int nLine)
{
    if (!bHolds && KTAssertFailed("Verify failed", pszModule, pszSource, nLine))
        DebugBreak();
    return bHolds;
}
