/*
 * Tests the editor's toolbars from plain button clicks to docking, flyouts, drop-down menus and
 * customising. The fixture opens the editor, and its helpers turn a bar and command into a screen
 * point, which simulated input then presses or drags. Results are read from the bar, the view or
 * the windows on the screen. State that follows a command by way of idle updates may lag behind
 * the click, so some tests wait for it. Bars belong to one frame: after the editor is opened again
 * they must be fetched anew.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/toolbars/ToolbarsIds.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelUI/bars/menus/GAXMenuMgr.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/buttons/GAXFlyoutButton.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>
#include <OrvelUI/toolbars/core/GAXToolBarFlyout.h>
#include <OrvelUI/toolbars/customise/GAXToolBarCmdPage.h>

namespace
{
using namespace Showcase;

class EditorToolbarsTest : public ShowcaseTest
{
protected:
    EditorToolbarsTest() { Open(L"editor"); }

    EditorFrame& Editor() { return dynamic_cast<EditorFrame&>(Frame()); }
    GAXToolBar& Bar(UINT nID) { return dynamic_cast<GAXToolBar&>(*Frame().GetControlBar(nID)); }

    POINT ButtonOf(UINT nBar, UINT nCommand)
    {
        GAXToolBar& bar = Bar(nBar);
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nCommand), rc);
        return At(bar, rc);
    }

    /// The shown bar of the customise dialog's categories.
    static GAXToolBar* CategoryBar(HWND hDialog)
    {
        // FindCategoryBar writes its match here through the LPARAM; the pointer stays null if no
        // child of the dialog fits.
        GAXToolBar* pFound = nullptr;
        ::EnumChildWindows(hDialog, &FindCategoryBar, reinterpret_cast<LPARAM>(&pFound));
        return pFound;
    }

    // The dialog has several category bars but shows one at a time, so visibility decides.
    // Returning TRUE goes on to the next child, FALSE ends the search.
    static BOOL CALLBACK FindCategoryBar(HWND hChild, LPARAM lParam)
    {
        // FromHandlePermanent gives null for windows without a lasting CWnd object, and the cast
        // passes that null on.
        auto* pBar = dynamic_cast<GAXCustomiseToolBar*>(CWnd::FromHandlePermanent(hChild));
        if (!pBar || !pBar->IsWindowVisible())
            return TRUE;
        *reinterpret_cast<GAXToolBar**>(lParam) = pBar;
        return FALSE;
    }

    // Three pixels in from the right edge, which hits a button's drop-down arrow and, when
    // something is dropped there, means after this button.
    POINT RightHalfOf(UINT nBar, UINT nCommand)
    {
        GAXToolBar& bar = Bar(nBar);
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nCommand), rc);
        bar.ClientToScreen(rc);
        return CPoint(rc.right - 3, rc.CenterPoint().y);
    }

    // Six pixels in from the left, so it suits a bar lying horizontally, with its gripper before
    // the first button.
    POINT GripperOf(UINT nBar)
    {
        const CRect rc = Bar(nBar).GetWindowRect();
        return CPoint(rc.left + 6, rc.CenterPoint().y);
    }
};

TEST_F(EditorToolbarsTest, AButtonRunsItsCommandAndShowsItsState)
{
    const double zoom = Editor().GetView().GetZoom();
    user.Click(ButtonOf(ID_TOOLBAR_VIEW, ID_VIEW_ZOOM_IN));
    EXPECT_GT(Editor().GetView().GetZoom(), zoom);
    GAXToolBar& view = Bar(ID_TOOLBAR_VIEW);
    const int nGrid = view.CommandToIndex(ID_VIEW_GRID);
    // The grid's starting state is read, not assumed, so the test holds whether the grid begins on
    // or off.
    const bool bGrid = Editor().GetView().ShowsGrid();
    EXPECT_EQ((view.GetButtonStyle(nGrid) & TBBS_CHECKED) != 0, bGrid);
    user.Click(ButtonOf(ID_TOOLBAR_VIEW, ID_VIEW_GRID));
    EXPECT_EQ(Editor().GetView().ShowsGrid(), !bGrid);
    EXPECT_EQ((view.GetButtonStyle(nGrid) & TBBS_CHECKED) != 0, !bGrid);
    // The cast to UINT matters: it selects the lookup by command id, while the int passed above is
    // an index. Nothing has been undone yet, so Redo must be disabled.
    EXPECT_NE(Bar(ID_TOOLBAR_STANDARD).GetButtonStyle(UINT(ID_EDIT_REDO_CHANGE)) & TBBS_DISABLED, 0u);
}

TEST_F(EditorToolbarsTest, TheMenusShowTheImagesOfTheButtonsUntilTheEditorCloses)
{
    GAXBitmapManager* pImages = GAXMenuMgr::Instance()->GetBitmapManager();
    ASSERT_NE(pImages, nullptr);
    for (const UINT nID : {ID_FILE_NEW_DRAWING, ID_EDIT_UNDO_CHANGE, ID_VIEW_ZOOM_IN, ID_SHAPE_STAR})
        EXPECT_NE(pImages->GetEnabledBitmap(nID).first, nullptr) << nID;
    // The menus share one manager that outlives the frame, so closing the editor has to take its
    // images back out.
    Close();
    EXPECT_EQ(GAXMenuMgr::Instance()->GetBitmapManager(), nullptr);
}

TEST_F(EditorToolbarsTest, UnderTheSkinADockedBarShowsItsGripper)
{
    // Without the skin the picture below would say nothing about the skinned gripper.
    ASSERT_TRUE(KTStyleClass::GetInstance()["toolbar"].IsBackgroundAvailable());
    const Picture window = CaptureWindow(Bar(ID_TOOLBAR_STANDARD));
    // The start cap and the gripper's dots, left of the first button.
    const Picture start = window.Cropped(CRect(0, 0, 8, window.Height()));
    // The corner pixel serves as the background colour. If the strip were plain, nothing would
    // differ from it and the bounds would be empty.
    const RECT rcMarks = start.BoundsOfAllBut(start.At(0, 0));
    EXPECT_FALSE(::IsRectEmpty(&rcMarks));
}

TEST_F(EditorToolbarsTest, ABarDraggedToTheLeftIsOneColumnAndStaysThereAtTheNextStart)
{
    CRect rcClient = Frame().GetClientRect();
    Frame().ClientToScreen(rcClient);
    // The first glide pulls the bar off its row, and the second ends 3 pixels from the client's
    // left edge, where the release docks it.
    user.Press(GripperOf(ID_TOOLBAR_TOOLS))
        .GlideTo(CPoint(rcClient.left + 40, rcClient.top + 200))
        .GlideTo(CPoint(rcClient.left + 3, rcClient.top + 300))
        .Release();
    GAXToolBar& tools = Bar(ID_TOOLBAR_TOOLS);
    ASSERT_EQ(tools.GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_LEFT));
    const CRect rcDocked = tools.GetWindowRect();
    EXPECT_GT(rcDocked.Height(), rcDocked.Width());

    // Nothing of the drag is left on the panes that moved aside.
    const Picture dropped = CaptureWindow(Frame());
    // A full repaint removes any stray pixels, so the two pictures match only if there were none
    // before it.
    Frame().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    EXPECT_EQ(CaptureWindow(Frame()), dropped);

    Open(L"editor");
    // The earlier reference belongs to the frame that was closed, so the bar is looked up again
    // here.
    EXPECT_EQ(Bar(ID_TOOLBAR_TOOLS).GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(Bar(ID_TOOLBAR_TOOLS).GetWindowRect().Size(), rcDocked.Size());
    EXPECT_EQ(Bar(ID_TOOLBAR_TOOLS).GetButtonCount(), 14);
}

TEST_F(EditorToolbarsTest, TheShapeKindFlyoutChoosesAKindAndTheUndoArrowDropsAMenu)
{
    GAXToolBar& tools = Bar(ID_TOOLBAR_TOOLS);
    auto& kinds = dynamic_cast<GAXFlyoutButtonBase&>(*tools.IndexToBtn(tools.CommandToIndex(ID_SHAPE_KINDS)));
    user.Click(ButtonOf(ID_TOOLBAR_TOOLS, ID_SHAPE_KINDS));
    ASSERT_TRUE(kinds.IsFlyoutOpen());
    GAXToolBarFlyout& flyout = *kinds.GetFlyout();
    CRect rc;
    flyout.GetItemRect(flyout.CommandToIndex(ID_SHAPE_ELLIPSE), rc);
    user.Click(At(flyout, rc));
    user.WaitUntil([&] { return !kinds.IsFlyoutOpen(); });
    EXPECT_EQ(kinds.GetCurrentCommand(), UINT(ID_SHAPE_ELLIPSE));
    // The check mark comes with an idle update after the flyout has closed, hence a wait and not
    // an immediate check.
    user.WaitUntil([&] { return (tools.GetButtonStyle(UINT(ID_SHAPE_ELLIPSE)) & TBBS_CHECKED) != 0; });

    GAXToolBar& standard = Bar(ID_TOOLBAR_STANDARD);
    standard.GetItemRect(standard.CommandToIndex(ID_EDIT_UNDO_CHANGE), rc);
    // Narrows the rectangle to its last 4 pixels, so that the click lands on the arrow and opens
    // the menu instead of undoing.
    rc.left = rc.right - 4;
    user.Click(At(standard, rc));
    // #32768 is the window class that the system gives to pop-up menus.
    EXPECT_TRUE(::FindWindowW(L"#32768", nullptr));
    user.Key(VK_ESCAPE);
}

TEST_F(EditorToolbarsTest, AHoveredButtonShowsItsTooltip)
{
    const auto isTipShowing = [] { return VisibleWindowOfClass(TOOLTIPS_CLASS) != nullptr; };
    user.MoveTo(ButtonOf(ID_TOOLBAR_VIEW, ID_VIEW_ZOOM_IN)).MoveBy(1, 1).WaitUntil(isTipShowing);
    const HWND hTip = VisibleWindowOfClass(TOOLTIPS_CLASS);
    wchar_t szText[80]{};
    // The V2 size leaves out the structure's last field, which older common controls don't know;
    // they would refuse the full size.
    TOOLINFO tool{.cbSize = TTTOOLINFOW_V2_SIZE};
    ::SendMessage(hTip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    // The first message has filled in which tool is showing, and the second uses that to copy its
    // text, up to 80 characters, into this buffer.
    tool.lpszText = szText;
    ::SendMessage(hTip, TTM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(szText, L"Zoom In");
}

TEST_F(EditorToolbarsTest, EscapeInTheShapeKindFlyoutPutsTheOldFaceBack)
{
    GAXToolBar& tools = Bar(ID_TOOLBAR_TOOLS);
    auto& kinds = dynamic_cast<GAXFlyoutButtonBase&>(*tools.IndexToBtn(tools.CommandToIndex(ID_SHAPE_KINDS)));
    const UINT nBefore = kinds.GetCurrentCommand();
    user.Click(ButtonOf(ID_TOOLBAR_TOOLS, ID_SHAPE_KINDS));
    ASSERT_TRUE(kinds.IsFlyoutOpen());
    GAXToolBarFlyout& flyout = *kinds.GetFlyout();
    // Picks a kind unlike the current one; otherwise hovering would change nothing and the test
    // would prove nothing.
    const UINT nOther = nBefore == UINT(ID_SHAPE_STAR) ? UINT(ID_SHAPE_ELLIPSE) : UINT(ID_SHAPE_STAR);
    CRect rc;
    flyout.GetItemRect(flyout.CommandToIndex(nOther), rc);
    user.MoveTo(At(flyout, rc));
    // Hovering alone already changes the face, without a click. That is the preview which Escape
    // must take back.
    EXPECT_EQ(kinds.GetCurrentCommand(), nOther);
    user.Key(VK_ESCAPE);
    EXPECT_FALSE(kinds.IsFlyoutOpen());
    EXPECT_EQ(kinds.GetCurrentCommand(), nBefore);
}

TEST_F(EditorToolbarsTest, TheUndoArrowDropsItsMenuUnderTheButtonOnAnotherToolBarToo)
{
    GAXToolBar& standard = Bar(ID_TOOLBAR_STANDARD);
    GAXToolBar& view = Bar(ID_TOOLBAR_VIEW);
    // Moving the button to a second bar shows that the menu is placed by the bar that now holds
    // it, not by the one it came from.
    standard.RemoveButton(standard.CommandToIndex(ID_EDIT_UNDO_CHANGE), FALSE);
    // Inserted at index 0, which the later style and rectangle lookups rely on.
    view.InsertButton(view.CreateButton(ID_EDIT_UNDO_CHANGE), 0);
    Frame().RecalcLayout();
    // A change, so that there is something to undo.
    user.Click(ButtonOf(ID_TOOLBAR_TOOLS, ID_SHAPE_ELLIPSE));
    // The arrow is of no use while Undo is disabled, so the click waits until an idle update has
    // enabled it.
    user.WaitUntil([&] { return (view.GetButtonStyle(0) & TBBS_DISABLED) == 0; });
    user.Click(RightHalfOf(ID_TOOLBAR_VIEW, ID_EDIT_UNDO_CHANGE));
    const HWND hMenu = ::FindWindowW(L"#32768", nullptr);
    ASSERT_TRUE(hMenu);
    CRect rcButton;
    view.GetItemRect(0, rcButton);
    view.ClientToScreen(rcButton);
    CRect rcMenu;
    ::GetWindowRect(hMenu, rcMenu);
    // Wine puts the menu's window one pixel above the point asked for.
    EXPECT_EQ(rcMenu.left, rcButton.left);
    EXPECT_NEAR(rcMenu.top, rcButton.bottom, 1);
    user.Key(VK_ESCAPE);
}

TEST_F(EditorToolbarsTest, AFloatingBarReWrapsWhenItsFrameIsNarrowed)
{
    Frame().FloatControlBar(&Bar(ID_TOOLBAR_TOOLS), CPoint(600, 380));
    user.Settle();
    const CRect rcFrame = Bar(ID_TOOLBAR_TOOLS).GetParentFrame()->GetWindowRect();
    // Takes the frame's right border and pulls it to 90 pixels from the left edge. The buttons no
    // longer fit side by side and wrap into more rows, so the frame gets taller as it gets
    // narrower.
    user.Press(CPoint(rcFrame.right - 2, rcFrame.CenterPoint().y)).GlideTo(CPoint(rcFrame.left + 90, 400)).Release();
    const CRect rcNarrow = Bar(ID_TOOLBAR_TOOLS).GetParentFrame()->GetWindowRect();
    EXPECT_LT(rcNarrow.Width(), rcFrame.Width());
    EXPECT_GT(rcNarrow.Height(), rcFrame.Height());
}

TEST_F(EditorToolbarsTest, CustomisingInsertsCopiesAndRemovesButtons)
{
    // The dialog stays open during the whole test while the mouse works on the frame's toolbars,
    // and is closed by its OK button at the end.
    user.Choose({L"View", L"Customize..."});
    const HWND hDialog = VisibleWindowTitled(L"Customize");
    ASSERT_NE(hDialog, nullptr);
    GAXToolBar* pFile = CategoryBar(hDialog);
    ASSERT_NE(pFile, nullptr);
    CRect rc;
    pFile->GetItemRect(0, rc);

    // Inserted where the marker showed, with the focus frame.
    user.Press(At(*pFile, rc)).GlideTo(CPoint(400, 300)).GlideTo(RightHalfOf(ID_TOOLBAR_STANDARD, ID_EDIT_REDO_CHANGE));
    user.Release();
    GAXToolBar& standard = Bar(ID_TOOLBAR_STANDARD);
    // The drop was on the right half of Redo, so the new button belongs directly after it: with
    // Redo at index 5 it would be at 6.
    const int nNew = standard.CommandToIndex(ID_EDIT_REDO_CHANGE) + 1;
    ASSERT_LT(nNew, standard.GetButtonCount());
    EXPECT_EQ(standard.IndexToCommand(nNew), UINT(ID_FILE_NEW_DRAWING));
    EXPECT_NE(standard.GetButtonStyle(nNew) & TBBS_CONFIGFOCUS, 0u);

    // A copy dropped on the desktop floats a toolbar of its own.
    user.KeyDown(VK_CONTROL).Press(ButtonOf(ID_TOOLBAR_STANDARD, ID_EDIT_UNDO_CHANGE));
    // Ctrl is let go only after the mouse button, because it must still be down at the drop for a
    // copy to be made.
    user.GlideTo(CPoint(640, 990)).Release().KeyUp(VK_CONTROL);
    auto* pMine = dynamic_cast<GAXToolBar*>(Frame().GetControlBar(GAXToolBar::kFirstUserBarID));
    ASSERT_NE(pMine, nullptr);
    EXPECT_TRUE(pMine->IsFloating());
    EXPECT_EQ(TextOf(*pMine->GetParentFrame()), L"Toolbar1");
    EXPECT_EQ(pMine->IndexToCommand(0), UINT(ID_EDIT_UNDO_CHANGE));
    // CommandToIndex gives -1 for a command the bar lacks; a move instead of a copy would have
    // taken Undo off this bar.
    EXPECT_NE(standard.CommandToIndex(ID_EDIT_UNDO_CHANGE), -1);

    // Dragged off the bars, a button goes.
    const CRect rcView = Editor().GetView().GetWindowRect();
    // No Ctrl this time, and the drop is on the view, not on a bar, so the button is removed
    // instead of copied.
    user.Press(ButtonOf(ID_TOOLBAR_STANDARD, ID_EDIT_REDO_CHANGE)).GlideTo(rcView.CenterPoint()).Release();
    EXPECT_EQ(standard.CommandToIndex(ID_EDIT_REDO_CHANGE), -1);
    user.Click(::GetDlgItem(hDialog, IDOK));
    EXPECT_FALSE(::IsWindow(hDialog));
}
} // namespace
