/*
 * Exercises the frames that hold floating panes: sizing, cursors, dragging and double clicks on
 * the caption, closing and creation. FloatTwo builds the usual start, a frame with B and C whose
 * places in the left shed remain as ghosts. Mouse actions go through the simulated user, while
 * caption messages are sent straight to the frame. The results are read from window rectangles and
 * from Arrangement().
 */
#include "DragFixture.h"

namespace
{

class DockFrame : public DockDragTest
{
protected:
    /// Floats B and C, with B in front, in a frame of 250 by 200.
    CWnd& FloatTwo()
    {
        AddShed(EdgeLeft, {&a, &b, &c, &d});
        // Floating comes first, because from then on GetShed() returns the floating shed, and that
        // is where C has to go.
        b.Float(true);
        b.GetShed()->AddPane(c, nullptr, true, true);
        b.BringToFront();
        FrameOf(b).MoveWindow(450, 300, 250, 200);
        LayOut();
        return FrameOf(b);
    }

    /// The frame has no caption of its own, so its messages are sent as a frame with one would get them.
    static void SendToCaption(CWnd& frame, UINT message)
    {
        // Messages for the non-client area carry the mouse position in screen coordinates, which
        // is what GetCursorPos delivers.
        CPoint point;
        ::GetCursorPos(&point);
        frame.SendMessage(message, HTCAPTION, MAKELPARAM(point.x, point.y));
    }

    static CSize Borders() { return {Frame::GetTotalFrameSizeX(), Frame::GetTotalFrameSizeY()}; }
};

TEST_F(DockFrame, ADoubleClickOnTheBandReturnsATornOffPaneToItsTab)
{
    AddShed(EdgeLeft, {&a, &b, &c});
    CWnd& frame = TearOff(b, At(host, 400, 100));
    EXPECT_EQ(TextOf(frame), L"B");
    user.DoubleClick(BandOf(*b.GetShed()));
    // The frame is hidden and not destroyed: it keeps a ghost of B, so that the pane can float
    // there again.
    EXPECT_EQ(Arrangement(), "left[(A B* C)] floating[(~B)]");
    EXPECT_FALSE(frame.IsWindowVisible());
}

TEST_F(DockFrame, TheBorderSizesThePanesDownToTheirMinimum)
{
    struct SizedPane : TestPane
    {
        using TestPane::TestPane;
        void OnEnterSizeMove() override { log += "enter "; }
        void OnExitSizeMove() override { log += "exit "; }
        std::string log;
    };
    // The farm takes ownership on registration, so the test never deletes the pane. Its minimum of
    // 90 by 70 is the limit that the second drag runs into.
    auto& pane = *new SizedPane(9, L"Sized", {90, 70}, {150, 150}, {300, 300});
    pane.Create(host);
    farm.RegisterPane(pane);
    CWnd& frame = FloatTwo();
    b.GetShed()->AddPane(pane, nullptr, true, true);
    LayOut();

    // The frame spans 450,300 to 700,500, so the drag starts two pixels inside its corner. Moving
    // by 50 and 30 makes it 300 by 230.
    user.Drag({698, 498}, {748, 528});
    const CSize client = CSize(300, 230) - Borders();
    EXPECT_EQ(b.GetShed()->GetWindowRect().Size(), client);
    EXPECT_EQ(b.GetBestSize(), client - CSize(0, 17));
    EXPECT_EQ(pane.log, "enter exit ");

    // The target lies beyond the frame's top left corner, so only the minimum stops the shrinking:
    // 90 wide and 70 plus the band of 17 high, borders added.
    user.Drag({748, 528}, {440, 290});
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(90, 70 + 17) + Borders());
}

TEST_F(DockFrame, CollapsedAndFixedFramesOfferNoSizing)
{
    CWnd& frame = FloatTwo();
    const auto cursorFor = [&](UINT nHitTest) {
        frame.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(frame.m_hWnd), MAKELPARAM(nHitTest, WM_MOUSEMOVE));
        return ::GetCursor();
    };
    EXPECT_EQ(cursorFor(HTBOTTOM), SystemCursor(IDC_SIZENS));

    Shed& shed = *b.GetShed();
    shed.Collapse();
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(60, shed.GetTabsRect().Height()) + Borders());
    EXPECT_EQ(cursorFor(HTBOTTOM), SystemCursor(IDC_ARROW));
    // A collapsed frame can change its width but not its height, so a corner acts like a side
    // edge.
    EXPECT_EQ(cursorFor(HTTOPLEFT), SystemCursor(IDC_SIZEWE));

    shed.Expand();
    EXPECT_EQ(frame.GetWindowRect().Size(), CSize(250, 200));
    b.SetAsFixedSize(true);
    EXPECT_EQ(cursorFor(HTRIGHT), SystemCursor(IDC_ARROW));
}

TEST_F(DockFrame, ACaptionPressDragsFromSixPixelsOnAndOnlyWhileItLasts)
{
    CWnd& frame = FloatTwo();
    user.MoveTo(b);
    SendToCaption(frame, WM_NCLBUTTONDOWN);
    // The click ends the press that the message announced. The 20 pixels that follow come too late
    // to start a drag.
    user.Click().MoveBy(20, 0);
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_EQ(::GetCapture(), nullptr);

    user.Press();
    SendToCaption(frame, WM_NCLBUTTONDOWN);
    // Five pixels on both axes are about seven along the diagonal and still no drag, so each axis
    // is measured by itself. One more pixel to the right makes six.
    user.MoveBy(5, -5);
    EXPECT_FALSE(user.IsInModalLoop());
    user.MoveBy(1, 0);
    EXPECT_TRUE(user.IsInModalLoop());
    user.GlideTo(At(host, 795, 300)).Release();
    EXPECT_EQ(Arrangement(), "left[(A D*)] right[(B* C)] floating[(~B ~C)]");
}

TEST_F(DockFrame, ACaptionDoubleClickDocksEveryPaneAndKeepsTheFrontOne)
{
    SendToCaption(FloatTwo(), WM_NCLBUTTONDBLCLK);
    EXPECT_EQ(Arrangement(), "left[(A B* C D)] floating[(~B ~C)]");
    EXPECT_TRUE(b.IsWindowVisible());
}

TEST_F(DockFrame, ClosingHidesThePanesAndKeepsTheirPlace)
{
    CWnd& frame = FloatTwo();
    // C is hidden before the frame closes. Closing records what was visible until then, so only B
    // is remembered as visible.
    c.SetVisible(false, true);
    frame.SendMessage(WM_CLOSE);
    EXPECT_EQ(Arrangement(), "left[(A ~B ~C D*)] floating[(-B -C)]");
    EXPECT_FALSE(frame.IsWindowVisible());
    EXPECT_TRUE(b.GetOldVisibility());
    EXPECT_FALSE(c.GetOldVisibility());

    b.SetVisible(true, true);
    LayOut();
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_EQ(frame.GetWindowRect(), CRect(450, 300, 700, 500));
}

TEST_F(DockFrame, AnEmptyFrameIsMadeWithinReachAndCopesWithoutAShed)
{
    Frame& frame = *farm.FactoryCreateFrame();
    ASSERT_TRUE(frame.Create({5000, 5000, 5200, 5100}));
    // The requested position may lie beyond every screen. With this flag the call returns null
    // unless the window touches a monitor.
    EXPECT_TRUE(::MonitorFromWindow(frame, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(frame.GetField()->GetWindowRect(), OnScreen(frame, frame.GetClientRect()));

    frame.MoveWindow(10, 10, 100, 100);
    // There is no shed to ask for sizes, cursors or panes, so each handler has to manage without
    // one.
    for (const UINT message : {WM_SETCURSOR, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_CLOSE})
        frame.SendMessage(message);
    farm.CleanUp();
    EXPECT_EQ(Arrangement(), "");
}

} // namespace
