/*
 * Drives the dialogs scene by keyboard and mouse and reads back IDC_DIALOGS_RESULT, the control in
 * which the scene reports how a dialog ended. One test opens a table of dialogs by their Alt keys
 * and cancels them; the other two give a real answer and check the exact sentence. The fixture is
 * only an alias, so a test must open the scene itself.
 */
#include "ShowcaseTest.h"

#include <scenes/dialogs/DialogsIds.h>

#include <OrvelUI/resources/dialogs/DialogsIds.h>

namespace
{
using DialogsScene = ShowcaseTest;

TEST_F(DialogsScene, EachButtonOpensItsDialogAndTellsWhatItGave)
{
    CFrameWnd& frame = Open(L"dialogs");
    const auto item = [&](int nID) { return frame.GetDescendantWindow(nID)->m_hWnd; };
    const struct
    {
        UINT nKey;
        const wchar_t* pszTitle;
    } dialogs[] = {
        {'Q', L"Save Drawing"},
        {'T', AfxGetAppName()},
        {'N', L"New Layer"},
        {'R', L"Rename Layer"},
        {'I', L"Add Guide"},
        {'M', L"Printing"},
        {'O', L"Options"},
        {'W', L"New Drawing"},
        {'F', L"Browse for Folder"},
        {'A', L"Browse From URL..."},
        {'E', L"Harbour at Dusk Properties"},
        {'D', L"Open"},
    };
    for (const auto& dialog : dialogs)
    {
        SCOPED_TRACE(ToUtf8(dialog.pszTitle));
        // The result is blanked at the end of each round, so two dialogs reporting the same
        // sentence still both count as a change.
        const std::wstring before = TextOf(item(IDC_DIALOGS_RESULT));
        // Any other active window ends this wait; the title check below tells whether it was the
        // right one.
        user.Keys({VK_MENU, dialog.nKey}).WaitUntil([&] { return ::GetActiveWindow() != frame.m_hWnd; });
        EXPECT_EQ(TextOf(::GetActiveWindow()), dialog.pszTitle);
        user.Key(VK_ESCAPE).WaitUntil([&] { return ::GetActiveWindow() == frame.m_hWnd; });
        if (dialog.nKey != 'M') // the modal progress may have finished by itself
        {
            EXPECT_NE(TextOf(item(IDC_DIALOGS_RESULT)), before);
        }
        ::SetWindowTextW(item(IDC_DIALOGS_RESULT), L"");
    }
}

TEST_F(DialogsScene, AQuestionAnsweredNoAndTickedReachesTheHost)
{
    CFrameWnd& frame = Open(L"dialogs");
    user.Click(frame.GetDescendantWindow(IDC_DIALOGS_QUESTION)->m_hWnd);
    user.WaitUntil([] { return VisibleWindowTitled(L"Save Drawing") != nullptr; });
    const HWND hBox = VisibleWindowTitled(L"Save Drawing");
    // Return is pressed straight after the tick, with no button clicked, and is expected to answer
    // No.
    user.Click(::GetDlgItem(hBox, IDC_GAX_MB_CHECK)).Key(VK_RETURN);
    user.WaitUntil([] { return VisibleWindowTitled(L"Save Drawing") == nullptr; });
    EXPECT_EQ(TextOf(frame.GetDescendantWindow(IDC_DIALOGS_RESULT)->m_hWnd),
              L"The answer was No, and the box was ticked.");
}
TEST_F(DialogsScene, TheAuthorEditedInTheDocumentsPropertiesReachesTheHost)
{
    CFrameWnd& frame = Open(L"dialogs");
    user.Keys({VK_MENU, 'E'});
    user.WaitUntil([] { return VisibleWindowTitled(L"Harbour at Dusk Properties") != nullptr; });
    // Ctrl+A selects the old author so that typing replaces it, and the newline confirms the
    // dialog as Enter would.
    user.Keys({VK_MENU, 'A'}).Keys({VK_CONTROL, 'A'}).Type(L"Alex Moor\n");
    user.WaitUntil([] { return VisibleWindowTitled(L"Harbour at Dusk Properties") == nullptr; });
    EXPECT_EQ(TextOf(frame.GetDescendantWindow(IDC_DIALOGS_RESULT)->m_hWnd),
              L"The summary was changed; the author is Alex Moor.");
}
} // namespace
