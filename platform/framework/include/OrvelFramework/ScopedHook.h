#pragma once

#include <OrvelFramework/Base.h>

#include <utility>

/// Owns a Windows hook. The hook procedure must let no exception out: see CatchAtBoundary.
class ScopedHook
{
public:
    ScopedHook() = default;
    /// Hooks the calling thread.
    ScopedHook(int nKind, HOOKPROC pfnHook)
        : m_hHook(::SetWindowsHookEx(nKind, pfnHook, nullptr, ::GetCurrentThreadId()))
    {
    }
    explicit ScopedHook(HHOOK hHook) : m_hHook(hHook) {}
    ScopedHook(ScopedHook&& other) noexcept : m_hHook(std::exchange(other.m_hHook, nullptr)) {}
    ScopedHook& operator=(ScopedHook other) noexcept
    {
        std::swap(m_hHook, other.m_hHook);
        return *this;
    }
    ~ScopedHook() { Reset(); }

    explicit operator bool() const { return m_hHook != nullptr; }
    HHOOK Get() const { return m_hHook; }

    void Reset()
    {
        if (m_hHook)
            ::UnhookWindowsHookEx(std::exchange(m_hHook, nullptr));
    }

private:
    HHOOK m_hHook = nullptr;
};
