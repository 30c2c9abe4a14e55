#pragma once

#include <OrvelFramework/CmdTarget.h>
#include <OrvelFramework/Module.h>
#include <OrvelFramework/Profile.h>
#include <OrvelFramework/StockIds.h>

#include <functional>
#include <memory>

class CDocTemplate;
class CDocument;
class CWnd;

/// The message loop of the thread that constructs the object: pre-translation, idle work and the main window.
///
/// The newest object on a thread is the one that AfxGetThread answers; its destruction brings back the one before.
class ORVELFRAMEWORK_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    ~CWinThread() override;

    /// Makes the thread's windows. FALSE ends the program without running the loop.
    virtual BOOL InitInstance();
    /// Pumps messages and does idle work until WM_QUIT. Answers what ExitInstance answers.
    virtual int Run();
    /// Answers the exit code, by default that of WM_QUIT.
    virtual int ExitInstance();

    /// Waits for one message and delivers it. FALSE for WM_QUIT.
    virtual BOOL PumpMessage();
    /// Offers a message to its window, that window's parents and owners, and the main window. TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    /// Whether a message may have changed something, so that idle work is due again after it.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    /// One step of idle work, counted from 0 since the last message; TRUE asks for another. Step 0 is
    /// UpdateIdleWindows. Step 1 frees the temporary wrappers, unless a handler that may hold some is still running.
    virtual BOOL OnIdle(LONG lCount);
    /// Sends WM_IDLEUPDATECMDUI to the main window, the other top-level frames, and their descendants.
    void UpdateIdleWindows();

    /// The main window, or else the thread's active one.
    virtual CWnd* GetMainWnd();
    /// Called by each window as it ends. The end of the main window ends the message loop.
    void OnWindowDestroyed(const CWnd* pWnd);

    CWnd* m_pMainWnd = nullptr;
    const DWORD m_nThreadID = ::GetCurrentThreadId();

private:
    CWinThread* m_pPrevious;
    int m_nExitCode = 0;
    int m_nMessagesInHand = 0;
    MSG m_msgLast{};
    POINT m_ptLastMove{};
    UINT m_nLastMove = WM_NULL;
};

/// The application: its main thread, name, settings, message boxes and help, and the last stop of command routing.
/// A host derives from it, overrides InitInstance, and calls AfxWinMain from its entry point.
class ORVELFRAMEWORK_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    /// Without a name, the application is called by its string AFX_IDS_APP_TITLE, or else by its file.
    explicit CWinApp(LPCWSTR pszAppName = nullptr);
    ~CWinApp() override;

    const CString& GetAppName() const { return m_strAppName; }

    /// Keeps the settings under HKEY_CURRENT_USER\Software\<company>\<application name>. Until then they are in
    /// <application name>.ini in the user's application-data folder.
    void SetRegistryKey(LPCWSTR pszCompany);
    void SetProfileStore(const CProfileStore& store) { m_profile = store; }
    const CProfileStore& GetProfileStore() const { return m_profile; }

    UINT GetProfileInt(LPCWSTR pszSection, LPCWSTR pszEntry, int nDefault) const;
    BOOL WriteProfileInt(LPCWSTR pszSection, LPCWSTR pszEntry, int nValue);
    CString GetProfileString(LPCWSTR pszSection, LPCWSTR pszEntry, LPCWSTR pszDefault = nullptr) const;
    /// A null value deletes the entry; a null entry deletes the section with its sub-sections.
    BOOL WriteProfileString(LPCWSTR pszSection, LPCWSTR pszEntry, LPCWSTR pszValue);

    /// Resources by way of the module chain. The handles are shared and need no freeing.
    HCURSOR LoadCursor(UINT nID) const;
    HICON LoadIcon(UINT nID) const;
    HCURSOR LoadStandardCursor(LPCWSTR pszName) const { return ::LoadCursorW(nullptr, pszName); }

    /// Shows every AfxMessageBox, titled with the application's name. A box that names no icon gets a fitting one.
    virtual int DoMessageBox(LPCWSTR pszPrompt, UINT nType, UINT nIDPrompt);
    /// Open a topic of the help file that lies beside the program and has its name (.hlp, .chm).
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = HTML_HELP_CONTEXT);
    /// Executes a command that another program sent by DDE. The default knows none and answers FALSE.
    virtual BOOL OnDDECommand(LPWSTR pszCommand);

    /// Takes the main window and its pop-ups off the screen while the application closes.
    void HideApplication();

    /// Takes ownership. The application's documents are those of its templates.
    void AddDocTemplate(CDocTemplate* pTemplate);
    std::vector<CDocument*> GetDocuments() const;
    /// Stops at the first false, and answers whether there was none. Documents may be closed meanwhile.
    bool ForEachDocument(const std::function<bool(CDocument&)>& visit) const;
    /// Asks about each changed document, and answers whether all may be closed.
    virtual BOOL SaveAllModified();
    /// Closes them without asking.
    void CloseAllDocuments();

    /// Each object that another program is using holds a lock. If the user closes the application meanwhile, it stays
    /// hidden, out of the user's control, and ends with the last lock.
    void LockApp() { ++m_nLocks; }
    void UnlockApp();
    bool CanExitApp() const { return m_nLocks == 0; }

    static constexpr UINT HTML_HELP_CONTEXT = 15;

    LPCWSTR m_lpCmdLine = L"";
    int m_nCmdShow = SW_SHOWNORMAL;
    bool m_bUserControl = true;

protected:
    /// ID_APP_EXIT: asks the main window to close.
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    CWinApp* m_pPreviousApp;
    CString m_strAppName;
    CProfileStore m_profile;
    std::vector<std::unique_ptr<CDocTemplate>> m_docTemplates;
    int m_nLocks = 0;
};

/// Shows the hourglass for as long as it lives.
class ORVELFRAMEWORK_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    /// Shows the hourglass again after something else, such as a message box, has set the cursor.
    void Restore();

private:
    HCURSOR m_hPrevious;
};

/// Runs the application object from InitInstance to ExitInstance, and answers the exit code.
ORVELFRAMEWORK_API int AfxWinMain(LPCWSTR pszCmdLine = L"", int nCmdShow = SW_SHOWNORMAL);

/// Neither is ever null: a program or a thread that has made no object of its own is given a plain one.
ORVELFRAMEWORK_API CWinApp* AfxGetApp();
ORVELFRAMEWORK_API CWinThread* AfxGetThread();

inline CWnd* AfxGetMainWnd()
{
    return AfxGetThread()->GetMainWnd();
}

inline LPCWSTR AfxGetAppName()
{
    return AfxGetApp()->GetAppName();
}

inline BOOL AfxPumpMessage()
{
    return AfxGetThread()->PumpMessage();
}

inline BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    return AfxGetThread()->PreTranslateMessage(pMsg);
}

inline BOOL AfxIsIdleMessage(MSG* pMsg)
{
    return AfxGetThread()->IsIdleMessage(pMsg);
}

inline void AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

/// A message box by way of CWinApp::DoMessageBox.
ORVELFRAMEWORK_API int AfxMessageBox(LPCWSTR pszText, UINT nType = MB_OK, UINT nIDHelp = 0);
ORVELFRAMEWORK_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);
