/*
 * Writes small documents and a text file to scratch paths, then shows them in galleries and
 * preview windows and compares pixels, titles and sizes. Files that are damaged, foreign, missing
 * or too large have to give no open storage, no valid cell, or a refusal by the gallery. AddCell
 * takes over a cell only when it succeeds, so the cells it is expected to refuse are held in a
 * unique_ptr.
 */
#include "SwatchFixture.h"

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
using namespace SwatchTests;

/// A document whose preview is one colour, `width` by `height`.
std::wstring WriteDocument(const std::wstring& name, const wchar_t* pszTitle, CSize extent, COLORREF colour)
{
    const std::wstring path = ScratchFile(name);
    KTFFSummaryInfo summary;
    summary.strTitle = pszTitle;
    // COLORREF has red in its lowest byte, but the document's pixels have blue there: RGB(200, 40,
    // 40) becomes 0xC82828.
    const std::uint32_t pixel = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    EXPECT_TRUE(KTFFStorage::Write(path.c_str(), summary, extent,
                                   std::vector<std::uint32_t>(size_t(extent.cx) * extent.cy, pixel)));
    return path;
}

std::string BytesOf(const std::wstring& path)
{
    // Binary mode and the buffer iterator keep every byte, line ends and blanks included, so
    // offsets into the result match the file.
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class DocumentSwatches : public SwatchTest
{
protected:
    std::wstring wide = WriteDocument(L"Wide.ovd", L"Harbour", CSize(80, 40), RGB(200, 40, 40));
    std::wstring tall = WriteDocument(L"Tall.ovd", L"Lighthouse", CSize(30, 90), RGB(40, 160, 40));
    std::wstring square = WriteDocument(L"Square.ovd", L"", CSize(50, 50), RGB(40, 40, 200));
    std::wstring foreign = WriteScratchFile(L"Notes.txt", "Not a document at all, only words.");
};

TEST_F(DocumentSwatches, AGalleryTakesTheDocumentsAndRefusesAForeignFile)
{
    GAXKTFFSwWnd gallery;
    ASSERT_TRUE(gallery.Create(&form, CRect(0, 0, 500, 300), GAXSwatchWnd::RegularLook, kSwatchId));
    for (const std::wstring& path : {wide, tall, square})
        EXPECT_TRUE(gallery.AddCell(-1, new GAXKTFFSwCell(path.c_str())));
    auto pForeign = std::make_unique<GAXKTFFSwCell>(foreign.c_str());
    EXPECT_FALSE(gallery.AddCell(-1, pForeign.get()));
    EXPECT_EQ(gallery.GetNumCells(), 3);

    // Titles give the order: the untitled square, then Harbour, then Lighthouse. Index 2 is
    // therefore the tall green document from here on.
    gallery.Sort();
    EXPECT_EQ(static_cast<GAXKTFFSwCell*>(gallery.CellFromIndex(0))->GetKTFFPath(), square.c_str())
        << "no title sorts first";
    EXPECT_EQ(static_cast<GAXKTFFSwCell*>(gallery.CellFromIndex(1))->GetKTFFName(), L"Harbour");

    user.Click(CentreOf(gallery, 2));
    EXPECT_EQ(gallery.GetCurSel(), 2);
    const CRect rcCell = gallery.AreaFromCell(gallery.CellFromIndex(2));
    const Picture picture = CaptureClient(gallery);
    EXPECT_EQ(picture.At(rcCell.left, rcCell.top), ::GetSysColor(COLOR_BTNSHADOW)) << "the sunken frame";
    const CRect rcPreview = static_cast<GAXKTFFSwCell*>(gallery.CellFromIndex(2))->GetPreview()->GetPlacedRect();
    EXPECT_EQ(picture.At(rcPreview.CenterPoint()), RGB(40, 160, 40));
    EXPECT_NEAR(double(rcPreview.Width()) / rcPreview.Height(), 30.0 / 90, 0.05) << "the ratio is kept";
}

TEST_F(DocumentSwatches, ADamagedDocumentHasNoPreview)
{
    const std::string good = BytesOf(wide);
    std::string hugeWidth = good;
    // The edits go by fixed offsets: magic at 0, version at 4, the first section's tag at 8, its
    // length at 12 and its contents from 16. In a written document that section is the preview,
    // which starts with its width. Numbers are little-endian, so these bytes read 65535.
    hugeWidth.replace(16, 4, std::string("\xFF\xFF\x00\x00", 4));
    std::string longSection = good;
    // A length of 0x7FFFFFF0 is far beyond the file yet still positive as a signed number, so a
    // test for negative lengths would not catch it.
    longSection.replace(12, 4, std::string("\xF0\xFF\xFF\x7F", 4));
    std::string laterVersion = good;
    laterVersion[4] = 2;
    std::string noWidth = good;
    noWidth.replace(16, 4, std::string(4, '\0'));
    // A summary whose first string claims more units than its section holds.
    std::string longTitle =
        std::string("OVDC\x01\0\0\0SUMM\x08\0\0\0", 16) + std::string("\xFF\xFF\xFF\x0F", 4) + std::string(4, 'x');
    std::string garbage(4096, '\0');
    // A fixed formula, so that each run tests the same bytes.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    const struct
    {
        const char* pszWhat;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"other magic", "XVDC" + good.substr(4)},
        {"a preview wider than allowed", hugeWidth},
        {"a section longer than the file", longSection},
        {"a later version", laterVersion},
        {"a preview of no width", noWidth},
        {"a summary string longer than its section", longTitle},
        {"garbage", garbage},
        {"the magic alone", "OVDC"},
    };
    for (const auto& test : cases)
    {
        // Each round rewrites the same file. The storage and the cell of the round before are
        // destroyed by then and cannot hold it open.
        const std::wstring path = WriteScratchFile(L"Damaged.ovd", test.bytes);
        const KTFFStorage storage(path.c_str(), 1);
        EXPECT_FALSE(storage.IsOpen()) << test.pszWhat;
        GAXKTFFSwCell cell(path.c_str());
        EXPECT_FALSE(cell.ValidContents()) << test.pszWhat;
    }
    GAXKTFFSwCell missing(ScratchFile(L"Missing.ovd").c_str());
    EXPECT_FALSE(missing.ValidContents());
}

TEST_F(DocumentSwatches, ADocumentLargerThanAnyPreviewCanBeIsNotRead)
{
    // A good document, padded past the largest size that a document with the largest preview could have.
    const std::wstring path = ScratchFile(L"Huge.ovd");
    ASSERT_TRUE(::CopyFileW(wide.c_str(), path.c_str(), FALSE));
    // Opened without sharing: until the handle is closed nothing else can open the file, and the
    // refusal below would say nothing about its size.
    const HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hFile, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    // One byte over 80 MiB. The front of the file is still a valid document, so its length is the
    // reason for the refusal.
    size.QuadPart = 80LL * 1024 * 1024 + 1;
    EXPECT_TRUE(::SetFilePointerEx(hFile, size, nullptr, FILE_BEGIN) && ::SetEndOfFile(hFile));
    ::CloseHandle(hFile);

    EXPECT_FALSE(KTFFStorage(path.c_str(), 1).IsOpen());
    GAXKTFFSwWnd gallery;
    ASSERT_TRUE(gallery.Create(&form, CRect(0, 0, 500, 300), GAXSwatchWnd::RegularLook, kSwatchId));
    auto pCell = std::make_unique<GAXKTFFSwCell>(path.c_str());
    EXPECT_FALSE(gallery.AddCell(-1, pCell.get()));
}

TEST_F(DocumentSwatches, DocumentCellsCompareOnlyWithTheirKind)
{
    GAXKTFFSwCell harbour(wide.c_str());
    GAXKTFFSwCell again(wide.c_str());
    GAXColourSwatchCell colour(RGB(1, 2, 3));
    const GAXSwatchCell& other = colour;
    EXPECT_TRUE(harbour == again);
    // Called by name with a base reference, to reach the comparison with other kinds of cell. For
    // those the answer is neither equal nor less.
    EXPECT_FALSE(harbour.operator==(other));
    EXPECT_FALSE(harbour.operator<(other));
}

TEST_F(DocumentSwatches, ThePreviewWindowTakesAControlsPlace)
{
    CWnd control;
    control.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(20, 20, 220, 120), &form, 55);
    GAXKTFFPreviewWnd preview;
    // No control has the number 56, so creation fails. The same object can still be created over
    // 55 afterwards.
    EXPECT_FALSE(preview.CreateOver(&form, 56));
    ASSERT_TRUE(preview.CreateOver(&form, 55));
    EXPECT_FALSE(control.IsWindowVisible());
    EXPECT_EQ(preview.GetDlgCtrlID(), 55);

    KTFFPreview* pPreview = nullptr;
    // The storage is a temporary that ends with this statement, so the preview has to live on
    // without it.
    ASSERT_TRUE(KTFFStorage(tall.c_str(), 1).StoragePreview(pPreview, nullptr, 1));
    preview.SetPreview(pPreview);
    // Setting the preview that is already there must not lose it: the pixels below are still
    // painted from it.
    preview.SetPreview(preview.GetPreview());
    user.Settle();
    CRect rcClient;
    preview.GetClientRect(rcClient);
    Picture picture = CaptureClient(preview);
    EXPECT_EQ(picture.At(rcClient.CenterPoint()), RGB(40, 160, 40));
    EXPECT_EQ(picture.At(2, rcClient.CenterPoint().y), RGB(255, 255, 255)) << "beside the preview it is white";

    preview.SetNoPreview(L"Nothing here");
    user.Settle();
    EXPECT_EQ(preview.GetPreview(), nullptr);
    picture = CaptureClient(preview);
    EXPECT_EQ(picture.At(rcClient.CenterPoint()), RGB(255, 255, 255));
    EXPECT_GT(picture.Count(RGB(0, 0, 0)), 0) << "the text is drawn";
}
} // namespace

namespace
{
using namespace SwatchTests;

TEST_F(SwatchTest, AGalleryMadeAtAPointIsSizedForItsColumns)
{
    GAXKTFFSwWnd gallery;
    ASSERT_TRUE(gallery.Create(&form, CPoint(10, 10), GAXSwatchWnd::RegularLook, 3, kSwatchId));
    CRect rc;
    gallery.GetWindowRect(rc);
    EXPECT_EQ(rc.Width(), 3 * GAXKTFFSwWnd::kCellWidth);
    EXPECT_EQ(rc.Height(), 0) << "sized for no cells";
    // A second Create fails while the object already has its window.
    EXPECT_FALSE(gallery.Create(&form, CPoint(10, 10), GAXSwatchWnd::RegularLook, 3, kSwatchId));
}

// The resolution set in the test below would otherwise stay in force for the tests that run after
// it.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(DocumentSwatches, AtOneAndAHalfTimesTheResolutionTheCellsAndTheirMarginsGrowAsMuch)
{
    // Set before the gallery is created, so that it is sized with it: 144 / 96 = 1.5, which makes
    // 174 by 219 out of 116 by 146.
    GAXUtil::SetScreenDpi(144);
    GAXKTFFSwWnd gallery;
    ASSERT_TRUE(gallery.Create(&form, CPoint(10, 10), GAXSwatchWnd::RegularLook, 3, kSwatchId));
    EXPECT_EQ(gallery.GetCellDim(), CSize(174, 219));
    CRect rc;
    gallery.GetWindowRect(rc);
    EXPECT_EQ(rc.Width(), 3 * 174);

    ASSERT_TRUE(gallery.AddCell(-1, new GAXKTFFSwCell(wide.c_str())));
    // The window was sized for no cells and has no height yet. Without this row there would be
    // nothing to capture.
    gallery.SetWindowPos(nullptr, 0, 0, 3 * 174, 219, SWP_NOMOVE | SWP_NOZORDER);
    const Picture picture = CaptureClient(gallery);
    const CRect rcPreview = static_cast<GAXKTFFSwCell*>(gallery.CellFromIndex(0))->GetPreview()->GetPlacedRect();
    EXPECT_EQ(picture.At(rcPreview.CenterPoint()), RGB(200, 40, 40));
    // Margins of 15 on each side leave 144 pixels. The document is twice as wide as high, so the
    // width is what limits its preview.
    EXPECT_EQ(rcPreview.Width(), 174 - 2 * 15) << "side margins of 10 pixels at 96 DPI";
}
} // namespace
