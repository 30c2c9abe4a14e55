#include "PickerFixture.h"

#include <OrvelUI/colour/picker/GAXCustomColourWnd.h>

namespace
{
using namespace PickerTests;

constexpr int kCell = 20;
/// Room for the buttons on the left and the scroll bar on the right.
constexpr int kOtherWidth = 116;

COLORREF Shade(int n)
{
    return RGB(10 * n, 255 - 10 * n, 40);
}

class CustomColours : public PickerTest
{
protected:
    /// A grid whose cells are 20 pixels, with as many rows in view as asked.
    void Create(int nColours, int nVisibleRows, int nWidth = kOtherWidth + 12 * kCell)
    {
        for (int n = 0; n < nColours; ++n)
            grid.AddColour(Shade(n));
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(10, 10), CSize(nWidth, nVisibleRows * kCell + 5)), &form,
                    IDC_GAX_CD_CUSTOM);
    }

    std::vector<COLORREF> Colours()
    {
        std::vector<COLORREF> colours;
        for (const unsigned long* pColour = grid.GetFirstColour(); pColour; pColour = grid.GetNextColour())
            colours.push_back(*pColour);
        return colours;
    }

    SCROLLINFO Scrolling() const
    {
        SCROLLINFO info{sizeof info, SIF_ALL};
        ::GetScrollInfo(ScrollBar(), SB_CTL, &info);
        return info;
    }
    HWND ScrollBar() const { return ::GetDlgItem(grid, IDC_GAX_CC_SCROLL); }
    bool CanScroll() const { return CanScroll(ScrollBar()); }
    /// Whether the up arrow of a scroll bar control takes clicks. Some systems disable the whole control.
    static bool CanScroll(HWND hScrollBar)
    {
        SCROLLBARINFO info{sizeof info};
        ::GetScrollBarInfo(hScrollBar, OBJID_CLIENT, &info);
        return ::IsWindowEnabled(hScrollBar) && !(info.rgstate[2] & STATE_SYSTEM_UNAVAILABLE);
    }

    /// The middle of a cell, in view when the grid is scrolled as it is.
    POINT Cell(int nIndex) const
    {
        return At(grid, 100 + nIndex % 12 * kCell + kCell / 2, nIndex / 12 * kCell - Scrolling().nPos + kCell / 2);
    }

    std::vector<COLORREF> Selections() const
    {
        std::vector<COLORREF> colours;
        for (const MessageLog::Message& message : log.Of(WM_CUSTOMCOLOURSELECTED))
            colours.push_back(static_cast<COLORREF>(message.wParam));
        return colours;
    }

    GAXCustomColourWnd grid;
};

TEST_F(CustomColours, ThirteenColoursInOneVisibleRowScrollToTheSecond)
{
    Create(13, 1);
    EXPECT_TRUE(CanScroll());
    const SCROLLINFO info = Scrolling();
    EXPECT_EQ(info.nMax, 2 * kCell);
    EXPECT_EQ(info.nPage, UINT{kCell});
    EXPECT_EQ(info.nPos, kCell);

    // The thirteenth colour is in view, at the left.
    const Picture picture = CaptureClient(grid);
    EXPECT_EQ(picture.At(100 + kCell / 2, kCell / 2), Shade(12));
    EXPECT_EQ(picture.At(100 + kCell + kCell / 2, kCell / 2), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(CustomColours, AClickSelectsOnlyACellThatHoldsAColour)
{
    Create(14, 2);
    user.Click(Cell(1));
    user.Click(Cell(13));
    user.Click(Cell(20));                      // past the last colour
    user.Click(At(grid, 12 * kCell + 105, 5)); // right of the grid, level with the first row
    user.Click(At(grid, 95, 5));               // between the buttons and the grid
    EXPECT_THAT(Selections(), testing::ElementsAre(Shade(1), Shade(13)));
}

TEST_F(CustomColours, DeletingClosesUpAndKeepsTheSelectionInRange)
{
    Create(3, 3);
    user.Click(Cell(1)).Click(::GetDlgItem(grid, IDC_GAX_CC_DELETE));
    EXPECT_THAT(Colours(), testing::ElementsAre(Shade(0), Shade(2)));
    user.Click(::GetDlgItem(grid, IDC_GAX_CC_DELETE));
    EXPECT_THAT(Colours(), testing::ElementsAre(Shade(0)));
    user.Click(::GetDlgItem(grid, IDC_GAX_CC_DELETE));
    EXPECT_TRUE(Colours().empty());
    EXPECT_EQ(grid.GetFirstColour(), nullptr);

    // Nothing is selected now, so Delete leaves a colour added afterwards.
    grid.AddColour(Shade(5));
    user.Click(::GetDlgItem(grid, IDC_GAX_CC_DELETE));
    EXPECT_THAT(Colours(), testing::ElementsAre(Shade(5)));
}

TEST_F(CustomColours, AddingTakesTheParentsColourSelectsItAndShowsTheLastRow)
{
    Create(24, 1);
    user.Click(At(ScrollBar(), 7, 4)).Click(At(ScrollBar(), 7, 4));
    EXPECT_EQ(Scrolling().nPos, 0);

    form.current = RGB(1, 2, 3);
    user.Click(::GetDlgItem(grid, IDC_GAX_CC_ADD));
    EXPECT_EQ(Colours().back(), RGB(1, 2, 3));
    EXPECT_EQ(Scrolling().nPos, 2 * kCell);
    ASSERT_EQ(log.Count(WM_CUSTOMCOLOURGETCURRENT), 1);

    // The new cell is the selected one: the edge of its colour is inverted.
    const Picture picture = CaptureClient(grid);
    EXPECT_EQ(picture.At(100 + kCell / 2, kCell / 2), RGB(1, 2, 3));
    EXPECT_EQ(picture.At(103, 3), RGB(254, 253, 252));

    // A parent that does not answer gets black added.
    form.current.reset();
    grid.SendMessage(WM_CUSTOMCOLOURADD);
    EXPECT_EQ(Colours().back(), RGB(0, 0, 0));
    EXPECT_EQ(Colours().size(), 26u);
}

TEST_F(CustomColours, AnArrowScrollsByHalfACellTruncated)
{
    // 237 pixels for twelve cells make each 19.75 wide.
    grid.AddColour(0);
    for (int n = 0; n < 35; ++n)
        grid.AddColour(Shade(n));
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kOtherWidth + 237, 50), &form, IDC_GAX_CD_CUSTOM);
    EXPECT_EQ(Scrolling().nPos, 19);
    user.Click(At(ScrollBar(), 7, 4));
    EXPECT_EQ(Scrolling().nPos, 10);
    user.Click(At(ScrollBar(), 7, 36));
    EXPECT_EQ(Scrolling().nPos, 19);
}

TEST_F(CustomColours, AGridWithoutRoomForCellsNeitherScrollsNorSelects)
{
    for (const int nWidth : {kOtherWidth, kOtherWidth - 10})
    {
        GAXCustomColourWnd narrow;
        for (int n = 0; n < 30; ++n)
            narrow.AddColour(Shade(n));
        narrow.Create(WS_CHILD | WS_VISIBLE, CRect(CPoint(10, 100), CSize(nWidth, 60)), &form, IDC_GAX_CD_CUSTOM + 1);
        EXPECT_FALSE(CanScroll(::GetDlgItem(narrow, IDC_GAX_CC_SCROLL))) << nWidth;
        user.Click(At(narrow, 99, 10)).Click(At(narrow, nWidth - 17, 30));
        narrow.SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(::GetDlgItem(narrow, IDC_GAX_CC_SCROLL)));
        EXPECT_EQ(log.Count(WM_CUSTOMCOLOURSELECTED), 0) << nWidth;
    }
}
} // namespace
