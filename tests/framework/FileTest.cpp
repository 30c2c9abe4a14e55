/*
 * Exercises disk, memory, shared-memory and text files, file searching and archives through their
 * public calls. Rest reads what follows the current position, and CauseOf turns an archive
 * exception into a number to compare. The archive tests run over memory files, so stored bytes can
 * be checked directly and cut at any length.
 */
#include <support/Support.h>

#include <OrvelFramework/Archive.h>
#include <OrvelFramework/File.h>
#include <OrvelFramework/Geometry.h>

namespace
{
using testing::ElementsAre;

// The length is passed on explicitly, so zero bytes in the data survive. One read takes at most 64
// bytes.
std::string Rest(CFile& file)
{
    char buffer[64];
    return {buffer, file.Read(buffer, sizeof buffer)};
}

int CauseOf(const std::function<void()>& action)
{
    try
    {
        action();
        return 0;
    }
    catch (const CArchiveException& exception)
    {
        return exception.m_cause;
    }
}

TEST(Files, BehaveAlikeOnDiskAndInMemory)
{
    CFile disk(ScratchFile(L"data.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite);
    CMemFile memory;
    for (CFile* pFile : {&disk, static_cast<CFile*>(&memory)})
    {
        SCOPED_TRACE(pFile->GetRuntimeClass()->m_lpszClassName);
        pFile->Write("abc", 3);
        // Two past the end of abc is 5. Nothing can be read there, and writing z makes six bytes
        // with zeros at 3 and 4. Five back from 6 is 1, hence bc, two zeros and z.
        EXPECT_EQ(pFile->Seek(2, CFile::end), 5u);
        EXPECT_EQ(Rest(*pFile), "");
        pFile->Write("z", 1);
        pFile->Seek(-5, CFile::current);
        EXPECT_EQ(Rest(*pFile), std::string("bc\0\0z", 5));

        pFile->SetLength(2);
        // Three before an end of 2 would be -1. The refused seek must leave position and length at
        // 2.
        EXPECT_THROW(pFile->Seek(-3, CFile::end), CFileException);
        EXPECT_EQ(pFile->GetPosition(), 2u);
        EXPECT_EQ(pFile->GetLength(), 2u);
    }
}

TEST(Files, SayWhichFileCouldNotBeOpenedAndWhy)
{
    const CString strPath = ScratchFile(L"missing.url");
    EXPECT_FALSE(CFile().Open(strPath, CFile::modeRead));
    try
    {
        CStdioFile file(strPath, CFile::modeRead);
        ADD_FAILURE();
    }
    catch (const CFileException& exception)
    {
        EXPECT_EQ(exception.m_lOsError, DWORD{ERROR_FILE_NOT_FOUND});
        EXPECT_GT(exception.GetErrorMessage().Find(strPath), 0);
    }
}

TEST(Files, AreReadLineByLineWhateverTheEndingsAndLengths)
{
    const std::string longLine(255, 'x'); // its CR and its LF arrive in separate reads
    CStdioFile file(WriteScratchFile(L"lines.txt", "one\r\n\n" + longLine + "\r\nlast").c_str(), CFile::modeRead);

    std::vector<std::string> lines;
    for (CString strLine; file.ReadString(strLine);)
        lines.emplace_back(CStringA(strLine).View());
    EXPECT_THAT(lines, ElementsAre("one", "", longLine, "last"));
}

TEST(Files, TravelAsGlobalMemory)
{
    CSharedFile source;
    source.Write("abc", 3);
    CSharedFile target;
    target.SetHandle(source.Detach());
    EXPECT_EQ(Rest(target), "abc");
    EXPECT_EQ(source.GetLength(), 0u);
}

TEST(Files, AreAllListedIncludingTheLast)
{
    const std::wstring page = WriteScratchFile(L"a.b.url", "");
    WriteScratchFile(L"folder\\inner.txt", "");

    CFileFind finder;
    std::map<std::wstring, std::wstring> found;
    for (bool bMore = finder.FindFile(ScratchFile(L"*.*").c_str()); bMore;)
    {
        // The answer tells whether another entry follows the one that now becomes readable, so the
        // last entry is handled while bMore is already false.
        bMore = finder.FindNextFile();
        if (!finder.IsDots())
            found[finder.GetFileTitle().GetString()] = finder.IsDirectory() ? L"" : finder.GetFilePath().GetString();
    }
    EXPECT_THAT(found, ElementsAre(testing::Pair(L"a.b", page), testing::Pair(L"folder", L"")));
    EXPECT_FALSE(finder.FindFile(ScratchFile(L"*.none").c_str()));
}

TEST(Archives, StoreLittleEndianAndReportAnyTruncation)
{
    CMemFile stored;
    // The archive is a temporary that ends with this statement, so whatever it still buffers
    // reaches the file before the bytes are looked at.
    CArchive(&stored, CArchive::store) << -2 << BYTE{7} << CPoint(1, 0x0302) << CString(L"é");
    const std::span<const BYTE> bytes = stored.GetBytes();
    ASSERT_THAT(std::vector(bytes.begin(), bytes.end()),
                ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 7, 1, 0, 0, 0, 2, 3, 0, 0, 1, 0, 0, 0, 0xE9, 0));

    int nNumber = 0;
    bool bFlag = false;
    CPoint pt;
    CString strText;
    // The record has 19 bytes: 4 for the int, 1 for the flag, 8 for the point, 4 for the text
    // length and 2 for its character. Prefixes of 0 to 18 bytes must fail, all 19 must load.
    for (size_t nSize = 0; nSize <= bytes.size(); ++nSize)
    {
        CMemFile file(bytes.first(nSize));
        EXPECT_EQ(CauseOf([&] { CArchive(&file, CArchive::load) >> nNumber >> bFlag >> pt >> strText; }),
                  nSize < bytes.size() ? 3 : 0);
    }
    EXPECT_TRUE(nNumber == -2 && bFlag && pt == CPoint(1, 0x0302) && strText == L"é");
}

TEST(Archives, RefuseAnAbsurdLengthAndTheWrongDirection)
{
    // The length claims 0xFFFFFFFF characters where one follows. Loading must fail and leave the
    // target string as it was.
    constexpr BYTE kHugeText[] = {0xFF, 0xFF, 0xFF, 0xFF, 'a', 0};
    CMemFile file(kHugeText);
    CString strText = L"kept";
    EXPECT_EQ(CauseOf([&] { CArchive(&file, CArchive::load) >> strText; }), CArchiveException::endOfFile);
    EXPECT_EQ(CauseOf([&] { CArchive(&file, CArchive::store) >> strText; }), CArchiveException::writeOnly);
    EXPECT_EQ(CauseOf([&] { CArchive(&file, CArchive::load) << 1; }), CArchiveException::readOnly);
    EXPECT_STREQ(strText, L"kept");
}
} // namespace
