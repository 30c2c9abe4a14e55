#pragma once

#include <OrvelFramework/Base.h>

/// A scope that changes some state of its thread, such as a flag, a lock of the screen, the capture, a hook or a
/// paint in progress, and puts it back on every way out: at its end, when an exception passes, and also when the guard
/// of a window built on `KTWndT` stops a processor fault and abandons the frames in between without their destructors.
///
/// Derive from it, put the state back in `OnEnd`, and call `End` from the destructor:
///
///     class ScopedCapture : private FaultSafeScope
///     {
///     public:
///         explicit ScopedCapture(HWND hWnd) : m_hWnd(hWnd) { ::SetCapture(hWnd); }
///         ~ScopedCapture() { End(); }
///
///     private:
///         void OnEnd() override { if (::GetCapture() == m_hWnd) ::ReleaseCapture(); }
///         HWND m_hWnd;
///     };
///
/// The scopes of a thread end innermost first. A scope may also be a member of an object on the heap: one that was
/// made during a guarded call that faults ends with that call's frames, and its destructor then does nothing. Each
/// stack has its own scopes: those of a thread, or of a fibre where the thread runs several.
class ORVELFRAMEWORK_API FaultSafeScope
{
public:
    FaultSafeScope(const FaultSafeScope&) = delete;
    FaultSafeScope& operator=(const FaultSafeScope&) = delete;

    /// Counts the scopes that the stack has made: the scopes made after a mark are the ones that a fault abandons.
    using Mark = unsigned long long;
    static Mark Now();
    /// Ends, innermost first, each scope of the stack that was made after the mark and has not ended. Only a guard that
    /// leaves frames without unwinding them calls it, before anything overwrites those frames.
    static void EndAllSince(Mark mark) noexcept;

protected:
    FaultSafeScope();
    /// Leaves the thread's list. It cannot call OnEnd, since the derived part has gone by then.
    ~FaultSafeScope();

    /// Calls OnEnd, unless the scope has ended already.
    void End() noexcept;
    bool HasEnded() const { return m_bEnded; }

    /// Puts the state back. Runs once, and may run while the thread is handling a fault: it should only release and
    /// reset, and let no exception out.
    virtual void OnEnd() = 0;

private:
    struct Stack;
    /// Ends the scope without putting its state back.
    void GiveUp() noexcept;
    void Leave() noexcept;

    Stack* m_pStack;
    FaultSafeScope* m_pOuter;
    FaultSafeScope* m_pInner = nullptr;
    Mark m_nMade;
    bool m_bEnded = false;
};
