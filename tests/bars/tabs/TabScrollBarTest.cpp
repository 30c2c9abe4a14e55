/*
 * Drives a tab strip with a divider and a scroll bar through simulated mouse input and direct
 * calls, then checks its geometry, selection, notifications and painting. Each test begins with a
 * strip without tabs in a sheet 600 wide, with the divider at 200. The fixture builds from the
 * outside in: host window, sheet, strip, and then the placing of the strip, on which the
 * coordinates in the tests depend. What the strip tells others ends up in counters and lists on
 * the two recording classes, which the tests read after each action.
 */
#include <support/Support.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/StockIds.h>
#include <OrvelUI/bars/tabs/GAXTabScrollBar.h>

namespace
{
constexpr UINT kDoubleClickCommand = 28050;

// Makes the base members that the tests read public, and replaces two notifications with recorders
// that do not call the base.
class HeardStrip : public GAXTabScrollBar
{
public:
    using GAXTabScrollBar::GetScrollBarCtrl;
    using GAXTabScrollBar::InDrag;
    using GAXTabScrollBar::m_bShowScrollButs;
    using GAXTabScrollBar::m_bUseSmallFont;
    using GAXTabScrollBar::m_nButtonWidth;

    // Counts clicks on a tab and the loss of the last selected tab; a plain SetCurSel to an
    // existing tab leaves the count alone.
    void OnSelectionChange() override { ++nChanges; }
    void ShowContextMenu(CPoint ptScreen) override { menus.push_back(ptScreen); }

    int nChanges = 0;
    std::vector<CPoint> menus;
};

/// A parent with an object, which hears the double-click command.
class Sheet : public CWnd
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override
    {
        // MFC passes a non-null pInfo when it only asks who would handle a command, so counting
        // those calls too would count commands that never ran.
        if (nCode == CN_COMMAND && nID == kDoubleClickCommand && !pInfo)
            ++nDoubleClicks;
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo);
    }
    int nDoubleClicks = 0;
};

class TabScrollBar : public UiTest
{
protected:
    TabScrollBar()
    {
        // The width of 600 is behind the expected numbers below: 200 is a third of it, and the
        // scroll bar ends at 600.
        sheet.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(host), 1);
        strip.Create(&sheet, 2);
        strip.UpdateWindowPosition();
    }

    void AddSheets(int nCount)
    {
        for (int n = 0; n < nCount; ++n)
        {
            CString strName;
            // Names count from 1 but indices from 0, so index 2 holds "Sheet 3".
            strName.Format(L"Sheet %d", n + 1);
            strip.AddTab(strName);
        }
    }

    // Measures with the normal interface font, so the result fits the strip's tabs only while
    // m_bUseSmallFont is false.
    int TextWidth(LPCWSTR pszText) const
    {
        CClientDC dc(const_cast<HeardStrip*>(&strip));
        const ScopedSelect font(dc, KTGuiFont::Instance());
        return dc.GetTextExtent(pszText).cx;
    }

    // Turns an x in the strip's client area into a point for the mouse, halfway down the strip.
    POINT Point(int x) const { return At(strip, x, strip.GetClientRect().CenterPoint().y); }

    // The order matters: members are destroyed in reverse, so the strip goes before its parent
    // sheet, and the sheet before the host.
    HostWindow host{640, 400};
    Sheet sheet;
    HeardStrip strip;
};

TEST_F(TabScrollBar, ATabIsItsTextAndEighteenWideAndReachesOverTheNext)
{
    ASSERT_FALSE(strip.m_bUseSmallFont);
    strip.AddTab(L"Summary");
    strip.AddTab(L"Costs");
    // With a text 50 wide the step is 68: the first tab spans 0 to 74 and the second starts at 68,
    // under the 6 that reach over.
    const int nWidth = TextWidth(L"Summary") + 18;
    EXPECT_EQ(strip.GetTabRect(0), CRect(0, 0, nWidth + 6, ::GetSystemMetrics(SM_CYVSCROLL) - 1));
    EXPECT_EQ(strip.GetTabRect(1).left, nWidth);
    EXPECT_EQ(strip.GetSliderPos(), 200); // a third of the width
    // An index one past the last tab gives an empty rectangle, where GetName and SetTab throw.
    EXPECT_TRUE(strip.GetTabRect(2).IsRectNull());

    // The text starts after the font offset, clear of the slant.
    const Picture picture = CaptureClient(strip);
    const CRect rcTab = strip.GetTabRect(0);
    // Counts pixels of exactly the text colour in columns 12 to 17, leaving out the rows next to
    // the top and bottom edges.
    int nInk = 0;
    for (int y = rcTab.top + 3; y < rcTab.bottom - 2; ++y)
        for (int x = rcTab.left + 12; x < rcTab.left + 18; ++x)
            nInk += picture.At(x, y) == ::GetSysColor(COLOR_BTNTEXT);
    EXPECT_GT(nInk, 0);
}

TEST_F(TabScrollBar, TheDividerKeepsClearOfBothEnds)
{
    // With a button width of 17 the divider stays between 38 and 531: 4 + 34 on the left, 600 - 68
    // - 1 on the right.
    const int bw = strip.m_nButtonWidth;
    for (const auto& [x, nExpected] : {std::pair(0, 4 + 2 * bw), {300, 300}, {10000, 600 - 4 * bw - 1}})
    {
        strip.SetSliderPos(x);
        EXPECT_EQ(strip.GetSliderPos(), nExpected) << x;
        CRect rcBar = strip.GetScrollBarCtrl()->GetWindowRect();
        strip.ScreenToClient(&rcBar);
        EXPECT_EQ(rcBar.left, nExpected);
        EXPECT_EQ(rcBar.right, 600);
    }
}

TEST_F(TabScrollBar, DraggingTheDividerLeftBringsArrowsThatScrollToTheLimit)
{
    strip.SetSliderPos(550);
    AddSheets(8);
    ASSERT_FALSE(strip.m_bShowScrollButs);
    const CRect rcDivider = strip.GetSliderRect();
    user.Press(At(strip, rcDivider)).GlideTo(Point(120)).Release();
    ASSERT_TRUE(strip.m_bShowScrollButs);

    const int nLimit = strip.GetScrollLimit();
    // One press scrolls by one tab, so a limit above 1 can only be reached if the held arrow
    // repeats.
    ASSERT_GT(nLimit, 1);
    user.Press(At(strip, strip.GetScrollButRect(GAXTabScrollBar::PartRightButton)));
    user.WaitUntil([&] { return strip.GetFirstVisible() == nLimit; });
    user.Release();
    EXPECT_EQ(strip.GetScrollButState(GAXTabScrollBar::PartRightButton), 0x40000u);

    // At the limit a press neither scrolls nor repeats.
    user.Press(At(strip, strip.GetScrollButRect(GAXTabScrollBar::PartRightButton)))
        .Linger(std::chrono::milliseconds(400));
    EXPECT_EQ(strip.GetFirstVisible(), nLimit);
    user.Release();

    user.Click(At(strip, strip.GetTabRect(nLimit)));
    EXPECT_EQ(strip.GetCurSel(), nLimit);
    EXPECT_EQ(strip.nChanges, 1);

    // Room again: the arrows go, and the first tab shows.
    user.Press(At(strip, strip.GetSliderRect())).GlideTo(Point(590)).Release();
    EXPECT_FALSE(strip.m_bShowScrollButs);
    EXPECT_EQ(strip.GetFirstVisible(), 0);
}

TEST_F(TabScrollBar, SelectingATabAtTheEndGreysTheArrowThatCanGoNoFurther)
{
    strip.SetSliderPos(150);
    AddSheets(8);
    ASSERT_TRUE(strip.m_bShowScrollButs);
    user.Settle();

    strip.SetCurSel(strip.GetCount() - 1);
    ASSERT_EQ(strip.GetFirstVisible(), strip.GetScrollLimit());
    const CRect rcRight = strip.GetScrollButRect(GAXTabScrollBar::PartRightButton);
    // Taken before the strip is invalidated. If the selection had left the arrow in its old look,
    // the full repaint below would give a different picture.
    const Picture shown = CaptureClient(strip).Cropped(rcRight);
    strip.Invalidate();
    EXPECT_EQ(CaptureClient(strip).Cropped(rcRight), shown);
}

TEST_F(TabScrollBar, CancellingADividerDragPutsItBack)
{
    const int nBefore = strip.GetSliderPos();
    user.Press(At(strip, strip.GetSliderRect())).GlideTo(Point(400));
    EXPECT_NEAR(strip.GetSliderPos(), 402, 2); // the press was in the grip, 2 left of the divider
    // The button is still down here. The divider has followed the mouse live, so cancelling must
    // restore the old position, and the later release must not apply the new one.
    strip.SendMessage(WM_CANCELMODE);
    EXPECT_EQ(strip.GetSliderPos(), nBefore);
    EXPECT_FALSE(strip.InDrag());
    user.Release();
    EXPECT_EQ(strip.GetSliderPos(), nBefore);
}

TEST_F(TabScrollBar, AnArrowHeldWhenAnotherWindowTakesTheMouseStopsScrolling)
{
    strip.SetSliderPos(150);
    AddSheets(12);
    ASSERT_TRUE(strip.m_bShowScrollButs);
    user.Press(At(strip, strip.GetScrollButRect(GAXTabScrollBar::PartRightButton)));
    EXPECT_EQ(strip.GetFirstVisible(), 1);
    // Windows tells the strip that it has lost the capture. The button stays down, so only that
    // loss can end the repeating.
    sheet.SetCapture();
    user.Linger(std::chrono::milliseconds(400));
    EXPECT_EQ(strip.GetFirstVisible(), 1);
    EXPECT_EQ(strip.GetScrollButState(GAXTabScrollBar::PartRightButton), 0u) << "no longer drawn pressed";
    user.Release();
    ::ReleaseCapture();
}

TEST_F(TabScrollBar, TheSelectionStaysOnItsTabAsOthersComeAndGo)
{
    AddSheets(4);
    strip.SetCurSel(2);
    // The selected "Sheet 3" moves from index 2 to 3, and back to 2 when "Sheet 1" goes. Its index
    // changes but the tab does not, so no change is told.
    strip.InsertTab(0, L"Front");
    EXPECT_EQ(strip.GetCurSel(), 3);
    strip.RemoveTab(1);
    EXPECT_EQ(strip.GetCurSel(), 2);
    EXPECT_STREQ(strip.GetName(strip.GetCurSel()), L"Sheet 3");
    EXPECT_EQ(strip.nChanges, 0);

    // The selected tab goes: the next takes its index, or at the end the new last is selected and told.
    strip.RemoveTab(2);
    EXPECT_STREQ(strip.GetName(strip.GetCurSel()), L"Sheet 4");
    EXPECT_EQ(strip.nChanges, 0);
    strip.RemoveTab(2);
    EXPECT_EQ(strip.GetCurSel(), 1);
    EXPECT_EQ(strip.nChanges, 1);

    // An index past the end is cut to the last tab, while -4 is kept as it is; a strip without
    // tabs reports the same value.
    strip.SetCurSel(strip.GetCount() + 5);
    EXPECT_EQ(strip.GetCurSel(), strip.GetCount() - 1);
    strip.SetCurSel(-4);
    EXPECT_EQ(strip.GetCurSel(), -4);
    EXPECT_THROW(strip.GetName(9), CInvalidArgException);
    EXPECT_THROW(strip.SetTab(-1, L"Bad"), CInvalidArgException);
}

TEST_F(TabScrollBar, WithoutTabsNothingIsSelected)
{
    strip.AddTab(L"Only");
    strip.SetCurSel(0);
    strip.RemoveTab(0);
    EXPECT_EQ(strip.GetCurSel(), -4);
    EXPECT_EQ(strip.nChanges, 1);
    EXPECT_TRUE(strip.GetTabRect(0).IsRectNull());
    strip.SetCurSel(3);
    EXPECT_EQ(strip.GetCurSel(), -4);
    user.Click(Point(30));
    EXPECT_EQ(strip.GetCurSel(), -4);
    EXPECT_EQ(strip.nChanges, 1);
}

TEST_F(TabScrollBar, DoubleAndRightClicksReachTheirHandlers)
{
    AddSheets(2);
    strip.SetDblClkCommandID(kDoubleClickCommand);
    user.DoubleClick(At(strip, strip.GetTabRect(1)));
    EXPECT_EQ(sheet.nDoubleClicks, 1);
    // A right click also selects the tab under it, and the menu is asked for at the screen point
    // of the click.
    user.RightClick(At(strip, strip.GetTabRect(0)));
    EXPECT_EQ(strip.GetCurSel(), 0);
    ASSERT_EQ(strip.menus.size(), 1u);
    EXPECT_EQ(strip.menus[0], CPoint(At(strip, strip.GetTabRect(0))));
}

TEST_F(TabScrollBar, TheDividerIsKeptInTheSettings)
{
    strip.SetSliderPos(250);
    strip.SaveConfiguration(L"Sheets");
    HeardStrip next;
    // Loaded before the window exists; the position must last through Create and
    // UpdateWindowPosition. An unknown name leaves the usual third of the width.
    next.LoadConfiguration(L"Sheets");
    next.Create(&sheet, 3);
    next.UpdateWindowPosition();
    EXPECT_EQ(next.GetSliderPos(), 250);

    HeardStrip fresh;
    fresh.LoadConfiguration(L"Nothing kept");
    fresh.Create(&sheet, 4);
    fresh.UpdateWindowPosition();
    EXPECT_EQ(fresh.GetSliderPos(), 200);
}
} // namespace

namespace
{
TEST_F(TabScrollBar, TheScrollBarTalksToTheParentAndTheDividerShowsTheSplitCursor)
{
    const MessageLog log(sheet);
    CRect rcBar = strip.GetScrollBarCtrl()->GetWindowRect();
    user.Click({rcBar.right - 4, rcBar.CenterPoint().y});
    const auto scrolls = log.Of(WM_HSCROLL);
    ASSERT_FALSE(scrolls.empty());
    // Only the first message is checked, as a scroll bar sends SB_ENDSCROLL after the step when
    // the button is released.
    EXPECT_EQ(LOWORD(scrolls.front().wParam), SB_LINERIGHT);
    EXPECT_EQ(reinterpret_cast<HWND>(scrolls.front().lParam), strip.GetScrollBarCtrl()->m_hWnd);

    user.MoveTo(At(strip, strip.GetSliderRect()));
    const LPCWSTR pszSplit = MAKEINTRESOURCE(AFX_IDC_HSPLITBAR);
    // LoadCursor returns the existing handle for a cursor already loaded, so comparing handles is
    // enough.
    EXPECT_EQ(::GetCursor(), ::LoadCursor(AfxFindResourceHandle(pszSplit, RT_GROUP_CURSOR), pszSplit));
    user.MoveTo(Point(30));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(TabScrollBar, AnUnknownDrawingModeFallsBackToCopying)
{
    AddSheets(2);
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    // Made from the screen's DC, since a bitmap compatible with a fresh memory DC would be
    // monochrome and could not hold the button colour.
    bitmap.CreateCompatibleBitmap(&screen, 600, 20);
    // Declared last so that the bitmap is deselected before it and the DC are destroyed.
    const ScopedSelect select(dc, bitmap);
    dc.SetROP2(R2_BLACK);
    ExpectedReports reports(Report::Contract);
    strip.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.m_hDC), PRF_CLIENT);
    EXPECT_EQ(dc.GetPixel(strip.GetSliderPos() + 20, 10), ::GetSysColor(COLOR_BTNFACE));
}
} // namespace
