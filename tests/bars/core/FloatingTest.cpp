/*
 * Checks how a docked bar becomes a floating one and back, by mouse and by call, and what its
 * floating frame does meanwhile. Each test starts with one bar of 180 by 90 docked at the top;
 * dragging its gripper onto the pane floats it, and a double click docks it. The last two tests
 * cover the list of bars that all frames share and the DDE commands that a floating frame
 * receives.
 */
#include "BarFixture.h"

#include <OrvelFramework/App.h>

#include <dde.h>

namespace
{
class FloatingBars : public BarTest
{
protected:
    void SetUp() override { DockRow(AFX_IDW_DOCKBAR_TOP, {&bar}); }
    GAXMiniDockFrameWnd* Floating() const { return dynamic_cast<GAXMiniDockFrameWnd*>(bar.GetParentFrame()); }

    // Made while the fixture is constructed, as BarTest has opened the frame by then.
    OpenBar& bar = NewBar({180, 90}, L"Layers");
};

TEST_F(FloatingBars, ABarIsDraggedOutResizedAndSentBack)
{
    user.Drag(bar.Gripper(), pFrame->pane);
    ASSERT_TRUE(Floating());
    EXPECT_EQ(Floating()->GetChildGAXControlBar(), &bar);
    EXPECT_EQ(TextOf(*Floating()), L"Layers");
    EXPECT_EQ(bar.GetClientRect(), CRect(0, 0, 180, 90));
    EXPECT_EQ(bar.m_dwSCBStyle & SCBS_EDGEALL, 0u);

    const CRect rcFrame = Floating()->GetWindowRect();
    // Two pixels inside the right border is on the sizing edge, and 180 + 40 makes the width 220.
    user.Press({rcFrame.right - 2, rcFrame.CenterPoint().y}).MoveBy(40, 0).Release();
    EXPECT_EQ(bar.Size(), CSize(220, 90));

    bar.SetTitle(L"Brushes");
    EXPECT_EQ(TextOf(*Floating()), L"Brushes");
    user.DoubleClick(CaptionOf(*Floating()));
    EXPECT_TRUE(bar.IsHorzDocked());
    EXPECT_EQ(VisibleWindowTitled(L"Brushes"), nullptr);
}

TEST_F(FloatingBars, WithoutFloatingABarOnlyEverDocks)
{
    bar.EnableFloating(FALSE);
    user.Drag(bar.Gripper(), pFrame->pane).DoubleClick(bar);
    EXPECT_TRUE(bar.IsDocked());

    bar.FloatControlBar(pFrame, CPoint(800, 300), CBRS_ALIGN_LEFT);
    // The call asked for the left, but the bar keeps its alignment to the top.
    EXPECT_EQ(bar.m_dwStyle & CBRS_ALIGN_ANY, CBRS_ALIGN_TOP);
    user.Settle().DoubleClick(bar);
    EXPECT_TRUE(bar.IsDocked());
}

TEST_F(FloatingBars, TheFrameMovesHidesAndShowsWithoutBeingReplaced)
{
    bar.FloatControlBar(pFrame, CPoint(800, 300));
    const HWND hFrame = *Floating();
    bar.FloatControlBar(pFrame, CPoint(820, 400));
    // Asks the first handle, so this holds only if the second call moved that frame instead of
    // making another.
    EXPECT_EQ(CRect(ScreenRectOf(hFrame)).TopLeft(), CPoint(820, 400));

    bar.m_szFloat = CSize(150, 120);
    Floating()->RecalcLayout(CPoint(700, 100));
    EXPECT_EQ(CRect(ScreenRectOf(hFrame)).TopLeft(), CPoint(700, 100));
    EXPECT_EQ(Floating()->GetClientRect().Size(), CSize(150, 120));

    // With the style gone, the frame keeps the size it is given and the bar is fitted to it.
    Floating()->ModifyStyle(FWS_SNAPTOBARS, 0);
    Floating()->MoveWindow(700, 100, 300, 200);
    Floating()->ResizeChildBars();
    EXPECT_EQ(bar.Size(), Floating()->GetClientRect().Size());

    ::SendMessage(hFrame, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(::IsWindowVisible(hFrame));
    bar.ShowControlBar(TRUE, FALSE);
    EXPECT_TRUE(::IsWindowVisible(hFrame));
}

TEST_F(FloatingBars, NoBarOutlivesItsWindowOnTheListOfSizingBars)
{
    NewBar({50, 50}).FloatControlBar(pFrame, CPoint(800, 300));
    NewBar({50, 50});
    // The fixture's bar and the two new ones have the numbers 100 to 102.
    EXPECT_EQ(GAXControlBar::GetUniqueBarID(pFrame, kFirstID), kFirstID + 3);
    bars.pop_back();
    EXPECT_EQ(OpenBar::m_arrBars.GetSize(), 2);
    std::exchange(pFrame, nullptr)->DestroyWindow();
    // The bar objects are still in the vector; the end of their windows takes them off the list.
    EXPECT_EQ(OpenBar::m_arrBars.GetSize(), 0);
}

TEST_F(FloatingBars, ADdeCommandIsAcknowledgedAndCutShort)
{
    struct App : CWinApp
    {
        BOOL OnDDECommand(LPWSTR pszCommand) override { return command = pszCommand, TRUE; }
        std::wstring command;
    } app;
    bar.FloatControlBar(pFrame, CPoint(800, 300));
    const MessageLog log(pFrame->pane);

    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, 600 * sizeof(wchar_t));
    // There is no terminator among these 600 characters, and the application is to get the first
    // 520.
    std::fill_n(static_cast<wchar_t*>(::GlobalLock(hBlock)), 600, L'x');
    ::GlobalUnlock(hBlock);
    Floating()->SendMessage(WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(pFrame->pane.m_hWnd),
                            reinterpret_cast<LPARAM>(hBlock));
    user.Settle();
    EXPECT_EQ(app.command, std::wstring(520, L'x'));
    // The acknowledgement goes to the window that wParam named as the sender, here the pane.
    EXPECT_EQ(log.Count(WM_DDE_ACK), 1);
    ::GlobalFree(hBlock);
}
} // namespace
