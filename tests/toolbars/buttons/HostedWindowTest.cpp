/*
 * Checks the toolbar buttons that host a window, such as an edit, a combo box or a tree combo, by
 * driving them as a user would. A test builds a bar from identifiers in the map below, then clicks
 * and types, or puts texts and states into the frame and runs an idle update to bring them to the
 * windows. Results are read from the windows, from the notices the frame collected, or from
 * captured pixels. Painting, layout and focus changes are settled before they are checked, as a
 * capture or rectangle taken earlier could show the old state.
 */
#include "HostedButtonFixture.h"

#include <support/Capture.h>
#include <support/Leaks.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>

namespace
{
// The identifiers must differ from one another: they are the keys of the frame's texts, checked
// and disabled sets, and CodesFor picks the notices by them.
constexpr UINT kEdit = 1030;
constexpr UINT kCombo = 1031;
constexpr UINT kCheck = 1032;
constexpr UINT kFlat = 1033;
constexpr UINT kStatic = 1034;
constexpr UINT kPush = 1035;
constexpr UINT kTree = 1036;
constexpr UINT kTitled = 1037;

constexpr int kEditWidth = 60;
constexpr int kComboWidth = 80;

// The fixture passes this map as a bare pointer without a count, so the entry with the null class
// has to stay last. kEdit and kTitled are of the same kind; TBBS_TEXT on kTitled is what gives it
// room for a text in front of its window.
const GAXBtnMapEntry kMap[] = {
    {&GAXToolBarButtonEdit::classGAXToolBarButtonEdit, kEdit, 0, {0, 0, kEditWidth, 20, 0, ES_AUTOHSCROLL, 0}},
    {&GAXToolBarButtonCombo::classGAXToolBarButtonCombo,
     kCombo,
     0,
     {0, 0, kComboWidth, 200, 0, CBS_DROPDOWN | WS_VSCROLL, 0}},
    {&GAXToolBarButtonCheck::classGAXToolBarButtonCheck, kCheck, 0, {0, 0, 50, 18, 0, 0, 0}},
    {&GAXToolBarComboBox::classGAXToolBarComboBox, kFlat, 0, {0, 0, kComboWidth, 200, 0, CBS_DROPDOWNLIST, 0}},
    {&GAXToolBarButtonStatic::classGAXToolBarButtonStatic, kStatic, 0, {0, 0, 70, 18, 0, SS_RIGHT, 0}},
    {&GAXToolBarButtonButton::classGAXToolBarButtonButton, kPush, 0, {0, 0, 40, 20, 0, BS_PUSHBUTTON, 0}},
    {&GAXToolbarTreeComboBox::classGAXToolbarTreeComboBox,
     kTree,
     0,
     {0, 0, kComboWidth, 20, 0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 0}},
    {&GAXToolBarButtonEdit::classGAXToolBarButtonEdit, kTitled, TBBS_TEXT, {0, 0, kEditWidth, 20, 0, 0, 0}},
    {nullptr, 0, 0, {}},
};

/// A toolbar that notes which button the user would drag.
class DragProbeBar : public GAXToolBar
{
public:
    // Only records the call and starts no drag, so a test can click in customise mode and go on at
    // once.
    int DragButton(int nIndex, CPoint /*point*/) override
    {
        dragged.push_back(nIndex);
        return 0;
    }

    // Button indexes in the bar, not command identifiers, in the order of the calls.
    std::vector<int> dragged;
};

class HostedWindows : public HostedButtonTest
{
protected:
    HostedWindows() : HostedButtonTest(kMap) {}

    // Does by hand what MFC does when the message loop runs dry. The first TRUE asks for commands
    // without a handler to be disabled. The deep search is needed because a docked bar is a child
    // of a dock bar, not of the frame itself.
    void Idle()
    {
        pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        user.Settle();
    }
};

TEST_F(HostedWindows, EnterInTheEditTellsTheOwnerWithTheCommandAndNoWindow)
{
    GAXToolBar& bar = NewBar({kOpen, kEdit});
    auto& edit = Button<GAXToolBarButtonEdit>(bar, kEdit);
    user.Click(edit.m_hWnd).Type(L"42\n");

    EXPECT_EQ(edit.GetWindowText(), L"42");
    // Two digits give two change codes, and Enter adds its own code but no third change.
    EXPECT_THAT(CodesFor(kEdit), testing::ElementsAre(NM_TBWND_EDITCHANGE, NM_TBWND_EDITCHANGE, NM_TBWND_EDITENTER));
    for (const NMHDR& note : pFrame->notices)
        EXPECT_EQ(note.hwndFrom, nullptr);
}

TEST_F(HostedWindows, IdleUpdatesLeaveTheTypingAloneAndSetTheTextOnceTheUserLeaves)
{
    GAXToolBar& bar = NewBar({kEdit, kStatic});
    auto& edit = Button<GAXToolBarButtonEdit>(bar, kEdit);
    pFrame->texts[kEdit] = L"100";
    pFrame->texts[kStatic] = L"Ready";
    Idle();
    EXPECT_EQ(edit.GetWindowText(), L"100");

    // Ctrl+A selects the 100, so the 7 replaces it. The frame still offers 100 at the next idle
    // update, which must not overwrite the edit while it has the focus.
    user.Click(edit.m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"7");
    Idle();
    EXPECT_EQ(edit.GetWindowText(), L"7");

    pFrame->SetFocus();
    user.Settle();
    EXPECT_EQ(edit.GetWindowText(), L"100");
    // Drops the codes left from the typing, so that only what the next idle update causes is
    // counted.
    pFrame->notices.clear();
    Idle();
    EXPECT_THAT(CodesFor(kEdit), testing::IsEmpty()) << "the same text again changes nothing";
}

TEST_F(HostedWindows, EnterInACombo_SelectsTheItemThatMatchesExactly)
{
    GAXToolBar& bar = NewBar({kCombo});
    auto& combo = Button<GAXToolBarButtonCombo>(bar, kCombo);
    for (LPCWSTR psz : {L"50%", L"100%", L"200%"})
        combo.AddString(psz);

    // 100% is the item at index 1. The 150% typed next matches no item, so the selection ends as
    // CB_ERR, yet Enter is still notified both times.
    user.Click(combo.m_hWnd).Type(L"100%\n");
    EXPECT_EQ(combo.GetCurSel(), 1);
    user.Keys({VK_CONTROL, 'A'}).Type(L"150%\n");
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_THAT(CodesFor(kCombo), testing::ElementsAre(NM_TBWND_COMBOENTER, NM_TBWND_COMBOENTER));

    // With FALSE the beginning of an item is enough: 20 finds 200% at index 2, and the text read
    // back is the whole item.
    combo.SetTheText(L"20", FALSE);
    EXPECT_EQ(combo.GetCurSel(), 2);
    CString strText;
    combo.GetTheText(strText);
    EXPECT_EQ(strText, L"200%");

    // One text is in the list and the other is not. Settling after the first call paints what it
    // changed, so an update region found after the second call can only come from setting the same
    // text again. The child looked at is the combo's edit.
    for (LPCWSTR pszText : {L"200%", L"75%"})
    {
        combo.SetTheText(pszText, TRUE);
        user.Settle();
        combo.SetTheText(pszText, TRUE);
        EXPECT_FALSE(::GetUpdateRect(::GetWindow(combo, GW_CHILD), nullptr, FALSE))
            << pszText << " again changes nothing";
    }
    EXPECT_EQ(combo.GetWindowText(), L"75%");
}

TEST_F(HostedWindows, DockedAtASideTheWindowsVanishAndComeBackAtTheTop)
{
    GAXToolBar& bar = NewBar({kOpen, kEdit, kCombo, kTree});
    auto& edit = Button<GAXToolBarButtonEdit>(bar, kEdit);
    auto& combo = Button<GAXToolBarButtonCombo>(bar, kCombo);
    auto& tree = Button<GAXToolbarTreeComboBox>(bar, kTree);
    EXPECT_EQ(edit.GetWidth(), kEditWidth);
    // The height comes from the bar, not from the 20 in the map entry.
    EXPECT_EQ(edit.GetHeight(), bar.GetStdBtnHeight());

    // At the side the edit reports a width of 0 and so takes no room, while the tree combo still
    // reports its 80.
    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    pFrame->RecalcLayout();
    user.Settle();
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_FALSE(combo.IsWindowVisible());
    EXPECT_EQ(edit.GetWidth(), 0);
    EXPECT_EQ(tree.GetWidth(), kComboWidth) << "the tree combo keeps its width";
    EXPECT_EQ(tree.GetTreeCtrl().GetStyle() & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT), 0u)
        << "a toolbar's tree has no buttons or lines";

    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    pFrame->RecalcLayout();
    user.Settle();
    EXPECT_TRUE(edit.IsWindowVisible());
    EXPECT_TRUE(combo.IsWindowVisible());
    EXPECT_EQ(edit.GetWidth(), kEditWidth);
}

TEST_F(HostedWindows, WindowsSitInTheirButtonsAndATextStandsInFrontOfTheWindow)
{
    GAXToolBar& bar = NewBar({kOpen, kEdit, kTitled});
    for (const UINT nID : {kEdit, kTitled})
    {
        auto& edit = Button<GAXToolBarButtonEdit>(bar, nID);
        edit.SetButtonText(L"Size");
        CRect rcButton;
        bar.GetItemRect(bar.CommandToIndex(nID), rcButton);
        CRect rcWnd = edit.GetWindowRect();
        bar.ScreenToClient(rcWnd);
        // The offset is 0 for a button that shows no text, so its window starts at the button's
        // left edge; otherwise it is the text's width plus a gap of 8.
        const int nText = edit.IsText() ? KTGuiFont::Instance()->GetTextSize(edit.GetText()).cx + 8 : 0;
        EXPECT_EQ(rcWnd.left, rcButton.left + nText);
        // The window is centred in height, and integer division drops an odd pixel: 23 high around
        // 20 gives 3 / 2 = 1.
        EXPECT_EQ(rcWnd.top, rcButton.top + (rcButton.Height() - rcWnd.Height()) / 2);
    }
}

TEST_F(HostedWindows, TheTextInFrontOfAWindowHasNoBackgroundInAnyState)
{
    GAXToolBar& bar = NewBar({kOpen, kTitled});
    auto& edit = Button<GAXToolBarButtonEdit>(bar, kTitled);
    const int nIndex = bar.CommandToIndex(kTitled);
    CRect rcText;
    bar.GetItemRect(nIndex, rcText);
    CRect rcWnd = edit.GetWindowRect();
    bar.ScreenToClient(rcWnd);
    // Cuts the rectangle off where the window starts, so changes in the edit itself cannot affect
    // the comparisons.
    rcText.right = rcWnd.left;
    const auto textRoom = [&] {
        user.Settle();
        return CaptureClient(bar).Cropped(rcText);
    };
    const Picture plain = textRoom();
    // Takes the corner pixel as background and looks for anything that differs. Without this check
    // the later comparisons would also pass on an empty area.
    const RECT rcInk = plain.BoundsOfAllBut(plain.At(0, 0));
    EXPECT_FALSE(::IsRectEmpty(&rcInk)) << "the text is drawn";

    pFrame->checked.insert(kTitled);
    Idle();
    EXPECT_EQ(textRoom(), plain) << "checked";
    pFrame->checked.clear();
    Idle();

    user.MoveTo(At(bar, rcText));
    EXPECT_EQ(textRoom(), plain) << "under the cursor";
    user.MoveTo(CPoint(0, 0));

    manager.EnableConfigMode(TRUE);
    bar.SetConfigFocus(&edit, TRUE);
    EXPECT_EQ(textRoom(), plain) << "with the customise focus";
    manager.EnableConfigMode(FALSE);

    const GAXToolBarButtonButton push;
    EXPECT_EQ(push.GetType(), GAXToolBarButtonWnd::kTypeButton);
}

TEST_F(HostedWindows, AtOneAndAHalfTimesTheResolutionTheGapAfterATextGrowsButTheWindowKeepsTheHostsWidth)
{
    GAXToolBar& bar = NewBar({kOpen, kTitled});
    // 144 / 96 is 1.5, so the gap of 8 becomes 12, while the window stays 60 wide instead of
    // growing to 90.
    bar.SetDpi(144);
    pFrame->RecalcLayout();
    user.Settle();
    auto& edit = Button<GAXToolBarButtonEdit>(bar, kTitled);
    // Stops the test here if there is no text, as the position expected below counts on one.
    ASSERT_TRUE(edit.IsText());
    CRect rcButton;
    bar.GetItemRect(bar.CommandToIndex(kTitled), rcButton);
    CRect rcWnd = edit.GetWindowRect();
    bar.ScreenToClient(rcWnd);
    // 8 pixels at 96 DPI.
    EXPECT_EQ(rcWnd.left, rcButton.left + KTGuiFont::Instance()->GetTextSize(L"Size").cx + 12);
    EXPECT_EQ(rcWnd.Width(), kEditWidth);
}

TEST_F(HostedWindows, AStaticTextThatChangesShowsNoTraceOfTheOldText)
{
    GAXToolBar& bar = NewBar({kStatic});
    auto& text = Button<GAXToolBarButtonStatic>(bar, kStatic);
    // A wide text followed by a narrow one: with SS_RIGHT the 1 covers only the right end of what
    // the ten letters covered.
    pFrame->texts[kStatic] = L"WWWWWWWWWW";
    Idle();
    pFrame->texts[kStatic] = L"1";
    Idle();

    // The text stands at the right: its left half was covered by the old one only.
    CRect rcWasText = text.GetWindowRect();
    bar.ScreenToClient(rcWasText);
    rcWasText.right = rcWasText.CenterPoint().x;
    const CRect rcClient = bar.GetClientRect();
    // The bar draws its background over the whole client area and both pictures are cropped alike,
    // so a background that varies with the position still matches.
    const Picture background = Picture::Drawn(rcClient.Width(), rcClient.Height(),
                                              [&](HDC hDC) { bar.DrawBackground(CDC::FromHandle(hDC), rcClient); });
    EXPECT_EQ(CaptureClient(bar).Cropped(rcWasText), background.Cropped(rcWasText)) << "only the toolbar's background";
}

TEST_F(HostedWindows, AFlatComboIsDrawnFlatAndSunkWithTheFocus)
{
    GAXToolBar& bar = NewBar({kFlat});
    auto& flat = Button<GAXToolBarComboBox>(bar, kFlat);
    user.MoveTo(CPoint(20, 20));
    flat.RedrawWindow();
    EXPECT_EQ(CaptureClient(flat).At(0, 0), ::GetSysColor(COLOR_BTNFACE)) << "its frame in the face colour";

    flat.SetFocus();
    user.Settle();
    EXPECT_EQ(CaptureClient(flat).At(0, 0), ::GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(HostedWindows, UpdateHandlersEnableAndDisableTheWindows)
{
    GAXToolBar& bar = NewBar({kEdit, kFlat});
    pFrame->disabled = {kEdit, kFlat};
    // The disabled set has no effect by itself; the update handlers pass it on to the windows
    // during the idle update.
    Idle();
    EXPECT_FALSE(Button<GAXToolBarButtonEdit>(bar, kEdit).IsWindowEnabled());
    EXPECT_FALSE(Button<GAXToolBarComboBox>(bar, kFlat).IsWindowEnabled());
    pFrame->disabled.clear();
    Idle();
    EXPECT_TRUE(Button<GAXToolBarButtonEdit>(bar, kEdit).IsWindowEnabled());
}

TEST_F(HostedWindows, InCustomiseModeAClickOnTheEditGoesToTheToolBar)
{
    // Built by hand because the test needs its own class of bar, with DragButton overridden.
    auto* pBar = new DragProbeBar;
    pBar->SetManager(&manager, true);
    pBar->Create(L"Probe", pFrame, nullptr, 0xE910, kStyle, 0);
    const UINT ids[] = {kOpen, kEdit};
    pBar->SetButtons(ids, 2);
    pFrame->DockControlBar(pBar);
    pFrame->RecalcLayout();
    user.Settle();
    auto& edit = Button<GAXToolBarButtonEdit>(*pBar, kEdit);

    manager.EnableConfigMode(TRUE);
    user.Click(edit.m_hWnd);
    EXPECT_NE(CWnd::GetFocus(), &edit);
    // Index 1 is kEdit, the second of the two identifiers.
    EXPECT_THAT(pBar->dragged, testing::ElementsAre(1)) << "the toolbar took the click on the button";
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
    manager.EnableConfigMode(FALSE);

    // The same click outside customise mode gives the edit the focus, which shows that the mode
    // alone held it back before.
    user.Click(edit.m_hWnd);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
}

TEST_F(HostedWindows, ACheckBoxTogglesAndTellsEvenInCustomiseMode)
{
    GAXToolBar& bar = NewBar({kCheck});
    auto& check = Button<GAXToolBarButtonCheck>(bar, kCheck);
    user.Click(check.m_hWnd);
    EXPECT_TRUE(check.GetButtonCheck());
    manager.EnableConfigMode(TRUE);
    // Unlike the edit, the check box still takes the click in this mode: the first click sets it,
    // this one clears it, and both are notified.
    user.Click(check.m_hWnd);
    manager.EnableConfigMode(FALSE);
    EXPECT_FALSE(check.GetButtonCheck());
    EXPECT_THAT(CodesFor(kCheck), testing::ElementsAre(NM_TBWND_CHECKTOGGLE, NM_TBWND_CHECKTOGGLE));
}

TEST_F(HostedWindows, APushButtonAndTheListsTellTheirCodes)
{
    GAXToolBar& bar = NewBar({kPush, kFlat});
    auto& flat = Button<GAXToolBarComboBox>(bar, kFlat);
    flat.AddString(L"One");
    flat.AddString(L"Two");
    user.Click(Button<GAXToolBarButtonButton>(bar, kPush).m_hWnd);
    // The click drops the list down, the arrow key picks an item and F4 closes the list again.
    // Only the presence of the codes is checked, not their order or number.
    user.Click(flat.m_hWnd).Key(VK_DOWN).Key(VK_F4);

    EXPECT_THAT(CodesFor(kPush), testing::ElementsAre(NM_TBWND_BUTTONCLICK));
    const std::vector<UINT> codes = CodesFor(kFlat);
    EXPECT_THAT(codes, testing::Contains(NM_TBWND_COMBODROPDOWN));
    EXPECT_THAT(codes, testing::Contains(NM_TBWND_COMBOSELCHANGE));
    EXPECT_THAT(codes, testing::Contains(NM_TBWND_COMBOCLOSEUP));
}

TEST_F(HostedWindows, AKindWithoutAWindowStillTakesPartInTheLayout)
{
    // The base kind is used directly and never added to the bar. It creates no window, yet must
    // still report a width from the map entry's numbers.
    GAXToolBarButtonWnd button;
    GAXToolBar& bar = NewBar({kOpen});
    button.Init(0, &bar, kEdit, kMap[0].nExtra);
    EXPECT_EQ(button.GetWnd(), nullptr);
    button.SetMode(1);
    EXPECT_GT(button.GetWidth(), 0);
}
TEST_F(HostedWindows, ButtonsTakeTheirWindowsAndFontsWithThemWhenTheyGo)
{
    GAXToolBar& bar = NewBar({kOpen});
    const UINT all[] = {kEdit, kCombo, kCheck, kFlat, kStatic, kPush, kTree, kTitled};
    const UINT none[] = {kOpen};
    // A first round outside the measurement, so that objects created once and then kept are not
    // counted as leaks in the second.
    bar.SetButtons(all, int(std::size(all)));
    bar.SetButtons(none, 1);
    EXPECT_TRUE(Support::LeaksNoGdiObjects([&] {
        bar.SetButtons(all, int(std::size(all)));
        user.Settle();
        bar.SetButtons(none, 1);
    }));
    // The hosted windows are children of the bar, so having no first child means that none
    // remains.
    EXPECT_EQ(bar.GetWindow(GW_CHILD), nullptr) << "no hosted window is left";
}
} // namespace
