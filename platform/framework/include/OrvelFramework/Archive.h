#pragma once

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/File.h>
#include <OrvelFramework/String.h>

#include <concepts>
#include <type_traits>

/// An archive is damaged, or was used in the wrong direction.
class ORVELFRAMEWORK_API CArchiveException : public CException
{
public:
    enum Cause
    {
        genericException = 1,
        /// Writing to an archive that loads.
        readOnly = 2,
        endOfFile = 3,
        /// Reading from an archive that stores.
        writeOnly = 4,
        /// The data is of a version that the reader does not know.
        badSchema = 7,
    };

    explicit CArchiveException(int nCause);

    int m_cause;
};

[[noreturn]] ORVELFRAMEWORK_API void AfxThrowArchiveException(int nCause);

/// What an archive stores as the bytes that it has in memory: numbers, points, sizes and rectangles.
template <class T>
concept ArchivedAsBytes =
    std::is_arithmetic_v<T> || std::derived_from<T, POINT> || std::derived_from<T, SIZE> || std::derived_from<T, RECT>;

/// Stores values in a file, or loads them from it, in order and little-endian. Nothing is buffered, so the file's
/// position is always the archive's. A value that the file ends in the middle of throws `CArchiveException::endOfFile`.
class ORVELFRAMEWORK_API CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1,
    };

    /// The file must outlive the archive.
    CArchive(CFile* pFile, UINT nMode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }
    CFile* GetFile() const { return m_pFile; }

    /// Answers the number of bytes read, which falls short only at the end of the file.
    UINT Read(void* pBuffer, UINT nCount);
    /// Throws when it falls short.
    void EnsureRead(void* pBuffer, UINT nCount);
    void Write(const void* pBuffer, UINT nCount);

    template <ArchivedAsBytes T>
    CArchive& operator<<(const T& value)
    {
        Write(&value, sizeof value);
        return *this;
    }

    /// The variable keeps its value when the read fails.
    template <ArchivedAsBytes T>
    CArchive& operator>>(T& value)
    {
        // Not every byte is a valid bool.
        std::conditional_t<std::is_same_v<T, bool>, BYTE, T> stored;
        EnsureRead(&stored, sizeof stored);
        value = stored;
        return *this;
    }

    /// Text is a 32-bit count followed by that many UTF-16 characters.
    CArchive& operator<<(const CString& strText);
    CArchive& operator>>(CString& strText);

private:
    CFile* m_pFile;
    bool m_bLoading;
};
