/*
 * Tests window animations, a highlight that grows over a rectangle, and an overlay that lets
 * clicks through to a page while a dialog is modal. An animation hides the real window and shows a
 * popup with its picture, so the tests give it a very long duration, catch the popup on the way
 * and compare it with an earlier capture. They destroy the popup themselves instead of waiting for
 * its end. The overlay tests build a disabled main window with a page and a dialog, and recognise
 * the overlay by its layered style.
 */
#include <support/Support.h>

#include <OrvelUI/foundation/AnimatedWindow.h>
#include <OrvelUI/foundation/GAXHighlightWnd.h>
#include <OrvelUI/foundation/GAXModalAccessible.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/DC.h>

namespace
{
/// Every pixel has a colour of its own.
class Gradient : public CWnd
{
    void OnPaint()
    {
        CPaintDC dc(this);
        const CRect rect = dc.m_ps.rcPaint;
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            // Position gives red and green, which stay distinct as the windows are under 256
            // pixels in size. The control's number gives blue and tells the panel from its child.
            for (int x = rect.left; x < rect.right; ++x)
                dc.SetPixelV(x, y, RGB(x, y, GetDlgCtrlID()));
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Gradient, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class Animation : public UiTest
{
protected:
    /// Long enough to be looked at on the way, however slow the machine.
    static constexpr DWORD kSlowly = 60'000;

    Animation()
    {
        panel.Create(nullptr, L"", WS_VISIBLE | WS_CLIPCHILDREN, CRect(20, 20, 260, 260), CWnd::FromHandle(host), 1);
        child.Create(nullptr, L"", WS_VISIBLE | WS_BORDER, CRect(200, 0, 240, 30), &panel, 2);
        label.Create(L"STATIC", L"Layers", WS_VISIBLE, CRect(0, 0, 60, 20), &panel, 3);
        // Lets the windows paint before a test captures them.
        user.Settle();
    }

    // Null when no such window is visible, which the tests use to tell that an animation is over.
    static HWND Popup() { return VisibleWindowTitled(L"flyout"); }

    HostWindow host;
    Gradient panel, child;
    CWnd label;
};

TEST_F(Animation, ASlideCarriesTheRealContentAndARollUncoversIt)
{
    const Picture whole = CaptureWindow(panel);
    const CRect rcPanel = panel.GetWindowRect();
    // In a slide the two ends differ, because the picture moves along with the edge. In a roll
    // they are equal, because each pixel stays where it belongs.
    const struct
    {
        DWORD dwFlags;
        bool bWindowAtFarEnd;
        bool bContentFromFarEnd;
    } cases[] = {
        {AW_SLIDE | AW_HOR_POSITIVE, false, true},
        {AW_SLIDE | AW_VER_NEGATIVE, true, false},
        {AW_SLIDE | AW_HOR_NEGATIVE | AW_HIDE, false, true},
        {AW_HOR_NEGATIVE, true, true},
        {AW_VER_POSITIVE | AW_HIDE, true, true},
        {AW_VER_POSITIVE, false, false},
    };
    for (const auto& [dwFlags, bWindowAtFarEnd, bContentFromFarEnd] : cases)
    {
        SCOPED_TRACE(dwFlags);
        // Starts from the opposite state, visible before hiding and hidden before showing,
        // whatever the case before has left.
        panel.ShowWindow(dwFlags & AW_HIDE ? SW_SHOWNA : SW_HIDE);
        ASSERT_TRUE(GAXAnimateWindow(&panel, kSlowly, dwFlags));
        EXPECT_FALSE(panel.IsWindowVisible());

        CRect rect;
        // Waits for a size between nothing and the full panel; at either end the position and the
        // crop would prove nothing.
        user.WaitUntil([&] { return rect = ScreenRectOf(Popup()), !rect.IsRectEmpty() && rect != rcPanel; });
        rect = ScreenRectOf(Popup());
        // Zero along the axis that does not move. A panel of 240 with a popup 100 wide hides 140,
        // so a popup at the far end starts 140 further right, and content from the far end starts
        // at column 140.
        const CSize hidden = rcPanel.Size() - rect.Size();
        EXPECT_EQ(rect.TopLeft(), rcPanel.TopLeft() + (bWindowAtFarEnd ? hidden : CSize()));
        EXPECT_EQ(CaptureWindow(Popup()), whole.Cropped(CRect(bContentFromFarEnd ? hidden : CPoint(), rect.Size())));
        ::DestroyWindow(Popup());
    }
}

TEST_F(Animation, AWindowBeingHiddenIsPicturedWithoutWhatCoversIt)
{
    const Picture whole = CaptureWindow(panel);
    // A sibling on top shares the window's surface, so a copy of the window's pixels would carry it.
    panel.ModifyStyle(0, WS_CLIPSIBLINGS);
    CWnd cover;
    cover.Create(AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_HIGHLIGHT)), L"", WS_CHILD | WS_VISIBLE,
                 CRect(CPoint(100, 100), CSize(60, 60)), CWnd::FromHandle(host), 9);
    user.Settle();

    ASSERT_TRUE(GAXAnimateWindow(&panel, kSlowly, AW_BLEND | AW_HIDE));
    // The popup already has its picture, so removing the cover now cannot clear it from there.
    cover.DestroyWindow();
    user.Settle();
    EXPECT_EQ(CaptureWindow(Popup()), whole);
    ::DestroyWindow(Popup());
}

TEST_F(Animation, ABlendFadesTheWholePicture)
{
    const Picture whole = CaptureWindow(panel);
    // Hiding comes first, as the panel is visible at the start; it leaves the panel hidden for the
    // second round.
    for (const DWORD dwHide : {AW_HIDE, 0})
    {
        ASSERT_TRUE(GAXAnimateWindow(&panel, kSlowly, AW_BLEND | dwHide));
        BYTE nAlpha = 0;
        user.WaitUntil([&] {
            return ::GetLayeredWindowAttributes(Popup(), nullptr, &nAlpha, nullptr) && nAlpha > 0 && nAlpha < 255;
        });
        // Soon after the start, a window being hidden is still nearly opaque and one being shown
        // is still nearly transparent.
        EXPECT_EQ(nAlpha > 127, dwHide != 0);
        EXPECT_EQ(CaptureWindow(Popup()), whole);
        ::DestroyWindow(Popup());
    }
}

TEST_F(Animation, EndsWithTheWindowShownOrHiddenAndNothingLeft)
{
    // A short animation, one without any duration and one that is switched off must all end in the
    // same state.
    const std::pair<DWORD, DWORD> cases[] = {{50, AW_BLEND}, {0, AW_SLIDE | AW_HOR_POSITIVE}, {50, AW_NOANIMATION}};
    for (const auto& [dwDuration, dwFlags] : cases)
    {
        for (const DWORD dwHide : {AW_HIDE, 0})
        {
            EXPECT_TRUE(GAXAnimateWindow(&panel, dwDuration, dwFlags | dwHide));
            user.WaitUntil([] { return !Popup(); });
            EXPECT_EQ(panel.IsWindowVisible(), !dwHide);
            EXPECT_EQ(::GetActiveWindow(), host);
        }
    }

    // A slide needs a direction. The call fails without touching the panel, which is still visible
    // from the last round.
    EXPECT_FALSE(GAXAnimateWindow(&panel, 50, AW_SLIDE | AW_HIDE));
    EXPECT_FALSE(GAXAnimateWindow(HWND{}, 50, AW_BLEND));
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_FALSE(Popup());
}

TEST_F(Animation, AHighlightSwellsFromTheCentreAndLeavesTheFocusAlone)
{
    panel.SetFocus();
    const CRect rcFull(300, 300, 500, 380);
    // Only the handle is kept, since the window goes away by itself, as the last wait checks.
    const HWND hPatch = *new GAXHighlightWnd(rcFull, 400);
    EXPECT_EQ(::GetFocus(), panel.m_hWnd);

    // Ten ticks bring half of the width and height around the centre at 400, 340, that is 100 by
    // 40. Twenty reach the full 200 by 80, and further ticks do not go beyond it.
    const std::pair<int, CRect> stages[] = {{10, {350, 320, 450, 360}}, {10, rcFull}, {20, rcFull}};
    for (const auto& [nTicks, rect] : stages)
    {
        for (int nTick = 0; nTick < nTicks; ++nTick)
            ::SendMessage(hPatch, WM_TIMER, 1, 0);
        EXPECT_EQ(CRect(ScreenRectOf(hPatch)), rect);
    }
    ::SetFocus(hPatch);
    // Even focus given to the patch directly goes back to the panel.
    EXPECT_EQ(::GetFocus(), panel.m_hWnd);
    user.WaitUntil([&] { return !::IsWindow(hPatch); });
}

class GAXFlyout : public CWnd
{
    DECLARE_DYNAMIC(GAXFlyout)
};
// The run-time class name is all that this class adds to a plain CWnd.
IMPLEMENT_DYNAMIC(GAXFlyout, CWnd)

/// A page in a main window that a dialog has disabled.
class ModalAccess : public UiTest
{
protected:
    ModalAccess()
    {
        main.CreateEx(0, nullptr, L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 600), nullptr, 0);
        AfxGetApp()->m_pMainWnd = &main;
        page.Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 500, 400), &main, 1);
        // What a modal dialog does to its owner. It keeps clicks from the page, which is a child
        // of the main window.
        main.EnableWindow(FALSE);
        dialog.CreateEx(0, nullptr, L"Dialog", WS_POPUP | WS_VISIBLE, CRect(300, 300, 450, 400), &main, 0);
    }
    // The main window is destroyed with the fixture, so the application must not keep a pointer to
    // it.
    ~ModalAccess() override { AfxGetApp()->m_pMainWnd = nullptr; }

    // Looks at one point of the page that neither the dialog nor the flyout covers, so a layered
    // window found there is the overlay.
    void AwaitOverlay(bool bUp)
    {
        user.WaitUntil([&] {
            const HWND hUnder = ::WindowFromPoint(At(page, 20, 30));
            return (hUnder && (::GetWindowLong(hUnder, GWL_EXSTYLE) & WS_EX_LAYERED)) == bUp;
        });
    }

    CWnd main, page, dialog;
    // Declared after the windows and therefore destroyed before them.
    GAXModalAccessible access;
};

TEST_F(ModalAccess, ClicksReachThePageAndTheDialogKeepsItsOwn)
{
    const MessageLog pageLog(page), dialogLog(dialog);
    user.Click(At(page, 20, 30));
    EXPECT_EQ(pageLog.Count(WM_LBUTTONDOWN), 0);

    access.EnableModalAccess(page);
    AwaitOverlay(true);
    user.Click(At(page, 25, 35));
    ASSERT_EQ(pageLog.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(pageLog.Count(WM_LBUTTONUP), 1);
    // The page gets the click in its own client coordinates, though another window lay on top.
    EXPECT_EQ(CPoint(pageLog.Of(WM_LBUTTONDOWN)[0].lParam), CPoint(25, 35));
    EXPECT_EQ(::GetActiveWindow(), dialog.m_hWnd);

    user.Click(dialog);
    EXPECT_EQ(dialogLog.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(pageLog.Count(WM_LBUTTONDOWN), 1);

    access.EnableModalAccess(nullptr);
    AwaitOverlay(false);
}

TEST_F(ModalAccess, TheOverlayStaysAwayWhileItIsNotWanted)
{
    GAXFlyout flyout;
    const auto openFlyout = [&] {
        flyout.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(800, 100, 900, 200), &dialog, 0);
    };
    // Enabling the main window has to come last, because nothing in the loop disables it again.
    const std::function<void()> reasons[] = {[&] { page.ShowWindow(SW_HIDE); }, openFlyout,
                                             [&] { main.EnableWindow(), main.SetActiveWindow(); }};
    access.EnableModalAccess(page);
    for (const auto& giveReason : reasons)
    {
        page.ShowWindow(SW_SHOWNA);
        // The flyout is not closed after its turn; activating the dialog is enough to bring the
        // overlay back.
        dialog.SetActiveWindow();
        AwaitOverlay(true);
        giveReason();
        AwaitOverlay(false);
    }

    access.EnableModalAccess(nullptr);
    // The main window is still enabled and active from the last reason, which kept the overlay
    // away until now.
    access.SetForceActive(true);
    access.EnableModalAccess(page);
    AwaitOverlay(true);
}
} // namespace
