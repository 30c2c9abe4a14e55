/*
 * Opens property sheets on three test pages and checks their layout, remembered page, buttons,
 * help and modeless use. Most tests go through the fixture, which adds the pages, starts DoModal
 * as an outcome and waits for the window by its title; Close then waits for that outcome. Places
 * are measured in the sheet's client coordinates, so two sheets can be compared wherever they
 * stand on the screen. Several tests first measure a plain sheet, close it, and hold a changed one
 * against those numbers.
 */
#include "TestIds.h"

#include <support/Support.h>

#include <OrvelUI/dialogs/GAXPropSheet.h>
#include <OrvelUI/foundation/GAXPageDlg.h>

#include <OrvelFramework/App.h>
#include <OrvelFramework/WindowQueries.h>

namespace
{
using Memory = GAXPropSheet::ActivePageMemory;

constexpr wchar_t kTitle[] = L"Options";

/// A page that is also a GAXPageDlg, so the sheet knows it by its identifier.
struct IdentifiedPage : CPropertyPage, GAXPageDlg
{
    // Both bases get the same identifier, so the template that is loaded and the identity the
    // sheet sees agree.
    explicit IdentifiedPage(UINT nID) : CPropertyPage(nID), GAXPageDlg(nID, nullptr) {}
};

/// Keeps the help topics that were asked for in place of opening them.
struct HelpApp : CWinApp
{
    void WinHelp(DWORD_PTR dwData, UINT nCmd) override { topics.emplace_back(dwData, nCmd); }

    std::vector<std::pair<DWORD_PTR, UINT>> topics;
};

/// Opens the protected parts to the tests.
class TestSheet : public GAXPropSheet
{
public:
    TestSheet() : GAXPropSheet(kTitle) {}

    using GAXPropSheet::CreateButton;
    using GAXPropSheet::m_bModeless;
    using GAXPropSheet::m_rcGap;
    using GAXPropSheet::SetGap;
};

class PropSheet : public UiTest
{
protected:
    // The order of the list decides the page indices. The sheet is held by reference and the pages
    // by pointer, so both must live until Close returns. The pages belong to the fixture and are
    // used by one sheet after another, so a sheet is closed before the next one opens.
    HWND Open(TestSheet& sheet, std::initializer_list<CPropertyPage*> pages)
    {
        for (CPropertyPage* pPage : pages)
            sheet.AddPage(pPage);
        m_answer = user.Start([&sheet] { return sheet.DoModal(); });
        user.WaitUntil([] { return VisibleWindowTitled(kTitle) != nullptr; });
        return VisibleWindowTitled(kTitle);
    }
    void Close()
    {
        user.WaitUntil([&] { return m_answer.IsDone(); });
    }
    INT_PTR Answer() const { return m_answer.Value(); }

    static CRect PlaceOf(HWND hSheet, int nID) { return WindowRectIn(::GetDlgItem(hSheet, nID), hSheet); }
    // Distance from a control's lower right corner to that of the client area. It stays equal
    // through a resize when the control keeps to that corner.
    static CSize FromCorner(HWND hSheet, int nID)
    {
        return CPoint(ClientRectOf(hSheet).right, ClientRectOf(hSheet).bottom) - PlaceOf(hSheet, nID).BottomRight();
    }

    // The one page with an identifier for the sheet. The two plain pages below can only be told by
    // their index.
    IdentifiedPage general{IDD_TEST_PAGE_GENERAL};
    CPropertyPage view{IDD_TEST_PAGE_VIEW};
    CPropertyPage save{IDD_TEST_PAGE_SAVE};
    Outcome<INT_PTR> m_answer;
};

TEST_F(PropSheet, AnEnlargedSheetStretchesItsPagesAndReturnsAsItWasLeft)
{
    // Lives outside the block because the first sheet fills it and the second one, further down,
    // starts from it.
    Memory memory;
    CRect rcLast;
    {
        TestSheet sheet;
        sheet.SetResizeable(true);
        sheet.RememberActivePage(&memory);
        const HWND hSheet = Open(sheet, {&view, &general, &save});
        const CSize okCorner = FromCorner(hSheet, IDOK);
        const CRect before = ScreenRectOf(hSheet), page = WindowRectIn(view.m_hWnd, hSheet);
        // 0x3020 is the identifier under which these tests find the sheet's tab control.
        const CRect tab = PlaceOf(hSheet, 0x3020);
        const CSize cancelCorner = FromCorner(hSheet, IDCANCEL);

        // The drag adds up to 100 by 60 pixels. The growth is still measured from the window, and
        // only has to pass 80 in width, so the checks below do not depend on every pixel of the
        // drag counting.
        user.Press(::GetDlgItem(hSheet, GAXResizeDlgUtils::kGripID)).MoveBy(50, 30).MoveBy(50, 30).Release();
        const CSize growth = CRect(ScreenRectOf(hSheet)).Size() - before.Size();
        EXPECT_GT(growth.cx, 80);
        // Page and tab take the whole growth in both directions, while OK and Cancel keep their
        // size of gap to the corner.
        EXPECT_EQ(WindowRectIn(view.m_hWnd, hSheet).Size(), page.Size() + growth);
        EXPECT_EQ(FromCorner(hSheet, IDOK), okCorner);
        EXPECT_EQ(FromCorner(hSheet, IDCANCEL), cancelCorner);
        EXPECT_EQ(PlaceOf(hSheet, 0x3020).Size(), tab.Size() + growth);

        // Two steps of Ctrl+Tab lead from index 0 past general to save at index 2.
        user.Keys({VK_CONTROL, VK_TAB}).Keys({VK_CONTROL, VK_TAB});
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        // The third page was made after the resize, and fills the tab all the same.
        EXPECT_EQ(WindowRectIn(save.m_hWnd, hSheet), WindowRectIn(view.m_hWnd, hSheet));
        rcLast = ScreenRectOf(hSheet);
        user.Key(VK_RETURN);
        Close();
        EXPECT_EQ(Answer(), IDOK);
        EXPECT_EQ(sheet.GetFinalActiveIndex(), 2);
    }
    // The page and the window's rectangle have reached the memory by the time the sheet is gone.
    EXPECT_EQ(memory.nPage, 2U);
    EXPECT_EQ(CRect(memory.rcWindow), rcLast);

    TestSheet again;
    again.SetResizeable(true);
    again.RememberActivePage(&memory);
    const HWND hSheet = Open(again, {&view, &general, &save});
    EXPECT_EQ(again.GetActiveIndex(), 2);
    EXPECT_EQ(CRect(ScreenRectOf(hSheet)), rcLast);
    // The page has to reach within 12 pixels of the tab's right edge, so it fills the restored,
    // larger tab and does not keep the width it was designed with.
    EXPECT_LT(PlaceOf(hSheet, 0x3020).right - WindowRectIn(save.m_hWnd, hSheet).right, 12);
    user.Key(VK_ESCAPE);
    Close();
    EXPECT_EQ(Answer(), IDCANCEL);
}

TEST_F(PropSheet, TheRememberedPageIsAnIndexOrAnIdentifier)
{
    struct Case
    {
        uint32_t nStored;
        int nOpensOn;
        uint32_t nStoredAfter; ///< With the page that it opened on.
    };
    // The sheet's own start page is the second.
    const std::vector<Case> cases{
        {0, 1, 1}, {2, 2, 2}, {3, 1, 1}, {IDD_TEST_PAGE_GENERAL, 0, IDD_TEST_PAGE_GENERAL}, {150, 1, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.nStored);
        Memory memory{test.nStored};
        TestSheet sheet;
        sheet.SetActivePage(1);
        sheet.RememberActivePage(&memory);
        Open(sheet, {&general, &view, &save});
        EXPECT_EQ(sheet.GetActiveIndex(), test.nOpensOn);
        user.Key(VK_ESCAPE);
        Close();
        EXPECT_EQ(memory.nPage, test.nStoredAfter);
        EXPECT_EQ(sheet.GetFinalActiveIndex(), test.nOpensOn);
    }

    {
        TestSheet plain;
        Open(plain, {&general});
        EXPECT_FALSE(plain.IsModified()); // Apply starts disabled
        general.SetModified();
        EXPECT_TRUE(plain.IsModified());
        user.Key(VK_ESCAPE);
        Close();
    }

    TestSheet forgetful;
    // There is no final page until a sheet has been open.
    EXPECT_EQ(forgetful.GetFinalActiveIndex(), -1);
    forgetful.AddPage(&general);
    forgetful.AddPage(&view);
    EXPECT_EQ(forgetful.IndexToPageId(0), static_cast<UINT>(IDD_TEST_PAGE_GENERAL));
    // The page exists but has no identifier, which gives UINT(-1). An index past the last page, as
    // with 2 below, throws instead, while an unknown identifier simply gives -1.
    EXPECT_EQ(forgetful.IndexToPageId(1), UINT(-1));
    EXPECT_EQ(forgetful.PageIdToIndex(IDD_TEST_PAGE_GENERAL), 0);
    EXPECT_EQ(forgetful.PageIdToIndex(4711), -1);
    EXPECT_THROW(forgetful.IndexToPageId(2), CInvalidArgException);
    EXPECT_THROW(forgetful.RemovePage(-1), CInvalidArgException);
    // A sheet without a window counts as modified, unlike the open one above, which follows its
    // Apply button.
    EXPECT_TRUE(forgetful.IsModified());
}

TEST_F(PropSheet, HiddenAndRenamedButtons)
{
    CRect rcCancel;
    {
        TestSheet plain;
        // Cancel stays here while Apply and Help are hidden, to learn where it stands in the
        // shortened row.
        plain.HideButtons(false, true, true);
        const HWND hSheet = Open(plain, {&general});
        rcCancel = PlaceOf(hSheet, IDCANCEL);
        user.Key(VK_ESCAPE);
        Close();
    }
    TestSheet sheet;
    sheet.HideButtons(true, true, true);
    sheet.ChangeButtonText(IDOK, L"Save");
    sheet.ChangeButtonText(ID_WIZFINISH, L"Done"); // the sheet has none: nothing happens
    const HWND hSheet = Open(sheet, {&general});
    // With Cancel hidden too, OK moves into the place that Cancel had in the plain sheet.
    EXPECT_EQ(PlaceOf(hSheet, IDOK), rcCancel);
    EXPECT_EQ(TextOf(::GetDlgItem(hSheet, IDOK)), L"Save");
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hSheet, IDCANCEL)));
    const HWND hApply = ::GetDlgItem(hSheet, ID_APPLY_NOW), hHelp = ::GetDlgItem(hSheet, IDHELP);
    // It makes no difference whether a hidden button is missing altogether or present and
    // invisible.
    EXPECT_TRUE(!hApply || !::IsWindowVisible(hApply));
    EXPECT_TRUE(!hHelp || !::IsWindowVisible(hHelp));
    // With Apply hidden the sheet counts as modified, even though no page has reported a change.
    EXPECT_TRUE(sheet.IsModified());
    user.Key(VK_ESCAPE);
    Close();
    EXPECT_EQ(Answer(), IDCANCEL);
}

TEST_F(PropSheet, ABandMakesRoomUnderOrInsideTheTabs)
{
    CRect rcTab, rcOK, rcWindow;
    {
        TestSheet plain;
        const HWND hSheet = Open(plain, {&general});
        rcTab = PlaceOf(hSheet, 0x3020);
        rcOK = PlaceOf(hSheet, IDOK);
        rcWindow = ScreenRectOf(hSheet);
        user.Key(VK_ESCAPE);
        Close();
    }
    for (const bool bInside : {true, false})
    {
        SCOPED_TRACE(bInside);
        TestSheet sheet;
        sheet.SetGap(30, CSize(6, 4), bInside);
        const HWND hSheet = Open(sheet, {&general});
        // Inside the tabs, the band of 30 and its margins of 4 add 38 to the tab's height. Under
        // the tabs, the space already there between tab and OK is used up first: with 7 pixels
        // between them the sheet grows by 31, and OK lands 38 below the tab.
        const int nGrowth = bInside ? 30 + 2 * 4 : rcTab.bottom + 30 + 2 * 4 - rcOK.top;
        EXPECT_EQ(PlaceOf(hSheet, 0x3020).Height(), rcTab.Height() + (bInside ? nGrowth : 0));
        EXPECT_EQ(PlaceOf(hSheet, IDOK), rcOK + CSize(0, nGrowth));
        EXPECT_EQ(CRect(ScreenRectOf(hSheet)).Height(), rcWindow.Height() + nGrowth);
        // Inside the tabs the band is measured from the tab control's own corner, so it starts at
        // 6 and not at rcTab.left + 6. Under them it is in the sheet's client coordinates. Either
        // way it is 30 high, from 4 to 34 below the old bottom edge.
        const CRect band = bInside ? CRect(6, rcTab.Height() + 4, rcTab.Width() - 6, rcTab.Height() + 34)
                                   : CRect(rcTab.left + 6, rcTab.bottom + 4, rcTab.right - 6, rcTab.bottom + 34);
        EXPECT_EQ(sheet.m_rcGap, band);
        user.Key(VK_ESCAPE);
        Close();
    }
}

TEST_F(PropSheet, HelpGoesToTheApplicationAndExtraButtonsSitAtTheLeft)
{
    HelpApp app;
    TestSheet sheet;
    sheet.SetHelpId(77);
    const HWND hSheet = Open(sheet, {&general});
    user.Key(VK_F1);
    // F1 hands over the sheet's own help identifier as a context topic, and does so once.
    EXPECT_THAT(app.topics, testing::ElementsAre(std::pair<DWORD_PTR, UINT>(77, HELP_CONTEXT)));

    // The call names no place for the button. It has to line up with the tab's left edge and take
    // its top and size from OK, so the sheet must already be open and laid out.
    const HWND hButton = sheet.CreateButton(L"&Defaults", 4242, BS_PUSHBUTTON | WS_TABSTOP);
    const CRect rc = WindowRectIn(hButton, hSheet), rcOK = PlaceOf(hSheet, IDOK);
    EXPECT_EQ(rc.left, PlaceOf(hSheet, 0x3020).left);
    EXPECT_EQ(rc.top, rcOK.top);
    EXPECT_EQ(rc.Size(), rcOK.Size());
    EXPECT_TRUE(::IsWindowVisible(hButton));
    user.Key(VK_ESCAPE);
    Close();
}

TEST_F(PropSheet, AModelessSheetKeepsCancelWhichClosesIt)
{
    HostWindow host;
    TestSheet sheet;
    // Set before Create, so that the sheet knows it is modeless while it builds its window.
    sheet.m_bModeless = true;
    sheet.AddPage(&general);
    ASSERT_TRUE(sheet.Create(CWnd::FromHandle(host)));
    const HWND hCancel = ::GetDlgItem(sheet.m_hWnd, IDCANCEL);
    ASSERT_TRUE(::IsWindowVisible(hCancel));
    // Being visible is not enough: a button below the client area's edge would pass that check and
    // still be out of reach.
    EXPECT_LE(WindowRectIn(hCancel, sheet.m_hWnd).bottom, ClientRectOf(sheet.m_hWnd).bottom);
    // There is no DoModal outcome to wait for here. The handle turns null when the window is
    // destroyed, and that is the sign of closing.
    user.Settle().Click(hCancel).WaitUntil([&] { return sheet.m_hWnd == nullptr; });
}

TEST_F(PropSheet, APageAddedToAnOpenSheetJoinsItsLayoutOnlyWhenItHasOne)
{
    // The first pass shows that adding and removing a page works on an open sheet without a
    // resizing layout. The second also checks the added page's place.
    for (const bool bResizeable : {false, true})
    {
        SCOPED_TRACE(bResizeable);
        TestSheet sheet;
        sheet.SetResizeable(bResizeable);
        const HWND hSheet = Open(sheet, {&view, &general});
        sheet.AddPage(&save);
        EXPECT_EQ(sheet.GetPageCount(), 3);
        if (bResizeable)
        {
            user.Press(::GetDlgItem(hSheet, GAXResizeDlgUtils::kGripID)).MoveBy(40, 30).MoveBy(40, 30).Release();
            sheet.SetActivePage(2);
            user.Settle();
            // The added page is first shown after the drag, so it has to be fitted to the grown
            // tab to match view, which was there from the start.
            EXPECT_EQ(WindowRectIn(save.m_hWnd, hSheet), WindowRectIn(view.m_hWnd, hSheet));
        }
        sheet.RemovePage(&save);
        EXPECT_EQ(sheet.GetPageCount(), 2);
        user.Key(VK_ESCAPE);
        Close();
    }
}
} // namespace
