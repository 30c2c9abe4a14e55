#pragma once

#include <OrvelUI/foundation/GAXCmdTarget.h>

#include <OrvelFramework/Collections.h>

#include <vector>

/// The observers of one broadcaster, in the order in which they came. Each has a cell of the list's own; the observers
/// stay their owners'.
class ORVELUI_API GAXObserverList
{
public:
    /// The cell of one observer.
    struct tagCT
    {
        GAXCmdTarget* pTarget;
    };
    using Cells = CTypedPtrList<CPtrList, tagCT*>;

    GAXObserverList() = default;
    GAXObserverList(const GAXObserverList&) = delete;
    GAXObserverList& operator=(const GAXObserverList&) = delete;
    /// Frees the cells, and leaves the observers alone.
    virtual ~GAXObserverList();

    BOOL AddObserver(const GAXCmdTarget* pObserver);
    BOOL DelObserver(const GAXCmdTarget* pObserver);
    /// Empties the list, and has each observer forget the broadcaster.
    void DelObservers(GAXBroadcast* pBroadcast);

    bool Contains(const GAXCmdTarget* pObserver) const;
    const Cells& GetCells() const { return m_cells; }
    /// The observers as they are now, in order.
    std::vector<GAXCmdTarget*> GetObservers() const;

private:
    Cells m_cells;
};

/// Lets a window offer its commands, update requests and notifications to observers before it routes them itself:
///
///     BOOL Palette::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo)
///     {
///         return ReflectOnCmdMsg(nID, nCode, pExtra, pInfo, this) || CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
///     }
class ORVELUI_API GAXBroadcast
{
public:
    GAXBroadcast() = default;
    GAXBroadcast(const GAXBroadcast&) = delete;
    GAXBroadcast& operator=(const GAXBroadcast&) = delete;
    virtual ~GAXBroadcast();

    /// These write only this side of a link: pair them with the observer's AddBroadcast and DelBroadcast. They answer
    /// FALSE when there is nothing to change.
    BOOL AddObserver(const GAXCmdTarget* pObserver) { return m_observers.AddObserver(pObserver); }
    BOOL DelObserver(const GAXCmdTarget* pObserver) { return m_observers.DelObserver(pObserver); }
    /// Cuts every link, on both sides.
    void DelObservers() { m_observers.DelObservers(this); }

    /// Offers a command to every observer, also after one has handled it, and answers whether any did. An observer that
    /// is a broadcaster passes it on to its own; one that the command has come through is left out.
    BOOL ReflectOnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo, CObject* pSender);

    /// For OnHScroll and OnVScroll, after the base class's: reflects a control's scroll message to the ON_GAX_SCROLL
    /// entries. A message from the window's own bars, which has no control, breaks the contract.
    BOOL ReflectScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar, CObject* pSender);

protected:
    /// How a broadcaster that this one observes hands a command on. The default reflects it.
    virtual BOOL OnCmdMsgEx(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo, CObject* pSender);

private:
    class Reflection;

    GAXObserverList m_observers;
};
