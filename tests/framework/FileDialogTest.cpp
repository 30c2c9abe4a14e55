/*
 * Opens the system's file dialog for real and works it with mouse and keys, to check what the
 * dialog object hears and answers. The derived dialog notes its parent, the end of initialisation
 * and the path at each selection. The fixture writes two scratch files, starts DoModal as a modal
 * call and returns the system window once its list is filled. Answer must be called after the keys
 * that close the dialog.
 */
#include <support/Support.h>

#include <OrvelFramework/FileDialog.h>

#include <commctrl.h>
#include <dlgs.h>

#include <string_view>

namespace
{
struct ClassSearch
{
    const wchar_t* pszClass;
    HWND hFound;
};

BOOL CALLBACK FindClass(HWND hWnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<ClassSearch*>(lParam);
    // TRUE lets the enumeration go on and FALSE stops it at the first match. Without a match
    // hFound stays null.
    if (ClassOf(hWnd) != search.pszClass)
        return TRUE;
    search.hFound = hWnd;
    return FALSE;
}

/// The system dialog's list of the folder's files.
HWND FileList(HWND hSystem)
{
    ClassSearch search{WC_LISTVIEWW, nullptr};
    ::EnumChildWindows(hSystem, FindClass, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

/// The item whose text begins with the name, or -1.
int ItemCalled(HWND hSystem, const wchar_t* pszName)
{
    const HWND hList = FileList(hSystem);
    // No list yet counts as 0 items and gives -1, so this can be polled while the dialog is still
    // building.
    const int nCount = hList ? ListView_GetItemCount(hList) : 0;
    for (int nItem = 0; nItem < nCount; ++nItem)
    {
        wchar_t szText[MAX_PATH] = {};
        ListView_GetItemText(hList, nItem, 0, szText, MAX_PATH);
        // Compares just the beginning, because the shell may hide extensions: "notes" finds both
        // "notes" and "notes.txt".
        if (std::wstring_view(szText).starts_with(pszName))
            return nItem;
    }
    return -1;
}

POINT PlaceOfItem(HWND hSystem, const wchar_t* pszName)
{
    // LVM_GETITEMRECT reads from rc.left which part of the item is wanted, then overwrites the
    // whole rectangle. The item must exist, so wait for it first.
    RECT rc{LVIR_LABEL};
    ::SendMessageW(FileList(hSystem), LVM_GETITEMRECT, ItemCalled(hSystem, pszName), reinterpret_cast<LPARAM>(&rc));
    return At(FileList(hSystem), rc);
}

/// Notes what it hears, and what it could ask while it was open.
class TracingFileDialog : public CFileDialog
{
public:
    using CFileDialog::CFileDialog;

    HWND hParentAtInit = nullptr;
    int nInitDone = 0;
    std::vector<std::wstring> selections;
    std::wstring folder;

private:
    BOOL OnInitDialog() override
    {
        // The object's own window is a child of the system dialog, so the parent noted here is the
        // window the user sees.
        hParentAtInit = ::GetParent(m_hWnd);
        return CFileDialog::OnInitDialog();
    }
    void OnInitDone() override { ++nInitDone; }
    void OnFileNameChange() override
    {
        selections.emplace_back(GetPathName());
        folder = GetFolderPath();
    }
};

class FileDialog : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        WriteScratchFile(L"map.ovd", "OVDC");
        WriteScratchFile(L"notes.txt", "Plain words.");
        m_folder = ScratchFolder();
    }

    HWND Open(TracingFileDialog& dialog, const wchar_t* pszTitle)
    {
        // The structure keeps a bare pointer into m_folder, which must not change while the dialog
        // is open.
        dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
        dialog.m_ofn.lpstrTitle = pszTitle;
        m_answer = user.Start([&dialog] { return dialog.DoModal(); });
        user.WaitUntil([&] { return VisibleWindowTitled(pszTitle) != nullptr; });
        const HWND hSystem = VisibleWindowTitled(pszTitle);
        // The window shows before its list is filled. Waiting for "notes" ensures there are items
        // to click, but needs a filter that lets text files through.
        user.WaitUntil([&] { return ItemCalled(hSystem, L"notes") >= 0; });
        return hSystem;
    }
    INT_PTR Answer()
    {
        user.WaitUntil([&] { return m_answer.IsDone(); });
        return m_answer.Value();
    }

    std::wstring m_folder;
    Outcome<INT_PTR> m_answer;
};

TEST_F(FileDialog, TheObjectHearsTheSelectionAndAnswersTheChosenPath)
{
    TracingFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"Notes (*.txt)|*.txt|Everything (*.*)|*.*||");
    // The index counts from 1, so 2 picks "Everything", which lists map.ovd too. The combo box
    // counts from 0 and therefore reports 1 below.
    dialog.m_ofn.nFilterIndex = 2;
    const HWND hSystem = Open(dialog, L"Open Notes");
    EXPECT_EQ(dialog.hParentAtInit, hSystem);
    EXPECT_EQ(dialog.nInitDone, 1);
    EXPECT_TRUE(dialog.IsOpenDialog());

    // The '|' filter reached the system as its pairs.
    const HWND hTypes = ::GetDlgItem(hSystem, cmb1);
    ASSERT_EQ(::SendMessageW(hTypes, CB_GETCOUNT, 0, 0), 2);
    wchar_t szType[64] = {};
    ::SendMessageW(hTypes, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(szType));
    EXPECT_STREQ(szType, L"Everything (*.*)");
    EXPECT_EQ(::SendMessageW(hTypes, CB_GETCURSEL, 0, 0), 1);

    user.Click(PlaceOfItem(hSystem, L"map"));
    // The selection is reported some time after the click. The check for empty must come first, as
    // back() needs an element; the second wait can rely on this one.
    user.WaitUntil([&] { return !dialog.selections.empty() && dialog.selections.back() == ScratchFile(L"map.ovd"); });
    user.Click(PlaceOfItem(hSystem, L"notes"));
    user.WaitUntil([&] { return dialog.selections.back() == ScratchFile(L"notes.txt"); });
    // The folder comes without a closing backslash, so one is added for the comparison.
    EXPECT_EQ(dialog.folder + L"\\", ScratchFile(L""));

    user.Key(VK_RETURN);
    EXPECT_EQ(Answer(), IDOK);
    // The window is gone now, so the path and its parts must come from what the object kept.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"notes.txt"));
    EXPECT_EQ(dialog.GetFileName(), L"notes.txt");
    EXPECT_EQ(dialog.GetFileExt(), L"txt");
}

TEST_F(FileDialog, ATypedNameIsThePathWhileOpenAndCancelKeepsTheGivenOne)
{
    TracingFileDialog dialog(FALSE, nullptr, L"Untitled.ovd");
    const HWND hSystem = Open(dialog, L"Save Map");
    EXPECT_FALSE(dialog.IsOpenDialog());
    // Ctrl+A selects the suggested "Untitled.ovd", so the typed name replaces it instead of being
    // added.
    user.Click(::GetDlgItem(hSystem, cmb13)).Keys({VK_CONTROL, 'A'}).Type(L"harbour.ovd");
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"harbour.ovd"));
    user.Key(VK_ESCAPE);
    EXPECT_EQ(Answer(), IDCANCEL);
    // The typed path counted just while the dialog was open. After Cancel the given name is back
    // as it was, without a folder.
    EXPECT_EQ(dialog.GetPathName(), L"Untitled.ovd");
}
} // namespace
