/*
 * Checks how a docked control bar draws itself and where its margins, gripper and edges lie. The
 * fixture docks one bar in the top row before each test. A test then has a drawing method paint
 * into a 100 by 40 picture, or captures a real window, and compares single pixels, colour counts
 * and bounding boxes. Styles set below the "toolbar" style class decide what the drawing methods
 * use.
 */
#include "BarFixture.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/foundation/GAXThemeManager.h>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

class BarLook : public BarTest
{
protected:
    void SetUp() override { DockRow(AFX_IDW_DOCKBAR_TOP, {&bar}); }
    // The theme manager is a single instance, so what it cached while a test had visual styles
    // switched off would otherwise carry over into the next test.
    void TearDown() override { GAXThemeManager::Instance().DeleteCache(); }

    Picture Drawn(auto draw, auto argument)
    {
        return Picture::Drawn(100, 40, [&](HDC hDC) { (bar.*draw)(CDC::FromHandle(hDC), argument); });
    }

    OpenBar& bar = NewBar({100, 40});
    const CRect whole{0, 0, 100, 40};
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    KTStyleClass& style = KTStyleClass::GetInstance()["toolbar"];
};

TEST_F(BarLook, MarginsGripperAndEdgesLieOutsideTheClientArea)
{
    // Left and top hold how far the window reaches out before the client area, right and bottom
    // how far it reaches out after it.
    const auto margins = [](const OpenBar& of) {
        const CRect rcWindow = WindowRectIn(of, of);
        const CRect rcClient = of.GetClientRect();
        return CRect(-rcWindow.TopLeft(), CPoint(rcWindow.BottomRight() - rcClient.BottomRight()));
    };
    EXPECT_EQ(margins(bar), CRect(15, 5, 5, 5));
    EXPECT_EQ(bar.m_biHide.m_ptOrg, CPoint(4, 4));
    const Picture picture = CaptureWindow(bar);
    EXPECT_EQ(picture.At(8, 25), shadow);
    EXPECT_EQ(picture.At(11, 25), shadow);
    EXPECT_EQ(picture.At(50, 39), shadow);

    OpenBar& middle = NewBar({100, 60});
    middle.m_dwSCBStyle |= SCBS_SHOWEDGES;
    DockRow(AFX_IDW_DOCKBAR_TOP, {&NewBar({100, 60}), &middle, &NewBar({100, 60})});
    // Measured against 15, 5, 5, 5, the edges add 5 pixels on the left, right and bottom. The top
    // has no edge, so asking for HTTOP fails below.
    EXPECT_EQ(margins(middle), CRect(20, 5, 10, 10));
    CRect rcEdge;
    EXPECT_TRUE(middle.GetEdgeRect(whole, HTRIGHT, rcEdge));
    EXPECT_EQ(rcEdge, CRect(94, 6, 99, 34));
    EXPECT_FALSE(middle.GetEdgeRect(whole, HTTOP, rcEdge));

    DockRow(AFX_IDW_DOCKBAR_LEFT, {&bar});
    EXPECT_EQ(margins(bar), CRect(5, 15, 5, 5));
    EXPECT_EQ(bar.m_biHide.m_ptOrg, CPoint(84, 4));

    const ExpectedReports reports(Report::Contract);
    EXPECT_TRUE(bar.GetEdgeRect(whole, HTCAPTION, rcEdge));
    EXPECT_EQ(OpenBar::GetEdgeHTCode(4), 0u);
    EXPECT_EQ(reports.Count(), 2);
}

TEST_F(BarLook, TheBackgroundIsSkinnedOrRunsFromLightToDark)
{
    const Picture gradient = Drawn(&GAXControlBar::DrawBackground, whole);
    DWORD light = 0, dark = 0;
    GAXControlBar::GetFillColours(light, dark);
    EXPECT_GT(GetGValue(light), GetGValue(dark));
    EXPECT_NEAR(GetGValue(gradient.At(99, 0)), GetGValue(light), 2);
    EXPECT_NEAR(GetGValue(gradient.At(0, 39)), GetGValue(dark), 2);

    style.SetBackgroundColour(kRed);
    CWnd child;
    child.Create(L"STATIC", L"", 0, CRect(10, 20, 30, 30), &bar, 1);
    const Picture behind =
        Picture::Drawn(100, 40, [&](HDC hDC) { bar.DrawControlBackground(&child, CDC::FromHandle(hDC)); });
    // The child sees the bar's background shifted by its own origin. The bar is 40 high with
    // margins of 5 above and below, so 30 - 20 = 10 rows remain under the child's top.
    EXPECT_EQ(CRect(behind.BoundsOf(kRed)), CRect(0, 0, 100, 10));
}

TEST_F(BarLook, EndsTakeTheMostSpecificStyleOrElseAreDrawnAsCaps)
{
    const Picture caps = Drawn(&GAXControlBar::DrawEnds, whole);
    EXPECT_EQ(caps.Count(shadow), 2 * 40);
    for (const CPoint pt : {CPoint(0, 1), CPoint(1, 0), CPoint(1, 39), CPoint(97, 38), CPoint(96, 0)})
        EXPECT_EQ(caps.At(pt), shadow);

    style["ends"]["horizontal"].SetBackgroundColour(kRed);
    style["ends"]["horizontal"]["40pix"].SetBackgroundColour(kBlue);
    // The height of the bar picks the style: 40 pixels match "40pix", while 30 has no entry of its
    // own and falls back to "horizontal".
    EXPECT_EQ(Drawn(&GAXControlBar::DrawEnds, whole).At(50, 20), kBlue);
    EXPECT_EQ(Drawn(&GAXControlBar::DrawEnds, CRect(0, 0, 100, 30)).At(50, 20), kRed);
}

TEST_F(BarLook, TheDrawnGripperIsThemedOrDottedAndOnlyOnABarThatMoves)
{
    const Picture themed = Drawn(&GAXControlBar::DrawGripper, CPoint(20, 0));
    SetVisualStyles(false);
    GAXThemeManager::Instance().DeleteCache();
    const Picture dotted = Drawn(&GAXControlBar::DrawGripper, CPoint(20, 0));
    EXPECT_NE(themed, dotted);
    // Nine dots of 2 by 2 pixels, one every 4 pixels, reach from 2 to 2 + 8 * 4 + 2 = 36.
    EXPECT_EQ(dotted.Count(shadow), 9 * 4);
    EXPECT_EQ(CRect(dotted.BoundsOf(shadow)), CRect(23, 2, 25, 36));

    bar.EnableFloating(FALSE);
    EXPECT_EQ(Drawn(&GAXControlBar::DrawGripper, CPoint(20, 0)).Count(kWhite), 100 * 40);
}

TEST_F(BarLook, ADockBarIsSkinnedInsideAndAlongItsTop)
{
    style["right"].SetBackgroundColour(kRed);
    style["outer"].SetBackgroundColour(kBlue);
    CDockBar& dockBar = *bar.m_pDockBar;
    bar.ShowWindow(SW_HIDE);
    dockBar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    const Picture picture = CaptureWindow(dockBar);
    EXPECT_EQ(CRect(picture.BoundsOf(kBlue)), CRect(0, 0, 600, 2));
    EXPECT_EQ(CRect(picture.BoundsOf(kRed)), CRect(0, 2, 600, 42));
}
} // namespace
