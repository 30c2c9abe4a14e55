#pragma once

#include <OrvelCommon/KTCompressionArchive.h>
#include <OrvelKernel/PropertyNode.h>

/// Turns property trees into entries of a compressed archive, and back.
///
/// A node is stored as a 32-bit count of values, each a name, a CVariant::Type byte and the value's own bytes; then a
/// 32-bit count of children, each a name and a node.
class ORVELCOMMON_API KTBinaryMarshall
{
public:
    /// A tree that nests deeper is neither written nor read, which bounds the stack that a stored one can use up.
    static constexpr int kMostLevels = 200;

    /// The archive must outlive the marshaller.
    explicit KTBinaryMarshall(KTCompressionArchive& archive) : m_archive(archive) {}

    const KTCompressionArchive& GetArchive() const { return m_archive; }

    /// Stores the values and the children of a root. False when the tree is too deep or the archive is not a new one.
    bool WriteTree(const CString& strEntry, const Kernel::CPropertyNode& root) const;
    /// The tree under a root without a name; null when the entry is missing or damaged.
    std::unique_ptr<Kernel::CPropertyNode> ReadTree(const CString& strEntry) const;

private:
    KTCompressionArchive& m_archive;
};
