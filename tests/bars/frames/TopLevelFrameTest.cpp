/*
 * Checks top-level frames that work as a group through one static list. Each frame is opened from
 * the test resource, and the list then serves the Window menu, the arranging of windows, the
 * choice of the main window and the closing of all frames. The first test checks the arranging
 * arithmetic without any window. The others share a fixture with three frames, Alpha, Beta and
 * Gamma, whose order in the list is the order of opening.
 */
#include "FrameTestIds.h"

#include <support/Support.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/Menu.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelUI/bars/frames/GAXTopLevelFrame.h>
#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

namespace
{
constexpr UINT kFirstEntry = GAXTopLevelFrame::kFirstWindowEntry;

class Desk : public GAXTopLevelFrame
{
public:
    Desk() = default;
    using GAXTopLevelFrame::s_tlfList;
};

BOOL CALLBACK RefuseToClose(CFrameWnd*)
{
    return FALSE;
}

/// Takes the WM_QUIT that the end of the last frame posts, and answers whether there was one.
bool TakeQuit()
{
    MSG msg;
    // Other messages are dispatched and not dropped, so windows still get what was queued before
    // the quit. An empty queue ends the loop.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            return true;
        ::DispatchMessageW(&msg);
    }
    return false;
}

TEST(TopLevelFrameArrangement, ColumnsTakeTheWorkAreaInTurn)
{
    const CRect rcWork(0, 0, 900, 600);
    struct Case
    {
        UINT nCommand;
        int nCount;
        std::vector<CRect> rects;
    };
    // Up to three columns share the width, and windows left over go to the last columns: five
    // windows stand as 1, 2 and 2, four as 1, 1 and 2. A command that does not arrange gives no
    // rectangles.
    const Case cases[] = {
        {ID_WINDOW_ARRANGE,
         5,
         {{0, 0, 300, 600}, {300, 0, 600, 300}, {300, 300, 600, 600}, {600, 0, 900, 300}, {600, 300, 900, 600}}},
        {ID_WINDOW_ARRANGE, 4, {{0, 0, 300, 600}, {300, 0, 600, 600}, {600, 0, 900, 300}, {600, 300, 900, 600}}},
        {ID_WINDOW_ARRANGE, 3, {{0, 0, 300, 600}, {300, 0, 600, 600}, {600, 0, 900, 600}}},
        {ID_WINDOW_ARRANGE, 2, {{0, 0, 450, 600}, {450, 0, 900, 600}}},
        {ID_WINDOW_TILE_VERT, 2, {{0, 0, 450, 600}, {450, 0, 900, 600}}},
        {ID_WINDOW_TILE_HORZ, 3, {{0, 0, 900, 200}, {0, 200, 900, 400}, {0, 400, 900, 600}}},
        {ID_WINDOW_ARRANGE, 0, {}},
        {ID_WINDOW_NEW, 2, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAXTopLevelFrame::ArrangedRects(c.nCommand, rcWork, c.nCount), c.rects)
            << c.nCommand << " " << c.nCount;
}

class TopLevelFrame : public UiTest
{
protected:
    TopLevelFrame()
    {
        for (LPCWSTR pszTitle : {L"Alpha", L"Beta", L"Gamma"})
            Open(pszTitle);
        user.Settle();
    }

    ~TopLevelFrame() override
    {
        // Ends only because destroying a frame takes it off the list. The list is used and not
        // desks, which still holds the pointers of frames that a test has closed.
        while (!Desk::s_tlfList.IsEmpty())
            static_cast<Desk*>(Desk::s_tlfList.GetTail())->DestroyWindow();
        AfxGetApp()->m_pMainWnd = nullptr;
        // A quit message left in the queue would end the message loop of a later test.
        TakeQuit();
    }

    Desk& Open(LPCWSTR pszTitle)
    {
        auto* pDesk = new Desk;
        EXPECT_TRUE(pDesk->LoadFrame(IDR_TEST_FRAME));
        pDesk->SetWindowText(pszTitle);
        pDesk->MoveWindow(100, 100, 400, 300);
        pDesk->ActivateFrame();
        desks.push_back(pDesk);
        return *pDesk;
    }

    std::vector<std::wstring> EntriesOf(Desk& desk) const
    {
        const CMenu* pMenu = desk.GetWindowMenu();
        std::vector<std::wstring> entries;
        for (int i = 0; pMenu && i < pMenu->GetMenuItemCount(); ++i)
        {
            // GetMenuItemID answers UINT(-1) for an item that opens a submenu. As the largest UINT
            // it would pass the first comparison, so it is excluded by name.
            if (pMenu->GetMenuItemID(i) >= kFirstEntry && pMenu->GetMenuItemID(i) != UINT(-1))
            {
                CString strText;
                pMenu->GetMenuString(static_cast<UINT>(i), strText, MF_BYPOSITION);
                entries.emplace_back(strText.GetString());
            }
        }
        return entries;
    }

    std::vector<Desk*> desks;
};

TEST_F(TopLevelFrame, TheWindowMenuListsTheVisibleFramesAndChecksItsOwn)
{
    Desk& hidden = Open(L"Hidden");
    hidden.ShowWindow(SW_HIDE);
    desks[1]->ActivateFrame();
    user.Settle();

    user.Keys({VK_MENU, 'W'});
    // The hidden frame gets neither an entry nor a number.
    EXPECT_THAT(EntriesOf(*desks[1]), testing::ElementsAre(L"&1 Alpha", L"&2 Beta", L"&3 Gamma"));
    const CMenu* pMenu = desks[1]->GetWindowMenu();
    EXPECT_FALSE(pMenu->GetMenuState(kFirstEntry, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(pMenu->GetMenuState(kFirstEntry + 1, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(AfxGetMainWnd(), desks[1]);

    user.Click(MenuItem(kFirstEntry + 2));
    EXPECT_EQ(::GetActiveWindow(), desks[2]->m_hWnd);
    EXPECT_EQ(AfxGetMainWnd(), desks[2]);

    // The entry of the frame itself does nothing.
    desks[2]->SendMessage(WM_COMMAND, kFirstEntry + 2);
    EXPECT_EQ(::GetActiveWindow(), desks[2]->m_hWnd);
}

TEST_F(TopLevelFrame, ReopeningTheWindowMenuMakesNoNewRecords)
{
    const auto entryData = [&] {
        MENUITEMINFO info{sizeof(info), MIIM_DATA};
        desks[2]->GetWindowMenu()->GetMenuItemInfo(kFirstEntry, &info);
        return info.dwItemData;
    };
    user.Keys({VK_MENU, 'W'});
    const ULONG_PTR nFirst = entryData();
    EXPECT_NE(GAXMenuRenderer::RecordOf(nFirst), nullptr);
    user.Key(VK_ESCAPE).Key(VK_ESCAPE).Keys({VK_MENU, 'W'});
    // A record made anew would show as different item data, so equal values mean that the first
    // record is still in use.
    EXPECT_EQ(entryData(), nFirst);
    user.Key(VK_ESCAPE).Key(VK_ESCAPE);
}

TEST_F(TopLevelFrame, ArrangeMakesColumnsOverTheWorkArea)
{
    desks[0]->SendMessage(WM_COMMAND, ID_WINDOW_ARRANGE);
    const std::vector<CRect> expected = GAXTopLevelFrame::ArrangedRects(ID_WINDOW_ARRANGE, Kernel::SPIGetWorkArea(), 3);
    for (size_t i = 0; i < desks.size(); ++i)
        EXPECT_EQ(CRect(ScreenRectOf(*desks[i])), expected[i]) << i;
    // Checked apart from ArrangedRects, so that an error in that function cannot hide on both
    // sides of the comparison: three frames mean columns a third of the work area wide.
    EXPECT_EQ(expected[1].left, Kernel::SPIGetWorkArea().left + Kernel::SPIGetWorkArea().Width() / 3);
}

TEST_F(TopLevelFrame, DisablingOneFrameDisablesTheOthers)
{
    desks[0]->EnableWindow(FALSE);
    EXPECT_FALSE(desks[1]->IsWindowEnabled());
    EXPECT_FALSE(desks[2]->IsWindowEnabled());
    desks[0]->EnableWindow(TRUE);
    EXPECT_TRUE(desks[1]->IsWindowEnabled());
    EXPECT_TRUE(desks[2]->IsWindowEnabled());
}

TEST_F(TopLevelFrame, ClosingOneLeavesTheLastAsMainWindowAndTheProgramRunning)
{
    desks[1]->ActivateFrame();
    user.Settle();
    desks[1]->SendMessage(WM_CLOSE);
    EXPECT_EQ(Desk::s_tlfList.GetCount(), 2);
    // The closed frame was the main window, and the last frame in the list takes its place. With
    // two frames left, no quit message may be posted.
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, desks[2]);
    EXPECT_FALSE(TakeQuit());
}

TEST_F(TopLevelFrame, CloseAllStopsAtARefusalAndOtherwiseEndsTheProgram)
{
    desks[1]->m_lpfnCloseProc = &RefuseToClose;
    GAXTopLevelFrame::CloseAll();
    // Closing runs from the end of the list: Gamma goes, Beta refuses, and Alpha is never asked.
    ASSERT_EQ(Desk::s_tlfList.GetCount(), 2);
    EXPECT_EQ(Desk::s_tlfList.GetTail(), desks[1]);

    desks[1]->m_lpfnCloseProc = nullptr;
    GAXTopLevelFrame::CloseAll();
    EXPECT_TRUE(Desk::s_tlfList.IsEmpty());
    EXPECT_TRUE(TakeQuit());
}

TEST_F(TopLevelFrame, CloseAllPassesOverAnEntryThatIsNoWindow)
{
    // Has no window, so there is nothing to destroy, yet CloseAll must take it off the list and go
    // on to the real frames. It lives on the stack, so the list must not hold it once the test
    // returns.
    Desk unopened;
    CObList list;
    desks[0]->GetCopyTLFList(list);
    list.AddTail(&unopened);
    desks[0]->SetTLFList(list);
    GAXTopLevelFrame::CloseAll();
    EXPECT_TRUE(Desk::s_tlfList.IsEmpty());
    TakeQuit();
}
} // namespace
