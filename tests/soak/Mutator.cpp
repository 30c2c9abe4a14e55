/*
 * Turns stored input, a registry key or a file, into damaged variants for a soak run. Sample holds
 * the values; Damaged copies them and changes a few through a Mutator, by kind: numbers, texts or
 * raw bytes. Bytes that open as an archive can be damaged inside an entry, and an entry that reads
 * as a tree can be changed as a tree, then packed again so that the outer layers still open. The
 * choices draw on the mutator's one generator, so an added, removed or reordered draw changes what
 * a given seed produces.
 */
#include "Mutator.h"

#include <OrvelCommon/KTBinaryMarshall.h>
#include <OrvelCommon/KTCompressionArchive.h>
#include <OrvelKernel/PropertyNode.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

using Kernel::CPropertyNode;

namespace Soak
{
namespace
{
constexpr std::uint32_t kEdgeNumbers[] = {
    0,        1,        2,          0x7F,       0x80,       0xFF,       0x100,      0x7FFF, 0x8000,
    0xFFFF,   0x10000,  0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, 0x40000000, 4096,   4097,
    1u << 20, 1u << 24, 0x3FFFFFFF, 0xC0000000, 0x80000001, 0xFFFF8000, 0x0000FFFE, 10000,  65535 * 2,
};

/// Characters that end, quote, split or widen a text, or that no font has.
constexpr wchar_t kAwkwardCharacters[] = {L'\0',     L' ',      L'\\',     L'"',      L'%',     L'=',
                                          L'[',      L'\n',     L'-',      L'0',      L'9',     L'\x7F',
                                          L'\xFFFF', L'\xD800', L'\xDC00', L'\x00E9', L'\x4E2D'};

/// Names under which the library stores its trees; a node renamed to one of them is read as that kind.
constexpr LPCWSTR kTreeNames[] = {L"field",         L"floating", L"paddock", L"shed",
                                  L"AccordionShed", L"pane",     L"item",    L"Barlet",
                                  L"PagePool",      L"document", L"",        L"x"};

CVariant EdgeValue(Mutator& mutator)
{
    const auto n = static_cast<int>(mutator.EdgeNumber());
    switch (mutator.Below(8))
    {
    case 0:
        return CVariant();
    case 1:
        return CVariant(n % 2 == 0);
    case 2: {
        // 2147483648.0 and -2147483649.0 lie one outside the range of a 32-bit int, and a NaN is
        // unequal even to itself.
        constexpr double kDoubles[] = {0.0,
                                       -0.0,
                                       1e300,
                                       -1e300,
                                       1e-300,
                                       2147483648.0,
                                       -2147483649.0,
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       0.5,
                                       -1.0};
        return CVariant(kDoubles[mutator.Below(std::size(kDoubles))]);
    }
    case 3:
        return CVariant(static_cast<BYTE>(n));
    case 4:
        return CVariant(CPoint(n, static_cast<int>(mutator.EdgeNumber())));
    case 5:
        return CVariant(CSize(n, static_cast<int>(mutator.EdgeNumber())));
    case 6:
        return CVariant(CRect(n, static_cast<int>(mutator.EdgeNumber()), static_cast<int>(mutator.EdgeNumber()),
                              static_cast<int>(mutator.EdgeNumber())));
    default:
        return CVariant(n);
    }
}

/// How a tree is copied with one change, at the node that is `nTarget`th in pre-order.
enum class TreeChange
{
    ChangeValue,
    DropValue,
    DropChild,
    RepeatChild,
    RenameChild,
    NestChild,
    // Not a change but the number of them; it stays last, because DamageTree draws below it.
    Count
};

// Carries the state of one copying. nVisited counts nodes across the whole recursion and does not
// go back, so a copier serves one tree, and nTarget must be below that tree's CountNodes for a
// change to happen.
struct TreeCopier
{
    Mutator& mutator;
    TreeChange change;
    size_t nTarget;
    size_t nVisited = 0;

    // Copies the properties of one node, with the change if bHere marks it as the target.
    // DropValue finds nothing to drop on a node without properties, while ChangeValue gives such a
    // node a new one named size.
    void CopyValues(const CPropertyNode& from, CPropertyNode& to, bool bHere)
    {
        const auto& values = from.GetValues();
        const size_t nChosen = values.empty() ? 0 : mutator.Below(values.size());
        size_t nIndex = 0;
        for (const auto& [name, value] : values)
        {
            const bool bChosen = bHere && nIndex++ == nChosen;
            if (bChosen && change == TreeChange::DropValue)
                continue;
            to.SetProperty(name.c_str(), bChosen && change == TreeChange::ChangeValue ? EdgeValue(mutator) : value);
        }
        if (bHere && change == TreeChange::ChangeValue && values.empty())
            to.SetProperty(L"size", EdgeValue(mutator));
    }

    // Copies the values and then the children, depth first. The name of the copy was set by the
    // caller when it created the node. A change to a child does nothing at a target without
    // children.
    void Copy(const CPropertyNode& from, CPropertyNode& to)
    {
        // For a root with children A and B, where A has a child C, the numbers are root 0, A 1, C
        // 2 and B 3.
        const bool bHere = nVisited++ == nTarget;
        CopyValues(from, to, bHere);
        const auto& children = from.GetNodes();
        const size_t nChosen = children.empty() ? 0 : mutator.Below(children.size());
        for (size_t i = 0; i < children.size(); ++i)
        {
            const CPropertyNode& child = *children[i];
            const bool bChosen = bHere && i == nChosen;
            if (bChosen && change == TreeChange::DropChild)
                continue;
            CString strName = child.GetName();
            if (bChosen && change == TreeChange::RenameChild)
                strName = kTreeNames[mutator.Below(std::size(kTreeNames))];
            CPropertyNode* pCopy = to.CreateChild(strName);
            // The extra levels bear the child's name, and its values and children go into the
            // innermost.
            if (bChosen && change == TreeChange::NestChild)
            {
                // Deeper than any reader goes, and deep enough to use up a careless reader's stack.
                for (size_t nLevel = mutator.Below(2) ? 8 : 300; nLevel > 0; --nLevel)
                    pCopy = pCopy->CreateChild(strName);
            }
            Copy(child, *pCopy);
            if (bChosen && change == TreeChange::RepeatChild)
            {
                // nVisited is past nTarget by now, so the repeats are plain copies. They bring the
                // child to 2 or 201 occurrences in all.
                for (size_t nTimes = mutator.OneIn(4) ? 200 : 1; nTimes > 0; --nTimes)
                    Copy(child, *to.CreateChild(strName));
            }
        }
    }
};

// Counts the node itself too, so the result is at least 1 and matches the numbering in
// TreeCopier::Copy.
size_t CountNodes(const CPropertyNode& node)
{
    size_t nCount = 1;
    for (const auto& pChild : node.GetNodes())
        nCount += CountNodes(*pChild);
    return nCount;
}

} // namespace

// Gives a number from 0 to nCount - 1. For 0 that upper bound would wrap round to the largest
// size_t, so the result is 0 without a draw, and a caller that uses it as an index must rule out
// an empty list itself.
size_t Mutator::Below(size_t nCount)
{
    return nCount == 0 ? 0 : std::uniform_int_distribution<size_t>(0, nCount - 1)(m_random);
}

std::uint32_t Mutator::EdgeNumber()
{
    if (OneIn(5))
        return static_cast<std::uint32_t>(m_random());
    const std::uint32_t n = kEdgeNumbers[Below(std::size(kEdgeNumbers))];
    // Negated in 64 bits and cut back to 32: 1 becomes 0xFFFFFFFF, while 0 and 0x80000000 stay as
    // they are.
    return OneIn(4) ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(n)) : n;
}

// Flips one bit, shifts the number by -4 to 4 or, in two cases of four, replaces it. The sum
// wraps, so 0 shifted by -1 is 0xFFFFFFFF, and a shift of 0 gives the number back unchanged.
DWORD Mutator::DamageNumber(DWORD dwNumber)
{
    switch (Below(4))
    {
    case 0:
        return dwNumber ^ (1u << Below(32));
    case 1:
        return dwNumber + static_cast<DWORD>(static_cast<int>(Below(9)) - 4);
    default:
        return EdgeNumber();
    }
}

std::wstring Mutator::DamageText(const std::wstring& text)
{
    std::wstring damaged = text;
    switch (Below(6))
    {
    case 0:
        return {};
    case 1:
        damaged.resize(Below(damaged.size() + 1));
        return damaged;
    case 2: // a text far longer than any that the library writes
        return damaged + std::wstring(Below(2) ? 300 : 70000, kAwkwardCharacters[Below(std::size(kAwkwardCharacters))]);
    case 3: // a number in the text, at an edge
        // The cast to int makes the number signed in the text: 0xFFFFFFFF is written as -1.
        return damaged.insert(Below(damaged.size() + 1),
                              std::to_wstring(static_cast<int>(EdgeNumber())) + (OneIn(2) ? L" " : L""));
    default:
        for (size_t nChanges = 1 + Below(3); nChanges > 0 && !damaged.empty(); --nChanges)
            damaged[Below(damaged.size())] = kAwkwardCharacters[Below(std::size(kAwkwardCharacters))];
        return damaged;
    }
}

void Mutator::Damage(std::vector<BYTE>& bytes)
{
    // Inside an archive the damage passes its checksum; outside, the archive must refuse it.
    if (!OneIn(4) && DamageArchive(bytes))
        return;
    DamageBytes(bytes);
}

// Makes one to four changes at random places, and also takes an empty buffer. nAt may be one past
// the last byte: the cases that write in place check for that, and those that work on a run get a
// length of 0 there.
void Mutator::DamageBytes(std::vector<BYTE>& bytes)
{
    for (size_t nChanges = 1 + Below(Below(2) ? 1 : 4); nChanges > 0; --nChanges)
    {
        const size_t nAt = Below(bytes.size() + 1);
        // With 10 bytes, nAt at 7 and a drawn length of 8, the run is cut to the 3 bytes left.
        const size_t nLength = std::min(bytes.size() - nAt, 1 + Below(OneIn(3) ? 64 : 8));
        switch (Below(7))
        {
        case 0: // a bit flipped
            if (nAt < bytes.size())
                bytes[nAt] ^= static_cast<BYTE>(1u << Below(8));
            break;
        case 1: // a byte at an edge
            if (nAt < bytes.size())
                bytes[nAt] = static_cast<BYTE>(EdgeNumber());
            break;
        case 2: { // a count or a length at an edge, anywhere
            const std::uint32_t n = EdgeNumber();
            for (size_t i = 0; i < 4 && nAt + i < bytes.size(); ++i)
                bytes[nAt + i] = static_cast<BYTE>(n >> (8 * i));
            break;
        }
        case 3: // cut short
            bytes.resize(nAt);
            break;
        case 4: // a run gone
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(nAt),
                        bytes.begin() + static_cast<std::ptrdiff_t>(nAt + nLength));
            break;
        case 5: { // a run repeated
            // A copy, because insert may move the buffer and must not be given iterators into the
            // same vector.
            const std::vector<BYTE> run(bytes.begin() + static_cast<std::ptrdiff_t>(nAt),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(nAt + nLength));
            for (size_t nTimes = OneIn(8) ? 100 : 1; nTimes > 0; --nTimes)
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(nAt), run.begin(), run.end());
            break;
        }
        default: // noise
            for (size_t i = 0; i < nLength; ++i)
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(nAt), static_cast<BYTE>(m_random()));
            break;
        }
    }
}

// Opens the bytes as an archive, damages one entry and packs all of them again. The result is
// assigned at the end, once the new archive has closed, so after a false Damage can still work on
// the original content.
bool Mutator::DamageArchive(std::vector<BYTE>& bytes)
{
    CMemFile file(bytes);
    KTCompressionArchive archive;
    if (!archive.OpenArchive(&file) || archive.GetEntries().empty())
        return false;
    KTCompressionArchive::Entries entries = archive.GetEntries();
    auto itEntry = std::next(entries.begin(), static_cast<std::ptrdiff_t>(Below(entries.size())));
    if (OneIn(3) || !DamageTree(itEntry->second))
        DamageBytes(itEntry->second);

    CMemFile packed;
    KTCompressionArchive repacked;
    repacked.NewArchive(&packed);
    for (auto& [strName, entry] : entries)
        repacked.SetEntry(OneIn(20) ? CString(DamageText(strName.GetString()).c_str()) : strName, std::move(entry));
    if (!repacked.CloseArchive())
        return false;
    bytes.assign(packed.GetBytes().begin(), packed.GetBytes().end());
    return true;
}

// Reads an entry as a tree, copies it with one change and puts the written form back into the
// bytes. They are assigned last, so after a false DamageArchive can damage the same entry as plain
// bytes.
bool Mutator::DamageTree(std::vector<BYTE>& bytes)
{
    // The marshaller reads its trees from an archive's entries, so the entry goes into one and back out.
    const CString strEntry = L"tree";
    CMemFile file;
    {
        KTCompressionArchive wrapper;
        wrapper.NewArchive(&file);
        wrapper.SetEntry(strEntry, bytes);
        if (!wrapper.CloseArchive())
            return false;
    }
    file.SeekToBegin();
    KTCompressionArchive opened;
    if (!opened.OpenArchive(&file))
        return false;
    const auto pTree = KTBinaryMarshall(opened).ReadTree(strEntry);
    if (!pTree)
        return false;

    const auto change = static_cast<TreeChange>(Below(static_cast<size_t>(TreeChange::Count)));
    TreeCopier copier{*this, change, Below(CountNodes(*pTree))};
    CPropertyNode damaged;
    copier.Copy(*pTree, damaged);

    CMemFile out;
    KTCompressionArchive written;
    written.NewArchive(&out);
    // A tree nested too deeply is refused by the writer as by the reader, so it stays as it was.
    if (!KTBinaryMarshall(written).WriteTree(strEntry, damaged) || !written.CloseArchive())
        return false;
    out.SeekToBegin();
    KTCompressionArchive reopened;
    if (!reopened.OpenArchive(&out))
        return false;
    bytes = reopened.GetEntries().at(strEntry);
    return true;
}

// ---- Sample

namespace
{
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&::RegCloseKey)>;

// Gives an empty Key if the path does not open. unique_ptr skips its deleter for null, so
// RegCloseKey runs for opened keys alone.
Key Open(const std::wstring& path)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        hKey = nullptr;
    return {hKey, &::RegCloseKey};
}

// Appends the values of one key and then, by recursion, those of its subkeys. The section is the
// path relative to root, empty for root itself. A key that does not open adds nothing, and one
// without values leaves no trace.
void ReadInto(const std::wstring& root, const std::wstring& section, std::vector<Sample::Value>& values)
{
    const Key key = Open(section.empty() ? root : root + L"\\" + section);
    if (!key)
        return;
    constexpr DWORD kNameRoom = 16384;
    std::vector<wchar_t> name(kNameRoom);
    for (DWORD dwIndex = 0;; ++dwIndex)
    {
        DWORD dwName = kNameRoom, dwType = 0, dwSize = 0;
        if (::RegEnumValueW(key.get(), dwIndex, name.data(), &dwName, nullptr, &dwType, nullptr, &dwSize) !=
            ERROR_SUCCESS)
            break;
        Sample::Value value{section, std::wstring(name.data(), dwName), dwType, std::vector<BYTE>(dwSize)};
        // The call above has replaced the room by the name's length, which does not count the
        // terminator, so it is set back for the call that fetches the bytes.
        dwName = kNameRoom;
        ::RegEnumValueW(key.get(), dwIndex, name.data(), &dwName, nullptr, &dwType, value.bytes.data(), &dwSize);
        value.bytes.resize(dwSize);
        values.push_back(std::move(value));
    }
    std::vector<std::wstring> subKeys;
    for (DWORD dwIndex = 0;; ++dwIndex)
    {
        DWORD dwName = kNameRoom;
        if (::RegEnumKeyExW(key.get(), dwIndex, name.data(), &dwName, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        subKeys.emplace_back(name.data(), dwName);
    }
    for (const std::wstring& subKey : subKeys)
        ReadInto(root, section.empty() ? subKey : section + L"\\" + subKey, values);
}

// Reads registry text whose terminator may be missing or repeated. An odd last byte is dropped, so
// 5 bytes give 2 characters; nulls at the end go, while those inside stay.
std::wstring TextOf(const std::vector<BYTE>& bytes)
{
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

std::vector<BYTE> BytesOf(const std::wstring& text)
{
    std::vector<BYTE> bytes((text.size() + 1) * sizeof(wchar_t));
    std::memcpy(bytes.data(), text.c_str(), bytes.size());
    return bytes;
}
} // namespace

Sample Sample::OfKey(const std::wstring& strPath)
{
    Sample key;
    key.m_path = strPath;
    ReadInto(strPath, L"", key.m_values);
    return key;
}

// The bytes become one unnamed binary value, and the empty m_path marks the sample as a file for
// Write and Damaged.
Sample Sample::OfFile(std::vector<BYTE> bytes)
{
    Sample file;
    file.m_values.push_back({L"", L"", REG_BINARY, std::move(bytes)});
    return file;
}

// Replaces the content of the key with the sample's values; a file sample writes nothing. What
// stood under m_path is deleted first, so that no value of an earlier sample mixes in, and the
// path must therefore name a key whose content may be lost.
void Sample::Write() const
{
    if (m_path.empty())
        return;
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
    for (const Value& value : m_values)
    {
        const std::wstring path = value.section.empty() ? m_path : m_path + L"\\" + value.section;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), value.name.c_str(), value.dwType, value.bytes.data(),
                          static_cast<DWORD>(value.bytes.size()));
    }
}

Sample Sample::Damaged(Mutator& mutator, const Filter& damageable) const
{
    Sample damaged = *this;
    // A file is damaged only in its bytes.
    const bool bFile = m_path.empty();
    for (size_t nChanges = 1 + mutator.Below(mutator.Below(2) ? 1 : 3); nChanges > 0; --nChanges)
    {
        // Gathered anew in each round, since a change may remove, add or retype a value.
        std::vector<size_t> candidates;
        for (size_t i = 0; i < damaged.m_values.size(); ++i)
        {
            if (damageable(damaged.m_values[i]))
                candidates.push_back(i);
        }
        if (candidates.empty())
            return damaged;
        const size_t nIndex = candidates[mutator.Below(candidates.size())];
        // A file goes straight to the default. For a key, 9 of the 12 numbers do so, and one each
        // drops, retypes or copies a value.
        switch (bFile ? 3 : mutator.Below(12))
        {
        case 0:
            damaged.m_values.erase(damaged.m_values.begin() + static_cast<std::ptrdiff_t>(nIndex));
            if (damaged.m_values.empty())
                return damaged;
            break;
        case 1: { // a value of one kind where another was
            Value& value = damaged.m_values[nIndex];
            if (value.dwType == REG_DWORD)
            {
                value.dwType = REG_SZ;
                value.bytes = BytesOf(std::to_wstring(mutator.EdgeNumber()));
            }
            else
            {
                value.dwType = REG_DWORD;
                value.bytes.assign(sizeof(DWORD), 0);
                DamageValue(mutator, value);
            }
            break;
        }
        case 2: { // a copy under another section, as if an earlier record had been left behind
            Value copy = damaged.m_values[nIndex];
            const Value& other = damaged.m_values[mutator.Below(damaged.m_values.size())];
            // Done before push_back, which may move the values and leave the reference dangling.
            // If the section already has a value of this name, Write sets both in turn and the
            // later one stays.
            copy.section = other.section;
            damaged.m_values.push_back(std::move(copy));
            break;
        }
        default:
            DamageValue(mutator, damaged.m_values[nIndex]);
            break;
        }
    }
    return damaged;
}

// Chooses the damage by type. A REG_DWORD that is not four bytes long ends up, like the types not
// listed, at the byte damage, which also looks for an archive.
void Sample::DamageValue(Mutator& mutator, Value& value) const
{
    switch (value.dwType)
    {
    case REG_DWORD:
        if (value.bytes.size() == sizeof(DWORD))
        {
            DWORD dwNumber = 0;
            std::memcpy(&dwNumber, value.bytes.data(), sizeof dwNumber);
            dwNumber = mutator.DamageNumber(dwNumber);
            std::memcpy(value.bytes.data(), &dwNumber, sizeof dwNumber);
            return;
        }
        break;
    case REG_SZ:
    case REG_EXPAND_SZ:
        value.bytes = BytesOf(mutator.DamageText(TextOf(value.bytes)));
        return;
    default:
        break;
    }
    mutator.Damage(value.bytes);
}

// Derives a seed from run, subject and input number, so that one input can be made again without
// those before it. The constants are those of 32-bit FNV-1a, with the run's seed mixed into the
// start value. As the factor is odd, different input numbers give different seeds for the same run
// and subject.
std::uint32_t SeedOf(std::uint32_t nRunSeed, const char* pszSubject, int nInput)
{
    std::uint32_t nHash = 2166136261u ^ nRunSeed;
    for (const char* p = pszSubject; *p; ++p)
        nHash = (nHash ^ static_cast<BYTE>(*p)) * 16777619u;
    return (nHash ^ static_cast<std::uint32_t>(nInput)) * 16777619u;
}
} // namespace Soak
