#include <OrvelUI/dialogs/GAXRenameDlg.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/App.h>

IMPLEMENT_DYNAMIC(GAXRenameDlg, CDialog)

BEGIN_MESSAGE_MAP(GAXRenameDlg, KTResourceDialog)
    ON_BN_CLICKED(IDOK, &GAXRenameDlg::OnBnClickedOk)
END_MESSAGE_MAP()

GAXRenameDlg::GAXRenameDlg(const CString& caption, const CString& oldName, CWnd* pParent, const CString& errorMessage,
                           Validator pfnValidate, void* pContext)
    : KTResourceDialog(IDD_GAX_RENAME, GAXResourceModule(), pParent), m_strName(oldName), m_pfnValidate(pfnValidate),
      m_pContext(pContext), m_strCaption(caption), m_strOldName(oldName), m_strError(errorMessage)
{
}

void GAXRenameDlg::DoDataExchange(CDataExchange* pDX)
{
    KTResourceDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GAX_RENAME_EDIT, m_edit);
    DDX_Text(pDX, IDC_GAX_RENAME_EDIT, m_strName);
}

BOOL GAXRenameDlg::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    return TRUE;
}

void GAXRenameDlg::OnBnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    // An unchanged name is never validated.
    if (m_strName != m_strOldName && m_pfnValidate && !m_pfnValidate(m_strName, m_pContext))
    {
        AfxMessageBox(m_strError, MB_OK);
        return;
    }
    EndDialog(IDOK);
}
