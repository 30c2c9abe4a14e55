#include <support/Support.h>

#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXMouseTracker.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>
#include <OrvelUI/foundation/GAXMouseWheelScroller.h>

#include <OrvelFramework/FrameWnd.h>

namespace
{
using namespace std::chrono_literals;

class MouseLeave : public UiTest
{
protected:
    void Track(HWND hWnd, int nFlags) { GAXMouseTracker::Instance().TrackMouseLeave(CWnd::FromHandle(hWnd), nFlags); }
    void AwaitLeave(const MessageLog& of)
    {
        user.WaitUntil([&] { return of.Count(WM_MOUSELEAVE) == 1; });
    }

    HostWindow host;
    HWND hChild = host.Add(L"STATIC", L"", SS_NOTIFY, {0, 0, 100, 100}, 1);
    MessageLog log{host};
};

TEST_F(MouseLeave, TheFlagsSayWhatIsInside)
{
    const HostWindow cover(100, 100, At(host, 300, 300));
    const struct
    {
        int nFlags;
        POINT ptInside;
        POINT ptOutside;
    } cases[] = {
        {0, CentreOf(hChild), CentreOf(cover)},
        {GAXMouseTracker::ClientOnly, At(host, 200, 50), CaptionOf(host)},
        {GAXMouseTracker::ExcludeChildren, CaptionOf(host), CentreOf(hChild)},
        {GAXMouseTracker::IncludeCovered, CentreOf(cover), {5, 5}},
    };
    for (const auto& [nFlags, ptInside, ptOutside] : cases)
    {
        log.Clear();
        user.MoveTo(ptInside);
        Track(host, nFlags);
        user.Linger(250ms);
        EXPECT_EQ(log.Count(WM_MOUSELEAVE), 0) << nFlags;
        user.MoveTo(ptOutside);
        AwaitLeave(log);
    }
}

TEST_F(MouseLeave, OneWindowIsWatchedAtATime)
{
    user.MoveTo(hChild);
    Track(host, 0);
    Track(host, 0);
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 0);
    Track(hChild, 0);
    EXPECT_EQ(log.Count(WM_MOUSELEAVE), 1);

    const MessageLog childLog(hChild);
    GAXMouseTracker::Instance().Cancel(hChild);
    user.MoveTo({5, 5}).Linger(250ms);
    EXPECT_EQ(childLog.Count(WM_MOUSELEAVE), 0);

    Track(hChild, 0);
    GAXMouseTracker::Instance().Cancel(host);
    AwaitLeave(childLog);

    Track(hChild, 0);
    ::DestroyWindow(hChild);
    user.Linger(250ms);
    log.Clear();
    Track(host, 0);
    AwaitLeave(log);
}

class RoutingFrame : public CFrameWnd
{
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        return GAXMouseWheel::Instance().HandleMessage(nFlags, zDelta, pt, *this);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutingFrame, CFrameWnd)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

/// Scrolls over 0 to 999 with a page of 100, and notes what it is asked to do.
class Pane : public CWnd
{
public:
    void Open(CWnd* pParent, const CRect& rect, DWORD dwBars)
    {
        Create(nullptr, L"", WS_VISIBLE | dwBars, rect, pParent, 1);
        SCROLLINFO info{.fMask = SIF_ALL, .nMax = 999, .nPage = 100, .nPos = 500};
        if (dwBars & WS_VSCROLL)
            SetScrollInfo(SB_VERT, &info);
        if (dwBars & WS_HSCROLL)
            SetScrollInfo(SB_HORZ, &info);
    }

    struct Recorder : KTCallback1<CSize>
    {
        explicit Recorder(Pane& owner) : pane(owner) {}
        void operator()(CSize step) override { pane.steps.push_back(step); }
        Pane& pane;
    };

    int nRoutedDelta = 0;
    std::string scrolls;
    std::vector<CSize> steps;
    bool bWheelScrollsAcross = false;
    GAXMouseWheelScroller scroller{new Recorder(*this)};

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QUERYMOUSEWHEEL || message == WM_QUERYWHEELHSCROLL)
            return message == WM_QUERYMOUSEWHEEL || bWheelScrollsAcross;
        if (message == WM_MOUSEWHEEL && GAXMouseWheel::Instance().IsBusy())
            nRoutedDelta += GET_WHEEL_DELTA_WPARAM(wParam);
        else if (message == WM_VSCROLL || message == WM_HSCROLL)
            scrolls += (message == WM_VSCROLL ? "^v" : "<>")[wParam];
        else if (message == WM_MBUTTONDOWN)
            scroller.OnMButtonDown(this, static_cast<UINT>(wParam), CPoint(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class Wheel : public UiTest
{
protected:
    Wheel()
    {
        pFrame->Create(nullptr, L"Panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 800, 500));
        list.Open(pFrame, CRect(0, 0, 200, 300), WS_VSCROLL);
        map.Open(pFrame, CRect(200, 0, 400, 300), WS_VSCROLL | WS_HSCROLL);
        strip.Open(pFrame, CRect(400, 0, 600, 300), WS_HSCROLL);
        label.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 40, 40), &map, 2);
        list.SetFocus();
    }
    ~Wheel() override
    {
        pFrame->DestroyWindow();
        router.SetPolicy(GAXMouseWheel::FocusWindow);
        router.SetAlwaysScroll(false);
    }

    GAXMouseWheel& router = GAXMouseWheel::Instance();
    RoutingFrame* pFrame = new RoutingFrame;
    Pane list, map, strip;
    CWnd label;
};

TEST_F(Wheel, GoesWhereThePolicySays)
{
    user.MoveTo(label).Wheel(1);
    EXPECT_EQ(list.nRoutedDelta, WHEEL_DELTA);

    router.SetPolicy(GAXMouseWheel::WindowUnderCursor);
    user.Wheel(-2);
    EXPECT_EQ(map.nRoutedDelta, -2 * WHEEL_DELTA);
    EXPECT_EQ(list.nRoutedDelta, WHEEL_DELTA);

    router.SetPolicy(static_cast<GAXMouseWheel::Policy>(2));
    EXPECT_FALSE(router.HandleMessage(0, WHEEL_DELTA, CentreOf(map), *pFrame));
}

TEST_F(Wheel, ReachesAnotherFrameOnlyByAlwaysScrolling)
{
    const HostWindow other(200, 200, {850, 100});
    Pane foreign;
    foreign.Open(CWnd::FromHandle(other), CRect(0, 0, 200, 200), WS_VSCROLL);
    router.SetPolicy(GAXMouseWheel::WindowUnderCursor);
    EXPECT_TRUE(router.HandleMessage(0, 240, CentreOf(foreign), *pFrame));

    router.SetAlwaysScroll(true);
    for (const short zDelta : {240, -60, 0})
        router.HandleMessage(0, zDelta, CentreOf(foreign), *pFrame);
    EXPECT_EQ(foreign.scrolls, "^^v");
    EXPECT_EQ(foreign.nRoutedDelta, 0);

    GAXMouseWheel::DoVScroll(strip, 120);
    strip.bWheelScrollsAcross = true;
    GAXMouseWheel::DoVScroll(strip, -120);
    EXPECT_EQ(strip.scrolls, ">");
}

TEST_F(Wheel, AMiddleClickScrollsTowardsTheMouseUntilTheNextClick)
{
    const CPoint ptOrigin = CentreOf(map);
    const auto awaitStep = [&](CSize fromOrigin, CSize step) {
        user.MoveTo(ptOrigin + fromOrigin);
        map.steps.clear();
        user.WaitUntil([&] { return !map.steps.empty(); });
        EXPECT_EQ(map.steps.back(), step);
    };

    user.Click(ptOrigin, Button::Middle).Linger(150ms);
    EXPECT_TRUE(map.scroller.IsWindowVisible());
    EXPECT_EQ(map.scroller.GetWindowRect(), CRect(ptOrigin - CSize(16, 16), CSize(32, 32)));
    EXPECT_TRUE(map.steps.empty());

    awaitStep({0, 16 + 35}, {0, 3});
    awaitStep({-16 - 100, 16 + 200}, {-10, 20});
    map.SetScrollPos(SB_VERT, 900);
    awaitStep({16 + 10, 16 + 200}, {1, 0});

    user.Click(Button::Middle).WaitUntil([&] { return !map.scroller.m_hWnd; });
    EXPECT_FALSE(::GetCapture());
}

TEST_F(Wheel, AutoScrollEndsWithADragAKeyOrTheCapture)
{
    user.KeyDown(VK_CONTROL).Click(list, Button::Middle).KeyUp(VK_CONTROL);
    EXPECT_FALSE(list.scroller.m_hWnd);
    EXPECT_FALSE(list.scroller.OnMButtonDown(&label, 0, {})) << "nothing to scroll";

    const std::function<void()> endings[] = {
        [&] { user.MoveBy(60, -60).WaitUntil([&] { return !list.steps.empty(); }).Release(); },
        [&] { user.Release().KeyDown(VK_ESCAPE); },
        [&] { user.Release(), ::ReleaseCapture(); },
    };
    for (const auto& end : endings)
    {
        user.Press(list, Button::Middle);
        ASSERT_TRUE(list.scroller.m_hWnd);
        end();
        user.WaitUntil([&] { return !list.scroller.m_hWnd; });
    }
    EXPECT_EQ(list.steps.front(), CSize(0, -4));
}
} // namespace
