#pragma once

#include <OrvelFramework/Dialog.h>

#include <commdlg.h>

#include <string>
#include <vector>

/// The system's dialog for opening or saving a file. It is always the Explorer kind with a hook, so the object is
/// attached to the dialog's child (the template of your own given in m_ofn, or an empty one) before OnInitDialog, and
/// hears of the user's choices through the virtual functions below. Its own controls can be used as a dialog's.
///
///     CFileDialog dialog(TRUE, L"ovd", nullptr, OFN_HIDEREADONLY, L"Drawings (*.ovd)|*.ovd|All Files (*.*)|*.*||");
///     if (dialog.DoModal() == IDOK)
///         Open(dialog.GetPathName());
class ORVELFRAMEWORK_API CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)

public:
    /// The filter is pairs of a description and its patterns, each ended by '|', the whole by a further '|'. The size
    /// of the system's record and the last argument are taken for hosts that pass them, and change nothing.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    /// IDOK or IDCANCEL; -1 when the system could not show the dialog, or when the names chosen do not fit the buffer
    /// that `dwSize` gave (`CommDlgExtendedError` then answers `FNERR_BUFFERTOOSMALL`).
    INT_PTR DoModal() override;

    /// While the dialog is open, the path that the user has selected or typed so far; afterwards the one chosen.
    CString GetPathName() const;
    /// The file part of GetPathName, and its extension without the dot.
    CString GetFileName() const;
    CString GetFileExt() const;
    /// While the dialog is open, the folder shown.
    CString GetFolderPath() const;
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }

    /// What the system is given. Set OFN_ENABLETEMPLATE with hInstance and lpTemplateName for a child template of your
    /// own, which needs WS_CHILD, WS_CLIPSIBLINGS and DS_CONTROL; a static control 1119 (stc32) in it marks where the
    /// system's controls go. The hook, its data and the buffers are the object's.
    OPENFILENAMEW m_ofn{};

protected:
    /// The system has laid the dialog out.
    virtual void OnInitDone() {}
    /// The selection in the list has changed.
    virtual void OnFileNameChange() {}
    virtual void OnFolderChange() {}
    /// The user has chosen another filter; m_ofn.nFilterIndex is the new one.
    virtual void OnTypeChange() {}

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    /// The system dialog that holds this one.
    HWND GetSystemDialog() const { return ::GetParent(m_hWnd); }

private:
    static UINT_PTR CALLBACK HookProcedure(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
    /// Keeps the template's controls right of and below the system's at the distances that the template gives them.
    void KeepControlsBesideSystemPlace();
    CString AskSystem(UINT message) const;

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    std::wstring m_filter;
    std::vector<wchar_t> m_fileBuffer;
    /// The placeholder of the system's controls, in the template's own layout, before the system enlarges it.
    CRect m_rcTemplatePlace;
};
