/*
 * Exercises the context bar and the items that can stand on it, such as labels, check boxes,
 * lists, edits, sliders, image buttons and pictures. The fixture docks an empty bar in the frame
 * and joins an observer to it; a test adds items, calls Show to lay them out and make them
 * visible, and then measures windows, sends input or captures pixels. Scrolls come back through
 * the observer, clicks and notifications through a message log on the bar. Positions mean nothing
 * before Show, as adding an item neither places nor shows it.
 */
#include "../core/ToolBarFixture.h"
#include "ContextFixtureIds.h"

#include <support/Capture.h>
#include <support/Leaks.h>

#include <support/Reports.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/foundation/GAXCmdTarget.h>
#include <OrvelUI/toolbars/context/GAXContextBarItems.h>

namespace
{
constexpr UINT kBarID = 0xE950;
constexpr int kLabel = 1060;
constexpr int kCheck = 1061;
constexpr int kList = 1062;
constexpr int kEdit = 1063;
constexpr int kSlider = 1064;
constexpr int kButton = 1065;
// Serves as an identifier that no item has in the ordering test, and as an ordinary second button
// elsewhere.
constexpr int kOther = 1066;

/// Hears the bar's commands before the frame does, and enables every item that it knows.
class BarObserver : public GAXCmdTarget, public CCmdTarget
{
public:
    // Pairs of scroll code and position in the order they came, so front is the first step of a
    // gesture and back its end.
    std::vector<std::pair<UINT, UINT>> scrolls;

private:
    void OnSlide(CObject* /*pSender*/, UINT nCode, UINT nPos, CScrollBar* /*pBar*/)
    {
        scrolls.emplace_back(nCode, nPos);
    }
    // MFC can disable a control whose command no handler claims, so without this the idle update
    // might grey out the items under test.
    void OnUpdateItem(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarObserver, CCmdTarget)
    ON_GAX_SCROLL(kSlider, &BarObserver::OnSlide)
    ON_UPDATE_COMMAND_UI_RANGE(kLabel, kOther, &BarObserver::OnUpdateItem)
END_MESSAGE_MAP()

class ContextBar : public ToolBarTest
{
protected:
    static constexpr int kBarHeight = 30;

    ContextBar()
    {
        EXPECT_TRUE(bar.Create(kBarID, L"Context", pFrame, CSize(400, kBarHeight), TRUE, FALSE, FALSE,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP));
        bar.EnableDocking(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        pFrame->RecalcLayout();
        // The link is made in both directions, the bar knowing its observer and the observer its
        // broadcaster.
        bar.AddObserver(&observer);
        observer.AddBroadcast(&bar);
        user.Settle();
    }

    // The window is destroyed in the destructor's body, while the bar, the observer and the
    // fixture's images all still exist. Leaving it to the members would end the observer first,
    // because it is declared after the bar.
    ~ContextBar() override { bar.DestroyWindow(); }

    // The layout has to come before the showing, or the items would appear at places they do not
    // keep. Settling then lets the painting finish, so that later checks of the update region
    // start from nothing. Call it again after a change that affects an item's size.
    void Show()
    {
        bar.UpdateItemLayout();
        bar.ShowItems();
        user.Settle();
    }

    // The item must exist and have a window. The result is in the bar's client coordinates, the
    // same as in a captured picture.
    CRect PlaceOf(int nID) const
    {
        CRect rc = bar.GetItemWindow(nID)->GetWindowRect();
        bar.ScreenToClient(rc);
        return rc;
    }

    // Reads the order from the windows' left edges and not from the bar's own list, so it shows
    // what the user sees. Identifiers that are not on the bar are left out.
    std::vector<int> Order() const
    {
        std::vector<int> ids;
        for (int nID : {kLabel, kCheck, kList, kEdit})
            if (bar.GetItem(nID))
                ids.push_back(nID);
        std::sort(ids.begin(), ids.end(), [&](int a, int b) { return PlaceOf(a).left < PlaceOf(b).left; });
        return ids;
    }

    GAXContextBar bar;
    BarObserver observer;
};

TEST_F(ContextBar, ItemsGoAfterTheFirstWithTheIdentifierOrAtTheEnd)
{
    struct Case
    {
        int nAfter;
        std::vector<int> order;
    };
    // The edit is the last item added in each case. With -1 it goes to the end; after kLabel it
    // comes second; after kOther, which no item has, it goes to the end as well.
    const Case cases[] = {
        {-1, {kLabel, kCheck, kList, kEdit}},
        {kLabel, {kLabel, kEdit, kCheck, kList}},
        {kOther, {kLabel, kCheck, kList, kEdit}},
    };
    for (const Case& c : cases)
    {
        // The bar is shared by the cases, so each one starts by emptying it.
        bar.RemoveAllItems(false);
        bar.AddItem(new GAXContextBarItemText(L"Width:", kLabel, false), -1);
        bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
        bar.AddItem(new GAXContextBarItemCombo(kList, 80), -1);
        bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, 0, 100, 0, 0, 0), c.nAfter);
        Show();
        EXPECT_EQ(Order(), c.order) << "after " << c.nAfter;
    }
}

TEST_F(ContextBar, OneRowFromTheLeftEachCentredByItsOwnHeight)
{
    bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
    bar.AddItem(new GAXContextBarItemGap(12), -1);
    bar.AddItem(new GAXContextBarItemCombo(kList, 120), -1);
    bar.AddItem(new GAXContextBarSeparator(2), -1);
    Show();

    const int nClientHeight = bar.GetClientRect().Height();
    const CRect rcCheck = PlaceOf(kCheck);
    // The check box is as wide as its text plus 20 for the box, and always 26 high.
    EXPECT_EQ(rcCheck.Size(), CSize(KTGuiFont::Instance()->GetTextSize(L"Fill").cx + 20, 26));
    // In a client area 30 high, for example, the box starts 2 below the top, (30 - 26) / 2.
    EXPECT_EQ(rcCheck.TopLeft(), CPoint(0, (nClientHeight - 26) / 2));

    const CRect rcList = PlaceOf(kList);
    EXPECT_EQ(rcList.left, rcCheck.right + 12) << "the gap only moves the list";
    EXPECT_LT(rcList.Height(), 100) << "the list keeps its field's height";
    EXPECT_EQ(rcList.top, (nClientHeight - rcList.Height()) / 2);
    EXPECT_TRUE(bar.GetItemWindow(kList)->IsWindowVisible());

    auto& list = static_cast<GAXContextBarItemCombo*>(bar.GetItem(kList))->GetCombo();
    list.AddString(L"A string that is surely wider than the list was");
    // The new string widens the list only at the next layout, to the text's width plus 25; the 120
    // asked for at first is no upper limit.
    Show();
    EXPECT_EQ(PlaceOf(kList).Width(),
              KTGuiFont::Instance()->GetTextSize(L"A string that is surely wider than the list was").cx + 25);
}

TEST_F(ContextBar, DockedItReportsItsFixedSizeAndFloatingItsFloatingOne)
{
    // Docked and stretched, the bar asks for 32767, MFC's way of saying as long as there is room.
    // The call without LM_HORZ swaps the sides, giving 30 by 400.
    EXPECT_EQ(bar.CalcDynamicLayout(-1, LM_HORZ | LM_STRETCH), CSize(32767, kBarHeight));
    EXPECT_EQ(bar.CalcDynamicLayout(-1, 0), CSize(kBarHeight, 400));
    pFrame->FloatControlBar(&bar, CPoint(300, 300));
    user.Settle();
    // The same flags now give the real length, so floating overrides the request to stretch.
    EXPECT_EQ(bar.CalcDynamicLayout(-1, LM_HORZ | LM_STRETCH), CSize(400, kBarHeight));
}

TEST_F(ContextBar, TabMovesThroughTheItemsAndTheHostSeesEachChange)
{
    bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
    bar.AddItem(new GAXContextBarItemSlider(kSlider, 100), -1);
    bar.AddItem(new GAXContextBarItemTextButton(L"Reset", kButton, 60), -1);
    Show();
    auto& slider = static_cast<GAXContextBarItemSlider*>(bar.GetItem(kSlider))->GetSlider();
    slider.SetRange(0, 100);

    // The focus is set by hand on the first item, so that two presses of Tab walk to the slider
    // and then to the button.
    bar.GetItemWindow(kCheck)->SetFocus();
    user.Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &slider);
    user.Key(VK_RIGHT);
    ASSERT_FALSE(observer.scrolls.empty());
    // Only the first code is checked, because further ones can follow a key press, such as the one
    // that ends the tracking.
    EXPECT_EQ(observer.scrolls.front().first, static_cast<UINT>(TB_LINEDOWN));
    user.Key(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), bar.GetItemWindow(kButton));

    observer.scrolls.clear();
    CRect rc = slider.GetWindowRect();
    // The drag starts 8 pixels inside the left end, where the thumb sits near the start of the
    // range, and stops as far from the right end. The position after it is checked only roughly,
    // as more than 50 of 100.
    user.Drag(CPoint(rc.left + 8, rc.CenterPoint().y), CPoint(rc.right - 8, rc.CenterPoint().y));
    ASSERT_FALSE(observer.scrolls.empty());
    EXPECT_EQ(observer.scrolls.back().first, static_cast<UINT>(TB_ENDTRACK));
    EXPECT_GT(slider.GetPos(), 50);

    observer.scrolls.clear();
    // A null lParam is what a window's own scroll bar sends. There is no control to take an
    // identifier from, so the observer must hear nothing.
    bar.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    bar.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_TRUE(observer.scrolls.empty()) << "a scroll from no control has no identifier to reflect";
}

TEST_F(ContextBar, TheCheckBoxTogglesWithEveryClickTheHostHearsOfAndNoOther)
{
    bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
    Show();
    CWnd& check = *bar.GetItemWindow(kCheck);
    // The log listens on the bar, since a control sends its BN_CLICKED to its parent.
    MessageLog log{bar};

    user.Click(check.m_hWnd);
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), BST_CHECKED);
    // Released outside, the press is no click, but the check box has the focus, which the space
    // bar relies on next.
    user.Press(check.m_hWnd).GlideTo(CPoint(600, 400)).Release();
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), BST_CHECKED) << "no click, no change";
    user.Key(VK_SPACE);
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), BST_UNCHECKED) << "the space bar clicks it too";
    // Two notices for three gestures: the click and the space bar each toggled the box and told of
    // it, the abandoned press did neither.
    EXPECT_THAT(log.Commands(), testing::ElementsAre(Notice(kCheck, BN_CLICKED), Notice(kCheck, BN_CLICKED)));
}

TEST_F(ContextBar, TheCheckBoxRepaintsOnlyWhenItsStateChanges)
{
    bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
    Show();
    CWnd& check = *bar.GetItemWindow(kCheck);
    check.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    // GetUpdateRect gives FALSE when nothing waits to be painted. Show has already settled the
    // first painting, so a rectangle here could come only from BM_SETCHECK.
    EXPECT_FALSE(::GetUpdateRect(check, nullptr, FALSE)) << "as an idle update that changes nothing";
    check.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_TRUE(::GetUpdateRect(check, nullptr, FALSE));
}

TEST_F(ContextBar, SetDlgItemIntSetsAUnitValueAsASignedNumber)
{
    bar.AddItem(new GAXContextBarItemText(L"0", kLabel, false), -1);
    bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, -100, 100, 0, 0, 0), -1);
    Show();

    bar.SetDlgItemInt(kLabel, 12, TRUE);
    EXPECT_EQ(bar.GetItemWindow(kLabel)->GetWindowText(), L"12");
    // As an unsigned number -5 becomes 4294967291. Only the TRUE at the end tells the bar to read
    // it as signed, which makes it -5 again, within the edit's range of -100 to 100.
    bar.SetDlgItemInt(kEdit, static_cast<UINT>(-5), TRUE);
    KTUnit value;
    static_cast<GAXContextBarItemEdit*>(bar.GetItem(kEdit))->GetEdit().GetValue(value);
    EXPECT_EQ(value.GetNumber(), -5.0);
}

TEST_F(ContextBar, ALabelWhoseTextChangesShowsNoTraceOfTheOldText)
{
    bar.AddItem(new GAXContextBarItemText(L"WWWWWWWW", kLabel, true), -1);
    Show();
    bar.SetDlgItemInt(kLabel, 1, FALSE);
    user.Settle();

    const CRect rcLabel = PlaceOf(kLabel);
    // Twice the width of the new text is left out of the comparison, so that the 1 itself and its
    // margin do not count as a trace.
    const int nOne = KTGuiFont::Instance()->GetTextSize(L"1").cx * 2;
    const CRect rcWasText(rcLabel.left + nOne, rcLabel.top, rcLabel.right, rcLabel.bottom);
    // An area of the same size is moved to end 4 pixels before the bar's right edge, where no item
    // stands. If the old letters are gone, both pieces show the same background pixel by pixel.
    const CRect rcEmpty = rcWasText + CPoint(bar.GetClientRect().right - rcWasText.right - 4, 0);
    const Picture picture = CaptureClient(bar);
    EXPECT_EQ(picture.Cropped(rcWasText), picture.Cropped(rcEmpty)) << "only the bar's background";
}

TEST_F(ContextBar, AnEditsFlyingSliderIsHiddenUntilTheItemsAreShown)
{
    bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, 0, 100, 0, 0, 0), -1);
    bar.UpdateItemLayout();
    // The edit's slider is a child of the bar and not of the edit, so walking the bar's direct
    // children finds both.
    for (HWND hChild = ::GetWindow(bar, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        EXPECT_FALSE(::IsWindowVisible(hChild)) << "no window before ShowItems";
    Show();
    int nVisible = 0;
    for (HWND hChild = ::GetWindow(bar, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        nVisible += ::IsWindowVisible(hChild) ? 1 : 0;
    EXPECT_EQ(nVisible, 2) << "the edit and its slider";
}

TEST_F(ContextBar, ImageButtonsAreSizedByTheirModeAndHaveNoImageWithoutAManager)
{
    bar.SetBitmapManager(&images);
    bar.AddItem(new GAXContextBarToolBarButton(kButton, L"Apply", 1), -1);
    bar.AddItem(new GAXContextBarToolBarButton(kOther, L"Apply", 0), -1);
    // The first two buttons were added while there was a manager and keep the size of their image;
    // the third is added without one.
    bar.SetBitmapManager(nullptr);
    bar.AddItem(new GAXContextBarToolBarButton(kLabel, nullptr, 1), -1);
    Show();
    const int nText = KTGuiFont::Instance()->GetTextSize(L"Apply").cx;
    // Mode 1 is sized by the 16 pixel image, with 8 added across and 10 down. Mode 0 takes its
    // width from the text plus 10. With neither image nor text only the margins are left, 8 by 10.
    EXPECT_EQ(bar.GetItem(kButton)->GetSize(), CSize(16 + 8, 16 + 10));
    EXPECT_EQ(bar.GetItem(kOther)->GetSize(), CSize(nText + 10, 16 + 10));
    EXPECT_EQ(bar.GetItem(kLabel)->GetSize(), CSize(8, 10));
    EXPECT_TRUE(bar.GetItemWindow(kButton)->IsWindowVisible());
}

TEST_F(ContextBar, AtOneAndAHalfTimesTheResolutionTheItemsOwnMarginsAndHeightsGrowButTheHostsWidthsStay)
{
    bar.AddItem(new GAXContextBarItemSlider(kSlider, 100), -1);
    bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
    // 144 is one and a half times the usual 96. Two items are on the bar already and two are added
    // later, so both the rescaling of old items and the making of new ones are covered.
    bar.SetDpi(144);
    bar.SetBitmapManager(&images);
    bar.AddItem(new GAXContextBarToolBarButton(kButton, L"Apply", 1), -1);
    bar.AddItem(new GAXContextBarItemEdit(kEdit, 70, 0, 100, 0, 0, 0), -1);
    Show();

    // 17, 26 and 21 pixels high become 26, 39 and 32; 20 pixels for the box become 30, and 8 and 10 round an image 12
    // and 15.
    EXPECT_EQ(bar.GetItem(kSlider)->GetSize(), CSize(100, 26));
    EXPECT_EQ(bar.GetItem(kCheck)->GetSize(), CSize(KTGuiFont::Instance()->GetTextSize(L"Fill").cx + 30, 39));
    // Only the margins grow with the resolution: the image stays 16 by 16, which gives 28 by 31.
    EXPECT_EQ(bar.GetItem(kButton)->GetSize(), CSize(16 + 12, 16 + 15));
    EXPECT_EQ(bar.GetItem(kEdit)->GetSize(), CSize(70, 32));
    EXPECT_EQ(PlaceOf(kSlider).Size(), CSize(100, 26)) << "the slider has room for its thumb";
}

TEST_F(ContextBar, AnImageButtonsUpdateRepaintsItOnlyForANewText)
{
    bar.AddItem(new GAXContextBarToolBarButton(kButton, L"Apply", GAXContextBarButton::DisplayText), -1);
    Show();
    auto& button = static_cast<GAXContextBarToolBarButton*>(bar.GetItem(kButton))->GetButton();
    // The state is filled in by hand, as an idle update would do it, with the button as the
    // control to change.
    GAXContextBarCmdUI state;
    state.m_nID = kButton;
    state.m_pOther = &button;

    state.SetText(L"Apply");
    // The text is compared first, so setting the same one again on every idle update causes no
    // flicker.
    EXPECT_FALSE(::GetUpdateRect(button, nullptr, FALSE)) << "as an idle update that changes nothing";
    state.SetText(L"Apply All");
    EXPECT_EQ(button.GetWindowText(), L"Apply All");
    EXPECT_TRUE(::GetUpdateRect(button, nullptr, FALSE)) << "the new text is shown";
}

/// An image button whose own update the test runs.
class UpdatedButton : public GAXContextBarButton
{
public:
    using GAXContextBarButton::GAXContextBarButton;
    using GAXContextBarButton::UpdateButton;
};

TEST_F(ContextBar, AnImageButtonAsksTheMainWindowForItsStateAndKeepsItWithoutOne)
{
    // The button is made directly on the bar and not added as an item, which lets the test decide
    // when its update runs.
    UpdatedButton button(kButton);
    ASSERT_TRUE(
        button.Create(GAXContextBarButton::DisplayText, L"Apply", 0, false, CRect(0, 0, 40, 20), &bar, kButton));
    CWinThread& thread = *AfxGetThread();
    CWnd* pMain = thread.m_pMainWnd;
    pFrame->disabled = {kButton};

    thread.m_pMainWnd = nullptr;
    // The frame must be hidden as well, because GetMainWnd would otherwise take the active window
    // in place of the missing main window.
    pFrame->ShowWindow(SW_HIDE);
    ASSERT_EQ(thread.GetMainWnd(), nullptr);
    button.UpdateButton();
    EXPECT_TRUE(button.IsWindowEnabled()) << "no window to ask";
    pFrame->ShowWindow(SW_SHOW);

    thread.m_pMainWnd = pFrame;
    button.UpdateButton();
    // The old main window is put back before the result is checked; the expectation reads only the
    // button.
    thread.m_pMainWnd = pMain;
    EXPECT_FALSE(button.IsWindowEnabled()) << "the main window's handler disabled it";
}

TEST_F(ContextBar, TooltipsNameTheItemUnderTheMouseAndNoneForItemsWithoutAnIdentifier)
{
    bar.AddItem(new GAXContextBarItemText(L"Width:", -1, true), -1);
    // Two edits share an identifier on purpose: the hit test has to agree with GetItemWindow, and
    // RemoveItem has to take one at a time.
    bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, 0, 100, 0, 0, 0), -1);
    bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, 0, 100, 0, 0, 0), -1);
    Show();
    TOOLINFO info{};
    EXPECT_EQ(bar.OnToolHitTest(PlaceOf(kEdit).CenterPoint(), &info), kEdit);
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(bar.GetItemWindow(kEdit)->m_hWnd));
    // TTF_IDISHWND says that uId is a window handle and not a number, which goes with the check
    // above.
    EXPECT_NE(info.uFlags & TTF_IDISHWND, 0u);
    CRect rcLabel = bar.GetClientRect();
    // The rectangle is cut down to the leftmost 4 pixels, so its centre is at 2, on the label,
    // whose identifier is -1.
    rcLabel.right = 4;
    EXPECT_EQ(bar.OnToolHitTest(rcLabel.CenterPoint(), nullptr), -1);

    bar.RemoveItem(kEdit);
    EXPECT_NE(bar.GetItem(kEdit), nullptr) << "the second of the two is left";
    bar.RemoveItem(kEdit);
    EXPECT_EQ(bar.GetItem(kEdit), nullptr);
}
TEST_F(ContextBar, APictureShowsItsBitmapWithTheMaskColourLeftOutAndAMissingOneTakesNoRoom)
{
    bar.AddItem(new GAXContextBarImage(IDB_CONTEXT_PICTURE, RGB(255, 0, 255)), -1);
    // No bitmap has this number. The item still exists and can be found, but its size is 0 by 0.
    bar.AddItem(new GAXContextBarImage(9399, RGB(255, 0, 255)), -1);
    bar.AddItem(new GAXContextBarSeparator(2), -1);
    Show();
    EXPECT_EQ(bar.GetItem(IDB_CONTEXT_PICTURE)->GetSize(), CSize(12, 10));
    EXPECT_EQ(bar.GetItem(9399)->GetSize(), CSize(0, 0));

    // The point in the middle shows the picture's own colour, while the corner, painted in the
    // mask colour in the bitmap, lets something else show.
    const Picture picture = CaptureClient(*bar.GetItemWindow(IDB_CONTEXT_PICTURE));
    EXPECT_EQ(picture.At(5, 5), RGB(0x2c, 0x6f, 0xb8));
    EXPECT_NE(picture.At(0, 0), RGB(255, 0, 255)) << "the mask colour is left out";

    // The separator after the missing picture: 6 wide, its etched line at 2 and 3.
    auto* pSeparator = dynamic_cast<GAXContextBarSeparator*>(bar.GetItemWindow(-1));
    ASSERT_NE(pSeparator, nullptr);
    // The margin of 2 on both sides and the line's 2 pixels make the width of 6.
    EXPECT_EQ(pSeparator->GetClientRect().Size(), CSize(6, 16));
    const Picture line = CaptureClient(*pSeparator);
    EXPECT_EQ(line.At(2, 8), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(line.At(3, 8), ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(ContextBar, AHostsUnitEditCommitsAtEnterAndTellsItsParent)
{
    GAXContextBarUnitEdit edit;
    // The edit is a child of the bar without being one of its items, so it gets its notifications
    // through only as any child window would.
    edit.CreateEx(WS_EX_CLIENTEDGE, L"Edit", nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 2, 80, 24), &bar, kEdit);
    MessageLog log{bar};
    user.Click(edit.m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"42\n");
    KTUnit value;
    edit.GetValue(value);
    EXPECT_EQ(value.GetNumber(), 42.0);
    EXPECT_THAT(log.Notifications(), testing::Contains(Notice(kEdit, NM_UNITEDIT_ENTER)));
}
// Covers the items that draw with fonts, bitmaps or brushes, both when they are replaced by a new
// set and when they are removed for good.
TEST_F(ContextBar, ReplacingTheItemsLeavesNoDrawingObjectsBehind)
{
    const auto fill = [&] {
        bar.RemoveAllItems(false);
        bar.SetBitmapManager(&images);
        bar.AddItem(new GAXContextBarItemText(L"Width:", -1, true), -1);
        bar.AddItem(new GAXContextBarItemEdit(kEdit, 50, 0, 100, 0, 0, 0), -1);
        bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", kCheck, -1), -1);
        bar.AddItem(new GAXContextBarItemSlider(kSlider, 100), -1);
        bar.AddItem(new GAXContextBarImage(IDB_CONTEXT_PICTURE, RGB(255, 0, 255)), -1);
        bar.AddItem(new GAXContextBarToolBarButton(kButton, L"Apply", 2), -1);
        Show();
    };
    // The first filling stays outside the measurement, so that drawing objects made once and kept
    // for later use are not counted as leaks.
    fill();
    EXPECT_TRUE(Support::LeaksNoGdiObjects([&] {
        fill();
        bar.RemoveAllItems(false);
        // Settling lets any pending painting finish before the objects are counted again.
        user.Settle();
    }));
}
} // namespace
