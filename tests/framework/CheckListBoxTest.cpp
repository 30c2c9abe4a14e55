#include <OrvelFramework/Controls.h>

#include <support/Support.h>

using testing::ElementsAre;

namespace
{
constexpr UINT LIST_ID = 120;

class CheckList : public UiTest
{
protected:
    CheckList()
    {
        parent.SubclassWindow(host);
        EXPECT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                CRect(10, 10, 210, 160), &parent, LIST_ID));
        for (const LPCWSTR pszItem : {L"Standard", L"Tools", L"View"})
            list.AddString(pszItem);
        user.Settle();
    }
    ~CheckList() override
    {
        list.DestroyWindow();
        parent.UnsubclassWindow();
    }

    CPoint BoxOf(int nIndex) const
    {
        CRect rc;
        list.GetItemRect(nIndex, rc);
        list.ClientToScreen(rc);
        return CPoint(rc.left + 8, rc.CenterPoint().y);
    }
    CPoint TextOf(int nIndex) const
    {
        CRect rc;
        list.GetItemRect(nIndex, rc);
        list.ClientToScreen(rc);
        return rc.CenterPoint();
    }
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < list.GetCount(); ++i)
            marks.push_back(list.GetCheck(i));
        return marks;
    }

    HostWindow host;
    CWnd parent;
    CCheckListBox list;
    MessageLog log{host};
};

TEST_F(CheckList, MarksStayWithTheirItemsAsTheListChanges)
{
    list.SetCheck(0, 1);
    list.SetCheck(2, 2);
    list.SetItemData(1, 0xE800);
    list.InsertString(1, L"Mine");
    EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 2}));
    EXPECT_EQ(list.GetItemData(2), 0xE800u);
    list.DeleteString(0);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 2}));
    // Bad indexes do nothing and answer nothing.
    list.SetCheck(7, 1);
    EXPECT_EQ(list.GetCheck(-1), 0);
    list.ResetContent();
    list.AddString(L"Again");
    EXPECT_EQ(Marks(), (std::vector<int>{0}));
}

TEST_F(CheckList, AClickOnTheBoxOrTheSpaceBarTogglesAndTellsTheParent)
{
    user.Click(BoxOf(1));
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(list.GetCurSel(), 1);
    user.Click(TextOf(2));
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 0}));
    user.Key(VK_SPACE);
    EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 1}));
    std::vector<Notice> changes;
    for (const Notice& notice : log.Commands())
        if (notice.nCode == static_cast<int>(CLBN_CHKCHANGE))
            changes.push_back(notice);
    EXPECT_THAT(changes, ElementsAre(Notice(LIST_ID, CLBN_CHKCHANGE), Notice(LIST_ID, CLBN_CHKCHANGE)));
}

TEST_F(CheckList, ADisabledItemOrAManualStyleLeavesTheMarkToTheProgram)
{
    list.Enable(0, FALSE);
    user.Click(BoxOf(0));
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_FALSE(list.IsEnabled(0));
    list.SetCheckStyle(BS_CHECKBOX);
    log.Clear();
    user.Click(BoxOf(1));
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_THAT(log.Commands(), testing::Contains(Notice(LIST_ID, CLBN_CHKCHANGE)));
    list.SetCheckStyle(BS_AUTO3STATE);
    user.Click(BoxOf(2)).Click(BoxOf(2));
    EXPECT_EQ(list.GetCheck(2), 2);
}

TEST_F(CheckList, EachItemIsTallEnoughForItsBoxAndShowsItsMark)
{
    EXPECT_GE(list.GetItemHeight(0), 17);
    list.SetCheck(1, 1);
    user.Settle();
    const Picture picture = CaptureClient(list);
    const auto box = [&](int nIndex) {
        CRect rc;
        list.GetItemRect(nIndex, rc);
        return picture.Cropped(CRect(rc.left, rc.top, rc.left + 17, rc.bottom));
    };
    EXPECT_NE(box(1), box(0));
    EXPECT_EQ(box(2), box(0));
}

TEST_F(CheckList, TheBoxLooksLikeTheSystemsOwnCheckBoxInEitherLook)
{
    list.SetCheck(0, 1);
    CRect rcItem;
    list.GetItemRect(0, rcItem);
    CButton button;
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(240, 10, 300, 10 + rcItem.Height()),
                              &parent, 121));
    button.SetCheck(BST_CHECKED);
    for (const bool bStyled : {true, false})
    {
        SCOPED_TRACE(bStyled ? "visual styles" : "classic");
        SetVisualStyles(bStyled);
        user.Settle();
        // Each box cut out of what surrounds it, from its top-left corner: a classic box's lit edges are white.
        const Picture buttonPicture = CaptureClient(button).Cropped(CRect(0, 0, 17, rcItem.Height()));
        const Picture system = buttonPicture.Cropped(buttonPicture.BoundsOfAllBut(::GetSysColor(COLOR_BTNFACE)));
        const Picture listPicture =
            CaptureClient(list).Cropped(CRect(rcItem.left, rcItem.top, rcItem.left + 17, rcItem.bottom));
        const CPoint ptCorner = CRect(listPicture.BoundsOfAllBut(::GetSysColor(COLOR_WINDOW))).TopLeft();
        EXPECT_EQ(listPicture.Cropped(CRect(ptCorner, CSize(system.Width(), system.Height()))), system);
    }
    button.DestroyWindow();
}
} // namespace
