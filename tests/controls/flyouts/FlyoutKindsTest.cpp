/*
 * Opens button-grid, list and slider flyouts under simulated input and checks their size, their
 * reports and when they close. Most tests go through Open, which links the shared Observer to the
 * flyout before showing it, so commands, list closings and scrolls end up in the Observer's
 * fields. The slider control variant is judged instead by the messages that reach the form, its
 * notify window. The footer test uses no fixture and drives its list directly.
 */
#include "../buttons/ButtonFixture.h"

#include <support/Installed.h>

#include <OrvelFramework/App.h>
#include <OrvelUI/controls/flyouts/GAXButtonFlyout.h>
#include <OrvelUI/controls/flyouts/GAXListFlyout.h>
#include <OrvelUI/controls/flyouts/GAXSliderFlyout.h>

namespace
{
constexpr UINT kChildID = 30;

struct Observer : CCmdTarget, GAXCmdTarget
{
    // Links both sides: the flyout gets this object as an observer, and this object gets the
    // flyout as a broadcaster. Open comes here again when the same grid is reopened, and one click
    // must still count as one.
    void Observe(GAXFlyout& flyout)
    {
        flyout.AddObserver(this);
        AddBroadcast(&flyout);
    }

    void OnClick(CObject*) { ++nClicks; }
    // The cast relies on the sender being a list flyout, so no other kind may send kClosedCode to
    // this handler.
    void OnListClosed(CObject* pSender) { actions.push_back(static_cast<GAXListFlyout*>(pSender)->GetActions()); }
    void OnScroll(CObject*, UINT, UINT nPos, CScrollBar*) { nScrolledTo = nPos; }

    int nClicks = 0;
    std::vector<int> actions;
    UINT nScrolledTo = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Observer, CCmdTarget)
    ON_GAX_COMMAND(ID_DESCRIBED, &Observer::OnClick)
    ON_GAX_CONTROL(GAXListFlyout::kClosedCode, kChildID, &Observer::OnListClosed)
    ON_GAX_SCROLL(kChildID, &Observer::OnScroll)
END_MESSAGE_MAP()

class FlyoutKinds : public ButtonTest
{
protected:
    void Open(GAXFlyout& flyout)
    {
        observer.Observe(flyout);
        flyout.Flyout(corner.x, corner.y, &form);
        user.Settle();
    }

    void OpenList(int nActions)
    {
        list.Init(kChildID, CRect(0, 0, 160, 120), L"Undo");
        for (int n = 0; n < nActions; ++n)
            list.AddString(L"Move");
        Open(list);
    }

    // Counts rows from the top of the visible part, not from the first item: with the top index at
    // 10, Row(1) lies on item 11.
    POINT Row(int n) const { return At(*list.GetListBox(), 30, n * list.GetListBox()->GetItemHeight(0) + 5); }
    std::wstring Footer() const { return TextOf(::FindWindowEx(list.m_hWnd, nullptr, L"Static", nullptr)); }

    // Screen coordinates, which Flyout expects. The form belongs to the base class, so it already
    // exists when this is computed.
    const CPoint corner = At(form, 50, 50);
    // Declared before the list and therefore destroyed after it, so the observer outlives the
    // flyout.
    Observer observer;
    GAXListFlyout list{FALSE, TRUE};
};

TEST_F(FlyoutKinds, AGridIsSizedByItsButtons)
{
    // Five buttons in two columns need three rows. The width is 2 * 20 for buttons, 3 * 4 for gaps
    // and 2 for the frame, which gives 54; the height is 3 * 20 + 4 * 4 + 2 = 78. A raised frame
    // adds 2 more each way.
    EXPECT_EQ(GAXButtonFlyout(4, 4, 2, CSize(20, 20), 5, FALSE, TRUE).GetCreateDim(), CRect(0, 0, 54, 78));
    EXPECT_EQ(GAXButtonFlyout(4, 4, 2, CSize(20, 20), 5, TRUE, TRUE).GetCreateDim(), CRect(0, 0, 56, 80));
    // Zero columns gives a single column: 20 + 2 * 4 + 2 = 30 wide and 2 * 20 + 3 * 4 + 2 = 54
    // high.
    EXPECT_EQ(GAXButtonFlyout(4, 4, 0, CSize(20, 20), 2, FALSE, TRUE).GetCreateDim(), CRect(0, 0, 30, 54));
}

TEST_F(FlyoutKinds, AGridWithEmptySlotsReportsAClickButNotACancel)
{
    GAXButtonFlyout grid(4, 4, 2, CSize(20, 20), 5, FALSE, TRUE);
    grid.InitButton(3, IDB_RED, IDB_YELLOW, ID_DESCRIBED, TRUE, GAXButton::StylePush, L"Name\nDescription");
    // Slots count from 0, so 5 is just past the end of a grid of five. The call must leave no
    // button behind.
    grid.InitButton(5, IDB_RED, IDB_YELLOW, kChildID, TRUE, GAXButton::StylePush, nullptr);
    EXPECT_EQ(grid.GetButtonFromID(kChildID), nullptr);

    Open(grid);
    const GAXButton& button = *grid.GetButtonFromID(ID_DESCRIBED);
    // Slot 3 is the second column of the second row: 1 for the frame, 4 for the margin, then one
    // button and gap of 24 make 29 both ways.
    EXPECT_EQ(button.GetWindowRect(), CRect(corner + CSize(29, 29), CSize(20, 20)));
    EXPECT_EQ(TipAt(button.m_hWnd), L"Description");
    user.Key(VK_ESCAPE);
    EXPECT_EQ(observer.nClicks, 0);

    // Closing only hides the grid, so the reference to the button taken at the first opening is
    // still good here. DestroyWindow below is what ends the buttons.
    Open(grid);
    user.Click(button.m_hWnd);
    EXPECT_EQ(observer.nClicks, 1);
    EXPECT_FALSE(grid.IsWindowVisible());

    grid.DestroyWindow();
    EXPECT_EQ(grid.GetButtonFromID(ID_DESCRIBED), nullptr);
}

TEST_F(FlyoutKinds, AToolBarButtonsGridWritesInTheStatusLineIfThereIsAFrame)
{
    struct Frame : CFrameWnd
    {
        // The default of CFrameWnd deletes the object, which must not happen to one on the stack.
        void PostNcDestroy() override {}
    } frame;
    frame.Create(nullptr, L"");
    CStatic status;
    status.Create(L"", 0, kPlace, &frame, AFX_IDW_STATUS_BAR);

    GAXButtonFlyout grid(4, 4, 1, CSize(20, 20), 1, FALSE, TRUE);
    grid.InitButton(0, IDB_RED, IDB_YELLOW, ID_DESCRIBED, TRUE, GAXButton::StylePush, nullptr);
    grid.AttachToolPartButton(reinterpret_cast<GAXToolBarButton*>(&observer));
    Open(grid);
    // This move comes while the thread has no main window, so the grid has to cope without a
    // status line. The one-pixel move below repeats it with the frame in place.
    user.MoveTo(grid.m_hWnd);

    AfxGetThread()->m_pMainWnd = &frame;
    user.MoveBy(1, 0);
    // Cleared before the frame goes out of scope, so the thread keeps no pointer to it.
    AfxGetThread()->m_pMainWnd = nullptr;
    EXPECT_EQ(TextOf(status), L"Keeps the drawing");
}

TEST_F(FlyoutKinds, AListSelectsDownToThePointerAndReportsTheCountAsItCloses)
{
    OpenList(4);
    EXPECT_EQ(Footer(), L"Cancel");
    user.MoveTo(Row(0)).MoveBy(1, 0);
    EXPECT_EQ(Footer(), L"Undo 1 action");
    // Row 5 is below the last of the four items, and the selection stops at all four.
    user.MoveTo(Row(5));
    EXPECT_EQ(Footer(), L"Undo 4 actions");
    user.MoveTo(Away());
    EXPECT_EQ(Footer(), L"Cancel");

    user.GlideTo(Row(2)).MoveBy(1, 0);
    EXPECT_EQ(Footer(), L"Undo 3 actions");
    EXPECT_TRUE(list.GetListBox()->GetSel(0) && !list.GetListBox()->GetSel(3));
    user.Press(Row(2)).Release();
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_EQ(observer.actions, std::vector{3});
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(FlyoutKinds, AReleaseOnTheListsScrollBarKeepsItOpen)
{
    OpenList(30);
    const CRect rcList = list.GetListBox()->GetWindowRect();
    user.MoveTo(Away());
    POINT onBar{rcList.right - 8, rcList.CenterPoint().y};
    POINT onItem = Row(1);
    EXPECT_FALSE(list.SendMessage(WM_QUERYFLYOUTHIDE, 0, reinterpret_cast<LPARAM>(&onBar)));
    // The message carries a pointer to a screen point and answers whether a release there may
    // close the list. It is sent directly, so nothing really closes and the list can be used
    // further on.
    EXPECT_TRUE(list.SendMessage(WM_QUERYFLYOUTHIDE, 0, reinterpret_cast<LPARAM>(&onItem)));

    list.GetListBox()->SetTopIndex(10);
    user.MoveTo(Row(1)).MoveBy(1, 0);
    // Item 11 is under the pointer, so items 0 to 11 are selected, which is 12 actions. Selecting
    // the hidden ones above must not scroll the list back.
    EXPECT_EQ(Footer(), L"Undo 12 actions");
    EXPECT_EQ(list.GetListBox()->GetTopIndex(), 10);
}

TEST_F(FlyoutKinds, AnEmptyListOffersOnlyToCancel)
{
    OpenList(0);
    user.MoveTo(Row(1)).MoveBy(1, 0);
    EXPECT_EQ(Footer(), L"Cancel");
    user.Key(VK_ESCAPE);
    // Unlike the button grid, a cancelled list still reports its closing, with a count of 0.
    EXPECT_EQ(observer.actions, std::vector{0});
}

TEST(ListFlyoutFooter, TakesATranslatedFormatOnlyIfItsArgumentsFit)
{
    WithInstalled(L"ActionFormats.dll", L"OrvelUILoc.dll", [] {
        GAXListFlyout list(FALSE, TRUE);
        list.Init(kChildID, CRect(0, 0, 160, 120), L"Annuler");
        list.AddString(L"Déplacer");
        list.AddString(L"Pivoter");
        list.Flyout(100, 100, nullptr);

        const auto footerAfterSelecting = [&](int nItem) {
            list.GetListBox()->SetSel(nItem);
            // SetSel sends no notification, so the handler is called by hand. Item 0 stays
            // selected when item 1 is added, which makes the second count 2.
            list.OnCmdMsg(kChildID, LBN_SELCHANGE, nullptr, nullptr);
            return TextOf(::FindWindowEx(list.m_hWnd, nullptr, L"Static", nullptr));
        };
        EXPECT_EQ(footerAfterSelecting(0), L"Annuler : 1 (100%)");
        // The singular format of the installed library is used, but the plural one is passed over
        // for the built-in English text, with only the verb still the caller's.
        EXPECT_EQ(footerAfterSelecting(1), L"Annuler 2 actions");
    });
}

TEST_F(FlyoutKinds, ASliderControlReportsToItsNotifyWindowAndEscapeEndsItsDrag)
{
    GAXSliderCtrlFlyout flyout(TRUE, 150, kChildID, GAXSliderCtrl::StyleImageThumb);
    GAXSliderCtrl& slider = *flyout.GetSlider();
    flyout.Flyout(corner.x, corner.y, &form, 30);
    EXPECT_EQ(flyout.GetWindowRect().Size(), CSize(168, 20));
    EXPECT_EQ(slider.GetRangeMax(), 150);
    EXPECT_EQ(slider.GetPos(), 30);

    user.Press(slider.m_hWnd).MoveBy(200, 0).Release();
    EXPECT_FALSE(flyout.IsWindowVisible());
    // The drag goes far past the end, so the position stops at the range maximum of 150.
    EXPECT_EQ(log.Of(WM_HSCROLL).back().wParam, MAKEWPARAM(SB_THUMBPOSITION, 150));
    EXPECT_EQ(log.Commands(), std::vector{Click(kChildID)});

    flyout.SetLength(100);
    flyout.SetRange(5, 9);
    flyout.Flyout(corner.x, corner.y, &form, 5);
    user.Press(slider.m_hWnd).Key(VK_ESCAPE).MoveBy(200, 0).Release();
    EXPECT_FALSE(slider.GetThumbDrag());
    // The press in the middle of the range 5 to 9 sets 7. Had the drag survived Escape, the move
    // by 200 would have taken it to 9.
    EXPECT_EQ(slider.GetPos(), 7);
}

TEST_F(FlyoutKinds, ASlimSliderReportsToTheObservers)
{
    GAXSliderFlyout flyout(TRUE, TRUE);
    flyout.InitSlider(TRUE, 100, 10, 60, kChildID);
    EXPECT_EQ(flyout.GetSlider()->GetPos(), 10);
    Open(flyout);
    EXPECT_EQ(flyout.GetSlider()->GetWindowRect().TopLeft(), corner + CSize(1, 1));

    user.Press(flyout.m_hWnd).MoveBy(200, 0).Release();
    // The range given above is 10 to 60, so the long drag ends at 60.
    EXPECT_EQ(observer.nScrolledTo, 60u);
    EXPECT_FALSE(flyout.IsWindowVisible());
}
} // namespace
