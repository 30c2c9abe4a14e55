/*
 * Checks where a toolbar puts its buttons and what size it reports: docked in a row or a column,
 * broken into rows at a given width, at 96 and at 144 DPI, and with hidden, oversized or faulting
 * buttons. The fixture gives the manager a map that ties four commands to special button kinds;
 * bars are made from command lists in which 0 stands for a separator. A test has the bar laid out,
 * then compares the size with sums of 23-pixel buttons and 26-pixel rows. Positions are read back
 * from the bar, so they hold only after a layout has run.
 */
#include "ToolBarFixture.h"

namespace
{
/// A kind that, like a hosted window, takes its width from the bar's mode and not from its image; and that may fault
/// as it is placed, as a host's kind may.
class ModeSizedButton : public GAXToolBarButton
{
public:
    static constexpr int kWidth = 70;
    // Static, so that a test can arm the fault without holding the button, which the bar makes
    // through CreateButton.
    static inline bool bFaultsOnce = false;

    void SetMode(int nMode) override
    {
        // The base call comes first, so that whatever width it sets is replaced by 70.
        GAXToolBarButton::SetMode(nMode);
        m_nWidth = kWidth;
    }
    void SetPos(CPoint& pt) override
    {
        // The exchange clears the flag before the fault, so one placement faults and the next one
        // goes through.
        if (std::exchange(bFaultsOnce, false))
            TouchForbiddenMemory();
        GAXToolBarButton::SetPos(pt);
    }

    GAXToolBarButtonClass* GetButtonClass() const override { return &classModeSizedButton; }
    static GAXToolBarButton* CreateButton() { return new ModeSizedButton; }
    static inline GAXToolBarButtonClass classModeSizedButton{&ModeSizedButton::CreateButton};
};

class ToolBarLayout : public ToolBarTest
{
protected:
    static constexpr UINT kWide = 1010;
    static constexpr UINT kTall = 1011;
    static constexpr UINT kTallWide = 1012;
    static constexpr int kButton = 23; // 16-pixel images and their margin
    static constexpr int kHeight = 26;

    ToolBarLayout() { manager.Create(pFrame, map, FALSE, FALSE); }

    // The entries follow the button indexes, hidden buttons included: with button 1 hidden, entry
    // 2 is still button 2.
    static std::vector<CPoint> Places(const GAXToolBar& bar)
    {
        std::vector<CPoint> places;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
        {
            CRect rc;
            bar.GetItemRect(i, rc);
            places.push_back(rc.TopLeft());
        }
        return places;
    }

    static constexpr UINT kModeSized = 1013;

    // Filled before the constructor's body runs, though declared below it, so Create gets a
    // complete table. A 0 in a size keeps the standard measure in that direction: kWide is 60 by
    // 26 and kTall 23 by 40. The empty entry closes the table.
    const GAXBtnMapEntry map[5] = {
        {&ModeSizedButton::classModeSizedButton, kModeSized, TBBS_IMAGE, {}},
        {&SizedButton::classSizedButton, kWide, TBBS_IMAGE, {60, 0}},
        {&SizedButton::classSizedButton, kTall, TBBS_IMAGE, {0, 40}},
        {&SizedButton::classSizedButton, kTallWide, TBBS_IMAGE, {40, 40}},
        {},
    };
};

TEST_F(ToolBarLayout, ADockedBarIsOneRowWithItsGripperAndEnds)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, 0, kCut, kCopy});
    const CSize size = bar.CalcFixedLayout(FALSE, TRUE);
    // The width is 92 for the buttons, 6 for the separator, 10 for the gripper and 6 more: 114.
    EXPECT_EQ(size, CSize(4 * kButton + 6 + 10 + 2 + 4, kHeight));
    EXPECT_THAT(Places(bar),
                testing::ElementsAre(CPoint(0, 0), CPoint(23, 0), CPoint(46, 0), CPoint(52, 0), CPoint(75, 0)));
}

TEST_F(ToolBarLayout, AtOneAndAHalfTimesTheResolutionMarginsSeparatorsAndTheGripperGrowSoToo)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, 0, kCut, kCopy});
    bar.SetDpi(144);
    pFrame->RecalcLayout();
    // Images keep their size; 7 and 10 pixels round them become 11 and 15, a separator of 6 becomes 9, the gripper 15.
    EXPECT_EQ(bar.GetStdBtnWidth(), 16 + 11);
    EXPECT_EQ(bar.GetStdBtnHeight(), 16 + 15);
    // 7 * 144 / 96 is 10.5, which rounds up to 11. The width is 108 + 9 + 15 + 2 + 4 = 138; the
    // last two terms do not grow.
    const CSize size = bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_EQ(size, CSize(4 * 27 + 9 + 15 + 2 + 4, 31));
    EXPECT_THAT(Places(bar),
                testing::ElementsAre(CPoint(0, 0), CPoint(27, 0), CPoint(54, 0), CPoint(63, 0), CPoint(90, 0)));

    bar.SetDpi(96);
    pFrame->RecalcLayout();
    EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), CSize(4 * kButton + 6 + 10 + 2 + 4, kHeight));
}

TEST_F(ToolBarLayout, ARowBreaksAtTheSeparatorWhichThenLiesAcrossTheBar)
{
    const struct
    {
        std::initializer_list<UINT> ids;
        CSize size;
        std::vector<CPoint> places;
    } cases[] = {
        {{kOpen, kSave, 0, kCut, kCopy},
         CSize(2 * kButton, kHeight + 6 + kHeight),
         {CPoint(0, 0), CPoint(23, 0), CPoint(0, 26), CPoint(0, 32), CPoint(23, 32)}},
        // The separator that closes the last row of buttons leaves an empty row after it.
        {{kOpen, kSave, 0}, CSize(2 * kButton, kHeight + 6), {CPoint(0, 0), CPoint(23, 0), CPoint(0, 26)}},
    };
    for (const auto& test : cases)
    {
        GAXToolBar& bar = NewBar(test.ids);
        // Two buttons take 46 of the 50 pixels. The separator, index 2, carries the wrap: it lies
        // at y 26 and is 6 high, so the next row starts at 32 and the whole is 58 high.
        const CSize size = bar.CalcDynamicLayout(50, LM_COMMIT | LM_HORZ);
        EXPECT_EQ(size, test.size);
        EXPECT_EQ(Places(bar), test.places);
        EXPECT_NE(bar.GetButtonStyle(2) & TBBS_WRAPPED, 0u);
        EXPECT_EQ(bar.GetFloatingSize(), size);
    }
}

TEST_F(ToolBarLayout, WithoutASeparatorTheRowBreaksBeforeTheButtonThatDoesNotFit)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    // Three buttons would need 69 pixels, so the third starts a row at y 26.
    EXPECT_EQ(bar.CalcDynamicLayout(50, LM_COMMIT | LM_HORZ), CSize(2 * kButton, 2 * kHeight));
    EXPECT_THAT(Places(bar), testing::ElementsAre(CPoint(0, 0), CPoint(23, 0), CPoint(0, 26)));
}

TEST_F(ToolBarLayout, NoRowIsNarrowerThanTheWidestButton)
{
    GAXToolBar& bar = NewBar({kOpen, kWide, kSave});
    // The 10 asked for is raised to 60. Neither 23 + 60 nor 60 + 23 fits into that, so the three
    // buttons take a row each.
    EXPECT_EQ(bar.CalcDynamicLayout(10, LM_COMMIT | LM_HORZ), CSize(60, 3 * kHeight));
}

TEST_F(ToolBarLayout, HiddenButtonsTakeNoPlaceAndAnEmptyBarMeasuresOneButton)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    bar.SetButtonStyle(1, 0, TBBS_HIDDEN);
    // 0x7FFF is wide enough that no row breaks; button 2 closes up to x 23, where the hidden
    // button would have stood.
    EXPECT_EQ(bar.CalcDynamicLayout(0x7FFF, LM_COMMIT | LM_HORZ), CSize(2 * kButton, kHeight));
    EXPECT_THAT(Places(bar)[2], CPoint(23, 0));

    bar.SetButtonStyle(0, 0, TBBS_HIDDEN);
    bar.SetButtonStyle(2, 0, TBBS_HIDDEN);
    EXPECT_EQ(bar.CalcDynamicLayout(0x7FFF, LM_COMMIT | LM_HORZ), CSize(kButton, kHeight));
}

TEST_F(ToolBarLayout, ALayoutThatAButtonStopsWithAFaultKeepsTheHiddenButtons)
{
    GAXToolBar& bar = NewBar({kOpen, kModeSized, kSave});
    bar.SetButtonStyle(2, 0, TBBS_HIDDEN);
    ModeSizedButton::bFaultsOnce = true;
    const ExpectedReports faults(Report::Fault);
    RunGuarded([&] { bar.CalcDynamicLayout(0x7FFF, LM_COMMIT | LM_HORZ); });
    ASSERT_EQ(faults.Count(), 1);
    // The count includes hidden buttons, so 3 means that kSave is still in the bar although the
    // layout was cut short.
    EXPECT_EQ(bar.GetButtonCount(), 3);
    EXPECT_NE(bar.GetButton(kSave), nullptr);
}

TEST_F(ToolBarLayout, BalancedRowsAreAsTallAsTheButtonsTheyEndUpWith)
{
    // [open tall tall-wide] [cut copy paste] [...] [open] before balancing; the tall-wide button moves down a row.
    GAXToolBar& bar = NewBar({kOpen, kTall, kTallWide, kCut, kCopy, kPaste, kOpen, kSave, kCut, kCopy});
    const CSize size = bar.SizeToolBar(86, FALSE);
    // A wrap flag sits on the last button of its row, so 1, 4 and 8 give rows of 2, 3, 4 and 1
    // buttons, 46, 86, 92 and 23 wide. The widest sets the width, beyond the 86 asked for. The
    // first row stays 40 high through kTall, the second becomes so through kTallWide.
    EXPECT_EQ(size, CSize(92, 40 + 40 + kHeight + kHeight));
    EXPECT_NE(bar.GetButtonStyle(1) & TBBS_WRAPPED, 0u);
    EXPECT_NE(bar.GetButtonStyle(4) & TBBS_WRAPPED, 0u);
    EXPECT_NE(bar.GetButtonStyle(8) & TBBS_WRAPPED, 0u);
}

TEST_F(ToolBarLayout, ABarDockedAtTheSideIsOneColumn)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, 0, kCut});
    pFrame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    pFrame->RecalcLayout();
    user.Settle();
    // In a column the separator takes 6 pixels of height: it starts at 52 and the next button at
    // 58.
    EXPECT_THAT(Places(bar), testing::ElementsAre(CPoint(0, 0), CPoint(0, 26), CPoint(0, 52), CPoint(0, 58)));
    CRect rc;
    bar.GetWindowRect(rc);
    EXPECT_GT(rc.Height(), rc.Width());
}
/// A plain button that answers what it would draw.
class ImageProbe : public GAXToolBarButton
{
public:
    using GAXToolBarButton::GetActualImgSize;
    using GAXToolBarButton::GetBitmap;
};

TEST_F(ToolBarLayout, WithoutImagesAButtonHasNoImageAndAManagerNoDropWindow)
{
    // On a bar whose manager has no command images, and on a window that is no toolbar, which is reported.
    GAXToolBar& bar = NewBar({kOpen});
    manager.SetBitmapManager(nullptr);
    {
        ImageProbe button;
        button.Init(TBBS_IMAGE, &bar, kOpen, nullptr);
        EXPECT_EQ(button.GetBitmap().first, nullptr);
        EXPECT_EQ(button.GetActualImgSize(), CSize(0, 0));
    }
    // With the images back, the window that is no toolbar is the only thing amiss in the next
    // block.
    manager.SetBitmapManager(&images);
    {
        ImageProbe button;
        button.Init(TBBS_IMAGE, pFrame, kOpen, nullptr);
        ExpectedReports reports(Report::Contract);
        EXPECT_EQ(button.GetBitmap().first, nullptr);
        EXPECT_EQ(button.GetActualImgSize(), CSize(0, 0));
        EXPECT_THAT(reports.Texts(), testing::Each(testing::HasSubstr("Verify failed")));
        // One report from each of the two calls above.
        EXPECT_EQ(reports.Count(), 2);
    }

    const GAXToolBarManager fresh;
    EXPECT_EQ(fresh.GetNoDropWnd(), nullptr);
    // Starts as a rectangle that is not empty, so the check shows that the call cleared it.
    CRect rc(1, 2, 3, 4);
    fresh.GetNoDropRect(rc);
    EXPECT_TRUE(rc.IsRectEmpty());
}
TEST_F(ToolBarLayout, NewImageSizesKeepTheWidthThatEachKindTakesFromTheMode)
{
    GAXToolBar& bar = NewBar({kOpen, kModeSized});
    manager.SetToolBarInfo(&bar);
    EXPECT_EQ(bar.IndexToBtn(0)->GetWidth(), kButton);
    // The 70 is set in ModeSizedButton::SetMode, so a width worked out from the new image size
    // must not be the last one written.
    EXPECT_EQ(bar.IndexToBtn(1)->GetWidth(), ModeSizedButton::kWidth);
}
} // namespace
