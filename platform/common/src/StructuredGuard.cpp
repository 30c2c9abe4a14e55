#include "StructuredGuard.h"

#include <OrvelCommon/KTWndT.h>

#include <cstddef>

namespace
{
/// A handler is called once to be asked, and again when another handler unwinds past it.
bool IsAccepted(EXCEPTION_RECORD* pRecord, CONTEXT* pContext, GuardState& state)
{
    EXCEPTION_POINTERS pointers{pRecord, pContext};
    return !(pRecord->ExceptionFlags & EXCEPTION_UNWIND) &&
           KTWndProcExceptionFilter(pRecord->ExceptionCode, &pointers, state.bFaulted) == EXCEPTION_EXECUTE_HANDLER;
}
} // namespace

#ifdef _WIN64

// 64-bit Windows finds a function's handler in its unwind data, which only the assembler can write.

asm(R"(
    .text
    .globl CallUnderFilter
    .seh_proc CallUnderFilter
CallUnderFilter:
    sub $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler OnGuardedException, @except
    mov %r8, 32(%rsp)
    mov %rcx, %rax
    mov %rdx, %rcx
    call *%rax
    nop                    # a return address at the epilogue would count as outside the function's body
GuardLanding:
    add $40, %rsp
    ret
    .seh_endproc
)");

/// The stack frame of the function above.
struct GuardFrame
{
    void* argumentHomes[4];
    GuardState& state;
};

extern "C" void GuardLanding();

extern "C" EXCEPTION_DISPOSITION OnGuardedException(EXCEPTION_RECORD* pRecord, GuardFrame* pFrame, CONTEXT* pContext,
                                                    DISPATCHER_CONTEXT* pDispatcher)
{
    if (IsAccepted(pRecord, pContext, pFrame->state))
    {
        // The frames that are about to be left still hold their scopes.
        FaultSafeScope::EndAllSince(pFrame->state.scopes);
        CONTEXT scratch;
        RtlUnwindEx(pFrame, reinterpret_cast<void*>(GuardLanding), pRecord, nullptr, &scratch,
                    pDispatcher->HistoryTable);
    }
    return ExceptionContinueSearch;
}

#else

// 32-bit Windows keeps a list of handlers for each thread, on its stack.

namespace
{
/// An entry of the thread's list of handlers for as long as it lives, whichever way its scope is left.
struct Guard
{
    using Handler = EXCEPTION_DISPOSITION (*)(EXCEPTION_RECORD*, Guard*, CONTEXT*, void*);

    Guard(Handler pfn, GuardState& guarded) : pNext(Head()), pfnHandler(pfn), state(guarded) { Head() = this; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { Head() = pNext; }

    /// The first field of the thread's environment block. NtCurrentTeb draws a false warning from the optimiser.
    static Guard* volatile& Head()
    {
        Guard** ppHead;
        asm volatile("mov %%fs:%c1, %0" : "=r"(ppHead) : "i"(offsetof(NT_TIB, Self)));
        return *ppHead;
    }

    // The system reads these two.
    Guard* pNext;
    Handler pfnHandler;

    GuardState& state;
    void* landing[5];
};

/// Lets the handlers between the fault and the guard clean up, takes them off the list, and goes on at the guard.
[[noreturn]] void UnwindTo(Guard* pGuard)
{
    // RtlUnwind(pGuard, next instruction, null, null), by hand because it comes back with no register preserved.
    auto* pfnUnwind = &RtlUnwind;
    asm volatile("push %%ebp\n\t"
                 "push %0\n\t"
                 "push $0\n\t"
                 "push $0\n\t"
                 "push $1f\n\t"
                 "push %0\n\t"
                 "call *%1\n"
                 "1:\n\t"
                 "pop %0\n\t"
                 "pop %%ebp"
                 : "+a"(pGuard), "+c"(pfnUnwind)
                 :
                 : "ebx", "edx", "esi", "edi", "memory", "cc");
    // This runs below the frames that are left, which still hold their scopes; the jump overwrites them.
    FaultSafeScope::EndAllSince(pGuard->state.scopes);
    __builtin_longjmp(pGuard->landing, 1);
}

EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* pRecord, Guard* pGuard, CONTEXT* pContext, void*)
{
    if (IsAccepted(pRecord, pContext, pGuard->state))
        UnwindTo(pGuard);
    return ExceptionContinueSearch;
}
} // namespace

LRESULT CallUnderFilter(LRESULT (*pfnBody)(const void*), const void* pContext, GuardState& state)
{
    Guard guard(OnException, state);
    if (__builtin_setjmp(guard.landing))
        return 0;
    return pfnBody(pContext);
}

#endif
