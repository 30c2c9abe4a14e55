#pragma once

#include <OrvelFramework/FaultSafeScope.h>
#include <OrvelFramework/Wnd.h>

#include <functional>
#include <memory>
#include <utility>

/// Marks the life of an object that is not a window, so that code can learn whether it outlived a call that may run
/// any code, such as a host's call-back. The object holds one as a member; a copy of the object is another object,
/// with a life of its own.
class ObjectLife
{
public:
    ObjectLife() = default;
    ObjectLife(const ObjectLife&) {}
    ObjectLife& operator=(const ObjectLife&) { return *this; }
    ~ObjectLife() { *m_pAlive = false; }

private:
    friend class ObjectWatch;
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

/// Tells whether the object whose `ObjectLife` it was given is still there: the counterpart of `WindowWatch`.
///
///     const ObjectWatch watch(m_life);
///     m_pListener->OnChanged(*this);
///     if (!watch.IsAlive())
///         return;
class ObjectWatch
{
public:
    explicit ObjectWatch(const ObjectLife& life) : m_pAlive(life.m_pAlive) {}
    /// The life of a window object, apart from its window's: it ends only when the object is deleted, which some
    /// classes do themselves as their window ends. A `WindowWatch` sees the end of the window already.
    ///
    ///     const ObjectWatch object(*pWnd);
    ///     pWnd->DestroyWindow();
    ///     if (object.IsAlive())
    ///         delete pWnd;
    explicit ObjectWatch(const CWnd& wnd);

    bool IsAlive() const { return *m_pAlive; }

private:
    std::shared_ptr<const bool> m_pAlive;
};

inline ObjectWatch::ObjectWatch(const CWnd& wnd)
{
    if (!wnd.m_pObjectAlive)
        wnd.m_pObjectAlive = std::make_shared<bool>(true);
    m_pAlive = wnd.m_pObjectAlive;
}

/// Gives a variable a value for a scope, and puts the old value back on every way out, an exception's too, and the
/// guard's of a window built on `KTWndT` when it stops a fault (see `FaultSafeScope`).
///
///     const ScopedRestore busy(m_bUpdating, true);
///     NotifyListeners();
///
/// Where the scope runs code that may delete the variable's owner, give the restore the owner's watch: the variable of
/// an owner that is gone is left alone.
///
///     const ScopedRestore busy(m_bUpdating, true, WindowWatch(*this));
template <class T>
class ScopedRestore : private FaultSafeScope
{
public:
    ScopedRestore(T& variable, T value) : m_variable(variable), m_old(std::exchange(variable, std::move(value))) {}
    ScopedRestore(T& variable, T value, WindowWatch owner) : ScopedRestore(variable, std::move(value))
    {
        m_ownerAlive = [owner] { return owner.IsAlive(); };
    }
    ScopedRestore(T& variable, T value, ObjectWatch owner) : ScopedRestore(variable, std::move(value))
    {
        m_ownerAlive = [owner] { return owner.IsAlive(); };
    }
    ~ScopedRestore() { End(); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

    /// The value that the variable had before, and gets back.
    const T& Old() const { return m_old; }

private:
    void OnEnd() override
    {
        if (!m_ownerAlive || m_ownerAlive())
            m_variable = std::move(m_old);
    }

    T& m_variable;
    T m_old;
    std::function<bool()> m_ownerAlive;
};
