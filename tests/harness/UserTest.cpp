#include "HarnessIds.h"

#include <support/Support.h>

using testing::ElementsAre;

namespace
{
class UserDriver : public UiTest
{
protected:
    HostWindow host;
    MessageLog log{host};
};

INT_PTR CALLBACK AnswerWithLengthOfName(HWND hDialog, UINT nMessage, WPARAM wParam, LPARAM)
{
    if (nMessage == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))
        EndDialog(hDialog, TextOf(GetDlgItem(hDialog, IDC_NAME)).size());
    return nMessage == WM_INITDIALOG;
}

INT_PTR AskForName(HWND hOwner)
{
    return DialogBoxW(nullptr, MAKEINTRESOURCEW(IDD_NAME), hOwner, AnswerWithLengthOfName);
}

TEST_F(UserDriver, ClicksAButtonAndTypesIntoAnEdit)
{
    HWND hButton = host.Add(WC_BUTTONW, L"OK", 0, {10, 10, 90, 34}, IDOK);
    HWND hEdit = host.Add(WC_EDITW, L"", WS_BORDER, {10, 50, 300, 74}, IDC_NAME);

    user.Click(hButton);
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(IDOK, BN_CLICKED)));

    user.Click(hEdit).Type(L"Width: 2.5 \u00B5m \u03A9!").Key(VK_BACK).Key(VK_HOME);
    user.Keys({VK_SHIFT, VK_RIGHT}).Type(L"w");
    EXPECT_EQ(TextOf(hEdit), L"width: 2.5 \u00B5m \u03A9");
}

TEST_F(UserDriver, OnlyADoubleClickIsADoubleClick)
{
    user.Click(host).Click(host).Click(host);
    EXPECT_EQ(log.Count(WM_LBUTTONDOWN), 3);
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), 0);

    user.DoubleClick(host).Wheel(-2);
    EXPECT_EQ(log.Count(WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(log.Count(WM_MOUSEWHEEL), 2);
}

TEST_F(UserDriver, ThePointerAndHeldKeysStayAsTheyWerePutAcrossWindows)
{
    const HostWindow other(200, 200, {900, 100});
    user.KeyDown(VK_CONTROL);
    for (int nStep = 0; nStep < 60; ++nStep)
    {
        const POINT places[] = {At(host, nStep, 7), At(other, 3, nStep), {nStep, 900}};
        const POINT ptWanted = places[nStep % std::size(places)];
        user.MoveTo(ptWanted).Linger(std::chrono::milliseconds(nStep % 20 == 0 ? 150 : 0));

        POINT pt;
        GetCursorPos(&pt);
        ASSERT_EQ(std::pair(pt.x, pt.y), std::pair(ptWanted.x, ptWanted.y));
        ASSERT_LT(GetAsyncKeyState(VK_CONTROL), 0) << nStep;
        ASSERT_LT(GetKeyState(VK_CONTROL), 0) << nStep;
    }
    EXPECT_EQ(log.Count(WM_MOUSEMOVE), 20);
}

TEST_F(UserDriver, DragsAWindowThroughTheSystemsLoop)
{
    const RECT rcBefore = ScreenRectOf(host);
    user.Press(CaptionOf(host)).MoveBy(10, 10).MoveBy(20, 30);
    EXPECT_TRUE(user.IsInModalLoop());

    user.Release();
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_EQ(ScreenRectOf(host).left, rcBefore.left + 30);
    EXPECT_EQ(ScreenRectOf(host).top, rcBefore.top + 40);
}

TEST_F(UserDriver, ChoosesFromMenus)
{
    SetMenu(host, LoadMenuW(nullptr, MAKEINTRESOURCEW(IDR_MENU)));
    user.Choose({L"File", L"More", L"Deep"});
    user.Keys({VK_MENU, 'F'}).Click(MenuItem(ID_SHALLOW));
    EXPECT_THAT(log.Commands(), ElementsAre(Notice(ID_DEEP, 0), Notice(ID_SHALLOW, 0)));
}

TEST_F(UserDriver, AnswersDialogsInsideDialogs)
{
    const auto outer = user.Start([&] { return AskForName(host); });
    user.Type(L"ab");
    const auto inner = user.Start([] { return AskForName(GetActiveWindow()); });
    user.Type(L"xyz\n");
    EXPECT_EQ(inner.Value(), 3);
    EXPECT_FALSE(outer.IsDone());

    user.Click(GetDlgItem(VisibleWindowTitled(L"Name"), IDOK));
    EXPECT_EQ(outer.Value(), 2);
}

TEST_F(UserDriver, DrivesALoopThatDispatchesNothing)
{
    const auto tracking = user.Start([] {
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) && msg.message != WM_KEYDOWN)
            ValidateRect(msg.hwnd, nullptr);
    });
    EXPECT_FALSE(tracking.IsDone());
    user.Key(VK_ESCAPE);
    EXPECT_TRUE(tracking.IsDone());
}

TEST_F(UserDriver, DrivesALoopThatTakesOnlyTheMouse)
{
    // As the system's own does while a button of a caption is held.
    const auto tracking = user.Start([] {
        MSG msg;
        while (GetMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST) && msg.message != WM_LBUTTONUP)
            continue;
    });
    EXPECT_FALSE(tracking.IsDone());
    user.Press(host).MoveBy(5, 5);
    EXPECT_FALSE(tracking.IsDone());
    user.Release();
    EXPECT_TRUE(tracking.IsDone());
}

/// As a list view does while its marquee is held: each tick of a fast timer repaints what has not changed.
void CALLBACK Repaint(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    InvalidateRect(hWnd, nullptr, FALSE);
}

TEST_F(UserDriver, ActsWhileAWindowRepaintsAtEveryTick)
{
    SetTimer(host, 1, USER_TIMER_MINIMUM, Repaint);
    user.Press(host).MoveBy(10, 10).Release();
    EXPECT_EQ(log.Count(WM_LBUTTONUP), 1);

    // A loop that peeks before it takes, as a dialog's does.
    const auto tracking = user.Start([] {
        for (MSG msg{}; msg.message != WM_LBUTTONUP;)
        {
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
                WaitMessage();
            else if (GetMessageW(&msg, nullptr, 0, 0))
                DispatchMessageW(&msg);
        }
    });
    user.Press(host).MoveBy(10, 10);
    EXPECT_FALSE(tracking.IsDone());
    user.Release();
    EXPECT_TRUE(tracking.IsDone());
}

TEST_F(UserDriver, LeavesWhateverIsStillOpen)
{
    user.Start([&] { AskForName(host); });
    user.Start([] { MessageBoxW(GetActiveWindow(), L"Sure?", L"Name", MB_OKCANCEL); });
    // A menu opened inside the system's moving loop takes the release, which would have ended that loop.
    user.KeyDown(VK_SHIFT).Press(CaptionOf(GetActiveWindow())).MoveBy(20, 20).Click(Button::Right);

    user.Leave();
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
}

TEST_F(UserDriver, WaitsForATimer)
{
    SetTimer(host, 1, 50, nullptr);
    user.WaitUntil([&] { return log.Count(WM_TIMER) >= 2; });
}
} // namespace
