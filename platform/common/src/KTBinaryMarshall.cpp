/*
 * Packs a property tree into the bytes of one archive entry and unpacks it again. WriteTree walks
 * the nodes depth first into a memory file and hands the bytes to the archive; ReadTree looks the
 * entry up and rebuilds the nodes in the same order. A node is stored as its value count, its
 * names with typed values, its child count, and then each child's name followed by that child's
 * node. The root's own name is not stored. An archive exception on the way ends as false or null.
 */
#include <OrvelCommon/KTBinaryMarshall.h>

#include <OrvelFramework/Archive.h>

using Kernel::CPropertyNode;

namespace
{

/// Calls the function with a blank of the type that holds a value of the given kind.
template <class Function>
void WithTypeOf(CVariant::Type type, Function function)
{
    switch (type)
    {
    case CVariant::Type::Empty:
        return;
    case CVariant::Type::Bool:
        return function(bool());
    case CVariant::Type::Double:
        return function(double());
    case CVariant::Type::Int:
        return function(int());
    case CVariant::Type::Byte:
        return function(BYTE());
    case CVariant::Type::Point:
        return function(CPoint());
    case CVariant::Type::Size:
        return function(CSize());
    case CVariant::Type::Rect:
        return function(CRect());
    }
    // Reached for a type outside the cases above, such as an unknown byte in a damaged entry.
    AfxThrowArchiveException(CArchiveException::genericException);
}

void WriteValue(CArchive& ar, const CVariant& value)
{
    ar << static_cast<BYTE>(value.GetType());
    // Only the type of the blank counts; its value is dropped. An empty variant is stored as its
    // type byte alone.
    WithTypeOf(value.GetType(), [&]<class Held>(Held) { ar << static_cast<Held>(value); });
}

CVariant ReadValue(CArchive& ar)
{
    BYTE nType = 0;
    ar >> nType;
    CVariant value;
    WithTypeOf(static_cast<CVariant::Type>(nType), [&](auto held) {
        ar >> held;
        value = held;
    });
    return value;
}

template <class Field>
Field ReadField(CArchive& ar)
{
    Field field{};
    ar >> field;
    return field;
}

void CheckLevel(int nLevel)
{
    // The root is level 0, so a level equal to the limit still passes. Writing keeps the same
    // limit as reading, so no tree is stored that is too deep to load.
    if (nLevel > KTBinaryMarshall::kMostLevels)
        AfxThrowArchiveException(CArchiveException::genericException);
}

void WriteNode(CArchive& ar, const CPropertyNode& node, int nLevel)
{
    CheckLevel(nLevel);
    ar << static_cast<DWORD>(node.GetValues().size());
    for (const auto& [name, value] : node.GetValues())
    {
        ar << CString(name);
        WriteValue(ar, value);
    }
    ar << static_cast<DWORD>(node.GetNodes().size());
    for (const auto& pChild : node.GetNodes())
    {
        ar << pChild->GetName();
        WriteNode(ar, *pChild, nLevel + 1);
    }
}

// Nothing is set aside on the word of a count, so a false one only runs into the end of the bytes.
void ReadNode(CArchive& ar, CPropertyNode& node, int nLevel)
{
    CheckLevel(nLevel);
    for (DWORD nValues = ReadField<DWORD>(ar); nValues > 0; --nValues)
    {
        const CString strName = ReadField<CString>(ar);
        // The name is read in a statement of its own, because C++ does not fix the order in which
        // arguments are evaluated and the name comes before the value in the bytes.
        node.SetProperty(strName, ReadValue(ar));
    }
    for (DWORD nChildren = ReadField<DWORD>(ar); nChildren > 0; --nChildren)
        ReadNode(ar, *node.CreateChild(ReadField<CString>(ar)), nLevel + 1);
}

} // namespace

bool KTBinaryMarshall::WriteTree(const CString& strEntry, const CPropertyNode& root) const
{
    try
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        WriteNode(ar, root, 0);
        return m_archive.SetEntry(strEntry, {file.GetBytes().begin(), file.GetBytes().end()});
    }
    catch (const CArchiveException&)
    {
        return false;
    }
}

std::unique_ptr<CPropertyNode> KTBinaryMarshall::ReadTree(const CString& strEntry) const
{
    const auto itEntry = m_archive.GetEntries().find(strEntry);
    if (itEntry == m_archive.GetEntries().end())
        return nullptr;
    try
    {
        CMemFile file(itEntry->second);
        CArchive ar(&file, CArchive::load);
        auto pRoot = std::make_unique<CPropertyNode>();
        ReadNode(ar, *pRoot, 0);
        // Bytes left over after the root's last child mean that the entry is not one whole tree,
        // so it is refused.
        return file.GetPosition() == file.GetLength() ? std::move(pRoot) : nullptr;
    }
    catch (const CArchiveException&)
    {
        return nullptr;
    }
}
