#pragma once

#include <OrvelUI/foundation/GAXBroadcast.h>

/// The relay of one command group: it observes the group's broadcasters, and broadcasts to the group's observers.
class ORVELUI_API GAXCmdCentre : public CCmdTarget, public GAXCmdTarget, public GAXBroadcast
{
};

/// Named groups in which broadcasters and observers meet without knowing each other. Names are compared without case,
/// and a group lasts as long as the manager.
///
///     for (POSITION pos = manager.GetHeadPosition(); pos;)
///         Describe(manager.GetNext(pos)->strName);
class ORVELUI_API GAXCmdGrpMgr
{
public:
    /// One group: its name and its relay.
    struct tagMsgGroup
    {
        CString strName;
        GAXCmdCentre centre;
    };

    GAXCmdGrpMgr() = default;
    GAXCmdGrpMgr(const GAXCmdGrpMgr&) = delete;
    GAXCmdGrpMgr& operator=(const GAXCmdGrpMgr&) = delete;
    ~GAXCmdGrpMgr();

    /// FALSE when there is a group of that name already.
    BOOL CreateGroup(LPCWSTR pszName);
    GAXCmdCentre* GetGroup(LPCWSTR pszName);

    // These write both sides of the link. They answer FALSE only when the group is missing and is not to be created.

    BOOL AddBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast, BOOL bCreate);
    BOOL RegisterObserver(LPCWSTR pszGroup, const GAXCmdTarget* pTarget, BOOL bCreate);
    BOOL DeleteBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast);

    // The groups in the order in which they were made. The records are the manager's: a host walks them, and cannot add
    // or remove one.

    int GetCount() const { return m_groups.GetCount(); }
    bool IsEmpty() const { return m_groups.IsEmpty(); }
    POSITION GetHeadPosition() const { return m_groups.GetHeadPosition(); }
    tagMsgGroup* GetNext(POSITION& pos) const { return m_groups.GetNext(pos); }
    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }

private:
    GAXCmdCentre* FindOrCreate(LPCWSTR pszName, BOOL bCreate);

    CTypedPtrList<CPtrList, tagMsgGroup*> m_groups;
};
