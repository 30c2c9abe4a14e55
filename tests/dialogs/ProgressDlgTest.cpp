/*
 * Checks how the progress dialogs move their bar and change their text, reading both back from the
 * child controls. The first dialog has its window as soon as it is constructed, so steps can be
 * checked at once. The modal one has to be opened with DoModal first, and steps given before that
 * leave no trace.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXProgressDlg.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

namespace
{
using ProgressDialog = UiTest;

int PositionOf(HWND hDialog)
{
    return static_cast<int>(::SendDlgItemMessageW(hDialog, IDC_GAX_PROGRESS_BAR, PBM_GETPOS, 0, 0));
}

// FALSE asks PBM_GETRANGE for the upper limit; TRUE would give the lower one.
int MaximumOf(HWND hDialog)
{
    return static_cast<int>(::SendDlgItemMessageW(hDialog, IDC_GAX_PROGRESS_BAR, PBM_GETRANGE, FALSE, 0));
}

TEST_F(ProgressDialog, StepsWithinTheWholeRangeAndIgnoresTheRest)
{
    GAXProgressDlg dialog(L"Exporting", L"Page 1 of 70000", 70000);
    const HWND hDialog = VisibleWindowTitled(L"Exporting");
    ASSERT_NE(hDialog, nullptr);
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_PROGRESS_TEXT)), L"Page 1 of 70000");
    EXPECT_EQ(MaximumOf(hDialog), 70000);

    // Pairs of a step and the position after it. 0, -3 and 70001 lie outside 1 to 70000 and leave
    // the bar alone. 70000 cut to 16 bits would be 4464, so a bar that lost the upper bits would
    // fail on the last pair.
    const std::vector<std::pair<int, int>> steps{{4464, 4464}, {0, 4464}, {-3, 4464}, {70001, 4464}, {70000, 70000}};
    for (const auto& [nStep, nPosition] : steps)
    {
        dialog.SetStep(nStep);
        EXPECT_EQ(PositionOf(hDialog), nPosition) << nStep;
    }
    dialog.Step();
    EXPECT_EQ(PositionOf(hDialog), 70000);

    dialog.SetStep(12, L"Page 12 of 70000");
    EXPECT_EQ(PositionOf(hDialog), 12);
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_PROGRESS_TEXT)), L"Page 12 of 70000");
    dialog.Step();
    EXPECT_EQ(PositionOf(hDialog), 13);
    // As a position 0 is ignored, but the text that comes with it is still shown.
    dialog.SetStep(0, L"Binding");
    EXPECT_EQ(PositionOf(hDialog), 13);
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_PROGRESS_TEXT)), L"Binding");
}

TEST_F(ProgressDialog, TheModalOneStepsOnlyWhileItIsOpen)
{
    GAXModalProgressDlg dialog(L"Printing", L"Sheet 1", 3);
    dialog.SetStep(2);
    dialog.SetStep(2, L"Sheet 2");
    dialog.Step();

    const auto answer = user.Start([&dialog] { return dialog.DoModal(); });
    user.WaitUntil([] { return VisibleWindowTitled(L"Printing") != nullptr; });
    const HWND hDialog = VisibleWindowTitled(L"Printing");
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_PROGRESS_TEXT)), L"Sheet 1");
    EXPECT_EQ(PositionOf(hDialog), 0);
    dialog.SetStep(2, L"Sheet 2");
    dialog.Step();
    // One step more than fits: 2, then 3, then still 3.
    dialog.Step();
    user.Settle();
    EXPECT_EQ(PositionOf(hDialog), 3);
    EXPECT_EQ(TextOf(::GetDlgItem(hDialog, IDC_GAX_PROGRESS_TEXT)), L"Sheet 2");
    user.Key(VK_ESCAPE).WaitUntil([&] { return answer.IsDone(); });
    EXPECT_EQ(answer.Value(), IDCANCEL);
}
} // namespace
