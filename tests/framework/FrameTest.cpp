/*
 * Drives real frame windows and palettes with simulated mouse and keyboard input and checks what a
 * user would see. The three aliases name one fixture, so the tests are grouped by subject but
 * share its application object, main frame and input driver. Most effects appear only once
 * messages and idle work have run, which is why tests settle the input before they look. TopBar
 * stands in for a toolbar where layouts matter, and LooksActive judges a caption by its pixels.
 */
#include "ApplicationFixture.h"

#include <OrvelFramework/Dialog.h>

namespace
{
using Application = ApplicationTest;
using Frame = ApplicationTest;
using MiniFrame = ApplicationTest;

// Compares pixel counts in the top strip, as high as a small caption, so it serves frames and
// palettes alike. A tie, such as no caption colour at all, counts as inactive.
bool LooksActive(HWND hWnd)
{
    const Picture picture = CaptureWindow(hWnd);
    const Picture caption = picture.Cropped({0, 0, picture.Width(), GetSystemMetrics(SM_CYSMCAPTION)});
    return caption.Count(GetSysColor(COLOR_ACTIVECAPTION)) > caption.Count(GetSysColor(COLOR_INACTIVECAPTION));
}

/// A bar along the top that counts the layouts.
class TopBar : public CWnd
{
public:
    static constexpr int WIDTH = 30;
    int nHeight = 20;
    int nLayouts = 0;

private:
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        ++nLayouts;
        // Takes the bar's share off the rectangle that is left for the others. With a border of 2
        // on top and a height of 20, the pane starts at 22.
        pLayout->rect.top += nHeight;
        pLayout->sizeTotal = {WIDTH, nHeight};
        GetParentFrame()->RecalcLayout(); // must not start a layout inside this one
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TopBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, &TopBar::OnSizeParent)
END_MESSAGE_MAP()

TEST_F(Application, RunsUntilTheMainWindowCloses)
{
    app.m_pMainWnd = pFrame;
    const auto exitCode = user.Start([] { return AfxWinMain(); });

    (new CFrameWnd)->Create(nullptr, L"Other", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50));
    // Closing a frame that is not the main window must not end the run.
    SendMessageW(VisibleWindowTitled(L"Other"), WM_CLOSE, 0, 0);
    pFrame->SetForegroundWindow();
    // A close procedure that answers FALSE vetoes the closing, so the loop must still be running
    // after Exit.
    pFrame->m_lpfnCloseProc = [](CFrameWnd*) CALLBACK { return FALSE; };
    user.Choose({L"View", L"Exit"});
    ASSERT_FALSE(exitCode.IsDone());

    pFrame->m_lpfnCloseProc = nullptr;
    user.Choose({L"View", L"Exit"}).WaitUntil([&] { return exitCode.IsDone(); });
    EXPECT_EQ(exitCode.Value(), 0);
    EXPECT_FALSE(frameWatch.IsAlive());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(Application, FindsTheStockResources)
{
    EXPECT_NE(app.LoadCursor(AFX_IDC_HSPLITBAR), nullptr);
    AfxMessageBox(AFX_IDS_HIDE);
    EXPECT_THAT(app.prompts, testing::ElementsAre(L"&Hide"));
}

TEST_F(Frame, MenuItemsShowTheStateOfTheirCommandsAndPromptInTheStatusBar)
{
    user.Settle();
    EXPECT_EQ(TextOf(*pFrame), L"Test frame");
    EXPECT_EQ(TextOf(pFrame->status), L"Ready");

    // The shortcut switches the grid on before the menu opens, so the check mark shows that the
    // state is asked for on opening.
    user.Keys({VK_CONTROL, 'G'}).Click(MenuItem(L"View"));
    // The first item's handler removes it, which must not make the second miss its turn.
    EXPECT_EQ(GetMenuItemID(OpenMenu(), 0), UINT{ID_TEST_GRID});
    EXPECT_TRUE(GetMenuState(OpenMenu(), ID_TEST_GRID, 0) & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(OpenMenu(), ID_TEST_UNHANDLED, 0) & MF_GRAYED);

    user.MoveTo(MenuItem(L"Grid"));
    EXPECT_EQ(TextOf(pFrame->status), L"Show the grid");
    user.Click(MenuItem(L"Application"));
    EXPECT_EQ(app.nCommands, 1);
    EXPECT_EQ(TextOf(pFrame->status), L"Ready");
}

TEST_F(Frame, ACommandOnTheMenuBarIsUpdatedAtIdleTime)
{
    // An item directly on the bar has no popup whose opening could refresh it, so idle time has to
    // do it.
    const auto isGreyed = [&] { return (GetMenuState(GetMenu(*pFrame), ID_TEST_ON_BAR, 0) & MF_GRAYED) != 0; };
    user.Settle();
    EXPECT_TRUE(isGreyed());
    user.Keys({VK_CONTROL, 'G'});
    EXPECT_FALSE(isGreyed());
}

TEST_F(Frame, AStatusTextSetRightAfterCreationStays)
{
    // Set before the first idle pass, which must not replace it with the usual Ready.
    pFrame->SetMessageText(L"Loading");
    user.Settle();
    EXPECT_EQ(TextOf(pFrame->status), L"Loading");
}

TEST_F(Frame, AnswersATooltipWithTheSecondLineOfTheCommandsString)
{
    // The command's string has two parts: the status bar shows the first, "Show the grid", and a
    // tooltip gets the second.
    NMTTDISPINFOW request{{pFrame->pane, ID_TEST_GRID, TTN_NEEDTEXTW}};
    pFrame->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.szText, L"Grid");
}

TEST_F(Frame, DelayedLayoutsBecomeOneAndAnIdleFrameDoesNone)
{
    TopBar bar;
    bar.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 0, 0), pFrame, AFX_IDW_TOOLBAR);
    pFrame->m_rectBorder = CRect(1, 2, 3, 4);
    // Two requests leave the count at 0 until idle time and then make it 1. The click afterwards
    // brings more idle passes, which must add nothing.
    pFrame->DelayRecalcLayout();
    pFrame->DelayRecalcLayout();
    EXPECT_EQ(bar.nLayouts, 0);

    user.Settle().Click(pFrame->pane);
    EXPECT_EQ(bar.nLayouts, 1);
    const CRect rcClient = pFrame->GetClientRect();
    CRect rcPane = pFrame->pane.GetWindowRect();
    pFrame->ScreenToClient(&rcPane);
    EXPECT_EQ(rcPane, CRect(1, 22, rcClient.right - 3, rcClient.bottom - 4));
}

TEST_F(Frame, DeletesItselfOnceHoweverItEnds)
{
    // A local class may use a static variable of its function but cannot have a static member, so
    // the count lives here.
    static int s_nAlive;
    struct Counted : CFrameWnd
    {
        explicit Counted(bool bWorks = true) : m_bWorks(bWorks) { ++s_nAlive; }
        ~Counted() override { --s_nAlive; }
        BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return m_bWorks; }
        bool m_bWorks;
    };
    s_nAlive = 0;

    EXPECT_FALSE((new Counted(false))->LoadFrame(IDR_TEST_FRAME));
    // No window ever comes to exist here, so no destruction message can trigger the deletion; the
    // failed creation itself has to.
    EXPECT_FALSE((new Counted)->Create(L"No such class", L""));
    EXPECT_FALSE((new Counted)->Create(nullptr, L"", WS_POPUP, CFrameWnd::rectDefault, nullptr, L"No such menu"));
    auto* pDeleted = new Counted;
    EXPECT_TRUE(pDeleted->Create(nullptr, L""));
    delete pDeleted;
    // An owned popup is destroyed with its owner, so it must be gone after the main frame is.
    EXPECT_TRUE((new Counted)->Create(nullptr, L"", WS_POPUP, CRect(0, 0, 9, 9), pFrame));
    pFrame->DestroyWindow();
    EXPECT_EQ(s_nAlive, 0);
}

TEST_F(MiniFrame, HasOnlyTheBorderThatItsStyleAsksFor)
{
    for (const DWORD dwStyle : {DWORD{0}, MFS_THICKFRAME, DWORD{WS_CAPTION | WS_SYSMENU | MFS_4THICKFRAME}})
    {
        CMiniFrameWnd* pPalette = OpenPalette(dwStyle);
        CRect rc = pPalette->GetClientRect();
        pPalette->ClientToScreen(&rc);
        EXPECT_EQ(rc == pPalette->GetWindowRect(), dwStyle == 0);
        // Works the other way round: from the client area in screen coordinates it must arrive at
        // exactly the window's rectangle.
        CMiniFrameWnd::CalcBorders(&rc, WS_POPUP | dwStyle);
        EXPECT_EQ(rc, pPalette->GetWindowRect());
    }
}

TEST_F(MiniFrame, ItsStyleDecidesWhatDraggingACornerDoes)
{
    // The drag goes 30 right and 40 down from the last pixel inside a corner at 900, 300. A thick
    // frame sizes both ways, to 930 and 340; MFS_4THICKFRAME treats the corner as the bottom edge,
    // so the right stays at 900; with MFS_MOVEFRAME the window moves and keeps its size.
    const std::pair<DWORD, CRect> cases[] = {{MFS_THICKFRAME, {720, 100, 930, 340}},
                                             {MFS_4THICKFRAME, {720, 100, 900, 340}},
                                             {MFS_4THICKFRAME | MFS_MOVEFRAME, {750, 140, 930, 340}}};
    for (const auto& [dwStyle, rcExpected] : cases)
    {
        CMiniFrameWnd* pPalette = OpenPalette(WS_CAPTION | dwStyle);
        user.Drag({899, 299}, {929, 339});
        EXPECT_EQ(pPalette->GetWindowRect(), rcExpected);
        pPalette->DestroyWindow();
    }
}

TEST_F(MiniFrame, SnapsToItsBarsHoweverNarrow)
{
    // The client area must take the size the bar reports, 30 by 120, although the system normally
    // keeps a window with a caption wider than that.
    CMiniFrameWnd* pPalette = OpenPalette(WS_CAPTION | MFS_4THICKFRAME | FWS_SNAPTOBARS);
    TopBar bar;
    bar.nHeight = 120;
    bar.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 0, 0), pPalette, AFX_IDW_TOOLBAR);
    pPalette->DelayRecalcLayout();
    user.Settle();
    EXPECT_EQ(pPalette->GetClientRect(), CRect(0, 0, TopBar::WIDTH, 120));
}

TEST_F(MiniFrame, LooksActiveTogetherWithItsOwner)
{
    HostWindow other(100, 100, {100, 550});
    pFrame->SetForegroundWindow();
    const HWND hPalette = *OpenPalette(WS_CAPTION | MFS_SYNCACTIVE);
    const auto looks = [&] { return std::pair(LooksActive(*pFrame), LooksActive(hPalette)); };
    EXPECT_EQ(looks(), std::pair(true, true));

    // The palette really becomes the active window here, yet the frame's caption must go on
    // looking active.
    user.Click(hPalette);
    EXPECT_EQ(GetActiveWindow(), hPalette);
    EXPECT_EQ(looks(), std::pair(true, true));
    user.Click(other);
    EXPECT_EQ(looks(), std::pair(false, false));
    user.Click(*pFrame);
    EXPECT_EQ(looks(), std::pair(true, true));
}

TEST_F(MiniFrame, LooksActiveTogetherWithADialogThatOwnsIt)
{
    // The owner is a dialog instead of a frame, so the shared look must not depend on the owner
    // being a frame window.
    HostWindow other(100, 100, {100, 550});
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_ORDER, pFrame));
    dialog.ShowWindow(SW_SHOW);
    auto* pPalette = new CMiniFrameWnd;
    ASSERT_TRUE(pPalette->Create(nullptr, L"", WS_POPUP | WS_CAPTION | MFS_SYNCACTIVE, {720, 100, 900, 300}, &dialog));
    pPalette->ShowWindow(SW_SHOWNA);
    const auto looks = [&] { return std::pair(LooksActive(dialog), LooksActive(*pPalette)); };

    user.Click(*pPalette).Click(GetDlgItem(dialog, IDC_NAME));
    EXPECT_EQ(looks(), std::pair(true, true));
    user.Click(other);
    EXPECT_EQ(looks(), std::pair(false, false));
    user.Click(GetDlgItem(dialog, IDC_NAME));
    EXPECT_EQ(looks(), std::pair(true, true));
}

TEST_F(MiniFrame, LeavesKeysAndMenusToItsOwner)
{
    const HWND hPalette = *OpenPalette(WS_CAPTION | WS_SYSMENU | MFS_BLOCKSYSMENU);
    const POINT ptCaption = CaptionOf(hPalette);
    PostMessageW(hPalette, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hPalette), POINTTOPOINTS(ptCaption));
    user.Settle();
    EXPECT_EQ(OpenMenu(), nullptr);

    // The palette is active, but the shortcut and the menu key must both reach the frame: the
    // first turns the grid on, View and G turn it off again, and the activation stays where it
    // was.
    user.Click(hPalette).Keys({VK_CONTROL, 'G'});
    EXPECT_TRUE(pFrame->bGrid);
    user.Keys({VK_MENU, 'V'}).Key('G');
    EXPECT_FALSE(pFrame->bGrid);
    EXPECT_EQ(GetActiveWindow(), hPalette);
}
} // namespace
