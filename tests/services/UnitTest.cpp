/*
 * Checks measurements with units, their text form and angles. The tests convert and compare
 * quantities, add up small steps, and send values through formatting and parsing under different
 * decimal separators. Text depends on the user's locale setting, so the fixture fixes the
 * separator for the test and restores the former one afterwards. Many comparisons are exact on
 * purpose: rounding errors must not show.
 */
#include <OrvelCommon/KTAngle.h>
#include <OrvelCommon/KTUnit.h>
#include <support/Support.h>

using enum KTUnit::Type;

namespace
{

class Unit : public testing::Test
{
protected:
    // The member below is initialised before this body runs, so it holds the user's own separator
    // by the time the setting is replaced.
    Unit() { UseSeparator(L"."); }
    ~Unit() override { UseSeparator(m_strSeparator); }

    // This changes the user's setting in Windows, not just this process, so it has to be put back.
    static void UseSeparator(LPCWSTR psz) { ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, psz); }

    template <class... Options>
    static std::wstring Shown(KTUnit value, KTUnit::UnitId unit, Options... options)
    {
        CString text;
        value.Format(text, unit, options...);
        return text.GetString();
    }

private:
    const CString m_strSeparator = KTUnit::GetDecimalSeparator();
};

TEST_F(Unit, MeasuresConvertAndCompareAsQuantities)
{
    // All of these are one inch. The last is 300 units of 96/300 pixel each, and 300 × 0.32 = 96
    // pixels.
    for (const KTUnit inch : {KTUnit(25.4, Millimetres), KTUnit(2.54, Centimetres), KTUnit(72, Points),
                              KTUnit(6, Picas), KTUnit(96, Pixels), KTUnit(300, {Pixels, 96.0 / 300})})
    {
        KTUnit converted = inch;
        converted.Convert(Inches);
        EXPECT_EQ(converted.GetNumber(), 1.0);
        EXPECT_EQ(converted.GetUnit(), Inches);
        EXPECT_TRUE(inch == converted);
        EXPECT_TRUE(inch > KTUnit(25.39, Millimetres) && inch < KTUnit(73, Points));
    }

    // An angle has no length, so the conversion leaves both its number and its unit alone.
    KTUnit angle(45, Degrees);
    angle.Convert(Millimetres);
    EXPECT_EQ(angle.GetUnit(), Degrees);
    EXPECT_EQ(angle.GetNumber(), 45.0);
}

TEST_F(Unit, StepsDoNotDrift)
{
    // Adding 0.1 a thousand times in plain doubles ends slightly below 100, because 0.1 has no
    // exact binary form. The increments have to remove that error for the equalities below to
    // hold.
    KTUnit length, share(Percent);
    for (int n = 0; n < 1000; ++n)
    {
        length.Increment(Millimetres, 0.1);
        share.Increment(Percent, 0.1);
    }
    EXPECT_EQ(length.GetUnit(), Internal);
    EXPECT_EQ(length.GetValue(Millimetres), 100.0);
    EXPECT_EQ(share.GetNumber(), 100.0);
    for (int n = 0; n < 1000; ++n)
        share.Decrement(Percent, 0.1);
    EXPECT_EQ(share.GetNumber(), 0.0);
}

TEST_F(Unit, ShowsTheDecimalsThatAreNeededOrAskedFor)
{
    EXPECT_EQ(Shown(KTUnit(16777215, Internal), Internal), L"16777215");
    EXPECT_EQ(Shown(KTUnit(100, Internal), Percent), L"100%");
    EXPECT_EQ(Shown(KTUnit(0.5, Inches), Millimetres), L"12.7 mm");
    // The value rounds to zero and must not be shown as "-0".
    EXPECT_EQ(Shown(KTUnit(-0.001, Degrees), Degrees), L"0\u00B0");
    // With 2 and 2, 1.5 is padded to 1.50; with 0 and 0, 19.6 rounds to 20; with 3 and 1, 1.23456
    // becomes 1.235. The last flag says whether the unit is written.
    EXPECT_EQ(Shown(KTUnit(1.5, Points), Points, 2, 2, TRUE), L"1.50 pt");
    EXPECT_EQ(Shown(KTUnit(19.6, Points), Points, 0, 0, FALSE), L"20");
    EXPECT_EQ(Shown(KTUnit(1.23456, Points), Points, 3, 1, FALSE), L"1.235");
}

TEST_F(Unit, ReadsWhatItShowsWithAnySeparator)
{
    // A separator may have more than one character, so the parser has to match it as a whole.
    for (const LPCWSTR pszSeparator : {L".", L",", L"::"})
    {
        UseSeparator(pszSeparator);
        EXPECT_EQ(Shown(KTUnit(1.5, Number), Number), std::wstring(L"1") + pszSeparator + L"5");
        for (int nCode = 0; nCode <= Percent; ++nCode)
        {
            // A quarter is exact in binary and needs only two decimals, so the number must survive
            // the round trip unchanged, even in a unit scaled by 0.5.
            const KTUnit value(-1234.25, {nCode, 0.5});
            KTUnit read(value.GetUnit());
            EXPECT_TRUE(read.ParseUnits(Shown(value, value.GetUnit()).c_str())) << nCode;
            EXPECT_EQ(read.GetNumber(), value.GetNumber()) << nCode;
        }
    }
}

TEST_F(Unit, ReadsWhatPeopleTypeIntoItsOwnUnit)
{
    // A bare number is taken in the unit passed to the parser, so "2" is 2 cm and is stored as 20
    // mm. A unit in the text takes precedence: "1IN" gives 25.4.
    const std::pair<LPCWSTR, double> cases[] = {{L"2", 20},     {L" +.5 ", 5},    {L"3.", 30},
                                                {L"1IN", 25.4}, {L"-2\"", -50.8}, {L"72 pt", 25.4}};
    for (const auto& [pszText, dMillimetres] : cases)
    {
        KTUnit value(Millimetres);
        EXPECT_TRUE(value.ParseUnits(pszText, Centimetres)) << pszText;
        EXPECT_EQ(value.GetNumber(), dMillimetres) << pszText;
    }
}

TEST_F(Unit, RefusesOtherTextAndKeepsItsValue)
{
    // A number of 306 nines still fits in a double, whose limit is about 1.8e308, while 400 nines
    // do not. Neither may be accepted. Forms that C's number parsing takes, such as "nan", "1e3"
    // and "0x10", are refused too.
    const CString strOverflowing(L'9', 306), strEndless(L'9', 400);
    for (const LPCWSTR pszText :
         {L"", L"  ", L"mm", L"-", L".", L"nan", L"inf", L"-inf", L"1e3", L"0x10", L"+-1", L"1-2", L"1.2.3", L"1 2",
          L"5 mm x", L"5 miles", L"5%", strOverflowing.GetString(), strEndless.GetString()})
    {
        KTUnit value(7, Millimetres);
        EXPECT_FALSE(value.ParseUnits(pszText)) << pszText;
        EXPECT_EQ(value.GetNumber(), 7.0);
    }
    EXPECT_FALSE(KTUnit(Degrees).ParseUnits(L"5 mm"));
}

TEST(Angle, NormalisesAndHasExactDiagonals)
{
    // Angles count hundredths of a degree and are brought into 0 to 35999: 81000 less two full
    // turns of 36000 is 9000.
    for (const auto& [nGiven, nNormal] : {std::pair{-1, 35999}, {36000, 0}, {-72000, 0}, {81000, 9000}})
    {
        KTAngle angle(nGiven);
        angle.Normalise();
        EXPECT_EQ(angle.Get(), nNormal);
    }
    // The tangent of a rounded π/4 is not exactly 1 in floating point, so the diagonals must be
    // exact by other means.
    EXPECT_EQ(KTAngle(4500).Tan(), 1.0);
    EXPECT_EQ(KTAngle(13500).Tan(), -1.0);
    EXPECT_NEAR(KTAngle(-6000).Tan(), -std::sqrt(3.0), 1e-12);
}

} // namespace
