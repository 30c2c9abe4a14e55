#pragma once

#include <OrvelUI/foundation/GAXBroadcast.h>

#include <list>

/// The relay of one command group: it observes the group's broadcasters, and broadcasts to the group's observers.
class ORVELUI_API GAXCmdCentre : public CCmdTarget, public GAXCmdTarget, public GAXBroadcast
{
};

/// Named groups in which broadcasters and observers meet without knowing each other. Names are compared without case,
/// and a group lasts as long as the manager.
class ORVELUI_API GAXCmdGrpMgr
{
public:
    GAXCmdGrpMgr() = default;
    GAXCmdGrpMgr(const GAXCmdGrpMgr&) = delete;
    GAXCmdGrpMgr& operator=(const GAXCmdGrpMgr&) = delete;

    /// FALSE when there is a group of that name already.
    BOOL CreateGroup(LPCWSTR pszName);
    GAXCmdCentre* GetGroup(LPCWSTR pszName);

    // These write both sides of the link. They answer FALSE only when the group is missing and is not to be created.

    BOOL AddBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast, BOOL bCreate);
    BOOL RegisterObserver(LPCWSTR pszGroup, const GAXCmdTarget* pTarget, BOOL bCreate);
    BOOL DeleteBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast);

private:
    struct Group
    {
        CString strName;
        GAXCmdCentre centre;
    };

    GAXCmdCentre* FindOrCreate(LPCWSTR pszName, BOOL bCreate);

    std::list<Group> m_groups;
};
