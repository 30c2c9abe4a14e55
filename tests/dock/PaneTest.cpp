// Panes in their sheds, and the lives of both in the farm.

#include "DockFixture.h"

#include <support/Installed.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/ImageList.h>

namespace
{
// Starts each test with A, B and C as tabs of one shed at the left edge, C in front because it was
// added last. In the arrangement text a star marks the front pane, a minus a hidden one, a tilde
// the ghost that keeps the place of a pane shown elsewhere, and an underscore a collapsed shed.
class DockPanes : public DockTest
{
protected:
    ~DockPanes() override { KTStyleClass::GetInstance().Reset(); }

    void Float(Pane& pane, bool bFloating)
    {
        pane.Float(bFloating);
        LayOut();
    }

    TestPane& a = NewPane(L"A");
    TestPane& b = NewPane(L"B");
    TestPane& c = NewPane(L"C");
    // Declared after the panes because its initialiser uses them, and members are initialised in
    // order of declaration.
    Shed& shed = AddShed(EdgeLeft, {&a, &b, &c});
};

TEST_F(DockPanes, TheLastVisiblePaneReplacesAFrontPaneThatGoes)
{
    // Adding a pane to the shed it is already in moves it, here to the place before B, and it
    // stays in front.
    shed.AddPane(c, &b, false, false);
    EXPECT_EQ(Arrangement(), "left[(A C* B)]");

    c.SetVisible(false, true);
    LayOut();
    EXPECT_EQ(Arrangement(), "left[(A -C B*)]");
    EXPECT_EQ(a.activations, 1);
    EXPECT_TRUE(b.IsWindowVisible() && !a.IsWindowVisible() && !c.IsWindowVisible());

    shed.CloseAllTabs();
    EXPECT_EQ(Arrangement(), "left[(-A -C -B)]");
    // C was hidden before all tabs were closed, so only A is remembered as visible.
    EXPECT_TRUE(a.GetOldVisibility() && !c.GetOldVisibility());
}

TEST_F(DockPanes, ShowingAPaneOpensItsShed)
{
    // The second shed lets the first collapse to a bar instead of minimising the field.
    AddShed(EdgeLeft, {&NewPane(L"D")});
    a.ToggleVisible();
    shed.Collapse();
    a.ToggleVisible();
    EXPECT_EQ(Arrangement(), "left[(A* B C) (D*)]");
}

TEST_F(DockPanes, APaneFloatsAndReturnsToItsOldPlaces)
{
    Float(b, true);
    EXPECT_EQ(Arrangement(), "left[(A ~B C*)] floating[(B*)]");
    CFrameWnd& frame = *b.GetParentFrame();
    EXPECT_EQ(TextOf(frame), L"B");
    EXPECT_TRUE(b.IsPaneShowing());

    // Moves the frame off to the left while B is in it. When B floats again the same frame is
    // reused and pulled back to x = 0, while its y of 40 is kept.
    frame.SetWindowPos(nullptr, -500, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Float(b, false);
    farm.CleanUp();
    EXPECT_EQ(Arrangement(), "left[(A B* C)] floating[(~B)]");
    EXPECT_FALSE(frame.IsWindowVisible());

    Float(b, true);
    EXPECT_EQ(b.GetParentFrame(), &frame);
    EXPECT_EQ(frame.GetWindowRect().TopLeft(), CPoint(0, 40));
}

TEST_F(DockPanes, AFrameThatCannotBeMadeLeavesThePaneDocked)
{
    farm.framesFail = true;
    Float(c, true);
    EXPECT_EQ(Arrangement(), "left[(A B C*)]");
}

TEST_F(DockPanes, DockingElsewhereTakesTheGhostAway)
{
    Float(b, true);
    AddShed(EdgeRight, {&b});
    // The new place replaces the ghost at the left edge. The one in the frame stays, so B can
    // still float where it did.
    EXPECT_EQ(Arrangement(), "left[(A C*)] right[(B*)] floating[(~B)]");
}

TEST_F(DockPanes, APaneOutlivesItsFrameAndCanDockAgain)
{
    Float(b, true);
    b.SetFocus();
    // Windows destroys child windows with their parent, so the pane has to leave the frame before
    // that happens. The farm must also drop the shed that held the focus.
    b.GetParentFrame()->DestroyWindow();
    ASSERT_TRUE(::IsWindow(b));
    EXPECT_EQ(farm.GetActiveShed(), nullptr);

    Float(b, false);
    EXPECT_EQ(Arrangement(), "left[(A B* C)]");
    EXPECT_TRUE(b.IsWindowVisible());
}

TEST_F(DockPanes, APaneInNoShedAnswersHarmlessly)
{
    Pane& lone = NewPane(L"Lone");
    lone.SendMessage(WM_SETFOCUS);
    lone.Float(true);

    Pane& unplaced = NewPane(L"Unplaced");
    // This shed belongs to no field, which is a different case from a pane without a shed. The
    // test owns it, since no paddock takes it over.
    const std::unique_ptr<Shed> pUnplaced(farm.FactoryCreateShed());
    pUnplaced->AddPane(unplaced, nullptr, false, false);
    unplaced.Float(true);
    EXPECT_EQ(unplaced.GetShed(), pUnplaced.get());
    EXPECT_FALSE(unplaced.IsFloating());
    lone.AcceptDrop(HitTabStrip, a);
    lone.SetFixedSize({10, 10});
    CRect rect;
    lone.GetDragRect(HitTabStrip, {}, rect);
    EXPECT_FALSE(lone.IsFlyout() || lone.IsMinimize() || lone.IsPaneShowing() || lone.IsFloating());
    // The qualified call bypasses any override in TestPane. A, B and C have the numbers 1 to 3, so
    // this pane is number 4.
    EXPECT_EQ(lone.Pane::GetTitle(), L"Pane 4");
}

TEST_F(DockPanes, FocusActivatesThePanesShed)
{
    TestPane& d = NewPane(L"D");
    const Shed& other = AddShed(EdgeLeft, {&d});

    c.SetFocus();
    EXPECT_TRUE(c.shedIsActive);
    d.SetFocus();
    EXPECT_TRUE(d.shedIsActive && !c.shedIsActive);
    EXPECT_EQ(farm.GetActiveShed(), &other);

    AddShed(EdgeRight, {&a});
    a.SetFocus();
    d.SetFocus();
    EXPECT_EQ(farm.GetActiveShed(), &other) << "back from another field";

    // Moving D empties the shed that was active. CleanUp then removes it, and the field must not
    // keep pointing at it.
    shed.AddPane(d, nullptr, false, false);
    farm.CleanUp();
    EXPECT_EQ(FieldAt(EdgeLeft).GetActiveShed(), nullptr);
}

TEST_F(DockPanes, TabMovesAmongThePanesControls)
{
    const auto addEdit = [&](int y) {
        return ::CreateWindow(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, y, 80, 20, c, nullptr, nullptr,
                              nullptr);
    };
    const HWND hFirst = addEdit(5);
    const HWND hSecond = addEdit(35);
    user.Click(hFirst).Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), hSecond);
}

TEST_F(DockPanes, ASkinShowsBehindThePanesLabels)
{
    constexpr COLORREF kSkin = RGB(10, 200, 30);
    KTStyleClass::GetInstance()["studio"]["control"]["static"].SetBackgroundColour(kSkin);
    const HWND hLabel =
        ::CreateWindow(L"STATIC", L"x", WS_CHILD | WS_VISIBLE, 5, 5, 80, 20, c, nullptr, nullptr, nullptr);
    // The label's text is a single letter at the left, so this pixel shows nothing but background.
    EXPECT_EQ(CaptureClient(hLabel).At(70, 10), kSkin);
}

TEST_F(DockPanes, TheThemeLibraryColoursThePane)
{
    WithInstalled(L"Theme.dll", L"OrvelXTPU.dll", [&] {
        user.Settle();
        EXPECT_EQ(CaptureClient(c).At(10, 10), RGB(240, 235, 220));
    });
}

TEST_F(DockPanes, OnlyVisiblePanesGetIdleTime)
{
    a.SetVisible(false, true);
    farm.OnIdle();
    EXPECT_EQ(a.idleCalls, 0);
    // B lies behind C at this point. Visible here means not hidden, and a pane need not be in
    // front to get idle time.
    EXPECT_EQ(b.idleCalls, 1);
}

TEST_F(DockPanes, TheBestSizeStaysBetweenMinimumAndDream)
{
    a.SetBestSize({50, 50});
    EXPECT_EQ(a.GetBestSize(), CSize(150, 150));
    a.SetBestSize({80, 400});
    // A best size above the dream size raises the dream with it, on that axis only: the height
    // grows from 300 to 400 and the width stays 300.
    EXPECT_EQ(a.GetDreamSize(), CSize(300, 400));

    b.SetSize({90, 20}, {90, 20}, {90, 20});
    // The minimum has to suit every pane, so the width of 90 comes from B and the height of 40
    // from the others. The best size is that of C in front, or A's height of 400 would show in it.
    EXPECT_EQ(shed.GetMinimumSize(), CSize(90, 40 + 17));
    EXPECT_EQ(shed.GetBestSize(), CSize(150, 150 + 17));
}

TEST_F(DockPanes, FixedSizesCountWhenFloatingOrWhenTheFarmSaysSoAndAreScaledOnce)
{
    farm.SetIsScaleToScreenDPI(true);
    c.SetSize({160, 160}, {200, 200}, {300, 300});
    // The 160 pixels are taken relative to base units of 8 by 16: 160 / 8 = 20 and 160 / 16 = 10.
    // The dream size gives this value too, because a fixed pane has only one size.
    const CSize scaled(20 * LOWORD(::GetDialogBaseUnits()), 10 * HIWORD(::GetDialogBaseUnits()));
    c.SetAsFixedSize(true);
    EXPECT_FALSE(c.IsFixedSize(true));

    farm.SetIgnoreFixedSize(false);
    // The repeated call must not scale the sizes a second time.
    farm.SetIgnoreFixedSize(false);
    EXPECT_TRUE(c.IsFixedSize(true));
    EXPECT_EQ(c.GetDreamSize(), scaled);

    farm.SetIgnoreFixedSize(true);
    Float(c, true);
    EXPECT_TRUE(c.IsFixedSize(true));
}

TEST_F(DockPanes, StartingAgainKeepsThePanesAndNoPointerToWhatWent)
{
    // Each way must clear a docked shed, a floating frame with its ghost and the active shed.
    // ClearPaddock empties only the field, so the third way destroys the frame itself. The second
    // way adds the left field again because the checks and the next round use it.
    const std::function<void()> restarts[] = {
        [&] { farm.DestroyAll(), farm.CleanUp(); },
        [&] { farm.InitFields(), farm.AddFields(EdgeLeft); },
        [&] { FieldAt(EdgeLeft).ClearPaddock(true), b.GetParentFrame()->DestroyWindow(); },
    };
    for (const auto& restart : restarts)
    {
        AddShed(EdgeLeft, {&a, &b, &c});
        Float(b, true);
        c.SetFocus();

        restart();
        EXPECT_EQ(Arrangement(), "");
        EXPECT_TRUE(RootAt(EdgeLeft).IsVert());
        EXPECT_TRUE(!farm.GetActiveShed() && !FieldAt(EdgeLeft).GetActiveShed());
        for (const Pane* pPane : {&a, &b, &c})
            EXPECT_TRUE(!pPane->GetShed() && !pPane->GetDockShed() && ::IsWindow(*pPane) && !pPane->IsWindowVisible());
    }
}

TEST_F(DockPanes, AHostMayStartAfreshWhenAPaneComesToTheFront)
{
    struct RestlessPane : TestPane
    {
        using TestPane::TestPane;
        void ActivatePane(Pane*) override
        {
            // The flag is cleared before everything is destroyed, so an activation that arrives
            // meanwhile cannot start this over.
            if (std::exchange(restless, false))
                GetField()->GetFarm()->DestroyAll();
        }
        bool restless = false;
    };
    auto* pRestless = new RestlessPane(100, L"R", {60, 40}, {150, 150}, {300, 300});
    pRestless->Create(host);
    farm.RegisterPane(*pRestless);
    RestlessPane& r = *pRestless;

    // Each way brings R to the front: as the next of several, as the pane that moves, or into a new frame.
    const std::function<void(Shed&)> ways[] = {
        [&](Shed&) { c.SetVisible(false, true); },
        [&](Shed& from) {
            from.SetFrontPane(a, false);
            AddShed(EdgeRight, {&NewPane(L"E")}).AcceptDrop(HitTabStrip, from);
        },
        [&](Shed&) { c.Float(true); },
        [&](Shed&) { r.Float(true); },
    };
    for (const auto& way : ways)
    {
        farm.DestroyAll();
        // The first way hides C, so it is shown again for the ways that follow.
        c.SetVisible(true, false);
        Shed& from = AddShed(EdgeLeft, {&a, &r, &b, &c});
        // Armed only once the shed is built, because adding the panes may already activate R and
        // use up the flag.
        r.restless = true;
        way(from);
        // Shows that the restart really happened during the action. The checks below then prove
        // that the interrupted action put nothing back.
        EXPECT_FALSE(r.restless);
        farm.CleanUp();
        EXPECT_EQ(Arrangement(), "");
        LayOut();
        farm.Validate();
    }
}

TEST_F(DockPanes, StartingAgainForgetsAnOpenFlyout)
{
    farm.Minimize(&FieldAt(EdgeLeft), true);
    farm.AutoFlyout(&FieldAt(EdgeLeft), true);
    farm.InitFields();
    // The flyout went with the old fields, so this call must find nothing to hide.
    farm.HideFlyout();
    EXPECT_EQ(Arrangement(), "");
    EXPECT_TRUE(::IsWindow(a));
}

TEST_F(DockPanes, TheFarmTakesItsFramesAndEachPaneOnceWithIt)
{
    // A now has surplus registrations, and one removal still leaves it known to the farm. When the
    // farm goes, it must nevertheless delete the pane just once.
    farm.RegisterPane(a);
    farm.RegisterPane(a);
    EXPECT_TRUE(farm.UnregisterPane(a.GetId()));
    EXPECT_EQ(farm.PaneFromId(a.GetId()), &a);
    EXPECT_FALSE(farm.UnregisterPane(99));

    Float(b, true);
    // The handles are copied first, because the frame and pane objects are gone once the farm is
    // reset.
    const HWND hFrame = *b.GetParentFrame();
    const HWND hPane = a;
    host.pFarm.reset();
    EXPECT_FALSE(::IsWindow(hFrame) || ::IsWindow(hPane));
}

TEST_F(DockPanes, APaneThatTheHostTakesBackAndDeletesLeavesItsShed)
{
    // Unregistering hands ownership back to the host. Without it the farm would later delete the
    // pane again.
    farm.UnregisterPane(c.GetId());
    delete &c;
    user.Settle();
    EXPECT_EQ(Arrangement(), "left[(A B*)]");
}

TEST_F(DockPanes, UselessSettingsChangeNothing)
{
    CImageList empty;
    // The list has a size of 16 but no image, so the icon size stays at 10.
    empty.Create(16, 16, ILC_COLOR32, 0, 1);
    farm.SetImageList(empty);
    EXPECT_EQ(farm.GetIconSize(), CSize(10, 10));

    farm.SetCustomRenderer(farm.GetRenderer());
    farm.AddFields(EdgeLeft);
    LayOut();
    // The four edges have the indices 0 to 3, so these two lie just outside on either side.
    EXPECT_EQ(farm.GetFixedField(4), nullptr);
    EXPECT_EQ(farm.GetFixedField(-1), nullptr);
}

TEST_F(DockPanes, TheTreeReportsABrokenLink)
{
    const ExpectedReports reports(Report::Contract);
    // Cuts the pane's link to the shed while the shed still lists it, which is the mismatch that
    // Validate reports.
    a.Detach();
    farm.Validate();
    // Restores the link before the expected reports go out of scope, so that the teardown finds a
    // consistent tree.
    a.SetShed(shed, false);
}
} // namespace
