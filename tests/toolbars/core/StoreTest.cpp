/*
 * Checks what happens to buttons and to the configuration focus when buttons are removed. With the
 * cache enabled, a removed button goes to a store and comes back as the same object when its
 * command is next asked for; SizedButton::nAlive shows whether objects are lost or kept too long.
 * The focus tests follow one focus per manager across two bars and across removals that shift
 * indexes. The rest cover the separators that go with a button, and a user toolbar that ends with
 * its last button.
 */
#include "ToolBarFixture.h"

namespace
{
class ToolBarStore : public ToolBarTest
{
protected:
    static constexpr UINT kSized = 1020;

    ToolBarStore() { manager.Create(pFrame, map, FALSE, FALSE); }

    /// The codes of WM_BARNOTIFY that the frame heard, with the bar identifier.
    std::vector<std::pair<UINT, int>> Notices() const
    {
        std::vector<std::pair<UINT, int>> notices;
        for (const auto& message : log.Of(WM_BARNOTIFY))
            notices.emplace_back(static_cast<UINT>(message.wParam), static_cast<int>(message.lParam));
        return notices;
    }

    const GAXBtnMapEntry map[2] = {{&SizedButton::classSizedButton, kSized, TBBS_IMAGE, {}}, {}};
    // The base class has opened the frame by the time this member is initialised, so the handle is
    // valid.
    MessageLog log{pFrame->m_hWnd};
};

TEST_F(ToolBarStore, ARemovedButtonComesBackAsTheSameObjectWithoutItsHoverOrFocus)
{
    GAXToolBar& bar = NewBar({kOpen, kSized, kSave});
    bar.EnableButtonCache();
    GAXToolBarButton* pStored = bar.IndexToBtn(1);
    pStored->ModifyStyle(0, TBBS_RAISED | TBBS_CONFIGFOCUS);
    ASSERT_TRUE(bar.RemoveButton(1, TRUE));
    GAXToolBarButton* pBack = bar.CreateButton(kSized);
    EXPECT_EQ(pBack, pStored);
    EXPECT_EQ(pBack->GetStyle() & (TBBS_RAISED | TBBS_CONFIGFOCUS), 0u);
    // Until this call the button is in no bar and only the test holds it.
    bar.InsertButton(pBack, 1);
}

TEST_F(ToolBarStore, OneObjectNeverFillsTwoPlacesAndEveryButtonIsReleasedOnce)
{
    const int nBefore = SizedButton::nAlive;
    GAXToolBar& bar = NewBar({kSized});
    bar.EnableButtonCache();
    bar.RemoveButton(0, TRUE);
    const UINT ids[] = {kSized, kSized, kOpen};
    // The stored button fills the first place and a new one must be made for the second, so two
    // are alive here.
    bar.SetButtons(ids, 3);
    EXPECT_NE(bar.IndexToBtn(0), bar.IndexToBtn(1));
    // Both go back to the store, which keeps one of them and releases the other; emptying the store keeps the one
    // that the bar shows again.
    bar.RemoveButtons();
    bar.SetButtons(ids, 1);
    bar.EmptyStorage();
    // Counting from nBefore: 2 after SetButtons, 1 after RemoveButtons, still 1 when the stored
    // one is shown again, and 1 after the store is emptied.
    EXPECT_EQ(SizedButton::nAlive, nBefore + 1);
    EXPECT_EQ(bar.IndexToBtn(0)->GetID(), kSized);
}

TEST_F(ToolBarStore, TheFocusMovesFromBarToBarWithANoticeFromEach)
{
    GAXToolBar& first = NewBar({kOpen, kSave}, 0xE901);
    GAXToolBar& second = NewBar({kCut, kCopy}, 0xE902);
    manager.EnableConfigMode(TRUE);
    first.SetConfigFocus(1, TRUE);
    log.Clear();
    second.SetConfigFocus(0, TRUE);
    EXPECT_EQ(first.GetButtonStyle(1) & TBBS_CONFIGFOCUS, 0u);
    EXPECT_NE(second.GetButtonStyle(0) & TBBS_CONFIGFOCUS, 0u);
    EXPECT_EQ(manager.GetConfigFocus(), &second);
    // Heard only by registered windows.
    EXPECT_TRUE(Notices().empty());

    manager.AddNotify(pFrame);
    first.SetConfigFocus(0, TRUE);
    first.SetConfigFocus(0, TRUE);
    // The bar that loses the focus reports first, then the one that gains it. The repeated call
    // changes nothing and sends nothing.
    EXPECT_THAT(Notices(), testing::ElementsAre(std::pair(0xE902u, int(GAXToolBar::BARNOTIFY_CONFIGFOCUS)),
                                                std::pair(0xE901u, int(GAXToolBar::BARNOTIFY_CONFIGFOCUS))));
}

TEST_F(ToolBarStore, RemovingTheFocusedButtonLeavesNoFocus)
{
    GAXToolBar& bar = NewBar({kOpen, kSave, kCut});
    manager.EnableConfigMode(TRUE);
    bar.SetConfigFocus(2, FALSE);
    bar.RemoveButton(0, TRUE);
    // The focused button moved from index 2 to 1 when button 0 went, and the focus followed it.
    EXPECT_EQ(bar.GetCurBtn(), 1);
    bar.RemoveButton(1, TRUE);
    EXPECT_EQ(manager.GetConfigFocus(), nullptr);
    EXPECT_EQ(bar.GetCurBtn(), -1);
}

TEST_F(ToolBarStore, TheFocusStaysOnItsButtonWhenASeparatorGoesWithARemovedOne)
{
    struct Case
    {
        std::vector<UINT> before;
        int nFocus;
        int nRemoved;
    };
    // In the first case kOpen takes its separator along, so the focus on kCut goes from 3 to 1. In
    // the second, one of the two separators around kSave goes too, and 4 becomes 2. In the third
    // only the separator goes, and 2 becomes 1.
    for (const Case& removal : {Case{{kOpen, 0, kSave, kCut}, 3, 0}, Case{{kOpen, 0, kSave, 0, kCut}, 4, 2},
                                Case{{kOpen, 0, kSave, kCut}, 2, 1}})
    {
        GAXToolBar& bar = NewBar({});
        bar.SetButtons(removal.before.data(), static_cast<int>(removal.before.size()));
        manager.EnableConfigMode(TRUE);
        const UINT nFocused = removal.before[removal.nFocus];
        bar.SetConfigFocus(removal.nFocus, FALSE);
        bar.RemoveButton(removal.nRemoved, TRUE);
        ASSERT_EQ(manager.GetConfigFocus(), &bar);
        ASSERT_GE(bar.GetCurBtn(), 0);
        ASSERT_LT(bar.GetCurBtn(), bar.GetButtonCount());
        // Compared by command, because the index changes in all three cases.
        EXPECT_EQ(bar.IndexToCommand(bar.GetCurBtn()), nFocused);
        manager.EnableConfigMode(FALSE);
        bar.DestroyWindow();
        // DestroyWindow ends the window but leaves the object, which the test deletes before the
        // next pass makes another.
        delete &bar;
    }
}

struct RemovalCase
{
    std::vector<UINT> before;
    int nIndex;
    std::vector<UINT> after;
};

class ToolBarRemoval : public ToolBarTest, public testing::WithParamInterface<RemovalCase>
{
};

TEST_P(ToolBarRemoval, NoSeparatorLeadsOrDoublesUp)
{
    const RemovalCase& removal = GetParam();
    GAXToolBar& bar = NewBar({});
    bar.SetButtons(removal.before.data(), static_cast<int>(removal.before.size()));
    bar.RemoveButton(removal.nIndex, TRUE);
    std::vector<UINT> after;
    for (int i = 0; i < bar.GetButtonCount(); ++i)
        after.push_back(bar.IndexToCommand(i));
    EXPECT_EQ(after, removal.after);
}

// The cases in order: a separator left in front goes; of two that would meet, one stays; a
// separator left at the end goes; one that still stands between two buttons stays.
INSTANTIATE_TEST_SUITE_P(Cases, ToolBarRemoval,
                         testing::Values(RemovalCase{{1001, 0, 1002}, 0, {1002}},
                                         RemovalCase{{1001, 0, 1002, 0, 1003}, 2, {1001, 0, 1003}},
                                         RemovalCase{{1001, 0, 1002}, 2, {1001}},
                                         RemovalCase{{1001, 1002, 0, 1003}, 0, {1002, 0, 1003}}));

TEST_F(ToolBarStore, AUserToolBarGoesWhenItsLastButtonDoes)
{
    GAXToolBar* pBar = manager.CreateUserToolBar(nullptr);
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetDlgCtrlID(), 0xE820);
    CString strName;
    pBar->GetWindowName(strName);
    EXPECT_EQ(strName, L"Toolbar1");
    pBar->InsertButton(pBar->CreateButton(kOpen));
    // FALSE says that the bar went along with its last button, so pBar must not be used after this
    // line.
    EXPECT_FALSE(pBar->RemoveButton(0, FALSE));
    EXPECT_EQ(manager.ToolBarFromID(0xE820), nullptr);
    EXPECT_EQ(manager.GetBarCount(), 0);
}
} // namespace
