/*
 * Runs the summary and statistics property pages in a modal sheet and compares their controls with
 * a KTFFSummaryInfo before and after the sheet closes. A page test fills a record with Drawing(),
 * builds a page over its address, shows it with Open() and ends it with Close(), which hands back
 * what DoModal returned. The record is judged after Close(), because the edits reach it on OK. The
 * last test uses no window and takes the record through a document file instead.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXSummaryPg.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <memory>

namespace
{
// Open() finds the sheet by this caption, so no other visible window may carry it during a test.
constexpr wchar_t kTitle[] = L"Drawing Properties";

/// Noon UTC on 3 March 2026, as a file time; an hour is 36000000000.
constexpr std::uint64_t kMarch3 = 134170128000000000ULL;

// Leaves the print and publish times unset; the test of the printed row fills them in itself.
KTFFSummaryInfo Drawing()
{
    KTFFSummaryInfo summary;
    summary.strTitle = L"Harbour at dusk";
    summary.strSubject = L"Sketches";
    summary.strAuthor = L"Sam Carter";
    summary.strKeywords = L"boats; evening";
    summary.strComments = L"Second pass on the water.";
    summary.strLastSavedBy = L"Robin Hale";
    summary.nRevisionNumber = 7;
    summary.nPageCount = 3;
    summary.nCreationTime = kMarch3;
    // One hour after creation, because the statistics test needs the two dates to give different
    // texts.
    summary.nSaveTime = kMarch3 + 36000000000ULL;
    return summary;
}

class SummaryPages : public UiTest
{
protected:
    /// Opens a sheet of the page and waits for it.
    HWND Open(CPropertyPage& page)
    {
        // Tests that loop come here once per case, and the assignment destroys the sheet of the
        // case before, so that one must have been closed first.
        m_pSheet = std::make_unique<CPropertySheet>(kTitle);
        m_pSheet->AddPage(&page);
        // DoModal does not return until the sheet closes, so it is started through the user object
        // and the test carries on beside it.
        m_answer = user.Start([this] { return m_pSheet->DoModal(); });
        user.WaitUntil([] { return VisibleWindowTitled(kTitle) != nullptr; });
        return VisibleWindowTitled(kTitle);
    }
    // Return takes the default button and gives IDOK, Escape gives IDCANCEL. DoModal has returned
    // before the value is read, so whatever the page writes on closing is in the record by then.
    INT_PTR Close(UINT nKey)
    {
        user.Key(nKey);
        user.WaitUntil([&] { return m_answer.IsDone(); });
        return m_answer.Value();
    }

    static std::wstring Field(const CWnd& page, int nID) { return TextOf(::GetDlgItem(page.m_hWnd, nID)); }
    // IsWindowVisible also needs every parent to be visible, so this means something only while
    // the sheet is open. It is false for a missing control as well as a hidden one.
    static bool Shown(const CWnd& page, int nID) { return ::IsWindowVisible(::GetDlgItem(page.m_hWnd, nID)); }

    // Held here and not in Open(), since DoModal is still running on it after Open() has returned.
    std::unique_ptr<CPropertySheet> m_pSheet;
    Outcome<INT_PTR> m_answer;
};

TEST_F(SummaryPages, TheSummaryShowsTheDocumentAndOkWritesBackWhatTheUserChanged)
{
    KTFFSummaryInfo summary = Drawing();
    GAXSummaryPg page(&summary);
    Open(page);
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_TITLE), L"Harbour at dusk");
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_SUBJECT), L"Sketches");
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_AUTHOR), L"Sam Carter");
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_KEYWORDS), L"boats; evening");
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_COMMENTS), L"Second pass on the water.");
    // The title is the document's own, and not for editing here.
    EXPECT_TRUE(::GetWindowLongPtrW(::GetDlgItem(page.m_hWnd, IDC_GAX_SUMMARY_TITLE), GWL_STYLE) & ES_READONLY);

    // Alt+A goes to the author by its label.
    user.Keys({VK_MENU, 'A'}).Keys({VK_CONTROL, 'A'}).Type(L"Alex Moor");
    EXPECT_EQ(Close(VK_RETURN), IDOK);
    EXPECT_TRUE(page.DataChanged());
    EXPECT_EQ(summary.strAuthor, L"Alex Moor");
    // The fields nobody touched must come through the write on OK unaltered.
    EXPECT_EQ(summary.strSubject, L"Sketches");
    EXPECT_EQ(summary.strComments, L"Second pass on the water.");
}

TEST_F(SummaryPages, OnlyARealChangeCountsButLetterCaseIsOne)
{
    struct Case
    {
        const wchar_t* pszAuthor; ///< Typed over the author, or null to leave it.
        bool bChanged;
    };
    // The second case sets the text that is already there, so being edited is not enough to count;
    // the comparison is by content. The third differs only in its capitals and must still be
    // written back.
    for (const Case& test : {Case{nullptr, false}, Case{L"Sam Carter", false}, Case{L"sam carter", true}})
    {
        SCOPED_TRACE(test.pszAuthor ? test.pszAuthor : L"untouched");
        KTFFSummaryInfo summary = Drawing();
        GAXSummaryPg page(&summary);
        Open(page);
        if (test.pszAuthor)
            page.SetDlgItemText(IDC_GAX_SUMMARY_AUTHOR, test.pszAuthor);
        EXPECT_EQ(Close(VK_RETURN), IDOK);
        EXPECT_EQ(page.DataChanged(), test.bChanged);
        EXPECT_EQ(summary.strAuthor, test.pszAuthor ? test.pszAuthor : L"Sam Carter");
    }
}

TEST_F(SummaryPages, CancelWritesNothing)
{
    KTFFSummaryInfo summary = Drawing();
    GAXSummaryPg page(&summary);
    Open(page);
    // The control holds the new text when Escape arrives, which shows that the record is written
    // on OK and not as the field changes.
    page.SetDlgItemText(IDC_GAX_SUMMARY_KEYWORDS, L"gulls");
    EXPECT_EQ(Close(VK_ESCAPE), IDCANCEL);
    EXPECT_FALSE(page.DataChanged());
    EXPECT_EQ(summary.strKeywords, L"boats; evening");
}

TEST_F(SummaryPages, TheStatisticsShowDatesAuthorRevisionAndPages)
{
    KTFFSummaryInfo summary = Drawing();
    GAXStatsPg page(&summary, false, false);
    Open(page);
    // The expected text comes from the record's own formatting, as local dates differ between
    // machines. The two checks after these rule out a pass with empty fields or with one date
    // shown twice.
    EXPECT_EQ(Field(page, IDC_GAX_STATS_CREATED), std::wstring(summary.GetCreationTimeLocal()));
    EXPECT_EQ(Field(page, IDC_GAX_STATS_MODIFIED), std::wstring(summary.GetSaveTimeLocal()));
    EXPECT_FALSE(Field(page, IDC_GAX_STATS_CREATED).empty());
    EXPECT_NE(Field(page, IDC_GAX_STATS_CREATED), Field(page, IDC_GAX_STATS_MODIFIED));
    EXPECT_EQ(Field(page, IDC_GAX_STATS_LAST_SAVED_BY), L"Robin Hale");
    EXPECT_EQ(Field(page, IDC_GAX_STATS_REVISION), L"7");
    EXPECT_EQ(Field(page, IDC_GAX_STATS_PAGES), L"3");
    EXPECT_FALSE(Shown(page, IDC_GAX_STATS_PAGES)); // the templates keep the page count hidden
    Close(VK_ESCAPE);
}

// Either flag shows the row, and bPublished decides its label and which time it holds. With both
// flags set and a print time present, the row reads "Published:" with the publish time.
TEST_F(SummaryPages, ThePrintedRowFollowsTheFlags)
{
    struct Case
    {
        bool bShowPrinted;
        bool bPublished;
        std::uint64_t nPrintTime;
        bool bRowShown;
        const wchar_t* pszLabel;
        // True in two ways: the row is hidden, when even a valid print time is not filled in, or
        // it is shown but the print time is 0.
        bool bValueEmpty;
    };
    const Case cases[] = {
        {false, false, kMarch3, false, L"Printed:", true}, {true, false, kMarch3, true, L"Printed:", false},
        {true, false, 0, true, L"Printed:", true},         {false, true, 0, true, L"Published:", false},
        {true, true, kMarch3, true, L"Published:", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.bShowPrinted << test.bPublished << test.nPrintTime);
        KTFFSummaryInfo summary = Drawing();
        summary.nPrintTime = test.nPrintTime;
        // Two hours past the print time used in the cases, so the two times stay distinct.
        summary.nPublishTime = kMarch3 + 72000000000ULL;
        GAXStatsPg page(&summary, test.bShowPrinted, test.bPublished);
        Open(page);
        EXPECT_EQ(Shown(page, IDC_GAX_STATS_PRINTED), test.bRowShown);
        EXPECT_EQ(Shown(page, IDC_GAX_STATS_PRINTED_LABEL), test.bRowShown);
        EXPECT_EQ(Field(page, IDC_GAX_STATS_PRINTED_LABEL), test.pszLabel);
        const std::wstring expected(test.bPublished ? summary.GetPublishTimeLocal() : summary.GetPrintTimeLocal());
        EXPECT_EQ(Field(page, IDC_GAX_STATS_PRINTED), test.bValueEmpty ? L"" : expected);
        Close(VK_ESCAPE);
    }
}

TEST_F(SummaryPages, ARevisionOfNoneIsEmptyAndNoPagesIsZero)
{
    KTFFSummaryInfo summary = Drawing();
    summary.nRevisionNumber = 0;
    summary.nPageCount = 0;
    GAXSummaryStatsPg page(&summary, true, false);
    Open(page);
    EXPECT_EQ(Field(page, IDC_GAX_STATS_REVISION), L"");
    EXPECT_EQ(Field(page, IDC_GAX_STATS_PAGES), L"0");
    // The combined page edits the summary too.
    EXPECT_EQ(Field(page, IDC_GAX_SUMMARY_AUTHOR), L"Sam Carter");
    page.SetDlgItemText(IDC_GAX_SUMMARY_SUBJECT, L"Paintings");
    EXPECT_EQ(Close(VK_RETURN), IDOK);
    EXPECT_TRUE(page.DataChanged());
    EXPECT_EQ(summary.strSubject, L"Paintings");
}

// CreateObject takes no arguments, so these pages have no summary behind them and must still open,
// show blanks and close with OK.
TEST_F(SummaryPages, APageMadeByItsClassNameShowsEmptyFieldsAndWritesNothing)
{
    for (const char* pszClass : {"GAXSummaryPg", "GAXStatsPg", "GAXSummaryStatsPg"})
    {
        SCOPED_TRACE(pszClass);
        // The name has to be known to the runtime class list, as the result of FromName is used at
        // once. The pointer owns the new page and deletes it at the end of the round, after
        // Close().
        const std::unique_ptr<CObject> pObject(CRuntimeClass::FromName(pszClass)->CreateObject());
        auto* pPage = dynamic_cast<CPropertyPage*>(pObject.get());
        ASSERT_NE(pPage, nullptr);
        Open(*pPage);
        for (const int nID : {IDC_GAX_SUMMARY_AUTHOR, IDC_GAX_STATS_CREATED, IDC_GAX_STATS_PAGES})
            EXPECT_EQ(Field(*pPage, nID), L"");
        // Edits the author where the page has one, so that OK meets a changed field with no record
        // to store it in.
        if (::GetDlgItem(pPage->m_hWnd, IDC_GAX_SUMMARY_AUTHOR))
            pPage->SetDlgItemText(IDC_GAX_SUMMARY_AUTHOR, L"Alex Moor");
        EXPECT_EQ(Close(VK_RETURN), IDOK);
        // The cast gives null for a page that is not a GAXSummaryPg, and the check is then
        // skipped.
        if (auto* pSummary = dynamic_cast<GAXSummaryPg*>(pPage))
        {
            EXPECT_FALSE(pSummary->DataChanged());
        }
    }
}

TEST(SummaryInfo, StatisticsSurviveTheDocumentFile)
{
    const std::wstring path = ScratchFile(L"harbour.ovd");
    const KTFFSummaryInfo written = Drawing();
    ASSERT_TRUE(KTFFStorage::Write(path.c_str(), written, CSize(2, 1), {0xFF0000, 0x00FF00}));
    KTFFSummaryInfo read;
    ASSERT_TRUE(KTFFStorage(path.c_str(), 1).StorageSummaryInfo(&read, nullptr, 1));
    EXPECT_EQ(read.strLastSavedBy, written.strLastSavedBy);
    EXPECT_EQ(read.nRevisionNumber, 7);
    EXPECT_EQ(read.nPageCount, 3);
    EXPECT_EQ(read.nCreationTime, written.nCreationTime);
    EXPECT_EQ(read.nSaveTime, written.nSaveTime);
    EXPECT_EQ(read.strAuthor, written.strAuthor);
    // A time of 0 stands for no date and gives no text, which is why the printed row is blank for
    // a print time of 0.
    EXPECT_EQ(KTFFSummaryInfo::FormatLocal(0), L"");
    EXPECT_EQ(KTFFSummaryInfo::FormatLocal(0x8000'0000'9B20'8000), L"") << "a damaged time past the last date";

    // A statistics section cut short makes the whole file unreadable, as any other damage does.
    std::string bytes = ReadWholeFile(path);
    // The code below relies on the section starting with this four-letter tag, then four bytes of
    // length, then the fields.
    const size_t nStat = bytes.find("STAT");
    ASSERT_NE(nStat, std::string::npos);
    bytes[nStat + 4] = 9; // a length that holds only part of the fields
    // Keeps the 8 bytes of tag and length and 9 bytes of fields. With the tag at offset 100 the
    // file ends at 117, just where the shortened length says, so the length agrees with the file
    // and only the missing fields are wrong.
    bytes.resize(nStat + 8 + 9);
    const std::wstring damaged = WriteScratchFile(L"damaged.ovd", bytes);
    EXPECT_FALSE(KTFFStorage(damaged.c_str(), 1).IsOpen());
}
} // namespace
