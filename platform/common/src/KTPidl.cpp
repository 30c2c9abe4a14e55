#include <OrvelCommon/KTPidl.h>

#include <OrvelCommon/KTComScope.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr LPCWSTR kInternetShortcutExtension = L".url";
constexpr LPCWSTR kInternetShortcutSection = L"InternetShortcut";
constexpr LPCWSTR kInternetShortcutKey = L"URL";
/// Longer addresses exist, but not in shortcuts that people make.
constexpr DWORD kMaxAddress = 2048;

template <class Interface>
void Release(Interface*& pInterface)
{
    if (pInterface)
        pInterface->Release();
    pInterface = nullptr;
}

/// A drive path or a network path, as against the parsing name of a virtual item.
bool IsFileSystemPath(const CString& strPath)
{
    return ::PathIsUNCW(strPath) || (strPath.GetLength() >= 3 && strPath[1] == L':' && strPath[2] == L'\\');
}

CString TextOf(STRRET& strret, LPCITEMIDLIST pidlChild)
{
    wchar_t szText[MAX_PATH] = L"";
    return SUCCEEDED(::StrRetToBufW(&strret, pidlChild, szText, MAX_PATH)) ? CString(szText) : CString();
}
} // namespace

KTPidl::KTPidl(LPITEMIDLIST pidl) : m_pidl(pidl) {}

KTPidl::KTPidl(const KTPidl& other)
    : m_pidl(other.m_pidl ? ::ILClone(other.m_pidl) : nullptr), m_strJoined(other.m_strJoined),
      m_bJoinedKnown(other.m_bJoinedKnown && m_pidl), m_pListedIn(m_pidl ? other.m_pListedIn : nullptr)
{
    if (m_pListedIn)
        m_pListedIn->AddRef();
}

KTPidl& KTPidl::operator=(const KTPidl& other)
{
    if (this != &other)
    {
        LPITEMIDLIST pidl = other.m_pidl ? ::ILClone(other.m_pidl) : nullptr;
        ::ILFree(m_pidl);
        m_pidl = pidl;
        m_strJoined = other.m_strJoined;
        m_bJoinedKnown = other.m_bJoinedKnown && m_pidl;
        if (other.m_pListedIn && m_pidl)
            other.m_pListedIn->AddRef();
        Release(m_pListedIn);
        m_pListedIn = m_pidl ? other.m_pListedIn : nullptr;
        ReleaseDropTarget();
        Release(m_pDataObject);
    }
    return *this;
}

KTPidl::~KTPidl()
{
    Release(m_pListedIn);
    ReleaseDropTarget();
    Release(m_pDataObject);
    ::ILFree(m_pidl);
}

std::unique_ptr<KTPidl> KTPidl::CreatePidl(const CString& strPath)
{
    LPITEMIDLIST pidl = nullptr;
    if (FAILED(::SHParseDisplayName(strPath, nullptr, &pidl, 0, nullptr)) || !pidl)
        return nullptr;
    return std::make_unique<KTPidl>(pidl);
}

// ---- Family

std::unique_ptr<KTPidl> KTPidl::GetParentPidl() const
{
    if (!m_pidl || m_pidl->mkid.cb == 0)
        return nullptr;
    LPITEMIDLIST pidl = ::ILClone(m_pidl);
    if (!pidl)
        return nullptr;
    ::ILRemoveLastID(pidl);
    return std::make_unique<KTPidl>(pidl);
}

bool KTPidl::Exists() const
{
    if (!m_pidl)
        return false;
    if (m_pidl->mkid.cb == 0)
        return true;
    if (m_pListedIn)
    {
        // The folder that listed the item names its path at once.
        const CString strPath = GetParsePath();
        if (IsFileSystemPath(strPath))
            return ::GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
    }
    wchar_t szPath[MAX_PATH] = L"";
    if (::SHGetPathFromIDListW(m_pidl, szPath) && szPath[0])
        return ::GetFileAttributesW(szPath) != INVALID_FILE_ATTRIBUTES;
    const CString strParse = GetParsePath();
    LPITEMIDLIST pidl = nullptr;
    const bool bParsed = !strParse.IsEmpty() && SUCCEEDED(::SHParseDisplayName(strParse, nullptr, &pidl, 0, nullptr));
    ::ILFree(pidl);
    return bParsed;
}

int KTPidl::ComparePidls(const KTPidl& first, const KTPidl& second)
{
    const auto signOf = [](int n) { return n > 0 ? 1 : (n < 0 ? -1 : 0); };
    const auto pFirstParent = first.GetParentPidl();
    const auto pSecondParent = second.GetParentPidl();
    if (pFirstParent && pSecondParent && ::ILIsEqual(pFirstParent->m_pidl, pSecondParent->m_pidl))
    {
        const InParent a = first.BindToParent();
        const InParent b = second.BindToParent();
        if (a.pFolder)
        {
            const HRESULT hr = a.pFolder->CompareIDs(0, a.pidlChild, b.pidlChild);
            if (SUCCEEDED(hr))
                return signOf(static_cast<short>(HRESULT_CODE(hr)));
        }
    }
    return signOf(first.GetJoinedPath().CompareNoCase(second.GetJoinedPath()));
}

// ---- Binding

KTPidl::InParent::InParent(InParent&& other) noexcept
    : pFolder(std::exchange(other.pFolder, nullptr)), pidlChild(std::exchange(other.pidlChild, nullptr))
{
}

KTPidl::InParent::~InParent()
{
    Release(pFolder);
}

KTPidl::InParent KTPidl::BindToParent() const
{
    InParent parent;
    if (m_pListedIn && m_pidl && m_pidl->mkid.cb)
    {
        m_pListedIn->AddRef();
        parent.pFolder = m_pListedIn;
        parent.pidlChild = ::ILFindLastID(m_pidl);
        return parent;
    }
    if (!m_pidl || FAILED(::SHBindToParent(m_pidl, IID_IShellFolder, reinterpret_cast<void**>(&parent.pFolder),
                                           &parent.pidlChild)))
    {
        Release(parent.pFolder);
        parent.pidlChild = nullptr;
    }
    return parent;
}

IShellFolder* KTPidl::BindToFolder() const
{
    if (!m_pidl)
        return nullptr;
    IShellFolder* pDesktop = nullptr;
    if (FAILED(::SHGetDesktopFolder(&pDesktop)))
        return nullptr;
    IShellFolder* pFolder = nullptr;
    // The desktop, the top of the namespace, has an empty list.
    if (m_pidl->mkid.cb == 0)
        std::swap(pFolder, pDesktop);
    else if (FAILED(pDesktop->BindToObject(m_pidl, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&pFolder))))
        pFolder = nullptr;
    Release(pDesktop);
    return pFolder;
}

ULONG KTPidl::GetAttributes(ULONG mask) const
{
    const InParent parent = BindToParent();
    ULONG attributes = mask;
    LPCITEMIDLIST pidlChild = parent.pidlChild;
    if (!parent.pFolder || FAILED(parent.pFolder->GetAttributesOf(1, &pidlChild, &attributes)))
        return 0;
    return attributes & mask;
}

// ---- Children

std::vector<std::unique_ptr<KTPidl>> KTPidl::GetAllChildren(ChildFlags flags, bool bSorted) const
{
    std::vector<std::unique_ptr<KTPidl>> children;
    IShellFolder* pFolder = BindToFolder();
    if (!pFolder)
        return children;

    std::vector<LPITEMIDLIST> relative;
    IEnumIDList* pList = nullptr;
    // S_FALSE says that the folder lists nothing, and gives no enumerator.
    if (pFolder->EnumObjects(nullptr, flags, &pList) == S_OK && pList)
    {
        LPITEMIDLIST pidlChild = nullptr;
        while (pList->Next(1, &pidlChild, nullptr) == S_OK)
            relative.push_back(pidlChild);
        Release(pList);
    }
    if (bSorted)
    {
        std::ranges::stable_sort(relative, [pFolder](LPCITEMIDLIST a, LPCITEMIDLIST b) {
            return static_cast<short>(HRESULT_CODE(pFolder->CompareIDs(0, a, b))) < 0;
        });
    }
    // Each child's joined path is this folder's and its own name here, which the bound folder gives cheaply.
    const CString strPrefix = GetJoinedPath().IsEmpty() ? CString() : GetJoinedPath() + L'\\';
    for (LPITEMIDLIST pidlChild : relative)
    {
        if (LPITEMIDLIST pidl = ::ILCombine(m_pidl, pidlChild))
        {
            auto pChild = std::make_unique<KTPidl>(pidl);
            pFolder->AddRef();
            pChild->m_pListedIn = pFolder;
            STRRET name{};
            if (SUCCEEDED(pFolder->GetDisplayNameOf(pidlChild, SHGDN_INFOLDER | SHGDN_FORPARSING, &name)))
            {
                pChild->m_strJoined = strPrefix + TextOf(name, pidlChild);
                pChild->m_bJoinedKnown = true;
            }
            children.push_back(std::move(pChild));
        }
        ::ILFree(pidlChild);
    }
    Release(pFolder);
    return children;
}

bool KTPidl::HasChildren(ChildFlags flags) const
{
    if (!(GetAttributes(SFGAO_FOLDER) & SFGAO_FOLDER))
        return false;
    IShellFolder* pFolder = BindToFolder();
    if (!pFolder)
        return false;
    bool bAny = false;
    IEnumIDList* pList = nullptr;
    if (pFolder->EnumObjects(nullptr, flags, &pList) == S_OK && pList)
    {
        LPITEMIDLIST pidlChild = nullptr;
        bAny = pList->Next(1, &pidlChild, nullptr) == S_OK;
        ::ILFree(pidlChild);
        Release(pList);
    }
    Release(pFolder);
    return bAny;
}

bool KTPidl::MightHaveChildren(bool bIncludeFiles) const
{
    if (m_pidl && m_pidl->mkid.cb == 0)
        return true;
    const ULONG mask = bIncludeFiles ? SFGAO_FOLDER : SFGAO_HASSUBFOLDER;
    return (GetAttributes(mask) & mask) != 0;
}

bool KTPidl::IsFileSystemFolder() const
{
    constexpr ULONG kMask = SFGAO_FOLDER | SFGAO_FILESYSTEM;
    return GetAttributes(kMask) == kMask;
}

// ---- Names and images

CString KTPidl::JoinNames(SHGDNF flags) const
{
    CString strJoined;
    if (!m_pidl)
        return strJoined;
    std::vector<CString> names;
    for (auto pLevel = std::make_unique<KTPidl>(*this); pLevel && pLevel->m_pidl->mkid.cb;
         pLevel = pLevel->GetParentPidl())
    {
        const InParent parent = pLevel->BindToParent();
        STRRET name{};
        if (!parent.pFolder || FAILED(parent.pFolder->GetDisplayNameOf(parent.pidlChild, flags, &name)))
            names.emplace_back();
        else
            names.push_back(TextOf(name, parent.pidlChild));
    }
    for (auto it = names.rbegin(); it != names.rend(); ++it)
    {
        if (!strJoined.IsEmpty())
            strJoined += L'\\';
        strJoined += *it;
    }
    return strJoined;
}

CString KTPidl::GetDisplayPath() const
{
    return JoinNames(SHGDN_INFOLDER);
}

CString KTPidl::GetJoinedPath() const
{
    if (!m_bJoinedKnown && m_pidl)
    {
        m_strJoined = JoinNames(SHGDN_INFOLDER | SHGDN_FORPARSING);
        m_bJoinedKnown = true;
    }
    return m_strJoined;
}

CString KTPidl::GetTopPath() const
{
    const InParent parent = BindToParent();
    STRRET name{};
    if (!parent.pFolder || FAILED(parent.pFolder->GetDisplayNameOf(parent.pidlChild, SHGDN_INFOLDER, &name)))
        return CString();
    return TextOf(name, parent.pidlChild);
}

CString KTPidl::GetParsePath() const
{
    const InParent parent = BindToParent();
    STRRET name{};
    if (!parent.pFolder || FAILED(parent.pFolder->GetDisplayNameOf(parent.pidlChild, SHGDN_FORPARSING, &name)))
        return CString();
    return TextOf(name, parent.pidlChild);
}

void KTPidl::GetImageIndices(int& nNormal, int& nSelected) const
{
    const auto indexOf = [this](UINT nFlags) {
        SHFILEINFOW info{};
        constexpr UINT kCommon = SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
        return m_pidl && ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(m_pidl), 0, &info, sizeof(info), kCommon | nFlags)
                   ? info.iIcon
                   : -1;
    };
    nNormal = indexOf(0);
    nSelected = indexOf(SHGFI_OPENICON);
}

void KTPidl::FillTreeItem(TVITEMW& item, LPWSTR pszText, int cchText)
{
    item.mask |= TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    if (pszText && cchText > 0)
        ::lstrcpynW(pszText, GetTopPath(), cchText);
    item.pszText = pszText;
    item.cchTextMax = cchText;
    GetImageIndices(item.iImage, item.iSelectedImage);
    item.lParam = reinterpret_cast<LPARAM>(this);
}

// ---- Drag and drop

void* KTPidl::GetUIObject(HWND hWnd, REFIID riid) const
{
    void* pObject = nullptr;
    if (m_pidl && m_pidl->mkid.cb == 0)
    {
        IShellFolder* pDesktop = nullptr;
        if (SUCCEEDED(::SHGetDesktopFolder(&pDesktop)) && FAILED(pDesktop->CreateViewObject(hWnd, riid, &pObject)))
            pObject = nullptr;
        Release(pDesktop);
        return pObject;
    }
    const InParent parent = BindToParent();
    LPCITEMIDLIST pidlChild = parent.pidlChild;
    if (!parent.pFolder || FAILED(parent.pFolder->GetUIObjectOf(hWnd, 1, &pidlChild, riid, nullptr, &pObject)))
        return nullptr;
    return pObject;
}

IDropTarget* KTPidl::GetDropTarget(HWND hWnd)
{
    ReleaseDropTarget();
    m_pDropTarget = static_cast<IDropTarget*>(GetUIObject(hWnd, IID_IDropTarget));
    return m_pDropTarget;
}

void KTPidl::ReleaseDropTarget()
{
    Release(m_pDropTarget);
}

IDataObject* KTPidl::GetDataObject(HWND hWnd)
{
    Release(m_pDataObject);
    m_pDataObject = static_cast<IDataObject*>(GetUIObject(hWnd, IID_IDataObject));
    return m_pDataObject;
}

// ---- Links

bool KTPidl::IsInternetShortcut() const
{
    const CString strPath = GetParsePath();
    return !strPath.IsEmpty() && ::StrCmpIW(::PathFindExtensionW(strPath), kInternetShortcutExtension) == 0;
}

bool KTPidl::IsLink() const
{
    return (GetAttributes(SFGAO_LINK) & SFGAO_LINK) || IsInternetShortcut();
}

CString KTPidl::GetLinkTarget() const
{
    if (IsInternetShortcut())
        return GetInternetShortcutTarget();
    return IsLink() ? GetShellLinkTarget() : CString();
}

CString KTPidl::GetInternetShortcutTarget() const
{
    // An Internet shortcut is a profile file.
    wchar_t szAddress[kMaxAddress] = L"";
    ::GetPrivateProfileStringW(kInternetShortcutSection, kInternetShortcutKey, L"", szAddress, kMaxAddress,
                               GetParsePath());
    return szAddress;
}

CString KTPidl::GetShellLinkTarget() const
{
    const KTComScope com;
    IShellLinkW* pLink = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&pLink))))
        return CString();

    CString strTarget;
    IPersistFile* pFile = nullptr;
    if (SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile))) &&
        SUCCEEDED(pFile->Load(GetParsePath(), STGM_READ)))
    {
        wchar_t szPath[MAX_PATH] = L"";
        LPITEMIDLIST pidlTarget = nullptr;
        if (SUCCEEDED(pLink->GetPath(szPath, MAX_PATH, nullptr, SLGP_RAWPATH)) && szPath[0])
            strTarget = szPath;
        else if (SUCCEEDED(pLink->GetIDList(&pidlTarget)) && pidlTarget)
            strTarget = KTPidl(pidlTarget).GetParsePath();
    }
    Release(pFile);
    Release(pLink);
    return strTarget;
}
