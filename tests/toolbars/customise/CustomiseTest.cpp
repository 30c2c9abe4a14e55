/*
 * Works the customise dialog with simulated mouse and keys and checks what it does to the toolbars
 * of a real frame. The fixture defines two default toolbars and two dialog pages, one of commands
 * and one of toolbars, which share the fixture's manager. Tests that open a dialog run DoModal
 * through user.Start, so the test body goes on while the dialog is up. A key or click must close
 * the dialog before answer.Value() can give the result of DoModal.
 */
#include "../core/ToolBarFixture.h"

#include <OrvelUI/resources/toolbars/ToolbarsIds.h>
#include <OrvelUI/toolbars/customise/GAXToolBarBarsPage.h>
#include <OrvelUI/toolbars/customise/GAXToolBarCmdPage.h>

#include <OrvelFramework/CommonControls.h>

namespace
{
constexpr UINT kOpenDoc = 1030;
constexpr UINT kSaveDoc = 1031;
constexpr UINT kCloseDoc = 1032;
constexpr UINT kUndo = 1033;
constexpr UINT kRedo = 1034;
constexpr UINT kStandard = 0xE805;
constexpr UINT kTools = 0xE806;
constexpr UINT kStandardButtons[] = {kOpenDoc, kSaveDoc, kCloseDoc};
constexpr UINT kToolsButtons[] = {kUndo, kRedo};
// The group holds the same commands as the Standard toolbar, so dragging one of them there makes a
// duplicate.
constexpr UINT kFileGroup[] = {kOpenDoc, kSaveDoc, kCloseDoc};
constexpr UINT kEditGroup[] = {kUndo, kRedo};

class Customise : public ToolBarTest
{
protected:
    Customise()
    {
        manager.Create(pFrame, nullptr, FALSE, FALSE);
        manager.DefineDefaultToolBar(kStandard, L"&Standard", 3, kStandardButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP,
                                     0, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
        manager.DefineDefaultToolBar(kTools, L"&Tools", 2, kToolsButtons, CBRS_ALIGN_ANY, AFX_IDW_DOCKBAR_TOP,
                                     kStandard, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, L"");
        // The two definitions must be in place before this call, which puts the toolbars on the
        // frame where FrameBar looks for them.
        manager.SetDefaultDockState();
        user.Settle();
        commands.SetManager(&manager);
        // The ampersands mark access keys. The page lists the names without them: "E&dit" is
        // expected as "Edit".
        commands.DefineBtnGroup(L"&File", 3, kFileGroup);
        commands.DefineBtnGroup(L"E&dit", 2, kEditGroup);
        bars.SetManager(&manager);
        // The order of adding is the order of the tabs: the command page is tab 0 and shows first,
        // the toolbars page is tab 1.
        dialog.AddPage(&commands);
        dialog.AddPage(&bars);
    }

    // Floating bars are found as well as docked ones, which the test of a new user toolbar relies
    // on.
    GAXToolBar& FrameBar(UINT nID) const
    {
        auto* pBar = dynamic_cast<GAXToolBar*>(pFrame->GetControlBar(nID));
        EXPECT_NE(pBar, nullptr);
        return *pBar;
    }

    /// The bar of a category, which lives on the command page.
    GAXToolBar* CategoryBar(int nGroup) const
    {
        // The IDs of the category bars count down: category 0 has kFirstGroupBarID, category 1 the
        // ID one below. If the page has no such bar, the null handle ends as a null result.
        const HWND hBar = ::GetDlgItem(commands.m_hWnd, static_cast<int>(GAXToolBarCmdPage::kFirstGroupBarID) - nGroup);
        return dynamic_cast<GAXToolBar*>(CWnd::FromHandlePermanent(hBar));
    }

    // Both pages have a control with the ID IDC_GAX_CUSTOMISE_LIST, so the search has to start
    // from the page that is meant.
    HWND Item(const CWnd& page, int nID) const { return ::GetDlgItem(page.m_hWnd, nID); }

    std::vector<std::wstring> ListTexts(HWND hList) const
    {
        std::vector<std::wstring> texts;
        CListBox* pList = ControlFromHandle<CListBox>(hList);
        for (int i = 0; i < pList->GetCount(); ++i)
        {
            CString text;
            pList->GetText(i, text);
            texts.emplace_back(text.GetString());
        }
        return texts;
    }

    CPoint ListItem(HWND hList, int nIndex, bool bOnBox = false) const
    {
        CRect rc;
        ::SendMessage(hList, LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rc));
        ::MapWindowPoints(hList, nullptr, reinterpret_cast<POINT*>(&rc), 2);
        // The rectangle is in screen coordinates by now. Eight pixels from the left edge hit the
        // check box of an item, forty pixels hit its text.
        return bOnBox ? CPoint(rc.left + 8, rc.CenterPoint().y) : CPoint(rc.left + 40, rc.CenterPoint().y);
    }

    // The index counts tabs, not pages, and the tab control is that of the fixture's own dialog. A
    // test that opens another dialog has to find its tabs itself.
    CPoint Tab(int nIndex) const
    {
        const HWND hTabs = ::GetDlgItem(dialog.m_hWnd, IDC_GAX_CUSTOMISE_TABS);
        CRect rc;
        ::SendMessage(hTabs, TCM_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rc));
        ::MapWindowPoints(hTabs, nullptr, reinterpret_cast<POINT*>(&rc), 2);
        return rc.CenterPoint();
    }

    static std::vector<UINT> Commands(const GAXToolBar& bar)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            ids.push_back(bar.IndexToCommand(i));
        return ids;
    }

    GAXToolBarCmdPage commands{nullptr, nullptr};
    GAXToolBarBarsPage bars{nullptr, nullptr};
    // The dialog is given pointers to the two pages. Declared after them, it is destroyed before
    // them.
    GAXToolBarCustomiseDlg dialog{pFrame};
};

// Customising is tied to the command page: it is on while that page shows, off on the other tab,
// and off again once the dialog has closed.
TEST_F(Customise, TheCommandPageCustomisesTheFrameWhileItIsShown)
{
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    EXPECT_TRUE(manager.InConfigMode());
    EXPECT_EQ(ListTexts(Item(commands, IDC_GAX_CUSTOMISE_LIST)), (std::vector<std::wstring>{L"File", L"Edit"}));
    GAXToolBar* pFile = CategoryBar(0);
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(pFile->IsWindowVisible());
    EXPECT_FALSE(CategoryBar(1)->IsWindowVisible());

    // A category's button is copied onto a frame's toolbar, and described.
    GAXToolBar& standard = FrameBar(kStandard);
    CRect rcLast;
    standard.GetItemRect(2, rcLast);
    standard.ClientToScreen(rcLast);
    // Button 1 of the category is kSaveDoc. The drop point lies two pixels inside the right edge
    // of the bar's last button, so the copy lands behind it, at index 3.
    user.Press(ButtonCentre(*pFile, 1)).GlideTo(CPoint(rcLast.right - 2, rcLast.CenterPoint().y)).Release();
    EXPECT_EQ(Commands(standard), (std::vector<UINT>{kOpenDoc, kSaveDoc, kCloseDoc, kSaveDoc}));
    EXPECT_EQ(Commands(*pFile), (std::vector<UINT>{kOpenDoc, kSaveDoc, kCloseDoc}));
    EXPECT_EQ(TextOf(Item(commands, IDC_GAX_CUSTOMISE_DESCRIPTION)), L"Save the document");

    // Another category shows its own bar alone.
    user.Click(ListItem(Item(commands, IDC_GAX_CUSTOMISE_LIST), 1));
    EXPECT_FALSE(pFile->IsWindowVisible());
    EXPECT_TRUE(CategoryBar(1)->IsWindowVisible());
    // The picked button's bar is hidden now, so no button may remain the focus of customising.
    EXPECT_EQ(manager.GetConfigFocus(), nullptr);

    user.Click(Tab(1));
    EXPECT_FALSE(manager.InConfigMode());
    user.Click(Tab(0));
    EXPECT_TRUE(manager.InConfigMode());
    user.Click(::GetDlgItem(dialog.m_hWnd, IDOK));
    EXPECT_EQ(answer.Value(), IDOK);
    EXPECT_FALSE(manager.InConfigMode());
    // With the dialog gone, the manager must not hold on to a window that was kept out of
    // dropping.
    EXPECT_EQ(manager.GetNoDropWnd(), nullptr);
}

TEST_F(Customise, ACommandDroppedOffTheBarsFloatsAToolbarOfItsOwnAndLeavesTheFrameAsItWas)
{
    // The frame's view takes what its bars leave.
    const HWND hView = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, pFrame->m_hWnd,
                                         reinterpret_cast<HMENU>(UINT_PTR{AFX_IDW_PANE_FIRST}), nullptr, nullptr);
    // The view was created with no size. This layout gives it the space below the bars, so rcView
    // is a real reference for the comparison at the end.
    pFrame->RecalcLayout();
    const CRect rcView = ScreenRectOf(hView);
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    const CRect rcFrame = pFrame->GetWindowRect();
    // The point is 60 pixels in from the frame's lower left corner, over the view and away from
    // the bars docked at the top. Button 2 is kCloseDoc.
    user.Press(ButtonCentre(*CategoryBar(0), 2)).GlideTo(CPoint(rcFrame.left + 60, rcFrame.bottom - 60)).Release();
    // No user toolbar existed before, so the one made by the drop has the first user ID.
    GAXToolBar* pMade = manager.ToolBarFromID(GAXToolBar::kFirstUserBarID);
    ASSERT_NE(pMade, nullptr);
    EXPECT_TRUE(pMade->IsFloating());
    EXPECT_EQ(Commands(*pMade), (std::vector<UINT>{kCloseDoc}));
    user.Click(::GetDlgItem(dialog.m_hWnd, IDOK));
    EXPECT_EQ(answer.Value(), IDOK);
    // A floating bar takes no room in the frame, so the view must have the same rectangle as
    // before the dialog.
    EXPECT_EQ(ScreenRectOf(hView), rcView);
}

TEST_F(Customise, TheToolbarsPageMakesRenamesHidesAndDeletesToolbars)
{
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    user.Click(Tab(1));
    const HWND hList = Item(bars, IDC_GAX_CUSTOMISE_LIST);
    auto* pList = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(hList));
    ASSERT_NE(pList, nullptr);
    // The categories' bars are no toolbars of the frame.
    EXPECT_EQ(ListTexts(hList), (std::vector<std::wstring>{L"Standard", L"Tools"}));
    EXPECT_EQ(pList->GetCheck(0), 1);
    // A default toolbar can be reset but neither deleted nor renamed. For the user's own toolbar
    // Delete and Reset are the other way round, as checked below.
    EXPECT_FALSE(::IsWindowEnabled(Item(bars, IDC_GAX_TOOLBAR_DELETE)));
    EXPECT_FALSE(::IsWindowEnabled(Item(bars, IDC_GAX_TOOLBAR_NAME)));
    EXPECT_TRUE(::IsWindowEnabled(Item(bars, IDC_GAX_TOOLBAR_RESET)));

    // The click goes to the check box, not the text: clearing it hides the toolbar on the frame at
    // once, with the dialog still open.
    user.Click(ListItem(hList, 1, true));
    EXPECT_FALSE(FrameBar(kTools).IsWindowVisible());
    EXPECT_EQ(pList->GetCheck(1), 0);

    // Confirmed at once, the new toolbar has no name.
    user.Click(Item(bars, IDC_GAX_TOOLBAR_NEW));
    ASSERT_NE(VisibleWindowTitled(L"New Toolbar"), nullptr);
    user.Key(VK_RETURN);
    ASSERT_EQ(pList->GetCount(), 3);
    // The list keeps the toolbar's ID as item data, which finds the new bar although its name is
    // empty.
    const UINT nUserID = static_cast<UINT>(pList->GetItemData(2));
    EXPECT_GE(nUserID, GAXToolBar::kFirstUserBarID);
    GAXToolBar& mine = FrameBar(nUserID);
    EXPECT_TRUE(mine.IsFloating());
    EXPECT_EQ(TextOf(mine), L"");

    user.Click(ListItem(hList, 2));
    EXPECT_TRUE(::IsWindowEnabled(Item(bars, IDC_GAX_TOOLBAR_DELETE)));
    EXPECT_FALSE(::IsWindowEnabled(Item(bars, IDC_GAX_TOOLBAR_RESET)));
    const std::wstring strLong(140, L'n');
    // The Tab key takes the focus out of the name box, and the new name must then be in force. Of
    // the 140 characters typed, the bar and the list both keep the first 128.
    user.Click(Item(bars, IDC_GAX_TOOLBAR_NAME)).Type(strLong).Key(VK_TAB);
    EXPECT_EQ(TextOf(mine), strLong.substr(0, 128));
    EXPECT_EQ(ListTexts(hList)[2], strLong.substr(0, 128));
    // A Windows list box cannot change the text of an item in place, so the selection has to
    // survive the item being replaced.
    EXPECT_EQ(pList->GetCurSel(), 2);

    // The last item goes; the one before it is selected.
    user.Click(Item(bars, IDC_GAX_TOOLBAR_DELETE));
    EXPECT_EQ(pFrame->GetControlBar(nUserID), nullptr);
    EXPECT_EQ(ListTexts(hList), (std::vector<std::wstring>{L"Standard", L"Tools"}));
    // Of the items 0 to 2 the last was deleted, so the selection moves down to 1.
    EXPECT_EQ(pList->GetCurSel(), 1);
    user.Key(VK_ESCAPE);
    EXPECT_EQ(answer.Value(), IDCANCEL);
}

// The box that asks for the name is a second modal window above the dialog. Closing it must not
// enable the frame, which has to stay disabled until the customise dialog itself ends.
TEST_F(Customise, NamingANewToolbarLeavesTheFrameBehindTheDialogDisabled)
{
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    user.Click(Tab(1));
    ASSERT_FALSE(pFrame->IsWindowEnabled());
    // Escape cancels the name box and Return confirms it; both ways of closing must leave the
    // frame disabled.
    for (const UINT nKey : {VK_ESCAPE, VK_RETURN})
    {
        SCOPED_TRACE(nKey);
        user.Click(Item(bars, IDC_GAX_TOOLBAR_NEW));
        ASSERT_NE(VisibleWindowTitled(L"New Toolbar"), nullptr);
        user.Key(nKey);
        EXPECT_FALSE(pFrame->IsWindowEnabled());
    }
    user.Key(VK_ESCAPE);
    EXPECT_EQ(answer.Value(), IDCANCEL);
}

TEST_F(Customise, NewMakesNothingWhenEveryUserToolbarIdentifierIsTaken)
{
    // Creates unnamed user toolbars until the manager returns null, which means that no identifier
    // is left.
    while (manager.CreateUserToolBar(nullptr))
        ;
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    user.Click(Tab(1));
    const HWND hList = Item(bars, IDC_GAX_CUSTOMISE_LIST);
    const size_t nListed = ListTexts(hList).size();
    user.Click(Item(bars, IDC_GAX_TOOLBAR_NEW));
    ASSERT_NE(VisibleWindowTitled(L"New Toolbar"), nullptr);
    user.Type(L"One too many").Key(VK_RETURN);
    EXPECT_EQ(ListTexts(hList).size(), nListed);
    // Return must close the name box alone: the customise dialog is still running and needs its
    // own Escape below.
    EXPECT_FALSE(answer.IsDone());
    user.Key(VK_ESCAPE);
    EXPECT_EQ(answer.Value(), IDCANCEL);
}

TEST_F(Customise, ResettingEveryToolbarKeepsTheCategoriesAndTheFrameWorks)
{
    GAXToolBar& standard = FrameBar(kStandard);
    // The test starts from a changed state: Standard lacks its first button, and a user toolbar
    // makes three entries in the list.
    standard.RemoveButton(0, FALSE);
    manager.CreateUserToolBar(L"Mine")->AddButton(0, kUndo, nullptr, FALSE, FALSE);
    user.Settle();
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    user.Click(Tab(1));
    const HWND hList = Item(bars, IDC_GAX_CUSTOMISE_LIST);
    EXPECT_EQ(ListTexts(hList).size(), 3u);
    user.Click(Item(bars, IDC_GAX_TOOLBAR_RESET_ALL));
    EXPECT_EQ(ListTexts(hList), (std::vector<std::wstring>{L"Standard", L"Tools"}));
    // The bar is looked up again instead of using the reference from above, since a reset may
    // replace the bar object.
    EXPECT_EQ(Commands(FrameBar(kStandard)), (std::vector<UINT>{kOpenDoc, kSaveDoc, kCloseDoc}));
    user.Click(Tab(0));
    ASSERT_NE(CategoryBar(0), nullptr);
    EXPECT_EQ(Commands(*CategoryBar(0)), (std::vector<UINT>{kOpenDoc, kSaveDoc, kCloseDoc}));
    user.Click(::GetDlgItem(dialog.m_hWnd, IDOK));
    EXPECT_EQ(answer.Value(), IDOK);

    user.Click(ButtonCentre(FrameBar(kStandard), 2));
    // A list of exactly one command also shows that none of the clicks in the dialog reached the
    // frame as a command.
    EXPECT_EQ(pFrame->commands, (std::vector<UINT>{kCloseDoc}));
}

// The page has neither a manager nor a frame toolbar to work on. Listing the categories, choosing
// one and closing must work all the same.
TEST_F(Customise, ADialogOfOnePageWithoutAManagerOpensAndCloses)
{
    GAXToolBarCmdPage alone(nullptr, nullptr);
    alone.DefineBtnGroup(L"&File", 3, kFileGroup);
    alone.DefineBtnGroup(L"&Edit", 2, kEditGroup);
    GAXToolBarCustomiseDlg single(pFrame);
    single.AddPage(&alone);
    const auto answer = user.Start([&] { return single.DoModal(); });
    // A dialog that failed to open would have ended already; the message then prints what DoModal
    // returned.
    ASSERT_FALSE(answer.IsDone()) << answer.Value();
    ASSERT_TRUE(::IsWindowVisible(single.m_hWnd));
    EXPECT_EQ(ListTexts(Item(alone, IDC_GAX_CUSTOMISE_LIST)), (std::vector<std::wstring>{L"File", L"Edit"}));
    user.Click(ListItem(Item(alone, IDC_GAX_CUSTOMISE_LIST), 1));
    user.Key(VK_RETURN);
    EXPECT_EQ(answer.Value(), IDOK);
}

TEST_F(Customise, APageWithoutATemplateGetsNoTabAndTheOthersKeepTheirs)
{
    // No dialog template has the ID 4242, so this page is left out. The tabs then no longer match
    // the pages: tab 0 is page 1 (bars) and tab 1 is page 2 (commands).
    GAXToolBarPage missing(4242, nullptr, nullptr, nullptr);
    GAXToolBarCustomiseDlg three(pFrame);
    three.AddPage(&missing);
    three.AddPage(&bars);
    three.AddPage(&commands);
    const auto answer = user.Start([&] { return three.DoModal(); });
    ASSERT_FALSE(answer.IsDone()) << answer.Value();
    const HWND hTabs = ::GetDlgItem(three.m_hWnd, IDC_GAX_CUSTOMISE_TABS);
    ASSERT_EQ(::SendMessage(hTabs, TCM_GETITEMCOUNT, 0, 0), 2);
    // The first page cannot be shown, so the dialog has to open on the next one that can.
    EXPECT_TRUE(bars.IsWindowVisible());
    // The second tab is the command page's, in third place, and still ends customising.
    CRect rc;
    ::SendMessage(hTabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rc));
    ::MapWindowPoints(hTabs, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    user.Click(rc.CenterPoint());
    EXPECT_TRUE(commands.IsWindowVisible());
    EXPECT_TRUE(manager.InConfigMode());
    user.Key(VK_RETURN);
    EXPECT_EQ(answer.Value(), IDOK);
    EXPECT_FALSE(manager.InConfigMode());
}

TEST_F(Customise, ShowTooltipsReachesTheCategoryBarsToo)
{
    // Tooltips are switched on first, so that the click on the check box turns them off.
    manager.EnableToolTips(TRUE);
    const auto answer = user.Start([&] { return dialog.DoModal(); });
    user.Click(Tab(1)).Click(Item(bars, IDC_GAX_SHOW_TOOLTIPS));
    ASSERT_FALSE(manager.ToolTipsEnabled());
    user.Click(Tab(0));
    // The category bars live on the command page, not on the frame, yet the setting has to reach
    // them too.
    for (GAXToolBar* pBar : {&FrameBar(kStandard), CategoryBar(0), CategoryBar(1)})
        EXPECT_EQ(pBar->GetBarStyle() & CBRS_TOOLTIPS, 0u) << pBar->GetDlgCtrlID();
    user.Key(VK_RETURN);
    EXPECT_EQ(answer.Value(), IDOK);
}

TEST_F(Customise, ACategoryTooltipIsTheCommandsCutToItsBuffer)
{
    // The bar is a local object, so its window is destroyed explicitly at the end, before the
    // object goes.
    GAXCustomiseToolBar bar;
    bar.SetManager(&manager, true);
    ASSERT_TRUE(bar.Create(L"", pFrame, nullptr, 0xE8A0, WS_CHILD | CBRS_ALIGN_TOP, 0));
    const std::string strLong =
        "A tooltip far longer than the eighty characters that a tooltip buffer holds, cut there";

    NMTTDISPINFOA narrow{};
    narrow.hdr = {nullptr, kCloseDoc, TTN_NEEDTEXTA};
    ::memset(narrow.szText, 'x', sizeof(narrow.szText));
    // The text has 86 characters and the buffer holds 80, so 79 fit before the terminator. The
    // buffer was filled with 'x' beforehand, so a cut without a terminator would show.
    bar.SendMessage(WM_NOTIFY, kCloseDoc, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(std::string(narrow.szText), strLong.substr(0, 79));

    NMTTDISPINFOW wide{};
    wide.hdr = {nullptr, kUndo, TTN_NEEDTEXTW};
    bar.SendMessage(WM_NOTIFY, kUndo, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(std::wstring(wide.szText), L"Undo");

    // A command without a string is left to others.
    NMTTDISPINFOW none{};
    // The buffer gets a text of its own first, so that any write to it by the bar would be
    // noticed.
    none.hdr = {nullptr, 1099, TTN_NEEDTEXTW};
    ::wcscpy(none.szText, L"kept");
    bar.SendMessage(WM_NOTIFY, 1099, reinterpret_cast<LPARAM>(&none));
    EXPECT_EQ(std::wstring(none.szText), L"kept");
    bar.DestroyWindow();
}
} // namespace
