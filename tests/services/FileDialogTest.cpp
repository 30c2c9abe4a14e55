/*
 * Tests how KTFileXPDialog picks a file extension from its filter, first as a function on an
 * OPENFILENAMEW, then in the real save dialog. There DoModal runs through user.Start while the
 * test waits for the window, clicks and types.
 */
#include <support/Support.h>

#include <OrvelCommon/KTFileDialog.h>

#include <dlgs.h>

namespace
{
constexpr wchar_t kFilter[] = L"Drawings (*.ovd)|*.ovd|Notes (*.txt;*.text)|*.txt;*.text|Everything (*.*)|*.*||";

struct TestFileDialog : KTFileXPDialog
{
    using KTFileXPDialog::ExtensionOfFilter;
    using KTFileXPDialog::KTFileXPDialog;
};

TEST(FileXPDialogFilters, TheExtensionOfAFilterIsItsFirstPlainPattern)
{
    OPENFILENAMEW ofn{};
    ofn.lpstrFilter = L"Drawings (*.ovd)\0*.ovd\0Notes\0*.txt;*.text\0Everything\0*.*\0Odd\0a*.x?\0\0";
    // Filter numbers start at 1. Number 2 has two patterns and gives the first; 3 and 4 have
    // wildcards in the extension; 5 and 0 name no filter.
    const std::pair<DWORD, const wchar_t*> cases[] = {{1, L"ovd"}, {2, L"txt"}, {3, L""}, {4, L""}, {5, L""}, {0, L""}};
    for (const auto& [nIndex, pszExtension] : cases)
        EXPECT_EQ(TestFileDialog::ExtensionOfFilter(ofn, nIndex), pszExtension) << nIndex;
    ofn.lpstrFilter = nullptr;
    EXPECT_EQ(TestFileDialog::ExtensionOfFilter(ofn, 1), L"");
}

class FileXPDialog : public UiTest
{
};

TEST_F(FileXPDialog, ANameTypedWithoutExtensionGetsTheChosenTypes)
{
    WriteScratchFile(L"notes.txt", "Plain words.");
    const std::wstring folder = ScratchFolder();
    TestFileDialog dialog(FALSE, L"ovd", nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.lpstrTitle = L"Export";
    const auto answer = user.Start([&dialog] { return dialog.DoModal(); });
    user.WaitUntil([] { return VisibleWindowTitled(L"Export") != nullptr; });
    const HWND hSystem = VisibleWindowTitled(L"Export");

    // Down moves from the first filter to the second, Notes; its txt then wins over the default
    // ovd given to the constructor.
    user.Click(::GetDlgItem(hSystem, cmb1)).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(dialog.m_ofn.nFilterIndex, 2U);
    user.Click(::GetDlgItem(hSystem, cmb13)).Type(L"minutes\n");
    user.WaitUntil([&] { return answer.IsDone(); });
    EXPECT_EQ(answer.Value(), IDOK);
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"minutes.txt"));
}
} // namespace
