/*
 * Checks the value logic of GAXUnitCtrl without a window, through a subclass that records the
 * calls to Update. Tables of cases cover range, modulo and stepping, and the later tests cover
 * units, copying and when an update is due.
 */
#include <support/Support.h>

#include <OrvelUI/controls/units/GAXUnitCtrl.h>

namespace
{
// Keeps the bNotify flag of each Update in order, so a test can tell how often the control wanted
// to be shown and whether the parent was to hear of it.
struct Model final : GAXUnitCtrl
{
    void Update(BOOL, bool bNotify) override { updates.push_back(bNotify); }
    bool IsWrap() const override { return bWrap; }

    double Number() const { return m_value.GetNumber(); }
    std::wstring Text() const { return Format(m_value).GetString(); }

    std::vector<bool> updates;
    bool bWrap = false;
};

KTUnit Plain(double dNumber)
{
    return {dNumber, KTUnit::Internal};
}

// With modulo, 370 in 0 to 360 is stored as 10 and -10 as 350. Both ends are the same point then:
// 360 is stored as 0, or 0 as 360 if bToMax is set. An empty span of 5 to 5 gives 5, and bounds
// given as 10 and 2 still hold 1 to 2.
TEST(UnitModel, StoresValuesClampedOrWrapped)
{
    const struct
    {
        double dMin, dMax;
        bool bModulo, bToMax;
        double dGiven, dStored;
    } cases[] = {{0, 360, false, false, 370, 360}, {0, 360, false, false, -5, 0}, {0, 360, true, false, 370, 10},
                 {0, 360, true, false, -10, 350},  {0, 360, true, false, 360, 0}, {0, 360, true, true, 0, 360},
                 {5, 5, true, false, 9, 5},        {10, 2, false, false, 1, 2}};
    for (const auto& c : cases)
    {
        Model model;
        model.SetRange(Plain(c.dMin), Plain(c.dMax));
        model.SetModulo(c.bModulo, c.bToMax);
        model.SetValue(Plain(c.dGiven), true);
        EXPECT_EQ(model.Number(), c.dStored) << c.dGiven;
    }
}

// Wrapping from an end lands one step beyond the far end, whatever the count: 4 steps up from 10
// give 1, and 4 down from 0 give 9.
TEST(UnitModel, StepsStopOrWrapAtTheEnds)
{
    const struct
    {
        bool bWrap;
        double dFrom;
        int nSteps;
        double dTo;
    } cases[] = {{false, 2, 3, 5}, {false, 8, 5, 10}, {false, 1, -3, 0}, {true, 10, 4, 1}, {true, 0, -4, 9}};
    for (const auto& c : cases)
    {
        Model model;
        model.bWrap = c.bWrap;
        model.Initialise(Plain(0), Plain(10), Plain(c.dFrom), KTUnit::Internal);
        c.nSteps > 0 ? model.Increment(c.nSteps) : model.Decrement(-c.nSteps);
        EXPECT_EQ(model.Number(), c.dTo) << c.dFrom;
    }
}

TEST(UnitModel, KeepsMeasuresInTheInternalUnitAndStepsAndShowsThemInTheOutputUnit)
{
    Model model;
    model.Initialise(0.5, KTUnit(0, KTUnit::Inches), KTUnit(3, KTUnit::Inches), KTUnit(25.4, KTUnit::Millimetres),
                     KTUnit::Inches);
    // Starts at 25.4 mm, which is 1 in, and adds two steps of 0.5 in.
    model.Increment(2);
    EXPECT_DOUBLE_EQ(model.Number(), 2 * 914400.0);
    EXPECT_EQ(model.Text(), L"2 in");
    EXPECT_TRUE(model.ValueInRange(KTUnit(7, KTUnit::Centimetres)));
    EXPECT_FALSE(model.ValueInRange(KTUnit(8, KTUnit::Centimetres)));

    model.SetPrecision(2, -1);
    Model copy;
    copy.Copy(&model);
    EXPECT_EQ(copy.Text(), L"2.00 in");
    EXPECT_TRUE(copy.updates.empty());

    // Initialising with a unit alone lifts the range: 8 cm was outside 3 in, or 7.62 cm, and now
    // passes.
    copy.Initialise(KTUnit::Points);
    EXPECT_TRUE(copy.ValueInRange(KTUnit(8, KTUnit::Centimetres)));
}

TEST(UnitModel, ShowsOnlyChangesButEveryStep)
{
    Model model;
    model.SetValue(Plain(0), true);
    model.SetOutputUnitType(KTUnit::Internal, TRUE);
    model.SetOutputUnitType(KTUnit::Points, FALSE);
    model.SetRange(Plain(5), Plain(9));
    // The value was 0 already, the first unit was the current one, the second call asked for no
    // update, and a new range leaves a value outside it alone until the next change.
    EXPECT_TRUE(model.updates.empty());
    EXPECT_EQ(model.Number(), 0);

    model.SetValue(Plain(6), false);
    // A step of nothing still updates with notification, unlike setting an equal value.
    model.Increment(0);
    model.SetOutputUnitType(KTUnit::Inches, TRUE);
    EXPECT_EQ(model.updates, (std::vector{false, true, true}));

    const ExpectedReports reports(Report::Contract);
    // Bounds in the wrong order are a contract violation here, so a report is expected.
    model.Initialise(Plain(9), Plain(5), Plain(7), KTUnit::Internal);
}
} // namespace
