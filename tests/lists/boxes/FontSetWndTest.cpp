#include <support/Support.h>

#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/lists/boxes/GAXFontSetWnd.h>

namespace
{
constexpr UINT kID = 150;

/// Opens what tests look at.
class FontSet : public GAXFontSetWnd
{
public:
    using GAXFontSetWnd::GAXFontSetWnd;
    using GAXFontSetWnd::GetCurrentCharacter;
};

class FontSetWnd : public UiTest
{
protected:
    /// A grid of whole cells of 13 x 16, beside the scroll bar when it needs one.
    void Make(FontSet& grid, int nColumns, int nRows, bool bBar, CPoint at = CPoint(20, 20), int nSpare = 0)
    {
        CRect rect(at, CSize(nColumns * 13 + (bBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0) + nSpare, nRows * 16));
        ASSERT_TRUE(grid.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, &form, kID));
        user.Settle();
    }
    POINT Cell(const FontSet& grid, int nColumn, int nRow) const { return At(grid, nColumn * 13 + 6, nRow * 16 + 8); }
    bool HasBar(const CWnd& grid) const { return (::GetWindowLong(grid, GWL_STYLE) & WS_VSCROLL) != 0; }

    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            heard.push_back({wParam, *reinterpret_cast<const NMHDR*>(lParam)});
            return CWnd::OnNotify(wParam, lParam, pResult);
        }
        std::vector<std::pair<WPARAM, NMHDR>> heard;
    };

    HostWindow host;
    Form form{host};
    FontSet grid{L"Liberation Sans"};
};

TEST_F(FontSetWnd, TheBarScrollsTheRowsThatDoNotFit)
{
    Make(grid, 10, 14, true);
    ASSERT_TRUE(HasBar(grid));
    int nMin = 0;
    int nMax = 0;
    grid.GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(std::make_pair(nMin, nMax), std::make_pair(0, 9)); // 84 more cells are 8.4 rows

    user.Click(Cell(grid, 0, 0));
    EXPECT_EQ(grid.GetCurrentCharacter(), 32);
    grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 9));
    user.Click(Cell(grid, 0, 0));
    EXPECT_EQ(grid.GetCurrentCharacter(), 32 + 90);
    const struct
    {
        UINT nCode;
        int nFrom;
        int nTo;
    } cases[] = {{SB_LINEDOWN, 9, 9}, {SB_PAGEUP, 9, 8}, {SB_LINEUP, 0, 0}, {SB_PAGEDOWN, 3, 4}, {SB_ENDSCROLL, 5, 5}};
    for (const auto& one : cases)
    {
        grid.SetScrollPos(SB_VERT, one.nFrom);
        grid.SendMessage(WM_VSCROLL, one.nCode);
        EXPECT_EQ(grid.GetScrollPos(SB_VERT), one.nTo) << one.nCode;
    }
}

TEST_F(FontSetWnd, AClickOnACharacterTellsTheParent)
{
    Make(grid, 16, 14, false);
    EXPECT_FALSE(HasBar(grid));
    user.Click(Cell(grid, 3, 2));
    EXPECT_EQ(grid.GetCurrentCharacter(), 32 + 2 * 16 + 3);
    ASSERT_EQ(form.heard.size(), 1u);
    EXPECT_EQ(form.heard[0].first, kID);
    EXPECT_EQ(form.heard[0].second.hwndFrom, grid.m_hWnd);
    EXPECT_EQ(form.heard[0].second.idFrom, kID);
    EXPECT_EQ(form.heard[0].second.code, static_cast<UINT>(NM_CLICK));

    // The last row holds 224 - 13 x 16 = 16 characters; the cells past it hold none.
    form.heard.clear();
    user.Click(Cell(grid, 0, 13));
    EXPECT_EQ(grid.GetCurrentCharacter(), 32 + 13 * 16);
    EXPECT_EQ(form.heard.size(), 1u);
}

const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(FontSetWnd, AtOneAndAHalfTimesTheResolutionTheCellsAndTheTipGrowAsMuch)
{
    GAXUtil::SetScreenDpi(144);
    FontSet large{L"Liberation Sans"};
    // 16 by 14 cells of 20 by 24 hold all the characters.
    ASSERT_TRUE(large.Create(nullptr, L"", WS_CHILD | WS_VISIBLE,
                             CRect(CPoint(20, 20), CSize(16 * 20 + 6, 14 * 24 + 6)), &form, kID));
    user.Settle();
    EXPECT_FALSE(HasBar(large));
    const POINT cursor = At(large, 20 + 10, 24 + 12);
    user.MoveTo(cursor);
    EXPECT_EQ(large.GetCurrentCharacter(), 32 + 16 + 1);
    EXPECT_EQ(CRect(ScreenRectOf(large.GetTipWnd())), CRect(CPoint(cursor) + CSize(-18, -26), CSize(38, 53)));
    user.MoveTo(At(form, 5, 5));
}

TEST_F(FontSetWnd, TheCharacterUnderTheMouseShowsEnlargedBesideIt)
{
    Make(grid, 16, 15, false, CPoint(20, 20), 6);
    const GAXFontTipWnd& tip = grid.GetTipWnd();
    EXPECT_EQ(::GetParent(tip), form.m_hWnd);
    EXPECT_FALSE(tip.IsWindowVisible());

    user.MoveTo(Cell(grid, 1, 1));
    EXPECT_EQ(::GetCapture(), grid.m_hWnd);
    ASSERT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.GetChar(), 32 + 16 + 1);
    const CPoint cursor = Cell(grid, 1, 1);
    EXPECT_EQ(CRect(ScreenRectOf(tip)), CRect(cursor + GAXFontSetWnd::kTipOffset, GAXFontSetWnd::kTipSize));
    EXPECT_EQ(grid.GetCurrentCharacter(), 49);

    user.MoveTo(Cell(grid, 2, 1));
    EXPECT_EQ(tip.GetChar(), 50);
    EXPECT_EQ(CRect(ScreenRectOf(tip)).TopLeft(), CPoint(Cell(grid, 2, 1)) + GAXFontSetWnd::kTipOffset);

    // Past the last character the cells are empty.
    user.MoveTo(Cell(grid, 0, 14));
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(grid.GetCurrentCharacter(), -1);

    user.MoveTo(At(form, 5, 5));
    EXPECT_NE(::GetCapture(), grid.m_hWnd);
    EXPECT_FALSE(tip.IsWindowVisible());

    // Outside the characters a click leaves none chosen.
    form.heard.clear();
    user.Click(At(grid, 16 * 13 + 3, 5));
    EXPECT_EQ(grid.GetCurrentCharacter(), 0);
    EXPECT_TRUE(form.heard.empty());
}

TEST_F(FontSetWnd, AWindowThatGoesTakesOnlyItsOwnCaptureWithIt)
{
    {
        FontSet first{L"Liberation Serif"};
        Make(first, 16, 15, false);
        user.MoveTo(Cell(first, 2, 2));
        EXPECT_EQ(::GetCapture(), first.m_hWnd);
    }
    EXPECT_EQ(::GetCapture(), nullptr);
    // The next window takes the capture as the first did.
    Make(grid, 16, 15, false, CPoint(300, 20));
    user.MoveTo(Cell(grid, 2, 2));
    EXPECT_EQ(::GetCapture(), grid.m_hWnd);

    // Another's capture outlives this window.
    user.MoveTo(At(form, 5, 5));
    ::SetCapture(form);
    grid.DestroyWindow();
    EXPECT_EQ(::GetCapture(), form.m_hWnd);
    ::ReleaseCapture();
}

TEST_F(FontSetWnd, AWindowThatGoesUnderTheMouseTakesItsTipAndLeavesTheCaptureToOthers)
{
    Make(grid, 16, 15, false);
    user.MoveTo(Cell(grid, 1, 1));
    ASSERT_TRUE(grid.GetTipWnd().IsWindowVisible());
    grid.DestroyWindow();
    EXPECT_FALSE(grid.GetTipWnd().IsWindowVisible());

    FontSet other{L"Liberation Serif"};
    Make(other, 16, 15, false, CPoint(300, 20));
    user.MoveTo(Cell(other, 2, 2));
    EXPECT_EQ(::GetCapture(), other.m_hWnd);
    EXPECT_TRUE(other.GetTipWnd().IsWindowVisible());
    user.MoveTo(At(form, 5, 5));
}

TEST_F(FontSetWnd, AnotherWindowGoingWhileTheMouseIsOverOneLetsItGoWhenTheMouseLeaves)
{
    Make(grid, 16, 15, false);
    {
        FontSet other{L"Liberation Serif"};
        Make(other, 16, 15, false, CPoint(300, 20));
        user.MoveTo(Cell(grid, 1, 1));
        ASSERT_EQ(::GetCapture(), grid.m_hWnd);
    }
    user.MoveTo(Cell(grid, 2, 1)).MoveTo(At(form, 5, 5));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(FontSetWnd, WithoutRoomForACellThereIsNothingToShow)
{
    Make(grid, 0, 10, false);
    EXPECT_FALSE(HasBar(grid));
    user.Click(At(grid, 5, 5));
    EXPECT_EQ(grid.GetCurrentCharacter(), 0);

    for (const CSize cell : {CSize(0, 16), CSize(13, 0)})
    {
        FontSet other{L"Liberation Sans"};
        Make(other, 8, 8, false, CPoint(300, 20));
        other.SetCellSize(cell);
        EXPECT_FALSE(HasBar(other));
        other.RedrawWindow();
        EXPECT_EQ(other.GetCurrentCharacter(CPoint(5, 5)), 0);
    }
}

TEST_F(FontSetWnd, TheGridShowsTheCharactersInTheirCells)
{
    Make(grid, 16, 14, false);
    const Picture shown = CaptureClient(grid);
    // Grid lines at every cell's right and bottom edge.
    EXPECT_EQ(shown.At(13, 5), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(shown.At(5, 16), ::GetSysColor(COLOR_BTNSHADOW));
    // The space is blank; "A" (65, cell 33) is not.
    const RECT space{1, 1, 12, 15};
    EXPECT_EQ(shown.Cropped(space).Count(::GetSysColor(COLOR_WINDOW)), 11 * 14);
    const RECT letter{1 * 13 + 1, 2 * 16 + 1, 2 * 13 - 1, 3 * 16 - 1};
    EXPECT_LT(shown.Cropped(letter).Count(::GetSysColor(COLOR_WINDOW)), 11 * 14);
    // The ampersand is drawn, not taken for a mark.
    const RECT ampersand{6 * 13 + 1, 1, 7 * 13 - 1, 15};
    EXPECT_LT(shown.Cropped(ampersand).Count(::GetSysColor(COLOR_WINDOW)), 11 * 14);
}
} // namespace
