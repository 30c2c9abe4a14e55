#pragma once

// Damaged copies of what the library stores, made from a sound sample that it wrote itself.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace Soak
{
/// Makes the damage that a failing disk, an older or newer version, or a user with a registry editor could do. The
/// same seed gives the same damage.
///
/// Bytes are cut, flipped, repeated or overwritten with numbers that lie at the edges of their types. Bytes that hold
/// a compressed archive are damaged inside it as often as outside, and an entry of it that holds a property tree is
/// damaged as a tree: values change kind or lie at the edges, children go, repeat, swap names or nest deeply.
class Mutator
{
public:
    explicit Mutator(std::uint32_t nSeed) : m_random(nSeed) {}

    void Damage(std::vector<BYTE>& bytes);
    DWORD DamageNumber(DWORD dwNumber);
    std::wstring DamageText(const std::wstring& text);

    /// A number in [0, nCount).
    size_t Below(size_t nCount);
    bool OneIn(size_t nCount) { return Below(nCount) == 0; }

    /// A number that lies at the edge of some type, or just beyond it.
    std::uint32_t EdgeNumber();

private:
    void DamageBytes(std::vector<BYTE>& bytes);
    /// False when the bytes are no archive, or none of its entries.
    bool DamageArchive(std::vector<BYTE>& bytes);
    /// False when the bytes are no property tree.
    bool DamageTree(std::vector<BYTE>& bytes);

    std::mt19937 m_random;
};

/// What a reader reads, as it was at one moment: the values below a registry key and its sub-keys, or the bytes of a
/// file, which are held as one value without a name.
class Sample
{
public:
    struct Value
    {
        std::wstring section; ///< below the key; empty for the key itself
        std::wstring name;
        DWORD dwType = REG_NONE;
        std::vector<BYTE> bytes;
    };

    /// Which values may be damaged.
    using Filter = std::function<bool(const Value&)>;

    /// Reads everything below HKEY_CURRENT_USER\strPath.
    static Sample OfKey(const std::wstring& strPath);
    static Sample OfFile(std::vector<BYTE> bytes);

    /// Makes the key hold exactly these values. A file's sample writes nothing.
    void Write() const;

    /// A copy with one to a few of the values that the filter picks damaged, retyped, dropped or repeated in another
    /// section.
    Sample Damaged(Mutator& mutator, const Filter& damageable) const;

    const std::wstring& GetPath() const { return m_path; }
    const std::vector<Value>& GetValues() const { return m_values; }
    bool IsEmpty() const { return m_values.empty(); }

private:
    void DamageValue(Mutator& mutator, Value& value) const;

    std::wstring m_path;
    std::vector<Value> m_values;
};

/// A seed of its own for each input of each subject, so that one input can be made again alone.
std::uint32_t SeedOf(std::uint32_t nRunSeed, const char* pszSubject, int nInput);
} // namespace Soak
