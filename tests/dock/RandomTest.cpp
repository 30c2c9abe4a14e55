// Thousands of things that a user or a host might do, in a fixed random order. No pane may ever be lost.

#include "DockFixture.h"

#include <OrvelUI/foundation/AnimatedWindow.h>

#include <random>

namespace
{
using Kernel::CPropertyNode;

constexpr int kPanes = 10;
constexpr int kSteps = 300;

// The parameter is the seed, and the choices all draw on m_random, so a failing seed and step can
// be run again. Adding or removing a draw changes everything that follows it.
class DockRandom : public DockTest, public testing::WithParamInterface<unsigned>
{
protected:
    DockRandom()
    {
        farm.SetFlyoutStyle(AW_NOANIMATION);
        for (int i = 0; i < kPanes; ++i)
        {
            const wchar_t title[] = {static_cast<wchar_t>(L'A' + i), 0};
            m_panes.push_back(&NewPane(title, {40 + 10 * i, 30 + 15 * i}, {150, 180}, {300, 300}));
            AddShed(AnyEdge(), {m_panes.back()}, i % 4 == 0 ? farm.FactoryCreateAccordionShed() : nullptr);
        }
    }

    /// Does one thing, and answers its name.
    const char* Step()
    {
        // Drawn before the action is chosen, so it uses up a random number even in steps that
        // ignore it.
        Pane& pane = AnyPane();
        const std::pair<const char*, std::function<void()>> actions[] = {
            {"drop on a tab", [&] { Drop(AnyPane(), HitTabStrip); }},
            {"drop on a shed", [&] { DropOnShed(*pane.GetShed()); }},
            {"drop in a gap", [&] { DropInGap(*pane.GetShed()->GetParentPaddock()); }},
            {"drop at an edge", [&] { DropInGap(RootAt(AnyEdge())); }},
            {"drop in free space", [&] { DropInNewFrame(); }},
            {"float or dock", [&] { pane.Float(!pane.IsFloating()); }},
            {"hide or show", [&] { pane.SetVisible(Below(3) != 0, true); }},
            {"bring to the front", [&] { pane.IsVisible() ? pane.BringToFront() : pane.SetVisible(true, true); }},
            {"collapse or expand", [&] { Toggle(*pane.GetShed()); }},
            {"minimise or restore", [&] { farm.Minimize(&FieldAt(AnyEdge()), Below(2) == 0); }},
            {"fly out", [&] { FlyOut(FieldAt(AnyEdge())); }},
            {"resize",
             [&] {
                 host.SetClientSize({300 + Below(700), 200 + Below(600)});
             }},
            {"save and load", [&] { Below(2) == 0 ? SaveAndLoad() : LoadAnEarlierLayout(); }},
        };
        const auto& [pszName, action] = actions[Below(static_cast<int>(std::size(actions)))];
        action();
        farm.CleanUp();
        LayOut();
        return pszName;
    }

    // A failed ASSERT leaves this function alone and not its callers, so the test's loop has to
    // ask HasFailure after each step.
    void ExpectEachPaneInOnePlace()
    {
        farm.Validate();
        DockCollectAll all;
        farm.Traverse(all);
        for (Pane* pPane : m_panes)
        {
            // A shed counts if it holds the pane exactly once, so a pane listed twice in one shed
            // fails just like one found in two sheds or in none.
            const auto holds = [&](Shed* pShed) { return std::ranges::count(pShed->GetPanesHere(), pPane) == 1; };
            ASSERT_EQ(std::ranges::count_if(all.m_sheds, holds), 1) << pPane->GetId();
            ASSERT_TRUE(::IsWindow(*pPane));

            const Shed& shed = *pPane->GetShed();
            ASSERT_TRUE(!pPane->IsVisible() || (shed.GetFrontPane() && shed.GetFrontPane()->IsVisible()));

            // Where the minimums do not fit side by side, a shed may be left without width until there is room again.
            const bool bHasRoom = !pPane->IsMinimize() && !shed.GetRect().IsRectEmpty();
            ASSERT_TRUE(!pPane->IsVisible() || !bHasRoom || shed.IsWindowVisible()) << pPane->GetId();
        }
    }

private:
    // Answers 0 to nLimit - 1; nLimit must be above zero, since it is the divisor.
    int Below(int nLimit) { return static_cast<int>(m_random() % static_cast<unsigned>(nLimit)); }
    // Relies on the four edges having consecutive values from EdgeLeft on.
    FieldEdge AnyEdge() { return EdgeLeft + Below(4); }
    Pane& AnyPane() { return *m_panes[Below(kPanes)]; }

    /// What a user can take hold of: a tab, a band, or the whole of a floating frame.
    DragSource& AnySource()
    {
        Pane& pane = AnyPane();
        if (Below(2) == 0)
            return pane;
        return pane.IsFloating() ? static_cast<DragSource&>(*pane.GetField()->GetRootPaddock()) : *pane.GetShed();
    }

    void Drop(DragTarget& target, int nCode)
    {
        DragSource& source = AnySource();
        // The targets passed in are panes, sheds and paddocks, which are drag sources too, so the
        // cast succeeds. It gives access to the field, to leave out a frame dropped into itself.
        const auto* pNode = dynamic_cast<DragSource*>(&target);
        const bool bOntoItself = source.IsDragFrame() && pNode->GetField() == source.GetField();
        if (!bOntoItself && target.CanAcceptDrop(nCode, source))
            target.AcceptDrop(nCode, source);
    }

    void DropOnShed(Shed& shed) { Drop(shed, shed.GetField()->IsFloating() ? EdgeNone : EdgeNone + Below(6)); }
    void DropInGap(Paddock& paddock)
    {
        // With two visible children the codes are -1, 0 and 1. A field that is minimised gets -1
        // alone.
        const bool bLaidOut = !paddock.GetField()->IsMinimize();
        Drop(paddock, bLaidOut ? Below(paddock.GetVisibleChildCount() + 1) - 1 : -1);
    }

    void DropInNewFrame()
    {
        DragSource& source = AnySource();
        // No target is asked here whether it accepts the drop: whatever was taken hold of, even a
        // whole frame, goes into the new frame's root.
        Frame& frame = *farm.FactoryCreateFrame();
        ASSERT_TRUE(frame.Create(CRect(CPoint{Below(900), Below(700)}, CSize(200, 240))));
        source.CloneIntoPaddock(*frame.GetField()->GetRootPaddock(), nullptr, nullptr);
    }

    static void Toggle(Shed& shed)
    {
        if (shed.IsVisible())
            shed.IsExpanded() ? shed.Collapse() : shed.Expand();
    }

    void FlyOut(Field& field)
    {
        if (!field.IsMinimize() || field.GetHeight() == 0)
            return;
        farm.AutoFlyout(&field, true);
        // Checked while the flyout is open, because the test's own check comes after it has gone.
        ExpectEachPaneInOnePlace();
        Below(2) == 0 ? farm.HideFlyout() : farm.RedockFlyout();
        user.WaitUntil([&] { return Arrangement().find("flyout") == std::string::npos; });
    }

    void LoadAfresh(CPropertyNode& layout)
    {
        // With the farm emptied first, nothing of the old arrangement can help the load.
        farm.DestroyAll();
        farm.CleanUp();
        ASSERT_TRUE(farm.SetProperties(&layout));
    }

    /// The first load may change numbers: it gives the panes of a shed one best size, and raises frames to their
    /// minimum.
    void SaveAndLoad()
    {
        const std::string arrangement = Arrangement();
        m_pEarlier = SavedLayout();
        LoadAfresh(*m_pEarlier);
        ASSERT_EQ(Arrangement(), arrangement);

        // After one load the numbers must stay put: loading and saving again has to give an equal
        // tree, not just the same arrangement.
        const Layout pLoaded = SavedLayout();
        LoadAfresh(*pLoaded);
        ASSERT_TRUE(*SavedLayout() == *pLoaded);
    }

    // Unlike SaveAndLoad, this loads on top of the present arrangement, whose panes may have moved
    // since the layout was taken. Before the first save it does nothing.
    void LoadAnEarlierLayout() { ASSERT_TRUE(!m_pEarlier || farm.SetProperties(m_pEarlier.get())); }

    // Initialised before the constructor's body runs, which already draws edges from it.
    std::mt19937 m_random{GetParam()};
    std::vector<Pane*> m_panes;
    Layout m_pEarlier;
};

TEST_P(DockRandom, NoPaneIsEverLost)
{
    for (int nStep = 0; nStep < kSteps; ++nStep)
    {
        const std::string before = Arrangement();
        const char* pszAction = Step();
        ExpectEachPaneInOnePlace();
        ASSERT_FALSE(HasFailure()) << "step " << nStep << ", " << pszAction << "\nfrom " << before << "\nto   "
                                   << Arrangement();
    }
}

// Seeds 0 to 7 with 300 steps each make 2400 steps.
INSTANTIATE_TEST_SUITE_P(Seeds, DockRandom, testing::Range(0u, 8u));
} // namespace
