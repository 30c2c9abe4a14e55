#pragma once

#include <OrvelCommon/KTBinaryMarshall.h>
#include <OrvelKernel/RefCount.h>

/// Carries objects to or from an archive as property trees. A session has one tree for each named fork; the main fork
/// has no name. To save:
///
///     KTCompressionArchive archive;
///     archive.NewArchive(&file);
///     KTBinaryMarshall marshall(archive);
///     const auto pSession = KTClassPropertySession::Create();
///     pSession->AttachMarshall(&marshall);
///     pSession->SetMode(KTClassPropertySession::Mode::Saving);
///     bSaved = pSession->WriteObject(pSession->GetRoot(L"document", object.GetFork()), object) &&
///              XMLSaveAllUsedForksToArchive(*pSession, archive) >= 0 && archive.CloseArchive();
///
/// To load: OpenArchive, XMLLoadAllForksFromArchive, Mode::Loading, and ReadObject from the same root.
class ORVELCOMMON_API KTClassPropertySession final : public Kernel::CRefCount
{
public:
    using Forks = std::map<CString, std::unique_ptr<Kernel::CPropertyNode>>;

    enum class Mode
    {
        Saving = 1,
        /// The nodes tell their readers to take the default for a value that is absent.
        Loading = 2
    };

    /// An empty session, for saving, that leaves out values equal to their defaults.
    static Kernel::CPtr<KTClassPropertySession> Create();

    /// The marshaller stays the caller's, and must live while forks are saved or loaded.
    void AttachMarshall(const KTBinaryMarshall* pMarshall) { m_pMarshall = pMarshall; }
    /// The attached marshaller if it works on that archive, else null.
    const KTBinaryMarshall* GetMarshallFor(const KTCompressionArchive& archive) const;

    const Forks& GetForks() const { return m_forks; }
    void SetForks(Forks forks);

    void SetMode(Mode mode);
    void SetWritesAllValues(bool bAll);

    /// An element at the top of a fork. One that is missing is made when saving, and is null when loading.
    IClassProperty* GetRoot(LPCWSTR pszName, const CString& strFork = CString());

    /// Has the object write itself into a new child that is named after its output class, and answers its result. False
    /// without a parent or without such a name.
    bool WriteObject(IClassProperty* pParent, const IPropHandler& object) const;
    /// Has the object read the first child whose name it takes as a class name, and answers its result. False when
    /// there is no such child, or no parent.
    bool ReadObject(const IClassProperty* pParent, IPropHandler& object) const;

private:
    KTClassPropertySession() = default;
    void ApplyPolicies();

    Forks m_forks;
    const KTBinaryMarshall* m_pMarshall = nullptr;
    Mode m_mode = Mode::Saving;
    bool m_bWritesAllValues = false;
};

/// Stores each fork of the session that holds anything as an entry of a new archive, through the session's marshaller.
/// Answers how many it stored, or -1 when one could not be stored or no marshaller for that archive is attached.
ORVELCOMMON_API int XMLSaveAllUsedForksToArchive(const KTClassPropertySession& session, KTCompressionArchive& archive);

/// Replaces the session's forks by those of an open archive, through the session's marshaller. Answers how many there
/// are, or -1, with the session as it was, when any is damaged or no marshaller for that archive is attached.
ORVELCOMMON_API int XMLLoadAllForksFromArchive(KTClassPropertySession& session, const KTCompressionArchive& archive);
