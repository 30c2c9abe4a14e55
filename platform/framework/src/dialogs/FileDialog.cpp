#include <OrvelFramework/FileDialog.h>

#include <OrvelFramework/Exception.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace
{
/// Room for a long path, or for many names chosen at once.
constexpr size_t kFileBufferLength = 32768;
constexpr INT_PTR NOT_SHOWN = -1;
/// The static control of a template that marks where the system's controls go.
constexpr int kSystemPlaceID = 0x045F;

CRect ChildRect(HWND hChild)
{
    CRect rc;
    ::GetWindowRect(hChild, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hChild), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

/// The system's form: each '|' becomes a terminator, and the whole ends with two.
std::wstring SystemFilter(LPCWSTR pszFilter)
{
    std::wstring filter = pszFilter ? pszFilter : L"";
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    if (!filter.empty())
        filter.append(2, L'\0');
    return filter;
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD /*dwSize*/, BOOL /*bVistaStyle*/)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : L""),
      m_filter(SystemFilter(lpszFilter)), m_fileBuffer(kFileBufferLength, L'\0')
{
    m_pParentWnd = pParentWnd;
    if (lpszFileName)
        ::lstrcpynW(m_fileBuffer.data(), lpszFileName, static_cast<int>(m_fileBuffer.size()));
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.Flags = dwFlags;
    m_ofn.nFilterIndex = 1;
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = CModalOwner::Find(m_pParentWnd);
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
    m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = HookProcedure;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);

    const BOOL bChosen = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    if (bChosen)
        return IDOK;
    return ::CommDlgExtendedError() == 0 ? IDCANCEL : NOT_SHOWN;
}

UINT_PTR CALLBACK CFileDialog::HookProcedure(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    // The object's map sees every later message first, once it has subclassed the child here.
    if (message != WM_INITDIALOG || !lParam)
        return FALSE;
    return CatchAtBoundary("file dialog", UINT_PTR(FALSE), [&] {
        auto* pThis = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData);
        if (!pThis || !pThis->SubclassWindow(hDlg))
            return UINT_PTR(FALSE);
        const HWND hPlace = ::GetDlgItem(hDlg, kSystemPlaceID);
        pThis->m_rcTemplatePlace = hPlace ? ChildRect(hPlace) : CRect();
        return UINT_PTR(pThis->OnInitDialog());
    });
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    switch (pHeader->code)
    {
    case CDN_INITDONE:
        KeepControlsBesideSystemPlace();
        OnInitDone();
        break;
    case CDN_SELCHANGE:
        OnFileNameChange();
        break;
    case CDN_FOLDERCHANGE:
        OnFolderChange();
        break;
    case CDN_TYPECHANGE:
        OnTypeChange();
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    *pResult = 0;
    return TRUE;
}

void CFileDialog::KeepControlsBesideSystemPlace()
{
    // The system enlarges the placeholder to hold its controls, and should move the template's controls on by as
    // much. Some versions leave them where they were, under its own; those are moved here.
    const HWND hPlace = ::GetDlgItem(m_hWnd, kSystemPlaceID);
    if (!hPlace || m_rcTemplatePlace.IsRectNull())
        return;
    const CRect rcPlace = ChildRect(hPlace);
    const CSize growth(rcPlace.right - m_rcTemplatePlace.right, rcPlace.bottom - m_rcTemplatePlace.bottom);
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (hChild == hPlace)
            continue;
        const CRect rc = ChildRect(hChild);
        const bool bLeftBehind = rc.left >= m_rcTemplatePlace.right && rc.left < rcPlace.right;
        const bool bLeftAbove = rc.top >= m_rcTemplatePlace.bottom && rc.top < rcPlace.bottom;
        const CPoint ptTo(rc.left + (bLeftBehind ? growth.cx : 0), rc.top + (bLeftAbove ? growth.cy : 0));
        if (ptTo != rc.TopLeft())
            ::SetWindowPos(hChild, nullptr, ptTo.x, ptTo.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CString CFileDialog::AskSystem(UINT message) const
{
    const HWND hSystem = GetSystemDialog();
    std::vector<wchar_t> text(MAX_PATH);
    for (;;)
    {
        const auto nNeeded =
            static_cast<int>(::SendMessageW(hSystem, message, text.size(), reinterpret_cast<LPARAM>(text.data())));
        if (nNeeded <= 0)
            return {};
        if (static_cast<size_t>(nNeeded) <= text.size())
            return text.data();
        text.assign(nNeeded, L'\0');
    }
}

CString CFileDialog::GetPathName() const
{
    if (m_hWnd && GetSystemDialog())
        return AskSystem(CDM_GETFILEPATH);
    return m_fileBuffer.data();
}

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int nDot = name.ReverseFind(L'.');
    return nDot < 0 ? CString() : name.Mid(nDot + 1);
}

CString CFileDialog::GetFolderPath() const
{
    return m_hWnd && GetSystemDialog() ? AskSystem(CDM_GETFOLDERPATH) : CString();
}
