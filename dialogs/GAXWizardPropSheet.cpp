#include <OrvelUI/dialogs/GAXWizardPropSheet.h>

#include <OrvelUI/resources/dialogs/DialogsIds.h>

IMPLEMENT_DYNCREATE(GAXWizardPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(GAXWizardPropSheet, KTBasePropertySheet)
    ON_MESSAGE(PSM_PRESSBUTTON, &GAXWizardPropSheet::OnPressButton)
END_MESSAGE_MAP()

GAXWizardPropSheet::GAXWizardPropSheet(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : KTBasePropertySheet(nIDCaption, pParent, iSelectPage)
{
}

GAXWizardPropSheet::GAXWizardPropSheet(LPCWSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : KTBasePropertySheet(pszCaption, pParent, iSelectPage)
{
}

LRESULT GAXWizardPropSheet::OnPressButton(WPARAM nButton, LPARAM)
{
    switch (nButton)
    {
    case PSBTN_BACK:
        m_nModalResult = ID_WIZBACK;
        break;
    case PSBTN_NEXT:
        m_nModalResult = ID_WIZNEXT;
        break;
    case PSBTN_FINISH:
        m_nModalResult = ID_WIZFINISH;
        break;
    case PSBTN_CANCEL:
        m_nModalResult = IDCANCEL;
        break;
    default:
        break;
    }
    return Default();
}

IMPLEMENT_DYNCREATE(GAXWizardPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(GAXWizardPropPage, KTBasePropertyPage)
    ON_MESSAGE(WM_VALIDATECONTROL, &GAXWizardPropPage::OnValidateControl)
END_MESSAGE_MAP()

GAXWizardPropPage::GAXWizardPropPage()
{
    Reinit();
}

GAXWizardPropPage::GAXWizardPropPage(UINT nIDTemplate, UINT nIDCaption) : KTBasePropertyPage(nIDTemplate, nIDCaption)
{
    Reinit();
}

GAXWizardPropPage::GAXWizardPropPage(LPCWSTR pszTemplateName, UINT nIDCaption)
    : KTBasePropertyPage(pszTemplateName, nIDCaption)
{
    Reinit();
}

void GAXWizardPropPage::Reinit()
{
    m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    m_nValidateCtlId = 0;
    m_psp.dwFlags &= ~PSP_HASHELP;
}

void GAXWizardPropPage::SetWizardButtons(DWORD dwFlags)
{
    m_dwWizardButtons = dwFlags;
    if (m_hWnd)
        ::SendMessageW(::GetParent(m_hWnd), PSM_SETWIZBUTTONS, 0, dwFlags);
}

BOOL GAXWizardPropPage::OnSetActive()
{
    if (!KTBasePropertyPage::OnSetActive())
        return FALSE;
    ::SendMessageW(::GetParent(m_hWnd), PSM_SETWIZBUTTONS, 0, m_dwWizardButtons);
    if (m_nValidateCtlId)
        PostMessage(WM_VALIDATECONTROL, m_nValidateCtlId, 0);
    return TRUE;
}

LRESULT GAXWizardPropPage::OnValidateControl(WPARAM nID, LPARAM)
{
    const HWND hControl = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
    if (!hControl)
        return 0;
    RECT rc;
    ::GetClientRect(hControl, &rc);
    ::MapWindowPoints(hControl, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    ::ValidateRect(m_hWnd, &rc);
    UpdateWindow();
    return 0;
}

BOOL GAXWizardPropPage::OnWizardFinish()
{
    if (!KTBasePropertyPage::OnWizardFinish())
        return FALSE;
    // Half-read or refused values must not finish the wizard.
    return UpdateData(TRUE);
}

void GAXWizardPropPage::SetHint(UINT nID, LPCWSTR pszText, LPCWSTR pszPrefix)
{
    const HWND hControl = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
    if (!hControl)
        return;
    CString hint;
    if (pszPrefix)
        hint = pszPrefix;
    else
        hint.LoadString(IDS_GAX_HINT);
    if (pszText)
        hint += pszText;
    ::SetWindowTextW(hControl, hint);
    ::InvalidateRect(hControl, nullptr, TRUE);
}

void GAXWizardPropPage::DoWizardNext()
{
    ::SendMessageW(::GetParent(m_hWnd), PSM_PRESSBUTTON, PSBTN_NEXT, 0);
}

void GAXWizardPropPage::DoWizardFinish()
{
    ::SendMessageW(::GetParent(m_hWnd), PSM_PRESSBUTTON, PSBTN_FINISH, 0);
}
