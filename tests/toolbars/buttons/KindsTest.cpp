/*
 * Drives a toolbar's less common button kinds through a real frame window, from icons and colour
 * swatches to buttons that host a window of their own. The fixture's map ties each command to a
 * button class and its data words, the manager makes buttons from it, and the tests then click,
 * drag, dock and rebuild the bar. Results are read from captured pixels, from the commands and
 * drop-downs that the frame records, and from two kinds of hosted window: one counts presses, the
 * other counts its living objects. That second count is static, so a case has to bring it back to
 * zero before the next one starts.
 */
#include "../core/ToolBarFixture.h"

#include <OrvelUI/toolbars/buttons/GAXToolBarButtonIcon.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarContainer.h>

#include <OrvelFramework/Controls.h>

namespace
{
constexpr UINT kKindsResource = 9100;
constexpr UINT kRedImage = 1011;
constexpr UINT kGreenImage = 1012;
constexpr UINT kIcon = 1040;
constexpr UINT kColour = 1041;
constexpr UINT kBox = 1042;
constexpr UINT kSplitBox = 1043;
constexpr UINT kSplitDrop = 1044;
constexpr UINT kBadBox = 1045;
constexpr UINT kNoClassBox = 1046;
constexpr UINT kUncreatableBox = 1047;
constexpr UINT kSelfDeletingBox = 1048;
constexpr UINT kSelfDeletingSplit = 1049;
constexpr UINT kSelfDeletingFailedBox = 1050;
// The hosted windows' size goes into the map and comes back in the expectations on widths and
// heights, so a change here carries through to both.
constexpr int kBoxWidth = 60;
constexpr int kBoxHeight = 20;

/// A window that counts the presses it gets.
class PressCounter : public CWnd
{
    // The map holds only a pointer to the runtime class, so the class must be able to make its own
    // objects; without DYNCREATE, CreateObject would give null.
    DECLARE_DYNCREATE(PressCounter)

public:
    int nPresses = 0;

protected:
    void OnLButtonDown(UINT, CPoint) { ++nPresses; }

    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(PressCounter, CWnd)
BEGIN_MESSAGE_MAP(PressCounter, CWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

/// A window whose object deletes itself when its window ends, as a frame's or a view's does; counts the objects alive.
class SelfDeletingWindow : public CWnd
{
    DECLARE_DYNCREATE(SelfDeletingWindow)

public:
    // Counting in the constructor and destructor takes in SelfDeletingFailure too, since it
    // derives from this class and shares the one static counter.
    SelfDeletingWindow() { ++nAlive; }
    ~SelfDeletingWindow() override { --nAlive; }

    static inline int nAlive = 0;

protected:
    // PostNcDestroy is the last call that MFC makes on a window's object, so nothing may touch the
    // object afterwards. Whoever holds a pointer to it has to drop that pointer when the window
    // ends.
    void PostNcDestroy() override { delete this; }
};
IMPLEMENT_DYNCREATE(SelfDeletingWindow, CWnd)

/// One whose window cannot be made, so that it deletes itself at once.
class SelfDeletingFailure : public SelfDeletingWindow
{
    DECLARE_DYNCREATE(SelfDeletingFailure)

protected:
    // When PreCreateWindow refuses, CWnd::CreateEx calls PostNcDestroy before it returns FALSE.
    // The inherited override then deletes the object inside the failed call, and the caller is
    // left with a pointer that it must neither use nor delete.
    BOOL PreCreateWindow(CREATESTRUCT&) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(SelfDeletingFailure, SelfDeletingWindow)

UINT_PTR ClassWord(const CRuntimeClass* pClass)
{
    // A map entry's data are plain numbers, so the class pointer travels as an integer of pointer
    // width.
    return reinterpret_cast<UINT_PTR>(pClass);
}

class ButtonKinds : public ToolBarTest
{
protected:
    ButtonKinds()
    {
        // The constructor's body runs after the member initialisers, so the map is already filled
        // here, although it is declared at the end of the class.
        images.AddToolbarBitmaps(kKindsResource);
        manager.Create(pFrame, map, FALSE, FALSE);
    }

    // The bar must hold nID as a button of this kind: a failed expectation does not end the
    // function, and the result is dereferenced either way.
    template <class Kind>
    Kind& KindOf(GAXToolBar& bar, UINT nID)
    {
        auto* pBtn = dynamic_cast<Kind*>(bar.GetButton(nID));
        EXPECT_NE(pBtn, nullptr);
        return *pBtn;
    }

    // The two container classes are tried in turn, each cast giving null for the other kind. The
    // button must have a window, because the pointer is dereferenced at the end.
    static CWnd& WindowOf(GAXToolBarButton& btn)
    {
        CWnd* pWnd = nullptr;
        if (auto* pBox = dynamic_cast<GAXToolBarContainer*>(&btn))
            pWnd = pBox->GetContainer();
        else if (auto* pSplit = dynamic_cast<GAXTwoPartContainer*>(&btn))
            pWnd = pSplit->GetContainer();
        EXPECT_NE(pWnd, nullptr);
        return *pWnd;
    }

    // GetItemRect wants an index, so the command is translated first. The rectangle is in the
    // bar's client coordinates, the same as the captured picture's, and so needs no conversion.
    COLORREF CentreColour(GAXToolBar& bar, UINT nID)
    {
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nID), rc);
        return CaptureClient(bar).At(rc.CenterPoint());
    }

    // The two container kinds lay out their words differently. A plain one has its width and
    // height in words 2 and 3, counted from 0, its window class in word 4 and its window style in
    // word 5. A split one starts with the command of its drop part and has width, height and class
    // in words 4, 5 and 6. The empty entry closes the list.
    const GAXBtnMapEntry map[11] = {
        {&GAXToolBarButtonIcon::classGAXToolBarButtonIcon, kIcon, TBBS_IMAGE, {kRedImage, kGreenImage}},
        {&GAXToolbarColourButton::classGAXToolbarColourButton, kColour, TBBS_IMAGE, {}},
        {&GAXToolBarContainer::classGAXToolBarContainer,
         kBox,
         0,
         {0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(PressCounter)), WS_BORDER, 0}},
        {&GAXTwoPartContainer::classGAXTwoPartContainer,
         kSplitBox,
         0,
         {kSplitDrop, 0, 0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(PressCounter)), 0, 0}},
        // Classes that make no window: one whose objects are no windows, none, and one that makes no objects.
        {&GAXToolBarContainer::classGAXToolBarContainer,
         kBadBox,
         0,
         {0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(GAXToolBarManager)), 0, 0}},
        {&GAXToolBarContainer::classGAXToolBarContainer, kNoClassBox, 0, {0, 0, kBoxWidth, kBoxHeight, 0, 0, 0}},
        {&GAXTwoPartContainer::classGAXTwoPartContainer,
         kUncreatableBox,
         0,
         {kSplitDrop, 0, 0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(CCheckListBox)), 0, 0}},
        {&GAXToolBarContainer::classGAXToolBarContainer,
         kSelfDeletingBox,
         0,
         {0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(SelfDeletingWindow)), 0, 0}},
        {&GAXTwoPartContainer::classGAXTwoPartContainer,
         kSelfDeletingSplit,
         0,
         {kSplitDrop, 0, 0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(SelfDeletingWindow)), 0, 0}},
        {&GAXToolBarContainer::classGAXToolBarContainer,
         kSelfDeletingFailedBox,
         0,
         {0, 0, kBoxWidth, kBoxHeight, ClassWord(RUNTIME_CLASS(SelfDeletingFailure)), 0, 0}},
        {},
    };
};

TEST_F(ButtonKinds, AnIconShowsItsCheckedImageWhenCheckedAndGreysWhenDisabled)
{
    GAXToolBar& bar = NewBar({kOpen, kIcon});
    GAXToolBarButtonIcon& icon = KindOf<GAXToolBarButtonIcon>(bar, kIcon);
    // A 16 by 16 image with 8 added across and 10 down makes a button of 24 by 26.
    EXPECT_EQ(CSize(icon.GetWidth(), icon.GetHeight()), CSize(16 + 8, 16 + 10));
    EXPECT_EQ(CentreColour(bar, kIcon), RGB(255, 0, 0));

    pFrame->checked.insert(kIcon);
    bar.OnUpdateCmdUI(pFrame, FALSE);
    user.Settle();
    EXPECT_EQ(CentreColour(bar, kIcon), RGB(0, 255, 0));

    // The check goes before the button is disabled, so that the grey picture comes from the
    // disabled state alone.
    pFrame->checked.clear();
    pFrame->disabled.insert(kIcon);
    bar.OnUpdateCmdUI(pFrame, FALSE);
    user.Settle();
    const COLORREF grey = CentreColour(bar, kIcon);
    // Equal red, green and blue make a grey of whatever brightness, so the test does not depend on
    // the exact shade; the red and green images would both fail it.
    EXPECT_EQ(GetRValue(grey), GetGValue(grey));
    EXPECT_EQ(GetGValue(grey), GetBValue(grey));
}

TEST_F(ButtonKinds, AColourButtonShowsItsSwatchWithTheArrowInTheSameCornerOnEveryRow)
{
    // The colour command stands first and last, so the two buttons have to be reached by index: a
    // lookup by command could not tell them apart.
    GAXToolBar& bar = NewBar({kColour, kOpen, kSave, kCut, kColour});
    pFrame->FloatControlBar(&bar, CPoint(500, 300));
    user.Settle();
    // Narrow enough for two rows.
    bar.CalcDynamicLayout(60, LM_COMMIT | LM_HORZ);
    pFrame->FloatControlBar(&bar, CPoint(500, 300));
    user.Settle();
    for (const int nIndex : {0, 4})
    {
        SCOPED_TRACE(nIndex);
        auto& colour = dynamic_cast<GAXToolbarColourButton&>(*bar.IndexToBtn(nIndex));
        colour.SetColour(RGB(0, 128, 255));
        user.Settle();
        CRect rc;
        bar.GetItemRect(nIndex, rc);
        const Picture picture = CaptureClient(bar);
        // The first point lies in the swatch near the top left corner. The other three are
        // measured from the right and bottom edges: black in the arrow, then white just below it
        // and white up and to its left, which pins the arrow to its place within a pixel or so.
        EXPECT_EQ(picture.At(rc.left + 4, rc.top + 5), RGB(0, 128, 255));
        EXPECT_EQ(picture.At(rc.right - 7, rc.bottom - 9), RGB(0, 0, 0));
        EXPECT_EQ(picture.At(rc.right - 7, rc.bottom - 8), RGB(255, 255, 255));
        EXPECT_EQ(picture.At(rc.right - 10, rc.bottom - 12), RGB(255, 255, 255));
    }
    // Without this the bar might have stayed on one row, and the loop would have said nothing
    // about the second.
    EXPECT_NE(bar.IndexToBtn(0)->GetPos().y, bar.IndexToBtn(4)->GetPos().y);
}

TEST_F(ButtonKinds, AHostedWindowGetsItsClicksUnlessTheBarIsCustomised)
{
    GAXToolBar& bar = NewBar({kOpen, kBox, kSave});
    auto& box = KindOf<GAXToolBarContainer>(bar, kBox);
    auto& window = dynamic_cast<PressCounter&>(WindowOf(box));
    EXPECT_EQ(window.GetParent(), &bar);
    // WS_BORDER takes one pixel on either side, so the client area is 58 wide and adding 2 gives
    // the 60 that the map asked for.
    EXPECT_EQ(window.GetClientRect().Width() + 2, kBoxWidth);
    user.Click(window);
    EXPECT_EQ(window.nPresses, 1);
    // The press went to the hosted window alone; the bar made no command of it.
    EXPECT_TRUE(pFrame->commands.empty());

    // In customise mode the press drags the button, window and all, off the bar.
    const HWND hWindow = window.m_hWnd;
    manager.EnableConfigMode(TRUE);
    CRect rcFrame = pFrame->GetWindowRect();
    // The drag begins on the hosted window itself and ends 40 pixels above the frame's lower edge,
    // away from the bar at the top.
    user.Press(CPoint(window.GetWindowRect().CenterPoint()))
        .GlideTo(CPoint(rcFrame.CenterPoint().x, rcFrame.bottom - 40));
    user.Release();
    EXPECT_EQ(bar.CommandToIndex(kBox), -1);
    EXPECT_FALSE(::IsWindow(hWindow));
}

TEST_F(ButtonKinds, AButtonDroppedOnAHostedWindowLandsBesideIt)
{
    GAXToolBar& bar = NewBar({kOpen, kBox, kSave});
    CWnd& window = WindowOf(KindOf<GAXToolBarContainer>(bar, kBox));
    manager.EnableConfigMode(TRUE);
    const CRect rcWindow = window.GetWindowRect();
    // Five pixels inside the right edge is in the window's far half, so the button lands after it:
    // open, box, save becomes box, open, save.
    user.Press(ButtonCentre(bar, 0)).GlideTo(CPoint(rcWindow.right - 5, rcWindow.CenterPoint().y)).Release();
    std::vector<UINT> ids;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        ids.push_back(bar.IndexToCommand(i));
    EXPECT_EQ(ids, (std::vector<UINT>{kBox, kOpen, kSave}));
}

TEST_F(ButtonKinds, InAVerticalBarAContainerHidesItsWindowAndASplitOneGrowsDownwards)
{
    GAXToolBar& bar = NewBar({kBox, kSplitBox, kOpen});
    auto& box = KindOf<GAXToolBarContainer>(bar, kBox);
    auto& split = KindOf<GAXTwoPartContainer>(bar, kSplitBox);
    // Lying flat, the drop part adds to the width; in the vertical bar below it adds to the height
    // instead.
    EXPECT_EQ(split.GetWidth(), kBoxWidth + GAXTwoPartContainer::kDropPartSize);
    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    pFrame->RecalcLayout();
    user.Settle();
    EXPECT_FALSE(WindowOf(box).IsWindowVisible());
    // The plain container gives up its width along with its window, so it leaves no gap in the
    // vertical bar.
    EXPECT_EQ(box.GetWidth(), 0);
    EXPECT_TRUE(WindowOf(split).IsWindowVisible());
    EXPECT_EQ(split.GetHeight(), kBoxHeight + GAXTwoPartContainer::kDropPartSize);

    // Docking at the top again shows that the hiding is undone, and that the width of 60 was
    // remembered while the button reported 0.
    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    pFrame->RecalcLayout();
    user.Settle();
    EXPECT_TRUE(WindowOf(box).IsWindowVisible());
    EXPECT_EQ(box.GetWidth(), kBoxWidth);
}

TEST_F(ButtonKinds, ASplitContainersDropPartNotifiesAtThePressAndCommandsAtTheRelease)
{
    GAXToolBar& bar = NewBar({kSplitBox, kOpen});
    auto& split = KindOf<GAXTwoPartContainer>(bar, kSplitBox);
    CRect rc;
    split.GetItemRect(rc);
    bar.ClientToScreen(rc);
    // Half the drop part's size in from the right edge is the middle of that part, whatever its
    // size is.
    const CPoint ptDrop(rc.right - GAXTwoPartContainer::kDropPartSize / 2, rc.CenterPoint().y);
    user.Press(ptDrop);
    EXPECT_EQ(pFrame->dropDowns, (std::vector<UINT>{kSplitBox}));
    EXPECT_TRUE(pFrame->commands.empty());
    user.Release();
    EXPECT_EQ(pFrame->commands, (std::vector<UINT>{kSplitDrop}));

    // Released elsewhere, only the notification comes.
    user.Press(ptDrop).GlideTo(CPoint(rc.left - 30, rc.bottom + 30)).Release();
    // The counts run on from the first press: a second drop-down has been added, while the one
    // command is still that of the first release.
    EXPECT_EQ(pFrame->dropDowns.size(), 2u);
    EXPECT_EQ(pFrame->commands, (std::vector<UINT>{kSplitDrop}));
}

TEST_F(ButtonKinds, ASplitContainerWhoseDropDownRebuildsTheBarLeavesNoPressBehind)
{
    const struct
    {
        const char* pszCase;
        std::function<void(GAXToolBar&)> rebuild;
    } cases[] = {
        {"fewer buttons", [](GAXToolBar& bar) { bar.RemoveButtons(); }},
        {"another button in its place",
         [](GAXToolBar& bar) {
             const UINT ids[] = {kSave, kOpen};
             bar.SetButtons(ids, 2);
         }},
        {"the bar destroyed and deleted",
         [](GAXToolBar& bar) {
             // With m_bAutoDelete set, the control bar deletes its own object when its window
             // ends, so the reference to the bar dangles after DestroyWindow.
             bar.m_bAutoDelete = TRUE;
             bar.DestroyWindow();
         }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszCase);
        GAXToolBar& bar = NewBar({kSplitBox, kOpen});
        // The handle and the drop part's place are taken before the press, since the bar may no
        // longer exist after it.
        const HWND hBar = bar.m_hWnd;
        CRect rc;
        bar.GetItemRect(0, rc);
        bar.ClientToScreen(rc);
        // The handler holds references to this round's bar and case, so it is taken away right
        // after the press, before either goes out of scope.
        pFrame->onDropDown = [&](UINT) { test.rebuild(bar); };
        pFrame->commands.clear();
        user.Press(CPoint(rc.right - GAXTwoPartContainer::kDropPartSize / 2, rc.CenterPoint().y));
        pFrame->onDropDown = nullptr;
        // A capture left behind would send the coming release to a button that has gone.
        EXPECT_EQ(::GetCapture(), HWND(nullptr));
        user.Release();
        EXPECT_TRUE(pFrame->commands.empty());
        // The order matters: bar may be read only if its window still exists, and the short
        // circuit keeps the deleted bar untouched.
        EXPECT_TRUE(!::IsWindow(hBar) || bar.GetCurBtn() == -1);
    }
}

TEST_F(ButtonKinds, AHostedWindowWhoseObjectDeletesItselfIsDeletedOnceHoweverItEnds)
{
    // Buttons that are no containers are skipped, but a container without a window adds a null.
    // Four buttons with one ordinary one among them therefore give three entries.
    const auto containers = [](GAXToolBar& bar) {
        std::vector<CWnd*> windows;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            if (auto* pBox = dynamic_cast<GAXToolBarContainer*>(bar.IndexToBtn(i)))
                windows.push_back(pBox->GetContainer());
            else if (auto* pSplit = dynamic_cast<GAXTwoPartContainer*>(bar.IndexToBtn(i)))
                windows.push_back(pSplit->GetContainer());
        return windows;
    };
    const struct
    {
        const char* pszCase;
        std::function<void(GAXToolBar&)> end;
    } cases[] = {
        {"the buttons removed", [](GAXToolBar& bar) { bar.RemoveButtons(); }},
        {"the bar destroyed, and its buttons with it",
         [](GAXToolBar& bar) {
             bar.m_bAutoDelete = TRUE;
             bar.DestroyWindow();
         }},
        {"each window destroyed by the host, and the bar laid out and painted again",
         [&](GAXToolBar& bar) {
             // The list is built once, before the loop starts, so destroying the windows does not
             // disturb the walk.
             for (CWnd* pWnd : containers(bar))
                 if (pWnd)
                     pWnd->DestroyWindow();
             // The containers must have let go of their windows by now, or the layout and painting
             // that follow would use deleted objects.
             EXPECT_THAT(containers(bar), testing::Each(nullptr));
             bar.CalcDynamicLayout(-1, LM_COMMIT | LM_HORZ | LM_HORZDOCK);
             bar.RedrawWindow();
             bar.RemoveButtons();
         }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.pszCase);
        GAXToolBar& bar = NewBar({kSelfDeletingBox, kOpen, kSelfDeletingSplit, kSelfDeletingFailedBox});
        // Three windows were asked for, but the one that could not be made has already deleted
        // itself, which leaves two.
        EXPECT_EQ(SelfDeletingWindow::nAlive, 2);
        EXPECT_THAT(containers(bar), testing::ElementsAre(testing::NotNull(), testing::NotNull(), nullptr));
        test.end(bar);
        // A window left over would give more than 0 and one deleted twice less, so this catches
        // both mistakes.
        EXPECT_EQ(SelfDeletingWindow::nAlive, 0);
    }
}

TEST_F(ButtonKinds, AStoredContainerHidesItsWindowUntilItComesBack)
{
    GAXToolBar& bar = NewBar({kOpen, kBox, kSave});
    bar.EnableButtonCache();
    GAXToolBarButton* pBox = bar.GetButton(kBox);
    CWnd& window = WindowOf(*pBox);
    // FALSE takes the button out without destroying it. The cache keeps it, and so the pointer and
    // the window reference taken above stay good.
    ASSERT_TRUE(bar.RemoveButton(1, FALSE));
    EXPECT_FALSE(window.IsWindowVisible());
    GAXToolBarButton* pBack = bar.CreateButton(kBox);
    // The cache hands back the very same object and not a new one, so the hosted window and its
    // contents survive the trip.
    EXPECT_EQ(pBack, pBox);
    bar.InsertButton(pBack, 1);
    EXPECT_TRUE(window.IsWindowVisible());
}

TEST_F(ButtonKinds, AClassThatMakesNoWindowLeavesAContainerWithout)
{
    GAXToolBar& bar = NewBar({kBadBox, kNoClassBox, kUncreatableBox, kOpen});
    EXPECT_EQ(KindOf<GAXToolBarContainer>(bar, kBadBox).GetContainer(), nullptr);
    EXPECT_EQ(KindOf<GAXToolBarContainer>(bar, kNoClassBox).GetContainer(), nullptr);
    EXPECT_EQ(KindOf<GAXTwoPartContainer>(bar, kUncreatableBox).GetContainer(), nullptr);
    // The fourth button still works, so the three containers without windows upset neither the
    // bar's layout nor its mouse handling.
    user.Click(ButtonCentre(bar, 3));
    EXPECT_EQ(pFrame->commands, (std::vector<UINT>{kOpen}));
}
} // namespace
