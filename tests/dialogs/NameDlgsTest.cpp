/*
 * Drives the name, rename and input dialogs with simulated keys and clicks, then checks their
 * answers, texts and message boxes. A test builds a dialog and hands it to the fixture, which
 * starts DoModal as an outcome kept in m_answer and waits for the window by its title. The test
 * then types into the controls, waits with Close until DoModal has returned, and only then reads
 * the answer. A CWinApp override takes the message boxes, so their answer has to be set before the
 * key that raises one.
 */
#include "TestIds.h"

#include <support/Support.h>

#include <OrvelUI/dialogs/GAXGenericInputBox.h>
#include <OrvelUI/dialogs/GAXNewNameDlg.h>
#include <OrvelUI/dialogs/GAXRenameDlg.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/App.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers every message box with a chosen button, and keeps what they said.
struct AnsweringApp : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT nType, UINT) override
    {
        boxes.emplace_back(pszPrompt);
        styles.push_back(nType);
        return nAnswer;
    }

    std::vector<std::wstring> boxes;
    std::vector<UINT> styles;
    int nAnswer = IDOK;
};

class NameDialogs : public UiTest
{
protected:
    /// Opens a dialog, and answers its window once it is on the screen.
    template <class Dialog>
    HWND Open(Dialog& dialog, std::wstring_view title)
    {
        // The lambda holds the dialog by reference, so the caller must keep it alive until Close
        // has seen DoModal return.
        m_answer = user.Start([&dialog] { return dialog.DoModal(); });
        user.WaitUntil([&] { return VisibleWindowTitled(title) != nullptr; });
        return VisibleWindowTitled(title);
    }
    bool IsOpen() const { return !m_answer.IsDone(); }
    // Read this after Close; until then DoModal is still running and has given no value.
    INT_PTR Answer() const { return m_answer.Value(); }
    void Close()
    {
        user.WaitUntil([&] { return !IsOpen(); });
    }

    /// Puts a text in place of the edit's, as a user would.
    void Retype(HWND hEdit, std::wstring_view text)
    {
        // Ctrl+A selects the old text and Backspace deletes it, so the edit passes through an
        // empty state. With an empty text the method stops there, which the input box test uses to
        // see OK disabled.
        user.Click(hEdit).Keys({VK_CONTROL, 'A'}).Key(VK_BACK);
        if (!text.empty())
            user.Type(text);
    }

    AnsweringApp app;
    Outcome<INT_PTR> m_answer;
};

/// Opens the protected parts to a dialog that asks its own question.
struct AskingNewNameDlg : GAXNewNameDlg
{
    using GAXNewNameDlg::GAXNewNameDlg;
    // Call this before DoModal. It gives the box its style and names the one answer that lets a
    // name in use through.
    void Ask(UINT nStyle, int nExpected)
    {
        m_bSimpleMessage = false;
        m_nMessageStyle = nStyle;
        m_nExpectedAnswer = nExpected;
    }
};

TEST_F(NameDialogs, ANewNameInUseIsRefusedWithTheMessage)
{
    // The dialog receives the address of this list, so the list is declared first and outlives it.
    const std::vector<CString> names{L"Background", L"Sketch"};
    GAXNewNameDlg dialog(IDD_TEST_NEW_NAME, IDC_TEST_NAME, L"That name is taken.", &names);
    dialog.SetDefaultName(L"Layer 3");
    const HWND hDialog = Open(dialog, L"New Layer");
    const HWND hEdit = ::GetDlgItem(hDialog, IDC_TEST_NAME);
    EXPECT_EQ(TextOf(hEdit), L"Layer 3");

    Retype(hEdit, L"Sketch");
    user.Key(VK_RETURN);
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(app.boxes, ElementsAre(L"That name is taken."));
    // The mask keeps the button bits alone, so an icon flag in the style does not matter here.
    EXPECT_EQ(app.styles.front() & MB_TYPEMASK, static_cast<UINT>(MB_OK));

    Retype(hEdit, L"sketch"); // letter case counts
    user.Key(VK_RETURN);
    Close();
    EXPECT_EQ(Answer(), IDOK);
    EXPECT_EQ(dialog.GetNewName(), L"sketch");
}

TEST_F(NameDialogs, ADerivedDialogThatAsksTakesTheExpectedAnswer)
{
    const std::vector<CString> names{L"Sketch"};
    struct Case
    {
        bool bAsk;
        int nAnswer;
        bool bTaken;
    };
    // Until it says otherwise, a dialog that asks expects 0, which no box answers.
    for (const Case& test : {Case{true, IDYES, true}, Case{true, IDNO, false}, Case{false, IDYES, false}})
    {
        SCOPED_TRACE(test.nAnswer);
        app.boxes.clear();
        app.nAnswer = test.nAnswer;
        AskingNewNameDlg dialog(IDD_TEST_NEW_NAME, IDC_TEST_NAME, L"Replace the layer called Sketch?", &names);
        dialog.SetDefaultName(L"Sketch");
        if (test.bAsk)
            dialog.Ask(MB_YESNO, IDYES);
        else
            dialog.Ask(MB_OK, 0);
        Open(dialog, L"New Layer");
        user.Key(VK_RETURN);
        EXPECT_EQ(app.boxes.size(), 1U);
        // A refusal leaves the dialog open and Escape then ends it, so the first case gives IDOK
        // and the other two IDCANCEL.
        EXPECT_EQ(IsOpen(), !test.bTaken);
        if (IsOpen())
            user.Key(VK_ESCAPE);
        Close();
        EXPECT_EQ(Answer(), test.bTaken ? IDOK : IDCANCEL);
    }
}

TEST_F(NameDialogs, ARenameIsValidatedOnlyWhenTheNameChanged)
{
    std::vector<std::wstring> asked;
    // The lambda captures nothing, so it can serve as a plain function pointer. The list of names
    // arrives through pContext, which must therefore point to this same vector type.
    const auto validate = [](const CString& name, void* pContext) {
        static_cast<std::vector<std::wstring>*>(pContext)->emplace_back(name);
        return name != L"Untitled";
    };
    {
        // Return confirms the name as it stands. The validator must not run, so asked stays empty.
        GAXRenameDlg dialog(L"Rename Swatch", L"Coral", nullptr, L"Choose another name.", validate, &asked);
        Open(dialog, L"Rename Swatch");
        user.Key(VK_RETURN);
        Close();
        EXPECT_EQ(Answer(), IDOK);
        EXPECT_THAT(asked, IsEmpty());
        EXPECT_EQ(dialog.m_strName, L"Coral");
    }

    GAXRenameDlg dialog(L"Rename Swatch", L"Coral", nullptr, L"Choose another name.", validate, &asked);
    const HWND hDialog = Open(dialog, L"Rename Swatch");
    const HWND hEdit = ::GetDlgItem(hDialog, IDC_GAX_RENAME_EDIT);
    EXPECT_EQ(TextOf(hEdit), L"Coral");
    Retype(hEdit, L"Untitled");
    user.Key(VK_RETURN);
    EXPECT_TRUE(IsOpen());
    // Exactly one box in the whole test, which also shows that the unchanged rename above raised
    // none.
    EXPECT_THAT(app.boxes, ElementsAre(L"Choose another name."));

    Retype(hEdit, L"Salmon");
    user.Key(VK_RETURN);
    Close();
    EXPECT_EQ(Answer(), IDOK);
    EXPECT_THAT(asked, ElementsAre(L"Untitled", L"Salmon"));
    EXPECT_EQ(dialog.m_strName, L"Salmon");
}

TEST_F(NameDialogs, AnInputBoxKeepsOKDisabledWhileItIsEmpty)
{
    GAXGenericInputBox box(L"Guide", L"Where should the guide go?\nGive a distance from the left edge.");
    box.SetValue(L"12 mm");
    box.SetDisableOKOnEmpty(true);
    const HWND hBox = Open(box, L"Guide");
    const HWND hOK = ::GetDlgItem(hBox, IDOK), hEdit = ::GetDlgItem(hBox, IDC_GAX_INPUT_EDIT);
    EXPECT_EQ(TextOf(::GetDlgItem(hBox, IDC_GAX_INPUT_PROMPT)),
              L"Where should the guide go?\nGive a distance from the left edge.");
    EXPECT_EQ(TextOf(hEdit), L"12 mm");
    EXPECT_TRUE(::IsWindowEnabled(hOK));

    Retype(hEdit, L"");
    EXPECT_FALSE(::IsWindowEnabled(hOK));
    // Retype clicked the edit, so it still has the focus and the text goes there without another
    // click.
    user.Type(L"3 cm");
    EXPECT_TRUE(::IsWindowEnabled(hOK));
    user.Key(VK_RETURN);
    Close();
    EXPECT_EQ(Answer(), IDOK);
    EXPECT_EQ(box.GetValue(), L"3 cm");
}

TEST_F(NameDialogs, AnEmptyInputBoxStartsWithOKDisabledOnlyWhenAsked)
{
    for (const bool bDisable : {true, false})
    {
        GAXGenericInputBox box(L"Note", L"Text:");
        box.SetDisableOKOnEmpty(bDisable);
        const HWND hBox = Open(box, L"Note");
        // The comparison turns the BOOL into a bool that can be matched with bDisable: true for a
        // disabled button in the first pass, false in the second.
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(hBox, IDOK)) == FALSE, bDisable);
        user.Key(VK_ESCAPE);
        Close();
        EXPECT_EQ(box.GetValue(), L"");
    }
}
} // namespace
