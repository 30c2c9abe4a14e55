/*
 * Tests a combo box that drops a tree instead of a list. SetUp fills the tree with two branches
 * and a single item, all closed, and gives every item one icon in a colour that can be counted in
 * a capture. The open tree has a selection of its own that follows the mouse and the keys; it
 * becomes the combo box's chosen item only on a click or Enter, and Escape drops it. The tests
 * follow this path through the focus, the notices in the log and the chosen item, and also cover
 * item values, searching, deletion, the pop-up's size and the context menu.
 */
#include "ComboForm.h"

#include <OrvelFramework/DC.h>
#include <OrvelUI/lists/combos/GAXTreeComboBox.h>

namespace
{
using testing::Contains;
using testing::ElementsAre;

// ShowsIcon looks for exactly this colour, so nothing else that the box paints may use it.
constexpr COLORREF kIconColour = RGB(200, 30, 160);

class TreeCombo : public ComboFormTest
{
protected:
    static constexpr CRect kPlace{20, 20, 220, 200};

    void SetUp() override
    {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, kPlace,
                                 &form, kControlID));
        CTreeCtrl& tree = combo.GetTreeCtrl();
        MakeIcons();
        tree.SetImageList(&icons, TVSIL_NORMAL);
        // The tree is Shapes with Circle and Square, Colours with Red, and Text. The branches
        // start closed, so only Shapes, Colours and Text are visible to the keys.
        shapes = tree.InsertItem(L"Shapes", 0, 0);
        circle = tree.InsertItem(L"Circle", 0, 0, shapes);
        square = tree.InsertItem(L"Square", 0, 0, shapes);
        colours = tree.InsertItem(L"Colours", 0, 0);
        red = tree.InsertItem(L"Red", 0, 0, colours);
        text = tree.InsertItem(L"Text", 0, 0);
        // The size of the pop-up is set here and checked against the open tree's rectangle in a
        // later test.
        combo.SetDroppedWidth(200);
        combo.SetDroppedHeight(160);
        user.MoveTo(Away());
    }

    void MakeIcons()
    {
        icons.Create(16, 16, ILC_COLOR24, 1, 1);
        CClientDC screen(nullptr);
        CBitmap image;
        image.CreateCompatibleBitmap(&screen, 16, 16);
        {
            // The inner block ends before the bitmap is added, because an image list needs a
            // bitmap that is not selected into a device context.
            CDC dc;
            dc.CreateCompatibleDC(&screen);
            const ScopedSelect select(dc, image);
            dc.FillSolidRect(0, 0, 16, 16, kIconColour);
        }
        // The list was created without a mask, so a null one is given; the cast names the overload
        // that takes a mask bitmap.
        icons.Add(&image, static_cast<CBitmap*>(nullptr));
    }

    CTreeCtrl& Tree() { return combo.GetTreeCtrl(); }

    /// The centre of an item's text in the open tree.
    POINT Item(HTREEITEM hItem)
    {
        CRect rc;
        // TRUE asks for the text alone and not the whole row. An item in a closed branch has no
        // rectangle, so its branch has to be opened first.
        Tree().GetItemRect(hItem, rc, TRUE);
        return At(Tree(), rc);
    }

    /// The item's expand button, found by hit-testing along its row.
    POINT ButtonOf(HTREEITEM hItem)
    {
        CRect rc;
        Tree().GetItemRect(hItem, rc, TRUE);
        // The button lies left of the text, so the search stops there. Where the row has no button
        // the test fails by exception, and no click lands in a wrong place.
        for (int x = 0; x < rc.left; ++x)
        {
            UINT nFlags = 0;
            if (Tree().HitTest(CPoint(x, rc.CenterPoint().y), &nFlags) == hItem && (nFlags & TVHT_ONITEMBUTTON))
                return At(Tree(), x, rc.CenterPoint().y);
        }
        throw std::runtime_error("no expand button");
    }

    // Captures the closed box only. The icons in the open tree are in another window and do not
    // count.
    bool ShowsIcon() { return CaptureClient(combo).Count(kIconColour) > 0; }

    // Declared before combo and so destroyed after it, since the tree uses the image list without
    // owning it.
    CImageList icons;
    GAXTreeComboBox combo;
    HTREEITEM shapes, circle, square, colours, red, text;
};

TEST_F(TreeCombo, ChoosesALeafOfABranchOpenedInThePopUp)
{
    EXPECT_FALSE(ShowsIcon());
    user.Click(combo);
    ASSERT_TRUE(combo.GetDroppedState());
    // While the pop-up is open the tree has the focus, and closing gives it back to the combo box.
    EXPECT_EQ(::GetFocus(), Tree().m_hWnd);
    EXPECT_EQ(CountOf(CBN_DROPDOWN), 1);

    // The expand button opens the branch, and chooses nothing.
    user.Click(ButtonOf(shapes));
    EXPECT_TRUE(combo.GetDroppedState());
    EXPECT_TRUE(Tree().GetItemState(shapes, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(CountOf(CBN_SELCHANGE), 0);

    // The selection follows the mouse.
    user.MoveTo(Item(square));
    // This is the tree's own selection. The combo box has chosen nothing until the click on the
    // next line.
    EXPECT_EQ(Tree().GetSelectedItem(), square);
    user.Click(Item(circle));
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetSelectedItem(), circle);
    EXPECT_EQ(CountOf(CBN_SELCHANGE), 1);
    EXPECT_EQ(CountOf(CBN_CLOSEUP), 1);
    EXPECT_EQ(::GetFocus(), combo.m_hWnd);
    EXPECT_TRUE(ShowsIcon());
}

TEST_F(TreeCombo, WalksTheVisibleItemsWithTheKeysAndOpensOnlyWithAltDown)
{
    combo.SelectFirstItem();
    combo.SetFocus();
    user.Settle();
    // Forgets the notices of the preparation, so that the counts below start at zero.
    log.Clear();

    user.Key(VK_DOWN);
    // Circle and Square are skipped, because their branch is closed.
    EXPECT_EQ(combo.GetSelectedItem(), colours);
    // In the closed box the right arrow steps on just as the down arrow does.
    user.Key(VK_RIGHT);
    EXPECT_EQ(combo.GetSelectedItem(), text);
    user.Key(VK_DOWN);
    EXPECT_EQ(combo.GetSelectedItem(), text);
    user.Key(VK_UP);
    EXPECT_EQ(combo.GetSelectedItem(), colours);
    // The three changes are to Colours, to Text and back to Colours. Down on the last item moved
    // nothing and told nothing.
    EXPECT_EQ(CountOf(CBN_SELCHANGE), 3);
    EXPECT_FALSE(combo.GetDroppedState());

    user.Keys({VK_MENU, VK_DOWN});
    EXPECT_TRUE(combo.GetDroppedState());
    // Down moves the tree's selection to Text, and Escape throws that away, so the choice and the
    // count stay as they were.
    user.Key(VK_DOWN).Key(VK_ESCAPE);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetSelectedItem(), colours);
    EXPECT_EQ(CountOf(CBN_SELCHANGE), 3);
    EXPECT_EQ(::GetFocus(), combo.m_hWnd);

    // Enter in the open tree chooses its selection.
    user.Keys({VK_MENU, VK_DOWN}).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_FALSE(combo.GetDroppedState());
    // The tree opened again at Colours, the chosen item, and not at Text where Escape had left it,
    // so one Down reaches Text.
    EXPECT_EQ(combo.GetSelectedItem(), text);
    EXPECT_EQ(CountOf(CBN_SELCHANGE), 4);
}

TEST_F(TreeCombo, ClosesOnAClickOnItselfOrElsewhere)
{
    user.Click(combo);
    ASSERT_TRUE(combo.GetDroppedState());
    user.Click(combo);
    EXPECT_FALSE(combo.GetDroppedState());
    // The second click only closes. Had it also opened the tree again, there would be two notices.
    EXPECT_EQ(CountOf(CBN_DROPDOWN), 1);

    user.Click(combo);
    ASSERT_TRUE(combo.GetDroppedState());
    user.Click(Away());
    EXPECT_FALSE(combo.GetDroppedState());
    // Both ways of closing are told, but neither chooses an item.
    EXPECT_EQ(CountOf(CBN_CLOSEUP), 2);
    EXPECT_EQ(combo.GetSelectedItem(), nullptr);
}

TEST_F(TreeCombo, KeepsTheWindowsCaptionActiveWhileTheTreeIsOpen)
{
    // Beside the combo box in a pane of the window, one directly in the top-level window, as in a dialog.
    GAXTreeComboBox inDialog;
    ASSERT_TRUE(inDialog.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(300, 20, 500, 200),
                                CWnd::FromHandle(host), kControlID + 1));
    // The form is a sibling that covers the same area, so this box has to be raised above it to
    // get the click.
    inDialog.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    inDialog.GetTreeCtrl().InsertItem(L"Only");
    for (GAXTreeComboBox* pCombo : {&combo, &inDialog})
    {
        // A new log for each box, so that the messages of the first are not taken for those of the
        // second.
        const MessageLog frame(host);
        user.Click(*pCombo);
        ASSERT_TRUE(pCombo->GetDroppedState());
        // WM_NCACTIVATE has a wParam of zero to draw the caption inactive. Only the last message
        // counts, since that is how the caption is left.
        const std::vector<MessageLog::Message> activations = frame.Of(WM_NCACTIVATE);
        ASSERT_FALSE(activations.empty()) << (pCombo == &inDialog);
        EXPECT_TRUE(activations.back().wParam) << (pCombo == &inDialog);
        user.Key(VK_ESCAPE);
        EXPECT_FALSE(pCombo->GetDroppedState());
    }
}

TEST_F(TreeCombo, ForgetsAChosenItemThatIsDeletedButKeepsTheItemValues)
{
    // Set for the Red of SetUp. The variable red gets a new handle in each round below, while this
    // value stays with the old one.
    combo.SetItemData(red, 7);
    const struct
    {
        std::function<void()> remove;
    } cases[] = {
        {[&] { Tree().DeleteItem(red); }},
        {[&] { Tree().DeleteItem(colours); }},
        {[&] { combo.DeleteAllItem(); }},
    };
    for (const auto& c : cases)
    {
        // The inner assignment is done first, so Colours exists before Red is put under it. Each
        // round needs a new pair, because the one before deleted its own.
        red = Tree().InsertItem(L"Red", 0, 0, colours = Tree().InsertItem(L"Colours", 0, 0));
        Tree().Expand(colours, TVE_EXPAND);
        combo.SelectItem(red);
        // The chosen item goes in three ways: by itself, along with its parent, and with the whole
        // tree.
        c.remove();
        EXPECT_EQ(combo.GetSelectedItem(), nullptr);
        combo.SetFocus();
        user.Key(VK_DOWN);
        // With no chosen item to start from, Down chooses none, and the box stays without an icon.
        EXPECT_FALSE(ShowsIcon());
    }
    combo.SelectItem(text);
    Tree().DeleteItem(circle);
    EXPECT_EQ(combo.GetSelectedItem(), text);
    EXPECT_EQ(combo.GetItemData(red), 0u);
    // There is still something to walk through: the 7 outlived the item it was set for.
    EXPECT_EQ(combo.GetStartItemData() != nullptr, true);
}

TEST_F(TreeCombo, KeepsAValueForEachItem)
{
    // SetItemData returns the value held before, which is 0 for an item that had none.
    EXPECT_EQ(combo.SetItemData(circle, 5), 0u);
    EXPECT_EQ(combo.SetItemData(circle, 6), 5u);
    EXPECT_EQ(combo.SetItemData(red, 9), 0u);
    EXPECT_EQ(combo.GetItemData(circle), 6u);
    EXPECT_EQ(combo.GetItemData(text), 0u);

    std::map<HTREEITEM, DWORD> values;
    // GetNextItemData moves pos on, and a null pos ends the walk.
    for (POSITION pos = combo.GetStartItemData(); pos;)
    {
        HTREEITEM hItem = nullptr;
        DWORD dwValue = 0;
        combo.GetNextItemData(pos, hItem, dwValue);
        values[hItem] = dwValue;
    }
    // Text is not among them, so asking for its value above made no entry. Comparing maps leaves
    // the order of the walk open.
    EXPECT_EQ(values, (std::map<HTREEITEM, DWORD>{{circle, 6}, {red, 9}}));
    EXPECT_TRUE(combo.ClearItemData(circle));
    // The second call finds nothing left to clear and says so.
    EXPECT_FALSE(combo.ClearItemData(circle));
    EXPECT_EQ(combo.GetItemData(circle), 0u);
}

TEST_F(TreeCombo, FindsItemsInTheirBranchesBeforeLaterSiblings)
{
    // Puts a second Red on the third level, under Circle. The search goes down through Shapes and
    // Circle before it reaches Colours, so this one is found first.
    const HTREEITEM deepRed = Tree().InsertItem(L"Red", 0, 0, circle);
    EXPECT_EQ(combo.FindItem(L"Red"), deepRed);
    // Unlike the text search of the flat combo box, this one heeds case.
    EXPECT_EQ(combo.FindItem(L"red"), nullptr);
    EXPECT_EQ(combo.FindItem(L"Text"), text);
    EXPECT_EQ(combo.FindChildItem(L"Red", colours), red);
    // Shapes does hold a Red by now, but under Circle: only direct children are searched.
    EXPECT_EQ(combo.FindChildItem(L"Red", shapes), nullptr);
    EXPECT_EQ(combo.FindChildItem(L"Square", shapes), square);
}

TEST_F(TreeCombo, SizesItsPopUpAndAnswersAsItSays)
{
    GAXTreeComboBox fresh;
    fresh.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(240, 20, 400, 200), &form,
                 kControlID + 1);
    // The pop-up starts as large as the closed box.
    EXPECT_EQ(fresh.GetDroppedWidth(), fresh.GetClientRect().Width());
    EXPECT_GT(fresh.GetDroppedHeight(), 0);
    // The two setters answer differently: this one returns the width before the change, the next
    // one the new height of 120.
    EXPECT_EQ(fresh.SetDroppedWidth(250), fresh.GetClientRect().Width());
    EXPECT_EQ(fresh.SetDroppedHeight(120), 120);

    user.Click(combo);
    // The tree hangs from the lower left corner of the box and has the 200 by 160 given in SetUp.
    EXPECT_EQ(CRect(ScreenRectOf(Tree())),
              CRect(CPoint(combo.GetWindowRect().left, combo.GetWindowRect().bottom), CSize(200, 160)));
    user.Key(VK_ESCAPE);
}

TEST_F(TreeCombo, TellsTheParentOfItsContextMenu)
{
    user.RightClick(combo);
    EXPECT_THAT(log.Notifications(), Contains(Notice(kControlID, NM_TREECOMBO_CONTEXTMENU)));

    // Also from the open pop-up, which closes.
    user.Click(combo).RightClick(Item(shapes));
    EXPECT_FALSE(combo.GetDroppedState());
    // One notice came from the closed box and one from the open tree, both under the combo box's
    // own ID.
    EXPECT_EQ(std::count(log.Notifications().begin(), log.Notifications().end(),
                         Notice(kControlID, NM_TREECOMBO_CONTEXTMENU)),
              2);
}
} // namespace
