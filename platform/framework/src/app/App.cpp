/*
 * Runs the application's life and offers its shared services: settings, message boxes, help and
 * the wait cursor. Constructing a CWinApp makes it current in s_pApp; AfxWinMain then fetches it
 * through AfxGetApp and lets InitInstance decide whether Run is entered. Settings calls pass to
 * m_profile, an INI file until SetRegistryKey moves it to the registry. Both AfxMessageBox forms
 * end in the current application's DoMessageBox.
 */
#include <OrvelFramework/App.h>

#include "../controls/CommonClasses.h"

#include <OrvelFramework/Dialog.h>
#include <OrvelFramework/Document.h>
#include <OrvelFramework/Exception.h>

#include <filesystem>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace
{
CWinApp* s_pApp = nullptr;

std::filesystem::path ProgramPath()
{
    constexpr DWORD LONGEST_PATH = 32768;
    std::wstring path(LONGEST_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), LONGEST_PATH));
    return path;
}

// Tries the caller's name, then the title resource, then the program's file name, so
// C:\Tools\Draw.exe with neither gives "Draw". Null and empty names count alike.
CString ChooseAppName(LPCWSTR pszGiven)
{
    CString strName = pszGiven ? pszGiven : L"";
    if (strName.IsEmpty() && !strName.LoadString(AFX_IDS_APP_TITLE))
        strName = ProgramPath().stem().c_str();
    return strName;
}

CProfileStore DefaultProfile(const CString& strAppName)
{
    const wchar_t* pszAppData = _wgetenv(L"APPDATA");
    const std::filesystem::path folder = pszAppData ? pszAppData : ProgramPath().parent_path();
    return CProfileStore::InFile((folder / (strAppName + L".ini").GetString()).c_str());
}

UINT WithFittingIcon(UINT nType)
{
    if (nType & MB_ICONMASK)
        return nType;
    // The mask drops other flags first: MB_YESNO | MB_DEFBUTTON2 is 0x104, and masking leaves 4,
    // which is MB_YESNO and earns the question mark.
    const UINT nButtons = nType & MB_TYPEMASK;
    return nType | (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONEXCLAMATION);
}

void ReportMissingHelp()
{
    AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}
} // namespace

CWinApp* AfxGetApp()
{
    // The constructor sets s_pApp, so later calls find this same object instead of creating
    // another.
    return s_pApp ? s_pApp : new CWinApp; // a stand-in lasts as long as the process
}

int AfxWinMain(LPCWSTR pszCmdLine, int nCmdShow)
{
    constexpr int FAILED_TO_RUN = -1;
    RegisterCommonClasses();

    CWinApp& app = *AfxGetApp();
    app.m_lpCmdLine = pszCmdLine;
    app.m_nCmdShow = nCmdShow;
    return CatchAtBoundary("the application", FAILED_TO_RUN, [&] {
        // If InitInstance returns false, Run is skipped and any main window is destroyed before
        // ExitInstance supplies the exit code.
        if (app.InitInstance())
            return app.Run();
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        return app.ExitInstance();
    });
}

// The class must declare m_strAppName before m_profile: members are initialised in declaration
// order, and the default INI file is named after the application.
CWinApp::CWinApp(LPCWSTR pszAppName)
    : m_pPreviousApp(s_pApp), m_strAppName(ChooseAppName(pszAppName)), m_profile(DefaultProfile(m_strAppName))
{
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = m_pPreviousApp;
}

// Swaps the whole store without copying, so settings written earlier stay behind in the old one.
void CWinApp::SetRegistryKey(LPCWSTR pszCompany)
{
    m_profile =
        CProfileStore::InRegistry(HKEY_CURRENT_USER, CString::Formatted(L"Software\\%s\\%s", pszCompany, m_strAppName));
}

// An absent or unreadable value gives nDefault as unsigned, so a default of -1 comes back as
// 4294967295.
UINT CWinApp::GetProfileInt(LPCWSTR pszSection, LPCWSTR pszEntry, int nDefault) const
{
    return m_profile.ReadInt(pszSection, pszEntry).value_or(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCWSTR pszSection, LPCWSTR pszEntry, int nValue)
{
    return m_profile.WriteInt(pszSection, pszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCWSTR pszSection, LPCWSTR pszEntry, LPCWSTR pszDefault) const
{
    return m_profile.ReadString(pszSection, pszEntry).value_or(CString(pszDefault ? pszDefault : L""));
}

// A null pszEntry deletes the whole section and a null pszValue deletes the entry, but an empty
// pszValue is stored.
BOOL CWinApp::WriteProfileString(LPCWSTR pszSection, LPCWSTR pszEntry, LPCWSTR pszValue)
{
    if (!pszEntry)
        return m_profile.DeleteSection(pszSection);
    return pszValue ? m_profile.WriteString(pszSection, pszEntry, pszValue)
                    : m_profile.DeleteValue(pszSection, pszEntry);
}

HCURSOR CWinApp::LoadCursor(UINT nID) const
{
    return ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCEW(nID), RT_GROUP_CURSOR), MAKEINTRESOURCEW(nID));
}

HICON CWinApp::LoadIcon(UINT nID) const
{
    return ::LoadIconW(AfxFindResourceHandle(MAKEINTRESOURCEW(nID), RT_GROUP_ICON), MAKEINTRESOURCEW(nID));
}

int CWinApp::DoMessageBox(LPCWSTR pszPrompt, UINT nType, UINT /*nIDPrompt*/)
{
    return ::MessageBoxW(CModalOwner::Find(nullptr), pszPrompt, m_strAppName, WithFittingIcon(nType));
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    if (!::WinHelpW(CModalOwner::Find(nullptr), ProgramPath().replace_extension(L"hlp").c_str(), nCmd, dwData))
        ReportMissingHelp();
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    // The viewer stays loaded, because its windows outlive the call.
    static const HMODULE s_hViewer = ::LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    using ShowHelp = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
    const auto show = reinterpret_cast<ShowHelp>(reinterpret_cast<void*>(::GetProcAddress(s_hViewer, "HtmlHelpW")));
    if (!show || !show(CModalOwner::Find(nullptr), ProgramPath().replace_extension(L"chm").c_str(), nCmd, dwData))
        ReportMissingHelp();
}

BOOL CWinApp::OnDDECommand(LPWSTR /*pszCommand*/)
{
    return FALSE;
}

void CWinApp::HideApplication()
{
    // Hiding a window does not hide the popups it owns, so they are hidden separately.
    if (const HWND hMain = HandleOf(m_pMainWnd))
    {
        ::ShowOwnedPopups(hMain, FALSE);
        ::ShowWindow(hMain, SW_HIDE);
    }
}

void CWinApp::OnAppExit()
{
    // WM_CLOSE goes through the window's own close handling, which can still refuse to exit.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxMessageBox(LPCWSTR pszText, UINT nType, UINT nIDHelp)
{
    return AfxGetApp()->DoMessageBox(pszText, nType, nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType)
{
    CString strText;
    strText.LoadString(nIDPrompt);
    return AfxMessageBox(strText, nType, nIDPrompt);
}

// The old cursor is saved in the initialiser, before Restore replaces it, so that the destructor
// can put it back.
CWaitCursor::CWaitCursor() : m_hPrevious(::GetCursor())
{
    Restore();
}

CWaitCursor::~CWaitCursor()
{
    ::SetCursor(m_hPrevious);
}

void CWaitCursor::Restore()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}
