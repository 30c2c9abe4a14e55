#include "ValueForm.h"

#include <OrvelUI/controls/values/GAXBuddy.h>
#include <OrvelUI/controls/values/GAXCtrl.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{
TEST(IntegerModel, StepsLookOnlyAtTheBoundThatTheyMoveTowards)
{
    // Starting at 50 above the range 10 to 20, one step up checks the maximum and lands on 20,
    // while three steps down check only the minimum and give 47. Zero steps leave 50 alone.
    const struct
    {
        bool bRange;
        int nStart;
        long long nSteps;
        int nExpected;
    } cases[] = {{true, 5, 1, 6},
                 {true, 50, 1, 20},
                 {true, 50, -3, 47},
                 {true, 50, 0, 50},
                 {true, 15, 100, 20},
                 {true, 15, -100, 10},
                 {false, 15, 9, 24},
                 {false, INT_MAX, 1, INT_MAX},
                 {false, 0, -4000000000, INT_MIN}};
    for (const auto& [bRange, nStart, nSteps, nExpected] : cases)
    {
        GAXCtrl model;
        // The start value is taken as it is, even outside the range. The second call drops the
        // range again, which is why 15 and 9 steps can reach 24; after that only the limits of int
        // hold.
        model.Initialise(10, 20, nStart);
        if (!bRange)
            model.Initialise(nStart);
        // The count is a long long, so 4000000000 can be negated and must saturate at INT_MIN
        // instead of wrapping.
        nSteps < 0 ? model.Decrement(-nSteps) : model.Increment(nSteps);

        int nValue;
        model.GetValue(nValue);
        EXPECT_EQ(nValue, nExpected) << nStart << " by " << nSteps;
    }
}

TEST(IntegerModel, OnlySettingTheValueClampsAndOfCrossedBoundsTheMaximumWins)
{
    GAXCtrl model;
    int nValue;
    model.SetValue(5);
    // The lower bound comes first, whatever the method's name suggests. The stored 5 stays until
    // the next SetValue raises it to 10.
    model.SetMaxMin(10, 20);
    model.GetValue(nValue);
    EXPECT_EQ(nValue, 5);
    model.SetValue(5);
    model.GetValue(nValue);
    EXPECT_EQ(nValue, 10);

    // Crossed bounds break a contract, so a report is expected here. With 9 and 3, a value of 5
    // ends at 3, because the maximum has the last word.
    const ExpectedReports reports(Report::Contract);
    model.Initialise(9, 3, 0);
    model.SetValue(5);
    model.GetValue(nValue);
    EXPECT_EQ(nValue, 3);
}

/// Reports back whatever it is shown, as an edit does.
struct Member : GAXBuddiableControl
{
    Member(double dLow, double dHigh) : dMin(dLow), dMax(dHigh) {}

    // The value is stored while the argument is built, so RequestValue() already gives the new
    // number if the controller asks during the report.
    void Enter(double dNew) { ReportToController(KTUnit(dValue = dNew, KTUnit::Internal)); }

    // This report arrives while the controller is still handing out a value. It must not count as
    // a new change, or the members would go on updating each other.
    void UpdateValueFromController(KTUnit value) override
    {
        shown.push_back(value.GetNumber());
        Enter(value.GetNumber());
    }
    bool GetMinValue(KTUnit& minimum) const override { return minimum.SetNumber(dMin), true; }
    bool GetMaxValue(KTUnit& maximum) const override { return maximum.SetNumber(dMax), true; }
    int GetGracePeriod() const override { return nGracePeriod; }
    KTUnit RequestValue() const override { return KTUnit(dValue, KTUnit::Internal); }

    using GAXBuddiableControl::m_pController;
    double dMin, dMax, dValue = 0;
    // Zero has a value outside the range corrected at once; otherwise the correction waits for
    // this period to end.
    int nGracePeriod = 0;
    std::vector<double> shown;
};

class BuddyGroup : public ValueFormTest
{
protected:
    BuddyGroup()
    {
        // The common range is the overlap of 0 to 100 and 10 to 200, so 10 to 100.
        controller.AddControl(&a);
        controller.AddControl(&b);
    }

    int Changes() const { return log.Count(WM_BUDDYVALUECHANGED); }

    Member a{0, 100};
    Member b{10, 200};
    // Declared after the members and therefore destroyed before them, so each test also ends with
    // members that outlive their controller.
    GAXBuddyController controller{&form};
};

TEST_F(BuddyGroup, TheSourceIsSparedUnlessItsValueIsCorrectedToTheCommonRange)
{
    // 50 is in range and goes to b alone. 5 becomes 10 and 150 becomes 100, and a correction is
    // shown to the source as well. The last change names no source, so both members get 30.
    a.Enter(50);
    a.Enter(5);
    b.Enter(150);
    controller.ValueChanged(KTUnit(30, KTUnit::Internal), nullptr);
    EXPECT_THAT(a.shown, ElementsAre(10, 100, 30));
    EXPECT_THAT(b.shown, ElementsAre(50, 10, 100, 30));
    EXPECT_EQ(Changes(), 4);
}

TEST_F(BuddyGroup, RangesThatDoNotMeetAreNoRange)
{
    const ExpectedReports reports(Report::Contract);
    // The overlap would run from 120 to 100. Such a range is not applied at all, so 500 reaches b
    // unchanged.
    b.dMin = 120;
    a.Enter(500);
    EXPECT_THAT(b.shown, ElementsAre(500));
}

TEST_F(BuddyGroup, AfterAGracePeriodTheValueIsReadAgain)
{
    a.nGracePeriod = 20;
    a.Enter(5);
    EXPECT_EQ(Changes(), 0);
    user.WaitUntil([&] { return Changes() == 1; });

    // 4 starts a new wait. The 42 is then stored without a report, so b can only receive it if the
    // controller asks a for its value when the time is up. As 42 is in range, a is not shown it.
    a.Enter(4);
    a.dValue = 42;
    user.WaitUntil([&] { return Changes() == 2; });
    EXPECT_THAT(a.shown, ElementsAre(10));
    EXPECT_THAT(b.shown, ElementsAre(10, 42));
}

TEST_F(BuddyGroup, AGoodValueOrTheLossOfTheControlEndsAGracePeriod)
{
    a.nGracePeriod = 20;
    a.Enter(5);
    // The good value replaces the pending 5, so a sees 60 and no later correction to 10.
    b.Enter(60);
    user.Linger(100ms);
    {
        Member brief(0, 100);
        brief.nGracePeriod = 20;
        controller.AddControl(&brief);
        // The control dies with its period still running, and the timer must not reach it
        // afterwards.
        brief.Enter(5);
    }
    user.Linger(100ms);
    EXPECT_THAT(a.shown, ElementsAre(60));
    EXPECT_EQ(Changes(), 1);
}

TEST_F(BuddyGroup, MembershipEndsByRemovalOrWithTheController)
{
    EXPECT_FALSE(controller.AddControl(&a));
    EXPECT_TRUE(controller.RemoveControl(&a));
    EXPECT_FALSE(controller.RemoveControl(&a));
    EXPECT_EQ(a.m_pController, nullptr);

    // The temporary controller ends with this statement and has to clear the pointer in its
    // member.
    GAXBuddyController().AddControl(&a);
    EXPECT_EQ(a.m_pController, nullptr);
}

TEST_F(BuddyGroup, ACopyOrAControlThatOnlyPointsHereLeavesNoTraceWhenDestroyed)
{
    // Each waits out a grace period when it dies, and must not be read when the timer fires.
    const std::function<std::unique_ptr<Member>()> makers[] = {[&] { return std::make_unique<Member>(a); },
                                                               [&] {
                                                                   auto pLoose = std::make_unique<Member>(0, 100);
                                                                   // This sets the pointer without joining the group,
                                                                   // so the controller's list does not hold this
                                                                   // control.
                                                                   pLoose->SetController(&controller);
                                                                   return pLoose;
                                                               }};
    for (const auto& make : makers)
    {
        std::unique_ptr<Member> pOther = make();
        pOther->nGracePeriod = 20;
        // 500 is outside the common range, so the report starts a grace period instead of changing
        // the value.
        pOther->Enter(500);
        pOther.reset();
        user.Linger(100ms);
        EXPECT_TRUE(a.shown.empty());
        EXPECT_EQ(Changes(), 0);
    }
    // The refusal proves that a is still a member: the end of its copy did not take it out.
    EXPECT_FALSE(controller.AddControl(&a));
}

TEST_F(BuddyGroup, ACopyOrALooseControlThatOutlivesItsControllerReportsNoMore)
{
    // The next controller takes the same place in memory, where a report would reach its group.
    std::optional<GAXBuddyController> group(std::in_place, &form);
    Member member(0, 100), loose(0, 100);
    group->AddControl(&member);
    loose.SetController(&*group);
    Member copy(member);

    // The old controller is destroyed and a new one built in the same storage. A pointer left in
    // copy or loose would look valid and deliver 50 or 60 to newcomer.
    group.emplace(&form);
    Member newcomer(0, 100);
    group->AddControl(&newcomer);
    copy.Enter(50);
    loose.Enter(60);
    EXPECT_TRUE(newcomer.shown.empty());
    EXPECT_EQ(Changes(), 0);
}

TEST_F(BuddyGroup, AMemberMayOutliveOrDeleteItsController)
{
    auto pGroup = std::make_unique<GAXBuddyController>(&form);
    Member first(0, 100), second(0, 100);
    pGroup->AddControl(&first);
    pGroup->AddControl(&second);
    std::optional<Member> copy(first);

    // Deletes the controller from inside its own update, while it is still walking through the
    // members.
    struct Closing : Member
    {
        using Member::Member;
        void UpdateValueFromController(KTUnit) override { pClosed->reset(); }
        std::unique_ptr<GAXBuddyController>* pClosed = nullptr;
    } closing(0, 100);
    closing.pClosed = &pGroup;
    pGroup->AddControl(&closing);

    // Members are told in the order they joined: second gets 50, then closing deletes the
    // controller. Nothing may touch it after that, so the form hears of no change.
    first.Enter(50);
    EXPECT_EQ(pGroup, nullptr);
    EXPECT_THAT(second.shown, ElementsAre(50));
    EXPECT_EQ(Changes(), 0);
    // The copy pointed to the deleted controller and must not try to leave it.
    copy.reset();
}

TEST_F(BuddyGroup, AControlBelongsToTheGroupThatItJoinedLastAndLeavesItWhenDestroyed)
{
    GAXBuddyController first, second;
    std::optional<Member> member(std::in_place, 0, 10);
    first.AddControl(&*member);
    second.AddControl(&*member);
    // Joining second already took the control out of first, so there is nothing to remove, and
    // first can take it back.
    EXPECT_FALSE(first.RemoveControl(&*member));
    EXPECT_TRUE(first.AddControl(&*member));

    // Its successor has the same address, and would be refused by a group that still held it.
    member.emplace(0, 10);
    EXPECT_TRUE(first.AddControl(&*member));
    EXPECT_TRUE(second.AddControl(&*member));
}
} // namespace
