/*
 * Works the editor's dock by dragging, clicking and tabbing, then checks pane positions, focus and
 * the drawing. The fixture opens the editor in its constructor; PaneOf finds a pane through the
 * dock's farm, and TabOf turns its tab into a point for the mouse. Calling Open again within a
 * test stands for the next run, with the saved layout carried over, so panes must be looked up
 * afresh afterwards.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/features/docking/EditorPane.h>

#include <OrvelUI/dock/Dock.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
using namespace GAX::Dock;
using namespace Showcase;

// The DPI set here outlives the editor window, so the 144 of one test would otherwise reach the
// next.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

class EditorPanesTest : public ShowcaseTest
{
protected:
    EditorPanesTest() { Open(L"editor"); }

    // Refers to the live shape in the document; tests that compare before and after must take a
    // copy.
    const Shape& CurrentShape() { return dynamic_cast<EditorFrame&>(Frame()).GetDocument().GetShape(); }

    // One Field among the frame's children is enough, since its farm looks panes up by id. The id
    // must belong to a pane of that farm.
    Pane& PaneOf(int nId)
    {
        for (CWnd* pChild = Frame().GetTopWindow(); pChild; pChild = pChild->GetNextWindow())
        {
            if (const auto* pField = dynamic_cast<Field*>(pChild))
                return *pField->GetFarm()->PaneFromId(nId);
        }
        throw std::runtime_error("The editor has no dock");
    }

    POINT TabOf(int nId)
    {
        Pane& pane = PaneOf(nId);
        return At(*pane.GetShed(), pane.GetShed()->GetTabRect(pane));
    }
};

TEST_F(EditorPanesTest, TheLayoutIsKeptBetweenRunsUntilItIsReset)
{
    user.Drag(TabOf(ID_PANE_LAYERS), CentreOf(Frame()));
    user.Click(CaptionOf(Frame())).Choose({L"Panes", L"Navigator"});
    // Kept as a copy, because Open replaces the window it was measured from.
    const CRect floating = PaneOf(ID_PANE_LAYERS).GetWindowRect();

    Open(L"editor");
    EXPECT_TRUE(PaneOf(ID_PANE_LAYERS).IsFloating() && PaneOf(ID_PANE_LAYERS).IsWindowVisible());
    EXPECT_EQ(PaneOf(ID_PANE_LAYERS).GetWindowRect(), floating);
    EXPECT_FALSE(PaneOf(ID_PANE_NAVIGATOR).IsWindowVisible());

    user.Click(CaptionOf(Frame())).Choose({L"Panes", L"Reset Panes"});
    EXPECT_FALSE(PaneOf(ID_PANE_LAYERS).IsFloating());
    EXPECT_TRUE(PaneOf(ID_PANE_NAVIGATOR).IsWindowVisible());
}

TEST_F(EditorPanesTest, ASavedArrangementReturnsWithItsUprightAccordion)
{
    const int nWidth = PaneOf(ID_PANE_SHAPE).GetWindowRect().Width();
    user.Choose({L"Panes", L"Accordion Side by Side"});
    const CRect sideBySide = PaneOf(ID_PANE_SHAPE).GetWindowRect();
    EXPECT_EQ(sideBySide.Width(), nWidth);

    user.Choose({L"Panes", L"Save Arrangement"}).Choose({L"Panes", L"Reset Panes"});
    // Shows that the reset really changed the layout; otherwise the restore check could pass
    // without anything being restored.
    EXPECT_NE(PaneOf(ID_PANE_SHAPE).GetWindowRect(), sideBySide);
    user.Choose({L"Panes", L"Restore Arrangement"});
    EXPECT_EQ(PaneOf(ID_PANE_SHAPE).GetWindowRect(), sideBySide);
}

TEST_F(EditorPanesTest, TabLeadsIntoThePaneWhoseHeaderWasClicked)
{
    const Shape original = CurrentShape();
    user.Click(TabOf(ID_PANE_TRANSFORM)).Key(VK_TAB).Key(VK_TAB);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_PANE_HEIGHT);

    // The slide covers the headers while it lasts.
    user.WaitUntil([&] { return ::WindowFromPoint(TabOf(ID_PANE_SHAPE)) == PaneOf(ID_PANE_SHAPE).GetShed()->m_hWnd; });
    user.Click(TabOf(ID_PANE_SHAPE)).Key(VK_TAB);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), ID_SHAPE_STAR);
    // Clicking headers and tabbing may move the focus only: reaching the star button must not
    // choose the star.
    EXPECT_TRUE(CurrentShape() == original);
}

TEST_F(EditorPanesTest, APaneDockedAcrossTheTopShowsTheWholeOfItsForm)
{
    const CRect view = ScreenRectOf(*Frame().GetDlgItem(AFX_IDW_PANE_FIRST));
    // The drag first pulls the tab out over the view, then stops 3 pixels below its top edge,
    // where a drop docks the pane across the top.
    user.Press(TabOf(ID_PANE_SHAPE)).GlideTo(view.CenterPoint()).GlideTo(CPoint(view.CenterPoint().x, view.top + 3));
    user.Release();
    Pane& shape = PaneOf(ID_PANE_SHAPE);
    ASSERT_EQ(shape.GetField()->GetEdge(), EdgeTop);

    const CRect visible = ScreenRectOf(*shape.GetDescendantWindow(ID_SHAPE_VISIBLE));
    // The intersection equals the control's own rectangle only if the whole control lies inside
    // the pane.
    EXPECT_EQ(visible & ScreenRectOf(shape), visible);
}

TEST_F(EditorPanesTest, TabsHaveLargerIconsOnAScreenOf144Dpi)
{
    const Farm& farm = *PaneOf(ID_PANE_LAYERS).GetField()->GetFarm();
    EXPECT_EQ(farm.GetIconSize(), CSize(16, 12));

    // The editor is closed before the DPI changes so that it is built at the new scale. 144 is 1.5
    // times 96, so 16 by 12 becomes 24 by 18. The farm reference above ends with this call.
    Close();
    GAXUtil::SetScreenDpi(144);
    Open(L"editor");
    EXPECT_EQ(PaneOf(ID_PANE_LAYERS).GetField()->GetFarm()->GetIconSize(), CSize(24, 18));
}

TEST_F(EditorPanesTest, AShutSideOpensAgainFromAnywhereOnItsHandle)
{
    Field& left = *PaneOf(ID_PANE_HISTORY).GetField();
    user.Click(At(left, left.GetGripperRect()));
    ASSERT_TRUE(left.IsMinimize());

    const CRect handle = left.GetGripperRect();
    EXPECT_EQ(handle.Size(), CSize(10, 64));
    // The handle is 64 high, so 28 below its centre is 4 pixels from the lower end, and left + 1
    // is almost at its edge.
    user.Click(At(left, handle.left + 1, handle.CenterPoint().y + 28));
    EXPECT_FALSE(left.IsMinimize());
}

TEST_F(EditorPanesTest, ASideThatFliesOutLeavesTheMainWindowActive)
{
    Field& left = *PaneOf(ID_PANE_HISTORY).GetField();
    user.Click(At(left, left.GetGripperRect()));
    ASSERT_TRUE(left.IsMinimize());

    user.MoveTo(At(left, left.GetGripperRect())).WaitUntil([&] { return PaneOf(ID_PANE_SHAPE).IsWindowVisible(); });
    EXPECT_EQ(CWnd::GetActiveWindow(), &Frame());
}

TEST_F(EditorPanesTest, ADamagedLayoutGivesTheFirstOne)
{
    Close();
    const BYTE rubbish[] = {1, 2, 3};
    // Written while the editor is closed, so that the next Open is what meets the three bytes.
    AfxGetApp()->GetProfileStore().WriteBinary(L"Editor", L"Panes", rubbish);
    Open(L"editor");
    EXPECT_TRUE(PaneOf(ID_PANE_LAYERS).IsWindowVisible());
}

TEST_F(EditorPanesTest, ThePanesChangeTheDrawingAndTheHistoryTakesThatBack)
{
    const Shape original = CurrentShape();
    // This point has to hit a colour other than the present fill, or the inequality below fails.
    user.Click(At(PaneOf(ID_PANE_FILL), 15, 15));
    user.Click(*PaneOf(ID_PANE_SHAPE).GetDescendantWindow(ID_SHAPE_ELLIPSE));
    EXPECT_NE(CurrentShape().fill, original.fill);
    EXPECT_EQ(CurrentShape().kind, Shape::Kind::Ellipse);

    // The click near the top of the list goes back past both changes at once, the fill and the
    // kind.
    user.Click(At(PaneOf(ID_PANE_HISTORY), 30, 10));
    EXPECT_TRUE(CurrentShape() == original);
}

TEST_F(EditorPanesTest, ShortcutsWorkWhileAPaneButtonHasTheFocus)
{
    const Shape original = CurrentShape();
    CWnd& ellipse = *PaneOf(ID_PANE_SHAPE).GetDescendantWindow(ID_SHAPE_ELLIPSE);
    user.Click(ellipse);
    ASSERT_EQ(CurrentShape().kind, Shape::Kind::Ellipse);
    // The shortcut is only a real trial if the button, not the frame, has the focus when Ctrl+Z
    // arrives.
    ASSERT_EQ(::GetFocus(), ellipse.m_hWnd);

    user.Keys({VK_CONTROL, 'Z'});
    EXPECT_TRUE(CurrentShape() == original);
}
} // namespace
