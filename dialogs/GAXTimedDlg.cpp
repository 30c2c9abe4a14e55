#include <OrvelUI/dialogs/GAXTimedDlg.h>

#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/dialogs/DialogsIds.h>

#include <OrvelFramework/ScopedRestore.h>

BEGIN_MESSAGE_MAP(GAXTimedButton, CButton)
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

void GAXTimedButton::Init()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    m_strCaption = GetWindowText();
    SetTimer(kTimerID, kPeriod, nullptr);
    UpdateCaption();
}

int GAXTimedButton::OnCreate(CREATESTRUCT* pCreate)
{
    if (CButton::OnCreate(pCreate) == -1)
        return -1;
    // A button made with Create was subclassed before it had its text, so the count starts from the text now.
    m_bStarted = false;
    Init();
    return 1;
}

void GAXTimedButton::OnTimer(UINT_PTR /*nIDEvent*/)
{
    if (m_bPaused || !IsWindowEnabled() || !IsWindowVisible())
        return;
    --m_nSeconds;
    UpdateCaption();
    if (m_nSeconds == 0)
        ::PostMessageW(::GetParent(m_hWnd), WM_TIMEDBUTTONEXPIRED, 0, 0);
}

void GAXTimedButton::UpdateCaption()
{
    SetWindowText(CString::Formatted(L"%s (%d)", m_strCaption.GetString(), m_nSeconds));
}

BEGIN_MESSAGE_MAP(GAXTimedDlg, GAXMessageBox)
    ON_MESSAGE(WM_TIMEDBUTTONEXPIRED, &GAXTimedDlg::OnTimedButtonAt0)
    ON_BN_CLICKED(IDC_GAX_MB_CHECK, &GAXTimedDlg::OnPauseClicked)
END_MESSAGE_MAP()

GAXTimedDlg::GAXTimedDlg(LPCWSTR pszText, Type nType, ButtonID nDefault, int nSeconds, bool bWithPauseBox)
    : GAXMessageBox(pszText, nType, nullptr, nDefault, nullptr), m_button(nSeconds)
{
    TakePauseBox(bWithPauseBox);
}

GAXTimedDlg::GAXTimedDlg(LPCWSTR pszText, LPCWSTR pszCaption, int nSeconds, UINT nStyle, LPCWSTR pszButton1,
                         LPCWSTR pszButton2, LPCWSTR pszButton3, LPCWSTR pszButton4, LPCWSTR pszButton5,
                         LPCWSTR pszButton6, ButtonID nDefault, bool bWithPauseBox)
    : GAXMessageBox(pszText, pszCaption, nStyle, pszButton1, pszButton2, pszButton3, pszButton4, pszButton5, pszButton6,
                    nDefault, nullptr),
      m_button(nSeconds)
{
    TakePauseBox(bWithPauseBox);
}

void GAXTimedDlg::TakePauseBox(bool bWithPauseBox)
{
    m_bTimed = true;
    m_bWithPauseBox = bWithPauseBox;
    if (bWithPauseBox)
        m_strCheckBox = GAXLoadString(IDS_GAX_PAUSE_TIMER);
}

BOOL GAXTimedDlg::OnInitDialog()
{
    // Without a default button there is nothing to count down, and so no timer to pause. A box without its check
    // box is laid out as a plain message box, with no room left for it.
    const bool bCounting = m_bTimed && DefaultButton() != NoButton;
    const bool bDropsPauseBox = !bCounting && (!m_bTimed || m_bWithPauseBox);
    BOOL bResult = FALSE;
    {
        const ScopedRestore checkBox(m_strCheckBox, bDropsPauseBox ? CString() : m_strCheckBox);
        bResult = GAXMessageBox::OnInitDialog();
    }
    if (bCounting)
        m_button.SubclassDlgItem(GetButtonDlgId(DefaultButton()), this);
    return bResult;
}

LRESULT GAXTimedDlg::OnTimedButtonAt0(WPARAM, LPARAM)
{
    if (DefaultButton() != NoButton)
        EndDialog(static_cast<int>(GetButtonDlgId(DefaultButton())));
    return 0;
}

void GAXTimedDlg::OnPauseClicked()
{
    m_button.Pause(IsDlgButtonChecked(IDC_GAX_MB_CHECK) == BST_CHECKED);
}
