#include "TabsTestIds.h"

#include <support/Support.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/bars/tabs/GAXFolderTabCtrl.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace
{
constexpr UINT kFolderID = 41;

class FolderTabs : public UiTest
{
protected:
    void Open(int nWidth, DWORD dwTabStyle = 0)
    {
        ASSERT_TRUE(folder.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + nWidth, 10 + h), CWnd::FromHandle(host),
                                  kFolderID, dwTabStyle));
        ASSERT_TRUE(folder.Load(IDS_FOLDER_TABS));
    }

    int TextWidth(int nIndex, CSize fontSize = CSize(7, 10))
    {
        CClientDC dc(&folder);
        LOGFONTW font;
        KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, fontSize.cy, fontSize.cx, 100);
        CFont normal;
        normal.CreateFontIndirect(&font);
        const ScopedSelect select(dc, normal);
        CRect rect;
        dc.DrawText(folder.GetItem(nIndex)->GetText(), rect, DT_CALCRECT);
        return rect.Width();
    }

    const int h = ::GetSystemMetrics(SM_CYHSCROLL);
    HostWindow host;
    GAXFolderTabCtrl folder;
};

TEST_F(FolderTabs, TabsAreTheirTextAndThirtySixWideAndOverlapByTwelve)
{
    Open(400);
    ASSERT_EQ(folder.GetItemCount(), 3);
    int x = 0;
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_EQ(folder.GetItem(n)->GetRect(), CRect(x, 0, x + TextWidth(n) + 36, h)) << n;
        x += TextWidth(n) + 36 - 12;
    }
    EXPECT_EQ(folder.GetDesiredWidth(), folder.GetItem(2)->GetRect().right);
    EXPECT_EQ(folder.GetDesiredHeight(), h);
    EXPECT_EQ(folder.GetItem(3), nullptr);
    EXPECT_EQ(folder.RemoveItem(3), 0);
    EXPECT_EQ(folder.SelectItem(3), -1);
    EXPECT_EQ(folder.HitTest(CPoint(-2, 2)), -1);
    EXPECT_EQ(folder.Load(28099), 0);
    EXPECT_EQ(folder.GetItemCount(), 3);
}

const AfterEveryTest readTheScreen([] { GAXUtil::SetScreenDpi(0); });

TEST_F(FolderTabs, AtOneAndAHalfTimesTheResolutionTheFontTheMarginsAndTheOverlapGrowAsMuch)
{
    GAXUtil::SetScreenDpi(144);
    Open(600);
    int x = 0;
    for (int n = 0; n < 3; ++n)
    {
        const int nWidth = TextWidth(n, CSize(11, 15)) + 54;
        EXPECT_EQ(folder.GetItem(n)->GetRect(), CRect(x, 0, x + nWidth, h)) << n;
        x += nWidth - 18;
    }
    // The bottom edge lies 12 pixels in at the left.
    const CRect first = folder.GetItem(0)->GetRect();
    EXPECT_EQ(folder.HitTest(CPoint(first.left + 10, h - 2)), -1);
    EXPECT_EQ(folder.HitTest(CPoint(first.left + 14, h - 2)), 0);
}

TEST_F(FolderTabs, OnlyAClickOnAnotherTabTellsTheParent)
{
    Open(400);
    const MessageLog log(host);
    const CRect rcFirst = folder.GetItem(0)->GetRect();
    user.Click(At(folder, rcFirst.CenterPoint()));
    user.Click(At(folder, rcFirst.right - 6, h - 1)); // between the slants of two tabs
    EXPECT_TRUE(log.Notifications().empty());

    user.Click(At(folder, folder.GetItem(2)->GetRect()));
    EXPECT_THAT(log.Notifications(), testing::ElementsAre(Notice(kFolderID, NM_FOLDERTAB_SELCHANGE)));
    EXPECT_EQ(folder.GetSelectedItem(), 2);
}

TEST_F(FolderTabs, TheFrameIsBrokenUnderTheSelectedTab)
{
    for (const DWORD dwStyle : {DWORD(0), GAXFolderTabCtrl::FTS_FULLBORDER})
    {
        Open(400, dwStyle);
        folder.SelectItem(1);
        const Picture picture = CaptureClient(folder);
        const CRect S = folder.GetItem(1)->GetRect();
        EXPECT_EQ(picture.At(S.CenterPoint().x, 0), ::GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(picture.At(390, 0), RGB(0, 0, 0));
        EXPECT_EQ(picture.At(390, h - 1) == RGB(0, 0, 0), dwStyle != 0) << dwStyle;
        folder.DestroyWindow();
        while (folder.GetItemCount())
            folder.RemoveItem(0);
    }
}

TEST_F(FolderTabs, TabsBeyondTheRightEdgeAreLeftOut)
{
    Open(400);
    const CRect rcFirst = folder.GetItem(0)->GetRect();
    folder.MoveWindow(10, 10, rcFirst.right + 4, h);
    const Picture picture = CaptureClient(folder);
    for (int y = 1; y < h; ++y)
        for (int x = rcFirst.right; x < rcFirst.right + 4; ++x)
            EXPECT_EQ(picture.At(x, y), ::GetSysColor(COLOR_BTNFACE)) << x << "," << y;
}
} // namespace

namespace
{
TEST_F(FolderTabs, AStaticOfADialogMakesWayForTheTabs)
{
    const HWND hStatic = host.Add(L"STATIC", L"", SS_LEFT, CRect(20, 30, 320, 80), 77);
    ASSERT_TRUE(folder.CreateFromStatic(77, CWnd::FromHandle(host)));
    EXPECT_FALSE(::IsWindow(hStatic));
    CRect rect = folder.GetWindowRect();
    ::MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect, CRect(20, 30, 320, 30 + h));
    EXPECT_EQ(folder.GetDlgCtrlID(), 77);

    GAXFolderTabCtrl another;
    EXPECT_EQ(another.CreateFromStatic(78, CWnd::FromHandle(host)), 0);
}
} // namespace
