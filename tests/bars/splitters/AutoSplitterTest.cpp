/*
 * Drives a GAXAutoSplitter with simulated mouse input and checks where it and its two panes end
 * up, then how it paints. The fixture nests a red panel in a host window and puts both panes and
 * the splitter into the panel; SetSplitterTargets links them, and Place reads positions back in
 * panel coordinates. In a normal drag the splitter moves the panes itself; in feedback mode it
 * moves nothing and reports steps to an object or to its parent. The look tests capture the shown
 * splitter or call its static drawing function directly, and clear the theme cache afterwards.
 */
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/splitters/GAXAutoSplitter.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using testing::ElementsAre;
// Red pixels in a captured splitter show where the panel's background came through.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr UINT kSplitterID = 40;
constexpr UINT kStepID = 41;

/// Gives its children a red background, as a host's panel might.
class RedPanel : public CWnd
{
public:
    CBrush brush{kRed};

private:
    // The caller gets a handle to a brush that the panel still owns, so the brush has to live as
    // long as the panel.
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return brush; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RedPanel, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class OpenSplitter : public GAXAutoSplitter
{
public:
    using GAXAutoSplitter::DrawGripper;
    using GAXAutoSplitter::DrawPaddockSplitter;
    using GAXAutoSplitter::m_nTargetParam;
};

/// Takes every other step that it is offered.
class Referee : public GAXAutoSplitterFeedback
{
public:
    explicit Referee(const GAXAutoSplitter& splitter) : m_splitter(splitter) {}

    // The answer is whatever bAccept holds at that moment; the test switches it by hand. The step
    // is not passed in, so it has to be read from the splitter during the call.
    BOOL AcceptDiff() override
    {
        offered.push_back(m_splitter.GetDiff());
        return bAccept;
    }

    std::vector<int> offered;
    bool bAccept = false;

private:
    const GAXAutoSplitter& m_splitter;
};

class AutoSplitter : public UiTest
{
protected:
    AutoSplitter()
    {
        // The panel has no border, so its window corner is also its client origin; OnScreen relies
        // on that.
        panel.CreateEx(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 400, 400),
                       CWnd::FromHandle(host), 1);
        upper.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, kUpper, &panel, 2);
        lower.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, kLower, &panel, 3);
        // Created hidden and empty: a test must set targets, or move and show the splitter itself.
        splitter.Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(), &panel, kSplitterID);
        user.Settle();
    }

    CRect Place(const CWnd& wnd) const { return WindowRectIn(wnd.m_hWnd, panel.m_hWnd); }
    CPoint OnScreen(int x, int y) const { return panel.GetWindowRect().TopLeft() + CSize(x, y); }

    static constexpr CRect kUpper{10, 10, 310, 110};
    static constexpr CRect kLower{20, 140, 290, 320};

    // Members are destroyed in reverse order, so the splitter and the panes go before the panel,
    // and the panel before its host.
    HostWindow host;
    MessageLog log{host};
    RedPanel panel;
    CWnd upper;
    CWnd lower;
    OpenSplitter splitter;
};

TEST_F(AutoSplitter, SitsInASixPixelGapAboveTheLowerPaneWhileBothShow)
{
    splitter.SetSplitterTargets(&upper, &lower, 7);
    EXPECT_TRUE(splitter.IsWindowVisible());
    EXPECT_EQ(Place(upper), kUpper);
    // The lower pane keeps its height of 180 and moves up from 140 to 116, six pixels below the
    // upper one.
    EXPECT_EQ(Place(lower), CRect(20, 116, 290, 296));
    EXPECT_EQ(Place(splitter), CRect(20, 110, 290, 116));
    EXPECT_EQ(splitter.m_nTargetParam, 7);
    EXPECT_TRUE(splitter.IsHorizontal());

    lower.ShowWindow(SW_HIDE);
    splitter.SetSplitterTargets(&upper, &lower, 7);
    EXPECT_FALSE(splitter.IsWindowVisible());

    // Panes laid out before their parent shows count as shown.
    panel.ShowWindow(SW_HIDE);
    lower.ShowWindow(SW_SHOW);
    splitter.SetSplitterTargets(&upper, &lower, 7);
    // IsWindowVisible would answer FALSE while the parent is hidden, so the splitter's own style
    // bit is tested instead.
    EXPECT_TRUE(splitter.GetStyle() & WS_VISIBLE);
    panel.ShowWindow(SW_SHOW);

    // Without both windows nothing is stored or moved.
    CWnd never;
    splitter.SetSplitterTargets(&upper, &never, 9);
    splitter.SetSplitterTargets(nullptr, &lower, 9);
    // The parameter is still 7, not 9, so both calls were dropped as a whole.
    EXPECT_EQ(splitter.m_nTargetParam, 7);
    EXPECT_EQ(Place(lower), CRect(20, 116, 290, 296));
}

TEST_F(AutoSplitter, DraggedToTheBottomBothPanesFollowUntilTheLowerIsSixteenHigh)
{
    splitter.SetSplitterTargets(&upper, &lower, 0);
    user.Press(OnScreen(100, 113)).GlideTo(OnScreen(100, 200));
    // The pointer moved 87 pixels, from 113 to 200, and so did the splitter, from 110 to 197. One
    // free pixel stays on either side of it, and the panes' outer edges do not move.
    EXPECT_EQ(Place(splitter), CRect(20, 197, 290, 203));
    EXPECT_EQ(Place(upper), CRect(10, 10, 310, 196));
    EXPECT_EQ(Place(lower), CRect(20, 204, 290, 296));

    user.GlideTo(OnScreen(100, 276));
    // At 276 the lower pane runs from 280 to 296, exactly the minimum of 16; one pixel further is
    // already refused.
    EXPECT_EQ(Place(lower), CRect(20, 280, 290, 296));
    user.MoveBy(0, 1).GlideTo(OnScreen(100, 390));
    EXPECT_EQ(Place(lower).Height(), GAXAutoSplitter::kMinPane);
    EXPECT_EQ(Place(splitter), CRect(20, 273, 290, 279));

    user.GlideTo(OnScreen(100, 250)).Release();
    // The grab point is kept through the refused stretch: the pointer is still 3 pixels below the
    // splitter's top edge.
    EXPECT_EQ(Place(splitter), CRect(20, 247, 290, 253));
    EXPECT_EQ(::GetCapture(), nullptr);

    // The upper pane keeps as much at the top.
    user.Press(OnScreen(100, 250)).GlideTo(OnScreen(100, 30)).GlideTo(OnScreen(100, 5)).Release();
    // Pointer position 30 puts the splitter at 27 and the pane's bottom at 26, which leaves 16
    // pixels; going on to 5 changes nothing.
    EXPECT_EQ(Place(upper), CRect(10, 10, 310, 26));
    EXPECT_EQ(Place(splitter).top, 27);
}

TEST_F(AutoSplitter, ADragEndsWhenAnotherWindowTakesTheMouse)
{
    splitter.SetSplitterTargets(&upper, &lower, 0);
    user.Press(OnScreen(100, 113)).GlideTo(OnScreen(100, 150));
    const CRect held = Place(splitter);
    // Taking the capture away ends the drag without a button release reaching the splitter.
    upper.SetCapture();
    user.Release();
    ::ReleaseCapture();

    // Hovering over the splitter afterwards moves nothing.
    user.MoveTo(OnScreen(100, held.top + 5)).MoveTo(OnScreen(120, held.top + 2));
    EXPECT_EQ(Place(splitter), held);
    EXPECT_EQ(Place(lower).top, held.bottom + 1);
}

TEST_F(AutoSplitter, ASplitterBetweenPanesSideBySideMovesAcross)
{
    splitter.SetSplitterTargets(&upper, &lower, 0);
    // The windows are rearranged after the targets were set: the direction follows the splitter's
    // present shape, 6 wide and 290 high.
    upper.MoveWindow(CRect(10, 10, 110, 300));
    splitter.MoveWindow(CRect(110, 10, 116, 300));
    lower.MoveWindow(CRect(116, 10, 300, 300));
    EXPECT_TRUE(splitter.IsVertical());

    // Only the 50 pixels across count; the 40 pixels down are ignored.
    user.Press(OnScreen(113, 100)).GlideTo(OnScreen(163, 140)).Release();
    EXPECT_EQ(Place(splitter), CRect(160, 10, 166, 300));
    EXPECT_EQ(Place(upper), CRect(10, 10, 159, 300));
    EXPECT_EQ(Place(lower), CRect(167, 10, 300, 300));
}

TEST_F(AutoSplitter, ADragWithoutTargetsMovesNothing)
{
    splitter.MoveWindow(CRect(20, 120, 290, 126));
    splitter.ShowWindow(SW_SHOW);
    user.Press(OnScreen(100, 123)).GlideTo(OnScreen(100, 200)).Release();
    EXPECT_EQ(Place(splitter), CRect(20, 120, 290, 126));
    EXPECT_EQ(Place(lower), kLower);
}

TEST_F(AutoSplitter, FeedbackIsAskedOfEachNewStepAndMeasuresFromTheLastOneTaken)
{
    Referee referee(splitter);
    splitter.SetSplitterTargets(&upper, &lower, 0);
    splitter.SetFeedBackOnlyPtr(&referee);
    const CRect before = Place(splitter);

    user.Press(OnScreen(100, 113)).MoveTo(OnScreen(100, 120)).MoveTo(OnScreen(100, 120)).MoveTo(OnScreen(150, 120));
    // One offer from three moves: the second repeats the position, and the third differs only
    // along the splitter.
    EXPECT_THAT(referee.offered, ElementsAre(7));
    referee.bAccept = true;
    user.MoveTo(OnScreen(150, 125));
    // Reads -1 once a step has been taken, when no step is pending.
    EXPECT_EQ(splitter.GetDiff(), -1);
    user.MoveTo(OnScreen(150, 128)).Release();
    // The 7 was refused, so the next step still counts from the press: 125 - 113 = 12. That one
    // was taken, so the last is 128 - 125 = 3.
    EXPECT_THAT(referee.offered, ElementsAre(7, 12, 3));
    EXPECT_EQ(Place(splitter), before);
    EXPECT_EQ(Place(lower), CRect(20, 116, 290, 296));
}

TEST_F(AutoSplitter, FeedbackWithoutAnObjectSendsTheParentACommandForEachStep)
{
    class Listener : public CWnd
    {
    public:
        std::vector<int> steps;
        const GAXAutoSplitter* pSplitter = nullptr;

    private:
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            // Keeps steps apart from other commands: the low word must be the step's ID and lParam
            // must be 0. The distance is valid to read while the command is being handled.
            if (LOWORD(wParam) == kStepID && lParam == 0)
                steps.push_back(pSplitter->GetDiff());
            return TRUE;
        }
    } listener;
    listener.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 400), CWnd::FromHandle(host), 5);
    // Commands go to the splitter's parent, so the listener has to become that parent.
    splitter.SetParent(&listener);
    splitter.MoveWindow(CRect(20, 110, 290, 116));
    splitter.ShowWindow(SW_SHOW);
    // Must be set before the first step, because OnCommand uses the pointer unchecked.
    listener.pSplitter = &splitter;
    splitter.SetFeedBackOnly(kStepID);

    const CPoint origin = listener.GetWindowRect().TopLeft();
    user.Press(origin + CSize(100, 113)).MoveTo(origin + CSize(100, 118)).MoveTo(origin + CSize(100, 116));
    // Each step is taken and forgotten, so every move across the axis is a new one of 0.
    user.MoveTo(origin + CSize(130, 116)).MoveTo(origin + CSize(140, 116)).Release();
    EXPECT_THAT(listener.steps, ElementsAre(5, -2, 0, 0));
    // Destroying a window destroys its children too, so the splitter goes back to the panel before
    // the listener goes.
    splitter.SetParent(&panel);
}

class AutoSplitterLook : public AutoSplitter
{
protected:
    void TearDown() override { GAXThemeManager::Instance().DeleteCache(); }

    Picture Shown(const CRect& rc)
    {
        splitter.MoveWindow(rc);
        splitter.ShowWindow(SW_SHOW);
        // Lets pending painting finish, so that the capture shows the splitter at its new size.
        user.Settle();
        return CaptureClient(splitter);
    }

    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
};

TEST_F(AutoSplitterLook, WithoutVisualStylesASeparatorLineRunsThroughTheMiddle)
{
    SetVisualStyles(false);
    // Theme handles opened while styles were on must not be used again.
    GAXThemeManager::Instance().DeleteCache();
    const Picture across = Shown(CRect(0, 0, 100, 7));
    // The line is one pixel thick at half the thickness, rounded down: 7 / 2 = 3, and 9 / 2 = 4
    // for the upright one.
    EXPECT_EQ(CRect(across.BoundsOf(shadow)), CRect(0, 3, 100, 4));
    EXPECT_EQ(across.Count(kRed), 100 * 6);

    const Picture upright = Shown(CRect(0, 0, 9, 50));
    EXPECT_EQ(CRect(upright.BoundsOf(shadow)), CRect(4, 0, 5, 50));

    const Picture square = Shown(CRect(0, 0, 8, 8));
    // A square has no longer side, and all of its 8 * 8 pixels take the shadow colour.
    EXPECT_EQ(square.Count(shadow), 64);
}

TEST_F(AutoSplitterLook, WithVisualStylesTheToolbarSeparatorIsDrawn)
{
    const Picture themed = Shown(CRect(0, 0, 100, 6));
    const HTHEME hTheme = GAXThemeManager::Instance().GetTheme(splitter, L"TOOLBAR");
    ASSERT_NE(hTheme, nullptr) << "every test starts with visual styles on";
    // The expected picture repeats the painting order: background first, then the separator, which
    // the fill would otherwise cover. TP_SEPARATORVERT belongs to vertical toolbars, so its line
    // lies flat.
    const Picture expected = Picture::Drawn(100, 6, [&](HDC hDC) {
        ::FillRect(hDC, CRect(0, 0, 100, 6), panel.brush);
        ::DrawThemeBackground(hTheme, hDC, TP_SEPARATORVERT, 1, CRect(0, 0, 100, 6), nullptr);
    });
    EXPECT_EQ(themed, expected);
}

TEST_F(AutoSplitterLook, AGripImageIsCentredAndWithoutOneOnlyTheBackgroundShows)
{
    splitter.SetGripType(GAXAutoSplitter::GripBitmap);
    EXPECT_EQ(Shown(CRect(0, 0, 100, 8)).Count(kRed), 800);

    Kernel::CPtr<Kernel::CBaseBitmap> pImage(new Kernel::CBaseBitmap);
    // Opaque pixels with 0xC8 = 200 in the blue byte, the colour searched for below.
    const std::vector<DWORD> blue(10 * 4, 0xFF0000C8);
    ASSERT_TRUE(pImage->SetPixels(CSize(10, 4), blue));
    splitter.SetGripImage(pImage);
    const Picture picture = Shown(CRect(0, 0, 100, 8));
    // Centred both ways: (100 - 10) / 2 = 45 and (8 - 4) / 2 = 2.
    EXPECT_EQ(CRect(picture.BoundsOf(RGB(0, 0, 200))), CRect(45, 2, 55, 6));
}

TEST_F(AutoSplitterLook, TheGradientGripHasDotsInItsMiddle)
{
    splitter.SetGripType(GAXAutoSplitter::GripGradient);
    const Picture picture = Shown(CRect(0, 0, 120, 6));
    // 26 pixels centred in 121 (the client area moved by one), with 5 dots from 3 pixels in.
    EXPECT_EQ(CRect(picture.BoundsOf(shadow)), CRect(51, 2, 69, 4));
    EXPECT_EQ(picture.Count(shadow), 5 * 4);
    // The pixel just right of the first dot belongs to its highlight.
    EXPECT_EQ(picture.At(53, 3), highlight);
    EXPECT_NE(picture.At(60, 0), face);
    EXPECT_EQ(picture.At(1, 5), face);
}

TEST_F(AutoSplitterLook, TheGripsShadingReachesAThirdOfTheLengthPastTheGrip)
{
    // Draws without a window, so the rectangle alone decides where grip and shading lie.
    const auto drawn = [](CRect rc, bool bHorz) {
        return Picture::Drawn(rc.Width(), rc.Height(),
                              [&](HDC hDC) { OpenSplitter::DrawPaddockSplitter(*CDC::FromHandle(hDC), rc, bHorz); });
    };
    // 120 long: the grip lies at 47 to 73 and the shading 40 pixels beyond, so the ends are plain.
    const Picture along = drawn(CRect(0, 0, 120, 6), true);
    EXPECT_EQ(along.At(3, 5), face);
    EXPECT_EQ(along.At(116, 5), face);
    EXPECT_NE(along.At(60, 5), face);
    // 60 long: the ramps start 3 and end 3 pixels outside, and are cut where the splitter ends.
    const Picture shortOne = drawn(CRect(0, 0, 60, 6), true);
    EXPECT_NE(shortOne.At(0, 5), face);
    EXPECT_NE(shortOne.At(59, 5), face);
    const Picture upright = drawn(CRect(0, 0, 6, 60), false);
    EXPECT_NE(upright.At(5, 0), face);
    EXPECT_NE(upright.At(5, 59), face);
}

TEST_F(AutoSplitterLook, GripsFitTheirRectangleWhicheverWayTheyRun)
{
    struct Case
    {
        CRect rc;
        bool bHorz;
        CRect shadowBounds;
    };
    // With its highlight a dot is 3 pixels long, so n dots 4 apart take 4n - 1 pixels, centred in
    // the grip. For 4 dots in 20 that is 15, starting at 2; for 2 dots in 12 it is 7, also
    // starting at 2.
    const Case cases[] = {
        {{0, 0, 8, 60}, false, {1, 20, 3, 38}}, // 26 long from 17: 5 dots, 19 pixels with their highlight
        {{0, 0, 20, 6}, true, {2, 1, 16, 3}},   // shorter than 27: the whole length, 4 dots
        {{0, 0, 6, 12}, false, {1, 2, 3, 8}},   // 2 dots
    };
    for (const Case& c : cases)
    {
        const Picture picture = Picture::Drawn(c.rc.Width(), c.rc.Height(), [&](HDC hDC) {
            OpenSplitter::DrawPaddockSplitter(*CDC::FromHandle(hDC), c.rc, c.bHorz);
        });
        EXPECT_EQ(CRect(picture.BoundsOf(shadow)), c.shadowBounds) << c.rc.Width() << "x" << c.rc.Height();
    }
}
} // namespace
