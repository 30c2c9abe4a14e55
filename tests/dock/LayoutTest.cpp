// How the frame, its fields, their paddocks and the sheds share out the room.

#include "DockFixture.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using testing::ElementsAre;

constexpr int kTitle = 17;
// What remains of a collapsed shed: the margin of 2 above the band and the band of 17 itself.
constexpr int kBar = 19;
constexpr int kFieldSplitter = 7;

// One test sets 144 DPI for the whole process, which would scale the sizes that other tests
// expect.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

class DockLayout : public DockTest
{
protected:
    // The style classes are a single shared instance, so a skin set by one test would otherwise
    // colour and shift the panes of the next.
    ~DockLayout() override { KTStyleClass::GetInstance().Reset(); }

    /// A shed at the left edge that asks for those heights, its title included.
    Shed& AddShedAsking(LPCWSTR pszTitle, int nMinimum, int nBest, int nDream)
    {
        // The shed adds its band to what the pane asks for, so the band is taken off here. A
        // minimum of 100 gives the pane 83.
        return AddShed(EdgeLeft,
                       {&NewPane(pszTitle, {60, nMinimum - kTitle}, {100, nBest - kTitle}, {100, nDream - kTitle})});
    }

    CRect InHost(const CWnd& wnd) const { return WindowRectIn(wnd, host); }
    // Returns the top and bottom edges within the host, not a height.
    std::pair<int, int> Heights(const Shed& shed) const { return {InHost(shed).top, InHost(shed).bottom}; }

    static std::vector<int> TabWidths(const Shed& shed)
    {
        std::vector<int> widths;
        for (const tabInfo& tab : shed.GetTabInfos())
            widths.push_back(tab.rect.Width());
        return widths;
    }

    static int PlainWidth(LPCWSTR pszTitle) { return KTGuiFont::Instance()->GetTextSize(pszTitle).cx + 8; }
    // The front tab is set in bold and has 4 pixels more padding, so it is measured with its own
    // font.
    static int FrontWidth(LPCWSTR pszTitle) { return KTBoldGuiFont::Instance()->GetTextSize(pszTitle).cx + 12; }
};

TEST_F(DockLayout, FieldsTakeRoomFromTheViewOnlyWhileTheyShowAPane)
{
    EXPECT_EQ(InHost(host.view), CRect(0, 0, 800, 600));

    Pane& left = NewPane(L"A");
    AddShed(EdgeLeft, {&left});
    AddShed(EdgeRight, {&NewPane(L"B")});
    AddShed(EdgeBottom, {&NewPane(L"C")});
    EXPECT_EQ(InHost(FieldAt(EdgeLeft)), CRect(0, 0, 200, 600));
    // The side fields run the full height and the bottom field fits between them, from 200 to 800
    // - 200 = 600.
    EXPECT_EQ(InHost(FieldAt(EdgeBottom)), CRect(200, 400, 600, 600));
    EXPECT_EQ(InHost(host.view), CRect(200, 0, 600, 400));
    EXPECT_EQ(farm.GetWorkspaceRect(), CRect(200, 0, 600, 400));
    // The top is the margin of 2, the band of 17 and a frame line of 1. On the right the splitter
    // of 7 and another frame line come off the 200.
    EXPECT_EQ(InHost(left), CRect(1, 20, 200 - kFieldSplitter - 1, 599));

    left.SetVisible(false, true);
    farm.UpdateLayout();
    EXPECT_EQ(InHost(host.view), CRect(0, 0, 600, 400));

    left.SetVisible(true, true);
    farm.UpdateLayout();
    EXPECT_EQ(InHost(host.view), CRect(200, 0, 600, 400));
    EXPECT_TRUE(left.IsWindowVisible());
}

TEST_F(DockLayout, RoomIsSharedBetweenMinimumBestAndDreamSizes)
{
    const Shed& upper = AddShedAsking(L"A", 100, 200, 250);
    const Shed& lower = AddShedAsking(L"B", 50, 100, 120);

    // The splitter takes 5, and the rest is shared in proportion to what each shed still lacks. At
    // 200, 195 are left: 45 above the minimums of 100 and 50, split 30 to 15 because the best
    // sizes are 100 and 50 away, so the upper shed ends at 130. At 340, 35 above the best sizes
    // are split 25 to 10 on the way to the dream sizes. At 400 both dreams are met and the last
    // shed takes the surplus.
    const std::pair<int, int> heightsAndSplitters[] = {{155, 100}, {200, 130}, {305, 200}, {340, 225}, {400, 250}};
    for (const auto& [nHeight, nSplitter] : heightsAndSplitters)
    {
        host.SetClientSize({800, nHeight});
        EXPECT_EQ(Heights(upper), std::pair(0, nSplitter)) << nHeight;
        EXPECT_EQ(Heights(lower), std::pair(nSplitter + 5, nHeight)) << nHeight;
    }
}

TEST_F(DockLayout, ACollapsedShedIsABarWithoutASplitter)
{
    const Shed& upper = AddShedAsking(L"A", 100, 200, 250);
    Shed& middle = AddShedAsking(L"B", 50, 100, 120);
    const Shed& lower = AddShedAsking(L"C", 50, 100, 120);

    middle.Collapse();
    EXPECT_EQ(Heights(upper), std::pair(0, 250));
    // Above the bar the splitter stays, so it starts at 250 + 5. Below it there is none, and the
    // next shed follows at 274 and takes the remaining room.
    EXPECT_EQ(Heights(middle), std::pair(255, 255 + kBar));
    EXPECT_EQ(Heights(lower), std::pair(255 + kBar, 600));

    middle.Expand();
    EXPECT_EQ(Heights(middle), std::pair(255, 375));
}

TEST_F(DockLayout, TheHighestOrderCollapsesWhileRoomIsShort)
{
    AddShedAsking(L"A", 180, 200, 250).SetAutoCollapseOrder(1);
    AddShedAsking(L"B", 180, 200, 250).SetAutoCollapseOrder(2);
    AddShedAsking(L"C", 180, 200, 250).SetAutoCollapseOrder(1);

    // Three minimums of 180 and two splitters of 5 need 550, so 549 is one pixel short and B, with
    // the highest order, gives way.
    host.SetClientSize({800, 549});
    EXPECT_EQ(Arrangement(), "left[(A*) _(B*) (C*)]");
    host.SetClientSize({800, 300});
    // Without B the two others still need more than 300. A and C share order 1, and the later one
    // goes.
    EXPECT_EQ(Arrangement(), "left[(A*) _(B*) _(C*)]");

    // The shed that the user opens is not the one to give way.
    farm.PaneFromId(3)->GetShed()->Expand();
    EXPECT_EQ(Arrangement(), "left[_(A*) _(B*) (C*)]");

    host.SetClientSize({800, 550});
    EXPECT_EQ(Arrangement(), "left[(A*) (B*) (C*)]");
    // The host is wider than tall at a height of 300 as well. What has changed is the field, about
    // 200 wide, which is now wider than its 150 of height and no longer collapses anything.
    host.SetClientSize({800, 150});
    EXPECT_EQ(Arrangement(), "left[(A*) (B*) (C*)]") << "wider than tall";
}

TEST_F(DockLayout, CollapsingMinimisesTheFieldWhereABarWouldGainNothing)
{
    TestPane& alone = NewPane(L"A");
    // A bar alone at the left edge would leave the field just as wide, so the whole field is
    // minimised. At the top the sheds lie side by side, where a bar would save no height either.
    AddShed(EdgeLeft, {&alone}).Collapse();
    AddShed(EdgeTop, {&NewPane(L"B")});
    AddShed(EdgeTop, {&NewPane(L"C")}).Collapse();

    EXPECT_EQ(Arrangement(), "left[(A*)] top[(B*) (C*)]");
    EXPECT_EQ(farm.GetBorders(), CRect(kFieldSplitter, kFieldSplitter, 0, 0));
    EXPECT_TRUE(alone.minimised);
    EXPECT_FALSE(alone.IsPaneShowing());
}

TEST_F(DockLayout, TheGripperMinimisesAFieldAndRestoresIt)
{
    Pane& pane = NewPane(L"A");
    AddShed(EdgeRight, {&pane});
    Field& field = FieldAt(EdgeRight);
    field.SetEnabled(false);
    field.SetHeight(240, true);

    user.Click(GripperOf(field));
    EXPECT_EQ(InHost(host.view).right, 800 - kFieldSplitter);
    EXPECT_FALSE(pane.IsWindowVisible());

    user.Click(GripperOf(field));
    EXPECT_EQ(InHost(host.view).right, 800 - 240);
    EXPECT_TRUE(pane.IsWindowVisible());

    // The mouse moves along the gripper and not across it before the button is released. That is
    // neither a click nor a change of size, so the field stays open.
    user.Press(GripperOf(field)).MoveBy(0, 150).Release();
    EXPECT_FALSE(field.IsMinimize());
}

TEST_F(DockLayout, AFieldThatWasNeverOpenIsRestoredToTheStandardHeight)
{
    AddShed(EdgeLeft, {&NewPane(L"A")});
    // At this height only 2 pixels are left for panes beside the splitter, too little to return
    // to.
    FieldAt(EdgeLeft).SetHeight(kFieldSplitter + 2, true);
    farm.Minimize(&FieldAt(EdgeLeft), false);
    EXPECT_EQ(FieldAt(EdgeLeft).GetHeight(), 220);
}

TEST_F(DockLayout, ResizingLeavesNoStalePixels)
{
    AddShed(EdgeLeft, {&NewPane(L"A"), &NewPane(L"B")});
    AddShed(EdgeLeft, {&NewPane(L"C")});
    AddShed(EdgeRight, {&NewPane(L"D")});
    AddShed(EdgeBottom, {&NewPane(L"E")});
    user.MoveTo({5, 5});

    host.SetClientSize({700, 640});
    FieldAt(EdgeLeft).SetHeight(150, true);
    const Picture resized = CaptureClient(host);
    // Repaints everything from scratch. A pixel that differs from the first picture was left over
    // from before the resize.
    host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_EQ(resized, CaptureClient(host));
}

TEST_F(DockLayout, CleanUpDissolvesPaddocksThatHoldTooLittle)
{
    // Three kinds of surplus nesting: a paddock that holds only another paddock, one with a single
    // shed, and one whose shed has no pane. What they hold moves up to the root, and the empty
    // shed disappears.
    Paddock& outer = AddPaddock(RootAt(EdgeLeft));
    Paddock& inner = AddPaddock(outer);
    AddShed(inner, {&NewPane(L"A")});
    AddShed(inner, {&NewPane(L"B")});
    AddShed(AddPaddock(RootAt(EdgeLeft)), {&NewPane(L"C")});
    AddShed(AddPaddock(RootAt(EdgeLeft)), {});
    Paddock& across = AddPaddock(RootAt(EdgeTop));
    AddShed(across, {&NewPane(L"D")});
    AddShed(across, {&NewPane(L"E")});

    farm.CleanUp();
    EXPECT_EQ(Arrangement(), "left[(A*) (B*) (C*)] top[(D*) (E*)]");
    EXPECT_TRUE(RootAt(EdgeLeft).IsVert());
    EXPECT_TRUE(RootAt(EdgeTop).IsVert());
}

TEST_F(DockLayout, ThePaneLiesUnderTheBandInsideAFrameUnlessSkinned)
{
    Shed& shed = AddShed(EdgeLeft, {&NewPane(L"A")});
    shed.SetShowHideButton(true);
    LayOut();
    EXPECT_EQ(shed.GetPaneRect(), CRect(1, 20, 192, 599));
    EXPECT_EQ(shed.GetHideBtnRect(), CRect(173, 4, 189, 19));
    EXPECT_EQ(shed.GetMenuBtnRect(), CRect(157, 4, 173, 19));

    // A background colour for the pane removes the frame line around it, so the pane gains one
    // pixel on each side.
    KTStyleClass::GetInstance()["studio"]["pane"].SetBackgroundColour(RGB(1, 2, 3));
    LayOut();
    EXPECT_EQ(shed.GetPaneRect(), CRect(0, 19, 193, 600));
    EXPECT_EQ(CaptureClient(*shed.GetFrontPane()).At(50, 50), RGB(1, 2, 3));

    shed.SetShowHeader(false);
    LayOut();
    EXPECT_EQ(shed.GetPaneRect(), CRect(0, 0, 193, 600));
}

TEST_F(DockLayout, TheBandItsButtonsAndTheSplittersGrowWithTheScreensResolution)
{
    // Each measure is multiplied by 1.5 and halves round up. The margin of 2 becomes 3 and the
    // band of 17 becomes 26, which with the frame line puts the pane at 30. The splitters of 5 and
    // 7 become 8 and 11.
    GAXUtil::SetScreenDpi(144);
    Shed& upper = AddShed(EdgeLeft, {&NewPane(L"A")});
    Shed& shed = AddShed(EdgeLeft, {&NewPane(L"B")});
    shed.SetShowHideButton(true);
    LayOut();

    // At 96 DPI a band of 17 pixels below a margin of 2, buttons of 11, splitters of 5 and 7.
    EXPECT_EQ(shed.GetPaneRect(), CRect(1, 30, 188, InHost(shed).Height() - 1));
    EXPECT_EQ(shed.GetHideBtnRect(), CRect(163, 8, 185, 29));
    EXPECT_EQ(shed.GetMenuBtnRect(), CRect(141, 8, 163, 29));
    EXPECT_EQ(InHost(shed).top - InHost(upper).bottom, 8);
    EXPECT_EQ(InHost(FieldAt(EdgeLeft)).Width() - InHost(shed).Width(), 11);
}

TEST_F(DockLayout, WideTabsAreCutEquallyAndTheFrontTabNever)
{
    constexpr LPCWSTR kLong = L"A title that is rather long";
    TestPane& front = NewPane(L"Front");
    Shed& shed = AddShed(EdgeTop, {&NewPane(kLong), &NewPane(L"I"), &NewPane(kLong), &front});
    EXPECT_THAT(TabWidths(shed),
                ElementsAre(PlainWidth(kLong), PlainWidth(L"I"), PlainWidth(kLong), FrontWidth(L"Front")));
    EXPECT_EQ(shed.GetTabInfos().front().rect.TopLeft(), CPoint(12, 2));

    host.SetClientSize({240, 600});
    // The tabs start at 12 and end at the menu button. The front tab and the short one keep their
    // full widths, and the two long ones split what is left.
    const int nShare = (shed.GetMenuBtnRect().left - 12 - FrontWidth(L"Front") - PlainWidth(L"I")) / 2;
    EXPECT_THAT(TabWidths(shed), ElementsAre(nShare, PlainWidth(L"I"), nShare, FrontWidth(L"Front")));

    // Now the front title alone is wider than the strip. It is still not cut, and the others
    // shrink to nothing.
    front.title = CString(kLong) + kLong;
    LayOut();
    EXPECT_THAT(TabWidths(shed), ElementsAre(0, 0, 0, FrontWidth(front.title)));
}

TEST_F(DockLayout, InRowsOfTabsTheFrontTabsRowIsLowest)
{
    farm.multiLineTabs = true;
    Pane& first = NewPane(L"The first of two long tabs");
    Pane& second = NewPane(L"The second of two long tabs");
    Shed& shed = AddShed(EdgeLeft, {&first, &second});
    // With a second shed in the field, collapsing the first leaves a bar. Alone, it would minimise
    // the whole field.
    AddShed(EdgeLeft, {&NewPane(L"Other")});

    first.BringToFront();
    LayOut();
    EXPECT_EQ(shed.GetTabRect(second).top, 2);
    // The second tab moves up to the row at 2 and the front tab takes the row at 19, next to the
    // pane. The pane starts right below both rows at 36, without the frame line of a single row.
    EXPECT_EQ(shed.GetTabRect(first).top, 2 + kTitle);
    EXPECT_EQ(shed.GetPaneRect().top, 2 + 2 * kTitle);

    shed.Collapse();
    EXPECT_EQ(shed.GetTabRect(first).top, 2);

    shed.CloseAllTabs();
    // With no tab left there is no row, and only the margin of 2 remains.
    EXPECT_EQ(shed.GetTabsRect().bottom, 2);
}
} // namespace
