/*
 * Shows the shell's folders, and files on request, in a tree that reads a branch when it opens and
 * discards it when it closes. A row owns a KTPidl through its item data; two maps tie rows to
 * lower-case paths, m_populated marks the levels that were read, and m_watchedFolders with
 * m_driveCounts records what is watched. SetCurrentDir fills the levels down to a path, and
 * WipeBranch undoes this. Change reports lead to a delayed Refresh, which compares open branches
 * with a fresh listing. While m_bBusy is set, the notification handlers ignore the tree's own
 * changes.
 */
#include <OrvelUI/lists/trees/GAXExplorerTreeCtrl.h>

#include <OrvelUI/foundation/GAXMessages.h>

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/App.h>

#include <dbt.h>
#include <shellapi.h>

#include <algorithm>
#include <set>

namespace
{
constexpr UINT_PTR kRefreshTimer = 0;
/// The bits of an expansion notification's action that say what was done.
constexpr UINT kExpandActions = TVE_COLLAPSE | TVE_EXPAND;
constexpr UINT kRefreshDelay = 1000;
constexpr int kTextBuffer = 260;
constexpr DWORD kDriveBuffer = 1000;
constexpr KTPidl::ChildFlags kFolders = SHCONTF_FOLDERS | SHCONTF_INCLUDEHIDDEN;
constexpr KTPidl::ChildFlags kFoldersAndFiles = kFolders | SHCONTF_NONFOLDERS;

// The images that derived classes' own image lists hold, in their order.
constexpr int kNoImage = 0;
constexpr int kFolderImage = 1;
constexpr int kOpenFolderImage = 2;
constexpr int kFileImage = 3;
constexpr int kSelectedFileImage = 4;
constexpr int kRemovableDriveImage = 5;
constexpr int kFixedDriveImage = 6;
constexpr int kRemoteDriveImage = 7;
constexpr int kCdRomDriveImage = 8;
constexpr int kRamDiskImage = 9;

/// The system's small icons, which every tree shows and none owns.
CImageList* s_pSystemImages = nullptr;
int s_nImageUsers = 0;

CString Lower(CString text)
{
    text.MakeLower();
    return text;
}

int WatchTypeFor(bool bIncludeFiles)
{
    return bIncludeFiles ? KTSpyRunner::FoldersAndFiles : KTSpyRunner::Folders;
}

/// A shell file drop of one path: the header, the path, and the two zeros that end the list.
HGLOBAL MakeFileDrop(const CString& strPath)
{
    // For a path of 4 characters this is 20 + (4 + 2) * 2 = 32 bytes. The two extra characters are
    // not written below, as GMEM_ZEROINIT has already made them the closing zeros.
    const size_t nBytes = sizeof(DROPFILES) + (strPath.GetLength() + 2) * sizeof(wchar_t);
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, nBytes);
    if (!hBlock)
        return nullptr;
    auto* pDrop = static_cast<DROPFILES*>(::GlobalLock(hBlock));
    if (!pDrop)
    {
        ::GlobalFree(hBlock);
        return nullptr;
    }
    // pFiles is the offset of the path from the start of the block, so the path follows right
    // after the header.
    pDrop->pFiles = sizeof(DROPFILES);
    pDrop->fWide = TRUE;
    std::copy_n(strPath.GetString(), strPath.GetLength(), reinterpret_cast<wchar_t*>(pDrop + 1));
    ::GlobalUnlock(hBlock);
    return hBlock;
}
} // namespace

IMPLEMENT_DYNAMIC(GAXExplorerTreeCtrl, GAXDragDropTreeCtrl)

BEGIN_MESSAGE_MAP(GAXExplorerTreeCtrl, GAXDragDropTreeCtrl)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_FOLDERSPYNOTIFY, &GAXExplorerTreeCtrl::OnMovementSpied)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT_EX(TVN_SELCHANGINGW, &GAXExplorerTreeCtrl::OnSelChanging)
    ON_NOTIFY_REFLECT_EX(TVN_SELCHANGEDW, &GAXExplorerTreeCtrl::OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &GAXExplorerTreeCtrl::OnItemexpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDW, &GAXExplorerTreeCtrl::OnExpanded)
END_MESSAGE_MAP()

GAXExplorerTreeCtrl::GAXExplorerTreeCtrl(bool bWatch) : m_bWatch(bWatch)
{
    // The first tree fetches the list, later ones share it, and the last one to go lets it go.
    if (s_nImageUsers++ == 0)
    {
        SHFILEINFOW info{};
        const auto hImages = reinterpret_cast<HIMAGELIST>(
            ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof(info), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
        if (hImages)
        {
            s_pSystemImages = new CImageList;
            s_pSystemImages->Attach(hImages);
        }
    }
}

GAXExplorerTreeCtrl::~GAXExplorerTreeCtrl()
{
    // Destroyed from a base's destructor, the window would never reach this class's OnDestroy and its items.
    if (m_hWnd)
        DestroyWindow();
    if (--s_nImageUsers == 0 && s_pSystemImages)
    {
        // Detached before the delete, because the destructor of CImageList would destroy a handle
        // that belongs to the system.
        s_pSystemImages->Detach();
        delete s_pSystemImages;
        s_pSystemImages = nullptr;
    }
}

// ---- Settings

void GAXExplorerTreeCtrl::SetIncludeFiles(bool bInclude)
{
    if (bInclude == m_bIncludeFiles)
        return;
    m_bIncludeFiles = bInclude;
    // Before creation there is no watcher yet, and creation makes the right one.
    if (!m_bWatch || !m_hWnd)
        return;
    // A runner's kind of watch is fixed when it is made, so the new setting needs a new one, which
    // then receives the drives and folders on record. The rows already shown stay as they are
    // until something refreshes them.
    m_pOwnRunner.reset();
    if (!m_pUserRunner)
        MakeOwnRunner();
    if (KTSpyRunner* pRunner = GetRunner())
    {
        for (const auto& [root, nCount] : m_driveCounts)
            pRunner->AddSpy(root);
        for (const CString& folder : m_watchedFolders)
            pRunner->AddPoll(folder);
    }
}

void GAXExplorerTreeCtrl::MakeOwnRunner()
{
    m_pOwnRunner = std::make_unique<KTSpyRunner>(m_hWnd, WatchTypeFor(m_bIncludeFiles), WM_FOLDERSPYNOTIFY);
}

KTPidl::ChildFlags GAXExplorerTreeCtrl::ChildrenFlags() const
{
    return m_bIncludeFiles ? kFoldersAndFiles : kFolders;
}

// ---- Choosing the current directory

bool GAXExplorerTreeCtrl::SetCurrentDir(const CString& strPath)
{
    const std::unique_ptr<KTPidl> pItem = KTPidl::CreatePidl(strPath);
    return pItem && SetCurrentDir(pItem.get(), true);
}

bool GAXExplorerTreeCtrl::SetCurrentDirAsRoot(const CString& strDir, const CString& strRoot)
{
    std::unique_ptr<KTPidl> pDir = KTPidl::CreatePidl(strDir);
    std::unique_ptr<KTPidl> pRoot = KTPidl::CreatePidl(strRoot);
    if (!pDir || !pRoot)
        return false;
    // Both paths have been resolved by now, so a path that fails leaves the old root in force.
    m_pRoot = std::move(pRoot);
    return SetCurrentDir(pDir.get(), true);
}

bool GAXExplorerTreeCtrl::SetCurrentDirAsRoot(KTPidl* pDir, KTPidl* pRoot)
{
    if (!pDir || !pRoot)
        return false;
    // A clone is stored, so the caller keeps its own object.
    m_pRoot = pRoot->Clone();
    return SetCurrentDir(pDir, true);
}

bool GAXExplorerTreeCtrl::SetCurrentDir(const KTPidl* pItem, bool bSelect)
{
    if (!pItem)
        return false;
    const CString strRoot = m_pRoot ? m_pRoot->GetJoinedPath() : CString();
    const CString strTarget = Lower(pItem->GetJoinedPath());

    // The item and its ancestors, up to the root or the top of the namespace.
    std::vector<std::unique_ptr<KTPidl>> chain;
    chain.push_back(pItem->Clone());
    // If the root is not among the ancestors, the climb ends at the top of the namespace instead.
    while (!(m_pRoot && chain.back()->GetJoinedPath().CompareNoCase(strRoot) == 0))
    {
        std::unique_ptr<KTPidl> pParent = chain.back()->GetParentPidl();
        if (!pParent)
            break;
        chain.push_back(std::move(pParent));
    }

    HTREEITEM hTarget = nullptr;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level)
    {
        const CString strKey = Lower((*level)->GetJoinedPath());
        // The children of this level are already in place, and reading it again would insert them
        // twice.
        if (m_populated.contains(strKey))
            continue;
        const bool bLast = std::next(level) == chain.rend();
        // Taken before the object is moved into its row, where it lives on as the item data. If
        // the insertion fails the object is gone, but then the level is skipped before pLevel is
        // used.
        KTPidl* pLevel = level->get();
        HTREEITEM hItem = nullptr;
        if (const auto found = m_itemsByPath.find(strKey); found != m_itemsByPath.end())
            hItem = found->second;
        else
            hItem = InsertShellItem(std::move(*level), TVI_ROOT, TVI_LAST, true);
        if (!hItem)
            continue;
        // The selection below may open these upper levels while m_bBusy keeps OnExpanded out, so
        // their watch is added here. The last level gets its watch in OnExpanded, when it is
        // opened.
        if (m_bWatch && pLevel->IsFileSystemFolder() && !bLast)
            AddSpy(pLevel->GetParsePath());

        DeletePlaceholders(hItem);
        for (std::unique_ptr<KTPidl>& pChild : pLevel->GetAllChildren(ChildrenFlags(), m_bSortChildren))
        {
            const bool bChildren = pChild->MightHaveChildren(m_bIncludeFiles);
            InsertShellItem(std::move(pChild), hItem, TVI_LAST, bChildren);
        }
        if (strKey == strTarget)
            hTarget = hItem;
        m_populated.insert(strKey);
    }

    if (bSelect)
    {
        // The loop skips a target that was read before, so its row is looked up in the records.
        if (!hTarget)
            if (const auto found = m_itemsByPath.find(strTarget); found != m_itemsByPath.end())
                hTarget = found->second;
        // The flag keeps this selection from the parent window, and keeps the expansion handlers
        // from working on branches that the loop has just filled.
        m_bBusy = true;
        Select(hTarget, TVGN_CARET);
        m_bBusy = false;
    }
    return true;
}

// Takes the object over: on success the row owns it, on failure it is deleted with pItem. A
// success is also recorded by path, which is how SetCurrentDir finds the row for the next level.
HTREEITEM GAXExplorerTreeCtrl::InsertShellItem(std::unique_ptr<KTPidl> pItem, HTREEITEM hParent, HTREEITEM hAfter,
                                               bool bChildren)
{
    wchar_t szText[kTextBuffer] = L"";
    TVINSERTSTRUCTW insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hAfter;
    pItem->FillTreeItem(insert.item, szText, kTextBuffer);
    // Added to the bits that are already in the mask. The flag gives the row a button before a
    // single child has been read, so that the user can open it at all.
    insert.item.mask |= TVIF_CHILDREN;
    insert.item.cChildren = bChildren ? 1 : 0;
    const HTREEITEM hItem = InsertItem(&insert);
    if (!hItem)
        return nullptr;
    Record(Lower(pItem->GetJoinedPath()), hItem);
    pItem.release(); // the item's data now
    return hItem;
}

// ---- Records

void GAXExplorerTreeCtrl::Record(const CString& strKey, HTREEITEM hItem)
{
    // A newer item for the path replaces the older one's record.
    if (const auto found = m_itemsByPath.find(strKey); found != m_itemsByPath.end())
        m_pathsByItem.erase(found->second);
    // The item may also be on record under another path. With both old entries gone the two maps
    // stay each other's inverse, and a later Forget of a replaced item finds nothing, so it cannot
    // remove the newer item's record.
    Forget(hItem);
    m_itemsByPath[strKey] = hItem;
    m_pathsByItem[hItem] = strKey;
}

void GAXExplorerTreeCtrl::Forget(HTREEITEM hItem)
{
    const auto found = m_pathsByItem.find(hItem);
    if (found == m_pathsByItem.end())
        return;
    m_itemsByPath.erase(found->second);
    m_pathsByItem.erase(found);
}

bool GAXExplorerTreeCtrl::RecordedPath(HTREEITEM hItem, CString& strKey) const
{
    const auto found = m_pathsByItem.find(hItem);
    if (found == m_pathsByItem.end())
        return false;
    strKey = found->second;
    return true;
}

// ---- Items

void GAXExplorerTreeCtrl::SetHasChildren(HTREEITEM hItem, bool bChildren)
{
    TVITEMW item{};
    item.mask = TVIF_CHILDREN;
    item.hItem = hItem;
    // Changing the flag lays out the whole tree again in some common controls, so it is changed only when it differs.
    if (GetItem(&item) && (item.cChildren != 0) == bChildren)
        return;
    item.cChildren = bChildren ? 1 : 0;
    SetItem(&item);
}

void GAXExplorerTreeCtrl::DeletePlaceholders(HTREEITEM hItem)
{
    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        // Fetched before the deletion, after which hChild can no longer be asked for its sibling.
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        if (IsPlaceholder(hChild))
            DeleteItem(hChild);
        hChild = hNext;
    }
}

// Keeps a closed branch openable after its real children were deleted. DeletePlaceholders removes
// such rows when the branch opens.
void GAXExplorerTreeCtrl::AddDummy(HTREEITEM hItem)
{
    InsertItem(TVIF_TEXT, GetDummyName(), 0, 0, 0, 0, 0, hItem, TVI_SORT);
}

// Frees only this row's own object, so the children must have been destroyed before, as WipeBranch
// does. DeleteItem takes child rows along but would leave their objects behind.
void GAXExplorerTreeCtrl::DestroyTreeItem(HTREEITEM hItem)
{
    KTPidl* pItem = GetPidlFromTreeItem(hItem);
    // A drag over the item holds its shell object's drop target, which goes with the object.
    if (pItem && pItem == m_pDropItemPidl)
        ForgetDropTarget();
    Forget(hItem);
    // Cleared before the row goes, because handlers that run inside DeleteItem read the item data
    // and must find null there, not a deleted object.
    SetItemData(hItem, 0);
    delete pItem;
    DeleteItem(hItem);
}

KTPidl* GAXExplorerTreeCtrl::GetPidlFromTreeItem(HTREEITEM hItem) const
{
    return hItem ? reinterpret_cast<KTPidl*>(GetItemData(hItem)) : nullptr;
}

CString GAXExplorerTreeCtrl::GetFullPath(HTREEITEM hItem) const
{
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    return pItem ? pItem->GetDisplayPath() : CString();
}

CString GAXExplorerTreeCtrl::GetFullParsePath(HTREEITEM hItem) const
{
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    return pItem ? pItem->GetParsePath() : CString();
}

CString GAXExplorerTreeCtrl::GetFullJoinedPath(HTREEITEM hItem, int nMode) const
{
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    if (!pItem)
        return CString();
    CString strKey;
    // Mode 1 asks for the lower-case key under which the row is recorded; without a record, or in
    // another mode, the path comes from the shell object.
    if (nMode == 1 && RecordedPath(hItem, strKey))
        return strKey;
    return pItem->GetJoinedPath();
}

bool GAXExplorerTreeCtrl::IsSelectedItemExpanded() const
{
    const HTREEITEM hItem = GetSelectedItem();
    return hItem && (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED);
}

// ---- Branches

void GAXExplorerTreeCtrl::WipeBranch(const CString& strPath, HTREEITEM hItem)
{
    // Empties a branch but keeps the row itself. The row can be named by path, by item or by both:
    // with an empty path the key comes from the records, and with a path alone the item does.
    CString strKey = Lower(strPath);
    if (strPath.IsEmpty() && !RecordedPath(hItem, strKey))
        return;
    if (!hItem)
    {
        const auto found = m_itemsByPath.find(strKey);
        if (found == m_itemsByPath.end())
            return;
        hItem = found->second;
    }
    // With the mark gone, SetCurrentDir reads this level again the next time it is asked to.
    m_populated.erase(strKey);
    if (!m_itemsByPath.contains(strKey))
        return;
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    // The watch is released only while the children flag is set, which is why OnItemexpanding
    // clears that flag after the wipe and not before.
    if (m_bWatch && pItem && ItemHasChildren(hItem) && pItem->IsFileSystemFolder())
        RemoveSpy(pItem->GetParsePath());
    // Works depth first: a child is emptied, which frees the objects and watches below it, and is
    // then destroyed itself. Placeholders have nothing to wipe.
    while (const HTREEITEM hChild = GetChildItem(hItem))
    {
        if (!IsPlaceholder(hChild))
            WipeBranch(CString(), hChild);
        DestroyTreeItem(hChild);
    }
}

void GAXExplorerTreeCtrl::Refresh()
{
    m_bBusy = true;
    HTREEITEM hSelected = GetSelectedItem();
    bool bSelectionGone = false;
    // The new selection is chosen before the validation, which may destroy the selected row and
    // the rows above it. If C:\a\b is selected and C:\a has been deleted, the climb passes a and
    // stops at the drive. With no existing ancestor hSelected becomes null and the selection is
    // cleared.
    if (const KTPidl* pSelected = GetPidlFromTreeItem(hSelected); pSelected && !pSelected->Exists())
    {
        bSelectionGone = true;
        do
            hSelected = GetParentItem(hSelected);
        while (hSelected && !(GetPidlFromTreeItem(hSelected) && GetPidlFromTreeItem(hSelected)->Exists()));
    }
    ValidateBranch(GetRootItem());
    if (bSelectionGone)
        Select(hSelected, TVGN_CARET);
    m_bBusy = false;
}

void GAXExplorerTreeCtrl::ValidateBranch(HTREEITEM hItem)
{
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    if (!pItem)
        return;
    if (!pItem->Exists())
    {
        // Only the contents go here. The row itself is removed by its parent's comparison with the
        // listing, so a root stays.
        WipeBranch(CString(), hItem);
        return;
    }
    SetHasChildren(hItem, pItem->MightHaveChildren(m_bIncludeFiles));
    // For a closed row the right button is enough, as its children are read afresh when it opens.
    if (!(GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        return;

    // The fresh listing, by key; what is left of it after the matching is new.
    std::vector<std::unique_ptr<KTPidl>> fresh = pItem->GetAllChildren(ChildrenFlags(), false);
    std::unordered_map<CString, size_t, GAXExplorerTreeCtrl::PathHash> freshByKey;
    for (size_t i = 0; i < fresh.size(); ++i)
        freshByKey.emplace(Lower(fresh[i]->GetJoinedPath()), i);

    // A row that stays, with its object for the comparison. The list follows the order on the
    // screen, which the placing of new rows relies on.
    struct Present
    {
        HTREEITEM hItem;
        const KTPidl* pItem;
    };
    std::vector<Present> present;
    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        if (!IsPlaceholder(hChild))
        {
            CString strKey;
            const auto match = RecordedPath(hChild, strKey) ? freshByKey.find(strKey) : freshByKey.end();
            // A matched entry is reset, so it serves one row only, and whatever is not null after
            // this loop is new.
            if (match != freshByKey.end() && fresh[match->second])
            {
                fresh[match->second].reset();
                present.push_back({hChild, GetPidlFromTreeItem(hChild)});
            }
            else
            {
                WipeBranch(CString(), hChild);
                DestroyTreeItem(hChild);
            }
        }
        hChild = hNext;
    }

    // Each new child goes after the last present one that sorts before it, and is present for the next ones.
    for (std::unique_ptr<KTPidl>& pNew : fresh)
    {
        if (!pNew)
            continue;
        // Searches from the end, where a result of 1 means that the new child sorts after the
        // present one. With a and c present, b steps back over c and stops after a; a child that
        // sorts before them all goes first.
        auto after = present.end();
        while (after != present.begin() && KTPidl::ComparePidls(*pNew, *std::prev(after)->pItem) != 1)
            --after;
        const HTREEITEM hAfter = after == present.begin() ? TVI_FIRST : std::prev(after)->hItem;
        // The plain pointer survives the move because the new row owns the object, and it is used
        // only if the insertion succeeded.
        const KTPidl* pAdded = pNew.get();
        const bool bChildren = pNew->MightHaveChildren(m_bIncludeFiles);
        if (const HTREEITEM hAdded = InsertShellItem(std::move(pNew), hItem, hAfter, bChildren))
            present.insert(after, {hAdded, pAdded});
    }

    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        // A child that vanishes meanwhile wipes only its own branch; take the next one first.
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        ValidateBranch(hChild);
        hChild = hNext;
    }
}

BOOL GAXExplorerTreeCtrl::HasChildren(const CString& strPath)
{
    _wfinddata64i32_t entry{};
    const intptr_t hFind = ::_wfindfirst64i32(strPath + L"*.*", &entry);
    if (hFind == -1)
        return FALSE;
    BOOL bFound = FALSE;
    // The first entry came with the opening call, so it is tested before the next is asked for.
    // One entry that counts ends the search.
    do
        bFound = TestFile(&entry) && (m_bIncludeFiles || (entry.attrib & _A_SUBDIR));
    while (!bFound && ::_wfindnext64i32(hFind, &entry) == 0);
    ::_findclose(hFind);
    return bFound;
}

// ---- Watching

bool GAXExplorerTreeCtrl::GetDriveOrMachine(const CString& strPath, CString& strRoot) const
{
    strRoot.Empty();
    if (strPath.GetLength() >= 3 && strPath.Mid(1, 2) == L":\\")
    {
        strRoot = strPath.Left(3);
        return true;
    }
    if (strPath.Left(2) != L"\\\\")
        return false;
    const int nServerEnd = strPath.Find(L'\\', 2);
    if (nServerEnd < 0)
    {
        strRoot = strPath;
        return false;
    }
    const int nShareEnd = strPath.Find(L'\\', nServerEnd + 1);
    strRoot = nShareEnd < 0 ? strPath + L'\\' : strPath.Left(nShareEnd + 1);
    return true;
}

bool GAXExplorerTreeCtrl::AddSpy(const CString& strPath)
{
    CString strRoot;
    if (std::ranges::any_of(m_watchedFolders,
                            [&](const CString& folder) { return folder.CompareNoCase(strPath) == 0; }) ||
        !GetDriveOrMachine(strPath, strRoot))
        return false;
    // Recorded whether or not there is a runner, so that SetIncludeFiles can hand the folder to a
    // new one.
    m_watchedFolders.push_back(strPath);
    KTSpyRunner* pRunner = GetRunner();
    // Where a watch of the whole drive misses changes in deeper folders, the folder's own entries are looked at too.
    if (pRunner)
        pRunner->AddPoll(strPath);
    // The root serves as a map key, and paths that differ only in case must share one count.
    strRoot.MakeLower();
    if (const auto found = m_driveCounts.find(strRoot); found != m_driveCounts.end())
    {
        ++found->second;
        return true;
    }
    m_driveCounts[strRoot] = 1;
    return pRunner && pRunner->AddSpy(strRoot);
}

bool GAXExplorerTreeCtrl::RemoveSpy(const CString& strPath)
{
    const auto watched = std::ranges::find_if(
        m_watchedFolders, [&](const CString& folder) { return folder.CompareNoCase(strPath) == 0; });
    if (watched == m_watchedFolders.end())
        return false;
    m_watchedFolders.erase(watched);
    KTSpyRunner* pRunner = GetRunner();
    if (pRunner)
        pRunner->RetirePoll(strPath);
    CString strRoot;
    GetDriveOrMachine(strPath, strRoot);
    strRoot.MakeLower();
    const auto found = m_driveCounts.find(strRoot);
    if (found == m_driveCounts.end())
    {
        KT_VERIFY(!"A watched folder's root is not counted");
        return false;
    }
    if (--found->second > 0)
        return true;
    m_driveCounts.erase(found);
    return pRunner && pRunner->RetireSpy(strRoot);
}

void GAXExplorerTreeCtrl::InitDrives()
{
    KTSpyRunner* pRunner = GetRunner();
    if (!m_bWatch || !pRunner)
        return;
    // One character is held back from the call, so a zero remains at the end of the buffer. The
    // loop steps over each string and its zero, 3 + 1 characters for C:\, until it meets an empty
    // string.
    wchar_t szDrives[kDriveBuffer] = L"";
    if (!::GetLogicalDriveStringsW(kDriveBuffer - 1, szDrives))
        return;
    for (const wchar_t* pszDrive = szDrives; *pszDrive; pszDrive += ::lstrlenW(pszDrive) + 1)
        pRunner->AddSpy(pszDrive);
}

BOOL GAXExplorerTreeCtrl::OnDeviceChange(UINT nEventType, DWORD_PTR)
{
    // Posted as if a watcher had reported it, so that a change of drives takes the same delayed
    // way to Refresh as a change in a folder.
    if (nEventType == DBT_CONFIGCHANGED || nEventType == DBT_DEVICEARRIVAL || nEventType == DBT_DEVICEREMOVECOMPLETE)
        if (m_hWnd)
            PostMessage(WM_FOLDERSPYNOTIFY, 0, 0);
    return TRUE;
}

void GAXExplorerTreeCtrl::StartRefreshTimer()
{
    // Restarting the delay with each report joins a burst into one refresh: reports at 0, 400 and
    // 800 ms lead to one refresh at about 1800 ms.
    KillRefreshTimer();
    m_bRefreshTimer = SetTimer(kRefreshTimer, kRefreshDelay, nullptr) != 0;
}

void GAXExplorerTreeCtrl::KillRefreshTimer()
{
    if (m_bRefreshTimer)
        KillTimer(kRefreshTimer);
    m_bRefreshTimer = false;
}

// ---- Messages

int GAXExplorerTreeCtrl::OnCreate(CREATESTRUCT* pCreate)
{
    const int nResult = GAXDragDropTreeCtrl::OnCreate(pCreate);
    if (nResult == -1)
        return nResult;
    // Makes the base class report drags item by item, on which OnDragEnterItem and the handlers
    // around it depend.
    SetIsSplitToItems(true);
    if (m_bWatch && !m_pUserRunner)
        MakeOwnRunner();
    m_messages.SetListener(this);
    // The system broadcasts messages such as WM_DEVICECHANGE to top-level windows only, and a tree
    // is normally a child. This hidden window is there to hear them.
    if (!m_messages.m_hWnd)
        m_messages.CreateEx(0, AfxRegisterWndClass(0), L"", WS_OVERLAPPEDWINDOW & ~WS_VISIBLE, CRect(),
                            CWnd::GetDesktopWindow(), 0);
    return nResult;
}

void GAXExplorerTreeCtrl::OnShowWindow(BOOL bShow, UINT)
{
    if (bShow && s_pSystemImages && !m_bShown)
        SetImageList(s_pSystemImages, TVSIL_NORMAL);
    m_bShown = true;
    if (bShow && m_bRefreshPending)
    {
        m_bRefreshPending = false;
        Refresh();
    }
    Default();
}

LRESULT GAXExplorerTreeCtrl::OnMovementSpied(WPARAM, LPARAM)
{
    // A tree that cannot be seen puts the work off; OnShowWindow catches up on it.
    if (!IsWindowVisible())
        m_bRefreshPending = true;
    else
        StartRefreshTimer();
    return 0;
}

void GAXExplorerTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    // The base comes first, as it passes the message to the control and serves the expand timer.
    GAXDragDropTreeCtrl::OnTimer(nIDEvent);
    if (nIDEvent != kRefreshTimer)
        return;
    KillRefreshTimer();
    if (!m_pUserRunner && m_pOwnRunner)
    {
        std::set<CString> locations;
        m_pOwnRunner->GetLocations(locations, true);
    }
    Refresh();
}

void GAXExplorerTreeCtrl::OnDestroy()
{
    // The rows must go while the window still exists, since their objects can be reached only
    // through the item data. The selection is cleared first, or the control would move it from row
    // to row during the deletion, and the drop target is released before the shell object it comes
    // from.
    m_bBusy = true;
    Select(nullptr, TVGN_CARET);
    ForgetDropTarget();
    // SetCurrentDirAsRoot with another root adds a root item beside the first.
    while (const HTREEITEM hRoot = GetRootItem())
    {
        WipeBranch(CString(), hRoot);
        DestroyTreeItem(hRoot);
    }
    m_bBusy = false;
    KillRefreshTimer();
    m_messages.SetListener(nullptr);
    if (m_messages.m_hWnd)
        m_messages.DestroyWindow();
    GAXDragDropTreeCtrl::OnDestroy();
}

BOOL GAXExplorerTreeCtrl::OnSelChanging(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // TRUE keeps the notification from the parent window. It does not stop the selection, which
    // *pResult has allowed.
    return m_bBusy;
}

BOOL GAXExplorerTreeCtrl::OnSelChanged(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bBusy)
        return TRUE;
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEWW*>(pHeader)->itemNew.hItem;
    // The button may rest on MightHaveChildren only, so a closed row is asked with HasChildren
    // when it is selected, and its button is corrected.
    if (const KTPidl* pItem = GetPidlFromTreeItem(hItem);
        pItem && !(GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        SetHasChildren(hItem, pItem->HasChildren(ChildrenFlags()));
    return FALSE;
}

void GAXExplorerTreeCtrl::OnItemexpanding(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<NMTREEVIEWW*>(pHeader);
    const HTREEITEM hItem = pTree->itemNew.hItem;
    if (m_bBusy || (pTree->action & kExpandActions) != TVE_EXPAND)
        return;
    const CWaitCursor wait;
    // SetCurrentDir removes placeholders too, but not on a level that it skips as already read.
    DeletePlaceholders(hItem);
    if (const KTPidl* pItem = GetPidlFromTreeItem(hItem))
        SetCurrentDir(pItem, false);
    // The folder has turned out empty. The wipe removes its read mark, so a later attempt looks
    // again; a root keeps its button all the same.
    if (!GetChildItem(hItem))
    {
        WipeBranch(CString(), hItem);
        if (GetParentItem(hItem))
            SetHasChildren(hItem, false);
    }
}

void GAXExplorerTreeCtrl::OnExpanded(NMHDR* pHeader, LRESULT* pResult)
{
    *pResult = 0;
    const auto* pTree = reinterpret_cast<NMTREEVIEWW*>(pHeader);
    const HTREEITEM hItem = pTree->itemNew.hItem;
    if (m_bBusy)
        return;
    // A closed branch is thrown away, so that opening it reads the folder afresh. The dummy row
    // keeps it openable until then.
    if ((pTree->action & kExpandActions) == TVE_COLLAPSE)
    {
        WipeBranch(CString(), hItem);
        AddDummy(hItem);
    }
    else if (const KTPidl* pItem = GetPidlFromTreeItem(hItem); m_bWatch && pItem && pItem->IsFileSystemFolder())
        AddSpy(pItem->GetParsePath());
}

// ---- Drag and drop, with the shell

void GAXExplorerTreeCtrl::ForgetDropTarget()
{
    // The drop target is borrowed from the shell object and is released through it, and the two
    // fields are cleared together so that neither outlives the other.
    if (m_pDropItemPidl)
        m_pDropItemPidl->ReleaseDropTarget();
    m_pDropItemPidl = nullptr;
    m_pDropItemTarget = nullptr;
}

HRESULT GAXExplorerTreeCtrl::OnDragEnterItem(HTREEITEM hItem, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                                             DWORD* pdwEffect)
{
    KTPidl* pItem = GetPidlFromTreeItem(hItem);
    if (!pItem)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    ForgetDropTarget();
    m_pDropItemPidl = pItem;
    m_pDropItemTarget = pItem->GetDropTarget(m_hWnd);
    if (!m_pDropItemTarget)
        return S_OK;
    return m_pDropItemTarget->DragEnter(pDataObject, grfKeyState, pt, pdwEffect);
}

HRESULT GAXExplorerTreeCtrl::OnDragOverItem(HTREEITEM, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!m_pDropItemTarget)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    return m_pDropItemTarget->DragOver(grfKeyState, pt, pdwEffect);
}

HRESULT GAXExplorerTreeCtrl::OnDragLeaveItem(HTREEITEM)
{
    // A shell target that has seen DragEnter must hear of the end of the drag before it is
    // released.
    if (m_pDropItemTarget)
        m_pDropItemTarget->DragLeave();
    ForgetDropTarget();
    return S_OK;
}

DWORD GAXExplorerTreeCtrl::GetDropEffect(HTREEITEM, COleDataObject*, DWORD)
{
    // The base class accepts only items of this same tree; here drops from elsewhere are welcome
    // too, and the shell's target settles the effect.
    return DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
}

HRESULT GAXExplorerTreeCtrl::OnDataDropped(HTREEITEM, IDataObject* pDataObject, DWORD grfKeyState, POINTL pt,
                                           DWORD* pdwEffect)
{
    // The target was set up by OnDragEnterItem for the current item, so a drop where none was
    // obtained has no effect.
    if (!m_pDropItemTarget)
    {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    const HRESULT hr = m_pDropItemTarget->Drop(pDataObject, grfKeyState, pt, pdwEffect);
    // The next drag asks afresh; by then a refresh may have deleted this shell object.
    ForgetDropTarget();
    return hr;
}

bool GAXExplorerTreeCtrl::ConstructDataSource(COleDataSource* pSource, HTREEITEM hItem)
{
    const KTPidl* pItem = GetPidlFromTreeItem(hItem);
    if (!pItem || !pSource)
        return false;
    // DragItem stops if this method returns false, so the file drop is made even when the row's
    // own data object replaces it afterwards.
    const HGLOBAL hDrop = MakeFileDrop(pItem->GetParsePath());
    if (!hDrop)
        return false;
    // From here on the data source owns the block.
    pSource->CacheGlobalData(CF_HDROP, hDrop);
    return true;
}

IDataObject* GAXExplorerTreeCtrl::GetDataObject(HTREEITEM hItem)
{
    KTPidl* pItem = GetPidlFromTreeItem(hItem);
    return pItem ? pItem->GetDataObject(m_hWnd) : nullptr;
}

BOOL GAXExplorerTreeCtrl::SoftExpand(HTREEITEM hItem)
{
    // Resetting would delete the children of a folder that was read but is closed, behind the records' back.
    WipeBranch(CString(), hItem);
    // The wipe has left the row without children, and the control does not open a row whose flag
    // is not set.
    SetHasChildren(hItem, true);
    Expand(hItem, TVE_COLLAPSE | TVE_COLLAPSERESET);
    // Some common controls keep the opened-once mark of a closed item through the reset, and would then open it
    // without asking for its children.
    SetItemState(hItem, 0, TVIS_EXPANDEDONCE);
    return Expand(hItem, TVE_EXPAND);
}

// ---- For derived classes

void GAXExplorerTreeCtrl::GetDriveImageIndices(const CString& strRoot, int* pnImage, int* pnSelectedImage)
{
    int nImage = kNoImage;
    switch (::GetDriveTypeW(strRoot))
    {
    case DRIVE_REMOVABLE:
        nImage = kRemovableDriveImage;
        break;
    case DRIVE_FIXED:
        nImage = kFixedDriveImage;
        break;
    case DRIVE_REMOTE:
        nImage = kRemoteDriveImage;
        break;
    case DRIVE_CDROM:
        nImage = kCdRomDriveImage;
        break;
    case DRIVE_RAMDISK:
        nImage = kRamDiskImage;
        break;
    default:
        // Neither result is written in this case, so the caller should give both a value
        // beforehand.
        KT_VERIFY(!"A drive of an unknown kind");
        return;
    }
    *pnImage = nImage;
    *pnSelectedImage = nImage;
}

bool GAXExplorerTreeCtrl::TestFile(_wfinddata64i32_t* pEntry)
{
    const CString name = pEntry->name;
    // Hidden and system entries do not count here, although the shell listings ask for hidden ones
    // through kFolders.
    return name != L"." && name != L".." && !(pEntry->attrib & (_A_HIDDEN | _A_SYSTEM));
}

void GAXExplorerTreeCtrl::GetFileImageIndices(_finddata64i32_t* pEntry, int* pnImage, int* pnSelectedImage)
{
    if (!pEntry)
    {
        *pnImage = *pnSelectedImage = kNoImage;
        return;
    }
    const bool bFolder = (pEntry->attrib & _A_SUBDIR) != 0;
    *pnImage = bFolder ? kFolderImage : kFileImage;
    *pnSelectedImage = bFolder ? kOpenFolderImage : kSelectedFileImage;
}

// Grants the wanted effect if it is allowed in full, and otherwise looks for a substitute: copy
// and move stand in for each other, and after that link for either. Copy wanted with move and link
// allowed gives move. Copy and move wanted together with only copy allowed gives none, because
// substitutes apply to a single effect.
DWORD GAXExplorerTreeCtrl::FilterDropEffect(DWORD dwWanted, DWORD dwAllowed) const
{
    if (dwWanted && (dwWanted & dwAllowed) == dwWanted)
        return dwWanted;
    if (dwWanted == DROPEFFECT_COPY && (dwAllowed & DROPEFFECT_MOVE))
        return DROPEFFECT_MOVE;
    if (dwWanted == DROPEFFECT_MOVE && (dwAllowed & DROPEFFECT_COPY))
        return DROPEFFECT_COPY;
    if ((dwWanted == DROPEFFECT_COPY || dwWanted == DROPEFFECT_MOVE) && (dwAllowed & DROPEFFECT_LINK))
        return DROPEFFECT_LINK;
    return DROPEFFECT_NONE;
}
