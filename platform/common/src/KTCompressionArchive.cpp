/*
 * Keeps named blocks of bytes in memory and stores them in a file as one zlib stream. The file
 * holds the signature, the unpacked length and the stream, which unpacks to a run of name, length
 * and bytes. NewArchive sets the target that SetEntry requires, and the file is written only by
 * CloseArchive without discarding. OpenArchive just reads entries and sets no target. The helpers
 * throw on bad data, and the class's methods turn that into false.
 */
#include <OrvelCommon/KTCompressionArchive.h>

#include <OrvelFramework/Archive.h>

#include <zlib.h>

namespace
{

/// As a number its first four bytes are negative, so no archive that opens with a schema record is mistaken for it.
using Signature = std::array<BYTE, 8>;
// The fourth byte is the highest of a little-endian number, and 0xFA has its top bit set, which
// makes the number negative.
constexpr Signature kSignature{'O', 'r', 'v', 0xFA, 'Z', 'i', 'p', 1};

void Require(bool bSound)
{
    if (!bSound)
        AfxThrowArchiveException(CArchiveException::genericException);
}

ULONGLONG Remaining(const CArchive& ar)
{
    return ar.GetFile()->GetLength() - ar.GetFile()->GetPosition();
}

std::vector<BYTE> ReadBlock(CArchive& ar, ULONGLONG nLength)
{
    // Both limits are tested before the vector is sized, so a false length cannot ask for a huge
    // block. The second is the most that the largest permitted content can take when packed.
    Require(nLength <= Remaining(ar) && nLength <= ::compressBound(KTCompressionArchive::kMostBytes));
    std::vector<BYTE> bytes(static_cast<size_t>(nLength));
    ar.EnsureRead(bytes.data(), bytes.size());
    return bytes;
}

std::vector<BYTE> ReadContent(CFile& file)
{
    Require(KTCompressionArchive::HasSignature(file));
    file.Seek(sizeof kSignature, CFile::begin);
    CArchive ar(&file, CArchive::load);
    DWORD dwLength = 0;
    ar >> dwLength;
    Require(dwLength <= KTCompressionArchive::kMostBytes);

    // zlib checks the stream's checksum, and never writes more than it is given room for.
    const std::vector<BYTE> packed = ReadBlock(ar, Remaining(ar));
    std::vector<BYTE> content(dwLength);
    uLongf nUnpacked = dwLength;
    // The length goes in as the room available and comes back as the bytes produced, so a stream
    // that unpacks to less than the stated length fails too.
    Require(::uncompress(content.data(), &nUnpacked, packed.data(), packed.size()) == Z_OK && nUnpacked == dwLength);
    return content;
}

void WriteContent(CFile& file, std::span<const BYTE> content)
{
    Require(content.size() <= KTCompressionArchive::kMostBytes);
    uLongf nPacked = ::compressBound(content.size());
    std::vector<BYTE> packed(nPacked);
    // Packing is finished before the file is cut to nothing, so a failure up to here leaves its
    // old content.
    Require(::compress(packed.data(), &nPacked, content.data(), content.size()) == Z_OK);

    file.SetLength(0);
    CArchive ar(&file, CArchive::store);
    ar.Write(kSignature.data(), sizeof kSignature);
    ar << static_cast<DWORD>(content.size());
    ar.Write(packed.data(), nPacked);
}

KTCompressionArchive::Entries ReadEntries(CFile& file)
{
    CMemFile content(ReadContent(file));
    CArchive ar(&content, CArchive::load);
    KTCompressionArchive::Entries entries;
    while (Remaining(ar) > 0)
    {
        CString strName;
        DWORD dwLength = 0;
        ar >> strName >> dwLength;
        entries[strName] = ReadBlock(ar, dwLength);
    }
    return entries;
}

void WriteEntries(CFile& file, const KTCompressionArchive::Entries& entries)
{
    CMemFile content;
    CArchive ar(&content, CArchive::store);
    for (const auto& [strName, bytes] : entries)
    {
        ar << strName << static_cast<DWORD>(bytes.size());
        ar.Write(bytes.data(), bytes.size());
    }
    WriteContent(file, content.GetBytes());
}

} // namespace

bool KTCompressionArchive::HasSignature(CFile& file)
{
    try
    {
        const ULONGLONG nPosition = file.GetPosition();
        // A file shorter than the signature leaves zeros at the end of this array, and the
        // signature ends in 1, so the two differ.
        Signature start{};
        file.SeekToBegin();
        file.Read(start.data(), sizeof start);
        file.Seek(nPosition, CFile::begin);
        return start == kSignature;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool KTCompressionArchive::NewArchive(CFile* pFile)
{
    m_entries.clear();
    m_pTarget = pFile;
    return pFile != nullptr;
}

bool KTCompressionArchive::OpenArchive(CFile* pFile)
{
    CloseArchive(true);
    try
    {
        Require(pFile != nullptr);
        m_entries = ReadEntries(*pFile);
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool KTCompressionArchive::CloseArchive(bool bDiscard)
{
    // Entries and target are taken out before the writing, so the archive ends up closed even if
    // that fails, and a second call has nothing to write and answers true.
    const Entries entries = std::exchange(m_entries, {});
    CFile* pTarget = std::exchange(m_pTarget, nullptr);
    try
    {
        if (pTarget && !bDiscard)
            WriteEntries(*pTarget, entries);
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

bool KTCompressionArchive::SetEntry(const CString& strName, std::vector<BYTE> bytes)
{
    if (m_pTarget)
        m_entries[strName] = std::move(bytes);
    return m_pTarget != nullptr;
}
