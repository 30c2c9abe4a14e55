#include <OrvelFramework/FaultSafeScope.h>

#include <utility>

/// The scopes of one stack, innermost first.
struct FaultSafeScope::Stack
{
    static Stack& Current();

    FaultSafeScope* pInnermost = nullptr;
    Mark nMade = 0;
    /// Whether a guard is ending scopes, for an end that faults.
    enum class Ending
    {
        Idle,
        Running,
        GivingUp
    } ending = Ending::Idle;
    /// The mark of the guard that is ending scopes.
    Mark endingSince = 0;
};

FaultSafeScope::Stack& FaultSafeScope::Stack::Current()
{
    // A fibre's slot, since fibres that take turns on one thread interleave their scopes; a thread that is no fibre has
    // one of its own. The few bytes are never freed, since a scope on the heap may outlive its stack's end.
    static const DWORD s_nSlot = ::FlsAlloc(nullptr);
    auto* pStack = static_cast<Stack*>(::FlsGetValue(s_nSlot));
    if (!pStack)
    {
        pStack = new Stack;
        ::FlsSetValue(s_nSlot, pStack);
    }
    return *pStack;
}

FaultSafeScope::FaultSafeScope() : m_pStack(&Stack::Current())
{
    m_nMade = ++m_pStack->nMade;
    m_pOuter = std::exchange(m_pStack->pInnermost, this);
    if (m_pOuter)
        m_pOuter->m_pInner = this;
}

FaultSafeScope::~FaultSafeScope()
{
    if (!m_bEnded)
        Leave();
}

FaultSafeScope::Mark FaultSafeScope::Now()
{
    return Stack::Current().nMade;
}

void FaultSafeScope::EndAllSince(Mark mark) noexcept
{
    Stack& stack = Stack::Current();
    // An end may run a guarded handler, as giving up the capture does; that guard began after the scopes being ended,
    // so its mark is the later one. A fault in the handler ends the handler's own scopes as any fault does, and the
    // ends go on.
    if (stack.ending != Stack::Ending::Idle && mark > stack.endingSince)
    {
        const auto ending = std::exchange(stack.ending, Stack::Ending::Idle);
        const Mark endingSince = stack.endingSince;
        EndAllSince(mark);
        stack.ending = ending;
        stack.endingSince = endingSince;
        return;
    }
    // An end that faults brings the guard back here while the loop below still runs, and the guard then leaves that
    // loop for good. The scopes that remain are given up without their ends, so that the stack is sound for the next
    // fault; should even that fault, the list is dropped.
    switch (std::exchange(stack.ending, Stack::Ending::Running))
    {
    case Stack::Ending::Idle:
        stack.endingSince = mark;
        while (stack.pInnermost && stack.pInnermost->m_nMade > mark)
            stack.pInnermost->End();
        break;
    case Stack::Ending::Running:
        stack.ending = Stack::Ending::GivingUp;
        while (stack.pInnermost && stack.pInnermost->m_nMade > mark)
            stack.pInnermost->GiveUp();
        break;
    case Stack::Ending::GivingUp:
        stack.pInnermost = nullptr;
        break;
    }
    stack.ending = Stack::Ending::Idle;
}

void FaultSafeScope::End() noexcept
{
    if (m_bEnded)
        return;
    // Taken off the list first, so that an end that faults is not tried again.
    Leave();
    m_bEnded = true;
    try
    {
        OnEnd();
    }
    catch (...)
    {
    }
}

void FaultSafeScope::GiveUp() noexcept
{
    Leave();
    m_bEnded = true;
}

void FaultSafeScope::Leave() noexcept
{
    // Scopes on the heap may end out of order, so the neighbours on either side are joined up.
    if (m_pInner)
        m_pInner->m_pOuter = m_pOuter;
    else
        m_pStack->pInnermost = m_pOuter;
    if (m_pOuter)
        m_pOuter->m_pInner = m_pInner;
    m_pOuter = m_pInner = nullptr;
}
