/*
 * Drives a message box whose default button counts down in its caption, and then a single counting
 * button without a dialog. Open() starts Display() through the user object and waits for the
 * window; Tick() then stands in for each second, so the tests need not wait for the count.
 * Answer() is read once IsOpen() has turned false.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXTimedDlg.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/App.h>

namespace
{
class TimedDialog : public UiTest
{
protected:
    /// Opens the dialog, titled with the application's name, and answers its window.
    HWND Open(GAXTimedDlg& dialog)
    {
        // The dialog is captured by reference, so a test must see it closed before its local goes
        // out of scope.
        m_answer = user.Start([&dialog] { return dialog.Display(); });
        user.WaitUntil([] { return VisibleWindowTitled(AfxGetAppName()) != nullptr; });
        return VisibleWindowTitled(AfxGetAppName());
    }
    // Goes by whether Display() has returned, not by whether a window is visible.
    bool IsOpen() const { return !m_answer.IsDone(); }
    GAXMessageBox::ButtonID Answer() const { return m_answer.Value(); }

    /// One second of the count, without the wait.
    void Tick(HWND hButton)
    {
        ::SendMessageW(hButton, WM_TIMER, 1, 0);
        user.Settle();
    }

    // Positions start at 0 and need consecutive ids: position 1 is the button that answers
    // GAXMessageBox::Button2.
    static HWND Button(HWND hDialog, int nPosition) { return ::GetDlgItem(hDialog, IDC_GAX_MB_BUTTON1 + nPosition); }
    static HWND PauseBox(HWND hDialog) { return ::GetDlgItem(hDialog, IDC_GAX_MB_CHECK); }

    Outcome<GAXMessageBox::ButtonID> m_answer;
};

TEST_F(TimedDialog, CountsDownHoldsWhilePausedAndAnswersForTheUser)
{
    GAXTimedDlg dialog(L"Keep these display settings?", GAXMessageBox::YesNo, GAXMessageBox::Button2, 5, true);
    const HWND hDialog = Open(dialog);
    // Button2 is the default here, so this button carries the count and the one at position 0
    // keeps its plain caption.
    const HWND hNo = Button(hDialog, 1);
    EXPECT_EQ(TextOf(hNo), L"&No (5)");
    EXPECT_EQ(TextOf(Button(hDialog, 0)), L"&Yes");
    EXPECT_EQ(TextOf(PauseBox(hDialog)), L"Pause timer");

    Tick(hNo);
    EXPECT_EQ(TextOf(hNo), L"&No (4)");

    user.Click(PauseBox(hDialog));
    Tick(hNo);
    Tick(hNo);
    // Ticks during a pause are dropped, not saved up: the count goes on from 4 once the box is
    // cleared.
    EXPECT_EQ(TextOf(hNo), L"&No (4)");

    user.Click(PauseBox(hDialog));
    for (int i = 0; i < 3; ++i)
        Tick(hNo);
    EXPECT_EQ(TextOf(hNo), L"&No (1)");
    EXPECT_TRUE(IsOpen());
    // The count goes from 1 to 0, which closes the dialog with the default button as its answer.
    Tick(hNo);
    user.WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(Answer(), GAXMessageBox::Button2);
    EXPECT_FALSE(dialog.IsChecked()); // running out does not record the box
}

TEST_F(TimedDialog, ACountFromZeroNeverRunsOut)
{
    GAXTimedDlg dialog(L"Wait?", L"", 0, MB_ICONQUESTION, L"Go", L"Stay", nullptr, nullptr, nullptr, nullptr,
                       GAXMessageBox::Button1);
    const HWND hDialog = Open(dialog);
    const HWND hGo = Button(hDialog, 0);
    EXPECT_FALSE(::IsWindowVisible(PauseBox(hDialog)));
    Tick(hGo);
    Tick(hGo);
    // Two ticks take the count from 0 to -1 and -2. The dialog ends when a tick brings the count
    // down to 0, and a count that starts there has already passed it.
    EXPECT_EQ(TextOf(hGo), L"Go (-2)");
    EXPECT_TRUE(IsOpen());

    // A disabled button does not count.
    ::EnableWindow(hGo, FALSE);
    Tick(hGo);
    EXPECT_EQ(TextOf(hGo), L"Go (-2)");
    user.Click(Button(hDialog, 1)).WaitUntil([&] { return !IsOpen(); });
    EXPECT_EQ(Answer(), GAXMessageBox::Button2);
}

TEST_F(TimedDialog, UntimedOrWithoutADefaultItIsAPlainBox)
{
    for (const bool bTimed : {false, true})
    {
        SCOPED_TRACE(bTimed);
        // The first round has a valid default but timing switched off; the second is timed, but
        // its default is a fourth button that a YesNo box does not have.
        GAXTimedDlg dialog(L"Replace it?", GAXMessageBox::YesNo,
                           bTimed ? GAXMessageBox::Button4 : GAXMessageBox::Button1, 3, true);
        dialog.SetIsTimed(bTimed);
        const HWND hDialog = Open(dialog);
        EXPECT_EQ(TextOf(Button(hDialog, 0)), L"&Yes");
        // There is no count to pause, and no room is kept for the box.
        EXPECT_FALSE(::IsWindowVisible(PauseBox(hDialog)));
        // Ten dialog units high, turned into pixels below. The space between icon and buttons must
        // be smaller than that.
        CRect rcIcon, rcButton, rcCheckBox(0, 0, 0, 10);
        ::GetWindowRect(::GetDlgItem(hDialog, IDC_GAX_MB_ICON), &rcIcon);
        ::GetWindowRect(Button(hDialog, 0), &rcButton);
        ::MapDialogRect(hDialog, &rcCheckBox);
        EXPECT_LT(rcButton.top - rcIcon.bottom, rcCheckBox.Height());
        // Three ticks would use up the count of 3 and close the dialog if it were running.
        for (int i = 0; i < 3; ++i)
            Tick(Button(hDialog, 0));
        EXPECT_EQ(TextOf(Button(hDialog, 0)), L"&Yes");
        EXPECT_TRUE(IsOpen());
        // Escape has to close the box although it offers only Yes and No; which answer it gives is
        // not checked.
        user.Key(VK_ESCAPE).WaitUntil([&] { return !IsOpen(); });
    }
}

TEST_F(TimedDialog, AButtonMadeInCodeCountsFromItsCaption)
{
    HostWindow host;
    GAXTimedButton button(10);
    ASSERT_TRUE(button.Create(L"Retry", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 120, 40),
                              CWnd::FromHandle(host), 5));
    EXPECT_EQ(TextOf(button.m_hWnd), L"Retry (10)");
    // The timer message goes straight to the button, so the count works under a plain host window
    // too.
    Tick(button.m_hWnd);
    EXPECT_EQ(TextOf(button.m_hWnd), L"Retry (9)");
    button.DestroyWindow();
}
} // namespace
