/*
 * Asks for a name and does not close on OK while that name is in a given list; a message box then
 * either just reports the clash or lets the user's answer decide.
 */
#include <OrvelUI/dialogs/GAXNewNameDlg.h>

#include <OrvelFramework/App.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(GAXNewNameDlg, CDialog)

BEGIN_MESSAGE_MAP(GAXNewNameDlg, KTBaseDialog)
    ON_BN_CLICKED(IDOK, &GAXNewNameDlg::OnBnClickedOK)
END_MESSAGE_MAP()

GAXNewNameDlg::GAXNewNameDlg(UINT nIDTemplate, UINT nEditID, const CString& message, const std::vector<CString>* pNames,
                             CWnd* pParent)
    : KTBaseDialog(nIDTemplate, pParent), m_pNames(pNames), m_nEditID(nEditID), m_strMessage(message)
{
}

void GAXNewNameDlg::DoDataExchange(CDataExchange* pDX)
{
    KTBaseDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_nEditID), m_edit);
    DDX_Text(pDX, static_cast<int>(m_nEditID), m_strName);
}

BOOL GAXNewNameDlg::OnInitDialog()
{
    return KTBaseDialog::OnInitDialog(); // UpdateData puts the name into the edit
}

void GAXNewNameDlg::OnBnClickedOK()
{
    if (UpdateData(TRUE) && DoOK())
        EndDialog(IDOK);
}

bool GAXNewNameDlg::DoOK()
{
    // Without a list every name passes. The comparison is CString's ==, so letter case counts:
    // with "Plan" in the list, "plan" is accepted without a message.
    if (!m_pNames || std::ranges::find(*m_pNames, m_strName) == m_pNames->end())
        return true;
    if (m_bSimpleMessage)
    {
        AfxMessageBox(m_strMessage, MB_OK);
        return false;
    }
    return AfxMessageBox(m_strMessage, m_nMessageStyle) == m_nExpectedAnswer;
}
