/*
 * Tests a tree control that is both source and target of OLE drags. MovingTree fills in the hooks
 * and notes which item events it hears; the tests either feed it OnDragEnter, OnDragOver, OnDrop
 * and OnDragLeave with a data object from DragOf, or play a real drag with the mouse. A private
 * memory block naming the tree window and the item is how the tree knows a drag as its own. OLE
 * has to be running before the window is created and until it is destroyed.
 */
#include "TreeForm.h"

#include <OrvelUI/lists/trees/GAXDragDropTreeCtrl.h>

#include <ole2.h>

namespace
{
/// A tree that moves its own items, and notes what the target side heard.
class MovingTree : public GAXDragDropTreeCtrl
{
public:
    using GAXDragDropTreeCtrl::CheckValidDrop;
    using GAXDragDropTreeCtrl::CheckValidInternalData;
    using GAXDragDropTreeCtrl::CopyTree;
    using GAXDragDropTreeCtrl::CreateInternalData;
    using GAXDragDropTreeCtrl::DoDragScroll;
    using GAXDragDropTreeCtrl::GetDropEffect;

    std::vector<std::pair<char, CString>> heard; // 'E'nter, 'O'ver, 'L'eave with the item's text

protected:
    // Adds no format, yet lets the drag start. The mouse test still moves an item, because the
    // internal block does not come from here.
    bool ConstructDataSource(COleDataSource*, HTREEITEM) override { return true; }

    HRESULT OnDragEnterItem(HTREEITEM hItem, IDataObject*, DWORD, POINTL, DWORD*) override
    {
        heard.emplace_back('E', GetItemText(hItem));
        return S_OK;
    }
    HRESULT OnDragOverItem(HTREEITEM hItem, DWORD, POINTL, DWORD*) override
    {
        heard.emplace_back('O', GetItemText(hItem));
        return S_OK;
    }
    HRESULT OnDragLeaveItem(HTREEITEM hItem) override
    {
        heard.emplace_back('L', GetItemText(hItem));
        return S_OK;
    }
    HRESULT OnDragOverTree(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        COleDataObject data;
        // FALSE leaves the reference with its holder; with TRUE the COleDataObject would release
        // an object it does not own.
        data.Attach(m_pCurrentDataObject, FALSE);
        // OLE passes screen coordinates, while HitTest works in client coordinates.
        CPoint client(pt.x, pt.y);
        ScreenToClient(&client);
        *pdwEffect = GetDropEffect(HitTest(client), &data, grfKeyState);
        return S_OK;
    }
    HRESULT OnDataDropped(HTREEITEM hTarget, IDataObject* pDataObject, DWORD, POINTL, DWORD*) override
    {
        COleDataObject data;
        data.Attach(pDataObject, FALSE);
        HTREEITEM hDragged = nullptr;
        // Moves only when the block names an item of this tree and the drop hit an item; any other
        // drop changes nothing and still answers S_OK.
        if (CheckValidInternalData(&data, &hDragged, nullptr) && hTarget)
            MoveTree(hTarget, hDragged);
        return S_OK;
    }
};

class OleTree : public TreeFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        // A tree view with TVS_DISABLEDRAGDROP sends no begin-drag notification, so no drag could
        // start. The first test checks that the control has removed the style.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                    TVS_DISABLEDRAGDROP,
                                CRect(10, 10, 260, 300), &form, kTreeID));
        fruit = tree.InsertItem(L"Fruit");
        apple = tree.InsertItem(L"Apple", fruit);
        pear = tree.InsertItem(L"Pear", fruit);
        seeds = tree.InsertItem(L"Seeds", pear);
        tools = tree.InsertItem(L"Tools");
        tree.Expand(fruit, TVE_EXPAND);
        // With Fruit and Pear both open, each of the five items has a row, so ScreenOf has a
        // rectangle for each of them.
        tree.Expand(pear, TVE_EXPAND);
    }

    void TearDown() override
    {
        // The window goes while OLE is still initialised, since revoking a drop target is itself
        // an OLE call.
        tree.DestroyWindow();
        ::OleUninitialize();
    }

    // The centre of the label in screen coordinates, in the POINTL form that the OLE drop methods
    // take.
    POINTL ScreenOf(HTREEITEM hItem)
    {
        CRect rc;
        tree.GetItemRect(hItem, rc, TRUE);
        CPoint pt = rc.CenterPoint();
        tree.ClientToScreen(&pt);
        return {pt.x, pt.y};
    }

    // The same point in the form that user takes. nRight shifts it sideways, so a second move to
    // the same item is still a movement.
    POINT ScreenPoint(HTREEITEM hItem, int nRight = 0)
    {
        const POINTL pt = ScreenOf(hItem);
        return {pt.x + nRight, pt.y};
    }

    std::vector<CString> Texts(HTREEITEM hParent)
    {
        std::vector<CString> texts;
        for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
            texts.push_back(tree.GetItemText(h));
        return texts;
    }

    /// A data object of the kind a drag of the item out of this tree carries.
    IDataObject* DragOf(HTREEITEM hItem)
    {
        // The source takes over the block and frees it. A second call replaces the block of this
        // format, so a pointer got earlier then carries the newer item. The returned pointer is
        // not an extra reference and lasts only as long as source.
        source.CacheGlobalData(tree.GetInternalFormat(), tree.CreateInternalData(hItem));
        return source.GetDataObject();
    }

    MovingTree tree;
    COleDataSource source;
    HTREEITEM fruit, apple, pear, seeds, tools;
};

TEST_F(OleTree, TheWindowAllowsDragsAndTheInternalBlockNamesTreeAndItem)
{
    EXPECT_EQ(tree.GetStyle() & TVS_DISABLEDRAGDROP, 0u);
    COleDataObject data;
    data.Attach(DragOf(pear), FALSE);
    HTREEITEM hItem = nullptr;
    HWND hWnd = nullptr;
    EXPECT_TRUE(tree.CheckValidInternalData(&data, &hItem, &hWnd));
    EXPECT_EQ(hItem, pear);
    EXPECT_EQ(hWnd, tree.GetSafeHwnd());
}

TEST_F(OleTree, DataWithoutAWholeBlockOfThisTreeIsNoInternalDrag)
{
    COleDataObject data;
    data.Attach(source.GetDataObject(), FALSE);
    EXPECT_FALSE(tree.CheckValidInternalData(&data, nullptr, nullptr)); // no block at all

    // Two bytes cannot hold a GAXTreeDragData, so the size has to be checked before the block is
    // read.
    const HGLOBAL hShort = ::GlobalAlloc(GMEM_MOVEABLE, 2);
    source.CacheGlobalData(tree.GetInternalFormat(), hShort);
    EXPECT_FALSE(tree.CheckValidInternalData(&data, nullptr, nullptr));

    // This block has the full size, but names the form's window as its tree, as a drag from some
    // other tree would.
    const HGLOBAL hOther = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(GAXTreeDragData));
    static_cast<GAXTreeDragData*>(::GlobalLock(hOther))->hTree = form.GetSafeHwnd();
    ::GlobalUnlock(hOther);
    source.CacheGlobalData(tree.GetInternalFormat(), hOther);
    EXPECT_FALSE(tree.CheckValidInternalData(&data, nullptr, nullptr));
    // Tools would be a good target, but without a valid internal block there is no item to move.
    EXPECT_EQ(tree.GetDropEffect(tools, &data, 0), static_cast<DWORD>(DROPEFFECT_NONE));
}

TEST_F(OleTree, TheDropEffectFollowsCtrlAndRefusesTheBranchAndParent)
{
    COleDataObject data;
    data.Attach(DragOf(pear), FALSE);
    struct Case
    {
        HTREEITEM target;
        DWORD grfKeyState;
        DWORD dwEffect;
    };
    // Pear is dragged: Fruit is already its parent, so a move there changes nothing, and Pear and
    // Seeds are the branch itself. Null stands for a point off the items.
    const Case cases[] = {
        {tools, 0, DROPEFFECT_MOVE},   {tools, MK_CONTROL, DROPEFFECT_COPY}, {apple, 0, DROPEFFECT_MOVE},
        {fruit, 0, DROPEFFECT_NONE},   {pear, 0, DROPEFFECT_NONE},           {seeds, 0, DROPEFFECT_NONE},
        {nullptr, 0, DROPEFFECT_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.GetDropEffect(c.target, &data, c.grfKeyState), c.dwEffect) << &c - cases;
}

TEST_F(OleTree, SplitModeLeavesOneItemBeforeEnteringTheNext)
{
    tree.SetIsSplitToItems(true);
    IDataObject* pData = DragOf(apple);
    DWORD dwEffect = DROPEFFECT_MOVE;
    tree.OnDragEnter(pData, 0, ScreenOf(apple), &dwEffect);
    tree.OnDragOver(0, ScreenOf(apple), &dwEffect);
    // This one call gives three notes: leave Apple, enter Tools, over Tools.
    tree.OnDragOver(0, ScreenOf(tools), &dwEffect);
    EXPECT_EQ(tree.GetDropHilightItem(), tools);

    CRect rc = tree.GetClientRect();
    // Below the five rows, yet well above the lower edge, as a drag near an edge may scroll the
    // tree.
    CPoint below(rc.Width() / 2, rc.bottom - 40);
    tree.ClientToScreen(&below);
    dwEffect = DROPEFFECT_COPY;
    EXPECT_EQ(tree.OnDragOver(0, {below.x, below.y}, &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_COPY)); // off the items, as OLE passed it
    // Tools is left only once, although the pointer first moved off the items and then out of the
    // tree.
    tree.OnDragLeave();

    using Heard = std::pair<char, CString>;
    EXPECT_THAT(tree.heard, testing::ElementsAre(Heard('E', L"Apple"), Heard('O', L"Apple"), Heard('L', L"Apple"),
                                                 Heard('E', L"Tools"), Heard('O', L"Tools"), Heard('L', L"Tools")));
}

TEST_F(OleTree, InSplitModeTheNextDragHearsNothingOfTheItemDroppedOn)
{
    tree.SetIsSplitToItems(true);
    IDataObject* pData = DragOf(apple);
    DWORD dwEffect = DROPEFFECT_MOVE;
    tree.OnDragEnter(pData, 0, ScreenOf(tools), &dwEffect);
    tree.OnDrop(pData, 0, ScreenOf(tools), &dwEffect);
    // The handle of Tools is stale from here on. If the drop had kept it as the current item, the
    // next drag would send it a leave, and OnDragLeaveItem would ask for the text of a deleted
    // item.
    tree.DeleteItem(tools); // as a host may, once the drop is done

    tree.heard.clear();
    tree.OnDragEnter(DragOf(pear), 0, ScreenOf(fruit), &dwEffect);
    tree.OnDragLeave();
    using Heard = std::pair<char, CString>;
    EXPECT_THAT(tree.heard, testing::ElementsAre(Heard('E', L"Fruit"), Heard('L', L"Fruit")));
}

TEST_F(OleTree, DragEventsNearTheTopEdgeScrollALineAndTakeTheEffect)
{
    // Forty more rows overflow the window, and going to the bottom leaves room to scroll up.
    for (int i = 0; i < 40; ++i)
        tree.InsertItem(L"More", tools);
    tree.Expand(tools, TVE_EXPAND);
    tree.SendMessage(WM_VSCROLL, SB_BOTTOM);
    const HTREEITEM hFirst = tree.GetFirstVisibleItem();
    CPoint top(60, 3);
    tree.ClientToScreen(&top);
    DWORD dwEffect = DROPEFFECT_MOVE;
    EXPECT_TRUE(tree.DoDragScroll(&dwEffect, 0, {top.x, top.y}));
    // The old first row is now the second, so the row before it must be the first: exactly one
    // line was scrolled.
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetPrevVisibleItem(hFirst));
    // The scroll takes the event, so nothing can be dropped at this point; away from the edges the
    // effect stays as it was.
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_NONE));

    CPoint middle(60, 100);
    tree.ClientToScreen(&middle);
    dwEffect = DROPEFFECT_MOVE;
    tree.DoDragScroll(&dwEffect, 0, {middle.x, middle.y});
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_MOVE));
}

TEST_F(OleTree, CopyTreeRebuildsTheBranchWithEachItemsData)
{
    tree.SetItemData(pear, 1);
    tree.SetItemData(seeds, 2);
    // A third level shows that the copy goes down the whole branch and not just to the children.
    const HTREEITEM grandchild = tree.InsertItem(L"Pip", seeds);
    tree.SetItemData(grandchild, 3);
    tree.CopyTree(tools, pear);
    // The copy is reached through the selection, as it has a handle of its own and pear still
    // names the original.
    const HTREEITEM copy = tree.GetSelectedItem();
    ASSERT_EQ(tree.GetParentItem(copy), tools);
    EXPECT_EQ(tree.GetItemText(copy), L"Pear");
    EXPECT_EQ(tree.GetItemData(copy), 1u);
    const HTREEITEM seedsCopy = tree.GetChildItem(copy);
    EXPECT_EQ(tree.GetItemData(seedsCopy), 2u);
    EXPECT_EQ(tree.GetItemData(tree.GetChildItem(seedsCopy)), 3u);
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(seedsCopy)), L"Pip");
}

TEST_F(OleTree, ADragWithTheMouseMovesTheItemAndEscapeCancelsOne)
{
    user.Press(ScreenPoint(apple)).GlideTo(ScreenPoint(tools)).GlideTo(ScreenPoint(tools, 1)).Release();
    EXPECT_THAT(Texts(fruit), testing::ElementsAre(L"Pear"));
    EXPECT_THAT(Texts(tools), testing::ElementsAre(L"Apple"));
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);

    // Escape ends the OLE drag loop as cancelled, so the release after it finds no drag to finish.
    user.Press(ScreenPoint(pear)).GlideTo(ScreenPoint(tools)).Key(VK_ESCAPE).Release();
    EXPECT_THAT(Texts(fruit), testing::ElementsAre(L"Pear"));
    EXPECT_THAT(Texts(tools), testing::ElementsAre(L"Apple"));
}

TEST_F(OleTree, RestingOnAClosedItemOpensItOnlyWhileADragIsOverTheTree)
{
    tree.Expand(pear, TVE_COLLAPSE);
    IDataObject* pData = DragOf(apple);
    DWORD dwEffect = DROPEFFECT_MOVE;
    // The calls below only tell the tree a position; this puts the real pointer at the same place.
    user.MoveTo(ScreenPoint(pear));
    tree.OnDragEnter(pData, 0, ScreenOf(pear), &dwEffect);
    tree.OnDragOver(0, ScreenOf(pear), &dwEffect);
    user.WaitUntil([&] { return tree.GetItemState(pear, TVIS_EXPANDED) != 0; });
    tree.OnDragLeave();

    // Later, with no drag, a timer of the control's own with that identifier opens nothing.
    tree.Expand(pear, TVE_COLLAPSE);
    tree.OnDragEnter(pData, 0, ScreenOf(pear), &dwEffect);
    tree.OnDragOver(0, ScreenOf(pear), &dwEffect);
    tree.OnDragLeave();
    user.MoveTo(ScreenPoint(pear, 1));
    // Sent directly, so the test need not wait. OnDragLeave must have ended the wait for Pear, or
    // this tick would open it under the resting pointer.
    tree.SendMessage(WM_TIMER, 2);
    EXPECT_EQ(tree.GetItemState(pear, TVIS_EXPANDED), 0u);
}

TEST_F(OleTree, DroppingClearsTheHighlightAndAnswersFalse)
{
    IDataObject* pData = DragOf(apple);
    DWORD dwEffect = DROPEFFECT_MOVE;
    tree.OnDragEnter(pData, 0, ScreenOf(tools), &dwEffect);
    tree.OnDragOver(0, ScreenOf(tools), &dwEffect);
    EXPECT_EQ(tree.GetItemState(tools, TVIS_DROPHILITED), static_cast<UINT>(TVIS_DROPHILITED));
    // OnDataDropped returned S_OK, yet OnDrop answers S_FALSE. That is still a success code, so
    // SUCCEEDED holds for it.
    EXPECT_EQ(tree.OnDrop(pData, 0, ScreenOf(tools), &dwEffect), S_FALSE);
    EXPECT_EQ(tree.GetItemState(tools, TVIS_DROPHILITED), 0u);
}
} // namespace
