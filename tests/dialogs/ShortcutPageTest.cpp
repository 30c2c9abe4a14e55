/*
 * Runs the shortcut options page inside a host window, against the real shortcut library and a
 * registry key of its own. The fixture declares two contexts with commands and default shortcuts,
 * and Open creates the page on top of them. Tests act through the page's controls, by clicks, keys
 * or messages, and then compare what the page shows with what the library reports. Prompts are
 * answered from a list that must be filled before the action that raises them. Edits live in the
 * page and the library until they are saved or discarded, so several tests select the profile
 * again or reopen the page before they check.
 */
#include <support/Support.h>

#include <OrvelUI/dialogs/GAXOptionsManagerShortcuts.h>
#include <OrvelUI/resources/dialogs/ShortcutsIds.h>

#include <OrvelFramework/App.h>
#include <OrvelShortcuts/Shortcuts.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Used by these tests alone: the fixture deletes the whole tree before and after each of them.
constexpr LPCWSTR kStoreKey = L"Software\\OrvelUI Tests\\ShortcutPage";

// Main has 200 to 202 and Drawing has 300 and 301. The command 400 that one test adds for a third
// context stays clear of both.
enum Command : UINT
{
    ID_SAVE = 200,
    ID_SAVE_AS,
    ID_UNDO,
    ID_BRUSH = 300,
    ID_ERASER,
};

/// Answers every message box with the next of its answers, then with the last, and keeps what they said.
struct AnsweringApp : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT nType, UINT) override
    {
        boxes.emplace_back(pszPrompt);
        styles.push_back(nType);
        // An empty list answers IDOK. The last answer is kept, not used up: {IDNO, IDCANCEL} gives
        // IDNO once and then IDCANCEL for every later box, and {IDYES} answers them all.
        const int nAnswer = answers.empty() ? IDOK : answers.front();
        if (answers.size() > 1)
            answers.erase(answers.begin());
        return nAnswer;
    }

    std::vector<std::wstring> boxes;
    std::vector<UINT> styles;
    std::vector<int> answers;
};

/// A host with two contexts, "Main" with file and edit commands and "Drawing" with tools, and the page on it.
class ShortcutPage : public UiTest
{
protected:
    // Old data and declarations go first, so nothing carries over from an earlier test. Contexts
    // are numbered in the order of declaration, Main 0 and Drawing 1, and tests pass these numbers
    // directly, so the order here must stay. Save As and Eraser get no default shortcut on
    // purpose; tests rely on finding them without one.
    ShortcutPage()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kStoreKey);
        OrvelACC::ResetDeclarations();
        const int nMain = OrvelACC::DeclareContext(L"Main");
        OrvelACC::DeclareCommand(nMain, ID_SAVE, L"File", L"Save");
        OrvelACC::DeclareCommand(nMain, ID_SAVE_AS, L"File", L"Save As");
        OrvelACC::DeclareCommand(nMain, ID_UNDO, L"Edit", L"Undo");
        OrvelACC::DeclareDefaultShortcut(nMain, ID_SAVE, {'S', HOTKEYF_CONTROL});
        OrvelACC::DeclareDefaultShortcut(nMain, ID_UNDO, {'Z', HOTKEYF_CONTROL});
        OrvelACC::DeclareReservedShortcut(nMain, {VK_F1, 0});
        const int nDrawing = OrvelACC::DeclareContext(L"Drawing");
        OrvelACC::DeclareCommand(nDrawing, ID_BRUSH, L"Tools", L"Brush");
        OrvelACC::DeclareCommand(nDrawing, ID_ERASER, L"Tools", L"Eraser");
        OrvelACC::DeclareDefaultShortcut(nDrawing, ID_BRUSH, {'B', 0});
        OrvelACC::SetStoreKey(kStoreKey);
    }
    ~ShortcutPage() override
    {
        // The page goes before the declarations and the key that it works on are cleared.
        page.reset();
        OrvelACC::ResetDeclarations();
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kStoreKey);
    }

    // May be called again within a test. The new page is constructed before the assignment
    // destroys the old one, so for a moment both exist. Settle lets pending messages run before
    // the test looks at the controls.
    GAXOptionsManagerShortcuts& Open(bool bModifierOption = true, bool bPanOption = true)
    {
        page = std::make_unique<GAXOptionsManagerShortcuts>(nullptr, bModifierOption, bPanOption);
        EXPECT_TRUE(page->Create(page->GetID(), CWnd::FromHandle(host)));
        page->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
        user.Settle();
        return *page;
    }

    HWND Item(int nID) const { return ::GetDlgItem(page->m_hWnd, nID); }
    std::wstring Text(int nID) const
    {
        wchar_t text[256] = {};
        ::GetWindowTextW(Item(nID), text, 256);
        return text;
    }
    bool IsEnabled(int nID) const { return ::IsWindowEnabled(Item(nID)) != FALSE; }

    // Selects by message and then sends CBN_SELCHANGE by hand, because CB_SETCURSEL does not
    // notify the parent. CB_FINDSTRINGEXACT ignores letter case, so names that differ only in case
    // cannot be told apart here. A failed assertion leaves this helper but not the test that
    // called it.
    void Choose(int nComboID, LPCWSTR pszText)
    {
        const HWND hCombo = Item(nComboID);
        const int nIndex = static_cast<int>(::SendMessage(hCombo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(pszText)));
        ASSERT_GE(nIndex, 0) << pszText;
        ::SendMessage(hCombo, CB_SETCURSEL, nIndex, 0);
        ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(nComboID, CBN_SELCHANGE), LPARAM(hCombo));
        user.Settle();
    }

    /// Selects the command of that name in the tree, as a click would.
    void PickCommand(LPCWSTR pszName)
    {
        const HWND hTree = Item(IDC_GAX_SC_COMMANDS);
        HTREEITEM hFound = nullptr;
        // The tree has two levels, groups and their commands. Only the children are compared, so a
        // group's name is not picked. The search ends after the first group that holds a match.
        for (HTREEITEM hGroup = TreeView_GetRoot(hTree); hGroup && !hFound;
             hGroup = TreeView_GetNextSibling(hTree, hGroup))
        {
            for (HTREEITEM hItem = TreeView_GetChild(hTree, hGroup); hItem;
                 hItem = TreeView_GetNextSibling(hTree, hItem))
            {
                wchar_t text[64] = {};
                TVITEMW item{.mask = TVIF_TEXT, .hItem = hItem, .pszText = text, .cchTextMax = 64};
                TreeView_GetItem(hTree, &item);
                if (std::wstring_view(text) == pszName)
                    hFound = hItem;
            }
        }
        ASSERT_NE(hFound, nullptr) << pszName;
        // Scrolling has to come before the rectangle is read, since it moves the item and a click
        // needs it on the screen.
        TreeView_EnsureVisible(hTree, hFound);
        RECT rc{};
        // TRUE asks for the rectangle of the text alone, so the middle of it is sure to hit the
        // label and not empty space in the row.
        TreeView_GetItemRect(hTree, hFound, &rc, TRUE);
        POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(hTree, &pt);
        user.Click(Place(pt));
    }

    std::vector<std::wstring> ListItems() const
    {
        std::vector<std::wstring> items;
        const HWND hList = Item(IDC_GAX_SC_SHORTCUTS);
        const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
        for (int n = 0; n < nCount; ++n)
        {
            wchar_t text[64] = {};
            ::SendMessage(hList, LB_GETTEXT, n, LPARAM(text));
            items.emplace_back(text);
        }
        return items;
    }

    /// Puts a combination in the hot-key field as its owner sees a change.
    void PutKey(WORD nKey, WORD nModifiers)
    {
        // The key sits in the low byte and the modifiers in the high one, so PutKey(0, 0) empties
        // the field. The page is sent EN_CHANGE directly, so that its handler runs without relying
        // on the control to report the change.
        const HWND hField = Item(IDC_GAX_SC_NEW_KEY);
        ::SendMessage(hField, HKM_SETHOTKEY, MAKEWORD(nKey, nModifiers), 0);
        ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_GAX_SC_NEW_KEY, EN_CHANGE), LPARAM(hField));
        user.Settle();
    }

    void Press(int nButtonID) { user.Click(Item(nButtonID)); }

    AnsweringApp app;
    HostWindow host;
    // Declared after the host, so it would be destroyed before the window it sits on even without
    // the reset in the destructor.
    std::unique_ptr<GAXOptionsManagerShortcuts> page;
};

TEST_F(ShortcutPage, AUsedKeyMovesToTheCommandAndIsStoredOnSwitchingProfile)
{
    OrvelACC::CreateProfile(L"Mine", L"");
    Open();
    user.Click(Item(IDC_GAX_SC_FILTER)).Type(L"save as");
    // Two rows are left, the group File and its command Save As. The wait is needed because the
    // filter acts only after the typing has paused.
    user.WaitUntil([&] { return TreeView_GetCount(Item(IDC_GAX_SC_COMMANDS)) == 2; });
    PickCommand(L"Save As");
    EXPECT_THAT(ListItems(), IsEmpty());

    // Real key strokes this time, so the field itself has to catch Ctrl+S.
    user.Click(Item(IDC_GAX_SC_NEW_KEY)).Keys({VK_CONTROL, 'S'});
    EXPECT_EQ(Text(IDC_GAX_SC_USED_IN), L"Save") << "the old owner is shown";
    ASSERT_TRUE(IsEnabled(IDC_GAX_SC_ASSIGN));
    Press(IDC_GAX_SC_ASSIGN);
    EXPECT_EQ(ListItems().size(), 1u);
    EXPECT_TRUE(IsEnabled(IDC_GAX_SC_SAVE));

    // Set before the choice, since the prompt comes up while the selection message is still being
    // handled.
    app.answers = {IDYES};
    Choose(IDC_GAX_SC_PROFILE, L"Mine");
    EXPECT_THAT(app.boxes, ElementsAre(L"Save changes to current shortcut profile?"));
    EXPECT_EQ(app.styles.front() & MB_TYPEMASK, UINT(MB_YESNOCANCEL));
    EXPECT_EQ(OrvelACC::GetCurrentProfile(), L"Mine");

    // Back to the edited profile with a fresh page, so the shortcut has to come from what was
    // saved and not from the first page's state.
    Choose(IDC_GAX_SC_PROFILE, L"Default");
    Open();
    PickCommand(L"Save As");
    EXPECT_EQ(ListItems().size(), 1u) << "the key is still there on reopening";
    PickCommand(L"Save");
    EXPECT_THAT(ListItems(), IsEmpty()) << "and it left its old owner";
    CString strText;
    EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE_AS));
    EXPECT_EQ(strText, L"Ctrl+S") << "menus read the same store";
}

TEST_F(ShortcutPage, TheFieldTellsWhereAKeyIsUsedAndWhetherItMayBeAssigned)
{
    // Ctrl+K gets an owner in each of three contexts, Eraser, Undo and later Bold, to test the
    // order in which they are listed.
    OrvelACC::AddShortcut(1, ID_ERASER, {'K', HOTKEYF_CONTROL});
    OrvelACC::AddShortcut(0, ID_UNDO, {'K', HOTKEYF_CONTROL});
    // The third context, so its number is 2. It is declared before Open, so the page knows it from
    // the start.
    OrvelACC::DeclareContext(L"Text");
    OrvelACC::DeclareCommand(2, 400, L"", L"Bold");
    OrvelACC::AddShortcut(2, 400, {'K', HOTKEYF_CONTROL});
    Open();
    PickCommand(L"Save As");
    struct Case
    {
        WORD nKey;
        WORD nModifiers;
        LPCWSTR pszUsedIn;
        bool bAssignable;
    };
    // Tried for Save As in Main. F1 is reserved. Q needs a modifier, and Shift does not count as
    // one, while F6 may stand alone. Ctrl+Z belongs to Undo: the owner is shown, but the key may
    // still be taken. Alt+B is free, as Drawing's Brush uses plain B.
    const Case cases[] = {
        {VK_F1, 0, L"(Reserved)", false},
        {'Q', 0, L"(Modifier Key Required)", false},
        {'Q', HOTKEYF_SHIFT, L"(Modifier Key Required)", false},
        {VK_F6, 0, L"", true},
        {'Q', HOTKEYF_CONTROL, L"", true},
        {'Z', HOTKEYF_CONTROL, L"Undo", true},
        {'B', HOTKEYF_ALT, L"", true},
    };
    for (const Case& c : cases)
    {
        PutKey(c.nKey, c.nModifiers);
        EXPECT_EQ(Text(IDC_GAX_SC_USED_IN), c.pszUsedIn) << c.nKey << "+" << c.nModifiers;
        EXPECT_EQ(IsEnabled(IDC_GAX_SC_ASSIGN), c.bAssignable) << c.nKey << "+" << c.nModifiers;
    }

    Choose(IDC_GAX_SC_CONTEXT, L"Drawing");
    PickCommand(L"Brush");
    PutKey('K', HOTKEYF_CONTROL);
    EXPECT_EQ(Text(IDC_GAX_SC_USED_IN), L"Eraser\r\nUndo (Main)\r\nBold (Text)") << "the context's own owner first";
    PickCommand(L"Eraser");
    // This changes the library without the page's knowledge, so the key is put in again to make
    // the page look up its owners anew. With Eraser out, only the owners from the other contexts
    // are left, in the order of their contexts.
    OrvelACC::ClearShortcuts(1, ID_ERASER);
    PutKey('K', HOTKEYF_CONTROL);
    EXPECT_EQ(Text(IDC_GAX_SC_USED_IN), L"Undo (Main)\r\nBold (Text)");
}

TEST_F(ShortcutPage, WithoutACommandNothingCanBeEdited)
{
    Open();
    EXPECT_FALSE(page->CommandSelected()) << "no selection";
    PickCommand(L"Undo");
    EXPECT_TRUE(page->CommandSelected());
    EXPECT_TRUE(IsEnabled(IDC_GAX_SC_CLEAR));
    // The root item is a group, which can be selected in the tree but has no shortcuts to edit.
    TreeView_SelectItem(Item(IDC_GAX_SC_COMMANDS), TreeView_GetRoot(Item(IDC_GAX_SC_COMMANDS)));
    user.Settle();
    EXPECT_FALSE(page->CommandSelected()) << "a group";
    for (int nID : {IDC_GAX_SC_ASSIGN, IDC_GAX_SC_REMOVE, IDC_GAX_SC_CLEAR, IDC_GAX_SC_NEW_KEY})
        EXPECT_FALSE(IsEnabled(nID)) << nID;
    // The buttons are disabled, so the handlers are called directly. They must do nothing without
    // a command, and the one shortcut that Undo still has afterwards shows that it was not
    // touched.
    page->OnBnClickedClear();
    page->OnBnClickedAdd();
    PickCommand(L"Undo");
    EXPECT_EQ(ListItems().size(), 1u);
}

TEST_F(ShortcutPage, RemoveAndClearEditTheCommandsShortcuts)
{
    Open();
    PickCommand(L"Save");
    PutKey(VK_F2, 0);
    Press(IDC_GAX_SC_ASSIGN);
    // Ctrl+S stands first and F2 second. LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE
    // is sent after it to let the page learn of the selection that Remove works on.
    ASSERT_EQ(ListItems().size(), 2u);
    ::SendMessage(Item(IDC_GAX_SC_SHORTCUTS), LB_SETCURSEL, 0, 0);
    ::SendMessage(page->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_GAX_SC_SHORTCUTS, LBN_SELCHANGE),
                  LPARAM(Item(IDC_GAX_SC_SHORTCUTS)));
    Press(IDC_GAX_SC_REMOVE);
    EXPECT_THAT(ListItems(), ElementsAre(L"F2")) << "the first went";

    app.answers = {IDNO};
    Press(IDC_GAX_SC_CLEAR);
    EXPECT_EQ(ListItems().size(), 1u) << "No keeps them";
    app.answers = {IDYES};
    Press(IDC_GAX_SC_CLEAR);
    EXPECT_THAT(ListItems(), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_GAX_SC_CLEAR));
    // Save was not pressed, yet the library has nothing left to describe: clearing acts on the
    // profile in memory at once.
    CString strText;
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE));
}

TEST_F(ShortcutPage, SaveStoresTheModifierSettingWithTheProfile)
{
    Open();
    // The setting starts on, so one click turns it off and counts as a change to be saved.
    user.Click(Item(IDC_GAX_SC_MODIFIER));
    EXPECT_TRUE(IsEnabled(IDC_GAX_SC_SAVE));
    Press(IDC_GAX_SC_SAVE);
    EXPECT_FALSE(IsEnabled(IDC_GAX_SC_SAVE));
    // The profile is selected again and the library is asked, so the state of the page's own box
    // does not decide the result.
    OrvelACC::SetCurrentProfile(L"Default");
    EXPECT_FALSE(OrvelACC::ShortcutsRequireModifier());
}

TEST_F(ShortcutPage, ACancelledPromptKeepsTheProfileAndNoDiscardsTheEdits)
{
    OrvelACC::CreateProfile(L"Mine", L"");
    Open();
    PickCommand(L"Save");
    PutKey(VK_F2, 0);
    Press(IDC_GAX_SC_ASSIGN);

    // Cancel must undo the new selection in the box as well as leave the library's current profile
    // alone.
    app.answers = {IDCANCEL};
    Choose(IDC_GAX_SC_PROFILE, L"Mine");
    EXPECT_EQ(OrvelACC::GetCurrentProfile(), L"Default");
    EXPECT_EQ(Text(IDC_GAX_SC_PROFILE), L"Default") << "the box shows the profile being edited";

    // The prompt about the edits gets IDNO. IDCANCEL stays behind for any box that might follow.
    app.answers = {IDNO, IDCANCEL};
    Press(IDC_GAX_SC_NEW); // No, then the name dialog opens
    user.WaitUntil([&] { return VisibleWindowTitled(L"Add New Profile") != nullptr; });
    user.Key(VK_ESCAPE);
    PickCommand(L"Save");
    EXPECT_EQ(ListItems().size(), 1u) << "the discarded key is gone from the page";
    // Saving and then selecting the profile again would bring a leftover edit to light, had the
    // discarded one stayed in the library's memory.
    OrvelACC::SaveProfile(L"Default");
    OrvelACC::SetCurrentProfile(L"Default");
    CString strText;
    EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE));
    EXPECT_EQ(strText, L"Ctrl+S") << "and from the library, so no later save writes it";
}

TEST_F(ShortcutPage, NewProfilesAreNamedCheckedAndBasedOnAnother)
{
    Open();
    struct Case
    {
        LPCWSTR pszName;
        LPCWSTR pszBase;
        LPCWSTR pszMessage;
        bool bCreated;
    };
    // The order matters: the second case needs Mine from the first to clash with, and the fourth
    // takes it as its base. An empty name is accepted like any other.
    const Case cases[] = {
        {L"Mine", L"<None>", nullptr, true},
        {L"Mine", L"<None>", L"Profile already exists", false},
        {L"a/b", L"<None>", L"a/b\nThe file name is not valid.", false},
        {L"Copy", L"Mine", nullptr, true},
        {L"", L"<None>", nullptr, true},
    };
    for (const Case& c : cases)
    {
        app.boxes.clear();
        const CString strBefore = OrvelACC::GetCurrentProfile();
        // OnAddProfile does not return until its dialog closes, so it runs as an outcome of its
        // own while the test works the dialog. The true it returns only gives the outcome a value.
        Outcome<bool> done = user.Start([&] {
            page->OnAddProfile();
            return true;
        });
        user.WaitUntil([&] { return VisibleWindowTitled(L"Add New Profile") != nullptr; });
        const HWND hDialog = VisibleWindowTitled(L"Add New Profile");
        ::SetDlgItemTextW(hDialog, IDC_GAX_AP_NAME, c.pszName);
        const HWND hBase = ::GetDlgItem(hDialog, IDC_GAX_AP_BASE);
        ::SendMessage(hBase, CB_SETCURSEL, ::SendMessage(hBase, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(c.pszBase)), 0);
        user.Click(::GetDlgItem(hDialog, IDOK));
        // A refused name leaves the dialog open. Cancel ends it, so that the next case can start.
        if (!done.IsDone())
            user.Click(::GetDlgItem(hDialog, IDCANCEL));
        user.WaitUntil([&] { return done.IsDone(); });
        // An empty text stands for no box at all, on both sides.
        EXPECT_EQ(app.boxes.empty() ? L"" : app.boxes.front(), c.pszMessage ? c.pszMessage : L"") << c.pszName;
        // A new profile becomes the current one at once, while a refusal leaves the one from
        // before.
        EXPECT_EQ(OrvelACC::GetCurrentProfile(), c.bCreated ? CString(c.pszName) : strBefore) << c.pszName;
    }
    EXPECT_TRUE(OrvelACC::ProfileExists(L"Copy"));
    EXPECT_TRUE(OrvelACC::ProfileExists(L""));

    // A host that looks for the library's resource dialogs finds this one among them.
    const GAXAddNewProfileDlg dialog(page.get());
    EXPECT_TRUE(dialog.IsKindOf("KTResourceDialog"));
}

TEST_F(ShortcutPage, DeleteSelectsTheFirstProfileAndResetRestoresTheDefaults)
{
    OrvelACC::CreateProfile(L"Mine", L"");
    OrvelACC::SetCurrentProfile(L"Mine");
    Open();
    EXPECT_EQ(Text(IDC_GAX_SC_DELETE), L"Delete");
    app.answers = {IDYES};
    Press(IDC_GAX_SC_DELETE);
    EXPECT_FALSE(OrvelACC::ProfileExists(L"Mine"));
    EXPECT_EQ(OrvelACC::GetCurrentProfile(), L"Default");
    EXPECT_EQ(Text(IDC_GAX_SC_PROFILE), L"Default");
    EXPECT_EQ(Text(IDC_GAX_SC_DELETE), L"Reset") << "the default profile is reset, never deleted";

    PickCommand(L"Save");
    // The single IDYES stays in the list, so it answers the prompt of Clear and any that the two
    // buttons after it raise.
    app.answers = {IDYES};
    Press(IDC_GAX_SC_CLEAR);
    Press(IDC_GAX_SC_SAVE);
    // The same button as before, which now reads Reset. The emptied profile was saved just above,
    // so the default Ctrl+S can only return through the reset.
    Press(IDC_GAX_SC_DELETE);
    PickCommand(L"Save");
    EXPECT_EQ(ListItems().size(), 1u);
    EXPECT_FALSE(IsEnabled(IDC_GAX_SC_SAVE));
}

TEST_F(ShortcutPage, AProfileWithAnEmptyNameIsEditedAndDeletedLikeAnyOther)
{
    OrvelACC::CreateProfile(L"", L"");
    OrvelACC::SetCurrentProfile(L"");
    Open();
    PickCommand(L"Save As");
    // A function key needs no modifier, so the Assign button depends only on the profile and the
    // command being accepted.
    PutKey(VK_F6, 0);
    EXPECT_TRUE(IsEnabled(IDC_GAX_SC_ASSIGN));
    EXPECT_TRUE(IsEnabled(IDC_GAX_SC_NEW_KEY));
    ASSERT_TRUE(IsEnabled(IDC_GAX_SC_DELETE));
    EXPECT_EQ(Text(IDC_GAX_SC_DELETE), L"Delete");
    app.answers = {IDYES};
    Press(IDC_GAX_SC_DELETE);
    EXPECT_FALSE(OrvelACC::ProfileExists(L""));
    EXPECT_EQ(OrvelACC::GetCurrentProfile(), L"Default");
}

TEST_F(ShortcutPage, MenusReadTheShortcutsOfTheContextTheyName)
{
    struct Case
    {
        LPCWSTR pszContext;
        UINT nCommand;
        LPCWSTR pszText; ///< Null when there is none to describe.
    };
    // Brush is found under Drawing but not without naming it, and Undo is not found under Drawing.
    // No context Text is declared in this test, and Save As has no default shortcut, so both give
    // nothing.
    const Case cases[] = {
        {L"", ID_UNDO, L"Ctrl+Z"},      {L"Main", ID_UNDO, L"Ctrl+Z"},  {L"Drawing", ID_BRUSH, L"B"},
        {L"", ID_BRUSH, nullptr},       {L"Drawing", ID_UNDO, nullptr}, {L"Text", ID_UNDO, nullptr},
        {L"Main", ID_SAVE_AS, nullptr},
    };
    for (const Case& c : cases)
    {
        // The starting text shows that a failed lookup leaves the output as it was.
        CString strText = L"untouched";
        EXPECT_EQ(OrvelACC::DescribeShortcut(c.pszContext, strText, c.nCommand), c.pszText != nullptr)
            << c.pszContext << " " << c.nCommand;
        EXPECT_EQ(strText, c.pszText ? c.pszText : L"untouched") << c.pszContext << " " << c.nCommand;
    }
}

TEST_F(ShortcutPage, OkAsksWithoutCancelAndKeepsOrDropsTheEdits)
{
    for (const int nAnswer : {IDYES, IDNO})
    {
        SCOPED_TRACE(nAnswer == IDYES ? "Yes" : "No");
        Open();
        PickCommand(L"Save As");
        PutKey(VK_F6, 0);
        Press(IDC_GAX_SC_ASSIGN);
        // Only the prompt from OnOK is to be counted below, not a box from the steps before it.
        app.styles.clear();
        app.answers = {nAnswer};
        page->OnOK();
        ASSERT_EQ(app.styles.size(), 1u);
        // OK offers Yes and No alone, where switching the profile also offers Cancel.
        EXPECT_EQ(app.styles.front() & MB_TYPEMASK, UINT(MB_YESNO));
        // The page is gone before the check, so the answer comes from the library by itself.
        page.reset();
        OrvelACC::SetCurrentProfile(L"Default");
        CString strText;
        EXPECT_EQ(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE_AS), nAnswer == IDYES);
        // Removes the F6 that the Yes pass has stored. Without this the No pass would find it and
        // fail.
        OrvelACC::ResetProfileToDefaults(L"Default");
        OrvelACC::SetCurrentProfile(L"Default");
    }
}

TEST_F(ShortcutPage, TheFilterWaitsForTheTypingToStop)
{
    OrvelACC::CreateProfile(L"Mine", L"");
    Open();
    const HWND hTree = Item(IDC_GAX_SC_COMMANDS);
    // Counted before typing, as the number of rows to compare with, groups included.
    const UINT nAll = TreeView_GetCount(hTree);
    user.Click(Item(IDC_GAX_SC_FILTER)).Type(L"u");
    EXPECT_EQ(TreeView_GetCount(hTree), nAll) << "not at once";
    user.WaitUntil([&] { return TreeView_GetCount(hTree) == 2; }); // Edit, Undo

    // Another profile lists every command again, and the filter's text stays as it was.
    Choose(IDC_GAX_SC_PROFILE, L"Mine");
    EXPECT_EQ(TreeView_GetCount(hTree), nAll);
    EXPECT_EQ(Text(IDC_GAX_SC_FILTER), L"u");
}

TEST_F(ShortcutPage, ProfilesThatDifferOnlyInCaseAreKeptApart)
{
    OrvelACC::CreateProfile(L"Mine", L"");
    OrvelACC::CreateProfile(L"mine", L"");
    // Selected through the library, because Choose ignores letter case and might land on Mine.
    OrvelACC::SetCurrentProfile(L"mine");
    Open();
    EXPECT_EQ(Text(IDC_GAX_SC_PROFILE), L"mine");

    PickCommand(L"Save");
    PutKey(VK_F2, 0);
    Press(IDC_GAX_SC_ASSIGN);
    app.answers = {IDCANCEL};
    // The refused switch has to put the box back by exact name; a search that ignores case could
    // show Mine instead.
    Choose(IDC_GAX_SC_PROFILE, L"Default");
    EXPECT_EQ(Text(IDC_GAX_SC_PROFILE), L"mine") << "back on the profile being edited";

    app.answers = {IDYES};
    // Delete is pressed while the assigned F2 is still unsaved, and must remove only the profile
    // with this exact spelling.
    Press(IDC_GAX_SC_DELETE);
    EXPECT_FALSE(OrvelACC::ProfileExists(L"mine"));
    EXPECT_TRUE(OrvelACC::ProfileExists(L"Mine"));
    const HWND hBox = Item(IDC_GAX_SC_PROFILE);
    // One empty string for each row first, so that the loop can fill them by index.
    std::vector<std::wstring> names(::SendMessage(hBox, CB_GETCOUNT, 0, 0));
    for (size_t n = 0; n < names.size(); ++n)
    {
        wchar_t text[64] = {};
        ::SendMessage(hBox, CB_GETLBTEXT, n, LPARAM(text));
        names[n] = text;
    }
    EXPECT_THAT(names, ElementsAre(L"Default", L"Mine"));
}

TEST_F(ShortcutPage, AcceleratorsAreOffWhileThePageLives)
{
    EXPECT_TRUE(OrvelACC::AcceleratorsEnabled());
    Open();
    EXPECT_FALSE(OrvelACC::AcceleratorsEnabled());
    {
        // A host that makes the next page before the last one is gone.
        const GAXOptionsManagerShortcuts next(nullptr, true, true);
        // The old page goes while the next one exists. If its destructor simply switched
        // accelerators back on, they would be on here although a page is still alive. The next
        // page has no window, so its construction alone is enough to keep them off.
        page.reset();
        EXPECT_FALSE(OrvelACC::AcceleratorsEnabled());
    }
    EXPECT_TRUE(OrvelACC::AcceleratorsEnabled());
}

TEST_F(ShortcutPage, TheFieldTakesTheKeysADialogWouldKeep)
{
    Open();
    PickCommand(L"Save As");
    // Keys that a dialog or an edit field would normally act on. Ctrl goes with each of them, so
    // that the rule about a required modifier does not stop the assignment.
    for (UINT nKey : {VK_RETURN, VK_ESCAPE, VK_TAB, VK_SPACE, VK_DELETE, VK_BACK})
    {
        // Emptied first, so that a key from the pass before cannot satisfy the check.
        PutKey(0, 0);
        user.Click(Item(IDC_GAX_SC_NEW_KEY)).Keys({VK_CONTROL, nKey});
        EXPECT_EQ(LOBYTE(::SendMessage(Item(IDC_GAX_SC_NEW_KEY), HKM_GETHOTKEY, 0, 0)), nKey) << nKey;
        EXPECT_TRUE(IsEnabled(IDC_GAX_SC_ASSIGN)) << nKey;
        // Return and Escape must end up in the field and not close the page.
        EXPECT_TRUE(::IsWindow(page->m_hWnd));
    }
}

TEST_F(ShortcutPage, ProfileNamesNeverBecomeKeysOfTheirOwn)
{
    // Names that mean something in a path, or nothing at all. Each has to work as an ordinary
    // profile name.
    for (LPCWSTR pszName : {L"", L".", L"..", L"..\\..\\Evil", L"a\\b"})
    {
        OrvelACC::CreateProfile(pszName, L"");
        OrvelACC::SetCurrentProfile(pszName);
        OrvelACC::AddShortcut(0, ID_SAVE_AS, {VK_F9, 0});
        OrvelACC::SaveProfile(pszName);
        // Leaving the profile and coming back means that F9 has to return with it, and not just
        // linger as the current state.
        OrvelACC::SetCurrentProfile(L"Default");
        OrvelACC::SetCurrentProfile(pszName);
        CString strText;
        EXPECT_TRUE(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE_AS)) << pszName;
        EXPECT_EQ(strText, L"F9");
    }
    HKEY hKey = nullptr;
    // This key lies beside the tests' own store key. The third name would lead there if its dots
    // were followed from one level below the store key.
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\OrvelUI Tests\\Evil", 0, KEY_READ, &hKey), ERROR_SUCCESS);
    OrvelACC::SetCurrentProfile(L"Default");
    CString strText;
    EXPECT_FALSE(OrvelACC::DescribeShortcut(L"", strText, ID_SAVE_AS)) << "each profile keeps its own";
}

} // namespace
