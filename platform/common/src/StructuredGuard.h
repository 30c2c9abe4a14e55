#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/FaultSafeScope.h>

/// What a guard needs to know when a fault reaches it.
struct GuardState
{
    /// The flag that the filter sets, shared by the windows of one kind.
    bool& bFaulted;
    /// The scopes made after this are ended before the frames that hold them are left.
    FaultSafeScope::Mark scopes;
};

/// What `__try { return pfnBody(pContext); } __except (KTWndProcExceptionFilter(...)) { return 0; }` would do, if this
/// compiler had it, with the thread's scopes ended before the jump to the handler.
LRESULT CallUnderFilter(LRESULT (*pfnBody)(const void*), const void* pContext,
                        GuardState& state) asm("CallUnderFilter");
