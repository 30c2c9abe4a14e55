/*
 * Checks buttons that open something when pressed, and the flyout buttons and swatch windows that
 * go with them. The toolbar tests press real buttons and read the commands that the frame records,
 * with one bar that replaces its buttons in the middle of a press. The flyout colour buttons are
 * made directly on a plain host window and judged by their tooltips and captured pixels. A counter
 * that outlives the swatch windows shows when each of them is deleted.
 */
#include "../core/ToolBarFixture.h"

#include <support/Capture.h>
#include <support/Reports.h>

#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>
#include <OrvelUI/toolbars/buttons/GAXDropdownButton.h>

namespace
{
using Support::ExpectedReports;
using Support::Report;

constexpr UINT kDropdown = 1050;
constexpr UINT kDynamic = 1051;
constexpr UINT kPlain = 1052;
constexpr UINT kColourID = 100;

// The entry with a null class ends the map.
const GAXBtnMapEntry kMap[] = {
    {&GAXDropdownButton::classGAXDropdownButton, kDropdown, TBBS_IMAGE, {}},
    {nullptr, 0, 0, {}},
};

class PopupButtons : public ToolBarTest
{
protected:
    PopupButtons() { manager.Create(pFrame, kMap, FALSE, FALSE); }
};

TEST_F(PopupButtons, ADropDownButtonGivesItsCommandOnThePressAndNoneOnTheRelease)
{
    GAXToolBar& bar = NewBar({kDropdown});
    user.Press(ButtonCentre(bar, 0));
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kDropdown));
    // The button does not stay down after its command, even though the mouse button is still held.
    EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    user.Release();
    EXPECT_THAT(pFrame->commands, testing::ElementsAre(kDropdown));

    pFrame->disabled = {kDropdown};
    // The disabled set takes effect only when the bar updates its buttons, so the idle message is
    // sent by hand before the click.
    pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    user.Click(ButtonCentre(bar, 0));
    EXPECT_EQ(pFrame->commands.size(), 1u) << "a disabled button sends nothing";
}

/// A toolbar that trades its buttons for others whenever one of them gives a command, as a host's handler may.
class RebuildingBar : public GAXToolBar
{
public:
    // Counts the commands that reached the bar, so that a second one at the release would show.
    int nRebuilt = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT ids[] = {kPlain, kPlain + 1};
        // The buttons are swapped before the base class passes the command on, so the button that
        // is being pressed has gone by the time its own call returns.
        SetButtons(ids, 2);
        ++nRebuilt;
        return GAXToolBar::OnCommand(wParam, lParam);
    }
};

TEST_F(PopupButtons, ADropDownButtonWhoseCommandRebuildsTheBarTouchesNothingAfterwards)
{
    auto* pBar = new RebuildingBar;
    pBar->SetManager(&manager, true);
    ASSERT_TRUE(pBar->Create(L"Rebuilt", pFrame, nullptr, 0xE901, kStyle, 0));
    const UINT ids[] = {kDropdown};
    pBar->SetButtons(ids, 1);
    pFrame->DockControlBar(pBar);
    pFrame->RecalcLayout();
    user.Settle();

    user.Press(ButtonCentre(*pBar, 0));
    EXPECT_EQ(pBar->nRebuilt, 1);
    user.Release();
    // The two new buttons prove that the swap took place, and neither of them has inherited the
    // press of the old one.
    EXPECT_EQ(pBar->GetButtonCount(), 2);
    EXPECT_EQ(pBar->GetButton(kDropdown), nullptr);
    EXPECT_EQ(pBar->GetButtonStyle(0) & TBBS_PRESSED, 0u);
}

TEST_F(PopupButtons, AColourButtonShowsItsTipOnlyWithATipText)
{
    const HostWindow host;
    CWnd* pHost = CWnd::FromHandle(host);
    GAXFlyoutColourButton tipped(kColourID, RGB(200, 40, 40), L"Red");
    GAXFlyoutColourButton plain(kColourID + 1, RGB(40, 40, 200), CString());
    tipped.Create(pHost, CRect(10, 10, 30, 30));
    plain.Create(pHost, CRect(40, 10, 60, 30));

    TOOLINFO info{};
    // A hit gives 1 and fills in the structure, with the button's window handle as the tool's
    // identifier; the button without a text gives -1, as for a miss.
    EXPECT_EQ(tipped.OnToolHitTest(CPoint(5, 5), &info), 1);
    EXPECT_EQ(info.cbSize, sizeof(TOOLINFO));
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(tipped.m_hWnd));
    EXPECT_EQ(plain.OnToolHitTest(CPoint(5, 5), nullptr), -1);

    user.MoveTo(tipped.m_hWnd);
    // The tooltip comes up only after a delay, so the test waits for its window before it reads
    // the text.
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    EXPECT_EQ(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)), L"Red");

    const Picture swatch = CaptureClient(tipped);
    // The button is 20 by 20, so (10, 10) is its middle, while (3, 10) lies near the left edge,
    // outside the swatch.
    EXPECT_EQ(swatch.At(10, 10), RGB(200, 40, 40));
    EXPECT_EQ(swatch.At(3, 10), ::GetSysColor(COLOR_BTNSHADOW)) << "the frame round the swatch";
}

TEST_F(PopupButtons, ATextButtonThatIsDownShowsTheChequerboard)
{
    const HostWindow host;
    GAXFlyoutColourButton none(kColourID, CString(L"None"), CString());
    none.Create(CWnd::FromHandle(host), CRect(10, 10, 70, 40));
    const GAXButton::ButtonState down = GAXButton::StateDown;
    none.SetState(&down);
    none.RedrawWindow();
    const Picture picture = CaptureClient(none);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // Which colour falls on this pixel is left open. What counts is that it is one of the two and
    // that the neighbours to the right and below differ from it.
    EXPECT_THAT(picture.At(4, 4), testing::AnyOf(face, highlight));
    EXPECT_NE(picture.At(4, 4), picture.At(5, 4));
    EXPECT_NE(picture.At(4, 4), picture.At(4, 5));
}

/// A swatch window that says when it is deleted.
class CountedSwatches : public GAXSwatchWnd
{
public:
    // The counter is held by reference and written in the destructor, so it must outlive the
    // window; the test declares it outside the button's block.
    explicit CountedSwatches(int& nDeleted) : m_nDeleted(nDeleted) {}
    ~CountedSwatches() override { ++m_nDeleted; }

private:
    int& m_nDeleted;
};

TEST_F(PopupButtons, ADynamicFlyoutButtonOwnsOneSwatchWindowAndReportsItsPlaceholders)
{
    int nDeleted = 0;
    {
        GAXTwoPartDynamicFlyoutButton button;
        auto* pFirst = new CountedSwatches(nDeleted);
        button.AttachSwatchWnd(pFirst);
        button.AttachSwatchWnd(pFirst);
        EXPECT_EQ(nDeleted, 0) << "the same window again is kept";
        // A different window replaces the first, which is deleted at once; the second goes with
        // the button at the end of the block, making 2.
        button.AttachSwatchWnd(new CountedSwatches(nDeleted));
        EXPECT_EQ(nDeleted, 1);
        EXPECT_EQ(button.GetFlyout(), nullptr) << "no flyout toolbar";
    }
    EXPECT_EQ(nDeleted, 2);

    // The contract reports are expected from here to the end of the test, so this object has to
    // exist before the placeholder button is made, laid out and painted.
    const ExpectedReports reports(Report::Contract);
    auto* pButton = GAXTwoPartDynamicFlyoutButton::CreateButton();
    GAXToolBar& bar = NewBar({kOpen});
    pButton->Init(TBBS_IMAGE, &bar, kDynamic, nullptr);
    bar.InsertButton(pButton);
    bar.RedrawWindow();
}
} // namespace
