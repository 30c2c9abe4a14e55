/*
 * Shows four trees in one dialog: a garden, a set of workspaces, a pantry with OLE drag and drop,
 * and the shell's folders. OnInitDialog creates each tree in the place of a frame and then fills
 * it, since items need an existing window. Selection changes in three of them come back through
 * the message map and are announced. The panel also holds OLE open for its own lifetime, and its
 * destructor closes the windows that depend on it first.
 */
#include "TreesIds.h"

#include <scenes/lists/ListsPanel.h>

#include <OrvelUI/lists/trees/GAXConfigurableCollectionSetTreeCtrl.h>
#include <OrvelUI/lists/trees/GAXDragDropSimpleTreeCtrl.h>
#include <OrvelUI/lists/trees/GAXDragDropTreeCtrl.h>
#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <ole2.h>

#include <boost/make_shared.hpp>

namespace Showcase
{
namespace
{
constexpr COLORREF kHarvestColour = RGB(170, 40, 20);
/// The folder that the shell-folder tree opens on, in the temporary folder, with a few sub-folders to begin with.
constexpr LPCWSTR kSampleFolder = L"OrvelUI Folders";
constexpr LPCWSTR kSampleSubFolders[] = {L"Drawings", L"Photos", L"Prints"};

// Makes the sample folders and returns the path of the outer one. CreateDirectoryW fails
// harmlessly where a folder is already there, so later runs reuse it with whatever it holds. The
// outer folder has to be made first, as CreateDirectoryW does not create missing parents.
CString MakeSampleFolder()
{
    wchar_t szTemp[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, szTemp);
    // GetTempPathW ends its path with a backslash, so the name is added without one.
    const CString folder = CString(szTemp) + kSampleFolder;
    ::CreateDirectoryW(folder, nullptr);
    for (const LPCWSTR pszSub : kSampleSubFolders)
        ::CreateDirectoryW(folder + L'\\' + pszSub, nullptr);
    return folder;
}

/// A set of workspaces by category, under a root that stays open.
class WorkspaceTree : public GAXConfigurableCollectionSetTreeCtrl
{
public:
    WorkspaceTree()
    {
        SetShowRoot(true);
        KTConfigurableCollectionNode& drawing = m_pRoot->AddCategory(L"Drawing");
        for (LPCWSTR pszName : {L"Inking", L"Sketching"})
            drawing.AddCollection(pszName, boost::make_shared<KTConfigurableCollection>(pszName));
        KTConfigurableCollectionNode& photos = m_pRoot->AddCategory(L"Photos");
        for (LPCWSTR pszName : {L"Retouching", L"Printing"})
            photos.AddCollection(pszName, boost::make_shared<KTConfigurableCollection>(pszName));
        m_pRoot->AddCollection(L"Everything", boost::make_shared<KTConfigurableCollection>(L"Everything"));
    }

    const KTConfigurableCollectionNode* GetRootNode() const override { return m_pRoot.get(); }

private:
    // Owns the whole set of nodes. The initializer runs before the constructor's body, which can
    // therefore add categories to the root at once.
    std::unique_ptr<KTConfigurableCollectionNode> m_pRoot = KTConfigurableCollectionNode::MakeRoot(L"Workspaces");
};

/// Shelves whose jars move, or with Ctrl are copied, by OLE drag and drop within the tree.
class PantryTree : public GAXDragDropTreeCtrl
{
protected:
    bool ConstructDataSource(COleDataSource*, HTREEITEM) override { return true; }

    HRESULT OnDragEnterTree(IDataObject* pDataObject, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        // Kept because the calls that follow while the pointer moves bring no data object, yet the
        // effect depends on it.
        m_pCurrentDataObject = pDataObject;
        return OnDragOverTree(grfKeyState, pt, pdwEffect);
    }

    HRESULT OnDragOverTree(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        // The incoming effect is saved before it is overwritten. If it is already DROPEFFECT_NONE
        // the drop stays refused; otherwise the item under the pointer, the data and the keys
        // decide.
        const DWORD dwScrolled = *pdwEffect;
        COleDataObject data;
        data.Attach(m_pCurrentDataObject, FALSE);
        *pdwEffect = dwScrolled == DROPEFFECT_NONE ? DROPEFFECT_NONE : GetDropEffect(ItemAt(pt), &data, grfKeyState);
        return S_OK;
    }

    HRESULT OnDataDropped(HTREEITEM hTarget, IDataObject* pDataObject, DWORD grfKeyState, POINTL,
                          DWORD* pdwEffect) override
    {
        COleDataObject data;
        // FALSE leaves the reference with the caller, so the wrapper does not release the object
        // when it goes out of scope.
        data.Attach(pDataObject, FALSE);
        HTREEITEM hDragged = nullptr;
        *pdwEffect = GetDropEffect(hTarget, &data, grfKeyState);
        // The effect is worked out afresh for the drop itself. Nothing in the tree changes if it
        // is refused, or if the data does not yield an item of this tree to put in hDragged.
        if (*pdwEffect == DROPEFFECT_NONE || !CheckValidInternalData(&data, &hDragged, nullptr))
            return S_OK;
        if (*pdwEffect == DROPEFFECT_COPY)
            CopyTree(hTarget, hDragged);
        else
            MoveTree(hTarget, hDragged);
        // Opens the target so that the jar is seen where it landed.
        Expand(hTarget, TVE_EXPAND);
        return S_OK;
    }

private:
    // OLE gives the pointer in screen coordinates, while HitTest wants client ones. Where there is
    // no item the result is null.
    HTREEITEM ItemAt(POINTL pt)
    {
        CPoint client(pt.x, pt.y);
        ScreenToClient(&client);
        return HitTest(client);
    }
};

/// A garden in a tree on squared paper: drag a plant or a bed onto another bed, and rest on a closed bed to open it.
/// The harvest is in red; labels too long for the tree show whole under the pointer.
class TreesPanel : public ListsPanel
{
public:
    // The pantry's drags run through OLE, which the host starts on its interface thread.
    TreesPanel() : ListsPanel(IDD_TREES), m_bOle(SUCCEEDED(::OleInitialize(nullptr))) {}
    // The member trees are destroyed after this body, which would be too late for their windows,
    // so the two that need OLE are closed before OleUninitialize. GetSafeHwnd covers a dialog that
    // was never created. The flag keeps the calls balanced: a failed OleInitialize must not be
    // undone, while S_FALSE, for OLE already initialized on the thread, must be.
    ~TreesPanel() override
    {
        if (m_pantry.GetSafeHwnd())
            m_pantry.DestroyWindow();
        if (m_folders.GetSafeHwnd())
            m_folders.DestroyWindow();
        if (m_bOle)
            ::OleUninitialize();
    }

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        m_garden.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        Vacate(IDC_TREE_GARDEN), this, IDC_TREE_GARDEN);
        TakePlace(m_garden);
        m_garden.SetFont(GetFont());
        m_garden.SetBkImage(IDB_TREE_PAPER);
        Plant();

        m_workspaces.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            Vacate(IDC_TREE_WORKSPACES), this, IDC_TREE_WORKSPACES);
        TakePlace(m_workspaces);
        m_workspaces.SetFont(GetFont());
        m_workspaces.Populate();
        // The selection comes after Populate, as there is no item to choose before. It also sends
        // TVN_SELCHANGED, so OnWorkspaceChanged can run while the dialog is still being set up.
        m_workspaces.SelectItem(m_workspaces.GetFirstCollectionItem());

        m_pantry.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        Vacate(IDC_TREE_PANTRY), this, IDC_TREE_PANTRY);
        TakePlace(m_pantry);
        m_pantry.SetFont(GetFont());
        Stock();

        m_folders.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                             TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                         Vacate(IDC_TREE_FOLDERS), this, IDC_TREE_FOLDERS);
        TakePlace(m_folders);
        m_folders.SetFont(GetFont());
        // Below the drive's root: the whole namespace would list every drive, and a sample host should not wake them.
        const CString sample = MakeSampleFolder();
        // The first three characters are the drive's root: a sample in C:\\Temp gives C:\\.
        m_folders.SetCurrentDirAsRoot(sample, sample.Left(3));
        ShowChosenFolder();
        return TRUE;
    }

    void OnFolderChanged(NMHDR*, LRESULT* pResult)
    {
        *pResult = 0;
        ShowChosenFolder();
        if (const HTREEITEM hItem = m_folders.GetSelectedItem())
            Announce(L"Shell folder: " + m_folders.GetItemText(hItem));
    }

    void OnWorkspaceChanged(NMHDR*, LRESULT* pResult)
    {
        *pResult = 0;
        HTREEITEM hItem = nullptr;
        const KTConfigurableCollectionNode* pCategory = m_workspaces.GetCategoryNode(&hItem);
        // A selection that is no workspace yields no collection and is passed over in silence.
        if (const auto pWorkspace = m_workspaces.GetCollection(m_workspaces.GetSelectedItem()))
            Announce(L"Workspace: " + CString(pWorkspace->GetName().c_str()) + L", in " +
                     CString(pCategory->GetName().c_str()));
    }

    void OnSelChanged(NMHDR*, LRESULT* pResult)
    {
        *pResult = 0;
        if (const HTREEITEM hItem = m_garden.GetSelectedItem())
            Announce(L"Selected in the garden: " + m_garden.GetItemText(hItem));
    }

    DECLARE_MESSAGE_MAP()

private:
    void ShowChosenFolder()
    {
        SetDlgItemText(IDC_TREE_FOLDER_PATH, m_folders.GetFullParsePath(m_folders.GetSelectedItem()));
    }

    void Stock()
    {
        const HTREEITEM hPantry = m_pantry.InsertItem(L"Pantry");
        const HTREEITEM hTop = m_pantry.InsertItem(L"Top shelf", hPantry);
        for (LPCWSTR pszJar : {L"Honey", L"Jam"})
            m_pantry.InsertItem(pszJar, hTop);
        const HTREEITEM hBottom = m_pantry.InsertItem(L"Bottom shelf", hPantry);
        for (LPCWSTR pszJar : {L"Flour", L"Rice"})
            m_pantry.InsertItem(pszJar, hBottom);
        m_pantry.InsertItem(L"Spice rack", hPantry);
        // Expanding comes last, because a tree view does not expand an item that has no children
        // yet. The bottom shelf stays closed, and the spice rack starts empty as a further place
        // to drop jars.
        m_pantry.Expand(hPantry, TVE_EXPAND);
        m_pantry.Expand(hTop, TVE_EXPAND);
    }

    void Plant()
    {
        const HTREEITEM hBeds = m_garden.InsertItem(L"Beds");
        const HTREEITEM hHerbs = m_garden.InsertItem(L"Herbs", hBeds);
        for (LPCWSTR pszHerb : {L"Basil", L"Chives", L"Mint", L"Thyme"})
            m_garden.InsertItem(pszHerb, hHerbs);
        const HTREEITEM hRoots = m_garden.InsertItem(L"Roots", hBeds);
        for (LPCWSTR pszRoot : {L"Carrots", L"Beetroot", L"Parsnips sown late in the autumn, under straw"})
            m_garden.InsertItem(pszRoot, hRoots);
        m_garden.InsertItem(L"Greenhouse", hBeds);
        const HTREEITEM hHarvest = m_garden.InsertItem(L"Harvest");
        for (LPCWSTR pszCrop : {L"Tomatoes", L"Beans"})
            m_garden.SetItemColour(m_garden.InsertItem(pszCrop, hHarvest), kHarvestColour);
        // The heading is coloured by a call of its own, like each crop above.
        m_garden.SetItemColour(hHarvest, kHarvestColour);
        const HTREEITEM hShed = m_garden.InsertItem(L"Shed");
        for (LPCWSTR pszTool : {L"Spade", L"Rake", L"Watering can"})
            m_garden.InsertItem(pszTool, hShed);
        // Opens the beds but leaves Herbs and Roots closed, so there are closed beds to rest on
        // during a drag.
        m_garden.Expand(hBeds, TVE_EXPAND);
    }

    GAXDragDropSimpleTreeCtrl m_garden;
    WorkspaceTree m_workspaces;
    // Declared before the pantry and the folders, so OLE is initialized before those two are
    // constructed. Members are initialized in the order of their declaration, so moving this line
    // would change that.
    bool m_bOle;
    PantryTree m_pantry;
    GAXExplorerTreeCtrl m_folders;
};

// The pantry has no entry here, so choosing a jar is not announced.
BEGIN_MESSAGE_MAP(TreesPanel, ListsPanel)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE_GARDEN, &TreesPanel::OnSelChanged)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE_WORKSPACES, &TreesPanel::OnWorkspaceChanged)
    ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE_FOLDERS, &TreesPanel::OnFolderChanged)
END_MESSAGE_MAP()

const ListsPanels::Entry<TreesPanel> entry(2);
} // namespace
} // namespace Showcase
