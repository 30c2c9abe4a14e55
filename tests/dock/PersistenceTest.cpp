/*
 * Saves dock arrangements into a property tree, loads them back and compares the result with the
 * arrangement written as text. A test places panes in sheds, takes a layout, disturbs the farm or
 * edits the tree, and then calls Load. Load cleans up and lays out afterwards, so rectangles and
 * borders can be checked straight away. Several tests load more than once, and each round then
 * starts from what the round before left behind.
 */
#include "DockFixture.h"

#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using Kernel::CPropertyNode;

class DockPersistence : public DockTest
{
protected:
    // CleanUp and LayOut run after a refused layout too, so a test can compare the arrangement in
    // either case.
    bool Load(CPropertyNode& layout)
    {
        const bool bLoaded = farm.SetProperties(&layout);
        farm.CleanUp();
        LayOut();
        return bLoaded;
    }

    // Follows the first child at each level without checking it, so the first field must hold a
    // shed. The result can be written through although the layout comes in as const; the damages
    // below rely on that.
    static CPropertyNode& FirstShedOf(const CPropertyNode& layout)
    {
        return *layout.GetChild(L"field")->GetChild(L"paddock")->GetChild(L"shed");
    }

    static void AddEntry(IClassProperty& shed, const Pane& pane, LPCWSTR pszFlag)
    {
        IClassProperty& entry = *shed.CreateChild(L"pane");
        entry.SetProperty(L"id", pane.GetId());
        entry.SetProperty(pszFlag, 1);
    }

    TestPane& a = NewPane(L"A");
    TestPane& b = NewPane(L"B");
    TestPane& c = NewPane(L"C");
    TestPane& d = NewPane(L"D");
};

// Keys and values are spelt out, so a changed one shows up here even if saving and loading still
// agree with each other.
TEST_F(DockPersistence, TheStoredFormIsFixed)
{
    AddShed(EdgeLeft, {&a, &b});
    b.Float(true);
    LayOut();
    const Layout pLayout = SavedLayout();

    using Values = CPropertyNode::Values;
    const CPropertyNode& shed = FirstShedOf(*pLayout);
    EXPECT_EQ(pLayout->GetValues(), (Values{{L"Version", 1}}));
    EXPECT_EQ(pLayout->GetChildren(L"field").size(), 4u);
    EXPECT_EQ(pLayout->GetChild(L"field")->GetValues(), (Values{{L"edge", 4097}, {L"size", 200}}));
    EXPECT_EQ(pLayout->GetChild(L"field")->GetChild(L"paddock")->GetValues(), (Values{{L"vertical", 1}}));
    EXPECT_EQ(shed.GetValues(), (Values{{L"size", 600.0}, {L"expand", 1}}));
    EXPECT_EQ(shed.GetNodes()[0]->GetValues(), (Values{{L"id", 1},
                                                       {L"front", 1},
                                                       {L"visible", 1},
                                                       {L"Min", CSize(60, 40)},
                                                       {L"Best", CSize(150, 150)},
                                                       {L"Dream", CSize(300, 300)},
                                                       {L"ACO", -1}}));
    // A ghost marks a place, so its entry has an id and the flag but none of the sizes.
    EXPECT_EQ(shed.GetNodes()[1]->GetValues(), (Values{{L"id", 2}, {L"ghost", 1}}));
    EXPECT_EQ(pLayout->GetChild(L"floating")->GetChild(L"field")->GetValues(),
              (Values{{L"pos", b.GetParentFrame()->GetWindowRect()}, {L"size", 200}}));
}

TEST_F(DockPersistence, AnArrangementReturnsWithLiveWindowsAndFloatingPanesRedock)
{
    // One round lets the layout leave values out and resets them on loading, the other writes them
    // all. AddShed gathers the panes again for the second round.
    for (const bool bResets : {true, false})
    {
        AddShed(EdgeLeft, {&a, &b, &c});
        Shed& collapsed = AddShed(EdgeLeft, {&d}, farm.FactoryCreateAccordionShed());
        farm.CleanUp();
        LayOut();
        collapsed.Collapse();
        const double dOpened = collapsed.GetOpenedSize();
        a.Float(true);
        c.SetVisible(false, true);
        FieldAt(EdgeLeft).SetHeight(260, true);
        LayOut();
        const CRect frame = a.GetParentFrame()->GetWindowRect();

        CPropertyNode layout;
        layout.SetWritesAllValues(!bResets);
        layout.SetResetsMissingValues(bResets);
        farm.GetProperties(&layout);

        // The right field is read after the left one, which holds A's ghost.
        c.SetVisible(true, true);
        AddShed(EdgeRight, {&a, &b, &c, &d});
        // The saved thickness was 260; with 100 here, the border checked below can come from the
        // layout alone.
        FieldAt(EdgeLeft).SetHeight(100, true);

        ASSERT_TRUE(Load(layout));
        // In this notation ~ marks a ghost, * the front pane, - a hidden one and _ a collapsed
        // shed. A stands twice: as a ghost in its old shed and as the pane in the frame.
        EXPECT_EQ(Arrangement(), "left[(~A B* -C) _(D*)] floating[(A*)]");
        EXPECT_EQ(farm.GetBorders(), CRect(260, 0, 0, 0));
        EXPECT_EQ(a.GetParentFrame()->GetWindowRect(), frame);
        EXPECT_EQ(d.GetShed()->GetOpenedSize(), dOpened);
        EXPECT_NE(dynamic_cast<AccordionShed*>(d.GetShed()), nullptr);
        EXPECT_TRUE(a.IsWindowVisible() && b.IsWindowVisible() && ::IsWindow(c) && !c.IsWindowVisible());

        // Docking swaps the two: A takes its ghost's place and comes to the front, and the frame
        // keeps a ghost.
        a.Float(false);
        EXPECT_EQ(Arrangement(), "left[(A* B -C) _(D*)] floating[(~A)]");
    }
}

TEST_F(DockPersistence, AnOpenFlyoutComesBackAsAnOrdinaryFloatingFrame)
{
    AddShed(EdgeTop, {&a});
    AddShed(EdgeTop, {&b});
    farm.Minimize(&FieldAt(EdgeTop), true);
    farm.AutoFlyout(&FieldAt(EdgeTop), true);

    ASSERT_TRUE(Load(*SavedLayout()));
    user.WaitUntil([&] { return Arrangement() == "floating[(A* B)]"; }); // two sheds would hide each other
    EXPECT_EQ(a.GetField()->GetEdge(), EdgeNone);
    EXPECT_EQ(a.GetShed()->GetRect(), a.GetField()->GetClientRect());
}

TEST_F(DockPersistence, AFrameFromAMonitorThatHasGoneComesBackWithinReach)
{
    AddShed(EdgeLeft, {&a});
    a.Float(true);
    LayOut();
    const Layout pLayout = SavedLayout();

    // Each corner puts the frame far off one side: from x = -3000 it ends at -2800, left of the
    // screen.
    for (const CPoint corner : {CPoint(3000, 200), CPoint(-3000, 200), CPoint(200, 3000), CPoint(200, -3000)})
    {
        pLayout->GetChild(L"floating")->GetChild(L"field")->SetProperty(L"pos", CRect(corner, CSize(200, 240)));
        ASSERT_TRUE(Load(*pLayout));

        // The band between its left end and the menu button is where a user can take hold of the
        // frame. It has to be in screen coordinates before it is cut with the desktop.
        CRect band = a.GetShed()->GetTabsRect();
        band.right = a.GetShed()->GetMenuBtnRect().left;
        a.GetShed()->ClientToScreen(&band);
        const CRect inReach = band & ScreenRectOf(::GetDesktopWindow());
        EXPECT_TRUE(inReach.Width() >= 16 && inReach.Height() >= 16) << corner.x << ", " << corner.y;
    }
}

TEST_F(DockPersistence, ALayoutWithOtherFieldsLeavesOneAtEachEdge)
{
    // The only entry goes to the first field, which is the left one here.
    AddShed(EdgeTop, {&a});
    CPropertyNode layout;
    layout.SetWritesAllValues(true);
    FieldAt(EdgeTop).GetProperties(layout.CreateChild(L"field"));
    farm.DestroyAll();

    ASSERT_TRUE(Load(layout));
    // The entry names the top edge, so the field that read it ends up there, 200 thick, and the
    // left edge still needs a field with a vertical root.
    EXPECT_EQ(farm.GetBorders(), CRect(0, 200, 0, 0));
    ASSERT_NE(farm.GetField(EdgeLeft), nullptr);
    EXPECT_TRUE(RootAt(EdgeLeft).IsVert());
}

TEST_F(DockPersistence, AFieldStoredWithoutAThicknessCanBeOpened)
{
    AddShed(EdgeLeft, {&a});
    const Layout pLayout = SavedLayout();
    for (const LPCWSTR pszKey : {L"size", L"savedheight", L"stdheight"})
        pLayout->GetChild(L"field")->SetProperty(pszKey, 0);

    ASSERT_TRUE(Load(*pLayout));
    // With all the stored thicknesses at zero, nothing in the layout says how far to open, yet a
    // click must not leave the field at zero.
    user.Click(GripperOf(FieldAt(EdgeLeft)));
    EXPECT_EQ(farm.GetBorders().left, 220);
    EXPECT_TRUE(a.IsWindowVisible());
}

TEST_F(DockPersistence, AFieldShutOnAScreenOfAnotherResolutionComesBackShut)
{
    AddShed(EdgeLeft, {&a});
    FieldAt(EdgeLeft).SetHeight(240, true);
    // The click that ends the first round leaves the field open for the second to shut.
    for (const auto& [nSavedAt, nLoadedAt] : {std::pair(144, 96), std::pair(96, 144)})
    {
        GAXUtil::SetScreenDpi(nSavedAt);
        farm.Minimize(&FieldAt(EdgeLeft), true);
        const Layout pLayout = SavedLayout();

        GAXUtil::SetScreenDpi(nLoadedAt);
        ASSERT_TRUE(Load(*pLayout));
        EXPECT_TRUE(FieldAt(EdgeLeft).IsMinimize()) << "saved at " << nSavedAt << " DPI";
        user.Click(GripperOf(FieldAt(EdgeLeft)));
        // The thickness is not scaled with the resolution, which would give 160 in the first round
        // and 360 in the second.
        EXPECT_EQ(farm.GetBorders().left, 240);
    }
}

TEST_F(DockPersistence, WhatCannotBeLoadedIsReported)
{
    AddShed(EdgeLeft, {&a});
    AddShed(EdgeRight, {&b});
    b.Float(true);
    const Layout pLayout = SavedLayout();
    const std::string before = Arrangement();

    pLayout->SetProperty(L"Version", 2);
    EXPECT_FALSE(Load(*pLayout));
    pLayout->RemoveProperty(L"Version");
    EXPECT_FALSE(Load(*pLayout));

    CPropertyNode withoutPaddock;
    withoutPaddock.CreateChild(L"field");
    EXPECT_FALSE(Load(withoutPaddock));
    EXPECT_EQ(Arrangement(), before);

    // The pane of the missing frame takes the place of its ghost.
    pLayout->SetProperty(L"Version", 1);
    farm.DestroyAll();
    farm.framesFail = true;
    // False does not mean here that nothing was loaded: B gets no frame, but A's shed is in place
    // and B docks where its ghost was.
    EXPECT_FALSE(Load(*pLayout));
    EXPECT_EQ(Arrangement(), "left[(A*)] right[(B*)]");
    EXPECT_TRUE(b.IsWindowVisible());
}

TEST_F(DockPersistence, DamagedEntriesLoseNoPane)
{
    AddShed(EdgeLeft, {&a, &b});
    AddShed(EdgeLeft, {&c});
    const auto paddockOf = [](CPropertyNode& layout) { return layout.GetChild(L"field")->GetChild(L"paddock"); };

    // Node 1 of the paddock is C's shed, and node 1 of the first shed is B's entry. One false
    // ghost comes after the real pane and one before it, so the loader meets both orders.
    const std::pair<const char*, std::function<void(CPropertyNode&)>> damages[] = {
        {"repeat", [&](auto& layout) { AddEntry(FirstShedOf(layout), a, L"visible"); }},
        {"ghost of a docked pane", [&](auto& layout) { AddEntry(*paddockOf(layout)->GetNodes()[1], a, L"ghost"); }},
        {"ghost before the pane", [&](auto& layout) { AddEntry(FirstShedOf(layout), c, L"ghost"); }},
        {"unknown pane", [&](auto& layout) { FirstShedOf(layout).CreateChild(L"pane")->SetProperty(L"id", 99); }},
        {"unknown child", [&](auto& layout) { paddockOf(layout)->CreateChild(L"barn"); }},
        {"extra field", [&](auto& layout) { layout.CreateChild(L"field"); }},
        {"no edge", [&](auto& layout) { layout.GetChild(L"field")->SetProperty(L"edge", 7); }},
        {"not a number", [&](auto& layout) { FirstShedOf(layout).SetProperty(L"size", std::nan("")); }},
        {"huge size", [&](auto& layout) { FirstShedOf(layout).SetProperty(L"size", 1e300); }},
        {"huge wish",
         [&](auto& layout) { FirstShedOf(layout).GetNodes()[1]->SetProperty(L"Dream", CSize(INT_MAX, INT_MAX)); }},
    };
    for (const auto& [pszName, damage] : damages)
    {
        // The farm is not rebuilt between rounds, so each layout is saved from what the previous
        // load left.
        const Layout pLayout = SavedLayout();
        damage(*pLayout);
        EXPECT_TRUE(Load(*pLayout)) << pszName;
        EXPECT_EQ(Arrangement(), "left[(A B*) (C*)]") << pszName;
        // B is in front in the shed whose sizes are damaged, so a size that overflowed or became
        // NaN would show here as an empty pane.
        EXPECT_TRUE(b.IsWindowVisible() && !b.GetClientRect().IsRectEmpty()) << pszName;
    }
}
} // namespace
