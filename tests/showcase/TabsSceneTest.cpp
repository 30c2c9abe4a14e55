/*
 * Moves a tab between two tab controls, checks that the edits of the tool pages are filled, and
 * restarts the scene to see the sheet divider keep its place. The tests find controls by id
 * through Find, and keep ids and copied values where a tab or a whole scene is about to go.
 */
#include "ShowcaseTest.h"

#include <scenes/tabs/TabsIds.h>

#include <OrvelUI/bars/tabs/GAXTabCtrl.h>
#include <OrvelUI/bars/tabs/GAXTabScrollBar.h>

#include <functional>

namespace
{
class TabsScene : public ShowcaseTest
{
protected:
    template <class Control>
    Control& Find(UINT nID)
    {
        CWnd* pView = Frame().GetDlgItem(AFX_IDW_PANE_FIRST);
        HWND hWnd = pView ? ::GetDlgItem(*pView, nID) : nullptr;
        // A control that is not on the view itself is looked for one window further in, on the
        // sheet view.
        if (!hWnd && pView)
            hWnd = ::GetDlgItem(::GetDlgItem(*pView, IDC_TABS_SHEET_VIEW), nID);
        auto* pControl = dynamic_cast<Control*>(CWnd::FromHandlePermanent(hWnd));
        if (!pControl)
            throw std::runtime_error("The scene lacks a control");
        return *pControl;
    }

    static long Selected(const GAXTabCtrl& tabs)
    {
        long lID = -1;
        tabs.GetCurrentSelection(lID);
        return lID;
    }
};

TEST_F(TabsScene, ATabOfTheUpperRowComesDownAndTakesItsPageToTheOtherTabs)
{
    Open(L"tabs");
    auto& tools = Find<GAXTabCtrl>(IDC_TABS_TOOLS);
    auto& drawer = Find<GAXTabCtrl>(IDC_TABS_DRAWER);
    const GAXTabCtrl::tagTab* pUpper = tools.TabFromIndex(0);
    // The tab ends above the page area, so it is not in the row that touches the pages.
    ASSERT_LT(pUpper->rcTab.bottom, tools.GetClientDim().top);
    // Kept as copies, since the tab leaves this control later and pUpper points into it.
    const long lID = pUpper->lID;
    const CString strTitle = pUpper->strTitle;

    user.Click(At(tools, tools.GetTabAreaFromID(lID)));
    EXPECT_EQ(tools.GetTabAreaFromID(lID).bottom, tools.GetClientDim().top);
    EXPECT_EQ(Selected(tools), lID);

    const long lTarget = drawer.IDFromIndex(1);
    user.Press(At(tools, tools.GetTabAreaFromID(lID))).GlideTo(At(drawer, drawer.GetTabAreaFromID(lTarget))).Release();
    EXPECT_EQ(tools.TabFromID(lID), nullptr);
    EXPECT_EQ(drawer.IndexFromID(lID), 1);
    EXPECT_EQ(Selected(drawer), lID);
    EXPECT_EQ(drawer.GetTabTitle(lID), strTitle);
}

TEST_F(TabsScene, EveryFieldOfTheToolPagesShowsAValue)
{
    Open(L"tabs");
    std::vector<HWND> fields;
    // A std::function, so that the lambda can call itself by name.
    const std::function<void(HWND)> gather = [&](HWND hParent) {
        for (HWND hWnd = ::GetWindow(hParent, GW_CHILD); hWnd; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        {
            // Counts edits placed straight on a dialog page, #32770 being the system's dialog
            // class. The edit inside a combo box has another parent and is passed over.
            if (ClassOf(hWnd) == L"Edit" && ClassOf(hParent) == L"#32770")
                fields.push_back(hWnd);
            gather(hWnd);
        }
    };
    gather(Frame());
    EXPECT_GE(fields.size(), 8u) << "the pages of every tool are made at the start";
    for (const HWND hWnd : fields)
        EXPECT_GT(::GetWindowTextLength(hWnd), 0) << "field " << ::GetDlgCtrlID(hWnd);
}

TEST_F(TabsScene, TheSheetDividerIsWhereItWasLeftAtTheNextStart)
{
    Open(L"tabs");
    // A pointer, because the restart makes a new control for it to point to.
    auto* pSheets = &Find<GAXTabScrollBar>(IDC_TABS_SHEETS);
    const CRect rcDivider = pSheets->GetSliderRect();
    user.Press(At(*pSheets, rcDivider)).GlideTo(At(*pSheets, rcDivider.CenterPoint() - CSize(200, 0))).Release();
    const int nDivider = pSheets->GetSliderPos();
    ASSERT_FALSE(pSheets->GetScrollButRect(GAXTabScrollBar::PartRightButton).IsRectEmpty());

    const int nLimit = pSheets->GetScrollLimit();
    user.Press(At(*pSheets, pSheets->GetScrollButRect(GAXTabScrollBar::PartRightButton)));
    // The button is held until the scrolling has reached its limit, and released afterwards.
    user.WaitUntil([&] { return pSheets->GetFirstVisible() == nLimit; });
    user.Release().Click(At(*pSheets, pSheets->GetTabRect(nLimit)));
    EXPECT_EQ(pSheets->GetCurSel(), nLimit);

    Open(L"tabs");
    pSheets = &Find<GAXTabScrollBar>(IDC_TABS_SHEETS);
    EXPECT_EQ(pSheets->GetSliderPos(), nDivider);
}
} // namespace
