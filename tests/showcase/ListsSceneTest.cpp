/*
 * Works the lists scene's folder combo, font combo and shell folder tree through simulated input.
 * Controls are found by ID in the opened frame, and results are read from the controls themselves
 * or from the scene's news line.
 */
#include "ShowcaseTest.h"

#include <scenes/lists/ListsIds.h>
#include <scenes/lists/combos/CombosIds.h>
#include <scenes/lists/trees/TreesIds.h>

#include <OrvelUI/lists/combos/GAXTreeComboBox.h>
#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <filesystem>

namespace
{
class ListsScene : public ShowcaseTest
{
protected:
    CWnd& Item(int nID)
    {
        CWnd* pItem = frame.GetDescendantWindow(nID);
        // Throws here so that a wrong ID is named in the failure instead of ending in a null
        // dereference.
        if (!pItem)
            throw std::runtime_error("no item " + std::to_string(nID));
        return *pItem;
    }

    std::wstring News() { return TextOf(Item(IDC_LISTS_NEWS)); }

    CFrameWnd& frame = Open(L"lists");
};

TEST_F(ListsScene, AFolderChosenInTheTreeComboIsShownAndTold)
{
    auto& folder = dynamic_cast<GAXTreeComboBox&>(Item(IDC_COMBO_FOLDER));
    CTreeCtrl& tree = folder.GetTreeCtrl();
    user.Click(folder);
    ASSERT_TRUE(folder.GetDroppedState());

    const HTREEITEM hPictures = folder.FindItem(L"Pictures");
    // Harbour.png has a rectangle to click only once its parent is expanded.
    tree.Expand(hPictures, TVE_EXPAND);
    CRect rc;
    tree.GetItemRect(folder.FindItem(L"Harbour.png"), rc, TRUE);
    user.Click(At(tree, rc));
    EXPECT_FALSE(folder.GetDroppedState());
    EXPECT_EQ(News(), L"Folder: Harbour.png");

    user.Key(VK_DOWN);
    EXPECT_EQ(News(), L"Folder: Lighthouse.png");
    // Alt+Down opens the list and Escape closes it; the earlier choice has to survive.
    user.Keys({VK_MENU, VK_DOWN}).Key(VK_ESCAPE);
    EXPECT_EQ(tree.GetItemText(folder.GetSelectedItem()), L"Lighthouse.png");
}

TEST_F(ListsScene, AFontTypedInLowerCaseIsSelectedAndHeadsTheList)
{
    auto& font = dynamic_cast<CComboBox&>(Item(IDC_COMBO_FONT));
    CString face;
    // The last entry is used so that, with more than one font, the name cannot be at the head
    // already.
    font.GetLBText(font.GetCount() - 1, face);
    CString lower = face;
    lower.MakeLower();
    // Ctrl+A selects the old text so that typing replaces it, and Tab leaves the box to complete
    // the entry.
    user.Click(At(font, 10, 8)).Keys({VK_CONTROL, 'A'}).Type(std::wstring(lower)).Key(VK_TAB);
    CString head;
    font.GetLBText(0, head);
    EXPECT_EQ(head, face);
    EXPECT_EQ(font.GetCurSel(), 0);
}

TEST_F(ListsScene, AFolderMadeOutsideAppearsInTheOpenedShellFolder)
{
    auto& tree = dynamic_cast<GAXExplorerTreeCtrl&>(Item(IDC_TREE_FOLDERS));
    const HTREEITEM hSample = tree.GetSelectedItem();
    ASSERT_TRUE(hSample);
    CRect rc;
    tree.GetItemRect(hSample, rc, TRUE);
    user.Click(At(tree, rc)).Key(VK_RIGHT);
    const auto childrenOf = [&] {
        std::vector<CString> texts;
        for (HTREEITEM hChild = tree.GetChildItem(hSample); hChild; hChild = tree.GetNextSiblingItem(hChild))
            texts.push_back(tree.GetItemText(hChild));
        return texts;
    };
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    ASSERT_EQ(childrenOf(), (std::vector<CString>{L"Drawings", L"Photos", L"Prints"}));

    const std::filesystem::path etchings =
        std::filesystem::path(tree.GetFullParsePath(hSample).GetString()) / L"Etchings";
    std::filesystem::create_directory(etchings);
    // The tree learns of the new folder from the system some time later, so the test waits for a
    // fourth child before checking the order.
    user.WaitUntil([&] { return childrenOf().size() == 4; });
    EXPECT_EQ(childrenOf(), (std::vector<CString>{L"Drawings", L"Etchings", L"Photos", L"Prints"}));
    // Without this, the next run would start with four folders and fail its first comparison.
    std::filesystem::remove(etchings);
}
} // namespace
