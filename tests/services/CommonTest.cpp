/*
 * Tests small services: the verify macro, path handling, recognition of stored files, the count of
 * bitmap memory, and document files on disk. Path tests work on strings or on scratch files. The
 * memory monitor is shared by the process, so its test measures differences from a starting value.
 */
#include <support/Support.h>

#include <OrvelCommon/KTCompressionArchive.h>
#include <OrvelCommon/KTFF.h>
#include <OrvelCommon/KTFFDocument.h>
#include <OrvelCommon/KTFileName.h>
#include <OrvelCommon/KTMemoryMonitor.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/GdiObjects.h>

namespace
{
TEST(ContractCheck, ReportsItsOwnPlaceOnceAndLetsTheCallerGoOn)
{
    const ExpectedReports reports(Report::Contract);
    int nCalls = 0;
    EXPECT_TRUE(KT_VERIFY(++nCalls == 1));
    // The macro and __LINE__ stand on one line so that both give the same number. nCalls is 2 by
    // now, so the check fails; the total of 2 calls shows that the macro evaluates its argument
    // once.
    const auto [bHolds, nLine] = std::pair(KT_VERIFY(++nCalls == 1), __LINE__);

    EXPECT_FALSE(bHolds);
    EXPECT_EQ(nCalls, 2);
    EXPECT_THAT(reports.Texts(),
                testing::ElementsAre("OrvelUI: Verify failed at CommonTest.cpp:" + std::to_string(nLine)));
}

TEST(FileName, SplitsTheLastPartOfAPath)
{
    // The title is the last part of the path, split at its last dot into name and extension. A dot
    // in a folder such as Work.old does not count, and neither does the leading dot of .settings;
    // a trailing separator is dropped.
    const struct
    {
        LPCWSTR pszPath, pszTitle, pszName, pszExt;
    } kCases[] = {
        {L"C:\\Work\\Plan.v2.txt", L"Plan.v2.txt", L"Plan.v2", L"txt"},
        {L"C:/Work.old/Plan", L"Plan", L"Plan", L""},
        {L"\\\\server\\share\\Favorites\\", L"Favorites", L"Favorites", L""},
        {L"C:Plan.", L"Plan.", L"Plan", L""},
        {L".settings", L".settings", L".settings", L""},
        {L"", L"", L"", L""},
    };
    for (const auto& each : kCases)
    {
        const KTFileName name(each.pszPath);
        EXPECT_STREQ(name.GetTitle(), each.pszTitle);
        EXPECT_STREQ(name.GetName(), each.pszName);
        EXPECT_STREQ(name.GetExt(), each.pszExt);
    }
    EXPECT_STREQ(KTFileName(L"C:\\Work").AddBackslash().AddBackslash().GetPath(), L"C:\\Work\\");
    EXPECT_STREQ(KTFileName().AddBackslash().GetPath(), L"") << "which would otherwise name the root";
}

TEST(FileName, TellsFilesFromFoldersAndFromNothing)
{
    const KTFileName file(WriteScratchFile(L"a.txt", "").c_str());
    // ScratchFile gives only a path; WriteScratchFile also creates the file.
    const KTFileName missing(ScratchFile(L"b.txt").c_str());
    EXPECT_TRUE(file.Exists() && !file.ExistsAsDir());
    EXPECT_TRUE(KTFileName(ScratchFolder().c_str()).ExistsAsDir());
    EXPECT_FALSE(missing.Exists() || missing.ExistsAsDir());
}

TEST(FileName, LeavesPathsWithoutAMappedDriveAlone)
{
    // C: has to be a local drive here; a mapped one would have a share name to turn into.
    for (const LPCWSTR pszPath : {L"C:\\Work\\a.txt", L"\\\\server\\share\\a.txt", L"a.txt", L"C:", L""})
    {
        EXPECT_STREQ(KTFileName::ToUNC(pszPath), pszPath);
        EXPECT_STREQ(KTFileName::FromUNC(pszPath), pszPath);
    }
}

TEST(FileName, KnowsWhatWouldTurnANameIntoAPath)
{
    // FindOneOf returns the position of the first such character, or -1 when there is none.
    for (const CString strName : {L"..\\a", L"../a", L"c:a", L"a*", L"a|b", L"a\nb"})
        EXPECT_GE(strName.FindOneOf(KTFileName::GetInvalidCharacters(false, false)), 0);
    EXPECT_EQ(CString(L"Mine (2), größer.keys").FindOneOf(KTFileName::GetInvalidCharacters(false, false)), -1);
    EXPECT_EQ(CString(L"C:\\a\\*.txt").FindOneOf(KTFileName::GetInvalidCharacters(true, true)), -1);
}

TEST(FileName, TellsTheStoredFormsApartAndRefusesAShortOldOne)
{
    struct Layout : CObject
    {
        void Serialize(CArchive& ar) override
        {
            KTFF::SerializeSchema(ar, 10, 10);
            KTFF::SerializeAsDWord(ar, nHeight);
        }
        int nHeight = 0;
    } saved, loaded;
    saved.nHeight = 240;

    CMemFile file;
    CArchive ar(&file, CArchive::store);
    saved.Serialize(ar);
    EXPECT_FALSE(KTFileName::IsCompressionArchiveFile(file));
    EXPECT_TRUE(KTFileName::LoadLegacy(file, loaded));
    EXPECT_EQ(loaded.nHeight, 240);

    // One byte short, the stored height is incomplete, and the load has to report failure.
    file.SetLength(file.GetLength() - 1);
    EXPECT_FALSE(KTFileName::LoadLegacy(file, loaded));

    KTCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive(&file) && archive.CloseArchive());
    EXPECT_TRUE(KTFileName::IsCompressionArchiveFile(file));
}

TEST(MemoryMonitor, CountsEachBitmapOnceAndIgnoresStrangers)
{
    KTMemoryMonitor& monitor = *KTMemoryMonitor::Instance();
    const size_t nBefore = monitor.GetBitmapBytes();
    CBitmap bitmap, stranger;
    bitmap.CreateBitmap(10, 5, 1, 32, nullptr);

    for (const CBitmap* pBitmap : {&bitmap, &bitmap, static_cast<CBitmap*>(nullptr)})
        monitor.AttachMfcBitmap(pBitmap);
    monitor.DetachMfcBitmap(&stranger);
    monitor.DetachMfcBitmap(nullptr);
    // 10 × 5 pixels of 4 bytes are 200 bytes; the second attach of the same bitmap and the null
    // add nothing.
    EXPECT_EQ(monitor.GetBitmapBytes(), nBefore + 200);

    // One detach is enough after two attaches, so attaches are not counted.
    monitor.DetachMfcBitmap(&bitmap);
    EXPECT_EQ(monitor.GetBitmapBytes(), nBefore);
}
TEST(DocumentFile, WritesOnlyWhatItCanReadBack)
{
    KTFFSummaryInfo summary;
    summary.strTitle = L"Harbour";
    const std::wstring path = ScratchFile(L"preview.ovd");
    for (const CSize extent : {CSize(4096, 1), CSize(1, 4096), CSize(4097, 1), CSize(1, 4097)})
    {
        SCOPED_TRACE(extent.cx);
        ::DeleteFileW(path.c_str());
        const bool bReadable = extent.cx <= 4096 && extent.cy <= 4096;
        EXPECT_EQ(KTFFStorage::Write(path.c_str(), summary, extent,
                                     std::vector<std::uint32_t>(size_t(extent.cx) * extent.cy, 0x336699)),
                  bReadable);
        const KTFFStorage stored(path.c_str(), 1);
        EXPECT_EQ(stored.IsOpen(), bReadable);
        // Each pass deletes the file first, so a file found here comes from this pass's write, and
        // a refused write has to leave none behind.
        EXPECT_EQ(::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES, bReadable);
    }
}
} // namespace
