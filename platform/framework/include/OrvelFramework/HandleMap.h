#pragma once

#include <OrvelFramework/Base.h>

#include <memory>
#include <unordered_map>

/// Deletes the temporary wrappers, of every kind, that this thread has been given. The message loop calls it at idle;
/// a loop nested in a handler must not, because the handler may still hold one.
ORVELFRAMEWORK_API void FreeTemporaryWrappers();

/// What all handle maps share: a lock, and a place among the maps that FreeTemporaryWrappers visits.
class ORVELFRAMEWORK_API HandleMapBase
{
public:
    HandleMapBase(const HandleMapBase&) = delete;
    HandleMapBase& operator=(const HandleMapBase&) = delete;

    /// Deletes one thread's temporaries in every map.
    static void FreeAllTemporariesOf(DWORD dwThread);

protected:
    HandleMapBase() = default;
    ~HandleMapBase() = default;

    /// Makes the finished map known to FreeTemporaryWrappers, for the rest of the process.
    void Enrol();

    class Lock
    {
    public:
        explicit Lock(const HandleMapBase& map) : m_lock(map.m_lock) { AcquireSRWLockExclusive(&m_lock); }
        ~Lock() { ReleaseSRWLockExclusive(&m_lock); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SRWLOCK& m_lock;
    };

private:
    virtual void FreeTemporariesOf(DWORD dwThread) = 0;

    mutable SRWLOCK m_lock = SRWLOCK_INIT;
    HandleMapBase* m_pNext = nullptr;
};

/// Finds the object that stands for a system handle. A *permanent* wrapper is one that somebody has attached to the
/// handle. For any other handle the map makes a *temporary* wrapper, which does not own the handle and lives until the
/// thread that asked for it is next idle. Any thread may use a map.
///
///     static auto& map = HandleMap<HMENU, CMenu>::Make([](CMenu& menu, HMENU h) { menu.m_hMenu = h; });
template <class Handle, class Wrapper>
class HandleMap final : public HandleMapBase
{
public:
    /// Writes a handle into a temporary wrapper without attaching it, and null just before the wrapper is deleted.
    using Binder = void (*)(Wrapper&, Handle);

    /// A map is never destroyed: static wrappers detach themselves while the process ends, in no known order.
    static HandleMap& Make(Binder bind) { return *new HandleMap(bind); }

    /// Enters a permanent wrapper. Answers false when the handle has one already, which keeps its place.
    bool Add(Handle handle, Wrapper* pWrapper)
    {
        const Lock lock(*this);
        return m_permanent.try_emplace(handle, pWrapper).second;
    }

    /// Takes a permanent wrapper out. Does nothing when the handle is entered for another object.
    void Remove(Handle handle, const Wrapper* pWrapper)
    {
        const Lock lock(*this);
        if (const auto it = m_permanent.find(handle); it != m_permanent.end() && it->second == pWrapper)
            m_permanent.erase(it);
    }

    /// The permanent wrapper, or null.
    Wrapper* FindPermanent(Handle handle) const
    {
        const Lock lock(*this);
        const auto it = m_permanent.find(handle);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    /// The permanent wrapper if it is a `Kind`, else a temporary `Kind`; null for a null handle.
    template <class Kind = Wrapper>
    Kind* FromHandle(Handle handle)
    {
        if (!handle)
            return nullptr;
        if (Kind* pPermanent = dynamic_cast<Kind*>(FindPermanent(handle)))
            return pPermanent;

        Kind* pTemporary = FindTemporary<Kind>(handle);
        if (!pTemporary)
            pTemporary = AddTemporary<Kind>(handle);
        // Bound every time, since an earlier holder may have detached it.
        m_bind(*pTemporary, handle);
        return pTemporary;
    }

private:
    struct Temporary
    {
        DWORD dwThread;
        std::unique_ptr<Wrapper> pWrapper;
    };
    using Temporaries = std::unordered_multimap<Handle, Temporary>;

    explicit HandleMap(Binder bind) : m_bind(bind) { Enrol(); }

    template <class Kind>
    Kind* FindTemporary(Handle handle) const
    {
        const Lock lock(*this);
        for (auto [it, end] = m_temporary.equal_range(handle); it != end; ++it)
        {
            if (it->second.dwThread != GetCurrentThreadId())
                continue;
            if (Kind* pKind = dynamic_cast<Kind*>(it->second.pWrapper.get()))
                return pKind;
        }
        return nullptr;
    }

    template <class Kind>
    Kind* AddTemporary(Handle handle)
    {
        auto pOwned = std::make_unique<Kind>();
        Kind* pKind = pOwned.get();
        const Lock lock(*this);
        m_temporary.emplace(handle, Temporary{GetCurrentThreadId(), std::move(pOwned)});
        return pKind;
    }

    void FreeTemporariesOf(DWORD dwThread) override
    {
        // The wrappers die outside the lock, because their destructors may come back to the map.
        Temporaries expired;
        {
            const Lock lock(*this);
            for (auto it = m_temporary.begin(); it != m_temporary.end();)
            {
                const auto current = it++;
                if (current->second.dwThread == dwThread)
                    expired.insert(m_temporary.extract(current));
            }
        }
        for (auto& [handle, temporary] : expired)
            m_bind(*temporary.pWrapper, nullptr);
    }

    const Binder m_bind;
    std::unordered_map<Handle, Wrapper*> m_permanent;
    Temporaries m_temporary;
};
