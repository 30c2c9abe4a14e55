/*
 * Drags tabs, shed bands and floating frames with a simulated mouse and checks both the feedback
 * during the drag and the tree afterwards. A drag runs in a modal loop of its own: Grab presses
 * and moves until it begins, GlideTo moves it on, and Release drops. The target and the feedback
 * follow from the place under the mouse, so several tests also call HitTest, GetDragRect and
 * AcceptDrop directly to pin down exact pixels. Host changes in the middle of a drag, refused
 * drops and a long series of random drags cover the awkward cases.
 */
#include "DragFixture.h"

#include <OrvelUI/foundation/AnimatedWindow.h>

#include <random>

namespace
{

class DockDrag : public DockDragTest
{
protected:
    // The client area is 800 wide, so this is 5 from its right edge, halfway down. FreeSpace is
    // over the view, clear of the fields.
    POINT RightEdge() { return At(host, 795, 300); }
    POINT FreeSpace() { return At(host, 400, 100); }
};

TEST_F(DockDrag, ATabDroppedAtAnEmptyEdgeOpensAFieldThere)
{
    AddShed(EdgeLeft, {&a, &b});
    Grab(TabOf(b)).GlideTo(FreeSpace());
    const CRect rectFree = Feedback();
    user.MoveBy(20, 30);
    // Away from any target the feedback moves exactly as far as the mouse. It must not take the
    // activation from the host either.
    EXPECT_EQ(Feedback(), rectFree + CSize(20, 30));
    EXPECT_EQ(::GetActiveWindow(), host.m_hWnd);

    user.GlideTo(RightEdge());
    // Over an edge the feedback jumps to the strip that a new field would take, 200 thick, and the
    // drop has to match it: the view is left with 200 to 600.
    EXPECT_EQ(Feedback(), OnScreen(host, {600, 0, 800, 600}));
    user.Release();
    EXPECT_EQ(FeedbackWindow(), nullptr);
    EXPECT_EQ(Arrangement(), "left[(A*)] right[(B*)]");
    EXPECT_EQ(host.view.GetWindowRect(), OnScreen(host, {200, 0, 600, 600}));
    EXPECT_TRUE(a.IsWindowVisible() && b.IsWindowVisible());
}

TEST_F(DockDrag, TheFeedbackIsAHalfTransparentFrameWithAHole)
{
    AddShed(EdgeLeft, {&a, &b});
    Grab(TabOf(b)).GlideTo(RightEdge());
    COLORREF key = CLR_INVALID;
    BYTE alpha = 0;
    DWORD dwFlags = 0;
    ::GetLayeredWindowAttributes(*FeedbackWindow(), &key, &alpha, &dwFlags);
    // Black is the colour key, so the black middle of the window is not drawn at all, and the rest
    // has an alpha of 128.
    EXPECT_EQ(std::tuple(key, alpha, dwFlags), std::tuple(RGB(0, 0, 0), 128, DWORD{LWA_ALPHA | LWA_COLORKEY}));

    const Picture picture = CaptureClient(*FeedbackWindow());
    EXPECT_EQ(picture.At(0, 50), RGB(255, 255, 255));
    EXPECT_EQ(picture.At(5, 50), RGB(64, 64, 64));
    EXPECT_EQ(picture.At(6, 50), RGB(255, 255, 255));
    // The frame is 7 thick, a grey band between two white lines. In a window of 200 by 600 the
    // hole therefore runs from 7 to 193 and from 7 to 593.
    EXPECT_EQ(CRect(picture.BoundsOf(key)), CRect(7, 7, 193, 593));
    user.Release();
}

TEST_F(DockDrag, ADragThatIsGivenUpLeavesEverythingAsItWas)
{
    Shed& shed = AddShed(EdgeLeft, {&a, &b});
    const CRect rectShed = shed.GetWindowRect();
    const CRect rectPane = b.GetWindowRect();
    // Two ways to give up, Escape and loss of the capture, each with a tab and with a whole shed.
    for (const bool bEscape : {true, false})
        for (const POINT handle : {TabOf(b), BandOf(shed)})
        {
            Grab(handle).GlideTo(RightEdge());
            ASSERT_TRUE(user.IsInModalLoop());
            if (bEscape)
                user.Key(VK_ESCAPE);
            else
                ::ReleaseCapture();
            // The button is still down after the drag has ended, so this movement and release must
            // not count as a drop.
            user.MoveBy(0, 1).Release();

            EXPECT_EQ(Arrangement(), "left[(A B*)]");
            EXPECT_EQ(shed.GetWindowRect(), rectShed);
            EXPECT_EQ(b.GetWindowRect(), rectPane);
            EXPECT_EQ(FeedbackWindow(), nullptr);
        }
}

TEST_F(DockDrag, WhereATabIsDroppedDecidesWhereItGoes)
{
    Shed* pTarget = nullptr;
    const struct
    {
        // A function and not a point, because the sheds are built anew for each case and have no
        // position before that.
        std::function<POINT()> place;
        const char* pszResult;
    } cases[] = {
        {[&] { return CentreOf(*pTarget); }, "left[(A*)] right[(C D B*)]"},
        {[&] { return BandOf(*pTarget); }, "left[(A*)] right[(C D B*)]"},
        {[&] { return TabOf(d); }, "left[(A*)] right[(C B* D)]"},
        {[&] { return At(*pTarget, 100, 40); }, "left[(A*)] right[(B*) (C D*)]"},
        {[&] { return At(*pTarget, 100, 590); }, "left[(A*)] right[(C D*) (B*)]"},
        {[&] { return TabOf(a); }, "left[(B* A)] right[(C D*)]"},
        {[&] { return At(*a.GetShed(), 100, 590); }, "left[(A*) (B*)] right[(C D*)]"},
        {[&] { return CentreOf(*a.GetShed()); }, "left[(A B*)] right[(C D*)]"},
        {[&] { return TabOf(b); }, "left[(A B*)] right[(C D*)]"},
        {[&] { return FreeSpace(); }, "left[(A* ~B)] right[(C D*)] floating[(B*)]"},
    };
    for (const auto& test : cases)
    {
        // Starts each case from the same tree. The panes survive this and go into new sheds, which
        // is why pTarget is set again.
        farm.DestroyAll();
        AddShed(EdgeLeft, {&a, &b});
        pTarget = &AddShed(EdgeRight, {&c, &d});
        // For the target shed C and D, the middle and the band append B, the tab of D puts B
        // before D, and points near the top or bottom edge make a separate shed above or below.
        // Over the free view B floats and leaves a ghost behind.
        Grab(TabOf(b)).GlideTo(test.place(), 2).Release();
        EXPECT_EQ(Arrangement(), test.pszResult);
        EXPECT_TRUE(b.IsWindowVisible());
    }
}

TEST_F(DockDrag, AShedMovesWithItsPanesAndItsSettingsButNotToWhereItIs)
{
    Shed& shed = AddShed(EdgeLeft, {&a, &b});
    Shed& below = AddShed(EdgeLeft, {&c});
    shed.SetShowHideButton(true);
    a.BringToFront();
    LayOut();

    // The top edge of the lower shed is the gap right below the dragged one, so this drop would
    // put it where it is. The feedback shows its present rectangle and the tree stays the same.
    Grab(BandOf(shed)).GlideTo(At(below, 100, 30));
    EXPECT_EQ(Feedback(), shed.GetWindowRect());
    user.Release();
    EXPECT_EQ(Arrangement(), "left[(A* B) (C*)]");

    Grab(BandOf(shed)).GlideTo(At(FieldAt(EdgeLeft), 100, 590)).Release();
    EXPECT_EQ(Arrangement(), "left[(C*) (A* B)]");
    // Asked through the pane, since the drop may have put it into another shed. The button setting
    // has to come along.
    EXPECT_TRUE(a.GetShed()->GetShowHideButton());
}

TEST_F(DockDrag, ControlAndLockedFieldsMakeTheSourceFloat)
{
    AddShed(EdgeLeft, {&a, &b, &c});
    Shed& target = AddShed(EdgeRight, {&d});
    Grab(TabOf(c)).GlideTo(At(target, 100, 500));
    EXPECT_EQ(Feedback(), target.GetWindowRect());
    // The key alone changes the feedback, without a mouse move. It is held until after the
    // release, because the drop depends on it too.
    user.KeyDown(VK_CONTROL);
    const CRect rectFloating = Feedback();
    EXPECT_NE(rectFloating, target.GetWindowRect());
    user.Release().KeyUp(VK_CONTROL);
    EXPECT_EQ(FrameOf(c).GetWindowRect(), rectFloating);

    // A locked field takes no drops, so B floats although it is let go over the target.
    FieldAt(EdgeRight).SetLocked(true);
    TearOff(b, At(target, 100, 100));
    EXPECT_EQ(Arrangement(), "left[(A* ~B ~C)] right[(D*)] floating[(C*)] floating[(B*)]");
}

TEST_F(DockDrag, ADragThatGetsNoMoveEndsWhereTheMouseIs)
{
    Shed& shed = AddShed(EdgeLeft, {&a, &b});
    user.Press(FreeSpace());
    // The drag is started from code and the mouse stays still. With an offset of (10, 5) the
    // feedback has its corner at client point (390, 95) when the mouse is at (400, 100).
    user.Start([&] { farm.StartDrag(b, {10, 5}, shed); });
    const CPoint corner = CPoint(FreeSpace()) - CSize(10, 5);
    user.Key(VK_CONTROL);
    EXPECT_EQ(Feedback().TopLeft(), corner);
    user.Release();
    EXPECT_EQ(FrameOf(b).GetWindowRect().TopLeft(), corner);

    user.Press(RightEdge());
    // This time neither a key nor a move comes before the release, and the drop still has to find
    // the right edge.
    user.Start([&] { farm.StartDrag(a, {10, 5}, shed); });
    user.Release();
    EXPECT_EQ(a.GetField(), &FieldAt(EdgeRight));
}

TEST_F(DockDrag, APaneStaysWhereItIsWhenNoFrameCanBeMade)
{
    AddShed(EdgeLeft, {&a, &b});
    const CRect rect = b.GetWindowRect();
    // A failed frame must not cost the pane its old place, so it may not leave the shed for good
    // before the frame exists.
    farm.framesFail = true;
    Grab(TabOf(b)).GlideTo(FreeSpace()).Release();
    EXPECT_EQ(Arrangement(), "left[(A B*)]");
    EXPECT_EQ(b.GetWindowRect(), rect);
}

TEST_F(DockDrag, TheHostMayChangeTheLayoutDuringADrag)
{
    AddShed(EdgeLeft, {&a, &b});
    Shed& target = AddShed(EdgeRight, {&c});
    Grab(TabOf(b)).GlideTo(target);
    // Removes the shed under the mouse in the middle of the drag. The drop must not use the old
    // target, and B floats instead. The reference target is not used after this.
    FieldAt(EdgeRight).ClearPaddock(true);
    LayOut();
    user.Release();
    EXPECT_EQ(Arrangement(), "left[(A* ~B)] floating[(B*)]");

    Grab(TabOf(a)).GlideTo(FreeSpace());
    // Now the dragged pane's own shed goes as well; the drag has to end without a drop.
    farm.DestroyAll();
    user.MoveBy(1, 1).Release();
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_EQ(FeedbackWindow(), nullptr);
}

TEST_F(DockDrag, FloatingFramesSnapEdgeToEdgeAndLineUp)
{
    host.SetClientSize({800, 200});
    AddShed(EdgeLeft, {&a, &b, &c});
    const CRect other = TearOff(c, {600, 600}).GetWindowRect();
    const int cx = other.Width();
    const int cy = other.Height();
    // Both sizes are offsets from the corner of the other frame: where the mouse holds the dragged
    // frame, and where it should appear. To the side, a gap of 14 closes and one of 15 does not.
    // An offset of 5 or 9 along the shared edge is lined up to 0, while 60 stays.
    const struct
    {
        CSize held;
        CSize snapped;
    } cases[] = {
        {{cx + 10, 5}, {cx, 0}}, {{cx + 14, 60}, {cx, 60}}, {{cx + 15, 60}, {cx + 15, 60}}, {{-cx - 8, -5}, {-cx, 0}},
        {{9, cy + 20}, {0, cy}}, {{60, cy + 20}, {60, cy}}, {{-9, -cy - 10}, {0, -cy}},
    };

    b.BringToFront();
    LayOut();
    // The distance from the shed's corner to the grabbed tab. Adding it to the wanted corner gives
    // the mouse position that puts the frame there.
    const CSize grip = CPoint(TabOf(b)) - b.GetShed()->GetWindowRect().TopLeft();
    Grab(TabOf(b));
    for (const auto& test : cases)
    {
        user.MoveTo(other.TopLeft() + test.held + grip);
        EXPECT_EQ(Feedback(), other + test.snapped);
    }
    user.Release();
    // The drop keeps the snapped place of the last case, right above the other frame.
    EXPECT_EQ(FrameOf(b).GetWindowRect(), other - CSize(0, cy));
}

TEST_F(DockDrag, ANewFloatingFrameLeavesTheOthersInFrontOfTheMainFrame)
{
    AddShed(EdgeLeft, {&a, &b, &c});
    TearOff(c, At(host, 250, 100));
    TearOff(b, At(host, 550, 100));
    // The window at each centre has to be the pane itself; if tearing off B had sent C's frame
    // back, the view would be found instead.
    EXPECT_EQ(::WindowFromPoint(CentreOf(c)), c.m_hWnd);
    EXPECT_EQ(::WindowFromPoint(CentreOf(b)), b.m_hWnd);
}

TEST_F(DockDrag, AFloatingFrameMovesOverItselfAndDocksWithAllItsPanes)
{
    AddShed(EdgeLeft, {&a, &b, &c});
    CWnd& first = TearOff(c, FreeSpace());
    b.BringToFront();
    LayOut();
    Grab(TabOf(b)).GlideTo(first).Release();
    EXPECT_EQ(Arrangement(), "left[(A* ~B ~C)] floating[(C B*)]");

    FrameOf(b).MoveWindow(500, 300, 250, 200);
    // With the 6 from Grab this moves the frame by 30 and 60, so the mouse ends over the frame
    // being dragged. It must move and not dock into itself, and its top goes from 300 to about
    // 360.
    Grab(BandOf(*b.GetShed())).MoveBy(24, 60).Release();
    EXPECT_EQ(Arrangement(), "left[(A* ~B ~C)] floating[(C B*)]");
    EXPECT_EQ(FrameOf(b).GetWindowRect().Size(), CSize(250, 200));
    EXPECT_NEAR(FrameOf(b).GetWindowRect().top, 360, ::GetSystemMetrics(SM_CYFRAME));

    // Kept before the drag, because afterwards FrameOf(b) is the main frame. The old floating
    // frame stays as a hidden one that holds the ghosts.
    CWnd& frame = FrameOf(b);
    Grab(BandOf(*b.GetShed())).GlideTo(RightEdge()).Release();
    EXPECT_EQ(Arrangement(), "left[(A*)] right[(C B*)] floating[(~C ~B)]");
    EXPECT_FALSE(frame.IsWindowVisible());
}

TEST_F(DockDrag, AFixedPaneFloatsAtItsOwnSize)
{
    Shed& shed = AddShed(EdgeLeft, {&a, &b});
    b.SetAsFixedSize(true);
    // A fixed pane uses its minimum of 60 by 40 and not its best size of 150. To that come the
    // frame and a band of 17: with borders of 4 this makes 64 by 61. A shed with this pane in
    // front gets the same size.
    const CSize expected(60 + ::GetSystemMetrics(SM_CXFRAME), 40 + 17 + ::GetSystemMetrics(SM_CYFRAME));
    EXPECT_EQ(farm.GetDropSize(b), expected);
    EXPECT_EQ(farm.GetDropSize(shed), expected);
}

TEST_F(DockDrag, HitTestsFindTheMarginsAndTheGapsPastANestedPaddock)
{
    Paddock& root = RootAt(EdgeLeft);
    Paddock& row = AddPaddock(root);
    AddShed(row, {&a});
    Shed& right = AddShed(row, {&b});
    Shed& middle = AddShed(root, {&c});
    Shed& bar = AddShed(root, {&d});
    bar.Collapse();

    const CRect r = right.GetRect();
    const CRect m = middle.GetRect();
    const int nBand = middle.GetTabsRect().Height();
    const struct
    {
        CPoint point;
        DragTarget* pTarget;
        // For a paddock this is the child after which a drop goes, for a shed or a pane the part
        // that was hit.
        int nCode;
    } cases[] = {
        {{r.left + 29, 100}, &row, 0},
        {{r.left + 30, 100}, &right, EdgeNone},
        {{r.right - 29, 100}, &row, 1},
        {{100, r.bottom}, &root, 0},
        {{100, m.top + 5}, &middle, HitTabStrip},
        {m.TopLeft() + CSize(middle.GetTabRect(c).CenterPoint()), &c, HitTabStrip},
        {{100, m.top + nBand + 29}, &root, 0},
        {{100, m.top + nBand + 30}, &middle, EdgeNone},
        {{100, m.bottom - 29}, &root, 1},
        {{100, bar.GetRect().top + 9}, &root, 1},
        {{100, bar.GetRect().top + 10}, &root, 2},
        {{196, 100}, &root, 2},
    };
    // A margin of 30 at a shed's edge belongs to the gap beside it: 29 inside still finds the
    // paddock, 30 finds the shed. Below a band the margin is counted from the end of the band. The
    // collapsed bar has no middle to drop into, so its first 10 pixels mean the gap before it and
    // the rest the gap after it.
    for (const auto& test : cases)
    {
        HitTestResult hit;
        EXPECT_TRUE(root.HitTest(test.point, hit));
        EXPECT_EQ(std::pair(hit.pTarget, hit.nCode), std::pair(test.pTarget, test.nCode))
            << test.point.x << ", " << test.point.y;
    }

    CRect rect;
    // -1 is the place before the first child, shown as a strip of 5 along the edge. The root is
    // 193 wide, as the field keeps 7 of its 200.
    root.GetDragRect(-1, {}, rect);
    EXPECT_EQ(rect, OnScreen(host, {0, 0, 193, 5}));
    middle.GetDragRect(EdgeRight, {300, 300}, rect);
    // Half of 193, rounded down, is 96, so the strip starts at 97.
    EXPECT_EQ(rect, OnScreen(host, {193 - 96, m.top, 193, m.bottom}));
    middle.GetDragRect(HitTabStrip, {}, rect);
    const CRect tab = middle.GetTabRect(c);
    // The mark covers the last 18 pixels of the tab but does not start left of 5: a tab that ends
    // at 20 would give 2, and so 5.
    EXPECT_EQ(rect, OnScreen(middle, {std::max<int>(tab.right - 18, 5), tab.top, tab.right, tab.bottom}));
    RootAt(EdgeBottom).GetDragRect(-1, {}, rect);
    EXPECT_EQ(rect, OnScreen(host, {0, 595, 800, 600}));
}

TEST_F(DockDrag, EdgeDropsAndPaddocksNestOnlyWhereTheDirectionChanges)
{
    Shed& first = AddShed(EdgeTop, {&a, &b, &c});
    AddShed(EdgeTop, {&d});
    first.AcceptDrop(EdgeLeft, b);
    LayOut();
    // The nested paddock from the first drop already runs in the direction needed, so C joins it
    // and no deeper level appears.
    first.AcceptDrop(EdgeTop, c);
    LayOut();
    EXPECT_EQ(Arrangement(), "top[[(A*) (C*) (B*)] (D*)]");

    Paddock& column = *first.GetParentPaddock();
    // Putting a root inside its own descendant would make a loop in the tree, so the call has to
    // leave everything alone.
    RootAt(EdgeTop).CloneIntoPaddock(column, nullptr, nullptr);
    EXPECT_EQ(Arrangement(), "top[[(A*) (C*) (B*)] (D*)]");
    // In the left field the column runs the same way as the root, so its sheds go in directly.
    // Back in the top field the directions differ and the nested paddock returns.
    RootAt(EdgeLeft).AcceptDrop(-1, column);
    farm.CleanUp();
    LayOut();
    EXPECT_EQ(Arrangement(), "left[(A*) (C*) (B*)] top[(D*)]");
    RootAt(EdgeTop).AcceptDrop(-1, RootAt(EdgeLeft));
    farm.CleanUp();
    EXPECT_EQ(Arrangement(), "top[[(A*) (C*) (B*)] (D*)]");
}

TEST_F(DockDrag, NoPaneIsLostWhateverIsDraggedWherever)
{
    AddShed(EdgeLeft, {&a, &b});
    AddShed(EdgeBottom, {&c, &d});
    farm.SetFlyoutStyle(AW_NOANIMATION);
    // The fixed seed repeats the same drags on each run. The remainder is used because the
    // standard's distributions may give other numbers with another library.
    std::mt19937 random(7);
    const auto below = [&](int nLimit) { return static_cast<int>(random() % nLimit); };
    const std::array<Pane*, 4> panes{&a, &b, &c, &d};

    // Stops at the first failure, as later drags would start from a tree that is already wrong.
    for (int nDrag = 0; nDrag < 150 && !HasFailure(); ++nDrag)
    {
        Pane& pane = *panes[below(4)];
        // About one drag in four first minimises the pane's field, where it is an edge field and
        // the pane is not flown out.
        if (Field* pField = pane.GetField(); IsFrameEdge(pField->GetEdge()) && !pane.IsFlyout() && below(4) == 0)
            farm.Minimize(pField, true);
        // A minimised pane has to be flown out, brought to the front and laid out before its tab
        // can be grabbed on the screen.
        if (pane.IsMinimize())
            farm.AutoFlyout(pane.GetField(), true);
        farm.ForceShowFlyout(true);
        pane.BringToFront();
        LayOut();

        const CRect over = panes[below(4)]->GetShed()->GetWindowRect();
        // 5 or 795 across, 5 or 595 down, a point anywhere in the client area, or one within 200
        // of the corner of some pane's shed.
        const std::array<CPoint, 4> places{At(host, below(2) * 790 + 5, 300), At(host, 400, below(2) * 590 + 5),
                                           At(host, below(800), below(600)),
                                           over.TopLeft() + CSize(below(200), below(200))};
        Grab(below(2) ? TabOf(pane) : BandOf(*pane.GetShed())).MoveTo(places[below(4)]).Release();
        farm.HideFlyout();
        farm.Validate();

        for (Pane* pPane : panes)
        {
            ASSERT_TRUE(pPane->GetShed()) << "after drag " << nDrag << ": " << Arrangement();
            EXPECT_TRUE(pPane->IsMinimize() || pPane->GetShed()->IsWindowVisible()) << Arrangement();
            if (pPane->IsFloating())
            {
                // A floating frame holds a single visible shed; a second one would mean that a
                // drop had split it.
                EXPECT_EQ(pPane->GetField()->GetRootPaddock()->GetVisibleChildCount(), 1) << Arrangement();
            }
        }
    }
}

/// Draws as on a system without translucent windows.
class InvertingDragger : public Dragger
{
public:
    // Clearing the flag after the base is built selects the drawing by inversion in place of the
    // translucent window.
    InvertingDragger(CWnd& tracked, bool bLine) : Dragger(tracked, nullptr), m_bLine(bLine) { m_bNewerWindows = false; }

private:
    void OnMove(CPoint point) override { m_corner = point; }
    // The rectangle hangs from the last mouse position by its top left corner.
    CRect GetDragRect() override { return {m_corner, CSize(40, 30)}; }
    bool IsLineDrag() override { return m_bLine; }

    bool m_bLine;
    CPoint m_corner;
};

TEST_F(DockDrag, OlderSystemsInvertTheDesktopAndLeaveNoTrace)
{
    const auto onDesktop = [&] {
        // Copied from the desktop and not from the view, because the feedback is drawn straight
        // onto the screen.
        const CPoint origin = At(host.view, 0, 0);
        return Picture::Drawn(
            200, 200, [&](HDC hDC) { ::BitBlt(hDC, 0, 0, 200, 200, CWindowDC(nullptr), origin.x, origin.y, SRCCOPY); });
    };
    for (const bool bLine : {true, false})
    {
        user.Press(At(host.view, 10, 10));
        // Taken before the drag begins, at a point that the feedback does not reach.
        const COLORREF ground = onDesktop().At(150, 150);
        user.Start([&] { InvertingDragger(host.view, bLine).Track(true); });
        user.GlideTo(At(host.view, 100, 60));
        EXPECT_EQ(FeedbackWindow(), nullptr);
        const Picture picture = onDesktop();
        // At (100, 60) a size of 40 by 30 ends at (140, 90), and nothing outside it may differ
        // from the ground.
        EXPECT_EQ(CRect(picture.BoundsOfAllBut(ground)), CRect(100, 60, 140, 90));
        // The 30 by 20 pixels in the middle stay untouched for a frame but not for a line drag,
        // which inverts there as well.
        EXPECT_EQ(picture.Cropped({105, 65, 135, 85}).Count(ground) == 30 * 20, !bLine);
        user.Release();
        // Inverting a second time restores the pixels, so the 40000 of the area have to be back to
        // the ground colour.
        EXPECT_EQ(onDesktop().Count(ground), 200 * 200);
    }
}

} // namespace
