#include <OrvelUI/foundation/GAXPageDlg.h>

BEGIN_MESSAGE_MAP(GAXPageDlg, KTResourceDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

GAXPageDlg::GAXPageDlg(UINT nIDTemplate, HINSTANCE hInstance, CWnd*, CWnd* pParent)
    : GAXPageDlg(nIDTemplate, hInstance, nullptr, nullptr, pParent)
{
}

GAXPageDlg::GAXPageDlg(UINT nIDTemplate, HINSTANCE hInstance, CWnd*, GAXPageDlg* pParentPage, CWnd* pParent)
    : KTResourceDialog(nIDTemplate, hInstance, pParent), m_nID(nIDTemplate), m_pParentPage(pParentPage)
{
}

int GAXPageDlg::OnCreate(CREATESTRUCT* pCreate)
{
    if (KTResourceDialog::OnCreate(pCreate) == -1)
        return -1;
    TakeTextsFrom(GetWindowText());
    return 0;
}

void GAXPageDlg::TakeTextsFrom(const CString& caption)
{
    if (const int nBreak = caption.Find(L'\n'); nBreak >= 0)
    {
        if (m_strTitle.IsEmpty())
            m_strTitle = caption.Left(nBreak);
        if (m_strDescription.IsEmpty())
            m_strDescription = caption.Mid(nBreak + 1);
    }
    else if (m_strTitle.IsEmpty() && m_strDescription.IsEmpty())
    {
        m_strTitle = m_strDescription = caption;
    }
}
