/*
 * Checks an accordion shed of three coloured panes, where each pane has a header and the front
 * pane fills the space between them. Selecting a pane changes the front pane and, if there is room
 * and animation is on, puts a slide window over the accordion. Tests either let the slide's own
 * timer finish, through ClickHeader, or stop it with BeginSlide and send the ticks by hand with
 * Tick. Results are read as header positions and as the extent of each colour in a capture, so the
 * exact numbers depend on the accordion being 200 long.
 */
#include "DockFixture.h"

#include <OrvelUI/foundation/AnimatedWindow.h>

namespace
{

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
constexpr COLORREF kCorner = RGB(255, 255, 0);
// BeginSlide stops this timer and Tick sends its messages, so the number has to match the one the
// slide window uses.
constexpr UINT_PTR kSlideTimer = 1;

/// Shows one colour, with a pixel of another at (5, 5).
class ColouredPane : public TestPane
{
public:
    ColouredPane(int nId, LPCWSTR pszTitle, COLORREF colour)
        : TestPane(nId, pszTitle, {10, 10}, {150, 150}, {300, 300}), m_colour(colour)
    {
    }

    void DrawBackground(CDC* pDC) override
    {
        pDC->FillSolidRect(GetClientRect(), m_colour);
        // The odd pixel tells moving content from content that is merely uncovered: it stays 5
        // from the start of the pane's picture, wherever that is drawn.
        pDC->SetPixel(5, 5, kCorner);
    }

private:
    COLORREF m_colour;
};

/// Stacked and 200 high, with B in front.
class DockAccordion : public DockTest
{
protected:
    DockAccordion()
    {
        // Leaves A and B as the headers before the open pane and C as the one after it. The layout
        // has to follow the new host size, or the positions would still be those of a taller
        // field.
        AddShed(EdgeLeft, {&a, &b, &c}, &accordion).SetFrontPane(b, false);
        host.SetClientSize({800, 200});
        LayOut();
        user.MoveTo(host.view);
    }

    TestPane& NewColouredPane(int nId, LPCWSTR pszTitle, COLORREF colour)
    {
        auto* pPane = new ColouredPane(nId, pszTitle, colour);
        pPane->Create(host);
        farm.RegisterPane(*pPane);
        return *pPane;
    }

    AccordionBitmapWindow* Slide()
    {
        // The slide is the accordion's child window with identifier 0. The result is null when
        // there is no such child or it is of another class, which the tests take to mean that
        // nothing slides.
        return dynamic_cast<AccordionBitmapWindow*>(CWnd::FromHandlePermanent(::GetDlgItem(accordion, 0)));
    }

    /// Selects a pane and takes the slide's clock into the test's hands.
    void BeginSlide(Pane& pane)
    {
        // The assertion leaves only this method, not the calling test. Once the timer is killed,
        // the slide moves by the messages from Tick.
        accordion.SelectPane(pane);
        ASSERT_TRUE(Slide());
        Slide()->KillTimer(kSlideTimer);
    }

    void Tick(int nTicks)
    {
        // The slide is looked up again before each message, because the last tick destroys it.
        // Surplus ticks therefore do nothing.
        while (nTicks-- > 0 && Slide())
            Slide()->SendMessage(WM_TIMER, kSlideTimer);
    }

    void ClickHeader(Pane& pane, Button button = Button::Left)
    {
        // Waits for the real timer to finish the slide. If the click starts none, the wait is over
        // at once.
        user.Click(TabOf(pane), button).WaitUntil([&] { return !Slide(); });
    }

    /// Where each header starts, and then where the pane starts and ends.
    std::vector<LONG> Positions()
    {
        // Only the coordinate along the accordion is taken, so the same expected numbers serve
        // both orientations. With B open the result is 0, 19, 181, 38, 181: headers A, B and C,
        // and then the pane from 38 to 181.
        const bool bStacked = accordion.GetOrientation() == Accordion::Stacked;
        std::vector<LONG> positions;
        for (const tabInfo& header : accordion.GetTabInfos())
            positions.push_back(bStacked ? header.rect.top : header.rect.left);
        const CRect& pane = accordion.GetPaneRect();
        positions.insert(positions.end(), {bStacked ? pane.top : pane.left, bStacked ? pane.bottom : pane.right});
        return positions;
    }

    /// Where a colour begins and ends along the accordion.
    std::pair<int, int> SpanOf(COLORREF colour)
    {
        // The end is exclusive: a single pixel at 135 gives 135 and 136.
        const CRect rect = CaptureClient(accordion).BoundsOf(colour);
        return accordion.GetOrientation() == Accordion::Stacked ? std::pair(rect.top, rect.bottom)
                                                                : std::pair(rect.left, rect.right);
    }

    /// Makes the accordion 200 wide as well.
    void Orient(Accordion::tagAccordionOrientation orientation)
    {
        // The field keeps 7 of its thickness for itself, so 207 leaves the accordion 200 wide,
        // equal to its height.
        FieldAt(EdgeLeft).SetHeight(207, true);
        accordion.SetOrientation(orientation);
    }

    TestPane& a = NewColouredPane(101, L"A", kRed);
    TestPane& b = NewColouredPane(102, L"B", kGreen);
    TestPane& c = NewColouredPane(103, L"C", kBlue);
    // Initialised after the panes and handed to the farm's tree by the constructor; the fixture
    // does not delete it.
    AccordionShed& accordion = *new AccordionShed;
};

class DockAccordionBothWays : public DockAccordion,
                              public testing::WithParamInterface<Accordion::tagAccordionOrientation>
{
protected:
    DockAccordionBothWays() { Orient(GetParam()); }
};

using testing::ElementsAre;

TEST_P(DockAccordionBothWays, AClickOnAHeaderOpensItsPaneAndMovesHeadersBetweenTheGroups)
{
    EXPECT_THAT(Positions(), ElementsAre(0, 19, 181, 38, 181));

    ClickHeader(a);
    // Three headers of 19 leave 200 - 57 = 143 for the pane. With A open, B and C move to the far
    // end, at 162 and 181.
    EXPECT_THAT(Positions(), ElementsAre(0, 162, 181, 19, 162));
    EXPECT_EQ(SpanOf(kRed), std::pair(19, 162));

    ClickHeader(c);
    // With the last pane open no header follows it, and the pane stops at 199 because the final
    // pixel is the border.
    EXPECT_THAT(Positions(), ElementsAre(0, 19, 38, 57, 199));
    // What the slide leaves on the screen has to equal a full repaint, otherwise stale pixels
    // would stay until the next one.
    const Picture afterSlide = CaptureClient(accordion);
    accordion.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(afterSlide, CaptureClient(accordion));
    EXPECT_EQ(afterSlide.At(199, 199), farm.GetRenderer()->GetBorderColour());

    HWND edits[2];
    for (HWND& hEdit : edits)
        hEdit = ::CreateWindow(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 20 * int(&hEdit - edits), 50, 20, c,
                               nullptr, nullptr, nullptr);
    // Tab has to move between controls inside the pane that was just opened.
    user.Click(edits[0]).Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), edits[1]);
}

// The distance is 143 either way, and so the step 7.
TEST_P(DockAccordionBothWays, TheNewContentFollowsTheOldOneIn)
{
    BeginSlide(c);
    EXPECT_EQ(SpanOf(kGreen), std::pair(38, 181));
    // Ten ticks make 70: green now ends at 181 - 70 = 111, C's header takes the next 19, and blue
    // starts at 200 - 70 = 130 with its odd pixel at 135.
    Tick(10);
    EXPECT_EQ(SpanOf(kGreen), std::pair(38, 111));
    EXPECT_EQ(SpanOf(kBlue), std::pair(130, 200));
    EXPECT_EQ(SpanOf(kCorner), std::pair(135, 136));
    // Tick 21 would reach 147 but stops at the distance of 143. The slide window is still there
    // then and goes with tick 22.
    Tick(11);
    EXPECT_EQ(SpanOf(kBlue), std::pair(57, 199));
    EXPECT_TRUE(Slide());
    Tick(1);
    EXPECT_FALSE(Slide());

    BeginSlide(b);
    // The other way round, green has grown from 38 to 108 and blue is pushed from 57 to 127, past
    // C's header.
    Tick(10);
    EXPECT_EQ(SpanOf(kGreen), std::pair(38, 108));
    EXPECT_EQ(SpanOf(kBlue), std::pair(127, 200));
}

INSTANTIATE_TEST_SUITE_P(Orientations, DockAccordionBothWays,
                         testing::Values(Accordion::Stacked, Accordion::SideBySide));

TEST_F(DockAccordion, TheFlyoutStyleChoosesHowTheSwitchLooks)
{
    farm.SetFlyoutStyle(0);
    BeginSlide(a);
    Tick(10);
    // Again 70 are uncovered, from 19 to 89, but the odd pixel is already at its final place, 19 +
    // 5 = 24.
    EXPECT_EQ(SpanOf(kRed), std::pair(19, 89));
    EXPECT_EQ(SpanOf(kCorner).first, 24) << "the new content lies still";

    farm.SetFlyoutStyle(AW_NOANIMATION);
    accordion.SelectPane(2u);
    EXPECT_FALSE(Slide());
    EXPECT_EQ(SpanOf(kBlue), std::pair(57, 199));
}

TEST_F(DockAccordion, EvenTheShortestSlideEnds)
{
    // The three headers take 57 of the 70, which leaves a distance of 13. That is fewer pixels
    // than there are ticks, so the step must not come out as 0.
    host.SetClientSize({800, 70});
    ASSERT_TRUE(accordion.IsExpanded());
    BeginSlide(c);
    Tick(20);
    EXPECT_FALSE(Slide());
}

TEST_F(DockAccordion, SlidesLeakNothingAndMayBeCutShort)
{
    // Each selection interrupts the slide before it, so its bitmaps have to be freed on that path
    // too. The last slide is then still running when the farm is torn down.
    EXPECT_TRUE(LeaksNoGdiObjects([&] {
        accordion.SelectPane(a);
        accordion.SelectPane(c);
    }));
    EXPECT_TRUE(Slide());
    farm.DestroyAll();
    user.Settle();
}

TEST_F(DockAccordion, WhatHasNoHeaderIsNotSelectedAndNothingSlidesWithoutRoom)
{
    Pane& stranger = NewPane(L"D");
    AddShed(EdgeLeft, {&stranger});
    c.SetVisible(false, true);
    LayOut();
    // Index 2 is C, which is hidden, and the stranger belongs to another shed. B is in front
    // already, so none of these four calls may change anything.
    accordion.SelectPane(2u);
    accordion.SelectPane(c);
    accordion.SelectPane(stranger);
    accordion.SelectPane(b);
    EXPECT_EQ(accordion.GetFrontPane(), &b);
    EXPECT_FALSE(Slide());

    accordion.Collapse();
    // A collapsed accordion still changes its front pane, but has no space to slide in.
    accordion.SelectPane(a);
    EXPECT_EQ(accordion.GetFrontPane(), &a);
    EXPECT_FALSE(Slide());
    EXPECT_THAT(accordion.GetTabInfos(), testing::Each(testing::Field(&tabInfo::bLeading, true)));
}

TEST_F(DockAccordion, ARightClickSelectsAndArmsNoDrag)
{
    ClickHeader(a, Button::Right);
    EXPECT_EQ(accordion.GetFrontPane(), &a);

    // A is open by now, and a left press on an open header could begin a drag. After a right click
    // no window may hold the capture, and moving the mouse must not start a modal loop.
    ClickHeader(a, Button::Right);
    EXPECT_EQ(::GetCapture(), nullptr);
    user.MoveBy(30, 0);
    EXPECT_FALSE(user.IsInModalLoop());
}

TEST_F(DockAccordion, TheHideButtonOpensTheNextPaneOrElseTheOneBefore)
{
    accordion.SetShowHideButton(true);
    accordion.SetShowMenuButton(true);
    LayOut();
    // The buttons lie in the open header, B's, which runs from 19 to 38. The hit test gives 100
    // for the hide button, 50 for the menu button, and otherwise the header's index, here 2 for C.
    EXPECT_EQ(accordion.GetHideBtnRect(), CRect(173, 22, 189, 37));
    EXPECT_EQ(accordion.OnToolHitTest({180, 30}, nullptr), 100);
    EXPECT_EQ(accordion.OnToolHitTest({165, 30}, nullptr), 50);
    EXPECT_EQ(accordion.OnToolHitTest({165, 190}, nullptr), 2);

    for (const char* pszLeft : {"left[(A -B C*)]", "left[(A* -B -C)]", "left[(-A -B -C)]"})
    {
        // The rectangle is asked for on each round because the button moves with the open header.
        // Hiding B opens C, the next; C has none after it, so A opens; after A nothing is left to
        // open.
        user.Click(At(accordion, accordion.GetHideBtnRect())).WaitUntil([&] { return !Slide(); });
        EXPECT_EQ(Arrangement(), pszLeft);
    }
}

TEST_F(DockAccordion, TheOpenHeaderDragsItsPaneAway)
{
    user.Drag(TabOf(b), Place(500, 600));
    EXPECT_EQ(Arrangement(), "left[(A ~B C*)] floating[(B*)]");
    // The ghost of B has no header, so there are two headers and then the pane from 38 to 199.
    EXPECT_THAT(Positions(), ElementsAre(0, 19, 38, 199));
}

TEST_F(DockAccordion, ACloneIsAnAccordionWithTheFactorysOrientation)
{
    accordion.SetOrientation(Accordion::SideBySide);
    accordion.SetShowHideButton(true);
    accordion.CloneIntoPaddock(RootAt(EdgeRight), nullptr, nullptr);
    farm.CleanUp();
    LayOut();

    EXPECT_EQ(Arrangement(), "right[(A B* C)]");
    // The panes now sit in the clone, so it is reached through one of them. It takes over the
    // button setting but not the orientation.
    const auto* pClone = dynamic_cast<AccordionShed*>(b.GetShed());
    ASSERT_TRUE(pClone);
    EXPECT_EQ(pClone->GetOrientation(), Accordion::Stacked);
    EXPECT_TRUE(pClone->GetShowHideButton());
}

TEST_F(DockAccordion, ALayoutKeepsTheOrientationIfItIsOne)
{
    accordion.SetOrientation(Accordion::SideBySide);
    const Layout saved = SavedLayout();
    const auto orientationLoaded = [&] {
        EXPECT_TRUE(farm.SetProperties(saved.get()));
        // The shed is looked up through the pane after each load, as loading may have put the pane
        // into another one.
        return dynamic_cast<AccordionShed&>(*b.GetShed()).GetOrientation();
    };
    EXPECT_EQ(orientationLoaded(), Accordion::SideBySide);

    // 5 is no orientation, so the load falls back to Stacked and does not keep the bad value.
    saved->GetChild(L"field")->GetChild(L"paddock")->GetChild(L"AccordionShed")->SetProperty(L"Orientation", 5);
    EXPECT_EQ(orientationLoaded(), Accordion::Stacked);
}

TEST_F(DockAccordion, ASlideWindowShowsWhatItsHostForgot)
{
    AccordionBitmapWindow slide;
    slide.SetArea({0, 0, 50, 50});
    slide.SetAnimationStyle(AW_NOANIMATION);
    slide.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &host.view, 0);
    slide.KillTimer(kSlideTimer);
    // No content was given to this slide, and it shows plain green in its place.
    EXPECT_EQ(CaptureClient(slide).At(25, 25), RGB(0, 255, 0));

    // The tick reports a breach of contract, which is announced here as expected, and still
    // destroys the window.
    const ExpectedReports reports(Report::Contract);
    slide.SendMessage(WM_TIMER, kSlideTimer);
    EXPECT_EQ(slide.m_hWnd, nullptr);
}

} // namespace
