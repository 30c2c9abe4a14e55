#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/String.h>

#include <memory>
#include <shlobj.h>

/// The shell's folder picker. The host sets it up, calls SelectFolder and reads GetSelectedFolder. It can remember
/// the folder in the application's user settings and start there next time. A derived class steers the open dialog
/// from OnInit and OnSelChanged.
class ORVELUI_API GAXBrowseForFolder
{
public:
    GAXBrowseForFolder(HWND hOwner, LPCITEMIDLIST pRoot, UINT nIDTitle);
    GAXBrowseForFolder(HWND hOwner, LPCITEMIDLIST pRoot, LPCWSTR pszTitle);
    /// The copy takes the title; the source is left without one.
    GAXBrowseForFolder(GAXBrowseForFolder& other);
    GAXBrowseForFolder& operator=(GAXBrowseForFolder& other);
    virtual ~GAXBrowseForFolder() = default;

    // These do nothing while the dialog is open.
    void SetOwner(HWND hOwner);
    /// The item list belongs to the caller.
    void SetRoot(LPCITEMIDLIST pRoot);
    /// BIF_ flags.
    void SetFlags(UINT nFlags);
    void SetTitle(LPCWSTR pszTitle);
    /// False for an identifier below 1, or a string that cannot be loaded; the title stays as it was then.
    bool SetTitle(UINT nIDTitle);

    CString GetTitle() const;
    UINT GetFlags() const { return m_browse.ulFlags; }
    /// The image index that the shell gave the chosen folder.
    int GetImage() const { return m_browse.iImage; }

    /// The folder to start at; it ends with a backslash. Give either this or an item list.
    void SetInitialSelection(const CString& strPath);
    /// The item list belongs to the caller.
    void SetInitialSelection(LPCITEMIDLIST pItem);

    /// Runs the dialog. False when it was cancelled, or the chosen item is no folder of the file system.
    bool SelectFolder();
    const CString& GetSelectedFolder() const { return m_strSelected; }

    /// The remembered state, "number|folder", in a value of the application's user settings.
    bool RestoreUserState(LPCWSTR pszSection, LPCWSTR pszValueName);
    void SaveUserState(LPCWSTR pszSection, LPCWSTR pszValueName);

protected:
    // These act on the open dialog, and do nothing without one.
    void EnableOK(bool bEnable);
    void SetSelection(LPCITEMIDLIST pItem);
    void SetSelection(const CString& strPath);
    void SetStatusText(const CString& text);

    /// The dialog is open: the default selects the initial folder and shows it as the status.
    virtual void OnInit();
    /// The default shows the folder's path as the status.
    virtual void OnSelChanged(LPCITEMIDLIST pItem);

    HWND GetDialog() const { return m_hDialog; }

    CString m_strInitialPath;
    LPCITEMIDLIST m_pInitialItem = nullptr;
    int m_nStored = -2;

private:
    static int CALLBACK BrowseCallbackProc(HWND hWnd, UINT message, LPARAM lParam, LPARAM lData);
    void Clear(HWND hOwner, LPCITEMIDLIST pRoot);
    void CopySettings(GAXBrowseForFolder& other);
    void PointAtOwnBuffers();

    std::unique_ptr<wchar_t[]> m_pTitle;
    BROWSEINFOW m_browse{};
    wchar_t m_szPath[MAX_PATH]{};
    CString m_strSelected;
    HWND m_hDialog = nullptr;
};
