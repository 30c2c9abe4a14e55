/*
 * Tests a tree of shell folders against real directories made in a scratch place. Open shows the
 * tree with Yard as its root; the tests then open, close or refresh items and compare their texts
 * with what is on disk. A folder is read when it opens, so its items show the disk as of the last
 * opening, refresh or reported change. The drag tests call the source and target hooks or play a
 * mouse drag, and depend on shell objects that go away with their items. OLE has to outlive the
 * window.
 */
#include "TreeForm.h"

#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <dbt.h>
#include <ole2.h>
#include <shellapi.h>

#include <filesystem>

namespace
{
/// A tree that lets the test play the drag events and the data source.
class ShellTree : public GAXExplorerTreeCtrl
{
public:
    using GAXExplorerTreeCtrl::ConstructDataSource;
    using GAXExplorerTreeCtrl::GAXExplorerTreeCtrl;
    using GAXExplorerTreeCtrl::GetDataObject;
    using GAXExplorerTreeCtrl::OnDataDropped;
    using GAXExplorerTreeCtrl::OnDragEnterItem;
    using GAXExplorerTreeCtrl::OnDragLeaveItem;
    using GAXExplorerTreeCtrl::OnDragOverItem;
    using GAXExplorerTreeCtrl::SoftExpand;
};

class ExplorerTree : public TreeFormTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr)));
        // Missing parents are created too, so these paths give Yard with Beds, Orchard and Shed,
        // and Beds with Herbs and Roots.
        for (LPCWSTR pszFolder : {L"Yard\\Beds\\Herbs", L"Yard\\Beds\\Roots", L"Yard\\Shed", L"Yard\\Orchard"})
            std::filesystem::create_directories(ScratchFile(pszFolder));
    }

    void TearDown() override
    {
        // A test may have destroyed the window already. If not, it goes before OLE does, as its
        // items hold shell objects.
        if (tree.GetSafeHwnd())
            tree.DestroyWindow();
        ::OleUninitialize();
    }

    void Create(DWORD dwStyle = WS_VISIBLE)
    {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                    TVS_SHOWSELALWAYS | dwStyle,
                                CRect(10, 10, 300, 400), &form, kTreeID));
    }

    /// The tree limited to the yard, with the folder chosen.
    void Open(const std::wstring& folder)
    {
        Create();
        ASSERT_TRUE(tree.SetCurrentDirAsRoot(ScratchFile(folder).c_str(), ScratchFile(L"Yard").c_str()));
        user.Settle();
    }

    static CString Path(const std::wstring& name) { return ScratchFile(name).c_str(); }

    HTREEITEM ItemOf(const std::wstring& folder)
    {
        // Visits only items that are in the tree, so a folder inside one that has not been read
        // gives null, even if it exists on disk.
        for (HTREEITEM hItem = tree.GetRootItem(); hItem;)
        {
            if (tree.GetFullParsePath(hItem).CompareNoCase(Path(folder)) == 0)
                return hItem;
            // Depth first through what is in the tree.
            if (const HTREEITEM hChild = tree.GetChildItem(hItem))
                hItem = hChild;
            else
            {
                // At the end of a branch this climbs until some ancestor has a next sibling: from
                // Roots it goes up to Beds and on to Orchard. After the last item it climbs past
                // the root to null, which ends the loop.
                while (hItem && !tree.GetNextSiblingItem(hItem))
                    hItem = tree.GetParentItem(hItem);
                hItem = hItem ? tree.GetNextSiblingItem(hItem) : nullptr;
            }
        }
        return nullptr;
    }

    std::vector<CString> ChildrenOf(HTREEITEM hItem)
    {
        std::vector<CString> texts;
        for (HTREEITEM hChild = tree.GetChildItem(hItem); hChild; hChild = tree.GetNextSiblingItem(hChild))
            texts.push_back(tree.GetItemText(hChild));
        return texts;
    }

    bool IsExpanded(HTREEITEM hItem) { return (tree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }

    /// Opens or closes the item as the user does, with the arrow keys.
    void Toggle(HTREEITEM hItem, UINT nKey)
    {
        // The key acts on the selected item of the focused window, so both are set first. The
        // toggled item stays selected.
        tree.SelectItem(hItem);
        tree.SetFocus();
        user.Key(nKey);
    }

    ShellTree tree;
};

using Texts = std::vector<CString>;

TEST_F(ExplorerTree, ChoosingADeepFolderFillsEveryLevelAndSelectsItQuietly)
{
    Open(L"Yard\\Beds\\Roots");
    const HTREEITEM hRoots = tree.GetSelectedItem();
    ASSERT_TRUE(hRoots);
    EXPECT_EQ(tree.GetFullParsePath(hRoots).CompareNoCase(Path(L"Yard\\Beds\\Roots")), 0);
    EXPECT_EQ(tree.GetItemText(hRoots), L"Roots");

    const HTREEITEM hYard = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemText(hYard), L"Yard");
    EXPECT_EQ(ChildrenOf(hYard), (Texts{L"Beds", L"Orchard", L"Shed"}));
    EXPECT_EQ(ChildrenOf(tree.GetParentItem(hRoots)), (Texts{L"Herbs", L"Roots"}));
    EXPECT_TRUE(IsExpanded(hYard));
    EXPECT_TRUE(IsExpanded(tree.GetParentItem(hRoots)));

    EXPECT_TRUE(form.passed.empty());

    // Passing 1 gives the same path in lower case.
    EXPECT_EQ(tree.GetFullJoinedPath(hRoots, 1), tree.GetFullJoinedPath(hRoots).MakeLower());
    // Beds\Roots has 10 characters, so only the tail is compared and the place of the scratch
    // directory does not matter.
    EXPECT_TRUE(tree.GetFullPath(hRoots).Right(10) == L"Beds\\Roots");

    // A folder that does not exist is refused and leaves the selection alone.
    EXPECT_FALSE(tree.SetCurrentDir(Path(L"Yard\\Nowhere")));
    EXPECT_EQ(tree.GetSelectedItem(), hRoots);
}

TEST_F(ExplorerTree, CollapsingThrowsTheChildrenAwayAndExpandingReadsTheFolderAnew)
{
    Open(L"Yard");
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    ASSERT_TRUE(hBeds);
    EXPECT_TRUE(tree.ItemHasChildren(hBeds));
    EXPECT_EQ(ChildrenOf(hBeds), Texts{}); // not read until it opens

    Toggle(hBeds, VK_RIGHT);
    EXPECT_EQ(ChildrenOf(hBeds), (Texts{L"Herbs", L"Roots"}));
    Toggle(hBeds, VK_LEFT);
    // Closing by key replaces the children with one placeholder, which keeps the button that opens
    // the folder. It stands for no folder, so it has no shell identifier and an empty path; code
    // that walks the children has to expect it.
    EXPECT_EQ(ChildrenOf(hBeds), Texts{L"DummyWummy"});
    EXPECT_EQ(tree.GetPidlFromTreeItem(tree.GetChildItem(hBeds)), nullptr);
    EXPECT_EQ(tree.GetFullPath(tree.GetChildItem(hBeds)), L"");
    EXPECT_EQ(tree.GetFullParsePath(nullptr), L"");

    // Made while Beds is closed, so it can only appear if opening reads the disk again instead of
    // bringing back old items.
    std::filesystem::create_directories(ScratchFile(L"Yard\\Beds\\Flowers"));
    Toggle(hBeds, VK_RIGHT);
    EXPECT_EQ(ChildrenOf(hBeds), (Texts{L"Flowers", L"Herbs", L"Roots"}));
}

TEST_F(ExplorerTree, AnEmptyFolderLosesItsButtonWhenOpened)
{
    Open(L"Yard");
    const HTREEITEM hShed = ItemOf(L"Yard\\Shed");
    // Whether a folder has anything to show is settled when it is read; Shed turns out empty and
    // so loses its button.
    Toggle(hShed, VK_RIGHT);
    EXPECT_FALSE(tree.ItemHasChildren(hShed));
    EXPECT_EQ(tree.GetChildItem(hShed), nullptr);
}

TEST_F(ExplorerTree, ARefreshPutsNewFoldersInOrderAndDropsVanishedOnes)
{
    Open(L"Yard\\Beds\\Herbs");
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    // Two names sort before Herbs, which stays, and two after it, so the refresh has to insert on
    // both sides of an existing item.
    for (LPCWSTR pszFolder : {L"Yard\\Beds\\Asters", L"Yard\\Beds\\Bulbs", L"Yard\\Beds\\Sage", L"Yard\\Beds\\Zinnias"})
        std::filesystem::create_directories(ScratchFile(pszFolder));
    std::filesystem::remove_all(ScratchFile(L"Yard\\Beds\\Roots"));
    tree.Refresh();
    EXPECT_EQ(ChildrenOf(hBeds), (Texts{L"Asters", L"Bulbs", L"Herbs", L"Sage", L"Zinnias"}));
    // The selected item survives a refresh that adds and removes its siblings.
    EXPECT_EQ(tree.GetSelectedItem(), ItemOf(L"Yard\\Beds\\Herbs"));
    EXPECT_EQ(ItemOf(L"Yard\\Beds\\Roots"), nullptr);
    EXPECT_TRUE(tree.GetFullJoinedPath(ItemOf(L"Yard\\Beds\\Bulbs"), 1).Right(10) == L"beds\\bulbs");
}

TEST_F(ExplorerTree, ASelectionThatVanishesMovesToItsNearestAncestor)
{
    std::filesystem::create_directories(ScratchFile(L"Yard\\Beds\\Herbs\\Mint"));
    Open(L"Yard\\Beds\\Herbs\\Mint");
    // Takes Herbs and Mint together, so the selection has to climb two levels to reach a folder
    // that still exists.
    std::filesystem::remove_all(ScratchFile(L"Yard\\Beds\\Herbs"));
    tree.Refresh();
    EXPECT_EQ(tree.GetSelectedItem(), ItemOf(L"Yard\\Beds"));
    EXPECT_EQ(ChildrenOf(ItemOf(L"Yard\\Beds")), Texts{L"Roots"});
}

TEST_F(ExplorerTree, AFolderMadeOutsideAppearsInItsPlaceSoonAfter)
{
    Open(L"Yard");
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    Toggle(hBeds, VK_RIGHT);
    // Two levels below the watched drive root, where some systems' watch of the whole drive sees nothing.
    std::filesystem::create_directories(ScratchFile(L"Yard\\Beds\\Leeks"));
    // Nothing calls Refresh here; the third child can only come from the control's own watching,
    // which takes an unknown time.
    user.WaitUntil([&] { return ChildrenOf(hBeds).size() == 3; });
    EXPECT_EQ(ChildrenOf(hBeds), (Texts{L"Herbs", L"Leeks", L"Roots"}));
}

TEST_F(ExplorerTree, AWatcherHearsOfADriveOnceHoweverManyFoldersAreOpenOnIt)
{
    std::filesystem::create_directories(ScratchFile(L"Yard\\Orchard\\Apples"));
    Open(L"Yard");
    KTSpyRunner runner(tree, KTSpyRunner::Folders);
    tree.SetUserRunner(&runner);
    const CString drive = Path(L"Yard").Left(3);
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    const HTREEITEM hOrchard = ItemOf(L"Yard\\Orchard");

    Toggle(hBeds, VK_RIGHT);
    Toggle(hOrchard, VK_RIGHT);
    // AddSpy and AddPoll answer false for a path that the runner already has, which lets the test
    // ask what the tree has registered.
    EXPECT_FALSE(runner.AddSpy(drive)); // watched already
    EXPECT_FALSE(runner.AddPoll(Path(L"Yard\\Beds")));
    // Beds gives up its own poll, but the drive stays watched because Orchard is still open on it.
    Toggle(hBeds, VK_LEFT);
    EXPECT_FALSE(runner.AddSpy(drive));
    EXPECT_TRUE(runner.AddPoll(Path(L"Yard\\Beds"))); // no longer open
    Toggle(hOrchard, VK_LEFT);
    EXPECT_FALSE(runner.AddSpy(drive)); // the yard itself opened on the way to its folders
    Toggle(tree.GetRootItem(), VK_LEFT);
    EXPECT_TRUE(runner.AddSpy(drive)); // the last open folder on it closed

    // The tree holds a pointer to runner, a local that ends with this test, so the window is
    // destroyed before that and not left to TearDown.
    tree.DestroyWindow();
}

TEST_F(ExplorerTree, AReportWhileHiddenRefreshesOnShowing)
{
    Open(L"Yard\\Orchard"); // the yard open
    tree.ShowWindow(SW_HIDE);
    std::filesystem::create_directories(ScratchFile(L"Yard\\Pond"));
    // The report is accepted, but the reading waits: three children remain while the tree is
    // hidden, and Pond joins them on showing.
    EXPECT_TRUE(tree.OnDeviceChange(DBT_DEVICEARRIVAL, 0));
    user.Settle();
    EXPECT_EQ(ChildrenOf(tree.GetRootItem()).size(), 3u);
    tree.ShowWindow(SW_SHOW);
    EXPECT_EQ(ChildrenOf(tree.GetRootItem()), (Texts{L"Beds", L"Orchard", L"Pond", L"Shed"}));
}

TEST_F(ExplorerTree, RestingOnAClosedFolderReadsItAgain)
{
    Open(L"Yard");
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    Toggle(hBeds, VK_RIGHT);
    Toggle(hBeds, VK_LEFT);
    Toggle(hBeds, VK_RIGHT);
    // The arrow key would leave only the placeholder, while this call keeps the old children in a
    // closed item. SoftExpand then has to read the folder anew to find Cress.
    tree.Expand(hBeds, TVE_COLLAPSE); // read, but closed: its children stay
    std::filesystem::create_directories(ScratchFile(L"Yard\\Beds\\Cress"));
    EXPECT_TRUE(tree.SoftExpand(hBeds));
    EXPECT_TRUE(IsExpanded(hBeds));
    EXPECT_EQ(ChildrenOf(hBeds), (Texts{L"Cress", L"Herbs", L"Roots"}));
    // Cress sorts first, so Herbs has to be the second child.
    EXPECT_EQ(ItemOf(L"Yard\\Beds\\Herbs"),
              tree.GetChildItem(hBeds) ? tree.GetNextSiblingItem(tree.GetChildItem(hBeds)) : nullptr);
    EXPECT_FALSE(tree.GetFullJoinedPath(ItemOf(L"Yard\\Beds\\Cress"), 1).IsEmpty());
}

TEST_F(ExplorerTree, FilesShowOnlyWhenAsked)
{
    WriteScratchFile(L"Yard\\Shed\\Rake.txt", "tines");
    tree.SetIncludeFiles(true); // before the window: only the flag
    Create();
    ASSERT_TRUE(tree.SetCurrentDirAsRoot(Path(L"Yard"), Path(L"Yard")));
    const HTREEITEM hShed = ItemOf(L"Yard\\Shed");
    Toggle(hShed, VK_RIGHT);
    EXPECT_EQ(ChildrenOf(hShed), Texts{L"Rake.txt"});
    tree.SetIncludeFiles(false);
    // Closing throws the old items away, so the next opening reads Shed with files left out and
    // finds nothing.
    Toggle(hShed, VK_LEFT);
    Toggle(hShed, VK_RIGHT);
    EXPECT_EQ(ChildrenOf(hShed), Texts{});
}

TEST_F(ExplorerTree, DriveCallsBeforeCreationAndTwoRootsAreSafe)
{
    // There is no window yet, so these calls must get by without one, and a null item must give an
    // empty path.
    tree.InitDrives();
    tree.SetIncludeFiles(true);
    EXPECT_EQ(tree.GetFullJoinedPath(nullptr), L"");
    Create();
    ASSERT_TRUE(tree.SetCurrentDirAsRoot(Path(L"Yard\\Beds\\Herbs"), Path(L"Yard\\Beds")));
    // A second call adds another root beside the first instead of replacing it, hence Beds and
    // Orchard at the top level.
    ASSERT_TRUE(tree.SetCurrentDirAsRoot(Path(L"Yard\\Orchard"), Path(L"Yard\\Orchard")));
    int nRoots = 0;
    for (HTREEITEM hItem = tree.GetRootItem(); hItem; hItem = tree.GetNextSiblingItem(hItem))
        ++nRoots;
    EXPECT_EQ(nRoots, 2);
    tree.DestroyWindow();
    EXPECT_EQ(tree.GetPidlFromTreeItem(nullptr), nullptr);
}

TEST_F(ExplorerTree, ADragCarriesTheShellsDataAndAFileDropOfThePath)
{
    Open(L"Yard");
    const HTREEITEM hShed = ItemOf(L"Yard\\Shed");
    IDataObject* pShellData = tree.GetDataObject(hShed);
    ASSERT_TRUE(pShellData);
    // Asks for a file list in global memory; -1 means the whole content and not one page of it.
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    EXPECT_EQ(pShellData->QueryGetData(&format), S_OK);
    EXPECT_EQ(tree.GetDataObject(nullptr), nullptr);

    COleDataSource source;
    // Without an item there is nothing to drag, so no source is filled.
    EXPECT_FALSE(tree.ConstructDataSource(&source, nullptr));
    ASSERT_TRUE(tree.ConstructDataSource(&source, hShed));
    COleDataObject data;
    data.Attach(source.GetDataObject(), FALSE);
    // GetGlobalData hands the memory to its caller, so the test has to free it at the end.
    const HGLOBAL hDrop = data.GetGlobalData(CF_HDROP);
    ASSERT_TRUE(hDrop);
    wchar_t szPath[MAX_PATH] = L"";
    // The index 0xFFFFFFFF makes DragQueryFile return the number of files; index 0 then reads the
    // only path.
    EXPECT_EQ(::DragQueryFileW(static_cast<HDROP>(hDrop), 0xFFFFFFFF, nullptr, 0), 1u);
    ::DragQueryFileW(static_cast<HDROP>(hDrop), 0, szPath, MAX_PATH);
    EXPECT_EQ(Path(L"Yard\\Shed").CompareNoCase(szPath), 0);
    ::GlobalFree(hDrop);
}

TEST_F(ExplorerTree, AFolderThatVanishesDuringItsOwnDragLeavesTheDragSound)
{
    Open(L"Yard\\Orchard"); // the yard open
    // Looks the item up anew each time, because the refresh removes one and shifts the rows below
    // it.
    const auto label = [&](const std::wstring& folder) {
        CRect rc;
        tree.GetItemRect(ItemOf(folder), rc, TRUE);
        return At(tree, rc);
    };
    // The glide comes back while the OLE drag loop is still running, so the folder can be removed
    // in the middle of the drag.
    user.Press(label(L"Yard\\Shed")).GlideTo(label(L"Yard\\Orchard"));
    ASSERT_TRUE(user.IsInModalLoop());
    std::filesystem::remove_all(ScratchFile(L"Yard\\Shed"));
    tree.Refresh(); // deletes the dragged item's shell object, and with it the shell's data object
    // Going on over another folder makes the loop use the dragged data again after its item is
    // gone; Escape then ends the drag without a drop.
    user.GlideTo(label(L"Yard\\Beds")).Key(VK_ESCAPE).Release();
    EXPECT_FALSE(user.IsInModalLoop());
    EXPECT_EQ(ItemOf(L"Yard\\Shed"), nullptr);
    EXPECT_EQ(ChildrenOf(tree.GetRootItem()), (Texts{L"Beds", L"Orchard"}));
}

TEST_F(ExplorerTree, TheShellTargetIsLetGoAfterADropAndBeforeItsItemGoes)
{
    Open(L"Yard");
    const HTREEITEM hBeds = ItemOf(L"Yard\\Beds");
    Toggle(hBeds, VK_RIGHT);
    COleDataSource source;
    ASSERT_TRUE(tree.ConstructDataSource(&source, ItemOf(L"Yard\\Shed")));
    IDataObject* pData = source.GetDataObject();
    const POINTL pt{20, 20};

    DWORD dwEffect = DROPEFFECT_COPY;
    // Null means over the tree but on no item: the call succeeds and sets the effect to none,
    // whatever came in.
    EXPECT_EQ(tree.OnDragEnterItem(nullptr, pData, 0, pt, &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(tree.OnDragLeaveItem(nullptr), S_OK); // nothing recorded

    // Over a folder inside Beds, then Beds closes and takes that folder's shell object with it.
    dwEffect = DROPEFFECT_COPY;
    tree.OnDragEnterItem(ItemOf(L"Yard\\Beds\\Herbs"), pData, 0, pt, &dwEffect);
    // The drop target of Herbs has to be let go before its item is deleted, or the next over or
    // leave would call into a shell object that is gone.
    Toggle(hBeds, VK_LEFT);
    dwEffect = DROPEFFECT_COPY;
    EXPECT_EQ(tree.OnDragOverItem(nullptr, 0, pt, &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(tree.OnDragLeaveItem(nullptr), S_OK);

    dwEffect = DROPEFFECT_COPY;
    tree.OnDragEnterItem(ItemOf(L"Yard\\Orchard"), pData, 0, pt, &dwEffect);
    // With no effect allowed, the drop runs through the shell without an operation to carry out on
    // the folders.
    dwEffect = DROPEFFECT_NONE;
    tree.OnDataDropped(ItemOf(L"Yard\\Orchard"), pData, 0, pt, &dwEffect);
    dwEffect = DROPEFFECT_COPY;
    // A drop ends the target's use just as a leave does, so nothing of Orchard answers here.
    EXPECT_EQ(tree.OnDragOverItem(nullptr, 0, pt, &dwEffect), S_OK);
    EXPECT_EQ(dwEffect, static_cast<DWORD>(DROPEFFECT_NONE));
}

TEST_F(ExplorerTree, TheDropEffectFallsBackFromWhatIsWantedToWhatIsAllowed)
{
    constexpr DWORD kCopy = DROPEFFECT_COPY, kMove = DROPEFFECT_MOVE, kLink = DROPEFFECT_LINK;
    // A wanted effect that is allowed stays. Copy and move stand in for each other and then fall
    // back to link: copy wanted with move and link allowed gives move, and with link alone gives
    // link. A wanted link has no substitute, so with copy and move allowed the result is 0.
    const struct
    {
        DWORD dwWanted, dwAllowed, dwExpected;
    } cases[] = {
        {kCopy, kCopy | kMove, kCopy}, {kCopy, kMove | kLink, kMove}, {kMove, kCopy | kLink, kCopy},
        {kCopy, kLink, kLink},         {kMove, kLink, kLink},         {kMove, 0, 0},
        {kLink, kCopy | kMove, 0},     {kLink, kLink, kLink},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree.FilterDropEffect(c.dwWanted, c.dwAllowed), c.dwExpected) << c.dwWanted << " " << c.dwAllowed;
}
} // namespace
