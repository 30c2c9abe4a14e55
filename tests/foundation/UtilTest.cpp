/*
 * Tests the GAXUtil helpers for frame sizing, screen and font metrics, control identifiers and
 * popup menus. The sizing tests use a real frame with a bar that answers WM_SIZEPARENT, and the
 * fixture works out for itself what border, caption, menu and bar take up, so that expectations
 * read as plain workspace sizes. The menu tests start the tracking call through user.Start and
 * then click while the menu is open.
 */
#include <support/Support.h>

#include <OrvelFramework/FrameWnd.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/foundation/GAXUtil.h>

using namespace GAXUtil;

namespace
{
/// Lies along the top of its frame, and takes no more than it is offered.
class TopBar : public CWnd
{
public:
    int nHeight = 30;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_SIZEPARENT)
            return CWnd::WindowProc(message, wParam, lParam);
        RECT& rc = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam)->rect;
        // The rectangle is the space still free in the frame. From 0 to 400 a height of 30 leaves
        // 30 to 400; from 0 to 20 the top stops at 20, so the rectangle never turns inside out.
        rc.top = std::min(rc.top + nHeight, rc.bottom);
        return 0;
    }
};

class Workspace : public UiTest
{
protected:
    Workspace()
    {
        frame.Create(nullptr, L"Frame");
        bar.Create(nullptr, L"", WS_CHILD, CRect(), &frame, 1);
    }
    // Runs before the members are destroyed, so the bar object is still alive when its window goes
    // down with the frame.
    ~Workspace() override { frame.DestroyWindow(); }

    // Grows a workspace size to a frame rectangle, has it adjusted for a minimum of 200 by 100,
    // and takes the same surroundings off again at the right and bottom. The result can thus be
    // read as the workspace, with moved left and top edges showing as negative numbers.
    CRect Adjusted(UINT nEdge, CSize workspace)
    {
        CRect rc(CPoint(), workspace + around);
        AdjustFrameRectForMinWorkspaceSize(frame, {200, 100}, nEdge, &rc);
        rc.DeflateRect(0, 0, around.cx, around.cy);
        return rc;
    }

    CFrameWnd& frame = *new CFrameWnd;
    TopBar bar;
    // Reads bar.nHeight, and the next member reads this one, so the order of the three
    // declarations matters.
    const int cyAbove = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + bar.nHeight;
    const CSize around{2 * GetSystemMetrics(SM_CXFRAME), 2 * GetSystemMetrics(SM_CYFRAME) + cyAbove};
};

TEST_F(Workspace, IsWhatTheFrameAndTheBarsLeave)
{
    CSize size;
    ASSERT_TRUE(CalcFrameWndWorkspaceSize(frame, {10, 10, 510, 410}, &size));
    EXPECT_EQ(size, CSize(500, 400) - around);

    frame.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(CalcFrameWndWorkspaceSize(frame, {10, 10, 510, 410}, &size));
    // The borders of a maximized frame lie outside the given area, so only caption, menu and bar
    // are subtracted.
    EXPECT_EQ(size, CSize(500, 400 - cyAbove));

    frame.ShowWindow(SW_SHOWMINIMIZED);
    EXPECT_FALSE(CalcFrameWndWorkspaceSize(frame, {0, 0, 9, 9}, &size));
    // The failed call leaves the size of the previous one untouched.
    EXPECT_EQ(size.cx, 500);
}

TEST_F(Workspace, KeepsItsMinimumByMovingTheDraggedEdges)
{
    EXPECT_EQ(Adjusted(WMSZ_BOTTOMRIGHT, {150, 50}), CRect(0, 0, 204, 104));
    // The corner opposite the dragged one stays at 150, 50, so the left edge goes to 150 - 204 =
    // -54 and the top to 50 - 104 = -54.
    EXPECT_EQ(Adjusted(WMSZ_TOPLEFT, {150, 50}), CRect(-54, -54, 150, 50));
    EXPECT_EQ(Adjusted(WMSZ_LEFT, {300, 200}), CRect(0, 0, 300, 200));
    EXPECT_EQ(Adjusted(WMSZ_TOP, {300, -20}), CRect(0, -124, 300, -20)) << "the bar does not fit at first";

    bar.nHeight = 1000000;
    // A bar this tall swallows whatever height it is offered, so no growth could reach the minimum
    // and the rectangle comes back unchanged.
    EXPECT_EQ(Adjusted(WMSZ_BOTTOM, {150, 50}), CRect(0, 0, 150, 50));
}

TEST(Metrics, FollowTheScreenAndTheDialogFont)
{
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(IsResolutionGreaterThan(screen.cx - 1, screen.cy - 1));
    // Both dimensions have to be greater; an equal height is enough for a no.
    EXPECT_FALSE(IsResolutionGreaterThan(screen.cx - 1, screen.cy));

    // Both numbers are rounded up to whole dialog units: 15 to 8, and 31 to 16.
    const CSize units(static_cast<DWORD>(GetDialogBaseUnits()));
    CSize size(15, 31);
    GetPixelForCurrentDPI(size.cx, size.cy);
    // A dialog unit is a quarter of the base width and an eighth of the base height, so 8 units
    // make 8 / 4 = 2 widths and 16 units make 16 / 8 = 2 heights.
    EXPECT_EQ(size, CSize(2 * units.cx, 2 * units.cy));
    int nWidth = 80;
    GetPixelForCurrentDPI(nWidth, true);
    // 80 pixels are 40 units, and 40 / 4 = 10 base widths.
    EXPECT_EQ(nWidth, 10 * units.cx);
}

TEST(ControlIdentifiers, TheNextFreeOneIsFoundRoundTheEnd)
{
    const HostWindow host;
    for (const UINT nID : {1, 2, 32767})
        host.Add(WC_STATIC, L"", 0, {}, nID);
    const CWnd* pHost = CWnd::FromHandle(host);
    EXPECT_EQ(GetUniqueDlgCtrlId(pHost, 0), 3u);
    // The search begins after the given id: 32767 is taken, so it goes on at 1 and 2 and ends at
    // 3. Starting from 32767 itself, below, it moves on to 32768 although 3 is free.
    EXPECT_EQ(GetUniqueDlgCtrlId(pHost, 32766), 3u);
    EXPECT_EQ(GetUniqueDlgCtrlId(pHost, 32767), 32768u);
}

class TrackedMenu : public UiTest
{
protected:
    static constexpr UINT kCommand = 77;

    TrackedMenu()
    {
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kCommand, L"Rename");
    }

    HostWindow host;
    MessageLog log{host};
    CMenu menu;
};

TEST_F(TrackedMenu, AnswersOrSendsTheChosenCommand)
{
    const auto returned = user.Start(
        [&] { return GAXUtil::TrackPopupMenuEx(&menu, TPM_RETURNCMD, 200, 200, CWnd::FromHandle(host), nullptr); });
    user.Click(MenuItem(kCommand));
    EXPECT_EQ(returned.Value(), int{kCommand});

    const auto sent = user.Start([&] { return GAXUtil::TrackPopupMenu(&menu, 0, 200, 200, CWnd::FromHandle(host)); });
    user.Click(MenuItem(kCommand));
    EXPECT_EQ(sent.Value(), 1);
    // One in total, so the first call, which returned the command, sent nothing.
    EXPECT_EQ(log.Count(WM_COMMAND), 1);
}

TEST_F(TrackedMenu, TheClickThatClosesItGoesNoFurther)
{
    const HWND hButton = host.Add(WC_BUTTON, L"Delete", BS_PUSHBUTTON, {400, 400, 480, 424}, IDOK);
    user.Start([&] { return GAXUtil::TrackPopupMenu(&menu, 0, 200, 200, CWnd::FromHandle(host)); });
    user.Click(hButton);
    EXPECT_FALSE(OpenMenu());
    EXPECT_EQ(log.Commands().size(), 0u);

    // The same click with the menu's own method is the counter-check: it shows that the button can
    // be reached and does send its command.
    user.Start([&] { return menu.TrackPopupMenu(0, 200, 200, CWnd::FromHandle(host)); });
    user.Click(hButton);
    EXPECT_EQ(log.Commands().size(), 1u) << "a plain menu lets it through";
}
} // namespace
