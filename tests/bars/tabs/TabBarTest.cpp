#include <support/Support.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/bars/tabs/GAXTabBar.h>

using testing::ElementsAre;
using testing::EndsWith;

namespace
{
constexpr UINT kBarID = 40;

class OpenTabBar : public GAXTabBar
{
public:
    using GAXTabBar::FormatText;
    using GAXTabBar::HitTest;
};

class TabBar : public UiTest
{
protected:
    void Open(int nPosition, CRect rect = CRect(0, 0, 200, 40))
    {
        bar.Create(WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(host), kBarID, KTGuiFont::Instance(), nPosition);
    }

    CRect RectOf(int nIndex) const
    {
        CRect rect;
        bar.GetItemRect(nIndex, rect);
        return rect;
    }

    HostWindow host;
    OpenTabBar bar;
};

TEST_F(TabBar, TabsTooLongForTheRowShareItEqually)
{
    Open(GAXTabBar::PosTop);
    for (const LPCWSTR pszText :
         {L"A rather long first title", L"A second, longer title", L"The third and longest one"})
        bar.InsertItem(pszText, -1, 0, false);
    ASSERT_GT(bar.GetItemSize(0).cx + bar.GetItemSize(1).cx + bar.GetItemSize(2).cx, 192);

    // 200 less 3 gaps and the inset of 5 leaves 192, a share of 64 each.
    const int nThickness = bar.GetItemSize(0).cy;
    EXPECT_EQ(RectOf(0), CRect(5, 0, 69, nThickness));
    EXPECT_EQ(RectOf(1), CRect(70, 0, 134, nThickness));
    EXPECT_EQ(RectOf(2), CRect(135, 0, 199, nThickness));
}

TEST_F(TabBar, ShortTabsKeepTheirLengthAndStackUpwardOnTheLeft)
{
    Open(GAXTabBar::PosLeft, CRect(0, 0, 40, 300));
    bar.InsertItem(L"Ink", -1, 0, false);
    bar.InsertItem(L"Paper", -1, 0, false);
    const CSize first = bar.GetItemSize(0), second = bar.GetItemSize(1);
    EXPECT_EQ(RectOf(0), CRect(0, 295 - first.cx, first.cy, 295));
    EXPECT_EQ(RectOf(1), CRect(0, 295 - first.cx - second.cx, second.cy, 295 - first.cx));

    // The same tabs along the top, with a pixel between them.
    bar.SetPos(GAXTabBar::PosTop);
    bar.MoveWindow(0, 0, 300, 40);
    EXPECT_EQ(RectOf(0).left, 5);
    EXPECT_EQ(RectOf(1).left, RectOf(0).right + 1);
}

TEST_F(TabBar, OnTheRightAndAtTheBottomTheTabsStandOutsideThePage)
{
    struct Case
    {
        int nPosition;
        CRect rcBar;
    };
    for (const auto& [nPosition, rcBar] :
         {Case{GAXTabBar::PosBottom, CRect(0, 0, 300, 40)}, Case{GAXTabBar::PosRight, CRect(0, 0, 40, 300)}})
    {
        Open(nPosition, rcBar);
        bar.InsertItem(L"Ink", -1, 0, false);
        bar.InsertItem(L"Paper", -1, 0, false);
        const CSize first = bar.GetItemSize(0), second = bar.GetItemSize(1);
        if (nPosition == GAXTabBar::PosBottom)
        {
            // The page loses the band and one pixel more; the row starts 5 in, with a pixel between tabs.
            const int y = 40 - first.cy - 1;
            EXPECT_EQ(RectOf(0), CRect(5, y, 5 + first.cx, y + first.cy));
            EXPECT_EQ(RectOf(1), CRect(6 + first.cx, y, 6 + first.cx + second.cx, y + second.cy));
        }
        else
        {
            const int x = 40 - first.cy - 1;
            EXPECT_EQ(RectOf(0), CRect(x, 5, x + first.cy, 5 + first.cx));
            EXPECT_EQ(RectOf(1), CRect(x, 6 + first.cx, x + second.cy, 6 + first.cx + second.cx));
        }
        bar.DestroyWindow();
    }
}

TEST_F(TabBar, AnImageWidensItsTabAndStandsAtItsStart)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    CImageList images;
    images.Create(12, 12, ILC_COLOR24, 1, 0);
    CBitmap image;
    {
        CClientDC screen(nullptr);
        image.CreateCompatibleBitmap(&screen, 12, 12);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        const ScopedSelect select(dc, image);
        dc.FillSolidRect(0, 0, 12, 12, kRed);
    }
    images.Add(&image, static_cast<const CBitmap*>(nullptr));

    Open(GAXTabBar::PosTop, CRect(0, 0, 300, 40));
    bar.InsertItem(L"Ink", -1, 0, false);
    bar.SetImageList(&images);
    bar.InsertItem(L"Ink", 0, 0, false);
    EXPECT_EQ(bar.GetItemSize(1).cx, bar.GetItemSize(0).cx + 12 + 5);

    // The new tab shows without being asked for, its image 5 in from its start.
    const Picture picture = CaptureClient(bar);
    const CRect rcTab = RectOf(1);
    EXPECT_EQ(picture.At(rcTab.left + 5, rcTab.CenterPoint().y), kRed);
    EXPECT_EQ(picture.At(rcTab.left + 5 + 11, rcTab.CenterPoint().y), kRed);
    EXPECT_NE(picture.At(rcTab.left + 5 + 12, rcTab.CenterPoint().y), kRed);
    bar.DestroyWindow();
}

TEST_F(TabBar, SortedTabsGoAfterThoseWithEqualData)
{
    Open(GAXTabBar::PosTop, CRect(0, 0, 600, 40));
    for (const long lData : {1, 5, 9})
        bar.InsertItem(L"Page", -1, lData, true);
    EXPECT_EQ(bar.InsertItem(L"New", -1, 5, true), 2);
    EXPECT_EQ(bar.GetItemText(2), L"New");
    EXPECT_EQ(bar.InsertItem(L"Last", -1, 20, true), 4);
    EXPECT_EQ(bar.InsertItem(L"Unsorted", -1, 0, false), 5);
}

TEST_F(TabBar, AClickOnAnotherTabAsksThenTells)
{
    Open(GAXTabBar::PosTop, CRect(0, 0, 400, 40));
    bar.InsertItem(L"Layers", -1, 0, false);
    bar.InsertItem(L"Paths", -1, 0, false);
    bar.SetCurSel(0);
    const MessageLog log(host);

    user.Click(At(bar, RectOf(0)));
    EXPECT_TRUE(log.Commands().empty());

    user.Click(At(bar, RectOf(1)));
    EXPECT_THAT(log.Commands(),
                ElementsAre(Notice(kBarID, GAXTabBar::kSelChanging), Notice(kBarID, GAXTabBar::kSelChanged)));
    EXPECT_EQ(bar.GetCurSel(), 1);
}

TEST_F(TabBar, HidingTheSelectedTabSelectsTheFirstShownOne)
{
    Open(GAXTabBar::PosTop, CRect(0, 0, 400, 40));
    for (const LPCWSTR pszText : {L"One", L"Two", L"Three"})
        bar.InsertItem(pszText, -1, 0, false);
    bar.SetCurSel(2);
    bar.SetItemHidden(0, true);
    const MessageLog log(host);

    bar.SetItemHidden(2, true);
    EXPECT_THAT(log.Commands(),
                ElementsAre(Notice(kBarID, GAXTabBar::kSelChanging), Notice(kBarID, GAXTabBar::kSelChanged)));
    EXPECT_EQ(bar.GetCurSel(), 1);
    EXPECT_EQ(RectOf(1).left, 5);
    EXPECT_EQ(bar.HitTest(RectOf(0).CenterPoint()), 1); // the hidden tab keeps its place but takes no clicks

    bar.SetItemHidden(1, true);
    EXPECT_EQ(bar.GetCurSel(), -1);
}

TEST_F(TabBar, ATextThatDoesNotFitEndsInAnEllipsis)
{
    Open(GAXTabBar::PosTop);
    CClientDC dc(&bar);
    const ScopedSelect font(dc, KTGuiFont::Instance());
    const CString strShort = bar.FormatText(dc, L"Layers and their masks", 60);
    EXPECT_THAT(std::wstring(strShort), EndsWith(L"... "));
    EXPECT_LT(dc.GetTextExtent(strShort).cx, 60);
    EXPECT_EQ(bar.FormatText(dc, L"Ink", 60), L"Ink");
}

TEST_F(TabBar, IndexesOutOfRangeAreHarmless)
{
    Open(GAXTabBar::PosTop);
    const Picture empty = CaptureClient(bar);
    bar.SetCurSel(3);
    bar.SetItemHidden(3, true);
    bar.SetItemData(-1, 7);
    EXPECT_EQ(bar.GetItem(0), nullptr);
    EXPECT_EQ(bar.GetItemData(0), 0);
    EXPECT_FALSE(bar.IsItemHidden(0));
    EXPECT_EQ(bar.GetItemText(5), L"");
    EXPECT_TRUE(RectOf(0).IsRectNull());
    EXPECT_EQ(bar.GetItemSize(0), CSize());
    EXPECT_EQ(bar.GetCurSel(), -1);
    // Without tabs there is no band: the frame goes round the whole window.
    EXPECT_EQ(empty.At(0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT));

    bar.InsertItem(L"Only", -1, 0, false);
    bar.SetCurSel(0);
    bar.DestroyWindow();
    EXPECT_EQ(bar.GetItemCount(), 0);
    EXPECT_EQ(bar.GetCurSel(), -1);
}

TEST_F(TabBar, TheTipOfATabIsItsWholeText)
{
    Open(GAXTabBar::PosTop, CRect(0, 0, 120, 40));
    bar.InsertItem(L"A title much too long for the bar", -1, 0, false);
    TOOLINFO info{sizeof info};
    EXPECT_EQ(bar.OnToolHitTest(RectOf(0).CenterPoint(), &info), 0);
    EXPECT_STREQ(info.lpszText, L"A title much too long for the bar");
    EXPECT_EQ(info.uId, kBarID);
    EXPECT_EQ(CRect(info.rect), RectOf(0));
    free(info.lpszText);
    EXPECT_EQ(bar.OnToolHitTest(CPoint(100, 38), &info), -1);
}
} // namespace
