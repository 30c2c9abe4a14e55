#pragma once

#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Object.h>
#include <OrvelFramework/String.h>

#include <span>
#include <vector>

/// A file could not be opened, read or written. The message is the system's, followed by the path.
class ORVELFRAMEWORK_API CFileException : public CException
{
public:
    CFileException(DWORD dwError, const CString& strFileName);

    /// The Windows error code.
    DWORD m_lOsError;
    CString m_strFileName;
};

/// A file on disk, unbuffered, and the base of the files in memory. A failure throws `CFileException`, except in
/// `Open`.
class ORVELFRAMEWORK_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

    enum OpenFlags : UINT
    {
        modeRead = 0x0,
        modeWrite = 0x1,
        modeReadWrite = 0x2,
        /// What others may do meanwhile; without one of these, nothing.
        shareDenyWrite = 0x20,
        shareDenyNone = 0x40,
        /// Creates the file, or empties the one that exists...
        modeCreate = 0x1000,
        /// ...unless this is added.
        modeNoTruncate = 0x2000,
    };

    enum SeekPosition : UINT
    {
        begin = FILE_BEGIN,
        current = FILE_CURRENT,
        end = FILE_END,
    };

    CFile() = default;
    CFile(LPCWSTR pszPath, UINT nOpenFlags);
    ~CFile() override;

    /// Closes what was open. After a failure, GetLastError tells why.
    bool Open(LPCWSTR pszPath, UINT nOpenFlags);
    virtual void Close();
    CString GetFilePath() const { return m_strPath; }

    /// Answers the number of bytes read, which falls short only at the end of the file.
    virtual UINT Read(void* pBuffer, UINT nCount);
    virtual void Write(const void* pBuffer, UINT nCount);

    /// Answers the new position, which may lie past the end but not before the start.
    virtual ULONGLONG Seek(LONGLONG nOffset, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;

    virtual ULONGLONG GetLength() const;
    /// A position beyond the new end moves to it.
    virtual void SetLength(ULONGLONG nLength);

private:
    void Check(BOOL bSucceeded) const;

    HANDLE m_hFile = nullptr;
    CString m_strPath;
};

/// A file of lines in the ANSI code page.
class ORVELFRAMEWORK_API CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)

    using CFile::CFile;

    /// Reads the next line without its ending, LF or CR LF. False, and an empty line, at the end of the file.
    bool ReadString(CString& strLine);
    /// Writes each LF as CR LF.
    void WriteString(LPCWSTR pszText);
};

/// A file in memory, which grows as it is written.
class ORVELFRAMEWORK_API CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)

    /// Sets aside room for that many bytes to begin with.
    explicit CMemFile(UINT nGrowBytes = 0);
    /// Starts as a copy of the bytes, positioned at the first.
    explicit CMemFile(std::span<const BYTE> bytes);

    /// The whole content, valid until the file next changes.
    std::span<const BYTE> GetBytes() const { return m_bytes; }

    /// Discards the content.
    void Close() override;
    UINT Read(void* pBuffer, UINT nCount) override;
    void Write(const void* pBuffer, UINT nCount) override;
    ULONGLONG Seek(LONGLONG nOffset, UINT nFrom) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG nLength) override;

private:
    std::vector<BYTE> m_bytes;
    size_t m_nPosition = 0;
};

/// A file in memory whose content comes from, or leaves as, a block of global memory.
class ORVELFRAMEWORK_API CSharedFile : public CMemFile
{
    DECLARE_DYNAMIC(CSharedFile)

    explicit CSharedFile(UINT nAllocFlags = GMEM_MOVEABLE, UINT nGrowBytes = 0);

    /// Takes the block's bytes as the content, positioned at the first, and frees the block.
    void SetHandle(HGLOBAL hMemory);
    /// Hands over the content as a block that the caller owns, and leaves the file empty.
    HGLOBAL Detach();

private:
    UINT m_nAllocFlags;
};

/// Lists the entries of a folder:
///
///     for (bool bMore = finder.FindFile(strPattern); bMore;)
///     {
///         bMore = finder.FindNextFile();
///         Use(finder.GetFilePath());
///     }
class ORVELFRAMEWORK_API CFileFind
{
public:
    CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;
    ~CFileFind() { Close(); }

    /// Starts a search for a path whose last part may have wildcards. True when there is at least one entry.
    bool FindFile(LPCWSTR pszPattern);
    /// Makes the next entry the current one, and answers whether yet another follows it.
    bool FindNextFile();
    void Close();

    // The current entry

    CString GetFileName() const { return m_current.cFileName; }
    /// The name without its extension.
    CString GetFileTitle() const;
    /// The name after the folder of the pattern.
    CString GetFilePath() const { return m_strFolder + GetFileName(); }

    /// True when it has any of the FILE_ATTRIBUTE_ bits.
    bool MatchesMask(DWORD dwAttributes) const { return m_current.dwFileAttributes & dwAttributes; }
    bool IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
    bool IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
    /// True for "." and "..".
    bool IsDots() const { return GetFileName() == L"." || GetFileName() == L".."; }

private:
    HANDLE m_hSearch = nullptr;
    CString m_strFolder;
    WIN32_FIND_DATAW m_current{};
    WIN32_FIND_DATAW m_next{};
};
