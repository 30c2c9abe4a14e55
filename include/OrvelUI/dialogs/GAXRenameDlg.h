#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTDialog.h>
#include <OrvelFramework/Controls.h>

/// Edits a name. A changed name is offered to the caller's validator; one that it refuses brings the error message,
/// and the dialog stays open. After IDOK the name is in m_strName.
class ORVELUI_API GAXRenameDlg : public KTResourceDialog
{
    DECLARE_DYNAMIC(GAXRenameDlg)

public:
    /// Answers whether a name may be taken. The context is the caller's.
    using Validator = bool (*)(const CString& name, void* pContext);

    /// The validator may be null: then every name is taken.
    GAXRenameDlg(const CString& caption, const CString& oldName, CWnd* pParent, const CString& errorMessage,
                 Validator pfnValidate = nullptr, void* pContext = nullptr);

    /// The name as edited; the old name until the user presses OK.
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedOk();

    DECLARE_MESSAGE_MAP()

private:
    Validator m_pfnValidate;
    void* m_pContext;
    CString m_strCaption;
    CEdit m_edit;
    CString m_strOldName;
    CString m_strError;
};
