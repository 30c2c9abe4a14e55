/*
 * Checks GAXStatusBar against the native control beneath it: pane records, layout, texts, command
 * updates, height, grip and classic drawing. The tests open a bar with the indicators they need,
 * change it by its methods or by window messages, and read the result back from the bar, the
 * control or a captured picture. Expected sizes are mostly built from the control's borders and
 * system metrics, so they hold for different settings.
 */
#include "StatusFixture.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/status/GAXStatusBarEx.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using testing::ElementsAre;
using Bar = CountingBar<GAXStatusBar>;

class StatusBar : public StatusTest
{
protected:
    // Some tests switch visual styles off, so themes cached under that setting are dropped before
    // the next test.
    ~StatusBar() override { GAXThemeManager::Instance().DeleteCache(); }

    /// The width that the panes' texts can share when the bar is `nBarWidth` wide, for panes without a stretch.
    int SpareWidth(int nBarWidth, std::initializer_list<int> widths) const
    {
        const int nBetween = Borders(bar)[2];
        // The loop subtracts a gap for every pane, though there is one gap fewer than panes, so
        // one is added first. With a bar of 300, a gap of 2, margins of 6 and widths 50 and 40,
        // the result is 302 - 58 - 48 = 196.
        int nSpare = nBarWidth + nBetween;
        for (const int cx : widths)
            nSpare -= cx + GAXStatusBar::kPaneMargins + nBetween;
        return nSpare;
    }

    Bar bar;
};

TEST_F(StatusBar, IndicatorsTakeTheirTextsAndWidthsFromTheirStrings)
{
    Open(bar, {0, ID_TEST_CAPS, ID_TEST_NO_STRING});
    EXPECT_EQ(bar.GetCount(), 3);
    EXPECT_EQ(bar.GetPaneText(1), L"CAPS");
    // An identifier without a string gives two spaces, not an empty text.
    EXPECT_EQ(bar.GetPaneText(2), L"  ");
    EXPECT_EQ(bar.GetPaneStyle(0), SBPS_STRETCH | SBPS_NOBORDERS);
    EXPECT_EQ(bar.GetPaneStyle(1), 0u);

    CClientDC dc(nullptr);
    // The width has to be measured in the bar's own font. Being declared after the DC, the
    // selection is undone before the DC is released.
    const ScopedSelect font(dc, reinterpret_cast<HFONT>(bar.SendMessage(WM_GETFONT)));
    UINT nID = 0, nStyle = 0;
    int cx = 0;
    bar.GetPaneInfo(1, nID, nStyle, cx);
    EXPECT_EQ(nID, UINT(ID_TEST_CAPS));
    EXPECT_EQ(cx, dc.GetTextExtent(CString(L"CAPS")).cx);
    bar.GetPaneInfo(0, nID, nStyle, cx);
    // A pane with identifier 0 has no string to measure and starts at a quarter of the screen's
    // width.
    EXPECT_EQ(cx, ::GetSystemMetrics(SM_CXSCREEN) / 4);
    EXPECT_EQ(bar.CommandToIndex(ID_TEST_NO_STRING), 2);
    EXPECT_EQ(bar.CommandToIndex(ID_TEST_MODE), -1);
    EXPECT_EQ(CString(bar.GetRuntimeClass()->m_lpszClassName), L"GAXStatusBar");
    EXPECT_EQ(bar.GetRuntimeClass()->m_wSchema, VERSIONABLE_SCHEMA);
}

TEST_F(StatusBar, StretchyPanesShareTheSpareWidthAndTheLastTakesTheRemainder)
{
    // The frame is exchanged before the bar is created, so the bar is never a child of the window
    // destroyed here.
    pFrame->DestroyWindow();
    pFrame = StatusFrame::Open(false);
    Open(bar, {0, ID_TEST_CAPS, 0});
    // Panes 0 and 2 stretch and pane 1 does not, so any spare width is split in two.
    bar.SetPaneInfo(0, 0, SBPS_STRETCH, 50);
    bar.SetPaneInfo(1, ID_TEST_CAPS, 0, 40);
    const int nWidth = bar.GetWindowRect().Width();
    const int nBetween = Borders(bar)[2];
    const int nLeft = Borders(bar)[0];

    // Seven pixels to share: three and four.
    bar.SetPaneInfo(2, 0, SBPS_STRETCH, SpareWidth(nWidth, {50, 40, 0}) - 7);
    const int cxLast = SpareWidth(nWidth, {50, 40, 0}) - 7;
    // Each part is its width plus 6 for the margins. Of the 7 spare pixels the first stretchy pane
    // gets 7 / 2 = 3 and the last one the other 4, so the panes end exactly where the bar does.
    EXPECT_THAT(Edges(bar), ElementsAre(nLeft + 56 + 3, nLeft + 56 + 3 + nBetween + 46,
                                        nLeft + 56 + 3 + nBetween + 46 + nBetween + cxLast + 6 + 4));

    // Too narrow: the edges follow the widths alone.
    bar.SetPaneWidth(2, nWidth);
    EXPECT_THAT(Edges(bar), ElementsAre(nLeft + 56, nLeft + 56 + nBetween + 46,
                                        nLeft + 56 + nBetween + 46 + nBetween + nWidth + 6));
}

TEST_F(StatusBar, TheFramesTextsReachTheFirstTextPane)
{
    // The text pane is the first one with identifier 0, here index 1; the second such pane stays
    // empty.
    Open(bar, {ID_TEST_CAPS, 0, 0});
    pFrame->SetMessageText(L"Saving the drawing");
    EXPECT_EQ(bar.GetPaneText(1), L"Saving the drawing");
    EXPECT_EQ(bar.GetPaneText(2), L"");
    EXPECT_EQ(bar.SendMessage(WM_GETTEXTLENGTH), 18);
    EXPECT_EQ(bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ready")), 0);

    struct Case
    {
        int nCapacity;
        LRESULT nAnswer;
        const wchar_t* pszCopied;
    };
    // The answer counts the terminating null, unlike the usual one to WM_GETTEXT: "Ready" needs 6,
    // a capacity of 5 leaves room for "Read", 1 for the null alone, and 0 must not touch the
    // buffer.
    for (const Case& test : {Case{6, 6, L"Ready"}, Case{5, 5, L"Read"}, Case{1, 1, L""}, Case{0, 0, L"untouched"}})
    {
        wchar_t buffer[16] = L"untouched";
        EXPECT_EQ(bar.SendMessage(WM_GETTEXT, test.nCapacity, reinterpret_cast<LPARAM>(buffer)), test.nAnswer);
        EXPECT_STREQ(buffer, test.pszCopied) << test.nCapacity;
    }

    // Without a text pane there is nowhere to put a text, so setting one answers -1; reading still
    // writes an empty string and counts its null.
    Bar indicatorsOnly;
    Open(indicatorsOnly, {ID_TEST_CAPS});
    EXPECT_EQ(indicatorsOnly.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ready")), -1);
    EXPECT_EQ(indicatorsOnly.SendMessage(WM_GETTEXTLENGTH), 0);
    wchar_t buffer[8] = L"x";
    EXPECT_EQ(indicatorsOnly.SendMessage(WM_GETTEXT, 8, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, L"");
}

TEST_F(StatusBar, ATextIsHandedOnOnceAndADeferredOneAtThePaint)
{
    // Without a text pane, the frame's idle text stays out of the count.
    Open(bar, {ID_TEST_CAPS, ID_TEST_MODE});
    bar.nTextsHanded = 0;
    EXPECT_TRUE(bar.SetPaneText(1, L"NUM"));
    EXPECT_EQ(bar.nTextsHanded, 1);
    // An equal text is not handed to the control again, and a null pointer counts as the empty
    // text that is already there.
    EXPECT_TRUE(bar.SetPaneText(1, L"NUM"));
    EXPECT_TRUE(bar.SetPaneText(0, L""));
    EXPECT_EQ(bar.nTextsHanded, 2);
    EXPECT_TRUE(bar.SetPaneText(0, nullptr));
    EXPECT_EQ(bar.nTextsHanded, 2);

    // With FALSE the text waits in the bar; the control shows the old one until the paint hands it
    // on.
    EXPECT_TRUE(bar.SetPaneText(0, L"Later", FALSE));
    EXPECT_EQ(bar.nTextsHanded, 2);
    EXPECT_EQ(PaneTextOf(bar, 0), L"");
    bar.RedrawWindow();
    EXPECT_EQ(bar.nTextsHanded, 3);
    EXPECT_EQ(PaneTextOf(bar, 0), L"Later");
}

TEST_F(StatusBar, IndexesOutsideThePanesChangeNothing)
{
    Open(bar, {0, ID_TEST_CAPS});
    for (const int nIndex : {-1, 2, 100})
    {
        EXPECT_FALSE(bar.SetPaneText(nIndex, L"x"));
        EXPECT_FALSE(bar.SetPaneWidth(nIndex, 10));
        bar.SetPaneInfo(nIndex, 5, SBPS_STRETCH, 10);
        bar.SetPaneStyle(nIndex, SBPS_DISABLED);
        EXPECT_EQ(bar.GetItemID(nIndex), 0u);
        EXPECT_EQ(bar.GetPaneStyle(nIndex), 0u);
        EXPECT_EQ(bar.GetPaneText(nIndex), L"");
        // Values other than zero, like the filled rectangle below, show that a refused query
        // clears its outputs instead of leaving them alone.
        UINT nID = 1, nStyle = 1;
        int cx = 1;
        bar.GetPaneInfo(nIndex, nID, nStyle, cx);
        EXPECT_EQ(std::tuple(nID, nStyle, cx), std::tuple(0u, 0u, 0));
        CRect rect(1, 1, 2, 2);
        bar.GetItemRect(nIndex, &rect);
        EXPECT_TRUE(rect.IsRectEmpty());
    }
    EXPECT_EQ(bar.GetPaneText(1), L"CAPS");
    EXPECT_EQ(bar.GetPaneStyle(1), 0u);

    Bar empty;
    ASSERT_TRUE(empty.Create(pFrame));
    EXPECT_TRUE(empty.SetIndicators(nullptr, 2));
    // Panes made without an array have identifier 0, and the first of them is found.
    EXPECT_EQ(empty.CommandToIndex(0), 0);
    EXPECT_EQ(empty.GetPaneText(1), L"");
}

TEST_F(StatusBar, MorePanesThanTheProcessCanHoldAreRefusedAndTheBarGoesOn)
{
    // In 32 bits, the largest count whose records the bar can measure: some 2 GB, more than the process has in one
    // piece. A 64-bit process can have that room, so there one record more than the bar can measure stands for it.
    const int nTooMany = MAXLONG / static_cast<int>(sizeof(AFX_STATUSPANE)) + (sizeof(void*) > 4 ? 1 : 0);
    // Generic, so that the plain and the extended bar go through the same steps. After the refusal
    // the same bar has to accept an ordinary array.
    const auto refuses = [&](auto& bar) {
        ASSERT_TRUE(bar.Create(pFrame));
        EXPECT_FALSE(bar.SetIndicators(nullptr, nTooMany));
        const UINT ids[] = {ID_TEST_CAPS};
        ASSERT_TRUE(bar.SetIndicators(ids, 1));
        EXPECT_EQ(bar.GetPaneText(0), L"CAPS");
    };
    Bar plain;
    refuses(plain);
    GAXStatusBarEx extended;
    refuses(extended);
    STATUSBARPANE pane;
    // The extended bar's own records must agree with its panes again: one after the refusal, none
    // beyond it.
    EXPECT_TRUE(extended.GetPaneInfoEx(0, &pane));
    EXPECT_FALSE(extended.GetPaneInfoEx(1, &pane));
    plain.DestroyWindow();
    extended.DestroyWindow();
}

TEST_F(StatusBar, UpdateHandlersDisableCheckAndRetitlePanesAndOthersStayEnabled)
{
    Open(bar, {0, ID_TEST_CAPS, ID_TEST_MODE, ID_TEST_PLACE});
    pFrame->updates[ID_TEST_CAPS] = {.bEnable = FALSE};
    pFrame->updates[ID_TEST_MODE] = {.nCheck = 1};
    pFrame->updates[ID_TEST_PLACE] = {.text = CString(L"12, 40 mm")};
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(bar.GetPaneStyle(1), SBPS_DISABLED);
    // A check mark is shown as a raised pane.
    EXPECT_EQ(bar.GetPaneStyle(2), SBPS_POPOUT);
    EXPECT_EQ(bar.GetPaneText(3), L"12, 40 mm");
    // Disabling empties the text in the control only; the bar keeps "CAPS" and shows it again once
    // the pane is enabled.
    EXPECT_EQ(PaneTextOf(bar, 1), L"");

    pFrame->updates[ID_TEST_CAPS] = {.bEnable = TRUE};
    pFrame->updates[ID_TEST_MODE] = {.nCheck = 0};
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(bar.GetPaneStyle(1), 0u);
    EXPECT_EQ(bar.GetPaneStyle(2), 0u);
    EXPECT_EQ(PaneTextOf(bar, 1), L"CAPS");
}

TEST_F(StatusBar, TheHeightFollowsTheFontAndTheMinimumAndAVerticalBarHasNone)
{
    Open(bar, {0});
    // The second argument asks for a horizontal layout; a vertical one gives no size at all.
    EXPECT_EQ(bar.CalcFixedLayout(TRUE, FALSE), CSize(0, 0));
    const CSize natural = bar.CalcFixedLayout(TRUE, TRUE);
    EXPECT_EQ(natural.cx, 32767);
    EXPECT_EQ(bar.GetWindowRect().Height(), natural.cy);

    // The bar notes the new minimum at once, but its window grows when the frame next lays out.
    bar.SendMessage(SB_SETMINHEIGHT, natural.cy + 20);
    EXPECT_EQ(bar.m_nMinHeight, natural.cy + 20);
    pFrame->RecalcLayout();
    EXPECT_EQ(bar.GetWindowRect().Height(), natural.cy + 20);
}

TEST_F(StatusBar, TheGripTakesItsRoomOnlyWhileTheFrameIsNotMaximised)
{
    Open(bar, {0});
    const int nWidth = bar.GetWindowRect().Width();
    // The grip's room is the left border, a scroll bar's width and two window borders, all taken
    // from the right.
    const int nGrip = Borders(bar)[0] + ::GetSystemMetrics(SM_CXVSCROLL) + 2 * ::GetSystemMetrics(SM_CXBORDER);
    CRect inside(0, 0, nWidth, 20);
    bar.CalcInsideRect(inside, TRUE);
    EXPECT_EQ(inside.right, nWidth - nGrip);

    SetVisualStyles(false);
    // The cache is dropped after the switch and before the redraw, so the grip is painted in the
    // classic look.
    GAXThemeManager::Instance().DeleteCache();
    bar.RedrawWindow();
    const Picture picture = CaptureClient(bar);
    const int w = picture.Width();
    const int y = picture.Height() - 1;
    // Along the bottom row from the corner: no line, the diagonals at 3 and 4 in shadow, that at 5 light.
    EXPECT_EQ(picture.At(w - 1, y), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(picture.At(w - 2, y), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(w - 3, y), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(w - 4, y), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(w - 5, y), ::GetSysColor(COLOR_BTNFACE));

    pFrame->ShowWindow(SW_MAXIMIZE);
    user.Settle();
    // CalcInsideRect alters its argument, so the rectangle is set afresh; in a maximised frame its
    // right edge stays at 500.
    inside = CRect(0, 0, 500, 20);
    bar.CalcInsideRect(inside, TRUE);
    EXPECT_EQ(inside.right, 500);
    const Picture maximised = CaptureClient(bar);
    EXPECT_EQ(maximised.At(maximised.Width() - 2, maximised.Height() - 1), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(StatusBar, PanesAreSunkenFramesWithTheirTextInTheClassicLook)
{
    SetVisualStyles(false);
    Open(bar, {0, ID_TEST_CAPS});
    bar.SetPaneText(1, L"WWWW");
    const Picture picture = CaptureClient(bar);
    const CRect part = PartRect(bar, 1);
    // Dark at the top left and light at the bottom right makes the frame look sunken.
    EXPECT_EQ(picture.At(part.left, part.top), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(part.right - 1, part.bottom - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // Two pixels are cut off at each side to leave the border out, so what is found in the text
    // colour is the text.
    const RECT text = picture.Cropped(CRect(part.left + 2, part.top + 2, part.right - 2, part.bottom - 2))
                          .BoundsOf(::GetSysColor(COLOR_BTNTEXT));
    EXPECT_FALSE(::IsRectEmpty(&text));

    // The first pane has no border.
    const CRect first = PartRect(bar, 0);
    EXPECT_EQ(picture.At(first.left + 1, first.top), ::GetSysColor(COLOR_BTNFACE));

    // A control in a pane that asks for the bar behind it gets the same picture.
    const CRect client = bar.GetClientRect();
    const Picture printed = Picture::Drawn(client.Width(), client.Height(), [&](HDC hDC) {
        bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
    });
    // Printing must match the screen pixel for pixel, or a control that paints its background this
    // way would stand out.
    EXPECT_EQ(printed, picture);
}

TEST_F(StatusBar, DrawItemIsNotForUse)
{
    Open(bar, {0});
    const ExpectedReports reports(Report::Contract);
    DRAWITEMSTRUCT item{};
    bar.DrawItem(&item);
    // The call does no drawing for its caller; it is reported once as a breach of contract.
    EXPECT_EQ(reports.Count(), 1);
}
} // namespace
