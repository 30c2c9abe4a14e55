/*
 * Keeps named property trees, the forks, and moves the properties of objects into and out of them.
 * GetRoot finds the node that WriteObject fills or ReadObject reads. The two functions at the end
 * carry the forks to and from an archive, and need the session's marshall to belong to that same
 * archive.
 */
#include <OrvelCommon/KTClassPropertySession.h>

Kernel::CPtr<KTClassPropertySession> KTClassPropertySession::Create()
{
    return new KTClassPropertySession;
}

void KTClassPropertySession::SetMode(Mode mode)
{
    m_mode = mode;
    ApplyPolicies();
}

void KTClassPropertySession::SetWritesAllValues(bool bAll)
{
    m_bWritesAllValues = bAll;
    ApplyPolicies();
}

// Each fork holds its own copy of these settings, so this must run after a change of the mode, of
// the flag or of the set of forks.
void KTClassPropertySession::ApplyPolicies()
{
    for (const auto& [strName, pFork] : m_forks)
    {
        pFork->SetWritesAllValues(m_bWritesAllValues);
        pFork->SetResetsMissingValues(m_mode == Mode::Loading);
    }
}

IClassProperty* KTClassPropertySession::GetRoot(LPCWSTR pszName, const CString& strFork)
{
    if (!m_forks.contains(strFork))
    {
        m_forks[strFork] = std::make_unique<Kernel::CPropertyNode>();
        ApplyPolicies();
    }
    IClassProperty& fork = *m_forks[strFork];
    IClassProperty* pRoot = fork.GetChild(pszName);
    // A missing root is created unless the session is loading; then the answer is null, although
    // the fork itself has been added.
    return pRoot || m_mode == Mode::Loading ? pRoot : fork.CreateChild(pszName);
}

bool KTClassPropertySession::WriteObject(IClassProperty* pParent, const IPropHandler& object) const
{
    const CString strClass = object.GetOutputRuntimeClassName();
    // An object with an empty class name is not written, and no child is made for it.
    return pParent && !strClass.IsEmpty() && object.GetProperties(pParent->CreateChild(strClass));
}

bool KTClassPropertySession::ReadObject(const IClassProperty* pParent, IPropHandler& object) const
{
    if (!pParent)
        return false;
    for (IClassProperty* pChild : pParent->GetAllChildren())
    {
        // The first child with an accepted name decides the result; if its properties are refused,
        // later children are not tried.
        if (object.IsValidClassName(pChild->GetName()))
            return object.SetProperties(pChild);
    }
    return false;
}

const KTBinaryMarshall* KTClassPropertySession::GetMarshallFor(const KTCompressionArchive& archive) const
{
    return m_pMarshall && &m_pMarshall->GetArchive() == &archive ? m_pMarshall : nullptr;
}

void KTClassPropertySession::SetForks(Forks forks)
{
    m_forks = std::move(forks);
    ApplyPolicies();
}

int XMLSaveAllUsedForksToArchive(const KTClassPropertySession& session, KTCompressionArchive& archive)
{
    const KTBinaryMarshall* pMarshall = session.GetMarshallFor(archive);
    if (!pMarshall)
        return -1;
    int nStored = 0;
    for (const auto& [strName, pFork] : session.GetForks())
    {
        // A fork without child nodes takes no entry and is not counted, so the result can be
        // smaller than the number of forks.
        if (pFork->GetNodes().empty())
            continue;
        if (!pMarshall->WriteTree(strName, *pFork))
            return -1;
        ++nStored;
    }
    return nStored;
}

int XMLLoadAllForksFromArchive(KTClassPropertySession& session, const KTCompressionArchive& archive)
{
    const KTBinaryMarshall* pMarshall = session.GetMarshallFor(archive);
    if (!pMarshall)
        return -1;
    // The forks are gathered aside, so one unreadable entry gives -1 and leaves the session's
    // present forks in place.
    KTClassPropertySession::Forks forks;
    for (const auto& [strName, bytes] : archive.GetEntries())
    {
        forks[strName] = pMarshall->ReadTree(strName);
        if (!forks[strName])
            return -1;
    }
    session.SetForks(std::move(forks));
    return static_cast<int>(session.GetForks().size());
}
