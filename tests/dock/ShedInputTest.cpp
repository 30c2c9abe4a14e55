/*
 * Drives sheds of tabbed panes with mouse and key input and checks the arrangement, the windows or
 * the pixels that result. Points for tabs and buttons are worked out from the layout of the
 * moment, so a changed title needs LayOut() before the next point is taken. Arrangement() gives
 * the state as text: a star marks the front pane, an underscore a collapsed shed, a minus a hidden
 * pane and a tilde the place of a pane that is now elsewhere. Looks are checked by comparing
 * captures of the band.
 */
#include "DockFixture.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/ImageList.h>

namespace
{

/// Two sheds at the left. The upper one has both buttons, and C in front.
class DockShedInput : public DockTest
{
protected:
    // The members are built before this body runs, so the shed of A, B and C is already in the
    // field and D's shed comes second.
    DockShedInput()
    {
        shed.SetShowHideButton(true);
        AddShed(EdgeLeft, {&NewPane(L"D")});
        // Parks the mouse away from the sheds, so that each test starts with nothing hovered.
        user.MoveTo(host.view);
    }

    // At() turns a place in the window into screen coordinates, which is what the simulated user
    // works in.
    static POINT MenuButtonOf(Shed& of) { return At(of, of.GetMenuBtnRect()); }
    static POINT HideButtonOf(Shed& of) { return At(of, of.GetHideBtnRect()); }
    /// Left of the first tab.
    static POINT BandOf(Shed& of) { return At(of, 6, 10); }
    static Picture Band(Shed& of) { return CaptureClient(of).Cropped(of.GetTabsRect()); }

    /// Floats all three panes together.
    Shed& FloatShed()
    {
        user.DoubleClick(BandOf(shed));
        // A's shed is looked up again because the pane now lives in another shed, while the member
        // shed stays behind in the field.
        return *a.GetShed();
    }

    // Must stay above the panes, and the panes above the shed: members are initialised in the
    // order of declaration and each of these uses the earlier ones.
    const CSize wide{180, 40};
    TestPane& a = NewPane(L"A", wide, {180, 150});
    TestPane& b = NewPane(L"B", wide, {180, 150});
    TestPane& c = NewPane(L"C", wide, {180, 150});
    Shed& shed = AddShed(EdgeLeft, {&a, &b, &c});
};

TEST_F(DockShedInput, ATabSwitchesCollapsesAndExpandsAndTheButtonHidesIt)
{
    user.Click(TabOf(a));
    EXPECT_EQ(Arrangement(), "left[(A* B C) (D*)]");
    EXPECT_TRUE(a.IsWindowVisible() && !c.IsWindowVisible());
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(farm.GetActiveShed(), &shed);

    user.DoubleClick(TabOf(a));
    EXPECT_EQ(Arrangement(), "left[_(A* B C) (D*)]");
    EXPECT_EQ(shed.GetWindowRect().Height(), 19);

    // One click on another tab both expands the collapsed shed and brings that pane to the front.
    user.Click(TabOf(b));
    EXPECT_EQ(Arrangement(), "left[(A B* C) (D*)]");

    // Hiding acts on the front pane. B keeps its place in the order but loses its tab, which
    // leaves two tab infos for three panes.
    user.Click(HideButtonOf(shed));
    EXPECT_EQ(Arrangement(), "left[(A -B C*) (D*)]");
    EXPECT_EQ(shed.GetTabInfos().size(), 2u);
    EXPECT_TRUE(b.GetOldVisibility());
}

TEST_F(DockShedInput, AMiddleClickCollapsesAndTheDoubleClickThatExpandsDoesNot)
{
    // A is not in front here, and a middle click on such a tab must not collapse the shed.
    user.Click(TabOf(a), Button::Middle);
    EXPECT_TRUE(shed.IsExpanded());
    user.Click(TabOf(c), Button::Middle);
    EXPECT_FALSE(shed.IsExpanded());

    // The first click of the pair expands the shed, and the second must not collapse it again.
    user.DoubleClick(TabOf(c));
    EXPECT_EQ(Arrangement(), "left[(A B C*) (D*)]");
}

TEST_F(DockShedInput, ALockOrTheShedItselfKeepsItOpen)
{
    struct StubbornShed : Shed
    {
        // The assignment binds tighter than the comma, so this stores the index and then returns
        // false, the answer that keeps the shed expanded.
        bool DblClickTabActions(int nIndex) override { return asked = nIndex, false; }
        int asked = -1;
    };
    auto* pStubborn = new StubbornShed;
    TestPane& f = NewPane(L"F");
    AddShed(EdgeLeft, {&NewPane(L"E"), &f}, pStubborn);
    user.DoubleClick(TabOf(f));
    // F is the second pane of its shed, hence index 1.
    EXPECT_EQ(pStubborn->asked, 1);
    EXPECT_TRUE(pStubborn->IsExpanded());

    FieldAt(EdgeLeft).SetLocked(true);
    // The move of 30 pixels from the front tab would start a drag if the field were not locked.
    user.DoubleClick(TabOf(c)).Click(TabOf(c), Button::Middle).Press(TabOf(c)).MoveBy(30, 30);
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_TRUE(shed.IsExpanded());
}

TEST_F(DockShedInput, APaneMayDoAwayWithItsShedWhenItsTabIsClicked)
{
    struct RestlessPane : TestPane
    {
        using TestPane::TestPane;
        // Runs inside the shed's own click handling, so the shed may go away while its handler is
        // still on the stack. Afterwards the test asks only the pane and the farm, as the
        // fixture's reference to the shed can no longer be used.
        void ActivatePane(Pane*) override { GetField()->GetFarm()->DestroyAll(); }
    };
    auto* pRestless = new RestlessPane(100, L"R", wide, wide, wide);
    pRestless->Create(host);
    farm.RegisterPane(*pRestless);
    shed.AddPane(*pRestless, &a, false, false);
    // Puts C back in front, so that the click below has to activate the restless pane.
    shed.SetFrontPane(c, false);
    LayOut();

    user.Click(TabOf(*pRestless));
    EXPECT_EQ(pRestless->GetShed(), nullptr);
    EXPECT_EQ(farm.GetActiveShed(), nullptr);
}

TEST_F(DockShedInput, ADragStartsBeyondFivePixelsFromTheFrontTabOnly)
{
    // The limit counts for each axis: (5, 5) is about 7 pixels away as the crow flies and still no
    // drag, while one more pixel sideways makes 6 and starts it.
    user.Press(TabOf(c)).MoveBy(5, 5);
    EXPECT_FALSE(user.IsInModalLoop());
    user.MoveBy(1, 0);
    EXPECT_TRUE(user.IsInModalLoop());
    // Escape ends the drag before the button comes up, so nothing is dropped and the tabs are
    // still where the next steps look for them.
    user.Key(VK_ESCAPE).Release();

    user.Press(TabOf(a)).MoveBy(30, 30);
    EXPECT_FALSE(user.IsInModalLoop());
    user.Release();

    // The release goes to whoever has taken the mouse.
    user.Press(TabOf(a));
    host.view.SetCapture();
    user.Release();
    ::ReleaseCapture();
    // The shed saw the press but not the release. This move, made with no button down, must not be
    // taken for the rest of a drag.
    user.MoveTo(TabOf(c));
    EXPECT_FALSE(user.IsInModalLoop());
}

TEST_F(DockShedInput, ADoubleClickOnTheBandFloatsAllPanesAndAnotherDocksThem)
{
    user.Click(TabOf(b));
    Shed& floating = FloatShed();
    // The docked shed keeps the places of all three panes, and B stays in front in the floating
    // one.
    EXPECT_EQ(Arrangement(), "left[(~A ~B ~C) (D*)] floating[(A B* C)]");

    user.DoubleClick(BandOf(floating));
    EXPECT_EQ(Arrangement(), "left[(A B* C) (D*)] floating[(~A ~B ~C)]");

    user.Click(BandOf(shed));
    EXPECT_FALSE(b.IsFloating()) << "a single click must not finish the old double click";
}

TEST_F(DockShedInput, ADoubleClickOnAFloatingTabDocksThatPaneAlone)
{
    FloatShed();
    // The single click brings A to the front first, so the double click meets the front tab.
    user.Click(TabOf(a)).DoubleClick(TabOf(a));
    EXPECT_EQ(Arrangement(), "left[(A* ~B ~C) (D*)] floating[(~A B C*)]");

    // Here the next front tab moves under the mouse.
    user.Click(TabOf(b)).DoubleClick(TabOf(b));
    EXPECT_EQ(Arrangement(), "left[(A B* ~C) (D*)] floating[(~A ~B C*)]");
}

TEST_F(DockShedInput, AFloatingFrameTakesTheSizeOfAFixedPaneThatComesToTheFront)
{
    Shed& floating = FloatShed();
    a.SetAsFixedSize(true);
    a.SetFixedSize({260, 220});
    user.Click(TabOf(a));
    // The frame is as wide as the fixed pane and higher by the 17 pixels of the title: 220 + 17 =
    // 237, give or take 2 for rounding at the frame.
    EXPECT_NEAR(floating.GetWindowRect().Width(), 260, 2);
    EXPECT_NEAR(floating.GetWindowRect().Height(), 220 + 17, 2);
}

TEST_F(DockShedInput, TheMenuButtonOpensTheHostsMenuAndClosesItAgain)
{
    user.Click(MenuButtonOf(shed));
    EXPECT_FALSE(shed.IsMenuButtonPressed() || ::GetCapture()) << "without a menu";
    // Taken with the mouse over the button, this is how the band must look again once a menu has
    // closed.
    const Picture hot = Band(shed);

    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 1000, L"Options");
    farm.pMenu = &menu;
    CRect rectButton = shed.GetMenuBtnRect();
    shed.ClientToScreen(rectButton);
    // The second round shows that closing the menu by the button leaves it ready to open another
    // time.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        user.Click(MenuButtonOf(shed));
        ASSERT_EQ(OpenMenu(), menu.m_hMenu);
        // "#32768" is the window class that Windows gives to popup menus. The menu must hang
        // directly under the button.
        EXPECT_EQ(ScreenRectOf(VisibleWindowOfClass(L"#32768")).top, rectButton.bottom);
        user.Click(MenuButtonOf(shed));
        EXPECT_EQ(OpenMenu(), nullptr);
    }

    user.Click(MenuButtonOf(shed));
    EXPECT_EQ(OpenMenu(), menu.m_hMenu);
    // The small move stays on the button, so the band must be hot again but no longer pressed.
    user.Key(VK_ESCAPE).MoveBy(1, 0);
    EXPECT_EQ(Band(shed), hot);
}

TEST_F(DockShedInput, AMenuThatTheHostStopsWithAFaultLeavesTheButtonItsMenu)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 1000, L"Options");
    farm.pMenu = &menu;
    farm.pfnBeforeMenu = TouchForbiddenMemory;
    {
        const ExpectedReports faults(Report::Fault);
        const CPoint ptButton = shed.GetMenuBtnRect().CenterPoint();
        // SendMessage calls the handler directly within this thread, so the fault arises inside
        // the guarded call.
        RunGuarded([&] { shed.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptButton.x, ptButton.y)); });
        EXPECT_EQ(faults.Count(), 1);
    }
    // The handler was broken off half way, yet the next click must find the button able to open
    // its menu.
    user.Click(MenuButtonOf(shed));
    EXPECT_EQ(OpenMenu(), menu.m_hMenu);
    user.Key(VK_ESCAPE);
}

TEST_F(DockShedInput, TheBandAnswersTheMouseAndForgetsIt)
{
    const Picture calm = Band(shed);
    // The comma moves the mouse before the capture is taken. The front tab has no hot look, so the
    // picture stays calm.
    EXPECT_EQ((user.MoveTo(TabOf(c)), Band(shed)), calm);
    for (const POINT place : {TabOf(a), MenuButtonOf(shed), HideButtonOf(shed)})
    {
        user.MoveTo(place);
        EXPECT_NE(Band(shed), calm);
        // The calm look is waited for, since the shed may notice only later that the mouse has
        // gone.
        user.MoveTo(host.view).WaitUntil([&] { return Band(shed) == calm; });
    }

    const Picture hot = (user.MoveTo(HideButtonOf(shed)), Band(shed));
    user.Press();
    EXPECT_NE(Band(shed), hot);
    // A button acts only if the mouse is still on it at the release, so C stays visible.
    user.MoveTo(host.view).Release();
    EXPECT_EQ(Band(shed), calm);
    EXPECT_TRUE(c.IsVisible());
}

TEST_F(DockShedInput, TabsAndButtonsHaveTooltips)
{
    // The title holds a format specifier on purpose: the tip must show it as it stands, so a title
    // may never serve as a format string.
    c.title = L"100%s";
    LayOut();
    const auto tipText = [] { return TextOf(VisibleWindowOfClass(TOOLTIPS_CLASS)); };
    const std::pair<POINT, const wchar_t*> tips[] = {
        {TabOf(b), L"B"}, {MenuButtonOf(shed), L"100%s Tab Menu"}, {HideButtonOf(shed), L"Close Tab"}};
    // The pointer is captured by a new name of its own because a structured binding cannot be
    // captured by reference before C++20.
    for (const auto& [place, pszTip] : tips)
        user.MoveTo(place).MoveBy(1, 0).WaitUntil([&, pszTip = pszTip] { return tipText() == pszTip; });
    EXPECT_EQ(shed.OnToolHitTest({6, 10}, nullptr), -1);
}

TEST_F(DockShedInput, TabsShowTheirIconsAndASkinsTextColour)
{
    // Pure green lies in the same byte of a COLORREF and of a 32-bit pixel, so the value can fill
    // the bitmap unconverted. Red or blue would come out swapped.
    constexpr COLORREF kIcon = RGB(0, 200, 0);
    constexpr COLORREF kText = RGB(200, 0, 0);
    CImageList icons;
    icons.Create(10, 10, ILC_COLOR24, 1, 0);
    CBitmap image;
    const std::vector<DWORD> pixels(10 * 10, kIcon);
    image.CreateBitmap(10, 10, 1, 32, pixels.data());
    icons.Add(&image, static_cast<CBitmap*>(nullptr));
    farm.SetImageList(icons);
    KTStyleClass::GetInstance()["studio"]["shed"]["header"].SetFontColour(kText);
    c.title = L"III";
    LayOut();

    // One full icon for each of the three tabs, 300 pixels in all, so none is scaled, blended or
    // cut off.
    EXPECT_EQ(Band(shed).Count(kIcon), 3 * 10 * 10);
    const Picture front = Band(shed).Cropped(shed.GetTabRect(c));
    // The right and bottom edges are exclusive: the icon fills 5 to 14 across and 4 to 13 down,
    // and the text starts at least two pixels to its right.
    EXPECT_EQ(CRect(front.BoundsOf(kIcon)), CRect(5, 4, 15, 14));
    EXPECT_GE(front.BoundsOf(kText).left, 17);
    EXPECT_TRUE(LeaksNoGdiObjects([&] { LayOut(), shed.RedrawWindow(); }));
}

TEST_F(DockShedInput, APrintShowsTheSameBandAsTheScreen)
{
    const Picture printed = Picture::Drawn(200, 300, [&](HDC hDC) { shed.Print(CDC::FromHandle(hDC), PRF_CLIENT); });
    EXPECT_EQ(printed.Cropped(shed.GetTabsRect()), Band(shed));
    EXPECT_EQ(printed.At(0, 30), farm.GetRenderer()->GetBorderColour());
}

TEST_F(DockShedInput, WithoutTabsALonePaneHasItsTitleWhicheverButtonsThereAre)
{
    TestPane& pane = NewPane(L"");
    Shed& plain = AddShed(EdgeRight, {&pane});
    plain.SetCanShowTabs(false);
    for (const auto& [bMenu, bHide] : {std::pair(true, false), {false, true}, {false, false}})
    {
        plain.SetShowMenuButton(bMenu);
        plain.SetShowHideButton(bHide);
        pane.title = L"";
        LayOut();
        const Picture untitled = Band(plain);
        pane.title = CString(L'W', 60);
        LayOut();
        EXPECT_NE(Band(plain), untitled);
        // The union ignores an empty rectangle, so it covers whichever buttons are shown and is
        // empty when there are none.
        if (const CRect button = plain.GetMenuBtnRect() | plain.GetHideBtnRect(); !button.IsRectEmpty())
        {
            // Sixty wide letters overrun the band, but must be clipped before they reach a button.
            EXPECT_EQ(Band(plain).Cropped(button), untitled.Cropped(button));
        }
    }

    // Painting must cope with a shed that has a pane but none in front.
    plain.SetNullFrontPane();
    plain.RedrawWindow();

    // With a second pane the band is no more than the top of the frame.
    plain.AddPane(NewPane(L"F"), nullptr, false, false);
    LayOut();
    // As many border pixels as the client area is wide means a single row of them.
    EXPECT_EQ(Band(plain).Count(farm.GetRenderer()->GetBorderColour()), plain.GetClientRect().Width());
}

} // namespace
