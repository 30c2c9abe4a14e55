#include <OrvelCommon/KTFileDialog.h>

#include <string_view>

IMPLEMENT_DYNAMIC(KTFileXPDialog, CFileDialog)

KTFileXPDialog::KTFileXPDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                               LPCWSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : KTWndT(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd, dwSize, bVistaStyle)
{
}

CString KTFileXPDialog::ExtensionOfFilter(const OPENFILENAMEW& ofn, DWORD nIndex)
{
    // The system's filter: description, patterns, description, patterns, ..., each ended by a terminator.
    const wchar_t* p = ofn.lpstrFilter;
    for (DWORD nPair = 1; p && *p; ++nPair)
    {
        const std::wstring_view patterns(p + std::wcslen(p) + 1);
        if (nPair == nIndex)
        {
            const std::wstring_view first = patterns.substr(0, patterns.find(L';'));
            if (first.size() < 3 || first.substr(0, 2) != L"*." || first.find_first_of(L"*?", 2) != first.npos)
                return {};
            return CString(std::wstring(first.substr(2)).c_str());
        }
        p = patterns.data() + patterns.size() + 1;
    }
    return {};
}

void KTFileXPDialog::OnTypeChanged()
{
    const CString ext = ExtensionOfFilter(m_ofn, m_ofn.nFilterIndex);
    if (!ext.IsEmpty())
        ::SendMessageW(GetSystemDialog(), CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(ext.GetString()));
}
