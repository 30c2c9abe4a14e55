#pragma once

#include <OrvelCommon/Base.h>

#include <objbase.h>

/// Makes COM available to the thread for a scope. A thread that has chosen another kind of apartment keeps it, and
/// that serves too; only an initialisation made here is undone at the end.
class KTComScope
{
public:
    KTComScope() : m_bEntered(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    KTComScope(const KTComScope&) = delete;
    KTComScope& operator=(const KTComScope&) = delete;
    ~KTComScope()
    {
        if (m_bEntered)
            ::CoUninitialize();
    }

private:
    const bool m_bEntered;
};
