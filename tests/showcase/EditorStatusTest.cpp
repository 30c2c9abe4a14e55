/*
 * Tests the editor's status bar: the fit button, the zoom slider, the pointer position and the
 * menu prompts. The tests find panes by command id, turn that into an index and then ask for the
 * rectangle, text or hosted control, so they don't depend on the order of the panes. Zoom is
 * checked at the view, which shows that the bar really works it.
 */
#include "ShowcaseTest.h"

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/status/StatusIds.h>

#include <OrvelFramework/StockIds.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/bars/status/GAXStatusBarEx.h>

namespace
{
using namespace Showcase;

class EditorStatusTest : public ShowcaseTest
{
protected:
    EditorStatusTest() { Open(L"editor"); }

    GAXStatusBarEx& Bar() { return dynamic_cast<GAXStatusBarEx&>(*Frame().GetDescendantWindow(AFX_IDW_STATUS_BAR)); }
    PageView& View() { return dynamic_cast<EditorFrame&>(Frame()).GetView(); }

    CRect PaneOf(UINT nID)
    {
        CRect rect;
        Bar().GetPaneRect(Bar().CommandToIndex(nID), &rect, false);
        return rect;
    }

    // The slider is a window attached to its pane, so it is reached through the pane's data and
    // not by a control id of its own.
    CWnd& Slider()
    {
        return *CWnd::FromHandle(Bar().GetPanePtr(Bar().CommandToIndex(ID_STATUS_ZOOM_SLIDER))->hWndControl);
    }
};

TEST_F(EditorStatusTest, TheButtonPaneIsHotWithATipFitsThePageAndOffersOtherSizes)
{
    // Starts from a zoom of 2 so that fitting the page has something to change.
    View().SetZoom(2);
    // Six pixels left of the centre stays on the button's face; its arrow is at the right end,
    // where the later click opens the menu.
    user.MoveTo(At(Bar(), PaneOf(ID_STATUS_FIT).CenterPoint() - CSize(6, 0)));
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    EXPECT_THAT(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)), testing::HasSubstr(L"Fit the page"));

    user.Click(At(Bar(), PaneOf(ID_STATUS_FIT).CenterPoint() - CSize(6, 0)));
    EXPECT_TRUE(View().ShowsWholePage());

    const CRect fit = PaneOf(ID_STATUS_FIT);
    user.Click(At(Bar(), fit.right - 5, fit.CenterPoint().y));
    ASSERT_NE(OpenMenu(), nullptr);
    user.Click(MenuItem(ID_VIEW_ACTUAL_SIZE));
    EXPECT_EQ(View().GetZoom(), 1);
    EXPECT_THAT(std::wstring(Bar().GetPaneText(Bar().CommandToIndex(ID_STATUS_ZOOM))), testing::StartsWith(L"100"));
}

TEST_F(EditorStatusTest, TheSliderZoomsAndStaysInItsPane)
{
    View().SetZoom(1);
    user.Settle();
    const CRect client = Slider().GetClientRect();
    // At a zoom of 1 the thumb is expected in the middle of the slider, so the drag starts there.
    user.Drag(At(Slider(), client.CenterPoint()), At(Slider(), client.right - 2, client.CenterPoint().y));
    EXPECT_GT(View().GetZoom(), 4);
    // Home reaches the slider because the drag has left the focus on it.
    user.Key(VK_HOME);
    EXPECT_NEAR(View().GetZoom(), PageView::kSmallestZoom, 0.001);

    // Both rectangles are in the bar's coordinates. It measures afresh on each call, so the second
    // one sees the pane after the frame has lost 200 pixels of width.
    const auto inPane = [&] {
        const CRect pane = PaneOf(ID_STATUS_ZOOM_SLIDER);
        const CRect slider = WindowRectIn(Slider(), Bar());
        return slider.left == pane.left && slider.right == pane.right;
    };
    EXPECT_TRUE(inPane());
    CRect frame = Frame().GetWindowRect();
    frame.right -= 200;
    Frame().MoveWindow(frame);
    user.Settle();
    EXPECT_TRUE(inPane());
}

TEST_F(EditorStatusTest, ThePointerAtTheFarCornerOfThePageShowsWholeInItsPane)
{
    // Stepping 0.2 back from the corner keeps the pointer on the page while its coordinates are
    // close to their largest.
    user.MoveTo(At(View(), View().GetViewport().ToPoint(kPageSize - Vector{0.2, 0.2})));
    const int nIndex = Bar().CommandToIndex(ID_STATUS_POINTER);
    ASSERT_THAT(std::wstring(Bar().GetPaneText(nIndex)), testing::EndsWith(L"mm"));
    const CRect pane = PaneOf(ID_STATUS_POINTER);
    const Picture shown = CaptureClient(Bar()).Cropped(pane);

    // With room to spare the text starts at the pane's new left and looks the same: nothing was cut.
    STATUSBARPANE info;
    ASSERT_TRUE(Bar().GetPaneInfoEx(nIndex, &info));
    // Both widths grow by the same 200, and the assertion below confirms that the pane really took
    // it before the pictures are compared.
    info.cxWidth += 200;
    info.nFullWidth += 200;
    ASSERT_TRUE(Bar().SetPaneInfoEx(nIndex, &info));
    user.Settle();
    const CRect wider = PaneOf(ID_STATUS_POINTER);
    ASSERT_EQ(wider.Width(), pane.Width() + 200);
    EXPECT_EQ(CaptureClient(Bar()).Cropped(CRect(wider.TopLeft(), pane.Size())), shown);
}

TEST_F(EditorStatusTest, MenuPromptsAndThePointerShowInTheBar)
{
    user.MoveTo(At(View(), View().GetClientRect().CenterPoint()));
    EXPECT_THAT(std::wstring(Bar().GetPaneText(Bar().CommandToIndex(ID_STATUS_POINTER))), testing::HasSubstr(L"mm"));
    // Alt enters the menu bar, the two Rights move along it and Down goes into a menu, whose
    // prompt should replace the idle text.
    user.Click(CaptionOf(Frame())).Key(VK_MENU).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_DOWN);
    EXPECT_FALSE(Bar().GetPaneText(0).IsEmpty());
    EXPECT_NE(std::wstring(Bar().GetPaneText(0)), L"Ready");
    // One Escape for the open menu and one for the menu bar, so that no menu is left behind when
    // the test ends.
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);
}
} // namespace
