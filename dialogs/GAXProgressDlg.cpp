/*
 * Shows the progress of a long task as a text line and a bar. GAXProgressSteps does the work on
 * whatever window Dialog() returns, and a modeless and a modal dialog share it; both call Prepare
 * as soon as their controls exist.
 */
#include <OrvelUI/dialogs/GAXProgressDlg.h>

#include "DialogClasses.h"

#include <OrvelUI/resources/dialogs/DialogsIds.h>

void GAXProgressSteps::Prepare()
{
    CWnd& dialog = Dialog();
    dialog.SetWindowText(m_strTitle);
    if (const HWND hText = ::GetDlgItem(dialog.m_hWnd, IDC_GAX_PROGRESS_TEXT))
        ::SetWindowTextW(hText, m_strText);
    // The whole range: PBM_SETRANGE would cut the maximum to 16 bits.
    ::SendMessageW(Bar(), PBM_SETRANGE32, 0, m_nMaximum);
}

HWND GAXProgressSteps::Bar()
{
    return ::GetDlgItem(Dialog().m_hWnd, IDC_GAX_PROGRESS_BAR);
}

// RDW_UPDATENOW paints before the call returns, so progress is visible even while the caller's
// loop handles no messages.
void GAXProgressSteps::Redraw()
{
    ::RedrawWindow(Dialog().m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void GAXProgressSteps::SetStep(int nStep)
{
    // Valid steps run from 1 to the maximum. With a maximum of 10, steps 0 and 11 leave the bar as
    // it is.
    if (!Dialog().m_hWnd || nStep < 1 || nStep > m_nMaximum)
        return;
    ::SendMessageW(Bar(), PBM_SETPOS, nStep, 0);
    Redraw();
}

void GAXProgressSteps::SetStep(int nStep, const CString& text)
{
    // The text line changes whatever the step, which may be out of range.
    if (!Dialog().m_hWnd)
        return;
    m_strText = text;
    Dialog().SetDlgItemText(IDC_GAX_PROGRESS_TEXT, text);
    SetStep(nStep);
}

void GAXProgressSteps::Step()
{
    if (!Dialog().m_hWnd)
        return;
    // Continues from the bar's own position, so it can be mixed with SetStep. The control keeps
    // the position within its range.
    const HWND hBar = Bar();
    const auto nPosition = static_cast<int>(::SendMessageW(hBar, PBM_GETPOS, 0, 0));
    ::SendMessageW(hBar, PBM_SETPOS, nPosition + 1, 0);
    Redraw();
}

IMPLEMENT_DYNAMIC(GAXProgressDlg, CDialog)

GAXProgressDlg::GAXProgressDlg(const CString& title, const CString& text, int nMaximum, CWnd* pParent)
    : KTBaseDialog(IDD_GAX_PROGRESS, pParent), GAXProgressSteps(title, text, nMaximum)
{
    RegisterDialogClasses();
    // After a failed creation the object stays usable: SetStep and Step return early without a
    // window.
    if (!Create(IDD_GAX_PROGRESS, pParent))
        return;
    ShowWindow(SW_SHOW);
    Prepare();
}

GAXProgressDlg::~GAXProgressDlg()
{
    DestroyWindow();
}

GAXModalProgressDlg::GAXModalProgressDlg(const CString& title, const CString& text, int nMaximum, CWnd* pParent)
    : KTBaseDialog(IDD_GAX_PROGRESS, pParent), GAXProgressSteps(title, text, nMaximum)
{
    RegisterDialogClasses();
}

BOOL GAXModalProgressDlg::OnInitDialog()
{
    KTBaseDialog::OnInitDialog();
    Prepare();
    return TRUE;
}
