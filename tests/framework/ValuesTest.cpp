#include <support/Support.h>

#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/String.h>

#include <clocale>

namespace
{
using testing::ElementsAre;

TEST(PixelGeometry, AgreesWithWindowsOnEdgesAndEmptiness)
{
    for (const CRect rc : {CRect(1, 1, 3, 3), CRect(1, 1, 1, 3), CRect(3, 3, 1, 1), CRect()})
    {
        EXPECT_EQ(rc.IsRectEmpty(), !!IsRectEmpty(rc));
        for (const CPoint pt : {CPoint(0, 0), CPoint(1, 1), CPoint(2, 2), CPoint(3, 2), CPoint(2, 3)})
            EXPECT_EQ(rc.PtInRect(pt), !!PtInRect(rc, pt));
    }

    CRect rc(30, 40, 10, 20);
    rc.NormalizeRect();
    rc.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rc - CPoint(1, 2), CRect(10, 20, 26, 34));
    EXPECT_EQ(CPoint(MAKELPARAM(-5, -7)), CPoint(-5, -7)) << "left of and above the primary monitor";
}

TEST(Text, FormatsWithItsOwnCharactersAndAFullStopInAnyLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "German"), nullptr);
    CString strText = L"Größe";
    strText.Format(L"%s: %.1f %s%c", strText, 2.5, L"mm", L'✓');
    const CStringA strNarrow = CStringA::Formatted("%s %.1f", "narrow", 2.5);
    std::setlocale(LC_ALL, "C");

    EXPECT_STREQ(strText, L"Größe: 2.5 mm✓");
    EXPECT_STREQ(strNarrow, "narrow 2.5");
    for (const int nLength : {0, 127, 128, 129, 100'000})
        EXPECT_EQ(CString::Formatted(L"%s", CString(L'x', nLength)).GetLength(), nLength);
}

TEST(Text, ClampsRangesButRefusesABadIndex)
{
    CString strText = L"abcd";
    EXPECT_STREQ(strText.Left(-1), L"");
    EXPECT_STREQ(strText.Right(9), L"abcd");
    EXPECT_STREQ(strText.Mid(2, INT_MAX), L"cd");
    EXPECT_STREQ(strText.Mid(9), L"");
    EXPECT_EQ(strText.Find(L'a', 9), -1);
    EXPECT_EQ(strText[4], 0);
    EXPECT_THROW(strText[5], CInvalidArgException);
    EXPECT_THROW(strText.SetAt(4, L'x'), CInvalidArgException);

    strText.Insert(99, L"!");
    strText.Delete(1, 2);
    EXPECT_STREQ(strText, L"ad!");
    EXPECT_STREQ(CString(L" \t ").Trim(), L"");
    EXPECT_TRUE(CString(static_cast<LPCWSTR>(nullptr)).IsEmpty());
}

TEST(Text, TakesPartsOfItselfAsArguments)
{
    CString strText = L"a-b-c, and long enough to lie on the heap";
    strText = strText.GetString() + 2;
    strText.Truncate(3);
    EXPECT_EQ(strText.Replace(L"-", strText), 1);
    strText += strText.GetString();
    EXPECT_STREQ(strText, L"bb-ccbb-cc");
}

TEST(Text, ComparesWithoutCaseBeyondAscii)
{
    EXPECT_EQ(CString(L"ÄRGER").CompareNoCase(L"ärger"), 0);
    EXPECT_LT(CString(L"a").CompareNoCase(L"AB"), 0);
    EXPECT_GT(CString(L"B").CompareNoCase(L"a"), 0);
    EXPECT_TRUE(CString(L"B") < L"a");
    EXPECT_LT(CString(L"ä").Collate(L"B"), 0);
    EXPECT_STREQ(CString(L"äb").MakeUpper(), L"ÄB");
}

TEST(Text, SplitsIntoTokensWithoutEmptyOnesAndIntoFieldsWithThem)
{
    const CString strList = L";a;;b,c";
    std::vector<std::wstring> tokens;
    int nPosition = 0;
    for (CString strToken; strToken = strList.Tokenize(L";,", nPosition), nPosition >= 0;)
        tokens.emplace_back(strToken.View());
    EXPECT_THAT(tokens, ElementsAre(L"a", L"b", L"c"));

    std::vector<std::wstring> fields;
    CString strField;
    while (AfxExtractSubString(strField, strList, fields.size(), L';'))
        fields.emplace_back(strField.View());
    EXPECT_THAT(fields, ElementsAre(L"", L"a", L"", L"b,c"));
    EXPECT_TRUE(strField.IsEmpty());
}

TEST(Text, EndsWhereASystemCallLeftItsTerminator)
{
    CString strText = L"a longer text";
    lstrcpyW(strText.GetBuffer(100), L"short");
    strText.ReleaseBuffer();
    EXPECT_TRUE(strText == CString(L"short"));
}

TEST(Collections, ArraysGrowWithZerosAndRefuseBadIndexes)
{
    CArray<int> numbers;
    numbers.Add(5);
    numbers.SetAtGrow(2, numbers[0]);
    numbers.InsertAt(4, numbers[0], 2);
    numbers.RemoveAt(0);
    numbers.Append(numbers);
    EXPECT_THAT(std::vector(numbers.begin(), numbers.end()), ElementsAre(0, 5, 0, 5, 5, 0, 5, 0, 5, 5));

    EXPECT_THROW(numbers[-1], CInvalidArgException);
    EXPECT_THROW(numbers[10], CInvalidArgException);
    EXPECT_THROW(numbers.RemoveAt(10), CInvalidArgException);
    EXPECT_THROW(numbers.RemoveAt(8, 3), CInvalidArgException);
    EXPECT_THROW(numbers.InsertAt(20, 1, -1), CInvalidArgException);
    EXPECT_THROW(numbers.SetAtGrow(INT_MAX, 1), CInvalidArgException);
    EXPECT_EQ(numbers.GetSize(), 10);
}

TEST(Collections, ListsKeepTheirPositionsWhileElementsComeAndGo)
{
    CList<int> numbers;
    EXPECT_THROW(numbers.RemoveHead(), CInvalidArgException);
    const POSITION posThree = numbers.AddTail(3);
    numbers.AddHead(1);
    numbers.InsertBefore(posThree, 2);
    numbers.InsertAfter(posThree, 4);
    EXPECT_EQ(numbers.FindIndex(2), posThree);
    EXPECT_EQ(numbers.FindIndex(4), nullptr);
    EXPECT_EQ(numbers.Find(3, posThree), nullptr);

    for (POSITION pos = numbers.GetHeadPosition(); pos;)
        if (const POSITION posHere = pos; numbers.GetNext(pos) % 2 == 0)
            numbers.RemoveAt(posHere);

    std::vector<int> backwards;
    for (POSITION pos = numbers.GetTailPosition(); pos;)
        backwards.push_back(numbers.GetPrev(pos));
    EXPECT_THAT(backwards, ElementsAre(3, 1));
    EXPECT_EQ(numbers.Find(3), posThree);
}

TEST(Collections, MapsCanBeEmptiedWhileTheyAreWalked)
{
    CMap<CString, LPCWSTR, int, int> numbers;
    for (int i = 1; i <= 100; ++i)
        numbers[CString::Formatted(L"Key%d", i)] = i;
    int nValue = 0;
    EXPECT_FALSE(numbers.Lookup(L"key7", nValue));
    EXPECT_TRUE(numbers.Lookup(L"Key7", nValue) && nValue == 7);

    int nSum = 0;
    for (POSITION pos = numbers.GetStartPosition(); pos; nSum += nValue)
    {
        CString strKey;
        numbers.GetNextAssoc(pos, strKey, nValue);
        numbers.RemoveKey(strKey);
    }
    EXPECT_EQ(nSum, 5050);
    EXPECT_TRUE(numbers.IsEmpty());
}

TEST(ExceptionBoundary, StopsEverythingAndReportsAllButWhatTheUserKnows)
{
    const ExpectedReports reports(Report::Exception);
    EXPECT_EQ(CatchAtBoundary("hook", -1, [] { return 3; }), 3);
    EXPECT_EQ(CatchAtBoundary("hook", -1, []() -> int { throw std::runtime_error("boom"); }), -1);
    CatchAtBoundary("timer", [] { throw 42; });
    CatchAtBoundary("dialog", AfxThrowUserException);
    EXPECT_THAT(reports.Texts(), ElementsAre("hook: boom", testing::StartsWith("timer")));
}
} // namespace
