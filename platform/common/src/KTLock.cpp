#include <OrvelCommon/KTLock.h>

KTCriticalSection& GetLeadToolsCriticalSection()
{
    static KTCriticalSection s_section;
    return s_section;
}
