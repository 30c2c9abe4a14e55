/*
 * Drives GAXTreeCtrl in real windows. Each test gets a new tree inside a form that records
 * notifications, fills it, and then checks return values, item states, captured pixels or the
 * form's records. Walks with ForEachItem report through the shared list g_visited, which has to be
 * cleared before a walk whose labels are compared. The pop-up tests depend on the tree's 200-pixel
 * width, which cuts off the long label.
 */
#include "TreeForm.h"
#include "TreesTestIds.h"

#include <OrvelUI/lists/trees/GAXTreeCtrl.h>

#include <algorithm>

namespace
{
constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;

class TreeCtrl : public TreeFormTest
{
protected:
    // The form records only notifications that carry kTreeID, so the tree has to be created under
    // that ID. A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(tree.Create(kTreeStyle, CRect(10, 10, 210, 210), &form, kTreeID)); }

    // Destroyed before the form and host of the base class, so the child window goes first.
    GAXTreeCtrl tree;
};

// Visit is passed as a plain function and can capture nothing, so its results go here.
std::vector<CString> g_visited;

bool Visit(GAXTreeCtrl* const pTree, HTREEITEM hItem)
{
    g_visited.push_back(pTree->GetItemText(hItem));
    // The label is stored before the decision, so a walk that stops still lists the item that
    // stopped it.
    return g_visited.back() != L"stop";
}

TEST_F(TreeCtrl, FindItemSearchesLaterSiblingsBeforeChildren)
{
    const HTREEITEM a = tree.InsertItem(L"a");
    const HTREEITEM twinBelowA = tree.InsertItem(L"twin", a);
    const HTREEITEM b = tree.InsertItem(L"b");
    const HTREEITEM twinBelowB = tree.InsertItem(L"twin", b);
    const HTREEITEM deep = tree.InsertItem(L"deep", twinBelowA);

    // From a, the search goes to b and b's children before a's own children, so the twin below b
    // wins although the other was inserted first.
    EXPECT_EQ(tree.FindItem(L"twin", nullptr), twinBelowB);
    // The item to start from counts as a match itself.
    EXPECT_EQ(tree.FindItem(L"twin", twinBelowA), twinBelowA);
    EXPECT_EQ(tree.FindItem(L"deep", nullptr), deep);
    EXPECT_EQ(tree.FindItem(L"a", b), nullptr); // earlier siblings are not searched
    EXPECT_EQ(tree.FindItem(L"TWIN", nullptr), nullptr);
    EXPECT_EQ(tree.FindChildItem(L"twin", b), twinBelowB);
    EXPECT_EQ(tree.FindChildItem(L"deep", a), nullptr);
}

TEST_F(TreeCtrl, FindItemWalksAWideTreeWithoutRestarting)
{
    const HTREEITEM parent = tree.InsertItem(L"parent");
    // Going back to the first child for each of the 2001 siblings would take about two million
    // steps.
    for (int i = 0; i < 2000; ++i)
        tree.InsertItem(L"leaf", parent);
    const HTREEITEM last = tree.InsertItem(L"last", parent);
    EXPECT_EQ(tree.FindItem(L"last", nullptr), last);
    EXPECT_EQ(tree.FindItem(L"missing", nullptr), nullptr);
}

TEST_F(TreeCtrl, ForEachItemHandsOverOnlyItemsWithoutChildren)
{
    const HTREEITEM folder = tree.InsertItem(L"folder");
    tree.InsertItem(L"one", folder);
    tree.InsertItem(L"two", folder);
    tree.InsertItem(L"three");
    g_visited.clear();
    EXPECT_TRUE(tree.ForEachItem(&Visit));
    EXPECT_THAT(g_visited, testing::ElementsAre(L"one", L"two", L"three"));

    // TVI_FIRST puts the new item ahead of "one", so the walk ends at its first label.
    tree.InsertItem(L"stop", folder, TVI_FIRST);
    g_visited.clear();
    EXPECT_FALSE(tree.ForEachItem(&Visit));
    EXPECT_THAT(g_visited, testing::ElementsAre(L"stop"));
}

TEST_F(TreeCtrl, ForEachItemPassesOverAnEmptyFolder)
{
    TVINSERTSTRUCT insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_CHILDREN;
    insert.item.pszText = const_cast<LPWSTR>(L"empty");
    // The item claims to have children although none is inserted, so a walk that follows the flag
    // meets a null first child.
    insert.item.cChildren = 1;
    const HTREEITEM empty = tree.InsertItem(&insert);
    g_visited.clear();
    EXPECT_TRUE(tree.ForEachItem(empty, &Visit));
    EXPECT_TRUE(g_visited.empty());
    EXPECT_TRUE(tree.ForEachItem(&Visit));
}

TEST_F(TreeCtrl, SelectionOperationsActOnTheSelectedItemOnly)
{
    const HTREEITEM folder = tree.InsertItem(L"folder");
    tree.InsertItem(L"inside", folder);
    // Nothing is selected yet; the preset text shows that the call leaves its argument alone.
    CString name = L"unchanged";
    tree.GetCurrentSelectionName(name);
    tree.ExpandCurrentSelection();
    EXPECT_EQ(name, L"unchanged");

    tree.SelectItem(folder);
    tree.GetCurrentSelectionName(name);
    EXPECT_EQ(name, L"folder");
    tree.ExpandCurrentSelection();
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
    tree.ToggleCurrentSelection();
    EXPECT_FALSE(tree.GetItemState(folder, TVIS_EXPANDED));
    tree.ToggleCurrentSelection();
    tree.CollapseCurrentSelection();
    EXPECT_FALSE(tree.GetItemState(folder, TVIS_EXPANDED));

    tree.DeleteChildren(folder);
    EXPECT_EQ(tree.GetCount(), 1u);
}

TEST_F(TreeCtrl, ItemColoursPaintTheLabelAndOutliveTheItem)
{
    const COLORREF kRed = RGB(230, 0, 0);
    const HTREEITEM item = tree.InsertItem(L"Warning Warning");
    tree.SetItemColour(item, kRed);
    COLORREF colour = 0;
    ASSERT_TRUE(tree.GetItemColour(item, colour));
    EXPECT_EQ(colour, kRed);
    EXPECT_GT(CaptureClient(tree).Count(kRed), 0);

    tree.DeleteItem(item);
    // The colour stays filed under the old handle until RemoveItemColour is called.
    EXPECT_TRUE(tree.GetItemColour(item, colour));
    tree.RemoveItemColour(item);
    EXPECT_FALSE(tree.GetItemColour(item, colour));
}

TEST_F(TreeCtrl, TheParentHearsTheExpandingNotificationThatTheTreeReflects)
{
    const HTREEITEM folder = tree.InsertItem(L"folder");
    tree.InsertItem(L"inside", folder);
    // An item's first expansion by message makes the control send this notification; later ones do
    // not while TVIS_EXPANDEDONCE is set. A new folder is therefore needed.
    tree.Expand(folder, TVE_EXPAND);
    EXPECT_THAT(form.passed, testing::Contains(static_cast<UINT>(TVN_ITEMEXPANDINGW)));
    EXPECT_TRUE(tree.GetItemState(folder, TVIS_EXPANDED));
}

TEST_F(TreeCtrl, ALabelCutOffAtTheRightEdgeOpensThePopUpAndAClickSelectsIt)
{
    tree.InsertItem(L"short");
    const HTREEITEM longItem = tree.InsertItem(L"A label far too long to fit in a tree two hundred pixels wide");
    ASSERT_NE(tree.GetToolTip(), nullptr);
    CRect rc;
    tree.GetItemRect(tree.GetRootItem(), rc, TRUE);
    user.MoveTo(At(tree, rc));
    EXPECT_FALSE(tree.GetToolTip()->IsShowing());

    tree.GetItemRect(longItem, rc, TRUE);
    // The label's rectangle reaches past the tree's right edge, so its centre could lie outside
    // the window; ten pixels from the left is inside.
    user.MoveTo(At(tree, rc.left + 10, rc.CenterPoint().y));
    ASSERT_TRUE(tree.GetToolTip()->IsShowing());
    EXPECT_TRUE(::IsWindowVisible(*tree.GetToolTip()));

    user.Click(Button::Right);
    EXPECT_FALSE(tree.GetToolTip()->IsShowing());
    EXPECT_EQ(tree.GetSelectedItem(), longItem);
    EXPECT_EQ(::GetFocus(), tree.GetSafeHwnd());

    // Whether the system turns a second click into a double click depends on its timing and the pop-up's class, so
    // the double click is handed to the pop-up as the system would.
    user.MoveBy(1, 0);
    ASSERT_TRUE(tree.GetToolTip()->IsShowing());
    tree.GetToolTip()->SendMessage(WM_MBUTTONDBLCLK, MK_MBUTTON, MAKELPARAM(2, 2));
    EXPECT_FALSE(tree.GetToolTip()->IsShowing());
    EXPECT_THAT(form.notified, testing::Contains(static_cast<UINT>(NM_DBLCLK)));
}

TEST_F(TreeCtrl, ThePopUpGoesWithTheTreesWindowAndLetsTheMouseGo)
{
    const HTREEITEM longItem = tree.InsertItem(L"A label far too long to fit in a tree two hundred pixels wide");
    CRect rc;
    tree.GetItemRect(longItem, rc, TRUE);
    user.MoveTo(At(tree, rc.left + 10, rc.CenterPoint().y));
    ASSERT_TRUE(tree.GetToolTip()->IsShowing());
    // Fetched first, because the handle is needed after the tree's window is gone.
    const HWND hPopUp = *tree.GetToolTip();

    tree.DestroyWindow();
    EXPECT_FALSE(::IsWindowVisible(hPopUp));
    EXPECT_EQ(::GetCapture(), nullptr);
}

constexpr COLORREF kDarkGreen = RGB(0x20, 0x80, 0x40);
constexpr COLORREF kLightGreen = RGB(0x40, 0xa0, 0x60);

TEST_F(TreeCtrl, TheBackgroundShowsBehindTheItemsAndTheirTextStays)
{
    const HTREEITEM item = tree.InsertItem(L"WWWWWWWW");
    ASSERT_TRUE(tree.SetBkImage(IDB_TEST_TREE_PAPER));
    const auto shot = CaptureClient(tree);
    EXPECT_GT(shot.Count(kDarkGreen), 0);
    EXPECT_GT(shot.Count(kLightGreen), 0);
    // One window-coloured pixel would mean that something had been painted over the tile.
    EXPECT_EQ(shot.Count(::GetSysColor(COLOR_WINDOW)), 0);
    EXPECT_GT(shot.Count(::GetSysColor(COLOR_WINDOWTEXT)), 0);

    // The selected label is kept however the highlight colours relate to the window colour.
    tree.SelectItem(item);
    // Without TVS_SHOWSELALWAYS in kTreeStyle, a tree that lacks the focus shows no selection.
    tree.SetFocus();
    EXPECT_GT(CaptureClient(tree).Count(::GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(TreeCtrl, ABackgroundSetBeforeTheWindowExistsIsPainted)
{
    GAXTreeCtrl early;
    ASSERT_TRUE(early.SetBkImage(IDB_TEST_TREE_PAPER));
    ASSERT_TRUE(early.Create(kTreeStyle, CRect(220, 10, 420, 210), &form, kTreeID + 1));
    early.InsertItem(L"early");
    EXPECT_GT(CaptureClient(early).Count(kDarkGreen), 0);
}

TEST_F(TreeCtrl, ABackgroundThatCannotLoadLeavesTheDefaultPainting)
{
    ASSERT_TRUE(tree.SetBkImage(IDB_TEST_TREE_PAPER));
    // A failed load also drops the image set before it.
    EXPECT_FALSE(tree.SetBkImage(49999u));
    EXPECT_FALSE(tree.HasBkImage());
    tree.InsertItem(L"plain");
    EXPECT_GT(CaptureClient(tree).Count(::GetSysColor(COLOR_WINDOW)), 0);
}
} // namespace
