#include "SheetIds.h"

#include <support/Support.h>

#include <OrvelFramework/PropertySheet.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
using testing::ElementsAre;

/// A page that exchanges one text and tells what the sheet asked of it.
class TextPage : public CPropertyPage
{
public:
    explicit TextPage(std::vector<std::string>& events) : CPropertyPage(IDD_SHEET_FIRST), m_events(events) {}

    CString m_strName = L"Sketch";

    BOOL OnSetActive() override
    {
        m_events.emplace_back("text shown");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        m_events.emplace_back("text left");
        return CPropertyPage::OnKillActive() && !m_strName.IsEmpty();
    }
    void OnOK() override { m_events.emplace_back("text applied"); }
    LRESULT OnWizardNext() override
    {
        m_events.emplace_back("text next");
        return 0;
    }

private:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_SHEET_EDIT, m_strName); }

    std::vector<std::string>& m_events;
};

class OptionsPage : public CPropertyPage
{
public:
    explicit OptionsPage(std::vector<std::string>& events) : CPropertyPage(IDD_SHEET_SECOND), m_events(events) {}

    BOOL OnWizardFinish() override
    {
        m_events.emplace_back("options finish");
        return bMayFinish;
    }
    void OnOK() override { m_events.emplace_back("options applied"); }

    bool bMayFinish = true;

private:
    std::vector<std::string>& m_events;
};

/// Answers WM_INITDIALOG in its own map, without the framework's handling.
class SelfStartingPage : public CPropertyPage
{
public:
    SelfStartingPage() : CPropertyPage(IDD_SHEET_SECOND) {}

    int nStarts = 0;

protected:
    LRESULT OnInitDialogItself(WPARAM, LPARAM)
    {
        ++nStarts;
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfStartingPage, CPropertyPage)
    ON_MESSAGE(WM_INITDIALOG, &SelfStartingPage::OnInitDialogItself)
END_MESSAGE_MAP()

bool IsOnScreen(HWND hWnd)
{
    const RECT rc = ScreenRectOf(hWnd);
    return rc.left >= 0 && rc.top >= 0 && rc.right <= ::GetSystemMetrics(SM_CXSCREEN) &&
           rc.bottom <= ::GetSystemMetrics(SM_CYSCREEN);
}

class Sheets : public UiTest
{
protected:
    Sheets()
    {
        sheet.AddPage(&text);
        sheet.AddPage(&options);
    }

    /// A wizard is titled with its page's caption.
    HWND Open(CPropertySheet& opened, std::wstring_view title = L"Drawing")
    {
        m_answer = user.Start([&opened] { return opened.DoModal(); });
        user.WaitUntil([&] { return VisibleWindowTitled(title) != nullptr; });
        return VisibleWindowTitled(title);
    }
    void Close()
    {
        user.WaitUntil([&] { return m_answer.IsDone(); });
    }
    INT_PTR Answer() const { return m_answer.Value(); }

    std::vector<std::string> events;
    TextPage text{events};
    OptionsPage options{events};
    CPropertySheet sheet{L"Drawing"};
    Outcome<INT_PTR> m_answer;
};

TEST_F(Sheets, ShowsItsPagesKeepsAnInvalidOneAndAnswersOK)
{
    const HWND hSheet = Open(sheet);
    EXPECT_EQ(sheet.m_hWnd, hSheet);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.GetActivePage(), &text);
    ASSERT_NE(text.m_hWnd, nullptr);
    EXPECT_EQ(TextOf(::GetDlgItem(text.m_hWnd, IDC_SHEET_EDIT)), L"Sketch");
    ASSERT_NE(sheet.GetTabControl(), nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    EXPECT_EQ(options.m_hWnd, nullptr); // made when first shown

    // A page that refuses to be left keeps the sheet on it.
    user.Click(::GetDlgItem(text.m_hWnd, IDC_SHEET_EDIT)).Keys({VK_CONTROL, 'A'}).Key(VK_BACK);
    sheet.SetActivePage(1);
    user.Settle();
    EXPECT_EQ(sheet.GetActiveIndex(), 0);

    user.Type(L"Plan");
    user.Keys({VK_CONTROL, VK_TAB});
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_NE(options.m_hWnd, nullptr);
    user.Key(VK_RETURN);
    Close();
    EXPECT_EQ(Answer(), IDOK);
    EXPECT_EQ(text.m_strName, L"Plan");
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_THAT(events, ElementsAre("text shown", "text left", "text left", "text applied", "options applied"));
}

TEST_F(Sheets, EscapeAndTheCloseBoxCancel)
{
    for (const bool bCloseBox : {false, true})
    {
        const HWND hSheet = Open(sheet);
        if (bCloseBox)
            ::PostMessageW(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            user.Key(VK_ESCAPE);
        Close();
        EXPECT_EQ(Answer(), IDCANCEL);
    }
}

TEST_F(Sheets, AWizardWalksItsPagesAndFinishes)
{
    sheet.SetWizardMode();
    const HWND hSheet = Open(sheet, L"Text");
    EXPECT_TRUE(IsOnScreen(hSheet));
    sheet.SetWizardButtons(PSWIZB_NEXT);
    user.Click(::GetDlgItem(hSheet, ID_WIZNEXT));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    options.bMayFinish = false;
    user.Settle().Click(::GetDlgItem(hSheet, ID_WIZFINISH));
    EXPECT_FALSE(m_answer.IsDone());
    options.bMayFinish = true;
    user.Click(::GetDlgItem(hSheet, ID_WIZFINISH));
    Close();
    EXPECT_EQ(Answer(), ID_WIZFINISH);
    EXPECT_THAT(events, ElementsAre("text shown", "text next", "text left", "options finish", "options finish"));
}

TEST_F(Sheets, AModelessSheetHidesItsButtonsAndClosesOnItsOwn)
{
    HostWindow host;
    CWnd* pHost = CWnd::FromHandle(host);
    ASSERT_TRUE(sheet.Create(pHost));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet.m_hWnd, IDOK)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(sheet.m_hWnd, IDCANCEL)));
    const CRect tab = WindowRectIn(sheet.GetTabControl()->m_hWnd, sheet.m_hWnd);
    EXPECT_LT(ClientRectOf(sheet.m_hWnd).bottom - tab.bottom, 20);

    // Pages added to an open sheet take part.
    TextPage third(events);
    sheet.AddPage(&third);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 3);
    sheet.RemovePage(2);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    EXPECT_THROW(sheet.RemovePage(5), CInvalidArgException);
    EXPECT_THROW(sheet.GetPage(-1), CInvalidArgException);

    ::SendMessageW(sheet.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(Sheets, ASheetOpensWithoutAPageWhoseTemplateIsMissing)
{
    CPropertyPage missing(4711);
    sheet.AddPage(&missing);
    sheet.SetActivePage(2);
    Open(sheet);
    EXPECT_EQ(missing.m_hWnd, nullptr);
    // Windows made afterwards are nobody's page.
    {
        const HostWindow host;
        EXPECT_EQ(CWnd::FromHandlePermanent(host), nullptr);
    }
    user.Click(::GetDlgItem(sheet.m_hWnd, IDCANCEL));
    Close();
    EXPECT_EQ(Answer(), IDCANCEL);
}

TEST_F(Sheets, APageThatStartsItselfIsMadeAgainWhenTheSheetOpensAgain)
{
    SelfStartingPage page;
    CPropertySheet again(L"Again");
    again.AddPage(&page);
    for (int nOpened = 1; nOpened <= 3; ++nOpened)
    {
        Open(again, L"Again");
        EXPECT_EQ(page.nStarts, nOpened);
        EXPECT_EQ(CWnd::FromHandlePermanent(again.GetPage(0)->m_hWnd), &page);
        user.Key(VK_ESCAPE);
        Close();
    }
}
} // namespace
