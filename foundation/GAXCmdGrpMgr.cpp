#include <OrvelUI/foundation/GAXCmdGrpMgr.h>

#include <OrvelCommon/KTVerify.h>

#include <memory>

namespace
{
void Link(const GAXBroadcast& broadcast, const GAXCmdTarget& observer)
{
    const_cast<GAXBroadcast&>(broadcast).AddObserver(&observer);
    const_cast<GAXCmdTarget&>(observer).AddBroadcast(&broadcast);
}
} // namespace

GAXCmdGrpMgr::~GAXCmdGrpMgr()
{
    for (const tagMsgGroup* pGroup : m_groups)
        delete pGroup;
}

BOOL GAXCmdGrpMgr::CreateGroup(LPCWSTR pszName)
{
    if (GetGroup(pszName))
        return FALSE;
    auto pGroup = std::make_unique<tagMsgGroup>();
    pGroup->strName = pszName;
    m_groups.AddTail(pGroup.get());
    pGroup.release();
    return TRUE;
}

GAXCmdCentre* GAXCmdGrpMgr::GetGroup(LPCWSTR pszName)
{
    for (tagMsgGroup* pGroup : m_groups)
    {
        if (pGroup->strName.CompareNoCase(pszName) == 0)
            return &pGroup->centre;
    }
    return nullptr;
}

GAXCmdCentre* GAXCmdGrpMgr::FindOrCreate(LPCWSTR pszName, BOOL bCreate)
{
    if (bCreate)
        CreateGroup(pszName);
    return GetGroup(pszName);
}

BOOL GAXCmdGrpMgr::AddBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast, BOOL bCreate)
{
    const GAXCmdCentre* pCentre = FindOrCreate(pszGroup, bCreate);
    if (pCentre && KT_VERIFY(pBroadcast))
        Link(*pBroadcast, *pCentre);
    return pCentre != nullptr;
}

BOOL GAXCmdGrpMgr::RegisterObserver(LPCWSTR pszGroup, const GAXCmdTarget* pTarget, BOOL bCreate)
{
    const GAXCmdCentre* pCentre = FindOrCreate(pszGroup, bCreate);
    if (pCentre && KT_VERIFY(pTarget))
        Link(*pCentre, *pTarget);
    return pCentre != nullptr;
}

BOOL GAXCmdGrpMgr::DeleteBroadcast(LPCWSTR pszGroup, const GAXBroadcast* pBroadcast)
{
    GAXCmdCentre* pCentre = GetGroup(pszGroup);
    if (pCentre && KT_VERIFY(pBroadcast))
    {
        const_cast<GAXBroadcast*>(pBroadcast)->DelObserver(pCentre);
        pCentre->DelBroadcast(pBroadcast);
    }
    return pCentre != nullptr;
}
