/*
 * Runs the drag loop on a small child window while the test plays mouse and keys into it, then
 * checks how the drag ended. StartDrag presses the button first and starts the loop as a modal
 * call; the test goes on and reads the outcome after the loop has returned.
 */
#include <support/Support.h>

#include <OrvelFramework/DragLoop.h>
#include <OrvelFramework/Wnd.h>

namespace
{
class Dragging : public UiTest
{
protected:
    Dragging() { handle->Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 60, 60), CWnd::FromHandle(host), 1); }

    Outcome<DragResult> StartDrag(const DragHandlers& handlers)
    {
        user.Press(At(*handle, 5, 5));
        // The lambda holds its own copy of the handlers, since the loop outlives this call.
        // Variables they capture by reference must live until the drag ends.
        return user.Start([this, handlers] { return RunDragLoop(*handle, handlers); });
    }

    // Declared before the handle, because it is the parent the handle's window is created in.
    HostWindow host;
    std::unique_ptr<CWnd> handle = std::make_unique<CWnd>();
};

TEST_F(Dragging, FollowsMouseAndKeysOutsideTheWindowUntilTheRelease)
{
    CPoint ptSeen;
    std::vector<std::pair<UINT, bool>> keys;
    const auto drag = StartDrag({.onMove = [&](CPoint pt) { ptSeen = pt; },
                                 .onKey = [&](UINT nKey, bool bDown) { keys.emplace_back(nKey, bDown); }});

    // The window is 50 by 50, so this point is far outside it and the move arrives just through
    // the mouse capture.
    user.MoveTo(CPoint(900, 700)).Key(VK_CONTROL);
    EXPECT_EQ(ptSeen, CPoint(900, 700));
    EXPECT_THAT(keys, testing::ElementsAre(testing::Pair(VK_CONTROL, true), testing::Pair(VK_CONTROL, false)));

    user.Release();
    EXPECT_TRUE(drag.Value().WasDropped());
    EXPECT_EQ(drag.Value().ptScreen, CPoint(900, 700));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(Dragging, OnlyAReleaseIsADrop)
{
    // WindowGone comes last, since it closes the handle's window and no further drag could start
    // from it.
    const std::pair<DragEnd, std::function<void()>> cases[] = {
        {DragEnd::Cancelled, [&] { user.Key(VK_ESCAPE); }},
        {DragEnd::Interrupted, [&] { handle->PostMessage(WM_CANCELMODE); }},
        {DragEnd::WindowGone, [&] { handle->PostMessage(WM_CLOSE); }},
    };
    for (const auto& [expected, cutShort] : cases)
    {
        const auto drag = StartDrag({});
        cutShort();
        user.Settle();
        // The loop must be over before the button goes up, so the release can't turn the result
        // into a drop.
        EXPECT_FALSE(user.IsInModalLoop());
        user.Release();
        EXPECT_EQ(drag.Value().end, expected);
    }
}

TEST_F(Dragging, TheRightButtonCancelsAtOnceAndItsReleaseOpensNoMenu)
{
    const MessageLog log(host);
    for (const Button firstUp : {Button::Right, Button::Left})
    {
        const auto drag = StartDrag({.bRightButtonCancels = true});
        user.MoveTo(At(host, 150, 100)).Press(Button::Right);
        EXPECT_FALSE(user.IsInModalLoop());
        // Lets go of both buttons in either order: Right then Left in the first round, Left then
        // Right in the second.
        user.MoveBy(5, 5).Release(firstUp).Release(firstUp == Button::Left ? Button::Right : Button::Left);
        EXPECT_EQ(drag.Value().end, DragEnd::Cancelled);
        EXPECT_EQ(log.Count(WM_CONTEXTMENU), 0);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
    // A plain right click still opens a menu, which shows that the log would have noticed one and
    // that the suppression ended with the drag.
    user.Click(Button::Right);
    EXPECT_EQ(log.Count(WM_CONTEXTMENU), 1);
}

TEST_F(Dragging, EscapeCanBeWithoutMeaning)
{
    const auto drag = StartDrag({.bEscapeCancels = false});
    user.Key(VK_ESCAPE).Release();
    EXPECT_TRUE(drag.Value().WasDropped());
}
} // namespace
