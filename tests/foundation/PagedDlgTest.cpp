#include "DialogIds.h"

#include <support/Support.h>

#include <OrvelUI/foundation/GAXPagedDlgHandler.h>

#include <OrvelFramework/Module.h>

namespace
{
struct CountingPage : GAXPageDlg
{
    explicit CountingPage(UINT nIDTemplate) : GAXPageDlg(nIDTemplate, AfxGetInstanceHandle()) {}

    BOOL OnSetActive() override { return ++nActivations, bMayEnter; }
    BOOL OnKillActive() override { return bMayLeave; }
    void OnOK() override { bApplied = true; }

    int nActivations = 0;
    bool bMayEnter = true;
    bool bMayLeave = true;
    bool bApplied = false;
};

struct OptionsDialog : CDialog
{
    BOOL OnInitDialog() override
    {
        handler.Init();
        return TRUE;
    }

    void OnOK() override
    {
        if (handler.OnOK())
            CDialog::OnOK();
    }

    GAXPagedDlgHandler handler{this, IDC_DLG_TREE, IDC_DLG_AREA, IDC_DLG_TITLE};
};

class PagedDialog : public UiTest
{
protected:
    PagedDialog()
    {
        handler.AddPage(&grid);
        handler.AddPage(&units);
        handler.SelectPage(&grid);
        dialog.Create(IDD_PAGED);
    }

    CTreeCtrl& Tree() { return *ControlFromHandle<CTreeCtrl>(GetDlgItem(dialog, IDC_DLG_TREE)); }

    POINT ItemOf(const GAXPageDlg& page)
    {
        CRect rc;
        Tree().GetItemRect(page.GetTreeItem(), &rc, TRUE);
        return At(Tree(), rc);
    }

    void ExpectOnlyShown(GAXPageDlg* pPage, std::source_location where = std::source_location::current())
    {
        const testing::ScopedTrace trace(where.file_name(), where.line(), "shown page");
        EXPECT_EQ(handler.GetCurrentPage(), pPage);
        EXPECT_EQ(static_cast<bool>(grid.IsWindowVisible()), pPage == &grid);
        EXPECT_EQ(static_cast<bool>(units.IsWindowVisible()), pPage == &units);
        EXPECT_TRUE(!pPage || Tree().GetSelectedItem() == pPage->GetTreeItem());
    }

    CountingPage grid{IDD_PAGE_DESCRIBED};
    CountingPage units{IDD_PAGE_PLAIN};
    OptionsDialog dialog;
    GAXPagedDlgHandler& handler = dialog.handler;
};

TEST_F(PagedDialog, AClickInTheTreeChangesThePageAndTheTitleBar)
{
    ExpectOnlyShown(&grid);
    EXPECT_EQ(grid.nActivations, 1);
    EXPECT_STREQ(Tree().GetItemText(grid.GetTreeItem()), L"Grid");
    EXPECT_STREQ(grid.GetDescription(), L"Spacing of the lines");
    EXPECT_STREQ(units.GetDescription(), L"Units");
    EXPECT_EQ(grid.GetClientRect(), CRect(ClientRectOf(GetDlgItem(dialog, IDC_DLG_AREA))));

    const Picture title = CaptureClient(GetDlgItem(dialog, IDC_DLG_TITLE));
    for (const int y : {0, title.Height() - 1})
        EXPECT_EQ(title.At(0, y), GetSysColor(COLOR_BTNSHADOW)) << y;
    user.Click(ItemOf(units));
    ExpectOnlyShown(&units);
    EXPECT_NE(CaptureClient(GetDlgItem(dialog, IDC_DLG_TITLE)), title);

    user.Key(VK_RETURN);
    EXPECT_TRUE(units.bApplied);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST_F(PagedDialog, APageWithInvalidInputKeepsTheSelectionAndBlocksOK)
{
    grid.bMayLeave = false;
    user.Click(ItemOf(units)).Click(GetDlgItem(dialog, IDOK));
    ExpectOnlyShown(&grid);
    EXPECT_FALSE(grid.bApplied);

    handler.SelectPage(&units);
    ExpectOnlyShown(&grid);

    CountingPage third(IDD_PAGE_PLAIN);
    handler.AddPage(&third);
    ExpectOnlyShown(&grid);
    EXPECT_EQ(units.nActivations, 0);
}

TEST_F(PagedDialog, OnlyAPageThatIsShownIsCurrent)
{
    handler.SelectPage(&grid);
    ExpectOnlyShown(&grid);

    units.bMayEnter = false;
    handler.SelectPage(&units);
    ExpectOnlyShown(nullptr);

    units.bMayEnter = true;
    handler.SelectPage(&units);
    ExpectOnlyShown(&units);

    handler.SelectPage(nullptr);
    ExpectOnlyShown(nullptr);
}

TEST_F(PagedDialog, PagesKeepTheirWindowsWhenListedAnew)
{
    const HWND hGrid = grid;
    handler.ClearPages();
    ExpectOnlyShown(nullptr);
    handler.AddPage(&units);
    handler.AddPage(&grid);
    EXPECT_EQ(Tree().GetCount(), 2u);
    EXPECT_EQ(Tree().GetRootItem(), units.GetTreeItem());

    user.Click(ItemOf(grid));
    ExpectOnlyShown(&grid);
    EXPECT_EQ(grid.m_hWnd, hGrid);
}
} // namespace
