/*
 * Drives a GAXStatusBarEx inside a real frame and checks what it records, sends and paints. The
 * fixture opens the bar with a text pane at index 0, ID_TEST_CAPS at 1 and ID_TEST_ZOOM at 2. The
 * tests rewrite pane records, move the mouse or send WM_IDLEUPDATECMDUI, then compare requests,
 * logged commands and captured pixels. Themes and skin styles live in objects shared by the
 * process, so the fixture clears them to keep one test from colouring the next.
 */
#include "StatusFixture.h"

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/status/GAXStatusBarEx.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
using testing::ElementsAre;

/// Remembers what ContextMenu was given.
class MenuBar : public GAXStatusBarEx
{
public:
    // The defaulted comparison covers the pane, the point and the origin, so ElementsAre can match
    // a whole request at once.
    struct Request
    {
        int nPane;
        CPoint point;
        bool bFromContextMenu;

        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    std::vector<UINT> releases;

    using GAXStatusBarEx::m_nHotPane;

private:
    // Notes the key flags and then hands the release on, so the base class still does its own
    // handling of the click.
    void LButtonUp(UINT nFlags, CPoint point, int nPane) override
    {
        releases.push_back(nFlags);
        GAXStatusBarEx::LButtonUp(nFlags, point, nPane);
    }

    // Shows no menu, so no menu loop holds up the test; the arguments alone are kept for
    // comparison.
    bool ContextMenu(int nPane, CPoint point, bool bFromContextMenu) override
    {
        requests.push_back({nPane, point, bFromContextMenu});
        return true;
    }
};

/// A square of one colour, for icons.
Kernel::CPtr<Kernel::CBaseBitmap> Square(int nSize, COLORREF colour)
{
    Kernel::CPtr<Kernel::CBaseBitmap> pBitmap = new Kernel::CBaseBitmap;
    // COLORREF keeps red in the lowest byte while the pixel keeps it above green and blue, so the
    // channels are swapped and the alpha is made opaque: RGB(200, 0, 0) is 0x000000C8 and becomes
    // 0xFFC80000.
    const DWORD pixel = 0xFF000000 | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    const std::vector<DWORD> pixels(static_cast<size_t>(nSize * nSize), pixel);
    pBitmap->SetPixels({nSize, nSize}, pixels);
    return pBitmap;
}

class StatusBarEx : public StatusTest
{
protected:
    // Visual styles go off first, so that the colours painted can be compared with GetSysColor;
    // the cache is dropped after that, so nothing loaded under the earlier look is used. The
    // update entries are in place before the bar opens.
    void SetUp() override
    {
        SetVisualStyles(false);
        GAXThemeManager::Instance().DeleteCache();
        // Panes without an update handler would be disabled in a frame of this kind.
        for (const UINT nID : {ID_TEST_CAPS, ID_TEST_MODE, ID_TEST_ZOOM, ID_TEST_PLACE})
            pFrame->updates[nID] = {.bEnable = TRUE};
        Open(bar, {0, ID_TEST_CAPS, ID_TEST_ZOOM});
    }

    // The skin test writes into the one KTStyleClass instance; without the reset its background
    // and icon would carry over into later tests.
    ~StatusBarEx() override
    {
        GAXThemeManager::Instance().DeleteCache();
        KTStyleClass::GetInstance().Reset();
    }

    // Reads the whole record, lets the caller alter it and writes it back, so fields the caller
    // leaves alone keep their values. A failed ASSERT_TRUE returns from this helper alone; the
    // calling test runs on. Settling at the end lets the bar finish its work before it is
    // measured.
    void Change(int nIndex, auto change)
    {
        STATUSBARPANE pane;
        ASSERT_TRUE(bar.GetPaneInfoEx(nIndex, &pane));
        change(pane);
        ASSERT_TRUE(bar.SetPaneInfoEx(nIndex, &pane));
        user.Settle();
    }

    // With true the rectangle takes in the separator at the left and the 12-pixel drop area at the
    // right, which is why tests subtract them to find the button or the icon.
    CRect Whole(int nIndex) const
    {
        CRect rect;
        bar.GetPaneRect(nIndex, &rect, true);
        return rect;
    }

    /// The whole rectangle reaches a row below the client area.
    CRect Visible(int nIndex) const
    {
        CRect rect = Whole(nIndex);
        rect.bottom -= 1;
        return rect;
    }

    // Edges gives right edges, so the left one has to be derived: the bar's own border for pane 0,
    // otherwise the previous edge plus the gap. With edges 100 and 180 and a gap of 2, pane 1 is
    // 180 - 102 = 78 wide.
    int WidthOf(int nIndex) const
    {
        const std::vector<int> edges = Edges(bar);
        const int nLeft = nIndex ? edges[static_cast<size_t>(nIndex) - 1] + Borders(bar)[2] : Borders(bar)[0];
        return edges[static_cast<size_t>(nIndex)] - nLeft;
    }

    MenuBar bar;
};

TEST_F(StatusBarEx, PanesAreAppendedAndRemovedAndStartAgainFromTheirIdentifiers)
{
    // The extended bar reports the class name of its base; code that asks for the runtime class
    // can't tell the two apart by it.
    EXPECT_EQ(CString(bar.GetRuntimeClass()->m_lpszClassName), L"GAXStatusBar");
    bar.SetPaneText(1, L"changed");
    // With three panes index 2 is not the end, and at index 3 ID_TEST_CAPS would be a duplicate.
    // Both calls must leave the bar as it was, or the count after the next one would not be four.
    EXPECT_FALSE(bar.AddPane(ID_TEST_MODE, 2));
    EXPECT_FALSE(bar.AddPane(ID_TEST_CAPS, 3));
    ASSERT_TRUE(bar.AddPane(ID_TEST_MODE, 3));
    EXPECT_EQ(bar.GetPanesCount(), 4);
    EXPECT_EQ(bar.GetItemID(3), UINT(ID_TEST_MODE));
    // The new pane takes its empty record; the others start again from their strings.
    EXPECT_EQ(bar.GetPaneText(3), L"");
    EXPECT_EQ(bar.GetPaneText(1), L"CAPS");
    EXPECT_EQ(bar.GetPanePtr(3)->nID, UINT(ID_TEST_MODE));

    // An identifier without a pane is refused. Removing pane 1 moves the later ones down,
    // ID_TEST_ZOOM from 2 to 1 and ID_TEST_MODE from 3 to 2, so indexes kept from before a removal
    // are stale.
    EXPECT_FALSE(bar.RemovePane(ID_TEST_PLACE));
    EXPECT_TRUE(bar.RemovePane(ID_TEST_CAPS));
    EXPECT_EQ(bar.GetPanesCount(), 3);
    EXPECT_EQ(bar.GetPanePtr(1)->nID, UINT(ID_TEST_ZOOM));
    EXPECT_EQ(bar.CommandToIndex(ID_TEST_MODE), 2);

    // Without an array the panes are as empty as a plain status bar makes them.
    EXPECT_TRUE(bar.SetIndicators(nullptr, 2));
    EXPECT_EQ(bar.GetPanesCount(), 2);
    EXPECT_EQ(bar.GetPanePtr(1)->nID, 0u);
    // These start at 1 so that the zeros below can only have been written by the call.
    UINT nID = 1, nStyle = 1;
    int cx = 1;
    bar.GAXStatusBar::GetPaneInfo(0, nID, nStyle, cx);
    EXPECT_EQ(std::tuple(nID, nStyle, cx), std::tuple(0u, 0u, 0));
}

TEST_F(StatusBarEx, IndexesOutsideThePanesAreRefused)
{
    const ExpectedReports reports(Report::Contract);
    // One before the first pane, one just past the last and one far beyond.
    for (const int nIndex : {-1, 3, 50})
    {
        STATUSBARPANE pane;
        EXPECT_EQ(bar.GetPanePtr(nIndex), nullptr);
        EXPECT_FALSE(bar.GetPaneInfoEx(nIndex, &pane));
        EXPECT_FALSE(bar.SetPaneInfoEx(nIndex, &pane));
        bar.EnableControl(nIndex, true);
        bar.SetPaneWidth(nIndex, 10);
        bar.SetPaneInfo(nIndex, 1, 0, 10);
        EXPECT_TRUE(CRect(Whole(nIndex)).IsRectEmpty());
    }
    // Seven calls at each of three indexes give six reports in all, so most of the refusals are
    // silent. The count is read before the null control below is tried, so that call has no part
    // in it.
    EXPECT_EQ(reports.Count(), 6);
    EXPECT_FALSE(bar.AddPaneControl(static_cast<HWND>(nullptr), ID_TEST_PLACE, false));
}

TEST_F(StatusBarEx, ADropAreaWidensThePaneAndACollapsedPaneComesBackWhole)
{
    Change(2, [](STATUSBARPANE& pane) {
        pane.nFlags = SBPF_DROPDOWN;
        pane.cxWidth = 50;
    });
    // The part on the bar grows by the drop area, yet the record still answers 50. Were it to
    // answer 62, each read and write back through Change would widen the pane again.
    EXPECT_EQ(WidthOf(2), 50 + GAXStatusBar::kPaneMargins + 12);
    STATUSBARPANE pane;
    ASSERT_TRUE(bar.GetPaneInfoEx(2, &pane));
    EXPECT_EQ(pane.cxWidth, 50);

    struct Case
    {
        UINT nFlags;
        int nRestored;
    };
    // An empty text takes the pane to 0, drop area included. The next text brings back 80, or 80 +
    // 12 = 92 when the pane has a drop area.
    for (const Case& test : {Case{SBPF_COLLAPSE, 80}, Case{SBPF_COLLAPSE | SBPF_DROPDOWN, 92}})
    {
        Change(1, [&](STATUSBARPANE& changed) {
            changed.nFlags = test.nFlags;
            changed.cxWidth = changed.nFullWidth = 80;
        });
        bar.SetPaneText(1, L"");
        UINT nID = 0, nStyle = 0;
        int cx = -1;
        // The base class's answer is the width used for the layout, with the drop area in it,
        // unlike the one from GetPaneInfoEx.
        bar.GAXStatusBar::GetPaneInfo(1, nID, nStyle, cx);
        EXPECT_EQ(cx, 0) << test.nFlags;
        bar.SetPaneText(1, L"Layer 2");
        bar.GAXStatusBar::GetPaneInfo(1, nID, nStyle, cx);
        EXPECT_EQ(cx, test.nRestored) << test.nFlags;
    }
}

TEST_F(StatusBarEx, AButtonPaneIsHotShowsItsTipSendsItsCommandAndOpensItsMenu)
{
    Change(1, [](STATUSBARPANE& pane) {
        pane.nFlags = SBPF_BUTTON | SBPF_CLICKABLE | SBPF_TOOLTIP | SBPF_DROPDOWN;
        pane.cxWidth = 40;
        pane.pBitmap = Square(16, RGB(200, 0, 0));
        pane.strToolTip = L"Caps lock";
    });
    // Logging starts after the pane is set up, so the log holds just what the mouse causes.
    MessageLog log(*pFrame);

    user.MoveTo(At(bar, Whole(1).left + 10, 10));
    EXPECT_EQ(bar.m_nHotPane, 1);
    const Picture hot = CaptureClient(bar);
    EXPECT_EQ(hot.At(Whole(1).left + 1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // The button's frame stops where the drop area begins, so its dark edge is found 12 pixels in
    // from the right of the pane.
    EXPECT_EQ(hot.At(Whole(1).right - 12 - 2, Whole(1).bottom - 3), ::GetSysColor(COLOR_BTNSHADOW));
    // A tip appears after a delay, so the test waits for its window instead of settling once.
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    EXPECT_EQ(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)), L"Caps lock");

    user.Click(At(bar, Whole(1).left + 10, 10));
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(ID_TEST_CAPS, 0)));

    log.Clear();
    // Six pixels from the right is the middle of the 12-pixel drop area. A click there asks for
    // the menu, sends no command and must leave no capture behind.
    const CPoint drop(Whole(1).right - 6, 10);
    user.Click(At(bar, drop.x, drop.y));
    EXPECT_THAT(bar.requests, ElementsAre(MenuBar::Request{1, drop, false}));
    EXPECT_TRUE(log.Commands().empty());
    EXPECT_EQ(::GetCapture(), nullptr);

    bar.requests.clear();
    user.RightClick(At(bar, Whole(2).CenterPoint()));
    ASSERT_EQ(bar.requests.size(), 1u);
    EXPECT_EQ(bar.requests[0].nPane, 2);
    // A right click passes on the point that At made for the mouse, while the click in the drop
    // area above gave a point in the bar's own coordinates. A ContextMenu override can tell the
    // two apart by bFromContextMenu.
    EXPECT_EQ(bar.requests[0].point, CPoint(At(bar, Whole(2).CenterPoint())));
    EXPECT_TRUE(bar.requests[0].bFromContextMenu);

    // Leaving the bar for another window must clear the hot pane.
    user.MoveTo(At(pFrame->pane, 10, 10));
    EXPECT_EQ(bar.m_nHotPane, -1);
}

TEST_F(StatusBarEx, AReleaseOnAButtonPaneTellsTheHostWhichKeysWereDown)
{
    Change(1, [](STATUSBARPANE& pane) {
        pane.nFlags = SBPF_BUTTON | SBPF_CLICKABLE;
        pane.cxWidth = 40;
    });
    user.Click(At(bar, Whole(1).CenterPoint()));
    user.KeyDown(VK_CONTROL).Click(At(bar, Whole(1).CenterPoint())).KeyUp(VK_CONTROL);
    user.KeyDown(VK_SHIFT).Click(At(bar, Whole(1).CenterPoint())).KeyUp(VK_SHIFT);
    // MK_LBUTTON is in none of them, because the button is already up when WM_LBUTTONUP arrives; a
    // plain click therefore gives 0.
    EXPECT_THAT(bar.releases, ElementsAre(0u, UINT(MK_CONTROL), UINT(MK_SHIFT)));
}

TEST_F(StatusBarEx, PanesWithoutAnEnablingHandlerAreDisabledOutsideAnMdiFrame)
{
    Change(1, [](STATUSBARPANE& pane) { pane.nFlags = SBPF_CLICKABLE; });
    Change(2, [](STATUSBARPANE& pane) { pane.nFlags = SBPF_CLICKABLE; });
    // The fixture gave this command an enabling entry; without it the update below disables pane
    // 1, while pane 2 keeps its entry and stays enabled.
    pFrame->updates.erase(ID_TEST_CAPS);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_FALSE(bar.GetPaneStyle(2) & SBPS_DISABLED);

    MessageLog log(*pFrame);
    user.Click(At(bar, Whole(1).CenterPoint()));
    EXPECT_TRUE(log.Commands().empty());
    // The mouse is over pane 1, but a disabled pane neither becomes hot nor sends its command.
    EXPECT_EQ(bar.m_nHotPane, -1);
    user.Click(At(bar, Whole(2).CenterPoint()));
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(ID_TEST_ZOOM, 0)));
}

TEST_F(StatusBarEx, AnIdleUpdateLeavesTheControlOfAnEnabledPaneItsCaptureAndFocus)
{
    // As a slider being dragged has them.
    const HWND hControl =
        ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 0, 0, 30, 10, bar, nullptr, nullptr, nullptr);
    ASSERT_TRUE(bar.AddPaneControl(hControl, ID_TEST_CAPS, false));
    ::SetFocus(hControl);
    ::SetCapture(hControl);
    // The pane is enabled before and after this update. Disabling the control even for a moment
    // would cancel its capture and so end a drag.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(::GetCapture(), hControl);
    EXPECT_EQ(::GetFocus(), hControl);
    EXPECT_TRUE(::IsWindowEnabled(hControl));
    ::ReleaseCapture();
}

TEST_F(StatusBarEx, ControlsFollowTheirPanesAndGoWithThemWhenMarked)
{
    // The buttons start hidden, so being visible later is the bar's doing. BS_CHECKBOX does not
    // toggle by itself, so its check mark shows what the update set.
    const auto child = [&](CSize size) {
        return ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_CHECKBOX, 0, 0, size.cx, size.cy, bar, nullptr,
                                 nullptr, nullptr);
    };
    const HWND hKept = child({30, 10});
    const HWND hOwned = child({20, 8});
    // With -1 the control keeps its own size and is centred: in a pane 50 wide, one of 20 starts
    // 15 pixels in. The other control is stretched over its pane.
    bar.GetPanePtr(2)->nControlHeight = -1;
    ASSERT_TRUE(bar.AddPaneControl(hKept, ID_TEST_CAPS, false));
    ASSERT_TRUE(bar.AddPaneControl(hOwned, ID_TEST_ZOOM, true));
    // The resize makes the bar lay out again, which the controls have to follow.
    pFrame->SetClientSize({500, 300});
    user.Settle();

    CRect pane;
    bar.GetPaneRect(1, &pane, false);
    const CRect part = PartRect(bar, 1);
    EXPECT_EQ(WindowRectIn(hKept, bar), CRect(pane.left, part.top, pane.right, part.bottom));
    EXPECT_TRUE(::IsWindowVisible(hKept));
    bar.GetPaneRect(2, &pane, false);
    EXPECT_EQ(WindowRectIn(hOwned, bar),
              CRect(CPoint(pane.left + (pane.Width() - 20) / 2, PartRect(bar, 2).top + (pane.Height() - 8) / 2),
                    CSize(20, 8)));

    // One update entry serves both the pane and its control: the button is disabled and checked
    // through the command of its pane.
    pFrame->updates[ID_TEST_CAPS] = {.bEnable = FALSE, .nCheck = 1};
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(::IsWindowEnabled(hKept));
    EXPECT_EQ(::SendMessage(hKept, BM_GETCHECK, 0, 0), BST_CHECKED);

    // The last argument of AddPaneControl decides who owns the window. One added with true is
    // destroyed with its pane; one added with false is hidden and remains the caller's.
    EXPECT_TRUE(bar.RemovePane(ID_TEST_ZOOM));
    EXPECT_FALSE(::IsWindow(hOwned));
    EXPECT_TRUE(bar.RemovePane(ID_TEST_CAPS));
    EXPECT_TRUE(::IsWindow(hKept));
    EXPECT_FALSE(::IsWindowVisible(hKept));
}

TEST_F(StatusBarEx, PanesHaveAGradientSeparatorsIconsAndADropArrowInTheClassicLook)
{
    Change(1, [](STATUSBARPANE& pane) {
        pane.nFlags = SBPF_SEPARATORLEFT | SBPF_BUTTON | SBPF_DROPDOWN;
        pane.cxWidth = 34;
        pane.pBitmap = Square(16, RGB(0, 160, 0));
    });
    // A button pane without a bitmap draws the rest.
    Change(2, [](STATUSBARPANE& pane) { pane.nFlags = SBPF_BUTTON | SBPF_ICONANDTEXT; });

    const Picture picture = CaptureClient(bar);
    const CRect whole = Whole(1);
    EXPECT_EQ(picture.At(whole.left + 5, 0), ::GetSysColor(COLOR_BTNSHADOW));
    // The separator is two pixels wide, a dark column and then a light one, which is the 2 in the
    // icon's rectangle below.
    EXPECT_EQ(picture.At(whole.left, whole.top + 5), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(whole.left + 1, whole.top + 5), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // The icon is centred in what the separator and the drop area leave, less a pixel at each side.
    const CRect left(whole.left + 2 + 1, whole.top + 1, whole.right - 12 - 1, whole.bottom - 1);
    // The green occurs in the icon alone, so its bounds are the icon's; half of its 16 pixels is
    // the 8 subtracted from the centre.
    const RECT icon = picture.BoundsOf(RGB(0, 160, 0));
    EXPECT_EQ(icon.left, (left.left + left.right) / 2 - 8);
    EXPECT_EQ(icon.top, (left.top + left.bottom) / 2 - 8);
    const Picture arrow = picture.Cropped(CRect(left.right, left.top, left.right + 12, left.bottom));
    EXPECT_GT(arrow.Count(RGB(0, 0, 0)), 4);

    // The top band is lighter than the bottom one.
    const CRect third = Whole(2);
    EXPECT_GT(GetGValue(picture.At(third.left + 3, 2)), GetGValue(picture.At(third.left + 3, third.bottom - 3)));
    // An empty bounding rectangle means that the colour was not found: pane 2 has no bitmap and
    // must not pick up its neighbour's.
    EXPECT_EQ(picture.Cropped(Visible(2)).BoundsOf(RGB(0, 160, 0)).right, 0);
}

TEST_F(StatusBarEx, ASkinGivesThePanesTheirBackgroundAndIconsByCommandName)
{
    KTStyleClass::GetInstance()["statusbar"]["pane"].SetBackgroundColour(RGB(10, 20, 30));
    KTStyleClass::GetInstance()["icon"]["16x16"]["Zoom"].SetForegroundBitmap(Square(16, RGB(0, 0, 250)));
    Change(2, [](STATUSBARPANE& pane) {
        pane.nFlags = SBPF_BUTTON;
        pane.cxWidth = 30;
        pane.pBitmap = Square(16, RGB(0, 160, 0));
    });
    // Just pane 2 was changed through the bar, so the whole bar is redrawn before pane 0 is
    // examined.
    bar.RedrawWindow();
    const Picture picture = CaptureClient(bar);
    EXPECT_EQ(picture.At(Whole(0).left + 3, 3), RGB(10, 20, 30));
    const Picture zoom = picture.Cropped(Visible(2));
    // All 16 x 16 = 256 pixels come from the skin, unscaled and uncovered; the pane's own green
    // bitmap gives way completely.
    EXPECT_EQ(zoom.Count(RGB(0, 0, 250)), 256);
    EXPECT_EQ(zoom.Count(RGB(0, 160, 0)), 0);
}

TEST_F(StatusBarEx, TheGripIsSixDotsAndFillsTheBarWhenThereAreNoPanes)
{
    bar.SetIndicators(nullptr, 0);
    bar.RedrawWindow();
    const Picture picture = CaptureClient(bar);
    const int r = picture.Width() - 2;
    const int b = picture.Height() - 2;
    // The dots form a triangle in the corner, four pixels apart: three in the lowest row, two
    // above them and one on top. In a picture of 200 x 20, dot (4, 0) has its light pixel at (193,
    // 17) and its dark one at (191, 15).
    for (const CPoint dot : {CPoint(0, 0), CPoint(4, 0), CPoint(8, 0), CPoint(0, 4), CPoint(4, 4), CPoint(0, 8)})
    {
        EXPECT_EQ(picture.At(r - dot.x - 1, b - dot.y - 1), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << dot.x << dot.y;
        EXPECT_EQ(picture.At(r - dot.x - 3, b - dot.y - 3), ::GetSysColor(COLOR_BTNSHADOW)) << dot.x << dot.y;
    }
    // The dark top line is drawn even without panes.
    EXPECT_EQ(picture.At(5, 0), ::GetSysColor(COLOR_BTNSHADOW));
}
} // namespace
