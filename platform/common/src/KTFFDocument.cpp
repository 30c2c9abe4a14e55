/*
 * Reads and writes a document file that holds a preview picture, summary strings and statistics,
 * and draws the preview. The file is a magic, a version and then sections, each a tag, a length
 * and that many bytes. The constructor of KTFFStorage loads and parses the whole file, after which
 * StoragePreview and StorageSummaryInfo answer from memory. Write produces the same layout, so the
 * order of fields there and in the constructor must change together.
 */
#include <OrvelCommon/KTFFDocument.h>

#include <cstring>
#include <memory>

namespace
{
constexpr char kMagic[4] = {'O', 'V', 'D', 'C'};
constexpr std::uint32_t kVersion = 1;
// The lowest byte is stored first, so 0x50, the letter P, leads and the tag stands in the file in
// reading order.
constexpr std::uint32_t kPreviewTag = 0x56455250;    // "PREV"
constexpr std::uint32_t kSummaryTag = 0x4D4D5553;    // "SUMM"
constexpr std::uint32_t kStatisticsTag = 0x54415453; // "STAT"
// A square of this side takes 4096 x 4096 x 4 = 67108864 bytes, which leaves room for the other
// sections within the file limit.
constexpr std::uint32_t kLargestSide = 4096;
/// A document larger than this is not read at all.
constexpr LONGLONG kLargestFile = 80LL * 1024 * 1024;
constexpr int kSummaryStrings = 5;

/// Reads little-endian fields from a byte range, and fails for good at the first field that runs past its end.
class Reader
{
public:
    // The range is borrowed and not copied, so it must outlive the reader and the pointers that
    // Bytes hands out.
    Reader(const BYTE* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool U32(std::uint32_t& value)
    {
        if (!Have(4))
            return false;
        std::memcpy(&value, m_pData + m_nPos, 4);
        m_nPos += 4;
        return true;
    }

    bool Bytes(size_t nCount, const BYTE*& pBytes)
    {
        if (!Have(nCount))
            return false;
        pBytes = m_pData + m_nPos;
        m_nPos += nCount;
        return true;
    }

    bool U64(std::uint64_t& value)
    {
        if (!Have(8))
            return false;
        std::memcpy(&value, m_pData + m_nPos, 8);
        m_nPos += 8;
        return true;
    }

    bool Int(std::int32_t& value)
    {
        std::uint32_t nBits = 0;
        if (!U32(nBits))
            return false;
        value = static_cast<std::int32_t>(nBits);
        return true;
    }

    bool String(CString& text)
    {
        std::uint32_t nUnits = 0;
        const BYTE* pUnits = nullptr;
        // The count is compared with half the range before it is doubled. With a 32-bit size_t,
        // 0x80000001 units would otherwise double to 2 and pass the length check.
        if (!U32(nUnits) || nUnits > m_nSize / 2 || !Bytes(size_t(nUnits) * 2, pUnits))
            return false;
        std::wstring units(nUnits, L'\0');
        std::memcpy(units.data(), pUnits, size_t(nUnits) * 2);
        // The text ends at the first zero unit, if there is one, though the reader has moved past
        // all the units.
        text = units.c_str();
        return true;
    }

    bool AtEnd() const { return m_nPos == m_nSize; }

private:
    // The position never passes the size, so the subtraction cannot wrap, whereas position plus
    // count could. With size 10 and position 8, a count of 4 is refused because only 2 bytes
    // remain.
    bool Have(size_t nCount) const { return nCount <= m_nSize - m_nPos; }

    const BYTE* m_pData;
    size_t m_nSize;
    size_t m_nPos = 0;
};

bool ReadExactly(HANDLE hFile, BYTE* pData, size_t nSize)
{
    DWORD nRead = 0;
    // An empty read succeeds without a call, as for a file that holds the magic alone. Fewer bytes
    // than asked for count as a failure.
    return nSize == 0 || (::ReadFile(hFile, pData, static_cast<DWORD>(nSize), &nRead, nullptr) && nRead == nSize);
}

/// The whole of a file that begins as a document does. Any other file is left after its first bytes, however large:
/// the open dialog reads each file that the user clicks.
bool ReadDocumentFile(const CString& strPath, std::vector<BYTE>& data)
{
    const HANDLE hFile =
        ::CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    // The owner is made only after the test above, because INVALID_HANDLE_VALUE is not null and
    // would be passed to CloseHandle.
    const std::unique_ptr<void, decltype(&::CloseHandle)> closer(hFile, &::CloseHandle);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(hFile, &size) || size.QuadPart > kLargestFile ||
        size.QuadPart < static_cast<LONGLONG>(sizeof kMagic))
        return false;
    BYTE magic[sizeof kMagic] = {};
    if (!ReadExactly(hFile, magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return false;
    // The magic has already been read from the file, so it is put in front and the rest is read in
    // behind it.
    data.assign(std::begin(magic), std::end(magic));
    data.resize(static_cast<size_t>(size.QuadPart));
    return ReadExactly(hFile, data.data() + sizeof magic, data.size() - sizeof magic);
}

// Copies the bytes in the processor's order, little-endian on Windows, which is how Reader takes
// them back.
void PutU32(std::vector<BYTE>& out, std::uint32_t value)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    out.insert(out.end(), p, p + 4);
}

void PutU64(std::vector<BYTE>& out, std::uint64_t value)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(&value);
    out.insert(out.end(), p, p + 8);
}

// Stores the number of UTF-16 units and then the units without a terminating zero. "ab" becomes
// the number 2 and four bytes of text, eight bytes in all.
void PutString(std::vector<BYTE>& out, const CString& text)
{
    PutU32(out, static_cast<std::uint32_t>(text.GetLength()));
    const BYTE* p = reinterpret_cast<const BYTE*>(text.GetString());
    out.insert(out.end(), p, p + text.GetLength() * 2);
}
} // namespace

// The preview.

IMPLEMENT_DYNAMIC(KTFFPreview, CObject)
IMPLEMENT_DYNAMIC(KTFFLTImageListPreview, KTFFPreview)

KTFFPreview::KTFFPreview(CSize extent, std::vector<std::uint32_t> pixels)
    : m_extent(extent), m_pixels(std::move(pixels))
{
    // Keeps the rule that there is one pixel for each point of the extent, or none at all. A 2 x 3
    // extent with 5 pixels becomes an empty preview, which draws nothing. The member is tested
    // because the argument has been moved from.
    if (extent.cx <= 0 || extent.cy <= 0 || m_pixels.size() != size_t(extent.cx) * size_t(extent.cy))
    {
        m_extent = CSize(0, 0);
        m_pixels.clear();
    }
}

void KTFFPreview::Draw(CDC* pDC) const
{
    if (m_pixels.empty() || m_rcPlaced.IsRectEmpty())
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_extent.cx;
    // A negative height tells GDI that the first row is the top one; a positive height would show
    // the picture upside down.
    info.bmiHeader.biHeight = -m_extent.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // HALFTONE gives a smoother picture when shrinking, and Windows requires the brush origin to
    // be set after it is chosen.
    const int nOldMode = ::SetStretchBltMode(pDC->m_hDC, HALFTONE);
    ::SetBrushOrgEx(pDC->m_hDC, 0, 0, nullptr);
    ::StretchDIBits(pDC->m_hDC, m_rcPlaced.left, m_rcPlaced.top, m_rcPlaced.Width(), m_rcPlaced.Height(), 0, 0,
                    m_extent.cx, m_extent.cy, m_pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    ::SetStretchBltMode(pDC->m_hDC, nOldMode);
}

void KTFFPreview::DrawInto(CDC* pDC, const CRect& rc, int)
{
    // The place is remembered, so a later plain Draw paints into the same rectangle.
    m_rcPlaced = rc;
    Draw(pDC);
}

// Shrinks the rectangle to the largest centred one with the extent's proportions; an empty
// rectangle or extent changes nothing. For 200 x 100 and an extent of 400 x 300, the products are
// 60000 and 40000, so the height limits: the width becomes 40000 / 300 = 133, and the left edge
// moves in by 33.
void KTFFPreview::CalculateMaximumAspectRect(CRect& rc, CSize extent)
{
    if (extent.cx <= 0 || extent.cy <= 0 || rc.Width() <= 0 || rc.Height() <= 0)
        return;
    // Compared in 64 bits: width x extent height against height x extent width.
    const long long nByWidth = static_cast<long long>(rc.Width()) * extent.cy;
    const long long nByHeight = static_cast<long long>(rc.Height()) * extent.cx;
    CSize size;
    if (nByWidth <= nByHeight)
        size = CSize(rc.Width(), static_cast<int>(nByWidth / extent.cx));
    else
        size = CSize(static_cast<int>(nByHeight / extent.cy), rc.Height());
    // A very long, thin extent can round to nothing: 1000 x 1 in 100 x 100 gives a height of 100 /
    // 1000 = 0, which is raised to 1.
    size.cx = std::max<int>(size.cx, 1);
    size.cy = std::max<int>(size.cy, 1);
    const CPoint ptTopLeft(rc.left + (rc.Width() - size.cx) / 2, rc.top + (rc.Height() - size.cy) / 2);
    rc = CRect(ptTopLeft, size);
}

KTFFLTImageListPreview::KTFFLTImageListPreview(CSize extent, std::vector<std::uint32_t> pixels)
    : KTFFPreview(extent, std::move(pixels))
{
    m_nKind = KeepsPlacedRect;
}

// The storage.

KTFFStorage::KTFFStorage(const CString& strPath, int)
{
    std::vector<BYTE> data;
    if (!ReadDocumentFile(strPath, data))
        return;
    Reader reader(data.data(), data.size());
    const BYTE* pMagic = nullptr;
    std::uint32_t nVersion = 0;
    if (!reader.Bytes(4, pMagic) || std::memcmp(pMagic, kMagic, 4) != 0 || !reader.U32(nVersion) ||
        nVersion != kVersion)
        return;
    while (!reader.AtEnd())
    {
        std::uint32_t nTag = 0, nLength = 0;
        const BYTE* pSection = nullptr;
        if (!reader.U32(nTag) || !reader.U32(nLength) || !reader.Bytes(nLength, pSection))
            return;
        // A section has a reader of its own, so its fields cannot run on into the next section.
        // The outer reader is already past it, so a section with an unknown tag is skipped.
        Reader section(pSection, nLength);
        if (nTag == kPreviewTag)
        {
            std::uint32_t nWidth = 0, nHeight = 0;
            const BYTE* pPixels = nullptr;
            // The sides are limited before they are multiplied, which keeps the byte count within
            // a 32-bit size_t. The pixels must fill the section exactly.
            if (!section.U32(nWidth) || !section.U32(nHeight) || nWidth < 1 || nHeight < 1 || nWidth > kLargestSide ||
                nHeight > kLargestSide || !section.Bytes(size_t(nWidth) * nHeight * 4, pPixels) || !section.AtEnd())
                return;
            m_extent = CSize(static_cast<int>(nWidth), static_cast<int>(nHeight));
            m_pixels.resize(size_t(nWidth) * nHeight);
            std::memcpy(m_pixels.data(), pPixels, m_pixels.size() * 4);
            m_bHasPreview = true;
        }
        else if (nTag == kSummaryTag)
        {
            CString* fields[kSummaryStrings] = {&m_summary.strTitle, &m_summary.strSubject, &m_summary.strAuthor,
                                                &m_summary.strKeywords, &m_summary.strComments};
            for (CString* pField : fields)
                if (!section.String(*pField))
                    return;
            m_bHasSummary = true;
        }
        else if (nTag == kStatisticsTag)
        {
            // Statistics do not set the summary flag, so a document with statistics but no summary
            // section still yields no summary.
            if (!section.String(m_summary.strLastSavedBy) || !section.Int(m_summary.nRevisionNumber) ||
                !section.Int(m_summary.nPageCount) || !section.U64(m_summary.nCreationTime) ||
                !section.U64(m_summary.nSaveTime) || !section.U64(m_summary.nPrintTime) ||
                !section.U64(m_summary.nPublishTime))
                return;
        }
    }
    // Reached only when the whole file has been parsed. After an earlier return, fields may be
    // partly filled, and this flag keeps both accessors from handing them out.
    m_bOpen = true;
}

bool KTFFStorage::StoragePreview(KTFFPreview*& pPreview, const void*, int) const
{
    // The caller owns the new preview, which has its own copy of the pixels and so can outlive the
    // storage.
    pPreview = m_bOpen && m_bHasPreview ? new KTFFPreview(m_extent, m_pixels) : nullptr;
    return pPreview != nullptr;
}

bool KTFFStorage::StorageSummaryInfo(KTFFSummaryInfo* pSummary, const void*, int) const
{
    if (!pSummary || !m_bOpen || !m_bHasSummary)
        return false;
    *pSummary = m_summary;
    return true;
}

bool KTFFStorage::Write(const CString& strPath, const KTFFSummaryInfo& summary, CSize extent,
                        const std::vector<std::uint32_t>& pixels)
{
    std::vector<BYTE> out(kMagic, kMagic + 4);
    PutU32(out, kVersion);
    // Without a positive extent the document gets no preview section, and the pixels are ignored.
    if (extent.cx > 0 && extent.cy > 0)
    {
        // A preview that the reader refuses would take the whole document with it.
        if (pixels.size() != size_t(extent.cx) * size_t(extent.cy) || std::uint32_t(extent.cx) > kLargestSide ||
            std::uint32_t(extent.cy) > kLargestSide)
            return false;
        PutU32(out, kPreviewTag);
        // The 8 bytes are the two sides. A 2 x 3 picture gives 8 + 6 x 4 = 32.
        PutU32(out, static_cast<std::uint32_t>(8 + pixels.size() * 4));
        PutU32(out, static_cast<std::uint32_t>(extent.cx));
        PutU32(out, static_cast<std::uint32_t>(extent.cy));
        const BYTE* p = reinterpret_cast<const BYTE*>(pixels.data());
        out.insert(out.end(), p, p + pixels.size() * 4);
    }
    // The fields are gathered apart because the section's length has to be written ahead of them.
    std::vector<BYTE> strings;
    for (const CString* pField :
         {&summary.strTitle, &summary.strSubject, &summary.strAuthor, &summary.strKeywords, &summary.strComments})
        PutString(strings, *pField);
    PutU32(out, kSummaryTag);
    PutU32(out, static_cast<std::uint32_t>(strings.size()));
    out.insert(out.end(), strings.begin(), strings.end());

    std::vector<BYTE> statistics;
    PutString(statistics, summary.strLastSavedBy);
    PutU32(statistics, static_cast<std::uint32_t>(summary.nRevisionNumber));
    PutU32(statistics, static_cast<std::uint32_t>(summary.nPageCount));
    for (const std::uint64_t nTime :
         {summary.nCreationTime, summary.nSaveTime, summary.nPrintTime, summary.nPublishTime})
        PutU64(statistics, nTime);
    PutU32(out, kStatisticsTag);
    PutU32(out, static_cast<std::uint32_t>(statistics.size()));
    out.insert(out.end(), statistics.begin(), statistics.end());

    // Tested before the file is created, since CREATE_ALWAYS would empty an existing document for
    // the sake of one that the reader refuses.
    if (static_cast<LONGLONG>(out.size()) > kLargestFile)
        return false;

    const HANDLE hFile =
        ::CreateFileW(strPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const std::unique_ptr<void, decltype(&::CloseHandle)> closer(hFile, &::CloseHandle);
    DWORD nWritten = 0;
    return ::WriteFile(hFile, out.data(), static_cast<DWORD>(out.size()), &nWritten, nullptr) && nWritten == out.size();
}

CString KTFFSummaryInfo::FormatLocal(std::uint64_t nFileTime)
{
    // Zero stands for no time and gives an empty text, as does a time that cannot be converted.
    if (nFileTime == 0)
        return {};
    const FILETIME utc{static_cast<DWORD>(nFileTime), static_cast<DWORD>(nFileTime >> 32)};
    SYSTEMTIME universal{}, local{};
    // The conversion goes by way of the UTC calendar time so that daylight saving is judged by the
    // date itself and not by today's.
    if (!::FileTimeToSystemTime(&utc, &universal) || !::SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return {};
    wchar_t szDate[80] = {}, szTime[80] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, szDate, 80);
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, szTime, 80);
    return CString(szDate) + L" " + szTime;
}
