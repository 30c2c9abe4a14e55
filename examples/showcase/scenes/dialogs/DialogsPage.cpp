#include <app/Scene.h>
#include <scenes/dialogs/DialogsIds.h>

#include <OrvelUI/dialogs/GAXGenericInputBox.h>
#include <OrvelUI/dialogs/GAXMessageBox.h>
#include <OrvelUI/dialogs/GAXNewNameDlg.h>
#include <OrvelUI/dialogs/GAXProgressDlg.h>
#include <OrvelUI/dialogs/GAXRenameDlg.h>
#include <OrvelUI/dialogs/GAXTimedDlg.h>

#include <OrvelFramework/App.h>

#include <memory>

namespace Showcase
{
namespace
{
constexpr UINT_PTR kProgressTimer = 1;
constexpr UINT kProgressPeriod = 40;
constexpr int kProgressSteps = 100;
constexpr DWORD kQuestionHelpTopic = 1200;

CString NameOf(GAXMessageBox::ButtonID nButton, const std::vector<CString>& texts)
{
    if (nButton < 0 || nButton >= static_cast<int>(texts.size()))
        return L"nothing (Escape)";
    CString text = texts[nButton];
    text.Remove(L'&');
    return text;
}

/// A modal progress dialog that fills itself, a step at each tick, and closes when full.
class SelfFillingProgress : public GAXModalProgressDlg
{
public:
    explicit SelfFillingProgress(CWnd* pParent) : GAXModalProgressDlg(L"Printing", L"Sheet 1", kProgressSteps, pParent)
    {
    }

private:
    BOOL OnInitDialog() override
    {
        GAXModalProgressDlg::OnInitDialog();
        SetTimer(kProgressTimer, kProgressPeriod, nullptr);
        return TRUE;
    }

    void OnTimer(UINT_PTR)
    {
        ++m_nStep;
        SetStep(m_nStep, CString::Formatted(L"Sheet %d", m_nStep));
        if (m_nStep >= kProgressSteps)
            EndDialog(IDOK);
    }

    int m_nStep = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfFillingProgress, GAXModalProgressDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

/// One button for each of the library's dialogs, and a line that tells what the host got back.
class DialogsPage : public CDialog
{
protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Tell(L"Choose a dialog.");
        return TRUE;
    }

private:
    void Tell(const CString& text) { SetDlgItemText(IDC_DIALOGS_RESULT, text); }

    void OnQuestion()
    {
        const std::vector<CString> texts{L"&Yes", L"&No", L"Help"};
        CString question;
        question.LoadString(IDS_DIALOGS_QUESTION);
        GAXMessageBox box(question, GAXMessageBox::YesNo, L"Save Drawing", GAXMessageBox::Button2, this);
        box.AddCheckBox(L"&Always answer this way");
        box.AddHelpButton(kQuestionHelpTopic);
        const GAXMessageBox::ButtonID nAnswer = box.Display();
        Tell(CString::Formatted(L"The answer was %s, and the box was %s.", NameOf(nAnswer, texts).GetString(),
                                box.IsChecked() ? L"ticked" : L"not ticked"));
    }

    void OnTimed()
    {
        GAXTimedDlg dialog(L"Keep these display settings?", GAXMessageBox::YesNo, GAXMessageBox::Button2, 5, true);
        const GAXMessageBox::ButtonID nAnswer = dialog.Display();
        Tell(CString::Formatted(L"The timed answer was %s.", NameOf(nAnswer, {L"Yes", L"No"}).GetString()));
    }

    void OnNewName()
    {
        GAXNewNameDlg dialog(IDD_DIALOGS_NEW_LAYER, IDC_DIALOGS_LAYER_NAME,
                             L"There is a layer of that name already. Choose another.", &m_layers, this);
        dialog.SetDefaultName(CString::Formatted(L"Layer %d", static_cast<int>(m_layers.size()) + 1));
        if (dialog.DoModal() != IDOK)
            return Tell(L"No layer was added.");
        m_layers.push_back(dialog.GetNewName());
        Tell(L"Added the layer \"" + dialog.GetNewName() + L"\".");
    }

    void OnRename()
    {
        const auto validate = [](const CString& name, void*) {
            return !name.IsEmpty() && name != L"Untitled" && name.FindOneOf(L"/\\") < 0;
        };
        GAXRenameDlg dialog(L"Rename Layer", m_layers.back(), this,
                            L"A layer cannot be called that. Leave out slashes, and do not call it Untitled.",
                            validate);
        if (dialog.DoModal() != IDOK)
            return Tell(L"The layer kept its name.");
        m_layers.back() = dialog.m_strName;
        Tell(L"The layer is called \"" + dialog.m_strName + L"\".");
    }

    void OnInput()
    {
        GAXGenericInputBox box(L"Add Guide", L"Where should the guide go?\nGive a distance from the left edge.", this);
        box.SetValue(m_strGuide);
        box.SetDisableOKOnEmpty(true);
        if (box.DoModal() != IDOK)
            return Tell(L"No guide was added.");
        m_strGuide = box.GetValue();
        Tell(L"A guide goes at " + m_strGuide + L".");
    }

    void OnProgress()
    {
        if (m_pProgress)
            return;
        m_pProgress = std::make_unique<GAXProgressDlg>(L"Exporting", L"Page 1", kProgressSteps, this);
        m_nStep = 0;
        SetTimer(kProgressTimer, kProgressPeriod, nullptr);
        Tell(L"Exporting...");
    }

    void OnTimer(UINT_PTR)
    {
        if (!m_pProgress)
            return;
        ++m_nStep;
        m_pProgress->SetStep(m_nStep, CString::Formatted(L"Page %d", m_nStep));
        if (m_nStep < kProgressSteps)
            return;
        KillTimer(kProgressTimer);
        m_pProgress.reset();
        Tell(CString::Formatted(L"Exported %d pages.", kProgressSteps));
    }

    void OnModalProgress()
    {
        SelfFillingProgress progress(this);
        Tell(progress.DoModal() == IDOK ? L"Printed every sheet." : L"Printing was stopped.");
    }

    std::vector<CString> m_layers{L"Background", L"Sketch"};
    CString m_strGuide = L"12 mm";
    std::unique_ptr<GAXProgressDlg> m_pProgress;
    int m_nStep = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DialogsPage, CDialog)
    ON_BN_CLICKED(IDC_DIALOGS_QUESTION, &DialogsPage::OnQuestion)
    ON_BN_CLICKED(IDC_DIALOGS_TIMED, &DialogsPage::OnTimed)
    ON_BN_CLICKED(IDC_DIALOGS_NEW_NAME, &DialogsPage::OnNewName)
    ON_BN_CLICKED(IDC_DIALOGS_RENAME, &DialogsPage::OnRename)
    ON_BN_CLICKED(IDC_DIALOGS_INPUT, &DialogsPage::OnInput)
    ON_BN_CLICKED(IDC_DIALOGS_PROGRESS, &DialogsPage::OnProgress)
    ON_BN_CLICKED(IDC_DIALOGS_MODAL_PROGRESS, &DialogsPage::OnModalProgress)
    ON_WM_TIMER()
END_MESSAGE_MAP()

const Scene scene(L"dialogs", L"Standard &Dialogs", [] { return CreatePageFrame<DialogsPage>(IDD_DIALOGS); });
} // namespace
} // namespace Showcase
