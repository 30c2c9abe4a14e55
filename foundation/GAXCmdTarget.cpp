#include <OrvelUI/foundation/GAXCmdTarget.h>

#include <OrvelUI/foundation/GAXBroadcast.h>

#include <algorithm>

GAXCmdTarget::~GAXCmdTarget()
{
    for (GAXBroadcast* pBroadcast : m_broadcasters)
        pBroadcast->DelObserver(this);
}

CString GAXCmdTarget::GetName() const
{
    return L"GAXCmdTarget";
}

BOOL GAXCmdTarget::AddBroadcast(const GAXBroadcast* pBroadcast)
{
    if (!pBroadcast || std::ranges::find(m_broadcasters, pBroadcast) != m_broadcasters.end())
        return FALSE;
    m_broadcasters.push_back(const_cast<GAXBroadcast*>(pBroadcast));
    return TRUE;
}

BOOL GAXCmdTarget::DelBroadcast(const GAXBroadcast* pBroadcast)
{
    return std::erase(m_broadcasters, pBroadcast) != 0;
}
