/*
 * Runs a wizard of two pages modally and works it with simulated clicks and keys. The fixture adds
 * the pages to the sheet; Open starts DoModal in the background of the test and waits for the
 * window, and Close waits until DoModal has answered. Between the two, a test reads buttons, hints
 * and the active index from the live windows. The answer in m_answer is read after Close, and
 * message boxes are caught by the application object so that they don't block.
 */
#include "TestIds.h"

#include <support/Support.h>

#include <OrvelUI/dialogs/GAXWizardPropSheet.h>

#include <OrvelFramework/App.h>

namespace
{
using testing::ElementsAre;

/// Answers message boxes with OK, and keeps what they said.
struct QuietApp : CWinApp
{
    int DoMessageBox(LPCWSTR pszPrompt, UINT, UINT) override
    {
        boxes.emplace_back(pszPrompt);
        return IDOK;
    }

    std::vector<std::wstring> boxes;
};

class AuthorPage : public GAXWizardPropPage
{
public:
    AuthorPage() : GAXWizardPropPage(IDD_TEST_PAGE_GENERAL, 0) { SetWizardButtons(PSWIZB_NEXT); }

    BOOL OnSetActive() override
    {
        // The hint goes into a control, so it is set on activation, when the page has its window,
        // and not in the constructor.
        SetHint(IDC_TEST_PAGE_HINT, L"Give the author's name.");
        return GAXWizardPropPage::OnSetActive();
    }

    using GAXWizardPropPage::DoWizardFinish;
    using GAXWizardPropPage::DoWizardNext;
};

class ZoomPage : public GAXWizardPropPage
{
public:
    ZoomPage() : GAXWizardPropPage(IDD_TEST_PAGE_VIEW, 0) { SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH); }

    BOOL OnSetActive() override
    {
        // The third argument takes the place of the default heading: this gives "Zoom: From 10 to
        // 400 per cent.", while the author page, which passes none, gets "Hint" and a line break
        // first.
        SetHint(IDC_TEST_PAGE_HINT, L"From 10 to 400 per cent.", L"Zoom: ");
        return GAXWizardPropPage::OnSetActive();
    }

    int m_nZoom = 100;

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_TEST_PAGE_NUMBER, m_nZoom);
        // The check has to follow the DDX call for the same control directly, because a failure is
        // reported against the control that was exchanged last. Both limits are allowed values: 10
        // passes and 5 does not.
        DDV_MinMaxInt(pDX, m_nZoom, 10, 400);
    }
};

class Wizard : public UiTest
{
protected:
    Wizard()
    {
        sheet.AddPage(&author);
        sheet.AddPage(&zoom);
        sheet.SetWizardMode();
    }

    /// A wizard is titled with its page's caption.
    HWND Open()
    {
        // DoModal returns only when the sheet closes, so it is started through the user and its
        // result is collected later.
        m_answer = user.Start([this] { return sheet.DoModal(); });
        user.WaitUntil([] { return VisibleWindowTitled(L"General") != nullptr; });
        return VisibleWindowTitled(L"General");
    }
    void Close()
    {
        user.WaitUntil([&] { return m_answer.IsDone(); });
    }

    static bool IsOn(HWND hSheet, int nID)
    {
        // A missing button gives a null handle, for which IsWindowVisible returns FALSE, so it
        // counts as off.
        const HWND hButton = ::GetDlgItem(hSheet, nID);
        return ::IsWindowVisible(hButton) && ::IsWindowEnabled(hButton);
    }
    static std::wstring Hint(const CWnd& page) { return TextOf(::GetDlgItem(page.m_hWnd, IDC_TEST_PAGE_HINT)); }

    QuietApp app;
    AuthorPage author;
    ZoomPage zoom;
    // Declared after the pages and so destroyed before them, since it was given their addresses.
    GAXWizardPropSheet sheet{L"New Drawing"};
    Outcome<INT_PTR> m_answer;
};

TEST_F(Wizard, EachPageSetsItsButtonsAndHintAndFinishWaitsForValidValues)
{
    const HWND hSheet = Open();
    EXPECT_TRUE(IsOn(hSheet, ID_WIZNEXT));
    EXPECT_FALSE(IsOn(hSheet, ID_WIZBACK));
    EXPECT_EQ(Hint(author), L"Hint\nGive the author's name.");

    user.Click(::GetDlgItem(hSheet, ID_WIZNEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_TRUE(IsOn(hSheet, ID_WIZBACK));
    EXPECT_TRUE(IsOn(hSheet, ID_WIZFINISH));
    EXPECT_EQ(Hint(zoom), L"Zoom: From 10 to 400 per cent.");

    user.Click(::GetDlgItem(hSheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_FALSE(IsOn(hSheet, ID_WIZBACK));
    user.Click(::GetDlgItem(hSheet, ID_WIZNEXT));

    // A refused value keeps the wizard open.
    user.Click(::GetDlgItem(zoom.m_hWnd, IDC_TEST_PAGE_NUMBER)).Keys({VK_CONTROL, 'A'}).Type(L"5");
    user.Click(::GetDlgItem(hSheet, ID_WIZFINISH));
    EXPECT_FALSE(m_answer.IsDone());
    EXPECT_EQ(app.boxes.size(), 1U);

    // Ctrl+A selects the refused 5, so that 150 replaces it and is not added to it.
    user.Click(::GetDlgItem(zoom.m_hWnd, IDC_TEST_PAGE_NUMBER)).Keys({VK_CONTROL, 'A'}).Type(L"150");
    user.Click(::GetDlgItem(hSheet, ID_WIZFINISH));
    Close();
    EXPECT_EQ(m_answer.Value(), ID_WIZFINISH);
    EXPECT_EQ(zoom.m_nZoom, 150);
}

TEST_F(Wizard, TheCloseBoxCancelsAfterNext)
{
    const HWND hSheet = Open();
    user.Click(::GetDlgItem(hSheet, ID_WIZNEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    user.Click(::GetDlgItem(hSheet, ID_WIZBACK));
    ::PostMessageW(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0);
    Close();
    EXPECT_EQ(m_answer.Value(), IDCANCEL);
}

TEST_F(Wizard, PagesPressTheButtonsFromCode)
{
    Open();
    // The index is read only after Settle, when the sheet has had time to turn the page.
    author.DoWizardNext();
    user.Settle();
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    author.DoWizardFinish(); // the sheet presses Finish, whichever page asks
    Close();
    EXPECT_EQ(m_answer.Value(), ID_WIZFINISH);
}

TEST_F(Wizard, HintsAndValidationSkipControlsThatThePageLacks)
{
    const HWND hSheet = Open();
    // A null hint clears the text but leaves the heading.
    author.SetHint(IDC_TEST_PAGE_HINT, nullptr);
    EXPECT_EQ(Hint(author), L"Hint\n");
    // The author page has no number control, so the hint, the validation and the posted message
    // must all pass without effect.
    author.SetHint(IDC_TEST_PAGE_NUMBER, L"There is no such control here.");
    author.SetValidateCtlId(IDC_TEST_PAGE_NUMBER);
    ::PostMessageW(author.m_hWnd, WM_VALIDATECONTROL, IDC_TEST_PAGE_NUMBER, 0);
    user.Settle();

    // Buttons set while the page is shown apply at once.
    author.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    EXPECT_TRUE(IsOn(hSheet, ID_WIZBACK));
    user.Key(VK_ESCAPE);
    Close();
    EXPECT_EQ(m_answer.Value(), IDCANCEL);
}
} // namespace
