/*
 * Tests a window that scrolls a taller child with an arrow at the top and at the bottom, each
 * shown only when there is more to see that way. An arrow being held sends WM_VSCROLL with the
 * time it was held, and the window turns that time into a distance. Some tests send the message
 * themselves to get exact distances, others hold a real arrow and wait for its timer. Positions
 * are measured in the outer window, so a visible upper arrow does not change what they mean.
 */
#include "ValueForm.h"

#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/controls/values/GAXUpDownWnd.h>

namespace
{
class UpDown : public ValueFormTest
{
protected:
    static constexpr int kWidth = 80;
    static constexpr int kArrow = 16;

    void Make(int nHeight, int nChildHeight)
    {
        ASSERT_TRUE(upDown.Create(form, false));
        upDown.MoveWindow(10, 10, kWidth, nHeight);
        // The child belongs inside the container, which is smaller than the window by the height
        // of the visible arrows.
        child.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, nChildHeight), &upDown.GetContainerWnd(),
                     1);
        upDown.SetChildWindow(&child);
        user.Settle();
    }

    HWND Arrow(UINT nID) const { return ::GetDlgItem(upDown, nID); }
    bool Shows(UINT nID) const { return ::IsWindowVisible(Arrow(nID)); }
    CRect Container() { return WindowRectIn(upDown.GetContainerWnd(), upDown); }
    int ChildTop() const { return WindowRectIn(child, upDown).top; }

    void Scroll(int nHeldMilliseconds)
    {
        // The high word carries the time as a signed 16-bit number, negative for upwards; the cast
        // keeps the bits of -300.
        upDown.SendMessage(WM_VSCROLL, MAKEWPARAM(0, static_cast<WORD>(nHeldMilliseconds)));
    }

    GAXUpDownWnd upDown;
    CWnd child;
};

TEST_F(UpDown, ShowsAnArrowOnlyWhereThereIsMoreToSee)
{
    Make(60, 100);
    EXPECT_FALSE(Shows(GAXUpDownWnd::kUpID));
    EXPECT_TRUE(Shows(GAXUpDownWnd::kDownID));
    // Only the lower arrow is shown, so the container ends at 60 - 16 = 44.
    EXPECT_EQ(Container(), CRect(0, 0, kWidth, 60 - kArrow));
    EXPECT_EQ(WindowRectIn(Arrow(GAXUpDownWnd::kDownID), upDown), CRect(0, 44, kWidth, 60));

    // One second of holding moves 50 pixels; the end is 40 down.
    Scroll(1000);
    EXPECT_TRUE(Shows(GAXUpDownWnd::kUpID));
    EXPECT_FALSE(Shows(GAXUpDownWnd::kDownID));
    EXPECT_EQ(Container(), CRect(0, kArrow, kWidth, 60));
    // The sum is -40: the container now starts at 16 and the child 56 above that. The upper arrow
    // covers part of the child instead of pushing it down, so its end at 100 - 40 meets the bottom
    // at 60.
    EXPECT_EQ(ChildTop(), kArrow - 40 - kArrow);

    // 300 milliseconds are 15 pixels, so the child stands 25 down, between both ends.
    Scroll(-300);
    EXPECT_TRUE(Shows(GAXUpDownWnd::kUpID));
    EXPECT_TRUE(Shows(GAXUpDownWnd::kDownID));
    EXPECT_EQ(Container(), CRect(0, kArrow, kWidth, 60 - kArrow));

    upDown.Reset();
    EXPECT_FALSE(Shows(GAXUpDownWnd::kUpID));
    EXPECT_EQ(ChildTop(), 0);
}

TEST_F(UpDown, NeedsNoArrowsForAShortChild)
{
    Make(60, 30);
    Scroll(1000);
    EXPECT_FALSE(Shows(GAXUpDownWnd::kUpID));
    EXPECT_FALSE(Shows(GAXUpDownWnd::kDownID));
    // The container shrinks to the child's 30 pixels instead of filling the 60.
    EXPECT_EQ(Container(), CRect(0, 0, kWidth, 30));
    EXPECT_EQ(ChildTop(), 0);
}

TEST_F(UpDown, ScrollsEverFasterWhileAnArrowIsHeldAndStopsAtTheEnd)
{
    Make(60, 400);
    const HWND hDown = Arrow(GAXUpDownWnd::kDownID);
    user.Press(hDown);
    // The upper arrow appears with the first movement, so the child has already moved when its
    // place is read.
    user.WaitUntil([&] { return Shows(GAXUpDownWnd::kUpID); });
    const int nEarly = ChildTop();
    user.WaitUntil([&] { return !Shows(GAXUpDownWnd::kDownID); });
    user.Release();
    EXPECT_LT(nEarly, 0);
    // The end is 400 - 60 = 340 pixels down, and the growing steps must not run past it.
    EXPECT_EQ(ChildTop(), kArrow - 340 - kArrow);
}

TEST_F(UpDown, PausesWhileTheCursorIsOffAHeldArrow)
{
    Make(60, 4000);
    user.Press(Arrow(GAXUpDownWnd::kDownID)).MoveTo(At(form, 300, 300));
    const int nTop = ChildTop();
    user.Linger(std::chrono::milliseconds(200));
    EXPECT_EQ(ChildTop(), nTop);
    user.Release();
}

TEST_F(UpDown, StopsScrollingWhenAnotherWindowTakesTheMouse)
{
    Make(60, 4000);
    user.Press(Arrow(GAXUpDownWnd::kDownID));
    user.WaitUntil([&] { return ChildTop() < 0; });
    ::SetCapture(form);
    // Scrolls already on their way are handled before the place is read, so they are not taken for
    // new ones.
    user.Settle();
    const int nTop = ChildTop();
    user.Linger(std::chrono::milliseconds(200));
    EXPECT_EQ(ChildTop(), nTop);
    user.Release();
}

/// An arrow whose hold began long ago.
struct LongHeld : GAXUpDownButton
{
    LongHeld() : GAXUpDownButton(false) {}

    void TickAfter(DWORD dwHeld)
    {
        m_nTimer = 1;
        // The start is moved back instead of waiting. The subtraction is unsigned, so it also
        // works when the tick count has just wrapped.
        m_dwStartTick = ::GetTickCount() - dwHeld;
        OnTimer(1);
        // No real timer was ever set, so the arrow must not believe that one is running when it is
        // destroyed.
        m_nTimer = 0;
    }
};

TEST_F(UpDown, NeverSendsAHoldLongerThanItsPositionCarries)
{
    LongHeld arrow;
    arrow.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 26), &form, 5);
    // A held arrow sends nothing while the cursor is elsewhere, so the mouse has to be over it.
    user.MoveTo(arrow);
    arrow.TickAfter(40000);
    const auto scrolls = log.Of(WM_VSCROLL);
    ASSERT_EQ(scrolls.size(), 1u);
    // 40000 would not fit the signed 16 bits and would read as -25536, scrolling the other way, so
    // the time is held at 32767.
    EXPECT_EQ(static_cast<short>(HIWORD(scrolls[0].wParam)), 32767);
    EXPECT_EQ(LOWORD(scrolls[0].wParam), 0);
}

TEST_F(UpDown, FailsToBeMadeWithoutAParentWindow)
{
    // A CWnd without a window handle; Create() has to return false.
    CWnd nowhere;
    EXPECT_FALSE(upDown.Create(nowhere, true));
}

TEST_F(UpDown, RepaintsThroughItsFirstOpaqueAncestorWhenTransparent)
{
    ASSERT_TRUE(upDown.Create(form, true));
    EXPECT_TRUE(upDown.GetExStyle() & WS_EX_TRANSPARENT);
    EXPECT_TRUE(upDown.GetContainerWnd().GetExStyle() & WS_EX_TRANSPARENT);
    upDown.MoveWindow(10, 10, kWidth, 60);
    child.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, 100), &upDown.GetContainerWnd(), 1);
    upDown.SetChildWindow(&child);
    user.Settle();

    // The form is the opaque window behind the transparent ones. It must paint again to clear the
    // old picture, so its own count of WM_PAINT has to rise.
    const int nPaints = log.Count(WM_PAINT);
    upDown.Reset();
    user.Settle();
    EXPECT_GT(log.Count(WM_PAINT), nPaints);
}
} // namespace
