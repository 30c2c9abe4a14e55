#include <OrvelUI/foundation/GAXBroadcast.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ScopedRestore.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
/// The arguments of OnCmdMsg.
struct Command
{
    UINT nID;
    int nCode;
    void* pExtra;
    AFX_CMDHANDLERINFO* pHandlerInfo;

    bool operator==(const Command&) const = default;
};

bool IsCallable(const AFX_MSGMAP_ENTRY& entry, const Command& command)
{
    // A plain command with a scroll bar's identifier finds the scroll entry too, but brings no record.
    if (entry.nSig == GAXSIG_SCROLL)
        return command.pExtra != nullptr;
    return entry.nSig >= GAXSIG_SENDER && entry.nSig <= GAXSIG_NOTIFY;
}

/// Answers a handler query for any kind of entry, but calls only the library's own kinds.
bool OnGAXCmdMsg(CCmdTarget& target, const AFX_MSGMAP_ENTRY& entry, const Command& command, CObject* pSender)
{
    if (command.pHandlerInfo)
    {
        *command.pHandlerInfo = {&target, entry.pfn};
        return true;
    }
    if (!IsCallable(entry, command))
        return false;

    HandlerCall call{.nID = command.nID, .pExtra = command.pExtra, .pSender = pSender};
    entry.pfn(target, call);
    if (entry.nSig == GAXSIG_UPDATE_UI)
        static_cast<CCmdUI*>(command.pExtra)->m_bContinueRouting = FALSE;
    return true;
}
} // namespace

GAXObserverList::~GAXObserverList()
{
    for (const tagCT* pCell : m_cells)
        delete pCell;
}

BOOL GAXObserverList::AddObserver(const GAXCmdTarget* pObserver)
{
    if (!pObserver || Contains(pObserver))
        return FALSE;
    auto pCell = std::make_unique<tagCT>(const_cast<GAXCmdTarget*>(pObserver));
    m_cells.AddTail(pCell.get());
    pCell.release();
    return TRUE;
}

BOOL GAXObserverList::DelObserver(const GAXCmdTarget* pObserver)
{
    for (POSITION pos = m_cells.GetHeadPosition(); pos;)
    {
        const POSITION posCell = pos;
        if (const tagCT* pCell = m_cells.GetNext(pos); pCell->pTarget == pObserver)
        {
            m_cells.RemoveAt(posCell);
            delete pCell;
            return TRUE;
        }
    }
    return FALSE;
}

void GAXObserverList::DelObservers(GAXBroadcast* pBroadcast)
{
    while (!m_cells.IsEmpty())
    {
        const std::unique_ptr<tagCT> pCell(m_cells.RemoveHead());
        pCell->pTarget->DelBroadcast(pBroadcast);
    }
}

bool GAXObserverList::Contains(const GAXCmdTarget* pObserver) const
{
    return std::ranges::any_of(m_cells, [pObserver](const tagCT* pCell) { return pCell->pTarget == pObserver; });
}

std::vector<GAXCmdTarget*> GAXObserverList::GetObservers() const
{
    std::vector<GAXCmdTarget*> observers;
    observers.reserve(m_cells.GetCount());
    for (const tagCT* pCell : m_cells)
        observers.push_back(pCell->pTarget);
    return observers;
}

/// One command on its way through one broadcaster's observers. The reflections in progress form a stack, which shows
/// where a command has come through. A reflection leaves it also when a guard abandons its frame after a fault in a
/// handler.
class GAXBroadcast::Reflection : private FaultSafeScope
{
public:
    Reflection(const GAXBroadcast& source, const Command& command, CObject* pSender)
        : m_pSource(&source), m_command(command), m_pSender(pSender), m_pOuter(std::exchange(s_pInnermost, this))
    {
    }
    Reflection(const Reflection&) = delete;
    Reflection& operator=(const Reflection&) = delete;
    ~Reflection() { End(); }

    static bool HasComeThrough(const GAXBroadcast* pBroadcast, const Command& command)
    {
        // What a handler sends is a new command, even if it looks the same.
        for (const Reflection* p = s_pInnermost; p && !p->m_bInHandler && p->m_command == command; p = p->m_pOuter)
        {
            if (p->m_pSource == pBroadcast)
                return true;
        }
        return false;
    }

    static void OnSourceDestroyed(const GAXBroadcast* pBroadcast)
    {
        for (Reflection* p = s_pInnermost; p; p = p->m_pOuter)
        {
            if (p->m_pSource == pBroadcast)
                p->m_pSource = nullptr;
        }
    }

    bool OfferTo(GAXCmdTarget* pObserver)
    {
        if (!IsStillLinked(pObserver))
            return false;
        auto* pTarget = dynamic_cast<CCmdTarget*>(pObserver);
        auto* pRelay = dynamic_cast<GAXBroadcast*>(pObserver);
        if (!KT_VERIFY(pTarget) || (pRelay && HasComeThrough(pRelay, m_command)))
            return false;

        bool bHandled = OfferToHandlers(*pTarget, pRelay != nullptr);
        if (pRelay && IsStillLinked(pObserver))
        {
            const auto& [nID, nCode, pExtra, pHandlerInfo] = m_command;
            bHandled |= pRelay->OnCmdMsgEx(nID, nCode, pExtra, pHandlerInfo, m_pSender) != FALSE;
        }
        return bHandled;
    }

private:
    void OnEnd() override { s_pInnermost = m_pOuter; }

    /// A handler may have closed the broadcaster's window, or an observer's.
    bool IsStillLinked(const GAXCmdTarget* pObserver) const
    {
        return m_pSource && m_pSource->m_observers.Contains(pObserver);
    }

    bool OfferToHandlers(CCmdTarget& target, bool bRelays)
    {
        const auto& [nID, nCode, pExtra, pHandlerInfo] = m_command;
        const AFX_MSGMAP_ENTRY* pEntry = AfxFindCommandEntry(target.GetMessageMap(), nID, nCode);
        if (pEntry)
        {
            const ScopedRestore handling(m_bInHandler, true);
            if (OnGAXCmdMsg(target, *pEntry, m_command, m_pSender))
                return true;
        }
        // The observer's own routing runs one of its handlers only if it has one for the command. A broadcaster's
        // routing reflects the command to its own observers first, which is this same command going on its way.
        const ScopedRestore handling(m_bInHandler, pEntry && !bRelays);
        return target.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

    static inline thread_local Reflection* s_pInnermost = nullptr;

    const GAXBroadcast* m_pSource;
    const Command m_command;
    CObject* const m_pSender;
    Reflection* const m_pOuter;
    /// While an observer's handler runs, whatever it sends is a new command, even one that looks the same: the search
    /// for where a command has come through stops here.
    bool m_bInHandler = false;
};

GAXBroadcast::~GAXBroadcast()
{
    Reflection::OnSourceDestroyed(this);
    DelObservers();
}

BOOL GAXBroadcast::ReflectOnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo,
                                   CObject* pSender)
{
    const Command command{nID, nCode, pExtra, pHandlerInfo};
    const std::vector<GAXCmdTarget*> observers = m_observers.GetObservers();
    if (observers.empty() || Reflection::HasComeThrough(this, command))
        return FALSE;

    Reflection reflection(*this, command, pSender);
    bool bHandled = false;
    for (GAXCmdTarget* pObserver : observers)
        bHandled |= reflection.OfferTo(pObserver);
    return bHandled;
}

BOOL GAXBroadcast::ReflectScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar, CObject* pSender)
{
    if (!KT_VERIFY(pScrollBar))
        return FALSE;
    GAXScrollRecord record{nSBCode, nPos, pScrollBar};
    return ReflectOnCmdMsg(pScrollBar->GetDlgCtrlID(), CN_COMMAND, &record, nullptr, pSender);
}

BOOL GAXBroadcast::OnCmdMsgEx(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo, CObject* pSender)
{
    return ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, pSender);
}
