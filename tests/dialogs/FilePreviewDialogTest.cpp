/*
 * Drives the system's file dialog with a preview panel added to it, using clicks and keys on a
 * scratch folder that holds one document with a picture and one plain text file. The fixture
 * writes both files, and its Open shows the dialog on that folder and waits until the list is
 * filled. The tests then choose files and check the panel, the path and the answer. The last test
 * builds dialogs without opening them and checks only their settings.
 */
#include <support/Support.h>

#include <OrvelUI/colour/swatches/GAXKTFFSwWnd.h>
#include <OrvelUI/dialogs/GAXFilePreviewDialog.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelCommon/KTFFDocument.h>

#include <dlgs.h>

namespace
{
/// Opens the protected parts to the tests.
class TestDialog : public GAXFilePreviewDialog
{
public:
    using GAXFilePreviewDialog::GAXFilePreviewDialog;
    using GAXFilePreviewDialog::m_pPreviewWnd;
    using GAXFilePreviewDialog::OnFileNameChange;
};

// Carries the wanted class into FindClass and the found window out of it, by way of the callback's
// LPARAM.
struct ClassSearch
{
    const wchar_t* pszClass;
    HWND hFound;
};

// Answering FALSE ends the enumeration, so the first match is the one kept.
BOOL CALLBACK FindClass(HWND hWnd, LPARAM lParam)
{
    auto& search = *reinterpret_cast<ClassSearch*>(lParam);
    if (ClassOf(hWnd) != search.pszClass)
        return TRUE;
    search.hFound = hWnd;
    return FALSE;
}

/// A child window of a class, anywhere below the window.
HWND DescendantOfClass(HWND hParent, const wchar_t* pszClass)
{
    // The result stays null if no window has the class, which happens while the dialog is still
    // building its list.
    ClassSearch search{pszClass, nullptr};
    ::EnumChildWindows(hParent, FindClass, reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

class FilePreviewDialog : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        KTFFSummaryInfo summary;
        summary.strTitle = L"Harbour";
        // A picture of 4 by 2 needs 8 pixels. The size is what the click test later looks for in
        // the panel.
        ASSERT_TRUE(KTFFStorage::Write(ScratchFile(L"harbour.ovd").c_str(), summary, CSize(4, 2),
                                       std::vector<std::uint32_t>(8, 0x2060A0)));
        WriteScratchFile(L"notes.txt", "Plain words.");
        m_folder = ScratchFolder();
    }

    HWND Open(TestDialog& dialog, const wchar_t* pszTitle)
    {
        // The structure holds only a pointer to the text, so the folder is a member of the fixture
        // and stays alive while the dialog runs.
        dialog.m_ofn.lpstrInitialDir = m_folder.c_str();
        m_answer = user.Start([&dialog] { return dialog.DoModal(); });
        user.WaitUntil([&] { return VisibleWindowTitled(pszTitle) != nullptr; });
        m_hSystem = VisibleWindowTitled(pszTitle);
        // The window can be visible before its list is filled, and a click made then would have no
        // item to aim at. The filter in use must therefore let notes.txt through, or this wait
        // cannot succeed.
        user.WaitUntil([&] { return ItemCalled(L"notes") >= 0; });
        return m_hSystem;
    }
    INT_PTR Close()
    {
        user.Key(VK_ESCAPE);
        user.WaitUntil([&] { return m_answer.IsDone(); });
        return m_answer.Value();
    }

    /// The list of the folder's files.
    HWND List() const { return DescendantOfClass(m_hSystem, WC_LISTVIEWW); }
    /// The item whose text begins with the name, or -1.
    int ItemCalled(const wchar_t* pszName) const
    {
        const HWND hList = List();
        // A list that does not exist yet counts as empty, so this can be polled while the dialog
        // opens.
        const int nCount = hList ? ListView_GetItemCount(hList) : 0;
        for (int nItem = 0; nItem < nCount; ++nItem)
        {
            wchar_t szText[MAX_PATH] = {};
            ListView_GetItemText(hList, nItem, 0, szText, MAX_PATH);
            // Windows may show or hide extensions; "notes" has to match both "notes" and
            // "notes.txt".
            if (std::wstring_view(szText).starts_with(pszName))
                return nItem;
        }
        return -1;
    }
    POINT PlaceOfItem(const wchar_t* pszName) const
    {
        // The message reads the wanted part of the item from the rectangle's left member, which is
        // why LVIR_LABEL goes in there. It then overwrites the rectangle with the label's place in
        // the list's client area.
        RECT rc{LVIR_LABEL};
        ::SendMessageW(List(), LVM_GETITEMRECT, ItemCalled(pszName), reinterpret_cast<LPARAM>(&rc));
        return At(List(), rc);
    }

    std::wstring m_folder;
    HWND m_hSystem = nullptr;
    Outcome<INT_PTR> m_answer;
};

TEST_F(FilePreviewDialog, ClickingADocumentShowsItsPreviewAndAnotherFileShowsNone)
{
    TestDialog dialog(nullptr, TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                      L"Drawings (*.ovd)|*.ovd|All Files (*.*)|*.*||");
    // Filters count from 1. The second shows all files; under the first notes.txt would be missing
    // and Open would wait for it in vain.
    dialog.m_ofn.nFilterIndex = 2;
    Open(dialog, L"Open");

    // The panel stands beside the system's own controls, in the placeholder's place.
    GAXKTFFPreviewWnd& preview = *dialog.m_pPreviewWnd;
    ASSERT_TRUE(::IsWindow(preview.m_hWnd));
    EXPECT_TRUE(preview.IsWindowVisible());
    EXPECT_EQ(::GetParent(preview.m_hWnd), dialog.m_hWnd);
    std::vector<HWND> shownWithTheID;
    // The placeholder and the panel share one ID, so the windows are gathered by ID and
    // visibility: if the placeholder still showed, there would be two entries.
    for (HWND hChild = ::GetWindow(dialog.m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        if (::GetDlgCtrlID(hChild) == IDC_GAX_FILE_PREVIEW && ::IsWindowVisible(hChild))
            shownWithTheID.push_back(hChild);
    EXPECT_EQ(shownWithTheID, std::vector<HWND>{preview.m_hWnd});
    CRect rcPreview;
    dialog.GetPreviewRect(rcPreview);
    EXPECT_GT(rcPreview.Width(), 50);
    EXPECT_GT(rcPreview.Height(), 50);
    EXPECT_GE(ScreenRectOf(preview.m_hWnd).left, ScreenRectOf(List()).right);

    user.Click(PlaceOfItem(L"harbour"));
    // The dialog hears of the new selection through a notification, so the preview may arrive some
    // time after the click.
    user.WaitUntil([&] { return preview.GetPreview() != nullptr; });
    EXPECT_EQ(preview.GetPreview()->GetExtent(), CSize(4, 2));
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"harbour.ovd"));

    user.Click(PlaceOfItem(L"notes"));
    user.WaitUntil([&] { return preview.GetPreview() == nullptr; });
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"notes.txt"));

    EXPECT_EQ(Close(), IDCANCEL);
    // Closing destroys the panel's window, while the object around it lives on and can still be
    // read here.
    EXPECT_EQ(preview.m_hWnd, nullptr);
}

TEST_F(FilePreviewDialog, WithoutForceAFileWithoutPreviewLeavesThePanel)
{
    TestDialog dialog(nullptr, TRUE, 0);
    Open(dialog, L"Open");
    user.Click(PlaceOfItem(L"harbour"));
    user.WaitUntil([&] { return dialog.m_pPreviewWnd->GetPreview() != nullptr; });

    // Typed over, without a selection in the list.
    ::SendMessageW(m_hSystem, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(L"notes.txt"));
    // The path now follows the typed name, but the panel still holds the harbour picture, since no
    // change of selection was reported.
    ASSERT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"notes.txt"));
    // Without force, a file that has no preview changes nothing and answers false. With force, the
    // panel is emptied and the answer is true.
    EXPECT_FALSE(dialog.OnFileNameChange(false));
    EXPECT_NE(dialog.m_pPreviewWnd->GetPreview(), nullptr);
    EXPECT_TRUE(dialog.OnFileNameChange(true));
    EXPECT_EQ(dialog.m_pPreviewWnd->GetPreview(), nullptr);
    Close();
}

TEST_F(FilePreviewDialog, TheTitleIsTheFormsOrTheHostsAndEnterOpensTheFile)
{
    TestDialog dialog(nullptr, TRUE, 0);
    dialog.SetTitle(L"Place Drawing");
    Open(dialog, L"Place Drawing");
    user.Click(PlaceOfItem(L"harbour")).Key(VK_RETURN);
    user.WaitUntil([&] { return m_answer.IsDone(); });
    EXPECT_EQ(m_answer.Value(), IDOK);
    EXPECT_EQ(std::wstring(dialog.GetPathName()), ScratchFile(L"harbour.ovd"));

    // No title is set on this one, so it comes up under the default for the save form.
    TestDialog save(nullptr, FALSE, 0);
    Open(save, L"Save");
    EXPECT_EQ(Close(), IDCANCEL);
}

TEST(FilePreviewDialogForms, BothFormsUseTheLibrarysPanelAndWantAnExistingFile)
{
    // The panel's template is a resource of the library. The dialog must name this module, because
    // the system would not find the template in the test program.
    const HINSTANCE hLibrary = ::GetModuleHandleW(L"OrvelUIU.dll");
    ASSERT_NE(hLibrary, nullptr);
    // The template flag makes the system read hInstance and lpTemplateName, and in the Explorer
    // style it adds the template as a child beside its own controls.
    constexpr DWORD kPanel = OFN_EXPLORER | OFN_ENABLESIZING | OFN_ENABLETEMPLATE;
    struct Case
    {
        int bOpen;
        bool bPlain; ///< Made with the short constructor.
    };
    for (const Case& test : {Case{TRUE, false}, Case{FALSE, false}, Case{TRUE, true}, Case{FALSE, true}})
    {
        SCOPED_TRACE(testing::Message() << test.bOpen << test.bPlain);
        const TestDialog dialog = test.bPlain ? TestDialog(nullptr, test.bOpen, 0)
                                              : TestDialog(nullptr, test.bOpen, L"ovd", L"Untitled", 0, nullptr);
        EXPECT_EQ(dialog.IsOpenDialog(), test.bOpen);
        EXPECT_EQ(dialog.m_ofn.Flags & (kPanel | OFN_FILEMUSTEXIST), kPanel | OFN_FILEMUSTEXIST);
        if (test.bPlain)
        {
            EXPECT_EQ(dialog.m_ofn.Flags & 0x80006, 0x80006U);
        }
        EXPECT_EQ(dialog.m_ofn.hInstance, hLibrary);
        EXPECT_EQ(dialog.m_ofn.lpTemplateName, MAKEINTRESOURCEW(IDD_GAX_FILE_PREVIEW));
        // Starts with numbers other than zero, to show that the rectangle is cleared, and not just
        // left alone, when there is no window.
        CRect rc(1, 2, 3, 4);
        dialog.GetPreviewRect(rc);
        EXPECT_TRUE(rc.IsRectNull());
    }
    EXPECT_TRUE(GAXFilePreviewDialog::IsWin4());
}
} // namespace
