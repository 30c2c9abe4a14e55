#include <OrvelFramework/HandleMap.h>

#include <atomic>

namespace
{
constinit std::atomic<HandleMapBase*> s_pFirstMap = nullptr;
}

void HandleMapBase::Enrol()
{
    m_pNext = s_pFirstMap.load();
    while (!s_pFirstMap.compare_exchange_weak(m_pNext, this))
    {
    }
}

void HandleMapBase::FreeAllTemporariesOf(DWORD dwThread)
{
    for (HandleMapBase* pMap = s_pFirstMap.load(); pMap; pMap = pMap->m_pNext)
        pMap->FreeTemporariesOf(dwThread);
}

void FreeTemporaryWrappers()
{
    HandleMapBase::FreeAllTemporariesOf(GetCurrentThreadId());
}
