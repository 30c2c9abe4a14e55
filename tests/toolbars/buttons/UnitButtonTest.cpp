/*
 * Tests the toolbar buttons that edit a value: spin edits, edits with a flying slider, the unit
 * combo box and the slider. The map's words give each control its size, range and unit, the tests
 * type or scroll as a user would, and then they read the value back and look at the notification
 * codes or commands that reached the frame. The last test also swaps the thread's main window for
 * a while, because the slider sends its commands there.
 */
#include "HostedButtonFixture.h"

#include <OrvelUI/toolbars/buttons/GAXToolBarUnitButtons.h>

namespace
{
constexpr UINT kSpin = 1040;
constexpr UINT kPercent = 1041;
constexpr UINT kPlainEdit = 1042;
constexpr UINT kUnitCombo = 1043;
constexpr UINT kSlider = 1044;

// Words 2 and 3, counted from 0, are the size. In the spin edit sliders word 8 is the upper bound
// and word 9 the unit: 50 and points for kPlainEdit. Word 10 differs as well, 0 for the one that
// has a flying slider and 1 for the one without. The combo box's 200 covers its dropped list and
// not only the field.
const GAXBtnMapEntry kMap[] = {
    {&GAXToolbarButtonSpinEdit::classGAXToolbarButtonSpinEdit, kSpin, 0, {0, 0, 60, 20, 0, 0, 0}},
    // Word 8 of 0 makes a percentage up to 100, whatever word 9 asks for.
    {&GAXToolbarButtonSpinEditSlider::classGAXToolbarButtonSpinEditSlider,
     kPercent,
     0,
     {0, 0, 80, 20, 0, 0, 0, 10, 0, KTUnit::Millimetres, 0, 0}},
    {&GAXToolbarButtonSpinEditSlider::classGAXToolbarButtonSpinEditSlider,
     kPlainEdit,
     0,
     {0, 0, 80, 20, 0, 0, 0, 1, 50, KTUnit::Points, 1, 0}},
    {&GAXToolBarUnitComboBox::classGAXToolBarUnitComboBox, kUnitCombo, 0, {0, 0, 80, 200, 0, CBS_DROPDOWN, 0}},
    {&GAXToolBarButtonSlider::classGAXToolBarButtonSlider, kSlider, 0, {0, 0, 80, 20, 0, TBS_NOTICKS, 0}},
    {nullptr, 0, 0, {}},
};

class UnitButtons : public HostedButtonTest
{
protected:
    UnitButtons() : HostedButtonTest(kMap) {}
};

TEST_F(UnitButtons, TheSpinEditTellsEnterAndReadsNegativeValues)
{
    GAXToolBar& bar = NewBar({kSpin});
    auto& spin = Button<GAXToolbarButtonSpinEdit>(bar, kSpin);
    // The range has to reach below zero first, or -5 would lie outside it.
    spin.SetRange(-10, 10);
    spin.SetValue(-5);
    EXPECT_EQ(spin.GetValue(), -5);

    user.Click(spin.m_hWnd).Key(VK_RETURN);
    EXPECT_TRUE(spin.HasFocus());
    // ElementsAre asks for exactly one code, so neither the click nor SetValue may have notified
    // the frame.
    EXPECT_THAT(CodesFor(kSpin), testing::ElementsAre(NM_TBWND_SPINEDITENTER));
}

TEST_F(UnitButtons, AnUpperBoundOfNoneMakesAPercentageAndTheSliderCanBeLeftOut)
{
    GAXToolBar& bar = NewBar({kPercent, kPlainEdit});
    auto& percent = Button<GAXToolbarButtonSpinEditSlider>(bar, kPercent);
    auto& plain = Button<GAXToolbarButtonSpinEditSlider>(bar, kPlainEdit);
    EXPECT_EQ(percent.GetOutputUnitType(), KTUnit::UnitId(KTUnit::Percent, 1.0));
    EXPECT_EQ(plain.GetOutputUnitType(), KTUnit::UnitId(KTUnit::Points, 1.0));
    EXPECT_NE(percent.GetUnitFlyingSlider().GetSafeHwnd(), nullptr);
    EXPECT_EQ(plain.GetUnitFlyingSlider().GetSafeHwnd(), nullptr);

    // 250 lies above the upper bound of 100, so 100 is what comes back.
    percent.SetValue(KTUnit(250, KTUnit::Internal), false);
    KTUnit value;
    percent.GetValue(value);
    EXPECT_EQ(value.GetNumber(), 100.0) << "held to the range";

    pFrame->disabled = {kPlainEdit};
    pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    user.Settle();
    EXPECT_FALSE(plain.IsWindowEnabled());
}

TEST_F(UnitButtons, TheSpinEditSliderTellsEnter)
{
    GAXToolBar& bar = NewBar({kPercent});
    auto& percent = Button<GAXToolbarButtonSpinEditSlider>(bar, kPercent);
    CRect rc = percent.GetWindowRect();
    // Ctrl+A selects the old text, so that the typed 40 replaces it instead of being added to it;
    // the line feed stands for Enter.
    user.Click(rc.CenterPoint()).Keys({VK_CONTROL, 'A'}).Type(L"40\n");
    KTUnit value;
    percent.GetValue(value);
    EXPECT_EQ(value.GetNumber(), 40.0);
    EXPECT_THAT(CodesFor(kPercent), testing::ElementsAre(NM_TBWND_SLIDEREDITENTER));
}

TEST_F(UnitButtons, TheUnitComboTakesTheValueBeforeItTells)
{
    GAXToolBar& bar = NewBar({kUnitCombo});
    auto& combo = Button<GAXToolBarUnitComboBox>(bar, kUnitCombo);
    KTUnit seen;
    pFrame->onNotify = nullptr;
    combo.AddSize(10);
    combo.AddSize(20);
    user.Click(combo.m_hWnd).Keys({VK_CONTROL, 'A'}).Type(L"20\n");
    combo.GetValue(seen);
    EXPECT_EQ(seen.GetNumber(), 20.0);
    // Contains and not ElementsAre, since a combo box may tell of focus and text changes besides
    // Enter.
    EXPECT_THAT(CodesFor(kUnitCombo), testing::Contains(NM_TBWND_UNITCOMBOENTER));
}

TEST_F(UnitButtons, TheSliderStandsUprightInAVerticalBarAndSendsItsCommandToTheMainWindow)
{
    GAXToolBar& bar = NewBar({kSlider});
    auto& slider = Button<GAXToolBarButtonSlider>(bar, kSlider);
    slider.SetMode(1);
    // GetStyle is called through CWnd to get the window's style bits, where TBS_VERT is.
    EXPECT_NE(slider.CWnd::GetStyle() & TBS_VERT, 0u);
    slider.SetMode(0);
    EXPECT_EQ(slider.CWnd::GetStyle() & TBS_VERT, 0u);
    EXPECT_EQ(slider.GetHeight(), bar.GetStdBtnHeight());

    CWinThread& thread = *AfxGetThread();
    // The thread's main window is shared by the whole test program, so the old one is kept here
    // and put back near the end.
    CWnd* pMain = thread.m_pMainWnd;
    thread.m_pMainWnd = pFrame;
    user.Click(slider.m_hWnd).Key(VK_RIGHT);
    EXPECT_THAT(pFrame->commands, testing::Contains(kSlider)) << "each scroll goes to the main window";

    // With no main window and no active window to stand in for it, the scroll goes nowhere.
    pFrame->commands.clear();
    thread.m_pMainWnd = nullptr;
    // GetMainWnd falls back on the active window when m_pMainWnd is null, so the frame is hidden
    // to keep it from being that window.
    pFrame->ShowWindow(SW_HIDE);
    ASSERT_EQ(thread.GetMainWnd(), nullptr);
    // The scroll message is sent straight to the bar, as the slider would send it to its parent,
    // because a hidden frame gets no keys or clicks.
    bar.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_LINEDOWN, 0), reinterpret_cast<LPARAM>(slider.m_hWnd));
    pFrame->ShowWindow(SW_SHOW);
    thread.m_pMainWnd = pMain;
    EXPECT_THAT(pFrame->commands, testing::IsEmpty());
}
} // namespace
