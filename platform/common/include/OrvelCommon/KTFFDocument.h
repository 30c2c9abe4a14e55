#pragma once

#include <OrvelCommon/Base.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/Object.h>
#include <OrvelFramework/String.h>

#include <cstdint>
#include <vector>

/// The stored preview image of a document: a picture of a known extent that draws itself, scaled, into a rectangle.
/// It remembers the rectangle that it was last placed at, and the window that shows it.
class ORVELCOMMON_API KTFFPreview : public CObject
{
    DECLARE_DYNAMIC(KTFFPreview)

public:
    /// What a preview does with its rectangle.
    enum Kind
    {
        DrawsWhereAsked = 0,
        KeepsPlacedRect = 1, ///< Draws at its own placed rectangle, which the caller moves first.
    };

    /// Pixels are 32-bit, blue first, top row first; a preview with a wrong count of them is empty.
    KTFFPreview(CSize extent, std::vector<std::uint32_t> pixels);
    ~KTFFPreview() override = default;

    CSize GetExtent() const { return m_extent; }
    int GetKind() const { return m_nKind; }
    const CRect& GetPlacedRect() const { return m_rcPlaced; }
    void SetPlacedRect(const CRect& rc) { m_rcPlaced = rc; }
    HWND GetOwnerWindow() const { return m_hOwner; }
    void SetOwnerWindow(HWND hOwner) { m_hOwner = hOwner; }

    /// Draws at the placed rectangle.
    virtual void Draw(CDC* pDC) const;
    /// Draws into the rectangle and places the preview there. `nFlags` is reserved and is 0 or 1.
    virtual void DrawInto(CDC* pDC, const CRect& rc, int nFlags);

    /// Shrinks the rectangle to the largest one of the extent's width-to-height ratio, centred in it. An empty extent
    /// leaves it alone.
    static void CalculateMaximumAspectRect(CRect& rc, CSize extent);

protected:
    int m_nKind = DrawsWhereAsked;

private:
    CSize m_extent;
    std::vector<std::uint32_t> m_pixels;
    CRect m_rcPlaced;
    HWND m_hOwner = nullptr;
};

/// A preview that an image list holds; it keeps and draws at its placed rectangle, so that a window that shows it can
/// leave that rectangle out of its erasing.
class ORVELCOMMON_API KTFFLTImageListPreview : public KTFFPreview
{
    DECLARE_DYNAMIC(KTFFLTImageListPreview)

public:
    KTFFLTImageListPreview(CSize extent, std::vector<std::uint32_t> pixels);
};

/// What a document says about itself. Times are file times in UTC; 0 is none.
struct ORVELCOMMON_API KTFFSummaryInfo
{
    CString strTitle;
    CString strSubject;
    CString strAuthor;
    CString strKeywords;
    CString strComments;

    CString strLastSavedBy;
    std::int32_t nRevisionNumber = 0;
    std::int32_t nPageCount = 0;
    std::uint64_t nCreationTime = 0;
    std::uint64_t nSaveTime = 0;
    std::uint64_t nPrintTime = 0;
    std::uint64_t nPublishTime = 0;

    const CString& GetTitle() const { return strTitle; }

    void SetTitle(const CString& text) { strTitle = text; }
    void SetSubject(const CString& text) { strSubject = text; }
    void SetAuthor(const CString& text) { strAuthor = text; }
    void SetKeyWords(const CString& text) { strKeywords = text; }
    void SetComments(const CString& text) { strComments = text; }

    /// The date and time in the user's local time and formats; empty for none, and for a time past the last date
    /// that the system can show.
    CString GetCreationTimeLocal() const { return FormatLocal(nCreationTime); }
    CString GetSaveTimeLocal() const { return FormatLocal(nSaveTime); }
    CString GetPrintTimeLocal() const { return FormatLocal(nPrintTime); }
    CString GetPublishTimeLocal() const { return FormatLocal(nPublishTime); }

    static CString FormatLocal(std::uint64_t nFileTime);
};

/// A document file opened for reading its preview and summary. The whole file is read and checked when it is
/// opened; a file that is missing, foreign, damaged or too large gives a storage that is not open, and answers
/// nothing.
///
/// The file: the four bytes "OVDC", a 32-bit version (1), then sections of a 32-bit tag, a 32-bit length and that
/// many bytes, all little-endian. "PREV" holds a 32-bit width and height (each 1 to 4096) and their pixels, 32 bits
/// each, blue first, top row first; "SUMM" holds five strings (title, subject, author, keywords, comments), each a
/// 32-bit count of UTF-16 units and the units; "STAT" holds the last author as such a string, the revision number and
/// the page count (32 bits each), and the times of creation, saving, printing and publishing (64 bits each). Unknown
/// sections are skipped.
class ORVELCOMMON_API KTFFStorage
{
public:
    /// `nFlags` 1 opens for reading; it is the only mode.
    KTFFStorage(const CString& strPath, int nFlags);

    bool IsOpen() const { return m_bOpen; }

    /// A new preview for the caller to delete, or null when the document has none. The document object is for
    /// documents already in memory and is unused here; `nFlags` is 1.
    bool StoragePreview(KTFFPreview*& pPreview, const void* pDocument, int nFlags) const;
    /// Fills the summary, and answers whether the document has one.
    bool StorageSummaryInfo(KTFFSummaryInfo* pSummary, const void* pDocument, int nFlags) const;

    /// Writes a document with that summary and, unless the extent is empty, that preview. For tests and tools. False,
    /// writing nothing, for a document that the reader would refuse: a side of the preview above 4096, or more than
    /// 80 MB in all.
    static bool Write(const CString& strPath, const KTFFSummaryInfo& summary, CSize extent,
                      const std::vector<std::uint32_t>& pixels);

private:
    bool m_bOpen = false;
    bool m_bHasPreview = false;
    bool m_bHasSummary = false;
    CSize m_extent;
    std::vector<std::uint32_t> m_pixels;
    KTFFSummaryInfo m_summary;
};
