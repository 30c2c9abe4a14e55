#include "ApplicationFixture.h"

#include <OrvelFramework/Controls.h>
#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/DialogTemplate.h>

namespace
{
class OrderDialog : public CDialog
{
public:
    explicit OrderDialog(CWnd* pParent) : CDialog(IDD_ORDER, pParent) {}

    CString strName = L"Poster";
    int nCopies = 2;
    double dScale = 0.5;
    bool bCollate = false;
    int nOrientation = 0;
    int nNameChanges = 0;
    std::function<void()> onInit = [] {};

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, strName);
        DDV_MaxChars(pDX, strName, 8);
        DDX_Text(pDX, IDC_COPIES, nCopies);
        DDV_MinMaxInt(pDX, nCopies, 1, 99);
        DDX_Text(pDX, IDC_SCALE, dScale);
        DDX_Check(pDX, IDC_COLLATE, bCollate);
        DDX_Radio(pDX, IDC_PORTRAIT, nOrientation);
    }

    BOOL OnInitDialog() override
    {
        const BOOL bResult = CDialog::OnInitDialog();
        onInit();
        return bResult;
    }

    void OnNameChanged() { ++nNameChanges; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OrderDialog, CDialog)
    ON_EN_CHANGE(IDC_NAME, &OrderDialog::OnNameChanged)
END_MESSAGE_MAP()

class Dialog : public ApplicationTest
{
protected:
    Outcome<INT_PTR> Show()
    {
        return user.Start([this] { return dialog.DoModal(); });
    }

    HWND Item(int nID) const { return GetDlgItem(dialog, nID); }

    OrderDialog dialog{pFrame};
};

TEST_F(Dialog, ExchangesWhatTheUserEnters)
{
    const auto result = Show();
    EXPECT_EQ(TextOf(Item(IDC_SCALE)), L"0.5");
    EXPECT_EQ(dialog.nNameChanges, 0);
    EXPECT_NEAR(CentreOf(dialog).x, CentreOf(*pFrame).x, 1);
    EXPECT_NEAR(CentreOf(dialog).y, CentreOf(*pFrame).y, 1);

    user.Type(L"Invitations").Key(VK_TAB).Type(L" +12 ").Key(VK_TAB).Type(L"1.25");
    user.Click(Item(IDC_COLLATE)).Click(Item(IDC_LANDSCAPE)).Key(VK_RETURN);

    EXPECT_EQ(result.Value(), IDOK);
    EXPECT_EQ(dialog.strName, L"Invitati");
    EXPECT_EQ(dialog.nCopies, 12);
    EXPECT_EQ(dialog.dScale, 1.25);
    EXPECT_TRUE(dialog.bCollate);
    EXPECT_EQ(dialog.nOrientation, 1);
    EXPECT_EQ(GetActiveWindow(), pFrame->m_hWnd);
}

TEST_F(Dialog, BadInputIsExplainedAndSelectedAndKeepsTheDialogOpen)
{
    const struct
    {
        int nID;
        LPCWSTR pszText;
        LPCWSTR pszPrompt;
    } cases[] = {{IDC_COPIES, L"", L"Type a whole number."},
                 {IDC_COPIES, L"3x", L"Type a whole number."},
                 {IDC_COPIES, L"4294967299", L"Type a whole number."},
                 {IDC_COPIES, L"100", L"Type a whole number from 1 to 99."},
                 {IDC_SCALE, L"nan", L"Type a number."},
                 {IDC_NAME, L"Much too long", L"Type at most 8 characters."}};

    const auto result = Show();
    for (const auto& [nID, pszText, pszPrompt] : cases)
    {
        const std::wstring good = TextOf(Item(nID));
        dialog.SetDlgItemText(nID, pszText);
        user.Click(Item(IDOK));
        ASSERT_FALSE(result.IsDone());
        EXPECT_THAT(std::exchange(app.prompts, {}), testing::ElementsAre(pszPrompt));
        EXPECT_EQ(GetFocus(), Item(nID));
        EXPECT_EQ(SendMessageW(Item(nID), EM_GETSEL, 0, 0), MAKELRESULT(0, wcslen(pszText)));
        dialog.SetDlgItemText(nID, good.c_str());
    }
    user.Key(VK_ESCAPE);
    EXPECT_EQ(result.Value(), IDCANCEL);
}

TEST_F(Dialog, DisablesTheFrameAndItsPalettesButKeepsThemUpToDate)
{
    CMiniFrameWnd* pPalette = OpenPalette(WS_CAPTION);
    CMiniFrameWnd* pLocked = OpenPalette(WS_CAPTION | WS_DISABLED);
    OrderDialog fromPalette(pPalette);
    user.Start([&] { return fromPalette.DoModal(); });
    EXPECT_FALSE(pFrame->IsWindowEnabled());
    EXPECT_FALSE(pPalette->IsWindowEnabled());

    pFrame->nIdleUpdates = 0;
    user.Keys({VK_CONTROL, 'G'});
    EXPECT_FALSE(pFrame->bGrid);
    EXPECT_GT(pFrame->nIdleUpdates, 0);
    user.Click(GetDlgItem(fromPalette, ID_TEST_GRID));
    EXPECT_TRUE(pFrame->bGrid);

    user.Key(VK_ESCAPE);
    EXPECT_TRUE(pFrame->IsWindowEnabled());
    EXPECT_TRUE(pPalette->IsWindowEnabled());
    EXPECT_FALSE(pLocked->IsWindowEnabled());
}

TEST_F(Dialog, GivesTheOwnerBackHoweverItEnds)
{
    EXPECT_EQ(CDialog(L"No such template", pFrame).DoModal(), -1);

    dialog.onInit = [this] { dialog.EndDialog(IDABORT); };
    EXPECT_EQ(Show().Value(), IDABORT);
    dialog.onInit = [this] { dialog.DestroyWindow(); };
    EXPECT_EQ(Show().Value(), -1);

    dialog.onInit = [] {};
    const auto result = Show();
    dialog.DestroyWindow();
    user.WaitUntil([&] { return result.IsDone(); });
    EXPECT_EQ(result.Value(), -1);
    EXPECT_TRUE(pFrame->IsWindowEnabled());
}

TEST_F(Dialog, EndingAChildPageLeavesItsHostOpen)
{
    CDialog page;
    dialog.onInit = [&] { EXPECT_TRUE(page.Create(IDD_PAGE, &dialog)); };
    const auto result = Show();
    EXPECT_TRUE(page.IsWindowVisible());

    page.EndDialog(IDOK);
    user.Settle();
    EXPECT_FALSE(page.IsWindowVisible());
    EXPECT_FALSE(result.IsDone());
    user.Key(VK_ESCAPE);
}

TEST_F(Dialog, AChildPageDoesNotActivateItsHost)
{
    CDialog page;
    ASSERT_TRUE(page.Create(IDD_PAGE, OpenPalette(WS_CAPTION)));
    EXPECT_EQ(GetActiveWindow(), pFrame->m_hWnd);
}

TEST_F(Dialog, RunsFromATemplateInMemoryAndBindsItsControlsAtEachRun)
{
    struct Bound : CDialog
    {
        void DoDataExchange(CDataExchange* pDX) override
        {
            DDX_Control(pDX, IDC_NAME, name);
            DDX_Text(pDX, IDC_NAME, nCount);
        }
        CEdit name;
        UINT nCount = 0;
    } bound;
    CDialogTemplate copy;
    ASSERT_TRUE(copy.Load(MAKEINTRESOURCEW(IDD_ORDER)));
    ASSERT_TRUE(bound.InitModalIndirect(static_cast<const DLGTEMPLATE*>(GlobalLock(copy.m_hTemplate)), pFrame));

    for (const UINT nTyped : {7u, 4000000000u})
    {
        const auto result = user.Start([&] { return bound.DoModal(); });
        EXPECT_EQ(bound.name.m_hWnd, GetDlgItem(bound, IDC_NAME));
        user.Type(L"-1\n");
        EXPECT_EQ(std::exchange(app.prompts, {}).size(), 1u);
        user.Type(std::to_wstring(nTyped) + L"\n");
        EXPECT_EQ(result.Value(), IDOK);
        EXPECT_EQ(bound.nCount, nTyped);
    }
}

TEST_F(Dialog, IsMadeFromACopiedTemplateOfEitherFormat)
{
    for (const auto& [nID, dwKind] : {std::pair<UINT, DWORD>(IDD_ORDER, WS_POPUP), {IDD_PAGE, WS_CHILD}})
    {
        CDialogTemplate copy;
        ASSERT_TRUE(copy.Load(MAKEINTRESOURCEW(nID)));
        EXPECT_FALSE(copy.Load(L"No such template"));
        const auto* pTemplate = static_cast<const DLGTEMPLATE*>(GlobalLock(copy.m_hTemplate));
        EXPECT_EQ(CDialogTemplate::GetStyle(pTemplate) & (WS_POPUP | WS_CHILD), dwKind);

        CDialog modeless;
        ASSERT_TRUE(modeless.CreateIndirect(pTemplate, pFrame));
        EXPECT_EQ(modeless.GetParent(), pFrame);
    }
}
} // namespace
