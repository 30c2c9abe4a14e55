#pragma once

#include <OrvelUI/foundation/GAXMessageHelper.h>
#include <OrvelUI/lists/trees/GAXDragDropTreeCtrl.h>

#include <OrvelCommon/KTPidl.h>
#include <OrvelCommon/KTSpyRunner.h>

#include <io.h>

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// The shell's namespace as a folder tree. Each item holds the `KTPidl` of its shell item as its data, which the tree
/// owns. A folder's children are read when the folder is first shown on the way to a current directory or when the
/// user expands it, and thrown away when it is collapsed. The expanded folders of the file system are watched: a
/// second after the last change, or a drive coming or going, the open branches are read again, new folders taking
/// their sorted places and vanished ones going. Drags go to and from the shell, with its own data objects and drop
/// targets; files can be shown beside folders.
///
///     GAXExplorerTreeCtrl tree;
///     tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, rc, this, IDC_FOLDERS);
///     tree.SetCurrentDir(L"C:\\Drawings\\Sketches");   // opens the way there and selects it
///
/// The host initialises OLE on its user-interface thread. Made by subclassing a dialog item, the tree has no watcher
/// and no per-item drops.
class ORVELUI_API GAXExplorerTreeCtrl : public GAXDragDropTreeCtrl, public GAXMessageTarget
{
    DECLARE_DYNAMIC(GAXExplorerTreeCtrl)

public:
    GAXExplorerTreeCtrl() : GAXExplorerTreeCtrl(true) {}
    /// Without bWatch the tree notices changes only when told to Refresh.
    explicit GAXExplorerTreeCtrl(bool bWatch);
    ~GAXExplorerTreeCtrl() override;

    /// Whether a folder's children are read in the shell's order (the default) or as the folder lists them.
    void SetSortChildren(bool bSort) { m_bSortChildren = bSort; }
    /// A watcher of the host's, used in place of the tree's own; it posts WM_FOLDERSPYNOTIFY to the tree. The host
    /// keeps it alive while the tree uses it. Null goes back to the own one.
    void SetUserRunner(KTSpyRunner* pRunner) { m_pUserRunner = pRunner; }
    /// Files beside folders. Items already in the tree stay as they are until their folder is read again.
    void SetIncludeFiles(bool bInclude);

    /// Opens the way to the folder and selects it. False when the shell knows no such item; the tree stays as it was.
    bool SetCurrentDir(const CString& strPath);
    /// Fills every level from the top (or the root) down to the item, and selects it when asked. The tree takes a copy.
    bool SetCurrentDir(const KTPidl* pItem, bool bSelect);
    /// The same, below a root that limits the tree's top. False when either path is unknown.
    bool SetCurrentDirAsRoot(const CString& strDir, const CString& strRoot);
    bool SetCurrentDirAsRoot(KTPidl* pDir, KTPidl* pRoot);

    /// Reads every open folder again: new items join in their places, vanished ones go, and a selection that went
    /// moves to its nearest existing ancestor.
    void Refresh();
    /// Watches every drive root, without adding items.
    void InitDrives();
    /// The icons are the system's, which the tree takes on being shown.
    void InitImages() {}

    /// The item's shell object, which stays the tree's; null for a null item or the placeholder of a closed folder.
    KTPidl* GetPidlFromTreeItem(HTREEITEM hItem) const;
    /// The names that the shell shows, from the top down; empty for an item without a shell object.
    CString GetFullPath(HTREEITEM hItem) const;
    /// The file-system path, or the shell's parsing name of a virtual item; empty without a shell object.
    CString GetFullParsePath(HTREEITEM hItem) const;
    /// With mode 1, the key under which the tree keeps the item (its joined path in lower case); otherwise, or when the
    /// item is not kept, the shell object's joined path. Empty without a shell object.
    CString GetFullJoinedPath(HTREEITEM hItem, int nMode = 0) const;
    bool IsSelectedItemExpanded() const;

    /// The wanted effect where it is allowed; else copy for move or move for copy, then link; 0 when none is.
    DWORD FilterDropEffect(DWORD dwWanted, DWORD dwAllowed) const;

    /// A drive came or went, or the configuration changed: the tree reads itself again soon. Always TRUE.
    BOOL OnDeviceChange(UINT nEventType, DWORD_PTR dwData) override;

protected:
    HRESULT OnDragEnterItem(HTREEITEM hItem, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                            DWORD* pdwEffect) override;
    HRESULT OnDragOverItem(HTREEITEM hItem, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    HRESULT OnDragLeaveItem(HTREEITEM hItem) override;
    /// Copy, move and link: the shell's target decides.
    DWORD GetDropEffect(HTREEITEM hTarget, COleDataObject* pData, DWORD grfKeyState) override;
    HRESULT OnDataDropped(HTREEITEM hTarget, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                          DWORD* pdwEffect) override;
    /// A shell file drop of the item's path.
    bool ConstructDataSource(COleDataSource* pSource, HTREEITEM hItem) override;
    /// The shell's own data object of the item, which its shell object keeps.
    IDataObject* GetDataObject(HTREEITEM hItem) override;
    /// Reads a folder that the pointer rests on again, and opens it.
    BOOL SoftExpand(HTREEITEM hItem) override;

    // For derived classes that fill items of their own; the tree's own filling does not call them.

    /// Both icons by the kind of drive: removable 5, fixed 6, remote 7, CD-ROM 8, RAM disk 9.
    virtual void GetDriveImageIndices(const CString& strRoot, int* pnImage, int* pnSelectedImage);
    /// False for "." and "..", and for hidden or system entries.
    virtual bool TestFile(_wfinddata64i32_t* pEntry);
    /// Folder 1 and 2, file 3 and 4, none 0 and 0.
    virtual void GetFileImageIndices(_finddata64i32_t* pEntry, int* pnImage, int* pnSelectedImage);

    /// The host's watcher when it gave one, else the tree's own (null before creation or without watching).
    KTSpyRunner* GetRunner() const { return m_pUserRunner ? m_pUserRunner : m_pOwnRunner.get(); }

    int OnCreate(CREATESTRUCT* pCreate);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LRESULT OnMovementSpied(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    BOOL OnSelChanging(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnSelChanged(NMHDR* pHeader, LRESULT* pResult);
    void OnItemexpanding(NMHDR* pHeader, LRESULT* pResult);
    void OnExpanded(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    struct PathHash
    {
        size_t operator()(const CString& path) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(path.GetString(), path.GetLength()));
        }
    };

    BOOL HasChildren(const CString& strPath);
    bool GetDriveOrMachine(const CString& strPath, CString& strRoot) const;
    bool AddSpy(const CString& strPath);
    bool RemoveSpy(const CString& strPath);
    void WipeBranch(const CString& strPath, HTREEITEM hItem);
    void ValidateBranch(HTREEITEM hItem);
    void AddDummy(HTREEITEM hItem);
    static CString GetDummyName() { return L"DummyWummy"; }
    void DestroyTreeItem(HTREEITEM hItem);
    KTPidl::ChildFlags ChildrenFlags() const;

    /// Inserts an item for the shell object, which it takes, and keeps it under its path.
    HTREEITEM InsertShellItem(std::unique_ptr<KTPidl> pItem, HTREEITEM hParent, HTREEITEM hAfter, bool bChildren);
    void Record(const CString& strKey, HTREEITEM hItem);
    void Forget(HTREEITEM hItem);
    /// The key of a recorded item; false for one that is not recorded.
    bool RecordedPath(HTREEITEM hItem, CString& strKey) const;
    void SetHasChildren(HTREEITEM hItem, bool bChildren);
    void DeletePlaceholders(HTREEITEM hItem);
    bool IsPlaceholder(HTREEITEM hItem) const { return hItem && !GetItemData(hItem); }
    void MakeOwnRunner();
    void StartRefreshTimer();
    void KillRefreshTimer();
    /// Hands the drop target back to its shell object and forgets both.
    void ForgetDropTarget();

    bool m_bWatch;
    GAXMessageHelper m_messages;
    std::map<CString, int> m_driveCounts;
    std::vector<CString> m_watchedFolders;
    KTPidl* m_pDropItemPidl = nullptr;
    IDropTarget* m_pDropItemTarget = nullptr;
    bool m_bBusy = false;
    bool m_bShown = false;
    bool m_bRefreshPending = false;
    bool m_bSortChildren = true;
    bool m_bIncludeFiles = false;
    std::unordered_set<CString, PathHash> m_populated;
    std::unordered_map<CString, HTREEITEM, PathHash> m_itemsByPath;
    /// The other way round, so that an item's key is found at once.
    std::unordered_map<HTREEITEM, CString> m_pathsByItem;
    std::unique_ptr<KTPidl> m_pRoot;
    std::unique_ptr<KTSpyRunner> m_pOwnRunner;
    KTSpyRunner* m_pUserRunner = nullptr;
    /// The refresh timer's identifier is 0, which cannot tell whether it runs.
    bool m_bRefreshTimer = false;
};
