#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTFileDialog.h>

#include <memory>

class GAXKTFFPreviewWnd;

/// The system's open or save dialog with a panel at its right that shows the stored preview of the selected document,
/// or "No Preview" for a file that has none. It is titled "Open" or "Save" unless the host says otherwise. Both forms
/// ask for a file that exists.
class ORVELUI_API GAXFilePreviewDialog : public KTFileXPDialog
{
    DECLARE_DYNAMIC(GAXFilePreviewDialog)

public:
    /// An open dialog when `bOpen` is nonzero, else a save dialog; the rest as `CFileDialog`'s.
    GAXFilePreviewDialog(CWnd* pParent, int bOpen, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter);
    /// With no default extension, file name or filter; `nLast` goes to the base's last argument.
    GAXFilePreviewDialog(CWnd* pParent, int bOpen, int nLast);
    ~GAXFilePreviewDialog() override;

    /// The title that the dialog opens with.
    void SetTitle(const CString& title) { m_strTitle = title; }
    /// The preview window's client rectangle, or empty while it has no window.
    void GetPreviewRect(CRect& rc) const;

    /// Whether the system is version 4 or later, which the preview panel needs.
    static bool IsWin4();

    BOOL OnInitDialog() override;

protected:
    void OnFileNameChange() override { OnFileNameChange(true); }
    /// Shows the preview of the path selected. Without `bForce`, a selected file that has no preview leaves the panel
    /// as it was and answers false.
    virtual bool OnFileNameChange(bool bForce);
    /// The control of the template that the preview window takes the place of.
    virtual int GetPreviewCtrlId();

    CString m_strTitle;
    /// Made with the dialog; its window exists while the system's dialog is open.
    std::unique_ptr<GAXKTFFPreviewWnd> m_pPreviewWnd;

private:
    void CommonConstruct(int bOpen);
};
