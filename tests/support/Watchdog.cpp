#include <support/Watchdog.h>

#include <support/Reports.h>

#include <windows.h>

#include <csignal>
#include <cstdio>

namespace Support::Watchdog
{
namespace
{
constexpr int kDefaultLimitSeconds = 120;
constexpr DWORD kMillisecondsPerSecond = 1000;
constexpr int kMostFrames = 40;
constexpr int kMostFaultsTold = 2;
constexpr UINT kExitCode = 3;

char s_szTest[256] = "start-up";
int s_nFaultsTold = 0;
HANDLE s_hProgress = nullptr;
HANDLE s_hTestThread = nullptr;

/// Takes no lock, since the test's thread may have stopped with any of them held.
template <class... Arguments>
void Say(const char* pszFormat, Arguments... arguments)
{
    char szLine[1024];
    DWORD dwWritten;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), szLine, wsprintfA(szLine, pszFormat, arguments...), &dwWritten, nullptr);
}

/// scripts/lib/wine.sh turns these lines into functions and source lines.
void SayWhere(DWORD_PTR nAddress)
{
    MEMORY_BASIC_INFORMATION memory;
    char szModule[MAX_PATH];
    if (VirtualQuery(reinterpret_cast<void*>(nAddress), &memory, sizeof memory) && memory.AllocationBase &&
        GetModuleFileNameA(static_cast<HMODULE>(memory.AllocationBase), szModule, MAX_PATH))
    {
        Say("  at %s+0x%lx\n", szModule, nAddress - reinterpret_cast<DWORD_PTR>(memory.AllocationBase));
    }
}

/// Reads memory that may not be there.
template <class T>
bool Peek(DWORD_PTR nAddress, T& value)
{
    return ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<void*>(nAddress), &value, sizeof value, nullptr);
}

#ifdef _WIN64
void SayCallStack(CONTEXT context)
{
    for (int nFrame = 0; nFrame < kMostFrames; ++nFrame)
    {
        SayWhere(context.Rip - (nFrame > 0));
        DWORD64 nBase;
        DWORD64 nEstablisher;
        void* pHandlerData;
        if (RUNTIME_FUNCTION* pFunction = RtlLookupFunctionEntry(context.Rip, &nBase, nullptr))
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, nBase, context.Rip, pFunction, &context, &pHandlerData, &nEstablisher,
                             nullptr);
        else if (Peek(context.Rsp, context.Rip))
            context.Rsp += sizeof context.Rip;
        else
            break;
    }
}
#else
void SayCallStack(const CONTEXT& context)
{
    struct Frame
    {
        DWORD_PTR nCallersFrame;
        DWORD_PTR nReturnAddress;
    };

    SayWhere(context.Eip);
    Frame frame = {context.Ebp, 0};
    for (int nFrame = 0; nFrame < kMostFrames && Peek(frame.nCallersFrame, frame); ++nFrame)
        SayWhere(frame.nReturnAddress - 1);
}
#endif

[[noreturn]] void Die(const char* pszWhat)
{
    Say("[  FAILED  ] %s %s\n", s_szTest, pszWhat);
    TerminateProcess(GetCurrentProcess(), kExitCode);
    __builtin_unreachable();
}

const char* NameOfFault(DWORD dwCode)
{
    switch (dwCode)
    {
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        return "undefined behaviour was trapped";
    case EXCEPTION_ACCESS_VIOLATION:
        return "access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return "division by zero";
    default:
        return nullptr;
    }
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* pException)
{
    const DWORD dwCode = pException->ExceptionRecord->ExceptionCode;
    if (!NameOfFault(dwCode))
    {
        Say("Exception 0x%08lx\n", dwCode);
        SayCallStack(*pException->ContextRecord);
    }
    Die("crashed");
}

/// A fault in a window procedure never counts as unhandled, because a guard or the system swallows it. Where it
/// happened can only be told at once.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* pException)
{
    const EXCEPTION_RECORD& record = *pException->ExceptionRecord;
    const char* pszFault = NameOfFault(record.ExceptionCode);
    if (pszFault && !ExpectedReports::Expect(Report::Fault) && s_nFaultsTold++ < kMostFaultsTold)
    {
        Say("A fault in %s: %s\n", s_szTest, pszFault);
        SayCallStack(*pException->ContextRecord);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int)
{
    CONTEXT context = {};
    RtlCaptureContext(&context);
    SayCallStack(context);
    Die("aborted");
}

DWORD WINAPI WatchForHang(void*)
{
    const char* pszLimit = std::getenv("ORVEL_TEST_TIMEOUT");
    const DWORD dwLimit = (pszLimit ? std::atoi(pszLimit) : kDefaultLimitSeconds) * kMillisecondsPerSecond;
    while (WaitForSingleObject(s_hProgress, dwLimit) == WAIT_OBJECT_0)
        continue;

    CONTEXT context = {.ContextFlags = CONTEXT_FULL};
    SuspendThread(s_hTestThread);
    GetThreadContext(s_hTestThread, &context);
    SayCallStack(context);
    Die("hung");
}
} // namespace

void Start()
{
    AddVectoredExceptionHandler(FALSE, OnFirstChance);
    SetUnhandledExceptionFilter(OnCrash);
    std::signal(SIGABRT, OnAbort);
    s_hProgress = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    s_hTestThread = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId());
    CloseHandle(CreateThread(nullptr, 0, WatchForHang, nullptr, 0, nullptr));
}

void Watch(const std::string& testName)
{
    lstrcpynA(s_szTest, testName.c_str(), sizeof s_szTest);
    s_nFaultsTold = 0;
    SetEvent(s_hProgress);
}
} // namespace Support::Watchdog
