/*
 * Drives the scene of movable cards with mouse and keyboard and reads the results from the boxes
 * themselves. The board and the index are two panes of the same kind with separate contents, so
 * scrolling one must leave the other alone. Animated steps are awaited before the next input is
 * sent.
 */
#include "ShowcaseTest.h"

#include <scenes/boxes/BoxesIds.h>
#include <scenes/boxes/Sheet.h>

namespace
{
using Showcase::Sheet;

class BoxesScene : public ShowcaseTest
{
protected:
    // Members are initialised in this order, so the scene is open before its panes are looked up.
    CFrameWnd& frame = Open(L"boxes");
    Sheet& board = dynamic_cast<Sheet&>(*frame.GetDlgItem(AFX_IDW_PANE_FIRST));
    Sheet& index = dynamic_cast<Sheet&>(*frame.GetDlgItem(IDC_CARD_INDEX));
};

TEST_F(BoxesScene, ACardFollowsTheMouseOutOfTheWindowAndEscapePutsItBack)
{
    const GAX::Box& card = *board.Content().GetChild();
    const CRect rcBefore = card.GetRect();
    const CPoint ptGrip = At(board, rcBefore);
    // The distance is a whole window width, so the drag ends outside the board and works only if
    // the mouse is captured.
    const CSize beyond(board.GetWindowRect().Width(), 10);

    // Escape ends the drag while the button is still down, and the release that follows must not
    // move the card.
    user.Press(ptGrip).GlideTo(ptGrip + CSize(40, 40)).Key(VK_ESCAPE).Release();
    EXPECT_EQ(card.GetRect(), rcBefore);
    // The extra movement comes after the release, so the card must stay where it was dropped.
    user.Drag(ptGrip, ptGrip + beyond).MoveBy(0, 20);
    EXPECT_EQ(card.GetRect(), rcBefore + beyond);
}

TEST_F(BoxesScene, ACardDroppedOnAnotherLiesOnTopAndCanBeTakenAgain)
{
    const GAX::Box& card = *board.Content().GetChild();
    const CRect rcBefore = card.GetRect();
    const CPoint ptHome = At(board, rcBefore);
    const CPoint ptNeighbour = At(board, card.GetRightSibling()->GetRect());

    user.Drag(ptHome, ptNeighbour);
    // The last sibling lies on top, so having no right sibling means that the card was moved to
    // the front.
    EXPECT_EQ(card.GetRightSibling(), nullptr);
    // Two cards now overlap at this point, and the press must find the upper one.
    user.Drag(ptNeighbour, ptHome);
    EXPECT_EQ(card.GetRect(), rcBefore);
}

TEST_F(BoxesScene, TheWheelScrollsThePaneUnderTheMouseAndTheMiddleButtonPans)
{
    user.MoveTo(index).Wheel(-1);
    EXPECT_LT(index.Content().GetOffset().cy, 0);
    EXPECT_EQ(board.Content().GetOffset(), CSize());

    // A middle click starts panning that goes on while the mouse stays away from the starting
    // point. The next click ends it and gives up the capture.
    user.Click(board, Button::Middle).MoveBy(200, 0).WaitUntil([&] { return board.Content().GetOffset().cx < -50; });
    user.Click().WaitUntil([] { return !::GetCapture(); });
}

TEST_F(BoxesScene, TheIndexSlidesAwayFadesBackAndIsUsableUnderADialog)
{
    user.Key(VK_F5).WaitUntil([] { return !VisibleWindowTitled(L"flyout"); });
    EXPECT_FALSE(index.IsWindowVisible());
    user.Key(VK_F6).WaitUntil([&] { return index.IsWindowVisible(); });

    const POINT ptFirstEntry = At(index, 50, 10);
    // The wait ends once the window under the point is layered, so the click below lands while the
    // index is in that state.
    user.Key(VK_F8).WaitUntil(
        [&] { return ::GetWindowLong(::WindowFromPoint(ptFirstEntry), GWL_EXSTYLE) & WS_EX_LAYERED; });
    user.Click(ptFirstEntry);
    EXPECT_EQ(TextOf(::GetDlgItem(VisibleWindowTitled(L"Pick a Card"), IDC_PICKED_CARD)), L"Boxes");
}
} // namespace
