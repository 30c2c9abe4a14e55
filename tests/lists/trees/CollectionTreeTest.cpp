/*
 * Tests a tree control that shows a set of collections grouped in categories. The fixture builds a
 * node tree first; each test then calls Populate, which turns the nodes into items, and finds
 * those items again by their text. The checks cover a hidden and a shown root, the way back from
 * an item to its node and collection, and a set that holds no collection.
 */
#include "TreeForm.h"

#include <OrvelUI/lists/trees/GAXConfigurableCollectionSetTreeCtrl.h>

#include <boost/make_shared.hpp>

namespace
{
using Node = KTConfigurableCollectionNode;

// Owns the nodes that the control reaches through GetRootNode. A test may put another tree in
// pRoot, but has to do so before Populate, and the fixture's loose and inkingNode then no longer
// point to live nodes.
class WorkspaceTree : public GAXConfigurableCollectionSetTreeCtrl
{
public:
    const Node* GetRootNode() const override { return pRoot.get(); }

    std::unique_ptr<Node> pRoot = Node::MakeRoot(L"Workspaces");
};

class CollectionTree : public TreeFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                                CRect(10, 10, 260, 300), &form, kTreeID));
        // Under the root come Empty, Loose and Drawing; Drawing holds Pens, with Inking inside,
        // and Sketching, whose collection is null. Loose and Inking share one collection object,
        // so only their nodes tell them apart.
        Node& root = *tree.pRoot;
        root.AddCategory(L"Empty");
        loose = &root.AddCollection(L"Loose", inking);
        Node& drawing = root.AddCategory(L"Drawing");
        Node& pens = drawing.AddCategory(L"Pens");
        inkingNode = &pens.AddCollection(L"Inking", inking);
        drawing.AddCollection(L"Sketching", nullptr);
    }

    HTREEITEM ItemOf(LPCWSTR pszText)
    {
        // The stack holds items still to visit. The child is pushed after the sibling and so
        // popped first, which gives the order of the rows; null handles are dropped as they are
        // popped.
        std::vector<HTREEITEM> pending{tree.GetRootItem()};
        while (!pending.empty())
        {
            const HTREEITEM hItem = pending.back();
            pending.pop_back();
            if (!hItem)
                continue;
            if (tree.GetItemText(hItem) == pszText)
                return hItem;
            pending.push_back(tree.GetNextSiblingItem(hItem));
            pending.push_back(tree.GetChildItem(hItem));
        }
        return nullptr;
    }

    bool IsExpanded(LPCWSTR pszText) { return tree.GetItemState(ItemOf(pszText), TVIS_EXPANDED) != 0; }

    boost::shared_ptr<KTConfigurableCollection> inking = boost::make_shared<KTConfigurableCollection>(L"Inking");
    const Node* loose = nullptr;
    const Node* inkingNode = nullptr;
    WorkspaceTree tree;
};

TEST_F(CollectionTree, AHiddenRootOpensEveryTopCategoryAndFindsTheFirstLeaf)
{
    tree.Populate();
    // With the root hidden, its first child is the first item.
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), L"Empty");
    EXPECT_TRUE(IsExpanded(L"Drawing"));
    EXPECT_FALSE(IsExpanded(L"Pens"));
    EXPECT_EQ(tree.GetFirstCollectionItem(), ItemOf(L"Loose")); // the empty category is no collection

    // Collapsing is the user's to do.
    tree.Expand(ItemOf(L"Drawing"), TVE_COLLAPSE);
    EXPECT_FALSE(IsExpanded(L"Drawing"));
}

TEST_F(CollectionTree, ShownRootOpensAndCannotBeCollapsed)
{
    tree.SetShowRoot(true);
    tree.Populate();
    const HTREEITEM hRoot = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(hRoot), L"Workspaces");
    EXPECT_EQ(tree.GetNextSiblingItem(hRoot), nullptr);
    EXPECT_TRUE(IsExpanded(L"Workspaces"));
    EXPECT_FALSE(IsExpanded(L"Drawing"));

    tree.SetFocus();
    tree.SelectItem(hRoot);
    user.Key(VK_LEFT);
    EXPECT_TRUE(IsExpanded(L"Workspaces"));
    CRect rc;
    tree.GetItemRect(hRoot, rc, TRUE);
    user.DoubleClick(At(tree, rc));
    EXPECT_TRUE(IsExpanded(L"Workspaces"));

    // Categories still close.
    tree.SelectItem(ItemOf(L"Drawing"));
    // Right opens Drawing first, so that Left has an open category to close.
    user.Key(VK_RIGHT).Key(VK_LEFT);
    EXPECT_FALSE(IsExpanded(L"Drawing"));
}

TEST_F(CollectionTree, NodesAndCollectionsAnswerForItemsAndTheSelection)
{
    tree.Populate();
    HTREEITEM hFound = nullptr;
    // Without an item argument the lookup goes by the selection; with nothing selected it answers
    // the root node and TVI_ROOT, as a hidden root has no item.
    EXPECT_EQ(tree.GetNode(&hFound), tree.pRoot.get());
    EXPECT_EQ(hFound, TVI_ROOT);

    const HTREEITEM hInking = ItemOf(L"Inking");
    tree.SelectItem(hInking);
    EXPECT_EQ(tree.GetNode(&hFound), inkingNode);
    EXPECT_EQ(hFound, hInking);
    EXPECT_EQ(tree.GetCategoryNode(&hFound)->GetName(), L"Pens");
    EXPECT_EQ(hFound, ItemOf(L"Pens"));
    EXPECT_EQ(tree.GetCategoryNode(ItemOf(L"Loose"), &hFound), tree.pRoot.get());
    EXPECT_EQ(hFound, TVI_ROOT);
    EXPECT_EQ(tree.GetCategoryNode(nullptr, &hFound), tree.pRoot.get());

    EXPECT_EQ(tree.GetCollection(hInking), inking);
    // Sketching has a null collection, Pens is a category and null names no item; all three give
    // an empty pointer.
    EXPECT_FALSE(tree.GetCollection(ItemOf(L"Sketching")));
    EXPECT_FALSE(tree.GetCollection(ItemOf(L"Pens")));
    EXPECT_FALSE(tree.GetCollection(nullptr));
}

TEST_F(CollectionTree, ASetWithoutCollectionsHasNoFirstCollection)
{
    tree.pRoot = Node::MakeRoot(L"Nothing");
    tree.pRoot->AddCategory(L"Empty").AddCategory(L"Also empty");
    tree.Populate();
    EXPECT_EQ(tree.GetFirstCollectionItem(), nullptr);
    EXPECT_EQ(tree.GetCount(), 2u);
}
} // namespace
