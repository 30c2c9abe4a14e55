#include <OrvelCommon/KTVerify.h>

#include <OrvelFramework/String.h>

#include <atomic>

namespace
{
std::atomic<KTAssertObserver> s_pfnObserver;
}

bool KTAssertFailed(const char* pszMessage, const char* pszModule, const char* pszSource, int nLine)
{
    OutputDebugStringA(CStringA::Formatted("%s(%d): %s: %s\n", pszSource, nLine, pszModule, pszMessage));

    const KTAssertObserver pfnObserver = s_pfnObserver;
    if (pfnObserver)
        pfnObserver(pszMessage, pszModule, pszSource, nLine);
    return !pfnObserver && IsDebuggerPresent();
}

KTAssertObserver KTSetAssertObserver(KTAssertObserver pfnObserver)
{
    return s_pfnObserver.exchange(pfnObserver);
}
