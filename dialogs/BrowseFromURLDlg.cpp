#include <OrvelUI/dialogs/BrowseFromURLDlg.h>

#include "DialogClasses.h"

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelCommon/KTComScope.h>
#include <OrvelCommon/KTRegistry.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/File.h>

#include <algorithm>
#include <iterator>
#include <shlguid.h>
#include <urlhist.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

BEGIN_MESSAGE_MAP(BrowseFromURLDlg, GAXResizeDlg)
    ON_NOTIFY(TVN_SELCHANGED, IDC_GAX_URL_TREE, &BrowseFromURLDlg::OnFavouritesChanged)
END_MESSAGE_MAP()

namespace
{
constexpr wchar_t kExplorerKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer";
constexpr wchar_t kShortcutExtension[] = L"url";
constexpr wchar_t kUrlLine[] = L"URL=";
constexpr int kUrlLineLength = static_cast<int>(std::size(kUrlLine)) - 1;
constexpr wchar_t kWebScheme[] = L"http";
constexpr int kWebSchemeLength = static_cast<int>(std::size(kWebScheme)) - 1;
/// "file:///C:/..." names the folder from its ninth character on.
constexpr int kFileSchemeLength = 8;
constexpr int kSchemeLength = 7;

/// What tells one folder from another however it is reached: through a link, or with other letter case.
std::wstring IdentityOf(const CString& folder)
{
    const HANDLE hFolder = ::CreateFileW(folder, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bKnown = hFolder != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(hFolder, &info);
    if (hFolder != INVALID_HANDLE_VALUE)
        ::CloseHandle(hFolder);
    if (bKnown)
        return CString::Formatted(L"%08lx:%08lx%08lx", info.dwVolumeSerialNumber, info.nFileIndexHigh,
                                  info.nFileIndexLow)
            .GetString();
    CString path = folder;
    path.MakeLower();
    return path.GetString();
}

/// The entries of a folder in the order that the file system gives them, hidden ones and the dots left out.
struct Entries
{
    std::vector<CString> folders;
    std::vector<CString> files;
};

Entries EntriesOf(const KTFileName& folder)
{
    Entries entries;
    KTFileName pattern = folder;
    pattern.AddBackslash();
    CFileFind find;
    for (bool bMore = find.FindFile(pattern.GetPath() + L"*.*"); bMore;)
    {
        bMore = find.FindNextFile();
        if (find.IsDots() || find.IsHidden())
            continue;
        (find.IsDirectory() ? entries.folders : entries.files).push_back(find.GetFilePath());
    }
    return entries;
}

struct FreeStatUrl
{
    STATURL& stat;
    ~FreeStatUrl()
    {
        ::CoTaskMemFree(stat.pwcsUrl);
        ::CoTaskMemFree(stat.pwcsTitle);
    }
};
} // namespace

BrowseFromURLDlg::BrowseFromURLDlg(CWnd* pParent) : GAXResizeDlg(IDD_GAX_BROWSE_URL, pParent)
{
    RegisterDialogClasses();
}

void BrowseFromURLDlg::DoDataExchange(CDataExchange* pDX)
{
    GAXResizeDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAX_URL_TREE, m_tree);
}

BOOL BrowseFromURLDlg::OnInitDialog()
{
    GAXResizeDlg::OnInitDialog();
    PopulateFromFavourites();
    PopulateFromHistory();
    RzInit(this, true);
    RzAddControl(IDC_GAX_URL_TREE, RZ_SIZE);
    RzAddControl(IDOK, RZ_MOVE);
    RzAddControl(IDCANCEL, RZ_MOVE);
    return FALSE;
}

DWORD_PTR BrowseFromURLDlg::Keep(const CString& text)
{
    m_strings.push_back(std::make_unique<CString>(text));
    return reinterpret_cast<DWORD_PTR>(m_strings.back().get());
}

HTREEITEM BrowseFromURLDlg::Insert(const CString& text, HTREEITEM hParent, DWORD_PTR data)
{
    const HTREEITEM hItem = m_tree.InsertItem(text, hParent);
    if (hItem && data)
        m_tree.SetItemData(hItem, data);
    return hItem;
}

void BrowseFromURLDlg::PopulateFromFavourites()
{
    const KTRegistry explorer(HKEY_CURRENT_USER, kExplorerKey);
    const KTFileName folder(explorer.GetString(L"Shell Folders", L"Favorites"));
    const HTREEITEM hRoot = Insert(folder.GetName(), TVI_ROOT);
    if (!KT_VERIFY(hRoot))
        return;
    AddToTree(hRoot, folder);
    m_tree.Expand(hRoot, TVE_EXPAND);
}

void BrowseFromURLDlg::AddToTree(HTREEITEM hParent, const KTFileName& folder)
{
    if (!KT_VERIFY(hParent) || !folder.ExistsAsDir())
        return;
    const std::wstring identity = IdentityOf(folder.GetPath());
    if (std::ranges::find(m_path, identity) != m_path.end())
        return;
    m_path.push_back(identity);

    const Entries entries = EntriesOf(folder);
    for (const CString& subfolder : entries.folders)
    {
        if (const HTREEITEM hItem = Insert(KTFileName(subfolder).GetTitle(), hParent))
            AddToTree(hItem, subfolder);
    }
    for (const CString& file : entries.files)
    {
        const KTFileName name(file);
        if (name.GetExt() == kShortcutExtension)
            Insert(name.GetName(), hParent, Keep(file));
    }
    m_path.pop_back();
}

void BrowseFromURLDlg::PopulateFromHistory()
{
    const HTREEITEM hHistory = Insert(GAXLoadString(IDS_GAX_HISTORY), TVI_ROOT);
    const HTREEITEM hUrls = hHistory ? Insert(GAXLoadString(IDS_GAX_HISTORY_URL), hHistory) : nullptr;
    const HTREEITEM hFiles = hHistory ? Insert(GAXLoadString(IDS_GAX_HISTORY_FILES), hHistory) : nullptr;
    if (!KT_VERIFY(hHistory && hUrls && hFiles))
        return;

    const KTComScope com;
    ComPtr<IUrlHistoryStg2> pHistory;
    ComPtr<IEnumSTATURL> pUrls;
    if (FAILED(::CoCreateInstance(CLSID_CUrlHistory, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&pHistory))) ||
        FAILED(pHistory->EnumUrls(&pUrls)) || !pUrls)
        return;

    STATURL stat{sizeof stat};
    ULONG nFetched = 0;
    while (pUrls->Next(1, &stat, &nFetched) == S_OK && nFetched == 1)
    {
        const FreeStatUrl free{stat};
        const CString url = stat.pwcsUrl;
        const CString scheme = url.Left(kSchemeLength);
        if (scheme == L"http://" || scheme == L"https:/")
        {
            const int nQuery = url.Find(L'?');
            const CString address = nQuery < 0 ? url : url.Left(nQuery);
            Insert(address, hUrls, Keep(address));
        }
        else if (scheme == L"file://")
        {
            AddToTree(hFiles, url.Mid(kFileSchemeLength));
        }
        stat = {sizeof stat};
    }
    m_tree.Expand(hHistory, TVE_EXPAND);
}

void BrowseFromURLDlg::OnOK()
{
    const HTREEITEM hItem = m_tree.GetSelectedItem();
    const auto* pData = hItem ? reinterpret_cast<const CString*>(m_tree.GetItemData(hItem)) : nullptr;
    if (!pData)
        return;
    if (pData->Left(kWebSchemeLength) == kWebScheme)
    {
        m_strURL = *pData;
    }
    else
    {
        if (!KT_VERIFY(KTFileName(*pData).Exists()))
            return;
        const std::optional<CString> url = ReadShortcut(*pData);
        // A shortcut that cannot be read gives no address; the user may choose another.
        if (!url)
            return;
        if (!url->IsEmpty())
            m_strURL = *url;
    }
    EndDialog(IDOK);
}

std::optional<CString> BrowseFromURLDlg::ReadShortcut(const CString& path)
{
    try
    {
        CStdioFile file(path, CFile::modeRead | CFile::shareDenyNone);
        CString line;
        while (file.ReadString(line))
        {
            if (line.Left(kUrlLineLength) == kUrlLine)
                return line.Mid(kUrlLineLength);
        }
        return CString();
    }
    catch (const CFileException&)
    {
        KT_VERIFY(false);
        return std::nullopt;
    }
}
