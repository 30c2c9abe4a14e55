#include <OrvelUI/dialogs/GAXGenericInputBox.h>

#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

BEGIN_MESSAGE_MAP(GAXGenericInputBox, KTResourceDialog)
    ON_EN_CHANGE(IDC_GAX_INPUT_EDIT, &GAXGenericInputBox::OnEditChange)
END_MESSAGE_MAP()

GAXGenericInputBox::GAXGenericInputBox(const CString& title, const CString& prompt, CWnd* pParent)
    : KTResourceDialog(IDD_GAX_INPUT, GAXResourceModule(), pParent), m_strTitle(title), m_strPrompt(prompt)
{
}

BOOL GAXGenericInputBox::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(IDC_GAX_INPUT_PROMPT, m_strPrompt);
    SetDlgItemText(IDC_GAX_INPUT_EDIT, m_strValue);
    EnableOK();
    return TRUE;
}

void GAXGenericInputBox::OnEditChange()
{
    EnableOK();
}

void GAXGenericInputBox::EnableOK()
{
    if (m_bDisableOKOnEmpty)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDOK),
                       ::GetWindowTextLengthW(::GetDlgItem(m_hWnd, IDC_GAX_INPUT_EDIT)) > 0);
}

void GAXGenericInputBox::OnOK()
{
    GetDlgItemText(IDC_GAX_INPUT_EDIT, m_strValue);
    KTResourceDialog::OnOK();
}
