/*
 * Checks which commands toolbars hold after a button has been dragged with simulated mouse and
 * keyboard input. Most tests build bars with NewBar, turn button rectangles into screen points,
 * run a drag through DragInCustomiseMode and compare Commands with an expected list in which 0
 * stands for a separator. Customise mode belongs to the manager and stays on after such a drag, so
 * loops that throw their bar away switch it off first. Alt-drags skip that helper and run with
 * customise mode off. Some tests instead call the marker drawing or the lookup by point directly.
 */
#include "ToolBarFixture.h"

#include <OrvelFramework/MiniFrameWnd.h>
#include <OrvelUI/foundation/GAXDibSection.h>

namespace
{
class ButtonDrag : public ToolBarTest
{
protected:
    // The Alt-drag test for user toolbars calls Create again with TRUE as the third argument,
    // because user bars made under this setting are not meant for Alt-drags.
    ButtonDrag() { manager.Create(pFrame, nullptr, FALSE, FALSE); }

    /// The commands of the bar in order, 0 for a separator.
    static std::vector<UINT> Commands(const GAXToolBar& bar)
    {
        std::vector<UINT> ids;
        // A separator takes an index of its own: for kOpen, 0, kSave the result has three entries
        // and kSave is at index 2. The button indexes in the tests count the same way.
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            ids.push_back(bar.IndexToBtn(i)->IsSeparator() ? 0 : bar.IndexToCommand(i));
        return ids;
    }

    // The result is in screen coordinates, as the simulated mouse needs. It has to be asked for
    // again after a drop, since the buttons behind the changed place have shifted.
    CRect ButtonRect(const GAXToolBar& bar, int nIndex) const
    {
        CRect rc;
        bar.GetItemRect(nIndex, rc);
        bar.ClientToScreen(rc);
        return rc;
    }

    /// A point a little inside the left or right edge of a button.
    CPoint NearLeft(const GAXToolBar& bar, int nIndex) const
    {
        const CRect rc = ButtonRect(bar, nIndex);
        return CPoint(rc.left + 2, rc.CenterPoint().y);
    }
    // The half of the button under the cursor decides the place: at index 2, NearLeft means place
    // 2, before the button, and NearRight means place 3, after it.
    CPoint NearRight(const GAXToolBar& bar, int nIndex) const
    {
        const CRect rc = ButtonRect(bar, nIndex);
        return CPoint(rc.right - 2, rc.CenterPoint().y);
    }

    // Customise mode is left on, so that a test can still read the config focus afterwards. For a
    // copy, Ctrl goes down before the press and comes up after the release, so it is held at the
    // moment the drop is decided.
    void DragInCustomiseMode(CPoint ptFrom, CPoint ptTo, bool bCopy = false)
    {
        manager.EnableConfigMode(TRUE);
        if (bCopy)
            user.KeyDown(VK_CONTROL);
        user.Press(ptFrom).GlideTo(ptTo).Release();
        if (bCopy)
            user.KeyUp(VK_CONTROL);
    }

    /// The user toolbars that the manager made.
    std::vector<GAXToolBar*> UserBars() const
    {
        // Asks for each ID in the range, the end excluded, so an empty result means that the
        // manager knows no user toolbar, docked or floating.
        std::vector<GAXToolBar*> bars;
        for (UINT nID = GAXToolBar::kFirstUserBarID; nID < GAXToolBarManager::kUserBarIDEnd; ++nID)
            if (GAXToolBar* pBar = manager.ToolBarFromID(nID))
                bars.push_back(pBar);
        return bars;
    }

    /// A point of the frame's client area below the dock bars, where no toolbar lies.
    CPoint EmptyPlace() const
    {
        // This only works while no bar is docked at the bottom of the frame or floated over this
        // point.
        const CRect rc = pFrame->GetWindowRect();
        return CPoint(rc.CenterPoint().x, rc.bottom - 60);
    }
};

TEST_F(ButtonDrag, AMoveWithinTheBarLandsWhereTheMarkerWas)
{
    struct Case
    {
        const char* what;
        std::initializer_list<UINT> before;
        // Both indexes refer to the bar before the move, with separators counted.
        int nFrom;
        int nOnto;
        bool bRightHalf;
        std::vector<UINT> after;
    };
    // A place behind the dragged button shrinks by what is taken out in front of it. In the first
    // case the left half of index 3 is place 3; the button and its separator go, which leaves
    // place 1, between kSave and kCut. In the last case the right half of index 2 is place 3, less
    // one for the button, which is the end.
    const Case cases[] = {
        // The separator in front goes with the first button, and the index follows both.
        {"first over a separator", {kOpen, 0, kSave, kCut}, 0, 3, false, {kSave, kOpen, kCut}},
        {"last to the front", {kOpen, kSave, kCut}, 2, 0, false, {kCut, kOpen, kSave}},
        {"front to after the last", {kOpen, kSave, kCut}, 0, 2, true, {kSave, kCut, kOpen}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GAXToolBar& bar = NewBar(c.before);
        const CPoint ptTo = c.bRightHalf ? NearRight(bar, c.nOnto) : NearLeft(bar, c.nOnto);
        DragInCustomiseMode(ButtonCentre(bar, c.nFrom), ptTo);
        EXPECT_EQ(Commands(bar), c.after);
        // The dropped button has the focus.
        const int nDropped = bar.CommandToIndex(c.before.begin()[c.nFrom]);
        EXPECT_EQ(bar.GetCurBtn(), nDropped);
        EXPECT_NE(bar.GetButtonStyle(nDropped) & TBBS_CONFIGFOCUS, 0u);
        // The next round makes a bar with the same default ID, so this one goes first: customise
        // mode off, then the window, then the object.
        manager.EnableConfigMode(FALSE);
        bar.DestroyWindow();
        delete &bar;
    }
}

// Customise mode uses a click to pick a button, so neither a press without movement nor a drag
// that returns to its start may change the order.
TEST_F(ButtonDrag, AClickOrADropOnItsOwnPlaceChangesNothing)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    manager.EnableConfigMode(TRUE);
    user.Click(ButtonCentre(bar, 1));
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kOpen, kSave, kCut}));
    // Back at the press point is no drop, wherever the cursor went in between.
    user.Press(ButtonCentre(bar, 1)).GlideTo(ButtonCentre(bar, 2)).GlideTo(ButtonCentre(bar, 1)).Release();
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kOpen, kSave, kCut}));
}

TEST_F(ButtonDrag, AMoveToAnotherBarTakesTheButtonAlongAndACopyLeavesIt)
{
    GAXToolBar& first = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBar& second = NewBar({kCut, kCopy}, 0xE902);
    DragInCustomiseMode(ButtonCentre(first, 0), NearRight(second, 0));
    EXPECT_EQ(Commands(first), (std::vector<UINT>{kSave}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{kCut, kOpen, kCopy}));
    // The config focus moves along with the button to the bar that received it.
    EXPECT_EQ(manager.GetConfigFocus(), &second);

    // Index 2 of the second bar is kCopy only because the first drop put kOpen in front of it.
    DragInCustomiseMode(ButtonCentre(second, 2), NearLeft(first, 0), true);
    EXPECT_EQ(Commands(first), (std::vector<UINT>{kCopy, kSave}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{kCut, kOpen, kCopy}));
}

TEST_F(ButtonDrag, OffEveryBarAMoveRemovesTheButtonAndACopyFloatsANewToolbar)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    DragInCustomiseMode(ButtonCentre(bar, 1), EmptyPlace());
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kOpen, kCut}));
    // The move only removes the button; a new toolbar comes from a copy alone.
    EXPECT_TRUE(UserBars().empty());

    const CPoint ptDrop = EmptyPlace();
    // Index 1 is kCut by now, since kSave was removed above.
    DragInCustomiseMode(ButtonCentre(bar, 1), ptDrop, true);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kOpen, kCut}));
    const std::vector<GAXToolBar*> made = UserBars();
    // Stops the test when no bar was made, because made[0] is read next.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Commands(*made[0]), (std::vector<UINT>{kCut}));
    EXPECT_TRUE(made[0]->IsFloating());
    // No user toolbar existed before this copy, so the new one is expected to take the first
    // number.
    EXPECT_EQ(TextOf(*made[0]->GetParentFrame()), L"Toolbar1");
    // Its frame lies about the drop point.
    CRect rcFrame = made[0]->GetParentFrame()->GetWindowRect();
    // Leaves eight pixels of room on each side, as the frame need not start exactly at the drop
    // point.
    rcFrame.InflateRect(8, 8);
    EXPECT_TRUE(rcFrame.PtInRect(ptDrop));
}

// A user toolbar disappears when a move takes its last button. One that was created empty stays,
// as pEmpty does through the first round, until a button is dropped into it in the second.
TEST_F(ButtonDrag, TheLastButtonOfAUserToolbarTakesTheBarWithIt)
{
    GAXToolBar& target = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBar* pEmpty = manager.CreateUserToolBar(L"Empty");
    ASSERT_NE(pEmpty, nullptr);
    pFrame->FloatControlBar(pEmpty, CPoint(900, 600));
    user.Settle();
    // Measured once for both rounds: the first round drops elsewhere and leaves this bar alone.
    const CRect rcEmpty = pEmpty->GetParentFrame()->GetWindowRect();
    for (const bool bIntoEmpty : {false, true})
    {
        SCOPED_TRACE(bIntoEmpty ? "into an empty bar" : "onto a bar with buttons");
        GAXToolBar* pUser = manager.CreateUserToolBar(L"Mine");
        ASSERT_NE(pUser, nullptr);
        pUser->AddButton(0, kCut, nullptr, FALSE, TRUE);
        pFrame->DockControlBar(pUser, AFX_IDW_DOCKBAR_LEFT);
        pFrame->RecalcLayout();
        user.Settle();
        // The ID is taken before the drag, because pUser may not be used once the bar has gone;
        // afterwards only the lookup by ID is allowed.
        const UINT nUserID = pUser->GetID();
        // An empty bar has no button to aim at, so the point is four pixels inside the corner of
        // its floating frame.
        const CPoint ptTo = bIntoEmpty ? CPoint(rcEmpty.left + 4, rcEmpty.top + 4) : NearLeft(target, 1);
        DragInCustomiseMode(ButtonCentre(*pUser, 0), ptTo);
        EXPECT_EQ(manager.ToolBarFromID(nUserID), nullptr);
    }
    // Each round delivered one kCut: the first to the target, in front of kSave, the second to the
    // empty bar.
    EXPECT_EQ(Commands(target), (std::vector<UINT>{kOpen, kCut, kSave}));
    EXPECT_EQ(Commands(*pEmpty), (std::vector<UINT>{kCut}));
    EXPECT_EQ(manager.GetConfigFocus(), pEmpty);
}

// The source is an ordinary bar that keeps one button, so here only the arrival in the empty bar
// is at stake.
TEST_F(ButtonDrag, ADropIntoAnEmptyToolbarPutsTheButtonFirst)
{
    GAXToolBar& source = NewBar({kOpen, kSave});
    GAXToolBar* pEmpty = manager.CreateUserToolBar(L"Empty");
    ASSERT_NE(pEmpty, nullptr);
    pFrame->FloatControlBar(pEmpty, CPoint(900, 600));
    user.Settle();
    const CRect rcFloating = pEmpty->GetParentFrame()->GetWindowRect();
    DragInCustomiseMode(ButtonCentre(source, 1), CPoint(rcFloating.left + 4, rcFloating.top + 4));
    EXPECT_EQ(Commands(*pEmpty), (std::vector<UINT>{kSave}));
    EXPECT_EQ(Commands(source), (std::vector<UINT>{kOpen}));
}

// SetFixed makes the second bar refuse drops. A move onto it ends like a move off the bars: the
// button leaves the source and turns up nowhere. The copy is tried first because it leaves the
// source whole for the move.
TEST_F(ButtonDrag, ABarThatRefusesDropsLosesAMovedButtonAndIgnoresACopy)
{
    GAXToolBar& source = NewBar({kOpen, kSave, kCut}, 0xE901);
    GAXToolBar& fixed = NewBar({kCopy}, 0xE902);
    fixed.SetFixed(TRUE);
    DragInCustomiseMode(ButtonCentre(source, 0), ButtonCentre(fixed, 0), true);
    EXPECT_EQ(Commands(source), (std::vector<UINT>{kOpen, kSave, kCut}));
    EXPECT_EQ(Commands(fixed), (std::vector<UINT>{kCopy}));
    DragInCustomiseMode(ButtonCentre(source, 0), ButtonCentre(fixed, 0));
    EXPECT_EQ(Commands(source), (std::vector<UINT>{kSave, kCut}));
    EXPECT_EQ(Commands(fixed), (std::vector<UINT>{kCopy}));
}

// A drop on the button's own edge keeps the order and changes a separator instead. Towards the
// left, a separator in front of the button is taken out, and if there is none, one is put behind
// it. Towards the right it is the mirror image.
TEST_F(ButtonDrag, ASmallDragOntoItsOwnEdgeOpensOrClosesTheGapBesideIt)
{
    struct Case
    {
        const char* what;
        std::initializer_list<UINT> before;
        int nButton;
        bool bOntoLeft;
        std::vector<UINT> after;
    };
    // In the last case kSave has nothing behind it, so a gap is wanted in front of it; one stands
    // there already, and the bar must not get a second.
    const Case cases[] = {
        {"left edge, separator before: joins the left group", {kOpen, 0, kSave, kCut}, 2, true, {kOpen, kSave, kCut}},
        {"left edge, none before: a gap after", {kOpen, kSave, kCut}, 1, true, {kOpen, kSave, 0, kCut}},
        {"right edge, none before: a gap before", {kOpen, kSave, kCut}, 1, false, {kOpen, 0, kSave, kCut}},
        {"right edge, separator after: joins the right group",
         {kOpen, 0, kSave, 0, kCut},
         2,
         false,
         {kOpen, 0, kSave, kCut}},
        // The first and last buttons have no neighbour on the far side, which counts as no separator.
        {"first button, left edge", {kOpen, kSave}, 0, true, {kOpen, 0, kSave}},
        {"last button, right edge", {kOpen, 0, kSave}, 2, false, {kOpen, 0, kSave}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GAXToolBar& bar = NewBar(c.before);
        const CRect rc = ButtonRect(bar, c.nButton);
        // The marker is shown on the neighbour's near half, or beyond the bar: on the button's own edge.
        const CPoint ptTo =
            c.bOntoLeft ? CPoint(rc.left + 3, rc.CenterPoint().y) : CPoint(rc.right - 3, rc.CenterPoint().y);
        // The press is two pixels past the centre, on the side away from the edge, which lengthens
        // the short drag. For a button from x 100 to 124 and its left edge, it runs from 114 to
        // 103.
        DragInCustomiseMode(CPoint(rc.CenterPoint().x + (c.bOntoLeft ? 2 : -2), rc.CenterPoint().y), ptTo);
        EXPECT_EQ(Commands(bar), c.after);
        manager.EnableConfigMode(FALSE);
        bar.DestroyWindow();
        delete &bar;
    }
}

TEST_F(ButtonDrag, WithAltHeldAButtonMovesOutsideCustomiseModeAndKeepsNoFocus)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    // This style lets the buttons of the bar be dragged with Alt while customise mode is off.
    bar.SetToolBarStyle(CBRS_EX_FLYBYCUSTOM);
    user.KeyDown(VK_MENU).Press(ButtonCentre(bar, 0)).GlideTo(NearRight(bar, 2)).Release().KeyUp(VK_MENU);
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kSave, kCut, kOpen}));
    // Unlike a drop in customise mode, an Alt-drag must leave neither a focused bar in the manager
    // nor a button with the focus style.
    EXPECT_EQ(manager.GetConfigFocus(), nullptr);
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        EXPECT_EQ(bar.GetButtonStyle(i) & TBBS_CONFIGFOCUS, 0u);
    // The flag is static and so shared by the toolbars; left set, it would reach into later drags
    // on other bars.
    EXPECT_EQ(GAXToolBar::m_bAltDrag, 0);
}

TEST_F(ButtonDrag, AnAltDragLeavesTheMenuBarAsItWas)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    bar.SetToolBarStyle(CBRS_EX_FLYBYCUSTOM);
    // Logging starts before Alt goes down, so that the release of the key at the end is covered
    // too.
    const MessageLog log(*pFrame);
    // Alt pressed and released alone opens the menu bar; a press of the mouse in between takes that back.
    user.KeyDown(VK_MENU).Press(ButtonCentre(bar, 0)).GlideTo(NearRight(bar, 2)).Release().KeyUp(VK_MENU);
    // Windows sends this message when a menu loop starts, so a count of zero means that releasing
    // Alt did not open the menu bar.
    EXPECT_EQ(log.Count(WM_ENTERMENULOOP), 0);
}

TEST_F(ButtonDrag, WithAltHeldTheLastButtonOfAUserToolbarTakesTheBarWithIt)
{
    // User toolbars of this manager take Alt-drags.
    manager.Create(pFrame, nullptr, TRUE, FALSE);
    GAXToolBar& target = NewBar({kOpen, kSave}, 0xE901);
    // Both ways of losing the last button are tried: one where another bar receives it, and one
    // where it is simply removed. The target therefore ends with a single kCut after two rounds.
    for (const bool bOntoTarget : {true, false})
    {
        SCOPED_TRACE(bOntoTarget ? "onto another bar" : "off the bars");
        GAXToolBar* pUser = manager.CreateUserToolBar(L"Mine");
        ASSERT_NE(pUser, nullptr);
        pUser->AddButton(0, kCut, nullptr, FALSE, TRUE);
        pFrame->DockControlBar(pUser, AFX_IDW_DOCKBAR_LEFT);
        pFrame->RecalcLayout();
        user.Settle();
        const UINT nUserID = pUser->GetID();
        const CPoint ptTo = bOntoTarget ? NearLeft(target, 1) : EmptyPlace();
        user.KeyDown(VK_MENU).Press(ButtonCentre(*pUser, 0)).GlideTo(ptTo).Release().KeyUp(VK_MENU);
        EXPECT_EQ(manager.ToolBarFromID(nUserID), nullptr);
        // The focus must not stay on the bar that has just gone, or the manager would hand out a
        // pointer to it.
        EXPECT_EQ(manager.GetConfigFocus(), nullptr);
        EXPECT_EQ(GAXToolBar::m_bAltDrag, 0);
    }
    EXPECT_EQ(Commands(target), (std::vector<UINT>{kOpen, kCut, kSave}));
}

TEST_F(ButtonDrag, AButtonOfAnotherGroupIsCopiedButNeverMovedOntoABar)
{
    GAXToolBar& source = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBarManager others(pFrame, nullptr);
    others.SetBitmapManager(&images);
    others.SetName(L"Others");
    auto* pOther = new GAXToolBar;
    pOther->SetManager(&others, true);
    ASSERT_TRUE(pOther->Create(L"Others", pFrame, nullptr, 0xE902, kStyle, 0));
    const UINT ids[] = {kCut, kCopy};
    pOther->SetButtons(ids, 2);
    pFrame->DockControlBar(pOther);
    pFrame->RecalcLayout();
    user.Settle();
    // DragInCustomiseMode only switches the fixture's own manager, so the second group is put into
    // customise mode here.
    others.EnableConfigMode(TRUE);

    // The bar's own group has no focus to take the button from.
    DragInCustomiseMode(ButtonCentre(source, 0), NearLeft(*pOther, 1));
    EXPECT_EQ(Commands(source), (std::vector<UINT>{kOpen, kSave}));
    EXPECT_EQ(Commands(*pOther), (std::vector<UINT>{kCut, kCopy}));
    // A copy takes nothing away from the source, so it works across groups: the left half of index
    // 1 puts kOpen between kCut and kCopy.
    DragInCustomiseMode(ButtonCentre(source, 0), NearLeft(*pOther, 1), true);
    EXPECT_EQ(Commands(source), (std::vector<UINT>{kOpen, kSave}));
    EXPECT_EQ(Commands(*pOther), (std::vector<UINT>{kCut, kOpen, kCopy}));
    // The bar has to go before the test ends, because its manager is a local object that is
    // destroyed then.
    pOther->DestroyWindow();
    delete pOther;
}

TEST_F(ButtonDrag, ALostCaptureEndsTheDragWithNothingMoved)
{
    GAXToolBar& first = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBar& second = NewBar({kCut}, 0xE902);
    manager.EnableConfigMode(TRUE);
    user.Press(ButtonCentre(first, 0)).GlideTo(ButtonCentre(second, 0));
    // The button is still held and the drag still runs here; without that, losing the capture
    // would test nothing.
    ASSERT_TRUE(user.IsInModalLoop());
    ::ReleaseCapture();
    // Settle lets the drag notice the lost capture before the button goes up, so that the release
    // cannot count as a drop.
    user.Settle().Release();
    EXPECT_EQ(Commands(first), (std::vector<UINT>{kOpen, kSave}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{kCut}));
}

TEST_F(ButtonDrag, ABarDestroyedUnderTheCursorBeforeTheReleaseTakesNoDrop)
{
    GAXToolBar& first = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBar& second = NewBar({kCut}, 0xE902);
    manager.EnableConfigMode(TRUE);
    user.Press(ButtonCentre(first, 0)).GlideTo(ButtonCentre(second, 0));
    ASSERT_TRUE(user.IsInModalLoop());
    // Only the window goes. The object and its list of buttons have to outlive it, as Commands
    // reads them at the end.
    second.DestroyWindow();
    user.Settle().Release();
    // With its target gone, the drag ends like a move off the bars, so kOpen is lost rather than
    // put back.
    EXPECT_EQ(Commands(first), (std::vector<UINT>{kSave}));
    EXPECT_EQ(Commands(second), (std::vector<UINT>{kCut}));
}

TEST_F(ButtonDrag, TheMarkerFollowsTheHalfOfTheButtonUnderTheCursor)
{
    // The track index is a place between items, so with three items it can be 3, one past the
    // last; -1 means that there is no place to drop.
    GAXToolBar& bar = NewBar({kOpen, 0, kSave});
    CClientDC dc(pFrame);
    bar.DrawTrackBar(dc, NearLeft(bar, 2), FALSE);
    EXPECT_EQ(bar.GetTrackIndex(), 2);
    bar.DrawTrackBar(dc, NearRight(bar, 2), FALSE);
    EXPECT_EQ(bar.GetTrackIndex(), 3);
    // Over the separator no button is found.
    const CRect rcSeparator = ButtonRect(bar, 1);
    bar.DrawTrackBar(dc, rcSeparator.CenterPoint(), FALSE);
    EXPECT_EQ(bar.GetTrackIndex(), -1);
}

TEST_F(ButtonDrag, TheMarkersStemLiesInItsMiddleAtEveryResolutionAndASecondDrawingTakesItAway)
{
    GAXToolBar& bar = NewBar({kOpen});
    // The stem is the middle two of the marker's six columns at 96 DPI, and three of its ten at 144.
    for (const auto& [nDpi, stem] : {std::pair{96, std::vector{2, 3}}, {144, std::vector{3, 4, 5}}})
    {
        bar.SetDpi(nDpi);
        // At 144 DPI, 3 scales to 4.5 and is rounded up to 5, which gives the ten columns; at 96
        // DPI it stays 3 and gives six.
        CRect rcMarker(0, 0, 2 * bar.Scaled(3), 30);
        const GAXDibSection image(rcMarker.Size());
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        // Declared after the bitmap and the DC, so it ends before either of them is destroyed.
        const ScopedSelect select(dc, image);
        dc.FillSolidRect(rcMarker, RGB(255, 255, 255));
        // GDI may hold drawing calls back in a batch, so they are flushed before the pixels of the
        // DIB section are read straight from memory.
        const auto blackInTheMiddleRow = [&] {
            ::GdiFlush();
            std::vector<int> columns;
            for (int x = 0; x < rcMarker.Width(); ++x)
                if (image.Pixels().At(x, rcMarker.Height() / 2).Colour() == RGB(0, 0, 0))
                    columns.push_back(x);
            return columns;
        };
        bar.DrawIBar(dc, rcMarker);
        EXPECT_EQ(blackInTheMiddleRow(), stem) << nDpi;
        // The same call with the same rectangle has to bring the white back, which is how a marker
        // can be removed without repainting what lies under it.
        bar.DrawIBar(dc, rcMarker);
        EXPECT_TRUE(blackInTheMiddleRow().empty()) << nDpi;
    }
}

TEST_F(ButtonDrag, InAVerticalBarTheMarkerFollowsTheHalfAboveOrBelowTheMiddle)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    pFrame->RecalcLayout();
    user.Settle();
    ASSERT_FALSE(bar.IsBarHorizontal());
    // In a vertical bar the halves are split along y, so NearLeft and NearRight, which vary x, are
    // of no use here.
    const auto nearTop = [&](int nIndex) {
        const CRect rc = ButtonRect(bar, nIndex);
        return CPoint(rc.CenterPoint().x, rc.top + 2);
    };
    const auto nearBottom = [&](int nIndex) {
        const CRect rc = ButtonRect(bar, nIndex);
        return CPoint(rc.CenterPoint().x, rc.bottom - 2);
    };
    CClientDC dc(pFrame);
    bar.DrawTrackBar(dc, nearTop(1), FALSE);
    EXPECT_EQ(bar.GetTrackIndex(), 1);
    bar.DrawTrackBar(dc, nearTop(1), TRUE);
    DragInCustomiseMode(ButtonCentre(bar, 0), nearBottom(2));
    // The lower half of index 2 is place 3, less one for the button taken from the front, so kOpen
    // lands at the end.
    EXPECT_EQ(Commands(bar), (std::vector<UINT>{kSave, kCut, kOpen}));
}

TEST_F(ButtonDrag, OnlyAToolbarOrAFrameFloatingOneIsFoundUnderAPoint)
{
    GAXToolBar& docked = NewBar({kOpen}, 0xE901);
    GAXToolBar& floating = NewBar({kSave}, 0xE902);
    pFrame->FloatControlBar(&floating, CPoint(900, 600));
    user.Settle();
    const CRect rcFrame = floating.GetParentFrame()->GetWindowRect();
    EXPECT_EQ(GAXToolBar::ToolBarFromPoint(ButtonCentre(docked, 0).x, ButtonCentre(docked, 0).y), &docked);
    GAXButtonDragState state;
    // Without a toolbar there is nothing to track, so the call has to return false at once instead
    // of waiting for a mouse that nobody moves.
    EXPECT_FALSE(GAXTrackToolBarButtonDrag(nullptr, 0, 0, state));
    // Three pixels below the top of the frame lies outside the toolbar's own window, yet the bar
    // is found through the frame that floats it.
    EXPECT_EQ(GAXToolBarFromScreenPoint(rcFrame.CenterPoint().x, rcFrame.top + 3), &floating);
    EXPECT_EQ(GAXToolBarFromScreenPoint(EmptyPlace().x, EmptyPlace().y), nullptr);
}
} // namespace
