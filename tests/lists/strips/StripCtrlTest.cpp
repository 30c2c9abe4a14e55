/*
 * Exercises a strip of side-by-side items, split into a balcony group on the left and a main
 * group, through simulated mouse and keyboard input. Form is the strip's parent: it records the
 * strip's notifications in heard, then gives a prepared answer or runs a prepared action. Swatch
 * items paint one flat colour, so a screen capture tells where an item really appears, and they
 * count how many are alive. Make builds the strip and clears heard, so a test sees just what it
 * caused itself. StripDrag adds ways to watch a drag from outside.
 */
#include "StripsIds.h"

#include <support/Reports.h>
#include <support/Support.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/lists/strips/GAXStripCtrl.h>

#include <map>

namespace
{
// Not reset between tests: the checks for an exact number rely on earlier strips having deleted
// their swatches.
int g_nLiveSwatches = 0;
int g_nWidthQuestions = 0;

constexpr int kWidth = 40;

/// A coloured block, 40 pixels wide.
class Swatch : public GAXStripCtrlInfo
{
public:
    explicit Swatch(COLORREF colour, bool bSelectable = true) : m_colour(colour), m_bSelectable(bSelectable)
    {
        ++g_nLiveSwatches;
    }
    ~Swatch() override { --g_nLiveSwatches; }

    void Draw(CDC* pDC, CRect rect, UINT nState) override
    {
        pDC->FillSolidRect(rect, m_colour);
        // The last entry belongs to the latest paint, which is the one the tests look at.
        states.push_back(nState);
    }
    int GetWidth(int) override
    {
        // Counted so that a test can tell whether the strip remembers widths or asks again for
        // each rectangle.
        ++g_nWidthQuestions;
        return nWidth;
    }
    bool IsSelectable() const override { return m_bSelectable; }

    std::vector<UINT> states;
    int nWidth = kWidth;

private:
    COLORREF m_colour;
    bool m_bSelectable;
};

/// Opens what tests look at.
class TestStrip : public GAXStripCtrl
{
public:
    using GAXStripCtrl::HitTest;
    using GAXStripCtrl::IsCurSelBalcony;
};

// A copy of one notification, kept after the message has returned. The item may have been deleted
// since, so pItem is good for comparing but not for following.
struct Heard
{
    UINT nCode;
    int nIndex;
    bool bBalcony;
    GAXStripCtrlInfo* pItem;
    POINT pt;
};

class StripCtrl : public UiTest
{
protected:
    static constexpr UINT kID = 130;
    static constexpr int kGap = 8;

    struct Form : CWnd
    {
        explicit Form(HWND hHost)
        {
            Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
                   WS_VISIBLE, ClientRectOf(hHost), FromHandle(hHost), 1);
        }
        BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
        {
            const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
            // A tooltip asks for its text. A resource identifier in lpszText together with hinst
            // makes the tooltip load the string itself, and lParam carries the item in question.
            if (pHeader->idFrom == kID && pHeader->code == TTN_GETDISPINFOW)
            {
                auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                tipItems.push_back(reinterpret_cast<GAXStripCtrlInfo*>(pInfo->lParam));
                pInfo->lpszText = MAKEINTRESOURCEW(IDS_STRIPS_TEST_TIP);
                pInfo->hinst = ::GetModuleHandle(nullptr);
                return TRUE;
            }
            // Codes outside this range are not recorded, so the strip's notifications have to stay
            // between these two values.
            if (pHeader->idFrom == kID && pHeader->code >= NM_STRIP_SELCHANGE && pHeader->code <= NM_STRIP_CANCELDRAG)
            {
                const auto& notify = *reinterpret_cast<const GAXStripNotify*>(lParam);
                heard.push_back({notify.hdr.code, notify.nIndex, notify.bBalcony, notify.pItem, notify.pt});
                // Recording comes first, so a refused request is heard too. An answer returns at
                // once; an action for the same code would then not run.
                if (const auto answer = answers.find(notify.hdr.code); answer != answers.end())
                {
                    *pResult = answer->second;
                    return TRUE;
                }
                if (const auto action = actions.find(notify.hdr.code); action != actions.end())
                    action->second(notify);
            }
            return CWnd::OnNotify(wParam, lParam, pResult);
        }
        std::vector<Heard> heard;
        std::map<UINT, LRESULT> answers;
        std::map<UINT, std::function<void(const GAXStripNotify&)>> actions;
        std::vector<GAXStripCtrlInfo*> tipItems;
    };

    // The channels wrap in the RGB macro: item 8 has red 40 + 240 = 280, which becomes 24. Colours
    // still differ for the first 128 items, which searching a capture by colour depends on.
    static COLORREF ColourOf(int nItem) { return RGB(40 + 30 * nItem, 200 - 20 * nItem, 90); }

    /// Main items 0, 1, ... side by side with gaps; the strip's client area is 300 pixels wide.
    void Make(int nItems, UINT nStyle = 0, int nBalcony = 0)
    {
        ASSERT_TRUE(strip.FastCreate(kID, &form, nStyle, CRect(20, 20, 322, 100)));
        strip.SetGap(kGap);
        // The strip takes over the swatches and deletes them, unless the parent answers
        // NM_STRIP_DELETEITEM with a nonzero value.
        for (int nItem = 0; nItem < nBalcony; ++nItem)
            strip.AddItemToBalcony(new Swatch(RGB(0, 0, 255 - 40 * nItem)));
        for (int nItem = 0; nItem < nItems; ++nItem)
            strip.AddItem(new Swatch(ColourOf(nItem)));
        user.Settle();
        // Building the strip may already have told the parent something; tests count from an empty
        // list.
        form.heard.clear();
    }

    CRect ItemRect(int nItem, bool bBalcony = false) const
    {
        CRect rc;
        strip.GetItemRect(nItem, rc, bBalcony);
        return rc;
    }
    // Gives a screen point for the simulated mouse, whereas ItemRect is in client coordinates. The
    // shift dx is taken from the item's centre.
    POINT Item(int nItem, int dx = 0) const
    {
        const CRect rc = ItemRect(nItem);
        return At(strip, rc.CenterPoint().x + dx, rc.CenterPoint().y);
    }
    // A quarter of the width is 10 pixels, so the two halves are hit 10 and 30 pixels from the
    // item's left edge, clear of the middle.
    POINT LeftHalf(int nItem) const { return Item(nItem, -kWidth / 4); }
    POINT RightHalf(int nItem) const { return Item(nItem, kWidth / 4); }

    // An empty list lets all codes through, for tests in which nothing else may have been sent.
    std::vector<UINT> Told(std::initializer_list<UINT> only = {}) const
    {
        std::vector<UINT> codes;
        for (const Heard& one : form.heard)
            if (only.size() == 0 || std::find(only.begin(), only.end(), one.nCode) != only.end())
                codes.push_back(one.nCode);
        return codes;
    }
    // Searches from the newest backwards. The pointer leads into heard and is void once that is
    // cleared or grows.
    const Heard* Last(UINT nCode) const
    {
        for (auto one = form.heard.rbegin(); one != form.heard.rend(); ++one)
            if (one->nCode == nCode)
                return &*one;
        return nullptr;
    }
    /// The items' colours from left to right.
    std::vector<GAXStripCtrlInfo*> Order() const
    {
        std::vector<GAXStripCtrlInfo*> items;
        for (int nItem = 0; nItem < strip.GetItemCount(); ++nItem)
            items.push_back(const_cast<GAXStripCtrlInfo*>(strip.GetItem(nItem)));
        return items;
    }
    // The strip holds the mouse capture while it drags, so the capture stands for the drag.
    bool Dragging() const { return ::GetCapture() == strip.m_hWnd; }

    HostWindow host;
    Form form{host};
    // Declared last and so destroyed first, while its parent window is still there.
    TestStrip strip;
};

using Codes = std::vector<UINT>;

TEST_F(StripCtrl, ItemsLieSideBySideAndTheirPlacesIncludeTheGap)
{
    Make(3, 0, 1);
    const CRect client = strip.GetClientRect();
    EXPECT_EQ(ItemRect(0, true), CRect(0, 0, kWidth, client.bottom));
    // One balcony item with its gap takes 48 pixels; the splitter follows, and the main group
    // starts after it.
    const int nMainLeft = kWidth + kGap + GAXStripCtrl::g_gapSplitter;
    EXPECT_EQ(ItemRect(0), CRect(nMainLeft, 0, nMainLeft + kWidth, client.bottom));
    EXPECT_EQ(ItemRect(2).left, nMainLeft + 2 * (kWidth + kGap));

    // Main items repeat every 48 pixels. For example, nMainLeft + 78 is 30 pixels into item 1,
    // beyond its middle at 20, so it counts as the right half.
    const struct
    {
        int x;
        int nIndex;
        bool bBalcony;
        bool bLeftHalf;
    } cases[] = {
        {5, 0, true, true},
        {kWidth + kGap - 1, 0, true, false},   // the gap after an item is its own
        {kWidth + kGap + 5, -1, false, false}, // the splitter
        {nMainLeft + 5, 0, false, true},
        {nMainLeft + kWidth + 2, 0, false, false},
        {nMainLeft + kWidth + kGap + 30, 1, false, false},
        {nMainLeft + 3 * (kWidth + kGap) + 2, -1, false, false}, // after the last
    };
    for (const auto& one : cases)
    {
        // The outputs start with values the call should replace, so that one it leaves unwritten
        // shows up. The side has a meaning just where an item was hit.
        int nIndex = 99;
        bool bBalcony = true;
        bool bLeftHalf = !one.bLeftHalf;
        strip.HitTest(CPoint(one.x, 10), nIndex, bBalcony, &bLeftHalf);
        EXPECT_EQ(nIndex, one.nIndex) << one.x;
        EXPECT_EQ(bBalcony, one.bBalcony) << one.x;
        if (nIndex != -1)
        {
            EXPECT_EQ(bLeftHalf, one.bLeftHalf) << one.x;
        }
    }
    int nIndex = 0;
    bool bBalcony = false;
    // The bottom of the client rectangle is the first row outside it. The pointer for the half may
    // be null.
    strip.HitTest(CPoint(5, client.bottom), nIndex, bBalcony, nullptr);
    EXPECT_EQ(nIndex, -1);
}

// The resolution set by the next two tests applies beyond their strip; left in place it would
// change the measures in later tests.
const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(StripCtrl, AtOneAndAHalfTimesTheResolutionTheSplitterGrowsAsMuch)
{
    GAXUtil::SetScreenDpi(144);
    Make(2, 0, 1);
    // Only the splitter scales, from 20 to 30 pixels. Item width and gap stay as the host set
    // them, so the main group starts at 48 + 30 = 78.
    EXPECT_EQ(ItemRect(0).left, kWidth + kGap + 30);
}

TEST_F(StripCtrl, AtOneAndAHalfTimesTheResolutionTheScrollStepsGrowAsMuch)
{
    GAXUtil::SetScreenDpi(144);
    Make(20);
    for (const auto& [nCode, nTo] : {std::pair{SB_LINERIGHT, 30}, {SB_PAGERIGHT, 150}})
    {
        // Both steps are measured from the start: 20 * 144 / 96 = 30 and 100 * 144 / 96 = 150.
        strip.SetScrollPos(SB_HORZ, 0);
        strip.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0));
        EXPECT_EQ(strip.GetScrollPos(SB_HORZ), nTo) << "20 and 100 pixels at 96 DPI";
    }
}

TEST_F(StripCtrl, AHostAskingForEveryRectangleAsksEachItemItsWidthOnce)
{
    constexpr int kItems = 500;
    Make(kItems);
    g_nWidthQuestions = 0;
    for (int nItem = 0; nItem < kItems; ++nItem)
        EXPECT_EQ(ItemRect(nItem).left, nItem * (kWidth + kGap) - strip.GetScrollPos(SB_HORZ));
    // Adding up the widths afresh for each rectangle would take 1 + 2 + ... + 500 = 125250
    // questions. The limit of 500 makes the strip keep the places it has worked out.
    EXPECT_LE(g_nWidthQuestions, kItems);

    // A host that changes a width says so.
    static_cast<Swatch*>(strip.GetItem(0))->nWidth = 2 * kWidth;
    // Kept places are not refreshed by the change itself; after this call item 1 moves from 48 to
    // 88.
    strip.UpdateWnd();
    EXPECT_EQ(ItemRect(1).left, 2 * kWidth + kGap);
}

TEST_F(StripCtrl, APressSelectsAndTellsTheParentWithClientPoints)
{
    Make(3);
    user.Click(Item(1));
    EXPECT_EQ(strip.GetCurSel(), 1);
    // The parent is asked with NM_STRIP_SETCURSEL before the selection changes and told with
    // NM_STRIP_SELCHANGE afterwards. The filter leaves out other codes, such as mouse moves.
    EXPECT_EQ(Told({NM_STRIP_LBUTTONDOWN, NM_STRIP_SETCURSEL, NM_STRIP_SELCHANGE, NM_STRIP_LBUTTONUP}),
              (Codes{NM_STRIP_LBUTTONDOWN, NM_STRIP_SETCURSEL, NM_STRIP_SELCHANGE, NM_STRIP_LBUTTONUP}));
    const Heard* pDown = Last(NM_STRIP_LBUTTONDOWN);
    ASSERT_TRUE(pDown);
    EXPECT_EQ(pDown->pItem, strip.GetItem(1));
    EXPECT_EQ(CPoint(pDown->pt), ItemRect(1).CenterPoint());
    EXPECT_EQ(Last(NM_STRIP_SELCHANGE)->nIndex, 1);

    // The gap after an item selects it; past the last item nothing is selected.
    user.Click(At(strip, ItemRect(0).right + kGap / 2, 10));
    EXPECT_EQ(strip.GetCurSel(), 0);
    user.Click(At(strip, ItemRect(2).right + kGap + 10, 10));
    EXPECT_EQ(strip.GetCurSel(), -1);

    user.RightClick(Item(2));
    const Heard* pMenu = Last(NM_STRIP_CONTEXTMENU);
    ASSERT_TRUE(pMenu);
    EXPECT_EQ(pMenu->nIndex, 2);
    // Unlike the point of a button press, the one for a context menu is in screen coordinates.
    EXPECT_EQ(CPoint(pMenu->pt), CPoint(Item(2)));
}

TEST_F(StripCtrl, AnItemThatIsNotSelectableClearsTheSelection)
{
    Make(2);
    strip.AddItem(new Swatch(RGB(9, 9, 9), false));
    strip.SetCurSel(0);
    user.Click(Item(2));
    EXPECT_EQ(strip.GetCurSel(), -1);
}

TEST_F(StripCtrl, TheParentMayRefuseASelection)
{
    Make(3);
    // The third argument turns notification on, which accounts for the single NM_STRIP_SELCHANGE
    // counted below.
    strip.SetCurSel(2, false, true);
    // A nonzero answer refuses, and the click then leaves item 2 selected.
    form.answers[NM_STRIP_SETCURSEL] = 1;
    user.Click(Item(0));
    EXPECT_EQ(strip.GetCurSel(), 2);
    EXPECT_TRUE(Told({NM_STRIP_SELCHANGE}).size() == 1); // only that of the call
    // Without notification nobody is asked.
    strip.SetCurSel(1);
    EXPECT_EQ(strip.GetCurSel(), 1);
}

TEST_F(StripCtrl, ThePainterKnowsTheSelectedAndTheHotItem)
{
    Make(3);
    strip.SetCurSel(1);
    user.MoveTo(Item(1));
    auto* pItem = static_cast<Swatch*>(strip.GetItem(1));
    // Without the states of earlier paints, a filled list proves that RedrawWindow really painted
    // the item.
    pItem->states.clear();
    strip.RedrawWindow();
    ASSERT_FALSE(pItem->states.empty());
    EXPECT_EQ(pItem->states.back(), GAXStripCtrlInfo::kSelected | GAXStripCtrlInfo::kHot);
    EXPECT_EQ(Last(NM_STRIP_MOUSEMOVE)->nIndex, 1);
    const Picture shown = CaptureClient(strip);
    EXPECT_EQ(shown.At(ItemRect(1).CenterPoint()), ColourOf(1));
    EXPECT_EQ(shown.At(ItemRect(0).right + 2, 5), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(StripCtrl, AnEmptyStripShowsItsTextAndNoScrollBar)
{
    Make(0);
    strip.SetEmptyText(L"No pages");
    strip.SetEmptyTextColour(RGB(128, 0, 0));
    user.Settle();
    const Picture shown = CaptureClient(strip);
    const CRect text = shown.BoundsOf(RGB(128, 0, 0));
    ASSERT_FALSE(text.IsRectEmpty());
    const CRect client = strip.GetClientRect();
    // The bounds enclose the inked pixels and not the whole text cell, so the centres may differ
    // by a few pixels.
    EXPECT_NEAR(text.CenterPoint().x, client.CenterPoint().x, 2);
    EXPECT_NEAR(text.CenterPoint().y, client.CenterPoint().y, 3);
    EXPECT_FALSE(::GetWindowLong(strip, GWL_STYLE) & WS_HSCROLL);
}

TEST_F(StripCtrl, TheScrollBarComesWhenNeededAndStaysWhereHidingItWouldNotHelp)
{
    Make(0);
    // Square items are as wide as the client is high, so hiding the bar makes them wider.
    struct Square : GAXStripCtrlInfo
    {
        void Draw(CDC* pDC, CRect rect, UINT) override { pDC->FillSolidRect(rect, RGB(0, 0, 0)); }
    };
    const auto hasBar = [&] { return (::GetWindowLong(strip, GWL_STYLE) & WS_HSCROLL) != 0; };
    const int nBar = ::GetSystemMetrics(SM_CYHSCROLL);
    const int nHeight = strip.GetClientRect().Height();
    // Items that fit beside each other only while the bar is shown.
    const int nItems = 300 / (nHeight - nBar + kGap);
    // With a height of 78 and a bar of 17, for example, 300 / 69 gives 4 items: 4 * 69 = 276 fits
    // beside the bar, 4 * 86 = 344 does not fit without it. If they fitted both ways, the test
    // would show nothing.
    ASSERT_GT(nItems * (nHeight + kGap), 300);
    for (int nItem = 0; nItem < nItems; ++nItem)
        strip.AddItem(new Square);
    user.Settle();
    EXPECT_TRUE(hasBar()) << nItems << " " << nHeight << " " << nBar << " " << strip.GetClientRect().Height();
    // A second layout starts with the bar shown and must reach the same result, or the bar would
    // flicker on and off.
    strip.UpdateWnd();
    EXPECT_TRUE(hasBar());

    for (int nItem = 0; nItem < 5; ++nItem)
        strip.AddItem(new Square);
    SCROLLINFO info{sizeof(info), SIF_ALL};
    strip.GetScrollInfo(SB_HORZ, &info);
    // The range is the full width of the items including the gap after the last, and the page is
    // the client width.
    EXPECT_EQ(info.nMax, (nItems + 5) * (strip.GetClientRect().Height() + kGap));
    EXPECT_EQ(static_cast<int>(info.nPage), 300);

    strip.DeleteAllItems();
    EXPECT_FALSE(hasBar());
    strip.SetStyle(GAXStripCtrl::kAlwaysShowScrollBar);
    EXPECT_TRUE(hasBar());
}

TEST_F(StripCtrl, ScrollingMovesByLinesAndPagesUpToTheEnd)
{
    Make(20);
    SCROLLINFO info{sizeof(info), SIF_ALL};
    strip.GetScrollInfo(SB_HORZ, &info);
    // The last position a scroll bar can reach. Twenty items take 20 * 48 = 960 pixels, so it is
    // 960 - 300 + 1 = 661.
    const int nEnd = info.nMax - static_cast<int>(info.nPage) + 1;
    // Steps that would pass either end stop there: one line left from 5 gives 0. SB_THUMBPOSITION
    // stays at 30 although the message carries position 0.
    const struct
    {
        UINT nCode;
        int nFrom;
        int nTo;
    } cases[] = {
        {SB_LINERIGHT, 0, GAXStripCtrl::kLineScroll},
        {SB_LINELEFT, 5, 0},
        {SB_PAGERIGHT, 0, GAXStripCtrl::kPageScroll},
        {SB_PAGELEFT, 150, 50},
        {SB_LINERIGHT, nEnd - 5, nEnd},
        {SB_PAGERIGHT, nEnd - 1, nEnd},
        {SB_THUMBPOSITION, 30, 30},
    };
    for (const auto& one : cases)
    {
        strip.SetScrollPos(SB_HORZ, one.nFrom);
        strip.Invalidate();
        strip.SendMessage(WM_HSCROLL, MAKEWPARAM(one.nCode, 0));
        EXPECT_EQ(strip.GetScrollPos(SB_HORZ), one.nTo) << one.nCode << " from " << one.nFrom;
    }
    strip.SetScrollPos(SB_HORZ, 100);
    strip.Invalidate();
    user.Settle();
    // Item rectangles follow the scroll position. Item 3 lies at 144 - 100 = 44, so its centre is
    // in view for the capture.
    EXPECT_EQ(ItemRect(0).left, -100);
    EXPECT_EQ(CaptureClient(strip).At(ItemRect(3).CenterPoint()), ColourOf(3));

    // The wheel scrolls along the strip, whether a frame routes it there or not.
    strip.SetScrollPos(SB_HORZ, 0);
    // A negative delta goes right, one line for each notch.
    GAXMouseWheel::DoVScroll(strip, -2 * WHEEL_DELTA);
    EXPECT_EQ(strip.GetScrollPos(SB_HORZ), 2 * GAXStripCtrl::kLineScroll);
    strip.SetFocus();
    user.MoveTo(strip).Wheel(1);
    EXPECT_EQ(strip.GetScrollPos(SB_HORZ), GAXStripCtrl::kLineScroll);
}

TEST_F(StripCtrl, DeletingAsksTheParentWhetherItKeepsTheItem)
{
    Make(3, 0, 1);
    const int nBefore = g_nLiveSwatches;
    GAXStripCtrlInfo* pKept = strip.GetItem(1);
    // A nonzero answer means that the parent keeps the item: the strip lets go of it without
    // deleting it, and the test has to do so.
    form.answers[NM_STRIP_DELETEITEM] = 1;
    // DeleteItem counts through both groups with the balcony first, so 1 + 1 is main item 1 behind
    // one balcony item. The notification uses the same count, hence index 2 below.
    strip.DeleteItem(1 + 1);
    EXPECT_EQ(g_nLiveSwatches, nBefore);
    EXPECT_EQ(Last(NM_STRIP_DELETEITEM)->pItem, pKept);
    EXPECT_EQ(Last(NM_STRIP_DELETEITEM)->nIndex, 2);
    delete pKept;

    form.answers.clear();
    // Two main items are left, and the selected one is deleted, so index 1 no longer exists.
    strip.SetCurSel(1);
    strip.DeleteItem(1 + 1);
    EXPECT_EQ(strip.GetItemCount(), 1);
    EXPECT_EQ(strip.GetCurSel(), -1); // no longer below the count
    strip.DeleteAllItems();
    EXPECT_EQ(strip.GetItemCount(), 0);
    EXPECT_EQ(strip.GetBalconyItemCount(), 1);
    EXPECT_EQ(g_nLiveSwatches, 1);
}

TEST_F(StripCtrl, EmptyingTellsEachItemWhileTheStripStillHoldsIt)
{
    Make(4, 0, 1);
    const std::vector<GAXStripCtrlInfo*> items = Order();
    std::vector<std::pair<int, bool>> seen; // the count, and whether the index names the item
    form.actions[NM_STRIP_DELETEITEM] = [&](const GAXStripNotify& notify) {
        // While the strip is being emptied, the index counts within the main group, unlike the one
        // DeleteItem sends.
        seen.emplace_back(strip.GetItemCount(), strip.GetItem(notify.nIndex) == notify.pItem);
    };
    strip.DeleteAllItems();
    EXPECT_THAT(seen, testing::Each(std::make_pair(4, true)));
    // Each is also satisfied by an empty list, so the number has to be checked as well.
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(form.heard[i].pItem, items[i]) << i;
    EXPECT_EQ(strip.GetItemCount(), 0);
    EXPECT_EQ(g_nLiveSwatches, 1);

    // A receiver that deletes a later item meanwhile: that one is told once, by its own deletion.
    form.heard.clear();
    seen.clear();
    for (int nItem = 0; nItem < 3; ++nItem)
        strip.AddItem(new Swatch(ColourOf(nItem)));
    GAXStripCtrlInfo* pLast = strip.GetItem(2);
    form.actions[NM_STRIP_DELETEITEM] = [&](const GAXStripNotify& notify) {
        // The nested deletion sends index 3, not 0, so this action does not call itself again. The
        // running DeleteAllItems must cope with a list that has become shorter.
        if (notify.nIndex == 0)
            strip.DeleteItem(1 + 2);
    };
    strip.DeleteAllItems();
    EXPECT_EQ(std::count_if(form.heard.begin(), form.heard.end(), [&](const Heard& one) { return one.pItem == pLast; }),
              1);
    EXPECT_EQ(Told({NM_STRIP_DELETEITEM}).size(), 3u);
    EXPECT_EQ(strip.GetItemCount(), 0);
    EXPECT_EQ(g_nLiveSwatches, 1);
}

TEST_F(StripCtrl, IndexesOutsideTheItemsChangeNothing)
{
    Make(2, 0, 1);
    const std::vector<GAXStripCtrlInfo*> before = Order();
    {
        ExpectedReports reports(Report::Contract);
        // With one balcony item and two main ones, DeleteItem reaches the main group with 1 and 2.
        // Here 0 and 3 are refused, and each of the five calls in this block makes one report.
        strip.DeleteItem(0); // a balcony item
        strip.DeleteItem(3); // past the end
        strip.MoveItem(0, 2);
        strip.MoveToBalcony(2);
        strip.MoveOutOfBalcony(1);
        EXPECT_EQ(reports.Count(), 5);
    }
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(strip.GetBalconyItemCount(), 1);
    // Also changes nothing, but stands outside the block that collects reports; -1 is what
    // GetCurSel gives when nothing is selected.
    strip.MoveToBalcony(-1);

    auto* pLate = new Swatch(RGB(1, 2, 3));
    {
        ExpectedReports reports(Report::Contract);
        // A place beyond the end is reported, yet the item is not lost: it is added last, at index
        // 2.
        strip.AddItem(pLate, 5);
    }
    EXPECT_EQ(strip.GetItem(2), pLate);
    EXPECT_EQ(strip.GetItem(3), nullptr);
    EXPECT_EQ(strip.GetItem(-1), nullptr);
    strip.AddItem(nullptr);
    EXPECT_EQ(strip.GetItemCount(), 3);
}

TEST_F(StripCtrl, ItemsMoveBetweenTheGroupsAndWithinThem)
{
    Make(3, 0, 1);
    GAXStripCtrlInfo* pFirst = strip.GetItem(0);
    // The second argument is the index after the move: A, B, C becomes B, C, A.
    strip.MoveItem(0, 2);
    EXPECT_EQ(strip.GetItem(2), pFirst);
    strip.MoveToBalcony(2);
    EXPECT_EQ(strip.GetBalconyItemCount(), 2);
    EXPECT_EQ(strip.GetItem(1, true), pFirst);
    // A now stands second in the balcony. Taking out the item before it moves A to balcony index 0
    // and brings the main group back to three.
    strip.MoveOutOfBalcony(0);
    EXPECT_EQ(strip.GetItemCount(), 3);
    EXPECT_EQ(strip.GetItem(1, true), nullptr);
    EXPECT_EQ(strip.GetItem(0, true), pFirst);
}

TEST_F(StripCtrl, AStripTakesThePlaceOfAStatic)
{
    CWnd label;
    ASSERT_TRUE(label.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(30, 40, 230, 90), &form, kID));
    // Lets go of the window without destroying it, so that the strip still finds a static with
    // this identifier to replace.
    label.Detach();
    ASSERT_TRUE(strip.CreateFromStatic(kID, &form, GAXStripCtrl::kToolTips));
    EXPECT_EQ(WindowRectIn(strip, form), CRect(30, 40, 230, 90));
    EXPECT_EQ(::GetDlgItem(form, kID), strip.m_hWnd);
    EXPECT_EQ(TextOf(strip), L"Strip Control");
    // There is no control with the next identifier, so there is nothing to replace.
    EXPECT_FALSE(strip.CreateFromStatic(kID + 1, &form, 0));
}

TEST_F(StripCtrl, AParentsResourceStringBecomesTheTip)
{
    Make(2, GAXStripCtrl::kToolTips);
    strip.SetHoverTime(50);
    // The second, small move happens with the pointer already over the item.
    user.MoveTo(Item(1)).MoveBy(1, 0);
    user.WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASSW) != nullptr; });
    // This is the text of the string resource that Form names in its answer to the tooltip.
    EXPECT_EQ(TextOf(VisibleWindowOfClass(TOOLTIPS_CLASSW)), L"Cover page");
    ASSERT_FALSE(form.tipItems.empty());
    EXPECT_EQ(form.tipItems.back(), strip.GetItem(1));
    EXPECT_EQ(Last(NM_STRIP_HOVER)->nIndex, 1);
}
} // namespace

namespace
{
// Recognises a drag by what is on the screen: the picture's window, and the column where an item's
// colour begins.
class StripDrag : public StripCtrl
{
protected:
    /// The translucent picture that follows the pointer, or null.
    HWND Picture() const
    {
        // Layered windows owned by the strip are passed over. The width check ties the picture to
        // a 40 pixel item, so items of other widths would not be found.
        for (const HWND hWnd : TopLevelWindows())
            if (::IsWindowVisible(hWnd) && (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) &&
                ::GetWindow(hWnd, GW_OWNER) != strip.m_hWnd)
            {
                const RECT rc = ScreenRectOf(hWnd);
                if (rc.right - rc.left == kWidth)
                    return hWnd;
            }
        return nullptr;
    }
    /// Where the strip shows the colour of an item across a client row, or -1.
    int LeftEdgeOf(COLORREF colour) const
    {
        // The method Picture hides the type of the same name in this class, hence the qualified
        // name.
        const Support::Picture shown = CaptureClient(strip);
        // Yields the place as painted, which differs from ItemRect while neighbours are shifted. A
        // colour that is not shown gives an empty rectangle.
        const RECT rc = shown.BoundsOf(colour);
        return rc.right > rc.left ? rc.left : -1;
    }
};

TEST_F(StripDrag, ADropOnTheRightHalfOfTheLastItemMovesItToTheEnd)
{
    Make(4);
    GAXStripCtrlInfo* pMoved = strip.GetItem(0);
    user.Press(Item(0));
    form.heard.clear();
    user.GlideTo(RightHalf(3));
    EXPECT_TRUE(Dragging());
    const HWND hPicture = Picture();
    ASSERT_TRUE(hPicture);
    EXPECT_EQ(CPoint(CentreOf(ScreenRectOf(hPicture))), CPoint(RightHalf(3)));
    EXPECT_EQ(Last(NM_STRIP_BEGINDRAG)->pItem, pMoved);
    EXPECT_EQ(Last(NM_STRIP_DRAGGING)->pItem, pMoved);
    EXPECT_EQ(CPoint(Last(NM_STRIP_DRAGGING)->pt), CPoint(RightHalf(3)));

    form.heard.clear();
    user.Release();
    EXPECT_EQ(
        Told({NM_STRIP_DRAGRELEASE, NM_STRIP_ITEMMOVING, NM_STRIP_ITEMMOVED, NM_STRIP_SELCHANGE, NM_STRIP_CANCELDRAG}),
        (Codes{NM_STRIP_DRAGRELEASE, NM_STRIP_ITEMMOVING, NM_STRIP_ITEMMOVED, NM_STRIP_SELCHANGE,
               NM_STRIP_CANCELDRAG}));
    // NM_STRIP_ITEMMOVING names the place to insert at, counted with the item still in its old
    // position: 4 is behind all four. Taking the item out shifts the rest down, so
    // NM_STRIP_ITEMMOVED reports 3.
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVING)->nIndex, 4);
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVED)->nIndex, 3);
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVED)->pItem, pMoved);
    EXPECT_EQ(strip.GetItem(3), pMoved);
    EXPECT_EQ(strip.GetCurSel(), 3);
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(Picture());
    user.Settle();
    EXPECT_EQ(LeftEdgeOf(ColourOf(0)), ItemRect(3).left);
}

TEST_F(StripDrag, ADragStartsOncePassingASquaredDistanceOfSix)
{
    Make(3);
    // A move of (2, 0) gives 4 and stays a press; (2, 2) gives 8 and (3, 0) gives 9, and both
    // start a drag.
    const struct
    {
        int dx;
        int dy;
        bool bStarts;
    } cases[] = {{2, 0, false}, {0, 2, false}, {2, 2, true}, {3, 0, true}};
    for (const auto& one : cases)
    {
        form.heard.clear();
        user.Press(Item(1)).MoveBy(one.dx, one.dy);
        EXPECT_EQ(Last(NM_STRIP_BEGINDRAG) != nullptr, one.bStarts) << one.dx << ", " << one.dy;
        // Ends the drag before the next case. The pointer is still over item 1, so the order does
        // not change.
        user.Release();
    }
}

TEST_F(StripDrag, ARefusedStartOrTheNoDragStyleLeavesAPlainPress)
{
    Make(3);
    const std::vector<GAXStripCtrlInfo*> before = Order();
    // A nonzero answer refuses the drag. As none began, no NM_STRIP_CANCELDRAG may follow on
    // release.
    form.answers[NM_STRIP_BEGINDRAG] = 1;
    user.Press(Item(0)).GlideTo(RightHalf(2));
    EXPECT_FALSE(Picture());
    user.Release();
    EXPECT_TRUE(Told({NM_STRIP_CANCELDRAG, NM_STRIP_ITEMMOVING}).empty());
    EXPECT_EQ(Order(), before);

    strip.SetStyle(GAXStripCtrl::kNoDrag);
    form.answers.clear();
    form.heard.clear();
    user.Drag(Item(0), RightHalf(2));
    // With this style the parent is not even asked.
    EXPECT_TRUE(Told({NM_STRIP_BEGINDRAG}).empty());
    EXPECT_EQ(Order(), before);
}

TEST_F(StripDrag, DropsNextToItsOwnPlaceMoveNothing)
{
    Make(3);
    const std::vector<GAXStripCtrlInfo*> before = Order();
    // For item 1, the places before it (1) and after it (2) both mean staying put. The right half
    // of item 0 is place 1 as well.
    for (const POINT target : {LeftHalf(1), RightHalf(1), RightHalf(0)})
    {
        user.Press(Item(1)).GlideTo(target);
        form.heard.clear();
        user.Release();
        EXPECT_EQ(Told({NM_STRIP_LBUTTONUP, NM_STRIP_DRAGRELEASE, NM_STRIP_ITEMMOVING, NM_STRIP_CANCELDRAG}),
                  (Codes{NM_STRIP_LBUTTONUP, NM_STRIP_DRAGRELEASE, NM_STRIP_CANCELDRAG}));
        EXPECT_EQ(Order(), before);
    }

    // Released outside the strip: the parent hears of no place.
    user.Press(Item(1)).GlideTo(At(strip, 100, strip.GetClientRect().bottom + 60));
    form.heard.clear();
    user.Release();
    // Here the parent does get NM_STRIP_ITEMMOVING, with index -1, but no NM_STRIP_ITEMMOVED
    // follows.
    EXPECT_EQ(Told({NM_STRIP_ITEMMOVING, NM_STRIP_ITEMMOVED}), (Codes{NM_STRIP_ITEMMOVING}));
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVING)->nIndex, -1);
    EXPECT_EQ(Order(), before);
}

TEST_F(StripDrag, OnlyThePressedItemMovesWhenTheParentRefusedItsSelection)
{
    Make(4);
    strip.SetCurSel(3);
    form.answers[NM_STRIP_SETCURSEL] = 1;
    const std::vector<GAXStripCtrlInfo*> before = Order();
    // Item 0 is pressed while item 3 stays selected. A drop that went by the selection would carry
    // off item 3, which the unchanged order rules out.
    user.Press(Item(0)).GlideTo(RightHalf(1));
    form.heard.clear();
    user.Release();
    EXPECT_TRUE(Told({NM_STRIP_ITEMMOVING, NM_STRIP_ITEMMOVED}).empty());
    EXPECT_EQ(Order(), before);
    EXPECT_EQ(strip.GetCurSel(), 3);
}

TEST_F(StripDrag, ADropOnTheBalconyPutsTheItemAtMostAtTheEnd)
{
    Make(2, 0, 3);
    GAXStripCtrlInfo* pMoved = strip.GetItem(0);
    const CRect target = ItemRect(2, true);
    // Five pixels from the right edge is the right half of the last balcony item, which makes
    // place 3 in the balcony.
    user.Press(Item(0)).GlideTo(At(strip, target.right - 5, target.CenterPoint().y));
    form.heard.clear();
    user.Release();
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVING)->nIndex, 3);
    EXPECT_TRUE(Last(NM_STRIP_ITEMMOVING)->bBalcony);
    // The item stays in the main group. Place 3 is beyond its two items, so the item goes to the
    // end, which is index 1 once it has left index 0.
    EXPECT_EQ(Last(NM_STRIP_ITEMMOVED)->nIndex, 1);
    EXPECT_EQ(strip.GetItem(1), pMoved);
    EXPECT_EQ(strip.GetItemCount(), 2);
    EXPECT_EQ(strip.GetBalconyItemCount(), 3);
}

TEST_F(StripDrag, TheNeighboursOfTheDropPlacePartAndCloseAgain)
{
    Make(4);
    // Places at rest, noted before the drag; the painted positions are compared with them.
    const int nLeft = ItemRect(1).left;
    const int nRight = ItemRect(2).left;
    user.Press(Item(0)).GlideTo(LeftHalf(2));
    // The place lies between items 1 and 2, which move apart by one gap each: from 48 to 40 and
    // from 96 to 104. The shift is animated, so the test waits for it.
    user.WaitUntil([&] { return LeftEdgeOf(ColourOf(1)) == nLeft - kGap && LeftEdgeOf(ColourOf(2)) == nRight + kGap; });
    // While dragging nothing looks selected or hot.
    EXPECT_EQ(static_cast<Swatch*>(strip.GetItem(0))->states.back(), 0u);

    user.GlideTo(RightHalf(2));
    // The place has moved on between items 2 and 3. Item 1 returns to rest, and item 2 changes
    // from a shift to the right to one to the left.
    user.WaitUntil([&] {
        return LeftEdgeOf(ColourOf(1)) == nLeft && LeftEdgeOf(ColourOf(2)) == nRight - kGap &&
               LeftEdgeOf(ColourOf(3)) == ItemRect(3).left + kGap;
    });
    // Ends the drag without a drop, so the later release finds nothing to move.
    strip.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(Dragging());
    user.Release();
    user.WaitUntil([&] { return LeftEdgeOf(ColourOf(2)) == nRight && LeftEdgeOf(ColourOf(3)) == ItemRect(3).left; });
}

TEST_F(StripDrag, DraggingPastTheRightEdgeScrollsAndTheItemLandsInTheGap)
{
    Make(20);
    GAXStripCtrlInfo* pMoved = strip.GetItem(1);
    const CRect client = strip.GetClientRect();
    user.Press(Item(1)).GlideTo(At(strip, client.right + 20, client.CenterPoint().y));
    // The pointer trembles by one pixel but stays beyond the edge, and these moves keep the strip
    // scrolling, by at least one line each.
    for (int nStep = 0; nStep < 6; ++nStep)
        user.MoveBy(nStep % 2 ? 1 : -1, 0);
    const int nScrolled = strip.GetScrollPos(SB_HORZ);
    EXPECT_GE(nScrolled, 6 * GAXStripCtrl::kLineScroll);
    EXPECT_TRUE(Picture());

    int nTarget = 0;
    // Looks for the first item starting at least 100 pixels into the view, well away from the
    // scrolling edges.
    while (ItemRect(nTarget).left < 100)
        ++nTarget;
    user.GlideTo(LeftHalf(nTarget));
    EXPECT_EQ(strip.GetScrollPos(SB_HORZ), nScrolled);
    user.Release();
    // The insertion place is nTarget, but the item came from index 1, before it, so everything in
    // between moves down by one.
    EXPECT_EQ(strip.GetItem(nTarget - 1), pMoved);
    EXPECT_EQ(strip.GetCurSel(), nTarget - 1);

    user.Press(Item(nTarget - 1)).GlideTo(At(strip, -20, client.CenterPoint().y)).MoveBy(-1, 0).MoveBy(1, 0);
    EXPECT_LT(strip.GetScrollPos(SB_HORZ), nScrolled);
    user.Release();
}

TEST_F(StripDrag, CtrlDuringADragTellsTheParent)
{
    Make(3);
    user.Press(Item(0)).GlideTo(RightHalf(1));
    form.heard.clear();
    user.KeyDown(VK_CONTROL);
    // The unfiltered list shows that the key alone brings exactly one NM_STRIP_DRAGGING, without a
    // mouse move. Letting go of it brings another.
    EXPECT_EQ(Told(), (Codes{NM_STRIP_DRAGGING}));
    user.KeyUp(VK_CONTROL);
    EXPECT_EQ(Told(), (Codes{NM_STRIP_DRAGGING, NM_STRIP_DRAGGING}));
    user.Release();
}

TEST_F(StripDrag, DeletingTheDraggedItemOrANeighbourEndsNothingBadly)
{
    Make(4);
    GAXStripCtrlInfo* pDragged = strip.GetItem(0);
    // The short wait lets the neighbours begin to part, so that the deletions strike items which
    // are being shifted.
    user.Press(Item(0)).GlideTo(LeftHalf(2)).Linger(std::chrono::milliseconds(30));
    // The higher index goes first, so that 1 still names the other neighbour.
    strip.DeleteItem(2);
    strip.DeleteItem(1);
    user.MoveBy(3, 0).Linger(std::chrono::milliseconds(30));
    EXPECT_TRUE(Dragging());

    form.heard.clear();
    strip.DeleteItem(0);
    EXPECT_EQ(Told({NM_STRIP_CANCELDRAG}), (Codes{NM_STRIP_CANCELDRAG}));
    // The dragged item is deleted by now; its address is just compared.
    EXPECT_EQ(Last(NM_STRIP_CANCELDRAG)->pItem, pDragged);
    EXPECT_FALSE(Dragging());
    EXPECT_FALSE(Picture());
    user.MoveBy(10, 0).Release();
    EXPECT_EQ(strip.GetItemCount(), 1);
}

TEST_F(StripDrag, AStripThatGoesDuringADragTakesThePictureWithIt)
{
    Make(3);
    GAXStripCtrlInfo* pDragged = strip.GetItem(0);
    user.Press(Item(0)).GlideTo(RightHalf(1));
    ASSERT_TRUE(Picture());
    form.heard.clear();
    strip.DestroyWindow();
    EXPECT_FALSE(Picture());
    // The unfiltered list also shows that no NM_STRIP_DELETEITEM is sent when the window goes.
    ASSERT_EQ(Told(), (Codes{NM_STRIP_CANCELDRAG}));
    EXPECT_EQ(Last(NM_STRIP_CANCELDRAG)->pItem, pDragged);
    // The strip is gone, but the simulated button is still down and would otherwise stay pressed.
    user.Release();
}

TEST_F(StripDrag, AHostsOwnDragShowsTheGapToo)
{
    Make(4);
    const int nRight = ItemRect(2).left;
    const int nNext = ItemRect(3).left;
    // Takes a client point, here in the left half of item 2, and needs neither a pressed button
    // nor a drag of the strip's own.
    strip.AnimateDropPosition(ItemRect(2).CenterPoint() - CSize(kWidth / 4, 0));
    user.WaitUntil([&] { return LeftEdgeOf(ColourOf(2)) == nRight + kGap; });

    // The former neighbours close up as the place moves on.
    strip.AnimateDropPosition(ItemRect(3).CenterPoint() - CSize(kWidth / 4, 0));
    // Item 2 swings from one gap right of its place to one gap left, because it is now the left
    // neighbour; item 3 takes over as the right one.
    user.WaitUntil([&] { return LeftEdgeOf(ColourOf(2)) == nRight - kGap && LeftEdgeOf(ColourOf(3)) == nNext + kGap; });
    strip.StopAnimateDropPosition();
    user.WaitUntil([&] { return LeftEdgeOf(ColourOf(2)) == nRight && LeftEdgeOf(ColourOf(3)) == nNext; });
}
} // namespace
