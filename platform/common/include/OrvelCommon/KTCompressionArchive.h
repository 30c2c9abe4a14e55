#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/File.h>

#include <map>

/// Named blocks of bytes, compressed together into a whole file. Nothing here throws for a file that is damaged or
/// cannot be written.
///
/// The file holds an eight-byte signature, the 32-bit length of the content, and the content as one zlib stream. The
/// content is, for each entry, its name as an archive stores text, a 32-bit length and that many bytes.
class ORVELCOMMON_API KTCompressionArchive
{
public:
    using Entries = std::map<CString, std::vector<BYTE>>;

    /// Content beyond this is neither written nor read: a few stored bytes could otherwise claim all of memory.
    static constexpr DWORD kMostBytes = 4 * 1024 * 1024;

    /// Whether the file starts with the signature. Its position stays as it was.
    static bool HasSignature(CFile& file);

    /// Starts an empty archive, which CloseArchive will write to the file. False without a file.
    bool NewArchive(CFile* pFile);
    /// Reads and checks the whole file. False, leaving no entries, when it is not a sound archive.
    bool OpenArchive(CFile* pFile);
    /// Ends the use of the archive. A new one then replaces the content of its file, unless it is to be discarded.
    /// False when it is too large or the file cannot be written.
    bool CloseArchive(bool bDiscard = false);

    /// Adds or replaces an entry. False unless this is a new archive.
    bool SetEntry(const CString& strName, std::vector<BYTE> bytes);
    const Entries& GetEntries() const { return m_entries; }

private:
    CFile* m_pTarget = nullptr;
    Entries m_entries;
};
