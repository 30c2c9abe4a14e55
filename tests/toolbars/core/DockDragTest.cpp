/*
 * Moves and resizes whole toolbars with simulated mouse input and checks where they end up and how
 * their buttons are laid out. A drag tries out layouts while it runs, so the Escape tests take a
 * snapshot with LayoutOf beforehand and compare it once the drag has been cancelled. The other
 * tests finish the drag, or toggle docking, and check the position, the wrapping or the return to
 * the dock. Floating goes through the frame, followed by Settle before window rectangles are read.
 */
#include "ToolBarFixture.h"

#include <OrvelFramework/DockContext.h>
#include <OrvelUI/toolbars/core/GAXToolBarDockContext.h>

namespace
{
class ToolBarDrag : public ToolBarTest
{
protected:
    // Button rectangles are in client coordinates and the window in screen coordinates. A trial
    // layout left behind by a cancelled drag shows up in one of the three fields.
    struct Layout
    {
        std::vector<CRect> buttons;
        CRect window;
        UINT nMRUWidth;

        bool operator==(const Layout&) const = default;
    };

    // For a docked bar the parent frame is the main frame, so the window field says nothing about
    // the bar itself; the docked test compares the bar's own rectangle separately.
    static Layout LayoutOf(const GAXToolBar& bar)
    {
        Layout layout{{}, bar.GetParentFrame()->GetWindowRect(), bar.m_nMRUWidth};
        for (int i = 0; i < bar.GetButtonCount(); ++i)
        {
            CRect rc;
            bar.GetItemRect(i, rc);
            layout.buttons.push_back(rc);
        }
        return layout;
    }

    static CPoint CaptionOfFloating(const GAXToolBar& bar)
    {
        const CRect rc = bar.GetParentFrame()->GetWindowRect();
        return CPoint(rc.CenterPoint().x, rc.top + 8);
    }
};

TEST_F(ToolBarDrag, EveryToolBarMovesWithItsOwnContext)
{
    GAXToolBar& bar = NewBar({1001, 1002});
    EXPECT_NE(dynamic_cast<GAXToolBarDockContext*>(bar.m_pDockContext), nullptr);
}

TEST_F(ToolBarDrag, EscapeInTheMiddleOfADragLeavesAFloatingBarAsItWas)
{
    GAXToolBar& bar = NewBar({1001, 1002, 0, 1003, 1004, 0, 1005});
    pFrame->FloatControlBar(&bar, CPoint(500, 300));
    user.Settle();
    // Narrower than one row, so that a trial layout at another width would show.
    bar.CalcDynamicLayout(60, LM_COMMIT | LM_HORZ);
    // Floated a second time so that the frame takes the size of the narrow layout just committed;
    // the snapshot comes after that.
    pFrame->FloatControlBar(&bar, CPoint(500, 300));
    user.Settle();
    const Layout before = LayoutOf(bar);

    user.Press(CaptionOfFloating(bar)).GlideTo(CPoint(300, 130));
    user.Key(VK_ESCAPE).Release();
    EXPECT_EQ(LayoutOf(bar), before);

    // Resizing lays the buttons out for every width tried.
    const CRect rcFrame = bar.GetParentFrame()->GetWindowRect();
    user.Press(CPoint(rcFrame.right - 2, rcFrame.CenterPoint().y)).GlideTo(CPoint(rcFrame.right + 200, 200));
    user.Key(VK_ESCAPE).Release();
    EXPECT_EQ(LayoutOf(bar), before);
}

TEST_F(ToolBarDrag, AFloatingBarMovesAsFarAsTheCaptionIsDraggedAndAResizeKeepsTheFarEdge)
{
    GAXToolBar& bar = NewBar({1001, 1002, 0, 1003, 1004});
    pFrame->FloatControlBar(&bar, CPoint(500, 300));
    user.Settle();
    const CRect rcBefore = bar.GetParentFrame()->GetWindowRect();
    const CPoint ptCaption = CaptionOfFloating(bar);
    user.Press(ptCaption).GlideTo(ptCaption + CSize(30, 20)).Release();
    // The corner has to move by exactly the cursor's offset, so the bar must not jump to the
    // cursor when the drag begins.
    EXPECT_EQ(bar.GetParentFrame()->GetWindowRect().TopLeft(), rcBefore.TopLeft() + CSize(30, 20));

    const CRect rcMoved = bar.GetParentFrame()->GetWindowRect();
    user.Press(CPoint(rcMoved.right - 2, rcMoved.CenterPoint().y))
        .GlideTo(CPoint(rcMoved.right + 40, rcMoved.CenterPoint().y))
        .Release();
    // Pulling the right edge must leave the left and top edges in place. The new width is not
    // checked.
    EXPECT_EQ(bar.GetParentFrame()->GetWindowRect().TopLeft(), rcMoved.TopLeft());
}

TEST_F(ToolBarDrag, EscapeInTheMiddleOfADragLeavesADockedBarInOneRow)
{
    // Measuring the floating outline lays the buttons out at the remembered floating width, here narrower than a row.
    GAXToolBar& bar = NewBar({1001, 1002, 0, 1003, 1004, 0, 1005});
    bar.m_nMRUWidth = 60;
    const Layout before = LayoutOf(bar);
    const CRect rcBar = bar.GetWindowRect();

    // Pressed at the left end of the bar, in front of the first button, so that the bar is dragged
    // and not a button.
    user.Press(CPoint(rcBar.left + 4, rcBar.CenterPoint().y)).GlideTo(CPoint(300, 330));
    user.Key(VK_ESCAPE).Release();
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(LayoutOf(bar).buttons, before.buttons);
    EXPECT_EQ(bar.GetWindowRect(), rcBar);
}

TEST_F(ToolBarDrag, NarrowingAFloatingFrameWrapsTheButtonsAtEveryResolution)
{
    for (const int nDpi : {96, 144})
    {
        SCOPED_TRACE(nDpi);
        // The bars of both rounds exist together and need different IDs: 0xE960 for 96 DPI and
        // 0xE990 for 144.
        GAXToolBar& bar = NewBar({1001, 1002, 0, 1003, 1004, 0, 1005}, 0xE900 + nDpi);
        bar.SetDpi(nDpi);
        pFrame->FloatControlBar(&bar, CPoint(500, 300));
        user.Settle();
        const CRect rcFrame = bar.GetParentFrame()->GetWindowRect();
        user.Press(CPoint(rcFrame.right - 2, rcFrame.CenterPoint().y))
            .GlideTo(CPoint(rcFrame.left + bar.Scaled(70), 320))
            .Release();
        const CRect rcNarrow = bar.GetParentFrame()->GetWindowRect();
        EXPECT_LT(rcNarrow.Width(), rcFrame.Width());
        EXPECT_GT(rcNarrow.Height(), rcFrame.Height());
        CRect rcLast;
        // Index 6 is the last of the seven items, separators included, so it is the first to wrap
        // when the width shrinks.
        bar.GetItemRect(6, rcLast);
        EXPECT_GE(rcLast.top, bar.GetStdBtnHeight()) << "below a whole row";
        CRect rcClient;
        bar.GetClientRect(rcClient);
        EXPECT_LE(rcLast.bottom, rcClient.bottom) << "and shown whole";
        // Docked again so that its frame does not cover the next bar, which floats at the same
        // point.
        pFrame->DockControlBar(&bar);
    }
}

TEST_F(ToolBarDrag, ADoubleClickDocksAFloatedBarWhereItWas)
{
    GAXToolBar& bar = NewBar({1001, 1002, 0, 1003});
    const CRect rcDocked = bar.GetWindowRect();
    // Floats the docked bar; the double click then has to find the way back to the remembered
    // place.
    bar.m_pDockContext->ToggleDocking();
    user.Settle();
    ASSERT_TRUE(bar.IsFloating());
    user.DoubleClick(CaptionOfFloating(bar));
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetWindowRect(), rcDocked);
}
} // namespace
