/*
 * Creates GAXGrabberBar strips in a host window and checks their placement, their look under the
 * mouse and the messages they send. Place and OnScreen convert between the strip, the host's
 * client area and the screen, while the message log records what reaches the host as the strip's
 * parent.
 */
#include <support/Support.h>

#include <support/Capture.h>

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/splitters/GAXGrabberBar.h>
#include <OrvelUI/foundation/GAXMessages.h>

namespace
{
constexpr UINT kGrabberID = 80;

class GrabberBar : public UiTest
{
protected:
    CRect Place(const CWnd& wnd) const { return WindowRectIn(wnd.m_hWnd, host); }
    CPoint OnScreen(int x, int y) const
    {
        CPoint pt(x, y);
        ::ClientToScreen(host, &pt);
        return pt;
    }

    HostWindow host;
    MessageLog log{host};
};

TEST_F(GrabberBar, AStripLiesAcrossItsPointAndMovesByOrToAPosition)
{
    struct Case
    {
        GAXGrabberBar::Type type;
        CRect created;
        BOOL bAbsolute;
        CRect moved;
    };
    // The strip is 4 thick and centred on its point: y = 100 gives 98 to 102. Moving to 50 puts
    // the centre there, 48 to 52; moving by 50 puts it at 150. A vertical strip does the same with
    // x, from 10 to 60.
    const Case cases[] = {
        {GAXGrabberBar::Horizontal, {10, 98, 210, 102}, TRUE, {10, 48, 210, 52}},
        {GAXGrabberBar::Horizontal, {10, 98, 210, 102}, FALSE, {10, 148, 210, 152}},
        {GAXGrabberBar::Vertical, {8, 100, 12, 300}, TRUE, {48, 100, 52, 300}},
        {GAXGrabberBar::Vertical, {8, 100, 12, 300}, FALSE, {58, 100, 62, 300}},
    };
    for (const Case& c : cases)
    {
        // Built anew in each round, so the old strip is gone before the next takes the same ID.
        GAXGrabberBar grabber(c.type);
        ASSERT_TRUE(grabber.Create(CWnd::FromHandle(host), CPoint(10, 100), 200, kGrabberID, TRUE));
        EXPECT_EQ(Place(grabber), c.created);
        grabber.MoveWindow(50, c.bAbsolute, TRUE);
        EXPECT_EQ(Place(grabber), c.moved);
    }
    GAXGrabberBar orphan;
    EXPECT_FALSE(orphan.Create(nullptr, CRect(0, 0, 10, 4), kGrabberID, TRUE));
}

TEST_F(GrabberBar, TheMouseOverTheStripRaisesItUntilItLeavesUnlessTheParentDrags)
{
    GAXGrabberBar grabber(GAXGrabberBar::Horizontal);
    ASSERT_TRUE(grabber.Create(CWnd::FromHandle(host), CRect(10, 100, 210, 104), kGrabberID, TRUE));
    user.Settle();
    // At rest: an etched line across the middle.
    EXPECT_EQ(CaptureClient(grabber.m_hWnd).At(100, 1), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(CaptureClient(grabber.m_hWnd).At(100, 2), ::GetSysColor(COLOR_BTNHIGHLIGHT));

    user.MoveTo(OnScreen(100, 102));
    EXPECT_TRUE(grabber.IsHovered());
    // The raised look reaches the last of the four rows, in black.
    EXPECT_EQ(CaptureClient(grabber.m_hWnd).At(100, 3), RGB(0, 0, 0));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_SIZENS));
    // Leaving may be noticed some time after the move, so the test waits instead of checking at
    // once.
    user.MoveTo(OnScreen(100, 150)).WaitUntil([&] { return !grabber.IsHovered(); });
    EXPECT_EQ(CaptureClient(grabber.m_hWnd).At(100, 1), ::GetSysColor(COLOR_BTNSHADOW));

    user.MoveTo(OnScreen(100, 102));
    ::SetCapture(host);
    // While the parent holds the capture, the strip must stay raised. The pause gives it time to
    // drop wrongly; an immediate check would prove nothing.
    user.MoveTo(OnScreen(100, 150)).Linger(std::chrono::milliseconds(300));
    EXPECT_TRUE(grabber.IsHovered());
    ::ReleaseCapture();
}

TEST_F(GrabberBar, APressAndAReleaseEachTellTheParentOnce)
{
    GAXGrabberBar grabber(GAXGrabberBar::Vertical);
    ASSERT_TRUE(grabber.Create(CWnd::FromHandle(host), CRect(100, 10, 104, 210), kGrabberID, TRUE));
    user.Click(OnScreen(102, 100));
    // Asserted rather than expected, because the log is indexed below.
    ASSERT_EQ(log.Count(WM_GRABBERDOWN), 1);
    ASSERT_EQ(log.Count(WM_GRABBERUP), 1);
    // The message carries the address of the C++ object, not the window handle.
    EXPECT_EQ(log.Of(WM_GRABBERDOWN)[0].lParam, reinterpret_cast<LPARAM>(&grabber));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_SIZEWE));
}
} // namespace
