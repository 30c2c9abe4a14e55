#pragma once

#include <OrvelCommon/Base.h>

#include <OrvelFramework/String.h>

#include <commctrl.h>
#include <oleidl.h>
#include <shlobj.h>

#include <memory>
#include <vector>

/// One item of the shell's namespace (a file, a folder, a drive, a virtual folder), held by its absolute item list.
/// Copies are deep, so each object owns its list. The shell objects that it hands out for drag and drop stay its own.
///
///     KTPidl favourites(pidl);   // from SHGetSpecialFolderLocation, now the object's
///     for (const auto& pChild : favourites.GetAllChildren(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, true))
///         if (pChild->IsLink())
///             Open(pChild->GetLinkTarget());
class ORVELCOMMON_API KTPidl
{
public:
    /// The children that a folder lists, by the shell's own flags.
    using ChildFlags = SHCONTF;

    /// Takes ownership of an absolute item list, which was allocated by the shell (CoTaskMemAlloc).
    explicit KTPidl(LPITEMIDLIST pidl);
    KTPidl(const KTPidl& other);
    KTPidl& operator=(const KTPidl& other);
    ~KTPidl();

    /// The item of a file-system path, or null when the shell knows no such item.
    static std::unique_ptr<KTPidl> CreatePidl(const CString& strPath);

    /// The absolute item list; it stays the object's.
    LPCITEMIDLIST GetPidl() const { return m_pidl; }

    std::unique_ptr<KTPidl> Clone() const { return std::make_unique<KTPidl>(*this); }
    /// The folder that holds the item; null for the top of the namespace.
    std::unique_ptr<KTPidl> GetParentPidl() const;
    /// Whether the item is still there: a file or folder on disk, or a virtual item that the shell still parses.
    bool Exists() const;
    /// 1 when the first item sorts after the second, -1 before, 0 when they are one item. Items of one folder sort as
    /// the shell sorts them; others by their joined paths.
    static int ComparePidls(const KTPidl& first, const KTPidl& second);

    /// The items that the folder lists, in the shell's order when `bSorted` (folders first, then by name), else in
    /// the order of the listing. Empty for an item that is no folder.
    std::vector<std::unique_ptr<KTPidl>> GetAllChildren(ChildFlags flags, bool bSorted) const;
    /// Whether the folder lists at least one item. False for an item that is no folder.
    bool HasChildren(ChildFlags flags) const;
    /// What the shell says without listing the folder: whether it holds sub-folders, or with files whether it is a
    /// folder at all. Cheap, and may be wrong in the hopeful direction.
    bool MightHaveChildren(bool bIncludeFiles) const;
    /// A folder of the file system, as against a file or a virtual folder.
    bool IsFileSystemFolder() const;

    /// The name that the shell shows for the item in its folder: "Tides" for "C:\...\Tides.url".
    CString GetTopPath() const;
    /// The file-system path, or the shell's parsing name of a virtual item.
    CString GetParsePath() const;
    /// The names that the shell shows for each level from the top down, joined by backslashes: "Computer\Data (D:)".
    CString GetDisplayPath() const;
    /// The parsing names of each level from the top down, joined by backslashes. Two objects are one item exactly when
    /// their joined paths are equal without regard to case; the top of the namespace has an empty one.
    CString GetJoinedPath() const;

    /// The item's small icons in the system image list, drawn normally and while the item is open or selected; -1 for
    /// one that the shell does not give.
    void GetImageIndices(int& nNormal, int& nSelected) const;

    /// Fills a tree item for this object: its name (in the buffer, cut to fit), its icons in the system image list,
    /// and the object itself as the item's data.
    void FillTreeItem(TVITEMW& item, LPWSTR pszText, int cchText);

    /// The shell's drop target of the item, for drops into the window; null where the item takes no drops. It stays
    /// the object's until ReleaseDropTarget, a further call, or the object's end.
    IDropTarget* GetDropTarget(HWND hWnd);
    void ReleaseDropTarget();
    /// The shell's data object of the item, what a drag of it out of the window carries; null when the shell gives
    /// none. It stays the object's until a further call or the object's end; take a reference to keep it longer.
    IDataObject* GetDataObject(HWND hWnd);

    /// A shell link (.lnk) or an Internet shortcut (.url).
    bool IsLink() const;
    /// What a link leads to: the path of a shell link (or the name of its target where it has no path), or the address
    /// of an Internet shortcut. Empty for any other item and for a link that cannot be read.
    CString GetLinkTarget() const;

private:
    /// The item's folder and its list relative to it. Both null when the shell cannot bind.
    struct InParent
    {
        InParent() = default;
        InParent(InParent&& other) noexcept;
        InParent& operator=(InParent&&) = delete;
        ~InParent();

        IShellFolder* pFolder = nullptr;
        LPCITEMIDLIST pidlChild = nullptr;
    };

    InParent BindToParent() const;
    /// Each level's name in its folder, from the top down, joined by backslashes.
    CString JoinNames(SHGDNF flags) const;
    /// The item as a folder, or null. The caller releases it.
    IShellFolder* BindToFolder() const;
    ULONG GetAttributes(ULONG mask) const;
    /// One of the item's shell interfaces, from its folder (the desktop's own view for the top of the namespace).
    void* GetUIObject(HWND hWnd, REFIID riid) const;
    bool IsInternetShortcut() const;
    CString GetShellLinkTarget() const;
    CString GetInternetShortcutTarget() const;

    LPITEMIDLIST m_pidl;
    /// Joining the names binds every level, so the result is kept; the list, and so the path, never changes.
    mutable CString m_strJoined;
    mutable bool m_bJoinedKnown = false;
    /// The folder that listed the item, kept so that asking about the item needs no new binding: some shells read the
    /// whole folder for each one. Null for an item that was not listed.
    IShellFolder* m_pListedIn = nullptr;
    IDropTarget* m_pDropTarget = nullptr;
    IDataObject* m_pDataObject = nullptr;
};
