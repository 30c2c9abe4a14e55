/*
 * Tests moving branches inside one tree by a drag that captures the mouse. Some tests call the hit
 * test, the drop check or the transfer directly; the others play a press, a glide and a release,
 * then look at the items, the capture and the pointer. Each test starts from the same six items. A
 * branch that has moved is looked up by its text, the selection or the returned handle, not by its
 * old handle.
 */
#include "TreeForm.h"

#include <OrvelUI/lists/trees/GAXDragDropSimpleTreeCtrl.h>

namespace
{
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

/// Opens the hit test and the transfer to the tests.
class OpenTree : public GAXDragDropSimpleTreeCtrl
{
public:
    using GAXDragDropSimpleTreeCtrl::HitTest;
    using GAXDragDropSimpleTreeCtrl::IsValidDropItem;
    using GAXDragDropSimpleTreeCtrl::TransferItem;
};

class DragTree : public TreeFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.Create(kTreeStyle, CRect(10, 10, 260, 300), &form, kTreeID));
        fruit = tree.InsertItem(L"Fruit");
        apple = tree.InsertItem(L"Apple", fruit);
        pear = tree.InsertItem(L"Pear", fruit);
        seeds = tree.InsertItem(L"Seeds", pear);
        tools = tree.InsertItem(L"Tools");
        spade = tree.InsertItem(L"Spade", tools);
        // Only Fruit opens, so the rows are Fruit, Apple, Pear and Tools. Pear and Tools stay
        // closed, which the tests of expansion and of opening during a drag depend on.
        tree.Expand(fruit, TVE_EXPAND);
        // Parks the pointer on the form outside the tree, whose right edge is at 260 and lower
        // edge at 300, so each test's first press arrives from outside.
        user.MoveTo(At(form, 400, 400));
    }

    // FALSE asks for the whole row across the tree, where Label passes TRUE to get the text alone.
    CRect RowOf(HTREEITEM hItem)
    {
        CRect rc;
        tree.GetItemRect(hItem, rc, FALSE);
        return rc;
    }

    POINT Label(HTREEITEM hItem)
    {
        CRect rc;
        tree.GetItemRect(hItem, rc, TRUE);
        return At(tree, rc);
    }

    // Direct children in order; a null parent stands for the top level.
    std::vector<CString> Children(HTREEITEM hParent)
    {
        std::vector<CString> texts;
        for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
            texts.push_back(tree.GetItemText(h));
        return texts;
    }

    /// The system pointer's display count: it shows while the count is 0 or more.
    static int PointerCount()
    {
        // ShowCursor returns the count after its change, so hiding gives one less than before and
        // the 1 restores it. From a count of 0 the call returns -1 and nCount is 0; the second
        // call puts the real count back.
        const int nCount = ::ShowCursor(FALSE) + 1;
        ::ShowCursor(TRUE);
        return nCount;
    }

    OpenTree tree;
    HTREEITEM fruit, apple, pear, seeds, tools, spade;
};

TEST_F(DragTree, TheRowQuartersChooseTargetAndKind)
{
    struct Case
    {
        HTREEITEM row;
        int nFromTop; // pixels below the row's top; negative counts from its bottom
        HTREEITEM target;
        bool bAsChild;
    };
    const Case cases[] = {
        {fruit, 0, fruit, true},  // the first row has nothing above it
        {apple, 0, fruit, false}, // the upper quarter means after the row above
        {apple, RowOf(apple).Height() / 2, apple, true},
        {apple, -1, apple, false}, // the lowest quarter means after the row itself
    };
    for (const Case& c : cases)
    {
        const CRect rc = RowOf(c.row);
        // The bottom of a rectangle lies just outside it, so -1 is the last pixel line of the row:
        // a row from 16 to 32 gives 31.
        const int y = c.nFromTop >= 0 ? rc.top + c.nFromTop : rc.bottom + c.nFromTop;
        UINT nFlags = 0;
        // Starts as the opposite of the expected answer, so a hit test that leaves the flag
        // unwritten fails the check.
        bool bAsChild = !c.bAsChild;
        EXPECT_EQ(tree.HitTest(CPoint(rc.left + 40, y), &nFlags, &bAsChild), c.target) << &c - cases;
        EXPECT_EQ(bAsChild, c.bAsChild) << &c - cases;
    }
    UINT nFlags = 0;
    bool bAsChild = false;
    // This point is below the last row, where there is no item to drop on.
    EXPECT_EQ(tree.HitTest(CPoint(40, 280), &nFlags, &bAsChild), nullptr);
}

TEST_F(DragTree, ADropIsRefusedOnTheItemAndInsideItsBranch)
{
    EXPECT_FALSE(tree.IsValidDropItem(pear, nullptr));
    EXPECT_FALSE(tree.IsValidDropItem(pear, pear));
    // Seeds lies two levels below Fruit, so this move would hang the branch beneath itself.
    EXPECT_FALSE(tree.IsValidDropItem(fruit, seeds));
    EXPECT_TRUE(tree.IsValidDropItem(pear, fruit)); // its own parent
    EXPECT_TRUE(tree.IsValidDropItem(seeds, tools));
}

TEST_F(DragTree, AMovedBranchKeepsItsWholeTextsDataAndShape)
{
    // Longer than MAX_PATH, so a transfer that read the text through a buffer of that size would
    // show up as a cut label.
    const CString longText(L'x', 300);
    tree.SetItemText(seeds, longText);
    tree.SetItemData(seeds, 42);
    tree.SetItemData(pear, 7);

    // With true as third argument Pear becomes a child of Tools; the later call passes false and
    // asks for a place beside the target.
    const HTREEITEM moved = tree.TransferItem(pear, tools, true, false);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), moved);
    EXPECT_THAT(Children(tools), testing::ElementsAre(L"Spade", L"Pear"));
    EXPECT_THAT(Children(fruit), testing::ElementsAre(L"Apple"));
    EXPECT_TRUE(tree.GetItemState(tools, TVIS_EXPANDED));
    EXPECT_FALSE(tree.GetItemState(moved, TVIS_EXPANDED)); // it was collapsed
    EXPECT_EQ(tree.GetItemData(moved), 7u);
    const HTREEITEM movedSeeds = tree.GetChildItem(moved);
    EXPECT_EQ(tree.GetItemText(movedSeeds), longText);
    EXPECT_EQ(tree.GetItemData(movedSeeds), 42u);

    // The old parent loses its button with its only child; a sibling drop on a root item makes its last child.
    tree.TransferItem(apple, tools, false, false);
    EXPECT_FALSE(tree.ItemHasChildren(fruit));
    EXPECT_THAT(Children(tools), testing::ElementsAre(L"Spade", L"Pear", L"Apple"));
    EXPECT_THAT(Children(nullptr), testing::ElementsAre(L"Fruit", L"Tools"));
}

TEST_F(DragTree, ABranchDraggedOntoACollapsedItemOpensItAfterASecondAndLandsSelected)
{
    user.Press(Label(pear)).GlideTo(Label(tools));
    ASSERT_TRUE(tree.IsDragging());
    EXPECT_EQ(tree.GetDropHilightItem(), tools);
    // Tools opens by itself only after the pointer has rested on it, so the test waits for the
    // state instead of sleeping for a fixed time.
    user.MoveBy(1, 0).WaitUntil([&] { return tree.GetItemState(tools, TVIS_EXPANDED) != 0; });
    // Back over the opened item itself, in the middle of its row.
    user.MoveTo(Label(tools)).Release();

    EXPECT_FALSE(tree.IsDragging());
    EXPECT_EQ(tree.GetItemState(tools, TVIS_DROPHILITED), 0u);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_THAT(Children(tools), testing::ElementsAre(L"Spade", L"Pear"));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), L"Pear");
    // The whole branch has to arrive, not just the item under the pointer.
    EXPECT_THAT(Children(tree.GetSelectedItem()), testing::ElementsAre(L"Seeds"));
    EXPECT_THAT(Children(fruit), testing::ElementsAre(L"Apple"));

    // The keys go on from the dropped item.
    EXPECT_EQ(::GetFocus(), tree.GetSafeHwnd());
    // Up goes from Pear to Spade, the row above it, which shows that the keyboard starts from the
    // moved item.
    user.Key(VK_UP);
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), L"Spade");
}

TEST_F(DragTree, TheRightButtonDragsToo)
{
    user.Press(Label(apple), Button::Right).GlideTo(Label(tools));
    ASSERT_TRUE(tree.IsDragging());
    user.Release(Button::Right);
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_THAT(Children(nullptr), testing::ElementsAre(L"Fruit", L"Tools"));
    EXPECT_THAT(Children(tools), testing::ElementsAre(L"Spade", L"Apple"));
    EXPECT_THAT(Children(fruit), testing::ElementsAre(L"Pear"));
}

TEST_F(DragTree, CancellingEndsTheDragWithoutADrop)
{
    user.Press(Label(apple)).GlideTo(Label(tools));
    ASSERT_TRUE(tree.IsDragging());
    // Windows sends this message when something else, such as a dialog, needs the mouse, so a drag
    // has to give up its capture here.
    tree.SendMessage(WM_CANCELMODE);
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_EQ(::GetCapture(), nullptr);
    // If this style stayed set after the drag, the tree would show no tooltips from then on.
    EXPECT_EQ(tree.GetStyle() & TVS_NOTOOLTIPS, 0u);
    // The button is still down after the cancel; its release must not count as a drop.
    user.Release();
    EXPECT_THAT(Children(fruit), testing::ElementsAre(L"Apple", L"Pear"));
}

TEST_F(DragTree, ALabelReachingTheEdgeTakesNoMouseFromADrag)
{
    const int nPointer = PointerCount();
    // The label runs past the tree's right edge, the case in which a tree view shows the full text
    // in a tooltip. Such a tooltip must not appear under the dragging pointer or take the capture.
    tree.SetItemText(spade, L"A spade whose name is far too long for a tree two hundred and fifty pixels wide");
    tree.Expand(tools, TVE_EXPAND);
    CRect rc;
    tree.GetItemRect(spade, rc, TRUE);
    user.Press(Label(apple)).GlideTo(At(tree, rc.left + 10, rc.CenterPoint().y));
    ASSERT_TRUE(tree.IsDragging());
    EXPECT_FALSE(tree.GetToolTip()->IsShowing());
    EXPECT_EQ(::GetCapture(), tree.GetSafeHwnd());

    user.Release();
    EXPECT_FALSE(tree.IsDragging());
    // Each hide of the pointer during the drag needs its matching show, or the count ends lower
    // than it began.
    EXPECT_EQ(PointerCount(), nPointer);
    EXPECT_THAT(Children(fruit), testing::ElementsAre(L"Pear"));
}

TEST_F(DragTree, ATreeClosedDuringADragTakesThePictureAndThePointerWithIt)
{
    const int nPointer = PointerCount();
    user.Press(Label(apple)).GlideTo(Label(tools));
    ASSERT_TRUE(tree.IsDragging());
    // ImageList_GetDragImage gives null when no drag image is active, so it tells whether the drag
    // has one before and after the window goes.
    ASSERT_NE(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
    // The drag image and the pointer's count do not belong to the window, so destroying it would
    // leave both behind unless the tree ends the drag itself.
    tree.DestroyWindow();
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_EQ(::ImageList_GetDragImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(PointerCount(), nPointer);
    user.Release();
}

TEST_F(DragTree, AReleaseOnTheDraggedBranchMovesNothing)
{
    user.Press(Label(fruit)).GlideTo(Label(seeds)).Release();
    EXPECT_FALSE(tree.IsDragging());
    EXPECT_THAT(Children(nullptr), testing::ElementsAre(L"Fruit", L"Tools"));
    EXPECT_THAT(Children(pear), testing::ElementsAre(L"Seeds"));
}
} // namespace
