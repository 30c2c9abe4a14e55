/*
 * Checks that the editor's toolbar boxes and its context bar change the document, and that they
 * follow it in turn. The tests type, click or drag in a hosted control and read the shape or the
 * zoom, or change the document and read the control's text after idle updates have run. The
 * fixture opens the editor first, and its lookups fetch the bars from the current frame on each
 * call, so they still work after a test opens the editor again.
 */
#include "ShowcaseTest.h"

#include <support/Capture.h>

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/context/ContextIds.h>
#include <scenes/editor/features/toolbars/ToolbarsIds.h>

#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>
#include <OrvelUI/toolbars/context/GAXContextBar.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

namespace
{
using namespace Showcase;

// Collects the window itself first and then its children, depth first, so the list also covers
// controls nested inside other controls.
void AddWithDescendants(HWND hWnd, std::vector<HWND>& windows)
{
    windows.push_back(hWnd);
    for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        AddWithDescendants(hChild, windows);
}

class EditorContextTest : public ShowcaseTest
{
protected:
    EditorContextTest() { Open(L"editor"); }

    EditorFrame& Editor() { return dynamic_cast<EditorFrame&>(Frame()); }
    const Shape& TheShape() { return Editor().GetDocument().GetShape(); }
    GAXToolBar& Bar(UINT nID) { return dynamic_cast<GAXToolBar&>(*Frame().GetControlBar(nID)); }
    GAXContextBar& Context() { return dynamic_cast<GAXContextBar&>(*Frame().GetControlBar(ID_CONTEXT_BAR)); }
    CWnd& Item(int nID) { return *Context().GetItemWindow(nID); }

    // The command must belong to a button that hosts a window, such as an edit or combo box; plain
    // buttons have none to return.
    CWnd& Hosted(UINT nBar, UINT nCommand)
    {
        auto* pButton = dynamic_cast<GAXToolBarButtonWnd*>(Bar(nBar).GetButton(nCommand));
        return *pButton->GetWnd();
    }

    // The item rectangle is relative to the bar, so the bar goes along with it to get a point for
    // the mouse.
    POINT ButtonOf(UINT nBar, UINT nCommand)
    {
        GAXToolBar& bar = Bar(nBar);
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nCommand), rc);
        return At(bar, rc);
    }
};

TEST_F(EditorContextTest, TypingInTheToolbarBoxesAndPressingEnterChangesTheDrawing)
{
    // Ctrl+A makes the typing replace the old text, and the newline commits it: 150% becomes a
    // zoom of 1.5.
    user.Click(Hosted(ID_TOOLBAR_VIEW, ID_VIEW_ZOOM_BOX).m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"150%\n");
    EXPECT_DOUBLE_EQ(Editor().GetView().GetZoom(), 1.5);

    CWnd& angle = Hosted(ID_TOOLBAR_TOOLS, ID_SHAPE_ANGLE_BOX);
    // No Enter yet, so the box holds text that differs from the document while idle updates run.
    // They must not write the old angle over it.
    user.Click(angle.m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"30");
    EXPECT_EQ(angle.GetWindowText(), L"30") << "idle updates leave the typing alone";
    user.Key(VK_RETURN);
    EXPECT_DOUBLE_EQ(TheShape().angle, 30);
    EXPECT_EQ(angle.GetWindowText(), L"30°");

    CWnd& line = Hosted(ID_TOOLBAR_TOOLS, ID_SHAPE_LINE_BOX);
    user.Click(At(line, 8, line.GetClientRect().CenterPoint().y)).Keys({VK_CONTROL, 'A'}).Type(L"4\n");
    EXPECT_DOUBLE_EQ(TheShape().lineWidth, 4);
}

TEST_F(EditorContextTest, TheAngleBoxShowsWholeDegreesFromNoughtTo359)
{
    CWnd& angle = Hosted(ID_TOOLBAR_TOOLS, ID_SHAPE_ANGLE_BOX);
    Document& document = Editor().GetDocument();
    // 359.7 rounds to 360, which is the same direction as nought and so shows as 0°, while 37.43
    // simply shows as 37°.
    for (const auto& [degrees, pszShown] : {std::pair{37.434948822922, L"37°"}, {359.7, L"0°"}, {0.0, L"0°"}})
    {
        Shape turned = TheShape();
        turned.angle = degrees;
        // The change bypasses the box, which catches up only when idle updates run; hence the
        // Settle before its text is read.
        document.Change(L"Rotate", turned);
        user.Settle();
        EXPECT_EQ(angle.GetWindowText(), pszShown) << degrees;
    }

    // Adding a full turn brings the angle into range: -30 + 360 = 330.
    user.Click(angle.m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"-30\n");
    EXPECT_DOUBLE_EQ(TheShape().angle, 330) << "a turn back is the same turn forwards";
    EXPECT_EQ(angle.GetWindowText(), L"330°");
}

TEST_F(EditorContextTest, TheFillButtonsArrowOffersColoursAndItsFaceFillsWithTheChosenOne)
{
    GAXToolBar& tools = Bar(ID_TOOLBAR_TOOLS);
    CRect rc;
    tools.GetItemRect(tools.CommandToIndex(ID_SHAPE_FILL_COLOUR), rc);
    // Four pixels in from the right edge is the arrow; the click further down, six pixels in from
    // the left, is the face.
    user.Click(At(tools, rc.right - 4, rc.CenterPoint().y));
    // The palette is the frame's pop-up; its second swatch is red.
    HWND hPalette = nullptr;
    // The palette is recognised by its traits: visible, owned by the frame and a tool window. The
    // search repeats until such a window turns up.
    user.WaitUntil([&] {
        for (HWND h = ::GetTopWindow(nullptr); h; h = ::GetWindow(h, GW_HWNDNEXT))
            if (::IsWindowVisible(h) && ::GetWindow(h, GW_OWNER) == Frame().m_hWnd &&
                (::GetWindowLongPtr(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
                hPalette = h;
        return hPalette != nullptr;
    });
    const HWND hRed = ::GetDlgItem(hPalette, 101);
    ASSERT_NE(hRed, nullptr);
    const Picture palette = CaptureClient(hPalette);
    EXPECT_EQ(palette.At(palette.Width() - 1, palette.Height() - 1), ::GetSysColor(COLOR_BTNFACE))
        << "the palette is painted to its edges";
    user.Click(hRed);
    EXPECT_EQ(TheShape().fill, RGB(232, 72, 64));

    // The colour has been chosen by now, so the face applies it without opening the palette, and
    // the change goes on the undo list as Fill.
    user.Click(At(tools, rc.left + 6, rc.CenterPoint().y));
    EXPECT_EQ(Editor().GetDocument().UndoName(), L"Fill");
}

TEST_F(EditorContextTest, IdleUpdatesThatChangeNothingRepaintNothing)
{
    std::vector<HWND> windows;
    for (CWnd* pBar : {static_cast<CWnd*>(&Context()), static_cast<CWnd*>(&Bar(ID_TOOLBAR_TOOLS)),
                       static_cast<CWnd*>(&Bar(ID_TOOLBAR_VIEW))})
        AddWithDescendants(pBar->m_hWnd, windows);
    // Pending paint is cleared first, so that any update region found below must come from the
    // idle update.
    for (const HWND hWnd : windows)
        ::ValidateRect(hWnd, nullptr);

    // The update is sent directly and no messages are pumped before the check, as a WM_PAINT in
    // between would clear the very regions looked for.
    Frame().SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    for (const HWND hWnd : windows)
    {
        // The class name and control id serve only to name the offending window when the check
        // fails.
        wchar_t szClass[64] = {};
        ::GetClassNameW(hWnd, szClass, int(std::size(szClass)));
        EXPECT_FALSE(::GetUpdateRect(hWnd, nullptr, FALSE))
            << "a " << CStringA(szClass).GetString() << " " << ::GetDlgCtrlID(hWnd);
    }
}

TEST_F(EditorContextTest, DockedAtASideTheToolbarBoxesVanish)
{
    Frame().DockControlBar(&Bar(ID_TOOLBAR_TOOLS), AFX_IDW_DOCKBAR_LEFT);
    // Docking only hands the bar to another dock bar; the layout pass then arranges it there, on
    // its side.
    Frame().RecalcLayout();
    user.Settle();
    EXPECT_FALSE(Hosted(ID_TOOLBAR_TOOLS, ID_SHAPE_ANGLE_BOX).IsWindowVisible());
    EXPECT_FALSE(Hosted(ID_TOOLBAR_TOOLS, ID_SHAPE_LINE_BOX).IsWindowVisible());
}

TEST_F(EditorContextTest, TheBarComesBackWhereTheUserLeftIt)
{
    Frame().DockControlBar(&Context(), AFX_IDW_DOCKBAR_BOTTOM);
    Frame().RecalcLayout();
    Open(L"editor");
    EXPECT_EQ(Context().GetParent()->GetDlgCtrlID(), int(AFX_IDW_DOCKBAR_BOTTOM));

    const CPoint ptFloat(300, 500);
    Frame().FloatControlBar(&Context(), ptFloat);
    // The frame is measured rather than taken from ptFloat, so the test compares where the window
    // really stood before and after reopening.
    const CRect rcFloating = Context().GetParentFrame()->GetWindowRect();
    Open(L"editor");
    ASSERT_TRUE(Context().IsFloating());
    EXPECT_EQ(Context().GetParentFrame()->GetWindowRect().TopLeft(), rcFloating.TopLeft());
}

TEST_F(EditorContextTest, AnotherKindRefillsTheBarInOneCentredRowThatTheKeyboardAndMouseWork)
{
    user.Click(ButtonOf(ID_TOOLBAR_TOOLS, ID_SHAPE_RECTANGLE));
    ASSERT_EQ(TheShape().kind, Shape::Kind::Rectangle);
    ASSERT_NE(Context().GetItem(ID_CONTEXT_EVEN), nullptr) << "the rectangle's own item";
    EXPECT_EQ(Context().GetItem(ID_CONTEXT_TURN), nullptr);
    const CRect rcBar = Context().GetClientRect();
    // Holds the right edge of the item before; an item starting left of it would overlap or be out
    // of order.
    int nRight = 0;
    for (const int nID : {ID_CONTEXT_WIDTH, ID_CONTEXT_HEIGHT, ID_CONTEXT_EVEN, ID_CONTEXT_VISIBLE, ID_CONTEXT_OPACITY})
    {
        CRect rc = Item(nID).GetWindowRect();
        Context().ScreenToClient(rc);
        EXPECT_TRUE(Item(nID).IsWindowVisible());
        // One pixel of slack allows for halves lost when an odd height is centred.
        EXPECT_NEAR(rc.CenterPoint().y, rcBar.CenterPoint().y, 1);
        EXPECT_GE(rc.left, nRight) << "items stay in order, side by side";
        nRight = rc.right;
    }

    // Tab does two jobs here: it commits the 120 and moves on to the height box.
    user.Click(Item(ID_CONTEXT_WIDTH).m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"120").Key(VK_TAB);
    EXPECT_DOUBLE_EQ(TheShape().size.x, 120);
    EXPECT_EQ(CWnd::GetFocus(), &Item(ID_CONTEXT_HEIGHT));
    // The next stop is the Square button, and Space presses it, making the height equal to the
    // width of 120.
    user.Key(VK_TAB).Key(VK_SPACE);
    EXPECT_DOUBLE_EQ(TheShape().size.y, 120) << "the Square button";
    user.Key(VK_TAB).Key(VK_SPACE);
    EXPECT_FALSE(TheShape().bVisible);
    user.Click(Item(ID_CONTEXT_VISIBLE).m_hWnd);
    EXPECT_TRUE(TheShape().bVisible);

    CWnd& slider = Item(ID_CONTEXT_OPACITY);
    CRect rcThumb;
    // TBM_GETTHUMBRECT answers in the slider's client coordinates. The drag has to begin on the
    // thumb, as a press on the channel would page instead.
    slider.SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    user.Drag(At(slider, rcThumb), At(slider, slider.GetClientRect().CenterPoint()));
    // The middle of the slider is about one half; the wide limits leave room for the thumb's width
    // and the grip point.
    EXPECT_LT(TheShape().opacity, 0.75);
    EXPECT_GT(TheShape().opacity, 0.25);
}
} // namespace
