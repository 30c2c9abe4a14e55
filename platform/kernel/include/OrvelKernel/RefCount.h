#pragma once

#include <OrvelKernel/Base.h>

#include <atomic>
#include <concepts>
#include <utility>

namespace Kernel
{

/// The base of objects that several holders share. A new object has no holder; the last Release deletes it.
class ORVELKERNEL_API CRefCount
{
public:
    void AddRef() const { ++m_nHolders; }
    void Release() const;
    int GetRefCount() const { return m_nHolders; }

    CRefCount(const CRefCount&) = delete;
    CRefCount& operator=(const CRefCount&) = delete;
    virtual ~CRefCount();

protected:
    CRefCount() = default;

private:
    mutable std::atomic<int> m_nHolders = 0;
};

/// Deletes an object that has no holder. One that is held, if only by the caller, stays until its last Release, so
/// this may be followed by a release. Null is accepted.
ORVELKERNEL_API void DeleteIfUnshared(const CRefCount* pObject);

/// Holds one reference to a CRefCount object, or nothing. It converts to and from the plain pointer.
template <class T>
class CPtr
{
public:
    CPtr() = default;
    CPtr(T* pObject) : m_pObject(pObject)
    {
        if (m_pObject)
            m_pObject->AddRef();
    }
    CPtr(const CPtr& other) : CPtr(other.m_pObject) {}
    CPtr(CPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> CPtr(const CPtr<Derived>& other) : CPtr(other.Get()) {}

    ~CPtr()
    {
        if (m_pObject)
            m_pObject->Release();
    }

    CPtr& operator=(CPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* Get() const { return m_pObject; }
    operator T*() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }

private:
    T* m_pObject = nullptr;
};

/// Makes an object and its first holder.
template <class T, class... Arguments>
CPtr<T> MakePtr(Arguments&&... arguments)
{
    return new T(std::forward<Arguments>(arguments)...);
}

} // namespace Kernel
