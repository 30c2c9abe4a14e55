#include <OrvelCommon/KTWndT.h>

#include "StructuredGuard.h"

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<KTFaultObserver> s_pfnObserver;
std::atomic<const bool*> s_pLastFlag;
std::atomic<int> s_nFaultsRunning;
std::atomic<ULONGLONG> s_nTimeOfLastFault;

/// A pause this long, in milliseconds, ends a run of faults: rare ones must not add up over a day's work.
constexpr ULONGLONG kQuietSpell = 60'000;

bool IsProcessorFault(DWORD dwCode)
{
    switch (dwCode)
    {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
        return true;
    default:
        return false;
    }
}

/// Allocates nothing, since the heap may be what is damaged.
void ReportFault(DWORD dwCode, const void* pAddress)
{
    char szLine[80];
    std::snprintf(szLine, sizeof szLine, "Fault %08lX at %p stopped in a window procedure\n", dwCode, pAddress);
    OutputDebugStringA(szLine);

    if (const KTFaultObserver pfnObserver = s_pfnObserver)
        pfnObserver(dwCode, pAddress);
}
} // namespace

int KTWndProcExceptionFilter(DWORD dwCode, EXCEPTION_POINTERS* pPointers, bool& bFaulted)
{
    if (!IsProcessorFault(dwCode))
        return EXCEPTION_CONTINUE_SEARCH;

    ReportFault(dwCode, pPointers ? pPointers->ExceptionRecord->ExceptionAddress : nullptr);
    const ULONGLONG nNow = GetTickCount64();
    const bool bAfterPause = nNow - s_nTimeOfLastFault.exchange(nNow) > kQuietSpell;
    if (s_pLastFlag.exchange(&bFaulted) != &bFaulted || bAfterPause)
        s_nFaultsRunning = 0;
    if (++s_nFaultsRunning >= KT_FAULT_LIMIT)
        bFaulted = true;
    return EXCEPTION_EXECUTE_HANDLER;
}

KTFaultObserver KTSetFaultObserver(KTFaultObserver pfnObserver)
{
    return s_pfnObserver.exchange(pfnObserver);
}

LRESULT KTCallGuarded(LRESULT (*pfnBody)(const void*), const void* pContext, bool& bFaulted)
{
    // An abandoned inner window procedure would leave its message as the current one.
    const ScopedCurrentMessage currentMessage;
    GuardState state{bFaulted, FaultSafeScope::Now()};
    return CallUnderFilter(pfnBody, pContext, state);
}

template class KTWndT<CWnd>;
template class KTWndT<CMiniFrameWnd>;
template class KTWndT<CDialog>;
template class KTWndT<CPropertySheet>;
template class KTWndT<CPropertyPage>;
template class KTWndT<CFileDialog>;
