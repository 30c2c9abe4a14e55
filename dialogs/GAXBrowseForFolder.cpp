#include <OrvelUI/dialogs/GAXBrowseForFolder.h>

#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Exception.h>

#include <algorithm>
#include <cwchar>

namespace
{
/// What SaveUserState writes for a browser that has neither restored nor chosen anything.
constexpr int kNeverStored = -2;
constexpr int kNothingStored = -1;

CString PathOf(LPCITEMIDLIST pItem)
{
    wchar_t szPath[MAX_PATH]{};
    return pItem && ::SHGetPathFromIDListW(pItem, szPath) ? CString(szPath) : CString();
}

CString WithBackslash(CString path)
{
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'\\')
        path += L'\\';
    return path;
}
} // namespace

GAXBrowseForFolder::GAXBrowseForFolder(HWND hOwner, LPCITEMIDLIST pRoot, UINT nIDTitle)
{
    Clear(hOwner, pRoot);
    SetTitle(nIDTitle);
}

GAXBrowseForFolder::GAXBrowseForFolder(HWND hOwner, LPCITEMIDLIST pRoot, LPCWSTR pszTitle)
{
    Clear(hOwner, pRoot);
    SetTitle(pszTitle);
}

GAXBrowseForFolder::GAXBrowseForFolder(GAXBrowseForFolder& other)
{
    CopySettings(other);
}

GAXBrowseForFolder& GAXBrowseForFolder::operator=(GAXBrowseForFolder& other)
{
    if (&other != this)
        CopySettings(other);
    return *this;
}

void GAXBrowseForFolder::Clear(HWND hOwner, LPCITEMIDLIST pRoot)
{
    m_browse = {};
    m_browse.hwndOwner = hOwner;
    m_browse.pidlRoot = pRoot;
    std::fill(std::begin(m_szPath), std::end(m_szPath), L'\0');
    PointAtOwnBuffers();
}

void GAXBrowseForFolder::CopySettings(GAXBrowseForFolder& other)
{
    m_pTitle = std::move(other.m_pTitle);
    // The source's parameters must not point at the buffer that it gave away.
    other.m_browse.lpszTitle = nullptr;
    m_browse = other.m_browse;
    std::copy(std::begin(other.m_szPath), std::end(other.m_szPath), std::begin(m_szPath));
    m_strSelected = other.m_strSelected;
    m_strInitialPath = other.m_strInitialPath;
    m_pInitialItem = other.m_pInitialItem;
    m_hDialog = other.m_hDialog;
    m_nStored = other.m_nStored;
    PointAtOwnBuffers();
}

void GAXBrowseForFolder::PointAtOwnBuffers()
{
    m_browse.pszDisplayName = m_szPath;
    m_browse.lpszTitle = m_pTitle.get();
    m_browse.lpfn = BrowseCallbackProc;
    m_browse.lParam = reinterpret_cast<LPARAM>(this);
}

void GAXBrowseForFolder::SetOwner(HWND hOwner)
{
    if (!m_hDialog)
        m_browse.hwndOwner = hOwner;
}

void GAXBrowseForFolder::SetRoot(LPCITEMIDLIST pRoot)
{
    if (!m_hDialog)
        m_browse.pidlRoot = pRoot;
}

void GAXBrowseForFolder::SetFlags(UINT nFlags)
{
    if (!m_hDialog)
        m_browse.ulFlags = nFlags;
}

void GAXBrowseForFolder::SetTitle(LPCWSTR pszTitle)
{
    if (m_hDialog)
        return;
    const size_t nLength = pszTitle ? std::wcslen(pszTitle) : 0;
    m_pTitle = std::make_unique<wchar_t[]>(nLength + 1);
    std::copy_n(pszTitle ? pszTitle : L"", nLength + 1, m_pTitle.get());
    m_browse.lpszTitle = m_pTitle.get();
}

bool GAXBrowseForFolder::SetTitle(UINT nIDTitle)
{
    CString title;
    if (nIDTitle < 1 || !title.LoadString(nIDTitle))
        return false;
    SetTitle(title);
    return true;
}

CString GAXBrowseForFolder::GetTitle() const
{
    return m_pTitle ? CString(m_pTitle.get()) : CString();
}

void GAXBrowseForFolder::SetInitialSelection(const CString& strPath)
{
    KT_VERIFY(!m_pInitialItem);
    m_strInitialPath = WithBackslash(strPath);
}

void GAXBrowseForFolder::SetInitialSelection(LPCITEMIDLIST pItem)
{
    KT_VERIFY(m_strInitialPath.IsEmpty());
    m_pInitialItem = pItem;
}

bool GAXBrowseForFolder::SelectFolder()
{
    PointAtOwnBuffers();
    bool bChosen = false;
    if (LPITEMIDLIST pItem = ::SHBrowseForFolderW(&m_browse))
    {
        m_strSelected.Empty();
        if (::SHGetPathFromIDListW(pItem, m_szPath))
        {
            m_strSelected = m_szPath;
            bChosen = true;
        }
        IMalloc* pMalloc = nullptr;
        if (SUCCEEDED(::SHGetMalloc(&pMalloc)))
        {
            pMalloc->Free(pItem);
            pMalloc->Release();
        }
    }
    m_hDialog = nullptr;
    return bChosen;
}

int CALLBACK GAXBrowseForFolder::BrowseCallbackProc(HWND hWnd, UINT message, LPARAM lParam, LPARAM lData)
{
    CatchAtBoundary("folder browser", [&] {
        auto* pThis = reinterpret_cast<GAXBrowseForFolder*>(lData);
        pThis->m_hDialog = hWnd;
        if (message == BFFM_INITIALIZED)
            pThis->OnInit();
        else if (message == BFFM_SELCHANGED)
            pThis->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
    });
    return 0;
}

void GAXBrowseForFolder::OnInit()
{
    if (m_pInitialItem)
        SetSelection(m_pInitialItem);
    else if (!m_strInitialPath.IsEmpty())
        SetSelection(m_strInitialPath);
    SetStatusText(m_strInitialPath);
}

void GAXBrowseForFolder::OnSelChanged(LPCITEMIDLIST pItem)
{
    SetStatusText(PathOf(pItem));
}

void GAXBrowseForFolder::EnableOK(bool bEnable)
{
    if (m_hDialog)
        ::SendMessageW(m_hDialog, BFFM_ENABLEOK, 0, bEnable);
}

void GAXBrowseForFolder::SetSelection(LPCITEMIDLIST pItem)
{
    if (m_hDialog)
        ::SendMessageW(m_hDialog, BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(pItem));
}

void GAXBrowseForFolder::SetSelection(const CString& strPath)
{
    if (!m_hDialog)
        return;
    // Some shells find no folder by a path that ends with a backslash, other than a drive's own.
    CString path = strPath;
    if (constexpr int kDriveRoot = 3; path.GetLength() > kDriveRoot && path[path.GetLength() - 1] == L'\\')
        path.Delete(path.GetLength() - 1);
    // A shell may only open the branches on the way at the first search, before it can find the folder there.
    for (int nSearch = 0; nSearch < 2; ++nSearch)
        ::SendMessageW(m_hDialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.GetString()));
}

void GAXBrowseForFolder::SetStatusText(const CString& text)
{
    if (m_hDialog)
        ::SendMessageW(m_hDialog, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

bool GAXBrowseForFolder::RestoreUserState(LPCWSTR pszSection, LPCWSTR pszValueName)
{
    CString value;
    if (!KTAppRegistry::GetAppUser()->Get(pszSection, pszValueName, value))
    {
        m_nStored = kNothingStored;
        return false;
    }
    const int nBar = value.Find(L'|');
    if (nBar < 0)
        return false;
    m_nStored = std::max(kNothingStored, static_cast<int>(std::wcstol(value.GetString(), nullptr, 10)));
    // With no folder chosen there is nothing to start at, not even a backslash.
    if (const CString folder = value.Mid(nBar + 1); !folder.IsEmpty())
        m_strInitialPath = WithBackslash(folder);
    return true;
}

void GAXBrowseForFolder::SaveUserState(LPCWSTR pszSection, LPCWSTR pszValueName)
{
    const int nStored = m_nStored == kNeverStored ? kNothingStored : m_nStored;
    KTAppRegistry::GetAppUser()->Set(pszSection, pszValueName,
                                     CString::Formatted(L"%d|%s", nStored, m_strSelected.GetString()).GetString());
}
