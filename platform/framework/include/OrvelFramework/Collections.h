#pragma once

// Arrays, lists and maps with the operations that Windows programmers know, over the standard containers. They appear
// in public interfaces; private code may as well use the standard containers themselves. All work in a range-based
// `for`.
//
// A bad index, a null position and the end of an empty list throw `CInvalidArgException`, in every build. None of them
// owns what its pointers point to.

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/String.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

class CObject;

/// Marks an element of a list or a map for as long as the element stays in it. Null is past either end.
using POSITION = struct PositionMark*;

template <class T, class Arg = const T&>
class CArray
{
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }

    T& operator[](int nIndex) { return m_items[Within(nIndex, GetSize())]; }
    const T& operator[](int nIndex) const { return m_items[Within(nIndex, GetSize())]; }
    T& GetAt(int nIndex) { return (*this)[nIndex]; }
    const T& GetAt(int nIndex) const { return (*this)[nIndex]; }
    T& ElementAt(int nIndex) { return (*this)[nIndex]; }
    T* GetData() { return m_items.data(); }
    const T* GetData() const { return m_items.data(); }

    auto begin() { return m_items.begin(); }
    auto begin() const { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto end() const { return m_items.end(); }

    /// New elements are zero or default-constructed.
    void SetSize(int nSize) { m_items.resize(Within(nSize, kMostItems)); }
    void SetAt(int nIndex, Arg item) { (*this)[nIndex] = item; }

    /// Grows the array when the index is past its end.
    void SetAtGrow(int nIndex, Arg item)
    {
        T copy = item; // growing may move the element that `item` refers to
        GrowTo(Within(nIndex, kMostItems) + 1);
        m_items[nIndex] = std::move(copy);
    }

    /// Answers the index of the new element.
    int Add(Arg item)
    {
        m_items.push_back(item);
        return GetUpperBound();
    }

    /// Grows the array when the index is past its end.
    void InsertAt(int nIndex, Arg item, int nCount = 1)
    {
        const T copy = item;
        Within(nCount, kMostItems);
        GrowTo(Within(nIndex, kMostItems));
        m_items.insert(begin() + nIndex, nCount, copy);
    }

    /// Answers the index of the first new element.
    int Append(const CArray& other)
    {
        const int nFirst = GetSize();
        for (int i = 0, nCount = other.GetSize(); i < nCount; ++i)
            m_items.push_back(other.m_items[i]);
        return nFirst;
    }

    void Copy(const CArray& other) { m_items = other.m_items; }

    void RemoveAt(int nIndex, int nCount = 1)
    {
        const auto first = begin() + Within(nIndex, GetSize() + 1);
        m_items.erase(first, first + Within(nCount, GetSize() - nIndex + 1));
    }

    void RemoveAll() { m_items.clear(); }

private:
    static constexpr int kMostItems = MAXLONG / sizeof(T);

    static int Within(int nValue, int nLimit)
    {
        if (nValue < 0 || nValue >= nLimit)
            AfxThrowInvalidArgException();
        return nValue;
    }

    void GrowTo(int nSize) { m_items.resize(std::max(nSize, GetSize())); }

    std::vector<T> m_items;
};

template <class T, class Arg = const T&>
class CList
{
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_items.empty(); }

    auto begin() { return m_items.begin(); }
    auto begin() const { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto end() const { return m_items.end(); }

    // Walking. GetNext and GetPrev answer the element at the position and then move the position, so that element may
    // be removed without disturbing the walk.

    POSITION GetHeadPosition() const { return Mark(begin()); }
    POSITION GetTailPosition() const { return MarkBefore(end()); }

    T& GetAt(POSITION pos) { return *At(pos); }
    const T& GetAt(POSITION pos) const { return *At(pos); }
    T& GetHead() { return GetAt(GetHeadPosition()); }
    const T& GetHead() const { return GetAt(GetHeadPosition()); }
    T& GetTail() { return GetAt(GetTailPosition()); }
    const T& GetTail() const { return GetAt(GetTailPosition()); }
    T& GetNext(POSITION& pos) { return GetAt(std::exchange(pos, Mark(std::next(At(pos))))); }
    const T& GetNext(POSITION& pos) const { return GetAt(std::exchange(pos, Mark(std::next(At(pos))))); }
    T& GetPrev(POSITION& pos) { return GetAt(std::exchange(pos, MarkBefore(At(pos)))); }
    const T& GetPrev(POSITION& pos) const { return GetAt(std::exchange(pos, MarkBefore(At(pos)))); }

    /// The first equal element after `posAfter`, or from the head; null when there is none.
    POSITION Find(Arg item, POSITION posAfter = nullptr) const
    {
        const ConstIterator first = posAfter ? std::next(At(posAfter)) : begin();
        return Mark(std::find(first, end(), item));
    }

    /// Null for an index out of range. Takes time in proportion to the index.
    POSITION FindIndex(int nIndex) const
    {
        return nIndex >= 0 && nIndex < GetCount() ? Mark(std::next(begin(), nIndex)) : nullptr;
    }

    // Adding. Each answers the new element's position.

    POSITION AddHead(Arg item) { return InsertBefore(nullptr, item); }
    POSITION AddTail(Arg item) { return InsertAfter(nullptr, item); }
    /// A null position adds at the head.
    POSITION InsertBefore(POSITION pos, Arg item) { return Mark(m_items.insert(pos ? At(pos) : begin(), item)); }
    /// A null position adds at the tail.
    POSITION InsertAfter(POSITION pos, Arg item) { return Mark(m_items.insert(pos ? ++At(pos) : end(), item)); }

    void SetAt(POSITION pos, Arg item) { GetAt(pos) = item; }

    // Removing

    void RemoveAt(POSITION pos) { m_items.erase(At(pos)); }
    T RemoveHead() { return Take(GetHeadPosition()); }
    T RemoveTail() { return Take(GetTailPosition()); }
    void RemoveAll() { m_items.clear(); }

private:
    // A position is the bits of an iterator, which is a single pointer.
    using Iterator = typename std::list<T>::iterator;
    using ConstIterator = typename std::list<T>::const_iterator;

    POSITION Mark(ConstIterator it) const { return it == end() ? nullptr : std::bit_cast<POSITION>(it); }
    POSITION MarkBefore(ConstIterator it) const { return it == begin() ? nullptr : Mark(std::prev(it)); }

    static Iterator At(POSITION pos)
    {
        if (!pos)
            AfxThrowInvalidArgException();
        return std::bit_cast<Iterator>(pos);
    }

    T Take(POSITION pos)
    {
        T item = std::move(GetAt(pos));
        RemoveAt(pos);
        return item;
    }

    std::list<T> m_items;
};

/// A hash table. The order of walking is unspecified.
template <class Key, class KeyArg, class Value, class ValueArg>
class CMap
{
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_entries.empty(); }

    auto begin() { return m_entries.begin(); }
    auto begin() const { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto end() const { return m_entries.end(); }

    /// False, and `value` left alone, when the key is absent.
    bool Lookup(KeyArg key, Value& value) const
    {
        const auto it = m_entries.find(key);
        if (it != end())
            value = it->second;
        return it != end();
    }

    /// Adds the key when it is absent.
    Value& operator[](KeyArg key) { return m_entries[key]; }
    void SetAt(KeyArg key, ValueArg value) { m_entries.insert_or_assign(key, value); }
    bool RemoveKey(KeyArg key) { return m_entries.erase(key) > 0; }
    void RemoveAll() { m_entries.clear(); }

    POSITION GetStartPosition() const { return Mark(begin()); }

    /// Copies the entry at the position and then moves the position, so that entry may be removed during the walk.
    void GetNextAssoc(POSITION& pos, Key& key, Value& value) const
    {
        if (!pos)
            AfxThrowInvalidArgException();
        const auto it = m_entries.find(*reinterpret_cast<const Key*>(pos));
        key = it->first;
        value = it->second;
        pos = Mark(std::next(it));
    }

private:
    using Entries = std::unordered_map<Key, Value>;

    // A position is the address of a key, which rehashing does not move.
    POSITION Mark(typename Entries::const_iterator it) const
    {
        return it == end() ? nullptr : reinterpret_cast<POSITION>(const_cast<Key*>(&it->first));
    }

    Entries m_entries;
};

using CByteArray = CArray<BYTE>;
using CUIntArray = CArray<UINT>;
using CDWordArray = CArray<DWORD>;
using CPtrArray = CArray<void*>;
using CObArray = CArray<CObject*>;
using CStringArray = CArray<CString>;

using CPtrList = CList<void*>;
using CObList = CList<CObject*>;
using CStringList = CList<CString>;

using CMapPtrToPtr = CMap<void*, void*, void*, void*>;
using CMapWordToPtr = CMap<WORD, WORD, void*, void*>;
using CMapStringToPtr = CMap<CString, const CString&, void*, void*>;

/// The familiar spellings for collections of one pointer type. The templates need no untyped collection underneath.
template <class Untyped, class Pointer>
using CTypedPtrArray = CArray<Pointer>;
template <class Untyped, class Pointer>
using CTypedPtrList = CList<Pointer>;
