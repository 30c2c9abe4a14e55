/*
 * Runs the shell's folder dialog through a subclass that acts from OnInit and then presses OK
 * itself, so SelectFolder returns without a user. The tests check which folder is answered, how
 * the state is saved to one registry value as a number, a bar and a path, how such text is read
 * back, and what a copy takes from its source.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXBrowseForFolder.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelFramework/App.h>

#include <functional>

namespace
{
constexpr wchar_t kSection[] = L"Browse";
constexpr wchar_t kValue[] = L"Drawings";

/// A browser that does what the test asks as soon as it is open, then presses OK.
class SteeredBrowser : public GAXBrowseForFolder
{
public:
    SteeredBrowser() : GAXBrowseForFolder(nullptr, nullptr, L"Choose a folder for the drawings") {}

    std::function<void(SteeredBrowser&)> onOpen;
    CString strStatusAtStart;
    bool bOpened = false;

    using GAXBrowseForFolder::m_nStored;
    using GAXBrowseForFolder::m_strInitialPath;
    using GAXBrowseForFolder::SetSelection;
    using GAXBrowseForFolder::SetStatusText;

    // Runs while the dialog is being set up, when GetDialog already has a window. OK is posted and
    // not sent, so it is handled only after this method has returned and the dialog takes messages
    // again.
    void OnInit() override
    {
        GAXBrowseForFolder::OnInit();
        bOpened = true;
        SetFlags(BIF_RETURNONLYFSDIRS);
        if (onOpen)
            onOpen(*this);
        ::PostMessageW(GetDialog(), WM_COMMAND, IDOK, 0);
    }
};

// The raw text in the registry; "(none)" tells a missing value from an empty one.
CString Stored()
{
    return KTAppRegistry::GetAppUser()->GetString(kSection, kValue, L"(none)");
}

using FolderBrowser = UiTest;

TEST_F(FolderBrowser, APickedFolderIsRememberedAndTheNextBrowserStartsThere)
{
    const CString folder = ScratchFile(L"Drawings").c_str();
    ASSERT_TRUE(::CreateDirectoryW(folder, nullptr));
    {
        SteeredBrowser browser;
        EXPECT_FALSE(browser.RestoreUserState(kSection, kValue));
        // A failed restore leaves -1 here, whereas stored text without a bar gives -2, as a later
        // test shows.
        EXPECT_EQ(browser.m_nStored, -1);
        browser.SetInitialSelection(folder);
        // The initial path gains a closing backslash; the selected folder and the saved text go
        // without it.
        EXPECT_EQ(browser.m_strInitialPath, folder + L"\\");
        ASSERT_TRUE(browser.SelectFolder());
        EXPECT_TRUE(browser.bOpened);
        EXPECT_EQ(browser.GetFlags(), 0U); // SetFlags is ignored while the dialog is open
        EXPECT_EQ(std::wstring(browser.GetSelectedFolder()), std::wstring(folder));
        browser.SaveUserState(kSection, kValue);
    }
    EXPECT_EQ(std::wstring(Stored()), std::wstring(L"-1|" + folder));

    SteeredBrowser again;
    EXPECT_TRUE(again.RestoreUserState(kSection, kValue));
    EXPECT_EQ(std::wstring(again.m_strInitialPath), std::wstring(folder + L"\\"));
    ASSERT_TRUE(again.SelectFolder());
    EXPECT_EQ(std::wstring(again.GetSelectedFolder()), std::wstring(folder));
}

TEST_F(FolderBrowser, AnItemOutsideTheFileSystemIsNoFolder)
{
    SteeredBrowser browser;
    // The computer has an ID list but no path of its own, so pressing OK on it yields no folder.
    // The test owns the list and frees it after the dialog has closed.
    LPITEMIDLIST pComputer = nullptr;
    ASSERT_EQ(::SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &pComputer), S_OK);
    browser.SetInitialSelection(pComputer);
    EXPECT_FALSE(browser.SelectFolder());
    EXPECT_TRUE(browser.bOpened);
    EXPECT_EQ(browser.GetSelectedFolder(), L"");
    ::CoTaskMemFree(pComputer);
}

TEST_F(FolderBrowser, TheRememberedStateIsReadAsItWasWritten)
{
    struct Case
    {
        const wchar_t* pszStored;
        bool bRestored;
        int nNumber;
        const wchar_t* pszInitial;
    };
    // A folder that already ends in a backslash gets no second one, and an empty folder is still a
    // valid state. A number below -1 is raised to -1, so -9 reads as -1. Without the bar nothing
    // is restored.
    const std::vector<Case> cases{
        {L"7|C:\\Data", true, 7, L"C:\\Data\\"},   {L"3|D:\\Work\\", true, 3, L"D:\\Work\\"}, {L"-1|", true, -1, L""},
        {L"-9|C:\\Data", true, -1, L"C:\\Data\\"}, {L"7 C:\\Data", false, -2, L""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(ToUtf8(test.pszStored));
        KTAppRegistry::GetAppUser()->Set(kSection, kValue, test.pszStored);
        SteeredBrowser browser;
        EXPECT_EQ(browser.RestoreUserState(kSection, kValue), test.bRestored);
        EXPECT_EQ(browser.m_nStored, test.nNumber);
        EXPECT_EQ(browser.m_strInitialPath, test.pszInitial);

        // Saving before anything is chosen keeps the number and drops the folder.
        browser.SaveUserState(kSection, kValue);
        // For "7|C:\Data" the value becomes "7|"; after the failed restore the -2 is written as
        // -1, giving "-1|".
        EXPECT_EQ(Stored(), CString::Formatted(L"%d|", test.nNumber == -2 ? -1 : test.nNumber));
    }
}

TEST_F(FolderBrowser, ACopyTakesTheTitle)
{
    SteeredBrowser browser;
    EXPECT_FALSE(browser.SetTitle(0U));
    EXPECT_FALSE(browser.SetTitle(65000U));
    EXPECT_EQ(browser.GetTitle(), L"Choose a folder for the drawings");

    // Copying takes the title away from the source, as the copy below shows, so assigning a
    // browser to itself must not lose it.
    browser = browser;
    EXPECT_EQ(browser.GetTitle(), L"Choose a folder for the drawings");

    browser.SetFlags(BIF_STATUSTEXT);
    GAXBrowseForFolder copy(browser);
    EXPECT_EQ(copy.GetTitle(), L"Choose a folder for the drawings");
    EXPECT_EQ(copy.GetFlags(), static_cast<UINT>(BIF_STATUSTEXT));
    EXPECT_EQ(browser.GetTitle(), L"");
    // The source still opens, without a title.
    browser.SelectFolder();
    EXPECT_TRUE(browser.bOpened);
}
} // namespace
